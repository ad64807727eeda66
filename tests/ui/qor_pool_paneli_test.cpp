// The pool-tablet panel: a code for every billiard table, the tablets'
// connections through the real server, the QR code read back by a real
// decoder, and the code's renewal with its question.

#include "goruntu_yardim.h"
#include "net/qor_pool_yardim.h"
#include "stok_yardimci.h"

#include "features/pool/qor_pool_paneli.h"
#include "features/shell/ortak_dialoglar.h"

#include <QProcess>
#include <QTcpServer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Station masa(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Salon"_s;
    return s;
}

class QorPoolPaneliTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->masalar = {masa(u"m1"_s, u"Masa 1"_s, u"Pool"_s), masa(u"ps1"_s, u"PC 1"_s, u"PC"_s),
                      masa(u"m2"_s, u"Masa 2"_s, u"Pool"_s), masa(u"s1"_s, u"Snooker 1"_s, u"Snooker"_s),
                      masa(u"ps2"_s, u"PC 2"_s, u"PC"_s)};
        a.paket = Paket::multi;
        a.modulDegistir(Modul::qorPool, true);
    }
    void TearDown() override
    {
        pool.reset();
        StokFixture::TearDown();
        Tema::sifirla();
    }
    void sunucuKur()
    {
        pool = std::make_unique<QorPool>(*d, a);
        QorPool::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        ag.tik = std::chrono::hours(1);
        pool->agAyarla(ag);
        pool->kontrol();
        ASSERT_TRUE(pool->dinliyor());
    }
    QorPoolPaneli* panelAc()
    {
        panel = goster(new QorPoolPaneli(*d, pool.get()));
        bekle();
        return panel;
    }
    QWidget* satir(const QString& id) const
    {
        for (QWidget* w : panel->findChildren<QWidget*>(u"poolSatiri"_s))
            if (w->isVisible() && w->property("masa").toString() == id)
                return w;
        return nullptr;
    }
    template <typename T = QLabel>
    T* ici(const QString& id, const QString& ad) const
    {
        QWidget* s = satir(id);
        return s ? s->findChild<T*>(ad) : nullptr;
    }
    QString baslik() const { return panel->findChild<QLabel*>(u"poolAdres"_s)->text(); }

    std::unique_ptr<QorPool> pool;
    QorPoolPaneli* panel = nullptr;
};

} // namespace

TEST_F(QorPoolPaneliTest, EveryBilliardTableGetsItsOwnCode)
{
    // Client stations' agent codes exist first; no tablet code may repeat one.
    QSet<QString> ajanKodlari{d->simKodu(u"ps1"_s), d->simKodu(u"ps2"_s)};
    panelAc();
    QStringList sira;
    for (QWidget* w : panel->findChildren<QWidget*>(u"poolSatiri"_s))
        if (w->isVisible())
            sira << w->property("masa").toString();
    EXPECT_EQ(sira, (QStringList{u"m1"_s, u"m2"_s, u"s1"_s}));
    QSet<QString> kodlar;
    for (const QString& id : sira) {
        const QString kod = ici(id, u"poolKodu"_s)->text();
        EXPECT_EQ(kod, d->poolKodu(id));
        EXPECT_EQ(kod.size(), 6);
        EXPECT_FALSE(ajanKodlari.contains(kod)) << qPrintable(id);
        kodlar << kod;
    }
    EXPECT_EQ(kodlar.size(), 3);

    // A renewed code is new and still clashes with nothing.
    dialogda<OnayDialog>([](OnayDialog* o) {
        EXPECT_TRUE(yazilar(o).contains(
            u"Masa 2 için yeni tablet kodu üretilsin mi? Masadaki tablet yeni kodla yeniden eşleşmeli."_s));
        o->evetDugmesi()->click();
    });
    const QString eski = d->poolKodu(u"m2"_s);
    ici<QPushButton>(u"m2"_s, u"poolKoduYenile"_s)->click();
    bekle();
    const QString yeni = ici(u"m2"_s, u"poolKodu"_s)->text();
    EXPECT_NE(yeni, eski);
    EXPECT_EQ(yeni, d->poolKodu(u"m2"_s));
    EXPECT_FALSE(ajanKodlari.contains(yeni));
    EXPECT_NE(yeni, d->poolKodu(u"m1"_s));
    EXPECT_NE(yeni, d->poolKodu(u"s1"_s));

    // Refused: nothing changes.
    dialogda<OnayDialog>([](OnayDialog* o) { o->hayirDugmesi()->click(); });
    ici<QPushButton>(u"m2"_s, u"poolKoduYenile"_s)->click();
    bekle();
    EXPECT_EQ(d->poolKodu(u"m2"_s), yeni);
}

