// Fuzz driver of the settings reader: the bytes are a settings section (the
// "ayarlar" of a data file, or the owner app's settings command when the
// first byte is odd). Stops on memory and undefined-behaviour faults, and
// when a section, once saved, changes with every further save.

#include "core/json.h"
#include "data/app_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string yeniden(const std::string& yazi)
{
    const std::optional<json::Value> v = json::coz(yazi);
    if (!v || !v->is_object())
        std::abort();
    AppSettings a;
    a.yukle(v->get_object());
    return json::yaz(json::Value(a.toJson()));
}

} // namespace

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
    // The first save may still change what came in (a number beyond any
    // real is written as null, which the next read drops); from then on
    // every save must write what the last one wrote.
    const std::string ilk = yeniden(json::yaz(json::Value(a.toJson())));
    if (yeniden(ilk) != ilk)
        std::abort();
    return 0;
}
