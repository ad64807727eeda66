// The count-and-close panel of the end-of-day screen: what it shows by the
// user's right and the entries, the close and its refusals, the receipt
// section, and the correction of a cash payment typed in the wrong method.

#include "gun_sonu_yardim.h"
#include "ortak/bellek_olcumu.h"

#include "data/parcalar/rapor_islemleri.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

#include <malloc.h>

using namespace gun_sonu_test;
using namespace Qt::StringLiterals;

namespace {

class GunSonuSayimTest : public GunSonuOrtami
{
public:
    SayimPaneli* panel() const { return ekran->sayimPaneli(); }

    void nakitYaz(const QString& tutar)
    {
        panel()->nakitSayim()->yontemSec(NakitSayim::toplam);
        shell_test::temizleVeYaz(panel()->nakitSayim()->toplamKutusu()->alan(), tutar);
    }
    void kartYaz(const QString& t) { shell_test::temizleVeYaz(panel()->kartSatiri()->kutu()->alan(), t); }
    void havaleYaz(const QString& t) { shell_test::temizleVeYaz(panel()->havaleSatiri()->kutu()->alan(), t); }
    void devirYaz(const QString& t) { shell_test::temizleVeYaz(panel()->devirKutusu()->alan(), t); }
    void notYaz(const QString& t) { shell_test::temizleVeYaz(panel()->notKutusu()->satirAlani(), t); }

    // A period of its own: 500 TL cash and 100 TL card taken, nothing else.
    void basitDonem()
    {
        d = DareStore::bos();
        d->ayarlar = &a;
        d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 50000, PayMethod::nakit, an(8, 20)));
        d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps2"_s, 10000, PayMethod::kart, an(8, 21)));
    }
};

} // namespace

