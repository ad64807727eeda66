// The secondary register's bill screen driven offscreen against a real main
// register on loopback: payments in each mode, the closing actions, a bill
// that was closed and opened anew behind the screen's back, and pictures of
// the screen and its dialogs.

#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "core/money/money.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_screen.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "ui/ek_dare_ortak_yardim.h"
#include "ui/goruntu_yardim.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QToolButton>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

const QString degisti = u"Bu masanın hesabı değişti. Ekranı kapatıp yeniden aç."_s;

// The free or short close's dialog on either register, answered with the
// first reason, or 20 TL in cash taken; a dialog left open is a failure.
void kapanisPenceresiniCevapla(QWidget* p, bool ucretsiz)
{
    if (auto* u = qobject_cast<UcretsizPenceresi*>(p)) {
        u->sebepCipleri().first()->click();
        u->tamamDugmesi()->click();
    } else if (auto* e = qobject_cast<EksikPenceresi*>(p)) {
        QTest::keyClicks(e->tutarKutusu()->alan(), u"20"_s);
        e->yontemCipi(PayMethod::nakit)->click();
        e->eksikDugmesi()->click();
    } else if (ucretsiz) {
        for (Secim* s : p->findChildren<Secim*>())
            if (s->etiket() == u"Uzun bekleme / gecikme"_s)
                s->click();
        EkDareEkranTest::bas(p, u"Ücretsiz kapat"_s);
    } else {
        p->findChild<QLineEdit*>(u"alinan"_s)->setText(u"20"_s);
        EkDareEkranTest::bas(p, u"Eksik ödemeyle kapat"_s);
    }
    if (p->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        QMetaObject::invokeMethod(p, "reject", Qt::QueuedConnection);
    }
}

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
    // The button as soon as it can be pressed: the screen's own refresh may
    // hold it greyed for a moment.
    static QPushButton* basilabilir(QWidget* w, const QString& bas)
    {
        QPushButton* b = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                b = basliyan(w, bas);
                return b && b->isEnabled();
            },
            10000))
            << bas.toStdString();
        return b;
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

TEST_F(EkDareHesap, EveryOtherCommandOfTheScreenIsRefusedForANewGuestsBill)
{
    for (Modul m : {Modul::ekipman})
        ayar.moduller[m] = true;
    d->ekipmanlar.ekle(Ekipman{u"kulaklik"_s, u"Kulaklık"_s, 2000, false});
    const json::Object eski = hazirMasa("ps1");
    hazirMasa("pc1", false);
    // The guest paid at the main register and a new guest sat down.
    ASSERT_TRUE(bayrak(komut(u"odemeAl"_s, json::Object{{"masa", "ps1"}, {"mod", "tamami"}, {"tutar", sayi(eski, "kalan")}}),
                       "ok"));
    ASSERT_TRUE(bayrak(komut(u"kapat"_s, json::Object{{"masa", "ps1"}}), "ok"));
    ac("ps1");
    ASSERT_TRUE(bayrak(komut(u"urun"_s, json::Object{{"masa", "ps1"}, {"urun", "cay"}}), "ok"));
    ASSERT_TRUE(durumBekle([](const json::Object& d) {
        int acik = 0;
        for (const json::Object& m : json::jMaps(json::Okuyucu(d)["masalar"]))
            acik += metin(m, "durum") != u"bos"_s;
        return acik == 2 && !json::jMap(json::Okuyucu(d)["ekHizmet"]).empty();
    }));
    const Bill yeni = fatura("ps1");

    const json::Object ayse = nesne(R"({"id":"m1","ad":"Ayşe Kaya","borc":0,"bakiye":0,"puan":6000})");
    const auto tikla = [](const QString& bas) {
        return [bas](EkDareHesapEkrani* e) {
            QPushButton* b = basliyan(e, bas);
            ASSERT_TRUE(b) << bas.toStdString();
            ASSERT_TRUE(b->isEnabled()) << bas.toStdString();
            b->click();
        };
    };
    struct Satir
    {
        const char* ne;
        std::function<void(json::Object&)> gorunum;
        std::function<void(EkDareHesapEkrani*)> eylem;
        std::vector<std::function<void(QWidget*)>> cevaplar;
        bool bildirimVar = true;
    };
    const QList<Satir> satirlar{
        {"refresh", [](json::Object& h) { h["sureIsliyor"] = true; }, [](EkDareHesapEkrani* e) { e->yenile(); }, {}},
        {"stop", [](json::Object& h) { h["sureIsliyor"] = true; }, tikla(u"Süreyi durdur"_s), {}},
        {"resume", {}, tikla(u"▶ Süreye devam"_s), {}},
        {"customer", {}, tikla(u"Müşteri bağla"_s),
         {[](QWidget* p) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return p->findChild<QPushButton*>(u"musteri"_s); }, 8000));
             p->findChild<QPushButton*>(u"musteri"_s)->click();
         }}},
        {"points",
         [&](json::Object& h) {
             h["musteri"] = ayse;
             h["kullanilabilirPuan"] = 6000;
         },
         tikla(u"Puan "_s), {[](QWidget* p) { bas(p, u"Tamam"_s); }}},
        {"undo payment",
         [](json::Object& h) {
             h["odemeler"] = json::Array{nesne(R"({"no":1,"yontem":"Nakit","mod":"tutar","tutar":1000})")};
             h["odenen"] = 1000;
         },
         tikla(u"Geri al"_s), {}},
        {"to the main register", {}, tikla(u"Ödemeyi ana kasa alsın"_s), {}},
        {"close", [](json::Object& h) { h["tamam"] = true; }, tikla(u"Hesabı kapat"_s), {}},
        {"close with points",
         [](json::Object& h) {
             h["tamam"] = true;
             h["veresiyePuani"] = 500;
         },
         tikla(u"Hesabı kapat"_s), {[](QWidget* p) { bas(p, u"Onay iste"_s); }}},
        {"credit", [&](json::Object& h) { h["musteri"] = ayse; }, tikla(u"Veresiye ekle"_s),
         {[](QWidget* p) { bas(p, u"Veresiye yaz"_s); }}},
        {"move the remainder", {}, tikla(u"Kalanı başka masaya aktar"_s),
         {[](QWidget* p) { p->findChildren<Secim*>().first()->click(); },
          [](QWidget* p) { bas(p, u"Aktar ve kapat"_s); }}},
        // The extra-service dialog shows the refusal itself.
        {"equipment", {}, tikla(u"Ek hizmet"_s),
         {[](QWidget* p) {
             p->findChild<QWidget*>(u"ekipman:kulaklik"_s)->findChild<QCheckBox*>()->click();
             ASSERT_TRUE(QTest::qWaitFor([&] { return BildirimKutusu::pencereninki(p)->gorunen() == degisti; }, 8000));
             bas(p, u"Kapat"_s);
         }},
         false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ne);
        json::Object h = eski;
        if (s.gorunum)
            s.gorunum(h);
        EkDareHesapEkrani* e = ekranAc("ps1", h);
        if (!s.cevaplar.empty())
            yanitla(s.cevaplar);
        s.eylem(e);
        QTest::qWait(300);
        bekle(e);
        if (s.bildirimVar) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return bildirim(e) == degisti; }, 8000)) << bildirim(e).toStdString();
        }
        QTest::qWait(200);
        ASSERT_TRUE(d->oturumlar.find(u"ps1"_s));
        EXPECT_EQ(fatura("ps1").lines(), yeni.lines());
        EXPECT_TRUE(fatura("ps1").payments().isEmpty());
        EXPECT_FALSE(oturumu("ps1").endedAt);
        EXPECT_TRUE(oturumu("ps1").ekipmanlar.isEmpty());
        EXPECT_FALSE(oturumu("ps1").musteriId.has_value());
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(u'|').toStdString();
        e->hide();
    }
    EXPECT_TRUE(d->oturumlar.find(u"pc1"_s));
}

