// The credit accounts screen on a small store with a set clock: the list of
// debtors, collection, the customer edit, the full-limit stop and the credit
// sale handed to the bill page through its plug-in.

#include "giderler_yardimci.h"
#include "shell_yardimci.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_secici.h"
#include "features/veresiye/veresiye_screen.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/cerceve/app_shell.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace giderler_test;
namespace mi = MusteriIslemleri;

namespace {

class VeresiyeEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        a.kullanicilar = {kisi(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
                          kisi(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::veresiye}, u"2468"_s)};
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        for (Modul m : {Modul::veresiye, Modul::hizliSatis})
            a.modulDegistir(m, true);
        d = DareStore::bos();
        d->ayarlar = &a;
    }
    void TearDown() override { saat::serbest(); }

    Musteri musteri(const QString& id, const QString& ad, qint64 limit = 0, bool aktif = true)
    {
        Musteri m;
        m.id = id;
        m.ad = ad;
        m.limit = limit;
        m.aktif = aktif;
        d->musteriler.ekle(m);
        return m;
    }
    void borc(const QString& id, qint64 tutar, std::optional<QString> hesapId = std::nullopt)
    {
        VeresiyeHareket h;
        h.id = d->yeniId(u"v"_s);
        h.musteriId = id;
        h.tarih = saat::simdi();
        h.tutar = tutar;
        h.kasiyer = u"Deniz"_s;
        h.aciklama = u"PS 2"_s;
        h.hesapId = std::move(hesapId);
        d->veresiye.ekle(h);
    }
    // sayfa: the credit sale's bill page the frame would hand it.
    std::unique_ptr<VeresiyeScreen> ekran(veresiye_screen::HesapSayfasi sayfa = {})
    {
        auto e = std::make_unique<VeresiyeScreen>(*d, a, std::move(sayfa));
        e->resize(1400, 900);
        e->show();
        bekle();
        return e;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(VeresiyeEkranTest, CollectingTheWholeDebtAndOneKurusMore)
{
    const Musteri m = musteri(u"m1"_s, u"Ayşe"_s);
    borc(u"m1"_s, money::tl(250));
    auto e = ekran();
    e->sec(u"m1"_s);
    bekle();
    EXPECT_TRUE(yazilar(e->detay()).contains(u"Borcu"_s));

    const struct
    {
        QString tutar;
        QString bildirim;
        qint64 kalan;
    } durumlar[] = {
        {u"250,01"_s, u"Tutar borçtan (250 TL) büyük olamaz."_s, money::tl(250)},
        {u"250"_s, u"250 TL tahsil edildi. Kalan borç 0 TL."_s, 0},
    };
    for (const auto& c : durumlar) {
        dialogdaYap<TahsilatPenceresi>([&](TahsilatPenceresi* p) {
            // It starts at the whole debt; empty and 0 cannot be collected.
            EXPECT_EQ(p->tutarKutusu()->metin(), u"250");
            EXPECT_TRUE(yazilar(p).contains(u"Borcu 250 TL"_s));
            shell_test::temizleVeYaz(p->tutarKutusu()->alan(), QString());
            EXPECT_FALSE(p->tahsilDugmesi()->isEnabled());
            shell_test::yaz(p->tutarKutusu()->alan(), u"0"_s);
            EXPECT_FALSE(p->tahsilDugmesi()->isEnabled());
            p->tamamiDugmesi()->click();
            EXPECT_EQ(p->tutar(), money::tl(250));
            shell_test::temizleVeYaz(p->tutarKutusu()->alan(), c.tutar);
            p->yontemSecici()->findChildren<Secim*>()[1]->click(); // Kart
            p->tahsilDugmesi()->click();
        });
        e->_tahsilat(m);
        bekle();
        EXPECT_TRUE(bildirimler(e.get()).contains(c.bildirim)) << bildirimler(e.get()).join(u'|').toStdString();
        EXPECT_EQ(mi::bakiye(*d, u"m1"_s), c.kalan);
    }
    const VeresiyeHareket son = mi::hareketler(*d, u"m1"_s).first();
    EXPECT_EQ(son.tur, HareketTuru::tahsilat);
    EXPECT_EQ(son.yontem, PayMethod::kart);
    EXPECT_TRUE(yazilar(e->detay()).contains(u"Borcu yok"_s));
    EXPECT_FALSE(e->detayDugmesi(u"Tahsilat al"_s)->isEnabled());
    // Paid up: off the debtors' list.
    EXPECT_TRUE(e->tablo()->satirlar().isEmpty());
    EXPECT_EQ(e->bosEtiketi()->text(), u"Borçlu müşteri yok.");
}

TEST_F(VeresiyeEkranTest, AFullLimitStopsTheCreditSaleBeforeAnyQuickSaleOpens)
{
    const Musteri m = musteri(u"m1"_s, u"Ayşe"_s, money::tl(500));
    borc(u"m1"_s, money::tl(300));
    // 200 TL more on credit on a bill still open.
    const QString satis = DareIslemleri::hizliSatisAc(*d);
    DareIslemleri::hesabaMusteriBagla(*d, satis, u"m1"_s);
    BillLine l;
    l.id = u"l1"_s;
    l.kind = LineKind::urun;
    l.title = u"Tost"_s;
    l.amount = money::tl(300);
    Bill& b = d->oturumlar.find(satis)->bill;
    b.addLine(l);
    b.payPart(money::tl(200), PayMethod::veresiye, std::nullopt, u"m1"_s);

    int acilan = 0;
    auto e = ekran([&](QWidget*, DareStore&, const QString&, std::function<void()>) { ++acilan; });
    e->sec(u"m1"_s);
    bekle();
    EXPECT_TRUE(yazilar(e->detay()).contains(u"Ayrıca açık hesapta 200 TL · hesap kapanınca borca geçer."_s));
    // 300 TL is not above 500 TL: not marked, not counted as over the limit.
    EXPECT_FALSE(e->tablo()->satirlar()[0].hucreler[3].renk.has_value());
    EXPECT_TRUE(e->ozetler().contains(u"Limiti aşan: 0"_s));

    QStringList uyari;
    dialogdaYap<UyariDialog>([&](UyariDialog* u) {
        uyari = yazilar(u);
        u->tamamDugmesi()->click();
    });
    const auto once = d->oturumlar.size();
    e->detayDugmesi(u"Veresiye yaz"_s)->click();
    bekle();
    for (int i = 0; i < 5; ++i)
        bekle();
    EXPECT_TRUE(uyari.contains(u"Veresiye limiti doldu"_s));
    EXPECT_TRUE(uyari.contains(
        u"Ayşe borcu 500 TL, limiti 500 TL. Eski borç ödenmeden yeni veresiye yazılamaz."_s))
        << uyari.join(u'|').toStdString();
    EXPECT_EQ(d->oturumlar.size(), once);
    EXPECT_EQ(acilan, 0);
    (void)m;
}

// Two credit screens, each built with its own bill page: a credit sale opens
// on the page its own screen was handed, and a screen handed none offers no
// credit sale.
TEST_F(VeresiyeEkranTest, EachCreditScreenOpensItsSaleOnItsOwnPage)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    QStringList birinci, ikinci;
    auto e1 = ekran([&](QWidget*, DareStore&, const QString& id, std::function<void()>) { birinci << id; });
    auto e2 = ekran([&](QWidget*, DareStore&, const QString& id, std::function<void()>) { ikinci << id; });
    auto e3 = ekran();
    for (VeresiyeScreen* e : {e1.get(), e2.get(), e3.get()}) {
        e->sadeceBorclularAyarla(false);
        e->sec(u"m1"_s);
    }
    bekle();
    EXPECT_EQ(e3->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    ASSERT_NE(e2->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    e2->detayDugmesi(u"Veresiye yaz"_s)->click();
    bekle();
    EXPECT_TRUE(birinci.isEmpty());
    ASSERT_EQ(ikinci.size(), 1);
    ASSERT_NE(e1->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    e1->detayDugmesi(u"Veresiye yaz"_s)->click();
    bekle();
    ASSERT_EQ(birinci.size(), 1);
    EXPECT_EQ(ikinci.size(), 1);
    EXPECT_NE(birinci.first(), ikinci.first());
}

TEST_F(VeresiyeEkranTest, CreditSaleOpensTheBillPageWithTheCustomerBound)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    musteri(u"m2"_s, u"Bora"_s, 0, false);
    borc(u"m2"_s, money::tl(40));
    auto e = ekran();
    e->sadeceBorclularAyarla(false);

    // No bill page to open: no credit sale offered.
    e->sec(u"m1"_s);
    bekle();
    EXPECT_EQ(e->detayDugmesi(u"Veresiye yaz"_s), nullptr);

    QString acilanId;
    std::function<void()> kapat;
    e = ekran([&](QWidget* baglam, DareStore& depo, const QString& id, std::function<void()> kapandi) {
        EXPECT_EQ(baglam, e.get());
        EXPECT_EQ(&depo, d.get());
        acilanId = id;
        kapat = std::move(kapandi);
    });
    e->sadeceBorclularAyarla(false);
    e->sec(u"m1"_s);
    bekle();
    ASSERT_NE(e->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    e->detayDugmesi(u"Veresiye yaz"_s)->click();
    bekle();
    ASSERT_FALSE(acilanId.isEmpty());
    const Session* s = DareIslemleri::sessionOf(*d, acilanId);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->oyunsuz);
    EXPECT_EQ(s->musteriId, u"m1");
    // The page closed after the screen had gone: nothing happens.
    e.reset();
    kapat();

    // Passive customers, cashiers without the right and the quick-sale
    // module switched off get no credit sale.
    auto e2 = ekran([](QWidget*, DareStore&, const QString&, std::function<void()>) {});
    e2->sadeceBorclularAyarla(false);
    e2->sec(u"m2"_s);
    bekle();
    EXPECT_EQ(e2->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    EXPECT_TRUE(yazilar(e2->detay()).contains(u"Bora"_s));
    EXPECT_TRUE(e2->detayDugmesi(u"Tahsilat al"_s)->isEnabled());
    e2->sec(u"m1"_s);
    bekle();
    EXPECT_NE(e2->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    a.secili = kisi(u"u3"_s, u"Selim"_s, Rol::kasiyer);
    a.bildir();
    bekle();
    EXPECT_EQ(e2->detayDugmesi(u"Veresiye yaz"_s), nullptr);
    a.secili = a.kullanicilar[1];
    a.modulDegistir(Modul::hizliSatis, false);
    bekle();
    EXPECT_EQ(e2->detayDugmesi(u"Veresiye yaz"_s), nullptr);
}

TEST_F(VeresiyeEkranTest, DebtorsListPassiveCustomersAndTheBillLinesBehindADebt)
{
    musteri(u"m1"_s, u"Ayşe"_s, money::tl(100));
    musteri(u"m2"_s, u"Bora"_s, 0, false);
    musteri(u"m3"_s, u"Can"_s);
    borc(u"m2"_s, money::tl(40));
    // A closed bill paid partly on credit by lines: only those lines.
    json::Object h;
    h["id"] = "h1";
    h["closedAt"] = json::str(saat::simdi().iso());
    json::Array satirlar;
    for (const auto& [id, baslik, tutar] :
         {std::tuple{"l1", "Oyun", 12000}, std::tuple{"l2", "Kola", 3000}, std::tuple{"l3", "Kola", 3000}}) {
        json::Object l;
        l["id"] = id;
        l["title"] = baslik;
        l["amount"] = tutar;
        if (QString::fromUtf8(baslik) == u"Kola")
            l["grup"] = "kola";
        satirlar.push_back(l);
    }
    h["lines"] = satirlar;
    json::Object odeme;
    odeme["no"] = 1;
    odeme["method"] = "veresiye";
    odeme["musteriId"] = "m1";
    odeme["amount"] = 18000;
    json::Array idler{"l1", "l2", "l3"};
    odeme["lineIds"] = idler;
    h["payments"] = json::Array{odeme};
    d->hesaplar.ekle(h);
    borc(u"m1"_s, money::tl(180), u"h1"_s);

    auto e = ekran();
    QStringList adlar;
    for (const TabloVerisi& s : e->tablo()->satirlar())
        adlar << s.hucreler[0].metin + u" | "_s + s.hucreler[2].metin + u" | "_s + s.hucreler[3].metin;
    EXPECT_EQ(adlar, (QStringList{u"Ayşe | 100 TL | 180 TL"_s, u"Bora (pasif) | Sınırsız | 40 TL"_s}));
    EXPECT_TRUE(e->tablo()->satirlar()[0].hucreler[3].renk.has_value()); // over the limit
    EXPECT_TRUE(e->ozetler().contains(u"Limiti aşan: 1"_s));
    EXPECT_TRUE(e->ozetler().contains(u"Toplam alacak: 220 TL"_s));

    e->sec(u"m1"_s);
    bekle();
    const QStringList y = yazilar(e->detay());
    EXPECT_TRUE(y.contains(u"Oyun · 120 TL"_s)) << y.join(u'|').toStdString();
    EXPECT_TRUE(y.contains(u"Kola × 2 · 60 TL"_s));
    EXPECT_TRUE(y.contains(u"+180 TL"_s));

    // Search by phone without spaces; "Hepsi" shows who owes nothing.
    e->aramaAyarla(u"can"_s);
    bekle();
    EXPECT_EQ(e->bosEtiketi()->text(), u"Borçlu müşteri yok.");
    e->sadeceBorclularAyarla(false);
    bekle();
    ASSERT_EQ(e->tablo()->satirlar().size(), 1);
    EXPECT_EQ(e->tablo()->satirlar()[0].id, u"m3");
}

TEST_F(VeresiyeEkranTest, EditingKeepsWhatTheDialogDoesNotShow)
{
    Musteri m = musteri(u"m1"_s, u"Ayşe"_s, money::tl(300));
    m.kvkkOnay = true;
    m.dogumGunu = Tarih::yerel(1990, 4, 2);
    m.uyeNo = u"K7"_s;
    m.uyeSifreOzet = u"ozet"_s;
    m.uygulamaUid = u"wuz-1"_s;
    d->musteriler.degistir(0, m);
    a.secili = a.kullanicilar[1];
    auto e = ekran();

    // A blank name: the notice, nothing saved.
    dialogdaYap<VeresiyeMusteriPenceresi>([](VeresiyeMusteriPenceresi* p) {
        kutuyaYaz(p->adKutusu(), u"  "_s);
        p->kaydetDugmesi()->click();
    });
    e->_musteriDuzenle(m);
    bekle();
    EXPECT_TRUE(bildirimler(e.get()).contains(u"Ad boş olamaz."_s));
    EXPECT_EQ(d->musteriler[0].ad, u"Ayşe");

    dialogdaYap<VeresiyeMusteriPenceresi>([](VeresiyeMusteriPenceresi* p) {
        EXPECT_FALSE(p->limitKutusu()->alan()->isEnabled());
        EXPECT_TRUE(yazilar(p).contains(u"Limiti sadece yönetici değiştirir."_s));
        kutuyaYaz(p->adKutusu(), u" Ayşe Kaya "_s);
        kutuyaYaz(p->notKutusu(), u"Cuma öder"_s);
        p->aktifKutusu()->setChecked(false);
        p->kaydetDugmesi()->click();
    });
    e->_musteriDuzenle(m);
    bekle();
    const Musteri k = d->musteriler[0];
    EXPECT_EQ(k.ad, u"Ayşe Kaya");
    EXPECT_EQ(k.not_, u"Cuma öder");
    EXPECT_FALSE(k.aktif);
    EXPECT_EQ(k.limit, money::tl(300));
    EXPECT_TRUE(k.kvkkOnay);
    EXPECT_EQ(k.dogumGunu, m.dogumGunu);
    EXPECT_EQ(k.uyeNo, u"K7");
    EXPECT_EQ(k.uyeSifreOzet, u"ozet");
    EXPECT_EQ(k.uygulamaUid, u"wuz-1");
    EXPECT_EQ(e->secili(), u"m1");

    // The customer gone from the store while the form is open (a backup
    // restored meanwhile): the old form does not bring her back.
    dialogdaYap<VeresiyeMusteriPenceresi>([this](VeresiyeMusteriPenceresi* p) {
        d->musteriler.sil(0);
        kutuyaYaz(p->notKutusu(), u"Pazartesi öder"_s);
        p->kaydetDugmesi()->click();
    });
    e->_musteriDuzenle(k);
    bekle();
    EXPECT_FALSE(mi::musteri(*d, u"m1"_s));
    EXPECT_TRUE(bildirimler(e.get()).contains(u"Ayşe Kaya artık kayıtlı değil; değişiklik kaydedilmedi."_s))
        << bildirimler(e.get()).join(u" | "_s).toStdString();
}

TEST_F(VeresiyeEkranTest, PickingACustomerWithoutDebtShowsItUnderAll)
{
    musteri(u"m1"_s, u"Ayşe"_s);
    musteri(u"m2"_s, u"Bora"_s);
    borc(u"m2"_s, money::tl(10));
    auto e = ekran();
    EXPECT_TRUE(e->sadeceBorclular());
    e->aramaAyarla(u"bo"_s);
    bekle();
    QStringList bilgiler;
    dialogdaYap<MusteriSecDialog>([&](MusteriSecDialog* p) {
        bilgiler = yazilar(p);
        p->satiraDokun(0); // Ayşe, by name
    });
    e->_musteriSec();
    bekle();
    EXPECT_TRUE(bilgiler.contains(u"Borç 0 TL"_s)) << bilgiler.join(u'|').toStdString();
    EXPECT_TRUE(bilgiler.contains(u"Borç 10 TL"_s));
    EXPECT_EQ(e->secili(), u"m1");
    EXPECT_FALSE(e->sadeceBorclular());
    EXPECT_TRUE(e->arama().isEmpty());
    EXPECT_TRUE(e->tablo()->idler().contains(u"m1"_s));
    EXPECT_TRUE(yazilar(e->detay()).contains(u"Ayşe"_s));
}

// In the program the shell hands the credit screen its bill page: the credit
// sale's bill opens as a page of the shell in credit mode, and the credit
// screen hears when that page has gone.
TEST_F(VeresiyeEkranTest, TheShellOpensTheCreditSaleAsABillPageInCreditMode)
{
    AppShell shell(*d, a);
    shell.resize(1400, 800);
    shell.show();
    bekle();
    const veresiye_screen::HesapSayfasi hesapSayfasi = shell.veresiyeHesapSayfasi();
    ASSERT_TRUE(hesapSayfasi);
    const QString masaId = DareIslemleri::hizliSatisAc(*d);
    int kapandi = 0;
    hesapSayfasi(&shell, *d, masaId, [&] { ++kapandi; });
    bekle();
    auto* sayfa = qobject_cast<HesapScreen*>(shell.ustSayfa());
    ASSERT_NE(sayfa, nullptr);
    EXPECT_EQ(sayfa->stationId(), masaId);
    EXPECT_TRUE(sayfa->veresiyeModu());
    EXPECT_EQ(kapandi, 0);
    sayfa->geriDugmesi()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bekle();
    EXPECT_EQ(shell.ustSayfa(), nullptr);
    EXPECT_EQ(kapandi, 1);
}
