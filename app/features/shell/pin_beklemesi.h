#pragma once
// Keeps the sentence of a PIN wait right while a screen shows it. The
// sentence counts the minutes left; nothing else would change it, so once
// the wait was over the screen still told the cashier to wait a minute.
// While it watches a key it reads the wait again every second and puts the
// new sentence into the screen's message (an empty one once the wait is
// over), then has the screen draw it again. A message that took the
// sentence's place meanwhile is left alone.
//
//     _pinBeklemesi = new PinBeklemesi(d.pinDenemeleri, _mesaj, [this] { guncelle(); }, this);
//     ...
//     _mesaj = *d.pinDenemeleri.beklemeMetni(anahtar);
//     _pinBeklemesi->izle(anahtar);

#include "data/pin_deneme_siniri.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class PinBeklemesi : public QObject
{
public:
    PinBeklemesi(const PinDenemeSiniri& sinir, QString& mesaj, std::function<void()> ciz, QObject* sahip);

    // Watches the key from now on, the message holding its sentence. A key
    // that does not wait is not watched.
    void izle(const PinAnahtari& anahtar);

private:
    void tik();

    const PinDenemeSiniri& _sinir;
    QString& _mesaj;
    std::function<void()> _ciz;
    QTimer _zaman;
    PinAnahtari _anahtar;
    QString _gosterilen;
};
