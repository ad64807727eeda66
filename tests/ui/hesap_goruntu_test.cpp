// Draws the bill screen offscreen in both brightnesses at the two window
// sizes: a running bill, a stopped one with payments, a quick sale, the
// narrow layout, and the short-payment and free-close dialogs. With
// DARE_GORUNTU_KLASORU=/some/dir the pictures are written there.

#include "hesap_cizim_yardim.h"

#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HesapGoruntu : public HesapCizimTesti
{
protected:
    HesapGoruntu() : HesapCizimTesti(u"hesap_"_s) {}
};

} // namespace

TEST_P(HesapGoruntu, BillsAndDialogs)
{
    // A running bill with a deposit and products.
    saat::sabitle(t0().addMins(-50));
    dare_test::oturumAc(*d, "ps1", std::nullopt, 90);
    saat::sabitle(t0());
    DareIslemleri::emanetEkle(*d, u"ps1"_s, u"Kimlik"_s);
    DareIslemleri::urunEkle(*d, u"ps1"_s, *DareIslemleri::urun(*d, u"kola"_s), u"test"_s, 2);
    DareIslemleri::hesabaMusteriBagla(*d, u"ps1"_s, u"ali"_s);
    MusteriIslemleri::puanDuzelt(*d, u"ali"_s, 6000);

    // A stopped bill with two payments.
    durmusOturum("ps2", 95);
    for (const char* u : {"tost", "cips", "cips", "kolazero"})
        DareIslemleri::urunEkle(*d, u"ps2"_s, *DareIslemleri::urun(*d, q(u)), u"test"_s);
    DareIslemleri::sessionOf(*d, u"ps2"_s)->bill.payPart(5000, PayMethod::kart, u"Ali"_s, std::nullopt);
    DareIslemleri::sessionOf(*d, u"ps2"_s)->bill.payPart(3000, PayMethod::nakit, u"Can"_s, std::nullopt);
    const QString hizli = hizliSatis({{"menu", 1}, {"kola", 3}, {"tost", 1}});

    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        ac(u"ps1"_s, boyut);
        ciz(ekran.get(), u"isleyen"_s + ek);
        ac(u"ps2"_s, boyut);
        ekran->odemePaneli()->modCipi(PayMode::tutar)->click();
        ekran->odemePaneli()->yontemCipi(PayMethod::nakit)->click();
        isle();
        ciz(ekran.get(), u"odemeli"_s + ek);
        // The two field labels of the amount row read alike.
        {
            QFont ad, tutar;
            for (const QLabel* l : ekran->odemePaneli()->findChildren<QLabel*>()) {
                if (l->isVisible() && l->text() == u"Kim ödüyor? (isteğe bağlı)"_s)
                    ad = l->font();
                if (l->isVisible() && l->text() == u"Tutar (TL)"_s)
                    tutar = l->font();
            }
            EXPECT_EQ(ad.weight(), tutar.weight()) << ek.toStdString();
            EXPECT_EQ(ad.pixelSize(), tutar.pixelSize()) << ek.toStdString();
        }
        // Paying the whole in cash, with the change box: the payment column
        // fits its width, nothing cut at its right edge.
        ekran->odemePaneli()->modCipi(PayMode::tamami)->click();
        isle();
        for (QScrollArea* k : ekran->findChildren<QScrollArea*>()) {
            if (k->isVisible() && k->widget()) {
                EXPECT_LE(k->widget()->width(), k->viewport()->width()) << ek.toStdString();
            }
        }
        ac(hizli, boyut);
        ekran->odemePaneli()->modCipi(PayMode::kalem)->click();
        ekran->odemePaneli()->yontemCipi(PayMethod::kart)->click();
        isle();
        ciz(ekran.get(), u"hizli_satis"_s + ek);
    }
    // Below 900: one column.
    ac(hizli, QSize(860, 640));
    ekran->odemePaneli()->yontemCipi(PayMethod::nakit)->click();
    ciz(ekran.get(), u"dar"_s);

    EksikPenceresi eksik(nullptr, 25000, PayMethod::nakit, true, true);
    eksik.tutarKutusu()->alan()->setText(u"200"_s);
    Q_EMIT eksik.tutarKutusu()->alan()->textEdited(u"200"_s);
    eksik.show();
    ciz(&eksik, u"eksik_penceresi"_s);

    kullanici(u"Selim"_s);
    UcretsizPenceresi ucretsiz(nullptr, 13000, 5000, &a);
    ucretsiz.sebepCipleri().last()->click();
    ucretsiz.tamam();
    ucretsiz.show();
    ciz(&ucretsiz, u"ucretsiz_penceresi"_s);
}

INSTANTIATE_TEST_SUITE_P(Temalar, HesapGoruntu, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "koyu" : "acik"; });
