#include "data/parcalar/rapor_islemleri.h"

#include "core/saat.h"

namespace RaporIslemleri {

void dareHareketiEkle(DareStore& d, DareHareketTuru tur, qint64 tutar, PayMethod yontem, const QString& aciklama,
                      std::optional<QString> ref, std::optional<Tarih> tarih)
{
    DareHareketi h;
    h.id = d.yeniId(QStringLiteral("k"));
    h.tarih = tarih.value_or(saat::simdi());
    h.tur = tur;
    h.tutar = tutar;
    h.yontem = yontem;
    h.kasiyer = d.cashier();
    h.aciklama = aciklama;
    h.ref = std::move(ref);
    h.dare = d.islemKasasi;
    d.dareHareketleri.ekle(std::move(h));
    Q_EMIT d.degisti();
}

void nakitHareket(DareStore& d, const QString& aciklama, bool girisMi, qint64 tutar)
{
    if (tutar <= 0)
        return;
    dareHareketiEkle(d, girisMi ? DareHareketTuru::nakitGiris : DareHareketTuru::nakitCikis, girisMi ? tutar : -tutar,
                     PayMethod::nakit, aciklama);
}

} // namespace RaporIslemleri
