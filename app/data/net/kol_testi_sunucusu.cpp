#include "data/net/kol_testi_sunucusu.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/net/eslesme_siniri.h"
#include "data/net/http_sunucusu.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr auto bulunamadi = "Test bulunamadı. Kasadan yeniden aç.";

// Strict UTF-8: a malformed byte is an error, never a replacement mark.
std::optional<QString> utf8(const QByteArray& bayt)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = d.decode(bayt);
    if (d.hasError())
        return std::nullopt;
    return s;
}

// The site as a base address: the scheme is always https, a bare host name
// is taken as one.
std::optional<QUrl> siteAdresi(const QString& site)
{
    const QString t = site.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QUrl u = QUrl::fromUserInput(t);
    if (!u.isValid() || u.host().isEmpty())
        return std::nullopt;
    QUrl taban;
    taban.setScheme(u"https"_s);
    taban.setHost(u.host());
    if (u.port() > 0)
        taban.setPort(u.port());
    return taban;
}

QUrl sitedeki(const QUrl& site, const QString& yol, const QUrlQuery& sorgu)
{
    QUrl u = site;
    u.setPath(yol);
    u.setQuery(sorgu);
    return u;
}

} // namespace

// --- the one-shot result -----------------------------------------------------

void KolTestiSonucu::bekle(std::function<void(const json::Object&)> is)
{
    if (_deger) {
        is(*_deger);
        return;
    }
    _bekleyenler.push_back(std::move(is));
}

bool KolTestiSonucu::tamamla(const json::Object& sonuc)
{
    if (_deger)
        return false;
    _deger = sonuc;
    const auto isler = std::move(_bekleyenler);
    _bekleyenler.clear();
    for (const auto& is : isler)
        is(*_deger);
    return true;
}

// --- the service -------------------------------------------------------------

struct KolTestiSunucusu::UzakTest
{
    QUrl site;
    QString token;
    Tarih baslangic;
    bool iptal = false;
    std::shared_ptr<KolTestiSonucu> sonuc = std::make_shared<KolTestiSonucu>();
};

KolTestiSunucusu::KolTestiSunucusu(QObject* parent) : QObject(parent), _ag(new QNetworkAccessManager(this)) {}

KolTestiSunucusu::~KolTestiSunucusu() = default;

KolTestiSunucusu& KolTestiSunucusu::ortak()
{
    static KolTestiSunucusu* tek = new KolTestiSunucusu;
    return *tek;
}

QString KolTestiSunucusu::modelBul(const QString& platform)
{
    const QString b = platform.toUpper();
    if (b.contains(u"PS4"_s))
        return u"ps4"_s;
    if (b.contains(u"PS3"_s))
        return u"ps3"_s;
    return u"ps5"_s;
}

quint16 KolTestiSunucusu::port() const
{
    return _sunucu ? _sunucu->port() : 0;
}

void KolTestiSunucusu::testAc(const QString& kol, const QString& model, const QString& site,
                              std::function<void(Acilis)> bitti)
{
    const QString token = rastgeleBelirtec();
    const auto taban = siteAdresi(site);
    if (!taban) {
        yerelAc(token, kol, model, bitti);
        return;
    }
    QPointer<KolTestiSunucusu> g(this);
    _siteyeUlasilir(*taban, [g, taban, token, kol, model, bitti](bool ulasilir) {
        if (!g)
            return;
        if (ulasilir)
            g->uzakAc(*taban, token, kol, model, bitti);
        else
            g->yerelAc(token, kol, model, bitti);
    });
}

void KolTestiSunucusu::uzakAc(const QUrl& site, const QString& token, const QString& kol, const QString& model,
                              const std::function<void(Acilis)>& bitti)
{
    QUrlQuery sorgu;
    sorgu.addQueryItem(u"t"_s, token);
    if (!kol.isEmpty())
        sorgu.addQueryItem(u"kol"_s, kol);
    sorgu.addQueryItem(u"model"_s, model);

    auto test = std::make_shared<UzakTest>();
    test->site = site;
    test->token = token;
    test->baslangic = saat::simdi();
    sor(test);

    KolTestiOturumu o;
    o.uri = sitedeki(site, u"/kol-testi"_s, sorgu);
    o.sonuc = test->sonuc;
    o.iptal = [test] { test->iptal = true; };
    o.uzak = true;
    bitti(Acilis{std::move(o), QString()});
}

