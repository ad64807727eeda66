// The controllers screen: cards, warning box, filter, the list and the
// per-table panel, the controller menu, assignment, deletion, history and
// the choice of controller for a test.

#include "kollar_yardim.h"

#include "core/money/money.h"
#include "ui/shell_yardimci.h"

#include "features/kollar/kol_testi_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace kollar_test;
using stok_test::bekle;
using stok_test::dialogda;
using stok_test::yazilar;

namespace {

class KollarEkrani : public KollarFixture
{
protected:
    QString kartDegeri(const QString& ad) const
    {
        const QStringList y = yazilar(bul(ekran, ad));
        return y.value(1);
    }
    // The codes of the list, top to bottom.
    QStringList listeKodlari() const
    {
        QStringList l;
        for (const TabloSatiri* s : bul(ekran, u"kolListesi"_s)->findChildren<TabloSatiri*>())
            if (s->objectName().startsWith(u"kol-"_s))
                l << yazilar(s).value(0);
        return l;
    }
    // Row title → chips, of the per-table panel.
    QMap<QString, QStringList> masaSatirlari() const
    {
        QMap<QString, QStringList> m;
        for (const QWidget* s : bul(ekran, u"masalaraGore"_s)->findChildren<QWidget*>(u"masaSatiri"_s)) {
            QStringList cipler;
            for (const QToolButton* c : s->findChildren<QToolButton*>(u"kolCipi"_s))
                cipler << c->text();
            m[bul<QLabel>(s, u"masaAdi"_s)->text()] = cipler;
        }
        return m;
    }
    QWidget* satir(const QString& kolId) const { return bul(ekran, u"kol-"_s + kolId); }
};

} // namespace

TEST_F(KollarEkrani, CardsWarningListAndTablesShowTheStore)
{
    // A fault solved on the last day of last month is not this month's.
    ac();
    EXPECT_EQ(kartDegeri(u"toplam"_s), u"6"_s);
    EXPECT_EQ(kartDegeri(u"saglam"_s), u"4"_s);
    EXPECT_EQ(kartDegeri(u"arizali"_s), u"2"_s);
    EXPECT_EQ(kartDegeri(u"depoda"_s), u"0"_s);
    EXPECT_EQ(kartDegeri(u"masraf"_s), money::formatTl(12550));
    // Masa 2 has one sound controller; the simulator is never listed.
    EXPECT_EQ(yazilar(bul(ekran, u"uyariKutusu"_s)), QStringList{u"2'den az sağlam kolu olan masalar: Masa 2"_s});

    // Plain text order: K10 before K2.
    EXPECT_EQ(listeKodlari(), (QStringList{u"K01"_s, u"K04"_s, u"K05"_s, u"K06"_s, u"K10"_s, u"K2"_s}));
    const QStringList k1 = yazilar(satir(u"k1"_s));
    EXPECT_EQ(k1.mid(0, 6), (QStringList{u"K01"_s, u"Mavi"_s, u"PS5"_s, u"Masa 1"_s, u"Sağlam"_s, u"—"_s}));
    EXPECT_EQ(yazilar(satir(u"k6"_s)).value(3), u"Depo / yedek"_s);

    const auto masalar = masaSatirlari();
    EXPECT_EQ(masalar.value(u"Masa 1"_s), (QStringList{u"K01 · Mavi · PS5"_s, u"K2 · PS5"_s}));
    EXPECT_EQ(masalar.value(u"Sim 1"_s), QStringList());
    EXPECT_EQ(masalar.value(u"Depo / yedek"_s),
              (QStringList{u"K10 · PS4 · Arızalı"_s, u"K04 · PS5 · Tamirde"_s, u"K06 · PS5"_s}));
    EXPECT_TRUE(yazilar(bul(ekran, u"acikArizalar"_s)).contains(u"K10"_s));
    EXPECT_TRUE(yazilar(bul(ekran, u"acikArizalar"_s)).contains(u"08.03 20:15 · Analog kayıyor"_s));

    // A running session uses K2.
    d->oturumlar.insert(u"m1"_s, Session(*d->stationById(u"m1"_s), saat::simdi(), SessionConfig{}));
    d->oturumlar.find(u"m1"_s)->kolIds = {u"k2"_s};
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(yazilar(satir(u"k2"_s)).value(5), u"Masa 1 oyunda"_s);

    // The filter narrows the list and the tables; the cards count all.
    shell_test::tikla(bul(ekran, u"filtre-arizali"_s));
    bekle();
    EXPECT_EQ(listeKodlari(), QStringList{u"K10"_s});
    EXPECT_EQ(masaSatirlari().value(u"Masa 1"_s), QStringList());
    EXPECT_EQ(masaSatirlari().value(u"Depo / yedek"_s), QStringList{u"K10 · PS4 · Arızalı"_s});
    EXPECT_EQ(kartDegeri(u"toplam"_s), u"6"_s);
    EXPECT_TRUE(bul<Secim>(ekran, u"filtre-arizali"_s)->secili());
    EXPECT_FALSE(bul<Secim>(ekran, u"filtre-hepsi"_s)->secili());
    shell_test::tikla(bul(ekran, u"filtre-hepsi"_s));
    bekle();
    EXPECT_EQ(listeKodlari().size(), 6);
}

