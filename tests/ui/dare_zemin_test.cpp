// The floor screen: tabs with their counts and the fall-back, the two
// orders, the grid's columns, the right panel's place, the empty floor of a
// simulator-rental venue, coalesced redraws with cards kept by station id,
// the 15-second clock and the click routing through the shell.

#include "dare_zemin_yardim.h"

#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/hesap/hesap_screen.h"
#include "features/dare/ps_karti.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/yer_tutucu_ekran.h"
#include "shell_yardimci.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class DareZemin : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(saat1530()); }
    void TearDown() override
    {
        saat::serbest();
    }

    static QStringList sekmeYazisi(const DareScreen& z)
    {
        QStringList l;
        for (const DareSekmesi* s : z.sekmeler())
            l << s->etiket() + u' ' + QString::number(s->sayi());
        return l;
    }
    static QStringList kartIdleri(const DareScreen& z)
    {
        QStringList l;
        for (const SuruklenenKart* k : z.kartlar())
            l << k->masaId();
        return l;
    }
    static void bekle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AppSettings a;
};

// A small ZeminParcasi for the places other screens fill.
class Parca final : public ZeminParcasi
{
public:
    void yenile(const Tarih& now) override { son = now; }
    Tarih son;
};

} // namespace

TEST_F(DareZemin, TabsCountsAndFallBack)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2")});
    DareScreen z(*d);
    EXPECT_EQ(sekmeYazisi(z), QStringList{u"Tümü 2"_s});

    // A second room and a second kind bring their tabs.
    d->masalar << masa("ps3", "PS 3", "PS4", "VIP");
    z.yenile();
    EXPECT_EQ(sekmeYazisi(z), (QStringList{u"Tümü 3"_s, u"Ana salon 2"_s, u"VIP 1"_s, u"PS5 2"_s, u"PS4 1"_s}));

    // Clicking the room tab shows its stations only.
    z.show();
    QTest::mouseClick(z.sekmeler().at(2), Qt::LeftButton);
    EXPECT_EQ(z.seciliSekme(), u"oda:VIP");
    EXPECT_EQ(kartIdleri(z), QStringList{u"ps3"_s});

    // The room's last station moves away: the floor falls back to "Tümü".
    d->masalar[2].alan = u"Ana salon"_s;
    z.yenile();
    EXPECT_EQ(z.seciliSekme(), u"Tümü");
    EXPECT_EQ(kartIdleri(z), (QStringList{u"ps1"_s, u"ps2"_s, u"ps3"_s}));

    // Token machines: their own tab; the count is theirs, "Tümü" counts
    // stations only.
    a.modulDegistir(Modul::jeton, true);
    JetonMakine m1{u"j1"_s, u"Jeton 1"_s}, m2{u"j2"_s, u"Jeton 2"_s}, pasif{u"j3"_s, u"Eski"_s};
    pasif.aktif = false;
    d->jetonMakineleri.ata({m1, m2, pasif});
    z.yenile();
    EXPECT_EQ(sekmeYazisi(z).first(), u"Tümü 3");
    EXPECT_EQ(sekmeYazisi(z).last(), u"Jetonlu 2");
    QTest::keyClick(z.sekmeler().last(), Qt::Key_Space);
    EXPECT_EQ(z.seciliSekme(), u"jeton");
    EXPECT_TRUE(z.kartlar().isEmpty());
    d->jetonMakineleri.ata({});
    z.yenile();
    EXPECT_EQ(z.seciliSekme(), u"Tümü");
}

