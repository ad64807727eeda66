// The controller test dialog: the page is opened, the dialog waits, the
// result posted by the page is stored the moment it comes and shown, a fault
// can be recorded from it, and closing while waiting leaves nothing behind.

#include "kollar_yardim.h"

#include "core/money/money.h"
#include "ui/shell_yardimci.h"

#include "features/kollar/kol_testi_penceresi.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace kollar_test;
using stok_test::dialogda;

namespace {

class KolTestiDialogu : public KollarFixture
{
protected:
    // Runs the test of `k`, `f` inside its dialog; returns once it closed.
    void testEt(const std::optional<Kol>& k, std::function<void(KolTestiDialog*)> f)
    {
        bool bitti = false;
        // A failed check inside leaves the dialog; it is closed all the same.
        dialogda<KolTestiDialog>([f = std::move(f)](KolTestiDialog* p) {
            QPointer<KolTestiDialog> g(p);
            f(p);
            if (g && g->isVisible())
                g->reject();
        });
        kolTestiAc(ekran, *d, k, [&] { bitti = true; });
        QElapsedTimer gecen;
        gecen.start();
        while (!bitti && gecen.elapsed() < 8000)
            QTest::qWait(10);
        EXPECT_TRUE(bitti);
    }
    static QString sayfaDegerleri(const QUrl& adres)
    {
        const QByteArray html = httpGonder(adres, "GET", "/kol-testi").govde;
        const qsizetype i = html.indexOf("window.DARE=");
        return QString::fromUtf8(html.mid(i, html.indexOf("</script>", i) - i));
    }
    static void bekleKayit(KolTestiDialog* p)
    {
        QElapsedTimer gecen;
        gecen.start();
        while (!p->kayit() && gecen.elapsed() < 2000)
            QTest::qWait(5);
    }
    qsizetype testSayisi() const { return d->kolTestleri.size(); }
};

} // namespace

