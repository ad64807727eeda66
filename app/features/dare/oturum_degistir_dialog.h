#pragma once
// Changing the device kind, the game or the controller count of a running
// console session from now on: the time already played keeps its price.

#include "core/pricing/pricing_settings.h"
#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class DareStore;
class QLabel;
class QPushButton;
class Secim;

class OturumDegistirDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OturumDegistirDialog)

public:
    // kapsam: "cihaz", "oyun", "kol" or none for all three sections.
    OturumDegistirDialog(DareStore& d, const Station& masa, const std::optional<QString>& kapsam,
                         QWidget* parent = nullptr);

    // Opens the dialog modally for the station's running session.
    static void ac(QWidget* baglam, DareStore& d, const Station& masa, const std::optional<QString>& kapsam = {});

    // The configuration the choices make now.
    SessionConfig yeniAyar() const;
    bool degisiklikVar() const;
    // The game's player limit, 1..4.
    int oyuncuSiniri() const;
    QPushButton* uygulaDugmesi() const { return _uygula; }
    // The sentence of a change refused meanwhile, shown in the dialog.
    const std::optional<QString>& ret() const { return _ret; }

    void cihazSec(const QString& cihaz);
    void kolSec(int kol);
    void oyunSec(const std::optional<QString>& oyun);
    void uygula();

private:
    void ciz();

    DareStore& _d;
    Station _masa;
    std::optional<QString> _kapsam;
    std::optional<SessionConfig> _eski;
    QString _cihaz;
    int _kol = 2;
    std::optional<QString> _oyun;
    std::optional<QString> _ret;
    QWidget* _govde = nullptr;
    QPushButton* _uygula;
};
