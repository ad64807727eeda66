// The floor's other layouts: the card size the sectioned grid picks, the
// sectioned grid of a mixed venue with its headers and token machines, the
// sectioned floor plan drawn from each section's corner, the single plan
// while editing (every station and machine whatever the tab), a drop that
// stores the move, "Sıfırla" after its question, and a drag that lays
// nothing out again until the drop.

#include "dare_zemin_yardim.h"
#include "hesap_yardim.h"

#include "data/parcalar/kroki_islemleri.h"
#include "features/dare/bolumlu_izgara.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/jeton_dare_karti.h"
#include "features/dare/kroki_alani.h"
#include "features/dare/ps_karti.h"
#include "features/shell/ortak_dialoglar.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class ZeminDuzen : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(saat1530()); }
    void TearDown() override
    {
        KrokiAlani::suruklemeYurutucu() = [](QDrag* d) { return d->exec(Qt::MoveAction); };
        saat::serbest();
    }
    static void bekle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList basliklar(const DareScreen& z)
    {
        QStringList l;
        for (const BolumBasligi* b : z.bolumBasliklari())
            l << b->baslik() + u": "_s + b->sayilar();
        return l;
    }
    static void makineler(DareStore& d, AppSettings& a, int n)
    {
        a.modulDegistir(Modul::jeton, true);
        std::vector<JetonMakine> l;
        for (int i = 1; i <= n; ++i)
            l.push_back(JetonMakine{QStringLiteral("j%1").arg(i), QStringLiteral("Jeton %1").arg(i), 500});
        d.jetonMakineleri.ata(l);
    }
    static void birak(QWidget* hedef, const QString& id)
    {
        QMimeData veri;
        veri.setData(KrokiAlani::mimeTuru, id.toUtf8());
        QDragEnterEvent gir(QPoint(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hedef, &gir);
        QDropEvent b(QPointF(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hedef, &b);
    }

    AppSettings a;
};

} // namespace

TEST_F(ZeminDuzen, MultiKartBoyutu)
{
    const struct
    {
        int a, b, c, w, h;
        KartBoyutu beklenen;
    } satirlar[] = {
        // One section still reckons with two headers: 2 rows × 214 + 2 × 40.
        {5, 0, 0, 1200, 508, KartBoyutu::buyuk},
        {5, 0, 0, 1200, 500, KartBoyutu::orta},
        // Three sections, three headers: 3 × 214 + 120.
        {1, 1, 1, 1200, 762, KartBoyutu::buyuk},
        {1, 1, 1, 1200, 761, KartBoyutu::orta},
        // 4 consoles and 2 tables on 1200 × 700: 2 × 214 + 80 = 508.
        {4, 2, 0, 1200, 700, KartBoyutu::buyuk},
        {30, 10, 0, 1200, 700, KartBoyutu::kucuk},
        // A hall that never fits takes the small cards and scrolls.
        {200, 200, 200, 1000, 300, KartBoyutu::kucuk},
        {3, 3, 0, 0, 0, KartBoyutu::kucuk},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(testing::Message() << s.a << ' ' << s.b << ' ' << s.c << ' ' << s.w << 'x' << s.h);
        EXPECT_EQ(dare_screen::multiKartBoyutu(s.a, s.b, s.c, s.w, s.h), s.beklenen);
    }
}

