#pragma once
// What the register keeps about its client stations beside their sessions:
// what their PC agents report (cleaning, banned programs, printed pages,
// performance readings, USB storage, MAC addresses, games launched), the
// rules each agent is sent, the out-of-order mark a venue puts on a broken
// station, and the venue's game accounts lent to a table's bill. These
// change only the store, so a station is taken out of use without any agent
// running. Reports never fail: bad or missing input does nothing.

#include "core/json.h"
#include "core/sirali_harita.h"

#include <QString>
#include <QStringList>

#include <optional>

class DareStore;

namespace PcKontrolIslemleri {

// A printer name is kept to this many characters, and no printer is added
// once this many are known: agents report printers into the saved data.
inline constexpr qsizetype enUzunYaziciAdi = 200;
inline constexpr qsizetype enCokYazici = 100;
// No print job reaches more pages than this: a larger count is refused,
// with the event saying so, and nothing is charged.
inline constexpr qint64 enCokSayfa = 1'000;
// The service that prices the pages of a newly reported printer.
inline constexpr const char* yeniYaziciHizmeti = "yzc-sb";

// --- what the agents report ---------------------------------------------------
// The texts are cut to the peer bounds of core/es_girdisi (the printer name
// to enUzunYaziciAdi) before they reach the store or an event.

void istemciTemizlik(DareStore& d, const QString& masaId, const QStringList& yapilanlar);
void istemciYasakli(DareStore& d, const QString& masaId, const QString& program);
void istemciCikti(DareStore& d, const QString& masaId, const QString& yazici, qint64 sayfa);
void istemciPerformans(DareStore& d, const QString& masaId, const SiraliHarita<QString, qint64>& olcum);
void istemciUsbTakildi(DareStore& d, const QString& masaId);
// The megabytes written in this session so far; the growth is charged.
void istemciUsbMb(DareStore& d, const QString& masaId, qint64 mb);
void istemciUsbCikarildi(DareStore& d, const QString& masaId, const QString& neden);
void istemciMacKaydet(DareStore& d, const QString& masaId, const QStringList& macler);
// An agent has paired with the station: the owner is told when the agent
// reports its settings were tampered with, and the MAC addresses it reports
// are kept. The store is told once, also when neither applies, since the
// pairing shows on the floor (the station's drop warning goes with it).
void istemciBaglandi(DareStore& d, const QString& masaId, bool kurcalama, const std::optional<QStringList>& macler);
void istemciOyunAcildi(DareStore& d, const QString& oyunId);

// The rules object sent to a PC's agent; empty for any other station.
json::Object istemciKurallari(const DareStore& d, const QString& masaId);
// The empty service id stops charging that printer's pages.
void ciktiYazicisiAyarla(DareStore& d, const QString& yazici, const QString& hizmetId);
void yasakliGoruldu(DareStore& d, const QString& masaId);
// Closes the performance alert and silences the station for 30 minutes.
void performansGoruldu(DareStore& d, const QString& masaId);

// --- out of order and game accounts ---------------------------------------------

// Puts a free station out of use with the trimmed note as its reason.
std::optional<QString> bakimaAl(DareStore& d, const QString& masaId, const QString& not_);
// Back in use; does nothing for a station that was not out of use.
void bakimBitir(DareStore& d, const QString& masaId);

// The name of the table whose open bill holds the account now, or none.
std::optional<QString> oyunHesabiKullanan(const DareStore& d, const QString& hesapId);
// Lends a game account of the venue's register to the station's open bill.
std::optional<QString> oyunHesabiVer(DareStore& d, const QString& masaId, const QString& hesapId);

} // namespace PcKontrolIslemleri
