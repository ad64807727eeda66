// Fuzz driver of the Sony driver's reply reader: the first byte picks the
// status (200, 401, 403 or 500), the rest is the body. Stops on memory and
// undefined-behaviour faults, and when a reply gives both a result and an
// error, or an error that is not one of the driver's sentences.

#include "data/tv/sony_surucu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    static const int durumlar[] = {200, 401, 403, 500};
    const int durum = durumlar[veri[0] % 4];
    const QByteArray govde(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    const auto [sonuc, hata] = SonySurucu::cevapOku(durum, govde);
    if (sonuc && hata)
        std::abort();
    if ((durum == 401 || durum == 403) && hata != SonySurucu::anahtarRed)
        std::abort();
    if (hata && !hata->startsWith(QStringLiteral("TV")))
        std::abort();
    return 0;
}
