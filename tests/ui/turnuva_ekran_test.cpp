// The tournament screen: the dialog's capacity and fees, participants with
// their fees, the start question (none in a free tournament), the bracket's
// byes and waiting slots, results moved and cleared, the champion's notices
// and the cash prize that leaves the till once, and a cancelled bracket.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/salon_islemleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"
#include "features/turnuva/fikstur_paneli.h"
#include "features/turnuva/turnuva_penceresi.h"
#include "features/turnuva/turnuva_screen.h"

#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace stok_test;
namespace S = SalonIslemleri;

namespace {

class TurnuvaEkrani : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->wuzBildirimKancasi = [this](const QString& uid, const QString&, const QString& metin, const QString&) {
            uyeBildirimleri << uid + u": "_s + metin;
        };
    }
    Turnuva turnuvaYap(const QString& id, int n, qint64 ucret = 0, qint64 odul = 0)
    {
        Turnuva t;
        t.id = id;
        t.ad = u"Kupa"_s;
        t.tarih = saat::simdi();
        t.ucret = ucret;
        t.odulTutari = odul;
        for (int i = 1; i <= n; ++i) {
            Katilimci k;
            k.id = u"p"_s + QString::number(i);
            k.ad = u"Oyuncu "_s + QString::number(i);
            t.katilimcilar.append(k);
        }
        S::turnuvaKaydet(*d, t);
        return t;
    }
    // A known first round (p1–p2, p3–p4, …), byes where `bay` says.
    void kura(const QString& id, const QList<QList<int>>& maclar)
    {
        Turnuva t = *S::turnuva(*d, id);
        QList<Eslesme> ilk;
        for (const QList<int>& m : maclar) {
            Eslesme e;
            e.a = u"p"_s + QString::number(m[0]);
            if (m.size() > 1)
                e.b = u"p"_s + QString::number(m[1]);
            else
                e.kazanan = e.a;
            ilk << e;
        }
        t.turlar = {ilk};
        t.durum = TurnuvaDurumu::basladi;
        S::turnuvaKaydet(*d, S::fiksturuKur(t));
    }
    TurnuvaScreen* ac()
    {
        ekran = goster(new TurnuvaScreen(*d));
        return ekran;
    }
    QList<QWidget*> sutunlar() const { return ekran->govde()->findChildren<QWidget*>(u"tur"_s); }
    QWidget* mac(int tur, int no) const
    {
        for (QWidget* w : ekran->govde()->findChildren<QWidget*>(u"mac"_s))
            if (w->property("tur").toInt() == tur && w->property("mac").toInt() == no)
                return w;
        return nullptr;
    }
    // "name[label|button]" for both rows of a match.
    QStringList satirlar(int tur, int no) const
    {
        QStringList l;
        for (QWidget* o : mac(tur, no)->findChildren<QWidget*>(u"oyuncu"_s)) {
            QString s = o->findChild<QLabel*>(u"ad"_s)->text();
            if (auto* b = o->findChild<QLabel*>(u"bayGecti"_s))
                s += u" ["_s + b->text() + u']';
            if (auto* b = o->findChild<QPushButton*>())
                s += u" <"_s + b->text() + u'>';
            l << s;
        }
        return l;
    }
    void bas(int tur, int no, int satir)
    {
        mac(tur, no)->findChildren<QWidget*>(u"oyuncu"_s)[satir]->findChild<QPushButton*>()->click();
        bekle(6);
    }
    std::vector<DareHareketi> hareketler(DareHareketTuru tur) const
    {
        std::vector<DareHareketi> l;
        for (const DareHareketi& h : d->dareHareketleri)
            if (h.tur == tur)
                l.push_back(h);
        return l;
    }
    QPushButton* dugme(const QString& ad) const { return ekran->govde()->findChild<QPushButton*>(ad); }

    TurnuvaScreen* ekran = nullptr;
    QStringList uyeBildirimleri;
};

} // namespace

