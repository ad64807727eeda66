// A chip with the keyboard focus shows its ring whether it is chosen or
// not, in the light and the dark theme.

#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

double parlaklik(QRgb c)
{
    auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

double karsitlik(QRgb a, QRgb b)
{
    const double x = parlaklik(a), y = parlaklik(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast between the chip drawn with and without the focus,
// along the ring's row near the top edge.
double halkaKarsitligi(Secim& c, QWidget& pencere)
{
    pencere.setFocus();
    QCoreApplication::processEvents();
    const QImage odaksiz = c.grab().toImage();
    c.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.hasFocus());
    const QImage odakli = c.grab().toImage();
    double enFazla = 1;
    const qreal o = odakli.devicePixelRatio();
    for (int y = int(2 * o); y <= int(4 * o); ++y)
        for (int x = int(8 * o); x < odakli.width() - int(8 * o); ++x)
            enFazla = std::max(enFazla, karsitlik(odakli.pixel(x, y), odaksiz.pixel(x, y)));
    return enFazla;
}

} // namespace

TEST(ShellSecimOdak, TheRingShowsOnAChosenChipInBothThemes)
{
    for (const Parlaklik p : {Parlaklik::acik, Parlaklik::koyu}) {
        SCOPED_TRACE(p == Parlaklik::koyu ? "koyu" : "acik");
        zelvantoTheme(p).uygula();
        QWidget pencere;
        pencere.setFocusPolicy(Qt::StrongFocus);
        auto* l = new QVBoxLayout(&pencere);
        auto* secili = new Secim(u"Nakit"_s, true, [] {});
        auto* secilmemis = new Secim(u"Kart"_s, false, [] {});
        l->addWidget(secili);
        l->addWidget(secilmemis);
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        QCoreApplication::processEvents();
        EXPECT_GE(halkaKarsitligi(*secili, pencere), 3.0);
        EXPECT_GE(halkaKarsitligi(*secilmemis, pencere), 1.5);
    }
    Tema::sifirla();
}
