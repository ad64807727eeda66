#pragma once
// A barcode scanner is a keyboard: it types a code a few milliseconds a key
// and ends it with Return, into whatever has the focus. `OkutmaIzi` follows
// the keys that reach the controls of one screen and tells, when Return
// comes, what was typed on the focused control before it and whether it came
// as a scanner's burst. A screen then takes such a code for a scan: a button
// that has the focus is not pressed by it, an amount field does not pay it.

#include <QPointer>
#include <QString>

#include <optional>

class QKeyEvent;
class QObject;

class OkutmaIzi
{
public:
    // A scanner types each key of a code within this many milliseconds of
    // the one before, and Return as fast; a person typing is slower.
    static constexpr qint64 enFazlaAralikMs = 50;
    // A shorter run is a person's amount ("200"), however fast it came.
    static constexpr int enAzUzunluk = 4;

    // Return or Enter, with no modifier but the keypad's.
    static bool enterMi(const QKeyEvent& olay);

    // A key press that reached `hedef` first (the focused control). Keys on
    // another control start afresh.
    void tus(const QObject* hedef, const QKeyEvent& olay);
    // For the Return just recorded on `hedef`: the text typed on it since it
    // took the keys (printable keys only; none after Backspace, Tab and the
    // like), whatever its speed.
    QString yazilan(const QObject* hedef) const;
    // For the Return just recorded on `hedef`: the burst of keys it ends, at
    // least `enAzUzunluk` of them and each as fast as a scanner types; none
    // when a person typed.
    std::optional<QString> okutulan(const QObject* hedef) const;

private:
    QPointer<const QObject> _hedef;
    // The run of fast keys under way, and what was typed on the control.
    QString _seri;
    QString _yazilan;
    // What the last Return ended.
    QString _bitenYazilan;
    std::optional<QString> _bitenSeri;
    // When the last key came: the event's own time where the platform gives
    // one (a key queued behind a busy moment keeps its time), else the
    // moment it was handled.
    ulong _sonOlayZamani = 0;
    qint64 _sonSaat = -1;
};
