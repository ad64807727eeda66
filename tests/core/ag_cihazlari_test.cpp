#include "data/ag_cihazlari.h"

#include <gtest/gtest.h>

namespace {

json::Object cihazBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

TEST(AgCihazKaydi, JsonGidisDonus)
{
    AgCihazKaydi yalin;
    yalin.ip = QStringLiteral("192.168.1.40");

    AgCihazKaydi konsol;
    konsol.ip = QStringLiteral("192.168.1.41");
    konsol.tur = QStringLiteral("ps");
    konsol.cihazAdi = QStringLiteral("PS5-123");
    konsol.model = QStringLiteral("CFI-1216A");
    konsol.takmaAd = QStringLiteral("Salon 3 konsolu");
    konsol.masaId = QStringLiteral("m3");
    konsol.uretici = QStringLiteral("Sony");

    AgCihazKaydi tv;
    tv.ip = QStringLiteral("192.168.1.42");
    tv.masaId = QString(); // bound to a station whose id is empty: still bound
    tv.tvMarka = QStringLiteral("lg");
    tv.tvAnahtar = QStringLiteral("abc");
    tv.tvHdmi = 3;
    tv.tvKod = QStringLiteral("123456");
    tv.tvMac = QStringLiteral("AA:BB:CC:DD:EE:FF");
    tv.tvUygulama = true;

    for (const AgCihazKaydi& c : {yalin, konsol, tv})
        EXPECT_EQ(AgCihazKaydi::fromJson(c.toJson()), c) << c.ip.toStdString();

    EXPECT_EQ(json::yaz(yalin.toJson()), R"({"ip":"192.168.1.40","tur":"tv"})");
    EXPECT_EQ(json::yaz(tv.toJson()),
              R"({"ip":"192.168.1.42","tur":"tv","masaId":"","tvMarka":"lg","tvAnahtar":"abc","tvHdmi":3,)"
              R"("tvKod":"123456","tvMac":"AA:BB:CC:DD:EE:FF","tvUygulama":true})");
}

TEST(AgCihazKaydi, BozukBelgeVarsayilanlarlaOkunur)
{
    const struct { const char* metin; qint64 hdmi; } hdmiler[] = {
        {R"({"tvHdmi":7})", 4}, {R"({"tvHdmi":0})", 1}, {R"({"tvHdmi":-2})", 1},
        {R"({})", 1}, {R"({"tvHdmi":"3"})", 3}, {R"({"tvHdmi":"iki"})", 1},
    };
    for (const auto& d : hdmiler)
        EXPECT_EQ(AgCihazKaydi::fromJson(cihazBelgesi(d.metin)).tvHdmi, d.hdmi) << d.metin;

    const auto c = AgCihazKaydi::fromJson(cihazBelgesi(R"({"ip":"10.0.0.5","masaId":5,"tvUygulama":"true"})"));
    EXPECT_EQ(c.tur, QStringLiteral("tv"));
    EXPECT_FALSE(c.ps());
    EXPECT_FALSE(c.masaId.has_value());
    EXPECT_FALSE(c.tvUygulama);
    EXPECT_EQ(c.gorunenAd(), QStringLiteral("TV"));
}

TEST(AgCihazKaydi, GorunenAd)
{
    const struct { const char* tur; const char* cihazAdi; const char* takmaAd; const char* gorunen; } durumlar[] = {
        {"ps", "", "", "PlayStation"},
        {"tv", "", "", "TV"},
        {"", "", "", "TV"},
        {"ps", "PS5-123", "", "PS5-123"},
        {"tv", "[LG] webOS TV", "Kapı yanı", "Kapı yanı"},
    };
    for (const auto& d : durumlar) {
        AgCihazKaydi c;
        c.tur = QString::fromUtf8(d.tur);
        c.cihazAdi = QString::fromUtf8(d.cihazAdi);
        c.takmaAd = QString::fromUtf8(d.takmaAd);
        EXPECT_EQ(c.gorunenAd(), QString::fromUtf8(d.gorunen));
    }
}

} // namespace
