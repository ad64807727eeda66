#pragma once
// Gaps in which the register was down without a clean shutdown: whether to ask
// about one, its record, and freezing the time of the tables that ran through it.

#include "data/dare_store.h"

#include <QList>
#include <QString>

namespace KesintiIslemleri {

// Open sessions whose time runs: not a quick sale, not stopped for the
// bill, not paused.
QList<Session> isleyenMasalar(const DareStore& d);

bool kesintiAdayi(const DareStore& d, const Tarih& sonNabiz, const Tarih& simdi, bool temizKapandi);

// Records the gap; when it counts as an outage, the tables that were
// running through it get a pause over it.
KesintiKaydi kesintiKaydet(DareStore& d, const Tarih& bas, const Tarih& bit, bool kesinti, bool muhtemel);

// Switches the decision of a record; returns how many of its tables could
// not be changed (their bill is gone or its time is already stopped).
int kesintiDegistir(DareStore& d, const QString& id, bool kesinti);

// "5.3 14:07": day and month without leading zeros.
QString saatYazi(const Tarih& an);

} // namespace KesintiIslemleri
