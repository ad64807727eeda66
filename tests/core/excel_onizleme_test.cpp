// The import's preview and apply: headers, blank rows, the station,
// customer and product rules, a barcode claimed twice in one file, numbers
// that could be read two ways, and what the store holds afterwards.

#include "dare_degisiklik_yardim.h"
#include "excel_yardim.h"
#include "ortak/bellek_olcumu.h"

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/urun_aktarim_islemleri.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;
using namespace excel_aktarim;
using namespace excel_test;

namespace {

using Hatalar = QList<std::pair<int, QString>>;

class ExcelOnizlemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 9, 14, 0));
        d = kur();
    }
    void TearDown() override { saat::serbest(); }

    // The venue of every test: three products, one of them inactive, and a
    // customer.
    static std::unique_ptr<DareStore> kur()
    {
        auto d = DareStore::bos();
        d->odalar = {u"Ana salon"_s, u"VIP oda"_s};
        Product kola;
        kola.id = u"u1"_s;
        kola.name = u"Kola"_s;
        kola.price = 2500;
        kola.kategori = u"İçecek"_s;
        kola.barkod = u"111"_s;
        kola.stok = 40;
        kola.kritikStok = 5;
        kola.maliyet = 1000;
        kola.hizli = false;
        Product su = kola;
        su.id = u"u2"_s;
        su.name = u"Su"_s;
        su.barkod = u"222, 223"_s;
        Product eski = kola;
        eski.id = u"u3"_s;
        eski.name = u"Eski Gazoz"_s;
        eski.barkod = u"333"_s;
        eski.aktif = false;
        d->urunler = {kola, su, eski};

        Musteri ali;
        ali.id = u"m1"_s;
        ali.ad = u"Ali Yılmaz"_s;
        ali.telefon = u"0532 111 22 33"_s;
        ali.not_ = u"Cuma gelir"_s;
        ali.limit = 50000;
        ali.uyeNo = u"1001"_s;
        ali.uyeSifreOzet = u"abc123"_s;
        ali.uygulamaUid = u"uid-1"_s;
        ali.kayitTarihi = Tarih::yerel(2025, 1, 2);
        d->musteriler.ekle(ali);
        return d;
    }

    ExcelOnizleme onizle(ExcelTuru t, const QStringList& l) { return excelOnizle(*d, t, satirlar(l)); }

    const Product* urun(const QString& ad) const
    {
        for (const Product& p : d->urunler)
            if (p.name == ad)
                return &p;
        return nullptr;
    }

    std::unique_ptr<DareStore> d;
};

} // namespace

TEST(ExcelSayi, YazilisBicimleri)
{
    const struct
    {
        QString metin;
        bool sayisal;
        std::optional<double> deger;
    } durumlar[] = {
        {u"12,50 TL"_s, false, 12.5},
        {u"12.5"_s, false, 12.5},
        {u"₺12,5"_s, false, 12.5},
        {u" 12 tl "_s, false, 12.0},
        {u"1.250,00"_s, false, 1250.0},
        {u"1250"_s, false, 1250.0},
        {u"-3"_s, false, -3.0},
        {u"0,5"_s, false, 0.5},
        // A thousand or one and a quarter: not guessed.
        {u"1.250"_s, false, std::nullopt},
        {u"12.500 TL"_s, false, std::nullopt},
        // A numeric cell holds a number, whatever its digits.
        {u"1.25"_s, true, 1.25},
        {u"1.125"_s, true, 1.125},
        {u"1.250.000"_s, false, std::nullopt},
        {u""_s, false, std::nullopt},
        {u"TL"_s, false, std::nullopt},
        {u"on iki"_s, false, std::nullopt},
        {u"0x1F"_s, false, std::nullopt},
        {u"inf"_s, false, std::nullopt},
        {u"nan"_s, false, std::nullopt},
        {u"1e400"_s, false, std::nullopt},
    };
    for (const auto& dr : durumlar)
        EXPECT_EQ(excelSayi(dr.metin, dr.sayisal), dr.deger) << dr.metin.toStdString();
}

TEST_F(ExcelOnizlemeTest, BaslikYazilislari)
{
    const struct
    {
        QString baslik;
        bool tamam;
    } durumlar[] = {
        {u"Ad|Telefon"_s, true},
        {u"AD|Telefon"_s, true},
        {u"ad |Telefon"_s, true},
        {u"İsim|Ad"_s, true},
        {u"Adı|Telefon"_s, false},
        {u"|Telefon"_s, false},
    };
    for (const auto& dr : durumlar) {
        const ExcelOnizleme o = onizle(ExcelTuru::musteri, {dr.baslik, u"Ayşe|0555"_s});
        if (dr.tamam) {
            EXPECT_EQ(o.yeni, 1) << dr.baslik.toStdString();
        } else {
            EXPECT_EQ(o.hatalar, (Hatalar{{1, u"İlk satırda \"Ad\" başlığı yok."_s}})) << dr.baslik.toStdString();
        }
    }
    EXPECT_EQ(excelOnizle(*d, ExcelTuru::masa, {}).hatalar, (Hatalar{{1, u"Dosya boş."_s}}));

    // KRİTİK STOK in capitals is the column "Kritik stok".
    const ExcelOnizleme o = onizle(ExcelTuru::urun, {u"AD|FİYAT|KRİTİK STOK"_s, u"Çay|10|7"_s});
    ASSERT_EQ(o.urunSatirlari.size(), 1u);
    EXPECT_EQ(o.uygula(*d).alinan, 1);
    EXPECT_EQ(urun(u"Çay"_s)->kritikStok, 7);
}

