// The new-alert watch and the warning sound, against the recording player.

#include "features/shell/ses/ses_bekcisi.h"
#include "features/shell/ses/ses_varliklari.h"
#include "platform/ses_calar.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void bekleMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

} // namespace

class SesBekcisiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_varlik.isValid());
        QFile f(_varlik.filePath(u"uyari.wav"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(6000, 'u'));
        f.close();
        ses::klasorleriAyarla(_varlik.path(), _varlik.path());
        SesCalar::etkinAyarla(_calar);
    }

    void TearDown() override
    {
        // A second warning still on its timer must not reach the next test.
        bekleMs(ses::ikinciUyariMs + 100);
        SesCalar::etkinAyarla(nullptr);
        ses::klasorleriAyarla({}, {});
    }

    // Starts of the warning clip so far.
    int uyarilar() const
    {
        int n = 0;
        for (const auto& c : _calar->cagrilar())
            n += c.tur == SahteSesCalar::Tur::baslat && c.yol.endsWith(u"/uyari.wav"_s);
        return n;
    }

    QTemporaryDir _varlik;
    std::shared_ptr<SahteSesCalar> _calar = std::make_shared<SahteSesCalar>();
    SesBekcisi _bekci;
};

TEST_F(SesBekcisiTest, YalnizYeniAnahtarlarCalar)
{
    const QStringList bes = {u"bitiyor:t1"_s, u"doldu:t2"_s, u"talep:t3"_s, u"cagri:t4"_s,
                             u"siparis:9"_s};
    _bekci.kontrol(bes, true);
    EXPECT_EQ(_calar->cagrilar().size(), 0) << "the first check is silent";

    _bekci.kontrol(bes + QStringList{u"hesapal:t5"_s}, true);
    EXPECT_EQ(uyarilar(), 1);

    _bekci.kontrol(bes + QStringList{u"hesapal:t5"_s}, true);
    _bekci.kontrol({u"doldu:t2"_s}, true);
    _bekci.kontrol({}, true);
    bekleMs(ses::ikinciUyariMs + 100);
    EXPECT_EQ(uyarilar(), 1) << "the same set, or a smaller one, is silent";

    // doldu:t2 went away and came back: it is new again.
    _bekci.kontrol({u"doldu:t2"_s}, true);
    EXPECT_EQ(uyarilar(), 2);
}

TEST_F(SesBekcisiTest, SuresiDolanIkiKezCalar)
{
    _bekci.kontrol({u"doldu:t1"_s}, true);
    QElapsedTimer t;
    t.start();
    _bekci.kontrol({u"doldu:t1"_s, u"bitiyor:t2"_s}, true);
    bekleMs(ses::ikinciUyariMs + 150);
    EXPECT_EQ(uyarilar(), 1) << "a table running out warns once";

    _calar->temizle();
    _bekci.kontrol({u"doldu:t1"_s, u"bitiyor:t2"_s, u"doldu:t3"_s, u"talep:t4"_s}, true);
    EXPECT_EQ(uyarilar(), 1);
    t.restart();
    while (uyarilar() < 2 && t.elapsed() < 3000)
        bekleMs(5);
    EXPECT_EQ(uyarilar(), 2) << "a table whose time is up warns twice";
    EXPECT_GE(t.elapsed(), ses::ikinciUyariMs - 50);

    // A key that merely contains "doldu:" is not a table whose time is up.
    _calar->temizle();
    _bekci.kontrol({u"okapandi:t9:1"_s, u"x-doldu:t1"_s}, true);
    bekleMs(ses::ikinciUyariMs + 150);
    EXPECT_EQ(uyarilar(), 1);
}

TEST_F(SesBekcisiTest, SesKapaliykenHatirlarCalmaz)
{
    _bekci.kontrol({u"doldu:t1"_s}, false);
    _bekci.kontrol({u"doldu:t1"_s, u"talep:t2"_s}, false);
    EXPECT_EQ(_calar->cagrilar().size(), 0);
    // Switching sound on does not replay what came while it was off.
    _bekci.kontrol({u"doldu:t1"_s, u"talep:t2"_s}, true);
    EXPECT_EQ(_calar->cagrilar().size(), 0);
    _bekci.kontrol({u"doldu:t1"_s, u"talep:t2"_s, u"cagri:t3"_s}, true);
    EXPECT_EQ(uyarilar(), 1);
}

TEST_F(SesBekcisiTest, KonusucuYeniAnahtarlariAlir)
{
    QList<QStringList> konusulan;
    const SesBekcisi::Konusucu konus = [&](const QStringList& yeniler) { konusulan << yeniler; };
    _bekci.kontrol({u"doldu:t1"_s}, true, konus);
    _bekci.kontrol({u"talep:t2"_s, u"doldu:t1"_s, u"cagri:t3"_s}, true, konus);
    _bekci.kontrol({u"talep:t2"_s, u"doldu:t1"_s, u"cagri:t3"_s}, true, konus);
    _bekci.kontrol({u"siparis:4"_s}, false, konus);
    ASSERT_EQ(konusulan.size(), 1);
    EXPECT_EQ(konusulan[0], (QStringList{u"talep:t2"_s, u"cagri:t3"_s}));
    bekleMs(50);
    EXPECT_EQ(_calar->cagrilar().size(), 0) << "speaking replaces the warning clip";
}

TEST_F(SesBekcisiTest, DosyaYoksaSistemSesi)
{
    QFile::remove(_varlik.filePath(u"uyari.wav"_s));
    ses::klasorleriAyarla(_varlik.path(), _varlik.path());
    auto f = ses::uyariSesi();
    EXPECT_TRUE(f.isFinished());
    ASSERT_EQ(_calar->cagrilar().size(), 1);
    EXPECT_EQ(_calar->cagrilar()[0].tur, SahteSesCalar::Tur::sistem);

    // The file is looked up once per run: putting it back later changes nothing.
    QFile yeni(_varlik.filePath(u"uyari.wav"_s));
    ASSERT_TRUE(yeni.open(QIODevice::WriteOnly));
    yeni.write(QByteArray(6000, 'u'));
    yeni.close();
    ses::uyariSesi();
    EXPECT_EQ(_calar->cagrilar().size(), 2);
    EXPECT_EQ(_calar->cagrilar()[1].tur, SahteSesCalar::Tur::sistem);

    // When the player cannot play at all the toolkit beeps instead; it must
    // not fail, and the twice-asked warning still finishes.
    _calar->baslatmaSonucu(false);
    auto g = ses::uyariSesi(true);
    QElapsedTimer t;
    t.start();
    while (!g.isFinished() && t.elapsed() < 3000)
        bekleMs(5);
    EXPECT_TRUE(g.isFinished());
    EXPECT_EQ(_calar->cagrilar().size(), 4);
}
