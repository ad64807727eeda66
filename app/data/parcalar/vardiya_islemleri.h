#pragma once
// Staff time on the store: clocking in and out with the lateness notice, the
// weekly shift plan, handing the till to the next cashier and the work and
// wage report.

#include "data/dare_store.h"

#include <QList>

#include <optional>
#include <vector>

namespace VardiyaIslemleri {

// A plan row placed on the day it starts.
struct PlanliVardiya
{
    VardiyaSatiri satir;
    Tarih bas;
    Tarih bit;
};

// What the giving cashier counted at the handover, in kuruş.
struct DevirSayimi
{
    QString not_{};
    qint64 sayilanNakit = 0;
    qint64 sayilanKart = 0;
    qint64 sayilanHavale = 0;
};

std::optional<QString> mesaiBaslat(DareStore& d, const Kullanici& kullanici, std::optional<Tarih> now = std::nullopt);
std::optional<QString> mesaiBitir(DareStore& d, const Kullanici& kullanici, std::optional<Tarih> now = std::nullopt);

// The person's open work period: the last one without an end.
std::optional<Mesai> acikMesai(const DareStore& d, const QString& kisiAnahtari);
std::vector<Mesai> acikMesailer(const DareStore& d);

// The planned shift a moment belongs to: from three hours before its start
// to its end, today's rows or yesterday's that run past midnight, the
// nearest start winning.
std::optional<PlanliVardiya> planliVardiya(const DareStore& d, const QString& kisiAnahtari, const Tarih& an);

void vardiyaPlaniKaydet(DareStore& d, const QList<VardiyaSatiri>& satirlar);
// The rows of a weekday (1 = Monday), earliest first.
QList<VardiyaSatiri> gunPlani(const DareStore& d, int gun);

// The current shift starts at the last handover of the period, else with the
// period.
Tarih vardiyaBaslangici(const DareStore& d);
qint64 vardiyaBeklenenNakit(const DareStore& d);

// Hands the till over; a difference never blocks it. Ends the giver's work
// period and starts the receiver's.
VardiyaDevri vardiyaDevret(DareStore& d, const Kullanici& devralan, const Kullanici& devreden,
                           const DevirSayimi& sayim);

// One line per person who worked or was planned in [bas, son), most
// minutes first.
std::vector<CalismaOzeti> calismaRaporu(const DareStore& d, const Tarih& bas, const Tarih& son,
                                        const QList<Kullanici>& kullanicilar);

} // namespace VardiyaIslemleri
