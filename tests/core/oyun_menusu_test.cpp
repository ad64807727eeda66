#include "data/oyun_menusu.h"

#include <gtest/gtest.h>

namespace {

MenuOyunu menuOyunu(OyunKaynagi kaynak, const QString& ad, const QString& hedef)
{
    MenuOyunu m;
    m.kaynak = kaynak;
    m.ad = ad;
    m.hedef = hedef;
    return m;
}

TEST(MenuOyunu, JsonGidisDonus)
{
    MenuOyunu cs = menuOyunu(OyunKaynagi::steam, QStringLiteral("CS2"), QStringLiteral("730"));
    cs.id = QStringLiteral("m1");
    MenuOyunu discord = menuOyunu(OyunKaynagi::program, QStringLiteral("Discord"),
                             QStringLiteral("C:\\Program Files\\Discord\\Discord.exe"));
    discord.kategori = QStringLiteral("Sohbet");
    for (const MenuOyunu& m : {cs, discord, MenuOyunu()})
        EXPECT_EQ(MenuOyunu::fromJson(m.toJson()), m) << m.ad.toStdString();
    EXPECT_EQ(json::yaz(cs.toJson()), R"({"id":"m1","ad":"CS2","kaynak":"steam","hedef":"730","kategori":"Oyun"})");
}

TEST(MenuOyunu, BozukBelgeVarsayilanlarlaOkunur)
{
    const auto m = MenuOyunu::fromJson(json::coz(R"({"ad":5,"kaynak":"Epic","kategori":null})")->as_object());
    EXPECT_EQ(m.ad, QStringLiteral("5"));
    EXPECT_EQ(m.kaynak, OyunKaynagi::steam);
    EXPECT_EQ(m.hedef, QString());
    EXPECT_EQ(m.kategori, QStringLiteral("Oyun"));
    // An empty category is the cashier's choice and stays empty.
    EXPECT_EQ(MenuOyunu::fromJson(json::coz(R"({"kategori":""})")->as_object()).kategori, QString());
}

TEST(MenuOyunu, Hata)
{
    const struct
    {
        OyunKaynagi kaynak;
        const char* ad;
        const char* hedef;
        const char* hata; // nullptr: valid
    } durumlar[] = {
        {OyunKaynagi::steam, "   ", "730", "Ad yaz."},
        {OyunKaynagi::steam, "CS2", "  730 ", nullptr},
        {OyunKaynagi::steam, "CS2", "CS2", "Steam oyun numarası rakam olmalı (mağaza adresindeki sayı)."},
        {OyunKaynagi::steam, "CS2", "73 0", "Steam oyun numarası rakam olmalı (mağaza adresindeki sayı)."},
        {OyunKaynagi::steam, "CS2", " ", "Steam için steam oyun numarası yaz."},
        {OyunKaynagi::epic, "Fortnite", "", "Epic Games için epic uygulama adı yaz."},
        {OyunKaynagi::riot, "Valorant", "", "Riot için ürün adı: valorant ya da league_of_legends yaz."},
        {OyunKaynagi::battlenet, "OW", "", "Battle.net için battle.net oyun kodu yaz."},
        {OyunKaynagi::program, "Discord", "", "Program için programın tam yolu yaz."},
        {OyunKaynagi::link, "Site", "", "Bağlantı için açılacak bağlantı yaz."},
        {OyunKaynagi::program, "Discord", "C:\\DISCORD.EXE", nullptr},
        {OyunKaynagi::program, "Discord", "C:\\Discord.lnk", "Program yolu .exe ile bitmeli."},
        {OyunKaynagi::program, "Discord", "C:\\Discord.exe.bak", "Program yolu .exe ile bitmeli."},
        {OyunKaynagi::link, "Site", "herhangi bir şey", nullptr},
        {OyunKaynagi::epic, "Fortnite", "Fortnite", nullptr},
        {OyunKaynagi::epic, "Fortnite", "730 değil", nullptr},
    };
    for (const auto& d : durumlar) {
        const auto h = menuOyunu(d.kaynak, QString::fromUtf8(d.ad), QString::fromUtf8(d.hedef)).hata();
        if (d.hata)
            EXPECT_EQ(h, QString::fromUtf8(d.hata)) << d.ad << " / " << d.hedef;
        else
            EXPECT_FALSE(h.has_value()) << d.ad << " / " << d.hedef << ": " << h->toStdString();
    }
}

} // namespace
