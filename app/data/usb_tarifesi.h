#pragma once
// What the venue charges for data copied from a PC onto a USB stick: a table
// of tiers, a price per MB beyond the last tier, a rounding step and a cap;
// and what a PC does with sticks during a session with planned time.

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

struct UsbKademe
{
    // Upper limit of the tier in MB, inclusive.
    qint64 ust = 0;
    // Price of any amount up to the limit, kuruş.
    qint64 fiyat = 0;

    bool operator==(const UsbKademe&) const = default;
};

enum class UsbSureliKural { saltOkunur, kapali };

template <>
struct json::EnumAdlari<UsbSureliKural>
{
    static constexpr std::array<std::string_view, 2> adlar{"saltOkunur", "kapali"};
};

QString etiket(UsbSureliKural kural);

struct UsbTarifesi
{
    static QList<UsbKademe> varsayilanKademeler();
    static QString varsayilanUyari();

    // Ascending by limit.
    QList<UsbKademe> kademeler = varsayilanKademeler();
    // Price per MB above the last tier, kuruş.
    qint64 mbUcreti = 2;
    bool mbUcretiAcik = true;
    // Rounding step of a price, kuruş; 0 or less rounds nothing.
    qint64 yuvarlama = 50;
    // Highest price of one amount, kuruş; 0 or less caps nothing.
    qint64 ustSinir = 10000;
    UsbSureliKural sureliKural = UsbSureliKural::saltOkunur;
    // Whether a guest without planned time is told of the fee once a stick
    // is plugged in.
    bool uyariAcik = true;
    QString uyari = varsayilanUyari();

    // Price of an amount in MB, kuruş.
    qint64 ucret(qint64 mb) const;
    // What copying eklenenMb more costs after oncekiMb was charged already.
    qint64 ekUcret(qint64 oncekiMb, qint64 eklenenMb) const;
    // The first thing wrong with the tiers, as the sentence the editor shows.
    std::optional<QString> hata() const;

    json::Object toJson() const;
    static UsbTarifesi fromJson(const json::Object& o);

    bool operator==(const UsbTarifesi&) const = default;
};
