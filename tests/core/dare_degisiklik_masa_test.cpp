// A running session gets another hourly rate, other controllers or another
// station; the time already played keeps its price.

#include "dare_degisiklik_yardim.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;

namespace {

class MasaTest : public SalonTest
{
protected:
    QList<PriceRule> masaKurallari() const
    {
        QList<PriceRule> l;
        for (const PriceRule& r : d->engine->rules())
            if (r.id.startsWith(u"masa:"_s))
                l << r;
        return l;
    }
};

TEST_F(MasaTest, FiyatDegisikligiRetleri)
{
    ac("ps1");
    ac("ps2");
    D::stopForBill(*d, u"ps2"_s);
    ac("jova_r1");
    const std::string once = belge(*d);
    EXPECT_EQ(D::masaFiyatiDegistir(*d, u"ps3"_s, 9000, false), u"Açık masa yok."_s);
    EXPECT_EQ(D::masaFiyatiDegistir(*d, u"ps2"_s, 9000, false), u"Hesap ekranında; önce \"Süreye devam\" de."_s);
    EXPECT_EQ(D::masaFiyatiDegistir(*d, u"jova_r1"_s, 9000, false), u"Bu masanın saat ücreti kasada değiştirilemez."_s);
    EXPECT_EQ(D::masaFiyatiDegistir(*d, u"ps1"_s, 0, false),
              u"Saat ücreti sıfırdan büyük olmalı. Ücretsiz için \"Ücretsiz kapat\" kullan."_s);
    ayar->modulDegistir(Modul::anlikFiyat, false);
    EXPECT_EQ(D::masaFiyatiDegistir(*d, u"ps1"_s, 9000, false), u"Bu masanın saat ücreti kasada değiştirilemez."_s);
    EXPECT_EQ(belge(*d), once);
}

TEST_F(MasaTest, ElleFiyatFazEklerAyniFiyatHicbirSeyYapmaz)
{
    ac("ps1");
    saat::sabitle(saat14(30));
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, 9000, false, u"Selin"_s));
    ASSERT_EQ(oturum("ps1").phases.size(), 2);
    EXPECT_EQ(oturum("ps1").phases.last().start, saat14(30));
    EXPECT_EQ(oturum("ps1").config()->ozelUcret, 9000);
    EXPECT_EQ(olaylar("fiyat"), QStringList{u"PS 1 saat ücreti 60 TL → 90 TL"_s});
    const json::Object n = bildirimler("masa_fiyat").back();
    EXPECT_EQ(sayi(n, "eski"), 6000);
    EXPECT_EQ(sayi(n, "yeni"), 9000);
    EXPECT_FALSE(json::jBool(json::Okuyucu(n)["liste"]));
    EXPECT_EQ(metin(n, "onaylayan"), u"Selin"_s);

    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, 9000, false));
    EXPECT_EQ(oturum("ps1").phases.size(), 2);
    EXPECT_EQ(olaylar("fiyat").size(), 1);

    // Paused, it stays paused; back to the price list.
    ASSERT_FALSE(D::duraklat(*d, u"ps1"_s));
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, std::nullopt, false));
    EXPECT_TRUE(oturum("ps1").duraklatildi());
    EXPECT_FALSE(oturum("ps1").config()->ozelUcret);
    EXPECT_EQ(olaylar("fiyat").last(), u"PS 1 saat ücreti 90 TL → 60 TL (fiyat listesi)"_s);
    EXPECT_TRUE(json::jBool(json::Okuyucu(bildirimler("masa_fiyat").back())["liste"]));
}

TEST_F(MasaTest, KaliciFiyatMasaKuraliniDegistirirOdaliSalondaYazmaz)
{
    ac("ps1");
    ac("ps4");
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, 9000, true));
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, 10000, true));
    QList<PriceRule> l = masaKurallari();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].id, u"masa:ps1"_s);
    EXPECT_EQ(l[0].name, u"PS 1"_s);
    EXPECT_EQ(l[0].hourlyRate, 10000);
    EXPECT_EQ(l[0].stationIds, QSet<QString>{u"ps1"_s});
    EXPECT_TRUE(l[0].weekdays.isEmpty());
    EXPECT_EQ(olaylar("fiyat").last(), u"PS 1 saat ücreti 90 TL → 100 TL · kalıcı"_s);

    // The VIP room has a surcharge: the session gets the rate, no rule is written.
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps4"_s, 15000, true));
    EXPECT_EQ(oturum("ps4").config()->ozelUcret, 15000);
    EXPECT_EQ(masaKurallari().size(), 1);
}

