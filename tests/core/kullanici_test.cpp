#include "data/app_settings.h"
#include "data/kullanici.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

json::Object kullaniciNesnesi(std::string_view metin)
{
    const auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return v && v->is_object() ? v->get_object() : json::Object();
}

Kullanici ornekKullanici(const QString& id, const QString& ad, Rol rol, const QString& pin = {})
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.pinAyarla(pin);
    return k;
}

} // namespace

TEST(Kullanici, YetkilerRoleGore)
{
    const Kullanici yonetici = ornekKullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici);
    Kullanici mudur = ornekKullanici(u"u4"_s, u"Ayşe"_s, Rol::mudur);
    mudur.yetkiler = {Yetki::indirim, Yetki::ciroGorme};
    for (int i = 0; i < yetkiSayisi; ++i) {
        const auto y = static_cast<Yetki>(i);
        EXPECT_TRUE(yonetici.yapabilir(y)) << json::enumAdiSv(y);
        EXPECT_EQ(mudur.yapabilir(y), y == Yetki::indirim || y == Yetki::ciroGorme) << json::enumAdiSv(y);
        EXPECT_FALSE(etiket(y).isEmpty());
    }
    EXPECT_EQ(etiket(Yetki::ucretsizKapatma), u"Ücretsiz hesap kapatma (memnuniyetsiz müşteri)");
    EXPECT_EQ(etiket(Rol::mudur), u"Müdür");
    EXPECT_EQ(etiket(UcretTuru::yok), u"Ücret girilmedi");
}

TEST(Kullanici, AnahtarIdYoksaAd)
{
    EXPECT_EQ(ornekKullanici(u"u7"_s, u"Ali"_s, Rol::kasiyer).anahtar(), u"u7");
    EXPECT_EQ(ornekKullanici({}, u"Ali"_s, Rol::kasiyer).anahtar(), u"Ali");
}

TEST(Kullanici, JsonOkumaHosgorulu)
{
    const Kullanici k = Kullanici::fromJson(kullaniciNesnesi(
        R"({"id":"u9","ad":"Can","rol":"patron","aktif":"evet","yetkiler":["veresiye","uçmak","indirim","veresiye"],
            "giderLimiti":"2500","ucretTuru":"saatlik","ucret":15000})"));
    EXPECT_EQ(k.rol, Rol::kasiyer);
    EXPECT_TRUE(k.aktif);
    EXPECT_EQ(k.yetkiler, (QList<Yetki>{Yetki::veresiye, Yetki::indirim}));
    EXPECT_FALSE(k.pinVar());
    EXPECT_EQ(k.giderLimiti, 2500);
    EXPECT_EQ(k.ucretTuru, UcretTuru::saatlik);
    EXPECT_EQ(k.ucret, 15000);

    const json::Object yaz = k.toJson();
    std::vector<std::string> anahtarlar;
    for (const auto& e : yaz)
        anahtarlar.emplace_back(e.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"id", "ad", "rol", "pinOzeti", "pinHane", "aktif", "yetkiler",
                                                    "giderLimiti", "ucretTuru", "ucret"}));
    EXPECT_EQ(json::yaz(yaz.at("yetkiler")), R"(["veresiye","indirim"])");

    const Kullanici pasif = Kullanici::fromJson(kullaniciNesnesi(R"({"ad":"Eski","aktif":false,"pin":""})"));
    EXPECT_FALSE(pasif.aktif);
    EXPECT_FALSE(pasif.pinVar());
    EXPECT_FALSE(Kullanici::fromJson(pasif.toJson()).pinVar());
}

// A PIN is kept only as a salted digest; a plain one from an older file is
// converted on reading and never written again.
TEST(Kullanici, PinOzetiKoyVeDogrula)
{
    Kullanici k = ornekKullanici(u"u5"_s, u"Ece"_s, Rol::kasiyer, u"4821"_s);
    EXPECT_TRUE(k.pinVar());
    EXPECT_EQ(k.pinHane, 4);
    EXPECT_FALSE(k.pinOzeti.contains(u"4821"_s));
    EXPECT_TRUE(k.pinDogru(u"4821"_s));
    for (const QString& yanlis : {u"4822"_s, u"482"_s, u"48210"_s, QString()})
        EXPECT_FALSE(k.pinDogru(yanlis)) << yanlis.toStdString();

    // The same PIN under a fresh salt gives another digest.
    const Kullanici ikinci = ornekKullanici(u"u6"_s, u"Efe"_s, Rol::kasiyer, u"4821"_s);
    EXPECT_NE(k.pinOzeti, ikinci.pinOzeti);

    const Kullanici geri = Kullanici::fromJson(k.toJson());
    EXPECT_EQ(geri.pinOzeti, k.pinOzeti);
    EXPECT_EQ(geri.pinHane, 4);
    EXPECT_TRUE(geri.pinDogru(u"4821"_s));

    k.pinAyarla({});
    EXPECT_FALSE(k.pinVar());
    EXPECT_EQ(k.pinHane, 0);
    EXPECT_FALSE(k.pinDogru({}));
}

