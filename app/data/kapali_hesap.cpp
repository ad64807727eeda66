#include "data/kapali_hesap.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 7> tutulanlar{"id",        "closedAt", "baslangic", "masaId",
                                                     "musteriId", "cihaz",    "oyunsuz"};

} // namespace

KapaliHesap::KapaliHesap(const json::Object& o)
{
    _metin.clear();
    json::yaz(o, _metin);
    _metin.shrink_to_fit();
    for (const std::string_view ad : tutulanlar)
        if (const json::Value* v = o.if_contains(ad))
            _alanlar.emplace(ad, *v);
    _musteri = _metin.find("\"musteriId\"") != std::string::npos;
}

json::Object KapaliHesap::nesne() const
{
    // The program's own reader: its numbers read back exactly as written.
    std::optional<json::Value> v = json::coz(_metin);
    if (!v || !v->is_object())
        return {};
    return std::move(v->get_object());
}

const json::Value& KapaliHesap::alan(std::string_view ad) const
{
    Q_ASSERT(std::find(tutulanlar.begin(), tutulanlar.end(), ad) != tutulanlar.end());
    const json::Value* v = _alanlar.if_contains(ad);
    return v ? *v : json::yok();
}
