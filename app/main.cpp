// Start-up of the application code: the host calls dare_uygulama once.

#include "platform/host_arayuzu.h"

#include <QLabel>
#include <QWidget>

extern "C" __attribute__((visibility("default"))) int dare_uygulama(DareHost* host)
{
    if (!host || !host->pencere)
        return 1;
    PencereHizmeti* p = host->pencere;
    p->baslikAyarla(QStringLiteral("zelvanto PS · Dare"));
    p->minimumBoyutAyarla(1024, 640);
    p->icerikAyarla(new QWidget);
    p->buyut();
    p->goster();
    p->odakla();
    return 0;
}