void KolTestiSunucusu::sor(const std::shared_ptr<UzakTest>& test)
{
    if (test->iptal)
        return;
    if (test->baslangic.usTo(saat::simdi()) >= omurUs)
        return;
    QPointer<KolTestiSunucusu> g(this);
    QTimer::singleShot(sorAraligiMs, this, [g, test] {
        if (!g || test->iptal)
            return;
        g->_sitedenAl(test->site, test->token, [g, test](std::optional<json::Object> sonuc, const QString& hata) {
            if (!hata.isEmpty())
                gunluk::yaz(u"kol testi", u"sonuç sorulamadı: "_s + hata);
            if (sonuc && !test->iptal) {
                test->iptal = true;
                test->sonuc->tamamla(*sonuc);
                return;
            }
            if (g)
                g->sor(test);
        });
    });
}

void KolTestiSunucusu::yerelAc(const QString& token, const QString& kol, const QString& model,
                               const std::function<void(Acilis)>& bitti)
{
    QString hata;
    if (!_sunucuyuAc(hata)) {
        bitti(Acilis{std::nullopt, hata});
        return;
    }
    const Tarih simdi = saat::simdi();
    BekleyenTest b{kol, model, simdi, std::make_shared<KolTestiSonucu>()};
    const auto sonuc = b.sonuc;
    _bekleyenler.emplace_back(token, std::move(b));
    std::erase_if(_bekleyenler, [&](const auto& t) { return t.second.zaman.usTo(simdi) > omurUs; });

    KolTestiOturumu o;
    o.uri = QUrl(u"http://127.0.0.1:"_s + QString::number(_sunucu->port()) + u"/kol-testi?t="_s + token);
    o.sonuc = sonuc;
    o.iptal = [g = QPointer<KolTestiSunucusu>(this), token] {
        if (g)
            std::erase_if(g->_bekleyenler, [&](const auto& t) { return t.first == token; });
    };
    o.uzak = false;
    bitti(Acilis{std::move(o), QString()});
}

bool KolTestiSunucusu::_sunucuyuAc(QString& hata)
{
    if (_sunucu)
        return true;
    // Three bytes of UTF-8 at most make one character of the limit; a body
    // past that is read through and refused. Longer ones are refused
    // before they are read.
    http::Sinirlar sinir;
    sinir.govdeEnFazla = 1024 * 1024;
    auto* s = new http::Sunucu(sinir, this);
    s->fazlasiOkunur(true);
    auto isle = [this](const http::Istek& i, const QHostAddress&) { return _istek(i); };
    s->yolEkle("GET", "/kol-testi", isle);
    s->yolEkle("POST", "/sonuc", isle, 3 * sonucEnFazla);
    s->digerleri(isle);
    if (!s->dinle(QHostAddress::LocalHost, 0)) {
        hata = s->hata();
        gunluk::yaz(u"kol testi", hata);
        delete s;
        return false;
    }
    _sunucu = s;
    return true;
}

std::optional<QString> KolTestiSunucusu::_sayfa()
{
    if (!_sayfaMetni) {
        QFile f(u":/assets/kol_testi/kol_testi.html"_s);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const auto metin = utf8(f.readAll());
        if (!metin)
            return std::nullopt;
        _sayfaMetni = *metin;
    }
    return _sayfaMetni;
}

