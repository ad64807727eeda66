#pragma once

// A field of a JSON object, read for a check. The helper namespaces of the
// tests take these by name, so that two of them opened in one file (or in
// one batch of files) name one function and not two of the same shape.

#include "core/json.h"

#include <QString>

namespace test_json {

inline QString metin(const json::Object& o, const char* anahtar)
{
    return json::jStr(json::Okuyucu(o)[anahtar]);
}

inline qint64 sayi(const json::Object& o, const char* anahtar)
{
    return json::jInt(json::Okuyucu(o)[anahtar]);
}

} // namespace test_json
