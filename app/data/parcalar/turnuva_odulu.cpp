#include "data/parcalar/turnuva_odulu.h"

namespace SalonIslemleri {

bool odulOdendiMi(const DareStore& d, const Turnuva& t)
{
    if (t.odulOdendi)
        return true;
    for (const DareHareketi& h : d.dareHareketleri)
        if (h.tur == DareHareketTuru::turnuvaOdul && h.ref == t.id)
            return true;
    return false;
}

} // namespace SalonIslemleri
