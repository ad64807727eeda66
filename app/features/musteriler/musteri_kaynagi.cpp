#include "features/musteriler/musteri_kaynagi.h"

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"

MusteriKaynagi musteriKaynagi(DareStore& d, std::function<QString(const MusteriOzeti&)> bilgi)
{
    MusteriKaynagi k;
    k.ara = [&d](const QString& arama) {
        QList<MusteriOzeti> l;
        for (const Musteri& m : MusteriIslemleri::musteriAra(d, arama, true))
            l.append({m.id, m.ad, m.telefon});
        return l;
    };
    k.kaydet = [&d](const QString& ad, const QString& telefon, bool kvkkOnay) {
        Musteri m;
        m.id = MusteriIslemleri::yeniMusteriId(d);
        m.ad = ad;
        m.telefon = telefon;
        m.kvkkOnay = kvkkOnay;
        m.kayitTarihi = saat::simdi();
        return MusteriIslemleri::musteriKaydet(d, m).id;
    };
    k.bilgi = std::move(bilgi);
    return k;
}
