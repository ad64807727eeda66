// The tariff screen's working copy: what it loads, when it follows the
// store, what "Kaydet" and "Vazgeç" do, which tabs it offers, and that only a
// manager changes anything.

#include "fiyat_yardim.h"

#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/yonetici_kilidi.h"

#include <QApplication>
#include <QLabel>

using namespace fiyat_test;

namespace {

QStringList cipEtiketleri(const FiyatScreen& e)
{
    QStringList l;
    for (const Secim* c : e.sekmeCipleri())
        l << c->etiket();
    return l;
}

Secim* cip(const FiyatScreen& e, int sekme)
{
    for (Secim* c : e.sekmeCipleri())
        if (c->property("sekme").toInt() == sekme)
            return c;
    return nullptr;
}

} // namespace

TEST_F(FiyatTest, FirmRulesStayOutOfTheCopyAndTheStoresCurrentOnesSurviveTheSave)
{
    auto e = ekranAc();
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"tur:PS5"_s, u"r-hs"_s}));
    EXPECT_EQ(e->yuklemeSayaci(), 1);
    EXPECT_FALSE(e->kaydedilmemis());
    ASSERT_NE(e->vazgecDugmesi(), nullptr);
    EXPECT_TRUE(e->vazgecDugmesi()->isHidden());
    EXPECT_FALSE(e->kaydetDugmesi()->isEnabled());
    // The rented simulator shows its firm's word, never the firm's price.
    EXPECT_NE(e->findChild<QLabel*>(u"firma:jova_r1"_s), nullptr);
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"masa:jova_r1"_s), nullptr);

    temizleVeYaz(*e, u"tur:PS5"_s, u"450"_s);
    EXPECT_TRUE(e->kaydedilmemis());
    EXPECT_FALSE(e->vazgecDugmesi()->isHidden());
    EXPECT_TRUE(e->kaydetDugmesi()->isEnabled());

    // Meanwhile the rental code swaps the firm's rule for another rental's.
    const auto eski = d->engine;
    d->engine = std::make_shared<PricingEngine>(
        QList<PriceRule>{turKurali(u"PS5"_s, 40000), haftaSonu(), firmaKurali(u"r2"_s, 70000)}, eski->settings(),
        eski->specialDays());
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(e->yuklemeSayaci(), 1) << "unsaved edits are not thrown away";

    e->kaydetDugmesi()->click();
    EXPECT_EQ(idler(d->engine->rules()), (QStringList{u"r-hs"_s, u"tur:PS5"_s, u"jova:r2"_s}));
    EXPECT_EQ(d->engine->rules()[1].hourlyRate, 45000);
    EXPECT_FALSE(e->kaydedilmemis());
    EXPECT_TRUE(e->vazgecDugmesi()->isHidden());
    EXPECT_FALSE(e->kaydetDugmesi()->isEnabled());
    EXPECT_EQ(BildirimKutusu::pencereninki(e.get())->gorunen(), u"Fiyatlar kaydedildi."_s);

    // The next notification finds the new engine and a clean copy: the same
    // tariff again, without the firm's rule.
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(e->yuklemeSayaci(), 2);
    EXPECT_EQ(e->kaynakMotor(), d->engine);
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"r-hs"_s, u"tur:PS5"_s}));
    EXPECT_EQ(metin(*e, u"tur:PS5"_s), u"450"_s);
}

TEST_F(FiyatTest, AChangeMadeElsewhereShowsAtOnceUnlessEditsAreUnsaved)
{
    auto e = ekranAc();
    const PricingSettings ayar = d->engine->settings();

    // Clean: the cashier floor sets a permanent price for PS 2.
    d->fiyatlariGuncelle({turKurali(u"PS5"_s, 40000), masaKurali(u"ps2"_s, u"PS 2"_s, 35000)}, ayar, {});
    EXPECT_EQ(e->yuklemeSayaci(), 2);
    EXPECT_EQ(metin(*e, u"masa:ps2"_s), u"350"_s);

    // Edited: the next change elsewhere is not shown ...
    yaz(*e, u"masa:ps1"_s, u"380"_s);
    d->fiyatlariGuncelle({turKurali(u"PS5"_s, 42000)}, ayar, {});
    bekle();
    EXPECT_EQ(e->yuklemeSayaci(), 2);
    EXPECT_EQ(metin(*e, u"tur:PS5"_s), u"400"_s);
    EXPECT_EQ(metin(*e, u"masa:ps2"_s), u"350"_s);

    // ... and "Kaydet" puts the working copy over it, firm rule kept.
    e->_kaydet();
    EXPECT_EQ(idler(d->engine->rules()),
              (QStringList{u"tur:PS5"_s, u"masa:ps2"_s, u"masa:ps1"_s, u"jova:r1"_s}));
    EXPECT_EQ(d->engine->rules()[0].hourlyRate, 40000);
    EXPECT_EQ(d->engine->rules()[2].hourlyRate, 38000);
}