TEST_F(KolTestiDialogu, AnUnregisteredControllerIsTestedAsPs5AndNeverOffersAFault)
{
    ac();
    testEt(std::nullopt, [&](KolTestiDialog* p) {
        EXPECT_EQ(p->windowTitle(), u"Kol testi · Kayıtlı olmayan kol"_s);
        QTest::qWait(20);
        ASSERT_EQ(acilanlar.size(), 1);
        const QUrl adres(acilanlar[0]);
        EXPECT_EQ(adres.host(), u"127.0.0.1"_s);
        EXPECT_TRUE(stok_test::yazilar(p).contains(
            u"2. İnternet yok; test bu bilgisayarda açıldı. Tarayıcıdaki sayfada tuşları, tetikleri, stickleri ve "
            u"titreşimi dene."_s));
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Test sonucu bekleniyor…"_s));
        EXPECT_TRUE(sayfaDegerleri(adres).startsWith(uR"(window.DARE={"kol":"","model":"ps5","kayit":"/sonuc?t=)"_s));

        const auto c = httpGonder(adres, "POST", "/sonuc", R"({"model":"ps5","sorunlar":[],"rapor":"Tuşlar 17/17"})");
        EXPECT_EQ(c.govde, R"({"tamam":true})");
        bekleKayit(p);
        ASSERT_TRUE(p->kayit());
        EXPECT_FALSE(p->kayit()->kolId);
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Sorun bulunmadı."_s));
        EXPECT_EQ(p->findChild<QPlainTextEdit*>(u"rapor"_s)->toPlainText(), u"Tuşlar 17/17"_s);
        EXPECT_TRUE(p->kapatDugmesi()->isVisible());
        EXPECT_FALSE(p->arizaDugmesi()->isVisible());
        EXPECT_FALSE(p->vazgecDugmesi()->isVisible());
        // Enter takes the default button.
        QTest::keyClick(p, Qt::Key_Return);
    });
    ASSERT_EQ(testSayisi(), 1);
    EXPECT_EQ(d->kolTestleri[0].model, u"ps5"_s);
    EXPECT_TRUE(d->kolTestleri[0].sorunlar.isEmpty());
}

TEST_F(KolTestiDialogu, TwoProblemsOfASoundPs4ControllerOpenAFault)
{
    ac();
    Kol k = *kol(u"k5"_s);
    k.ad = u"Mavi"_s;
    SalonIslemleri::kolKaydet(*d, k);
    testEt(k, [&](KolTestiDialog* p) {
        EXPECT_EQ(p->windowTitle(), u"Kol testi · K05 · Mavi"_s);
        QTest::qWait(20);
        ASSERT_EQ(acilanlar.size(), 1);
        EXPECT_TRUE(sayfaDegerleri(QUrl(acilanlar[0]))
                        .startsWith(uR"(window.DARE={"kol":"K05 · Mavi · PS4","model":"ps4",)"_s));
        httpGonder(QUrl(acilanlar[0]), "POST", "/sonuc", R"({"model":"ps4","sorunlar":["L2","R2"],"rapor":"r"})");
        bekleKayit(p);
        ASSERT_TRUE(p->kayit());
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Kontrol edilmeli: L2, R2"_s));
        ASSERT_TRUE(p->arizaDugmesi()->isVisible());
        EXPECT_TRUE(p->kapatDugmesi()->isVisible());
        p->arizaDugmesi()->click();
    });
    ASSERT_EQ(testSayisi(), 1);
    EXPECT_EQ(d->kolTestleri[0].kolId, u"k5"_s);
    EXPECT_EQ(d->kolTestleri[0].masaId, u"m2"_s);
    const QList<Ariza> arizalar = SalonIslemleri::kolArizalari(*d, u"k5"_s);
    ASSERT_EQ(arizalar.size(), 1);
    EXPECT_EQ(arizalar[0].aciklama, u"Kol testi: L2, R2"_s);
    EXPECT_EQ(kol(u"k5"_s)->durum, KolDurumu::arizali);
    EXPECT_FALSE(kol(u"k5"_s)->masaId);
    EXPECT_EQ(bildirimler(), QStringList{u"K05 · Mavi arızalı olarak işaretlendi."_s});
}

TEST_F(KolTestiDialogu, AControllerInRepairOnlyShowsTheProblems)
{
    ac();
    testEt(kol(u"k4"_s), [&](KolTestiDialog* p) {
        QTest::qWait(20);
        httpGonder(QUrl(acilanlar.value(0)), "POST", "/sonuc", R"({"sorunlar":["Titreşim yok"],"rapor":""})");
        bekleKayit(p);
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Kontrol edilmeli: Titreşim yok"_s));
        EXPECT_FALSE(p->arizaDugmesi()->isVisible());
        p->kapatDugmesi()->click();
    });
    EXPECT_EQ(testSayisi(), 1);
    EXPECT_TRUE(SalonIslemleri::kolArizalari(*d, u"k4"_s).size() == 1); // only the old, solved one
}

TEST_F(KolTestiDialogu, ClosingWhileWaitingCancelsTheTest)
{
    ac();
    tarayiciAcilir = false;
    QUrl adres;
    testEt(kol(u"k1"_s), [&](KolTestiDialog* p) {
        QTest::qWait(20);
        // The browser would not open: the address is there to copy, and the
        // dialog keeps waiting.
        ASSERT_TRUE(p->acilamadi());
        adres = QUrl(acilanlar.value(0));
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Tarayıcı açılamadı. Bu adresi Chrome ya da Edge'de aç:"_s));
        EXPECT_TRUE(stok_test::yazilar(p).contains(adres.toString(QUrl::FullyEncoded)));
        p->yenidenAcDugmesi()->click();
        EXPECT_EQ(acilanlar.size(), 2);
        EXPECT_TRUE(p->acilamadi());
        QTest::keyClick(p, Qt::Key_Escape);
    });
    const auto c = httpGonder(adres, "POST", "/sonuc", R"({"sorunlar":[]})");
    EXPECT_EQ(c.durum, 404);
    EXPECT_EQ(c.govde, "Test bulunamadı. Kasadan yeniden aç.");
    EXPECT_EQ(testSayisi(), 0);
}
