#include "data/app_settings.h"
#include "data/is_gunu.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

json::Object ayarNesnesi(std::string_view metin)
{
    const auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return v && v->is_object() ? v->get_object() : json::Object();
}

std::vector<std::string> ayarAnahtarlari(const json::Object& o)
{
    std::vector<std::string> l;
    for (const auto& e : o)
        l.emplace_back(e.key());
    return l;
}

// Loads a fresh settings object from a section text.
struct OkunanAyar
{
    AppSettings a;
    explicit OkunanAyar(std::string_view metin, bool uzaktan = false) { a.yukle(ayarNesnesi(metin), uzaktan); }
};

int bildirimSay(AppSettings& a, const std::function<void()>& islem)
{
    int n = 0;
    const auto baglanti = QObject::connect(&a, &AppSettings::degisti, [&] { ++n; });
    islem();
    QObject::disconnect(baglanti);
    return n;
}

} // namespace

TEST(AppSettings, YeniNesneVarsayilanlarda)
{
    AppSettings a;
    ASSERT_EQ(a.kullanicilar.size(), 3);
    EXPECT_EQ(a.kullanicilar[0].ad, u"Deniz");
    EXPECT_EQ(a.kullanicilar[0].rol, Rol::yonetici);
    EXPECT_EQ(a.kullanicilar[1].yetkiler,
              (QList<Yetki>{Yetki::ikram, Yetki::stokGirisi, Yetki::bakiyeYukleme, Yetki::veresiye}));
    EXPECT_EQ(a.secili.ad, u"Kerem");
    EXPECT_TRUE(a.kilitli);
    for (const Kullanici& k : a.kullanicilar) {
        EXPECT_TRUE(k.aktif);
        EXPECT_EQ(k.pinHane, 4);
    }
    EXPECT_EQ(a.kiralamaFiyati(u"PS5"_s), (KiralamaFiyati{50000, 300000, 1000000, 200000}));
    EXPECT_EQ(a.kiralamaFiyati(u"PS5 Pro"_s), (KiralamaFiyati{70000, 420000, 1400000, 300000}));
    EXPECT_EQ(a.kiralamaFiyati(u"PS4"_s), (KiralamaFiyati{35000, 210000, 700000, 150000}));
    ASSERT_EQ(a.hizProfilleri.size(), 4);
    EXPECT_EQ(a.hizProfilleri[1], (HizProfili{u"sohbet"_s, u"Sohbet ve internet"_s, 5, 2}));
    EXPECT_EQ(a.moduller.size(), 64);
    EXPECT_EQ(a.gunSonuSaati(), 0);
}

TEST(AppSettings, YazilanBelgeAnahtarSirasi)
{
    AppSettings a;
    const json::Object o = a.toJson();
    EXPECT_EQ(ayarAnahtarlari(o),
              (std::vector<std::string>{
                  "kullanici", "kullanicilar", "tema", "kisayollar", "isletmeAdi", "adres", "telefon", "iban",
                  "salonEnlem", "salonBoylam", "randevuKapora", "fisAltYazisi", "onUyariDakika", "gunSonuSaati",
                  "sesAcik", "sesliUyari", "sesliHesap", "sureBitinceHesapAc", "fisTakibi", "fisZorunlu", "sesCinsi",
                  "fisOtomatik", "anaDare", "pinSorma", "otomatikKilitDakika", "bakiyeHediyeYuzde", "bakiyeHediyeAlt",
                  "nakitIndirimYuzde", "sadakatYuzde", "bekleyenMesaji", "kacakKontrolDakika", "tvBitisIslemi",
                  "ekDareKodu", "geriBildirimler", "ekKasalar", "kiralamaFiyatlari", "kiralamaKolEk",
                  "kiralamaKolGunluk", "kiralamaKolDepozito", "kartBoyutu", "kartOtomatik", "kartSirasi", "kartSimge",
                  "kartOyun", "kartTutar", "kartIlerleme", "kartOda", "kartRenkli", "sagPanel", "yaziBoyutu",
                  "ekranOlcegi", "moduller", "paket", "tercihler", "lisanslar", "usbTarifesi", "pcKurallari",
                  "oyunMenusu", "agCihazi", "hizProfilleri", "pcHizlari", "varsayilanHiz"}));
    EXPECT_EQ(o.at("kullanici").as_string(), "u2");
    EXPECT_TRUE(o.at("salonEnlem").is_null());
    EXPECT_TRUE(o.at("yaziBoyutu").is_double());
    const auto moduller = ayarAnahtarlari(o.at("moduller").as_object());
    ASSERT_EQ(moduller.size(), 64u);
    EXPECT_EQ(moduller.front(), "randevu");
    EXPECT_EQ(moduller.back(), "cokluSube");
    EXPECT_EQ(o.at("paket").as_string(), "ps");
    const std::string metin = json::yaz(o);
    for (const char* pin : {"\"1234\"", "\"1111\"", "\"2222\"", "\"pin\""})
        EXPECT_EQ(metin.find(pin), std::string::npos) << pin;
}

