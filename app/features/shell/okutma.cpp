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
        _seri.clear();
        _yazilan.clear();
    }
    _sonSaat = saat;
    _sonOlayZamani = zaman;
    const bool hizli = aralik >= 0 && aralik <= enFazlaAralikMs;
    _bitenSeri.reset();
    _bitenYazilan.clear();
    _bitenSeriOncesi.clear();
    _bitenYaziOncesi.clear();

    if (enterMi(olay)) {
        // The burst is told by its keys; the Return after it may come late.
        _bitenYazilan = _yazilan;
        _bitenYaziOncesi = _yaziOncesi;
        if (!olay.isAutoRepeat() && _seri.size() >= enAzUzunluk) {
            _bitenSeri = _seri;
            _bitenSeriOncesi = _seriOncesi;
        }
        _seri.clear();
        _yazilan.clear();
        return;
    }
    if (!yaziMi(olay) || olay.isAutoRepeat()) {
        // Backspace, Tab, the arrows, a held key: a person at the keys.
        _seri.clear();
        _yazilan.clear();
        return;
    }
    // The field has not taken the key yet: what it holds now is what a
    // scan starting here gives back.
    const auto* alan = qobject_cast<const QLineEdit*>(hedef);
    if (_yazilan.isEmpty())
        _yaziOncesi = alan ? alan->text() : QString();
    _yazilan += olay.text();
    if (!hizli)
        _seri.clear();
    if (_seri.isEmpty())
        _seriOncesi = alan ? alan->text() : QString();
    _seri += olay.text();
}

QString OkutmaIzi::yazilan(const QObject* hedef) const
{
    return _hedef == hedef ? _bitenYazilan : QString();
}

std::optional<QString> OkutmaIzi::okutulan(const QObject* hedef) const
{
    return _hedef == hedef ? _bitenSeri : std::nullopt;
}

std::optional<OkutmaIzi::Okutma> OkutmaIzi::okutma(const QObject* hedef) const
{
    if (_hedef != hedef)
        return std::nullopt;
    if (_bitenSeri)
        return Okutma{*_bitenSeri, _bitenSeriOncesi};
    const QString metin = _bitenYazilan.trimmed();
    if (metin.size() >= enAzBarkodHanesi
        && std::all_of(metin.cbegin(), metin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Okutma{metin, _bitenYaziOncesi};
    return std::nullopt;
}
