// Fuzz driver of the secondary register's bill arithmetic: the bytes are a
// bill view as the main register's reply carries it, and what the cashier
// typed. The first byte picks the payment mode and the persons count, the
// second the lines chosen; the typed text runs to the first newline and the
// view follows it. Stops on memory and undefined-behaviour faults, on a
// payment the pay button would send beyond the remainder, on a short
// payment's taken amount outside [0, remainder) and on an amount that the
// amount question does not read back as it wrote it.

#include "features/ek_dare/ek_dare_hesap_hesabi.cpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    using namespace ek_dare;
    if (boy < 2)
        return 0;
    const QByteArray ham(reinterpret_cast<const char*>(veri) + 2, qsizetype(boy - 2));
    const qsizetype satir = ham.indexOf('\n');
    const QString yazilan = QString::fromUtf8(satir < 0 ? ham : ham.left(satir));
    const auto deger = json::coz(satir < 0 ? std::string_view() : std::string_view(ham.constData() + satir + 1,
                                                                                  std::size_t(ham.size() - satir - 1)));
    const json::Object hesap = deger && deger->is_object() ? deger->get_object() : json::Object{};

    OdemeDurumu o;
    o.mod = Mod(veri[0] & 3);
    o.kisi = 2 + (veri[0] >> 2) % 11;
    o.tutarAlani = yazilan;
    int i = 0;
    for (const json::Object& g : json::jMaps(json::Okuyucu(hesap)["gruplar"]))
        o.secim[grupAnahtari(g)] = (veri[1] >> (i++ % 8)) & 3;
    const qint64 kalan = ek_dare::sayi(hesap, "kalan");
    const qint64 tutar = odemeTutari(hesap, o);
    (void)seciliKalemler(hesap, o.secim);
    for (const bool mesgul : {false, true}) {
        const OdemeDugmesi d = odemeDugmesi(hesap, o, mesgul);
        if (d.etkin && (mesgul || tutar < 1 || tutar > kalan || d.etiket.isEmpty()))
            std::abort();
    }
    if (const auto a = eksikAlinan(yazilan, kalan); a && (*a < 0 || *a >= kalan))
        std::abort();
    if (const auto t = tutarOku(yazilan); t && *t != 0 && tutarOku(tutarMetni(*t)) != *t)
        std::abort();
    return 0;
}
