#pragma once
// The window benches' product workbook, read and previewed on a worker as
// the Excel page does it while the caller turns the window's event loop.

#include "data/excel_aktarim.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

// A product workbook of n rows (name, price, code, stock): one row in fifty
// names a stored product, one in a thousand a code a stored product holds,
// the others are new products.
inline QByteArray urunKitabi(const QList<Product>& urunler, int n)
{
    using namespace excel_aktarim;
    Sayfalar s;
    QList<Satir>& satirlar = s[etiket(ExcelTuru::urun)];
    satirlar.append({QStringLiteral("Ad"), QStringLiteral("Fiyat"), QStringLiteral("Barkod"), QStringLiteral("Stok")});
    for (int i = 0; i < n; ++i) {
        const bool var = i % 50 == 0 && i / 50 < urunler.size();
        const QString kod = i % 1000 == 1 && !urunler.isEmpty() && !urunler[(i / 1000) % urunler.size()].barkod.isEmpty()
                                ? urunler[(i / 1000) % urunler.size()].barkod
                                : QStringLiteral("B%1").arg(i);
        satirlar.append({var ? urunler[i / 50].name : QStringLiteral("Yeni ürün %1").arg(i), 12.5, kod, qint64(i % 50)});
    }
    return *excelYaz(s);
}

// `dondur` turns the event loop until the test it is given holds.
inline std::shared_ptr<excel_aktarim::ExcelOnizleme>
isciyleOnizle(const QByteArray& kitap, const excel_aktarim::ExcelKaynagi& kaynak,
              const std::function<void(const std::function<bool()>&)>& dondur)
{
    using namespace excel_aktarim;
    auto onizleme = std::make_shared<ExcelOnizleme>();
    bool okundu = false;
    QThread* isci = QThread::create([&kitap, kaynak, onizleme] {
        OkunanSatirlar okunan;
        if (!excelOku(kitap, okunan))
            *onizleme = excelOnizle(kaynak, ExcelTuru::urun, okunan);
    });
    QObject::connect(isci, &QThread::finished, [&okundu] { okundu = true; });
    isci->start();
    dondur([&okundu] { return okundu; });
    isci->wait();
    delete isci;
    return onizleme;
}
