// Fuzz driver of what the scanner reads from the bodies devices serve: a
// UPnP description and the two television interfaces. The same bytes are
// read as each. Stops on memory and undefined-behaviour faults, on a
// description missing one of its four fields, and on a television state
// other than the two the probes give.

#include "data/net/ag_tarayici.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const QMap<QString, QString> a = ag_tarayici::aciklamaOku(metin);
    if (a.size() != 4)
        std::abort();
    ag_tarayici::AgCihazi c;
    c.ip = QStringLiteral("10.0.0.9");
    ag_tarayici::uygula(c, a);
    for (const bool samsung : {true, false}) {
        ag_tarayici::AgCihazi t = c;
        const bool okundu = samsung ? ag_tarayici::samsungCevabi(t, metin) : ag_tarayici::castCevabi(t, metin);
        if (okundu && t.tvDurumu != QLatin1String("acik") && t.tvDurumu != QLatin1String("bekleme"))
            std::abort();
        if (!okundu && t.tvDurumu != c.tvDurumu)
            std::abort();
        (void)t.ozet();
        (void)t.gizlemeSebebi({});
    }
    return 0;
}
