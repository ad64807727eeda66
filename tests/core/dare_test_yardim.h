#pragma once
// What the session and bill-change tests share: stations, the hall's basic
// tariff (60 TL an hour, a 30-minute minimum, a 5-minute free-cancel
// window), the rented simulator whose firm grants only hand discounts, and
// opening a session that must open.

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "ortak/json_alanlari.h"

#include <gtest/gtest.h>

#include <optional>

namespace dare_test {

inline QString q(const char* s) { return QString::fromUtf8(s); }

inline Station masa(const char* id, const char* ad, const char* tur = "PS5", const char* alan = "Ana salon")
{
    Station s;
    s.id = q(id);
    s.name = q(ad);
    s.psType = q(tur);
    s.alan = q(alan);
    return s;
}

inline PricingSettings temelTarife()
{
    PricingSettings t;
    t.defaultHourlyRate = 6000;
    t.minimumMinutes = 30;
    t.ucretsizIptalDakika = 5;
    t.ucretAdimDakika = 1;
    return t;
}

inline Product urunTanimi(const char* id, const char* ad, qint64 fiyat)
{
    Product p;
    p.id = q(id);
    p.name = q(ad);
    p.price = fiyat;
    return p;
}

// The simulator "jova_r1" rented from the firm Hız Sim, which grants nothing
// but hand discounts.
inline void kiralikSimulatorEkle(DareStore& d)
{
    json::Object belge;
    belge["id"] = "r1";
    belge["durum"] = "aktif";
    belge["firmaAd"] = json::str(q("Hız Sim"));
    belge["izinler"] = json::Array{json::str(q("indirim"))};
    d.jovaKiralar.insert(q("r1"), JovaKira::fromJson(belge));
}

// Opens a two-controller session on the station at the current time.
inline void oturumAc(DareStore& d, const char* masaId, const std::optional<QString>& oyun,
                     std::optional<qint64> dakika, const DareIslemleri::AcilisSecenekleri& o = {})
{
    const Station* s = d.stationById(q(masaId));
    ASSERT_TRUE(s) << masaId;
    ASSERT_EQ(DareIslemleri::openSession(d, *s, 2, oyun, dakika, o), std::nullopt) << masaId;
}

using test_json::sayi;

} // namespace dare_test