// A venue without billiard tables is told so under the address line; the
// first billiard table's row replaces the line.
TEST_F(QorPoolPaneliTest, WithoutBilliardTablesThePanelSaysSo)
{
    const QList<Station> hepsi = d->masalar;
    d->masalar = {hepsi[1], hepsi[4]};
    panelAc();
    const auto* bos = panel->findChild<QLabel*>(u"poolMasaYok"_s);
    ASSERT_NE(bos, nullptr);
    EXPECT_TRUE(bos->isVisible());
    EXPECT_EQ(bos->text(), u"Henüz bilardo masası yok. Bilardo masası ekleyince tablet kodu burada çıkar."_s);
    d->masalar = hepsi;
    panel->yenile();
    bekle();
    EXPECT_EQ(panel->findChild<QLabel*>(u"poolMasaYok"_s), nullptr);
    EXPECT_NE(satir(u"m1"_s), nullptr);
}

// The rows are built anew on every change of the store or of a tablet's
// connection: the button the keyboard was on keeps the focus, on its table.
TEST_F(QorPoolPaneliTest, ARedrawKeepsTheKeyboardOnItsButton)
{
    panelAc();
    panel->adreslerGeldi({u"http://192.168.1.20:47806"_s});
    bekle();
    QApplication::setActiveWindow(pencere.get());
    for (const auto& [id, ad] : {std::pair{u"m2"_s, u"poolKoduYenile"_s}, std::pair{u"s1"_s, u"qrGoster"_s}}) {
        SCOPED_TRACE((id + u' ' + ad).toStdString());
        auto* dugme = ici<QPushButton>(id, ad);
        ASSERT_NE(dugme, nullptr);
        dugme->setFocus();
        ASSERT_TRUE(dugme->hasFocus());
        panel->yenile();
        bekle();
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_NE(odak, dugme);
        EXPECT_EQ(odak, ici<QPushButton>(id, ad));
    }
}

TEST_F(QorPoolPaneliTest, WithoutTheServerNothingIsConnectedAndNoQr)
{
    panelAc();
    EXPECT_EQ(baslik(), u"Tabletin açacağı adres: bulunamadı"_s);
    for (const QString& id : {u"m1"_s, u"m2"_s, u"s1"_s}) {
        EXPECT_EQ(ici(id, u"poolDurumu"_s)->text(), u"Bağlı değil"_s);
        EXPECT_FALSE(ici<QPushButton>(id, u"qrGoster"_s)->isEnabled());
        EXPECT_TRUE(ici<QPushButton>(id, u"poolKoduYenile"_s)->isEnabled());
    }
}

