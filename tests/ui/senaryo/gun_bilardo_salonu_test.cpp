// A billiard hall's day through the screens: an 8-ball match of a member
// and a walk-in where the loser pays, scored and ended in the score dialog
// and written on the loser's credit with the manager's approval; a credit
// over the customer's limit refused and the bill closed short with the
// rest on credit; a free close approved by the manager; a card payment
// undone and taken in cash, the bill closed, reopened a few minutes later
// and closed again; tokens sold and one sale taken back; the day counted
// and closed. The data folder read back after the close must hold the
// amounts below, worked out by hand.
//
// The tariff: 60 TL an hour (1 TL a minute), 30 minutes at least, bills
// rounded up to 5 TL.

#include "senaryo_yardim.h"

#include "data/parcalar/rapor_islemleri.h"
#include "features/dare/bilardo_skor.h"
#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/jeton/jeton_karti.h"
#include "features/jeton/jeton_screen.h"
#include "features/shell/secici_musteri.h"

#include <QListWidget>

using namespace senaryo;

namespace {

class BilardoSalonuGunu : public GunSenaryosu
{
protected:
    void SetUp() override
    {
        GunSenaryosu::SetUp();
        sabah(Paket::pool,
              {dare_test::masa("b1", "Masa 1", "Pool", "Bilardo"), dare_test::masa("b2", "Masa 2", "Pool", "Bilardo"),
               dare_test::masa("b3", "Masa 3", "Snooker", "Bilardo"),
               dare_test::masa("b4", "Masa 4", "Pool", "Bilardo")},
              {urun("cay", "Çay", 1500, 50, "", "İçecek")},
              {musteri("zeynep", "Zeynep Ak", 50000), musteri("can", "Can Er", 5000)},
              {Modul::veresiye, Modul::musteriKaydi, Modul::ucretsizKapatma, Modul::stok, Modul::vardiya,
               Modul::jeton},
              [](DareStore& d, AppSettings&) {
                  JetonMakine m;
                  m.id = u"j1"_s;
                  m.ad = u"Langırt"_s;
                  m.jetonFiyati = 1000;
                  m.aktif = true;
                  d.jetonMakineleri.ekle(m);
              });
    }
};

} // namespace

