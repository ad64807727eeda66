#include "data/parcalar/kroki_islemleri.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace KrokiIslemleri {

Yerlesim krokiYerlesim(const DareStore& d, const QStringList& idler, int sutun)
{
    const qint64 c = std::max(1, sutun);
    QHash<QString, Hucre> yer;
    QSet<Hucre> dolu;
    for (const QString& id : idler) {
        if (yer.contains(id))
            continue;
        const Hucre* kayitli = d.krokiYerleri.find(id);
        if (kayitli && !dolu.contains(*kayitli)) {
            yer.insert(id, *kayitli);
            dolu.insert(*kayitli);
        }
    }
    qint64 k = 0;
    for (const QString& id : idler) {
        if (yer.contains(id))
            continue;
        while (dolu.contains(Hucre{k % c, k / c}))
            ++k;
        const Hucre h{k % c, k / c};
        yer.insert(id, h);
        dolu.insert(h);
    }
    Yerlesim sonuc;
    for (const QString& id : idler)
        if (!sonuc.contains(id))
            sonuc.insert(id, yer.value(id));
    return sonuc;
}

void krokiTasi(DareStore& d, const QString& id, qint64 hedefSutun, qint64 hedefSatir, const QStringList& idler,
               int sutun)
{
    if (hedefSutun < 0 || hedefSatir < 0)
        return;
    Yerlesim yerlesim = krokiYerlesim(d, idler, sutun);
    Hucre* tasinan = yerlesim.find(id);
    if (!tasinan)
        return;
    const Hucre eski = *tasinan;
    const Hucre hedef{hedefSutun, hedefSatir};
    for (auto& [digerId, h] : yerlesim)
        if (digerId != id && h == hedef) {
            h = eski;
            break;
        }
    *yerlesim.find(id) = hedef;
    for (const auto& [i, h] : yerlesim)
        d.krokiYerleri.insert(i, h);
    Q_EMIT d.degisti();
}

void krokiSifirla(DareStore& d)
{
    d.krokiYerleri.clear();
    Q_EMIT d.degisti();
}

} // namespace KrokiIslemleri
