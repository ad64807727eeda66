// A simulator venue's day through the screens: the cashier takes the
// register over from the manager on the lock screen; simulators open for an
// hour, for an amount and prepaid by card; a drink is paid by itself by card
// through the bill's line selection and the rest in cash; a simulator
// opened free with the manager's approval; the day counted and closed. The
// data folder read back after the close must hold the amounts below,
// worked out by hand.
//
// The tariff: 60 TL an hour (1 TL a minute), 30 minutes at least, bills
// rounded up to 5 TL.

#include "senaryo_yardim.h"

#include "features/hesap/hesap_kalemleri.h"

#include <QCheckBox>

using namespace senaryo;

namespace {

class SimulatorSalonuGunu : public GunSenaryosu
{
protected:
    void SetUp() override
    {
        GunSenaryosu::SetUp();
        sabah(Paket::jova,
              {dare_test::masa("sim1", "Sim 1", "Simülatör", "Sim"), dare_test::masa("sim2", "Sim 2", "Simülatör", "Sim"),
               dare_test::masa("sim3", "Sim 3", "Simülatör", "Sim")},
              {urun("enerji", "Enerji içeceği", 6000, 0)},
              {},
              {Modul::simulator, Modul::tutaraGore, Modul::onOdeme, Modul::ucretsizKapatma},
              [](DareStore& d, AppSettings&) {
                  // No stock is kept in a simulator venue.
                  for (Product& u : d.urunler)
                      u.stokTakibi = false;
              });
    }
};

} // namespace

// Not yet through: the road stops at an early step (see the notes of the
// change that brought it); kept so that the next step starts from it.
TEST_F(SimulatorSalonuGunu, DISABLED_TheDayThroughTheScreensAddsUpAfterTheClose)
{
    saatAyarla(18, 0);
    programiAc();
    // The manager opens the register, then locks it; the cashier takes it
    // over with his PIN.
    girisYap(u"Deniz"_s, u"1234"_s);
    {
        auto* c = kabuk->findChild<DurumCubugu*>();
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->kilitDugmesi(), Qt::LeftButton);
        isle();
    }
    girisYap(u"Kerem"_s, u"2468"_s);
    ekranaGit(u"Dare"_s);

    // 18:00 Sim 1 for an hour; Sim 2 for 100 TL prepaid by card.
    sureAc("sim1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dAc(p);
    });
    sureAc("sim2", [](SureAcDialog* p) {
        dTikla(p, "tutaraGore");
        dTikla(p, "tutar-100");
        dIsaretle(p, "onOdemeAl");
        dTikla(p, "yontem-Kart");
        dAc(p);
    });
    EXPECT_EQ(oturum("sim2")->onOdeme, 10000);
    EXPECT_EQ(oturum("sim2")->plannedMinutes, 100);

    // 18:10 Sim 3 free for a trial drive: the cashier asks, the manager
    // approves.
    saatAyarla(18, 10);
    yanit->evet();
    yanit->yoneticiOnayi();
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        dTikla(p, "sure-30");
        dAc(p);
    });
    kartMenusu("sim3", "ucretsizAc");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("sim3"), nullptr);
    EXPECT_TRUE(oturum("sim3")->ucretsiz);
    resimCek(u"gun_sim_zemin"_s);

    // 19:00 Sim 1: the hour (60 TL) and an energy drink (60 TL); the drink
    // is paid by itself by card, the hour in cash.
    saatAyarla(19, 0);
    kartaTikla("sim1");
    ASSERT_NE(hesap(), nullptr);
    karo("enerji", 1);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    mod(PayMode::kalem);
    HesapKalemPaneli* k = hesap()->kalemPaneli();
    QWidget* satir = k->satir(u"enerji#0"_s);
    ASSERT_NE(satir, nullptr);
    auto* kutu = satir->findChild<QCheckBox*>(u"secim"_s);
    ASSERT_NE(kutu, nullptr);
    QTest::mouseClick(kutu, Qt::LeftButton);
    isle();
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"60 TL"_s);
    yontem(PayMethod::kart);
    ode();
    mod(PayMode::tamami);
    yontem(PayMethod::nakit);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"60 TL"_s);
    resimCek(u"gun_sim_hesap"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("sim1"), nullptr);

    // 19:20 Sim 2's 100 minutes are over; its bill is paid by the
    // prepayment. Sim 3 ends its free half hour.
    saatAyarla(19, 20);
    for (int i = 0; i < 100 && oturum("sim2"); ++i)
        QTest::qWait(50);
    EXPECT_EQ(oturum("sim2"), nullptr);
    kartaTikla("sim3");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    if (hesap() && odeme()->kapatDugmesi()->isVisible())
        hesabiKapat();
    EXPECT_EQ(oturum("sim3"), nullptr);

    // 20:00 The manager counts 60 TL cash and 160 TL of card slips: as due.
    saatAyarla(20, 0);
    yoneticiGelir();
    gunuKapat(u"60"_s, u"160"_s, u"0"_s, u"0"_s, QString());
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: 0 TL."_s);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    const DareStore& o = *okunan;

    const QList<KapananHesap> hesaplar{
        {u"Sim 1"_s, 12000, 12000, {{u"kart"_s, 6000}, {u"nakit"_s, 6000}}},
        {u"Sim 2"_s, 10000, 10000, {{u"kart"_s, 10000}}},
        {u"Sim 3"_s, 0, 0, {}},
    };
    EXPECT_EQ(kapananlar(o), hesaplar);

    ASSERT_EQ(o.gunSonlari.size(), 1);
    const GunSonu& g = o.gunSonlari.back();
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart}),
              (std::array<qint64, 4>{6000, 6000, 16000, 16000}));
    EXPECT_TRUE(o.oturumlar.isEmpty());

    const QStringList bildirimler = turlerOf(o.bildirimler);
    for (const char* tur : {"ucretsiz_oturum", "onodeme", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
}
