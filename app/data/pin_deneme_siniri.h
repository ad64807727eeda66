#pragma once
// Wrong PINs typed at this register. After a few wrong tries in a row for
// one user at one place, each further try of that user there has to wait,
// longer each time, so that nobody at the counter can walk through all the
// four-digit PINs; the other users' PINs keep working meanwhile. Kept in
// memory only: a restart starts with no counts.
//
// Every PIN check of the register goes through one instance, the store's
// `pinDenemeleri`:
//
//     const PinAnahtari a{PinKaynagi::personelPenceresi, kullanici.anahtar()};
//     if (const auto bekle = d.pinDenemeleri.beklemeMetni(a)) -> show *bekle, do not check
//     switch (d.pinDenemeleri.dene(d, a, kullanici.ad, [&] { return kullanici.pinDogru(girilen); }))
//
// dene() itself refuses while the key waits (beklemede), without running
// the check and without counting; the caller then shows beklemeMetni(a)
// where it would show "PIN yanlış.".

#include "core/tarih.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class DareStore;

// Where a PIN was typed.
enum class PinKaynagi {
    kilitEkrani,       // this register's lock screen, also on a bill page whose time is up; by user
    onayPenceresi,     // the approval dialog; by approver
    personelPenceresi, // the staff PIN dialogs (user switch, staff consumption); by user
    ajanAdresi,        // the staff check of a PC agent; by the agent's network address
};
inline constexpr int pinKaynagiSayisi = 4;

struct PinAnahtari
{
    PinKaynagi kaynak = PinKaynagi::kilitEkrani;
    // The user's key (Kullanici::anahtar); for an agent its address.
    QString kim;
};

class PinDenemeSiniri
{
public:
    struct Kural
    {
        // Wrong tries in a row that cost nothing.
        int serbestDeneme = 5;
        // The wait after the last free try; doubled by each further wrong
        // try up to the longest.
        qint64 ilkBeklemeSn = 30;
        qint64 enUzunBeklemeSn = 300;
    };

    enum class Sonuc { dogru, yanlis, beklemede };

    // What one counted try did.
    struct Deneme
    {
        Sonuc sonuc = Sonuc::dogru;
        int yanlis = 0;        // wrong tries in a row after it
        qint64 baslayanSn = 0; // the wait it started, 0 for none
    };

    static constexpr const char* olayTuru = "yanlis_pin";
    // Keys kept at most; the least recently tried ones go first.
    static constexpr std::size_t enFazlaAnahtar = 1000;

    const Kural& kural(PinKaynagi k) const { return _kurallar[std::size_t(k)]; }
    void kuralAyarla(PinKaynagi k, const Kural& kural) { _kurallar[std::size_t(k)] = kural; }

    // How long the key still has to wait, 0 when it may try now.
    qint64 kalanUs(const PinAnahtari& a) const;
    // The sentence shown instead of "PIN yanlış." while the key waits.
    std::optional<QString> beklemeMetni(const PinAnahtari& a) const;
    // Wrong tries in a row so far.
    int yanlisSayisi(const PinAnahtari& a) const;

    // One try. While the key waits, pinDogru is not run and nothing is
    // counted. A right PIN forgets the key. A wrong one counts; from the
    // last free try on it starts the next wait, and every run of free tries
    // (5, 10, 15 … in a row) writes one event into the store naming the
    // place and the user (ad) — never what was typed.
    Sonuc dene(DareStore& d, const PinAnahtari& a, const QString& ad, const std::function<bool()>& pinDogru);
    // The same count for a try whose outcome the caller worked out itself
    // (a pairing code, a token), without the store's event: the caller
    // words its own. A key that still waits is not counted.
    Deneme say(const PinAnahtari& a, bool dogru);

    // "Çok sayıda yanlış PIN girildi. <m> dakika sonra yeniden dene.", m
    // being the whole minutes left, rounded down, plus one.
    static QString beklemeCumlesi(qint64 kalanUs);
    // The wait that follows the given number of wrong tries in a row.
    static qint64 beklemeSn(const Kural& k, int yanlis);

private:
    struct Durum
    {
        int yanlis = 0;
        Tarih beklemeBasi;
        qint64 beklemeUs = 0;
        Tarih son;
    };
    using Anahtar = std::pair<int, QString>;
    static Anahtar anahtar(const PinAnahtari& a) { return {int(a.kaynak), a.kim}; }
    Durum* bul(const PinAnahtari& a) const;
    static qint64 kalan(Durum& s, const Tarih& simdi);
    void sinirla();

    std::array<Kural, pinKaynagiSayisi> _kurallar{};
    // Mutable: a clock that was put back moves a wait's start with it.
    mutable std::map<Anahtar, Durum> _durumlar;
};
