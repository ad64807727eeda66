#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/eslesme_islemleri.h"
#include "data/parcalar/islem_kapisi.h"

#include <gtest/gtest.h>

namespace {

QString storeQ(const char* s) { return QString::fromUtf8(s); }

std::string storeMetni(const std::vector<MetinParcasi>& parcalar)
{
    std::string s;
    for (const auto& p : parcalar)
        s += *p;
    return s;
}

class DareStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30)); }
    void TearDown() override { saat::serbest(); }
};

// A store with something in every saved field that is written only when
// it holds something.
std::unique_ptr<DareStore> doluStore()
{
    auto d = DareStore::demo();
    const Station& ps2 = *d->stationById(storeQ("ps2"));
    SessionConfig c;
    c.stationId = ps2.id;
    c.alan = ps2.alan;
    Session s(ps2, saat::simdi().addMins(-40), c, 60);
    d->oturumlar.insert(ps2.id, s);
    json::Object hesap;
    hesap["id"] = "A-1";
    hesap["closedAt"] = json::tarihYaz(saat::simdi().addMins(-5));
    hesap["toplam"] = 12500;
    d->hesaplar.ekle(hesap);
    IslemKapisi::olayEkle(*d, storeQ("kayit"), storeQ("deneme"), std::nullopt, storeQ("ps1"));
    IslemKapisi::yoneticiyeBildir(*d, storeQ("stok_sayimi"), json::Object{{"farkliUrun", 2}});
    d->bilardoMaclari.ekle(json::Object{{"id", "x-1"}});
    d->ekGelirTurleri << storeQ(" Kira ");
    d->uygulananKomutlar.insert(storeQ("k1"), saat::simdi());
    d->pcMacleri.insert(storeQ("pc1"), {storeQ("AA:BB")});
    d->bakimdakilerHam.insert(storeQ("ps3"), storeQ("Kol bozuk"));
    d->oyunAcilislari.insert(storeQ("o1"), 4);
    d->ciktiYazicilari.insert(storeQ("HP"), storeQ("yzc-sb"));
    d->krokiYerleri.insert(storeQ("ps1"), {2, 3});
    d->poolKodlari.insert(storeQ("pool1"), storeQ("123456"));
    d->simKodlari.insert(storeQ("pc1"), storeQ("654321"));
    d->jovaSalonKodu = storeQ("SALON1");
    d->qrSahip = storeQ("uid");
    d->jovaKiralar.insert(storeQ("r1"), JovaKira::fromJson(json::Object{{"id", "r1"}, {"durum", "aktif"}, {"fiyat", 100}}));
    d->bulutCevaplananlar.ekle({storeQ("qr:s1"), saat::simdi()});
    d->eslesenCihazlar[storeQ("qor")].insert(storeQ("10.0.0.7"), {storeQ("111111")});
    return d;
}

} // namespace

TEST_F(DareStoreTest, DocumentRoundTripIsByteIdentical)
{
    auto d = doluStore();
    const std::string ilk = json::yaz(d->toJson());
    // The text pieces of the data file are exactly the document's text.
    EXPECT_EQ(storeMetni(d->metinParcalari()), ilk);

    auto geri = DareStore::fromJson(d->toJson());
    ASSERT_TRUE(geri);
    EXPECT_EQ(json::yaz(geri->toJson()), ilk);
    EXPECT_EQ(geri->oturumlar.size(), 1);
    EXPECT_TRUE(geri->ornekVeri);
    EXPECT_EQ(geri->krokiYerleri.value(storeQ("ps1")), std::make_pair(qint64(2), qint64(3)));

    // Changing one closed bill after a first text keeps the other blocks.
    for (int i = 0; i < 600; ++i)
        geri->hesaplar.ekle(json::Object{{"id", i}});
    const auto once = geri->metinParcalari();
    geri->hesaplar.duzenle(599).duzenle([](json::Object& o) { o["id"] = "degisti"; });
    const auto sonra = geri->metinParcalari();
    int ayni = 0;
    for (const auto& p : sonra)
        ayni += std::count(once.begin(), once.end(), p) > 0 && p->size() > 1000;
    EXPECT_GE(ayni, 2);
    EXPECT_EQ(storeMetni(sonra), json::yaz(geri->toJson()));
}

