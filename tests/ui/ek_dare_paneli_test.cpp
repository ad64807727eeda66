// The "Ek kasa" settings section on its own: the switch and the server
// block, connected registers by their last request, the allowed-tables
// dialog, and turning this PC into a secondary register only after the
// closing save.

#include "core/ek_dare_yardim.h"
#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_sunucusu.h"
#include "features/ayarlar/ek_dare_paneli.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "ui/ayarlar_yardim.h"
#include "ui/goruntu_yardim.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ayarlar_test::DialogCevabi;
using ayarlar_test::onayla;

namespace {

class EkDarePaneliTest : public ek_dare_test::EkDareTest
{
public:
    void SetUp() override
    {
        EkDareTest::SetUp();
        ayar.ekDareKodu = u"123456"_s;
        ayar.ekKasalar.clear();
        ayar.moduller[Modul::ekDare] = true;
        sunucu = std::make_unique<EkDareSunucusu>(*d, ayar);
        ASSERT_TRUE(klasor.isValid());
    }

    std::unique_ptr<EkDarePaneli> panel(EkDarePaneli::Kapanis k = {})
    {
        if (!k.kaydet)
            k.kaydet = [](auto bitince) { bitince(std::nullopt); };
        if (!k.bitir)
            k.bitir = [this] { ++bitti; };
        k.klasor = klasor.path();
        auto p = std::make_unique<EkDarePaneli>(ayar, sunucu.get(), k);
        p->resize(760, 560);
        return p;
    }

    QString esle(const QString& ad)
    {
        (void)sunucu->eslestir(json::Object{{"kod", json::str(ayar.ekDareKoduAl())},
                                                             {"ad", json::str(ad)}},
                                                u"10.0.0.9"_s);
        return ayar.ekKasalar.last().id;
    }

    void TearDown() override
    {
        Tema::sifirla();
        EkDareTest::TearDown();
    }

    // Draws the widget in the program's light theme, then again after a
    // switch to the dark one, and checks both.
    static void ikiTemadaCiz(QWidget* w, const QString& ad)
    {
        for (const Parlaklik p : {Parlaklik::acik, Parlaklik::koyu}) {
            zelvantoTheme(p).uygula();
            QCoreApplication::processEvents();
            goruntu::kaydetVeDenetle(w, ad, p == Parlaklik::koyu);
        }
        Tema::sifirla();
    }

