// The change log's records: building one from what changed, folding records
// into a layer, and applying one to a decoded document.

#include "data/kayit_gunlugu.h"
#include "data/kayit_gunlugu_tarayici.h"

#include "core/gunluk.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <set>

using namespace Qt::StringLiterals;

namespace kayit_gunlugu {

using namespace tarayici;

// --- building a record -----------------------------------------------------------

namespace {

// The items of a list's text, each as written; nothing when it is no list.
std::optional<std::vector<std::string_view>> ogeler(std::string_view metin)
{
    std::vector<std::string_view> o;
    if (!diziGez(metin, 0, [&](std::size_t b, std::size_t e) {
            o.push_back(metin.substr(b, e - b));
            return true;
        }))
        return std::nullopt;
    return o;
}

// A small list's change as a list change of the log ("o", "b", "r", "s",
// "e", see kayit_gunlugu.h) from the items last written at positions taban
// on: dropped from the front, replaced in place, appended. Nothing when that
// is no shorter than the list whole (an item taken out of the middle moves
// every item before it up). taban moves to the new first item.
std::optional<std::string> diziFarki(std::string_view eski, std::string_view yeni, std::size_t& taban)
{
    const auto o = ogeler(eski), n = ogeler(yeni);
    if (!o || !n)
        return std::nullopt;
    const std::size_t m = o->size();
    // Items dropped from the front, d: the rest keep their positions, the
    // new items are laid on them and the others appended. An item taken out
    // of the list is one dropped, so only the first few counts are tried.
    const std::size_t enAz = m > n->size() ? m - n->size() : 0;
    std::size_t enIyi = 0, enIyiBayt = yeni.size();
    bool var = false;
    for (std::size_t d = enAz; d <= std::min(m, enAz + 4); ++d) {
        std::size_t bayt = 0;
        for (std::size_t j = 0; j < n->size() && bayt < enIyiBayt; ++j)
            if (j + d >= m || (*n)[j] != (*o)[j + d])
                bayt += (*n)[j].size() + 24;
        if (bayt < enIyiBayt) {
            enIyi = d;
            enIyiBayt = bayt;
            var = true;
        }
    }
    if (!var)
        return std::nullopt;
    const std::size_t b = taban + enIyi;
    std::string f = "{\"o\":" + std::to_string(taban) + ",\"b\":" + std::to_string(b);
    std::string r, e;
    for (std::size_t j = 0; j < n->size(); ++j) {
        if (j + enIyi >= m) {
            e += e.empty() ? "" : ",";
            e += (*n)[j];
        } else if ((*n)[j] != (*o)[j + enIyi]) {
            r += r.empty() ? "[" : ",[";
            r += std::to_string(b + j);
            r.push_back(',');
            r += (*n)[j];
            r.push_back(']');
        }
    }
    if (!r.empty())
        f += ",\"r\":[" + r + "]";
    if (!e.empty())
        f += ",\"s\":" + std::to_string(taban + m) + ",\"e\":[" + e + "]";
    f.push_back('}');
    taban = b;
    return f;
}

} // namespace

std::string kayitKur(BelgeDegisikligi& d, const std::string& ayarlar, SonDurum& son)
{
    d.metneCevir();
    std::string degerler, listeler;
    // The waiting values that are not the copy handed over last time get
    // their text here and are compared as the others.
    std::vector<std::pair<std::string_view, std::string>> ertelenenMetinler;
    for (const auto& [k, e] : d.ertelenenler) {
        const auto kopya = son.kopyalar.find(k);
        if (kopya != son.kopyalar.end() && son.degerler.contains(k) && e->ayniMi(*kopya->second))
            continue;
        ertelenenMetinler.emplace_back(k, e->metin());
        son.kopyalar[k] = e;
    }
    const auto degerGez = [&](const auto& f) {
        for (const auto& [k, v] : d.degerler)
            f(std::string_view(k), v);
        for (const auto& [k, v] : ertelenenMetinler)
            f(k, v);
    };
    degerGez([&](std::string_view ks, const std::string& v) {
        const std::string k(ks);
        auto it = son.degerler.find(k);
        if (it != son.degerler.end() && it->second == v)
            return;
        std::optional<std::string> fark;
        if (it != son.degerler.end() && v.starts_with('[') && it->second.starts_with('['))
            fark = diziFarki(it->second, v, son.diziTabani[k]);
        if (fark) {
            if (!listeler.empty())
                listeler.push_back(',');
            anahtarYaz(listeler, k);
            listeler.push_back(':');
            listeler += *fark;
        } else {
            if (!degerler.empty())
                degerler.push_back(',');
            anahtarYaz(degerler, k);
            degerler.push_back(':');
            degerler += v;
            son.diziTabani.erase(k);
        }
        if (it == son.degerler.end())
            son.degerler.emplace(k, v);
        else
            it->second = v;
    });
    // A key written only when non-empty may vanish and come back with the
    // text it had: then it must be written again.
    for (auto it = son.degerler.begin(); it != son.degerler.end();) {
        const auto ayni = [&](const auto& kv) { return kv.first == it->first; };
        const bool var = std::any_of(d.degerler.begin(), d.degerler.end(), ayni)
            || std::any_of(d.ertelenenler.begin(), d.ertelenenler.end(), ayni);
        if (!var) {
            son.diziTabani.erase(it->first);
            son.kopyalar.erase(it->first);
        }
        it = var ? std::next(it) : son.degerler.erase(it);
    }
    for (const auto& [k, l] : d.listeler) {
        if (l.butunMu) {
            if (!degerler.empty())
                degerler.push_back(',');
            anahtarYaz(degerler, k);
            degerler.push_back(':');
            degerler += l.butun;
        } else if (l.bosMu()) {
            continue;
        }
        const auto fark = son.konumFarki.find(k);
        const std::size_t f = fark == son.konumFarki.end() ? 0 : fark->second;
        if (!listeler.empty())
            listeler.push_back(',');
        anahtarYaz(listeler, k);
        listeler += ":{\"o\":";
        listeler += std::to_string(l.eskiTaban + f);
        listeler += ",\"b\":";
        listeler += std::to_string(l.taban + f);
        if (!l.degisen.empty()) {
            listeler += ",\"r\":[";
            for (std::size_t i = 0; i < l.degisen.size(); ++i) {
                if (i > 0)
                    listeler.push_back(',');
                listeler.push_back('[');
                listeler += std::to_string(l.degisen[i].first + f);
                listeler.push_back(',');
                listeler += l.degisen[i].second;
                listeler.push_back(']');
            }
            listeler.push_back(']');
        }
        if (!l.eklenen.empty()) {
            listeler += ",\"s\":";
            listeler += std::to_string(l.ekBasi + f);
            listeler += ",\"e\":[";
            for (std::size_t i = 0; i < l.eklenen.size(); ++i) {
                if (i > 0)
                    listeler.push_back(',');
                listeler += l.eklenen[i];
            }
            listeler.push_back(']');
        }
        listeler.push_back('}');
    }
    const bool siraDegisti = d.anahtarlar != son.anahtarlar;
    const bool ayarDegisti = !son.ayarlar || *son.ayarlar != ayarlar;
    if (degerler.empty() && listeler.empty() && !siraDegisti && !ayarDegisti)
        return {};
    std::string k = "{";
    const auto ayir = [&k] {
        if (k.size() > 1)
            k.push_back(',');
    };
    if (!degerler.empty()) {
        ayir();
        k += "\"d\":{";
        k += degerler;
        k.push_back('}');
    }
    if (!listeler.empty()) {
        ayir();
        k += "\"l\":{";
        k += listeler;
        k.push_back('}');
    }
    if (siraDegisti) {
        ayir();
        k += "\"k\":[";
        for (std::size_t i = 0; i < d.anahtarlar.size(); ++i) {
            if (i > 0)
                k.push_back(',');
            anahtarYaz(k, d.anahtarlar[i]);
        }
        k.push_back(']');
        son.anahtarlar = d.anahtarlar;
    }
    if (ayarDegisti) {
        ayir();
        k += "\"a\":";
        k += ayarlar;
        son.ayarlar = ayarlar;
    }
    k.push_back('}');
    return k;
}

// --- folding records ---------------------------------------------------------------

namespace {

struct ListeIsi
{
    std::string_view anahtar;
    std::size_t o = 0, b = 0, s = 0;
    bool sVar = false;
    std::vector<std::pair<std::size_t, std::string_view>> r;
    std::vector<std::string_view> e;
};

struct KayitParcalari
{
    std::vector<std::pair<std::string_view, std::string_view>> d;
    std::vector<ListeIsi> l;
    std::optional<std::vector<std::string>> k;
    std::optional<std::string_view> a;
};

std::optional<KayitParcalari> parcala(std::string_view m)
{
    KayitParcalari p;
    const bool tamam = nesneGez(m, 0, [&](std::string_view ad, std::size_t vb, std::size_t ve) {
        const std::string_view v = m.substr(vb, ve - vb);
        if (ad == "d")
            return nesneGez(m, vb, [&](std::string_view k, std::size_t b, std::size_t e) {
                p.d.emplace_back(k, m.substr(b, e - b));
                return true;
            });
        if (ad == "l")
            return nesneGez(m, vb, [&](std::string_view k, std::size_t b, std::size_t) {
                ListeIsi is;
                is.anahtar = k;
                bool oVar = false, bVar = false;
                const bool ok = nesneGez(m, b, [&](std::string_view a, std::size_t x, std::size_t y) {
                    const std::string_view deger = m.substr(x, y - x);
                    if (a == "o")
                        return oVar = sayiOku(deger, is.o);
                    if (a == "b")
                        return bVar = sayiOku(deger, is.b);
                    if (a == "s")
                        return is.sVar = sayiOku(deger, is.s);
                    if (a == "r")
                        return diziGez(m, x, [&](std::size_t ib, std::size_t) {
                            std::size_t konum = 0;
                            bool ilk = true, sayiOk = false;
                            std::string_view oge;
                            const bool ok2 = diziGez(m, ib, [&](std::size_t q, std::size_t w) {
                                if (ilk) {
                                    sayiOk = sayiOku(m.substr(q, w - q), konum);
                                    ilk = false;
                                } else {
                                    oge = m.substr(q, w - q);
                                }
                                return true;
                            });
                            if (!ok2 || !sayiOk || oge.empty())
                                return false;
                            is.r.emplace_back(konum, oge);
                            return true;
                        });
                    if (a == "e")
                        return diziGez(m, x, [&](std::size_t q, std::size_t w) {
                            is.e.push_back(m.substr(q, w - q));
                            return true;
                        });
                    return true;
                });
                if (!ok || !oVar || !bVar || is.b < is.o || (!is.e.empty() && !is.sVar))
                    return false;
                p.l.push_back(std::move(is));
                return true;
            });
        if (ad == "k") {
            p.k.emplace();
            return diziGez(m, vb, [&](std::size_t b, std::size_t e) {
                if (m[b] != '"' || e - b < 2)
                    return false;
                p.k->emplace_back(m.substr(b + 1, e - b - 2));
                return true;
            });
        }
        if (ad == "a") {
            if (m[vb] != '{')
                return false;
            p.a = v;
        }
        return true;
    });
    if (!tamam)
        return std::nullopt;
    return p;
}

} // namespace

std::optional<QString> Katman::uygula(std::string_view kayit)
{
    const std::optional<KayitParcalari> p = parcala(kayit);
    if (!p)
        return u"kayıt çözülemedi"_s;
    // Check first, so that a record that does not fit changes nothing.
    for (const ListeIsi& l : p->l) {
        const bool yeniden = std::any_of(p->d.begin(), p->d.end(), [&](const auto& d) { return d.first == l.anahtar; });
        const auto it = dare.find(std::string(l.anahtar));
        if (!yeniden && it != dare.end() && it->second.liste && it->second.liste->taban != l.o)
            return u"liste kaydı sıraya uymuyor: "_s + QString::fromUtf8(l.anahtar.data(), qsizetype(l.anahtar.size()));
        for (const auto& [konum, oge] : l.r)
            if (konum < l.b)
                return u"liste kaydı sıraya uymuyor"_s;
        if (l.sVar && l.s < l.b)
            return u"liste kaydı sıraya uymuyor"_s;
    }
    for (const auto& [k, v] : p->d) {
        KatmanDegeri& d = dare[std::string(k)];
        d.butun = yalnizDenetim ? Metin() : paylas(v);
        d.liste.reset();
    }
    for (const ListeIsi& l : p->l) {
        KatmanDegeri& d = dare[std::string(l.anahtar)];
        if (!d.liste)
            d.liste = KatmanListesi{l.o, l.o, {}};
        KatmanListesi& kl = *d.liste;
        kl.taban = l.b;
        kl.ogeler.erase(kl.ogeler.begin(), kl.ogeler.lower_bound(l.b));
        if (yalnizDenetim)
            continue;
        for (const auto& [konum, oge] : l.r)
            kl.ogeler[konum] = paylas(oge);
        for (std::size_t i = 0; i < l.e.size(); ++i)
            kl.ogeler[l.s + i] = paylas(l.e[i]);
    }
    if (p->k)
        sira = std::move(p->k);
    if (p->a)
        ayarlar = yalnizDenetim ? Metin() : paylas(*p->a);
    ++kayitSayisi;
    bayt += kayit.size();
    return std::nullopt;
}

void Katman::ustuneKoy(const Katman& sonra)
{
    for (const auto& [anahtar, d] : sonra.dare) {
        // A value set whole there starts afresh: what came before is gone.
        if (d.butun || !d.liste) {
            dare[anahtar] = d;
            continue;
        }
        KatmanDegeri& h = dare[anahtar];
        if (!h.liste) {
            h.liste = d.liste;
            continue;
        }
        // Its records went on from where these left the list.
        KatmanListesi& kl = *h.liste;
        kl.taban = d.liste->taban;
        kl.ogeler.erase(kl.ogeler.begin(), kl.ogeler.lower_bound(kl.taban));
        for (const auto& [konum, oge] : d.liste->ogeler)
            kl.ogeler[konum] = oge;
    }
    if (sonra.sira)
        sira = sonra.sira;
    if (sonra.ayarlar)
        ayarlar = sonra.ayarlar;
    kayitSayisi += sonra.kayitSayisi;
    bayt += sonra.bayt;
}

Katman Katman::paketle(std::size_t n, const std::function<std::string_view(std::size_t)>& kayit)
{
    Katman k;
    if (n == 0)
        return k;
    z_stream z{};
    // The fastest level: the records of one log repeat each other (the same
    // lists set whole again and again) and shrink well even so.
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    std::string paket;
    std::vector<char> cikti(std::size_t(1) << 16);
    const auto sik = [&](std::string_view girdi, bool son) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.data()));
        z.avail_in = uInt(girdi.size());
        int r = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(cikti.data());
            z.avail_out = uInt(cikti.size());
            r = deflate(&z, son ? Z_FINISH : Z_NO_FLUSH);
            paket.append(cikti.data(), cikti.size() - z.avail_out);
        } while (son ? r != Z_STREAM_END : z.avail_out == 0);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view m = kayit(i);
        const auto u = std::uint32_t(m.size());
        const char boy[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
        sik(std::string_view(boy, 4), false);
        sik(m, false);
        ++k.kayitSayisi;
        k.bayt += m.size();
    }
    sik({}, true);
    deflateEnd(&z);
    paket.shrink_to_fit();
    k.paket = std::make_shared<const std::string>(std::move(paket));
    return k;
}

