#pragma once
// The cloud link's outbox as the store keeps it: batches of writes that
// must still reach the cloud, each under a key of its own, saved with the
// change that caused them. The link puts batches in and takes them out
// only through here. A change tells the store once, when the work now
// running is done: a batch is often queued from inside another store
// operation, which tells the store at its own end.

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <functional>

class DareStore;

namespace BulutGidenIslemleri {

// The key a batch is kept under.
QString anahtari(const json::Value& giden);

// Puts the batch at the end, in place of any under the same key; beyond
// `sinir` batches the oldest go. Gives the keys that went to make room,
// oldest first.
QStringList koy(DareStore& d, json::Object giden, qsizetype sinir);
// Takes out the batches `secilen` picks, or only the first of them; gives
// their keys. Nothing picked: nothing changes and nobody is told.
QStringList al(DareStore& d, const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki = false);

// The same rules on a list of the link's own, kept while no store is
// attached; nobody is told.
QStringList koy(json::Array& kutu, json::Object giden, qsizetype sinir);
QStringList al(json::Array& kutu, const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki = false);

} // namespace BulutGidenIslemleri
