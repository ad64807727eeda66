#pragma once
// The question after an unclean stop: was the register down because the
// power failed (the tables' time must not be charged for the gap) or did
// only the register stop? The answer is recorded as an outage record.

#include "core/tarih.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class DareStore;
class QPushButton;

// A device the local-network scan found.
struct BulunanCihaz
{
    QString ip;
    // The console's own state ("acik", …) when it reports one.
    std::optional<QString> psDurum;
    bool tv = false;
    std::optional<QString> tvDurum;
};

class KesintiSorusu final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KesintiSorusu)

public:
    // muhtemel: the guess that the power failed; masalar: the names of the
    // tables whose time ran through the gap.
    KesintiSorusu(QWidget* parent, const Tarih& bas, const Tarih& bit, bool muhtemel, const QStringList& masalar);

    // true: counted as an outage; none when closed without an answer.
    std::optional<bool> cevap() const { return _cevap; }
    QPushButton* duzDugme() const { return _duz; }
    QPushButton* vurguluDugme() const { return _vurgulu; }

private:
    std::optional<bool> _cevap;
    QPushButton* _duz;
    QPushButton* _vurgulu;
};

namespace kesinti_penceresi {

// Scans the local network for a few seconds; the callback gets the devices
// found, or none when the scan failed.
using AgTaramasi = std::function<void(std::function<void(std::optional<QList<BulunanCihaz>>)>)>;

// The guess from a finished scan: true (a power cut) unless a device bound
// to a table is seen on: a console reporting "acik", or a television that
// reports no console state and is not on standby. No bound device, or a
// failed scan, guesses a power cut.
bool muhtemelKesinti(const DareStore& d, const std::optional<QList<BulunanCihaz>>& bulunanlar);

// A 3-second scan with the program's scanner; with none set, a scan that
// fails at once. A scan without an answer after taramaSiniri has failed.
AgTaramasi programTaramasi();
// Tests shorten it.
inline std::chrono::milliseconds taramaSiniri{10000};

// Takes the suspected outage (none: calls bitti at once), guesses with the
// scan (no scan counts as a failed one), asks when tables ran through the
// gap and the context is still shown, records the decision and calls bitti.
// The question is modal but does not block: the event loop keeps running.
void kesintiSor(QWidget* baglam, DareStore& d, std::optional<std::pair<Tarih, Tarih>> bekleyen,
                const AgTaramasi& tarama, std::function<void()> bitti);

} // namespace kesinti_penceresi
