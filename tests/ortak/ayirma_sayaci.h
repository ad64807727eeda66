#pragma once

// Counts the heap allocations and frees that the calling thread makes while
// a counter is open, so a test can tell which thread did a piece of work
// (say, freed a long log's records) without timing it. The program's own
// operators are replaced in the test program by ayirma_sayaci.cpp.

#include <cstdint>

namespace ayirma_sayaci {

struct Sayim
{
    std::uint64_t ayirma = 0;
    std::uint64_t birakma = 0;
};

// Counts on the thread that made it, from its making until it goes.
class Sayac
{
public:
    Sayac();
    ~Sayac();
    Sayac(const Sayac&) = delete;
    Sayac& operator=(const Sayac&) = delete;

    // What this thread allocated and freed since the counter was made.
    Sayim simdi() const;

private:
    Sayim _bas;
    bool _oncekiAcik;
};

} // namespace ayirma_sayaci
