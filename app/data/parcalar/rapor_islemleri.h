#pragma once
// Reports and the cash ledger: the one writer of cash movements outside
// bills, and the manual cash in and out of the end-of-day screen.

#include "data/dare_store.h"

namespace RaporIslemleri {

// Appends a movement exactly as given (the caller owns the sign) and
// notifies. The acting person and the register come from the store.
void dareHareketiEkle(DareStore& d, DareHareketTuru tur, qint64 tutar, PayMethod yontem, const QString& aciklama,
                      std::optional<QString> ref = std::nullopt, std::optional<Tarih> tarih = std::nullopt);

// Cash put into (girisMi) or taken out of the drawer; nothing for an
// amount of 0 or less.
void nakitHareket(DareStore& d, const QString& aciklama, bool girisMi, qint64 tutar);

} // namespace RaporIslemleri
