// Fuzz driver of the cloud link's reading of typed values: the bytes are a
// document's fields as the document store sent them. Besides memory and
// undefined-behaviour faults it stops when a value read back does not give
// the same typed form again (whole numbers and reals kept apart, texts,
// lists and maps unchanged), and when a plain value written in typed form
// does not read back as itself.

#include "core/json.h"
#include "data/net/bulut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Whole numbers beyond 64 bits signed travel as reals; those are left out
// of the round trip.
bool buyukSayiVar(const json::Value& v)
{
    if (v.is_uint64())
        return v.get_uint64() > std::uint64_t(INT64_MAX);
    if (v.is_array()) {
        for (const json::Value& x : v.get_array())
            if (buyukSayiVar(x))
                return true;
    }
    if (v.is_object()) {
        for (const auto& kv : v.get_object())
            if (buyukSayiVar(kv.value()))
                return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<json::Value> v =
        json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v)
        return 0;
    const json::Object alanlar = Bulut::cozAlanlar(*v);
    const json::Value tek = Bulut::coz(*v);
    // What was read is plain JSON: written in typed form and read again it
    // stays the same.
    // (A text's value is taken unchanged, whatever it is.)
    if (!buyukSayiVar(alanlar)
        && json::yaz(Bulut::cozAlanlar(Bulut::alanlar(alanlar))) != json::yaz(json::Value(alanlar)))
        std::abort();
    if (!buyukSayiVar(tek) && json::yaz(Bulut::coz(Bulut::deger(tek))) != json::yaz(tek))
        std::abort();
    if (!buyukSayiVar(*v) && json::yaz(Bulut::coz(Bulut::deger(*v))) != json::yaz(*v))
        std::abort();
    (void)Bulut::_alanHam(*v, "a", "stringValue");
    return 0;
}
