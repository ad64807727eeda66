// The token machines screen: a press books a sale and puts up a notice with
// an undo that works for two minutes, the counter reading is held against
// the tokens sold, inactive machines are for managers only, and the machine
// dialog saves only a named machine with a price.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/salon_islemleri.h"
#include "features/jeton/jeton_karti.h"
#include "features/jeton/jeton_screen.h"
#include "features/jeton/makine_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

JetonMakine makineYap(const QString& id, const QString& ad, qint64 fiyat, qint64 sayac = 0, bool aktif = true)
{
    JetonMakine m;
    m.id = id;
    m.ad = ad;
    m.jetonFiyati = fiyat;
    m.sayac = sayac;
    m.aktif = aktif;
    return m;
}

class JetonEkrani : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->jetonMakineleri.ekle(makineYap(u"j1"_s, u"Langırt"_s, 1000, 100));
        d->jetonMakineleri.ekle(makineYap(u"j2"_s, u"Bilardo"_s, 2500, 0, false));
    }
    JetonScreen* ac()
    {
        ekran = goster(new JetonScreen(*d, a));
        return ekran;
    }
    BildirimKutusu* kutu() const { return BildirimKutusu::pencereninki(pencere.get()); }
    std::vector<DareHareketi> satislar() const
    {
        std::vector<DareHareketi> l;
        for (const DareHareketi& h : d->dareHareketleri)
            if (h.tur == DareHareketTuru::jeton)
                l.push_back(h);
        return l;
    }
    JetonScreen* ekran = nullptr;
};

} // namespace

TEST_F(JetonEkrani, APressSellsAndTheUndoWorksForTwoMinutes)
{
    ac();
    JetonKarti* k = ekran->kart(u"j1"_s);
    ASSERT_NE(k, nullptr);
    SayiDugmesi* bes = k->satisDugmeleri()[3];
    EXPECT_EQ(bes->sayi(), u"5"_s);
    EXPECT_EQ(bes->altYazi(), u"50 TL"_s);
    EXPECT_EQ(k->satisDugmeleri().last()->altYazi(), u"Başka"_s);

    shell_test::tikla(bes);
    bekle();
    ASSERT_EQ(satislar().size(), 1u);
    EXPECT_EQ(satislar()[0].tutar, 5000);
    EXPECT_EQ(satislar()[0].aciklama, u"Langırt · 5 jeton"_s);
    EXPECT_EQ(kutu()->gorunen(), u"Langırt: 5 jeton · 50 TL Nakit"_s);
    EXPECT_TRUE(kutu()->kalici());
    EXPECT_TRUE(yazilar(ekran->kart(u"j1"_s)).contains(u"Bu dönem 5 jeton · son sayaçtan beri 5 · sayaç 100"_s));

    // 119 seconds later the undo still takes it back.
    saat::ilerlet(119 * Tarih::usSaniye);
    kutu()->eylemDugmesi()->click();
    EXPECT_TRUE(satislar().empty());
    EXPECT_EQ(kutu()->gorunen(), u"Satış geri alındı."_s);

    // Card payment, and 121 seconds: too late.
    ekran->odemeSec(PayMethod::kart);
    bekle();
    shell_test::tikla(ekran->kart(u"j1"_s)->satisDugmeleri()[0]);
    bekle();
    EXPECT_EQ(kutu()->gorunen(), u"Langırt: 1 jeton · 10 TL Kart"_s);
    saat::ilerlet(121 * Tarih::usSaniye);
    kutu()->eylemDugmesi()->click();
    ASSERT_EQ(satislar().size(), 1u);
    EXPECT_EQ(satislar()[0].yontem, PayMethod::kart);
    EXPECT_EQ(kutu()->gorunen(), u"Geri alma süresi (2 dk) geçti; \"iade\" ile düzelt."_s);

    // "Başka" asks how many.
    dialogda<AdetPenceresi>([](AdetPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Langırt · kaç jeton?"_s);
        EXPECT_EQ(p->adet(), 3);
        p->tamamDugmesi()->click();
    });
    shell_test::tikla(ekran->kart(u"j1"_s)->satisDugmeleri().last());
    bekle();
    ASSERT_EQ(satislar().size(), 2u);
    EXPECT_EQ(satislar()[1].tutar, 3000);

    // From the keyboard: the payment chip chosen keeps the focus, marked.
    auto odemeCipi = [this](const QString& etiket) -> Secim* {
        for (Secim* s : ekran->findChild<QWidget*>(u"odeme"_s)->findChildren<Secim*>())
            if (s->etiket() == etiket)
                return s;
        return nullptr;
    };
    pencere->activateWindow();
    ASSERT_NE(odemeCipi(u"Nakit"_s), nullptr);
    odemeCipi(u"Nakit"_s)->setFocus();
    shell_test::tus(odemeCipi(u"Nakit"_s), Qt::Key_Space, u" "_s);
    bekle();
    EXPECT_EQ(ekran->odeme(), PayMethod::nakit);
    EXPECT_EQ(QApplication::focusWidget(), odemeCipi(u"Nakit"_s));
    EXPECT_TRUE(odemeCipi(u"Nakit"_s)->secili());
    EXPECT_FALSE(odemeCipi(u"Kart"_s)->secili());
}

