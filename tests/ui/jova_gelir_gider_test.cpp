// The rental income screen: month navigation, the venue types, the cards
// and the firm panels with their totals and balances, the payment lines,
// the per-table detail window, and the payment dialog with its amounts,
// dates and a double press of "Kaydet".

#include "goruntu_yardim.h"
#include "jova_ekran_yardim.h"
#include "shell_yardimci.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/jova/jova_gelir_gider_screen.h"
#include "features/jova/jova_odeme_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace jova_ekran_test;
using namespace jova_gelir;
using stok_test::bekle;
using stok_test::dialogda;
using stok_test::yazilar;
namespace J = JovaKiraIslemleri;

namespace {

class JovaGelirGider : public JovaEkranFixture
{
protected:
    JovaGelirGiderScreen* ac()
    {
        ekran = goster(new JovaGelirGiderScreen(*d));
        return ekran;
    }
    QList<FirmaPaneli*> paneller() const { return ekran->findChildren<FirmaPaneli*>(); }
    QStringList panelAdlari() const
    {
        QStringList l;
        for (const FirmaPaneli* p : paneller())
            if (!p->property("siliniyor").toBool() && p->isVisible())
                l << p->property("firma").toString();
        return l;
    }
    FirmaPaneli* panel(const QString& ad) const
    {
        for (FirmaPaneli* p : paneller())
            if (p->property("firma").toString() == ad && p->isVisible())
                return p;
        return nullptr;
    }
    // Card name → value and note.
    std::map<QString, std::pair<QString, QString>> kartlar() const
    {
        std::map<QString, std::pair<QString, QString>> m;
        for (const QWidget* k : ekran->findChildren<QWidget*>())
            if (k->property("kart").isValid() && k->isVisible())
                m[k->property("kart").toString()] = {k->property("deger").toString(), k->property("not").toString()};
        return m;
    }
    void odemeEkle(const char* firma, const char* uid, qint64 tutar, const Tarih& tarih)
    {
        J::SimOdeme o;
        o.firma = QString::fromUtf8(firma);
        o.firmaUid = QString::fromUtf8(uid);
        o.tutar = tutar;
        o.tarih = tarih;
        ASSERT_EQ(J::simOdemeKaydet(*d, o), std::nullopt);
    }

