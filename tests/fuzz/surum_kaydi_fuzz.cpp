// Fuzz driver of the update check's reading of the version record: the
// first byte picks the kind of installation, the rest is the body the
// document store sent. Besides memory and undefined-behaviour faults it
// stops when a version is announced that is not newer than the installed
// one, when an installation off Windows gets an address to open, or when a
// store installation gets any address but the store's page.

#include "core/izleme.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy < 1)
        return 0;
    const izleme::Platform turler[] = {{QStringLiteral("windows"), true, false},
                                       {QStringLiteral("windows"), true, true},
                                       {QStringLiteral("linux"), false, false}};
    const izleme::Platform& p = turler[veri[0] % 3];
    const QByteArrayView govde(reinterpret_cast<const char*>(veri) + 1, qsizetype(boy - 1));
    const std::optional<izleme::SurumKaydi> k = izleme::surumKaydiOku(govde, QStringLiteral("PS"), p);
    if (!k)
        return 0;
    const QString kurulu = QStringLiteral("1.4.2+g7");
    const std::optional<YeniSurum> y = izleme::yeniSurumBul(*k, kurulu, p);
    if (!y)
        return 0;
    if (y->surum != k->enYeni || Izleme::surumKarsilastir(y->surum, kurulu) <= 0)
        std::abort();
    if (!p.windows && !y->adres.isEmpty())
        std::abort();
    if (p.magaza && y->adres != izleme::magazaGuncellemeleri)
        std::abort();
    return 0;
}
