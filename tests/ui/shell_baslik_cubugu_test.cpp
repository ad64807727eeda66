// The title bar across a theme switch and across the teardown of the host's
// window: it takes the new colours at once, and it never asks the window
// service for the window once that is being destroyed.

#include "features/baslangic/baslangic.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/pencere_dugmesi.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"
#include "platform/host_arayuzu.h"

#include "pencere.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void isle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Pixels of the image within `tolerans` of the colour.
int renkSayisi(const QImage& resim, QRgb renk, int tolerans = 24)
{
    const QColor c = QColor::fromRgba(renk);
    int n = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor p = resim.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue())
                <= tolerans)
                ++n;
        }
    return n;
}

// A window service that counts the questions it gets once it is told that
// its window is going away.
class SayanPencere final : public PencereHizmeti
{
public:
    QWidget w;
    bool gidiyor = false;
    int gecSorular = 0;
    QWidget* pencere() override
    {
        if (gidiyor)
            ++gecSorular;
        return &w;
    }
    void icerikAyarla(QWidget*) override {}
    void baslikAyarla(const QString&) override {}
    void minimumBoyutAyarla(int, int) override {}
    void baslikCubuguGizle(bool) override {}
    void kapatmayiYakala(bool) override {}
    void kapatmaDinleyicisi(std::function<void()>) override {}
    void buyut() override {}
    void kucult() override {}
    void geriYukle() override {}
    bool buyukMu() const override { return false; }
    void goster() override {}
    void odakla() override {}
    void yokEt() override {}
};

} // namespace

TEST(BaslikCubugu, TemaDegisinceHemenYenidenBoyanir)
{
    zelvantoTheme(Parlaklik::acik).uygula();
    PencereCubugu c(QStringLiteral("Kule Oyun Salonu"));
    c.resize(600, 32);
    c.show();
    isle();
    const DareRenk& koyu = DareRenk::psKoyu();
    auto* baslik = c.findChild<QLabel*>();
    ASSERT_NE(baslik, nullptr);

    zelvantoTheme(Parlaklik::koyu).uygula();
    isle();
    const QImage resim = c.grab().toImage();
    // The background, the title's colour and the mark's dark-theme ink.
    EXPECT_EQ(resim.pixelColor(300, 4), QColor::fromRgba(koyu.pencereCubugu));
    const QImage yazi = baslik->grab().toImage();
    EXPECT_GT(renkSayisi(yazi, koyu.yaziSoluk), 10) << "the title keeps its light-theme grey";
    // The Z of the mark is drawn in the main text colour: light on dark.
    const QImage isaret = c.grab(QRect(12, 7, 18, 18)).toImage();
    EXPECT_GT(renkSayisi(isaret, koyu.yazi, 40), 3) << "the brand mark keeps its light-theme ink";

    // A venue type set after the bar was built reaches it with its theme.
    marka::markaPaketiAyarla(Paket::net);
    zelvantoTheme(Parlaklik::koyu, TemaBayraklari::paketten(Paket::net)).uygula();
    isle();
    EXPECT_EQ(c.metin(), QStringLiteral("zelvanto NET · Dare — Kule Oyun Salonu"));
    marka::markaPaketiAyarla(Paket::ps);

    Tema::sifirla();
}

TEST(BaslikCubugu, GizlenirkenPencereyiSormaz)
{
    SayanPencere p;
    auto* c = new PencereCubugu(QStringLiteral("Salon"), &p, {}, &p.w);
    (void)c;
    p.w.show();
    isle();
    // What a window's teardown does to its children: hide them.
    p.gidiyor = true;
    p.w.hide();
    EXPECT_EQ(p.gecSorular, 0);
}

TEST(BaslikCubugu, HostPenceresiIceriginiServisBozulmadanBirakir)
{
    // The title bar must be gone while the window is still a whole window
    // service, not when the base class destructor hides what is left.
    QString sahibi;
    {
        HostPenceresi pencere;
        auto* kok = new QWidget;
        auto* l = new QVBoxLayout(kok);
        auto* cubuk = new PencereCubugu(QStringLiteral("Salon"), &pencere);
        l->addWidget(cubuk);
        pencere.icerikAyarla(kok);
        pencere.resize(1024, 640);
        pencere.show();
        isle();
        QObject::connect(cubuk, &QObject::destroyed, [&sahibi, w = static_cast<QWidget*>(&pencere)] {
            sahibi = QString::fromLatin1(w->metaObject()->className());
        });
    }
    EXPECT_EQ(sahibi, QStringLiteral("HostPenceresi"));
}

// The way out a cashier takes: the close button saves, closes the window
// and ends the event loop with 0; the window's teardown after the loop is
// clean.
TEST(BaslikCubugu, KapatDugmesiDonguyuSifirlaBitirir)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    int sonuc = -1;
    {
        auto pencere = std::make_unique<HostPenceresi>();
        Baslangic baslangic(*pencere, tmp.filePath(QStringLiteral("veri")));
        baslangic.calistir();
        isle();
        auto* cubuk = pencere->findChild<PencereCubugu*>();
        ASSERT_NE(cubuk, nullptr);
        QObject bekci;
        QTimer::singleShot(0, cubuk->kapatDugmesi(), &QAbstractButton::click);
        QTimer::singleShot(10000, &bekci, [] { QCoreApplication::exit(3); });
        sonuc = QApplication::exec();
        EXPECT_FALSE(pencere->isVisible());
        pencere.reset();
    }
    EXPECT_EQ(sonuc, 0);
    qunsetenv("XDG_CONFIG_HOME");
}
