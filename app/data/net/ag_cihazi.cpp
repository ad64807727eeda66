#include "data/net/ag_cihazi.h"

#include "data/net/ag_istek.h"
#include "platform/veri_koruma.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <memory>

using namespace Qt::StringLiterals;

namespace ag_cihazi {

QString mikrotikSinir(const HizProfili& p)
{
    const auto yon = [](int mbps) { return mbps < 1 ? u"0"_s : QString::number(mbps) + u'M'; };
    return yon(p.yukleme) + u'/' + yon(p.indirme);
}

QString ozet(const HizProfili& p)
{
    if (p.indirme < 1 && p.yukleme < 1)
        return u"sınırsız"_s;
    const auto yon = [](int mbps) { return mbps < 1 ? u"sınırsız"_s : QString::number(mbps) + u" Mbps"_s; };
    return u"↓ "_s + yon(p.indirme) + u" · ↑ "_s + yon(p.yukleme);
}

bool ayarli(const AgCihazi& c)
{
    return c.tur != AgCihaziTuru::yok && !c.adres.trimmed().isEmpty() && !c.kullanici.trimmed().isEmpty();
}

AgCihazi copyWith(const AgCihazi& c, std::optional<QString> adres, std::optional<bool> https,
                  std::optional<QString> kullanici, std::optional<AgCihaziTuru> tur)
{
    AgCihazi y = c;
    if (adres)
        y.adres = *adres;
    if (https)
        y.https = *https;
    if (kullanici)
        y.kullanici = *kullanici;
    if (tur)
        y.tur = *tur;
    return y;
}

} // namespace ag_cihazi

// --- password ----------------------------------------------------------------

namespace {

struct SifreDurumu
{
    QString veriKlasoru;
    QString anahtarKlasoru;
    std::optional<QString> bellek;
};

SifreDurumu& sifreDurumu()
{
    static SifreDurumu d;
    return d;
}

} // namespace

void AgSifresi::klasorAyarla(const QString& veriKlasoru, const QString& anahtarKlasoru)
{
    sifreDurumu() = {veriKlasoru, anahtarKlasoru, std::nullopt};
}

QString AgSifresi::oku()
{
    SifreDurumu& d = sifreDurumu();
    if (d.bellek)
        return *d.bellek;
    QString sifre;
    const QString yol = d.veriKlasoru.isEmpty() ? QString() : QDir(d.veriKlasoru).filePath(QLatin1String(dosyaAdi));
    QFile f(yol);
    if (!yol.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const auto ham = QByteArray::fromBase64Encoding(f.readAll().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (ham) {
            // Bytes in the older plain form come back unchanged.
            if (const std::optional<QByteArray> acik = VeriKoruma(d.anahtarKlasoru).coz(*ham))
                sifre = QString::fromUtf8(*acik);
        }
    }
    d.bellek = sifre;
    return sifre;
}

void AgSifresi::kaydet(const QString& sifre)
{
    SifreDurumu& d = sifreDurumu();
    d.bellek = sifre;
    if (d.veriKlasoru.isEmpty())
        return;
    const std::optional<QByteArray> korunan = VeriKoruma(d.anahtarKlasoru).koru(sifre.toUtf8());
    if (!korunan)
        return;
    QSaveFile f(QDir(d.veriKlasoru).filePath(QLatin1String(dosyaAdi)));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(korunan->toBase64());
        f.commit();
    }
}

// --- client ------------------------------------------------------------------

namespace {

const QString ulasilamadi = u"Ağ cihazına ulaşılamadı."_s;

// Our own queues carry this comment; the venue's other queues do not.
QString yorum(const QString& masaId)
{
    return u"zelvanto:"_s + masaId;
}

bool basarili(int durum)
{
    return durum == 200 || durum == 201;
}

} // namespace

std::optional<json::Value> MikrotikIstemci::govdeOku(const QByteArray& govde, bool* utf8Hatasi)
{
    if (utf8Hatasi)
        *utf8Hatasi = false;
    if (govde.isEmpty())
        return std::nullopt;
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = d.decode(govde);
    if (d.hasError()) {
        if (utf8Hatasi)
            *utf8Hatasi = true;
        return std::nullopt;
    }
    return json::coz(metin.toStdString());
}

QStringList MikrotikIstemci::bizimKuyruklar(const std::optional<json::Value>& liste, const QString& yorum)
{
    QStringList idler;
    if (!liste || !liste->is_array())
        return idler;
    for (const json::Value& v : liste->get_array()) {
        if (!v.is_object())
            continue;
        const json::Okuyucu j(v.get_object());
        const QString id = json::jStr(j[".id"]);
        // An id that would leave the queue's path is not a queue of ours.
        if (j["comment"].is_string() && json::jStr(j["comment"]) == yorum && !id.isEmpty() && !id.contains(u'/')
            && !id.contains(u'?') && !id.contains(u'#') && !id.contains(u"..") && !id.contains(u'%'))
            idler.append(id);
    }
    return idler;
}

