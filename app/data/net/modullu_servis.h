#pragma once
// A long-lived service that runs while its module is on: the base of the
// TV app server and the pool-tablet server, which start-up switches on and
// off with the settings.

#include "data/moduller.h"

#include <QObject>

class DareStore;
class AppSettings;

class ModulluServis : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModulluServis)

public:
    ModulluServis(DareStore& d, AppSettings& ayarlar, Modul modul, QObject* ust = nullptr);

    bool calisiyor() const { return _calisiyor; }
    // Starts the service when its module is on and it is neither running
    // nor stopped by a failed start; stops it when the module is off.
    void kontrol();

Q_SIGNALS:
    // The service's own state changed (running, its connections, what its
    // apps reported); the store's changes are the store's signal.
    void degisti();

protected:
    virtual bool baslat() { return true; }
    virtual void durdur() {}

    DareStore& _d;
    AppSettings& _ayarlar;

private:
    Modul _modul;
    bool _calisiyor = false;
    bool _baslatilamadi = false;
};
