#pragma once
// A busy venue's three years, generated: 40 stations, 150 closed bills a
// day with 2–8 lines and 1–2 payments, the stock and cash movements that go
// with them, and a full event log. The same store every time (fixed seed).

#include "data/dare_store.h"

#include <memory>

std::unique_ptr<DareStore> ucYillikStore(int gunSayisi = 1100);
