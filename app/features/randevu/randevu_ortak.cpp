#include "features/randevu/randevu_ortak.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/dare_renk.h"

using namespace Qt::StringLiterals;

namespace randevu {

DurumRengi durumRengi(const DareRenk& r, RandevuDurumu durum)
{
    switch (durum) {
    case RandevuDurumu::bekliyor: return {r.ana, r.anaAcik};
    case RandevuDurumu::geldi: return {r.basari, r.basariAcik};
    case RandevuDurumu::gelmedi: return {r.uyari, r.uyariAcik};
    case RandevuDurumu::iptal: return {r.yaziSoluk, r.kenar};
    }
    return {r.ana, r.anaAcik};
}

QString kisaGun(int haftaGunu)
{
    static const QString adlar[] = {u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};
    return haftaGunu >= 1 && haftaGunu <= 7 ? adlar[haftaGunu - 1] : QString();
}

QString saatYazi(const Tarih& t)
{
    return DareIslemleri::_saatYazi(t);
}

QString saatAraligi(const Randevu& r)
{
    return saatYazi(r.baslangic) + u"–"_s + saatYazi(r.bitis());
}

QString yerAdi(const DareStore& d, const Randevu& r)
{
    if (r.masaId)
        if (const Station* s = d.stationById(*r.masaId))
            return s->name;
    if (r.alan && !r.alan->isEmpty())
        return *r.alan;
    return u"Herhangi"_s;
}

} // namespace randevu
