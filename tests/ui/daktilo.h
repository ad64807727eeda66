#pragma once
// A typist for the screen tests: key events stamped with their time as the
// window system stamps them, sent to whatever has the focus (or to a given
// widget), and generated runs of keys from two written models, a barcode
// scanner and a person at the keyboard. The tests' own reading of the two
// models (`okuyucuOlabilir`, `kisiOlabilir`) is written here from the same
// ranges, apart from the program's detector, so that a test can say what a
// run is without asking the code under test.

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>

namespace daktilo {

// The two typists' ranges, in milliseconds.
namespace okuyucu {
constexpr int enAzAralik = 1, enFazlaAralik = 35;
constexpr int enAzDuraklama = 30, enFazlaDuraklama = 300, enFazlaDuraklamaSayisi = 2;
constexpr int enFazlaEnter = 100;
constexpr int enAzHane = 2, enFazlaHane = 20;
} // namespace okuyucu
namespace kisi {
constexpr int enAzAralik = 40;
constexpr int enAzYuvarlanan = 10, enFazlaYuvarlanan = 40, enFazlaArdisikYuvarlanan = 2;
constexpr int enFazlaSifirTusu = 10, sifirTusuHane = 3;
constexpr int enAzEnter = 100;
constexpr int enAzUzanma = 150;
} // namespace kisi

enum class Sonek { enter, tusEnter, tab, yok };

struct Tus
{
    QChar c;
    // Milliseconds after the key before (the first key's is the time since
    // whatever came before the run).
    qint64 aralik = 0;
    bool tuslukta = false;
};

struct Kosu
{
    QList<Tus> tuslar;
    Sonek sonek = Sonek::yok;
    // Milliseconds from the last key to Return or Tab.
    qint64 sonekAraligi = 0;
    QString metin() const
    {
        QString s;
        for (const Tus& t : tuslar)
            s += t.c;
        return s;
    }
};

// Sends the keys. Its clock runs on by the gaps of the keys it sends, and
// only by them: nothing here reads the wall clock.
class Daktilo
{
public:
    // Called before a key that comes `dinlenmeMs` or more after the one
    // before, and after a run without a suffix: where a screen's rest timer
    // would have fired.
    std::function<void()> dinlendi;
    qint64 dinlenmeMs = 400;

    ulong zaman() const { return _zaman; }
    void ilerle(qint64 ms) { _zaman += ulong(std::max<qint64>(0, ms)); }

    // One key press and its release, stamped now, to `hedef` (the focused
    // widget when none). The release goes where the press went, whatever
    // the press did.
    void tusGonder(int tus, const QString& yazi, bool tuslukta = false, QWidget* hedef = nullptr)
    {
        const QPointer<QWidget> w = hedef ? hedef : QApplication::focusWidget();
        if (!w)
            return;
        const Qt::KeyboardModifiers m = tuslukta ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent bas(QEvent::KeyPress, tus, m, yazi);
        bas.setTimestamp(_zaman);
        QApplication::sendEvent(w, &bas);
        if (!w)
            return;
        QKeyEvent birak(QEvent::KeyRelease, tus, m, yazi);
        birak.setTimestamp(_zaman + 1);
        QApplication::sendEvent(w, &birak);
    }

    static int tusKodu(QChar c)
    {
        if (c.isDigit())
            return Qt::Key_0 + c.digitValue();
        if (c == u',')
            return Qt::Key_Comma;
        if (c == u' ')
            return Qt::Key_Space;
        const char16_t u = c.toUpper().unicode();
        if (u >= u'A' && u <= u'Z')
            return Qt::Key_A + (u - u'A');
        return Qt::Key_Period;
    }

    void yaz(const Kosu& k, QWidget* hedef = nullptr)
    {
        for (const Tus& t : k.tuslar) {
            if (t.aralik >= dinlenmeMs && dinlendi)
                dinlendi();
            ilerle(t.aralik);
            tusGonder(tusKodu(t.c), QString(t.c), t.tuslukta && t.c.isDigit(), hedef);
        }
        ilerle(k.sonekAraligi);
        switch (k.sonek) {
        case Sonek::enter: tusGonder(Qt::Key_Return, QStringLiteral("\r"), false, hedef); break;
        case Sonek::tusEnter: tusGonder(Qt::Key_Enter, QStringLiteral("\r"), true, hedef); break;
        case Sonek::tab: tusGonder(Qt::Key_Tab, QStringLiteral("\t"), false, hedef); break;
        case Sonek::yok:
            if (dinlendi)
                dinlendi();
            break;
        }
    }

