#include "data/net/kacak_bekcisi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ag_tarayici.h"
#include "data/parcalar/kacak_islemleri.h"

#include <QTimer>

#include <algorithm>

KacakBekcisi::KacakBekcisi(DareStore& d, AppSettings& a, QObject* ust) : KacakBekcisi(d, a, Zamanlar{}, ust) {}

KacakBekcisi::KacakBekcisi(DareStore& d, AppSettings& a, Zamanlar z, QObject* ust)
    : QObject(ust), _d(d), _ayarlar(a), _z(z)
{
    connect(&_ayarlar, &AppSettings::degisti, this, &KacakBekcisi::_ayarDegisti);
    connect(&_d, &DareStore::degisti, this, &KacakBekcisi::_ayarDegisti);
    _ayarDegisti();
}

bool KacakBekcisi::_gerek() const
{
    if (!_ayarlar.modulAcik(Modul::kacakOyun))
        return false;
    return std::any_of(_d.agCihazlari.begin(), _d.agCihazlari.end(),
                       [](const AgCihazKaydi& k) { return k.masaId.has_value(); });
}

void KacakBekcisi::_ayarDegisti()
{
    const bool gerek = _gerek();
    const int dakika = std::clamp(_ayarlar.kacakKontrolDakika, 1, 60);
    if (gerek && (!_izleniyor || _aralik != dakika)) {
        delete _periyodik;
        _aralik = dakika;
        _periyodik = new QTimer(this);
        connect(_periyodik, &QTimer::timeout, this, &KacakBekcisi::kontrol);
        _periyodik->start(_z.dakika * dakika);
        _izleniyor = true;
        // Left running when watching stops: the check then finds nothing
        // to do.
        QTimer::singleShot(_z.ilk, this, &KacakBekcisi::kontrol);
    } else if (!gerek && _izleniyor) {
        delete _periyodik;
        _periyodik = nullptr;
        _izleniyor = false;
        KacakIslemleri::kacakUyarilariniKaldir(_d);
    }
}

void KacakBekcisi::kontrol()
{
    if (_kontrolde || !_gerek())
        return;
    AgTarayici* t = _tarayici ? _tarayici : AgTarayici::program();
    if (!t)
        return;
    _kontrolde = true;
    QPointer<KacakBekcisi> ben(this);
    t->tara(taramaSuresi, [ben](std::optional<QList<ag_tarayici::AgCihazi>> cihazlar) {
        if (!ben)
            return;
        ben->_kontrolde = false;
        // A scan that could not run says nothing about the tables.
        if (!cihazlar)
            return;
        QList<AgGozlem> gozlemler;
        for (const ag_tarayici::AgCihazi& c : *cihazlar) {
            if (!c.ps() && !c.tv())
                continue;
            AgGozlem g;
            g.ip = c.ip;
            g.ps = c.ps();
            g.ad = c.cihazAdi;
            g.acik = c.ps() ? c.psDurumu == QLatin1String("acik") : c.tvDurumu != QLatin1String("bekleme");
            gozlemler.append(g);
        }
        KacakIslemleri::kacakKontrol(ben->_d, gozlemler);
    });
}
