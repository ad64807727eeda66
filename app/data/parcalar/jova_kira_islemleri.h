#pragma once
// Machines rented into the venue by their owner firms, on the store: the
// rental documents of the owner service turned into tables with the firm's
// price, the permission check billing asks before a discount or a free
// close, the month reports the register publishes, the monthly income of
// every simulator with the firm's share, and the payments made to firms.

#include "data/dare_store.h"
#include "data/jova_kira.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace JovaKiraIslemleri {

// --- rentals and their tables ---------------------------------------------

// Applies the owner service's rental documents: records, tables, price
// rules, the archive of finished rentals. Gives the rentals being taken
// back whose table is gone (the caller marks them ended).
QStringList jovaKiralariUygula(DareStore& d, const std::vector<json::Object>& belgeler);

// What the cloud link fetched from the owner service, kept as fetched: the
// venue's rental documents, and the rentals of the month reports. Each
// notifies when the list changed; false, and nothing announced, when it
// was the same.
bool jovaServisKiralariYaz(DareStore& d, std::vector<json::Object> belgeler);
bool jovaDonemKayitlariYaz(DareStore& d, std::vector<json::Object> kayitlar);

// The refusal when the table is a rented machine whose firm did not grant
// the permission key ("indirim", "nakitIndirim", "hediye", "ucretsizAc",
// "ucretsizKapat", "eksik", "veresiye"); none when allowed.
std::optional<QString> jovaYasak(const DareStore& d, const QString& masaId, const QString& izin);

// Whether the station is the table of a running firm rental ("jova_" and
// the rental's id, state "aktif"). A rental still waiting or already over
// leaves the station to the venue's own prices.
bool jovaKiralik(const DareStore& d, const QString& masaId);

// The table a rented machine's agent belongs to: the live rental `kiraId`
// ("aktif" or "geriAliniyor") whose stored agent key digest is `ozet`
// (SHA-256, lower-case hex), when its station exists, is a client station
// and client stations are served. None otherwise.
const Station* jovaKiraMasasi(const DareStore& d, const QString& kiraId, const QString& ozet);

// The live rental whose machine pairs by itself on this table (it has an
// agent key digest); such a table takes no pairing by code.
const JovaKira* jovaOtomatikKira(const DareStore& d, const QString& masaId);

// Rental id → whether a session is open on its table, for the running rentals.
SiraliHarita<QString, bool> jovaDoluluk(const DareStore& d);

// Rental id → month key → the month report of the previous and this month,
// with "saatlik" (minutes per hour of the day) and "enUzunDk" added.
SiraliHarita<QString, SiraliHarita<QString, json::Object>> jovaRaporlari(const DareStore& d, const Tarih& simdi);

// One character of a venue code, drawn by a secure random source.
QChar jovaKodHarfi();
// Draws and stores a new venue code of six characters.
QString jovaKoduYenile(DareStore& d);

std::vector<JovaKira> jovaAktifler(const DareStore& d);
std::vector<JovaKira> jovaBekleyenler(const DareStore& d);
// Offers addressed to this venue's code.
std::vector<json::Object> jovaIstekleri(const DareStore& d);
// Running rentals with an extension offer.
std::vector<json::Object> jovaUzatmalar(const DareStore& d);
// Open monthly statements not yet approved, grouped by firm and month.
std::vector<std::vector<json::Object>> jovaDonemGruplari(const DareStore& d);

// --- income and payments ----------------------------------------------------

// The income of every simulator in the month of `ay`, largest revenue first.
std::vector<SimGelirSatiri> simGelirDetayi(const DareStore& d, const Tarih& ay,
                                           std::optional<Tarih> simdi = std::nullopt);

// A firm's balance over all months: share earned against payments counted.
// Keyed by the firm's account id when known, else by its name; the key ""
// is the venue's own machines, whose earned is their play revenue.
struct SimFirmaBakiyesi
{
    QString firma{}; // the name to show
    qint64 kazanilan = 0;
    qint64 odenen = 0;
    friend bool operator==(const SimFirmaBakiyesi&, const SimFirmaBakiyesi&) = default;
};
SiraliHarita<QString, SimFirmaBakiyesi> simFirmaBakiyeleri(const DareStore& d);
// The balance key of a payment record.
QString simOdemeAnahtari(const DareStore& d, const json::Object& odeme);

struct SimOdeme
{
    QString aciklama{};
    QString firma{};
    QString firmaUid{};
    QStringList kiraIds{};
    QStringList makineler{};
    qint64 onceki = 0;
    Tarih tarih{};
    qint64 toplamPay = 0;
    qint64 tutar = 0;
};
// Records a payment to a firm (or against the venue's own machines).
std::optional<QString> simOdemeKaydet(DareStore& d, const SimOdeme& o);
// The payments of a firm (its balance key), newest date first.
std::vector<json::Object> simOdemeleriFirma(const DareStore& d, const QString& firma);
// Payments still to be written to the owner service.
std::vector<json::Object> simOdemeKuyrugu(const DareStore& d);
void simOdemeGonderildi(DareStore& d, const QString& id);
// Merges the owner service's payment documents; true when anything changed.
bool simOdemeDurumlariUygula(DareStore& d, const std::vector<json::Object>& belgeler);
// Payments the firms reported that wait for the venue's answer.
std::vector<json::Object> jovaFirmaOdemeBekleyen(const DareStore& d);
void jovaFirmaOdemeCevabi(DareStore& d, const QString& id, bool onay, const QString& notMetni);

} // namespace JovaKiraIslemleri
