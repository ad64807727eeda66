// The statistics screen over the sample business day: figures against
// hand-worked values, the day count of short and long periods, the
// comparison cells, the income per table, the outage toggle and the right.

#include "rapor_yardim.h"

#include "core/money/money.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/rapor/istatistik_hesabi.h"
#include "features/rapor/istatistik_panelleri.h"
#include "features/rapor/istatistik_screen.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace rapor_ekran_test;
using namespace Qt::StringLiterals;

namespace {

QStringList yazilar(const QWidget* w)
{
    QStringList l;
    for (const QLabel* e : w->findChildren<QLabel*>())
        l << e->text();
    return l;
}

// The texts of the summary cards, "title|value|note".
QStringList kartlar(const IstatistikScreen* e)
{
    QStringList l;
    for (const OzetKart* k : e->findChild<QWidget*>(u"kartlar"_s)->findChildren<OzetKart*>())
        l << yazilar(k).join(u'|');
    return l;
}

Station masa(const QString& id)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    return s;
}

using IstatistikTest = RaporOrtami;

TEST_F(IstatistikTest, GunSayisiVeDoluluk)
{
    const Tarih b = an(8, 6);
    // Less than a day counts as one; whole days only; a long period over
    // all its days, while the chart stops at 400 columns.
    EXPECT_EQ(istatistik::gunSayisi(b, b.addUs(Tarih::usSaat)), 1);
    EXPECT_EQ(istatistik::gunSayisi(b, b.addDays(30).addUs(Tarih::usSaat * 12)), 30);
    EXPECT_EQ(istatistik::gunSayisi(b, b.addDays(401)), 401);
    EXPECT_EQ(istatistik::grafikGunleri(b, 401).size(), 400);
    EXPECT_EQ(istatistik::grafikGunleri(b, 1), (QList<QDate>{QDate(2025, 3, 8)}));
    // 14 hours on one day is full; more is more; halves round away from 0.
    EXPECT_EQ(istatistik::doluluk(14 * 60, 14), 100);
    EXPECT_EQ(istatistik::doluluk(15 * 60, 14), 107);
    EXPECT_EQ(istatistik::doluluk(42, 14), 5);  // 5.0
    EXPECT_EQ(istatistik::doluluk(63, 14), 8);  // 7.5
    EXPECT_EQ(istatistik::doluluk(60, 0), 0);
}

TEST_F(IstatistikTest, UzunDonemGercekGunSayisiylaBolunur)
{
    d->masalar = {masa(u"ps1"_s)};
    // 802 days with the sample day in them.
    const istatistik::Ozet o = istatistik::Ozet::hesapla(*d, an(1, 6), an(1, 6).addDays(802));
    EXPECT_EQ(o.gun, 802);
    const DonemRaporu r = RaporIslemleri::rapor(*d, an(1, 6), an(1, 6).addDays(802));
    EXPECT_EQ(o.toplamGelir, r.hesapToplami + r.digerGelirler() - r.ucretsizTutar);
    EXPECT_EQ(o.doluluk, istatistik::doluluk(r.oynananDakika, 802 * 14));
}

TEST_F(IstatistikTest, KartlarElleHesaplananlaAyni)
{
    d->masalar = {masa(u"ps1"_s)};
    auto* e = ac<IstatistikScreen>();
    const DonemRaporu r = RaporIslemleri::rapor(*d, an(8, 6), an(9, 6));
    const qint64 t = r.hesapToplami + r.digerGelirler() - r.ucretsizTutar;
    // Worked by hand from the sample day: 1.305 TL in, 70 TL of expenses,
    // 90 + 60 + 20 + 90 + 3 + 60 minutes played on one station over a day.
    EXPECT_EQ(t, 130500);
    EXPECT_EQ(r.oynananDakika, 323);
    EXPECT_EQ(kartlar(e).join(u'\n').toStdString(), (QStringList{
                              u"Toplam gelir|"_s + money::formatTl(130500) + u"|Günlük ort. "_s + money::formatTl(130500),
                              u"Gider|"_s + money::formatTl(7000),
                              u"Net kazanç|"_s + money::formatTl(123500),
                              u"Hesap|7|Ortalama "_s + money::formatTl(std::llround(r.ortalamaHesap())),
                              u"Oynanan|5 saat|Masa doluluğu ~%38"_s,
                          }).join(u'\n').toStdString());

    // Without the expenses module and without expenses, no expense card.
    a.moduller[Modul::giderler] = false;
    d->dareHareketleri.removeIf([](const DareHareketi& h) { return h.tur == DareHareketTuru::gider; });
    d->degisti();
    bekle();
    EXPECT_FALSE(kartlar(e).join(u'\n').contains(u"Gider|"_s));
    EXPECT_FALSE(yazilar(e).contains(u"NET"_s));
    // A store without stations: the occupancy is 0.
    d->masalar.clear();
    d->degisti();
    bekle();
    EXPECT_TRUE(kartlar(e).contains(u"Oynanan|5 saat|Masa doluluğu ~%0"_s));
}

