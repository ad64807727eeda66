#pragma once
// Discount proposals for the hours in which most tables stay empty, read
// from the closed bills of the last four weeks.

#include "data/dare_store.h"

#include <QList>
#include <QString>

#include <set>

struct BosSaatOnerisi
{
    std::set<int> gunler; // 1 = Monday … 7 = Sunday
    int basSaat = 0;
    int bitSaat = 0; // exclusive, up to 24
    double doluluk = 0;
    int indirimYuzdesi = 10;

    // "22:00–00:00".
    QString saatYazisi() const;
    // "Pzt–Cum" for three or more days in a row, else "Cmt, Paz".
    QString gunYazisi() const;
};

struct BosSaatSonucu
{
    int gunSayisi = 0; // whole days of history looked at, 0 to 28
    QList<BosSaatOnerisi> oneriler; // best first, at most 6
};

namespace BosSaatIslemleri {

BosSaatSonucu bosSaatOnerileri(const DareStore& d);

} // namespace BosSaatIslemleri
