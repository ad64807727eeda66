// Draws the end-of-day screen offscreen in both brightnesses and two window
// sizes, for a manager mid-count (cash short, card over: the wrong-method
// warning is up) and for a cashier, plus the panel and the report at full
// height and the detail of a past close. With DARE_GORUNTU_KLASORU=/some/dir
// the pictures are written there for a person to look at.

#include "goruntu_yardim.h"
#include "gun_sonu_yardim.h"

#include "features/gun_sonu/gecmis_gun_sonlari.h"
#include "features/gun_sonu/gun_sonu_raporu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>


using namespace gun_sonu_test;
using namespace Qt::StringLiterals;

namespace {

class GunSonuGoruntu : public GunSonuOrtami, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        GunSonuOrtami::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
        a.fisTakibi = true;
        // Two closes before yesterday's, one with differences.
        std::vector<GunSonu> kayitlar;
        for (int i = 2; i >= 1; --i) {
            GunSonu k;
            k.id = u"z-eski-"_s + QString::number(i);
            k.baslangic = an(6 - i, 6);
            k.bitis = an(7 - i, 6, i);
            k.kasiyer = i == 1 ? u"Mehmet Can Yıldırım"_s : u"Ayşe"_s;
            k.ozet = json::Object{{"ciro", 1'254'000 + i}, {"devir", 50000}};
            k.beklenenNakit = 1'186'500;
            k.sayilanNakit = i == 1 ? 1'176'500 : 1'186'500;
            k.beklenenKart = 455'000;
            k.sayilanKart = i == 1 ? 465'000 : 455'000;
            k.not_ = i == 1 ? u"POS'a yanlış girilmiş bir ödeme"_s : QString();
            kayitlar.push_back(k);
        }
        GunSonu dun = d->gunSonlari.back();
        dun.kasiyer = u"Kerem"_s;
        dun.beklenenNakit = 98'000;
        dun.sayilanNakit = 98'000;
        dun.beklenenHavale = 12'000;
        dun.sayilanHavale = 11'000;
        kayitlar.push_back(dun);
        d->gunSonlari.ata(std::move(kayitlar));
    }
    void TearDown() override
    {
        GunSonuOrtami::TearDown();
        Tema::sifirla();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"gun_sonu_"_s + ad, GetParam(), boyut);
    }

    // The cash payments of the wrong-method warning are painted by the
    // list, out of the checker's sight: each row's text (time, table,
    // cashier) fits its cell whole, as the list lays it out.
    void odemeSatirlariSigar(QSize boyut)
    {
        QWidget* u = ekran->sayimPaneli()->yanlisTurUyarisi();
        ASSERT_NE(u, nullptr);
        auto* liste = u->findChild<QTableView*>(u"nakitOdemeler"_s);
        ASSERT_NE(liste, nullptr);
        ASSERT_GE(liste->model()->rowCount(), 1);
        // The item view keeps this much free on either side of a text.
        const int bosluk = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        for (int satir = 0; satir < liste->model()->rowCount(); ++satir) {
            const QModelIndex i = liste->model()->index(satir, 0);
            const QString yazi = i.data().toString();
            const QRect yer = liste->visualRect(i).adjusted(bosluk, 0, -bosluk, 0);
            const QFontMetrics fm(i.data(Qt::FontRole).value<QFont>());
            const QRect gereken = fm.boundingRect(QRect(0, 0, yer.width(), 1000),
                                                  liste->wordWrap() ? int(Qt::TextWordWrap) : 0, yazi);
            EXPECT_LE(gereken.width(), yer.width()) << yazi.toStdString() << " @" << boyut.width();
            EXPECT_LE(gereken.height(), yer.height()) << yazi.toStdString() << " @" << boyut.width();
        }
    }

    // In the end-of-period card no text sits close on a button: a line of
    // text above or below a button it overlaps sideways keeps at least
    // `enAz` pixels between its letters and the button's edge.
    void bitisYazilariDugmelerdenAyri(QSize boyut)
    {
        constexpr int enAz = 12;
        auto* kart = ekran->findChild<QWidget*>(u"bitisSecici"_s);
        ASSERT_NE(kart, nullptr);
        const auto yerinde = [kart](const QWidget* w, QRect r) { return r.translated(w->mapTo(kart, QPoint())); };
        int cift = 0;
        for (const QLabel* l : kart->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(kart) || l->text().isEmpty())
                continue;
            const int hiza = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
            const QRect yazi = yerinde(l, l->fontMetrics().boundingRect(
                                              l->contentsRect(), hiza | (l->wordWrap() ? int(Qt::TextWordWrap) : 0),
                                              l->text()));
            for (const QAbstractButton* b : kart->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(kart))
                    continue;
                const QRect dugme = yerinde(b, b->rect());
                if (dugme.right() < yazi.left() || dugme.left() > yazi.right())
                    continue;
                ++cift;
                const int ara = dugme.top() >= yazi.bottom() ? dugme.top() - yazi.bottom() - 1
                                                             : yazi.top() - dugme.bottom() - 1;
                EXPECT_GE(ara, enAz) << l->text().toStdString() << " / " << b->text().toStdString() << " @"
                                     << boyut.width();
            }
        }
        EXPECT_GT(cift, 0) << "@" << boyut.width();
    }

    void yarimSayim()
    {
        SayimPaneli* p = ekran->sayimPaneli();
        shell_test::yaz(p->nakitSayim()->banknotKutusu(200)->alan(), u"5"_s);
        shell_test::yaz(p->nakitSayim()->banknotKutusu(50)->alan(), u"3"_s);
        shell_test::yaz(p->nakitSayim()->banknotKutusu(10)->alan(), u"2"_s);
        shell_test::yaz(p->nakitSayim()->bozukKutusu()->alan(), u"5"_s);
        shell_test::yaz(p->kartSatiri()->kutu()->alan(), u"395"_s);
        shell_test::yaz(p->havaleSatiri()->kutu()->alan(), u"295"_s);
        shell_test::yaz(p->zKutusu()->alan(), u"520"_s);
        bekle();
    }
};

} // namespace

