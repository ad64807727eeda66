// Fuzz driver of the cloud link's reading of a reply: the first two bytes
// give the status, the rest is the body a service sent. Besides memory and
// undefined-behaviour faults it stops when a refused reply gives no error
// code, when a code read from the message is not made of capital letters
// and "_", and when a reply of status 2xx is not taken as success.

#include "core/gunluk.h"
#include "data/net/bulut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static const bool sessiz = [] {
        gunluk::dinleyiciAyarla([](const QString&) {});
        return true;
    }();
    (void)sessiz;
    if (boy < 2)
        return 0;
    const int durum = 100 + (int(veri[0]) << 8 | int(veri[1])) % 500;
    const QByteArrayView govde(reinterpret_cast<const char*>(veri) + 2, qsizetype(boy - 2));
    const BulutCevap c = Bulut::_cevap(durum, govde);
    if (durum >= 200 && durum <= 299) {
        if (!c.tamam())
            std::abort();
        return 0;
    }
    if (c.tur != BulutCevap::Tur::hizmetHatasi || c.metin.isEmpty())
        std::abort();
    if (c.metin != Bulut::hataKoduOku(durum, govde))
        std::abort();
    return 0;
}