TEST_F(ExcelOnizlemeTest, BosSatirlarVeAdsizSatirlar)
{
    const ExcelOnizleme o = onizle(ExcelTuru::masa, {u"Ad|Tür|Oda"_s, u"  |   |"_s, u""_s, u"|PS5|VIP oda"_s, u"PS 9|PS5|"_s});
    EXPECT_EQ(o.yeni, 1);
    EXPECT_EQ(o.atlanan, 0);
    EXPECT_EQ(o.hatalar, (Hatalar{{4, u"Ad boş."_s}}));

    // The template, unchanged: nothing to import.
    const ExcelOnizleme bos = onizle(ExcelTuru::urun, {u"Ad|Fiyat|Kategori|Barkod|Stok|Kritik stok|Maliyet"_s});
    EXPECT_EQ(bos.yeni + bos.guncel + bos.atlanan, 0);
    EXPECT_TRUE(bos.hatalar.isEmpty());
    EXPECT_TRUE(bos.eylemler.empty());
    EXPECT_TRUE(bos.urunSatirlari.empty());
}

TEST_F(ExcelOnizlemeTest, MasaSatirlari)
{
    const ExcelOnizleme o = onizle(ExcelTuru::masa, {
                                                        u"Ad|Tür|Oda"_s,
                                                        u"ps 1|PS4|"_s,   // 2: stored as "PS 1"
                                                        u"Bilardo 1||"_s, // 3: no kind
                                                        u"BİLARDO 1|Pool|"_s, // 4: seen already
                                                        u"PS 7|PS5|"_s,   // 5: first room
                                                        u"PS 8|PS4|Teras"_s,
                                                    });
    EXPECT_EQ(o.yeni, 2);
    EXPECT_EQ(o.atlanan, 2);
    EXPECT_EQ(o.hatalar, (Hatalar{{3, u"Bilardo 1: tür boş (örn. PS5)."_s}}));
    EXPECT_EQ(o.uygula(*d).alinan, 2);
    ASSERT_EQ(d->masalar.size(), 6);
    EXPECT_EQ(d->masalar[4].name, u"PS 7"_s);
    EXPECT_EQ(d->masalar[4].alan, u"Ana salon"_s);
    EXPECT_EQ(d->masalar[4].psType, u"PS5"_s);
    EXPECT_EQ(d->masalar[5].alan, u"Teras"_s);
    EXPECT_TRUE(d->alanlar().contains(u"Teras"_s));

    // A store without rooms puts the station in "Salon".
    d->odalar.clear();
    d->masalar.clear();
    onizle(ExcelTuru::masa, {u"Ad|Tür"_s, u"Masa 1|Pool"_s}).uygula(*d);
    EXPECT_EQ(d->masalar.at(0).alan, u"Salon"_s);
}

TEST_F(ExcelOnizlemeTest, MusteriSatirlari)
{
    const ExcelOnizleme o = onizle(ExcelTuru::musteri, {
                                                           u"Ad|Telefon|Not"_s,
                                                           u"Ali Y.|(0532) 111-22-33|"_s, // phone of m1: update
                                                           u"Ayşe|0555 000 00 00|VIP"_s,
                                                           u"Ayşe Demir|05550000000|"_s, // same digits: skipped
                                                           u"Mehmet||"_s,
                                                           u"MEHMET||"_s, // same name, no phone: skipped
                                                       });
    EXPECT_EQ(o.yeni, 2);
    EXPECT_EQ(o.guncel, 1);
    EXPECT_EQ(o.atlanan, 2);
    EXPECT_TRUE(o.hatalar.isEmpty());
    EXPECT_EQ(o.uygula(*d).alinan, 3);

    ASSERT_EQ(d->musteriler.size(), 3);
    const Musteri& ali = d->musteriler[0];
    EXPECT_EQ(ali.id, u"m1"_s);
    EXPECT_EQ(ali.ad, u"Ali Y."_s);
    EXPECT_EQ(ali.telefon, u"(0532) 111-22-33"_s);
    EXPECT_EQ(ali.not_, u"Cuma gelir"_s);
    EXPECT_EQ(ali.limit, 50000);
    EXPECT_EQ(ali.uyeNo, u"1001"_s);
    EXPECT_EQ(ali.uyeSifreOzet, u"abc123"_s);
    EXPECT_EQ(ali.uygulamaUid, u"uid-1"_s);
    EXPECT_EQ(ali.kayitTarihi, Tarih::yerel(2025, 1, 2));
    const Musteri& ayse = d->musteriler[1];
    EXPECT_EQ(ayse.ad, u"Ayşe"_s);
    EXPECT_EQ(ayse.telefon, u"0555 000 00 00"_s);
    EXPECT_EQ(ayse.not_, u"VIP"_s);
    EXPECT_TRUE(ayse.aktif);
    EXPECT_EQ(ayse.kayitTarihi, saat::simdi());
    EXPECT_FALSE(ayse.id.isEmpty());
    EXPECT_NE(ayse.id, d->musteriler[2].id);
}

