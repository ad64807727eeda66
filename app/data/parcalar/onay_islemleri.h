#pragma once
// Approval requests sent to the owner's phone: the approval dialog opens and
// withdraws them, the owner app's command answers them. Kept in memory only.

#include "data/dare_store.h"

#include <QString>

#include <optional>

namespace OnayIslemleri {

// Queues the request for the owner's app; returns its id.
QString telefondanOnayIste(DareStore& d, const QString& islem);

// Withdraws a waiting request; anything else is left alone.
void onayIptal(DareStore& d, const QString& id);

// The owner's answer; the refusal goes back to the owner app as the
// command's result.
std::optional<QString> onayCevapla(DareStore& d, const QString& id, bool onay, const QString& yapan);

} // namespace OnayIslemleri
