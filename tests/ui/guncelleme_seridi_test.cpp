// The update strip above the register's pages: what it says with and
// without an address, what a tap may open, the × and the strip's return at
// the next finding, and its checks (at once, then every three hours).
// With DARE_GORUNTU_KLASORU=/some/dir the strip is drawn there, light and dark.

#include "goruntu_yardim.h"

#include "core/izleme.h"
#include "features/shell/guncelleme_seridi.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A check the test answers by hand.
struct ElleDenetim
{
    int sayi = 0;
    std::function<void(const std::optional<YeniSurum>&)> bekleyen;

    GuncellemeSeridi::Denetim denetim()
    {
        return [this](QObject*, std::function<void(const std::optional<YeniSurum>&)> f) {
            ++sayi;
            bekleyen = std::move(f);
        };
    }
};

} // namespace

TEST(GuncellemeSeridi, ShowsTapsClosesAndComesBackAtTheNextFinding)
{
    Tema::sifirla();
    ElleDenetim d;
    QStringList acilan;
    auto* sayfa = new QLabel(u"Salon"_s);
    GuncellemeSeridi s(
        [&](const QString& a) {
            acilan << a;
            return true;
        },
        sayfa, nullptr, d.denetim());
    s.resize(900, 500);
    s.show();
    EXPECT_EQ(d.sayi, 1) << "a check at once";
    EXPECT_EQ(s.zamanlayici()->interval(), 10'800'000);
    EXPECT_TRUE(s.zamanlayici()->isActive());
    EXPECT_FALSE(s.serit()->isVisible()) << "nothing to show: the page alone";
    EXPECT_TRUE(sayfa->isVisible());

    // Nothing found, and a failure: the strip stays as it was.
    d.bekleyen(std::nullopt);
    EXPECT_FALSE(s.serit()->isVisible());

    d.bekleyen(YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir/dare.exe"_s});
    ASSERT_TRUE(s.serit()->isVisible());
    EXPECT_EQ(s.yaziDugmesi()->text(), u"Yeni sürüm var: 1.5.0. Güncellemek için dokun.");
    EXPECT_EQ(s.serit()->width(), s.width()) << "across the whole width";
    EXPECT_GT(sayfa->height(), s.height() - s.serit()->height() - 2) << "the page keeps the rest";
    s.yaziDugmesi()->click();
    EXPECT_EQ(acilan, QStringList{u"https://zelvanto.com/indir/dare.exe"_s});

    s.kapatDugmesi()->click();
    EXPECT_FALSE(s.serit()->isVisible());
    EXPECT_FALSE(s.gosterilen());

    // The next periodic check that still finds it brings it back.
    QMetaObject::invokeMethod(s.zamanlayici(), "timeout");
    EXPECT_EQ(d.sayi, 2);
    d.bekleyen(YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir/dare.exe"_s});
    EXPECT_TRUE(s.serit()->isVisible());

    // Without an address there is nothing to tap.
    Izleme::yeniSurumBildirimi().ayarla(YeniSurum{u"1.6.0"_s, QString()});
    EXPECT_EQ(s.yaziDugmesi()->text(), u"Yeni sürüm var: 1.6.0");
    s.yaziDugmesi()->click();
    EXPECT_EQ(acilan.size(), 1);

    // An address that is not secure never reaches the opener.
    for (const QString& adres : {u"http://zelvanto.com/dare.exe"_s, u"file:///C:/Windows/System32/calc.exe"_s,
                                 u"ms-windows-store://home"_s}) {
        Izleme::yeniSurumBildirimi().ayarla(YeniSurum{u"1.6.0"_s, adres});
        s.yaziDugmesi()->click();
    }
    EXPECT_EQ(acilan.size(), 1);
    Izleme::yeniSurumBildirimi().ayarla(YeniSurum{u"1.6.0"_s, izleme::magazaGuncellemeleri});
    s.yaziDugmesi()->click();
    EXPECT_EQ(acilan.size(), 2);

    // A change to none is ignored.
    Izleme::yeniSurumBildirimi().ayarla(std::nullopt);
    EXPECT_TRUE(s.serit()->isVisible());
}

TEST(GuncellemeSeridi, ARemovedStripStopsListening)
{
    Izleme::yeniSurumBildirimi().ayarla(std::nullopt);
    ElleDenetim d;
    QStringList acilan;
    QPointer<QWidget> sayfa = new QWidget;
    auto s = std::make_unique<GuncellemeSeridi>(
        [&](const QString& a) {
            acilan << a;
            return true;
        },
        sayfa, nullptr, d.denetim());
    s->show();
    // Another page's strip stays.
    GuncellemeSeridi kalan([](const QString&) { return true; }, new QWidget, nullptr, nullptr);
    kalan.show();
    EXPECT_FALSE(kalan.serit()->isVisible());
    auto cevap = d.bekleyen;
    ASSERT_TRUE(cevap);
    s.reset();
    EXPECT_TRUE(sayfa.isNull()) << "the page goes with its strip";
    const QWidgetList pencereler = QApplication::topLevelWidgets();

    // A late answer and a later finding reach nothing that is gone: the
    // finding is the program's, and the strip that stayed shows it; no
    // window comes up and the gone strip's opener is never called.
    cevap(YeniSurum{u"2.0.0"_s, QString()});
    ASSERT_TRUE(Izleme::yeniSurumBildirimi().deger());
    EXPECT_EQ(Izleme::yeniSurumBildirimi().deger()->surum, u"2.0.0"_s);
    Izleme::yeniSurumBildirimi().ayarla(YeniSurum{u"2.1.0"_s, QString()});
    EXPECT_TRUE(kalan.serit()->isVisible());
    EXPECT_TRUE(acilan.isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(pencereler.contains(w) || !w->isVisible()) << qPrintable(w->metaObject()->className());
    Izleme::yeniSurumBildirimi().ayarla(std::nullopt);
}

class GuncellemeSeridiResmi : public ::testing::TestWithParam<bool>
{
};

TEST_P(GuncellemeSeridiResmi, Drawn)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    ElleDenetim d;
    auto* sayfa = new QLabel(u"Salon"_s);
    sayfa->setAlignment(Qt::AlignCenter);
    GuncellemeSeridi s([](const QString&) { return true; }, sayfa, nullptr, d.denetim());
    s.resize(1024, 640);
    s.show();
    d.bekleyen(YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir/dare.exe"_s});
    QTest::qWait(20);
    goruntu::kaydet(&s, u"guncelleme_seridi"_s, GetParam());
    // Nothing cut off, covered or faint, on the smallest and on a large screen.
    goruntu::denetle(&s, u"guncelleme_seridi"_s, GetParam(), QSize(1024, 640));
    s.resize(1920, 1080);
    goruntu::bekle();
    goruntu::denetle(&s, u"guncelleme_seridi_1920"_s, GetParam(), QSize(1920, 1080));
    Tema::sifirla();
}

INSTANTIATE_TEST_SUITE_P(AcikKoyu, GuncellemeSeridiResmi, ::testing::Bool());
