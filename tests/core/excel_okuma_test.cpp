// Reading the first sheet of workbooks that other programs write: shared
// and inline strings, booleans, numbers, gaps, sheets listed out of file
// order, dates; and damaged files, which give a reason and never crash; a
// file over the bound is refused unread.

#include "excel_yardim.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace excel_aktarim;
using namespace excel_test;

namespace {

QStringList oku(const QByteArray& b)
{
    OkunanSatirlar s;
    const std::optional<QString> hata = excelOku(b, s);
    EXPECT_EQ(hata, std::nullopt) << hata.value_or(QString()).toStdString();
    return metinler(s);
}

} // namespace

TEST(ExcelOkuma, HucreTurleri)
{
    const QByteArray paylasilan = R"(<si><t>Ad</t></si><si><r><t>Ço</t></r><r><rPr><b/></rPr><t xml:space="preserve">ban </t></r><rPh><t>x</t></rPh></si>)";
    const QByteArray b = tekSayfa(R"(
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>Fiyat</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><v>12.0</v></c><c r="C2"><v>12.5</v></c><c r="D2"><v>0012</v></c></row>
<row r="3"><c r="A3" t="b"><v>1</v></c><c r="B3" t="b"><v>0</v></c><c r="C3" t="str"><f>A1&amp;"x"</f><v>Adx</v></c><c r="D3" t="e"><v>#DIV/0!</v></c></row>
<row r="4"><c r="A4"><v>1E3</v></c><c r="B4"><v>-0.1</v></c><c r="C4"><v>8690504012345</v></c><c r="D4"><v>2.5E-7</v></c></row>)",
                                  paylasilan);
    EXPECT_EQ(oku(b), (QStringList{u"Ad|Fiyat"_s, u"Çoban |12|12.5|12"_s, u"true|false|Adx|#DIV/0!"_s,
                                   u"1000|-0.1|8690504012345|0.00000025"_s}));
    // Numbers are marked as such; texts are not.
    OkunanSatirlar s;
    excelOku(b, s);
    EXPECT_TRUE(s[1][1].sayisal);
    EXPECT_FALSE(s[1][0].sayisal);
    EXPECT_FALSE(s[2][0].sayisal);
}

TEST(ExcelOkuma, BosluklarYerineKonur)
{
    // No B1; row 2 missing; a row and cells without references follow on.
    const QByteArray b = tekSayfa(R"(
<row r="1"><c r="A1" t="inlineStr"><is><t>Ad</t></is></c><c r="C1" t="inlineStr"><is><t>Oda</t></is></c></row>
<row r="3"><c r="B3" t="inlineStr"><is><t>x</t></is></c></row>
<row><c t="inlineStr"><is><t>a</t></is></c><c t="inlineStr"><is><t>b</t></is></c></row>)");
    EXPECT_EQ(oku(b), (QStringList{u"Ad||Oda"_s, QString(), u"|x"_s, u"a|b"_s}));
}

TEST(ExcelOkuma, IlkSayfaKitabinSirasindanBulunur)
{
    // The workbook lists "Ürünler" (sheet2.xml) before "Notlar" (sheet1.xml),
    // and names its parts with relationships of its own choosing.
    const QByteArray b = paket({
        {u"[Content_Types].xml"_s, icerikTurleri},
        {u"_rels/.rels"_s, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="R9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/kitap/book.xml"/></Relationships>)"},
        {u"kitap/book.xml"_s, R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<x:sheets><x:sheet name="Ürünler" sheetId="2" rel:id="rB"/><x:sheet name="Notlar" sheetId="1" rel:id="rA"/></x:sheets></x:workbook>)"},
        {u"kitap/_rels/book.xml.rels"_s, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rA" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheets/sheet1.xml"/>
<Relationship Id="rB" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="../kitap/sheets/sheet2.xml"/>
<Relationship Id="rS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/></Relationships>)"},
        {u"kitap/sheets/sheet1.xml"_s, R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>1</v></c></row></sheetData></worksheet>)"},
        {u"kitap/sheets/sheet2.xml"_s, R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c></x:row></x:sheetData></x:worksheet>)"},
        {u"kitap/strings.xml"_s, R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ad</t></si><si><t>Not</t></si></sst>)"},
    });
    EXPECT_EQ(oku(b), QStringList{u"Ad"_s});
}

TEST(ExcelOkuma, TarihHucreleriSaatYazisiOlur)
{
    const QByteArray stiller = R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy\ hh:mm"/><numFmt numFmtId="165" formatCode="&quot;TL&quot;\ #,##0.00"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="20"/></cellXfs>)";
    const QByteArray b = tekSayfa(R"(<row r="1"><c r="A1" s="1"><v>46000</v></c><c r="B1" s="2"><v>46000.3875</v></c><c r="C1" s="3"><v>12.5</v></c><c r="D1" s="0"><v>46000</v></c><c r="E1" s="4"><v>0.75</v></c></row>)",
                                  {}, stiller);
    EXPECT_EQ(oku(b), QStringList{u"09.12.2025|09.12.2025 09:18|12.5|46000|18:00"_s});
}

