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

// The table a rented machine's agent belongs to: the live rental `kiraId`
// ("aktif" or "geriAliniyor") whose stored agent key digest is `ozet`
// (SHA-256, lower-case hex), when its station exists, is a client station
// and client stations are served. None otherwise.
const Station* jovaKiraMasasi(const DareStore& d, const QString& kiraId, const QString& ozet);

// The live rental whose machine pairs by itself on this table (it has an
// agent key digest); such a table takes no pairing by code.
const JovaKira* jovaOtomatikKira(const DareStore& d, const QString& masaId);

} // namespace JovaKiraIslemleri
