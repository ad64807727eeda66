// Taking a payment through the store: every way of paying, what a refusal
// leaves behind (nothing) and what it announces (nothing).

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/musteri_islemleri.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;

namespace {

// A request built field by field; the fields left out keep their defaults.
struct Istek
{
    D::OdemeIstegi i;
    Istek& mod(PayMode m) { i.mod = m; return *this; }
    Istek& yontem(PayMethod y) { i.yontem = y; return *this; }
    Istek& tutar(qint64 t) { i.tutar = t; return *this; }
    Istek& kalemler(QStringList k) { i.kalemler = std::move(k); return *this; }
    Istek& kisi(int k) { i.kisi = k; return *this; }
    Istek& odeyen(const QString& o) { i.odeyen = o; return *this; }
    Istek& musteri(const QString& m) { i.musteriId = m; return *this; }
    Istek& indirimli() { i.nakitIndirimi = true; return *this; }
    operator D::OdemeIstegi() const { return i; }
};

class OdemeAlmaTest : public SalonTest
{
protected:
    // A quick sale with two lines of 60 and 40 TL.
    QString hesap()
    {
        const QString id = D::hizliSatisAc(*d);
        for (const auto& [no, tutar] : {std::pair{1, 6000}, std::pair{2, 4000}}) {
            BillLine l;
            l.id = u"kalem-"_s + QString::number(no);
            l.kind = LineKind::urun;
            l.title = u"Menü"_s;
            l.amount = tutar;
            d->oturumlar.find(id)->bill.addLine(l);
        }
        return id;
    }
    void musteri(const QString& id, qint64 limit)
    {
        Musteri m;
        m.id = id;
        m.ad = u"Ali"_s;
        m.limit = limit;
        d->musteriler.ekle(m);
    }
};

} // namespace

TEST_F(OdemeAlmaTest, EachWayPaysOnceAndAnnouncesOnce)
{
    ayar->nakitIndirimYuzde = 10;
    ayar->modulDegistir(Modul::nakitIndirim, true);
    const struct
    {
        const char* ad;
        D::OdemeIstegi istek;
        qint64 odenen;
        int satir; // the bill's lines afterwards
    } durumlar[] = {
        {"part", Istek().mod(PayMode::tutar).tutar(2500).odeyen(u"Can"_s), 2500, 2},
        {"lines", Istek().mod(PayMode::kalem).kalemler({u"kalem-2"_s}), 4000, 2},
        {"share", Istek().mod(PayMode::kisiye).kisi(4), 2500, 2},
        {"whole by card", Istek().yontem(PayMethod::kart), 10000, 2},
        {"whole in cash with the discount", Istek().indirimli(), 9000, 3},
        {"whole in cash, no discount asked", Istek(), 10000, 2},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = hesap();
        QSignalSpy duyuru(d.get(), &DareStore::degisti);
        EXPECT_EQ(D::odemeAl(*d, id, c.istek), std::nullopt);
        EXPECT_EQ(duyuru.size(), 1);
        const Bill& b = d->oturumlar.find(id)->bill;
        ASSERT_EQ(b.payments().size(), 1);
        EXPECT_EQ(b.payments()[0].amount, c.odenen);
        EXPECT_EQ(b.lines().size(), c.satir);
    }
    EXPECT_EQ(olaylar("nakit_indirim").size(), 1);
}

// A refusal, from the bill or from the customer's account, leaves the bill,
// the session's customer and the events as they were, and says nothing to
// the listeners.
TEST_F(OdemeAlmaTest, ARefusalChangesNothingAndAnnouncesNothing)
{
    ayar->modulDegistir(Modul::veresiye, true);
    ayar->modulDegistir(Modul::uyeBakiyesi, true);
    musteri(u"ali"_s, 5000);
    using N = D::OdemeReddi::Neden;
    const struct
    {
        const char* ad;
        D::OdemeIstegi istek;
        N neden;
    } durumlar[] = {
        {"more than is left", Istek().mod(PayMode::tutar).tutar(20000), N::hesap},
        {"a line that is not there", Istek().mod(PayMode::kalem).kalemler({u"yok"_s}), N::hesap},
        {"credit beyond the limit", Istek().yontem(PayMethod::veresiye).musteri(u"ali"_s), N::veresiyeLimiti},
        {"a balance that is empty", Istek().yontem(PayMethod::bakiye).musteri(u"ali"_s), N::bakiye},
        {"credit with no customer", Istek().yontem(PayMethod::veresiye), N::hesap},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = hesap();
        const Bill once = d->oturumlar.find(id)->bill;
        const auto olaySayisi = d->olaylar.size();
        QSignalSpy duyuru(d.get(), &DareStore::degisti);
        const auto red = D::odemeAl(*d, id, c.istek);
        ASSERT_TRUE(red);
        EXPECT_FALSE(red->metin.isEmpty());
        EXPECT_EQ(red->neden, c.neden);
        EXPECT_EQ(duyuru.size(), 0);
        const Session* s = d->oturumlar.find(id);
        EXPECT_EQ(s->bill.lines(), once.lines());
        EXPECT_TRUE(s->bill.payments().isEmpty());
        EXPECT_FALSE(s->musteriId);
        EXPECT_EQ(d->olaylar.size(), olaySayisi);
    }
    EXPECT_EQ(D::odemeAl(*d, u"yok"_s, {})->metin, u"Açık oturum yok"_s);
}

// A credit payment the bill takes binds its customer to the session; one
// already bound stays.
TEST_F(OdemeAlmaTest, ATakenCreditPaymentBindsItsCustomer)
{
    ayar->modulDegistir(Modul::veresiye, true);
    musteri(u"ali"_s, 0);
    musteri(u"veli"_s, 0);
    const QString id = hesap();
    EXPECT_EQ(D::odemeAl(*d, id, Istek().mod(PayMode::tutar).yontem(PayMethod::veresiye).tutar(1000).musteri(u"ali"_s)),
              std::nullopt);
    EXPECT_EQ(d->oturumlar.find(id)->musteriId, u"ali"_s);
    EXPECT_EQ(d->oturumlar.find(id)->bill.payments()[0].musteriId, u"ali"_s);
    EXPECT_EQ(D::odemeAl(*d, id, Istek().mod(PayMode::tutar).yontem(PayMethod::veresiye).tutar(1000).musteri(u"veli"_s)),
              std::nullopt);
    EXPECT_EQ(d->oturumlar.find(id)->musteriId, u"ali"_s);
    // A card payment names no customer even when one is given.
    EXPECT_EQ(D::odemeAl(*d, id, Istek().mod(PayMode::tutar).yontem(PayMethod::kart).tutar(1000).musteri(u"veli"_s)),
              std::nullopt);
    EXPECT_FALSE(d->oturumlar.find(id)->bill.payments().back().musteriId);
}
