#include "data/app_settings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

int ayarBildirimSay(AppSettings& a, const std::function<void()>& islem)
{
    int n = 0;
    const auto baglanti = QObject::connect(&a, &AppSettings::degisti, [&] { ++n; });
    islem();
    QObject::disconnect(baglanti);
    return n;
}

json::Object islemNesnesi(std::string_view metin)
{
    const auto v = json::coz(metin);
    return v && v->is_object() ? v->get_object() : json::Object();
}

} // namespace

TEST(AyarIslemleri, Konum)
{
    struct Satir { QString metin; std::optional<std::pair<double, double>> beklenen; };
    const Satir satirlar[] = {
        {u"41.0369, 28.9850"_s, std::pair{41.0369, 28.985}},
        {u"  41,0369 28,9850 "_s, std::pair{41.0369, 28.985}},
        {u"41,0369; 28,9850"_s, std::pair{41.0369, 28.985}},
        {u"41° 02′ 12.8″ N 28° 59′ 06.0″ E"_s, std::pair{41.036889, 28.985}},
        {u"41° 02' 12,8\" k 28° 59' 06.0\" b"_s, std::pair{41.036889, -28.985}},
        {u"33° 52′ 4″ S 151° 12′ 36″ W"_s, std::pair{-33.867778, -151.21}},
        {u"https://www.google.com/maps/place/X/@41.1,29.2,17z/data=!3d41.0369!4d28.985!16s?x=12.5,13.5"_s,
         std::pair{41.0369, 28.985}},
        {u"https://maps.app/@-12.5,-77.03,15z"_s, std::pair{-12.5, -77.03}},
        {u"95.5, 28.9"_s, std::nullopt},
        {u"90.0, -180.0"_s, std::pair{90.0, -180.0}},
        {u"!3d91.0!4d10.0 41.0, 28.0"_s, std::nullopt}, // the first form found decides
        {u"41° 02′ 12.8.1″ N 28° 59′ 06.0″ E"_s, std::nullopt},
        {u"Kadıköy iskele"_s, std::nullopt},
        {QString(), std::nullopt},
        {u"٤١.٠٣, ٢٨.٩٨"_s, std::nullopt},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.metin.toStdString());
        const auto r = AppSettings::konumCoz(s.metin);
        ASSERT_EQ(r.has_value(), s.beklenen.has_value());
        if (r) {
            EXPECT_NEAR(r->first, s.beklenen->first, 5e-7);
            EXPECT_NEAR(r->second, s.beklenen->second, 5e-7);
        }
    }
}

TEST(AyarIslemleri, EkDareKodu)
{
    AppSettings a;
    QString kod;
    EXPECT_EQ(ayarBildirimSay(a, [&] { kod = a.ekDareKoduAl(); }), 1);
    EXPECT_TRUE(QRegularExpression(u"^[0-9]{6}$"_s).match(kod).hasMatch()) << kod.toStdString();
    EXPECT_EQ(ayarBildirimSay(a, [&] { EXPECT_EQ(a.ekDareKoduAl(), kod); }), 0);
    a.ekDareKodu = u"12345"_s;
    EXPECT_EQ(a.ekDareKoduAl().size(), 6);
    a.ekDareKodu = u"012345"_s;
    EXPECT_EQ(a.ekDareKoduAl(), u"012345");
}

TEST(AyarIslemleri, EkKasaTokenYalnizOzetIle)
{
    const auto eski = EkDareCihazi::fromJson(islemNesnesi(R"({"id":"e1","token":"ab12","eklenme":"bozuk"})"));
    EXPECT_EQ(eski.ad, u"Ek kasa");
    EXPECT_FALSE(eski.masalar.has_value());
    EXPECT_EQ(eski.eklenme, Tarih::fromMs(0));
    EXPECT_TRUE(eski.tokenEslesir(u"ab12"_s));
    EXPECT_FALSE(eski.tokenEslesir(u"ab13"_s));
    EXPECT_FALSE(eski.tokenEslesir(QString()));
    EXPECT_EQ(eski.tokenOzeti, u"59d937723564937cd1441370c7c7cd9f669f93253dcfab8c50affad3b18d645e"_s);
    // Written back as the digest, under "token".
    const std::string yazilan = json::yaz(eski.toJson());
    EXPECT_NE(yazilan.find("\"token\":\"59d937723564937cd1441370c7c7cd9f669f93253dcfab8c50affad3b18d645e\""),
              std::string::npos);
    EXPECT_EQ(yazilan.find("ab12"), std::string::npos);
    EXPECT_EQ(yazilan.find("masalar"), std::string::npos);

    const auto hicbiri = EkDareCihazi::fromJson(islemNesnesi(R"({"masalar":[]})"));
    ASSERT_TRUE(hicbiri.masalar.has_value());
    EXPECT_TRUE(hicbiri.masalar->isEmpty());
    EXPECT_EQ(json::yaz(hicbiri.toJson().at("masalar")), "[]");
    EXPECT_FALSE(hicbiri.tokenEslesir(QString()));
}

TEST(AyarIslemleri, KiralamaFiyatiModelAnahtari)
{
    AppSettings a;
    EXPECT_EQ(a.kiralamaFiyati(u"PS5 Pro Slim"_s).gunluk, 70000);
    EXPECT_EQ(a.kiralamaFiyati(u"PS5 Digital"_s).gunluk, 50000);
    EXPECT_EQ(a.kiralamaFiyati(u"PS4 Pro"_s).gunluk, 35000);
    EXPECT_EQ(a.kiralamaFiyati(u"Xbox"_s).gunluk, 50000);
    a.kiralamaFiyatlari[u"Xbox"_s] = {1, 2, 3, 4};
    EXPECT_EQ(a.kiralamaFiyati(u"Xbox"_s).gunluk, 1);
    a.kiralamaFiyatlari.clear();
    EXPECT_EQ(a.kiralamaFiyati(u"PS5"_s), KiralamaFiyati{});
}

