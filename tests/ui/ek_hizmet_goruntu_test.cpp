// Draws the extra-services dialog on a PC and on a console, the service and
// USB tariff dialogs and the setup screen offscreen, in both brightnesses and
// at 1024 × 640 and 1920 × 1080. With DARE_GORUNTU_KLASORU=/some/dir the
// pictures are written there for a person to look at.

#include "ek_hizmet_yardim.h"
#include "goruntu_yardim.h"

#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/ek_hizmet/ek_hizmet_screen.h"
#include "features/ek_hizmet/hizmet_adet_satiri.h"
#include "features/ek_hizmet/hizmet_penceresi.h"
#include "features/ek_hizmet/usb_satiri.h"
#include "features/ek_hizmet/usb_tarife_paneli.h"
#include "features/ek_hizmet/usb_tarife_penceresi.h"
#include "features/shell/sayi_kutusu.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace ek_hizmet_test;

namespace E = EkHizmetIslemleri;

namespace {

struct Boyut
{
    bool koyu;
    QSize pencere;
};

class EkHizmetGoruntu : public EkHizmetFixture, public ::testing::WithParamInterface<Boyut>
{
protected:
    void SetUp() override
    {
        EkHizmetFixture::SetUp();
        zelvantoTheme(GetParam().koyu ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::psNet))
            .uygula();
        pencere->resize(GetParam().pencere);
        E::ekipmanKaydet(*d, q("Direksiyon seti"), 3000, true, q("dir"));
        E::ekipmanKaydet(*d, q("VR gözlüğü"), 5000, false, q("vr"));
        E::ekipmanKaydet(*d, q("Ek kol"), 1500, true, q("kol"));
        d->yaziciHizmetleri = {};
        E::yaziciHizmetiKaydet(*d, q("Siyah-beyaz çıktı"), 200, q("sb"), {{10, 150}, {50, 100}});
        E::yaziciHizmetiKaydet(*d, q("Renkli çıktı"), 1000, q("rk"), {{20, 750}});
        E::yaziciHizmetiKaydet(*d, q("Fotokopi"), 100, q("fk"), {});
        E::yaziciHizmetiKaydet(*d, q("Tarama"), 0, q("tr"), {});
        dare_test::oturumAc(*d, "pc1", std::nullopt, std::nullopt);
        dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
        E::ekipmanTak(*d, q("ps1"), q("dir"));
        E::hizmetSat(*d, q("pc1"), q("sb"), {8});
        E::usbSat(*d, q("pc1"), 700);
    }
    void TearDown() override
    {
        EkHizmetFixture::TearDown();
        Tema::sifirla();
    }

    // <ad>_<window width>, then the theme's ending.
    QString ek() const { return u"_"_s + QString::number(GetParam().pencere.width()); }

    // A USB line wraps wherever the window's width puts it: a number keeps
    // its "MB" and its "TL" at every width.
    static void birimlerBitisik(const QLabel* l)
    {
        QStringList kusurlar;
        for (int en = 120; en <= 520; en += 2)
            goruntu::denetim_ayrinti::yalnizBirim(l, QRect(0, 0, en, 400), kusurlar);
        EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(u'\n').toStdString();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"ek_hizmet_"_s + ad + ek(), GetParam().koyu, boyut);
        // A dialog must fit the window it opens over.
        if (!boyut.isValid()) {
            EXPECT_LE(w->height(), GetParam().pencere.height()) << ad.toStdString();
        }
    }
};

} // namespace

TEST_P(EkHizmetGoruntu, Pencereler)
{
    {
        EkHizmetPenceresi p(*d, q("pc1"), pencere.get());
        p.setWindowModality(Qt::NonModal);
        // Mid-typing: two units at a total of one's own.
        ASSERT_TRUE(p.hizmetSatiri(q("rk")));
        p.hizmetSatiri(q("rk"))->tutarKutusu()->alan()->setText(u"8"_s);
        Q_EMIT p.hizmetSatiri(q("rk"))->tutarKutusu()->alan()->textEdited(u"8"_s);
        ciz(&p, u"pc"_s);
        ASSERT_TRUE(p.usbSatiri()->altSatir()->text().contains(u"700"_s));
        birimlerBitisik(p.usbSatiri()->altSatir());
    }
    {
        EkHizmetPenceresi p(*d, q("ps1"), pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"konsol"_s);
    }
    {
        HizmetPenceresi p(*d, d->yaziciHizmetleri[0], pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"hizmet_penceresi"_s);
    }
    {
        UsbTarifePenceresi p(a, pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"usb_tarife_penceresi"_s);
        birimlerBitisik(p.ornekSatiri());
    }
    {
        KayitPenceresi p(u"Ekipman ekle"_s, QString(), u"Örn. Direksiyon"_s, 0, true, pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"kayit_penceresi"_s);
    }
    {
        KodEklePenceresi p(u"1 saat"_s, pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"kod_ekle"_s);
    }
    {
        WifiKoduPenceresi p(u"1 saat"_s, u"K-7A3F-92"_s, pencere.get());
        p.setWindowModality(Qt::NonModal);
        ciz(&p, u"wifi_kodu"_s);
    }
}

TEST_P(EkHizmetGoruntu, Ekran)
{
    EkHizmetScreen ekran(*d, a, pencere.get());
    ciz(&ekran, u"ekran"_s, GetParam().pencere);
    const auto* tarife = ekran.findChild<UsbTarifePaneli*>();
    ASSERT_TRUE(tarife);
    birimlerBitisik(tarife->kademeSatiri());
    birimlerBitisik(tarife->kuralSatiri());
    // With the Wi-Fi sale, as it will look once venues get it.
    ayarsiz();
    E::wifiPaketiKaydet(*d, q("1 saat"), 2000, q("w1"));
    E::wifiPaketiKaydet(*d, q("Gün boyu"), 5000, q("w2"));
    E::wifiKodlariEkle(*d, q("w1"), q("A1 A2 A3"));
    EkHizmetScreen tam(*d, a, pencere.get());
    ciz(&tam, u"ekran_wifi"_s, GetParam().pencere);
    EkHizmetPenceresi p(*d, q("pc1"), pencere.get());
    p.setWindowModality(Qt::NonModal);
    ciz(&p, u"pc_wifi"_s);
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, EkHizmetGoruntu,
                         ::testing::Values(Boyut{false, QSize(1024, 640)}, Boyut{true, QSize(1024, 640)},
                                           Boyut{false, QSize(1920, 1080)}, Boyut{true, QSize(1920, 1080)}));