TEST_F(DareStoreTest, KeysWrittenOnlyWhenNonEmpty)
{
    auto d = DareStore::bos();
    const json::Object o = d->toJson();
    for (const char* k : {"ornekVeri", "poolKodlari", "jovaSalonKodu", "bilardoMaclari", "ekGelirTurleri", "kolTestleri",
                          "kesintiler", "notlar", "uygulananKomutlar", "pcMacleri", "bakimdakiler", "oyunAcilislari",
                          "ciktiYazicilari", "krokiYerleri"})
        EXPECT_FALSE(o.contains(k)) << k;
    EXPECT_TRUE(o.at("simKodlari").is_object());
    EXPECT_TRUE(o.at("qrSahip").is_null());
    EXPECT_EQ(o.begin()->key(), "surum");
    EXPECT_EQ(json::yaz(o.at("surum")), "1");
}

TEST_F(DareStoreTest, ReadingEmptyAndDamagedDocuments)
{
    auto bos = DareStore::fromJson(json::Object());
    ASSERT_TRUE(bos);
    EXPECT_TRUE(bos->masalar.isEmpty());
    EXPECT_EQ(bos->yaziciHizmetleri.size(), 4);
    EXPECT_EQ(bos->varsayilanKasiyer(), storeQ("Kasiyer"));
    EXPECT_FALSE(bos->ornekVeri);
    EXPECT_EQ(bos->engine->settings().defaultHourlyRate, 40000);

    const auto belge = json::coz(R"({
        "masalar": [{"id":"a","name":"A","alan":"Salon"}], "odalar": ["VIP", 3, null],
        "ornekVeri": "true", "yaziciHizmetleri": [],
        "krokiYerleri": {"a":[2,"3"], "b":[1], "c":"x"},
        "ekGelirTurleri": ["  ", 5, " Kira "],
        "uygulananKomutlar": {"k1":"2025-03-01T10:00:00.000", "k2":"dün"},
        "simKodlari": {"a":"123456", "b":7},
        "kollar": [{"id":"1","kod":" "}, {"id":"2","kod":"k01"}, {"id":"3"}],
        "hesaplar": [{"id":"h"}, 5]
    })")->get_object();
    auto d = DareStore::fromJson(belge);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->odalar, (QStringList{storeQ("VIP"), storeQ("3"), storeQ("Salon")}));
    EXPECT_FALSE(d->ornekVeri);
    EXPECT_TRUE(d->yaziciHizmetleri.isEmpty());
    EXPECT_EQ(d->krokiYerleri.size(), 1);
    EXPECT_EQ(d->krokiYerleri.value(storeQ("a")), std::make_pair(qint64(2), qint64(3)));
    EXPECT_EQ(d->ekGelirTurleri, QStringList{storeQ(" Kira ")});
    EXPECT_EQ(d->uygulananKomutlar.keys(), std::vector<QString>{storeQ("k1")});
    EXPECT_EQ(d->simKodlari.size(), 1);
    EXPECT_EQ(d->hesaplar.size(), 1);
    // Controllers without a code get the first free ones; "k01" counts as K01.
    EXPECT_EQ(d->kollar[0].kod, storeQ("K02"));
    EXPECT_EQ(d->kollar[1].kod, storeQ("k01"));
    EXPECT_EQ(d->kollar[2].kod, storeQ("K03"));
}

