#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/musteri_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

namespace {

Musteri musteriYap(const QString& id, const QString& ad, qint64 limit = 0, const QString& telefon = {},
                   const QString& uyeNo = {})
{
    Musteri m;
    m.id = id;
    m.ad = ad;
    m.limit = limit;
    m.telefon = telefon;
    m.uyeNo = uyeNo;
    return m;
}

BillLine musteriSatiri(const QString& id, qint64 tutar, std::optional<QString> grup = std::nullopt,
               const QString& baslik = QString())
{
    BillLine l;
    l.id = id;
    l.kind = grup ? LineKind::urun : LineKind::oyun;
    l.title = baslik.isEmpty() ? id : baslik;
    l.amount = tutar;
    l.grup = std::move(grup);
    return l;
}

class MusteriIslemleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 9, 14, 30));
        d = DareStore::bos();
        d->musteriler.ekle(musteriYap(u"m1"_s, u"Can Demir"_s, money::tl(100), u"+90 532 123 45 67"_s, u"Ab-K"_s));
        d->musteriler.ekle(musteriYap(u"m2"_s, u"Ayşe Kaya"_s, 0, u"0533-999-88-77"_s));
        Musteri pasif = musteriYap(u"m3"_s, u"Bora Tan"_s);
        pasif.aktif = false;
        d->musteriler.ekle(pasif);
    }
    void TearDown() override { saat::serbest(); }

    void borcYaz(const QString& musteriId, qint64 tutar, std::optional<QString> hesapId = std::nullopt)
    {
        VeresiyeHareket h;
        h.id = d->yeniId(u"v"_s);
        h.musteriId = musteriId;
        h.tarih = saat::simdi();
        h.tur = HareketTuru::borc;
        h.tutar = tutar;
        h.hesapId = std::move(hesapId);
        d->veresiye.ekle(h);
    }

    void bakiyeKullan(const QString& musteriId, qint64 tutar)
    {
        BakiyeHareket h;
        h.id = d->yeniId(u"b"_s);
        h.musteriId = musteriId;
        h.tarih = saat::simdi();
        h.tur = BakiyeTuru::kullanim;
        h.tutar = tutar;
        d->bakiye.ekle(h);
    }

    // An open session on the station with one line of the given amount.
    Session& oturumAc(const QString& masaId, std::optional<QString> musteriId, qint64 tutar)
    {
        Session s(*d->stationById(masaId), saat::simdi(), SessionConfig{}, std::nullopt, false, std::move(musteriId));
        s.bill.addLine(musteriSatiri(u"oyun"_s, tutar));
        d->oturumlar.insert(masaId, s);
        return *d->oturumlar.find(masaId);
    }

    std::unique_ptr<DareStore> d;
};

