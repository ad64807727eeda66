// Fuzz driver of the settings reader: the bytes are a settings section (the
// "ayarlar" of a data file, or the owner app's settings command when the
// first byte is odd). Stops on memory and undefined-behaviour faults, and
// when the section written from what was read does not read back to the
// same section.

#include "core/json.h"
#include "data/app_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const bool uzaktan = veri[0] & 1;
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri) + 1, boy - 1));
    if (!v || !v->is_object())
        return 0;
    AppSettings a;
    a.yukle(v->get_object(), uzaktan);
    const std::string yazi = json::yaz(json::Value(a.toJson()));

    const std::optional<json::Value> geri = json::coz(yazi);
    if (!geri || !geri->is_object())
        std::abort();
    AppSettings b;
    b.yukle(geri->get_object());
    if (json::yaz(json::Value(b.toJson())) != yazi)
        std::abort();
    return 0;
}
