#pragma once
// The customer register and the three accounts kept for a customer: credit
// (veresiye) with its limit and collections, the prepaid member balance with
// gifts and refunds, and the loyalty points spent on bills and earned at
// closing. Balances are sums of the movements, never stored.

#include "data/dare_store.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace MusteriIslemleri {

// --- customers and credit ----------------------------------------------------

std::optional<Musteri> musteri(const DareStore& d, const std::optional<QString>& id);
// Inserts the customer or replaces the one with the same id.
Musteri musteriKaydet(DareStore& d, const Musteri& m);
QString yeniMusteriId(DareStore& d);
// By name, phone digits or the whole member number; sorted by name.
QList<Musteri> musteriAra(const DareStore& d, const QString& sorgu, bool sadeceAktif = false);
// Closed-bill records of the customer, newest first.
QList<json::Object> musteriHesaplari(const DareStore& d, const QString& musteriId);
// Calls f with each customer id a closed-bill record counts for: its own
// customer and the customer of each payment (an id may come twice).
void hesabinMusterileri(const json::Object& kayit, const std::function<void(std::string_view)>& f);

// Booked debt: debts minus collections.
qint64 bakiye(const DareStore& d, const QString& musteriId);
// Credit payments on the bills of open sessions, not booked yet.
qint64 acikVeresiye(const DareStore& d, const QString& musteriId);
qint64 toplamVeresiye(const DareStore& d, const QString& musteriId);
// Asked before any amount is written to the customer's credit.
std::optional<QString> veresiyeKontrol(const DareStore& d, const QString& musteriId, qint64 tutar);
bool veresiyeLimitDolu(const DareStore& d, const QString& musteriId);
std::optional<QString> tahsilatAl(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                  const QString& not_ = QString());

// What a debt was for: one entry per product (or line), with its units.
struct VeresiyeKalemi
{
    QString baslik;
    qint64 adet = 0;
    qint64 tutar = 0;

    friend bool operator==(const VeresiyeKalemi&, const VeresiyeKalemi&) = default;
};
QList<VeresiyeKalemi> veresiyeKalemleri(const DareStore& d, const VeresiyeHareket& h);
// The customer's credit movements, newest first.
QList<VeresiyeHareket> hareketler(const DareStore& d, const QString& musteriId);
qint64 toplamAlacak(const DareStore& d);
// The member balance and the credit debt of every customer with a movement,
// each ledger read once: a list of thousands of customers asks this once
// rather than once per row. A customer missing from it has neither.
struct HesapOzeti
{
    qint64 uyeBakiyesi = 0;
    qint64 borc = 0;
};
QHash<QString, HesapOzeti> hesapOzetleri(const DareStore& d);
GuvenPuani guvenPuani(const DareStore& d, const QString& musteriId);
// Points that the credit payments on the table's open bill would earn, were
// they approved at closing.
qint64 veresiyePuani(const DareStore& d, const QString& masaId);

// --- member balance ----------------------------------------------------------

qint64 uyeBakiyesi(const DareStore& d, const QString& musteriId);
// The gift is spendable but never paid back; it is no money in the till.
std::optional<QString> bakiyeYukle(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                   const QString& not_ = QString(), qint64 hediye = 0,
                                   const std::optional<QString>& onaylayan = std::nullopt);
// Pays loaded money back the way a load is taken: cash, card or transfer.
std::optional<QString> bakiyeIade(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                  const QString& not_ = QString(),
                                  const std::optional<QString>& onaylayan = std::nullopt);
// Loaded money not used up yet, gifts left out.
qint64 iadeEdilebilirBakiye(const DareStore& d, const QString& musteriId);
QList<BakiyeHareket> bakiyeGecmisi(const DareStore& d, const QString& musteriId);
qint64 toplamUyeBakiyesi(const DareStore& d);

// --- loyalty points ----------------------------------------------------------

inline constexpr qint64 puanAltSinir = 5000;    // collected before any can be spent
inline constexpr qint64 puanEnAzKullanim = 1000; // spent at once at least
inline constexpr qint64 puanAdimi = 500;

qint64 puan(const DareStore& d, const QString& musteriId);
// Puts a redemption line on the table's bill; the points leave the balance
// when the bill closes.
std::optional<QString> puanKullan(DareStore& d, const QString& masaId, qint64 puan);
qint64 kullanilabilirPuan(const DareStore& d, const QString& masaId);
qint64 acikHesaplardaKullanilanPuan(const DareStore& d, const QString& musteriId);
// Customer id → points on the redemption lines of the session's bill; a line
// that names no customer and sits on a session without one goes under "".
QList<std::pair<QString, qint64>> _puanKullanimlari(const Session& s);
qint64 hesaptaKullanilanPuan(const Bill& b);
// Called by the closing for every bill it closes: books the spent and the
// earned points at the closing time and writes `puanKullanilan`,
// `veresiyePuanOnay` and `puanKazanilan` into the record. Does not notify.
void _puanlariIsle(DareStore& d, const Session& s, json::Object& kayit, const Tarih& kapanis,
                   const std::optional<QString>& veresiyeOnaylayan = std::nullopt);
QList<PuanHareket> puanGecmisi(const DareStore& d, const QString& musteriId);
std::optional<QString> puanDuzelt(DareStore& d, const QString& musteriId, qint64 puan,
                                  const QString& not_ = QString());

} // namespace MusteriIslemleri
