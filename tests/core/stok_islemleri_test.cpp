#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/stok_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

Product stokUrunu(const QString& id, const QString& ad, qint64 stok, qint64 maliyet = 1000, qint64 fiyat = 2500,
             bool takip = true)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.stok = stok;
    p.maliyet = maliyet;
    p.price = fiyat;
    p.stokTakibi = takip;
    return p;
}

BillLine urunSatiri(const QString& urunId, int n)
{
    BillLine l;
    l.id = urunId + u'-' + QString::number(n);
    l.kind = LineKind::urun;
    l.title = urunId;
    l.amount = 2500;
    l.grup = urunId;
    return l;
}

class StokIslemleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 9, 14, 30));
        d = DareStore::bos();
        d->urunler = {stokUrunu(u"kola"_s, u"Kola"_s, 5), stokUrunu(u"su"_s, u"Su"_s, 20, 300, 1000),
                      stokUrunu(u"cay"_s, u"Çay"_s, 0, 200, 1500, false)};
    }
    void TearDown() override { saat::serbest(); }

    const Product& p(const QString& id) const
    {
        for (const Product& u : d->urunler)
            if (u.id == id)
                return u;
        throw std::runtime_error("ürün yok");
    }

    // Units explained by the movements must equal the count on record.
    qint64 hareketToplami(const QString& id) const
    {
        qint64 t = 0;
        for (const StokHareket& h : d->stokHareketleri)
            if (h.urunId == id)
                t += h.adet;
        return t;
    }

    // Two units of kola on an open session, one on a waiting bill.
    void kolaAyir()
    {
        Session s(*d->stationById(u"ps1"_s), saat::simdi(), SessionConfig{});
        s.bill.addLine(urunSatiri(u"kola"_s, 1));
        s.bill.addLine(urunSatiri(u"kola"_s, 2));
        s.bill.addLine(urunSatiri(u"su"_s, 1));
        d->oturumlar.insert(u"ps1"_s, s);
        Bekleyen b(u"bk1"_s, u"Ali"_s, saat::simdi());
        b.hesap.addLine(urunSatiri(u"kola"_s, 3));
        d->bekleyenler.ekle(b);
    }

    std::unique_ptr<DareStore> d;
};

TEST_F(StokIslemleriTest, SellableUnitsSubtractOpenAndWaitingBills)
{
    kolaAyir();
    EXPECT_EQ(StokIslemleri::satilabilirAdet(*d, p(u"kola"_s)), 2);
    EXPECT_EQ(StokIslemleri::satilabilirAdet(*d, p(u"su"_s)), 19);
    EXPECT_EQ(StokIslemleri::satilabilirAdet(*d, p(u"cay"_s)), std::nullopt);

    struct Durum
    {
        qint64 stok;
        qint64 istenen;
        std::optional<QString> sonuc;
    };
    // With the three reserved units of kolaAyir.
    const Durum durumlar[] = {
        {5, 2, std::nullopt},
        {5, 3, u"Kola stokta 2 adet kaldı."_s},
        {4, 1, std::nullopt},
        {3, 1, u"Kola stokta yok, satışa kapalı."_s},
        {0, 1, u"Kola stokta yok, satışa kapalı."_s},
        {-1, 1, u"Kola stokta yok, satışa kapalı."_s},
    };
    for (const Durum& c : durumlar) {
        Product k = p(u"kola"_s);
        k.stok = c.stok;
        EXPECT_EQ(StokIslemleri::stokKontrol(*d, k, c.istenen), c.sonuc) << c.stok << " / " << c.istenen;
    }
    // An untracked product is never refused.
    EXPECT_EQ(StokIslemleri::stokKontrol(*d, p(u"cay"_s), 1000), std::nullopt);
}

TEST_F(StokIslemleriTest, StockModuleOffMeansNoLimit)
{
    AppSettings ayarlar;
    ayarlar.modulDegistir(Modul::stok, false);
    d->ayarlar = &ayarlar;
    Product k = p(u"kola"_s);
    k.stok = 0;
    EXPECT_EQ(StokIslemleri::satilabilirAdet(*d, k), std::nullopt);
    EXPECT_EQ(StokIslemleri::stokKontrol(*d, k, 5), std::nullopt);
    d->ayarlar = nullptr;
}

