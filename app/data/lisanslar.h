#pragma once
// The venue's own register of game and software licences, game accounts and
// permits; entries that run out are warned about a fortnight ahead.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <optional>

enum class LisansTuru { oyun, yazilim, steam, belge };

template <>
struct json::EnumAdlari<LisansTuru>
{
    static constexpr std::array<std::string_view, 4> adlar{"oyun", "yazilim", "steam", "belge"};
};

// Display text of a kind ("Oyun hesabı" for steam).
QString etiket(LisansTuru tur);

struct YazilimLisansi
{
    // Entries that end within this many days (or have ended) are warned about.
    static constexpr int uyariGunu = 15;

    QString id;
    QString ad;
    LisansTuru tur = LisansTuru::oyun;
    qint64 adet = 1;
    std::optional<Tarih> bitis;
    // For a game account, the login that the lending line on a bill shows.
    QString hesap;
    QString not_; // "not" is a C++ operator word
    // Fee of lending a game account to a table, kuruş; 0 when none.
    qint64 ucret = 0;

    // Whole calendar days from the given day to the end day: 0 on the end
    // day, negative after it; nothing without an end date. The time of day
    // of either side does not count.
    std::optional<qint64> kalanGun(const Tarih& gun) const;
    bool yaklasiyor(const Tarih& gun) const;

    json::Object toJson() const;
    static YazilimLisansi fromJson(const json::Object& o);

    bool operator==(const YazilimLisansi&) const = default;
};