// A document larger than the register ever writes (the answered requests in
// either shape, the remembered devices) is cut to the bounds as it is read:
// the newest are kept. A record read as the document holds it goes on in the
// change log item by item; one cut goes whole into the next record.
TEST_F(DareStoreTest, AnsweredRequestsAndRememberedDevicesAreBoundedWhenRead)
{
    using BulutGidenIslemleri::cevaplananSiniri;
    using EslesmeIslemleri::adresBasinaKod;
    using EslesmeIslemleri::enFazlaAdres;
    const json::Value zaman = json::tarihYaz(saat::simdi());
    const auto anahtar = [](qsizetype i) { return storeQ("qr:") + QString::number(i); };
    const auto adres = [](qsizetype i) { return storeQ("10.5.") + QString::number(i / 250) + u'.' + QString::number(i % 250); };
    const auto cevaplananListesi = [&](qsizetype n) {
        json::Array a;
        for (qsizetype i = 0; i < n; ++i)
            a.push_back(json::Object{{"anahtar", json::str(anahtar(i))}, {"zaman", zaman}});
        return a;
    };
    json::Object eskiBicim, adresler;
    for (qsizetype i = 0; i < cevaplananSiniri + 500; ++i)
        eskiBicim[anahtar(i).toStdString()] = zaman;
    for (qsizetype i = 0; i < enFazlaAdres + 500; ++i) {
        json::Array kodlar;
        for (qsizetype k = 0; k < adresBasinaKod + 2; ++k)
            kodlar.push_back(json::str(QString::number(100000 + k)));
        adresler[adres(i).toStdString()] = kodlar;
    }

    struct Durum
    {
        const char* ad;
        json::Value cevaplananlar;
        qsizetype kalan;
        bool butunYazilir;
    };
    const std::vector<Durum> durumlar{
        {"a list over the bound", cevaplananListesi(cevaplananSiniri + 500), cevaplananSiniri, true},
        {"the older shape over the bound", eskiBicim, cevaplananSiniri, true},
        {"a list within the bound", cevaplananListesi(cevaplananSiniri), cevaplananSiniri, false},
    };
    for (const Durum& du : durumlar) {
        SCOPED_TRACE(du.ad);
        json::Object belge{{"bulutCevaplananlar", du.cevaplananlar},
                           {"eslesenCihazlar", json::Object{{"qor", adresler}, {"qor_tv", json::Object{{"10.0.0.9", json::Array{}}}}}}};
        const auto d = DareStore::fromJson(belge);
        ASSERT_TRUE(d);
        const auto& c = d->bulutCevaplananlar;
        ASSERT_EQ(c.size(), du.kalan);
        const qsizetype toplam = du.cevaplananlar.is_array() ? qsizetype(du.cevaplananlar.as_array().size())
                                                             : qsizetype(du.cevaplananlar.as_object().size());
        EXPECT_EQ(c.keys().front(), anahtar(toplam - du.kalan)) << "the newest kept";
        EXPECT_EQ(c.keys().back(), anahtar(toplam - 1));
        EXPECT_FALSE(c.contains(anahtar(toplam - du.kalan - 1)));
        EXPECT_EQ(c.value(anahtar(toplam - 1)), std::optional<Tarih>(saat::simdi()));

        ASSERT_EQ(d->eslesenCihazlar.size(), 1) << "a server without a code keeps nothing";
        const auto& qor = *d->eslesenCihazlar.find(storeQ("qor"));
        ASSERT_EQ(qor.size(), enFazlaAdres);
        EXPECT_EQ(qor.begin()->first, adres(500));
        EXPECT_EQ((qor.end() - 1)->first, adres(enFazlaAdres + 499));
        EXPECT_EQ(qor.begin()->second, (QStringList{storeQ("100002"), storeQ("100003"), storeQ("100004"), storeQ("100005")}));

        const BelgeDegisikligi degisiklik = d->degisiklikAl();
        const auto liste = std::find_if(degisiklik.listeler.begin(), degisiklik.listeler.end(),
                                        [](const auto& l) { return l.first == "bulutCevaplananlar"; });
        ASSERT_NE(liste, degisiklik.listeler.end());
        EXPECT_EQ(liste->second.butunMu, du.butunYazilir);
    }
}

