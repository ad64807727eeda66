#include "features/shell/okutma.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

qint64 saatMs()
{
    static QElapsedTimer saat;
    if (!saat.isValid())
        saat.start();
    return saat.elapsed();
}

bool degistiriciMi(int tus)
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

bool yaziMi(const QKeyEvent& olay)
{
    if (olay.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = olay.text();
    return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

bool OkutmaIzi::enterMi(const QKeyEvent& olay)
{
    return (olay.key() == Qt::Key_Return || olay.key() == Qt::Key_Enter)
           && (olay.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
        _tuslar.clear();
        _yazilan.clear();
        _yaziTusu = 0;
    }
    _sonSaat = saat;
    _sonOlayZamani = zaman;
    _biten.reset();
    _bitenYazilan.clear();

    if (enterMi(olay)) {
        _bitenYazilan = _yazilan;
        if (!olay.isAutoRepeat())
            _biten = yargila(aralik);
        _tuslar.clear();
        _yazilan.clear();
        _yaziTusu = 0;
        return;
    }
    if (!yaziMi(olay) || olay.isAutoRepeat()) {
        // Backspace, Tab, the arrows, a held key: a person at the keys.
        _tuslar.clear();
        _yazilan.clear();
        _yaziTusu = 0;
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
    _tuslar.append({olay.text(), aralik, oncesi});
}

std::optional<OkutmaIzi::Okutma> OkutmaIzi::yargila(qint64 enterAraligi) const
{
    const qsizetype n = _tuslar.size();
    if (n > 0) {
        // The keys back to a person's pause, over one stall at most.
        qsizetype bas = n - 1;
        int duraklama = 0;
        while (bas > 0) {
            const qint64 a = _tuslar[bas].aralik;
            if (a < 0 || a > enFazlaDuraklamaMs || (a > enFazlaAralikMs && ++duraklama > 1))
                break;
            --bas;
        }
        int seri = 1;
        int enUzunSeri = 1;
        bool rakam = true;
        QString kod;
        for (qsizetype i = bas; i < n; ++i) {
            const Tus& t = _tuslar[i];
            if (i > bas) {
                seri = t.aralik >= 0 && t.aralik <= enFazlaAralikMs ? seri + 1 : 1;
                enUzunSeri = std::max(enUzunSeri, seri);
            }
            kod += t.metin;
            rakam = rakam && std::all_of(t.metin.cbegin(), t.metin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        }
        const qsizetype tuslar = n - bas;
        const bool burst = enUzunSeri >= enAzUzunluk;
        // Every key of a short code and its Return at a scanner's pace.
        const bool kisaKod = rakam && tuslar >= enAzKisaKod && enUzunSeri == tuslar
                             && enterAraligi >= 0 && enterAraligi <= enFazlaAralikMs;
        if (burst || kisaKod)
            return Okutma{kod, _tuslar[bas].oncesi, tuslar};
    }
    const QString metin = _yazilan.trimmed();
    if (metin.size() >= enAzBarkodHanesi
        && std::all_of(metin.cbegin(), metin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Okutma{metin, _yaziOncesi, _yaziTusu};
    return std::nullopt;
}

QString OkutmaIzi::yazilan(const QObject* hedef) const
{
    return _hedef == hedef ? _bitenYazilan : QString();
}

std::optional<OkutmaIzi::Okutma> OkutmaIzi::okutma(const QObject* hedef) const
{
    return _hedef == hedef ? _biten : std::nullopt;
}

std::optional<OkutmaIzi::Okutma> OkutmaIzi::simdiye(const QObject* hedef) const
{
    return _hedef == hedef ? yargila(-1) : std::nullopt;
}

bool OkutmaIzi::kisiHizinda(const QObject* hedef, qsizetype n) const
{
    if (_hedef != hedef)
        return true;
    for (qsizetype i = std::max<qsizetype>(1, _tuslar.size() - n + 1); i < _tuslar.size(); ++i)
        if (_tuslar[i].aralik >= 0 && _tuslar[i].aralik <= enFazlaAralikMs)
            return false;
    return true;
}
