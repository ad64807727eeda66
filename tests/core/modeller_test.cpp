#include "data/modeller.h"

#include "core/saat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

json::Object modelNesnesi(std::string_view s)
{
    auto v = json::coz(s);
    EXPECT_TRUE(v && v->is_object()) << s;
    return v && v->is_object() ? v->get_object() : json::Object();
}

template <typename T>
std::string modelGeriYaz(std::string_view s)
{
    return json::yaz(T::fromJson(modelNesnesi(s)).toJson());
}

QStringList modelAnahtarlari(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o)
        l.append(json::qstr(std::string_view(kv.key().data(), kv.key().size())));
    return l;
}

Tarih saatte(int saat, int dakika)
{
    return Tarih::yerel(2025, 3, 7, saat, dakika);
}

SessionConfig ps5Config(int kol = 2)
{
    SessionConfig c;
    c.psType = u"PS5"_s;
    c.controllers = kol;
    c.stationId = u"m1"_s;
    c.alan = u"Ana salon"_s;
    return c;
}

Station modelMasasi(const QString& id, const QString& ad, const QString& tur = u"PS5"_s)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    return s;
}

// The clock is fixed by the tests that need "now" and released after each.
class SessionTest : public ::testing::Test
{
protected:
    void TearDown() override { saat::serbest(); }
};

} // namespace

TEST(StationKinds, DerivedFromTheKindAlone)
{
    const struct { QString tur; bool bilardo, cepli, kolsuz, simulator, pc; quint32 kenar, cuha; } durumlar[] = {
        {u"PS5"_s, false, false, false, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"PS5 Pro"_s, false, false, false, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"PC"_s, false, false, true, false, true, 0xFF1B1B1D, 0xFF1D6A47},
        {u"Simülatör"_s, false, false, true, true, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"Simulator"_s, false, false, false, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"Karambol"_s, true, false, true, false, false, 0xFF5A3A22, 0xFF1F5A8C},
        {u"Pool"_s, true, true, true, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"pool"_s, false, false, false, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"Snooker"_s, true, true, true, false, false, 0xFF6E2A22, 0xFF175A3A},
        {u"Piramit"_s, true, true, true, false, false, 0xFF6E2A22, 0xFF1D5E4A},
        {u"Özel bilardo"_s, true, true, true, false, false, 0xFF1B1B1D, 0xFF1D6A47},
        {u"Diğer masa"_s, true, false, true, false, false, 0xFF5A3A22, 0xFF3A4A44},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur.toStdString());
        const Station s = modelMasasi(u"x"_s, u"X"_s, d.tur);
        EXPECT_EQ(s.bilardo(), d.bilardo);
        EXPECT_EQ(s.cepli(), d.cepli);
        EXPECT_EQ(s.kolsuz(), d.kolsuz);
        EXPECT_EQ(s.simulator(), d.simulator);
        EXPECT_EQ(s.pc(), d.pc);
        EXPECT_EQ(s.kenarRengi(), d.kenar);
        EXPECT_EQ(s.cuhaRengi(), d.cuha);
        EXPECT_EQ(bilardoVarsayilanRenk(d.tur), std::make_pair(d.kenar, d.cuha));
    }
    EXPECT_EQ(bilardoTurleri(), (QStringList{u"Karambol"_s, u"Pool"_s, u"Snooker"_s, u"Piramit"_s,
                                              u"Özel bilardo"_s, u"Diğer masa"_s}));

    Station boyali = modelMasasi(u"b"_s, u"B1"_s, u"Snooker"_s);
    boyali.cuha = 0xFF00FF00;
    EXPECT_EQ(boyali.kenarRengi(), 0xFF6E2A22u);
    EXPECT_EQ(boyali.cuhaRengi(), 0xFF00FF00u);
}

