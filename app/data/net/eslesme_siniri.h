#pragma once
// How many wrong pairing codes the local-network servers take. Each address
// has a run of free tries, after which it is locked for a while; beside it
// a window over every address together counts the wrong codes that came in
// lately, so that a server can answer a flood of guesses from changing
// addresses (the secondary-register server renews its code). The window
// never refuses a right code: a flood from elsewhere must not keep the
// venue's own devices out. The per-address count is the register's
// wrong-try service (PinDenemeSiniri); kept in memory only.

#include "core/tarih.h"
#include "data/pin_deneme_siniri.h"

#include <QByteArrayView>
#include <QString>

#include <deque>

// Whether two secrets (codes, keys, tokens, digests) are equal, in a time
// that does not depend on where they first differ.
bool sabitSureliEsit(QByteArrayView a, QByteArrayView b);
bool sabitSureliEsit(const QString& a, const QString& b);

// 32 lower-case hex digits from the system's secure random source: tokens
// and salts the local-network servers hand out.
QString rastgeleBelirtec();

// What a pairing server answers once an address has used up its tries.
QString cokYanlisKodMetni();

namespace ag {

class EslesmeSiniri
{
public:
    struct Ayar
    {
        int adresBasina = 5;      // wrong codes in a row that lock an address
        qint64 kilitSn = 600;     // how long the address stays locked
        int pencereEnFazla = 30;  // wrong codes of all addresses that fill the window
        qint64 pencereSn = 600;   // how far back that count looks
    };

    enum class Izin { var, adresKilitli };

    // What a wrong code did.
    struct Yanlis
    {
        int sayi = 0;          // wrong codes in a row from the address
        bool kilitlendi = false; // this one locked the address
        qsizetype pencerede = 0; // wrong codes of every address in the window
    };

    EslesmeSiniri();
    explicit EslesmeSiniri(const Ayar& ayar);

    const Ayar& ayar() const { return _ayar; }

    // Whether the address may try a code now; a refusal here is never
    // counted.
    Izin izin(const QString& adres);
    // Whether the window over every address holds its most wrong codes
    // (old ones leave it first).
    bool pencereDolu();
    // How long the address stays locked, 0 when it is not.
    qint64 kilitKalanUs(const QString& adres) const;
    // A right code forgets the address's run; the window keeps its count.
    void dogru(const QString& adres);
    Yanlis yanlis(const QString& adres);
    // Wrong codes of every address within the window (after the last prune).
    qsizetype pencerede() const { return qsizetype(_zamanlar.size()); }

private:
    void buda(const Tarih& simdi);

    Ayar _ayar;
    PinDenemeSiniri _adresler;
    std::deque<Tarih> _zamanlar;
};

} // namespace ag