    JovaGelirGiderScreen* ekran = nullptr;
};

TEST_F(JovaGelirGider, SureWritesMinutesAndHours)
{
    const std::vector<std::pair<qint64, const char*>> durumlar{
        {0, "0 dk"}, {59, "59 dk"}, {60, "1 sa 00 dk"}, {75, "1 sa 15 dk"}, {125, "2 sa 05 dk"}, {1510, "25 sa 10 dk"}};
    for (const auto& [dk, metin] : durumlar)
        EXPECT_EQ(JovaGelirGiderScreen::_sure(dk), QString::fromUtf8(metin)) << dk;
}

TEST_F(JovaGelirGider, MonthsGoBackAndForwardButNeverPastThisMonth)
{
    salonKur();
    ac();
    EXPECT_EQ(ekran->ayYazisi()->text(), u"03.2026");
    EXPECT_FALSE(ekran->sonrakiDugmesi()->isEnabled());
    shell_test::tikla(ekran->oncekiDugmesi());
    bekle();
    EXPECT_EQ(ekran->ayYazisi()->text(), u"02.2026");
    EXPECT_TRUE(ekran->sonrakiDugmesi()->isEnabled());
    EXPECT_EQ(panelAdlari(), QStringList{u"Hız Sim"_s});

    // Fifteen months back rolls into the earlier year, where nothing played.
    for (int i = 0; i < 14; ++i)
        ekran->oncekiDugmesi()->click();
    bekle();
    EXPECT_EQ(ekran->ayYazisi()->text(), u"12.2024");
    EXPECT_TRUE(yazilar(ekran).contains(u"Bu ayda simülatör kaydı yok."_s));
    EXPECT_FALSE(ekran->odemeDugmesi()->isEnabled());
    EXPECT_TRUE(panelAdlari().isEmpty());
    EXPECT_EQ(kartlar()[u"Süre geliri"_s].first, money::formatTl(0));
    EXPECT_EQ(kartlar()[u"Oynanan"_s], (std::pair{u"0 dk"_s, QString()}));
    EXPECT_FALSE(kartlar().contains(u"Firma payı"_s));

    for (int i = 0; i < 15; ++i)
        ekran->sonrakiDugmesi()->click();
    bekle();
    EXPECT_EQ(ekran->ayYazisi()->text(), u"03.2026");
    EXPECT_FALSE(ekran->sonrakiDugmesi()->isEnabled());
}

TEST_F(JovaGelirGider, TheVenueTypeDecidesOnOwnMachinesAndTheBuffetCard)
{
    salonKur();
    struct Durum
    {
        Paket paket;
        QStringList paneller;
        bool bufe;
    };
    const std::vector<Durum> durumlar{
        {Paket::jova, {u"Hız Sim"_s, u"Mavi Yarış"_s}, false},
        {Paket::ps, {u"Hız Sim"_s, u"Mavi Yarış"_s, u"Salonun kendi makineleri"_s}, true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(int(c.paket));
        a.paket = c.paket;
        ac();
        EXPECT_EQ(panelAdlari(), c.paneller);
        EXPECT_EQ(kartlar().contains(u"Büfe ve diğer"_s), c.bufe);
        if (c.paket != Paket::jova) {
            const QStringList kendi = yazilar(panel(u"Salonun kendi makineleri"_s));
            EXPECT_TRUE(kendi.contains(u"—"_s));
            EXPECT_TRUE(kendi.contains(u"Salonun makinesi"_s));
        }
        delete ekran;
        bekle();
    }
}

TEST_F(JovaGelirGider, CardsAndTheTotalLineAddUpTheMonth)
{
    salonKur();
    ac();
    // 18000 + 3000 + 20000 of time revenue; 20% to the firms.
    const auto k = kartlar();
    EXPECT_EQ(k.at(u"Süre geliri"_s), (std::pair{money::formatTl(41000), u"4 oturum"_s}));
    EXPECT_EQ(k.at(u"Firma payı"_s), (std::pair{money::formatTl(8200), u"Kiralık makineler"_s}));
    EXPECT_EQ(k.at(u"Salonda kalan"_s), (std::pair{money::formatTl(32800), u"Süre geliri − firma payı"_s}));
    EXPECT_EQ(k.at(u"Oynanan"_s), (std::pair{u"4 sa 45 dk"_s, u"Saat başı "_s + money::formatTl(8632)}));

    // The firm with two machines has a total line; the one with one has not.
    FirmaPaneli* hiz = panel(u"Hız Sim"_s);
    ASSERT_TRUE(hiz);
    ASSERT_EQ(hiz->findChildren<QWidget*>(u"toplamSatiri"_s).size(), 1);
    const QStringList toplam = yazilar(hiz->findChild<QWidget*>(u"toplamSatiri"_s));
    EXPECT_EQ(toplam, (QStringList{u"Toplam"_s, money::formatTl(21000), money::formatTl(4200), money::formatTl(16800),
                                   u"2 sa 45 dk"_s, u"3"_s, money::formatTl(7636), money::formatTl(0)}));
    EXPECT_TRUE(panel(u"Mavi Yarış"_s)->findChildren<QWidget*>(u"toplamSatiri"_s).isEmpty());
    // Highest revenue first within a panel.
    QStringList makineler;
    for (const QLabel* l : hiz->findChildren<QLabel*>(u"makineAdi"_s))
        makineler << l->text();
    EXPECT_EQ(makineler, (QStringList{u"Sim Pro"_s, u"Sim Lite"_s}));

}

TEST_F(JovaGelirGider, BalancesReadOwedSettledOrOverpaid)
{
    const std::vector<std::pair<qint64, QString>> durumlar{
        {12000, u"ödenecek kalan "_s + money::formatTl(12000)},
        {1, u"ödenecek kalan "_s + money::formatTl(1)},
        {0, u"borç yok"_s},
        {-3000, u"fazla ödenen "_s + money::formatTl(3000)},
    };
    for (const auto& [kalan, metin] : durumlar)
        EXPECT_EQ(FirmaPaneli::bakiyeYazi(kalan), metin) << kalan;

    salonKur();
    odemeEkle("Mavi Yarış", "f2", 50000, Tarih::yerel(2026, 3, 1, 12, 0));
    ac();
    const QString hiz = panel(u"Hız Sim"_s)->property("altBaslik").toString();
    EXPECT_TRUE(hiz.startsWith(u"2 makine · henüz ödeme kaydı yok · ödenecek kalan "_s)) << hiz.toStdString();
    const QString mavi = panel(u"Mavi Yarış"_s)->property("altBaslik").toString();
    EXPECT_EQ(mavi, u"1 makine · son ödeme 01.03.2026 · "_s + money::formatTl(50000) + u" · fazla ödenen "_s
                        + money::formatTl(50000 - 4000));
    EXPECT_EQ(panel(u"Mavi Yarış"_s)->findChildren<OdemeSatiri*>().size(), 1);
}

TEST_F(JovaGelirGider, AChangeThePageDoesNotShowKeepsItAndOneItShowsRebuildsIt)
{
    salonKur();
    ac();
    const int kurulum = ekran->kurulumSayisi();
    IslemKapisi::olayEkle(*d, u"satis"_s, u"Kola"_s);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->kurulumSayisi(), kurulum);

    struct Degisiklik
    {
        const char* ne;
        std::function<void()> yap;
    };
    const std::vector<Degisiklik> degisiklikler{
        {"a payment", [this] { odemeEkle("Hız Sim", "f1", 1000, Tarih::yerel(2026, 3, 19, 12, 0)); }},
        {"a closed bill", [this] { hesapEkle("jova_r2", Tarih::yerel(2026, 3, 20, 12, 0), 500, 5); }},
        {"a session opened", [this] {
             const Station* s = d->stationById(u"jova_r3"_s);
             ASSERT_EQ(DareIslemleri::openSession(*d, *s, 1, std::nullopt, 60), std::nullopt);
         }},
    };
    // A payment to one firm builds that firm's panel anew and keeps the
    // other's, whose dialogs then see the new balances all the same.
    const QPointer<FirmaPaneli> hizOnce = panel(u"Hız Sim"_s), maviOnce = panel(u"Mavi Yarış"_s);
    odemeEkle("Hız Sim", "f1", 700, Tarih::yerel(2026, 3, 18, 12, 0));
    bekle();
    EXPECT_EQ(panel(u"Mavi Yarış"_s), maviOnce.data());
    EXPECT_NE(panel(u"Hız Sim"_s), hizOnce.data());
    bool gordu = false;
    dialogda<OdemeDialog>([&](OdemeDialog* o) {
        gordu = true;
        o->grupSec(o->grupSecici()->findText(u"Hız Sim"_s));
        EXPECT_EQ(o->secili().odenen, 700);
        o->reject();
    });
    maviOnce->findChild<QPushButton*>(u"panelOdeme"_s)->click();
    bekle(10);
    EXPECT_TRUE(gordu);

    for (const Degisiklik& c : degisiklikler) {
        SCOPED_TRACE(c.ne);
        const int once = ekran->kurulumSayisi();
        c.yap();
        Q_EMIT d->degisti();
        bekle();
        EXPECT_EQ(ekran->kurulumSayisi(), once + 1);
    }
    EXPECT_TRUE(panel(u"Hız Sim"_s)->property("altBaslik").toString().contains(u"son ödeme 19.03.2026"_s));
    EXPECT_EQ(paneller().size(), 2);
    EXPECT_FALSE(panel(u"Mavi Yarış"_s)->findChildren<QLabel*>(u"canliSatir"_s).isEmpty());
}

TEST_F(JovaGelirGider, PaymentLinesTellTheirStateAndColour)
{
    using R = OdemeSatiri::Renk;
    struct Durum
    {
        const char* odeme;
        bool kasada;
        OdemeSatiri::Durum durum;
        bool soluk;
    };
    const std::vector<Durum> durumlar{
        {R"({"tutar": 100})", true, {}, false},
        {R"({"firmaUid": "f1", "kaynak": "firma", "durum": "onaylandi"})", true,
         {u"Firma bildirdi · onaylandı"_s, R::basari}, false},
        {R"({"firmaUid": "f1", "kaynak": "firma", "durum": "itiraz"})", true,
         {u"Firma bildirdi · kabul edilmedi"_s, R::uyari}, true},
        {R"({"firmaUid": "f1", "kaynak": "firma", "durum": "bekliyor"})", true,
         {u"Firma bildirdi · Kiralık makineler ekranından onaylayın"_s, R::uyari}, true},
        {R"({"firmaUid": "f1", "kaynak": "firma", "durum": "bekliyor"})", false,
         {u"Firma bildirdi · yönetici VOG'den onaylamalı"_s, R::uyari}, true},
        {R"({"firmaUid": "f1", "durum": "onaylandi"})", true, {u"Firma onayladı"_s, R::basari}, false},
        {R"({"firmaUid": "f1", "durum": "itiraz", "firmaNot": "Eksik"})", true,
         {u"Firma kabul etmedi: Eksik"_s, R::uyari}, true},
        {R"({"firmaUid": "f1", "durum": "itiraz"})", true, {u"Firma kabul etmedi"_s, R::uyari}, true},
        {R"({"firmaUid": "f1", "durum": "bekliyor", "bulut": false})", true, {u"Firmaya gönderilecek"_s, R::soluk}, false},
        {R"({"firmaUid": "f1", "durum": "bekliyor", "bulut": true})", true, {u"Firma onayı bekleniyor"_s, R::soluk},
         false},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.odeme);
        const json::Object o = jova_test::nesne(c.odeme);
        EXPECT_EQ(OdemeSatiri::durum(o, c.kasada), c.durum);
        EXPECT_EQ(OdemeSatiri::soluk(o), c.soluk);
    }
}

