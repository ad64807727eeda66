// Which stations a firm's running rental occupies.

#include "data/parcalar/jova_kira_islemleri.h"

#include "dare_test_yardim.h"
#include "jova_kira_yardim.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using dare_test::masa;

namespace {

JovaKira kira(const char* id, const char* durum)
{
    return JovaKira::fromJson(json::Object{{"id", id}, {"durum", durum}});
}

} // namespace

TEST(JovaKiraIslemleri, OnlyARunningRentalHoldsItsStation)
{
    DareStore d(std::make_shared<PricingEngine>(QList<PriceRule>{}, PricingSettings{}), {}, {},
                {masa("jova_r1", "Sim 1", "Simülatör"), masa("jova_r2", "Sim 2", "Simülatör"),
                 masa("jova_r3", "Sim 3", "Simülatör"), masa("r1", "PS 1")});
    d.jovaKiralar.insert(u"r1"_s, kira("r1", "aktif"));
    d.jovaKiralar.insert(u"r2"_s, kira("r2", "bekliyor"));
    d.jovaKiralar.insert(u"r3"_s, kira("r3", "bitti"));

    const struct
    {
        const char* masaId;
        bool kiralik;
    } durumlar[] = {
        {"jova_r1", true},  // running
        {"jova_r2", false}, // waiting for the firm
        {"jova_r3", false}, // taken back
        {"r1", false},      // the rental's id alone is not its station
        {"jova_r9", false}, // no such rental
        {"", false},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(JovaKiraIslemleri::jovaKiralik(d, QString::fromUtf8(c.masaId)), c.kiralik) << c.masaId;

    // The state is read when asked: the firm taking the machine back frees it.
    d.jovaKiralar.find(u"r1"_s)->durum = u"bitti"_s;
    EXPECT_FALSE(JovaKiraIslemleri::jovaKiralik(d, u"jova_r1"_s));
}

// --- applying the owner service's documents ------------------------------------

namespace {

using jova_test::nesne;
using jova_test::q;

std::unique_ptr<DareStore> kiraSalonu(QStringList odalar = {u"Üst kat"_s, u"Ana salon"_s})
{
    auto d = std::make_unique<DareStore>(std::make_shared<PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()),
                                         QList<Game>{}, QList<Product>{},
                                         QList<Station>{masa("sim1", " Sim A ", "Simülatör")}, u"Kasiyer"_s, odalar);
    d->jovaSalonKodu = u"K7Q2"_s;
    return d;
}

json::Object kiraBelgesi(const char* id, const char* durum, const char* ek = "")
{
    json::Object b = nesne((std::string(R"({"_id": ")") + id + R"(", "salonKodu": "K7Q2", "durum": ")" + durum
                            + R"(", "firmaAd": "Hız Sim", "firmaUid": "f1", "makineAd": "Sim Pro")" + ek + "}")
                               .c_str());
    return b;
}

QStringList masaIdleri(const DareStore& d)
{
    QStringList l;
    for (const Station& s : d.masalar)
        l << s.id;
    return l;
}

const PriceRule* kiraKurali(const DareStore& d, const QString& id)
{
    for (const PriceRule& r : d.engine->rules())
        if (r.id == id)
            return &r;
    return nullptr;
}

QStringList uygula(DareStore& d, std::vector<json::Object> belgeler)
{
    return JovaKiraIslemleri::jovaKiralariUygula(d, belgeler);
}

} // namespace

