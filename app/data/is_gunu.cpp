#include "data/is_gunu.h"

#include <atomic>

namespace {
std::atomic<int> dakika{0};
}

int isGunuDakikasi()
{
    return dakika.load(std::memory_order_relaxed);
}

void isGunuDakikasiYayinla(int d)
{
    dakika.store(d, std::memory_order_relaxed);
}