TEST_F(ExcelOnizlemeTest, UrunSatirlari)
{
    const ExcelOnizleme o =
        onizle(ExcelTuru::urun, {
                                    u"Ad|Fiyat|Kategori|Barkod|Stok|Kritik stok|Maliyet"_s,
                                    u"Çay|12,50 TL||444, 445,|2.7||"_s,        // 2: new
                                    u"Simit|₺12,5|Yiyecek|||3|4,25"_s,          // 3: new
                                    u"Tost||Yiyecek||||"_s,                      // 4: no price
                                    u"kola|1.250,00||||9|"_s,                    // 5: update Kola
                                    u"Çay|13|||||"_s,                            // 6: twice in the file
                                    u"Ayran|10||222|||"_s,                       // 7: Su's code
                                    u"Soda|10||445|||"_s,                        // 8: Çay's code, in this file
                                    u"Gazoz|1.250||||"_s,                        // 9: a thousand or 1.25
                                    u"Meyve suyu|15|||1.500||"_s,                // 10: the same in stock
                                    u"Eski gazoz|20||333|||"_s,                  // 11: the inactive one, its own code
                                    u"Maden suyu|-1|||||"_s,                     // 12: below zero
                                });
    EXPECT_EQ(o.hatalar, (Hatalar{
                             {4, u"Tost: fiyat okunamadı."_s},
                             {6, u"Çay: dosyada iki kez yazılmış."_s},
                             {7, u"Ayran: barkod \"Su\" ürününde kayıtlı."_s},
                             {8, u"Soda: barkod \"Çay\" ürününde kayıtlı."_s},
                             {9, u"Gazoz: fiyat okunamadı."_s},
                             {10, u"Meyve suyu: stok, kritik stok ya da maliyet okunamadı."_s},
                             {12, u"Maden suyu: fiyat okunamadı."_s},
                         }));
    EXPECT_EQ(o.yeni, 2);
    EXPECT_EQ(o.guncel, 2);
    EXPECT_TRUE(o.stokNotu);

    const ExcelOnizleme::Sonuc s = o.uygula(*d);
    EXPECT_EQ(s.alinan, 4);
    EXPECT_TRUE(s.reddedilen.isEmpty());

    const Product* cay = urun(u"Çay"_s);
    ASSERT_TRUE(cay);
    EXPECT_EQ(cay->price, 1250);
    EXPECT_EQ(cay->kategori, u"Diğer"_s);
    EXPECT_EQ(cay->barkod, u"444, 445,"_s);
    EXPECT_EQ(cay->barkodlar(), (QStringList{u"444"_s, u"445"_s}));
    EXPECT_EQ(cay->stok, 2);
    EXPECT_TRUE(cay->stokTakibi);
    EXPECT_TRUE(cay->hizli);
    EXPECT_TRUE(cay->aktif);
    EXPECT_TRUE(cay->id.startsWith(u"u"_s));
    const Product* simit = urun(u"Simit"_s);
    ASSERT_TRUE(simit);
    EXPECT_EQ(simit->price, 1250);
    EXPECT_EQ(simit->stok, 0);
    EXPECT_EQ(simit->kritikStok, 3);
    EXPECT_EQ(simit->maliyet, 425);

    // Kola: price and critical stock change; stock, name, code, quick flag stay.
    const Product* kola = urun(u"Kola"_s);
    ASSERT_TRUE(kola);
    EXPECT_EQ(kola->price, 125000);
    EXPECT_EQ(kola->kritikStok, 9);
    EXPECT_EQ(kola->stok, 40);
    EXPECT_EQ(kola->barkod, u"111"_s);
    EXPECT_EQ(kola->kategori, u"İçecek"_s);
    EXPECT_EQ(kola->maliyet, 1000);
    EXPECT_FALSE(kola->hizli);
    // The inactive product is matched, updated and left inactive.
    const Product* eski = urun(u"Eski Gazoz"_s);
    EXPECT_EQ(eski->price, 2000);
    EXPECT_FALSE(eski->aktif);
    EXPECT_EQ(d->urunler.size(), 5);

    // Çay's opening stock has its movement; the update wrote none.
    int acilis = 0;
    for (const StokHareket& h : d->stokHareketleri)
        if (h.urunId == cay->id && h.adet == 2)
            ++acilis;
    EXPECT_EQ(acilis, 1);
    EXPECT_EQ(d->stokHareketleri.size(), 1);
}

