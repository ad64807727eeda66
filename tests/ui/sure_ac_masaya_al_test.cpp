// Seating a waiting guest: the free stations with the wished ones first
// and starred, the header and what the guest bought, the estimate when
// nothing is free, and the two steps of the seating.

#include "sure_ac_yardim.h"

#include "features/dare/masa_islemleri.h"
#include "features/dare/pencere_cercevesi.h"

using namespace Qt::StringLiterals;
using namespace sure_ac_test;

namespace {

class SureAcMasayaAl : public SureAcTest
{
protected:
    QStringList kutular(const MasayaAlPenceresi& p)
    {
        QStringList l;
        for (const MasaKutusu* k : p.kutular())
            l << k->ad() + (k->tercih() ? u"*"_s : QString());
        return l;
    }
    QStringList odalar(const MasayaAlPenceresi& p)
    {
        QStringList l;
        for (const Baslik* b : p.findChildren<Baslik*>())
            l << b->text();
        return l;
    }
};

} // namespace

TEST_F(SureAcMasayaAl, WishOrderAndStars)
{
    dare_test::oturumAc(*d, "ps2", std::nullopt, 60);
    dare_test::oturumAc(*d, "b2", std::nullopt, 60);
    struct Vaka
    {
        const char* tercih;
        QStringList sira;    // the free stations, suitable first
        QStringList kutular; // as shown, room by room, starred
        QStringList odalar;
    };
    const QList<Vaka> vakalar{
        {"",
         {u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s, u"Masa 1"_s, u"Masa 3"_s, u"Masa 4"_s, u"Masa 5"_s},
         {u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s, u"Masa 1"_s, u"Masa 3"_s, u"Masa 4"_s, u"Masa 5"_s},
         {u"ANA SALON"_s, u"VIP"_s, u"NET"_s, u"SİM"_s, u"BİLARDO"_s}},
        {"Pool",
         {u"Masa 1"_s, u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s, u"Masa 3"_s, u"Masa 4"_s, u"Masa 5"_s},
         {u"Masa 1*"_s, u"Masa 3"_s, u"Masa 4"_s, u"Masa 5"_s, u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s},
         {u"BİLARDO"_s, u"ANA SALON"_s, u"VIP"_s, u"NET"_s, u"SİM"_s}},
        {"Bilardo",
         {u"Masa 1"_s, u"Masa 3"_s, u"Masa 4"_s, u"Masa 5"_s, u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s},
         {u"Masa 1*"_s, u"Masa 3*"_s, u"Masa 4*"_s, u"Masa 5*"_s, u"PS 1"_s, u"VIP 1"_s, u"PC 01"_s, u"Sim 1"_s},
         {u"BİLARDO"_s, u"ANA SALON"_s, u"VIP"_s, u"NET"_s, u"SİM"_s}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.tercih);
        const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 2, {.tercih = q(v.tercih)});
        MasayaAlPenceresi p(*d, b, &pencere);
        QStringList sira;
        for (const Station& s : p.bosMasalar())
            sira << s.name;
        EXPECT_EQ(sira, v.sira);
        EXPECT_EQ(kutular(p), v.kutular);
        EXPECT_EQ(odalar(p), QStringList{u"BOŞ MASA SEÇ"_s} + v.odalar);
    }
}

