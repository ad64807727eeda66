// The generated clips and the machine's own player: every spoken word has a
// clip in both voices, and a clip really plays where there is a sound device.

#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_varliklari.h"
#include "platform/ses_calar.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString betik = QDir::cleanPath(QStringLiteral(DARE_TEST_VERI "/../../scripts/ses_uret.sh"));

// Runs the clip script once per test program into a folder its tests share.
class SesKlipleri : public ::testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        delete _klasor;
        _klasor = nullptr;
    }

    void SetUp() override
    {
        if (QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty())
            GTEST_SKIP() << "espeak-ng is not installed";
    }

    // Made on first need, so a test that skips for want of a device costs
    // nothing. The build made the clips with the same script already: a
    // copy of them (newer than the script, so it leaves them) saves each
    // test program a minute of speech synthesis, several on a busy machine.
    static bool hazirla()
    {
        if (!_klasor) {
            _klasor = new QTemporaryDir;
            const QString derlemenin = QCoreApplication::applicationDirPath() + u"/../data/assets/ses"_s;
            _sonuc = QFileInfo::exists(derlemenin + u"/uyari.wav"_s) && kopyala(derlemenin, _klasor->path())
                         ? 0
                         : QProcess::execute(u"bash"_s, {betik, _klasor->path()});
        }
        return _sonuc == 0;
    }

    static bool kopyala(const QString& kaynak, const QString& hedef)
    {
        QDirIterator it(kaynak, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString yeni = hedef + u'/' + QDir(kaynak).relativeFilePath(yol);
            if (!QDir().mkpath(QFileInfo(yeni).path()) || !QFile::copy(yol, yeni))
                return false;
        }
        return true;
    }

    static QString yol(const QString& ic) { return QDir(_klasor->path()).filePath(ic); }

    static inline QTemporaryDir* _klasor = nullptr;
    static inline int _sonuc = -1;
};

} // namespace

TEST_F(SesKlipleri, HerKelimeIkiSesteVeUyari)
{
    ASSERT_TRUE(hazirla());
    for (const QString& ses : {u"kadin"_s, u"erkek"_s}) {
        const QDir d(yol(u"konusma/"_s + ses));
        // Exactly the program's words: a clip for a word the program does not
        // know is as wrong as a missing one.
        QStringList dosyalar = d.entryList({u"*.wav"_s}, QDir::Files);
        QStringList beklenen;
        for (const QString& k : Konusma::kelimeler())
            beklenen << k + u".wav"_s;
        dosyalar.sort();
        beklenen.sort();
        EXPECT_EQ(dosyalar, beklenen) << ses.toStdString();
        for (const QString& f : std::as_const(dosyalar))
            EXPECT_GE(QFileInfo(d.filePath(f)).size(), Konusma::enKucukKlip) << f.toStdString();
    }
    EXPECT_GE(QFileInfo(yol(u"uyari.wav"_s)).size(), 4000);
    // The two voices really differ.
    QFile a(yol(u"konusma/kadin/s5.wav"_s)), b(yol(u"konusma/erkek/s5.wav"_s));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), b.readAll());
}

TEST_F(SesKlipleri, IkinciCalismaDokunmaz)
{
    ASSERT_TRUE(hazirla());
    const QString ornek = yol(u"konusma/erkek/hesabiniz.wav"_s);
    const QDateTime once = QFileInfo(ornek).lastModified();
    const QDateTime uyariOnce = QFileInfo(yol(u"uyari.wav"_s)).lastModified();
    QThread::msleep(20);
    EXPECT_EQ(QProcess::execute(u"bash"_s, {betik, _klasor->path()}), 0);
    EXPECT_EQ(QFileInfo(ornek).lastModified(), once);
    EXPECT_EQ(QFileInfo(yol(u"uyari.wav"_s)).lastModified(), uyariOnce);

    // A clip that went missing is made again.
    QFile::remove(ornek);
    EXPECT_EQ(QProcess::execute(u"bash"_s, {betik, _klasor->path()}), 0);
    EXPECT_GE(QFileInfo(ornek).size(), Konusma::enKucukKlip);
}

TEST_F(SesKlipleri, GercekCalma)
{
    if (!SistemSesCalar::cihazVar())
        GTEST_SKIP() << "no audio device on this machine";
    ASSERT_TRUE(hazirla());

    SistemSesCalar calar;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(calar.calBekle(yol(u"konusma/erkek/s5.wav"_s)));
    // A spoken word lasts a good fraction of a second; returning at once
    // would mean it never played.
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_FALSE(calar.calBekle(yol(u"konusma/erkek/yok.wav"_s)));
    EXPECT_TRUE(calar.calBaslat(yol(u"uyari.wav"_s)));
    EXPECT_FALSE(calar.calBaslat(yol(u"yok.wav"_s)));

    // And the same through an announcement, on its own worker.
    ses::klasorleriAyarla(_klasor->path(), _klasor->path());
    auto f = Konusma::soyle({u"s1"_s, QString(), u"s2"_s});
    t.restart();
    while (!f.isFinished() && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    EXPECT_TRUE(f.isFinished());
    EXPECT_GE(t.elapsed(), 400);
    ses::klasorleriAyarla({}, {});
}
