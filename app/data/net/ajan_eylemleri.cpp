// What the register does to a PC or simulator through its agent: the
// agent's maintenance mode, power, waking over the network, the router's
// speed limit, screen frames, and the ownership check after a pairing.

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ag_cihazi.h"
#include "data/net/ag_istek.h"
#include "data/net/ajan_sunucusu.h"
#include "data/net/ajan_baglantisi.h"
#include "data/net/udp_soketi.h"
#include "data/parcalar/olay_islemleri.h"

#include <QPointer>
#include <QTimer>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace {

const QString bagliDegil = u"Bu bilgisayarda zelvanto QOR bağlı değil."_s;
const QString komutGitmedi = u"Komut gönderilemedi."_s;

void sonra(QObject* baglam, std::function<void()> is)
{
    QTimer::singleShot(0, baglam, std::move(is));
}

QString masaAdi(const DareStore& d, const QString& masaId)
{
    const Station* st = d.stationById(masaId);
    return st ? st->name : QString();
}

} // namespace

JovaSunucu::SahiplikSor JovaSunucu::sahiplikSor = &JovaSunucu::varsayilanSahiplikSor;
QString JovaSunucu::sahiplikServisi;

bool JovaSunucu::gonderildi(const BaglantiP& b, const json::Object& o)
{
    if (!b || b->kapandi)
        return false;
    const QString m = QString::fromStdString(json::yaz(o));
    if (b->giden) {
        b->giden(m);
        return true;
    }
    return b->ws && b->ws->isValid() && b->ws->sendTextMessage(m) > 0;
}

// --- maintenance and power -------------------------------------------------------

std::optional<QString> JovaSunucu::bakimBaslat(const QString& masaId)
{
    const BaglantiP b = _soketler.value(masaId);
    if (!b)
        return bagliDegil;
    if (!gonderildi(b, json::Object{{"tip", "bakim"}, {"dakika", 15}}))
        return komutGitmedi;
    _bakimBitisleri.insert(masaId, saat::simdi().addSecs(bakimSuresi.count()));
    OlayIslemleri::yoneticiyeBildir(_d, u"sim_yetkili"_s,
                                    json::Object{{"masa", json::str(masaAdi(_d, masaId))},
                                                 {"yetkili", json::str(_d.cashier())},
                                                 {"islem", "kasadan bakım modu (15 dk)"}});
    Q_EMIT degisti();
    return std::nullopt;
}

std::optional<QString> JovaSunucu::bakimBitir(const QString& masaId)
{
    _bakimBitisleri.remove(masaId);
    const BaglantiP b = _soketler.value(masaId);
    if (!b)
        return bagliDegil;
    gonderildi(b, json::Object{{"tip", "bakimBitir"}});
    Q_EMIT degisti();
    return std::nullopt;
}

bool JovaSunucu::bakimda(const QString& masaId) const
{
    const auto it = _bakimBitisleri.constFind(masaId);
    return it != _bakimBitisleri.cend() && saat::simdi() < *it;
}

std::optional<QString> JovaSunucu::guc(const QString& masaId, bool yenidenBaslat)
{
    const BaglantiP b = _soketler.value(masaId);
    if (!b)
        return bagliDegil;
    if (!gonderildi(b, json::Object{{"tip", "guc"}, {"islem", yenidenBaslat ? "yenidenBaslat" : "kapat"}}))
        return komutGitmedi;
    OlayIslemleri::olayKaydet(_d, u"pc_guc"_s,
                              masaAdi(_d, masaId) + u' ' + (yenidenBaslat ? u"yeniden başlatıldı"_s : u"kapatıldı"_s)
                                  + u" ("_s + _d.cashier() + u')',
                              masaId);
    return std::nullopt;
}

// --- wake-up -----------------------------------------------------------------------

std::optional<QList<quint8>> JovaSunucu::sihirliPaket(const QString& mac)
{
    QString hex;
    for (const QChar c : mac)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))
            hex += c;
    if (hex.size() != 12)
        return std::nullopt;
    QList<quint8> adres;
    for (int i = 0; i < 12; i += 2)
        adres.append(quint8(hex.mid(i, 2).toUInt(nullptr, 16)));
    QList<quint8> paket(6, 0xFF);
    paket.reserve(102);
    for (int i = 0; i < 16; ++i)
        paket.append(adres);
    return paket;
}