TEST_F(FiyatTest, VazgecBringsBackTheSavedTariffInEveryTab)
{
    auto e = ekranAc();
    temizleVeYaz(*e, u"tur:PS5"_s, u""_s);
    yaz(*e, u"alan:VIP"_s, u"100"_s);
    e->sekmeSec(FiyatScreen::hesaplama);
    temizleVeYaz(*e, u"varsayilan"_s, u"350"_s);
    temizleVeYaz(*e, u"iptal"_s, u"10"_s);
    e->sekmeSec(FiyatScreen::kolVeOyun);
    temizleVeYaz(*e, u"yuzde:1"_s, u"60"_s);
    EXPECT_TRUE(e->kaydedilmemis());

    e->vazgecDugmesi()->click();
    bekle();
    EXPECT_FALSE(e->kaydedilmemis());
    EXPECT_TRUE(e->vazgecDugmesi()->isHidden());
    EXPECT_FALSE(e->kaydetDugmesi()->isEnabled());
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"tur:PS5"_s, u"r-hs"_s}));
    EXPECT_EQ(e->ayar().defaultHourlyRate, 30000);
    EXPECT_EQ(e->ayar().ucretsizIptalDakika, 0);
    EXPECT_FALSE(e->ayar().alanFarklari.contains(u"VIP"_s));
    EXPECT_EQ(e->ayar().kolYuzdesi(1), 50);
    // The fields are rebuilt from the loaded values.
    EXPECT_EQ(metin(*e, u"yuzde:1"_s), u"50"_s);
    e->sekmeSec(FiyatScreen::hesaplama);
    EXPECT_EQ(metin(*e, u"varsayilan"_s), u"300"_s);
    EXPECT_EQ(metin(*e, u"iptal"_s), u"0"_s);
    e->sekmeSec(FiyatScreen::masaVeOda);
    EXPECT_EQ(metin(*e, u"tur:PS5"_s), u"400"_s);
    EXPECT_EQ(metin(*e, u"alan:VIP"_s), u""_s);
    // The store never saw any of it.
    EXPECT_EQ(d->engine->settings().defaultHourlyRate, 30000);
}

TEST_F(FiyatTest, TabsFollowTheVenueTypeAndModules)
{
    const QString masa = u"Masa ve oda"_s, gun = u"Gün ve saat"_s, kol = u"Kol ve oyun"_s,
                  hesap = u"Hesaplama kuralları"_s, kira = u"Kiralama"_s, indirim = u"İndirim, bakiye ve puan"_s;
    const struct
    {
        Paket paket;
        bool kiralama, nakitIndirim, uyeBakiyesi, sadakat;
        QStringList cipler;
    } durumlar[] = {
        {Paket::ps, true, false, false, false, {masa, gun, kol, hesap, kira}},
        {Paket::ps, false, false, false, true, {masa, gun, kol, hesap, indirim}},
        {Paket::multi, true, true, false, false, {masa, gun, kol, hesap, kira, indirim}},
        {Paket::psNet, false, false, true, false, {masa, gun, kol, hesap, indirim}},
        {Paket::net, false, false, false, false, {u"PC ve grup"_s, gun, hesap}},
        {Paket::pool, true, false, false, false, {masa, gun, hesap}}, // no rental for billiard halls
        {Paket::poolNet, false, true, false, false, {masa, gun, hesap, indirim}},
    };
    for (const auto& c : durumlar) {
        a.paket = c.paket;
        a.modulDegistir(Modul::kiralama, c.kiralama);
        a.modulDegistir(Modul::nakitIndirim, c.nakitIndirim);
        a.modulDegistir(Modul::uyeBakiyesi, c.uyeBakiyesi);
        a.modulDegistir(Modul::sadakat, c.sadakat);
        auto e = ekranAc();
        EXPECT_EQ(cipEtiketleri(*e), c.cipler) << json::enumAdi(c.paket).toStdString();
    }
}

TEST_F(FiyatTest, ATabNoLongerOfferedFallsBackToTheFirst)
{
    a.paket = Paket::multi;
    a.modulDegistir(Modul::kiralama, true);
    a.modulDegistir(Modul::nakitIndirim, false);
    a.modulDegistir(Modul::uyeBakiyesi, false);
    a.modulDegistir(Modul::sadakat, true);
    auto e = ekranAc();

    const struct
    {
        int sekme;
        std::function<void()> kapat;
    } durumlar[] = {
        {FiyatScreen::kiralama, [&] { a.modulDegistir(Modul::kiralama, false); }},
        {FiyatScreen::indirim, [&] { a.modulDegistir(Modul::sadakat, false); }},
        {FiyatScreen::kolVeOyun, [&] { a.paket = Paket::poolNet; a.bildir(); }},
    };
    for (const auto& c : durumlar) {
        Secim* s = cip(*e, c.sekme);
        ASSERT_NE(s, nullptr) << c.sekme;
        shell_test::tikla(s);
        EXPECT_EQ(e->seciliSekme(), c.sekme);
        EXPECT_TRUE(cip(*e, c.sekme)->secili());
        c.kapat();
        bekle();
        EXPECT_EQ(e->seciliSekme(), FiyatScreen::masaVeOda) << c.sekme;
        EXPECT_EQ(cip(*e, c.sekme), nullptr);
        EXPECT_TRUE(cip(*e, FiyatScreen::masaVeOda)->secili());
    }
}

