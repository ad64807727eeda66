// A PlayStation hall's day through the screens: the manager opens the
// register, the cashier starts work with his PIN, consoles are opened for a
// planned hour, open-ended and for an amount; products go onto a bill by
// tile and by barcode and the stock refuses one too many; time is added,
// a table paused and resumed, a gift approved by the manager; one table is
// dragged onto a free one and another onto an open bill; bills are paid in
// cash with change and in shares, a share's method corrected after the
// close, and a quick sale by card; the manager counts the drawer, explains
// the difference and closes the day. The data folder read back after the
// close must hold the amounts below, worked out by hand.
//
// The tariff: 60 TL an hour (1 TL a minute), 30 minutes at least, bills
// rounded up to 5 TL.

#include "senaryo_yardim.h"

#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/dare/kart_menusu.h"
#include "features/dare/oturum_penceresi.h"
#include "features/dare/sure_pencereleri.h"
#include "features/dare/ucret_pencereleri.h"
#include "features/shell/para_ustu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/cerceve/ust_cubuk.h"

using namespace senaryo;

namespace {

class PsSalonuGunu : public GunSenaryosu
{
protected:
    void SetUp() override
    {
        GunSenaryosu::SetUp();
        sabah(Paket::ps,
              {dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2"), dare_test::masa("ps3", "PS 3"),
               dare_test::masa("ps4", "PS 4")},
              {urun("kola", "Kola", 4500, 20, "8690001", "İçecek"), urun("cips", "Cips", 3000, 10, "8690005"),
               urun("tost", "Tost", 9000, 1, "8690003")},
              {},
              {Modul::stok, Modul::barkod, Modul::vardiya, Modul::masaAktar, Modul::hesapBirlestir,
               Modul::tutaraGore, Modul::oturumDegistir});
    }

    // A view of a session dialog's body, clicked.
    template <class P>
    static void pTikla(P* p, const char* ad)
    {
        QWidget* w = p->icerikAlani() ? p->icerikAlani()->template findChild<QWidget*>(q(ad)) : nullptr;
        ASSERT_NE(w, nullptr) << ad;
        QTest::mouseClick(w, Qt::LeftButton);
    }
};

} // namespace

