#include "data/parcalar/olay_islemleri.h"

#include "data/dare_store.h"

namespace OlayIslemleri {

void olayKaydet(DareStore& d, const QString& tur, const QString& aciklama, const std::optional<QString>& masaId,
                const std::optional<Tarih>& an)
{
    d.olayEkle(tur, aciklama, an, masaId);
    Q_EMIT d.degisti();
}

void yoneticiyeBildir(DareStore& d, const QString& tur, const json::Object& yuk)
{
    d.yoneticiyeBildir(tur, yuk);
    Q_EMIT d.degisti();
}

void olayVeBildirim(DareStore& d, const QString& tur, const QString& aciklama, const QString& bildirimTuru,
                    const json::Object& yuk)
{
    d.olayEkle(tur, aciklama);
    d.yoneticiyeBildir(bildirimTuru, yuk);
    Q_EMIT d.degisti();
}

} // namespace OlayIslemleri
