// The owner's signed commands against the fake cloud: what a check takes,
// in which order, what it writes back, the phone-key cache, the purge of
// old commands, and outcomes that survive a failed write and a restart
// without a command running twice.

#include "bulut_yardim.h"

#include "core/vog_imza.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/onay_islemleri.h"
#include "ortak/vog_anahtari.h"

using namespace Qt::StringLiterals;

namespace {

struct Gonderim
{
    QString tur = u"odaEkle"_s;
    QString veri = uR"({"ad":"Teras"})"_s;
    qint64 olusturmaSnOnce = 60;
    QString dare = u"kasa1"_s;     // the document's target
    QString govdeDare = u"kasa1"_s; // the signed body's target
    QString cihaz = u"tel1"_s;
    QString durum = u"yeni"_s;
};

class BulutKomutTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        d = DareStore::demo();
        d->ayarlar = &ayar;
        baglan(*bulut);
        anahtarYayinla(u"tel1"_s, tel.acik());
    }

    void baglan(Bulut& b)
    {
        b.store = d.get();
        b.cihazId = u"kasa1"_s;
        b.uid = u"u1"_s;
        b.yenileme = u"r"_s;
        b.idToken = u"tok-u1"_s;
        b.tokenBitisi = saat::simdi().addSecs(30 * 86'400);
        b.vogAcik = [] { return true; };
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
    }

    void anahtarYayinla(const QString& cihaz, const QString& anahtar)
    {
        sunucu->belgeKoy(u"isletmeler/u1/vogCihazlari/"_s + cihaz,
                         BulutAlanlari().ekle("acikAnahtar", json::str(anahtar)).alanlar());
    }

    static QString yol(const QString& id) { return u"isletmeler/u1/komutlar/"_s + id; }


    // A command as the phone writes it, signed with the test's key.
    void komutYaz(const QString& id, const Gonderim& g = {})
    {
        const Tarih zaman = saat::simdi().addSecs(-g.olusturmaSnOnce);
        const QString govde = uR"({"id":")"_s + id + uR"(","cihaz":")"_s + g.cihaz + uR"(","dare":")"_s + g.govdeDare
                              + uR"(","zaman":{"$zaman":")"_s + zaman.toUtc().iso() + uR"("},"tur":")"_s + g.tur
                              + uR"(","veri":)"_s + g.veri + u"}"_s;
        BulutAlanlari a;
        a.ekle("durum", json::str(g.durum))
            .ekle("dare", json::str(g.dare))
            .ekle("olusturma", zaman)
            .ekle("vogCihaz", json::str(g.cihaz))
            .ekle("govde", json::str(govde))
            .ekle("imza", json::str(tel.imzala(govde)))
            .ekle("tur", json::str(g.tur))
            .ekle("ozet", json::str(g.tur + u" "_s + id));
        sunucu->belgeKoy(yol(id), a.alanlar());
    }

    void kontrol(Bulut& b)
    {
        b.komutKontrol();
        ASSERT_TRUE(b.komutBakiliyor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b.komutBakiliyor; }, 8000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.gidenSayisi() == 0 || !b.gidenGonderiliyor(); }, 8000));
        QTest::qWait(20);
    }

    QString alan(const QString& id, std::string_view ad) const
    {
        const json::Object b = sunucu->cozulmus(yol(id));
        return json::jStr(json::Okuyucu(b)[ad]);
    }
    QString durum(const QString& id) const { return alan(id, "durum"); }
    QString mesaj(const QString& id) const { return alan(id, "mesaj"); }
    int anahtarSorgusu() const { return sunucu->sayi("GET", "/vogCihazlari/"); }

    VogAnahtari tel;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(BulutKomutTest, BelgeninKarariBulutaYazilir)
{
    struct Durum
    {
        const char* ad;
        Gonderim g;
        QString durum;
        QString mesaj;
    };
    Gonderim tireli;
    tireli.cihaz = u"tel-1"_s;
    Gonderim bilinmeyen;
    bilinmeyen.cihaz = u"tel9"_s;
    Gonderim baskaGovde;
    baskaGovde.govdeDare = u"kasa2"_s;
    Gonderim baskaKasa;
    baskaKasa.dare = u"kasa2"_s;
    baskaKasa.govdeDare = u"kasa2"_s;
    Gonderim cokIleri;
    cokIleri.olusturmaSnOnce = -61 * 60;
    Gonderim eski;
    eski.olusturmaSnOnce = 604'801;
    const std::vector<Durum> durumlar{
        {"geçerli", {}, u"uygulandi"_s, u"Kasada uygulandı."_s},
        {"tireli telefon", tireli, u"hata"_s, VogImza::taninmiyor},
        {"bilinmeyen telefon", bilinmeyen, u"hata"_s, VogImza::taninmiyor},
        {"gövde başka kasanın", baskaGovde, u"hata"_s, VogImza::baskaKasa},
        {"belge başka kasanın", baskaKasa, u"yeni"_s, QString()},
        {"61 dk ileri", cokIleri, u"hata"_s, VogImza::zamanGecersiz},
        {"7 gün 1 sn önce", eski, u"hata"_s, VogImza::zamanGecersiz},
    };
    int i = 0;
    for (const Durum& dr : durumlar)
        komutYaz(u"k"_s + QString::number(i++), dr.g);
    kontrol(*bulut);
    i = 0;
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE(dr.ad);
        const QString id = u"k"_s + QString::number(i++);
        EXPECT_EQ(durum(id), dr.durum);
        EXPECT_EQ(mesaj(id), dr.mesaj);
    }
    // The hyphenated id was never asked for.
    for (const auto& istek : sunucu->istekler)
        EXPECT_FALSE(istek.yol.contains("tel-1"));
    EXPECT_EQ(d->odalar.count(u"Teras"_s), 1);
    // Refusals leave an event each; the other register's command none.
    int ret = 0;
    for (const json::Object& o : d->olaylar)
        ret += json::jStr(json::Okuyucu(o)["tur"]) == u"uzak_komut"_s;
    EXPECT_EQ(ret, 5);
    EXPECT_TRUE(bulut->komutGecmisi.contains(u"✓ odaEkle k0"_s));
    EXPECT_TRUE(bulut->komutGecmisi.contains(u"✗ odaEkle k3 · "_s + VogImza::baskaKasa));
}

