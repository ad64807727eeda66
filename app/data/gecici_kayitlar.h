#pragma once
// Records the store holds only while the program runs: requests of client
// stations, guests, members and the owner's phone, alerts and chat. None
// of them is saved; every start begins without them.

#include "core/json.h"
#include "core/tarih.h"
#include "core/sirali_harita.h"

#include <QString>

#include <optional>

// A time request of a client station.
struct SimTalep
{
    std::optional<qint64> dakika; // none: open-ended
    Tarih zaman;

    // "süresiz", "2 saat", "90 dk".
    QString sureYazi() const;
};

// A product order of a client station.
struct SimSiparis
{
    qint64 no = 0;
    QString masaId;
    SiraliHarita<QString, qint64> kalemler; // product id → quantity
};

// One chat message between the register and a client station.
struct SimMesaj
{
    bool kasadan = false;
    QString metin;
    Tarih zaman;
    bool okundu = false;
};

// An open alert of play without a session on a station.
struct KacakUyari
{
    QString masaId;
    Tarih zaman;
    QString sebep;
};

// A guest request from the QR menu or a table tablet.
struct QrIstek
{
    QString id; // tablet requests begin with "pool_"
    QString tip; // "sure" for a time request
    QString masa; // station id
    QString masaAdi; // the table's name when the request was read
    SiraliHarita<QString, qint64> kalemler; // product id → quantity, for orders
    QString notMetni; // the note shown with the request
    std::optional<json::Object> detay;
    Tarih zaman;
};

// A request from the member app.
struct WuzIstek
{
    QString id;
    QString tip;
    QString musteriUid;
    QString ad;
    QString telefon;
    Tarih zaman;
    json::Object veri;
    bool kvkk = false;
    QString yas;
};

// An approval asked from the manager's phone.
struct OnayIstegi
{
    Tarih olusturma;
    QString durum = QStringLiteral("bekliyor"); // bekliyor, onay, red, iptal
    QString cevaplayan;
};
