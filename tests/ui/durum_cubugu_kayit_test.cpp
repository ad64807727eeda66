// The status bar tells the cashier while the data does not reach the disk as
// it should (a save or a rewrite of the data file fails), and says nothing
// once it does again.

#include "ayarlar_yardim.h"

#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/parcalar/islem_kapisi.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/tema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bar of a register whose keeper writes to a folder of its own.
class DurumCubuguKayit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        zelvantoTheme(Parlaklik::koyu).uygula();
        ASSERT_TRUE(dir.isValid());
        a.kilitli = false;
        d->ayarlar = &a;
        kayit = ayarlar_test::kayitAc(dir.path() + u"/zelvanto"_s, *d, a);
        ASSERT_TRUE(kayit);
        cubuk = std::make_unique<DurumCubugu>(*d, a);
        cubuk->kayitBagla(kayit.get());
        cubuk->resize(1280, DurumCubugu::yukseklik);
        cubuk->show();
        sorun = cubuk->kayitSorunuEtiketi();
    }

    void TearDown() override
    {
        if (cubuk)
            cubuk->kayitBagla(nullptr);
        cubuk.reset();
        kayit.reset();
        Tema::sifirla();
        saat::serbest();
    }

    // A change saved, and the keeper's rewrite (if it starts one) done.
    void degistirVeKaydet(int i)
    {
        IslemKapisi::olayEkle(*d, u"kayit"_s, u"Olay %1"_s.arg(i));
        bool bitti = false;
        kayit->simdiKaydet([&](const std::optional<QString>&) { bitti = true; });
        EXPECT_TRUE(ayarlar_test::bekle([&] { return bitti && !kayit->sikistiriliyor(); }));
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<DareStore> d = DareStore::bos();
    AppSettings a;
    std::unique_ptr<KaliciKayit> kayit;
    std::unique_ptr<DurumCubugu> cubuk;
    QLabel* sorun = nullptr;
};

} // namespace

TEST_F(DurumCubuguKayit, KayitSorunuSurerkenGorunurDuzelinceGider)
{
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

}

// The day's backup refused: the bar names it, and goes quiet once the
// backup alone, tried again after its wait, is made.
TEST_F(DurumCubuguKayit, GunlukYedekAlinamazkenSoylenirAlinincaGider)
{
    degistirVeKaydet(0);
    EXPECT_FALSE(sorun->isVisible());

    const QString yedek = kayit->yedekKlasoru() + u"/2026-12-15.json"_s;
    ASSERT_TRUE(QDir().mkpath(yedek + u".yaziliyor/engel"_s));
    saat::ilerletDk(24 * 60);
    degistirVeKaydet(1);
    ASSERT_TRUE(sorun->isVisible());
    EXPECT_TRUE(sorun->toolTip().contains(u"Kayıt hatası: günlük yedek alınamadı: 2026-12-15.json"_s))
        << sorun->toolTip().toStdString();

    // The folder takes the file again: after the wait the next save tries
    // the backup, and the bar hears of it when the try is done, after the
    // save (the try is held until the bar has shown the save).
    ASSERT_TRUE(QDir(yedek + u".yaziliyor"_s).removeRecursively());
    std::atomic<bool> birak = false;
    dosya::tasimaEngeliKoy([&birak, yedek](const QString& hedef) -> std::optional<QString> {
        while (hedef == yedek && !birak)
            QThread::msleep(1);
        return std::nullopt;
    });
    saat::ilerletDk(1);
    degistirVeKaydet(2);
    EXPECT_TRUE(sorun->isVisible());
    birak = true;
    EXPECT_TRUE(ayarlar_test::bekle([&] { return QFileInfo::exists(yedek) && !sorun->isVisible(); }));
    dosya::tasimaEngeliKoy({});
    EXPECT_EQ(kayit->kayitSorunu(), std::nullopt);

}
