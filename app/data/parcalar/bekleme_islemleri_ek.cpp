#include "data/parcalar/bekleme_islemleri_ek.h"

using namespace Qt::StringLiterals;

namespace SalonIslemleri {

std::optional<QString> bekleyenGuncelle(DareStore& d, const Bekleyen& yeni)
{
    for (qsizetype i = 0; i < d.bekleyenler.size(); ++i) {
        if (d.bekleyenler[i].id != yeni.id)
            continue;
        Bekleyen b = d.bekleyenler[i];
        b.ad = yeni.ad;
        b.kisi = yeni.kisi;
        b.telefon = yeni.telefon;
        b.tercih = yeni.tercih;
        b.sureTercih = yeni.sureTercih;
        b.not_ = yeni.not_;
        b.musteriId = yeni.musteriId;
        d.bekleyenler.degistir(i, std::move(b));
        Q_EMIT d.degisti();
        return std::nullopt;
    }
    return u"Bekleyen bulunamadı."_s;
}

} // namespace SalonIslemleri