TEST_F(QorPoolPaneliTest, TabletConnectionFollowsTheServerAndSurvivesARenewal)
{
    sunucuKur();
    panelAc();
    pool_test::Tablet t(pool->dinlenenPort());
    ASSERT_TRUE(t.baglandi);
    t.merhaba(json::str(d->poolKodu(u"m1"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pool->tabletSayisi(u"m1"_s) == 1; }, 3000));
    bekle();
    EXPECT_EQ(ici(u"m1"_s, u"poolDurumu"_s)->text(), u"Tablet bağlı"_s);
    EXPECT_EQ(ici(u"m2"_s, u"poolDurumu"_s)->text(), u"Bağlı değil"_s);

    dialogda<OnayDialog>([](OnayDialog* o) { o->evetDugmesi()->click(); });
    const QString eski = d->poolKodu(u"m1"_s);
    ici<QPushButton>(u"m1"_s, u"poolKoduYenile"_s)->click();
    bekle();
    EXPECT_NE(ici(u"m1"_s, u"poolKodu"_s)->text(), eski);
    EXPECT_EQ(ici(u"m1"_s, u"poolDurumu"_s)->text(), u"Tablet bağlı"_s);

    t.ws.close();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bekle(1);
            return ici(u"m1"_s, u"poolDurumu"_s) && ici(u"m1"_s, u"poolDurumu"_s)->text() == u"Bağlı değil"_s;
        },
        3000));
}

TEST_F(QorPoolPaneliTest, QrCodeReadsBackAsTheFirstAddressWithTheCode)
{
    const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (zbar.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    sunucuKur();
    panelAc();
    panel->adreslerGeldi({u"http://192.168.1.20:47806"_s, u"http://10.0.0.5:47806"_s});
    bekle();
    EXPECT_EQ(baslik(), u"Tabletin açacağı adres: http://192.168.1.20:47806  ·  http://10.0.0.5:47806"_s);
    ASSERT_TRUE(ici<QPushButton>(u"s1"_s, u"qrGoster"_s)->isEnabled());

    const QString beklenen = u"http://192.168.1.20:47806/?kod="_s + d->poolKodu(u"s1"_s);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"qr.png"_s);
    dialogda<QrPenceresi>([&](QrPenceresi* p) {
        EXPECT_EQ(p->width(), 320);
        EXPECT_EQ(p->resim()->size(), QSize(264, 264));
        EXPECT_EQ(p->findChild<QLabel*>(u"qrAdres"_s)->text(), beklenen);
        EXPECT_TRUE(p->resim()->grab().toImage().save(dosya));
        p->findChild<QPushButton*>(u"kapat"_s)->click();
    });
    ici<QPushButton>(u"s1"_s, u"qrGoster"_s)->click();
    bekle();

    QProcess z;
    z.start(zbar, {u"--raw"_s, u"-q"_s, dosya});
    ASSERT_TRUE(z.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), beklenen);
}

TEST_F(QorPoolPaneliTest, AStartFailureReplacesTheAddressLine)
{
    // Another listener holds the port the server wants.
    QTcpServer dolu;
    ASSERT_TRUE(dolu.listen(QHostAddress::LocalHost));
    pool = std::make_unique<QorPool>(*d, a);
    QorPool::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = dolu.serverPort();
    pool->agAyarla(ag);
    pool->kontrol();
    ASSERT_TRUE(pool->hata());
    panelAc();
    EXPECT_EQ(baslik(), *pool->hata());
    EXPECT_EQ(ici(u"m1"_s, u"poolKodu"_s)->text().size(), 6);
}

class QorPoolPaneliCizim : public QorPoolPaneliTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(QorPoolPaneliCizim, PanelAndQrDialog)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    sunucuKur();
    panelAc();
    panel->adreslerGeldi({u"http://192.168.1.20:47806"_s});
    pencere->resize(1000, 420);
    goruntu::kaydetVeDenetle(pencere.get(), u"qor_pool_paneli"_s, GetParam());
    QrPenceresi p(u"Masa 1"_s, u"http://192.168.1.20:47806/?kod="_s + d->poolKodu(u"m1"_s), pencere.get());
    p.show();
    goruntu::kaydetVeDenetle(&p, u"qr_penceresi"_s, GetParam());
    p.hide();
    // A venue without billiard tables.
    d->masalar = {d->masalar[1], d->masalar[4]};
    panel->yenile();
    goruntu::kaydetVeDenetle(pencere.get(), u"qor_pool_paneli_masasiz"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, QorPoolPaneliCizim, ::testing::Bool());
