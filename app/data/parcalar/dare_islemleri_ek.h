#pragma once
// What changes a bill besides taking payments: quick sales and products,
// counted services, Wi-Fi codes and USB data, rate, controller and station
// changes, merges and moves, discounts, short-paid and free closing, and
// the corrections of payments and of a bill closed by mistake.

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

namespace DareIslemleri {

// --- shared by the bill changes ----------------------------------------------

// The refusal of a short or free close whose bill no longer has the
// remainder that its dialog and its approval showed.
inline const QString hesapDegistiMetni = QStringLiteral("Hesap bu arada değişti; yeniden bak.");

// A bill-line id no other line of the store's bills has: prefix, "-", epoch
// microseconds, "-", the next value of the line counter.
QString _satirId(DareStore& d, const QString& onEk);
// The approver worth naming: none when no name was given, or when the
// approver is the acting user itself.
std::optional<QString> _anilacakOnaylayan(const DareStore& d, const std::optional<QString>& onaylayan);
// What has been paid on the bill when the changed bill `yeni` of session `s`
// (play and equipment still running counted as they stand) would come to
// less; none while the payments are still covered.
std::optional<qint64> _odenenAltinda(const DareStore& d, const Session& s, const Bill& yeni);

// --- quick sales and products ------------------------------------------------

// Opens a quick sale under a pseudo-station of its own; its id.
QString hizliSatisAc(DareStore& d);
// An unpaid quick sale only; sold Wi-Fi codes become sellable again.
void hizliSatisIptal(DareStore& d, const QString& id);
// Deletes a quick sale that has lines, with its event and owner
// notification; refused (and nothing recorded) once a payment is on it.
std::optional<QString> hizliSatisSil(DareStore& d, const QString& id, const std::optional<QString>& onaylayan);
QList<Session> acikHizliSatislar(const DareStore& d);
// One line per unit, on any open bill: running, stopped or a quick sale.
std::optional<QString> urunEkle(DareStore& d, const QString& id, const Product& urun, const QString& kaynak,
                                qint64 adet = 1);

// --- rate, controller and station changes of a running session ---------------

// A manual hourly rate from now on (none = back to the price list), for
// this session or, `kalici`, for the station from now on.
std::optional<QString> masaFiyatiDegistir(DareStore& d, const QString& masaId, std::optional<qint64> saatUcreti,
                                          bool kalici, const std::optional<QString>& onaylayan = std::nullopt);
// The planned minutes the session's budget buys at its rates from t on.
void butceyeGoreSureyiYenile(const DareStore& d, Session& s, const Tarih& t);
std::optional<QString> kollariGuncelle(DareStore& d, const QString& masaId, const QStringList& kolIds, int kolSayisi);
// What a session moved onto the station is priced by from the move on: its
// game where the station runs it, its controllers, its hand price where the
// station may take one and its per-person pricing on a billiard table.
SessionConfig aktarmaAyari(const DareStore& d, const Session& s, const Station& hedef);
std::optional<QString> masaAktar(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                 std::optional<Tarih> now = std::nullopt);
// Whether a card dragged from one station may be dropped on another: a
// move onto a free station, a merge onto an open one.
bool birakilabilir(const DareStore& d, const QString& kaynakId, const QString& hedefId, const Tarih& t);

// --- changes to open bills ---------------------------------------------------

std::optional<QString> hesapBirlestir(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                      std::optional<Tarih> now = std::nullopt);
// With `gosterilenKalan`, the remainder the question showed, a bill whose
// remainder is another by now is refused with hesapDegistiMetni.
std::optional<QString> kalaniMasayaAktar(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                         std::optional<Tarih> now = std::nullopt,
                                         std::optional<qint64> gosterilenKalan = std::nullopt);
// One unit of a line group off the bill, with its event and notification.
std::optional<QString> hesaptanCikar(DareStore& d, const QString& masaId, const QString& grup,
                                     const std::optional<QString>& onaylayan, std::optional<Tarih> now = std::nullopt);
// The same without a record; refuses only when the bill would fall below
// what was paid on it.
std::optional<QString> removeOneOfGroup(DareStore& d, const QString& masaId, const QString& grup);
void addOneOfGroup(DareStore& d, const QString& masaId, const QString& grup,
                   const QString& kaynak = QStringLiteral("adisyonda + düğmesi"));
void hesabaMusteriBagla(DareStore& d, const QString& masaId, const std::optional<QString>& musteriId);
// Balance payments already on open bills are held against the balance.
std::optional<QString> bakiyeKontrol(const DareStore& d, const QString& musteriId, qint64 tutar, const Bill& hesap);
std::optional<Product> barkodlaBul(const DareStore& d, const QString& okunan);

// --- discounts ---------------------------------------------------------------

// The reason the acting user may not give the discount alone; none when allowed.
std::optional<QString> indirimEngeli(const DareStore& d, const QString& masaId, qint64 indirim);
std::optional<QString> indirimYap(DareStore& d, const QString& masaId, qint64 indirim, const QString& not_,
                                  const std::optional<QString>& onaylayan = std::nullopt);
// The percent of the remainder in whole lira, before any payment; 0 when none.
qint64 nakitIndirimTutari(const DareStore& d, const QString& masaId);
void nakitIndirimiUygula(DareStore& d, const QString& masaId);
// What a whole cash payment takes now: the remainder once the cash discount
// line is on the bill, rounded up to the bill's step like every total.
qint64 nakitOdemeTutari(const DareStore& d, const QString& masaId);
// The cash discount and the whole payment in cash as one step; throws
// BillException and leaves the store as it was.
Payment nakitIndirimliOde(DareStore& d, const QString& masaId, const OdemeSecenekleri& secenek = {});

// --- taking a payment --------------------------------------------------------

// One payment on an open bill, in any of the ways the bill offers.
struct OdemeIstegi
{
    PayMode mod = PayMode::tamami;
    PayMethod yontem = PayMethod::nakit;
    qint64 tutar = 0;                            // PayMode::tutar
    QStringList kalemler;                        // PayMode::kalem
    int kisi = 2;                                // PayMode::kisiye: into how many shares
    std::optional<QString> odeyen = std::nullopt; // who paid a part, as written on it
    // Whose credit account or member balance carries a veresiye or bakiye
    // payment; ignored for the other methods.
    std::optional<QString> musteriId = std::nullopt;
    // A whole payment in cash takes the cash discount when one applies and
    // something is left to pay after it.
    bool nakitIndirimi = false;
    std::optional<Tarih> at = std::nullopt;
    std::optional<QString> dare = std::nullopt; // the register that took it
    // The amount the cashier (and an approver) saw for this payment; when
    // given, a payment whose amount is another by now is refused with
    // hesapDegistiMetni and nothing changes.
    std::optional<qint64> gosterilen = std::nullopt;
};

struct OdemeReddi
{
    enum class Neden { hesap, veresiyeLimiti, bakiye };
    QString metin;
    Neden neden = Neden::hesap; // the bill, the customer's credit limit or balance
};

// What the payment takes from the bill as it stands: the typed amount, the
// chosen lines (the whole remainder when they are all the unpaid lines),
// the next person's share (0 with nothing left), or the remainder, which a
// whole payment in cash takes after the cash discount when it applies. The
// bill screen shows it, and the payment and the secondary registers take
// it. Throws BillException for a share among fewer than one person.
struct OdenecekTutar
{
    qint64 tutar = 0;
    qint64 nakitIndirimi = 0; // the cash discount the payment gives, 0 for none
};
OdenecekTutar odenecekTutar(const DareStore& d, const QString& masaId, const OdemeIstegi& istek);

// Takes the payment: checks the customer's credit limit or balance, pays on
// a copy of the bill, binds the customer to the session and notifies once.
// A refusal changes nothing and notifies nothing.
std::optional<OdemeReddi> odemeAl(DareStore& d, const QString& masaId, const OdemeIstegi& istek);
// Pays what is left (when anything is) with the payment as odemeAl takes
// it and closes the bill, stopping a time that still runs: one step that
// tells the store once. Refused, by the payment or because the bill would
// not close paid, it changes nothing and tells nobody.
std::optional<OdemeReddi> odeyipKapat(DareStore& d, const QString& masaId, const OdemeIstegi& istek,
                                      const KapanisSecenekleri& kapanis = {});

// --- short-paid and free closing ---------------------------------------------

struct EksikOdemeSecenekleri
{
    std::optional<QString> dare = std::nullopt;
    std::optional<QString> musteriId = std::nullopt;
    std::optional<Tarih> now = std::nullopt;
    std::optional<QString> onaylayan = std::nullopt;
    // The remainder the cashier and the approver saw; when given, a bill
    // that has another remainder by now is refused with hesapDegistiMetni.
    std::optional<qint64> gosterilenKalan = std::nullopt;
};

// Takes the amount paid and covers the rest with credit or a write-off; the
// caller then closes. Throws BillException and leaves the store as it was.
void eksikOdemeHazirla(DareStore& d, const QString& masaId, const QString& not_, qint64 alinan, PayMethod yontem,
                       const EksikOdemeSecenekleri& secenek = {});
// Closes the bill on the house; throws BillException and leaves the store
// as it was. With `gosterilenKalan`, the remainder the cashier and the
// approver saw, a bill whose remainder is another by now is refused with
// hesapDegistiMetni.
json::Object ucretsizKapat(DareStore& d, const QString& masaId, const QString& not_, const QString& onaylayan,
                           const QString& sebep, std::optional<Tarih> now = std::nullopt,
                           std::optional<qint64> gosterilenKalan = std::nullopt);

// --- payment corrections and reopening ---------------------------------------

// What the undo's question showed of the payment: its amount and, when the
// asker knew it, its method.
struct GosterilenOdeme
{
    qint64 tutar = 0;
    std::optional<PayMethod> yontem = std::nullopt;
};

// With `gosterilen`, an undo whose number no longer names that payment
// (undone meanwhile, or another amount or method) is refused with
// hesapDegistiMetni and nothing changes.
std::optional<QString> odemeGeriAl(DareStore& d, const QString& masaId, int odemeNo,
                                   const std::optional<QString>& onaylayan, std::optional<Tarih> now = std::nullopt,
                                   const std::optional<GosterilenOdeme>& gosterilen = std::nullopt);
// Until the end of day closes the record's period.
bool odemeDuzeltilebilir(const DareStore& d, const json::Object& kayit);
// The number is the payment's as the record holds it, not narrowed. A
// number that names no payment or more than one is refused; with
// `gosterilen`, what the screen showed of the payment, so is one whose
// amount or method is another by now (hesapDegistiMetni).
std::optional<QString> odemeYontemiDuzelt(DareStore& d, const QString& hesapId, qint64 odemeNo, PayMethod yeni,
                                          const std::optional<GosterilenOdeme>& gosterilen = std::nullopt);
// The station's newest `adet` bills of the period with a payment that can
// be corrected, newest first.
QList<json::Object> odemesiDuzeltilebilirHesaplar(const DareStore& d, const QString& masaId, int adet = 5);

// A cash payment of a closed bill: what the end of day lists of it and
// what correcting it names.
struct DonemNakitOdemesi
{
    QString hesapId;
    Tarih kapanis;
    // The bill's table name, else its title.
    QString masa;
    QString kasiyer;
    qint64 no = 0;
    qint64 tutar = 0;
};
struct DonemNakitOdemeleri
{
    // Newest bill first, a bill's payments in its order.
    QList<DonemNakitOdemesi> enYeniler;
    // The period's cash payments left out, all older or as old.
    qint64 digerleri = 0;
};
// The cash payments above 0 of the bills closed in the period: the newest
// `enCok`, and how many more there are.
DonemNakitOdemeleri donemNakitOdemeleri(const DareStore& d, qsizetype enCok);
std::optional<std::chrono::microseconds> geriAcmaKalan(const DareStore& d, const QString& masaId,
                                                       std::optional<Tarih> now = std::nullopt);
// Reopens the table's bill closed within the last five minutes.
std::optional<QString> hataliKapamayiAc(DareStore& d, const QString& masaId,
                                        const std::optional<QString>& onaylayan = std::nullopt);

} // namespace DareIslemleri

