#include "data/pc_kurallari.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList PcKurallari::listele(const QString& metin)
{
    static const QRegularExpression ayirici(u"[\\r\\n,;]"_s);
    QStringList adlar;
    for (const QString& parca : metin.split(ayirici)) {
        QString ad = parca.trimmed().toLower();
        if (ad.isEmpty())
            continue;
        if (!ad.endsWith(u".exe"_s))
            ad += u".exe"_s;
        if (!adlar.contains(ad))
            adlar.append(ad);
    }
    return adlar;
}

json::Object PcKurallari::toJson() const
{
    json::Object o;
    o["temizlik"] = temizlik;
    o["tarayici"] = tarayici;
    o["indirilenler"] = indirilenler;
    o["masaustu"] = masaustu;
    o["sonlandir"] = json::strsYaz(sonlandir);
    o["yasakli"] = json::strsYaz(yasakli);
    o["duyuru"] = json::str(duyuru);
    o["duyuruAcik"] = duyuruAcik;
    o["isiSiniri"] = isiSiniri;
    o["cpuSiniri"] = cpuSiniri;
    o["ramSiniri"] = ramSiniri;
    return o;
}

PcKurallari PcKurallari::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    PcKurallari k;
    k.temizlik = json::jBool(j["temizlik"], false);
    k.tarayici = json::jBool(j["tarayici"], true);
    k.indirilenler = json::jBool(j["indirilenler"], false);
    k.masaustu = json::jBool(j["masaustu"], false);
    k.sonlandir = json::jStrs(j["sonlandir"]);
    k.yasakli = json::jStrs(j["yasakli"]);
    k.duyuru = json::jStr(j["duyuru"]);
    k.duyuruAcik = json::jBool(j["duyuruAcik"], false);
    k.isiSiniri = std::clamp<qint64>(json::jInt(j["isiSiniri"], 90), 0, 120);
    k.cpuSiniri = std::clamp<qint64>(json::jInt(j["cpuSiniri"], 95), 0, 100);
    k.ramSiniri = std::clamp<qint64>(json::jInt(j["ramSiniri"], 95), 0, 100);
    return k;
}
