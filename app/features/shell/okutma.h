#pragma once
// A barcode scanner is a keyboard: it types a code a few milliseconds a key
// and ends it with Return, into whatever has the focus. `OkutmaIzi` follows
// the keys that reach the controls of one screen and tells, when Return
// comes, what was typed on the focused control before it and whether it was
// a scan. A screen then takes such a code for a scan: a button that has the
// focus is not pressed by it, a field does not keep it, an amount field does
// not pay it. What a person types at a person's pace is what it says, even
// when a product carries the same short code.

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QKeyEvent;
class QObject;

class OkutmaIzi
{
public:
    // A scanner types each key of a code within this many milliseconds of
    // the one before. Wired and wireless scanners send a key every 1 to
    // 15 ms (a wireless one under load up to about 25); a practised cashier
    // on the numeric keypad leaves 40 ms or more between keys, and a digit
    // typed twice ("1000") far more. 30 ms keeps every scanner in and every
    // person out. Return may come later: some scanners pause before it.
    static constexpr qint64 enFazlaAralikMs = 30;
    // A burst is this many keys at a scanner's pace or more: no person types
    // four keys within the gap of each other.
    static constexpr int enAzUzunluk = 4;
    // A scanner may stall once inside a code (a wireless link resending, a
    // busy hub) for up to this long; the code's keys on either side of the
    // stall are still one code. A person who types a quantity and then
    // scans leaves far more between them.
    static constexpr qint64 enFazlaDuraklamaMs = 300;
    // A shorter code (a venue's own shelf code, "200") is a scan only when
    // its every key and its Return came at a scanner's pace; a person's
    // "200" is an amount, however fast it was typed.
    static constexpr int enAzKisaKod = 2;
    // A text of this many digits or more is a code at any pace: no guest
    // hands over 10,000,000 TL, and every printed retail barcode has at
    // least 8 digits (a slow scanner, a code typed off a damaged label).
    static constexpr int enAzBarkodHanesi = 8;

    // A scan that a Return ended on a control.
    struct Okutma
    {
        QString kod;
        // What the field (a QLineEdit) held before the code's first key, to
        // be given back to it; empty on other controls.
        QString oncesi;
        // How many keys the code took: the last ones before its Return.
        qsizetype tuslar = 0;
    };

    // Return or Enter, with no modifier but the keypad's.
    static bool enterMi(const QKeyEvent& olay);

    // A key press that reached `hedef` first (the focused control), before
    // the control took it. Keys on another control start afresh.
    void tus(const QObject* hedef, const QKeyEvent& olay);
    // For the Return just recorded on `hedef`: the text typed on it since it
    // took the keys (printable keys only; none after Backspace, Tab and the
    // like), whatever its speed.
    QString yazilan(const QObject* hedef) const;
    // For the Return just recorded on `hedef`: the scan it ends; none when a
    // person typed. The keys back to a person's pause, over one stall at
    // most, are a scan when they hold a burst (`enAzUzunluk` keys at a
    // scanner's pace), or when they are `enAzKisaKod` digits or more that
    // came, Return included, each at a scanner's pace; a typed text of
    // `enAzBarkodHanesi` digits or more is a scan at any pace.
    std::optional<Okutma> okutma(const QObject* hedef) const;
    // For the keys typed on `hedef` so far, with no Return yet: the scan
    // they are if nothing but a late Return follows.
    std::optional<Okutma> simdiye(const QObject* hedef) const;
    // Whether the last `n` keys typed on `hedef` (as many as there are)
    // came each more than a scanner's gap after the one before: a person's
    // pace.
    bool kisiHizinda(const QObject* hedef, qsizetype n) const;

private:
    // A printable key of the run under way: the time since the key before
    // on the same control (-1 for the first), and what the field held
    // before it took the key.
    struct Tus
    {
        QString metin;
        qint64 aralik = -1;
        QString oncesi;
    };
    std::optional<Okutma> yargila(qint64 enterAraligi) const;

    QPointer<const QObject> _hedef;
    // The last printable keys typed on the control (at most `enFazlaTus`),
    // and all that was typed on it, with what the field held before.
    static constexpr qsizetype enFazlaTus = 64;
    QList<Tus> _tuslar;
    QString _yazilan;
    QString _yaziOncesi;
    qsizetype _yaziTusu = 0;
    // What the last Return ended.
    QString _bitenYazilan;
    std::optional<Okutma> _biten;
    // When the last key came: the event's own time where the platform gives
    // one (a key queued behind a busy moment keeps its time), else the
    // moment it was handled.
    ulong _sonOlayZamani = 0;
    qint64 _sonSaat = -1;
};
