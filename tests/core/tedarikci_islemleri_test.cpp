#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/tedarikci_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
namespace ti = TedarikciIslemleri;

namespace {

// Monday, 9 March 2026.
const Tarih pazartesi = Tarih::yerel(2026, 3, 9, 9, 30);

Product tedarikUrunu(const QString& id, const QString& ad, qint64 stok, qint64 kritik)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.stok = stok;
    p.kritikStok = kritik;
    p.maliyet = 1000;
    return p;
}

Tedarikci tedarikciYap(const QString& id, const QString& ad, QList<qint64> ziyaret, QList<qint64> teslimat)
{
    Tedarikci t;
    t.id = id;
    t.ad = ad;
    t.ziyaret = std::move(ziyaret);
    t.teslimat = std::move(teslimat);
    return t;
}

QString olay(const DareStore& d)
{
    return json::jStr(json::Okuyucu(d.olaylar.back())["aciklama"]);
}

class TedarikciIslemleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(pazartesi);
        d = DareStore::bos();
        d->urunler = {tedarikUrunu(u"kola"_s, u"Kola"_s, 6, 5), tedarikUrunu(u"su"_s, u"Su"_s, 10, 0), tedarikUrunu(u"cips"_s, u"Cips"_s, 50, 5)};
        Product eski = tedarikUrunu(u"eski"_s, u"Eski"_s, 0, 10);
        eski.aktif = false;
        d->urunler.append(eski);
        Tedarikci t = tedarikciYap(u"t1"_s, u"Ege Dağıtım"_s, {1}, {2, 4});
        t.urunler = {u"kola"_s, u"su"_s, u"cips"_s, u"eski"_s, u"silinmis"_s};
        t.koliler = {{u"kola"_s, 12}, {u"su"_s, 1}};
        d->tedarikciler.ekle(t);
    }
    void TearDown() override { saat::serbest(); }

    void hareket(const QString& urunId, StokTuru tur, qint64 adet, const Tarih& an)
    {
        StokHareket h;
        h.id = d->yeniId(u"s"_s);
        h.urunId = urunId;
        h.tur = tur;
        h.adet = adet;
        h.tarih = an;
        d->stokHareketleri.ekle(h);
    }

    // An opening movement on the first day and `adet` units sold, spread
    // over the last `gun` days.
    void satisGecmisi(const QString& urunId, const Tarih& ilk, qint64 adet, int gun)
    {
        hareket(urunId, StokTuru::giris, 100, ilk);
        for (qint64 i = 0; i < adet; ++i)
            hareket(urunId, StokTuru::satis, -1, pazartesi.addSecs(-(i % gun) * 86400 - 3600));
    }

    const TedarikciSiparisi& siparis(qsizetype i) const { return d->tedarikciSiparisleri[i]; }

    std::unique_ptr<DareStore> d;
};

