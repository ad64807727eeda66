// The document store's typed values, both ways. Whole numbers and reals
// stay apart as our JSON keeps them; times travel as UTC and come back as
// local time.

#include "data/net/bulut.h"

#include <charconv>
#include <limits>

namespace {

json::Object tek(std::string_view tur, json::Value v)
{
    json::Object o;
    o[tur] = std::move(v);
    return o;
}

std::optional<qint64> degerTamSayi(const boost::json::string& s)
{
    qint64 n = 0;
    const char* bas = s.data();
    const char* son = s.data() + s.size();
    if (bas != son && *bas == '+')
        return std::nullopt;
    const auto [p, hata] = std::from_chars(bas, son, n);
    if (hata != std::errc() || p != son || bas == son)
        return std::nullopt;
    return n;
}

} // namespace

json::Value Bulut::deger(const json::Value& v)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return tek("nullValue", nullptr);
    case boost::json::kind::bool_:
        return tek("booleanValue", v.get_bool());
    case boost::json::kind::int64:
        return tek("integerValue", boost::json::string(std::to_string(v.get_int64())));
    case boost::json::kind::uint64:
        // The store's whole numbers are 64-bit signed; a larger one can only
        // travel as a real.
        if (v.get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return tek("integerValue", boost::json::string(std::to_string(v.get_uint64())));
        return tek("doubleValue", double(v.get_uint64()));
    case boost::json::kind::double_:
        return tek("doubleValue", v.get_double());
    case boost::json::kind::string:
        return tek("stringValue", v.get_string());
    case boost::json::kind::array: {
        json::Array a;
        a.reserve(v.get_array().size());
        for (const json::Value& x : v.get_array())
            a.push_back(deger(x));
        return tek("arrayValue", json::Object{{"values", std::move(a)}});
    }
    case boost::json::kind::object:
        return tek("mapValue", json::Object{{"fields", alanlar(v.get_object())}});
    }
    return tek("nullValue", nullptr);
}

json::Value Bulut::deger(const Tarih& t)
{
    return tek("timestampValue", json::str(t.toUtc().iso()));
}

json::Object Bulut::alanlar(const json::Object& harita)
{
    json::Object o;
    o.reserve(harita.size());
    for (const auto& kv : harita)
        o[kv.key()] = deger(kv.value());
    return o;
}

json::Value Bulut::coz(const json::Value& tipli)
{
    if (!tipli.is_object())
        return nullptr;
    const json::Object& o = tipli.get_object();
    if (const json::Value* v = o.if_contains("stringValue"))
        return *v;
    if (const json::Value* v = o.if_contains("integerValue")) {
        if (v->is_int64())
            return *v;
        if (v->is_string())
            if (const std::optional<qint64> n = degerTamSayi(v->get_string()))
                return *n;
        return nullptr;
    }
    if (const json::Value* v = o.if_contains("doubleValue"))
        return v->is_number() ? v->to_number<double>() : 0.0;
    if (const json::Value* v = o.if_contains("booleanValue"))
        return v->is_bool() && v->get_bool();
    if (const json::Value* v = o.if_contains("timestampValue")) {
        if (const std::optional<Tarih> t = json::jTarihN(*v); t && v->is_string())
            return json::tarihYaz(t->toLocal());
        return nullptr;
    }
    if (const json::Value* v = o.if_contains("mapValue"))
        return cozAlanlar(json::Okuyucu(*v)["fields"]);
    if (const json::Value* v = o.if_contains("arrayValue")) {
        json::Array a;
        for (const json::Value& x : json::jList(json::Okuyucu(*v)["values"]))
            if (x.is_object())
                a.push_back(coz(x));
        return a;
    }
    return nullptr;
}

json::Object Bulut::cozAlanlar(const json::Value& alanlar)
{
    json::Object o;
    if (!alanlar.is_object())
        return o;
    o.reserve(alanlar.get_object().size());
    for (const auto& kv : alanlar.get_object())
        o[kv.key()] = coz(kv.value());
    return o;
}

QString Bulut::_alanHam(const json::Value& belge, std::string_view alan, std::string_view tur)
{
    const json::Okuyucu b(belge);
    const json::Okuyucu alanlar(b["fields"]);
    const json::Okuyucu a(alanlar[alan]);
    return json::jStr(a[tur]);
}

json::Value Bulut::_metin(const QString& metin)
{
    return tek("stringValue", json::str(metin));
}

// --- BulutAlanlari -----------------------------------------------------------

BulutAlanlari::BulutAlanlari(const json::Object& harita) : _o(Bulut::alanlar(harita)) {}

BulutAlanlari& BulutAlanlari::ekle(std::string_view ad, const json::Value& v)
{
    _o[ad] = Bulut::deger(v);
    return *this;
}

BulutAlanlari& BulutAlanlari::ekle(std::string_view ad, const Tarih& t)
{
    _o[ad] = Bulut::deger(t);
    return *this;
}

BulutAlanlari& BulutAlanlari::ekle(std::string_view ad, const BulutAlanlari& harita)
{
    _o[ad] = tek("mapValue", json::Object{{"fields", harita._o}});
    return *this;
}

BulutAlanlari& BulutAlanlari::tipli(std::string_view ad, json::Value tipliDeger)
{
    _o[ad] = std::move(tipliDeger);
    return *this;
}

QStringList BulutAlanlari::adlar() const
{
    QStringList l;
    for (const auto& kv : _o)
        l << json::qstr(std::string_view(kv.key()));
    return l;
}
