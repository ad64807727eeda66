#pragma once
// What the parts of the change log share: a small scanner over our own
// JSON text and the helpers of the records' texts.

#include "data/kayit_gunlugu.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kayit_gunlugu::tarayici {

inline constexpr auto yok = std::string_view::npos;
// How often reading the old document tells how far it got, so that its
// pages go back: what is resident of it stays under this much.
inline constexpr std::size_t birakmaAdimi = std::size_t(1) << 20;

// --- a small scanner over our own JSON text --------------------------------
// It only finds where values begin and end; it never decodes them, so the
// text of an unchanged record is copied byte for byte.

inline std::size_t bosluk(std::string_view s, std::size_t p)
{
    while (p < s.size() && (s[p] == ' ' || s[p] == '\n' || s[p] == '\r' || s[p] == '\t'))
        ++p;
    return p;
}

inline std::size_t metinSonu(std::string_view s, std::size_t p)
{
    ++p;
    for (;;) {
        const void* t = std::memchr(s.data() + p, '"', s.size() - p);
        if (!t)
            return yok;
        std::size_t q = std::size_t(static_cast<const char*>(t) - s.data());
        // An escaped quote has an odd run of backslashes before it.
        std::size_t ters = 0;
        while (q - ters > p && s[q - ters - 1] == '\\')
            ++ters;
        if (ters % 2 == 0)
            return q + 1;
        p = q + 1;
    }
}

inline std::size_t degerSonu(std::string_view s, std::size_t p)
{
    if (p >= s.size())
        return yok;
    const char c = s[p];
    if (c == '"')
        return metinSonu(s, p);
    if (c == '{' || c == '[') {
        int derinlik = 0;
        while (p < s.size()) {
            const char d = s[p];
            if (d == '"') {
                p = metinSonu(s, p);
                if (p == yok)
                    return yok;
                continue;
            }
            if (d == '{' || d == '[')
                ++derinlik;
            else if ((d == '}' || d == ']') && --derinlik == 0)
                return p + 1;
            ++p;
        }
        return yok;
    }
    const std::size_t b = p;
    while (p < s.size() && s[p] != ',' && s[p] != '}' && s[p] != ']' && s[p] != ' ' && s[p] != '\n' && s[p] != '\r'
           && s[p] != '\t')
        ++p;
    return p == b ? yok : p;
}

// Calls f(key, value begin, value end) for every entry of the object at p;
// false when the text is not an object or f said stop. Keys are taken as
// they are written, so a key written twice or with an escape (which our
// writer never writes) is refused: decoded, it would name something else.
template <typename F>
inline bool nesneGez(std::string_view s, std::size_t p, F f)
{
    std::set<std::string_view> gorulen;
    p = bosluk(s, p);
    if (p >= s.size() || s[p] != '{')
        return false;
    p = bosluk(s, p + 1);
    if (p < s.size() && s[p] == '}')
        return true;
    for (;;) {
        if (p >= s.size() || s[p] != '"')
            return false;
        const std::size_t ks = p;
        const std::size_t ke = metinSonu(s, p);
        if (ke == yok)
            return false;
        const std::string_view anahtar = s.substr(ks + 1, ke - ks - 2);
        if (anahtar.find('\\') != yok || !gorulen.insert(anahtar).second)
            return false;
        p = bosluk(s, ke);
        if (p >= s.size() || s[p] != ':')
            return false;
        p = bosluk(s, p + 1);
        const std::size_t ve = degerSonu(s, p);
        if (ve == yok || !f(anahtar, p, ve))
            return false;
        p = bosluk(s, ve);
        if (p < s.size() && s[p] == ',') {
            p = bosluk(s, p + 1);
            continue;
        }
        return p < s.size() && s[p] == '}';
    }
}

template <typename F>
inline bool diziGez(std::string_view s, std::size_t p, F f)
{
    p = bosluk(s, p);
    if (p >= s.size() || s[p] != '[')
        return false;
    p = bosluk(s, p + 1);
    if (p < s.size() && s[p] == ']')
        return true;
    for (;;) {
        const std::size_t ve = degerSonu(s, p);
        if (ve == yok || !f(p, ve))
            return false;
        p = bosluk(s, ve);
        if (p < s.size() && s[p] == ',') {
            p = bosluk(s, p + 1);
            continue;
        }
        return p < s.size() && s[p] == ']';
    }
}

// The end of the value at p, as degerSonu; a long list is walked item by
// item, telling okundu every birakmaAdimi bytes how far it got.
inline std::size_t degerSonuBirakarak(std::string_view s, std::size_t p, const std::function<void(std::size_t)>& okundu)
{
    if (!okundu || p >= s.size() || s[p] != '[')
        return degerSonu(s, p);
    std::size_t son = yok, birakilan = p;
    const bool ok = diziGez(s, p, [&](std::size_t, std::size_t e) {
        son = e;
        if (e - birakilan > birakmaAdimi) {
            okundu(e);
            birakilan = e;
        }
        return true;
    });
    if (!ok)
        return yok;
    const std::size_t q = bosluk(s, son == yok ? p + 1 : son);
    return q < s.size() && s[q] == ']' ? q + 1 : yok;
}

inline bool sayiOku(std::string_view s, std::size_t& n)
{
    if (s.empty() || s.size() > 19)
        return false;
    n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + std::size_t(c - '0');
    }
    return true;
}

inline void anahtarYaz(std::string& h, std::string_view k)
{
    json::yaz(json::Value(boost::json::string(k)), h);
}

inline Metin paylas(std::string_view s)
{
    return Metin(s);
}

} // namespace kayit_gunlugu::tarayici
