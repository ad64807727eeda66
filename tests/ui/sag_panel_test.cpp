// The request panel: which sections show, in which order and with which
// badges, over modules, role, agent server and store contents; the warning
// rows at their edges; licences, appointments, late rentals, stock; the
// buttons of the alert rows and the open quick sales; two floors, each
// answering through what it was handed.

#include "sag_panel_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"

#include <QPointer>
#include <QScopeGuard>

using namespace sag_panel_test;

TEST_F(SagPanelTest, SectionsShownByModulesRoleServerAndStore)
{
    SahteAjan ajan;
    const struct
    {
        const char* ad;
        std::function<void(SagPanelTest&)> kur;
        QStringList beklenen;
    } durumlar[] = {
        {"empty store, every module off", [](SagPanelTest&) {}, {u"Uyarılar 0"_s}},
        {"play alert with its module",
         [](SagPanelTest& t) {
             t.moduller({Modul::kacakOyun});
             t.d->kacakUyarilari.insert(q("ps1"), KacakUyari{q("ps1"), t0(-4), q("Ekran açık")});
         },
         {u"Kaçak oyun şüphesi 1"_s, u"Uyarılar 0"_s}},
        {"play alert without its module",
         [](SagPanelTest& t) {
             t.d->kacakUyarilari.insert(q("ps1"), KacakUyari{q("ps1"), t0(-4), q("Ekran açık")});
         },
         {u"Uyarılar 0"_s}},
        {"dropped agents with the server",
         [&ajan](SagPanelTest& t) {
             ajan.kopuk.insert(q("pc1"), t0(-3));
             ajan.kopuk.insert(q("pc2"), t0(-1));
             t.kaynak.ajan = &ajan;
         },
         {u"zelvanto QOR koptu 2"_s, u"Uyarılar 0"_s}},
        {"dropped agents on a console hall",
         [&ajan](SagPanelTest& t) {
             t.a.paket = Paket::ps;
             ajan.kopuk.insert(q("pc1"), t0(-3));
             t.kaynak.ajan = &ajan;
         },
         {u"Uyarılar 0"_s}},
        {"licences for a manager",
         [](SagPanelTest& t) {
             t.moduller({Modul::lisansTakibi});
             YazilimLisansi l;
             l.id = q("l1");
             l.ad = q("Windows");
             l.tur = LisansTuru::yazilim;
             l.bitis = t0().addDays(3);
             t.a.lisanslar << l;
         },
         {u"Lisans ve belgeler 1"_s, u"Uyarılar 0"_s}},
        {"stations out of order, performance and banned programs",
         [](SagPanelTest& t) {
             t.moduller({Modul::arizaBakim});
             t.d->bakimdakilerHam.insert(q("ps2"), QString());
             t.d->bakimdakilerHam.insert(q("ps3"), q("Kol arızalı"));
             t.d->performansUyarilari.insert(q("pc1"), q("CPU 96 °C"));
             t.d->yasakliUyarilari.insert(q("pc2"), {q("cheat.exe"), t0(-2)});
         },
         {u"Bakımda 2"_s, u"Performans 1"_s, u"Yasaklı program 1"_s, u"Uyarılar 0"_s}},
        {"a simulator's call on a console hall",
         [](SagPanelTest& t) {
             t.a.paket = Paket::ps;
             t.moduller({Modul::simulator});
             t.d->simCagrilari.insert(q("sim1"), t0(-2));
         },
         {u"Simülatörden gelenler 1"_s, u"Uyarılar 0"_s}},
        {"the member app brings both request sections",
         [](SagPanelTest& t) { t.moduller({Modul::musteriUygulamasi}); },
         {u"Uygulamadan gelenler 0"_s, u"QR'dan gelenler 0"_s, u"Uyarılar 0"_s}},
        {"the QR menu alone",
         [](SagPanelTest& t) { t.moduller({Modul::qrMenu}); },
         {u"QR'dan gelenler 0"_s, u"Uyarılar 0"_s}},
        {"open quick sales and the waiting list",
         [](SagPanelTest& t) {
             t.moduller({Modul::bekleme});
             DareIslemleri::hizliSatisAc(*t.d);
         },
         {u"Uyarılar 0"_s, u"Açık hızlı satışlar 1"_s, u"Bekleme salonu 0"_s}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SetUp();
        ajan.kopuk = {};
        c.kur(*this);
        EXPECT_EQ(basliklar(), c.beklenen);
        TearDown();
    }
}

TEST_F(SagPanelTest, EmptyStoreShowsOnlyNoWarnings)
{
    ciz();
    ASSERT_EQ(panel->basliklar().size(), 1);
    EXPECT_EQ(panel->basliklar().first()->metin(), u"Uyarılar");
    EXPECT_EQ(panel->basliklar().first()->sayi(), 0);
    auto* bos = satir<Bos>(u"Uyarılar"_s, 0);
    ASSERT_NE(bos, nullptr);
    EXPECT_EQ(bos->metin(), u"Uyarı yok");
    EXPECT_FALSE(panel->ekleDugmesi()->isVisible());
}

TEST_F(SagPanelTest, WarningRowsAtTheirEdges)
{
    // Each case: a 60-minute session opened some seconds before the clock,
    // paused or stopped as said; what the warning rows say about it.
    const struct
    {
        const char* ad;
        qint64 saniyeOnce;
        std::optional<qint64> plan;
        int duraklat = -1; // seconds before the clock, or none
        bool durdur = false;
        QStringList beklenen;
    } durumlar[] = {
        {"4:59 left", 55 * 60 + 1, 60, -1, false, {u"PS 1 · süre bitiyor | 5 dk kaldı"_s}},
        {"5:00 left", 55 * 60, 60, -1, false, {}},
        {"0:20 left", 59 * 60 + 40, 60, -1, false, {u"PS 1 · süre bitiyor | 1 dk kaldı"_s}},
        {"30 s late", 60 * 60 + 30, 60, -1, false, {u"PS 1 · süre doldu | 0 dk önce"_s}},
        {"61 min late", 121 * 60, 60, -1, false, {u"PS 1 · süre doldu | 1 sa 1 dk önce"_s}},
        // Paused with 3½ minutes left, 40 minutes ago: still 3½ left.
        {"paused", 96 * 60 + 30, 60, 40 * 60, false, {u"PS 1 · süre bitiyor | 4 dk kaldı"_s}},
        {"stopped for the bill, late", 90 * 60, 60, -1, true, {}},
        {"open-ended", 300 * 60, std::nullopt, -1, false, {}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SetUp();
        DareIslemleri::AcilisSecenekleri o;
        o.now = t0().addSecs(-c.saniyeOnce);
        ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(q("ps1")), 2, std::nullopt, c.plan, o),
                  std::nullopt);
        if (c.duraklat >= 0)
            DareIslemleri::duraklat(*d, q("ps1"), t0().addSecs(-c.duraklat));
        if (c.durdur)
            DareIslemleri::stopForBill(*d, q("ps1"), t0(-10));
        QStringList beklenen = c.beklenen;
        if (beklenen.isEmpty())
            beklenen << u"Uyarı yok"_s;
        EXPECT_EQ(satirlar(u"Uyarılar"_s), beklenen);
        if (!c.beklenen.isEmpty()) {
            auto* s = satir<SagPanelSatiri>(u"Uyarılar"_s, 0);
            ASSERT_NE(s, nullptr);
            // Only a station whose time is up takes a click.
            EXPECT_EQ(s->tiklanir(), c.beklenen.first().contains(u"süre doldu"_s));
        }
        TearDown();
    }
}

