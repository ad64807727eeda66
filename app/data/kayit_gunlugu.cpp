#include "data/kayit_gunlugu.h"

#include "data/dosya_yazici.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <set>

using namespace Qt::StringLiterals;

namespace kayit_gunlugu {

namespace {

constexpr char sihir[8] = {'D', 'A', 'R', 'E', 'G', 'N', 'L', '1'};
constexpr auto yok = std::string_view::npos;

void u32Yaz(std::string& h, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        h.push_back(char((v >> (8 * i)) & 0xff));
}
void u64Yaz(std::string& h, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        h.push_back(char((v >> (8 * i)) & 0xff));
}
std::uint32_t u32Oku(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
std::uint64_t u64Oku(const char* p)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

std::uint32_t crc(std::uint32_t ilk, std::string_view s)
{
    // zlib takes at most 4 GB at a time; records are far smaller.
    return std::uint32_t(::crc32(ilk, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
}

// The seed of every record's check: a record of another document's log
// fails it even when its bytes are whole.
std::uint32_t kayitTohumu(const Kimlik& k)
{
    std::string b;
    u64Yaz(b, k.boyut);
    u32Yaz(b, k.crc);
    return crc(0, b);
}

// --- a small scanner over our own JSON text --------------------------------
// It only finds where values begin and end; it never decodes them, so the
// text of an unchanged record is copied byte for byte.

std::size_t bosluk(std::string_view s, std::size_t p)
{
    while (p < s.size() && (s[p] == ' ' || s[p] == '\n' || s[p] == '\r' || s[p] == '\t'))
        ++p;
    return p;
}

std::size_t metinSonu(std::string_view s, std::size_t p)
{
    ++p;
    for (;;) {
        const void* t = std::memchr(s.data() + p, '"', s.size() - p);
        if (!t)
            return yok;
        std::size_t q = std::size_t(static_cast<const char*>(t) - s.data());
        // An escaped quote has an odd run of backslashes before it.
        std::size_t ters = 0;
        while (q - ters > p && s[q - ters - 1] == '\\')
            ++ters;
        if (ters % 2 == 0)
            return q + 1;
        p = q + 1;
    }
}

std::size_t degerSonu(std::string_view s, std::size_t p)
{
    if (p >= s.size())
        return yok;
    const char c = s[p];
    if (c == '"')
        return metinSonu(s, p);
    if (c == '{' || c == '[') {
        int derinlik = 0;
        while (p < s.size()) {
            const char d = s[p];
            if (d == '"') {
                p = metinSonu(s, p);
                if (p == yok)
                    return yok;
                continue;
            }
            if (d == '{' || d == '[')
                ++derinlik;
            else if ((d == '}' || d == ']') && --derinlik == 0)
                return p + 1;
            ++p;
        }
        return yok;
    }
    const std::size_t b = p;
    while (p < s.size() && s[p] != ',' && s[p] != '}' && s[p] != ']' && s[p] != ' ' && s[p] != '\n' && s[p] != '\r'
           && s[p] != '\t')
        ++p;
    return p == b ? yok : p;
}

// Calls f(key, value begin, value end) for every entry of the object at p;
// false when the text is not an object or f said stop. Keys are taken as
// they are written, so a key written twice or with an escape (which our
// writer never writes) is refused: decoded, it would name something else.
template <typename F>
bool nesneGez(std::string_view s, std::size_t p, F f)
{
    std::set<std::string_view> gorulen;
    p = bosluk(s, p);
    if (p >= s.size() || s[p] != '{')
        return false;
    p = bosluk(s, p + 1);
    if (p < s.size() && s[p] == '}')
        return true;
    for (;;) {
        if (p >= s.size() || s[p] != '"')
            return false;
        const std::size_t ks = p;
        const std::size_t ke = metinSonu(s, p);
        if (ke == yok)
            return false;
        const std::string_view anahtar = s.substr(ks + 1, ke - ks - 2);
        if (anahtar.find('\\') != yok || !gorulen.insert(anahtar).second)
            return false;
        p = bosluk(s, ke);
        if (p >= s.size() || s[p] != ':')
            return false;
        p = bosluk(s, p + 1);
        const std::size_t ve = degerSonu(s, p);
        if (ve == yok || !f(anahtar, p, ve))
            return false;
        p = bosluk(s, ve);
        if (p < s.size() && s[p] == ',') {
            p = bosluk(s, p + 1);
            continue;
        }
        return p < s.size() && s[p] == '}';
    }
}

template <typename F>
bool diziGez(std::string_view s, std::size_t p, F f)
{
    p = bosluk(s, p);
    if (p >= s.size() || s[p] != '[')
        return false;
    p = bosluk(s, p + 1);
    if (p < s.size() && s[p] == ']')
        return true;
    for (;;) {
        const std::size_t ve = degerSonu(s, p);
        if (ve == yok || !f(p, ve))
            return false;
        p = bosluk(s, ve);
        if (p < s.size() && s[p] == ',') {
            p = bosluk(s, p + 1);
            continue;
        }
        return p < s.size() && s[p] == ']';
    }
}

// The end of the value at p, as degerSonu; a long list is walked item by
// item, telling okundu every 8 MB how far it got.
std::size_t degerSonuBirakarak(std::string_view s, std::size_t p, const std::function<void(std::size_t)>& okundu)
{
    if (!okundu || p >= s.size() || s[p] != '[')
        return degerSonu(s, p);
    std::size_t son = yok, birakilan = p;
    const bool ok = diziGez(s, p, [&](std::size_t, std::size_t e) {
        son = e;
        if (e - birakilan > (std::size_t(8) << 20)) {
            okundu(e);
            birakilan = e;
        }
        return true;
    });
    if (!ok)
        return yok;
    const std::size_t q = bosluk(s, son == yok ? p + 1 : son);
    return q < s.size() && s[q] == ']' ? q + 1 : yok;
}

bool sayiOku(std::string_view s, std::size_t& n)
{
    if (s.empty() || s.size() > 19)
        return false;
    n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + std::size_t(c - '0');
    }
    return true;
}

void gunlukAnahtarYaz(std::string& h, std::string_view k)
{
    json::yaz(json::Value(boost::json::string(k)), h);
}

Metin paylas(std::string_view s)
{
    return std::make_shared<const std::string>(s);
}

} // namespace

// --- file --------------------------------------------------------------------

std::string baslik(const Kimlik& k)
{
    std::string b(sihir, sizeof sihir);
    u64Yaz(b, k.boyut);
    u32Yaz(b, k.crc);
    u32Yaz(b, crc(0, b));
    return b;
}

std::string cerceve(const Kimlik& k, std::string_view kayit)
{
    std::string c;
    c.reserve(kayit.size() + 8);
    u32Yaz(c, std::uint32_t(kayit.size()));
    u32Yaz(c, crc(kayitTohumu(k), kayit));
    c.append(kayit);
    return c;
}

namespace {

// A frame at p whose record passes its check.
bool cerceveSaglam(std::string_view m, std::size_t p, std::uint32_t tohum)
{
    if (m.size() - p < 8)
        return false;
    const std::uint32_t boy = u32Oku(m.data() + p);
    if (boy > m.size() - p - 8)
        return false;
    return crc(tohum, m.substr(p + 8, boy)) == u32Oku(m.data() + p + 4);
}

// The next frame from p on whose record passes its check: the records after
// a damaged length are found again. A record is a JSON object, so only the
// places where one begins and ends are checked in full.
std::size_t sonrakiSaglam(std::string_view m, std::size_t p, std::uint32_t tohum)
{
    for (; m.size() > p && m.size() - p >= 10; ++p) {
        if (m[p + 8] != '{')
            continue;
        const std::uint32_t boy = u32Oku(m.data() + p);
        if (boy < 2 || boy > m.size() - p - 8 || m[p + 8 + boy - 1] != '}')
            continue;
        if (crc(tohum, m.substr(p + 8, boy)) == u32Oku(m.data() + p + 4))
            return p;
    }
    return yok;
}

// Frames from p on counted by their lengths alone (their checks cannot be
// told without the head).
std::size_t cerceveSay(std::string_view m, std::size_t p)
{
    std::size_t n = 0;
    while (m.size() - p >= 8) {
        const std::uint32_t boy = u32Oku(m.data() + p);
        if (boy > m.size() - p - 8)
            break;
        ++n;
        p += 8 + boy;
    }
    return n;
}

} // namespace

Okunan cozumle(std::string_view m, const std::optional<Kimlik>& belge)
{
    Okunan o;
    o.dosyaBoyu = m.size();
    const bool basSaglam = m.size() >= baslikBoyu && std::memcmp(m.data(), sihir, sizeof sihir) == 0
                           && u32Oku(m.data() + 20) == crc(0, m.substr(0, 20));
    if (!basSaglam) {
        o.sorun = u"günlüğün başı okunamadı"_s;
        o.basBozuk = true;
        if (m.size() <= baslikBoyu)
            return o;
        // The records still name their document through their checks: when
        // they pass for the given one, the log is that document's.
        if (belge) {
            std::string onarilmis = baslik(*belge);
            onarilmis.append(m.substr(baslikBoyu));
            Okunan b = cozumle(onarilmis);
            if (!b.kayitlar.empty() || b.sonrakiler > 0) {
                b.basBozuk = true;
                b.dosyaBoyu = m.size();
                if (b.sorun.isEmpty())
                    b.sorun = u"günlüğün başı bozuk; kayıtlar veri dosyasına ait"_s;
                return b;
            }
        }
        o.kesilen = cerceveSay(m, baslikBoyu);
        return o;
    }
    const Kimlik k{u64Oku(m.data() + 8), u32Oku(m.data() + 16)};
    o.kimlik = k;
    const std::uint32_t tohum = kayitTohumu(k);
    std::size_t p = baslikBoyu;
    while (p < m.size() && cerceveSaglam(m, p, tohum)) {
        const std::uint32_t boy = u32Oku(m.data() + p);
        o.kayitlar.emplace_back(m.substr(p + 8, boy));
        p += 8 + boy;
    }
    o.saglamBoy = p;
    if (p == m.size())
        return o;

    // Something at p does not pass. Records after it are never applied
    // (each holds only what changed since the one before), but they are
    // counted: they are confirmed saves the damage cost.
    const bool sigiyor = m.size() - p >= 8 && u32Oku(m.data() + p) <= m.size() - p - 8;
    std::size_t q = sigiyor ? p + 8 + u32Oku(m.data() + p) : sonrakiSaglam(m, p + 1, tohum);
    std::size_t bozuk = 0;
    if (sigiyor || q != yok)
        bozuk = 1;
    else if (m.size() - p > 8 && crc(tohum, m.substr(p + 8)) == u32Oku(m.data() + p + 4))
        bozuk = 1; // a whole record whose length was damaged
    while (q != yok && q < m.size()) {
        if (cerceveSaglam(m, q, tohum)) {
            ++o.sonrakiler;
            q += 8 + u32Oku(m.data() + q);
            continue;
        }
        const std::size_t r = sonrakiSaglam(m, q + 1, tohum);
        // What runs to the end without passing is the tail an append left
        // half written, unless whole records follow it.
        if (r == yok)
            break;
        ++bozuk;
        q = r;
    }
    o.kesilen = bozuk + o.sonrakiler;
    o.sorun = o.kesilen > 0 ? u"sağlaması tutmayan kayıt"_s : u"yarım kalmış kayıt"_s;
    return o;
}

std::optional<Okunan> oku(const QString& yol, const QStringList& belgeler)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    const std::string_view m(b.constData(), std::size_t(b.size()));
    Okunan o = cozumle(m);
    if (!o.kimlik && m.size() > baslikBoyu)
        for (const QString& belge : belgeler) {
            const std::optional<Kimlik> k = QFileInfo::exists(belge) ? kimlikOku(belge) : std::nullopt;
            if (!k)
                continue;
            Okunan bagli = cozumle(m, k);
            if (bagli.kimlik)
                return bagli;
        }
    return o;
}

std::optional<Kimlik> kimlikOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Kimlik k;
    std::vector<char> tampon(std::size_t(1) << 20);
    for (;;) {
        const qint64 n = f.read(tampon.data(), qint64(tampon.size()));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        k.boyut += std::uint64_t(n);
        k.crc = crc(k.crc, std::string_view(tampon.data(), std::size_t(n)));
    }
    return k;
}

std::optional<QString> kenaraKoy(const QString& yol, const QString& an)
{
    // A name of its own that nothing else writes; a second copy in the same
    // millisecond gets a number.
    QString hedef = yol + u".bozuk-"_s + an;
    for (int i = 2; QFileInfo::exists(hedef) || QFileInfo::exists(hedef + u".yaziliyor"_s); ++i)
        hedef = yol + u".bozuk-"_s + an + u'-' + QString::number(i);
    if (!QFile::copy(yol, hedef))
        return std::nullopt;
    QFile f(hedef);
    if (f.open(QIODevice::ReadWrite))
        dosya::indir(f);
    return hedef;
}

// --- building a record -----------------------------------------------------------

std::string kayitKur(const BelgeDegisikligi& d, const std::string& ayarlar, SonDurum& son)
{
    std::string degerler;
    for (const auto& [k, v] : d.degerler) {
        auto it = son.degerler.find(k);
        if (it != son.degerler.end() && it->second == v)
            continue;
        if (!degerler.empty())
            degerler.push_back(',');
        gunlukAnahtarYaz(degerler, k);
        degerler.push_back(':');
        degerler += v;
        if (it == son.degerler.end())
            son.degerler.emplace(k, v);
        else
            it->second = v;
    }
    // A key written only when non-empty may vanish and come back with the
    // text it had: then it must be written again.
    for (auto it = son.degerler.begin(); it != son.degerler.end();) {
        const bool var = std::any_of(d.degerler.begin(), d.degerler.end(), [&](const auto& kv) { return kv.first == it->first; });
        it = var ? std::next(it) : son.degerler.erase(it);
    }
    std::string listeler;
    for (const auto& [k, l] : d.listeler) {
        if (l.butunMu) {
            if (!degerler.empty())
                degerler.push_back(',');
            gunlukAnahtarYaz(degerler, k);
            degerler.push_back(':');
            degerler += l.butun;
        } else if (l.bosMu()) {
            continue;
        }
        const auto fark = son.konumFarki.find(k);
        const std::size_t f = fark == son.konumFarki.end() ? 0 : fark->second;
        if (!listeler.empty())
            listeler.push_back(',');
        gunlukAnahtarYaz(listeler, k);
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
            gunlukAnahtarYaz(k, d.anahtarlar[i]);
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
        d.butun = paylas(v);
        d.liste.reset();
    }
    for (const ListeIsi& l : p->l) {
        KatmanDegeri& d = dare[std::string(l.anahtar)];
        if (!d.liste)
            d.liste = KatmanListesi{l.o, l.o, {}};
        KatmanListesi& kl = *d.liste;
        kl.taban = l.b;
        kl.ogeler.erase(kl.ogeler.begin(), kl.ogeler.lower_bound(l.b));
        for (const auto& [konum, oge] : l.r)
            kl.ogeler[konum] = paylas(oge);
        for (std::size_t i = 0; i < l.e.size(); ++i)
            kl.ogeler[l.s + i] = paylas(l.e[i]);
    }
    if (p->k)
        sira = std::move(p->k);
    if (p->a)
        ayarlar = paylas(*p->a);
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

std::shared_ptr<const Katman> katla(const std::vector<std::shared_ptr<const Katman>>& katmanlar)
{
    if (katmanlar.empty())
        return std::make_shared<const Katman>();
    if (katmanlar.size() == 1)
        return katmanlar.front();
    auto k = std::make_shared<Katman>(*katmanlar.front());
    for (std::size_t i = 1; i < katmanlar.size(); ++i)
        k->ustuneKoy(*katmanlar[i]);
    return k;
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
    for (const auto& kv : l) {
        const json::Object& is = kv.value().get_object();
        const std::size_t o = *sayi(is, "o"), b = *sayi(is, "b");
        json::Value& v = dare[kv.key()];
        if (!v.is_array())
            v = json::Array();
        json::Array& a = v.get_array();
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
    gunlukAnahtarYaz(bas, std::string_view(anMetni.constData(), std::size_t(anMetni.size())));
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
        gunlukAnahtarYaz(ara, k);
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
            constexpr std::size_t parca = std::size_t(8) << 20;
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
            if (okundu && kaynakBasi != yok && e - sonOkundu > (std::size_t(8) << 20)) {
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
