// Fuzz driver of the secondary register's discovery: the bytes are one
// UDP datagram heard on the announcement port. Stops on memory and
// undefined-behaviour faults, and when a main register found from it has
// an address other than the sender's with a port in range.

#include "data/net/ek_dare_istemci.h"

#include <QHostAddress>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static const QHostAddress gonderen(QStringLiteral("192.168.1.20"));
    const QByteArray d(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const std::optional<BulunanDare> b = EkDareIstemci::duyuruOku(d, gonderen);
    if (!b)
        return 0;
    const QString bas = QStringLiteral("192.168.1.20:");
    if (!b->adres.startsWith(bas))
        std::abort();
    bool ok = false;
    const uint port = b->adres.mid(bas.size()).toUInt(&ok);
    if (!ok || port < 1 || port > 65535)
        std::abort();
    return 0;
}
