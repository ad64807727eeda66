#pragma once
// The event log and the owner's notices as the operations write them: the
// entry alone, without telling the store, for an operation that tells it
// once at its end. Included by the operations of this folder and by tests;
// screens, servers and the cloud link write through OlayIslemleri.

#include "data/dare_store.h"

#include <optional>
#include <utility>

struct IslemKapisi
{
    static void olayEkle(DareStore& d, const QString& tur, const QString& aciklama,
                         std::optional<Tarih> an = std::nullopt, std::optional<QString> masaId = std::nullopt)
    {
        d.olayEkle(tur, aciklama, std::move(an), std::move(masaId));
    }

    static void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk)
    {
        d.yoneticiyeBildir(tur, yuk);
    }
};
