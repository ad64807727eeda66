// The hall's small flows of the secondary register against a real main
// register on loopback: deposits, controllers and game, gift time and a
// discount behind an approval, and the bill opened as a page.

#include "core/money/money.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "ui/ek_dare_ortak_yardim.h"

#include <QLineEdit>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

class EkDareSalonAkislari : public EkDareEkranTest
{
public:
    json::Object masa1() const { return nesne(R"({"id":"ps1","ad":"Masa 1"})"); }
    SonucGoster kaydedici()
    {
        return [this](const json::Object& c, const QString& tamam) {
            sonuclar << (json::Okuyucu(c).varMi("hata") ? metin(c, "hata") : tamam);
        };
    }
    QStringList sonuclar;
};

TEST_F(EkDareSalonAkislari, DepositsAreAddedFromAChipOrTheFieldAndReturned)
{
    ac("ps1");
    yanitla({
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"Kimlik"_s)
                    c->click();
        },
        // "Ekle" with an empty field sends nothing.
        [](QWidget* p) { bas(p, u"Ekle"_s); },
        [](QWidget* p) {
            QLineEdit* a = p->findChild<MetinKutusu*>()->satirAlani();
            a->setText(u"Şemsiye"_s);
            Q_EMIT a->textEdited(a->text());
            bas(p, u"Ekle"_s);
        },
        [](QWidget* p) { bas(p, u"İade edildi"_s); },
    });
    for (int i = 0; i < 4; ++i) {
        const qsizetype once = sonuclar.size();
        emanet(ekran.get(), *istemci, masa1(), kaydedici());
        if (i == 1) {
            QTest::qWait(600);
            EXPECT_EQ(sonuclar.size(), once);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sonuclar.size() > once; }, 10000)) << i;
        }
    }
    EXPECT_EQ(sonuclar, (QStringList{u"Emanet eklendi"_s, u"Emanet eklendi"_s, u"Emanet iade edildi"_s}));
    EXPECT_EQ(oturumu("ps1").emanetler, QStringList{u"Şemsiye"_s});
}

TEST_F(EkDareSalonAkislari, GiftTimeNeedsAnApproverAndACancelShowsNothing)
{
    ac("ps1");
    const std::string once = json::yaz(d->toJson());
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, ekran.get(), [&bildirim] { ++bildirim; });
    QString ikinci;
    yanitla({
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"15 dk"_s)
                    c->click();
        },
        // Kerem may not give time away: the main register asks for an approver.
        [&ikinci](QWidget* p) {
            ikinci = p->objectName();
            bas(p, u"Vazgeç"_s);
        },
    });
    hediyeSure(ekran.get(), *istemci, masa1(), kaydedici());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ikinci.isEmpty(); }, 10000)) << "no approval was asked for";
    EXPECT_EQ(ikinci, u"onayPenceresi"_s);
    QTest::qWait(500);
    EXPECT_TRUE(sonuclar.isEmpty());
    EXPECT_EQ(json::yaz(d->toJson()), once) << "a cancelled approval changed the store";
    EXPECT_EQ(bildirim, 0);
}

TEST_F(EkDareSalonAkislari, ControllersAndGameChangeTheRunningSession)
{
    ayar.moduller[Modul::oturumDegistir] = true;
    ayar.moduller[Modul::oyunTakibi] = true;
    // No session: the main register's refusal is handed over, no dialog.
    oturumDegistir(ekran.get(), *istemci, masa1(), kaydedici());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.takeLast(), u"Açık masa yok."_s);

    ac("ps1");
    QStringList kolCipleri, oyunCipleri;
    yanitla({
        [&](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>()) {
                (c->etiket().endsWith(u" kol"_s) ? kolCipleri : oyunCipleri)
                    << c->etiket() + (c->secili() ? u"*"_s : QString());
            }
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"3 kol"_s || c->etiket() == u"FIFA"_s)
                    c->click();
            bas(p, u"Değiştir"_s);
        },
        // "Vazgeç" sends nothing.
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"Oyun yok"_s)
                    c->click();
            bas(p, u"Vazgeç"_s);
        },
        // Back to no game: the key is left out and the game goes.
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"Oyun yok"_s)
                    c->click();
            bas(p, u"Değiştir"_s);
        },
    });
    oturumDegistir(ekran.get(), *istemci, masa1(), kaydedici());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.takeLast(), u"Masa 1 değiştirildi"_s);
    EXPECT_EQ(kolCipleri, (QStringList{u"1 kol"_s, u"2 kol*"_s, u"3 kol"_s, u"4 kol"_s}));
    EXPECT_EQ(oyunCipleri, (QStringList{u"Oyun yok*"_s, u"FIFA"_s}));
    ASSERT_TRUE(oturumu("ps1").config());
    EXPECT_EQ(oturumu("ps1").config()->controllers, 3);
    EXPECT_EQ(oturumu("ps1").config()->gameId, u"fifa"_s);

    oturumDegistir(ekran.get(), *istemci, masa1(), kaydedici());
    QTest::qWait(800);
    EXPECT_TRUE(sonuclar.isEmpty());
    EXPECT_EQ(oturumu("ps1").config()->gameId, u"fifa"_s);

    oturumDegistir(ekran.get(), *istemci, masa1(), kaydedici());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.takeLast(), u"Masa 1 değiştirildi"_s);
    EXPECT_EQ(oturumu("ps1").config()->controllers, 3);
    EXPECT_EQ(oturumu("ps1").config()->gameId, std::nullopt);
}