TEST_F(MasaTest, ButceliOturumunSuresiYeniFiyattanHesaplanir)
{
    ac("ps1", 60, {.butce = 6000});
    ac("ps2", 60, {.butce = 1000});
    saat::sabitle(saat14(20));
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps1"_s, 12000, false));
    // 20 minutes at 60 TL are 20 TL; the 40 TL left buy 20 minutes at 120 TL.
    EXPECT_EQ(oturum("ps1").plannedMinutes, 40);
    EXPECT_EQ(olaylar("fiyat").last(), u"PS 1 saat ücreti 60 TL → 120 TL · 60 TL ödendi, süre 1 sa → 40 dk"_s);

    // Even the minutes played cost more than 10 TL: the plan is what was played.
    EXPECT_FALSE(D::masaFiyatiDegistir(*d, u"ps2"_s, 12000, false));
    EXPECT_EQ(oturum("ps2").plannedMinutes, 20);
    EXPECT_EQ(D::stateOf(*d, u"ps2"_s, saat14(20)), StationState::doldu);
}

TEST_F(MasaTest, KollarDegisinceFazEklenir)
{
    Kol k1;
    k1.id = u"k1"_s;
    k1.masaId = u"ps3"_s;
    Kol k2;
    k2.id = u"k2"_s;
    d->kollar.ekle(k1);
    d->kollar.ekle(k2);
    ac("ps1");
    ac("ps2");
    D::stopForBill(*d, u"ps2"_s);
    EXPECT_EQ(D::kollariGuncelle(*d, u"ps3"_s, {}, 2), u"Açık masa yok."_s);
    EXPECT_EQ(D::kollariGuncelle(*d, u"ps2"_s, {}, 2), u"Hesap ekranında; önce \"Süreye devam\" de."_s);
    EXPECT_EQ(D::kollariGuncelle(*d, u"ps1"_s, {}, 0), u"Kol sayısı 1–4 olmalı."_s);
    EXPECT_EQ(D::kollariGuncelle(*d, u"ps1"_s, {}, 5), u"Kol sayısı 1–4 olmalı."_s);

    EXPECT_FALSE(D::kollariGuncelle(*d, u"ps1"_s, {u"k1"_s, u"yok"_s}, 2));
    EXPECT_EQ(oturum("ps1").phases.size(), 1);
    EXPECT_EQ(d->kollar[0].masaId, u"ps1"_s);
    EXPECT_EQ(oturum("ps1").kolIds, (QStringList{u"k1"_s, u"yok"_s}));

    saat::sabitle(saat14(10));
    ASSERT_FALSE(D::duraklat(*d, u"ps1"_s));
    EXPECT_FALSE(D::kollariGuncelle(*d, u"ps1"_s, {u"k2"_s}, 3));
    const Session& s = oturum("ps1");
    ASSERT_EQ(s.phases.size(), 4);
    EXPECT_EQ(s.phases[2].config->controllers, 3);
    EXPECT_TRUE(s.duraklatildi());
    // Left out of the list, k1 stays where it was bound.
    EXPECT_EQ(d->kollar[0].masaId, u"ps1"_s);
    EXPECT_EQ(d->kollar[1].masaId, u"ps1"_s);
}

