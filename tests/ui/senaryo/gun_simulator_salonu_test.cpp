// A simulator venue's day through the screens: the cashier takes the
// register over from the manager on the lock screen; the rented simulators
// open for an hour, for an amount prepaid by card and open-ended; one is
// dragged onto another and its time joins that bill; the joined part is
// paid by itself by card through the bill's line selection and the rest in
// cash; a simulator opened free with the manager's approval; the prepaid
// one closes by itself when its time is up; the day counted and closed. The
// data folder read back after the close must hold the amounts below,
// worked out by hand.
//
// The tariff: 60 TL an hour (1 TL a minute), 30 minutes at least, bills
// rounded up to 5 TL. A simulator venue sells no products and shows the
// machines the owner firms rent in, whose stations carry the "jova_" mark.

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
              {dare_test::masa("jova_sim1", "Sim 1", "Simülatör", "Sim"),
               dare_test::masa("jova_sim2", "Sim 2", "Simülatör", "Sim"),
               dare_test::masa("jova_sim3", "Sim 3", "Simülatör", "Sim"),
               dare_test::masa("jova_sim4", "Sim 4", "Simülatör", "Sim")},
              {}, {},
              {Modul::simulator, Modul::tutaraGore, Modul::onOdeme, Modul::ucretsizKapatma, Modul::hesapBirlestir});
    }
};

} // namespace

TEST_F(SimulatorSalonuGunu, TheDayThroughTheScreensAddsUpAfterTheClose)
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

    // 18:00 Sim 1 for an hour; Sim 2 for 100 TL prepaid by card; Sim 4
    // open-ended.
    sureAc("jova_sim1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dAc(p);
    });
    sureAc("jova_sim2", [](SureAcDialog* p) {
        dTikla(p, "tutaraGore");
        dTikla(p, "tutar-100");
        dIsaretle(p, "onOdemeAl");
        dTikla(p, "yontem-Kart");
        dAc(p);
    });
    ASSERT_NE(oturum("jova_sim2"), nullptr);
    EXPECT_EQ(oturum("jova_sim2")->onOdeme, 10000);
    EXPECT_EQ(oturum("jova_sim2")->plannedMinutes, 100);
    sureAc("jova_sim4", [](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });

    // 18:10 Sim 3 free for a trial drive: the cashier asks, the manager
    // approves.
    saatAyarla(18, 10);
    yanit->evet();
    yanit->yoneticiOnayi();
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        dTikla(p, "sure-30");
        dAc(p);
    });
    kartMenusu("jova_sim3", "ucretsizAc");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("jova_sim3"), nullptr);
    EXPECT_TRUE(oturum("jova_sim3")->ucretsiz);
    resimCek(u"gun_sim_zemin"_s);

    // 18:40 Sim 4's driver joins his friend on Sim 1: the card dragged
    // onto Sim 1 puts its 40 minutes on Sim 1's bill.
    saatAyarla(18, 40);
    yanit->evet();
    surukleBirak("jova_sim4", "jova_sim1");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("jova_sim4"), nullptr);

    // 19:00 Sim 1: its hour (60 TL) and Sim 4's 40 minutes (40 TL); the
    // friend pays his part by card, the hour is paid in cash.
    saatAyarla(19, 0);
    kartaTikla("jova_sim1");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    mod(PayMode::kalem);
    QString anahtar;
    QStringList kalemler;
    for (const BillLine& l : oturum("jova_sim1")->bill.lines()) {
        kalemler << l.title;
        if (l.title.contains(u"Sim 4"_s))
            anahtar = l.grup.value_or(l.id) + u"#0"_s;
    }
    ASSERT_FALSE(anahtar.isEmpty()) << kalemler.join(u" | "_s).toStdString();
    QWidget* satir = hesap()->kalemPaneli()->satir(anahtar);
    ASSERT_NE(satir, nullptr);
    auto* kutu = satir->findChild<QCheckBox*>(u"secim"_s);
    ASSERT_NE(kutu, nullptr);
    QTest::mouseClick(kutu, Qt::LeftButton);
    isle();
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"40 TL"_s);
    yontem(PayMethod::kart);
    ode();
    mod(PayMode::tamami);
    yontem(PayMethod::nakit);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"60 TL"_s);
    resimCek(u"gun_sim_hesap"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("jova_sim1"), nullptr);

    // 19:40 Sim 2's 100 minutes are over: the shell's scan closes its bill,
    // paid by the prepayment. Sim 3's free half hour ended long ago.
    saatAyarla(19, 40);
    for (int i = 0; i < 100 && oturum("jova_sim2"); ++i)
        QTest::qWait(50);
    EXPECT_EQ(oturum("jova_sim2"), nullptr);
    kartaTikla("jova_sim3");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    if (hesap() && odeme()->kapatDugmesi()->isVisible())
        hesabiKapat();
    EXPECT_EQ(oturum("jova_sim3"), nullptr);

    // 20:00 The manager counts 60 TL cash and 140 TL of card slips (40 +
    // 100): as due.
    saatAyarla(20, 0);
    yoneticiGelir();
    gunuKapat(u"60"_s, u"140"_s, u"0"_s, u"0"_s, QString());
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: 0 TL."_s);
    resimCek(u"gun_sim_gun_sonu"_s);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    const DareStore& o = *okunan;

    const QList<KapananHesap> hesaplar{
        {u"Sim 1"_s, 10000, 10000, {{u"kart"_s, 4000}, {u"nakit"_s, 6000}}},
        {u"Sim 2"_s, 10000, 10000, {{u"kart"_s, 10000}}},
        {u"Sim 3"_s, 0, 0, {}},
    };
    EXPECT_EQ(kapananlar(o), hesaplar);

    ASSERT_EQ(o.gunSonlari.size(), 1);
    const GunSonu& g = o.gunSonlari.back();
    // 100 + 100 TL of bills and the free one at 0.
    EXPECT_EQ(ciroOzeti(g), (std::array<qint64, 3>{20000, 0, 20000}));
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart}),
              (std::array<qint64, 4>{6000, 6000, 14000, 14000}));
    EXPECT_TRUE(o.oturumlar.isEmpty());

    // The free opening, the joined bills and the close went to the owner;
    // the prepayment taken and its bill closed by itself are in the events.
    const QStringList bildirimler = turlerOf(o.bildirimler);
    for (const char* tur : {"ucretsiz_oturum", "hesap_birlestirme", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
    EXPECT_EQ(aciklamalar(o.olaylar, "onodeme"),
              (QStringList{u"Sim 2 100 TL Kart ön ödemeyle açıldı"_s,
                           u"Sim 2 ön ödemeli süresi bitti, hesap kendiliğinden kapandı"_s}));
}