TEST_F(TedarikciIslemleriTest, NextDaysOfVisitsAndDeliveries)
{
    struct Durum
    {
        const char* ad;
        QList<qint64> gunler;
        Tarih tarih;
        Tarih beklenen;
    };
    const Durum durumlar[] = {
        {"Tuesday after Monday", {2, 4}, pazartesi, Tarih::yerel(2026, 3, 10)},
        {"on a delivery day the next one", {2, 4}, Tarih::yerel(2026, 3, 10, 8), Tarih::yerel(2026, 3, 12)},
        {"wraps over the week", {2, 4}, Tarih::yerel(2026, 3, 12, 23, 59), Tarih::yerel(2026, 3, 17)},
        {"same weekday a week later", {1}, pazartesi, Tarih::yerel(2026, 3, 16)},
        {"empty set: tomorrow", {}, pazartesi, Tarih::yerel(2026, 3, 10)},
        {"no real weekday: nine days on", {9}, pazartesi, Tarih::yerel(2026, 3, 18)},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(ti::sonrakiGun(c.gunler, c.tarih), c.beklenen) << c.ad;

    const Tedarikci t = *ti::tedarikci(*d, u"t1"_s);
    EXPECT_EQ(ti::teslimatGunu(t, pazartesi), Tarih::yerel(2026, 3, 10));
    EXPECT_EQ(ti::yetmesiGereken(t, pazartesi), Tarih::yerel(2026, 3, 17));
    EXPECT_TRUE(ti::bugunZiyaret(t, pazartesi));
    EXPECT_FALSE(ti::bugunZiyaret(t, pazartesi.addDays(1)));
}

TEST_F(TedarikciIslemleriTest, AverageDailySales)
{
    satisGecmisi(u"kola"_s, pazartesi.addDays(-30), 28, 14);
    satisGecmisi(u"su"_s, pazartesi.addDays(-3), 9, 3);
    satisGecmisi(u"cips"_s, pazartesi.addSecs(-2 * 3600), 5, 1);
    // Sold long ago only: outside the window.
    hareket(u"eski"_s, StokTuru::satis, -40, pazartesi.addDays(-20));

    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"kola"_s, pazartesi), 2.0);
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"su"_s, pazartesi), 3.0);
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"cips"_s, pazartesi), 5.0);
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"eski"_s, pazartesi), 0.0);
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"yok"_s, pazartesi), 0.0);
    // A movement written later with an older time (the clock was put right)
    // still makes the product an old one: 14 over the whole window.
    for (int i = 0; i < 14; ++i)
        hareket(u"cay"_s, StokTuru::satis, -1, pazartesi.addSecs(-i * 86400 - 3600));
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"cay"_s, pazartesi), 14.0 / (13.0 + 1.0 / 24.0) * 1.0);
    hareket(u"cay"_s, StokTuru::giris, 50, pazartesi.addDays(-20));
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"cay"_s, pazartesi), 1.0);
    // Only sales count, not staff consumption or waste.
    hareket(u"kola"_s, StokTuru::personel, -14, pazartesi.addSecs(-60));
    hareket(u"kola"_s, StokTuru::fire, -14, pazartesi.addSecs(-60));
    EXPECT_DOUBLE_EQ(ti::gunlukSatis(*d, u"kola"_s, pazartesi), 2.0);
}

TEST_F(TedarikciIslemleriTest, OrderSuggestionOnSalesAndCaseSizes)
{
    // kola: 2 a day for the 8 days to the Tuesday after next Monday's visit:
    // need 16, + critical 5 − stock 6 = 15, in cases of 12: 24.
    satisGecmisi(u"kola"_s, pazartesi.addDays(-30), 28, 14);
    // su: 3 a day → 24 − 10 = 14; a case of 1 changes nothing.
    satisGecmisi(u"su"_s, pazartesi.addDays(-3), 9, 3);
    // cips: nothing sold, 50 in stock above the critical 5: nothing.
    const QList<ti::SiparisOnerisi> l = ti::siparisOnerisi(*d, u"t1"_s, pazartesi);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].urunId, u"kola"_s);
    EXPECT_EQ(l[0].gun, 8);
    EXPECT_EQ(l[0].oneri, 24);
    EXPECT_EQ(l[0].koli, 12);
    EXPECT_EQ(l[0].kritikStok, 5);
    EXPECT_EQ(l[0].stok, 6);
    EXPECT_EQ(l[1].urunId, u"su"_s);
    EXPECT_EQ(l[1].oneri, 14);
    EXPECT_EQ(l[1].koli, 1);
    EXPECT_EQ(l[2].urunId, u"cips"_s);
    EXPECT_EQ(l[2].oneri, 0);
    EXPECT_EQ(l[2].koli, 0);

    // 20 kola already on the way cover the need; su's 4 lower it.
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 20}, {u"su"_s, 4}}), std::nullopt);
    const QList<ti::SiparisOnerisi> m = ti::siparisOnerisi(*d, u"t1"_s, pazartesi);
    EXPECT_EQ(m[0].urunId, u"su"_s);
    EXPECT_EQ(m[0].oneri, 10);
    EXPECT_EQ(m[0].yoldaki, 4);
    EXPECT_EQ(m[1].urunId, u"kola"_s);
    EXPECT_EQ(m[1].oneri, 0);
    EXPECT_EQ(m[1].yoldaki, 20);

    EXPECT_TRUE(ti::siparisOnerisi(*d, u"yok"_s, pazartesi).isEmpty());
}

