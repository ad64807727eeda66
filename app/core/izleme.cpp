#include "core/izleme.h"

#include "core/es_girdisi.h"
#include "core/saat.h"
#include "core/tek_istek.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

#ifndef DARE_SURUMU
#define DARE_SURUMU ""
#endif
#ifndef DARE_IZLEME_BELGE
#define DARE_IZLEME_BELGE ""
#endif

// --- addresses and the version record ----------------------------------------------

namespace izleme {

bool guncellemeAdresiGecerli(const QString& adres)
{
    return adres.startsWith(QLatin1String("https://")) || adres == magazaGuncellemeleri;
}

bool magazaSurumu()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationFilePath().toLower().replace(u'/', u'\\').contains(u"\\windowsapps\\"_s);
#else
    return false;
#endif
}

Platform Platform::bu()
{
#ifdef Q_OS_WIN
    return {u"windows"_s, true, magazaSurumu()};
#elif defined(Q_OS_MACOS)
    return {u"macos"_s, false, false};
#else
    return {u"linux"_s, false, false};
#endif
}

namespace {

QString dizgeAlani(const json::Value& alanlar, std::string_view ad)
{
    return json::jStr(json::Okuyucu(json::Okuyucu(alanlar)[ad])["stringValue"]);
}

} // namespace

std::optional<SurumKaydi> surumKaydiOku(QByteArrayView govde, const QString& urun, const Platform& p)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(govde));
    if (utf8.hasError())
        return std::nullopt;
    const std::optional<json::Value> v = json::coz(std::string_view(govde.data(), size_t(govde.size())));
    if (!v)
        return std::nullopt;
    const json::Value& urunAlani = json::Okuyucu(json::Okuyucu(*v)["fields"])[urun.toStdString()];
    const json::Value& alanlar = json::Okuyucu(json::Okuyucu(urunAlani)["mapValue"])["fields"];
    SurumKaydi k;
    if (p.windows)
        k.enYeni = dizgeAlani(alanlar, "windows");
    if (k.enYeni.isEmpty())
        k.enYeni = dizgeAlani(alanlar, "son");
    k.masaustu = dizgeAlani(alanlar, "masaustu");
    return k;
}

std::optional<YeniSurum> yeniSurumBul(const SurumKaydi& k, const QString& kurulu, const Platform& p)
{
    if (k.enYeni.isEmpty() || Izleme::surumKarsilastir(k.enYeni, kurulu) <= 0)
        return std::nullopt;
    // The installer named in the record runs on Windows only.
    const QString adres = !p.windows ? QString() : p.magaza ? magazaGuncellemeleri : k.masaustu;
    return YeniSurum{k.enYeni, adres};
}

} // namespace izleme

void SurumBildirici::ayarla(std::optional<YeniSurum> yeni)
{
    if (!yeni && !_deger)
        return;
    _deger = std::move(yeni);
    Q_EMIT degisti();
}

// --- state of the run -------------------------------------------------------------------

namespace {

struct Durum
{
    QString urun;
    QString kurulu;
    QSet<size_t> gorulen;
    bool raporlaniyor = false;
};

Durum& durum()
{
    static Durum d;
    return d;
}

QString varsayilanTaban()
{
    const QString belge = QStringLiteral(DARE_IZLEME_BELGE);
    return belge;
}

QString paketSurumu()
{
    return QStringLiteral(DARE_SURUMU);
}

QtMessageHandler oncekiIsleyici = nullptr;
std::terminate_handler oncekiSonlandirici = nullptr;

void mesajIsleyici(QtMsgType tur, const QMessageLogContext& baglam, const QString& mesaj)
{
    if (oncekiIsleyici)
        oncekiIsleyici(tur, baglam, mesaj);
    if (tur != QtCriticalMsg && tur != QtFatalMsg)
        return;
    // The network's own complaints are a venue's line, not the program.
    const QLatin1StringView kategori(baglam.category ? baglam.category : "");
    Izleme::HataTuru t = Izleme::HataTuru::genel;
    if (kategori.startsWith("qt.network.ssl"_L1))
        t = Izleme::HataTuru::tls;
    else if (kategori.startsWith("qt.network"_L1))
        t = Izleme::HataTuru::soket;
    Izleme::hata(mesaj, std::nullopt, t);
}

[[noreturn]] void sonlandirici()
{
    // A report that cannot leave before the program ends is lost.
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& h) {
            Izleme::hata(h);
        } catch (...) {
            Izleme::hata(u"Bilinmeyen hata"_s);
        }
    }
    if (oncekiSonlandirici)
        oncekiSonlandirici();
    std::abort();
}

// --- requests ---------------------------------------------------------------------------

using tek_istek::Sonuc;

void istek(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde,
           std::function<void(const Sonuc&)> bitince)
{
    const Izleme::Ayar& a = Izleme::ayar();
    tek_istek::gonder(yontem, adres, govde, a.baglantiMs, a.basMs, std::move(bitince));
}