TEST_F(DareZemin, BothOrdersWithTheStoreOrderOnTies)
{
    auto d = bosSalon(a, Paket::ps,
                      {masa("a", "A"), masa("b", "B"), masa("c", "C"), masa("e", "E"), masa("f", "F"), masa("g", "G"),
                       masa("h", "H")});
    ac(*d, q("a"), 50, 60);          // 10 min left
    ac(*d, q("b"), 30, std::nullopt); // open-ended
    ac(*d, q("c"), 60, 60);
    saat::sabitle(saat1530(0).addSecs(30));
    // c: 30 s past its end; e: 10 s left.
    ac(*d, q("e"), 60, 61);
    ac(*d, q("f"), 40, 60);
    DareIslemleri::stopForBill(*d, q("f"), saat1530(-5));
    ac(*d, q("g"), 40, 60);
    DareIslemleri::duraklat(*d, q("g"), saat1530(-5));
    saat::sabitle(saat1530());
    const Tarih an = saat1530().addSecs(30);
    const struct
    {
        KartSirasi sira;
        QStringList beklenen;
    } satirlar[] = {
        {KartSirasi::masa, {"a", "b", "c", "e", "f", "g", "h"}},
        {KartSirasi::durum, {"c", "a", "b", "e", "f", "g", "h"}},
        // f stopped 40 min into 60; g's pause moves its end on with the clock.
        {KartSirasi::kalan, {"c", "e", "a", "f", "g", "b", "h"}},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(int(s.sira));
        QList<Station> l = d->masalar;
        // Reversed first: the result does not depend on the order given.
        std::reverse(l.begin(), l.end());
        if (s.sira == KartSirasi::masa)
            l = d->masalar;
        zemin::sirala(*d, l, s.sira, an);
        QStringList ids;
        for (const Station& m : l)
            ids << m.id;
        EXPECT_EQ(ids, s.beklenen);
    }
}

TEST_F(DareZemin, GridHasAtLeastOneColumn)
{
    // Before the first layout the width is 0.
    EXPECT_EQ(zemin::sutunSayisi(0, KartBoyutu::orta), 1);
    EXPECT_EQ(zemin::sutunSayisi(-16, KartBoyutu::orta), 1);
    EXPECT_EQ(zemin::sutunSayisi(270, KartBoyutu::orta), 1);
    EXPECT_EQ(zemin::sutunSayisi(271, KartBoyutu::orta), 2);
    EXPECT_EQ(zemin::sutunSayisi(1000, KartBoyutu::orta), 4);
    EXPECT_EQ(zemin::sutunSayisi(1000, KartBoyutu::kucuk), 5);
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2")});
    DareScreen z(*d);
    z.resize(1200, 700);
    z.show();
    bekle();
    EXPECT_GE(z.sutunSayisi(), 4);
    EXPECT_LE(z.kart(u"ps1"_s)->width(), 260);
    EXPECT_EQ(z.kart(u"ps1"_s)->height(), 164);
}

TEST_F(DareZemin, RightPanelFromWidth1050)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1")});
    Parca* panel = nullptr;
    DareScreen z(*d, {.sagPanel = [&](DareStore&) { return panel = new Parca; }});
    z.show();
    z.resize(1049, 700);
    bekle();
    EXPECT_EQ(z.sagPanel(), nullptr);
    z.resize(1050, 700);
    bekle();
    ASSERT_NE(z.sagPanel(), nullptr);
    EXPECT_EQ(z.sagPanel()->width(), 300);
    EXPECT_EQ(panel->son, z.now());
    a.sagPanel = false;
    z.yenile();
    EXPECT_EQ(z.sagPanel(), nullptr);
}

TEST_F(DareZemin, EmptyFloorOfASimulatorRentalVenue)
{
    auto d = bosSalon(a, Paket::jova, {});
    DareScreen z(*d);
    z.show();
    bekle();
    EXPECT_TRUE(z.jovaNotu()->isVisibleTo(&z));
    EXPECT_TRUE(z.jovaNotu()->text().startsWith(u"Henüz kiralık makine yok."));
    d->jovaBitenler.insert(u"r1"_s, JovaKira());
    z.yenile();
    EXPECT_TRUE(z.jovaNotu()->text().startsWith(u"Şu an kirada makine yok."));
    a.paket = Paket::ps;
    z.yenile();
    EXPECT_FALSE(z.jovaNotu()->isVisibleTo(&z));
}