TEST_F(SureAcMasayaAl, HeaderBoughtItemsAndRate)
{
    const Bekleyen b = SalonIslemleri::bekleyenEkle(
        *d, u"Ayşe"_s, 3, {.not_ = u"Doğum günü"_s, .telefon = u"0555 000 11 22"_s, .tercih = u"VIP"_s});
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 2), std::nullopt);
    saat::sabitle(saat1530(25));
    MasayaAlPenceresi p(*d, *SalonIslemleri::bekleyen(*d, b.id), &pencere);
    EXPECT_EQ(p.findChild<QLabel*>(u"masayaAlBasligi"_s)->text(), u"Ayşe · masaya al"_s);
    EXPECT_EQ(p.findChild<QLabel*>(u"masayaAlAltBasligi"_s)->text(),
              u"3 kişi · 25 dk bekliyor · tercih: VIP · 0555 000 11 22"_s);
    const QLabel* kalemler = p.findChild<QWidget*>(u"bekleyenKalemleri"_s)->findChild<QLabel*>();
    ASSERT_NE(kalemler, nullptr);
    EXPECT_TRUE(kalemler->text().startsWith(u"Beklerken aldıkları masanın hesabına geçer: Kola"_s));
    EXPECT_TRUE(kalemler->text().endsWith(u" · 90 TL"_s)) << kalemler->text().toStdString();
    EXPECT_EQ(p.findChild<QLabel*>(u"bekleyenNotu"_s)->text(), u"Not: Doğum günü"_s);
    // The rate with two controllers, the room's surcharge included.
    for (const MasaKutusu* k : p.kutular()) {
        if (k->ad() == u"VIP 1"_s) {
            EXPECT_TRUE(k->tercih());
            EXPECT_EQ(k->detay(), u"PS5 · 80 TL/sa"_s);
        }
        if (k->ad() == u"PS 1"_s) {
            EXPECT_EQ(k->detay(), u"PS5 · 60 TL/sa"_s);
        }
    }
    EXPECT_EQ(p.kutular().first()->ad(), u"VIP 1"_s);

    // A plain guest: no box of items, no note.
    const Bekleyen c = SalonIslemleri::bekleyenEkle(*d, u"Can"_s, 2);
    MasayaAlPenceresi p2(*d, c, &pencere);
    EXPECT_EQ(p2.findChild<QWidget*>(u"bekleyenKalemleri"_s), nullptr);
    EXPECT_EQ(p2.findChild<QWidget*>(u"bekleyenNotu"_s), nullptr);
    EXPECT_EQ(p2.findChild<QLabel*>(u"masayaAlAltBasligi"_s)->text(), u"2 kişi · 0 dk bekliyor"_s);
}

TEST_F(SureAcMasayaAl, NoFreeStationGivesTheEstimate)
{
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 2);
    for (const Station& s : d->masalar)
        dare_test::oturumAc(*d, s.id.toUtf8().constData(), std::nullopt, std::nullopt);
    {
        MasayaAlPenceresi p(*d, b, &pencere);
        EXPECT_TRUE(p.kutular().isEmpty());
        EXPECT_EQ(p.findChild<QLabel*>(u"bosMasaYok"_s)->text(), u"Şu an boş masa yok."_s);
    }
    // The nearest planned end, 25 minutes away.
    d->oturumlar.remove(u"b5"_s);
    DareIslemleri::AcilisSecenekleri o;
    o.now = saat1530(-35);
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"b5"_s), 2, std::nullopt, 60, o), std::nullopt);
    MasayaAlPenceresi p(*d, b, &pencere);
    EXPECT_EQ(p.findChild<QLabel*>(u"bosMasaYok"_s)->text(),
              u"Şu an boş masa yok. İlk masa yaklaşık 25 dk sonra boşalır."_s);
}

