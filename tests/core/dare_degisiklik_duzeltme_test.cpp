// Putting right what went wrong at the counter: a payment taken back, the
// method of a closed bill's payment corrected, and a bill closed by
// mistake reopened within five minutes.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/musteri_islemleri.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;

namespace {

class DegisiklikDuzeltmeTest : public SalonTest
{
protected:
    // A closed-bill record as closing leaves it, as far as the corrections read it.
    json::Object kayit(const char* id, const Tarih& kapanis, QList<std::pair<const char*, qint64>> odemeler,
                       const char* masaId = "ps1")
    {
        json::Object k;
        k["id"] = json::str(q(id));
        k["title"] = json::str(u"PS 1"_s);
        k["closedAt"] = json::tarihYaz(kapanis);
        json::Array a;
        int no = 0;
        for (const auto& [yontem, tutar] : odemeler) {
            json::Object p;
            p["no"] = ++no;
            p["method"] = json::str(q(yontem));
            p["amount"] = tutar;
            a.push_back(p);
        }
        k["payments"] = std::move(a);
        k["masaId"] = masaId ? json::str(q(masaId)) : json::Value();
        k["masa"] = json::str(u"PS 1"_s);
        return k;
    }
    void gunSonu(const Tarih& bitis)
    {
        GunSonu g;
        g.id = u"g1"_s;
        g.bitis = bitis;
        d->gunSonlari.ekle(g);
    }
    QString yontem(qsizetype i, int odeme) const
    {
        return metin(json::jMaps(d->hesaplar[i].nesne()["payments"])[std::size_t(odeme)], "method");
    }
    QString acmaReddi(const char* masaId, std::optional<QString> onaylayan = std::nullopt)
    {
        try {
            return D::hataliKapamayiAc(*d, q(masaId), onaylayan).value_or(QString());
        } catch (const BillException& e) {
            return u"!"_s + e.metin();
        }
    }
};

TEST_F(DegisiklikDuzeltmeTest, OdemeGeriAlmaNakitIndiriminiKaldirir)
{
    ayar->nakitIndirimYuzde = 10;
    ayar->modulDegistir(Modul::nakitIndirim, true);
    ac("ps1");
    urunSat("ps1", "tost", 2);
    D::stopForBill(*d, u"ps1"_s);
    D::nakitIndirimiUygula(*d, u"ps1"_s);
    Bill& b = oturum("ps1").bill;
    b.payAmount(5000, PayMethod::nakit);
    b.payAmount(5000, PayMethod::nakit);
    EXPECT_EQ(D::odemeGeriAl(*d, u"ps2"_s, 1, std::nullopt), u"Açık hesap yok."_s);
    EXPECT_EQ(D::odemeGeriAl(*d, u"ps1"_s, 7, std::nullopt), u"Ödeme bulunamadı."_s);

    EXPECT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 2, u"Kerem"_s));
    // One cash payment is left: the discount stays.
    EXPECT_EQ(satirIdleri(oturum("ps1").bill).filter(u"indirim-nakit-"_s).size(), 1);
    EXPECT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 1, u"Selin"_s));
    QStringList idler = satirIdleri(oturum("ps1").bill);
    EXPECT_TRUE(idler.filter(u"indirim-nakit-"_s).isEmpty());
    EXPECT_TRUE(oturum("ps1").bill.payments().isEmpty());
    EXPECT_EQ(olaylar("geri_alma"), (QStringList{u"PS 1: 2. ödeme geri alındı (50 TL Nakit)"_s,
                                                 u"PS 1: 1. ödeme geri alındı (50 TL Nakit) · onay: Selin"_s}));
    const auto n = bildirimler("odeme_geri_alma");
    EXPECT_FALSE(var(n[0], "onaylayan"));
    EXPECT_EQ(metin(n[1], "yontem"), u"Nakit"_s);
    EXPECT_EQ(metin(n[1], "onaylayan"), u"Selin"_s);
    // The discount is on offer again.
    EXPECT_EQ(D::nakitIndirimTutari(*d, u"ps1"_s), 1900);

    // A remainder moved to another table is never taken back.
    const Payment aktarim = oturum("ps1").bill.kalaniAktar(u"PS 2"_s);
    const std::string once = belge(*d);
    EXPECT_THROW(D::odemeGeriAl(*d, u"ps1"_s, aktarim.no, std::nullopt), BillException);
    EXPECT_EQ(belge(*d), once);
}

