// Fuzz driver of the head reader of the local-network servers: the bytes
// are what a peer on the network sent before its body. Stops on memory and
// undefined-behaviour faults, and when a head taken breaks the reader's own
// promises: a length within the bounds it was given, a head no longer than
// what was read, a path that starts with "/" and holds no control byte.

#include "core/http/http_basi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QByteArray girdi(reinterpret_cast<const char*>(veri), qsizetype(boy));
    http::Sinirlar s;
    s.basEnFazla = 1024;
    s.baslikEnFazla = 8;
    s.govdeEnFazla = 4096;
    const http::BasSonucu b = http::basOku(girdi, s);
    if (b.durum != http::Okuma::tamam)
        return 0;
    if (b.basBoyu > girdi.size() || b.basBoyu > s.basEnFazla || b.govdeBoyu < 0 || b.govdeBoyu > s.govdeEnFazla)
        std::abort();
    if (!b.istek.hedef.startsWith('/') || b.istek.basliklar.size() > s.baslikEnFazla)
        std::abort();
    for (const char c : b.istek.yol)
        if (static_cast<unsigned char>(c) < 0x20)
            std::abort();
    // Whatever was taken can be answered.
    if (http::hataYaniti(b.durum).yaz().isEmpty())
        std::abort();
    return 0;
}
