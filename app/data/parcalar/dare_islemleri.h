#pragma once
// The timed session on a station, from opening to the closed bill: opening,
// time added and removed, pauses, gifts and deposits, the play lines and the
// live charge, the stop for the bill, closing into the closed-bill record,
// the automatic close of prepaid sessions and the query of closed bills.

#include "data/dare_store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace DareIslemleri {

// --- opening and the running session -----------------------------------------

// What the open-session dialog, the approvals and the waiting list hand to
// openSession beside the station, controllers, game and planned minutes.
struct AcilisSecenekleri
{
    std::optional<BilardoMac> bilardo = std::nullopt;
    std::optional<qint64> butce = std::nullopt;
    // Device kind to price; the station's own kind when none.
    std::optional<QString> cihaz = std::nullopt;
    std::optional<QString> fiyatOnaylayan = std::nullopt;
    bool kisiBasi = false;
    QStringList kolIds = {};
    std::optional<QString> musteriId = std::nullopt;
    std::optional<Tarih> now = std::nullopt;
    std::optional<qint64> onOdeme = std::nullopt;
    PayMethod onOdemeYontem = PayMethod::nakit;
    std::optional<QString> onaylayan = std::nullopt;
    std::optional<qint64> ozelUcret = std::nullopt;
    bool ucretsiz = false;
};

// Opens a session on the station. A busy station or one under maintenance
// is refused with a sentence, so that no caller reports an opening that did
// not happen.
std::optional<QString> openSession(DareStore& d, const Station& station, int controllers,
                                   const std::optional<QString>& gameId, std::optional<qint64> plannedMinutes,
                                   const AcilisSecenekleri& secenek = {});

// Adds minutes to a timed session; a budget grows by tutar, else by the price
// of the minutes. Does nothing for an open-ended session or minutes < 1.
void sureEkle(DareStore& d, const QString& masaId, qint64 dakika, std::optional<qint64> tutar = std::nullopt);
std::optional<QString> sureAzalt(DareStore& d, const QString& masaId, qint64 dakika,
                                 const std::optional<QString>& onaylayan = std::nullopt);

std::optional<QString> duraklat(DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
std::optional<QString> devamEt(DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
// Takes a stopped session back from the bill screen while nothing is paid.
void resume(DareStore& d, const QString& masaId);
// A new pricing phase from now on; refused for a session gone, stopped for
// the bill or paused meanwhile.
std::optional<QString> changeConfig(DareStore& d, const QString& masaId, const SessionConfig& config,
                                    std::optional<Tarih> now = std::nullopt);

std::optional<QString> suresizeGec(DareStore& d, const QString& masaId,
                                   const std::optional<QString>& kaynak = std::nullopt,
                                   std::optional<Tarih> now = std::nullopt);
std::optional<QString> sureliYap(DareStore& d, const QString& masaId, qint64 toplamDakika,
                                 const std::optional<QString>& kaynak = std::nullopt,
                                 std::optional<Tarih> now = std::nullopt);

std::optional<QString> hediyeSureVer(DareStore& d, const QString& masaId, qint64 dakika, const QString& not_,
                                     const std::optional<QString>& onaylayan = std::nullopt);

StationState stateOf(const DareStore& d, const QString& masaId, const Tarih& t);
Session* sessionOf(DareStore& d, const QString& masaId);
const Session* sessionOf(const DareStore& d, const QString& masaId);
const Product* urun(const DareStore& d, const QString& urunId);

void emanetEkle(DareStore& d, const QString& masaId, const QString& esya);
void emanetIade(DareStore& d, const QString& masaId, const QString& esya);

// The price of minutes at the rate that applies now, to the kuruş.
qint64 sureTutari(const DareStore& d, const QString& masaId, qint64 dakika);

// "45 dk", "1 sa 30 dk", "2 sa".
QString _dkYazi(qint64 dakika);
// "09:05".
QString _saatYazi(const Tarih& t);

// --- play lines and the live charge ------------------------------------------

// Rewrites the play and equipment lines of a session stopped for the bill,
// while the bill carries no payment of its own.
void _syncPlayLines(const DareStore& d, Session& s, bool ucretsizIptalUygula = true);
// A timed session is never charged past its planned end.
Tarih ucretBitisi(const Session& s, const Tarih& t);
PlayCharge liveCharge(const DareStore& d, const Session& s, const Tarih& t);
// Play, equipment and bill lines of the station as they stand, unrounded.
qint64 anlikToplam(const DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
// What the gift lines take off beyond the play charge (≥ 0).
qint64 hediyeFazlasi(const Session& s, qint64 oyunTutari);
// Played minutes per game id ("-" for no game), in order of first appearance.
SiraliHarita<QString, qint64> _oyunDakikalari(const Session& s, const Tarih& bitis);

// --- stopping and closing ----------------------------------------------------

// Stops the time for the bill and writes its play lines; the store is told
// only when that changed something (a table stopped before is told nothing).
// Whether it changed anything.
bool stopForBill(DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
void sureKapat(DareStore& d, const QString& masaId);
// As a stopped table's bill opens (on this register's bill screen or a
// secondary register's), its lines are written again once: the tariff may
// have changed since the stop, and what the bill then shows is what a
// payment in full, a short, credit or free close takes. A running table or
// a quick sale is left as it is. Whether it changed anything.
bool acilanHesabiGuncelle(DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
// The remainder a short or free close of the table takes now, worked out on
// a copy: a stopped table's lines as a stop writes them again. The store is
// not touched.
qint64 kapanisKalani(const DareStore& d, const QString& masaId, std::optional<Tarih> now = std::nullopt);
// Pays the play lines with the prepayment taken at opening, unless a
// payment of the bill's own already covers the play.
void _onOdemeUygula(Session& s);

struct KapanisSecenekleri
{
    // Only while receipt tracking is on: whether a receipt was issued.
    std::optional<bool> fisKesildi = std::nullopt;
    std::optional<Tarih> now = std::nullopt;
    std::optional<QString> veresiyePuanOnay = std::nullopt;
    // The points on credit that approval showed: a bill whose credit would
    // earn other points by now is refused with hesapDegistiMetni.
    std::optional<qint64> veresiyePuani = std::nullopt;
};

// Turns the fully paid bill into its closed record, books what it moves and
// removes the session; throws BillException when it cannot close.
json::Object closeSession(DareStore& d, const QString& masaId, const KapanisSecenekleri& secenek = {});

// Stops prepaid sessions whose time ran out at their planned end and closes
// those with nothing else owed; the names of the stations closed.
QStringList onOdemeliBitenleriKapat(DareStore& d);

// --- closed bills ------------------------------------------------------------

// The records closed in [from, to) that count for the venue type, in list order.
std::vector<json::Object> hesaplarArasi(const DareStore& d, const Tarih& from, const Tarih& to);

} // namespace DareIslemleri
