// Fuzz driver of the secondary registers' commands: the bytes are a JSON
// list of commands ({"tur", "veri", "kasa", "kullanici", "ileri"}), run one
// after another on a small venue with open tables, a quick sale, customers
// and requests. Each command is signed in unless it brings its own
// "oturum". Stops on memory and undefined-behaviour faults, on a reply that
// is not an object with "ok" or "hata", on an acting user left behind, and
// on an open bill that holds more payments than it comes to.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include <openssl/evp.h>

using namespace Qt::StringLiterals;

namespace {

// A PIN digest of one round, in the register's own form: its twenty
// thousand would make every signed-in command cost a login's time, and a
// run under the sanitizers its limit.
QString birTurlukOzet(const QString& pin)
{
    const QByteArray tuz("surucunun-tuzu16");
    const QByteArray p = pin.toUtf8();
    QByteArray ozet(32, '\0');
    if (PKCS5_PBKDF2_HMAC(p.constData(), int(p.size()), reinterpret_cast<const unsigned char*>(tuz.constData()),
                          int(tuz.size()), 1, EVP_sha256(), int(ozet.size()),
                          reinterpret_cast<unsigned char*>(ozet.data()))
        != 1)
        std::abort();
    return u"pbkdf2-sha256$1$"_s + QString::fromLatin1(tuz.toHex()) + u'$' + QString::fromLatin1(ozet.toHex());
}

Kullanici kullanici(const QString& id, Rol rol, const QString& pin, QList<Yetki> yetkiler = {})
{
    Kullanici k;
    k.id = id;
    k.ad = id;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    if (!pin.isEmpty()) {
        k.pinOzeti = birTurlukOzet(pin);
        k.pinHane = int(pin.size());
    }
    return k;
}

const QList<Kullanici>& personel()
{
    static const QList<Kullanici> l{
        kullanici(u"deniz"_s, Rol::yonetici, u"1111"_s),
        kullanici(u"mert"_s, Rol::mudur, u"2222"_s, {Yetki::veresiye, Yetki::eksikKapatma, Yetki::geriAlma}),
        kullanici(u"kerem"_s, Rol::kasiyer, u"3333"_s),
        kullanici(u"selim"_s, Rol::kasiyer, QString(), {Yetki::ikram}),
    };
    return l;
}

Station masa(const QString& id, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    return s;
}

Product urun(const QString& id, qint64 fiyat, bool stoklu)
{
    Product p;
    p.id = id;
    p.name = id;
    p.price = fiyat;
    p.stokTakibi = stoklu;
    p.stok = 3;
    return p;
}

void salonKur(DareStore& d)
{
    Musteri m;
    m.id = u"m1"_s;
    m.ad = u"Ayşe"_s;
    m.limit = 20000;
    MusteriIslemleri::musteriKaydet(d, m);
    MusteriIslemleri::bakiyeYukle(d, u"m1"_s, 5000, PayMethod::nakit);
    EkHizmetIslemleri::ekipmanKaydet(d, u"Direksiyon"_s, 2000, true, u"e1"_s);
    EkHizmetIslemleri::yaziciHizmetiKaydet(d, u"A4"_s, 200, u"a4"_s);
    EkHizmetIslemleri::wifiPaketiKaydet(d, u"1 saat"_s, 1000, u"w1"_s);
    EkHizmetIslemleri::wifiKodlariEkle(d, u"w1"_s, u"AAA BBB"_s);
    JetonMakine j;
    j.id = u"j1"_s;
    j.ad = u"Basket"_s;
    j.jetonFiyati = 1000;
    SalonIslemleri::makineKaydet(d, j);
    SalonIslemleri::bekleyenEkle(d, u"Ali"_s, 2);

    DareIslemleri::openSession(d, *d.stationById(u"ps1"_s), 2, std::nullopt, 60);
    DareIslemleri::urunEkle(d, u"ps1"_s, *DareIslemleri::urun(d, u"cay"_s), u"kurulum"_s, 2);
    DareIslemleri::openSession(d, *d.stationById(u"pc1"_s), 1, std::nullopt, std::nullopt);
    const QString hizli = DareIslemleri::hizliSatisAc(d);
    DareIslemleri::urunEkle(d, hizli, *DareIslemleri::urun(d, u"tost"_s), u"kurulum"_s, 1);
    SiraliHarita<QString, qint64> kalemler;
    kalemler.insert(u"cay"_s, 2);
    d.simSiparisEkle(u"pc1"_s, kalemler);
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"siparis"_s;
    q.masa = u"ps1"_s;
    q.kalemler = kalemler;
    d.qrIstekleri.push_back(q);
}

void kontrol(bool dogru)
{
    if (!dogru)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v || !v->is_array())
        return 0;

    saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
    AppSettings ayar;
    ayar.paket = Paket::multi;
    ayar.kullanicilar = personel();
    for (int m = 0; m < modulSayisi; ++m)
        ayar.moduller[Modul(m)] = true;
    auto d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), QList<Game>{},
        QList<Product>{urun(u"cay"_s, 1500, false), urun(u"tost"_s, 4000, false), urun(u"kola"_s, 3000, true)},
        QList<Station>{masa(u"ps1"_s, u"PS5"_s), masa(u"ps2"_s, u"PS5"_s), masa(u"pc1"_s, u"PC"_s),
                       masa(u"pool1"_s, u"Pool"_s)});
    d->ayarlar = &ayar;
    salonKur(*d);

    EkDareCihazi kasalar[2];
    kasalar[0].id = u"k1"_s;
    kasalar[1].id = u"k2"_s;
    kasalar[1].masalar = QStringList{u"ps1"_s};

    int adim = 0;
    for (const json::Value& k : v->get_array()) {
        if (++adim > 64 || !k.is_object())
            break;
        const json::Okuyucu j(k);
        const EkDareCihazi& kasa = kasalar[json::jInt(j["kasa"]) & 1];
        json::Object komutVerisi = json::jMap(j["veri"]);
        if (!komutVerisi.contains("oturum")) {
            const QList<Kullanici>& l = personel();
            const Kullanici& u = l[int(json::jInt(j["kullanici"]) & 3)];
            komutVerisi["oturum"] = json::str(EkDareIslemleri::ekDareOturumAc(*d, u.anahtar(), kasa));
        }
        saat::ilerletSn(std::clamp<qint64>(json::jInt(j["ileri"]), 0, 86400));
        try {
            const json::Object cevap = EkDareIslemleri::ekDareKomut(*d, json::jStr(j["tur"]), komutVerisi, kasa);
            kontrol(cevap.contains("ok") || cevap.contains("hata"));
        } catch (const std::exception&) {
            // Errors of the request propagate to the server, which answers 500.
        }
        kontrol(!d->islemYapan && !d->islemKasasi && !d->islemKullanicisi);
        // A stopped bill is closed from its lines as they stand; one still
        // running also owes the play so far (discounts given against the
        // play may leave that below nothing once a gift takes the play away).
        for (const auto& [id, s] : d->oturumlar)
            kontrol(s.bill.paidTotal() <= (s.endedAt || s.oyunsuz
                                               ? s.bill.total()
                                               : std::max<qint64>(0, DareIslemleri::anlikToplam(*d, id))));
    }
    saat::serbest();
    return 0;
}