TEST(Kullanici, DuzPinOkunurkenOzeteCevrilir)
{
    const Kullanici k = Kullanici::fromJson(kullaniciNesnesi(R"({"id":"u2","ad":"Kerem","rol":"kasiyer","pin":"905512"})"));
    EXPECT_TRUE(k.pinDogru(u"905512"_s));
    EXPECT_EQ(k.pinHane, 6);
    const std::string yazilan = json::yaz(k.toJson());
    EXPECT_EQ(yazilan.find("905512"), std::string::npos) << yazilan;
    EXPECT_EQ(yazilan.find("\"pin\""), std::string::npos) << yazilan;

    // A digest beside a stale plain PIN wins; the plain one is ignored.
    json::Object iki = k.toJson();
    iki["pin"] = "1111";
    EXPECT_FALSE(Kullanici::fromJson(iki).pinDogru(u"1111"_s));
    EXPECT_TRUE(Kullanici::fromJson(iki).pinDogru(u"905512"_s));
}

TEST(Kullanici, BozukOzetHicEslesmez)
{
    const QString iyi = pinOzetiYap(u"1234"_s);
    EXPECT_TRUE(pinOzetiEslesir(iyi, u"1234"_s));
    QString baska = iyi;
    baska.replace(u"pbkdf2-sha256$"_s, u"md5$"_s);
    for (const QString& ozet : {QString(), u"1234"_s, baska, u"pbkdf2-sha256$0$aa$bb"_s,
                                u"pbkdf2-sha256$99999999999$aa$bb"_s, iyi.left(iyi.size() - 2)})
        EXPECT_FALSE(pinOzetiEslesir(ozet, u"1234"_s)) << ozet.toStdString();
}

TEST(Kullanici, AyniPinBaskasindaVarMi)
{
    QList<Kullanici> l{ornekKullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, u"1234"_s),
                       ornekKullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, u"5678"_s),
                       ornekKullanici({}, u"Eski"_s, Rol::kasiyer, u"9999"_s)};
    l[2].aktif = false;
    EXPECT_TRUE(pinBaskasindaVar(l, u"5678"_s, u"u1"_s));
    EXPECT_FALSE(pinBaskasindaVar(l, u"5678"_s, u"u2"_s)); // his own PIN
    EXPECT_FALSE(pinBaskasindaVar(l, u"9999"_s, u"u1"_s)); // an inactive user's PIN is free
    EXPECT_FALSE(pinBaskasindaVar(l, u"0000"_s, u"u1"_s));
    EXPECT_FALSE(pinBaskasindaVar(l, {}, u"u9"_s));
}

// A new digest carries the rounds whose cost the benchmark of the PIN check
// measures (the login's speed is the benchmark's to tell), and the PIN it
// was made from checks against it; a digest asking for far more is refused
// unchecked (the table above).
TEST(Kullanici, YeniPinOzetiOlculenTurSayisiniTasir)
{
    const Kullanici k = ornekKullanici(u"u5"_s, u"Ece"_s, Rol::kasiyer, u"4821"_s);
    const QStringList parcalar = k.pinOzeti.split(u'$');
    ASSERT_EQ(parcalar.size(), 4);
    EXPECT_EQ(parcalar[1], u"20000"_s);
    EXPECT_TRUE(k.pinDogru(u"4821"_s));
}

TEST(Giris, PinVeAktiflikKurallari)
{
    AppSettings a;
    ASSERT_TRUE(a.kilitli);
    int bildirim = 0;
    QObject::connect(&a, &AppSettings::degisti, [&] { ++bildirim; });

    const Kullanici deniz = a.kullanicilar[0];
    EXPECT_FALSE(a.girisYap(deniz, u"0000"_s));
    EXPECT_TRUE(a.kilitli);
    EXPECT_EQ(bildirim, 0);
    EXPECT_TRUE(a.girisYap(deniz, u"1234"_s));
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(a.secili.anahtar(), u"u1");
    EXPECT_EQ(bildirim, 1);

    a.kilitle();
    EXPECT_TRUE(a.kilitli);

    Kullanici pinsiz = ornekKullanici(u"u8"_s, u"Pınar"_s, Rol::kasiyer);
    EXPECT_TRUE(a.girisYap(pinsiz, u"herhangi"_s));
    EXPECT_TRUE(a.girisYap(pinsiz, {}));
    EXPECT_FALSE(pinsiz.pinDogru(u"herhangi"_s)); // other callers decide about users without a PIN

    Kullanici pasif = ornekKullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, u"2222"_s);
    pasif.aktif = false;
    EXPECT_FALSE(a.girisYap(pasif, u"2222"_s));
    EXPECT_EQ(a.secili.anahtar(), u"u8");
}

TEST(Giris, KullaniciKaydetAnahtaraGore)
{
    AppSettings a;
    a.kullaniciDegistir(a.kullanicilar[1]);
    EXPECT_TRUE(a.kilitli); // switching the user does not touch the lock

    Kullanici kerem = a.secili;
    kerem.ucretTuru = UcretTuru::gunluk;
    kerem.ucret = 90000;
    a.kullaniciKaydet(kerem);
    ASSERT_EQ(a.kullanicilar.size(), 3);
    EXPECT_EQ(a.kullanicilar[1].ucret, 90000);
    EXPECT_EQ(a.secili.ucret, 90000);

    Kullanici adli = ornekKullanici({}, u"Ali"_s, Rol::kasiyer);
    a.kullaniciKaydet(adli);
    ASSERT_EQ(a.kullanicilar.size(), 4);
    adli.rol = Rol::mudur;
    a.kullaniciKaydet(adli);
    ASSERT_EQ(a.kullanicilar.size(), 4);
    EXPECT_EQ(a.kullanicilar[3].rol, Rol::mudur);
}
