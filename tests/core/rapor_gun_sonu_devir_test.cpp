// The cash left for tomorrow at a day end: never more than the drawer held.

#include "rapor_test_yardim.h"

#include "core/saat.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rapor_test;
using namespace Qt::StringLiterals;

namespace {

Tarih devirAni(int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); }

const QString fazlaDevir = u"Yarına bırakılan nakit, sayılan nakitten fazla olamaz."_s;

class GunSonuDevirTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(devirAni(9, 2)); }
    void TearDown() override { saat::serbest(); }
};

// The sample day counted right: cash 965 TL, card and transfer 295 TL each.
RaporIslemleri::GunKapatma dogruSayim(qint64 devir)
{
    RaporIslemleri::GunKapatma g;
    g.sayilanNakit = 96500;
    g.sayilanKart = 29500;
    g.sayilanHavale = 29500;
    g.devir = devir;
    g.beklenenGosterildi = true;
    return g;
}

} // namespace

TEST_F(GunSonuDevirTest, SayilandanFazlaDevirReddedilirGerisiKapanir)
{
    struct Durum
    {
        const char* ad;
        qint64 sayilan;
        qint64 devir;
        bool reddedilir;
    };
    const Durum durumlar[] = {
        {"sayılanın bir kuruş üstü", 96500, 96501, true},
        {"sayılanın tamamı", 96500, 96500, false},
        {"bir kısmı", 96500, 50000, false},
        {"boş bırakıldı", 96500, 0, false},
        // Nothing counted by someone who does not see the expected amount:
        // nothing can be left either.
        {"sayılmadan bırakılan", 0, 100, true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        auto d = ornekGun();
        ASSERT_EQ(d->gunSonuBitisiSec(devirAni(9, 1)), std::nullopt);
        RaporIslemleri::GunKapatma g = dogruSayim(c.devir);
        g.sayilanNakit = c.sayilan;
        if (c.sayilan != 96500) {
            g.beklenenGosterildi = false;
        }
        QSignalSpy sinyal(d.get(), &DareStore::degisti);
        const std::optional<QString> sonuc = RaporIslemleri::gunuKapat(*d, g);
        if (c.reddedilir) {
            EXPECT_EQ(sonuc, fazlaDevir);
            // Nothing written, no one told, the chosen end still there.
            EXPECT_EQ(d->gunSonlari.size(), 1);
            EXPECT_EQ(sinyal.count(), 0);
            EXPECT_EQ(d->gunSonuBitisi(), devirAni(9, 1));
            EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 50000);
        } else {
            ASSERT_EQ(sonuc, std::nullopt);
            ASSERT_EQ(d->gunSonlari.size(), 2);
            // The next period opens with exactly what was left.
            EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), c.devir);
        }
    }
}

TEST_F(GunSonuDevirTest, OnceBilinenRetlerGelir)
{
    // A difference without an explanation is told first: the cashier fixes
    // the count before the carry-over.
    auto d = ornekGun();
    RaporIslemleri::GunKapatma g = dogruSayim(90000);
    g.sayilanNakit = 80000;
    EXPECT_EQ(RaporIslemleri::gunuKapat(*d, g), u"Kasada fark var. Günü kapatmak için farkın açıklamasını yaz."_s);
    g.not_ = u"eksik"_s;
    EXPECT_EQ(RaporIslemleri::gunuKapat(*d, g), fazlaDevir);
    EXPECT_EQ(d->gunSonlari.size(), 1);
}
