#include "features/shell/pin_beklemesi.h"

#include <utility>

PinBeklemesi::PinBeklemesi(const PinDenemeSiniri& sinir, Yaz yaz, QObject* sahip)
    : QObject(sahip), _sinir(sinir), _yaz(std::move(yaz))
{
    _zaman.setInterval(1000);
    connect(&_zaman, &QTimer::timeout, this, &PinBeklemesi::tik);
}

void PinBeklemesi::izle(const PinAnahtari& anahtar, const QString& gosterilen)
{
    if (_sinir.kalanUs(anahtar) <= 0) {
        birak();
        return;
    }
    _anahtar = anahtar;
    _gosterilen = gosterilen;
    _zaman.start();
}

void PinBeklemesi::birak()
{
    _zaman.stop();
}

void PinBeklemesi::tik()
{
    const QString yeni = _sinir.beklemeMetni(_anahtar).value_or(QString());
    if (yeni.isEmpty())
        _zaman.stop();
    if (yeni == _gosterilen)
        return;
    const QString eski = std::exchange(_gosterilen, yeni);
    _yaz(eski, yeni);
}
