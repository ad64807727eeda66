// The customers screen on a small store with a set clock: the list's
// filters and search, the detail's money actions with their approvals, and
// what the customer dialog saves.

#include "giderler_yardimci.h"
#include "shell_yardimci.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/musteriler/musteri_penceresi.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/musteriler/musteriler_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace giderler_test;
namespace mi = MusteriIslemleri;

namespace {

class MusterilerEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        a.kullanicilar = {kisi(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
                          kisi(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::bakiyeYukleme, Yetki::geriAlma}, u"2468"_s),
                          kisi(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, u"1357"_s)};
        a.secili = a.kullanicilar[1];
        a.kilitli = false;
        for (Modul m : {Modul::musteriKaydi, Modul::uyeBakiyesi, Modul::veresiye, Modul::sadakat})
            a.modulDegistir(m, true);
        a.modulDegistir(Modul::kiralama, false);
        d = DareStore::bos();
        d->ayarlar = &a;
    }
    void TearDown() override { saat::serbest(); }

    Musteri musteri(const QString& id, const QString& ad, bool aktif = true)
    {
        Musteri m;
        m.id = id;
        m.ad = ad;
        m.aktif = aktif;
        m.kayitTarihi = Tarih::yerel(2026, 1, 5);
        d->musteriler.ekle(m);
        return m;
    }
    void borc(const QString& id, qint64 tutar)
    {
        VeresiyeHareket h;
        h.id = d->yeniId(u"v"_s);
        h.musteriId = id;
        h.tarih = saat::simdi();
        h.tutar = tutar;
        d->veresiye.ekle(h);
    }
    void bakiyeHareketi(const QString& id, BakiyeTuru tur, qint64 tutar, qint64 hediye = 0)
    {
        BakiyeHareket h;
        h.id = d->yeniId(u"b"_s);
        h.musteriId = id;
        h.tarih = saat::simdi();
        h.tur = tur;
        h.tutar = tutar;
        h.hediye = hediye;
        d->bakiye.ekle(h);
        saat::ilerletSn(1);
    }
    std::unique_ptr<MusterilerScreen> ekran()
    {
        auto e = std::make_unique<MusterilerScreen>(*d, a);
        e->resize(1400, 900);
        e->show();
        bekle();
        return e;
    }
    static QStringList adlar(const MusterilerScreen& e)
    {
        QStringList l;
        for (const TabloVerisi& s : e.tablo()->satirlar())
            l << s.hucreler[0].metin;
        return l;
    }
    // Answers the amount dialog with a typed amount.
    static void tutarGir(const QString& tutar, std::shared_ptr<QStringList> yazi = {})
    {
        dialogdaYap<TutarPenceresi>([tutar, yazi](TutarPenceresi* p) {
            if (yazi)
                *yazi = yazilar(p);
            if (!tutar.isEmpty())
                shell_test::temizleVeYaz(p->tutarKutusu()->alan(), tutar);
            p->onayDugmesi()->click();
        });
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(MusterilerEkranTest, FiltersFallBackWhenTheirModuleGoesOffAndPassiveDebtorsShowWhereTheyBelong)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    musteri(u"m2"_s, u"Bora"_s, false);
    Musteri can = musteri(u"m3"_s, u"Can"_s);
    can.dogumGunu = Tarih::yerel(1990, 12, 31);
    d->musteriler.degistir(2, can);
    bakiyeHareketi(u"m1"_s, BakiyeTuru::yukleme, money::tl(50));
    borc(u"m2"_s, money::tl(30));

    auto e = ekran();
    const struct
    {
        MusterilerScreen::Filtre filtre;
        QStringList adlar;
    } durumlar[] = {
        {MusterilerScreen::Filtre::hepsi, {u"Ayşe"_s, u"Can"_s}},
        {MusterilerScreen::Filtre::bakiyeli, {u"Ayşe"_s}},
        {MusterilerScreen::Filtre::borclu, {u"Bora"_s}},
        {MusterilerScreen::Filtre::dogumGunu, {u"Can"_s}},
        {MusterilerScreen::Filtre::pasif, {u"Bora"_s}},
    };
    for (const auto& c : durumlar) {
        e->filtreSec(c.filtre);
        bekle();
        EXPECT_EQ(adlar(*e), c.adlar) << int(c.filtre);
    }
    e->filtreSec(MusterilerScreen::Filtre::dogumGunu);
    bekle();
    EXPECT_TRUE(e->tablo()->satirlar()[0].hucreler[0].pasta);
    EXPECT_EQ(e->kartBasliklari(), (QStringList{u"Kayıtlı müşteri"_s, u"Toplam üye bakiyesi"_s, u"Toplam veresiye"_s,
                                                u"Bu ay doğum günü"_s}));
    const QStringList y = yazilar(e.get());
    EXPECT_TRUE(y.contains(u"Ziyaret geçmişi, üye bakiyesi, veresiye, sadakat puanı."_s));

    // "Bakiyesi olan" with the member balance switched off: "Hepsi" and all
    // active customers, no balance column, no balance card.
    e->filtreSec(MusterilerScreen::Filtre::bakiyeli);
    bekle();
    a.modulDegistir(Modul::uyeBakiyesi, false);
    bekle();
    EXPECT_EQ(e->filtre(), MusterilerScreen::Filtre::hepsi);
    EXPECT_EQ(adlar(*e), (QStringList{u"Ayşe"_s, u"Can"_s}));
    ASSERT_FALSE(e->filtreCipleri().isEmpty());
    EXPECT_TRUE(e->filtreCipleri()[0]->secili());
    EXPECT_EQ(e->tablo()->satirlar()[0].hucreler.size(), 3); // name, phone, debt
    EXPECT_FALSE(e->kartBasliklari().contains(u"Toplam üye bakiyesi"_s));
    EXPECT_TRUE(yazilar(e.get()).contains(u"2"_s)); // "Kayıtlı müşteri": the passive one not counted
}

