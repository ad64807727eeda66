// Number field, typed money and the change calculator.

#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "shell_yardimci.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using shell_test::temizleVeYaz;
using shell_test::yaz;

TEST(ShellSayiKutusu, DuzenlemeKurallari)
{
    using R = std::optional<std::optional<double>>;
    struct Durum { const char* metin; bool negatif, ondalik; R beklenen; };
    const R hic = std::nullopt;                    // not reported
    const R bos = std::optional<double>();         // reported as none
    const auto s = [](double v) { return R(std::optional<double>(v)); };
    const Durum durumlar[] = {
        {"12,5", false, true, s(12.5)},
        {"12,5", false, false, s(13)},
        {"2,5", false, false, s(3)},
        {"-2,5", true, false, s(-3)},
        {" 7 ", false, true, s(7)},
        {"12.", false, true, s(12)},
        {"", false, true, bos},
        {"  ", false, true, bos},
        {"-", false, true, bos},
        {"-5", false, true, hic},
        {"-5", true, true, s(-5)},
        {"abc", false, true, hic},
        {"1,2,3", false, true, hic},
        {"1e3", false, true, hic},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SayiKutusu::duzenlemeSonucu(QString::fromUtf8(d.metin), d.negatif, d.ondalik), d.beklenen) << d.metin;
}

TEST(ShellSayiKutusu, Gosterim)
{
    EXPECT_EQ(SayiKutusu::gosterim(std::nullopt), u"");
    EXPECT_EQ(SayiKutusu::gosterim(3.0), u"3");
    EXPECT_EQ(SayiKutusu::gosterim(12.0), u"12");
    EXPECT_EQ(SayiKutusu::gosterim(2.25), u"2,25");
    EXPECT_EQ(SayiKutusu::gosterim(-0.5), u"-0,5");
}

TEST(ShellSayiKutusu, YazilanlarVeDisaridanGelenDeger)
{
    std::vector<std::optional<double>> raporlar;
    SayiKutusu::Ayar a;
    a.sonek = QStringLiteral("TL");
    SayiKutusu k(12.0, [&](std::optional<double> v) { raporlar.push_back(v); }, a);
    EXPECT_EQ(k.metin(), u"12");

    temizleVeYaz(k.alan(), QStringLiteral("12,0"));
    ASSERT_FALSE(raporlar.empty());
    EXPECT_EQ(raporlar.back(), std::optional<double>(12.0));
    // The owner echoes 12 back: what the user typed stays.
    k.degerAyarla(12.0);
    EXPECT_EQ(k.metin(), u"12,0");
    // The owner sets something else: the field follows.
    k.degerAyarla(7.0);
    EXPECT_EQ(k.metin(), u"7");

    raporlar.clear();
    temizleVeYaz(k.alan(), QStringLiteral("-5"));
    // "-" reported none, "-5" was not reported at all.
    ASSERT_EQ(raporlar.size(), 2u); // the cleared field, then the lone minus
    EXPECT_EQ(raporlar.back(), std::nullopt);
    temizleVeYaz(k.alan(), QStringLiteral("ab"));
    EXPECT_EQ(raporlar.back(), std::nullopt);
}

TEST(ShellParaUstu, VerilenParaCoz)
{
    struct Durum { const char* metin; std::optional<qint64> kurus; };
    const Durum durumlar[] = {
        {"50", 5000},
        {"12,5", 1250},
        {"12.5", 1250},
        {"1.250", 125000},
        {"1.250,75", 125075},
        {"1.250.000", 125000000},
        {"1 250", 125000},
        {" 0,05 ", 5},
        {"12.50", 1250},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,2,3", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {"12,", 1200},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(para_ustu::verilenParaCoz(QString::fromUtf8(d.metin)), d.kurus) << d.metin;
    EXPECT_EQ(para_ustu::alanMetni(5000), u"50");
    EXPECT_EQ(para_ustu::alanMetni(1250), u"12,50");
    EXPECT_EQ(para_ustu::alanMetni(1205), u"12,05");
}

TEST(ShellParaUstu, HesaplayiciParaUstunuVeEksigiGosterir)
{
    ParaUstu p(12000);
    EXPECT_FALSE(p.sonucGorunur());
    EXPECT_TRUE(p.cipler().last()->isHidden()); // no "Temizle" while empty

    yaz(p.alan(), QStringLiteral("200"));
    EXPECT_TRUE(p.sonucGorunur());
    EXPECT_EQ(p.sonucEtiketi(), u"Para üstü");
    EXPECT_EQ(p.sonucTutari(), u"80 TL");
    EXPECT_TRUE(p.cipler()[3]->secili());  // 200 TL
    EXPECT_FALSE(p.cipler()[0]->secili()); // Tam
    EXPECT_FALSE(p.cipler().last()->isHidden());

    shell_test::temizleVeYaz(p.alan(), QStringLiteral("100"));
    EXPECT_EQ(p.sonucEtiketi(), u"Eksik");
    EXPECT_EQ(p.sonucTutari(), u"20 TL");
    // Missing money in the warning colour, also after the control was shown.
    p.show();
    const QImage resim = p.grab().toImage();
    bool uyariRengi = false;
    for (int y = 0; y < resim.height() && !uyariRengi; ++y)
        for (int x = 0; x < resim.width() && !uyariRengi; ++x)
            uyariRengi = resim.pixel(x, y) == renk().uyari;
    EXPECT_TRUE(uyariRengi);

    // Letters never reach the field.
    shell_test::temizleVeYaz(p.alan(), QStringLiteral("1a0"));
    EXPECT_EQ(p.alan()->text(), u"10");

    p.cipler().last()->click(); // Temizle
    EXPECT_TRUE(p.alan()->text().isEmpty());
    EXPECT_FALSE(p.sonucGorunur());
}

TEST(ShellParaUstu, TamTutariYazar)
{
    ParaUstu p(1250);
    p.cipler()[0]->click();
    EXPECT_EQ(p.alan()->text(), u"12,50");
    EXPECT_EQ(p.alan()->cursorPosition(), 5);
    EXPECT_EQ(p.sonucEtiketi(), u"Para üstü");
    EXPECT_EQ(p.sonucTutari(), u"0 TL");
    EXPECT_TRUE(p.cipler()[0]->secili());
    // A new amount due keeps the typed money.
    p.odenecekAyarla(2000);
    EXPECT_EQ(p.alan()->text(), u"12,50");
    EXPECT_EQ(p.sonucEtiketi(), u"Eksik");
    EXPECT_EQ(p.sonucTutari(), u"7,50 TL");
}
