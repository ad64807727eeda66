#pragma once
// The cloud link: one long-lived object that start-up makes when the data
// folder exists. It holds the cloud account (bulut.json), one HTTP client
// for every request, the timers of the cloud work, the request helpers that
// talk to the identity service and the document store, and the outbox of
// writes that must reach the cloud even across a restart. Every cloud
// feature adds its own work on top of these helpers.
//
// Everything runs on the event loop. Requests end through a callback that
// is called on the event loop, never after the object is gone.

#include "core/json.h"
#include "core/tarih.h"
#include "data/gecici_kayitlar.h"
#include "data/kalici_kayit.h"
#include "data/net/bulut_adresleri.h"
#include "platform/veri_koruma.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DareStore;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QThreadPool;
struct QrIstek;
struct WuzIstek;

// One backup of the account in the cloud.
struct BulutYedegi
{
    QString id; // the device id it is stored under
    QString isletmeAdi;
    std::optional<Tarih> tarih;
    int parcaSayisi = 0;
    bool buBilgisayar = false;
    // Which of the device's two part collections holds this backup (the
    // first one when the device document names none), and the SHA-256 of
    // its joined parts in hexadecimal (empty when the document gives none).
    QString parcaSeti = QStringLiteral("parcalar");
    QString sha256 = {};
};

// How a request ended. A refusal of a service carries its error code
// ("INVALID_PASSWORD", "PERMISSION_DENIED", "HTTP_502", …); every other
// failure (no network, refused connection, time-out, a body that is not
// UTF-8) is a failure of the platform, which callers word as a missing
// connection.
struct BulutCevap
{
    enum class Tur { tamam, hizmetHatasi, agHatasi };
    Tur tur = Tur::tamam;
    json::Object veri; // the reply's object
    // A reply that is a list (the document store's query) comes here, and
    // `veri` stays empty.
    json::Array liste;
    // The id token (from _token), the service's error code, or the
    // platform's own error text.
    QString metin;
    // The reply's "Date", when it had a readable one: the service's clock.
    std::optional<Tarih> sunucuZamani = {};

    bool tamam() const { return tur == Tur::tamam; }
    // The service's error code; nothing for success and platform failures.
    std::optional<QString> hataKodu() const
    {
        return tur == Tur::hizmetHatasi ? std::optional<QString>(metin) : std::nullopt;
    }

    static BulutCevap basari(json::Object veri) { return {Tur::tamam, std::move(veri), {}, {}}; }
    static BulutCevap hizmet(QString kod) { return {Tur::hizmetHatasi, {}, {}, std::move(kod)}; }
    static BulutCevap ag(QString metin) { return {Tur::agHatasi, {}, {}, std::move(metin)}; }
};

// The fields of a document in the document store's typed form, built key by
// key in order; a field mask names exactly these keys.
class BulutAlanlari
{
public:
    BulutAlanlari() = default;
    // The fields of a map through `Bulut::deger`.
    explicit BulutAlanlari(const json::Object& harita);

    BulutAlanlari& ekle(std::string_view ad, const json::Value& v);
    BulutAlanlari& ekle(std::string_view ad, const Tarih& t);
    BulutAlanlari& ekle(std::string_view ad, const BulutAlanlari& harita);
    // A value already in typed form.
    BulutAlanlari& tipli(std::string_view ad, json::Value tipliDeger);

    const json::Object& alanlar() const { return _o; }
    QStringList adlar() const;

private:
    json::Object _o;
};

// What bulut.json holds, as read: a key whose value is not of its kind is
// absent. The refresh token is as stored (protected, or plain in an older
// file).
struct BulutDosyasi
{
    std::optional<QString> eposta, uid, yenileme, sonOzet;
    QString cihazId;
    std::optional<Tarih> sonYedek;

    // Nothing when the text is not a JSON object.
    static std::optional<BulutDosyasi> coz(QByteArrayView metin);
};

class Bulut : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bulut)

