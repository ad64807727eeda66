// Watching PC screens through the real agent server with agents on loopback:
// the viewer's frames, stepping and recording into a folder of frames with
// its slideshow page, and the wall's watcher bookkeeping.

#include "goruntu_yardim.h"
#include "net/ajan_yardim.h"
#include "stok_yardimci.h"

#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/pc_kontrol/pc_ekran_penceresi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Station pc(const QString& id, const QString& ad)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = u"PC"_s;
    s.alan = u"Salon"_s;
    return s;
}

QByteArray jpeg(QColor renk)
{
    QImage resim(64, 42, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "JPEG");
    return veri;
}

class PcEkranTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        a.paket = Paket::net;
        d->masalar = {pc(u"pc1"_s, u"PC 1"_s), pc(u"pc2"_s, u"PC/2 <Köşe>_ş-1"_s), pc(u"pc3"_s, u"PC 3"_s)};
        for (const QString& id : {u"pc1"_s, u"pc2"_s, u"pc3"_s})
            d->simKodlari.insert(id, u"20000"_s + id.right(1));
        eski = ekran_kaydi::platform();
        ekran_kaydi::platform().belgeler = [this] { return belgeler.path(); };
        ekran_kaydi::platform().klasorAc = [this](const QString& k) {
            acilanlar << k;
            return true;
        };
        jova = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ag = ajan_test::loopbackAgi();
        jova->agAyarla(ag);
        ASSERT_TRUE(jova->baslat());
    }
    void TearDown() override
    {
        ajanlar.clear();
        jova.reset();
        ekran_kaydi::platform() = eski;
        StokFixture::TearDown();
        Tema::sifirla();
    }
    ajan_test::Ajan* bagla(const QString& id)
    {
        auto ajan = std::make_unique<ajan_test::Ajan>(jova->dinlenenPort());
        EXPECT_TRUE(ajan->baglandi);
        ajan->merhaba(d->simKodlari.value(id, QString()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return jova->bagli(id); }, 3000));
        ajanlar[id] = std::move(ajan);
        return ajanlar[id].get();
    }
    static void kareGonder(ajan_test::Ajan* ajan, const QByteArray& veri)
    {
        ajan->gonder(json::Object{{"tip", "ekran"}, {"jpg", json::str(QString::fromLatin1(veri.toBase64()))}});
    }
    QStringList olaylar() const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == u"ekran_izleme"_s)
                l << json::jStr(json::Okuyucu(o)["aciklama"]);
        return l;
    }
    std::unique_ptr<PcEkranPenceresi> izle(const QString& id, const QStringList& siralama = {})
    {
        auto p = std::make_unique<PcEkranPenceresi>(*d, jova.get(), id, siralama, pencere.get());
        p->show();
        bekle();
        return p;
    }
    static QString kayitKoku(const QTemporaryDir& k)
    {
        return k.filePath(u"zelvanto ekran kayıtları"_s);
    }

    QTemporaryDir belgeler;
    QStringList acilanlar;
    ekran_kaydi::Platform eski;
    std::unique_ptr<JovaSunucu> jova;
    std::map<QString, std::unique_ptr<ajan_test::Ajan>> ajanlar;
};

} // namespace

