// The owner's phone commands on a small store: every kind's refusals and
// effects, who is named as the doer, the settings command and the one-day
// campaign price.

#include "data/parcalar/uzak_komutlar.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/stok_islemleri.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Station komutMasasi(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    return s;
}

Kullanici komutKullanicisi(const QString& ad, Rol rol, bool aktif = true)
{
    Kullanici k;
    k.id = ad.toLower();
    k.ad = ad;
    k.rol = rol;
    k.aktif = aktif;
    return k;
}

json::Object veri(const QString& metin)
{
    const QByteArray u = metin.toUtf8();
    const std::optional<json::Value> v = json::coz(std::string_view(u.data(), std::size_t(u.size())));
    EXPECT_TRUE(v && v->is_object()) << metin.toStdString();
    return v && v->is_object() ? v->get_object() : json::Object();
}

class UzakKomutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 1, 10, 0));
        PricingSettings t;
        t.defaultHourlyRate = 6000;
        PriceRule ps5;
        ps5.id = u"r5"_s;
        ps5.name = u"PS5"_s;
        ps5.hourlyRate = 4250;
        ps5.psType = u"PS5"_s;
        Product u;
        u.id = u"u1"_s;
        u.name = u"Kola"_s;
        u.price = 3000;
        u.stok = 10;
        d = std::make_unique<DareStore>(std::make_shared<PricingEngine>(QList<PriceRule>{ps5}, t), QList<Game>{},
                                        QList<Product>{u},
                                        QList<Station>{komutMasasi(u"a"_s, u"PS 1"_s, u"PS5"_s), komutMasasi(u"b"_s, u"PS 2"_s, u"PS4"_s),
                                                       komutMasasi(u"c"_s, u"PS 3"_s, u"PS5"_s),
                                                       komutMasasi(u"s"_s, u"Sim"_s, u"Simülatör"_s)});
        ayar.kullanicilar = {komutKullanicisi(u"Ayşe"_s, Rol::kasiyer), komutKullanicisi(u"Eski"_s, Rol::yonetici, false),
                             komutKullanicisi(u"Veli"_s, Rol::yonetici)};
        d->ayarlar = &ayar;
    }
    void TearDown() override { saat::serbest(); }

