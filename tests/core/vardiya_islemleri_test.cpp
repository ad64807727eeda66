#include "rapor_test_yardim.h"

#include "core/saat.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rapor_test;
using namespace Qt::StringLiterals;

namespace {

// March 2025: the 10th is a Monday.
Tarih vardiyaAni(int gun, int saat, int dakika = 0, int saniye = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika, saniye); }

Kullanici vardiyaKisisi(const QString& id, const QString& ad, UcretTuru tur = UcretTuru::yok, qint64 ucret = 0)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.ucretTuru = tur;
    k.ucret = ucret;
    return k;
}

VardiyaSatiri plan(const QString& kullanici, int gun, int bas, int bit)
{
    VardiyaSatiri s;
    s.id = u"v"_s + QString::number(gun) + u"-"_s + QString::number(bas);
    s.kullanici = kullanici;
    s.gun = gun;
    s.bas = bas;
    s.bit = bit;
    return s;
}

Mesai mesai(const QString& anahtar, const QString& ad, const Tarih& giris, std::optional<Tarih> cikis)
{
    Mesai m;
    m.id = u"ms"_s + QString::number(giris.ms());
    m.kullanici = anahtar;
    m.ad = ad;
    m.giris = giris;
    m.cikis = cikis;
    return m;
}

class VardiyaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(vardiyaAni(10, 12));
        d = DareStore::bos();
        VardiyaIslemleri::vardiyaPlaniKaydet(*d, {
            plan(u"u1"_s, 1, 22 * 60, 2 * 60),   // Monday night, past midnight
            plan(u"u1"_s, 3, 14 * 60, 18 * 60),  // Wednesday afternoon …
            plan(u"u1"_s, 3, 9 * 60, 13 * 60),   // … and morning
            plan(u"u1"_s, 5, 10 * 60, 18 * 60),  // Friday
            plan(u"Veli"_s, 5, 10 * 60, 18 * 60),
        });
    }
    void TearDown() override { saat::serbest(); }

    const Kullanici ali = vardiyaKisisi(u"u1"_s, u"Ali"_s, UcretTuru::saatlik, 10000);
    const Kullanici veli = vardiyaKisisi(QString(), u"Veli"_s, UcretTuru::gunluk, 50000);
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(VardiyaTest, PlanliVardiyaHangiSatir)
{
    struct Durum
    {
        const char* ad;
        Tarih an;
        std::optional<std::pair<Tarih, Tarih>> beklenen;
    };
    const Durum durumlar[] = {
        {"gece yarısından sonra dünün gece vardiyası", vardiyaAni(11, 0, 30), std::pair{vardiyaAni(10, 22), vardiyaAni(11, 2)}},
        {"vardiyanın bittiği an artık değil", vardiyaAni(11, 2), std::nullopt},
        {"iki pencerede: yakın başlangıç kazanır", vardiyaAni(12, 12, 30), std::pair{vardiyaAni(12, 14), vardiyaAni(12, 18)}},
        {"yalnız ikinci pencerede", vardiyaAni(12, 13, 40), std::pair{vardiyaAni(12, 14), vardiyaAni(12, 18)}},
        {"sabah vardiyası içinde", vardiyaAni(12, 10), std::pair{vardiyaAni(12, 9), vardiyaAni(12, 13)}},
        {"başlangıçtan 2 sa 59 dk önce", vardiyaAni(14, 7, 1), std::pair{vardiyaAni(14, 10), vardiyaAni(14, 18)}},
        {"başlangıçtan 3 sa 1 dk önce", vardiyaAni(14, 6, 59), std::nullopt},
        {"planı olmayan gün", vardiyaAni(13, 10), std::nullopt},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const auto p = VardiyaIslemleri::planliVardiya(*d, u"u1"_s, c.an);
        ASSERT_EQ(p.has_value(), c.beklenen.has_value());
        if (p) {
            EXPECT_EQ(p->bas, c.beklenen->first);
            EXPECT_EQ(p->bit, c.beklenen->second);
        }
    }
    EXPECT_FALSE(VardiyaIslemleri::planliVardiya(*d, u"u2"_s, vardiyaAni(14, 10)));
}

