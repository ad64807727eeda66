#include "data/isletme_modelleri.h"

#include "kayit_test_yardim.h"

using namespace Qt::StringLiterals;
using kayit_test::Durum;
using kayit_test::geriYaz;

namespace {

constexpr const char* epoch = "1970-01-01T02:00:00.000"; // the epoch instant in Istanbul

json::Object isletmeNesnesi(std::string_view m)
{
    return kayit_test::nesne(m);
}

} // namespace

TEST(IsletmeKayitlari, JsonIleGidipGelir)
{
    const Durum durumlar[] = {
        {"yazıcı, kademeli", geriYaz<YaziciHizmeti>(),
         R"({"id":"yzc1_1","ad":"A4 siyah","fiyat":200,"kademeler":[{"adet":10,"fiyat":180},{"adet":50,"fiyat":150}]})"},
        {"yazıcı, kademesiz", geriYaz<YaziciHizmeti>(), R"({"id":"yzc1_2","ad":"Tarama","fiyat":500})"},
        {"wifi paketi", geriYaz<WifiPaketi>(), R"({"id":"wfp1_1","ad":"1 saat","fiyat":2500})"},
        {"satılmamış kod", geriYaz<WifiKodu>(), R"({"kod":"X7K2","paketId":"wfp1_1"})"},
        {"satılmış kod", geriYaz<WifiKodu>(),
         R"({"kod":"X7K3","paketId":"wfp1_1","lineId":"L-5","satis":"2026-03-14T15:30:00.000"})"},
        {"ekipman", geriYaz<Ekipman>(), R"({"id":"ekp1_1","ad":"Direksiyon","fiyat":3000,"saatlik":true})"},
        {"kasiyer notu", geriYaz<DareNotu>(),
         R"({"id":"not1_1","metin":"Çay bitti","yazan":"Can","tarih":"2026-03-14T15:30:00.000"})"},
        {"yönetici notu", geriYaz<DareNotu>(),
         R"({"id":"not1_2","metin":"Kasa","yazan":"Ali","tarih":"2026-03-14T15:30:00.000","yonetici":true,"kasiyerGorsun":true})"},
        {"kesinti", geriYaz<KesintiKaydi>(),
         R"({"id":"ks1_1","bas":"2026-03-14T10:00:00.000","bit":"2026-03-14T10:42:00.000","muhtemel":true,
             "kesinti":true,"masalar":[{"masaId":"s1","masa":"PS 1","hesap":"A-9"}],"karar":"Ali"})"},
        {"kasa hareketi, ikinci kasada", geriYaz<DareHareketi>(),
         R"({"id":"k1_1","tarih":"2026-03-14T15:30:00.000","tur":"depozitoIade","tutar":-20000,"yontem":"kart",
             "kasiyer":"Can","aciklama":"Depozito iadesi","ref":"kr1_1","dare":"Bar"})"},
        {"kasa hareketi, ana kasada", geriYaz<DareHareketi>(),
         R"({"id":"k1_2","tarih":"2026-03-14T15:30:00.000","tur":"nakitGiris","tutar":5000,"yontem":"nakit",
             "kasiyer":"Can","aciklama":"","ref":null})"},
        {"stok hareketi", geriYaz<StokHareket>(),
         R"({"id":"s1_1","urunId":"u1","tarih":"2026-03-14T15:30:00.000","tur":"satis","adet":-2,
             "birimMaliyet":1200,"kasiyer":"Can","aciklama":"","ref":"A-1"})"},
        {"sayım", geriYaz<SayimKaydi>(),
         R"({"id":"sy1_1","tarih":"2026-03-14T15:30:00.000","kasiyer":"Can","satirlar":[
             {"urunId":"u1","urunAdi":"Kola","kayitta":10,"sayilan":13,"maliyet":1200,"fiyat":3000},
             {"urunId":"u2","urunAdi":"Çay","kayitta":40,"sayilan":38,"maliyet":200,"fiyat":1000}]})"},
        {"gider", geriYaz<Gider>(),
         R"({"id":"g1_1","tarih":"2026-03-14T15:30:00.000","kategori":"Kira","tutar":500000,"yontem":"havale",
             "kasiyer":"Ali","aciklama":"Mart"})"},
        {"gelir", geriYaz<Gelir>(),
         R"({"id":"gl1_1","tarih":"2026-03-14T15:30:00.000","kategori":"Hurda","tutar":1500,"yontem":"nakit",
             "kasiyer":"Ali","aciklama":""})"},
        {"gün sonu", geriYaz<GunSonu>(),
         R"({"id":"z1_1","baslangic":"2026-03-14T00:00:00.000","bitis":"2026-03-15T00:00:00.000","kasiyer":"Ali",
             "ozet":{"ciro":120000,"adisyon":14,"dagilim":{"nakit":70000}},"beklenenNakit":90000,"sayilanNakit":89500,
             "not":"bozuk para","beklenenKart":40000,"sayilanKart":40000,"beklenenHavale":0,"sayilanHavale":1000,
             "sayimYontemi":"toplam"})"},
        {"kiralama", geriYaz<Kiralama>(),
         R"({"id":"kr1_1","musteriId":"","misafirAd":"Efe","misafirTelefon":"0555","cihaz":"PS5 #123","kolSayisi":3,
             "sadeceKol":false,"oyunlar":"FC 26","verilis":"2026-03-10T12:00:00.000",
             "planlananIade":"2026-03-13T12:00:00.000","gunlukUcret":40000,"depozito":100000,
             "depozitoYontem":"kart","durum":"teslim","kasiyer":"Can","teslimTarihi":"2026-03-13T18:00:00.000",
             "hasarVar":true,"hasarTutari":25000,"hasarNot":"kol çizik","tahsilEdilen":185000,"odemeTam":true,
             "not":"Ücretsiz iade"})"},
        {"açık kiralama", geriYaz<Kiralama>(),
         R"({"id":"kr1_2","musteriId":"m1_1","misafirAd":"","misafirTelefon":"","cihaz":"2 kol","kolSayisi":2,
             "sadeceKol":true,"oyunlar":"","verilis":"2026-03-10T12:00:00.000",
             "planlananIade":"2026-03-11T12:00:00.000","gunlukUcret":10000,"depozito":0,"depozitoYontem":null,
             "durum":"aktif","kasiyer":"","teslimTarihi":null,"hasarVar":false,"hasarTutari":0,"hasarNot":"",
             "tahsilEdilen":0,"odemeTam":false,"not":""})"},
        {"turnuva", geriYaz<Turnuva>(),
         R"({"id":"t1_1","ad":"FC Kupası","tarih":"2026-03-20T20:00:00.000","oyunId":"o3","ucret":10000,
             "odul":"Kupa","odulTutari":50000,"kapasite":8,"durum":"basladi","katilimcilar":[
             {"id":"p1","ad":"Efe","telefon":"","odendi":true,"yontem":"nakit","musteriId":"m1_1"},
             {"id":"p2","ad":"Can","telefon":"0555","odendi":false,"yontem":null,"musteriId":null},
             {"id":"p3","ad":"Ada","telefon":"","odendi":false,"yontem":null,"musteriId":null}],
             "turlar":[[{"a":"p1","b":"p2","kazanan":"p2","skor":"1-2"},{"a":"p3","b":null,"kazanan":"p3","skor":""}],
                       [{"a":"p2","b":"p3","kazanan":null,"skor":""}]],
             "sampiyonId":null})"},
        {"randevu", geriYaz<Randevu>(),
         R"({"id":"r1_1","ad":"Efe","baslangic":"2026-03-14T20:00:00.000","sureDk":90,"telefon":"0555",
             "musteriId":"m1_1","masaId":"s3","alan":"VIP","kisi":4,"kapora":20000,"kaporaYontem":"kart",
             "durum":"geldi","not":"doğum günü","kasiyer":"Can"})"},
        {"odasız kaporasız randevu", geriYaz<Randevu>(),
         R"({"id":"r1_2","ad":"Ada","baslangic":"2026-03-14T20:00:00.000","sureDk":60,"telefon":"",
             "musteriId":null,"masaId":null,"alan":null,"kisi":2,"kapora":0,"kaporaYontem":null,
             "durum":"bekliyor","not":"","kasiyer":""})"},
        {"kol", geriYaz<Kol>(),
         R"({"id":"k1_5","ad":"Mavi","kod":"K03","platform":"PS4","renk":"mavi","durum":"tamirde","masaId":"s2",
             "alisTarihi":"2025-06-01T00:00:00.000","alisFiyati":240000,"not":"tetik"})"},
        {"depodaki kol", geriYaz<Kol>(),
         R"({"id":"k1_6","ad":"","kod":"K04","platform":"PS5","renk":"","durum":"saglam","masaId":null,
             "alisTarihi":null,"alisFiyati":0,"not":""})"},
        {"arıza", geriYaz<Ariza>(),
         R"({"id":"a1_1","kolId":"k1_5","tarih":"2026-03-14T15:30:00.000","aciklama":"analog kayıyor","kasiyer":"Can",
             "maliyet":15000,"cozuldu":true,"cozumTarihi":"2026-03-16T11:00:00.000","masaId":"s2"})"},
        {"kol testi", geriYaz<KolTesti>(),
         R"({"id":"kt1_1","kolId":null,"tarih":"2026-03-14T15:30:00.000","kasiyer":"Can","masaId":"s2",
             "model":"DualSense","sorunlar":["R2 zayıf","sol analog kayıyor"],"rapor":"…"})"},
        {"jeton makinesi", geriYaz<JetonMakine>(),
         R"({"id":"j1_1","ad":"Langırt","jetonFiyati":500,"sayac":1234,"aktif":false,"silindi":true})"},
        {"sayaç okuma", geriYaz<SayacOkuma>(),
         R"({"id":"o1_1","makineId":"j1_1","tarih":"2026-03-14T15:30:00.000","onceki":1200,"yeni":1234,
             "satilan":30,"kasiyer":"Can"})"},
    };
    for (const auto& d : durumlar)
        kayit_test::dene(d);
}