TEST_F(JovaGelirGider, TheDetailWindowShowsTheMonthOfOneTableAndLeadsToThePayment)
{
    salonKur();
    ac();
    const auto satirlar = panel(u"Hız Sim"_s)->findChildren<TabloSatiri*>(u"makineSatiri"_s);
    ASSERT_EQ(satirlar.size(), 2);
    bool gordu = false;
    dialogda<SimDetayPenceresi>([&](SimDetayPenceresi* p) {
        gordu = true;
        const QStringList y = yazilar(p);
        EXPECT_TRUE(y.contains(u"Hız Sim · Firma payı %20"_s) || y.filter(u"Hız Sim · "_s).size() == 1);
        EXPECT_EQ(p->findChildren<TabloSatiri*>(u"gunSatiri"_s).size(), 2);
        EXPECT_EQ(p->findChildren<QWidget*>(u"haftaGunu"_s).size(), 7);
        EXPECT_TRUE(p->findChild<QWidget*>(u"saatGrafigi"_s));
        EXPECT_TRUE(y.contains(u"Bu firma için ödeme kaydı yok."_s));
        // The payment dialog comes once the window has closed, on the
        // table's own firm.
        dialogda<OdemeDialog>([](OdemeDialog* o) {
            EXPECT_EQ(o->secili().gorunenAd(), u"Hız Sim");
            EXPECT_EQ(o->grupSecici()->currentText(), u"Hız Sim");
            o->reject();
        });
        p->odemeDugmesi()->click();
    });
    shell_test::tikla(satirlar.front());
    bekle(10);
    EXPECT_TRUE(gordu);
}