TEST_F(EkDareHesap, ShortPaymentFreeCloseAndMovingTheRemainderCloseTheScreen)
{
    // Each table holds two teas (2 × 15 TL) and a toast (40 TL); its time is
    // stopped the minute it was opened, inside the free-cancel minutes, so
    // play adds nothing and the remainder is 70 TL.
    const auto yoneticiOnaylar = [](QWidget* p) {
        auto* o = qobject_cast<OnayPenceresi*>(p);
        ASSERT_TRUE(o);
        for (Secim* c : o->cipler())
            if (c->etiket() == u"Deniz"_s)
                c->click();
        ASSERT_TRUE(o->pinKutusu());
        QTest::keyClicks(o->pinKutusu()->satirAlani(), u"1111"_s);
        o->onaylaDugmesi()->click();
    };
    // Short payment: "1.500" is fifteen hundred lira, not 1,5 TL, so it is
    // not below the remainder.
    {
        const json::Object h = hazirMasa("ps1");
        ASSERT_EQ(sayi(h, "kalan"), 7000);
        EkDareHesapEkrani* e = ekranAc("ps1", h);
        bool gecerliMiydi = true;
        bool bostaGecerliMiydi = true;
        QString eksikYazisi;
        yanitla({
            [&](QWidget* p) {
                auto* alan = p->findChild<QLineEdit*>(u"alinan"_s);
                bostaGecerliMiydi = dugme(p, u"Eksik ödemeyle kapat"_s)->isEnabled();
                alan->setText(u"1.500"_s);
                gecerliMiydi = dugme(p, u"Eksik ödemeyle kapat"_s)->isEnabled();
                alan->setText(u"50,5"_s);
                eksikYazisi = p->findChild<QLabel*>(u"eksik"_s)->text();
                bas(p, u"Eksik ödemeyle kapat"_s);
            },
            // Kerem may not close short: only a manager approves.
            yoneticiOnaylar,
        });
        basliyan(e, u"Eksik ödeme"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000)) << bildirim(e).toStdString();
        EXPECT_FALSE(bostaGecerliMiydi);
        EXPECT_FALSE(gecerliMiydi);
        EXPECT_EQ(eksikYazisi, u"Eksik: 19,50 TL"_s);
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
            yoneticiOnaylar,
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Ücretsiz kapat"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 10000)) << bildirim(e).toStdString();
        EXPECT_FALSE(basta);
        EXPECT_EQ(mesajlar.last(), u"Masa 2 ücretsiz kapatıldı"_s);
        EXPECT_FALSE(d->oturumlar.find(u"ps2"_s));
    }
    // Moving the remainder: the screen's own table is never offered.
    {
        hazirMasa("pc1", false);
        const json::Object h = hazirMasa("ps3");
        ASSERT_TRUE(durumBekle([](const json::Object& d) {
            int acik = 0;
            for (const json::Object& m : json::jMaps(json::Okuyucu(d)["masalar"]))
                acik += metin(m, "durum") != u"bos"_s;
            return acik == 2;
        }));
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
        EXPECT_EQ(mesajlar.last(), u"Kalan 70 TL PC 1 hesabına aktarıldı"_s);
        EXPECT_FALSE(d->oturumlar.find(u"ps3"_s));
        EXPECT_EQ(fatura("pc1").remaining(), 2 * 7000);
    }
}

TEST_F(EkDareHesap, ChangesAndClosingsOnTheScreenReachTheMainRegister)
{
    ayar.moduller[Modul::sadakat] = true;
    Musteri cem;
    cem.id = u"m3"_s;
    cem.ad = u"Cem Yılmaz"_s;
    d->musteriler.ekle(cem);
    ASSERT_EQ(MusteriIslemleri::puanDuzelt(*d, u"m3"_s, 6000), std::nullopt);
    const auto onaylar = [](const QString& kim, const QString& pin) {
        return [kim, pin](QWidget* p) {
            auto* o = qobject_cast<OnayPenceresi*>(p);
            ASSERT_TRUE(o);
            for (Secim* c : o->cipler())
                if (c->etiket() == kim)
                    c->click();
            ASSERT_TRUE(o->pinKutusu());
            QTest::keyClicks(o->pinKutusu()->satirAlani(), pin);
            o->onaylaDugmesi()->click();
        };
    };
    const auto adet = [&](const char* masaId, const QString& baslik) {
        qint64 n = 0;
        for (const BillLine& l : fatura(masaId).lines())
            n += l.title == baslik;
        return n;
    };
    const auto musterili = [&](const char* masaId) {
        const json::Object c = gonder(u"musteriBagla"_s, json::Object{{"masa", json::str(QString::fromUtf8(masaId))},
                                                                      {"musteri", "m3"}});
        EXPECT_TRUE(bayrak(c, "ok")) << json::yaz(c);
        return json::jMap(json::Okuyucu(c)["hesap"]);
    };

    // One line more, then one less behind an approval; a discount behind a
    // manager's approval.
    {
        EkDareHesapEkrani* e = ekranAc("ps1", hazirMasa("ps1"));
        const auto grupDugmesi = [&](const char* ad) {
            return e->findChild<QWidget*>(u"grup:"_s + grupAnahtariAd(e->hesap(), u"Çay"_s))
                ->findChild<QToolButton*>(QString::fromUtf8(ad));
        };
        grupDugmesi("adetArti")->click();
        bekle(e);
        EXPECT_EQ(adet("ps1", u"Çay"_s), 3);
        EXPECT_EQ(sayi(e->hesap(), "kalan"), 8500);
        yanitla({onaylar(u"Mert"_s, u"2222"_s)});
        grupDugmesi("adetEksi")->click();
        QTest::qWait(300);
        bekle(e);
        EXPECT_EQ(adet("ps1", u"Çay"_s), 2);
        EXPECT_EQ(sayi(e->hesap(), "kalan"), 7000);
        yanitla({
            [](QWidget* p) {
                p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"10"_s);
                bas(p, u"Tamam"_s);
            },
            onaylar(u"Deniz"_s, u"1111"_s),
        });
        basliyan(e, u"İndirim"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sayi(e->hesap(), "kalan") == 6000; }, 10000)) << bildirim(e).toStdString();
        bekle(e);
        EXPECT_EQ(adet("ps1", u"İndirim"_s), 1);
        EXPECT_TRUE(mesajlar.isEmpty());
    }
    // Points spent on the bill, the rest written to credit, and the close
    // with the points that credit earns, approved by a manager.
    {
        hazirMasa("ps2");
        EkDareHesapEkrani* e = ekranAc("ps2", musterili("ps2"));
        QString soru;
        yanitla({[&](QWidget* p) {
            soru = p->findChild<MetinKutusu*>(u"tutar"_s)->metin();
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"10"_s);
            bas(p, u"Tamam"_s);
        }});
        ASSERT_TRUE(basliyan(e, u"Puan 60 TL · kullan"_s));
        basliyan(e, u"Puan 60 TL · kullan"_s)->click();
        QTest::qWait(300);
        bekle(e);
        EXPECT_EQ(soru, u"60"_s);
        EXPECT_EQ(sayi(e->hesap(), "kalan"), 6000) << bildirim(e).toStdString();

        yanitla({
            [](QWidget* p) { bas(p, u"Veresiye yaz"_s); },
            onaylar(u"Mert"_s, u"2222"_s),
            [](QWidget* p) { bas(p, u"Onay iste"_s); },
            onaylar(u"Deniz"_s, u"1111"_s),
        });
        basliyan(e, u"Veresiye ekle"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 15000)) << bildirim(e).toStdString();
        EXPECT_TRUE(mesajlar.last().startsWith(u"Cem Yılmaz 3 TL puan kazandı"_s)) << mesajlar.last().toStdString();
        EXPECT_FALSE(d->oturumlar.find(u"ps2"_s));
        EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"m3"_s), 6000);
    }
    // The same without points: the plain close names the bill's total.
    {
        hazirMasa("ps3");
        EkDareHesapEkrani* e = ekranAc("ps3", musterili("ps3"));
        yanitla({
            [](QWidget* p) { bas(p, u"Veresiye yaz"_s); },
            onaylar(u"Mert"_s, u"2222"_s),
            [](QWidget* p) { bas(p, u"Puansız kapat"_s); },
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Veresiye ekle"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 15000)) << bildirim(e).toStdString();
        EXPECT_EQ(mesajlar.last(), u"Masa 3 hesabı kapandı · 70 TL"_s);
        EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"m3"_s), 13000);
    }
    // A short payment whose shortfall goes to the customer's credit.
    {
        hazirMasa("pc1");
        EkDareHesapEkrani* e = ekranAc("pc1", musterili("pc1"));
        QStringList secililer;
        yanitla({
            [&](QWidget* p) {
                for (Secim* c : p->findChildren<Secim*>())
                    if (c->secili())
                        secililer << c->etiket();
                for (Secim* c : p->findChildren<Secim*>())
                    if (c->etiket() == u"Kalanı Cem Yılmaz veresiyesine yaz"_s)
                        c->click();
                p->findChild<QLineEdit*>(u"alinan"_s)->setText(u"20"_s);
                bas(p, u"Eksik ödemeyle kapat"_s);
            },
            onaylar(u"Mert"_s, u"2222"_s),
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Eksik ödeme"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 15000)) << bildirim(e).toStdString();
        EXPECT_EQ(secililer, (QStringList{u"Nakit"_s, u"Kalan alınmadan kapat"_s}));
        EXPECT_EQ(mesajlar.last(), u"PC 1 eksik ödemeyle kapandı · 20 TL alındı"_s);
        EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"m3"_s), 18000);
    }
    // Points asked for, the manager's approval cancelled: the plain close
    // still goes, and names the discounted total.
    {
        EkDareHesapEkrani* e = ekranAc("ps1", musterili("ps1"));
        yanitla({
            [](QWidget* p) { bas(p, u"Veresiye yaz"_s); },
            onaylar(u"Mert"_s, u"2222"_s),
            [](QWidget* p) { bas(p, u"Onay iste"_s); },
            [](QWidget* p) { bas(p, u"Vazgeç"_s); },
        });
        const qsizetype once = mesajlar.size();
        basliyan(e, u"Veresiye ekle"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajlar.size() > once; }, 15000)) << bildirim(e).toStdString();
        EXPECT_EQ(mesajlar.last(), u"Masa 1 hesabı kapandı · 60 TL"_s);
        EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"m3"_s), 24000);
    }
}

