#pragma once
// Machines that owner firms place in the venue: the record of one rental,
// the permission keys by which a firm limits the cashier on its machine,
// the small texts of the rental screens, and the firm's share of a month
// worked out from the closed bills. Nothing here keeps state or reads the
// store; the store's operations on rentals are JovaKiraIslemleri.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A time inside a document of the owner service as the cloud link hands it
// over: an object with the one key "$zaman" and an ISO-8601 text. Absent
// for anything else; a time with a zone comes back as local time.
std::optional<Tarih> jovaZaman(const json::Value& v);
json::Value jovaZamanYaz(const Tarih& t);

// One rental. A change of a rental is a new record that replaces the old.
struct JovaKira
{
    QString id;
    // "bekliyor", "aktif", "geriAliniyor" or "bitti".
    QString durum = QStringLiteral("bekliyor");
    QString firmaAd;
    QString makineAd;
    // The firm's account in the owner service; empty when not given.
    QString firmaUid;
    // Granted permission keys, without repeats, in the order first granted.
    QStringList izinler;
    std::optional<qint64> asgariDakika;
    std::optional<qint64> adimDakika;
    // One line of the declared hardware.
    QString ozet;
    // "yuzde", "sabit" or "saatlik"; anything else counts as "yuzde".
    QString model = QStringLiteral("yuzde");
    // The model's figure as it came: a whole number or a real, never
    // anything else, written back in the same form.
    json::Value oran = std::int64_t(0);
    QStringList aksesuarlar;
    std::optional<Tarih> baslangic;
    std::optional<Tarih> bitis;
    qint64 odemeGunu = 1;
    // The hourly rate customers pay on the machine, kuruş.
    std::optional<qint64> musteriUcret;
    std::optional<Tarih> bitmeZamani;
    // SHA-256 (lower-case hex) of the machine agent's key; empty when unpaired.
    QString qorOzet;
    QString mk;
    // The hardware found on the machine: "islemci", "ram" (GB), "ekranKarti".
    json::Object cihaz;

    // The table that stands for the machine on the floor.
    QString masaId() const { return QStringLiteral("jova_") + id; }

    json::Object toJson() const;
    static JovaKira fromJson(const json::Object& o);

    // The rental screens' money text: 1050 gives "10,50 TL", 100000 "1.000 TL".
    static QString _tl(qint64 kurus);
    static QString _tl(double kurus);

    friend bool operator==(const JovaKira&, const JovaKira&) = default;
};

// Firm-written values reach the floor, so they are held to a shape: a
// rental id of 1 to 128 letters, digits, "_" and "-" (other documents are
// not this register's), a machine's name of at most 60 characters (cut by
// es_girdisi::kesBirim).
bool jovaKiraIdGecerli(const QString& id);
constexpr qsizetype jovaAdSiniri = 60;

// A rental record from a rental document of the owner service (id under
// "_id"); `durum` is the document's state as it came.
JovaKira jovaKiraBelgeden(const json::Object& belge);

// The permission keys a firm can grant, with their labels, in display order.
const std::vector<std::pair<QString, QString>>& jovaIzinEtiketleri();
// The older key "ucretsiz" stands for "ucretsizAc" and "ucretsizKapat".
QStringList jovaIzinleriniAc(const QStringList& izinler);
QString jovaIzinYazi(const QStringList& izinler);
// "Aylık 15.000 TL", "Saati 75,50 TL", "Firma payı %12.5".
QString jovaOranYazi(const QString& model, const json::Value& oran);
QString jovaDonanimYazi(const json::Object& donanim);
// The parts ("İşlemci", "Ekran kartı", "RAM") in which the firm's declared
// hardware and the machine's found hardware disagree.
QStringList jovaDonanimFarklari(const json::Object& beyan, const json::Object& bulunan);

// --- the firm's share of a month --------------------------------------------

// Closed-bill records as the share reads them; pointers into the store's
// list, so that a month's bills are not copied.
using JovaHesaplari = std::vector<const json::Object*>;

// What one table earned over the given bills: "ciro", "dakika",
// "ucretliDakika", "oturum", "hediyeTutar", "ucretsizTutar".
json::Object jovaAyRaporu(const JovaHesaplari& hesaplar, const QString& masaId);
json::Object jovaAyRaporu(const std::vector<json::Object>& hesaplar, const QString& masaId);

// The firm's share of the month "YYYY-MM" under its model, kuruş.
qint64 jovaFirmaPayi(const QString& ayAnahtari, const std::optional<Tarih>& baslangic,
                     const std::optional<Tarih>& bitis, const QString& model, const json::Value& oran,
                     const json::Object& rapor);

// One day of a table: bills, minutes played and paid play revenue.
struct SimGun
{
    qint64 hesap = 0;
    qint64 dakika = 0;
    qint64 ciro = 0;
    friend bool operator==(const SimGun&, const SimGun&) = default;
};

// A table's detail over a set of bills.
struct SimMasaDetay
{
    qint64 oturum = 0;
    qint64 dakika = 0;
    qint64 ucretliDakika = 0;
    qint64 ciro = 0;
    qint64 hediyeTutar = 0;
    qint64 ucretsizTutar = 0;
    // Paid revenue of the table's own products, waiting, equipment, services.
    qint64 bufeVeDiger = 0;
    qint64 enUzunDk = 0;
    // Keyed by the local midnight of each bill's session start.
    std::map<Tarih, SimGun> gunler;
    // Minutes per hour of the day.
    std::array<qint64, 24> saatler{};
    // Minutes per weekday, 0 = Monday.
    std::array<qint64, 7> haftaGunleri{};

    qint64 saatBasiCiro() const;
    qint64 ortalamaOturumDk() const;

    friend bool operator==(const SimMasaDetay&, const SimMasaDetay&) = default;
};

SimMasaDetay simMasaDetayi(const JovaHesaplari& hesaplar, const QString& masaId);
SimMasaDetay simMasaDetayi(const std::vector<json::Object>& hesaplar, const QString& masaId);

// One line of a month's simulator income.
struct SimGelirSatiri
{
    QString masaId{};
    // Empty for the venue's own machines.
    QString firmaUid{};
    QString kiraId{};
    // The session open now: minutes since its start, paid on its bill so far.
    std::optional<std::pair<qint64, qint64>> canli = std::nullopt;
    QString ad{};
    QString firma{};
    QString oranYazi{};
    qint64 firmaPayi = 0;
    qint64 gun = 0;
    SimMasaDetay detay{};

    // What the venue keeps, buffet included.
    qint64 toplamKazanc() const;
    qint64 gunlukOrtalamaDk() const;

    friend bool operator==(const SimGelirSatiri&, const SimGelirSatiri&) = default;
};

// Rounds halves away from zero, held within ± the largest qint64, so that
// the result can be negated (a non-finite value gives 0). The share's divisions are done in doubles, as the firms' app
// does them, and come back to whole kuruş only here.
qint64 jovaYuvarla(double x);