TEST_F(StokIslemleriTest, SaleDeductionKeepsBillAndTimeAndDoesNotNotify)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const Tarih kapanis = Tarih::yerel(2026, 3, 9, 14, 12, 5, 123, 456);
    StokIslemleri::stokDus(*d, u"kola"_s, 3, u"hesap-1"_s, kapanis);
    EXPECT_EQ(p(u"kola"_s).stok, 2);
    ASSERT_EQ(d->stokHareketleri.size(), 1);
    const StokHareket& h = d->stokHareketleri.back();
    EXPECT_EQ(h.tur, StokTuru::satis);
    EXPECT_EQ(h.adet, -3);
    EXPECT_EQ(h.birimMaliyet, 1000);
    EXPECT_EQ(h.ref, u"hesap-1"_s);
    EXPECT_EQ(h.tarih.us(), kapanis.us());
    EXPECT_TRUE(h.id.startsWith(u"s"_s));

    // Untracked, unknown and no units: nothing at all.
    StokIslemleri::stokDus(*d, u"cay"_s, 2, u"hesap-1"_s, kapanis);
    StokIslemleri::stokDus(*d, u"yok"_s, 2, u"hesap-1"_s, kapanis);
    StokIslemleri::stokDus(*d, u"su"_s, 0, u"hesap-1"_s, kapanis);
    EXPECT_EQ(d->stokHareketleri.size(), 1);
    EXPECT_EQ(p(u"cay"_s).stok, 0);
    EXPECT_EQ(p(u"su"_s).stok, 20);
    EXPECT_EQ(bildirim.count(), 0);
}

TEST_F(StokIslemleriTest, ProductSaveChecksEveryBarcodeAndWritesOpeningStock)
{
    Product cips = stokUrunu(u"cips"_s, u"Cips"_s, 12);
    cips.barkod = u"111,222"_s;
    EXPECT_EQ(StokIslemleri::urunKaydet(*d, cips), std::nullopt);
    ASSERT_EQ(d->stokHareketleri.size(), 1);
    EXPECT_EQ(d->stokHareketleri.back().tur, StokTuru::giris);
    EXPECT_EQ(d->stokHareketleri.back().adet, 12);
    EXPECT_EQ(d->stokHareketleri.back().aciklama, u"Açılış stoğu"_s);

    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    struct Durum
    {
        const char* barkod;
        std::optional<QString> sonuc;
    };
    const Durum durumlar[] = {
        {" 123 , , 456 ", std::nullopt},
        {"999, 222", u"Bu barkod \"Cips\" ürününde kayıtlı."_s},
        {"111", u"Bu barkod \"Cips\" ürününde kayıtlı."_s},
        {"1112", std::nullopt},
    };
    for (const Durum& c : durumlar) {
        Product su = p(u"su"_s);
        su.barkod = QString::fromUtf8(c.barkod);
        EXPECT_EQ(StokIslemleri::urunKaydet(*d, su), c.sonuc) << c.barkod;
    }
    // A refused save leaves the stored barcode as the last accepted one.
    EXPECT_EQ(p(u"su"_s).barkod, u"1112"_s);
    EXPECT_EQ(bildirim.count(), 2);
    // The product itself may keep its own barcodes when saved again.
    cips.stok = 20;
    EXPECT_EQ(StokIslemleri::urunKaydet(*d, cips), std::nullopt);
    EXPECT_EQ(d->stokHareketleri.size(), 1);
}

TEST_F(StokIslemleriTest, StaleProductDialogDoesNotUndoSales)
{
    // The product dialog opened with 5 units; meanwhile a bill closed with 3.
    Product acikPencere = p(u"kola"_s);
    StokIslemleri::stokDus(*d, u"kola"_s, 3, u"h1"_s, saat::simdi());
    acikPencere.name = u"Kola 33 cl"_s;
    acikPencere.price = 3000;
    EXPECT_EQ(StokIslemleri::urunKaydet(*d, acikPencere), std::nullopt);
    EXPECT_EQ(p(u"kola"_s).name, u"Kola 33 cl"_s);
    EXPECT_EQ(p(u"kola"_s).price, 3000);
    EXPECT_EQ(p(u"kola"_s).stok, 2);
    EXPECT_EQ(d->stokHareketleri.size(), 1);
}

