#include "data/tv/samsung_surucu.h"

#include "data/net/ag_istek.h"
#include "data/tv/tv_soketi.h"

#include <QTimer>

using namespace Qt::StringLiterals;

const QString SamsungSurucu::ulasilamadi = u"TV'ye ulaşılamadı. Açık ve aynı ağda mı?"_s;
const QString SamsungSurucu::izinYok = u"TV izin vermedi. TV'de \"Ayarlar → Genel → Harici Cihaz Yöneticisi → Cihaz "
                                       u"Bağlantı Yöneticisi\"ne bakın."_s;

namespace {

const QString uygulama = u"ZlvnQorTv0.QorTv"_s;

ag_istek::Istek rest(const QUrl& adres, const QString& ip)
{
    ag_istek::Istek i;
    i.adres = adres;
    i.baglanti = tv::sureler().restBaglanti;
    i.bas = tv::sureler().restIstek;
    i.govdeSuresi = tv::sureler().restCevap;
    i.enCokGovde = 1024 * 1024;
    i.kendiSertifikasi = ip;
    return i;
}

// Asks each address in turn until one tells the app's visibility.
void gorunurlukSor(QList<QUrl> adresler, const QString& ip, std::function<void(const std::optional<QString>&)> bitince)
{
    if (adresler.isEmpty()) {
        bitince(std::nullopt);
        return;
    }
    const QUrl adres = adresler.takeFirst();
    ag_istek::gonder(rest(adres, ip), [adresler, ip, bitince](const ag_istek::Cevap& c) {
        const std::optional<QString> g = c.hata ? std::nullopt : SamsungSurucu::gorunurlukOku(c.durum, c.govde);
        if (g)
            bitince(g);
        else
            gorunurlukSor(adresler, ip, bitince);
    });
}

// What one exchange on the channel keeps while it runs.
struct Kanal
{
    std::shared_ptr<SamsungSurucu> surucu;
    QList<json::Object> gidecek;
    tv::Sonuc bitince;
    std::unique_ptr<TvSoketi> soket;
    std::unique_ptr<QTimer> saat;
    bool baglandi = false;
    bool bitti = false;

    void bitir(const std::optional<QString>& hata)
    {
        if (bitti)
            return;
        bitti = true;
        saat->stop();
        soket->kapat();
        QTimer::singleShot(0, [s = soket.release(), t = saat.release()] {
            delete s;
            delete t;
        });
        bitince(hata);
    }

    // One message, then the pause, then the next; closed after the last pause.
    void sonraki()
    {
        if (bitti)
            return;
        if (gidecek.isEmpty()) {
            bitir(std::nullopt);
            return;
        }
        if (!soket->gonder(gidecek.takeFirst())) {
            bitir(u"TV bağlantısı koptu."_s);
            return;
        }
        saat->disconnect();
        QObject::connect(saat.get(), &QTimer::timeout, [this] { sonraki(); });
        saat->start(tv::sureler().samsungTus);
    }
};

} // namespace

const QString& SamsungSurucu::ad()
{
    static const QString a = QString::fromLatin1(u"zelvanto kasa"_s.toUtf8().toBase64());
    return a;
}

json::Object SamsungSurucu::tusMesaji(const QString& tus)
{
    return json::Object{{"method", "ms.remote.control"},
                        {"params", json::Object{{"Cmd", "Click"},
                                                {"DataOfCmd", json::str(tus)},
                                                {"Option", "false"},
                                                {"TypeOfRemote", "SendRemoteKey"}}}};
}

const json::Object& SamsungSurucu::baslatmaMesaji()
{
    static const json::Object o{
        {"method", "ms.channel.emit"},
        {"params", json::Object{{"event", "ed.apps.launch"},
                                {"to", "host"},
                                {"data", json::Object{{"appId", "ZlvnQorTv0.QorTv"}, {"action_type", "DEEP_LINK"}}}}}};
    return o;
}

std::optional<json::Object> SamsungSurucu::bilgiOku(const QByteArray& govde)
{
    const std::optional<json::Value> v = json::coz(QString::fromUtf8(govde).toStdString());
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Value& ic = json::Okuyucu(v->get_object())["device"];
    return ic.is_object() ? ic.get_object() : v->get_object();
}

std::optional<QString> SamsungSurucu::gorunurlukOku(int durum, const QByteArray& govde)
{
    if (durum != 200)
        return std::nullopt;
    const std::optional<json::Value> v = json::coz(QString::fromUtf8(govde).toStdString());
    if (!v || !v->is_object() || !v->get_object().contains("visible"))
        return std::nullopt;
    const json::Value& g = v->get_object().at("visible");
    return g.is_bool() && g.get_bool() ? uygulama : u"diger"_s;
}

void SamsungSurucu::bilgi(std::function<void(const std::optional<json::Object>&)> bitince)
{
    const QUrl adres(u"http://"_s + ip + u':' + QString::number(tv::portlar().samsungDuz) + u"/api/v2/"_s);
    ag_istek::gonder(rest(adres, ip), [bitince](const ag_istek::Cevap& c) {
        bitince(c.hata ? std::nullopt : bilgiOku(c.govde));
    });
}

