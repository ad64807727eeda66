// The outbox of the cloud link: kept in the store's document across a
// restart and sent once, retried with a growing wait, dropped only on a
// refusal no retry can mend or after a week, and never sent for another
// account than its own.

#include "bulut_yardim.h"

#include "data/dare_store.h"
#include "data/kayit_gunlugu.h"
#include "data/parcalar/bulut_giden_islemleri.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class BulutGiden : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        d = DareStore::demo();
        bulut->store = d.get();
        bulut->yukle();
        ASSERT_EQ(girisYap(*bulut), std::nullopt);
        // Signing in publishes the live state once; the outbox's requests
        // are counted from after it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->sonCanli.has_value(); }, 5000));
        sunucu->istekler.clear();
    }

    json::Array cevap(const QString& id, const QString& durum = u"tamam"_s, bool varOlmali = false)
    {
        json::Object w;
        w["update"] = json::Object{{"name", json::str(bulut->belgeAdi(u"isletmeler/u1/cevaplar/"_s + id))},
                                   {"fields", Bulut::alanlar(json::Object{{"durum", json::str(durum)}})}};
        if (varOlmali)
            w["currentDocument"] = json::Object{{"exists", true}};
        return json::Array{w};
    }

    // Sends what is due and waits until the link is done with it.
    static void gonder(Bulut& b)
    {
        b.gidenleriGonder();
        (void)QTest::qWaitFor([&] { return !b.gidenGonderiliyor(); }, 5000);
        EXPECT_FALSE(b.gidenGonderiliyor());
    }

    int commitler() const { return sunucu->sayi("POST", ":commit"); }

    std::unique_ptr<DareStore> d;
};

TEST_F(BulutGiden, KeptInTheDocumentAcrossARestartAndSentOnce)
{
    QSignalSpy kayit(d.get(), &DareStore::degisti);
    bulut->gidenEkle(u"qr:1"_s, cevap(u"qr1"_s));
    EXPECT_TRUE(bulut->gidenBekliyor(u"qr:1"_s));
    EXPECT_FALSE(bulut->gidenBekliyor(u"qr:2"_s));
    (void)QTest::qWaitFor([&] { return kayit.count() > 0; }, 1000);
    EXPECT_EQ(kayit.count(), 1) << "the store is told, so the keeper saves the entry";

    // The program ends before the entry went out; the next start has it.
    const json::Object belge = d->toJson();
    ASSERT_TRUE(belge.contains("bulutGidenKutusu"));
    bulut.reset();
    auto d2 = DareStore::fromJson(belge);
    ASSERT_TRUE(d2);
    auto b2 = yeniBulut();
    b2->store = d2.get();
    b2->yukle();
    ASSERT_TRUE(b2->gidenBekliyor(u"qr:1"_s));

    gonder(*b2);
    EXPECT_EQ(commitler(), 1);
    EXPECT_EQ(json::yaz(sunucu->cozulmus(u"isletmeler/u1/cevaplar/qr1"_s)), json::yaz(json::Value{{"durum", "tamam"}}));
    EXPECT_FALSE(b2->gidenBekliyor(u"qr:1"_s));
    EXPECT_FALSE(d2->toJson().contains("bulutGidenKutusu")) << "written only when not empty";
    gonder(*b2);
    EXPECT_EQ(commitler(), 1);
}

TEST_F(BulutGiden, ANewerBatchUnderTheSameKeyReplacesTheOlderAndTheBoxIsBounded)
{
    bulut->gidenEkle(u"k"_s, cevap(u"a"_s, u"eski"_s));
    bulut->gidenEkle(u"k"_s, cevap(u"a"_s, u"yeni"_s));
    EXPECT_EQ(bulut->gidenSayisi(), 1);
    gonder(*bulut);
    EXPECT_EQ(json::yaz(sunucu->cozulmus(u"isletmeler/u1/cevaplar/a"_s)), json::yaz(json::Value{{"durum", "yeni"}}));

    gunlukSatirlari.clear();
    for (int i = 0; i <= Bulut::gidenSiniri; ++i)
        bulut->gidenEkle(u"n"_s + QString::number(i), {});
    EXPECT_EQ(bulut->gidenSayisi(), Bulut::gidenSiniri);
    EXPECT_FALSE(bulut->gidenBekliyor(u"n0"_s));
    EXPECT_TRUE(bulut->gidenBekliyor(u"n1"_s));
    ASSERT_EQ(gunlukSatirlari.size(), 1);
    EXPECT_TRUE(gunlukSatirlari[0].startsWith(u"[bulut] "_s));

    // Without an account nothing is queued.
    bulut->cikisYap();
    bulut->gidenEkle(u"hesapsiz"_s, cevap(u"x"_s));
    EXPECT_FALSE(bulut->gidenBekliyor(u"hesapsiz"_s));
}

