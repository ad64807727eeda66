// An internet café's day through the screens: a PC prepaid for an hour
// that closes by itself when the hour is up; a member's session paid with
// loyalty points and his balance; an appointment booked with a deposit
// that arrives; a guest put on the waiting list and seated; a bill paid in
// cash with the cash discount; an expense the manager approves and an
// income; the day counted and closed. The data folder read back after the close must hold the
// amounts below, worked out by hand.
//
// The tariff: 60 TL an hour (1 TL a minute), 30 minutes at least, bills
// rounded up to 5 TL. The member Emre loaded 200 TL in cash at 09:00 and
// holds 60 TL of points; closed bills earn 5 % in points.

#include "senaryo_yardim.h"

#include "features/bekleme/bekleme_screen.h"
#include "features/dare/masa_islemleri.h"
#include "features/giderler/gelirler_screen.h"
#include "features/randevu/randevu_penceresi.h"
#include "features/randevu/randevu_screen.h"
#include "features/randevu/randevu_tablosu.h"
#include "features/giderler/giderler_screen.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/tutar_dialoglari.h"

#include <QCheckBox>

#include <gmock/gmock.h>

using namespace senaryo;

namespace {

class InternetKafeGunu : public GunSenaryosu
{
protected:
    void SetUp() override
    {
        GunSenaryosu::SetUp();
        sabah(Paket::net,
              {dare_test::masa("pc1", "PC 01", "PC", "Net"), dare_test::masa("pc2", "PC 02", "PC", "Net"),
               dare_test::masa("pc3", "PC 03", "PC", "Net"), dare_test::masa("pc4", "PC 04", "PC", "Net")},
              {urun("su", "Su", 1000, 30, "8690010", "İçecek")},
              {musteri("emre", "Emre Tan")},
              {Modul::onOdeme, Modul::musteriKaydi, Modul::uyeBakiyesi, Modul::sadakat, Modul::nakitIndirim,
               Modul::giderler, Modul::gelirler, Modul::stok, Modul::vardiya, Modul::randevu, Modul::bekleme},
              [](DareStore& d, AppSettings& a) {
                  a.sadakatYuzde = 5;
                  a.nakitIndirimYuzde = 10;
                  // The cashier enters expenses up to 100 TL by himself.
                  a.kullanicilar[1].yetkiler = {Yetki::kasadanGider};
                  a.kullanicilar[1].giderLimiti = 10000;
                  ASSERT_EQ(MusteriIslemleri::bakiyeYukle(d, u"emre"_s, 20000, PayMethod::nakit), std::nullopt);
                  ASSERT_EQ(MusteriIslemleri::puanDuzelt(d, u"emre"_s, 6000), std::nullopt);
              });
    }
};

} // namespace