TEST_F(BulutKomutTest, EnEskisiOnceKontrolSirasindaGelenSonraki)
{
    Gonderim a, b;
    a.veri = uR"({"ad":"A"})"_s;
    a.olusturmaSnOnce = 30;
    b.veri = uR"({"ad":"B"})"_s;
    b.olusturmaSnOnce = 90;
    komutYaz(u"yeni1"_s, a);
    komutYaz(u"eski1"_s, b);
    bool eklendi = false;
    sunucu->ozelYanit = [&](const SahteBulutSunucusu::GelenIstek& istek) -> std::optional<std::pair<int, QByteArray>> {
        if (!eklendi && istek.yol.contains("vogCihazlari")) {
            eklendi = true;
            Gonderim c;
            c.veri = uR"({"ad":"C"})"_s;
            c.olusturmaSnOnce = 120;
            komutYaz(u"gec1"_s, c);
        }
        return std::nullopt;
    };
    const qsizetype once = d->odalar.size();
    kontrol(*bulut);
    EXPECT_EQ(d->odalar.mid(once), (QStringList{u"B"_s, u"A"_s}));
    EXPECT_EQ(durum(u"gec1"_s), u"yeni"_s);
    saat::ilerletSn(10);
    kontrol(*bulut);
    EXPECT_EQ(d->odalar.mid(once), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    EXPECT_EQ(durum(u"gec1"_s), u"uygulandi"_s);
}

TEST_F(BulutKomutTest, GecmisYirmiSatirTutar)
{
    for (int i = 0; i < 25; ++i) {
        Gonderim g;
        g.tur = u"bilinmeyen"_s;
        g.olusturmaSnOnce = 300 - i;
        komutYaz(u"s"_s + QString::number(i), g);
    }
    kontrol(*bulut);
    ASSERT_EQ(bulut->komutGecmisi.size(), 20);
    EXPECT_TRUE(bulut->komutGecmisi.front().startsWith(u"✗ bilinmeyen s24 · "_s));
    EXPECT_TRUE(bulut->komutGecmisi.back().startsWith(u"✗ bilinmeyen s5 · "_s));
}

TEST_F(BulutKomutTest, AnahtarOnDakikaSaklanir)
{
    Gonderim yok;
    yok.cihaz = u"tel9"_s;
    komutYaz(u"a1"_s);
    komutYaz(u"b1"_s, yok);
    kontrol(*bulut);
    EXPECT_EQ(anahtarSorgusu(), 2);
    // The missing phone publishes its key: it is seen after ten minutes.
    anahtarYayinla(u"tel9"_s, tel.acik());
    saat::ilerletSn(9 * 60);
    komutYaz(u"a2"_s);
    komutYaz(u"b2"_s, yok);
    kontrol(*bulut);
    EXPECT_EQ(anahtarSorgusu(), 2);
    EXPECT_EQ(durum(u"b2"_s), u"hata"_s);
    saat::ilerletSn(61);
    yok.veri = uR"({"ad":"Bahçe"})"_s;
    komutYaz(u"b3"_s, yok);
    kontrol(*bulut);
    EXPECT_EQ(anahtarSorgusu(), 3);
    EXPECT_EQ(durum(u"b3"_s), u"uygulandi"_s);
}

TEST_F(BulutKomutTest, AnahtarSorgusuBasarisizsaKomutBekler)
{
    komutYaz(u"a1"_s);
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, "vogCihazlari");
    kontrol(*bulut);
    EXPECT_EQ(durum(u"a1"_s), u"yeni"_s);
    EXPECT_TRUE(gunlukSatirlari.filter(u"komutlar alınamadı"_s).size() == 1);
    saat::ilerletSn(10);
    kontrol(*bulut);
    EXPECT_EQ(durum(u"a1"_s), u"uygulandi"_s);
}