TEST_F(TurnuvaEkrani, TheDialogClampsTheCapacityAndSavesANewTournament)
{
    EXPECT_EQ(TurnuvaPenceresi::kapasite(std::nullopt), 16);
    EXPECT_EQ(TurnuvaPenceresi::kapasite(1.0), 2);
    EXPECT_EQ(TurnuvaPenceresi::kapasite(300.0), 256);
    EXPECT_EQ(TurnuvaPenceresi::kapasite(32.0), 32);

    ac();
    EXPECT_TRUE(yazilar(ekran).contains(u"Henüz turnuva yok."_s));
    dialogda<TurnuvaPenceresi>([](TurnuvaPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Turnuva oluştur"_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        EXPECT_EQ(p->iptalDugmesi(), nullptr);
        shell_test::yaz(p->adKutusu()->satirAlani(), u" Bahar kupası "_s);
        shell_test::yaz(p->ucretKutusu()->alan(), u"1.500"_s);
        shell_test::temizleVeYaz(p->kapasiteKutusu()->alan(), u"300"_s);
        shell_test::yaz(p->odulTutariKutusu()->alan(), u"500"_s);
        // The time button opens the time picker and shows what was chosen.
        EXPECT_EQ(p->saatDugmesi()->text(), u"14:30"_s);
        dialogda<SaatSecDialog>([](SaatSecDialog* s) {
            s->saatAlani()->setTime(QTime(21, 5));
            s->tamamDugmesi()->click();
        });
        p->saatDugmesi()->click();
        EXPECT_EQ(p->saatDugmesi()->text(), u"21:05"_s);
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->olusturDugmesi());
    bekle(6);
    ASSERT_EQ(d->turnuvalar.size(), 1);
    const Turnuva& t = d->turnuvalar[0];
    EXPECT_EQ(t.ad, u"Bahar kupası"_s);
    EXPECT_EQ(t.ucret, 150000);
    EXPECT_EQ(t.odulTutari, 50000);
    EXPECT_EQ(t.kapasite, 256);
    EXPECT_EQ(t.durum, TurnuvaDurumu::kayit);
    EXPECT_EQ(t.tarih, Tarih::yerel(2026, 3, 10, 21, 5));
    EXPECT_EQ(ekran->secili(), t.id);
    EXPECT_TRUE(yazilar(ekran).contains(u"Oyun seçilmedi · 10.03.2026 21:05 · katılım 1.500 TL"_s));
}

TEST_F(TurnuvaEkrani, FeesAreBookedWhenPaidAndAFreeTournamentAsksNothing)
{
    turnuvaYap(u"t"_s, 0, 20000);
    ac();
    // Paid in cash at once, and one who pays later.
    for (const auto& [ad, cip] : {std::pair{u"Ali"_s, 0}, std::pair{u"Can"_s, 3}}) {
        dialogda<KatilimciPenceresi>([ad, cip](KatilimciPenceresi* p) {
            EXPECT_EQ(p->windowTitle(), u"Kupa · katılımcı"_s);
            ASSERT_EQ(p->odemeCipleri().size(), 4);
            shell_test::yaz(p->adKutusu()->satirAlani(), ad);
            p->odemeCipleri()[cip]->click();
            p->ekleDugmesi()->click();
        });
        dugme(u"katilimciEkle"_s)->click();
        bekle(6);
    }
    ASSERT_EQ(S::turnuva(*d, u"t"_s)->katilimcilar.size(), 2);
    ASSERT_EQ(hareketler(DareHareketTuru::turnuva).size(), 1u);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuva)[0].aciklama, u"Kupa · Ali"_s);
    QStringList cipler;
    for (QWidget* c : ekran->govde()->findChildren<QWidget*>(u"katilimci"_s))
        cipler << c->findChild<QPushButton*>(u"ad"_s)->text();
    EXPECT_EQ(cipler, (QStringList{u"Ali"_s, u"Can · ödemedi"_s}));

    // Starting asks about the one who has not paid; "Vazgeç" stops it.
    dialogda<OnayDialog>([](OnayDialog* p) {
        EXPECT_TRUE(yazilar(p).contains(u"1 kişi ücret ödemedi. Yine de başlatılsın mı?"_s));
        p->hayirDugmesi()->click();
    });
    dugme(u"baslat"_s)->click();
    bekle(6);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->durum, TurnuvaDurumu::kayit);

    // Tapping the unpaid chip asks how, then books it by card.
    dialogda<YontemSorPenceresi>([](YontemSorPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Can · 200 TL"_s);
        p->dugmeler_()[1]->click();
    });
    ekran->govde()->findChildren<QWidget*>(u"katilimci"_s)[1]->findChild<QPushButton*>(u"ad"_s)->click();
    bekle(6);
    ASSERT_EQ(hareketler(DareHareketTuru::turnuva).size(), 2u);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuva)[1].yontem, PayMethod::kart);

    // A free tournament: nobody owes, so no chip says so and no question.
    turnuvaYap(u"bedava"_s, 2);
    ekran->sec(u"bedava"_s);
    cipler.clear();
    for (QWidget* c : ekran->govde()->findChildren<QWidget*>(u"katilimci"_s))
        cipler << c->findChild<QPushButton*>(u"ad"_s)->text();
    EXPECT_EQ(cipler, (QStringList{u"Oyuncu 1"_s, u"Oyuncu 2"_s}));
    bool soruldu = false;
    QTimer bekci;
    bekci.setInterval(5);
    QObject::connect(&bekci, &QTimer::timeout, [&soruldu] {
        if (auto* p = qobject_cast<OnayDialog*>(QApplication::activeModalWidget())) {
            soruldu = true;
            p->evetDugmesi()->click();
        }
    });
    bekci.start();
    dugme(u"baslat"_s)->click();
    bekle(6);
    EXPECT_FALSE(soruldu);
    EXPECT_EQ(S::turnuva(*d, u"bedava"_s)->durum, TurnuvaDurumu::basladi);
}