TEST_F(KollarEkrani, AnEmptyStoreShowsItsEmptyStates)
{
    d->kollar.temizle();
    d->arizalar.temizle();
    ac();
    for (const QString& ad : {u"toplam"_s, u"saglam"_s, u"arizali"_s, u"depoda"_s})
        EXPECT_EQ(kartDegeri(ad), u"0"_s) << ad.toStdString();
    EXPECT_EQ(kartDegeri(u"masraf"_s), money::formatTl(0));
    EXPECT_TRUE(yazilar(bul(ekran, u"kolListesi"_s)).contains(u"Kol yok."_s));
    EXPECT_TRUE(yazilar(bul(ekran, u"acikArizalar"_s)).contains(u"Açık arıza yok."_s));
    EXPECT_EQ(yazilar(bul(ekran, u"uyariKutusu"_s)),
              QStringList{u"2'den az sağlam kolu olan masalar: Masa 1, Masa 2"_s});
}

TEST_F(KollarEkrani, TheMenuOffersWhatTheStateAllows)
{
    ac();
    const QString ortak[] = {u"Kol testi"_s, u"Masaya ata / depoya al"_s};
    const QString son[] = {u"Düzenle"_s, u"Test ve arıza geçmişi"_s, u"Sil"_s};
    const std::pair<QString, QString> durumlar[] = {
        {u"k1"_s, u"Arıza bildir"_s}, {u"k10"_s, u"Tamire gönderildi"_s}, {u"k4"_s, QString()}};
    for (const auto& [id, ozel] : durumlar) {
        QStringList beklenen(std::begin(ortak), std::end(ortak));
        if (!ozel.isEmpty())
            beklenen << ozel;
        beklenen << QStringList(std::begin(son), std::end(son));
        QStringList gorulen;
        QString baslik;
        dialogda<SecenekListesi>([&](SecenekListesi* p) {
            gorulen = satirlar(p);
            baslik = p->windowTitle();
            p->reject();
        });
        shell_test::tikla(cip(id));
        bekle();
        EXPECT_EQ(gorulen, beklenen) << id.toStdString();
        EXPECT_TRUE(baslik.endsWith(etiket(kol(id)->durum))) << baslik.toStdString();
    }
    EXPECT_EQ(kol(u"k10"_s)->durum, KolDurumu::arizali);

    // "Tamire gönderildi" changes the state of the controller as it is stored
    // when chosen: a move made while the menu was open stays.
    dialogda<SecenekListesi>([&](SecenekListesi* p) {
        Kol k = *kol(u"k10"_s);
        k.masaId = u"m2"_s;
        SalonIslemleri::kolKaydet(*d, k);
        p->dugmeler()[2]->click();
    });
    shell_test::tikla(cip(u"k10"_s));
    bekle();
    EXPECT_EQ(kol(u"k10"_s)->durum, KolDurumu::tamirde);
    EXPECT_EQ(kol(u"k10"_s)->masaId, u"m2"_s);
}