TEST_F(BulutKomutTest, EskiIslenmisKomutlarSilinir)
{
    struct Eski
    {
        QString id;
        qint64 gunOnce;
        QString dare;
        QString durum;
        bool kalir;
    };
    const std::vector<Eski> eskiler{
        {u"e1"_s, 8, u"kasa1"_s, u"uygulandi"_s, false}, {u"e2"_s, 8, u"kasa1"_s, u"hata"_s, false},
        {u"e3"_s, 8, u"kasa1"_s, u"yeni"_s, true},       {u"e4"_s, 8, u"kasa2"_s, u"uygulandi"_s, true},
        {u"e5"_s, 6, u"kasa1"_s, u"uygulandi"_s, true},
    };
    for (const Eski& e : eskiler) {
        Gonderim g;
        g.dare = e.dare;
        g.durum = e.durum;
        g.olusturmaSnOnce = e.gunOnce * 86'400;
        komutYaz(e.id, g);
    }
    kontrol(*bulut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sunucu->alanlar(yol(u"e2"_s)); }, 4000));
    for (const Eski& e : eskiler)
        EXPECT_EQ(sunucu->alanlar(yol(e.id)).has_value(), e.kalir) << e.id.toStdString();
    // Once an hour at most.
    const int silme = sunucu->sayi("DELETE", "/komutlar/");
    komutYaz(u"e6"_s, {u"odaEkle"_s, uR"({"ad":"X"})"_s, 9 * 86'400, u"kasa1"_s, u"kasa1"_s, u"tel1"_s, u"hata"_s});
    saat::ilerletSn(30 * 60);
    kontrol(*bulut);
    EXPECT_EQ(sunucu->sayi("DELETE", "/komutlar/"), silme);
    saat::ilerletSn(31 * 60);
    kontrol(*bulut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sunucu->alanlar(yol(u"e6"_s)); }, 4000));
}

TEST_F(BulutKomutTest, YazilamayanSonucSonraYazilirKomutIkinciKezCalismaz)
{
    const Product urun = d->urunler.front();
    Gonderim g;
    g.tur = u"stokGirisi"_s;
    g.veri = uR"({"urunId":")"_s + urun.id + uR"(","adet":5})"_s;
    komutYaz(u"st1"_s, g);
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, ":commit");
    kontrol(*bulut);
    EXPECT_EQ(durum(u"st1"_s), u"yeni"_s);
    EXPECT_TRUE(bulut->gidenBekliyor(Bulut::komutSonucAnahtari(u"st1"_s)));

    // Restart: a new store from the saved data and a new link.
    const json::Object kayit = d->toJson();
    bulut.reset();
    d = DareStore::fromJson(kayit);
    d->ayarlar = &ayar;
    bulut = yeniBulut();
    baglan(*bulut);
    saat::ilerletSn(10);
    kontrol(*bulut);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bulut->gidenleriGonder();
        return durum(u"st1"_s) == u"uygulandi"_s;
    }, 8000));
    EXPECT_EQ(mesaj(u"st1"_s), u"Kasada uygulandı."_s);
    for (const Product& p : d->urunler) {
        if (p.id == urun.id) {
            EXPECT_EQ(p.stok, urun.stok + 5);
        }
    }
    for (const json::Object& o : d->olaylar)
        EXPECT_NE(json::jStr(json::Okuyucu(o)["tur"]), u"uzak_komut"_s);
}

