#pragma once
// The save of one product, as the product operations share it: the stock
// operations' own save and the save of a list of products.

#include "data/dare_store.h"

#include <QString>

namespace StokIslemleri {

// The refusal of a code that the product named `sahibi` holds.
QString _barkodKayitli(const QString& sahibi);
// Saves a product whose codes were checked: over the stored product at
// `sira` of the list, keeping the stock held there, or, with -1, appended
// with the movement of its opening stock. Does not notify.
void _urunSakla(DareStore& d, const Product& urun, qsizetype sira);

} // namespace StokIslemleri