TEST_F(MusteriIslemleriTest, CreditLimitsAndRefusals)
{
    borcYaz(u"m1"_s, money::tl(60));
    struct Durum
    {
        const char* ad;
        QString musteriId;
        qint64 tutar;
        std::optional<QString> sonuc;
    };
    const Durum durumlar[] = {
        {"up to the limit", u"m1"_s, money::tl(40), std::nullopt},
        {"one kuruş over", u"m1"_s, money::tl(40) + 1,
         u"Can Demir veresiye limiti aşılıyor. Limit 100 TL, mevcut borç 60 TL, bu tutarla 100,01 TL olur. Eski borç "
         u"ödenmeden yeni veresiye yazılamaz."_s},
        {"no limit", u"m2"_s, money::tl(100000), std::nullopt},
        {"inactive without a limit", u"m3"_s, 1, u"Bora Tan pasif; yeni veresiye yazılamaz."_s},
        {"unknown", u"m9"_s, 1, u"Müşteri bulunamadı."_s},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(mi::veresiyeKontrol(*d, c.musteriId, c.tutar), c.sonuc) << c.ad;
    EXPECT_FALSE(mi::veresiyeLimitDolu(*d, u"m1"_s));

    // Credit taken on a table still open counts as debt.
    Session& s = oturumAc(u"ps1"_s, u"m1"_s, money::tl(30));
    s.bill.payPart(money::tl(25), PayMethod::veresiye, std::nullopt, u"m1"_s);
    EXPECT_EQ(mi::acikVeresiye(*d, u"m1"_s), money::tl(25));
    EXPECT_EQ(mi::toplamVeresiye(*d, u"m1"_s), money::tl(85));
    EXPECT_EQ(mi::veresiyeKontrol(*d, u"m1"_s, money::tl(15)), std::nullopt);
    EXPECT_EQ(mi::veresiyeKontrol(*d, u"m1"_s, money::tl(16)),
              u"Can Demir veresiye limiti aşılıyor. Limit 100 TL, mevcut borç 85 TL, bu tutarla 101 TL olur. Eski "
              u"borç ödenmeden yeni veresiye yazılamaz."_s);
    s.bill.payPart(money::tl(5), PayMethod::veresiye, std::nullopt, u"m1"_s);
    EXPECT_EQ(mi::veresiyeKontrol(*d, u"m1"_s, money::tl(10)), std::nullopt);
    EXPECT_FALSE(mi::veresiyeLimitDolu(*d, u"m1"_s));
    borcYaz(u"m1"_s, money::tl(10));
    EXPECT_TRUE(mi::veresiyeLimitDolu(*d, u"m1"_s));
    EXPECT_FALSE(mi::veresiyeLimitDolu(*d, u"m2"_s));
}

TEST_F(MusteriIslemleriTest, CollectionRefusalsAndBooking)
{
    borcYaz(u"m1"_s, money::tl(60));
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    struct Durum
    {
        QString musteriId;
        qint64 tutar;
        PayMethod yontem;
        QString sonuc;
    };
    const Durum durumlar[] = {
        {u"m1"_s, 0, PayMethod::nakit, u"Tutar gir."_s},
        {u"m1"_s, money::tl(60) + 1, PayMethod::nakit, u"Tutar borçtan (60 TL) büyük olamaz."_s},
        {u"m9"_s, 100, PayMethod::nakit, u"Tutar borçtan (0 TL) büyük olamaz."_s},
        {u"m1"_s, 100, PayMethod::bakiye, u"Tahsilat nakit, kart ya da havale ile alınır."_s},
        {u"m1"_s, 100, PayMethod::veresiye, u"Tahsilat nakit, kart ya da havale ile alınır."_s},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(mi::tahsilatAl(*d, c.musteriId, c.tutar, c.yontem), c.sonuc);
    EXPECT_EQ(d->veresiye.size(), 1);
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(bildirim.count(), 0);

    EXPECT_EQ(mi::tahsilatAl(*d, u"m1"_s, money::tl(60), PayMethod::kart, u"Elden"_s), std::nullopt);
    EXPECT_EQ(mi::bakiye(*d, u"m1"_s), 0);
    const VeresiyeHareket& t = d->veresiye.back();
    EXPECT_EQ(t.tur, HareketTuru::tahsilat);
    EXPECT_EQ(t.yontem, PayMethod::kart);
    EXPECT_EQ(t.aciklama, u"Elden"_s);
    EXPECT_FALSE(t.hesapId.has_value());
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    const DareHareketi& k = d->dareHareketleri.back();
    EXPECT_EQ(k.tur, DareHareketTuru::tahsilat);
    EXPECT_EQ(k.tutar, money::tl(60));
    EXPECT_EQ(k.yontem, PayMethod::kart);
    EXPECT_EQ(k.aciklama, u"Can Demir"_s);
    EXPECT_EQ(k.ref, u"m1"_s);
    EXPECT_EQ(k.tarih, t.tarih);
    EXPECT_GE(bildirim.count(), 1);
}

TEST_F(MusteriIslemleriTest, SearchByNamePhoneDigitsAndMemberNumber)
{
    struct Durum
    {
        QString sorgu;
        bool sadeceAktif;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {u""_s, false, {u"m2"_s, u"m3"_s, u"m1"_s}},
        {u"  "_s, true, {u"m2"_s, u"m1"_s}},
        {u" DEMİR"_s.toLower(), false, {}}, // the dotted capital is no plain i
        {u"demir"_s, false, {u"m1"_s}},
        {u"  CAN "_s, false, {u"m1"_s}},
        {u"123 45"_s, false, {u"m1"_s}},
        {u"532 1234"_s, false, {u"m1"_s}},
        {u"99988"_s, false, {u"m2"_s}},
        {u"46 5"_s, false, {}},
        {u"aB-k"_s, false, {u"m1"_s}},
        {u"ab-"_s, false, {}},
        {u"bora"_s, true, {}},
        {u"bora"_s, false, {u"m3"_s}},
    };
    for (const Durum& c : durumlar) {
        QStringList bulunan;
        for (const Musteri& m : mi::musteriAra(*d, c.sorgu, c.sadeceAktif))
            bulunan << m.id;
        EXPECT_EQ(bulunan, c.beklenen) << c.sorgu.toStdString();
    }
}

TEST_F(MusteriIslemleriTest, SaveLookUpAndNewId)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    Musteri m = musteriYap(mi::yeniMusteriId(*d), u"Deniz"_s);
    EXPECT_TRUE(m.id.startsWith(u"m"_s));
    mi::musteriKaydet(*d, m);
    m.limit = 500;
    mi::musteriKaydet(*d, m);
    EXPECT_EQ(d->musteriler.size(), 4);
    EXPECT_EQ(mi::musteri(*d, m.id)->limit, 500);
    EXPECT_FALSE(mi::musteri(*d, std::nullopt).has_value());
    EXPECT_FALSE(mi::musteri(*d, u"yok"_s).has_value());
    EXPECT_EQ(bildirim.count(), 2);
}

TEST_F(MusteriIslemleriTest, LinesBehindACreditEntry)
{
    // Two colas, a toast and the play time; the customer puts the colas and
    // the toast on credit, the rest is paid in cash.
    Bill b(u"A-1"_s, u"PS 1"_s);
    b.addLine(musteriSatiri(u"oyun"_s, 6000));
    b.addLine(musteriSatiri(u"kola-1"_s, 2500, u"kola"_s, u"Kola"_s));
    b.addLine(musteriSatiri(u"kola-2"_s, 2500, u"kola"_s, u"Kola"_s));
    b.addLine(musteriSatiri(u"tost-1"_s, 4000, u"tost"_s, u"Tost"_s));
    b.payLines({u"kola-1"_s, u"kola-2"_s, u"tost-1"_s}, PayMethod::veresiye, {.musteriId = u"m1"_s});
    b.payAll(PayMethod::nakit);
    d->hesaplar.ekle(b.toClosedRecord(u"Kerem"_s, saat::simdi()));
    borcYaz(u"m1"_s, 9000, u"A-1"_s);

    const QList<mi::VeresiyeKalemi> kalemler = mi::veresiyeKalemleri(*d, d->veresiye.back());
    ASSERT_EQ(kalemler.size(), 2);
    EXPECT_EQ(kalemler[0], (mi::VeresiyeKalemi{u"Kola"_s, 2, 5000}));
    EXPECT_EQ(kalemler[1], (mi::VeresiyeKalemi{u"Tost"_s, 1, 4000}));

    // The whole remainder on credit: every line of the bill.
    Bill c(u"A-2"_s, u"PS 2"_s);
    c.addLine(musteriSatiri(u"oyun"_s, 6000));
    c.addLine(musteriSatiri(u"kola-1"_s, 2500, u"kola"_s, u"Kola"_s));
    c.payAll(PayMethod::veresiye, {.musteriId = u"m2"_s});
    d->hesaplar.ekle(c.toClosedRecord(u"Kerem"_s, saat::simdi().addSecs(60)));
    borcYaz(u"m2"_s, 8500, u"A-2"_s);
    const QList<mi::VeresiyeKalemi> hepsi = mi::veresiyeKalemleri(*d, d->veresiye.back());
    ASSERT_EQ(hepsi.size(), 2);
    EXPECT_EQ(hepsi[0], (mi::VeresiyeKalemi{u"oyun"_s, 1, 6000}));
    EXPECT_EQ(hepsi[1], (mi::VeresiyeKalemi{u"Kola"_s, 1, 2500}));

    // No bill, or an unknown one: nothing to show.
    borcYaz(u"m2"_s, 100);
    EXPECT_TRUE(mi::veresiyeKalemleri(*d, d->veresiye.back()).isEmpty());
    borcYaz(u"m2"_s, 100, u"A-9"_s);
    EXPECT_TRUE(mi::veresiyeKalemleri(*d, d->veresiye.back()).isEmpty());

    // The customer's bills, newest first: by the record's customer or a payment's.
    json::Object kendi = d->hesaplar[0].nesne();
    kendi["id"] = "A-3";
    kendi["musteriId"] = "m2";
    kendi["payments"] = json::Array();
    kendi["closedAt"] = json::tarihYaz(saat::simdi().addSecs(-60));
    d->hesaplar.ekle(kendi);
    QStringList idler;
    for (const json::Object& k : mi::musteriHesaplari(*d, u"m2"_s))
        idler << json::jStr(json::Okuyucu(k)["id"]);
    EXPECT_EQ(idler, (QStringList{u"A-2"_s, u"A-3"_s}));
    EXPECT_EQ(mi::musteriHesaplari(*d, u"m1"_s).size(), 1);
}

TEST_F(MusteriIslemleriTest, MemberBalanceLoadsSpendsAndRefunds)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(mi::bakiyeYukle(*d, u"m1"_s, 0, PayMethod::nakit), u"Tutar gir."_s);
    EXPECT_EQ(mi::bakiyeYukle(*d, u"m1"_s, 100, PayMethod::bakiye), u"Yükleme nakit, kart ya da havale ile alınır."_s);
    EXPECT_EQ(mi::bakiyeYukle(*d, u"m1"_s, 100, PayMethod::veresiye), u"Yükleme nakit, kart ya da havale ile alınır."_s);
    EXPECT_EQ(bildirim.count(), 0);

    EXPECT_EQ(mi::bakiyeYukle(*d, u"m1"_s, money::tl(100), PayMethod::nakit, u"not"_s, money::tl(20), u"Müdür Ali"_s),
              std::nullopt);
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m1"_s), money::tl(120));
    EXPECT_EQ(mi::iadeEdilebilirBakiye(*d, u"m1"_s), money::tl(100));
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    EXPECT_EQ(d->dareHareketleri.back().tur, DareHareketTuru::bakiyeYukleme);
    EXPECT_EQ(d->dareHareketleri.back().tutar, money::tl(100));
    EXPECT_EQ(d->dareHareketleri.back().ref, u"m1"_s);
    ASSERT_EQ(d->olaylar.size(), 1);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]),
              u"Can Demir: 100 TL yüklemeye 20 TL hediye bakiye (onaylayan: Müdür Ali)"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["tur"]), u"bakiye_hediye"_s);

    saat::ilerletDk(5);
    bakiyeKullan(u"m1"_s, money::tl(30));
    EXPECT_EQ(mi::iadeEdilebilirBakiye(*d, u"m1"_s), money::tl(70));
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m1"_s), money::tl(90));

    // A refund goes out as money, never as balance, credit or a transfer.
    for (PayMethod y : {PayMethod::bakiye, PayMethod::veresiye, PayMethod::aktarim, PayMethod::ucretsiz})
        EXPECT_EQ(mi::bakiyeIade(*d, u"m1"_s, money::tl(10), y), u"İade nakit, kart ya da havale ile yapılır."_s);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m9"_s, 100, PayMethod::nakit), u"Müşteri bulunamadı."_s);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m1"_s, 0, PayMethod::nakit), u"Tutar gir."_s);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m1"_s, money::tl(70) + 1, PayMethod::nakit),
              u"İade edilebilir en fazla 70 TL (bakiye 90 TL; hediye bakiye iade edilmez)."_s);
    EXPECT_EQ(d->bakiye.size(), 2);

    saat::ilerletDk(5);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m1"_s, money::tl(70), PayMethod::havale), std::nullopt);
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m1"_s), money::tl(20));
    EXPECT_EQ(mi::iadeEdilebilirBakiye(*d, u"m1"_s), 0);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m1"_s, 1, PayMethod::nakit),
              u"İade edilebilir en fazla 0 TL (bakiye 20 TL; hediye bakiye iade edilmez)."_s);
    EXPECT_EQ(d->dareHareketleri.back().tur, DareHareketTuru::bakiyeIade);
    EXPECT_EQ(d->dareHareketleri.back().tutar, -money::tl(70));
    EXPECT_EQ(d->dareHareketleri.back().yontem, PayMethod::havale);

    const QList<BakiyeHareket> gecmis = mi::bakiyeGecmisi(*d, u"m1"_s);
    ASSERT_EQ(gecmis.size(), 3);
    EXPECT_EQ(gecmis[0].tur, BakiyeTuru::iade);
    EXPECT_EQ(gecmis[2].tur, BakiyeTuru::yukleme);
    EXPECT_EQ(gecmis[2].hediye, money::tl(20));
}

