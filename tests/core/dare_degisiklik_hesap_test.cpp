// Changes to open bills: merging two tables, moving the remainder, one unit
// more or less, customers, the member-balance check and barcodes; no
// change may leave a bill below what was already paid on it.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/musteri_islemleri.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;
namespace E = EkHizmetIslemleri;

namespace {

class DegisiklikHesapTest : public SalonTest
{
};

TEST_F(DegisiklikHesapTest, BirlestirmeRetleri)
{
    ac("ps1");
    ac("ps2");
    ac("ps3");
    urunSat("ps3", "kola");
    oturum("ps3").bill.payAll(PayMethod::nakit);
    const QString hizli = D::hizliSatisAc(*d);
    const std::string once = belge(*d);
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const struct
    {
        QString kaynak;
        QString hedef;
        const char* red;
    } durumlar[] = {
        {u"ps1"_s, u"ps1"_s, "Aynı masa seçildi."},
        {u"ps4"_s, u"ps1"_s, "Bu masada açık oturum yok."},
        {u"ps1"_s, u"ps4"_s, "Hedef masa boş; birleştirmek için açık bir masa seç."},
        {hizli, u"ps1"_s, "Hızlı satış birleştirilemez."},
        {u"ps1"_s, hizli, "Hızlı satış birleştirilemez."},
        {u"ps3"_s, u"ps1"_s, "PS 3 hesabı ödendi; önce hesabı kapat."},
        {u"ps1"_s, u"ps3"_s, "PS 3 hesabı ödendi; önce hesabı kapat."},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(D::hesapBirlestir(*d, c.kaynak, c.hedef), q(c.red)) << c.red;
    EXPECT_EQ(belge(*d), once);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DegisiklikHesapTest, BirlestirmeOyunuSatirlariVeOdemeleriTasir)
{
    ac("ps1", std::nullopt, {.musteriId = u"m1"_s});
    ac("ps2");
    ac("ps3", std::nullopt, {.musteriId = u"m3"_s});
    oturum("ps1").emanetler << u"Şarj aleti"_s;
    urunSat("ps1", "tost");
    saat::sabitle(saat14(40));
    D::stopForBill(*d, u"ps1"_s);
    oturum("ps1").bill.payAmount(4000, PayMethod::kart);

    EXPECT_FALSE(D::hesapBirlestir(*d, u"ps1"_s, u"ps2"_s));
    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
    const Session& b = oturum("ps2");
    EXPECT_EQ(b.musteriId, u"m1"_s);
    EXPECT_EQ(b.emanetler, QStringList{u"Şarj aleti"_s});
    ASSERT_EQ(b.bill.payments().size(), 1);
    EXPECT_EQ(b.bill.payments()[0].no, 1);
    EXPECT_EQ(b.bill.payments()[0].amount, 4000);
    EXPECT_EQ(b.birlesenOdemeler, (std::set<qint64>{1}));
    // 40 minutes at 60 TL and the toast, all marked as the other table's.
    for (const BillLine& l : b.bill.lines()) {
        EXPECT_TRUE(l.id.contains(u"~b"_s));
        if (l.kind == LineKind::birlesenOyun) {
            EXPECT_TRUE(l.title.startsWith(u"PS 1 · Oyun · "_s));
        }
    }
    EXPECT_EQ(b.bill.rawTotal(), 4000 + 9500);
    EXPECT_EQ(olaylar("birlestirme"), QStringList{u"PS 1 hesabı PS 2 hesabına birleştirildi (135 TL)"_s});
    EXPECT_EQ(metin(d->olaylar.back(), "masaId"), u"ps2"_s);
    const json::Object n = bildirimler("hesap_birlestirme").back();
    EXPECT_EQ(sayi(n, "tutar"), 13500);
    EXPECT_EQ(metin(n, "kasiyer"), u"Kerem"_s);

    ASSERT_EQ(b.birlesenler.size(), 1);
    const json::Object& g = b.birlesenler[0];
    EXPECT_EQ(metin(g, "masaId"), u"ps1"_s);
    EXPECT_EQ(metin(g, "oda"), u"Ana salon"_s);
    EXPECT_EQ(sayi(g, "oynananDk"), 40);
    EXPECT_EQ(metin(g, "bitis"), saat14(40).iso());
    const json::Object kalem = json::jMap(json::Okuyucu(g)["kalemler"]);
    EXPECT_EQ(sayi(kalem, "oyun"), 4000);
    EXPECT_EQ(sayi(kalem, "urun"), 9500);

    // The table that received PS 1 goes into PS 3: two entries, PS 2's own
    // lines only in its own.
    saat::sabitle(saat14(50));
    EXPECT_FALSE(D::hesapBirlestir(*d, u"ps2"_s, u"ps3"_s));
    const Session& c = oturum("ps3");
    EXPECT_EQ(c.musteriId, u"m3"_s);
    ASSERT_EQ(c.birlesenler.size(), 2);
    EXPECT_EQ(metin(c.birlesenler[0], "masaId"), u"ps1"_s);
    EXPECT_EQ(metin(c.birlesenler[1], "masaId"), u"ps2"_s);
    EXPECT_EQ(json::jMap(json::Okuyucu(c.birlesenler[1])["kalemler"]), (json::Object{{"oyun", 5000}}));
}

TEST_F(DegisiklikHesapTest, BirlestirmeKaynaginOnOdemesiniOnceUygular)
{
    ac("ps1", 60, {.onOdeme = 6000, .onOdemeYontem = PayMethod::kart});
    ac("ps2");
    urunSat("ps1", "kola");
    saat::sabitle(saat14(30));
    EXPECT_FALSE(D::hesapBirlestir(*d, u"ps1"_s, u"ps2"_s));
    // The 30 minutes (30 TL) are paid by the card taken at opening; only the
    // cola is left to pay.
    const Bill& b = oturum("ps2").bill;
    ASSERT_EQ(b.payments().size(), 1);
    EXPECT_EQ(b.payments()[0].method, PayMethod::kart);
    EXPECT_EQ(b.payments()[0].amount, 3000);
    EXPECT_EQ(b.remaining(), 4500);
}

TEST_F(DegisiklikHesapTest, KalanAktarmaRetleri)
{
    ac("ps1");
    ac("ps3");
    urunSat("ps3", "kola");
    oturum("ps3").bill.payAll(PayMethod::nakit);
    const QString hizli = D::hizliSatisAc(*d);
    const std::string once = belge(*d);
    const struct
    {
        QString kaynak;
        QString hedef;
        const char* red;
    } durumlar[] = {
        {u"ps1"_s, u"ps1"_s, "Aynı masa seçildi."},
        {u"ps4"_s, u"ps1"_s, "Bu masada açık hesap yok."},
        {u"ps1"_s, u"ps4"_s, "Kalan yalnız açık bir masaya aktarılabilir."},
        {u"ps1"_s, hizli, "Hızlı satışa aktarılamaz; açık bir masa seç."},
        {u"ps1"_s, u"ps3"_s, "PS 3 hesabı ödendi; başka masa seç."},
        {hizli, u"ps1"_s, "Aktarılacak tutar yok."},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(D::kalaniMasayaAktar(*d, c.kaynak, c.hedef), q(c.red)) << c.red;
    EXPECT_EQ(belge(*d), once);

    // A table whose bill its prepayment covers: nothing to move, and the
    // stop stays, since the cashier asked for the bill.
    ac("ps2", 60, {.onOdeme = 6000});
    saat::sabitle(saat14(60));
    EXPECT_EQ(D::kalaniMasayaAktar(*d, u"ps2"_s, u"ps1"_s), u"Aktarılacak tutar yok."_s);
    EXPECT_TRUE(oturum("ps2").endedAt);
    EXPECT_TRUE(oturum("ps2").bill.isFullyPaid());
}

TEST_F(DegisiklikHesapTest, KalanAktarmaKaynagiKapatir)
{
    ac("ps1", 60, {.onOdeme = 2000});
    ac("ps2");
    urunSat("ps1", "tost");
    saat::sabitle(saat14(60));
    EXPECT_FALSE(D::kalaniMasayaAktar(*d, u"ps1"_s, u"ps2"_s));
    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
    // The prepayment paid the play (capped at 20 TL); the toast moves on.
    const BillLine aktarilan = oturum("ps2").bill.lines().back();
    EXPECT_TRUE(aktarilan.id.startsWith(u"aktarilan-A-"_s));
    EXPECT_EQ(aktarilan.title, u"PS 1 masasından aktarılan"_s);
    EXPECT_EQ(aktarilan.amount, 9500);
    const json::Object k = d->hesaplar.back().nesne();
    EXPECT_EQ(sayi(k, "total"), 2000);
    EXPECT_EQ(metin(json::jMap(json::Okuyucu(k)["aktarim"]), "hedef"), u"PS 2"_s);
    EXPECT_EQ(olaylar("kalan_aktarim"), QStringList{u"PS 1 hesabının kalanı 95 TL PS 2 hesabına aktarıldı"_s});

    // A quick sale may hand its remainder on.
    const QString hizli = D::hizliSatisAc(*d);
    urunSat(hizli.toUtf8().constData(), "kola");
    EXPECT_FALSE(D::kalaniMasayaAktar(*d, hizli, u"ps2"_s));
    EXPECT_EQ(oturum("ps2").bill.rawTotal(), 9500 + 4500);
}

TEST_F(DegisiklikHesapTest, HesaptanCikarmaOlayVeOnay)
{
    ac("ps1");
    urunSat("ps1", "kola", 2);
    EXPECT_EQ(D::hesaptanCikar(*d, u"ps2"_s, u"kola"_s, std::nullopt), u"Açık hesap yok."_s);
    EXPECT_FALSE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, u"Kerem"_s));
    EXPECT_FALSE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, u"Selin"_s));
    EXPECT_TRUE(oturum("ps1").bill.lines().isEmpty());
    EXPECT_EQ(olaylar("urun_silme"), (QStringList{u"PS 1: Kola hesaptan çıkarıldı (45 TL)"_s,
                                                  u"PS 1: Kola hesaptan çıkarıldı (45 TL) · onay: Selin"_s}));
    const auto n = bildirimler("urun_silme");
    EXPECT_FALSE(var(n[0], "onaylayan"));
    EXPECT_EQ(metin(n[1], "onaylayan"), u"Selin"_s);
    EXPECT_EQ(metin(n[1], "urun"), u"Kola"_s);
    EXPECT_EQ(sayi(n[1], "tutar"), 4500);

    // Lines paid by lines are not taken off, and nothing is recorded.
    urunSat("ps1", "kola");
    oturum("ps1").bill.payLines(satirIdleri(oturum("ps1").bill), PayMethod::nakit);
    EXPECT_FALSE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt));
    EXPECT_EQ(oturum("ps1").bill.lines().size(), 1);
    EXPECT_EQ(olaylar("urun_silme").size(), 2);
}

