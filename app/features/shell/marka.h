#pragma once
// The brand of each venue type: badge, colours and tagline, the venue type
// every mark currently shows, and the switch of the program's icons.
// Venue types travel by the name of their `Paket` value ("ps", "poolPs", …).

#include "data/moduller.h"

#include <QList>
#include <QRgb>
#include <QString>

class QWidget;

struct PaketMarkasi
{
    QString rozet;   // badge label
    QRgb renk;       // brand colour
    QString slogan;  // tagline
};

namespace marka {

// The eight venue types in their declared order.
const QStringList& paketler();
// Unknown names get the PlayStation brand.
PaketMarkasi paketMarkasi(const QString& paket);
// The gradient of a mixed type's badge, left to right; empty for the others.
QList<QRgb> paketRenkleri(const QString& paket);
// First gradient colour, else the brand colour.
QRgb markaRengi(const QString& paket);

// The venue type every mark shows; "ps" until the settings say otherwise.
QString markaPaketi();
void markaPaketiAyarla(const QString& paket);
void markaPaketiAyarla(Paket paket);

// Give the window and the program's shortcuts the icon of the venue type.
// Runs once per type change; never fails (problems go to the debug log).
void paketSimgesiniUygula(QWidget* pencere, const QString& paket);
void paketSimgesiniUygula(QWidget* pencere, Paket paket);
// Forget the type last applied (tests).
void uygulananiUnut();

} // namespace marka