TEST_F(TedarikciIslemleriTest, PlacingCancellingAndReceiving)
{
    EXPECT_EQ(ti::siparisVer(*d, u"yok"_s, {{u"kola"_s, 1}}), u"Tedarikçi bulunamadı."_s);
    EXPECT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 0}, {u"su"_s, -2}}), u"Sipariş boş."_s);
    EXPECT_TRUE(d->tedarikciSiparisleri.isEmpty());

    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 12}, {u"su"_s, 0}, {u"cips"_s, 6}},
                             {.id = u"tablet-1"_s, .yapan = u"Tablet"_s}),
              std::nullopt);
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 99}}, {.id = u"tablet-1"_s}), std::nullopt);
    ASSERT_EQ(d->tedarikciSiparisleri.size(), 1);
    EXPECT_EQ(bildirim.count(), 1);
    const TedarikciSiparisi& s = siparis(0);
    EXPECT_EQ(s.id, u"tablet-1"_s);
    EXPECT_EQ(s.kasiyer, u"Tablet"_s);
    EXPECT_EQ(s.kalemler, (QMap<QString, qint64>{{u"kola"_s, 12}, {u"cips"_s, 6}}));
    EXPECT_EQ(s.beklenen, Tarih::yerel(2026, 3, 10));
    EXPECT_TRUE(s.bekliyor());
    EXPECT_EQ(olay(*d), u"Ege Dağıtım siparişi verildi (Tablet) · 2 ürün, 18 adet"_s);
    EXPECT_EQ(ti::yoldaki(*d, u"kola"_s), 12);

    saat::ilerletDk(24 * 60);
    ASSERT_EQ(ti::siparisTeslimAl(*d, u"tablet-1"_s, {{u"kola"_s, 10}, {u"cips"_s, 6}, {u"su"_s, 3}, {u"yok"_s, 2}}),
              std::nullopt);
    EXPECT_EQ(siparis(0).durum, TedarikciSiparisi::durumTeslim);
    EXPECT_EQ(siparis(0).teslim, saat::simdi());
    EXPECT_EQ(siparis(0).gelen,
              (QMap<QString, qint64>{{u"kola"_s, 10}, {u"cips"_s, 6}, {u"su"_s, 3}, {u"yok"_s, 2}}));
    EXPECT_EQ(olay(*d), u"Ege Dağıtım teslimatı stoğa girdi · Kola 2 eksik"_s);
    EXPECT_EQ(d->urunler[0].stok, 16);
    EXPECT_EQ(d->urunler[1].stok, 13);
    ASSERT_EQ(d->stokHareketleri.size(), 3);
    EXPECT_EQ(d->stokHareketleri.back().aciklama, u"Ege Dağıtım teslimatı"_s);
    EXPECT_EQ(d->stokHareketleri.back().birimMaliyet, 1000);
    EXPECT_EQ(ti::yoldaki(*d, u"kola"_s), 0);

    EXPECT_EQ(ti::siparisTeslimAl(*d, u"tablet-1"_s, {{u"kola"_s, 2}}), u"Bu sipariş zaten kapandı."_s);
    EXPECT_EQ(ti::siparisTeslimAl(*d, u"yok"_s, {{u"kola"_s, 2}}), u"Sipariş bulunamadı."_s);
    const qsizetype olaySayisi = d->olaylar.size();
    ti::siparisIptal(*d, u"tablet-1"_s);
    EXPECT_EQ(siparis(0).durum, TedarikciSiparisi::durumTeslim);
    EXPECT_EQ(d->olaylar.size(), olaySayisi);

    // A waiting order of a supplier deleted from the list meanwhile.
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"su"_s, 4}}), std::nullopt);
    EXPECT_EQ(siparis(1).kasiyer, d->cashier());
    EXPECT_TRUE(siparis(1).id.startsWith(u"ts"_s));
    EXPECT_EQ(olay(*d), u"Ege Dağıtım siparişi verildi · 1 ürün, 4 adet"_s);
    d->tedarikciler.sil(0);
    ti::siparisIptal(*d, siparis(1).id);
    EXPECT_EQ(siparis(1).durum, TedarikciSiparisi::durumIptal);
    EXPECT_EQ(olay(*d), u"Tedarikçi siparişi iptal edildi"_s);
}