TEST_F(MasaTest, TasimaRetleri)
{
    ac("ps1");
    ac("ps2");
    ac("ps3");
    D::stopForBill(*d, u"ps2"_s);
    ASSERT_FALSE(D::duraklat(*d, u"ps3"_s));
    d->bakimdakilerHam.insert(u"b1"_s, u"Çuha"_s);
    const std::string once = belge(*d);
    const struct
    {
        const char* kaynak;
        const char* hedef;
        const char* red;
    } durumlar[] = {
        {"ps4", "b1", "Bu masada açık oturum yok."},
        {"ps2", "ps4", "Hesap ekranı açık; önce \"Süreye devam\" de."},
        {"ps3", "ps4", "Duraklatılmış masa taşınamaz; önce devam ettir."},
        {"ps1", "ps3", "Hedef masa dolu."},
        {"ps1", "b1", "Hedef masa bakımda."},
        {"ps1", "yok", "Hedef masa bulunamadı."},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(D::masaAktar(*d, q(c.kaynak), q(c.hedef)), q(c.red)) << c.red;
    EXPECT_EQ(belge(*d), once);
}

TEST_F(MasaTest, TasimaOyunuHedefOynatamiyorsaBirakir)
{
    const Station* ps1 = d->stationById(u"ps1"_s);
    ASSERT_FALSE(D::openSession(*d, *ps1, 2, u"fc26"_s, std::nullopt));
    const QString hesapId = oturum("ps1").bill.id();
    saat::sabitle(saat14(20));
    EXPECT_FALSE(D::masaAktar(*d, u"ps1"_s, u"ps2"_s));
    EXPECT_EQ(oturum("ps2").config()->gameId, u"fc26"_s);
    saat::sabitle(saat14(40));
    EXPECT_FALSE(D::masaAktar(*d, u"ps2"_s, u"b1"_s));

    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
    EXPECT_FALSE(d->oturumlar.contains(u"ps2"_s));
    const Session& s = oturum("b1");
    EXPECT_EQ(s.station.id, u"b1"_s);
    EXPECT_EQ(s.bill.id(), hesapId);
    EXPECT_EQ(s.bill.title(), u"Bilardo 1"_s);
    EXPECT_FALSE(s.config()->gameId);
    EXPECT_EQ(s.config()->psType, u"Pool"_s);
    EXPECT_EQ(s.config()->alan, u"Bilardo salonu"_s);
    ASSERT_EQ(s.aktarmalar.size(), 2);
    EXPECT_EQ(s.aktarmalar[1].eski, u"PS 2"_s);
    EXPECT_EQ(s.aktarmalar[1].yeni, u"Bilardo 1"_s);
    EXPECT_EQ(olaylar("aktarma"), (QStringList{u"PS 1 → PS 2 masa aktarıldı"_s, u"PS 2 → Bilardo 1 masa aktarıldı"_s}));
    EXPECT_EQ(metin(d->olaylar.back(), "masaId"), u"ps2"_s);
}

TEST_F(MasaTest, BirakmaSinamasi)
{
    ac("ps1");
    ac("ps2");
    ac("sim1");
    const QString hizli = D::hizliSatisAc(*d);
    const Tarih t = saat14(10);
    EXPECT_TRUE(D::birakilabilir(*d, u"ps1"_s, u"ps3"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, u"ps1"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, u"yok"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, u"ps3"_s, u"ps4"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, hizli, u"ps4"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, u"jova_r1"_s, t)); // console onto a simulator
    EXPECT_TRUE(D::birakilabilir(*d, u"sim1"_s, u"jova_r1"_s, t));
    EXPECT_TRUE(D::birakilabilir(*d, u"ps1"_s, u"ps2"_s, t)); // a merge
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, hizli, t));

    ASSERT_FALSE(D::duraklat(*d, u"ps1"_s));
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, u"ps3"_s, t));

    urunSat("ps2", "kola");
    oturum("ps2").bill.payAll(PayMethod::nakit);
    EXPECT_FALSE(D::birakilabilir(*d, u"ps1"_s, u"ps2"_s, t));

    ayar->modulDegistir(Modul::masaAktar, false);
    ayar->modulDegistir(Modul::hesapBirlestir, false);
    EXPECT_FALSE(D::birakilabilir(*d, u"sim1"_s, u"jova_r1"_s, t));
    EXPECT_FALSE(D::birakilabilir(*d, u"sim1"_s, u"ps1"_s, t));
}

} // namespace
