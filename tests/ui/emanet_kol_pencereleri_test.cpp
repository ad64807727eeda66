// The deposit dialog following the store while it is open, and the
// controller dialog: the count within the game's limit, which controllers
// are offered and how, and what the session holds after "Kaydet".

#include "features/dare/emanet_kol_pencereleri.h"
#include "oturum_pencereleri_yardim.h"

using namespace oturum_test;
using namespace Qt::StringLiterals;

namespace {

class EmanetKolTest : public OturumPenceresiTest
{
protected:
    static QStringList satirlar(const OturumPenceresi& p)
    {
        QStringList l;
        for (const QWidget* w : p.icerikAlani()->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"emanet:"_s))
                l << w->objectName().mid(7);
        return l;
    }
    static void ekleYaz(const OturumPenceresi& p, const QString& metin)
    {
        auto* alan = bul(p, u"baska"_s)->findChild<QLineEdit*>();
        alan->setFocus();
        alan->setText(metin);
        Q_EMIT alan->textEdited(metin);
    }
};

TEST_F(EmanetKolTest, DepositsFollowTheStore)
{
    ac("ps1");
    auto p = pencere_<EmanetPenceresi>("ps1");
    EXPECT_NE(bul(*p, u"emanetYok"_s), nullptr);
    EXPECT_FALSE(p->vazgecDugmesi()->isVisible());

    tikla(*p, u"sik:Telefon"_s);
    EXPECT_EQ(oturum("ps1")->emanetler, QStringList{u"Telefon"_s});
    EXPECT_EQ(satirlar(*p), QStringList{u"Telefon"_s});
    EXPECT_FALSE(bul<Secim>(*p, u"sik:Telefon"_s)->isEnabled());
    EXPECT_TRUE(bul<Secim>(*p, u"sik:Telefon"_s)->secili());

    // A blank field adds nothing; blanks around a name are dropped.
    ekleYaz(*p, u"   "_s);
    EXPECT_FALSE(bul<QPushButton>(*p, u"ekle"_s)->isEnabled());
    ekleYaz(*p, u"  Mavi mont  "_s);
    tikla(*p, u"ekle"_s);
    EXPECT_EQ(oturum("ps1")->emanetler, (QStringList{u"Telefon"_s, u"Mavi mont"_s}));
    EXPECT_TRUE(bul(*p, u"baska"_s)->findChild<QLineEdit*>()->text().isEmpty());
    // A name already held: nothing added, the field still emptied.
    ekleYaz(*p, u"Telefon"_s);
    QTest::keyClick(bul(*p, u"baska"_s)->findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(oturum("ps1")->emanetler.size(), 2);
    EXPECT_TRUE(bul(*p, u"baska"_s)->findChild<QLineEdit*>()->text().isEmpty());
    EXPECT_TRUE(p->isVisible());

    // Another register gives the phone back: the dialog follows.
    DareIslemleri::emanetIade(*d, q("ps1"), u"Telefon"_s);
    EXPECT_EQ(satirlar(*p), QStringList{u"Mavi mont"_s});
    EXPECT_TRUE(bul<Secim>(*p, u"sik:Telefon"_s)->isEnabled());
    QWidget* satir = p->icerikAlani()->findChild<QWidget*>(u"emanet:Mavi mont"_s);
    QTest::mouseClick(satir->findChild<QPushButton*>(u"iade"_s), Qt::LeftButton);
    EXPECT_TRUE(oturum("ps1")->emanetler.isEmpty());
    EXPECT_NE(bul(*p, u"emanetYok"_s), nullptr);
    p->eylemDugmesi()->click();
    EXPECT_FALSE(p->isVisible());
}

TEST_F(EmanetKolTest, ControllerCountWithinTheGamesLimit)
{
    ac("ps1", std::nullopt, "tekken");
    auto p = pencere_<KolPenceresi>("ps1");
    EXPECT_EQ(cipler(*p, u"sayi"_s, true), QStringList{u"sayi2"_s});
    EXPECT_TRUE(bul(*p, u"sayi2"_s)->isEnabled());
    EXPECT_FALSE(bul(*p, u"sayi3"_s)->isEnabled());
    EXPECT_FALSE(bul(*p, u"sayi4"_s)->isEnabled());
    EXPECT_EQ(yazi(*p, u"ucret"_s), u"Saatlik 60 TL"_s);
    tikla(*p, u"sayi1"_s);
    EXPECT_EQ(yazi(*p, u"ucret"_s), u"Saatlik 60 TL → 30 TL (şu andan itibaren)"_s);

    ac("ps2", std::nullopt, "gt7");
    auto tek = pencere_<KolPenceresi>("ps2");
    EXPECT_FALSE(bul(*tek, u"sayi2"_s)->isEnabled());
    ac("vip1");
    auto hepsi = pencere_<KolPenceresi>("vip1");
    EXPECT_TRUE(bul(*hepsi, u"sayi4"_s)->isEnabled());
}

TEST_F(EmanetKolTest, ControllersOfferedAndSaved)
{
    kol("k1", "K01", q("ps1"));
    kol("k2", "K02", std::nullopt);
    kol("k3", "K03", q("ps2"));
    kol("k4", "K04", std::nullopt, "PS4");
    kol("k5", "K05", std::nullopt);
    d->kollar.duzenle(d->kollar.size() - 1).durum = KolDurumu::arizali;
    kol("k6", "K06", std::nullopt);
    ac("ps1");
    ac("vip1");
    DareIslemleri::sessionOf(*d, q("vip1"))->kolIds = {u"k6"_s}; // played at VIP 1, still booked to storage

    auto p = pencere_<KolPenceresi>("ps1");
    EXPECT_EQ(cipler(*p, u"kol:"_s), (QStringList{u"kol:k1"_s, u"kol:k2"_s, u"kol:k6"_s}));
    EXPECT_EQ(bul<Secim>(*p, u"kol:k1"_s)->altEtiket(), u"bu masanın"_s);
    EXPECT_EQ(bul<Secim>(*p, u"kol:k2"_s)->altEtiket(), u"depodan"_s);
    EXPECT_EQ(bul<Secim>(*p, u"kol:k6"_s)->altEtiket(), u"VIP 1 oyunda"_s);
    EXPECT_FALSE(bul(*p, u"kol:k6"_s)->isEnabled());

    tikla(*p, u"baskaMasadan"_s);
    EXPECT_EQ(bul(*p, u"baskaMasadan"_s), nullptr);
    EXPECT_EQ(bul<Secim>(*p, u"kol:k3"_s)->altEtiket(), u"PS 2'ten"_s);
    tikla(*p, u"kol:k1"_s);
    tikla(*p, u"kol:k2"_s);
    tikla(*p, u"kol:k3"_s);
    EXPECT_EQ(yazi(*p, u"uyari"_s), u"3 kol seçili, ücret 2 kola göre."_s);
    EXPECT_EQ(yazi(*p, u"ucret"_s), u"Saatlik 60 TL"_s);
    // A second tap takes one off again.
    tikla(*p, u"kol:k1"_s);
    EXPECT_EQ(bul(*p, u"uyari"_s), nullptr);
    const int evreler = oturum("ps1")->phases.size();
    p->eylemDugmesi()->click();
    EXPECT_EQ(oturum("ps1")->kolIds, (QStringList{u"k2"_s, u"k3"_s}));
    for (const Kol& k : d->kollar) {
        if (k.id == u"k3"_s) {
            EXPECT_EQ(k.masaId, q("ps1"));
        }
    }
    EXPECT_EQ(oturum("ps1")->phases.size(), evreler);
    EXPECT_EQ(bildirim(), u"Kollar güncellendi."_s);
}

} // namespace
