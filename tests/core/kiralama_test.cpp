#include "data/kiralama_modelleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const Tarih verilis = Tarih::yerel(2026, 3, 10, 12, 0);

Kiralama kiralama(Tarih planlanan, std::optional<Tarih> teslim, KiralamaDurumu durum = KiralamaDurumu::teslim,
                  bool hasar = false, bool odemeTam = true)
{
    Kiralama k;
    k.id = u"kr"_s;
    k.musteriId = u"m1"_s;
    k.verilis = verilis;
    k.planlananIade = planlanan;
    k.teslimTarihi = teslim;
    k.durum = durum;
    k.hasarVar = hasar;
    k.odemeTam = odemeTam;
    k.gunlukUcret = 10000;
    return k;
}

// A clean rental: returned on time, undamaged, paid.
Kiralama temiz()
{
    return kiralama(verilis.addDays(1), verilis.addDays(1));
}

} // namespace

TEST(Kiralama, GunSayisi)
{
    const struct { qint64 saniye; qint64 gun; } durumlar[] = {
        {0, 1},           {59, 1},          {60, 1},           {1440 * 60, 1},      {1441 * 60, 2},
        {1441 * 60 - 1, 1}, // 1440 whole minutes and a part: the part is dropped
        {2 * 1440 * 60, 2}, {-3600, 1},     {-10 * 86400, 1},  {30 * 1440 * 60 + 60, 31},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Kiralama::gunSayisi(verilis, verilis.addSecs(d.saniye)), d.gun) << d.saniye << " s";

    // Days are 1440 minutes from the handover, not calendar days: 23:00 to
    // 01:00 the next night is one day.
    EXPECT_EQ(Kiralama::gunSayisi(Tarih::yerel(2026, 3, 10, 23, 0), Tarih::yerel(2026, 3, 11, 1, 0)), 1);
}

TEST(Kiralama, KiraBedeli)
{
    const Kiralama k = kiralama(verilis.addDays(3), std::nullopt, KiralamaDurumu::aktif);
    EXPECT_EQ(k.kiraBedeli(verilis), 10000) << "one day's fee already at the handover";
    EXPECT_EQ(k.kiraBedeli(verilis.addSecs(25 * 3600)), 20000);
    EXPECT_EQ(k.kiraBedeli(verilis.addDays(3)), 30000);
}

TEST(Kiralama, GecikmeVeGecikti)
{
    const Tarih plan = verilis.addDays(2);
    const struct {
        const char* ad;
        KiralamaDurumu durum;
        std::optional<Tarih> teslim;
        Tarih an;
        bool gecikti;
        qint64 gun;
    } durumlar[] = {
        {"30 saniye geç teslim", KiralamaDurumu::teslim, plan.addSecs(30), plan.addDays(5), false, 1},
        {"tam vaktinde teslim", KiralamaDurumu::teslim, plan, plan.addDays(5), false, 0},
        {"erken teslim", KiralamaDurumu::teslim, plan.addSecs(-3600), plan.addDays(5), false, 0},
        {"3 gün geç teslim, sonra bakılır", KiralamaDurumu::teslim, plan.addDays(3), plan.addDays(9), false, 3},
        {"müşteride, vakti geçmedi", KiralamaDurumu::aktif, std::nullopt, plan, false, 0},
        {"müşteride, bir dakika geçti", KiralamaDurumu::aktif, std::nullopt, plan.addMins(1), true, 1},
        {"müşteride, 25 saat geçti", KiralamaDurumu::aktif, std::nullopt, plan.addSecs(25 * 3600), true, 2},
        {"iptal, vakti geçmiş", KiralamaDurumu::iptal, std::nullopt, plan.addDays(1), false, 1},
    };
    for (const auto& d : durumlar) {
        const Kiralama k = kiralama(plan, d.teslim, d.durum);
        EXPECT_EQ(k.gecikti(d.an), d.gecikti) << d.ad;
        EXPECT_EQ(k.gecikmeGun(d.an), d.gun) << d.ad;
    }
}

TEST(Kiralama, GuvenPuani)
{
    const Tarih plan = verilis.addDays(2);
    const Kiralama ucGunGec = kiralama(plan, plan.addDays(3));

    const struct {
        const char* ad;
        QList<Kiralama> kiralamalar;
        std::optional<int> puan;
        int sayi, gecikme, hasar, eksik;
    } durumlar[] = {
        {"hiç kiralama yok", {}, std::nullopt, 0, 0, 0, 0},
        {"yalnız açık ve iptal",
         {kiralama(plan, std::nullopt, KiralamaDurumu::aktif), kiralama(plan, plan.addDays(9), KiralamaDurumu::iptal, true, false)},
         std::nullopt, 0, 0, 0, 0},
        {"bir temiz (103 → 100)", {temiz()}, 100, 1, 0, 0, 0},
        {"3 gün geç", {ucGunGec}, 80, 1, 1, 0, 0},
        {"3 gün geç ve hasarlı", {kiralama(plan, plan.addDays(3), KiralamaDurumu::teslim, true)}, 55, 1, 1, 1, 0},
        {"3 gün geç, hasarlı, ödenmemiş", {kiralama(plan, plan.addDays(3), KiralamaDurumu::teslim, true, false)}, 25, 1, 1, 1, 1},
        {"1 gün geç", {kiralama(plan, plan.addSecs(30))}, 90, 1, 1, 0, 0},
        {"7 gün ve 30 gün geç aynı kesinti", {kiralama(plan, plan.addDays(7)), kiralama(plan, plan.addDays(30))}, 20, 2, 2, 0, 0},
        {"teslim tarihi yoksa vaktinde sayılır", {kiralama(plan, std::nullopt)}, 100, 1, 0, 0, 0},
        {"sıfırın altı 0 olur",
         {kiralama(plan, plan.addDays(9), KiralamaDurumu::teslim, true, false), kiralama(plan, plan.addDays(9), KiralamaDurumu::teslim, true, false)},
         0, 2, 2, 2, 2},
    };
    for (const auto& d : durumlar) {
        const GuvenPuani g = GuvenPuani::hesapla(d.kiralamalar);
        EXPECT_EQ(g.puan, d.puan) << d.ad;
        EXPECT_EQ(g.kiralamaSayisi, d.sayi) << d.ad;
        EXPECT_EQ(g.gecikmeSayisi, d.gecikme) << d.ad;
        EXPECT_EQ(g.hasarSayisi, d.hasar) << d.ad;
        EXPECT_EQ(g.eksikOdemeSayisi, d.eksik) << d.ad;
    }
}

TEST(Kiralama, GuvenPuaniAncakSondaSinirlanir)
{
    // 40 clean rentals bank 120 points above 100; a rental 10 days late,
    // damaged and unpaid then costs 95 and the score is still 125 → 100.
    QList<Kiralama> l(40, temiz());
    const Tarih plan = verilis.addDays(2);
    l.append(kiralama(plan, plan.addDays(10), KiralamaDurumu::teslim, true, false));
    EXPECT_EQ(GuvenPuani::hesapla(l).puan, 100);

    // The other way round a score that dips below 0 climbs back from where
    // it really is, not from 0.
    QList<Kiralama> dusuk(3, kiralama(plan, plan.addDays(9), KiralamaDurumu::teslim, true, false));
    for (int i = 0; i < 40; ++i)
        dusuk.append(temiz());
    // 100 − 3 × 95 + 40 × 3 = −65 → 0
    EXPECT_EQ(GuvenPuani::hesapla(dusuk).puan, 0);
}
