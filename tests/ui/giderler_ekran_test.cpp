// The expenses and incomes screens on a small store with a set clock: who
// may enter what, the approval of an expense beyond the right or the limit,
// the period's sums, deleting, and the form across saves and notifications.

#include "giderler_yardimci.h"
#include "shell_yardimci.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/giderler/gelirler_screen.h"
#include "features/giderler/giderler_screen.h"
#include "features/giderler/gun_secici.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace giderler_test;

namespace {

class GiderlerEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        ortak::sonRaporAraligi = HazirAralik::bugun;
        a.kullanicilar = {kisi(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
                          kisi(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::kasadanGider}, u"2468"_s, money::tl(500)),
                          kisi(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, u"1357"_s)};
        a.kilitli = false;
        yeniDepo();
        kullanici(1);
    }
    void TearDown() override
    {
        ortak::sonRaporAraligi = HazirAralik::bugun;
        saat::serbest();
    }
    void yeniDepo()
    {
        d = DareStore::bos();
        d->ayarlar = &a;
    }
    void kullanici(int i) { a.secili = a.kullanicilar[i]; }
    template <typename T>
    std::unique_ptr<T> ekran()
    {
        auto e = std::make_unique<T>(*d, a);
        e->resize(1280, 800);
        e->show();
        bekle();
        return e;
    }
    void giderYaz(const QString& kategori, qint64 tutar, PayMethod yontem, const Tarih& t)
    {
        Gider g;
        g.id = d->yeniId(u"g"_s);
        g.tarih = t;
        g.kategori = kategori;
        g.tutar = tutar;
        g.yontem = yontem;
        g.kasiyer = u"Kerem"_s;
        d->giderler.ekle(g);
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

bool olayVar(const DareStore& d, const QString& tur, const QString& parca)
{
    for (const json::Object& o : d.olaylar) {
        const json::Okuyucu r(o);
        if (json::jStr(r["tur"]) == tur && json::jStr(r["aciklama"]).contains(parca))
            return true;
    }
    return false;
}

bool bildirimVar(const DareStore& d, const QString& tur)
{
    for (const json::Object& o : d.bildirimler)
        if (json::jStr(json::Okuyucu(o)["tur"]) == tur)
            return true;
    return false;
}

} // namespace