public:
    using VeriAl = std::function<BelgeMetni()>;

    // Nothing is read or started here; `yukle` does that.
    Bulut(QString veriKlasoru, VeriAl veriAl, BulutAdresleri adresler = BulutAdresleri::varsayilan(),
          QObject* ust = nullptr);
    ~Bulut() override;

    // --- the account and the work's state --------------------------------

    const QString veriKlasoru;
    const VeriAl veriAl;
    DareStore* store = nullptr;
    std::optional<QString> eposta;
    std::optional<QString> uid;
    std::optional<QString> idToken; // memory only
    std::optional<QString> yenileme; // the refresh token, protected on the disk
    Tarih tokenBitisi;               // the id token counts as expired from here
    QString cihazId;
    // The token service refused the refresh token: sign in again.
    bool oturumDoldu = false;

    std::optional<Tarih> sonYedek;
    std::optional<QString> sonOzet;
    std::optional<QString> yedekHatasi;
    bool yedekleniyor = false;
    bool yedekBekliyor = false;
    // Start of the last backup that got past its checks in this run.
    std::optional<Tarih> yedekBaslangici;
    // Set while sent owner notifications are being marked in the store: the
    // change listener ignores what that marking notifies.
    bool bildirimIsaretleniyor = false;
    std::optional<Tarih> sonCanli;
    // The QR menu document last written in this run (its JSON text without
    // the time), and the last QR failure's sentence.
    std::optional<QString> sonQrMenu;
    std::optional<QString> qrHatasi;
    bool qrAliniyor = false;
    std::optional<Tarih> sonQrKontrol;
    std::optional<Tarih> sonKomutKontrolu;
    std::optional<Tarih> sonWuzKontrol;
    // What the owner's app changed lately, newest first (at most 20).
    QStringList sonDegisiklikler;

    // --- remote commands of the owner's app ----------------------------

    bool komutBakiliyor = false;
    std::optional<Tarih> sonKomutTemizligi;
    // The public keys of the owner's phones, as last fetched (nothing: the
    // phone has none), kept for `vogAnahtarOmruSn`.
    struct VogAnahtarKaydi
    {
        std::optional<QString> anahtar;
        Tarih alinma;
    };
    QHash<QString, VogAnahtarKaydi> vogAnahtarlari;
    // The result lines of the commands are the owner's-app changes above.
    QStringList& komutGecmisi = sonDegisiklikler;
    static constexpr qsizetype komutGecmisiSiniri = 20;
    static constexpr qint64 vogAnahtarOmruSn = 600;
    static constexpr qint64 komutTemizlikAraligiSn = 3'600;
    static constexpr qint64 eskiKomutGun = 7;

    using KomutBelgeleri = std::vector<std::pair<QString, json::Object>>;
    // The command documents that match a filter of the document store's
    // query language (decoded fields by document id), or why not.
    using KomutlarBitince = std::function<void(const std::optional<KomutBelgeleri>&, const QString& hata)>;
    void _komutSorgula(const QString& token, const json::Object& filtre, KomutlarBitince bitince, int limit = 300);
    // A phone's public key: `tamam` false (and why) when it could not be
    // asked; else the key, or nothing when the phone has none.
    using AnahtarBitince =
        std::function<void(bool tamam, const std::optional<QString>& anahtar, const QString& hata)>;
    void _vogAnahtari(const QString& cihaz, const QString& token, AnahtarBitince bitince);
    // Deletes this register's handled commands older than a week; never
    // fails. bitince (may be empty) runs at the end.
    void _eskiKomutlariSil(const QString& token, const Tarih& simdi, std::function<void()> bitince = {});
    // The outbox key of an accepted command's outcome.
    static QString komutSonucAnahtari(const QString& id);
    // The outcome written for each command accepted in this run (the
    // document's patch), kept while the id is in the store's applied window:
    // a query read before that write landed brings the command back as new.
    QHash<QString, json::Value> komutSonuclari;
    // A command document's path in the account.
    QString komutYolu(const QString& id) const;

    // Installed by start-up right after construction.
    std::function<bool()> qrAcik, wuzAcik, vogAcik, jovaVar, jovaOnayKasada;
    // When the secondary-register server last heard from a paired register;
    // nothing while no server tells (every register then counts as away).
    std::function<std::optional<Tarih>(const QString& id)> ekKasaSonGorulme;

    // The protection of the refresh token on the disk; tests give their own
    // key folder.
    std::shared_ptr<const VeriKoruma> koruma = std::make_shared<VeriKoruma>();

    const BulutAdresleri& adresler() const { return _adresler; }
    // Why these addresses are refused (an address that is not https, apart
    // from the machine's own); nothing when they are usable.
    static std::optional<QString> adresHatasi(const BulutAdresleri& a);

    // Signed in: the account id and the refresh token are both present.
    bool girisYapildi() const { return uid.has_value() && yenileme.has_value(); }
    // Signed in, no backup error, and backed up at least once.
    bool bagli() const { return girisYapildi() && !yedekHatasi && sonYedek.has_value(); }

    QString _dosya() const;
    QString _dareYolu() const;

    // --- life ------------------------------------------------------------

    // Reads bulut.json, makes the device id when missing, starts the
    // timers; when signed in, plans a backup in 10 s and a live send in 8 s.
    void yukle();
    // Stops every timer. The HTTP client stays.
    void dispose();
    // Writes bulut.json whole; a failure is ignored.
    void _kaydet();

    static constexpr int yedekAraligiMs = 300'000;
    static constexpr int canliAraligiMs = 60'000;
    static constexpr int kisaAralikMs = 3'000;
    static constexpr int baglantiSiniriMs = 15'000;

    // --- the account -----------------------------------------------------

    static inline const QString baglantiYok =
        QStringLiteral("İnternete bağlanılamadı. Bağlantıyı kontrol edip tekrar dene.");

    // Each ends with nothing on success, else the sentence to show.
    using Bitince = std::function<void(const std::optional<QString>&)>;
    // Signs in with the e-mail (trimmed) and the password as typed.
    virtual void _hesapIstegi(const QString& eposta, const QString& sifre, Bitince bitince);
    // Forgets the account and the last backup; the device id stays.
    virtual void cikisYap();
    virtual void sifreSifirla(const QString& eposta, Bitince bitince);
    // One request to the maker's account web service.
    void _hesapPostasi(const json::Object& istek, Bitince bitince);
    // The sentence of a service's error code.
    QString hesapHatasi(const QString& kod) const;

    // --- backups, live state, polls (filled by their own work) -----------

    virtual void yedekle(bool zorla, Bitince bitince);
    // The account's backups, newest first, or why they could not be had.
    using YedeklerBitince = std::function<void(const std::optional<QList<BulutYedegi>>&, const QString& hata)>;
    virtual void yedekler(YedeklerBitince bitince);
    // The data document of a backup, or why it could not be had.
    using IndirBitince = std::function<void(const std::optional<json::Object>&, const QString& hata)>;
    virtual void indir(const BulutYedegi& yedek, IndirBitince bitince);
    void _planla(int ms);

    // The backup format: the snapshot's compact JSON text gzipped, in
    // base64, cut into parts of `parcaBoyu` characters.
    static constexpr qsizetype parcaBoyu = 716'800;
    static constexpr qsizetype batchSiniri = 8'388'608;
    // What a download accepts at most: parts, and bytes of inflated text.
    static constexpr qsizetype yedekParcaSiniri = 4096;
    static constexpr qint64 yedekAcikSiniri = qint64(1) << 30;
    static std::vector<std::string> parcala(std::string_view metin);
    // The text again; nothing (and why, in `hata`) when the parts are not
    // base64 of gzip, or inflate past `sinir` bytes.
    static std::optional<std::string> birlestir(const std::vector<std::string>& parcalar,
                                                QString* hata = nullptr, qint64 sinir = yedekAcikSiniri);
    // The digest of a snapshot: FNV-1a 64 of {"dare", "ayarlar"} as compact
    // JSON, signed hexadecimal, "-", the text's length in UTF-16 units.
    static QString veriOzeti(const json::Object& anlik);

    // One live pass; bitince (may be empty) runs when it ended, however.
    void canliGonder(std::function<void()> bitince = {});
    // The paired secondary registers for the live document.
    json::Array _ekKasalar(const Tarih& simdi) const;
    // The path of a notification's document in a pass at `gecis`.
    QString bildirimBelgesi(const json::Object& bildirim, const Tarih& gecis, qsizetype sira) const;
    // One poll of the guests' QR requests.
    void qrKontrol();
    // What a poll does with one request document: leave it, delete it, or
    // take the request it makes. One that can never be taken (an id the page
    // does not give, an unknown table, an order without items) is deleted
    // when its id names a document. `sunucuSimdi` is the reply's Date.
    struct QrBelgesi
    {
        enum class Is { gec, sil, al };
        Is is = Is::gec;
        QString id;
        std::optional<QrIstek> istek;
    };
    static QrBelgesi qrBelgesiOku(const DareStore& d, const json::Value& belge, const Tarih& sunucuSimdi,
                                  const Tarih& simdi);
    // Ids the guest's page may give: ^[A-Za-z0-9_-]{1,128}$.
    static bool qrIdUygun(const QString& id);
    // An id that names one document of a collection, whatever its
    // characters: not empty, ".", ".." nor holding "/".
    static bool belgeIdiMi(const QString& id);
    // The polls of the guests' and the members' requests read pages of 100
    // documents, at most 10 a poll. Answered requests stay listed for a
    // while and what a poll cannot take is deleted, so a new request is
    // taken by the first poll after it came while fewer than a thousand
    // documents lie ahead of it.
    static constexpr int istekSayfaBoyu = 100;
    static constexpr int istekSayfaSiniri = 10;
    // "FIFA · 2 kol · 60 dk", "8 top · 2 kişi · süresiz".
    static QString qrDetayYazi(const json::Object& detay);
    // The outbox key of a request's answer.
    static QString qrCevapAnahtari(const QString& id);
    void komutKontrol();
    void wuzKontrol();
    void jovaKontrol();
    // The store's cloud hooks.
    void qrCevapGonder(const QrIstek& istek, const QString& durum, const QString& mesaj);
    void wuzCevapGonder(const WuzIstek& istek, const QString& durum, const QString& metin, bool bildir);
    void wuzBildirimGonder(const QString& musteriUid, const QString& baslik, const QString& metin,
                           const QString& tur);
    // An owner notification was queued.
    void bildirimVar();
    // The store or the settings changed.
    void degisti();

    // --- typed values ----------------------------------------------------

    static json::Value deger(const json::Value& v);
    static json::Value deger(const Tarih& t);
    static json::Object alanlar(const json::Object& harita);
    // A typed value back; times come back as local ISO-8601 texts (read them
    // with json::jTarihN), absent as null.
    static json::Value coz(const json::Value& tipli);
    static json::Object cozAlanlar(const json::Value& alanlar);
    static QString _alanHam(const json::Value& belge, std::string_view alan, std::string_view tur);
    static json::Value _metin(const QString& metin);

    // --- requests --------------------------------------------------------

    using CevapBitince = std::function<void(const BulutCevap&)>;

    // The addresses of the services.
    QUrl girisAdresi() const;
    QUrl yenilemeAdresi() const;
    QString belgeTabani() const;
    QString commitAdresi() const { return belgeTabani() + QStringLiteral(":commit"); }
    // The relative name of a document inside a batch write.
    QString belgeAdi(const QString& yol) const;

    void _postForm(const QList<std::pair<QString, QString>>& form, CevapBitince bitince);
    void _postJson(const QUrl& adres, const json::Object& govde, CevapBitince bitince,
                   const std::optional<QString>& token = std::nullopt);
    void _getJson(const QUrl& adres, CevapBitince bitince, const std::optional<QString>& token = std::nullopt);
    void _commit(const QString& token, json::Array yazilar, CevapBitince bitince);
    // Reads the documents of a collection page after page, `sayfaBoyu` a
    // page. A listing that runs past `sayfaSiniri` pages or names a page
    // again ends there, logged under `ad` ("silinen hesapların"). `sayfa`
    // takes each page's reply in order; `bitince` takes the reply of a page
    // that failed, or nothing, and whether the listing was read to its end.
    using SayfaGeldi = std::function<void(const BulutCevap& sayfa)>;
    using ListeBitti = std::function<void(const std::optional<BulutCevap>& hata, bool butun)>;
    void _listele(const QString& yol, int sayfaBoyu, int sayfaSiniri, const QString& ad, const QString& token,
                  SayfaGeldi sayfa, ListeBitti bitince);
    void _alanGuncelle(const QString& yol, const BulutAlanlari& alanlar, const QString& token,
                       CevapBitince bitince);
    // Every failure is swallowed; bitince (may be empty) runs at the end.
    void _sil(const QString& yol, const QString& token, std::function<void()> bitince = {});
    // The id token; refreshes it when it ran out. One refresh runs at a time
    // and its result goes to every caller that waited for it.
    void _token(CevapBitince bitince);

    // What a reply says: its object on 2xx, else the service's error code
    // (logged, at most 300 characters of the body).
    static BulutCevap _cevap(int durum, QByteArrayView govde);
    // Just the code read from a failed reply's body.
    static QString hataKoduOku(int durum, QByteArrayView govde);

    // The limits of a request: the connection, and from the request's
    // sending to the head of its reply. Tests shorten them.
    struct Zamanlar
    {
        int baglantiMs = baglantiSiniriMs;
        int kisaMs = 30'000;
        int uzunMs = 60'000;
    };
    void zamanlariAyarla(const Zamanlar& z) { _zaman = z; }
    // Tests trust their own certificate authority only.
    void guvenilenSertifikalar(const QList<QSslCertificate>& sertifikalar);

    // --- the outbox ------------------------------------------------------

    static constexpr int gidenSiniri = 2000;
    static constexpr qint64 gidenOmruGun = 7;
    static constexpr qint64 gidenIlkBeklemeSn = 5;
    static constexpr qint64 gidenEnUzunBeklemeSn = 300;

    // Queues a batch of writes of the signed-in account under a key; a
    // newer batch under the same key takes the older one's place. Kept in
    // the store's document, so it is saved with the change that caused it
    // and survives a restart; sent on the 3 s tick while its account is
    // signed in. Without an account nothing is queued.
    void gidenEkle(const QString& anahtar, json::Array yazilar);
    bool gidenBekliyor(const QString& anahtar) const;
    qsizetype gidenSayisi() const;
    bool gidenGonderiliyor() const { return _gidenGonderiliyor; }
    // Sends what is due now (the 3 s tick calls it).
    void gidenleriGonder();

    // --- the member app's channel -----------------------------------------

    // The profile's JSON text last written ("kapali" after the venue was
    // marked inactive), and when the venue document was last touched.
    std::optional<QString> sonWuzProfili;
    std::optional<Tarih> wuzProfilZamani;
    // Per member uid, the JSON text of the view last written.
    QHash<QString, QString> wuzGonderilenler;
    bool wuzAliniyor = false;
    std::optional<Tarih> sonSilinenKontrolu;
    // The store's member-app signature last seen by the change listener.
    std::optional<QString> sonWuzImza;
    static constexpr qint64 wuzProfilTazelemeSn = 300;
    static constexpr qint64 silinenAraligiSn = 600;
    // Pages of deleted accounts read in one poll (300 names each): a listing
    // that runs on, or names a page again, ends there and the poll with it.
    static constexpr int silinenSayfaSiniri = 50;
    static constexpr int silinenSayfaBoyu = 300;
    static constexpr std::size_t wuzYaziGrubu = 10;
    // Closed bills taken into the members' last visits per turn of the event
    // loop, before a publication.
    static constexpr qsizetype wuzZiyaretDilimi = 25000;

    using HataBitince = std::function<void(const std::optional<QString>& hata)>;
    // Publishes the profile and the changed member views; ends with the
    // first failure, or nothing.
    void _wuzYayinla(const QString& token, const Tarih& simdi, HataBitince bitince);
    // One notice's document write.
    json::Object _wuzBildirimYazimi(const QString& musteriUid, const QString& baslik, const QString& metin,
                                    const QString& tur, const QString& kod, const Tarih& zaman);
    // Commits a batch at once. A batch that must not be lost (`kalici`) is
    // in the outbox before it leaves and goes from there when the commit
    // succeeded; another one goes to the outbox only when its commit failed.
    void _wuzGonder(const QString& anahtar, json::Array yazilar, bool kalici, std::function<void()> bitince = {});
    // The venue-code check every live pass awaits; overlapping passes share
    // one check.
    void _salonKoduKontrol(std::function<void()> bitince);
    void _salonKoduKontrolEt(std::function<void()> bitince);
    // The outbox key of a request's answer: while it waits there the request
    // counts as handled, also after a restart.
    static QString wuzCevapAnahtari(const QString& id);
    // A fetched request document as a request; nothing (and why) when its
    // id or its member's uid cannot name a document.
    static std::optional<WuzIstek> wuzBelgesiOku(const json::Value& belge, const Tarih& simdi,
                                                 QString* neden = nullptr);
    // --- the rental exchange with the owner firms' app ------------------------

    // A synchronisation is running; the statements' last fetch; the venue
    // code and name last published ("code|name"); the month reports and the
    // occupancy last written (memory only: a restart writes them again).
    bool jovaCalisiyor = false;
    std::optional<Tarih> sonDonemAlimi;
    std::optional<QString> sonKodYayini;
    QHash<QString, QString> gonderilenAylar;
    QHash<QString, std::pair<bool, Tarih>> gonderilenDoluluk;
    static constexpr qint64 jovaDolulukAraligiSn = 600;
    static constexpr qint64 jovaDonemAraligiSn = 600;
    static constexpr int jovaKodDenemesi = 5;
    static constexpr int jovaKiraSayfasi = 300;
    static constexpr int jovaOdemeSayfasi = 500;
    // A query reads at most this many pages before it gives up.
    static constexpr int jovaSayfaSiniri = 100;

    // One synchronisation; bitince (may be empty) runs when it ended, also
    // when it did not start.
    void jovaKontrol(std::function<void()> bitince);
    // Sends the manager's answer of one kind ("kira", "uzatma", "donem",
    // "odeme"); ends with nothing on success, else the sentence to show.
    void jovaIslem(const QString& tur, const json::Object& veri, Bitince bitince);
    // Ids that firms write and that become path segments:
    // ^[A-Za-z0-9_-]{1,128}$.
    static bool jovaIdUygun(const QString& id);
    // The documents of a query's reply, decoded, with "_id"; times come as
    // {"$zaman": text}. Documents whose id is not of the safe shape are left
    // out.
    static std::vector<json::Object> jovaBelgeleri(const json::Array& liste);
    // A typed value back, times as {"$zaman": text}.
    static json::Value jovaCoz(const json::Value& tipli);
    static json::Object jovaCozAlanlar(const json::Value& alanlar);
    // Moves the fault reports the store queued into the outbox.
    void _jovaArizalariKutula();
    using JovaBelgeBitince = std::function<void(const std::optional<std::vector<json::Object>>&, const QString& hata)>;
    // Every document of a top-level collection whose "salonUid" is this
    // account, page after page in the order of their names.
    void _jovaSorgu(const QString& koleksiyon, int sayfa, const QString& token, JovaBelgeBitince bitince);
    void _jovaKoduYayinla(const QString& token, Bitince bitince);
    void _jovaOdemeleriEsle(const QString& token, std::function<void()> bitince);
    // The month reports and the occupancy that changed, in one batch.
    void _jovaRaporla(const QString& token, const Tarih& simdi, Bitince bitince);
    void _jovaDonemleriAl(const std::vector<json::Object>& kiralar, const QString& token,
                          std::function<void()> bitince);

