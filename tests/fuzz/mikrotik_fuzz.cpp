// Fuzz driver of the router client's reading of what the router answers:
// the body of a reply, the error text made of it, and the queues taken as
// the venue's own from a listing. Stops on memory and undefined-behaviour
// faults, on an error text outside its form, and on a queue id that could
// leave the queue's path.

#include "data/net/ag_cihazi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QByteArray girdi(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const std::optional<json::Value> govde = MikrotikIstemci::govdeOku(girdi);
    for (const int durum : {400, 401, 500}) {
        const QString h = MikrotikIstemci::_hata(durum, govde);
        if (durum != 401 && (!h.startsWith(QStringLiteral("Ağ cihazı cevap vermedi (")) || !h.endsWith(u')' + QString(u'.'))))
            std::abort();
    }
    for (const QString& id : MikrotikIstemci::bizimKuyruklar(govde, QStringLiteral("zelvanto:pc1")))
        if (id.isEmpty() || id.contains(u'/') || id.contains(u'?') || id.contains(u'#'))
            std::abort();
    return 0;
}