// Every field survives a save and a load; a load of the saved section gives
// the same section again.
TEST(AppSettings, GidisDonus)
{
    AppSettings a;
    a.isletmeAdi = u"Mavi Salon"_s;
    a.salonEnlem = 41.0369;
    a.salonBoylam = 28.985;
    a.gunSonuSaatiAyarla(240);
    a.pinSorma = true;
    a.otomatikKilitDakika = 15;
    a.tema = u"dark"_s;
    a.kartBoyutu = KartBoyutu::buyuk;
    a.kartSirasi = KartSirasi::kalan;
    a.yaziBoyutu = 1.1;
    a.ekranOlcegi = 0.8;
    a.sesCinsi = u"kadin"_s;
    a.tvBitisIslemi = u"uyar"_s;
    a.nakitIndirimYuzde = 10;
    a.kiralamaFiyatlari[u"Xbox"_s] = {1, 2, 3, 4};
    a.paket = Paket::psNet;
    a.moduller[Modul::stok] = false;
    a.tercihDegistir(u"sayimYontemi"_s, json::Value("adet"));
    a.tercihDegistir(u"soru1"_s, json::Value(3));
    a.pcHiziAyarla(u"pc1"_s, u"oyun"_s);
    EkDareCihazi ek;
    ek.id = u"e1"_s;
    ek.tokenOzeti = EkDareCihazi::tokenOzetiYap(u"abc"_s);
    ek.masalar = QStringList{u"m1"_s};
    a.ekKasalar.append(ek);
    GeriBildirim g;
    g.id = u"g1"_s;
    g.cevap = u"Teşekkürler"_s;
    a.geriBildirimler.append(g);
    MenuOyunu oyun;
    oyun.id = u"o1"_s;
    oyun.ad = u"CS2"_s;
    oyun.hedef = u"730"_s;
    a.oyunKaydet(oyun);
    YazilimLisansi l;
    l.id = u"l1"_s;
    l.ad = u"Windows"_s;
    a.lisansKaydet(l);
    a.agCihazi = {AgCihaziTuru::mikrotik, u"192.168.88.1"_s, u"admin"_s, true};
    a.kisayollar.yukle(ayarNesnesi(R"({"Kerem":{"2":"sureAc","12":"gunSonu"}})"));
    Kullanici yeni;
    yeni.id = u"u9"_s;
    yeni.ad = u"Ece"_s;
    yeni.pinAyarla(u"987654"_s);
    a.kullaniciKaydet(yeni);
    a.kullaniciDegistir(yeni);

    const json::Object ilk = a.toJson();
    AppSettings b;
    b.yukle(ilk);
    EXPECT_EQ(json::yaz(b.toJson()), json::yaz(ilk));
    EXPECT_EQ(b.secili.anahtar(), u"u9");
    EXPECT_TRUE(b.secili.pinDogru(u"987654"_s));
    EXPECT_EQ(b.secili.pinHane, 6);
    EXPECT_FALSE(b.kilitli); // pinSorma with a known user
    EXPECT_EQ(isGunuDakikasi(), 240);
    EXPECT_FALSE(b.modulAcik(Modul::stok));
    EXPECT_TRUE(b.modulAcik(Modul::pcKontrol));
    ASSERT_EQ(b.ekKasalar.size(), 1);
    EXPECT_TRUE(b.ekKasalar[0].tokenEslesir(u"abc"_s));
    EXPECT_EQ(b.okunmamisCevap(), 1);
    EXPECT_EQ(b.pcHizi(u"pc1"_s)->id, u"oyun");
    b.gunSonuSaatiAyarla(0);
}

