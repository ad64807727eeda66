// The stored form of a bill, its tolerant reader, and the record a closed
// bill leaves among the closed bills.

#include "core/billing/bill.h"
#include "core/saat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A function, not a constant: the time zone is set only once the tests start.
Tarih jsonSaat20()
{
    return Tarih::yerel(2026, 12, 14, 20, 0);
}

BillLine jsonSatiri(const QString& id, qint64 tutar, LineKind tur = LineKind::urun, const QString& baslik = {})
{
    BillLine l;
    l.id = id;
    l.kind = tur;
    l.title = baslik.isEmpty() ? id : baslik;
    l.amount = tutar;
    return l;
}

json::Object hesapNesnesi(std::string_view metin)
{
    const auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return v && v->is_object() ? v->get_object() : json::Object();
}

Bill okunan(std::string_view metin)
{
    return Bill::fromJson(hesapNesnesi(metin));
}

void ayniMi(const Bill& a, const Bill& b)
{
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(a.roundingStep(), b.roundingStep());
    EXPECT_EQ(a.lines(), b.lines());
    EXPECT_EQ(a.payments(), b.payments());
    EXPECT_EQ(a.paidBy(), b.paidBy());
    EXPECT_EQ(a.ucretsiz(), b.ucretsiz());
    EXPECT_EQ(a.aktarimHedefi(), b.aktarimHedefi());
}

class BillJson : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(jsonSaat20()); }
    void TearDown() override { saat::serbest(); }
};

} // namespace

TEST_F(BillJson, WrittenFormAndRoundTrip)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    BillLine cay = jsonSatiri(u"cay-1"_s, 300, LineKind::urun, u"Çay"_s);
    cay.grup = u"cay"_s;
    b.addLine(cay);
    BillLine oyun = jsonSatiri(u"oyun-1"_s, 1230, LineKind::oyun, u"PS5"_s);
    oyun.detail = u"60 dk"_s;
    b.addLine(oyun);
    b.payLines({u"cay-1"_s}, PayMethod::kart, {.dare = u"Kasa 2"_s});
    b.payPart(700, PayMethod::veresiye, u"Ali"_s, u"m1"_s, {.at = Tarih::yerel(2026, 12, 14, 20, 5, 0, 123, 456)});
    b.closeFree({u"Eksik ödeme"_s, QString(), u"Ali"_s, u"Veli"_s, true});

    const std::string beklenen =
        R"({"id":"A-1","title":"Masa 1","roundingStep":500,)"
        R"("lines":[{"id":"cay-1","kind":"urun","title":"Çay","detail":"","amount":300,"grup":"cay"},)"
        R"({"id":"oyun-1","kind":"oyun","title":"PS5","detail":"60 dk","amount":1230,"grup":null}],)"
        R"("payments":[{"no":1,"mode":"kalem","method":"kart","amount":300,"lineIds":["cay-1"],)"
        R"("at":"2026-12-14T20:00:00.000","musteriId":null,"dare":"Kasa 2"},)"
        R"({"no":2,"mode":"tutar","method":"veresiye","amount":700,"lineIds":[],)"
        R"("at":"2026-12-14T20:05:00.123456","musteriId":"m1","kisi":"Ali"},)"
        R"({"no":3,"mode":"tamami","method":"ucretsiz","amount":1000,"lineIds":["oyun-1"],)"
        R"("at":"2026-12-14T20:00:00.000","musteriId":null}],)"
        R"("paidBy":{"cay-1":1,"oyun-1":3},)"
        R"("ucretsiz":{"sebep":"Eksik ödeme","aciklama":"","yapan":"Ali","onaylayan":"Veli","eksik":true}})";
    const std::string yazilan = json::yaz(b.toJson());
    EXPECT_EQ(yazilan, beklenen);

    const Bill geri = okunan(yazilan);
    ayniMi(geri, b);
    EXPECT_EQ(json::yaz(geri.toJson()), beklenen);
    EXPECT_TRUE(geri.odemesiTamam());
}

