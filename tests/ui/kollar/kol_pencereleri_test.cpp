// The add and edit dialog with its numbered series, the fault dialog and the
// repair dialog, driven by keys and clicks, and the store afterwards.

#include "kollar_yardim.h"

#include "core/money/money.h"
#include "ui/shell_yardimci.h"

#include "features/kollar/kol_pencereleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace kollar_test;
using stok_test::bekle;
using stok_test::dialogda;

namespace {

class KolPencereleri : public KollarFixture
{
protected:
    QStringList kodlar() const
    {
        QStringList l;
        for (const Kol& k : d->kollar)
            l << k.kod;
        return l;
    }
    static void yazVe(QLineEdit* alan, const QString& metin) { shell_test::temizleVeYaz(alan, metin); }
};

} // namespace

TEST(KolSerisi, CodesCountUpAndSkipUsedOnes)
{
    auto d = DareStore::bos();
    d->kollar.ekle(kollar_test::kolYap(u"a"_s, u"k08"_s, KolDurumu::hurda, std::nullopt));
    d->kollar.ekle(kollar_test::kolYap(u"b"_s, u"VIP-02 "_s, KolDurumu::saglam, std::nullopt));
    struct Durum
    {
        QString kod;
        int adet;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {u"K07"_s, 3, {u"K07"_s, u"K09"_s, u"K10"_s}},
        {u"K9"_s, 2, {u"K9"_s, u"K10"_s}},
        {u"VIP"_s, 2, {u"VIP-01"_s, u"VIP-03"_s}},
        {u"A-099"_s, 2, {u"A-099"_s, u"A-100"_s}},
        {u""_s, 2, {u"K01"_s, u"K02"_s}},
        {u"  B7 "_s, 1, {u"B7"_s}},
        // Longer than a 64-bit number: counted up as text.
        {u"K99999999999999999999999"_s, 2, {u"K99999999999999999999999"_s, u"K100000000000000000000000"_s}},
        {u"18446744073709551616"_s, 2, {u"18446744073709551616"_s, u"18446744073709551617"_s}},
    };
    for (const Durum& t : durumlar)
        EXPECT_EQ(KollarScreen::_seriKodlar(*d, t.kod, t.adet), t.beklenen) << t.kod.toStdString();
}

TEST_F(KolPencereleri, AddingASeriesSkipsAUsedCode)
{
    d->kollar.ekle(kolYap(u"k8"_s, u"K08"_s, KolDurumu::saglam, std::nullopt));
    ac();
    dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Kol ekle"_s);
        // A new controller gets the first free code ("K2" is not "K02").
        EXPECT_EQ(p->kodKutusu()->metin(), u"K02"_s);
        EXPECT_EQ(p->focusWidget(), p->kodKutusu()->satirAlani());
        yazVe(p->kodKutusu()->satirAlani(), u"K07"_s);
        yazVe(p->adetKutusu()->alan(), u"3"_s);
        EXPECT_EQ(p->yardimSatiri()->text(), u"Birden fazla kolda numaralar sırayla verilir: K07, K09, K11…"_s);
        shell_test::tikla(p->platformSecimleri()[1]);
        EXPECT_TRUE(p->platformSecimleri()[1]->secili());
        yazVe(p->renkKutusu()->satirAlani(), u" Kırmızı "_s);
        yazVe(p->fiyatKutusu()->alan(), u"1.250,50"_s);
        EXPECT_TRUE(p->durumSecimleri().isEmpty());
        EXPECT_FALSE(p->silDugmesi());
        p->kaydetDugmesi()->click();
    });
    ekran->ekleDugmesi()->click();
    bekle();
    ASSERT_EQ(d->kollar.size(), 10);
    QSet<QString> idler;
    for (qsizetype i = 7; i < 10; ++i) {
        const Kol& k = d->kollar[i];
        idler << k.id;
        EXPECT_TRUE(k.id.startsWith(u'k'));
        EXPECT_EQ(k.platform, u"PS4"_s);
        EXPECT_EQ(k.renk, u"Kırmızı"_s);
        EXPECT_EQ(k.alisFiyati, 125050);
        EXPECT_EQ(k.durum, KolDurumu::saglam);
        EXPECT_FALSE(k.masaId);
        EXPECT_EQ(k.alisTarihi, saat::simdi());
    }
    EXPECT_EQ(idler.size(), 3);
    EXPECT_EQ(kodlar().mid(7), (QStringList{u"K07"_s, u"K09"_s, u"K11"_s})); // K08 and K10 are taken
}

TEST_F(KolPencereleri, CountsAreBroughtIntoOneToFifty)
{
    ac();
    const std::pair<QString, qsizetype> durumlar[] = {{u"80"_s, 50}, {u"0"_s, 1}, {u""_s, 1}, {u"2,6"_s, 3}};
    qsizetype once = d->kollar.size();
    for (const auto& [adet, eklenen] : durumlar) {
        dialogda<KolDuzenlePenceresi>([&, adet = adet](KolDuzenlePenceresi* p) {
            yazVe(p->kodKutusu()->satirAlani(), u"T"_s + QString::number(once));
            yazVe(p->adetKutusu()->alan(), adet);
            if (adet == u"80"_s) {
                EXPECT_EQ(p->yardimSatiri()->text().count(u','), 2);
            }
            p->kaydetDugmesi()->click();
        });
        ekran->ekleDugmesi()->click();
        bekle();
        EXPECT_EQ(d->kollar.size() - once, eklenen) << adet.toStdString();
        once = d->kollar.size();
    }
}

