#pragma once
// Small helpers the venue-service operations (appointments, waiting list,
// token machines, controllers, tournaments) share among their own source
// files; not for callers outside the group.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"

#include <QString>

#include <optional>

namespace SalonIslemleri::ic {

inline QString iki(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Texts show the venue's wall clock, whatever zone a time was read in.
inline QString saatYaz(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return iki(y.saat()) + u':' + iki(y.dakika());
}

inline QString gunAy(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return QString::number(y.gun()) + u'.' + QString::number(y.ay());
}

inline QString salonAdi(const DareStore& d)
{
    using namespace Qt::StringLiterals;
    if (d.ayarlar && !d.ayarlar->isletmeAdi.isEmpty())
        return d.ayarlar->isletmeAdi;
    return u"Salon"_s;
}

// Whether an approver's name is worth writing down: not when the acting user
// approved her own action.
inline bool onayGosterilir(const DareStore& d, const std::optional<QString>& onaylayan)
{
    if (!onaylayan)
        return false;
    const auto kullanici = d.yetkiKullanicisi();
    return !kullanici || kullanici->ad != *onaylayan;
}

template <typename T>
inline qsizetype idSirasi(const KayitListesi<T>& liste, const QString& id)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].id == id)
            return i;
    return -1;
}

template <typename T>
inline std::optional<T> idIle(const KayitListesi<T>& liste, const QString& id)
{
    const qsizetype i = idSirasi(liste, id);
    if (i < 0)
        return std::nullopt;
    return liste[i];
}

template <typename T>
inline void kaydet(KayitListesi<T>& liste, const T& kayit)
{
    const qsizetype i = idSirasi(liste, kayit.id);
    if (i < 0)
        liste.ekle(kayit);
    else
        liste.degistir(i, kayit);
}

} // namespace SalonIslemleri::ic
