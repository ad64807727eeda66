#pragma once
// Whether a tournament's cash prize has already left the till.

#include "data/dare_store.h"

namespace SalonIslemleri {

// The tournament's own mark, or, for data written before the mark existed,
// a prize movement that names the tournament.
bool odulOdendiMi(const DareStore& d, const Turnuva& t);

} // namespace SalonIslemleri