TEST_F(PsSalonuGunu, TheDayThroughTheScreensAddsUpAfterTheClose)
{
    programiAc();
    // 09:00 The manager opens the register; the cashier starts his shift
    // with his own PIN and the register is his.
    girisYap(u"Deniz"_s, u"1234"_s);
    mesaiyeBasla("u2", "2468");
    EXPECT_EQ(a().secili.ad, u"Kerem"_s);
    EXPECT_TRUE(VardiyaIslemleri::acikMesai(d(), u"u2"_s).has_value());
    ekranaGit(u"Dare"_s);
    ASSERT_NE(zemin(), nullptr);

    // 09:30 PS 1 for an hour, PS 2 open-ended; 09:40 PS 3 for 100 TL.
    saatAyarla(9, 30);
    sureAc("ps1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dAc(p);
    });
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 60);
    sureAc("ps2", [](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });
    EXPECT_EQ(oturum("ps2")->plannedMinutes, std::nullopt);
    saatAyarla(9, 40);
    sureAc("ps3", [](SureAcDialog* p) {
        dTikla(p, "tutaraGore");
        dTikla(p, "tutar-100");
        dAc(p);
    });
    EXPECT_EQ(oturum("ps3")->plannedMinutes, 100);
    EXPECT_EQ(oturum("ps3")->butce, 10000);
    resimCek(u"gun_ps_zemin"_s);

    // 09:50 Two colas by tile and crisps by barcode onto PS 1; two toasts
    // are more than the one left, one is not.
    saatAyarla(9, 50);
    kartaTikla("ps1");
    ASSERT_NE(hesap(), nullptr);
    karo("kola", 2);
    okut("8690005");
    karo("tost", 2);
    EXPECT_EQ(bildirim(), u"Tost stokta 1 adet kaldı."_s);
    karo("tost", 1);
    QStringList kalemler;
    for (const BillLine& l : oturum("ps1")->bill.lines())
        kalemler << l.title;
    kalemler.sort();
    EXPECT_EQ(kalemler, (QStringList{u"Cips"_s, u"Kola"_s, u"Kola"_s, u"Tost"_s}));
    resimCek(u"gun_ps_hesap"_s);
    geri();
    ASSERT_EQ(hesap(), nullptr);

    // 10:00 Thirty minutes more for PS 1; PS 2 paused until 10:20.
    saatAyarla(10, 0);
    yanit->sonra<SureEklePenceresi>([](SureEklePenceresi* p) {
        pTikla(p, "ekle30");
        QTest::mouseClick(p->eylemDugmesi(), Qt::LeftButton);
    });
    kartMenusu("ps1", "sure");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 90);
    kartMenusu("ps2", "duraklat");
    EXPECT_EQ(bildirim(), u"PS 2 duraklatıldı. Süre ve ücret durdu."_s);

    // 10:10 A 15-minute gift on PS 3: the cashier has no right to it, the
    // manager approves with his PIN.
    saatAyarla(10, 10);
    yanit->sonra<HediyeSurePenceresi>([this](HediyeSurePenceresi* p) {
        pTikla(p, "hediye15");
        yanit->yoneticiOnayi();
        QTest::mouseClick(p->eylemDugmesi(), Qt::LeftButton);
    });
    kartMenusu("ps3", "hediye");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("ps3")->plannedMinutes, 115);

    saatAyarla(10, 20);
    kartMenusu("ps2", "devam");
    EXPECT_EQ(bildirim(), u"PS 2 devam ediyor."_s);

    // 10:30 PS 2 is dragged onto the free PS 4: a move.
    saatAyarla(10, 30);
    yanit->evet();
    surukleBirak("ps2", "ps4");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("ps2"), nullptr);
    ASSERT_NE(oturum("ps4"), nullptr);
    EXPECT_EQ(bildirim(), u"PS 2 → PS 4 taşındı."_s);

    // 10:40 PS 3 is dragged onto PS 1: its 60 minutes (60 TL, less the
    // 15 TL gift) join PS 1's bill.
    saatAyarla(10, 40);
    yanit->evet();
    surukleBirak("ps3", "ps1");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("ps3"), nullptr);
    EXPECT_EQ(bildirim(), u"PS 3 hesabı PS 1 hesabına birleştirildi."_s);

    // 11:00 PS 1 stops at its planned end (90 minutes: 90 TL) and pays
    // 90 + 45 + 210 = 345 TL in cash from a 500 TL note.
    saatAyarla(11, 0);
    kartaTikla("ps1");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    yontem(PayMethod::nakit);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"345 TL"_s);
    ASSERT_TRUE(odeme()->paraUstu());
    shell_test::yaz(odeme()->paraUstu()->alan(), u"500"_s);
    EXPECT_EQ(odeme()->paraUstu()->sonucTutari(), u"155 TL"_s);
    ode();
    hesabiKapat();
    EXPECT_EQ(oturum("ps1"), nullptr);

    // 11:10 PS 4 (PS 2 moved): 30 + 50 minutes played, 80 TL, paid by two
    // friends in shares: 40 TL cash and 40 TL by card.
    saatAyarla(11, 10);
    kartaTikla("ps4");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    mod(PayMode::kisiye);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"40 TL"_s);
    yontem(PayMethod::nakit);
    ode();
    yontem(PayMethod::kart);
    ode();
    hesabiKapat();
    EXPECT_EQ(oturum("ps4"), nullptr);

    // 11:15 The second friend paid by transfer, not by card: the closed
    // bill's second payment is corrected from the card's menu.
    saatAyarla(11, 15);
    yanit->sonra<SecenekListesi>([](SecenekListesi* l) {
        ASSERT_EQ(l->objectName(), u"odemeSecimi"_s);
        ASSERT_EQ(l->dugmeler().size(), 2);
        QTest::mouseClick(l->dugmeler()[1], Qt::LeftButton);
    });
    yanit->sonra<SecenekListesi>([](SecenekListesi* l) {
        ASSERT_EQ(l->objectName(), u"yontemSecimi"_s);
        // Cash and transfer: the card it was is not offered.
        ASSERT_EQ(l->dugmeler().size(), 2);
        QTest::mouseClick(l->dugmeler()[1], Qt::LeftButton);
    });
    kartMenusu("ps4", "odemeDuzelt");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    EXPECT_EQ(bildirim(), u"PS 4: 40 TL Kart → Havale düzeltildi."_s);

    // 11:30 A quick sale at the counter: one cola, by card.
    saatAyarla(11, 30);
    IsDugmesi* hizli = nullptr;
    for (IsDugmesi* b : kabuk->ustCubuk()->dugmeler())
        if (b->is() == DareIs::hizliSatis)
            hizli = b;
    ASSERT_NE(hizli, nullptr);
    QTest::mouseClick(hizli, Qt::LeftButton);
    ASSERT_NE(hesap(), nullptr);
    karo("kola", 1);
    yontem(PayMethod::kart);
    ode();
    if (hesap() && odeme()->kapatDugmesi()->isVisible())
        hesabiKapat();
    EXPECT_EQ(hesap(), nullptr);

    // 12:00 The manager counts 380 TL in the drawer where 385 TL is due,
    // 45 TL of card slips and 40 TL by transfer, leaves 100 TL for the next
    // day and explains the 5 TL.
    saatAyarla(12, 0);
    yoneticiGelir();
    gunuKapat(u"380"_s, u"45"_s, u"40"_s, u"100"_s, u"Para üstünde 5 TL eksik verildi"_s);
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: −5 TL."_s);
    resimCek(u"gun_ps_gun_sonu"_s);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    const DareStore& o = *okunan;

    // Every closed bill: total, paid and the methods, in order.
    const QList<KapananHesap> hesaplar{
        {u"PS 1"_s, 34500, 34500, {{u"nakit"_s, 34500}}},
        {u"PS 4"_s, 8000, 8000, {{u"nakit"_s, 4000}, {u"havale"_s, 4000}}},
        {u"Hızlı satış 1"_s, 4500, 4500, {{u"kart"_s, 4500}}},
    };
    EXPECT_EQ(kapananlar(o), hesaplar);

    // Stock: two colas and one on the quick sale, the crisps, the toast.
    const QList<std::pair<QString, qint64>> stok{{u"kola"_s, 17}, {u"cips"_s, 9}, {u"tost"_s, 0}};
    for (const auto& [id, adet] : stok)
        EXPECT_EQ(DareIslemleri::urun(o, id)->stok, adet) << id.toStdString();

    // The day's record: 385 TL cash due (345 + 40), 380 counted; 45 TL card
    // and 40 TL transfer as due.
    ASSERT_EQ(o.gunSonlari.size(), 1);
    const GunSonu& g = o.gunSonlari.back();
    // 345 + 80 + 45 TL of bills, all turnover.
    EXPECT_EQ(ciroOzeti(g), (std::array<qint64, 3>{47000, 0, 47000}));
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart, g.beklenenHavale,
                          g.sayilanHavale}),
              (std::array<qint64, 6>{38500, 38000, 4500, 4500, 4000, 4000}));
    EXPECT_EQ(g.not_, u"Para üstünde 5 TL eksik verildi"_s);
    EXPECT_EQ(RaporIslemleri::acilisNakdi(o), 10000);
    EXPECT_TRUE(o.oturumlar.isEmpty());

    // The gift, the merge and the close went to the owner.
    const QStringList bildirimler = turlerOf(o.bildirimler);
    for (const char* tur : {"hediye_sure", "hesap_birlestirme", "odeme_duzeltme", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
}

// The theme switched while a bill stands open, one way and back: the page
// does not go away, and everything on it, the rows, totals and payments
// drawn before the switch and the notice over it included, reads in the
// new theme's colours.
TEST_F(PsSalonuGunu, ABillOpenThroughAThemeSwitchReadsInTheNewTheme)
{
    programiAc();
    girisYap(u"Deniz"_s, u"1234"_s);
    ekranaGit(u"Dare"_s);
    saatAyarla(9, 30);
    sureAc("ps1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dAc(p);
    });
    saatAyarla(10, 0);
    kartaTikla("ps1");
    ASSERT_NE(hesap(), nullptr);
    karo("kola", 2);
    karo("tost", 2);
    EXPECT_EQ(bildirim(), u"Tost stokta 1 adet kaldı."_s);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    mod(PayMode::kisiye);
    yontem(PayMethod::nakit);
    ode();
    ASSERT_EQ(oturum("ps1")->bill.payments().size(), 1);
    QPointer<HesapScreen> sayfa = hesap();

    for (const bool koyu : {true, false, true}) {
        a().tema = koyu ? u"dark"_s : u"light"_s;
        Q_EMIT a().degisti();
        isle();
        ASSERT_EQ(hesap(), sayfa.data());
        const QString ad = koyu ? u"fatura_koyuya"_s : u"fatura_aciga"_s;
        goruntu::denetle(sayfa, ad, koyu);
        BildirimKutusu* b = BildirimKutusu::pencereninki(pencere.pencere());
        ASSERT_TRUE(b && b->isVisible());
        goruntu::denetle(b, ad + u"_bildirim"_s, koyu);
    }
}

