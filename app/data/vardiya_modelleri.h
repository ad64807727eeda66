#pragma once
// The staff's time and the till between shifts: slots of the weekly shift
// plan, work periods from clock-in to clock-out, hand-overs of the till and
// one person's line of the work and wage report.

#include "core/json.h"
#include "core/tarih.h"

#include <QDate>
#include <QString>

#include <optional>
#include <set>
#include <utility>

// One slot of the weekly plan, which repeats every week. An end at or before
// the start lies on the next day, so 22:00–06:00 is a night shift and a
// slot whose start equals its end lasts 24 hours.
struct VardiyaSatiri
{
    QString id;
    // The planned person: the user's id, or the name of a user without id.
    QString kullanici;
    // 1 = Monday … 7 = Sunday.
    qint64 gun = 1;
    // Minutes after midnight, 0..1439.
    qint64 bas = 0;
    qint64 bit = 0;
    QString not_;

    // "01:15" for 75; whole days wrap ("01:00" for 1500).
    static QString saatYaz(qint64 dakika);
    // "22:00–06:00".
    QString aralik() const;
    // Start and end of the slot when it starts on the calendar day of gun.
    std::pair<Tarih, Tarih> anlar(const Tarih& gun) const;

    json::Object toJson() const;
    static VardiyaSatiri fromJson(const json::Object& o);

    bool operator==(const VardiyaSatiri&) const = default;
};

// One work period of a person.
struct Mesai
{
    QString id;
    QString kullanici;
    QString ad;
    Tarih giris;
    // None while the period is open.
    std::optional<Tarih> cikis;
    QString not_;

    // Length in microseconds; an open period is measured up to simdi.
    qint64 sure(const Tarih& simdi) const;

    json::Object toJson() const;
    static Mesai fromJson(const json::Object& o);

    bool operator==(const Mesai&) const = default;
};

// The till handed over from one person to the next. Amounts in kuruş.
struct VardiyaDevri
{
    QString id;
    Tarih tarih;
    // Start of the shift handed over.
    Tarih baslangic;
    QString devreden;
    QString devralan;
    qint64 beklenenNakit = 0;
    qint64 sayilanNakit = 0;
    // Bills total less free amounts.
    qint64 ciro = 0;
    qint64 hesapSayisi = 0;
    QString not_;
    qint64 beklenenKart = 0;
    qint64 sayilanKart = 0;
    qint64 beklenenHavale = 0;
    qint64 sayilanHavale = 0;

    // Counted minus expected over cash, card and transfer; above 0 is a
    // surplus.
    qint64 toplamFark() const;

    json::Object toJson() const;
    static VardiyaDevri fromJson(const json::Object& o);

    bool operator==(const VardiyaDevri&) const = default;
};

// One person's line of the work report over a date range; computed by the
// report, never stored.
struct CalismaOzeti
{
    explicit CalismaOzeti(const QString& ad_ = QString()) : ad(ad_) {}

    QString ad;
    qint64 calisilanDakika = 0;
    // Days on which a work period began.
    std::set<QDate> gunler;
    qint64 mesaiSayisi = 0;
    qint64 gecKalmaSayisi = 0;
    qint64 gecKalmaDakika = 0;
    qint64 erkenCikisSayisi = 0;
    qint64 erkenCikisDakika = 0;
    // Planned slots missed.
    qint64 gelmediSayisi = 0;
    qint64 planliDakika = 0;
    // Wage earned, kuruş, and how it was worked out.
    qint64 hakEdis = 0;
    QString ucretYazisi;
};