TEST_F(BillJson, TransferTargetAndPlainFreeCloseRoundTrip)
{
    Bill b(u"A-1"_s, u"Masa 1"_s, 100);
    b.addLine(jsonSatiri(u"a"_s, 1000));
    b.payPart(400, PayMethod::nakit, {}, {});
    b.kalaniAktar(u"Masa 4"_s);
    const json::Object o = b.toJson();
    EXPECT_TRUE(o.at("ucretsiz").is_null());
    EXPECT_EQ(o.at("aktarimHedefi"), json::Value("Masa 4"));
    ayniMi(okunan(json::yaz(o)), b);

    Bill c(u"A-2"_s, u"Masa 2"_s);
    c.addLine(jsonSatiri(u"a"_s, 1000));
    c.closeFree({u"Arıza"_s, u"Kol bozuk"_s, u"Ali"_s, u"Veli"_s, false});
    const json::Object u = c.toJson().at("ucretsiz").as_object();
    EXPECT_FALSE(u.contains("eksik"));
    EXPECT_FALSE(c.toJson().contains("aktarimHedefi"));
    ayniMi(okunan(json::yaz(c.toJson())), c);
}

TEST_F(BillJson, TolerantReader)
{
    const Bill bos = okunan("{}");
    EXPECT_EQ(bos.id(), QString());
    EXPECT_EQ(bos.roundingStep(), 500);
    EXPECT_TRUE(bos.lines().isEmpty());
    EXPECT_FALSE(bos.ucretsiz().has_value());
    EXPECT_FALSE(bos.aktarimHedefi().has_value());

    const Bill b = okunan(
        R"({"id":7,"roundingStep":"100",)"
        R"("lines":[{"id":"a","kind":"Urun","amount":"12","grup":5},3,{"kind":"hizmet","title":null}],)"
        R"("payments":[{"no":"2","mode":"x","method":"KART","amount":1.9,"lineIds":"a","at":"dün",)"
        R"("musteriId":5,"dare":"Kasa","kisi":null},{"method":"nakit","musteriId":"m1"}],)"
        R"("paidBy":{"a":"2","b":"x"},"ucretsiz":7,"aktarimHedefi":3})");
    EXPECT_EQ(b.id(), u"7"_s);
    EXPECT_EQ(b.roundingStep(), 100);
    ASSERT_EQ(b.lines().size(), 2);
    EXPECT_EQ(b.lines()[0].kind, LineKind::diger);
    EXPECT_EQ(b.lines()[0].amount, 12);
    EXPECT_FALSE(b.lines()[0].grup.has_value());
    EXPECT_EQ(b.lines()[1].kind, LineKind::hizmet);
    EXPECT_EQ(b.lines()[1].title, QString());

    ASSERT_EQ(b.payments().size(), 2);
    const Payment& p = b.payments()[0];
    EXPECT_EQ(p.no, 2);
    EXPECT_EQ(p.mode, PayMode::tamami);
    EXPECT_EQ(p.method, PayMethod::nakit);
    EXPECT_EQ(p.amount, 1);
    EXPECT_TRUE(p.lineIds.isEmpty());
    EXPECT_EQ(p.at, Tarih());
    EXPECT_FALSE(p.musteriId.has_value());
    EXPECT_EQ(p.dare, u"Kasa"_s);
    EXPECT_FALSE(p.kisi.has_value());
    // What was read is kept, even a customer on a cash payment.
    EXPECT_EQ(b.payments()[1].musteriId, u"m1"_s);

    EXPECT_EQ(b.paidBy(), (QMap<QString, int>{{u"a"_s, 2}, {u"b"_s, 0}}));
    ASSERT_TRUE(b.ucretsiz().has_value());
    EXPECT_EQ(*b.ucretsiz(), UcretsizKapatma{});
    EXPECT_FALSE(b.aktarimHedefi().has_value());

    EXPECT_FALSE(okunan(R"({"ucretsiz":null})").ucretsiz().has_value());
    EXPECT_FALSE(okunan(R"({"ucretsiz":{"sebep":"x","eksik":"true"}})").ucretsiz()->eksik);
}

