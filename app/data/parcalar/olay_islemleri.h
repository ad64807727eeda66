#pragma once
// The event log and the owner's notices as screens and servers write to
// them: one entry, and the store told at once, so the data file keeps it
// and the transaction log shows it without waiting for the next change at
// the register.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <optional>

class DareStore;

namespace OlayIslemleri {

// Appends the event and notifies once. The event's
// time is `an` when given (the moment of what it reports), else now.
void olayKaydet(DareStore& d, const QString& tur, const QString& aciklama,
                const std::optional<QString>& masaId = std::nullopt, const std::optional<Tarih>& an = std::nullopt);

// Queues a notice for the owner's app and
// notifies once.
void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk);

// One happening that goes both to the event log and to the owner's app:
// the event and the notice are written, then the store is told once.
void olayVeBildirim(DareStore& d, const QString& tur, const QString& aciklama, const QString& bildirimTuru,
                    const json::Object& yuk);

} // namespace OlayIslemleri
