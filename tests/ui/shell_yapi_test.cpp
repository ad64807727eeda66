// The building blocks: their arithmetic, the locked manager screens and the
// notice queue.

#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/sutun_grafik.h"
#include "features/shell/tema.h"
#include "features/shell/yan_panelli_duzen.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_kilidi.h"
#include "features/shell/yontem_sayim_satiri.h"
#include "shell_yardimci.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

TEST(ShellYapi, YontemSayimSonucSatiri)
{
    using D = YontemSayimSatiri::Durum;
    const auto s = [](std::optional<qint64> kurus) { return YontemSayimSatiri::sonucSatiri(150000, kurus); };
    EXPECT_EQ(s(150000).metin, u"Olması gereken 1.500 TL · tutuyor");
    EXPECT_EQ(s(150000).durum, D::tutuyor);
    EXPECT_EQ(s(145000).metin, u"Olması gereken 1.500 TL · fark −50 TL");
    EXPECT_EQ(s(145000).durum, D::fark);
    EXPECT_EQ(s(150050).metin, u"Olması gereken 1.500 TL · fark +0,50 TL");
    EXPECT_EQ(s(std::nullopt).metin, u"Olması gereken 1.500 TL");
    EXPECT_EQ(s(std::nullopt).durum, D::sayilmadi);

    // The row recomputes as the cashier types.
    YontemSayimSatiri satir(QStringLiteral("Nakit"), QStringLiteral("Çekmecedeki para"), std::nullopt, {}, 150000);
    shell_test::yaz(satir.kutu()->alan(), QStringLiteral("1.500"));
    EXPECT_EQ(satir.sonucMetni(), u"Olması gereken 1.500 TL · tutuyor");
    // A text that does not read counts as nothing counted, not as the
    // amount of a keystroke earlier.
    shell_test::yaz(satir.kutu()->alan(), QStringLiteral(",5,"));
    EXPECT_EQ(satir.sonucMetni(), u"Olması gereken 1.500 TL");
}

TEST(ShellYapi, CubukListeHesabi)
{
    QList<CubukListe::Satir> satirlar;
    for (int i = 1; i <= 12; ++i)
        satirlar.append({QStringLiteral("Ürün %1").arg(i), double(i * 10), QString()});
    const CubukListe::Hesap h = CubukListe::hesapla(satirlar, 10);
    ASSERT_EQ(h.gosterilen.size(), 10);
    EXPECT_EQ(h.gosterilen.first().deger, 120);
    EXPECT_EQ(h.kalan, 2);
    EXPECT_EQ(h.toplam, 780);
    EXPECT_EQ(h.olcek, 120);
    EXPECT_EQ(h.yuzdeler.first(), 15); // 120 of all twelve rows' 780
    EXPECT_EQ(CubukListe::cubukBoyu(60, 120, 200), 100);

    const CubukListe::Hesap sifir = CubukListe::hesapla({{QStringLiteral("a"), 0, {}}, {QStringLiteral("b"), 0, {}}}, 10);
    EXPECT_EQ(sifir.olcek, 1);
    EXPECT_FALSE(sifir.yuzdeler.first().has_value());
    EXPECT_EQ(CubukListe::cubukBoyu(0, sifir.olcek, 200), 2);
    EXPECT_EQ(CubukListe::cubukBoyu(-5, 1, 200), 2);

    CubukListe liste(satirlar, {.renk = {}, .sinir = 10, .toplamMetni = QStringLiteral("780"), .yuzde = true,
                                .degerGenisligi = 90});
    bool daha = false;
    for (QLabel* l : liste.findChildren<QLabel*>())
        daha = daha || l->text() == u"+2 kalem daha";
    EXPECT_TRUE(daha);
}

TEST(ShellYapi, SutunGrafikEtiketAdimi)
{
    EXPECT_EQ(SutunGrafik::etiketAdimi(24), 2);
    EXPECT_EQ(SutunGrafik::etiketAdimi(31), 3);
    EXPECT_EQ(SutunGrafik::etiketAdimi(12), 1);
    EXPECT_EQ(SutunGrafik::etiketAdimi(1), 1);
    EXPECT_EQ(SutunGrafik::etiketAdimi(100000), 1000);
    EXPECT_EQ(SutunGrafik::cubukYuksekligi(5, 10, 100), 50);
    EXPECT_EQ(SutunGrafik::cubukYuksekligi(5, 0, 100), 0);
    EXPECT_EQ(SutunGrafik::cubukYuksekligi(-5, 10, 100), 0);

    SutunGrafik bos({0, 0, 0}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 120);
    ASSERT_NE(bos.findChild<BosDurum*>(), nullptr);
    EXPECT_EQ(bos.findChild<BosDurum*>()->text(), u"Bu aralıkta veri yok.");
    SutunGrafik dolu({1, 2, 3}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 120);
    EXPECT_EQ(dolu.height(), 140);
}

TEST(ShellYapi, YanPanelliDuzenEsigi)
{
    EXPECT_TRUE(YanPanelliDuzen::yanYanaMi(720, 300));
    EXPECT_FALSE(YanPanelliDuzen::yanYanaMi(719, 300));
    YanPanelliDuzen d(new QLabel(QStringLiteral("ana")), new QLabel(QStringLiteral("yan")), 300);
    d.resize(720, 400);
    d.show();
    EXPECT_TRUE(d.yanYana());
    d.resize(719, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.yanYana());
    d.resize(900, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.yanYana());
}