// Without a mouse: Tab from the panel's payment button walks the table's
// rows in order, and Space on a row opens that table's detail. The rows
// still paint the firm's share in its warning colour.
TEST_F(JovaGelirGider, TableRowsAreReachedAndOpenedFromTheKeyboard)
{
    salonKur();
    ac();
    QApplication::setActiveWindow(ekran->window());
    FirmaPaneli* hiz = panel(u"Hız Sim"_s);
    const auto satirlar = hiz->findChildren<TabloSatiri*>(u"makineSatiri"_s);
    ASSERT_EQ(satirlar.size(), 2);
    QPushButton* odeme = hiz->findChild<QPushButton*>(u"panelOdeme"_s);
    odeme->setFocus();
    ASSERT_TRUE(odeme->hasFocus());
    for (TabloSatiri* satir : satirlar) {
        const QString makine = satir->findChild<QLabel*>(u"makineAdi"_s)->text();
        SCOPED_TRACE(makine.toStdString());
        // The cells after the machine: income, then the firm's share.
        const QList<QLabel*> hucreler = satir->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_GE(hucreler.size(), 2);
        EXPECT_TRUE(goruntu::boyandi(hucreler[1], DareRenk::c(renk().uyari)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->isAncestorOf(satir));
        // Shared: the answer may still be waiting when a failed run ends.
        auto baslik = std::make_shared<QString>();
        dialogda<SimDetayPenceresi>([baslik](SimDetayPenceresi* p) {
            *baslik = p->windowTitle();
            p->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        bekle(10);
        EXPECT_TRUE(baslik->startsWith(makine + u" · "_s)) << baslik->toStdString();
        // Back in the window, the row it left from still has the focus.
        QApplication::setActiveWindow(ekran->window());
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->isAncestorOf(satir));
    }
}

class JovaOdemeDialog : public JovaGelirGider
{
protected:
    void SetUp() override
    {
        JovaGelirGider::SetUp();
        salonKur();
        a.paket = Paket::ps;
        ac();
        gruplar = ekran->gruplar();
        ASSERT_EQ(gruplar.size(), 3u);
    }
    void yazVe(OdemeDialog& p, const QString& metin)
    {
        shell_test::temizleVeYaz(p.tutarKutusu()->alan(), metin);
    }
    std::vector<FirmaGrubu> gruplar;
};

// The balance box subtracts earlier payments; with none there is nothing to
// subtract, and an overpayment is told as such.
TEST_F(JovaOdemeDialog, TheBalanceSubtractsOnlyPaymentsThatWereMade)
{
    struct Durum
    {
        qint64 birikmis, odenen;
        QString onceki, sonEtiket, son;
    };
    const std::vector<Durum> durumlar{
        {5200, 0, money::formatTl(0), u"Ödenecek kalan"_s, money::formatTl(5200)},
        {5200, 3000, u"−"_s + money::formatTl(3000), u"Ödenecek kalan"_s, money::formatTl(2200)},
        {5200, 6000, u"−"_s + money::formatTl(6000), u"Fazla ödenen"_s, money::formatTl(800)},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.odenen);
        FirmaGrubu g = gruplar[0];
        g.birikmis = c.birikmis;
        g.odenen = c.odenen;
        BakiyeOzeti o(g);
        QStringList satirlar;
        for (const QWidget* w : o.findChildren<QWidget*>(u"bakiyeSatiri"_s))
            satirlar << w->property("etiket").toString() + u": "_s + w->property("deger").toString();
        ASSERT_EQ(satirlar.size(), 3);
        EXPECT_EQ(satirlar[1], u"Önceki ödemeler: "_s + c.onceki);
        EXPECT_EQ(satirlar[2], c.sonEtiket + u": "_s + c.son);
    }
}

TEST_F(JovaOdemeDialog, AmountsAreReadAsACashierTypesThem)
{
    struct Durum
    {
        const char* metin;
        std::optional<qint64> kurus; // none: "Kaydet" stays off
    };
    const std::vector<Durum> durumlar{
        {"12,5", 1250}, {"12,50", 1250}, {"12.50", 1250}, {"1.500", 150000}, {"1.500,75", 150075}, {"abc", std::nullopt},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.metin);
        OdemeDialog p(*d, gruplar, gruplar[0].anahtar, pencere.get());
        yazVe(p, QString::fromUtf8(c.metin));
        EXPECT_EQ(p.tutar(), c.kurus);
        EXPECT_EQ(p.kaydetDugmesi()->isEnabled(), c.kurus.has_value());
    }

    // What does not reach a kuruş, or nothing at all, is refused and the
    // dialog stays.
    for (const char* metin : {"0,004", "0", ""}) {
        SCOPED_TRACE(metin);
        const qsizetype once = d->simOdemeleri.size();
        OdemeDialog p(*d, gruplar, gruplar[0].anahtar, pencere.get());
        yazVe(p, QString::fromUtf8(metin));
        p.kaydetDugmesi()->click();
        EXPECT_EQ(d->simOdemeleri.size(), once);
        if (p.kaydetDugmesi()->isEnabled()) {
            EXPECT_EQ(p.retYazisi()->text(), u"Tutar sıfırdan büyük olmalı.");
            EXPECT_FALSE(p.retYazisi()->isHidden());
        }
        EXPECT_TRUE(p.bildirim().isEmpty());
    }
}

