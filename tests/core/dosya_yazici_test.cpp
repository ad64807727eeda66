#include "data/dosya_yazici.h"
#include "ortak/bellek_olcumu.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

#ifdef Q_OS_UNIX
// A file that may not grow past 1000 bytes, as on a full disk the first
// write stops short: the error must still say why.
TEST(DosyaYazici, YazilamayanDosyaSisteminNedeniniSoyler)
{
    QTemporaryDir td;
    ASSERT_TRUE(td.isValid());
    const QString yol = td.filePath(u"veri.json"_s);
    ASSERT_EQ(dosya::guvenliYaz(yol, "eski"), std::nullopt);

    rlimit eski{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit dar = eski;
    dar.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &dar), 0);
    const std::string buyuk(5000, 'x');
    const auto hata = dosya::guvenliYaz(yol, buyuk);
    setrlimit(RLIMIT_FSIZE, &eski);
    std::signal(SIGXFSZ, eskiSinyal);

    ASSERT_TRUE(hata);
    EXPECT_EQ(*hata, u"veri.json.yaziliyor yazılamadı: "_s + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(dosya::oku(yol), std::string("eski"));
    EXPECT_FALSE(QFile::exists(dosya::yaziliyorAdi(yol)));
}
#endif

namespace {

// A text of n bytes that no shorter period repeats, so a piece written twice
// or left out shows.
std::string kopyaMetni(std::size_t n, std::uint32_t tohum)
{
    std::string s(n, '\0');
    for (char& c : s) {
        tohum = tohum * 1664525u + 1013904223u;
        c = char(tohum >> 24);
    }
    return s;
}

void kopyaKaynagiYaz(const QString& yol, std::string_view metin)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(metin.data(), qint64(metin.size())), qint64(metin.size()));
}

} // namespace

// A copy over several pieces gives the same bytes, over a target that was
// there and into a new one; an unreadable source is said and the target
// stays.
TEST(DosyaYazici, KopyaParcaParcaAyniBaytlariVerir)
{
    QTemporaryDir td;
    ASSERT_TRUE(td.isValid());
    const QString kaynak = td.filePath(u"veri.json"_s);
    const QString hedef = td.filePath(u"2025-03-01.json"_s);
    for (const std::size_t boy : {std::size_t(0), std::size_t(10), std::size_t(1) << 20,
                                  (std::size_t(3) << 20) + 123}) {
        SCOPED_TRACE(boy);
        const std::string metin = kopyaMetni(boy, std::uint32_t(boy));
        ASSERT_NO_FATAL_FAILURE(kopyaKaynagiYaz(kaynak, metin));
        EXPECT_EQ(dosya::guvenliKopyala(kaynak, hedef), std::nullopt);
        EXPECT_EQ(dosya::oku(hedef), metin);
        EXPECT_FALSE(QFile::exists(dosya::yaziliyorAdi(hedef)));
    }
    const auto hata = dosya::guvenliKopyala(td.filePath(u"yok.json"_s), hedef);
    EXPECT_EQ(hata, std::optional<QString>(u"yok.json okunamadı"_s));
    EXPECT_EQ(dosya::oku(hedef), kopyaMetni((std::size_t(3) << 20) + 123, (3u << 20) + 123));
}

#ifdef Q_OS_UNIX
// A copy that fails after its first pieces went out (the file may grow no
// further) says why, leaves the target as it was and no half copy.
TEST(DosyaYazici, YaridaKalanKopyaNedeniniSoylerYarimDosyaBirakmaz)
{
    QTemporaryDir td;
    ASSERT_TRUE(td.isValid());
    const QString kaynak = td.filePath(u"veri.json"_s);
    const QString hedef = td.filePath(u"2025-03-01.json"_s);
    ASSERT_NO_FATAL_FAILURE(kopyaKaynagiYaz(kaynak, kopyaMetni(std::size_t(4) << 20, 7)));
    ASSERT_EQ(dosya::guvenliYaz(hedef, "eski"), std::nullopt);

    rlimit eski{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit dar = eski;
    dar.rlim_cur = (rlim_t(3) << 20) / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &dar), 0);
    const auto hata = dosya::guvenliKopyala(kaynak, hedef);
    setrlimit(RLIMIT_FSIZE, &eski);
    std::signal(SIGXFSZ, eskiSinyal);

    ASSERT_TRUE(hata);
    EXPECT_EQ(*hata, u"2025-03-01.json.yaziliyor yazılamadı: "_s + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(dosya::oku(hedef), std::string("eski"));
    EXPECT_FALSE(QFile::exists(dosya::yaziliyorAdi(hedef)));
}

// A large document copied (the day's backup where no link can be made)
// never stands in memory whole: the copy's peak stays far under its size.
TEST(DosyaYazici, BuyukKopyaBellekteButunDurmaz)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    QTemporaryDir td;
    ASSERT_TRUE(td.isValid());
    const QString kaynak = td.filePath(u"veri.json"_s);
    constexpr std::size_t boy = std::size_t(48) << 20;
    {
        QFile f(kaynak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string parca = kopyaMetni(std::size_t(1) << 20, 3);
        for (std::size_t yazilan = 0; yazilan < boy; yazilan += parca.size())
            ASSERT_EQ(f.write(parca.data(), qint64(parca.size())), qint64(parca.size()));
    }
    if (!bellek_olcumu::tepeSifirla() || bellek_olcumu::tepeKb() < 0)
        GTEST_SKIP() << "the peak of the resident memory cannot be read here";
    const qint64 once = bellek_olcumu::tepeKb() * 1024;
    ASSERT_EQ(dosya::guvenliKopyala(kaynak, td.filePath(u"kopya.json"_s)), std::nullopt);
    const qint64 artis = bellek_olcumu::tepeKb() * 1024 - once;
    EXPECT_LT(artis, qint64(boy / 4)) << "the copy's peak rose " << artis / 1048576 << " MiB for a file of "
                                      << boy / 1048576 << " MiB";
    EXPECT_EQ(QFileInfo(td.filePath(u"kopya.json"_s)).size(), qint64(boy));
}
#endif