TEST_F(ZeminDuzen, SectionedGridOfAMixedVenue)
{
    auto d = karmaSalon(a);
    makineler(*d, a, 4);
    DareScreen z(*d);
    z.resize(1000, 1600);
    z.show();
    bekle();
    // Consoles and simulators, then the tables, then the PCs; taken and free.
    EXPECT_EQ(basliklar(z), (QStringList{u"PlayStation: 5 dolu · 2 boş"_s, u"Bilardo: 2 dolu · 1 boş"_s,
                                         u"Bilgisayarlar: 2 dolu · 1 boş"_s}));
    const QList<BolumBasligi*> b = z.bolumBasliklari();
    // The token machines close the first section, before the tables.
    for (JetonDareKarti* j : z.jetonKartlari()) {
        EXPECT_GT(j->y(), b[0]->y());
        EXPECT_LT(j->geometry().bottom(), b[1]->y());
    }
    EXPECT_GT(z.kart(u"b1"_s)->y(), b[1]->y());
    EXPECT_LT(z.kart(u"b1"_s)->y(), b[2]->y());
    EXPECT_GT(z.kart(u"pc1"_s)->y(), b[2]->y());
    // 11 cards, 3 and 3 in an area of about 968 × 1500: large cards fit.
    EXPECT_EQ(z.kartBoyutu(), KartBoyutu::buyuk);
    EXPECT_EQ(z.kart(u"ps1"_s)->height(), 204);
    EXPECT_EQ(z.kart(u"ps1"_s)->kart()->gorunum().boyut, KartBoyutu::buyuk);

    // A lower window gives smaller cards; without automatic sizing the set
    // size holds whatever the height.
    z.resize(1000, 700);
    bekle();
    EXPECT_EQ(z.kartBoyutu(), KartBoyutu::kucuk);
    EXPECT_EQ(z.kart(u"ps1"_s)->kart()->gorunum().boyut, KartBoyutu::kucuk);
    a.kartOtomatik = false;
    a.kartBoyutu = KartBoyutu::buyuk;
    a.bildir();
    bekle();
    EXPECT_EQ(z.kartBoyutu(), KartBoyutu::buyuk);
    EXPECT_EQ(z.kart(u"ps1"_s)->height(), 204);

    // One family in the tab, or a venue that is not mixed: the plain grid.
    z.yenile();
    QTest::mouseClick(z.sekmeler().at(1), Qt::LeftButton); // the first room
    EXPECT_TRUE(z.bolumBasliklari().isEmpty());
    a.paket = Paket::ps;
    QTest::mouseClick(z.sekmeler().at(0), Qt::LeftButton);
    EXPECT_TRUE(z.bolumBasliklari().isEmpty());
    EXPECT_EQ(z.jetonKartlari().size(), 4);
    // Plain grid: the machines after every station.
    const auto yer = [](const QWidget* w) { return std::pair(w->y(), w->x()); };
    EXPECT_GT(yer(z.jetonKarti(u"j1"_s)), yer(z.kart(u"sim3"_s)));
}

TEST_F(ZeminDuzen, SectionedPlanDrawsEachSectionFromItsCorner)
{
    auto d = karmaSalon(a);
    makineler(*d, a, 2);
    a.modulDegistir(Modul::gorselSalon, true);
    // The tables were placed at the right and lower down.
    d->krokiYerleri.insert(u"b1"_s, {3, 2});
    d->krokiYerleri.insert(u"b2"_s, {4, 2});
    d->krokiYerleri.insert(u"b3"_s, {3, 3});
    DareScreen z(*d);
    z.resize(1300, 900);
    z.show();
    bekle();
    const QList<KrokiAlani*> planlar = z.krokiler();
    ASSERT_EQ(planlar.size(), 3);
    EXPECT_EQ(basliklar(z).size(), 3);
    const KrokiAlani* bilardo = planlar[1];
    EXPECT_EQ(bilardo->yerler().value(u"b1"_s), (KrokiIslemleri::Hucre{0, 0}));
    EXPECT_EQ(bilardo->yerler().value(u"b2"_s), (KrokiIslemleri::Hucre{1, 0}));
    EXPECT_EQ(bilardo->yerler().value(u"b3"_s), (KrokiIslemleri::Hucre{0, 1}));
    EXPECT_EQ(bilardo->satirSayisi(), 2);
    EXPECT_FALSE(bilardo->duzenle());
    EXPECT_EQ(z.kart(u"b1"_s)->parentWidget(), bilardo);
    EXPECT_EQ(z.kart(u"b1"_s)->pos(), QPoint(0, 0));
    // The machines join the first section's plan.
    EXPECT_TRUE(planlar[0]->yerler().contains(u"j1"_s));
    EXPECT_TRUE(planlar[0]->yerler().contains(u"j2"_s));
    EXPECT_EQ(z.jetonKarti(u"j1"_s)->parentWidget(), planlar[0]);

    // Sizes are tried from the largest down to what fits the height.
    const ZeminAyarlari ayar = ZeminAyarlari::of(*d);
    const ZeminPlani p = zemin::planla(*d, ayar, zemin::tumu, false, saat1530());
    EXPECT_EQ(zemin::bolumluKroki(*d, p, ayar, 1300, 5000).boyut, KartBoyutu::buyuk);
    EXPECT_EQ(zemin::bolumluKroki(*d, p, ayar, 1300, 100).boyut, KartBoyutu::kucuk);
    // Automatic sizing off: the set size whatever the height.
    a.kartOtomatik = false;
    a.kartBoyutu = KartBoyutu::orta;
    EXPECT_EQ(zemin::bolumluKroki(*d, p, ZeminAyarlari::of(*d), 1300, 100).boyut, KartBoyutu::orta);
    EXPECT_EQ(zemin::bolumluKroki(*d, p, ZeminAyarlari::of(*d), 1300, 5000).boyut, KartBoyutu::orta);
}

