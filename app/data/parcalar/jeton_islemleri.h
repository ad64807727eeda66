#pragma once
// Token machines on the store: the machines, token sales and take-backs,
// and the counter readings.

#include "data/dare_store.h"

#include <QList>

#include <optional>

namespace SalonIslemleri {

std::optional<JetonMakine> makine(const DareStore& d, const QString& id);
QList<JetonMakine> gorunenMakineler(const DareStore& d);
// A token price below zero or beyond the money bound is refused.
std::optional<QString> makineKaydet(DareStore& d, const JetonMakine& m);
void makineSil(DareStore& d, const QString& id);
// Cash or card as the venue chose; none means ask each time.
std::optional<PayMethod> jetonYontemi(const DareStore& d);
// The id of the movement written; none when the sale was not possible.
std::optional<QString> jetonSat(DareStore& d, const QString& makineId, qint64 adet, PayMethod yontem);
std::optional<QString> jetonGeriAl(DareStore& d, const QString& makineId, PayMethod yontem);
std::optional<QString> jetonSatisiniGeriAl(DareStore& d, const QString& hareketId);
qint64 donemJetonu(const DareStore& d, const QString& makineId);
qint64 sonOkumadanBeriSatilan(const DareStore& d, const QString& makineId);
// None (and nothing stored) for an unknown machine.
std::optional<SayacOkuma> sayacOku(DareStore& d, const QString& makineId, qint64 deger);
// Tokens of one movement: the count it recorded, else its amount at the
// machine's present price.
qint64 hareketJetonu(const DareHareketi& h, qint64 guncelFiyat);

} // namespace SalonIslemleri
