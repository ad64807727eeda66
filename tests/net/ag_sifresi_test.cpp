// The router record and speed profiles as the router and the screens read
// them, and the router password on the disk.

#include "data/net/ag_cihazi.h"
#include "platform/veri_koruma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HizProfili, LimitValueAndSummary)
{
    struct Durum
    {
        int indirme, yukleme;
        QString sinir, ozet;
    } const durumlar[] = {
        {30, 10, u"10M/30M"_s, u"↓ 30 Mbps · ↑ 10 Mbps"_s},
        {0, 5, u"5M/0"_s, u"↓ sınırsız · ↑ 5 Mbps"_s},
        {30, 0, u"0/30M"_s, u"↓ 30 Mbps · ↑ sınırsız"_s},
        {0, 0, u"0/0"_s, u"sınırsız"_s},
        {-3, 0, u"0/0"_s, u"sınırsız"_s},
    };
    for (const Durum& d : durumlar) {
        const HizProfili p{u"x"_s, u"X"_s, d.indirme, d.yukleme};
        EXPECT_EQ(ag_cihazi::mikrotikSinir(p), d.sinir) << d.indirme << '/' << d.yukleme;
        EXPECT_EQ(ag_cihazi::ozet(p), d.ozet) << d.indirme << '/' << d.yukleme;
    }
}

TEST(YonlendiriciKaydi, ConfiguredRecordAndItsCopies)
{
    AgCihazi c;
    EXPECT_FALSE(ag_cihazi::ayarli(c));
    c = ag_cihazi::copyWith(c, u" 192.168.88.1 "_s, std::nullopt, u"admin"_s, AgCihaziTuru::mikrotik);
    EXPECT_TRUE(ag_cihazi::ayarli(c));
    EXPECT_FALSE(c.https);
    EXPECT_FALSE(ag_cihazi::ayarli(ag_cihazi::copyWith(c, std::nullopt, true, u"   "_s)));
    EXPECT_FALSE(ag_cihazi::ayarli(ag_cihazi::copyWith(c, std::nullopt, std::nullopt, std::nullopt, AgCihaziTuru::yok)));
    const AgCihazi h = ag_cihazi::copyWith(c, std::nullopt, true);
    EXPECT_TRUE(h.https);
    EXPECT_EQ(h.adres, u" 192.168.88.1 "_s);

    // Only a JSON flag turns HTTPS on.
    const auto oku = [](const char* metin) { return AgCihazi::fromJson(json::coz(metin)->get_object()); };
    EXPECT_FALSE(oku(R"({"tur":"mikrotik","https":"true"})").https);
    EXPECT_TRUE(oku(R"({"tur":"mikrotik","https":true})").https);
    EXPECT_EQ(oku(R"({"tur":"cisco"})").tur, AgCihaziTuru::yok);
}

class AgSifresiTest : public ::testing::Test
{
protected:
    void SetUp() override { AgSifresi::klasorAyarla(veri.path(), anahtar.path()); }
    void TearDown() override { AgSifresi::klasorAyarla({}); }
    QString dosya() const { return QDir(veri.path()).filePath(u"ag_cihazi.sifre"_s); }
    QByteArray icerik() const
    {
        QFile f(dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir veri, anahtar;
};

TEST_F(AgSifresiTest, OlderPlainFileIsReadAndTheNextSaveProtectsIt)
{
    {
        QFile f(dosya());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u"şifre:1"_s.toUtf8().toBase64() + "\n");
    }
    EXPECT_EQ(AgSifresi::oku(), u"şifre:1"_s);

    AgSifresi::kaydet(u"yeni şifre"_s);
    const QByteArray yazilan = icerik();
    EXPECT_FALSE(yazilan.contains(u"yeni şifre"_s.toUtf8().toBase64()));
    EXPECT_TRUE(VeriKoruma::korunmusMu(QByteArray::fromBase64(yazilan)));
    // Read again from the disk, as the next run would.
    AgSifresi::klasorAyarla(veri.path(), anahtar.path());
    EXPECT_EQ(AgSifresi::oku(), u"yeni şifre"_s);
}

TEST_F(AgSifresiTest, UnreadableOrMissingFileGivesNoPassword)
{
    EXPECT_EQ(AgSifresi::oku(), QString());
    {
        QFile f(dosya());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%%% not base64 %%%");
    }
    AgSifresi::klasorAyarla(veri.path(), anahtar.path());
    EXPECT_EQ(AgSifresi::oku(), QString());
    // Another user's key cannot open a protected file.
    AgSifresi::kaydet(u"s1"_s);
    QTemporaryDir baskaAnahtar;
    AgSifresi::klasorAyarla(veri.path(), baskaAnahtar.path());
    EXPECT_EQ(AgSifresi::oku(), QString());
}

TEST(AgSifresi, WithoutADataFolderItLivesForTheRun)
{
    AgSifresi::klasorAyarla({});
    AgSifresi::kaydet(u"bellekte"_s);
    EXPECT_EQ(AgSifresi::oku(), u"bellekte"_s);
    AgSifresi::klasorAyarla({});
}