TEST_F(ZeminDuzen, EditingShowsOnePlanOfEverythingAndStoresTheDrop)
{
    auto d = karmaSalon(a);
    makineler(*d, a, 2);
    a.modulDegistir(Modul::gorselSalon, true);
    a.secili.rol = Rol::kasiyer;
    // The whole width for the plan: no request panel beside it.
    a.sagPanel = false;
    DareScreen z(*d);
    z.resize(1300, 900);
    z.show();
    bekle();
    // A cashier may not arrange the plan.
    EXPECT_FALSE(z.duzenleDugmesi()->isVisible());
    a.secili.rol = Rol::yonetici;
    z.yenile();
    ASSERT_TRUE(z.duzenleDugmesi()->isVisible());
    EXPECT_EQ(z.duzenleDugmesi()->text(), u"Yerleşimi düzenle");
    EXPECT_FALSE(z.sifirlaDugmesi()->isVisible());

    // On a room tab there is no plan until editing begins; then one plan of
    // every station and machine.
    QTest::mouseClick(z.sekmeler().at(2), Qt::LeftButton);
    EXPECT_TRUE(z.krokiler().isEmpty());
    QTest::mouseClick(z.duzenleDugmesi(), Qt::LeftButton);
    EXPECT_EQ(z.duzenleDugmesi()->text(), u"Bitti");
    EXPECT_TRUE(z.sifirlaDugmesi()->isVisible());
    ASSERT_EQ(z.krokiler().size(), 1);
    KrokiAlani* plan = z.krokiler().first();
    EXPECT_TRUE(plan->duzenle());
    EXPECT_EQ(plan->yerler().size(), 13 + 2);
    EXPECT_TRUE(z.bolumBasliklari().isEmpty());
    // Cards are carried now, not clicked. Five columns with the spare one
    // do not fit 1268: the plan shrinks, and the cards take the small look
    // so that their rows still fit the shrunk cells.
    EXPECT_FALSE(z.kart(u"ps1"_s)->isEnabled());
    EXPECT_EQ(plan->sutunSayisi(), 5);
    EXPECT_LT(z.kart(u"ps1"_s)->height(), 164);
    EXPECT_EQ(z.kart(u"ps1"_s)->kart()->gorunum().boyut, KartBoyutu::kucuk);

    // PS 1 dropped on PS 2's cell: the two swap, and every cell is stored.
    const KrokiIslemleri::Hucre ps1 = *plan->yerler().value(u"ps1"_s);
    const KrokiIslemleri::Hucre ps2 = *plan->yerler().value(u"ps2"_s);
    birak(plan->hucre(int(ps2.first), int(ps2.second)), u"ps1"_s);
    bekle();
    bekle();
    EXPECT_EQ(d->krokiYerleri.value(u"ps1"_s), ps2);
    EXPECT_EQ(d->krokiYerleri.value(u"ps2"_s), ps1);
    EXPECT_EQ(d->krokiYerleri.size(), 15);
    plan = z.krokiler().first();
    EXPECT_EQ(plan->yerler().value(u"ps1"_s), ps2);

    // "Sıfırla" asks first; a no keeps the plan, a yes forgets it.
    for (const bool evet : {false, true}) {
        hesap_test::Cevaplayici c;
        c.sonra<OnayDialog>([evet](OnayDialog* o) {
            EXPECT_EQ(o->evetDugmesi()->text(), u"Sıfırla"_s);
            (evet ? o->evetDugmesi() : o->hayirDugmesi())->click();
        });
        z.sifirlaDugmesi()->click();
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(d->krokiYerleri.isEmpty(), evet);
    }

    // "Bitti": back to the room tab's plain cards, usable again.
    QTest::mouseClick(z.duzenleDugmesi(), Qt::LeftButton);
    EXPECT_TRUE(z.krokiler().isEmpty());
    EXPECT_TRUE(z.kart(u"pc1"_s)->isEnabled());
    EXPECT_EQ(z.kart(u"pc1"_s)->parentWidget(), z.kart(u"pc2"_s)->parentWidget());
    EXPECT_EQ(z.kart(u"pc1"_s)->kart()->gorunum().boyut, KartBoyutu::orta);
}