TEST_F(SagPanelTest, WarningThresholdAndBadgeCountTheRows)
{
    moduller({Modul::randevu});
    a.onUyariDakika = 10;
    dare_test::oturumAc(*d, "ps2", std::nullopt, 60);
    DareIslemleri::sessionOf(*d, q("ps2"))->startedAt = t0(-52);
    d->simTalepEkle(q("pc1"), 90);
    d->simTalepEkle(q("pc2"), std::nullopt);
    // A request of a station that is gone is left out.
    d->simTalepleri.insert(q("yok"), SimTalep{60, t0(-1)});
    Randevu r;
    r.id = q("r1");
    r.ad = q("Mert");
    r.baslangic = t0(10);
    r.masaId = q("ps3");
    d->randevular.ekle(r);
    EXPECT_EQ(satirlar(u"Uyarılar"_s),
              (QStringList{u"PC 01 · süre istiyor | 90 dk · 0 dk önce"_s, u"PC 02 · süre istiyor | süresiz · 0 dk önce"_s,
                           u"PS 2 · süre bitiyor | 9 dk kaldı"_s, u"15:40 randevu · Mert | PS 3 · 2 kişi"_s}));
    EXPECT_EQ(bolum(u"Uyarılar"_s)->sayi, 4);
    EXPECT_EQ(panel->basliklar().last()->rozetRengi(), DareRenk::hataKirmizi);
}