public:
    std::optional<QString> uygula(const QString& tur, const QString& v)
    {
        return d->uzakKomutUygula(tur, veri(v));
    }
    QString sonOlayYapani() const { return json::jStr(json::Okuyucu(d->olaylar.back())["kasiyer"]); }
    const Product& urun() const { return d->urunler.front(); }
    QStringList masaIdleri() const
    {
        QStringList l;
        for (const Station& s : d->masalar)
            l << s.id;
        return l;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(UzakKomutTest, TurlerinRetVeEtkileri)
{
    struct Durum
    {
        QString tur;
        QString veri;
        std::optional<QString> cevap;
        std::function<bool(const UzakKomutTest&)> etki = {};
    };
    const auto bulunmaz = [](const QString& tur) {
        return u"Bu değişikliği kasa programı tanımıyor ("_s + tur + u"). Dare programını güncelle."_s;
    };
    // Applied in order on the one store.
    const std::vector<Durum> durumlar{
        {u"fiyat"_s, uR"({"fiyat":{"satirlar":[]}})"_s, u"Fiyat bilgisi eksik."_s},
        {u"masaKaydet"_s, uR"({"masa":{"id":"","name":"X"}})"_s, u"Masa adı boş olamaz."_s},
        {u"masaKaydet"_s, uR"({"masa":{"id":"n","name":"  "}})"_s, u"Masa adı boş olamaz."_s},
        {u"masaKaydet"_s, uR"({"masa":{"id":"n","name":" ps 1 "}})"_s, u"\" ps 1 \" adında başka bir masa var."_s},
        {u"masaKaydet"_s, uR"({"masa":{"id":"n","name":"VIP 1","psType":"PS5","alan":"VIP"}})"_s, std::nullopt,
         [](const UzakKomutTest& t) { return t.d->odalar.contains(u"VIP"_s) && t.masaIdleri().last() == u"n"_s; }},
        {u"masaSirasi"_s, uR"({"ids":["c","x","a","c"]})"_s, std::nullopt,
         [](const UzakKomutTest& t) {
             return t.masaIdleri() == QStringList{u"c"_s, u"a"_s, u"b"_s, u"s"_s, u"n"_s};
         }},
        {u"urunKaydet"_s, uR"({"urun":{"id":"u1","name":" "}})"_s, u"Ürün adı boş olamaz."_s},
        {u"urunKaydet"_s, uR"({"urun":{"id":"u1","name":"Kola 33","price":3500,"stok":99}})"_s, std::nullopt,
         [](const UzakKomutTest& t) { return t.urun().stok == 10 && t.urun().price == 3500; }},
        {u"urunKaydet"_s, uR"({"urun":{"id":"u2","name":"Su","price":1000,"stok":7}})"_s, std::nullopt,
         [](const UzakKomutTest& t) { return t.d->urunler.size() == 2 && t.d->urunler.back().stok == 7; }},
        {u"stokGirisi"_s, uR"({"urunId":"u1","adet":-3})"_s, std::nullopt,
         [](const UzakKomutTest& t) { return t.urun().stok == 7; }},
        {u"stokGirisi"_s, uR"({"urunId":"u1","adet":0})"_s, u"Adet girilmedi."_s},
        {u"stokGirisi"_s, uR"({"urunId":"yok","adet":2})"_s, u"Ürün bulunamadı."_s},
        {u"fire"_s, uR"({"urunId":"u1","adet":-3})"_s, u"Adet girilmedi."_s},
        {u"fire"_s, uR"({"urunId":"u1","adet":"2"})"_s, std::nullopt,
         [](const UzakKomutTest& t) { return t.urun().stok == 5; }},
        {u"sayim"_s, uR"({"sayilanlar":{}})"_s, u"Sayılan ürün yok."_s},
        {u"gider"_s, uR"({"tutar":0})"_s, u"Tutar girilmedi."_s},
        {u"tedarikciKaydet"_s, uR"({"tedarikci":{"ad":"Toptan"}})"_s, u"Tedarikçi bilgisi eksik."_s},
        {u"tedarikciSil"_s, uR"({"id":"yok"})"_s, u"Tedarikçi bulunamadı."_s},
        {u"siparisTeslimAl"_s, uR"({"id":"yok"})"_s, u"Sipariş bulunamadı."_s},
        {u"siparisIptal"_s, uR"({"id":"yok"})"_s, u"Sipariş bulunamadı."_s},
        {u"ekipmanKaydet"_s, uR"({"id":"e1","ad":"Kulaklık","fiyat":0})"_s, u"Ad ve fiyat gir."_s},
        {u"yaziciHizmetiKaydet"_s, uR"({"id":"y1","ad":"  ","fiyat":100})"_s, u"Ad ve fiyat gir."_s},
        {u"wifiPaketiKaydet"_s, uR"({"ad":"1 saat","fiyat":100})"_s, u"Ad ve fiyat gir."_s},
        {u"wifiKodEkle"_s, uR"({"paket":"yok","kodlar":"A1"})"_s, u"Paket bulunamadı."_s},
        {u"kesintiDegistir"_s, uR"({"id":"yok","kesinti":true})"_s, u"Kayıt bulunamadı."_s},
        {u"ekipmanSil"_s, uR"({"id":"yok"})"_s, std::nullopt},
        {u"urunPasif"_s, uR"({"id":"yok"})"_s, std::nullopt},
        {u"kolTesti"_s, uR"({"kolId":"yok","id":"t1"})"_s, u"Kol kasada bulunamadı."_s},
        {u"musteriKaydet"_s, uR"({"musteri":{"id":"m1","ad":" "}})"_s, u"Müşteri adı boş olamaz."_s},
        {u"musteriKaydet"_s, uR"({"musteri":{"id":"m1","ad":"Can","limit":-1}})"_s, u"Limit eksi olamaz."_s},
        {u"musteriKaydet"_s, uR"({"musteri":{"id":"m1","ad":" Can ","telefon":" 555 ","limit":5000}})"_s, std::nullopt,
         [](const UzakKomutTest& t) {
             const Musteri& m = t.d->musteriler.back();
             return m.ad == u"Can"_s && m.telefon == u"555"_s && m.aktif && !m.kvkkOnay && m.kayitTarihi
                 && json::jStr(json::Okuyucu(t.d->olaylar.back())["aciklama"]) == u"Can telefondan eklendi"_s;
         }},
        {u"jetonMakineKaydet"_s, uR"({"makine":{"id":"j1","ad":"Langırt","jetonFiyati":0}})"_s,
         u"Jeton fiyatı 0'dan büyük olmalı."_s},
        {u"jetonMakineKaydet"_s, uR"({"makine":{"id":"j1","ad":"","jetonFiyati":100}})"_s, u"Makine adı boş olamaz."_s},
        {u"jetonMakineSil"_s, uR"({"id":"yok"})"_s, u"Makine bulunamadı."_s},
        {u"ekDareAdi"_s, uR"({"id":"yok","ad":"Bar"})"_s, u"Ek kasa bulunamadı."_s},
        {u"oyunKaydet"_s, uR"({"oyun":{"id":"g1","name":""}})"_s, u"Oyun adı boş olamaz."_s},
        {u"Fiyat"_s, u"{}"_s, bulunmaz(u"Fiyat"_s)},
        {u"yeniBirTur"_s, u"{}"_s, bulunmaz(u"yeniBirTur"_s)},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE((dr.tur + u" "_s + dr.veri).toStdString());
        EXPECT_EQ(uygula(dr.tur, dr.veri), dr.cevap);
        if (dr.etki) {
            EXPECT_TRUE(dr.etki(*this));
        }
        EXPECT_FALSE(d->islemYapan);
        EXPECT_FALSE(d->islemKullanicisi);
    }
}

// What the phone sends is held to bounds as any peer's is: its texts are cut
// by their kind (ids, names, free texts), and a list, number, nesting or key
// beyond the bounds refuses the command with nothing changed.
TEST_F(UzakKomutTest, KomutunIcerigiSinirlarinaTutulur)
{
    const auto uzun = [](qsizetype n, QChar c) { return QString(n, c); };
    const auto jsonMetni = [](const json::Object& o) { return QString::fromStdString(json::yaz(o)); };
    const QString reddi = u"Komut kasanın sınırlarını aşıyor: "_s;

    // Texts: the customer's id, name, phone and note; a product's name; an
    // expense's description.
    json::Object musteri{{"id", json::str(uzun(300, u'i'))},
                         {"ad", json::str(uzun(5'000, u'a'))},
                         {"telefon", json::str(uzun(5'000, u'5'))},
                         {"not", json::str(uzun(50'000, u'n'))}};
    ASSERT_EQ(uygula(u"musteriKaydet"_s, jsonMetni(json::Object{{"musteri", musteri}})), std::nullopt);
    const Musteri& m = d->musteriler.back();
    EXPECT_EQ(m.id.size(), 64);
    EXPECT_EQ(m.ad.size(), 100);
    EXPECT_EQ(m.telefon.size(), 64);
    EXPECT_EQ(m.not_.size(), 2'000);
    EXPECT_LE(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]).size(), 100 + 20);
    ASSERT_EQ(uygula(u"urunKaydet"_s, jsonMetni(json::Object{{"urun", json::Object{{"id", "u2"},
                                                                                {"name", json::str(uzun(5'000, u'k'))},
                                                                                {"price", 1000}}}})),
              std::nullopt);
    EXPECT_EQ(d->urunler.back().name.size(), 100);

    struct Ret
    {
        const char* ad;
        QString tur;
        json::Object veri;
        QString neden;
    };
    json::Array cokMasa;
    for (int i = 0; i < 5'001; ++i)
        cokMasa.push_back("c");
    json::Value derin = json::Array{1};
    for (int i = 0; i < 10; ++i)
        derin = json::Array{std::move(derin)};
    json::Object uzunAnahtar{{"urunId", "u1"}, {"adet", 5}};
    uzunAnahtar[uzun(65, u'k').toStdString()] = 1;
    const std::vector<Ret> retler{
        {"a stock count past any sum", u"stokGirisi"_s,
         json::Object{{"urunId", "u1"}, {"adet", std::int64_t(1'000'000'000'000'001)}}, u"bir sayı sınırın dışında"_s},
        {"an amount that is no number", u"gider"_s, json::Object{{"tutar", 1e300}, {"aciklama", "x"}},
         u"bir sayı sınırın dışında"_s},
        {"a list longer than any venue's", u"masaSirasi"_s, json::Object{{"ids", std::move(cokMasa)}},
         u"bir liste 5000 öğeden uzun"_s},
        {"nesting too deep", u"gider"_s, json::Object{{"tutar", 100}, {"aciklama", "x"}, {"ek", std::move(derin)}},
         u"iç içe 10 kattan derin"_s},
        {"a key longer than an id", u"stokGirisi"_s, std::move(uzunAnahtar), u"bir alan adı 64 karakterden uzun"_s},
    };
    const QStringList masalar = masaIdleri();
    for (const Ret& r : retler) {
        SCOPED_TRACE(r.ad);
        const qsizetype olaylar = d->olaylar.size();
        EXPECT_EQ(d->uzakKomutUygula(r.tur, r.veri), reddi + r.neden + u'.');
        EXPECT_EQ(urun().stok, 10);
        EXPECT_EQ(masaIdleri(), masalar);
        EXPECT_EQ(d->olaylar.size(), olaylar) << "a refused command changes nothing";
        EXPECT_FALSE(d->islemYapan);
    }
}

// Every amount a command carries is held to the register's own money bound
// and every count of units to the stock's bound, which keeps units × price
// inside qint64; what the stock already holds counts, so repeated entries
// cannot carry it past the bound. Each figure at its bound is taken, one
// past it refused with its sentence and nothing changed; the stock values
// of figures at their bounds stay exact, and a sum past qint64 stops there.
TEST_F(UzakKomutTest, SayilarKasaninSinirlarinda)
{
    const qint64 tl = money::enBuyukTutar;
    const qint64 adet = StokIslemleri::enBuyukAdet;
    const auto n = [](qint64 x) { return QString::number(x); };
    const QString sinirDisi = u"Komut kasanın sınırlarını aşıyor: bir sayı sınırın dışında."_s;
    const QString adetFazla = u"Adet en fazla 9.999.999 olabilir."_s;
    struct Durum
    {
        QString tur;
        QString veri;
        std::optional<QString> cevap;
        std::function<bool(const UzakKomutTest&)> etki = {};
    };
    const auto kola = [](const UzakKomutTest& t) { return t.urun(); };
    // Applied in order on the one store; Kola starts with 10 units.
    const std::vector<Durum> durumlar{
        {u"gider"_s, u"{\"tutar\":"_s + n(tl) + u"}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return t.d->giderler.back().tutar == tl; }},
        {u"gider"_s, u"{\"tutar\":"_s + n(tl + 1) + u"}"_s, sinirDisi},
        {u"musteriKaydet"_s, u"{\"musteri\":{\"id\":\"m1\",\"ad\":\"Can\",\"limit\":"_s + n(tl) + u"}}"_s,
         std::nullopt},
        {u"musteriKaydet"_s, u"{\"musteri\":{\"id\":\"m2\",\"ad\":\"Cem\",\"limit\":"_s + n(tl + 1) + u"}}"_s,
         sinirDisi},
        {u"urunKaydet"_s,
         u"{\"urun\":{\"id\":\"u2\",\"name\":\"Su\",\"price\":"_s + n(tl) + u",\"maliyet\":"_s + n(tl)
             + u",\"stok\":"_s + n(adet) + u",\"kritikStok\":"_s + n(-adet) + u"}}"_s,
         std::nullopt, [&](const UzakKomutTest& t) { return t.d->urunler.back().stok == adet; }},
        {u"urunKaydet"_s, u"{\"urun\":{\"id\":\"u3\",\"name\":\"Ayran\",\"maliyet\":"_s + n(tl + 1) + u"}}"_s,
         sinirDisi},
        {u"urunKaydet"_s, u"{\"urun\":{\"id\":\"u3\",\"name\":\"Ayran\",\"stok\":"_s + n(adet + 1) + u"}}"_s,
         u"Stok en fazla 9.999.999 adet olabilir."_s},
        {u"urunKaydet"_s, u"{\"urun\":{\"id\":\"u3\",\"name\":\"Ayran\",\"kritikStok\":"_s + n(-adet - 1) + u"}}"_s,
         u"Kritik stok en fazla 9.999.999 adet olabilir."_s},
        // Up to the bound in one entry at the largest cost, then one more unit.
        {u"stokGirisi"_s, u"{\"urunId\":\"u1\",\"adet\":"_s + n(adet - 10) + u",\"birimMaliyet\":"_s + n(tl) + u"}"_s,
         std::nullopt, [&](const UzakKomutTest& t) { return kola(t).stok == adet && kola(t).maliyet == tl; }},
        {u"stokGirisi"_s, uR"({"urunId":"u1","adet":1})"_s, u"Kola stoğu en fazla 9.999.999 adet olabilir."_s},
        {u"stokGirisi"_s, u"{\"urunId\":\"u1\",\"adet\":"_s + n(-adet - 1) + u"}"_s, adetFazla},
        {u"stokGirisi"_s, u"{\"urunId\":\"u1\",\"adet\":-1,\"birimMaliyet\":"_s + n(tl + 1) + u"}"_s, sinirDisi},
        // Waste down to the bound below zero, then one more unit.
        {u"fire"_s, u"{\"urunId\":\"u1\",\"adet\":"_s + n(adet) + u"}"_s, std::nullopt},
        {u"fire"_s, u"{\"urunId\":\"u1\",\"adet\":"_s + n(adet) + u"}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return kola(t).stok == -adet; }},
        {u"fire"_s, uR"({"urunId":"u1","adet":1})"_s, u"Kola stoğu -9.999.999 adedin altına inemez."_s},
        {u"fire"_s, u"{\"urunId\":\"u1\",\"adet\":"_s + n(adet + 1) + u"}"_s, adetFazla},
        {u"sayim"_s, u"{\"sayilanlar\":{\"u1\":"_s + n(adet + 1) + u"}}"_s, adetFazla},
        {u"sayim"_s, u"{\"sayilanlar\":{\"u1\":"_s + n(adet) + u"}}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return kola(t).stok == adet; }},
        {u"tedarikciKaydet"_s, uR"({"tedarikci":{"id":"t1","ad":"Toptan","ziyaret":[2],"urunler":["u1","u2"]}})"_s, std::nullopt},
        {u"siparisVer"_s, u"{\"id\":\"s1\",\"tedarikciId\":\"t1\",\"kalemler\":{\"u1\":"_s + n(adet + 1) + u"}}"_s,
         adetFazla},
        {u"siparisVer"_s, u"{\"id\":\"s1\",\"tedarikciId\":\"t1\",\"kalemler\":{\"u1\":"_s + n(adet) + u"}}"_s,
         std::nullopt},
        // Kola is at its bound already: the delivery is refused whole.
        {u"siparisTeslimAl"_s, u"{\"id\":\"s1\",\"gelen\":{\"u2\":0,\"u1\":1}}"_s,
         u"Kola stoğu en fazla 9.999.999 adet olabilir."_s,
         [&](const UzakKomutTest& t) { return t.d->tedarikciSiparisleri.back().bekliyor(); }},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE((dr.tur + u" "_s + dr.veri).toStdString());
        const Product once = urun();
        const qsizetype hareketler = d->stokHareketleri.size();
        const std::optional<QString> cevap = uygula(dr.tur, dr.veri);
        EXPECT_EQ(cevap, dr.cevap) << cevap.value_or(u"-"_s).toStdString();
        if (dr.etki) {
            EXPECT_TRUE(dr.etki(*this));
        }
        if (dr.cevap) {
            EXPECT_EQ(urun().stok, once.stok);
            EXPECT_EQ(urun().maliyet, once.maliyet);
            EXPECT_EQ(d->stokHareketleri.size(), hareketler);
        }
    }

    // Kola and Su at the bounds: 9.999.999 units at 999.999.999,99 TL each.
    const qint64 birUrun = adet * tl;
    EXPECT_EQ(StokIslemleri::stokDegeri(*d), 2 * birUrun);
    EXPECT_EQ(StokIslemleri::stokSatisDegeri(*d), adet * 3000 + birUrun);
    // Ten more such products are worth more than qint64 holds: the sums stop
    // at its end.
    for (int i = 3; i <= 12; ++i)
        ASSERT_EQ(uygula(u"urunKaydet"_s, u"{\"urun\":{\"id\":\"u"_s + n(i) + u"\",\"name\":\"Ürün "_s + n(i)
                                              + u"\",\"price\":"_s + n(tl) + u",\"maliyet\":"_s + n(tl)
                                              + u",\"stok\":"_s + n(adet) + u"}}"_s),
                  std::nullopt);
    EXPECT_EQ(StokIslemleri::stokDegeri(*d), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StokIslemleri::stokSatisDegeri(*d), std::numeric_limits<qint64>::max());
}

// Every amount is held to the money bound however the phone writes it: a
// JSON number or a text of digits ("1000000000000000" reads as a number).
// Commands refuse an amount past the bound, and a negative price or cost,
// with a sentence and change nothing; settings read a money value to
// 0 … the bound and the gift percent to 0 … 100. Applied in order on the
// one store.
TEST_F(UzakKomutTest, MetinOlarakYazilanTutarlarDaSinirda)
{
    const qint64 tl = money::enBuyukTutar;
    const auto n = [](qint64 x) { return QString::number(x); };
    const auto m = [](const QString& x) { return u"\""_s + x + u"\""_s; };
    const QString onTrilyon = u"1000000000000000"_s;
    const QString yariInt64 = u"4611686018427387904"_s;
    const QString sinirDisi = u"Komut kasanın sınırlarını aşıyor: bir sayı sınırın dışında."_s;
    const auto enFazla = [](const QString& ne) { return ne + u" en fazla 999.999.999,99 TL olabilir."_s; };
    const auto eksi = [](const QString& ne) { return ne + u" eksi olamaz."_s; };
    struct Durum
    {
        QString tur;
        QString veri;
        std::optional<QString> cevap;
        std::function<bool(const UzakKomutTest&)> etki = {};
    };
    const auto ayarlar = [](const QString& v) { return u"{\"ayarlar\":"_s + v + u"}"_s; };
    const auto son = [](const auto& liste) { return liste.back(); };
    const std::vector<Durum> durumlar{
        // Expenses.
        {u"gider"_s, u"{\"tutar\":"_s + m(n(tl)) + u"}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return son(t.d->giderler).tutar == tl; }},
        {u"gider"_s, u"{\"tutar\":"_s + m(n(tl + 1)) + u"}"_s, enFazla(u"Tutar"_s)},
        {u"gider"_s, u"{\"tutar\":"_s + m(onTrilyon) + u"}"_s, enFazla(u"Tutar"_s)},
        {u"gider"_s, u"{\"tutar\":"_s + m(yariInt64) + u",\"yontem\":\"kart\"}"_s, enFazla(u"Tutar"_s)},
        // Wi-Fi packages, printer services, equipment, token machines.
        {u"wifiPaketiKaydet"_s, u"{\"id\":\"w1\",\"ad\":\"1 saat\",\"fiyat\":"_s + m(n(tl)) + u"}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return son(t.d->wifiPaketleri).fiyat == tl; }},
        {u"wifiPaketiKaydet"_s, u"{\"id\":\"w2\",\"ad\":\"Gün\",\"fiyat\":"_s + m(onTrilyon) + u"}"_s,
         enFazla(u"Fiyat"_s)},
        {u"wifiPaketiKaydet"_s, u"{\"id\":\"w1\",\"ad\":\"1 saat\",\"fiyat\":"_s + m(yariInt64) + u"}"_s,
         enFazla(u"Fiyat"_s), [&](const UzakKomutTest& t) { return son(t.d->wifiPaketleri).fiyat == tl; }},
        {u"yaziciHizmetiKaydet"_s, u"{\"id\":\"y1\",\"ad\":\"A4\",\"fiyat\":"_s + m(onTrilyon) + u"}"_s,
         enFazla(u"Fiyat"_s)},
        {u"yaziciHizmetiKaydet"_s,
         u"{\"id\":\"y1\",\"ad\":\"A4\",\"fiyat\":200,\"kademeler\":[{\"adet\":10,\"fiyat\":"_s + m(yariInt64) + u"}]}"_s,
         enFazla(u"Kademe fiyatı"_s)},
        {u"yaziciHizmetiKaydet"_s, uR"({"id":"y1","ad":"A4","fiyat":200,"kademeler":[{"adet":10,"fiyat":-50}]})"_s,
         eksi(u"Kademe fiyatı"_s)},
        {u"yaziciHizmetiKaydet"_s,
         u"{\"id\":\"y1\",\"ad\":\"A4\",\"fiyat\":"_s + m(n(tl)) + u",\"kademeler\":[{\"adet\":10,\"fiyat\":"_s
             + n(tl) + u"}]}"_s,
         std::nullopt, [&](const UzakKomutTest& t) { return son(t.d->yaziciHizmetleri).kademeler.front().fiyat == tl; }},
        {u"ekipmanKaydet"_s, u"{\"id\":\"e1\",\"ad\":\"Direksiyon\",\"fiyat\":"_s + m(onTrilyon) + u"}"_s,
         enFazla(u"Fiyat"_s)},
        {u"ekipmanKaydet"_s, u"{\"id\":\"e1\",\"ad\":\"Direksiyon\",\"fiyat\":"_s + m(n(tl)) + u"}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return son(t.d->ekipmanlar).fiyat == tl; }},
        {u"jetonMakineKaydet"_s,
         u"{\"makine\":{\"id\":\"j1\",\"ad\":\"Air hokey\",\"jetonFiyati\":"_s + m(yariInt64) + u"}}"_s,
         enFazla(u"Jeton fiyatı"_s)},
        {u"jetonMakineKaydet"_s, u"{\"makine\":{\"id\":\"j1\",\"ad\":\"Air hokey\",\"jetonFiyati\":"_s + m(n(tl)) + u"}}"_s,
         std::nullopt, [&](const UzakKomutTest& t) { return son(t.d->jetonMakineleri).jetonFiyati == tl; }},
        // A customer's credit limit.
        {u"musteriKaydet"_s, u"{\"musteri\":{\"id\":\"m1\",\"ad\":\"Can\",\"limit\":"_s + m(onTrilyon) + u"}}"_s,
         enFazla(u"Limit"_s)},
        // Products and stock entries: no price or cost below zero.
        {u"urunKaydet"_s, uR"({"urun":{"id":"u2","name":"Su","price":"-100"}})"_s, eksi(u"Satış fiyatı"_s)},
        {u"urunKaydet"_s, uR"({"urun":{"id":"u2","name":"Su","price":100,"maliyet":-1}})"_s, eksi(u"Alış fiyatı"_s)},
        {u"stokGirisi"_s, uR"({"urunId":"u1","adet":5,"birimMaliyet":"-1"})"_s, eksi(u"Alış fiyatı"_s)},
        // The tariff as the register reads it.
        {u"fiyat"_s, u"{\"fiyat\":{\"ayarlar\":{},\"satirlar\":[{\"id\":\"r\",\"hourlyRate\":"_s + m(onTrilyon) + u"}]}}"_s,
         sinirDisi},
        {u"fiyat"_s, u"{\"fiyat\":{\"ayarlar\":{\"defaultHourlyRate\":"_s + m(yariInt64) + u"}}}"_s, sinirDisi},
        {u"fiyat"_s, u"{\"fiyat\":{\"ayarlar\":{\"defaultHourlyRate\":"_s + m(n(tl)) + u"}}}"_s, std::nullopt,
         [&](const UzakKomutTest& t) { return t.d->engine->settings().defaultHourlyRate == tl; }},
        // Settings: money to 0 … the bound, the gift percent to 0 … 100.
        {u"ayarlar"_s, ayarlar(u"{\"randevuKapora\":"_s + onTrilyon + u"}"_s), sinirDisi},
        {u"ayarlar"_s,
         ayarlar(u"{\"randevuKapora\":"_s + m(onTrilyon) + u",\"kiralamaKolDepozito\":"_s + m(onTrilyon)
                 + u",\"kiralamaKolEk\":"_s + m(yariInt64) + u",\"kiralamaKolGunluk\":-500,\"bakiyeHediyeAlt\":"_s
                 + m(u"-100"_s) + u",\"kiralamaFiyatlari\":{\"PS5\":{\"gunluk\":"_s + m(yariInt64)
                 + u",\"depozito\":-1}},\"bakiyeHediyeYuzde\":2147483647}"_s),
         std::nullopt,
         [&](const UzakKomutTest& t) {
             const AppSettings& a = t.ayar;
             return a.randevuKapora == tl && a.kiralamaKolDepozito == tl && a.kiralamaKolEk == tl
                 && a.kiralamaKolGunluk == 0 && a.bakiyeHediyeAlt == 0 && a.kiralamaFiyati(u"PS5"_s).gunluk == tl
                 && a.kiralamaFiyati(u"PS5"_s).depozito == 0 && a.bakiyeHediyeYuzde == 100;
         }},
        {u"ayarlar"_s, ayarlar(u"{\"randevuKapora\":"_s + n(tl) + u",\"bakiyeHediyeYuzde\":\"101\"}"_s), std::nullopt,
         [&](const UzakKomutTest& t) { return t.ayar.randevuKapora == tl && t.ayar.bakiyeHediyeYuzde == 100; }},
        {u"ayarlar"_s, ayarlar(uR"({"bakiyeHediyeYuzde":100})"_s), std::nullopt,
         [](const UzakKomutTest& t) { return t.ayar.bakiyeHediyeYuzde == 100; }},
        {u"ayarlar"_s, ayarlar(uR"({"bakiyeHediyeYuzde":"-5"})"_s), std::nullopt,
         [](const UzakKomutTest& t) { return t.ayar.bakiyeHediyeYuzde == 0; }},
    };
    // What a refused command must leave as it was.
    const auto durum = [](const UzakKomutTest& t) {
        QStringList l;
        l << QString::fromStdString(json::yaz(json::Value(t.ayar.toJson())));
        l << QString::number(t.d->giderler.size()) << QString::number(t.d->dareHareketleri.size());
        for (const WifiPaketi& w : t.d->wifiPaketleri)
            l << w.id + u'=' + QString::number(w.fiyat);
        for (const YaziciHizmeti& y : t.d->yaziciHizmetleri)
            l << y.id + u'=' + QString::number(y.fiyat) + u'/' + QString::number(y.kademeler.size());
        for (const Ekipman& e : t.d->ekipmanlar)
            l << e.id + u'=' + QString::number(e.fiyat);
        for (const JetonMakine& j : t.d->jetonMakineleri)
            l << j.id + u'=' + QString::number(j.jetonFiyati);
        for (const Musteri& k : t.d->musteriler)
            l << k.id;
        for (const Product& p : t.d->urunler)
            l << p.id + u'=' + QString::number(p.stok) + u'/' + QString::number(p.maliyet);
        l << QString::number(t.d->engine->settings().defaultHourlyRate) << QString::number(t.d->engine->rules().size());
        return l;
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE((dr.tur + u" "_s + dr.veri).toStdString());
        const QStringList once = durum(*this);
        const std::optional<QString> cevap = uygula(dr.tur, dr.veri);
        EXPECT_EQ(cevap, dr.cevap) << cevap.value_or(u"-"_s).toStdString();
        if (dr.etki) {
            EXPECT_TRUE(dr.etki(*this));
        }
        if (dr.cevap) {
            EXPECT_EQ(durum(*this), once);
        }
    }
}

// The kinds' accepted paths, applied in order on the one store: each leaves
// its mark where the register's own screens would.
TEST_F(UzakKomutTest, TurlerinKabulYollari)
{
    d->onayIstekleri.insert(u"o1"_s, OnayIstegi{saat::simdi(), u"bekliyor"_s, {}});
    KesintiKaydi k;
    k.id = u"k1"_s;
    k.bas = saat::simdi().addSecs(-600);
    k.bit = saat::simdi().addSecs(-300);
    d->kesintiler.ekle(k);

    struct Durum
    {
        QString tur;
        QString veri;
        std::function<bool(const UzakKomutTest&)> etki;
    };
    const auto bul = [](const auto& liste, const QString& id) {
        for (const auto& x : liste)
            if (x.id == id)
                return true;
        return false;
    };
    const std::vector<Durum> durumlar{
        {u"fiyat"_s,
         uR"({"fiyat":{"ayarlar":{"defaultHourlyRate":7000},"satirlar":[],"ozelGunler":[{"date":"2026-05-19T00:00:00.000","name":"Bayram"}]}})"_s,
         [](const UzakKomutTest& t) {
             return t.d->engine->settings().defaultHourlyRate == 7000 && t.d->engine->rules().isEmpty()
                 && t.d->engine->specialDays().size() == 1;
         }},
        {u"odaEkle"_s, uR"({"ad":"Bahçe"})"_s, [](const UzakKomutTest& t) { return t.d->odalar.contains(u"Bahçe"_s); }},
        {u"odaAdi"_s, uR"({"eski":"Bahçe","yeni":"Teras"})"_s,
         [](const UzakKomutTest& t) { return t.d->odalar.contains(u"Teras"_s) && !t.d->odalar.contains(u"Bahçe"_s); }},
        {u"odaSil"_s, uR"({"ad":"Teras"})"_s, [](const UzakKomutTest& t) { return !t.d->odalar.contains(u"Teras"_s); }},
        {u"masaSil"_s, uR"({"id":"b"})"_s, [](const UzakKomutTest& t) { return !t.masaIdleri().contains(u"b"_s); }},
        {u"oyunKaydet"_s, uR"({"oyun":{"id":"g1","name":"FIFA"}})"_s,
         [](const UzakKomutTest& t) { return t.d->oyunlar.size() == 1 && t.d->oyunlar.front().name == u"FIFA"_s; }},
        {u"oyunSil"_s, uR"({"id":"g1"})"_s, [](const UzakKomutTest& t) { return t.d->oyunlar.isEmpty(); }},
        {u"urunPasif"_s, uR"({"id":"u1"})"_s, [](const UzakKomutTest& t) { return !t.urun().aktif; }},
        {u"urunPasif"_s, uR"({"id":"u1","pasif":false})"_s, [](const UzakKomutTest& t) { return t.urun().aktif; }},
        {u"sayim"_s, uR"({"sayilanlar":{"u1":4}})"_s,
         [](const UzakKomutTest& t) { return t.urun().stok == 4 && t.d->sayimlar.size() == 1; }},
        {u"gider"_s, uR"({"tutar":2500,"aciklama":"Çay ocağı","yontem":"kart"})"_s,
         [](const UzakKomutTest& t) {
             const Gider& g = t.d->giderler.back();
             return t.d->giderler.size() == 1 && g.tutar == 2500 && g.kategori == u"Diğer"_s && g.yontem == PayMethod::kart;
         }},
        {u"vardiyaPlani"_s, uR"({"satirlar":[{"id":"v1","kullanici":"ayşe","gun":9,"bas":600,"bit":1080}]})"_s,
         [](const UzakKomutTest& t) { return t.d->vardiyaPlani.size() == 1 && t.d->vardiyaPlani.front().gun == 7; }},
        {u"tedarikciKaydet"_s, uR"({"tedarikci":{"id":"t1","ad":"Toptan","ziyaret":[2],"urunler":["u1"]}})"_s,
         [bul](const UzakKomutTest& t) { return bul(t.d->tedarikciler, u"t1"_s); }},
        {u"siparisVer"_s, uR"({"id":"s1","tedarikciId":"t1","kalemler":{"u1":12}})"_s,
         [](const UzakKomutTest& t) {
             return t.d->tedarikciSiparisleri.size() == 1 && t.d->tedarikciSiparisleri.front().bekliyor();
         }},
        {u"siparisTeslimAl"_s, uR"({"id":"s1","gelen":{"u1":10}})"_s,
         [](const UzakKomutTest& t) {
             return t.urun().stok == 14 && t.d->tedarikciSiparisleri.front().durum == TedarikciSiparisi::durumTeslim;
         }},
        {u"siparisVer"_s, uR"({"id":"s2","tedarikciId":"t1","kalemler":{"u1":1}})"_s,
         [](const UzakKomutTest& t) { return t.d->tedarikciSiparisleri.size() == 2; }},
        {u"siparisIptal"_s, uR"({"id":"s2"})"_s,
         [](const UzakKomutTest& t) {
             return t.d->tedarikciSiparisleri.back().durum == TedarikciSiparisi::durumIptal && t.urun().stok == 14;
         }},
        // A supplier with orders is kept for their history, marked inactive.
        {u"tedarikciSil"_s, uR"({"id":"t1"})"_s,
         [](const UzakKomutTest& t) { return t.d->tedarikciler.size() == 1 && !t.d->tedarikciler.front().aktif; }},
        {u"ekipmanKaydet"_s, uR"({"id":"e1","ad":"Kulaklık","fiyat":500,"saatlik":true})"_s,
         [](const UzakKomutTest& t) {
             return t.d->ekipmanlar.size() == 1 && t.d->ekipmanlar.front().saatlik && t.d->ekipmanlar.front().fiyat == 500;
         }},
        {u"ekipmanSil"_s, uR"({"id":"e1"})"_s, [](const UzakKomutTest& t) { return t.d->ekipmanlar.isEmpty(); }},
        {u"yaziciHizmetiKaydet"_s, uR"({"id":"y1","ad":"A4 çıktı","fiyat":200})"_s,
         [bul](const UzakKomutTest& t) { return bul(t.d->yaziciHizmetleri, u"y1"_s); }},
        {u"yaziciHizmetiSil"_s, uR"({"id":"y1"})"_s,
         [bul](const UzakKomutTest& t) { return !bul(t.d->yaziciHizmetleri, u"y1"_s); }},
        {u"wifiPaketiKaydet"_s, uR"({"id":"w1","ad":"1 saat","fiyat":1000})"_s,
         [bul](const UzakKomutTest& t) { return bul(t.d->wifiPaketleri, u"w1"_s); }},
        {u"wifiKodEkle"_s, uR"({"paket":"w1","kodlar":"A1\nB2"})"_s,
         [](const UzakKomutTest& t) { return t.d->wifiKodlari.size() == 2; }},
        {u"wifiPaketiSil"_s, uR"({"id":"w1"})"_s,
         [bul](const UzakKomutTest& t) { return !bul(t.d->wifiPaketleri, u"w1"_s); }},
        {u"kesintiDegistir"_s, uR"({"id":"k1","kesinti":true})"_s,
         [](const UzakKomutTest& t) { return t.d->kesintiler.front().kesinti; }},
        {u"onay"_s, uR"({"id":"o1","onay":true,"yapan":"Veli"})"_s,
         [](const UzakKomutTest& t) {
             const OnayIstegi* o = t.d->onayIstekleri.find(u"o1"_s);
             return o && o->durum == u"onay"_s && o->cevaplayan == u"Veli"_s;
         }},
        {u"jetonMakineKaydet"_s, uR"({"makine":{"id":"j1","ad":"Langırt","jetonFiyati":1000}})"_s,
         [](const UzakKomutTest& t) {
             return t.d->jetonMakineleri.size() == 1 && t.d->jetonMakineleri.front().aktif
                 && t.d->jetonMakineleri.front().jetonFiyati == 1000;
         }},
        // A machine keeps its sales history: it is marked deleted.
        {u"jetonMakineSil"_s, uR"({"id":"j1"})"_s,
         [](const UzakKomutTest& t) {
             return t.d->jetonMakineleri.front().silindi && !t.d->jetonMakineleri.front().aktif;
         }},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE((dr.tur + u" "_s + dr.veri).toStdString());
        EXPECT_EQ(uygula(dr.tur, dr.veri), std::nullopt);
        EXPECT_TRUE(dr.etki(*this));
        EXPECT_FALSE(d->islemYapan);
    }
    // An answered approval is not answered again.
    EXPECT_EQ(uygula(u"onay"_s, uR"({"id":"o1","onay":false})"_s), u"Bu istek zaten cevaplandı."_s);
}

// Whatever a store operation throws comes back as the command's refusal and
// still clears the doer.
TEST_F(UzakKomutTest, FirlatilanHataRetOlurYapanTemizlenir)
{
    QObject::connect(d.get(), &DareStore::degisti, d.get(), [] { throw std::runtime_error("disk dolu"); });
    EXPECT_EQ(uygula(u"odaEkle"_s, uR"({"ad":"Bahçe"})"_s), u"Değişiklik uygulanamadı: disk dolu"_s);
    EXPECT_FALSE(d->islemYapan);
    EXPECT_FALSE(d->islemKullanicisi);
}

TEST_F(UzakKomutTest, YapanIlkEtkinYoneticiYoksaYerlesikKayit)
{
    ASSERT_EQ(uygula(u"musteriKaydet"_s, uR"({"musteri":{"id":"m1","ad":"Can"}})"_s), std::nullopt);
    EXPECT_EQ(sonOlayYapani(), u"Veli · telefon"_s);

    ayar.kullanicilar[2].aktif = false;
    ASSERT_EQ(uygula(u"musteriKaydet"_s, uR"({"musteri":{"id":"m1","ad":"Can B"}})"_s), std::nullopt);
    EXPECT_EQ(sonOlayYapani(), u"Yönetici · telefon"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]), u"Can B telefondan güncellendi"_s);
    // The built-in record acts only: it never becomes a user.
    EXPECT_EQ(ayar.kullanicilar.size(), 3);
    EXPECT_FALSE(d->islemYapan);

    d->ayarlar = nullptr;
    ASSERT_EQ(uygula(u"musteriKaydet"_s, uR"({"musteri":{"id":"m2","ad":"Ece"}})"_s), std::nullopt);
    EXPECT_EQ(sonOlayYapani(), u"Yönetici · telefon"_s);
    for (const QString& tur : {u"ayarlar"_s, u"ekDareMasalari"_s, u"ekDareAdi"_s, u"ekDareSil"_s})
        EXPECT_EQ(uygula(tur, uR"({"id":"e1","ayarlar":{}})"_s), u"Kasada ayarlar yüklenmedi."_s);
}

TEST_F(UzakKomutTest, KolTestiBirKezArizaBirKez)
{
    Kol k;
    k.id = u"k1"_s;
    k.ad = u"Kol 1"_s;
    d->kollar.ekle(k);
    const QString komut = uR"({"kolId":"k1","id":"t1","ariza":true,"sonuc":{"model":"DualSense"}})"_s;
    EXPECT_EQ(uygula(u"kolTesti"_s, komut), std::nullopt);
    EXPECT_EQ(uygula(u"kolTesti"_s, komut), std::nullopt);
    EXPECT_EQ(d->kolTestleri.size(), 1);
    EXPECT_EQ(d->kollar.front().durum, KolDurumu::arizali);
    const qsizetype ariza = d->arizalar.size();
    EXPECT_EQ(uygula(u"kolTesti"_s, uR"({"kolId":"k1","id":"t2","ariza":true})"_s), std::nullopt);
    EXPECT_EQ(d->kolTestleri.size(), 2);
    EXPECT_EQ(d->arizalar.size(), ariza);
}

TEST_F(UzakKomutTest, NotlarYalnizYoneticininkiTelefondanDegisir)
{
    DareNotu kasiyer;
    kasiyer.id = u"n1"_s;
    kasiyer.metin = u"Kasiyerin"_s;
    DareNotu yonetici;
    yonetici.id = u"n2"_s;
    yonetici.metin = u"Yöneticinin"_s;
    yonetici.yonetici = true;
    d->notlar.ekle(kasiyer);
    d->notlar.ekle(yonetici);
    EXPECT_EQ(uygula(u"notSil"_s, uR"({"id":"n1"})"_s), u"Bu not telefondan silinemez."_s);
    EXPECT_EQ(uygula(u"notKaydet"_s, uR"({"id":"n1","metin":"x"})"_s), u"Bu not telefondan değiştirilemez."_s);
    EXPECT_EQ(uygula(u"notSil"_s, uR"({"id":"n2"})"_s), std::nullopt);
    EXPECT_EQ(uygula(u"notSil"_s, uR"({"id":"yok"})"_s), std::nullopt);
    ASSERT_EQ(d->notlar.size(), 1);
    EXPECT_EQ(uygula(u"notKaydet"_s, uR"({"metin":"Telefondan","yazan":"Patron"})"_s), std::nullopt);
    ASSERT_EQ(d->notlar.size(), 2);
    EXPECT_TRUE(d->notlar.back().yonetici);
    EXPECT_EQ(d->notlar.back().yazan, u"Patron"_s);
}

TEST_F(UzakKomutTest, EkKasaMasalariAdiVeSilinmesi)
{
    EkDareCihazi e;
    e.id = u"e1"_s;
    e.ad = u"Bar"_s;
    ayar.ekKasalar << e;
    EXPECT_EQ(uygula(u"ekDareMasalari"_s, uR"({"id":"e1","masalar":["a","b","a"]})"_s), std::nullopt);
    EXPECT_EQ(ayar.ekKasalar.front().masalar, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(uygula(u"ekDareMasalari"_s, uR"({"id":"e1"})"_s), std::nullopt);
    EXPECT_FALSE(ayar.ekKasalar.front().masalar);
    EXPECT_EQ(uygula(u"ekDareAdi"_s, uR"({"id":"e1","ad":"  "})"_s), u"Ad yaz."_s);
    EXPECT_EQ(uygula(u"ekDareAdi"_s, uR"({"id":"e1","ad":" Teras "})"_s), std::nullopt);
    EXPECT_EQ(uygula(u"ekDareSil"_s, uR"({"id":"e1"})"_s), std::nullopt);
    EXPECT_TRUE(ayar.ekKasalar.isEmpty());
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]), u"Teras telefondan kaldırıldı"_s);
}

class UzakAyarTest : public UzakKomutTest
{
protected:
    std::optional<QString> ayarla(const QString& v) { return uygula(u"ayarlar"_s, u"{\"ayarlar\":"_s + v + u"}"_s); }
    json::Object form() const { return ayar.toJson(); }
};

TEST_F(UzakAyarTest, ModulVeTercihBirlesirGerisiKalir)
{
    json::Object tercihler;
    tercihler["a"] = "1";
    tercihler["b"] = "2";
    json::Object ilk = form();
    ilk["tercihler"] = tercihler;
    ayar.yukle(ilk, true);
    const json::Object once = form();

    ASSERT_EQ(ayarla(uR"({"moduller":{"qrMenu":true},"bilinmeyen":1})"_s), std::nullopt);
    json::Object sonra = form();
    EXPECT_TRUE(json::jBool(json::Okuyucu(json::Okuyucu(sonra)["moduller"])["qrMenu"]));
    json::Object a = once, b = sonra;
    a.erase("moduller");
    b.erase("moduller");
    EXPECT_EQ(json::yaz(a), json::yaz(b));

    ASSERT_EQ(ayarla(uR"({"tercihler":{"a":null,"c":"3"}})"_s), std::nullopt);
    const json::Object son = form();
    const json::Okuyucu t{json::Okuyucu(son)["tercihler"]};
    EXPECT_FALSE(t.varMi("a"));
    EXPECT_EQ(json::jStr(t["b"]), u"2"_s);
    EXPECT_EQ(json::jStr(t["c"]), u"3"_s);
}

TEST_F(UzakAyarTest, SinirlarIcinde)
{
    ASSERT_EQ(ayarla(uR"({"otomatikKilitDakika":7,"sadakatYuzde":80,"kacakKontrolDakika":0})"_s), std::nullopt);
    const json::Object sonuc = form();
    const json::Okuyucu f(sonuc);
    EXPECT_EQ(json::jInt(f["otomatikKilitDakika"]), 0);
    EXPECT_EQ(json::jInt(f["sadakatYuzde"]), 50);
    EXPECT_EQ(json::jInt(f["kacakKontrolDakika"]), 1);
}

TEST_F(UzakAyarTest, KullaniciListesiGecersizseHicbirSeyDegismez)
{
    const auto kisi = [](const char* ad, const char* rol, const char* pin, bool aktif = true) {
        return QString::fromUtf8("{\"ad\":\"%1\",\"rol\":\"%2\",\"pin\":%3,\"aktif\":%4}")
            .arg(QString::fromUtf8(ad), QString::fromUtf8(rol), QString::fromUtf8(pin), aktif ? u"true"_s : u"false"_s);
    };
    struct Durum
    {
        QString liste;
        std::optional<QString> cevap;
    };
    const std::vector<Durum> durumlar{
        {u"[]"_s, u"En az bir kullanıcı olmalı."_s},
        {u"["_s + kisi("Ali", "yonetici", "\"1234\"", false) + u","_s + kisi("Can", "kasiyer", "\"2345\"") + u"]"_s,
         u"En az bir etkin yönetici olmalı."_s},
        {u"["_s + kisi("Ali", "yonetici", "\"12a4\"") + u"]"_s, u"Ali için PIN 4–6 rakam olmalı."_s},
        {u"["_s + kisi("Ali", "yonetici", "null") + u"]"_s, u"Ali için PIN 4–6 rakam olmalı."_s},
        {u"["_s + kisi("Ali", "yonetici", "\"1234567\"") + u"]"_s, u"Ali için PIN 4–6 rakam olmalı."_s},
        {u"["_s + kisi("Ali", "yonetici", "\"1234\"") + u","_s + kisi("Can", "kasiyer", "1234") + u"]"_s,
         u"İki kullanıcının PIN'i aynı olamaz."_s},
        {u"["_s + kisi("Ali", "yonetici", "\"1234\"") + u","_s + kisi("Can", "kasiyer", "\"1234\"", false) + u"]"_s,
         std::nullopt},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE(dr.liste.toStdString());
        const std::string once = json::yaz(form());
        EXPECT_EQ(ayarla(u"{\"isletmeAdi\":\"Değişti\",\"kullanicilar\":"_s + dr.liste + u"}"_s), dr.cevap);
        if (dr.cevap) {
            EXPECT_EQ(json::yaz(form()), once);
        }
    }
    ASSERT_EQ(ayar.kullanicilar.size(), 2);
    EXPECT_EQ(ayar.kullanicilar.front().ad, u"Ali"_s);
    const json::Object son = form();
    EXPECT_EQ(json::jStr(json::Okuyucu(son)["isletmeAdi"]), u"Değişti"_s);
}

class KampanyaTest : public UzakKomutTest
{
protected:
    std::optional<QString> kampanya(const QString& tarih, qint64 indirim, const QString& bas, const QString& bitis)
    {
        return uygula(u"kampanyaFiyat"_s, QString(uR"({"tarih":"%1","indirim":%2,"bas":"%3","bitis":"%4"})"_s)
                                              .arg(tarih)
                                              .arg(indirim)
                                              .arg(bas, bitis));
    }
    QStringList kuralIdleri() const
    {
        QStringList l;
        for (const PriceRule& r : d->engine->rules())
            l << r.id;
        return l;
    }
    const PriceRule* kural(const QString& id) const
    {
        for (const PriceRule& r : d->engine->rules())
            if (r.id == id)
                return &r;
        return nullptr;
    }
    qint64 ucret(const QString& tur, const Tarih& an) const
    {
        SessionConfig c;
        c.psType = tur;
        return d->engine->rateAt(an, c);
    }
};

TEST_F(KampanyaTest, GecersizBilgilerReddedilir)
{
    struct Durum
    {
        QString tarih, bas, bitis;
        qint64 indirim;
        bool kabul;
    };
    const std::vector<Durum> durumlar{
        {u"2026-05-02"_s, u"18:00"_s, u"18:00"_s, 20, false}, {u"2026-05-02"_s, u"18:00"_s, u"24:00"_s, 20, false},
        {u"2026-05-02"_s, u"20:00"_s, u"18:00"_s, 20, false}, {u"2026-05-02"_s, u"18:00"_s, u"20:00"_s, 4, false},
        {u"2026-05-02"_s, u"18:00"_s, u"20:00"_s, 91, false}, {u"2026-05-02"_s, u"18"_s, u"20:00"_s, 20, false},
        {u"2026-05-02"_s, u"18:00:00"_s, u"20:00"_s, 20, false}, {u"2026-05-02"_s, u"18:60"_s, u"20:00"_s, 20, false},
        {u"yarın"_s, u"18:00"_s, u"20:00"_s, 20, false},      {u"2026-05-02"_s, u"18:00"_s, u"20:00"_s, 5, true},
        {u"2026-05-03"_s, u"0:00"_s, u"23:59"_s, 90, true},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE((dr.tarih + u" "_s + dr.bas + u"-"_s + dr.bitis).toStdString());
        EXPECT_EQ(kampanya(dr.tarih, dr.indirim, dr.bas, dr.bitis),
                  dr.kabul ? std::nullopt : std::optional<QString>(KampanyaFiyat::gecersiz));
    }
}

TEST_F(KampanyaTest, TurBasinaBesLiraliKuralGunIcinde)
{
    ASSERT_EQ(kampanya(u"2026-05-02"_s, 20, u"18:00"_s, u"20:00"_s), std::nullopt);
    // PS5 and PS4, in the stations' order; no simulator rule.
    EXPECT_EQ(kuralIdleri(), (QStringList{u"kampanya:2026-05-02:PS5"_s, u"kampanya:2026-05-02:PS4"_s, u"r5"_s}));
    const PriceRule* ps5 = kural(u"kampanya:2026-05-02:PS5"_s);
    ASSERT_TRUE(ps5);
    EXPECT_EQ(ps5->name, u"PS5 · kampanya %20"_s);
    // 4,250 × 0.8 = 3,400 → 3,500; 6,000 × 0.8 = 4,800 → 5,000.
    EXPECT_EQ(ps5->hourlyRate, 3500);
    EXPECT_EQ(kural(u"kampanya:2026-05-02:PS4"_s)->hourlyRate, 5000);
    EXPECT_EQ(ucret(u"PS5"_s, Tarih::yerel(2026, 5, 2, 19, 0)), 3500);
    EXPECT_EQ(ucret(u"PS5"_s, Tarih::yerel(2026, 5, 2, 20, 0)), 4250);
    EXPECT_EQ(ucret(u"PS5"_s, Tarih::yerel(2026, 5, 3, 19, 0)), 4250);

    // A second campaign of the day replaces the first; its base is what the
    // tariff gives at its start, the first campaign's rate.
    ASSERT_EQ(kampanya(u"2026-05-02"_s, 20, u"19:00"_s, u"21:00"_s), std::nullopt);
    EXPECT_EQ(kuralIdleri(), (QStringList{u"kampanya:2026-05-02:PS5"_s, u"kampanya:2026-05-02:PS4"_s, u"r5"_s}));
    EXPECT_EQ(kural(u"kampanya:2026-05-02:PS5"_s)->hourlyRate, 3000);
    EXPECT_EQ(ucret(u"PS5"_s, Tarih::yerel(2026, 5, 2, 18, 30)), 4250);
}

TEST_F(KampanyaTest, YoneticininIleriTarihliKurallariKalir)
{
    const auto tarihli = [](const char* id, const char* tarih) {
        PriceRule r;
        r.id = QString::fromUtf8(id);
        r.hourlyRate = 1000;
        r.psType = u"PS5"_s;
        r.tarih = QString::fromUtf8(tarih);
        return r;
    };
    QList<PriceRule> kurallar = d->engine->rules();
    kurallar << tarihli("gecmis", "2026-04-30") << tarihli("bugun", "2026-05-01") << tarihli("ayni", "2026-05-03")
             << tarihli("kampanya:2026-05-01:PS5", "2026-05-01") << tarihli("sonra", "2026-05-09");
    d->fiyatlariGuncelle(kurallar, d->engine->settings(), d->engine->specialDays());
    ASSERT_EQ(kampanya(u"2026-05-03"_s, 50, u"10:00"_s, u"12:00"_s), std::nullopt);
    EXPECT_EQ(kuralIdleri(), (QStringList{u"kampanya:2026-05-03:PS5"_s, u"kampanya:2026-05-03:PS4"_s, u"r5"_s,
                                          u"bugun"_s, u"ayni"_s, u"kampanya:2026-05-01:PS5"_s, u"sonra"_s}));
}

TEST_F(KampanyaTest, OzelGundeEtkisiz)
{
    PricingSettings t = d->engine->settings();
    d->fiyatlariGuncelle(d->engine->rules(), t, {SpecialDay{Tarih::yerel(2026, 5, 2), u"Bayram"_s}});
    const qint64 once = ucret(u"PS5"_s, Tarih::yerel(2026, 5, 2, 19, 0));
    ASSERT_EQ(kampanya(u"2026-05-02"_s, 50, u"18:00"_s, u"20:00"_s), std::nullopt);
    EXPECT_EQ(ucret(u"PS5"_s, Tarih::yerel(2026, 5, 2, 19, 0)), once);
}

} // namespace