TEST_F(IstatistikTest, YetkiYokkenRaporYapilmaz)
{
    a.secili = kasiyer;
    auto* e = ac<IstatistikScreen>();
    EXPECT_TRUE(yazilar(e).contains(u"Ciro ve istatistik görme yetkin yok."_s));
    EXPECT_EQ(e->icerik(), nullptr);
}

TEST_F(IstatistikTest, BildirimYagmuruTekYenileme)
{
    auto* e = ac<IstatistikScreen>();
    const int once = e->yenilemeSayisi();
    for (int i = 0; i < 5; ++i)
        d->degisti();
    a.degisti();
    bekle();
    EXPECT_EQ(e->yenilemeSayisi(), once + 1);
}

TEST(Karsilastirma, Hucreler)
{
    using S = istatistik::KarsilastirmaSatiri;
    using B = istatistik::Bicim;
    const struct
    {
        S s;
        QString fark, yuzde;
        std::optional<bool> iyi;
    } durumlar[] = {
        {{u"Toplam gelir"_s, 500, 0, B::para}, u"+"_s + money::formatTl(500), u"–"_s, true},
        {{u"Toplam gelir"_s, 0, 0, B::para}, money::formatTl(0), u"–"_s, std::nullopt},
        {{u"Büfe"_s, 4000, 4000, B::para}, money::formatTl(0), u"%0"_s, std::nullopt},
        {{u"Büfe"_s, 1000, 2000, B::para}, money::formatTl(-1000), u"%-50"_s, false},
        {{u"Gider"_s, 3000, 2000, B::para, true}, u"+"_s + money::formatTl(1000), u"+%50"_s, false},
        {{u"Gider"_s, 1000, 2000, B::para, true}, money::formatTl(-1000), u"%-50"_s, true},
        {{u"Hesap sayısı"_s, 3, 8, B::sayi}, u"-5"_s, u"%-63"_s, false},
        {{u"Oynanan"_s, 5.5, 2.0, B::saat}, u"+3,5 sa"_s, u"+%175"_s, true},
        {{u"Oynanan"_s, 1.4, 2.0, B::saat}, u"-0,6 sa"_s, u"%-30"_s, false},
    };
    for (const auto& c : durumlar) {
        EXPECT_EQ(c.s.farkHucresi(), c.fark) << c.s.etiket.toStdString();
        EXPECT_EQ(c.s.yuzdeHucresi(), c.yuzde) << c.s.etiket.toStdString();
        EXPECT_EQ(c.s.iyiMi(), c.iyi) << c.s.etiket.toStdString();
    }

    // Equipment shows when either period had some; expenses only with their module.
    DonemRaporu a, b;
    b.ekipmanCirosu = 100;
    a.giderToplami = 5;
    QStringList satirlar;
    for (const S& s : istatistik::karsilastirma(a, b, false))
        satirlar << s.etiket;
    EXPECT_EQ(satirlar, (QStringList{u"Toplam gelir"_s, u"Oyun süresi"_s, u"Büfe"_s, u"Ücretli ekipman"_s,
                                     u"Net kazanç"_s, u"Hesap sayısı"_s, u"Oynanan"_s}));
    EXPECT_EQ(istatistik::karsilastirma(a, b, true)[4].etiket, u"Gider"_s);

    // This month on the 31st against a month of 30 days: the compared
    // stretch ends on that month's 30th, at the same hour.
    const Tarih simdi = Tarih::yerel(2025, 5, 31, 15, 0);
    const auto onceki = karsilastirmaDonemi(Tarih::yerel(2025, 5, 1), Tarih::yerel(2025, 6, 1),
                                            KarsilastirmaTuru::birAy, simdi);
    EXPECT_EQ(onceki.first, Tarih::yerel(2025, 4, 1));
    EXPECT_EQ(onceki.second, Tarih::yerel(2025, 4, 30, 15, 0));

    // The chosen end is shown a day back, the compared one a second back.
    EXPECT_EQ(KarsilastirmaPaneli::altBaslik({an(1, 0), an(31, 0)}, {Tarih::yerel(2025, 2, 1), an(1, 0)}),
              u"Seçilen: 01.03.2025 – 30.03.2025. Karşılaştırılan: 01.02.2025 – 28.02.2025."_s);
}

