// What the bill screen's changes announce to the rest of the program: one
// notification for a payment the store took, none for a refusal.

#include "hesap_yardim.h"

#include "data/parcalar/musteri_islemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/sayi_kutusu.h"
#include "shell_yardimci.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HesapDuyuru : public HesapTest
{
protected:
    OdemePaneli* odeme() const { return ekran->odemePaneli(); }
};

} // namespace

// A member-balance payment binds the customer and pays in one step: the
// floor and the other screens hear of it once.
TEST_F(HesapDuyuru, APaymentThatBindsItsCustomerIsAnnouncedOnce)
{
    const QString id = hizliSatis({{"menu", 1}});
    ASSERT_EQ(MusteriIslemleri::bakiyeYukle(*d, u"ali"_s, 15000, PayMethod::nakit), std::nullopt);
    ac(id);
    Cevaplayici c;
    c.sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Ali"_s);
        m->satiraDokun(0);
    });
    odeme()->yontemCipi(PayMethod::bakiye)->click();
    isle();
    ASSERT_TRUE(c.bitti());
    ASSERT_TRUE(odeme()->odeDugmesi()->isEnabled());
    QSignalSpy duyuru(d.get(), &DareStore::degisti);
    odeme()->odeDugmesi()->click();
    EXPECT_EQ(duyuru.size(), 1);
    EXPECT_EQ(oturum(id)->musteriId, u"ali"_s);
    EXPECT_EQ(oturum(id)->bill.paidTotal(), 10000);
}

// Five asked of two in stock: refused with the count, nothing on the bill,
// nothing announced; an accepted sale is announced once.
TEST_F(HesapDuyuru, ARefusedSaleAnnouncesNothing)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    for (qsizetype i = 0; i < d->urunler.size(); ++i)
        if (d->urunler[i].id == u"cips"_s)
            d->urunler[i].stok = 2;
    ac(id);
    HizliEklePaneli* panel = ekran->hizliEklePaneli();
    QSignalSpy duyuru(d.get(), &DareStore::degisti);
    shell_test::temizleVeYaz(panel->adetKutusu(), u"5"_s);
    panel->karo(u"cips"_s)->click();
    EXPECT_EQ(duyuru.size(), 0);
    EXPECT_EQ(bildirim(), u"Cips stokta 2 adet kaldı."_s);
    EXPECT_TRUE(oturum(id)->bill.lines().isEmpty());
    shell_test::temizleVeYaz(panel->adetKutusu(), u"2"_s);
    panel->karo(u"cips"_s)->click();
    EXPECT_EQ(duyuru.size(), 1);
}