// An approval closes only the remainder it showed. A 900 TL line added by
// the other register between the close's dialog and its approval makes the
// free or short close of a played table or of a quick sale, on the main
// register or on this one, a refusal that reaches the cashier and changes
// nothing; looked at again, the same close goes through for the remainder
// its dialog and its approval now show.
TEST_F(EkDareHesap, AnApprovalClosesOnlyTheRemainderItShowed)
{
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, buyuk), std::nullopt);
    // Kerem holds neither right on either register: every close waits for
    // a manager's approval.
    ayar.secili = personel()[2];
    const QString degistiMetni = u"Hesap bu arada değişti; yeniden bak."_s;
    const struct
    {
        const char* ad;
        bool ucretsiz;   // else short-paid, written off
        bool hizliSatis; // else a console table played 40 minutes
        bool anaKasa;    // else this secondary register
    } durumlar[] = {
        {"free close of a table on the main register", true, false, true},
        {"free close of a quick sale on the main register", true, true, true},
        {"short close of a table on the main register", false, false, true},
        {"short close of a quick sale on the main register", false, true, true},
        {"free close of a table on the secondary register", true, false, false},
        {"free close of a quick sale on the secondary register", true, true, false},
        {"short close of a table on the secondary register", false, false, false},
        {"short close of a quick sale on the secondary register", false, true, false},
    };
    const char* masalar[] = {"ps1", "ps2", "ps3", "pc1"};
    int sonrakiMasa = 0;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        QString id;
        if (c.hizliSatis) {
            const json::Object a = gonder(u"hizliSatisAc"_s, json::Object{});
            ASSERT_TRUE(bayrak(a, "ok")) << json::yaz(a);
            id = metin(a, "id");
        } else {
            id = QString::fromUtf8(masalar[sonrakiMasa++]);
            ac(id.toUtf8().constData());
            saat::ilerletDk(40);
        }
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "cay"}, {"adet", 2}}), "ok"));
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "tost"}}), "ok"));
        const json::Object durdu = gonder(c.hizliSatis ? u"hesap"_s : u"durdur"_s, json::Object{{"masa", json::str(id)}});
        ASSERT_TRUE(bayrak(durdu, "ok")) << json::yaz(durdu);
        const qint64 ilkKalan = fatura(id.toUtf8().constData()).remaining();
        ASSERT_EQ(ilkKalan, c.hizliSatis ? 7000 : 11000);
        const qint64 sonKalan = ilkKalan + 90000;
        const qint64 alinan = c.ucretsiz ? 0 : 2000;

        // The screen of the register that closes; the dialogs' answers
        // differ by register, the 900 TL come from the other one.
        QWidget pencere;
        std::unique_ptr<HesapScreen> ana;
        EkDareHesapEkrani* ek = nullptr;
        bool anaAyrildi = false;
        if (c.anaKasa) {
            pencere.resize(1280, 800);
            ana = std::make_unique<HesapScreen>(*d, ayar, id, false, false, &pencere);
            ana->resize(1280, 800);
            QObject::connect(ana.get(), &HesapScreen::kapat, [&] { anaAyrildi = true; });
            pencere.show();
            QCoreApplication::processEvents();
        } else {
            auto e = std::make_unique<EkDareHesapEkrani>(*istemci, id, d->oturumlar.find(id)->station.name,
                                                         json::jMap(json::Okuyucu(durdu)["hesap"]));
            e->resize(1200, 820);
            e->show();
            QObject::connect(e.get(), &EkDareHesapEkrani::kapandi, e.get(),
                             [this](const QString& m) { mesajlar << m; });
            ekranlar.push_back(std::move(e));
            ek = ekranlar.back().get();
        }
        const auto pencereCevabi = [&](QWidget* p) {
            kapanisPenceresiniCevapla(p, c.ucretsiz);
        };
        QStringList onayYazisi;
        const auto onayla = [&](QWidget* p, bool ekle) {
            onayYazisi = yazilar(p);
            if (ekle && c.anaKasa) {
                const json::Object r =
                    gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "buyuk"}});
                ASSERT_TRUE(bayrak(r, "ok")) << json::yaz(r);
            } else if (ekle) {
                ASSERT_EQ(DareIslemleri::urunEkle(*d, id, buyuk, u"ana kasa"_s), std::nullopt);
            }
            // Either register's approval: the manager's chip, the PIN, "Onayla".
            for (Secim* s : p->findChildren<Secim*>())
                if (s->etiket() == u"Deniz"_s)
                    s->click();
            QCoreApplication::processEvents();
            int pinAlanlari = 0;
            for (QLineEdit* l : p->findChildren<QLineEdit*>())
                if (l->isVisible()) {
                    QTest::keyClicks(l, u"1111"_s);
                    ++pinAlanlari;
                }
            ASSERT_EQ(pinAlanlari, 1);
            bas(p, u"Onayla"_s);
        };
        const auto baslat = [&] {
            const QString ad = c.ucretsiz ? u"Ücretsiz kapat"_s : u"Eksik ödeme"_s;
            if (c.anaKasa) {
                OdemePaneli* p = ana->odemePaneli();
                (c.ucretsiz ? p->ucretsizDugmesi() : p->eksikDugmesi())->click();
            } else {
                QPushButton* b = basilabilir(ek, ad);
                ASSERT_TRUE(b);
                b->click();
            }
        };
        const auto gorulen = [&]() -> QString {
            if (c.anaKasa) {
                auto* k = BildirimKutusu::pencereninki(&pencere);
                return k ? k->gorunen() : QString();
            }
            return bildirim(ek);
        };

        // The bill changes while the approval waits: refused, nothing booked.
        const qsizetype olaySayisi = d->olaylar.size();
        const qsizetype bildirimSayisi = d->bildirimler.size();
        const qsizetype kapananSayisi = d->hesaplar.size();
        yanitla({pencereCevabi, [&](QWidget* p) { onayla(p, true); }});
        baslat();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gorulen() == degistiMetni; }, 10000)) << gorulen().toStdString();
        EXPECT_TRUE(onayYazisi.join(u'|').contains(money::formatTl(ilkKalan))) << onayYazisi.join(u'|').toStdString();
        ASSERT_TRUE(d->oturumlar.contains(id));
        EXPECT_EQ(fatura(id.toUtf8().constData()).remaining(), sonKalan);
        EXPECT_TRUE(fatura(id.toUtf8().constData()).payments().isEmpty());
        EXPECT_EQ(d->hesaplar.size(), kapananSayisi);
        EXPECT_EQ(d->bildirimler.size(), bildirimSayisi);
        // Only the other register's sale is on record.
        for (qsizetype i = olaySayisi; i < d->olaylar.size(); ++i) {
            const json::Object& o = d->olaylar[i];
            EXPECT_TRUE(metin(o, "tur") != u"eksik"_s && !metin(o, "aciklama").contains(u"kapa"_s))
                << metin(o, "aciklama").toStdString();
        }
        EXPECT_FALSE(anaAyrildi);
        EXPECT_TRUE(mesajlar.isEmpty());

        // Looked at again, the dialog and the approval show the new
        // remainder, and that is what the close covers.
        yanitla({pencereCevabi, [&](QWidget* p) { onayla(p, false); }});
        baslat();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->oturumlar.contains(id); }, 10000)) << gorulen().toStdString();
        EXPECT_TRUE(onayYazisi.join(u'|').contains(money::formatTl(sonKalan))) << onayYazisi.join(u'|').toStdString();
        ASSERT_EQ(d->hesaplar.size(), kapananSayisi + 1);
        const std::vector<json::Object> odemeler = json::jMaps(d->hesaplar.back().nesne()["payments"]);
        ASSERT_FALSE(odemeler.empty());
        EXPECT_EQ(metin(odemeler.back(), "method"), u"ucretsiz"_s);
        EXPECT_EQ(sayi(odemeler.back(), "amount"), sonKalan - alinan);
        if (c.anaKasa) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return anaAyrildi; }, 2000));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000));
            mesajlar.clear();
        }
    }
}