TEST_F(BulutKomutTest, EskiSorguUygulananKomutuHataYapmaz)
{
    komutYaz(u"oda1"_s);
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, ":commit");
    const qsizetype once = d->odalar.size();
    kontrol(*bulut);
    ASSERT_TRUE(bulut->gidenBekliyor(Bulut::komutSonucAnahtari(u"oda1"_s)));
    ASSERT_EQ(durum(u"oda1"_s), u"yeni"_s);

    // The next check reads the command while it is still new; the reply
    // comes only after the outbox wrote the outcome.
    sunucu->tut("/isletmeler/u1:runQuery");
    bulut->komutKontrol();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->tutulanSayisi() == 1; }, 5000));
    saat::ilerletSn(10);
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));
    ASSERT_EQ(durum(u"oda1"_s), u"uygulandi"_s);
    sunucu->birak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->komutBakiliyor; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));

    EXPECT_EQ(durum(u"oda1"_s), u"uygulandi"_s);
    EXPECT_EQ(mesaj(u"oda1"_s), u"Kasada uygulandı."_s);
    EXPECT_EQ(d->odalar.size(), once + 1);
    for (const QString& satir : bulut->komutGecmisi)
        EXPECT_FALSE(satir.startsWith(u"✗"_s)) << satir.toStdString();
    for (const json::Object& o : d->olaylar)
        EXPECT_NE(json::jStr(json::Okuyucu(o)["tur"]), u"uzak_komut"_s);
}

TEST_F(BulutKomutTest, KullaniciliAyarKomutununGovdesiSilinir)
{
    Gonderim g;
    g.tur = u"ayarlar"_s;
    g.veri = uR"({"ayarlar":{"kullanicilar":[{"ad":"Ali","rol":"yonetici","pin":"4821","aktif":true}]}})"_s;
    komutYaz(u"ay1"_s, g);
    Gonderim h;
    h.tur = u"ayarlar"_s;
    h.veri = uR"({"ayarlar":{"isletmeAdi":"Yeni Salon"}})"_s;
    komutYaz(u"ay2"_s, h);
    kontrol(*bulut);
    EXPECT_EQ(durum(u"ay1"_s), u"uygulandi"_s);
    const json::Object b1 = sunucu->cozulmus(yol(u"ay1"_s));
    EXPECT_EQ(json::jStr(json::Okuyucu(b1)["govde"]), QString());
    EXPECT_FALSE(alan(u"ay2"_s, "govde").isEmpty());
    EXPECT_TRUE(d->uzakKomutUygulandiMi(u"ay1"_s));
    ASSERT_EQ(ayar.kullanicilar.size(), 1);
    EXPECT_EQ(ayar.kullanicilar.front().ad, u"Ali"_s);
}

TEST_F(BulutKomutTest, TelefondanOnayBekleyenIstegiCevaplar)
{
    const QString istek = OnayIslemleri::telefondanOnayIste(*d, u"PS 1 indirim"_s);
    Gonderim g;
    g.tur = u"onay"_s;
    g.veri = uR"({"id":")"_s + istek + uR"(","onay":true,"yapan":"Patron"})"_s;
    komutYaz(u"on1"_s, g);
    kontrol(*bulut);
    EXPECT_EQ(durum(u"on1"_s), u"uygulandi"_s);
    ASSERT_TRUE(d->onayIstekleri.find(istek));
    EXPECT_EQ(d->onayIstekleri.find(istek)->durum, u"onay"_s);
}

TEST_F(BulutKomutTest, KasaninSaatiSaatlerceGerideyseKomutUygulanmaz)
{
    komutYaz(u"z1"_s);
    saat::ilerletSn(-3 * 3600);
    kontrol(*bulut);
    EXPECT_EQ(durum(u"z1"_s), u"hata"_s);
    EXPECT_EQ(mesaj(u"z1"_s), VogImza::zamanGecersiz);
    EXPECT_FALSE(d->odalar.contains(u"Teras"_s));
}

} // namespace
