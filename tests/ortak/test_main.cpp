// The one main of every test executable: one Qt application object for the
// whole run, as the timers, sockets and widgets under test need. Tests run
// in the venue's time zone and without a display, however they are started,
// and in a home folder of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#ifdef DARE_TEST_GUI
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
using DareTestUygulamasi = QApplication;
#else
#include <QCoreApplication>
using DareTestUygulamasi = QCoreApplication;
#endif
#include <QByteArray>

namespace {

// The scratch home this process made; a test program started by a test goes
// on in its parent's and leaves it alone. Plain characters: the folder goes
// at exit, after the program's objects.
char g_ev[4096] = {};

// The home and folder variables every test starts with.
const char* const evDegiskenleri[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                      "XDG_STATE_HOME", "XDG_CACHE_HOME",  "XDG_RUNTIME_DIR"};
std::vector<std::pair<std::string, std::string>>& evOrtami()
{
    static std::vector<std::pair<std::string, std::string>> l;
    return l;
}

void eviSil()
{
    if (!g_ev[0])
        return;
    std::error_code hata;
    std::filesystem::remove_all(g_ev, hata);
}

// What the program writes into the user's folders (its autostart entry,
// caches, settings a library keeps) lands in a folder of this run, never in
// the folders of whoever runs the tests. The user's configuration folder is
// kept in DARE_TEST_GERCEK_AYAR for the test that checks it is left alone.
void eviKur()
{
    const auto sakla = [] {
        for (const char* d : evDegiskenleri)
            if (const char* v = std::getenv(d))
                evOrtami().emplace_back(d, v);
    };
    if (const char* ev = std::getenv("DARE_TEST_EVI"); ev && *ev) {
        sakla();
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string sablon = std::string(tmp && *tmp ? tmp : "/tmp") + "/dare-test-ev-XXXXXX";
    if (sablon.size() >= sizeof g_ev || !mkdtemp(sablon.data())) {
        std::perror("dare test: geçici ev klasörü açılamadı");
        std::_Exit(1);
    }
    std::copy(sablon.begin(), sablon.end(), g_ev);
    std::atexit(eviSil);
    const char* home = std::getenv("HOME");
    const char* ayar = std::getenv("XDG_CONFIG_HOME");
    const std::string gercekAyar =
        ayar && *ayar ? std::string(ayar) : std::string(home && *home ? home : "") + "/.config";
    setenv("DARE_TEST_GERCEK_AYAR", gercekAyar.c_str(), 1);
    setenv("DARE_TEST_EVI", g_ev, 1);
    setenv("HOME", g_ev, 1);
    const struct
    {
        const char* degisken;
        const char* klasor;
    } klasorler[] = {
        {"XDG_CONFIG_HOME", "/.config"},  {"XDG_DATA_HOME", "/.local/share"}, {"XDG_STATE_HOME", "/.local/state"},
        {"XDG_CACHE_HOME", "/.cache"},    {"XDG_RUNTIME_DIR", "/run"},
    };
    for (const auto& k : klasorler) {
        // The runtime folder holds no files that outlive the session, but
        // the sockets of the user's sound server: one that is set stays.
        if (std::string_view(k.degisken) == "XDG_RUNTIME_DIR" && std::getenv(k.degisken))
            continue;
        const std::string yol = std::string(g_ev) + k.klasor;
        std::error_code hata;
        std::filesystem::create_directories(yol, hata);
        // The runtime folder is the user's alone, as the toolkit checks.
        chmod(yol.c_str(), 0700);
        setenv(k.degisken, yol.c_str(), 1);
    }
    sakla();
}

// A test that points a folder variable elsewhere (a temporary folder of its
// own, gone with it) does not hand that to the tests after it.
class EvKoruyucu final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const auto& [degisken, deger] : evOrtami())
            if (qgetenv(degisken.c_str()) != QByteArray::fromStdString(deger))
                qputenv(degisken.c_str(), QByteArray::fromStdString(deger));
    }
};

#ifdef DARE_TEST_GUI
// At each test's end: a dialog still awaited (tests/ui/dialog_bekcisi.h) is
// the test's failure and is awaited no more, and a modal window left open
// is closed, so that neither answers nor blocks the next test.
class PencereTemizleyici final : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const QList<QTimer*> bekciler =
            qApp->findChildren<QTimer*>(QStringLiteral("dialogBekcisi"), Qt::FindDirectChildrenOnly);
        for (QTimer* z : bekciler) {
            ADD_FAILURE() << "beklenen pencere açılmadı: " << z->property("beklenen").toString().toStdString();
            delete z;
        }
        // Closing one may show the one it was over.
        for (int i = 0; i < 50; ++i) {
            const QPointer<QWidget> m = QApplication::activeModalWidget();
            if (!m)
                break;
            if (auto* dlg = qobject_cast<QDialog*>(m.data()))
                dlg->reject();
            else
                m->close();
            if (m && m->isVisible())
                m->hide();
        }
    }
};
#endif

} // namespace

// Before every static initialiser of the tests: a date built at namespace
// scope is in the venue's zone too, whatever the environment said.
__attribute__((constructor(101))) static void ortamiKur()
{
    setenv("TZ", "Europe/Istanbul", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    tzset();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    eviKur();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    DareTestUygulamasi uygulama(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EvKoruyucu);
#ifdef DARE_TEST_GUI
    ::testing::UnitTest::GetInstance()->listeners().Append(new PencereTemizleyici);
#endif
    return RUN_ALL_TESTS();
}
