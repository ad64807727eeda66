#include "features/shell/secici_verileri.h"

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