TEST(JovaKiraUygula, DocumentsBecomeRecordsTablesAndRules)
{
    const struct
    {
        const char* ad;
        std::vector<json::Object> belgeler;
        QStringList odalar;
        QStringList masalar;
        QStringList kiralar;
        QStringList bitenler;
        const char* masaAdi; // of the last new table, when one is made
        const char* oda;
    } durumlar[] = {
        {"an offer makes no table", {kiraBelgesi("r1", "bekliyor")}, {u"Ana salon"_s}, {u"sim1"_s}, {u"r1"_s}, {}, nullptr,
         nullptr},
        {"a running rental gets its table in the main room", {kiraBelgesi("r1", "aktif")}, {u"Üst kat"_s, u"Ana salon"_s},
         {u"sim1"_s, u"jova_r1"_s}, {u"r1"_s}, {}, "Sim Pro", "Ana salon"},
        {"a name clash adds the firm's name", {kiraBelgesi("r1", "aktif", R"(, "makineAd": "  sim a ")")},
         {u"Üst kat"_s}, {u"sim1"_s, u"jova_r1"_s}, {u"r1"_s}, {}, "sim a · Hız Sim", "Üst kat"},
        {"no name and no room", {nesne(R"({"_id": "r1", "salonKodu": "K7Q2", "durum": "aktif"})")}, {},
         {u"sim1"_s, u"jova_r1"_s}, {u"r1"_s}, {}, "Simülatör", "Ana salon"},
        {"another venue code is not ours", {nesne(R"({"_id": "r1", "salonKodu": "BASKA", "durum": "aktif"})")},
         {u"Ana salon"_s}, {u"sim1"_s}, {}, {}, nullptr, nullptr},
        {"a refused offer is not kept", {kiraBelgesi("r1", "reddedildi")}, {u"Ana salon"_s}, {u"sim1"_s}, {}, {}, nullptr,
         nullptr},
        {"a finished rental is archived", {kiraBelgesi("r1", "bitti")}, {u"Ana salon"_s}, {u"sim1"_s}, {}, {u"r1"_s},
         nullptr, nullptr},
        // Firm-written ids reach table ids and price rules: odd ones are not ours.
        {"ids of another shape are ignored",
         {kiraBelgesi("../r1", "aktif"), kiraBelgesi("r 2", "aktif"), kiraBelgesi("", "aktif"),
          kiraBelgesi(std::string(129, 'a').c_str(), "aktif"), kiraBelgesi(std::string(128, 'b').c_str(), "bekliyor")},
         {u"Ana salon"_s}, {u"sim1"_s}, {QString(128, u'b')}, {}, nullptr, nullptr},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        auto d = kiraSalonu();
        d->odalar = c.odalar;
        uygula(*d, c.belgeler);
        EXPECT_EQ(masaIdleri(*d), c.masalar);
        EXPECT_EQ(d->jovaKiralar.keys(), std::vector<QString>(c.kiralar.begin(), c.kiralar.end()));
        EXPECT_EQ(d->jovaBitenler.keys(), std::vector<QString>(c.bitenler.begin(), c.bitenler.end()));
        if (c.masaAdi) {
            EXPECT_EQ(d->masalar.back().name, q(c.masaAdi));
            EXPECT_EQ(d->masalar.back().psType, u"Simülatör");
            EXPECT_EQ(d->masalar.back().alan, q(c.oda));
            EXPECT_TRUE(d->odalar.contains(q(c.oda)));
        }
    }
}

TEST(JovaKiraUygula, LongMachineNamesAreCut)
{
    auto d = kiraSalonu();
    const QString uzun = QString(59, u'x') + u"😀"_s + u"sonu"_s;
    json::Object b = kiraBelgesi("r1", "aktif");
    b["makineAd"] = json::str(uzun);
    uygula(*d, {b});
    EXPECT_EQ(d->jovaKiralar.find(u"r1"_s)->makineAd, QString(59, u'x'));
    EXPECT_EQ(d->stationById(u"jova_r1"_s)->name, QString(59, u'x'));
}

TEST(JovaKiraUygula, FirmRateIsSetOnceAndWaitsForAnOpenSession)
{
    auto d = kiraSalonu();
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const char* ucret = R"(, "musteriUcret": 15000, "asgariDakika": 30)";
    uygula(*d, {kiraBelgesi("r1", "aktif", ucret)});
    const PriceRule* r = kiraKurali(*d, u"jova:r1"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hourlyRate, 15000);
    EXPECT_EQ(r->asgariDakika, 30);
    EXPECT_EQ(r->adimDakika, std::nullopt);
    EXPECT_EQ(r->name, u"Sim Pro");
    EXPECT_EQ(r->stationIds, QSet<QString>{u"jova_r1"_s});
    EXPECT_EQ(spy.count(), 1);

    // The same documents again: nothing changes, nobody is told.
    EXPECT_TRUE(uygula(*d, {kiraBelgesi("r1", "aktif", ucret)}).isEmpty());
    EXPECT_EQ(spy.count(), 1);

    // A new rate while a customer plays waits for the session to close.
    dare_test::oturumAc(*d, "jova_r1", std::nullopt, std::nullopt);
    const char* yeni = R"(, "musteriUcret": 18000, "asgariDakika": 30, "adimDakika": 5)";
    uygula(*d, {kiraBelgesi("r1", "aktif", yeni)});
    EXPECT_EQ(kiraKurali(*d, u"jova:r1"_s)->hourlyRate, 15000);
    d->oturumlar.remove(u"jova_r1"_s);
    uygula(*d, {kiraBelgesi("r1", "aktif", yeni)});
    EXPECT_EQ(kiraKurali(*d, u"jova:r1"_s)->hourlyRate, 18000);
    EXPECT_EQ(kiraKurali(*d, u"jova:r1"_s)->adimDakika, 5);
    qsizetype firmaKurallari = 0;
    for (const PriceRule& k : d->engine->rules())
        firmaKurallari += k.firmaKurali();
    EXPECT_EQ(firmaKurallari, 1);
}