TEST_F(KolPencereleri, ACodeOfAnotherControllerCannotBeSaved)
{
    ac();
    dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
        yazVe(p->kodKutusu()->satirAlani(), u"k05 "_s);
        EXPECT_EQ(p->yardimSatiri()->text(), u"Bu numara başka bir kolda var."_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        // Enter does not get round the disabled button.
        QTest::keyClick(p->kodKutusu()->satirAlani(), Qt::Key_Return);
        EXPECT_TRUE(p->isVisible());
        yazVe(p->kodKutusu()->satirAlani(), u"  "_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        QTest::keyClick(p, Qt::Key_Escape);
    });
    ekran->ekleDugmesi()->click();
    bekle();
    EXPECT_EQ(d->kollar.size(), 6);

    // Its own code is fine for the controller itself.
    dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"K05 · düzenle"_s);
        yazVe(p->kodKutusu()->satirAlani(), u"k05"_s);
        EXPECT_TRUE(p->kaydetDugmesi()->isEnabled());
        EXPECT_EQ(p->yardimSatiri()->text(),
                  u"Kolun üstüne yazdığın numara. Harf ve rakam olabilir (örn. K07, VIP-2)."_s);
        QTest::keyClick(p->kodKutusu()->satirAlani(), Qt::Key_Return);
    });
    shell_test::tikla(bul(bul(ekran, u"kol-k5"_s), u"duzenle"_s));
    bekle();
    EXPECT_EQ(kol(u"k5"_s)->kod, u"k05"_s);
}

TEST_F(KolPencereleri, EditingKeepsTableDateAndAFaultReportedMeanwhile)
{
    Kol k = *kol(u"k1"_s);
    k.alisFiyati = 40000;
    SalonIslemleri::kolKaydet(*d, k);
    ac();
    dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"K01 · Mavi · düzenle"_s);
        EXPECT_EQ(p->fiyat(), 40000);
        EXPECT_TRUE(p->durumSecimleri()[0]->secili());
        yazVe(p->adKutusu()->satirAlani(), u" Lacivert "_s);
        yazVe(p->fiyatKutusu()->alan(), QString());
        // A fault comes in from elsewhere while the dialog is open.
        SalonIslemleri::arizaBildir(*d, u"k1"_s, u"Bağlanmıyor"_s);
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(bul(ekran, u"kol-k1"_s));
    bekle();
    const Kol sonra = *kol(u"k1"_s);
    EXPECT_EQ(sonra.ad, u"Lacivert"_s);
    EXPECT_EQ(sonra.alisFiyati, 0);
    EXPECT_EQ(sonra.alisTarihi, Tarih::yerel(2025, 6, 1));
    EXPECT_EQ(sonra.durum, KolDurumu::arizali);
    EXPECT_FALSE(sonra.masaId); // the fault took it off its table

    // A state chip picked is written.
    dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
        shell_test::tikla(p->durumSecimleri()[3]);
        EXPECT_TRUE(p->durumSecimleri()[3]->secili());
        EXPECT_FALSE(p->durumSecimleri()[1]->secili());
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(bul(ekran, u"kol-k5"_s));
    bekle();
    EXPECT_EQ(kol(u"k5"_s)->durum, KolDurumu::kayip);
    EXPECT_EQ(kol(u"k5"_s)->masaId, u"m2"_s);
}

TEST_F(KolPencereleri, DeleteInTheEditDialogAsksFirst)
{
    ac();
    for (const bool evet : {false, true}) {
        dialogda<KolDuzenlePenceresi>([&](KolDuzenlePenceresi* p) {
            yazVe(p->adKutusu()->satirAlani(), u"Yeni ad"_s);
            dialogda<OnayDialog>([&](OnayDialog* o) {
                EXPECT_TRUE(stok_test::yazilar(o).contains(u"K05 silinsin mi?"_s));
                (evet ? o->evetDugmesi() : o->hayirDugmesi())->click();
            });
            p->silDugmesi()->click();
            if (!evet) {
                EXPECT_TRUE(p->isVisible());
                QTest::keyClick(p, Qt::Key_Escape);
            }
        });
        shell_test::tikla(bul(bul(ekran, u"kol-k5"_s), u"duzenle"_s));
        bekle();
        EXPECT_EQ(kol(u"k5"_s).has_value(), !evet);
    }
    EXPECT_EQ(d->kollar.size(), 5);
}

