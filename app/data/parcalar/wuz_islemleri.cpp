#include "data/parcalar/wuz_islemleri.h"

using namespace Qt::StringLiterals;

namespace WuzIslemleri {

namespace {

qint64 sinirli(const json::Value& v, qint64 varsayilan, qint64 enFazla)
{
    const auto n = json::jIntN(v);
    if (!n)
        return varsayilan;
    return std::clamp<qint64>(*n, 1, enFazla);
}

} // namespace

KiralamaTalebi kiralamaTalebi(const json::Object& talep)
{
    const json::Okuyucu o(talep);
    KiralamaTalebi t;
    t.id = json::jStr(o["id"]);
    t.musteriId = json::jStr(o["musteriId"]);
    t.ad = json::jStr(o["ad"]);
    t.telefon = json::jStr(o["telefon"]);
    t.cihaz = json::jStr(o["cihaz"]);
    t.kol = sinirli(o["kol"], 2, talepEnFazlaKol);
    t.gun = sinirli(o["gun"], 1, talepEnFazlaGun);
    return t;
}

void wuzBildir(const DareStore& d, const std::optional<QString>& musteriId, const QString& baslik,
               const QString& metin, const QString& tur)
{
    if (!musteriId || !d.wuzBildirimKancasi)
        return;
    for (const Musteri& m : d.musteriler) {
        if (m.id != *musteriId)
            continue;
        if (!m.uygulamaUid.isEmpty())
            d.wuzBildirimKancasi(m.uygulamaUid, baslik, metin, tur);
        return;
    }
}

void wuzKiralamaTalebiKapat(DareStore& d, const QString& id, bool iptal)
{
    qsizetype sira = -1;
    for (qsizetype i = 0; i < d.wuzKiralamaTalepleri.size(); ++i)
        if (json::jStr(json::Okuyucu(d.wuzKiralamaTalepleri[i])["id"]) == id) {
            sira = i;
            break;
        }
    if (sira < 0)
        return;
    const KiralamaTalebi t = kiralamaTalebi(d.wuzKiralamaTalepleri[sira]);
    d.wuzKiralamaTalepleri.sil(sira);
    if (iptal && !t.musteriId.isEmpty())
        wuzBildir(d, t.musteriId, u"Kiralama"_s, t.cihaz + u" kiralama talebin iptal edildi."_s, u"kiralama"_s);
    Q_EMIT d.degisti();
}

} // namespace WuzIslemleri
