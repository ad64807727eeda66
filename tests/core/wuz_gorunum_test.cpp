// What the member app is shown, built from a small store at a set clock:
// the venue's profile, a member's view with their table and matches, the
// end-of-time warnings, short names, deleted accounts and the champion's
// notices.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/bilardo.h"
#include "data/dare_store.h"
#include "data/parcalar/wuz_islemleri.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct GorunumBildirimi
{
    QString uid, baslik, metin, tur;
};

class WuzGorunumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 7, 18, 0));
        d = DareStore::demo();
        d->oturumlar.clear();
        d->bekleyenler.temizle();
        ayar.isletmeAdi = u"Arena"_s;
        ayar.paket = Paket::multi;
        d->ayarlar = &ayar;
        d->wuzBildirimKancasi = [this](const QString& u, const QString& b, const QString& m, const QString& t) {
            bildirimler.push_back({u, b, m, t});
        };
    }
    void TearDown() override
    {
        d->ayarlar = nullptr;
        saat::serbest();
    }

    Musteri uye(const QString& id, const QString& uid, const QString& ad = u"Üye"_s)
    {
        Musteri m;
        m.id = id;
        m.ad = ad;
        m.uygulamaUid = uid;
        d->musteriler.ekle(m);
        return m;
    }

    void oturum(const QString& masaId, std::optional<QString> musteriId, std::optional<qint64> plan = std::nullopt,
                const Tarih& bas = saat::simdi())
    {
        const Station st = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(st, bas, d->configFor(st), plan, false, std::move(musteriId)));
    }

    json::Object gorunum(const QString& uid) const
    {
        for (const auto& [u, v] : WuzIslemleri::wuzMusteriVerileri(*d, saat::simdi(), u"kod1"_s))
            if (u == uid)
                return v;
        return {};
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::vector<GorunumBildirimi> bildirimler;
};

TEST_F(WuzGorunumTest, TheProfileCarriesLocationPricesAndTablesAsTheVenueIs)
{
    json::Object p = WuzIslemleri::wuzSalonProfili(*d, saat::simdi());
    for (const char* k : {"enlem", "boylam", "bolge", "bilardoOyunlari"})
        EXPECT_FALSE(p.contains(k)) << k;

    ayar.salonEnlem = 41.01;
    ayar.salonBoylam = 28.97;
    Station b;
    b.id = u"b1"_s;
    b.name = u"Bilardo 1"_s;
    b.psType = u"Karambol"_s;
    d->masalar << b;
    oturum(u"ps1"_s, std::nullopt, 60);
    p = WuzIslemleri::wuzSalonProfili(*d, saat::simdi());
    const json::Okuyucu o(p);
    EXPECT_EQ(json::jStr(o["bolge"]), u"82_57"_s);
    EXPECT_DOUBLE_EQ(json::jDouble(o["enlem"]), 41.01);
    EXPECT_EQ(json::jInt(o["toplamMasa"]), qint64(d->gorunenMasalar().size()));
    EXPECT_EQ(json::jInt(o["bosMasa"]), qint64(d->gorunenMasalar().size()) - 1);
    // Six PS5 tables give one price, that of the first of them.
    const json::Object& fiyatlar = o["fiyatlar"].get_object();
    EXPECT_EQ(fiyatlar.size(), 3u);
    SessionConfig c;
    c.psType = u"PS5"_s;
    c.stationId = u"ps1"_s;
    EXPECT_EQ(json::jInt(json::Okuyucu(fiyatlar)["PS5"]), d->engine->rateAt(saat::simdi(), c));
    ASSERT_TRUE(o["bilardoOyunlari"].is_object());
    EXPECT_EQ(json::jStrs(json::Okuyucu(o["bilardoOyunlari"])["Karambol"]).size(),
              bilardoOyunlari(u"Karambol"_s).size());
    const json::Object& ilk = json::jList(o["masalar"]).front().get_object();
    EXPECT_TRUE(json::jBool(json::Okuyucu(ilk)["dolu"]));
    EXPECT_EQ(json::jStr(json::Okuyucu(ilk)["bitis"]), saat::simdi().addMins(60).iso());
}

