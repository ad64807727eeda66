// The report workbook of a day: its six sheets in order with their headers
// and values, written and read back by our own reader and by an independent
// one (openpyxl, which the setup installs), and the kinds of its cells in
// the sheet's XML. The templates: one sheet, one header row.

#include "excel_yardim.h"
#include "rapor_test_yardim.h"

#include "core/saat.h"
#include "data/dare_store.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace excel_aktarim;
using namespace excel_test;
using namespace rapor_test;

namespace {

Tarih an(int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); }

class ExcelRaporu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(an(9, 2));
        d = ornekGun();
        // Cash, then card, then cash again.
        Bill b(u"A-7"_s, u"PS 5"_s);
        b.addLine(oyun(9000));
        b.payAmount(3000, PayMethod::nakit, an(8, 16, 5));
        b.payAmount(3000, PayMethod::kart, an(8, 16, 6));
        b.payAll(PayMethod::nakit, {.at = an(8, 16, 7)});
        d->hesaplar.ekle(kapat(b, {.masaId = u"ps5"_s, .masa = u"PS 5"_s, .bas = an(8, 15, 7), .kapanis = an(8, 16, 7)}));

        Product kola;
        kola.id = u"p1"_s;
        kola.name = u"Kola"_s;
        kola.price = 2500;
        kola.kategori = u"İçecek"_s;
        kola.barkod = u"869001,869002"_s;
        kola.stok = 12;
        kola.kritikStok = 5;
        kola.maliyet = 1250;
        Product eski = kola;
        eski.id = u"p9"_s;
        eski.name = u"Eski gazoz"_s;
        eski.barkod.clear();
        eski.aktif = false;
        d->urunler = {kola, eski};

        Musteri ali;
        ali.id = u"m1"_s;
        ali.ad = u"Ali Yılmaz"_s;
        ali.telefon = u"0532 111 22 33"_s;
        ali.not_ = u"Cuma gelir"_s;
        Musteri pasif;
        pasif.id = u"m2"_s;
        pasif.ad = u"Veli Kaya"_s;
        pasif.aktif = false;
        d->musteriler.ekle(ali);
        d->musteriler.ekle(pasif);

        Station s;
        s.id = u"ps1"_s;
        s.name = u"PS 1"_s;
        s.psType = u"PS5"_s;
        s.alan = u"Ana salon"_s;
        d->masalar = {s};

        Gider g;
        g.id = u"g1"_s;
        g.tarih = an(8, 9, 7);
        g.kategori = u"Temizlik"_s;
        g.tutar = 12345;
        g.yontem = PayMethod::kart;
        g.kasiyer = u"Ayşe"_s;
        g.aciklama = u"Deterjan"_s;
        Gider once = g;
        once.id = u"g0"_s;
        once.tarih = an(8, 5, 59);
        d->giderler.ekle(once);
        d->giderler.ekle(g);
    }
    void TearDown() override { saat::serbest(); }

    Sayfalar sayfalar() const { return excelSayfalari(*d, an(8, 6), an(9, 6)); }

    // The workbook of the one sheet, as our reader reads it.
    QStringList oku(const QString& sayfa) const
    {
        Sayfalar tek;
        tek.insert(sayfa, *sayfalar().find(sayfa));
        const std::optional<QByteArray> b = excelYaz(tek);
        EXPECT_TRUE(b);
        OkunanSatirlar s;
        EXPECT_EQ(excelOku(b.value_or(QByteArray()), s), std::nullopt);
        return metinler(s);
    }

    std::unique_ptr<DareStore> d;
};

QString yontemler(const json::Object& kayit)
{
    QStringList l;
    for (const json::Object& p : json::jMaps(json::Okuyucu(kayit)["payments"]))
        l << json::jStr(json::Okuyucu(p)["method"]);
    return l.join(u","_s);
}

} // namespace

TEST_F(ExcelRaporu, AltiSayfaSirasiylaVeBasliklariyla)
{
    const Sayfalar s = sayfalar();
    QStringList adlar;
    for (const auto& [ad, satirlar] : s)
        adlar << ad;
    EXPECT_EQ(adlar, (QStringList{u"Hesaplar"_s, u"Masa geliri"_s, u"Giderler"_s, u"Ürünler"_s, u"Müşteriler"_s,
                                  u"Masalar"_s}));

    // The file holds them in the same order.
    const QByteArray kitap = parca(*excelYaz(s), u"xl/workbook.xml"_s);
    static const QRegularExpression ad(u"<sheet name=\"([^\"]+)\""_s);
    QStringList dosyada;
    for (const auto& m : ad.globalMatch(QString::fromUtf8(kitap)))
        dosyada << m.captured(1);
    EXPECT_EQ(dosyada, adlar);
}

