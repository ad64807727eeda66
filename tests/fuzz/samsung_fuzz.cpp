// Fuzz driver of the Samsung driver's REST readers: the first byte picks
// the reader (the device description, or an app's visibility with status
// 200 or 404), the rest is the body. Stops on memory and undefined-
// behaviour faults, and when a visibility is told for a status other than
// 200 or is anything but the app's id or "diger".

#include "data/tv/samsung_surucu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const QByteArray govde(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    switch (veri[0] % 3) {
    case 0: {
        const std::optional<json::Object> b = SamsungSurucu::bilgiOku(govde);
        if (b)
            (void)json::jStr(json::Okuyucu(*b)["PowerState"]);
        break;
    }
    default: {
        const int durum = veri[0] % 3 == 1 ? 200 : 404;
        const std::optional<QString> g = SamsungSurucu::gorunurlukOku(durum, govde);
        if (g && (durum != 200 || (*g != QStringLiteral("ZlvnQorTv0.QorTv") && *g != QStringLiteral("diger"))))
            std::abort();
    }
    }
    return 0;
}