TEST_F(DareStoreTest, OpenSessionsAreNeverDroppedOnReading)
{
    auto d = doluStore();
    json::Object belge = d->toJson();
    json::Array& oturumlar = belge["oturumlar"].as_array();
    json::Object iyi = oturumlar[0].as_object();
    // A session whose bill-request and merged-payment fields are of the
    // wrong kind still loads, as every other field would.
    iyi["hesapIsteyen"] = 5;
    iyi["birlesenOdemeler"] = "x";
    oturumlar[0] = iyi;
    json::Object fazlasi = iyi; // a second session on the same station
    fazlasi["not"] = "ikinci";
    json::Object fazsiz = iyi;  // a session without any phase
    fazsiz["phases"] = json::Array();
    fazsiz["station"].as_object()["id"] = "ps5";
    oturumlar.push_back(fazlasi);
    oturumlar.push_back(fazsiz);

    auto geri = DareStore::fromJson(belge);
    ASSERT_TRUE(geri);
    ASSERT_EQ(geri->oturumlar.size(), 1);
    EXPECT_FALSE(geri->oturumlar.find(storeQ("ps2"))->hesapIsteyen.has_value());
    EXPECT_EQ(geri->okunamayanOturumlar().size(), 2u);
    EXPECT_TRUE(json::jStr(json::Okuyucu(geri->olaylar.back())["aciklama"]).contains(storeQ("kenara alındı")));
    // Both are written back with the next save.
    const json::Object yeniden = geri->toJson();
    EXPECT_EQ(yeniden.at("oturumlar").as_array().size(), 3u);
}

TEST_F(DareStoreTest, IdsEventsAndTheirLimit)
{
    auto d = DareStore::bos();
    const QString a = d->yeniId(storeQ("ol"));
    const QString b = d->yeniId(storeQ("ol"));
    EXPECT_EQ(a, storeQ("ol") + QString::number(saat::simdi().ms()) + storeQ("_1"));
    EXPECT_TRUE(b.endsWith(storeQ("_2")));
    EXPECT_EQ(DareStore::bos()->yeniId(storeQ("x")).section(QLatin1Char('_'), 1), storeQ("1"));

    for (int i = 0; i < 3001; ++i)
        IslemKapisi::olayEkle(*d, storeQ("t"), QString::number(i));
    EXPECT_EQ(d->olaylar.size(), 3000);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.front())["aciklama"]), storeQ("1"));
    const json::Object& son = d->olaylar.back();
    EXPECT_EQ(std::vector<std::string>({"id", "tarih", "tur", "aciklama", "kasiyer"}),
              [&] { std::vector<std::string> k; for (const auto& kv : son) k.emplace_back(kv.key()); return k; }());
    EXPECT_EQ(json::jStr(json::Okuyucu(son)["kasiyer"]), storeQ("Kasiyer"));
}