TEST_F(DegisiklikHesapTest, BirDegisiklikTekBildirimHerSeyYazildiktanSonra)
{
    // Listeners rebuild from the store when told: told once per change, and
    // only once everything of it (the event too) is written.
    const struct
    {
        const char* ad;
        const char* olay;
        std::function<std::optional<QString>()> yap;
    } durumlar[] = {
        {"one unit taken off", "urun_silme",
         [&] { return D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt); }},
        {"a lasting rate for the table", "fiyat",
         [&] { return D::masaFiyatiDegistir(*d, u"ps1"_s, 9000, true); }},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        urunSat("ps1", "kola");
        QList<qsizetype> olayAninda;
        QObject::connect(d.get(), &DareStore::degisti, [&] { olayAninda << olaylar(c.olay).size(); });
        ASSERT_EQ(c.yap(), std::nullopt);
        EXPECT_EQ(olayAninda, QList<qsizetype>{1});
    }
}

TEST_F(DegisiklikHesapTest, HesapAlinanOdemeninAltinaInmez)
{
    ac("ps1");
    urunSat("ps1", "kola", 2);
    D::stopForBill(*d, u"ps1"_s);
    // 9.000 of the cola, then the play of the stop; 90 TL paid as an amount.
    Bill& b = oturum("ps1").bill;
    const qint64 toplam = b.total();
    b.payAmount(9000, PayMethod::nakit);
    ASSERT_EQ(toplam, 9000);
    const std::string once = belge(*d);
    EXPECT_EQ(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt),
              u"Bu kalem çıkarılırsa hesap alınan ödemenin (90 TL) altına iner; önce ödemeyi geri al."_s);
    EXPECT_EQ(D::removeOneOfGroup(*d, u"ps1"_s, u"kola"_s),
              u"Bu kalem çıkarılırsa hesap alınan ödemenin (90 TL) altına iner; önce ödemeyi geri al."_s);
    EXPECT_EQ(belge(*d), once);
    EXPECT_TRUE(olaylar("urun_silme").isEmpty());

    // Once the payment is taken back the line can go.
    ASSERT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 1, std::nullopt));
    EXPECT_FALSE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt));
}