TEST_F(StokIslemleriTest, NewUntrackedProductWithStockGetsItsMovement)
{
    Product tost = stokUrunu(u"tost"_s, u"Tost"_s, 7, 500, 1500, false);
    StokIslemleri::urunKaydet(*d, tost);
    ASSERT_EQ(d->stokHareketleri.size(), 1);
    EXPECT_EQ(hareketToplami(u"tost"_s), 7);
    // No stock, no movement.
    StokIslemleri::urunKaydet(*d, stokUrunu(u"simit"_s, u"Simit"_s, 0));
    EXPECT_EQ(d->stokHareketleri.size(), 1);
}

TEST_F(StokIslemleriTest, MovementsExplainTheCountThroughASequence)
{
    // Every product starts with its opening movement, as a save would write it.
    d->urunler.clear();
    StokIslemleri::urunKaydet(*d, stokUrunu(u"kola"_s, u"Kola"_s, 5));
    StokIslemleri::urunKaydet(*d, stokUrunu(u"su"_s, u"Su"_s, 20, 300, 1000));

    StokIslemleri::stokGirisi(*d, u"kola"_s, 24, u"Alış"_s, 900);
    EXPECT_EQ(p(u"kola"_s).maliyet, 900);
    EXPECT_EQ(d->stokHareketleri.back().birimMaliyet, 900);
    StokIslemleri::stokGirisi(*d, u"kola"_s, -4, u"Düzeltme"_s);
    EXPECT_EQ(p(u"kola"_s).maliyet, 900);
    StokIslemleri::stokGirisi(*d, u"kola"_s, 0, u"hiç"_s);
    StokIslemleri::fireYaz(*d, u"kola"_s, 2, u"Patlak kutu"_s);
    StokIslemleri::fireYaz(*d, u"kola"_s, 0);
    StokIslemleri::stokDus(*d, u"kola"_s, 6, u"h1"_s, saat::simdi());
    EXPECT_EQ(StokIslemleri::sayimYap(*d, u"kola"_s, 15, QString()), -2);
    EXPECT_EQ(d->stokHareketleri.back().aciklama, u"Sayım: 17 → 15"_s);
    EXPECT_EQ(StokIslemleri::sayimYap(*d, u"kola"_s, 15, QString()), 0);
    EXPECT_EQ(StokIslemleri::sayimYap(*d, u"yok"_s, 15, QString()), 0);
    StokIslemleri::personelTuketimiYaz(*d, u"Selim"_s, {{u"kola"_s, 1}, {u"su"_s, 2}});

    EXPECT_EQ(p(u"kola"_s).stok, 14);
    EXPECT_EQ(p(u"su"_s).stok, 18);
    EXPECT_EQ(hareketToplami(u"kola"_s), 14);
    EXPECT_EQ(hareketToplami(u"su"_s), 18);

    const QList<StokHareket> kola = StokIslemleri::urunHareketleri(*d, u"kola"_s);
    ASSERT_EQ(kola.size(), 7);
    EXPECT_EQ(kola.front().tur, StokTuru::personel);
    EXPECT_EQ(kola.back().aciklama, u"Açılış stoğu"_s);
    EXPECT_EQ(d->stokHareketleri[2].tur, StokTuru::giris);
    EXPECT_EQ(d->stokHareketleri[4].tur, StokTuru::fire);
    EXPECT_EQ(d->stokHareketleri[4].adet, -2);
    EXPECT_EQ(d->stokHareketleri[4].aciklama, u"Patlak kutu"_s);
}