TEST_F(VardiyaTest, GecKalmaBildirimi)
{
    struct Durum
    {
        const char* ad;
        Tarih giris;
        std::optional<qint64> dakika;
        const char* plan;
    };
    const Durum durumlar[] = {
        {"10 dk 59 sn geç", vardiyaAni(14, 10, 10, 59), std::nullopt, ""},
        {"11 dk geç", vardiyaAni(14, 10, 11), 11, "10:00–18:00"},
        {"gece vardiyasına gece yarısından sonra", vardiyaAni(11, 0, 30), 150, "22:00–02:00"},
        {"erken gelen", vardiyaAni(14, 8), std::nullopt, ""},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const qsizetype once = d->bildirimler.size();
        ASSERT_EQ(VardiyaIslemleri::mesaiBaslat(*d, ali, c.giris), std::nullopt);
        ASSERT_EQ(VardiyaIslemleri::mesaiBitir(*d, ali, c.giris.addMins(60)), std::nullopt);
        if (!c.dakika) {
            EXPECT_EQ(d->bildirimler.size(), once);
            continue;
        }
        ASSERT_EQ(d->bildirimler.size(), once + 1);
        const json::Okuyucu y(d->bildirimler.back());
        EXPECT_EQ(json::jStr(y["tur"]), u"gec_kalma"_s);
        EXPECT_EQ(json::jStr(y["personel"]), u"Ali"_s);
        EXPECT_EQ(json::jInt(y["dakika"]), *c.dakika);
        EXPECT_EQ(json::jStr(y["plan"]), QString::fromUtf8(c.plan));
    }
}

TEST_F(VardiyaTest, MesaiBaslatBitir)
{
    QSignalSpy sinyal(d.get(), &DareStore::degisti);
    EXPECT_EQ(VardiyaIslemleri::mesaiBitir(*d, veli), u"Veli mesaide değil."_s);
    ASSERT_EQ(VardiyaIslemleri::mesaiBaslat(*d, veli), std::nullopt);
    EXPECT_EQ(VardiyaIslemleri::mesaiBaslat(*d, veli), u"Veli zaten mesaide."_s);
    ASSERT_EQ(VardiyaIslemleri::mesaiBaslat(*d, ali, vardiyaAni(10, 11)), std::nullopt);
    EXPECT_EQ(sinyal.count(), 2);

    const Mesai& m = d->mesailer[0];
    EXPECT_TRUE(m.id.startsWith(u"ms"_s));
    EXPECT_EQ(m.kullanici, u"Veli"_s); // no id: the name is the key
    EXPECT_EQ(m.giris, vardiyaAni(10, 12));
    EXPECT_EQ(VardiyaIslemleri::acikMesailer(*d).size(), 2u);
    EXPECT_EQ(VardiyaIslemleri::acikMesai(*d, u"u1"_s)->giris, vardiyaAni(10, 11));

    saat::ilerletDk(90);
    ASSERT_EQ(VardiyaIslemleri::mesaiBitir(*d, veli), std::nullopt);
    EXPECT_EQ(d->mesailer[0].cikis, vardiyaAni(10, 13, 30));
    EXPECT_FALSE(VardiyaIslemleri::acikMesai(*d, u"Veli"_s));
    EXPECT_EQ(VardiyaIslemleri::acikMesailer(*d).size(), 1u);
    const json::Okuyucu olay(d->olaylar.back());
    EXPECT_EQ(json::jStr(olay["tur"]), u"mesai"_s);
    EXPECT_EQ(json::jStr(olay["aciklama"]), u"Veli mesaiyi bitirdi"_s);
    EXPECT_EQ(json::jTarih(olay["tarih"]), vardiyaAni(10, 13, 30));
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar[0])["aciklama"]), u"Veli mesaiye başladı"_s);
}