    std::unique_ptr<EkDareSunucusu> sunucu;
    QTemporaryDir klasor;
    int bitti = 0;
};

TEST_F(EkDarePaneliTest, ServerBlockFollowsTheSwitch)
{
    ayar.moduller[Modul::ekDare] = false;
    auto p = panel();
    EXPECT_FALSE(p->sunucuBlogu());
    EXPECT_TRUE(p->ekKasaYapDugmesi()->isVisibleTo(p.get()));
    ayar.modulDegistir(Modul::ekDare, true);
    ASSERT_TRUE(p->sunucuBlogu());
    EXPECT_EQ(p->kodYazisi()->text(), u"123456"_s);
    EXPECT_EQ(p->adresYazisi()->text(), u"—"_s); // the lookup has not answered yet
    EXPECT_FALSE(p->hataYazisi());
    EXPECT_TRUE(p->satirlar().isEmpty());

    // "Yeni kod" shows the new code at once.
    p->yeniKodDugmesi()->click();
    EXPECT_NE(p->kodYazisi()->text(), u"123456"_s);
    EXPECT_EQ(p->kodYazisi()->text(), ayar.ekDareKodu);
    EXPECT_EQ(p->kodYazisi()->text().size(), 6);
    ayar.modulDegistir(Modul::ekDare, false);
    EXPECT_FALSE(p->sunucuBlogu());
}

TEST_F(EkDarePaneliTest, FailedStartShowsItsText)
{
    QTcpServer baskasi;
    ASSERT_TRUE(baskasi.listen(QHostAddress::LocalHost, 0));
    EkDareSunucusu::Ag a;
    a.adres = QHostAddress::LocalHost;
    a.port = baskasi.serverPort();
    sunucu->agAyarla(a);
    sunucu->kontrol();
    auto p = panel();
    ASSERT_TRUE(p->hataYazisi());
    EXPECT_EQ(p->hataYazisi()->text(), *sunucu->hata());
    EXPECT_EQ(p->hataYazisi()->palette().color(QPalette::WindowText), DareRenk::c(renk().uyari));
}

TEST_F(EkDarePaneliTest, ConnectedWhileHeardFromWithinSixSeconds)
{
    const QString id = esle(u"Bar"_s);
    auto p = panel();
    struct Satir
    {
        qint64 sonraSn;
        QString durum;
        QRgb renk;
    };
    const QList<Satir> satirlar{
        {0, u"Bağlı · henüz masa verilmedi"_s, renk().basari},
        {5, u"Bağlı · henüz masa verilmedi"_s, renk().basari},
        {2, u"Bağlı değil · henüz masa verilmedi"_s, renk().yaziSoluk}, // 7 s after
    };
    for (const Satir& s : satirlar) {
        saat::ilerletSn(s.sonraSn);
        p->yenile();
        ASSERT_EQ(p->satirlar().size(), 1);
        const QLabel* durum = p->satirlar()[0].durum;
        EXPECT_EQ(durum->text(), s.durum);
        EXPECT_EQ(durum->palette().color(QPalette::WindowText), DareRenk::c(s.renk)) << s.durum.toStdString();
    }
    EXPECT_EQ(p->satirlar()[0].ad->text(), u"Bar"_s);
    EXPECT_EQ(p->satirlar()[0].id, id);

    // A register never seen since the start is not connected either.
    EkDareCihazi eski = ek_dare_test::kasa(u"eski"_s);
    eski.ad = u"Depo"_s;
    ayar.ekKasalar.append(eski);
    ayar.bildir();
    ASSERT_EQ(p->satirlar().size(), 2);
    EXPECT_EQ(p->satirlar()[1].durum->text(), u"Bağlı değil · bütün masalar"_s);
    ikiTemadaCiz(p.get(), u"ek_dare_paneli"_s);
}

TEST_F(EkDarePaneliTest, AllowedTablesRead)
{
    EXPECT_EQ(EkDarePaneli::masaYazisi(std::nullopt), u"bütün masalar"_s);
    EXPECT_EQ(EkDarePaneli::masaYazisi(QStringList()), u"henüz masa verilmedi"_s);
    EXPECT_EQ(EkDarePaneli::masaYazisi(QStringList{u"a"_s, u"b"_s, u"c"_s}), u"3 masa"_s);
}

TEST_F(EkDarePaneliTest, AllowedTablesDialogChoosesByRoom)
{
    const QList<EkDareMasaPenceresi::Oda> odalar{
        {u"Salon"_s, {{u"ps1"_s, u"Masa 1"_s}, {u"ps2"_s, u"Masa 2"_s}}, {u"PS5"_s, u"PS5"_s}},
        {u"Net"_s, {{u"pc1"_s, u"PC 1"_s}}, {u"PC"_s}},
    };
    EkDareMasaPenceresi p(u"Bar"_s, odalar, QStringList());
    EXPECT_EQ(p.windowTitle(), u"Bar · yönetebileceği masalar"_s);
    EXPECT_FALSE(p.butunSecimi()->secili());
    EXPECT_TRUE(p.seciliSecimi()->secili());
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled()); // chosen tables, none chosen

    p.masayiDegistir(u"ps2"_s);
    EXPECT_TRUE(p.kaydetDugmesi()->isEnabled());
    // Some of the room chosen: the room button takes all, then none.
    p.odaDugmeleri()[0]->click();
    EXPECT_EQ(p.sonuc(), (QStringList{u"ps1"_s, u"ps2"_s}));
    p.odaDugmeleri()[0]->click();
    EXPECT_EQ(p.sonuc(), QStringList());
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled());
    p.odaDugmeleri()[1]->click();
    EXPECT_EQ(p.sonuc(), QStringList{u"pc1"_s});
    ASSERT_EQ(p.masaSecimleri().size(), 3);
    EXPECT_EQ(p.masaSecimleri()[2]->altEtiket(), u"PC"_s);
    EXPECT_TRUE(p.masaSecimleri()[2]->secili());
    ikiTemadaCiz(&p, u"ek_dare_masalar"_s);

    p.butunSecimi()->click();
    EXPECT_TRUE(p.butun());
    EXPECT_TRUE(p.kaydetDugmesi()->isEnabled());
    EXPECT_EQ(p.sonuc(), std::nullopt);
    EXPECT_TRUE(p.masaSecimleri().isEmpty());
}

