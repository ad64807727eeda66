#include "data/parcalar/olay_islemleri.h"

#include "data/dare_store.h"
#include "data/parcalar/islem_kapisi.h"

namespace OlayIslemleri {

void olayKaydet(DareStore& d, const QString& tur, const QString& aciklama, const std::optional<QString>& masaId,
                const std::optional<Tarih>& an)
{
    IslemKapisi::olayEkle(d, tur, aciklama, an, masaId);
    Q_EMIT d.degisti();
}

void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk)
{
    IslemKapisi::yoneticiyeBildir(d, tur, yuk);
    Q_EMIT d.degisti();
}

void olayVeBildirim(DareStore& d, const QString& tur, const QString& aciklama, const QString& bildirimTuru,
                    const json::Object& yuk)
{
    IslemKapisi::olayEkle(d, tur, aciklama);
    IslemKapisi::yoneticiyeBildir(d, bildirimTuru, yuk);
    Q_EMIT d.degisti();
}

} // namespace OlayIslemleri