TEST(EkranKaydi, FolderNameKeepsLettersDigitsAndTurkishOnly)
{
    const Tarih an = Tarih::yerel(2026, 3, 9, 7, 5, 3);
    const struct
    {
        QString ad, klasor;
    } vakalar[] = {
        {u"PC 1"_s, u"PC 1 2026-03-09 07.05.03"_s},
        {u"PC/2 <Köşe>_ş-1"_s, u"PC2 Köşe_ş-1 2026-03-09 07.05.03"_s},
        {u" ..\\..\\Gizli: İĞÜ? "_s, u"Gizli İĞÜ 2026-03-09 07.05.03"_s},
        {QString(), u" 2026-03-09 07.05.03"_s},
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(ekran_kaydi::klasorAdi(v.ad, an), v.klasor) << qPrintable(v.ad);
    EXPECT_EQ(ekran_kaydi::kareAdi(1), u"00001.jpg"_s);
    EXPECT_EQ(ekran_kaydi::kareAdi(99999), u"99999.jpg"_s);
    EXPECT_EQ(ekran_kaydi::kareAdi(123456), u"123456.jpg"_s);
}

TEST(EkranKaydi, SlideshowPageShowsTheNameAsTextAndAdvancesEveryTwoSeconds)
{
    const QString sayfa = QString::fromUtf8(ekran_kaydi::oynatSayfasi(
        u"<img src=x onerror=alert(1)></title><script>alert(2)</script>"_s, {u"00001.jpg"_s, u"00002.jpg"_s}));
    EXPECT_FALSE(sayfa.contains(u"<img src=x"_s));
    EXPECT_FALSE(sayfa.contains(u"<script>alert"_s));
    EXPECT_TRUE(sayfa.contains(u"&lt;img src=x onerror=alert(1)&gt;&lt;/title&gt;&lt;script&gt;alert(2)&lt;/script&gt; · 2 "
                               u"görüntü (2 saniyede bir) · "_s));
    EXPECT_TRUE(sayfa.contains(u"<html lang=\"tr\">"_s));
    EXPECT_TRUE(sayfa.contains(u"<meta charset=\"utf-8\">"_s));
    EXPECT_TRUE(sayfa.contains(u"[\"00001.jpg\", \"00002.jpg\"]"_s));
    // The line says every two seconds, and so does the timer.
    EXPECT_TRUE(sayfa.contains(u"}, 2000);"_s));
    EXPECT_FALSE(sayfa.contains(u"1000"_s));
    EXPECT_EQ(sayfa.count(u"<script>"_s), 1);
}

TEST_F(PcEkranTest, RecordingOfThreeFramesLeavesFramesAndPage)
{
    ajan_test::Ajan* ajan = bagla(u"pc1"_s);
    auto p = izle(u"pc1"_s);
    const auto istek = ajan->bekle(u"ekranIste"_s);
    ASSERT_TRUE(istek);
    EXPECT_FALSE(json::jBool(json::Okuyucu(*istek)["kucuk"]));
    EXPECT_EQ(p->gorunum()->yazi(), u"Görüntü bekleniyor…"_s);
    EXPECT_FALSE(p->findChild<QPushButton*>(u"oncekiPc"_s)->isVisible());
    EXPECT_EQ(olaylar(), QStringList{u"PC 1 ekranı kasadan izlendi (Deniz)"_s});
    EXPECT_EQ(p->windowTitle(), u"PC 1 · canlı ekran"_s);

    // Started before any frame: nothing stored yet.
    ASSERT_TRUE(p->kayitDugmesi()->isVisible());
    EXPECT_EQ(p->kayitDugmesi()->text(), u"Kaydet"_s);
    p->kayitDugmesi()->click();
    ASSERT_TRUE(p->kayitKlasoru());
    const QString klasor = *p->kayitKlasoru();
    EXPECT_EQ(QDir::fromNativeSeparators(klasor), kayitKoku(belgeler) + u"/PC 1 2026-03-09 14.30.00"_s);
    EXPECT_TRUE(QDir(klasor).exists());
    EXPECT_EQ(p->kayitDugmesi()->text(), u"Kaydı bitir · 0"_s);
    EXPECT_EQ(olaylar().last(), u"PC 1 ekranı kaydedilmeye başlandı · bu bilgisayara (Deniz)"_s);

    const QList<QByteArray> kareler{jpeg(Qt::red), jpeg(Qt::green), jpeg(Qt::blue)};
    for (const QByteArray& k : kareler) {
        const qint64 once = p->kareSayaci();
        kareGonder(ajan, k);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->kareSayaci() == once + 1; }, 3000));
    }
    EXPECT_TRUE(p->gorunum()->kareVar());
    EXPECT_EQ(p->kayitDugmesi()->text(), u"Kaydı bitir · 3"_s);

    p->kayitDugmesi()->click();
    EXPECT_FALSE(p->kayitKlasoru());
    const QString sayfa = klasor + u"/oynat.html"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return acilanlar.size() == 1; }, 5000));
    EXPECT_EQ(acilanlar, QStringList{klasor});
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files, QDir::Name),
              (QStringList{u"00001.jpg"_s, u"00002.jpg"_s, u"00003.jpg"_s, u"oynat.html"_s}));
    for (int i = 0; i < 3; ++i) {
        QFile f(klasor + u'/' + ekran_kaydi::kareAdi(i + 1));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kareler[i]) << i;
    }
    QFile f(sayfa);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u"PC 1 · 3 görüntü (2 saniyede bir)"_s));
    EXPECT_EQ(olaylar().last(), u"PC 1 ekran kaydı bitti · 3 görüntü · "_s + klasor);
    EXPECT_EQ(p->kayitDugmesi()->text(), u"Kaydet"_s);
    EXPECT_EQ(p->kareSayaci(), 0);
}

