// Brand data, the drawn marks, the title bar and the program-icon switch.

#include "features/shell/baslik_cubugu.h"
#include "features/shell/dama_serit.h"
#include "features/shell/marka.h"
#include "features/shell/pencere_dugmesi.h"
#include "features/shell/zelvanto_isareti.h"
#include "platform/host_arayuzu.h"
#include "platform/program_simgesi.h"
#include "shell_yardimci.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ShellMarka, PaketVerileri)
{
    EXPECT_EQ(marka::paketler().size(), 8);
    EXPECT_EQ(marka::paketMarkasi(QStringLiteral("multi")).rozet, u"MULTİ");
    EXPECT_EQ(marka::paketRenkleri(QStringLiteral("multi")).size(), 5);
    EXPECT_EQ(marka::markaRengi(QStringLiteral("multi")), 0xFF2F5BEAu);
    EXPECT_TRUE(marka::paketRenkleri(QStringLiteral("net")).isEmpty());
    EXPECT_EQ(marka::markaRengi(QStringLiteral("net")), 0xFF0E7C86u);
    EXPECT_EQ(marka::markaRengi(QStringLiteral("poolNet")), 0xFFCA8A04u);
    EXPECT_EQ(marka::paketMarkasi(QStringLiteral("jova")).slogan, u"Kiralık simülatör kasası");

    // The title bar uses a lighter blue for the PlayStation look only.
    EXPECT_EQ(PencereCubugu::isaretRengi(QStringLiteral("ps")), 0xFF5B82FFu);
    EXPECT_EQ(PencereCubugu::isaretRengi(QStringLiteral("psNet")), 0xFF2F5BEAu);
    EXPECT_EQ(PencereCubugu::isaretRengi(QStringLiteral("jova")), 0xFFC2410Cu);
}

TEST(ShellMarka, IsaretVeDamaSerit)
{
    EXPECT_TRUE(ZelvantoIsareti::kucukMu(17));
    EXPECT_TRUE(ZelvantoIsareti::kucukMu(23));
    EXPECT_FALSE(ZelvantoIsareti::kucukMu(24));

    const QList<QPoint> kareler = DamaSerit::doluKareler(8, 100);
    int ust = 0, alt = 0;
    for (const QPoint& k : kareler)
        (k.y() == 0 ? ust : alt)++;
    EXPECT_EQ(ust, 13);
    EXPECT_EQ(alt, 12);
    EXPECT_TRUE(kareler.contains(QPoint(24, 0)));
    EXPECT_TRUE(kareler.contains(QPoint(1, 1)));
}

TEST(ShellMarka, BaslikMetni)
{
    EXPECT_EQ(PencereCubugu::baslikMetni(QStringLiteral("   "), QStringLiteral("ps")), u"zelvanto PS · Dare");
    EXPECT_EQ(PencereCubugu::baslikMetni(QStringLiteral("  Oyun Evi "), QStringLiteral("multi")),
              u"zelvanto MULTİ · Dare — Oyun Evi");
}

namespace {

class SahtePencere final : public PencereHizmeti
{
public:
    QWidget w;
    bool buyuk = false;
    QStringList cagrilar;
    QWidget* pencere() override { return &w; }
    void icerikAyarla(QWidget*) override {}
    void baslikAyarla(const QString&) override {}
    void minimumBoyutAyarla(int, int) override {}
    void baslikCubuguGizle(bool) override {}
    void kapatmayiYakala(bool) override {}
    void kapatmaDinleyicisi(std::function<void()>) override {}
    void buyut() override { cagrilar << QStringLiteral("buyut"); buyuk = true; }
    void kucult() override { cagrilar << QStringLiteral("kucult"); }
    void geriYukle() override { cagrilar << QStringLiteral("geriYukle"); buyuk = false; }
    bool buyukMu() const override { return buyuk; }
    void goster() override {}
    void odakla() override {}
    void yokEt() override {}
};

} // namespace

TEST(ShellMarka, PencereCubuguDugmeleri)
{
    SahtePencere p;
    p.w.show();
    QStringList sira;
    PencereCubugu c(QStringLiteral("Salon"), &p, [&] { sira << QStringLiteral("kapanisYaz"); });
    c.buyutDugmesi()->click();
    c.buyutDugmesi()->click();
    c.kucultDugmesi()->click();
    EXPECT_EQ(p.cagrilar, (QStringList{QStringLiteral("buyut"), QStringLiteral("geriYukle"), QStringLiteral("kucult")}));
    c.kapatDugmesi()->click();
    EXPECT_EQ(sira, QStringList{QStringLiteral("kapanisYaz")});
    EXPECT_FALSE(p.w.isVisible()); // the close request reached the window

    // Without a data folder there is nothing to mark; the window still closes.
    QWidget kendi;
    auto* cubuk = new PencereCubugu(QString(), nullptr, {}, &kendi);
    kendi.show();
    cubuk->kapatDugmesi()->click();
    EXPECT_FALSE(kendi.isVisible());
}