TEST_F(MusteriIslemleriTest, SpendingIntoTheGiftLeavesNothingRefundable)
{
    mi::bakiyeYukle(*d, u"m1"_s, money::tl(100), PayMethod::kart, {}, money::tl(20));
    EXPECT_FALSE(d->olaylar.isEmpty());
    bakiyeKullan(u"m1"_s, money::tl(110));
    EXPECT_EQ(mi::iadeEdilebilirBakiye(*d, u"m1"_s), 0);
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m1"_s), money::tl(10));
    // A later load is refundable again, but never beyond the balance.
    mi::bakiyeYukle(*d, u"m1"_s, money::tl(50), PayMethod::nakit);
    EXPECT_EQ(mi::iadeEdilebilirBakiye(*d, u"m1"_s), money::tl(50));
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m1"_s), money::tl(60));
}

TEST_F(MusteriIslemleriTest, RefundApproverTrail)
{
    Kullanici selim;
    selim.ad = u"Selim"_s;
    d->islemKullanicisi = selim;
    mi::bakiyeYukle(*d, u"m2"_s, money::tl(100), PayMethod::nakit);

    mi::bakiyeIade(*d, u"m2"_s, money::tl(10), PayMethod::nakit, {}, u"Selim"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]), u"Ayşe Kaya bakiyesinden 10 TL Nakit iade edildi"_s);
    const json::Okuyucu b1(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b1["tur"]), u"bakiye_iade"_s);
    EXPECT_EQ(json::jStr(b1["ad"]), u"Ayşe Kaya"_s);
    EXPECT_EQ(json::jInt(b1["tutar"]), money::tl(10));
    EXPECT_FALSE(b1.varMi("onaylayan"));

    mi::bakiyeIade(*d, u"m2"_s, money::tl(5), PayMethod::kart, {}, u"Müdür Ali"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]),
              u"Ayşe Kaya bakiyesinden 5 TL "_s + label(PayMethod::kart) + u" iade edildi · onay: Müdür Ali"_s);
    const json::Okuyucu b2(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b2["onaylayan"]), u"Müdür Ali"_s);
    EXPECT_EQ(json::jStr(b2["yontem"]), label(PayMethod::kart));
    d->islemKullanicisi.reset();
}