TEST_F(PcEkranTest, SteppingWrapsEndsTheRecordingAndMovesTheWatcher)
{
    bagla(u"pc1"_s);
    bagla(u"pc3"_s);
    const QStringList sira{u"pc1"_s, u"pc2"_s, u"pc3"_s};
    auto p = izle(u"pc3"_s, sira);
    EXPECT_TRUE(p->findChild<QPushButton*>(u"oncekiPc"_s)->isVisible());
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 1);
    p->findChild<QPushButton*>(u"sonrakiPc"_s)->click();
    bekle();
    EXPECT_EQ(p->id(), u"pc1"_s);
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 0);
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 1);

    // Recording on the first PC, then back to the last: the recording ends
    // without opening the folder and the next PC is not recorded.
    p->_kayitBaslat();
    ASSERT_TRUE(p->kayitKlasoru());
    const QString klasor = *p->kayitKlasoru();
    kareGonder(ajanlar[u"pc1"_s].get(), jpeg(Qt::yellow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->kareSayaci() == 1; }, 3000));
    p->findChild<QPushButton*>(u"oncekiPc"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->id() == u"pc3"_s; }, 5000));
    EXPECT_FALSE(p->kayitKlasoru());
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_TRUE(QFile::exists(klasor + u"/oynat.html"_s));
    EXPECT_TRUE(QFile::exists(klasor + u"/00001.jpg"_s));
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 0);
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 1);
    kareGonder(ajanlar[u"pc3"_s].get(), jpeg(Qt::cyan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->gorunum()->kareVar(); }, 3000));
    EXPECT_EQ(p->kareSayaci(), 0);
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(olaylar().filter(u"ekranı kasadan izlendi"_s).size(), 3);

    // A PC not in the list steps from the first place; closing lets go.
    p->done(QDialog::Accepted);
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 0);
}

TEST_F(PcEkranTest, WhatTheViewerShowsWithoutAFrame)
{
    // No agent on the PC: the request's error text.
    auto p = izle(u"pc2"_s);
    EXPECT_FALSE(p->gorunum()->yazi().isEmpty());
    EXPECT_EQ(p->durum(), p->gorunum()->yazi());
    EXPECT_NE(p->gorunum()->yazi(), u"Görüntü bekleniyor…"_s);
    p.reset();
    EXPECT_EQ(jova->izleyiciler(u"pc2"_s), 0);

    // No agent server at all.
    PcEkranPenceresi yok(*d, nullptr, u"pc1"_s, {}, pencere.get());
    EXPECT_EQ(yok.gorunum()->yazi(), u"zelvanto QOR bağlantısı kapalı."_s);

    // A cashier sees no recording button.
    girisYap(u"Kerem"_s);
    auto k = izle(u"pc1"_s);
    EXPECT_FALSE(k->kayitDugmesi()->isVisible());
    k->_kayitBaslat();
    EXPECT_FALSE(k->kayitKlasoru());
}

TEST_F(PcEkranTest, ARecordingThatCannotStartSaysWhy)
{
    bagla(u"pc1"_s);
    auto p = izle(u"pc1"_s);
    ekran_kaydi::platform().belgeler = [] { return QString(); };
    p->_kayitBaslat();
    EXPECT_FALSE(p->kayitKlasoru());
    bekle();
    // The notice shows on the viewer's own window.
    const QString b = BildirimKutusu::pencereninki(p.get())->gorunen();
    EXPECT_TRUE(b.startsWith(u"Kayıt başlatılamadı: "_s)) << qPrintable(b);
    EXPECT_FALSE(olaylar().last().contains(u"kaydedilmeye"_s));
}

TEST_F(PcEkranTest, ClosingWhileRecordingStillWritesThePage)
{
    ajan_test::Ajan* ajan = bagla(u"pc1"_s);
    auto p = izle(u"pc1"_s);
    kareGonder(ajan, jpeg(Qt::magenta));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->gorunum()->kareVar(); }, 3000));
    p->_kayitBaslat();
    // The frame on screen becomes the first file at once.
    EXPECT_EQ(p->kareSayaci(), 1);
    const QString klasor = *p->kayitKlasoru();
    p.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor + u"/oynat.html"_s); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar().last().contains(u"ekran kaydı bitti · 1 görüntü"_s); }, 3000));
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 0);
}

