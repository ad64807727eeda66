#pragma once
// A product workbook read and previewed on a worker, as the Excel page does
// it, while the caller turns the window's event loop.

#include "data/excel_aktarim.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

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