TEST_F(SagPanelTest, LicencesForACashierAndAfterSeen)
{
    moduller({Modul::lisansTakibi});
    for (const auto& [id, ad, gun] : {std::tuple{"l1", "Windows", -2}, std::tuple{"l2", "Steam", 0},
                                      std::tuple{"l3", "Ruhsat", 15}, std::tuple{"l4", "Office", 16}}) {
        YazilimLisansi l;
        l.id = q(id);
        l.ad = q(ad);
        l.tur = id == std::string_view("l3") ? LisansTuru::belge : LisansTuru::yazilim;
        l.bitis = t0().addDays(gun);
        a.lisanslar << l;
    }
    EXPECT_EQ(satirlar(u"Lisans ve belgeler"_s),
              (QStringList{u"Windows · yazılım | Süresi doldu"_s, u"Steam · yazılım | Bugün bitiyor"_s,
                           u"Ruhsat · izin belgesi / ruhsat | 15 gün kaldı"_s}));
    EXPECT_EQ(bolum(u"Lisans ve belgeler"_s)->sayi, 3);

    // "Gördüm" hides the section for the rest of the day, even when a
    // further entry comes due; the next day it is back.
    bas(u"Lisans ve belgeler"_s, 1);
    EXPECT_EQ(d->lisansUyarisiGorulen, u"2026-12-14");
    YazilimLisansi yeni;
    yeni.id = q("l5");
    yeni.ad = q("Adobe");
    yeni.bitis = t0().addDays(1);
    a.lisanslar << yeni;
    EXPECT_EQ(basliklar(), QStringList{u"Uyarılar 0"_s});
    EXPECT_EQ(basliklar(t0(8 * 60)), QStringList{u"Uyarılar 0"_s});
    // 00:30 the next day; Office now has 15 days left, Adobe ends today.
    EXPECT_EQ(basliklar(t0(9 * 60)), (QStringList{u"Lisans ve belgeler 5"_s, u"Uyarılar 0"_s}));

    // A cashier never sees it.
    a.secili.rol = Rol::kasiyer;
    EXPECT_EQ(basliklar(t0(9 * 60)), QStringList{u"Uyarılar 0"_s});
}

TEST_F(SagPanelTest, AppointmentsRentalsStockAndSuppliers)
{
    moduller({Modul::randevu, Modul::kiralama, Modul::stok});
    for (const auto& [id, ad, dk, masa] : {std::tuple{"r1", "Ece", -14, "ps1"}, std::tuple{"r2", "Can", -16, "ps2"},
                                           std::tuple{"r3", "Efe", 31, "ps2"}, std::tuple{"r4", "Ada", 29, ""}}) {
        Randevu r;
        r.id = q(id);
        r.ad = q(ad);
        r.baslangic = t0(dk);
        if (*masa)
            r.masaId = q(masa);
        r.kisi = 4;
        d->randevular.ekle(r);
    }
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    Kiralama k1;
    k1.id = q("k1");
    k1.musteriId = q("m-yok");
    k1.cihaz = q("PS5");
    k1.verilis = t0().addDays(-3);
    k1.planlananIade = t0().addDays(-1);
    Kiralama k2 = k1;
    k2.id = q("k2");
    k2.musteriId.clear();
    k2.misafirAd = q("Burak");
    k2.planlananIade = t0().addDays(1);
    d->kiralamalar.ekle(k1);
    d->kiralamalar.ekle(k2);
    for (int i = 0; i < 6; ++i) {
        Product p = dare_test::urunTanimi("x", "Ürün", 1000);
        p.id = QStringLiteral("u%1").arg(i);
        p.name = QStringLiteral("Ürün %1").arg(i + 1);
        p.stokTakibi = true;
        p.stok = i;
        p.kritikStok = 5;
        d->urunler << p;
    }
    EXPECT_EQ(satirlar(u"Uyarılar"_s),
              (QStringList{u"15:16 randevu · Ece | PS 1 · 4 kişi · masa şu an dolu!"_s,
                           u"15:59 randevu · Ada | Masa seçilmedi · 4 kişi"_s,
                           u"Kiralama gecikti · — | PS5 · 13.12.2026 teslim edilecekti"_s,
                           u"Kritik stok · 6 ürün | Ürün 1 (0), Ürün 2 (1), Ürün 3 (2)"_s}));
    const PanelSatiri& rv = bolum(u"Uyarılar"_s)->satirlar.first();
    EXPECT_EQ(rv.karo, u"R");
    EXPECT_EQ(rv.karoYazi, renk().mor);
    EXPECT_FALSE(rv.eylem);
}

