// The rental exchange with the owner firms' app against the fake cloud: the
// venue code and who holds it, fault reports through the outbox, month
// reports and occupancy written only when they change, payments written
// once even when an answer was lost, every page of rentals read, and the
// manager's answers with what they write and refuse.

#include "bulut_yardim.h"

#include "core/jova_kira_yardim.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;

namespace {

class BulutJovaTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        sunucu->herkeseAcik << u"salonKodlari/"_s << u"jovaKiralamalar/"_s << u"jovaOdemeler/"_s;
        PricingSettings t;
        t.defaultHourlyRate = 6000;
        d = std::make_unique<DareStore>(std::make_shared<PricingEngine>(QList<PriceRule>{}, t), QList<Game>{},
                                        QList<Product>{}, QList<Station>{}, u"Kasiyer"_s,
                                        QStringList{u"Ana salon"_s});
        ayar.paket = Paket::jova;
        ayar.isletmeAdi = u"Çağ Salonu"_s;
        d->ayarlar = &ayar;
        bulut->store = d.get();
        bulut->uid = u"u1"_s;
        bulut->yenileme = u"r"_s;
        bulut->idToken = u"tok-u1"_s;
        bulut->tokenBitisi = saat::simdi().addSecs(24 * 3600);
        bulut->jovaVar = [] { return true; };
        bulut->jovaOnayKasada = [this] { return kasadaOnay; };
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
    }
    void TearDown() override
    {
        bulut.reset();
        d->ayarlar = nullptr;
        BulutFixture::TearDown();
    }

    void senkron()
    {
        bool bitti = false;
        bulut->jovaKontrol([&] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
        EXPECT_FALSE(bulut->jovaCalisiyor);
    }

    std::optional<QString> islem(const QString& tur, const json::Object& veri)
    {
        return bekle<std::optional<QString>>([&](auto f) { bulut->jovaIslem(tur, veri, f); });
    }

    // A rental document of the firm addressed to this venue's code.
    void kiraKoy(const QString& id, const char* durum, const json::Object& ek = {})
    {
        json::Object o{{"salonUid", "u1"},
                       {"salonKodu", json::str(d->jovaSalonKodu.value_or(QString()))},
                       {"durum", durum},
                       {"firmaAd", "Hız Sim"},
                       {"firmaUid", "f1"},
                       {"makineAd", json::str(u"Sim "_s + id)},
                       {"model", "yuzde"},
                       {"oran", 20},
                       {"donemAy", 6}};
        for (const auto& kv : ek)
            o[kv.key()] = kv.value();
        json::Object tipli = Bulut::alanlar(o);
        tipli["baslangic"] = Bulut::deger(Tarih::yerel(2026, 1, 1));
        tipli["bitis"] = Bulut::deger(Tarih::yerel(2026, 7, 1));
        sunucu->belgeKoy(u"jovaKiralamalar/"_s + id, std::move(tipli));
    }

    // A decoded field of a document in the fake.
    json::Value alan(const QString& yol, const char* ad) const
    {
        const json::Object b = sunucu->cozulmus(yol);
        return json::Value(json::Okuyucu(b)[ad]);
    }

    // What the requests wrote into batches under a path part.
    int yazilanlar(const QByteArray& yolParcasi) const
    {
        int n = 0;
        for (const auto& i : sunucu->istekler)
            if (i.yol.endsWith(":commit"))
                n += int(i.govde.count("/documents/" + yolParcasi));
        return n;
    }
    int sorgular(const QByteArray& koleksiyon) const
    {
        int n = 0;
        for (const auto& i : sunucu->istekler)
            if (i.yol.endsWith(":runQuery") && i.govde.contains("\"" + koleksiyon + "\""))
                ++n;
        return n;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    bool kasadaOnay = true;
};

TEST_F(BulutJovaTest, TheFirstCodeIsDrawnPublishedOnceAndAgainOnlyWhenTheNameChanges)
{
    ASSERT_FALSE(d->jovaSalonKodu);
    senkron();
    ASSERT_TRUE(d->jovaSalonKodu);
    const QString kod = *d->jovaSalonKodu;
    EXPECT_TRUE(QRegularExpression(u"^[A-Z0-9]{6}$"_s).match(kod).hasMatch()) << kod.toStdString();
    const json::Object belge = sunucu->cozulmus(u"salonKodlari/"_s + kod);
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["sahip"]), u"u1");
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["ad"]), u"Çağ Salonu");
    EXPECT_TRUE(json::jTarihN(json::Okuyucu(belge)["guncelleme"]));
    EXPECT_EQ(yazilanlar("salonKodlari/"), 1);

    senkron();
    senkron();
    EXPECT_EQ(yazilanlar("salonKodlari/"), 1);
    EXPECT_EQ(sunucu->sayi("GET", "/salonKodlari/"), 1);

    ayar.isletmeAdi = u"Çağ Salonu 2"_s;
    senkron();
    EXPECT_EQ(d->jovaSalonKodu, kod);
    EXPECT_EQ(yazilanlar("salonKodlari/"), 2);
    EXPECT_EQ(json::jStr(alan(u"salonKodlari/"_s + kod, "ad")), u"Çağ Salonu 2");
}

