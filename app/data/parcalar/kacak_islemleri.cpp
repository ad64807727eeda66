#include "data/parcalar/kacak_islemleri.h"

using namespace Qt::StringLiterals;

namespace KacakIslemleri {

const AgCihazKaydi* agCihazi(const DareStore& d, const QString& ip)
{
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.ip == ip)
            return &k;
    return nullptr;
}

QList<AgCihazKaydi> masaCihazlari(const DareStore& d, const QString& masaId)
{
    QList<AgCihazKaydi> l;
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.masaId == masaId)
            l.append(k);
    return l;
}

void agCihaziKaydet(DareStore& d, const QString& cihazAdi, const QString& ip, const std::optional<QString>& masaId,
                    const QString& model, bool ps, const QString& takmaAd, const QString& uretici)
{
    qsizetype sira = -1;
    for (qsizetype i = 0; i < d.agCihazlari.size(); ++i)
        if (d.agCihazlari[i].ip == ip) {
            sira = i;
            break;
        }
    if (sira < 0) {
        AgCihazKaydi yeni;
        yeni.ip = ip;
        yeni.tur = ps ? u"ps"_s : u"tv"_s;
        d.agCihazlari.ekle(yeni);
        sira = d.agCihazlari.size() - 1;
    }
    const QString tur = d.agCihazlari[sira].tur;
    if (masaId) {
        for (qsizetype i = 0; i < d.agCihazlari.size(); ++i)
            if (i != sira && d.agCihazlari[i].masaId == masaId && d.agCihazlari[i].tur == tur)
                d.agCihazlari.duzenle(i).masaId.reset();
    }
    AgCihazKaydi& k = d.agCihazlari.duzenle(sira);
    if (!cihazAdi.isEmpty())
        k.cihazAdi = cihazAdi;
    if (!model.isEmpty())
        k.model = model;
    if (!uretici.isEmpty())
        k.uretici = uretici;
    k.takmaAd = takmaAd.trimmed();
    k.masaId = masaId;
    if (masaId)
        d.kacakUyarilari.remove(*masaId);
    Q_EMIT d.degisti();
}

void agCihaziSil(DareStore& d, const QString& ip)
{
    d.agCihazlari.removeIf([&ip](const AgCihazKaydi& k) { return k.ip == ip; });
    Q_EMIT d.degisti();
}

} // namespace KacakIslemleri
