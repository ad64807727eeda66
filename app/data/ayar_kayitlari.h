#pragma once
// Small records that the settings own: console rental prices, paired
// secondary registers, the router, PC speed profiles, feedback messages and
// the display choices of the station cards.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Prices of renting out one console model, in kuruş.
struct KiralamaFiyati
{
    qint64 gunluk = 0;
    qint64 haftalik = 0;
    qint64 aylik = 0;
    qint64 depozito = 0;

    json::Object toJson() const;
    static KiralamaFiyati fromJson(const json::Object& o);
    bool operator==(const KiralamaFiyati&) const = default;
};

// A secondary register paired with this main register. Only the digest of
// its access token is kept, so a copy of the data file cannot act as it.
struct EkDareCihazi
{
    QString id;
    QString ad = QStringLiteral("Ek kasa");
    QString tokenOzeti;
    Tarih eklenme;
    // The tables it may work on: none = every table, empty = no table.
    std::optional<QStringList> masalar;

    // Whether the presented token is this register's.
    bool tokenEslesir(const QString& token) const;
    static QString tokenOzetiYap(const QString& token);

    json::Object toJson() const;
    static EkDareCihazi fromJson(const json::Object& o);
};

enum class AgCihaziTuru { yok, mikrotik };

template <>
struct json::EnumAdlari<AgCihaziTuru> {
    static constexpr std::array<std::string_view, 2> adlar{"yok", "mikrotik"};
};

QString etiket(AgCihaziTuru t);

// The venue's router, through which PC speeds are limited.
struct AgCihazi
{
    AgCihaziTuru tur = AgCihaziTuru::yok;
    QString adres;
    QString kullanici;
    bool https = false;

    json::Object toJson() const;
    static AgCihazi fromJson(const json::Object& o);
};

// A speed profile offered for the PCs (Mbit/s, 0 = unlimited).
struct HizProfili
{
    QString id;
    QString ad;
    int indirme = 0;
    int yukleme = 0;

    json::Object toJson() const;
    static HizProfili fromJson(const json::Object& o);
    bool operator==(const HizProfili&) const = default;
};

// A feedback message to the maker, with its answer.
struct GeriBildirim
{
    QString id;
    QString tur = QStringLiteral("Öneri");
    QString mesaj;
    QString iletisim;
    Tarih zaman;
    bool gonderildi = false;
    QString cevap;
    std::optional<Tarih> cevapZamani;
    bool cevapOkundu = false;
    QString durum = QStringLiteral("yeni");

    json::Object toJson() const;
    static GeriBildirim fromJson(const json::Object& o);
};

enum class KartBoyutu { kucuk, orta, buyuk };
enum class KartSirasi { masa, durum, kalan };

template <>
struct json::EnumAdlari<KartBoyutu> {
    static constexpr std::array<std::string_view, 3> adlar{"kucuk", "orta", "buyuk"};
};

template <>
struct json::EnumAdlari<KartSirasi> {
    static constexpr std::array<std::string_view, 3> adlar{"masa", "durum", "kalan"};
};

QString etiket(KartBoyutu b);
// Card size in logical pixels.
int genislik(KartBoyutu b);
int yukseklik(KartBoyutu b);
QString etiket(KartSirasi s);