TEST_F(KollarEkrani, AssignmentListsStationsWithTheirCounts)
{
    ac();
    QStringList gorulen;
    dialogda<SecenekListesi>([&](SecenekListesi* p) {
        gorulen = satirlar(p);
        EXPECT_EQ(p->windowTitle(), u"K06 nereye?"_s);
        // A fault reported meanwhile is kept by the assignment.
        SalonIslemleri::arizaBildir(*d, u"k6"_s, u"Bağlanmıyor"_s);
        p->dugmeler()[2]->click();
    });
    shell_test::tikla(bul(satir(u"k6"_s), u"ata"_s));
    bekle();
    EXPECT_EQ(gorulen, (QStringList{u"Depo / yedek"_s, u"Masa 1 · PS5 (2 kol)"_s, u"Masa 2 · PS4 (1 kol)"_s,
                                    u"Sim 1 · Simülatör (0 kol)"_s}));
    EXPECT_EQ(kol(u"k6"_s)->masaId, u"m2"_s);
    EXPECT_EQ(kol(u"k6"_s)->durum, KolDurumu::arizali);

    dialogda<SecenekListesi>([](SecenekListesi* p) { p->dugmeler()[0]->click(); });
    shell_test::tikla(bul(satir(u"k1"_s), u"ata"_s));
    bekle();
    EXPECT_FALSE(kol(u"k1"_s)->masaId);
    // Closing without a choice changes nothing.
    dialogda<SecenekListesi>([](SecenekListesi* p) { QTest::keyClick(p, Qt::Key_Escape); });
    shell_test::tikla(bul(satir(u"k2"_s), u"ata"_s));
    bekle();
    EXPECT_EQ(kol(u"k2"_s)->masaId, u"m1"_s);
}

TEST_F(KollarEkrani, DeletingAsksTheRightQuestion)
{
    d->oturumlar.insert(u"m1"_s, Session(*d->stationById(u"m1"_s), saat::simdi(), SessionConfig{}));
    d->oturumlar.find(u"m1"_s)->kolIds = {u"k2"_s, u"k1"_s};
    ac();
    const std::tuple<QString, QString, bool> durumlar[] = {
        {u"k5"_s, u"K05 silinsin mi? Arıza geçmişi kayıtlarda kalır."_s, false},
        {u"k2"_s, u"K2 şu an Masa 1 masasında oyunda. Yine de silinsin mi?"_s, true},
    };
    for (const auto& [id, soru, evet] : durumlar) {
        QString sorulan;
        dialogda<OnayDialog>([&, evet = evet](OnayDialog* p) {
            sorulan = yazilar(p).join(u'|');
            EXPECT_EQ(p->evetDugmesi()->text(), u"Sil"_s);
            (evet ? p->evetDugmesi() : p->hayirDugmesi())->click();
        });
        shell_test::tikla(bul(satir(id), u"sil"_s));
        bekle();
        EXPECT_TRUE(sorulan.contains(soru)) << sorulan.toStdString();
        EXPECT_EQ(kol(id).has_value(), !evet);
    }
    EXPECT_EQ(d->oturumlar.find(u"m1"_s)->kolIds, QStringList{u"k1"_s});
    EXPECT_EQ(bildirimler(), QStringList{u"K2 silindi."_s});
    EXPECT_EQ(SalonIslemleri::kolArizalari(*d, u"k2"_s).size(), 0);
    EXPECT_FALSE(satir(u"k2"_s));
}