// Headings are read by people: Turkish capitals, dotted and dotless i apart.
TEST(ShellYapi, BaslikTurkceBuyukHarf)
{
    for (const auto& [metin, beklenen] : {std::pair{u"masa listesi"_s, u"MASA LİSTESİ"_s},
                                          std::pair{u"Ödeme yöntemi"_s, u"ÖDEME YÖNTEMİ"_s},
                                          std::pair{u"İnternet gerektirenler"_s, u"İNTERNET GEREKTİRENLER"_s},
                                          std::pair{u"Kayıtlı ışıklar"_s, u"KAYITLI IŞIKLAR"_s}}) {
        Baslik b(metin);
        EXPECT_EQ(b.text(), beklenen);
        EXPECT_EQ(b.textFormat(), Qt::PlainText);
    }
}

TEST(ShellYapi, KapaliSecimDokunusaTepkiVermez)
{
    int dokunus = 0;
    Secim kapali(QStringLiteral("Bilardo"), false, [&] { ++dokunus; }, false);
    Secim acik(QStringLiteral("PS"), false, [&] { ++dokunus; });
    kapali.show();
    acik.show();
    shell_test::tikla(&kapali);
    EXPECT_EQ(dokunus, 0);
    shell_test::tikla(&acik);
    EXPECT_EQ(dokunus, 1);
    EXPECT_GE(acik.sizeHint().width(), 52);
    EXPECT_GE(acik.sizeHint().height(), 40);
}

TEST(ShellYapi, YoneticiKilidiFareVeKlavyeyiGecirmez)
{
    int basildi = 0;
    auto* ekran = new QWidget;
    auto* dugme = new QPushButton(QStringLiteral("Kaydet"), ekran);
    new QVBoxLayout(ekran);
    ekran->layout()->addWidget(dugme);
    QObject::connect(dugme, &QPushButton::clicked, [&] { ++basildi; });

    YoneticiKilidi kilit(false, ekran);
    kilit.resize(400, 300);
    kilit.show();
    EXPECT_TRUE(kilit.kilitli());
    bool serit = false;
    for (QLabel* l : kilit.findChildren<QLabel*>())
        serit = serit || l->text() == YoneticiKilidi::uyariMetni;
    EXPECT_TRUE(serit);

    shell_test::tikla(dugme);
    EXPECT_EQ(basildi, 0);
    // Keyboard: the button takes no focus, and keys sent to it do nothing.
    EXPECT_EQ(dugme->focusPolicy(), Qt::NoFocus);
    shell_test::tus(dugme, Qt::Key_Space, QStringLiteral(" "));
    shell_test::tus(dugme, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(basildi, 0);
    // A part added later is locked too.
    auto* sonradan = new QPushButton(QStringLiteral("Sil"), ekran);
    ekran->layout()->addWidget(sonradan);
    sonradan->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(sonradan->focusPolicy(), Qt::NoFocus);

    // A manager gets the screen as it is.
    int yonetici = 0;
    auto* ekran2 = new QPushButton(QStringLiteral("Kaydet"));
    QObject::connect(ekran2, &QPushButton::clicked, [&] { ++yonetici; });
    YoneticiKilidi acik(true, ekran2);
    acik.show();
    shell_test::tikla(ekran2);
    EXPECT_EQ(yonetici, 1);
}

TEST(ShellYapi, BildirimlerSirayla)
{
    QWidget pencere;
    pencere.resize(800, 600);
    pencere.show();
    auto* alt = new QWidget(&pencere);
    widgets::bildir(alt, QStringLiteral("Kaydedildi."));
    widgets::bildir(alt, QStringLiteral("Oda adı boş olamaz."));
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(alt);
    ASSERT_NE(kutu, nullptr);
    EXPECT_EQ(kutu->gorunen(), u"Kaydedildi.");
    EXPECT_EQ(kutu->bekleyenler(), QStringList{QStringLiteral("Oda adı boş olamaz.")});
    EXPECT_TRUE(kutu->isVisible());
    EXPECT_GT(kutu->y(), 400); // at the bottom of the window

    // Two seconds later the next one shows, then nothing. Timers may run a
    // little late on a loaded machine, so the test waits for each step
    // rather than for a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kutu->gorunen() == u"Oda adı boş olamaz."; }, 3 * BildirimKutusu::sureMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kutu->gorunen().isEmpty(); }, 3 * BildirimKutusu::sureMs));
    EXPECT_FALSE(kutu->isVisible());
}

TEST(ShellYapi, DisaridanGelenMetinBicimlenmez)
{
    const QString ad = QStringLiteral("<b>Kola</b> & <i>Su</i>");
    QLabel* l = duzYazi(ad, 13, 400, renk().yazi);
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    delete l;
    // Tooltips are escaped, so they read back as the very text.
    QTextDocument belge;
    belge.setHtml(duzIpucu(ad));
    EXPECT_EQ(belge.toPlainText(), ad);
}