TEST_F(WuzGorunumTest, TheProfilesTournamentsShowShortNamesAndSkipCancelledAndOldOnes)
{
    auto turnuva = [&](const QString& id, TurnuvaDurumu durum, qint64 gunOnce) {
        Turnuva t;
        t.id = id;
        t.ad = u"Kupa "_s + id;
        t.tarih = saat::simdi().addDays(-int(gunOnce));
        t.durum = durum;
        t.katilimcilar = {Katilimci{u"k1"_s, u"Ayşe Nur Kaya"_s, {}, false, {}, {}},
                          Katilimci{u"k2"_s, u"ilkay"_s, {}, false, {}, {}}};
        t.turlar = {{Eslesme{u"k1"_s, u"k9"_s, u"k1"_s, u"3-1"_s}, Eslesme{u"k2"_s, std::nullopt, std::nullopt, {}}}};
        t.sampiyonId = u"k1"_s;
        d->turnuvalar.ekle(t);
    };
    turnuva(u"t1"_s, TurnuvaDurumu::bitti, 10);
    turnuva(u"t2"_s, TurnuvaDurumu::iptal, 1);
    turnuva(u"t3"_s, TurnuvaDurumu::kayit, 61);
    const json::Object p = WuzIslemleri::wuzSalonProfili(*d, saat::simdi());
    const json::Array& l = json::jList(json::Okuyucu(p)["turnuvalar"]);
    ASSERT_EQ(l.size(), 1u);
    const json::Object& t = l[0].get_object();
    EXPECT_EQ(json::yaz(json::Okuyucu(t)["turlar"]),
              R"([{"maclar":[{"a":"Ayşe K.","b":"-","kazanan":"Ayşe K.","skor":"3-1"},{"a":"ilkay","b":"-","kazanan":"","skor":""}]}])");
    EXPECT_EQ(json::jStr(json::Okuyucu(t)["sampiyon"]), u"Ayşe K."_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(t)["durum"]), u"bitti"_s);

    ayar.moduller[Modul::turnuva] = false;
    EXPECT_FALSE(WuzIslemleri::wuzSalonProfili(*d, saat::simdi()).contains("turnuvalar"));
}

TEST_F(WuzGorunumTest, AMemberPlayingOnAnothersBilliardTableSeesThatTable)
{
    uye(u"m7"_s, u"uid7"_s, u"Deniz"_s);
    Station b;
    b.id = u"b1"_s;
    b.name = u"Bilardo 1"_s;
    b.psType = u"Karambol"_s;
    d->masalar << b;
    oturum(u"b1"_s, u"m1"_s);
    BilardoOyuncu a;
    a.ad = u"Can"_s;
    a.musteriId = u"m1"_s;
    BilardoOyuncu ikinci;
    ikinci.ad = u"Deniz"_s;
    ikinci.musteriId = u"m7"_s;
    d->oturumlar.find(u"b1"_s)->bilardo = BilardoMac(10, bilardoOyunlari(u"Karambol"_s).front(), {a, ikinci});
    // The waiting list shows the member's place even with the module off.
    ayar.moduller[Modul::bekleme] = false;
    Bekleyen bekleyen(u"x"_s, u"Başkası"_s, saat::simdi());
    d->bekleyenler.ekle(bekleyen);
    Bekleyen ben(u"y"_s, u"Deniz"_s, saat::simdi());
    ben.musteriId = u"m7"_s;
    d->bekleyenler.ekle(ben);

    const json::Object v = gorunum(u"uid7"_s);
    const json::Okuyucu o(v);
    EXPECT_EQ(json::jStr(json::Okuyucu(o["masa"])["id"]), u"b1"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(json::Okuyucu(o["masa"])["bilardo"])["oyun"]),
              bilardoOyunlari(u"Karambol"_s).front().ad);
    EXPECT_EQ(json::jInt(o["sira"]), 2);
    EXPECT_EQ(json::jStr(o["sonZiyaret"]), saat::simdi().iso());
    const json::Object profil = WuzIslemleri::wuzSalonProfili(*d, saat::simdi());
    EXPECT_EQ(json::jInt(json::Okuyucu(profil)["bekleyen"]), 0);
    // Customers without a member account get no view.
    EXPECT_EQ(WuzIslemleri::wuzMusteriVerileri(*d, saat::simdi(), u"kod1"_s).size(), 1u);
}

