// The host program: makes the application object and the window, loads the
// application code from data/app.so beside the executable and runs the
// event loop.

#include "pencere.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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
    if (!giris) {
        std::fprintf(stderr, "Uygulama yüklenemedi: %s\n", qPrintable(kutuphane.errorString()));
        return 2;
    }

    HostPenceresi pencere;
    DareHost host;
    host.pencere = &pencere;
    host.argc = argc;
    host.argv = argv;
    if (const int sonuc = giris(&host); sonuc != 0)
        return sonuc;

    // A development aid: DARE_EKRAN_GORUNTUSU=dosya.png saves the window
    // once it has been drawn and ends the program.
    const QString goruntu = qEnvironmentVariable("DARE_EKRAN_GORUNTUSU");
    if (!goruntu.isEmpty()) {
        QTimer::singleShot(1500, &pencere, [&pencere, goruntu] {
            pencere.grab().save(goruntu);
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}