TEST_F(BulutJovaTest, ACodeHeldByAnotherAccountIsReplacedAndFiveTakenCodesPublishNothing)
{
    d->jovaSalonKodu = u"ABC234"_s;
    sunucu->belgeKoy(u"salonKodlari/ABC234"_s, Bulut::alanlar(json::Object{{"sahip", "baska"}, {"ad", "Öteki"}}));
    senkron();
    ASSERT_TRUE(d->jovaSalonKodu);
    EXPECT_NE(*d->jovaSalonKodu, u"ABC234");
    EXPECT_EQ(json::jStr(alan(u"salonKodlari/ABC234"_s, "sahip")), u"baska");
    EXPECT_EQ(json::jStr(alan(u"salonKodlari/"_s + *d->jovaSalonKodu, "sahip")), u"u1");

    // Every code belongs to someone else: five draws, nothing published,
    // and the next synchronisation starts from the code drawn last.
    auto ikinci = yeniBulut();
    ikinci->store = d.get();
    ikinci->uid = u"u1"_s;
    ikinci->yenileme = u"r"_s;
    ikinci->idToken = u"tok-u1"_s;
    ikinci->tokenBitisi = saat::simdi().addSecs(3600);
    ikinci->jovaVar = [] { return true; };
    bulut = std::move(ikinci);
    QStringList sorulan;
    sunucu->ozelYanit = [&sorulan](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
        if (i.yontem != "GET" || !i.yol.contains("/salonKodlari/"))
            return std::nullopt;
        sorulan << QString::fromUtf8(i.yol).section(u'/', -1);
        return std::pair{200, QByteArray(R"({"name": "x", "fields": {"sahip": {"stringValue": "baska"}}})")}; 
    };
    const int once = yazilanlar("salonKodlari/");
    senkron();
    EXPECT_EQ(sorulan.size(), 5);
    EXPECT_EQ(yazilanlar("salonKodlari/"), once);
    const QString son = *d->jovaSalonKodu;
    EXPECT_NE(son, sorulan.last());
    senkron();
    ASSERT_EQ(sorulan.size(), 10);
    EXPECT_EQ(sorulan[5], son);
}

TEST_F(BulutJovaTest, FaultReportsGoThroughTheOutboxUnderTheirMicroseconds)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    senkron();
    ASSERT_TRUE(d->stationById(u"jova_r1"_s));

    // Reported while the cloud is down: the report is in the outbox, which
    // the data file keeps, before any request could carry it.
    const Tarih an = Tarih::fromUs(Tarih::yerel(2026, 12, 15, 10, 5).us() + 123456);
    JovaIstemciIslemleri::jovaArizaEkle(*d, u"jova_r1"_s, u"Direksiyon çalışmıyor"_s, an);
    ASSERT_EQ(d->jovaArizaKuyrugu.size(), 1u);
    bulut->degisti();
    EXPECT_TRUE(d->jovaArizaKuyrugu.empty());
    const QString ad = u"a"_s + QString::number(an.us());
    EXPECT_TRUE(bulut->gidenBekliyor(u"ariza:r1/"_s + ad));

    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->gidenBekliyor(u"ariza:r1/"_s + ad); }, 8000));
    const json::Object rapor = sunucu->cozulmus(u"jovaKiralamalar/r1/arizalar/"_s + ad);
    const json::Okuyucu r(rapor);
    EXPECT_EQ(json::jStr(r["kaynak"]), u"musteri");
    EXPECT_EQ(json::jStr(r["metin"]), u"Direksiyon çalışmıyor");
    EXPECT_EQ(json::jStr(r["durum"]), u"acik");
    EXPECT_EQ(json::jTarihN(r["zaman"])->us(), an.us());
}