// Each case: a document as read, and how the record writes it back.
TEST(RecordJson, ReadAndWrittenBack)
{
    struct Durum { const char* girdi; const char* cikti; };

    const Durum istasyonlar[] = {
        {R"({"id":"m1","name":"Masa 1","psType":"Pool","alan":"Üst kat","kenar":4283062818,"cuha":-1})",
         R"({"id":"m1","name":"Masa 1","psType":"Pool","alan":"Üst kat","kenar":4283062818,"cuha":-1})"},
        {R"({})", R"({"id":"","name":"","psType":"PS5","alan":"Ana salon"})"},
        {R"({"id":7,"name":null,"psType":"PS4","kenar":1.5,"cuha":"4283062818"})",
         R"({"id":"7","name":"","psType":"PS4","alan":"Ana salon"})"},
    };
    for (const auto& d : istasyonlar)
        EXPECT_EQ(modelGeriYaz<Station>(d.girdi), d.cikti) << d.girdi;

    const Durum oyunlar[] = {
        {R"({"id":"g1","name":"FC 25","maxPlayers":2,"kategori":"Spor","platformlar":["PS5","PS4"],"psPlus":true,"aktif":false})",
         R"({"id":"g1","name":"FC 25","maxPlayers":2,"kategori":"Spor","platformlar":["PS5","PS4"],"psPlus":true,"aktif":false})"},
        {R"({})", R"({"id":"","name":"","maxPlayers":4,"kategori":"","platformlar":[],"psPlus":false,"aktif":true})"},
        {R"({"maxPlayers":"3","platformlar":["PS5","PS5",null,"PC"],"psPlus":"true","aktif":0})",
         R"({"id":"","name":"","maxPlayers":3,"kategori":"","platformlar":["PS5","PC"],"psPlus":false,"aktif":true})"},
    };
    for (const auto& d : oyunlar)
        EXPECT_EQ(modelGeriYaz<Game>(d.girdi), d.cikti) << d.girdi;

    const Durum urunler[] = {
        {R"({"id":"u1","name":"Çay","price":1500,"kategori":"İçecek","barkod":"869,870","stokTakibi":false,"stok":-3,"kritikStok":10,"maliyet":400,"hizli":false,"aktif":false})",
         R"({"id":"u1","name":"Çay","price":1500,"kategori":"İçecek","barkod":"869,870","stokTakibi":false,"stok":-3,"kritikStok":10,"maliyet":400,"hizli":false,"aktif":false})"},
        {R"({})",
         R"({"id":"","name":"","price":0,"kategori":"Diğer","barkod":"","stokTakibi":true,"stok":0,"kritikStok":0,"maliyet":0,"hizli":true,"aktif":true})"},
        {R"({"price":"2500","kategori":"","barkod":123,"stokTakibi":"hayır","stok":2.9,"hizli":null})",
         R"({"id":"","name":"","price":2500,"kategori":"","barkod":"123","stokTakibi":true,"stok":2,"kritikStok":0,"maliyet":0,"hizli":true,"aktif":true})"},
        // Counts are held to what a stock may hold, however they were written.
        {R"({"stok":9999999,"kritikStok":-9999999})",
         R"({"id":"","name":"","price":0,"kategori":"Diğer","barkod":"","stokTakibi":true,"stok":9999999,"kritikStok":-9999999,"maliyet":0,"hizli":true,"aktif":true})"},
        {R"({"stok":-9223372036854775808,"kritikStok":9223372036854775807})",
         R"({"id":"","name":"","price":0,"kategori":"Diğer","barkod":"","stokTakibi":true,"stok":-9999999,"kritikStok":9999999,"maliyet":0,"hizli":true,"aktif":true})"},
        {R"({"stok":"10000000","kritikStok":-1e18})",
         R"({"id":"","name":"","price":0,"kategori":"Diğer","barkod":"","stokTakibi":true,"stok":9999999,"kritikStok":-9999999,"maliyet":0,"hizli":true,"aktif":true})"},
    };
    for (const auto& d : urunler)
        EXPECT_EQ(modelGeriYaz<Product>(d.girdi), d.cikti) << d.girdi;

    const Durum ekipmanlar[] = {
        {R"({"id":"e1","ekipmanId":"vr","ad":"VR gözlük","fiyat":6000,"saatlik":true,"bas":"2025-03-07T10:00:00.000","bit":"2025-03-07T10:45:30.000250"})",
         R"({"id":"e1","ekipmanId":"vr","ad":"VR gözlük","fiyat":6000,"saatlik":true,"bas":"2025-03-07T10:00:00.000","bit":"2025-03-07T10:45:30.000250"})"},
        {R"({"saatlik":"true","bas":"dün","bit":"dün"})",
         R"({"id":"","ekipmanId":"","ad":"","fiyat":0,"saatlik":false,"bas":"1970-01-01T02:00:00.000"})"},
    };
    for (const auto& d : ekipmanlar)
        EXPECT_EQ(modelGeriYaz<OturumEkipmani>(d.girdi), d.cikti) << d.girdi;
}

