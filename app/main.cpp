// The entry of the application code: the host calls dare_uygulama once,
// after it has made the application object and the window.

#include "core/izleme.h"
#include "data/net/http_sunucusu.h"
#include "features/baslangic/baslangic.h"
#include "features/baslangic/yeni_yonetici_ekrani.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "platform/host_arayuzu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// Without a screen nobody sees the window: the console says which screen
// the program came up on, once the event loop runs.
void ekransizsaNeAcildiginiSoyle(const Baslangic& baslangic)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    QTimer::singleShot(0, &baslangic, [&baslangic] {
        const QWidget* kok = baslangic.kokEkrani();
        const char* satir = "Program açıldı.";
        if (baslangic.kok() == Baslangic::Kok::kayitHatasi)
            satir = "Veri klasörü açılamadı: program hata ekranında bekliyor.";
        else if (baslangic.kok() == Baslangic::Kok::ekKasa)
            satir = "Program açıldı: ek kasa ekranı hazır.";
        else if (kok && kok->findChild<YeniYoneticiEkrani*>())
            satir = "Program açıldı: ilk yönetici hesabı bekleniyor.";
        else if (kok && kok->findChild<GirisEkrani*>())
            satir = "Program açıldı: kilit ekranı hazır, PIN bekleniyor.";
        std::fprintf(stderr, "%s\n", satir);
    });
}

} // namespace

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
    Baslangic* baslangic = Baslangic::programiBaslat(*host->pencere);
    if (!baslangic)
        return 1;
    ekransizsaNeAcildiginiSoyle(*baslangic);
    return 0;
}