TEST_F(MusterilerEkranTest, SearchByNamePhoneDigitsAndTheWholeMemberNumber)
{
    Musteri m = musteri(u"m1"_s, u"Deniz Ak"_s);
    m.telefon = u"(0532) 111 22 33"_s;
    d->musteriler.degistir(0, m);
    Musteri u1 = musteri(u"m2"_s, u"Ece"_s);
    u1.uyeNo = u"AB12"_s;
    d->musteriler.degistir(1, u1);
    Musteri u2 = musteri(u"m3"_s, u"Filiz"_s);
    u2.uyeNo = u"AB123"_s;
    d->musteriler.degistir(2, u2);
    auto e = ekran();
    const struct
    {
        QString arama;
        QStringList adlar;
    } durumlar[] = {
        {u"0532 111"_s, {u"Deniz Ak"_s}},
        {u"ak"_s, {u"Deniz Ak"_s}},
        // The member number only as a whole; its digits may still match a phone.
        {u"ab12"_s, {u"Deniz Ak"_s, u"Ece"_s}},
        {u"xyz"_s, {}},
    };
    for (const auto& c : durumlar) {
        kutuyaYaz(e->aramaKutusu(), c.arama);
        bekle();
        EXPECT_EQ(adlar(*e), c.adlar) << c.arama.toStdString();
    }
    // The typed search survives a store notification.
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(e->aramaKutusu()->metin(), u"xyz");
    EXPECT_TRUE(yazilar(e.get()).contains(u"Müşteri yok."_s));
}