TEST_F(JetonEkrani, TheCounterIsHeldAgainstTheTokensSold)
{
    ac();
    SalonIslemleri::jetonSat(*d, u"j1"_s, 15, PayMethod::nakit);
    bekle();
    // Lower than the last reading: refused, nothing stored.
    dialogda<AdetPenceresi>([](AdetPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Langırt · makinedeki sayaç"_s);
        EXPECT_EQ(p->adet(), 100);
        shell_test::temizleVeYaz(p->adetKutusu()->alan(), u"90"_s);
        p->tamamDugmesi()->click();
    });
    shell_test::tikla(ekran->kart(u"j1"_s)->sayacDugmesi());
    bekle();
    EXPECT_EQ(bildirimler().value(0), u"Yeni sayaç (90) eskisinden (100) küçük olamaz."_s);
    EXPECT_TRUE(d->sayacOkumalari.isEmpty());
    EXPECT_EQ(SalonIslemleri::makine(*d, u"j1"_s)->sayac, 100);

    // 20 thrown, 15 sold at 10 TL: five went in without being sold.
    QString hukum;
    dialogda<AdetPenceresi>([&hukum](AdetPenceresi* p) {
        shell_test::temizleVeYaz(p->adetKutusu()->alan(), u"120"_s);
        dialogda<SayacSonucuPenceresi>([&hukum](SayacSonucuPenceresi* s) {
            EXPECT_EQ(s->windowTitle(), u"Langırt · sayaç"_s);
            EXPECT_TRUE(yazilar(s).contains(u"Makinenin attığı: 20 jeton"_s));
            EXPECT_TRUE(yazilar(s).contains(u"Kasadan satılan: 15 jeton"_s));
            hukum = s->hukumEtiketi()->text();
            s->tamamDugmesi()->click();
        });
        p->tamamDugmesi()->click();
    });
    shell_test::tikla(ekran->kart(u"j1"_s)->sayacDugmesi());
    bekle();
    EXPECT_EQ(hukum, u"5 jeton satılmadan atılmış (50 TL)."_s);
    ASSERT_EQ(d->sayacOkumalari.size(), 1);
    EXPECT_EQ(d->sayacOkumalari[0].onceki, 100);
    EXPECT_EQ(d->sayacOkumalari[0].yeni, 120);
    EXPECT_EQ(ekran->findChildren<TabloSatiri*>(u"okuma"_s).size(), 1);

    struct Durum
    {
        qint64 atilan, satilan;
        QString metin;
        bool uyari;
    };
    for (const Durum& c : {Durum{115, 115, u"Fark yok."_s, false},
                           Durum{110, 115, u"5 jeton satılmış ama atılmamış."_s, true},
                           Durum{120, 115, u"5 jeton satılmadan atılmış (50 TL)."_s, true},
                           Durum{0, 0, u"Fark yok."_s, false}}) {
        const SayacHukmu h = sayacHukmu(c.atilan, c.satilan, 1000);
        EXPECT_EQ(h.metin, c.metin);
        EXPECT_EQ(h.uyari, c.uyari);
    }
}

