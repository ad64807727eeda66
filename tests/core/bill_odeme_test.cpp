// Taking payments on a bill: every mode and method, equal shares, the
// refusals with their texts, free close, transfer and undo.

#include "core/billing/bill.h"
#include "core/saat.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

#include "bill_test_yardim.h"

namespace {

using namespace bill_test;

// A function, not a constant: the time zone is set only once the tests start.
Tarih odemeSaat20()
{
    return Tarih::yerel(2026, 12, 14, 20, 0);
}

// A bill whose lines are a1, a2, ... with the given amounts.
Bill odemeHesabi(std::initializer_list<qint64> tutarlar, qint64 adim = 500)
{
    Bill b(u"A-1"_s, u"Masa 1"_s, adim);
    int i = 0;
    for (qint64 t : tutarlar)
        b.addLine(satir(u"a"_s + QString::number(++i), t));
    return b;
}

class BillOdeme : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(odemeSaat20()); }
    void TearDown() override { saat::serbest(); }
};

} // namespace

TEST_F(BillOdeme, MethodLabels)
{
    const std::pair<PayMethod, QString> durumlar[] = {
        {PayMethod::nakit, u"Nakit"_s}, {PayMethod::kart, u"Kart"_s}, {PayMethod::havale, u"Havale"_s},
        {PayMethod::bakiye, u"Üye bakiyesi"_s}, {PayMethod::veresiye, u"Veresiye"_s},
        {PayMethod::ucretsiz, u"Ücretsiz"_s}, {PayMethod::aktarim, u"Başka masaya aktarıldı"_s},
    };
    for (const auto& [yontem, etiket] : durumlar)
        EXPECT_EQ(label(yontem), etiket);
}

TEST_F(BillOdeme, EveryModeRecordsWhatItWasGiven)
{
    const Tarih once = odemeSaat20().addMins(-30);
    const struct {
        const char* ad;
        std::function<Payment(Bill&)> ode;
        PayMode mode;
        PayMethod method;
        qint64 amount;
        QStringList lineIds;
        Tarih at;
        std::optional<QString> musteriId, dare, kisi;
    } durumlar[] = {
        {"whole bill in cash, now", [](Bill& b) { return b.payAll(PayMethod::nakit); },
         PayMode::tamami, PayMethod::nakit, 2000, {}, odemeSaat20(), {}, {}, {}},
        {"whole bill from a register at a given time",
         [&](Bill& b) { return b.payAll(PayMethod::kart, {.at = once, .dare = u"Kasa 2"_s}); },
         PayMode::tamami, PayMethod::kart, 2000, {}, once, {}, u"Kasa 2"_s, {}},
        {"card drops the customer",
         [](Bill& b) { return b.payAll(PayMethod::kart, {.musteriId = u"m1"_s}); },
         PayMode::tamami, PayMethod::kart, 2000, {}, odemeSaat20(), {}, {}, {}},
        {"credit keeps the customer",
         [](Bill& b) { return b.payAll(PayMethod::veresiye, {.musteriId = u"m1"_s}); },
         PayMode::tamami, PayMethod::veresiye, 2000, {}, odemeSaat20(), u"m1"_s, {}, {}},
        {"fixed amount by transfer", [&](Bill& b) { return b.payAmount(700, PayMethod::havale, once, u"Kasa 3"_s); },
         PayMode::tamami, PayMethod::havale, 700, {}, once, {}, u"Kasa 3"_s, {}},
        {"typed amount with a trimmed name",
         [](Bill& b) { return b.payPart(700, PayMethod::nakit, u"  Ayşe "_s, u"m1"_s); },
         PayMode::tutar, PayMethod::nakit, 700, {}, odemeSaat20(), {}, {}, u"Ayşe"_s},
        {"typed amount, blank name dropped",
         [](Bill& b) { return b.payPart(700, PayMethod::bakiye, u"   "_s, u"m2"_s, {.dare = u"Kasa 2"_s}); },
         PayMode::tutar, PayMethod::bakiye, 700, {}, odemeSaat20(), u"m2"_s, u"Kasa 2"_s, {}},
        {"share of two", [](Bill& b) { return b.payShare(2, PayMethod::kart, {}); },
         PayMode::kisiye, PayMethod::kart, 1000, {}, odemeSaat20(), {}, {}, {}},
        {"share on credit", [&](Bill& b) { return b.payShare(3, PayMethod::veresiye, u"m3"_s, {.at = once}); },
         PayMode::kisiye, PayMethod::veresiye, 1000, {}, once, u"m3"_s, {}, {}},
        {"by lines", [](Bill& b) { return b.payLines({u"a2"_s, u"yok"_s}, PayMethod::nakit); },
         PayMode::kalem, PayMethod::nakit, 300, {u"a2"_s}, odemeSaat20(), {}, {}, {}},
        {"transfer", [&](Bill& b) { return b.kalaniAktar(u"Masa 5"_s, once); },
         PayMode::tamami, PayMethod::aktarim, 2000, {}, once, {}, {}, {}},
        {"free close", [](Bill& b) { return b.closeFree({u"Arıza"_s, {}, u"Ali"_s, u"Veli"_s, false}); },
         PayMode::tamami, PayMethod::ucretsiz, 2000, {u"a1"_s, u"a2"_s}, odemeSaat20(), {}, {}, {}},
    };
    for (const auto& d : durumlar) {
        Bill b = odemeHesabi({1230, 300});
        const Payment p = d.ode(b);
        EXPECT_EQ(p.no, 1) << d.ad;
        EXPECT_EQ(p.mode, d.mode) << d.ad;
        EXPECT_EQ(p.method, d.method) << d.ad;
        EXPECT_EQ(p.amount, d.amount) << d.ad;
        EXPECT_EQ(p.lineIds, d.lineIds) << d.ad;
        EXPECT_EQ(p.at, d.at) << d.ad;
        EXPECT_EQ(p.musteriId, d.musteriId) << d.ad;
        EXPECT_EQ(p.dare, d.dare) << d.ad;
        EXPECT_EQ(p.kisi, d.kisi) << d.ad;
        ASSERT_EQ(b.payments().size(), 1) << d.ad;
        EXPECT_EQ(b.payments().first(), p) << d.ad;
        EXPECT_EQ(b.paidTotal(), d.amount) << d.ad;
        for (const QString& id : d.lineIds)
            EXPECT_EQ(b.paidBy().value(id), 1) << d.ad;
        EXPECT_EQ(b.paidBy().size(), d.lineIds.size()) << d.ad;
    }
}