std::optional<QString> Katman::paketiAc(Katman& katman) const
{
    katman = {};
    if (!paket)
        return u"katman paketli değil"_s;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw std::bad_alloc();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(paket->data()));
    z.avail_in = uInt(paket->size());
    std::string acilan;
    std::size_t bas = 0; // the first byte of acilan not folded yet
    std::vector<char> parca(std::size_t(1) << 18);
    std::optional<QString> hata;
    int r = Z_OK;
    while (!hata && r != Z_STREAM_END) {
        // What is folded goes; the record begun stays.
        acilan.erase(0, bas);
        bas = 0;
        z.next_out = reinterpret_cast<Bytef*>(parca.data());
        z.avail_out = uInt(parca.size());
        r = inflate(&z, Z_NO_FLUSH);
        acilan.append(parca.data(), parca.size() - z.avail_out);
        if (r != Z_OK && r != Z_STREAM_END) {
            hata = u"katman açılamadı"_s;
            break;
        }
        while (acilan.size() - bas >= 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(acilan.data() + bas);
            const std::size_t n = std::size_t(b[0]) | std::size_t(b[1]) << 8 | std::size_t(b[2]) << 16 | std::size_t(b[3]) << 24;
            if (acilan.size() - bas - 4 < n)
                break;
            if ((hata = katman.uygula(std::string_view(acilan).substr(bas + 4, n))))
                break;
            bas += 4 + n;
        }
    }
    inflateEnd(&z);
    if (!hata && (bas != acilan.size() || katman.kayitSayisi != kayitSayisi))
        hata = u"katman eksik açıldı"_s;
    return hata;
}