TEST_F(DegisiklikDuzeltmeTest, BirlesenUcretsizOdemeGeriAlinincaKendiKaydiKalir)
{
    const UcretsizKapatma kendi{u"Memnuniyetsiz"_s, {}, u"Kerem"_s, u"Selin"_s, false};
    ac("ps1");
    ac("ps2");
    urunSat("ps1", "kola");
    oturum("ps1").bill.closeFree({u"Arıza"_s, {}, u"Kerem"_s, u"Mert"_s, false});
    urunSat("ps1", "tost");
    urunSat("ps2", "kola");
    oturum("ps2").bill.closeFree(kendi);
    urunSat("ps2", "tost");
    ASSERT_FALSE(D::hesapBirlestir(*d, u"ps1"_s, u"ps2"_s));
    ASSERT_EQ(oturum("ps2").birlesenOdemeler, (std::set<qint64>{2}));
    ASSERT_EQ(oturum("ps2").bill.payments()[1].method, PayMethod::ucretsiz);

    EXPECT_FALSE(D::odemeGeriAl(*d, u"ps2"_s, 2, u"Selin"_s));
    EXPECT_EQ(oturum("ps2").bill.ucretsiz(), kendi);
    // The number leaves the merged ones with its payment and is never
    // given again: the next payment is this table's own under a new one.
    EXPECT_TRUE(oturum("ps2").birlesenOdemeler.empty());
    EXPECT_EQ(oturum("ps2").bill.payAmount(500, PayMethod::nakit).no, 3);

    EXPECT_FALSE(D::odemeGeriAl(*d, u"ps2"_s, 1, u"Selin"_s));
    EXPECT_FALSE(oturum("ps2").bill.ucretsiz().has_value());
}

TEST_F(DegisiklikDuzeltmeTest, OdemeYontemiDuzeltmeRetleri)
{
    d->hesaplar.ekle(kayit("A-eski", saat14(-120), {{"nakit", 1000}}));
    gunSonu(saat14(-60));
    d->hesaplar.ekle(kayit("A-1", saat14(-30), {{"nakit", 2000}, {"veresiye", 500}, {"kart", 700}}));
    // Written by an older build: the 10 TL cash and the 20 TL card both
    // numbered 1.
    json::Object cift = kayit("A-cift", saat14(-25), {{"nakit", 1000}, {"kart", 2000}});
    cift["payments"].as_array()[1].as_object()["no"] = 1;
    d->hesaplar.ekle(cift);
    const std::string once = belge(*d);
    const std::optional<D::GosterilenOdeme> hic;
    const char* degisti = "Hesap bu arada değişti; yeniden bak.";
    const char* ikisi = "Bu hesapta aynı numaralı birden çok ödeme var; ödeme şekli değiştirilemez.";
    const struct
    {
        const char* id;
        qint64 no;
        PayMethod yeni;
        const char* red;
        std::optional<D::GosterilenOdeme> gosterilen = std::nullopt;
    } durumlar[] = {
        {"A-1", 1, PayMethod::veresiye, "Yalnız nakit, kart ve havale seçilebilir."},
        {"A-yok", 1, PayMethod::kart, "Hesap bulunamadı."},
        {"A-eski", 1, PayMethod::kart, "Bu hesap gün sonuna girdi; ödeme şekli artık değiştirilemez."},
        {"A-1", 9, PayMethod::kart, "Ödeme bulunamadı."},
        {"A-1", 2, PayMethod::kart, "Yalnız nakit, kart ve havale ödemeleri değiştirilebilir."},
        // A number past an int is not the payment its low bits name.
        {"A-1", 4294967297, PayMethod::kart, "Ödeme bulunamadı.", D::GosterilenOdeme{2000, PayMethod::nakit}},
        {"A-1", 4294967297, PayMethod::kart, "Ödeme bulunamadı.", hic},
        {"A-cift", 1, PayMethod::havale, ikisi, D::GosterilenOdeme{2000, PayMethod::kart}},
        {"A-cift", 1, PayMethod::havale, ikisi, D::GosterilenOdeme{1000, PayMethod::nakit}},
        {"A-cift", 1, PayMethod::havale, ikisi, hic},
        {"A-1", 1, PayMethod::kart, degisti, D::GosterilenOdeme{2500, PayMethod::nakit}},
        {"A-1", 1, PayMethod::kart, degisti, D::GosterilenOdeme{2000, PayMethod::havale}},
        {"A-1", 1, PayMethod::kart, degisti, D::GosterilenOdeme{700, std::nullopt}},
        // Shown as cash, made card meanwhile at another register: refused,
        // not reported done with nothing changed.
        {"A-1", 3, PayMethod::kart, degisti, D::GosterilenOdeme{700, PayMethod::nakit}},
    };
    for (const auto& c : durumlar) {
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        EXPECT_EQ(D::odemeYontemiDuzelt(*d, q(c.id), c.no, c.yeni, c.gosterilen), q(c.red)) << c.red << " " << c.no;
        EXPECT_EQ(bildirim.size(), 0) << c.red;
    }
    EXPECT_FALSE(D::odemeYontemiDuzelt(*d, u"A-1"_s, 3, PayMethod::kart));
    EXPECT_EQ(belge(*d), once);
    EXPECT_TRUE(olaylar().isEmpty());

    EXPECT_FALSE(D::odemeYontemiDuzelt(*d, u"A-1"_s, 1, PayMethod::havale));
    EXPECT_EQ(yontem(1, 0), u"havale"_s);
    EXPECT_EQ(olaylar("odeme_duzeltme"), QStringList{u"PS 1: 1. ödeme Nakit → Havale olarak düzeltildi (20 TL) · Kerem"_s});
    EXPECT_EQ(metin(d->olaylar.back(), "masaId"), u"ps1"_s);
    const json::Object n = bildirimler("odeme_duzeltme").back();
    EXPECT_EQ(metin(n, "eski"), u"Nakit"_s);
    EXPECT_EQ(metin(n, "yeni"), u"Havale"_s);
    EXPECT_EQ(sayi(n, "tutar"), 2000);
}