TEST_F(BilardoSalonuGunu, TheDayThroughTheScreensAddsUpAfterTheClose)
{
    saatAyarla(13, 0);
    programiAc();
    girisYap(u"Deniz"_s, u"1234"_s);
    mesaiyeBasla("u2", "2468");
    ekranaGit(u"Dare"_s);

    // 13:00 Masa 1: an 8-ball match, Zeynep (a member, picked from the
    // list) against Ali, the loser pays; the other tables open-ended.
    sureAc("b1", [this](SureAcDialog* p) {
        dTikla(p, "sure-suresiz");
        yanit->sonra([](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>(u"musteriListesiSatirlari"_s);
            ASSERT_NE(liste, nullptr);
            // Can Er, Zeynep Ak: in name order.
            liste->setFocus();
            liste->setCurrentRow(1);
            QTest::keyClick(liste, Qt::Key_Return);
        });
        dTikla(p, "musteriSec-0");
        auto* ikinci = p->govde()->findChild<QLineEdit*>(u"oy1-1"_s);
        ASSERT_NE(ikinci, nullptr);
        QTest::keyClicks(ikinci, u"Ali"_s);
        dTikla(p, "ucret-2");
        dAc(p);
    });
    ASSERT_TRUE(oturum("b1")->bilardo);
    EXPECT_EQ(oturum("b1")->bilardo->ucret, BilardoUcret::kaybedenOder);
    EXPECT_EQ(oturum("b1")->musteriId, std::nullopt);
    for (const char* m : {"b2", "b3", "b4"})
        sureAc(m, [](SureAcDialog* p) {
            dTikla(p, "sure-suresiz");
            dAc(p);
        });
    resimCek(u"gun_bilardo_zemin"_s);

    // 14:00 Ali wins; the bill goes to the loser.
    saatAyarla(14, 0);
    yanit->sonra<BilardoSkorPenceresi>([this](BilardoSkorPenceresi* p) {
        yanit->sonra([](QWidget* w) {
            ASSERT_EQ(w->objectName(), u"kazananSecimi"_s);
            QPushButton* b = w->findChild<QPushButton*>(u"kazanan1"_s);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        QTest::mouseClick(p->bitirDugmesi(), Qt::LeftButton);
        isle();
        auto* yaz = p->icerikAlani()->findChild<QPushButton*>(u"kaybedeneYaz"_s);
        ASSERT_NE(yaz, nullptr);
        EXPECT_EQ(yaz->text(), u"Hesabı Zeynep Ak adına aç (kaybeden öder)"_s);
        QTest::mouseClick(yaz, Qt::LeftButton);
        isle();
        QTest::mouseClick(p->kapatDugmesi(), Qt::LeftButton);
    });
    kartMenusu("b1", "skor");
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(oturum("b1")->musteriId, u"zeynep"_s);

    // Two teas, 60 minutes: 90 TL on Zeynep's credit (500 TL limit); the
    // cashier has no right to credit, the manager approves.
    kartaTikla("b1");
    ASSERT_NE(hesap(), nullptr);
    karo("cay", 2);
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    isle();
    yanit->yoneticiOnayi();
    yontem(PayMethod::veresiye);
    ASSERT_TRUE(yanit->bitti());
    EXPECT_EQ(odeme()->odeDugmesi()->text(), u"Veresiye yaz · 90 TL · Zeynep Ak"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("b1"), nullptr);
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(d(), u"zeynep"_s), 9000);
    resimCek(u"gun_bilardo_veresiye"_s);

    // 14:10 Masa 2, 70 TL, for Can (50 TL limit): all on credit is refused;
    // 40 TL cash taken and the 30 TL short put on his credit.
    saatAyarla(14, 10);
    kartaTikla("b2");
    ASSERT_NE(hesap(), nullptr);
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    isle();
    // The approval comes first, then whose credit it is.
    yanit->yoneticiOnayi();
    yanit->sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Can"_s);
        m->satiraDokun(0);
    });
    yontem(PayMethod::veresiye);
    ASSERT_TRUE(yanit->bitti());
    yanit->sonra<UyariDialog>([](UyariDialog* u) { QTest::mouseClick(u->tamamDugmesi(), Qt::LeftButton); });
    ode();
    ASSERT_TRUE(yanit->bitti());
    EXPECT_TRUE(oturum("b2")->bill.payments().isEmpty());
    yanit->sonra<EksikPenceresi>([](EksikPenceresi* p) {
        shell_test::yaz(p->tutarKutusu()->alan(), u"40"_s);
        p->yontemCipi(PayMethod::nakit)->click();
        EXPECT_EQ(p->ozetYazisi()->text(), u"70 TL hesap, 40 TL alındı, 30 TL eksik"_s);
        QTest::mouseClick(p->veresiyeDugmesi(), Qt::LeftButton);
    });
    // The bill has no customer of its own: the short part's is asked for,
    // and the manager approves the credit again.
    yanit->sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Can"_s);
        m->satiraDokun(0);
    });
    yanit->yoneticiOnayi();
    QTest::mouseClick(odeme()->eksikDugmesi(), Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    EXPECT_EQ(oturum("b2"), nullptr);
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(d(), u"can"_s), 3000);

    // 14:20 Masa 3 closed free, 80 minutes, for a torn cloth; the manager
    // approves.
    saatAyarla(14, 20);
    yanit->sonra<UcretsizPenceresi>([this](UcretsizPenceresi* p) {
        p->sebepCipleri().first()->click();
        yanit->yoneticiOnayi();
        QTest::mouseClick(p->tamamDugmesi(), Qt::LeftButton);
    });
    kartMenusu("b3", "ucretsizKapat");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    EXPECT_EQ(oturum("b3"), nullptr);
    EXPECT_EQ(bildirim(), u"Hesap ücretsiz kapatıldı. Kayda geçti, yönetici uygulamasına bildirildi."_s);
    isle();

    // 14:30 Masa 4, 90 TL, paid by card by mistake: undone with approval,
    // taken in cash, closed.
    saatAyarla(14, 30);
    kartaTikla("b4");
    ASSERT_NE(hesap(), nullptr);
    QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
    isle();
    yontem(PayMethod::kart);
    ode();
    ASSERT_EQ(odeme()->geriAlDugmeleri().size(), 1);
    yanit->yoneticiOnayi();
    QTest::mouseClick(odeme()->geriAlDugmeleri()[0], Qt::LeftButton);
    isle();
    ASSERT_TRUE(yanit->bitti());
    EXPECT_TRUE(oturum("b4")->bill.payments().isEmpty());
    yontem(PayMethod::nakit);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("b4"), nullptr);

    // 14:33 The players were not done: the bill is reopened and the time
    // runs on as if never closed; at 15:00 120 minutes are paid in cash.
    saatAyarla(14, 33);
    yanit->evet();
    yanit->yoneticiOnayi();
    kartMenusu("b4", "geriAc");
    ASSERT_TRUE(yanit->bitti()) << yanit->acilanlar().join(u' ').toStdString();
    ASSERT_NE(oturum("b4"), nullptr);
    EXPECT_EQ(bildirim(), u"Masa 4 hesabı geri açıldı; süre devam ediyor."_s);
    saatAyarla(15, 0);
    kartaTikla("b4");
    ASSERT_NE(hesap(), nullptr);
    if (odeme()->durdurDugmesi()->isVisible()) {
        QTest::mouseClick(odeme()->durdurDugmesi(), Qt::LeftButton);
        isle();
    }
    yontem(PayMethod::nakit);
    EXPECT_EQ(odeme()->tutarYazisi()->text(), u"120 TL"_s);
    ode();
    if (hesap())
        hesabiKapat();
    EXPECT_EQ(oturum("b4"), nullptr);

    // 15:05 Five tokens for the foosball table, then one more that the
    // guest hands back at once.
    saatAyarla(15, 5);
    auto* jeton = ekran<JetonScreen>(u"Jetonlu makineler"_s);
    ASSERT_NE(jeton, nullptr);
    JetonKarti* k = jeton->kart(u"j1"_s);
    ASSERT_NE(k, nullptr);
    shell_test::tikla(k->satisDugmeleri()[3]);
    isle();
    EXPECT_EQ(gorunenBildirim(), u"Langırt: 5 jeton · 50 TL Nakit"_s);
    shell_test::tikla(jeton->kart(u"j1"_s)->satisDugmeleri()[0]);
    isle();
    EXPECT_EQ(gorunenBildirim(), u"Langırt: 1 jeton · 10 TL Nakit"_s);
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(pencere.pencere());
    ASSERT_TRUE(kutu->eylemDugmesi());
    kutu->eylemDugmesi()->click();
    isle();
    EXPECT_EQ(bildirim(), u"Satış geri alındı."_s);
    resimCek(u"gun_bilardo_jeton"_s);

    // 15:30 The manager counts 200 TL where 210 TL is due (40 + 120 + 50)
    // and explains it.
    saatAyarla(15, 30);
    yoneticiGelir();
    gunuKapat(u"200"_s, u"0"_s, u"0"_s, u"0"_s, u"10 TL jeton parası kasaya konmadı"_s);
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: −10 TL."_s);
    resimCek(u"gun_bilardo_gun_sonu"_s);

    std::unique_ptr<DareStore> okunan = kapatVeOku();
    ASSERT_TRUE(okunan);
    const DareStore& o = *okunan;

    const QList<KapananHesap> hesaplar{
        {u"Masa 1"_s, 9000, 9000, {{u"veresiye"_s, 9000}}},
        {u"Masa 2"_s, 7000, 7000, {{u"nakit"_s, 4000}, {u"veresiye"_s, 3000}}},
        {u"Masa 3"_s, 8000, 8000, {{u"ucretsiz"_s, 8000}}},
        {u"Masa 4"_s, 12000, 12000, {{u"nakit"_s, 12000}}},
    };
    EXPECT_EQ(kapananlar(o), hesaplar);

    // Credit: Zeynep 90 TL, Can 30 TL.
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(o, u"zeynep"_s), 9000);
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(o, u"can"_s), 3000);
    EXPECT_EQ(DareIslemleri::urun(o, u"cay"_s)->stok, 48);

    // The match: Ali beat Zeynep.
    ASSERT_EQ(o.bilardoMaclari.size(), 1);

    // Tokens: one sale of five is left, 50 TL cash.
    qint64 jetonTutari = 0;
    int jetonSatisi = 0;
    for (const DareHareketi& h : o.dareHareketleri)
        if (h.tur == DareHareketTuru::jeton) {
            jetonTutari += h.tutar;
            ++jetonSatisi;
        }
    EXPECT_EQ(jetonSatisi, 1);
    EXPECT_EQ(jetonTutari, 5000);

    ASSERT_EQ(o.gunSonlari.size(), 1);
    const GunSonu& g = o.gunSonlari.back();
    // 90 + 70 + 80 + 120 TL of bills, the 80 TL closed free is no turnover.
    EXPECT_EQ(ciroOzeti(g), (std::array<qint64, 3>{36000, 8000, 28000}));
    EXPECT_EQ((std::array{g.beklenenNakit, g.sayilanNakit, g.beklenenKart, g.sayilanKart, g.beklenenHavale,
                          g.sayilanHavale}),
              (std::array<qint64, 6>{21000, 20000, 0, 0, 0, 0}));
    EXPECT_TRUE(o.oturumlar.isEmpty());

    const QStringList bildirimler = turlerOf(o.bildirimler);
    for (const char* tur : {"ucretsiz_kapatma", "gun_sonu"})
        EXPECT_TRUE(bildirimler.contains(q(tur))) << tur << " in " << bildirimler.join(u' ').toStdString();
}
