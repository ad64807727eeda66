// The secondary register's bill screen driven offscreen against a real main
// register on loopback: payments in each mode, the closing actions, and a
// bill that was closed and opened anew behind the screen's back.

#include "features/ek_dare/ek_dare_hesap.h"
#include "core/money/money.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "ui/ek_dare_ortak_yardim.h"
#include "ui/goruntu_yardim.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

const QString degisti = u"Bu masanın hesabı değişti. Ekranı kapatıp yeniden aç."_s;

class EkDareHesap : public EkDareEkranTest
{
public:
    void SetUp() override
    {
        EkDareEkranTest::SetUp();
        ayar.moduller[Modul::ucretsizKapatma] = true;
        ayar.moduller[Modul::veresiye] = true;
        Musteri ayse;
        ayse.id = u"m1"_s;
        ayse.ad = u"Ayşe Kaya"_s;
        ayse.limit = 5000;
        d->musteriler.ekle(ayse);
    }
    void TearDown() override
    {
        ekranlar.clear();
        EkDareEkranTest::TearDown();
    }

    // A table with two teas and a toast, its time stopped for the bill.
    json::Object hazirMasa(const char* masaId, bool durdur = true)
    {
        ac(masaId);
        const QString m = QString::fromUtf8(masaId);
        EXPECT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(m)}, {"urun", "cay"}, {"adet", 2}}), "ok"));
        EXPECT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(m)}, {"urun", "tost"}}), "ok"));
        const json::Object c = gonder(durdur ? u"durdur"_s : u"hesap"_s, json::Object{{"masa", json::str(m)}});
        EXPECT_TRUE(bayrak(c, "ok")) << json::yaz(c);
        return json::jMap(json::Okuyucu(c)["hesap"]);
    }

    EkDareHesapEkrani* ekranAc(const char* masaId, const json::Object& h, int genislik = 1200)
    {
        const QString m = QString::fromUtf8(masaId);
        auto e = std::make_unique<EkDareHesapEkrani>(*istemci, m, d->stationById(m)->name, h);
        e->resize(genislik, 820);
        e->show();
        QObject::connect(e.get(), &EkDareHesapEkrani::kapandi, e.get(), [this](const QString& s) { mesajlar << s; });
        ekranlar.push_back(std::move(e));
        return ekranlar.back().get();
    }

    // Waits until the screen has no command in flight.
    static void bekle(EkDareHesapEkrani* e)
    {
        QTest::qWait(50);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !e->mesgul(); }, 10000));
        QCoreApplication::processEvents();
    }
    static QString bildirim(QWidget* w) { return BildirimKutusu::pencereninki(w)->gorunen(); }
    static QPushButton* basliyan(QWidget* w, const QString& bas)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text().startsWith(bas) && b->isVisible())
                return b;
        return nullptr;
    }
    static QString grupAnahtariAd(const json::Object& h, const QString& ad)
    {
        for (const json::Object& g : json::jMaps(json::Okuyucu(h)["gruplar"]))
            if (metin(g, "ad") == ad)
                return grupAnahtari(g);
        return QString();
    }

    const Bill& fatura(const char* masaId) { return d->oturumlar.find(QString::fromUtf8(masaId))->bill; }

    std::vector<std::unique_ptr<EkDareHesapEkrani>> ekranlar;
    QStringList mesajlar;
};