TEST_F(BillOdeme, EveryMethodPaysInFullAndCountsInTheTotals)
{
    for (PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale, PayMethod::bakiye,
                        PayMethod::veresiye, PayMethod::ucretsiz, PayMethod::aktarim}) {
        Bill b = odemeHesabi({1230, 300});
        b.payPart(500, PayMethod::nakit, {}, {});
        b.payAll(m, {.musteriId = u"m1"_s});
        EXPECT_TRUE(b.odemesiTamam()) << json::enumAdiSv(m);
        EXPECT_EQ(b.freeTotal(), m == PayMethod::ucretsiz ? 1500 : 0) << json::enumAdiSv(m);
        EXPECT_EQ(b.aktarilanTotal(), m == PayMethod::aktarim ? 1500 : 0) << json::enumAdiSv(m);
    }
}

TEST_F(BillOdeme, Refusals)
{
    const UcretsizKapatma kayit{u"Arıza"_s, {}, u"Ali"_s, u"Veli"_s, false};
    const struct {
        const char* ad;
        std::function<Bill()> hazirla;
        std::function<void(Bill&)> islem;
        QString metin;
    } durumlar[] = {
        {"empty bill", [] { return odemeHesabi({}); }, [](Bill& b) { b.payAll(PayMethod::nakit); }, u"Hesap boş"_s},
        {"empty bill, typed amount", [] { return odemeHesabi({}); },
         [](Bill& b) { b.payPart(100, PayMethod::nakit, {}, {}); }, u"Hesap boş"_s},
        {"credit without customer comes before paid",
         [] { Bill b = odemeHesabi({1000}); b.payAll(PayMethod::nakit); return b; },
         [](Bill& b) { b.payAll(PayMethod::veresiye); }, u"Veresiye için müşteri seç"_s},
        {"balance without customer", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payShare(2, PayMethod::bakiye, {}); }, u"Üye bakiyesi için müşteri seç"_s},
        {"credit with an empty customer id", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payAll(PayMethod::veresiye, {.musteriId = QString()}); }, u"Veresiye için müşteri seç"_s},
        {"fixed amount never on credit", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payAmount(500, PayMethod::veresiye); }, u"Veresiye için müşteri seç"_s},
        {"fully paid", [] { Bill b = odemeHesabi({1000}); b.payAll(PayMethod::nakit); return b; },
         [](Bill& b) { b.payAll(PayMethod::kart); }, u"Hesabın tamamı ödendi"_s},
        {"zero amount", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payPart(0, PayMethod::nakit, {}, {}); }, u"Ödenecek tutar yok"_s},
        {"negative amount", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payAmount(-100, PayMethod::nakit); }, u"Ödenecek tutar yok"_s},
        {"a kuruş above the remainder", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payPart(1001, PayMethod::nakit, {}, {}); }, u"Tutar kalandan büyük olamaz"_s},
        {"typed transfer", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payPart(100, PayMethod::aktarim, {}, {}); }, u"Geçersiz ödeme türü"_s},
        {"typed free close", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payPart(100, PayMethod::ucretsiz, {}, {}); }, u"Geçersiz ödeme türü"_s},
        {"no unpaid line chosen", [] { Bill b = odemeHesabi({1000, 200}); b.payLines({u"a1"_s}, PayMethod::nakit); return b; },
         [](Bill& b) { b.payLines({u"a1"_s, u"yok"_s}, PayMethod::nakit); }, u"Önce kalem seç"_s},
        {"a discount line alone", [] { Bill b = odemeHesabi({1000}); b.addLine(satir(u"indirim-1"_s, -200, LineKind::diger)); return b; },
         [](Bill& b) { b.payLines({u"indirim-1"_s}, PayMethod::nakit); }, u"Ödenecek tutar yok"_s},
        {"no persons", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.payShare(0, PayMethod::nakit, {}); }, u"Kişi sayısı en az 1 olmalı"_s},
        {"no persons, asking only", [] { return odemeHesabi({1000}); },
         [](Bill& b) { b.amountForNextShare(-1); }, u"Kişi sayısı en az 1 olmalı"_s},
        {"second transfer", [] { Bill b = odemeHesabi({1000}); b.payPart(200, PayMethod::nakit, {}, {}); b.kalaniAktar(u"Masa 2"_s); return b; },
         [](Bill& b) { b.kalaniAktar(u"Masa 3"_s); }, u"Kalan zaten aktarıldı"_s},
        {"transfer of a paid bill", [] { Bill b = odemeHesabi({1000}); b.payAll(PayMethod::nakit); return b; },
         [](Bill& b) { b.kalaniAktar(u"Masa 3"_s); }, u"Hesabın tamamı ödendi"_s},
        {"second free close", [&] { Bill b = odemeHesabi({1000}); b.closeFree(kayit); return b; },
         [&](Bill& b) { b.closeFree(kayit); }, u"Hesap zaten ücretsiz kapatıldı"_s},
        {"free close of a paid bill", [] { Bill b = odemeHesabi({1000}); b.payAll(PayMethod::nakit); return b; },
         [&](Bill& b) { b.closeFree(kayit); }, u"Hesabın tamamı ödendi"_s},
        {"undo of an unknown number", [] { Bill b = odemeHesabi({1000}); b.payAll(PayMethod::nakit); return b; },
         [](Bill& b) { b.undoPayment(2); }, u"Ödeme bulunamadı"_s},
        {"undo of a transfer", [] { Bill b = odemeHesabi({1000}); b.kalaniAktar(u"Masa 2"_s); return b; },
         [](Bill& b) { b.undoPayment(1); }, u"Başka masaya aktarılan tutar geri alınamaz"_s},
        {"closing with money left", [] { Bill b = odemeHesabi({1000, 1000}); b.payPart(500, PayMethod::nakit, {}, {}); return b; },
         [](Bill& b) { b.toClosedRecord(u"Ali"_s, odemeSaat20()); }, u"Kalan 15 TL · hesap kapanamaz"_s},
        {"closing an empty bill", [] { return odemeHesabi({}); },
         [](Bill& b) { b.toClosedRecord(u"Ali"_s, odemeSaat20()); }, u"Kalan 0 TL · hesap kapanamaz"_s},
    };
    for (const auto& d : durumlar) {
        Bill b = d.hazirla();
        const std::string once = yazili(b);
        EXPECT_EQ(red([&] { d.islem(b); }), d.metin) << d.ad;
        EXPECT_EQ(yazili(b), once) << d.ad;
    }
}

