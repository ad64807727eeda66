// The host program: makes the application object, loads the application
// code from data/app.so beside the executable and runs it in the host's
// window (pencere.cpp).

#include "pencere.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

int main(int argc, char** argv)
{
    const bool ekranYok = qEnvironmentVariableIsEmpty("DISPLAY")
                          && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                          && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (ekranYok) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        std::fprintf(stderr, "Ekran bulunamadı: program ekransız (offscreen) çalışıyor.\n");
    }

    QApplication uygulama(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);

    const QString yol = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so"));
    QLibrary kutuphane(yol);
    auto giris = reinterpret_cast<DareUygulamaFn>(kutuphane.resolve("dare_uygulama"));
    if (!giris)
        std::fprintf(stderr, "Uygulama yüklenemedi: %s\n", qPrintable(kutuphane.errorString()));
    return hostuCalistir(giris, QCoreApplication::arguments());
}