// A stored record whose card's number is past an int, beside a cash payment
// numbered 1: the correction of the card reaches the card, as the screen
// showed it, never the cash its number's low bits name.
TEST_F(DegisiklikDuzeltmeTest, ANumberPastAnIntCorrectsItsOwnPayment)
{
    const struct
    {
        PayMethod yeni;
        const char* olay;
    } durumlar[] = {
        {PayMethod::havale, "PS 1: 4294967297. ödeme Kart → Havale olarak düzeltildi (20 TL) · Kerem"},
        // The cash's own method: once reported done with nothing changed.
        {PayMethod::nakit, "PS 1: 4294967297. ödeme Kart → Nakit olarak düzeltildi (20 TL) · Kerem"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.olay);
        d = salon();
        d->ayarlar = ayar.get();
        json::Object k = kayit("A-1", saat14(-30), {{"nakit", 1000}, {"kart", 2000}});
        k["payments"].as_array()[1].as_object()["no"] = 4294967297;
        d->hesaplar.ekle(k);
        EXPECT_EQ(D::odemeYontemiDuzelt(*d, u"A-1"_s, 4294967297, c.yeni, D::GosterilenOdeme{2000, PayMethod::kart}),
                  std::nullopt);
        EXPECT_EQ(yontem(d->hesaplar.size() - 1, 0), u"nakit"_s);
        EXPECT_EQ(yontem(d->hesaplar.size() - 1, 1), json::jStr(json::enumYaz(c.yeni)));
        EXPECT_EQ(olaylar("odeme_duzeltme"), QStringList{q(c.olay)});
    }
}

// Tables opened in the same moment (by a secondary register, or on a held
// clock) get bills of their own numbers: the correction of a share paid on
// the second finds it, not the first table's bill.
TEST_F(DegisiklikDuzeltmeTest, BillsOpenedInOneMomentAreCorrectedApart)
{
    ac("ps1");
    ac("ps2");
    ASSERT_NE(oturum("ps1").bill.id(), oturum("ps2").bill.id());
    urunSat("ps1", "kola");
    urunSat("ps2", "kola");
    urunSat("ps2", "kola");
    oturum("ps1").bill.payAll(PayMethod::nakit);
    D::closeSession(*d, u"ps1"_s);
    oturum("ps2").bill.payShare(2, PayMethod::nakit, std::nullopt);
    oturum("ps2").bill.payShare(2, PayMethod::nakit, std::nullopt);
    const QString ikinci = oturum("ps2").bill.id();
    D::closeSession(*d, u"ps2"_s);
    // A new table of this moment takes a number not used before.
    ac("ps3");
    EXPECT_NE(oturum("ps3").bill.id(), ikinci);

    ASSERT_EQ(D::odemeYontemiDuzelt(*d, ikinci, 2, PayMethod::kart), std::nullopt);
    EXPECT_EQ(yontem(d->hesaplar.size() - 1, 1), u"kart"_s);
    EXPECT_EQ(yontem(d->hesaplar.size() - 2, 0), u"nakit"_s);
}

TEST_F(DegisiklikDuzeltmeTest, DuzeltilebilirHesaplarVeDonemNakitleri)
{
    d->hesaplar.ekle(kayit("A-eski", saat14(-120), {{"nakit", 1000}}));
    gunSonu(saat14(-60));
    d->hesaplar.ekle(kayit("A-1", saat14(-50), {{"nakit", 2000}, {"nakit", 0}}));
    d->hesaplar.ekle(kayit("A-veresiye", saat14(-40), {{"veresiye", 2000}, {"bakiye", 100}}));
    d->hesaplar.ekle(kayit("A-2", saat14(-30), {{"bilinmeyen", 2000}, {"kart", 900}}));
    d->hesaplar.ekle(kayit("A-3", saat14(-20), {{"havale", 300}}));
    d->hesaplar.ekle(kayit("A-ps2", saat14(-10), {{"nakit", 300}}, "ps2"));
    json::Object metinli = kayit("A-4", saat14(-5), {{"nakit", 0}});
    json::Object odeme;
    odeme["no"] = 1;
    odeme["method"] = "nakit";
    odeme["amount"] = "1500";
    metinli["payments"] = json::Array{odeme};
    d->hesaplar.ekle(metinli);

    QStringList idler;
    for (const json::Object& k : D::odemesiDuzeltilebilirHesaplar(*d, u"ps1"_s))
        idler << metin(k, "id");
    EXPECT_EQ(idler, (QStringList{u"A-4"_s, u"A-3"_s, u"A-2"_s, u"A-1"_s}));
    EXPECT_EQ(D::odemesiDuzeltilebilirHesaplar(*d, u"ps1"_s, 2).size(), 2);

    QStringList nakit;
    for (const D::DonemNakitOdemesi& o : D::donemNakitOdemeleri(*d, 50).enYeniler)
        nakit << o.hesapId + u":"_s + QString::number(o.tutar);
    EXPECT_EQ(nakit, (QStringList{u"A-4:1500"_s, u"A-ps2:300"_s, u"A-1:2000"_s}));
}

