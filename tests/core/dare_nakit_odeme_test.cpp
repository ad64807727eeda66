// A whole cash payment with the cash discount as one step, the amount it
// books, and deleting a quick sale only while nothing is paid on it.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/musteri_islemleri.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;

namespace {

class NakitOdemeTest : public SalonTest
{
protected:
    QString hesap(qint64 tutar)
    {
        const QString id = D::hizliSatisAc(*d);
        BillLine l;
        l.id = u"kalem-"_s + id;
        l.kind = LineKind::urun;
        l.title = u"Menü"_s;
        l.amount = tutar;
        d->oturumlar.find(id)->bill.addLine(l);
        return id;
    }
    void indirim(int yuzde)
    {
        ayar->nakitIndirimYuzde = yuzde;
        ayar->modulDegistir(Modul::nakitIndirim, true);
    }
};

} // namespace

// 100 TL less 3 % is 97 TL on the lines, which the bill rounds up to 100 TL:
// the amount to show is what the payment books.
TEST_F(NakitOdemeTest, TheAmountIsTheRoundedRemainderAfterTheDiscount)
{
    const struct
    {
        int yuzde;
        qint64 hesap, indirim, odenecek;
    } durumlar[] = {
        {3, 10000, 300, 10000},
        {10, 15000, 1500, 13500},
        {10, 12300, 1200, 11500},
        {0, 12300, 0, 12500},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.hesap);
        indirim(c.yuzde);
        const QString id = hesap(c.hesap);
        EXPECT_EQ(D::nakitIndirimTutari(*d, id), c.indirim);
        EXPECT_EQ(D::nakitOdemeTutari(*d, id), c.odenecek);
        // Working it out changes nothing.
        EXPECT_EQ(d->oturumlar.find(id)->bill.lines().size(), 1);
        const Payment p = D::nakitIndirimliOde(*d, id);
        EXPECT_EQ(p.amount, c.odenecek);
        EXPECT_EQ(p.method, PayMethod::nakit);
        EXPECT_TRUE(d->oturumlar.find(id)->bill.isFullyPaid());
        EXPECT_EQ(d->oturumlar.find(id)->bill.lines().size(), c.indirim > 0 ? 2 : 1);
    }
    EXPECT_EQ(olaylar("nakit_indirim").size(), 3);
}

// 20,01 TL rounds up to 25 TL; 20 TL of points leave 5 TL, and half of that
// off the lines leaves nothing to pay: the payment is refused, and the
// discount goes with it.
TEST_F(NakitOdemeTest, ARefusedPaymentLeavesNoDiscount)
{
    indirim(50);
    ayar->modulDegistir(Modul::sadakat, true);
    Musteri m;
    m.id = u"ali"_s;
    m.ad = u"Ali"_s;
    d->musteriler.ekle(m);
    ASSERT_EQ(MusteriIslemleri::puanDuzelt(*d, u"ali"_s, 6000), std::nullopt);
    const QString id = hesap(2001);
    D::hesabaMusteriBagla(*d, id, u"ali"_s);
    ASSERT_EQ(MusteriIslemleri::puanKullan(*d, id, 2000), std::nullopt);
    const Bill once = d->oturumlar.find(id)->bill;
    const auto olaySayisi = d->olaylar.size();
    EXPECT_EQ(D::nakitOdemeTutari(*d, id), 0);
    try {
        D::nakitIndirimliOde(*d, id);
        ADD_FAILURE() << "paid";
    } catch (const BillException& e) {
        EXPECT_EQ(e.metin(), u"Hesabın tamamı ödendi"_s);
    }
    EXPECT_EQ(d->oturumlar.find(id)->bill.lines(), once.lines());
    EXPECT_TRUE(d->oturumlar.find(id)->bill.payments().isEmpty());
    EXPECT_EQ(d->olaylar.size(), olaySayisi);
}

TEST_F(NakitOdemeTest, AQuickSaleIsDeletedOnlyWhileUnpaid)
{
    const QString odenmis = hesap(4500);
    d->oturumlar.find(odenmis)->bill.payAmount(1000, PayMethod::kart);
    EXPECT_EQ(D::hizliSatisSil(*d, odenmis, u"Deniz"_s), u"Bu satışta ödeme var; silinemez."_s);
    EXPECT_TRUE(d->oturumlar.find(odenmis));
    EXPECT_TRUE(olaylar("urun_silme").isEmpty());
    EXPECT_TRUE(bildirimler("hizli_satis_silme").empty());

    const QString id = hesap(4500);
    const QString ad = d->oturumlar.find(id)->station.name;
    EXPECT_EQ(D::hizliSatisSil(*d, id, u"Deniz"_s), std::nullopt);
    EXPECT_FALSE(d->oturumlar.find(id));
    EXPECT_EQ(olaylar("urun_silme"), QStringList{ad + u" silindi (45 TL) · onay: Deniz"_s});
    const auto b = bildirimler("hizli_satis_silme");
    ASSERT_EQ(b.size(), 1u);
    const json::Okuyucu r(b[0]);
    EXPECT_EQ(json::jStr(r["masa"]), ad);
    EXPECT_EQ(json::jInt(r["tutar"]), 4500);
    EXPECT_EQ(json::jStr(r["kasiyer"]), u"Kerem"_s);
    EXPECT_EQ(json::jStr(r["onaylayan"]), u"Deniz"_s);
    // The acting person as approver is not named again.
    const QString kendi = hesap(1000);
    EXPECT_EQ(D::hizliSatisSil(*d, kendi, u"Kerem"_s), std::nullopt);
    EXPECT_FALSE(json::Okuyucu(bildirimler("hizli_satis_silme")[1])["onaylayan"].is_string());
    EXPECT_EQ(D::hizliSatisSil(*d, kendi, std::nullopt), u"Açık hesap yok."_s);
}
