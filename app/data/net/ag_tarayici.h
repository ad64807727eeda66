#pragma once
// The local-network scan as its users see it: one call that looks for a
// few seconds and yields the devices that answered. The scanner itself is
// made at start-up; until one is set there is none, and a caller treats
// that as a scan that failed.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace ag_tarayici {

// One device that answered a scan. Every text comes from the device and is
// shown only as plain text.
struct AgCihazi
{
    QString ip;
    // UPnP friendly name, PlayStation host name or television name.
    QString cihazAdi;
    QString uretici;
    QString model;
    // UPnP device type.
    QString cihazTipi;
    // "" (not a PlayStation), "acik" or "dinlenme".
    QString psDurumu;
    // Service types the device announced, in the order first seen.
    QStringList servisler;
    // The SSDP SERVER header.
    QString sunucu;
    // The description address that was used.
    QString aciklamaAdresi;
    // "" (no state told), "acik" or "bekleme".
    QString tvDurumu;

    bool ps() const { return !psDurumu.isEmpty(); }
    // Looks like a smart television; a PlayStation never does.
    bool tv() const;
    // "PlayStation · açık", "Akıllı TV · beklemede", "Diğer cihaz", …
    QString ozet() const;
    // Why a device list would hide it, given this PC's own addresses:
    // "bu kasa", "modem", "telefon", or none.
    std::optional<QString> gizlemeSebebi(const QSet<QString>& kendiAdresler) const;
};

// The numeric order of a dotted address (its 32-bit value for IPv4).
quint64 ipSira(const QString& ip);

} // namespace ag_tarayici

class AgTarayici
{
public:
    // The devices found, or none when the scan failed.
    using Sonuc = std::function<void(std::optional<QList<ag_tarayici::AgCihazi>>)>;
    using Adresler = std::function<void(QSet<QString>)>;

    AgTarayici() = default;
    virtual ~AgTarayici();
    AgTarayici(const AgTarayici&) = delete;
    AgTarayici& operator=(const AgTarayici&) = delete;

    // Listens for `sure` and answers once, later, on the event loop.
    virtual void tara(std::chrono::milliseconds sure, Sonuc bitince) = 0;
    // This PC's own addresses (IPv4 and IPv6 as text) over every interface,
    // loopback and link-local left out; empty when they cannot be read.
    // Answers once, later, on the event loop.
    virtual void kendiAdreslerim(Adresler bitince);

    // The program's scanner; nullptr while there is none. Start-up sets it
    // and clears it before the scanner goes.
    static AgTarayici* program();
    static void programAyarla(AgTarayici* t);
};