Q_SIGNALS:
    // The account, the backup state or the re-sign-in flag changed.
    void durumDegisti();

protected:
    // Runs the answer on the event loop, if the link still exists then.
    void sonra(std::function<void()> is);

private:
    // A reply as it came: the platform's failure, or the status and body.
    struct HamCevap
    {
        std::optional<QString> agHatasi;
        int durum = 0;
        QByteArray govde;
        std::optional<Tarih> tarih = {};
    };
    void _hamGonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, const QByteArray& tur,
                    const std::optional<QString>& token, int zamanMs, std::function<void(const HamCevap&)> bitince);
    void _gonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, const QByteArray& tur,
                 const std::optional<QString>& token, int zamanMs, CevapBitince bitince);
    // False when the file holds the refresh token in clear.
    bool _dosyaOku();
    void _tokenYenile();
    void _tokenSonucu(const QString& kullanilan, const BulutCevap& c);
    void _kisaTik();
    void _canliTik();
    void _yedekTik();
    // The outbox, the store's when one is attached; changed only through
    // its operations (BulutGidenIslemleri).
    const json::Array& _kutu() const;
    QStringList _kutudanAl(const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki = false);
    void _gidenSonucu(const json::Value& giden, const BulutCevap& c);
    struct YedekIsi;
    void _yedekTokenla(std::shared_ptr<YedekIsi> is);
    void _yedekGonder(std::shared_ptr<YedekIsi> is, std::size_t sira);
    void _yedekBitti(std::shared_ptr<YedekIsi> is, const BulutCevap& c);
    // Runs `is` on the worker and then `sonra` on the event loop, if the
    // link still exists then (the destructor waits for the worker).
    void _iscide(std::function<void()> is, std::function<void()> sonra);

    BulutAdresleri _adresler;
    QNetworkAccessManager* _ag = nullptr;
    Zamanlar _zaman;
    QList<QSslCertificate> _guvenilenler;
    bool _ozelGuven = false;
    QTimer* _yedekZamanlayici = nullptr;
    QTimer* _canliZamanlayici = nullptr;
    QTimer* _kisaZamanlayici = nullptr;
    QTimer* _yedekPlani = nullptr;
    QTimer* _canliPlani = nullptr;
    bool _yuklendi = false;

    bool _tokenYenileniyor = false;
    std::vector<CevapBitince> _tokenBekleyenler;

    // The outbox without a store (tests of the link alone).
    json::Array _yedekKutu;
    struct GidenDurumu
    {
        Tarih sonraki;
        qint64 beklemeSn = 0;
    };
    QHash<QString, GidenDurumu> _gidenDurumlari;
    bool _gidenGonderiliyor = false;

    // The member app's notices go one at a time, in the order made.
    std::vector<std::pair<QString, json::Array>> _wuzBildirimSirasi;
    bool _wuzBildirimGidiyor = false;
    qint64 _wuzBildirimSayaci = 0;
    void _wuzBildirimSiradaki();
    bool _salonKoduKontrolEdiliyor = false;
    std::vector<std::function<void()>> _salonKoduBekleyenler;
    // One live pass after the venue-code check.
    void _canliGecisi(std::function<void()> bitince);

    // The worker of the heavy backup steps (joining, digest, gzip, base64).
    std::unique_ptr<QThreadPool> _isci;
    // A backup's snapshot is being read on the worker.
    bool _yedekHazirlaniyor = false;
    // A backup was asked for while its snapshot was read.
    bool _hazirlikSirasindaIstendi = false;
    // Counts sign-ins and sign-outs: a backup that began under another
    // account changes nothing of the account signed in now.
    quint64 _hesapNesli = 0;
};