TEST_F(BulutJovaTest, MonthReportsAndOccupancyAreWrittenOnlyWhenTheyChangeOrGrowOld)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    senkron();
    ASSERT_TRUE(d->stationById(u"jova_r1"_s));
    // The first synchronisation wrote both months and the occupancy.
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/aylar/"), 2);
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/canli/durum"), 1);
    EXPECT_TRUE(sunucu->alanlar(u"jovaKiralamalar/r1/aylar/2026-12"_s));
    EXPECT_EQ(json::jStr(alan(u"jovaKiralamalar/r1/aylar/2026-12"_s, "ay")), u"2026-12");

    saat::ilerletSn(60);
    senkron();
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/aylar/"), 2);
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/canli/durum"), 1);

    // A closed bill of the machine changes this month's report only.
    d->hesaplar.ekle(jova_test::hesap({.kapanis = saat::simdi().addSecs(-600),
                                       .satirlar = {{"oyun-0", "oyun", 9000}},
                                       .toplam = 9000,
                                       .dakika = 60}));
    saat::ilerletSn(60);
    senkron();
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/aylar/"), 3);
    EXPECT_EQ(json::jInt(alan(u"jovaKiralamalar/r1/aylar/2026-12"_s, "ciro")), 9000);

    // An empty table is told again after 600 s, an opened session at once.
    saat::ilerletSn(480);
    senkron();
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/canli/durum"), 2);
    const Station* s = d->stationById(u"jova_r1"_s);
    ASSERT_EQ(DareIslemleri::openSession(*d, *s, 1, std::nullopt, 60), std::nullopt);
    saat::ilerletSn(60);
    senkron();
    EXPECT_EQ(yazilanlar("jovaKiralamalar/r1/canli/durum"), 3);
    EXPECT_TRUE(json::jBool(alan(u"jovaKiralamalar/r1/canli/durum"_s, "dolu")));
}

TEST_F(BulutJovaTest, APaymentWhoseAnswerWasLostIsNotWrittenTwice)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    senkron();
    auto odeme = [&](qint64 tutar) {
        J::SimOdeme o;
        o.firma = u"Hız Sim"_s;
        o.firmaUid = u"f1"_s;
        o.kiraIds = {u"r1"_s};
        o.makineler = {u"Sim r1"_s};
        o.tarih = Tarih::yerel(2026, 12, 14, 18, 0);
        o.tutar = tutar;
        o.toplamPay = 90000;
        o.onceki = 10000;
        EXPECT_EQ(J::simOdemeKaydet(*d, o), std::nullopt);
        return json::jStr(json::Okuyucu(d->simOdemeleri[d->simOdemeleri.size() - 1])["id"]);
    };

    // Written once, with its fields.
    const QString ilk = odeme(50000);
    senkron();
    EXPECT_TRUE(J::simOdemeKuyrugu(*d).empty());
    const json::Object b_belge = sunucu->cozulmus(u"jovaOdemeler/"_s + ilk);
    const json::Okuyucu b(b_belge);
    EXPECT_EQ(json::jInt(b["tutar"]), 50000);
    EXPECT_EQ(json::jStr(b["durum"]), u"bekliyor");
    EXPECT_EQ(json::jStr(b["salonAd"]), u"Çağ Salonu");
    EXPECT_EQ(json::jStrs(b["kiraIds"]), QStringList{u"r1"_s});
    EXPECT_EQ(json::jInt(b["onceki"]), 10000);

    // The next one reached the cloud but its answer did not come back: the
    // retry meets the document, reads it and counts the payment as sent.
    const QString ikinci = odeme(20000);
    json::Object tipli = Bulut::alanlar(json::Object{{"salonUid", "u1"}, {"tutar", 20000}, {"durum", "bekliyor"}});
    sunucu->belgeKoy(u"jovaOdemeler/"_s + ikinci, tipli);
    const auto once = sunucu->belgeler.at(u"jovaOdemeler/"_s + ikinci).guncelleme;
    saat::ilerletSn(60);
    senkron();
    EXPECT_TRUE(J::simOdemeKuyrugu(*d).empty());
    EXPECT_EQ(sunucu->belgeler.at(u"jovaOdemeler/"_s + ikinci).guncelleme.us(), once.us());
    EXPECT_FALSE(std::any_of(gunlukSatirlari.begin(), gunlukSatirlari.end(),
                             [](const QString& s) { return s.contains(u"ödemesi gönderilemedi"_s); }));
}