TEST_F(ExcelOnizlemeTest, SayisalHucreBelirsizSayilmaz)
{
    OkunanSatirlar s = satirlar({u"Ad|Fiyat|Stok"_s, u"Gazoz|x|x"_s});
    s[1][1] = Hucre(u"1.125"_s, true);
    s[1][2] = Hucre(u"1.500"_s, false);
    EXPECT_EQ(excelOnizle(*d, ExcelTuru::urun, s).hatalar,
              (Hatalar{{2, u"Gazoz: stok, kritik stok ya da maliyet okunamadı."_s}}));
    s[1][2] = Hucre(u"1500"_s, true);
    const ExcelOnizleme o = excelOnizle(*d, ExcelTuru::urun, s);
    EXPECT_TRUE(o.hatalar.isEmpty());
    o.uygula(*d);
    EXPECT_EQ(urun(u"Gazoz"_s)->price, 113);
    EXPECT_EQ(urun(u"Gazoz"_s)->stok, 1500);
}

TEST_F(ExcelOnizlemeTest, MagazaReddederseSayilmaz)
{
    const ExcelOnizleme o = onizle(ExcelTuru::urun, {u"Ad|Fiyat|Barkod"_s, u"Çay|10|555"_s, u"Simit|10|"_s});
    ASSERT_EQ(o.yeni, 2);
    // Between the preview and the import, the code went to another product.
    Product su = *urun(u"Su"_s);
    su.barkod = u"222,555"_s;
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, su), std::nullopt);

    const ExcelOnizleme::Sonuc s = o.uygula(*d);
    EXPECT_EQ(s.alinan, 1);
    EXPECT_EQ(s.reddedilen, (Hatalar{{2, u"Bu barkod \"Su\" ürününde kayıtlı."_s}}));
    EXPECT_EQ(urun(u"Çay"_s), nullptr);
    EXPECT_NE(urun(u"Simit"_s), nullptr);
}

namespace {

using UrunSatiri = UrunAktarimIslemleri::Satir;

UrunSatiri yeniUrun(int n, const QString& ad, const QString& barkod, qint64 stok = 0)
{
    UrunSatiri s;
    s.satir = n;
    s.urun.name = ad;
    s.urun.price = 1000;
    s.urun.barkod = barkod;
    s.urun.stok = stok;
    s.urun.maliyet = 300;
    return s;
}

UrunSatiri guncelleme(int n, const Product& gorulen, qint64 fiyat)
{
    UrunSatiri s;
    s.satir = n;
    s.yeni = false;
    s.urun = gorulen;
    s.fiyat = fiyat;
    return s;
}

// The rows saved one by one, each through the store's save of one product:
// what the import did before it saved a list at once.
UrunAktarimIslemleri::Sonuc tekerTeker(DareStore& d, const std::vector<UrunSatiri>& satirlar)
{
    UrunAktarimIslemleri::Sonuc sonuc;
    for (const UrunSatiri& s : satirlar) {
        Product p;
        if (s.yeni) {
            p = s.urun;
            p.id = d.yeniId(u"u"_s);
        } else {
            const Product* simdiki = DareIslemleri::urun(d, s.urun.id);
            p = simdiki ? *simdiki : s.urun;
            p.price = s.fiyat;
            p.kategori = s.kategori.value_or(p.kategori);
            p.barkod = s.barkod.value_or(p.barkod);
            p.kritikStok = s.kritikStok.value_or(p.kritikStok);
            p.maliyet = s.maliyet.value_or(p.maliyet);
        }
        if (const std::optional<QString> ret = StokIslemleri::urunKaydet(d, p))
            sonuc.reddedilen.append({s.satir, *ret});
        else
            ++sonuc.alinan;
    }
    return sonuc;
}

} // namespace

