#pragma once
// The local-network scan as its users see it: one call that looks for a
// few seconds and yields the devices that answered. The scanner itself is
// made at start-up; until one is set there is none, and a caller treats
// that as a scan that failed.

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace ag_tarayici {

// One device that answered a scan.
struct AgCihazi
{
    QString ip;
    // "" (not a PlayStation), "acik" or "dinlenme".
    QString psDurumu;
    // "" (no state told), "acik" or "bekleme".
    QString tvDurumu;
    // Looks like a smart television.
    bool tv = false;
};

} // namespace ag_tarayici

class AgTarayici
{
public:
    // The devices found, or none when the scan failed.
    using Sonuc = std::function<void(std::optional<QList<ag_tarayici::AgCihazi>>)>;

    AgTarayici() = default;
    virtual ~AgTarayici();
    AgTarayici(const AgTarayici&) = delete;
    AgTarayici& operator=(const AgTarayici&) = delete;

    // Listens for `sure` and answers once, later, on the event loop.
    virtual void tara(std::chrono::milliseconds sure, Sonuc bitince) = 0;

    // The program's scanner; nullptr while there is none. Start-up sets it
    // and clears it before the scanner goes.
    static AgTarayici* program();
    static void programAyarla(AgTarayici* t);
};
