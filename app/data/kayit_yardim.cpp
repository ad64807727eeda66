#include "data/kayit_yardim.h"

std::optional<PayMethod> yontemOku(const json::Value& v)
{
    if (v.is_null())
        return std::nullopt;
    return json::jEnum(v, PayMethod::nakit);
}

json::Value yontemYaz(const std::optional<PayMethod>& yontem)
{
    return yontem ? json::enumYaz(*yontem) : json::Value(nullptr);
}
