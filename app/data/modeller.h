#pragma once
// The venue's core records: stations and their kinds, the game catalogue,
// buffet products, and the play on a station (Session) with its phases,
// pauses, attached equipment, billiard match and bill.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/pricing/pricing_settings.h"
#include "core/tarih.h"
#include "data/bilardo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <utility>

// --- station kinds ---------------------------------------------------------------
// A kind is "PC", "Simülatör", one of the billiard kinds, or any other text
// naming a console model. Comparisons are exact.

// "Karambol", "Pool", "Snooker", "Piramit", "Özel bilardo", "Diğer masa".
const QStringList& bilardoTurleri();
bool bilardoTuru(const QString& tur);
// A billiard table with pockets: every billiard kind but "Karambol" and "Diğer masa".
bool cepliTur(const QString& tur);
// PCs, simulators and billiard tables are played without controllers.
bool kolsuzTur(const QString& tur);

// Default rail and cloth colours (ARGB) of a table kind.
std::pair<quint32, quint32> bilardoVarsayilanRenk(const QString& tur);

struct Station
{
    QString id;
    QString name; // also the title of the station's bills
    QString psType = QStringLiteral("PS5");
    QString alan = QStringLiteral("Ana salon");
    // Rail and cloth colours chosen for the table, as stored.
    std::optional<qint64> kenar;
    std::optional<qint64> cuha;

    bool bilardo() const { return bilardoTuru(psType); }
    bool cepli() const { return cepliTur(psType); }
    bool kolsuz() const { return kolsuzTur(psType); }
    bool simulator() const;
    bool pc() const;
    quint32 kenarRengi() const;
    quint32 cuhaRengi() const;

    json::Object toJson() const;
    static Station fromJson(const json::Object& o);

    friend bool operator==(const Station&, const Station&) = default;
};

struct Game
{
    QString id;
    QString name;
    int maxPlayers = 4;
    QString kategori;
    // Device kinds the game runs on, without repeats; empty means every kind.
    QStringList platformlar;
    bool psPlus = false;
    bool aktif = true;

    bool oynanir(const QString& cihaz) const;

    json::Object toJson() const;
    static Game fromJson(const json::Object& o);

    friend bool operator==(const Game&, const Game&) = default;
};

struct Product
{
    QString id;
    QString name;
    qint64 price = 0;
    QString kategori = QStringLiteral("Diğer");
    // One or more barcodes separated by ",".
    QString barkod;
    bool stokTakibi = true;
    qint64 stok = 0;
    qint64 kritikStok = 0;
    qint64 maliyet = 0; // unit cost
    bool hizli = true;  // among the quick buttons
    bool aktif = true;

    QStringList barkodlar() const;

    json::Object toJson() const;
    static Product fromJson(const json::Object& o);

    friend bool operator==(const Product&, const Product&) = default;
};
// Texts and numbers only: a list of products that grows moves its memory
// whole rather than each product (an import's appends to a catalogue of a
// hundred thousand products otherwise move every one of them now and then).
Q_DECLARE_TYPEINFO(Product, Q_RELOCATABLE_TYPE);

// Paid equipment attached to a session.
struct OturumEkipmani
{
    QString id;
    QString ekipmanId;
    QString ad;     // the equipment's name when it was attached
    qint64 fiyat = 0; // hourly rate when saatlik, else a one-off fee
    bool saatlik = false;
    Tarih bas;
    std::optional<Tarih> bit;

    json::Object toJson() const;
    static OturumEkipmani fromJson(const json::Object& o);

    friend bool operator==(const OturumEkipmani&, const OturumEkipmani&) = default;
};

// What a station shows on the floor. Never saved; the names are those of
// the live state sent to the owner's app.
enum class StationState { bos, acik, doldu, duraklatildi, hesapta };

template <>
struct json::EnumAdlari<StationState>
{
    static constexpr std::array<std::string_view, 5> adlar{"bos", "acik", "doldu", "duraklatildi", "hesapta"};
};

// A move of a session from one table to another.
struct Aktarma
{
    Tarih saat;
    QString eski;
    QString yeni;

    friend bool operator==(const Aktarma&, const Aktarma&) = default;
};

struct Session
{
    // A new session: one running phase from the start, and an empty bill
    // named after the station whose id carries the start in milliseconds.
    Session(const Station& station, const Tarih& startedAt, const SessionConfig& ilkConfig,
            std::optional<qint64> plannedMinutes = std::nullopt, bool oyunsuz = false,
            std::optional<QString> musteriId = std::nullopt);
    // An empty record, for containers and for the reader, which fills in the
    // phases and the bill as they were stored.
    Session() = default;

    Station station;
    Tarih startedAt;
    std::optional<qint64> plannedMinutes; // none: open-ended
    std::optional<qint64> butce;          // spending limit, kuruş
    std::optional<qint64> onOdeme;        // prepayment, kuruş
    std::optional<PayMethod> onOdemeYontem;
    bool oyunsuz = false; // a quick sale or waiting bill without play time
    std::optional<QString> musteriId;
    QString not_;
    QStringList kolIds;
    bool ucretsiz = false;
    // Who asked for the bill: a secondary register's name, "Müşteri" or "Ön ödeme".
    std::optional<QString> hesapIsteyen;
    QStringList emanetler;
    std::optional<BilardoMac> bilardo;
    // Set while the time is stopped and the bill waits for payment.
    std::optional<Tarih> endedAt;
    // A phase without a configuration is a pause.
    QList<SessionPhase> phases;
    Bill bill;
    QList<OturumEkipmani> ekipmanlar;
    // One summary of every bill merged into this one, as the merge wrote it.
    QList<json::Object> birlesenler;
    // Numbers of the payments that came in with merged bills.
    std::set<qint64> birlesenOdemeler;
    QList<Aktarma> aktarmalar;
    // Prepared for the closing operation; never saved.
    std::optional<json::Object> eksikOdemeKaydi;

    // The configuration of the last phase that has one; none only for a
    // hand-edited session made of pauses.
    std::optional<SessionConfig> config() const;
    bool duraklatildi() const;
    // Pause time in microseconds, up to endedAt, else `an`, else now.
    qint64 duraklamaSuresi(std::optional<Tarih> an = std::nullopt) const;
    // Moves forward with the clock while a pause runs.
    std::optional<Tarih> plannedEnd() const;
    // Played time in microseconds at `an` (at endedAt once the time is stopped).
    qint64 oynanan(const Tarih& an) const;

    json::Object toJson() const;
    // Reads every field tolerantly; kept optional for callers that treat a
    // session they cannot use as absent.
    static std::optional<Session> fromJson(const json::Object& o);
};
