// The bill view of secondary registers, and the payment and closing
// commands that answer with it.

#include "ek_dare_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/stok_islemleri.h"

#include <QSignalSpy>

#include <random>
#include <set>

using namespace ek_dare_test;
using namespace Qt::StringLiterals;

namespace {

class EkDareHesap : public EkDareTest
{
protected:
    void SetUp() override
    {
        EkDareTest::SetUp();
        hizli = DareIslemleri::hizliSatisAc(*d);
        Musteri m;
        m.id = u"m1"_s;
        m.ad = u"Ayşe"_s;
        m.telefon = u"0532 111 22 33"_s;
        m.limit = 2000;
        MusteriIslemleri::musteriKaydet(*d, m);
    }
    void cayEkle(const QString& masaId, int adet = 1)
    {
        ASSERT_EQ(DareIslemleri::urunEkle(*d, masaId, *DareIslemleri::urun(*d, u"cay"_s), u"test"_s, adet),
                  std::nullopt);
    }
    json::Object hizliKomut(const QString& tur, json::Object veri, const QString& kullanici = u"kerem"_s)
    {
        veri["masa"] = json::str(hizli);
        return komut(tur, std::move(veri), kullanici);
    }
    json::Object gorunum() { return EkDareIslemleri::_ekDareHesap(*d, *d->oturumlar.find(hizli)); }
    const Bill& hesap() { return d->oturumlar.find(hizli)->bill; }

