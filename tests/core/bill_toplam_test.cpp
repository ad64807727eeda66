// Lines and totals of a bill: the rounding rule, point redemptions, and the
// line operations that payments protect.

#include "core/billing/bill.h"
#include "core/money/money.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "bill_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace bill_test;

TEST(BillToplam, RoundingTable)
{
    struct Satir { const char* id; qint64 tutar; };
    const struct {
        const char* ad;
        qint64 adim;
        std::vector<Satir> satirlar;
        qint64 ham, toplam;
    } durumlar[] = {
        {"rounded up to the step", 500, {{"a", 1230}, {"b", 300}}, 1530, 2000},
        {"points after rounding", 500, {{"a", 1230}, {"b", 300}, {"puan-1", -500}}, 1030, 1500},
        {"exact multiple stays", 500, {{"a", 1000}, {"b", 500}}, 1500, 1500},
        {"a kuruş over the step", 500, {{"a", 1501}}, 1501, 2000},
        {"zero sum not rounded", 500, {{"a", 0}}, 0, 0},
        {"negative sum gives 0", 500, {{"a", 200}, {"indirim-1", -700}}, -500, 0},
        {"discount then rounding", 500, {{"a", 1200}, {"indirim-1", -100}}, 1100, 1500},
        {"points above the bill give 0", 500, {{"a", 1000}, {"puan-1", -1500}}, -500, 0},
        {"merged points still points", 500, {{"a", 1230}, {"puan-1~b1", -300}}, 930, 1200},
        {"puan- only as a prefix", 500, {{"a", 1230}, {"x-puan-1", -300}}, 930, 1000},
        {"step 1 never rounds", 1, {{"a", 1201}}, 1201, 1201},
        {"step 0 never rounds", 0, {{"a", 1201}}, 1201, 1201},
        {"other step", 100, {{"a", 1201}}, 1201, 1300},
        {"empty bill", 500, {}, 0, 0},
    };
    for (const auto& d : durumlar) {
        Bill b(u"A-1"_s, u"Masa 1"_s, d.adim);
        for (const Satir& s : d.satirlar)
            b.addLine(satir(QString::fromUtf8(s.id), s.tutar));
        EXPECT_EQ(b.rawTotal(), d.ham) << d.ad;
        EXPECT_EQ(b.total(), d.toplam) << d.ad;
        EXPECT_EQ(b.roundingDiff(), d.toplam - d.ham) << d.ad;
        EXPECT_EQ(b.remaining(), d.toplam) << d.ad;
    }
}

