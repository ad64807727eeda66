#pragma once
// What the record tests share: a record read from a JSON text and written
// back, compared as our text form so that key order counts.

#include "core/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kayit_test {

using GeriYaz = std::function<json::Object(const json::Object&)>;

template <typename T>
GeriYaz geriYaz()
{
    return [](const json::Object& o) { return T::fromJson(o).toJson(); };
}

inline json::Object nesne(std::string_view metin)
{
    const auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return v && v->is_object() ? v->get_object() : json::Object();
}

// One row: a stored map and what reading and writing it again gives; a row
// without `beklenen` must come back unchanged, in the same key order.
struct Durum
{
    const char* ad;
    GeriYaz geriYaz;
    const char* girdi;
    const char* beklenen = nullptr;
};

inline void dene(const Durum& d)
{
    SCOPED_TRACE(d.ad);
    const std::string cikti = json::yaz(d.geriYaz(nesne(d.girdi)));
    const std::string beklenen = json::yaz(nesne(d.beklenen ? d.beklenen : d.girdi));
    EXPECT_EQ(cikti, beklenen);
}

} // namespace kayit_test