TEST(IsletmeKayitlari, BozukBelgeVarsayilanlarlaOkunur)
{
    const std::string e = epoch;
    const std::string nt = R"({"id":"","metin":"","yazan":"","tarih":")" + e + R"("})";
    const std::string ks = R"({"id":"","bas":")" + e + R"(","bit":")" + e +
                           R"(","muhtemel":false,"kesinti":false,"masalar":[{"masaId":"s1","masa":"","hesap":""}],"karar":""})";
    const std::string dh = R"({"id":"","tarih":")" + e +
                           R"(","tur":"nakitGiris","tutar":0,"yontem":"nakit","kasiyer":"","aciklama":"","ref":null})";
    const std::string sh = R"({"id":"","urunId":"","tarih":")" + e +
                           R"(","tur":"sayim","adet":-3,"birimMaliyet":0,"kasiyer":"","aciklama":"","ref":null})";
    const auto shAdet = [&](const char* adet) {
        return R"({"id":"","urunId":"","tarih":")" + e + R"(","tur":"sayim","adet":)" + adet +
               R"(,"birimMaliyet":0,"kasiyer":"","aciklama":"","ref":null})";
    };
    const std::string shUst = shAdet("19999998");
    const std::string shAlt = shAdet("-19999998");
    const std::string sy = R"({"id":"","tarih":")" + e + R"(","kasiyer":"","satirlar":[]})";
    const std::string gd = R"({"id":"","tarih":")" + e +
                           R"(","kategori":"Diğer","tutar":0,"yontem":"nakit","kasiyer":"","aciklama":""})";
    const std::string gs = R"({"id":"","baslangic":")" + e + R"(","bitis":")" + e +
                           R"(","kasiyer":"","ozet":{},"beklenenNakit":0,"sayilanNakit":0,"not":"","beklenenKart":0,)"
                           R"("sayilanKart":0,"beklenenHavale":0,"sayilanHavale":0,"sayimYontemi":"kupur"})";
    const std::string kr = R"({"id":"","musteriId":"","misafirAd":"","misafirTelefon":"","cihaz":"","kolSayisi":2,)"
                           R"("sadeceKol":false,"oyunlar":"","verilis":")" + e + R"(","planlananIade":")" + e +
                           R"(","gunlukUcret":0,"depozito":0,"depozitoYontem":null,"durum":"aktif","kasiyer":"",)"
                           R"("teslimTarihi":null,"hasarVar":false,"hasarTutari":0,"hasarNot":"","tahsilEdilen":0,)"
                           R"("odemeTam":false,"not":""})";
    const std::string tr = R"({"id":"","ad":"","tarih":")" + e +
                           R"(","oyunId":null,"ucret":0,"odul":"","odulTutari":0,"kapasite":16,"durum":"kayit",)"
                           R"("katilimcilar":[{"id":"p1","ad":"","telefon":"","odendi":false,"yontem":null,"musteriId":null}],)"
                           R"("turlar":[[],[{"a":"p1","b":null,"kazanan":null,"skor":""}]],"sampiyonId":null})";
    const std::string tr2 = R"({"id":"","ad":"","tarih":")" + e +
                            R"(","oyunId":null,"ucret":0,"odul":"","odulTutari":0,"kapasite":16,"durum":"kayit",)"
                            R"("katilimcilar":[{"id":"p1","ad":"","telefon":"","odendi":false,"yontem":null,"musteriId":null}],)"
                            R"("turlar":[],"sampiyonId":null})";
    const std::string rd = R"({"id":"","ad":"","baslangic":")" + e +
                           R"(","sureDk":60,"telefon":"","musteriId":null,"masaId":null,"alan":null,"kisi":2,)"
                           R"("kapora":0,"kaporaYontem":null,"durum":"bekliyor","not":"","kasiyer":""})";
    const std::string ar = R"({"id":"","kolId":"","tarih":")" + e +
                           R"(","aciklama":"","kasiyer":"","maliyet":0,"cozuldu":false,"cozumTarihi":null,"masaId":null})";
    const std::string kt = R"({"id":"","kolId":null,"tarih":")" + e +
                           R"(","kasiyer":"","masaId":null,"model":"","sorunlar":["3","R2"],"rapor":""})";
    const std::string so = R"({"id":"","makineId":"","tarih":")" + e +
                           R"(","onceki":0,"yeni":0,"satilan":0,"kasiyer":""})";

    const Durum durumlar[] = {
        {"yazıcı: kademeler yazıdan, sırasız", geriYaz<YaziciHizmeti>(),
         R"({"fiyat":"200","kademeler":[{"adet":50,"fiyat":150},7,{"adet":"10","fiyat":"x"}]})",
         R"({"id":"","ad":"","fiyat":200,"kademeler":[{"adet":10,"fiyat":0},{"adet":50,"fiyat":150}]})"},
        {"yazıcı: kademeler liste değil", geriYaz<YaziciHizmeti>(), R"({"kademeler":{"adet":1}})",
         R"({"id":"","ad":"","fiyat":0})"},
        {"wifi paketi boş", geriYaz<WifiPaketi>(), "{}", R"({"id":"","ad":"","fiyat":0})"},
        {"wifi kodu: sayı satır, okunmaz satış", geriYaz<WifiKodu>(), R"({"kod":42,"lineId":5,"satis":"dün"})",
         R"({"kod":"42","paketId":""})"},
        {"ekipman: yazı saatlik", geriYaz<Ekipman>(), R"({"saatlik":"true"})",
         R"({"id":"","ad":"","fiyat":0,"saatlik":false})"},
        {"not: yazı bayraklar", geriYaz<DareNotu>(), R"({"tarih":"yok","yonetici":"true","kasiyerGorsun":1})",
         nt.c_str()},
        {"kesinti: liste dışı masalar atlanır", geriYaz<KesintiKaydi>(), R"({"masalar":[{"masaId":"s1"},"s2",null]})",
         ks.c_str()},
        {"kasa hareketi: yöntem yok", geriYaz<DareHareketi>(), R"({"tur":"bilinmez","dare":null})", dh.c_str()},
        {"kasa hareketi: yöntem null, bilinmeyen", geriYaz<DareHareketi>(), R"({"yontem":"cek","ref":3})", dh.c_str()},
        {"stok: bilinmeyen tür sayım", geriYaz<StokHareket>(), R"({"tur":"kayip","adet":"-3"})", sh.c_str()},
        {"stok: bir uçtan öbürüne sayım", geriYaz<StokHareket>(), R"({"adet":19999998})", shUst.c_str()},
        {"stok: adet qint64 sonunda", geriYaz<StokHareket>(), R"({"adet":9223372036854775807})", shUst.c_str()},
        {"stok: adet qint64 başında, yazıyla", geriYaz<StokHareket>(), R"({"adet":"-9223372036854775808"})",
         shAlt.c_str()},
        {"stok: adet büyük ondalık", geriYaz<StokHareket>(), R"({"adet":-1e18})", shAlt.c_str()},
        {"sayım: satırlar liste değil", geriYaz<SayimKaydi>(), R"({"satirlar":"yok"})", sy.c_str()},
        {"gider: kategori yok", geriYaz<Gider>(), R"({"yontem":null})", gd.c_str()},
        {"gelir: kategori yok", geriYaz<Gelir>(), "{}", gd.c_str()},
        {"gün sonu: özet liste", geriYaz<GunSonu>(), R"({"ozet":[1,2]})", gs.c_str()},
        {"kiralama: bilinmeyen durum", geriYaz<Kiralama>(), R"({"durum":"Teslim","depozitoYontem":null})", kr.c_str()},
        {"turnuva: bozuk turlar", geriYaz<Turnuva>(),
         R"({"durum":"bitmis","katilimcilar":[{"id":"p1","odendi":"true"},"p2"],"turlar":["x",[{"a":"p1","kazanan":3},5]]})",
         tr.c_str()},
        {"turnuva: turlar liste değil", geriYaz<Turnuva>(), R"({"turlar":{},"katilimcilar":[{"id":"p1"}]})",
         tr2.c_str()},
        {"randevu: bilinmeyen durum", geriYaz<Randevu>(), R"({"durum":"gelecek","kaporaYontem":null})", rd.c_str()},
        {"kol: platform yok", geriYaz<Kol>(), R"({"durum":"bozuk","masaId":4})",
         R"({"id":"","ad":"","kod":"","platform":"PS5","renk":"","durum":"saglam","masaId":null,"alisTarihi":null,"alisFiyati":0,"not":""})"},
        {"arıza boş", geriYaz<Ariza>(), R"({"cozuldu":"evet","cozumTarihi":""})", ar.c_str()},
        {"kol testi: sorunlarda sayı ve null", geriYaz<KolTesti>(), R"({"sorunlar":[3,null,"R2"]})", kt.c_str()},
        {"jeton makinesi boş", geriYaz<JetonMakine>(), "{}",
         R"({"id":"","ad":"","jetonFiyati":0,"sayac":0,"aktif":true,"silindi":false})"},
        {"sayaç okuma boş", geriYaz<SayacOkuma>(), "{}", so.c_str()},
    };
    for (const auto& d : durumlar)
        kayit_test::dene(d);
}