TEST_F(BillOdeme, EqualShares)
{
    const struct {
        const char* ad;
        std::vector<qint64> satirlar;
        qint64 adim;
        int kisi;
        std::vector<qint64> paylar; // then the bill is paid
    } durumlar[] = {
        {"three of 100 TL", {10000}, 500, 3, {3500, 3500, 3000}},
        {"three of 10 TL: the third has nothing left", {1000}, 500, 3, {500, 500}},
        {"seven of 100 TL", {9700}, 500, 7, {1500, 1500, 1500, 1500, 1500, 1500, 1000}},
        {"one person pays all", {1230, 300}, 500, 1, {2000}},
        {"unrounded bill", {1000}, 1, 3, {334, 333, 333}},
        {"step 0", {1001}, 0, 2, {501, 500}},
        {"more persons than kuruş", {3}, 1, 5, {1, 1, 1}},
    };
    for (const auto& d : durumlar) {
        Bill b(u"A-1"_s, u"Masa 1"_s, d.adim);
        int i = 0;
        for (qint64 t : d.satirlar)
            b.addLine(satir(u"a"_s + QString::number(++i), t));
        for (qint64 beklenen : d.paylar) {
            EXPECT_EQ(b.amountForNextShare(d.kisi), beklenen) << d.ad;
            EXPECT_EQ(b.payShare(d.kisi, PayMethod::nakit, {}).amount, beklenen) << d.ad;
        }
        EXPECT_TRUE(b.odemesiTamam()) << d.ad;
        EXPECT_EQ(red([&] { b.payShare(d.kisi, PayMethod::nakit, {}); }), u"Hesabın tamamı ödendi"_s) << d.ad;
    }
}