TEST_F(ExcelRaporu, DegerlerOkuyucudanGeriGelir)
{
    const QStringList hesaplar = oku(u"Hesaplar"_s);
    ASSERT_EQ(hesaplar.size(), 8);
    EXPECT_EQ(hesaplar[0], u"Kapanış|Masa|Kasiyer|Oynanan dk|Toplam TL|Ücretsiz TL|Ödeme"_s);
    // PS 1: 600 TL play and 62 TL products rounded up to 665, cash and card.
    EXPECT_EQ(hesaplar[1], u"08.03.2025 11:30|PS 1|Ayşe|90|665|0|nakit, kart"_s);
    EXPECT_EQ(hesaplar[3], u"08.03.2025 14:05|Hızlı satış 1|Ayşe|0|50|0|veresiye"_s);
    EXPECT_TRUE(hesaplar.contains(u"08.03.2025 16:07|PS 5|Ayşe|60|90|0|nakit, kart"_s)) << hesaplar.join(u'\n').toStdString();

    EXPECT_EQ(oku(u"Giderler"_s), (QStringList{u"Tarih|Kategori|Tutar TL|Ödeme|Açıklama|Kasiyer"_s,
                                                u"08.03.2025 09:07|Temizlik|123.45|Kart|Deterjan|Ayşe"_s}));
    EXPECT_EQ(oku(u"Ürünler"_s), (QStringList{u"Ad|Fiyat|Kategori|Barkod|Stok|Kritik stok|Maliyet"_s,
                                               u"Kola|25|İçecek|869001,869002|12|5|12.5"_s}));
    // An inactive customer stays; an empty note is no cell at all.
    EXPECT_EQ(oku(u"Müşteriler"_s),
              (QStringList{u"Ad|Telefon|Not"_s, u"Ali Yılmaz|0532 111 22 33|Cuma gelir"_s, u"Veli Kaya"_s}));
    EXPECT_EQ(oku(u"Masalar"_s), (QStringList{u"Ad|Tür|Oda"_s, u"PS 1|PS5|Ana salon"_s}));

    const QStringList gelir = oku(u"Masa geliri"_s);
    EXPECT_EQ(gelir[0], u"Masa|Süre TL|Büfe TL|Ekipman TL|Hizmet TL|Diğer TL|Toplam TL|Oynanan dk|Hesap"_s);
    EXPECT_GT(gelir.size(), 1);
}

TEST_F(ExcelRaporu, BirNakitBirKartBirNakitOdenenHesap)
{
    const Sayfalar s = sayfalar();
    const QList<Satir>& h = *s.find(u"Hesaplar"_s);
    const auto it = std::find_if(h.begin(), h.end(), [](const Satir& s) { return s[1] == Deger(u"PS 5"_s); });
    ASSERT_NE(it, h.end());
    EXPECT_EQ(yontemler(d->hesaplar[d->hesaplar.size() - 1].nesne()), u"nakit,kart,nakit"_s);
    EXPECT_EQ((*it)[6], Deger(u"nakit, kart"_s));
}

TEST_F(ExcelRaporu, HucreTurleriSayfaXmlinde)
{
    Sayfalar tek;
    tek.insert(u"Ürünler"_s, *sayfalar().find(u"Ürünler"_s));
    const QString xml = QString::fromUtf8(parca(*excelYaz(tek), u"xl/worksheets/sheet1.xml"_s));
    const auto hucre = [&](const QString& ref) {
        static const QRegularExpression c(u"<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(.*?)</c>)"_s);
        for (const auto& m : c.globalMatch(xml))
            if (m.captured(1) == ref)
                return m.captured(2) + u" => "_s + m.captured(4);
        return QString();
    };
    // 25 TL and 12.5 TL as numbers, a stock of 12 as a number, texts as texts.
    EXPECT_EQ(hucre(u"B2"_s), u" => <v>25</v>"_s);
    EXPECT_EQ(hucre(u"G2"_s), u" => <v>12.5</v>"_s);
    EXPECT_EQ(hucre(u"E2"_s), u" => <v>12</v>"_s);
    EXPECT_TRUE(hucre(u"A2"_s).contains(u"t=\"inlineStr\""_s)) << hucre(u"A2"_s).toStdString();
    EXPECT_TRUE(hucre(u"D2"_s).contains(u"869001,869002"_s));

    Sayfalar hesap;
    hesap.insert(u"Hesaplar"_s, *sayfalar().find(u"Hesaplar"_s));
    const QString hxml = QString::fromUtf8(parca(*excelYaz(hesap), u"xl/worksheets/sheet1.xml"_s));
    // Times are text, never date serials.
    EXPECT_TRUE(hxml.contains(u"<c r=\"A2\" t=\"inlineStr\"><is><t>08.03.2025 11:30</t></is></c>"_s));
}