TEST_F(GunSonuSayimTest, DurumlarYetkiyeVeGirislereGore)
{
    struct Durum
    {
        const char* ad;
        bool gorur;
        std::function<void(GunSonuSayimTest&)> gir;
        bool bekleniyor;     // the box asking for the count
        QString toplamSatiri; // the difference box's last row; empty: no box
        bool yanlisTur;
        QString notEtiketi;
        QString dugme;
        bool etkin;
        bool bosDonem = false; // nothing expected at all
    };
    const QString notZorunlu = u"Farkın açıklaması (zorunlu)"_s;
    const QString notSerbest = u"Not (fark açıklaması vb.)"_s;
    const Durum durumlar[] = {
        {"beklenen 500 TL, hiçbir şey sayılmadı", true, {}, true, {}, false, notZorunlu,
         u"Farkın açıklamasını yaz"_s, false},
        {"her şey tutuyor", true,
         [](GunSonuSayimTest& t) {
             t.nakitYaz(u"500"_s);
             t.kartYaz(u"100"_s);
         },
         false, u"Dare tutuyor 0 TL"_s, false, notSerbest, u"Günü kapat"_s, true},
        {"nakit −100, kart +100", true,
         [](GunSonuSayimTest& t) {
             t.nakitYaz(u"400"_s);
             t.kartYaz(u"200"_s);
         },
         false, u"Farklar birbirini götürüyor 0 TL"_s, true, notZorunlu, u"Farkın açıklamasını yaz"_s, false},
        {"nakit −100, kart +100, açıklandı", true,
         [](GunSonuSayimTest& t) {
             t.nakitYaz(u"400"_s);
             t.kartYaz(u"200"_s);
             t.notYaz(u"POS yanlış"_s);
         },
         false, u"Farklar birbirini götürüyor 0 TL"_s, true, notZorunlu, u"Günü kapat"_s, true},
        {"nakit eksik", true, [](GunSonuSayimTest& t) { t.nakitYaz(u"450"_s); }, false,
         u"Toplam eksik −150 TL"_s, false, notZorunlu, u"Farkın açıklamasını yaz"_s, false},
        {"havale fazla", true,
         [](GunSonuSayimTest& t) {
             t.nakitYaz(u"500"_s);
             t.kartYaz(u"100"_s);
             t.havaleYaz(u"5"_s);
         },
         false, u"Toplam fazla +5 TL"_s, false, notZorunlu, u"Farkın açıklamasını yaz"_s, false},
        {"yetkisiz, hiçbir şey sayılmadı", false, {}, false, {}, false, notSerbest, u"Günü kapat"_s, true},
        {"yetkisiz, nakit eksik", false, [](GunSonuSayimTest& t) { t.nakitYaz(u"10"_s); }, false, {}, false,
         notSerbest, u"Günü kapat"_s, true},
        {"okunmayan tutar", false, [](GunSonuSayimTest& t) { t.kartYaz(u"1.50,00"_s); }, false, {}, false,
         notSerbest, u"Günü kapat"_s, false},
        {"hepsi sıfır, hiçbir şey yazılmadı", true, {}, true, {}, false, notSerbest, u"Günü kapat"_s, true, true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        ekran.reset();
        basitDonem();
        if (c.bosDonem) {
            d = DareStore::bos();
            d->ayarlar = &a;
        }
        a.secili = c.gorur ? yonetici : kasiyer;
        ac();
        if (c.gir)
            c.gir(*this);
        bekle();
        SayimPaneli* p = panel();
        EXPECT_EQ(p->gorur(), c.gorur);
        EXPECT_EQ(!p->findChild<QWidget*>(u"beklenenNakit"_s)->isHidden(), c.gorur);
        EXPECT_EQ(p->kartSatiri()->sonucMetni().isEmpty(), !c.gorur);
        EXPECT_EQ(p->bekleyenKutu() != nullptr, c.bekleniyor);
        if (c.toplamSatiri.isEmpty()) {
            EXPECT_EQ(p->farkKutusu(), nullptr);
        } else {
            ASSERT_NE(p->farkKutusu(), nullptr);
            const auto s = satirlar(p->farkKutusu());
            ASSERT_EQ(s.size(), 4) << yazilar(p->farkKutusu()).toStdString();
            EXPECT_EQ(s.back().first + u' ' + s.back().second, c.toplamSatiri);
        }
        EXPECT_EQ(p->yanlisTurUyarisi() != nullptr, c.yanlisTur);
        EXPECT_EQ(p->notEtiketi(), c.notEtiketi);
        EXPECT_EQ(p->kapatDugmesi()->text(), c.dugme);
        EXPECT_EQ(p->kapatDugmesi()->isEnabled(), c.etkin);
    }
}

TEST_F(GunSonuSayimTest, ReddedilenKapanisGirisleriKorurIyisiKaydedipSifirlar)
{
    basitDonem();
    ac();
    nakitYaz(u"500"_s);
    kartYaz(u"100"_s);
    devirYaz(u"600"_s);
    notYaz(u"sayım tamam"_s);
    bekle();
    ASSERT_TRUE(panel()->kapatDugmesi()->isEnabled());

    // Not confirmed: nothing.
    onayla(false);
    panel()->kapatDugmesi()->click();
    bekle();
    EXPECT_TRUE(d->gunSonlari.isEmpty());

    // More left for tomorrow than counted: refused, every entry stays.
    QString soru;
    cevapla<OnayDialog>([&soru](OnayDialog* p) {
        soru = yazilar(p);
        EXPECT_EQ(p->evetDugmesi()->text(), u"Günü kapat"_s);
        p->evetDugmesi()->click();
    });
    panel()->kapatDugmesi()->click();
    bekle();
    EXPECT_TRUE(soru.contains(u"Gün kapatılsın mı? Sayılan nakit 500 TL, kart 100 TL, havale 0 TL. Bu dönemin raporu "
                              u"dondurulur, yeni dönem başlar."_s))
        << soru.toStdString();
    EXPECT_TRUE(d->gunSonlari.isEmpty());
    EXPECT_EQ(bildirim(), u"Yarına bırakılan nakit, sayılan nakitten fazla olamaz."_s);
    EXPECT_EQ(panel()->nakitSayim()->toplamKutusu()->alan()->text(), u"500"_s);
    EXPECT_EQ(panel()->kartSatiri()->kutu()->alan()->text(), u"100"_s);
    EXPECT_EQ(panel()->devirKutusu()->alan()->text(), u"600"_s);
    EXPECT_EQ(panel()->notKutusu()->metin(), u"sayım tamam"_s);

    // Within the count: closed, recorded, the panel starts afresh with the
    // method it had.
    devirYaz(u"200"_s);
    bekle();
    bildirimleriTemizle();
    onayla(true);
    panel()->kapatDugmesi()->click();
    bekle();
    ASSERT_EQ(d->gunSonlari.size(), 1);
    const GunSonu& k = d->gunSonlari.back();
    EXPECT_EQ((std::array{k.beklenenNakit, k.sayilanNakit, k.beklenenKart, k.sayilanKart, k.beklenenHavale,
                          k.sayilanHavale}),
              (std::array<qint64, 6>{50000, 50000, 10000, 10000, 0, 0}));
    EXPECT_EQ(k.sayimYontemi, u"toplam"_s);
    EXPECT_EQ(k.not_, u"sayım tamam"_s);
    EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 20000);
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Toplam fark: 0 TL."_s);
    bekle();
    SayimPaneli* p = panel();
    EXPECT_EQ(p->nakitSayim()->yontem(), NakitSayim::toplam);
    EXPECT_EQ(p->nakitSayim()->toplamKutusu()->alan()->text(), QString());
    EXPECT_EQ(p->kartSatiri()->kutu()->alan()->text(), QString());
    EXPECT_EQ(p->devirKutusu()->alan()->text(), QString());
    EXPECT_EQ(p->notKutusu()->metin(), QString());
    EXPECT_FALSE(p->sayimBasladi());
    // The new period expects the 200 TL left in the drawer.
    EXPECT_EQ(yazilar(p->findChild<QWidget*>(u"beklenenNakit"_s)), u"Olması gereken nakit\n200 TL"_s);
}

