#pragma once
// The one clock of the program. Everything asks it for "now"; tests set it.

#include "core/tarih.h"

namespace saat {

// Now, as a local date-time (the set time when a test has set one).
Tarih simdi();

// Fix the clock at a time; it stays there until moved or released.
void sabitle(const Tarih& an);
// Move a fixed clock forward (or back, with a negative length).
void ilerlet(qint64 us);
inline void ilerletSn(qint64 sn) { ilerlet(sn * Tarih::usSaniye); }
inline void ilerletDk(qint64 dk) { ilerlet(dk * Tarih::usDakika); }
// Back to the system clock.
void serbest();
bool sabitMi();

} // namespace saat