TEST(IsletmeKayitlari, YaziciKademeFiyati)
{
    // Tiers stored out of order still price by the highest tier reached.
    const auto y = YaziciHizmeti::fromJson(
        isletmeNesnesi(R"({"fiyat":200,"kademeler":[{"adet":50,"fiyat":150},{"adet":10,"fiyat":180}]})"));
    const struct { qint64 adet, fiyat; } durumlar[] = {{0, 200}, {9, 200}, {10, 180}, {49, 180}, {50, 150}, {500, 150}};
    for (const auto& d : durumlar)
        EXPECT_EQ(y.birimFiyat(d.adet), d.fiyat) << d.adet;
    const YaziciHizmeti kademesiz{u"y"_s, u"A4"_s, 300, {}};
    EXPECT_EQ(kademesiz.birimFiyat(1000), 300);
}

TEST(IsletmeKayitlari, KesintiSuresi)
{
    const KesintiKaydi k{u"ks"_s, Tarih::yerel(2026, 3, 14, 10, 0), Tarih::yerel(2026, 3, 14, 10, 42), false, true, {}, {}};
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(k.sure()).count(), 42);
}

TEST(IsletmeKayitlari, SayimFarklari)
{
    SayimKaydi s;
    s.satirlar = {
        {u"u1"_s, u"Kola"_s, 10, 13, 1200, 3000}, // 3 above the record
        {u"u2"_s, u"Çay"_s, 40, 40, 200, 1000},   // matches
        {u"u3"_s, u"Su"_s, 20, 18, 300, 700},     // 2 below
    };
    EXPECT_EQ(s.fazlaAdet(), 3);
    EXPECT_EQ(s.eksikAdet(), 2);
    EXPECT_EQ(s.satisFarki(), 3 * 3000 - 2 * 700);
    EXPECT_EQ(s.maliyetFarki(), 3 * 1200 - 2 * 300);
    const auto f = s.farklilar();
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].urunId, u"u1"_s);
    EXPECT_EQ(f[1].urunId, u"u3"_s);
    EXPECT_EQ(f[1].satisFarki(), -1400);

    SayimKaydi esit;
    esit.satirlar = {{u"u2"_s, u"Çay"_s, 40, 40, 200, 1000}};
    EXPECT_TRUE(esit.farklilar().isEmpty());
    EXPECT_EQ(esit.satisFarki(), 0);
    EXPECT_EQ(esit.maliyetFarki(), 0);
    EXPECT_EQ(SayimKaydi{}.satisFarki(), 0);
}