TEST_F(TedarikciIslemleriTest, OrderText)
{
    const QMap<QString, qint64> kalemler{{u"kola"_s, 30}, {u"su"_s, 6}, {u"cips"_s, 0}, {u"yok"_s, 2}};
    EXPECT_EQ(ti::siparisMetni(*d, u"t1"_s, kalemler),
              u"sipariş\n• Kola: 30 adet (2 koli)\n• Su: 6 adet\n• yok: 2 adet"_s);
    AppSettings ayarlar;
    ayarlar.isletmeAdi = u"Oyun Kalesi"_s;
    d->ayarlar = &ayarlar;
    EXPECT_TRUE(ti::siparisMetni(*d, u"t1"_s, kalemler).startsWith(u"Oyun Kalesi · sipariş\n• Kola"_s));
    d->ayarlar = nullptr;
}

TEST_F(TedarikciIslemleriTest, Reminders)
{
    // t1 visits today (Monday); t2 today and tomorrow; t3 tomorrow only;
    // t4 is inactive.
    d->tedarikciler.ekle(tedarikciYap(u"t2"_s, u"Marmara Gıda"_s, {1, 2}, {}));
    d->tedarikciler.ekle(tedarikciYap(u"t3"_s, u"Kuzey"_s, {2}, {3}));
    Tedarikci pasif = tedarikciYap(u"t4"_s, u"Eski Firma"_s, {1, 2}, {});
    pasif.aktif = false;
    d->tedarikciler.ekle(pasif);
    satisGecmisi(u"kola"_s, pazartesi.addDays(-30), 28, 14);

    // An order of t2 cancelled today does not count; one placed today does.
    ti::siparisVer(*d, u"t2"_s, {{u"su"_s, 1}}, {.id = u"iptal"_s});
    ti::siparisIptal(*d, u"iptal"_s);
    auto l = ti::tedarikciHatirlatmalari(*d, pazartesi);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], (std::pair<QString, QString>(u"Bugün Ege Dağıtım geliyor"_s, u"Sipariş listesi hazır · 1 ürün"_s)));
    EXPECT_EQ(l[1], (std::pair<QString, QString>(u"Bugün Marmara Gıda geliyor"_s, u"Sipariş gerekmiyor görünüyor"_s)));
    EXPECT_EQ(l[2], (std::pair<QString, QString>(u"Yarın Kuzey geliyor"_s, u"Sipariş listesi Tedarikçiler ekranında"_s)));

    ti::siparisVer(*d, u"t2"_s, {{u"su"_s, 1}, {u"cips"_s, 2}});
    ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 24}});
    l = ti::tedarikciHatirlatmalari(*d, pazartesi);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].first, u"Yarın Marmara Gıda geliyor"_s);
    EXPECT_EQ(l[1].first, u"Yarın Kuzey geliyor"_s);

    // Two days later: t2's order (due Tuesday) is late, t1's (due Tuesday)
    // too; a Wednesday with no visits.
    l = ti::tedarikciHatirlatmalari(*d, pazartesi.addDays(2));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], (std::pair<QString, QString>(u"Marmara Gıda teslimatı gecikti"_s,
                                                 u"10.03 gelecekti · teslim alındıysa işaretle"_s)));
    EXPECT_EQ(l[1].first, u"Ege Dağıtım teslimatı gecikti"_s);

    // On Tuesday both are due.
    l = ti::tedarikciHatirlatmalari(*d, pazartesi.addDays(1));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].first, u"Bugün Marmara Gıda geliyor"_s);
    EXPECT_EQ(l[1].first, u"Bugün Kuzey geliyor"_s);
    EXPECT_EQ(l[2], (std::pair<QString, QString>(u"Bugün Marmara Gıda teslimatı"_s,
                                                 u"2 ürün · gelince \"Teslim al\" de"_s)));
    EXPECT_EQ(l[3].first, u"Bugün Ege Dağıtım teslimatı"_s);
}

