#pragma once
// Money that moves through the till outside the bills, stock movements and
// counts, expenses, other incomes and the closed business days. Including
// it gives every record of the venue's business as well.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/tarih.h"
#include "data/hizmet_modelleri.h"
#include "data/kayit_yardim.h"
#include "data/kiralama_modelleri.h"
#include "data/kol_modelleri.h"
#include "data/randevu_modelleri.h"
#include "data/turnuva_modelleri.h"

#include <QList>
#include <QString>

#include <optional>

// --- cash movements --------------------------------------------------------

enum class DareHareketTuru {
    tahsilat,
    bakiyeYukleme,
    bakiyeIade,
    gider,
    jeton,
    turnuva,
    turnuvaOdul,
    kiralama,
    depozito,
    depozitoIade,
    kapora,
    kaporaIade,
    digerGelir,
    nakitGiris,
    nakitCikis,
};

template <>
struct json::EnumAdlari<DareHareketTuru>
{
    static constexpr std::array<std::string_view, 15> adlar{
        "tahsilat", "bakiyeYukleme", "bakiyeIade", "gider", "jeton", "turnuva", "turnuvaOdul",
        "kiralama", "depozito", "depozitoIade", "kapora", "kaporaIade", "digerGelir",
        "nakitGiris", "nakitCikis"};
};

// "Gider", "Jeton satışı", …
QString etiket(DareHareketTuru tur);
// "DareHareketTuru.gider"
QString metin(DareHareketTuru tur);

// Money into the till is positive, money paid out negative; the record takes
// the sign as the operation wrote it.
struct DareHareketi
{
    QString id;
    Tarih tarih;
    DareHareketTuru tur = DareHareketTuru::nakitGiris;
    qint64 tutar = 0;
    PayMethod yontem = PayMethod::nakit;
    QString kasiyer;
    QString aciklama;
    std::optional<QString> ref;  // the expense, income, rental, … behind it
    std::optional<QString> dare; // secondary register; none on the main one
    // A token sale or take-back keeps its tokens (signed like the amount)
    // and the unit price it was made at, so a later price change does not
    // alter the count. Older movements carry neither.
    std::optional<qint64> jetonAdedi;
    std::optional<qint64> jetonFiyati;

    json::Object toJson() const;
    static DareHareketi fromJson(const json::Object& o);
};

// --- stock -----------------------------------------------------------------

enum class StokTuru { giris, satis, sayim, fire, iade, personel };

template <>
struct json::EnumAdlari<StokTuru>
{
    static constexpr std::array<std::string_view, 6> adlar{"giris", "satis", "sayim", "fire", "iade", "personel"};
};

QString etiket(StokTuru tur);
QString metin(StokTuru tur);

// Stock in positive, stock out negative; the movement's value is
// adet × birimMaliyet at the cost of its moment.
struct StokHareket
{
    QString id;
    QString urunId;
    Tarih tarih;
    StokTuru tur = StokTuru::sayim;
    qint64 adet = 0;
    qint64 birimMaliyet = 0;
    QString kasiyer;
    QString aciklama;
    std::optional<QString> ref;

    json::Object toJson() const;
    static StokHareket fromJson(const json::Object& o);
};

// A product as it stood when counted.
struct SayimSatiri
{
    QString urunId;
    QString urunAdi;
    qint64 kayitta = 0;
    qint64 sayilan = 0;
    qint64 maliyet = 0;
    qint64 fiyat = 0;

    // Counted − recorded; negative for a shortage. These and the sums of a
    // count stop at the ends of qint64 rather than wrap round.
    qint64 fark() const;
    qint64 satisFarki() const;
    qint64 maliyetFarki() const;

    json::Object toJson() const;
    static SayimSatiri fromJson(const json::Object& o);
};

struct SayimKaydi
{
    QString id;
    Tarih tarih;
    QString kasiyer;
    QList<SayimSatiri> satirlar;

    qint64 satisFarki() const;
    qint64 maliyetFarki() const;
    QList<SayimSatiri> farklilar() const;
    // Units found above the record, and units missing; both positive.
    qint64 fazlaAdet() const;
    qint64 eksikAdet() const;

    json::Object toJson() const;
    static SayimKaydi fromJson(const json::Object& o);
};

// --- expenses and incomes --------------------------------------------------

// The fields that an expense and an other income share; they are kept in
// separate lists and are separate types so that one is never filed as the
// other.
struct GelirGiderAlanlari
{
    QString id;
    Tarih tarih;
    QString kategori = QStringLiteral("Diğer");
    qint64 tutar = 0;
    PayMethod yontem = PayMethod::nakit;
    QString kasiyer;
    QString aciklama;

    json::Object toJson() const;

protected:
    void oku(const json::Object& o);
};

struct Gider : GelirGiderAlanlari
{
    static Gider fromJson(const json::Object& o);
};

struct Gelir : GelirGiderAlanlari
{
    static Gelir fromJson(const json::Object& o);
};

// --- end of day ------------------------------------------------------------

struct GunSonu
{
    QString id;
    Tarih baslangic;
    Tarih bitis;
    QString kasiyer;
    json::Object ozet;
    qint64 beklenenNakit = 0;
    qint64 sayilanNakit = 0;
    QString not_;
    qint64 beklenenKart = 0;
    qint64 sayilanKart = 0;
    qint64 beklenenHavale = 0;
    qint64 sayilanHavale = 0;
    QString sayimYontemi = QStringLiteral("kupur"); // "kupur" or "toplam"

    // Counted minus expected: positive is a surplus.
    qint64 nakitFarki() const { return sayilanNakit - beklenenNakit; }
    qint64 kartFarki() const { return sayilanKart - beklenenKart; }
    qint64 havaleFarki() const { return sayilanHavale - beklenenHavale; }
    qint64 toplamFark() const { return nakitFarki() + kartFarki() + havaleFarki(); }

    json::Object toJson() const;
    static GunSonu fromJson(const json::Object& o);
};

// --- statistics ------------------------------------------------------------

enum class KarsilastirmaTuru { onceki, birAy, birYil };

template <>
struct json::EnumAdlari<KarsilastirmaTuru>
{
    static constexpr std::array<std::string_view, 3> adlar{"onceki", "birAy", "birYil"};
};

QString etiket(KarsilastirmaTuru tur);
QString metin(KarsilastirmaTuru tur);