TEST(AyarIslemleri, HizProfilleri)
{
    AppSettings a;
    a.pcHiziAyarla(u"pc1"_s, u"sinirsiz"_s);
    a.pcHiziAyarla(u"pc2"_s, u"film"_s);
    a.pcHiziAyarla(u"pc3"_s, u"oyun"_s);
    EXPECT_EQ(a.pcHizi(u"pc9"_s)->id, u"sinirsiz");

    const HizProfili oyun{u"oyun"_s, u"Oyun"_s, 30, 10}, film{u"film"_s, u"Film"_s, 15, 3};
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.hizProfilleriKaydet({oyun, film}); }), 1);
    EXPECT_EQ(a.varsayilanHiz, u"oyun");
    EXPECT_EQ(a.pcHizlari.keys(), (QStringList{u"pc2"_s, u"pc3"_s}));
    EXPECT_EQ(a.pcHizi(u"pc9"_s)->id, u"oyun");

    a.hizProfilleriKaydet({oyun, film}, u"film"_s);
    EXPECT_EQ(a.varsayilanHiz, u"film");

    a.pcHizlari.insert(u"pc4"_s, u"kayip"_s);
    EXPECT_FALSE(a.pcHizi(u"pc4"_s).has_value());

    EXPECT_EQ(ayarBildirimSay(a, [&] { a.pcHiziAyarla(u"yok"_s, std::nullopt); }), 1);
    a.hizProfilleriKaydet({});
    EXPECT_EQ(a.varsayilanHiz, QString());
    EXPECT_TRUE(a.pcHizlari.isEmpty());
}

TEST(AyarIslemleri, DegistirenIslemlerBirKezBildirir)
{
    AppSettings a;
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.temaDegistir(); }), 1);
    EXPECT_EQ(a.tema, u"dark");
    a.temaDegistir();
    EXPECT_EQ(a.tema, u"light");
    a.tema = u"system"_s;
    a.temaDegistir();
    EXPECT_EQ(a.tema, u"dark");

    // Scales are stored as given; only reading clamps them.
    a.ekranOlcegiDegistir(0.3);
    a.yaziBoyutuDegistir(2.0);
    EXPECT_DOUBLE_EQ(a.ekranOlcegi, 0.3);
    EXPECT_DOUBLE_EQ(a.yaziBoyutu, 2.0);

    MenuOyunu o1;
    o1.id = u"o1"_s;
    o1.ad = u"A"_s;
    a.oyunKaydet(o1);
    o1.ad = u"B"_s;
    a.oyunKaydet(o1);
    ASSERT_EQ(a.oyunMenusu.size(), 1);
    EXPECT_EQ(a.oyunMenusu[0].ad, u"B");
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.oyunSil(u"yok"_s); }), 1);
    a.oyunSil(u"o1"_s);
    EXPECT_TRUE(a.oyunMenusu.isEmpty());

    PcKurallari k;
    k.isiSiniri = 70;
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.pcKurallariKaydet(k); }), 1);
    EXPECT_EQ(a.pcKurallari.isiSiniri, 70);
    UsbTarifesi u;
    u.uyari = u"Dikkat"_s;
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.usbTarifesiKaydet(u); }), 1);
    EXPECT_EQ(a.usbTarifesi.uyari, u"Dikkat");
    EXPECT_EQ(ayarBildirimSay(a, [&] { a.agCihaziKaydet({AgCihaziTuru::mikrotik, u"x"_s, {}, false}); }), 1);
    EXPECT_EQ(a.agCihazi.tur, AgCihaziTuru::mikrotik);
}

TEST(AyarIslemleri, LisansUyariSayisi)
{
    AppSettings a;
    const Tarih simdi = Tarih::yerel(2026, 3, 1, 12, 0);
    auto lisans = [](const QString& id, std::optional<Tarih> bitis) {
        YazilimLisansi l;
        l.id = id;
        l.bitis = bitis;
        return l;
    };
    a.lisansKaydet(lisans(u"gecmis"_s, Tarih::yerel(2026, 1, 1)));
    a.lisansKaydet(lisans(u"yakin"_s, Tarih::yerel(2026, 3, 16)));
    a.lisansKaydet(lisans(u"uzak"_s, Tarih::yerel(2026, 3, 17)));
    a.lisansKaydet(lisans(u"suresiz"_s, std::nullopt));
    a.paket = Paket::psNet;
    EXPECT_EQ(a.lisansUyariSayisi(simdi), 2);
    a.lisansSil(u"yakin"_s);
    EXPECT_EQ(a.lisansUyariSayisi(simdi), 1);
    a.modulDegistir(Modul::lisansTakibi, false);
    EXPECT_EQ(a.lisansUyariSayisi(simdi), 0);
    a.modulDegistir(Modul::lisansTakibi, true);
    a.paket = Paket::ps; // not offered to a console-only venue
    EXPECT_EQ(a.lisansUyariSayisi(simdi), 0);
}

TEST(AyarIslemleri, OkunmamisCevap)
{
    AppSettings a;
    GeriBildirim g;
    a.geriBildirimler.append(g);
    g.cevap = u"Tamam"_s;
    a.geriBildirimler.append(g);
    g.cevapOkundu = true;
    a.geriBildirimler.append(g);
    EXPECT_EQ(a.okunmamisCevap(), 1);
}