std::shared_ptr<const Katman> katla(const std::vector<std::shared_ptr<const Katman>>& katmanlar)
{
    if (katmanlar.empty())
        return std::make_shared<const Katman>();
    // A packed layer's records were folded without error once; unpacked
    // they fold the same. Unpacked in place: the fold is not copied.
    const auto ac = [](const Katman& paketli, Katman& hedef) {
        if (const std::optional<QString> hata = paketli.paketiAc(hedef))
            gunluk::yaz(u"kayit", *hata);
    };
    if (katmanlar.size() == 1 && !katmanlar.front()->paket)
        return katmanlar.front();
    std::shared_ptr<Katman> k;
    if (katmanlar.front()->paket) {
        k = std::make_shared<Katman>();
        ac(*katmanlar.front(), *k);
    } else {
        k = std::make_shared<Katman>(*katmanlar.front());
    }
    for (std::size_t i = 1; i < katmanlar.size(); ++i) {
        if (katmanlar[i]->paket) {
            Katman a;
            ac(*katmanlar[i], a);
            k->ustuneKoy(a);
        } else {
            k->ustuneKoy(*katmanlar[i]);
        }
    }
    return k;
}

namespace {
thread_local std::string_view t_serit;
} // namespace

std::string_view listeSeridi()
{
    return t_serit;
}