TEST_F(TurnuvaEkrani, FivePlayersGetThreeByesAndLaterSlotsWait)
{
    turnuvaYap(u"t"_s, 5);
    kura(u"t"_s, {{1}, {2}, {3}, {4, 5}});
    ac();
    ASSERT_EQ(sutunlar().size(), 3);
    EXPECT_EQ(sutunlar()[0]->findChild<QLabel*>(u"turAdi"_s)->text(), u"Çeyrek final"_s);
    EXPECT_EQ(sutunlar()[0]->findChild<QLabel*>(u"karar"_s)->text(), u"3/4 maç"_s);
    EXPECT_EQ(sutunlar()[1]->findChild<QLabel*>(u"turAdi"_s)->text(), u"Yarı final"_s);
    EXPECT_EQ(sutunlar()[2]->findChild<QLabel*>(u"turAdi"_s)->text(), u"Final"_s);
    EXPECT_EQ(satirlar(0, 0), (QStringList{u"Oyuncu 1 [bay geçti ↑]"_s, u"Bay"_s}));
    EXPECT_EQ(satirlar(0, 3), (QStringList{u"Oyuncu 4 <Çıkar>"_s, u"Oyuncu 5 <Çıkar>"_s}));
    EXPECT_EQ(satirlar(1, 0), (QStringList{u"Oyuncu 1 <Çıkar>"_s, u"Oyuncu 2 <Çıkar>"_s}));
    // The slot fed by the undecided match waits; its opponent has no bye.
    EXPECT_EQ(satirlar(1, 1), (QStringList{u"Oyuncu 3"_s, u"Bekleniyor"_s}));
    EXPECT_EQ(mac(1, 1)->findChild<QPushButton*>(u"skorGir"_s), nullptr);

    // From the keyboard: the focus stays on the player's button.
    pencere->activateWindow();
    auto* cikar = mac(0, 3)->findChildren<QWidget*>(u"oyuncu"_s)[1]->findChild<QPushButton*>();
    cikar->setFocus();
    shell_test::tus(cikar, Qt::Key_Space, u" "_s);
    bekle(6);
    EXPECT_EQ(satirlar(1, 1), (QStringList{u"Oyuncu 3 <Çıkar>"_s, u"Oyuncu 5 <Çıkar>"_s}));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), mac(0, 3)->findChildren<QWidget*>(u"oyuncu"_s)[1]->findChild<QPushButton*>());
    EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(), u"Kazandı"_s);
    EXPECT_EQ(sutunlar()[0]->findChild<QLabel*>(u"karar"_s)->text(), u"4/4 maç"_s);
}

