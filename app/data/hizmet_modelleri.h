#pragma once
// The venue's extra services and two small registers: print services with
// quantity tiers, Wi-Fi packages and their codes, paid equipment, the
// register's notebook and the records of times the register was down.

#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// From `adet` units on, every unit costs `fiyat`.
struct YaziciKademesi
{
    qint64 adet = 0;
    qint64 fiyat = 0;
};

struct YaziciHizmeti
{
    QString id;
    QString ad;
    qint64 fiyat = 0; // base unit price
    QList<YaziciKademesi> kademeler; // sorted by adet, smallest first

    // The price of the highest tier reached by n units; the base price below
    // the first tier.
    qint64 birimFiyat(qint64 adet) const;

    json::Object toJson() const;
    static YaziciHizmeti fromJson(const json::Object& o);
};

struct WifiPaketi
{
    QString id;
    QString ad;
    qint64 fiyat = 0; // per code

    json::Object toJson() const;
    static WifiPaketi fromJson(const json::Object& o);
};

// A code without a bill line is still free; selling sets both lineId and
// satis, cancelling the sale clears them.
struct WifiKodu
{
    QString kod;
    QString paketId;
    std::optional<QString> lineId;
    std::optional<Tarih> satis;

    json::Object toJson() const;
    static WifiKodu fromJson(const json::Object& o);
};

// Priced per hour when `saatlik`, else a one-off fee per attachment.
struct Ekipman
{
    QString id;
    QString ad;
    qint64 fiyat = 0;
    bool saatlik = false;

    json::Object toJson() const;
    static Ekipman fromJson(const json::Object& o);
};

struct DareNotu
{
    QString id;
    QString metin;
    QString yazan;
    Tarih tarih;
    bool yonetici = false;      // a manager's note
    bool kasiyerGorsun = false; // cashiers may see this manager's note

    json::Object toJson() const;
    static DareNotu fromJson(const json::Object& o);
};

// A table whose time was running while the register was down.
struct KesintiMasasi
{
    QString masaId;
    QString masa;
    QString hesap; // bill id

    json::Object toJson() const;
    static KesintiMasasi fromJson(const json::Object& o);
};

struct KesintiKaydi
{
    QString id;
    Tarih bas;
    Tarih bit;
    bool muhtemel = false; // judged a probable power cut
    bool kesinti = false;  // counted as an outage: running sessions were paused over it
    QList<KesintiMasasi> masalar;
    QString karar;

    std::chrono::microseconds sure() const { return std::chrono::microseconds(bas.usTo(bit)); }

    json::Object toJson() const;
    static KesintiKaydi fromJson(const json::Object& o);
};
