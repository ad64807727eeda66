#pragma once
// Texts that a peer sends (a PC agent, a TV app, a pool tablet, a secondary
// register, the cloud) held to a stated length before they reach a stored
// record or an event: one peer must not be able to fill the data file or
// the event log. A character outside the basic plane counts as one and is
// never split.

#include <QString>
#include <QStringList>

namespace es_girdisi {

// Ids, codes and versions.
inline constexpr qsizetype kimlikSiniri = 64;
// Names: devices, programs, games, players, products.
inline constexpr qsizetype adSiniri = 100;
// Free texts: notes, messages, summaries, reasons.
inline constexpr qsizetype metinSiniri = 500;
// Items of a reported list (addresses, what a clean-up did).
inline constexpr qsizetype ogeSiniri = 32;

// The first `karakter` characters of a text.
QString kes(const QString& s, qsizetype karakter);
// The first `adet` items, each cut to `karakter` characters.
QStringList kes(const QStringList& l, qsizetype karakter, qsizetype adet = ogeSiniri);

} // namespace es_girdisi