TEST(AppSettings, BosBelgeVarsayilanlariVerir)
{
    AppSettings dolu;
    dolu.adres = u"Kadıköy"_s;
    dolu.sesAcik = false;
    dolu.kartRenkli = true;
    dolu.onUyariDakika = 9;
    dolu.tercihDegistir(u"x"_s, json::Value(1));
    dolu.pcHiziAyarla(u"pc1"_s, u"film"_s);
    dolu.ekDareKodu = u"123456"_s;
    dolu.gunSonuSaatiAyarla(300);
    dolu.yukle(json::Object());

    // Missing keys give the defaults, except those that keep what is held.
    AppSettings taze;
    taze.kilitli = true;
    json::Object beklenen = taze.toJson();
    const json::Object okunan = dolu.toJson();
    beklenen["kullanici"] = "u1"; // no stored user: the first active one
    EXPECT_EQ(json::yaz(okunan), json::yaz(beklenen));
    EXPECT_EQ(dolu.secili.ad, u"Deniz");
    EXPECT_TRUE(dolu.kilitli);
    EXPECT_EQ(isGunuDakikasi(), 0);
}

TEST(AppSettings, EksikAnahtarMevcutDegeriKorur)
{
    AppSettings a;
    a.isletmeAdi = u"Mavi"_s;
    a.fisAltYazisi = u"Yine bekleriz"_s;
    a.kiralamaKolEk = 1;
    a.kiralamaKolGunluk = 2;
    a.kiralamaKolDepozito = 3;
    a.kiralamaFiyatlari = {{u"PS4"_s, {9, 9, 9, 9}}};
    a.paket = Paket::net;
    a.moduller[Modul::ekDare] = true;
    a.agCihazi.adres = u"10.0.0.1"_s;
    a.hizProfilleri = {{u"a"_s, u"A"_s, 1, 1}};
    a.yukle(ayarNesnesi(R"({"isletmeAdi":null,"agCihazi":"yok","hizProfilleri":{},"usbTarifesi":[],"paket":"PS"})"));
    EXPECT_EQ(a.isletmeAdi, u"Mavi");
    EXPECT_EQ(a.fisAltYazisi, u"Yine bekleriz");
    EXPECT_EQ(a.kiralamaKolEk, 1);
    EXPECT_EQ(a.kiralamaKolGunluk, 2);
    EXPECT_EQ(a.kiralamaKolDepozito, 3);
    EXPECT_EQ(a.kiralamaFiyatlari.size(), 1);
    EXPECT_EQ(a.paket, Paket::net); // the name differs in case only
    EXPECT_TRUE(a.moduller.value(Modul::ekDare));
    EXPECT_EQ(a.agCihazi.adres, u"10.0.0.1");
    EXPECT_EQ(a.hizProfilleri.size(), 1);

    a.yukle(ayarNesnesi(R"({"hizProfilleri":[]})"));
    EXPECT_TRUE(a.hizProfilleri.isEmpty());
}

TEST(AppSettings, SayilarSinirlanir)
{
    struct Satir { const char* metin; int gunSonu; int kilit; double yazi; double ekran; int kacak; int nakit; int sadakat; };
    const Satir satirlar[] = {
        {R"({"gunSonuSaati":1500,"otomatikKilitDakika":7,"yaziBoyutu":2,"ekranOlcegi":0.5,"kacakKontrolDakika":0,"nakitIndirimYuzde":80,"sadakatYuzde":-3})",
         1439, 0, 1.3, 0.6, 1, 50, 0},
        {R"({"gunSonuSaati":-5,"otomatikKilitDakika":5.0,"yaziBoyutu":0.5,"ekranOlcegi":0.65,"kacakKontrolDakika":600})",
         0, 0, 0.9, 0.65, 60, 0, 5},
        {R"({"gunSonuSaati":"300","otomatikKilitDakika":30,"yaziBoyutu":"1.1","ekranOlcegi":0,"kacakKontrolDakika":"x"})",
         300, 30, 0, 0, 5, 0, 5},
        {R"({"otomatikKilitDakika":"60","yaziBoyutu":1.1,"ekranOlcegi":null})", 0, 0, 1.1, 0, 5, 0, 5},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.metin);
        OkunanAyar o(s.metin);
        EXPECT_EQ(o.a.gunSonuSaati(), s.gunSonu);
        EXPECT_EQ(isGunuDakikasi(), s.gunSonu);
        EXPECT_EQ(o.a.otomatikKilitDakika, s.kilit);
        EXPECT_DOUBLE_EQ(o.a.yaziBoyutu, s.yazi);
        EXPECT_DOUBLE_EQ(o.a.ekranOlcegi, s.ekran);
        EXPECT_EQ(o.a.kacakKontrolDakika, s.kacak);
        EXPECT_EQ(o.a.nakitIndirimYuzde, s.nakit);
        EXPECT_EQ(o.a.sadakatYuzde, s.sadakat);
    }
    isGunuDakikasiYayinla(0);
}

