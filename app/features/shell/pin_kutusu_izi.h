#pragma once
// What every PIN box does with the keys a barcode scanner types into it.
// A scanner types into whatever has the focus; its code is never a PIN try
// (counted as wrong, a few scans would make a person wait, and a code that
// starts with somebody's PIN would let that person in). `PinKutusuIzi`
// follows the keys that reach one PIN box, judges each run of them with
// `OkutmaIzi`, and gives the box one of three outcomes:
// - a person's run: the box does what it always does (Return tries);
// - a scan: the run is taken out again (the box and its message back to
//   what they held before the scan's first key) and is no try; a scan
//   longer than any PIN is taken out at its first key past the longest PIN,
//   and the rest of it is swallowed;
// - a run both could type, or one that may be the person's own PIN typed
//   too fast to tell: the run is taken out, no try, and the box says
//   "PIN'i yeniden yazın".
// The box calls `tus` for every key before it takes the key; a rest of
// `OkutmaIzi::dinlenmeMs` after the last key ends the run as Return does.
// The callbacks write into the box and into whoever shows it (a dialog, a
// screen): the detector never calls them once either is gone, nor once its
// box was let go (`birak`).

#include "features/shell/okutma.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QTimer;

class PinKutusuIzi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PinKutusuIzi)

public:
    // A PIN has 4 to 6 digits (as the users' screen sets it).
    static constexpr qsizetype enAzPinHanesi = 4;
    static constexpr qsizetype enFazlaPinHanesi = 6;
    // What the box says when it made no try of a run it could not tell.
    static QString yenidenYazin();
    // What the box says when it was confirmed empty: an empty PIN is no
    // try anywhere (a scan the box took out leaves it empty for a Return
    // that comes after).
    static QString yazin();

    // What the box holds and the line under it.
    struct Durum
    {
        QString kutu;
        QString mesaj;
    };
    struct Baglanti
    {
        std::function<Durum()> durum;
        std::function<void(const Durum&)> geriVer;
        // The digits of the chosen person's PIN; 0 when the box does not
        // know (any PIN's length then counts).
        std::function<qsizetype()> pinHanesi = [] { return qsizetype(0); };
        // Puts `yenidenYazin()` under the box.
        std::function<void(const QString&)> uyar;
        // The code of a scan taken out of the box (staff consumption hands
        // it to its product search); may be empty.
        std::function<void(const QString&)> okutuldu = {};
        // A person's run ended by resting (the lock screen tries a whole
        // PIN then); may be empty.
        std::function<void()> kisiDinlendi = {};
    };

    // `hedef` is the control the keys reach (the box, or the lock screen);
    // `sahip` is what the callbacks write to. The detector is a child of
    // `hedef` (it goes with the box) and goes quiet for good when `sahip`
    // is destroyed first.
    PinKutusuIzi(QObject* hedef, Baglanti baglanti, QObject* sahip);

    // A key that reached the box, before the box takes it. True when the
    // box must not take it (a scan's key or its Return).
    bool tus(const QKeyEvent& olay);
    // Whether the last `n` keys came each at a pace only a person types:
    // a PIN so typed may be tried at its last key.
    bool kesinKisi(qsizetype n) const;
    // The keys rested: the run so far is judged whole. The box's own timer
    // calls this `OkutmaIzi::dinlenmeMs` after the last key; the judgement
    // reads only the keys' time stamps.
    void dinlen();
    // A try was made, or the program emptied the box: the keys start afresh.
    void sifirla();
    // The box was let go (its screen drew another one, or no box at all):
    // the rest timer stops, the keys are forgotten, and no callback is
    // called again, whatever the box gets before it is deleted.
    void birak();
    QTimer* dinlenmeSaati() const { return _dinlenme; }

protected:
    // Installed on the box, it sees the box's keys first.
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Takes the run (its last `tuslar` keys) out of the box.
    void geriAl(qsizetype tuslar);
    // A run ended by Return, Tab or rest: what to do with its judgement.
    // True when it was taken out of the box.
    bool bitir(const OkutmaIzi::Sonuc& s);
    // The run of a scan that went past any PIN ended: its code goes on.
    void dusenBitti();
    bool pinUzunlugunda(qsizetype hane) const;
    // What of a scan goes out of the box: its last keys, and its code.
    struct Okunan
    {
        qsizetype tuslar;
        QString kod;
    };
    static Okunan okunan(const OkutmaIzi::Sonuc& s);

    QObject* _hedef;
    Baglanti _b;
    bool _birakildi = false;
    OkutmaIzi _iz;
    // What the box held before each printable key of the run under way.
    QList<Durum> _oncesi;
    // A run taken out at its key past the longest PIN: its further keys
    // are swallowed until it ends; the code it typed so far, and whether
    // it was a scan.
    bool _dusen = false;
    bool _dusenOkutma = false;
    QString _dusenKod;
    QTimer* _dinlenme;
};
