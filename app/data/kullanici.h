#pragma once
// Users of the register: role, rights, PIN (kept only as a salted digest),
// active flag, expense limit and wage.

#include "core/json.h"

#include <QList>
#include <QString>

#include <array>

enum class Rol { yonetici, mudur, kasiyer };

enum class Yetki {
    indirim,
    ikram,
    ucretsizKapatma,
    eksikKapatma,
    veresiye,
    urunSilme,
    fiyatDegistirme,
    geriAlma,
    kasadanGider,
    randevuIptal,
    kiralamaOnay,
    bakiyeYukleme,
    stokGirisi,
    ciroGorme,
};

inline constexpr int yetkiSayisi = 14;

enum class UcretTuru { yok, saatlik, gunluk, aylik };

template <>
struct json::EnumAdlari<Rol> {
    static constexpr std::array<std::string_view, 3> adlar{"yonetici", "mudur", "kasiyer"};
};

template <>
struct json::EnumAdlari<Yetki> {
    static constexpr std::array<std::string_view, yetkiSayisi> adlar{
        "indirim", "ikram", "ucretsizKapatma", "eksikKapatma", "veresiye", "urunSilme", "fiyatDegistirme",
        "geriAlma", "kasadanGider", "randevuIptal", "kiralamaOnay", "bakiyeYukleme", "stokGirisi", "ciroGorme",
    };
};

template <>
struct json::EnumAdlari<UcretTuru> {
    static constexpr std::array<std::string_view, 4> adlar{"yok", "saatlik", "gunluk", "aylik"};
};

QString etiket(Rol r);
QString etiket(Yetki y);
QString etiket(UcretTuru u);

struct Kullanici
{
    QString id;
    QString ad;
    Rol rol = Rol::kasiyer;
    // The PIN is never kept in the clear: "pbkdf2-sha256$<rounds>$<salt>$<digest>"
    // (hexadecimal), empty when the user has no PIN. The number of digits is
    // kept beside it because the PIN screen shows one dot per digit.
    QString pinOzeti;
    int pinHane = 0;
    bool aktif = true;
    // Insertion order is kept; each right at most once. Empty for the
    // manager role, which holds every right anyway.
    QList<Yetki> yetkiler;
    qint64 giderLimiti = 0;
    UcretTuru ucretTuru = UcretTuru::yok;
    qint64 ucret = 0;

    bool yapabilir(Yetki y) const;
    // The id, or the name for older records without one.
    QString anahtar() const;

    bool pinVar() const { return !pinOzeti.isEmpty(); }
    // Whether the typed text is this user's PIN; false for a user without one.
    bool pinDogru(const QString& girilen) const;
    // Sets a new PIN (fresh salt); the empty text removes the PIN.
    void pinAyarla(const QString& pin);

    json::Object toJson() const;
    static Kullanici fromJson(const json::Object& o);
};

// The digest form of a PIN with a fresh random salt.
QString pinOzetiYap(const QString& pin);
// Constant-time check of a typed PIN against a stored digest; false for an
// empty or unreadable digest.
bool pinOzetiEslesir(const QString& ozet, const QString& girilen);

// Whether another active user (key differs from haricAnahtar) already has
// this PIN; users are compared through their digests.
bool pinBaskasindaVar(const QList<Kullanici>& kullanicilar, const QString& pin, const QString& haricAnahtar);

// The three users a fresh installation starts with (manager "Deniz",
// cashiers "Kerem" and "Selim").
const QList<Kullanici>& ornekKullanicilar();
