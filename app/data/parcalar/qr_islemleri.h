#pragma once
// Guests' requests from the table QR menu and the billiard tablets, as the
// store keeps them: the venue's QR code, the menu the guests order from,
// the pending list and its answers (approved, refused, done). The answer
// reaches the guest through the store's qrCevapKancasi, which the cloud
// link fills; tablet requests ("pool_" ids) are answered on the tablet.

#include "data/dare_store.h"

#include <QString>

#include <optional>
#include <vector>

namespace QrIslemleri {

// The venue's ten-character code, drawn the first time it is needed. The
// store is told on the next turn of the event loop, never at once: screens
// ask for the code while they draw.
QString qrKoduAl(DareStore& d);
// A new code in place of the current one (every printed code stops
// working); notifies once and gives the new code.
QString qrKoduYenile(DareStore& d);
// The code turned out to belong to another account: when the store still
// holds `kod`, it is dropped (a new one is drawn when next needed) and the
// store notified; otherwise nothing changes and false.
bool qrKoduBirak(DareStore& d, const QString& kod);
// The cloud account that owns the venue's code; notifies when it changed,
// false (and nothing announced) when it was already that account.
bool qrSahibiYaz(DareStore& d, const QString& hesap);

// The guest's address of a table on the menu site whose base (scheme and
// host) is given: base + "/m/?s=" + code + "&m=" + the table's id.
QString qrAdresi(DareStore& d, const Station& s, const QString& menuSitesi);

// The menu document: venue name, the products a guest may order and the
// tables with what a guest may ask for on each.
json::Object qrMenuVerisi(const DareStore& d);

// Merges fetched requests into the pending list; one answered already is
// left out. Orders and bill requests for a table without an open session
// are refused at once.
void qrIstekleriniEkle(DareStore& d, const std::vector<QrIstek>& istekler);

// Adds the ordered products to the table's bill and answers the guest; the
// refusals joined by a blank, or none. Without an open session the request
// stays pending and the sentence says so; an order answered already adds
// nothing and is refused.
std::optional<QString> qrSiparisOnayla(DareStore& d, const QrIstek& istek);
void qrIstekTamam(DareStore& d, const QrIstek& istek);
void qrIstekReddet(DareStore& d, const QrIstek& istek,
                   const QString& mesaj = QStringLiteral("Dare siparişi şu an onaylamadı."));
// Takes the request off the pending list and answers the guest, unless it
// was answered already: a guest gets one answer.
void _qrKapat(DareStore& d, const QrIstek& istek, const QString& durum, const QString& mesaj);

// "2× Çay, 1× Tost"; "?" for a product no longer in the catalogue.
QString qrSiparisYazi(const DareStore& d, const QrIstek& istek);
// Quantity × price over the items; a product not in the catalogue counts 0.
qint64 qrSiparisTutari(const DareStore& d, const QrIstek& istek);

} // namespace QrIslemleri
