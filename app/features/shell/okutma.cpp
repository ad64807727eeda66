#include "features/shell/okutma.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

using Okuyucu = OkutmaIzi::Okuyucu;
using Kisi = OkutmaIzi::Kisi;

qint64 saatMs()
{
    static QElapsedTimer saat;
    if (!saat.isValid())
        saat.start();
    return saat.elapsed();
}


bool rakamlar(const QString& t)
{
    return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether keys [bas, n) could be one code of a scanner that ended as `son`
// says: digits only, as many as codes have, each within a scanner's gap of
// the one before but for its stalls.
bool okuyucuYazar(const QList<OkutmaIzi::Tus>& t, qsizetype bas, OkutmaIzi::Son son, qint64 enterAraligi)
{
    const qsizetype n = t.size() - bas;
    if (n < Okuyucu::enAzHane || n > Okuyucu::enFazlaHane)
        return false;
    if (son == OkutmaIzi::Son::enter && (enterAraligi < 0 || enterAraligi > Okuyucu::enFazlaEnterMs))
        return false;
    int duraklama = 0;
    for (qsizetype i = bas; i < t.size(); ++i) {
        if (!rakamlar(t[i].metin))
            return false;
        if (i == bas)
            continue;
        const qint64 a = t[i].aralik;
        if (a <= Okuyucu::enFazlaAralikMs)
            continue;
        if (a > Okuyucu::enFazlaDuraklamaMs || ++duraklama > Okuyucu::enFazlaDuraklama)
            return false;
    }
    return true;
}

// Whether a person could have typed the whole run and ended it as `son`
// says: distinct keys far enough apart, or rolled (not too many in a row),
// or the zeros of one "00"/"000" key.
bool kisiYazar(const QList<OkutmaIzi::Tus>& t, OkutmaIzi::Son son, qint64 enterAraligi)
{
    if (son == OkutmaIzi::Son::enter && (enterAraligi < 0 || enterAraligi < Kisi::enAzEnterMs))
        return false;
    int yuvarlanan = 0;
    int sifirlar = t.isEmpty() ? 0 : (t.first().metin == u"0" ? 1 : 0);
    for (qsizetype i = 1; i < t.size(); ++i) {
        const qint64 a = std::max<qint64>(0, t[i].aralik);
        const bool sifir = t[i].metin == u"0";
        // One press of the keypad's zeros key: its zeros come at once and
        // count as one key.
        if (sifir && t[i - 1].metin == u"0" && a <= Kisi::enFazlaSifirTusuMs && sifirlar < Kisi::enFazlaSifirTusu) {
            ++sifirlar;
            continue;
        }
        sifirlar = sifir ? 1 : 0;
        if (a >= Kisi::enAzAralikMs) {
            yuvarlanan = 0;
            continue;
        }
        if (a < Kisi::enAzYuvarlananMs || ++yuvarlanan > Kisi::enFazlaArdisikYuvarlanan)
            return false;
    }
    return true;
}

// Whether a scanner could have sent the run, whole or a code after a reach.
bool okuyucuOlabilir(const QList<OkutmaIzi::Tus>& t, OkutmaIzi::Son son, qint64 enterAraligi, qsizetype bas)
{
    const qint64 a = bas > 0 ? t[bas].aralik : 0;
    if (bas > 0 && a < Kisi::enAzUzanmaMs && a <= Okuyucu::enFazlaDuraklamaMs)
        return false;
    return okuyucuYazar(t, bas, son, enterAraligi);
}

OkutmaIzi::Karar karari(bool kisi, bool okuyucu)
{
    using K = OkutmaIzi::Karar;
    return kisi == okuyucu ? K::belirsiz : kisi ? K::kisi : K::okutma;
}

// The judgement of keys that ended where a code began: without readings.
OkutmaIzi::Karar yalnizKarar(const QList<OkutmaIzi::Tus>& t)
{
    bool okuyucu = false;
    for (qsizetype bas = 0; bas < t.size() && !okuyucu; ++bas)
        okuyucu = okuyucuOlabilir(t, OkutmaIzi::Son::dinlenme, -1, bas);
    return karari(kisiYazar(t, OkutmaIzi::Son::dinlenme, -1), okuyucu);
}

QString metni(const QList<OkutmaIzi::Tus>& t, qsizetype bas, qsizetype son)
{
    QString s;
    for (qsizetype i = bas; i < son; ++i)
        s += t[i].metin;
    return s;
}

} // namespace

bool OkutmaIzi::degistiriciMi(int tus)
{
    switch (tus) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool OkutmaIzi::yaziMi(const QKeyEvent& olay)
{
    if (olay.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = olay.text();
    return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint(); });
}