TEST_F(GunSonuSayimTest, YetkisizKapanisNotIstemezBosDevirSifirAcar)
{
    basitDonem();
    a.secili = kasiyer;
    ac();
    // Nothing counted, nothing left: the next period opens at 0.
    nakitYaz(u"320"_s);
    bekle();
    onayla(true);
    panel()->kapatDugmesi()->click();
    bekle();
    ASSERT_EQ(d->gunSonlari.size(), 1);
    EXPECT_EQ(d->gunSonlari.back().sayilanNakit, 32000);
    EXPECT_EQ(d->gunSonlari.back().not_, QString());
    EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 0);
    EXPECT_EQ(bildirim(), u"Gün kapatıldı. Sayım yöneticiye bildirildi."_s);
}

// Cash 100 TL short and card 100 TL over: a cash payment booked by mistake
// is moved to card from the warning, and the differences follow.
TEST_F(GunSonuSayimTest, YanlisTurDuzeltilir)
{
    d = DareStore::bos();
    d->ayarlar = &a;
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 40000, PayMethod::nakit, an(8, 20)));
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps2"_s, 10000, PayMethod::nakit, an(8, 21)));
    ac();
    nakitYaz(u"400"_s);
    kartYaz(u"100"_s);
    bekle();
    QWidget* u = panel()->yanlisTurUyarisi();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(yazilar(u).contains(u"Nakit 100 TL eksik, kart 100 TL fazla. Aşağıdaki nakit ödemelerden"_s));
    auto* liste = u->findChild<QTableView*>(u"nakitOdemeler"_s);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->model()->rowCount(), 2);
    // Newest first.
    EXPECT_EQ(liste->model()->index(0, 0).data().toString(), u"08.03 21:00 · PS2 · Ayşe"_s);
    EXPECT_EQ(liste->model()->index(0, 1).data().toString(), u"100 TL"_s);
    EXPECT_EQ(liste->model()->index(0, 2).data().toString(), u"Kart"_s);
    EXPECT_EQ(liste->model()->index(0, 3).data().toString(), u"Havale"_s);
    // Bold while no larger than the excess.
    EXPECT_TRUE(liste->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(liste->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());

    QString soru;
    cevapla<OnayDialog>([&soru](OnayDialog* p) {
        soru = yazilar(p);
        EXPECT_EQ(p->evetDugmesi()->text(), u"Kart yap"_s);
        p->evetDugmesi()->click();
    });
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 2)).center());
    bekle();
    EXPECT_TRUE(soru.contains(u"PS2 hesabının 100 TL tutarındaki 1. ödemesi Kart olarak düzeltilsin mi?"_s))
        << soru.toStdString();
    EXPECT_EQ(bildirim(), u"PS2: 1. ödeme Kart olarak düzeltildi."_s);
    EXPECT_EQ(RaporIslemleri::beklenenKart(*d), 10000);
    bekle();
    EXPECT_EQ(panel()->nakitFark(), 0);
    EXPECT_EQ(panel()->kartFark(), 0);
    EXPECT_EQ(panel()->yanlisTurUyarisi(), nullptr);
    EXPECT_EQ(panel()->kapatDugmesi()->text(), u"Günü kapat"_s);
}