TEST_F(KolPencereleri, AFaultTakesAChipOrTypedText)
{
    ac();
    const std::pair<std::function<void(ArizaPenceresi*)>, QString> durumlar[] = {
        {[](ArizaPenceresi* p) {
             shell_test::tikla(p->secimler()[2]);
             EXPECT_EQ(p->aciklamaKutusu()->metin(), u"Şarj olmuyor"_s);
             EXPECT_TRUE(p->secimler()[2]->secili());
             shell_test::yaz(p->aciklamaKutusu()->satirAlani(), u" (sol)"_s);
             EXPECT_FALSE(p->secimler()[2]->secili());
         },
         u"Şarj olmuyor (sol)"_s},
        {[](ArizaPenceresi* p) { shell_test::yaz(p->aciklamaKutusu()->satirAlani(), u"   "_s); }, u"Arıza"_s},
    };
    for (const auto& [islem, beklenen] : durumlar) {
        // Sound and on its table again.
        Kol k = *kol(u"k2"_s);
        k.masaId = u"m1"_s;
        k.durum = KolDurumu::saglam;
        SalonIslemleri::kolKaydet(*d, k);
        bekle();
        dialogda<SecenekListesi>([](SecenekListesi* p) {
            EXPECT_EQ(p->dugmeler()[2]->accessibleName(), u"Arıza bildir"_s);
            p->dugmeler()[2]->click();
        });
        adlaDialogda<ArizaPenceresi>(u"arizaPenceresi"_s, [&, islem = islem](ArizaPenceresi* p) {
            EXPECT_EQ(p->windowTitle(), u"K2 · arıza"_s);
            islem(p);
            p->kaydetDugmesi()->click();
        });
        shell_test::tikla(cip(u"k2"_s));
        QTest::qWait(200);
        bekle();
        const QList<Ariza> a = SalonIslemleri::kolArizalari(*d, u"k2"_s);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_EQ(a[0].aciklama, beklenen);
        EXPECT_EQ(a[0].masaId, u"m1"_s);
        EXPECT_EQ(kol(u"k2"_s)->durum, KolDurumu::arizali);
        EXPECT_FALSE(kol(u"k2"_s)->masaId);
        saat::ilerletDk(1);
    }
    EXPECT_EQ(SalonIslemleri::kolArizalari(*d, u"k2"_s).size(), 2);
}

TEST_F(KolPencereleri, ARepairBooksItsCostOnlyWhenAsked)
{
    ac();
    struct Durum
    {
        QString maliyet;
        bool gider;
        qint64 kurus;
        bool giderYazildi;
    };
    const Durum durumlar[] = {
        {u"150,5"_s, true, 15050, true},
        {u"80"_s, false, 8000, false},
        {u""_s, true, 0, false},
    };
    for (const Durum& t : durumlar) {
        SalonIslemleri::arizaBildir(*d, u"k5"_s, u"Tuş basmıyor"_s);
        bekle();
        const QString id = SalonIslemleri::kolArizalari(*d, u"k5"_s)[0].id;
        const qsizetype giderler = d->giderler.size();
        dialogda<ArizaCozPenceresi>([&](ArizaCozPenceresi* p) {
            EXPECT_EQ(p->windowTitle(), u"K05 · çözüldü"_s);
            EXPECT_TRUE(p->giderKutusu()->isChecked());
            yazVe(p->maliyetKutusu()->alan(), t.maliyet);
            if (!t.gider)
                shell_test::tikla(p->giderKutusu());
            p->kaydetDugmesi()->click();
        });
        shell_test::tikla(bul(bul(ekran, u"ariza-"_s + id), u"cozuldu"_s));
        bekle();
        const QList<Ariza> a = SalonIslemleri::kolArizalari(*d, u"k5"_s);
        EXPECT_TRUE(a[0].cozuldu) << t.maliyet.toStdString();
        EXPECT_EQ(a[0].maliyet, t.kurus);
        EXPECT_EQ(kol(u"k5"_s)->durum, KolDurumu::saglam);
        EXPECT_EQ(d->giderler.size() - giderler, t.giderYazildi ? 1 : 0);
        if (t.giderYazildi) {
            EXPECT_EQ(d->giderler[d->giderler.size() - 1].kategori, u"Cihaz / kol tamiri"_s);
            EXPECT_EQ(d->giderler[d->giderler.size() - 1].tutar, 15050);
        }
        EXPECT_EQ(bildirimler().last(), u"Kol sağlam olarak depoya döndü. Masaya atamayı unutma."_s);
        saat::ilerletDk(1);
    }
}

TEST_F(KolPencereleri, ARefusedRepairExpenseIsShown)
{
    girisYap(u"Selim"_s);
    ac();
    SalonIslemleri::arizaBildir(*d, u"k5"_s, u"Tuş basmıyor"_s);
    bekle();
    const QString id = SalonIslemleri::kolArizalari(*d, u"k5"_s)[0].id;
    dialogda<ArizaCozPenceresi>([&](ArizaCozPenceresi* p) {
        yazVe(p->maliyetKutusu()->alan(), u"100"_s);
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(bul(bul(ekran, u"ariza-"_s + id), u"cozuldu"_s));
    bekle();
    EXPECT_EQ(bildirimler(), QStringList{u"Gider girme yetkin yok."_s});
    EXPECT_TRUE(d->giderler.isEmpty());
}