TEST_F(BulutJovaTest, EveryPageOfRentalsIsReadInNameOrderAndBadIdsAreLeftOut)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kasadaOnay = false; // statements are not the point here
    // A venue with a long history: 300 finished rentals sort before the
    // running one, so a single page would never reach it.
    for (int i = 0; i < 300; ++i)
        kiraKoy(u"a"_s + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "bitti");
    kiraKoy(u"zz-canli"_s, "aktif", json::Object{{"musteriUcret", 15000}});
    kiraKoy(u"kira.1"_s, "aktif");
    senkron();
    EXPECT_EQ(sorgular("jovaKiralamalar"), 2);
    EXPECT_EQ(d->jovaServisKiralari.size(), 301u);
    EXPECT_TRUE(d->jovaKiralar.contains(u"zz-canli"_s));
    EXPECT_TRUE(d->stationById(u"jova_zz-canli"_s));
    EXPECT_FALSE(d->stationById(u"jova_kira.1"_s));
    EXPECT_EQ(d->jovaBitenler.size(), 300);
}

TEST_F(BulutJovaTest, AFailedRentalQueryKeepsWhatTheStoreHad)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    senkron();
    ASSERT_EQ(d->jovaServisKiralari.size(), 1u);
    sunucu->ozelYanit = [](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
        if (i.yol.endsWith(":runQuery") && i.govde.contains("jovaKiralamalar"))
            return std::pair{503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"down"_s)};
        return std::nullopt;
    };
    saat::ilerletSn(60);
    senkron();
    EXPECT_EQ(d->jovaServisKiralari.size(), 1u);
    EXPECT_TRUE(d->jovaKiralar.contains(u"r1"_s));
    EXPECT_TRUE(std::any_of(gunlukSatirlari.begin(), gunlukSatirlari.end(),
                            [](const QString& s) { return s.contains(u"kiralamalar alınamadı"_s); }));
}

TEST_F(BulutJovaTest, AnIdleSyncAsksTwoQueriesAndWritesNothingAndOnlyOneRunsAtATime)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    senkron();
    ASSERT_TRUE(d->stationById(u"jova_r1"_s));
    const qsizetype once = sunucu->istekler.size();

    // A second call while one runs does nothing but end.
    bool ilkBitti = false, ikinciBitti = false;
    bulut->jovaKontrol([&] { ilkBitti = true; });
    bulut->jovaKontrol([&] { ikinciBitti = true; });
    EXPECT_TRUE(ikinciBitti);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilkBitti; }, 8000));

    QList<QByteArray> yeni;
    for (qsizetype i = once; i < sunucu->istekler.size(); ++i)
        yeni << sunucu->istekler[i].yontem + ' ' + sunucu->istekler[i].yol;
    ASSERT_EQ(yeni.size(), 2) << yeni.join(", ").toStdString();
    EXPECT_TRUE(yeni[0].endsWith(":runQuery") && yeni[1].endsWith(":runQuery"));
}

TEST_F(BulutJovaTest, StatementsAreFetchedAtMostEveryTenMinutesAndAgainAfterAnAnswer)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    sunucu->belgeKoy(u"jovaKiralamalar/r1/donemler/d1"_s,
                     Bulut::alanlar(json::Object{{"durum", "acik"}, {"ay", "2026-11"}, {"firmaUid", "f1"},
                                                 {"firmaPay", 4500}}));
    sunucu->belgeKoy(u"jovaKiralamalar/r1/donemler/d0"_s,
                     Bulut::alanlar(json::Object{{"durum", "kapandi"}, {"ay", "2026-10"}}));
    senkron();
    ASSERT_EQ(d->jovaDonemKayitlari.size(), 1u);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->jovaDonemKayitlari[0])["_kira"]), u"r1");
    EXPECT_EQ(json::jStr(json::Okuyucu(d->jovaDonemKayitlari[0])["_id"]), u"d1");
    EXPECT_EQ(sunucu->sayi("GET", "/donemler"), 1);
    saat::ilerletSn(300);
    senkron();
    EXPECT_EQ(sunucu->sayi("GET", "/donemler"), 1);

    EXPECT_EQ(islem(u"donem"_s, json::Object{{"grup", json::Array{d->jovaDonemKayitlari[0]}}, {"onay", true}}),
              std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->sayi("GET", "/donemler") == 2 && !bulut->jovaCalisiyor; }, 8000));
    const json::Object s_belge = sunucu->cozulmus(u"jovaKiralamalar/r1/donemler/d1"_s);
    const json::Okuyucu s(s_belge);
    EXPECT_EQ(json::jStr(s["salonOnay"]), u"onay");
    EXPECT_EQ(json::jStr(s["salonItiraz"]), u"");
    EXPECT_EQ(json::jInt(s["firmaPay"]), 4500);

    // On any other venue type the owner's app answers them.
    kasadaOnay = false;
    saat::ilerletSn(900);
    senkron();
    EXPECT_EQ(sunucu->sayi("GET", "/donemler"), 2);
}