TEST_F(BulutGiden, AFailedSendWaitsFiveSecondsDoublingToFiveMinutes)
{
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 100, ":commit");
    bulut->gidenEkle(u"k"_s, cevap(u"a"_s));
    int denemeler = 0;
    gonder(*bulut);
    ++denemeler;
    for (const int bekleme : {5, 10, 20, 40, 80, 160, 300, 300}) {
        saat::ilerletSn(bekleme - 1);
        gonder(*bulut);
        EXPECT_EQ(commitler(), denemeler) << "not before " << bekleme << " s";
        saat::ilerletSn(1);
        gonder(*bulut);
        EXPECT_EQ(commitler(), ++denemeler) << "after " << bekleme << " s";
        EXPECT_TRUE(bulut->gidenBekliyor(u"k"_s));
    }
    // A network failure is retried the same way.
    sunucu.reset();
    saat::ilerletSn(300);
    bulut->gidenleriGonder();
    QTest::qWait(200);
    EXPECT_TRUE(bulut->gidenBekliyor(u"k"_s));
}

TEST_F(BulutGiden, OnlyARefusalNoRetryMendsDropsAnEntry)
{
    struct Durum
    {
        const char* ad;
        std::function<void()> ariza;
        json::Array yazilar;
        bool birakilir;
    };
    const std::vector<Durum> durumlar = {
        {"PERMISSION_DENIED", [&] { sunucu->commitReddet(1, u"PERMISSION_DENIED"_s); }, cevap(u"a"_s), true},
        {"FAILED_PRECONDITION", [&] { sunucu->commitReddet(1, u"FAILED_PRECONDITION"_s); }, cevap(u"a"_s), true},
        {"NOT_FOUND (precondition)", [] {}, cevap(u"yok"_s, u"x"_s, true), true},
        {"INVALID_ARGUMENT (bad name)", [] {}, json::Array{json::Object{{"delete", "baska/yer"}}}, true},
        {"ABORTED", [&] { sunucu->commitReddet(1, u"ABORTED"_s); }, cevap(u"a"_s), false},
        {"INTERNAL", [&] { sunucu->commitReddet(1, u"INTERNAL"_s); }, cevap(u"a"_s), false},
    };
    for (const Durum& du : durumlar) {
        saat::ilerletSn(3600);
        gunlukSatirlari.clear();
        du.ariza();
        bulut->gidenEkle(u"k"_s, du.yazilar);
        const int once = commitler();
        gonder(*bulut);
        EXPECT_EQ(commitler(), once + 1) << du.ad;
        EXPECT_EQ(bulut->gidenBekliyor(u"k"_s), !du.birakilir) << du.ad;
        if (du.birakilir) {
            ASSERT_EQ(gunlukSatirlari.filter(u"[bulut] giden"_s).size(), 1) << du.ad;
        }
    }
}

