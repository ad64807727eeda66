#pragma once
// The one store of everything the venue owns, and of the short-lived state
// that the cashier screens, the local-network servers and the cloud link
// share. A change notifier: every operation that changes it ends with
// degisti(), which the data-file keeper, the cloud link, the servers and
// every screen listen to.

#include "core/json.h"
#include "core/pricing/pricing_engine.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/ag_cihazlari.h"
#include "data/bilardo.h"
#include "data/cevaplanan_istekler.h"
#include "data/gecici_kayitlar.h"
#include "data/isletme_modelleri.h"
#include "data/jova_kira.h"
#include "data/kapali_hesap.h"
#include "data/kayit_listesi.h"
#include "data/kullanici.h"
#include "data/modeller.h"
#include "data/moduller.h"
#include "data/pin_deneme_siniri.h"
#include "data/tedarikci_modelleri.h"
#include "data/vardiya_modelleri.h"
#include "data/veresiye.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AppSettings;

// What is kept of the last session closed on a station, to reopen it.
struct SonKapanan
{
    Tarih zaman;
    QString kayitId;
    json::Object oturum;
};

// What configFor takes beside the station; the station's kind when no
// device kind is given.
struct KonfigSecenekleri
{
    std::optional<QString> cihaz = std::nullopt;
    int controllers = 2;
    std::optional<QString> gameId = std::nullopt;
    bool kisiBasi = false;
    std::optional<qint64> ozelUcret = std::nullopt;
};

class UzunListeler;
struct JovaGelirOnbellegi;

class DareStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DareStore)