namespace EkHizmetIslemleri {

// --- counted services --------------------------------------------------------

// A price or a tier's price below zero or beyond the money bound is refused.
std::optional<QString> yaziciHizmetiKaydet(DareStore& d, const QString& ad, qint64 fiyat,
                                           const std::optional<QString>& id, QList<YaziciKademesi> kademeler = {});
void yaziciHizmetiSil(DareStore& d, const QString& id);
// Units of the service sold on the bill itself, typed totals left out.
qint64 hizmetAdedi(const DareStore& d, const QString& masaId, const QString& hizmetId);
// What `adet` more units cost at the tier their sale reaches.
qint64 hizmetTutari(const DareStore& d, const QString& masaId, const YaziciHizmeti& hizmet, qint64 adet);

struct HizmetSatisi
{
    qint64 adet = 1;
    // A total typed by hand in place of the tier price.
    std::optional<qint64> toplam = std::nullopt;
    std::optional<QString> onaylayan = std::nullopt;
};

std::optional<QString> hizmetSat(DareStore& d, const QString& masaId, const QString& hizmetId,
                                 const HizmetSatisi& satis = {});
// Prices the unpaid unit lines of a "hizmet:" group at the tier their count reaches.
void _hizmetFiyatla(const DareStore& d, Session& s, const QString& grup);
// One more service unit or Wi-Fi code of a line group.
void _ekHizmetArtir(DareStore& d, const QString& masaId, const QString& grup);

// --- Wi-Fi -------------------------------------------------------------------

// A price below zero or beyond the money bound is refused.
std::optional<QString> wifiPaketiKaydet(DareStore& d, const QString& ad, qint64 fiyat,
                                        const std::optional<QString>& id = std::nullopt);
// Unsold codes go with the package; sold ones stay as history.
void wifiPaketiSil(DareStore& d, const QString& id);
// Codes separated by blanks, commas or semicolons; the number added.
int wifiKodlariEkle(DareStore& d, const QString& paketId, const QString& metin);
// (refusal, none) or (none, the code sold).
std::pair<std::optional<QString>, std::optional<QString>> wifiSat(DareStore& d, const QString& masaId,
                                                                  const QString& paketId,
                                                                  std::optional<Tarih> now = std::nullopt);
// The code sold on the line can be sold again. Does not notify.
void _wifiKoduBirak(DareStore& d, const QString& lineId);

// --- USB data ----------------------------------------------------------------

qint64 usbMb(const DareStore& d, const QString& masaId);
qint64 usbTutari(const DareStore& d, const QString& masaId, qint64 mb);
std::optional<QString> usbSat(DareStore& d, const QString& masaId, qint64 mb);

} // namespace EkHizmetIslemleri
