// Fuzz driver of the reader of PlayStation discovery answers: the bytes are
// a datagram any host may send back to the sweep. Stops on memory and
// undefined-behaviour faults, on a state other than the two it knows, and on
// a host name that is not trimmed or runs past its line.

#include "data/net/ag_tarayici.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QByteArray girdi(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const auto c = ag_tarayici::psCevabi(girdi);
    if (!c)
        return 0;
    if (c->first != QLatin1String("acik") && c->first != QLatin1String("dinlenme"))
        std::abort();
    if (c->second != c->second.trimmed() || c->second.contains(u'\n'))
        std::abort();
    return 0;
}
