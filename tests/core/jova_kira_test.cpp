// The rental record and its texts, and the firm's share of a month worked
// out from closed bills.

#include "data/jova_kira.h"

#include "jova_kira_yardim.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using jova_test::Hesap;
using jova_test::hesap;
using jova_test::nesne;
using jova_test::q;

namespace {

QStringList kiraAnahtarlari(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o)
        l << json::qstr(std::string_view(kv.key()));
    return l;
}

qint64 kiraSayisi(const json::Object& o, const char* k) { return json::jInt(json::Okuyucu(o)[k]); }

} // namespace

TEST(JovaKira, ReadsStoredRecordsTolerantly)
{
    const JovaKira bos = JovaKira::fromJson({});
    EXPECT_EQ(bos.durum, u"bekliyor");
    EXPECT_EQ(bos.model, u"yuzde");
    EXPECT_EQ(bos.oran, json::Value(std::int64_t(0)));
    EXPECT_EQ(bos.odemeGunu, 1);
    EXPECT_TRUE(bos.izinler.isEmpty() && bos.cihaz.empty() && bos.ozet.isEmpty());
    EXPECT_FALSE(bos.baslangic || bos.bitis || bos.bitmeZamani || bos.asgariDakika || bos.adimDakika
                 || bos.musteriUcret);
    EXPECT_EQ(kiraAnahtarlari(bos.toJson()), (QStringList{u"id"_s, u"durum"_s, u"firmaAd"_s, u"makineAd"_s, u"izinler"_s,
                                                     u"ozet"_s, u"model"_s, u"oran"_s, u"aksesuarlar"_s,
                                                     u"odemeGunu"_s}));

    const struct
    {
        const char* kayit;
        std::function<void(const JovaKira&)> bak;
    } durumlar[] = {
        {R"({"izinler": ["ucretsiz", "indirim", "indirim"]})",
         [](const JovaKira& k) {
             EXPECT_EQ(k.izinler, (QStringList{u"ucretsizAc"_s, u"ucretsizKapat"_s, u"indirim"_s}));
             EXPECT_EQ(json::yaz(k.toJson()["izinler"]), R"(["ucretsizAc","ucretsizKapat","indirim"])");
         }},
        {R"({"oran": "30", "odemeGunu": "15", "musteriUcret": 12000.7, "asgariDakika": "45", "adimDakika": "x"})",
         [](const JovaKira& k) {
             EXPECT_EQ(k.oran, json::Value(std::int64_t(0)));
             EXPECT_EQ(k.odemeGunu, 15);
             EXPECT_EQ(k.musteriUcret, 12000);
             EXPECT_EQ(k.asgariDakika, 45);
             EXPECT_EQ(k.adimDakika, std::nullopt);
         }},
        {R"({"baslangic": "2024-13-01T00:00:00.000", "bitis": "2024-02-45", "bitmeZamani": 5})",
         [](const JovaKira& k) { EXPECT_FALSE(k.baslangic || k.bitis || k.bitmeZamani); }},
        {R"({"baslangic": {"$zaman": "2025-01-05T09:00:00Z"}, "bitis": "2025-06-30T00:00:00.000"})",
         [](const JovaKira& k) {
             EXPECT_EQ(k.baslangic, Tarih::utcZaman(2025, 1, 5, 9).toLocal());
             EXPECT_EQ(k.bitis, Tarih::yerel(2025, 6, 30));
         }},
        // The figure goes back as it came: a real stays a real.
        {R"({"oran": 12.5})", [](const JovaKira& k) { EXPECT_EQ(json::yaz(k.toJson()["oran"]), "12.5"); }},
        {R"({"oran": 30.0})", [](const JovaKira& k) { EXPECT_EQ(json::yaz(k.toJson()["oran"]), "30.0"); }},
        {R"({"oran": 30})", [](const JovaKira& k) { EXPECT_EQ(json::yaz(k.toJson()["oran"]), "30"); }},
        // What the earlier build wrote: the document with its own keys.
        {R"({"id": "r1", "durum": "aktif", "fiyat": 100, "salonKodu": "K7Q2", "firmaAd": "Hız Sim", "cihaz": [1]})",
         [](const JovaKira& k) {
             EXPECT_EQ(k.id, u"r1");
             EXPECT_EQ(k.durum, u"aktif");
             EXPECT_EQ(k.firmaAd, u"Hız Sim");
             EXPECT_TRUE(k.cihaz.empty());
             EXPECT_FALSE(k.toJson().contains("fiyat"));
         }},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.kayit);
        c.bak(JovaKira::fromJson(nesne(c.kayit)));
    }
}

