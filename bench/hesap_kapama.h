#pragma once
// What closing one bill changes in a busy venue's store, as the closing
// operation leaves it: the closed bill (2–8 lines, 1–2 payments), a stock
// movement and a stock count per product sold, a cash movement now and
// then, and the event. The benchmarks of the data file save after each.

#include "data/dare_store.h"

#include <random>

void hesapKapat(DareStore& d, std::mt19937& rnd, int no);