    // The text, each key `araMs` after the one before (the first long after
    // the last key sent), one stall of 60 ms after `durak` keys (none at
    // 0); then the suffix `sonekMs` after the last key (`araMs` when not
    // given). Digits and Enter from the numeric keypad with `tuslukta`.
    void yaz(const QString& metin, int araMs, Sonek sonek, int sonekMs = -1, bool tuslukta = false, int durak = 0,
             QWidget* hedef = nullptr)
    {
        Kosu k;
        for (qsizetype i = 0; i < metin.size(); ++i)
            k.tuslar.append({metin[i], i == 0 ? 10'000 : (durak > 0 && i == durak ? 60 : araMs), tuslukta});
        if (tuslukta && sonek == Sonek::enter)
            sonek = Sonek::tusEnter;
        k.sonek = sonek;
        k.sonekAraligi = sonekMs < 0 ? araMs : sonekMs;
        yaz(k, hedef);
    }

private:
    ulong _zaman = 1'000'000;
};

// Runs drawn from the two models, from a fixed seed.
class Uretec
{
public:
    explicit Uretec(unsigned tohum) : _r(tohum) {}

    int sayi(int en, int enFazla) { return std::uniform_int_distribution<int>(en, enFazla)(_r); }
    bool yazi(double p = 0.5) { return std::bernoulli_distribution(p)(_r); }
    QString rakamlar(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + sayi(0, 9));
        return s;
    }

    // A scanner reading `kod`: keys 1–35 ms apart, up to two stalls of
    // 30–300 ms anywhere inside, Return 0–100 ms late (or the keypad's
    // Enter), Tab, or nothing.
    Kosu okuyucu(const QString& kod, std::optional<Sonek> sonek = std::nullopt)
    {
        Kosu k;
        for (qsizetype i = 0; i < kod.size(); ++i)
            k.tuslar.append({kod[i], i == 0 ? 2'000 : sayi(okuyucu::enAzAralik, okuyucu::enFazlaAralik), false});
        const int duraklama = kod.size() > 1 ? sayi(0, okuyucu::enFazlaDuraklamaSayisi) : 0;
        for (int i = 0; i < duraklama; ++i)
            k.tuslar[sayi(1, int(kod.size()) - 1)].aralik = sayi(okuyucu::enAzDuraklama, okuyucu::enFazlaDuraklama);
        k.sonek = sonek ? *sonek : std::array{Sonek::enter, Sonek::tusEnter, Sonek::tab, Sonek::yok}[sayi(0, 3)];
        k.sonekAraligi = k.sonek == Sonek::enter || k.sonek == Sonek::tusEnter ? sayi(0, okuyucu::enFazlaEnter)
                                                                                : sayi(0, 35);
        return k;
    }
    // A code of 2–20 digits.
    QString kod() { return rakamlar(sayi(okuyucu::enAzHane, okuyucu::enFazlaHane)); }

    // A person typing `metin`: distinct keys 40 ms or more apart, now and
    // then a rolled pair or three fingers in a row (10–40 ms), "00" and
    // "000" from the keypad's key (zeros 0–10 ms apart) where `tuslukta`;
    // Return 100 ms or more after the last key (or Tab, or nothing).
    Kosu kisi(const QString& metin, bool tuslukta, std::optional<Sonek> sonek = Sonek::enter)
    {
        Kosu k;
        int yuvarlanan = 0;
        for (qsizetype i = 0; i < metin.size();) {
            // The keypad's zeros key: two or three zeros in one press.
            qsizetype sifir = 0;
            while (i + sifir < metin.size() && metin[i + sifir] == u'0' && sifir < kisi::sifirTusuHane)
                ++sifir;
            const qsizetype basilan = tuslukta && sifir >= 2 && yazi(0.6) ? sifir : 1;
            qint64 aralik = 1'000;
            if (i > 0) {
                if (yuvarlanan < kisi::enFazlaArdisikYuvarlanan && yazi(0.3)) {
                    ++yuvarlanan;
                    aralik = sayi(kisi::enAzYuvarlanan, kisi::enFazlaYuvarlanan - 1);
                } else {
                    yuvarlanan = 0;
                    aralik = sayi(kisi::enAzAralik, yazi(0.7) ? 250 : 900);
                }
            }
            k.tuslar.append({metin[i], aralik, tuslukta});
            for (qsizetype j = 1; j < basilan; ++j)
                k.tuslar.append({metin[i + j], sayi(0, kisi::enFazlaSifirTusu), tuslukta});
            i += basilan;
        }
        k.sonek = sonek ? *sonek : std::array{Sonek::enter, Sonek::tab, Sonek::yok}[sayi(0, 2)];
        if (tuslukta && k.sonek == Sonek::enter)
            k.sonek = Sonek::tusEnter;
        k.sonekAraligi = sayi(kisi::enAzEnter, yazi(0.7) ? 400 : 1'500);
        return k;
    }
    // An amount a person hands over or a quantity: 1–4 digits, often round.
    QString tutar()
    {
        const int n = sayi(1, 4);
        QString s = QString::number(sayi(1, 9));
        for (int i = 1; i < n; ++i)
            s += yazi(0.6) ? QChar(u'0') : QChar(u'0' + sayi(0, 9));
        return s;
    }
    // A person's keys, then the scanner reached for 150 ms or more later:
    // one run of keys, the code's keys after the person's.
    Kosu kisiVeOkuyucu(const QString& once, const QString& kod, bool tuslukta,
                       std::optional<Sonek> sonek = std::nullopt)
    {
        Kosu k = kisi(once, tuslukta, Sonek::yok);
        Kosu o = okuyucu(kod, sonek);
        o.tuslar.first().aralik = sayi(kisi::enAzUzanma, yazi(0.7) ? 399 : 1'500);
        k.tuslar += o.tuslar;
        k.sonek = o.sonek;
        k.sonekAraligi = o.sonekAraligi;
        return k;
    }
    // Two scans back to back: the first without a suffix, the second
    // 150 ms or more after it.
    Kosu ikiOkutma(const QString& ilk, const QString& ikinci, std::optional<Sonek> sonek = std::nullopt)
    {
        Kosu k = okuyucu(ilk, Sonek::yok);
        Kosu o = okuyucu(ikinci, sonek);
        o.tuslar.first().aralik = sayi(kisi::enAzUzanma, yazi(0.7) ? 399 : 1'500);
        k.tuslar += o.tuslar;
        k.sonek = o.sonek;
        k.sonekAraligi = o.sonekAraligi;
        return k;
    }

private:
    std::mt19937 _r;
};

// --- the tests' own reading of the two models -------------------------------

inline bool sonekEnter(Sonek s)
{
    return s == Sonek::enter || s == Sonek::tusEnter;
}

// Whether a scanner can send keys [bas, end) of `k` as one code ended by
// `k`'s suffix (a run cut at `bas` when it is above 0).
inline bool okuyucuOlabilir(const Kosu& k, qsizetype bas = 0)
{
    const qsizetype n = k.tuslar.size() - bas;
    if (n < okuyucu::enAzHane || n > okuyucu::enFazlaHane)
        return false;
    if (sonekEnter(k.sonek) && k.sonekAraligi > okuyucu::enFazlaEnter)
        return false;
    QList<qint64> araliklar;
    for (qsizetype i = bas; i < k.tuslar.size(); ++i) {
        if (!k.tuslar[i].c.isDigit())
            return false;
        if (i > bas)
            araliklar << k.tuslar[i].aralik;
    }
    std::sort(araliklar.begin(), araliklar.end(), std::greater<>());
    // The longest gaps are the stalls; the rest are a scanner's keys.
    for (qsizetype i = 0; i < araliklar.size(); ++i) {
        const qint64 sinir = i < okuyucu::enFazlaDuraklamaSayisi ? okuyucu::enFazlaDuraklama : okuyucu::enFazlaAralik;
        if (araliklar[i] > sinir)
            return false;
    }
    return true;
}

// Where the run may be a person's keys and then a scan (or two scans): the
// first key of each tail that a scanner can send after a reach.
inline QList<qsizetype> okuyucuKuyruklari(const Kosu& k)
{
    QList<qsizetype> l;
    for (qsizetype b = 1; b < k.tuslar.size(); ++b)
        if (k.tuslar[b].aralik >= kisi::enAzUzanma && okuyucuOlabilir(k, b))
            l << b;
    return l;
}

// Whether a person can type the run: every way of reading its gaps as
// distinct keys, rolled keys or the zeros of one keypad key is tried.
inline bool kisiOlabilir(const Kosu& k)
{
    if (sonekEnter(k.sonek) && k.sonekAraligi < kisi::enAzEnter)
        return false;
    const auto& t = k.tuslar;
    // i: the key to read next; arka: rolled gaps in a row so far;
    // sifir: zeros in the current press of the zeros key.
    std::function<bool(qsizetype, int, int)> dene = [&](qsizetype i, int arka, int sifir) -> bool {
        if (i >= t.size())
            return true;
        const qint64 a = t[i].aralik;
        if (t[i].c == u'0' && t[i - 1].c == u'0' && sifir >= 1 && sifir < kisi::sifirTusuHane
            && a <= kisi::enFazlaSifirTusu && dene(i + 1, arka, sifir + 1))
            return true;
        const int yeniSifir = t[i].c == u'0' ? 1 : 0;
        if (a >= kisi::enAzAralik)
            return dene(i + 1, 0, yeniSifir);
        if (a >= kisi::enAzYuvarlanan && arka < kisi::enFazlaArdisikYuvarlanan)
            return dene(i + 1, arka + 1, yeniSifir);
        return false;
    };
    return t.isEmpty() || dene(1, 0, t.first().c == u'0' ? 1 : 0);
}

enum class Beklenen { kisi, okutma, belirsiz };

// What a run is by the two models: only a person's, only a scanner's, or
// either (or neither).
inline Beklenen beklenen(const Kosu& k)
{
    const bool o = okuyucuOlabilir(k) || !okuyucuKuyruklari(k).isEmpty();
    const bool p = kisiOlabilir(k);
    return o == p ? Beklenen::belirsiz : p ? Beklenen::kisi : Beklenen::okutma;
}

} // namespace daktilo