TEST_F(SagPanelTest, AlertButtonsCallTheirOperations)
{
    SahteAjan ajan;
    kaynak.ajan = &ajan;
    moduller({Modul::kacakOyun, Modul::arizaBakim});
    d->kacakUyarilari.insert(q("ps1"), KacakUyari{q("ps1"), t0(-4), q("Ekran açık")});
    d->kacakUyarilari.insert(q("gone"), KacakUyari{q("gone"), t0(-4), q("Ekran açık")});
    ajan.kopuk.insert(q("pc1"), t0(-3).addSecs(-59));
    d->bakimdakilerHam.insert(q("ps2"), QString());
    d->performansUyarilari.insert(q("pc1"), q("CPU 96 °C"));
    d->yasakliUyarilari.insert(q("pc2"), {q("cheat.exe"), t0(-2)});
    ciz();
    EXPECT_EQ(satirlar(u"Kaçak oyun şüphesi"_s),
              (QStringList{u"PS 1 · Ekran açık | Süre açık değil · 15:26'den beri"_s,
                           u"? · Ekran açık | Süre açık değil · 15:26'den beri"_s}));
    EXPECT_EQ(satirlar(u"zelvanto QOR koptu"_s),
              QStringList{u"PC 01 · QOR bağlantısı yok | 3 dk önce koptu · bilgisayar kilitsiz olabilir, kontrol edin"_s});
    EXPECT_EQ(satirlar(u"Bakımda"_s), QStringList{u"PS 2 · bakımda | Süre açılmaz"_s});
    EXPECT_EQ(satirlar(u"Yasaklı program"_s), QStringList{u"PC 02 · cheat.exe açıldı | zelvanto QOR kapattı · 15:28"_s});
    EXPECT_EQ(satir<SimIstekSatiri>(u"Kaçak oyun şüphesi"_s, 0)->dugme()->text(), u"Süre aç");
    EXPECT_NE(satir<SimIstekSatiri>(u"Kaçak oyun şüphesi"_s, 0)->reddet(), nullptr);
    EXPECT_EQ(satir<SimIstekSatiri>(u"Bakımda"_s, 0)->reddet(), nullptr);

    // "Süre aç" of a station that is gone does nothing; of one that is
    // there it is the card's click: the open-session dialog.
    int acilan = 0;
    dare_screen::ekleriTak(panel.get(), {.sureAc = [&](QWidget*, DareStore&, const Station& s,
                                                       const std::optional<SimTalep>&, std::function<void()>) {
                                  EXPECT_EQ(s.id, u"ps1");
                                  ++acilan;
                              }});
    bas(u"Kaçak oyun şüphesi"_s, 1);
    EXPECT_EQ(acilan, 0);
    bas(u"Kaçak oyun şüphesi"_s, 0);
    EXPECT_EQ(acilan, 1);
    bas(u"Kaçak oyun şüphesi"_s, 0, true);
    bas(u"zelvanto QOR koptu"_s, 0);
    bas(u"Bakımda"_s, 0);
    bas(u"Performans"_s, 0);
    bas(u"Yasaklı program"_s, 0);
    EXPECT_EQ(uyari.cagrilar, (QStringList{u"kacak ps1"_s, u"performans pc1"_s, u"yasakli pc2"_s}));
    EXPECT_EQ(ajan.gorulen, QStringList{u"pc1"_s});
    EXPECT_FALSE(d->bakimdakiler().contains(q("ps2")));
    EXPECT_EQ(basliklar(), (QStringList{u"Kaçak oyun şüphesi 1"_s, u"Uyarılar 0"_s}));
}

