#include "data/tv/lg_surucu.h"

#include "data/tv/tv_soketi.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

const QString LgSurucu::ulasilamadi =
    u"TV'ye ulaşılamadı. Açık ve aynı ağda mı? (Ayarlar → Genel → Mobil TV Açık / LG Connect Apps açık olmalı)"_s;
const QString LgSurucu::izinSorusu =
    u"TV ekranındaki izin sorusu onaylanmadı. \"Bağlantıyı dene\"ye basıp TV'de \"İzin ver\"i seçin."_s;

namespace {

// What one exchange keeps while it runs.
struct Oturum
{
    std::shared_ptr<LgSurucu> surucu;
    QList<LgSurucu::Komut> komutlar;
    std::chrono::milliseconds onay;
    LgSurucu::OturumSonucu bitince;
    std::unique_ptr<TvSoketi> soket;
    std::unique_ptr<QTimer> saat;
    json::Array sonuclar;
    qsizetype sira = -1; // -1 while registering
    bool bitti = false;

    void bitir(const std::optional<QString>& hata)
    {
        if (bitti)
            return;
        bitti = true;
        saat->stop();
        soket->kapat();
        // The socket goes after this turn of the loop, outside its own signal.
        QTimer::singleShot(0, [s = soket.release(), t = saat.release()] {
            delete s;
            delete t;
        });
        bitince(sonuclar, hata);
    }

    bool anahtarVar() const
    {
        return !surucu->yeniAnahtar.value_or(surucu->anahtar).isEmpty();
    }
};

} // namespace

LgSurucu::Okunan LgSurucu::cerceveOku(const json::Object& f, qsizetype sira)
{
    Okunan o;
    const json::Okuyucu j(f);
    const QString id = json::jStr(j["id"]);
    const QString tur = json::jStr(j["type"]);
    const json::Value& yuk = j["payload"];
    if (sira < 0) {
        if (id != u"kayit"_s || (tur != u"registered"_s && tur != u"error"_s))
            return o;
        o.ilgili = true;
        if (tur == u"error"_s)
            o.hata = u"TV izin vermedi: "_s + json::metinHali(j["error"]);
        else if (yuk.is_object())
            o.anahtar = json::metinHali(json::Okuyucu(yuk.get_object())["client-key"]);
        return o;
    }
    if (id != u"i"_s + QString::number(sira))
        return o;
    o.ilgili = true;
    const json::Value donus = yuk.is_object() ? json::Okuyucu(yuk.get_object())["returnValue"] : json::Value();
    if (tur == u"error"_s || (donus.is_bool() && !donus.get_bool())) {
        QString neden = json::metinHali(j["error"]);
        if (neden.isEmpty() && yuk.is_object())
            neden = json::metinHali(json::Okuyucu(yuk.get_object())["errorText"]);
        o.hata = u"TV işlemi yapmadı: "_s + neden;
        return o;
    }
    o.yuk = yuk;
    return o;
}

const json::Object& LgSurucu::tanitim()
{
    static const json::Object o = [] {
        QFile f(u":/assets/qor_tv/lg_tanitim.json"_s);
        const std::optional<json::Value> v =
            f.open(QIODevice::ReadOnly) ? json::coz(f.readAll().toStdString()) : std::nullopt;
        return v && v->is_object() ? v->get_object() : json::Object{};
    }();
    return o;
}

void LgSurucu::oturum(QList<Komut> komutlar, std::optional<std::chrono::milliseconds> onay, OturumSonucu bitince)
{
    auto o = std::make_shared<Oturum>();
    o->surucu = std::static_pointer_cast<LgSurucu>(shared_from_this());
    o->komutlar = std::move(komutlar);
    o->onay = onay.value_or(tv::sureler().lgKayit);
    o->bitince = std::move(bitince);
    o->soket = std::make_unique<TvSoketi>(ip);
    o->saat = std::make_unique<QTimer>();
    o->saat->setSingleShot(true);
    Oturum* ham = o.get();
    QObject::connect(ham->saat.get(), &QTimer::timeout, [ham] {
        ham->bitir(ham->anahtarVar() ? u"TV cevap vermedi."_s : izinSorusu);
    });
    // The exchange lives as long as its socket's handlers hold it.
    ham->soket->koptu = [o] { o->bitir(u"TV bağlantısı koptu."_s); };

    const auto komutGonder = [ham] {
        const LgSurucu::Komut& k = ham->komutlar.at(ham->sira);
        json::Object m{{"type", "request"},
                       {"id", json::str(u"i"_s + QString::number(ham->sira))},
                       {"uri", json::str(k.adres)}};
        if (k.yuk)
            m["payload"] = *k.yuk;
        if (!ham->soket->gonder(m)) {
            ham->bitir(u"TV bağlantısı koptu."_s);
            return;
        }
        ham->saat->start(tv::sureler().lgKomut);
    };

    ham->soket->gelince = [ham, komutGonder](const json::Object& f) {
        Okunan o = cerceveOku(f, ham->sira);
        if (!o.ilgili)
            return;
        if (o.hata) {
            ham->bitir(o.hata);
            return;
        }
        if (ham->sira < 0) {
            if (!o.anahtar.isEmpty() && o.anahtar != ham->surucu->anahtar)
                ham->surucu->yeniAnahtar = o.anahtar;
        } else {
            ham->sonuclar.push_back(std::move(o.yuk));
        }
        ++ham->sira;
        if (ham->sira >= ham->komutlar.size()) {
            ham->bitir(std::nullopt);
            return;
        }
        komutGonder();
    };

    const tv::Portlar& p = tv::portlar();
    const QList<QUrl> adresler{QUrl(u"wss://"_s + ip + u':' + QString::number(p.lgGuvenli)),
                               QUrl(u"ws://"_s + ip + u':' + QString::number(p.lgDuz))};
    ham->soket->ac(adresler, tv::sureler().wsAcilis, [o](bool acildi) {
        if (!acildi) {
            o->bitir(ulasilamadi);
            return;
        }
        const QString anahtar = o->surucu->yeniAnahtar.value_or(o->surucu->anahtar);
        json::Object yuk{{"forcePairing", false}, {"pairingType", "PROMPT"}};
        if (!anahtar.isEmpty())
            yuk["client-key"] = json::str(anahtar);
        yuk["manifest"] = tanitim();
        if (!o->soket->gonder(json::Object{{"type", "register"}, {"id", "kayit"}, {"payload", std::move(yuk)}})) {
            o->bitir(u"TV bağlantısı koptu."_s);
            return;
        }
        o->saat->start(anahtar.isEmpty() ? o->onay : tv::sureler().lgKayit);
    });
}

