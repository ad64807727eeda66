#pragma once
// The devices that paired on the local-network servers (agents, TV apps,
// pool tablets), as the data document keeps them: by the server's kind,
// each address with the codes it paired with. A server takes such a code
// from such an address at once, also after a restart, while a flood of
// guesses makes new devices wait their turn. Bounded: a server keeps its
// newest addresses, an address its newest codes.

#include <QList>
#include <QString>

#include <utility>

class DareStore;

namespace EslesmeIslemleri {

// Addresses kept per server, and codes per address.
inline constexpr qsizetype enFazlaAdres = 256;
inline constexpr qsizetype adresBasinaKod = 4;

// Remembers the pairings (address, code) of the server `tur` that the
// document does not hold yet, and notifies once; nothing, and no
// notification, when it holds them all. A pairing without a code or an
// address is not remembered.
void eslesenleriHatirla(DareStore& d, const QString& tur, const QList<std::pair<QString, QString>>& eslesenler);

// Whether the document holds this pairing of the server `tur`.
bool hatirlaniyor(const DareStore& d, const QString& tur, const QString& adres, const QString& kod);

} // namespace EslesmeIslemleri