TEST_F(BillOdeme, SharesCountOnlySharePayments)
{
    Bill b = odemeHesabi({10000});
    EXPECT_EQ(b.payShare(3, PayMethod::nakit, {}).amount, 3500);
    b.payPart(1000, PayMethod::kart, u"Can"_s, {});
    // Two persons left divide 5500: 2750 rounded up to 3000, the last pays 2500.
    EXPECT_EQ(b.payShare(3, PayMethod::nakit, {}).amount, 3000);
    EXPECT_EQ(b.amountForNextShare(3), 2500);
    // The count is given anew each time: asked for four, two are still to pay.
    EXPECT_EQ(b.amountForNextShare(4), 1500);
    EXPECT_EQ(b.payShare(3, PayMethod::nakit, {}).amount, 2500);
    EXPECT_TRUE(b.odemesiTamam());
}

TEST_F(BillOdeme, PayingByLines)
{
    Bill b = odemeHesabi({1230, 300});
    EXPECT_EQ(b.amountForLines({u"a2"_s}), 300);
    EXPECT_EQ(b.amountForLines({u"a1"_s, u"a2"_s}), 2000); // all unpaid lines take the rounding
    EXPECT_EQ(b.amountForLines({u"yok"_s}), 0);
    EXPECT_EQ(b.payLines({u"a2"_s}, PayMethod::nakit).amount, 300);
    EXPECT_EQ(b.amountForLines({u"a2"_s}), 0); // paid lines are ignored
    const Payment son = b.payLines({u"a1"_s, u"a2"_s}, PayMethod::kart);
    EXPECT_EQ(son.amount, 1700);
    EXPECT_EQ(son.no, 2);
    EXPECT_EQ(son.lineIds, QStringList{u"a1"_s});
    EXPECT_EQ(b.paidBy(), (QMap<QString, int>{{u"a1"_s, 2}, {u"a2"_s, 1}}));
    EXPECT_TRUE(b.odemesiTamam());
}