TEST_F(MusterilerEkranTest, TopUpGiftWithItsManagerApproval)
{
    enum Onay { sorulmaz, onayla, reddet };
    struct Durum
    {
        const char* ad;
        int kullanici;
        qint64 alt;
        const char* tutar;
        Onay onay;
        qint64 hediye;
        const char* bildirim;
    };
    const Durum durumlar[] = {
        {"alt sınırın bir kuruş altı", 1, money::tl(100), "99,99", sorulmaz, 0,
         "99,99 TL yüklendi. Bakiye 99,99 TL."},
        {"alt sınır, onaylandı", 1, money::tl(100), "100", onayla, money::tl(10),
         "100 TL yüklendi (+10 TL hediye). Bakiye 110 TL."},
        {"onay verilmedi: hediyesiz", 1, money::tl(100), "200", reddet, 0, "200 TL yüklendi. Bakiye 200 TL."},
        {"yöneticinin kendisi", 0, money::tl(100), "100", sorulmaz, money::tl(10),
         "100 TL yüklendi (+10 TL hediye). Bakiye 110 TL."},
        {"beş kuruşun hediyesi aşağı yuvarlanır", 1, 0, "0,05", sorulmaz, 0, "0,05 TL yüklendi. Bakiye 0,05 TL."},
    };
    a.bakiyeHediyeYuzde = 10;
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = DareStore::bos();
        d->ayarlar = &a;
        a.secili = a.kullanicilar[c.kullanici];
        a.bakiyeHediyeAlt = c.alt;
        const Musteri m = musteri(u"m1"_s, u"Ayşe"_s);
        auto e = ekran();
        auto bilgi = std::make_shared<QStringList>();
        auto acildi = std::make_shared<bool>(false);
        dialogdaYap<TutarPenceresi>([&, c](TutarPenceresi* p) {
            *bilgi = yazilar(p);
            shell_test::yaz(p->tutarKutusu()->alan(), QString::fromUtf8(c.tutar));
            if (c.onay != sorulmaz)
                dialogdaYap<OnayPenceresi>(
                    [c](OnayPenceresi* o) {
                        if (c.onay == onayla) {
                            o->cipler()[0]->click();
                            o->pinAlani()->setText(u"1234"_s);
                            o->onaylaDugmesi()->click();
                        } else {
                            o->reject();
                        }
                    },
                    acildi);
            p->onayDugmesi()->click();
        });
        e->_yukle(m);
        bekle();
        EXPECT_EQ(*acildi, c.onay != sorulmaz);
        EXPECT_TRUE(bilgi->contains(c.alt ? u"100 TL ve üstü yüklemede %10 hediye bakiye eklenir."_s
                                          : u"Her yüklemede %10 hediye bakiye eklenir."_s))
            << bilgi->join(u'|').toStdString();
        ASSERT_EQ(d->bakiye.size(), 1);
        EXPECT_EQ(d->bakiye[0].hediye, c.hediye);
        EXPECT_EQ(bildirimler(e.get()), QStringList{QString::fromUtf8(c.bildirim)});
        bool olay = false;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == u"bakiye_hediye") {
                olay = true;
                EXPECT_TRUE(json::jStr(json::Okuyucu(o)["aciklama"]).endsWith(u"(onaylayan: Deniz)"_s));
            }
        EXPECT_EQ(olay, c.hediye > 0);
    }
}

TEST_F(MusterilerEkranTest, RefundTakesOnlyPaidInMoneyLeftAfterSpendingItFirst)
{
    const Musteri m = musteri(u"m1"_s, u"Ayşe"_s);
    bakiyeHareketi(u"m1"_s, BakiyeTuru::yukleme, money::tl(100), money::tl(10));
    bakiyeHareketi(u"m1"_s, BakiyeTuru::kullanim, money::tl(50));
    auto e = ekran();
    e->sec(u"m1"_s);
    bekle();
    ASSERT_NE(e->detayDugmesi(u"Bakiye iadesi"_s), nullptr);

    auto bilgi = std::make_shared<QStringList>();
    QString baslangic;
    dialogdaYap<TutarPenceresi>([&](TutarPenceresi* p) {
        *bilgi = yazilar(p);
        baslangic = p->tutarKutusu()->metin();
        p->onayDugmesi()->click();
    });
    e->_iade(m, mi::uyeBakiyesi(*d, m.id));
    bekle();
    EXPECT_TRUE(bilgi->contains(u"Bakiye 60 TL · iade edilebilir 50 TL (hediye bakiye iade edilmez)"_s))
        << bilgi->join(u'|').toStdString();
    EXPECT_EQ(baslangic, u"50");
    EXPECT_EQ(bildirimler(e.get()), QStringList{u"50 TL iade edildi."_s});
    EXPECT_EQ(mi::uyeBakiyesi(*d, m.id), money::tl(10));

    // Spent into the gift: nothing to pay back, only the notice.
    const Musteri b = musteri(u"m2"_s, u"Bora"_s);
    bakiyeHareketi(u"m2"_s, BakiyeTuru::yukleme, money::tl(100), money::tl(10));
    bakiyeHareketi(u"m2"_s, BakiyeTuru::kullanim, money::tl(105));
    auto acildi = std::make_shared<bool>(false);
    dialogdaYap<TutarPenceresi>([](TutarPenceresi* p) { p->reject(); }, acildi, 20);
    e->_iade(b, mi::uyeBakiyesi(*d, b.id));
    bekle();
    for (int i = 0; i < 30; ++i)
        bekle();
    EXPECT_FALSE(*acildi);
    EXPECT_TRUE(bildirimler(e.get()).contains(u"İade edilecek bakiye yok (hediye bakiye iade edilmez)."_s));
}

