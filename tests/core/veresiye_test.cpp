#include "data/veresiye.h"

#include "kayit_test_yardim.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using kayit_test::Durum;
using kayit_test::geriYaz;

TEST(Veresiye, KayitlarJsonIleGidipGelir)
{
    const Durum durumlar[] = {
        {"tam müşteri", geriYaz<Musteri>(), R"({"id":"m1_1","ad":"Ayşe Çınar","telefon":"0532","not":"düzenli",
            "limit":150000,"aktif":false,"kvkkOnay":true,"kayitTarihi":"2026-03-14T15:30:00.000",
            "dogumGunu":"1999-01-02T00:00:00.000","uyeNo":"1001","uyeSifreOzet":"ab12","uygulamaUid":"u-9"})"},
        {"boş tarihli müşteri", geriYaz<Musteri>(), R"({"id":"m1_2","ad":"","telefon":"","not":"","limit":0,
            "aktif":true,"kvkkOnay":false,"kayitTarihi":null,"dogumGunu":null,"uyeNo":"","uyeSifreOzet":"",
            "uygulamaUid":""})"},
        {"veresiye tahsilatı", geriYaz<VeresiyeHareket>(), R"({"id":"v1_3","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000250","tur":"tahsilat","tutar":5000,"kasiyer":"Can",
            "aciklama":"Masa 3 hesabı","hesapId":"A-1","yontem":"kart"})"},
        {"yöntemsiz borç", geriYaz<VeresiyeHareket>(), R"({"id":"v1_4","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000","tur":"borc","tutar":7500,"kasiyer":"","aciklama":"",
            "hesapId":null,"yontem":null})"},
        {"bakiye iadesi", geriYaz<BakiyeHareket>(), R"({"id":"b1_5","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000","tur":"iade","tutar":2000,"hediye":0,"kasiyer":"Can",
            "yontem":"havale","aciklama":"iade","hesapId":null})"},
        {"hediyeli yükleme", geriYaz<BakiyeHareket>(), R"({"id":"b1_6","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000","tur":"yukleme","tutar":10000,"hediye":1000,"kasiyer":"",
            "yontem":null,"aciklama":"","hesapId":"A-2"})"},
        {"açıklamalı puan", geriYaz<PuanHareket>(), R"({"id":"pu1_7","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000","puan":-300,"kasiyer":"Can","aciklama":"Sadakat puanı",
            "hesapId":"A-3"})"},
        {"yalın puan", geriYaz<PuanHareket>(), R"({"id":"pu1_8","musteriId":"m1_1",
            "tarih":"2026-03-14T15:30:00.000","puan":120,"kasiyer":""})"},
    };
    for (const auto& d : durumlar)
        kayit_test::dene(d);
}

TEST(Veresiye, BozukKayitlarVarsayilanlarlaOkunur)
{
    const Durum durumlar[] = {
        {"boş müşteri aktif sayılır", geriYaz<Musteri>(), "{}",
         R"({"id":"","ad":"","telefon":"","not":"","limit":0,"aktif":true,"kvkkOnay":false,
            "kayitTarihi":null,"dogumGunu":null,"uyeNo":"","uyeSifreOzet":"","uygulamaUid":""})"},
        {"yazı aktif, boş tarih, sayı ad", geriYaz<Musteri>(),
         R"({"id":7,"ad":null,"limit":"2500","aktif":"false","kvkkOnay":1,"kayitTarihi":"","dogumGunu":"dün"})",
         R"({"id":"7","ad":"","telefon":"","not":"","limit":2500,"aktif":true,"kvkkOnay":false,
            "kayitTarihi":null,"dogumGunu":null,"uyeNo":"","uyeSifreOzet":"","uygulamaUid":""})"},
        {"bilinmeyen yöntem nakit, sayı hesapId yok", geriYaz<VeresiyeHareket>(),
         R"({"tur":"Tahsilat","tutar":4.9,"yontem":"cek","hesapId":12})",
         R"({"id":"","musteriId":"","tarih":"1970-01-01T02:00:00.000","tur":"borc","tutar":4,"kasiyer":"",
            "aciklama":"","hesapId":null,"yontem":"nakit"})"},
        {"bilinmeyen bakiye türü yükleme", geriYaz<BakiyeHareket>(), R"({"tur":"hediye","yontem":3})",
         R"({"id":"","musteriId":"","tarih":"1970-01-01T02:00:00.000","tur":"yukleme","tutar":0,"hediye":0,
            "kasiyer":"","yontem":"nakit","aciklama":"","hesapId":null})"},
        {"boş açıklamalı puan", geriYaz<PuanHareket>(), R"({"puan":"15","aciklama":"","hesapId":null})",
         R"({"id":"","musteriId":"","tarih":"1970-01-01T02:00:00.000","puan":15,"kasiyer":""})"},
    };
    for (const auto& d : durumlar)
        kayit_test::dene(d);

    EXPECT_FALSE(Musteri::fromJson(kayit_test::nesne(R"({"aktif":false})")).aktif);
}

TEST(Veresiye, SifreOzeti)
{
    // Worked out apart from the program (UTF-8 of "qarmidos-kat:<id>:<password>").
    EXPECT_EQ(Musteri::sifreOzeti(u"m1_1"_s, u"1234"_s),
              u"039258d8a0985b37e2ade7225e3285eb788a578e8eb7e8bc3573f10d8d8f25e2"_s);
    EXPECT_EQ(Musteri::sifreOzeti(u"m2_7"_s, u"Şifre"_s),
              u"f011c5b690f2c991c33e0f189a520b4a77f58678e38326238f7c9f939f2fbe7d"_s);

    const QString a = Musteri::sifreOzeti(u"m1_1"_s, u"gizli"_s);
    const QString b = Musteri::sifreOzeti(u"m1_2"_s, u"gizli"_s);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(a).hasMatch());

    Musteri m;
    m.id = u"m1_1"_s;
    EXPECT_FALSE(m.sifreDogru(QString())) << "no password set, none typed";
    EXPECT_FALSE(m.sifreDogru(u"gizli"_s));
    m.uyeSifreOzet = a;
    EXPECT_TRUE(m.sifreDogru(u"gizli"_s));
    EXPECT_FALSE(m.sifreDogru(u"Gizli"_s));
    EXPECT_FALSE(m.sifreDogru(QString()));

    // The digest belongs to its customer: moved to another one it no longer opens.
    Musteri baska = m;
    baska.id = u"m1_2"_s;
    EXPECT_FALSE(baska.sifreDogru(u"gizli"_s));
}
