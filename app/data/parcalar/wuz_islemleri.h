#pragma once
// What the register does with the members' phone app: notices to a member
// and the rental requests that an approved member request leaves behind,
// read and closed here until the cloud link takes them over.

#include "data/dare_store.h"

#include <QString>

#include <optional>

namespace WuzIslemleri {

// A member-app rental request as the screens use it. The request comes from
// a member's phone, so its numbers are held to what a rental can be: 1 to 4
// controllers and 1 to 120 days (the date picker's reach); a value that does
// not read as a whole number takes 2 controllers and 1 day.
struct KiralamaTalebi
{
    QString id;
    QString musteriId;
    QString ad;
    QString telefon;
    QString cihaz; // as sent; may be empty
    qint64 kol = 2;
    qint64 gun = 1;
};

constexpr qint64 talepEnFazlaKol = 4;
constexpr qint64 talepEnFazlaGun = 120;

KiralamaTalebi kiralamaTalebi(const json::Object& talep);

// A notice to the customer's member account; nothing without one.
void wuzBildir(const DareStore& d, const std::optional<QString>& musteriId, const QString& baslik,
               const QString& metin, const QString& tur);

// Removes the request with this id (nothing when there is none). A
// cancelled request tells its member so; one taken into a rental does not.
void wuzKiralamaTalebiKapat(DareStore& d, const QString& id, bool iptal = false);

} // namespace WuzIslemleri