TEST_F(ZeminDuzen, ADragOnThePlanLaysNothingOutUntilTheDrop)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2"), masa("ps3", "PS 3")});
    a.modulDegistir(Modul::gorselSalon, true);
    a.secili.rol = Rol::yonetici;
    DareScreen z(*d);
    z.resize(1300, 900);
    z.show();
    bekle();
    QTest::mouseClick(z.duzenleDugmesi(), Qt::LeftButton);
    KrokiAlani* plan = z.krokiler().first();
    KrokiHucresi* kaynak = plan->hucre(0, 0);
    KrokiHucresi* hedef = plan->hucre(1, 1);
    ASSERT_EQ(kaynak->id(), u"ps1");
    ASSERT_TRUE(hedef->id().isEmpty());

    int yenileme = 0, dizme = 0;
    KrokiAlani::suruklemeYurutucu() = [&](QDrag* drag) {
        // The card stays faint in its cell; its copy is the cell's size.
        auto* solgun = qobject_cast<QGraphicsOpacityEffect*>(kaynak->kart()->graphicsEffect());
        EXPECT_TRUE(solgun && qFuzzyCompare(solgun->opacity(), 0.3));
        EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(), kaynak->size());
        EXPECT_EQ(drag->hotSpot(), QPoint(10, 10));
        yenileme = z.yenilemeSayisi();
        dizme = plan->dizmeSayisi();
        // The store changes and the clock ticks meanwhile: nothing moves.
        Q_EMIT d->degisti();
        z.tik();
        bekle();
        EXPECT_EQ(z.yenilemeSayisi(), yenileme);
        EXPECT_EQ(plan->dizmeSayisi(), dizme);
        birak(hedef, u"ps1"_s);
        EXPECT_TRUE(d->krokiYerleri.isEmpty());
        return Qt::MoveAction;
    };
    QMouseEvent bas(QEvent::MouseButtonPress, QPointF(10, 10), kaynak->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kaynak, &bas);
    QMouseEvent hareket(QEvent::MouseMove, QPointF(20, 20), kaynak->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kaynak, &hareket);
    ASSERT_GT(yenileme, 0);
    // The drop is stored once the drag is over, then the floor catches up.
    EXPECT_EQ(d->krokiYerleri.value(u"ps1"_s), (KrokiIslemleri::Hucre{1, 1}));
    EXPECT_EQ(kaynak->kart()->graphicsEffect(), nullptr);
    bekle();
    EXPECT_GT(z.yenilemeSayisi(), yenileme);
    EXPECT_EQ(z.krokiler().first()->yerler().value(u"ps1"_s), (KrokiIslemleri::Hucre{1, 1}));
}
