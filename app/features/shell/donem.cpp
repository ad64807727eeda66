#include "features/shell/donem.h"

#include "core/saat.h"
#include "data/is_gunu.h"

namespace ortak {

HazirAralik sonRaporAraligi = HazirAralik::bugun;

int gunSonuSaati()
{
    return isGunuDakikasi();
}

Tarih isGunuBasi(const Tarih& t)
{
    const int o = gunSonuSaati();
    const Tarih geri = t.toLocal().addMins(-o);
    return Tarih::yerel(geri.yil(), geri.ay(), geri.gun(), 0, o);
}

QString etiket(HazirAralik a)
{
    switch (a) {
    case HazirAralik::bugun: return QStringLiteral("Bugün");
    case HazirAralik::dun: return QStringLiteral("Dün");
    case HazirAralik::yediGun: return QStringLiteral("Son 7 gün");
    case HazirAralik::otuzGun: return QStringLiteral("Son 30 gün");
    case HazirAralik::buAy: return QStringLiteral("Bu ay");
    case HazirAralik::gecenAy: return QStringLiteral("Geçen ay");
    case HazirAralik::ozel: return QStringLiteral("Tarih seç");
    }
    return QString();
}

Aralik aralik(HazirAralik a, const Tarih& simdi)
{
    const Tarih d = isGunuBasi(simdi);
    const int y = d.yil(), m = d.ay(), g = d.gun(), o = gunSonuSaati();
    // Tarih::yerel rolls overflowing days and months into the next ones.
    const auto gun = [&](int n) { return Tarih::yerel(y, m, g + n, 0, o); };
    switch (a) {
    case HazirAralik::bugun:
    case HazirAralik::ozel: return {d, gun(1)};
    case HazirAralik::dun: return {gun(-1), d};
    case HazirAralik::yediGun: return {gun(-6), gun(1)};
    case HazirAralik::otuzGun: return {gun(-29), gun(1)};
    case HazirAralik::buAy: return {Tarih::yerel(y, m, 1, 0, o), gun(1)};
    case HazirAralik::gecenAy: return {Tarih::yerel(y, m - 1, 1, 0, o), Tarih::yerel(y, m, 1, 0, o)};
    }
    return {d, gun(1)};
}

Aralik aralikHesapla(HazirAralik a, const std::optional<Aralik>& ozel)
{
    if (a == HazirAralik::ozel && ozel)
        return *ozel;
    return aralik(a, saat::simdi());
}

} // namespace ortak