QUrl MikrotikIstemci::_adres(const QString& yol, const QList<std::pair<QString, QString>>& sorgu) const
{
    QUrl u;
    u.setScheme(_cihaz.https ? u"https"_s : u"http"_s);
    u.setHost(_cihaz.adres.trimmed());
    if (port)
        u.setPort(*port);
    u.setPath(u"/rest"_s + yol);
    if (!sorgu.isEmpty()) {
        QByteArray q;
        for (const auto& [ad, deger] : sorgu)
            q += (q.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
        u.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    }
    return u;
}

void MikrotikIstemci::_istek(const QByteArray& yontem, const QString& yol, std::function<void(Yanit)> bitince,
                             const std::optional<json::Value>& govde,
                             const QList<std::pair<QString, QString>>& sorgu) const
{
    ag_istek::Istek r;
    r.yontem = yontem;
    r.adres = _adres(yol, sorgu);
    r.baglanti = std::chrono::seconds(5);
    r.bas = std::chrono::seconds(8);
    r.basliklar.emplaceBack("authorization", "Basic " + (_cihaz.kullanici + u':' + _sifre).toUtf8().toBase64());
    if (govde) {
        r.basliklar.emplaceBack("content-type", "application/json; charset=utf-8");
        r.govde = QByteArray::fromStdString(json::yaz(*govde));
    }
    if (_cihaz.https)
        r.kendiSertifikasi = _cihaz.adres.trimmed();
    ag_istek::gonder(r, [bitince = std::move(bitince)](const ag_istek::Cevap& c) {
        Yanit y;
        y.hata = c.hata;
        y.soketHatasi = c.soketHatasi;
        y.durum = c.durum;
        if (!c.hata) {
            bool bozuk = false;
            y.govde = govdeOku(c.govde, &bozuk);
            if (bozuk)
                y.hata = u"cevap UTF-8 değil"_s;
        }
        bitince(std::move(y));
    });
}

QString MikrotikIstemci::_hata(int durum, const std::optional<json::Value>& govde)
{
    if (durum == 401)
        return u"Kullanıcı adı ya da şifre yanlış."_s;
    QString ayrinti;
    if (govde && govde->is_object()) {
        const json::Okuyucu j(govde->get_object());
        ayrinti = json::jStr(j["detail"]);
        if (ayrinti.isEmpty())
            ayrinti = json::jStr(j["message"]);
    }
    return u"Ağ cihazı cevap vermedi ("_s + QString::number(durum) + (ayrinti.isEmpty() ? QString() : u": "_s + ayrinti)
           + u")."_s;
}

void MikrotikIstemci::dene(Bitince bitince) const
{
    _istek("GET", u"/system/resource"_s, [bitince = std::move(bitince)](const Yanit& y) {
        if (y.hata)
            bitince(y.soketHatasi ? u"Ağ cihazına ulaşılamadı. Adresi ve cihazda REST (www) servisinin açık olduğunu "
                                    u"kontrol et."_s
                                  : u"Ağ cihazına ulaşılamadı: "_s + *y.hata);
        else
            bitince(y.durum == 200 ? std::nullopt : std::optional<QString>(_hata(y.durum, y.govde)));
    });
}

void MikrotikIstemci::uygula(const QString& pcAdi, const QString& masaId, const QString& ip, const HizProfili& profil,
                             Bitince bitince) const
{
    // The client is used by value in the steps below, so that the caller
    // may drop it as soon as it has asked.
    const auto ben = std::make_shared<const MikrotikIstemci>(*this);
    const QString benimYorum = yorum(masaId);
    const auto tasima = [](const Yanit& y) {
        return y.soketHatasi ? ulasilamadi : u"Hız uygulanamadı: "_s + *y.hata;
    };

    // Removes the queues one after another; an error status other than
    // "not found" ends the removal with that error's text.
    using Sil = std::function<void(QStringList, Bitince)>;
    const auto sil = std::make_shared<Sil>();
    *sil = [ben, tasima, zayif = std::weak_ptr<Sil>(sil)](QStringList idler, Bitince son) {
        if (idler.isEmpty()) {
            son(std::nullopt);
            return;
        }
        const QString id = idler.takeFirst();
        ben->_istek("DELETE", u"/queue/simple/"_s + id,
                    [ben, tasima, zayif, idler, son](const Yanit& y) {
                        if (y.hata)
                            return son(tasima(y));
                        if (y.durum >= 300 && y.durum != 404)
                            return son(_hata(y.durum, y.govde));
                        if (const auto s = zayif.lock())
                            (*s)(idler, son);
                    });
    };

    const json::Object sinir{{"name", json::str(u"zelvanto "_s + pcAdi)},
                             {"target", json::str(ip + u"/32"_s)},
                             {"max-limit", json::str(ag_cihazi::mikrotikSinir(profil))},
                             {"comment", json::str(benimYorum)}};
    const bool sinirsiz = profil.indirme < 1 && profil.yukleme < 1;

    ben->_istek(
        "GET", u"/queue/simple"_s,
        [ben, sil, tasima, benimYorum, sinir, sinirsiz, bitince](const Yanit& y) {
            if (y.hata)
                return bitince(tasima(y));
            if (y.durum != 200)
                return bitince(_hata(y.durum, y.govde));
            // Only queues that carry our comment are ours, whatever a router
            // that ignores the filter sends.
            QStringList idler = bizimKuyruklar(y.govde, benimYorum);
            if (sinirsiz)
                return (*sil)(idler, [sil, bitince](std::optional<QString> r) { bitince(r); });
            if (idler.isEmpty()) {
                ben->_istek("PUT", u"/queue/simple"_s,
                            [tasima, bitince](const Yanit& c) {
                                if (c.hata)
                                    return bitince(tasima(c));
                                bitince(basarili(c.durum) ? std::nullopt
                                                          : std::optional<QString>(_hata(c.durum, c.govde)));
                            },
                            json::Value(sinir));
                return;
            }
            const QString ilk = idler.takeFirst();
            ben->_istek("PATCH", u"/queue/simple/"_s + ilk,
                        [sil, tasima, idler, bitince](const Yanit& c) {
                            if (c.hata)
                                return bitince(tasima(c));
                            if (!basarili(c.durum))
                                return bitince(_hata(c.durum, c.govde));
                            // One queue governs the PC: further ones of ours go.
                            (*sil)(idler, [sil, bitince](std::optional<QString> r) { bitince(r); });
                        },
                        json::Value(sinir));
        },
        std::nullopt, {{u"comment"_s, benimYorum}});
}