// --- reopening ---------------------------------------------------------------

class DegisiklikGeriAcmaTest : public DegisiklikDuzeltmeTest
{
protected:
    // PS 1 with Ayşe: 30 minutes and two colas, a cash discount, 50 TL in
    // cash and the rest on credit, closed at 14:31.
    void SetUp() override
    {
        DegisiklikDuzeltmeTest::SetUp();
        ayar->nakitIndirimYuzde = 10;
        ayar->modulDegistir(Modul::nakitIndirim, true);
        ac("ps1", std::nullopt, {.musteriId = u"m1"_s});
        urunSat("ps1", "kola", 2);
        saat::sabitle(saat14(30));
        D::stopForBill(*d, u"ps1"_s);
        D::nakitIndirimiUygula(*d, u"ps1"_s);
        Bill& b = oturum("ps1").bill;
        b.payAmount(5000, PayMethod::nakit);
        b.payAll(PayMethod::veresiye, {.musteriId = u"m1"_s});
        saat::sabitle(saat14(31));
        puanOnce = MusteriIslemleri::puan(*d, u"m1"_s);
        D::closeSession(*d, u"ps1"_s);
    }
    qint64 puanOnce = 0;
};

TEST_F(DegisiklikGeriAcmaTest, BesDakikaPenceresi)
{
    EXPECT_EQ(D::geriAcmaKalan(*d, u"ps1"_s, saat14(35, 59)), std::chrono::seconds(1));
    EXPECT_FALSE(D::geriAcmaKalan(*d, u"ps1"_s, saat14(36)));
    EXPECT_FALSE(D::geriAcmaKalan(*d, u"ps2"_s, saat14(32)));
    const QString yok = u"Bu masada geri açılabilecek hesap yok. Kapanıştan sonra 5 dakika içinde açılabilir."_s;
    saat::sabitle(saat14(36));
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), yok);
    saat::sabitle(saat14(35, 59));
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), QString());
    EXPECT_TRUE(d->oturumlar.contains(u"ps1"_s));
}

TEST_F(DegisiklikGeriAcmaTest, YeniOturumGunSonuVeYenidenBaslamaSonrasiAcilmaz)
{
    const QString yok = u"Bu masada geri açılabilecek hesap yok. Kapanıştan sonra 5 dakika içinde açılabilir."_s;
    saat::sabitle(saat14(32));
    ac("ps1");
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), yok);
    d->oturumlar.remove(u"ps1"_s);

    gunSonu(saat14(31, 30));
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), yok);
    d->gunSonlari.sil(0);

    // A restart forgets the snapshots.
    auto yeniden = DareStore::fromJson(d->toJson());
    ASSERT_TRUE(yeniden);
    EXPECT_FALSE(D::geriAcmaKalan(*yeniden, u"ps1"_s, saat14(32)));
}

TEST_F(DegisiklikGeriAcmaTest, YetkiVeOnay)
{
    saat::sabitle(saat14(33));
    const std::string once = belge(*d);
    EXPECT_EQ(acmaReddi("ps1"), u"Kapanan hesabı geri açmak için yetki gerekir."_s);
    EXPECT_EQ(belge(*d), once);
    ayar->secili = kullanici("Kerem", Rol::kasiyer, {Yetki::geriAlma});
    EXPECT_EQ(acmaReddi("ps1"), QString());
    EXPECT_EQ(olaylar("geri_acma"), QStringList{u"PS 1: hatalı kapanan hesap geri açıldı (kapanış 14:31, 90 TL)"_s});
    EXPECT_FALSE(var(bildirimler("hesap_geri_acildi").back(), "onaylayan"));
}

TEST_F(DegisiklikGeriAcmaTest, SilinenMasaGeriAcilmaz)
{
    saat::sabitle(saat14(33));
    d->masalar.removeIf([](const Station& s) { return s.id == u"ps1"_s; });
    const std::string once = belge(*d);
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), u"Masa bulunamadı."_s);
    EXPECT_EQ(belge(*d), once);
}