TEST_F(TurnuvaEkrani, ResultsMoveAndTheChampionIsAnnouncedOnce)
{
    Musteri m;
    m.id = u"m1"_s;
    m.ad = u"Oyuncu 1"_s;
    m.uygulamaUid = u"uid1"_s;
    d->musteriler.ekle(m);
    Turnuva t = turnuvaYap(u"t"_s, 4, 0, 30000);
    t.katilimcilar[0].musteriId = u"m1"_s;
    S::turnuvaKaydet(*d, t);
    kura(u"t"_s, {{1, 2}, {3, 4}});
    ac();
    bas(0, 0, 0);
    bas(0, 1, 0);
    EXPECT_EQ(satirlar(0, 0), (QStringList{u"Oyuncu 1 <Kazandı>"_s, u"Oyuncu 2 <Çıkar>"_s}));
    // The final's winner ends it: the tag, the champion's card, two notices.
    bas(1, 0, 0);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->durum, TurnuvaDurumu::bitti);
    EXPECT_EQ(ekran->govde()->findChild<Etiket*>(u"durum"_s)->metin(), u"Bitti"_s);
    EXPECT_NE(ekran->govde()->findChild<QWidget*>(u"sampiyonKarti"_s), nullptr);
    EXPECT_EQ(ekran->govde()->findChild<QLabel*>(u"sampiyonAdi"_s)->text(), u"Oyuncu 1"_s);
    EXPECT_EQ(bildirimSayisi(u"turnuva_sampiyonu"_s), 1);
    ASSERT_EQ(uyeBildirimleri.size(), 1);
    EXPECT_TRUE(uyeBildirimleri[0].startsWith(u"uid1: "_s));
    EXPECT_TRUE(uyeBildirimleri[0].endsWith(u" · Kupa turnuvasını kazandın. Tebrikler!"_s));

    // "Kazandı" on the final's winner takes the mark away, and the title.
    bas(1, 0, 0);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->durum, TurnuvaDurumu::basladi);
    EXPECT_FALSE(S::turnuva(*d, u"t"_s)->sampiyonId.has_value());
    EXPECT_EQ(ekran->govde()->findChild<QWidget*>(u"sampiyonKarti"_s), nullptr);
    // Set again: both notices again, once.
    bas(1, 0, 1);
    EXPECT_EQ(bildirimSayisi(u"turnuva_sampiyonu"_s), 2);
    EXPECT_EQ(uyeBildirimleri.size(), 2);

    // Moving a first-round win clears the final that depended on it.
    bas(0, 0, 1);
    const Turnuva simdi = *S::turnuva(*d, u"t"_s);
    EXPECT_EQ(simdi.turlar[1][0].a, u"p2"_s);
    EXPECT_FALSE(simdi.turlar[1][0].kazanan.has_value());
    EXPECT_EQ(simdi.durum, TurnuvaDurumu::basladi);
    EXPECT_EQ(bildirimSayisi(u"turnuva_sampiyonu"_s), 2);
}

TEST_F(TurnuvaEkrani, ThePrizeLeavesTheTillOnceAndACancelledBracketTakesNoResults)
{
    turnuvaYap(u"t"_s, 2, 0, 30000);
    kura(u"t"_s, {{1, 2}});
    ac();
    EXPECT_EQ(dugme(u"odulVer"_s), nullptr);
    // The score dialog: a winner is needed; the score is kept trimmed.
    dialogda<SkorPenceresi>([](SkorPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Oyuncu 1 – Oyuncu 2"_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        shell_test::yaz(p->skorKutusu()->satirAlani(), u" 3-1 "_s);
        p->kazananCipleri()[1]->click();
        p->kaydetDugmesi()->click();
    });
    mac(0, 0)->findChild<QPushButton*>(u"skorGir"_s)->click();
    bekle(6);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->turlar[0][0].skor, u"3-1"_s);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->sampiyonId, u"p2"_s);
    EXPECT_EQ(mac(0, 0)->findChild<QLabel*>(u"maclbl"_s)->text(), u"Maç 1 · 3-1"_s);
    EXPECT_EQ(mac(0, 0)->findChild<QPushButton*>(u"skorGir"_s)->text(), u"skoru değiştir"_s);

    ASSERT_NE(dugme(u"odulVer"_s), nullptr);
    EXPECT_EQ(dugme(u"odulVer"_s)->text(), u"Nakit ödülü ver (300 TL)"_s);
    dialogda<OnayDialog>([](OnayDialog* p) {
        EXPECT_TRUE(yazilar(p).contains(u"300 TL ödül kasadan Oyuncu 2 adına çıkarılsın mı?"_s));
        p->evetDugmesi()->click();
    });
    dugme(u"odulVer"_s)->click();
    bekle(6);
    ASSERT_EQ(hareketler(DareHareketTuru::turnuvaOdul).size(), 1u);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuvaOdul)[0].tutar, -30000);
    EXPECT_EQ(bildirimler().value(0), u"Ödül kasadan çıkış olarak yazıldı."_s);
    EXPECT_EQ(dugme(u"odulVer"_s), nullptr);

    // Cancelled: the bracket stays, with nothing to press.
    turnuvaYap(u"iptal"_s, 4);
    kura(u"iptal"_s, {{1, 2}, {3, 4}});
    ekran->sec(u"iptal"_s);
    dialogda<TurnuvaPenceresi>([](TurnuvaPenceresi* p) {
        ASSERT_NE(p->iptalDugmesi(), nullptr);
        p->iptalDugmesi()->click();
    });
    ekran->govde()->findChild<QToolButton*>(u"duzenle"_s)->click();
    bekle(6);
    EXPECT_EQ(S::turnuva(*d, u"iptal"_s)->durum, TurnuvaDurumu::iptal);
    EXPECT_EQ(sutunlar().size(), 2);
    EXPECT_TRUE(ekran->govde()->findChildren<QPushButton*>(u"sonucDugmesi"_s).isEmpty());
    EXPECT_TRUE(ekran->govde()->findChildren<QPushButton*>(u"skorGir"_s).isEmpty());
}
