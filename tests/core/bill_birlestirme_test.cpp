// Merging one table's bill into another's: new numbers, suffixed lines, the
// rounding already paid, a key used again after a restart, and a refused
// merge that leaves both bills as they were.

#include "core/billing/bill.h"
#include "core/saat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include "bill_test_yardim.h"

namespace {

using namespace bill_test;

// A function, not a constant: the time zone is set only once the tests start.
Tarih saat20()
{
    return Tarih::yerel(2026, 12, 14, 20, 0);
}

QStringList kimlikler(const Bill& b)
{
    QStringList ids;
    for (const BillLine& l : b.lines())
        ids << l.id;
    return ids;
}

class BillBirlestirme : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(saat20()); }
    void TearDown() override { saat::serbest(); }
};

} // namespace

TEST_F(BillBirlestirme, LinesAndPaymentsComeOverRenumbered)
{
    Bill a(u"A-1"_s, u"Masa 1"_s);
    a.addLine(satir(u"oyun-1"_s, 2000, LineKind::oyun));
    a.payPart(500, PayMethod::nakit, {}, {});

    Bill b(u"A-2"_s, u"Masa 2"_s);
    BillLine oyun = satir(u"oyun-1"_s, 1000, LineKind::oyun, u"PS5 · 60 dk"_s);
    oyun.title = u"Oyun"_s;
    b.addLine(oyun);
    BillLine cay = satir(u"cay-1"_s, 300);
    cay.title = u"Çay"_s;
    cay.grup = u"cay"_s;
    b.addLine(cay);
    b.addLine(satir(u"tost-1"_s, 700, LineKind::urun, u"Kaşarlı"_s));
    saat::ilerletDk(5);
    const Payment kalem = b.payLines({u"cay-1"_s}, PayMethod::kart, {.dare = u"Kasa 2"_s});
    const Payment pay = b.payShare(2, PayMethod::veresiye, u"m7"_s);
    const std::string bOnce = yazili(b);

    EXPECT_EQ(a.hesapEkle(b, u"1"_s, u"Masa 2"_s), (QList<int>{2, 3}));
    EXPECT_EQ(yazili(b), bOnce);

    ASSERT_EQ(a.lines().size(), 4);
    const BillLine& o = a.lines()[1];
    EXPECT_EQ(o.id, u"oyun-1~b1"_s);
    EXPECT_EQ(o.kind, LineKind::birlesenOyun);
    EXPECT_EQ(o.title, u"Masa 2 · Oyun"_s);
    EXPECT_EQ(o.detail, u"PS5 · 60 dk"_s);
    EXPECT_EQ(o.amount, 1000);
    const BillLine& c = a.lines()[2];
    EXPECT_EQ(c.id, u"cay-1~b1"_s);
    EXPECT_EQ(c.kind, LineKind::urun);
    EXPECT_EQ(c.title, u"Çay"_s);
    EXPECT_EQ(c.detail, u"Masa 2"_s);
    EXPECT_EQ(c.grup, u"cay"_s);
    EXPECT_EQ(a.lines()[3].detail, u"Masa 2 · Kaşarlı"_s);

    ASSERT_EQ(a.payments().size(), 3);
    Payment p2 = kalem;
    p2.no = 2;
    p2.lineIds = {u"cay-1~b1"_s};
    EXPECT_EQ(a.payments()[1], p2);
    Payment p3 = pay;
    p3.no = 3;
    p3.mode = PayMode::tamami; // a merged share is a whole payment here
    EXPECT_EQ(a.payments()[2], p3);
    EXPECT_EQ(a.paidBy(), (QMap<QString, int>{{u"cay-1~b1"_s, 2}}));

    EXPECT_EQ(a.total(), 4000);
    EXPECT_EQ(a.paidTotal(), 500 + 300 + 1000);
    // Shares on the joint bill start again from the joint remainder.
    EXPECT_EQ(a.amountForNextShare(2), 1500);
}

