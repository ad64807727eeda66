// The eight sections of the settings screen drawn offscreen, light and dark,
// on a small and a large screen. With DARE_GORUNTU_KLASORU=/some/dir the
// pictures are written there for a person to look at.

#include "ayarlar_yardim.h"
#include "goruntu_yardim.h"

#include "core/saat.h"
#include "data/net/izleme.h"
#include "data/net/servisler.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/bulut_hesabi.h"
#include "features/ayarlar/tercihler_bolumu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class ResimBulutu final : public Bulut
{
public:
    ResimBulutu() : Bulut(QString(), {})
    {
        eposta = u"kule@ornek.com"_s;
        uid = u"h1"_s;
        yenileme = u"r1"_s;
        sonYedek = Tarih::yerel(2026, 3, 3, 13, 58);
        sonDegisiklikler = {u"✓ Not kaydedildi: Kola siparişi"_s, u"✗ PS 4 fiyatı · yönetici onayı yok"_s};
    }
    void yedekler(YedeklerBitince bitince) override
    {
        sonra([bitince] {
            bitince(QList<BulutYedegi>{{u"c1"_s, u"Kule Oyun Salonu"_s, Tarih::yerel(2026, 3, 3, 13, 58), 3, true},
                                       {u"c2"_s, u"Kule Oyun Salonu"_s, Tarih::yerel(2026, 2, 27, 22, 10), 3, false}},
                    QString());
        });
    }
};

class ResimIzleme final : public Izleme
{
public:
    void kuruluSurum(std::function<void(const QString&)> bitince) override { bitince(u"1.4.0"_s); }
    void guncellemeDenetle(DenetimBitince bitince) override
    {
        bitince(YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir"_s}, std::nullopt);
    }
};

class AyarlarResimleri : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 3, 14, 5));
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        a.telefon = u"0212 555 01 02"_s;
        a.adres = u"Bağdat Cd. 12, Kadıköy"_s;
        a.modulDegistir(Modul::musteriUygulamasi, true);
        a.salonEnlem = 40.9876;
        a.salonBoylam = 29.0321;
        a.randevuKapora = 15000;
        a.gunSonuSaatiAyarla(330);
        kayit = kayitAc(dir.path(), *d, a);
        QDir().mkpath(kayit->yedekKlasoru());
        for (const QString& ad : {u"2026-03-03.json"_s, u"elle_2026-03-02_2210.json"_s, u"2026-03-02.json"_s}) {
            QFile f(kayit->yedekKlasoru() + u'/' + ad);
            f.open(QIODevice::WriteOnly);
            f.write("{}");
        }
        k.kayit = kayit.get();
        k.bulut = &bulut;
        k.izleme = &izleme;
    }
    void TearDown() override
    {
        Tema::sifirla();
        saat::serbest();
    }

    void ciz(QWidget* w, const QString& ad)
    {
        dongu(8);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }

    QTemporaryDir dir;
    std::unique_ptr<DareStore> d;
    AppSettings a;
    std::unique_ptr<KaliciKayit> kayit;
    ResimBulutu bulut;
    ResimIzleme izleme;
    AyarlarKaynaklari k;
};

} // namespace

TEST_P(AyarlarResimleri, EverySectionOnTwoScreens)
{
    static const char* const adlar[] = {"isletme", "tercihler", "moduller", "uyarilar",
                                        "giris",   "bulut",     "yedekleme", "ek_kasa"};
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        AyarlarScreen e(*d, a, k);
        e.resize(boyut);
        e.show();
        for (int i = 0; i < 8; ++i) {
            e.bolumSec(i);
            dongu();
            if (auto* bh = qobject_cast<BulutHesabi*>(e.bolum())) {
                bh->yedekleriGetir();
                ASSERT_TRUE(bekle([bh] { return !bh->mesgul(); }));
            }
            if (i == 6)
                for (QPushButton* p : e.bolum()->findChildren<QPushButton*>())
                    if (p->text() == u"Güncellemeleri denetle")
                        p->click();
            ciz(&e, u"ayarlar_"_s + QString::fromLatin1(adlar[i]) + u'_' + QString::number(boyut.width()));
            if (auto* t = qobject_cast<TercihlerBolumu*>(e.bolum())) {
                // The topic's description fills the rest of the chips' row,
                // centred on them, the long one as well as the short one.
                auto yanda = [&](const char* konu) {
                    const QLabel* yazi = t->findChild<QLabel*>(u"konuAciklamasi"_s);
                    ASSERT_NE(yazi, nullptr);
                    const Secim* son = t->konuCipleri().last();
                    const QRect c(son->mapTo(t, QPoint()), son->size());
                    const QRect y(yazi->mapTo(t, QPoint()), yazi->size());
                    EXPECT_GT(y.left(), c.right()) << konu << " " << boyut.width();
                    EXPECT_NEAR(y.center().y(), c.center().y(), 1) << konu << " " << boyut.width();
                    EXPECT_LE(y.right(), t->width()) << konu << " " << boyut.width();
                };
                yanda("salon");
                t->konuCipleri()[1]->click();
                ciz(&e, u"ayarlar_tercihler_donanim_"_s + QString::number(boyut.width()));
                yanda("donanim");
                t->konuCipleri()[0]->click();
            }
        }
    }
    // The viewing mode of a cashier.
    kasiyerYap(a);
    AyarlarScreen e(*d, a, k);
    e.resize(1024, 640);
    e.show();
    ciz(&e, u"ayarlar_kasiyer_1024"_s);
}

// Signed out, the cloud section is a sign-in form: each box is at least as
// tall as a line of its text and "Şifremi unuttum" shows whole, on a small
// and a large screen.
TEST_P(AyarlarResimleri, TheCloudSignInFormIsReadableOnTwoScreens)
{
    Bulut cikisli(QString(), {});
    k.bulut = &cikisli;
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        AyarlarScreen e(*d, a, k);
        e.resize(boyut);
        e.show();
        e.bolumSec(5);
        dongu(8);
        auto* bh = qobject_cast<BulutHesabi*>(e.bolum());
        ASSERT_NE(bh, nullptr);
        ASSERT_TRUE(bh->girisFormu());
        ciz(&e, u"ayarlar_bulut_giris_"_s + QString::number(boyut.width()));
        for (MetinKutusu* m : {bh->epostaKutusu(), bh->sifreKutusu()}) {
            QLineEdit* alan = m->satirAlani();
            EXPECT_GE(alan->height(), alan->fontMetrics().height() + 8) << boyut.width();
            EXPECT_GE(alan->height(), alan->minimumSizeHint().height()) << boyut.width();
        }
        // The form takes its whole width, so the description does not wrap
        // into a narrow column beside an empty page.
        QWidget* panel = bh->epostaKutusu();
        while (panel && !qobject_cast<Panel*>(panel))
            panel = panel->parentWidget();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->width(), 420) << boyut.width();
        QPushButton* u = bh->unuttumDugmesi();
        EXPECT_GE(u->height(), u->minimumSizeHint().height()) << boyut.width();
        EXPECT_GE(u->width(), u->fontMetrics().horizontalAdvance(u->text())) << boyut.width();
        EXPECT_GE(u->width(), u->minimumSizeHint().width()) << boyut.width();
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, AyarlarResimleri, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