TEST(JovaKira, WritesEveryFieldInOrderAndReadsItBack)
{
    const json::Object tam = nesne(R"({"id": "r7", "durum": "aktif", "firmaAd": "Hız Sim", "makineAd": "Sim Pro",
        "firmaUid": "f1", "izinler": ["hediye"], "asgariDakika": 30, "adimDakika": 5, "ozet": "i7 · 32 GB",
        "model": "sabit", "oran": 1500000, "aksesuarlar": ["Direksiyon"], "baslangic": "2025-01-01T00:00:00.000",
        "bitis": "2025-12-31T00:00:00.000", "odemeGunu": 5, "musteriUcret": 15000,
        "bitmeZamani": "2025-06-01T10:30:00.000", "qorOzet": "ab12", "mk": "M-1", "cihaz": {"ram": 32}})");
    const JovaKira k = JovaKira::fromJson(tam);
    EXPECT_EQ(json::yaz(k.toJson()), json::yaz(tam));
    EXPECT_EQ(JovaKira::fromJson(k.toJson()), k);
    EXPECT_EQ(k.masaId(), u"jova_r7");
}

TEST(JovaKira, Texts)
{
    const struct
    {
        QString metin;
        const char* beklenen;
    } durumlar[] = {
        {jovaIzinYazi({}), "Hiçbir izin verilmedi"},
        {jovaIzinYazi({u"veresiye"_s, u"indirim"_s}), "İndirim, Veresiyeye yazma"},
        {jovaIzinYazi({u"ucretsiz"_s}), "Ücretsiz açma (ücretsiz hesap), Ücretsiz kapatma"},
        {jovaIzinYazi({u"bilinmeyen"_s}), ""},
        {jovaOranYazi(u"sabit"_s, std::int64_t(1500000)), "Aylık 15.000 TL"},
        {jovaOranYazi(u"saatlik"_s, std::int64_t(7550)), "Saati 75,50 TL"},
        {jovaOranYazi(u"yuzde"_s, std::int64_t(40)), "Firma payı %40"},
        {jovaOranYazi(QString(), 12.5), "Firma payı %12.5"},
        {jovaOranYazi(u"yuzde"_s, 30.0), "Firma payı %30"},
        {JovaKira::_tl(qint64(0)), "0 TL"},
        {JovaKira::_tl(qint64(99)), "0,99 TL"},
        {JovaKira::_tl(qint64(100)), "1 TL"},
        {JovaKira::_tl(qint64(5)), "0,05 TL"},
        {JovaKira::_tl(qint64(1050)), "10,50 TL"},
        {JovaKira::_tl(qint64(100000)), "1.000 TL"},
        {JovaKira::_tl(qint64(123456700)), "1.234.567 TL"},
        {JovaKira::_tl(1050.5), "10,51 TL"},
        {jovaDonanimYazi(nesne(R"({"islemci": "i7", "ram": 0, "ekranKarti": ""})")), "i7"},
        {jovaDonanimYazi(nesne(R"({"islemci": "i7", "ram": "32", "ekranKarti": "RTX 4070"})")),
         "i7 · 32 GB RAM · RTX 4070"},
        {jovaDonanimYazi({}), ""},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(c.metin, q(c.beklenen));
}

TEST(JovaKira, HardwareDifferences)
{
    const struct
    {
        const char* beyan;
        const char* bulunan;
        QStringList farklar;
    } durumlar[] = {
        {R"({"islemci": "Intel Core i7-12700K"})", R"({"islemci": "12th Gen Intel(R) Core(TM) i7-12700K"})", {}},
        {R"({"ekranKarti": "RTX 3070"})", R"({"ekranKarti": "NVIDIA GeForce RTX 3060"})", {u"Ekran kartı"_s}},
        {R"({"islemci": ""})", R"({"islemci": "AMD Ryzen 9"})", {}},
        {R"({"islemci": "Ryzen"})", R"({"islemci": "AMD Ryzen 9 7950X"})", {}},
        {R"({"islemci": "Intel"})", R"({"islemci": "AMD Ryzen 9"})", {u"İşlemci"_s}},
        // A run longer than five digits is looked for in pieces.
        {R"({"islemci": "X 1234567"})", R"({"islemci": "x12345-67"})", {}},
        {R"({"islemci": "X 12345678"})", R"({"islemci": "x12345-67"})", {u"İşlemci"_s}},
        {R"({"ram": "32 GB"})", R"({"ram": 30})", {}},
        {R"({"ram": "32 GB"})", R"({"ram": 16})", {u"RAM"_s}},
        {R"({"ram": "128 GB"})", R"({"ram": 116})", {}},
        {R"({"ram": "çok"})", R"({"ram": 8})", {}},
        {R"({"ram": "32"})", R"({"ram": 0})", {}},
        {R"({"islemci": "i5", "ekranKarti": "GTX 1080", "ram": "64"})",
         R"({"islemci": "i9", "ekranKarti": "RTX 4090", "ram": 8})",
         {u"İşlemci"_s, u"Ekran kartı"_s, u"RAM"_s}},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(jovaDonanimFarklari(nesne(c.beyan), nesne(c.bulunan)), c.farklar) << c.beyan << " / " << c.bulunan;
}

TEST(JovaFirmaPayi, MonthReportOfTheWorkedBills)
{
    const json::Array birlesen{
        json::Object{{"masaId", "jova_r1"}, {"oynananDk", 30}, {"kalemler", json::Object{{"oyun", 6000}}}}};
    const struct
    {
        const char* ad;
        Hesap hesap;
        const char* masa;
        std::array<qint64, 6> rapor; // ciro, dakika, ucretliDakika, oturum, hediyeTutar, ucretsizTutar
        qint64 bufe;
    } durumlar[] = {
        {"play and a product", {.satirlar = {{"oyun-0", "oyun", 20000}, {"kola-1-0", "urun", 5000}}, .toplam = 25000},
         "jova_r1", {20000, 60, 60, 1, 0, 0}, 5000},
        {"partly free",
         {.satirlar = {{"oyun-0", "oyun", 20000}, {"kola-1-0", "urun", 5000}}, .toplam = 25000, .ucretsiz = 10000},
         "jova_r1", {12000, 60, 36, 1, 0, 8000}, 3000},
        {"gift time", {.satirlar = {{"oyun-0", "oyun", 20000}, {"hediye-1", "diger", -5000}}, .toplam = 15000},
         "jova_r1", {15000, 60, 45, 1, 5000, 0}, 0},
        {"merged into another table",
         {.masaId = "sim2", .satirlar = {{"oyun-0", "oyun", 12000}, {"oyun-0~b1", "birlesenOyun", 6000}},
          .toplam = 18000, .dakika = 90, .birlesenler = birlesen},
         "jova_r1", {6000, 30, 30, 1, 0, 0}, 0},
        {"the other side of the merge",
         {.masaId = "sim2", .satirlar = {{"oyun-0", "oyun", 12000}, {"oyun-0~b1", "birlesenOyun", 6000}},
          .toplam = 18000, .dakika = 90, .birlesenler = birlesen},
         "sim2", {12000, 60, 60, 1, 0, 0}, 0},
        {"a quick sale", {.satirlar = {{"oyun-0", "oyun", 20000}}, .toplam = 20000, .oyunsuz = true}, "jova_r1",
         {0, 0, 0, 0, 0, 0}, 0},
        {"nothing to share", {.satirlar = {{"hasar-1", "hasar", 5000}}, .toplam = 5000}, "jova_r1",
         {0, 60, 0, 1, 0, 0}, 0},
        {"another table", {.masaId = "jova_r2", .satirlar = {{"oyun-0", "oyun", 20000}}, .toplam = 20000},
         "jova_r1", {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const std::vector<json::Object> hesaplar{hesap(c.hesap)};
        const json::Object r = jovaAyRaporu(hesaplar, q(c.masa));
        EXPECT_EQ(kiraAnahtarlari(r), (QStringList{u"ciro"_s, u"dakika"_s, u"ucretliDakika"_s, u"oturum"_s,
                                              u"hediyeTutar"_s, u"ucretsizTutar"_s}));
        const std::array<qint64, 6> okunan{kiraSayisi(r, "ciro"), kiraSayisi(r, "dakika"), kiraSayisi(r, "ucretliDakika"),
                                           kiraSayisi(r, "oturum"), kiraSayisi(r, "hediyeTutar"), kiraSayisi(r, "ucretsizTutar")};
        EXPECT_EQ(okunan, c.rapor);
        const SimMasaDetay d = simMasaDetayi(hesaplar, q(c.masa));
        EXPECT_EQ(d.ciro, c.rapor[0]);
        EXPECT_EQ(d.dakika, c.rapor[1]);
        EXPECT_EQ(d.bufeVeDiger, c.bufe);
    }
}

TEST(JovaFirmaPayi, SharesOfEachModel)
{
    const json::Object rapor{{"ciro", 999}, {"ucretliDakika", 95}};
    const std::optional<Tarih> yok;
    const struct
    {
        const char* ay;
        std::optional<Tarih> bas, son;
        const char* model;
        json::Value oran;
        qint64 pay;
    } durumlar[] = {
        {"2024-02", Tarih::yerel(2024, 2, 15, 18), yok, "sabit", std::int64_t(580), 300}, // 580 × 15 / 29
        {"2024-02", yok, yok, "sabit", std::int64_t(580), 580},
        {"2024-02", yok, Tarih::yerel(2024, 2, 1, 23), "sabit", std::int64_t(580), 20},  // 580 × 1 / 29
        {"2024-03", Tarih::yerel(2024, 4, 1), yok, "sabit", std::int64_t(580), 0},
        {"2024-02", yok, yok, "saatlik", std::int64_t(6000), 9500},
        {"2024-02", yok, yok, "yuzde", std::int64_t(40), 400}, // 399.6
        {"2024-02", yok, yok, "", 12.5, 125},                    // 124.875
        {"2024-02", yok, yok, "başka", std::int64_t(50), 500},  // 499.5, away from zero
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(jovaFirmaPayi(q(c.ay), c.bas, c.son, q(c.model), c.oran, rapor), c.pay) << c.model << " " << c.ay;
}

TEST(JovaFirmaPayi, DetailSpreadsMinutesOverHoursAndWeekdays)
{
    // Sunday 22:45, 90 minutes: 15 on Sunday 22:00, 60 at 23:00, 15 on Monday 0:00.
    const Tarih pazar = Tarih::yerel(2025, 3, 9, 22, 45);
    ASSERT_EQ(pazar.haftaGunu(), 7);
    const std::vector<json::Object> hesaplar{
        hesap({.kapanis = pazar.addMins(90), .baslangic = pazar, .satirlar = {{"oyun-0", "oyun", 9000}},
               .toplam = 9000, .dakika = 90}),
        hesap({.kapanis = Tarih::yerel(2025, 3, 10, 12), .satirlar = {{"oyun-0", "oyun", 1000}}, .toplam = 1000,
               .dakika = 10})};
    const SimMasaDetay d = simMasaDetayi(hesaplar, u"jova_r1"_s);
    EXPECT_EQ(d.saatler[22], 15);
    EXPECT_EQ(d.saatler[23], 60);
    EXPECT_EQ(d.saatler[0], 15);
    EXPECT_EQ(d.saatler[11], 10);
    EXPECT_EQ(d.haftaGunleri[6], 75);
    EXPECT_EQ(d.haftaGunleri[0], 25);
    EXPECT_EQ(d.enUzunDk, 90);
    // The whole bill is booked on the day its session started.
    EXPECT_EQ(d.gunler.size(), 2u);
    EXPECT_EQ(d.gunler.at(Tarih::yerel(2025, 3, 9)), (SimGun{1, 90, 9000}));
    EXPECT_EQ(d.gunler.at(Tarih::yerel(2025, 3, 10)), (SimGun{1, 10, 1000}));

    SimMasaDetay t;
    t.ciro = 10000;
    t.dakika = 45;
    EXPECT_EQ(t.saatBasiCiro(), 13333);
    t.dakika = 100;
    t.oturum = 3;
    EXPECT_EQ(t.ortalamaOturumDk(), 33);
    const SimGelirSatiri s{.firmaPayi = 4000, .gun = 3, .detay = t};
    EXPECT_EQ(s.toplamKazanc(), 6000);
    EXPECT_EQ(s.gunlukOrtalamaDk(), 33);
}