TEST_F(DareStoreTest, OwnerNotificationsQueue)
{
    AppSettings ayar;
    auto d = DareStore::bos();
    d->ayarlar = &ayar;
    int kanca = 0;
    d->bildirimKancasi = [&] { ++kanca; };

    IslemKapisi::yoneticiyeBildir(*d, storeQ("indirim"),
                                  json::Object{{"masa", "PS 1"}, {"tutar", 500}, {"yapan", "Ayşe"}});
    const json::Object& k = d->bildirimler.back();
    EXPECT_EQ(json::jStr(json::Okuyucu(k)["yapan"]), storeQ("Ayşe"));
    EXPECT_EQ(json::jStr(json::Okuyucu(k)["mesaj"]), storeQ("PS 1 hesabına indirim yapıldı: 5 TL (Ayşe)."));
    EXPECT_EQ(kanca, 1);
    EXPECT_EQ(d->gonderilmemisBildirimler().size(), 1u);

    d->bildirimlerGonderildi(d->gonderilmemisBildirimler());
    EXPECT_TRUE(d->gonderilmemisBildirimler().empty());

    // 501 records of which 200 are sent: one more drops the sent ones.
    d->bildirimler.temizle();
    for (int i = 0; i < 501; ++i)
        d->bildirimler.ekle(json::Object{{"tur", "x"}, {"gonderildi", i < 200}});
    IslemKapisi::yoneticiyeBildir(*d, storeQ("x"), {});
    EXPECT_EQ(d->bildirimler.size(), 302);
    // Unsent ones are kept up to the same limit, never without end.
    d->bildirimler.temizle();
    for (int i = 0; i < 501; ++i)
        d->bildirimler.ekle(json::Object{{"tur", "x"}, {"no", i}, {"gonderildi", false}});
    IslemKapisi::yoneticiyeBildir(*d, storeQ("x"), {});
    EXPECT_EQ(d->bildirimler.size(), 500);
    EXPECT_EQ(json::jInt(json::Okuyucu(d->bildirimler.front())["no"]), 2);

    // With the owner-app module off: stored as sent, no hook.
    ayar.modulDegistir(Modul::yoneticiUygulamasi, false);
    kanca = 0;
    d->bildirimler.temizle();
    IslemKapisi::yoneticiyeBildir(*d, storeQ("x"), {});
    EXPECT_TRUE(json::jBool(json::Okuyucu(d->bildirimler.back())["gonderildi"]));
    EXPECT_EQ(kanca, 0);
    EXPECT_TRUE(d->gonderilmemisBildirimler().empty());
    d->ayarlar = nullptr;
}

TEST_F(DareStoreTest, ActingPersonAndModules)
{
    auto d = DareStore::demo();
    EXPECT_EQ(d->cashier(), storeQ("Kerem"));
    EXPECT_TRUE(d->modul(Modul::arizaBakim));
    AppSettings ayar;
    d->ayarlar = &ayar;
    EXPECT_EQ(d->cashier(), ayar.secili.ad);
    d->islemYapan = storeQ("Ek kasa 1 · Ali");
    EXPECT_EQ(d->cashier(), storeQ("Ek kasa 1 · Ali"));
    d->ayarlar = nullptr;
}

TEST_F(DareStoreTest, AccountingPeriod)
{
    auto d = DareStore::bos();
    EXPECT_EQ(d->donemBaslangici(), Tarih::yerel(2000, 1, 1));
    EXPECT_FALSE(d->gunSonuAlinmadi());
    d->hesaplar.ekle(json::Object{{"closedAt", json::tarihYaz(saat::simdi().addSecs(-72000))}});
    EXPECT_FALSE(d->gunSonuAlinmadi());
    d->hesaplar.ekle(json::Object{{"id", "eski"}}); // no closing time reads as the epoch
    EXPECT_TRUE(d->gunSonuAlinmadi());

    GunSonu g;
    g.bitis = Tarih::yerel(2025, 3, 7, 2, 5);
    d->gunSonlari.ekle(g);
    EXPECT_EQ(d->donemBaslangici(), g.bitis);
    EXPECT_TRUE(d->gunSonuAlinmadi()); // 36 h ago

    EXPECT_EQ(d->gunSonuBitisiSec(g.bitis), storeQ("Bitiş, son gün sonundan (7.3 02:05) sonra olmalı."));
    EXPECT_EQ(d->gunSonuBitisiSec(saat::simdi().addMins(1)), storeQ("Bitiş ileri bir saat olamaz."));
    EXPECT_FALSE(d->gunSonuBitisiSec(Tarih::yerel(2025, 3, 8, 2)).has_value());
    EXPECT_EQ(d->gunSonuSonu(), Tarih::yerel(2025, 3, 8, 2));
    EXPECT_FALSE(d->gunSonuBitisiSec(std::nullopt).has_value());
    EXPECT_EQ(d->gunSonuSonu(), saat::simdi().addSecs(1));
}