TEST(IsletmeKayitlari, GunSonuFarklari)
{
    GunSonu g;
    g.beklenenNakit = 90000;
    g.sayilanNakit = 89500;
    g.beklenenKart = 40000;
    g.sayilanKart = 40000;
    g.beklenenHavale = 0;
    g.sayilanHavale = 1000;
    EXPECT_EQ(g.nakitFarki(), -500);
    EXPECT_EQ(g.kartFarki(), 0);
    EXPECT_EQ(g.havaleFarki(), 1000);
    EXPECT_EQ(g.toplamFark(), 500);
}

TEST(IsletmeKayitlari, EtiketVeMetin)
{
    EXPECT_EQ(metin(DareHareketTuru::gider), u"DareHareketTuru.gider"_s);
    EXPECT_EQ(etiket(DareHareketTuru::nakitCikis), u"Kasadan para çıkışı"_s);
    EXPECT_EQ(etiket(StokTuru::personel), u"Personel tüketimi"_s);
    EXPECT_EQ(etiket(KarsilastirmaTuru::birYil), u"1 yıl önce"_s);
    EXPECT_EQ(metin(KiralamaDurumu::teslim), u"KiralamaDurumu.teslim"_s);
    EXPECT_EQ(etiket(TurnuvaDurumu::kayit), u"Kayıt açık"_s);
    EXPECT_EQ(etiket(KolDurumu::arizali), u"Arızalı"_s);
}

