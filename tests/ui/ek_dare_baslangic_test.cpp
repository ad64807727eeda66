// Start-up of a PC paired as a secondary register: one client for the run
// under the title bar, the client's root in place of the main register's
// shell, and the client let go when the window closes.

#include "ortak/sahte_pencere.h"
#include "data/net/ek_dare_istemci.h"
#include "features/baslangic/baslangic.h"
#include "features/ek_dare/ek_dare_ekrani.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"
#include "platform/host_arayuzu.h"
#include "ui/ek_dare_ortak_yardim.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EkDareBaslangic, PairedPcShowsTheClientsLoginUntilTheMainRegisterAnswers)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qunsetenv("ZELVANTO_EK_DARE");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"config"_s).toUtf8());
    {
        QFile f(tmp.filePath(u"ek_dare.json"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Nothing listens on port 1: every poll is refused at once.
        f.write(R"({"mod":"ek","adres":"127.0.0.1:1","token":"t","ad":"Bar"})");
    }
    SahtePencere pencere;
    Baslangic b(pencere, tmp.path());
    b.calistir();
    ASSERT_EQ(b.kok(), Baslangic::Kok::ekKasa);
    auto* istemci = b.findChild<EkDareIstemci*>();
    ASSERT_TRUE(istemci);
    auto* kok = b.kokEkrani()->findChild<ek_dare::EkDareKok*>();
    ASSERT_TRUE(kok);
    EXPECT_EQ(kok->ekran(), ek_dare::EkDareKok::Ekran::giris);
    // The poll was started by the root and reports the main register gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return istemci->hata().has_value(); }, 5000));
    auto* bekleniyor = kok->findChild<QLabel*>(u"kullaniciYok"_s);
    ASSERT_TRUE(bekleniyor);
    EXPECT_EQ(bekleniyor->text(), u"Ana kasa bekleniyor…"_s);
    auto* baglanti = kok->findChild<ek_dare::BaglantiYazisi*>();
    ASSERT_TRUE(baglanti);
    EXPECT_EQ(baglanti->metin(), *istemci->hata());

    // Closing the window lets the client go: no poll runs afterwards.
    ASSERT_TRUE(pencere.dinleyici);
    pencere.dinleyici();
    // The window goes once its own close event is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pencere.yokEdildi > 0; }, 1000));
    EXPECT_EQ(pencere.yokEdildi, 1);
    int sonra = 0;
    QObject::connect(istemci, &EkDareIstemci::degisti, [&sonra] { ++sonra; });
    QTest::qWait(1500);
    EXPECT_EQ(sonra, 0);
}

// Paired with a real main register: the first answer brings the login and
// the look of the venue type the main register announces.
class EkDareBaslangicSunucu : public ek_dare_test::EkDareEkranTest
{
};

TEST_F(EkDareBaslangicSunucu, FirstAnswerBringsTheLoginInTheVenuesLook)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qunsetenv("ZELVANTO_EK_DARE");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"config"_s).toUtf8());
    // This PC's pairing file, written as a pairing writes it.
    {
        EkDareIstemci eslesen(EkDareAyari{}, tmp.path());
        std::optional<std::optional<QString>> sonuc;
        eslesen.eslestir(u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()), ayar.ekDareKoduAl(), u"Bar"_s,
                         [&](const std::optional<QString>& s) { sonuc = s; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 8000));
        ASSERT_EQ(*sonuc, std::nullopt);
        eslesen.kapat();
    }
    Tema::sifirla();
    SahtePencere pencere;
    {
        Baslangic b(pencere, tmp.path());
        b.calistir();
        ASSERT_EQ(b.kok(), Baslangic::Kok::ekKasa);
        auto* kok = b.kokEkrani()->findChild<ek_dare::EkDareKok*>();
        ASSERT_TRUE(kok);
        auto* istemci = b.findChild<EkDareIstemci*>();
        ASSERT_TRUE(istemci);
        ASSERT_TRUE(QTest::qWaitFor([&] { return istemci->bagli(); }, 8000));
        EXPECT_EQ(kok->ekran(), ek_dare::EkDareKok::Ekran::giris);
        EXPECT_EQ(Tema::gecerli(), temaPaleti(Parlaklik::acik, TemaBayraklari::paketten(Paket::multi)));
        EXPECT_NE(Tema::gecerli(), temaPaleti(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)));
        pencere.dinleyici();
    }
    Tema::sifirla();
    qunsetenv("XDG_CONFIG_HOME");
}