TEST_F(EkDareHesap, RunningTimeRefreshesStoppedTimeWaitsAndTheScreenHandsTheBillBack)
{
    // While time runs the screen asks for the bill by itself.
    EkDareHesapEkrani* e = ekranAc("ps1", hazirMasa("ps1", false));
    e->yenilemeZamanlayicisi()->setInterval(50);
    ASSERT_TRUE(bayrak(komut(u"urun"_s, json::Object{{"masa", "ps1"}, {"urun", "cay"}}), "ok"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sayi(e->hesap(), "anlik") == 8500; }, 8000));
    bekle(e);
    QPushButton* durdur = basilabilir(e, u"Süreyi durdur"_s);
    ASSERT_TRUE(durdur);
    durdur->click();
    bekle(e);
    ASSERT_TRUE(e->findChild<QWidget*>(u"odemePaneli"_s));
    EXPECT_FALSE(bayrak(e->hesap(), "sureIsliyor"));
    // Stopped, it waits for its own commands.
    ASSERT_TRUE(bayrak(komut(u"urun"_s, json::Object{{"masa", "ps1"}, {"urun", "cay"}}), "ok"));
    QTest::qWait(400);
    EXPECT_EQ(sayi(e->hesap(), "toplam"), 8500);
    // Time goes on: the screen closes and the time runs again.
    QPushButton* devam = basilabilir(e, u"▶ Süreye devam"_s);
    ASSERT_TRUE(devam);
    devam->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 8000)) << bildirim(e).toStdString();
    EXPECT_EQ(mesajlar.takeLast(), u"Masa 1 süreye devam ediyor"_s);
    EXPECT_FALSE(oturumu("ps1").endedAt);

    // The payment handed to the main register.
    EkDareHesapEkrani* ikinci = ekranAc("ps2", hazirMasa("ps2"));
    basliyan(ikinci, u"Ödemeyi ana kasa alsın"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 8000)) << bildirim(ikinci).toStdString();
    EXPECT_EQ(mesajlar.takeLast(), u"Hesap ana kasaya gönderildi"_s);

    // A quick sale left empty is given up; one with a line stays.
    const auto hizli = [&] {
        const json::Object c = gonder(u"hizliSatisAc"_s, json::Object{});
        EXPECT_TRUE(bayrak(c, "ok")) << json::yaz(c);
        return c;
    };
    for (const bool kalemli : {false, true}) {
        SCOPED_TRACE(kalemli);
        const json::Object c = hizli();
        const QString id = metin(c, "id");
        json::Object h = json::jMap(json::Okuyucu(c)["hesap"]);
        if (kalemli) {
            const json::Object u = gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "tost"}});
            ASSERT_TRUE(bayrak(u, "ok")) << json::yaz(u);
            const json::Object yeni = gonder(u"hesap"_s, json::Object{{"masa", json::str(id)}});
            h = json::jMap(json::Okuyucu(yeni)["hesap"]);
        }
        auto* q = new EkDareHesapEkrani(*istemci, id, metin(c, "ad"), h);
        q->show();
        EXPECT_FALSE(q->findChild<QWidget*>(u"sureyeDevam"_s));
        q->bitir();
        delete q;
        QTest::qWait(300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return (d->oturumlar.find(id) != nullptr) == kalemli; }, 8000));
    }
}

// The page goes back to the floor by its back arrow or by Escape, wherever
// the keyboard stands: without a message, its refresh stopped, the table as
// it was (running or stopped), an empty quick sale given up and one with a
// line kept. A dialog of the page takes its own Escape; the page stays.
TEST_F(EkDareHesap, TheBackArrowAndEscapeLeaveTheBillAsItIs)
{
    enum class Hesap { isliyor, durmus, bosHizli, doluHizli };
    enum class Yol { ok, escape, tutardaEscape, diyalogdanSonraEscape };
    const struct
    {
        const char* ad;
        Hesap hesap;
        Yol yol;
    } durumlar[] = {
        {"running, the arrow", Hesap::isliyor, Yol::ok},
        {"running, Escape", Hesap::isliyor, Yol::escape},
        {"running, Escape after the product dialog's own", Hesap::isliyor, Yol::diyalogdanSonraEscape},
        {"stopped, the arrow", Hesap::durmus, Yol::ok},
        {"stopped, Escape in the amount field", Hesap::durmus, Yol::tutardaEscape},
        {"stopped, Escape after the product dialog's own", Hesap::durmus, Yol::diyalogdanSonraEscape},
        {"empty quick sale, the arrow", Hesap::bosHizli, Yol::ok},
        {"empty quick sale, Escape", Hesap::bosHizli, Yol::escape},
        {"quick sale with a line, the arrow", Hesap::doluHizli, Yol::ok},
        {"quick sale with a line, Escape in the amount field", Hesap::doluHizli, Yol::tutardaEscape},
    };
    // One running and one stopped table serve every row: each row leaves them as they were.
    hazirMasa("ps1", false);
    hazirMasa("ps2");
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        QString id;
        QString ad;
        json::Object h;
        if (c.hesap == Hesap::isliyor || c.hesap == Hesap::durmus) {
            id = c.hesap == Hesap::isliyor ? u"ps1"_s : u"ps2"_s;
            ad = d->stationById(id)->name;
            const json::Object cevap = gonder(u"hesap"_s, json::Object{{"masa", json::str(id)}});
            h = json::jMap(json::Okuyucu(cevap)["hesap"]);
        } else {
            const json::Object yeni = gonder(u"hizliSatisAc"_s, json::Object{});
            ASSERT_TRUE(bayrak(yeni, "ok")) << json::yaz(yeni);
            id = metin(yeni, "id");
            ad = metin(yeni, "ad");
            h = json::jMap(json::Okuyucu(yeni)["hesap"]);
            if (c.hesap == Hesap::doluHizli) {
                ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "tost"}}), "ok"));
                const json::Object cevap = gonder(u"hesap"_s, json::Object{{"masa", json::str(id)}});
                h = json::jMap(json::Okuyucu(cevap)["hesap"]);
            }
        }
        const json::Object once = d->oturumlar.find(id)->toJson();
        EkDareHesapEkrani e(*istemci, id, ad, h);
        e.resize(1200, 820);
        e.show();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        QSignalSpy kapandi(&e, &EkDareHesapEkrani::kapandi);
        const auto escape = [&e] {
            QWidget* odak = QApplication::focusWidget();
            QTest::keyClick(odak ? odak : &e, Qt::Key_Escape);
        };
        switch (c.yol) {
        case Yol::ok: {
            auto* geri = e.findChild<QPushButton*>(u"hesapGeri"_s);
            ASSERT_TRUE(geri && geri->isVisible());
            QTest::mouseClick(geri, Qt::LeftButton);
            break;
        }
        case Yol::escape:
            escape();
            break;
        case Yol::tutardaEscape: {
            Secim* parcali = nullptr;
            for (Secim* s : e.findChildren<Secim*>())
                if (s->etiket() == u"Parçalı"_s && s->isVisible())
                    parcali = s;
            ASSERT_TRUE(parcali);
            QTest::mouseClick(parcali, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return e.tutarAlani()->isVisible(); }, 5000));
            QTest::mouseClick(e.tutarAlani(), Qt::LeftButton);
            QTest::keyClicks(e.tutarAlani(), u"5"_s);
            ASSERT_EQ(QApplication::focusWidget(), e.tutarAlani());
            QTest::keyClick(e.tutarAlani(), Qt::Key_Escape);
            break;
        }
        case Yol::diyalogdanSonraEscape: {
            bool diyalog = false;
            yanitla({[&diyalog](QWidget* m) {
                diyalog = true;
                QTest::keyClick(m, Qt::Key_Escape);
            }});
            QPushButton* urun = basilabilir(&e, u"Ürün"_s);
            ASSERT_TRUE(urun);
            QTest::mouseClick(urun, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return diyalog && !QApplication::activeModalWidget(); }, 5000));
            QCoreApplication::processEvents();
            EXPECT_TRUE(e.isVisible()) << "the dialog's Escape ended the page";
            EXPECT_EQ(kapandi.size(), 0);
            e.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            escape();
            break;
        }
        }
        ASSERT_EQ(kapandi.size(), 1);
        EXPECT_EQ(kapandi.at(0).at(0).toString(), QString()) << "the page ends without a message";
        EXPECT_FALSE(e.isVisible());
        EXPECT_FALSE(e.yenilemeZamanlayicisi()->isActive());
        if (c.hesap == Hesap::bosHizli) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return d->oturumlar.find(id) == nullptr; }, 8000))
                << "an empty quick sale never stays open";
        } else {
            QTest::qWait(200);
            ASSERT_NE(d->oturumlar.find(id), nullptr);
            EXPECT_EQ(d->oturumlar.find(id)->toJson(), once);
        }
    }
}