TEST(IsletmeKayitlari, TurnuvaKatilimcisi)
{
    const auto t = Turnuva::fromJson(isletmeNesnesi(R"({"katilimcilar":[{"id":"p1","ad":"Efe"},{"id":"p2","ad":"Can"},{"id":"p2","ad":"İkinci"}]})"));
    EXPECT_EQ(t.katilimci(u"p2"_s)->ad, u"Can"_s) << "the first with that id";
    EXPECT_FALSE(t.katilimci(u"p9"_s).has_value());
    EXPECT_FALSE(t.katilimci(std::nullopt).has_value());
}

TEST(IsletmeKayitlari, RandevuBitisi)
{
    const auto r = Randevu::fromJson(isletmeNesnesi(R"({"baslangic":"2026-03-14T23:30:00.000"})"));
    EXPECT_EQ(r.sureDk, 60);
    EXPECT_EQ(r.kisi, 2);
    EXPECT_EQ(r.bitis(), Tarih::yerel(2026, 3, 15, 0, 30));
}

TEST(IsletmeKayitlari, BekleyeninKendiHesabi)
{
    const Tarih gelis = Tarih::yerel(2026, 3, 14, 20, 15, 7, 999);
    const Bekleyen yeni(u"w1_1"_s, u"Efe"_s, gelis);
    EXPECT_EQ(yeni.hesap.id(), u"B-"_s + QString::number(gelis.ms()));
    EXPECT_EQ(yeni.hesap.title(), u"Bekleme · Efe"_s);
    EXPECT_EQ(yeni.hesap.roundingStep(), 500);
    EXPECT_TRUE(yeni.hesap.lines().isEmpty());
    EXPECT_EQ(yeni.sureTercih, -1);

    // Written without a game wish and never told: neither key is there.
    const json::Object yazilan = yeni.toJson();
    EXPECT_FALSE(yazilan.contains("oyunTercih"));
    EXPECT_FALSE(yazilan.contains("haberVerildi"));

    for (const char* girdi : {R"({"id":"w","ad":"Ada","gelis":"2026-03-14T20:15:07.999"})",
                              R"({"id":"w","ad":"Ada","gelis":"2026-03-14T20:15:07.999","hesap":null})"}) {
        const auto b = Bekleyen::fromJson(isletmeNesnesi(girdi));
        EXPECT_EQ(b.hesap.id(), u"B-"_s + QString::number(gelis.ms())) << girdi;
        EXPECT_EQ(b.hesap.title(), u"Bekleme · Ada"_s) << girdi;
        EXPECT_EQ(b.sureTercih, -1);
        EXPECT_EQ(b.kisi, 2);
    }

    // A bill that is there but no map is read from an empty map, not replaced
    // by a made-up one.
    const auto bozuk = Bekleyen::fromJson(isletmeNesnesi(R"({"ad":"Ada","gelis":"2026-03-14T20:15:07.999","hesap":5})"));
    EXPECT_TRUE(bozuk.hesap.id().isEmpty());
    EXPECT_TRUE(bozuk.hesap.lines().isEmpty());

    // A bill that was there keeps its lines and payments through a round trip.
    Bekleyen dolu(u"w1_2"_s, u"Can"_s, gelis, 3, u"0555"_s, u"PS5"_s, 0, u"FC 26"_s, u"cam kenarı"_s,
                  u"m1_1"_s, gelis.addMins(20));
    dolu.hesap.addLine({u"L1"_s, LineKind::urun, u"Çay"_s, QString(), 1500, u"u2"_s});
    dolu.hesap.addLine({u"L2"_s, LineKind::urun, u"Kola"_s, QString(), 3000, u"u1"_s});
    dolu.hesap.payLines({u"L1"_s}, PayMethod::nakit, {gelis.addMins(5), {}, {}});
    const std::string bir = json::yaz(dolu.toJson());
    const auto okunan = Bekleyen::fromJson(kayit_test::nesne(bir));
    EXPECT_EQ(json::yaz(okunan.toJson()), bir);
    EXPECT_EQ(okunan.hesap.lines().size(), 2);
    EXPECT_EQ(okunan.hesap.payments().size(), 1);
    EXPECT_EQ(okunan.haberVerildi, gelis.addMins(20));
    EXPECT_EQ(okunan.oyunTercih, u"FC 26"_s);
    EXPECT_EQ(okunan.sureTercih, 0);
}