TEST_F(DareZemin, BurstOfNotificationsIsOneRedrawAndCardsStay)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2")});
    DareScreen z(*d);
    SuruklenenKart* kart = z.kart(u"ps1"_s);
    const int once = z.yenilemeSayisi();
    for (int i = 0; i < 100; ++i)
        Q_EMIT d->degisti();
    a.sagPanel = !a.sagPanel;
    Q_EMIT a.degisti();
    bekle();
    EXPECT_EQ(z.yenilemeSayisi(), once + 1);
    // The same card, brought up to date.
    ac(*d, q("ps1"), 10, 60);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(z.kart(u"ps1"_s), kart);
    EXPECT_EQ(kart->kart()->gorunum().rozet, u"Dolu");
    // Store redraws keep the clock; the tick moves it.
    saat::ilerletDk(20);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(z.now(), saat1530());
    EXPECT_EQ(kart->kart()->gorunum().durumSatiri, u"Kalan · geçen 0:10");
    EXPECT_EQ(z.zamanlayici()->interval(), 15000);
    EXPECT_TRUE(z.zamanlayici()->isActive());
    z.tik();
    EXPECT_EQ(z.now(), saat1530(20));
    EXPECT_EQ(kart->kart()->gorunum().durumSatiri, u"Kalan · geçen 0:30");
    // A card whose look did not change is not painted again.
    z.show();
    bekle();
    const int boyama = z.kart(u"ps2"_s)->kart()->boyamaSayisi();
    z.yenile();
    bekle();
    EXPECT_EQ(z.kart(u"ps2"_s)->kart()->boyamaSayisi(), boyama);
}

// Each floor opens what it was handed, from a card deep inside it; two
// floors at once keep theirs apart, and a click from outside any floor gets
// the plain page.
TEST_F(DareZemin, EachFloorOpensWhatItWasHanded)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2")});
    QStringList acilan;
    auto ekler = [&acilan](const QString& zemin) {
        dare_screen::Ekler e;
        e.sureAc = [&acilan, zemin](QWidget*, DareStore&, const Station& s, const std::optional<SimTalep>&,
                                    std::function<void()> bitti) {
            acilan << zemin + u' ' + s.id;
            bitti();
        };
        return e;
    };
    DareScreen birinci(*d, ekler(u"birinci"_s));
    DareScreen ikinci(*d, ekler(u"ikinci"_s));
    for (DareScreen* z : {&birinci, &ikinci}) {
        z->resize(900, 600);
        z->show();
    }
    bekle();
    QTest::mouseClick(ikinci.kart(u"ps1"_s), Qt::LeftButton);
    QTest::mouseClick(birinci.kart(u"ps2"_s), Qt::LeftButton);
    bekle();
    EXPECT_EQ(acilan, (QStringList{u"ikinci ps1"_s, u"birinci ps2"_s}));

    QWidget disarida;
    bool bitti = false;
    dare_screen::psyeDokun(&disarida, *d, *d->stationById(u"ps1"_s), [&] { bitti = true; });
    EXPECT_EQ(acilan.size(), 2);
    YerTutucuSayfa* sayfa = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* y = qobject_cast<YerTutucuSayfa*>(w); y && y->isVisible())
            sayfa = y;
    ASSERT_NE(sayfa, nullptr);
    QStringList yazilar;
    for (const QLabel* l : sayfa->findChildren<QLabel*>())
        yazilar << l->text();
    EXPECT_TRUE(yazilar.contains(u"Süre aç · PS 1"_s)) << yazilar.join(u'|').toStdString();
    sayfa->geriDugmesi()->click();
    bekle();
    EXPECT_TRUE(bitti);
}