TEST_F(JovaOdemeDialog, ASwitchOfGroupReplacesATypedAmountWithItsSuggestion)
{
    OdemeDialog p(*d, gruplar, std::nullopt, pencere.get());
    EXPECT_EQ(p.secili().gorunenAd(), gruplar[0].gorunenAd());
    EXPECT_EQ(p.tutarKutusu()->alan()->text(), money::alanMetni(gruplar[0].oneri()));
    yazVe(p, u"77"_s);
    p.grupSec(2);
    EXPECT_EQ(p.secili().gorunenAd(), u"Salonun kendi makineleri");
    EXPECT_EQ(p.tutar(), gruplar[2].oneri());
    EXPECT_EQ(p.tutarKutusu()->alan()->text(), money::alanMetni(gruplar[2].oneri()));
    const QStringList y = yazilar(&p);
    EXPECT_TRUE(y.contains(u"Bugüne kadar salonda kalan"_s));
    EXPECT_FALSE(y.join(u' ').contains(u"JOVA"_s));
}

TEST_F(JovaOdemeDialog, DatesStayBetweenTheFirstDayOf2024AndToday)
{
    OdemeDialog p(*d, gruplar, gruplar[0].anahtar, pencere.get());
    EXPECT_EQ(p.tarihDugmesi()->text(), u"20.03.2026");
    p.tarihSec(QDate(2026, 3, 21));
    p.tarihSec(QDate(2023, 12, 31));
    EXPECT_EQ(p.tarih().toQDateTime().date(), QDate(2026, 3, 20));
    p.tarihSec(QDate(2025, 11, 2));
    EXPECT_EQ(p.tarih(), Tarih::yerel(2025, 11, 2, 14, 30));
    EXPECT_EQ(p.tarihDugmesi()->text(), u"02.11.2025");

    bool gordu = false;
    dialogda<TarihSecDialog>([&](TarihSecDialog* t) {
        gordu = true;
        EXPECT_EQ(t->takvim()->minimumDate(), QDate(2024, 1, 1));
        EXPECT_EQ(t->takvim()->maximumDate(), QDate(2026, 3, 20));
        EXPECT_EQ(t->takvim()->selectedDate(), QDate(2025, 11, 2));
        t->reject();
    });
    p.tarihDugmesi()->click();
    EXPECT_TRUE(gordu);
    EXPECT_EQ(p.tarih(), Tarih::yerel(2025, 11, 2, 14, 30));
}

