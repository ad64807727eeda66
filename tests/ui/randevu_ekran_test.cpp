#include "randevu_yardim.h"

#include "core/money/money.h"
#include "features/randevu/randevu_cizelgesi.h"
#include "features/randevu/randevu_penceresi.h"
#include "features/randevu/randevu_screen.h"
#include "features/randevu/randevu_tablosu.h"
#include "features/randevu/randevu_takvimi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_masa.h"

#include <QCheckBox>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace randevu_test;
using G = RandevuScreen::Gorunum;

namespace {

TEST(RandevuDonemi, PeriodsHeadingsAndSteps)
{
    struct Durum
    {
        G gorunum;
        QDate gun;
        QDate bas, son;
        const char* baslik;
        int adim;
        QDate kaydirilan;
    };
    const QDate bugun(2026, 12, 14);
    const QList<Durum> durumlar{
        {G::gun, {2026, 12, 14}, {2026, 12, 14}, {2026, 12, 15}, "Pazartesi 14 Aralık", 1, {2026, 12, 15}},
        // A week across two months.
        {G::hafta, {2025, 4, 30}, {2025, 4, 28}, {2025, 5, 5}, "28 Nisan – 4 Mayıs", -1, {2025, 4, 23}},
        // Back from 31 March is the 1st of February, not the 28th.
        {G::ay, {2025, 3, 31}, {2025, 3, 1}, {2025, 4, 1}, "Mart 2025", -1, {2025, 2, 1}},
        {G::ay, {2024, 1, 31}, {2024, 1, 1}, {2024, 2, 1}, "Ocak 2024", 1, {2024, 2, 1}},
        {G::yaklasan, {2025, 1, 1}, {2026, 12, 14}, {2027, 2, 12}, "Bugünden itibaren 60 gün", 1, {2025, 1, 1}},
    };
    for (const Durum& c : durumlar) {
        const auto [bas, son] = RandevuScreen::_aralik(c.gorunum, c.gun, bugun);
        EXPECT_EQ(bas, Tarih::yerel(c.bas.year(), c.bas.month(), c.bas.day())) << c.baslik;
        EXPECT_EQ(son, Tarih::yerel(c.son.year(), c.son.month(), c.son.day())) << c.baslik;
        EXPECT_EQ(RandevuScreen::_aralikYazisi(c.gorunum, c.gun), QString::fromUtf8(c.baslik));
        EXPECT_EQ(RandevuScreen::_kaydir(c.gorunum, c.gun, c.adim), c.kaydirilan) << c.baslik;
    }
}

TEST(RandevuDonemi, MonthGridRows)
{
    EXPECT_EQ(RandevuAyi::haftaSayisi(QDate(2027, 2, 1)), 4); // 28 days from a Monday
    EXPECT_EQ(RandevuAyi::haftaSayisi(QDate(2026, 3, 10)), 6); // 31 days from a Sunday
    EXPECT_EQ(RandevuAyi::izgaraBasi(QDate(2026, 12, 20)), QDate(2026, 11, 30));
}

using RandevuEkran = EkranTest;

TEST_F(RandevuEkran, PeriodFilterCountsAndSummary)
{
    randevu("r1", "Ali", gun(14, 18), 60, q("ps1"), RandevuDurumu::bekliyor, 5000);
    randevu("r2", "Can", gun(14, 12), 60, q("ps2"), RandevuDurumu::iptal, 3000);
    randevu("r3", "Ece", gun(14, 11), 60, q("ps2"), RandevuDurumu::geldi);
    randevu("r4", "Gece", gun(15, 0), 60, q("ps1")); // starts exactly at the day's end
    auto* s = ekran<RandevuScreen>();

    auto satirAdlari = [s] {
        QStringList l;
        for (const RandevuSatiri& r : s->tablo()->satirlar())
            l << r.randevu.ad;
        return l;
    };
    auto cipler = [s] {
        QStringList l;
        for (const char* ad : {"durum:bekliyor", "durum:geldi", "durum:gelmedi", "durum:iptal"})
            l << s->findChild<Secim*>(q(ad))->etiket();
        return l;
    };
    auto ozet = [s] { return s->findChild<QLabel*>(u"ozet"_s)->text(); };
    const QStringList sayilar{u"Bekliyor (1)"_s, u"Geldi (1)"_s, u"Gelmedi (0)"_s, u"İptal (1)"_s};
    const QString ozetMetni = u"2 randevu · bekleyen kapora "_s + money::formatTl(5000);

    EXPECT_EQ(satirAdlari(), (QStringList{u"Ece"_s, u"Ali"_s}));
    EXPECT_EQ(cipler(), sayilar);
    EXPECT_EQ(ozet(), ozetMetni);
    EXPECT_EQ(s->cizelge()->bloklar(960).size(), 2);

    s->iptalleriGoster(true);
    EXPECT_EQ(satirAdlari(), (QStringList{u"Ece"_s, u"Can"_s, u"Ali"_s}));
    EXPECT_EQ(cipler(), sayilar);
    EXPECT_EQ(ozet(), ozetMetni);
    EXPECT_EQ(s->cizelge()->bloklar(960).size(), 2); // the timeline never draws a cancelled one

    s->findChild<Secim*>(u"durum:iptal"_s)->click();
    bekle();
    EXPECT_EQ(satirAdlari(), QStringList{u"Can"_s});
    EXPECT_EQ(cipler(), sayilar);
    EXPECT_EQ(s->findChild<QCheckBox*>(u"iptalleriGoster"_s), nullptr);
    EXPECT_TRUE(s->cizelge()->bloklar(960).isEmpty());

    s->filtreSec(std::nullopt);
    EXPECT_EQ(s->findChild<QPushButton*>(u"bugun"_s), nullptr);
    s->findChild<QToolButton*>(u"ileri"_s)->click();
    bekle();
    EXPECT_EQ(s->gun(), QDate(2026, 12, 15));
    EXPECT_EQ(satirAdlari(), QStringList{u"Gece"_s});
    EXPECT_NE(s->findChild<QPushButton*>(u"bugun"_s), nullptr);
    s->gorunumSec(G::yaklasan);
    EXPECT_EQ(s->findChild<QToolButton*>(u"ileri"_s), nullptr);
    EXPECT_EQ(s->findChild<QPushButton*>(u"bugun"_s), nullptr);
    EXPECT_EQ(satirAdlari(), (QStringList{u"Ece"_s, u"Can"_s, u"Ali"_s, u"Gece"_s})); // the switch stays on
}

TEST_F(RandevuEkran, RowTextsAndPlace)
{
    Randevu r = randevu("r1", "Ali", gun(16, 18, 30), 90, q("silindi"), RandevuDurumu::bekliyor, 15050);
    r.alan = u"VIP"_s;
    r.kaporaYontem.reset();
    d->randevular.degistir(0, r);
    auto* s = ekran<RandevuScreen>();
    s->gorunumSec(G::hafta);
    const RandevuSatiri satir = s->_satir(r);
    EXPECT_EQ(satir.saat, u"16.12 Çar · 18:30–20:00"_s);
    EXPECT_EQ(satir.yer, u"VIP"_s);
    EXPECT_EQ(satir.kapora, money::formatTl(15050) + u' ');
    r.alan.reset();
    r.kapora = 0;
    EXPECT_EQ(s->_yerAdi(r), u"Herhangi"_s);
    EXPECT_EQ(s->_satir(r).kapora, u"—"_s);
}

TEST_F(RandevuEkran, TimelineGeometry)
{
    const Tarih bas = RandevuCizelgesi::pencereBasi(QDate(2026, 12, 14));
    struct Durum
    {
        Tarih bas;
        qint64 sure;
        double x, genislik;
    };
    const QList<Durum> durumlar{
        {gun(14, 9), 30, 1, 4},      // before the window: a sliver at the left edge
        {gun(14, 0, 30), 60, 1, 4},  // the small hours of the same day, too
        {gun(14, 23, 30), 90, 811, 88}, // runs to the 01:00 mark
        {gun(14, 14), 60, 241, 58},
        {gun(15, 1, 30), 120, 931, 28}, // cut at 02:00
    };
    for (const Durum& c : durumlar) {
        Randevu r;
        r.baslangic = c.bas;
        r.sureDk = c.sure;
        const QRectF k = RandevuCizelgesi::blokKutusu(bas, r, 960, 18);
        EXPECT_DOUBLE_EQ(k.x(), c.x) << c.bas.iso().toStdString();
        EXPECT_DOUBLE_EQ(k.width(), c.genislik) << c.bas.iso().toStdString();
        EXPECT_DOUBLE_EQ(k.y(), 21);
        EXPECT_DOUBLE_EQ(k.height(), 22);
    }
    // A tap reserves the half hour it falls in.
    EXPECT_EQ(RandevuCizelgesi::dilimBasi(bas, 287.5, 960), gun(14, 14, 30));
    EXPECT_EQ(RandevuCizelgesi::dilimBasi(bas, 950.2, 960), gun(15, 1, 30));

    // Sessions: open-ended from 11:00 seen at 15:30 runs to 16:00; one whose
    // planned end has passed runs to now.
    d->oturumlar.insert(q("ps1"), Session(*d->stationById(q("ps1")), gun(14, 11), SessionConfig{}));
    d->oturumlar.insert(q("ps2"), Session(*d->stationById(q("ps2")), gun(14, 12), SessionConfig{}, 60));
    auto cizelge = [&](const QDate& g, const Tarih& simdi) {
        return std::make_unique<RandevuCizelgesi>(*d, g, QList<Randevu>{}, simdi, nullptr, nullptr);
    };
    auto c = cizelge(QDate(2026, 12, 14), gun(14, 15, 30));
    const auto cubuklar = c->cubuklar(960);
    ASSERT_EQ(cubuklar.size(), 2);
    EXPECT_EQ(cubuklar[0].kutu, QRectF(61, 21, 298, 22));
    EXPECT_EQ(cubuklar[0].yazi, u"Dolu · süresiz"_s);
    EXPECT_EQ(cubuklar[1].kutu, QRectF(121, 49, 208, 22));
    EXPECT_EQ(cubuklar[1].yazi, u"Dolu · 13:00'e kadar"_s);
    EXPECT_EQ(c->simdiX(960), 330);

    // Outside the window: before 10:00, from 02:00 on, and on another day.
    EXPECT_FALSE(cizelge(QDate(2026, 12, 14), gun(14, 9, 59))->simdiX(960));
    EXPECT_TRUE(cizelge(QDate(2026, 12, 14), gun(14, 9, 59))->cubuklar(960).isEmpty());
    EXPECT_EQ(cizelge(QDate(2026, 12, 14), gun(15, 1))->simdiX(960), 900);
    EXPECT_FALSE(cizelge(QDate(2026, 12, 15), gun(15, 1))->simdiX(960));
    EXPECT_FALSE(cizelge(QDate(2026, 12, 14), gun(15, 2))->simdiX(960));
    EXPECT_TRUE(cizelge(QDate(2026, 12, 15), gun(14, 15, 30))->cubuklar(960).isEmpty());
}

TEST_F(RandevuEkran, TimelineRowsAndTheNextDayMorning)
{
    randevu("r1", "Sabah", gun(15, 0, 30), 60, q("ps1")); // the window reaches it, the period does not
    randevu("r2", "Oda", gun(14, 20), 60);
    randevu("r3", "Yok", gun(14, 21), 60, q("silinen"));
    auto* s = ekran<RandevuScreen>();
    const auto satirlar = s->cizelge()->satirlar();
    ASSERT_EQ(satirlar.size(), d->gorunenMasalar().size() + 1);
    EXPECT_EQ(satirlar.last().ad, u"Masa seçilmedi"_s);
    const auto bloklar = s->cizelge()->bloklar(960);
    ASSERT_EQ(bloklar.size(), 1);
    EXPECT_EQ(bloklar[0].randevu.ad, u"Oda"_s);
    EXPECT_EQ(s->tablo()->satirlar().size(), 2); // the table still lists the lost table's one
}

TEST_F(RandevuEkran, TapsOnTheTimelineOpenTheDialogAtTheSlot)
{
    auto* s = ekran<RandevuScreen>();
    auto* c = s->cizelge();
    const double w = c->alanGenisligi();
    auto nokta = [&](int dakika, int satir) {
        return QPointF(RandevuCizelgesi::etiketGenisligi + (dakika + 0.5) / 960.0 * w,
                       RandevuCizelgesi::baslikYuksekligi + satir * 28 + 14);
    };
    const int vip = 2;
    ASSERT_EQ(c->satirlar()[vip].masaId, q("vip1"));

    Tarih bas;
    std::optional<QString> masa, alan;
    pencerede<RandevuPenceresi>([&](RandevuPenceresi* p) {
        bas = p->baslangic();
        masa = p->masaId();
        alan = p->alan();
        alanaYaz(p->adKutusu()->satirAlani(), u"Deniz"_s);
        p->kaydetDugmesi()->click();
    });
    c->dokun(nokta(4 * 60 + 47, vip));
    bekle();
    EXPECT_EQ(bas, gun(14, 14, 30));
    EXPECT_EQ(masa, q("vip1"));
    EXPECT_EQ(alan, q("VIP"));
    ASSERT_EQ(d->randevular.size(), 1);
    EXPECT_EQ(d->randevular[0].masaId, q("vip1"));
    EXPECT_EQ(bildirimler().value(0), u"Randevu kaydedildi."_s);

    // 01:50 is the next calendar day; the screen follows the saved one there.
    pencerede<RandevuPenceresi>([&](RandevuPenceresi* p) {
        bas = p->baslangic();
        alanaYaz(p->adKutusu()->satirAlani(), u"Gece"_s);
        p->kaydetDugmesi()->click();
    });
    s->cizelge()->dokun(nokta(15 * 60 + 50, 0));
    bekle();
    EXPECT_EQ(bas, gun(15, 1, 30));
    EXPECT_EQ(s->gun(), QDate(2026, 12, 15));
    ASSERT_EQ(s->cizelge()->bloklar(960).size(), 1);
    EXPECT_EQ(s->cizelge()->bloklar(960)[0].kutu.x(), 1);
}

TEST_F(RandevuEkran, SavingANewAppointment)
{
    saat::sabitle(gun(14, 23, 40));
    auto* s = ekran<RandevuScreen>();
    struct Durum
    {
        const char* sure;
        const char* kisi;
        const char* kapora;
        qint64 sureDk, kisiSayisi, kurus;
    };
    const QList<Durum> durumlar{
        {"5", "", "150,5", 15, 1, 15050},
        {"2000", "4", "", 1440, 4, 0},
        {"", "3", "1.500", 60, 3, 150000},
    };
    int i = 0;
    for (const Durum& c : durumlar) {
        Tarih bas;
        pencerede<RandevuPenceresi>([&](RandevuPenceresi* p) {
            bas = p->baslangic();
            if (i == 0) {
                QStringList sureler;
                for (const char* ad : {"sure30", "sure60", "sure90", "sure120", "sure180", "sure240"})
                    sureler << p->findChild<Secim*>(q(ad))->etiket();
                EXPECT_EQ(sureler, (QStringList{u"30 dk"_s, u"1 sa"_s, u"1,5 sa"_s, u"2 sa"_s, u"3 sa"_s, u"4 sa"_s}));
            }
            EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
            alanaYaz(p->adKutusu()->satirAlani(), u"   "_s);
            EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
            alanaYaz(p->adKutusu()->satirAlani(), u" Misafir "_s + QString::number(i));
            alanaYaz(p->sureKutusu()->alan(), q(c.sure));
            alanaYaz(p->kisiKutusu()->alan(), q(c.kisi));
            alanaYaz(p->kaporaKutusu()->alan(), q(c.kapora));
            EXPECT_EQ(p->yontemSecici()->isVisibleTo(p), c.kurus > 0);
            p->kaydetDugmesi()->click();
        });
        s->ekleDugmesi()->click();
        bekle();
        // After 23:00 the next full hour is midnight of the day after the
        // chosen one; the screen then moves to the saved appointment's day.
        EXPECT_EQ(bas, gun(15 + i, 0));
        ASSERT_EQ(d->randevular.size(), i + 1);
        const Randevu& r = d->randevular[i];
        EXPECT_EQ(r.ad, u"Misafir "_s + QString::number(i));
        EXPECT_EQ(r.sureDk, c.sureDk) << c.sure;
        EXPECT_EQ(r.kisi, c.kisiSayisi) << c.kisi;
        EXPECT_EQ(r.kapora, c.kurus) << c.kapora;
        EXPECT_EQ(r.kaporaYontem.has_value(), c.kurus > 0);
        EXPECT_EQ(r.durum, RandevuDurumu::bekliyor);
        EXPECT_EQ(r.kasiyer, u"Deniz"_s);
        ++i;
    }
}

TEST_F(RandevuEkran, PlaceChipsAndTheDepositOfAnEditedOne)
{
    const Randevu eski = randevu("r1", "Ali", gun(14, 18), 60, q("ps1"), RandevuDurumu::bekliyor, 0);
    RandevuPenceresi p(&pencere, *d, eski, gun(14, 18), std::nullopt, saat::simdi());
    EXPECT_FALSE(p.kaporaKutusu()->alan()->isEnabled());
    p.alanSec(u"VIP"_s);
    EXPECT_EQ(p.masaId(), std::nullopt);
    EXPECT_EQ(p.alan(), q("VIP"));
    p.masaSec(u"pc1"_s);
    EXPECT_EQ(p.alan(), q("Net"));
    p.herhangiSec();
    EXPECT_EQ(p.masaId(), std::nullopt);
    EXPECT_EQ(p.alan(), std::nullopt);
    p.tarihAyarla(QDate(2026, 12, 20));
    p.saatAyarla(QTime(9, 15));
    const Randevu r = p.sonuc();
    EXPECT_EQ(r.id, u"r1"_s);
    EXPECT_EQ(r.baslangic, gun(20, 9, 15));
    EXPECT_EQ(r.kapora, 0);
    EXPECT_FALSE(r.kaporaYontem);
}

// A deposit on record without a payment method was never taken at the till:
// changing the appointment's note must not book it as cash.
TEST_F(RandevuEkran, EditingADepositWithoutAMethodBooksNothing)
{
    Randevu r = randevu("r1", "Ali", gun(14, 18), 60, q("ps1"));
    r.kapora = 20000;
    d->randevular.degistir(0, r);
    auto* s = ekran<RandevuScreen>();
    pencerede<RandevuPenceresi>([](RandevuPenceresi* p) {
        EXPECT_FALSE(p->yontemSecici()->isVisibleTo(p));
        alanaYaz(p->findChild<MetinKutusu*>(u"not"_s)->satirAlani(), u"pencere kenarı"_s);
        p->kaydetDugmesi()->click();
    });
    s->_duzenle(r);
    bekle();
    const Randevu kayit = SalonIslemleri::randevu(*d, q("r1")).value();
    EXPECT_EQ(kayit.not_, u"pencere kenarı"_s);
    EXPECT_EQ(kayit.kapora, 20000);
    EXPECT_EQ(kayit.kaporaYontem, std::nullopt);
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(SalonIslemleri::tutulanKapora(*d, q("r1")), 0);
    EXPECT_EQ(bildirimler(), QStringList{u"Randevu kaydedildi."_s});
}

// The appointment is cancelled from the member app or seated by another
// register while its dialog is open: the dialog's save leaves it as it is
// now and says why.
TEST_F(RandevuEkran, AnEditDoesNotUndoAStatusSetMeanwhile)
{
    struct Durum
    {
        RandevuDurumu durum;
        const char* bildirim;
    };
    const QList<Durum> durumlar{
        {RandevuDurumu::iptal, "Ali randevusu bu arada iptal edildi; değişiklik kaydedilmedi."},
        {RandevuDurumu::geldi, "Ali randevusu bu arada masaya alındı; değişiklik kaydedilmedi."},
    };
    auto* s = ekran<RandevuScreen>();
    int n = 0;
    for (const Durum& c : durumlar) {
        const QString id = u"r"_s + QString::number(++n);
        const Randevu r = randevu(qPrintable(id), "Ali", gun(14, 16 + 2 * n), 60, q("ps1"));
        pencerede<RandevuPenceresi>([&](RandevuPenceresi* p) {
            ASSERT_FALSE(SalonIslemleri::randevuDurumu(*d, id, c.durum, {.musteriyeBildir = false}));
            alanaYaz(p->adKutusu()->satirAlani(), u"Ali Can"_s);
            p->sureSec(120);
            p->kaydetDugmesi()->click();
        });
        s->_duzenle(r);
        bekle();
        const Randevu kayit = SalonIslemleri::randevu(*d, id).value();
        EXPECT_EQ(kayit.durum, c.durum) << c.bildirim;
        EXPECT_EQ(kayit.ad, u"Ali"_s);
        EXPECT_EQ(kayit.sureDk, 60);
        EXPECT_EQ(bildirimler().value(0), QString::fromUtf8(c.bildirim));
        BildirimKutusu::pencereninki(&pencere)->deleteLater();
        bekle();
    }
}

TEST_F(RandevuEkran, ClashNamesTheFirstStored)
{
    randevu("r1", "Ali", gun(14, 18), 60, q("ps1"));
    randevu("r2", "Veli", gun(14, 19), 60, q("ps1"));
    // One that did not come blocks nothing.
    Randevu gelmedi = SalonIslemleri::randevu(*d, q("r1")).value();
    gelmedi.id = u"r3"_s;
    gelmedi.ad = u"Eski"_s;
    gelmedi.baslangic = gun(14, 18, 30);
    gelmedi.durum = RandevuDurumu::gelmedi;
    d->randevular.ekle(gelmedi);
    auto* s = ekran<RandevuScreen>();
    pencerede<RandevuPenceresi>([&](RandevuPenceresi* p) {
        alanaYaz(p->adKutusu()->satirAlani(), u"Yeni"_s);
        p->masaSec(u"ps1"_s);
        p->saatAyarla(QTime(18, 30));
        p->kaydetDugmesi()->click();
    });
    s->ekleDugmesi()->click();
    bekle();
    EXPECT_EQ(d->randevular.size(), 3);
    EXPECT_EQ(bildirimler().value(0), u"PS 1 için 18:00–19:00 arası Ali adına randevu var."_s);
}

TEST_F(RandevuEkran, CancellingWithAndWithoutRefund)
{
    a.secili = a.kullanicilar[1]; // Kerem: no right to refund
    auto iadeler = [&] {
        int n = 0;
        for (const DareHareketi& h : d->dareHareketleri)
            n += h.tur == DareHareketTuru::kaporaIade;
        return n;
    };
    auto* s = ekran<RandevuScreen>();

    // Unticked: no approval asked, the deposit stays.
    const Randevu r1 = randevu("r1", "Ali", gun(14, 18), 60, q("ps1"), RandevuDurumu::bekliyor, 10000);
    pencerede<RandevuIptalPenceresi>([](RandevuIptalPenceresi* p) { p->iptalDugmesi()->click(); });
    s->_iptal(r1);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r1"))->durum, RandevuDurumu::iptal);
    EXPECT_EQ(iadeler(), 0);

    // Ticked, the approval refused: nothing changes.
    const Randevu r2 = randevu("r2", "Veli", gun(14, 20), 60, q("ps1"), RandevuDurumu::bekliyor, 10000);
    pencerede<RandevuIptalPenceresi>([](RandevuIptalPenceresi* p) {
        p->iadeKutusu()->setChecked(true);
        pencerede<OnayPenceresi>([](OnayPenceresi* o) { o->vazgecDugmesi()->click(); });
        p->iptalDugmesi()->click();
    });
    s->_iptal(r2);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r2"))->durum, RandevuDurumu::bekliyor);
    EXPECT_EQ(iadeler(), 0);

    // Ticked by the manager, who holds the right: no dialog, refunded.
    a.secili = a.kullanicilar[0];
    pencerede<RandevuIptalPenceresi>([](RandevuIptalPenceresi* p) {
        p->iadeKutusu()->setChecked(true);
        p->iptalDugmesi()->click();
    });
    s->_iptal(r2);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r2"))->durum, RandevuDurumu::iptal);
    EXPECT_EQ(iadeler(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // No deposit: a plain question; "Gelmedi" asks nothing.
    const Randevu r3 = randevu("r3", "Can", gun(14, 21), 60, q("ps2"));
    pencerede<RandevuIptalPenceresi>([](RandevuIptalPenceresi* p) {
        EXPECT_EQ(p->iadeKutusu(), nullptr);
        p->reject();
    });
    s->_iptal(r3);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r3"))->durum, RandevuDurumu::bekliyor);
    s->_gelmedi(r3);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r3"))->durum, RandevuDurumu::gelmedi);
}

TEST_F(RandevuEkran, ArrivalAtABusyTableAndARefusedOpening)
{
    const Randevu r = randevu("r1", "Ali", gun(14, 15, 30), 60, q("ps1"));
    d->oturumlar.insert(q("ps1"), Session(*d->stationById(q("ps1")), gun(14, 15), SessionConfig{}));
    auto* s = ekran<RandevuScreen>();

    // The table is busy: the picker opens; meanwhile the chosen table gets a
    // session elsewhere, so the opening is refused and nobody has arrived.
    QString pickerBaslik;
    pencerede<MasaSecDialog>([&](MasaSecDialog* m) {
        pickerBaslik = m->windowTitle();
        pencerede<SureAcDialog>([&](SureAcDialog* sa) {
            d->oturumlar.insert(q("ps2"), Session(*d->stationById(q("ps2")), saat::simdi(), SessionConfig{}));
            sa->acDugmesi()->click();
        });
        for (Secim* c : m->cipler())
            if (c->etiket().startsWith(u"PS 2"_s))
                c->click();
    });
    s->_geldi(r);
    EXPECT_TRUE(bildirimler().contains(u"PS 1 dolu. Başka masa seç."_s));
    EXPECT_EQ(pickerBaslik, u"Ali hangi masaya?"_s);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r1"))->durum, RandevuDurumu::bekliyor);

    // A free table this time: the session opens and the appointment arrives.
    d->oturumlar.remove(q("ps2"));
    pencerede<MasaSecDialog>([&](MasaSecDialog* m) {
        pencerede<SureAcDialog>([&](SureAcDialog* sa) { sa->acDugmesi()->click(); });
        for (Secim* c : m->cipler())
            if (c->etiket().startsWith(u"PS 2"_s))
                c->click();
    });
    s->_geldi(r);
    EXPECT_NE(oturum("ps2"), nullptr);
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r1"))->durum, RandevuDurumu::geldi);
}

TEST_F(RandevuEkran, KeyboardWorksTheRowButtons)
{
    randevu("r1", "Ali", gun(14, 18), 60, q("ps1"));
    auto* s = ekran<RandevuScreen>();
    auto* t = s->tablo();
    t->setFocus();
    t->setCurrentIndex(t->model()->index(0, 0));
    QTest::keyClick(t, Qt::Key_Right);
    QTest::keyClick(t, Qt::Key_Right); // "Gelmedi"
    QTest::keyClick(t, Qt::Key_Return);
    bekle();
    EXPECT_EQ(SalonIslemleri::randevu(*d, q("r1"))->durum, RandevuDurumu::gelmedi);
}

// Tab runs down the screen as it reads, in every view and after each redraw:
// from the add button over the period and status rows, then into the table
// of appointments (kept across redraws, so it must not jump ahead of them).
TEST_F(RandevuEkran, TabRunsDownFromTheRowsToTheTable)
{
    randevu("r1", "Ali", gun(14, 18), 60, q("ps1"));
    QApplication::setActiveWindow(&pencere);
    auto* s = ekran<RandevuScreen>();
    struct Durum
    {
        G gorunum;
        std::optional<RandevuDurumu> filtre;
        const char* tablodanOnce; // the last stop of the status row
    };
    const QList<Durum> durumlar{
        {G::gun, std::nullopt, "iptalleriGoster"},
        {G::hafta, std::nullopt, "iptalleriGoster"},
        {G::ay, std::nullopt, "iptalleriGoster"},
        {G::yaklasan, std::nullopt, "iptalleriGoster"},
        {G::gun, RandevuDurumu::bekliyor, "durum:iptal"},
    };
    for (const Durum& x : durumlar) {
        s->gorunumSec(x.gorunum);
        s->filtreSec(x.filtre);
        bekle();
        QWidget* w = s->findChild<QPushButton*>(u"randevuEkle"_s);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        QStringList sira;
        for (int i = 0; i < 40 && w && w != s->tablo(); ++i) {
            sira << w->objectName();
            shell_test::tus(w, Qt::Key_Tab);
            w = pencere.focusWidget();
        }
        ASSERT_EQ(w, s->tablo()) << sira.join(u", "_s).toStdString();
        EXPECT_TRUE(sira.contains(u"gorunum:Gün"_s)) << sira.join(u", "_s).toStdString();
        EXPECT_EQ(sira.constLast(), QString::fromLatin1(x.tablodanOnce)) << sira.join(u", "_s).toStdString();
    }
}

// A pick made from the keyboard keeps the keyboard on what was picked, though
// the rows are built anew: Space on "›" twice goes two days on, and a view,
// a status and the cancelled box each keep the focus for the next key.
TEST_F(RandevuEkran, KeyboardPicksKeepTheirFocus)
{
    QApplication::setActiveWindow(&pencere);
    auto* s = ekran<RandevuScreen>();
    const auto bas = [&](const QString& ad) {
        QWidget* w = s->findChild<QWidget*>(ad);
        if (!w)
            return false;
        w->setFocus();
        shell_test::tus(w, Qt::Key_Space, u" "_s);
        bekle();
        return true;
    };
    const auto odakAdi = [&] { return pencere.focusWidget() ? pencere.focusWidget()->objectName() : QString(); };

    ASSERT_TRUE(bas(u"ileri"_s));
    EXPECT_EQ(odakAdi(), u"ileri");
    shell_test::tus(pencere.focusWidget(), Qt::Key_Space, u" "_s);
    bekle();
    EXPECT_EQ(s->gun(), QDate(2026, 12, 16));
    EXPECT_EQ(odakAdi(), u"ileri");

    struct Adim
    {
        QString ad;
        std::function<bool()> oldu;
    };
    const QList<Adim> adimlar{
        {u"gorunum:Hafta"_s, [&] { return s->gorunum() == G::hafta; }},
        {u"durum:bekliyor"_s, [&] { return s->filtre() == RandevuDurumu::bekliyor; }},
        {u"durum:hepsi"_s, [&] { return !s->filtre(); }},
        {u"iptalleriGoster"_s,
         [&] { return s->findChild<QCheckBox*>(u"iptalleriGoster"_s)->isChecked(); }},
    };
    for (const Adim& x : adimlar) {
        ASSERT_TRUE(bas(x.ad)) << x.ad.toStdString();
        EXPECT_TRUE(x.oldu()) << x.ad.toStdString();
        EXPECT_EQ(odakAdi(), x.ad);
    }
}

} // namespace