TEST_F(DareZemin, ClickRouting)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2"), masa("ps3", "PS 3")});
    a.secili = a.kullanicilar[0];
    a.kilitli = false;
    ac(*d, q("ps1"), 10, 60);
    d->bakimdakilerHam.insert(u"ps2"_s, u"Kol arızalı"_s);
    AppShell shell(*d, a);
    shell.resize(1400, 800);
    shell.show();
    bekle();
    auto* z = shell.findChild<DareScreen*>();
    ASSERT_NE(z, nullptr);

    // An open session: the bill screen over the floor; its back button
    // returns to the floor.
    QTest::mouseClick(z->kart(u"ps1"_s), Qt::LeftButton);
    bekle();
    auto* hesapSayfasi = qobject_cast<HesapScreen*>(shell.ustSayfa());
    ASSERT_NE(hesapSayfasi, nullptr);
    EXPECT_EQ(hesapSayfasi->stationId(), u"ps1"_s);
    hesapSayfasi->geriDugmesi()->click();
    bekle();
    EXPECT_EQ(shell.ustSayfa(), nullptr);

    // In maintenance: a notice, nothing opens.
    QTest::mouseClick(z->kart(u"ps2"_s), Qt::LeftButton);
    bekle();
    EXPECT_EQ(shell.ustSayfa(), nullptr);
    EXPECT_EQ(BildirimKutusu::pencereninki(&shell)->gorunen(),
              u"PS 2 bakımda. Kullanıma açmak için sağ tıklayıp \"Bakımı bitir\" deyin.");

    // A free station, from the keyboard: the open-session dialog.
    QString sureAcBasligi;
    QTimer::singleShot(0, [&] {
        if (auto* p = qobject_cast<SureAcDialog*>(QApplication::activeModalWidget())) {
            sureAcBasligi = p->baslikYazisi();
            p->reject();
        }
    });
    z->kart(u"ps3"_s)->setFocus();
    QTest::keyClick(z->kart(u"ps3"_s), Qt::Key_Return);
    bekle();
    EXPECT_EQ(sureAcBasligi, u"PS 3 · Süre aç"_s);
    EXPECT_EQ(shell.ustSayfa(), nullptr);

    // Other dialogs handed to the floor take over, with the pending client
    // request.
    std::optional<SimTalep> talep;
    QString hesap;
    dare_screen::Ekler ekler;
    ekler.sayfalar = shell.sayfaYigini();
    ekler.sureAc = [&](QWidget*, DareStore&, const Station&, const std::optional<SimTalep>& t,
                       std::function<void()> bitti) {
        talep = t;
        bitti();
    };
    ekler.hesapSayfasi = [&](DareStore&, const QString& id, std::function<void()> kapat) {
        hesap = id;
        auto* w = new QWidget;
        QTimer::singleShot(0, w, kapat);
        return w;
    };
    dare_screen::ekleriTak(z, ekler);
    d->simTalepleri.insert(u"ps3"_s, SimTalep{90, saat1530()});
    bool bitti = false;
    dare_screen::psyeDokun(z, *d, *d->stationById(u"ps3"_s), [&] { bitti = true; });
    EXPECT_TRUE(bitti);
    ASSERT_TRUE(talep);
    EXPECT_EQ(talep->dakika, 90);
    bitti = false;
    dare_screen::psyeDokun(z, *d, *d->stationById(u"ps1"_s), [&] { bitti = true; });
    EXPECT_EQ(hesap, u"ps1");
    EXPECT_NE(shell.ustSayfa(), nullptr);
    bekle();
    bekle();
    EXPECT_EQ(shell.ustSayfa(), nullptr);
    EXPECT_TRUE(bitti);
}

