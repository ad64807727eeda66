// Draws the controllers screen, its menu and every dialog offscreen, in both
// brightnesses and at 1024 × 640 and 1920 × 1080. With DARE_GORUNTU_KLASORU
// set, the pictures are written there for a person to look at.

#include "kollar_yardim.h"
#include "ui/goruntu_yardim.h"

#include "features/kollar/kol_pencereleri.h"
#include "features/kollar/kol_testi_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace kollar_test;
using stok_test::bekle;
using stok_test::dialogda;

namespace {

struct Boyut
{
    bool koyu;
    QSize pencere;
};

class KollarGoruntu : public KollarFixture, public ::testing::WithParamInterface<Boyut>
{
protected:
    void SetUp() override
    {
        KollarFixture::SetUp();
        zelvantoTheme(GetParam().koyu ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps))
            .uygula();
        pencere->resize(GetParam().pencere);
        d->oturumlar.insert(u"m1"_s, Session(*d->stationById(u"m1"_s), saat::simdi(), SessionConfig{}));
        d->oturumlar.find(u"m1"_s)->kolIds = {u"k1"_s};
        for (int i = 0; i < 3; ++i) {
            json::Object o;
            o["sorunlar"] = i == 0 ? json::Array{json::str(u"L2 tetiği sonuna kadar inmedi"_s)} : json::Array{};
            o["rapor"] = json::str(u"Model: PS5\nBasılan tuşlar: 18 / 18\nSorunlar: yok"_s);
            SalonIslemleri::kolTestiKaydet(*d, u"k1"_s, o);
            saat::ilerletDk(30);
        }
    }
    void TearDown() override
    {
        KollarFixture::TearDown();
        Tema::sifirla();
    }

    // <ad>_<window width>, then the theme's ending.
    QString ek() const { return u"_"_s + QString::number(GetParam().pencere.width()); }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"kollar_"_s + ad + ek(), GetParam().koyu, boyut);
        // A dialog must fit the window it opens over.
        if (!boyut.isValid()) {
            EXPECT_LE(w->height(), GetParam().pencere.height()) << ad.toStdString();
        }
    }

    // Grabs a dialog the screen opens, then closes it.
    template <typename D>
    void acikCiz(const QString& nesne, const QString& ad, const std::function<void()>& ac)
    {
        bool cizildi = false;
        adlaDialogda<D>(nesne, [&](D* p) {
            ciz(p, ad);
            cizildi = true;
            p->reject();
        });
        ac();
        bekle();
        EXPECT_TRUE(cizildi) << ad.toStdString();
    }
};

} // namespace

TEST_P(KollarGoruntu, EkranVeMenuler)
{
    ac();
    ciz(pencere.get(), u"ekran"_s, GetParam().pencere);
    ekran->filtreAyarla(KolDurumu::arizali);
    bekle();
    ciz(pencere.get(), u"ekran_arizali"_s, GetParam().pencere);
    ekran->filtreAyarla(std::nullopt);
    bekle();
    acikCiz<SecenekListesi>(u"kolMenu"_s, u"menu"_s, [&] { ekran->_kolMenu(*kol(u"k10"_s)); });
    acikCiz<SecenekListesi>(u"kolAta"_s, u"ata"_s, [&] { ekran->_ata(*kol(u"k1"_s)); });
    acikCiz<SecenekListesi>(u"testSec"_s, u"test_sec"_s, [&] { ekran->_testSec(); });
    acikCiz<TemelDialog>(u"kolGecmisi"_s, u"gecmis"_s, [&] { ekran->_gecmis(*kol(u"k1"_s)); });
}

TEST_P(KollarGoruntu, Pencereler)
{
    {
        KolDuzenlePenceresi p(pencere.get(), *d, std::nullopt);
        p.setWindowModality(Qt::NonModal);
        p.adetKutusu()->alan()->setText(u"3"_s);
        Q_EMIT p.adetKutusu()->alan()->textEdited(u"3"_s);
        ciz(&p, u"ekle"_s);
    }
    {
        KolDuzenlePenceresi p(pencere.get(), *d, kol(u"k1"_s));
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"duzenle"_s);
        // The colour and the price share a row: their boxes stand level.
        EXPECT_EQ(p.renkKutusu()->satirAlani()->mapTo(&p, QPoint()).y(),
                  p.fiyatKutusu()->alan()->mapTo(&p, QPoint()).y());
    }
    {
        ArizaPenceresi p(pencere.get(), *kol(u"k1"_s));
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"ariza"_s);
        // The presets stand in two columns from the left edge of the field
        // under them, the second right after the widest of the first, not
        // spread over two centred halves.
        const QList<Secim*> s = p.secimler();
        ASSERT_EQ(s.size(), 6);
        const int sol = p.aciklamaKutusu()->satirAlani()->mapTo(&p, QPoint()).x();
        int genis = 0;
        for (int i = 0; i < 6; i += 2) {
            EXPECT_EQ(s[i]->mapTo(&p, QPoint()).x(), sol) << i;
            genis = std::max(genis, s[i]->width());
        }
        for (int i = 1; i < 6; i += 2)
            EXPECT_EQ(s[i]->mapTo(&p, QPoint()).x(), sol + genis + 8) << i;
    }
    {
        ArizaCozPenceresi p(pencere.get(), u"K10"_s);
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"coz"_s);
    }
    KolTestiOturumu o;
    o.uri = QUrl(u"http://127.0.0.1:45123/kol-testi?t=0123456789abcdef0123456789abcdef"_s);
    o.sonuc = std::make_shared<KolTestiSonucu>();
    o.iptal = [] {};
    {
        tarayiciAcilir = false;
        KolTestiDialog p(pencere.get(), *d, kol(u"k1"_s), o);
        p.setWindowModality(Qt::NonModal);
        bekle();
        ciz(&p, u"test_bekliyor"_s);
        tarayiciAcilir = true;
    }
    {
        KolTestiOturumu uzak = o;
        uzak.uzak = true;
        KolTestiDialog p(pencere.get(), *d, kol(u"k1"_s), uzak, u"zelvanto.com"_s);
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"test_site"_s);
    }
    {
        KolTestiDialog p(pencere.get(), *d, kol(u"k5"_s), o);
        p.setWindowModality(Qt::NonModal);
        json::Object sonuc;
        sonuc["sorunlar"] = json::Array{json::str(u"Daire tuşu basmadı"_s), json::str(u"Sol analog kayıyor"_s)};
        sonuc["rapor"] = json::str(u"Model: PS4\nKol: Sahte DualShock 4\nBasılan tuşlar: 17 / 18\nL2 en çok: 100%, "
                                   u"R2 en çok: 100%\nSol stick en çok: 100%, sağ stick en çok: 100%\nTitreşim: denendi\n"
                                   u"Sorunlar: Daire tuşu basmadı, Sol analog kayıyor"_s);
        o.sonuc->tamamla(sonuc);
        ciz(&p, u"test_sonuc"_s);
        // The seven lines of the report show whole, with no scroll bar over them.
        auto* rapor = p.findChild<QPlainTextEdit*>(u"rapor"_s);
        ASSERT_NE(rapor, nullptr);
        EXPECT_EQ(rapor->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(rapor->verticalScrollBar()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, KollarGoruntu,
                         ::testing::Values(Boyut{false, QSize(1024, 640)}, Boyut{true, QSize(1024, 640)},
                                           Boyut{false, QSize(1920, 1080)}, Boyut{true, QSize(1920, 1080)}));