// Credit the customer cannot be given (over her limit with this bill) is
// refused with the limit's warning before anyone is asked to approve: no
// approver's PIN is spent on it. Within the limit the main register asks
// for an approver, and the bill is paid on credit.
TEST_F(EkDareHesap, CreditNeedsAnApproverAndItsLimitOpensTheWarning)
{
    const json::Object h = hazirMasa("ps1");
    EkDareHesapEkrani* e = ekranAc("ps1", h);
    QString uyari;
    int onayPenceresi = 0;
    yanitla({
        // Choosing credit without a customer opens the picker at once.
        [](QWidget* p) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return p->findChild<QPushButton*>(u"musteri"_s); }, 8000));
            p->findChild<QPushButton*>(u"musteri"_s)->click();
        },
        // Over the limit: the warning, and no approval asked before it.
        [&](QWidget* p) {
            if (qobject_cast<OnayPenceresi*>(p)) {
                ++onayPenceresi;
                bas(p, u"Vazgeç"_s);
                return;
            }
            uyari = yazilar(p).join(u'|');
            bas(p, u"Tamam"_s);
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
    });
    e->yontemSec(u"veresiye"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !metin(json::jMap(json::Okuyucu(e->hesap())["musteri"]), "id").isEmpty(); },
                                10000));
    bekle(e);
    QPushButton* al = e->findChild<QPushButton*>(u"odemeAl"_s);
    EXPECT_EQ(al->text(), u"Veresiye yaz · "_s + money::formatTl(sayi(e->hesap(), "kalan")) + u" · Ayşe Kaya"_s);
    al->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !uyari.isEmpty() || onayPenceresi > 0; }, 10000));
    EXPECT_EQ(onayPenceresi, 0);
    EXPECT_TRUE(uyari.contains(u"Veresiye limiti aşıldı"_s)) << uyari.toStdString();
    EXPECT_TRUE(fatura("ps1").payments().isEmpty());
    const auto onaylar = [&] { return olaylar().filter(u"onay"_s); };
    EXPECT_TRUE(onaylar().isEmpty()) << onaylar().join(u'|').toStdString();

    // With no limit the approver is asked, and the credit is written.
    Musteri ayse = *MusteriIslemleri::musteri(*d, u"m1"_s);
    ayse.limit = 0;
    MusteriIslemleri::musteriKaydet(*d, ayse);
    bekle(e);
    basilabilir(e, u"Veresiye yaz"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fatura("ps1").payments().isEmpty(); }, 10000));
    EXPECT_EQ(fatura("ps1").payments().first().method, PayMethod::veresiye);
    EXPECT_EQ(onaylar(), QStringList{u"Kapı: Masa 1 veresiye yazımına onay · onay: Mert"_s});
}

// What a person cannot read whole in a column of the screen: a text
// standing past the column's edge (a column does not scroll sideways), or a
// label, button or chip narrower than its text.
QStringList sutunKesikleri(EkDareHesapEkrani* e, const QString& ad)
{
    auto* sutun = e->findChild<QScrollArea*>(ad);
    if (!sutun)
        return {u"no column "_s + ad};
    QStringList k;
    QWidget* vp = sutun->viewport();
    for (QWidget* w : vp->findChildren<QWidget*>()) {
        QString yazi;
        if (const auto* c = qobject_cast<Secim*>(w))
            yazi = c->etiket();
        else if (const auto* l = qobject_cast<QLabel*>(w))
            yazi = l->text();
        else if (const auto* b = qobject_cast<QAbstractButton*>(w))
            yazi = b->text();
        if (!w->isVisible() || yazi.isEmpty())
            continue;
        const QRect r(w->mapTo(vp, QPoint(0, 0)), w->size());
        if (r.left() < 0 || r.right() >= vp->width())
            k << u"past the column's edge: «%1» at %2…%3 of %4"_s.arg(yazi).arg(r.left()).arg(r.right()).arg(vp->width());
    }
    for (const QString& f : goruntu::kusurlar(sutun, false))
        if (f.startsWith(u"text cut"_s) || f.startsWith(u"text shortened"_s))
            k << f;
    return k;
}

// At 1024 × 640, as on the main register, the payment column and the lines
// beside it show every text whole: in each payment mode, with a customer on
// credit, and with a payment taken and its "Geri al".
TEST_F(EkDareHesap, ThePaymentColumnShowsEveryTextWholeAt1024x640)
{
    const json::Object h = hazirMasa("ps1");
    ASSERT_TRUE(bayrak(gonder(u"musteriBagla"_s, json::Object{{"masa", "ps1"}, {"musteri", "m1"}}), "ok"));
    EkDareHesapEkrani* e = ekranAc("ps1", h, 1024);
    e->resize(1024, 640);
    e->yenile();
    bekle(e);
    const std::pair<const char*, std::function<void()>> adimlar[] = {
        {"the whole, in cash", [] {}},
        {"shared by persons", [e] { e->modSec(Mod::kisiye); }},
        {"line by line", [e] { e->modSec(Mod::kalem); }},
        {"a part payment",
         [e] {
             e->modSec(Mod::tutar);
             e->kisiAlani()->setText(u"Ali"_s);
             e->tutarYaz(2000);
         }},
        {"a payment taken",
         [e] {
             e->findChild<QPushButton*>(u"odemeAl"_s)->click();
             bekle(e);
             e->modSec(Mod::tamami);
         }},
        {"on credit", [e] { e->yontemSec(u"veresiye"_s); }},
    };
    for (const auto& [ad, yap] : adimlar) {
        SCOPED_TRACE(ad);
        yap();
        goruntu::bekle();
        ASSERT_EQ(e->size(), QSize(1024, 640));
        // Nor is anything halved at a column's top or bottom edge.
        const QStringList k = sutunKesikleri(e, u"sagSutun"_s) + sutunKesikleri(e, u"kalemSutunu"_s)
                              + goruntu::kaydirmaKesikleri(e);
        EXPECT_TRUE(k.isEmpty()) << k.join(u"\n  "_s).toStdString();
    }
    EXPECT_TRUE(basliyan(e, u"Geri al"_s));
    EXPECT_FALSE(fatura("ps1").payments().isEmpty());
}

// Pictures for a person to look at, in both brightnesses: the screen while
// time runs, stopped and paid, wide and narrow, and every dialog it opens.
class EkDareHesapResimleri : public EkDareHesap, public ::testing::WithParamInterface<bool>
{
public:
    void SetUp() override
    {
        EkDareHesap::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    }
    void TearDown() override
    {
        EkDareHesap::TearDown();
        Tema::sifirla();
    }
    // Not mended yet: a customer's row in the picker cuts its name and
    // phone, and the approver's PIN box, added once a name is chosen, is
    // squeezed to a sliver.
    void kaydet(QWidget* w, const QString& ad)
    {
        goruntu::kaydetVeDenetle(w, ad, GetParam(),
                                 {u"ek_dare::MusteriPenceresi#musteriPenceresi > QPushButton#musteri"_s,
                                  u"ek_dare::OnayPenceresi#onayPenceresi > MetinKutusu#pin"_s});
    }
    // A dialog answer that takes the picture and dismisses the dialog.
    std::function<void(QWidget*)> cek(const QString& ad, std::function<void(QWidget*)> hazirla = {})
    {
        return [this, ad, hazirla](QWidget* p) {
            if (hazirla)
                hazirla(p);
            kaydet(p, ad);
            qobject_cast<QDialog*>(p)->reject();
        };
    }
};

TEST_P(EkDareHesapResimleri, ScreenRunningStoppedAndPaid)
{
    const json::Object isliyor = hazirMasa("ps1", false);
    EkDareHesapEkrani* e = ekranAc("ps1", isliyor);
    EXPECT_TRUE(e->findChild<QWidget*>(u"sureIsliyor"_s));
    kaydet(e, u"ek_dare_hesap_isliyor"_s);
    e->resize(760, 900);
    kaydet(e, u"ek_dare_hesap_isliyor_dar"_s);
    e->resize(1200, 820);
    QCoreApplication::processEvents();
    ASSERT_TRUE(basliyan(e, u"Süreyi durdur"_s));
    basliyan(e, u"Süreyi durdur"_s)->click();
    bekle(e);
    ASSERT_TRUE(e->findChild<QWidget*>(u"odemePaneli"_s));
    e->modSec(Mod::kalem);
    e->secimAyarla(grupAnahtariAd(e->hesap(), u"Çay"_s), 1);
    kaydet(e, u"ek_dare_hesap_durdu"_s);
    e->resize(859, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(e->findChild<QWidget*>(u"tekSutun"_s));
    kaydet(e, u"ek_dare_hesap_durdu_dar"_s);
    e->resize(860, 900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(e->findChild<QWidget*>(u"tekSutun"_s));
    e->resize(1200, 820);
    e->modSec(Mod::tutar);
    e->kisiAlani()->setText(u"Ali"_s);
    e->tutarYaz(2000);
    kaydet(e, u"ek_dare_hesap_parcali"_s);
    // The smallest and a large window.
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        e->resize(boyut);
        kaydet(e, u"ek_dare_hesap_parcali_"_s + QString::number(boyut.width()));
    }
    e->resize(1200, 820);
    e->findChild<QPushButton*>(u"odemeAl"_s)->click();
    bekle(e);
    e->modSec(Mod::tamami);
    e->findChild<QPushButton*>(u"odemeAl"_s)->click();
    bekle(e);
    kaydet(e, u"ek_dare_hesap_odendi"_s);
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        e->resize(boyut);
        kaydet(e, u"ek_dare_hesap_odendi_"_s + QString::number(boyut.width()));
    }
    e->resize(700, 1000);
    kaydet(e, u"ek_dare_hesap_odendi_dar"_s);
}

