#include "data/net/ek_dare_istemci.h"

#include "core/gunluk.h"
#include "core/saat.h"

#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

static_assert(EkDareIstemci::Zamanlar{}.eslesme > ag::EslesmeSirasi::enUzunBekleme,
              "a pairing must outwait the main register's line of pairing codes");

const QString EkDareIstemci::ulasilamiyorMetni = u"Ana kasaya ulaşılamıyor. Ana kasa açık mı, aynı ağda mı?"_s;
const QString EkDareIstemci::cevapYokMetni =
    u"Ana kasadan cevap alınamadı. İşlem yapılmış olabilir; ekranı yenileyip kontrol et."_s;

namespace {

QString metin(const json::Value& v)
{
    return json::jStr(v);
}

// A "no" read as a whole number, from a number or a numeric text.
qint64 numara(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return qint64(v.get_uint64());
    if (v.is_double()) {
        const double x = v.get_double();
        // Out of range (or not a number) reads as nothing.
        return x > -9.0e18 && x < 9.0e18 ? qint64(x) : 0;
    }
    if (v.is_string()) {
        bool ok = false;
        const qint64 n = json::jStr(v).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

} // namespace

EkDareIstemci::EkDareIstemci(EkDareAyari ayar, QString veriKlasoru, QObject* ust)
    : QObject(ust), _ayar(std::move(ayar)), _klasor(std::move(veriKlasoru)), _ag(new QNetworkAccessManager(this)),
      _yoklama(new QTimer(this))
{
    _ag->setAutoDeleteReplies(false);
    connect(_yoklama, &QTimer::timeout, this, &EkDareIstemci::yenile);
}

EkDareIstemci::~EkDareIstemci()
{
    kapat();
}

Tarih EkDareIstemci::simdi() const
{
    return saat::simdi().addUs(_saatFarkiUs);
}

void EkDareIstemci::kapat()
{
    _kapandi = true;
    _yoklama->stop();
    for (QNetworkReply* r : _ag->findChildren<QNetworkReply*>()) {
        r->disconnect(this);
        r->abort();
    }
}

EkDareIstemci::Cevap EkDareIstemci::cevapOku(int durum, const QByteArray& govde)
{
    Cevap c;
    c.durum = durum;
    if (govde.trimmed().isEmpty()) {
        c.okundu = true;
        return c;
    }
    const auto v = json::coz(std::string_view(govde.constData(), std::size_t(govde.size())));
    if (!v)
        return c;
    c.okundu = true;
    if (v->is_object())
        c.govde = v->get_object();
    return c;
}

void EkDareIstemci::istek(const QByteArray& yontem, const QString& adres, const QString& yol,
                          const json::Object* govde, std::function<void(const Cevap&)> sonuc,
                          std::optional<std::chrono::milliseconds> bas)
{
    QNetworkRequest r(QUrl(u"http://"_s + adres + yol));
    r.setRawHeader("x-token", _ayar.token.toUtf8());
    r.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json; charset=utf-8"_s);
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const QByteArray veri = govde ? QByteArray::fromStdString(json::yaz(*govde)) : QByteArray();
    QNetworkReply* cevap = _ag->sendCustomRequest(r, yontem, veri);

    // One clock, put forward at each step: opening (connecting inside it
    // has the shorter limit), then the reply's head, then its body.
    auto* saat = new QTimer(cevap);
    saat->setSingleShot(true);
    connect(saat, &QTimer::timeout, cevap, [cevap] { cevap->abort(); });
    saat->start(_zaman.acilis);
    connect(cevap, &QNetworkReply::socketStartedConnecting, saat, [saat, this] {
        if (saat->remainingTimeAsDuration() > _zaman.baglanti)
            saat->start(_zaman.baglanti);
    });
    connect(cevap, &QNetworkReply::requestSent, saat, [saat, bas = bas.value_or(_zaman.bas)] { saat->start(bas); });
    connect(cevap, &QNetworkReply::metaDataChanged, saat, [saat, this] { saat->start(_zaman.govde); });
    connect(cevap, &QNetworkReply::finished, this, [this, cevap, sonuc = std::move(sonuc)] {
        cevap->deleteLater();
        if (_kapandi)
            return;
        const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An HTTP status, even an error one, is an answer; a dropped
        // connection or a time-out is not, even after the reply's head came:
        // a reply cut short must not read as an empty one.
        const QNetworkReply::NetworkError e = cevap->error();
        const bool kesildi = (e > QNetworkReply::NoError && e < QNetworkReply::ProxyConnectionRefusedError)
                             || e == QNetworkReply::ProtocolFailure || e == QNetworkReply::UnknownNetworkError;
        if (durum == 0 || kesildi) {
            sonuc(Cevap{});
            return;
        }
        Cevap c = cevapOku(durum, cevap->readAll());
        if (!c.okundu)
            c.durum = 0;
        sonuc(c);
    });
}

void EkDareIstemci::ara(QObject* baglam, std::function<void(const QList<BulunanDare>&)> cevap, quint16 dinlenen,
                        std::chrono::milliseconds sure)
{
    auto* soket = new QUdpSocket(baglam);
    if (!soket->bind(QHostAddress::AnyIPv4, dinlenen, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        gunluk::yaz(u"ekkasa", u"arama hatası: "_s + soket->errorString());
        delete soket;
        QTimer::singleShot(0, baglam, [cevap] { cevap({}); });
        return;
    }
    auto bulunanlar = std::make_shared<QList<BulunanDare>>();
    QObject::connect(soket, &QUdpSocket::readyRead, soket, [soket, bulunanlar] {
        while (soket->hasPendingDatagrams()) {
            const QNetworkDatagram d = soket->receiveDatagram(64 * 1024);
            const auto b = duyuruOku(d.data(), d.senderAddress());
            if (!b)
                continue;
            bool vardi = false;
            for (BulunanDare& e : *bulunanlar)
                if (e.adres == b->adres) {
                    e = *b;
                    vardi = true;
                }
            if (!vardi)
                bulunanlar->append(*b);
        }
    });
    QTimer::singleShot(sure, soket, [soket, bulunanlar, cevap] {
        soket->close();
        soket->deleteLater();
        cevap(*bulunanlar);
    });
}

std::optional<BulunanDare> EkDareIstemci::duyuruOku(const QByteArray& veri, const QHostAddress& gonderen)
{
    const auto v = json::coz(std::string_view(veri.constData(), std::size_t(veri.size())));
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Okuyucu j(*v);
    if (!j["zelvanto"].is_string() || json::jStr(j["zelvanto"]) != "ekkasa"_L1)
        return std::nullopt;
    qint64 p = port;
    if (j["port"].is_int64() || j["port"].is_uint64())
        p = json::jInt(j["port"], port);
    else if (j["port"].is_double() && j["port"].get_double() >= 1 && j["port"].get_double() <= 65535)
        p = qint64(j["port"].get_double());
    if (p < 1 || p > 65535)
        p = port;
    bool v4 = false;
    const quint32 ip4 = gonderen.toIPv4Address(&v4);
    const QString adres = v4 ? QHostAddress(ip4).toString() : gonderen.toString();
    return BulunanDare{adres + u':' + QString::number(p), j["ad"].is_null() ? QString() : metin(j["ad"])};
}

void EkDareIstemci::eslestir(const QString& adresMetni, const QString& kod, const QString& ad,
                             std::function<void(const std::optional<QString>&)> sonuc)
{
    QString adres = adresMetni.trimmed();
    if (adres.isEmpty()) {
        QTimer::singleShot(0, this, [sonuc] { sonuc(u"Ana kasanın adresini yaz."_s); });
        return;
    }
    if (!adres.contains(u':'))
        adres += u':' + QString::number(port);
    const json::Object govde{{"kod", json::str(kod.trimmed())}, {"ad", json::str(ad.trimmed())}};
    const QString ulasilamadi = u"Ana kasaya ulaşılamadı ("_s + adres + u"). Ana kasada \"Ek kasa\" modülü açık mı?"_s;
    istek("POST", adres, u"/ekkasa/eslestir"_s, &govde, [this, adres, ulasilamadi, sonuc](const Cevap& c) {
        if (c.durum == 0) {
            sonuc(ulasilamadi);
            return;
        }
        const json::Okuyucu j(c.govde);
        if (j["ok"] != json::Value(true)) {
            const QString h = metin(j["hata"]);
            sonuc(h.isEmpty() ? u"Eşleşme olmadı."_s : h);
            return;
        }
        EkDareAyari yeni;
        yeni.adres = adres;
        yeni.token = metin(j["token"]);
        yeni.ad = metin(j["ad"]);
        yeni.isletme = metin(j["isletme"]);
        if (!yeni.yaz(_klasor, _koruma)) {
            sonuc(ulasilamadi);
            return;
        }
        _ayar = yeni;
        _taninmadi = false;
        baslat();
        sonuc(std::nullopt);
    }, _zaman.eslesme);
}

void EkDareIstemci::baslat()
{
    if (_kapandi)
        return;
    _yoklama->start(_zaman.yoklama);
    yenile();
}

void EkDareIstemci::yenile()
{
    if (_kapandi || _mesgul || _ayar.adres.isEmpty() || _ayar.token.isEmpty())
        return;
    _mesgul = true;
    istek("GET", _ayar.adres, u"/ekkasa/durum"_s, nullptr, [this](const Cevap& c) { durumIsle(c); });
}

void EkDareIstemci::durumIsle(const Cevap& c)
{
    if (c.durum == 401) {
        _taninmadi = true;
        _bagli = false;
        _hata = metin(json::Okuyucu(c.govde)["hata"]);
    } else if (c.durum != 0) {
        _taninmadi = false;
        _bagli = true;
        _hata.reset();
        _durum = c.govde;
        const json::Okuyucu j(c.govde);
        if (const std::optional<Tarih> ana = json::jTarihN(j["saat"]))
            _saatFarkiUs = saat::simdi().usTo(*ana);
        for (const QString& m : duyurulariAyikla(j["duyurular"]))
            Q_EMIT duyuru(m);
    } else {
        _bagli = false;
        _hata = ulasilamiyorMetni;
    }
    _mesgul = false;
    Q_EMIT degisti();
}

QStringList EkDareIstemci::duyurulariAyikla(const json::Value& liste)
{
    static const json::Array bos;
    const json::Array& l = liste.is_array() ? liste.get_array() : bos;
    qint64 enYeni = 0;
    for (const json::Value& e : l)
        if (e.is_object())
            enYeni = std::max(enYeni, numara(json::Okuyucu(e.get_object())["no"]));
    QStringList gosterilecek;
    if (_sonDuyuru) {
        // Numbers start again at 1 when the main register restarts.
        const qint64 esik = enYeni < *_sonDuyuru ? 0 : *_sonDuyuru;
        for (const json::Value& e : l) {
            if (!e.is_object())
                continue;
            const json::Okuyucu j(e.get_object());
            if (numara(j["no"]) > esik)
                gosterilecek << metin(j["metin"]);
        }
    }
    _sonDuyuru = enYeni;
    return gosterilecek;
}

void EkDareIstemci::komut(const QString& tur, const json::Object& veri,
                          std::function<void(const json::Object&)> sonuc)
{
    ++_sayac;
    const qint64 us = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    const QString istekNo = QString::number(us) + u'-' + QString::number(_sayac);
    json::Object v;
    if (_oturum)
        v["oturum"] = json::str(*_oturum);
    v["istekNo"] = json::str(istekNo);
    for (const auto& [k, deger] : veri)
        v[k] = deger;
    const json::Object govde{{"tur", json::str(tur)}, {"veri", std::move(v)}};
    dene(tur, govde, 1, std::move(sonuc));
}

void EkDareIstemci::dene(const QString& tur, const json::Object& govde, int deneme,
                         std::function<void(const json::Object&)> sonuc)
{
    istek("POST", _ayar.adres, u"/ekkasa/komut"_s, &govde,
          [this, tur, govde, deneme, sonuc = std::move(sonuc)](const Cevap& c) mutable {
              if (c.durum == 0) {
                  if (deneme >= 2) {
                      sonuc(json::Object{{"hata", json::str(cevapYokMetni)}});
                      return;
                  }
                  // The same body, request number included, so that the main
                  // register answers a try it already ran with its first reply.
                  QTimer::singleShot(_zaman.tekrar, this, [this, tur, govde, sonuc = std::move(sonuc)]() mutable {
                      if (!_kapandi)
                          dene(tur, govde, 2, std::move(sonuc));
                  });
                  return;
              }
              if (c.durum == 401) {
                  _taninmadi = true;
                  Q_EMIT degisti();
              }
              if (json::Okuyucu(c.govde)["oturumYok"] == json::Value(true) && tur != u"giris"_s)
                  cikisYap();
              yenile();
              sonuc(c.govde);
          });
}

void EkDareIstemci::girisYap(const QString& kullanici, const QString& pin,
                             std::function<void(const std::optional<QString>&)> sonuc)
{
    komut(u"giris"_s, json::Object{{"kullanici", json::str(kullanici)}, {"pin", json::str(pin)}},
          [this, kullanici, sonuc = std::move(sonuc)](const json::Object& c) {
              const json::Okuyucu j(c);
              if (j["ok"] == json::Value(true)) {
                  _kullanici = kullanici;
                  _oturum = j["oturum"].is_string() ? std::optional<QString>(json::jStr(j["oturum"])) : std::nullopt;
                  _kullaniciAdi = metin(j["ad"]);
                  Q_EMIT degisti();
                  sonuc(std::nullopt);
                  return;
              }
              const QString h = metin(j["hata"]);
              sonuc(h.isEmpty() ? u"Giriş yapılamadı."_s : h);
          });
}

void EkDareIstemci::cikisYap()
{
    _kullanici.reset();
    _oturum.reset();
    _kullaniciAdi.clear();
    Q_EMIT degisti();
}