TEST(KarsilastirmaDonemi, Periods)
{
    const Tarih bas = Tarih::yerel(2025, 3, 1);
    const Tarih son = Tarih::yerel(2025, 3, 8);
    const Tarih sonra = Tarih::yerel(2025, 4, 1);
    EXPECT_EQ(karsilastirmaDonemi(bas, son, KarsilastirmaTuru::onceki, sonra),
              std::make_pair(Tarih::yerel(2025, 2, 22), Tarih::yerel(2025, 3, 1)));
    EXPECT_EQ(karsilastirmaDonemi(bas, son, KarsilastirmaTuru::onceki, Tarih::yerel(2025, 3, 5, 12)),
              std::make_pair(Tarih::yerel(2025, 2, 22), Tarih::yerel(2025, 2, 26, 12)));
    EXPECT_EQ(karsilastirmaDonemi(bas, bas.addSecs(3600), KarsilastirmaTuru::onceki, sonra).first, Tarih::yerel(2025, 2, 28));
    EXPECT_EQ(karsilastirmaDonemi(son, bas, KarsilastirmaTuru::onceki, sonra).first, Tarih::yerel(2025, 3, 7));
    EXPECT_EQ(karsilastirmaDonemi(bas, son, KarsilastirmaTuru::birYil, sonra).first, Tarih::yerel(2024, 3, 1));

    EXPECT_EQ(ayKaydir(Tarih::yerel(2025, 5, 31, 10, 15, 30, 250), -1), Tarih::yerel(2025, 4, 30, 10, 15, 30));
    EXPECT_EQ(ayKaydir(Tarih::yerel(2025, 1, 15), -1), Tarih::yerel(2024, 12, 15));
    EXPECT_EQ(ayKaydir(Tarih::yerel(2024, 2, 29), -12), Tarih::yerel(2023, 2, 28));
    EXPECT_EQ(ayKaydir(Tarih::yerel(2024, 3, 31), -1), Tarih::yerel(2024, 2, 29));
}

TEST_F(DareStoreTest, SampleStore)
{
    auto d = DareStore::demo();
    EXPECT_EQ(d->masalar.size(), 10);
    EXPECT_EQ(d->odalar, (QStringList{storeQ("Ana salon"), storeQ("Üst kat"), storeQ("VIP oda")}));
    EXPECT_EQ(d->oyunlar.size(), 5);
    EXPECT_EQ(d->urunler.size(), 6);
    EXPECT_EQ(d->musteriler.size(), 2);
    EXPECT_EQ(d->veresiye.size(), 3);
    EXPECT_EQ(d->jetonMakineleri.size(), 3);
    ASSERT_EQ(d->kollar.size(), 23);
    EXPECT_EQ(d->kollar[0].kod, storeQ("K01"));
    EXPECT_EQ(d->kollar[0].masaId, storeQ("ps1"));
    EXPECT_EQ(d->kollar[19].kod, storeQ("K20"));
    EXPECT_EQ(d->kollar[19].masaId, storeQ("vip"));
    EXPECT_EQ(d->kollar[12].platform, storeQ("PS4")); // ps7
    EXPECT_EQ(d->kollar[20].masaId, std::nullopt);
    EXPECT_EQ(d->engine->rules().size(), 5);
    EXPECT_EQ(d->engine->settings().ucretsizIptalDakika, 5);
    EXPECT_EQ(d->urunler[0].price, 4500);
    EXPECT_EQ(d->musteriler[0].kayitTarihi, saat::simdi().addUs(-60 * Tarih::usGun));
    EXPECT_TRUE(d->ornekVeri);
    EXPECT_EQ(d->varsayilanKasiyer(), storeQ("Kerem"));
}

