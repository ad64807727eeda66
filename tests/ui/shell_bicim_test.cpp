// Durations, dates and business-day periods as every screen writes them.

#include "core/saat.h"
#include "data/is_gunu.h"
#include "features/shell/bicimler.h"
#include "features/shell/donem.h"

#include <gtest/gtest.h>

using namespace std::chrono;

TEST(ShellBicim, SureMetinleri)
{
    struct Durum { microseconds sure; const char16_t* saat; const char16_t* yazi; };
    const Durum durumlar[] = {
        {0s, u"0:00", u"0 dk"},
        {59s, u"0:00", u"0 dk"},
        {-30s, u"0:00", u"−0 dk"},
        {45min, u"0:45", u"45 dk"},
        {60min, u"1:00", u"1 sa 0 dk"},
        {125min, u"2:05", u"2 sa 5 dk"},
        {26h + 3min, u"26:03", u"26 sa 3 dk"},
        {-90min, u"1:30", u"−1 sa 30 dk"},
        {-75min, u"1:15", u"−1 sa 15 dk"},
        {-2h, u"2:00", u"−2 sa 0 dk"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(widgets::saatBicim(d.sure), QString::fromUtf16(d.saat)) << d.sure.count();
        EXPECT_EQ(widgets::sureYazi(d.sure), QString::fromUtf16(d.yazi)) << d.sure.count();
    }
}

TEST(ShellBicim, TarihMetinleri)
{
    const Tarih t = Tarih::yerel(2026, 3, 5, 9, 7);
    EXPECT_EQ(widgets::tarihKisa(t), u"05.03.2026");
    EXPECT_EQ(widgets::tarihKisa(Tarih::yerel(2027, 1, 1)), u"01.01.2027");
    EXPECT_EQ(widgets::tarihYazi(t), u"Perşembe 5 Mart");
    EXPECT_EQ(widgets::tarihYazi(Tarih::yerel(2026, 12, 13)), u"Pazar 13 Aralık");
    EXPECT_EQ(ortak::tarihSaat(t), u"05.03 09:07");
    EXPECT_EQ(ortak::dakikaSaat(0), u"00:00");
    EXPECT_EQ(ortak::dakikaSaat(75), u"01:15");
    EXPECT_EQ(ortak::dakikaSaat(1439), u"23:59");
    EXPECT_EQ(ortak::dakikaSaat(1500), u"25:00");
}

class ShellDonem : public ::testing::Test
{
protected:
    void TearDown() override
    {
        isGunuDakikasiYayinla(0);
        saat::serbest();
    }
};

TEST_F(ShellDonem, IsGunuBasiGunSonuSaatineGoreKayar)
{
    isGunuDakikasiYayinla(360);
    EXPECT_EQ(ortak::isGunuBasi(Tarih::yerel(2026, 3, 5, 3)), Tarih::yerel(2026, 3, 4, 6));
    EXPECT_EQ(ortak::isGunuBasi(Tarih::yerel(2026, 3, 5, 7)), Tarih::yerel(2026, 3, 5, 6));
    EXPECT_EQ(ortak::isGunuBasi(Tarih::yerel(2026, 3, 5, 6)), Tarih::yerel(2026, 3, 5, 6));
    isGunuDakikasiYayinla(0);
    EXPECT_EQ(ortak::isGunuBasi(Tarih::yerel(2026, 3, 5, 23, 59)), Tarih::yerel(2026, 3, 5));
}

TEST_F(ShellDonem, HazirAraliklarIsGununuIzler)
{
    isGunuDakikasiYayinla(360);
    const Tarih simdi = Tarih::yerel(2026, 3, 5, 3); // still the business day of 4 March
    const auto g = [](int ay, int gun) { return Tarih::yerel(2026, ay, gun, 6); };
    struct Durum { HazirAralik a; Tarih bas, son; };
    const Durum durumlar[] = {
        {HazirAralik::bugun, g(3, 4), g(3, 5)},
        {HazirAralik::dun, g(3, 3), g(3, 4)},
        {HazirAralik::yediGun, g(2, 26), g(3, 5)},
        {HazirAralik::otuzGun, g(2, 3), g(3, 5)},
        {HazirAralik::buAy, g(3, 1), g(3, 5)},
        {HazirAralik::gecenAy, g(2, 1), g(3, 1)},
        {HazirAralik::ozel, g(3, 4), g(3, 5)},
    };
    for (const Durum& d : durumlar) {
        const ortak::Aralik a = ortak::aralik(d.a, simdi);
        EXPECT_EQ(a.bas, d.bas) << ortak::etiket(d.a).toStdString() << " " << a.bas.iso().toStdString();
        EXPECT_EQ(a.son, d.son) << ortak::etiket(d.a).toStdString() << " " << a.son.iso().toStdString();
    }
    // At 03:00 on 1 March, with the day ending at 06:00, "Bu ay" is February.
    const ortak::Aralik buAy = ortak::aralik(HazirAralik::buAy, Tarih::yerel(2026, 3, 1, 3));
    EXPECT_EQ(buAy.bas, g(2, 1));
    EXPECT_EQ(buAy.son, g(3, 1));
}

TEST_F(ShellDonem, OcakAyindaGecenAyOncekiYilinAraligi)
{
    const ortak::Aralik a = ortak::aralik(HazirAralik::gecenAy, Tarih::yerel(2027, 1, 15, 12));
    EXPECT_EQ(a.bas, Tarih::yerel(2026, 12, 1));
    EXPECT_EQ(a.son, Tarih::yerel(2027, 1, 1));
}

TEST_F(ShellDonem, AralikHesaplaOzelAraligiAynenVerir)
{
    saat::sabitle(Tarih::yerel(2026, 5, 10, 14));
    const ortak::Aralik ozel{Tarih::yerel(2026, 5, 1, 8), Tarih::yerel(2026, 5, 2, 9)};
    EXPECT_EQ(ortak::aralikHesapla(HazirAralik::ozel, ozel), ozel);
    EXPECT_EQ(ortak::aralikHesapla(HazirAralik::ozel, std::nullopt),
              (ortak::Aralik{Tarih::yerel(2026, 5, 10), Tarih::yerel(2026, 5, 11)}));
    EXPECT_EQ(ortak::aralikHesapla(HazirAralik::dun, ozel),
              (ortak::Aralik{Tarih::yerel(2026, 5, 9), Tarih::yerel(2026, 5, 10)}));
}