TEST(JovaKiraUygula, TablesGoOnceNoSessionIsOpen)
{
    for (const bool oturumVar : {true, false}) {
        SCOPED_TRACE(oturumVar ? "with a session" : "without a session");
        auto d = kiraSalonu();
        uygula(*d, {kiraBelgesi("r1", "aktif", R"(, "musteriUcret": 15000)")});
        if (oturumVar)
            dare_test::oturumAc(*d, "jova_r1", std::nullopt, std::nullopt);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        const QStringList giden = uygula(*d, {kiraBelgesi("r1", "geriAliniyor")});
        EXPECT_EQ(d->stationById(u"jova_r1"_s) != nullptr, oturumVar);
        EXPECT_EQ(giden, oturumVar ? QStringList() : QStringList{u"r1"_s});
        EXPECT_EQ(kiraKurali(*d, u"jova:r1"_s) != nullptr, oturumVar);
        EXPECT_EQ(d->jovaKiralar.find(u"r1"_s)->durum, u"geriAliniyor");
        EXPECT_EQ(spy.count(), 1);
        if (oturumVar) {
            d->oturumlar.remove(u"jova_r1"_s);
            EXPECT_EQ(uygula(*d, {kiraBelgesi("r1", "geriAliniyor")}), QStringList{u"r1"_s});
            EXPECT_FALSE(d->stationById(u"jova_r1"_s));
        }
        // Gone already: told again until the firm marks it ended.
        EXPECT_EQ(uygula(*d, {kiraBelgesi("r1", "geriAliniyor")}), QStringList{u"r1"_s});

        spy.clear();
        EXPECT_TRUE(uygula(*d, {kiraBelgesi("r1", "bitti")}).isEmpty());
        EXPECT_TRUE(d->jovaKiralar.isEmpty());
        EXPECT_TRUE(d->jovaBitenler.contains(u"r1"_s));
        EXPECT_EQ(spy.count(), 1);
        uygula(*d, {kiraBelgesi("r1", "bitti")});
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST(JovaKiraUygula, FinishedRentalTakesItsLeftTableAndAnEmptyListKeepsTables)
{
    auto d = kiraSalonu();
    uygula(*d, {kiraBelgesi("r1", "aktif"), kiraBelgesi("r2", "aktif")});
    EXPECT_TRUE(uygula(*d, {kiraBelgesi("r1", "bitti"), kiraBelgesi("r2", "aktif")}).isEmpty());
    EXPECT_EQ(masaIdleri(*d), (QStringList{u"sim1"_s, u"jova_r2"_s}));
    // A rental missing from the fetch drops out but keeps its table.
    uygula(*d, {});
    EXPECT_TRUE(d->jovaKiralar.isEmpty());
    EXPECT_EQ(masaIdleri(*d), (QStringList{u"sim1"_s, u"jova_r2"_s}));
    EXPECT_EQ(d->masaSil(u"jova_r2"_s), std::nullopt);
}

TEST(JovaKiraIslemleri, PermissionCheck)
{
    auto d = kiraSalonu();
    uygula(*d, {kiraBelgesi("r1", "aktif", R"(, "izinler": ["ucretsiz"])"), kiraBelgesi("r2", "bekliyor"),
                kiraBelgesi("r3", "geriAliniyor", R"(, "firmaAd": "Oyun Ltd")")});
    const QString r1 = u"Bu makine Hız Sim firmasından kiralık; firma "_s;
    const struct
    {
        const char* masa;
        const char* izin;
        std::optional<QString> red;
    } durumlar[] = {
        {"jova_r1", "ucretsizAc", std::nullopt},
        {"jova_r1", "ucretsizKapat", std::nullopt},
        {"jova_r1", "hediye", r1 + u"hediye süre izni vermedi."_s},
        {"jova_r1", "indirim", r1 + u"indirim izni vermedi."_s},
        {"jova_r1", "Özel", r1 + u"özel izni vermedi."_s},
        {"jova_r2", "indirim", std::nullopt}, // not placed yet
        {"jova_r3", "eksik", u"Bu makine Oyun Ltd firmasından kiralık; firma eksik ödemeyle kapatma izni vermedi."_s},
        {"sim1", "indirim", std::nullopt},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(JovaKiraIslemleri::jovaYasak(*d, q(c.masa), q(c.izin)), c.red) << c.masa << " " << c.izin;
}

TEST(JovaKiraIslemleri, OccupancyReportsAndTheVenueCode)
{
    auto d = kiraSalonu();
    uygula(*d, {kiraBelgesi("r1", "aktif"), kiraBelgesi("r2", "aktif"), kiraBelgesi("r3", "bekliyor")});
    dare_test::oturumAc(*d, "jova_r2", std::nullopt, std::nullopt);
    const auto doluluk = JovaKiraIslemleri::jovaDoluluk(*d);
    EXPECT_EQ(doluluk.keys(), (std::vector<QString>{u"r1"_s, u"r2"_s}));
    EXPECT_EQ(doluluk.value(u"r1"_s), false);
    EXPECT_EQ(doluluk.value(u"r2"_s), true);

    d->hesaplar.ekle(jova_test::hesap({.kapanis = Tarih::yerel(2024, 12, 31, 23, 30),
                                       .satirlar = {{"oyun-0", "oyun", 12000}}, .toplam = 12000, .dakika = 45}));
    d->hesaplar.ekle(jova_test::hesap({.kapanis = Tarih::yerel(2025, 1, 2, 10), .satirlar = {{"oyun-0", "oyun", 5000}},
                                       .toplam = 5000, .dakika = 20}));
    const auto raporlar = JovaKiraIslemleri::jovaRaporlari(*d, Tarih::yerel(2025, 1, 15, 12));
    EXPECT_EQ(raporlar.keys(), (std::vector<QString>{u"r1"_s, u"r2"_s}));
    const auto& r1 = *raporlar.find(u"r1"_s);
    EXPECT_EQ(r1.keys(), (std::vector<QString>{u"2024-12"_s, u"2025-01"_s}));
    EXPECT_EQ(dare_test::sayi(*r1.find(u"2024-12"_s), "ciro"), 12000);
    EXPECT_EQ(dare_test::sayi(*r1.find(u"2024-12"_s), "enUzunDk"), 45);
    EXPECT_EQ(json::yaz(r1.find(u"2024-12"_s)->at("saatlik")), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,30]");
    EXPECT_EQ(dare_test::sayi(*r1.find(u"2025-01"_s), "ciro"), 5000);
    EXPECT_EQ(dare_test::sayi(*raporlar.find(u"r2"_s)->find(u"2025-01"_s), "oturum"), 0);

    QSignalSpy spy(d.get(), &DareStore::degisti);
    const QString kod = JovaKiraIslemleri::jovaKoduYenile(*d);
    EXPECT_EQ(d->jovaSalonKodu, kod);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(QRegularExpression(u"^[ABCDEFGHJKMNPQRSTUVWXYZ23456789]{6}$"_s).match(kod).hasMatch()) << kod.toStdString();
}

TEST(JovaKiraIslemleri, RequestListsAndStatementGroups)
{
    auto d = kiraSalonu();
    d->jovaServisKiralari = {kiraBelgesi("r1", "bekliyor"), nesne(R"({"_id": "r2", "durum": "bekliyor", "salonKodu": "X"})"),
                             kiraBelgesi("r3", "aktif", R"(, "uzatma": {"ay": 3})"), kiraBelgesi("r4", "aktif", R"(, "uzatma": {})")};
    EXPECT_EQ(JovaKiraIslemleri::jovaIstekleri(*d).size(), 1u);
    EXPECT_EQ(JovaKiraIslemleri::jovaUzatmalar(*d).size(), 1u);
    d->jovaSalonKodu.reset();
    EXPECT_TRUE(JovaKiraIslemleri::jovaIstekleri(*d).empty());

    d->jovaDonemKayitlari = {
        nesne(R"({"_id": "d1", "durum": "acik", "ay": "2025-02", "firmaUid": "f1"})"),
        nesne(R"({"_id": "d2", "durum": "acik", "ay": "2025-01", "firmaUid": "f1"})"),
        nesne(R"({"_id": "d3", "durum": "acik", "ay": "2025-02", "firmaUid": "f1"})"),
        nesne(R"({"_id": "d4", "durum": "acik", "firmaUid": "f1"})"),
        nesne(R"({"_id": "d5", "durum": "acik", "firmaUid": "f1"})"),
        nesne(R"({"_id": "d6", "durum": "acik", "ay": "2025-02", "firmaUid": "f2"})"),
        nesne(R"({"_id": "d7", "durum": "acik", "ay": "2025-02", "firmaUid": "f1", "salonOnay": "onay"})"),
        nesne(R"({"_id": "d8", "durum": "kapali", "ay": "2025-02", "firmaUid": "f1"})"),
    };
    QList<QStringList> gruplar;
    for (const auto& g : JovaKiraIslemleri::jovaDonemGruplari(*d)) {
        QStringList l;
        for (const json::Object& s : g)
            l << json::jStr(json::Okuyucu(s)["_id"]);
        gruplar << l;
    }
    EXPECT_EQ(gruplar, (QList<QStringList>{{u"d4"_s}, {u"d5"_s}, {u"d2"_s}, {u"d1"_s, u"d3"_s}, {u"d6"_s}}));
}
