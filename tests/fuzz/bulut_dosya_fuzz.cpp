// Fuzz driver of the reader of "bulut.json", the cloud account file of the
// data folder. Besides memory and undefined-behaviour faults it stops when
// an account read from a file does not read back the same once written
// again in the file's form.

#include "core/json.h"
#include "data/net/bulut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<BulutDosyasi> d =
        BulutDosyasi::coz(QByteArrayView(reinterpret_cast<const char*>(veri), qsizetype(boy)));
    if (!d)
        return 0;
    json::Object o;
    o["eposta"] = json::str(d->eposta);
    o["uid"] = json::str(d->uid);
    o["yenileme"] = json::str(d->yenileme);
    o["cihazId"] = json::str(d->cihazId);
    o["sonYedek"] = json::tarihYaz(d->sonYedek);
    o["sonOzet"] = json::str(d->sonOzet);
    const std::string metin = json::yaz(json::Value(o));
    const std::optional<BulutDosyasi> geri = BulutDosyasi::coz(QByteArrayView(metin.data(), qsizetype(metin.size())));
    if (!geri || geri->eposta != d->eposta || geri->uid != d->uid || geri->yenileme != d->yenileme
        || geri->cihazId != d->cihazId || geri->sonYedek != d->sonYedek || geri->sonOzet != d->sonOzet)
        std::abort();
    return 0;
}
