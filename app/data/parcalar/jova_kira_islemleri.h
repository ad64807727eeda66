#pragma once
// Machines rented into the venue by their owner firms, as the other screens
// see them: which station a running rental occupies.

#include "data/dare_store.h"

#include <QString>

namespace JovaKiraIslemleri {

// Whether the station is the table of a running firm rental ("jova_" and
// the rental's id, state "aktif"). A rental still waiting or already over
// leaves the station to the venue's own prices.
bool jovaKiralik(const DareStore& d, const QString& masaId);

} // namespace JovaKiraIslemleri