TEST_F(BillOdeme, LineAmountsAreCappedByTheRemainder)
{
    Bill b = odemeHesabi({1230, 300, 200});
    b.payPart(1500, PayMethod::nakit, {}, {});
    EXPECT_EQ(b.remaining(), 500);
    EXPECT_EQ(b.amountForLines({u"a1"_s}), 500);
    EXPECT_EQ(b.amountForLines({u"a2"_s}), 300);

    // A discount among the chosen lines lowers the amount, never below 0.
    Bill c = odemeHesabi({1000, 300});
    c.addLine(satir(u"indirim-1"_s, -500, LineKind::diger));
    EXPECT_EQ(c.amountForLines({u"a2"_s, u"indirim-1"_s}), 0);
    EXPECT_EQ(c.amountForLines({u"a1"_s, u"indirim-1"_s}), 500);
}

TEST_F(BillOdeme, UndoingPayments)
{
    Bill b = odemeHesabi({1000, 500, 300});
    b.payLines({u"a1"_s, u"a2"_s}, PayMethod::nakit);
    b.payPart(100, PayMethod::kart, {}, {});
    b.payPart(100, PayMethod::kart, {}, {});

    // Undoing a payment by lines makes its lines unpaid again.
    b.undoPayment(1);
    EXPECT_TRUE(b.paidBy().isEmpty());
    EXPECT_EQ(b.unpaidLines().size(), 3);
    EXPECT_EQ(b.paidTotal(), 200);

    // A number taken back is never given again, the highest one neither.
    b.undoPayment(3);
    EXPECT_EQ(b.payPart(100, PayMethod::nakit, {}, {}).no, 4);
    // A gap below the highest is not filled.
    b.undoPayment(2);
    EXPECT_EQ(b.payPart(100, PayMethod::nakit, {}, {}).no, 5);
}

TEST_F(BillOdeme, FreeCloseAndItsUndo)
{
    Bill b = odemeHesabi({1000, 500, 300});
    b.payLines({u"a2"_s}, PayMethod::nakit);
    const UcretsizKapatma kayit{u"Eksik ödeme"_s, u"Bozuk para yok"_s, u"Ali"_s, u"Veli"_s, true};
    const Payment p = b.closeFree(kayit);
    EXPECT_EQ(p.amount, 1500);
    EXPECT_EQ(p.lineIds, (QStringList{u"a1"_s, u"a3"_s}));
    EXPECT_EQ(b.ucretsiz(), kayit);
    EXPECT_EQ(b.freeTotal(), 1500);
    EXPECT_TRUE(b.odemesiTamam());

    b.undoPayment(p.no);
    EXPECT_FALSE(b.ucretsiz().has_value());
    EXPECT_EQ(b.paidBy().keys(), QStringList{u"a2"_s});
    // A new free close is possible again.
    b.closeFree(kayit);
    EXPECT_TRUE(b.odemesiTamam());
}

TEST_F(BillOdeme, TransferOfTheRemainder)
{
    Bill b = odemeHesabi({10000});
    b.payPart(6000, PayMethod::nakit, {}, {});
    const Payment p = b.kalaniAktar(u"Masa 4"_s);
    EXPECT_EQ(p.amount, 4000);
    EXPECT_EQ(b.aktarimHedefi(), u"Masa 4"_s);
    EXPECT_EQ(b.aktarilanTotal(), 4000);
    EXPECT_TRUE(b.odemesiTamam());
    EXPECT_EQ(red([&] { b.undoPayment(p.no); }), u"Başka masaya aktarılan tutar geri alınamaz"_s);
    // The cash payment can still be taken back; the target stays set.
    b.undoPayment(1);
    EXPECT_EQ(b.aktarimHedefi(), u"Masa 4"_s);
    EXPECT_EQ(b.remaining(), 6000);
}