TEST_F(MusterilerEkranTest, DetailButtonsFollowRightsModulesAndTheActiveFlag)
{
    musteri(u"m1"_s, u"Bora"_s, false);
    bakiyeHareketi(u"m1"_s, BakiyeTuru::yukleme, money::tl(40));
    borc(u"m1"_s, money::tl(25));
    json::Object h;
    h["id"] = "h1";
    h["closedAt"] = json::str(Tarih::yerel(2026, 12, 1, 20, 5).iso());
    h["masa"] = "PS 3";
    h["oynananDk"] = 75;
    h["total"] = 15000;
    h["freeTotal"] = 5000;
    h["musteriId"] = "m1";
    d->hesaplar.ekle(h);

    a.secili = a.kullanicilar[0];
    auto e = ekran();
    e->sec(u"m1"_s);
    bekle();
    const QStringList y = yazilar(e->detay());
    EXPECT_TRUE(y.contains(u"Bora (pasif)"_s));
    EXPECT_TRUE(y.contains(u"01.12 20:05"_s));
    EXPECT_TRUE(y.contains(u"PS 3 · 75 dk"_s));
    EXPECT_TRUE(y.contains(u"Toplam 100 TL"_s));
    ASSERT_NE(e->detayDugmesi(u"Bakiye yükle"_s), nullptr);
    EXPECT_FALSE(e->detayDugmesi(u"Bakiye yükle"_s)->isEnabled());
    EXPECT_TRUE(e->detayDugmesi(u"Bakiye iadesi"_s)->isEnabled());
    EXPECT_NE(e->detayDugmesi(u"Veresiye tahsil et"_s), nullptr);
    EXPECT_NE(e->detayDugmesi(u"Puan ekle"_s), nullptr);

    // Balance module off: the card and the refund stay, the load goes; a
    // cashier adds no points.
    a.modulDegistir(Modul::uyeBakiyesi, false);
    a.secili = a.kullanicilar[1];
    a.bildir();
    bekle();
    EXPECT_TRUE(yazilar(e->detay()).contains(u"Üye bakiyesi"_s));
    EXPECT_EQ(e->detayDugmesi(u"Bakiye yükle"_s), nullptr);
    EXPECT_NE(e->detayDugmesi(u"Bakiye iadesi"_s), nullptr);
    EXPECT_EQ(e->detayDugmesi(u"Puan ekle"_s), nullptr);
}