// Stored payment numbers, however damaged, name one payment each once read:
// the first payment with a number keeps it; one with none, with a number no
// payment can have (beyond an int, 0 or below, a text), one standing more
// than 1,000,000 above the numbers below it (the last number there is
// too), or with an earlier payment's gets the next number above every one
// the bill has given, and the line it paid follows it. A stored highest
// number counts within 1,000,000 of the payments' believed ones, and so do
// the numbers given that the bill writes beside them ("verilenOdemeNolari")
// where no payment is left to link them. Numbers as this program writes
// them read as they were, also after any one payment is undone. An undo by
// a number then takes exactly that payment, and the next payment gets a
// number no payment holds.
TEST_F(BillJson, StoredPaymentNumbersNameOnePaymentEach)
{
    struct Durum
    {
        const char* ad;
        std::vector<const char*> nolar; // nullptr: no "no"
        const char* sonOdemeNo;        // nullptr: none written
        QList<int> okunan;
        int sonraki;                    // 0: no number left
        const char* verilenler = nullptr; // "verilenOdemeNolari", nullptr: none written
    };
    const Durum durumlar[] = {
        {"as written", {"1", "2"}, nullptr, {1, 2}, 3},
        {"one undone above them", {"1", "2"}, "4", {1, 2}, 5},
        {"repeated", {"1", "1"}, nullptr, {1, 2}, 3},
        {"repeated after another", {"3", "1", "3"}, nullptr, {3, 1, 4}, 5},
        {"beyond an int", {"4294967297", "1"}, nullptr, {2, 1}, 3},
        {"below an int", {"-4294967295", "1"}, nullptr, {2, 1}, 3},
        {"missing", {nullptr, "3"}, nullptr, {4, 3}, 5},
        {"a text", {R"("bir")", "2"}, nullptr, {3, 2}, 4},
        {"digits in a text", {R"("7")", "7"}, nullptr, {7, 8}, 9},
        {"beyond qint64 in a text", {R"("99999999999999999999")", "1"}, nullptr, {2, 1}, 3},
        {"zero and below", {"0", "-1"}, nullptr, {1, 2}, 3},
        {"missing, above an undone number", {"3", nullptr}, "5", {3, 6}, 7},
        {"missing, the stored highest far off", {"3", nullptr}, "4294967297", {3, 4}, 5},
        {"repeated beside the last number", {"2147483647", "5", "5"}, nullptr, {6, 5, 7}, 8},
        {"far above the rest", {"1", "3000000"}, nullptr, {1, 2}, 3},
        {"far above the rest, in a row", {"3000001", "1", "3000000"}, nullptr, {2, 1, 3}, 4},
        {"alone far above none", {"3000000"}, nullptr, {1}, 2},
        {"at the margin above the rest", {"1", "1000001"}, nullptr, {1, 1000001}, 1000002},
        {"the stored highest at the margin", {"1", "2"}, "1000002", {1, 2}, 1000003},
        {"the stored highest past the margin", {"1", "2"}, "1000003", {1, 2}, 3},
        {"the last number, alone", {"2147483647"}, nullptr, {1}, 2},
        {"the last number, within the margin of the rest", {"2147000000", "2147483647"}, nullptr, {1, 2}, 3},
        {"the stored highest linked by a number given", {"1", "2"}, "1000003", {1, 2}, 1000004, "[1000002]"},
        {"a payment linked by a number given", {"1000005"}, nullptr, {1000005}, 1000006, "[5]"},
        {"a number given past the margin links nothing", {"1"}, "2000002", {1}, 2, "[1000002]"},
        {"numbers given that no number can be", {"3000000"}, nullptr, {1}, 2,
         R"([0,-5,"x",4294967297,null,{"no":5}])"},
        {"numbers given that are no list", {"3000000"}, nullptr, {1}, 2, R"("5")"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        std::string satirlar = R"({"id":"z","kind":"urun","title":"z","amount":100000})";
        std::string odemeler;
        std::string paidBy;
        for (std::size_t i = 0; i < c.nolar.size(); ++i) {
            const std::string id = "a" + std::to_string(i);
            const std::string tutar = std::to_string((i + 1) * 1000);
            const std::string no = c.nolar[i] ? c.nolar[i] : "";
            satirlar += R"(,{"id":")" + id + R"(","kind":"urun","title":")" + id + R"(","amount":)" + tutar + "}";
            odemeler += std::string(i ? "," : "") + "{" + (no.empty() ? "" : R"("no":)" + no + ",")
                        + R"("mode":"kalem","method":"nakit","amount":)" + tutar + R"(,"lineIds":[")" + id + R"("]})";
            paidBy += std::string(i ? "," : "") + "\"" + id + "\":" + (no.empty() ? "0" : no);
        }
        const std::string metin = R"({"id":"A-1","title":"Masa 1","roundingStep":1,"lines":[)" + satirlar
                                  + R"(],"payments":[)" + odemeler + R"(],"paidBy":{)" + paidBy + "}"
                                  + (c.sonOdemeNo ? std::string(R"(,"sonOdemeNo":)") + c.sonOdemeNo : "")
                                  + (c.verilenler ? std::string(R"(,"verilenOdemeNolari":)") + c.verilenler : "")
                                  + "}";
        const Bill b = okunan(metin);

        QList<int> nolar;
        QList<qint64> tutarlar;
        for (const Payment& p : b.payments()) {
            nolar << p.no;
            tutarlar << p.amount;
        }
        EXPECT_EQ(nolar, c.okunan) << metin;
        ASSERT_EQ(nolar.size(), qsizetype(c.nolar.size()));
        for (qsizetype i = 0; i < nolar.size(); ++i) {
            const QString id = u"a"_s + QString::number(i);
            EXPECT_EQ(b.paidBy().value(id, -1), c.okunan[i]) << i;
            EXPECT_EQ(b.payments()[i].lineIds, QStringList{id}) << i;
            EXPECT_EQ(b.payments()[i].amount, (i + 1) * 1000) << i;

            Bill geri = b;
            geri.undoPayment(c.okunan[i]);
            QList<qint64> kalan = tutarlar;
            kalan.removeAt(i);
            QList<qint64> kalanTutarlar;
            for (const Payment& p : geri.payments())
                kalanTutarlar << p.amount;
            EXPECT_EQ(kalanTutarlar, kalan) << i;
            EXPECT_FALSE(geri.paidBy().contains(id)) << i;
        }

        Bill yeni = b;
        const std::string once = json::yaz(yeni.toJson());
        try {
            const Payment p = yeni.payAmount(500, PayMethod::kart);
            EXPECT_EQ(p.no, c.sonraki);
            EXPECT_NE(c.sonraki, 0);
        } catch (const BillException& e) {
            EXPECT_EQ(c.sonraki, 0);
            EXPECT_EQ(e.metin(), u"Bu hesaba yeni ödeme alınamaz"_s);
            EXPECT_EQ(json::yaz(yeni.toJson()), once);
        }

        // Written and read again, as it is or with any one payment undone:
        // the payments keep their numbers and the next one is the same.
        const auto sonrakiNo = [](Bill h) {
            try {
                return h.payAmount(500, PayMethod::kart).no;
            } catch (const BillException&) {
                return 0;
            }
        };
        for (qsizetype i = -1; i < b.payments().size(); ++i) {
            Bill geri = b;
            if (i >= 0)
                geri.undoPayment(geri.payments()[i].no);
            const Bill tekrar = Bill::fromJson(geri.toJson());
            EXPECT_EQ(tekrar.payments(), geri.payments()) << "undone " << i;
            EXPECT_EQ(sonrakiNo(tekrar), sonrakiNo(geri)) << "undone " << i;
        }
    }
}

// A remainder moved from another table is a line counted after the bill's
// rounding when this build moved it (marked "aktarilan"). A bill stored by
// an earlier build, open across the upgrade, keeps the total it was stored
// with. The line has the id and no mark, and two builds wrote it so: the
// previous one counted it after the rounding, the one before rounded it
// with the rest. The reading its stored payments fit is taken: paid in full
// as either summed it, or paid past the previous build's total but not the
// earlier one's, it closes as it was; otherwise it reads as the previous
// build summed it (159.50 TL stays 159.50, 181.67 with 20 TL of points stays
// 181.67), also for generated bills. The reading taken is written as the
// line's mark, true or false, so the bill keeps it once written again. A
// mark that reads as no boolean is none.
TEST_F(BillJson, AMovedRemainderKeepsTheTotalItWasStoredWith)
{
    const struct
    {
        const char* ad;
        qint64 cay;
        qint64 aktarilan;
        qint64 puan;        // a point redemption, 0: none
        const char* isaret; // written after the moved line's amount
        qint64 odenen;      // paid before the read, 0: nothing
        qint64 toplam;
        bool sonra;         // counted after the rounding once read
    } durumlar[] = {
        {"unmarked, paid in full as the earlier build summed it", 10000, 5950, 0, "", 16000, 16000, false},
        {"unmarked, paid in full as the previous build summed it", 10000, 5950, 0, "", 15950, 15950, true},
        {"unmarked, nothing paid", 10000, 5950, 0, "", 0, 15950, true},
        {"unmarked, part paid", 10000, 5950, 0, "", 5000, 15950, true},
        {"unmarked, paid past the previous build's total", 10000, 5950, 0, "", 15980, 16000, false},
        {"unmarked, 154.50 TL, nothing paid", 9500, 5950, 0, "", 0, 15450, true},
        {"unmarked with points, 181.67 TL, nothing paid", 1833, 18167, -2000, "", 0, 18167, true},
        {"unmarked with points, paid in full as the previous build summed it", 1833, 18167, -2000, "", 18167, 18167,
         true},
        {"unmarked with points, paid in full as the earlier build summed it", 1833, 18167, -2000, "", 18000, 18000,
         false},
        {"moved by this build, paid then", 10000, 5950, 0, R"(,"aktarilan":true)", 15950, 15950, true},
        {"moved by this build, paid now", 10000, 5950, 0, R"(,"aktarilan":true)", 0, 15950, true},
        {"rounded with the rest by this build", 10000, 5950, 0, R"(,"aktarilan":false)", 0, 16000, false},
        {"a mark in a text", 10000, 5950, 0, R"(,"aktarilan":"true")", 0, 15950, true},
    };
    const auto belge = [](qint64 cay, qint64 aktarilan, qint64 puan, const char* isaret, qint64 odenen) {
        return std::string(R"({"id":"A-7","title":"Masa 3","roundingStep":500,"lines":[)"
                           R"({"id":"cay-1","kind":"urun","title":"Çay","detail":"","amount":)")
               + std::to_string(cay)
               + R"(,"grup":"cay"},{"id":"aktarilan-A-6-4","kind":"diger","title":"Masa 1 masasından aktarılan",)"
                 R"("detail":"","amount":)"
               + std::to_string(aktarilan) + R"(,"grup":null)" + isaret + "}"
               + (puan ? R"(,{"id":"puan-1","kind":"diger","title":"Sadakat puanı","detail":"","amount":)"
                             + std::to_string(puan) + R"(,"grup":null})"
                       : std::string())
               + R"(],"payments":[)"
               + (odenen ? R"({"no":1,"mode":"tutar","method":"kart","amount":)" + std::to_string(odenen)
                               + R"(,"lineIds":[],"at":"2026-12-14T19:40:00.000","musteriId":null})"
                         : std::string())
               + R"(],"paidBy":{},"ucretsiz":null})";
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const std::string metin = belge(c.cay, c.aktarilan, c.puan, c.isaret, c.odenen);
        Bill b = okunan(metin);
        EXPECT_EQ(b.total(), c.toplam);
        EXPECT_EQ(b.lines()[1].aktarilan, c.sonra);
        if (c.odenen < c.toplam) {
            EXPECT_EQ(b.payAll(PayMethod::kart).amount, c.toplam - c.odenen);
        }
        EXPECT_EQ(b.remaining(), 0);
        EXPECT_TRUE(b.odemesiTamam());
        const json::Object kayit = b.toClosedRecord(u"Ayşe"_s, jsonSaat20());
        EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["total"]), c.toplam);

        // Written and read again by this build, the total stays, also once
        // the payments are undone.
        const json::Object yazilan = b.toJson();
        const json::Object& satir = yazilan.at("lines").as_array().at(1).as_object();
        EXPECT_EQ(satir.contains("aktarilan") ? satir.at("aktarilan") : json::Value(), json::Value(c.sonra));
        Bill tekrar = Bill::fromJson(yazilan);
        EXPECT_EQ(tekrar.total(), c.toplam);
        while (!tekrar.payments().isEmpty())
            tekrar.undoPayment(tekrar.payments().back().no);
        EXPECT_EQ(Bill::fromJson(tekrar.toJson()).total(), c.toplam);
    }

    // Generated bills (a fixed seed) as the two earlier builds wrote them,
    // with or without points, nothing paid, part paid or paid in full as
    // the build that wrote them summed it: paid in full, the bill closes
    // on that total; otherwise it reads as the previous build summed it.
    std::mt19937 rastgele(119);
    const auto arasinda = [&](qint64 a, qint64 b) { return std::uniform_int_distribution<qint64>(a, b)(rastgele); };
    const auto yukari = [](qint64 t) { return t > 0 && t % 500 ? t + 500 - t % 500 : t; };
    int tamOdenen = 0;
    for (int i = 0; i < 4000; ++i) {
        const qint64 cay = arasinda(1, 40000);
        const qint64 aktarilan = arasinda(1, 40000);
        const qint64 puan = arasinda(0, 1) ? -arasinda(1, 30) * 100 : 0;
        const qint64 onceki = std::max<qint64>(0, yukari(cay) + aktarilan + puan);
        const qint64 dahaOnceki = std::max<qint64>(0, yukari(cay + aktarilan) + puan);
        const bool oncekiYazdi = arasinda(0, 1);
        const qint64 yazanin = oncekiYazdi ? onceki : dahaOnceki;
        const qint64 enAz = std::min(onceki, dahaOnceki);
        const qint64 kismi = enAz > 1 ? arasinda(1, enAz - 1) : 0;
        const qint64 odenen = std::array<qint64, 3>{0, kismi, yazanin}[std::size_t(arasinda(0, 2))];
        const std::string metin = belge(cay, aktarilan, puan, "", odenen);
        Bill b = okunan(metin);
        const bool tam = odenen > 0 && odenen == yazanin;
        ASSERT_EQ(b.total(), tam ? yazanin : onceki)
            << metin << (oncekiYazdi ? " by the previous build" : " by the earlier one");
        if (tam) {
            ASSERT_TRUE(b.odemesiTamam()) << metin;
            ASSERT_NO_THROW(b.toClosedRecord(u"Ayşe"_s, jsonSaat20())) << metin;
            ++tamOdenen;
        }
    }
    EXPECT_GT(tamOdenen, 0);
}