TEST_F(TedarikciIslemleriTest, SavingDeletingAndWaitingOrders)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(ti::tedarikciKaydet(*d, tedarikciYap(u"t2"_s, u"  "_s, {1}, {})), u"Firma adı boş olamaz."_s);
    EXPECT_EQ(ti::tedarikciKaydet(*d, tedarikciYap(u"t2"_s, u"Kuzey"_s, {}, {2})),
              u"Satıcının geldiği en az bir gün seç."_s);
    EXPECT_EQ(bildirim.count(), 0);
    EXPECT_EQ(ti::tedarikciKaydet(*d, tedarikciYap(u"t2"_s, u"Kuzey"_s, {3}, {})), std::nullopt);
    EXPECT_EQ(ti::tedarikciKaydet(*d, tedarikciYap(u"t2"_s, u"Kuzey Gıda"_s, {3}, {})), std::nullopt);
    EXPECT_EQ(d->tedarikciler.size(), 2);
    EXPECT_EQ(ti::tedarikci(*d, u"t2"_s)->ad, u"Kuzey Gıda"_s);

    ti::tedarikciSil(*d, u"t1"_s);
    ti::tedarikciSil(*d, u"yok"_s);
    EXPECT_EQ(bildirim.count(), 3);
    ASSERT_EQ(ti::aktifTedarikciler(*d).size(), 1);
    EXPECT_EQ(ti::aktifTedarikciler(*d).front().id, u"t2"_s);
    EXPECT_FALSE(ti::tedarikci(*d, u"t1"_s)->aktif);
    EXPECT_TRUE(d->olaylar.isEmpty());

    // Waiting orders by expected day; an order without one goes by its date.
    ti::siparisVer(*d, u"t2"_s, {{u"su"_s, 1}}, {.id = u"a"_s}); // Tuesday
    ti::siparisVer(*d, u"t1"_s, {{u"su"_s, 1}}, {.id = u"b"_s}); // Tuesday
    TedarikciSiparisi eski;
    eski.id = u"c"_s;
    eski.tedarikci = u"t1"_s;
    eski.tarih = pazartesi.addDays(-1);
    eski.kalemler = {{u"su"_s, 1}};
    d->tedarikciSiparisleri.ekle(eski);
    ti::siparisIptal(*d, u"a"_s);
    QStringList idler;
    for (const TedarikciSiparisi& s : ti::bekleyenSiparisler(*d))
        idler << s.id;
    EXPECT_EQ(idler, (QStringList{u"c"_s, u"b"_s}));
}

} // namespace

// A case size is a count of units however the owner's app writes it: a
// number, a text of digits or a real reads held to 0 … 9.999.999, so the
// supplier saved from it keeps that and the suggestion rounds to it. Çay
// needs 10 (critical 10, none in stock, nothing sold).
TEST_F(TedarikciIslemleriTest, CaseSizesHeldToTheCountBoundHoweverWritten)
{
    d->urunler.append(tedarikUrunu(u"cay"_s, u"Çay"_s, 0, 10));
    constexpr qint64 enFazla = StokIslemleri::enBuyukAdet;
    struct Durum
    {
        const char* koli;
        qint64 okunan;
        qint64 oneri;
    };
    const Durum durumlar[] = {
        {"24", 24, 24},
        {R"("24")", 24, 24},
        {"24.0", 24, 24},
        {"9999999", enFazla, enFazla},
        {R"("1000000000000000")", enFazla, enFazla},
        {"1000000000000000", enFazla, enFazla},
        {"1e15", enFazla, enFazla},
        {R"("9223372036854775807")", enFazla, enFazla},
        {"9223372036854775807", enFazla, enFazla},
        {R"("-24")", 0, 10},
        {"-9223372036854775808", 0, 10},
        {R"("yirmi dört")", 0, 10},
    };
    for (const Durum& c : durumlar) {
        const std::string belge =
            std::string(R"({"id":"t2","ad":"Kuzey","ziyaret":[1],"urunler":["cay"],"koliler":{"cay":)") + c.koli + "}}";
        const Tedarikci t = Tedarikci::fromJson(json::coz(belge).value().as_object());
        EXPECT_EQ(t.koliler.value(u"cay"_s), c.okunan) << c.koli;
        ASSERT_EQ(ti::tedarikciKaydet(*d, t), std::nullopt) << c.koli;
        EXPECT_EQ(ti::tedarikci(*d, u"t2"_s)->koliler.value(u"cay"_s), c.okunan) << c.koli;
        const QList<ti::SiparisOnerisi> l = ti::siparisOnerisi(*d, u"t2"_s, pazartesi);
        ASSERT_EQ(l.size(), 1) << c.koli;
        EXPECT_EQ(l[0].koli, c.okunan) << c.koli;
        EXPECT_EQ(l[0].oneri, c.oneri) << c.koli;
    }
}