// Each venue type the main register announces, in turn, changes what the
// secondary register shows of the brand: the mark under which the marks
// are drawn, the title bar's badge, the login's logo (its tagline) and the
// window's title. Multi and POOL+PS share a palette, yet the bar's badge
// changes between them; the last row goes back to the PlayStation look.
// The icon is switched with the mark; it is not seen here, since the test
// program has no icon folder beside it.
TEST_F(EkDareBaslangicSunucu, TheBrandMarksFollowEveryVenueTypeTheMainRegisterAnnounces)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qunsetenv("ZELVANTO_EK_DARE");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"config"_s).toUtf8());
    {
        EkDareIstemci eslesen(EkDareAyari{}, tmp.path());
        std::optional<std::optional<QString>> sonuc;
        eslesen.eslestir(u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()), ayar.ekDareKoduAl(), u"Bar"_s,
                         [&](const std::optional<QString>& s) { sonuc = s; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 8000));
        ASSERT_EQ(*sonuc, std::nullopt);
        eslesen.kapat();
    }
    Tema::sifirla();
    marka::markaPaketiAyarla(Paket::ps);
    marka::uygulananiUnut();
    struct Satir
    {
        Paket paket;
        const char* ad;
        QString rozet;
        QString slogan;
    };
    const Satir satirlar[] = {
        {Paket::net, "net", u"NET"_s, u"İnternet cafe zelvanto"_s},
        {Paket::multi, "multi", u"MULTİ"_s, u"Bilardo, PS ve internet cafe zelvanto"_s},
        {Paket::poolPs, "poolPs", u"POOL+PS"_s, u"Bilardo ve PlayStation salonu zelvanto"_s},
        {Paket::jova, "jova", u"JOVA"_s, u"Kiralık simülatör kasası"_s},
        {Paket::ps, "ps", u"PS"_s, u"PlayStation cafe zelvanto"_s},
    };
    SahtePencere pencere;
    {
        Baslangic b(pencere, tmp.path());
        b.calistir();
        ASSERT_EQ(b.kok(), Baslangic::Kok::ekKasa);
        auto* kok = b.kokEkrani()->findChild<ek_dare::EkDareKok*>();
        ASSERT_TRUE(kok);
        auto* istemci = b.findChild<EkDareIstemci*>();
        ASSERT_TRUE(istemci);
        ASSERT_TRUE(QTest::qWaitFor([&] { return istemci->bagli(); }, 8000));
        for (const Satir& s : satirlar) {
            SCOPED_TRACE(s.ad);
            ayar.paket = s.paket;
            const QString ad = QString::fromLatin1(s.ad);
            ASSERT_TRUE(QTest::qWaitFor([&] { return marka::markaPaketi() == ad; }, 8000)) << marka::markaPaketi().toStdString();
            EXPECT_EQ(Tema::gecerli(), temaPaleti(Parlaklik::acik, TemaBayraklari::paketten(s.paket)));
            const QList<PencereCubugu*> cubuklar = b.kokEkrani()->findChildren<PencereCubugu*>();
            ASSERT_EQ(cubuklar.size(), 1);
            EXPECT_TRUE(cubuklar[0]->metin().startsWith(u"zelvanto "_s + s.rozet + u" · Dare"_s))
                << cubuklar[0]->metin().toStdString();
            EXPECT_EQ(pencere.baslik, u"zelvanto "_s + s.rozet + u" · Ek kasa"_s);
            // The login in sight keeps its place and shows the type's logo.
            ASSERT_EQ(kok->ekran(), ek_dare::EkDareKok::Ekran::giris);
            const QList<QWidget*> logolar = kok->findChildren<QWidget*>(u"markaLogosu"_s);
            ASSERT_EQ(logolar.size(), 1);
            QStringList yazilar;
            for (const QLabel* l : logolar[0]->findChildren<QLabel*>())
                yazilar << l->text();
            EXPECT_TRUE(yazilar.contains(s.slogan)) << yazilar.join(u'|').toStdString();
        }
        pencere.dinleyici();
    }
    marka::markaPaketiAyarla(Paket::ps);
    marka::uygulananiUnut();
    Tema::sifirla();
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