TEST(AppSettings, MetinVeBooleanOkuma)
{
    OkunanAyar o(R"({"tema":"Dark","tvBitisIslemi":"KAPAT","sesCinsi":"Kadin","bekleyenMesaji":"   ",
                 "sesAcik":"false","fisTakibi":1,"anaDare":false,"kartBoyutu":"dev","kartSirasi":"durum",
                 "salonEnlem":41,"salonBoylam":"28.9"})");
    EXPECT_EQ(o.a.tema, u"light");
    EXPECT_EQ(o.a.tvBitisIslemi, u"kilit");
    EXPECT_EQ(o.a.sesCinsi, u"erkek");
    EXPECT_EQ(o.a.bekleyenMesaji, AppSettings::varsayilanBekleyenMesaji());
    EXPECT_TRUE(o.a.sesAcik);
    EXPECT_FALSE(o.a.fisTakibi);
    EXPECT_FALSE(o.a.anaDare);
    EXPECT_EQ(o.a.kartBoyutu, KartBoyutu::orta);
    EXPECT_EQ(o.a.kartSirasi, KartSirasi::durum);
    ASSERT_TRUE(o.a.salonEnlem);
    EXPECT_DOUBLE_EQ(*o.a.salonEnlem, 41.0);
    EXPECT_FALSE(o.a.salonBoylam);

    OkunanAyar t(R"({"tema":"system","tvBitisIslemi":"uyar","sesCinsi":"kadin"})");
    EXPECT_EQ(t.a.tema, u"system");
    EXPECT_EQ(t.a.tvBitisIslemi, u"uyar");
    EXPECT_EQ(t.a.sesCinsi, u"kadin");
}

TEST(AppSettings, KiralamaFiyatlariOkuma)
{
    OkunanAyar eski(R"({"kiralamaFiyatlari":{},"kiralamaGunluk":60000})");
    EXPECT_EQ(eski.a.kiralamaFiyati(u"PS5"_s), (KiralamaFiyati{60000, 300000, 1000000, 0}));
    EXPECT_EQ(eski.a.kiralamaFiyati(u"PS5 Pro"_s), (KiralamaFiyati{70000, 420000, 1400000, 300000}));

    OkunanAyar tek(R"({"kiralamaFiyatlari":{"PS4":5}})");
    EXPECT_EQ(tek.a.kiralamaFiyatlari.keys(), std::vector<QString>{u"PS4"_s});
    EXPECT_EQ(tek.a.kiralamaFiyatlari.value(u"PS4"_s), KiralamaFiyati{});

    OkunanAyar yeni(R"({"kiralamaFiyatlari":{"PS5":{"gunluk":"100","aylik":7}}})");
    EXPECT_EQ(yeni.a.kiralamaFiyati(u"PS5"_s), (KiralamaFiyati{100, 0, 7, 0}));

    // The table keeps its order: the defaults PS5, PS5 Pro, PS4, a stored
    // table its own.
    auto modeller = [](const AppSettings& a) {
        QStringList l;
        const json::Object o = a.toJson();
        for (const auto& kv : o.at("kiralamaFiyatlari").as_object())
            l << json::qstr(std::string_view(kv.key().data(), kv.key().size()));
        return l;
    };
    EXPECT_EQ(modeller(AppSettings()), (QStringList{u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s}));
    OkunanAyar sirali(R"({"kiralamaFiyatlari":{"Xbox":{},"PS5 Pro":{},"PS4":{}}})");
    EXPECT_EQ(modeller(sirali.a), (QStringList{u"Xbox"_s, u"PS5 Pro"_s, u"PS4"_s}));
}

TEST(AppSettings, ModullerVePaketOkuma)
{
    OkunanAyar o(R"({"moduller":{"stok":false,"uçan":true,"kolTakibi":"false"},"paket":"poolNet"})");
    EXPECT_FALSE(o.a.moduller.value(Modul::stok));
    EXPECT_TRUE(o.a.moduller.value(Modul::kolTakibi));
    EXPECT_EQ(o.a.moduller.size(), 64);
    EXPECT_EQ(o.a.paket, Paket::poolNet);
}

