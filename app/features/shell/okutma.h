#pragma once
// A barcode scanner is a keyboard: it types a code a few milliseconds a key,
// into whatever has the focus, and ends it with Return, Tab or nothing at
// all. `OkutmaIzi` follows the keys that reach the controls of one screen
// and judges each run of keys by one rule, from two written models of how a
// scanner and a person type (`Okuyucu`, `Kisi`): a run only a scanner can
// type is a scan, one only a person can type is what it says, and one both
// can type (or neither) is `belirsiz`, for which every field and PIN box
// takes its safe outcome (no payment, no PIN try, a line that says what to
// do). The judgement reads only the keys' own time stamps, never the clock
// at the moment it is asked, so a busy machine does not change it.

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QKeyEvent;
class QObject;

class OkutmaIzi
{
public:
    // What a keyboard-wedge barcode reader (wired, wireless, Bluetooth)
    // sends: its digits 1–35 ms apart (a slow wireless link up to about 35),
    // up to two stalls of 30–300 ms anywhere inside one code, then Return
    // (or the keypad's Enter) 0–100 ms after the last digit, Tab, or no
    // suffix at all; codes of 2 to 20 digits (a venue's own shelf codes
    // "20", "200", EAN-8, UPC-A, EAN-13).
    struct Okuyucu
    {
        static constexpr qint64 enFazlaAralikMs = 35;
        static constexpr qint64 enAzDuraklamaMs = 30;
        static constexpr qint64 enFazlaDuraklamaMs = 300;
        static constexpr int enFazlaDuraklama = 2;
        static constexpr qint64 enFazlaEnterMs = 100;
        static constexpr int enAzHane = 2;
        static constexpr int enFazlaHane = 20;
    };
    // What a person types: distinct keys 40 ms or more apart, except rolled
    // keys 10–40 ms apart (a rolled pair, or three fingers in a row: at most
    // two such gaps one after the other); a keypad's "00" or "000" key sends
    // its zeros 0–10 ms apart; Return 100 ms or more after the last key. A
    // person may type a quantity or an amount and reach for the scanner
    // 150 ms later.
    struct Kisi
    {
        static constexpr qint64 enAzAralikMs = 40;
        static constexpr qint64 enAzYuvarlananMs = 10;
        static constexpr int enFazlaArdisikYuvarlanan = 2;
        static constexpr qint64 enFazlaSifirTusuMs = 10;
        static constexpr int enFazlaSifirTusu = 3;
        static constexpr qint64 enAzEnterMs = 100;
        static constexpr qint64 enAzUzanmaMs = 150;
        // Keys this far apart, every one of them, are a person beyond doubt:
        // a PIN so typed may be tried at its last key, before a Return.
        static constexpr qint64 kesinAralikMs = 80;
    };
    // A run with no key for this long has ended: longer than any stall of
    // a scanner inside one code.
    static constexpr qint64 dinlenmeMs = Okuyucu::enFazlaDuraklamaMs + 100;
    // A text of this many digits or more is no amount or quantity a person
    // means (no guest hands over 10,000,000 TL): an amount field takes it
    // for a code, at any pace (a code typed off a damaged label).
    static constexpr int enAzBarkodHanesi = 8;

    enum class Karar {
        kisi,     // only a person types so: the keys are what they say
        okutma,   // only a scanner types so: a scan, never an amount or a PIN
        belirsiz, // both could, or neither: the safe outcome
    };
    // How a run ended.
    enum class Son { enter, tab, dinlenme };

    // One way to read a scan: the code and what the field held before its
    // first key (to be given back to it; empty on other controls).
    struct Aday
    {
        QString kod;
        QString oncesi;
        // How many keys the code took: the last ones of the run.
        qsizetype tuslar = 0;
        // For a tail: what was typed before it, and how those keys read as
        // a run of their own that ended where the code began (a person's
        // quantity, another scan, or either). Empty and `kisi` for the
        // whole run.
        QString onceki;
        Karar oncekiKarar = Karar::kisi;
    };
    // The judgement of a run that ended on a control.
    struct Sonuc
    {
        Karar karar = Karar::kisi;
        Son son = Son::enter;
        // All that was typed on the control since it took the keys
        // (printable keys only), and what the field held before the first.
        QString yazilan;
        QString oncesi;
        qsizetype tuslar = 0;
        // For a scan: the codes to look up, in order. The whole run first;
        // then, where a person typed before reaching for the scanner (a
        // quantity, then a scan), the scanner-paced tail alone, whose
        // `oncesi` is what the field held with the person's keys in it.
        QList<Aday> adaylar;
    };

    // Return or Enter, with no modifier but the keypad's.
    static bool enterMi(const QKeyEvent& olay);
    // Tab or Shift+Tab.
    static bool tabMi(const QKeyEvent& olay);
    // Shift, Control and the like: no key of a run, nor its end.
    static bool degistiriciMi(int tus);
    // A key that types text (no Control, Alt or Meta held).
    static bool yaziMi(const QKeyEvent& olay);

    // A key press that reached `hedef` first (the focused control), before
    // the control took it. Keys on another control start afresh; Backspace,
    // the arrows and the like end what was typed (a person at the keys).
    void tus(const QObject* hedef, const QKeyEvent& olay);
    // For the Return or Tab just recorded on `hedef`: the run it ended
    // (none when nothing was typed before it, or on another control).
    std::optional<Sonuc> bitti(const QObject* hedef) const;
    // The run typed on `hedef` so far, judged as if it ended by resting: an
    // owner asks this `dinlenmeMs` after the last key, from its own timer.
    // Asking ends the run (the next key starts a new one) when it is a scan
    // or `belirsiz`, so a scan is taken once.
    std::optional<Sonuc> dinlenince(const QObject* hedef);
    // The same judgement without ending the run: an owner whose timer
    // fires may leave a run that is not a scan to be judged whole by the
    // key that comes next, whose stamp tells how long it rested.
    std::optional<Sonuc> simdi(const QObject* hedef) const;
    // Whether the last `n` keys typed on `hedef` all came at least
    // `Kisi::kesinAralikMs` after the one before: a person beyond doubt.
    bool kesinKisi(const QObject* hedef, qsizetype n) const;
    // Forget every key (a PIN tried, a field emptied by the program).
    void sifirla();
    // The control the keys of the run under way were typed on.
    const QObject* hedef() const { return _tuslar.isEmpty() ? nullptr : _hedef.data(); }

    // The rule itself, on a run given as its keys' texts and the gaps
    // before each (the first gap is ignored) and how it ended
    // (`enterAraligi`: Return's gap after the last key, for `Son::enter`).
    // Exposed for the tests of the models.
    struct Tus
    {
        QString metin;
        qint64 aralik = -1;
        QString oncesi;
    };
    static Sonuc yargila(const QList<Tus>& tuslar, Son son, qint64 enterAraligi);

private:
    // The run judged, with all it typed (the keys kept are the last
    // `enFazlaTus`).
    Sonuc yargi(Son son, qint64 enterAraligi) const;
    void bosalt();

    QPointer<const QObject> _hedef;
    static constexpr qsizetype enFazlaTus = 64;
    QList<Tus> _tuslar;
    QString _yazilan;
    QString _yaziOncesi;
    qsizetype _yaziTusu = 0;
    std::optional<Sonuc> _biten;
    // When the last key came: the event's own time where the platform gives
    // one (a key queued behind a busy moment keeps its time), else the
    // moment it was handled.
    ulong _sonOlayZamani = 0;
    qint64 _sonSaat = -1;
};
