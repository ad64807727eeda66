#pragma once
// The waiting list's edit in place: the form of the waiting-list screen
// saves a changed entry without moving it in the queue.

#include "data/dare_store.h"

#include <optional>

namespace SalonIslemleri {

// Overwrites the entry's name, persons, phone, wishes, note and member by
// its id; its arrival, id, notice time and waiting bill stay. No event is
// logged. "Bekleyen bulunamadı." when the entry has left the queue.
std::optional<QString> bekleyenGuncelle(DareStore& d, const Bekleyen& yeni);

} // namespace SalonIslemleri