// A payment's number is never given twice in its bill: undone numbers stay
// spent for the next payment, for the payments a merge brings and after the
// bill is written and read back; a stored highest number below the
// payments' is held to the largest payment number, and one far above it
// (more than a bill ever undoes) is taken for a damaged one, so the bill
// keeps numbers to give.
TEST_F(BillOdeme, APaymentNumberIsNeverGivenAgain)
{
    const auto numaralar = [](const Bill& b) {
        QList<int> l;
        for (const Payment& p : b.payments())
            l << p.no;
        return l;
    };
    Bill b = odemeHesabi({10000});
    b.payAmount(1000, PayMethod::nakit);
    b.payAmount(1000, PayMethod::kart);
    b.payAmount(1000, PayMethod::nakit);
    b.undoPayment(3);
    b.undoPayment(2);
    EXPECT_EQ(b.payAmount(1000, PayMethod::havale).no, 4);
    b.undoPayment(4);

    Bill okunan = Bill::fromJson(b.toJson());
    const json::Object yazilan = b.toJson();
    EXPECT_EQ(json::jInt(json::Okuyucu(yazilan)["sonOdemeNo"]), 4);
    EXPECT_EQ(okunan.payAmount(1000, PayMethod::nakit).no, 5);

    Bill diger = odemeHesabi({3000});
    diger.payAmount(1000, PayMethod::kart);
    diger.payAmount(1000, PayMethod::kart);
    okunan.undoPayment(5);
    EXPECT_EQ(okunan.hesapEkle(diger, u"1"_s, u"Masa 2"_s), (QList<int>{6, 7}));
    EXPECT_EQ(numaralar(okunan), (QList<int>{1, 6, 7}));

    // The payments are 1, 6 and 7.
    constexpr qint64 enBuyukInt = std::numeric_limits<int>::max();
    const std::pair<qint64, qint64> saklananlar[] = {
        {-5, 8},
        {2, 8},
        {7, 8},
        {9, 10},
        {7 + 1'000'000, 7 + 1'000'001},
        {7 + 1'000'001, 8},
        {enBuyukInt, 8},
        {enBuyukInt + 1, 8},
        {qint64(1) << 40, 8},
        {std::numeric_limits<qint64>::max(), 8},
    };
    json::Object o = okunan.toJson();
    for (const auto& [saklanan, sonraki] : saklananlar) {
        o["sonOdemeNo"] = saklanan;
        EXPECT_EQ(Bill::fromJson(o).payAmount(500, PayMethod::nakit).no, sonraki) << saklanan;
    }
}

// A payment stored far above the rest (at the last number there is, or at
// 3,000,000) gets a new number as it is read, so the bill takes payments at
// once and can close. A stored highest number within the margin counts.
// What was held or given since the read stays given: once the payments
// near the highest are undone, the next payment still gets a number above
// them all, never one a register may still show.
TEST_F(BillOdeme, APaymentStoredFarAboveTheRestBlocksNothing)
{
    constexpr qint64 sonNumara = std::numeric_limits<int>::max();
    const struct
    {
        const char* ad;
        qint64 kartNo;                  // the 20 TL card payment's stored number
        std::optional<qint64> sonOdemeNo;
        int okunan;                     // the card payment's number once read
        int sonraki;                    // the next payment's
        int geriAlindiktanSonra;        // the next after both are undone
    } durumlar[] = {
        {"the card at the last number", sonNumara, std::nullopt, 2, 3, 4},
        {"the card at 3,000,000", 3'000'000, std::nullopt, 2, 3, 4},
        {"the stored highest at 1,000,002", 2, 1'000'002, 2, 1'000'003, 1'000'004},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Bill b = odemeHesabi({10000});
        b.payAmount(1000, PayMethod::nakit);
        b.payAmount(2000, PayMethod::kart);
        json::Object o = b.toJson();
        o["payments"].as_array()[1].as_object()["no"] = c.kartNo;
        if (c.sonOdemeNo)
            o["sonOdemeNo"] = *c.sonOdemeNo;
        Bill okunan = Bill::fromJson(o);
        ASSERT_EQ(okunan.payments().size(), 2);
        EXPECT_EQ(okunan.payments()[1].no, c.okunan);
        EXPECT_EQ(okunan.payments()[1].amount, 2000);

        const Payment yeni = okunan.payAmount(500, PayMethod::nakit);
        EXPECT_EQ(yeni.no, c.sonraki);
        okunan.undoPayment(yeni.no);
        okunan.undoPayment(okunan.payments()[1].no);
        const Payment p = okunan.payAll(PayMethod::kart);
        EXPECT_EQ(p.no, c.geriAlindiktanSonra);
        EXPECT_EQ(p.amount, 9000);
        EXPECT_TRUE(okunan.odemesiTamam());
    }

    // Believed numbers that climb in steps within the margin: to the last
    // one they leave no number to give, also once every payment is undone,
    // and a new payment is refused with the bill as it was; a stored
    // highest number is held to the last one there is as any stored
    // number, also within the margin above them.
    const struct
    {
        const char* ad;
        qint64 enUst;                   // the highest payment's number
        std::optional<qint64> sonOdemeNo;
        int sonraki;                    // 0: refused
    } tirmananlar[] = {
        {"to the last number", sonNumara, std::nullopt, 0},
        {"below it, the stored highest past it within the margin", sonNumara - 1000, sonNumara + 16'355,
         int(sonNumara) - 999},
        {"below it, the stored highest at it", sonNumara - 1000, sonNumara, 0},
    };
    for (const auto& c : tirmananlar) {
        SCOPED_TRACE(c.ad);
        std::string odemeler;
        for (qint64 no = 1'000'000; no <= c.enUst; no = std::min(no + 1'000'000, c.enUst)) {
            odemeler += (odemeler.empty() ? "" : ",") + std::string(R"({"no":)") + std::to_string(no)
                        + R"(,"method":"nakit","amount":1})";
            if (no == c.enUst)
                break;
        }
        json::Object o = odemeHesabi({100000}).toJson();
        o["payments"] = json::coz("[" + odemeler + "]")->get_array();
        if (c.sonOdemeNo)
            o["sonOdemeNo"] = *c.sonOdemeNo;
        Bill sonda = Bill::fromJson(o);
        ASSERT_EQ(sonda.payments().back().no, c.enUst);
        while (!sonda.payments().isEmpty())
            sonda.undoPayment(sonda.payments().back().no);
        const std::string once = yazili(sonda);
        if (c.sonraki == 0) {
            EXPECT_EQ(red([&] { sonda.payAmount(500, PayMethod::nakit); }), u"Bu hesaba yeni ödeme alınamaz"_s);
            EXPECT_EQ(yazili(sonda), once);
        } else {
            EXPECT_EQ(sonda.payAmount(500, PayMethod::nakit).no, c.sonraki);
        }
    }
}