TEST_F(DegisiklikHesapTest, HediyeSureOdenenTutarinVeOyunUcretininAltinaIndiremez)
{
    // A gift comes off the play only: never below nothing, before or after
    // the stop, and never below what was already paid.
    const QString red =
        u"Hediye süreyle hesap alınan ödemenin (60 TL) altına iner; önce ödemeyi geri al."_s;
    const struct
    {
        const char* ad;
        std::function<void()> hazirla; // on PS 1, the clock at 14:00
        QList<qint64> hediyeler;       // minutes, given one after the other
        std::optional<QString> sonRed;  // the last gift's refusal
        qint64 toplam;
        qint64 duzeltme; // the correction lines together
    } durumlar[] = {
        {"stopped and paid in full",
         [&] {
             saat::sabitle(saat14(60));
             D::stopForBill(*d, u"ps1"_s);
             oturum("ps1").bill.payAll(PayMethod::nakit);
         },
         {30}, red, 6000, 0},
        {"stopped, a gift beyond the play",
         [&] {
             urunSat("ps1", "tost");
             saat::sabitle(saat14(40));
             D::stopForBill(*d, u"ps1"_s);
         },
         {60}, std::nullopt, 9500, 2000},
        {"stopped, two gifts beyond the play",
         [&] {
             urunSat("ps1", "tost");
             saat::sabitle(saat14(40));
             D::stopForBill(*d, u"ps1"_s);
         },
         {30, 30}, std::nullopt, 9500, 2000},
        {"stopped, part paid, the gift within what is left",
         [&] {
             urunSat("ps1", "tost");
             saat::sabitle(saat14(60));
             D::stopForBill(*d, u"ps1"_s);
             oturum("ps1").bill.payAmount(5000, PayMethod::nakit);
         },
         {30}, std::nullopt, 12500, 0},
        {"running, the cola paid ahead, a gift beyond the play so far",
         [&] {
             urunSat("ps1", "kola");
             oturum("ps1").bill.payAmount(4500, PayMethod::nakit);
             saat::sabitle(saat14(10));
         },
         {60}, std::nullopt, 4500 - 6000, 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon();
        d->ayarlar = ayar.get();
        saat::sabitle(saat14());
        ac("ps1");
        c.hazirla();
        for (qsizetype i = 0; i < c.hediyeler.size(); ++i) {
            const bool son = i + 1 == c.hediyeler.size();
            const std::string once = belge(*d);
            const auto sonuc = D::hediyeSureVer(*d, u"ps1"_s, c.hediyeler[i], QString(), u"Selin"_s);
            if (son && c.sonRed) {
                EXPECT_EQ(sonuc, c.sonRed);
                EXPECT_EQ(belge(*d), once);
            } else {
                ASSERT_EQ(sonuc, std::nullopt);
            }
        }
        const Bill& b = oturum("ps1").bill;
        EXPECT_EQ(b.total(), std::max<qint64>(0, c.toplam));
        qint64 duzeltme = 0;
        for (const BillLine& l : b.lines())
            if (l.id.startsWith(u"oyun-hediye-siniri"_s))
                duzeltme += l.amount;
        EXPECT_EQ(duzeltme, c.duzeltme);
        // What the floor shows is what the bill asks, and it never falls
        // below what was paid.
        EXPECT_GE(D::anlikToplam(*d, u"ps1"_s), b.paidTotal());
    }
}

TEST_F(DegisiklikHesapTest, KademeFiyatiOdenenTutarinAltinaIndiremez)
{
    E::yaziciHizmetiKaydet(*d, u"Çıktı"_s, 200, u"yzc"_s, {{10, 100}});
    const QString hizli = D::hizliSatisAc(*d);
    ASSERT_FALSE(E::hizmetSat(*d, hizli, u"yzc"_s, {.adet = 9}));
    d->oturumlar.find(hizli)->bill.payAmount(1500, PayMethod::nakit);
    const std::string once = belge(*d);
    // A tenth unit would bring the nine down to 1 TL each: 10 TL in all.
    EXPECT_EQ(E::hizmetSat(*d, hizli, u"yzc"_s),
              u"Kademe fiyatıyla hesap alınan ödemenin (15 TL) altına iner; önce ödemeyi geri al."_s);
    EXPECT_EQ(belge(*d), once);
    d->oturumlar.find(hizli)->bill.undoPayment(1);
    d->oturumlar.find(hizli)->bill.payAmount(500, PayMethod::nakit);
    EXPECT_FALSE(E::hizmetSat(*d, hizli, u"yzc"_s));
    EXPECT_EQ(d->oturumlar.find(hizli)->bill.rawTotal(), 1000);
}

TEST_F(DegisiklikHesapTest, CalisanOyunOdenenTutariKarsilar)
{
    // The play still running counts: 60 minutes at 60 TL cover a cola paid
    // in advance that the guest sends back.
    ac("ps1");
    urunSat("ps1", "kola");
    oturum("ps1").bill.payAmount(4500, PayMethod::nakit);
    saat::sabitle(saat14(10));
    EXPECT_TRUE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt).has_value());
    saat::sabitle(saat14(60));
    EXPECT_FALSE(D::hesaptanCikar(*d, u"ps1"_s, u"kola"_s, std::nullopt));
}

