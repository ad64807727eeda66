#pragma once
// Keeps the sentence of a PIN wait right while a screen shows it. The
// sentence counts the minutes left; nothing else would change it, so once
// the wait was over the screen still told the cashier to wait a minute.
// While it watches a key it reads the wait again every second: when the
// sentence changes it hands over the new one, when the wait is over an
// empty text, and stops.
//
//     _bekleme.izle(anahtar, _mesaj);      // right after showing the sentence
//     ... [this](const QString& eski, const QString& yeni) {
//             if (_mesaj == eski) { _mesaj = yeni; guncelle(); }  // not if replaced since
//         }

#include "data/pin_deneme_siniri.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class PinBeklemesi : public QObject
{
public:
    using Yaz = std::function<void(const QString& eski, const QString& yeni)>;

    PinBeklemesi(const PinDenemeSiniri& sinir, Yaz yaz, QObject* sahip);

    // Watches the key from now on; gosterilen is the sentence on the screen.
    // A key that does not wait is not watched.
    void izle(const PinAnahtari& anahtar, const QString& gosterilen);
    void birak();

private:
    void tik();

    const PinDenemeSiniri& _sinir;
    Yaz _yaz;
    QTimer _zaman;
    PinAnahtari _anahtar;
    QString _gosterilen;
};
