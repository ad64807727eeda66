// The request helpers of the cloud link: one HTTP client, time limits of
// our own on the connection and on the reply's head, and the reading of a
// reply into its object or the service's error code.

#include "data/net/bulut.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"

#include <QHostAddress>
#include <QLocale>
#include <QTimeZone>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// At most this much of a refused reply goes into the debug log.
constexpr qsizetype gunlukSiniri = 300;

bool guvenliAdres(const QUrl& u)
{
    if (!u.isValid() || u.host().isEmpty())
        return false;
    if (u.scheme() == u"https"_s)
        return true;
    if (u.scheme() != u"http"_s)
        return false;
    if (u.host() == u"localhost"_s)
        return true;
    const QHostAddress a(u.host());
    return !a.isNull() && a.isLoopback();
}

bool kodMu(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!((c >= u'A' && c <= u'Z') || c == u'_'))
            return false;
    return true;
}

// Failures below the HTTP exchange: the reply's status says nothing then.
bool tasimaHatasi(QNetworkReply::NetworkError e)
{
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied)
        || e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure;
}

// An HTTP date ("Tue, 15 Dec 2026 08:00:00 GMT"), always UTC.
std::optional<Tarih> httpTarihi(const QByteArray& metin)
{
    QString s = QString::fromLatin1(metin).trimmed();
    if (!s.endsWith(u" GMT"_s))
        return std::nullopt;
    s.chop(4);
    QDateTime t = QLocale::c().toDateTime(s, u"ddd, dd MMM yyyy hh:mm:ss"_s);
    if (!t.isValid())
        return std::nullopt;
    t.setTimeZone(QTimeZone::utc());
    return Tarih::fromQDateTime(t).toUtc();
}

QByteArray sorguDegeri(const QString& s)
{
    return QUrl::toPercentEncoding(s);
}

} // namespace

// --- addresses ----------------------------------------------------------------

QUrl Bulut::girisAdresi() const
{
    return QUrl::fromEncoded(_adresler.kimlik.toUtf8() + "/v1/accounts:signInWithPassword?key="
                             + sorguDegeri(_adresler.webApiAnahtari));
}

QUrl Bulut::yenilemeAdresi() const
{
    return QUrl::fromEncoded(_adresler.token.toUtf8() + "/v1/token?key=" + sorguDegeri(_adresler.webApiAnahtari));
}

QString Bulut::belgeTabani() const
{
    return _adresler.belgeSunucusu + u"/v1/projects/"_s + _adresler.projeId + u"/databases/(default)/documents"_s;
}

QString Bulut::belgeAdi(const QString& yol) const
{
    return u"projects/"_s + _adresler.projeId + u"/databases/(default)/documents/"_s + yol;
}

namespace {

// The address of a document: each segment of the path percent-encoded, so
// that an id that came from outside can never reach another path, a query
// or another host; an empty, "." or ".." segment gives no address.
QUrl belgeAdresi(const QString& taban, const QString& yol, const QByteArray& sorgu = {})
{
    QByteArray a = taban.toUtf8();
    for (const QString& parca : yol.split(u'/')) {
        if (parca.isEmpty() || parca == u"."_s || parca == u".."_s)
            return {};
        a += '/' + QUrl::toPercentEncoding(parca);
    }
    if (!sorgu.isEmpty())
        a += '?' + sorgu;
    return QUrl::fromEncoded(a, QUrl::StrictMode);
}

} // namespace

bool Bulut::belgeIdiMi(const QString& id)
{
    return !id.isEmpty() && id != u"."_s && id != u".."_s && !id.contains(u'/');
}

void Bulut::guvenilenSertifikalar(const QList<QSslCertificate>& sertifikalar)
{
    _guvenilenler = sertifikalar;
    _ozelGuven = true;
}

// --- sending --------------------------------------------------------------------

void Bulut::_gonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, const QByteArray& tur,
                    const std::optional<QString>& token, int zamanMs, CevapBitince bitince)
{
    _hamGonder(yontem, adres, govde, tur, token, zamanMs, [bitince](const HamCevap& h) {
        BulutCevap c = h.agHatasi ? BulutCevap::ag(*h.agHatasi) : _cevap(h.durum, h.govde);
        c.sunucuZamani = h.tarih;
        bitince(c);
    });
}

