#pragma once
// A controller test from the cashier's side: the page opens in the browser,
// the dialog waits, stores the result the moment it comes, shows it and
// offers to record a fault.

#include "data/kol_modelleri.h"
#include "data/net/kol_testi_sunucusu.h"
#include "features/shell/temel_dialog.h"

#include <functional>
#include <optional>

class DareStore;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Starts a test of `kol` (none for a controller that is not registered) and
// shows its dialog over `baglam`'s window; `bitti` is told once the dialog
// has closed (or no test could start). The test is cancelled however it
// ends.
void kolTestiAc(QWidget* baglam, DareStore& d, const std::optional<Kol>& kol, std::function<void()> bitti = {});

class KolTestiDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KolTestiDialog)

public:
    // `siteAdi` is the host name of the maker's site, shown in site mode.
    KolTestiDialog(QWidget* parent, DareStore& d, const std::optional<Kol>& kol, const KolTestiOturumu& oturum,
                    const QString& siteAdi = QString());

    const std::optional<KolTesti>& kayit() const { return _kayit; }
    bool acilamadi() const { return _acilamadi; }
    QPushButton* yenidenAcDugmesi() const { return _yenidenAc; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QPushButton* arizaDugmesi() const { return _ariza; }
    QPushButton* kapatDugmesi() const { return _kapat; }

    // Hands the page address to the browser.
    void _ac();

private:
    void ciz();
    void arizaKaydiAc();

    DareStore& _d;
    std::optional<Kol> _kol;
    KolTestiOturumu _oturum;
    QString _siteAdi;
    std::optional<KolTesti> _kayit;
    bool _acilamadi = false;
    QWidget* _govde = nullptr;
    QPushButton* _yenidenAc = nullptr;
    QPushButton* _vazgec = nullptr;
    QPushButton* _ariza = nullptr;
    QPushButton* _kapat = nullptr;
};
