// Member-app rental requests: what the register reads from them (numbers
// from a phone held to what a rental can be), closing one with and without
// a word to the member, and a tournament prize that leaves the till once
// even when it was paid before the tournament kept its own mark.

#include "salon_test_yardim.h"

#include "data/parcalar/turnuva_odulu.h"
#include "data/parcalar/wuz_islemleri.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace W = WuzIslemleri;

namespace {

json::Object talep(const QString& id, json::Value kol, json::Value gun)
{
    json::Object o;
    o["id"] = json::str(id);
    o["musteriId"] = json::str(u"m1"_s);
    o["ad"] = json::str(u"Ayşe"_s);
    o["cihaz"] = json::str(u"PS5 Pro"_s);
    o["kol"] = std::move(kol);
    o["gun"] = std::move(gun);
    return o;
}

class KiralamaTalepleri : public SalonTest
{
};

} // namespace

TEST_F(KiralamaTalepleri, NumbersFromThePhoneAreHeldToARentalsReach)
{
    struct Durum
    {
        json::Value kol, gun;
        qint64 beklenenKol, beklenenGun;
    };
    const std::vector<Durum> durumlar{
        {3, 7, 3, 7},
        {json::str(u"4"_s), json::str(u"30"_s), 4, 30},       // numeric text
        {0, 0, 1, 1},                                         // below the range
        {-5, -2, 1, 1},
        {9, 4000, 4, 120},                                    // above it
        {json::Value(nullptr), json::Value(nullptr), 2, 1},   // missing
        {json::str(u"iki"_s), json::str(u"3 gün"_s), 2, 1},   // unreadable
        {3.0, 2.5, 3, 2},                                     // a number with a fraction
        {json::Value(10'000'000'000'000'000'000ull), 1, 2, 1}, // too large to read
    };
    for (const Durum& d : durumlar) {
        const W::KiralamaTalebi t = W::kiralamaTalebi(talep(u"r"_s, d.kol, d.gun));
        EXPECT_EQ(t.kol, d.beklenenKol) << boost::json::serialize(d.kol);
        EXPECT_EQ(t.gun, d.beklenenGun) << boost::json::serialize(d.gun);
    }
    const W::KiralamaTalebi t = W::kiralamaTalebi(talep(u"r"_s, 2, 1));
    EXPECT_EQ(t.id, u"r"_s);
    EXPECT_EQ(t.musteriId, u"m1"_s);
    EXPECT_EQ(t.ad, u"Ayşe"_s);
    EXPECT_EQ(t.cihaz, u"PS5 Pro"_s);
    EXPECT_TRUE(t.telefon.isEmpty());
}

TEST_F(KiralamaTalepleri, ClosingARequestTellsTheMemberOnlyWhenCancelled)
{
    uyeEkle(u"m1"_s);
    d->wuzKiralamaTalepleri.ekle(talep(u"a"_s, 2, 1));
    d->wuzKiralamaTalepleri.ekle(talep(u"b"_s, 2, 1));
    QSignalSpy degisti(d.get(), &DareStore::degisti);

    W::wuzKiralamaTalebiKapat(*d, u"yok"_s, true);
    EXPECT_EQ(d->wuzKiralamaTalepleri.size(), 2);
    EXPECT_EQ(degisti.count(), 0);
    EXPECT_TRUE(wuz.empty());

    W::wuzKiralamaTalebiKapat(*d, u"a"_s);
    ASSERT_EQ(d->wuzKiralamaTalepleri.size(), 1);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->wuzKiralamaTalepleri[0])["id"]), u"b"_s);
    EXPECT_TRUE(wuz.empty());
    EXPECT_EQ(degisti.count(), 1);

    W::wuzKiralamaTalebiKapat(*d, u"b"_s, true);
    EXPECT_TRUE(d->wuzKiralamaTalepleri.isEmpty());
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].uid, u"u-m1"_s);
    EXPECT_EQ(wuz[0].baslik, u"Kiralama"_s);
    EXPECT_EQ(wuz[0].metin, u"PS5 Pro kiralama talebin iptal edildi."_s);
    EXPECT_EQ(wuz[0].tur, u"kiralama"_s);
}

TEST_F(KiralamaTalepleri, APrizePaidBeforeTheMarkExistedIsNotPaidAgain)
{
    Turnuva t;
    t.id = u"t1"_s;
    t.ad = u"Kupa"_s;
    t.odulTutari = 50000;
    Katilimci k;
    k.id = u"p1"_s;
    k.ad = u"Ali"_s;
    t.katilimcilar = {k};
    t.sampiyonId = k.id;
    t.durum = TurnuvaDurumu::bitti;
    SalonIslemleri::turnuvaKaydet(*d, t);
    // An older data file: the payout is in the cash book, the mark is not.
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::turnuvaOdul, -50000, PayMethod::nakit, u"Kupa · Ali"_s,
                                     u"t1"_s);
    EXPECT_TRUE(SalonIslemleri::odulOdendiMi(*d, t));
    SalonIslemleri::odulVerildi(*d, u"t1"_s);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuvaOdul).size(), 1u);

    // Another tournament's payout does not count for this one.
    Turnuva u = t;
    u.id = u"t2"_s;
    SalonIslemleri::turnuvaKaydet(*d, u);
    EXPECT_FALSE(SalonIslemleri::odulOdendiMi(*d, u));
    SalonIslemleri::odulVerildi(*d, u"t2"_s);
    SalonIslemleri::odulVerildi(*d, u"t2"_s);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuvaOdul).size(), 2u);
}
