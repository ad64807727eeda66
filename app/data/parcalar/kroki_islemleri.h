#pragma once
// The floor plan of the cashier floor: a grid cell for every station and token
// machine, from the stored cells and an automatic fill; moving and resetting.

#include "data/dare_store.h"

#include <QStringList>

#include <utility>

namespace KrokiIslemleri {

// Column and row.
using Hucre = std::pair<qint64, qint64>;
using Yerlesim = SiraliHarita<QString, Hucre>;

// A cell for every listed id, in list order; cells are numbered row by row
// over `sutun` columns (at least 1).
Yerlesim krokiYerlesim(const DareStore& d, const QStringList& idler, int sutun = 6);

// Puts the item on the target cell (swapping with the item there) and fixes
// every listed item where it now stands.
void krokiTasi(DareStore& d, const QString& id, qint64 hedefSutun, qint64 hedefSatir, const QStringList& idler,
               int sutun);

void krokiSifirla(DareStore& d);

} // namespace KrokiIslemleri
