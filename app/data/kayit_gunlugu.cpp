// The change log's file: its head and frames, reading a log with what its
// damage cost, and keeping a damaged log aside. Building and folding the
// records is in kayit_gunlugu_katman.cpp, the merge in
// kayit_gunlugu_birlestirme.cpp.

#include "data/kayit_gunlugu.h"
#include "data/kayit_gunlugu_tarayici.h"

#include "data/dosya_yazici.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kayit_gunlugu {

using namespace tarayici;

namespace {

constexpr char sihir[8] = {'D', 'A', 'R', 'E', 'G', 'N', 'L', '1'};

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

std::string cerceveBasi(const Kimlik& k, std::string_view kayit)
{
    std::string c;
    u32Yaz(c, std::uint32_t(kayit.size()));
    u32Yaz(c, crc(kayitTohumu(k), kayit));
    return c;
}

std::string cerceve(const Kimlik& k, std::string_view kayit)
{
    std::string c = cerceveBasi(k, kayit);
    c.reserve(kayit.size() + 8);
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

} // namespace kayit_gunlugu