TEST_F(VardiyaTest, GunPlaniVePlanKaydi)
{
    const QList<VardiyaSatiri> carsamba = VardiyaIslemleri::gunPlani(*d, 3);
    ASSERT_EQ(carsamba.size(), 2);
    EXPECT_EQ(carsamba[0].bas, 9 * 60);
    EXPECT_EQ(carsamba[1].bas, 14 * 60);
    QSignalSpy sinyal(d.get(), &DareStore::degisti);
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {plan(u"u1"_s, 2, 60, 120)});
    EXPECT_EQ(sinyal.count(), 1);
    EXPECT_EQ(d->vardiyaPlani.size(), 1);
    EXPECT_TRUE(VardiyaIslemleri::gunPlani(*d, 3).isEmpty());
    EXPECT_TRUE(d->olaylar.isEmpty());
}

TEST_F(VardiyaTest, GeceYarisiDevirVeUcret)
{
    // The day ended Monday 06:00 with 300 TL left; Ali works the night,
    // hands over to Veli after midnight, Veli hands back at 02:00.
    GunSonu dun;
    dun.bitis = vardiyaAni(10, 6);
    dun.ozet["devir"] = 30000;
    d->gunSonlari.ekle(dun);
    saat::sabitle(vardiyaAni(10, 22));
    ASSERT_EQ(VardiyaIslemleri::mesaiBaslat(*d, ali), std::nullopt);
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, vardiyaAni(10, 23)));
    d->hesaplar.ekle(tekOdemeli(u"ps2"_s, 5000, PayMethod::kart, vardiyaAni(10, 23, 30)));
    d->hesaplar.ekle(tekOdemeli(u"ps3"_s, 7000, PayMethod::nakit, vardiyaAni(11, 0, 30)));

    saat::sabitle(vardiyaAni(11, 0, 30));
    EXPECT_EQ(VardiyaIslemleri::vardiyaBaslangici(*d), vardiyaAni(10, 6));
    EXPECT_EQ(VardiyaIslemleri::vardiyaBeklenenNakit(*d), RaporIslemleri::beklenenNakit(*d));
    const VardiyaDevri ilk = VardiyaIslemleri::vardiyaDevret(*d, veli, ali,
                                                            {.sayilanNakit = 47000, .sayilanKart = 5000});
    EXPECT_TRUE(ilk.id.startsWith(u"vd"_s));
    EXPECT_EQ(ilk.tarih, vardiyaAni(11, 0, 30));
    EXPECT_EQ(ilk.baslangic, vardiyaAni(10, 6));
    EXPECT_EQ((std::array{ilk.beklenenNakit, ilk.beklenenKart, ilk.beklenenHavale, ilk.ciro, ilk.hesapSayisi}),
              (std::array<qint64, 5>{30000 + 17000, 5000, 0, 22000, 3}));
    EXPECT_EQ(ilk.toplamFark(), 0);
    EXPECT_EQ(d->vardiyaDevirleri.back(), ilk);
    EXPECT_EQ(d->mesailer[0].cikis, vardiyaAni(11, 0, 30));
    ASSERT_TRUE(VardiyaIslemleri::acikMesai(*d, u"Veli"_s));
    EXPECT_EQ(VardiyaIslemleri::acikMesai(*d, u"Veli"_s)->giris, vardiyaAni(11, 0, 30));
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(anahtarlar(b).mid(3, 8).join(u','), u"devreden,devralan,beklenen,sayilan,fark,kartFark,havaleFark,ciro"_s);
    EXPECT_EQ(json::jStr(b.at("tur")), u"vardiya_devri"_s);
    EXPECT_EQ(json::jInt(b.at("fark")), 0);

    // The next shift starts from the count; the bill closed at the moment
    // of the handover stays with the shift before.
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 20000, PayMethod::nakit, vardiyaAni(11, 1)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::gider, -3000, PayMethod::nakit, vardiyaAni(11, 1, 10)));
    saat::sabitle(vardiyaAni(11, 2));
    EXPECT_EQ(VardiyaIslemleri::vardiyaBaslangici(*d), vardiyaAni(11, 0, 30));
    EXPECT_EQ(VardiyaIslemleri::vardiyaBeklenenNakit(*d), 47000 + 20000 - 3000);
    const VardiyaDevri ikinci = VardiyaIslemleri::vardiyaDevret(*d, ali, veli,
                                                               {.not_ = u"eksik"_s, .sayilanNakit = 63000});
    EXPECT_EQ((std::array{ikinci.beklenenNakit, ikinci.beklenenKart, ikinci.ciro, ikinci.hesapSayisi}),
              (std::array<qint64, 4>{64000, 0, 20000, 1}));
    EXPECT_EQ(ikinci.toplamFark(), -1000);
    EXPECT_EQ(json::jInt(d->bildirimler.back().at("fark")), -1000);

    // Pay over Monday and Tuesday: Ali by the hour for his 150 minutes,
    // Veli by the day for Tuesday.
    saat::sabitle(vardiyaAni(11, 3));
    const auto rapor = VardiyaIslemleri::calismaRaporu(*d, vardiyaAni(10, 0), vardiyaAni(12, 0), {ali, veli});
    ASSERT_EQ(rapor.size(), 2u);
    EXPECT_EQ(rapor[0].ad, u"Ali"_s);
    EXPECT_EQ(rapor[0].calisilanDakika, 150 + 60);
    EXPECT_EQ(rapor[0].mesaiSayisi, 2);
    EXPECT_EQ(rapor[0].gunler, (std::set<QDate>{QDate(2025, 3, 10), QDate(2025, 3, 11)}));
    EXPECT_EQ(rapor[0].planliDakika, 240);
    EXPECT_EQ(rapor[0].gelmediSayisi, 0);
    EXPECT_EQ(rapor[0].gecKalmaSayisi, 0);
    EXPECT_EQ(rapor[0].erkenCikisSayisi, 1); // left at 00:30, planned 02:00
    EXPECT_EQ(rapor[0].erkenCikisDakika, 90);
    EXPECT_EQ(rapor[0].hakEdis, 35000);
    EXPECT_EQ(rapor[0].ucretYazisi, u"100 TL / saat"_s);
    EXPECT_EQ(rapor[1].ad, u"Veli"_s);
    EXPECT_EQ(rapor[1].calisilanDakika, 90);
    EXPECT_EQ(rapor[1].hakEdis, 50000);
    EXPECT_EQ(rapor[1].ucretYazisi, u"500 TL / gün"_s);

    // A day end starts a new period: earlier handovers no longer count.
    RaporIslemleri::GunKapatma g;
    // What is left for tomorrow comes out of what was counted.
    g.sayilanNakit = 10000;
    g.devir = 10000;
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    EXPECT_EQ(VardiyaIslemleri::vardiyaBaslangici(*d), vardiyaAni(11, 3).addMs(1));
    EXPECT_EQ(VardiyaIslemleri::vardiyaBeklenenNakit(*d), 10000);
}

