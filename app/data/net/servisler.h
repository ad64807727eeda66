#pragma once
// The long-lived services start-up makes on the main register. Each is a
// change notifier that lives for the whole run and switches itself on or
// off by the settings; the servers' network work joins them as the local
// network, the secondary registers and the cloud link are built.

#include "core/json.h"
#include "core/tarih.h"
#include "data/moduller.h"
#include "data/net/jova_sunucu.h"
#include "data/net/bulut.h"
#include "data/net/kacak_bekcisi.h"
#include "data/net/ek_dare_sunucusu.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DareStore;
class AppSettings;

// A service that runs while its module is on.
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

// The pool-tablet and TV servers are two of these services; included last,
// since they build on ModulluServis above.
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
