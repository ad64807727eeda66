#include "ayirma_sayaci.h"

#include <cstdlib>
#include <new>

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

// The other forms of the standard library (arrays, sized, nothrow) call
// these two.
void* operator new(std::size_t n)
{
    if (acik)
        ++ayrilan;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    if (p && acik)
        ++birakilan;
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