// A list of product rows saved at once ends as saving them one by one does:
// the same products, ids, movements and refusals, row after row seeing what
// the rows before it saved. The store hears of it once.
TEST_F(ExcelOnizlemeTest, UrunListesiTekerTekerKaydetmeyleAyni)
{
    const auto hazirla = [](DareStore& s) {
        // A code held twice, as an old list may have it: the first holder
        // in the list is named.
        Product yeniGazoz = s.urunler[2];
        yeniGazoz.id = u"u4"_s;
        yeniGazoz.name = u"Yeni Gazoz"_s;
        yeniGazoz.aktif = true;
        s.urunler.append(yeniGazoz);
    };
    hazirla(*d);
    auto tek = kur();
    hazirla(*tek);
    const Product kola = d->urunler[0], su = d->urunler[1], eskiGazoz = d->urunler[2];

    std::vector<UrunSatiri> satirlar;
    // 2: a new product with its opening stock.
    satirlar.push_back(yeniUrun(2, u"Çay"_s, u"444, 445"_s, 2));
    // 3: an update found by its id: price, category, critical stock; the
    // stock stays.
    UrunSatiri k = guncelleme(3, kola, 3000);
    k.kategori = u"Soğuk"_s;
    k.kritikStok = 9;
    satirlar.push_back(k);
    // 4: an update keeping one of its own codes and letting the other go.
    UrunSatiri u = guncelleme(4, su, 1300);
    u.barkod = u"223"_s;
    satirlar.push_back(u);
    // 5: the code Su let go is free now.
    satirlar.push_back(yeniUrun(5, u"Ayran"_s, u"222"_s));
    // 6: a code a row before it took.
    satirlar.push_back(yeniUrun(6, u"Soda"_s, u"445"_s));
    // 7: a code two stored products hold.
    satirlar.push_back(yeniUrun(7, u"Gazoz"_s, u"333"_s, 4));
    // 8: an update of a product gone since the preview: saved as it was seen.
    Product silinen = kola;
    silinen.id = u"u9"_s;
    silinen.name = u"Silinen"_s;
    silinen.barkod = u"999"_s;
    silinen.stok = 7;
    satirlar.push_back(guncelleme(8, silinen, 500));
    // 9: an update whose own code another product holds too.
    UrunSatiri e = guncelleme(9, eskiGazoz, 2000);
    e.maliyet = 900;
    satirlar.push_back(e);
    // 10: a new product without codes or stock.
    satirlar.push_back(yeniUrun(10, u"Tost"_s, QString()));
    // 11: the same code twice in one product's cell, and a code a later row
    // wants.
    satirlar.push_back(yeniUrun(11, u"Simit"_s, u"777,777"_s));
    satirlar.push_back(yeniUrun(12, u"Poğaça"_s, u"777"_s));

    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
    const UrunAktarimIslemleri::Sonuc toplu = UrunAktarimIslemleri::uygula(*d, satirlar);
    const UrunAktarimIslemleri::Sonuc beklenen = tekerTeker(*tek, satirlar);

    EXPECT_EQ(toplu, beklenen);
    EXPECT_EQ(toplu.alinan, 7);
    EXPECT_EQ(toplu.reddedilen, (Hatalar{
                                    {6, u"Bu barkod \"Çay\" ürününde kayıtlı."_s},
                                    {7, u"Bu barkod \"Eski Gazoz\" ürününde kayıtlı."_s},
                                    {9, u"Bu barkod \"Yeni Gazoz\" ürününde kayıtlı."_s},
                                    {12, u"Bu barkod \"Simit\" ürününde kayıtlı."_s},
                                }));
    EXPECT_EQ(dare_degisiklik::belge(*d), dare_degisiklik::belge(*tek));
    EXPECT_EQ(urun(u"Kola"_s)->stok, 40);
    EXPECT_EQ(urun(u"Silinen"_s)->stok, 7);
    EXPECT_EQ(d->stokHareketleri.size(), 2);
    EXPECT_EQ(bildirim, 1);
}

// Rows the store refuses, all of them: nothing changes and nobody is told.
TEST_F(ExcelOnizlemeTest, HepsiReddedilenUrunListesiHicbirSeyDegistirmez)
{
    const std::string once = dare_degisiklik::belge(*d);
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
    const UrunAktarimIslemleri::Sonuc s =
        UrunAktarimIslemleri::uygula(*d, {yeniUrun(2, u"Soda"_s, u"111"_s), yeniUrun(3, u"Ayran"_s, u"223"_s)});
    EXPECT_EQ(s.alinan, 0);
    EXPECT_EQ(s.reddedilen.size(), 2);
    EXPECT_EQ(dare_degisiklik::belge(*d), once);
    EXPECT_EQ(bildirim, 0);
}

// Saved a part at a time: what another operation changes between two parts
// is seen by the rows after it, and the store hears of the list once, at
// its end.
TEST_F(ExcelOnizlemeTest, UrunListesiParcalarArasindakiDegisikligiGorur)
{
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
    UrunAktarimIslemleri::Aktarim a(*d, {yeniUrun(2, u"Çay"_s, u"444"_s), yeniUrun(3, u"Simit"_s, u"555"_s),
                                         yeniUrun(4, u"Poğaça"_s, u"666"_s)});
    EXPECT_TRUE(a.ilerle(1));
    EXPECT_EQ(a.yapilan(), 1);
    EXPECT_NE(urun(u"Çay"_s), nullptr);
    EXPECT_EQ(bildirim, 0);

    // Meanwhile Su takes the code of row 3 and lets its own go.
    Product su = *urun(u"Su"_s);
    su.barkod = u"555"_s;
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, su), std::nullopt);
    ASSERT_EQ(bildirim, 1);

    const UrunAktarimIslemleri::Sonuc& s = a.bitir();
    EXPECT_EQ(s.alinan, 2);
    EXPECT_EQ(s.reddedilen, (Hatalar{{3, u"Bu barkod \"Su\" ürününde kayıtlı."_s}}));
    EXPECT_EQ(bildirim, 2);
    // A second call saves nothing more and tells nobody.
    a.bitir();
    EXPECT_EQ(bildirim, 2);
    // The code Su let go is free for a list that comes after.
    EXPECT_EQ(UrunAktarimIslemleri::uygula(*d, {yeniUrun(5, u"Ayran"_s, u"222"_s)}).alinan, 1);
}

