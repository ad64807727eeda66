#include "data/wuz_salon_kurallari.h"

#include <cmath>

namespace wuz_salon_kurallari {
namespace {

qint64 hucre(double derece)
{
    const double h = std::floor(derece * 2);
    // A coordinate that is no number (or absurdly large) must not reach the
    // integer conversion, whose result would be undefined.
    if (!std::isfinite(h) || std::abs(h) > 1e15)
        return 0;
    return static_cast<qint64>(h);
}

} // namespace

QString listeBolge(double enlem, double boylam)
{
    return QString::number(hucre(enlem)) + QLatin1Char('_') + QString::number(hucre(boylam));
}

} // namespace wuz_salon_kurallari