public:
    static constexpr qsizetype olayLimiti = 3000;
    static constexpr qsizetype bildirimLimiti = 500;
    static constexpr qsizetype macLimiti = 2000;
    static constexpr qsizetype kolTestiLimiti = 2000;

    DareStore(std::shared_ptr<const PricingEngine> engine, QList<Game> oyunlar, QList<Product> urunler,
              QList<Station> masalar, const QString& cashier = QStringLiteral("Kasiyer"),
              QStringList odalar = {});
    ~DareStore() override;

    // --- the sample store and the empty start ---------------------------

    static std::unique_ptr<DareStore> demo();
    // The empty store; with a current store, keeping its catalogue and tariff.
    static std::unique_ptr<DareStore> bos(const DareStore* mevcut = nullptr);
    // Rebuilds the console stations from the questionnaire's counts; false
    // (and nothing changed) while a session is open.
    bool istasyonlariOlustur(int ps4, int ps5, int ps5Pro, int vip);

    // --- the document ----------------------------------------------------

    json::Object toJson() const;
    // The same document as text pieces; blocks of the long ledgers that did
    // not change are the pieces of the previous call.
    std::vector<MetinParcasi> metinParcalari() const;
    // For the data file's change log: what changed since the last call.
    BelgeDegisikligi degisiklikAl() const;
    // Nothing when the document cannot build a store.
    static std::unique_ptr<DareStore> fromJson(const json::Object& belge);
    // The same, taking over the document's large lists instead of copying
    // them (start-up reads a document it no longer needs afterwards).
    static std::unique_ptr<DareStore> fromJson(json::Object&& belge);
    // The same, with the long ledgers the data-file keeper read into records
    // as it decoded the file (those lists are empty in the document).
    static std::unique_ptr<DareStore> fromJson(json::Object&& belge, UzunListeler* okunan);
    // Sessions of the document that could not be read, kept to be written
    // back unchanged.
    const std::vector<json::Object>& okunamayanOturumlar() const { return _okunamayanOturumlar; }
    // The warning start-up shows when such sessions were found; empty otherwise.
    const QString& okumaUyarisi() const { return _okumaUyarisi; }

    // --- core services ---------------------------------------------------

    QString yeniId(const QString& onEk);
    static QString bildirimYazisi(const json::Object& kayit);
    std::vector<json::Object> gonderilmemisBildirimler() const;
    void bildirimlerGonderildi(const std::vector<json::Object>& kayitlar);

    // The acting person of the operation now running.
    QString cashier() const;
    const QString& varsayilanKasiyer() const { return _cashier; }
    // The user whose rights govern the operation now running.
    std::optional<Kullanici> yetkiKullanicisi() const;

    bool modul(Modul m) const;
    const Station* stationById(const QString& id) const;
    bool acikOturumVar() const;

    Tarih donemBaslangici() const;
    bool gunSonuAlinmadi() const;
    Tarih gunSonuSonu() const;
    std::optional<QString> gunSonuBitisiSec(std::optional<Tarih> bitis);
    std::optional<Tarih> gunSonuBitisi() const { return _gunSonuBitisi; }

    // The maintenance list while the fault-and-maintenance module is on.
    SiraliHarita<QString, QString> bakimdakiler() const;
    // The five built-in income kinds, then the venue's own.
    QStringList gelirTurleri() const;

    // --- venue type, stations, rooms, games and prices -------------------

    Paket paket() const;
    // The stations the venue type shows, plus any other that is open.
    QList<Station> paketMasalari() const;
    // The floor: idle simulators hidden while their module is off.
    QList<Station> gorunenMasalar() const;
    QStringList psTurleri() const;
    // Device kinds offered for a new station.
    QStringList cihazlar() const;
    QStringList alanlar() const;
    QList<Station> simulatorler() const;
    static bool istemciMasasi(const Station& s);
    QList<Station> istemciMasalari() const;
    bool istemciKullanilir(const Station& s) const;
    bool istemciAcik() const;
    bool odaliMasa(const Station& s) const;
    // Hourly base rate of the station, kuruş.
    qint64 odaTabani(const Station& s) const;
    QList<Game> oyunlarFor(const QString& cihaz) const;
    QString gameName(const std::optional<QString>& gameId) const;
    // The tariff's view of a session on the station; checks nothing.
    SessionConfig configFor(const Station& s, const KonfigSecenekleri& secenek = {}) const;
    bool firmaFiyatli(const QString& masaId) const;
    bool fiyatDegisebilir(const Station& s) const;
    bool urunSatisi() const;
    // The cash movements that belong to the venue type (the store's own records).
    std::vector<const DareHareketi*> paketHareketleri() const;
    bool paketKaydi(const json::Object& kayit) const;
    bool paketKaydi(const KapaliHesap& kayit) const;

    std::optional<QString> odaEkle(const QString& ad);
    std::optional<QString> odaAdiDegistir(const QString& eski, const QString& yeni);
    std::optional<QString> odaSil(const QString& ad);
    void masaEkle(const QString& ad, const QString& alan, const QString& tur, std::optional<qint64> kenar = std::nullopt,
                  std::optional<qint64> cuha = std::nullopt);
    bool istasyonGuncelle(const Station& s);
    void masaTasi(qsizetype nereden, qsizetype nereye);
    std::optional<QString> masaSil(const QString& masaId);
    // The same without notifying, for an operation that notifies once at its end.
    std::optional<QString> _masaSil(const QString& masaId);
    void oyunKaydet(const Game& g);
    std::optional<QString> oyunSil(const QString& oyunId);
    // Firm rules of rented machines are kept whatever the given list holds.
    void fiyatlariGuncelle(const QList<PriceRule>& kurallar, const PricingSettings& ayar,
                           const QList<SpecialDay>& ozelGunler);
    // The same without notifying, for an operation that notifies once at its end.
    void _fiyatlariKur(const QList<PriceRule>& kurallar, const PricingSettings& ayar,
                       const QList<SpecialDay>& ozelGunler);
    void lisansUyarisiGor(const Tarih& bugun);
    bool uzakKomutUygulandiMi(const QString& komutId) const;
    void uzakKomutKaydet(const QString& komutId);
    // Applies one command of the owner's phone app; nothing when applied,
    // else why not (uzak_komutlar).
    std::optional<QString> uzakKomutUygula(const QString& tur, const json::Object& veri);

    // --- requests of client stations ------------------------------------
    // Guests' requests are outside input: an invalid one is ignored.

    static constexpr qint64 enCokSiparisAdedi = 50;

    // Minutes are held within 1 … 1440; none asks for an open-ended session.
    // The longest session a station or a table may ask for.
    static constexpr qint64 enUzunIstekDakikasi = 1440;
    void simTalepEkle(const QString& masaId, std::optional<qint64> dakika);
    void simTalepIptal(const QString& masaId);
    void simTalepReddet(const QString& masaId);
    void simDevamTalep(const QString& masaId);
    void simDevamIptal(const QString& masaId);
    void simDevamReddet(const QString& masaId);
    void simCagir(const QString& masaId);
    void simCagriKapat(const QString& masaId);
    void simSiparisEkle(const QString& masaId, const SiraliHarita<QString, qint64>& kalemler);
    std::optional<QString> simSiparisOnayla(const SimSiparis& siparis);
    void simSiparisReddet(const SimSiparis& siparis);
    // Drops the requests whose session no longer waits paused.
    const SiraliHarita<QString, Tarih>& simDevamBekleyen();
    QString simSiparisYazi(const SimSiparis& siparis) const;
    qint64 simSiparisTutari(const SimSiparis& siparis) const;
    // The buffet menu sent to client stations: {"id", "ad", "fiyat", "kategori"}.
    json::Array simMenu() const;
    QString simKodu(const QString& masaId);
    QString simKoduYenile(const QString& masaId);
    const Station* simKodundanMasa(const QString& kod) const;

    // --- table-time requests from the QR menu and table tablets ---------

    // Open the requested session; the sentence the side panel shows when
    // they cannot. A request for a table already open is closed as done.
    std::optional<QString> poolTalebiOnayla(const QrIstek& istek);
    std::optional<QString> psTalebiOnayla(const QrIstek& istek);
    QString poolKodu(const QString& masaId);
    QString poolKoduYenile(const QString& masaId);

    // --- documents sent out ----------------------------------------------

    // The state of one station that its agent or television shows. Drops the
    // extra-time and break requests that no longer apply.
    json::Object simDurumu(const QString& masaId, const Tarih& an);
    // The venue's present state for the owner's app.
    json::Object canliDurum(const Tarih& an) const;

    // --- billiard match log ----------------------------------------------

    void macKaydet(const QString& masaId, std::optional<Tarih> an = std::nullopt, bool kapanis = false);
    void bilardoDegisti(const QString& masaId);
    void bilardoHesabiKaybedeneYaz(const QString& masaId);

