#pragma once
// Where the venue is listed for the member app: a grid cell of half a degree
// of latitude by half a degree of longitude.

#include <QString>

namespace wuz_salon_kurallari {

// "82_57" for Istanbul (41.01, 28.97); both halves rounded toward minus
// infinity, so cells south or west of zero are negative ("-1_0").
QString listeBolge(double enlem, double boylam);

} // namespace wuz_salon_kurallari
