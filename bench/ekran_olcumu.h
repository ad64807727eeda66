#pragma once
// What the screen measurements share: letting the event loop run what was
// posted, and the median and the largest of a series of timings.

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <vector>

namespace ekran_olcumu {

// Runs what the event loop has posted, deferred deletions included; `tur`
// times, for work that posts more work.
inline void bekle(int tur = 1)
{
    for (int i = 0; i < tur; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Ozet
{
    double ortanca, enCok;
};

inline Ozet ozet(std::vector<double> l)
{
    std::sort(l.begin(), l.end());
    return {l[l.size() / 2], l.back()};
}

} // namespace ekran_olcumu