TEST_F(BulutGiden, AnotherAccountsEntryWaitsForItsAccountAndAWeekAtMost)
{
    sunucu->hesapEkle(u"ikinci@ornek.com"_s, sifre, u"u2"_s);
    bulut->gidenEkle(u"u1-cevap"_s, cevap(u"a"_s));
    // Each sign-in publishes the live state once; its commit is not the
    // outbox's.
    auto canliBitsin = [this] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->sonCanli.has_value(); }, 5000));
        sunucu->istekler.clear();
    };
    bulut->sonCanli.reset();
    ASSERT_EQ(girisYap(*bulut, u"ikinci@ornek.com"_s), std::nullopt);
    canliBitsin();
    gonder(*bulut);
    EXPECT_EQ(commitler(), 0);
    EXPECT_TRUE(bulut->gidenBekliyor(u"u1-cevap"_s));

    bulut->sonCanli.reset();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    canliBitsin();
    saat::ilerletSn(7 * 24 * 3600 - 1);
    sunucu->hataVer(503, "{}", 1, ":commit");
    gonder(*bulut);
    EXPECT_TRUE(bulut->gidenBekliyor(u"u1-cevap"_s));
    saat::ilerletSn(1);
    gunlukSatirlari.clear();
    gonder(*bulut);
    EXPECT_FALSE(bulut->gidenBekliyor(u"u1-cevap"_s));
    EXPECT_EQ(gunlukSatirlari.filter(u"[bulut] "_s).size(), 1);
}

// The store's data document as the change log's records build it, record
// by record, and the store read back from it.
struct Gunluk
{
    json::Object belge{{"dare", json::Object{}}};
    std::map<std::string, std::size_t> koken;
    kayit_gunlugu::SonDurum son;

    std::string kaydet(const DareStore& d)
    {
        const std::string kayit = kayit_gunlugu::kayitKur(d.degisiklikAl(), "{}", son);
        if (kayit.empty()) // nothing changed
            return kayit;
        const auto v = json::coz(kayit);
        EXPECT_TRUE(v && v->is_object()) << kayit.substr(0, 200);
        if (v && v->is_object()) {
            EXPECT_EQ(kayit_gunlugu::belgeyeUygula(belge, v->get_object(), koken), std::nullopt);
        }
        return kayit;
    }
    std::unique_ptr<DareStore> oku() const { return DareStore::fromJson(belge.at("dare").as_object()); }
};

// The keys on record that begin with `onEk`, in the record's order.
QStringList anahtarlari(const DareStore& d, QStringView onEk)
{
    QStringList l;
    for (const QString& k : d.bulutCevaplananlar.keys())
        if (k.startsWith(onEk))
            l << k;
    return l;
}

// The answers the store keeps so that a request the cloud brings again is
// not taken twice: each once; kept while a poll lists its request and seven
// hours past that, dropped only by a listing read whole and never while its
// batch waits; the bound; and in the document.
TEST(BulutCevaplananlar, EachOnceKeptWhileListedAndSevenHoursAfterBoundedAndInTheDocument)
{
    using namespace BulutGidenIslemleri;
    saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
    auto d = DareStore::bos();
    EXPECT_TRUE(cevaplandiYaz(*d, u"qr:a"_s));
    EXPECT_FALSE(cevaplandiYaz(*d, u"qr:a"_s)) << "answered once";
    EXPECT_TRUE(cevaplandiYaz(*d, u"wuz:a"_s)) << "a member's request of the same id is another one";

    // The clock alone drops nothing, however far it moves.
    saat::ilerletSn(8 * 3600);
    EXPECT_TRUE(cevaplandiYaz(*d, u"qr:b"_s));
    EXPECT_TRUE(cevaplandiMi(*d, u"qr:a"_s));

    struct Adim
    {
        const char* ad;
        qint64 ileriSn;
        QSet<QString> listelenen;
        bool butun;
        QStringList kalan; // the QR answers on record afterwards
    };
    ASSERT_TRUE(koy(*d, json::Object{{"anahtar", "qr:c"}}, 10).isEmpty());
    ASSERT_TRUE(cevaplandiYaz(*d, u"qr:c"_s));
    const std::vector<Adim> adimlar{
        {"a listing cut short drops nothing", 0, {}, false, {u"qr:a"_s, u"qr:b"_s, u"qr:c"_s}},
        {"listed: kept, its age from now", 0, {u"qr:a"_s}, true, {u"qr:b"_s, u"qr:c"_s, u"qr:a"_s}},
        {"seven hours later", cevaplananOmruSn, {}, true, {u"qr:b"_s, u"qr:c"_s, u"qr:a"_s}},
        {"older, not listed: gone unless its batch waits", 1, {}, true, {u"qr:c"_s}},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ad);
        saat::ilerletSn(a.ileriSn);
        listelenenleriIsle(*d, u"qr:"_s, a.listelenen, a.butun);
        QStringList qr;
        for (const QString& k : d->bulutCevaplananlar.keys())
            if (k.startsWith(u"qr:"_s))
                qr << k;
        EXPECT_EQ(qr, a.kalan);
    }
    EXPECT_TRUE(cevaplandiMi(*d, u"wuz:a"_s)) << "only a listing of members' requests drops theirs";
    listelenenleriIsle(*d, u"wuz:"_s, {}, true);
    EXPECT_FALSE(cevaplandiMi(*d, u"wuz:a"_s));

    // Answered under a clock that was ahead: kept seven hours from when the
    // clock was put right.
    saat::ilerletSn(-24 * 3600);
    listelenenleriIsle(*d, u"qr:"_s, {}, true);
    EXPECT_EQ(d->bulutCevaplananlar.value(u"qr:c"_s), std::optional<Tarih>(saat::simdi()));

    for (qsizetype i = 0; i < cevaplananSiniri; ++i)
        cevaplandiYaz(*d, u"qr:n"_s + QString::number(i));
    EXPECT_EQ(d->bulutCevaplananlar.size(), cevaplananSiniri);
    EXPECT_FALSE(cevaplandiMi(*d, u"qr:c"_s)) << "the oldest make room";
    EXPECT_TRUE(cevaplandiMi(*d, u"qr:n0"_s));

    const auto d2 = DareStore::fromJson(d->toJson());
    ASSERT_TRUE(d2);
    EXPECT_TRUE(d2->bulutCevaplananlar == d->bulutCevaplananlar);
    EXPECT_FALSE(DareStore::bos()->toJson().contains("bulutCevaplananlar")) << "written only when not empty";
    saat::serbest();
}