TEST_F(JovaOdemeDialog, KaydetPressedTwiceSavesOnceForTheFirmAndTellsIt)
{
    const qsizetype once = d->simOdemeleri.size();
    OdemeDialog p(*d, gruplar, u"f1"_s, pencere.get());
    ASSERT_EQ(p.secili().gorunenAd(), u"Hız Sim");
    yazVe(p, u"1.500"_s);
    p.aciklamaKutusu()->metinAyarla(u"  Mart payı  "_s);
    shell_test::yaz(p.aciklamaKutusu()->satirAlani(), u" "_s);
    p.kaydetDugmesi()->click();
    p.kaydetDugmesi()->click();
    p.kaydet();
    ASSERT_EQ(d->simOdemeleri.size(), once + 1);
    const json::Okuyucu o(d->simOdemeleri[once]);
    EXPECT_EQ(json::jInt(o["tutar"]), 150000);
    EXPECT_EQ(json::jStr(o["firmaUid"]), u"f1");
    EXPECT_EQ(json::jStrs(o["kiraIds"]), (QStringList{u"r1"_s, u"r2"_s}));
    EXPECT_EQ(json::jStrs(o["makineler"]), (QStringList{u"Sim Pro"_s, u"Sim Lite"_s}));
    EXPECT_EQ(json::jInt(o["toplamPay"]), gruplar[1].anahtar == u"f1"_s ? gruplar[1].birikmis : gruplar[0].birikmis);
    EXPECT_FALSE(json::jBool(o["bulut"], true));
    EXPECT_EQ(p.bildirim(), u"Hız Sim: "_s + money::formatTl(150000)
                                + u" ödeme 20.03.2026 tarihiyle kaydedildi. Firmaya zelvanto JOVA'dan onay için "
                                  u"gönderiliyor."_s);
}

} // namespace