// A period of many cash payments: the warning lists the newest 50 and says
// how many more there are.
TEST_F(GunSonuSayimTest, YanlisTurUyarisiEnYenileriListeler)
{
    d = DareStore::bos();
    d->ayarlar = &a;
    for (int i = 0; i < 53; ++i)
        d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, an(8, 10 + i / 60, i % 60)));
    ac();
    nakitYaz(u"5200"_s);
    kartYaz(u"100"_s);
    bekle();
    QWidget* u = panel()->yanlisTurUyarisi();
    ASSERT_NE(u, nullptr);
    auto* liste = u->findChild<QTableView*>(u"nakitOdemeler"_s);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->model()->rowCount(), 50);
    EXPECT_EQ(liste->model()->index(0, 0).data().toString(), u"08.03 10:52 · PS1 · Ayşe"_s);
    EXPECT_EQ(liste->model()->index(49, 0).data().toString(), u"08.03 10:03 · PS1 · Ayşe"_s);
    EXPECT_TRUE(yazilar(u).contains(u"En yeni 50 nakit ödeme gösteriliyor; dönemde 3 eski nakit ödeme daha var."_s))
        << yazilar(u).toStdString();

    // A figure typed builds the warning again from the payments already
    // read: no closed bill is looked at until the store changes.
    const qint64 okunan = RaporIslemleri::okunanHesapSayisi();
    shell_test::yaz(panel()->kartSatiri()->kutu()->alan(), u"0"_s);
    bekle();
    EXPECT_EQ(panel()->kartFark(), 100000);
    EXPECT_EQ(RaporIslemleri::okunanHesapSayisi(), okunan);
    EXPECT_EQ(panel()->yanlisTurUyarisi()->findChild<QTableView*>(u"nakitOdemeler"_s)->model()->rowCount(), 50);
}

// The bills closed without a receipt, kept for the receipt section, hold
// their own memory only: read among others, a bill's tree keeps the
// memory of all of them.
TEST_F(GunSonuSayimTest, FissizHesaplarYalnizKendiBelleginiTutar)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    const auto yiginda = [] {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    d = DareStore::bos();
    d->ayarlar = &a;
    a.fisTakibi = false;
    for (int i = 0; i < 6000; ++i) {
        json::Object k = rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, an(8, 7).addSecs(i));
        if (i % 100 == 0)
            k["fis"] = false;
        d->hesaplar.ekle(std::move(k));
    }
    ac();
    const auto fisTakibi = [this](bool acik) {
        a.fisTakibi = acik;
        a.bildir();
        bekle();
    };
    // Once for what the section's widgets take the first time.
    fisTakibi(true);
    fisTakibi(false);
    const std::size_t once = yiginda();
    fisTakibi(true);
    const std::size_t sonra = yiginda();
    ASSERT_NE(panel()->fisBolumu(), nullptr);
    EXPECT_TRUE(yazilar(panel()->fisBolumu()).contains(u"Fiş kesilmeden kapanan 60 hesap"_s));
    // 60 rows and their bills.
    EXPECT_LT(sonra - std::min(once, sonra), std::size_t(4) << 20) << (sonra - std::min(once, sonra)) / 1024 << " kB";
}

TEST_F(GunSonuSayimTest, FisBolumuIkiKullaniciIcin)
{
    a.fisTakibi = true;
    for (const bool gorur : {true, false}) {
        SCOPED_TRACE(gorur);
        ekran.reset();
        d = tamGun();
        d->ayarlar = &a;
        a.secili = gorur ? yonetici : kasiyer;
        ac();
        QWidget* f = panel()->fisBolumu();
        ASSERT_NE(f, nullptr);
        // Turnover 1.235 TL, of which PS 1 (665 TL) and the credit sale
        // (50 TL) closed without a receipt.
        const QString kutu = yazilar(f->findChild<QWidget*>(u"fissizKutusu"_s));
        EXPECT_TRUE(kutu.startsWith(u"Fiş kesilmeden kapanan 2 hesap · 715 TL (yöneticiye bildirilir)"_s))
            << kutu.toStdString();
        shell_test::yaz(panel()->zKutusu()->alan(), u"500"_s);
        bekle();
        if (gorur) {
            EXPECT_EQ(tutarOf(f, u"Fiş kesilen hesaplar"_s), u"520 TL"_s);
            EXPECT_EQ(tutarOf(f, u"Z raporu farkı"_s), u"−20 TL"_s);
        } else {
            EXPECT_EQ(tutarOf(f, u"Fiş kesilen hesaplar"_s), u"(yok)"_s);
            EXPECT_EQ(tutarOf(f, u"Z raporu farkı"_s), u"(yok)"_s);
        }
    }
    a.fisTakibi = false;
    a.bildir();
    bekle();
    EXPECT_EQ(panel()->fisBolumu(), nullptr);
}

