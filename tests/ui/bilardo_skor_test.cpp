// Scoring a billiard match from the score dialog: the buttons each game
// offers, the player cards, ending, undoing and the rematch with what they
// leave in the match records, the loser-pays bill, and the card's box.

#include "features/dare/bilardo_skor.h"
#include "sure_ac_yardim.h"

#include <QScrollArea>

using namespace sure_ac_test;
using namespace Qt::StringLiterals;

namespace {

class BilardoSkorTest : public SureAcTest
{
protected:
    static BilardoOyunu oyun(const char* tur, const char* ad)
    {
        for (const BilardoOyunu& o : bilardoOyunlari(q(tur)))
            if (o.ad == q(ad))
                return o;
        ADD_FAILURE() << ad;
        return {};
    }
    void macAc(const char* masaId, const BilardoOyunu& o, const QStringList& adlar,
               BilardoUcret ucret = BilardoUcret::masaBasi, int hedef = 0)
    {
        QList<BilardoOyuncu> oyuncular;
        for (const QString& ad : adlar) {
            BilardoOyuncu p;
            p.ad = ad;
            oyuncular << p;
        }
        DareIslemleri::AcilisSecenekleri s;
        s.bilardo = BilardoMac(hedef ? hedef : o.hedef, o, oyuncular, ucret);
        ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(q(masaId)), int(adlar.size()), std::nullopt,
                                             std::nullopt, s),
                  std::nullopt);
    }
    std::unique_ptr<BilardoSkorPenceresi> skor(const char* masaId)
    {
        auto p = std::make_unique<BilardoSkorPenceresi>(*d, q(masaId), &pencere);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }
    template <typename T = QWidget>
    static T* bul(const BilardoSkorPenceresi& p, const QString& ad)
    {
        return p.icerikAlani()->findChild<T*>(ad);
    }
    static void bas(const BilardoSkorPenceresi& p, const QString& ad, int kez = 1)
    {
        for (int i = 0; i < kez; ++i) {
            auto* b = bul<QPushButton>(p, ad);
            ASSERT_NE(b, nullptr) << ad.toStdString();
            b->click();
        }
    }
    static QStringList dugmeler(const BilardoSkorPenceresi& p)
    {
        QStringList l;
        for (const QPushButton* b : p.icerikAlani()->findChildren<QPushButton*>())
            if (!b->parentWidget()->objectName().startsWith(u"oyuncu"_s))
                l << b->text();
        return l;
    }
    static QString kartYazisi(const BilardoSkorPenceresi& p, int i, const QString& ad)
    {
        QWidget* k = bul(p, u"oyuncu"_s + QString::number(i));
        const QLabel* l = k ? k->findChild<QLabel*>(ad) : nullptr;
        return l ? l->text() : QString();
    }
    const BilardoMac& mac(const char* masaId) const { return *oturum(masaId)->bilardo; }
};

TEST_F(BilardoSkorTest, ButtonsPerGame)
{
    macAc("b2", oyun("Snooker", "Snooker"), {u"Ali"_s, u"Veli"_s});
    auto p = skor("b2");
    EXPECT_EQ(dugmeler(*p), (QStringList{u"Kırmızı 1"_s, u"Sarı 2"_s, u"Yeşil 3"_s, u"Kahve 4"_s, u"Mavi 5"_s,
                                         u"Pembe 6"_s, u"Siyah 7"_s, u"Faul (4)"_s, u"Iska · sıra geçer"_s}));
    EXPECT_TRUE(p->findChild<QLabel*>(u"hedef"_s)->text().endsWith(u" frame alan kazanır"_s));
    // The title bar names the table and the game, not the program.
    EXPECT_FALSE(p->windowTitle().isEmpty());
    EXPECT_EQ(p->windowTitle(), p->findChild<QLabel*>(u"baslik"_s)->text());
    EXPECT_EQ(kartYazisi(*p, 0, u"frame"_s), u"Bu frame: 0"_s);
    EXPECT_NE(bul(*p, u"oyuncu0"_s)->findChild<QPushButton*>(u"frameAldi"_s), nullptr);
    bas(*p, u"top:Siyah"_s);
    EXPECT_EQ(kartYazisi(*p, 0, u"frame"_s), u"Bu frame: 7"_s);

    macAc("b1", oyun("Pool", "15 Top Rotasyon"), {u"Ali"_s, u"Veli"_s});
    auto r = skor("b1");
    EXPECT_EQ(dugmeler(*r), (QStringList{u"+1"_s, u"Iska · sıra geçer"_s}));
    EXPECT_EQ(r->findChild<QLabel*>(u"hedef"_s)->text(), u"Hedef 61 puan"_s);
}

