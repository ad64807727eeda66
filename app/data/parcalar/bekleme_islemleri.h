#pragma once
// The waiting list on the store: guests waiting for a station, their small
// bills while they wait, and the likely wait.

#include "data/dare_store.h"

#include <QList>

#include <optional>

namespace SalonIslemleri {

struct BekleyenSecenekleri
{
    std::optional<QString> musteriId = std::nullopt;
    QString not_ = {};
    QString oyunTercih = {};
    qint64 sureTercih = -1;
    QString telefon = {};
    QString tercih = {};
};

Bekleyen bekleyenEkle(DareStore& d, const QString& ad, qint64 kisi, const BekleyenSecenekleri& secenek = {});
std::optional<Bekleyen> bekleyen(const DareStore& d, const QString& id);
void bekleyeneHaberVerildi(DareStore& d, const QString& id, const QString& telefon);
std::optional<QString> bekleyeneUrunEkle(DareStore& d, const QString& id, const Product& urun, qint64 adet);
// A paid line throws the bill's own BillException.
std::optional<QString> bekleyenKalemSil(DareStore& d, const QString& id, const QString& kalemId,
                                        const QString& onaylayan);
std::optional<QString> bekleyeniMasayaAl(DareStore& d, const QString& id, const QString& masaId);
// The id of the quick sale that took the waiting bill's lines, if any.
std::optional<QString> bekleyenGitti(DareStore& d, const QString& id, bool musteriyeBildir = true);
// Microseconds until a station shown on the floor is likely free; none when
// every open session there is open-ended.
std::optional<qint64> tahminiBekleme(const DareStore& d, const Tarih& simdi);

} // namespace SalonIslemleri
