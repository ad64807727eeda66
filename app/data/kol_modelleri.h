#pragma once
// Hardware tracked one by one: game controllers, their faults and browser
// tests, and the coin-operated token machines with their counter readings.

#include "core/json.h"
#include "core/tarih.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class KolDurumu { saglam, arizali, tamirde, kayip, hurda };

template <>
struct json::EnumAdlari<KolDurumu>
{
    static constexpr std::array<std::string_view, 5> adlar{"saglam", "arizali", "tamirde", "kayip", "hurda"};
};

QString etiket(KolDurumu durum);
QString metin(KolDurumu durum);

struct Kol
{
    QString id;
    QString ad;
    QString kod; // "K" and two digits by default, unique in the venue
    QString platform = QStringLiteral("PS5");
    QString renk;
    KolDurumu durum = KolDurumu::saglam;
    std::optional<QString> masaId; // none when in storage
    std::optional<Tarih> alisTarihi;
    qint64 alisFiyati = 0;
    QString not_;

    // "K03 · Mavi"; the code alone when the name repeats it, the name alone
    // when there is no code.
    QString etiket() const;

    json::Object toJson() const;
    static Kol fromJson(const json::Object& o);
};

struct Ariza
{
    QString id;
    QString kolId;
    Tarih tarih;
    QString aciklama;
    QString kasiyer;
    qint64 maliyet = 0; // repair cost, 0 until solved
    bool cozuldu = false;
    std::optional<Tarih> cozumTarihi;
    std::optional<QString> masaId; // where the controller was when it broke

    // The same fault, solved at `an` for `maliyet`.
    Ariza coz(qint64 maliyet, const Tarih& an) const;

    json::Object toJson() const;
    static Ariza fromJson(const json::Object& o);
};

// Length limits (model 10, 20 problems of 60, report 4000 characters) are
// applied when a test is stored, not here.
struct KolTesti
{
    QString id;
    std::optional<QString> kolId; // none for a controller that is not registered
    Tarih tarih;
    QString kasiyer;
    std::optional<QString> masaId;
    QString model;
    QStringList sorunlar;
    QString rapor;

    bool sorunVar() const { return !sorunlar.isEmpty(); }

    json::Object toJson() const;
    static KolTesti fromJson(const json::Object& o);
};

// A deleted machine stays in the list with its history.
struct JetonMakine
{
    QString id;
    QString ad;
    qint64 jetonFiyati = 0;
    qint64 sayac = 0; // last counter value read
    bool aktif = true;
    bool silindi = false;

    json::Object toJson() const;
    static JetonMakine fromJson(const json::Object& o);
};

struct SayacOkuma
{
    QString id;
    QString makineId;
    Tarih tarih;
    qint64 onceki = 0;  // the machine's counter before this reading
    qint64 yeni = 0;    // the value read now
    qint64 satilan = 0; // tokens sold through the till since the previous reading
    QString kasiyer;

    // Tokens the machine itself counted over the period.
    qint64 sayacAdedi() const { return yeni - onceki; }

    json::Object toJson() const;
    static SayacOkuma fromJson(const json::Object& o);
};