// An import stopped after its first parts, as the program's close stops
// one it has no time left for: the rows left are not saved but counted,
// the store hears of the product rows saved once, and nothing more is
// saved afterwards, whatever changes the store.
TEST_F(ExcelOnizlemeTest, DurdurulanIceAktarmaKalaniKaydetmezSayar)
{
    const struct
    {
        ExcelTuru tur;
        QStringList satirlar;
        int bildirim;
    } durumlar[] = {
        {ExcelTuru::urun, {u"Ad|Fiyat"_s, u"Çay|10"_s, u"Simit|10"_s, u"Poğaça|12"_s, u"Ayran|8"_s}, 1},
        // Each customer is told by its own save.
        {ExcelTuru::musteri, {u"Ad|Telefon"_s, u"Ayşe|0555 1"_s, u"Can|0555 2"_s, u"Veli|0555 3"_s, u"Nur|0555 4"_s}, 2},
    };
    for (const auto& dr : durumlar) {
        SCOPED_TRACE(adi(dr.tur).toStdString());
        d = kur();
        const std::string once = dare_degisiklik::belge(*d);
        ExcelOnizleme o = onizle(dr.tur, dr.satirlar);
        ASSERT_EQ(o.yeni, 4);
        int bildirim = 0;
        QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
        ExcelUygulamasi u(*d, std::move(o));
        // A part ends once its time is used, looking after every row (and
        // every stretch of the product lookups), not after a count of rows:
        // with no time left, a part saves one row at most.
        for (int i = 0; i < 4 && u.yapilan() == 0; ++i)
            ASSERT_TRUE(u.ilerle(QDeadlineTimer(0)));
        ASSERT_EQ(u.yapilan(), 1);
        EXPECT_TRUE(u.ilerle(QDeadlineTimer(QDeadlineTimer::Forever), 1));
        ASSERT_EQ(u.yapilan(), 2);

        const ExcelOnizleme::Sonuc s = u.durdur();
        EXPECT_EQ(s.alinan, 2);
        EXPECT_EQ(s.kalan, 2);
        EXPECT_TRUE(s.reddedilen.isEmpty());
        EXPECT_EQ(bildirim, dr.bildirim);
        const std::string durunca = dare_degisiklik::belge(*d);
        EXPECT_NE(durunca, once);

        // Neither another change of the store nor a late end saves more.
        Q_EMIT d->degisti();
        EXPECT_FALSE(u.ilerle(QDeadlineTimer(QDeadlineTimer::Forever), 10));
        EXPECT_EQ(u.bitir(), s);
        EXPECT_EQ(u.yapilan(), 2);
        EXPECT_EQ(dare_degisiklik::belge(*d), durunca);
        EXPECT_EQ(bildirim, dr.bildirim + 1);
    }
}

// Between two parts another operation changes the store: the lookups are
// made again a stretch of the catalogue a step, so a part of a large
// catalogue's import costs what its rows cost, not what looking through the
// whole list costs; what the lookups then find is the list as it stands.
TEST_F(ExcelOnizlemeTest, BuyukKatalogdaDegisiklikSonrasiAdimKatalogBoyuYapmaz)
{
    const qsizetype katalog = 20 * UrunAktarimIslemleri::Aktarim::dizinDilimi;
    for (qsizetype i = 0; i < katalog; ++i) {
        Product p;
        p.id = u"k"_s + QString::number(i);
        p.name = u"Katalog "_s + QString::number(i);
        p.barkod = u"K"_s + QString::number(i) + u", KK"_s + QString::number(i);
        d->urunler.append(p);
    }
    ExcelOnizleme o;
    for (int i = 0; i < 40; ++i)
        o.urunSatirlari.push_back(yeniUrun(i + 2, u"Yeni "_s + QString::number(i), u"Y"_s + QString::number(i)));
    // Row 42 claims a code that Kola takes while the import runs.
    o.urunSatirlari.push_back(yeniUrun(42, u"Geç gelen"_s, u"GEC"_s));
    ExcelUygulamasi u(*d, std::move(o));
    ASSERT_TRUE(u.ilerle(QDeadlineTimer(QDeadlineTimer::Forever), 10));
    ASSERT_EQ(u.yapilan(), 10);

    Product kola = *urun(u"Kola"_s);
    kola.barkod = u"111, GEC"_s;
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, kola), std::nullopt);
    // Parts with no time to spare: each looks through one stretch of the
    // list until the lookups are whole again, then saves a row.
    int bakan = 0;
    while (u.yapilan() == 10 && bakan <= katalog) {
        ASSERT_TRUE(u.ilerle(QDeadlineTimer(0)));
        if (u.yapilan() == 10)
            ++bakan;
    }
    EXPECT_EQ(u.yapilan(), 11);
    EXPECT_EQ(bakan, (d->urunler.size() - 1 + UrunAktarimIslemleri::Aktarim::dizinDilimi - 1)
                         / UrunAktarimIslemleri::Aktarim::dizinDilimi);
    const ExcelOnizleme::Sonuc s = u.bitir();
    EXPECT_EQ(s.alinan, 40);
    EXPECT_EQ(s.reddedilen, (Hatalar{{42, u"Bu barkod \"Kola\" ürününde kayıtlı."_s}}));
    EXPECT_EQ(d->urunler.size(), 3 + katalog + 40);
}