http::Yanit KolTestiSunucusu::_istek(const http::Istek& istek)
{
    const QString token = QUrlQuery(QString::fromLatin1(istek.sorgu)).queryItemValue(u"t"_s, QUrl::FullyDecoded);
    const auto bulunan = std::find_if(_bekleyenler.begin(), _bekleyenler.end(),
                                      [&](const auto& t) { return !token.isEmpty() && t.first == token; });
    if (bulunan == _bekleyenler.end())
        return http::Yanit::metin(404, bulunamadi);
    const BekleyenTest& b = bulunan->second;

    if (istek.yontem == "GET" && istek.yol == "/kol-testi") {
        const auto sayfa = _sayfa();
        if (!sayfa)
            return http::Yanit::metin(400, QByteArray());
        json::Object baslangic;
        baslangic["kol"] = json::str(b.kol);
        baslangic["model"] = json::str(b.model);
        baslangic["kayit"] = json::str(u"/sonuc?t="_s + token);
        // A "<" written as an escape: no value can end the script element.
        const QString j = QString::fromStdString(json::yaz(json::Value(baslangic))).replace(u'<', u"\\u003c"_s);
        QString html = *sayfa;
        const qsizetype bas = html.indexOf(u"<head>"_s);
        if (bas >= 0)
            html.replace(bas, 6, u"<head><script>window.DARE="_s + j + u"</script>"_s);
        http::Yanit y = http::Yanit::metin(200, html.toUtf8());
        y.tur = "text/html; charset=utf-8";
        return y;
    }
    if (istek.yontem == "POST" && istek.yol == "/sonuc") {
        if (istek.govdeTasti)
            return http::Yanit::metin(400, QByteArray());
        const auto metin = utf8(istek.govde);
        if (!metin || metin->size() > sonucEnFazla)
            return http::Yanit::metin(400, QByteArray());
        const auto deger = json::coz(istek.govde.toStdString());
        // Our page always sends an object with its list of problems; anything
        // else would be stored as a pass, so it is refused and the page may
        // send again.
        if (!deger || !deger->is_object() || !json::Okuyucu(*deger)["sorunlar"].is_array())
            return http::Yanit::metin(400, QByteArray());
        b.sonuc->tamamla(deger->get_object());
        return http::Yanit::json(200, R"({"tamam":true})");
    }
    return http::Yanit::metin(404, QByteArray());
}

// --- the maker's site --------------------------------------------------------

void KolTestiSunucusu::iste(const QUrl& adres, int baglanmaMs, int yanitMs,
                            std::function<void(int, const QByteArray&, const QString&)> bitti)
{
    QNetworkRequest r(adres);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!_guvenilenler.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(_guvenilenler);
        r.setSslConfiguration(ssl);
    }
    QNetworkReply* y = _ag->get(r);
    auto* saat = new QTimer(y);
    saat->setSingleShot(true);
    auto doldu = std::make_shared<bool>(false);
    connect(saat, &QTimer::timeout, y, [y, doldu] {
        *doldu = true;
        y->abort();
    });
    // The connection (TLS included) has its own limit, then the answer.
    connect(y, &QNetworkReply::requestSent, saat, [saat, yanitMs] { saat->start(yanitMs); });
    saat->start(baglanmaMs);
    connect(y, &QNetworkReply::finished, y, [y, doldu, bitti = std::move(bitti)] {
        y->deleteLater();
        const int durum = y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (*doldu) {
            bitti(0, QByteArray(), u"zaman aşımı"_s);
            return;
        }
        if (y->error() != QNetworkReply::NoError && durum == 0) {
            bitti(0, QByteArray(), y->errorString());
            return;
        }
        bitti(durum, y->readAll(), QString());
    });
}

void KolTestiSunucusu::_siteyeUlasilir(const QUrl& site, std::function<void(bool)> bitti)
{
    QUrlQuery q;
    q.addQueryItem(u"t"_s, QString(32, u'0'));
    iste(sitedeki(site, u"/api/kol-testi"_s, q), 4000, 5000,
         [bitti = std::move(bitti)](int durum, const QByteArray&, const QString&) {
             bitti(durum == 200 || durum == 204);
         });
}

void KolTestiSunucusu::_sitedenAl(const QUrl& site, const QString& token,
                                  std::function<void(std::optional<json::Object>, const QString&)> bitti)
{
    QUrlQuery q;
    q.addQueryItem(u"t"_s, token);
    iste(sitedeki(site, u"/api/kol-testi"_s, q), 8000, 10'000,
         [bitti = std::move(bitti)](int durum, const QByteArray& govde, const QString& hata) {
             if (durum == 0) {
                 bitti(std::nullopt, hata);
                 return;
             }
             if (durum != 200) {
                 bitti(std::nullopt, QString());
                 return;
             }
             if (!utf8(govde)) {
                 bitti(std::nullopt, u"yanıt UTF-8 değil"_s);
                 return;
             }
             const auto deger = json::coz(govde.toStdString());
             if (!deger) {
                 bitti(std::nullopt, u"yanıt JSON değil"_s);
                 return;
             }
             // Only a result object counts: an answer without one is no
             // result yet, never a pass.
             const json::Value& veri = json::Okuyucu(*deger)["veri"];
             if (!veri.is_object()) {
                 bitti(std::nullopt, QString());
                 return;
             }
             bitti(veri.get_object(), QString());
         });
}