QUrl belgeAdresi(const QString& yol)
{
    return QUrl(Izleme::ayar().belgeTabani + yol);
}

json::Object dizge(const QString& s)
{
    json::Object o;
    o["stringValue"] = json::str(s);
    return o;
}

// Reads the version record and hands over what became of it: a failure
// without an HTTP answer, a status, or the record (nothing when unreadable).
void surumKaydiniAl(std::function<void(const Sonuc&, const std::optional<izleme::SurumKaydi>&)> bitince)
{
    istek("GET", belgeAdresi(u"/ayar/surumler"_s), {}, [bitince](const Sonuc& s) {
        if (s.ariza || s.durum != 200) {
            bitince(s, std::nullopt);
            return;
        }
        bitince(s, izleme::surumKaydiOku(s.govde, u"PS"_s, Izleme::ayar().platform));
    });
}

} // namespace

// --- the instance for the screens -------------------------------------------------------

Izleme::Izleme(QObject* ust) : QObject(ust) {}

Izleme* Izleme::program()
{
    static Izleme* tek = new Izleme(QCoreApplication::instance());
    return tek;
}

void Izleme::kuruluSurum(std::function<void(const QString&)> bitince)
{
    kuruluSurum(this, std::move(bitince));
}

void Izleme::guncellemeDenetle(DenetimBitince bitince)
{
    guncellemeDenetle(this, std::move(bitince));
}

QString Izleme::surumKismi(const QString& surum)
{
    return surum.section(u'+', 0, 0);
}

// --- the reporter -------------------------------------------------------------------------

void Izleme::baslat()
{
    Durum& d = durum();
    d.urun = u"PS"_s;
    // Installed again when someone replaced them since, chained to that
    // one; never chained to themselves.
    if (const QtMessageHandler o = qInstallMessageHandler(mesajIsleyici); o != mesajIsleyici)
        oncekiIsleyici = o;
    if (const std::terminate_handler o = std::set_terminate(sonlandirici); o != sonlandirici)
        oncekiSonlandirici = o;
    if (d.kurulu.isEmpty())
        d.kurulu = paketSurumu();
}

void Izleme::hata(const std::exception& e, const std::optional<QString>& yigin)
{
    static constexpr HataTuru turler[] = {HataTuru::soket, HataTuru::http, HataTuru::zamanAsimi, HataTuru::tls};
    const auto* ag = dynamic_cast<const AgHatasi*>(&e);
    hata(QString::fromUtf8(e.what()), yigin, ag ? turler[int(ag->tur)] : HataTuru::genel);
}

void Izleme::hata(const QString& metin, const std::optional<QString>& yigin, HataTuru tur)
{
    Durum& d = durum();
    // A message the reporting itself raises is not reported again.
    if (d.urun.isEmpty() || tur != HataTuru::genel || d.raporlaniyor)
        return;
    d.raporlaniyor = true;
    const QString mesaj = temizle(metin);
    if (d.gorulen.size() >= enFazlaRapor || d.gorulen.contains(qHash(mesaj, 0))) {
        d.raporlaniyor = false;
        return;
    }
    d.gorulen.insert(qHash(mesaj, 0));
    const QString yiginMetni = yigin ? temizle(*yigin) : QString();

    json::Object alanlar;
    alanlar["urun"] = dizge(d.urun);
    alanlar["surum"] = dizge(d.kurulu);
    alanlar["platform"] = dizge(ayar().platform.ad);
    alanlar["mesaj"] = dizge(es_girdisi::kesBirim(mesaj, mesajSiniri));
    alanlar["yigin"] = dizge(es_girdisi::kesBirim(yiginMetni, yiginSiniri));
    json::Object zaman;
    zaman["timestampValue"] = json::str(saat::simdi().toUtc().iso());
    alanlar["zaman"] = std::move(zaman);
    _gonder(std::move(alanlar));
    d.raporlaniyor = false;
}

void Izleme::_gonder(json::Object alanlar)
{
    json::Object govde;
    govde["fields"] = std::move(alanlar);
    const std::string metin = json::yaz(json::Value(std::move(govde)));
    // The answer is read and dropped; a report lost for lack of network is
    // not tried again.
    istek("POST", belgeAdresi(u"/hataKayitlari"_s), QByteArray(metin.data(), qsizetype(metin.size())),
          [](const Sonuc&) {});
}

