#include "data/parcalar/islem_kapisi.h"

#include "data/dare_store.h"

void IslemKapisi::olayEkle(DareStore& d, const QString& tur, const QString& aciklama, const std::optional<Tarih>& an,
                           const std::optional<QString>& masaId)
{
    d.olayEkle(tur, aciklama, an, masaId);
}

void IslemKapisi::yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk)
{
    d.yoneticiyeBildir(tur, yuk);
}