TEST_F(BulutJovaTest, AnswersWriteTheirFieldsAndRefuseWhatTheyCannotSend)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    kiraKoy(u"r2"_s, "bekliyor");
    const json::Object uzatma{{"ay", 3}, {"bitis", jovaZamanYaz(Tarih::yerel(2026, 10, 1))}};

    struct Durum
    {
        const char* ne;
        QString tur;
        json::Object veri;
        std::optional<QString> sonuc;
        QString yol;
        std::vector<std::pair<const char*, QString>> alanlar; // decoded, as JSON text
    };
    const std::vector<Durum> durumlar{
        {"offer accepted", u"kira"_s, json::Object{{"id", "r2"}, {"onay", true}}, std::nullopt,
         u"jovaKiralamalar/r2"_s, {{"durum", u"\"aktif\""_s}}},
        {"extension accepted: 6 + 3 months and the new end", u"uzatma"_s,
         json::Object{{"id", "r1"}, {"kabul", true}, {"uzatma", uzatma}, {"donemAy", 6}}, std::nullopt,
         u"jovaKiralamalar/r1"_s, {{"donemAy", u"9"_s}, {"uzatma", u"null"_s}}},
        {"another kind", u"sil"_s, json::Object{{"id", "r1"}}, u"Geçersiz işlem."_s, {}, {}},
        {"an id that would leave its collection", u"kira"_s, json::Object{{"id", "../r1"}, {"onay", true}},
         u"Geçersiz işlem."_s, {}, {}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ne);
        const qsizetype once = sunucu->istekler.size();
        EXPECT_EQ(islem(c.tur, c.veri), c.sonuc);
        if (c.sonuc) {
            EXPECT_EQ(sunucu->istekler.size(), once);
            continue;
        }
        const json::Object b = sunucu->cozulmus(c.yol);
        for (const auto& [alan, beklenen] : c.alanlar)
            EXPECT_EQ(QString::fromStdString(json::yaz(json::Okuyucu(b)[alan])), beklenen) << alan;
        EXPECT_TRUE(json::jTarihN(json::Okuyucu(b)["guncelleme"]));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->jovaCalisiyor; }, 8000));
    }
    EXPECT_EQ(json::jTarihN(alan(u"jovaKiralamalar/r1"_s, "bitis"))->us(),
              Tarih::yerel(2026, 10, 1).us());

    // Refused, only the offer goes and the time of the change is written.
    kiraKoy(u"r3"_s, "aktif");
    const std::optional<Tarih> bitis = json::jTarihN(alan(u"jovaKiralamalar/r3"_s, "bitis"));
    EXPECT_EQ(islem(u"uzatma"_s, json::Object{{"id", "r3"}, {"kabul", false}, {"uzatma", uzatma}, {"donemAy", 6}}),
              std::nullopt);
    const json::Object r3_belge = sunucu->cozulmus(u"jovaKiralamalar/r3"_s);
    const json::Okuyucu r3(r3_belge);
    EXPECT_EQ(json::jInt(r3["donemAy"]), 6);
    EXPECT_EQ(json::jTarihN(r3["bitis"]), bitis);
    EXPECT_TRUE(r3["uzatma"].is_null());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->jovaCalisiyor; }, 8000));
}

