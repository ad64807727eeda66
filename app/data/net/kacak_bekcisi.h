#pragma once
// The watch for play without an open session: while the module is on and
// some console or television is bound to a table, it scans the network every
// few minutes (the first time 20 seconds after watching starts or its
// interval changes) and hands what it saw to the store's check.

#include <QObject>
#include <QPointer>

#include <chrono>

class AgTarayici;
class AppSettings;
class DareStore;
class QTimer;

class KacakBekcisi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KacakBekcisi)

public:
    // The watch's clock: the delay of the first check and the length of
    // the interval's unit (a minute); tests shorten both.
    struct Zamanlar
    {
        std::chrono::milliseconds ilk{20000};
        std::chrono::milliseconds dakika{60000};
    };
    static constexpr std::chrono::seconds taramaSuresi{3};

    KacakBekcisi(DareStore& d, AppSettings& a, QObject* ust = nullptr);
    KacakBekcisi(DareStore& d, AppSettings& a, Zamanlar z, QObject* ust = nullptr);

    // The scanner it uses; none: the program's.
    void tarayiciAyarla(AgTarayici* t) { _tarayici = t; }

    // Watching: the module is on and a device is bound.
    bool acik() const { return _izleniyor; }
    bool kontrolde() const { return _kontrolde; }
    // The interval the periodic check runs at, in minutes; 0 before.
    int aralik() const { return _aralik; }
    // One check now, unless one runs, the module is off or no device is
    // bound; the answer comes later through the store.
    void kontrol();

    bool _gerek() const;
    void _ayarDegisti();

private:
    DareStore& _d;
    AppSettings& _ayarlar;
    Zamanlar _z;
    AgTarayici* _tarayici = nullptr;
    QTimer* _periyodik = nullptr;
    int _aralik = 0;
    bool _izleniyor = false;
    bool _kontrolde = false;
};
