#include "core/saat.h"

#include <chrono>
#include <optional>

namespace saat {
namespace {
std::optional<Tarih> g_sabit;
}

Tarih simdi()
{
    if (g_sabit)
        return *g_sabit;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return Tarih::fromUs(us);
}

void sabitle(const Tarih& an) { g_sabit = an.toLocal(); }

void ilerlet(qint64 us)
{
    if (!g_sabit)
        g_sabit = simdi();
    g_sabit = g_sabit->addUs(us);
}

void serbest() { g_sabit.reset(); }

bool sabitMi() { return g_sabit.has_value(); }

} // namespace saat