TEST_P(EkDareHesapResimleri, EveryDialog)
{
    for (Modul m : {Modul::ekipman, Modul::yaziciTarayici, Modul::oturumDegistir, Modul::oyunTakibi})
        ayar.moduller[m] = true;
    d->ekipmanlar.ekle(Ekipman{u"kulaklik"_s, u"Kulaklık"_s, 2000, false});
    d->yaziciHizmetleri.ekle(YaziciHizmeti{u"a4"_s, u"A4 çıktı"_s, 200, {{10, 150}}});
    Musteri ali;
    ali.id = u"m2"_s;
    ali.ad = u"Ali Demir"_s;
    ali.telefon = u"0532 111 22 33"_s;
    d->musteriler.ekle(ali);
    hazirMasa("pc1", false);
    hazirMasa("ps2", false);
    const json::Object h = hazirMasa("ps1");
    ASSERT_TRUE(durumBekle([](const json::Object& d) {
        int acik = 0;
        for (const json::Object& m : json::jMaps(json::Okuyucu(d)["masalar"]))
            acik += metin(m, "durum") != u"bos"_s;
        return acik == 3 && !json::jMap(json::Okuyucu(d)["ekHizmet"]).empty();
    }));
    EkDareHesapEkrani* e = ekranAc("ps1", h);
    const auto dialogAc = [&](const QString& dugmeBasi, std::vector<std::function<void(QWidget*)>> cevaplar) {
        SCOPED_TRACE(dugmeBasi.toStdString());
        const qsizetype n = qsizetype(cevaplar.size());
        auto kalan = std::make_shared<qsizetype>(n);
        std::vector<std::function<void(QWidget*)>> sayan;
        for (auto& c : cevaplar)
            sayan.push_back([c, kalan](QWidget* p) {
                --*kalan;
                c(p);
            });
        yanitla(sayan);
        QPushButton* b = basliyan(e, dugmeBasi);
        ASSERT_TRUE(b);
        b->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return *kalan == 0; }, 10000));
        bekle(e);
    };
    dialogAc(u"İndirim"_s, {cek(u"ek_dare_tutar_sor"_s, [](QWidget* p) {
           p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"25"_s);
       })});
    dialogAc(u"Ürün"_s, {cek(u"ek_dare_urun_sec"_s, [](QWidget* p) {
           auto* s = qobject_cast<UrunSecici*>(p);
           s->artir(u"cay"_s);
           s->artir(u"cay"_s);
           s->artir(u"tost"_s);
       })});
    dialogAc(u"Müşteri bağla"_s, {cek(u"ek_dare_musteri_sec"_s, [](QWidget* p) {
           auto* m = qobject_cast<MusteriPenceresi*>(p);
           ASSERT_TRUE(QTest::qWaitFor([&] { return m->sonuclar().size() == 2; }, 8000));
       })});
    dialogAc(u"Ek hizmet"_s, {cek(u"ek_dare_ek_hizmet"_s)});
    dialogAc(u"Ücretsiz kapat"_s, {cek(u"ek_dare_ucretsiz_kapat"_s, [](QWidget* p) {
           // The reasons stand in two columns of one width.
           const QList<Secim*> sebepler = p->findChildren<Secim*>();
           QSet<int> soller;
           for (const Secim* c : sebepler) {
               EXPECT_NEAR(c->width(), sebepler[0]->width(), 1) << c->etiket().toStdString();
               soller << c->x();
           }
           EXPECT_EQ(soller.size(), 2);
           for (Secim* c : sebepler)
               if (c->etiket() == u"Hizmet şikayeti"_s)
                   c->click();
       })});
    dialogAc(u"Eksik ödeme"_s, {cek(u"ek_dare_eksik_odeme"_s, [](QWidget* p) {
           p->findChild<QLineEdit*>(u"alinan"_s)->setText(u"50"_s);
       })});
    dialogAc(u"Kalanı başka masaya aktar"_s, {cek(u"ek_dare_kalan_aktar"_s)});
    // One line less asks Kerem for an approver.
    yanitla({cek(u"ek_dare_onay"_s, [](QWidget* p) {
        auto* o = qobject_cast<OnayPenceresi*>(p);
        for (Secim* c : o->cipler())
            if (c->etiket() == u"Mert"_s)
                c->click();
    })});
    e->findChild<QWidget*>(u"grup:"_s + grupAnahtariAd(e->hesap(), u"Çay"_s))->findChild<QToolButton*>(u"adetEksi"_s)->click();
    bekle(e);

    // A bound customer with credit chosen: the name, the credit row and the
    // customer box with their pictures.
    ASSERT_TRUE(bayrak(gonder(u"musteriBagla"_s, json::Object{{"masa", "ps1"}, {"musteri", "m1"}}), "ok"));
    e->yenile();
    bekle(e);
    e->yontemSec(u"veresiye"_s);
    EXPECT_EQ(e->findChild<QLabel*>(u"musteriAdi"_s)->text(), u"Ayşe Kaya"_s);
    kaydet(e, u"ek_dare_hesap_musterili"_s);

    // The hall's dialogs on the same tables.
    const json::Object masa = nesne(R"({"id":"ps2","ad":"Masa 2"})");
    const auto sonuc = [](const json::Object&, const QString&) {};
    for (auto [ad, akis] : std::vector<std::pair<QString, std::function<void()>>>{
             {u"ek_dare_emanet"_s, [&] { ek_dare::emanet(ekran.get(), *istemci, masa, sonuc); }},
             {u"ek_dare_oturum_degistir"_s, [&] { oturumDegistir(ekran.get(), *istemci, masa, sonuc); }},
             {u"ek_dare_hediye_sure"_s, [&] { hediyeSure(ekran.get(), *istemci, masa, sonuc); }},
         }) {
        bool cekildi = false;
        yanitla({[&, ad](QWidget* p) {
            cek(ad)(p);
            cekildi = true;
        }});
        akis();
        EXPECT_TRUE(QTest::qWaitFor([&] { return cekildi; }, 10000)) << ad.toStdString();
    }
    EXPECT_TRUE(mesajlar.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, EkDareHesapResimleri, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Koyu" : "Acik"; });

// Rejects a dialog an answer left open, so a failing answer ends the test
// instead of holding it.
struct Kapatici
{
    QWidget* p;
    ~Kapatici()
    {
        if (p->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            QMetaObject::invokeMethod(p, "reject", Qt::QueuedConnection);
        }
    }
};

// "Kalanı başka masaya aktar" moves only the remainder its question named
// ("Kalan 70 TL PC 1 hesabına eklenecek…"). 900 TL added on the other
// register while the question waits: "Aktar ve kapat" is refused with one
// sentence, both tables as they were; looked at again, the question names
// the new remainder and the move takes that. Without a change the move
// takes the remainder named.
TEST_F(EkDareHesap, TheMoveTakesOnlyTheRemainderItsQuestionNamed)
{
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, buyuk), std::nullopt);
    const QString degistiMetni = u"Hesap bu arada değişti; yeniden bak."_s;
    const struct
    {
        const char* ad;
        const char* masa;
        bool anaKasa;
        bool degisti;
    } durumlar[] = {
        {"main register, the other added 900 TL", "ps1", true, true},
        {"main register, nothing changed", "ps2", true, false},
        {"secondary register, the main register added 900 TL", "ps3", false, true},
        {"secondary register, nothing changed", "ps1", false, false},
    };
    // Every remainder goes to PC 1, open all along.
    hazirMasa("pc1", false);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = QString::fromUtf8(c.masa);
        const json::Object h = hazirMasa(c.masa);
        ASSERT_EQ(sayi(h, "kalan"), 7000);
        const qint64 hedefOnce = fatura("pc1").rawTotal();

        QWidget pencere;
        std::unique_ptr<HesapScreen> ana;
        EkDareHesapEkrani* ek = nullptr;
        bool anaAyrildi = false;
        if (c.anaKasa) {
            pencere.resize(1280, 800);
            ana = std::make_unique<HesapScreen>(*d, ayar, id, false, false, &pencere);
            ana->resize(1280, 800);
            QObject::connect(ana.get(), &HesapScreen::kapat, [&] { anaAyrildi = true; });
            pencere.show();
            QCoreApplication::processEvents();
        } else {
            ASSERT_TRUE(durumBekle([&](const json::Object& durum) {
                for (const json::Object& m : json::jMaps(json::Okuyucu(durum)["masalar"]))
                    if (metin(m, "id") == id && metin(m, "durum") != u"bos"_s)
                        return true;
                return false;
            }));
            ek = ekranAc(c.masa, h);
        }
        QStringList soru;
        const auto cevaplar = [&](bool ekle) {
            yanitla({[](QWidget* p) {
                         const Kapatici kapatici{p};
                         for (Secim* s : p->findChildren<Secim*>())
                             if (s->etiket().startsWith(u"PC 1"_s)) {
                                 s->click();
                                 return;
                             }
                         ADD_FAILURE() << "PC 1 not offered";
                     },
                     [&, ekle](QWidget* p) {
                         const Kapatici kapatici{p};
                         soru = yazilar(p);
                         if (ekle && c.anaKasa) {
                             const json::Object r = komut(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "buyuk"}});
                             ASSERT_TRUE(bayrak(r, "ok")) << json::yaz(r);
                         } else if (ekle) {
                             ASSERT_EQ(DareIslemleri::urunEkle(*d, id, buyuk, u"ana kasa"_s), std::nullopt);
                         }
                         bas(p, u"Aktar ve kapat"_s);
                     }});
        };
        const auto baslat = [&] {
            if (c.anaKasa) {
                ana->kalaniAktar();
            } else {
                QPushButton* b = basilabilir(ek, u"Kalanı başka masaya aktar"_s);
                ASSERT_TRUE(b);
                b->click();
            }
        };
        const auto gorulen = [&] {
            if (c.anaKasa) {
                auto* k = BildirimKutusu::pencereninki(&pencere);
                return k ? k->gorunen() : QString();
            }
            return bildirim(ek);
        };
        const auto tasindi = [&](qint64 tutar) {
            if (c.anaKasa) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return anaAyrildi; }, 10000)) << gorulen().toStdString();
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000)) << gorulen().toStdString();
                EXPECT_EQ(mesajlar.takeLast(), u"Kalan "_s + money::formatTl(tutar) + u" PC 1 hesabına aktarıldı"_s);
            }
            EXPECT_FALSE(d->oturumlar.contains(id));
            EXPECT_EQ(fatura("pc1").rawTotal(), hedefOnce + tutar);
        };

        cevaplar(c.degisti);
        baslat();
        if (!c.degisti) {
            tasindi(7000);
            EXPECT_TRUE(soru.join(u'|').contains(u"Kalan 70 TL PC 1 hesabına eklenecek"_s)) << soru.join(u'|').toStdString();
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return gorulen() == degistiMetni; }, 10000)) << gorulen().toStdString();
        EXPECT_TRUE(soru.join(u'|').contains(u"Kalan 70 TL PC 1 hesabına eklenecek"_s)) << soru.join(u'|').toStdString();
        ASSERT_TRUE(d->oturumlar.contains(id));
        EXPECT_EQ(fatura(c.masa).remaining(), 97000);
        EXPECT_TRUE(fatura(c.masa).payments().isEmpty());
        EXPECT_EQ(fatura("pc1").rawTotal(), hedefOnce);
        EXPECT_FALSE(anaAyrildi);
        EXPECT_TRUE(mesajlar.isEmpty());

        if (ek)
            bekle(ek);
        cevaplar(false);
        baslat();
        tasindi(97000);
        EXPECT_TRUE(soru.join(u'|').contains(u"Kalan 970 TL PC 1 hesabına eklenecek"_s)) << soru.join(u'|').toStdString();
    }
}

} // namespace