    QString hizli;
};

std::vector<std::string> ekHesapAnahtarlari(const json::Object& o)
{
    std::vector<std::string> l;
    for (const auto& kv : o)
        l.emplace_back(kv.key());
    return l;
}

TEST_F(EkDareHesap, ViewOfAQuickSaleAndOfARunningTable)
{
    ayar.modulDegistir(Modul::sadakat, true);
    cayEkle(hizli);
    DareIslemleri::hesabaMusteriBagla(*d, hizli, u"m1"_s);
    const json::Object v = gorunum();
    EXPECT_EQ(ekHesapAnahtarlari(v),
              (std::vector<std::string>{"masa", "hesapNo", "sureIsliyor", "oyunsuz", "gruplar", "satirlar", "odemeler",
                                        "toplam", "odenen", "kalan", "tamam", "kisiPaylari", "kisiyeOdenen", "musteri",
                                        "kullanilabilirPuan", "veresiyePuani", "ucretsizKapatabilir", "eksikKapatilir",
                                        "eksikVeresiye", "yontemler"}));
    EXPECT_TRUE(bayrak(v, "oyunsuz"));
    EXPECT_FALSE(bayrak(v, "sureIsliyor"));
    EXPECT_EQ(metin(v, "hesapNo"), hesap().id());
    const json::Object& m = json::Okuyucu(v)["musteri"].as_object();
    EXPECT_EQ(ekHesapAnahtarlari(m), (std::vector<std::string>{"id", "ad", "borc", "bakiye", "puan"}));

    ac("ps1", 60);
    saat::ilerletDk(40);
    json::Object r = komut(u"hesap"_s, nesne(R"({"masa":"ps1"})"));
    const json::Object& canli = json::Okuyucu(r)["hesap"].as_object();
    EXPECT_TRUE(bayrak(canli, "sureIsliyor"));
    EXPECT_EQ(sayi(canli, "anlik"), 4000);
    EXPECT_FALSE(json::Okuyucu(canli).varMi("musteri"));
    EXPECT_FALSE(json::Okuyucu(canli).varMi("kullanilabilirPuan"));
    EXPECT_FALSE(bayrak(canli, "eksikVeresiye"));
    r = komut(u"durdur"_s, nesne(R"({"masa":"ps1"})"));
    const json::Object& durmus = json::Okuyucu(r)["hesap"].as_object();
    EXPECT_FALSE(bayrak(durmus, "sureIsliyor"));
    EXPECT_FALSE(json::Okuyucu(durmus).varMi("anlik"));
    EXPECT_EQ(sayi(durmus, "toplam"), 4000);
}

TEST_F(EkDareHesap, LinesOfOneProductShowAsOneGroupUntilPaidByLine)
{
    cayEkle(hizli, 3);
    json::Object v = gorunum();
    json::Array gruplar = json::Okuyucu(v)["gruplar"].as_array();
    ASSERT_EQ(gruplar.size(), 1u);
    EXPECT_EQ(metin(gruplar[0].as_object(), "anahtar"), u"cay"_s);
    EXPECT_EQ(metin(gruplar[0].as_object(), "tur"), u"urun"_s);
    EXPECT_EQ(json::Okuyucu(gruplar[0])["ids"].as_array().size(), 3u);
    EXPECT_EQ(sayi(gruplar[0].as_object(), "tutar"), 4500);
    EXPECT_EQ(sayi(gruplar[0].as_object(), "birim"), 1500);
    EXPECT_EQ(json::Okuyucu(v)["satirlar"].as_array().size(), 3u);

    const QString ilk = hesap().lines()[0].id;
    json::Object odeme = nesne(R"({"mod":"kalem","yontem":"kart"})");
    odeme["kalemler"] = json::Array{json::str(ilk)};
    const json::Object r = hizliKomut(u"odemeAl"_s, odeme);
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    gruplar = json::Okuyucu(json::Okuyucu(r)["hesap"])["gruplar"].as_array();
    ASSERT_EQ(gruplar.size(), 2u);
    EXPECT_EQ(sayi(gruplar[0].as_object(), "odemeNo"), 1);
    EXPECT_EQ(json::Okuyucu(gruplar[0])["ids"].as_array().size(), 1u);
    EXPECT_EQ(sayi(gruplar[1].as_object(), "odemeNo"), 0);
    EXPECT_EQ(sayi(gruplar[1].as_object(), "tutar"), 3000);
}

TEST_F(EkDareHesap, PaidBillAndItsFlags)
{
    ayar.modulDegistir(Modul::ucretsizKapatma, true);
    ayar.modulDegistir(Modul::veresiye, true);
    ayar.modulDegistir(Modul::uyeBakiyesi, true);
    cayEkle(hizli, 2);
    DareIslemleri::hesabaMusteriBagla(*d, hizli, u"m1"_s);
    json::Object v = gorunum();
    EXPECT_EQ(sayi(json::Okuyucu(v)["kisiPaylari"].as_object(), "2"), 1500);
    EXPECT_EQ(sayi(json::Okuyucu(v)["kisiPaylari"].as_object(), "12"), 500);
    EXPECT_TRUE(bayrak(v, "ucretsizKapatabilir"));
    EXPECT_TRUE(bayrak(v, "eksikKapatilir"));
    EXPECT_TRUE(bayrak(v, "eksikVeresiye"));
    EXPECT_EQ(json::Okuyucu(v)["yontemler"].as_array().size(), 5u);

    d->oturumlar.find(hizli)->bill.payShare(2, PayMethod::nakit, std::nullopt);
    d->oturumlar.find(hizli)->bill.payAll(PayMethod::bakiye, {.musteriId = u"silinen"_s});
    v = gorunum();
    EXPECT_EQ(sayi(v, "kalan"), 0);
    EXPECT_TRUE(bayrak(v, "tamam"));
    EXPECT_EQ(sayi(v, "kisiyeOdenen"), 1);
    for (const auto& kv : json::Okuyucu(v)["kisiPaylari"].as_object())
        EXPECT_EQ(kv.value().as_int64(), 0) << kv.key();
    EXPECT_FALSE(bayrak(v, "ucretsizKapatabilir"));
    EXPECT_FALSE(bayrak(v, "eksikKapatilir"));
    EXPECT_FALSE(bayrak(v, "eksikVeresiye"));
    const json::Array& odemeler = json::Okuyucu(v)["odemeler"].as_array();
    ASSERT_EQ(odemeler.size(), 2u);
    EXPECT_EQ(metin(odemeler[0].as_object(), "mod"), u"kisiye"_s);
    EXPECT_FALSE(odemeler[0].as_object().contains("musteri"));
    EXPECT_EQ(metin(odemeler[1].as_object(), "yontem"), u"Üye bakiyesi"_s);
    EXPECT_EQ(metin(odemeler[1].as_object(), "musteri"), QString()) << "a deleted customer reads as empty";

    ayar.modulDegistir(Modul::veresiye, false);
    ayar.modulDegistir(Modul::uyeBakiyesi, false);
    QStringList ids;
    const json::Object son = gorunum();
    for (const json::Value& y : json::Okuyucu(son)["yontemler"].as_array())
        ids << metin(y.as_object(), "id");
    EXPECT_EQ(ids, (QStringList{u"nakit"_s, u"kart"_s, u"havale"_s}));
}

TEST_F(EkDareHesap, TakingPayments)
{
    ayar.modulDegistir(Modul::veresiye, true);
    ayar.modulDegistir(Modul::uyeBakiyesi, true);
    cayEkle(hizli, 4); // 60 TL
    const struct
    {
        const char* veri;
        const char* hata; // nullptr: taken
        qint64 odenen;    // what the bill holds afterwards
        bool limitAsildi;
    } adimlar[]{
        {R"({"mod":"kisiye","kisi":1,"tutar":3000})", nullptr, 3000, false},   // at least two persons
        {R"({"mod":"kisiye","kisi":20,"tutar":1000})", "Hesap bu arada değişti; yeniden bak.", 3000, false},
        {R"({"mod":"kisiye","kisi":20,"tutar":"123"})", nullptr, 3500, false}, // twelve at most; text skips the check
        {R"({"mod":"tutar","tutar":500,"yontem":"bilinmez","kisiAdi":"Can"})", nullptr, 4000, false},
        {R"({"mod":"tutar","tutar":1500,"yontem":"veresiye","musteri":"m1"})", nullptr, 4000, false}, // approval
        {R"({"mod":"tutar","tutar":1500,"yontem":"veresiye","musteri":"m1","onay":{"id":"mert","pin":"2222"}})",
         nullptr, 5500, false},
        {R"({"mod":"tutar","tutar":600,"yontem":"veresiye","musteri":"m1","onay":{"id":"mert","pin":"2222"}})",
         "Ayşe veresiye limiti aşılıyor.", 5500, true},
        {R"({"mod":"tutar","tutar":600,"yontem":"veresiye","musteri":"m1"})", "Ayşe veresiye limiti aşılıyor.", 5500,
         true}, // refused before anyone is asked to approve
        {R"({"mod":"tutar","tutar":500,"yontem":"bakiye","musteri":"m1"})", "Ayşe bakiyesi", 5500, false},
        {R"({"mod":"tutar","tutar":500,"yontem":"veresiye","onay":{"id":"mert","pin":"2222"}})", "Önce müşteri seç.",
         5500, false},
        {R"({})", nullptr, 6000, false},
        {R"({})", "Hesabın tamamı ödendi", 6000, false},
    };
    for (const auto& a : adimlar) {
        const json::Object r = hizliKomut(u"odemeAl"_s, nesne(a.veri));
        if (a.hata) {
            EXPECT_TRUE(metin(r, "hata").startsWith(QString::fromUtf8(a.hata))) << a.veri << " " << qPrintable(metin(r, "hata"));
        } else if (!bayrak(r, "onayGerek")) {
            EXPECT_TRUE(bayrak(r, "ok")) << a.veri << " " << qPrintable(metin(r, "hata"));
        }
        EXPECT_EQ(hesap().paidTotal(), a.odenen) << a.veri;
        EXPECT_EQ(bayrak(r, "limitAsildi"), a.limitAsildi) << a.veri;
        EXPECT_TRUE(json::Okuyucu(r).varMi("hesap")) << a.veri;
        islemYapanBos();
    }
    const QList<Payment>& p = hesap().payments();
    EXPECT_EQ(p[2].method, PayMethod::nakit);
    EXPECT_EQ(p[2].kisi, u"Can"_s);
    EXPECT_EQ(p[2].dare, u"Kasa 2"_s);
    // Each approval by another user is recorded; a payment over the
    // customer's limit, or without a customer, asked nobody.
    EXPECT_EQ(olaylar(), QStringList(1, u"Kasa 2: Hızlı satış 1 veresiye yazımına onay · onay: Mert"_s));
}

// A payment the bill refuses leaves the session's customer as it was.
TEST_F(EkDareHesap, RefusedPaymentBindsNoCustomer)
{
    ayar.modulDegistir(Modul::uyeBakiyesi, true);
    cayEkle(hizli, 2);
    ASSERT_EQ(MusteriIslemleri::bakiyeYukle(*d, u"m1"_s, 10000, PayMethod::nakit), std::nullopt);
    d->oturumlar.find(hizli)->bill.payAll(PayMethod::nakit);
    const json::Object r = hizliKomut(u"odemeAl"_s, nesne(R"({"yontem":"bakiye","musteri":"m1","mod":"tutar","tutar":500})"));
    EXPECT_EQ(metin(r, "hata"), u"Hesabın tamamı ödendi"_s);
    EXPECT_FALSE(d->oturumlar.find(hizli)->musteriId);

    // One the bill takes binds the customer of a session that has none.
    const QString ikinci = DareIslemleri::hizliSatisAc(*d);
    cayEkle(ikinci, 2);
    json::Object v = nesne(R"({"yontem":"bakiye","musteri":"m1"})");
    v["masa"] = json::str(ikinci);
    EXPECT_TRUE(bayrak(komut(u"odemeAl"_s, v), "ok"));
    EXPECT_EQ(d->oturumlar.find(ikinci)->musteriId, u"m1"_s);
}

TEST_F(EkDareHesap, ClosingCommands)
{
    ayar.modulDegistir(Modul::ucretsizKapatma, true);
    ayar.modulDegistir(Modul::veresiye, true);
    ayar.modulDegistir(Modul::sadakat, true);
    cayEkle(hizli, 1);

    // Short-paid: a mudur with the right needs nobody; a cashier needs a yonetici.
    json::Object r = hizliKomut(u"eksik"_s, nesne(R"({"alinan":1000})"));
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    EXPECT_EQ(metin(r, "hata"), u"Eksik kapatma yetkin yok; yönetici onayı gerekir."_s);
    EXPECT_EQ(metin(r, "islem"), u"Hızlı satış 1 hesabını eksik kapatmak: 15 TL yerine 10 TL alındı, 5 TL eksik"_s);
    r = hizliKomut(u"eksik"_s, nesne(R"({"alinan":1000,"yontem":"kart"})"), u"mert"_s);
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(sayi(r, "tutar"), 1000);
    EXPECT_FALSE(d->oturumlar.contains(hizli));
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Hızlı satış 1 eksik ödemeyle kapandı (10 TL alındı, 5 TL eksik) · Mert"_s);

    // Free closing needs a reason and, for a cashier, an approval.
    hizli = DareIslemleri::hizliSatisAc(*d);
    cayEkle(hizli, 2);
    r = hizliKomut(u"ucretsizKapat"_s, nesne(R"({"sebep":" Oyun dondu "})"));
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    EXPECT_EQ(metin(r, "islem"), u"Hızlı satış 2 hesabını ücretsiz kapatmak (30 TL) · Oyun dondu"_s);
    r = hizliKomut(u"ucretsizKapat"_s, nesne(R"({"sebep":"Oyun dondu","onay":{"id":"deniz","pin":"1111"}})"));
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Hızlı satış 2 ücretsiz kapatıldı (30 TL) · Oyun dondu · Kerem"_s);

    // Points on the credit part are a yonetici's word alone.
    hizli = DareIslemleri::hizliSatisAc(*d);
    cayEkle(hizli, 1);
    DareIslemleri::hesabaMusteriBagla(*d, hizli, u"m1"_s);
    d->oturumlar.find(hizli)->bill.payAll(PayMethod::nakit);
    r = hizliKomut(u"kapat"_s, nesne(R"({"veresiyePuan":true})"), u"mert"_s);
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    EXPECT_EQ(metin(r, "hata"), u"Veresiyeye puan yönetici onayı ister."_s);
    r = hizliKomut(u"kapat"_s, nesne(R"({"veresiyePuan":true})"), u"deniz"_s);
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(sayi(r, "tutar"), 1500);
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Hızlı satış 3 hesabı kapandı · 15 TL · Deniz"_s);

    // Paying and closing in one step.
    hizli = DareIslemleri::hizliSatisAc(*d);
    cayEkle(hizli, 1);
    r = hizliKomut(u"ode"_s, nesne(R"({"yontem":"kart","tutar":1500})"));
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Hızlı satış 4 hesabı kapandı · 15 TL Kart · Kerem"_s);
}

// A payment command is one change of the store, its stop for the bill
// included: told once when it pays (and closes), and, refused, told only of
// the stop it made; a table stopped before hears nothing and books nothing.
TEST_F(EkDareHesap, PaymentCommandsTellTheStoreOnce)
{
    const struct
    {
        const char* ad;
        bool durmus; // stopped for the bill before the command
        const char* tur;
        const char* veri;
        bool odendi;
        int bildirim;
    } durumlar[] = {
        {"pay and close a running table", false, "ode", R"({"yontem":"kart","tutar":5500})", true, 1},
        {"pay and close a stopped table", true, "ode", R"({"tutar":5500})", true, 1},
        {"pay and close, another amount shown, stopped", true, "ode", R"({"tutar":1})", false, 0},
        {"pay and close, another amount shown, running", false, "ode", R"({"tutar":1})", false, 1},
        {"one payment at a running table", false, "odemeAl", R"({"mod":"tutar","tutar":1000})", true, 1},
        {"one payment at a stopped table", true, "odemeAl", R"({"mod":"tutar","tutar":1000})", true, 1},
        {"one payment refused, stopped", true, "odemeAl", R"({"yontem":"aktarim"})", false, 0},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
        d = salon(ayar);
        ac("ps1", 60);
        saat::ilerletDk(40);
        cayEkle(u"ps1"_s);
        if (durum.durmus)
            DareIslemleri::stopForBill(*d, u"ps1"_s);
        json::Object veri = nesne(durum.veri);
        veri["masa"] = "ps1";
        veri["oturum"] = json::str(oturum(k1, u"kerem"_s));

        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        const json::Object r = EkDareIslemleri::ekDareKomut(*d, QString::fromUtf8(durum.tur), veri, k1);
        EXPECT_EQ(bayrak(r, "ok"), durum.odendi) << qPrintable(metin(r, "hata"));
        EXPECT_EQ(bildirim.size(), durum.bildirim);
        const Session* s = d->oturumlar.find(u"ps1"_s);
        if (durum.odendi && QByteArrayView(durum.tur) == "ode") {
            EXPECT_FALSE(s);
            EXPECT_EQ(d->hesaplar.size(), 1);
            EXPECT_EQ(sayi(r, "tutar"), 5500);
            continue;
        }
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->endedAt) << "the stop for the bill stays";
        EXPECT_EQ(s->bill.payments().size(), durum.odendi ? 1 : 0);
        EXPECT_EQ(d->hesaplar.size(), 0);
        if (!durum.odendi) {
            EXPECT_FALSE(metin(r, "hata").isEmpty());
        }
    }