TEST_F(MusteriIslemleriTest, PointSpendingRefusals)
{
    auto puanVer = [&](const QString& mid, qint64 p) { ASSERT_EQ(mi::puanDuzelt(*d, mid, p), std::nullopt); };
    oturumAc(u"ps1"_s, u"m1"_s, money::tl(40));
    oturumAc(u"ps2"_s, std::nullopt, money::tl(50));
    oturumAc(u"ps3"_s, u"m2"_s, money::tl(50));
    puanVer(u"m1"_s, 4999);
    puanVer(u"m2"_s, 8000);

    struct Durum
    {
        QString masa;
        qint64 puan;
        QString sonuc;
    };
    const Durum durumlar[] = {
        {u"ps4"_s, 1000, u"Açık hesap yok."_s},
        {u"ps2"_s, 1000, u"Önce hesaba müşteri bağla."_s},
        {u"ps1"_s, 0, u"Tutar gir."_s},
        {u"ps1"_s, 1000, u"Puan kullanmak için en az 50 TL puan birikmiş olmalı."_s},
        {u"ps3"_s, 500, u"Tek seferde en az 10 TL puan kullanılır."_s},
        {u"ps3"_s, 1250, u"Puan 5'er 5'er kullanılır: 10, 15, 20, 25…"_s},
        {u"ps3"_s, 5500, u"En fazla 50 TL puan kullanılabilir."_s},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(mi::puanKullan(*d, c.masa, c.puan), c.sonuc) << c.masa.toStdString() << " " << c.puan;
    EXPECT_EQ(d->oturumlar.find(u"ps3"_s)->bill.lines().size(), 1);

    // 3000 of the 8000 held on another table of the same customer.
    oturumAc(u"ps4"_s, u"m2"_s, money::tl(100));
    ASSERT_EQ(mi::puanKullan(*d, u"ps4"_s, 3000), std::nullopt);
    const BillLine& l = d->oturumlar.find(u"ps4"_s)->bill.lines().back();
    EXPECT_TRUE(l.id.startsWith(u"puan-m2|"_s));
    EXPECT_EQ(l.amount, -3000);
    EXPECT_EQ(l.title, u"Sadakat puanı"_s);
    EXPECT_EQ(l.kind, LineKind::diger);
    EXPECT_EQ(mi::puan(*d, u"m2"_s), 8000); // held, not spent yet
    EXPECT_EQ(mi::acikHesaplardaKullanilanPuan(*d, u"m2"_s), 3000);
    EXPECT_EQ(mi::kullanilabilirPuan(*d, u"ps3"_s), 5000);
    EXPECT_EQ(mi::puanKullan(*d, u"ps3"_s, 5500), u"En fazla 50 TL puan kullanılabilir."_s);
    EXPECT_EQ(mi::puanKullan(*d, u"ps3"_s, 1500), std::nullopt);
    EXPECT_EQ(mi::hesaptaKullanilanPuan(d->oturumlar.find(u"ps3"_s)->bill), 1500);

    // The bill's remainder caps it: 40 TL leaves 4000 usable, 9 TL none.
    d->puanlar.ekle(PuanHareket{u"x"_s, u"m1"_s, saat::simdi(), 10000, {}, {}, {}});
    EXPECT_EQ(mi::kullanilabilirPuan(*d, u"ps1"_s), 4000);
    d->oturumlar.find(u"ps1"_s)->bill.payAmount(money::tl(31), PayMethod::nakit);
    EXPECT_EQ(mi::kullanilabilirPuan(*d, u"ps1"_s), 0);
    EXPECT_EQ(mi::puanKullan(*d, u"ps1"_s, 1000), u"Bu hesapta puan kullanılamaz."_s);
}

TEST_F(MusteriIslemleriTest, PointsBookedAtClosing)
{
    AppSettings ayarlar;
    ayarlar.sadakatYuzde = 10;
    ayarlar.modulDegistir(Modul::sadakat, true);
    d->ayarlar = &ayarlar;
    ASSERT_TRUE(d->modul(Modul::sadakat));
    const Tarih kapanis = Tarih::yerel(2026, 3, 9, 15, 0, 0, 0, 777);

    struct Durum
    {
        const char* ad;
        std::function<void(Session&)> ode;
        std::optional<QString> onaylayan;
        bool ucretsiz;
        std::optional<qint64> kazanilan;
    };
    const Durum durumlar[] = {
        {"cash and credit, no approver",
         [](Session& s) {
             s.bill.payAmount(money::tl(100), PayMethod::nakit);
             s.bill.payPart(money::tl(50), PayMethod::veresiye, std::nullopt, u"m1"_s);
         },
         std::nullopt, false, 1000},
        {"cash and credit, approved",
         [](Session& s) {
             s.bill.payAmount(money::tl(100), PayMethod::nakit);
             s.bill.payPart(money::tl(50), PayMethod::veresiye, std::nullopt, u"m1"_s);
         },
         u"Müdür Ali"_s, false, 1500},
        {"another customer's balance does not count",
         [](Session& s) {
             s.bill.payAmount(money::tl(100), PayMethod::kart);
             s.bill.payPart(money::tl(50), PayMethod::bakiye, std::nullopt, u"m2"_s);
         },
         std::nullopt, false, 1000},
        {"free session", [](Session& s) { s.bill.payAll(PayMethod::nakit); }, std::nullopt, true, std::nullopt},
        {"transferred to another table", [](Session& s) { s.bill.kalaniAktar(u"PS 2"_s); }, std::nullopt, false,
         std::nullopt},
    };
    for (const Durum& c : durumlar) {
        d->puanlar.removeIf([](const PuanHareket&) { return true; });
        Session s(*d->stationById(u"ps1"_s), saat::simdi(), SessionConfig{}, std::nullopt, false, u"m1"_s);
        s.bill.addLine(musteriSatiri(u"oyun"_s, money::tl(150)));
        s.ucretsiz = c.ucretsiz;
        c.ode(s);
        json::Object kayit;
        mi::_puanlariIsle(*d, s, kayit, kapanis, c.onaylayan);
        const json::Okuyucu r(kayit);
        EXPECT_EQ(json::jIntN(r["puanKazanilan"]), c.kazanilan) << c.ad;
        EXPECT_EQ(mi::puan(*d, u"m1"_s), c.kazanilan.value_or(0)) << c.ad;
        EXPECT_FALSE(r.varMi("puanKullanilan")) << c.ad;
        if (c.kazanilan) {
            const PuanHareket& h = d->puanlar.back();
            EXPECT_EQ(h.tarih.us(), kapanis.us());
            EXPECT_EQ(h.hesapId, s.bill.id());
            EXPECT_EQ(h.aciklama, u"PS 1 hesabı · %10"_s);
        }
        EXPECT_EQ(json::jStrN(r["veresiyePuanOnay"]), c.onaylayan) << c.ad;
    }
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]),
              u"PS 1 hesabında veresiye puanı verildi · onay: Müdür Ali"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["masaId"]), u"ps1"_s);

    // 15 TL at 5 %: 0,75 TL is no whole lira.
    ayarlar.sadakatYuzde = 5;
    d->puanlar.removeIf([](const PuanHareket&) { return true; });
    Session az(*d->stationById(u"ps1"_s), saat::simdi(), SessionConfig{}, std::nullopt, false, u"m1"_s);
    az.bill.addLine(musteriSatiri(u"oyun"_s, money::tl(15)));
    az.bill.payAll(PayMethod::nakit);
    json::Object kayit;
    mi::_puanlariIsle(*d, az, kayit, kapanis);
    EXPECT_TRUE(kayit.empty());
    EXPECT_TRUE(d->puanlar.isEmpty());
    d->ayarlar = nullptr;
}

