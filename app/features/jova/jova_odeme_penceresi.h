#pragma once
// "Ödeme kapama": records a payment made to a firm for its share (or one
// booked against the venue's own machines). It shows the chosen firm's
// balance over all months, suggests what is still owed, and saves one
// payment record; no cash is touched.

#include "core/tarih.h"
#include "features/jova/jova_gelir_gider_screen.h"
#include "features/shell/temel_dialog.h"

#include <optional>
#include <vector>

class DareStore;
class MetinKutusu;
class QComboBox;
class QLabel;
class QPushButton;
class SayiKutusu;

namespace jova_gelir {

// The balance of one group: accrued, paid before, what is left.
class BakiyeOzeti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BakiyeOzeti)

public:
    explicit BakiyeOzeti(const FirmaGrubu& grup, QWidget* parent = nullptr);
};

class OdemeDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OdemeDialog)

public:
    OdemeDialog(DareStore& d, std::vector<FirmaGrubu> gruplar, std::optional<QString> secili, QWidget* parent = nullptr);

    static inline const QDate ilkGun{2024, 1, 1};

    const FirmaGrubu& secili() const { return secili_(); }
    // The amount in kuruş as it would be saved; none when the text does not
    // read as money (then "Kaydet" is disabled).
    std::optional<qint64> tutar() const { return _tutar; }
    const Tarih& tarih() const { return _tarih; }
    void tarihSec(const QDate& gun);
    void grupSec(int sira);
    void kaydet();
    // The notice shown after a save, empty before.
    const QString& bildirim() const { return _bildirim; }

    QComboBox* grupSecici() const { return _grupSecici; }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    QPushButton* tarihDugmesi() const { return _tarihDugme; }
    MetinKutusu* aciklamaKutusu() const { return _aciklama; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QLabel* retYazisi() const { return _ret; }

private:
    const FirmaGrubu& secili_() const;
    void tutarAlaniKur(qint64 kurus);
    void tarihAc();
    void yenile();

    DareStore& _d;
    std::vector<FirmaGrubu> _gruplar;
    std::size_t _secili = 0;
    std::optional<qint64> _tutar;
    bool _okunuyor = true;
    Tarih _tarih;
    QString _aciklamaMetni;
    QString _bildirim;
    bool _kaydedildi = false;
    int _alanNesli = 0;

    QLabel* _bilgi = nullptr;
    QComboBox* _grupSecici = nullptr;
    QWidget* _ozetYeri = nullptr;
    QWidget* _tutarYeri = nullptr;
    SayiKutusu* _tutarKutusu = nullptr;
    QPushButton* _tarihDugme = nullptr;
    MetinKutusu* _aciklama = nullptr;
    QLabel* _ret = nullptr;
    QPushButton* _kaydet = nullptr;
};

} // namespace jova_gelir
