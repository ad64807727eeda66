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
    fprintf(stderr, "DBG line 62\n");
    programiAc();
    fprintf(stderr, "DBG line 63\n");
    girisYap(u"Deniz"_s, u"1234"_s);
    fprintf(stderr, "DBG line 64\n");
    mesaiyeBasla("u2", "2468");
    fprintf(stderr, "DBG line 65\n");
    ekranaGit(u"Dare"_s);
    fprintf(stderr, "DBG line 66\n");

    // 10:00 PC 01 for an hour, 60 TL paid in cash at the start.
    sureAc("pc1", [](SureAcDialog* p) {
        dTikla(p, "sure-60");
        dIsaretle(p, "onOdemeAl");
        dTikla(p, "yontem-Nakit");
        dAc(p);
    });
    fprintf(stderr, "DBG line 74\n");
    EXPECT_EQ(oturum("pc1")->onOdeme, 6000);
    fprintf(stderr, "DBG line 75\n");

    // PC 02 for the member Emre, open-ended; PC 03 open-ended.
    yanit->sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Emre"_s);
        m->satiraDokun(0);
    });
    fprintf(stderr, "DBG line 81\n");
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });
    fprintf(stderr, "DBG line 85\n");
    kartMenusu("pc2", "uye");
    fprintf(stderr, "DBG line 86\n");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    fprintf(stderr, "DBG line 87\n");
    ASSERT_NE(oturum("pc2"), nullptr);
    fprintf(stderr, "DBG line 88\n");
    EXPECT_EQ(oturum("pc2")->musteriId, u"emre"_s);
    fprintf(stderr, "DBG line 89\n");
    sureAc("pc3", [](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        dAc(p);
    });
    fprintf(stderr, "DBG line 93\n");
    resimCek(u"gun_net_zemin"_s);
    fprintf(stderr, "DBG line 94\n");

    // 10:05 Mert books PC 04 for 11:00 with a 100 TL cash deposit; 10:10
    // Selin waits for the next free PC.
    saatAyarla(10, 5);
    fprintf(stderr, "DBG line 98\n");
    auto* randevu = ekran<RandevuScreen>(u"Randevu"_s);
    fprintf(stderr, "DBG line 99\n");
    ASSERT_NE(randevu, nullptr);
    fprintf(stderr, "DBG line 100\n");
    yanit->sonra<RandevuPenceresi>([](RandevuPenceresi* p) {
        EXPECT_EQ(p->baslangic(), an(11, 0));
        shell_test::yaz(p->adKutusu()->satirAlani(), u"Mert"_s);
        auto* masa = p->findChild<Secim*>(u"masa:pc4"_s);
        ASSERT_NE(masa, nullptr);
        masa->click();
        shell_test::yaz(p->kaporaKutusu()->alan(), u"100"_s);
        QTest::mouseClick(p->kaydetDugmesi(), Qt::LeftButton);
    });
    fprintf(stderr, "DBG line 109\n");
    QTest::mouseClick(randevu->ekleDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 110\n");
    isle();
    fprintf(stderr, "DBG line 111\n");
    ASSERT_TRUE(yanit->bitti());
    fprintf(stderr, "DBG line 112\n");
    ASSERT_EQ(d().randevular.size(), 1);
    fprintf(stderr, "DBG line 113\n");
    EXPECT_EQ(d().randevular[0].kapora, 10000);
    fprintf(stderr, "DBG line 114\n");
    saatAyarla(10, 10);
    fprintf(stderr, "DBG line 115\n");
    auto* bekleme = ekran<BeklemeScreen>(u"Bekleme salonu"_s);
    fprintf(stderr, "DBG line 116\n");
    ASSERT_NE(bekleme, nullptr);
    fprintf(stderr, "DBG line 117\n");
    shell_test::yaz(bekleme->formPaneli()->findChild<MetinKutusu*>(u"ad"_s)->satirAlani(), u"Selin"_s);
    fprintf(stderr, "DBG line 118\n");
    QTest::mouseClick(bekleme->formPaneli()->findChild<QPushButton*>(u"siraEkle"_s), Qt::LeftButton);
    fprintf(stderr, "DBG line 119\n");
    isle();
    fprintf(stderr, "DBG line 120\n");
    ASSERT_EQ(d().bekleyenler.size(), 1);
    fprintf(stderr, "DBG line 121\n");
    resimCek(u"gun_net_bekleme"_s);
    fprintf(stderr, "DBG line 122\n");
    ekranaGit(u"Dare"_s);
    fprintf(stderr, "DBG line 123\n");

    // 11:00 Emre's 60 TL: 20 TL of points, the 40 TL left from his
    // balance. 5 % of the 40 TL paid comes back as points.
    saatAyarla(11, 0);
    fprintf(stderr, "DBG line 127\n");
    kartaTikla("pc2");
    fprintf(stderr, "DBG line 128\n");
    ASSERT_NE(hesap(), nullptr);
    fprintf(stderr, "DBG line 129\n");
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 130\n");
    isle();
    fprintf(stderr, "DBG line 131\n");
    EXPECT_EQ(hesap()->puanDugmesi()->text(), u"Puan 60 TL"_s);
    fprintf(stderr, "DBG line 132\n");
    yanit->sonra<TutarPenceresi>([](TutarPenceresi* t) {
        // All he may use is offered; he uses 20 TL of it.
        EXPECT_EQ(t->tutarKutusu()->alan()->text(), u"60"_s);
        shell_test::temizleVeYaz(t->tutarKutusu()->alan(), u"20"_s);
        QTest::mouseClick(t->onayDugmesi(), Qt::LeftButton);
    });
    fprintf(stderr, "DBG line 138\n");
    QTest::mouseClick(hesap()->puanDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 139\n");
    isle();
    fprintf(stderr, "DBG line 140\n");
    ASSERT_TRUE(yanit->bitti());
    fprintf(stderr, "DBG line 141\n");
    yontem(PayMethod::bakiye);
    fprintf(stderr, "DBG line 142\n");
    EXPECT_EQ(odeme()->odeDugmesi()->text(), u"Ödemeyi al · 40 TL · Üye bakiyesi (Emre Tan)"_s);
    fprintf(stderr, "DBG line 143\n");
    ode();
    fprintf(stderr, "DBG line 144\n");
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("pc2"), nullptr);
    fprintf(stderr, "DBG line 147\n");

    // 11:01 The shell's scan finds PC 01's prepaid hour over and closes its
    // bill by itself.
    saatAyarla(11, 1);
    fprintf(stderr, "DBG line 151\n");
    for (int i = 0; i < 100 && oturum("pc1"); ++i)
        QTest::qWait(50);
    EXPECT_EQ(oturum("pc1"), nullptr);
    fprintf(stderr, "DBG line 154\n");
    EXPECT_EQ(bildirim(), u"PC 01: ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s);
    fprintf(stderr, "DBG line 155\n");

    // 11:02 Mert arrives: "Geldi" on his row opens PC 04 for the hour he
    // booked.
    saatAyarla(11, 2);
    fprintf(stderr, "DBG line 159\n");
    randevu = ekran<RandevuScreen>(u"Randevu"_s);
    fprintf(stderr, "DBG line 160\n");
    ASSERT_NE(randevu, nullptr);
    fprintf(stderr, "DBG line 161\n");
    yanit->sonra<SureAcDialog>([](SureAcDialog* p) {
        EXPECT_EQ(p->baslikYazisi(), u"PC 04 · Süre aç · Mert (randevu)"_s);
        dAc(p);
    });
    fprintf(stderr, "DBG line 165\n");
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
    fprintf(stderr, "DBG line 175\n");
    ASSERT_NE(oturum("pc4"), nullptr);
    fprintf(stderr, "DBG line 176\n");
    EXPECT_EQ(d().randevular[0].durum, RandevuDurumu::geldi);
    fprintf(stderr, "DBG line 177\n");

    // 11:05 Selin is seated at the PC that came free, open-ended.
    saatAyarla(11, 5);
    fprintf(stderr, "DBG line 180\n");
    bekleme = ekran<BeklemeScreen>(u"Bekleme salonu"_s);
    fprintf(stderr, "DBG line 181\n");
    ASSERT_NE(bekleme, nullptr);
    fprintf(stderr, "DBG line 182\n");
    ASSERT_EQ(bekleme->kartlar().size(), 1);
    fprintf(stderr, "DBG line 183\n");
    yanit->sonra<_MasayaAlPenceresi>([this](_MasayaAlPenceresi* p) {
        yanit->sonra<SureAcDialog>([](SureAcDialog* s) {
            EXPECT_EQ(s->baslikYazisi(), u"PC 01 · Süre aç · Selin"_s);
            dTikla(s, "sure-suresiz");
            dAc(s);
        });
        _MasaKutusu* pc1 = nullptr;
        for (_MasaKutusu* k : p->kutular())
            if (k->ad() == u"PC 01"_s)
                pc1 = k;
        ASSERT_NE(pc1, nullptr);
        QTest::mouseClick(pc1, Qt::LeftButton);
    });
    fprintf(stderr, "DBG line 196\n");
    QTest::mouseClick(bekleme->kartlar()[0]->findChild<QPushButton*>(u"masayaAl"_s), Qt::LeftButton);
    fprintf(stderr, "DBG line 197\n");
    isle();
    fprintf(stderr, "DBG line 198\n");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    fprintf(stderr, "DBG line 199\n");
    ASSERT_NE(oturum("pc1"), nullptr);
    fprintf(stderr, "DBG line 200\n");
    EXPECT_TRUE(d().bekleyenler.isEmpty());
    fprintf(stderr, "DBG line 201\n");
    ekranaGit(u"Dare"_s);
    fprintf(stderr, "DBG line 202\n");

    // 11:30 PC 03, 90 minutes, paid in cash: 10 % off is 81 TL, rounded up
    // to 85 TL.
    saatAyarla(11, 30);
    fprintf(stderr, "DBG line 206\n");
    kartaTikla("pc3");
    fprintf(stderr, "DBG line 207\n");
    ASSERT_NE(hesap(), nullptr);
    fprintf(stderr, "DBG line 208\n");
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 209\n");
    isle();
    fprintf(stderr, "DBG line 210\n");
    yontem(PayMethod::nakit);
    fprintf(stderr, "DBG line 211\n");
    EXPECT_EQ(odeme()->indirimYazisi()->text(), u"Nakit indirimi %10: −9 TL (ödeme alınınca hesaba yazılır)"_s);
    fprintf(stderr, "DBG line 212\n");
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"85 TL"_s);
    fprintf(stderr, "DBG line 213\n");
    ode();
    fprintf(stderr, "DBG line 214\n");
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("pc3"), nullptr);
    fprintf(stderr, "DBG line 217\n");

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
    fprintf(stderr, "DBG line 241\n");
    auto* gider = ekran<GiderlerScreen>(u"Giderler"_s);
    fprintf(stderr, "DBG line 242\n");
    ASSERT_NE(gider, nullptr);
    fprintf(stderr, "DBG line 243\n");
    shell_test::yaz(gider->tutarKutusu()->alan(), u"150"_s);
    fprintf(stderr, "DBG line 244\n");
    shell_test::yaz(gider->notKutusu()->satirAlani(), u"Temizlik malzemesi"_s);
    fprintf(stderr, "DBG line 245\n");
    yanit->yoneticiOnayi();
    fprintf(stderr, "DBG line 246\n");
    QTest::mouseClick(gider->kaydetDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 247\n");
    isle();
    fprintf(stderr, "DBG line 248\n");
    ASSERT_TRUE(yanit->bitti());
    fprintf(stderr, "DBG line 249\n");
    ASSERT_EQ(d().giderler.size(), 1);
    fprintf(stderr, "DBG line 250\n");
    auto* gelir = ekran<GelirlerScreen>(u"Gelirler"_s);
    fprintf(stderr, "DBG line 251\n");
    ASSERT_NE(gelir, nullptr);
    fprintf(stderr, "DBG line 252\n");
    shell_test::yaz(gelir->tutarKutusu()->alan(), u"50"_s);
    fprintf(stderr, "DBG line 253\n");
    shell_test::yaz(gelir->notKutusu()->satirAlani(), u"Çıktı"_s);
    fprintf(stderr, "DBG line 254\n");
    QTest::mouseClick(gelir->kaydetDugmesi(), Qt::LeftButton);
    fprintf(stderr, "DBG line 255\n");
    isle();
    fprintf(stderr, "DBG line 256\n");
    ASSERT_EQ(d().gelirler.size(), 1);
    fprintf(stderr, "DBG line 257\n");
    resimCek(u"gun_net_gelir"_s);
    fprintf(stderr, "DBG line 258\n");

    // 12:30 Due in the drawer: 200 (balance) + 60 (prepaid) + 100
    // (deposit) + 85 + 50 − 150 = 345 TL; 350 TL counted, the change not
    // given explained; 90 TL of card slips.
    saatAyarla(12, 30);
    fprintf(stderr, "DBG line 263\n");
    yoneticiGelir();
    fprintf(stderr, "DBG line 264\n");
    gunuKapat(u"350"_s, u"90"_s, u"0"_s, u"0"_s, u"Bir müşteri 5 TL para üstünü almadı"_s);
    fprintf(stderr, "DBG line 265\n");
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: +5 TL."_s);
    fprintf(stderr, "DBG line 266\n");
    resimCek(u"gun_net_gun_sonu"_s);
    fprintf(stderr, "DBG line 267\n");

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    fprintf(stderr, "DBG line 269\n");
    ASSERT_TRUE(okunan);
    fprintf(stderr, "DBG line 270\n");
    const DareStore& o = *okunan;
    fprintf(stderr, "DBG line 271\n");

    const QList<KapananHesap> hesaplar{
        {u"PC 02"_s, 4000, 4000, {{u"bakiye"_s, 4000}}},
        {u"PC 01"_s, 6000, 6000, {{u"nakit"_s, 6000}}},
        {u"PC 03"_s, 8500, 8500, {{u"nakit"_s, 8500}}},
        {u"PC 01"_s, 3000, 3000, {{u"kart"_s, 3000}}},
        {u"PC 04"_s, 6000, 6000, {{u"kart"_s, 6000}}},
    };
    fprintf(stderr, "DBG line 279\n");
    EXPECT_EQ(kapananlar(o), hesaplar);
    fprintf(stderr, "DBG line 280\n");

    // Emre: 200 − 40 TL of balance; 6000 − 2000 + 200 points.
    EXPECT_EQ(MusteriIslemleri::uyeBakiyesi(o, u"emre"_s), 16000);
    fprintf(stderr, "DBG line 283\n");
    qint64 puan = 0;
    fprintf(stderr, "DBG line 284\n");
    for (const PuanHareket& h : MusteriIslemleri::puanGecmisi(o, u"emre"_s))
        puan += h.puan;
    EXPECT_EQ(puan, 4200);
    fprintf(stderr, "DBG line 287\n");
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(o, u"emre"_s), 0);
    fprintf(stderr, "DBG line 288\n");

    ASSERT_EQ(o.giderler.size(), 1);
    fprintf(stderr, "DBG line 290\n");
    EXPECT_EQ(o.giderler[0].tutar, 15000);
    fprintf(stderr, "DBG line 291\n");
    ASSERT_EQ(o.gelirler.size(), 1);
    fprintf(stderr, "DBG line 292\n");
    EXPECT_EQ(o.gelirler[0].tutar, 5000);
    fprintf(stderr, "DBG line 293\n");

    ASSERT_EQ(o.gunSonlari.size(), 1);
    fprintf(stderr, "DBG line 295\n");
    const GunSonu& g = o.gunSonlari.back();
    fprintf(stderr, "DBG line 296\n");
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart}),
              (std::array<qint64, 4>{34500, 35000, 9000, 9000}));
    EXPECT_TRUE(o.oturumlar.isEmpty());
    fprintf(stderr, "DBG line 299\n");

    const QStringList bildirimler = turlerOf(o.bildirimler);
    fprintf(stderr, "DBG line 301\n");
    for (const char* tur : {"gider_onay", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
}