// The whole count with the keyboard: Tab runs down the panel in reading
// order, and Space on the close button closes the day.
TEST_F(GunSonuSayimTest, KlavyeIleSayilipKapanir)
{
    basitDonem();
    ac();
    SayimPaneli* p = panel();
    QLineEdit* bozuk = p->nakitSayim()->bozukKutusu()->alan();
    bozuk->setFocus();
    auto sekme = [] {
        shell_test::tus(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    shell_test::yaz(bozuk, u"500"_s);
    EXPECT_EQ(sekme(), p->kartSatiri()->kutu()->alan());
    shell_test::yaz(QApplication::focusWidget(), u"100"_s);
    EXPECT_EQ(sekme(), p->havaleSatiri()->kutu()->alan());
    EXPECT_EQ(sekme(), p->devirKutusu()->alan());
    shell_test::yaz(QApplication::focusWidget(), u"50"_s);
    EXPECT_EQ(sekme(), p->notKutusu()->satirAlani());
    EXPECT_EQ(sekme(), p->kapatDugmesi());
    onayla(true);
    shell_test::tus(p->kapatDugmesi(), Qt::Key_Space, u" "_s);
    bekle();
    ASSERT_EQ(d->gunSonlari.size(), 1);
    EXPECT_EQ(d->gunSonlari.back().sayilanNakit, 50000);
    EXPECT_EQ(d->gunSonlari.back().sayilanKart, 10000);
    EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 5000);
}

// Closing the day by keys, typed into whatever has the focus, a dialog's
// included: Return walks the boxes down to "Günü kapat" and opens the
// question, but no Return answers it; the cashier goes to "Günü kapat" with
// Tab. So a scanner's digits and Return never close the day, and after a
// close the keyboard is back in the count, where a further Return offers no
// empty period to close.
TEST_F(GunSonuSayimTest, OnlyTheCashiersOwnAnswerClosesTheDayByKeys)
{
    enter_tusu::kur();
    // A step of the script: text typed, or a key.
    struct Adim
    {
        QString metin;
        int tus = 0;
    };
    const auto okut = [](const char* kod) { return QList<Adim>{{QString::fromUtf8(kod), 0}, {QString(), Qt::Key_Return}}; };
    const auto tus = [](int t, int n = 1) { return QList<Adim>(n, Adim{QString(), t}); };
    const auto yaz = [](const char* m) { return QList<Adim>{{QString::fromUtf8(m), 0}}; };
    enum class Bas
    {
        ilkKutu,     // the count's first box, as the screen opens
        kapatDugmesi, // the close button, reached by the cashier
        kapandiktan  // a day closed just before from the close button
    };
    struct Vaka
    {
        const char* ad;
        Bas bas;
        QList<Adim> adimlar;
        qsizetype kapanislar; // day closes afterwards
        int sorular;          // questions that came up
        qint64 sonNakit = 0;  // the newest close's counted cash
    };
    // The cashier's count: six banknote boxes, coins, card, transfer, the
    // carry-over and the note, then the button.
    const QList<Vaka> vakalar{
        {"a scan, then another, on the close button", Bas::kapatDugmesi,
         okut("8690000000017") + okut("8690000000017") + okut("8690000000017"), 0, 2},
        {"scans from the first box walk down and on", Bas::ilkKutu,
         [&] {
             QList<Adim> l;
             for (int i = 0; i < 14; ++i)
                 l += okut("12");
             return l;
         }(),
         0, 2},
        {"Return down to the button, Return, Tab, Return", Bas::ilkKutu,
         yaz("5") + tus(Qt::Key_Return, 11) + tus(Qt::Key_Return) + tus(Qt::Key_Tab) + tus(Qt::Key_Return), 1, 1,
         100000},
        {"Return after a close", Bas::kapandiktan, tus(Qt::Key_Return, 3), 1, 0},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        basitDonem();
        a.secili = kasiyer;
        ac();
        SayimPaneli* p = panel();
        ASSERT_EQ(QApplication::focusWidget(), p->girisSirasi().first());
        if (v.bas == Bas::kapatDugmesi)
            p->kapatDugmesi()->setFocus(Qt::TabFocusReason);
        if (v.bas == Bas::kapandiktan) {
            // Reached with the keyboard, pressed, and the question answered
            // with a click.
            p->kapatDugmesi()->setFocus(Qt::TabFocusReason);
            onayla(true);
            QTest::keyClick(p->kapatDugmesi(), Qt::Key_Space);
            bekle();
            ASSERT_EQ(d->gunSonlari.size(), 1);
        }
        // The script runs on the event loop, so that it goes on typing into
        // a question the close button opened.
        int sorular = 0;
        QPointer<QDialog> sonSoru;
        qsizetype i = 0;
        bool bitti = false;
        QTimer zaman;
        QObject::connect(&zaman, &QTimer::timeout, [&] {
            auto* soru = qobject_cast<OnayDialog*>(QApplication::activeModalWidget());
            if (soru && soru != sonSoru) {
                ++sorular;
                sonSoru = soru;
                QApplication::setActiveWindow(soru);
                return;
            }
            if (i == v.adimlar.size()) {
                zaman.stop();
                if (soru)
                    soru->reject();
                bitti = true;
                return;
            }
            QWidget* odak = QApplication::focusWidget();
            if (!odak) {
                // A question gone: its window is the active one again.
                QApplication::setActiveWindow(ekran.get());
                return;
            }
            const Adim& a = v.adimlar[i++];
            if (a.tus)
                QTest::keyClick(odak, Qt::Key(a.tus));
            else
                QTest::keyClicks(odak, a.metin);
        });
        zaman.start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
        bekle();
        EXPECT_EQ(sorular, v.sorular);
        EXPECT_EQ(d->gunSonlari.size(), v.kapanislar);
        if (v.sonNakit && !d->gunSonlari.isEmpty()) {
            EXPECT_EQ(d->gunSonlari.back().sayilanNakit, v.sonNakit);
        }
        ekran.reset();
    }
}

// At 1024 × 640, the count beside the report or above it, Return walks the
// boxes down the count, and the row of every box it reaches (its heading,
// figures and hint lines) stands whole in the view, not cut at the top or
// the bottom.
TEST_F(GunSonuSayimTest, ReturnShowsTheWholeRowOfEveryBoxItReaches)
{
    struct Vaka
    {
        const char* ad;
        bool yonetici;
        bool fisTakibi;
        // The screen's own size: in the frame beside the menu a 1024-wide
        // window leaves it one column, the count above the report.
        QSize boyut = QSize(1024, 640);
    };
    const QList<Vaka> vakalar{
        {"a manager, receipts tracked", true, true},
        {"a manager", true, false},
        {"a cashier, receipts tracked", false, true},
        {"a manager in one column", true, true, QSize(780, 560)},
        {"a cashier in one column", false, false, QSize(780, 560)},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        basitDonem();
        a.secili = v.yonetici ? yonetici : kasiyer;
        a.fisTakibi = v.fisTakibi;
        ac(v.boyut);
        SayimPaneli* p = panel();
        QScrollArea* kaydirma = nullptr;
        for (QWidget* u = p->parentWidget(); u && !kaydirma; u = u->parentWidget())
            kaydirma = qobject_cast<QScrollArea*>(u);
        ASSERT_NE(kaydirma, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), p->girisSirasi().first());
        // The boxes Return reaches: those shown, and the button when it works.
        int kutular = -1;
        for (QWidget* w : p->girisSirasi())
            kutular += w->isVisible() && w->isEnabled();
        int adim = 0;
        while (adim < kutular) {
            QWidget* once = QApplication::focusWidget();
            QTest::keyClick(once, Qt::Key_Return);
            bekle();
            QWidget* odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr);
            ASSERT_NE(odak, once) << "step " << adim;
            ++adim;
            QWidget* satir = odak == p->kapatDugmesi() ? odak : odak->parentWidget();
            for (QWidget* u = odak; u && u != p; u = u->parentWidget())
                if (u->property("sayimSatiri").toBool()) {
                    satir = u;
                    break;
                }
            const QRect yer(satir->mapTo(kaydirma->viewport(), QPoint()), satir->size());
            EXPECT_TRUE(kaydirma->viewport()->rect().contains(yer))
                << "step " << adim << ": " << satir->metaObject()->className() << " " << odak->objectName().toStdString()
                << " at " << yer.top() << ".." << yer.bottom() << " in 0.." << kaydirma->viewport()->height();
        }
        EXPECT_EQ(QApplication::focusWidget() == p->kapatDugmesi(), !v.yonetici);
        ekran.reset();
    }
    a.fisTakibi = false;
}
