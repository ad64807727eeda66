#pragma once
// Closed-bill records and rental documents for the rental tests, in the
// forms the closing code and the owner service write them.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <vector>
#include <optional>
#include <tuple>

namespace jova_test {

inline QString q(const char* s) { return QString::fromUtf8(s); }

inline json::Object nesne(const char* metin) { return json::coz(metin)->as_object(); }

// A bill line: id, kind, amount.
using Satir = std::tuple<const char*, const char*, qint64>;

struct Hesap
{
    const char* masaId = "jova_r1";
    Tarih kapanis = Tarih::yerel(2025, 3, 10, 20, 0);
    std::optional<Tarih> baslangic = std::nullopt;
    std::vector<Satir> satirlar = {};
    qint64 toplam = 0;
    qint64 ucretsiz = 0;
    qint64 dakika = 60;
    const char* cihaz = "Simülatör";
    const char* masa = nullptr;
    bool oyunsuz = false;
    json::Array birlesenler = {};
};

inline json::Object hesap(const Hesap& h)
{
    json::Object k;
    k["id"] = json::str(q(h.masaId) + u'-' + h.kapanis.iso());
    k["masaId"] = h.masaId;
    if (h.masa)
        k["masa"] = json::str(q(h.masa));
    k["cihaz"] = json::str(q(h.cihaz));
    if (h.oyunsuz)
        k["oyunsuz"] = true;
    k["total"] = h.toplam;
    k["freeTotal"] = h.ucretsiz;
    json::Array l;
    for (const auto& [id, tur, tutar] : h.satirlar)
        l.push_back(json::Object{{"id", id}, {"kind", tur}, {"amount", tutar}});
    k["lines"] = std::move(l);
    k["oynananDk"] = h.dakika;
    k["birlesenler"] = h.birlesenler;
    k["closedAt"] = json::tarihYaz(h.kapanis);
    k["baslangic"] = json::tarihYaz(h.baslangic.value_or(h.kapanis.addMins(-h.dakika)));
    return k;
}

} // namespace jova_test