// The cashier's main road of the same hall with the keyboard alone: the
// PIN on the lock screen, a console opened from its card, a cola added by
// name, cash taken with change and the bill closed. Every step is reached
// with Tab from where the focus stands, as a person without a mouse would.
TEST_F(PsSalonuGunu, TheCashiersMainRoadNeedsNoMouse)
{
    saatAyarla(10, 0);
    programiAc();
    ASSERT_NE(kabuk->girisEkrani(), nullptr);
    klavyeyleGiris(u"1234"_s);
    ASSERT_FALSE(a().kilitli);
    ASSERT_NE(zemin(), nullptr);

    // The card of PS 1 with Tab, Enter opens it; in the dialog Tab to
    // "1 saat", Space, Tab to "Süreyi aç", Space.
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == kart("ps1"); })) << odakAdi().toStdString();
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        QApplication::setActiveWindow(p);
        p->setFocus();
        ASSERT_TRUE(sekmeyle([](QWidget* w) { return w->objectName() == u"sure-60"_s; })) << odakAdi().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(sekmeyle([p](QWidget* w) { return w == p->acDugmesi(); })) << odakAdi().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    isle();
    ASSERT_TRUE(yanit->bitti());
    ASSERT_NE(oturum("ps1"), nullptr);
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 60);

    // 10:40 Enter on the card opens the bill; "Kola" typed in the search
    // and Enter adds one.
    saatAyarla(10, 40);
    QApplication::setActiveWindow(pencere.pencere());
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == kart("ps1"); })) << odakAdi().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    isle();
    ASSERT_NE(hesap(), nullptr);
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == hesap()->hizliEklePaneli()->aramaKutusu(); }))
        << odakAdi().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), u"Kola"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    isle();
    ASSERT_EQ(oturum("ps1")->bill.lines().size(), 1);

    // The time stops, cash is chosen, 100 TL handed over shows 15 TL of
    // change (40 minutes: 40 TL, and the cola: 45 TL: 85 TL), the payment taken and
    // the bill closed.
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->durdurDugmesi(); })) << odakAdi().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    isle();
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->yontemCipi(PayMethod::nakit); }))
        << odakAdi().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    isle();
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"85 TL"_s);
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return odeme()->paraUstu() && w == odeme()->paraUstu()->alan(); }))
        << odakAdi().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), u"100"_s);
    EXPECT_EQ(odeme()->paraUstu()->sonucTutari(), u"15 TL"_s);
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->odeDugmesi(); })) << odakAdi().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    isle();
    ASSERT_TRUE(oturum("ps1")->bill.isFullyPaid());
    ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->kapatDugmesi(); })) << odakAdi().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    isle();
    EXPECT_EQ(oturum("ps1"), nullptr);
    EXPECT_EQ(hesap(), nullptr);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    EXPECT_EQ(kapananlar(*okunan), (QList<KapananHesap>{{u"PS 1"_s, 8500, 8500, {{u"nakit"_s, 8500}}}}));
    EXPECT_EQ(DareIslemleri::urun(*okunan, u"kola"_s)->stok, 19);
}

