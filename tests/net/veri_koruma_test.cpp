// Protection of secrets on the disk: the round trip, bytes of an older
// file read as plain, damage and another key refused, and a key file that
// only its user may read.

#include "platform/veri_koruma.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VeriKoruma, ProtectsAndOpensAgainWithItsOwnKeyOnly)
{
    QTemporaryDir klasor, baska;
    const VeriKoruma k(klasor.path());
    const QByteArray gizli = "AMf-vBx9Q2-yenileme-anahtari ğüş";

    const std::optional<QByteArray> korunmus = k.koru(gizli);
    ASSERT_TRUE(korunmus);
    EXPECT_TRUE(VeriKoruma::korunmusMu(*korunmus));
    EXPECT_FALSE(korunmus->contains("yenileme"));
    EXPECT_EQ(k.coz(*korunmus), gizli);
    // Each protection draws its own nonce.
    EXPECT_NE(*k.koru(gizli), *korunmus);
    // A second object on the same folder shares the key (the next start).
    EXPECT_EQ(VeriKoruma(klasor.path()).coz(*korunmus), gizli);

    QByteArray bozuk = *korunmus;
    bozuk[bozuk.size() - 3] = bozuk[bozuk.size() - 3] == 'A' ? 'B' : 'A';
    struct Durum
    {
        const char* ad;
        QByteArray veri;
        std::optional<QByteArray> beklenen;
    } const durumlar[] = {
        {"eski düz değer", "duz-token", QByteArray("duz-token")},
        {"boş", "", QByteArray()},
        {"bozulmuş", bozuk, std::nullopt},
        {"kısa", QByteArray(korunmus->left(10)), std::nullopt},
        {"base64 değil", QByteArray(korunmus->left(6)) + "!!!!", std::nullopt},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(k.coz(d.veri), d.beklenen) << d.ad;
    // Another user's key (another folder) opens nothing of this one's.
    EXPECT_EQ(VeriKoruma(baska.path()).coz(*korunmus), std::nullopt);
}

TEST(VeriKoruma, TheKeyFileIsTheUsersAloneAndADamagedOneIsNeverReplaced)
{
    QTemporaryDir klasor;
    const VeriKoruma k(klasor.path() + QStringLiteral("/alt/klasor"));
    ASSERT_TRUE(k.koru("x"));
    const QFileInfo bilgi(k.anahtarDosyasi());
    ASSERT_TRUE(bilgi.exists());
    EXPECT_EQ(bilgi.size(), 32);
    EXPECT_EQ(bilgi.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                     | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());

    // A key that others could read is closed to them on its next use.
    QFile::setPermissions(k.anahtarDosyasi(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const auto korunmus = k.koru("y");
    ASSERT_TRUE(korunmus);
    EXPECT_FALSE(QFileInfo(k.anahtarDosyasi()).permissions() & QFileDevice::ReadOther);

    // A damaged key file protects nothing more and is left as it is, since
    // replacing it would lose what it protected.
    {
        QFile f(k.anahtarDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("kisa");
    }
    EXPECT_EQ(k.koru("z"), std::nullopt);
    EXPECT_EQ(k.coz(*korunmus), std::nullopt);
    EXPECT_EQ(QFileInfo(k.anahtarDosyasi()).size(), 4);
}

} // namespace