// Counts stored before they were bounded, however far off: a product's
// stock and critical stock, the units of waiting orders and a sale
// movement read held to the count bound, so the suggestion is what those
// counts ask, never a wrapped or a runaway one, and never more than an
// order takes (in whole cases when the supplier sells by the case). The
// order must last 8 days.
TEST_F(TedarikciIslemleriTest, StoredCountsReadHeldToTheCountBound)
{
    constexpr qint64 enFazla = StokIslemleri::enBuyukAdet;
    struct Durum
    {
        const char* ad;
        const char* stok;
        const char* kritik;
        std::vector<const char*> yolda;
        const char* satilan; // nullptr: nothing sold
        qint64 okunanStok;
        qint64 okunanKritik;
        qint64 yoldaki;
        qint64 oneri;
        qint64 koli = 0;
    };
    // The most an order takes in cases of 24.
    constexpr qint64 koliyle = enFazla - enFazla % 24;
    const Durum durumlar[] = {
        {"as written", "0", "10", {}, nullptr, 0, 10, 0, 10},
        {"critical at the end of qint64", "0", "9223372036854775807", {}, nullptr, 0, enFazla, 0, enFazla},
        {"critical as a huge real", "0", "1e18", {}, nullptr, 0, enFazla, 0, enFazla},
        {"stock at the start of qint64", "-9223372036854775808", "10", {}, nullptr, -enFazla, 10, 0, enFazla},
        {"the same in a text", R"("-9223372036854775808")", "10", {}, nullptr, -enFazla, 10, 0, enFazla},
        {"the same in cases of 24", "-9223372036854775808", "10", {}, nullptr, -enFazla, 10, 0, koliyle, 24},
        {"stock and critical at both ends", "-9223372036854775808", "9223372036854775807", {}, nullptr, -enFazla,
         enFazla, 0, enFazla},
        {"just under the bound, cases round past it", "0", "9999990", {}, nullptr, 0, 9'999'990, 0, koliyle, 24},
        {"cases as large as the bound", "-9223372036854775808", "10", {}, nullptr, -enFazla, 10, 0, enFazla,
         enFazla},
        {"stock at the end of qint64", "9223372036854775807", "10", {}, nullptr, enFazla, 10, 0, 0},
        {"units on the way below zero", "0", "10", {"-9223372036854775807"}, nullptr, 0, 10, 0, 10},
        {"two orders at the end of qint64", "0", "10", {"9223372036854775807", "9223372036854775807"}, nullptr, 0,
         10, 2 * enFazla, 0},
        {"a sale beyond the bound yesterday", "0", "10", {}, "-9223372036854775807", 0, 10, 0, enFazla},
        {"the same in cases of 24", "0", "10", {}, "-9223372036854775807", 0, 10, 0, koliyle, 24},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = DareStore::bos();
        Tedarikci t = tedarikciYap(u"t2"_s, u"Kuzey"_s, {1}, {});
        t.urunler = {u"cay"_s};
        if (c.koli)
            t.koliler = {{u"cay"_s, c.koli}};
        d->tedarikciler.ekle(t);
        const auto oku = [](const std::string& metin) { return json::coz(metin).value().as_object(); };
        d->urunler.append(Product::fromJson(oku(std::string(R"({"id":"cay","name":"Çay","stok":)") + c.stok
                                                + R"(,"kritikStok":)" + c.kritik + "}")));
        int n = 0;
        for (const char* adet : c.yolda)
            d->tedarikciSiparisleri.ekle(TedarikciSiparisi::fromJson(
                oku(R"({"id":"ts)" + std::to_string(++n) + R"(","tedarikci":"t2","kalemler":{"cay":)" + adet + "}}")));
        if (c.satilan)
            d->stokHareketleri.ekle(StokHareket::fromJson(oku(std::string(R"({"id":"s1","urunId":"cay","tur":"satis",)")
                                                              + R"("tarih":"2026-03-08T09:30:00.000","adet":)"
                                                              + c.satilan + "}")));

        const QList<ti::SiparisOnerisi> l = ti::siparisOnerisi(*d, u"t2"_s, pazartesi);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].gun, 8);
        EXPECT_EQ(l[0].stok, c.okunanStok);
        EXPECT_EQ(l[0].kritikStok, c.okunanKritik);
        EXPECT_EQ(l[0].yoldaki, c.yoldaki);
        EXPECT_EQ(l[0].oneri, c.oneri);
        // What is suggested can be ordered.
        if (l[0].oneri > 0) {
            EXPECT_EQ(ti::siparisVer(*d, u"t2"_s, {{u"cay"_s, l[0].oneri}}), std::nullopt);
        }
    }
}

