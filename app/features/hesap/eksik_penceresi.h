#pragma once
// The short-payment dialog: what the guest actually handed over, by which
// method, and whether the rest goes to credit or is written off.

#include "core/billing/bill_kayitlari.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class MetinKutusu;
class QLabel;
class QPushButton;
class SayiKutusu;
class Secim;

struct EksikSonuc
{
    qint64 alinan = 0;
    PayMethod yontem = PayMethod::nakit;
    bool veresiye = false;
    QString aciklama;
};

class EksikPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EksikPenceresi)

public:
    EksikPenceresi(QWidget* parent, qint64 borc, std::optional<PayMethod> yontem, bool veresiyeSunulur,
                   bool eksikSunulur);

    std::optional<EksikSonuc> sonuc() const { return _sonuc; }
    bool gecerli() const;

    SayiKutusu* tutarKutusu() const { return _tutar; }
    Secim* yontemCipi(PayMethod m) const;
    QLabel* mesajYazisi() const { return _mesaj; }
    QLabel* ozetYazisi() const { return _ozet; }
    MetinKutusu* notKutusu() const { return _not; }
    QPushButton* veresiyeDugmesi() const { return _veresiye; }
    QPushButton* eksikDugmesi() const { return _eksik; }

private:
    void guncelle();
    void bitir(bool veresiye);

    qint64 _borc;
    std::optional<PayMethod> _yontem;
    std::optional<qint64> _alinan;
    bool _okunuyor = true;
    std::optional<EksikSonuc> _sonuc;
    SayiKutusu* _tutar;
    QList<Secim*> _cipler;
    QLabel* _mesaj;
    QWidget* _ozetKutu;
    QLabel* _ozet;
    MetinKutusu* _not;
    QPushButton* _veresiye = nullptr;
    QPushButton* _eksik = nullptr;
};