TEST_F(EkDareSalonAkislari, DiscountIsApprovedByARightHolderAndNothingIsSentForNoAmount)
{
    ac("ps1");
    ASSERT_TRUE(bayrak(gonder(u"urun"_s, nesne(R"({"masa":"ps1","urun":"tost","adet":2})")), "ok"));
    const auto indirimler = [&] {
        QList<BillLine> l;
        for (const BillLine& b : oturumu("ps1").bill.lines())
            if (b.title == u"İndirim"_s)
                l << b;
        return l;
    };
    QString baslik;
    yanitla({
        [&](QWidget* p) {
            baslik = yazilar(p).join(u'|');
            QLineEdit* a = p->findChild<MetinKutusu*>(u"aciklama"_s)->satirAlani();
            a->setText(u"Doğum günü"_s);
            Q_EMIT a->textEdited(a->text());
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"7,5"_s);
            bas(p, u"Tamam"_s);
        },
        // Kerem may not give discounts: a manager approves.
        [](QWidget* p) {
            auto* o = qobject_cast<OnayPenceresi*>(p);
            ASSERT_TRUE(o);
            for (Secim* c : o->cipler())
                if (c->etiket() == u"Deniz"_s)
                    c->click();
            ASSERT_TRUE(o->pinKutusu());
            QTest::keyClicks(o->pinKutusu()->satirAlani(), u"1111"_s);
            o->onaylaDugmesi()->click();
        },
        // A zero and an unreadable amount send nothing.
        [](QWidget* p) {
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"0"_s);
            bas(p, u"Tamam"_s);
        },
        [](QWidget* p) {
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"beş"_s);
            bas(p, u"Tamam"_s);
        },
        // A cancelled approval shows nothing.
        [](QWidget* p) {
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"5"_s);
            bas(p, u"Tamam"_s);
        },
        [](QWidget* p) { bas(p, u"Vazgeç"_s); },
    });
    indirim(ekran.get(), *istemci, masa1(), kaydedici());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.takeLast(), money::formatTl(750) + u" indirim yapıldı"_s);
    EXPECT_TRUE(baslik.contains(u"Masa 1 · indirim"_s)) << baslik.toStdString();
    ASSERT_EQ(indirimler().size(), 1);
    EXPECT_EQ(indirimler()[0].amount, -750);
    EXPECT_TRUE(indirimler()[0].detail.contains(u"onay: Deniz"_s)) << indirimler()[0].detail.toStdString();
    EXPECT_TRUE(indirimler()[0].detail.contains(u"Doğum günü"_s));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        indirim(ekran.get(), *istemci, masa1(), kaydedici());
        QTest::qWait(800);
        EXPECT_TRUE(sonuclar.isEmpty());
        EXPECT_EQ(indirimler().size(), 1);
    }
}

TEST_F(EkDareSalonAkislari, BillOpensAsAPageAndItsClosingTextReachesTheHall)
{
    hesap(ekran.get(), *istemci, masa1(), kaydedici(), [](EkDareHesapEkrani*) { FAIL(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.last(), u"Masada açık hesap yok."_s);

    ac("ps1");
    std::unique_ptr<EkDareHesapEkrani> sayfa;
    hesap(ekran.get(), *istemci, masa1(), kaydedici(), [&](EkDareHesapEkrani* s) { sayfa.reset(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa != nullptr; }, 10000));
    EXPECT_EQ(metin(sayfa->hesap(), "masa"), u"Masa 1"_s);
    sayfa->show();
    sayfa->bitir(u"Masa 1 süreye devam ediyor"_s);
    EXPECT_EQ(BildirimKutusu::pencereninki(ekran.get())->gorunen(), u"Masa 1 süreye devam ediyor"_s);
}

} // namespace