TEST_F(SureAcMasayaAl, SeatingInTwoSteps)
{
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 2, {.tercih = u"PC"_s});
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 1), std::nullopt);

    // Cancelling the choice opens nothing.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<MasayaAlPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->findChild<QPushButton*>(u"vazgec"_s)->click();
    });
    masa_islemleri::bekleyeniMasayaAl(&pencere, *d, b);
    EXPECT_TRUE(d->oturumlar.isEmpty());

    // Cancelling the session dialog leaves the guest waiting.
    QString baslik;
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<MasayaAlPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<SureAcDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            baslik = s->baslikYazisi();
            s->vazgecDugmesi()->click();
        });
        QTest::keyClick(p->kutular().first(), Qt::Key_Space);
    });
    masa_islemleri::bekleyeniMasayaAl(&pencere, *d, b);
    EXPECT_EQ(baslik, u"PC 01 · Süre aç · Ayşe"_s);
    EXPECT_TRUE(d->oturumlar.isEmpty());
    EXPECT_TRUE(SalonIslemleri::bekleyen(*d, b.id));

    // Both confirmed: the guest and the bill move onto the session.
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<MasayaAlPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<SureAcDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            s->acDugmesi()->click();
        });
        p->kutular().first()->click();
    });
    masa_islemleri::bekleyeniMasayaAl(&pencere, *d, b);
    ASSERT_NE(oturum("pc1"), nullptr);
    EXPECT_EQ(oturum("pc1")->bill.lines().size(), 1);
    EXPECT_FALSE(SalonIslemleri::bekleyen(*d, b.id));
}

// The station choice works by keys from the moment it shows, as the kit's
// pickers do: the keys go to whatever has the focus; Down and Up (and Left
// and Right) walk the tiles, Return takes the focused one, Escape closes.
TEST_F(SureAcMasayaAl, TheStationChoiceWorksByKeysAtOnce)
{
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 2, {.tercih = u"Bilardo"_s});
    struct Vaka
    {
        const char* ad;
        QList<int> tuslar;
        int kutu; // the tile whose station opens; -1: none
    };
    const QList<Vaka> vakalar{
        {"Return on the first", {Qt::Key_Return}, 0},
        {"Down, Return", {Qt::Key_Down, Qt::Key_Return}, 1},
        {"Down, Down, Up, keypad Enter", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Enter}, 1},
        {"Right, Right, Return", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 2},
        {"Up at the top stays, Return", {Qt::Key_Up, Qt::Key_Return}, 0},
        {"Escape", {Qt::Key_Down, Qt::Key_Escape}, -1},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        QString beklenen = u"-"_s;
        QString acilan = u"-"_s;
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<MasayaAlPenceresi*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            QApplication::setActiveWindow(p);
            QCoreApplication::processEvents();
            if (v.kutu >= 0) {
                beklenen = p->kutular().at(v.kutu)->ad() + u" · Süre aç · Ayşe"_s;
                // The session dialog that follows: its title, then cancelled.
                QTimer::singleShot(0, [&] {
                    if (auto* s = qobject_cast<SureAcDialog*>(QApplication::activeModalWidget())) {
                        acilan = s->baslikYazisi();
                        s->vazgecDugmesi()->click();
                    }
                });
            }
            for (const int t : v.tuslar) {
                if (!p->isVisible())
                    break;
                QWidget* w = QApplication::focusWidget();
                ASSERT_NE(w, nullptr);
                QTest::keyClick(w, Qt::Key(t), t == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            if (p->isVisible()) {
                ADD_FAILURE() << "the choice stayed open";
                p->reject();
            }
        });
        masa_islemleri::bekleyeniMasayaAl(&pencere, *d, b);
        EXPECT_EQ(acilan, beklenen);
        EXPECT_TRUE(d->oturumlar.isEmpty());
    }
}

TEST_F(SureAcMasayaAl, DialogFrame)
{
    int calisti = 0;
    auto* govde = new QLabel(u"Gövde"_s);
    CerceveliPencere p(&pencere, u"Süre ekle · PS 1"_s, {govde}, u"Ekle"_s, [&] { ++calisti; }, 420);
    EXPECT_EQ(p.windowTitle(), u"Süre ekle · PS 1"_s);
    EXPECT_EQ(p.eylemDugmesi()->text(), u"Ekle"_s);
    EXPECT_TRUE(p.isAncestorOf(govde));
    p.eylemDugmesi()->click();
    EXPECT_EQ(calisti, 1);
    p.eylemAyarla({});
    EXPECT_FALSE(p.eylemDugmesi()->isEnabled());
    p.show();
    p.vazgecDugmesi()->click();
    EXPECT_EQ(p.result(), QDialog::Rejected);
}