TEST_F(JetonEkrani, InactiveMachinesAreForManagersOnly)
{
    girisYap(u"Kerem"_s);
    ac();
    EXPECT_EQ(ekran->kartlar().size(), 1);
    EXPECT_EQ(ekran->kart(u"j2"_s), nullptr);
    EXPECT_EQ(ekran->ekleDugmesi(), nullptr);
    EXPECT_EQ(ekran->kart(u"j1"_s)->duzenleDugmesi(), nullptr);
    EXPECT_TRUE(yazilar(ekran->findChild<QWidget*>(u"makineSayisi"_s)).contains(u"1"_s));
    pencere.reset();
    bekle();

    pencere = std::make_unique<QWidget>();
    pencere->resize(1280, 800);
    new QVBoxLayout(pencere.get());
    girisYap(u"Deniz"_s);
    ac();
    ASSERT_EQ(ekran->kartlar().size(), 2);
    JetonKarti* pasif = ekran->kart(u"j2"_s);
    ASSERT_NE(pasif, nullptr);
    EXPECT_TRUE(yazilar(pasif).contains(u"Bilardo (pasif)"_s));
    EXPECT_TRUE(yazilar(pasif).contains(u"Pasif makinede satış kapalı"_s));
    for (SayiDugmesi* b : pasif->satisDugmeleri())
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(pasif->sayacDugmesi()->isEnabled());
    EXPECT_TRUE(yazilar(ekran->findChild<QWidget*>(u"makineSayisi"_s)).contains(u"1"_s));
}

TEST_F(JetonEkrani, TheMachineDialogSavesANamedMachineWithAPrice)
{
    ac();
    dialogda<MakinePenceresi>([](MakinePenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Makine ekle"_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        shell_test::yaz(p->adKutusu()->satirAlani(), u"   "_s);
        shell_test::yaz(p->fiyatKutusu()->alan(), u"7,5"_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled()); // a blank name
        shell_test::temizleVeYaz(p->adKutusu()->satirAlani(), u" Hava hokeyi "_s);
        EXPECT_TRUE(p->kaydetDugmesi()->isEnabled());
        shell_test::temizleVeYaz(p->fiyatKutusu()->alan(), u"0"_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled()); // no price
        shell_test::temizleVeYaz(p->fiyatKutusu()->alan(), u"7,5"_s);
        shell_test::temizleVeYaz(p->sayacKutusu()->alan(), u"40"_s);
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->ekleDugmesi());
    bekle();
    ASSERT_EQ(d->jetonMakineleri.size(), 3);
    const JetonMakine& m = d->jetonMakineleri[2];
    EXPECT_TRUE(m.id.startsWith(u'j'));
    EXPECT_EQ(m.ad, u"Hava hokeyi"_s);
    EXPECT_EQ(m.jetonFiyati, 750);
    EXPECT_EQ(m.sayac, 40);
    EXPECT_TRUE(m.aktif);

    // Deleting from the card asks first and keeps the machine's history.
    SalonIslemleri::jetonSat(*d, u"j1"_s, 2, PayMethod::nakit);
    bekle();
    dialogda<OnayDialog>([](OnayDialog* p) {
        EXPECT_EQ(p->evetDugmesi()->text(), u"Sil"_s);
        p->evetDugmesi()->click();
    });
    ekran->kart(u"j1"_s)->silDugmesi()->click();
    bekle(8);
    EXPECT_TRUE(SalonIslemleri::makine(*d, u"j1"_s)->silindi);
    EXPECT_EQ(ekran->kart(u"j1"_s), nullptr);
    EXPECT_EQ(satislar().size(), 1u);
    EXPECT_TRUE(yazilar(ekran->findChild<QWidget*>(u"donemSatisi"_s)).contains(u"20 TL"_s));
}
