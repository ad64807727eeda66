#include "data/lisanslar.h"

#include <gtest/gtest.h>

namespace {

json::Object lisansBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

TEST(YazilimLisansi, JsonGidisDonus)
{
    YazilimLisansi tam;
    tam.id = QStringLiteral("l1");
    tam.ad = QStringLiteral("FIFA hesabı");
    tam.tur = LisansTuru::steam;
    tam.adet = 3;
    tam.bitis = Tarih::yerel(2026, 12, 31, 23, 59, 0, 5, 7);
    tam.hesap = QStringLiteral("salon_ps");
    tam.not_ = QStringLiteral("şifre kasada");
    tam.ucret = 2500;

    YazilimLisansi sade;
    sade.id = QStringLiteral("l2");
    sade.ad = QStringLiteral("İşletme ruhsatı");
    sade.tur = LisansTuru::belge;

    for (const YazilimLisansi& l : {tam, sade, YazilimLisansi()})
        EXPECT_EQ(YazilimLisansi::fromJson(l.toJson()), l) << l.id.toStdString();

    EXPECT_EQ(json::yaz(tam.toJson()),
              R"({"id":"l1","ad":"FIFA hesabı","tur":"steam","adet":3,"bitis":"2026-12-31T23:59:00.005007",)"
              R"("hesap":"salon_ps","not":"şifre kasada","ucret":2500})");
    // No end date and no fee leave their keys out.
    EXPECT_EQ(json::yaz(sade.toJson()),
              R"({"id":"l2","ad":"İşletme ruhsatı","tur":"belge","adet":1,"hesap":"","not":""})");
}

TEST(YazilimLisansi, BozukBelgeVarsayilanlarlaOkunur)
{
    const auto l = YazilimLisansi::fromJson(
        lisansBelgesi(R"({"id":7,"tur":"Steam","adet":"x","bitis":"dün","ucret":null,"not":false})"));
    EXPECT_EQ(l.id, QStringLiteral("7"));
    EXPECT_EQ(l.ad, QString());
    EXPECT_EQ(l.tur, LisansTuru::oyun);
    EXPECT_EQ(l.adet, 1);
    EXPECT_FALSE(l.bitis.has_value());
    EXPECT_EQ(l.ucret, 0);
    EXPECT_EQ(l.not_, QStringLiteral("false"));
    EXPECT_EQ(YazilimLisansi::fromJson(json::Object()).adet, 1);
}

TEST(YazilimLisansi, KalanGunVeYaklasiyor)
{
    const Tarih bugun = Tarih::yerel(2026, 3, 10, 14, 0);
    const struct
    {
        const char* ad;
        std::optional<Tarih> bitis;
        Tarih gun;
        std::optional<qint64> kalan;
        bool yaklasiyor;
    } durumlar[] = {
        {"bugün biter", Tarih::yerel(2026, 3, 10, 9, 0), bugun, 0, true},
        {"15 gün", Tarih::yerel(2026, 3, 25), bugun, 15, true},
        {"16 gün", Tarih::yerel(2026, 3, 26, 23, 59), bugun, 16, false},
        {"3 gün önce bitti", Tarih::yerel(2026, 3, 7, 18, 0), bugun, -3, true},
        {"bitişsiz", std::nullopt, bugun, std::nullopt, false},
        {"saat sayılmaz", Tarih::yerel(2026, 3, 11, 0, 30), Tarih::yerel(2026, 3, 10, 23, 50), 1, true},
        {"ay ve yıl aşılır", Tarih::yerel(2027, 1, 1), Tarih::yerel(2026, 12, 31, 23, 0), 1, true},
        // A 23-hour day (clocks went forward on 29 March 2015 in Istanbul)
        // is still a whole day.
        {"yaz saati", Tarih::yerel(2015, 3, 30), Tarih::yerel(2015, 3, 29), 1, true},
        {"kış saati", Tarih::yerel(2015, 11, 9), Tarih::yerel(2015, 11, 8), 1, true},
        {"UTC gün", Tarih::yerel(2026, 3, 11), Tarih::utcZaman(2026, 3, 10, 22, 30), 0, true},
    };
    for (const auto& d : durumlar) {
        YazilimLisansi l;
        l.bitis = d.bitis;
        EXPECT_EQ(l.kalanGun(d.gun), d.kalan) << d.ad;
        EXPECT_EQ(l.yaklasiyor(d.gun), d.yaklasiyor) << d.ad;
    }
}

TEST(YazilimLisansi, Etiketler)
{
    EXPECT_EQ(etiket(LisansTuru::oyun), QStringLiteral("Oyun"));
    EXPECT_EQ(etiket(LisansTuru::yazilim), QStringLiteral("Yazılım"));
    EXPECT_EQ(etiket(LisansTuru::steam), QStringLiteral("Oyun hesabı"));
    EXPECT_EQ(etiket(LisansTuru::belge), QStringLiteral("İzin belgesi / ruhsat"));
}

} // namespace