#ifdef __GLIBC__
// The small blocks freed while an import lives, its rows and lookups given
// back with it, are merged as they go: none is left aside for the next large
// request to merge in one turn of the window's thread. Once it is gone,
// freed small blocks are kept aside again as usual. Each side frees 2,000
// blocks of its own, so what other code of the process left aside before
// does not count.
TEST_F(ExcelOnizlemeTest, IceAktarmaKucukBloklariBirlestirerekBirakir)
{
    const auto kucukBloklarBirak = [] {
        std::vector<std::unique_ptr<char[]>> bloklar;
        for (int i = 0; i < 2000; ++i)
            bloklar.push_back(std::make_unique<char[]>(40));
    };
    QStringList satirlar{u"Ad|Fiyat|Barkod|Stok"_s};
    for (int i = 0; i < 3000; ++i)
        satirlar.append(u"Ürün %1|10|B%1|%2"_s.arg(i).arg(i % 7));
    {
        ExcelOnizleme o = onizle(ExcelTuru::urun, satirlar);
        ASSERT_EQ(o.yeni, 3000);
        ExcelUygulamasi u(*d, std::move(o));
        EXPECT_EQ(u.bitir().alinan, 3000);
        kucukBloklarBirak();
        EXPECT_LT(mallinfo2().smblks, 100u);
    }
    kucukBloklarBirak();
    EXPECT_GT(mallinfo2().smblks, 1000u);
}

// A preview read on a worker and given back leaves its pages free in the
// middle of that worker's heap, which the window's thread never reuses.
// When the import goes they go back to the system. Here a worker leaves
// about 60 MB free between blocks it keeps.
TEST_F(ExcelOnizlemeTest, IceAktarmaBitinceBosSayfalarSistemeDoner)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    std::vector<std::unique_ptr<char[]>> kalanlar;
    std::thread([&kalanlar] {
        std::vector<std::unique_ptr<char[]>> bloklar;
        bloklar.reserve(300000);
        for (int i = 0; i < 300000; ++i) {
            bloklar.push_back(std::make_unique<char[]>(200));
            std::memset(bloklar.back().get(), 1, 200);
        }
        for (std::size_t i = 0; i < bloklar.size(); i += 64)
            kalanlar.push_back(std::move(bloklar[i]));
    }).join();
    const std::size_t once = *bellek_olcumu::yerlesik();
    const std::size_t mib = 1024 * 1024;
    {
        ExcelOnizleme o = onizle(ExcelTuru::urun, {u"Ad|Fiyat"_s, u"Simit|10"_s});
        ExcelUygulamasi u(*d, std::move(o));
        EXPECT_EQ(u.bitir().alinan, 1);
        // Nothing goes back while the import lives.
        EXPECT_GT(*bellek_olcumu::yerlesik() + mib, once);
    }
    EXPECT_LT(*bellek_olcumu::yerlesik() + 20 * mib, once);
}
#endif

// The import of a sheet tells the store once, however many rows it saves.
TEST_F(ExcelOnizlemeTest, UrunIceAktarmasiBirKezBildirir)
{
    const ExcelOnizleme o = onizle(ExcelTuru::urun, {u"Ad|Fiyat|Barkod|Stok"_s, u"Çay|10|444|3"_s, u"Simit|10||"_s,
                                                     u"kola|30||"_s, u"Ayran|8|111|"_s});
    ASSERT_EQ(o.yeni + o.guncel, 3);
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
    EXPECT_EQ(o.uygula(*d).alinan, 3);
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(urun(u"Kola"_s)->price, 3000);
    EXPECT_EQ(d->urunler.size(), 5);
}