Q_SIGNALS:
    void degisti();

public:
    // --- catalogue and venue setup ---------------------------------------
    std::shared_ptr<const PricingEngine> engine;
    QList<Station> masalar;
    QStringList odalar;
    QList<Game> oyunlar;
    QList<Product> urunler;
    SiraliHarita<QString, std::pair<qint64, qint64>> krokiYerleri;
    SiraliHarita<QString, QString> bakimdakilerHam; // saved as "bakimdakiler"
    bool ornekVeri = false;

    // --- sessions and bills ----------------------------------------------
    SiraliHarita<QString, Session> oturumlar;
    KayitListesi<KapaliHesap> hesaplar;
    SiraliHarita<QString, SonKapanan> sonKapananlar;
    SiraliHarita<QString, Tarih> onOdemeKapananlar;
    qint64 satirSayaci = 0;
    // A new bill's number: "A-" and the moment it opened, with "-2", "-3"…
    // when an open bill or one given earlier in this run has that moment
    // (tables opened together, a register's clock held by a test), so that
    // a payment correction or a secondary register's check finds this bill.
    QString hesapNoVer(const Tarih& acilis);
    QSet<QString> verilenHesapNolari;

    // --- customers -------------------------------------------------------
    KayitListesi<Musteri> musteriler;
    KayitListesi<VeresiyeHareket> veresiye;
    KayitListesi<BakiyeHareket> bakiye;
    KayitListesi<PuanHareket> puanlar;

    // --- money, stock and the day ----------------------------------------
    KayitListesi<DareHareketi> dareHareketleri;
    KayitListesi<StokHareket> stokHareketleri;
    KayitListesi<SayimKaydi> sayimlar;
    KayitListesi<Gider> giderler;
    KayitListesi<Gelir> gelirler;
    QStringList ekGelirTurleri;
    KayitListesi<GunSonu> gunSonlari;

    // --- staff -----------------------------------------------------------
    KayitListesi<VardiyaSatiri> vardiyaPlani;
    KayitListesi<Mesai> mesailer;
    KayitListesi<VardiyaDevri> vardiyaDevirleri;

    // --- venue services --------------------------------------------------
    KayitListesi<Kol> kollar;
    KayitListesi<Ariza> arizalar;
    KayitListesi<KolTesti> kolTestleri;
    KayitListesi<Bekleyen> bekleyenler;
    KayitListesi<Randevu> randevular;
    KayitListesi<JetonMakine> jetonMakineleri;
    KayitListesi<SayacOkuma> sayacOkumalari;
    KayitListesi<Turnuva> turnuvalar;
    KayitListesi<Kiralama> kiralamalar;
    KayitListesi<Ekipman> ekipmanlar;
    KayitListesi<YaziciHizmeti> yaziciHizmetleri;
    KayitListesi<WifiPaketi> wifiPaketleri;
    KayitListesi<WifiKodu> wifiKodlari;

    // --- suppliers -------------------------------------------------------
    KayitListesi<Tedarikci> tedarikciler;
    KayitListesi<TedarikciSiparisi> tedarikciSiparisleri;

    // --- logs, notes and outages -----------------------------------------
    KayitListesi<json::Object> olaylar;
    KayitListesi<json::Object> bildirimler;
    KayitListesi<json::Object> bilardoMaclari;
    KayitListesi<KesintiKaydi> kesintiler;
    KayitListesi<DareNotu> notlar;
    SiraliHarita<QString, Tarih> uygulananKomutlar;
    std::optional<QString> lisansUyarisiGorulen;

    // --- client stations, PC agents and tablets --------------------------
    SiraliHarita<QString, QString> simKodlari;
    SiraliHarita<QString, QString> poolKodlari;
    SiraliHarita<QString, QStringList> pcMacleri;
    // The addresses the venue's devices paired from on the local-network
    // servers, by the server's event kind ("qor", "qor_tv", "qor_pool"),
    // each with the codes it paired with, oldest first; a device that
    // paired before is taken at once during a flood, also after a restart
    // (EslesmeIslemleri). Written only when not empty.
    SiraliHarita<QString, SiraliHarita<QString, QStringList>> eslesenCihazlar;
    SiraliHarita<QString, qint64> oyunAcilislari;
    SiraliHarita<QString, QString> ciktiYazicilari;
    KayitListesi<AgCihazKaydi> agCihazlari;
    SiraliHarita<QString, SimTalep> simTalepleri;
    SiraliHarita<QString, Tarih> simTalepRedleri;
    std::vector<SimSiparis> simSiparisleri;
    qint64 simSiparisSayaci = 0;
    SiraliHarita<QString, Tarih> simDevamTalepleri;
    SiraliHarita<QString, Tarih> simDevamRedleri;
    SiraliHarita<QString, Tarih> simCagrilari;
    SiraliHarita<QString, std::vector<SimMesaj>> simMesajlari;
    SiraliHarita<QString, Tarih> simEkSureTalepleri;
    SiraliHarita<QString, Tarih> simEkSureRedleri;
    SiraliHarita<QString, Tarih> simMolaTalepleri;
    SiraliHarita<QString, Tarih> simMolaRedleri;
    SiraliHarita<QString, std::pair<qint64, std::optional<Tarih>>> simYanlisGirisler;
    SiraliHarita<QString, std::pair<QString, Tarih>> yasakliUyarilari;
    SiraliHarita<QString, std::pair<SiraliHarita<QString, qint64>, Tarih>> performansOlcumleri;
    SiraliHarita<QString, QString> performansUyarilari;
    SiraliHarita<QString, qint64> performansAsimlari;
    SiraliHarita<QString, Tarih> performansSessizlikleri;
    SiraliHarita<QString, qint64> usbMbleri;
    QSet<QString> usbUyarilanlar;
    SiraliHarita<QString, KacakUyari> kacakUyarilari;
    SiraliHarita<QString, Tarih> kacakYoksay;
    std::optional<Tarih> sonKacakKontrol;

    // --- machines rented from owner firms --------------------------------
    std::optional<QString> jovaSalonKodu;
    SiraliHarita<QString, JovaKira> jovaKiralar;
    SiraliHarita<QString, JovaKira> jovaBitenler;
    KayitListesi<json::Object> simOdemeleri;
    std::vector<json::Object> jovaServisKiralari;
    std::vector<json::Object> jovaDonemKayitlari;
    std::vector<json::Object> jovaArizaKuyrugu;
    SiraliHarita<QString, Tarih> jovaArizaZamanlari;
    // The rental income of closed months, worked out once (JovaKiraIslemleri).
    mutable std::shared_ptr<JovaGelirOnbellegi> jovaGelirOnbellegi;

    // --- cloud link, QR menu, member app, owner's phone ------------------
    QString qrKodu;
    std::optional<QString> qrSahip;
    std::vector<QrIstek> qrIstekleri;
    std::function<void(const QrIstek&, const QString& durum, const QString& mesaj)> qrCevapKancasi;
    KayitListesi<json::Object> wuzKiralamaTalepleri;
    std::vector<WuzIstek> wuzIstekleri;
    SiraliHarita<QString, Tarih> wuzOtomatikIslenenler;
    QSet<QString> wuzSureUyarisiGidenler;
    SiraliHarita<QString, QString> wuzBekleyenMasalar;
    // When each pending binding was recorded: it lapses after half an hour.
    SiraliHarita<QString, Tarih> wuzBekleyenMasaZamanlari;
    std::optional<QString> bulutKullaniciId;
    // A member request answered: its status, the answer text, and whether
    // the member also gets a notice carrying it.
    std::function<void(const WuzIstek&, const QString& durum, const QString& metin, bool bildir)> wuzCevapKancasi;
    // A member-app notice: the member's app uid, title, text and kind
    // ("randevu", "sira", "turnuva", …).
    std::function<void(const QString& musteriUid, const QString& baslik, const QString& metin, const QString& tur)>
        wuzBildirimKancasi;
    SiraliHarita<QString, OnayIstegi> onayIstekleri;
    std::function<void()> bildirimKancasi;
    // The cloud link's outbox: batches of writes still to be sent (their
    // form is the link's). Kept in the document so that they are saved
    // with the change that caused them; written only when not empty.
    json::Array bulutGidenKutusu;
    // The answers given to requests the cloud may bring again (the guests'
    // QR requests and the members' requests), by the key their batch goes
    // under, and when answered or last listed (BulutGidenIslemleri);
    // written only when not empty.
    CevaplananIstekler bulutCevaplananlar;

    // --- secondary registers ---------------------------------------------
    struct EkDareOturumu
    {
        QString kasaId;
        QString kullaniciAnahtari;
        Tarih sonKullanim;
    };
    SiraliHarita<QString, EkDareOturumu> ekDareOturumlari; // by token
    // Wrong sign-in and approval PINs typed on secondary registers.
    PinDenemeSiniri ekDarePinKilitleri;
    // Wrong PINs of the lock screen, approvals and staff PIN dialogs.
    PinDenemeSiniri pinDenemeleri;
    // The replies to secondary registers' requests, by register id, then
    // request number, oldest first.
    SiraliHarita<QString, SiraliHarita<QString, json::Object>> ekDareCevaplari;
    std::vector<json::Object> ekDareDuyurulari;
    qint64 ekDareDuyuruSayaci = 0;

    // --- the acting person and the attachments ---------------------------
    AppSettings* ayarlar = nullptr;
    std::optional<QString> islemYapan;
    std::optional<QString> islemKasasi;
    std::optional<Kullanici> islemKullanicisi;

    // What a deleted station leaves behind: its floor-plan cell, the price
    // rules naming it, and the controllers and network devices bound to it.
    void masaIzleriniTemizle(const QSet<QString>& masaIdleri);