QString Izleme::temizle(const QString& metin)
{
    static const QRegularExpression eposta(uR"([A-Za-z0-9_.+\-]+@[A-Za-z0-9_\-]+\.[A-Za-z0-9_.\-]+)"_s);
    static const QRegularExpression bearer(uR"(Bearer\s+\S+)"_s);
    // Digits joined by blanks, dots, dashes or brackets, as phones and bank
    // accounts are written; counted by their digits.
    static const QRegularExpression sayi(uR"(\(?[0-9](?:[ .\-()]{0,3}[0-9])*\)?)"_s);
    static const QRegularExpression ev(uR"((/Users/|/home/|\\Users\\)[^/\\\s]+)"_s);

    QString s = metin;
    s.replace(eposta, u"[eposta]"_s);
    s.replace(bearer, u"[anahtar]"_s);
    QString sonuc;
    qsizetype son = 0;
    for (auto it = sayi.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringView parca = m.capturedView();
        qsizetype rakam = 0;
        for (QChar c : parca)
            rakam += c >= u'0' && c <= u'9';
        if (rakam < 7)
            continue;
        sonuc += QStringView(s).mid(son, m.capturedStart() - son);
        sonuc += u"[sayi]"_s;
        son = m.capturedEnd();
    }
    sonuc += QStringView(s).mid(son);
    sonuc.replace(ev, u"[kullanici]"_s);
    return sonuc;
}

// --- the update check -----------------------------------------------------------------------

int Izleme::surumKarsilastir(const QString& a, const QString& b)
{
    const auto parcalar = [](const QString& s) {
        const QStringList p = s.section(u'+', 0, 0).split(u'.');
        std::array<int, 3> n{};
        for (int i = 0; i < 3 && i < p.size(); ++i) {
            bool tamam = false;
            const int v = p[i].toInt(&tamam);
            n[size_t(i)] = tamam ? v : 0;
        }
        return n;
    };
    const auto x = parcalar(a), y = parcalar(b);
    for (size_t i = 0; i < 3; ++i)
        if (x[i] != y[i])
            return x[i] > y[i] ? 1 : -1;
    return 0;
}

void Izleme::kuruluSurum(QObject* baglam, std::function<void(const QString&)> bitince)
{
    QTimer::singleShot(0, baglam, [bitince] {
        Durum& d = durum();
        if (d.kurulu.isEmpty())
            d.kurulu = paketSurumu();
        bitince(surumKismi(d.kurulu));
    });
}

void Izleme::yeniSurum(QObject* baglam, std::function<void(const std::optional<YeniSurum>&)> bitince)
{
    Durum& d = durum();
    if (d.kurulu.isEmpty())
        d.kurulu = paketSurumu();
    QPointer<QObject> gozcu(baglam);
    surumKaydiniAl([gozcu, bitince](const Sonuc&, const std::optional<izleme::SurumKaydi>& k) {
        if (!gozcu)
            return;
        bitince(k ? izleme::yeniSurumBul(*k, durum().kurulu, ayar().platform) : std::nullopt);
    });
}

void Izleme::guncellemeDenetle(QObject* baglam, DenetimBitince bitince)
{
    QPointer<QObject> gozcu(baglam);
    kuruluSurum(baglam, [gozcu, bitince](const QString& kurulu) {
        surumKaydiniAl([gozcu, bitince, kurulu](const Sonuc& s, const std::optional<izleme::SurumKaydi>& k) {
            if (!gozcu)
                return;
            if (s.ariza) {
                switch (*s.ariza) {
                case tek_istek::Ariza::soket:
                    bitince(std::nullopt, baglantiYok);
                    return;
                case tek_istek::Ariza::tls:
                    bitince(std::nullopt, guvenliBaglantiYok);
                    return;
                case tek_istek::Ariza::zamanAsimi:
                    bitince(std::nullopt, zamanindaCevapYok);
                    return;
                case tek_istek::Ariza::guvensizAdres:
                    bitince(std::nullopt, u"Sürüm bilgisi alınamadı: "_s + s.arizaMetni);
                    return;
                }
            }
            if (s.durum != 200) {
                bitince(std::nullopt, u"Sürüm bilgisi alınamadı (sunucu "_s + QString::number(s.durum)
                                          + u"). Biraz sonra yeniden dene."_s);
                return;
            }
            if (!k) {
                bitince(std::nullopt, u"Sürüm bilgisi alınamadı: yanıt okunamadı."_s);
                return;
            }
            const std::optional<YeniSurum> yeni = izleme::yeniSurumBul(*k, kurulu, ayar().platform);
            if (yeni)
                yeniSurumBildirimi().ayarla(yeni);
            bitince(yeni, std::nullopt);
        });
    });
}

SurumBildirici& Izleme::yeniSurumBildirimi()
{
    static SurumBildirici* b = new SurumBildirici;
    return *b;
}

Izleme::Ayar& Izleme::ayar()
{
    static Ayar a{varsayilanTaban()};
    return a;
}

void Izleme::kuruluSurumAyarla(const QString& surum)
{
    durum().kurulu = surum;
}

void Izleme::sifirla()
{
    Durum& d = durum();
    d.urun.clear();
    d.gorulen.clear();
}

const QSet<size_t>& Izleme::gorulen()
{
    return durum().gorulen;
}
