#include "data/dosya_yazici.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
