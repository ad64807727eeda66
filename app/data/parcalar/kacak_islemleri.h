#pragma once
// The consoles and televisions the venue has bound to its stations, as the
// watch for play without an open session and the stations screen use them,
// and the check that turns one look at the network into alerts.

#include "data/dare_store.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One device seen by a scan of the network.
struct AgGozlem
{
    QString ip;
    bool ps = false;
    // The name the device reported.
    QString ad;
    // A console switched on; a television not in standby.
    bool acik = false;
};

namespace KacakIslemleri {

// Per station, how many checks in a row saw its device on without a
// running session. Lives for the run.
QHash<QString, int>& _sayac();

// One check over what a scan saw: counts, raises the alert at the second
// check in a row (event and owner's notice), drops what no longer holds.
// Gives the names of the stations with a new alert; always notifies.
QStringList kacakKontrol(DareStore& d, const QList<AgGozlem>& gozlemler);

// The station's alert goes and stays away for 30 minutes.
void kacakYoksayIsaretle(DareStore& d, const QString& masaId);

// The record of an address, or none.
const AgCihazKaydi* agCihazi(const DareStore& d, const QString& ip);

// The records bound to a station, in list order.
QList<AgCihazKaydi> masaCihazlari(const DareStore& d, const QString& masaId);

// Creates the address's record when it has none (a console or a
// television, by `ps`), takes the non-empty names, the trimmed nickname,
// and binds it to `masaId` (none unbinds it). Another device of the same
// kind bound to that station is unbound, and the station's open alert is
// dropped. Notifies.
void agCihaziKaydet(DareStore& d, const QString& cihazAdi, const QString& ip, const std::optional<QString>& masaId,
                    const QString& model, bool ps, const QString& takmaAd, const QString& uretici);

// Removes every record of the address and notifies.
void agCihaziSil(DareStore& d, const QString& ip);

// Changes the television record of the address (brand, HDMI input, pairing
// key); its address and kind stay. Notifies when something changed.
// Refused when the address holds no television.
std::optional<QString> tvKaydiDegistir(DareStore& d, const QString& ip,
                                       const std::function<void(AgCihazKaydi&)>& degisim);

// The changes made one after another in a TV's settings dialog (a key is
// typed a letter at a time): each is in the store at once, and the store is
// told once, when the editing ends, if anything changed.
class TvDuzenlemesi
{
public:
    explicit TvDuzenlemesi(DareStore& d) : _d(d) {}
    ~TvDuzenlemesi();
    TvDuzenlemesi(const TvDuzenlemesi&) = delete;
    TvDuzenlemesi& operator=(const TvDuzenlemesi&) = delete;

    // As tvKaydiDegistir, without telling the store yet.
    std::optional<QString> degistir(const QString& ip, const std::function<void(AgCihazKaydi&)>& degisim);

private:
    DareStore& _d;
    bool _degisti = false;
};

// The watch stopped: its alerts go. Notifies when there were any; false
// and nothing announced otherwise.
bool kacakUyarilariniKaldir(DareStore& d);

} // namespace KacakIslemleri