TEST_F(VardiyaTest, CalismaRaporu)
{
    // The week of 3 March, seen on Friday the 7th at 12:00.
    saat::sabitle(vardiyaAni(7, 12));
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {
        plan(u"u1"_s, 1, 9 * 60, 17 * 60),
        plan(u"u1"_s, 2, 9 * 60, 17 * 60),  // missed
        plan(u"u1"_s, 5, 10 * 60, 18 * 60), // running now: planned, not missed
        plan(u"u1"_s, 6, 10 * 60, 14 * 60), // tomorrow: nothing
    });
    d->mesailer.ekle(mesai(u"u1"_s, u"Ali"_s, vardiyaAni(3, 9, 15), vardiyaAni(3, 16, 30)));
    d->mesailer.ekle(mesai(u"u1"_s, u"Ali"_s, vardiyaAni(7, 10), std::nullopt));
    d->mesailer.ekle(mesai(u"u3"_s, u"Veli"_s, vardiyaAni(2, 22), vardiyaAni(3, 6))); // starts before the week
    d->mesailer.ekle(mesai(u"u9"_s, u"Can"_s, vardiyaAni(5, 10), vardiyaAni(5, 12)));   // not among the users asked
    d->mesailer.ekle(mesai(u"u1"_s, u"Ali"_s, vardiyaAni(10, 9), vardiyaAni(10, 10)));  // after the week
    const Kullanici veliAylik = vardiyaKisisi(u"u3"_s, u"Veli"_s, UcretTuru::aylik, 3000000);
    const Kullanici deniz = vardiyaKisisi(u"u4"_s, u"Deniz"_s, UcretTuru::gunluk, 80000);

    const auto r = VardiyaIslemleri::calismaRaporu(*d, vardiyaAni(3, 0), vardiyaAni(10, 0), {deniz, ali, veliAylik});
    ASSERT_EQ(r.size(), 3u);
    const CalismaOzeti& a = r[0];
    EXPECT_EQ(a.ad, u"Ali"_s);
    EXPECT_EQ(a.calisilanDakika, 435 + 120);
    EXPECT_EQ(a.mesaiSayisi, 2);
    EXPECT_EQ((std::array{a.gecKalmaSayisi, a.gecKalmaDakika, a.erkenCikisSayisi, a.erkenCikisDakika}),
              (std::array<qint64, 4>{1, 15, 1, 30}));
    EXPECT_EQ(a.planliDakika, 3 * 480);
    EXPECT_EQ(a.gelmediSayisi, 1);
    EXPECT_EQ(a.hakEdis, 92500);
    const CalismaOzeti& v = r[1];
    EXPECT_EQ(v.ad, u"Veli"_s);
    EXPECT_EQ(v.calisilanDakika, 360); // clipped at the week's start
    EXPECT_EQ(v.gunler, std::set<QDate>{QDate(2025, 3, 2)});
    EXPECT_EQ(v.hakEdis, 700000);
    EXPECT_EQ(v.ucretYazisi, u"30.000 TL / ay · 7 gün"_s);
    EXPECT_EQ(r[2].ad, u"Can"_s);
    EXPECT_EQ(r[2].calisilanDakika, 120);
    EXPECT_EQ(r[2].hakEdis, 0);
    EXPECT_EQ(r[2].ucretYazisi, QString());
}

