#pragma once
// Small helpers shared by the record files of the venue's books: the
// optional payment method, display labels and the "Type.value" text form of
// their enumerations.

#include "core/billing/bill.h"
#include "core/json.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// A payment method that may be absent: null or a missing key stays none; any
// other value is looked up by name and an unknown one falls back to nakit.
// Records whose method is mandatory turn none into nakit themselves.
std::optional<PayMethod> yontemOku(const json::Value& v);
json::Value yontemYaz(const std::optional<PayMethod>& yontem);

namespace kayit_ic {

template <typename E, std::size_t N>
QString etiketi(E e, const std::array<std::u16string_view, N>& etiketler)
{
    const auto i = static_cast<std::size_t>(e);
    if (i >= N)
        return QString();
    return QString::fromUtf16(etiketler[i].data(), qsizetype(etiketler[i].size()));
}

template <typename E>
QString metni(std::u16string_view turAdi, E e)
{
    return QString::fromUtf16(turAdi.data(), qsizetype(turAdi.size())) + u'.' + json::enumAdi(e);
}

} // namespace kayit_ic
