// Fuzz driver of the reading of a guest's QR request document (the
// document store's JSON of one document) into a pending request. Besides
// memory and undefined-behaviour faults it stops when a taken request
// breaks what the pending list relies on: a usable id, a known table, items
// of 1 to 50 and at most 50 of them, details within their bounds; or when
// a document is to be deleted under an id that names no single document.

#include "core/json.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/net/bulut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static const std::unique_ptr<DareStore> d = [] {
        auto s = DareStore::demo();
        Station b;
        b.id = QStringLiteral("b1");
        b.name = QStringLiteral("Bilardo 1");
        b.psType = QStringLiteral("Karambol");
        s->masalar << b;
        return s;
    }();
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v)
        return 0;
    const Tarih simdi = Tarih::yerel(2026, 12, 15, 10, 0);
    const Bulut::QrBelgesi b = Bulut::qrBelgesiOku(*d, *v, simdi.toUtc(), simdi);
    if (b.is != Bulut::QrBelgesi::Is::al) {
        if (b.istek || (b.is == Bulut::QrBelgesi::Is::sil && !Bulut::belgeIdiMi(b.id)))
            std::abort();
        return 0;
    }
    if (!b.istek || !Bulut::qrIdUygun(b.istek->id) || !d->stationById(b.istek->masa) || b.istek->kalemler.size() > 50)
        std::abort();
    for (const auto& [id, adet] : b.istek->kalemler)
        if (adet < 1 || adet > 50)
            std::abort();
    if (b.istek->tip == QStringLiteral("siparis") && b.istek->kalemler.isEmpty())
        std::abort();
    if (b.istek->detay) {
        const json::Okuyucu o(*b.istek->detay);
        const qint64 sure = json::jInt(o["sure"]);
        if (sure < 0 || sure > 600 || json::jInt(o["kol"], 1) < 1 || json::jInt(o["kol"], 1) > 4
            || json::jInt(o["kisi"], 1) < 1 || json::jInt(o["kisi"], 1) > 12)
            std::abort();
    }
    return 0;
}
