// The cloud link's life: construction, bulut.json, the timers and the
// end of the run.

#include "data/net/bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dare_store.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QThreadPool>
#include <QTimer>

#include <openssl/rand.h>

using namespace Qt::StringLiterals;

namespace {

// A device id: 16 base-36 digits, each drawn uniformly from a secure source
// (bytes of 252 and above are drawn again, so that no digit comes up more
// often than another).
QString yeniCihazId()
{
    static constexpr char rakamlar[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString id;
    while (id.size() < 16) {
        unsigned char b[32];
        if (RAND_bytes(b, sizeof b) != 1)
            continue;
        for (unsigned char x : b)
            if (x < 252 && id.size() < 16)
                id += QLatin1Char(rakamlar[x % 36]);
    }
    return id;
}

std::optional<QString> metinse(const json::Value& v)
{
    return v.is_string() ? std::optional<QString>(json::qstr(v.get_string())) : std::nullopt;
}

bool adresUygun(const QString& metin)
{
    const QUrl u(metin);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    if (u.scheme() == u"https"_s)
        return true;
    if (u.scheme() != u"http"_s)
        return false;
    // Plain HTTP only to this machine (the tests' fake services).
    if (u.host() == u"localhost"_s)
        return true;
    const QHostAddress a(u.host());
    return !a.isNull() && a.isLoopback();
}

} // namespace

Bulut::Bulut(QString veriKlasoru_, VeriAl veriAl_, BulutAdresleri adresler, QObject* ust)
    : QObject(ust), veriKlasoru(std::move(veriKlasoru_)), veriAl(std::move(veriAl_)), _adresler(std::move(adresler))
{
    _ag = new QNetworkAccessManager(this);
    // Replies are read whole; redirects would carry the bearer elsewhere.
    _ag->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    _yedekZamanlayici = new QTimer(this);
    _canliZamanlayici = new QTimer(this);
    _kisaZamanlayici = new QTimer(this);
    _yedekPlani = new QTimer(this);
    _canliPlani = new QTimer(this);
    _yedekZamanlayici->setInterval(yedekAraligiMs);
    _canliZamanlayici->setInterval(canliAraligiMs);
    _kisaZamanlayici->setInterval(kisaAralikMs);
    _yedekPlani->setSingleShot(true);
    _canliPlani->setSingleShot(true);
    _isci = std::make_unique<QThreadPool>();
    _isci->setMaxThreadCount(1);
    connect(_yedekZamanlayici, &QTimer::timeout, this, &Bulut::_yedekTik);
    connect(_canliZamanlayici, &QTimer::timeout, this, &Bulut::_canliTik);
    connect(_kisaZamanlayici, &QTimer::timeout, this, &Bulut::_kisaTik);
    connect(_yedekPlani, &QTimer::timeout, this, [this] { yedekle(false, {}); });
    connect(_canliPlani, &QTimer::timeout, this, [this] { canliGonder(); });
}

Bulut::~Bulut()
{
    // A backup step still on the worker ends before the link goes; what it
    // posted back to the event loop is dropped with the object.
    if (_isci)
        _isci->waitForDone();
}

std::optional<QString> Bulut::adresHatasi(const BulutAdresleri& a)
{
    for (const QString* s : {&a.kimlik, &a.token, &a.belgeSunucusu, &a.hesapServisi})
        if (!adresUygun(*s))
            return u"Bulut adresi güvenli değil: "_s + *s;
    return std::nullopt;
}

QString Bulut::_dosya() const
{
    return QDir(veriKlasoru).filePath(u"bulut.json"_s);
}

QString Bulut::_dareYolu() const
{
    return u"isletmeler/"_s + uid.value_or(QString()) + u"/kasalar/"_s + cihazId;
}

void Bulut::sonra(std::function<void()> is)
{
    QTimer::singleShot(0, this, std::move(is));
}

// --- bulut.json -------------------------------------------------------------

std::optional<BulutDosyasi> BulutDosyasi::coz(QByteArrayView metin)
{
    const std::optional<json::Value> v = json::coz(std::string_view(metin.data(), std::size_t(metin.size())));
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Okuyucu o(*v);
    BulutDosyasi d;
    d.eposta = metinse(o["eposta"]);
    d.uid = metinse(o["uid"]);
    d.yenileme = metinse(o["yenileme"]);
    d.sonOzet = metinse(o["sonOzet"]);
    d.cihazId = json::jStr(o["cihazId"]);
    d.sonYedek = json::jTarihN(o["sonYedek"]);
    return d;
}

bool Bulut::_dosyaOku()
{
    QFile f(_dosya());
    if (veriKlasoru.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly))
        return true;
    // An account file is a few hundred bytes; anything far larger is not ours.
    const std::optional<BulutDosyasi> d = BulutDosyasi::coz(f.read(1 << 20));
    if (!d)
        return true;
    eposta = d->eposta;
    uid = d->uid;
    if (d->yenileme) {
        // A token that does not open (another user's file, a lost key)
        // counts as none: the account has to sign in again.
        if (const std::optional<QByteArray> acik = koruma->coz(d->yenileme->toUtf8()); acik && !acik->isEmpty())
            yenileme = QString::fromUtf8(*acik);
    }
    sonOzet = d->sonOzet;
    cihazId = d->cihazId;
    sonYedek = d->sonYedek;
    // An older build's file holds the token in clear: it is written anew.
    return !d->yenileme || VeriKoruma::korunmusMu(d->yenileme->toUtf8());
}