namespace {

// Either register's approval: the manager's chip, the PIN, "Onayla".
void denizOnaylar(QWidget* p)
{
    for (Secim* s : p->findChildren<Secim*>())
        if (s->etiket() == u"Deniz"_s)
            s->click();
    QCoreApplication::processEvents();
    int pinAlanlari = 0;
    for (QLineEdit* l : p->findChildren<QLineEdit*>())
        if (l->isVisible()) {
            QTest::keyClicks(l, u"1111"_s);
            ++pinAlanlari;
        }
    ASSERT_EQ(pinAlanlari, 1);
    EkDareEkranTest::bas(p, u"Onayla"_s);
}

// Points on credit go only as far as the question and its approval showed.
// A quick sale of 180 TL written on the customer's credit asks for 9 TL of
// points; while the manager's approval waits, the other register sells
// 900 TL more and writes it on the same credit. "Hesabı kapat" on the main
// register, or on this one, is then refused where the cashier sees it and
// books nothing; looked at again, the question and the approval name 54 TL
// and the close gives that. With nothing changed the 9 TL are given.
TEST_F(EkDareHesap, PointsOnCreditGoOnlyAsFarAsTheirApprovalShowed)
{
    ayar.moduller[Modul::sadakat] = true;
    ayar.sadakatYuzde = 5;
    Musteri cem;
    cem.id = u"m3"_s;
    cem.ad = u"Cem Yılmaz"_s;
    d->musteriler.ekle(cem);
    const Product buyuk = urunTanimi(u"buyuk"_s, u"Büyük menü"_s, 90000);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, buyuk), std::nullopt);
    // Kerem, a cashier: points on credit wait for a manager on either register.
    ayar.secili = personel()[2];
    const QString degistiMetni = u"Hesap bu arada değişti; yeniden bak."_s;
    DareIslemleri::OdemeIstegi veresiyeOdemesi;
    veresiyeOdemesi.yontem = PayMethod::veresiye;
    veresiyeOdemesi.musteriId = u"m3"_s;
    const struct
    {
        const char* ad;
        bool anaKasa; // else this secondary register
        bool degisti; // 900 TL more credit while the approval waits
    } durumlar[] = {
        {"main register, more credit meanwhile", true, true},
        {"main register, nothing changed", true, false},
        {"secondary register, more credit meanwhile", false, true},
        {"secondary register, nothing changed", false, false},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const json::Object a = gonder(u"hizliSatisAc"_s, json::Object{});
        ASSERT_TRUE(bayrak(a, "ok")) << json::yaz(a);
        const QString id = metin(a, "id");
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "cay"}, {"adet", 12}}), "ok"));
        DareIslemleri::hesabaMusteriBagla(*d, id, u"m3"_s);
        ASSERT_FALSE(DareIslemleri::odemeAl(*d, id, veresiyeOdemesi));
        ASSERT_EQ(MusteriIslemleri::veresiyePuani(*d, id), 900);
        const qint64 oncekiPuan = MusteriIslemleri::puan(*d, u"m3"_s);
        const qsizetype kapananSayisi = d->hesaplar.size();

        QWidget pencere;
        std::unique_ptr<HesapScreen> ana;
        EkDareHesapEkrani* ek = nullptr;
        if (c.anaKasa) {
            pencere.resize(1280, 800);
            ana = std::make_unique<HesapScreen>(*d, ayar, id, false, false, &pencere);
            ana->resize(1280, 800);
            pencere.show();
            QCoreApplication::processEvents();
        } else {
            const json::Object h = gonder(u"hesap"_s, json::Object{{"masa", json::str(id)}});
            auto e = std::make_unique<EkDareHesapEkrani>(*istemci, id, d->oturumlar.find(id)->station.name,
                                                         json::jMap(json::Okuyucu(h)["hesap"]));
            e->resize(1200, 820);
            e->show();
            QObject::connect(e.get(), &EkDareHesapEkrani::kapandi, e.get(),
                             [this](const QString& m) { mesajlar << m; });
            ekranlar.push_back(std::move(e));
            ek = ekranlar.back().get();
        }
        QString soru;
        QString onayYazisi;
        const auto soruCevabi = [&](QWidget* p) {
            soru = yazilar(p).join(u'|');
            bas(p, u"Onay iste"_s);
        };
        const auto onayla = [&](QWidget* p, bool ekle) {
            onayYazisi = yazilar(p).join(u'|');
            if (ekle && c.anaKasa) {
                ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "buyuk"}}), "ok"));
                const json::Object r = gonder(u"odemeAl"_s, json::Object{{"masa", json::str(id)},
                                                                          {"mod", "tamami"},
                                                                          {"yontem", "veresiye"},
                                                                          {"tutar", 90000},
                                                                          {"musteri", "m3"},
                                                                          {"onay", nesne(R"({"id":"mert","pin":"2222"})")}});
                ASSERT_TRUE(bayrak(r, "ok")) << json::yaz(r);
            } else if (ekle) {
                ASSERT_EQ(DareIslemleri::urunEkle(*d, id, buyuk, u"ana kasa"_s), std::nullopt);
                ASSERT_FALSE(DareIslemleri::odemeAl(*d, id, veresiyeOdemesi));
            }
            if (ekle) {
                ASSERT_EQ(MusteriIslemleri::veresiyePuani(*d, id), 5400);
            }
            denizOnaylar(p);
        };
        const auto baslat = [&] {
            if (c.anaKasa) {
                ana->odemePaneli()->kapatDugmesi()->click();
            } else {
                QPushButton* b = basilabilir(ek, u"Hesabı kapat"_s);
                ASSERT_TRUE(b);
                b->click();
            }
        };
        const auto gorulen = [&]() -> QString {
            if (c.anaKasa) {
                auto* k = BildirimKutusu::pencereninki(&pencere);
                return k ? k->gorunen() : QString();
            }
            return bildirim(ek);
        };

        const qint64 verilen = c.degisti ? 5400 : 900;
        if (c.degisti) {
            yanitla({soruCevabi, [&](QWidget* p) { onayla(p, true); }});
            baslat();
            if (!QTest::qWaitFor([&] { return gorulen() == degistiMetni; }, 10000)) {
                ADD_FAILURE() << "not refused: " << gorulen().toStdString();
                mesajlar.clear();
                continue;
            }
            EXPECT_TRUE(soru.contains(u"Bu veresiye 9 TL puan kazandırır."_s)) << soru.toStdString();
            EXPECT_TRUE(onayYazisi.contains(u"9 TL puan vermek"_s)) << onayYazisi.toStdString();
            ASSERT_TRUE(d->oturumlar.contains(id));
            EXPECT_EQ(d->hesaplar.size(), kapananSayisi);
            EXPECT_EQ(MusteriIslemleri::puan(*d, u"m3"_s), oncekiPuan);
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        // Looked at again, or nothing changed: the points the question and
        // the approval name are given.
        yanitla({soruCevabi, [&](QWidget* p) { onayla(p, false); }});
        baslat();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->oturumlar.contains(id); }, 10000)) << gorulen().toStdString();
        EXPECT_TRUE(soru.contains(u"Bu veresiye "_s + money::formatTl(verilen) + u" puan kazandırır."_s))
            << soru.toStdString();
        EXPECT_TRUE(onayYazisi.contains(money::formatTl(verilen) + u" puan vermek"_s)) << onayYazisi.toStdString();
        ASSERT_EQ(d->hesaplar.size(), kapananSayisi + 1);
        EXPECT_EQ(sayi(d->hesaplar.back().nesne(), "puanKazanilan"), verilen);
        EXPECT_EQ(MusteriIslemleri::puan(*d, u"m3"_s), oncekiPuan + verilen);
        if (!c.anaKasa) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000));
            EXPECT_TRUE(mesajlar.last().startsWith(u"Cem Yılmaz "_s + money::formatTl(verilen) + u" puan kazandı"_s))
                << mesajlar.last().toStdString();
            mesajlar.clear();
        }
    }
}