TEST_F(DegisiklikHesapTest, MusteriBaglamaBakiyeVeBarkod)
{
    ac("ps1");
    D::hesabaMusteriBagla(*d, u"ps1"_s, u"m1"_s);
    EXPECT_EQ(oturum("ps1").musteriId, u"m1"_s);
    D::hesabaMusteriBagla(*d, u"ps1"_s, std::nullopt);
    EXPECT_FALSE(oturum("ps1").musteriId);

    BakiyeHareket yukleme;
    yukleme.id = u"b1"_s;
    yukleme.musteriId = u"m1"_s;
    yukleme.tur = BakiyeTuru::yukleme;
    yukleme.tutar = 10000;
    d->bakiye.ekle(yukleme);
    urunSat("ps1", "kola");
    oturum("ps1").bill.payAll(PayMethod::bakiye, {.musteriId = u"m1"_s});
    ac("ps2");
    urunSat("ps2", "tost");
    EXPECT_EQ(D::bakiyeKontrol(*d, u"yok"_s, 100, oturum("ps2").bill), u"Müşteri bulunamadı."_s);
    EXPECT_FALSE(D::bakiyeKontrol(*d, u"m1"_s, 5500, oturum("ps2").bill));
    EXPECT_EQ(D::bakiyeKontrol(*d, u"m1"_s, 9500, oturum("ps2").bill), u"Ayşe bakiyesi 55 TL; 95 TL için yetmiyor."_s);
    // A bill outside the open sessions counts with its own balance payments.
    Bill bekleme(u"B-1"_s, u"Bekleme"_s);
    BillLine l;
    l.id = u"x"_s;
    l.amount = 2000;
    bekleme.addLine(l);
    bekleme.payAll(PayMethod::bakiye, {.musteriId = u"m1"_s});
    EXPECT_EQ(D::bakiyeKontrol(*d, u"m1"_s, 5500, bekleme), u"Ayşe bakiyesi 35 TL; 55 TL için yetmiyor."_s);

    EXPECT_EQ(D::barkodlaBul(*d, u"  8690002 "_s)->id, u"kola"_s);
    EXPECT_FALSE(D::barkodlaBul(*d, u"869000"_s));
    EXPECT_FALSE(D::barkodlaBul(*d, u"111"_s)); // not active
    EXPECT_FALSE(D::barkodlaBul(*d, u"  "_s));
}