// The record in the data file's change log: one more answer adds itself,
// and the oldest going at the bound is a drop from the front, however many
// are on record; replayed onto the document the records give the record
// as it is. A document in any shape the record had loads; a list read
// other than its key holds it goes whole into the first record.
TEST(BulutCevaplananlar, AnAnswerAddsOnlyItselfToTheChangeLogAndTheOlderShapeLoads)
{
    using namespace BulutGidenIslemleri;
    saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
    auto d = DareStore::bos();
    Gunluk g;
    g.kaydet(*d);
    int n = 0;
    for (const qsizetype kayitli : {qsizetype(100), qsizetype(1000), cevaplananSiniri}) {
        SCOPED_TRACE(kayitli);
        while (d->bulutCevaplananlar.size() < kayitli)
            cevaplandiYaz(*d, u"qr:"_s + QString::number(++n));
        g.kaydet(*d);
        ASSERT_TRUE(cevaplandiYaz(*d, u"wuz:yeni"_s + QString::number(kayitli)));
        const std::string kayit = g.kaydet(*d);
        // The first member answer also brings its kind's list into the
        // document, and with it the order of the document's keys.
        EXPECT_LT(kayit.size(), kayitli == 100 ? 1'000u : 200u) << kayit.substr(0, 200);
        EXPECT_NE(kayit.find("wuz:yeni"), std::string::npos) << kayit;
        const auto okunan = g.oku();
        ASSERT_TRUE(okunan);
        EXPECT_TRUE(okunan->bulutCevaplananlar == d->bulutCevaplananlar);
    }
    EXPECT_EQ(d->bulutCevaplananlar.size(), cevaplananSiniri);
    EXPECT_FALSE(cevaplandiMi(*d, u"qr:1"_s));

    // Listed requests moving to the end, and the oldest going after their
    // age: the record in the log stays the record.
    saat::ilerletSn(cevaplananOmruSn + 1);
    listelenenleriIsle(*d, u"qr:"_s, {u"qr:2"_s, u"qr:5000"_s}, true);
    EXPECT_TRUE(cevaplandiMi(*d, u"qr:5000"_s));
    EXPECT_FALSE(cevaplandiMi(*d, u"qr:3"_s));
    g.kaydet(*d);
    cevaplandiYaz(*d, u"qr:sonra"_s);
    listelenenleriIsle(*d, u"wuz:"_s, {u"wuz:yeni100"_s}, false);
    EXPECT_EQ(anahtarlari(*d, u"wuz:"_s).front(), u"wuz:yeni1000"_s);
    EXPECT_EQ(anahtarlari(*d, u"wuz:"_s).back(), u"wuz:yeni100"_s);
    EXPECT_LT(g.kaydet(*d).size(), 300u) << "the oldest moved to the end: a drop and two appended";
    auto okunan = g.oku();
    ASSERT_TRUE(okunan);
    EXPECT_TRUE(okunan->bulutCevaplananlar == d->bulutCevaplananlar);

    // The shapes a document may hold: an object of keys and times and one
    // list of both kinds (older builds), and each kind its own list. An
    // unreadable item is left out. A list not as its key holds it goes
    // whole into the first record; from then on an answer adds only
    // itself.
    const char* const wuzB = R"({"anahtar":"wuz:b","zaman":"2026-12-15T09:30:00.000"})";
    const struct
    {
        const char* ad;
        std::string belge;
        bool qrButun, uyeButun; // the first record writes the list whole
    } eskiler[] = {
        {"keys and times", R"({"bulutCevaplananlar":{"qr:a":"2026-12-15T09:00:00.000",
            "wuz:b":"2026-12-15T09:30:00.000","qr:c":"okunmaz"}})", true, true},
        {"one list of both kinds", std::string(R"({"bulutCevaplananlar":[{"anahtar":"qr:a","zaman":"2026-12-15T09:00:00.000"},)")
             + wuzB + R"(,{"anahtar":"qr:c","zaman":"okunmaz"}]})", true, true},
        {"each kind its own list", std::string(R"({"bulutCevaplananlar":[{"anahtar":"qr:a","zaman":"2026-12-15T09:00:00.000"},
            {"anahtar":"qr:c","zaman":"okunmaz"}],"bulutCevaplananUyeler":[)") + wuzB + "]}", true, false},
        {"each kind its own list, all readable", std::string(R"({"bulutCevaplananlar":[{"anahtar":"qr:a","zaman":"2026-12-15T09:00:00.000"}],
            "bulutCevaplananUyeler":[)") + wuzB + "]}", false, false},
        // The places moved answers left are read where they stand; one
        // leading a list is not where a list of this build has it.
        {"empty places", std::string(R"({"bulutCevaplananlar":[{"anahtar":"qr:a","zaman":"2026-12-15T09:00:00.000"},{}],
            "bulutCevaplananUyeler":[{},)") + wuzB + "]}", false, true},
    };
    for (const auto& es : eskiler) {
        SCOPED_TRACE(es.ad);
        Gunluk eski;
        eski.belge["dare"] = json::coz(es.belge)->as_object();
        const auto e = eski.oku();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->bulutCevaplananlar.keys(), (std::vector<QString>{u"qr:a"_s, u"wuz:b"_s}));
        EXPECT_EQ(e->bulutCevaplananlar.value(u"wuz:b"_s), Tarih::parse(u"2026-12-15T09:30:00.000"_s));
        {
            const BelgeDegisikligi ilk = eski.oku()->degisiklikAl();
            for (const auto& [anahtar, butun] : {std::pair{"bulutCevaplananlar", es.qrButun},
                                                  std::pair{"bulutCevaplananUyeler", es.uyeButun}}) {
                const auto l = std::find_if(ilk.listeler.begin(), ilk.listeler.end(),
                                            [&](const auto& x) { return x.first == anahtar; });
                ASSERT_NE(l, ilk.listeler.end()) << anahtar;
                EXPECT_EQ(l->second.butunMu, butun) << anahtar;
            }
        }
        EXPECT_TRUE(cevaplandiYaz(*e, u"qr:d"_s));
        eski.kaydet(*e);
        EXPECT_TRUE(eski.belge.at("dare").as_object().at("bulutCevaplananlar").is_array());
        okunan = eski.oku();
        ASSERT_TRUE(okunan);
        EXPECT_EQ(anahtarlari(*okunan, u"qr:"_s), (QStringList{u"qr:a"_s, u"qr:d"_s}));
        EXPECT_EQ(anahtarlari(*okunan, u"wuz:"_s), QStringList{u"wuz:b"_s});
        EXPECT_TRUE(okunan->bulutCevaplananlar == e->bulutCevaplananlar);
        ASSERT_TRUE(cevaplandiYaz(*e, u"wuz:e"_s));
        const std::string kayit = eski.kaydet(*e);
        EXPECT_LT(kayit.size(), 200u) << kayit;
        okunan = eski.oku();
        ASSERT_TRUE(okunan);
        EXPECT_TRUE(okunan->bulutCevaplananlar == e->bulutCevaplananlar);
    }
    saat::serbest();
}

