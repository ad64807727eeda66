#pragma once
// The tariff's data: venue-wide settings, price rules, special days, what the
// tariff knows of one stretch of a session, and the result of pricing one.
// All amounts are kuruş, all rates kuruş per hour, windows minutes after
// local midnight.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>

// The venue-wide tariff.
struct PricingSettings
{
    // Prices shown to guests are rounded up to this; fixed, never read back.
    static constexpr qint64 roundingStep = 500;

    qint64 defaultHourlyRate = 40000;
    qint64 minimumMinutes = 30;
    // Controller count → percent of the rate.
    QMap<qint64, qint64> kolYuzdeleri = varsayilanKolYuzdeleri();
    // Controller count → hourly extra, added after the percentage.
    QMap<qint64, qint64> kolFarklari;
    // Game id → hourly extra.
    QMap<QString, qint64> oyunFarklari;
    bool oyunFarkiOnce = false;
    // Room name → hourly extra; a room listed here is a surcharged room.
    // Kept in the order the rooms were given (a renamed room goes last).
    SiraliHarita<QString, qint64> alanFarklari;
    qint64 ucretsizIptalDakika = 0;
    qint64 ucretAdimDakika = 1;
    // Device kind → per-person hourly fee.
    QMap<QString, qint64> kisiBasiUcretleri;

    static QMap<qint64, qint64> varsayilanKolYuzdeleri() { return {{1, 50}, {2, 100}, {3, 150}, {4, 200}}; }

    // The percentage stored for exactly this count, else that of the largest
    // count below it, else 100.
    qint64 kolYuzdesi(qint64 kol) const;

    json::Object toJson() const;
    static PricingSettings fromJson(const json::Object& o);
};

// One row of the price table.
struct PriceRule
{
    QString id;
    QString name;
    qint64 hourlyRate = 0;
    // 1 = Monday … 7 = Sunday; empty means every day.
    QSet<qint64> weekdays;
    // Both set or both none; the end is exclusive.
    std::optional<qint64> startMinute;
    std::optional<qint64> endMinute;
    bool specialDayOnly = false;
    std::optional<QString> psType;
    std::optional<QString> gameId;
    std::optional<qint64> controllers;
    std::optional<QString> alan;
    // Empty means every station; otherwise a table rule.
    QSet<QString> stationIds;
    // "YYYY-MM-DD" as fiyatTarihi writes it.
    std::optional<QString> tarih;
    // Read on firm rules only: they replace the venue's minimum and step.
    std::optional<qint64> asgariDakika;
    std::optional<qint64> adimDakika;
    std::optional<qint64> kisiBasiUcret;

    // A rented machine's rule, kept by the rental code.
    bool firmaKurali() const { return id.startsWith(QLatin1String("jova:")); }
    bool hasWindow() const { return startMinute.has_value() && endMinute.has_value(); }
    qint64 windowLength() const;
    bool wrapsMidnight() const;
    int specificity() const;

    json::Object toJson() const;
    static PriceRule fromJson(const json::Object& o);
};

// The rule date text of a date-time: "2025-03-07", "987-01-05".
QString fiyatTarihi(const Tarih& t);

// A day of the tariff calendar; only its calendar day counts.
struct SpecialDay
{
    Tarih date;
    QString name;

    bool isSameDay(const Tarih& t) const;

    json::Object toJson() const;
    static SpecialDay fromJson(const json::Object& o);
};

// What the tariff knows of one stretch of a session. Equal (and hashed) by
// its key.
struct SessionConfig
{
    QString psType = QStringLiteral("PS5");
    std::optional<QString> gameId;
    // For per-person pricing, the number of persons.
    int controllers = 2;
    std::optional<QString> stationId;
    std::optional<QString> alan;
    // A manual hourly price set by the cashier.
    std::optional<qint64> ozelUcret;
    bool kisiBasi = false;

    QString key() const;
    SessionConfig ucretli(std::optional<qint64> fiyat) const;
    SessionConfig copyWith(int kolSayisi) const;

    friend bool operator==(const SessionConfig& a, const SessionConfig& b) { return a.key() == b.key(); }

    json::Object toJson() const;
    static SessionConfig fromJson(const json::Object& o);
};

size_t qHash(const SessionConfig& c, size_t seed = 0);

template <>
struct std::hash<SessionConfig>
{
    std::size_t operator()(const SessionConfig& c) const { return qHash(c); }
};

// One stretch of a session; no configuration means a pause.
struct SessionPhase
{
    Tarih start;
    std::optional<SessionConfig> config;

    json::Object toJson() const;
    // A missing or null "config" is a pause; any other value is read as a
    // configuration (a value that is not a map gives the defaults).
    static SessionPhase fromJson(const json::Object& o);
};

// One run of consecutive minutes at the same rate, rule and configuration.
struct ChargeSegment
{
    Tarih start;
    Tarih end;
    qint64 minutes = 0;
    qint64 rate = 0;
    qint64 amount = 0;
    std::optional<QString> ruleName;
    // Minutes of the run added for the minimum time or the billing step.
    qint64 fillCount = 0;
};

// The price of a session's play; never stored.
struct PlayCharge
{
    bool free = false;
    QList<ChargeSegment> segments;
    // Played, before the minimum and the step.
    qint64 minutes = 0;
    // Charged: played plus fill minutes.
    qint64 billedMinutes = 0;
    // Set by callers (a budget cap, for instance); 0 from the engine.
    qint64 adjustment = 0;

    qint64 amount() const;
};