TEST_F(MusterilerEkranTest, CustomerDialogSaves)
{
    auto e = ekran();
    // A new customer with a name only.
    dialogdaYap<MusteriFormPenceresi>([](MusteriFormPenceresi* p) {
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        kutuyaYaz(p->adKutusu(), u"   "_s);
        EXPECT_FALSE(p->kaydetDugmesi()->isEnabled());
        kutuyaYaz(p->adKutusu(), u"  Ece Yıldız "_s);
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(std::nullopt);
    bekle();
    ASSERT_EQ(d->musteriler.size(), 1);
    const Musteri yeni = d->musteriler[0];
    EXPECT_TRUE(yeni.id.startsWith(u'm'));
    EXPECT_EQ(yeni.ad, u"Ece Yıldız");
    EXPECT_EQ(yeni.limit, 0);
    EXPECT_FALSE(yeni.kvkkOnay);
    EXPECT_TRUE(yeni.aktif);
    EXPECT_FALSE(yeni.dogumGunu);
    EXPECT_TRUE(yeni.uyeSifreOzet.isEmpty());
    EXPECT_TRUE(yeni.uygulamaUid.isEmpty());
    EXPECT_EQ(yeni.kayitTarihi, saat::simdi());
    EXPECT_EQ(e->secili(), yeni.id);

    // A member-app customer with a password and a limit of 150,60 TL.
    a.modulDegistir(Modul::simulator, true);
    Musteri uye = musteri(u"m9"_s, u"Oya"_s);
    uye.uygulamaUid = u"wuz-7"_s;
    uye.uyeSifreOzet = Musteri::sifreOzeti(u"m9"_s, u"eski"_s);
    uye.limit = 15060;
    uye.kayitTarihi = Tarih::yerel(2025, 3, 3);
    d->musteriler.degistir(1, uye);

    // A cashier sees the limit locked; saving keeps it exactly.
    dialogdaYap<MusteriFormPenceresi>([](MusteriFormPenceresi* p) {
        EXPECT_FALSE(p->limitKutusu()->alan()->isEnabled());
        kutuyaYaz(p->telefonKutusu(), u" 0555 "_s);
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(uye);
    bekle();
    Musteri kayit = *mi::musteri(*d, u"m9"_s);
    EXPECT_EQ(kayit.limit, 15060);
    EXPECT_EQ(kayit.telefon, u"0555");
    EXPECT_EQ(kayit.uygulamaUid, u"wuz-7");
    EXPECT_EQ(kayit.uyeSifreOzet, uye.uyeSifreOzet);
    EXPECT_EQ(kayit.kayitTarihi, uye.kayitTarihi);

    // A manager: 150,60 becomes 151 TL; a new password is set.
    a.secili = a.kullanicilar[0];
    dialogdaYap<MusteriFormPenceresi>([](MusteriFormPenceresi* p) {
        ASSERT_NE(p->sifreKutusu(), nullptr);
        shell_test::temizleVeYaz(p->limitKutusu()->alan(), u"150,60"_s);
        kutuyaYaz(p->sifreKutusu(), u"yeni1"_s);
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(kayit);
    bekle();
    kayit = *mi::musteri(*d, u"m9"_s);
    EXPECT_EQ(kayit.limit, money::tl(151));
    EXPECT_TRUE(kayit.sifreDogru(u"yeni1"_s));

    // Closing the login wins over a typed password; a cleared limit is none.
    dialogdaYap<MusteriFormPenceresi>([](MusteriFormPenceresi* p) {
        ASSERT_NE(p->girisiKapatKutusu(), nullptr);
        p->girisiKapatKutusu()->setChecked(true);
        kutuyaYaz(p->sifreKutusu(), u"baska"_s);
        shell_test::temizleVeYaz(p->limitKutusu()->alan(), QString());
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(kayit);
    bekle();
    kayit = *mi::musteri(*d, u"m9"_s);
    EXPECT_TRUE(kayit.uyeSifreOzet.isEmpty());
    EXPECT_EQ(kayit.limit, 0);

    // Without the simulator module there is no password field and the
    // digest stays as it was.
    a.modulDegistir(Modul::simulator, false);
    kayit.uyeSifreOzet = u"abc"_s;
    d->musteriler.degistir(1, kayit);
    dialogdaYap<MusteriFormPenceresi>([](MusteriFormPenceresi* p) {
        EXPECT_EQ(p->sifreKutusu(), nullptr);
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(kayit);
    bekle();
    EXPECT_EQ(mi::musteri(*d, u"m9"_s)->uyeSifreOzet, u"abc");

    // The customer gone from the store while his form is open (a backup
    // restored meanwhile): the old form does not bring him back.
    dialogdaYap<MusteriFormPenceresi>([this](MusteriFormPenceresi* p) {
        for (qsizetype i = 0; i < d->musteriler.size(); ++i)
            if (d->musteriler[i].id == u"m9"_s)
                d->musteriler.sil(i);
        kutuyaYaz(p->telefonKutusu(), u"0555 000"_s);
        p->kaydetDugmesi()->click();
    });
    e->_duzenle(kayit);
    bekle();
    EXPECT_FALSE(mi::musteri(*d, u"m9"_s));
    EXPECT_TRUE(bildirimler(e.get()).contains(u"Oya artık kayıtlı değil; değişiklik kaydedilmedi."_s))
        << bildirimler(e.get()).join(u" | "_s).toStdString();
}

TEST_F(MusterilerEkranTest, TheArrowKeysChooseACustomerInTheList)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    musteri(u"m2"_s, u"Bora"_s);
    musteri(u"m3"_s, u"Can"_s);
    auto e = ekran();
    QApplication::setActiveWindow(e.get());
    QTableView* v = e->tablo()->gorunum();
    v->setFocus();
    ASSERT_TRUE(v->hasFocus());
    shell_test::tus(v, Qt::Key_Down);
    shell_test::tus(v, Qt::Key_Down);
    bekle();
    const int satir = v->currentIndex().row();
    ASSERT_GE(satir, 1);
    const QString id = e->tablo()->satirlar()[satir].id;
    EXPECT_EQ(e->secili(), id);
    EXPECT_TRUE(yazilar(e->detay()).contains(mi::musteri(*d, id)->ad));
    // A redraw keeps the choice and the keyboard's place.
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(e->secili(), id);
    EXPECT_EQ(v->currentIndex().row(), satir);
}

// A filter chip picked from the keyboard keeps the focus on itself, though
// the chips are made anew: the next key goes on from there.
TEST_F(MusterilerEkranTest, AFilterPickedFromTheKeyboardKeepsTheFocus)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    auto e = ekran();
    QApplication::setActiveWindow(e.get());
    using F = MusterilerScreen::Filtre;
    for (const auto& [etiket, filtre] :
         {std::pair{u"Borçlu"_s, F::borclu}, std::pair{u"Pasif"_s, F::pasif}, std::pair{u"Hepsi"_s, F::hepsi}}) {
        Secim* c = nullptr;
        for (Secim* x : e->filtreCipleri())
            if (x->etiket() == etiket)
                c = x;
        ASSERT_NE(c, nullptr) << etiket.toStdString();
        c->setFocus();
        shell_test::tus(c, Qt::Key_Space, u" "_s);
        bekle();
        EXPECT_EQ(e->filtre(), filtre) << etiket.toStdString();
        const auto* odak = qobject_cast<const Secim*>(e->focusWidget());
        ASSERT_NE(odak, nullptr) << etiket.toStdString();
        EXPECT_TRUE(e->filtreCipleri().contains(odak));
        EXPECT_EQ(odak->etiket(), etiket);
    }
}

// Tab runs down the list as it reads, as it first shows and after the store
// changed (the chips are made anew, the table is kept): the search, every
// filter chip, then the table.
TEST_F(MusterilerEkranTest, TabRunsFromTheSearchOverTheChipsToTheTable)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    musteri(u"m2"_s, u"Bora"_s);
    auto e = ekran();
    QApplication::setActiveWindow(e.get());
    for (const bool degisti : {false, true}) {
        if (degisti) {
            Q_EMIT d->degisti();
            bekle();
        }
        QWidget* w = e->findChild<MetinKutusu*>()->satirAlani();
        w->setFocus();
        QStringList sira;
        for (int i = 0; i < 12 && w && w != e->tablo()->gorunum(); ++i) {
            shell_test::tus(w, Qt::Key_Tab);
            w = e->focusWidget();
            const auto* c = qobject_cast<const Secim*>(w);
            sira << (c ? c->etiket() : QString::fromLatin1(w ? w->metaObject()->className() : "-"));
        }
        EXPECT_EQ(sira, (QStringList{u"Hepsi"_s, u"Bakiyesi olan"_s, u"Borçlu"_s, u"Bu ay doğan"_s, u"Pasif"_s,
                                     u"QTableView"_s}))
            << (degisti ? "after the change" : "as it first shows");
    }
}