void Bulut::_hamGonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, const QByteArray& tur,
                       const std::optional<QString>& token, int zamanMs, std::function<void(const HamCevap&)> bitince)
{
    if (!guvenliAdres(adres)) {
        gunluk::yaz(u"bulut", u"güvenli olmayan adrese istek gönderilmedi"_s);
        sonra([bitince] { bitince({u"Güvenli olmayan adres."_s, 0, {}}); });
        return;
    }
    QNetworkRequest r(adres);
    // HTTP/1.1, whose connection and sending our timers watch; Qt's own
    // limit on a transfer that stalls (a body that stops halfway) backs
    // them up.
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    r.setTransferTimeout(std::max(zamanMs, _zaman.baglantiMs));
    if (!tur.isEmpty())
        r.setHeader(QNetworkRequest::ContentTypeHeader, tur);
    if (token)
        r.setRawHeader("authorization", "Bearer " + token->toUtf8());
    if (_ozelGuven) {
        QSslConfiguration c = r.sslConfiguration();
        c.setCaCertificates(_guvenilenler);
        r.setSslConfiguration(c);
    }
    QNetworkReply* cevap = _ag->sendCustomRequest(r, yontem, govde);

    // The connection is bounded from its start to the request's sending, the
    // reply's head from there; either ends the request as timed out.
    auto* baglanti = new QTimer(cevap);
    auto* bas = new QTimer(cevap);
    baglanti->setSingleShot(true);
    bas->setSingleShot(true);
    baglanti->setInterval(_zaman.baglantiMs);
    bas->setInterval(zamanMs);
    auto asim = std::make_shared<bool>(false);
    auto kes = [cevap, asim] {
        *asim = true;
        cevap->abort();
    };
    connect(baglanti, &QTimer::timeout, cevap, kes);
    connect(bas, &QTimer::timeout, cevap, kes);
    connect(cevap, &QNetworkReply::socketStartedConnecting, baglanti, qOverload<>(&QTimer::start));
    connect(cevap, &QNetworkReply::requestSent, cevap, [baglanti, bas] {
        baglanti->stop();
        bas->start();
    });
    connect(cevap, &QNetworkReply::metaDataChanged, bas, &QTimer::stop);
    connect(cevap, &QNetworkReply::finished, this, [cevap, asim, bitince] {
        cevap->deleteLater();
        const QVariant durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (*asim) {
            bitince({u"Zaman aşımı."_s, 0, {}});
            return;
        }
        if (!durum.isValid() || tasimaHatasi(cevap->error())) {
            bitince({cevap->errorString(), 0, {}});
            return;
        }
        const QByteArray govde = cevap->readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8.decode(govde));
        if (utf8.hasError()) {
            bitince({u"Yanıt UTF-8 değil."_s, 0, {}});
            return;
        }
        bitince({std::nullopt, durum.toInt(), govde, httpTarihi(cevap->rawHeader("Date"))});
    });
}

void Bulut::_postForm(const QList<std::pair<QString, QString>>& form, CevapBitince bitince)
{
    QByteArray govde;
    for (const auto& [ad, deger] : form) {
        if (!govde.isEmpty())
            govde += '&';
        govde += QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
    }
    _gonder("POST", yenilemeAdresi(), govde, "application/x-www-form-urlencoded", std::nullopt, _zaman.kisaMs,
            std::move(bitince));
}

void Bulut::_postJson(const QUrl& adres, const json::Object& govde, CevapBitince bitince,
                      const std::optional<QString>& token)
{
    const std::string metin = json::yaz(json::Value(govde));
    _gonder("POST", adres, QByteArray(metin.data(), qsizetype(metin.size())), "application/json; charset=utf-8",
            token, _zaman.uzunMs, std::move(bitince));
}

void Bulut::_getJson(const QUrl& adres, CevapBitince bitince, const std::optional<QString>& token)
{
    _gonder("GET", adres, {}, {}, token, _zaman.uzunMs, std::move(bitince));
}

