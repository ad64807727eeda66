// The entry of the application code: the host calls dare_uygulama once,
// after it has made the application object and the window.

#include "core/izleme.h"
#include "data/net/http_sunucusu.h"
#include "features/baslangic/baslangic.h"
#include "platform/host_arayuzu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

extern "C" __attribute__((visibility("default"))) int dare_uygulama(DareHost* host)
{
    if (!host || !host->pencere)
        return 1;
    // The error reporter first, so that whatever follows is watched.
    Izleme::baslat();
    // The local-network servers may hold many connections; the descriptors
    // the data file needs stay free beside them.
    (void)http::Sunucu::taniticiSiniriniYukselt();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto* ceviri = new QTranslator(qApp);
    if (ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(ceviri);

    Baslangic::ureticiHizmetleri = true;
    // Nothing when another running program holds the data folder: it said
    // so, and this one ends without touching the data.
    return Baslangic::programiBaslat(*host->pencere) ? 0 : 1;
}
