#pragma once
// Appointments on the store, with their deposits: booking and its clash
// check, status changes with refunds, and the lists the floor shows.

#include "data/dare_store.h"

#include <QList>

#include <optional>

namespace SalonIslemleri {

struct RandevuDurumSecenekleri
{
    bool kaporaIade = false;
    bool musteriyeBildir = true;
    std::optional<QString> onaylayan = std::nullopt;
};

// The first waiting appointment of the same station whose time overlaps.
std::optional<Randevu> randevuCakisma(const DareStore& d, const Randevu& r);
// Inserts or replaces by id; the clash sentence when the slot is taken. A
// deposit lowered on edit is paid back as a refund is: with the right, or
// with the approver named.
std::optional<QString> randevuKaydet(DareStore& d, const Randevu& r,
                                     const std::optional<QString>& onaylayan = std::nullopt);
std::optional<QString> randevuDurumu(DareStore& d, const QString& id, RandevuDurumu durum,
                                     const RandevuDurumSecenekleri& secenek = {});
std::optional<Randevu> randevu(const DareStore& d, const QString& id);
QList<Randevu> yaklasanRandevular(const DareStore& d, const Tarih& simdi, qint64 dakika = 30);
std::optional<Randevu> masaninSiradakiRandevusu(const DareStore& d, const QString& masaId, const Tarih& simdi);
QList<Randevu> randevularArasi(const DareStore& d, const Tarih& bas, const Tarih& bit);
// The deposit of an appointment still held in the till: what its deposit
// movements brought in less what they paid back.
qint64 tutulanKapora(const DareStore& d, const QString& randevuId);

} // namespace SalonIslemleri