TEST_F(BilardoSkorTest, PointsCardsAndTheAverage)
{
    macAc("b4", oyun("Karambol", "Serbest"), {u"Ali"_s, u"Veli"_s});
    Session* s = DareIslemleri::sessionOf(*d, q("b4"));
    s->bilardo->oyuncular[0].skor = 30;
    s->bilardo->oyuncular[0].istaka = 12;
    auto p = skor("b4");
    EXPECT_EQ(kartYazisi(*p, 0, u"seri"_s), u"Seri 0 · en iyi 0 · ort. 2,500"_s);
    EXPECT_EQ(kartYazisi(*p, 1, u"seri"_s), u"Seri 0 · en iyi 0 · ort. 0,000"_s);
    EXPECT_FALSE(p->geriAlDugmesi()->isVisible());
    EXPECT_TRUE(p->bitirDugmesi()->isVisible());
    EXPECT_FALSE(p->rovansDugmesi()->isVisible());
    bas(*p, u"sayi"_s, 2);
    EXPECT_EQ(mac("b4").oyuncular[0].skor, 32);
    EXPECT_EQ(kartYazisi(*p, 0, u"seri"_s), u"Seri 2 · en iyi 2 · ort. 2,667"_s);
    EXPECT_TRUE(p->geriAlDugmesi()->isVisible());
    bas(*p, u"iska"_s);
    EXPECT_EQ(mac("b4").sira, 1);
}

TEST_F(BilardoSkorTest, MultiPlayerLives)
{
    macAc("b1", oyun("Pool", "Cutthroat"), {u"Ali"_s, u"Veli"_s, u"Can"_s}, BilardoUcret::masaBasi, 1);
    auto p = skor("b1");
    EXPECT_TRUE(dugmeler(*p).isEmpty());
    EXPECT_EQ(bul(*p, u"oyuncu0"_s)->width(), 170);
    QTest::mouseClick(bul(*p, u"oyuncu2"_s)->findChild<QPushButton*>(u"canKaybetti"_s), Qt::LeftButton);
    EXPECT_EQ(kartYazisi(*p, 2, u"rakam"_s), u"Elendi"_s);
    EXPECT_EQ(bul(*p, u"oyuncu2"_s)->findChild<QPushButton*>(u"canKaybetti"_s), nullptr);
}

TEST_F(BilardoSkorTest, EndingUndoingAndTheRematchInTheRecords)
{
    macAc("b1", oyun("Pool", "8 Top"), {u"Ali"_s, u"Veli"_s}, BilardoUcret::kaybedenOder);
    auto p = skor("b1");
    EXPECT_TRUE(d->bilardoMaclari.isEmpty());

    // "Maçı bitir" asks who won; dismissing it changes nothing.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        w->close();
    });
    p->_maciBitir();
    EXPECT_FALSE(mac("b1").bitti);
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), u"kazananSecimi"_s);
        w->findChild<QPushButton*>(u"kazanan1"_s)->click();
    });
    p->_maciBitir();
    EXPECT_TRUE(mac("b1").bitti);
    EXPECT_EQ(d->bilardoMaclari.size(), 1);
    EXPECT_EQ(bul<QLabel>(*p, u"sonuc"_s)->text(), u"Maç bitti · kazanan Veli · kaybeden Ali"_s);
    EXPECT_TRUE(p->rovansDugmesi()->isVisible());
    EXPECT_FALSE(p->bitirDugmesi()->isVisible());

    // Undoing the step that ended it takes the record out again.
    p->geriAlDugmesi()->click();
    EXPECT_FALSE(mac("b1").bitti);
    EXPECT_TRUE(d->bilardoMaclari.isEmpty());
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(bul(*p, u"oyuncu0"_s)->findChild<QPushButton*>(u"frameKazandi"_s), Qt::LeftButton);
    EXPECT_TRUE(mac("b1").bitti);
    EXPECT_EQ(d->bilardoMaclari.size(), 1);

    // The loser pays once; the button gives way to the line.
    bas(*p, u"kaybedeneYaz"_s);
    EXPECT_TRUE(mac("b1").hesapYazildi);
    EXPECT_EQ(bul(*p, u"kaybedeneYaz"_s), nullptr);
    EXPECT_NE(bul(*p, u"hesapYazildi"_s), nullptr);

    // The rematch keeps the finished match's record.
    p->rovansDugmesi()->click();
    EXPECT_FALSE(mac("b1").bitti);
    EXPECT_EQ(mac("b1").macNo, 2);
    EXPECT_EQ(d->bilardoMaclari.size(), 1);
}

TEST_F(BilardoSkorTest, NoMatchAndTheCardBox)
{
    auto p = skor("b1");
    EXPECT_NE(bul(*p, u"macYok"_s), nullptr);
    EXPECT_FALSE(p->geriAlDugmesi()->isVisible());
    EXPECT_FALSE(p->bitirDugmesi()->isVisible());
    EXPECT_TRUE(p->kapatDugmesi()->isVisible());

    macAc("b1", oyun("Pool", "8 Top"), {u"Ali"_s, u"Veli"_s});
    BilardoSkorKutusu kutu(*d, q("b1"), mac("b1"), true);
    EXPECT_EQ(kutu.altSatir(), u"8 Top · 5 frame alan kazanır"_s);
    BilardoMac bitmis = mac("b1");
    bitmis.elleBitir(0);
    kutu.ayarla(bitmis, false);
    EXPECT_EQ(kutu.altSatir(), u"Maç bitti · kaybeden Veli"_s);
}

} // namespace
