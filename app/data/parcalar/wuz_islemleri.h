#pragma once
// What the register does with the members' phone app: the requests that
// the cloud link fetches (merged, handled at once where no staff is needed,
// approved or refused by staff), the bindings of members to tables, the
// home-rental requests that wait for the rental screen, and what the venue
// publishes for the app: its profile, one view per linked member, the
// end-of-time warnings and the notices of one customer.

#include "data/dare_store.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace WuzIslemleri {

// A member-app rental request as the screens use it. The request comes from
// a member's phone, so its numbers are held to what a rental can be: 1 to 4
// controllers and 1 to 120 days (the date picker's reach); a value that does
// not read as a whole number takes 2 controllers and 1 day.
struct KiralamaTalebi
{
    QString id;
    QString musteriId;
    QString ad;
    QString telefon;
    QString cihaz; // as sent; may be empty
    qint64 kol = 2;
    qint64 gun = 1;
};

constexpr qint64 talepEnFazlaKol = 4;
constexpr qint64 talepEnFazlaGun = 120;

// What the app's texts may take at most once they are in the store.
constexpr qsizetype adSiniri = 60;
constexpr qsizetype telefonSiniri = 30;
// A binding of a member to a table without a session waits this long; after
// it a stranger's session would get the member as its customer.
constexpr qint64 bekleyenMasaOmruSn = 1'800;

KiralamaTalebi kiralamaTalebi(const json::Object& talep);

// Uids and request ids become segments of the cloud's document paths.
bool uidUygun(const QString& uid);
bool istekIdUygun(const QString& id);

// "randevu istiyor", …; another type: its subject, or "yetkili çağırıyor".
QString tipYazi(const WuzIstek& istek);
// "13 yaş altı", "18 yaş altı" or empty.
QString yasEtiketi(const WuzIstek& istek);

// --- requests ---------------------------------------------------------------

void wuzIstekleriniEkle(DareStore& d, const std::vector<WuzIstek>& istekler);
bool _wuzKendiligindenIsle(DareStore& d, const WuzIstek& istek, const Musteri& musteri);
bool _wuzParaIsi(const DareStore& d, const WuzIstek& istek);
bool _wuzMasayaBagla(DareStore& d, const WuzIstek& istek, const Musteri& musteri);
void _wuzKapat(DareStore& d, const WuzIstek& istek, const QString& durum, const QString& metin, bool bildir = true);

std::optional<QString> wuzIstekOnayla(DareStore& d, const WuzIstek& istek);
void wuzIstekReddet(DareStore& d, const WuzIstek& istek,
                    const QString& mesaj = QStringLiteral("Salon bu isteği şu an karşılayamıyor."));
bool wuzMasaTalebiSecimli(const DareStore& d, const WuzIstek& istek);
std::optional<QString> wuzMasaTalebiOnayla(DareStore& d, const WuzIstek& istek);
// Records a member to bind to a table as soon as it has a session.
void wuzMasaBaglaKaydet(DareStore& d, const QString& masaId, const QString& musteriId);
void wuzBekleyenMasalariBagla(DareStore& d);
// A member's table opened by hand from the member's request: the binding is
// recorded and settled at once (the member is answered when the session is
// there). The store is told even when the binding has to wait.
void wuzMasaBagla(DareStore& d, const QString& masaId, const QString& musteriId);
// The cloud account the member views are published under (none signed
// out); notifies when it changed, false and nothing announced otherwise.
bool bulutHesabiYaz(DareStore& d, const std::optional<QString>& uid);
Musteri wuzMusteri(DareStore& d, const QString& ad, bool kvkk, const QString& telefon, const QString& uid);
// "07.03 18:30".
QString _gunSaat(const Tarih& t);

// Removes the request with this id (nothing when there is none). A
// cancelled request tells its member so; one taken into a rental does not.
void wuzKiralamaTalebiKapat(DareStore& d, const QString& id, bool iptal = false);

// --- what the app shows -------------------------------------------------------

// The venue's amenities from its questionnaire answers (key → text); the
// questionnaire belongs to the screens, so start-up gives it here.
void olanakKaynagiAyarla(std::function<json::Object(const json::Object& tercihler)> kaynak);
// Per customer id, the latest closing of their closed bills.
QHash<QString, Tarih> wuzSonZiyaretler(const DareStore& d);
// Takes at most `enCok` closed bills not yet seen into the last visits kept
// for wuzSonZiyaretler; true when none is left. A store of years is taken
// in a slice at a time, each on its own turn of the event loop.
bool wuzSonZiyaretleriIlerlet(const DareStore& d, qsizetype enCok);

json::Object wuzSalonProfili(const DareStore& d, const Tarih& simdi);
// Member uid → that member's view, in the customer list's order.
std::vector<std::pair<QString, json::Object>> wuzMusteriVerileri(const DareStore& d, const Tarih& simdi,
                                                                 const QString& kod);
json::Array wuzMaclari(const DareStore& d, const QString& musteriId, const Tarih& simdi);
void wuzSureUyarilari(DareStore& d, const Tarih& simdi);
// "Ayşe Nur Kaya" gives "Ayşe K.".
QString kisaAd(const QString& ad);
// The waiting list and the customers of the open sessions, as one text.
QString wuzCanliImza(const DareStore& d);
// Unlinks the customers of deleted accounts; the uids that were unlinked.
QStringList wuzSilinenleriUygula(DareStore& d, const QSet<QString>& uidler);
void wuzSampiyonuDuyur(const DareStore& d, const Turnuva& t);
// A notice to the customer's member account; nothing without one.
void wuzBildir(const DareStore& d, const std::optional<QString>& musteriId, const QString& baslik,
               const QString& metin, const QString& tur);

} // namespace WuzIslemleri