TEST_F(BulutJovaTest, AFirmPaymentAnswerChangesTheLocalRecordOnlyAfterItsWrite)
{
    d->jovaSalonKodu = u"K7Q2AB"_s;
    kiraKoy(u"r1"_s, "aktif");
    json::Object firmadan = Bulut::alanlar(json::Object{{"salonUid", "u1"},
                                                          {"kaynak", "firma"},
                                                          {"durum", "bekliyor"},
                                                          {"firmaAd", "Hız Sim"},
                                                          {"firmaUid", "f1"},
                                                          {"tutar", 30000}});
    sunucu->belgeKoy(u"jovaOdemeler/fo1"_s, firmadan);
    // Payments are asked for once the venue has a rental.
    senkron();
    senkron();
    ASSERT_EQ(J::jovaFirmaOdemeBekleyen(*d).size(), 1u);

    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"down"_s), 1, "jovaOdemeler/fo1");
    EXPECT_EQ(islem(u"odeme"_s, json::Object{{"id", "fo1"}, {"onay", false}, {"not", "Para gelmedi"}}),
              u"Kaydedilemedi. İnternet bağlantısını kontrol edip yeniden dene."_s);
    EXPECT_EQ(J::jovaFirmaOdemeBekleyen(*d).size(), 1u);
    EXPECT_EQ(json::jStr(alan(u"jovaOdemeler/fo1"_s, "durum")), u"bekliyor");

    EXPECT_EQ(islem(u"odeme"_s, json::Object{{"id", "fo1"}, {"onay", false}, {"not", "Para gelmedi"}}), std::nullopt);
    EXPECT_TRUE(J::jovaFirmaOdemeBekleyen(*d).empty());
    const json::Object b_belge = sunucu->cozulmus(u"jovaOdemeler/fo1"_s);
    const json::Okuyucu b(b_belge);
    EXPECT_EQ(json::jStr(b["durum"]), u"itiraz");
    EXPECT_EQ(json::jStr(b["salonNot"]), u"Para gelmedi");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->jovaCalisiyor; }, 8000));

    // Without an account nothing is sent.
    bulut->yenileme.reset();
    EXPECT_EQ(islem(u"kira"_s, json::Object{{"id", "r1"}, {"onay", true}}),
              u"Bunun için internet ve bulut hesabı gerekir."_s);
}

TEST(BulutJovaBelgeleri, TheQueryReaderKeepsSafeIdsAndGivesTimesInTheirOwnForm)
{
    const std::optional<json::Value> v = json::coz(R"([
        {"document": {"name": "projects/p/databases/(default)/documents/jovaKiralamalar/r-1_A",
                      "fields": {"durum": {"stringValue": "aktif"},
                                 "bitis": {"timestampValue": "2026-07-01T09:00:00Z"},
                                 "uzatma": {"mapValue": {"fields": {"ay": {"integerValue": "3"},
                                            "bitis": {"timestampValue": "2026-10-01T09:00:00Z"}}}}}}},
        {"document": {"name": "projects/p/databases/(default)/documents/jovaKiralamalar/r%2F2", "fields": {}}},
        {"document": {"name": "projects/p/databases/(default)/documents/jovaKiralamalar/", "fields": {}}},
        {"document": {}},
        {"readTime": "2026-12-15T08:00:00Z"},
        "metin", 7
    ])");
    ASSERT_TRUE(v && v->is_array());
    const std::vector<json::Object> l = Bulut::jovaBelgeleri(v->get_array());
    ASSERT_EQ(l.size(), 1u);
    const json::Okuyucu b(l[0]);
    EXPECT_EQ(json::jStr(b["_id"]), u"r-1_A");
    EXPECT_EQ(jovaZaman(b["bitis"])->us(), Tarih::utcZaman(2026, 7, 1, 9).us());
    EXPECT_EQ(jovaZaman(json::Okuyucu(b["uzatma"])["bitis"])->us(), Tarih::utcZaman(2026, 10, 1, 9).us());
    EXPECT_EQ(json::jInt(json::Okuyucu(b["uzatma"])["ay"]), 3);

    for (const char* id : {"a", "A-_9", "x..", "../x", "a b", "ş"})
        EXPECT_EQ(Bulut::jovaIdUygun(QString::fromUtf8(id)),
                  QRegularExpression(u"^[A-Za-z0-9_-]{1,128}$"_s).match(QString::fromUtf8(id)).hasMatch())
            << id;
    EXPECT_TRUE(Bulut::jovaIdUygun(QString(128, u'a')));
    EXPECT_FALSE(Bulut::jovaIdUygun(QString(129, u'a')));
}

} // namespace
