#pragma once
// The business details: name, phone, IBAN and address, the end-of-day time,
// and for the member app the map location, the location page and the
// deposit of an appointment.

#include "features/ayarlar/ayar_bolumu.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/temel_dialog.h"

class MetinKutusu;
class QPushButton;
class QTimeEdit;
class SayiKutusu;

class IsletmeBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IsletmeBolumu)

public:
    IsletmeBolumu(AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent = nullptr);
    void yenile() override;

    MetinKutusu* adKutusu() const { return _ad; }
    MetinKutusu* telefonKutusu() const { return _telefon; }
    MetinKutusu* ibanKutusu() const { return _iban; }
    MetinKutusu* adresKutusu() const { return _adres; }
    QPushButton* gunSonuDugmesi() const { return _gunSonu; }
    MetinKutusu* konumKutusu() const { return _konum; }
    QLabel* konumSatiri() const { return _konumSatiri; }
    QPushButton* haritaDugmesi() const { return _harita; }
    SayiKutusu* kaporaKutusu() const { return _kapora; }
    QWidget* uygulamaAlani() const { return _uygulama; }
    QWidget* fisAlani() const { return _fis; }

    // The location page of the maker's site for an address.
    static QString haritaAdresi(const QString& site, const QString& adres);
    // "41.0369, 28.985"; empty without a stored location.
    static QString konumYazisi(const AppSettings& a);

private:
    void gunSonuSec();
    void konumDegisti(const QString& metin);

    AppSettings& _a;
    AyarlarKaynaklari _k;
    bool _konumOkunamadi = false;
    MetinKutusu* _ad;
    MetinKutusu* _telefon;
    MetinKutusu* _iban;
    MetinKutusu* _adres;
    QPushButton* _gunSonu;
    QWidget* _uygulama;
    MetinKutusu* _konum;
    QLabel* _konumSatiri;
    QPushButton* _harita;
    SayiKutusu* _kapora;
    QWidget* _fis;
    MetinKutusu* _fisYazisi;
};
