#pragma once
// Texts that a peer sends (a PC agent, a TV app, a pool tablet, a secondary
// register, the cloud) held to a stated length before they reach a stored
// record or an event: one peer must not be able to fill the data file or
// the event log. A character outside the basic plane counts as one and is
// never split.

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace es_girdisi {

// Ids, codes and versions.
inline constexpr qsizetype kimlikSiniri = 64;
// Names: devices, programs, games, players, products.
inline constexpr qsizetype adSiniri = 100;
// Free texts: notes, messages, summaries, reasons.
inline constexpr qsizetype metinSiniri = 500;
// Items of a reported list (addresses, what a clean-up did).
inline constexpr qsizetype ogeSiniri = 32;

// A text that pastes many short items (codes, one to a line).
inline constexpr qsizetype topluMetinSiniri = 64 * 1024;

// The first `karakter` characters of a text.
QString kes(const QString& s, qsizetype karakter);
// The longest start of a text that is at most `birim` UTF-16 code units
// long (QString::size) and does not end inside a surrogate pair: for a
// bound counted in a string's size.
QString kesBirim(const QString& s, qsizetype birim);
// The first `adet` items, each cut to `karakter` characters.
QStringList kes(const QStringList& l, qsizetype karakter, qsizetype adet = ogeSiniri);

// How far a document a peer sent may reach.
struct BelgeSinirlari
{
    // Items of one list, keys of one object.
    qsizetype adet = ogeSiniri;
    // Every number lies within ±sayi.
    qint64 sayi = 1'000'000;
    // Lists and objects inside one another.
    int derinlik = 4;
    // Free texts.
    qsizetype metin = metinSiniri;
};

// Holds a document a peer sent to its bounds, in place. Every text is cut
// by its key: ids ("id", "…Id", the items of "ids") and phone numbers
// ("telefon") to kimlikSiniri, names
// ("ad", "name", "yapan", "yazan", "baslik") to adSiniri, "kodlar" to
// topluMetinSiniri, every other text to the bounds' `metin`; a key longer than
// kimlikSiniri goes with its value. Items beyond the count, numbers out of
// range (or not finite) and what lies deeper than the nesting are dropped,
// so a reader finds its default. Gives
// what went beyond a bound other than a text's length, for a caller that
// refuses such a document whole; nothing when only texts were cut.
std::optional<QString> sinirla(json::Object& belge, const BelgeSinirlari& sinirlar);

} // namespace es_girdisi
