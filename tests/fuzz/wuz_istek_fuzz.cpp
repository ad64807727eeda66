// Fuzz driver of a member's request document (the document store's JSON of
// one document) read into a request and merged into a small store. Besides
// memory and undefined-behaviour faults it stops when a taken request could
// name a foreign document (its id or its member's uid outside their
// alphabets), or when the merge leaves a customer's name or phone longer
// than the store keeps, a queue entry outside 1 to 20 persons or a length
// outside −1 to 600 minutes.

#include "core/json.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/net/bulut.h"
#include "data/parcalar/wuz_islemleri.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v)
        return 0;
    const Tarih simdi = Tarih::yerel(2026, 12, 15, 10, 0);
    saat::sabitle(simdi);
    const std::optional<WuzIstek> w = Bulut::wuzBelgesiOku(*v, simdi);
    if (!w)
        return 0;
    if (!WuzIslemleri::istekIdUygun(w->id) || !WuzIslemleri::uidUygun(w->musteriUid))
        std::abort();
    auto d = DareStore::demo();
    d->wuzCevapKancasi = [](const WuzIstek& i, const QString&, const QString&, bool) {
        if (!WuzIslemleri::istekIdUygun(i.id))
            std::abort();
    };
    WuzIslemleri::wuzIstekleriniEkle(*d, {*w});
    // The same request again changes nothing.
    const auto musteriler = d->musteriler.size();
    WuzIslemleri::wuzIstekleriniEkle(*d, {*w});
    if (d->musteriler.size() != musteriler)
        std::abort();
    for (const Musteri& m : d->musteriler)
        if (m.ad.size() > WuzIslemleri::adSiniri || m.telefon.size() > WuzIslemleri::telefonSiniri)
            std::abort();
    for (const Bekleyen& b : d->bekleyenler)
        if (b.kisi < 1 || b.kisi > 20 || b.sureTercih < -1 || b.sureTercih > 600)
            std::abort();
    for (const WuzIstek& i : d->wuzIstekleri) {
        (void)WuzIslemleri::tipYazi(i);
        (void)WuzIslemleri::wuzMasaTalebiSecimli(*d, i);
    }
    return 0;
}