TEST_F(EkDareHesap, PaymentsInEachModeAndMethodReachTheMainRegister)
{
    struct Satir
    {
        const char* masa;
        Mod mod;
        const char* yontem;
        std::function<void(EkDareHesapEkrani*)> hazirla;
        qint64 alinan;
        PayMethod yontemi;
    };
    const QList<Satir> satirlar{
        {"ps1", Mod::tamami, "nakit", {}, 0, PayMethod::nakit},
        {"ps2", Mod::kisiye, "kart", [](EkDareHesapEkrani* e) { e->kisiAyarla(3); }, -3, PayMethod::kart},
        {"ps3", Mod::kalem, "havale",
         [](EkDareHesapEkrani* e) { e->secimAyarla(grupAnahtariAd(e->hesap(), u"Çay"_s), 1); }, 1500,
         PayMethod::havale},
        {"pc1", Mod::tutar, "nakit",
         [](EkDareHesapEkrani* e) {
             e->kisiAlani()->setText(u"  Ali "_s);
             e->tutarYaz(1250);
         },
         1250, PayMethod::nakit},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.masa);
        const json::Object h = hazirMasa(s.masa);
        const qint64 kalan = sayi(h, "kalan");
        EkDareHesapEkrani* e = ekranAc(s.masa, h);
        e->modSec(s.mod);
        e->yontemSec(QString::fromUtf8(s.yontem));
        if (s.hazirla)
            s.hazirla(e);
        QPushButton* al = e->findChild<QPushButton*>(u"odemeAl"_s);
        ASSERT_TRUE(al);
        ASSERT_TRUE(al->isEnabled()) << al->text().toStdString();
        al->click();
        bekle(e);
        const json::Object paylar = json::jMap(json::Okuyucu(h)["kisiPaylari"]);
        const qint64 beklenen = s.alinan == 0 ? kalan : s.alinan < 0 ? sayi(paylar, "3") : s.alinan;
        const auto& odemeler = fatura(s.masa).payments();
        ASSERT_EQ(odemeler.size(), 1) << bildirim(e).toStdString();
        EXPECT_EQ(odemeler[0].amount, beklenen);
        EXPECT_EQ(odemeler[0].method, s.yontemi);
        // The payment shows in the fresh view; the selection and fields are
        // emptied while the mode stays.
        EXPECT_EQ(sayi(e->hesap(), "odenen"), odemeler[0].amount);
        EXPECT_TRUE(e->odeme().secim.isEmpty());
        EXPECT_TRUE(e->tutarAlani()->text().isEmpty());
        EXPECT_TRUE(e->kisiAlani()->text().isEmpty());
        EXPECT_EQ(e->odeme().mod, s.mod);
        if (s.mod == Mod::tutar) {
            EXPECT_EQ(odemeler[0].kisi.value_or(QString()), u"Ali"_s);
        }
    }
    // The whole remainder paid: only closing is left.
    const qint64 fatura0 = fatura("ps1").payments().value(0).amount;
    EkDareHesapEkrani* ilk = ekranlar[0].get();
    EXPECT_TRUE(ilk->findChild<QPushButton*>(u"hesabiKapat"_s)->isEnabled());
    EXPECT_EQ(ilk->findChild<QPushButton*>(u"odemeAl"_s)->text(), u"Hesabın tamamı ödendi"_s);
    EXPECT_FALSE(basliyan(ilk, u"Ödemeyi ana kasa alsın"_s));
    ilk->findChild<QPushButton*>(u"hesabiKapat"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000));
    EXPECT_EQ(mesajlar.last(), u"Masa 1 hesabı kapandı · "_s + money::formatTl(fatura0));
    EXPECT_FALSE(d->oturumlar.find(u"ps1"_s));
}

