#pragma once
// Knock-out tournaments: the tournament with its participants and its
// rounds of pairings. The draw and the later rounds are built by the
// tournament operations; these records only carry them.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QString>

#include <optional>

enum class TurnuvaDurumu { kayit, basladi, bitti, iptal };

template <>
struct json::EnumAdlari<TurnuvaDurumu>
{
    static constexpr std::array<std::string_view, 4> adlar{"kayit", "basladi", "bitti", "iptal"};
};

QString etiket(TurnuvaDurumu durum);
QString metin(TurnuvaDurumu durum);

struct Katilimci
{
    QString id;
    QString ad;
    QString telefon;
    bool odendi = false;
    std::optional<PayMethod> yontem; // none when not paid
    std::optional<QString> musteriId;

    json::Object toJson() const;
    static Katilimci fromJson(const json::Object& o);
};

// A bye has `a` set, `b` none and `kazanan` equal to `a`.
struct Eslesme
{
    std::optional<QString> a;
    std::optional<QString> b;
    std::optional<QString> kazanan;
    QString skor;

    json::Object toJson() const;
    static Eslesme fromJson(const json::Object& o);
};

struct Turnuva
{
    QString id;
    QString ad;
    Tarih tarih;
    std::optional<QString> oyunId;
    qint64 ucret = 0;
    QString odul;
    qint64 odulTutari = 0;
    qint64 kapasite = 16;
    TurnuvaDurumu durum = TurnuvaDurumu::kayit;
    QList<Katilimci> katilimcilar; // in registration order
    QList<QList<Eslesme>> turlar;  // first round first; empty before the draw
    std::optional<QString> sampiyonId;
    bool odulOdendi = false; // the cash prize went out of the till

    // The participant with this id; none for an unknown or absent id.
    std::optional<Katilimci> katilimci(const std::optional<QString>& katilimciId) const;

    json::Object toJson() const;
    static Turnuva fromJson(const json::Object& o);
};
