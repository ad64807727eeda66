#pragma once
// Suppliers who visit and deliver on fixed weekdays: keeping them, what to
// order so that the stock lasts until the delivery after the next visit,
// placing, cancelling and receiving orders, the order text and the day's
// reminders.

#include "data/dare_store.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace TedarikciIslemleri {

// One row of an order suggestion; worked out on request, never stored.
struct SiparisOnerisi
{
    QString urunId;
    QString ad;
    qint64 stok = 0;
    double gunlukSatis = 0; // average units sold per day
    qint64 gun = 0;         // days the order must cover
    qint64 yoldaki = 0;     // units already on waiting orders
    qint64 kritikStok = 0;
    qint64 oneri = 0;
    qint64 koli = 0; // units per case, 0 when unknown
};

std::optional<Tedarikci> tedarikci(const DareStore& d, const QString& id);
QList<Tedarikci> aktifTedarikciler(const DareStore& d);
// Refused without a name or a visit day, or with a case size below zero or
// beyond StokIslemleri::enBuyukAdet.
std::optional<QString> tedarikciKaydet(DareStore& d, const Tedarikci& t);
// Marks the supplier inactive; its old orders keep pointing at it.
void tedarikciSil(DareStore& d, const QString& id);

// The first day strictly after the date whose weekday is in the set (local
// midnight); the next day for an empty set.
Tarih sonrakiGun(const QList<qint64>& gunler, const Tarih& tarih);
Tarih teslimatGunu(const Tedarikci& t, const Tarih& tarih);
// The delivery that follows the supplier's next visit: what is ordered now
// must last until then.
Tarih yetmesiGereken(const Tedarikci& t, const Tarih& tarih);
bool bugunZiyaret(const Tedarikci& t, const Tarih& tarih);

// Units sold per day over the last 14 days, or over the product's own life
// when it is younger, never over less than a day.
double gunlukSatis(const DareStore& d, const QString& urunId, const Tarih& tarih);
qint64 yoldaki(const DareStore& d, const QString& urunId);
// Largest suggestion first; none beyond StokIslemleri::enBuyukAdet, the
// most siparisVer takes of a product.
QList<SiparisOnerisi> siparisOnerisi(const DareStore& d, const QString& tedarikciId, const Tarih& tarih);

struct SiparisSecenekleri
{
    // A repeated request with the same id is ignored.
    std::optional<QString> id = std::nullopt;
    // Who ordered, when not the acting person (an order from another device).
    std::optional<QString> yapan = std::nullopt;
};
std::optional<QString> siparisVer(DareStore& d, const QString& tedarikciId, const QMap<QString, qint64>& kalemler,
                                  const SiparisSecenekleri& secenek = {});
void siparisIptal(DareStore& d, const QString& siparisId);
// Books the received units as stock entries, ordered or not.
std::optional<QString> siparisTeslimAl(DareStore& d, const QString& siparisId, const QMap<QString, qint64>& gelen);
// Waiting orders, the earliest expected first.
QList<TedarikciSiparisi> bekleyenSiparisler(const DareStore& d);
QString siparisMetni(const DareStore& d, const QString& tedarikciId, const QMap<QString, qint64>& kalemler);
// (title, text) pairs: visits today or tomorrow, deliveries due or late.
QList<std::pair<QString, QString>> tedarikciHatirlatmalari(const DareStore& d, const Tarih& tarih);

} // namespace TedarikciIslemleri
