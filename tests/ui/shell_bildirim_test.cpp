// Notices at the bottom of the window: each stays for its own length on the
// program's clock, and the next waits for it.

#include "core/saat.h"
#include "features/shell/bildirim_kutusu.h"

#include <QAbstractButton>
#include <QPushButton>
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

TEST_F(Bildirimler, ANoticeWithAnActionStaysUntilClosedOrReplaced)
{
    int yapildi = 0;
    widgets::bildir(&pencere, u"önce"_s, 3000);
    widgets::bildir(&pencere, u"sırada"_s, 3000);
    kutu()->hemenGoster(u"Langırt: 5 jeton"_s, 6000, u"Geri al"_s, [&] { ++yapildi; });
    // It takes the place of the notice on screen at once; the queue waits.
    EXPECT_EQ(kutu()->gorunen(), u"Langırt: 5 jeton"_s);
    EXPECT_TRUE(kutu()->kalici());
    EXPECT_TRUE(kutu()->eylemDugmesi()->isVisibleTo(kutu()));
    EXPECT_EQ(kutu()->eylemDugmesi()->text(), u"Geri al"_s);
    EXPECT_FALSE(kutu()->testAttribute(Qt::WA_TransparentForMouseEvents));
    gec(60'000);
    EXPECT_EQ(kutu()->gorunen(), u"Langırt: 5 jeton"_s);

    // Its button does its work once and takes it down; the next one follows.
    kutu()->eylemDugmesi()->click();
    EXPECT_EQ(yapildi, 1);
    EXPECT_EQ(kutu()->gorunen(), u"sırada"_s);
    EXPECT_FALSE(kutu()->kalici());
    EXPECT_FALSE(kutu()->eylemDugmesi()->isVisibleTo(kutu()));
    EXPECT_TRUE(kutu()->testAttribute(Qt::WA_TransparentForMouseEvents));
    gec(3000);
    EXPECT_TRUE(kutu()->gorunen().isEmpty());

    // Another notice replaces it at once; so does closing it.
    kutu()->hemenGoster(u"bir"_s, 6000, u"Geri al"_s, [&] { ++yapildi; });
    widgets::bildir(&pencere, u"iki"_s);
    EXPECT_EQ(kutu()->gorunen(), u"iki"_s);
    kutu()->hemenGoster(u"üç"_s, 6000, u"Geri al"_s, [&] { ++yapildi; });
    kutu()->kapatDugmesi()->click();
    EXPECT_TRUE(kutu()->gorunen().isEmpty());
    EXPECT_EQ(yapildi, 1);

    // Without an action it is an ordinary notice of its own length.
    widgets::bildirHemen(&pencere, u"dört"_s, 6000);
    EXPECT_FALSE(kutu()->kalici());
    gec(5999);
    EXPECT_EQ(kutu()->gorunen(), u"dört"_s);
    gec(1);
    EXPECT_TRUE(kutu()->gorunen().isEmpty());
}