TEST(RecordJson, GamesAndBarcodes)
{
    Game g;
    g.platformlar = {u"PS5"_s};
    const struct { QString cihaz; bool oynanir; } durumlar[] = {
        {u"PS5"_s, true}, {u"PS5 Pro"_s, true}, {u"PS4"_s, false}, {u"ps5"_s, false}, {u"PC"_s, false}};
    for (const auto& d : durumlar)
        EXPECT_EQ(g.oynanir(d.cihaz), d.oynanir) << d.cihaz.toStdString();
    EXPECT_TRUE(Game().oynanir(u"PC"_s));
    g.platformlar = {u"PS5 Pro"_s};
    EXPECT_FALSE(g.oynanir(u"PS5 Pro"_s));    // the Pro is looked up as a PS5

    Product p;
    p.barkod = u" 123 ,, 456 ,"_s;
    EXPECT_EQ(p.barkodlar(), (QStringList{u"123"_s, u"456"_s}));
    p.barkod = u" , "_s;
    EXPECT_TRUE(p.barkodlar().isEmpty());
}

TEST_F(SessionTest, NewSessionAndItsRoundTrip)
{
    const Station m1 = modelMasasi(u"m1"_s, u"Masa 1"_s);
    const Tarih bas = Tarih::yerel(2025, 3, 7, 10, 0, 0, 123, 456);
    Session yeni(m1, bas, ps5Config(), 60);
    EXPECT_EQ(yeni.bill.id(), u"A-"_s + QString::number(bas.ms()));
    EXPECT_EQ(yeni.bill.title(), u"Masa 1"_s);
    ASSERT_EQ(yeni.phases.size(), 1);
    EXPECT_EQ(yeni.phases[0].start, bas);
    EXPECT_EQ(yeni.config(), ps5Config());
    EXPECT_EQ(modelAnahtarlari(yeni.toJson()),
              (QStringList{u"station"_s, u"startedAt"_s, u"plannedMinutes"_s, u"oyunsuz"_s, u"musteriId"_s,
                           u"not"_s, u"kolIds"_s, u"ucretsiz"_s, u"emanetler"_s, u"endedAt"_s, u"phases"_s,
                           u"bill"_s, u"aktarmalar"_s}));

    // Everything a session can carry, written in order and read back unchanged.
    Session dolu(modelMasasi(u"b2"_s, u"Bilardo 2"_s, u"Pool"_s), saatte(10, 0), ps5Config(), std::nullopt, false,
                 u"c_1"_s);
    dolu.butce = 20000;
    dolu.onOdeme = 15000;
    dolu.onOdemeYontem = PayMethod::kart;
    dolu.not_ = u"Cam kenarı"_s;
    dolu.kolIds = {u"k1"_s, u"k2"_s};
    dolu.ucretsiz = true;
    dolu.hesapIsteyen = u"Müşteri"_s;
    dolu.emanetler = {u"Kimlik"_s};
    BilardoOyuncu a, b;
    a.ad = u"A"_s;
    b.ad = u"B"_s;
    dolu.bilardo = BilardoMac(5, bilardoOyunlari(u"Pool"_s).first(), {a, b}, BilardoUcret::kaybedenOder);
    dolu.bilardo->frameKazandi(1);
    dolu.phases.append(SessionPhase{saatte(10, 20), std::nullopt});
    dolu.phases.append(SessionPhase{saatte(10, 30), ps5Config(4)});
    dolu.endedAt = Tarih::yerel(2025, 3, 7, 11, 0, 5, 0, 7);
    dolu.bill.addLine(BillLine{u"l1"_s, LineKind::urun, u"Çay"_s, QString(), 1500, u"u1"_s});
    dolu.bill.payAmount(1000, PayMethod::nakit, saatte(10, 40));
    // Payments 2 and 4 came with a merged bill.
    for (int i = 0; i < 3; ++i)
        dolu.bill.payAmount(100, PayMethod::kart, saatte(10, 41));
    OturumEkipmani e;
    e.id = u"oe1"_s;
    e.ekipmanId = u"isteka"_s;
    e.ad = u"Istaka"_s;
    e.fiyat = 2000;
    e.bas = saatte(10, 5);
    dolu.ekipmanlar = {e};
    dolu.birlesenler = {modelNesnesi(R"({"masa":"Masa 3","toplam":4500,"oynananDk":30})")};
    dolu.birlesenOdemeler = {4, 2};
    dolu.aktarmalar = {Aktarma{saatte(10, 30), u"Bilardo 1"_s, u"Bilardo 2"_s}};
    dolu.eksikOdemeKaydi = modelNesnesi(R"({"odemeNo":1})");

    const json::Object yazilan = dolu.toJson();
    EXPECT_EQ(modelAnahtarlari(yazilan),
              (QStringList{u"station"_s, u"startedAt"_s, u"plannedMinutes"_s, u"butce"_s, u"onOdeme"_s,
                           u"onOdemeYontem"_s, u"oyunsuz"_s, u"musteriId"_s, u"not"_s, u"kolIds"_s, u"ucretsiz"_s,
                           u"hesapIsteyen"_s, u"emanetler"_s, u"bilardo"_s, u"endedAt"_s, u"phases"_s, u"bill"_s,
                           u"ekipmanlar"_s, u"birlesenler"_s, u"birlesenOdemeler"_s, u"aktarmalar"_s}));
    EXPECT_EQ(json::yaz(yazilan.at("birlesenOdemeler")), "[2,4]");
    EXPECT_EQ(json::yaz(yazilan.at("phases").as_array().at(1)), R"({"start":"2025-03-07T10:20:00.000","config":null})");
    EXPECT_EQ(json::yaz(yazilan.at("aktarmalar")),
              R"([{"saat":"2025-03-07T10:30:00.000","eski":"Bilardo 1","yeni":"Bilardo 2"}])");

    struct Durum { const char* ad; const Session* oturum; };
    const Durum durumlar[] = {{"new", &yeni}, {"full", &dolu}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::string ilk = json::yaz(d.oturum->toJson());
        const auto okunan = Session::fromJson(d.oturum->toJson());
        ASSERT_TRUE(okunan);
        EXPECT_EQ(json::yaz(okunan->toJson()), ilk);
        EXPECT_EQ(okunan->bill.id(), d.oturum->bill.id());
        EXPECT_EQ(okunan->phases.size(), d.oturum->phases.size());
        EXPECT_FALSE(okunan->eksikOdemeKaydi.has_value());   // never saved
    }
    const auto okunan = Session::fromJson(yazilan);
    ASSERT_TRUE(okunan);
    EXPECT_FALSE(okunan->phases[1].config.has_value());
    EXPECT_EQ(okunan->endedAt, dolu.endedAt);
    EXPECT_EQ(okunan->station, dolu.station);
    EXPECT_EQ(okunan->ekipmanlar, dolu.ekipmanlar);
    EXPECT_EQ(okunan->aktarmalar, dolu.aktarmalar);
    EXPECT_EQ(okunan->birlesenOdemeler, (std::set<qint64>{2, 4}));
    EXPECT_EQ(okunan->bill.payments().size(), 4);
    ASSERT_TRUE(okunan->bilardo);
    EXPECT_EQ(okunan->bilardo->oyuncular[1].skor, 1);
    EXPECT_EQ(okunan->bilardo->ucret, BilardoUcret::kaybedenOder);
}

