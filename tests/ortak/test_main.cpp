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

// Before every static initialiser of the tests: a date built at namespace
// scope is in the venue's zone too, whatever the environment said.
__attribute__((constructor(101))) static void ortamiKur()
{
    setenv("TZ", "Europe/Istanbul", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    tzset();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    DareTestUygulamasi uygulama(argc, argv);
    return RUN_ALL_TESTS();
}