// Su's cost came in below zero from an older import. A row of the sheet
// that gives no cost updates it as any row does; a row that gives a cost
// below zero is refused with the store's sentence, for a new product, for
// a stored one, and even when it is the cost already stored.
TEST_F(ExcelOnizlemeTest, EksiMaliyetliSatirReddedilir)
{
    d->urunler[1].maliyet = -500;
    const ExcelOnizleme o = onizle(ExcelTuru::urun, {
                                                        u"Ad|Fiyat|Maliyet"_s,
                                                        u"Su|12|"_s,      // 2: no cost
                                                        u"Kola|30|-2"_s,  // 3: a stored one
                                                        u"Çay|10|-1"_s,   // 4: a new one
                                                        u"Simit|10|3"_s,  // 5: a new one, its cost right
                                                    });
    ASSERT_TRUE(o.hatalar.isEmpty());
    const ExcelOnizleme::Sonuc s = o.uygula(*d);
    const QString eksi = u"Alış fiyatı eksi olamaz."_s;
    EXPECT_EQ(s.alinan, 2);
    EXPECT_EQ(s.reddedilen, (Hatalar{{3, eksi}, {4, eksi}}));
    EXPECT_EQ(urun(u"Su"_s)->price, 1200);
    EXPECT_EQ(urun(u"Su"_s)->maliyet, -500);
    EXPECT_EQ(urun(u"Kola"_s)->price, 2500);
    EXPECT_EQ(urun(u"Kola"_s)->maliyet, 1000);
    EXPECT_EQ(urun(u"Çay"_s), nullptr);
    EXPECT_EQ(urun(u"Simit"_s)->maliyet, 300);

    // The same cost below zero as stored: refused all the same.
    const ExcelOnizleme ayni = onizle(ExcelTuru::urun, {u"Ad|Fiyat|Maliyet"_s, u"Su|14|-5"_s});
    ASSERT_TRUE(ayni.hatalar.isEmpty());
    EXPECT_EQ(ayni.uygula(*d).reddedilen, (Hatalar{{2, eksi}}));
    EXPECT_EQ(urun(u"Su"_s)->price, 1200);
}

// The product list imported again over the store that holds it, each code
// looked up for a product other than the row's own: a product with several
// codes, in any order; a code two products hold (each row is refused with
// the first other one); a code held by a product under the row's own id;
// an inactive product's code under a new name. Each row alone, then the
// whole list as the store holds it.
TEST_F(ExcelOnizlemeTest, YenidenAktarimdaKodunSahibiSatirinUrunuDisindakidir)
{
    Product ayran = d->urunler[0];
    ayran.id = u"u4"_s;
    ayran.name = u"Ayran"_s;
    ayran.barkod = u"444, 222"_s; // Su's code too
    Product cay = ayran;
    cay.id = u"u5"_s;
    cay.name = u"Çay"_s;
    cay.barkod = u"555,556, 557"_s;
    Product ikiz = ayran;
    ikiz.id = u"u1"_s; // Kola's id
    ikiz.name = u"İkiz"_s;
    ikiz.barkod = u"666"_s;
    d->urunler += {ayran, cay, ikiz};

    const struct
    {
        const char* ad;
        QString satir;
        QString hata; // empty: the row updates or adds its product
    } durumlar[] = {
        {"its own code", u"Su|12||223"_s, {}},
        {"several own codes in another order", u"Çay|10||557,555, 556"_s, {}},
        {"its name written otherwise", u"kola|30||111"_s, {}},
        {"a code another holds after it", u"Su|12||223, 222"_s, u"Su: barkod \"Ayran\" ürününde kayıtlı."_s},
        {"a code another holds before it", u"Ayran|8||444, 222"_s, u"Ayran: barkod \"Su\" ürününde kayıtlı."_s},
        {"a code of a product under its own id", u"Kola|30||111, 666"_s, {}},
        {"the same, the other way", u"İkiz|10||111"_s, {}},
        {"another's code", u"Çay|10||555, 111"_s, u"Çay: barkod \"Kola\" ürününde kayıtlı."_s},
        {"a new product with an inactive one's code", u"Gazoz|10||333"_s,
         u"Gazoz: barkod \"Eski Gazoz\" ürününde kayıtlı."_s},
        {"a new product with a code two hold", u"Limonata|10||222"_s,
         u"Limonata: barkod \"Su\" ürününde kayıtlı."_s},
        {"a new product with a new code", u"Limonata|10||777"_s, {}},
    };
    for (const auto& du : durumlar) {
        SCOPED_TRACE(du.ad);
        const ExcelOnizleme o = onizle(ExcelTuru::urun, {u"Ad|Fiyat|Kategori|Barkod"_s, du.satir});
        EXPECT_EQ(o.hatalar, du.hata.isEmpty() ? Hatalar() : Hatalar({{2, du.hata}}));
        EXPECT_EQ(o.yeni + o.guncel, du.hata.isEmpty() ? 1 : 0);
    }

    // The whole list as the store holds it.
    QStringList liste{u"Ad|Fiyat|Kategori|Barkod"_s};
    for (const Product& p : d->urunler)
        liste.append(p.name + u"|10||"_s + p.barkod);
    const ExcelOnizleme o = onizle(ExcelTuru::urun, liste);
    EXPECT_EQ(o.hatalar, (Hatalar{{3, u"Su: barkod \"Ayran\" ürününde kayıtlı."_s},
                                  {5, u"Ayran: barkod \"Su\" ürününde kayıtlı."_s}}));
    EXPECT_EQ(o.guncel, 4);
    EXPECT_EQ(o.yeni, 0);
}