TEST_F(BillBirlestirme, AKeyUsedBeforeIsReplacedByAFreeOne)
{
    // The caller's running number starts again after a restart, so the same
    // key can come twice to one bill.
    const auto masa = [](const QString& id) {
        Bill b(id, id);
        b.addLine(satir(u"oyun-1"_s, 1000, LineKind::oyun));
        b.addLine(satir(u"cay-1"_s, 300));
        return b;
    };
    Bill a(u"A-1"_s, u"Masa 1"_s);
    a.addLine(satir(u"oyun-1"_s, 2000, LineKind::oyun));
    a.hesapEkle(masa(u"Masa 2"_s), u"1"_s, u"Masa 2"_s);
    a.hesapEkle(masa(u"Masa 3"_s), u"1"_s, u"Masa 3"_s);
    a.hesapEkle(masa(u"Masa 4"_s), u"1"_s, u"Masa 4"_s);
    a.hesapEkle(masa(u"Masa 5"_s), u"11"_s, u"Masa 5"_s);
    EXPECT_EQ(kimlikler(a), (QStringList{u"oyun-1"_s, u"oyun-1~b1"_s, u"cay-1~b1"_s, u"oyun-1~b1-2"_s,
                                         u"cay-1~b1-2"_s, u"oyun-1~b1-3"_s, u"cay-1~b1-3"_s,
                                         u"oyun-1~b11"_s, u"cay-1~b11"_s}));

    // A bill that already holds merged lines brings them along under its own key.
    Bill d = masa(u"Masa 6"_s);
    d.hesapEkle(masa(u"Masa 7"_s), u"2"_s, u"Masa 7"_s);
    a.hesapEkle(d, u"2"_s, u"Masa 6"_s);
    EXPECT_TRUE(kimlikler(a).contains(u"oyun-1~b2~b2"_s));
    EXPECT_EQ(kimlikler(a).removeDuplicates(), 0);
}

TEST_F(BillBirlestirme, ARefusedMergeLeavesBothBillsAsTheyWere)
{
    Bill a(u"A-1"_s, u"Masa 1"_s);
    a.addLine(satir(u"oyun-1"_s, 2000, LineKind::oyun));
    a.payPart(500, PayMethod::nakit, {}, {});
    Bill ilk(u"A-2"_s, u"Masa 2"_s);
    ilk.addLine(satir(u"cay-1"_s, 300));
    ilk.payAll(PayMethod::kart);
    a.hesapEkle(ilk, u"1"_s, u"Masa 2"_s);

    // A bill read from a damaged file can hold one id twice; it must not
    // come in halfway.
    json::Object bozuk = Bill(u"A-3"_s, u"Masa 3"_s).toJson();
    json::Array satirlar;
    satirlar.push_back(satir(u"tost-1"_s, 700).toJson());
    satirlar.push_back(satir(u"cay-1"_s, 300).toJson());
    satirlar.push_back(satir(u"cay-1"_s, 300).toJson());
    bozuk["lines"] = satirlar;
    Bill ikinci = Bill::fromJson(bozuk);
    ikinci.payPart(200, PayMethod::nakit, {}, {});

    const std::string aOnce = yazili(a);
    const std::string ikinciOnce = yazili(ikinci);
    EXPECT_EQ(red([&] { a.hesapEkle(ikinci, u"1"_s, u"Masa 3"_s); }), u"Bu kalem zaten hesapta: cay-1~b1-2"_s);
    EXPECT_EQ(yazili(a), aOnce);
    EXPECT_EQ(yazili(ikinci), ikinciOnce);
}

TEST_F(BillBirlestirme, TheJointTotalNeverFallsBelowWhatWasPaid)
{
    // Each bill was paid against its own total rounded up to the step; the
    // joint lines are rounded only once.
    const struct {
        const char* ad;
        std::function<Bill()> alan, gelen;
        qint64 toplam;
        std::optional<qint64> fark; // the carried-over line, when one is needed
    } durumlar[] = {
        {"1 TL paid here, the other table paid its rounded 5 TL",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 100)); b.payPart(100, PayMethod::nakit, {}, {}); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 100)); b.payAll(PayMethod::nakit); return b; },
         1000, 500},
        {"both paid in full",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 100)); b.payAll(PayMethod::kart); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 100)); b.payAll(PayMethod::nakit); return b; },
         1000, 500},
        {"the other table paid by lines",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 1230)); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 300)); b.payLines({u"b"_s}, PayMethod::nakit); return b; },
         2000, std::nullopt},
        {"nothing paid: rounded once",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 100)); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 100)); return b; },
         500, std::nullopt},
        {"partly paid, still room in the joint rounding",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 100)); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 100)); b.payPart(300, PayMethod::nakit, {}, {}); return b; },
         500, std::nullopt},
        {"the other table kept a finer step",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 100)); b.payAll(PayMethod::nakit); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s, 100); b.addLine(satir(u"b"_s, 150)); b.payAll(PayMethod::nakit); return b; },
         700, 200},
        {"points beyond this table's bill",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 500)); b.addLine(satir(u"puan-1"_s, -800, LineKind::diger)); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 1000)); b.payAll(PayMethod::nakit); return b; },
         1000, 300},
        {"the other table holds only points",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"a"_s, 50000)); b.payAll(PayMethod::nakit); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"puan-1"_s, -100, LineKind::diger)); return b; },
         50000, 100},
        {"points beyond both tables' lines",
         [] { Bill b(u"A-1"_s, u"Masa 1"_s); b.addLine(satir(u"puan-1"_s, -800, LineKind::diger)); return b; },
         [] { Bill b(u"A-2"_s, u"Masa 2"_s); b.addLine(satir(u"b"_s, 100)); b.payAll(PayMethod::nakit); return b; },
         500, 800},
    };
    for (const auto& d : durumlar) {
        Bill a = d.alan();
        const Bill b = d.gelen();
        const qint64 odenen = a.paidTotal() + b.paidTotal();
        const qint64 borc = std::max<qint64>(0, a.remaining()) + std::max<qint64>(0, b.remaining());
        a.hesapEkle(b, u"1"_s, u"Masa 2"_s);
        EXPECT_EQ(a.total(), d.toplam) << d.ad;
        EXPECT_EQ(a.paidTotal(), odenen) << d.ad;
        EXPECT_GE(a.remaining(), 0) << d.ad;
        const auto it = std::find_if(a.lines().cbegin(), a.lines().cend(),
                                     [](const BillLine& l) { return l.id.startsWith(u"yuvarlama"_s); });
        if (d.fark) {
            ASSERT_NE(it, a.lines().cend()) << d.ad;
            EXPECT_EQ(it->id, u"yuvarlama~b1"_s) << d.ad;
            EXPECT_EQ(it->kind, LineKind::diger) << d.ad;
            EXPECT_EQ(it->title, u"Yuvarlama farkı"_s) << d.ad;
            EXPECT_EQ(it->detail, u"Masa 2"_s) << d.ad;
            EXPECT_EQ(it->amount, *d.fark) << d.ad;
            // Nothing beyond what the two tables still owed.
            EXPECT_EQ(a.remaining(), borc) << d.ad;
        } else {
            EXPECT_EQ(it, a.lines().cend()) << d.ad;
        }
        // The joint bill can always be settled and closed.
        if (a.remaining() > 0)
            a.payAll(PayMethod::nakit);
        EXPECT_EQ(red([&] { a.toClosedRecord(u"Ali"_s, saat20()); }), QString()) << d.ad;
    }
}