TEST_F(DareStoreTest, EmptyStoreKeepingTheCatalogue)
{
    auto d = DareStore::demo();
    Station kiralik;
    kiralik.id = storeQ("jova_r1");
    kiralik.name = storeQ("Sim 1");
    kiralik.psType = storeQ("Simülatör");
    d->masalar << kiralik;
    QList<PriceRule> kurallar = d->engine->rules();
    PriceRule firma;
    firma.id = storeQ("jova:r1");
    kurallar << firma;
    d->engine = std::make_shared<const PricingEngine>(kurallar, d->engine->settings());

    auto b = DareStore::bos(d.get());
    EXPECT_TRUE(b->stationById(storeQ("ps3")));
    EXPECT_FALSE(b->stationById(storeQ("jova_r1")));
    EXPECT_EQ(b->engine->rules().size(), 5);
    EXPECT_EQ(b->urunler[0].stok, 0);
    EXPECT_EQ(b->urunler[0].price, 4500);
    EXPECT_TRUE(b->musteriler.isEmpty());
    EXPECT_FALSE(b->ornekVeri);
    EXPECT_EQ(b->varsayilanKasiyer(), storeQ("Kasiyer"));

    auto sifir = DareStore::bos();
    EXPECT_EQ(sifir->masalar.size(), 4);
    EXPECT_EQ(sifir->engine->settings().ucretsizIptalDakika, 0);
}

TEST_F(DareStoreTest, StationsFromTheQuestionnaire)
{
    auto d = DareStore::demo();
    d->masalar[1].alan = storeQ("Üst kat"); // ps2
    Station bilardo;
    bilardo.id = storeQ("b1");
    bilardo.name = storeQ("Bilardo 1");
    bilardo.psType = storeQ("Pool");
    d->masalar << bilardo;
    d->krokiYerleri.insert(storeQ("vip"), {1, 1});

    ASSERT_TRUE(d->istasyonlariOlustur(2, 3, 1, 1));
    QStringList idler;
    for (const Station& s : d->masalar)
        idler << s.id + QLatin1Char(':') + s.psType;
    EXPECT_EQ(idler, (QStringList{storeQ("ps1:PS5"), storeQ("ps2:PS5"), storeQ("ps3:PS5"), storeQ("ps4:PS5 Pro"), storeQ("ps5:PS4"), storeQ("ps6:PS4"),
                                  storeQ("vip1:PS5"), storeQ("b1:Pool")}));
    EXPECT_EQ(d->stationById(storeQ("ps2"))->alan, storeQ("Üst kat"));
    EXPECT_EQ(d->stationById(storeQ("vip1"))->name, storeQ("VIP"));
    // The console "vip" went: its controllers are free, its rule and cell gone.
    EXPECT_FALSE(d->krokiYerleri.contains(storeQ("vip")));
    for (const Kol& k : d->kollar)
        EXPECT_NE(k.masaId, storeQ("vip"));
    ASSERT_TRUE(d->istasyonlariOlustur(0, 0, 0, 2));
    EXPECT_EQ(d->stationById(storeQ("vip2"))->name, storeQ("VIP 2"));

    const Station& ps1 = *d->stationById(storeQ("b1"));
    d->oturumlar.insert(ps1.id, Session(ps1, saat::simdi(), SessionConfig()));
    EXPECT_FALSE(d->istasyonlariOlustur(1, 1, 1, 1));
}

TEST_F(DareStoreTest, QuestionnaireNeverReusesAnIdInUse)
{
    // The console "ps3" was turned into a PC and kept its id; so was "vip".
    auto d = DareStore::demo();
    Station pc = *d->stationById(storeQ("ps3"));
    pc.psType = storeQ("PC");
    ASSERT_TRUE(d->istasyonGuncelle(pc));
    Station vip = *d->stationById(storeQ("vip"));
    vip.id = storeQ("vip1");
    vip.psType = storeQ("Pool");
    d->masalar << vip;

    ASSERT_TRUE(d->istasyonlariOlustur(1, 3, 0, 2));
    QStringList idler;
    for (const Station& s : d->masalar)
        idler << s.id + QLatin1Char(':') + s.psType;
    ASSERT_EQ(idler, (QStringList{storeQ("ps1:PS5"), storeQ("ps2:PS5"), storeQ("ps4:PS5"), storeQ("ps5:PS4"), storeQ("vip2:PS5"),
                                  storeQ("vip3:PS5"), storeQ("ps3:PC"), storeQ("vip1:Pool")}));
    EXPECT_EQ(d->stationById(storeQ("ps4"))->name, storeQ("PS 4"));
    EXPECT_EQ(d->stationById(storeQ("vip3"))->name, storeQ("VIP 3"));
    QSet<QString> tekil;
    for (const Station& s : d->masalar)
        tekil.insert(s.id);
    EXPECT_EQ(tekil.size(), d->masalar.size());
}