TEST_F(DegisiklikGeriAcmaTest, KapanisinEtkileriGeriAlinir)
{
    ASSERT_EQ(d->hesaplar.size(), 1);
    // 120 TL less the 12 TL cash discount, rounded to 110 TL; 50 TL in cash.
    ASSERT_EQ(MusteriIslemleri::bakiye(*d, u"m1"_s), 6000);
    ASSERT_EQ(DareIslemleri::urun(*d, u"kola"_s)->stok, 8);
    saat::sabitle(saat14(33));
    EXPECT_EQ(acmaReddi("ps1", u"Selin"_s), QString());

    EXPECT_TRUE(d->hesaplar.isEmpty());
    EXPECT_FALSE(d->sonKapananlar.contains(u"ps1"_s));
    EXPECT_EQ(MusteriIslemleri::bakiye(*d, u"m1"_s), 0);
    EXPECT_EQ(MusteriIslemleri::puan(*d, u"m1"_s), puanOnce);
    EXPECT_EQ(DareIslemleri::urun(*d, u"kola"_s)->stok, 10);
    EXPECT_TRUE(d->stokHareketleri.isEmpty());

    const Session& s = oturum("ps1");
    EXPECT_FALSE(s.endedAt);
    EXPECT_TRUE(s.bill.payments().isEmpty());
    EXPECT_EQ(satirIdleri(s.bill).size(), 2);
    for (const BillLine& l : s.bill.lines())
        EXPECT_EQ(l.grup, u"kola"_s);
    EXPECT_EQ(D::stateOf(*d, u"ps1"_s, saat14(33)), StationState::acik);
    EXPECT_EQ(olaylar("geri_acma"),
              QStringList{u"PS 1: hatalı kapanan hesap geri açıldı (kapanış 14:31, 90 TL) · onay: Selin"_s});
    const json::Object n = bildirimler("hesap_geri_acildi").back();
    EXPECT_EQ(sayi(n, "tutar"), 9000);
    EXPECT_EQ(metin(n, "kapanis"), saat14(31).iso());
    EXPECT_EQ(metin(n, "onaylayan"), u"Selin"_s);
}

TEST_F(DegisiklikGeriAcmaTest, AktarilanHesapAcilmazBirlesenOdemelerKalir)
{
    // PS 2's remainder went to PS 3: its bill cannot be reopened.
    ac("ps2");
    ac("ps3");
    urunSat("ps2", "tost");
    saat::sabitle(saat14(40));
    ASSERT_FALSE(D::kalaniMasayaAktar(*d, u"ps2"_s, u"ps3"_s));
    const std::string once = belge(*d);
    EXPECT_EQ(acmaReddi("ps2", u"Selin"_s), u"!Başka masaya aktarılan tutar geri alınamaz"_s);
    EXPECT_EQ(belge(*d), once);

    // PS 4 came into PS 3 with a payment of its own; it stays after the reopen.
    ac("ps4");
    urunSat("ps4", "kola");
    saat::sabitle(saat14(50));
    D::stopForBill(*d, u"ps4"_s);
    oturum("ps4").bill.payAmount(2000, PayMethod::kart);
    ASSERT_FALSE(D::hesapBirlestir(*d, u"ps4"_s, u"ps3"_s));
    D::stopForBill(*d, u"ps3"_s);
    oturum("ps3").bill.payAll(PayMethod::nakit);
    saat::sabitle(saat14(52));
    D::closeSession(*d, u"ps3"_s);
    EXPECT_EQ(acmaReddi("ps3", u"Selin"_s), QString());
    const Session& s = oturum("ps3");
    ASSERT_EQ(s.bill.payments().size(), 1);
    EXPECT_EQ(s.bill.payments()[0].method, PayMethod::kart);
    EXPECT_EQ(s.bill.payments()[0].amount, 2000);
    // The game lines of PS 4 came as merged play and stay; the transferred
    // toast stays as well.
    bool birlesenOyun = false;
    for (const BillLine& l : s.bill.lines())
        birlesenOyun = birlesenOyun || l.kind == LineKind::birlesenOyun;
    EXPECT_TRUE(birlesenOyun);
    EXPECT_TRUE(satirIdleri(s.bill).filter(u"aktarilan-"_s).size() == 1);
}

