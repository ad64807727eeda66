// The Linux host's run as the application code meets it: the window's first
// title, place and size, the arguments, the window kept hidden until the
// application has drawn, and the exit codes.

#include "platform/host_arayuzu.h"

#include "pencere.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GirisGordu
{
    QString baslik;
    QRect geometri;
    bool giristeGorunur = true;
    bool gosterIsteninceGorunur = true;
    bool donguneGorunur = false;
    std::vector<std::string> argumanlar;
    int argc = 0;
    std::string argv1;
    bool donguCalisti = false;
};

GirisGordu g_gordu;

int kapananUygulama(DareHost* host)
{
    QWidget* w = host->pencere->pencere();
    g_gordu.baslik = w->windowTitle();
    g_gordu.geometri = w->geometry();
    g_gordu.giristeGorunur = w->isVisible();
    g_gordu.argumanlar = host->argumanlar;
    g_gordu.argc = host->argc;
    g_gordu.argv1 = host->argc > 1 ? host->argv[1] : "";
    host->pencere->icerikAyarla(new QLabel(QStringLiteral("Kasa")));
    host->pencere->goster();
    g_gordu.gosterIsteninceGorunur = w->isVisible();
    PencereHizmeti* hizmet = host->pencere;
    QTimer::singleShot(50, w, [w, hizmet] {
        g_gordu.donguneGorunur = w->isVisible();
        hizmet->yokEt();
    });
    return 0;
}

int acilamayanUygulama(DareHost* host)
{
    QTimer::singleShot(0, host->pencere->pencere(), [] { g_gordu.donguCalisti = true; });
    return 5;
}

} // namespace

TEST(HostCalistir, IlkBaslikYerArgumanlarVeIlkCizimdenSonraGorunme)
{
    g_gordu = {};
    QObject bekci;
    QTimer::singleShot(10000, &bekci, [] { QCoreApplication::exit(3); });
    const QStringList argumanlar{QStringLiteral("/opt/zelvanto/zelvanto_dare"), QStringLiteral("Çağrı Öztürk"),
                                 QStringLiteral("--kasa=İkinci")};

    EXPECT_EQ(hostuCalistir(kapananUygulama, argumanlar), 0);

    EXPECT_EQ(g_gordu.baslik, QStringLiteral("zelvanto_dare"));
    EXPECT_EQ(g_gordu.geometri, QRect(10, 10, 1280, 720));
    const std::vector<std::string> beklenen{"\xC3\x87" "a\xC4\x9Fr\xC4\xB1 \xC3\x96zt\xC3\xBCrk",
                                            "--kasa=\xC4\xB0kinci"};
    EXPECT_EQ(g_gordu.argumanlar, beklenen);
    EXPECT_EQ(g_gordu.argc, 3);
    EXPECT_EQ(g_gordu.argv1, beklenen[0]);
    // Shown by the host once the application has drawn, not when the
    // application first asks during its set-up.
    EXPECT_FALSE(g_gordu.giristeGorunur);
    EXPECT_FALSE(g_gordu.gosterIsteninceGorunur);
    EXPECT_TRUE(g_gordu.donguneGorunur);
}

TEST(HostCalistir, UygulamaAcilamazsaDongusuzBirleBiter)
{
    g_gordu = {};
    EXPECT_EQ(hostuCalistir(acilamayanUygulama, {QStringLiteral("zelvanto_dare")}), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g_gordu.donguCalisti);
    EXPECT_EQ(hostuCalistir(nullptr, {QStringLiteral("zelvanto_dare")}), 1);
}

TEST(HostCalistir, BeklerkenIstenenBuyutmeGosterilinceUygulanir)
{
    HostPenceresi pencere;
    pencere.gostermeyiBeklet();
    pencere.minimumBoyutAyarla(1024, 640);
    pencere.buyut();
    pencere.goster();
    EXPECT_FALSE(pencere.isVisible());
    pencere.gosterilebilir();
    EXPECT_TRUE(pencere.isVisible());
    // Offscreen a maximised window takes the screen's free area.
    const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size().expandedTo(QSize(1024, 640));
    EXPECT_EQ(pencere.size(), ekran);
}