TEST_F(BillBirlestirme, UndoingAMergedFreeCloseKeepsThisBillsRecord)
{
    const UcretsizKapatma buradaki{u"Arıza"_s, {}, u"Ali"_s, u"Veli"_s, false};
    const UcretsizKapatma oradaki{u"Eksik ödeme"_s, {}, u"Can"_s, u"Ece"_s, true};
    const auto gelen = [&] {
        Bill b(u"A-2"_s, u"Masa 2"_s);
        b.addLine(satir(u"b"_s, 500));
        b.closeFree(oradaki);
        return b;
    };
    const struct {
        const char* ad;
        bool onceBirlesir; // merged before this bill was closed free
        int gelenNo, kendiNo;
    } durumlar[] = {
        {"merged after this bill's free close", false, 2, 1},
        {"merged before this bill's free close", true, 1, 2},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Bill a(u"A-1"_s, u"Masa 1"_s);
        a.addLine(satir(u"a"_s, 1000));
        if (d.onceBirlesir)
            a.hesapEkle(gelen(), u"1"_s, u"Masa 2"_s);
        a.closeFree(buradaki);
        if (!d.onceBirlesir)
            a.hesapEkle(gelen(), u"1"_s, u"Masa 2"_s);
        ASSERT_EQ(a.payments().size(), 2);
        EXPECT_EQ(a.payments()[d.gelenNo - 1].lineIds, QStringList{u"b~b1"_s});

        const std::set<qint64> gelenler{d.gelenNo};
        a.undoPayment(d.gelenNo, gelenler);
        EXPECT_EQ(a.ucretsiz(), buradaki);
        EXPECT_EQ(red([&] { a.closeFree(buradaki); }), u"Hesap zaten ücretsiz kapatıldı"_s);
        a.undoPayment(d.kendiNo, gelenler);
        EXPECT_FALSE(a.ucretsiz().has_value());
    }
}

TEST_F(BillBirlestirme, AnOverpaidBillStaysOverpaid)
{
    // A line taken off a bill paid as a whole leaves it overpaid until a
    // payment is undone; the merge does not paper over that with a line.
    Bill a(u"A-1"_s, u"Masa 1"_s);
    a.addLine(satir(u"a"_s, 1000));
    a.addLine(satir(u"b"_s, 1000));
    a.payAll(PayMethod::nakit);
    a.removeLine(u"b"_s);
    Bill b(u"A-2"_s, u"Masa 2"_s);
    b.addLine(satir(u"c"_s, 100));
    a.hesapEkle(b, u"1"_s, u"Masa 2"_s);
    EXPECT_EQ(kimlikler(a), (QStringList{u"a"_s, u"c~b1"_s}));
    EXPECT_EQ(a.total(), 1500);
    EXPECT_EQ(a.remaining(), -500);
    a.undoPayment(1);
    a.payAll(PayMethod::nakit);
    EXPECT_TRUE(a.odemesiTamam());
}
