#pragma once
// Amounts are whole kuruş in a qint64; these turn typed lira into kuruş,
// round up to a step and print an amount the Turkish way.

#include <QString>
#include <QtGlobal>

namespace money {

// "1.234,56 TL", "−1,50 TL" (U+2212), "1.000 TL".
QString formatTl(qint64 kurus);

// Lira to kuruş, rounded halves away from zero. A non-finite or
// out-of-range value gives 0.
qint64 tl(double lira);

// Smallest multiple of step not below amount; the amount itself when the
// step is below 2 or the amount below 1.
qint64 roundUpTo(qint64 amount, qint64 step);

} // namespace money
