// What every test program gives its tests (tests/ortak/test_main.cpp): a
// home and configuration folders of the run's own, gone at its end, and a
// test's end that leaves no dialog open or awaited for the next; and the
// dialog watcher that answers a dialog however late it comes.

#include "dialog_bekcisi.h"
#include "stok_yardimci.h"

#include "platform/otomatik_baslat.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString cocukCalistir(const QString& suzgec, const QProcessEnvironment& ortam)
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + suzgec, u"--gtest_also_run_disabled_tests"_s});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return u"(bitmedi) "_s + QString::fromUtf8(p.readAll());
    }
    return QString::fromUtf8(p.readAll());
}

} // namespace

// A child's test: writes the program's login entry where the program would.
TEST(TestOrtami, DISABLED_CocukGirdiYazar)
{
    ASSERT_EQ(otomatik_baslat::yaz(u"/opt/dare/zelvanto_dare"_s), std::nullopt);
    std::printf("EV %s\n", qPrintable(QDir::homePath()));
}

// A test program started as a user would start it: its home and folders are
// a scratch folder under the temporary folder, the program's login entry
// lands there, and at the end nothing is left in the user's home nor in the
// temporary folder.
TEST(TestOrtami, ARunLeavesNothingInTheUsersHome)
{
    QTemporaryDir ev;
    QTemporaryDir gecici;
    ASSERT_TRUE(ev.isValid() && gecici.isValid());
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const char* d : {"DARE_TEST_EVI", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                          "XDG_RUNTIME_DIR"})
        ortam.remove(QString::fromLatin1(d));
    ortam.insert(u"HOME"_s, ev.path());
    ortam.insert(u"TMPDIR"_s, gecici.path());
    const QString cikti = cocukCalistir(u"TestOrtami.DISABLED_CocukGirdiYazar"_s, ortam);
    EXPECT_TRUE(cikti.contains(u"[  PASSED  ] 1 test"_s)) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(u"EV "_s + gecici.path() + u'/')) << cikti.toStdString();
    EXPECT_TRUE(QDir(ev.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(ev.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
    EXPECT_TRUE(QDir(gecici.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(gecici.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
}

// A child's tests, in order: the first leaves a modal dialog open and one
// awaited that never comes; the second finds neither.
TEST(TestOrtami, DISABLED_CocukPencereBirakir)
{
    auto* d = new QDialog;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    dialog_bekcisi::bekle<QMessageBox>([](QMessageBox* m) { m->accept(); });
    QTest::qWait(20);
}

TEST(TestOrtami, DISABLED_CocukPencereBulmaz)
{
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // An awaited dialog of the test before is not answered here.
    QMessageBox m(QMessageBox::Question, u"Soru"_s, u"Soru"_s, QMessageBox::Yes | QMessageBox::No);
    QTimer::singleShot(50, &m, [&m] { m.done(QMessageBox::No); });
    EXPECT_EQ(m.exec(), int(QMessageBox::No));
}

// A test's end: the dialog it awaited in vain is its failure, and what it
// left open is closed before the next test starts.
TEST(TestOrtami, ATestsEndClosesItsDialogsAndReportsOneNeverCome)
{
    const QString cikti =
        cocukCalistir(u"TestOrtami.DISABLED_CocukPencere*"_s, QProcessEnvironment::systemEnvironment());
    EXPECT_TRUE(cikti.contains(u"beklenen pencere açılmadı: QMessageBox"_s)) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(u"[  FAILED  ] TestOrtami.DISABLED_CocukPencereBirakir"_s)) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(u"[       OK ] TestOrtami.DISABLED_CocukPencereBulmaz"_s)) << cikti.toStdString();
}

// A busy machine opens the dialog after the watcher has long been waiting:
// it is still answered, not left open for good.
TEST(TestOrtami, ADialogThatComesLateIsStillAnswered)
{
    bool cevaplandi = false;
    stok_test::dialogda<QDialog>([&](QDialog* p) {
        cevaplandi = true;
        p->accept();
    });
    // Longer than any wait a watcher might give up after.
    QTest::qWait(3000);
    QDialog d;
    // Should nothing answer, the test still ends.
    QTimer::singleShot(30000, &d, &QDialog::reject);
    EXPECT_EQ(d.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(cevaplandi);
}
