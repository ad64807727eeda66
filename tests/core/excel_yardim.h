#pragma once
// Workbooks for the spreadsheet tests: packages put together part by part
// the way other programs write them, the parts of a written workbook, and
// the rows that a sheet reads as.

#include "data/excel_aktarim.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <unzip.h>
#include <zip.h>

#include <utility>

namespace excel_test {

using Parcalar = QList<std::pair<QString, QByteArray>>;

// Made with minizip, as many programs make theirs: deflated parts, in the
// order given.
inline QByteArray paket(const Parcalar& parcalar)
{
    QTemporaryDir klasor;
    const QByteArray yol = QFile::encodeName(klasor.filePath(QStringLiteral("p.zip")));
    zipFile z = zipOpen64(yol.constData(), APPEND_STATUS_CREATE);
    for (const auto& [ad, icerik] : parcalar) {
        zipOpenNewFileInZip64(z, ad.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(z, icerik.constData(), unsigned(icerik.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
    QFile f(klasor.filePath(QStringLiteral("p.zip")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One part of a package; empty when it has none.
inline QByteArray parca(const QByteArray& bayt, const QString& ad)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("p.zip"));
    {
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(bayt);
    }
    unzFile z = unzOpen64(QFile::encodeName(yol).constData());
    if (!z)
        return {};
    QByteArray b;
    if (unzLocateFile(z, ad.toUtf8().constData(), 1) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char tampon[4096];
        int n = 0;
        while ((n = unzReadCurrentFile(z, tampon, sizeof tampon)) > 0)
            b.append(tampon, n);
        unzCloseCurrentFile(z);
    }
    unzClose(z);
    return b;
}

inline const QByteArray icerikTurleri = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";

inline const QByteArray kokIliskileri = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// A workbook of one sheet with the given sheetData, plus shared strings and
// styles when given.
inline QByteArray tekSayfa(const QByteArray& sheetData, const QByteArray& paylasilan = {},
                           const QByteArray& stiller = {})
{
    QByteArray iliskiler = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)";
    if (!paylasilan.isEmpty())
        iliskiler += R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
    if (!stiller.isEmpty())
        iliskiler += R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
    iliskiler += "</Relationships>";
    Parcalar p{
        {QStringLiteral("[Content_Types].xml"), icerikTurleri},
        {QStringLiteral("_rels/.rels"), kokIliskileri},
        {QStringLiteral("xl/workbook.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sayfa1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), iliskiler},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
             + sheetData + "</sheetData></worksheet>"},
    };
    if (!paylasilan.isEmpty())
        p.append({QStringLiteral("xl/sharedStrings.xml"),
                  R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + paylasilan + "</sst>"});
    if (!stiller.isEmpty())
        p.append({QStringLiteral("xl/styles.xml"),
                  R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + stiller
                      + "</styleSheet>"});
    return paket(p);
}

// The texts of the rows, cells joined by "|".
inline QStringList metinler(const excel_aktarim::OkunanSatirlar& s)
{
    QStringList l;
    for (const auto& satir : s) {
        QStringList h;
        for (const excel_aktarim::Hucre& c : satir)
            h << c.metin;
        l << h.join(u'|');
    }
    return l;
}

// Rows typed as text cells, "|" between cells.
inline excel_aktarim::OkunanSatirlar satirlar(const QStringList& l)
{
    excel_aktarim::OkunanSatirlar s;
    for (const QString& satir : l) {
        QList<excel_aktarim::Hucre> h;
        for (const QString& c : satir.split(u'|'))
            h.append(excel_aktarim::Hucre(c));
        s.append(h);
    }
    return s;
}

} // namespace excel_test