TEST(IsletmeKayitlari, KolEtiketiVeAriza)
{
    const struct { const char* kod; const char* ad; const char* etiket; } durumlar[] = {
        {"K03", "Mavi", "K03 · Mavi"}, {"K03", "K03", "K03"}, {"", "Mavi", "Mavi"}, {"K03", "", "K03"}, {"", "", ""},
    };
    for (const auto& d : durumlar) {
        Kol k;
        k.kod = QString::fromUtf8(d.kod);
        k.ad = QString::fromUtf8(d.ad);
        EXPECT_EQ(k.etiket(), QString::fromUtf8(d.etiket)) << d.kod << "/" << d.ad;
    }

    const auto acik = Ariza::fromJson(isletmeNesnesi(R"({"id":"a1","kolId":"k1","aciklama":"tetik","masaId":"s2"})"));
    const Tarih an = Tarih::yerel(2026, 3, 16, 11, 0);
    const Ariza cozulen = acik.coz(15000, an);
    EXPECT_TRUE(cozulen.cozuldu);
    EXPECT_EQ(cozulen.maliyet, 15000);
    EXPECT_EQ(cozulen.cozumTarihi, an);
    EXPECT_EQ(cozulen.masaId, acik.masaId);
    EXPECT_EQ(cozulen.aciklama, acik.aciklama);
    EXPECT_FALSE(acik.cozuldu) << "the open fault is left as it was";
}

TEST(IsletmeKayitlari, KolTestiVeSayac)
{
    EXPECT_FALSE(KolTesti::fromJson(isletmeNesnesi(R"({"sorunlar":[]})")).sorunVar());
    EXPECT_TRUE(KolTesti::fromJson(isletmeNesnesi(R"({"sorunlar":[null,"R2"]})")).sorunVar());
    EXPECT_FALSE(KolTesti::fromJson(isletmeNesnesi(R"({"sorunlar":[null]})")).sorunVar());

    const auto o = SayacOkuma::fromJson(isletmeNesnesi(R"({"onceki":"1200","yeni":1234,"satilan":30})"));
    EXPECT_EQ(o.sayacAdedi(), 34);
}
