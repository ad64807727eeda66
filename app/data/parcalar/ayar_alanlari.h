#pragma once
// The settings' plain fields as the settings screens change them: a new
// value is written and the settings told once; the value they already hold
// changes nothing and tells nobody. Fields that move together change in one
// step.

#include "data/app_settings.h"

#include <QString>

#include <optional>
#include <utility>

namespace AyarAlanlari {

// One field; whether it changed.
template <typename T, typename U>
bool yaz(AppSettings& a, T AppSettings::*alan, U&& deger)
{
    T yeni(std::forward<U>(deger));
    if (a.*alan == yeni)
        return false;
    a.*alan = std::move(yeni);
    a.bildir();
    return true;
}

// A card size turns automatic sizing off; none turns it on and keeps the size.
bool kartBoyutuSec(AppSettings& a, std::optional<KartBoyutu> boyut);
// The venue's map location (latitude, longitude); none clears it.
bool konumYaz(AppSettings& a, std::optional<std::pair<double, double>> konum);
// Receipt tracking off takes the required receipt with it.
bool fisTakibiYaz(AppSettings& a, bool acik);
// Held to 0 … 1439 (AppSettings::gunSonuSaatiAyarla).
bool gunSonuSaatiYaz(AppSettings& a, int dakika);
bool kiralamaFiyatiYaz(AppSettings& a, const QString& model, const KiralamaFiyati& fiyat);
// The users in place of the current ones (AppSettings::kullanicilariKoy:
// the first manager made at an empty start), told once.
void kullanicilariKoy(AppSettings& a, QList<Kullanici> liste, const QString& kayitliAnahtar);
// A feedback message just sent (or not), newest first.
void geriBildirimEkle(AppSettings& a, const GeriBildirim& g);
// Marks the answers read; false when there was none unread.
bool cevaplarOkundu(AppSettings& a);

} // namespace AyarAlanlari