// A table stopped for its bill, then the tariff doubles (60 → 120 TL an
// hour) while the bill is on the screen: the close takes the play at the
// new tariff, as the card menu's close does, and free and short close take
// the same. The main register's bill screen asks with that remainder and
// closes at the first try. This register showed the old remainder: its
// close is refused with the bill as it stands (never a server error),
// before any approval, and looked at again it closes.
TEST_F(EkDareHesap, AfterATariffChangeAStoppedTableClosesFreeOrShortAtTheNewPrices)
{
    ayar.secili = personel()[2];
    const QString degistiMetni = u"Hesap bu arada değişti; yeniden bak."_s;
    const struct
    {
        const char* ad;
        const char* masa;
        bool ucretsiz; // else short-paid, written off
        bool anaKasa;  // else this secondary register
    } durumlar[] = {
        {"free close on the main register", "ps1", true, true},
        {"short close on the main register", "ps2", false, true},
        {"free close on the secondary register", "ps3", true, false},
        {"short close on the secondary register", "pc1", false, false},
    };
    const PricingSettings eskiTarife = d->engine->settings();
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), eskiTarife);
        const QString id = QString::fromUtf8(c.masa);
        ac(c.masa);
        saat::ilerletDk(40);
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "cay"}, {"adet", 2}}), "ok"));
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, json::Object{{"masa", json::str(id)}, {"urun", "tost"}}), "ok"));
        const json::Object durdu = gonder(u"durdur"_s, json::Object{{"masa", json::str(id)}});
        ASSERT_TRUE(bayrak(durdu, "ok")) << json::yaz(durdu);
        ASSERT_EQ(fatura(c.masa).remaining(), 11000);
        const qint64 alinan = c.ucretsiz ? 0 : 2000;

        QWidget pencere;
        std::unique_ptr<HesapScreen> ana;
        EkDareHesapEkrani* ek = nullptr;
        bool anaAyrildi = false;
        if (c.anaKasa) {
            pencere.resize(1280, 800);
            ana = std::make_unique<HesapScreen>(*d, ayar, id, false, false, &pencere);
            ana->resize(1280, 800);
            QObject::connect(ana.get(), &HesapScreen::kapat, [&] { anaAyrildi = true; });
            pencere.show();
            QCoreApplication::processEvents();
        } else {
            ek = ekranAc(c.masa, json::jMap(json::Okuyucu(durdu)["hesap"]));
        }
        PricingSettings zam = eskiTarife;
        zam.defaultHourlyRate = 12000;
        d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), zam);
        saat::ilerletDk(10);

        QString pencereBasligi;
        const auto pencereCevabi = [&](QWidget* p) {
            pencereBasligi = p->windowTitle() + u'|' + yazilar(p).join(u'|');
            kapanisPenceresiniCevapla(p, c.ucretsiz);
        };
        QString onayYazisi;
        const auto onayla = [&](QWidget* p) {
            onayYazisi = yazilar(p).join(u'|');
            denizOnaylar(p);
        };
        const auto baslat = [&] {
            if (c.anaKasa) {
                OdemePaneli* p = ana->odemePaneli();
                (c.ucretsiz ? p->ucretsizDugmesi() : p->eksikDugmesi())->click();
            } else {
                QPushButton* b = basilabilir(ek, c.ucretsiz ? u"Ücretsiz kapat"_s : u"Eksik ödeme"_s);
                ASSERT_TRUE(b);
                b->click();
            }
        };

        if (!c.anaKasa) {
            // An approval asked for a remainder the close would not take is
            // turned down here, so that a fault shows as a failure.
            bool onaySoruldu = false;
            QTimer bekci;
            bekci.setInterval(10);
            QObject::connect(&bekci, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (m && m->objectName() == u"onayPenceresi"_s) {
                    onaySoruldu = true;
                    QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                }
            });
            bekci.start();
            yanitla({pencereCevabi});
            baslat();
            ASSERT_TRUE(QTest::qWaitFor([&] { return bildirim(ek) == degistiMetni || onaySoruldu; }, 10000))
                << bildirim(ek).toStdString();
            bekci.stop();
            EXPECT_FALSE(onaySoruldu);
            EXPECT_EQ(bildirim(ek), degistiMetni);
            EXPECT_TRUE(pencereBasligi.contains(money::formatTl(11000))) << pencereBasligi.toStdString();
            ASSERT_TRUE(d->oturumlar.contains(id));
            EXPECT_TRUE(fatura(c.masa).payments().isEmpty());
            EXPECT_TRUE(QTest::qWaitFor([&] { return sayi(ek->hesap(), "kalan") == 15000; }, 10000));
        }
        yanitla({pencereCevabi, onayla});
        baslat();
        if (!QTest::qWaitFor([&] { return !d->oturumlar.contains(id); }, 10000)) {
            ADD_FAILURE() << "not closed: "
                          << (c.anaKasa ? BildirimKutusu::pencereninki(&pencere)->gorunen() : bildirim(ek)).toStdString();
            continue;
        }
        EXPECT_TRUE(pencereBasligi.contains(money::formatTl(15000))) << pencereBasligi.toStdString();
        EXPECT_TRUE(onayYazisi.contains(money::formatTl(15000))) << onayYazisi.toStdString();
        const json::Object kayit = d->hesaplar.back().nesne();
        EXPECT_EQ(sayi(kayit, "total"), 15000);
        const std::vector<json::Object> odemeler = json::jMaps(json::Okuyucu(kayit)["payments"]);
        ASSERT_FALSE(odemeler.empty());
        EXPECT_EQ(metin(odemeler.back(), "method"), u"ucretsiz"_s);
        EXPECT_EQ(sayi(odemeler.back(), "amount"), 15000 - alinan);
        if (c.anaKasa) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return anaAyrildi; }, 2000));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar.isEmpty(); }, 10000));
            mesajlar.clear();
        }
    }
}

} // namespace