// Lines stored before their amounts were bounded (two Wi-Fi packages at
// 2^62 kuruş) add up to the end of qint64: the bill never wraps round to a
// negative sum that shows 0 TL and asks for nothing. The same below zero.
TEST(BillToplam, DevTutarlarToplamiTasmaz)
{
    constexpr qint64 yari = qint64(1) << 62;
    constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(satir(u"wifi-1"_s, yari, LineKind::diger));
    b.addLine(satir(u"wifi-2"_s, yari, LineKind::diger));
    b.addLine(satir(u"a"_s, 1230));
    EXPECT_EQ(b.rawTotal(), enBuyuk);
    EXPECT_EQ(b.total(), enBuyuk);
    EXPECT_EQ(b.remaining(), enBuyuk);
    EXPECT_EQ(b.roundingDiff(), 0);
    EXPECT_EQ(b.amountForLines({u"wifi-1"_s, u"wifi-2"_s}), enBuyuk);
    EXPECT_GT(b.amountForNextShare(3), enBuyuk / 3);
    b.payAmount(2000, PayMethod::nakit);
    EXPECT_EQ(b.remaining(), enBuyuk - 2000);
    EXPECT_FALSE(b.isFullyPaid());
    b.payAll(PayMethod::kart);
    EXPECT_TRUE(b.isFullyPaid());
    EXPECT_EQ(b.paidTotal(), enBuyuk);
    const json::Object kayit = b.toClosedRecord(u"Kasa"_s, Tarih::yerel(2026, 5, 1, 10, 0));
    EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["total"]), enBuyuk);
    EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["rawTotal"]), enBuyuk);

    Bill eksi(u"A-2"_s, u"Masa 2"_s);
    eksi.addLine(satir(u"a"_s, 1000));
    for (const QString& id : {u"indirim-1"_s, u"indirim-2"_s, u"indirim-3"_s})
        eksi.addLine(satir(id, -yari, LineKind::diger));
    EXPECT_EQ(eksi.rawTotal(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(eksi.total(), 0);
    EXPECT_EQ(eksi.remaining(), 0);
}

TEST(BillToplam, NewBillDefaults)
{
    const Bill b(u"A-1"_s, u"Masa 1"_s);
    EXPECT_EQ(b.roundingStep(), 500);
    EXPECT_TRUE(b.lines().isEmpty());
    EXPECT_TRUE(b.payments().isEmpty());
    EXPECT_TRUE(b.paidBy().isEmpty());
    EXPECT_FALSE(b.ucretsiz().has_value());
    EXPECT_FALSE(b.aktarimHedefi().has_value());
    EXPECT_FALSE(b.isFullyPaid());
    EXPECT_FALSE(b.odemesiTamam());
}

TEST(BillToplam, PaidStates)
{
    // A bill that comes to nothing is paid without any payment.
    Bill bedava(u"A-1"_s, u"Masa 1"_s);
    bedava.addLine(satir(u"cay"_s, 0));
    EXPECT_TRUE(bedava.isFullyPaid());
    EXPECT_FALSE(bedava.odemesiTamam());
    EXPECT_FALSE(bedava.isLinePaid(u"cay"_s));

    Bill b(u"A-2"_s, u"Masa 2"_s);
    b.addLine(satir(u"a"_s, 1230));
    b.addLine(satir(u"b"_s, 300));
    b.payLines({u"b"_s}, PayMethod::nakit);
    EXPECT_TRUE(b.isLinePaid(u"b"_s));
    EXPECT_FALSE(b.isLinePaid(u"a"_s));
    ASSERT_EQ(b.unpaidLines().size(), 1);
    EXPECT_EQ(b.unpaidLines().first().id, u"a"_s);
    EXPECT_EQ(b.paidTotal(), 300);

    b.payAll(PayMethod::kart);
    EXPECT_TRUE(b.isFullyPaid());
    EXPECT_TRUE(b.odemesiTamam());
    EXPECT_TRUE(b.isLinePaid(u"a"_s)); // paid as a whole
}

TEST(BillToplam, AddAndRemoveLines)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(satir(u"a"_s, 1000));
    const std::string once = yazili(b);
    EXPECT_EQ(red([&] { b.addLine(satir(u"a"_s, 5)); }), u"Bu kalem zaten hesapta: a"_s);
    EXPECT_EQ(yazili(b), once);

    b.removeLine(u"yok"_s); // an unknown id changes nothing
    EXPECT_EQ(yazili(b), once);

    b.addLine(satir(u"b"_s, 300));
    b.payLines({u"b"_s}, PayMethod::nakit);
    const std::string odenmis = yazili(b);
    EXPECT_EQ(red([&] { b.removeLine(u"b"_s); }), u"Ödenmiş kalem silinemez"_s);
    EXPECT_EQ(yazili(b), odenmis);
}

TEST(BillToplam, RemovingALineOfAWholePaidBillLeavesItOverpaid)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(satir(u"a"_s, 1000));
    b.addLine(satir(u"b"_s, 1000));
    b.payAll(PayMethod::nakit);
    b.removeLine(u"b"_s);
    EXPECT_EQ(b.total(), 1000);
    EXPECT_EQ(b.paidTotal(), 2000);
    EXPECT_FALSE(b.isFullyPaid());
    EXPECT_EQ(red([&] { b.payPart(100, PayMethod::nakit, {}, {}); }), u"Hesabın tamamı ödendi"_s);
    EXPECT_EQ(red([&] { b.toClosedRecord(u"Ali"_s, Tarih::yerel(2026, 12, 14, 22)); }),
              u"Kalan −10 TL · hesap kapanamaz"_s);

    b.undoPayment(1);
    b.payAll(PayMethod::nakit);
    EXPECT_TRUE(b.isFullyPaid());
}

TEST(BillToplam, AddingALineReopensAPaidBill)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(satir(u"a"_s, 1000));
    b.payAll(PayMethod::nakit);
    b.addLine(satir(u"b"_s, 200));
    EXPECT_FALSE(b.isFullyPaid());
    EXPECT_EQ(b.remaining(), 500);
}