// PS 4 came into PS 3 with a 10 TL card payment; PS 3 took 20 TL in cash of
// its own. The store was written with the merged payment's number damaged
// (far above the rest, beyond an int, or PS 3's own payment's number) and
// read back, the bill paid in full, closed and reopened: the merged 10 TL
// card payment stays, and the reopened bill asks only what is left after
// it. Where the two were written under one number both count as merged and
// both stay. PS 3's own payment is its own also when it is renumbered onto
// the number the merged one was written under, and a merged mark that
// names no payment is not taken by the payment PS 3 takes next.
TEST_F(DegisiklikGeriAcmaTest, BirlesenOdemeNumarasiDegisseDeGeriAcmadaKalir)
{
    const struct
    {
        const char* ad;
        qint64 birlesenNo; // the merged payment's number as stored
        qint64 kalanOdeme; // what the reopen keeps
        const char* kendiNo = nullptr; // PS 3's own payment's number as stored (JSON), nullptr: as written
        std::optional<qint64> sonOdemeNo = std::nullopt;
        std::optional<qint64> fazlaIsaret = std::nullopt; // a second merged mark
    } durumlar[] = {
        {"as written", 1, 1000},
        {"far above the rest", 3'000'000, 1000},
        {"beyond an int", 4294967297, 1000},
        {"the number of PS 3's own payment", 2, 3000},
        {"PS 3's own payment renumbered onto the merged one's number", 1'000'002, 1000, R"("iki")", 1'000'000},
        {"a mark naming no payment, the number PS 3's next payment gets", 1, 1000, nullptr, std::nullopt, 3},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(saat14(40));
        d->oturumlar.remove(u"ps3"_s);
        d->oturumlar.remove(u"ps4"_s);
        d->sonKapananlar.remove(u"ps3"_s);
        ac("ps3");
        ac("ps4");
        urunSat("ps3", "tost");
        urunSat("ps4", "kola");
        saat::sabitle(saat14(50));
        D::stopForBill(*d, u"ps4"_s);
        ASSERT_EQ(oturum("ps4").bill.payAmount(1000, PayMethod::kart).no, 1);
        ASSERT_FALSE(D::hesapBirlestir(*d, u"ps4"_s, u"ps3"_s));
        D::stopForBill(*d, u"ps3"_s);
        ASSERT_EQ(oturum("ps3").bill.payAmount(2000, PayMethod::nakit).no, 2);
        ASSERT_EQ(oturum("ps3").birlesenOdemeler, (std::set<qint64>{1}));

        json::Object o = d->toJson();
        for (json::Value& v : o["oturumlar"].as_array()) {
            json::Object& s = v.as_object();
            const json::Object masa = json::jMap(s["station"]);
            if (json::jStr(json::Okuyucu(masa)["id"]) != u"ps3"_s)
                continue;
            json::Object& hesap = s["bill"].as_object();
            hesap["payments"].as_array()[0].as_object()["no"] = c.birlesenNo;
            if (c.kendiNo)
                hesap["payments"].as_array()[1].as_object()["no"] = *json::coz(c.kendiNo);
            if (c.sonOdemeNo)
                hesap["sonOdemeNo"] = *c.sonOdemeNo;
            s["birlesenOdemeler"] = json::Array{c.birlesenNo};
            if (c.fazlaIsaret)
                s["birlesenOdemeler"].as_array().push_back(*c.fazlaIsaret);
        }
        d = DareStore::fromJson(o);
        ASSERT_TRUE(d);
        d->ayarlar = ayar.get();

        oturum("ps3").bill.payAll(PayMethod::nakit);
        saat::sabitle(saat14(52));
        D::closeSession(*d, u"ps3"_s);
        ASSERT_EQ(acmaReddi("ps3", u"Selin"_s), QString());
        const Bill& b = oturum("ps3").bill;
        qint64 kart = 0;
        for (const Payment& p : b.payments())
            if (p.method == PayMethod::kart)
                kart += p.amount;
        EXPECT_EQ(kart, 1000);
        EXPECT_EQ(b.paidTotal(), c.kalanOdeme);
        EXPECT_EQ(b.remaining(), b.total() - c.kalanOdeme);
    }
}