TEST_F(MusteriIslemleriTest, SpentPointsBookedPerCustomerAtClosing)
{
    AppSettings ayarlar;
    ayarlar.sadakatYuzde = 5;
    ayarlar.modulDegistir(Modul::sadakat, true);
    d->ayarlar = &ayarlar;
    d->puanlar.ekle(PuanHareket{u"p0"_s, u"m2"_s, saat::simdi(), 9000, {}, {}, {}});

    // m1 sits at the table; m2 spent points on it, and a line of a deleted
    // customer came in with a merged bill.
    Session& s = oturumAc(u"ps1"_s, u"m1"_s, money::tl(125));
    s.bill.addLine(musteriSatiri(u"puan-m2|1-1"_s, -2000));
    s.bill.addLine(musteriSatiri(u"puan-m2|1-2~b3"_s, -1000));
    s.bill.addLine(musteriSatiri(u"puan-silindi|1-3"_s, -500));
    s.bill.addLine(musteriSatiri(u"puan-|1-4"_s, -500)); // the sitting customer's
    const auto kullanimlar = mi::_puanKullanimlari(s);
    ASSERT_EQ(kullanimlar.size(), 3);
    EXPECT_EQ(kullanimlar[0], (std::pair<QString, qint64>(u"m2"_s, 3000)));
    EXPECT_EQ(kullanimlar[2], (std::pair<QString, qint64>(u"m1"_s, 500)));
    EXPECT_EQ(mi::hesaptaKullanilanPuan(s.bill), 4000);
    EXPECT_EQ(mi::acikHesaplardaKullanilanPuan(*d, u"m2"_s), 3000);

    s.bill.payAll(PayMethod::nakit);
    const Tarih kapanis = saat::simdi();
    json::Object kayit;
    mi::_puanlariIsle(*d, s, kayit, kapanis);
    const json::Okuyucu r(kayit);
    EXPECT_EQ(json::jInt(r["puanKullanilan"]), 3500);
    EXPECT_EQ(mi::puan(*d, u"m2"_s), 6000);
    // m1 spent 500 and earns 5 % of what was paid in money.
    const qint64 odenen = s.bill.paidTotal();
    EXPECT_EQ(json::jInt(r["puanKazanilan"]), 5 * odenen / 100 / 100 * 100);
    EXPECT_EQ(mi::puan(*d, u"m1"_s), -500 + 5 * odenen / 100 / 100 * 100);
    EXPECT_EQ(d->puanlar[1].aciklama, u"PS 1 hesabında kullanıldı"_s);
    EXPECT_EQ(d->puanlar[1].tarih, kapanis);
    d->ayarlar = nullptr;
}

