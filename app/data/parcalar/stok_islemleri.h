#pragma once
// The buffet's products and their stock: what can still be sold, the sale
// deduction at closing, entries, waste, counts and staff consumption. Every
// change of a stock count writes a stock movement that explains it.

#include "data/dare_store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace StokIslemleri {

// Product id → units, in the order the caller listed them.
using UrunAdetleri = QList<std::pair<QString, qint64>>;

// The most units a product's stock may hold, above or below zero, and so
// the most that one entry, waste or count books: with a price or cost up to
// money::enBuyukTutar, units × price stays inside qint64.
inline constexpr qint64 enBuyukAdet = 9'999'999;
// Why a count of units beyond enBuyukAdet is not taken, or nothing.
std::optional<QString> adetEngeli(qint64 adet);
// Why a product's price or cost below zero or beyond the register's money
// bound, or its stock or critical stock beyond enBuyukAdet, is not taken, or
// nothing.
std::optional<QString> urunEngeli(const Product& urun);
// Why a stock entry of `adet` units (negative lowers the stock) at the
// given unit cost cannot be booked, or nothing: the units, the cost or the
// stock it leaves beyond the bounds, or a cost below zero.
std::optional<QString> girisEngeli(const DareStore& d, const QString& urunId, qint64 adet,
                                   std::optional<qint64> birimMaliyet = std::nullopt);

// Units that can still be sold: the stock minus what open and waiting bills
// hold. None when the product is not tracked or the stock module is off.
std::optional<qint64> satilabilirAdet(const DareStore& d, const Product& urun);
// Refuses when fewer units can be sold than wanted.
std::optional<QString> stokKontrol(const DareStore& d, const Product& urun, qint64 adet);
// The sale at a bill's closing. The movement keeps the bill id and the close
// time exactly, so that reopening the bill finds it. Does not notify.
void stokDus(DareStore& d, const QString& urunId, qint64 adet, const QString& ref, const Tarih& zaman);

// Active tracked products at or below their critical stock, in list order.
QList<Product> kritikUrunler(const DareStore& d);

// Saves a product. A product already in the store keeps the stock held there:
// the count only changes through the stock operations below. Refused with
// urunEngeli's sentence (a cost below zero only when the save changes it),
// or when another product holds one of its barcodes.
std::optional<QString> urunKaydet(DareStore& d, const Product& urun);
void urunPasifYap(DareStore& d, const QString& urunId, bool pasif);

// A purchase (negative units lower the stock); the unit cost, when given,
// becomes the product's cost. Refused with girisEngeli's sentence; a missing
// product or 0 units books nothing and is no refusal.
std::optional<QString> stokGirisi(DareStore& d, const QString& urunId, qint64 adet, const QString& aciklama,
                                  std::optional<qint64> birimMaliyet = std::nullopt);
// Refused when the units, or the stock they leave, go beyond enBuyukAdet.
std::optional<QString> fireYaz(DareStore& d, const QString& urunId, qint64 adet, const QString& aciklama = QString());
// Sets the stock to the counted units, held within ±enBuyukAdet; gives
// counted − recorded.
qint64 sayimYap(DareStore& d, const QString& urunId, qint64 sayilan, const QString& aciklama);
// A count of many products at once; unknown ids are skipped, counts are
// held within ±enBuyukAdet.
SayimKaydi sayimKaydet(DareStore& d, const UrunAdetleri& sayilanlar);

// Products taken by a member of staff, free of charge. Gives the units
// booked: entries whose product is gone are skipped.
qint64 personelTuketimiYaz(DareStore& d, const QString& kisi, const UrunAdetleri& urunler);
// Visits the movements of [bas, bit) in list order. Only the stretches of
// the list that can hold such a time are read, whatever the list's order.
void hareketleriGez(const DareStore& d, const Tarih& bas, const Tarih& bit,
                    const std::function<void(const StokHareket&)>& isle);
// Visits the movements before `bit` from the newest stretch of the list
// back, until isle gives false.
void oncekileriGez(const DareStore& d, const Tarih& bit, const std::function<bool(const StokHareket&)>& isle);
// Staff consumption movements of [bas, bit), in list order.
QList<StokHareket> personelTuketimleri(const DareStore& d, const Tarih& bas, const Tarih& bit);
// Person → cost of what that person consumed in [bas, bit), first seen first.
QList<std::pair<QString, qint64>> personelMaliyetleri(const DareStore& d, const Tarih& bas, const Tarih& bit);

QStringList urunKategorileri(const DareStore& d);
// Cost value and sale value of the tracked products in stock; a sum beyond
// qint64 stops at its end.
qint64 stokDegeri(const DareStore& d);
qint64 stokSatisDegeri(const DareStore& d);
// A product's movements, newest first.
QList<StokHareket> urunHareketleri(const DareStore& d, const QString& urunId);

// Replaces the product with the same id, else appends it. No movement and no
// notification: the callers take care of both.
void _urunYaz(DareStore& d, const Product& urun);

} // namespace StokIslemleri