TEST_F(StokIslemleriTest, FullCountWithDifferences)
{
    d->urunler.append(stokUrunu(u"tost"_s, u"Tost"_s, 10, 400, 1200));
    AppSettings ayarlar;
    d->ayarlar = &ayarlar;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);

    const SayimKaydi k = StokIslemleri::sayimKaydet(
        *d, {{u"kola"_s, 8}, {u"yok"_s, 3}, {u"su"_s, 20}, {u"tost"_s, 7}});
    ASSERT_EQ(k.satirlar.size(), 3);
    EXPECT_EQ(k.satirlar[0].urunAdi, u"Kola"_s);
    EXPECT_EQ(k.satirlar[0].kayitta, 5);
    EXPECT_EQ(k.satirlar[0].sayilan, 8);
    EXPECT_EQ(k.satirlar[2].kayitta, 10);
    EXPECT_EQ(k.maliyetFarki(), 3 * 1000 - 3 * 400);
    EXPECT_EQ(k.satisFarki(), 3 * 2500 - 3 * 1200);
    EXPECT_EQ(k.fazlaAdet(), 3);
    EXPECT_EQ(k.eksikAdet(), 3);
    EXPECT_TRUE(k.id.startsWith(u"sy"_s));

    EXPECT_EQ(p(u"kola"_s).stok, 8);
    EXPECT_EQ(p(u"tost"_s).stok, 7);
    ASSERT_EQ(d->stokHareketleri.size(), 2);
    EXPECT_EQ(d->stokHareketleri[0].tur, StokTuru::sayim);
    EXPECT_EQ(d->stokHareketleri[0].adet, 3);
    EXPECT_EQ(d->stokHareketleri[0].aciklama, u"Sayım 09.03.2026: 5 → 8"_s);
    EXPECT_EQ(d->stokHareketleri[1].adet, -3);
    ASSERT_EQ(d->sayimlar.size(), 1);

    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Okuyucu b(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b["tur"]), u"stok_sayimi"_s);
    EXPECT_EQ(json::jInt(b["farkliUrun"]), 2);
    EXPECT_EQ(json::jInt(b["maliyetFarki"]), 1800);
    EXPECT_EQ(json::jInt(b["satisFarki"]), 3900);
    EXPECT_GE(bildirim.count(), 1);

    // A count that finds everything as recorded: the record only.
    const qsizetype hareket = d->stokHareketleri.size();
    StokIslemleri::sayimKaydet(*d, {{u"kola"_s, 8}, {u"su"_s, 20}});
    EXPECT_EQ(d->sayimlar.size(), 2);
    EXPECT_EQ(d->stokHareketleri.size(), hareket);
    EXPECT_EQ(d->bildirimler.size(), 1);
    d->ayarlar = nullptr;
}

TEST_F(StokIslemleriTest, FullCountFindingThreeMore)
{
    const SayimKaydi k = StokIslemleri::sayimKaydet(*d, {{u"kola"_s, 8}});
    EXPECT_EQ(k.maliyetFarki(), 3000);
    EXPECT_EQ(k.satisFarki(), 7500);
}

TEST_F(StokIslemleriTest, StaffConsumptionAndItsCost)
{
    saat::sabitle(Tarih::yerel(2026, 3, 9, 10));
    StokIslemleri::personelTuketimiYaz(*d, u"Selim"_s, {{u"kola"_s, 2}, {u"cay"_s, 3}, {u"yok"_s, 1}, {u"su"_s, 0}});
    saat::sabitle(Tarih::yerel(2026, 3, 9, 12));
    StokIslemleri::personelTuketimiYaz(*d, u"Ayşe"_s, {{u"su"_s, 1}});
    StokIslemleri::personelTuketimiYaz(*d, u"Selim"_s, {{u"su"_s, 4}});

    EXPECT_EQ(p(u"kola"_s).stok, 3);
    EXPECT_EQ(p(u"cay"_s).stok, 0); // untracked: movement only
    ASSERT_EQ(d->stokHareketleri.size(), 4);
    const StokHareket& cay = d->stokHareketleri[1];
    EXPECT_EQ(cay.tur, StokTuru::personel);
    EXPECT_EQ(cay.adet, -3);
    EXPECT_EQ(cay.kasiyer, u"Selim"_s);
    EXPECT_EQ(cay.aciklama, u"Personel: Selim"_s);
    EXPECT_FALSE(cay.ref.has_value());
    EXPECT_EQ(d->stokHareketleri[0].tarih, cay.tarih);

    const Tarih bas = Tarih::yerel(2026, 3, 9, 10);
    const Tarih bit = Tarih::yerel(2026, 3, 9, 12);
    EXPECT_EQ(StokIslemleri::personelTuketimleri(*d, bas, bit).size(), 2);
    EXPECT_EQ(StokIslemleri::personelTuketimleri(*d, bas.addUs(1), bit.addUs(1)).size(), 2);
    const auto maliyetler = StokIslemleri::personelMaliyetleri(*d, bas, bit.addSecs(1));
    ASSERT_EQ(maliyetler.size(), 2);
    EXPECT_EQ(maliyetler[0], (std::pair<QString, qint64>(u"Selim"_s, 2 * 1000 + 3 * 200 + 4 * 300)));
    EXPECT_EQ(maliyetler[1], (std::pair<QString, qint64>(u"Ayşe"_s, 300)));
}

