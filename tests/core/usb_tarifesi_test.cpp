#include "data/usb_tarifesi.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

json::Object usbBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

TEST(UsbTarifesi, VarsayilanTarifeUcretleri)
{
    const UsbTarifesi t;
    const struct { qint64 mb, ucret; } durumlar[] = {
        {-5, 0}, {0, 0}, {1, 500}, {499, 500}, {500, 1000}, {4499, 2500},
        {4500, 2550},  // 2502 rounded up
        {4524, 2550},  // exactly 2550, no rounding
        {4525, 2600},  // 2552 rounded up
        {8000, 9550},  // 9502 rounded up
        {8250, 10000}, // 10002 rounds to 10050, then the cap
        {1000000, 10000},
        {std::numeric_limits<qint64>::max(), 10000}, // no overflow past the cap
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(t.ucret(d.mb), d.ucret) << d.mb << " MB";
}

TEST(UsbTarifesi, AyarlarinEtkisi)
{
    UsbTarifesi t;
    t.mbUcretiAcik = false;
    EXPECT_EQ(t.ucret(4500), 2500);
    EXPECT_EQ(t.ucret(100000), 2500);

    t = UsbTarifesi();
    t.yuvarlama = 0;
    t.ustSinir = 0;
    EXPECT_EQ(t.ucret(4500), 2502);
    EXPECT_EQ(t.ucret(8250), 10002);

    // The cap comes after rounding, so a capped price may be off the step.
    t = UsbTarifesi();
    t.ustSinir = 9999;
    EXPECT_EQ(t.ucret(8000), 9550);
    EXPECT_EQ(t.ucret(8225), 9999); // 9952 rounds to 10000

    t = UsbTarifesi();
    t.kademeler.clear();
    EXPECT_EQ(t.ucret(100), 0);
}

TEST(UsbTarifesi, EkUcret)
{
    const UsbTarifesi t;
    EXPECT_EQ(t.ekUcret(400, 200), 500);
    EXPECT_EQ(t.ekUcret(4500, 100), 200);
    EXPECT_EQ(t.ekUcret(0, 300), 500);
    EXPECT_EQ(t.ekUcret(9000, 500), 0); // already at the cap
}

TEST(UsbTarifesi, Hata)
{
    const struct
    {
        QList<UsbKademe> kademeler;
        const char* hata;
    } durumlar[] = {
        {UsbTarifesi::varsayilanKademeler(), nullptr},
        {{}, "En az bir kademe gir."},
        {{{500, 500}, {400, 600}}, "Kademe sınırları küçükten büyüğe olmalı (2. kademe)."},
        {{{500, 500}, {500, 600}}, "Kademe sınırları küçükten büyüğe olmalı (2. kademe)."},
        {{{500, 800}, {1000, 700}}, "2. kademenin ücreti bir öncekinden az olamaz."},
        {{{500, 800}, {1000, 800}}, nullptr},
        // The limit is checked before anything else of the same tier.
        {{{500, 500}, {0, -1}}, "2. kademenin sınırı 0'dan büyük olmalı."},
        {{{0, 500}}, "1. kademenin sınırı 0'dan büyük olmalı."},
        {{{500, -1}, {400, 600}}, "1. kademenin ücreti eksi olamaz."},
        {{{100, 0}, {200, 100}, {300, 50}}, "3. kademenin ücreti bir öncekinden az olamaz."},
    };
    for (const auto& d : durumlar) {
        UsbTarifesi t;
        t.kademeler = d.kademeler;
        if (d.hata)
            EXPECT_EQ(t.hata(), QString::fromUtf8(d.hata));
        else
            EXPECT_FALSE(t.hata().has_value()) << t.hata()->toStdString();
    }
}

TEST(UsbTarifesi, JsonGidisDonus)
{
    UsbTarifesi ozel;
    ozel.kademeler = {{100, 0}, {1000, 750}};
    ozel.mbUcreti = 3;
    ozel.mbUcretiAcik = false;
    ozel.yuvarlama = 0;
    ozel.ustSinir = -1;
    ozel.sureliKural = UsbSureliKural::kapali;
    ozel.uyariAcik = false;
    ozel.uyari = QString();
    for (const UsbTarifesi& t : {UsbTarifesi(), ozel})
        EXPECT_EQ(UsbTarifesi::fromJson(t.toJson()), t);

    EXPECT_EQ(json::yaz(ozel.toJson()),
              R"({"kademeler":[{"ust":100,"fiyat":0},{"ust":1000,"fiyat":750}],"mbUcreti":3,)"
              R"("mbUcretiAcik":false,"yuvarlama":0,"ustSinir":-1,"sureliKural":"kapali",)"
              R"("uyariAcik":false,"uyari":""})");
}

TEST(UsbTarifesi, BozukBelgeVarsayilanlarlaOkunur)
{
    EXPECT_EQ(UsbTarifesi::fromJson(json::Object()), UsbTarifesi());
    EXPECT_EQ(UsbTarifesi::fromJson(usbBelgesi(
                  R"({"kademeler":"yok","mbUcreti":"x","mbUcretiAcik":"false","yuvarlama":null,)"
                  R"("ustSinir":[1],"sureliKural":"Kapali","uyariAcik":0,"uyari":null})")),
              UsbTarifesi());

    // Tiers: non-maps skipped, missing numbers 0, sorted by limit.
    const auto t = UsbTarifesi::fromJson(usbBelgesi(
        R"({"kademeler":[{"ust":999,"fiyat":"900"},5,{"ust":"99"},null,{"fiyat":7}],"mbUcreti":"4"})"));
    const QList<UsbKademe> beklenen{{0, 7}, {99, 0}, {999, 900}};
    EXPECT_EQ(t.kademeler, beklenen);
    EXPECT_EQ(t.mbUcreti, 4);
    EXPECT_EQ(t.uyari, UsbTarifesi::varsayilanUyari());
    EXPECT_EQ(UsbTarifesi::fromJson(usbBelgesi(R"({"kademeler":[]})")).kademeler, UsbTarifesi::varsayilanKademeler());
    EXPECT_EQ(UsbTarifesi::fromJson(usbBelgesi(R"({"uyari":""})")).uyari, QString());
}

TEST(UsbTarifesi, Etiketler)
{
    EXPECT_EQ(etiket(UsbSureliKural::saltOkunur), QStringLiteral("USB salt okunur olsun"));
    EXPECT_EQ(etiket(UsbSureliKural::kapali), QStringLiteral("USB kullanılmasın"));
}

} // namespace