// At the bound, while a poll's new times still wait to be written: the
// answers it listed stand at the front with their old times, yet a new
// answer makes room with the oldest one no poll listed, never with one
// listed a moment ago (the next poll would take its request again).
TEST(BulutCevaplananlar, AtTheBoundTheAnswersAPollListedStayWhileTheirTimesWait)
{
    using namespace BulutGidenIslemleri;
    saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
    auto d = DareStore::bos();
    QSet<QString> listelenen;
    for (int i = 0; i < int(cevaplananSiniri); ++i) {
        const QString k = (i % 2 ? u"wuz:"_s : u"qr:"_s) + QString::number(i);
        ASSERT_TRUE(cevaplandiYaz(*d, k));
        if (i < 6000 || i >= 6010)
            listelenen.insert(k);
        saat::ilerletSn(1);
    }
    saat::ilerletSn(cevaplananTazelemeSn);
    listelenenleriIsle(*d, u"qr:"_s, listelenen, false);
    listelenenleriIsle(*d, u"wuz:"_s, listelenen, false);
    const CevaplananTuru& qr = d->bulutCevaplananlar.tur(CevaplananIstekler::Tur::qr);
    ASSERT_TRUE(qr.yeniZamani(qr.begin()->anahtar)) << "the share of one poll is smaller than 5,000 answers";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(cevaplandiYaz(*d, u"qr:yeni"_s + QString::number(i)));
    EXPECT_EQ(d->bulutCevaplananlar.size(), cevaplananSiniri);
    for (int i = 0; i < int(cevaplananSiniri); ++i) {
        const QString k = (i % 2 ? u"wuz:"_s : u"qr:"_s) + QString::number(i);
        ASSERT_EQ(cevaplandiMi(*d, k), listelenen.contains(k)) << i;
    }
    saat::serbest();
}