// A payment's number names one payment for the life of its bill. After an
// undo the next payment gets a number of its own, also once the store has
// been written and read back, which keeps an undone highest number; a bill
// that has no such number to keep is written as before, and read back it
// goes on from its largest payment number.
TEST_F(DegisiklikDuzeltmeTest, OdemeNumarasiGeriAlinincaBirDahaVerilmez)
{
    ac("ps1");
    urunSat("ps1", "tost", 2);
    D::stopForBill(*d, u"ps1"_s);
    const auto ode = [&](qint64 tutar) {
        D::OdemeIstegi i;
        i.mod = PayMode::tutar;
        i.tutar = tutar;
        const auto red = D::odemeAl(*d, u"ps1"_s, i);
        EXPECT_FALSE(red) << (red ? red->metin.toStdString() : std::string());
        return oturum("ps1").bill.payments().back().no;
    };
    const auto numaralar = [&] {
        QList<int> l;
        for (const Payment& p : oturum("ps1").bill.payments())
            l << p.no;
        return l;
    };
    const auto yenidenOku = [&] {
        d = DareStore::fromJson(d->toJson());
        ASSERT_TRUE(d);
        d->ayarlar = ayar.get();
    };
    EXPECT_EQ(ode(1000), 1);
    EXPECT_EQ(ode(800), 2);
    ASSERT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 2, std::nullopt));
    EXPECT_EQ(ode(900), 3);
    ASSERT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 3, std::nullopt));
    // Read back with 3 undone: 3 stays spent.
    yenidenOku();
    EXPECT_EQ(ode(700), 4);
    EXPECT_EQ(numaralar(), (QList<int>{1, 4}));
    // A spent number finds nothing, never the payment after it.
    EXPECT_EQ(D::odemeGeriAl(*d, u"ps1"_s, 3, std::nullopt), u"Ödeme bulunamadı."_s);
    EXPECT_EQ(D::odemeGeriAl(*d, u"ps1"_s, 2, std::nullopt), u"Ödeme bulunamadı."_s);
    EXPECT_EQ(numaralar(), (QList<int>{1, 4}));

    // Payments 1 and 4 and nothing undone above them: the document is the
    // one a bill stored before was, and read back, the undo of 4 leaves 4
    // spent all the same.
    EXPECT_EQ(belge(*d).find("sonOdemeNo"), std::string::npos);
    EXPECT_EQ(belge(*d).find("verilenOdemeNolari"), std::string::npos);
    yenidenOku();
    ASSERT_FALSE(D::odemeGeriAl(*d, u"ps1"_s, 4, std::nullopt));
    EXPECT_EQ(ode(600), 5);
    EXPECT_EQ(numaralar(), (QList<int>{1, 5}));
}

// A stored bill whose 10 TL cash and 20 TL card payments were written under
// one number, or the cash one under a number no payment can have: read
// back, each has a number of its own, and the undo approved for the cash
// payment takes the cash payment, never the card one.
TEST_F(DegisiklikDuzeltmeTest, GeriAlmaOkunanBelgedeOnayladiginiAlir)
{
    const struct
    {
        const char* ad;
        std::optional<qint64> nakitNo; // none: written without a number
        qint64 kartNo;
    } durumlar[] = {
        {"one number", 1, 1},
        {"the card's number beyond an int", 4294967297, 1},
        {"the cash's number beyond an int", 1, 4294967297},
        {"the cash without a number", std::nullopt, 1},
        {"the cash below zero", -4294967295, 1},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        urunSat("ps1", "tost", 2);
        D::stopForBill(*d, u"ps1"_s);
        oturum("ps1").bill.payAmount(1000, PayMethod::nakit);
        oturum("ps1").bill.payAmount(2000, PayMethod::kart);
        json::Object o = d->toJson();
        json::Array& odemeler =
            o["oturumlar"].as_array()[0].as_object()["bill"].as_object()["payments"].as_array();
        if (c.nakitNo)
            odemeler[0].as_object()["no"] = *c.nakitNo;
        else
            odemeler[0].as_object().erase("no");
        odemeler[1].as_object()["no"] = c.kartNo;
        d = DareStore::fromJson(o);
        ASSERT_TRUE(d);
        d->ayarlar = ayar.get();

        const QList<Payment> okunan = oturum("ps1").bill.payments();
        ASSERT_EQ(okunan.size(), 2);
        ASSERT_EQ(okunan[0].method, PayMethod::nakit);
        EXPECT_NE(okunan[0].no, okunan[1].no);
        const int nakitNo = okunan[0].no;
        EXPECT_EQ(D::odemeGeriAl(*d, u"ps1"_s, nakitNo, u"Selin"_s, std::nullopt,
                                 D::GosterilenOdeme{1000, PayMethod::nakit}),
                  std::nullopt);
        EXPECT_EQ(oturum("ps1").bill.payments(), QList<Payment>{okunan[1]});
        EXPECT_EQ(olaylar("geri_alma"), QStringList{u"PS 1: "_s + QString::number(nakitNo)
                                                    + u". ödeme geri alındı (10 TL Nakit) · onay: Selin"_s});
    }
}