TEST(ShellMarka, KapatmaDugmesiUzerindeKirmizi)
{
    PencereDugmesi kapat(Simge::kapat, true);
    kapat.show();
    EXPECT_FALSE(kapat.uzerindeMi());
    QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&kapat, &gir);
    EXPECT_TRUE(kapat.uzerindeMi());
    EXPECT_EQ(kapat.grab().toImage().pixelColor(2, 2), QColor::fromRgba(PencereDugmesi::kapatmaRengi));
    QEvent cik(QEvent::Leave);
    QApplication::sendEvent(&kapat, &cik);
    EXPECT_FALSE(kapat.uzerindeMi());
}

TEST(ShellMarka, MasaustuGirdisiDuzenleme)
{
    const QString program = QStringLiteral("/opt/zelvanto/zelvanto_dare");
    EXPECT_EQ(program_simgesi::execProgrami(QStringLiteral("/opt/zelvanto/zelvanto_dare %U")), program);
    EXPECT_EQ(program_simgesi::execProgrami(QStringLiteral("\"/opt/my \\\"x\\\" dir/dare\" --a")),
              u"/opt/my \"x\" dir/dare");

    const QString girdi = QStringLiteral("[Desktop Entry]\nName=Dare\nExec=/opt/zelvanto/zelvanto_dare\nIcon=eski\n\n"
                                         "[Desktop Action yeni]\nExec=/usr/bin/other\nIcon=baska\n");
    bool degisti = false;
    const QString yeni = program_simgesi::masaustuGirdisiniDuzenle(girdi, program, QStringLiteral("/s/net.png"), &degisti);
    EXPECT_TRUE(degisti);
    EXPECT_TRUE(yeni.contains(QStringLiteral("\nIcon=/s/net.png\n")));
    EXPECT_TRUE(yeni.contains(QStringLiteral("Icon=baska")));

    // Another copy of the program is left alone.
    program_simgesi::masaustuGirdisiniDuzenle(girdi, QStringLiteral("/home/x/zelvanto_dare"), QStringLiteral("/s"),
                                              &degisti);
    EXPECT_FALSE(degisti);
    // An entry without an icon line gets one in its main group.
    const QString simgesiz = program_simgesi::masaustuGirdisiniDuzenle(
        QStringLiteral("[Desktop Entry]\nExec=\"/opt/zelvanto/zelvanto_dare\"\n\n[Other]\nA=b\n"), program,
        QStringLiteral("/s/ps.png"), &degisti);
    EXPECT_TRUE(degisti);
    EXPECT_TRUE(simgesiz.startsWith(QStringLiteral("[Desktop Entry]\nExec=\"/opt/zelvanto/zelvanto_dare\"\nIcon=/s/ps.png\n")));

    // On disk, at any depth; a quote in the path is just a character.
    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    QDir(kok.path()).mkpath(QStringLiteral("alt"));
    const QString tuhaf = QStringLiteral("/opt/o'neil/zelvanto_dare");
    QFile f(kok.filePath(QStringLiteral("alt/dare.desktop")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Desktop Entry]\nExec=\"%1\"\nIcon=x\n").arg(tuhaf).toUtf8());
    f.close();
    EXPECT_EQ(program_simgesi::masaustuGirdileriniGuncelle({kok.path()}, tuhaf, QStringLiteral("/i/pool.png")), 1);
    EXPECT_EQ(program_simgesi::masaustuGirdileriniGuncelle({kok.path()}, tuhaf, QStringLiteral("/i/pool.png")), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Icon=/i/pool.png")));
}

TEST(ShellMarka, SimgeDosyasiYoksaHicbirSeyDegismez)
{
    QTemporaryDir kok;
    EXPECT_TRUE(program_simgesi::simgeDosyasi(kok.path(), QStringLiteral("ps")).isEmpty());
    QDir(kok.path()).mkpath(QStringLiteral("data/assets/ikon"));
    QFile f(kok.filePath(QStringLiteral("data/assets/ikon/ps.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_EQ(program_simgesi::simgeDosyasi(kok.path(), QStringLiteral("ps")), f.fileName());

    // The test binary has no icon folder beside it: the window keeps its icon.
    QWidget w;
    const qint64 once = w.windowIcon().cacheKey();
    marka::uygulananiUnut();
    marka::paketSimgesiniUygula(&w, QStringLiteral("net"));
    EXPECT_EQ(w.windowIcon().cacheKey(), once);
}