TEST_F(PcEkranTest, WallRegistersEachConnectedPcOnceAndLetsGoOfAll)
{
    ajan_test::Ajan* a1 = bagla(u"pc1"_s);
    bagla(u"pc3"_s);
    d->oturumlar.insert(u"pc3"_s, Session(*d->stationById(u"pc3"_s), saat::simdi(), SessionConfig{}));
    auto duvar = std::make_unique<TopluEkran>(*d, jova.get(), pencere.get());
    duvar->show();
    bekle();
    EXPECT_EQ(duvar->baslik()->text(), u"Bütün PC ekranları · 2 / 3 bağlı"_s);
    // The title bar says it too, not the program's name.
    EXPECT_EQ(duvar->windowTitle(), duvar->baslik()->text());
    EXPECT_EQ(duvar->tutucular().keys(), (QList<QString>{u"pc1"_s, u"pc3"_s}));
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 1);
    const auto istek = a1->bekle(u"ekranIste"_s);
    ASSERT_TRUE(istek);
    EXPECT_TRUE(json::jBool(json::Okuyucu(*istek)["kucuk"]));

    QStringList altlar;
    for (QLabel* l : duvar->findChildren<QLabel*>(u"karoAlti"_s))
        altlar << l->text();
    EXPECT_EQ(altlar, (QStringList{u"PC 1 · boş"_s, u"PC/2 <Köşe>_ş-1 · boş"_s, u"PC 3 · dolu"_s}));

    // A second round asks again but registers nobody twice.
    duvar->_iste();
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 1);

    // The viewer opened from a tile shares the holder and steps through the
    // PCs connected at the last redraw.
    dialogda<PcEkranPenceresi>([&](PcEkranPenceresi* p) {
        EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 2);
        kareGonder(a1, jpeg(Qt::darkGreen));
        EXPECT_TRUE(QTest::qWaitFor([&] { return p->gorunum()->kareVar(); }, 3000));
        p->findChild<QPushButton*>(u"sonrakiPc"_s)->click();
        bekle();
        EXPECT_EQ(p->id(), u"pc3"_s);
        EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 1);
        p->accept();
    });
    duvar->_dokun(u"pc1"_s);
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 1);
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 1);
    bool resimli = false;
    for (KareGorunumu* g : duvar->findChildren<KareGorunumu*>())
        resimli = resimli || g->kareVar();
    EXPECT_TRUE(resimli);
    // A PC not connected opens nothing.
    duvar->_dokun(u"pc2"_s);

    duvar->done(QDialog::Accepted);
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 0);
    EXPECT_EQ(jova->izleyiciler(u"pc3"_s), 0);
    duvar.reset();
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 0);
}

TEST_F(PcEkranTest, WallWithoutServerOrPcs)
{
    bagla(u"pc1"_s);
    // Opening writes its event; without a server nothing is registered.
    dialogda<TopluEkran>([](TopluEkran* w) {
        EXPECT_TRUE(w->tutucular().isEmpty());
        EXPECT_EQ(w->baslik()->text(), u"Bütün PC ekranları · 0 / 3 bağlı"_s);
        QStringList yazilar;
        for (KareGorunumu* g : w->findChildren<KareGorunumu*>())
            if (g->isVisibleTo(w))
                yazilar << g->yazi();
        EXPECT_EQ(yazilar, QStringList(3, u"Bağlı değil"_s));
        w->accept();
    });
    topluEkranIzle(pencere.get(), *d, nullptr);
    EXPECT_EQ(olaylar(), QStringList{u"Bütün PC ekranları kasadan izlendi (Deniz)"_s});
    EXPECT_EQ(jova->izleyiciler(u"pc1"_s), 0);

    d->masalar.clear();
    TopluEkran bos(*d, jova.get(), pencere.get());
    EXPECT_TRUE(bos.findChild<QLabel*>(u"pcYok"_s));
    EXPECT_EQ(bos.baslik()->text(), u"Bütün PC ekranları · 0 / 0 bağlı"_s);
}

class PcEkranCizim : public PcEkranTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PcEkranCizim, ViewerAndWall)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    ajan_test::Ajan* a1 = bagla(u"pc1"_s);
    bagla(u"pc3"_s);
    pencere->resize(1280, 800);
    pencere->show();
    auto p = izle(u"pc1"_s, {u"pc1"_s, u"pc3"_s});
    kareGonder(a1, jpeg(QColor(0x33, 0x66, 0x99)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->gorunum()->kareVar(); }, 3000));
    p->_kayitBaslat();
    goruntu::kaydetVeDenetle(p.get(), u"pc_ekran_penceresi"_s, GetParam());
    p.reset();
    // The recording's page is written before the store goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar().last().contains(u"ekran kaydı bitti"_s); }, 5000));
    TopluEkran duvar(*d, jova.get(), pencere.get());
    duvar.show();
    kareGonder(a1, jpeg(QColor(0x99, 0x33, 0x66)));
    QTest::qWait(100);
    goruntu::kaydetVeDenetle(&duvar, u"toplu_ekran"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, PcEkranCizim, ::testing::Bool());