TEST_F(EkDareHesap, EveryPathRefusesABillThatWasClosedAndOpenedAgain)
{
    const json::Object eski = hazirMasa("ps1");
    EkDareHesapEkrani* e = ekranAc("ps1", eski);
    // Behind the screen's back the guest paid at the main register and a
    // new guest sat down.
    ASSERT_TRUE(bayrak(komut(u"odemeAl"_s, json::Object{{"masa", "ps1"}, {"mod", "tamami"}, {"tutar", sayi(eski, "kalan")}}),
                       "ok"));
    ASSERT_TRUE(bayrak(komut(u"kapat"_s, json::Object{{"masa", "ps1"}}), "ok"));
    ac("ps1");
    ASSERT_TRUE(bayrak(komut(u"urun"_s, json::Object{{"masa", "ps1"}, {"urun", "cay"}}), "ok"));
    const QList<BillLine> yeniKalemler = fatura("ps1").lines();
    const auto ayni = [&] {
        EXPECT_EQ(fatura("ps1").lines(), yeniKalemler);
        EXPECT_TRUE(fatura("ps1").payments().isEmpty());
        ASSERT_TRUE(d->oturumlar.find(u"ps1"_s));
    };
    const QString cay = grupAnahtariAd(eski, u"Çay"_s);

    // The command step.
    e->findChild<QWidget*>(u"grup:"_s + cay)->findChild<QToolButton*>(u"adetArti"_s)->click();
    bekle(e);
    EXPECT_EQ(bildirim(e), degisti);
    ayni();
    // The approval command.
    e->findChild<QWidget*>(u"grup:"_s + cay)->findChild<QToolButton*>(u"adetEksi"_s)->click();
    bekle(e);
    EXPECT_EQ(bildirim(e), degisti);
    ayni();
    // A payment.
    e->findChild<QPushButton*>(u"odemeAl"_s)->click();
    bekle(e);
    EXPECT_EQ(bildirim(e), degisti);
    ayni();
    // The direct approvals: free close, short payment, discount.
    yanitla({
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"Hizmet şikayeti"_s)
                    c->click();
            bas(p, u"Ücretsiz kapat"_s);
        },
        [](QWidget* p) {
            p->findChild<QLineEdit*>(u"alinan"_s)->setText(u"10"_s);
            bas(p, u"Eksik ödemeyle kapat"_s);
        },
        [](QWidget* p) {
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"5"_s);
            bas(p, u"Tamam"_s);
        },
        [](QWidget* p) {
            auto* s = qobject_cast<UrunSecici*>(p);
            s->artir(u"tost"_s);
            s->ekleDugmesi()->click();
        },
    });
    for (const QString& d : {u"Ücretsiz kapat"_s, u"Eksik ödeme"_s, u"İndirim"_s}) {
        SCOPED_TRACE(d.toStdString());
        QPushButton* b = basliyan(e, d);
        ASSERT_TRUE(b);
        b->click();
        QTest::qWait(1500);
        bekle(e);
        ayni();
    }
    // The product sender.
    istemci->yenile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return istemci->durum().has_value(); }, 8000));
    basliyan(e, u"Ürün"_s)->click();
    QTest::qWait(1500);
    bekle(e);
    ayni();
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(EkDareHesap, DISABLED_ShortPaymentFreeCloseAndMovingTheRemainderCloseTheScreen)
{
    // Short payment: "1.500" is not 1,5 TL, so it is not below 55 TL.
    {
        const json::Object h = hazirMasa("ps1");
        EkDareHesapEkrani* e = ekranAc("ps1", h);
        bool gecerliMiydi = true;
        QString eksikYazisi;
        yanitla({
            [&](QWidget* p) {
                auto* alan = p->findChild<QLineEdit*>(u"alinan"_s);
                alan->setText(u"1.500"_s);
                gecerliMiydi = dugme(p, u"Eksik ödemeyle kapat"_s)->isEnabled();
                alan->setText(u"50,5"_s);
                eksikYazisi = p->findChild<QLabel*>(u"eksik"_s)->text();
                bas(p, u"Eksik ödemeyle kapat"_s);
            },
            // Kerem may not close short: Mert approves.
            [](QWidget* p) {
                auto* o = qobject_cast<OnayPenceresi*>(p);
                for (Secim* c : o->cipler())
                    if (c->etiket() == u"Mert"_s)
                        c->click();
                QTest::keyClicks(o->pinKutusu()->satirAlani(), u"2222"_s);
                o->onaylaDugmesi()->click();
            },
        });
        basliyan(e, u"Eksik ödeme"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000)) << bildirim(e).toStdString();
        EXPECT_FALSE(gecerliMiydi);
        EXPECT_EQ(eksikYazisi, u"Eksik: 4,50 TL"_s);
        EXPECT_EQ(mesajlar.last(), u"Masa 1 eksik ödemeyle kapandı · 50,50 TL alındı"_s);
        EXPECT_FALSE(d->oturumlar.find(u"ps1"_s));
    }
    // Free close with a reason and an empty note.
    {
        const json::Object h = hazirMasa("ps2");
        EkDareHesapEkrani* e = ekranAc("ps2", h);
        bool basta = true;
        yanitla({
            [&](QWidget* p) {
                basta = dugme(p, u"Ücretsiz kapat"_s)->isEnabled();
                for (Secim* c : p->findChildren<Secim*>())
                    if (c->etiket() == u"Uzun bekleme / gecikme"_s)
                        c->click();
                bas(p, u"Ücretsiz kapat"_s);
            },
            [](QWidget* p) {
                auto* o = qobject_cast<OnayPenceresi*>(p);
                for (Secim* c : o->cipler())
                    if (c->etiket() == u"Deniz"_s)
                        c->click();
                if (o->pinKutusu())
                    QTest::keyClicks(o->pinKutusu()->satirAlani(), u"1111"_s);
                o->onaylaDugmesi()->click();
            },
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Ücretsiz kapat"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 10000)) << bildirim(e).toStdString();
        EXPECT_FALSE(basta);
        EXPECT_EQ(mesajlar.last(), u"Masa 2 ücretsiz kapatıldı"_s);
    }
    // Moving the remainder: the screen's own table is never offered.
    {
        hazirMasa("pc1", false);
        const json::Object h = hazirMasa("ps3");
        istemci->yenile();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (!istemci->durum())
                return false;
            int acik = 0;
            for (const json::Object& m : json::jMaps(json::Okuyucu(*istemci->durum())["masalar"]))
                acik += metin(m, "durum") != u"bos"_s;
            return acik == 2;
        }, 8000));
        EkDareHesapEkrani* e = ekranAc("ps3", h);
        QStringList adaylar;
        yanitla({
            [&](QWidget* p) {
                for (Secim* c : p->findChildren<Secim*>())
                    adaylar << c->etiket();
                p->findChildren<Secim*>().first()->click();
            },
            [](QWidget* p) { bas(p, u"Aktar ve kapat"_s); },
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Kalanı başka masaya aktar"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 10000)) << bildirim(e).toStdString();
        EXPECT_EQ(adaylar, QStringList{u"PC 1"_s});
        EXPECT_EQ(mesajlar.last(), u"Kalan 55 TL PC 1 hesabına aktarıldı"_s);
    }
}

