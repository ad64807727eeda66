#pragma once
// Extra services sold beside play: paid equipment (a wheel, a VR set, an
// extra controller) rented per session or by the hour, its catalogue, and
// its charge live on the floor and as bill lines at the stop.

#include "data/dare_store.h"

#include <QList>
#include <QString>

#include <optional>

namespace EkHizmetIslemleri {

// --- paid equipment ----------------------------------------------------------

// Replaces the definition with the same id in place, or adds a new one. A
// price below zero or beyond the money bound is refused (money::tutarEngeli).
std::optional<QString> ekipmanKaydet(DareStore& d, const QString& ad, qint64 fiyat, bool saatlik,
                   const std::optional<QString>& id = std::nullopt);
// Items already on sessions keep their copies and are charged as before.
void ekipmanSil(DareStore& d, const QString& id);

std::optional<QString> ekipmanTak(DareStore& d, const QString& masaId, const QString& ekipmanId,
                                  std::optional<Tarih> now = std::nullopt);
// An hourly item keeps the minutes it ran; a per-session one is dropped uncharged.
std::optional<QString> ekipmanCikar(DareStore& d, const QString& masaId, const QString& ekipmanId,
                                    std::optional<Tarih> now = std::nullopt);

// The charge of every item of a running session at t; 0 once stopped for
// the bill, when the lines carry it.
qint64 ekipmanCanli(const Session& s, const Tarih& t);
qint64 _ekipmanUcreti(const Session& s, const OturumEkipmani& e, const Tarih& t);
// Minutes of play (pauses left out) the item was attached for, rounded up.
qint64 _ekipmanDakikasi(const Session& s, const OturumEkipmani& e, const Tarih& t);
// The bill lines at the stop; none when play fell inside the free-cancel window.
QList<BillLine> _ekipmanSatirlari(const Session& s, const Tarih& t, bool ucretsiz);

// --- Wi-Fi -------------------------------------------------------------------

// The package's codes not sold yet.
int wifiKalan(const DareStore& d, const QString& paketId);

} // namespace EkHizmetIslemleri
