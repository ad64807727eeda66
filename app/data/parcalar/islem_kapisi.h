#pragma once
// The event log and the owner's notices as the operations write them: the
// entry alone, without telling the store, for an operation that tells it
// once at its end. Included by the operations of this folder and by tests;
// screens, servers and the cloud link write through OlayIslemleri.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <optional>

class DareStore;

struct IslemKapisi
{
    static void olayEkle(DareStore& d, const QString& tur, const QString& aciklama,
                         const std::optional<Tarih>& an = std::nullopt,
                         const std::optional<QString>& masaId = std::nullopt);
    static void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk);
};
