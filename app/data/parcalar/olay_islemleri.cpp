#include "data/parcalar/olay_islemleri.h"

#include "data/dare_store.h"

namespace OlayIslemleri {

void olayKaydet(DareStore& d, const QString& tur, const QString& aciklama, const std::optional<QString>& masaId)
{
    d.olayEkle(tur, aciklama, std::nullopt, masaId);
    Q_EMIT d.degisti();
}

void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk)
{
    d.yoneticiyeBildir(tur, yuk);
    Q_EMIT d.degisti();
}

} // namespace OlayIslemleri