TEST_F(InternetKafeGunu, TheDayThroughTheScreensAddsUpAfterTheClose)
{
    saatAyarla(10, 0);
    programiAc();
    girisYap(u"Deniz"_s, u"1234"_s);
    mesaiyeBasla("u2", "2468");
    ekranaGit(u"Dare"_s);

    // 10:00 PC 01 for an hour, 60 TL paid in cash at the start.
    sureAc("pc1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dIsaretle(p, "onOdemeAl");
        dTikla(p, "yontem-Nakit");
        dAc(p);
    });
    EXPECT_EQ(oturum("pc1")->onOdeme, 6000);

    // PC 02 for the member Emre, open-ended; PC 03 open-ended.
    yanit->sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Emre"_s);
        m->satiraDokun(0);
    });
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });
    kartMenusu("pc2", "uye");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("pc2"), nullptr);
    EXPECT_EQ(oturum("pc2")->musteriId, u"emre"_s);
    sureAc("pc3", [](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });
    resimCek(u"gun_net_zemin"_s);

    // 10:05 Mert books PC 04 for 11:00 with a 100 TL cash deposit; 10:10
    // Selin waits for the next free PC.
    saatAyarla(10, 5);
    auto* randevu = ekran<RandevuScreen>(u"Randevu"_s);
    ASSERT_NE(randevu, nullptr);
    yanit->sonra<RandevuPenceresi>([](RandevuPenceresi* p) {
        EXPECT_EQ(p->baslangic(), an(11, 0));
        shell_test::yaz(p->adKutusu()->satirAlani(), u"Mert"_s);
        auto* masa = p->findChild<Secim*>(u"masa:pc4"_s);
        ASSERT_NE(masa, nullptr);
        masa->click();
        shell_test::yaz(p->kaporaKutusu()->alan(), u"100"_s);
        QTest::mouseClick(p->kaydetDugmesi(), Qt::LeftButton);
    });
    QTest::mouseClick(randevu->ekleDugmesi(), Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti());
    ASSERT_EQ(d().randevular.size(), 1);
    EXPECT_EQ(d().randevular[0].kapora, 10000);
    saatAyarla(10, 10);
    auto* bekleme = ekran<BeklemeScreen>(u"Bekleme salonu"_s);
    ASSERT_NE(bekleme, nullptr);
    shell_test::yaz(bekleme->formPaneli()->findChild<MetinKutusu*>(u"ad"_s)->satirAlani(), u"Selin"_s);
    QTest::mouseClick(bekleme->formPaneli()->findChild<QPushButton*>(u"siraEkle"_s), Qt::LeftButton);
    isle();
    ASSERT_EQ(d().bekleyenler.size(), 1);
    resimCek(u"gun_net_bekleme"_s);
    ekranaGit(u"Dare"_s);

    // 11:00 Emre's 60 TL: 20 TL of points, the 40 TL left from his
    // balance. 5 % of the 40 TL paid comes back as points.
    saatAyarla(11, 0);
    kartaTikla("pc2");
    ASSERT_NE(hesap(), nullptr);
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    isle();
    EXPECT_EQ(hesap()->puanDugmesi()->text(), u"Puan 60 TL"_s);
    yanit->sonra<TutarPenceresi>([](TutarPenceresi* t) {
        // All he may use is offered; he uses 20 TL of it.
        EXPECT_EQ(t->tutarKutusu()->alan()->text(), u"60"_s);
        shell_test::temizleVeYaz(t->tutarKutusu()->alan(), u"20"_s);
        QTest::mouseClick(t->onayDugmesi(), Qt::LeftButton);
    });
    QTest::mouseClick(hesap()->puanDugmesi(), Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti());
    yontem(PayMethod::bakiye);
    EXPECT_EQ(odeme()->odeDugmesi()->text(), u"Ödemeyi al · 40 TL · Üye bakiyesi (Emre Tan)"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("pc2"), nullptr);

    // 11:01 The shell's scan finds PC 01's prepaid hour over and closes its
    // bill by itself (on a slow machine it may have done so at 11:00, while
    // PC 02 was paid: its notice then waits behind the points').
    saatAyarla(11, 1);
    for (int i = 0; i < 100 && oturum("pc1"); ++i)
        QTest::qWait(50);
    EXPECT_EQ(oturum("pc1"), nullptr);
    EXPECT_TRUE(bildirimVar(u"PC 01: ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s)) << bildirim().toStdString();

    // 11:02 Mert arrives: "Geldi" on his row opens PC 04 for the hour he
    // booked.
    saatAyarla(11, 2);
    randevu = ekran<RandevuScreen>(u"Randevu"_s);
    ASSERT_NE(randevu, nullptr);
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        EXPECT_EQ(p->baslikYazisi(), u"PC 04 · Süre aç · Mert (randevu)"_s);
        dAc(p);
    });
    {
        auto* t = randevu->tablo();
        ASSERT_NE(t, nullptr);
        t->setFocus();
        t->setCurrentIndex(t->model()->index(0, 0));
        QTest::keyClick(t, Qt::Key_Right);
        QTest::keyClick(t, Qt::Key_Return);
        isle();
    }
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("pc4"), nullptr);
    EXPECT_EQ(d().randevular[0].durum, RandevuDurumu::geldi);

    // 11:05 Selin is seated at the PC that came free, open-ended.
    saatAyarla(11, 5);
    bekleme = ekran<BeklemeScreen>(u"Bekleme salonu"_s);
    ASSERT_NE(bekleme, nullptr);
    ASSERT_EQ(bekleme->kartlar().size(), 1);
    yanit->sonra<MasayaAlPenceresi>([this](MasayaAlPenceresi* p) {
        yanit->sonra<SureAcDialog>([](SureAcDialog* s) {
            EXPECT_EQ(s->baslikYazisi(), u"PC 01 · Süre aç · Selin"_s);
            dTikla(s, "sure-suresiz");
            dAc(s);
        });
        MasaKutusu* pc1 = nullptr;
        for (MasaKutusu* k : p->kutular())
            if (k->ad() == u"PC 01"_s)
                pc1 = k;
        ASSERT_NE(pc1, nullptr);
        QTest::mouseClick(pc1, Qt::LeftButton);
    });
    QTest::mouseClick(bekleme->kartlar()[0]->findChild<QPushButton*>(u"masayaAl"_s), Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("pc1"), nullptr);
    EXPECT_TRUE(d().bekleyenler.isEmpty());
    ekranaGit(u"Dare"_s);

    // 11:30 PC 03, 90 minutes, paid in cash: 10 % off is 81 TL, rounded up
    // to 85 TL.
    saatAyarla(11, 30);
    kartaTikla("pc3");
    ASSERT_NE(hesap(), nullptr);
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    isle();
    yontem(PayMethod::nakit);
    EXPECT_EQ(odeme()->indirimYazisi()->text(), u"Nakit indirimi %10: −9 TL (ödeme alınınca hesaba yazılır)"_s);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"85 TL"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("pc3"), nullptr);

    // 11:35 Selin leaves after 30 minutes: 30 TL by card. 12:00 Mert's
    // hour ends: 60 TL by card.
    for (const auto& [masa, sa, dk, tutar] :
         {std::tuple{"pc1", 11, 35, u"30 TL"_s}, std::tuple{"pc4", 12, 0, u"60 TL"_s}}) {
        SCOPED_TRACE(masa);
        saatAyarla(sa, dk);
        kartaTikla(masa);
        ASSERT_NE(hesap(), nullptr);
        if (odeme()->durdurDugmesi()->isVisible()) {
            QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
            isle();
        }
        yontem(PayMethod::kart);
        EXPECT_EQ(odeme()->tutarYazisi()->text(), tutar);
        ode();
        if (hesap())
            hesabiKapat();
        EXPECT_EQ(oturum(masa), nullptr);
    }

    // 12:05 150 TL for cleaning out of the drawer: more than the cashier
    // may enter by himself, the manager approves. 50 TL of printing comes in.
    saatAyarla(12, 5);
    auto* gider = ekran<GiderlerScreen>(u"Giderler"_s);
    ASSERT_NE(gider, nullptr);
    shell_test::yaz(gider->tutarKutusu()->alan(), u"150"_s);
    shell_test::yaz(gider->notKutusu()->satirAlani(), u"Temizlik malzemesi"_s);
    yanit->yoneticiOnayi();
    QTest::mouseClick(gider->kaydetDugmesi(), Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti());
    ASSERT_EQ(d().giderler.size(), 1);
    auto* gelir = ekran<GelirlerScreen>(u"Gelirler"_s);
    ASSERT_NE(gelir, nullptr);
    shell_test::yaz(gelir->tutarKutusu()->alan(), u"50"_s);
    shell_test::yaz(gelir->notKutusu()->satirAlani(), u"Çıktı"_s);
    QTest::mouseClick(gelir->kaydetDugmesi(), Qt::LeftButton);
    isle();
    ASSERT_EQ(d().gelirler.size(), 1);
    resimCek(u"gun_net_gelir"_s);

    // 12:30 Due in the drawer: 200 (balance) + 60 (prepaid) + 100
    // (deposit) + 85 + 50 − 150 = 345 TL; 350 TL counted, the change not
    // given explained; 90 TL of card slips.
    saatAyarla(12, 30);
    yoneticiGelir();
    gunuKapat(u"350"_s, u"90"_s, u"0"_s, u"0"_s, u"Bir müşteri 5 TL para üstünü almadı"_s);
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: +5 TL."_s);
    resimCek(u"gun_net_gun_sonu"_s);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    const DareStore& o = *okunan;

    // PC 01's prepaid hour is closed by the shell's scan, which runs on its
    // own timer: at 11:00, while PC 02 is paid, or at 11:01. Either is
    // right, so the closed bills are compared whatever their order.
    const QList<KapananHesap> hesaplar{
        {u"PC 02"_s, 4000, 4000, {{u"bakiye"_s, 4000}}},
        {u"PC 01"_s, 6000, 6000, {{u"nakit"_s, 6000}}},
        {u"PC 03"_s, 8500, 8500, {{u"nakit"_s, 8500}}},
        {u"PC 01"_s, 3000, 3000, {{u"kart"_s, 3000}}},
        {u"PC 04"_s, 6000, 6000, {{u"kart"_s, 6000}}},
    };
    EXPECT_THAT(kapananlar(o), ::testing::UnorderedElementsAreArray(hesaplar));

    // Emre: 200 − 40 TL of balance; 6000 − 2000 + 200 points.
    EXPECT_EQ(MusteriIslemleri::uyeBakiyesi(o, u"emre"_s), 16000);
    qint64 puan = 0;
    for (const PuanHareket& h : MusteriIslemleri::puanGecmisi(o, u"emre"_s))
        puan += h.puan;
    EXPECT_EQ(puan, 4200);
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(o, u"emre"_s), 0);

    // The drawer's ledger beside the bills: the balance loaded in the
    // morning, the deposit, the expense out and the income in, all cash.
    EXPECT_EQ(hareketler(o), (QList<Hareket>{{u"bakiyeYukleme"_s, 20000, u"nakit"_s},
                                              {u"kapora"_s, 10000, u"nakit"_s},
                                              {u"gider"_s, -15000, u"nakit"_s},
                                              {u"digerGelir"_s, 5000, u"nakit"_s}}));
    ASSERT_EQ(o.giderler.size(), 1);
    EXPECT_EQ(o.giderler[0].tutar, 15000);
    ASSERT_EQ(o.gelirler.size(), 1);
    EXPECT_EQ(o.gelirler[0].tutar, 5000);

    ASSERT_EQ(o.gunSonlari.size(), 1);
    const GunSonu& g = o.gunSonlari.back();
    // 40 + 60 + 85 + 30 + 60 TL of bills, all turnover.
    EXPECT_EQ(ciroOzeti(g), (std::array<qint64, 3>{27500, 0, 27500}));
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart}),
              (std::array<qint64, 4>{34500, 35000, 9000, 9000}));
    EXPECT_TRUE(o.oturumlar.isEmpty());

    const QStringList bildirimler = turlerOf(o.bildirimler);
    for (const char* tur : {"gider_onay", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
}