TEST_F(VardiyaTest, UcretTurleri)
{
    struct Durum
    {
        const char* ad;
        Kullanici kisi;
        Tarih bas, son;
        qint64 hakEdis;
        QString yazi;
    };
    const Durum durumlar[] = {
        {"saatlik 450 dk", vardiyaKisisi(u"u1"_s, u"Ali"_s, UcretTuru::saatlik, 10000), vardiyaAni(3, 0), vardiyaAni(10, 0), 75000,
         u"100 TL / saat"_s},
        {"aylık 45 gün: 30 günü", vardiyaKisisi(u"u1"_s, u"Ali"_s, UcretTuru::aylik, 2000000), vardiyaAni(1, 0), vardiyaAni(1, 0).addDays(45),
         2000000, u"20.000 TL / ay · 45 gün"_s},
        {"aylık 10 gün: üçte biri", vardiyaKisisi(u"u1"_s, u"Ali"_s, UcretTuru::aylik, 1000000), vardiyaAni(1, 0), vardiyaAni(11, 0), 333333,
         u"10.000 TL / ay · 10 gün"_s},
        {"aylık, gün yarım sayılsa da tam gün", vardiyaKisisi(u"u1"_s, u"Ali"_s, UcretTuru::aylik, 3000000), vardiyaAni(4, 0),
         vardiyaAni(4, 12), 100000, u"30.000 TL / ay · 1 gün"_s},
        {"ücret girilmedi", vardiyaKisisi(u"u1"_s, u"Ali"_s), vardiyaAni(3, 0), vardiyaAni(10, 0), 0, u"Ücret girilmedi"_s},
    };
    d->vardiyaPlani.temizle();
    d->mesailer.ekle(mesai(u"u1"_s, u"Ali"_s, vardiyaAni(4, 9), vardiyaAni(4, 16, 30)));
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const auto r = VardiyaIslemleri::calismaRaporu(*d, c.bas, c.son, {c.kisi});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].hakEdis, c.hakEdis);
        EXPECT_EQ(r[0].ucretYazisi, c.yazi);
    }
}
