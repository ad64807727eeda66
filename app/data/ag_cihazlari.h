#pragma once
// A device found on the local network and bound by the venue to a station:
// a PlayStation console or a television, with what the TV drivers need.

#include "core/json.h"

#include <QString>

#include <optional>

struct AgCihazKaydi
{
    // IPv4 address; the record's identity.
    QString ip;
    // "ps" for a console, "tv" for a television.
    QString tur = QStringLiteral("tv");
    // What discovery reported.
    QString cihazAdi;
    QString model;
    // The name the venue gave it.
    QString takmaAd;
    std::optional<QString> masaId;
    QString uretici;
    // Name of the chosen television brand; "" until chosen.
    QString tvMarka;
    // Pairing key the television issued.
    QString tvAnahtar;
    // HDMI input the station's console is plugged into, 1..4.
    qint64 tvHdmi = 1;
    // Pairing code of the maker's TV app on this television; "" when none.
    QString tvKod;
    // Hardware address, for waking the television.
    QString tvMac;
    // Whether the maker's TV app has connected from this television.
    bool tvUygulama = false;

    bool ps() const { return tur == QLatin1String("ps"); }
    QString gorunenAd() const;

    // Empty texts, no station, input 1 and no TV app leave their keys out.
    json::Object toJson() const;
    static AgCihazKaydi fromJson(const json::Object& o);

    bool operator==(const AgCihazKaydi&) const = default;
};