std::optional<QString> belgeyeUygula(json::Object& belge, const json::Object& kayit,
                                     std::map<std::string, std::size_t>& koken, ListeToplayici* toplayici)
{
    const auto disListe = [toplayici](std::string_view anahtar) -> DisListe* {
        return toplayici ? toplayici->liste(anahtar) : nullptr;
    };
    json::Value* dareDegeri = belge.if_contains("dare");
    if (!dareDegeri || !dareDegeri->is_object())
        return u"belgede veri yok"_s;
    json::Object& dare = dareDegeri->get_object();
    // What the layer would not take, the document does not take either:
    // the two must hold the same after every record.
    for (const char* ad : {"d", "l", "a"})
        if (const json::Value* v = kayit.if_contains(ad); v && !v->is_object())
            return u"kayıt okunamadı"_s;
    const json::Object bos;
    const json::Object& d = kayit.contains("d") ? kayit.at("d").get_object() : bos;
    const json::Object& l = kayit.contains("l") ? kayit.at("l").get_object() : bos;
    // The key order may only name keys that have a value, each once, or a
    // rewrite could not write the document back.
    if (const json::Value* k = kayit.if_contains("k")) {
        if (!k->is_array())
            return u"kayıt okunamadı"_s;
        std::set<std::string_view> gorulen;
        for (const json::Value& ad : k->get_array()) {
            if (!ad.is_string() || !gorulen.insert(ad.get_string()).second)
                return u"anahtar sırası okunamadı"_s;
            if (!dare.contains(ad.get_string()) && !d.contains(ad.get_string()) && !l.contains(ad.get_string()))
                return u"anahtar sırasında değeri olmayan anahtar: "_s + json::qstr(std::string_view(ad.get_string()));
        }
    }
    const auto sayi = [](const json::Object& o, std::string_view k) -> std::optional<std::size_t> {
        const json::Value* v = o.if_contains(k);
        if (!v)
            return std::nullopt;
        if (v->is_uint64())
            return std::size_t(v->get_uint64());
        if (v->is_int64() && v->get_int64() >= 0)
            return std::size_t(v->get_int64());
        return std::nullopt;
    };
    // Check every list change against the lists as they will be, first.
    for (const auto& kv : l) {
        const std::string anahtar(kv.key());
        if (!kv.value().is_object())
            return u"liste kaydı okunamadı"_s;
        const json::Object& is = kv.value().get_object();
        const auto o = sayi(is, "o"), b = sayi(is, "b");
        if (!o || !b || *b < *o)
            return u"liste kaydı okunamadı"_s;
        std::size_t boy = 0;
        bool kokenBilinir = false;
        if (const json::Value* yeni = d.if_contains(kv.key())) {
            if (!yeni->is_array())
                return u"liste kaydı okunamadı"_s;
            boy = yeni->get_array().size();
        } else if (const json::Value* eski = dare.if_contains(kv.key())) {
            if (!eski->is_array())
                return u"liste kaydı listeye değil"_s;
            boy = eski->get_array().size();
            if (const DisListe* dis = disListe(kv.key()))
                boy += dis->boy();
            kokenBilinir = koken.contains(anahtar);
        }
        if (kokenBilinir && koken.at(anahtar) != *o)
            return u"liste kaydı sıraya uymuyor: "_s + json::qstr(std::string_view(kv.key().data(), kv.key().size()));
        boy -= std::min(boy, *b - *o);
        if (const json::Value* r = is.if_contains("r")) {
            if (!r->is_array())
                return u"liste kaydı okunamadı"_s;
            for (const json::Value& c : r->get_array()) {
                if (!c.is_array() || c.get_array().size() != 2)
                    return u"liste kaydı okunamadı"_s;
                const json::Value& kv2 = c.get_array()[0];
                const std::optional<std::size_t> konum = kv2.is_uint64() ? std::optional(std::size_t(kv2.get_uint64()))
                                                         : kv2.is_int64() && kv2.get_int64() >= 0
                                                             ? std::optional(std::size_t(kv2.get_int64()))
                                                             : std::nullopt;
                if (!konum || *konum < *b || *konum - *b >= boy)
                    return u"liste kaydı sıraya uymuyor: "_s + json::qstr(std::string_view(kv.key().data(), kv.key().size()));
            }
        }
        if (const json::Value* e = is.if_contains("e")) {
            const auto s = sayi(is, "s");
            if (!e->is_array() || !s || *s != *b + boy)
                return u"liste kaydı sıraya uymuyor: "_s + json::qstr(std::string_view(kv.key().data(), kv.key().size()));
        }
    }
    for (const auto& kv : d) {
        dare[kv.key()] = kv.value();
        if (DisListe* dis = disListe(kv.key()))
            dis->birak();
        koken.erase(std::string(kv.key()));
    }
    struct OrtakSerit
    {
        ~OrtakSerit() { t_serit = {}; }
    } ortakSerit;
    for (const auto& kv : l) {
        const json::Object& is = kv.value().get_object();
        const std::size_t o = *sayi(is, "o"), b = *sayi(is, "b");
        t_serit = {};
        json::Value& v = dare[kv.key()];
        if (!v.is_array())
            v = json::Array();
        json::Array& a = v.get_array();
        t_serit = kv.key();
        koken[std::string(kv.key())] = b;
        if (DisListe* dis = disListe(kv.key()); dis && a.empty()) {
            dis->bastanSil(b - o);
            if (const json::Value* r = is.if_contains("r"))
                for (const json::Value& c : r->get_array()) {
                    const json::Value& kv2 = c.get_array()[0];
                    const std::size_t konum = kv2.is_uint64() ? std::size_t(kv2.get_uint64()) : std::size_t(kv2.get_int64());
                    dis->degistir(konum - b, c.get_array()[1]);
                }
            if (const json::Value* e = is.if_contains("e"))
                for (const json::Value& x : e->get_array())
                    dis->ekle(x);
            continue;
        }
        const std::size_t dus = std::min(a.size(), b - o);
        a.erase(a.begin(), a.begin() + std::ptrdiff_t(dus));
        if (const json::Value* r = is.if_contains("r"))
            for (const json::Value& c : r->get_array()) {
                const json::Value& kv2 = c.get_array()[0];
                const std::size_t konum = kv2.is_uint64() ? std::size_t(kv2.get_uint64()) : std::size_t(kv2.get_int64());
                a[konum - b] = c.get_array()[1];
            }
        if (const json::Value* e = is.if_contains("e"))
            for (const json::Value& x : e->get_array())
                a.push_back(x);
    }
    if (const json::Value* k = kayit.if_contains("k"); k && k->is_array()) {
        json::Object yeni(dare.storage());
        yeni.reserve(k->get_array().size());
        for (const json::Value& ad : k->get_array()) {
            const auto it = dare.find(ad.get_string());
            if (it != dare.end())
                yeni[ad.get_string()] = std::move(it->value());
        }
        dare = std::move(yeni);
    }
    if (const json::Value* a = kayit.if_contains("a"); a && a->is_object())
        belge["ayarlar"] = *a;
    return std::nullopt;
}

} // namespace kayit_gunlugu
