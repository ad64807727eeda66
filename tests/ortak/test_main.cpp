// The one main of every test executable: one Qt application object for the
// whole run, as the timers, sockets and widgets under test need. Tests run
// in the venue's time zone and without a display, however they are started.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#ifdef DARE_TEST_GUI
#include <QApplication>
using DareTestUygulamasi = QApplication;
#else
#include <QCoreApplication>
using DareTestUygulamasi = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    setenv("TZ", "Europe/Istanbul", 1);
    tzset();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    DareTestUygulamasi uygulama(argc, argv);
    return RUN_ALL_TESTS();
}
