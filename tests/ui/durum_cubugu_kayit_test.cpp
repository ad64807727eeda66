// The status bar tells the cashier while the data does not reach the disk as
// it should (a save or a rewrite of the data file fails), and says nothing
// once it does again.

#include "ayarlar_yardim.h"

#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/tema.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DurumCubuguKayit, KayitSorunuSurerkenGorunurDuzelinceGider)
{
    saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
    zelvantoTheme(Parlaklik::koyu).uygula();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto d = DareStore::bos();
    AppSettings a;
    a.kilitli = false;
    d->ayarlar = &a;
    auto kayit = ayarlar_test::kayitAc(dir.path() + u"/zelvanto"_s, *d, a);
    ASSERT_TRUE(kayit);

    DurumCubugu cubuk(*d, a);
    cubuk.kayitBagla(kayit.get());
    cubuk.resize(1280, DurumCubugu::yukseklik);
    cubuk.show();
    QLabel* sorun = cubuk.kayitSorunuEtiketi();
    // A change saved, and the keeper's rewrite (if it starts one) done.
    const auto degistirVeKaydet = [&](int i) {
        IslemKapisi::olayEkle(*d, u"kayit"_s, u"Olay %1"_s.arg(i));
        bool bitti = false;
        kayit->simdiKaydet([&](const std::optional<QString>&) { bitti = true; });
        EXPECT_TRUE(ayarlar_test::bekle([&] { return bitti && !kayit->sikistiriliyor(); }));
        QCoreApplication::processEvents();
    };
    degistirVeKaydet(0);
    EXPECT_FALSE(sorun->isVisible());

    // The previous copy cannot be replaced: the day's rewrite fails, and
    // the bar says so while the saves to the log go on.
    ASSERT_TRUE(QDir().mkpath(kayit->onceki() + u"/tutulan"_s));
    saat::ilerletDk(24 * 60);
    degistirVeKaydet(1);
    ASSERT_TRUE(sorun->isVisible());
    EXPECT_TRUE(sorun->text().startsWith(u"Kayıt hatası: "_s)) << sorun->text().toStdString();
    EXPECT_TRUE(sorun->toolTip().contains(u"veri.onceki.json"_s)) << sorun->toolTip().toStdString();
    saat::ilerletSn(10);
    degistirVeKaydet(2);
    EXPECT_TRUE(sorun->isVisible()) << "the rewrite still waits to be tried again";

    // The cause gone, the next rewrite goes through and the bar is quiet.
    ASSERT_TRUE(QDir(kayit->onceki()).removeRecursively());
    saat::ilerletDk(1);
    degistirVeKaydet(3);
    EXPECT_EQ(kayit->kayitSorunu(), std::nullopt);
    EXPECT_FALSE(sorun->isVisible());

    cubuk.kayitBagla(nullptr);
    kayit.reset();
    Tema::sifirla();
    saat::serbest();
}
