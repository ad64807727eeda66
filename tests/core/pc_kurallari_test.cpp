#include "data/pc_kurallari.h"

#include <gtest/gtest.h>

namespace {

json::Object kuralBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

TEST(PcKurallari, Listele)
{
    const struct { QString metin; QStringList adlar; } durumlar[] = {
        {QStringLiteral("Discord, steam;STEAM.EXE\n\n  obs64.exe  "),
         {QStringLiteral("discord.exe"), QStringLiteral("steam.exe"), QStringLiteral("obs64.exe")}},
        {QStringLiteral("a\r\nb;;,c.Exe"), {QStringLiteral("a.exe"), QStringLiteral("b.exe"), QStringLiteral("c.exe")}},
        {QStringLiteral(" \n ; , "), {}},
        {QString(), {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(PcKurallari::listele(d.metin), d.adlar) << d.metin.toStdString();
}

TEST(PcKurallari, JsonGidisDonus)
{
    PcKurallari ozel;
    ozel.temizlik = true;
    ozel.tarayici = false;
    ozel.indirilenler = true;
    ozel.masaustu = true;
    ozel.sonlandir = {QStringLiteral("discord.exe")};
    ozel.yasakli = {QStringLiteral("cheat.exe"), QStringLiteral("tor.exe")};
    ozel.duyuru = QStringLiteral("Hoş geldiniz · iyi oyunlar");
    ozel.duyuruAcik = true;
    ozel.isiSiniri = 0;
    ozel.cpuSiniri = 100;
    ozel.ramSiniri = 80;
    for (const PcKurallari& k : {PcKurallari(), ozel})
        EXPECT_EQ(PcKurallari::fromJson(k.toJson()), k);

    EXPECT_EQ(json::yaz(PcKurallari().toJson()),
              R"({"temizlik":false,"tarayici":true,"indirilenler":false,"masaustu":false,)"
              R"("sonlandir":[],"yasakli":[],"duyuru":"","duyuruAcik":false,)"
              R"("isiSiniri":90,"cpuSiniri":95,"ramSiniri":95})");
}

TEST(PcKurallari, BozukBelgeVarsayilanlarlaOkunur)
{
    EXPECT_EQ(PcKurallari::fromJson(json::Object()), PcKurallari());

    const auto k = PcKurallari::fromJson(kuralBelgesi(
        R"({"temizlik":1,"tarayici":"false","sonlandir":"steam.exe","yasakli":["a.exe",7,null],)"
        R"("duyuru":null,"isiSiniri":150,"cpuSiniri":-5,"ramSiniri":"x"})"));
    EXPECT_FALSE(k.temizlik);
    EXPECT_TRUE(k.tarayici);
    EXPECT_TRUE(k.sonlandir.isEmpty());
    EXPECT_EQ(k.yasakli, (QStringList{QStringLiteral("a.exe"), QStringLiteral("7")}));
    EXPECT_EQ(k.duyuru, QString());
    EXPECT_EQ(k.isiSiniri, 120);
    EXPECT_EQ(k.cpuSiniri, 0);
    EXPECT_EQ(k.ramSiniri, 95);
    EXPECT_EQ(PcKurallari::fromJson(kuralBelgesi(R"({"ramSiniri":"101","cpuSiniri":50.7})")).ramSiniri, 100);
    EXPECT_EQ(PcKurallari::fromJson(kuralBelgesi(R"({"cpuSiniri":50.7})")).cpuSiniri, 50);
}

} // namespace