TEST_F(EkDarePaneliTest, DialogsChangeTheRegisterThroughTheServer)
{
    const QString id = esle(u"Bar"_s);
    auto p = panel();
    {
        auto cevap = std::make_unique<DialogCevabi>([](QWidget* m) {
            auto* pencere = qobject_cast<EkDareMasaPenceresi*>(m);
            ASSERT_TRUE(pencere);
            pencere->masayiDegistir(u"ps1"_s);
            pencere->masayiDegistir(u"ps3"_s);
            pencere->kaydetDugmesi()->click();
        });
        p->satirlar()[0].masalar->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevap->acildi(); }, 3000));
        QTest::qWait(50);
    }
    EXPECT_EQ(ayar.ekKasalar[0].masalar, (QStringList{u"ps1"_s, u"ps3"_s}));
    EXPECT_EQ(p->satirlar()[0].durum->text(), u"Bağlı · 2 masa"_s);

    // Renaming: a blank name keeps the old one.
    for (const QString& yazilan : {u"   "_s, u" Teras "_s}) {
        auto cevap = std::make_unique<DialogCevabi>([yazilan](QWidget* m) {
            auto* satir = m->findChild<QLineEdit*>();
            ASSERT_TRUE(satir);
            EXPECT_EQ(m->findChild<QLabel*>()->text().isEmpty(), false);
            satir->setText(yazilan);
            for (QPushButton* b : m->findChildren<QPushButton*>())
                if (b->text() == u"Kaydet"_s)
                    b->click();
        });
        p->satirlar()[0].adlandir->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevap->acildi(); }, 3000));
        QTest::qWait(50);
    }
    EXPECT_EQ(ayar.ekKasalar[0].ad, u"Teras"_s);
    EXPECT_EQ(p->satirlar()[0].ad->text(), u"Teras"_s);
    {
        auto cevap = onayla(true);
        p->satirlar()[0].kaldir->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ayar.ekKasalar.isEmpty(); }, 3000));
    }
    EXPECT_TRUE(ayar.ekKasalar.isEmpty());
    EXPECT_TRUE(p->satirlar().isEmpty());
    EXPECT_FALSE(sunucu->sonGorulme().contains(id));
}

TEST_F(EkDarePaneliTest, BecomingASecondaryRegisterSavesFirst)
{
    QStringList sira;
    EkDarePaneli::Kapanis k;
    std::optional<QString> kayitHatasi = u"disk dolu"_s;
    k.kaydet = [&](auto bitince) {
        sira << u"kaydet"_s;
        bitince(kayitHatasi);
    };
    k.bitir = [&] {
        sira << (QFile::exists(klasor.filePath(u"ek_dare.json"_s)) ? u"dosya, bitir"_s : u"bitir"_s);
    };
    auto p = panel(k);
    // The save fails: the PC stays a main register and the program runs on.
    {
        // The warning is answered only once the question is.
        std::unique_ptr<DialogCevabi> uyari;
        auto cevap = onayla(true, [&] {
            uyari = std::make_unique<DialogCevabi>([](QWidget* m) { qobject_cast<QDialog*>(m)->accept(); });
        });
        p->ekKasaYap();
        ASSERT_TRUE(uyari && uyari->acildi());
    }
    EXPECT_EQ(sira, QStringList{u"kaydet"_s});
    EXPECT_FALSE(QFile::exists(klasor.filePath(u"ek_dare.json"_s)));

    kayitHatasi.reset();
    {
        auto cevap = onayla(true);
        p->ekKasaYap();
    }
    EXPECT_EQ(sira, (QStringList{u"kaydet"_s, u"kaydet"_s, u"dosya, bitir"_s}));
    const auto a = EkDareAyari::oku(klasor.path());
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->eslesti());
    EXPECT_TRUE(a->adres.isEmpty() && a->ad.isEmpty() && a->isletme.isEmpty());
}

} // namespace
