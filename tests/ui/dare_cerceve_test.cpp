// The standalone pieces of the floor: the light-cloth test over the cloth
// swatches, the custom colour's validity, the colour picker's callbacks,
// the billiard frame's measures and the device frame's three looks.

#include "features/dare/bilardo_widgetlari.h"
#include "features/dare/cihaz_cercevesi.h"
#include "shell_yardimci.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DareBilardo, OnlyTheBeigeClothIsLight)
{
    for (const BilardoRenkSecimi::Ornek& o : BilardoRenkSecimi::cuhaOrnekleri())
        EXPECT_EQ(acikCuha(QColor::fromRgba(o.renk)), o.ad == u"Bej") << o.ad.toStdString();
    EXPECT_TRUE(acikCuha(Qt::white));
    EXPECT_FALSE(acikCuha(Qt::black));
}

TEST(DareBilardo, CustomColourEntry)
{
    const struct
    {
        const char* giris;
        std::optional<quint32> renk;
    } satirlar[] = {
        {"1D6A47", 0xFF1D6A47}, {"1d6a47", 0xFF1D6A47}, {"#1D6A47", 0xFF1D6A47}, {"  #1d6a47 ", 0xFF1D6A47},
        {"1D6A4", std::nullopt}, {"1D6A47F", std::nullopt}, {"1D6A4G", std::nullopt}, {"", std::nullopt},
        {"+1D6A4", std::nullopt},
    };
    for (const auto& s : satirlar)
        EXPECT_EQ(OzelRenkDialog::coz(QString::fromUtf8(s.giris)), s.renk) << s.giris;

    OzelRenkDialog p(nullptr, 0xFF175A3A);
    EXPECT_EQ(p.alan()->text(), u"175A3A");
    EXPECT_TRUE(p.secDugmesi()->isEnabled());
    shell_test::temizleVeYaz(p.alan(), u"1d6a4"_s);
    EXPECT_FALSE(p.secDugmesi()->isEnabled());
    shell_test::yaz(p.alan(), u"7"_s);
    EXPECT_TRUE(p.secDugmesi()->isEnabled());
    p.secDugmesi()->click();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.secilen(), 0xFF1D6A47u);
}

TEST(DareBilardo, PickerCallsBackAndMarksTheCurrentSwatch)
{
    std::optional<quint32> kenar, cuha;
    BilardoRenkSecimi s(u"Pool"_s, 0xFF5A3A22, 0xFF1D6A47, [&](quint32 v) { kenar = v; }, [&](quint32 v) { cuha = v; });
    ASSERT_EQ(s.kareler(false).size(), 9);
    ASSERT_EQ(s.kareler(true).size(), 11);
    EXPECT_TRUE(s.kareler(false).at(1)->property("secili").toBool()); // Ceviz
    EXPECT_TRUE(s.kareler(true).at(0)->property("secili").toBool());  // Yeşil
    EXPECT_EQ(s.kareler(true).at(8)->toolTip(), u"Bej");
    QTest::mouseClick(s.kareler(true).at(8), Qt::LeftButton);
    EXPECT_EQ(cuha, 0xFFCDBB92u);
    QTest::keyClick(s.kareler(false).at(7), Qt::Key_Space);
    EXPECT_EQ(kenar, 0xFF8E1F24u);
    // The custom tile: a typed colour that equals a swatch marks it.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<OzelRenkDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        shell_test::temizleVeYaz(p->alan(), u"#0f6e73"_s);
        p->secDugmesi()->click();
    });
    QTest::mouseClick(s.kareler(true).last(), Qt::LeftButton);
    ASSERT_EQ(cuha, 0xFF0F6E73u);
    s.guncelle(0xFF5A3A22, *cuha);
    EXPECT_TRUE(s.kareler(true).at(9)->property("secili").toBool()); // Turkuaz
    EXPECT_TRUE(s.oyunSatiri()->text().startsWith(u"Oyunlar: 8 Top, 9 Top"));
    EXPECT_EQ(s.onizleme()->size(), QSize(120, 76));

    BilardoRenkSecimi diger(u"Diğer masa"_s, 0xFF5A3A22, 0xFFCDBB92, {}, {});
    EXPECT_EQ(diger.oyunSatiri()->text(),
              u"Skor tutulmaz; süreye göre ücret işler (okey, tavla, langırt, masa tenisi…).");
    EXPECT_EQ(diger.onizlemeYazisi()->palette().color(QPalette::WindowText), QColor::fromRgba(0xFF14201A));
}

TEST(DareBilardo, FrameMeasuresByHeight)
{
    const auto k = BilardoCercevesi::olculer(109), n = BilardoCercevesi::olculer(110);
    EXPECT_EQ(std::tuple(k.disYaricap, k.rayYaricap, k.ic, k.cep), std::tuple(12, 9, 6, 8));
    EXPECT_EQ(std::tuple(n.disYaricap, n.rayYaricap, n.ic, n.cep), std::tuple(16, 12, 8, 11));
    BilardoCercevesi c(Qt::black, true, Qt::red, new QWidget, true);
    c.resize(200, 150);
    c.show();
    EXPECT_EQ(c.icerik()->geometry(), QRect(13, 13, 174, 124));
    EXPECT_NE(c.graphicsEffect(), nullptr);
    c.ayarla(Qt::black, true, Qt::red, false);
    EXPECT_EQ(c.graphicsEffect(), nullptr);
}

TEST(DareCihaz, ThreeLooks)
{
    CihazCercevesi ps(false, false, Qt::red, new QWidget);
    ps.resize(250, 164);
    ps.show();
    ASSERT_NE(ps.tvAyaklari(), nullptr);
    EXPECT_EQ(ps.icerik()->geometry(), QRect(0, 0, 250, 155));
    const auto [sol, sag] = TvAyakBoya::ayaklar(250, 9);
    EXPECT_DOUBLE_EQ(sol.first().x(), 40);  // 16 %
    EXPECT_DOUBLE_EQ(sag.first().x(), 210); // 84 %
    EXPECT_DOUBLE_EQ(sol.at(3).x(), 28);    // 12 further out at the bottom
    ps.renkAyarla(Qt::blue);
    EXPECT_EQ(ps.tvAyaklari()->renk(), QColor(Qt::blue));

    CihazCercevesi pc(true, true, Qt::red, new QWidget);
    pc.resize(250, 164);
    pc.show();
    EXPECT_EQ(pc.tvAyaklari(), nullptr);
    EXPECT_EQ(pc.icerik()->geometry(), QRect(0, 0, 250, 152));

    CihazCercevesi sim(true, false, Qt::red, new QWidget);
    sim.resize(250, 164);
    sim.show();
    EXPECT_EQ(sim.icerik()->geometry(), QRect(3, 3, 244, 142));
}