bool OkutmaIzi::enterMi(const QKeyEvent& olay)
{
    return (olay.key() == Qt::Key_Return || olay.key() == Qt::Key_Enter)
           && (olay.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool OkutmaIzi::tabMi(const QKeyEvent& olay)
{
    return olay.key() == Qt::Key_Tab || olay.key() == Qt::Key_Backtab;
}

OkutmaIzi::Sonuc OkutmaIzi::yargila(const QList<Tus>& tuslar, Son son, qint64 enterAraligi)
{
    Sonuc s;
    s.son = son;
    s.tuslar = tuslar.size();
    s.yazilan = metni(tuslar, 0, tuslar.size());
    s.oncesi = tuslar.isEmpty() ? QString() : tuslar.first().oncesi;
    const qsizetype n = tuslar.size();
    // The whole run; then, where a person's keys (or another code) came
    // first and the scanner was reached for, the code alone, after a gap
    // longer than any inside one code or than a reach takes.
    for (qsizetype bas = 0; bas < n; ++bas) {
        if (!okuyucuOlabilir(tuslar, son, enterAraligi, bas))
            continue;
        if (bas == 0)
            s.adaylar.append({s.yazilan, s.oncesi, n, {}, Karar::kisi});
        else
            s.adaylar.append({metni(tuslar, bas, n), tuslar[bas].oncesi, n - bas, metni(tuslar, 0, bas),
                              yalnizKarar(tuslar.first(bas))});
    }
    s.karar = karari(kisiYazar(tuslar, son, enterAraligi), !s.adaylar.isEmpty());
    if (s.karar != Karar::okutma)
        s.adaylar.clear();
    return s;
}

OkutmaIzi::Sonuc OkutmaIzi::yargi(Son son, qint64 enterAraligi) const
{
    Sonuc s = yargila(_tuslar, son, enterAraligi);
    // More keys than are kept: the text is all of them.
    s.yazilan = _yazilan;
    s.oncesi = _yaziOncesi;
    s.tuslar = _yaziTusu;
    return s;
}

void OkutmaIzi::bosalt()
{
    _tuslar.clear();
    _yazilan.clear();
    _yaziOncesi.clear();
    _yaziTusu = 0;
}

void OkutmaIzi::tus(const QObject* hedef, const QKeyEvent& olay)
{
    if (degistiriciMi(olay.key()))
        return;
    const qint64 saat = saatMs();
    const ulong zaman = olay.timestamp();
    qint64 aralik = -1;
    if (_hedef == hedef && _sonSaat >= 0) {
        aralik = zaman != 0 && _sonOlayZamani != 0 ? qint64(zaman) - qint64(_sonOlayZamani) : saat - _sonSaat;
    } else {
        _hedef = hedef;
        bosalt();
    }
    _sonSaat = saat;
    _sonOlayZamani = zaman;
    _biten.reset();

    const bool enter = enterMi(olay);
    if (enter || tabMi(olay)) {
        if (!_tuslar.isEmpty() && !olay.isAutoRepeat())
            _biten = yargi(enter ? Son::enter : Son::tab, aralik);
        bosalt();
        return;
    }
    if (!yaziMi(olay) || olay.isAutoRepeat()) {
        // Backspace, the arrows, a held key: a person at the keys.
        bosalt();
        return;
    }
    // The field has not taken the key yet: what it holds now is what a
    // scan starting here gives back.
    const auto* alan = qobject_cast<const QLineEdit*>(hedef);
    const QString oncesi = alan ? alan->text() : QString();
    if (_yaziTusu == 0)
        _yaziOncesi = oncesi;
    _yazilan += olay.text();
    ++_yaziTusu;
    if (_tuslar.size() == enFazlaTus)
        _tuslar.removeFirst();
    _tuslar.append({olay.text(), _tuslar.isEmpty() ? -1 : aralik, oncesi});
}

std::optional<OkutmaIzi::Sonuc> OkutmaIzi::bitti(const QObject* hedef) const
{
    return _hedef == hedef ? _biten : std::nullopt;
}

std::optional<OkutmaIzi::Sonuc> OkutmaIzi::dinlenince(const QObject* hedef)
{
    if (_hedef != hedef || _tuslar.isEmpty())
        return std::nullopt;
    Sonuc s = yargi(Son::dinlenme, -1);
    if (s.karar != Karar::kisi)
        bosalt();
    return s;
}

std::optional<OkutmaIzi::Sonuc> OkutmaIzi::simdi(const QObject* hedef) const
{
    if (_hedef != hedef || _tuslar.isEmpty())
        return std::nullopt;
    return yargi(Son::dinlenme, -1);
}

bool OkutmaIzi::kesinKisi(const QObject* hedef, qsizetype n) const
{
    if (_hedef != hedef || n < 1 || _tuslar.size() < n)
        return false;
    for (qsizetype i = std::max<qsizetype>(1, _tuslar.size() - n); i < _tuslar.size(); ++i)
        if (_tuslar[i].aralik < Kisi::kesinAralikMs)
            return false;
    return true;
}

void OkutmaIzi::sifirla()
{
    bosalt();
    _biten.reset();
    _hedef = nullptr;
    _sonSaat = -1;
    _sonOlayZamani = 0;
}