TEST(AppSettings, KullanicilarVeKilit)
{
    // A stored list replaces the users; one without users keeps them.
    OkunanAyar bos(R"({"kullanicilar":[1,"x"],"kullanici":"u3"})");
    EXPECT_EQ(bos.a.kullanicilar.size(), 3);
    EXPECT_EQ(bos.a.secili.ad, u"Selim");
    EXPECT_TRUE(bos.a.kilitli);

    const char* liste = R"("kullanicilar":[{"id":"a","ad":"Pasif","aktif":false,"pin":"1234"},
                                              {"ad":"Bora","rol":"yonetici","pin":"4321"}])";
    OkunanAyar adla(std::string("{") + liste + R"(,"kullanici":"Bora","pinSorma":true})");
    EXPECT_EQ(adla.a.kullanicilar.size(), 2);
    EXPECT_EQ(adla.a.secili.ad, u"Bora");
    EXPECT_FALSE(adla.a.kilitli);
    EXPECT_TRUE(adla.a.secili.pinDogru(u"4321"_s));

    // An inactive stored user is not logged in again.
    OkunanAyar pasif(std::string("{") + liste + R"(,"kullanici":"a","pinSorma":true})");
    EXPECT_EQ(pasif.a.secili.ad, u"Bora");
    EXPECT_TRUE(pasif.a.kilitli);

    // From the owner's app the lock stays as it was.
    AppSettings a;
    a.kilitli = true;
    a.yukle(ayarNesnesi(R"({"kullanici":"u1","pinSorma":true})"), true);
    EXPECT_TRUE(a.kilitli);
    a.kilitli = false;
    a.yukle(ayarNesnesi(R"({"kullanici":"u1","pinSorma":false})"), true);
    EXPECT_FALSE(a.kilitli);
    a.yukle(ayarNesnesi(R"({"kullanici":"yok","pinSorma":true})"), true);
    EXPECT_TRUE(a.kilitli);
}

TEST(AppSettings, KullanicisizAyarlarOrnekKullaniciGetirmez)
{
    // Saved data whose users are lost: no user at all, locked, and a later
    // section without users (the owner app's command) keeps it so.
    AppSettings a;
    a.kilitli = false;
    a.kullanicilariKoy({}, u"u1"_s);
    EXPECT_TRUE(a.kullanicilar.isEmpty());
    EXPECT_TRUE(a.secili.anahtar().isEmpty());
    EXPECT_TRUE(a.kilitli);
    a.yukle(ayarNesnesi(R"({"kullanicilar":[],"kullanici":"u1","pinSorma":true})"), true);
    EXPECT_TRUE(a.kullanicilar.isEmpty());
    EXPECT_TRUE(a.kilitli);

    // Users from another copy: the stored key picks the logged-in one.
    const json::Object kopya = ayarNesnesi(R"({"kullanicilar":[{"id":"u7","ad":"Ece"},{"id":"u8","ad":"Nil"}]})");
    a.kullanicilariKoy(AppSettings::kullanicilariOku(kopya), u"u8"_s);
    EXPECT_EQ(a.kullanicilar.size(), 2);
    EXPECT_EQ(a.secili.ad, u"Nil");
    const json::Object bos = ayarNesnesi(R"({"kullanicilar":null})");
    EXPECT_TRUE(AppSettings::kullanicilariOku(bos).isEmpty());
}

TEST(AppSettings, YukleBildirmez)
{
    AppSettings a;
    EXPECT_EQ(bildirimSay(a, [&] { a.yukle(a.toJson()); }), 0);
}

TEST(AppSettings, Olcekler)
{
    AppSettings a;
    EXPECT_DOUBLE_EQ(a.olcek(1440), 1.0);
    EXPECT_DOUBLE_EQ(a.olcek(3000), 1.25);
    EXPECT_DOUBLE_EQ(a.olcek(800), 0.9);
    EXPECT_DOUBLE_EQ(a.ekranOlcek(1440, 430), 0.7);
    EXPECT_DOUBLE_EQ(a.ekranOlcek(1296, 860), 0.9);
    a.yaziBoyutu = 1.2;
    a.ekranOlcegi = 0.8;
    EXPECT_DOUBLE_EQ(a.olcek(800), 1.2);
    EXPECT_DOUBLE_EQ(a.ekranOlcek(100, 100), 0.8);
}

TEST(KisayolAyarlari, OkumaGecersizleriAtar)
{
    KisayolAyarlari k;
    k.yukle(ayarNesnesi(R"({"Kerem":{"2":"sureAc","x":"gunSonu","3":"uçmak","15":"stok"},"Selim":{},"Bozuk":5})"));
    EXPECT_EQ(json::yaz(k.toJson()), R"({"Kerem":{"2":"sureAc","15":"stok"},"Selim":{}})");
}