TEST_F(ExcelRaporu, BagimsizOkuyucuAyniSeyiOkur)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath(u"rapor.xlsx"_s);
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*excelYaz(sayfalar()));
    }
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(u"PYTHONIOENCODING"_s, u"utf-8"_s);
    p.setProcessEnvironment(ortam);
    // Debian's own interpreter, which the package serves (not one that a
    // PATH may put first).
    p.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print('#' + ws.title)
    for row in ws.iter_rows(values_only=True):
        print('|'.join('' if v is None else type(v).__name__ + ':' + str(v) for v in row))
)"_s, yol});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString()
                               << " (python3-openpyxl is installed by scripts/kurulum.sh)";
    const QStringList satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList sayfalar_;
    for (const QString& s : satirlar)
        if (s.startsWith(u'#'))
            sayfalar_ << s.mid(1);
    EXPECT_EQ(sayfalar_, (QStringList{u"Hesaplar"_s, u"Masa geliri"_s, u"Giderler"_s, u"Ürünler"_s, u"Müşteriler"_s,
                                      u"Masalar"_s}));
    EXPECT_TRUE(satirlar.contains(
        u"str:08.03.2025 11:30|str:PS 1|str:Ayşe|int:90|int:665|int:0|str:nakit, kart"_s))
        << satirlar.join(u'\n').toStdString();
    EXPECT_TRUE(satirlar.contains(u"str:Kola|int:25|str:İçecek|str:869001,869002|int:12|int:5|float:12.5"_s));
    EXPECT_TRUE(satirlar.contains(u"str:08.03.2025 09:07|str:Temizlik|float:123.45|str:Kart|str:Deterjan|str:Ayşe"_s));
    EXPECT_FALSE(satirlar.join(u'\n').contains(u"Eski gazoz"_s));
    EXPECT_TRUE(satirlar.join(u'\n').contains(u"str:Veli Kaya"_s));
}

TEST_F(ExcelRaporu, BosDonemdeAltiSayfaYalnizcaBasliklarla)
{
    const Sayfalar s = excelSayfalari(*d, an(20, 6), an(21, 6));
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(s.find(u"Hesaplar"_s)->size(), 1);
    EXPECT_EQ(s.find(u"Masa geliri"_s)->size(), 1);
    EXPECT_EQ(s.find(u"Giderler"_s)->size(), 1);
    EXPECT_EQ(s.find(u"Ürünler"_s)->size(), 2);
}

TEST(ExcelSablonu, BirSayfaBirBaslikSatiri)
{
    struct Durum
    {
        ExcelTuru tur;
        QString dosya;
        QString sayfa;
        QString baslik;
    };
    for (const Durum& dr : {Durum{ExcelTuru::urun, u"urun_ornek.xlsx"_s, u"Ürünler"_s,
                                  u"Ad|Fiyat|Kategori|Barkod|Stok|Kritik stok|Maliyet"_s},
                            Durum{ExcelTuru::musteri, u"musteri_ornek.xlsx"_s, u"Müşteriler"_s, u"Ad|Telefon|Not"_s},
                            Durum{ExcelTuru::masa, u"masa_ornek.xlsx"_s, u"Masalar"_s, u"Ad|Tür|Oda"_s}}) {
        EXPECT_EQ(sablonDosyasi(dr.tur), dr.dosya);
        const QByteArray b = *excelYaz(sablon(dr.tur));
        const QString kitap = QString::fromUtf8(parca(b, u"xl/workbook.xml"_s));
        EXPECT_EQ(kitap.count(u"<sheet "_s), 1);
        EXPECT_TRUE(kitap.contains(u"name=\""_s + dr.sayfa + u'"')) << kitap.toStdString();
        OkunanSatirlar s;
        ASSERT_EQ(excelOku(b, s), std::nullopt);
        EXPECT_EQ(metinler(s), QStringList{dr.baslik});
    }
}

TEST(ExcelYazma, KodlanamayanKitapHicbirSeyVermez)
{
    // A sheet name the format does not allow.
    Sayfalar s;
    s.insert(u"Gelir/Gider"_s, {{u"Ad"_s}});
    EXPECT_EQ(excelYaz(s), std::nullopt);
}