TEST(BillToplam, ReplaceLinesOfKind)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(satir(u"oyun-1"_s, 2000, LineKind::oyun));
    b.addLine(satir(u"cay"_s, 300));
    b.addLine(satir(u"oyun-2"_s, 1000, LineKind::oyun));
    b.addLine(satir(u"oyun-3~b1"_s, 700, LineKind::oyun));

    // Nothing paid: every line of the kind goes, the new ones come last.
    Bill c = b;
    c.replaceLinesOfKind(LineKind::oyun, {satir(u"oyun-9"_s, 4000, LineKind::oyun)});
    QStringList ids;
    for (const BillLine& l : c.lines())
        ids << l.id;
    EXPECT_EQ(ids, (QStringList{u"cay"_s, u"oyun-9"_s}));

    // A paid play line blocks the whole replacement.
    b.payLines({u"oyun-2"_s}, PayMethod::nakit);
    const std::string once = yazili(b);
    EXPECT_EQ(red([&] { b.replaceLinesOfKind(LineKind::oyun, {satir(u"oyun-9"_s, 4000, LineKind::oyun)}); }),
              u"Ödenmiş kalem değiştirilemez"_s);
    EXPECT_EQ(yazili(b), once);

    // Kept lines stay where they are, paid or not.
    b.replaceLinesOfKind(LineKind::oyun, {satir(u"oyun-9"_s, 4000, LineKind::oyun)},
                         [](const BillLine& l) { return l.id == u"oyun-2"_s || l.id.contains(u"~b"_s); });
    ids.clear();
    for (const BillLine& l : b.lines())
        ids << l.id;
    EXPECT_EQ(ids, (QStringList{u"cay"_s, u"oyun-2"_s, u"oyun-3~b1"_s, u"oyun-9"_s}));
}

// Lines and payments stored before amounts were bounded, ±2^62 in any
// order, with a 12,30 TL line: every sum of the bill is the true one,
// whatever the order. Added up as it went and stopped at the ends of qint64,
// three +2^62 before two −2^62 gave a raw total of −1, a total of 0 and a
// bill paid in full; the other orders gave 2^62.
TEST(BillToplam, DevTutarlarinToplamiSirayaBagliDegil)
{
    constexpr qint64 yari = qint64(1) << 62;
    const char* siralar[] = {"+++--", "++-+-", "+-+-+", "--+++", "-+-++"};
    const auto yapilmis = [&](const char* sira, std::optional<PayMethod> yontem) {
        Bill b(u"A-1"_s, u"Masa 1"_s);
        b.addLine(satir(u"a"_s, 1230));
        for (int i = 0; sira[i]; ++i)
            b.addLine(satir(u"wifi-"_s + QString::number(i), sira[i] == '+' ? yari : -yari, LineKind::diger));
        if (!yontem)
            return b;
        json::Object o = b.toJson();
        json::Array odemeler;
        for (int i = 0; sira[i]; ++i) {
            Payment p;
            p.no = i + 1;
            p.method = *yontem;
            p.amount = sira[i] == '+' ? yari : -yari;
            odemeler.push_back(p.toJson());
        }
        o["payments"] = std::move(odemeler);
        return Bill::fromJson(o);
    };
    const qint64 toplam = money::roundUpTo(yari + 1230, Bill::varsayilanAdim);
    for (const char* sira : siralar) {
        const Bill b = yapilmis(sira, std::nullopt);
        EXPECT_EQ(b.rawTotal(), yari + 1230) << sira;
        EXPECT_EQ(b.total(), toplam) << sira;
        EXPECT_EQ(b.roundingDiff(), toplam - yari - 1230) << sira;
        EXPECT_EQ(b.remaining(), toplam) << sira;
        EXPECT_FALSE(b.isFullyPaid()) << sira;
        EXPECT_EQ(b.amountForLines({u"wifi-0"_s, u"wifi-1"_s, u"wifi-2"_s, u"wifi-3"_s, u"wifi-4"_s}), yari) << sira;

        const Bill ucretsiz = yapilmis(sira, PayMethod::ucretsiz);
        EXPECT_EQ(ucretsiz.paidTotal(), yari) << sira;
        EXPECT_EQ(ucretsiz.freeTotal(), yari) << sira;
        EXPECT_EQ(ucretsiz.remaining(), toplam - yari) << sira;
        EXPECT_EQ(yapilmis(sira, PayMethod::aktarim).aktarilanTotal(), yari) << sira;
    }
}