std::optional<QString> JovaSunucu::uyandirHemen(const QString& masaId)
{
    const QStringList* macler = _d.pcMacleri.find(masaId);
    if (!macler || macler->isEmpty())
        return u"Bu bilgisayarın ağ adresi bilinmiyor. QOR bir kez bağlanınca öğrenilir."_s;
    UdpSoketi soket;
    bool tamam = soket.ac();
    for (const QString& mac : *macler) {
        if (!tamam)
            break;
        const std::optional<QList<quint8>> paket = sihirliPaket(mac);
        if (!paket)
            continue;
        const QByteArray veri(reinterpret_cast<const char*>(paket->constData()), paket->size());
        for (const quint16 port : _ag.uyandirmaPortlari)
            tamam = tamam && soket.gonder(veri, _ag.uyandirmaHedefi, port);
    }
    soket.kapat();
    if (!tamam)
        return u"Açma komutu gönderilemedi."_s;
    OlayIslemleri::olayKaydet(_d, u"pc_guc"_s, masaAdi(_d, masaId) + u" ağdan açıldı ("_s + _d.cashier() + u')',
                              masaId);
    return std::nullopt;
}

void JovaSunucu::uyandir(const QString& masaId, Bitince bitince)
{
    const std::optional<QString> r = uyandirHemen(masaId);
    sonra(this, [bitince = std::move(bitince), r] {
        if (bitince)
            bitince(r);
    });
}

// --- speed limit ---------------------------------------------------------------------

void JovaSunucu::hizUygula(const QString& masaId, Bitince bitince)
{
    if (!bitince)
        bitince = [](std::optional<QString>) {};
    const auto cevap = [this, &bitince](std::optional<QString> r) {
        sonra(this, [bitince = std::move(bitince), r] { bitince(r); });
    };
    const Station* st = _d.stationById(masaId);
    const AppSettings* a = _d.ayarlar;
    if (!st || !a || st->psType != u"PC"_s || !_d.modul(Modul::hizSiniri))
        return cevap(std::nullopt);
    if (!ag_cihazi::ayarli(a->agCihazi))
        return cevap(u"Ağ cihazı ayarlanmamış."_s);
    const QString ad = st->name;
    const auto ip = _ipAdresleri.constFind(masaId);
    if (ip == _ipAdresleri.cend())
        return cevap(ad + u" bağlı değil; bağlanınca hız kendiliğinden uygulanır."_s);
    const std::optional<HizProfili> profil = a->pcHizi(masaId);
    if (!profil)
        return cevap(u"Hız profili bulunamadı."_s);
    QPointer<JovaSunucu> ben(this);
    MikrotikIstemci(a->agCihazi, AgSifresi::oku())
        .uygula(ad, masaId, *ip, *profil, [ben, masaId, ad, bitince](std::optional<QString> hata) {
            if (ben) {
                if (hata && ben->_hizHatalari.value(masaId) != *hata)
                    OlayIslemleri::olayKaydet(ben->_d, u"hiz"_s, ad + u": hız uygulanamadı · "_s + *hata, masaId);
                if (hata)
                    ben->_hizHatalari.insert(masaId, *hata);
                else
                    ben->_hizHatalari.remove(masaId);
            }
            bitince(hata);
        });
}

// --- screen frames ---------------------------------------------------------------------

std::optional<QString> JovaSunucu::ekranIste(const QString& masaId, bool kucuk)
{
    const BaglantiP b = _soketler.value(masaId);
    if (!b)
        return bagliDegil;
    if (!gonderildi(b, json::Object{{"tip", "ekranIste"}, {"kucuk", kucuk}}))
        return u"İstek gönderilemedi."_s;
    return std::nullopt;
}

JovaSunucu::KareTutucu* JovaSunucu::ekran(const QString& masaId)
{
    _izleyiciler[masaId] += 1;
    KareTutucu*& t = _kareler[masaId];
    if (!t)
        t = new KareTutucu(this);
    return t;
}

void JovaSunucu::izlemeBitti(const QString& masaId)
{
    const int n = _izleyiciler.value(masaId, 1);
    if (n > 1) {
        _izleyiciler.insert(masaId, n - 1);
        return;
    }
    _izleyiciler.remove(masaId);
    if (KareTutucu* t = _kareler.take(masaId))
        t->deleteLater();
}

// --- ownership ---------------------------------------------------------------------------

