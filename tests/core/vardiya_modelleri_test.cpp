#include "data/vardiya_modelleri.h"

#include <gtest/gtest.h>

namespace {

json::Object vardiyaBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

VardiyaSatiri slot(qint64 bas, qint64 bit)
{
    VardiyaSatiri v;
    v.bas = bas;
    v.bit = bit;
    return v;
}

TEST(VardiyaSatiri, SaatYazVeAralik)
{
    const struct { qint64 dakika; const char* metin; } durumlar[] = {
        {0, "00:00"}, {75, "01:15"}, {1439, "23:59"}, {1440, "00:00"}, {1500, "01:00"}, {-30, "23:30"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(VardiyaSatiri::saatYaz(d.dakika), QString::fromUtf8(d.metin)) << d.dakika;
    EXPECT_EQ(slot(22 * 60, 6 * 60).aralik(), QStringLiteral("22:00–06:00"));
}

TEST(VardiyaSatiri, Anlar)
{
    const Tarih gun = Tarih::yerel(2026, 1, 31, 15, 37); // the time of day does not count
    const struct
    {
        const char* ad;
        qint64 bas, bit;
        Tarih gun, bas_, bit_;
    } durumlar[] = {
        {"gündüz", 9 * 60, 17 * 60, gun, Tarih::yerel(2026, 1, 31, 9), Tarih::yerel(2026, 1, 31, 17)},
        {"gece yarısını aşar", 18 * 60, 2 * 60, gun, Tarih::yerel(2026, 1, 31, 18), Tarih::yerel(2026, 2, 1, 2)},
        {"başı sonu aynı: 24 saat", 8 * 60, 8 * 60, gun, Tarih::yerel(2026, 1, 31, 8), Tarih::yerel(2026, 2, 1, 8)},
        {"gece yarısından gece yarısına", 0, 0, gun, Tarih::yerel(2026, 1, 31), Tarih::yerel(2026, 2, 1)},
        {"son dakika", 1439, 0, gun, Tarih::yerel(2026, 1, 31, 23, 59), Tarih::yerel(2026, 2, 1)},
        {"yıl sonu", 22 * 60, 6 * 60, Tarih::yerel(2026, 12, 31, 1), Tarih::yerel(2026, 12, 31, 22),
         Tarih::yerel(2027, 1, 1, 6)},
        // The day of a UTC value is its local calendar day (02:30 in Istanbul).
        {"UTC gün", 9 * 60, 17 * 60, Tarih::utcZaman(2026, 1, 30, 23, 30), Tarih::yerel(2026, 1, 31, 9),
         Tarih::yerel(2026, 1, 31, 17)},
        // Clocks went forward at 03:00 on 29 March 2015 in Istanbul: the slot
        // keeps its clock times.
        {"yaz saati", 9 * 60, 17 * 60, Tarih::yerel(2015, 3, 29, 12), Tarih::yerel(2015, 3, 29, 9),
         Tarih::yerel(2015, 3, 29, 17)},
    };
    for (const auto& d : durumlar) {
        const auto [bas, bit] = slot(d.bas, d.bit).anlar(d.gun);
        EXPECT_EQ(bas, d.bas_) << d.ad << ": " << bas.iso().toStdString();
        EXPECT_EQ(bit, d.bit_) << d.ad << ": " << bit.iso().toStdString();
    }
}

TEST(VardiyaSatiri, JsonVeSinirlar)
{
    VardiyaSatiri v = slot(22 * 60, 6 * 60);
    v.id = QStringLiteral("v1");
    v.kullanici = QStringLiteral("u7");
    v.gun = 5;
    v.not_ = QStringLiteral("Cuma gecesi");
    for (const VardiyaSatiri& s : {v, VardiyaSatiri()})
        EXPECT_EQ(VardiyaSatiri::fromJson(s.toJson()), s);
    EXPECT_EQ(json::yaz(v.toJson()), R"({"id":"v1","kullanici":"u7","gun":5,"bas":1320,"bit":360,"not":"Cuma gecesi"})");

    const struct { const char* metin; qint64 gun, bas, bit; } durumlar[] = {
        {R"({"gun":9,"bas":-5,"bit":2000})", 7, 0, 1439},
        {R"({"gun":0})", 1, 0, 0},
        {R"({})", 1, 0, 0},
        {R"({"gun":"3","bas":"x","bit":600.9})", 3, 0, 600},
    };
    for (const auto& d : durumlar) {
        const auto s = VardiyaSatiri::fromJson(vardiyaBelgesi(d.metin));
        EXPECT_EQ(s.gun, d.gun) << d.metin;
        EXPECT_EQ(s.bas, d.bas) << d.metin;
        EXPECT_EQ(s.bit, d.bit) << d.metin;
    }
}

TEST(Mesai, SureVeJson)
{
    Mesai m;
    m.id = QStringLiteral("ms1");
    m.kullanici = QStringLiteral("u1");
    m.ad = QStringLiteral("Ayşe");
    m.giris = Tarih::yerel(2026, 3, 1, 9, 0, 0, 0, 250);
    const Tarih simdi = Tarih::yerel(2026, 3, 1, 11, 0);
    EXPECT_EQ(m.sure(simdi), 2 * Tarih::usSaat - 250);
    EXPECT_EQ(m.sure(simdi.addMins(30)), 2 * Tarih::usSaat + 30 * Tarih::usDakika - 250);

    Mesai kapali = m;
    kapali.cikis = Tarih::yerel(2026, 3, 1, 17, 0);
    kapali.not_ = QStringLiteral("erken çıktı");
    EXPECT_EQ(kapali.sure(simdi), kapali.sure(simdi.addDays(3)));
    EXPECT_EQ(kapali.sure(simdi), 8 * Tarih::usSaat - 250);

    for (const Mesai& x : {m, kapali, Mesai()})
        EXPECT_EQ(Mesai::fromJson(x.toJson()), x) << x.not_.toStdString();
    // An open period writes its clock-out as null.
    EXPECT_EQ(json::yaz(m.toJson()),
              R"({"id":"ms1","kullanici":"u1","ad":"Ayşe","giris":"2026-03-01T09:00:00.000250","cikis":null,"not":""})");

    const auto bozuk = Mesai::fromJson(vardiyaBelgesi(R"({"giris":"sabah","cikis":12})"));
    EXPECT_EQ(bozuk.giris, Tarih());
    EXPECT_FALSE(bozuk.cikis.has_value());
}

TEST(VardiyaDevri, ToplamFarkVeJson)
{
    VardiyaDevri d;
    d.id = QStringLiteral("vd1");
    d.tarih = Tarih::yerel(2026, 3, 1, 17);
    d.baslangic = Tarih::yerel(2026, 3, 1, 9);
    d.devreden = QStringLiteral("Ayşe");
    d.devralan = QStringLiteral("Mehmet");
    d.beklenenNakit = 49000;
    d.sayilanNakit = 50000;
    d.ciro = 120000;
    d.hesapSayisi = 14;
    d.beklenenKart = 30000;
    d.sayilanKart = 30000;
    d.beklenenHavale = 5000;
    d.sayilanHavale = 5000;
    EXPECT_EQ(d.toplamFark(), 1000);

    VardiyaDevri eksik = d;
    eksik.sayilanKart = 28000;
    eksik.sayilanHavale = 4000;
    EXPECT_EQ(eksik.toplamFark(), -2000); // cash surplus does not hide the shortage elsewhere

    for (const VardiyaDevri& x : {d, eksik, VardiyaDevri()})
        EXPECT_EQ(VardiyaDevri::fromJson(x.toJson()), x);
    EXPECT_EQ(json::yaz(d.toJson()),
              R"({"id":"vd1","tarih":"2026-03-01T17:00:00.000","baslangic":"2026-03-01T09:00:00.000",)"
              R"("devreden":"Ayşe","devralan":"Mehmet","beklenenNakit":49000,"sayilanNakit":50000,)"
              R"("ciro":120000,"hesapSayisi":14,"not":"","beklenenKart":30000,"sayilanKart":30000,)"
              R"("beklenenHavale":5000,"sayilanHavale":5000})");

    const auto bozuk = VardiyaDevri::fromJson(vardiyaBelgesi(R"({"sayilanNakit":"700","beklenenNakit":true,"tarih":null})"));
    EXPECT_EQ(bozuk.sayilanNakit, 700);
    EXPECT_EQ(bozuk.beklenenNakit, 0);
    EXPECT_EQ(bozuk.tarih, Tarih());
    EXPECT_EQ(bozuk.toplamFark(), 700);
}

} // namespace