TEST_F(BillJson, ClosedRecordOfATransferredBill)
{
    Bill b(u"A-1"_s, u"Masa 1"_s);
    b.addLine(jsonSatiri(u"oyun-1"_s, 9650, LineKind::oyun, u"PS5"_s));
    BillLine cay = jsonSatiri(u"cay-1"_s, 300, LineKind::urun, u"Çay"_s);
    cay.grup = u"cay"_s;
    b.addLine(cay);
    b.payLines({u"cay-1"_s}, PayMethod::nakit);
    b.payPart(5700, PayMethod::nakit, u"Can"_s, {});
    b.kalaniAktar(u"Masa 4"_s);

    const json::Object kayit = b.toClosedRecord(u"Ayşe"_s, jsonSaat20().addMins(60));
    EXPECT_EQ(json::yaz(kayit),
              std::string(
                  R"({"id":"A-1","title":"Masa 1","closedAt":"2026-12-14T21:00:00.000","cashier":"Ayşe",)"
                  R"("rawTotal":5950,"roundingDiff":50,"total":6000,"aktarim":{"hedef":"Masa 4","tutar":4000},)"
                  R"("freeTotal":0,"lines":[)"
                  R"({"id":"oyun-1","kind":"oyun","title":"PS5","detail":"","amount":9650,"grup":null,"paymentNo":null},)"
                  R"({"id":"cay-1","kind":"urun","title":"Çay","detail":"","amount":300,"grup":"cay","paymentNo":1},)"
                  R"({"id":"aktarim-A-1","kind":"diger","title":"Masa 4 hesabına aktarıldı","detail":"",)"
                  R"("amount":-4000,"grup":null,"paymentNo":null}],)"
                  R"("payments":[)"
                  R"({"no":1,"mode":"kalem","method":"nakit","amount":300,"lineIds":["cay-1"],"at":"2026-12-14T20:00:00.000"},)"
                  R"({"no":2,"mode":"tutar","method":"nakit","amount":5700,"lineIds":[],"at":"2026-12-14T20:00:00.000","kisi":"Can"},)"
                  R"({"no":3,"mode":"tamami","method":"aktarim","amount":4000,"lineIds":[],"at":"2026-12-14T20:00:00.000"}]})"));
}