// The move carries the remainder its question showed. A bill that came to
// another remainder meanwhile (900 TL added on the other register, or a
// payment taken there), or whose time runs again, is refused before
// anything happens: both tables as they were, nobody told. The remainder
// shown moves; a caller that shows none moves the remainder as it stands.
TEST_F(DegisiklikHesapTest, KalanAktarmaGosterdigiKalaniTasir)
{
    enum class Degisiklik { yok, satir, odeme, sureDevam };
    const struct
    {
        const char* ad;
        bool gosterir;
        Degisiklik degisiklik;
        bool tasinir;
    } durumlar[] = {
        {"shown, unchanged", true, Degisiklik::yok, true},
        {"shown, 900 TL added", true, Degisiklik::satir, false},
        {"shown, a payment taken", true, Degisiklik::odeme, false},
        {"shown, the time running again", true, Degisiklik::sureDevam, false},
        {"none shown, 900 TL added", false, Degisiklik::satir, true},
    };
    Product buyuk = dare_test::urunTanimi("buyuk", "Büyük menü", 90000);
    buyuk.stokTakibi = false;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(saat14());
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        ac("ps2");
        urunSat("ps1", "tost");
        saat::sabitle(saat14(60));
        D::stopForBill(*d, u"ps1"_s);
        const qint64 gosterilen = oturum("ps1").bill.total() - oturum("ps1").bill.paidTotal();
        ASSERT_EQ(gosterilen, 6000 + 9500);
        switch (c.degisiklik) {
        case Degisiklik::yok: break;
        case Degisiklik::satir: ASSERT_FALSE(D::urunEkle(*d, u"ps1"_s, buyuk, u"Kasa 2"_s)); break;
        case Degisiklik::odeme: oturum("ps1").bill.payAmount(5000, PayMethod::nakit); break;
        case Degisiklik::sureDevam: D::resume(*d, u"ps1"_s); break;
        }
        const std::string once = belge(*d);
        QSignalSpy bildirim(d.get(), &DareStore::degisti);

        const std::optional<QString> red =
            D::kalaniMasayaAktar(*d, u"ps1"_s, u"ps2"_s, std::nullopt,
                                 c.gosterir ? std::optional<qint64>(gosterilen) : std::nullopt);
        if (!c.tasinir) {
            EXPECT_EQ(red, u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_EQ(belge(*d), once);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        EXPECT_EQ(red, std::nullopt);
        EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
        const qint64 tasinan = gosterilen + (c.degisiklik == Degisiklik::satir ? 90000 : 0);
        EXPECT_EQ(oturum("ps2").bill.lines().back().amount, tasinan);
        EXPECT_EQ(sayi(json::jMap(d->hesaplar.back().nesne()["aktarim"]), "tutar"), tasinan);
    }
}

} // namespace
