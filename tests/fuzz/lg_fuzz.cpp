// Fuzz driver of the LG driver's frame reader: the first byte picks what
// the exchange waits for (the registration, or command 0 to 3), the rest is
// one frame the set sent. Stops on memory and undefined-behaviour faults,
// and when the reader breaks its promises: a frame it skips carries
// nothing, an error is one of the driver's sentences, and only the
// registration hands out a key.

#include "data/tv/lg_surucu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const qsizetype sira = qsizetype(veri[0] % 5) - 1;
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    const std::optional<json::Value> v = json::coz(metin.toStdString());
    const json::Object cerceve = v && v->is_object() ? v->get_object() : json::Object{};
    const LgSurucu::Okunan o = LgSurucu::cerceveOku(cerceve, sira);
    if (!o.ilgili && (o.hata || !o.anahtar.isEmpty() || !o.yuk.is_null()))
        std::abort();
    if (o.hata && !o.hata->startsWith(QStringLiteral("TV izin vermedi: "))
        && !o.hata->startsWith(QStringLiteral("TV işlemi yapmadı: ")))
        std::abort();
    if (sira >= 0 && !o.anahtar.isEmpty())
        std::abort();
    (void)json::yaz(o.yuk);
    return 0;
}