// A stored bill whose highest number given was written as 1,000,002 above
// its 10 TL cash (1) and 20 TL card (2) payments, read back: the card
// payment is undone, the table may move to PS 2, or have its cash undone
// too, be paid in full, closed and reopened, and a new 20 TL card payment
// is taken. It gets a number the bill never held, and an undo of "2, 20 TL
// card" as it was shown before does not reach it.
TEST_F(DegisiklikDuzeltmeTest, OkunanBelgedeVerilenNumaraMasaTasinincaDaGeriGelmez)
{
    enum class Sonra { masasinda, tasindi, kapatilipAcildi };
    const std::pair<Sonra, const char*> durumlar[] = {
        {Sonra::masasinda, "on its table"},
        {Sonra::tasindi, "moved to PS 2"},
        {Sonra::kapatilipAcildi, "the cash undone too, paid, closed and reopened"},
    };
    for (const auto& [sonra, ad] : durumlar) {
        SCOPED_TRACE(ad);
        const bool tasindi = sonra == Sonra::tasindi;
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        urunSat("ps1", "tost", 2);
        oturum("ps1").bill.payAmount(1000, PayMethod::nakit);
        oturum("ps1").bill.payAmount(2000, PayMethod::kart);
        json::Object o = d->toJson();
        o["oturumlar"].as_array()[0].as_object()["bill"].as_object()["sonOdemeNo"] = 1'000'002;
        d = DareStore::fromJson(o);
        ASSERT_TRUE(d);
        d->ayarlar = ayar.get();

        const D::GosterilenOdeme kart{2000, PayMethod::kart};
        ASSERT_EQ(D::odemeGeriAl(*d, u"ps1"_s, 2, u"Selin"_s, std::nullopt, kart), std::nullopt);
        const char* masa = tasindi ? "ps2" : "ps1";
        if (tasindi) {
            ASSERT_EQ(D::masaAktar(*d, u"ps1"_s, u"ps2"_s), std::nullopt);
        }
        if (sonra == Sonra::kapatilipAcildi) {
            const D::GosterilenOdeme nakit{1000, PayMethod::nakit};
            ASSERT_EQ(D::odemeGeriAl(*d, u"ps1"_s, 1, u"Selin"_s, std::nullopt, nakit), std::nullopt);
            D::stopForBill(*d, u"ps1"_s);
            ASSERT_GT(oturum("ps1").bill.payAll(PayMethod::nakit).no, 1'000'002);
            D::closeSession(*d, u"ps1"_s);
            ASSERT_FALSE(d->oturumlar.contains(u"ps1"_s));
            ASSERT_EQ(acmaReddi("ps1", u"Selin"_s), QString());
            ASSERT_TRUE(oturum("ps1").bill.payments().isEmpty());
        }
        const Payment yeni = oturum(masa).bill.payAmount(2000, PayMethod::kart);
        EXPECT_GT(yeni.no, 1'000'002);
        EXPECT_EQ(D::odemeGeriAl(*d, q(masa), 2, u"Selin"_s, std::nullopt, kart),
                  u"Hesap bu arada değişti; yeniden bak."_s);
        EXPECT_EQ(oturum(masa).bill.payments().back(), yeni);
    }
}

// An undo carries the payment its question showed, amount and method. A
// number that names another payment by now, or no payment any more, is
// refused with one sentence before anything happens: the bill, the events
// and the owner's notifications as they were, nobody told. The payment
// shown is undone; a caller that shows nothing goes by the number alone.
TEST_F(DegisiklikDuzeltmeTest, GeriAlmaGosterdigiOdemeyiAlir)
{
    const std::optional<D::GosterilenOdeme> hic;
    const struct
    {
        const char* ad;
        int no;
        std::optional<D::GosterilenOdeme> gosterilen;
        const char* red; // nullptr: undone
    } durumlar[] = {
        {"the payment shown", 2, D::GosterilenOdeme{8000, PayMethod::kart}, nullptr},
        {"its amount alone", 2, D::GosterilenOdeme{8000, std::nullopt}, nullptr},
        {"nothing shown", 2, hic, nullptr},
        {"another amount", 2, D::GosterilenOdeme{9000, PayMethod::kart}, "Hesap bu arada değişti; yeniden bak."},
        {"another method", 2, D::GosterilenOdeme{8000, PayMethod::nakit}, "Hesap bu arada değişti; yeniden bak."},
        {"another amount alone", 2, D::GosterilenOdeme{10000, std::nullopt}, "Hesap bu arada değişti; yeniden bak."},
        {"a number that names no payment", 3, D::GosterilenOdeme{8000, PayMethod::kart},
         "Hesap bu arada değişti; yeniden bak."},
        {"nothing shown, no such payment", 3, hic, "Ödeme bulunamadı."},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        urunSat("ps1", "tost", 2);
        D::stopForBill(*d, u"ps1"_s);
        oturum("ps1").bill.payAmount(10000, PayMethod::nakit);
        oturum("ps1").bill.payAmount(8000, PayMethod::kart);
        const std::string once = belge(*d);
        QSignalSpy bildirim(d.get(), &DareStore::degisti);

        const std::optional<QString> red = D::odemeGeriAl(*d, u"ps1"_s, c.no, u"Selin"_s, std::nullopt, c.gosterilen);
        if (c.red) {
            EXPECT_EQ(red, q(c.red));
            EXPECT_EQ(belge(*d), once);
            EXPECT_EQ(bildirim.size(), 0);
            continue;
        }
        EXPECT_EQ(red, std::nullopt);
        ASSERT_EQ(oturum("ps1").bill.payments().size(), 1);
        EXPECT_EQ(oturum("ps1").bill.payments()[0].amount, 10000);
        EXPECT_EQ(olaylar("geri_alma"), QStringList{u"PS 1: 2. ödeme geri alındı (80 TL Kart) · onay: Selin"_s});
        EXPECT_EQ(bildirim.size(), 1);
    }
}

} // namespace
