// Fuzz driver of the spreadsheet reader: the bytes are a file chosen in the
// import's open dialog. The first byte chooses how they are used: as the
// whole file (the zip container and what it holds), or as the XML of a
// sheet, its shared strings and its styles (split at NUL bytes) packed
// into a well-formed workbook, so that the fuzzer reaches the XML readers
// past the container's checksums. What reads is then previewed for each
// kind of import against a small store.
//
// Besides memory and undefined-behaviour faults it stops on a failure that
// leaves rows behind, a row longer than a sheet may be, and a preview that
// accepts more rows, or reports more errors, than the sheet has.

#include "data/dare_store.h"
#include "data/excel_aktarim.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace excel_aktarim;

namespace {

QByteArray paketle(const QByteArray& girdi)
{
    const QList<QByteArray> p = girdi.split('\0');
    const QByteArray sayfa = p.value(0);
    const QByteArray ortak = p.value(1);
    const QByteArray stil = p.value(2);
    QByteArray iliski = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                        "<Relationship Id=\"rId3\" Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>";
    const QList<std::pair<const char*, QByteArray>> parcalar{
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                            "<sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", iliski},
        {"xl/worksheets/sheet1.xml", sayfa},
        {"xl/sharedStrings.xml", ortak},
        {"xl/styles.xml", stil},
    };
    static const QTemporaryDir klasor;
    const QByteArray yol = QFile::encodeName(klasor.filePath(QStringLiteral("p.zip")));
    zipFile z = zipOpen64(yol.constData(), APPEND_STATUS_CREATE);
    for (const auto& [ad, icerik] : parcalar) {
        // Stored, not deflated: the bytes are what the fuzzer made.
        zipOpenNewFileInZip64(z, ad, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipWriteInFileInZip(z, icerik.constData(), unsigned(icerik.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
    QFile f(klasor.filePath(QStringLiteral("p.zip")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const QByteArray girdi(reinterpret_cast<const char*>(veri) + 1, qsizetype(boy - 1));
    const QByteArray dosya = (veri[0] & 1) ? paketle(girdi) : girdi;

    OkunanSatirlar satirlar;
    if (excelOku(dosya, satirlar)) {
        if (!satirlar.isEmpty())
            std::abort();
        return 0;
    }
    for (const auto& s : satirlar)
        if (s.size() > 16384)
            std::abort();

    static const std::unique_ptr<DareStore> magaza = [] {
        auto d = DareStore::bos();
        Product p;
        p.id = QStringLiteral("u1");
        p.name = QStringLiteral("Kola");
        p.barkod = QStringLiteral("111");
        d->urunler = {p};
        return d;
    }();
    for (const ExcelTuru t : excelTurleri) {
        const ExcelOnizleme o = excelOnizle(*magaza, t, satirlar);
        const qsizetype veriSatiri = qMax<qsizetype>(0, satirlar.size() - 1);
        const qsizetype alinacak = qsizetype(o.eylemler.size() + o.urunSatirlari.size());
        if (alinacak > veriSatiri || o.yeni + o.guncel != alinacak
            || o.hatalar.size() > qMax<qsizetype>(1, veriSatiri))
            std::abort();
    }
    return 0;
}