void SamsungSurucu::tuslar(QStringList tuslar, QList<json::Object> mesajlar, std::chrono::milliseconds onay,
                           tv::Sonuc bitince)
{
    auto k = std::make_shared<Kanal>();
    k->surucu = std::static_pointer_cast<SamsungSurucu>(shared_from_this());
    for (const QString& t : tuslar)
        k->gidecek << tusMesaji(t);
    k->gidecek << mesajlar;
    k->bitince = std::move(bitince);
    k->soket = std::make_unique<TvSoketi>(ip);
    k->saat = std::make_unique<QTimer>();
    k->saat->setSingleShot(true);
    Kanal* ham = k.get();
    const bool anahtarVar = !anahtar.isEmpty();
    QObject::connect(ham->saat.get(), &QTimer::timeout, [ham, anahtarVar] {
        ham->bitir(anahtarVar ? u"TV cevap vermedi."_s
                              : u"TV ekranındaki izin sorusu onaylanmadı. \"Bağlantıyı dene\"ye basıp TV'de \"İzin "
                                u"ver\"i seçin."_s);
    });
    ham->soket->koptu = [k] { k->bitir(u"TV bağlantısı koptu."_s); };
    ham->soket->gelince = [ham](const json::Object& f) {
        if (ham->baglandi)
            return;
        const json::Okuyucu j(f);
        const QString olay = json::jStr(j["event"]);
        if (olay == u"ms.channel.unauthorized"_s || olay == u"ms.channel.timeOut"_s) {
            ham->bitir(izinYok);
            return;
        }
        if (olay != u"ms.channel.connect"_s)
            return;
        ham->baglandi = true;
        const json::Value& veri = j["data"];
        const QString token = veri.is_object() ? json::metinHali(json::Okuyucu(veri.get_object())["token"]) : QString();
        if (!token.isEmpty() && token != ham->surucu->anahtar)
            ham->surucu->yeniAnahtar = token;
        ham->saat->stop();
        ham->sonraki();
    };
    const tv::Portlar& p = tv::portlar();
    const QString yol = u"/api/v2/channels/samsung.remote.control?name="_s + ad();
    QList<QUrl> adresler{QUrl(u"wss://"_s + ip + u':' + QString::number(p.samsungGuvenli) + yol
                              + (anahtarVar ? u"&token="_s + anahtar : QString())),
                         QUrl(u"ws://"_s + ip + u':' + QString::number(p.samsungDuz) + yol)};
    const std::chrono::milliseconds sinir = anahtarVar ? tv::sureler().samsungBaglanti : onay;
    ham->soket->ac(adresler, tv::sureler().wsAcilis, [k, sinir](bool acildi) {
        if (!acildi) {
            k->bitir(ulasilamadi);
            return;
        }
        k->saat->start(sinir);
    });
}

void SamsungSurucu::ac(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<SamsungSurucu>(shared_from_this());
    bilgi([ben, bitince](const std::optional<json::Object>& b) {
        if (!b) {
            agdanUyandir(ben->mac, ben->ip, bitince);
            return;
        }
        const QString guc = json::metinHali(json::Okuyucu(*b)["PowerState"]).toLower();
        if (guc.isEmpty() || guc == u"on"_s)
            bitince(std::nullopt);
        else
            ben->tuslar({u"KEY_POWER"_s}, {}, tv::sureler().samsungOnay, bitince);
    });
}

void SamsungSurucu::kapat(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<SamsungSurucu>(shared_from_this());
    bilgi([ben, bitince](const std::optional<json::Object>& b) {
        const QString guc = b ? json::metinHali(json::Okuyucu(*b)["PowerState"]).toLower() : QString();
        if (!b || (!guc.isEmpty() && guc != u"on"_s))
            bitince(std::nullopt);
        else
            ben->tuslar({u"KEY_POWER"_s}, {}, tv::sureler().samsungOnay, bitince);
    });
}

void SamsungSurucu::hdmi(int n, tv::Sonuc bitince)
{
    tuslar({u"KEY_HDMI"_s + QString::number(n)}, {}, tv::sureler().samsungOnay, std::move(bitince));
}

void SamsungSurucu::uygulamayiAc(tv::Sonuc bitince)
{
    tuslar({}, {baslatmaMesaji()}, tv::sureler().samsungOnay, std::move(bitince));
}

void SamsungSurucu::dene(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<SamsungSurucu>(shared_from_this());
    bilgi([ben, bitince](const std::optional<json::Object>& b) {
        if (!b) {
            bitince(ulasilamadi);
            return;
        }
        const QString wifi = json::metinHali(json::Okuyucu(*b)["wifiMac"]);
        if (!wifi.isEmpty())
            ben->yeniMac = wifi;
        ben->tuslar({}, {}, tv::sureler().onayBekleme, bitince);
    });
}

void SamsungSurucu::ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince)
{
    const tv::Portlar& p = tv::portlar();
    auto adresler = std::make_shared<QList<QUrl>>();
    *adresler << QUrl(u"http://"_s + ip + u':' + QString::number(p.samsungDuz) + u"/api/v2/applications/"_s + uygulama);
    if (!anahtar.isEmpty())
        *adresler << QUrl(u"https://"_s + ip + u':' + QString::number(p.samsungGuvenli) + u"/api/v2/applications/"_s
                          + uygulama + u"?token="_s + anahtar);
    gorunurlukSor(*adresler, ip, std::move(bitince));
}
