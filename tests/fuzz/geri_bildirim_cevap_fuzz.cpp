// Fuzz driver of the reading of a feedback document that the maker's side
// wrote: the body of the document store's reply. Besides memory and
// undefined-behaviour faults it stops when an answer's time comes out in
// UTC instead of the register's local time.

#include "data/geri_bildirim.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const QByteArrayView govde(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const std::optional<geri_bildirim::MakerCevabi> c = geri_bildirim::cevapOku(govde);
    if (c && c->cevapZamani && c->cevapZamani->isUtc())
        std::abort();
    return 0;
}
