#include "features/shell/secici_verileri.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

QList<MasaOzeti> bosMasalar(const QList<MasaOzeti>& masalar)
{
    QList<MasaOzeti> l;
    for (const MasaOzeti& m : masalar)
        if (!m.oturumVar)
            l << m;
    return l;
}

QList<MasaOzeti> aktarilabilirMasalar(const QList<MasaOzeti>& masalar, const QString& kaynakId)
{
    QList<MasaOzeti> l;
    for (const MasaOzeti& m : masalar)
        if (m.id != kaynakId && m.oturumVar && !m.hizliSatis && !m.odemesiTamam)
            l << m;
    return l;
}

QList<UrunOzeti> listelenenUrunler(const QList<UrunOzeti>& urunler, const QString& arama,
                                   const std::optional<QString>& kategori)
{
    const QString q = arama.trimmed().toLower();
    QList<UrunOzeti> l;
    for (const UrunOzeti& u : urunler) {
        if (!u.aktif)
            continue;
        bool listede;
        if (!q.isEmpty()) {
            listede = u.ad.toLower().contains(q)
                || std::any_of(u.barkodlar.begin(), u.barkodlar.end(), [&](const QString& b) { return b.contains(q); });
        } else {
            listede = !kategori || u.kategori == *kategori;
        }
        if (listede)
            l << u;
    }
    std::stable_sort(l.begin(), l.end(), [](const UrunOzeti& a, const UrunOzeti& b) { return a.ad.compare(b.ad) < 0; });
    return l;
}

std::optional<UrunOzeti> barkodlaBul(const QList<UrunOzeti>& urunler, const QString& barkod)
{
    const QString b = barkod.trimmed();
    if (b.isEmpty())
        return std::nullopt;
    for (const UrunOzeti& u : urunler)
        if (u.aktif && u.barkodlar.contains(b))
            return u;
    return std::nullopt;
}

bool Sepet::ekle(const UrunOzeti& urun, int n)
{
    auto it = std::find_if(_satirlar.begin(), _satirlar.end(), [&](const Satir& s) { return s.urun.id == urun.id; });
    const qint64 yeni = (it == _satirlar.end() ? 0 : it->adet) + n;
    if (n >= 1 && urun.satilabilir && *urun.satilabilir < yeni)
        return false;
    if (yeni > 0) {
        if (it == _satirlar.end())
            _satirlar.append({urun, yeni});
        else
            it->adet = yeni;
        return true;
    }
    if (it == _satirlar.end())
        return false;
    _satirlar.erase(it);
    return true;
}

qint64 Sepet::adet(const QString& urunId) const
{
    for (const Satir& s : _satirlar)
        if (s.urun.id == urunId)
            return s.adet;
    return 0;
}

qint64 Sepet::toplamAdet() const
{
    qint64 t = 0;
    for (const Satir& s : _satirlar)
        t += s.adet;
    return t;
}

qint64 Sepet::toplamTutar() const
{
    qint64 t = 0;
    for (const Satir& s : _satirlar)
        t += s.urun.fiyat * s.adet;
    return t;
}

// --- the keys of a picker ---------------------------------------------------

SeciciTuslari::SeciciTuslari(QWidget* alan, Eylemler eylemler) : QObject(alan), _alan(alan), _e(std::move(eylemler))
{
    dinle(alan);
    // The picker takes the keyboard when it shows, also over a page that
    // held it (a count box, a scan field): what is typed next is its.
    QPointer<QWidget> gozcu(alan);
    QTimer::singleShot(0, alan, [gozcu] {
        if (gozcu && gozcu->window()->isVisible() && !gozcu->window()->isActiveWindow())
            gozcu->window()->activateWindow();
    });
}

void SeciciTuslari::dinle(QWidget* w)
{
    if (w)
        w->installEventFilter(this);
}

void SeciciTuslari::sifirla()
{
    _vurgu = -1;
}

void SeciciTuslari::vurguAyarla(int sira)
{
    _vurgu = sira;
    if (_e.vurgula)
        _e.vurgula(sira);
}

bool SeciciTuslari::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QObject::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if ((tus->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int n = _e.sayi ? _e.sayi() : 0;
    if (_e.simdiki)
        _vurgu = _e.simdiki();
    if (_vurgu >= n)
        _vurgu = -1;
    switch (tus->key()) {
    case Qt::Key_Down:
        if (n > 0)
            vurguAyarla(_vurgu < 0 ? 0 : std::min(_vurgu + 1, n - 1));
        return true;
    case Qt::Key_Up:
        if (n > 0)
            vurguAyarla(_vurgu < 0 ? n - 1 : std::max(_vurgu - 1, 0));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (tus->isAutoRepeat())
            return true;
        if (_e.enterOnce && _e.enterOnce())
            return true;
        const int sira = _vurgu >= 0 ? _vurgu : n == 1 ? 0 : -1;
        if (sira >= 0 && _e.sec)
            _e.sec(sira);
        return true;
    }
    case Qt::Key_Escape:
        if (auto* d = qobject_cast<QDialog*>(_alan->window())) {
            d->reject();
            return true;
        }
        return false;
    default: return false;
    }
}