TEST_F(EkDareHesap, CreditNeedsAnApproverAndItsLimitOpensTheWarning)
{
    const json::Object h = hazirMasa("ps1");
    EkDareHesapEkrani* e = ekranAc("ps1", h);
    QString uyari;
    yanitla({
        // Choosing credit without a customer opens the picker at once.
        [](QWidget* p) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return p->findChild<QPushButton*>(u"musteri"_s); }, 8000));
            p->findChild<QPushButton*>(u"musteri"_s)->click();
        },
        [](QWidget* p) {
            auto* o = qobject_cast<OnayPenceresi*>(p);
            ASSERT_TRUE(o);
            for (Secim* c : o->cipler())
                if (c->etiket() == u"Mert"_s)
                    c->click();
            QTest::keyClicks(o->pinKutusu()->satirAlani(), u"2222"_s);
            o->onaylaDugmesi()->click();
        },
        [&](QWidget* p) {
            uyari = yazilar(p).join(u'|');
            bas(p, u"Tamam"_s);
        },
    });
    e->yontemSec(u"veresiye"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !metin(json::jMap(json::Okuyucu(e->hesap())["musteri"]), "id").isEmpty(); },
                                10000));
    bekle(e);
    QPushButton* al = e->findChild<QPushButton*>(u"odemeAl"_s);
    EXPECT_EQ(al->text(), u"Veresiye yaz · "_s + money::formatTl(sayi(e->hesap(), "kalan")) + u" · Ayşe Kaya"_s);
    al->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !uyari.isEmpty(); }, 10000));
    EXPECT_TRUE(uyari.contains(u"Veresiye limiti aşıldı"_s)) << uyari.toStdString();
    EXPECT_TRUE(fatura("ps1").payments().isEmpty());
}

TEST_F(EkDareHesap, PicturesOfTheScreen)
{
    const json::Object isliyor = hazirMasa("ps1", false);
    EkDareHesapEkrani* e = ekranAc("ps1", isliyor);
    EXPECT_TRUE(e->findChild<QWidget*>(u"sureIsliyor"_s));
    goruntu::kaydet(e, u"ek_dare_hesap_isliyor"_s, false);
    basliyan(e, u"Süreyi durdur"_s)->click();
    bekle(e);
    ASSERT_TRUE(e->findChild<QWidget*>(u"odemePaneli"_s));
    e->modSec(Mod::kalem);
    e->secimAyarla(grupAnahtariAd(e->hesap(), u"Çay"_s), 1);
    goruntu::kaydet(e, u"ek_dare_hesap_durdu"_s, false);
    e->resize(859, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(e->findChild<QWidget*>(u"tekSutun"_s));
    goruntu::kaydet(e, u"ek_dare_hesap_durdu_dar"_s, false);
    e->resize(860, 900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(e->findChild<QWidget*>(u"tekSutun"_s));
    e->resize(1200, 820);
    e->modSec(Mod::tutar);
    e->kisiAlani()->setText(u"Ali"_s);
    e->tutarYaz(2000);
    e->findChild<QPushButton*>(u"odemeAl"_s)->click();
    bekle(e);
    e->modSec(Mod::tamami);
    e->findChild<QPushButton*>(u"odemeAl"_s)->click();
    bekle(e);
    goruntu::kaydet(e, u"ek_dare_hesap_odendi"_s, false);
    e->resize(700, 1000);
    goruntu::kaydet(e, u"ek_dare_hesap_odendi_dar"_s, false);
}

} // namespace