// The cashier's main road with the keys the screens give: the PIN, F2 for
// "Süre aç" with Enter on the first free console and Enter for "Süreyi aç",
// Enter on the card just opened for its bill, a cola by the quick-add field,
// Enter on the empty field on to the payment: the time stopped, cash, the
// amount handed over and the close, each with Enter; then F12 for the day
// end, counted banknote by banknote with Enter from box to box, and closed.
// A step the focus does not already stand on is reached with Tab and named:
// none may be.
TEST_F(PsSalonuGunu, TheCashiersMainRoadWithTheScreensOwnKeys)
{
    saatAyarla(10, 0);
    programiAc();
    QStringList sekmeli;
    // Where the focus does not already stand on the step's control, Tab
    // brings it there and the step is noted.
    const auto sekmeIle = [&sekmeli](const QString& adim, const std::function<bool(QWidget*)>& hedef) {
        if (QWidget* w = QApplication::focusWidget(); w && hedef(w))
            return true;
        sekmeli << adim;
        return sekmeyle(hedef);
    };
    const auto tus = [](Qt::Key k) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            w = QApplication::activeWindow();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
        isle();
    };

    klavyeyleGiris(u"1234"_s);
    ASSERT_FALSE(a().kilitli);

    // F2: "Hangi PS?" stands on the first free console, Enter takes it;
    // Enter in the session dialog opens the time it offers.
    yanit->sonra<MasaSecDialog>([&sekmeIle](MasaSecDialog* p) {
        QApplication::setActiveWindow(p);
        ASSERT_FALSE(p->cipler().isEmpty());
        ASSERT_TRUE(sekmeIle(u"Hangi PS?"_s, [p](QWidget* w) { return w == p->cipler().first(); }))
            << odakAdi().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        QApplication::setActiveWindow(p);
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && p->isAncestorOf(w) ? w : p, Qt::Key_Return);
    });
    tus(Qt::Key_F2);
    isle();
    ASSERT_TRUE(yanit->bitti());
    ASSERT_NE(oturum("ps1"), nullptr);

    // Enter on the console's card opens its bill.
    QApplication::setActiveWindow(pencere.pencere());
    ASSERT_TRUE(sekmeIle(u"PS 1 kartı"_s, [this](QWidget* w) { return w == kart("ps1"); })) << odakAdi().toStdString();
    tus(Qt::Key_Return);
    ASSERT_NE(hesap(), nullptr);

    // The quick-add field holds the focus: "Kola" and Enter sell one.
    ASSERT_TRUE(sekmeIle(u"Hızlı ekle"_s, [this](QWidget* w) { return w == hesap()->hizliEklePaneli()->aramaKutusu(); }))
        << odakAdi().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), u"Kola"_s);
    tus(Qt::Key_Return);
    ASSERT_EQ(oturum("ps1")->bill.lines().size(), 1);

    // 10:40 Enter on the empty field goes on to the payment; the time stops,
    // cash is chosen, 100 TL handed over and Enter takes the payment (40 TL of
    // time and 45 TL of cola), Enter closes.
    saatAyarla(10, 40);
    tus(Qt::Key_Return);
    ASSERT_TRUE(sekmeIle(u"Süreyi durdur, ödeme al"_s, [this](QWidget* w) { return w == odeme()->durdurDugmesi(); }))
        << odakAdi().toStdString();
    tus(Qt::Key_Return);
    ASSERT_TRUE(oturum("ps1")->endedAt.has_value());
    if (!odeme()->paraUstu()) {
        ASSERT_TRUE(sekmeIle(u"Nakit"_s, [this](QWidget* w) { return w == odeme()->yontemCipi(PayMethod::nakit); }))
            << odakAdi().toStdString();
        tus(Qt::Key_Return);
    }
    ASSERT_NE(odeme()->paraUstu(), nullptr);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"85 TL"_s);
    ASSERT_TRUE(sekmeIle(u"Müşterinin verdiği para"_s,
                         [this](QWidget* w) { return w == odeme()->paraUstu()->alan(); }))
        << odakAdi().toStdString();
    // The cashier's keys and Return, stamped at a person's pace.
    daktilo::Daktilo yazici;
    yazici.yaz(u"100"_s, 150, daktilo::Sonek::yok);
    EXPECT_EQ(odeme()->paraUstu()->sonucTutari(), u"15 TL"_s);
    yazici.ilerle(150);
    yazici.tusGonder(Qt::Key_Return, u"\r"_s);
    isle();
    ASSERT_TRUE(oturum("ps1")->bill.isFullyPaid());
    ASSERT_TRUE(sekmeIle(u"Hesabı kapat"_s, [this](QWidget* w) { return w == odeme()->kapatDugmesi(); }))
        << odakAdi().toStdString();
    tus(Qt::Key_Return);
    ASSERT_EQ(oturum("ps1"), nullptr);
    ASSERT_EQ(hesap(), nullptr);

    // F12: the day end. The first banknote box holds the focus; 85 TL as one
    // 50, one 20, one 10 and one 5, Enter from box to box and on down the
    // panel to "Günü kapat".
    tus(Qt::Key_F12);
    auto* g = kabuk->findChild<GunSonuScreen*>();
    ASSERT_NE(g, nullptr);
    SayimPaneli* p = g->sayimPaneli();
    isle();
    NakitSayim* n = p->nakitSayim();
    ASSERT_TRUE(sekmeIle(u"200 TL"_s, [n](QWidget* w) { return w == n->banknotKutusu(200)->alan(); }))
        << odakAdi().toStdString();
    for (const int b : NakitSayim::banknotlar) {
        ASSERT_EQ(QApplication::focusWidget(), n->banknotKutusu(b)->alan()) << b << " TL: " << odakAdi().toStdString();
        if (b <= 50)
            QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
        tus(Qt::Key_Return);
    }
    EXPECT_EQ(n->toplamKurus(), 8500);
    for (int i = 0; i < 8 && QApplication::focusWidget() != p->kapatDugmesi(); ++i)
        tus(Qt::Key_Return);
    // The question starts on "Vazgeç": the cashier's own Tab reaches the
    // answer that closes the day, and Return presses it.
    yanit->sonra<OnayDialog>([](OnayDialog* o) {
        QApplication::setActiveWindow(o);
        for (int i = 0; i < 4 && QApplication::focusWidget() != o->evetDugmesi(); ++i) {
            QWidget* w = QApplication::focusWidget();
            QTest::keyClick(w && o->isAncestorOf(w) ? w : o, Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), o->evetDugmesi());
        QTest::keyClick(o->evetDugmesi(), Qt::Key_Return);
    });
    ASSERT_TRUE(sekmeIle(u"Günü kapat"_s, [p](QWidget* w) { return w == p->kapatDugmesi(); })) << odakAdi().toStdString();
    tus(Qt::Key_Return);
    isle();
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(d().gunSonlari.size(), 1);

    EXPECT_TRUE(sekmeli.isEmpty()) << sekmeli.join(u", "_s).toStdString();
}