void LgSurucu::ac(tv::Sonuc bitince)
{
    agdanUyandir(mac, ip, std::move(bitince));
}

namespace {

void tekKomut(LgSurucu& s, const QString& adres, std::optional<json::Object> yuk, tv::Sonuc bitince)
{
    s.oturum({{adres, std::move(yuk)}}, std::nullopt,
             [bitince](const json::Array&, const std::optional<QString>& hata) { bitince(hata); });
}

} // namespace

void LgSurucu::kapat(tv::Sonuc bitince)
{
    tekKomut(*this, u"ssap://system/turnOff"_s, std::nullopt, std::move(bitince));
}

void LgSurucu::hdmi(int n, tv::Sonuc bitince)
{
    tekKomut(*this, u"ssap://tv/switchInput"_s, json::Object{{"inputId", json::str(u"HDMI_"_s + QString::number(n))}},
             std::move(bitince));
}

void LgSurucu::uygulamayiAc(tv::Sonuc bitince)
{
    tekKomut(*this, u"ssap://system.launcher/launch"_s, json::Object{{"id", "com.zelvanto.qortv"}}, std::move(bitince));
}

void LgSurucu::bildirim(const QString& metin, tv::Sonuc bitince)
{
    tekKomut(*this, u"ssap://system.notifications/createToast"_s, json::Object{{"message", json::str(metin)}},
             std::move(bitince));
}

void LgSurucu::ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince)
{
    oturum({{u"ssap://com.webos.applicationManager/getForegroundAppInfo"_s, std::nullopt}}, std::nullopt,
           [bitince](const json::Array& l, const std::optional<QString>& hata) {
               if (hata || l.empty() || !l.front().is_object()) {
                   bitince(std::nullopt);
                   return;
               }
               bitince(json::metinHali(json::Okuyucu(l.front().get_object())["appId"]));
           });
}

void LgSurucu::dene(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<LgSurucu>(shared_from_this());
    oturum({{u"ssap://com.webos.service.update/getCurrentSWInformation"_s, std::nullopt}}, tv::sureler().onayBekleme,
           [ben, bitince](const json::Array& l, const std::optional<QString>& hata) {
               if (hata) {
                   bitince(hata);
                   return;
               }
               static const QRegularExpression macBicimi(u"^([0-9a-fA-F]{2}[:-]){5}[0-9a-fA-F]{2}$"_s);
               auto alinan = std::make_shared<QStringList>();
               const auto al = [alinan](const json::Value& v) {
                   const QString m = v.is_string() ? json::jStr(v) : QString();
                   if (macBicimi.match(m).hasMatch() && !alinan->contains(m.toLower()))
                       *alinan << m.toLower();
               };
               if (!l.empty() && l.front().is_object())
                   al(json::Okuyucu(l.front().get_object())["device_id"]);
               ben->oturum({{u"ssap://com.webos.service.connectionmanager/getinfo"_s, std::nullopt}}, std::nullopt,
                           [ben, bitince, alinan, al](const json::Array& l2, const std::optional<QString>&) {
                               if (!l2.empty() && l2.front().is_object()) {
                                   const json::Okuyucu j(l2.front().get_object());
                                   al(j["wifiMacAddress"]);
                                   al(j["wiredMacAddress"]);
                               }
                               if (!alinan->isEmpty())
                                   ben->yeniMac = alinan->join(u',');
                               bitince(std::nullopt);
                           });
           });
}
