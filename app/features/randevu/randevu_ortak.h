#pragma once
// What the appointment screen and its views share: the colours and labels of
// a status, the short weekday names and the way times are written.

#include "data/randevu_modelleri.h"

#include <QRgb>
#include <QString>

struct DareRenk;
class DareStore;

namespace randevu {

struct DurumRengi
{
    QRgb koyu;  // text or border
    QRgb acik;  // background
};

DurumRengi durumRengi(const DareRenk& r, RandevuDurumu durum);
// "Pzt" … "Paz", Monday = 1.
QString kisaGun(int haftaGunu);
// "HH:mm" on the venue's clock.
QString saatYazi(const Tarih& t);
// "HH:mm–HH:mm" of start and end.
QString saatAraligi(const Randevu& r);
// The place column: the table's name when it still exists, else the room,
// else "Herhangi".
QString yerAdi(const DareStore& d, const Randevu& r);

} // namespace randevu
