#pragma once
// Knock-out tournaments on the store: entries with their fees, the draw and
// the fixture, results and the prize.

#include "data/dare_store.h"

#include <QList>

#include <optional>
#include <utility>

namespace SalonIslemleri {

std::optional<Turnuva> turnuva(const DareStore& d, const QString& id);
void turnuvaKaydet(DareStore& d, const Turnuva& t);
std::optional<QString> katilimciEkle(DareStore& d, const QString& turnuvaId, const QString& ad,
                                     const std::optional<QString>& musteriId, const QString& telefon,
                                     std::optional<PayMethod> odeme = std::nullopt);
void katilimciCikar(DareStore& d, const QString& turnuvaId, const QString& katilimciId);
void katilimciOdedi(DareStore& d, const QString& turnuvaId, const QString& katilimciId, PayMethod yontem);
std::optional<QString> turnuvaBaslat(DareStore& d, const QString& turnuvaId);
// The later rounds worked out again from the first; results whose pairing
// did not change survive.
Turnuva fiksturuKur(const Turnuva& t);
void macSonucu(DareStore& d, const QString& turnuvaId, qsizetype tur, qsizetype mac,
               const std::optional<QString>& kazanan, const std::optional<QString>& skor = std::nullopt);
void odulVerildi(DareStore& d, const QString& turnuvaId);
// Finished tournaments with their champion, newest first.
QList<std::pair<Turnuva, Katilimci>> sampiyonlar(const DareStore& d);

} // namespace SalonIslemleri
