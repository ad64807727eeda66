#pragma once
// Every preference of the venue and of this register, with the users and
// the module switches: one object for the whole run, read from and written
// to the "ayarlar" section of the data file, and a change notifier.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/ayar_kayitlari.h"
#include "data/kisayol_ayarlari.h"
#include "data/kullanici.h"
#include "data/lisanslar.h"
#include "data/moduller.h"
#include "data/oyun_menusu.h"
#include "data/pc_kurallari.h"
#include "data/usb_tarifesi.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class AppSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppSettings)

public:
    explicit AppSettings(QObject* parent = nullptr);

    // Reads the section into the fields; never fails and never notifies.
    // uzaktan: the owner app's settings command, which leaves the lock alone.
    void yukle(const json::Object& ayarlar, bool uzaktan = false);
    json::Object toJson() const;

    // Listeners connect to degisti(); screens that set a plain field call
    // this afterwards.
    void bildir() { Q_EMIT degisti(); }

    // --- users and login ---------------------------------------------------
    QList<Kullanici> kullanicilar;
    Kullanici secili;
    bool kilitli = true; // not saved
    // Whether this run's cloud account is signed in (not saved): start-up
    // answers it when it makes the cloud link; without an answer there is
    // no account. The approval gate offers the owner's phone by it.
    std::function<bool()> bulutGirisi;
    bool pinSorma = false;
    int otomatikKilitDakika = 0;

    // The users of a stored settings section; empty when it holds none.
    static QList<Kullanici> kullanicilariOku(const json::Okuyucu& ayarlar);
    // Puts users read elsewhere in place of the current ones, for saved data
    // whose own list is lost; the logged-in user is chosen as on reading and
    // the register stays locked. With an empty list there is no user at all
    // until a new manager is made: the sample users never stand in for the
    // venue's own.
    void kullanicilariKoy(QList<Kullanici> liste, const QString& kayitliAnahtar);

    // false for an inactive user or a wrong PIN; a user without a PIN logs
    // in with any text.
    bool girisYap(const Kullanici& kullanici, const QString& pin);
    void kilitle();
    void kullaniciDegistir(const Kullanici& kullanici);
    void kullaniciKaydet(const Kullanici& kullanici);
    // Saves in place of the user that had the key `eskiAnahtar` (the key
    // changes when a user without an id is renamed); appended when there is
    // none.
    void kullaniciKaydet(const Kullanici& kullanici, const QString& eskiAnahtar);

    // --- appearance --------------------------------------------------------
    QString tema = QStringLiteral("light");
    double yaziBoyutu = 0;
    double ekranOlcegi = 0;
    KartBoyutu kartBoyutu = KartBoyutu::orta;
    bool kartOtomatik = true;
    KartSirasi kartSirasi = KartSirasi::masa;
    bool kartSimge = true;
    bool kartOyun = true;
    bool kartTutar = true;
    bool kartIlerleme = true;
    bool kartOda = true;
    bool kartRenkli = false;
    bool sagPanel = true;
    KisayolAyarlari kisayollar;

    double olcek(double genislik) const;
    static double otomatikOlcek(double genislik);
    double ekranOlcek(double genislik, double yukseklik) const;
    static double otomatikEkranOlcegi(double genislik, double yukseklik);

    // --- venue -------------------------------------------------------------
    QString isletmeAdi = QStringLiteral("Oyun Salonu");
    QString adres;
    QString telefon;
    QString iban;
    std::optional<double> salonEnlem;
    std::optional<double> salonBoylam;
    qint64 randevuKapora = 0;
    QString fisAltYazisi = QStringLiteral("Mali değeri yoktur. Teşekkür ederiz.");
    // The maker's web site (its location page finds the venue on the map);
    // the program's, not the venue's, so it is not saved with the venue.
    QString ureticiSitesi = QStringLiteral("https://zelvanto.com");
    QString bekleyenMesaji = varsayilanBekleyenMesaji();
    static QString varsayilanBekleyenMesaji();

    // --- behaviour ---------------------------------------------------------
    int onUyariDakika = 5;
    int gunSonuSaati() const { return _gunSonuSaati; }
    // Clamps to 0..1439 and publishes the value as isGunuDakikasi; does not
    // notify.
    void gunSonuSaatiAyarla(int dakika);
    bool sesAcik = true;
    bool sesliUyari = true;
    bool sesliHesap = true;
    QString sesCinsi = QStringLiteral("erkek");
    bool sureBitinceHesapAc = false;
    bool fisTakibi = false;
    bool fisZorunlu = false;
    bool fisOtomatik = false;
    bool anaDare = true;
    int kacakKontrolDakika = 5;
    QString tvBitisIslemi = QStringLiteral("kilit");

    // --- money rules -------------------------------------------------------
    int nakitIndirimYuzde = 0;
    int bakiyeHediyeYuzde = 0;
    qint64 bakiyeHediyeAlt = 0;
    int sadakatYuzde = 5;
    // In the order given: the defaults PS5, PS5 Pro, PS4; a document's own.
    SiraliHarita<QString, KiralamaFiyati> kiralamaFiyatlari;
    qint64 kiralamaKolEk = 5000;
    qint64 kiralamaKolGunluk = 10000;
    qint64 kiralamaKolDepozito = 100000;

    // --- modules and venue type -------------------------------------------
    QMap<Modul, bool> moduller;
    Paket paket = Paket::ps;

    bool modulAcik(Modul m) const;
    void modulDegistir(Modul m, bool acik);
    void grupDegistir(ModulGrubu g, bool acik);
    bool jovaOnayKasada() const { return paket == Paket::jova; }

    // --- lists and records -------------------------------------------------
    QString ekDareKodu;
    QList<EkDareCihazi> ekKasalar;
    QList<GeriBildirim> geriBildirimler;
    json::Object tercihler;
    QList<YazilimLisansi> lisanslar;
    QList<MenuOyunu> oyunMenusu;
    UsbTarifesi usbTarifesi;
    PcKurallari pcKurallari;
    AgCihazi agCihazi;
    QList<HizProfili> hizProfilleri;
    QMap<QString, QString> pcHizlari;
    QString varsayilanHiz = QStringLiteral("sinirsiz");

    // --- operations (each notifies once at its end) -------------------------
    void temaDegistir();
    void ekranOlcegiDegistir(double olcek);
    void yaziBoyutuDegistir(double olcek);
    void tercihDegistir(const QString& anahtar, const json::Value& deger);
    void pcHiziAyarla(const QString& masaId, const std::optional<QString>& profilId);
    void hizProfilleriKaydet(const QList<HizProfili>& profiller, const std::optional<QString>& varsayilan = std::nullopt);
    void pcKurallariKaydet(const PcKurallari& kurallar);
    void oyunKaydet(const MenuOyunu& oyun);
    void oyunSil(const QString& id);
    void lisansKaydet(const YazilimLisansi& lisans);
    void lisansSil(const QString& id);
    void agCihaziKaydet(const AgCihazi& cihaz);
    void usbTarifesiKaydet(const UsbTarifesi& tarife);
    void ekDareKoduYenile();

    // --- queries -----------------------------------------------------------
    // Draws a code first (and notifies) when the stored one is not 6 long.
    QString ekDareKoduAl();
    std::optional<HizProfili> pcHizi(const QString& masaId) const;
    KiralamaFiyati kiralamaFiyati(const QString& model) const;
    // Licence entries ending within 15 days (or ended); 0 with the module off.
    int lisansUyariSayisi(const Tarih& simdi) const;
    int okunmamisCevap() const;
    // Reads a map location (latitude, longitude) out of a pasted text: a map
    // link, decimals with points or commas, or degrees-minutes-seconds.
    static std::optional<std::pair<double, double>> konumCoz(const QString& metin);

Q_SIGNALS:
    void degisti();

private:
    // The logged-in user by its stored key when that user is active, else
    // the first active user; false when the stored one was not found.
    bool _seciliSec(const QString& kayitli);

    int _gunSonuSaati = 0;
};