TEST_F(FiyatTest, SomeoneWhoIsNotTheManagerChangesNothing)
{
    for (const Rol rol : {Rol::mudur, Rol::kasiyer}) {
        Kullanici k = a.kullanicilar[1];
        k.rol = rol;
        a.secili = k;
        a.modulDegistir(Modul::kiralama, true);
        const auto motor = d->engine;
        const auto kiralar = a.kiralamaFiyatlari;

        // Wrapped as the shell shows it.
        auto* e = new FiyatScreen(*d, a);
        YoneticiKilidi kilit(false, e);
        kilit.resize(1100, 800);
        kilit.show();
        bekle();
        bool altBaslik = false;
        for (const QLabel* l : e->findChildren<QLabel*>())
            altBaslik |= l->text() == u"Fiyatları sadece yönetici değiştirebilir. Görüntüleme modundasın."_s;
        EXPECT_TRUE(altBaslik);
        EXPECT_EQ(e->vazgecDugmesi(), nullptr);
        EXPECT_EQ(e->kaydetDugmesi(), nullptr);
        EXPECT_EQ(e->findChildren<QPushButton*>(u"kaydet"_s).size(), 0);

        // Keys into a field and clicks on the chips.
        yaz(*e, u"tur:PS5"_s, u"9"_s);
        yaz(*e, u"alan:VIP"_s, u"100"_s);
        shell_test::tus(alan(*e, u"masa:ps1"_s)->alan(), Qt::Key_5, u"5"_s);
        for (Secim* c : e->sekmeCipleri())
            shell_test::tikla(c);
        bekle();
        EXPECT_EQ(e->seciliSekme(), FiyatScreen::masaVeOda);
        EXPECT_FALSE(e->kaydedilmemis());
        EXPECT_EQ(idler(e->satirlar()), (QStringList{u"tur:PS5"_s, u"r-hs"_s}));
        EXPECT_EQ(metin(*e, u"tur:PS5"_s), u"400"_s);

        // Nor does calling past the lock: the screen checks the role itself.
        e->sekmeSec(FiyatScreen::kiralama);
        EXPECT_EQ(e->seciliSekme(), FiyatScreen::masaVeOda);
        e->_temelAyarla(e->_turKurali(u"PS5"_s), 1000, [](qint64 f) { return turKurali(u"PS5"_s, f); });
        PricingSettings y = e->ayar();
        y.defaultHourlyRate = 1;
        e->_ayarla(y);
        e->_kaydet();
        EXPECT_FALSE(e->kaydedilmemis());
        EXPECT_EQ(e->ayar().defaultHourlyRate, 30000);
        EXPECT_EQ(d->engine, motor);
        EXPECT_EQ(a.kiralamaFiyatlari.size(), kiralar.size());
    }
}

TEST_F(FiyatTest, AManagerWorksItWithTheKeyboardAlone)
{
    a.modulDegistir(Modul::kiralama, true);
    auto e = ekranAc();
    QApplication::setActiveWindow(e.get());

    // Tab order reaches the chips; Space picks one.
    Secim* hesap = cip(*e, FiyatScreen::hesaplama);
    ASSERT_NE(hesap, nullptr);
    EXPECT_NE(hesap->focusPolicy() & Qt::TabFocus, 0);
    hesap->setFocus(Qt::TabFocusReason);
    shell_test::tus(hesap, Qt::Key_Space, u" "_s);
    EXPECT_EQ(e->seciliSekme(), FiyatScreen::hesaplama);

    // The field keeps what is typed while it has the focus.
    SayiKutusu* enAz = alan(*e, u"enAz"_s);
    enAz->alan()->setFocus(Qt::TabFocusReason);
    enAz->alan()->selectAll();
    shell_test::tus(enAz->alan(), Qt::Key_Backspace);
    shell_test::yaz(enAz->alan(), u"45"_s);
    EXPECT_EQ(enAz->metin(), u"45"_s);
    EXPECT_EQ(e->ayar().minimumMinutes, 45);

    QPushButton* kaydet = e->kaydetDugmesi();
    EXPECT_NE(kaydet->focusPolicy() & Qt::TabFocus, 0);
    kaydet->setFocus(Qt::TabFocusReason);
    shell_test::tus(kaydet, Qt::Key_Space, u" "_s);
    EXPECT_EQ(d->engine->settings().minimumMinutes, 45);
    EXPECT_FALSE(e->kaydedilmemis());
}
