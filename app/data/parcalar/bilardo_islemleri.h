#pragma once
// The score of a billiard match kept on a table's open session, changed
// from the score window: every step goes through here, so that the match
// log follows and the store is told once.

#include "data/bilardo.h"

#include <QString>

#include <functional>
#include <optional>

class DareStore;

namespace BilardoIslemleri {

// One step of the match on the station's session (a point, a foul, undo,
// rematch, finishing by hand), then the match log is brought up to date and
// the store notified. Refused, with nothing changed, when the station holds
// no session with a match.
std::optional<QString> macAdimi(DareStore& d, const QString& masaId, const std::function<void(BilardoMac&)>& adim);

} // namespace BilardoIslemleri
