#include "features/baslangic/kapanis_sinyali.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
QPointer<KapanisSinyali> g_dinleyen;

BOOL WINAPI konsolOlayi(DWORD tur)
{
    if (tur != CTRL_C_EVENT && tur != CTRL_CLOSE_EVENT && tur != CTRL_LOGOFF_EVENT && tur != CTRL_SHUTDOWN_EVENT)
        return FALSE;
    // Called on a thread of its own: the event loop does the work.
    if (KapanisSinyali* k = g_dinleyen.data())
        QMetaObject::invokeMethod(k, &KapanisSinyali::istendi, Qt::QueuedConnection);
    return TRUE;
}
#else
int g_boru[2] = {-1, -1};
struct sigaction g_eskiTerm, g_eskiInt;

void sinyalGeldi(int)
{
    const char c = 1;
    // Only what a signal handler may do: one write to our own socket.
    [[maybe_unused]] const ssize_t n = ::write(g_boru[0], &c, 1);
}
#endif

} // namespace

KapanisSinyali::KapanisSinyali(QObject* ust)
    : QObject(ust)
{
#ifdef Q_OS_WIN
    g_dinleyen = this;
    SetConsoleCtrlHandler(konsolOlayi, TRUE);
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_boru) != 0)
        return;
    _bildirici = new QSocketNotifier(g_boru[1], QSocketNotifier::Read, this);
    connect(_bildirici, &QSocketNotifier::activated, this, [this] {
        char c[16];
        [[maybe_unused]] const ssize_t n = ::read(g_boru[1], c, sizeof c);
        Q_EMIT istendi();
    });
    struct sigaction sa{};
    sa.sa_handler = sinyalGeldi;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, &g_eskiTerm);
    sigaction(SIGINT, &sa, &g_eskiInt);
#endif
}

KapanisSinyali::~KapanisSinyali()
{
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(konsolOlayi, FALSE);
    g_dinleyen = nullptr;
#else
    if (g_boru[0] < 0)
        return;
    sigaction(SIGTERM, &g_eskiTerm, nullptr);
    sigaction(SIGINT, &g_eskiInt, nullptr);
    delete _bildirici;
    ::close(g_boru[0]);
    ::close(g_boru[1]);
    g_boru[0] = g_boru[1] = -1;
#endif
}