TEST_F(DareZemin, FloorPlanFlags)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2", "PS5", "VIP")});
    const struct
    {
        bool modul;
        std::optional<Rol> rol; // none: no settings object
        bool duzenleme;
        const char* sekme;
        bool izin, acik, gosterilir;
    } satirlar[] = {
        {false, Rol::yonetici, true, "Tümü", false, false, false},
        {true, Rol::kasiyer, true, "Tümü", false, false, true},
        {true, Rol::kasiyer, false, "oda:VIP", false, false, false},
        {true, Rol::mudur, false, "oda:VIP", true, false, false},
        {true, Rol::yonetici, true, "oda:VIP", true, true, true},
        {true, std::nullopt, true, "oda:VIP", true, true, true},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(std::string(s.sekme) + (s.rol ? std::to_string(int(*s.rol)) : "-"));
        a.modulDegistir(Modul::gorselSalon, s.modul);
        a.secili.rol = s.rol.value_or(Rol::kasiyer);
        d->ayarlar = s.rol ? &a : nullptr;
        const ZeminPlani p = zemin::planla(*d, ZeminAyarlari::of(*d), q(s.sekme), s.duzenleme, saat1530());
        EXPECT_EQ(p.duzenlemeIzni, s.izin);
        EXPECT_EQ(p.duzenleme, s.acik);
        EXPECT_EQ(p.krokiGosterilir, s.gosterilir);
        EXPECT_EQ(p.yerlesimIdleri, (QStringList{u"ps1"_s, u"ps2"_s}));
    }
}

TEST_F(DareZemin, ViewSettingsTakeEffectAtOnce)
{
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2", "PS5", "VIP")});
    DareScreen z(*d);
    z.resize(1200, 700);
    z.show();
    bekle();
    EXPECT_EQ(z.kart(u"ps1"_s)->height(), 164);
    EXPECT_EQ(z.kart(u"ps1"_s)->kart()->gorunum().oda, u"Ana salon");
    const int sutun = z.sutunSayisi();
    a.kartBoyutu = KartBoyutu::kucuk;
    a.kartOda = false;
    Q_EMIT a.degisti();
    bekle();
    EXPECT_EQ(z.kart(u"ps1"_s)->height(), 126);
    EXPECT_FALSE(z.kart(u"ps1"_s)->kart()->gorunum().oda);
    EXPECT_GT(z.sutunSayisi(), sutun);
}

// The floor with the keyboard alone: an arrow key moves the focus to the
// card standing next in its direction, never off the floor's edge, and the
// floor can put the focus on a given station's card.
TEST_F(DareZemin, TheArrowKeysMoveBetweenTheCardsAsTheyStand)
{
    QList<Station> l;
    for (int i = 1; i <= 7; ++i)
        l << masa(u"ps"_s + QString::number(i), u"PS "_s + QString::number(i));
    auto d = bosSalon(a, Paket::ps, l);
    DareScreen z(*d);
    z.resize(1000, 800);
    z.show();
    bekle();
    const QList<SuruklenenKart*> k = z.kartlar();
    const int sutun = z.sutunSayisi();
    ASSERT_GE(sutun, 2);
    ASSERT_GT(k.size(), sutun + 1);

    ASSERT_TRUE(z.kartaOdaklan());
    EXPECT_EQ(z.focusWidget(), k[0]);
    const struct
    {
        Qt::Key tus;
        SuruklenenKart* beklenen;
    } adimlar[] = {
        {Qt::Key_Right, k[1]},     {Qt::Key_Down, k[sutun + 1]}, {Qt::Key_Left, k[sutun]},
        {Qt::Key_Up, k[0]},        {Qt::Key_Left, k[0]},         {Qt::Key_Up, k[0]},
        {Qt::Key_Down, k[sutun]},
    };
    for (const auto& s : adimlar) {
        QTest::keyClick(z.focusWidget(), s.tus);
        EXPECT_EQ(z.focusWidget(), s.beklenen) << "after key " << s.tus << " focus on "
                                               << (z.focusWidget() ? z.focusWidget()->objectName().toStdString() : "");
    }

    ASSERT_TRUE(z.kartaOdaklan(u"ps3"_s));
    EXPECT_EQ(z.focusWidget(), z.kart(u"ps3"_s));
    // A station not on the floor: the first card.
    ASSERT_TRUE(z.kartaOdaklan(u"yok"_s));
    EXPECT_EQ(z.focusWidget(), k[0]);
}