TEST_F(IstatistikTest, MasaGeliriVeKesintiler)
{
    for (Modul m : {Modul::masaGeliri, Modul::kesintiRaporu})
        a.moduller[m] = true;
    // A record whose table's bill closed since, and one without tables;
    // one that began before the period is not listed.
    KesintiKaydi k;
    k.id = u"ks1"_s;
    k.bas = an(8, 16, 10);
    k.bit = an(8, 16, 55);
    k.kesinti = true;
    k.masalar = {KesintiMasasi{u"ps1"_s, u"PS 1"_s, u"A-1"_s}};
    d->kesintiler.ekle(k);
    k.id = u"ks2"_s;
    k.bas = an(8, 20);
    k.bit = an(8, 20, 30);
    k.kesinti = false;
    k.masalar = {};
    k.karar = u"Kerem"_s;
    d->kesintiler.ekle(k);
    k.id = u"ks0"_s;
    k.bas = an(8, 5, 50);
    k.bit = an(8, 6, 20);
    d->kesintiler.ekle(k);
    auto* e = ac<IstatistikScreen>();
    QStringList y = yazilar(e);
    EXPECT_TRUE(y.contains(u"Kasanın beklenmedik kapalı kaldığı süreler. Kesinti sayılan toplam: 0 sa 45 dk."_s));
    EXPECT_TRUE(y.contains(u"Kesinti sayılmadı, süre işledi · açık masa yoktu · Kerem"_s));
    EXPECT_TRUE(y.contains(u"Kesinti sayıldı, süre işlemedi · PS 1"_s));
    EXPECT_FALSE(y.join(u'\n').contains(u"8.3 05:50"_s));
    // The fuller table replaces "Masaya göre ciro"; PS 1 played 90 minutes of 14 hours.
    EXPECT_FALSE(y.contains(u"Masaya göre ciro"_s));
    const SabitTablo* tablo = e->findChild<MasaGeliriPaneli*>()->findChild<SabitTablo*>();
    ASSERT_TRUE(tablo);
    QStringList ps1;
    for (int i = 0; i < tablo->satirSayisi(); ++i)
        if (tablo->satir(i).value(0) == u"PS 1"_s)
            ps1 = tablo->satir(i);
    EXPECT_EQ(ps1.value(ps1.size() - 2), u"1 sa 30 dk"_s);
    EXPECT_EQ(ps1.value(ps1.size() - 1), u"%11"_s);

    // Toggling the record without tables: no notice.
    auto* panel = e->findChild<KesintiPaneli*>();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->dugmeler().size(), 2);
    EXPECT_EQ(panel->dugmeler()[0]->text(), u"Kesinti say"_s);
    // Worked from the keyboard: the page is drawn anew and the focus stays
    // on the same record's button.
    QApplication::setActiveWindow(e->window());
    panel->dugmeler()[0]->setFocus();
    const QVariant kayit = panel->dugmeler()[0]->property("kayit");
    panel->dugmeler()[0]->click();
    bekle();
    EXPECT_TRUE(d->kesintiler[1].kesinti);
    EXPECT_TRUE(bildirimler().isEmpty());
    ASSERT_NE(e->findChild<KesintiPaneli*>(), panel);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(e->findChild<KesintiPaneli*>()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(QApplication::focusWidget()->property("kayit"), kayit);
    // The other one's bill has closed: the record changes, the notice counts its table.
    panel = e->findChild<KesintiPaneli*>();
    ASSERT_EQ(panel->dugmeler()[1]->text(), u"Kesinti değil"_s);
    panel->dugmeler()[1]->click();
    bekle();
    EXPECT_FALSE(d->kesintiler[0].kesinti);
    EXPECT_EQ(bildirimler(), (QStringList{u"Kayıt değişti. 1 masanın süresi durduğu ya da hesabı kapandığı için "
                                          u"hesabına dokunulmadı."_s}));
    EXPECT_TRUE(yazilar(e).contains(u"Kasanın beklenmedik kapalı kaldığı süreler. Kesinti sayılan toplam: 0 sa 30 dk."_s));
}

} // namespace
