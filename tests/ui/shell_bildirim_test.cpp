// Notices at the bottom of the window: each stays for its own length on the
// program's clock, and the next waits for it.

#include "core/saat.h"
#include "features/shell/bildirim_kutusu.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Bildirimler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        pencere.resize(800, 400);
        pencere.show();
    }
    void TearDown() override { saat::serbest(); }

    // Moves the clock on and lets the host look at it, as its timer would.
    void gec(qint64 ms)
    {
        saat::ilerlet(ms * 1000);
        kutu()->sureyiDenetle();
    }
    BildirimKutusu* kutu() { return BildirimKutusu::pencereninki(&pencere); }

    QWidget pencere;
};

} // namespace

TEST_F(Bildirimler, HerBildirimKendiSuresinceKalir)
{
    widgets::bildir(&pencere, u"Kaydedildi."_s);
    widgets::bildir(&pencere, u"PS 1: ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s, 8000);
    widgets::bildir(&pencere, u"Giriş yapıldı. Yedek yeniden çalışıyor."_s, 4000);
    EXPECT_EQ(kutu()->gorunen(), u"Kaydedildi."_s);
    EXPECT_EQ(kutu()->gorunenSureMs(), 2000);

    const struct { qint64 ms; const char* gorunen; } adimlar[] = {
        {1999, "Kaydedildi."},
        {1, "PS 1: ön ödemeli süre bitti, hesap kendiliğinden kapandı."},
        {7999, "PS 1: ön ödemeli süre bitti, hesap kendiliğinden kapandı."},
        {1, "Giriş yapıldı. Yedek yeniden çalışıyor."},
        {3999, "Giriş yapıldı. Yedek yeniden çalışıyor."},
        {1, ""},
    };
    for (const auto& a : adimlar) {
        gec(a.ms);
        EXPECT_EQ(kutu()->gorunen(), QString::fromUtf8(a.gorunen)) << a.ms;
    }
    EXPECT_FALSE(kutu()->isVisible());

    // An empty notice goes too.
    widgets::bildir(&pencere, QString());
    EXPECT_TRUE(kutu()->isVisible());
    gec(2000);
    EXPECT_FALSE(kutu()->isVisible());
}

// The register's clock is put right now and then: set back by an hour, it
// must not keep a notice up for an hour.
TEST_F(Bildirimler, GeriAlinanSaatBildirimiUzatmaz)
{
    widgets::bildir(&pencere, u"Kaydedildi."_s);
    saat::ilerletDk(-60);
    kutu()->sureyiDenetle();
    EXPECT_EQ(kutu()->gorunen(), u"Kaydedildi."_s);
    // Time passes on the machine while the clock is set: the host waits at
    // most the notice's own length before it looks again.
    saat::ilerlet(2000 * 1000);
    kutu()->sureyiDenetle();
    EXPECT_TRUE(kutu()->gorunen().isEmpty());
}
