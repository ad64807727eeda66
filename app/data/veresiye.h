#pragma once
// The venue's customers and the three ledgers kept for them: credit
// (veresiye), prepaid member balance and loyalty points. Balances are never
// stored on the customer; whoever needs one sums the movements.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/tarih.h"

#include <QString>

#include <optional>

enum class HareketTuru { borc, tahsilat };
enum class BakiyeTuru { yukleme, kullanim, iade };

template <>
struct json::EnumAdlari<HareketTuru>
{
    static constexpr std::array<std::string_view, 2> adlar{"borc", "tahsilat"};
};

template <>
struct json::EnumAdlari<BakiyeTuru>
{
    static constexpr std::array<std::string_view, 3> adlar{"yukleme", "kullanim", "iade"};
};

// Display texts: "Veresiye", "Tahsilat"; "Bakiye yükleme", …
QString etiket(HareketTuru tur);
QString etiket(BakiyeTuru tur);

struct Musteri
{
    QString id;
    QString ad;
    QString telefon;
    QString not_;
    qint64 limit = 0; // kuruş; 0 means no limit
    bool aktif = true;
    bool kvkkOnay = false;
    std::optional<Tarih> kayitTarihi;
    std::optional<Tarih> dogumGunu;
    QString uyeNo;
    QString uyeSifreOzet; // empty when the member has no password
    QString uygulamaUid;

    json::Object toJson() const;
    static Musteri fromJson(const json::Object& o);

    // SHA-256 over a fixed prefix, the customer's id and the password, as 64
    // lower-case hex digits. The id is salted in so that a digest cannot be
    // copied from one customer to another.
    static QString sifreOzeti(const QString& musteriId, const QString& sifre);
    // False for an empty password or when no password was ever set.
    bool sifreDogru(const QString& sifre) const;
};

// One movement of the credit account; `tutar` is positive, `tur` gives the
// direction.
struct VeresiyeHareket
{
    QString id;
    QString musteriId;
    Tarih tarih;
    HareketTuru tur = HareketTuru::borc;
    qint64 tutar = 0;
    QString kasiyer;
    QString aciklama;
    std::optional<QString> hesapId;
    std::optional<PayMethod> yontem;

    json::Object toJson() const;
    static VeresiyeHareket fromJson(const json::Object& o);
};

// One movement of the prepaid member balance; `tutar` is positive, `hediye`
// the gift on top of a load.
struct BakiyeHareket
{
    QString id;
    QString musteriId;
    Tarih tarih;
    BakiyeTuru tur = BakiyeTuru::yukleme;
    qint64 tutar = 0;
    qint64 hediye = 0;
    QString kasiyer;
    std::optional<PayMethod> yontem;
    QString aciklama;
    std::optional<QString> hesapId;

    json::Object toJson() const;
    static BakiyeHareket fromJson(const json::Object& o);
};

// Loyalty points, signed: earned positive, spent negative. One point buys
// one kuruş of discount.
struct PuanHareket
{
    QString id;
    QString musteriId;
    Tarih tarih;
    qint64 puan = 0;
    QString kasiyer;
    QString aciklama;
    std::optional<QString> hesapId;

    json::Object toJson() const;
    static PuanHareket fromJson(const json::Object& o);
};