private:
    // The event log and the owner's notices are written by the operations
    // only (IslemKapisi, data/parcalar); screens and servers reach them
    // through OlayIslemleri, which tells the store.
    friend struct IslemKapisi;
    void olayEkle(const QString& tur, const QString& aciklama, std::optional<Tarih> an = std::nullopt,
                  std::optional<QString> masaId = std::nullopt);
    void yoneticiyeBildir(const QString& tur, const json::Object& yuk);

    void kolKodlariniTamamla();

    QString _cashier;
    qint64 _idSayaci = 0;
    std::optional<Tarih> _gunSonuBitisi;
    std::vector<json::Object> _okunamayanOturumlar;
    QString _okumaUyarisi;
};

// Revenue of bill lines per category ("oyun", "urun", "ekipman", "hizmet",
// "diger"), in the order the categories are first met.
SiraliHarita<QString, qint64> kalemGelirleri(const json::Array& satirlar);

// The comparison period beside a chosen period on the statistics screen.
std::pair<Tarih, Tarih> karsilastirmaDonemi(const Tarih& baslangic, const Tarih& bitis, KarsilastirmaTuru tur,
                                            const Tarih& simdi);
// The same wall-clock moment n months later (earlier for n < 0); the day is
// held within the target month, the fraction of the second dropped.
Tarih ayKaydir(const Tarih& an, int ay);
