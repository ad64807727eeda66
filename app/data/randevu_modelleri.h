#pragma once
// Guests who are not playing yet: appointments (a table or room booked for a
// time, perhaps with a deposit) and the waiting list, whose entries carry a
// bill of their own for what they order while waiting.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <optional>

enum class RandevuDurumu { bekliyor, geldi, gelmedi, iptal };

template <>
struct json::EnumAdlari<RandevuDurumu>
{
    static constexpr std::array<std::string_view, 4> adlar{"bekliyor", "geldi", "gelmedi", "iptal"};
};

// "Bekliyor", "Geldi", "Gelmedi", "İptal"; also the state word of the event.
QString etiket(RandevuDurumu durum);
QString metin(RandevuDurumu durum);

struct Randevu
{
    QString id;
    QString ad;
    Tarih baslangic;
    qint64 sureDk = 60;
    QString telefon;
    std::optional<QString> musteriId;
    std::optional<QString> masaId;
    std::optional<QString> alan; // booked room or area
    qint64 kisi = 2;
    qint64 kapora = 0;
    std::optional<PayMethod> kaporaYontem; // none when no deposit
    RandevuDurumu durum = RandevuDurumu::bekliyor;
    QString not_;
    QString kasiyer;

    Tarih bitis() const { return baslangic.addMins(sureDk); }

    json::Object toJson() const;
    static Randevu fromJson(const json::Object& o);
};

struct Bekleyen
{
    // Without a bill the entry gets an empty one of its own, "B-" and the
    // milliseconds of `gelis`, titled "Bekleme · " and the name.
    Bekleyen(QString id, QString ad, Tarih gelis, qint64 kisi = 2, QString telefon = {},
             QString tercih = {}, qint64 sureTercih = -1, QString oyunTercih = {}, QString not_ = {},
             std::optional<QString> musteriId = {}, std::optional<Tarih> haberVerildi = {},
             std::optional<Bill> hesap = {});
    Bekleyen() : Bekleyen(QString(), QString(), Tarih()) {}

    QString id;
    QString ad;
    Tarih gelis;
    qint64 kisi = 2;
    QString telefon;
    QString tercih;          // console kind or room, "Farketmez", or ""
    qint64 sureTercih = -1;  // minutes; 0 open-ended, −1 no wish
    QString oyunTercih;
    QString not_;
    std::optional<QString> musteriId;
    std::optional<Tarih> haberVerildi; // when the guest was told the table is ready
    Bill hesap;

    json::Object toJson() const;
    static Bekleyen fromJson(const json::Object& o);
};
