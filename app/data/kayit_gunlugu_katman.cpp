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

// From this many appended items of one list on, their texts are written
// straight into the record (see kayitKur).
constexpr std::size_t cokEklenen = 1024;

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
// on: dropped from the front, replaced in place, appended. Worked out first
// (diziFarkiPlani: how many dropped from the front; nothing when the change
// is no shorter than the list whole, as when an item taken out of the middle
// moves every item before it up), then written where the record is made.
struct DiziFarki
{
    std::string anahtar;
    std::string eski, yeni; // the texts last written and now
    std::size_t adet = 0;   // items now
    std::size_t taban = 0;  // position of the first item last written
    std::size_t dusen = 0;  // items dropped from the front

    // An upper bound of the text's size.
    std::size_t enFazla() const { return yeni.size() + adet * 24 + 64; }
    // The items are found again here: a short text moves with its owner.
    void yaz(std::string& h) const
    {
        const std::vector<std::string_view> o = *ogeler(eski), n = *ogeler(yeni);
        const std::size_t m = o.size();
        const std::size_t b = taban + dusen;
        h += "{\"o\":";
        h += std::to_string(taban);
        h += ",\"b\":";
        h += std::to_string(b);
        bool r = false, e = false;
        for (std::size_t j = 0; j < n.size(); ++j) {
            if (j + dusen >= m || n[j] == o[j + dusen])
                continue;
            h += r ? ",[" : ",\"r\":[[";
            r = true;
            h += std::to_string(b + j);
            h.push_back(',');
            h += n[j];
            h.push_back(']');
        }
        if (r)
            h.push_back(']');
        for (std::size_t j = 0; j < n.size(); ++j) {
            if (j + dusen < m)
                continue;
            if (!e) {
                h += ",\"s\":";
                h += std::to_string(taban + m);
                h += ",\"e\":[";
            } else {
                h.push_back(',');
            }
            e = true;
            h += n[j];
        }
        if (e)
            h.push_back(']');
        h.push_back('}');
    }
};

// Whether eski → yeni goes as a list change; fills f's items and how many
// are dropped from the front.
bool diziFarkiPlani(DiziFarki& f)
{
    const auto o = ogeler(f.eski), n = ogeler(f.yeni);
    if (!o || !n)
        return false;
    const std::size_t m = o->size();
    // Items dropped from the front, d: the rest keep their positions, the
    // new items are laid on them and the others appended. An item taken out
    // of the list is one dropped, so only the first few counts are tried.
    const std::size_t enAz = m > n->size() ? m - n->size() : 0;
    std::size_t enIyi = 0, enIyiBayt = f.yeni.size();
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
        return false;
    f.adet = n->size();
    f.dusen = enIyi;
    return true;
}

} // namespace