void Bulut::_listele(const QString& yol, int sayfaBoyu, int sayfaSiniri, const QString& ad, const QString& token,
                     SayfaGeldi sayfa, ListeBitti bitince)
{
    struct Okuma
    {
        QSet<QString> tokenlar;
        int okunan = 0;
        std::function<void(const QString&)> oku;
    };
    auto okuma = std::make_shared<Okuma>();
    // Each page's callback holds the reading on; nothing holds it once the
    // last one has run.
    okuma->oku = [this, yol, sayfaBoyu, sayfaSiniri, ad, token, sayfa, bitince,
                  zayif = std::weak_ptr(okuma)](const QString& sonraki) {
        QByteArray sorgu = "pageSize=" + QByteArray::number(sayfaBoyu);
        if (!sonraki.isEmpty())
            sorgu += "&pageToken=" + QUrl::toPercentEncoding(sonraki);
        _getJson(belgeAdresi(belgeTabani(), yol, sorgu),
                 [sayfaSiniri, ad, sayfa, bitince, o = zayif.lock()](const BulutCevap& c) {
                     if (!c.tamam())
                         return bitince(c, false);
                     ++o->okunan;
                     sayfa(c);
                     const QString yeni = json::jStr(json::Okuyucu(c.veri)["nextPageToken"]);
                     if (yeni.isEmpty())
                         return bitince(std::nullopt, true);
                     if (o->okunan < sayfaSiniri && !o->tokenlar.contains(yeni)) {
                         o->tokenlar.insert(yeni);
                         return o->oku(yeni);
                     }
                     // What was read counts all the same.
                     gunluk::yaz(u"bulut", ad + u" listesi bitmiyor, "_s + QString::number(o->okunan)
                                               + u" sayfada kesildi"_s);
                     bitince(std::nullopt, false);
                 },
                 token);
    };
    okuma->oku(QString());
}

void Bulut::_commit(const QString& token, json::Array yazilar, CevapBitince bitince)
{
    json::Object govde;
    govde["writes"] = std::move(yazilar);
    _postJson(QUrl::fromEncoded(commitAdresi().toUtf8()), govde, std::move(bitince), token);
}

void Bulut::_alanGuncelle(const QString& yol, const BulutAlanlari& alanlar, const QString& token,
                          CevapBitince bitince)
{
    QByteArray maske;
    for (const QString& ad : alanlar.adlar()) {
        if (!maske.isEmpty())
            maske += '&';
        maske += "updateMask.fieldPaths=" + QUrl::toPercentEncoding(ad);
    }
    const QUrl adres = belgeAdresi(belgeTabani(), yol, maske);
    json::Object govde;
    govde["fields"] = alanlar.alanlar();
    const std::string metin = json::yaz(json::Value(std::move(govde)));
    _gonder("PATCH", adres, QByteArray(metin.data(), qsizetype(metin.size())), "application/json; charset=utf-8",
            token, _zaman.kisaMs, std::move(bitince));
}

void Bulut::_sil(const QString& yol, const QString& token, std::function<void()> bitince)
{
    _gonder("DELETE", belgeAdresi(belgeTabani(), yol), {}, {}, token, _zaman.kisaMs,
            [bitince](const BulutCevap&) {
                if (bitince)
                    bitince();
            });
}

// --- replies ------------------------------------------------------------------

QString Bulut::hataKoduOku(int durum, QByteArrayView govde)
{
    const std::optional<json::Value> v = json::coz(std::string_view(govde.data(), std::size_t(govde.size())));
    const json::Okuyucu o(v ? *v : json::yok());
    const json::Okuyucu hata(o["error"]);
    const QString mesaj = hata["message"].is_string() ? json::jStr(hata["message"]) : QString();
    const qsizetype bosluk = mesaj.indexOf(u' ');
    const QStringView ilk = bosluk < 0 ? QStringView(mesaj) : QStringView(mesaj).left(bosluk);
    if (kodMu(ilk))
        return ilk.toString();
    const QString durumMetni = hata["status"].is_string() ? json::jStr(hata["status"]) : QString();
    if (!durumMetni.isEmpty())
        return durumMetni;
    return u"HTTP_"_s + QString::number(durum);
}

BulutCevap Bulut::_cevap(int durum, QByteArrayView govde)
{
    if (durum >= 200 && durum <= 299) {
        const std::optional<json::Value> v = json::coz(std::string_view(govde.data(), std::size_t(govde.size())));
        BulutCevap c = BulutCevap::basari(v && v->is_object() ? v->get_object() : json::Object());
        if (v && v->is_array())
            c.liste = v->get_array();
        return c;
    }
    // Only the head of the body, on one line: a reply can be long, and what
    // it says comes from outside.
    QString parca = QString::fromUtf8(govde.first(std::min<qsizetype>(govde.size(), gunlukSiniri * 4)));
    parca = es_girdisi::kesBirim(parca, gunlukSiniri);
    for (QChar& c : parca)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    gunluk::yaz(u"bulut", QString::number(durum) + u": "_s + parca);
    return BulutCevap::hizmet(hataKoduOku(durum, govde));
}