TEST_F(SagPanelTest, OpenQuickSalesOpenTheirBill)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    DareIslemleri::urunEkle(*d, id, *DareIslemleri::urun(*d, q("kola")), q("test"), 3);
    ciz();
    const PanelBolumu* b = bolum(u"Açık hızlı satışlar"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rozetRengi, renk().mor);
    const QString baslik = DareIslemleri::sessionOf(std::as_const(*d), id)->bill.title();
    EXPECT_EQ(satirlar(u"Açık hızlı satışlar"_s), QStringList{baslik + u" | 3 kalem · 135 TL"_s});
    QString acilan;
    // The page opened stands alone without a page stack: it goes with the
    // test, not left open for the tests after it.
    QPointer<QWidget> sayfa;
    const auto sayfaGider = qScopeGuard([&sayfa] { delete sayfa.data(); });
    dare_screen::ekleriTak(panel.get(), {.hesapSayfasi = [&](DareStore&, const QString& masaId, std::function<void()>) {
                                  acilan = masaId;
                                  sayfa = new QWidget;
                                  return sayfa.data();
                              }});
    auto* s = satir<SagPanelSatiri>(u"Açık hızlı satışlar"_s, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->tiklanir());
    QTest::keyClick(s, Qt::Key_Return);
    EXPECT_EQ(acilan, id);
}

// Two floors on one store, each built with its own hand-down: each floor's
// request panel answers through its own agent server, and each floor opens
// a bill in its own page stack.
TEST_F(SagPanelTest, EachFloorAnswersThroughWhatItWasHanded)
{
    SahteAjan ajan1, ajan2;
    ajan1.kopuk.insert(q("pc1"), t0(-3));
    ajan2.kopuk.insert(q("pc2"), t0(-1));
    QList<QWidget*> sayfalar1, sayfalar2;
    const auto ekleri = [this](SahteAjan& ajan, QList<QWidget*>& sayfalar) {
        dare_screen::Ekler e;
        e.panel = kaynak;
        e.panel.ajan = &ajan;
        e.sayfalar.ac = [&sayfalar](QWidget* s) { sayfalar << s; };
        e.sayfalar.kapat = [&sayfalar](QWidget* s) { sayfalar.removeAll(s); };
        return e;
    };
    DareIslemleri::hizliSatisAc(*d);
    DareScreen z1(*d, ekleri(ajan1, sayfalar1));
    DareScreen z2(*d, ekleri(ajan2, sayfalar2));
    for (DareScreen* z : {&z1, &z2}) {
        z->resize(1300, 700);
        z->show();
    }
    QCoreApplication::processEvents();
    // Both redraw at their clock once both stand.
    for (DareScreen* z : {&z1, &z2})
        z->yenile();
    auto* p1 = qobject_cast<SagPanel*>(z1.sagPanel());
    auto* p2 = qobject_cast<SagPanel*>(z2.sagPanel());
    ASSERT_TRUE(p1 && p2);
    const auto kopuklar = [](const SagPanel* p) {
        QStringList l;
        for (const PanelBolumu& b : p->bolumler())
            if (b.baslik == u"zelvanto QOR koptu"_s)
                for (const PanelSatiri& s : b.satirlar)
                    l << s.baslik;
        return l;
    };
    EXPECT_EQ(kopuklar(p1), QStringList{u"PC 01 · QOR bağlantısı yok"_s});
    EXPECT_EQ(kopuklar(p2), QStringList{u"PC 02 · QOR bağlantısı yok"_s});
    auto* satir2 = qobject_cast<SimIstekSatiri*>(p2->satirlar(u"zelvanto QOR koptu"_s).value(0));
    ASSERT_NE(satir2, nullptr);
    satir2->dugme()->click();
    EXPECT_TRUE(ajan1.gorulen.isEmpty());
    EXPECT_EQ(ajan2.gorulen, QStringList{u"pc2"_s});

    auto* hizli1 = qobject_cast<SagPanelSatiri*>(p1->satirlar(u"Açık hızlı satışlar"_s).value(0));
    ASSERT_NE(hizli1, nullptr);
    QTest::keyClick(hizli1, Qt::Key_Return);
    EXPECT_EQ(sayfalar1.size(), 1);
    EXPECT_TRUE(sayfalar2.isEmpty());
    qDeleteAll(sayfalar1);
}

TEST_F(SagPanelTest, UnchangedRedrawKeepsTheRows)
{
    moduller({Modul::kacakOyun, Modul::bekleme});
    d->kacakUyarilari.insert(q("ps1"), KacakUyari{q("ps1"), t0(-4), q("Ekran açık")});
    SalonIslemleri::bekleyenEkle(*d, q("Ali"), 2);
    ciz();
    QWidget* kacak = panel->satirlar(u"Kaçak oyun şüphesi"_s).first();
    const int yapilan = panel->yapilanSatir();
    ciz(t0(1));
    EXPECT_EQ(panel->yapilanSatir(), yapilan);
    EXPECT_EQ(panel->satirlar(u"Kaçak oyun şüphesi"_s).first(), kacak);
}