TEST_F(StokIslemleriTest, ListsAndValue)
{
    d->urunler.append(stokUrunu(u"tost"_s, u"Tost"_s, -2, 400));
    d->urunler[0].kritikStok = 5;
    d->urunler[0].kategori = u"İçecek"_s;
    d->urunler[1].kategori = u"İçecek"_s;
    Product pasif = stokUrunu(u"eski"_s, u"Eski"_s, 0);
    pasif.aktif = false;
    d->urunler.append(pasif);

    QStringList kritik;
    for (const Product& u : StokIslemleri::kritikUrunler(*d))
        kritik << u.id;
    EXPECT_EQ(kritik, (QStringList{u"kola"_s, u"tost"_s}));
    EXPECT_EQ(StokIslemleri::stokDegeri(*d), 5 * 1000 + 20 * 300);
    EXPECT_EQ(StokIslemleri::urunKategorileri(*d), (QStringList{u"İçecek"_s, u"Diğer"_s}));

    StokIslemleri::urunPasifYap(*d, u"kola"_s, true);
    EXPECT_FALSE(p(u"kola"_s).aktif);
    StokIslemleri::urunPasifYap(*d, u"kola"_s, false);
    EXPECT_TRUE(p(u"kola"_s).aktif);
    StokIslemleri::urunPasifYap(*d, u"yok"_s, true);
    EXPECT_EQ(d->urunler.size(), 5);
}

} // namespace

// Older workbook imports stored costs below zero. Such a product can still
// be renamed, repriced or given a proper cost; a save that sets a cost below
// zero, on it or on any other product, is refused and changes nothing.
TEST_F(StokIslemleriTest, StoredNegativeCostRefusedOnlyWhenTheSaveSetsIt)
{
    Product eski = stokUrunu(u"gazoz"_s, u"Gazoz"_s, 4, -500);
    d->urunler.append(eski);
    const QString eksi = u"Alış fiyatı eksi olamaz."_s;
    struct Durum
    {
        const char* ad;
        QString id;
        std::function<void(Product&)> degistir;
        std::optional<QString> sonuc;
    };
    const Durum durumlar[] = {
        {"renamed, its cost as stored", u"gazoz"_s, [](Product& u) { u.name = u"Gazoz 33 cl"_s; }, std::nullopt},
        {"repriced", u"gazoz"_s, [](Product& u) { u.price = 3000; }, std::nullopt},
        {"another cost below zero", u"gazoz"_s, [](Product& u) { u.maliyet = -100; }, eksi},
        {"a proper cost", u"gazoz"_s, [](Product& u) { u.maliyet = 700; }, std::nullopt},
        {"back below zero", u"gazoz"_s, [](Product& u) { u.maliyet = -500; }, eksi},
        {"a stored cost set below zero", u"su"_s, [](Product& u) { u.maliyet = -1; }, eksi},
        {"a new product below zero", u"simit"_s, [](Product& u) { u.maliyet = -1; }, eksi},
    };
    for (const Durum& c : durumlar) {
        const auto bulunan = std::find_if(d->urunler.cbegin(), d->urunler.cend(),
                                          [&](const Product& u) { return u.id == c.id; });
        const std::optional<Product> once =
            bulunan == d->urunler.cend() ? std::nullopt : std::optional<Product>(*bulunan);
        Product yeni = once.value_or(stokUrunu(c.id, u"Simit"_s, 0));
        c.degistir(yeni);
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        EXPECT_EQ(StokIslemleri::urunKaydet(*d, yeni), c.sonuc) << c.ad;
        EXPECT_EQ(bildirim.count(), c.sonuc ? 0 : 1) << c.ad;
        if (c.sonuc) {
            if (once)
                EXPECT_EQ(p(c.id), *once) << c.ad;
            else
                EXPECT_THROW(p(c.id), std::runtime_error) << c.ad;
        } else {
            EXPECT_EQ(p(c.id), yeni) << c.ad;
        }
    }
    EXPECT_EQ(p(u"gazoz"_s).name, u"Gazoz 33 cl"_s);
    EXPECT_EQ(p(u"gazoz"_s).price, 3000);
    EXPECT_EQ(p(u"gazoz"_s).maliyet, 700);
}