// A supplier handed to the save with a case size beyond the count bound or
// below zero is refused whole: nothing changes, nobody is told.
TEST_F(TedarikciIslemleriTest, SaveRefusesCaseSizesPastTheCountBound)
{
    const QString enFazla = u"Koli adedi en fazla 9.999.999 olabilir."_s;
    struct Durum
    {
        qint64 koli;
        std::optional<QString> cevap;
    };
    const Durum durumlar[] = {
        {-1, u"Koli adedi eksi olamaz."_s},
        {std::numeric_limits<qint64>::min(), u"Koli adedi eksi olamaz."_s},
        {StokIslemleri::enBuyukAdet + 1, enFazla},
        {1'000'000'000'000'000, enFazla},
        {std::numeric_limits<qint64>::max(), enFazla},
        {0, std::nullopt},
        {StokIslemleri::enBuyukAdet, std::nullopt},
    };
    for (const Durum& c : durumlar) {
        const Tedarikci once = *ti::tedarikci(*d, u"t1"_s);
        Tedarikci t = once;
        t.ad = u"Ege Dağıtım A.Ş."_s;
        t.koliler.insert(u"cips"_s, c.koli);
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        EXPECT_EQ(ti::tedarikciKaydet(*d, t), c.cevap) << c.koli;
        EXPECT_EQ(*ti::tedarikci(*d, u"t1"_s), c.cevap ? once : t) << c.koli;
        EXPECT_EQ(bildirim.count(), c.cevap ? 0 : 1) << c.koli;
    }
}

// A critical stock stored before counts were bounded, near the end of
// qint64: rounding the suggestion up to whole cases never wraps round to a
// negative one, and it stops at the most an order takes in whole cases.
TEST_F(TedarikciIslemleriTest, CaseRoundingOfAHugeSuggestionNeverWraps)
{
    constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();
    d->urunler.append(tedarikUrunu(u"cay"_s, u"Çay"_s, 0, enBuyuk - 5));
    Tedarikci t = *ti::tedarikci(*d, u"t1"_s);
    t.urunler = {u"cay"_s};
    t.koliler = {{u"cay"_s, 24}};
    ASSERT_EQ(ti::tedarikciKaydet(*d, t), std::nullopt);
    const QList<ti::SiparisOnerisi> l = ti::siparisOnerisi(*d, u"t1"_s, pazartesi);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].oneri, StokIslemleri::enBuyukAdet - StokIslemleri::enBuyukAdet % 24);
}
