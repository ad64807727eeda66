#pragma once
// The cloud link's outbox as the store keeps it: batches of writes that
// must still reach the cloud, each under a key of its own, saved with the
// change that caused them. The link puts batches in and takes them out
// only through here. A change tells the store once, when the work now
// running is done: a batch is often queued from inside another store
// operation, which tells the store at its own end.

#include "core/json.h"

#include <QString>
#include <QSet>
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
// answer landed lists its request as new, also after a restart, and so does
// every read while an answer the cloud refused leaves the request new. One
// on record is never taken nor answered again.
//
// An answer stays on record while a poll still lists its request, and after
// that for longer than a request lives unanswered in the cloud (six hours):
// its time is when it was answered or last listed. Ages are told by the
// register's clock, which can be set; only a poll that read its whole
// listing can tell that a request is gone, so the age alone never drops an
// answer. `cevaplananSiniri` only guards the document: a venue answering a
// request every three seconds for seven hours stays below it.
inline constexpr qint64 cevaplananOmruSn = 7 * 3'600;
inline constexpr qint64 cevaplananTazelemeSn = 3'600;
inline constexpr qsizetype cevaplananSiniri = 10'000;
// The answers and the empty places moves leave between them (which go as
// the oldest answers ahead of them go): a first answer kept for long would
// otherwise let them pile up behind it.
inline constexpr qsizetype cevaplananYerSiniri = 2 * cevaplananSiniri;
// What one poll writes at most of the answers it moves and drops (their
// text in the data file's change log, reckoned high); the rest waits for
// the next polls, the new times taken in held meanwhile. Polls come every
// few seconds and the keeper saves within three, so a save holds a share or
// two, well within a save's 64 KB, however many answers a poll lists: the
// 5,000 answers of a kind listed an hour past their time go out over some
// 25 to 50 polls.
inline constexpr qsizetype cevaplananPoldaYazilan = 16 * 1024;

// The keys of the answers to a guest's QR request and to a member's
// request, their batches' keys too.
QString qrAnahtari(const QString& istekId);
QString wuzAnahtari(const QString& istekId);
bool cevaplandiMi(const DareStore& d, const QString& anahtar);
// Puts an answer on record now; beyond the bound the oldest go. False, and
// nothing changes, when it is on record already.
bool cevaplandiYaz(DareStore& d, const QString& anahtar);
// What a poll's listing of the requests whose keys begin with `onEk` tells
// the record: an answer whose request it lists is kept from now (its time
// is set anew once it is an hour old, or ahead of the clock); one it does
// not list goes when its time is past the age, the listing was read whole
// (`butun`) and its batch no longer waits in the outbox. The oldest first,
// up to `cevaplananPoldaYazilan`: a new time beyond that is held by the
// record and written by a later poll (until then it counts as the answer's
// time), and an answer beyond it that should go goes later. Nothing held
// outlives the program: after a restart an answer has its written time. The
// store is told once when the document changed.
void listelenenleriIsle(DareStore& d, const QString& onEk, const QSet<QString>& listelenenler, bool butun);

} // namespace BulutGidenIslemleri
