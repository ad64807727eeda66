#pragma once
// How many wrong pairing codes the local-network servers take. Each address
// has a run of free tries, after which it is locked for a while; beside it
// a window over every address together counts the wrong codes that came in
// lately, so that a server can answer a flood of guesses from changing
// addresses (the secondary-register server renews its code). Over every
// address together a port has an allowance of wrong codes that fills again
// slowly (one every 6 s for each code open on the port, 30 at most): a code
// is compared only while it holds one, so that however many addresses
// guess, and however many stations' codes one guess is compared with, the
// first code takes weeks to find. A code waits its turn meanwhile (see
// `EslesmeSirasi`), except the code an address paired with before, which a
// device that reconnects sends again and which is taken at once (the
// device servers keep these in the data document, so a restart does not
// forget them). The per-address count is the register's wrong-try service
// (PinDenemeSiniri); the rest is kept in memory only.

#include "core/tarih.h"
#include "data/pin_deneme_siniri.h"

#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

class DareStore;
class QTimer;

// Whether two secrets (codes, keys, tokens, digests) are equal, in a time
// that does not depend on where they first differ.
bool sabitSureliEsit(QByteArrayView a, QByteArrayView b);
bool sabitSureliEsit(const QString& a, const QString& b);

// 32 lower-case hex digits from the system's secure random source: tokens
// and salts the local-network servers hand out.
QString rastgeleBelirtec();

// What a pairing server answers once an address has used up its tries.
QString cokYanlisKodMetni();
// What it answers an attempt that finds the line of waiting codes full:
// nothing was compared, and trying again later is all it takes.
QString siraDoluMetni();
// The event of a port whose allowance of wrong codes is used up, so that
// pairing attempts wait their turn or are turned away (`ad`: the link's
// name, "zelvanto QOR").
QString bekletmeOlayiMetni(const QString& ad);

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
        int payEnFazla = 30;      // wrong codes of all addresses taken in a row
        qint64 payAraligiSn = 6;  // after which one more comes back every so often,
                                  // times the codes open on the port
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
    // The code is remembered as the address's own.
    void dogru(const QString& adres, const QString& kod = {});
    Yanlis yanlis(const QString& adres);
    // Wrong codes of every address within the window (after the last prune).
    qsizetype pencerede() const { return qsizetype(_zamanlar.size()); }
    // Wrong codes since the start.
    qint64 toplamYanlis() const { return _toplam; }

    // Whether the port's allowance holds a wrong code: a code may be
    // compared now. Each wrong code takes one.
    bool payVar();
    // Whether the address paired with this code before (in this run, or
    // as remembered in the data document).
    bool bilinen(const QString& adres, const QString& kod) const;
    // Remembers the code as one the address paired with (the newest).
    void hatirla(const QString& adres, const QString& kod);

    // How many codes a guess on the port is compared with (one station's
    // code each); none given: one. A wrong code then takes that many
    // intervals of the allowance, so guessing whichever code comes first
    // takes as long as guessing one.
    void kodSayisiSoru(std::function<qsizetype()> soru) { _kodSayisi = std::move(soru); }
    // The codes a guess is compared with now, as the allowance counts them
    // (at least one).
    qsizetype kodSayisi() const;

private:
    void buda(const Tarih& simdi);
    void doldur(const Tarih& simdi);
    // What one wrong code takes of the allowance, in microseconds.
    qint64 bedelUs() const;

    Ayar _ayar;
    PinDenemeSiniri _adresler;
    std::deque<Tarih> _zamanlar;
    qint64 _toplam = 0;
    // The allowance, in microseconds' worth of wrong codes (one is
    // `bedelUs` long), as it stood at `_payAni`.
    qint64 _payUs;
    Tarih _payAni;
    std::function<qsizetype()> _kodSayisi;
    // Codes that paired, by address; a few per address, the newest last.
    QHash<QString, QStringList> _bilinenler;
};

// Pairing attempts of a port waiting for its allowance of wrong codes. An
// attempt is let through at once while the allowance holds one (or when it
// brings the code its address paired with before); else it waits its turn,
// one per address and a bounded number in all, and is let through when the
// allowance has one again. The owner answers the attempts that find the
// line full without comparing their codes. A place whose peer went away
// holds nothing: its address may try again, and it takes no room nor any
// of the allowance.
class EslesmeSirasi final : public QObject
{
    Q_DISABLE_COPY_MOVE(EslesmeSirasi)

public:
    enum class Sonuc { simdi, bekliyor, dolu };
    static constexpr int enFazla = 16;
    // The longest a place waits on a port with one code: each place ahead
    // of it a wrong code that waits for the allowance to fill by one.
    static constexpr std::chrono::seconds enUzunBekleme{enFazla * EslesmeSiniri::Ayar{}.payAraligiSn};

    EslesmeSirasi(EslesmeSiniri& sinir, QObject* ust = nullptr);

    // `simdi`: compare it now; `bekliyor`: `dene` runs when its turn comes,
    // unless `acik` (whether its peer still waits) says it went away
    // meanwhile; `dolu`: refuse it.
    Sonuc sira(const QString& adres, const QString& kod, std::function<void()> dene, std::function<bool()> acik);
    qsizetype bekleyen() const { return qsizetype(_sira.size()); }
    // Whether a place of `adres` waits in the line.
    bool bekliyor(const QString& adres) const
    {
        return std::any_of(_sira.cbegin(), _sira.cend(), [&adres](const Bekleyen& b) { return b.adres == adres; });
    }
    // Lets through what the allowance takes now (the timer does it too).
    void ilerle();

private:
    struct Bekleyen
    {
        QString adres;
        std::function<void()> dene;
        std::function<bool()> acik;
    };

    EslesmeSiniri& _sinir;
    std::deque<Bekleyen> _sira;
    QTimer* _saat;
};

// The events of a pairing server that a guesser can repeat at will (a
// renewed code, a locked address): the first of a spell is written at
// once, the ones after it within a minute are counted and written as one,
// with their count, when the minute is over, so that a flood is told once
// a minute while it lasts, each count that minute's. Written through the
// store's event operation.
class OlaySeyreltici final : public QObject
{
    Q_DISABLE_COPY_MOVE(OlaySeyreltici)

public:
    static constexpr qint64 araligiSn = 60;

    OlaySeyreltici(DareStore& d, QString tur, QObject* ust = nullptr);
    void yaz(const QString& aciklama);
    // Writes the gathered ones once their minute is over (the timer does
    // it, and the next event before it is counted).
    void ilerle();

private:
    DareStore& _d;
    QString _tur;
    std::optional<Tarih> _sonYazilan;
    QString _sonAciklama;
    int _biriken = 0;
    QTimer* _saat;
};

} // namespace ag