TEST_F(WuzGorunumTest, MatchesAreTheNewestThirtyOfHalfAYear)
{
    for (int i = 0; i < 40; ++i) {
        json::Object m;
        m["id"] = json::str(u"mac"_s + QString::number(i));
        m["tarih"] = json::tarihYaz(saat::simdi().addSecs(-3600 * (40 - i)));
        m["bitti"] = true;
        m["kazanan"] = i % 2;
        m["masaMusteriId"] = "m7";
        m["oyuncular"] = json::Array{json::Object{{"ad", "Deniz"}, {"skor", 5}, {"enIyiSeri", 3}},
                                     json::Object{{"ad", "Can"}, {"skor", "x"}}};
        d->bilardoMaclari.ekle(std::move(m));
    }
    const json::Array l = WuzIslemleri::wuzMaclari(*d, u"m7"_s, saat::simdi());
    ASSERT_EQ(l.size(), 30u);
    const json::Okuyucu son(l[0]);
    EXPECT_EQ(json::jStr(son["id"]), u"mac39"_s);
    EXPECT_EQ(json::jInt(son["ben"]), 0);
    EXPECT_EQ(json::jStr(son["sonuc"]), u"kaybetti"_s);
    EXPECT_EQ(json::jInt(son["enIyiSeri"]), 3);
    EXPECT_EQ(json::jInt(json::Okuyucu(json::jList(son["oyuncular"])[1])["skor"], -1), 0);
    EXPECT_EQ(json::jStr(json::Okuyucu(l[1])["sonuc"]), u"kazandi"_s);

    // Neither a player nor the table's customer: no matches.
    EXPECT_TRUE(WuzIslemleri::wuzMaclari(*d, u"m8"_s, saat::simdi()).empty());
    // An unreadable date ends the list.
    json::Object bozuk = d->bilardoMaclari.back();
    bozuk["tarih"] = "dün";
    d->bilardoMaclari.ekle(bozuk);
    EXPECT_TRUE(WuzIslemleri::wuzMaclari(*d, u"m7"_s, saat::simdi()).empty());
}

TEST_F(WuzGorunumTest, TheEndOfTimeWarningComesOncePerPlanAndAgainAfterExtraTime)
{
    uye(u"m7"_s, u"uid7"_s);
    oturum(u"ps1"_s, u"m7"_s, 60, saat::simdi());
    ayar.onUyariDakika = 5;
    auto dakika = [&](qint64 n) {
        saat::sabitle(Tarih::yerel(2026, 3, 7, 18, 0).addSecs(n * 60));
        WuzIslemleri::wuzSureUyarilari(*d, saat::simdi());
    };
    dakika(54); // six minutes left
    EXPECT_TRUE(bildirimler.empty());
    dakika(55);
    ASSERT_EQ(bildirimler.size(), 1u);
    EXPECT_EQ(bildirimler[0].uid, u"uid7"_s);
    EXPECT_EQ(bildirimler[0].baslik, u"Süren bitiyor"_s);
    EXPECT_EQ(bildirimler[0].metin, u"PS 1: 5 dakikan kaldı."_s);
    EXPECT_EQ(bildirimler[0].tur, u"sure"_s);
    dakika(57);
    EXPECT_EQ(bildirimler.size(), 1u);
    d->oturumlar.find(u"ps1"_s)->plannedMinutes = 90;
    dakika(80);
    EXPECT_EQ(bildirimler.size(), 1u);
    dakika(86);
    ASSERT_EQ(bildirimler.size(), 2u);
    EXPECT_EQ(bildirimler[1].metin, u"PS 1: 4 dakikan kaldı."_s);
}

TEST_F(WuzGorunumTest, ShortNames)
{
    const std::vector<std::pair<QString, QString>> durumlar = {
        {u"Ayşe Nur Kaya"_s, u"Ayşe K."_s}, {u"  Can    Demir  "_s, u"Can D."_s}, {u"Tek"_s, u"Tek"_s},
        {u""_s, u""_s},                      {u"Efe ilkay"_s, u"Efe I."_s},    {u"Ali\tözkan"_s, u"Ali Ö."_s},
    };
    for (const auto& [ad, kisa] : durumlar)
        EXPECT_EQ(WuzIslemleri::kisaAd(ad), kisa) << ad.toStdString();
}

TEST_F(WuzGorunumTest, ADeletedAccountIsUnlinkedAndEverythingElseStays)
{
    Musteri m = uye(u"m7"_s, u"uid7"_s, u"Deniz"_s);
    m.kvkkOnay = true;
    d->musteriler.degistir(d->musteriler.size() - 1, m);
    uye(u"m8"_s, u"uid8"_s);
    const QStringList cozulen = WuzIslemleri::wuzSilinenleriUygula(*d, {u"uid7"_s, u"yok"_s});
    EXPECT_EQ(cozulen, QStringList{u"uid7"_s});
    const Musteri& sonra = d->musteriler[d->musteriler.size() - 2];
    EXPECT_EQ(sonra.id, u"m7"_s);
    EXPECT_TRUE(sonra.uygulamaUid.isEmpty());
    EXPECT_TRUE(sonra.kvkkOnay);
    EXPECT_EQ(sonra.ad, u"Deniz"_s);
    EXPECT_EQ(WuzIslemleri::wuzMusteriVerileri(*d, saat::simdi(), u"k"_s).size(), 1u);
}