// F2 while the day end is being counted: the station picker that opens over
// it takes the keyboard with it, so a scan typed then does not land in a
// count box; closed, the picker gives the count its box back.
//
// What this pins, and what it cannot: the offscreen platform makes every
// window it shows the active one, so here the picker has the keyboard as
// soon as it shows whether or not it asks for it. The picker's own request
// (SeciciTuslari activates a picker that shows without the keyboard, as a
// window manager that keeps the focus where it was leaves it on a real X
// server) is therefore not seen by this test; a stand-in window manager that
// gives the keyboard back to the main window cannot be told apart from that
// request on this platform, where both arrive as the same activation. The
// test holds the rest: the count box stays empty while the picker is up, the
// box has the keyboard back once the main window is active again, and the
// job by keys reaches the session dialog with the keyboard in its turn.
TEST_F(PsSalonuGunu, AJobOpenedOverTheDayEndTakesTheFocus)
{
    saatAyarla(10, 0);
    programiAc();
    klavyeyleGiris(u"1234"_s);
    ASSERT_FALSE(a().kilitli);
    const auto tus = [](Qt::Key k) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            w = QApplication::activeWindow();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
        isle();
    };
    tus(Qt::Key_F12);
    auto* g = kabuk->findChild<GunSonuScreen*>();
    ASSERT_NE(g, nullptr);
    isle();
    NakitSayim* n = g->sayimPaneli()->nakitSayim();
    QLineEdit* yuzluk = n->banknotKutusu(100)->alan();
    ASSERT_TRUE(sekmeyle([yuzluk](QWidget* w) { return w == yuzluk; })) << odakAdi().toStdString();

    // The dialog has the keyboard: a scan typed now goes into it, never
    // into the count. Tells where the focus was.
    const auto taraVeKapat = [](QDialog* p) {
        QWidget* w = QApplication::focusWidget();
        const QString odakta =
            w ? QString::fromUtf8(w->metaObject()->className()) + u'#' + w->objectName() : u"yok"_s;
        EXPECT_TRUE(w && p->isAncestorOf(w)) << odakta.toStdString();
        QTest::keyClicks(w ? w : p, u"8690001"_s);
        p->reject();
        return odakta;
    };
    yanit->sonra<MasaSecDialog>([taraVeKapat](MasaSecDialog* p) { taraVeKapat(p); });
    tus(Qt::Key_F2);
    isle();
    ASSERT_TRUE(yanit->bitti());
    EXPECT_TRUE(yuzluk->text().isEmpty()) << yuzluk->text().toStdString();
    EXPECT_EQ(n->toplamKurus(), 0);

    // The window active again (the window manager's part), the count has
    // its box back. Then the whole job by keys: Enter picks the console,
    // and the session dialog that follows has the keyboard in its turn.
    kabuk->window()->activateWindow();
    isle();
    EXPECT_EQ(QApplication::focusWidget(), yuzluk) << odakAdi().toStdString();
    QString oturumda;
    yanit->sonra<MasaSecDialog>([](MasaSecDialog* p) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && p->isAncestorOf(w) ? w : p, Qt::Key_Return);
    });
    yanit->sonra<SureAcDialog>([&oturumda, taraVeKapat](SureAcDialog* p) { oturumda = taraVeKapat(p); });
    tus(Qt::Key_F2);
    isle();
    ASSERT_TRUE(yanit->bitti());
    EXPECT_FALSE(oturumda.isEmpty());
    EXPECT_TRUE(yuzluk->text().isEmpty()) << yuzluk->text().toStdString();
    EXPECT_EQ(n->toplamKurus(), 0);
}
