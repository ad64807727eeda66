#pragma once
// Business days and the preset reporting periods. A business day begins at
// the end-of-day minute, so at 03:00 with the day ending at 06:00 it is
// still yesterday for every report.

#include "core/tarih.h"

#include <QString>

#include <array>
#include <optional>

namespace ortak {

// The end-of-day minute (0..1439) the settings publish program-wide, so
// that these helpers need no settings object.
int gunSonuSaati();

// Start of the business day that holds t.
Tarih isGunuBasi(const Tarih& t);

// A reporting period: [bas, son), son being the start of the first business
// day after it.
struct Aralik
{
    Tarih bas;
    Tarih son;
    friend bool operator==(const Aralik&, const Aralik&) = default;
};

} // namespace ortak

enum class HazirAralik { bugun, dun, yediGun, otuzGun, buAy, gecenAy, ozel };

namespace ortak {

inline constexpr std::array<HazirAralik, 7> hazirAraliklar{
    HazirAralik::bugun, HazirAralik::dun, HazirAralik::yediGun, HazirAralik::otuzGun,
    HazirAralik::buAy, HazirAralik::gecenAy, HazirAralik::ozel};

QString etiket(HazirAralik a);
// The period of a preset at the moment `simdi`.
Aralik aralik(HazirAralik a, const Tarih& simdi);
// The custom range for `ozel` when one is given, else the preset now.
Aralik aralikHesapla(HazirAralik a, const std::optional<Aralik>& ozel);

// The last preset a report screen picked; `bugun` at start, never saved.
extern HazirAralik sonRaporAraligi;

} // namespace ortak