TEST_F(GiderlerEkranTest, ExpenseRightsLimitAndApproval)
{
    enum Onay { yok, onayla, vazgec };
    struct Durum
    {
        const char* ad;
        int kullanici;
        const char* tutar;
        Onay onay;
        const char* sebep;
        bool kaydedilir;
    };
    const Durum durumlar[] = {
        {"tam limit", 1, "500", yok, nullptr, true},
        {"limitin bir kuruş üstü, onaylandı", 1, "500,01", onayla,
         "Tek seferde en fazla 500 TL gider girebilirsin.", true},
        {"limitin üstü, onay vazgeçildi", 1, "500,01", vazgec, "Tek seferde en fazla 500 TL gider girebilirsin.",
         false},
        {"yetkisiz, vazgeçildi", 2, "10", vazgec, "Gider girme yetkin yok.", false},
        {"yetkisiz, onaylandı", 2, "10", onayla, "Gider girme yetkin yok.", true},
        {"yönetici, limitsiz ve onaysız", 0, "100.000", yok, nullptr, true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        yeniDepo();
        kullanici(c.kullanici);
        auto e = ekran<GiderlerScreen>();
        shell_test::yaz(e->tutarKutusu()->alan(), QString::fromUtf8(c.tutar));
        shell_test::yaz(e->notKutusu()->satirAlani(), u"Fatura"_s);
        ASSERT_TRUE(e->kaydetDugmesi()->isEnabled());
        auto bulundu = std::make_shared<bool>(false);
        QStringList dialogYazilari;
        if (c.onay != yok)
            dialogdaYap<OnayPenceresi>(
                [&, c](OnayPenceresi* p) {
                    dialogYazilari = yazilar(p);
                    // Only a manager may approve: Deniz is the one chip.
                    ASSERT_EQ(p->cipler().size(), 1);
                    if (c.onay == onayla) {
                        p->cipler()[0]->click();
                        p->pinAlani()->setText(u"1234"_s);
                        p->onaylaDugmesi()->click();
                    } else {
                        p->reject();
                    }
                },
                bulundu);
        e->kaydetDugmesi()->click();
        bekle();
        EXPECT_EQ(*bulundu, c.onay != yok);
        if (c.sebep) {
            EXPECT_TRUE(dialogYazilari.contains(QString::fromUtf8(c.sebep))) << dialogYazilari.join(u'|').toStdString();
        }
        ASSERT_EQ(d->giderler.size(), c.kaydedilir ? 1 : 0);
        if (!c.kaydedilir) {
            // The form keeps what was typed; nothing is shown.
            EXPECT_EQ(e->tutarKutusu()->metin(), QString::fromUtf8(c.tutar));
            EXPECT_EQ(e->formSayaci(), 0);
            EXPECT_TRUE(bildirimler(e.get()).isEmpty());
            continue;
        }
        const Gider& g = d->giderler[0];
        EXPECT_EQ(g.tutar, *money::tlOku(QString::fromUtf8(c.tutar)));
        EXPECT_EQ(g.kategori, u"Kira");
        EXPECT_EQ(g.kasiyer, a.kullanicilar[c.kullanici].ad);
        EXPECT_EQ(bildirimler(e.get()), QStringList{u"Gider kaydedildi."_s});
        EXPECT_EQ(e->formSayaci(), 1);
        if (c.onay == onayla) {
            EXPECT_EQ(g.aciklama, u"Fatura · onay: Deniz");
            EXPECT_TRUE(olayVar(*d, u"gider"_s, u"yönetici onayıyla girildi · onay: Deniz"_s));
            EXPECT_TRUE(bildirimVar(*d, u"gider_onay"_s));
        } else {
            EXPECT_EQ(g.aciklama, u"Fatura");
            EXPECT_FALSE(bildirimVar(*d, u"gider_onay"_s));
        }
    }
}

TEST_F(GiderlerEkranTest, SubtitleFollowsTheUsersRightAndLimit)
{
    const struct
    {
        int kullanici;
        QString altBaslik;
    } durumlar[] = {
        {1, u"Nakit ödenen gider kasadan düşer ve gün sonunda görünür. Senin tek seferlik limitin 500 TL."_s},
        {2, u"Gider girme yetkin yok; yönetici onayıyla girebilirsin."_s},
        {0, u"Nakit ödenen gider kasadan düşer ve gün sonunda görünür."_s},
    };
    auto e = ekran<GiderlerScreen>();
    for (const auto& c : durumlar) {
        kullanici(c.kullanici);
        a.bildir();
        bekle();
        EXPECT_TRUE(yazilar(e.get()).contains(c.altBaslik)) << c.kullanici;
    }
}

TEST_F(GiderlerEkranTest, PeriodSumsIgnoreTheFilterAndCardsStayOutOfTheCash)
{
    const Tarih simdi = saat::simdi();
    giderYaz(u"Kira"_s, money::tl(1000), PayMethod::havale, simdi.addMins(-60));
    giderYaz(u"Su"_s, money::tl(100), PayMethod::nakit, simdi.addMins(-30));
    giderYaz(u"Su"_s, money::tl(50), PayMethod::kart, simdi.addMins(-20));
    giderYaz(u"Elektrik"_s, money::tl(700), PayMethod::nakit, simdi.addDays(-3)); // an earlier period
    kullanici(0);
    auto e = ekran<GiderlerScreen>();
    e->filtreAyarla(u"Su"_s);
    bekle();
    const ParaDonemi p = e->donemHesabi();
    EXPECT_EQ(p.toplam, money::tl(1150));
    EXPECT_EQ(p.nakit, money::tl(100));
    ASSERT_EQ(p.listelenen.size(), 2);
    EXPECT_EQ(p.listelenen[0].tutar, money::tl(50)); // newest first
    EXPECT_EQ(e->satirlar().size(), 2);
    QStringList cipler;
    for (Secim* c : e->filtreCipleri())
        cipler << c->etiket() + (c->secili() ? u"*"_s : QString());
    EXPECT_EQ(cipler, (QStringList{u"Hepsi"_s, u"Kira"_s, u"Su*"_s}));
    const QStringList y = yazilar(e.get());
    EXPECT_TRUE(y.contains(u"1.150 TL"_s));
    EXPECT_TRUE(y.contains(u"100 TL"_s));

    // The last seven days take the earlier expense in; the pick is the
    // program's last report period from now on.
    e->aralikSec(HazirAralik::yediGun, std::nullopt);
    e->filtreAyarla(std::nullopt);
    bekle();
    EXPECT_EQ(e->donemHesabi().toplam, money::tl(1850));
    EXPECT_EQ(ortak::sonRaporAraligi, HazirAralik::yediGun);
    EXPECT_EQ(GiderlerScreen(*d, a).hazirAralik(), HazirAralik::yediGun);
}

TEST_F(GiderlerEkranTest, OnlyAManagerDeletesAfterAskingAndTheCashMovementGoes)
{
    kullanici(1);
    {
        auto e = ekran<GiderlerScreen>();
        shell_test::yaz(e->tutarKutusu()->alan(), u"75"_s);
        e->kaydetDugmesi()->click();
        bekle();
        ASSERT_EQ(d->giderler.size(), 1);
        EXPECT_EQ(e->silDugmesi(d->giderler[0].id), nullptr);
    }
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    kullanici(0);
    auto e = ekran<GiderlerScreen>();
    const QString id = d->giderler[0].id;
    ASSERT_NE(e->silDugmesi(id), nullptr);

    QString soru;
    dialogdaYap<OnayDialog>([&](OnayDialog* p) {
        soru = yazilar(p).join(u'|');
        p->hayirDugmesi()->click();
    });
    static_cast<QAbstractButton*>(e->silDugmesi(id))->click();
    bekle();
    EXPECT_TRUE(soru.contains(u"Kira · 75 TL silinsin mi?"_s)) << soru.toStdString();
    EXPECT_EQ(d->giderler.size(), 1);

    dialogdaYap<OnayDialog>([](OnayDialog* p) { p->evetDugmesi()->click(); });
    static_cast<QAbstractButton*>(e->silDugmesi(id))->click();
    bekle();
    EXPECT_TRUE(d->giderler.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_TRUE(e->satirlar().isEmpty());
}

TEST_F(GiderlerEkranTest, FormKeepsTypedTextAcrossNotificationsAndEmptiesAfterASave)
{
    kullanici(0);
    auto e = ekran<GiderlerScreen>();
    e->kategoriSec(u"Personel"_s);
    e->yontemSec(PayMethod::kart);
    shell_test::yaz(e->tutarKutusu()->alan(), u"1.250,5"_s);
    shell_test::yaz(e->notKutusu()->satirAlani(), u"Avans"_s);
    EXPECT_EQ(e->kaydetDugmesi()->text(), u"Kaydet · 1.250,50 TL");

    // Another register changes the store: what was typed stays.
    Q_EMIT d->degisti();
    a.bildir();
    bekle();
    EXPECT_EQ(e->tutarKutusu()->metin(), u"1.250,5");
    EXPECT_EQ(e->notKutusu()->metin(), u"Avans");

    // An earlier day from the picker keeps the hour of now.
    dialogdaYap<GunSecDialog>([](GunSecDialog* p) {
        EXPECT_EQ(p->takvim()->minimumDate(), QDate(2025, 1, 1));
        EXPECT_EQ(p->takvim()->maximumDate(), QDate(2026, 12, 14));
        p->takvim()->setSelectedDate(QDate(2026, 12, 10));
        p->tamamDugmesi()->click();
    });
    e->tarihDugmesi()->click();
    bekle();
    EXPECT_EQ(e->tarihDugmesi()->text(), u"10.12.2026");
    saat::ilerletDk(5);
    e->kaydetDugmesi()->click();
    bekle();
    ASSERT_EQ(d->giderler.size(), 1);
    const Gider g = d->giderler[0];
    EXPECT_EQ(g.tarih, Tarih::yerel(2026, 12, 10, 15, 30));
    EXPECT_EQ(g.kategori, u"Personel");
    EXPECT_EQ(g.yontem, PayMethod::kart);
    EXPECT_EQ(g.tutar, 125050);
    // A fresh form: amount and note empty, date now; category and method stay.
    EXPECT_EQ(e->formSayaci(), 1);
    EXPECT_TRUE(e->tutarKutusu()->metin().isEmpty());
    EXPECT_TRUE(e->notKutusu()->metin().isEmpty());
    EXPECT_FALSE(e->kaydetDugmesi()->isEnabled());
    EXPECT_EQ(e->kaydetDugmesi()->text(), u"Kaydet");
    EXPECT_EQ(e->tarih(), saat::simdi());
    EXPECT_EQ(e->kategori(), u"Personel");
    EXPECT_EQ(e->yontem(), PayMethod::kart);
}

TEST_F(GiderlerEkranTest, AnApprovalAnsweredAfterTheScreenClosedSavesNothing)
{
    kullanici(2);
    auto e = ekran<GiderlerScreen>();
    shell_test::yaz(e->tutarKutusu()->alan(), u"40"_s);
    GiderlerScreen* ham = e.get();
    dialogdaYap<OnayPenceresi>([&](OnayPenceresi* p) {
        // The screen goes while the approval is still open (the dialog is
        // kept, as the shell closes dialogs before it drops a screen).
        p->setParent(nullptr, p->windowFlags());
        e.reset();
        p->cipler()[0]->click();
        p->pinAlani()->setText(u"1234"_s);
        p->onaylaDugmesi()->click();
    });
    ham->_kaydet();
    bekle();
    EXPECT_TRUE(d->giderler.isEmpty());
}

// --- incomes -------------------------------------------------------------------

TEST_F(GiderlerEkranTest, IncomeTypesTheDefaultAndACaseOnlyDuplicate)
{
    kullanici(0);
    auto e = ekran<GelirlerScreen>();
    EXPECT_EQ(e->kullanilanTur(), u"Oyun hesabı satışı");
    ASSERT_FALSE(e->turCipleri().isEmpty());
    EXPECT_TRUE(e->turCipleri()[0]->secili());
    ASSERT_NE(e->turEkleDugmesi(), nullptr);

    const struct
    {
        QString ad;
        QString bildirim;
    } durumlar[] = {
        {u"diğer"_s, u"Bu tür zaten var."_s},
        {u"   "_s, u"Tür adını yaz."_s},
        {u" Kasa kiralama "_s, QString()},
        {u"KASA KIRALAMA"_s, u"Bu tür zaten var."_s},
    };
    for (const auto& c : durumlar) {
        dialogdaYap<GelirTuruPenceresi>([&](GelirTuruPenceresi* p) {
            kutuyaYaz(p->adKutusu(), c.ad);
            shell_test::tus(p->adKutusu()->satirAlani(), Qt::Key_Return);
        });
        e->_turEkle();
        bekle();
        if (c.bildirim.isEmpty()) {
            EXPECT_TRUE(bildirimler(e.get()).isEmpty()) << c.ad.toStdString();
        } else {
            EXPECT_TRUE(bildirimler(e.get()).contains(c.bildirim)) << c.ad.toStdString();
        }
        BildirimKutusu::pencereninki(e.get())->sureyiDenetle();
        saat::ilerletSn(5);
        BildirimKutusu::pencereninki(e.get())->sureyiDenetle();
        BildirimKutusu::pencereninki(e.get())->sureyiDenetle();
    }
    EXPECT_EQ(d->ekGelirTurleri, QStringList{u"Kasa kiralama"_s});
    // The new type is the chosen one and the next income takes it.
    EXPECT_EQ(e->kullanilanTur(), u"Kasa kiralama");
    shell_test::yaz(e->tutarKutusu()->alan(), u"300"_s);
    e->kaydetDugmesi()->click();
    bekle();
    ASSERT_EQ(d->gelirler.size(), 1);
    EXPECT_EQ(d->gelirler[0].kategori, u"Kasa kiralama");
    EXPECT_TRUE(e->tutarKutusu()->metin().isEmpty());
}

TEST_F(GiderlerEkranTest, ACashierWithoutTurnoverRightSeesTheListButNoSums)
{
    Gelir g;
    g.id = u"gl1"_s;
    g.tarih = saat::simdi().addMins(-10);
    g.kategori = u"Tamir / servis"_s;
    g.tutar = money::tl(250);
    g.yontem = PayMethod::kart;
    g.kasiyer = u"Deniz"_s;
    d->gelirler.ekle(g);

    kullanici(2);
    auto e = ekran<GelirlerScreen>();
    EXPECT_EQ(e->turEkleDugmesi(), nullptr);
    EXPECT_EQ(e->silDugmesi(u"gl1"_s), nullptr);
    EXPECT_EQ(e->findChildren<OzetKart*>().size(), 0);
    EXPECT_EQ(e->findChildren<CubukListe*>().size(), 0);
    EXPECT_EQ(e->satirlar().size(), 1);
    EXPECT_TRUE(yazilar(e.get()).contains(u"250 TL"_s));
    // Anyone may enter an income.
    shell_test::yaz(e->tutarKutusu()->alan(), u"20"_s);
    e->kaydetDugmesi()->click();
    bekle();
    EXPECT_EQ(d->gelirler.size(), 2);
    EXPECT_TRUE(bildirimler(e.get()).contains(u"Gelir kaydedildi."_s));

    // A manager sees the cards: the card income counts in the total and in
    // "Kart ve havale", not in the cash.
    kullanici(0);
    a.bildir();
    bekle();
    ASSERT_EQ(e->findChildren<OzetKart*>().size(), 3);
    EXPECT_EQ(e->findChildren<CubukListe*>().size(), 1);
    const ParaDonemi p = e->donemHesabi();
    EXPECT_EQ(p.toplam, money::tl(270));
    EXPECT_EQ(p.nakit, money::tl(20));
    EXPECT_TRUE(yazilar(e.get()).contains(u"250 TL"_s));
    EXPECT_NE(e->silDugmesi(u"gl1"_s), nullptr);
}

TEST_F(GiderlerEkranTest, AStoreNotificationWhileTheCustomRangeIsPickedLeavesThePickerInPlace)
{
    kullanici(0);
    giderYaz(u"Su"_s, money::tl(80), PayMethod::nakit, saat::simdi().addDays(-20));
    auto e = ekran<GiderlerScreen>();
    Secim* ozel = nullptr;
    for (Secim* c : e->findChildren<Secim*>())
        if (c->etiket() == u"Tarih seç")
            ozel = c;
    ASSERT_NE(ozel, nullptr);
    dialogdaYap<TarihSaatAraligiDialog>([&](TarihSaatAraligiDialog* p) {
        // Another register books something meanwhile.
        Q_EMIT d->degisti();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        p->basAyarla(saat::simdi().addDays(-30));
        p->uygulaDugmesi()->click();
    });
    ozel->click();
    bekle();
    EXPECT_EQ(e->hazirAralik(), HazirAralik::ozel);
    EXPECT_EQ(e->donemHesabi().toplam, money::tl(80));
    // A custom range is not carried to the next screen.
    EXPECT_EQ(ortak::sonRaporAraligi, HazirAralik::bugun);
}
