#pragma once
// Staff consumption: what a member of staff ate or drank, booked out of
// stock in that person's name, free of charge and at cost. The person's own
// PIN authorises it; a user without a PIN may book only for herself.

#include "data/kullanici.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class AppSettings;
class DareStore;
class HucreTablosu;
class PinBeklemesi;
class PinKutusuIzi;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Secim;

struct PersonelTuketimiSonucu
{
    QString kisi; // the person's name
    StokIslemleri::UrunAdetleri sepet;
};

class PersonelTuketimiPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonelTuketimiPenceresi)

public:
    PersonelTuketimiPenceresi(QWidget* parent, DareStore& d, AppSettings& a);

    const std::optional<PersonelTuketimiSonucu>& sonuc() const { return _sonuc; }

    const Kullanici& kim() const { return _kim; }
    const StokIslemleri::UrunAdetleri& sepet() const { return _sepet; }
    const QString& mesaj() const { return _mesaj; }
    bool pinYanlis() const { return !_pinHatasi.isEmpty(); }
    // The active products the search leaves, in the list's order.
    const QList<Product>& urunler() const { return _urunler; }

    QList<Secim*> kisiCipleri() const { return _kisiCipleri; }
    QLineEdit* pinAlani() const { return _pin; }
    QLabel* pinHataYazisi() const { return _pinHata; }
    QLineEdit* aramaAlani() const { return _arama; }
    HucreTablosu* urunListesi() const { return _liste; }
    QWidget* sepetKutusu() const { return _sepetKutusu; }
    QLabel* maliyetYazisi() const { return _maliyet; }
    QLabel* mesajYazisi() const { return _mesajYazisi; }
    QPushButton* yazDugmesi() const { return _yazDugmesi; }
    PinKutusuIzi* pinIzi() const { return _pinIzi; }

    void _ekle(const QString& urunId, int degisim);
    void _yaz();
    void aramadaEnter();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void _kimSec(const Kullanici& k);
    void kisileriCiz();
    void pinCiz();
    void urunleriCiz();
    void sepetiCiz();
    void mesajAyarla(const QString& m);
    void boyAyarla();

    DareStore& _d;
    AppSettings& _a;
    Kullanici _kim;
    QString _pinMetni;
    QString _pinHatasi; // "PIN yanlış", or the wait after too many wrong tries
    PinBeklemesi* _pinBeklemesi;
    // The keys typed into the PIN box: a scan there goes to the product
    // search and is never a PIN try.
    PinKutusuIzi* _pinIzi;
    QString _mesaj;
    QString _aramaMetni;
    StokIslemleri::UrunAdetleri _sepet;
    QList<Product> _urunler;
    std::optional<PersonelTuketimiSonucu> _sonuc;

    QWidget* _kisiKutusu;
    QList<Secim*> _kisiCipleri;
    QLabel* _pinYok;
    QWidget* _pinKutusu;
    QLabel* _pinEtiketi;
    QLineEdit* _pin;
    QLabel* _pinHata;
    QLineEdit* _arama;
    HucreTablosu* _liste;
    QLabel* _urunYok;
    QWidget* _sepetKutusu;
    QVBoxLayout* _sepetDuzeni;
    QLabel* _maliyet;
    QLabel* _mesajYazisi;
    QPushButton* _yazDugmesi;
    QWidget* _govde;
    QScrollArea* _kaydirma;
};

namespace personel_tuketimi {

// Opens the dialog, books what it returns and tells how many units left
// stock. Nothing is booked when `baglam` has gone meanwhile.
void personelTuketimiAc(QWidget* baglam, DareStore& d, AppSettings& a);

} // namespace personel_tuketimi
