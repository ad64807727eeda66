// The one fuzz program's entry points: the name it is started under
// (fuzz_veri, a link to it) chooses the driver every input goes to.

#include "fuzz_tablosu.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

const FuzzSurucusu* secilen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::string_view ad = (*argv)[0];
    if (const auto bolu = ad.rfind('/'); bolu != std::string_view::npos)
        ad.remove_prefix(bolu + 1);
    if (ad.starts_with("fuzz_"))
        ad.remove_prefix(5);
    for (const FuzzSurucusu& s : fuzzSuruculeri)
        if (ad == s.ad)
            secilen = &s;
    if (!secilen) {
        std::fprintf(stderr, "Bu program fuzz_<sürücü> adıyla başlatılır; sürücüler:");
        for (const FuzzSurucusu& s : fuzzSuruculeri)
            std::fprintf(stderr, " %s", s.ad);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return secilen->baslat ? secilen->baslat(argc, argv) : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    return secilen->girdi(veri, boy);
}