TEST_P(GunSonuGoruntu, YoneticiVeKasiyer)
{
    // The business day turned at midnight, with income after it.
    a.gunSonuSaatiAyarla(0);
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps3"_s, 12500, PayMethod::nakit, an(9, 1, 10)));
    for (const bool yoneticiMi : {true, false}) {
        a.secili = yoneticiMi ? yonetici : kasiyer;
        const QString kim = yoneticiMi ? u"yonetici"_s : u"kasiyer"_s;
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            ac(boyut);
            yarimSayim();
            if (yoneticiMi) {
                EXPECT_NE(ekran->sayimPaneli()->yanlisTurUyarisi(), nullptr);
            }
            ciz(ekran.get(), kim + u"_"_s + QString::number(boyut.width()), boyut);
            if (yoneticiMi)
                odemeSatirlariSigar(boyut);
            bitisYazilariDugmelerdenAyri(boyut);
        }
        // The panel and the main column at their full height, checked as
        // the rest.
        SayimPaneli* p = ekran->sayimPaneli();
        const QSize eski = p->size();
        p->resize(p->width(), p->sizeHint().height());
        bekle();
        goruntu::resimKaydet(p->grab().toImage(), u"gun_sonu_panel_"_s + kim + goruntu::tema(GetParam()));
        goruntu::denetle(p, u"gun_sonu_panel_"_s + kim, GetParam());
        QWidget* ana = ekran->anaSutun();
        ana->resize(ana->width(), ana->sizeHint().height());
        bekle();
        goruntu::resimKaydet(ana->grab().toImage(), u"gun_sonu_ana_"_s + kim + goruntu::tema(GetParam()));
        goruntu::denetle(ana, u"gun_sonu_ana_"_s + kim, GetParam());
        p->resize(eski);
    }

    // The detail of a past close.
    GunSonuDetayi detay(nullptr, d->gunSonlari.back());
    ciz(&detay, u"detay"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, GunSonuGoruntu, ::testing::Bool());
