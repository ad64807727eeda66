#pragma once
// The store as the customer picker sees it: active customers by search, and
// a new customer registered on the spot.

#include "features/shell/secici_verileri.h"

class DareStore;

MusteriKaynagi musteriKaynagi(DareStore& d, std::function<QString(const MusteriOzeti&)> bilgi = {});
