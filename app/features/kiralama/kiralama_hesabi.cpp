#include "features/kiralama/kiralama_hesabi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/parcalar/salon_kiralama_islemleri.h"

using namespace Qt::StringLiterals;

namespace kiralama_hesap {

qint64 gunler(const KiralamaFormu& f, const Tarih& simdi)
{
    return Kiralama::gunSayisi(simdi, f.planlananIade);
}

qint64 otomatikGunluk(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi)
{
    if (f.sadeceKol)
        return d.ayarlar ? f.kolSayisi * d.ayarlar->kiralamaKolGunluk : 0;
    return SalonIslemleri::kiralamaGunlukUcret(d, f.model, gunler(f, simdi), f.kolSayisi);
}

qint64 gunluk(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi)
{
    return f.elleGunluk ? *f.elleGunluk : otomatikGunluk(d, f, simdi);
}

qint64 otomatikDepozito(const DareStore& d, const KiralamaFormu& f)
{
    if (!d.ayarlar)
        return 0;
    if (f.sadeceKol)
        return f.kolSayisi * d.ayarlar->kiralamaKolDepozito;
    return d.ayarlar->kiralamaFiyati(f.model).depozito;
}

qint64 depozito(const DareStore& d, const KiralamaFormu& f)
{
    return f.elleDepozito ? *f.elleDepozito : otomatikDepozito(d, f);
}

QString fiyatKaynagi(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi)
{
    if (f.sadeceKol)
        return u"kol başına "_s + money::formatTl(d.ayarlar ? d.ayarlar->kiralamaKolGunluk : 0) + u"/gün"_s;
    const KiralamaFiyati fiyat = d.ayarlar ? d.ayarlar->kiralamaFiyati(f.model) : KiralamaFiyati();
    const qint64 gun = gunler(f, simdi);
    if (gun >= 30 && fiyat.aylik >= 1)
        return u"aylık fiyattan"_s;
    if (gun >= 7 && fiyat.haftalik >= 1)
        return u"haftalık fiyattan"_s;
    return u"günlük fiyattan"_s;
}

QString cihazMetni(const KiralamaFormu& f)
{
    if (f.sadeceKol)
        return QString::number(f.kolSayisi) + u' ' + f.model + u" kolu"_s;
    const QString seri = f.seriNo.trimmed();
    return seri.isEmpty() ? f.model : f.model + u" · seri no "_s + seri;
}

TeslimHesabi teslimHesabi(const Kiralama& k, const Tarih& an, const TeslimSecimi& s)
{
    TeslimHesabi h;
    h.kira = k.kiraBedeli(an);
    // A negative damage would lower the rent; the field takes none.
    h.hasar = s.hasar && s.hasarTutari ? qMax<qint64>(0, *s.hasarTutari) : 0;
    h.toplam = h.hasar + (s.ucretsiz ? 0 : h.kira);
    h.dusulen = s.depozitodanDus ? qMin(k.depozito, h.toplam) : 0;
    h.alinacak = h.toplam - h.dusulen;
    h.alinan = s.alinan ? qMax<qint64>(0, *s.alinan) : h.alinacak;
    if (h.alinacak == 0)
        h.alinan = 0;
    h.iade = k.depozito - h.dusulen;
    h.tam = h.alinan >= h.alinacak;
    return h;
}

} // namespace kiralama_hesap