TEST_F(WuzGorunumTest, TheChampionAndEveryOtherLinkedMemberAreTold)
{
    uye(u"m7"_s, u"uid7"_s);
    uye(u"m8"_s, u"uid8"_s);
    Turnuva t;
    t.ad = u"FC Kupası"_s;
    t.katilimcilar = {Katilimci{u"k1"_s, u"Deniz Ak"_s, {}, false, {}, u"m7"_s}};
    t.sampiyonId = u"k1"_s;
    WuzIslemleri::wuzSampiyonuDuyur(*d, t);
    ASSERT_EQ(bildirimler.size(), 2u);
    EXPECT_EQ(bildirimler[0].baslik, u"Şampiyon sensin!"_s);
    EXPECT_EQ(bildirimler[0].metin, u"Arena · FC Kupası turnuvasını kazandın. Tebrikler!"_s);
    EXPECT_EQ(bildirimler[1].uid, u"uid8"_s);
    EXPECT_EQ(bildirimler[1].baslik, u"FC Kupası şampiyonu"_s);
    EXPECT_EQ(bildirimler[1].metin, u"Arena · FC Kupası turnuvasının şampiyonu: Deniz A."_s);

    // A champion without a member account: only the others hear of it.
    bildirimler.clear();
    t.katilimcilar[0].musteriId.reset();
    WuzIslemleri::wuzSampiyonuDuyur(*d, t);
    EXPECT_EQ(bildirimler.size(), 2u);
    for (const GorunumBildirimi& b : bildirimler)
        EXPECT_EQ(b.baslik, u"FC Kupası şampiyonu"_s);
}

TEST_F(WuzGorunumTest, TheLiveSignatureFollowsTheWaitingListAndTheSessionsCustomers)
{
    d->bekleyenler.ekle(Bekleyen(u"w1"_s, u"A"_s, saat::simdi()));
    d->bekleyenler.ekle(Bekleyen(u"w2"_s, u"B"_s, saat::simdi()));
    oturum(u"ps1"_s, u"m7"_s);
    oturum(u"ps2"_s, std::nullopt);
    EXPECT_EQ(WuzIslemleri::wuzCanliImza(*d), u"w1,w2,|,ps1:m7,ps2:"_s);
}

// The last visits taken in slices come out as one walk would give them, and
// a bill closed afterwards, or a list that shrank, is seen at the next look.
TEST_F(WuzGorunumTest, LastVisitsTakenInSlicesMatchOneWalk)
{
    const auto hesap = [](const char* musteri, int gun) {
        json::Object h{{"closedAt", json::tarihYaz(Tarih::yerel(2026, 3, gun, 20, 0))}};
        if (musteri)
            h["musteriId"] = musteri;
        return h;
    };
    d->hesaplar = KayitListesi<KapaliHesap>(
        std::vector<KapaliHesap>{hesap("m1", 1), hesap(nullptr, 2), hesap("m2", 3), hesap("m1", 4), hesap("m1", 2)});
    EXPECT_FALSE(WuzIslemleri::wuzSonZiyaretleriIlerlet(*d, 2));
    EXPECT_FALSE(WuzIslemleri::wuzSonZiyaretleriIlerlet(*d, 2));
    EXPECT_TRUE(WuzIslemleri::wuzSonZiyaretleriIlerlet(*d, 2));
    const QHash<QString, Tarih> beklenen{{u"m1"_s, Tarih::yerel(2026, 3, 4, 20, 0)},
                                         {u"m2"_s, Tarih::yerel(2026, 3, 3, 20, 0)}};
    EXPECT_EQ(WuzIslemleri::wuzSonZiyaretler(*d), beklenen);

    d->hesaplar.ekle(hesap("m2", 6));
    EXPECT_EQ(WuzIslemleri::wuzSonZiyaretler(*d).value(u"m2"_s), Tarih::yerel(2026, 3, 6, 20, 0));
    d->hesaplar = KayitListesi<KapaliHesap>(std::vector<KapaliHesap>{hesap("m3", 5)});
    EXPECT_EQ(WuzIslemleri::wuzSonZiyaretler(*d), (QHash<QString, Tarih>{{u"m3"_s, Tarih::yerel(2026, 3, 5, 20, 0)}}));
}

} // namespace
