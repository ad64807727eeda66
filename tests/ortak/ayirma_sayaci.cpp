#include "ayirma_sayaci.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <stdlib.h>

namespace {

// Constant-initialised, so touching them needs no thread-local set-up, even
// from an allocation made while a thread starts.
thread_local bool acik = false;
thread_local std::uint64_t ayrilan = 0;
thread_local std::uint64_t birakilan = 0;

} // namespace

namespace ayirma_sayaci {

Sayac::Sayac()
    : _bas{ayrilan, birakilan}
    , _oncekiAcik(acik)
{
    acik = true;
}

Sayac::~Sayac() { acik = _oncekiAcik; }

Sayim Sayac::simdi() const { return {ayrilan - _bas.ayirma, birakilan - _bas.birakma}; }

} // namespace ayirma_sayaci

// Every form is replaced, not only the two plain ones the library's own
// other forms call: under AddressSanitizer the sanitizer supplies the forms
// left out, and memory from its nothrow new (std::stable_sort's buffer)
// freed here would count as a mismatch. All of them take and give back
// through malloc and free.
namespace {

void* ayir(std::size_t n) noexcept
{
    if (acik)
        ++ayrilan;
    return std::malloc(n ? n : 1);
}

void* hizaliAyir(std::size_t n, std::align_val_t hiza) noexcept
{
    if (acik)
        ++ayrilan;
    const std::size_t h = std::max(std::size_t(hiza), sizeof(void*));
    void* p = nullptr;
    return posix_memalign(&p, h, n ? n : 1) == 0 ? p : nullptr;
}

void birak(void* p) noexcept
{
    if (p && acik)
        ++birakilan;
    std::free(p);
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = ayir(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    if (void* p = ayir(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return ayir(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return ayir(n); }
void* operator new(std::size_t n, std::align_val_t h)
{
    if (void* p = hizaliAyir(n, h))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t h)
{
    if (void* p = hizaliAyir(n, h))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t h, const std::nothrow_t&) noexcept { return hizaliAyir(n, h); }
void* operator new[](std::size_t n, std::align_val_t h, const std::nothrow_t&) noexcept { return hizaliAyir(n, h); }

void operator delete(void* p) noexcept { birak(p); }
void operator delete[](void* p) noexcept { birak(p); }
void operator delete(void* p, std::size_t) noexcept { birak(p); }
void operator delete[](void* p, std::size_t) noexcept { birak(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { birak(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { birak(p); }
void operator delete(void* p, std::align_val_t) noexcept { birak(p); }
void operator delete[](void* p, std::align_val_t) noexcept { birak(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { birak(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { birak(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { birak(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { birak(p); }