void JovaSunucu::_sahiplikDenetle(const QString& masaId, const QString& makineAnahtari, const BaglantiP& b)
{
    QString kiraId;
    for (const auto& [id, kira] : _d.jovaKiralar)
        if (u"jova_"_s + id == masaId) {
            kiraId = id;
            break;
        }
    if (!sahiplikSor)
        return;
    QPointer<JovaSunucu> ben(this);
    sahiplikSor(makineAnahtari, kiraId, [ben, masaId, b](std::optional<json::Object> cevap) {
        // The agent may have reconnected meanwhile: only the connection the
        // query was made for is judged.
        if (!ben || !cevap || ben->_soketler.value(masaId) != b)
            return;
        const json::Okuyucu j(*cevap);
        if (!(*cevap).contains("uygun") || !j["uygun"].is_bool() || j["uygun"].get_bool())
            return;
        DareStore& d = ben->_d;
        const Station* st = d.stationById(masaId);
        const QString ad = st ? st->name : masaId;
        const QString firma = json::jStr(j["firma"]);
        const bool calinti = j["calinti"].is_bool() && j["calinti"].get_bool();
        const QString firmaIfadesi = firma.isEmpty() ? u"bir kiralama firması"_s : firma + u" firması"_s;
        const QString mesaj =
            calinti ? u"Bu bilgisayarı "_s + firmaIfadesi + u" kayıp / çalıntı olarak bildirdi; kullanılamaz."_s
                    : u"Bu bilgisayar "_s + (firma.isEmpty() ? u"bir kiralama firmasına"_s : firma + u" firmasına"_s)
                          + u" kayıtlı. Firma sahipliği bitirmeden bu salonda kullanılamaz."_s;
        ben->gonderildi(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(mesaj)}});
        ben->_tuzlar.remove(masaId);
        ben->_soketler.remove(masaId);
        ben->kapat(b);
        // Written once the agent is gone, so that the store's listeners no
        // longer find it paired.
        OlayIslemleri::olayKaydet(d, u"qor"_s,
                                  calinti ? ad + u": bağlanan bilgisayarı "_s + firmaIfadesi
                                                + u" kayıp / çalıntı olarak bildirmiş; bağlantı kesildi"_s
                                          : ad + u": bağlanan bilgisayar "_s
                                                + (firma.isEmpty() ? u"bir JOVA kiralama firmasına"_s
                                                                   : u'"' + firma + u"\" firmasına"_s)
                                                + u" kayıtlı; bağlantı kesildi"_s,
                                  masaId);
        if (ben)
            Q_EMIT ben->degisti();
    });
}

void JovaSunucu::varsayilanSahiplikSor(const QString& makineAnahtari, const QString& kiraId, SahiplikCevabi cevap)
{
    const QUrl taban(sahiplikServisi);
    // Only the maker's service over verified TLS is asked; a plain address
    // is taken on this PC alone.
    const bool guvenli = taban.scheme() == u"https"_s
                         || (taban.scheme() == u"http"_s
                             && (taban.host() == u"localhost"_s || QHostAddress(taban.host()).isLoopback()));
    if (sahiplikServisi.isEmpty() || !taban.isValid() || taban.host().isEmpty() || !guvenli) {
        QTimer::singleShot(0, [cevap = std::move(cevap)] { cevap(std::nullopt); });
        return;
    }
    ag_istek::Istek r;
    r.yontem = "POST";
    r.adres = QUrl(sahiplikServisi + u"/api/jova-makine"_s);
    r.baglanti = std::chrono::seconds(8);
    r.bas = std::chrono::seconds(10);
    r.enCokGovde = 1024 * 1024;
    r.basliklar.emplaceBack("content-type", "application/json");
    json::Object govde;
    govde["islem"] = "sorgu";
    govde["mk"] = json::str(makineAnahtari);
    govde["kiraId"] = json::str(kiraId);
    r.govde = QByteArray::fromStdString(json::yaz(govde));
    ag_istek::gonder(r, [cevap = std::move(cevap)](const ag_istek::Cevap& c) {
        if (c.hata || c.durum != 200)
            return cevap(std::nullopt);
        const std::optional<json::Value> v = json::coz(QString::fromUtf8(c.govde).toStdString());
        cevap(v && v->is_object() ? std::optional<json::Object>(v->get_object()) : std::nullopt);
    });
}