TEST_F(MusteriIslemleriTest, CreditPointsAndCorrections)
{
    AppSettings ayarlar;
    ayarlar.sadakatYuzde = 5;
    ayarlar.modulDegistir(Modul::sadakat, true);
    d->ayarlar = &ayarlar;
    Session& s = oturumAc(u"ps1"_s, u"m1"_s, money::tl(200));
    s.bill.payPart(money::tl(125), PayMethod::veresiye, std::nullopt, u"m1"_s);
    EXPECT_EQ(mi::veresiyePuani(*d, u"ps1"_s), 600);
    s.ucretsiz = true;
    EXPECT_EQ(mi::veresiyePuani(*d, u"ps1"_s), 0);
    s.ucretsiz = false;
    ayarlar.sadakatYuzde = 0;
    EXPECT_EQ(mi::veresiyePuani(*d, u"ps1"_s), 0);
    d->ayarlar = nullptr;
    EXPECT_EQ(mi::veresiyePuani(*d, u"ps1"_s), 0);
    EXPECT_EQ(mi::veresiyePuani(*d, u"ps2"_s), 0);

    EXPECT_EQ(mi::puanDuzelt(*d, u"m9"_s, 100), u"Müşteri bulunamadı."_s);
    EXPECT_EQ(mi::puanDuzelt(*d, u"m1"_s, 0), u"Tutar gir."_s);
    EXPECT_EQ(mi::puanDuzelt(*d, u"m1"_s, 200), std::nullopt);
    EXPECT_EQ(d->puanlar.back().aciklama, u"Elle düzeltme"_s);
    EXPECT_EQ(mi::puanDuzelt(*d, u"m1"_s, -300), u"Puan eksiye düşemez."_s);
    EXPECT_EQ(mi::puanDuzelt(*d, u"m1"_s, -200, u"Yanlış giriş"_s), std::nullopt);
    EXPECT_EQ(mi::puan(*d, u"m1"_s), 0);
    const QList<PuanHareket> gecmis = mi::puanGecmisi(*d, u"m1"_s);
    ASSERT_EQ(gecmis.size(), 2);
    EXPECT_EQ(gecmis[0].aciklama, u"Yanlış giriş"_s);
    EXPECT_FALSE(gecmis[0].hesapId.has_value());
}

