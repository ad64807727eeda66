#pragma once
// Whether a client station's PC agent is connected, as the screens of the
// floor ask it. The agent server answers once it is linked in; until then,
// and whenever no server runs, every station reads as not connected. Tests
// put a fake answer here.

#include <QString>

#include <functional>

namespace ajan_durumu {

using Sorgu = std::function<bool(const QString& masaId)>;

// The answer in force; empty means no agent server.
inline Sorgu& sorgu()
{
    static Sorgu s;
    return s;
}

inline bool bagli(const QString& masaId)
{
    const Sorgu& s = sorgu();
    return s && s(masaId);
}

} // namespace ajan_durumu