TEST_F(KollarEkrani, HistoryShowsTestsAndFaultsNewestFirst)
{
    for (int i = 0; i < 100; ++i) {
        json::Object o;
        o["sorunlar"] = i == 99 ? json::Array{json::str(u"L2"_s), json::str(u"R2"_s)} : json::Array{};
        o["rapor"] = json::str(u"rapor "_s + QString::number(i));
        SalonIslemleri::kolTestiKaydet(*d, u"k1"_s, o);
        saat::ilerletDk(1);
    }
    ac();
    dialogda<SecenekListesi>([](SecenekListesi* p) { p->dugmeler()[4]->click(); });
    bool bakildi = false;
    adlaDialogda<TemelDialog>(u"kolGecmisi"_s, [&](TemelDialog* p) {
        bakildi = true;
        EXPECT_EQ(p->windowTitle(), u"K01 · Mavi · test ve arıza geçmişi"_s);
        auto testler = p->findChildren<QWidget*>(u"testSatiri"_s);
        // Built a page at a time.
        EXPECT_EQ(testler.size(), 40);
        const QStringList ilk = yazilar(testler[0]);
        EXPECT_EQ(ilk.value(0), u"Kontrol edilmeli: L2, R2"_s);
        EXPECT_EQ(ilk.value(1), u"09.03 16:09 · Deniz · Masa 1"_s);
        EXPECT_EQ(yazilar(testler[1]).value(0), u"Sorun bulunmadı"_s);
        // The report is made when a row is opened.
        EXPECT_FALSE(testler[0]->findChild<QPlainTextEdit*>());
        testler[0]->findChild<QPushButton*>(u"testBasligi"_s)->click();
        const auto* rapor = testler[0]->findChild<QPlainTextEdit*>();
        EXPECT_TRUE(rapor && rapor->toPlainText() == u"rapor 99"_s);
        auto* kaydirma = p->findChild<QScrollArea*>(u"gecmisKaydirma"_s);
        QTest::qWait(50);
        EXPECT_GT(kaydirma->verticalScrollBar()->maximum(), 0);
        kaydirma->verticalScrollBar()->setValue(kaydirma->verticalScrollBar()->maximum());
        EXPECT_EQ(p->findChildren<QWidget*>(u"testSatiri"_s).size(), 80);
        const QList<QWidget*> arizalar = p->findChildren<QWidget*>(u"arizaSatiri"_s);
        EXPECT_EQ(arizalar.size(), 1);
        EXPECT_EQ(arizalar.isEmpty() ? QStringList() : yazilar(arizalar[0]),
                  (QStringList{u"Tuş basmıyor"_s, u"01.03 10:00 · Deniz · çözüldü 02.03.2026"_s, money::formatTl(12550)}));
        p->findChild<QPushButton*>(u"kapat"_s)->click();
    });
    shell_test::tikla(cip(u"k1"_s));
    bekle();
    EXPECT_TRUE(bakildi);
}

TEST_F(KollarEkrani, TheTestChoiceListsControllersByLabel)
{
    ac();
    QStringList gorulen;
    dialogda<SecenekListesi>([&](SecenekListesi* p) {
        gorulen = satirlar(p);
        EXPECT_EQ(p->windowTitle(), u"Hangi kol test edilecek?"_s);
        p->dugmeler()[0]->click();
    });
    bool testAcildi = false;
    adlaDialogda<KolTestiDialog>(u"kolTestiDialog"_s, [&](KolTestiDialog* p) {
        // opened only after the list has closed
        testAcildi = true;
        EXPECT_EQ(p->windowTitle(), u"Kol testi · Kayıtlı olmayan kol"_s);
        p->reject();
    });
    ekran->testDugmesi()->click();
    QElapsedTimer gecen;
    gecen.start();
    while (!testAcildi && gecen.elapsed() < 3000)
        QTest::qWait(10);
    bekle();
    EXPECT_EQ(gorulen, (QStringList{u"Kayıtlı olmayan kol"_s, u"K01 · Mavi · PS5 · Sağlam"_s, u"K04 · PS5 · Tamirde"_s,
                                    u"K05 · PS4 · Sağlam"_s, u"K06 · PS5 · Sağlam"_s, u"K10 · PS4 · Arızalı"_s,
                                    u"K2 · PS5 · Sağlam"_s}));
    EXPECT_TRUE(testAcildi);
}