// One customer through a day of credit, balance and points; every figure
// must be the sum of the ledgers.
TEST_F(MusteriIslemleriTest, LedgerThroughASequence)
{
    AppSettings ayarlar;
    ayarlar.sadakatYuzde = 10;
    ayarlar.modulDegistir(Modul::sadakat, true);
    d->ayarlar = &ayarlar;

    borcYaz(u"m2"_s, money::tl(300));
    borcYaz(u"m1"_s, money::tl(40));
    borcYaz(u"m9"_s, money::tl(999)); // not in the customer list: left out of the totals
    saat::ilerletDk(10);
    ASSERT_EQ(mi::tahsilatAl(*d, u"m2"_s, money::tl(120), PayMethod::nakit), std::nullopt);
    ASSERT_EQ(mi::bakiyeYukle(*d, u"m2"_s, money::tl(200), PayMethod::kart, {}, money::tl(30)), std::nullopt);
    saat::ilerletDk(10);
    bakiyeKullan(u"m2"_s, money::tl(180));
    ASSERT_EQ(mi::bakiyeIade(*d, u"m2"_s, money::tl(20), PayMethod::nakit), std::nullopt);
    EXPECT_EQ(mi::bakiyeIade(*d, u"m2"_s, 1, PayMethod::nakit),
              u"İade edilebilir en fazla 0 TL (bakiye 30 TL; hediye bakiye iade edilmez)."_s);
    ASSERT_EQ(mi::bakiyeYukle(*d, u"m1"_s, money::tl(50), PayMethod::havale), std::nullopt);

    // A bill of 100 TL: 50 TL of it in points, the rest from the balance and
    // on credit.
    ASSERT_EQ(mi::puanDuzelt(*d, u"m2"_s, 7000, u"Açılış"_s), std::nullopt);
    Session& s = oturumAc(u"ps1"_s, u"m2"_s, money::tl(100));
    ASSERT_EQ(mi::puanKullan(*d, u"ps1"_s, 5000), std::nullopt);
    s.bill.payPart(money::tl(30), PayMethod::bakiye, std::nullopt, u"m2"_s);
    s.bill.payPart(money::tl(20), PayMethod::veresiye, std::nullopt, u"m2"_s);
    EXPECT_EQ(mi::toplamVeresiye(*d, u"m2"_s), money::tl(200));
    json::Object kayit;
    mi::_puanlariIsle(*d, s, kayit, saat::simdi(), u"Müdür Ali"_s);
    EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["puanKullanilan"]), 5000);
    EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["puanKazanilan"]), 500);

    EXPECT_EQ(mi::bakiye(*d, u"m2"_s), money::tl(180));
    EXPECT_EQ(mi::toplamAlacak(*d), money::tl(220));
    EXPECT_EQ(mi::uyeBakiyesi(*d, u"m2"_s), money::tl(30));
    EXPECT_EQ(mi::toplamUyeBakiyesi(*d), money::tl(80));
    EXPECT_EQ(mi::puan(*d, u"m2"_s), 7000 - 5000 + 500);
    EXPECT_EQ(mi::hareketler(*d, u"m2"_s).size(), 2);
    EXPECT_EQ(mi::hareketler(*d, u"m2"_s).front().tur, HareketTuru::tahsilat);

    // The till saw the collection, both loads and the refund, not the gift.
    qint64 kasa = 0;
    for (const DareHareketi& h : d->dareHareketleri)
        kasa += h.tutar;
    EXPECT_EQ(kasa, money::tl(120 + 200 - 20 + 50));
    d->ayarlar = nullptr;
}

TEST_F(MusteriIslemleriTest, TrustScoreFromTheCustomersRentals)
{
    EXPECT_FALSE(mi::guvenPuani(*d, u"m1"_s).puan.has_value());
    Kiralama k;
    k.id = u"r1"_s;
    k.musteriId = u"m2"_s;
    k.durum = KiralamaDurumu::teslim;
    d->kiralamalar.ekle(k);
    EXPECT_EQ(mi::guvenPuani(*d, u"m1"_s).kiralamaSayisi, 0);
    EXPECT_EQ(mi::guvenPuani(*d, u"m2"_s).kiralamaSayisi, 1);
}

} // namespace
