#include "features/shell/pin_beklemesi.h"

#include <utility>

PinBeklemesi::PinBeklemesi(const PinDenemeSiniri& sinir, QString& mesaj, std::function<void()> ciz, QObject* sahip)
    : QObject(sahip), _sinir(sinir), _mesaj(mesaj), _ciz(std::move(ciz))
{
    _zaman.setInterval(1000);
    connect(&_zaman, &QTimer::timeout, this, &PinBeklemesi::tik);
}

void PinBeklemesi::izle(const PinAnahtari& anahtar)
{
    if (_sinir.kalanUs(anahtar) <= 0) {
        _zaman.stop();
        return;
    }
    _anahtar = anahtar;
    _gosterilen = _mesaj;
    _zaman.start();
}

void PinBeklemesi::tik()
{
    if (_mesaj != _gosterilen) { // another message took its place
        _zaman.stop();
        return;
    }
    const QString yeni = _sinir.beklemeMetni(_anahtar).value_or(QString());
    if (yeni.isEmpty())
        _zaman.stop();
    if (yeni == _gosterilen)
        return;
    _mesaj = _gosterilen = yeni;
    _ciz();
}