TEST(ExcelOkuma, SayfasizKitapSatirsizdir)
{
    const QByteArray b = paket({
        {u"_rels/.rels"_s, kokIliskileri},
        {u"xl/workbook.xml"_s, R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)"},
    });
    EXPECT_EQ(oku(b), QStringList());
}

TEST(ExcelOkuma, BozukDosyalarNedenVerir)
{
    const QByteArray iyi = tekSayfa(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ad</t></is></c></row>)");
    QByteArray kesik = iyi;
    kesik.truncate(iyi.size() / 2);
    const QByteArray sayfa = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    const auto sayfali = [](const QByteArray& xml) {
        return paket({{u"_rels/.rels"_s, kokIliskileri},
                      {u"xl/workbook.xml"_s, R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="a" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
                      {u"xl/_rels/workbook.xml.rels"_s, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
                      {u"xl/worksheets/sheet1.xml"_s, xml}});
    };
    // Blanks that pack to little and unpack past the bound: in one part,
    // and in two parts each below it.
    const QByteArray bos33(33 * 1024 * 1024, ' ');
    const QByteArray bos17(17 * 1024 * 1024, ' ');
    // Far cells on every row: billions of blanks to place.
    QByteArray genis;
    for (int i = 1; i <= 300; ++i)
        genis += "<row><c r=\"XFD" + QByteArray::number(i) + "\"><v>1</v></c></row>";
    const struct
    {
        const char* ad;
        QByteArray bayt;
        QString neden;
    } durumlar[] = {
        {"zip degil", "Ad;Fiyat\nKola;25\n", u"zip arşivi değil"_s},
        {"bos", QByteArray(), u"zip arşivi değil"_s},
        {"kesik zip", kesik, QString()},
        {"kitap yok", paket({{u"a.txt"_s, "merhaba"}}), u"çalışma kitabı bulunamadı"_s},
        {"sayfa yok", paket({{u"_rels/.rels"_s, kokIliskileri},
                             {u"xl/workbook.xml"_s, R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="a" r:id="rId1"/></sheets></workbook>)"}}),
         u"ilk sayfanın bağlantısı yok"_s},
        {"kesik xml", sayfali(sayfa + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>A"), u"xl/worksheets/sheet1.xml: XML bozuk (satır 1)"_s},
        {"dtd", sayfali(R"(<?xml version="1.0"?><!DOCTYPE lol [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]>)" + sayfa
                        + "<row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>"),
         u"xl/worksheets/sheet1.xml: belge türü tanımı kabul edilmez"_s},
        {"dis varlik", sayfali(R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]>)" + sayfa
                               + "<row><c t=\"inlineStr\"><is><t>&e;</t></is></c></row></sheetData></worksheet>"),
         u"xl/worksheets/sheet1.xml: belge türü tanımı kabul edilmez"_s},
        {"bilinmeyen varlik", sayfali(sayfa + "<row><c t=\"inlineStr\"><is><t>&e;</t></is></c></row></sheetData></worksheet>"),
         QString()},
        {"uzak hucre", sayfali(sayfa + "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData></worksheet>"),
         u"xl/worksheets/sheet1.xml: hücre başvurusu geçersiz (XFE1)"_s},
        {"cok hucre", sayfali(sayfa + genis + "</sheetData></worksheet>"),
         u"xl/worksheets/sheet1.xml: sayfa çok büyük"_s},
        {"acilinca buyuk", sayfali(sayfa + bos33 + "</sheetData></worksheet>"), u"xl/worksheets/sheet1.xml çok büyük"_s},
        {"parcalar birlikte buyuk", tekSayfa(bos17, "<si><t>a</t></si>" + bos17), u"xl/sharedStrings.xml çok büyük"_s},
    };
    for (const auto& dr : durumlar) {
        OkunanSatirlar s{{Hucre(u"eski"_s)}};
        const std::optional<QString> hata = excelOku(dr.bayt, s);
        ASSERT_TRUE(hata) << dr.ad;
        if (!dr.neden.isEmpty()) {
            EXPECT_EQ(*hata, dr.neden) << dr.ad;
        }
        EXPECT_TRUE(s.isEmpty()) << dr.ad;
    }
}

// A file over the bound is refused by its size, before a byte of it is
// read, and the reason names the bound.
TEST(ExcelOkuma, SinirdanBuyukDosyaOkunmadanReddedilir)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    QFile f(klasor.filePath(u"buyuk.xlsx"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sparse: the size is there, the bytes are never written.
    ASSERT_TRUE(f.resize(enBuyukExcelDosyasi + 1));
    f.close();
    const int izleyici = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(izleyici, 0);
    ASSERT_GE(inotify_add_watch(izleyici, QFile::encodeName(f.fileName()).constData(), IN_ACCESS), 0);
    OkunanSatirlar satirlar;
    EXPECT_EQ(excelDosyasiOku(f.fileName(), satirlar), u"dosya 8 MB'tan büyük"_s);
    char olay[4096];
    EXPECT_LT(::read(izleyici, olay, sizeof olay), 1) << "the bytes of a file too large were read";
    ::close(izleyici);
}