// Generated damaged bills (a fixed seed): stored numbers near the margin,
// far above it, at and past the last number, repeated, missing, with and
// without a stored highest. After any run of undos and new payments, and
// of writing the bill and reading it again between them (a restart, or a
// close and its reopen), no number held since the first read is given
// again, the payments' numbers stay distinct, and a read keeps every
// number this program gave or believed.
TEST_F(BillOdeme, NoNumberHeldSinceTheReadIsGivenAgain)
{
    constexpr qint64 son = std::numeric_limits<int>::max();
    const qint64 havuz[] = {1,         2,         3,         5,         999'999,  1'000'000, 1'000'001,
                            1'000'002, 1'000'003, 2'000'001, 3'000'000, son - 1,  son,       son + 1,
                            0,         -1};
    std::mt19937 rastgele(113);
    const auto sec = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rastgele)); };
    int verilen = 0;
    int okunan = 0;
    for (int deneme = 0; deneme < 3000; ++deneme) {
        json::Object o = odemeHesabi({100'000'000}, 1).toJson();
        json::Array odemeler;
        const int adet = 1 + sec(5);
        for (int i = 0; i < adet; ++i) {
            json::Object m;
            if (sec(10) > 0)
                m["no"] = havuz[sec(int(std::size(havuz)))];
            m["method"] = "nakit";
            m["amount"] = 100;
            odemeler.push_back(std::move(m));
        }
        o["payments"] = std::move(odemeler);
        if (sec(2))
            o["sonOdemeNo"] = havuz[sec(int(std::size(havuz)))];
        const std::string belge = json::yaz(o);
        Bill b = Bill::fromJson(o);

        std::set<int> gorulen;
        for (const Payment& p : b.payments())
            ASSERT_TRUE(gorulen.insert(p.no).second) << belge;
        for (int adim = 0; adim < 40; ++adim) {
            if (sec(8) == 0) {
                const QList<Payment> once = b.payments();
                b = Bill::fromJson(b.toJson());
                ASSERT_EQ(b.payments(), once) << belge << " step " << adim;
                ++okunan;
                continue;
            }
            if (!b.payments().isEmpty() && sec(2)) {
                b.undoPayment(b.payments()[sec(int(b.payments().size()))].no);
                continue;
            }
            const Payment p = b.payAmount(100, PayMethod::kart);
            ASSERT_TRUE(gorulen.insert(p.no).second) << belge << " step " << adim << " gave " << p.no;
            ++verilen;
        }
    }
    EXPECT_GT(verilen, 0);
    EXPECT_GT(okunan, 0);
}
