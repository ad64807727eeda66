#include "data/net/modullu_servis.h"

#include "data/app_settings.h"
#include "data/dare_store.h"

#include <QTimer>

ModulluServis::ModulluServis(DareStore& d, AppSettings& ayarlar, Modul modul, QObject* ust)
    : QObject(ust), _d(d), _ayarlar(ayarlar), _modul(modul)
{
}

void ModulluServis::kontrol()
{
    const bool acik = _ayarlar.modulAcik(_modul);
    if (acik && !_calisiyor && !_baslatilamadi) {
        _calisiyor = baslat();
        _baslatilamadi = !_calisiyor;
        Q_EMIT degisti();
    } else if (!acik && _calisiyor) {
        durdur();
        _calisiyor = false;
        Q_EMIT degisti();
    }
}