void Bulut::_kaydet()
{
    if (veriKlasoru.isEmpty())
        return;
    json::Object o;
    o["eposta"] = json::str(eposta);
    o["uid"] = json::str(uid);
    // The refresh token is written only protected; when protection is not
    // to be had, the file holds none and the account signs in again after
    // a restart.
    json::Value y;
    if (yenileme)
        if (const std::optional<QByteArray> k = koruma->koru(yenileme->toUtf8()))
            y = json::str(QString::fromLatin1(*k));
    o["yenileme"] = std::move(y);
    o["cihazId"] = json::str(cihazId);
    o["sonYedek"] = json::tarihYaz(sonYedek);
    o["sonOzet"] = json::str(sonOzet);
    const std::string metin = json::yaz(json::Value(std::move(o)));
    QSaveFile f(_dosya());
    if (!f.open(QIODevice::WriteOnly)
        || f.write(metin.data(), qint64(metin.size())) != qint64(metin.size()) || !f.commit())
        gunluk::yaz(u"bulut", u"bulut.json yazılamadı: "_s + f.errorString());
}

// --- life -------------------------------------------------------------------

void Bulut::yukle()
{
    const bool korunmus = _dosyaOku();
    const bool yeniId = cihazId.isEmpty();
    if (yeniId)
        cihazId = yeniCihazId();
    if (yeniId || !korunmus)
        _kaydet();
    if (const std::optional<QString> h = adresHatasi(_adresler))
        gunluk::yaz(u"bulut", *h);
    _yedekZamanlayici->start();
    _canliZamanlayici->start();
    _kisaZamanlayici->start();
    _yuklendi = true;
    if (girisYapildi()) {
        _planla(10'000);
        _canliPlani->start(8'000);
    }
}

void Bulut::dispose()
{
    _canliPlani->stop();
    _kisaZamanlayici->stop();
    _yedekPlani->stop();
    _yedekZamanlayici->stop();
    _canliZamanlayici->stop();
}

void Bulut::_kisaTik()
{
    const Tarih simdi = saat::simdi();
    if (!sonQrKontrol || sonQrKontrol->usTo(simdi) >= 5 * Tarih::usSaniye)
        qrKontrol();
    bool onayBekliyor = false;
    if (store)
        for (const auto& [id, istek] : store->onayIstekleri)
            onayBekliyor = onayBekliyor || istek.durum == u"bekliyor"_s;
    const qint64 komutAraligi = (onayBekliyor ? 3 : 10) * Tarih::usSaniye;
    if (!sonKomutKontrolu || sonKomutKontrolu->usTo(simdi) >= komutAraligi)
        komutKontrol();
    if (!sonWuzKontrol || sonWuzKontrol->usTo(simdi) >= 8 * Tarih::usSaniye)
        wuzKontrol();
    gidenleriGonder();
}

void Bulut::_canliTik()
{
    if (!girisYapildi())
        return;
    if (!sonCanli || sonCanli->usTo(saat::simdi()) >= 55 * Tarih::usSaniye)
        canliGonder();
    jovaKontrol();
}

void Bulut::_yedekTik()
{
    if (girisYapildi() && (yedekBekliyor || yedekHatasi))
        yedekle(false, {});
}

// --- the work of the live state and the polls --------------------------------
// Each is its own feature's; until it is built it does nothing.