// The record is written once, in place: the small values first (their
// texts, and the list changes worked out), then, with room for the whole
// record taken at once, every part where it belongs. An import's record is
// tens of megabytes; no second copy of it (nor of its parts) is made on the
// way, and a text that the next record compares with is moved, not copied.
std::string kayitKur(BelgeDegisikligi& d, const std::string& ayarlar, SonDurum& son)
{
    // A few appended items get a text each, made once. Many (an import's)
    // are made twice, once for their size and once into the record, rather
    // than stand a text each beside it.
    for (auto& [k, l] : d.listeler) {
        if (l.bekleyenEklenenSayisi < cokEklenen)
            l.metneCevir();
        else
            l.degisenleriCevir();
    }
    std::string degerler;
    std::vector<DiziFarki> farklar;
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
        for (auto& [k, v] : d.degerler)
            f(std::string_view(k), v);
        for (auto& [k, v] : ertelenenMetinler)
            f(k, v);
    };
    degerGez([&](std::string_view ks, std::string& v) {
        const std::string k(ks);
        auto it = son.degerler.find(k);
        if (it != son.degerler.end() && it->second == v)
            return;
        if (it != son.degerler.end() && v.starts_with('[') && it->second.starts_with('[')) {
            DiziFarki f;
            f.anahtar = k;
            f.eski = std::move(it->second);
            f.yeni = std::move(v);
            f.taban = son.diziTabani[k];
            if (diziFarkiPlani(f)) {
                // Written below; the texts go back to son once it is.
                son.diziTabani[k] = f.taban + f.dusen;
                farklar.push_back(std::move(f));
                return;
            }
            it->second = std::move(f.eski);
            v = std::move(f.yeni);
        }
        if (!degerler.empty())
            degerler.push_back(',');
        anahtarYaz(degerler, k);
        degerler.push_back(':');
        degerler += v;
        son.diziTabani.erase(k);
        if (it == son.degerler.end())
            son.degerler.emplace(k, std::move(v));
        else
            it->second = std::move(v);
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
    // The long lists: a list given anew is a value set whole (and its
    // positions start again); the changes of each go among the lists'.
    std::size_t listeBoyu = 0;
    bool listeVar = !farklar.empty();
    for (const DiziFarki& f : farklar)
        listeBoyu += f.anahtar.size() + 8 + f.enFazla();
    for (auto& [k, l] : d.listeler) {
        if (l.butunMu) {
            if (!degerler.empty())
                degerler.push_back(',');
            anahtarYaz(degerler, k);
            degerler.push_back(':');
            degerler += l.butun;
            l.butun = {};
        } else if (l.bosMu()) {
            continue;
        }
        listeVar = true;
        listeBoyu += k.size() + 120;
        for (const auto& [konum, m] : l.degisen)
            listeBoyu += m.size() + 24;
        for (const std::string& m : l.eklenen)
            listeBoyu += m.size() + 1;
        if (l.bekleyenEklenenler)
            l.bekleyenEklenenler([&listeBoyu](std::string_view m) { listeBoyu += m.size() + 1; });
    }
    const bool siraDegisti = d.anahtarlar != son.anahtarlar;
    const bool ayarDegisti = !son.ayarlar || *son.ayarlar != ayarlar;
    if (degerler.empty() && !listeVar && !siraDegisti && !ayarDegisti)
        return {};
    std::size_t siraBoyu = 0;
    if (siraDegisti)
        for (const std::string& a : d.anahtarlar)
            siraBoyu += a.size() * 6 + 3;
    std::string k;
    k.reserve(degerler.size() + listeBoyu + siraBoyu + ayarlar.size() + 32);
    k.push_back('{');
    const auto ayir = [&k] {
        if (k.size() > 1)
            k.push_back(',');
    };
    if (!degerler.empty()) {
        ayir();
        k += "\"d\":{";
        k += degerler;
        k.push_back('}');
        degerler = {};
    }
    if (listeVar) {
        ayir();
        k += "\"l\":{";
        bool ilk = true;
        const auto anahtar = [&](std::string_view a) {
            if (!ilk)
                k.push_back(',');
            ilk = false;
            anahtarYaz(k, a);
            k.push_back(':');
        };
        for (DiziFarki& f : farklar) {
            anahtar(f.anahtar);
            f.yaz(k);
            son.degerler[f.anahtar] = std::move(f.yeni);
            f = {};
        }
        for (auto& [a, l] : d.listeler) {
            if (!l.butunMu && l.bosMu())
                continue;
            const auto fark = son.konumFarki.find(a);
            const std::size_t f = fark == son.konumFarki.end() ? 0 : fark->second;
            anahtar(a);
            k += "{\"o\":";
            k += std::to_string(l.eskiTaban + f);
            k += ",\"b\":";
            k += std::to_string(l.taban + f);
            if (!l.degisen.empty()) {
                k += ",\"r\":[";
                for (std::size_t i = 0; i < l.degisen.size(); ++i) {
                    if (i > 0)
                        k.push_back(',');
                    k.push_back('[');
                    k += std::to_string(l.degisen[i].first + f);
                    k.push_back(',');
                    k += l.degisen[i].second;
                    k.push_back(']');
                }
                k.push_back(']');
            }
            if (!l.eklenen.empty() || l.bekleyenEklenenler) {
                k += ",\"s\":";
                k += std::to_string(l.ekBasi + f);
                k += ",\"e\":[";
                bool ilkOge = true;
                const auto oge = [&k, &ilkOge](std::string_view m) {
                    if (!ilkOge)
                        k.push_back(',');
                    ilkOge = false;
                    k += m;
                };
                for (const std::string& m : l.eklenen)
                    oge(m);
                if (auto gez = std::exchange(l.bekleyenEklenenler, {}))
                    gez(oge);
                k.push_back(']');
            }
            k.push_back('}');
            l.degisen = {};
            l.eklenen = {};
        }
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

std::optional<QString> Katman::uygula(std::string_view kayit, const std::shared_ptr<const std::string>& sahip)
{
    const auto paylas = [&sahip](std::string_view v) { return sahip ? Metin(sahip, v) : Metin(v); };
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
