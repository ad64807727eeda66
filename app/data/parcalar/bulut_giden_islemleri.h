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

// Answers to requests that the cloud may bring again: a read made before an
// answer landed lists its request as new, also after a restart. One on
// record is never taken nor answered again. The record outlives the age at
// which the cloud drops a request nobody answered (six hours) and holds the
// newest answers at most.
inline constexpr qint64 cevaplananOmruSn = 7 * 3'600;
inline constexpr qsizetype cevaplananSiniri = 1000;

// The key of the answer to a guest's QR request, its batch's key too.
QString qrAnahtari(const QString& istekId);
bool cevaplandiMi(const DareStore& d, const QString& anahtar);
// Puts an answer on record now and drops those past the age or the bound;
// false, and nothing changes, when it is on record already.
bool cevaplandiYaz(DareStore& d, const QString& anahtar);

} // namespace BulutGidenIslemleri
