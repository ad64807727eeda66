// Fuzz driver of the reader of SSDP answers: the bytes are a datagram any
// device of the network may send to the scanner. Stops on memory and
// undefined-behaviour faults, and when a header breaks the reader's own
// promises: a trimmed, lower-case name without a colon and a trimmed value.

#include "data/net/ag_tarayici.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QByteArray girdi(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const QHash<QString, QString> b = ag_tarayici::ssdpBasliklari(girdi);
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (it.key() != it.key().trimmed() || it.key() != it.key().toLower())
            std::abort();
        if (it.value() != it.value().trimmed() || it.key().contains(u':'))
            std::abort();
    }
    return 0;
}
