// Fuzz driver of the reader of typed money: the bytes are what a cashier
// typed or pasted into a money field (UTF-8; the first byte says whether the
// field takes amounts below zero). Stops on memory and undefined-behaviour
// faults, on an amount beyond the bound, and when the text a field shows for
// an amount does not read back to that amount.

#include "core/money/money.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const bool eksiOlur = veri[0] & 1;
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri) + 1, qsizetype(boy - 1));
    const money::Okuma o = money::tutarOku(metin, eksiOlur);
    if (o.durum != money::Okuma::Durum::tamam) {
        if (o.kurus != 0)
            std::abort();
        return 0;
    }
    if (o.kurus > money::enBuyukTutar || o.kurus < (eksiOlur ? -money::enBuyukTutar : 0))
        std::abort();
    if (money::tlOku(money::alanMetni(o.kurus), eksiOlur) != o.kurus)
        std::abort();
    if (money::tlOku(metin, eksiOlur) != o.kurus)
        std::abort();
    return 0;
}
