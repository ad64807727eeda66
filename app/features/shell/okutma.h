#pragma once
// A barcode scanner is a keyboard: it types a code a few milliseconds a key
// and ends it with Return, into whatever has the focus. `OkutmaIzi` follows
// the keys that reach the controls of one screen and tells, when Return
// comes, what was typed on the focused control before it and whether it was
// a scan. A screen then takes such a code for a scan: a button that has the
// focus is not pressed by it, a field does not keep it, an amount field does
// not pay it. What a person types at a person's pace is what it says, even
// when a product carries the same short code.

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
    // A shorter run is a person's amount ("200"), however fast it came.
    static constexpr int enAzUzunluk = 4;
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
    // For the Return just recorded on `hedef`: the burst of keys it ends, at
    // least `enAzUzunluk` of them and each as fast as a scanner types; none
    // when a person typed.
    std::optional<QString> okutulan(const QObject* hedef) const;
    // For the Return just recorded on `hedef`: the scan it ends, a burst
    // (`okutulan`) or else a typed text of `enAzBarkodHanesi` digits or
    // more; none when a person typed something shorter.
    std::optional<Okutma> okutma(const QObject* hedef) const;

private:
    QPointer<const QObject> _hedef;
    // The run of fast keys under way, and what was typed on the control,
    // each with what the field held before its first key.
    QString _seri;
    QString _seriOncesi;
    QString _yazilan;
    QString _yaziOncesi;
    // What the last Return ended.
    QString _bitenYazilan;
    QString _bitenYaziOncesi;
    std::optional<QString> _bitenSeri;
    QString _bitenSeriOncesi;
    // When the last key came: the event's own time where the platform gives
    // one (a key queued behind a busy moment keeps its time), else the
    // moment it was handled.
    ulong _sonOlayZamani = 0;
    qint64 _sonSaat = -1;
};
