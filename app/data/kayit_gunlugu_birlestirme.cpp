// The change log's merge: the data document written anew from the old one's
// text and a layer of records.

#include "data/kayit_gunlugu.h"
#include "data/kayit_gunlugu_tarayici.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace kayit_gunlugu {

using namespace tarayici;

// --- merging ----------------------------------------------------------------------

std::optional<QString> birlestir(std::string_view eski, const Katman& katman, const QString& an, const Yazici& yaz,
                                 const std::function<void(std::size_t)>& okundu)
{
    std::map<std::string_view, std::pair<std::size_t, std::size_t>> eskiDare;
    std::vector<std::string_view> eskiSira;
    std::optional<std::pair<std::size_t, std::size_t>> eskiAyarlar;
    if (!eski.empty()) {
        // The top level by hand: the end of "dare" is found by walking its
        // keys, so the whole text is read once, and given back as it goes.
        bool dareVar = false;
        std::size_t p = bosluk(eski, 0);
        bool ok = p < eski.size() && eski[p] == '{';
        if (ok)
            p = bosluk(eski, p + 1);
        while (ok && p < eski.size() && eski[p] != '}') {
            const std::size_t ks = p;
            const std::size_t ke = eski[p] == '"' ? metinSonu(eski, p) : yok;
            ok = ke != yok;
            if (!ok)
                break;
            const std::string_view k = eski.substr(ks + 1, ke - ks - 2);
            p = bosluk(eski, ke);
            ok = p < eski.size() && eski[p] == ':';
            if (!ok)
                break;
            const std::size_t vb = bosluk(eski, p + 1);
            std::size_t ve = yok;
            if (k == "dare") {
                dareVar = true;
                eskiDare.clear();
                eskiSira.clear();
                std::size_t son = yok;
                std::size_t q = vb < eski.size() && eski[vb] == '{' ? bosluk(eski, vb + 1) : yok;
                ok = q != yok;
                while (ok && q < eski.size() && eski[q] != '}') {
                    const std::size_t as = q;
                    const std::size_t ae = eski[q] == '"' ? metinSonu(eski, q) : yok;
                    q = ae == yok ? yok : bosluk(eski, ae);
                    ok = q != yok && q < eski.size() && eski[q] == ':';
                    if (!ok)
                        break;
                    const std::size_t b = bosluk(eski, q + 1);
                    const std::size_t e = degerSonuBirakarak(eski, b, okundu);
                    ok = e != yok;
                    if (!ok)
                        break;
                    const std::string_view ad = eski.substr(as + 1, ae - as - 2);
                    if (!eskiDare.contains(ad))
                        eskiSira.push_back(ad);
                    eskiDare[ad] = {b, e};
                    son = e;
                    if (okundu)
                        okundu(e);
                    q = bosluk(eski, e);
                    if (q < eski.size() && eski[q] == ',')
                        q = bosluk(eski, q + 1);
                    else
                        ok = q < eski.size() && eski[q] == '}';
                }
                // Past the closing brace of "dare".
                ve = ok && q < eski.size() && eski[q] == '}' ? q + 1 : yok;
                Q_UNUSED(son);
            } else {
                ve = degerSonu(eski, vb);
                if (k == "ayarlar" && ve != yok)
                    eskiAyarlar = std::make_pair(vb, ve);
            }
            ok = ok && ve != yok;
            if (!ok)
                break;
            p = bosluk(eski, ve);
            if (p < eski.size() && eski[p] == ',')
                p = bosluk(eski, p + 1);
            else
                ok = p < eski.size() && eski[p] == '}';
        }
        if (!ok || !dareVar)
            return u"eski veri dosyası okunamadı"_s;
    }
    std::string bas = "{\"program\":\"zelvanto PS Dare\",\"kaydedildi\":";
    const QByteArray anMetni = an.toUtf8();
    anahtarYaz(bas, std::string_view(anMetni.constData(), std::size_t(anMetni.size())));
    bas += ",\"dare\":{";
    if (!yaz(bas))
        return u"yazılamadı"_s;

    std::vector<std::string_view> sira;
    if (katman.sira) {
        sira.assign(katman.sira->begin(), katman.sira->end());
    } else {
        // Records that never named the keys keep the old order; a key they
        // added goes after it, as applying them to the document puts it.
        sira = eskiSira;
        for (const auto& [k, d] : katman.dare)
            if (!eskiDare.contains(k))
                sira.push_back(k);
    }
    std::string ara;
    for (std::size_t i = 0; i < sira.size(); ++i) {
        const std::string_view k = sira[i];
        ara.clear();
        if (i > 0)
            ara.push_back(',');
        anahtarYaz(ara, k);
        ara.push_back(':');
        if (!yaz(ara))
            return u"yazılamadı"_s;
        const auto kd = katman.dare.find(std::string(k));
        std::string_view kaynak;
        if (kd != katman.dare.end() && kd->second.butun) {
            kaynak = **kd->second.butun;
        } else if (const auto e = eskiDare.find(k); e != eskiDare.end()) {
            kaynak = eski.substr(e->second.first, e->second.second - e->second.first);
        } else if (kd != katman.dare.end() && kd->second.liste) {
            kaynak = "[]";
        } else {
            return u"kayıtta değeri olmayan anahtar: "_s + QString::fromUtf8(k.data(), qsizetype(k.size()));
        }
        const std::size_t kaynakBasi = !eski.empty() && kaynak.data() >= eski.data()
                                               && kaynak.data() < eski.data() + eski.size()
                                           ? std::size_t(kaynak.data() - eski.data())
                                           : yok;
        if (kd == katman.dare.end() || !kd->second.liste) {
            // In pieces, the old text's pages given back after each: a long
            // value no record changed is not held whole in memory.
            constexpr std::size_t parca = birakmaAdimi;
            for (std::size_t i = 0; i < kaynak.size(); i += parca) {
                const std::string_view p = kaynak.substr(i, parca);
                if (!yaz(p))
                    return u"yazılamadı"_s;
                if (okundu && kaynakBasi != yok)
                    okundu(kaynakBasi + i + p.size());
            }
            continue;
        }
        const KatmanListesi& l = *kd->second.liste;
        // The old list's items by position, each replaced or dropped as
        // the records say, then the items appended after its end.
        std::size_t konum = l.koken;
        bool ilk = true, yazildi = true;
        std::size_t sonOkundu = 0;
        const auto ogeYaz = [&](std::string_view oge) {
            if (!ilk && !yaz(","))
                return false;
            ilk = false;
            return yaz(oge);
        };
        if (!yaz("["))
            return u"yazılamadı"_s;
        auto it = l.ogeler.lower_bound(l.taban);
        const bool ok = diziGez(kaynak, 0, [&](std::size_t b, std::size_t e) {
            const std::size_t p = konum++;
            if (p < l.taban)
                return true;
            if (it != l.ogeler.end() && it->first == p) {
                yazildi = ogeYaz(*it->second);
                ++it;
            } else {
                yazildi = ogeYaz(kaynak.substr(b, e - b));
            }
            if (okundu && kaynakBasi != yok && e - sonOkundu > birakmaAdimi) {
                okundu(kaynakBasi + e);
                sonOkundu = e;
            }
            return yazildi;
        });
        if (!yazildi)
            return u"yazılamadı"_s;
        if (!ok)
            return u"liste okunamadı: "_s + QString::fromUtf8(k.data(), qsizetype(k.size()));
        std::size_t sonraki = std::max(konum, l.taban);
        for (; it != l.ogeler.end(); ++it) {
            if (it->first < sonraki)
                continue;
            if (it->first != sonraki)
                return u"listede boşluk: "_s + QString::fromUtf8(k.data(), qsizetype(k.size()));
            if (!ogeYaz(*it->second))
                return u"yazılamadı"_s;
            ++sonraki;
        }
        if (!yaz("]"))
            return u"yazılamadı"_s;
        if (okundu && kaynakBasi != yok)
            okundu(kaynakBasi + kaynak.size());
    }
    std::string son = "}";
    if (katman.ayarlar) {
        son += ",\"ayarlar\":";
        son += **katman.ayarlar;
    } else if (eskiAyarlar) {
        son += ",\"ayarlar\":";
        son.append(eski.substr(eskiAyarlar->first, eskiAyarlar->second - eskiAyarlar->first));
    }
    son.push_back('}');
    if (!yaz(son))
        return u"yazılamadı"_s;
    return std::nullopt;
}

} // namespace kayit_gunlugu