TEST_F(SessionTest, TolerantAndStrictReading)
{
    // A mistyped bill request or merged-payment list reads as none, as every
    // other field: an open bill must never be lost over them.
    for (const char* s : {R"({"hesapIsteyen":5})", R"({"hesapIsteyen":{"ad":"x"}})",
                          R"({"birlesenOdemeler":"3"})", R"({"birlesenOdemeler":{"3":1}})"}) {
        const auto oturum = Session::fromJson(modelNesnesi(s));
        ASSERT_TRUE(oturum.has_value()) << s;
        EXPECT_FALSE(oturum->hesapIsteyen.has_value());
        EXPECT_TRUE(oturum->birlesenOdemeler.empty());
    }

    const auto bos = Session::fromJson(modelNesnesi(R"({"hesapIsteyen":null,"birlesenOdemeler":null})"));
    ASSERT_TRUE(bos);
    EXPECT_EQ(bos->station, Station());
    EXPECT_EQ(bos->station.psType, u"PS5"_s);
    EXPECT_EQ(bos->station.alan, u"Ana salon"_s);
    EXPECT_EQ(bos->startedAt, Tarih::fromUs(0));
    EXPECT_FALSE(bos->hesapIsteyen || bos->plannedMinutes || bos->onOdemeYontem || bos->musteriId || bos->bilardo);
    EXPECT_TRUE(bos->phases.isEmpty());
    EXPECT_TRUE(bos->birlesenOdemeler.empty());
    EXPECT_FALSE(bos->config().has_value());
    EXPECT_FALSE(bos->duraklatildi());

    const auto s = Session::fromJson(modelNesnesi(
        R"({"plannedMinutes":"90","butce":1e3,"onOdemeYontem":"çek","oyunsuz":"true","musteriId":12,)"
        R"("not":null,"kolIds":["k1",2,null],"hesapIsteyen":"Ön ödeme",)"
        R"("bilardo":{"oyun":{"ad":"8 Top","mod":"frame"},"oyuncular":[]},)"
        R"("phases":[{"start":"2025-03-07T10:00:00","config":"x"},{"start":"2025-03-07T10:10:00"},5,)"
        R"({"start":"yok","config":{"psType":"PS4","controllers":3}}],)"
        R"("bill":{"payments":[{"no":3},{"no":4}]},"birlesenOdemeler":["3",4.0,"x",3,null],)"
        R"("aktarmalar":[{"eski":5,"yeni":null},{"saat":"2025-03-07T10:05:00","eski":"M1","yeni":["M2"]}],)"
        R"("endedAt":"bozuk","ekipmanlar":[{"id":"oe"},"x"]})"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->plannedMinutes, 90);
    EXPECT_EQ(s->butce, 1000);
    EXPECT_EQ(s->onOdemeYontem, PayMethod::nakit);
    EXPECT_FALSE(s->oyunsuz);
    EXPECT_FALSE(s->musteriId.has_value());
    EXPECT_EQ(s->not_, QString());
    EXPECT_EQ(s->kolIds, (QStringList{u"k1"_s, u"2"_s}));
    EXPECT_EQ(s->hesapIsteyen, u"Ön ödeme"_s);
    EXPECT_FALSE(s->bilardo.has_value());           // a match without players is no match
    ASSERT_EQ(s->phases.size(), 3);
    ASSERT_TRUE(s->phases[0].config);               // not a map: the defaults, not a pause
    EXPECT_EQ(s->phases[0].config->psType, u"PS5"_s);
    EXPECT_FALSE(s->phases[1].config);
    EXPECT_EQ(s->phases[2].start, Tarih::fromUs(0));
    EXPECT_EQ(s->config()->psType, u"PS4"_s);
    EXPECT_EQ(s->birlesenOdemeler, (std::set<qint64>{3, 4}));
    ASSERT_EQ(s->aktarmalar.size(), 2);
    EXPECT_EQ(s->aktarmalar[0], (Aktarma{Tarih::fromUs(0), u"5"_s, QString()}));
    EXPECT_EQ(s->aktarmalar[1].yeni, u"[\"M2\"]"_s);
    EXPECT_FALSE(s->endedAt.has_value());
    EXPECT_EQ(s->ekipmanlar.size(), 1);

    const struct { const char* yontem; std::optional<PayMethod> beklenen; } yontemler[] = {
        {R"({"onOdemeYontem":"havale"})", PayMethod::havale},
        {R"({"onOdemeYontem":null})", std::nullopt},
        {R"({"onOdemeYontem":3})", PayMethod::nakit},
    };
    for (const auto& d : yontemler)
        EXPECT_EQ(Session::fromJson(modelNesnesi(d.yontem))->onOdemeYontem, d.beklenen) << d.yontem;
}

// A merged mark stays only with the payment written under it: a merged
// payment that gets a new number as the bill is read keeps its mark under
// that number, and a payment given the number a mark named as written
// (renumbered onto it) does not take the mark. Two payments written under a
// marked number both count as merged. A mark that names no payment as
// written is dropped, so a payment taken later under that number is the
// table's own.
TEST_F(SessionTest, AMergedMarkFollowsItsPaymentsNewNumber)
{
    const struct
    {
        const char* ad;
        std::vector<const char*> nolar; // the payments' numbers as written
        const char* isaretler;
        QList<int> okunan;
        std::set<qint64> birlesen;
        const char* sonOdemeNo = nullptr; // nullptr: none written
    } durumlar[] = {
        {"as written", {"1", "2"}, "[2]", {1, 2}, {2}},
        {"far above the rest", {"1", "3000000"}, "[3000000]", {1, 2}, {2}},
        {"beyond an int", {"4294967297", "1"}, "[4294967297]", {2, 1}, {2}},
        {"repeated, the first marked", {"5", "5"}, "[5]", {5, 6}, {5, 6}},
        {"repeated, neither marked", {"5", "5"}, "[1]", {5, 6}, {}},
        {"a mark naming no payment", {"1", "3000000"}, "[3000000,7]", {1, 2}, {2}},
        {"a mark naming a number undone", {"1", "2"}, "[2,3]", {1, 2}, {2}},
        {"another payment renumbered onto the marked number", {"4", R"("iki")", "1000005"}, "[1000005]",
         {4, 1000005, 1000006}, {1000006}, "1000004"},
        {"marks that name no number", {"1", R"("iki")"}, R"([0,"x",null])", {1, 2}, {}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        std::string odemeler;
        for (const char* no : c.nolar)
            odemeler += std::string(odemeler.empty() ? "" : ",") + R"({"no":)" + no
                        + R"(,"method":"kart","amount":100})";
        const auto s = Session::fromJson(modelNesnesi(
            R"({"bill":{"lines":[{"id":"a","kind":"urun","amount":1000}],"payments":[)" + odemeler + "]"
            + (c.sonOdemeNo ? std::string(R"(,"sonOdemeNo":)") + c.sonOdemeNo : "")
            + R"(},"birlesenOdemeler":)" + c.isaretler + "}"));
        ASSERT_TRUE(s);
        QList<int> nolar;
        for (const Payment& p : s->bill.payments())
            nolar << p.no;
        EXPECT_EQ(nolar, c.okunan);
        EXPECT_EQ(s->birlesenOdemeler, c.birlesen);
    }
}

TEST_F(SessionTest, PausesPlayedTimeAndPlannedEnd)
{
    Session s(modelMasasi(u"m1"_s, u"Masa 1"_s), saatte(10, 0), ps5Config(), 60);
    s.phases.append(SessionPhase{saatte(10, 20), std::nullopt});
    s.phases.append(SessionPhase{saatte(10, 30), ps5Config(4)});
    saat::sabitle(saatte(11, 0));

    EXPECT_FALSE(s.duraklatildi());
    EXPECT_EQ(s.duraklamaSuresi(saatte(11, 0)), 10 * Tarih::usDakika);
    EXPECT_EQ(s.duraklamaSuresi(), 10 * Tarih::usDakika);
    EXPECT_EQ(s.oynanan(saatte(11, 0)), 50 * Tarih::usDakika);
    EXPECT_EQ(s.plannedEnd(), saatte(11, 10));
    EXPECT_EQ(s.config(), ps5Config(4));

    // Paused again at 11:00: the planned end moves with the clock.
    s.phases.append(SessionPhase{saatte(11, 0), std::nullopt});
    EXPECT_TRUE(s.duraklatildi());
    EXPECT_EQ(s.config(), ps5Config(4));      // a pause keeps the last configuration
    const struct { int dakika; int planBitisDk; qint64 oynananDk; } anlar[] = {{5, 15, 50}, {6, 16, 50}};
    for (const auto& a : anlar) {
        saat::sabitle(saatte(11, a.dakika));
        EXPECT_EQ(s.plannedEnd(), saatte(11, a.planBitisDk)) << a.dakika;
        EXPECT_EQ(s.oynanan(saat::simdi()), a.oynananDk * Tarih::usDakika) << a.dakika;
    }

    // Stopped for the bill at 11:08: the last pause ends there whatever time is asked.
    s.endedAt = saatte(11, 8);
    EXPECT_FALSE(s.duraklatildi());
    for (int dk : {0, 4, 30}) {
        EXPECT_EQ(s.duraklamaSuresi(saatte(12, dk)), 18 * Tarih::usDakika) << dk;
        EXPECT_EQ(s.oynanan(saatte(12, dk)), 50 * Tarih::usDakika) << dk;
    }
    saat::ilerletDk(90);
    EXPECT_EQ(s.plannedEnd(), saatte(11, 18));

    // Without a planned length there is no planned end.
    s.plannedMinutes.reset();
    EXPECT_FALSE(s.plannedEnd().has_value());
}

TEST_F(SessionTest, PauseSpansThatRunBackwardsAddNothing)
{
    Session s(modelMasasi(u"m1"_s, u"Masa 1"_s), saatte(10, 0), ps5Config());
    // A hand-edited file with a phase out of order.
    s.phases.append(SessionPhase{saatte(10, 40), std::nullopt});
    s.phases.append(SessionPhase{saatte(10, 30), ps5Config()});
    s.phases.append(SessionPhase{saatte(10, 50), std::nullopt});
    EXPECT_EQ(s.duraklamaSuresi(saatte(10, 45)), 0);
    EXPECT_EQ(s.duraklamaSuresi(saatte(11, 0)), 10 * Tarih::usDakika);
    EXPECT_EQ(s.oynanan(saatte(11, 0)), 50 * Tarih::usDakika);
}

TEST_F(SessionTest, EquipmentTravelsWithTheSession)
{
    Session s(modelMasasi(u"s1"_s, u"Snooker 1"_s, u"Snooker"_s), saatte(18, 0), ps5Config());
    EXPECT_EQ(s.toJson().count("ekipmanlar"), 0u);
    OturumEkipmani saatlik;
    saatlik.id = u"oe1"_s;
    saatlik.ekipmanId = u"lamba"_s;
    saatlik.ad = u"Ek lamba"_s;
    saatlik.fiyat = 3000;
    saatlik.saatlik = true;
    saatlik.bas = saatte(18, 15);
    OturumEkipmani sabit = saatlik;
    sabit.id = u"oe2"_s;
    sabit.saatlik = false;
    sabit.bit = saatte(18, 45);
    s.ekipmanlar = {saatlik, sabit};
    const auto okunan = Session::fromJson(s.toJson());
    ASSERT_TRUE(okunan);
    ASSERT_EQ(okunan->ekipmanlar.size(), 2);
    EXPECT_EQ(okunan->ekipmanlar, s.ekipmanlar);
    EXPECT_FALSE(okunan->ekipmanlar[0].bit.has_value());
    EXPECT_EQ(okunan->ekipmanlar[1].bit, saatte(18, 45));
    EXPECT_EQ(json::yaz(s.ekipmanlar[0].toJson()).find("\"bit\""), std::string::npos);
}