TEST_F(BillJson, ClosedRecordOfAShortPayment)
{
    Bill b(u"A-2"_s, u"Masa 2"_s);
    b.addLine(jsonSatiri(u"a"_s, 1500));
    b.payPart(1000, PayMethod::veresiye, {}, u"m1"_s, {.dare = u"Kasa 2"_s});
    b.closeFree({u"Eksik ödeme"_s, u"Bozuk yok"_s, u"Ayşe"_s, u"Veli"_s, true});

    EXPECT_EQ(json::yaz(b.toClosedRecord(u"Ayşe"_s, jsonSaat20())),
              std::string(
                  R"({"id":"A-2","title":"Masa 2","closedAt":"2026-12-14T20:00:00.000","cashier":"Ayşe",)"
                  R"("rawTotal":1500,"roundingDiff":0,"total":1500,"freeTotal":500,)"
                  R"("ucretsiz":{"sebep":"Eksik ödeme","aciklama":"Bozuk yok","yapan":"Ayşe","onaylayan":"Veli",)"
                  R"("eksik":true,"tutar":500},)"
                  R"("lines":[{"id":"a","kind":"urun","title":"a","detail":"","amount":1500,"grup":null,"paymentNo":2}],)"
                  R"("payments":[)"
                  R"({"no":1,"mode":"tutar","method":"veresiye","amount":1000,"lineIds":[],"at":"2026-12-14T20:00:00.000",)"
                  R"("musteriId":"m1","dare":"Kasa 2"},)"
                  R"({"no":2,"mode":"tamami","method":"ucretsiz","amount":500,"lineIds":["a"],"at":"2026-12-14T20:00:00.000"}]})"));
}

TEST_F(BillJson, ClosedRecordOfATransferWithoutATarget)
{
    // Only a stored document can hold a transfer without its target.
    const Bill b = okunan(
        R"({"id":"A-3","title":"Masa 3","lines":[{"id":"a","kind":"urun","amount":1000}],)"
        R"("payments":[{"no":1,"mode":"tamami","method":"aktarim","amount":1000,"at":"2026-12-14T20:00:00"}]})");
    const json::Object kayit = b.toClosedRecord(u"Ali"_s, jsonSaat20());
    EXPECT_TRUE(kayit.at("aktarim").at("hedef").is_null());
    EXPECT_EQ(kayit.at("total"), json::Value(0));
    EXPECT_EQ(kayit.at("lines").at(1).at("title"), json::Value("Başka masa hesabına aktarıldı"));
}