    // A bill that cannot close, paid or not: nothing is booked or told.
    d = salon(ayar);
    hizli = DareIslemleri::hizliSatisAc(*d);
    DareIslemleri::stopForBill(*d, hizli);
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const json::Object r = hizliKomut(u"ode"_s, nesne(R"({"yontem":"kart"})"));
    EXPECT_EQ(metin(r, "hata"), u"Kalan 0 TL · hesap kapanamaz"_s);
    EXPECT_EQ(bildirim.size(), 0);
    EXPECT_TRUE(d->oturumlar.contains(hizli));
    EXPECT_EQ(d->hesaplar.size(), 0);
}

// A free or short close carries the remainder the register's dialog showed
// ("kalan"). A bill that came to another remainder meanwhile (a 900 TL line
// added elsewhere) is refused, with its view, before any approval and left
// as it was, unheard of; the same remainder, as a number or a numeric text,
// closes; a register that sends none closes the bill as it stands.
TEST_F(EkDareHesap, FreeAndShortClosesCarryTheRemainderTheyShowed)
{
    ayar.modulDegistir(Modul::ucretsizKapatma, true);
    ayar.modulDegistir(Modul::veresiye, true);
    enum class Kalan { sayi, metin, yok, bozuk };
    const struct
    {
        const char* ad;
        const char* tur;
        const char* veri;
        const char* kullanici;
        bool masa;     // a console table played 40 minutes, else a quick sale
        bool durmus;   // the table's time stopped for the bill
        Kalan kalan;
        bool degisti;  // 900 TL added after the dialog showed the remainder
        bool kapandi;
    } durumlar[] = {
        {"free, quick sale, changed", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", false, true, Kalan::sayi, true, false},
        {"free, table, same, as text", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", true, true, Kalan::metin, false, true},
        {"free, quick sale, none sent", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", false, true, Kalan::yok, true, true},
        {"free, table, unreadable", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", true, true, Kalan::bozuk, false, false},
        {"short, table, changed", "eksik", R"({"alinan":1000})", "mert", true, true, Kalan::sayi, true, false},
        {"short, quick sale, same", "eksik", R"({"alinan":1000})", "mert", false, true, Kalan::sayi, false, true},
        {"short, table, none sent", "eksik", R"({"alinan":1000})", "mert", true, true, Kalan::yok, true, true},
        {"short to credit, quick sale, changed", "eksik", R"({"alinan":0,"veresiye":true})", "kerem", false, true, Kalan::sayi, true, false},
        {"short to credit, table, same", "eksik", R"({"alinan":0,"veresiye":true})", "kerem", true, true, Kalan::sayi, false, true},
        {"short, table running again", "eksik", R"({"alinan":1000})", "mert", true, false, Kalan::sayi, false, false},
    };
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
        d = salon(ayar);
        Musteri m;
        m.id = u"m1"_s;
        m.ad = u"Ayşe"_s;
        MusteriIslemleri::musteriKaydet(*d, m);
        QString id = u"ps1"_s;
        if (c.masa) {
            ac("ps1", 60);
            saat::ilerletDk(40);
        } else {
            id = DareIslemleri::hizliSatisAc(*d);
        }
        cayEkle(id);
        DareIslemleri::hesabaMusteriBagla(*d, id, u"m1"_s);
        DareIslemleri::stopForBill(*d, id);
        const qint64 gosterilen = d->oturumlar.find(id)->bill.remaining();
        ASSERT_EQ(gosterilen, c.masa ? 5500 : 1500);
        if (!c.durmus)
            DareIslemleri::resume(*d, id);
        if (c.degisti) {
            ASSERT_EQ(DareIslemleri::urunEkle(*d, id, buyuk, u"Kasa 3"_s), std::nullopt);
        }

        json::Object veri = nesne(c.veri);
        veri["masa"] = json::str(id);
        veri["onay"] = nesne(R"({"id":"deniz","pin":"1111"})");
        switch (c.kalan) {
        case Kalan::sayi: veri["kalan"] = gosterilen; break;
        case Kalan::metin: veri["kalan"] = json::str(QString::number(gosterilen)); break;
        case Kalan::yok: break;
        case Kalan::bozuk: veri["kalan"] = "on beş"; break;
        }
        veri["oturum"] = json::str(oturum(k1, QString::fromUtf8(c.kullanici)));
        const json::Object once = d->oturumlar.find(id)->toJson();
        const qsizetype olaySayisi = d->olaylar.size();
        const qsizetype bildirimSayisi = d->bildirimler.size();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);

        const json::Object r = EkDareIslemleri::ekDareKomut(*d, QString::fromUtf8(c.tur), veri, k1);
        if (!c.kapandi) {
            EXPECT_EQ(metin(r, "hata"), u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_FALSE(bayrak(r, "onayGerek"));
            ASSERT_TRUE(d->oturumlar.contains(id));
            EXPECT_EQ(sayi(json::jMap(json::Okuyucu(r)["hesap"]), "kalan"), d->oturumlar.find(id)->bill.remaining());
            EXPECT_EQ(d->oturumlar.find(id)->toJson(), once);
            EXPECT_EQ(d->olaylar.size(), olaySayisi);
            EXPECT_EQ(d->bildirimler.size(), bildirimSayisi);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        EXPECT_FALSE(d->oturumlar.contains(id));
        ASSERT_EQ(d->hesaplar.size(), 1);
        // What was not collected: the remainder as the bill stood, 900 TL
        // included when no remainder was sent.
        const qint64 kalan = gosterilen + (c.degisti ? 90000 : 0);
        const std::vector<json::Object> odemeler = json::jMaps(d->hesaplar.back().nesne()["payments"]);
        ASSERT_FALSE(odemeler.empty());
        EXPECT_EQ(sayi(odemeler.back(), "amount"), kalan - json::jInt(json::Okuyucu(veri)["alinan"]));
    }
}

TEST_F(EkDareHesap, CorrectionsAnswerWithTheView)
{
    cayEkle(hizli, 2);
    d->oturumlar.find(hizli)->bill.payPart(1000, PayMethod::nakit, std::nullopt, std::nullopt);
    json::Object r = hizliKomut(u"odemeGeriAl"_s, nesne(R"({"no":7})"), u"mert"_s);
    EXPECT_EQ(metin(r, "hata"), u"Ödeme bulunamadı."_s);
    EXPECT_TRUE(json::Okuyucu(r).varMi("hesap"));
    r = hizliKomut(u"odemeGeriAl"_s, nesne(R"({"no":1})"));
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    EXPECT_EQ(metin(r, "islem"), u"Hızlı satış 1 hesabında 1. ödemeyi (10 TL) geri almak"_s);
    r = hizliKomut(u"odemeGeriAl"_s, nesne(R"({"no":1})"), u"mert"_s);
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Hızlı satış 1 1. ödeme geri alındı · Mert"_s);

    // Removing a line needs the right; adding one needs nothing.
    r = hizliKomut(u"hesapUrun"_s, nesne(R"({"grup":"cay"})"));
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    r = hizliKomut(u"hesapUrun"_s, nesne(R"({"grup":"cay"})"), u"mert"_s);
    ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(hesap().lines().size(), 1);
    r = hizliKomut(u"hesapUrun"_s, nesne(R"({"grup":"cay","artir":true})"));
    EXPECT_EQ(hesap().lines().size(), 2);

    // A discount within the cashier's own limit needs no approval, beyond it a yonetici.
    r = hizliKomut(u"indirim"_s, nesne(R"({"tutar":2500})"), u"mert"_s);
    EXPECT_TRUE(bayrak(r, "onayGerek")) << qPrintable(metin(r, "hata"));
    EXPECT_TRUE(json::Okuyucu(r).varMi("hesap"));

    // Customers by name or by phone digits typed with blanks.
    const struct
    {
        const char* q;
        std::size_t sayi;
    } aramalar[]{{"", 1}, {"AYŞE", 1}, {"111 22", 1}, {"5321112233", 1}, {"zeynep", 0}};
    for (const auto& a : aramalar) {
        json::Object v;
        v["q"] = a.q;
        const json::Object r = komut(u"musteriAra"_s, v);
        EXPECT_EQ(json::Okuyucu(r)["musteriler"].as_array().size(), a.sayi) << a.q;
    }

    // Moving the remainder: refused without a session, with the view while one is open.
    r = komut(u"kalanAktar"_s, nesne(R"({"masa":"ps3","hedef":"ps1"})"));
    EXPECT_EQ(metin(r, "hata"), u"Bu masada açık hesap yok."_s);
    EXPECT_FALSE(json::Okuyucu(r).varMi("hesap"));
    r = hizliKomut(u"kalanAktar"_s, nesne(R"({"hedef":"ps1"})"));
    EXPECT_EQ(metin(r, "hata"), u"Kalan yalnız açık bir masaya aktarılabilir."_s);
    EXPECT_TRUE(json::Okuyucu(r).varMi("hesap"));
}

// An undo carries the amount the register's row showed ("tutar"). Payment
// 2 (20 TL card) undone and a 90 TL cash payment taken on the main register
// meanwhile: the new payment has a number of its own, and the undo of 2 is
// refused with the view, before any approval, the 90 TL payment kept and
// nobody told; a register that sends the number alone is told the payment
// is gone. The amount shown, as a number or a numeric text, undoes payment
// 2; another amount or one that reads as no number is refused. The
// approval names the amount. So too on a bill read from a damaged
// document (a stored highest number 1,000,002, or a third payment stored
// at 3,000,000 and undone first): the main register's new payment is a
// 20 TL card one, and still the undo of 2 does not reach it.
TEST_F(EkDareHesap, AnUndoTakesOnlyThePaymentItShowed)
{
    enum class Tutar { sayi, metin, yok, baska, bozuk };
    enum class Belge { yazildigi, sonNoUzakta, ucuncuUzakta };
    const struct
    {
        const char* ad;
        bool anaKasaGeriAldi; // the main register undid 2 and took a new payment
        Tutar tutar;
        const char* red; // nullptr: payment 2 undone
        Belge belge = Belge::yazildigi;
        qint64 yeniTutar = 9000; // the new payment, cash; card when it is 20 TL
    } durumlar[] = {
        {"shown, unchanged", false, Tutar::sayi, nullptr},
        {"shown as text, unchanged", false, Tutar::metin, nullptr},
        {"none sent, unchanged", false, Tutar::yok, nullptr},
        {"another amount", false, Tutar::baska, "Hesap bu arada değişti; yeniden bak."},
        {"unreadable", false, Tutar::bozuk, "Hesap bu arada değişti; yeniden bak."},
        {"shown, the main register undid it and took 90 TL", true, Tutar::sayi, "Hesap bu arada değişti; yeniden bak."},
        {"none sent, the main register undid it and took 90 TL", true, Tutar::yok, "Ödeme bulunamadı."},
        {"read with its highest at 1,000,002, the main register undid it and took 20 TL card", true, Tutar::sayi,
         "Hesap bu arada değişti; yeniden bak.", Belge::sonNoUzakta, 2000},
        {"read with a payment at 3,000,000, the main register undid it and took 20 TL card", true, Tutar::sayi,
         "Hesap bu arada değişti; yeniden bak.", Belge::ucuncuUzakta, 2000},
        {"read with its highest at 1,000,002, unchanged", false, Tutar::sayi, nullptr, Belge::sonNoUzakta},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon(ayar);
        hizli = DareIslemleri::hizliSatisAc(*d);
        cayEkle(hizli, 10);
        Bill& b = d->oturumlar.find(hizli)->bill;
        ASSERT_EQ(b.payAmount(1000, PayMethod::nakit).no, 1);
        ASSERT_EQ(b.payAmount(2000, PayMethod::kart).no, 2);
        if (c.belge != Belge::yazildigi) {
            json::Object o = d->oturumlar.find(hizli)->toJson();
            json::Object& hesapBelgesi = o["bill"].as_object();
            if (c.belge == Belge::sonNoUzakta) {
                hesapBelgesi["sonOdemeNo"] = 1'000'002;
            } else {
                json::Object ucuncu = hesapBelgesi["payments"].as_array()[0].as_object();
                ucuncu["no"] = 3'000'000;
                ucuncu["amount"] = 500;
                hesapBelgesi["payments"].as_array().push_back(ucuncu);
            }
            const std::optional<Session> okunan = Session::fromJson(o);
            ASSERT_TRUE(okunan);
            *d->oturumlar.find(hizli) = *okunan;
            ASSERT_EQ(hesap().payments()[1].no, 2);
        }
        // Every number the bill held once read.
        std::set<int> tutulan;
        for (const Payment& p : hesap().payments())
            tutulan.insert(p.no);
        if (c.anaKasaGeriAldi) {
            if (c.belge == Belge::ucuncuUzakta) {
                ASSERT_EQ(DareIslemleri::odemeGeriAl(*d, hizli, hesap().payments().back().no, std::nullopt),
                          std::nullopt);
            }
            ASSERT_EQ(DareIslemleri::odemeGeriAl(*d, hizli, 2, std::nullopt), std::nullopt);
            DareIslemleri::OdemeIstegi i;
            i.mod = PayMode::tutar;
            i.tutar = c.yeniTutar;
            if (c.yeniTutar == 2000)
                i.yontem = PayMethod::kart;
            ASSERT_EQ(DareIslemleri::odemeAl(*d, hizli, i), std::nullopt);
            if (c.belge == Belge::yazildigi) {
                ASSERT_EQ(hesap().payments().back().no, 3);
            } else {
                EXPECT_FALSE(tutulan.contains(hesap().payments().back().no)) << hesap().payments().back().no;
            }
        }
        json::Object veri = nesne(R"({"no":2})");
        switch (c.tutar) {
        case Tutar::sayi: veri["tutar"] = 2000; break;
        case Tutar::metin: veri["tutar"] = "2000"; break;
        case Tutar::yok: break;
        case Tutar::baska: veri["tutar"] = 1000; break;
        case Tutar::bozuk: veri["tutar"] = "yirmi"; break;
        }
        // Kerem holds no right: without a refusal the approval is asked for.
        const json::Object soru = hizliKomut(u"odemeGeriAl"_s, veri);
        if (!c.red) {
            ASSERT_TRUE(bayrak(soru, "onayGerek")) << qPrintable(metin(soru, "hata"));
            EXPECT_EQ(metin(soru, "islem"), u"Hızlı satış 1 hesabında 2. ödemeyi (20 TL) geri almak"_s);
        }
        const json::Object once = d->oturumlar.find(hizli)->toJson();
        const qsizetype olaySayisi = d->olaylar.size();
        const qsizetype bildirimSayisi = d->bildirimler.size();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        veri["onay"] = nesne(R"({"id":"deniz","pin":"1111"})");
        const json::Object r = hizliKomut(u"odemeGeriAl"_s, veri);
        if (c.red) {
            EXPECT_EQ(metin(soru, "hata"), QString::fromUtf8(c.red));
            EXPECT_EQ(metin(r, "hata"), QString::fromUtf8(c.red));
            EXPECT_FALSE(bayrak(r, "onayGerek"));
            EXPECT_EQ(sayi(json::jMap(json::Okuyucu(r)["hesap"]), "kalan"), hesap().remaining());
            EXPECT_EQ(d->oturumlar.find(hizli)->toJson(), once);
            EXPECT_EQ(d->olaylar.size(), olaySayisi);
            EXPECT_EQ(d->bildirimler.size(), bildirimSayisi);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        ASSERT_EQ(hesap().payments().size(), 1);
        EXPECT_EQ(hesap().payments()[0].amount, 1000);
    }
}

// The move carries the remainder the register's question named ("kalan").
// A bill that came to another remainder meanwhile (900 TL added on the main
// register) or whose time runs again is refused with its view, both tables
// as they were and nobody told; the remainder named, as a number or a
// numeric text, moves; a register that sends none moves the remainder as
// it stands.
TEST_F(EkDareHesap, TheMoveCarriesTheRemainderItShowed)
{
    enum class Kalan { sayi, metin, yok, bozuk };
    const struct
    {
        const char* ad;
        Kalan kalan;
        bool eklendi;    // 900 TL added on the main register
        bool sureDevam;  // the time runs again
        bool tasindi;
    } durumlar[] = {
        {"shown, unchanged", Kalan::sayi, false, false, true},
        {"shown as text, unchanged", Kalan::metin, false, false, true},
        {"shown, 900 TL added", Kalan::sayi, true, false, false},
        {"shown, the time running again", Kalan::sayi, false, true, false},
        {"unreadable", Kalan::bozuk, false, false, false},
        {"none sent, 900 TL added", Kalan::yok, true, false, true},
    };
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
        d = salon(ayar);
        ac("ps1");
        ac("ps2");
        saat::ilerletDk(40);
        cayEkle(u"ps2"_s);
        DareIslemleri::stopForBill(*d, u"ps2"_s);
        const qint64 gosterilen = oturumu("ps2").bill.remaining();
        ASSERT_EQ(gosterilen, 4000 + 1500);
        if (c.eklendi) {
            ASSERT_EQ(DareIslemleri::urunEkle(*d, u"ps2"_s, buyuk, u"ana kasa"_s), std::nullopt);
        }
        if (c.sureDevam)
            DareIslemleri::resume(*d, u"ps2"_s);
        json::Object veri = nesne(R"({"masa":"ps2","hedef":"ps1"})");
        switch (c.kalan) {
        case Kalan::sayi: veri["kalan"] = gosterilen; break;
        case Kalan::metin: veri["kalan"] = json::str(QString::number(gosterilen)); break;
        case Kalan::yok: break;
        case Kalan::bozuk: veri["kalan"] = "elli beş"; break;
        }
        const json::Object kaynak = oturumu("ps2").toJson();
        const json::Object hedef = oturumu("ps1").toJson();
        const qsizetype olaySayisi = d->olaylar.size();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);

        const json::Object r = komut(u"kalanAktar"_s, veri);
        if (!c.tasindi) {
            EXPECT_EQ(metin(r, "hata"), u"Hesap bu arada değişti; yeniden bak."_s);
            ASSERT_TRUE(d->oturumlar.contains(u"ps2"_s));
            EXPECT_EQ(sayi(json::jMap(json::Okuyucu(r)["hesap"]), "kalan"), oturumu("ps2").bill.remaining());
            EXPECT_EQ(oturumu("ps2").toJson(), kaynak);
            EXPECT_EQ(oturumu("ps1").toJson(), hedef);
            EXPECT_EQ(d->olaylar.size(), olaySayisi);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        EXPECT_FALSE(d->oturumlar.contains(u"ps2"_s));
        EXPECT_EQ(oturumu("ps1").bill.lines().back().amount, gosterilen + (c.eklendi ? 90000 : 0));
    }
}

// The main register's undo as its bill screen makes it, with the payment
// its row and approval showed. Payments 1 (100 TL cash) and 2 (80 TL card);
// while the approval for "2. ödemeyi (80 TL) geri almak" waits, this
// secondary register undoes 2, adds 900 TL and takes 980 TL cash: the
// approval is refused and the 980 TL stay. Unchanged, payment 2 goes.
TEST_F(EkDareHesap, TheMainRegistersUndoTakesOnlyThePaymentItShowed)
{
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, buyuk), std::nullopt);
    for (const bool degisti : {true, false}) {
        SCOPED_TRACE(degisti);
        hizli = DareIslemleri::hizliSatisAc(*d);
        cayEkle(hizli, 12);
        Bill& b = d->oturumlar.find(hizli)->bill;
        ASSERT_EQ(b.payAmount(10000, PayMethod::nakit).no, 1);
        ASSERT_EQ(b.payAmount(8000, PayMethod::kart).no, 2);
        const DareIslemleri::GosterilenOdeme gosterilen{8000, PayMethod::kart};
        if (degisti) {
            ASSERT_TRUE(bayrak(hizliKomut(u"odemeGeriAl"_s, nesne(R"({"no":2,"tutar":8000})"), u"mert"_s), "ok"));
            ASSERT_TRUE(bayrak(hizliKomut(u"urun"_s, nesne(R"({"urun":"buyuk"})")), "ok"));
            const json::Object r = hizliKomut(u"odemeAl"_s, nesne(R"({"mod":"tutar","tutar":98000,"yontem":"nakit"})"));
            ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        }
        const json::Object once = d->oturumlar.find(hizli)->toJson();
        const std::optional<QString> red =
            DareIslemleri::odemeGeriAl(*d, hizli, 2, u"Deniz"_s, std::nullopt, gosterilen);
        const QList<Payment> odemeler = d->oturumlar.find(hizli)->bill.payments();
        if (degisti) {
            EXPECT_EQ(red, u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_EQ(d->oturumlar.find(hizli)->toJson(), once);
            ASSERT_EQ(odemeler.size(), 2);
            EXPECT_EQ(odemeler[1].amount, 98000);
        } else {
            EXPECT_EQ(red, std::nullopt);
            ASSERT_EQ(odemeler.size(), 1);
        }
        EXPECT_EQ(odemeler[0].amount, 10000);
    }
}

} // namespace

namespace {

// Points on credit go only as far as the question and its approval showed.
// "Hesabı kapat" on a bill of 180 TL written on the customer's credit asks
// for 9 TL of points; the other register writes 900 TL more on the credit
// meanwhile. On the main register (the points carried into the close) and
// on this one ("puan", as a number or a numeric text) the close is refused
// before anything is booked or told, this register's with the bill's view
// and before any approval; with nothing changed the shown points are given.
// A register that sends none (an older one) gives what the bill earns at
// the close, and the approval names that figure.
TEST_F(EkDareHesap, PointsOnCreditGoOnlyAsFarAsTheirApprovalShowed)
{
    ayar.modulDegistir(Modul::sadakat, true);
    ayar.modulDegistir(Modul::veresiye, true);
    ayar.sadakatYuzde = 5;
    enum class Puan { sayi, metin, yok, bozuk };
    const struct
    {
        const char* ad;
        bool anaKasa;
        Puan puan;
        bool degisti; // 900 TL more credit after the question
        bool kapandi;
    } durumlar[] = {
        {"main register, same", true, Puan::sayi, false, true},
        {"main register, more credit", true, Puan::sayi, true, false},
        {"main register, no points carried", true, Puan::yok, true, true},
        {"secondary register, same", false, Puan::sayi, false, true},
        {"secondary register, same, as text", false, Puan::metin, false, true},
        {"secondary register, more credit", false, Puan::sayi, true, false},
        {"secondary register, none sent", false, Puan::yok, true, true},
        {"secondary register, unreadable", false, Puan::bozuk, false, false},
    };
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon(ayar);
        Musteri m;
        m.id = u"m2"_s;
        m.ad = u"Can"_s;
        MusteriIslemleri::musteriKaydet(*d, m);
        const QString id = DareIslemleri::hizliSatisAc(*d);
        cayEkle(id, 12);
        DareIslemleri::hesabaMusteriBagla(*d, id, u"m2"_s);
        d->oturumlar.find(id)->bill.payAll(PayMethod::veresiye, {.musteriId = u"m2"_s});
        const qint64 gosterilen = MusteriIslemleri::veresiyePuani(*d, id);
        ASSERT_EQ(gosterilen, 900);
        if (c.degisti) {
            ASSERT_EQ(DareIslemleri::urunEkle(*d, id, buyuk, u"Kasa 3"_s), std::nullopt);
            d->oturumlar.find(id)->bill.payAll(PayMethod::veresiye, {.musteriId = u"m2"_s});
        }
        const qint64 kazanilacak = c.degisti ? 5400 : 900;
        ASSERT_EQ(MusteriIslemleri::veresiyePuani(*d, id), kazanilacak);

        const json::Object once = d->oturumlar.find(id)->toJson();
        const qsizetype olaySayisi = d->olaylar.size();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        QString red;
        if (c.anaKasa) {
            DareIslemleri::KapanisSecenekleri o;
            o.veresiyePuanOnay = u"Deniz"_s;
            if (c.puan != Puan::yok)
                o.veresiyePuani = gosterilen;
            try {
                DareIslemleri::closeSession(*d, id, o);
            } catch (const BillException& e) {
                red = e.metin();
            }
        } else {
            json::Object veri{{"masa", json::str(id)}, {"veresiyePuan", true}};
            switch (c.puan) {
            case Puan::sayi: veri["puan"] = gosterilen; break;
            case Puan::metin: veri["puan"] = json::str(QString::number(gosterilen)); break;
            case Puan::yok: break;
            case Puan::bozuk: veri["puan"] = "dokuz"; break;
            }
            veri["oturum"] = json::str(oturum(k1, u"kerem"_s));
            json::Object r = EkDareIslemleri::ekDareKomut(*d, u"kapat"_s, veri, k1);
            if (c.kapandi) {
                ASSERT_TRUE(bayrak(r, "onayGerek")) << qPrintable(metin(r, "hata"));
                EXPECT_EQ(metin(r, "islem"),
                          u"Hızlı satış 1 veresiye hesabına "_s + (c.degisti ? u"54 TL"_s : u"9 TL"_s) + u" puan vermek"_s);
                veri["onay"] = nesne(R"({"id":"deniz","pin":"1111"})");
                r = EkDareIslemleri::ekDareKomut(*d, u"kapat"_s, veri, k1);
                EXPECT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
            } else {
                EXPECT_FALSE(bayrak(r, "onayGerek"));
                EXPECT_FALSE(bayrak(r, "ok"));
                red = metin(r, "hata");
                EXPECT_EQ(sayi(json::jMap(json::Okuyucu(r)["hesap"]), "veresiyePuani"), kazanilacak);
            }
        }
        if (!c.kapandi) {
            EXPECT_EQ(red, u"Hesap bu arada değişti; yeniden bak."_s);
            if (!d->oturumlar.contains(id)) {
                ADD_FAILURE() << "the bill closed";
                continue;
            }
            EXPECT_EQ(d->oturumlar.find(id)->toJson(), once);
            EXPECT_TRUE(d->hesaplar.isEmpty());
            EXPECT_TRUE(d->puanlar.isEmpty());
            EXPECT_EQ(d->olaylar.size(), olaySayisi);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        EXPECT_EQ(red, QString());
        EXPECT_FALSE(d->oturumlar.contains(id));
        ASSERT_EQ(d->hesaplar.size(), 1);
        EXPECT_EQ(sayi(d->hesaplar.back().nesne(), "puanKazanilan"), kazanilacak);
        EXPECT_EQ(MusteriIslemleri::puan(*d, u"m2"_s), kazanilacak);
    }
}

// A table stopped for its bill, then the tariff doubles (60 → 120 TL an
// hour): the close takes the play at the new tariff, as every stop for the
// bill writes it. A free or short close sent with the remainder the old
// prices gave is refused with the bill's view at the new prices (never a
// server error) and changes nothing else; sent again with that remainder,
// free and short close take the same. With the tariff unchanged both close
// at once. A free close of a bill with nothing left is answered with the
// bill too.
TEST_F(EkDareHesap, AfterATariffChangeAStoppedTableClosesFreeOrShortAtOnePrice)
{
    ayar.modulDegistir(Modul::ucretsizKapatma, true);
    const struct
    {
        const char* ad;
        const char* tur;
        const char* veri;
        const char* kullanici;
        bool zam;
    } durumlar[] = {
        {"free, tariff doubled", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", true},
        {"short, tariff doubled", "eksik", R"({"alinan":1000})", "mert", true},
        {"free, same tariff", "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem", false},
        {"short, same tariff", "eksik", R"({"alinan":1000})", "mert", false},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
        d = salon(ayar);
        ac("ps1", 60);
        saat::ilerletDk(40);
        cayEkle(u"ps1"_s);
        DareIslemleri::stopForBill(*d, u"ps1"_s);
        const qint64 eski = d->oturumlar.find(u"ps1"_s)->bill.remaining();
        ASSERT_EQ(eski, 5500);
        if (c.zam) {
            PricingSettings t = d->engine->settings();
            t.defaultHourlyRate = 12000;
            d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), t);
        }
        const qint64 yeni = c.zam ? 9500 : 5500;
        saat::ilerletDk(10);

        json::Object veri = nesne(c.veri);
        veri["masa"] = "ps1";
        veri["onay"] = nesne(R"({"id":"deniz","pin":"1111"})");
        veri["kalan"] = eski;
        veri["oturum"] = json::str(oturum(k1, QString::fromUtf8(c.kullanici)));
        const auto komutla = [&](json::Object& r) {
            try {
                r = EkDareIslemleri::ekDareKomut(*d, QString::fromUtf8(c.tur), veri, k1);
                return true;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "thrown: " << e.what();
                return false;
            }
        };
        json::Object r;
        if (!komutla(r))
            continue;
        if (c.zam) {
            EXPECT_EQ(metin(r, "hata"), u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_FALSE(bayrak(r, "onayGerek"));
            if (!d->oturumlar.contains(u"ps1"_s)) {
                ADD_FAILURE() << "the bill closed";
                continue;
            }
            EXPECT_EQ(sayi(json::jMap(json::Okuyucu(r)["hesap"]), "kalan"), yeni);
            EXPECT_TRUE(d->oturumlar.find(u"ps1"_s)->bill.payments().isEmpty());
            EXPECT_TRUE(d->hesaplar.isEmpty());
            veri["kalan"] = sayi(json::jMap(json::Okuyucu(r)["hesap"]), "kalan");
            if (!komutla(r))
                continue;
        }
        EXPECT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
        if (d->hesaplar.size() != 1) {
            ADD_FAILURE() << d->hesaplar.size() << " bills closed";
            continue;
        }
        EXPECT_EQ(sayi(d->hesaplar.back().nesne(), "total"), yeni);
        const std::vector<json::Object> odemeler = json::jMaps(d->hesaplar.back().nesne()["payments"]);
        ASSERT_FALSE(odemeler.empty());
        EXPECT_EQ(sayi(odemeler.back(), "amount"), yeni - json::jInt(json::Okuyucu(veri)["alinan"]));
    }

    // Nothing left to give: the close's own refusal, with the bill.
    hizli = DareIslemleri::hizliSatisAc(*d);
    cayEkle(hizli);
    d->oturumlar.find(hizli)->bill.payAll(PayMethod::nakit, {});
    json::Object r;
    ASSERT_NO_THROW(r = hizliKomut(u"ucretsizKapat"_s,
                                   nesne(R"({"sebep":"Oyun dondu","kalan":0,"onay":{"id":"deniz","pin":"1111"}})")));
    EXPECT_EQ(metin(r, "hata"), u"Hesabın tamamı ödendi"_s);
    EXPECT_TRUE(json::Okuyucu(r)["hesap"].is_object());
    EXPECT_TRUE(d->oturumlar.contains(hizli));
}

// Generated tables stopped for their bill, after which the hourly rate
// changes (or stays): the bill this register opens shows what every close
// takes. A payment in full, a short close written off, a short close on
// credit and a free close, each sent with the remainder the bill showed,
// close at one and the same total: the play at the tariff of the opening.
TEST_F(EkDareHesap, AStoppedBillOpensAtOnePriceThatEveryCloseTakes)
{
    ayar.modulDegistir(Modul::ucretsizKapatma, true);
    ayar.modulDegistir(Modul::veresiye, true);
    enum class Kapanis { tamami, eksik, veresiye, ucretsiz };
    const struct
    {
        Kapanis kapanis;
        const char* tur;
        const char* veri;
        const char* kullanici;
    } yollar[] = {
        {Kapanis::tamami, "ode", R"({"yontem":"kart"})", "kerem"},
        {Kapanis::eksik, "eksik", R"({"alinan":1000})", "mert"},
        {Kapanis::veresiye, "eksik", R"({"alinan":1000,"veresiye":true})", "kerem"},
        {Kapanis::ucretsiz, "ucretsizKapat", R"({"sebep":"Oyun dondu"})", "kerem"},
    };
    const qint64 saatlikler[] = {3000, 4500, 6000, 7000, 9000, 12000};
    std::mt19937 uretec(108);
    int zamli = 0;
    for (int n = 0; n < 40; ++n) {
        const int dakika = std::uniform_int_distribution<int>(6, 300)(uretec);
        const int cay = std::uniform_int_distribution<int>(0, 3)(uretec);
        const qint64 saatlik = saatlikler[std::uniform_int_distribution<int>(0, 5)(uretec)];
        SCOPED_TRACE(std::to_string(dakika) + " min, " + std::to_string(cay) + " tea, then "
                     + std::to_string(saatlik / 100) + " TL an hour");
        std::optional<qint64> ortak;
        qint64 eski = 0;
        for (const auto& y : yollar) {
            SCOPED_TRACE(y.tur + std::string(" ") + y.veri);
            saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
            d = salon(ayar);
            Musteri m;
            m.id = u"m9"_s;
            m.ad = u"Cem"_s;
            MusteriIslemleri::musteriKaydet(*d, m);
            ac("ps1", std::nullopt);
            DareIslemleri::hesabaMusteriBagla(*d, u"ps1"_s, u"m9"_s);
            saat::ilerletDk(dakika);
            if (cay > 0)
                cayEkle(u"ps1"_s, cay);
            DareIslemleri::stopForBill(*d, u"ps1"_s);
            eski = oturumu("ps1").bill.remaining();
            PricingSettings t = d->engine->settings();
            t.defaultHourlyRate = saatlik;
            d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), t);
            saat::ilerletDk(15);

            const json::Object acilan = komut(u"hesap"_s, nesne(R"({"masa":"ps1"})"));
            ASSERT_TRUE(bayrak(acilan, "ok"));
            const qint64 kalan = sayi(json::jMap(json::Okuyucu(acilan)["hesap"]), "kalan");
            json::Object veri = nesne(y.veri);
            veri["masa"] = "ps1";
            veri["onay"] = nesne(R"({"id":"deniz","pin":"1111"})");
            if (y.kapanis == Kapanis::tamami)
                veri["tutar"] = kalan;
            else
                veri["kalan"] = kalan;
            const json::Object r = komut(QString::fromUtf8(y.tur), veri, QString::fromUtf8(y.kullanici));
            EXPECT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
            if (d->hesaplar.size() != 1) {
                ADD_FAILURE() << "the bill did not close";
                continue;
            }
            const qint64 toplam = sayi(d->hesaplar.back().nesne(), "total");
            EXPECT_EQ(toplam, kalan);
            if (!ortak)
                ortak = toplam;
            EXPECT_EQ(toplam, *ortak);
        }
        if (ortak && *ortak != eski)
            ++zamli;
    }
    // Most cases are priced differently after the change.
    EXPECT_GT(zamli, 20);
}

// A remainder with kuruş in it (per-person shares leave such), moved from a
// 120 TL quick sale onto a table on this register or the main one: the
// target owes exactly what was moved on top of its own total, rounded as
// before, and so it still does once its time stops. Its own lines end on
// a step or not.
TEST_F(EkDareHesap, AMovedRemainderIsOwedToTheKurus)
{
    const struct
    {
        const char* ad;
        qint64 odenen;
        qint64 hedefinKalemi; // a line of the target's own, besides a tea
    } durumlar[] = {
        {"109.50 moved", 1050, 0},
        {"109.50 moved, target at 58.20", 1050, 4320},
        {"0.01 moved", 11999, 0},
        {"0.01 moved, target at 58.20", 11999, 4320},
        {"100.01 moved, 4.99 short of a step", 1999, 0},
        {"104.99 moved, 0.01 short of a step", 1501, 4320},
        {"110 moved, on a step", 1000, 0},
        {"110 moved, on a step, target at 58.20", 1000, 4320},
    };
    for (const auto& c : durumlar) {
        for (const bool buKasadan : {false, true}) {
            SCOPED_TRACE(std::string(c.ad) + (buKasadan ? ", this register" : ", the main register"));
            saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
            d = salon(ayar);
            hizli = DareIslemleri::hizliSatisAc(*d);
            cayEkle(hizli, 8);
            d->oturumlar.find(hizli)->bill.payAmount(c.odenen, PayMethod::nakit);
            const qint64 kalan = 12000 - c.odenen;
            ac("ps1", std::nullopt);
            cayEkle(u"ps1"_s);
            if (c.hedefinKalemi > 0) {
                BillLine l;
                l.id = u"acik-1"_s;
                l.kind = LineKind::urun;
                l.title = u"Açık ürün"_s;
                l.amount = c.hedefinKalemi;
                oturumu("ps1").bill.addLine(l);
            }
            const qint64 once = oturumu("ps1").bill.total();

            if (buKasadan) {
                const json::Object r = hizliKomut(u"kalanAktar"_s, nesne(R"({"hedef":"ps1"})"));
                ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
            } else {
                ASSERT_EQ(DareIslemleri::kalaniMasayaAktar(*d, hizli, u"ps1"_s), std::nullopt);
            }
            ASSERT_FALSE(d->oturumlar.contains(hizli));
            const Bill& hedef = oturumu("ps1").bill;
            EXPECT_EQ(hedef.lines().back().amount, kalan);
            EXPECT_EQ(hedef.total(), once + kalan);
            EXPECT_EQ(hedef.remaining(), once + kalan);

            // Forty minutes later the time stops: the play is rounded with
            // the table's own lines, the moved remainder stays as it came.
            saat::ilerletDk(40);
            DareIslemleri::stopForBill(*d, u"ps1"_s);
            Bill kendi = oturumu("ps1").bill;
            for (const BillLine& l : oturumu("ps1").bill.lines())
                if (l.id.startsWith(u"aktarilan-"_s))
                    kendi.removeLine(l.id);
            ASSERT_EQ(kendi.lines().size(), oturumu("ps1").bill.lines().size() - 1);
            EXPECT_EQ(oturumu("ps1").bill.total(), kendi.total() + kalan);
            const json::Object r = komut(u"ode"_s, nesne(R"({"masa":"ps1","yontem":"kart"})"));
            ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
            EXPECT_EQ(sayi(r, "tutar"), kendi.total() + kalan);
        }
    }
}

// A table that played nothing (stopped in the second it opened, or paused
// from its start) owes nothing: the stop writes it the free-cancel line of
// 0, so the secondary register ends it by closing, or by paying the 0 it
// shows, and the record is a free cancel, as for a table stopped in its
// first minutes. The short and free closes have nothing to take.
TEST_F(EkDareHesap, ATableThatOwesNothingIsEndedFromThisRegister)
{
    const struct
    {
        const char* ad;
        bool duraklatildi;
        int saniye;
        const char* komut;
        qint64 oynanan;
    } durumlar[] = {
        {"stopped at once, closed", false, 0, "kapat", 0},
        {"stopped at once, paid", false, 0, "ode", 0},
        {"paused from the start, closed", true, 600, "kapat", 0},
        {"paused from the start, paid", true, 600, "ode", 0},
        {"stopped after 3 minutes, closed", false, 180, "kapat", 3},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        TearDown();
        SetUp();
        ayar.modulDegistir(Modul::ucretsizKapatma, true);
        ac("ps1", 60);
        if (c.duraklatildi) {
            ASSERT_EQ(DareIslemleri::duraklat(*d, u"ps1"_s), std::nullopt);
        }
        saat::ilerletSn(c.saniye);
        const json::Object durus = komut(u"durdur"_s, nesne(R"({"masa":"ps1"})"));
        ASSERT_TRUE(bayrak(durus, "ok")) << qPrintable(metin(durus, "hata"));
        const json::Object h = json::jMap(json::Okuyucu(durus)["hesap"]);
        EXPECT_EQ(sayi(h, "kalan"), 0);
        EXPECT_TRUE(bayrak(h, "tamam")) << "nothing to pay: the register offers the close";
        const std::pair<const char*, const char*> bosKapanislar[] = {
            {"ucretsizKapat", R"({"masa":"ps1","sebep":"Oyun dondu","onay":{"id":"deniz","pin":"1111"}})"},
            {"eksik", R"({"masa":"ps1","alinan":0,"onay":{"id":"deniz","pin":"1111"}})"},
        };
        for (const auto& [tur, veri] : bosKapanislar)
            EXPECT_FALSE(bayrak(komut(QString::fromUtf8(tur), nesne(veri)), "ok")) << tur;
        ASSERT_NE(d->oturumlar.find(u"ps1"_s), nullptr);

        const json::Object r = komut(QString::fromUtf8(c.komut), nesne(R"({"masa":"ps1","tutar":0})"));
        ASSERT_TRUE(bayrak(r, "ok")) << qPrintable(metin(r, "hata"));
        EXPECT_EQ(d->oturumlar.find(u"ps1"_s), nullptr);
        ASSERT_EQ(d->hesaplar.size(), 1);
        const json::Object kayit = d->hesaplar.back().nesne();
        EXPECT_EQ(sayi(kayit, "total"), 0);
        const json::Object iptal = json::jMap(json::Okuyucu(kayit)["ucretsizIptal"]);
        EXPECT_EQ(sayi(iptal, "dakika"), c.oynanan);
        EXPECT_EQ(sayi(iptal, "sinir"), 5);
        ASSERT_FALSE(d->bildirimler.empty());
        EXPECT_EQ(metin(d->bildirimler.back(), "tur"), u"ucretsiz_iptal"_s);
    }
}

} // namespace
