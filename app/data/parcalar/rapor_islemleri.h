#pragma once
// Reports and the cash ledger: the one writer of cash movements outside
// bills, and the manual cash in and out of the end-of-day screen.

#include "data/dare_store.h"
#include "data/parcalar/donem_raporu.h"

#include <functional>
#include <vector>

namespace RaporIslemleri {

// Appends a movement exactly as given (the caller owns the sign) and
// notifies. The acting person and the register come from the store.
void dareHareketiEkle(DareStore& d, DareHareketTuru tur, qint64 tutar, PayMethod yontem, const QString& aciklama,
                      std::optional<QString> ref = std::nullopt, std::optional<Tarih> tarih = std::nullopt);

// Cash put into (girisMi) or taken out of the drawer; nothing for an
// amount of 0 or less.
void nakitHareket(DareStore& d, const QString& aciklama, bool girisMi, qint64 tutar);

// --- the period report and what the drawer should hold --------------------
// Ranges are half-open, [bas, son), compared on the microsecond.

// The report of the closed bills and cash movements of [bas, son) that
// count for the venue type.
DonemRaporu rapor(const DareStore& d, const Tarih& bas, const Tarih& son);
// The current period: from the last day end to now.
DonemRaporu donemRaporu(const DareStore& d);
// The period being closed: from the last day end to the chosen end.
DonemRaporu gunSonuRaporu(const DareStore& d);

// The figures of [bas, son) the status bar shows, each equal to the same
// field of rapor() for the range, without building the report: runs of the
// list of closed bills that lie wholly inside the range are summed once and
// the sums kept beside the list until a bill of the run changes, so a call
// reads only the bills near an edge of the range and the runs changed since.
struct DonemOzeti
{
    qint64 hesapSayisi = 0;
    qint64 hesapToplami = 0;
    qint64 ucretsizTutar = 0;
    qint64 ucretsizSayisi = 0;

    qint64 ciro() const { return hesapToplami - ucretsizTutar; }
    friend bool operator==(const DonemOzeti&, const DonemOzeti&) = default;
};
DonemOzeti ozet(const DareStore& d, const Tarih& bas, const Tarih& son);
// The same for the range donemRaporu covers.
DonemOzeti donemOzeti(const DareStore& d);

// How many closed bills this thread's reports and figures have read from
// the list so far (a run skipped by its closing times reads none): what a
// report costs, in records.
qint64 okunanHesapSayisi();

// Money taken by a method in [bas, son): bill payments and every movement
// but expenses, so an expense paid by card leaves the card takings alone.
qint64 yontemGirisi(const DareStore& d, PayMethod yontem, const Tarih& bas, const Tarih& son);
// The cash the last day end left in the drawer.
qint64 acilisNakdi(const DareStore& d);
qint64 beklenenNakit(const DareStore& d);
qint64 gunSonuBeklenenNakit(const DareStore& d);
qint64 beklenenKart(const DareStore& d);
qint64 beklenenHavale(const DareStore& d);

// Closed bills of [bas, son) marked as closed without a receipt and with
// something collected, in list order.
std::vector<json::Object> fissizHesaplar(const DareStore& d, const Tarih& bas, const Tarih& son);
std::vector<json::Object> gunSonuFissiz(const DareStore& d);

// Every closed bill (of any venue type) whose closing time lies in
// [bas, son), whatever the order of the list, read from its text: the tree
// given is the caller's to keep (moved out, it keeps the memory of the
// bills read with it).
void kapanisAraligindakiler(const DareStore& d, const Tarih& bas, const Tarih& son,
                            const std::function<void(json::Object&)>& isle);
// The same bills as the store holds them, not read (their kept fields).
void kapanisAraligindakiKayitlar(const DareStore& d, const Tarih& bas, const Tarih& son,
                                 const std::function<void(const KapaliHesap&)>& isle);

// --- the day end -----------------------------------------------------------

struct GunKapatma
{
    qint64 sayilanNakit = 0;
    // From the POS end-of-day slip.
    qint64 sayilanKart = 0;
    // Received on the bank account.
    qint64 sayilanHavale = 0;
    // Banknote text → pieces, as the count panel gave it; empty when counted
    // as one total.
    SiraliHarita<QString, qint64> sayim{};
    // "kupur" or "toplam".
    QString sayimYontemi = QStringLiteral("kupur");
    QString not_{};
    // Cash left in the drawer for the next day.
    qint64 devir = 0;
    // The fiscal register's Z total, when one was typed.
    std::optional<qint64> zRaporu{};
    // Whether the counting user saw the expected amounts: only then does a
    // difference need an explanation.
    bool beklenenGosterildi = false;
};

// Closes the period into a day-end record and starts the next one; the
// refusal sentence when it cannot.
std::optional<QString> gunuKapat(DareStore& d, const GunKapatma& g);

} // namespace RaporIslemleri