TEST_F(DareStoreTest, BilliardMatchLog)
{
    auto d = DareStore::demo();
    Station masa;
    masa.id = storeQ("b1");
    masa.name = storeQ("Pool 1");
    masa.psType = storeQ("Pool");
    d->masalar << masa;
    Session s(masa, saat::simdi(), SessionConfig());
    const QList<BilardoOyunu> oyunlar = bilardoOyunlari(storeQ("Pool"));
    ASSERT_FALSE(oyunlar.isEmpty());
    BilardoOyuncu a, b;
    a.ad = storeQ("Ali");
    b.ad = storeQ("Veli");
    b.musteriId = storeQ("m2");
    s.bilardo = BilardoMac(1, oyunlar.front(), {a, b}, BilardoUcret::kaybedenOder);
    d->oturumlar.insert(masa.id, s);

    // Not finished, nothing scored: closing records nothing.
    d->macKaydet(masa.id, std::nullopt, true);
    EXPECT_TRUE(d->bilardoMaclari.isEmpty());

    d->oturumlar.find(masa.id)->bilardo->frameKazandi(0);
    ASSERT_TRUE(d->oturumlar.find(masa.id)->bilardo->bitti);
    d->bilardoDegisti(masa.id);
    d->bilardoDegisti(masa.id);
    ASSERT_EQ(d->bilardoMaclari.size(), 1);
    const json::Okuyucu k(d->bilardoMaclari.back());
    EXPECT_EQ(json::jStr(k["id"]), s.bill.id() + storeQ("-1"));
    EXPECT_TRUE(json::jBool(k["bitti"]));
    EXPECT_EQ(json::jInt(k["kazanan"], -1), 0);

    d->bilardoHesabiKaybedeneYaz(masa.id);
    d->bilardoHesabiKaybedeneYaz(masa.id);
    const Session& sonra = *d->oturumlar.find(masa.id);
    EXPECT_EQ(sonra.musteriId, storeQ("m2"));
    EXPECT_EQ(sonra.not_, storeQ("Kaybeden öder: Veli"));

    d->oturumlar.find(masa.id)->bilardo->geriAl();
    d->bilardoDegisti(masa.id);
    EXPECT_TRUE(d->bilardoMaclari.isEmpty());
}

TEST(KayitListesi, TrimmingTheFrontKeepsTheOtherBlocksText)
{
    KayitListesi<json::Object> l;
    auto storeMetni = [&l] {
        std::vector<MetinParcasi> p;
        l.metinParcalari(p);
        std::string s;
        for (const auto& x : p)
            s += *x;
        return std::make_pair(s, p);
    };
    for (int i = 0; i < 1000; ++i)
        l.ekle(json::Object{{"n", i}});
    for (int tur = 0; tur < 700; ++tur) {
        l.ekle(json::Object{{"n", 1000 + tur}});
        l.enYenileriTut(1000);
        const auto [s, p] = storeMetni();
        ASSERT_EQ(s, json::yaz(json::Value(l.toJson()))) << tur;
    }
    // One more event: only the first and the last block are encoded again.
    const auto once = storeMetni().second;
    l.ekle(json::Object{{"n", 5000}});
    l.enYenileriTut(1000);
    const auto sonra = storeMetni().second;
    int ayni = 0;
    for (const auto& p : sonra)
        ayni += std::count(once.begin(), once.end(), p) > 0 && p->size() > 100;
    EXPECT_GE(ayni, 2);
    l.sil(10);
    l.removeIf([](const json::Object& o) { return json::jInt(json::Okuyucu(o)["n"]) % 7 == 0; });
    EXPECT_EQ(storeMetni().first, json::yaz(json::Value(l.toJson())));
}