// An answer kept for long at the front (polls that never read their whole
// listing drop none) while the ones behind it are listed hour after hour:
// each move leaves an empty place, and the places stay within their bound,
// the oldest going first, every record small. A poll moves a share of them,
// so the places reach their bound after some hundred polls; ten more
// follow.
TEST(BulutCevaplananlar, EmptyPlacesBehindALongKeptAnswerStayWithinTheirBound)
{
    using namespace BulutGidenIslemleri;
    saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
    auto d = DareStore::bos();
    Gunluk g;
    ASSERT_TRUE(cevaplandiYaz(*d, u"qr:ilk"_s));
    QSet<QString> listelenen;
    for (int i = 0; i < 500; ++i) {
        listelenen.insert(u"qr:"_s + QString::number(i));
        ASSERT_TRUE(cevaplandiYaz(*d, u"qr:"_s + QString::number(i)));
    }
    g.kaydet(*d);
    const CevaplananTuru& qr = d->bulutCevaplananlar.tur(CevaplananIstekler::Tur::qr);
    for (int tur = 1, sonra = 0; sonra < 10; ++tur) {
        SCOPED_TRACE(tur);
        ASSERT_LE(tur, 1'000) << "the places never reached their bound";
        saat::ilerletSn(cevaplananTazelemeSn);
        listelenenleriIsle(*d, u"qr:"_s, listelenen, false);
        ASSERT_EQ(qr.size(), 500 + (cevaplandiMi(*d, u"qr:ilk"_s) ? 1 : 0));
        ASSERT_LE(qr.yerSayisi(), cevaplananYerSiniri);
        sonra += cevaplandiMi(*d, u"qr:ilk"_s) ? 0 : 1;
        const std::string kayit = g.kaydet(*d);
        EXPECT_LT(kayit.size(), 64u * 1024) << "the moved answers and their places, never the list again";
    }
    for (const QString& k : listelenen)
        ASSERT_TRUE(cevaplandiMi(*d, k)) << k.toStdString();
    const auto okunan = g.oku();
    ASSERT_TRUE(okunan);
    EXPECT_TRUE(okunan->bulutCevaplananlar == d->bulutCevaplananlar);
    saat::serbest();
}

// QR and member answers come in turn, in runs of a few of each kind, and
// each kind's poll cleans up its own: the answers older than their age go
// (those listed stay, with their age from when they were listed), while
// new answers keep coming. Every save is a small record, however many
// answers are on record and however many a poll lists, and replayed onto
// the document the records give the record; once the polls have written
// what they took in, each answer's time is when it was last listed.
TEST(BulutCevaplananlar, InterleavedQrAndMemberAnswersAreCleanedUpInSmallRecords)
{
    using namespace BulutGidenIslemleri;
    struct Temizlik
    {
        const char* onEk; // whose poll
        std::vector<int> listelenen; // answers (by their number) the poll lists
        bool hepsi = false; // or it lists every answer of its kind on record
        qint64 onceSn = 0;  // the clock moves this far before the poll
        bool ilkiHaric = false; // every one but the first on record
    };
    const struct
    {
        const char* ad;
        int sayi;          // answers on record, one every three seconds
        int qrArka, uyeArka; // runs of each kind in turn
        std::vector<Temizlik> temizlikler;
    } durumlar[] = {
        {"one of each in turn, QR poll", 1'000, 1, 1, {{"qr:", {}}}},
        {"one of each in turn, member poll", 1'000, 1, 1, {{"wuz:", {}}}},
        {"three QR to one member, both polls", 1'000, 3, 1, {{"qr:", {}}, {"wuz:", {}}, {"qr:", {}}}},
        {"listed ones move to the end", 1'000, 2, 2, {{"qr:", {0, 4, 101}}, {"wuz:", {2, 103}}}},
        {"at the bound, both polls", int(cevaplananSiniri), 1, 1, {{"wuz:", {}}, {"qr:", {1}}}},
        // Listed ones behind answers that stay: each moves to the end alone,
        // the list is not written again.
        {"at the bound, listed ones behind kept ones", int(cevaplananSiniri), 1, 1,
         {{"qr:", {6000, 9000}}, {"wuz:", {5001, 7001, 9999}}, {"qr:", {6002, 9998}}}},
        {"at the bound, the oldest and one behind kept ones listed", int(cevaplananSiniri), 1, 1,
         {{"wuz:", {1, 8001}}, {"qr:", {0, 5002, 9000}}}},
        // Every answer listed, and again an hour later, when each is an
        // hour past its new time, all but the first, which stays before
        // them; a listing read whole right after lists none (they were
        // listed a moment ago: all stay), and seven hours later all go but
        // one listed then. The bound leaves room for the answers given
        // between the polls.
        {"at the bound, every answer listed and again an hour later", int(cevaplananSiniri) - 14, 1, 1,
         {{"qr:", {}, true},
          {"wuz:", {}, true},
          {"qr:", {}, true, cevaplananTazelemeSn, true},
          {"wuz:", {}, true, 0, true},
          {"qr:", {}},
          {"wuz:", {1}, false, cevaplananOmruSn + 1},
          {"qr:", {0}}}},
    };
    for (const auto& du : durumlar) {
        SCOPED_TRACE(du.ad);
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        auto d = DareStore::bos();
        Gunluk g;
        // Answer number i is a QR request's or a member's by the runs.
        const auto anahtar = [&du](int i) {
            const bool qr = i % (du.qrArka + du.uyeArka) < du.qrArka;
            return (qr ? u"qr:"_s : u"wuz:"_s) + QString::number(i);
        };
        // When each answer was given or last listed, and whether it is on
        // record (as it should be).
        std::vector<Tarih> son;
        std::vector<bool> var(std::size_t(du.sayi), true);
        for (int i = 0; i < du.sayi; ++i) {
            ASSERT_TRUE(cevaplandiYaz(*d, anahtar(i)));
            son.push_back(saat::simdi());
            saat::ilerletSn(3);
        }
        g.kaydet(*d);
        // The first half are past their age now.
        saat::ilerletSn(cevaplananOmruSn + 1 - 3 * (du.sayi / 2));
        int yeni = 0;
        int adim = 0;
        for (const Temizlik& t : du.temizlikler) {
            const QString onEk = QString::fromUtf8(t.onEk);
            SCOPED_TRACE(t.onEk + std::to_string(++adim));
            saat::ilerletSn(t.onceSn);
            QSet<QString> listelenen;
            if (t.hepsi)
                for (const QString& k : anahtarlari(*d, onEk).mid(t.ilkiHaric ? 1 : 0))
                    listelenen.insert(k);
            for (const int i : t.listelenen)
                listelenen.insert(anahtar(i));
            // The answers an earlier poll gave a new time not yet written.
            const CevaplananTuru& tur = d->bulutCevaplananlar.tur(CevaplananIstekler::turu(onEk));
            const auto bekleyen = std::count_if(tur.begin(), tur.end(), [&](const CevaplananIstek& c) {
                return tur.yeniZamani(c.anahtar).has_value();
            });
            listelenenleriIsle(*d, onEk, listelenen, true);
            const std::string kayit = g.kaydet(*d);
            const std::size_t sinir =
                std::min<std::size_t>(64 * 1024, 200u + 100u * std::size_t(listelenen.size() + bekleyen));
            EXPECT_LT(kayit.size(), sinir) << kayit.substr(0, 300);
            for (int i = 0; i < du.sayi; ++i) {
                if (!anahtar(i).startsWith(onEk) || !var[std::size_t(i)])
                    continue;
                if (listelenen.contains(anahtar(i)))
                    son[std::size_t(i)] = saat::simdi();
                const bool kalir = son[std::size_t(i)].secsTo(saat::simdi()) <= cevaplananOmruSn;
                ASSERT_EQ(cevaplandiMi(*d, anahtar(i)), kalir) << i;
                var[std::size_t(i)] = kalir;
            }
            // A new answer of each kind in between.
            ASSERT_TRUE(cevaplandiYaz(*d, u"qr:yeni"_s + QString::number(++yeni)));
            ASSERT_TRUE(cevaplandiYaz(*d, u"wuz:yeni"_s + QString::number(yeni)));
            const std::string ek = g.kaydet(*d);
            EXPECT_LT(ek.size(), 300u) << ek.substr(0, 300);
            const auto okunan = g.oku();
            ASSERT_TRUE(okunan);
            EXPECT_TRUE(okunan->bulutCevaplananlar == d->bulutCevaplananlar);
        }
        // Polls of partial listings, which drop nothing, until the record
        // stops changing: each answer on record has the time it was last
        // listed.
        for (int tur = 0;; ++tur) {
            ASSERT_LT(tur, 1'000) << "the record keeps changing";
            listelenenleriIsle(*d, u"qr:"_s, {}, false);
            listelenenleriIsle(*d, u"wuz:"_s, {}, false);
            const std::string kayit = g.kaydet(*d);
            if (kayit.empty())
                break;
            EXPECT_LT(kayit.size(), 64u * 1024) << kayit.substr(0, 300);
        }
        for (int i = 0; i < du.sayi; ++i) {
            ASSERT_EQ(cevaplandiMi(*d, anahtar(i)), bool(var[std::size_t(i)])) << i;
            if (var[std::size_t(i)]) {
                ASSERT_EQ(d->bulutCevaplananlar.value(anahtar(i)), std::optional<Tarih>(son[std::size_t(i)])) << i;
            }
        }
        const auto okunan = g.oku();
        ASSERT_TRUE(okunan);
        EXPECT_TRUE(okunan->bulutCevaplananlar == d->bulutCevaplananlar);
        saat::serbest();
    }
}

} // namespace
