// The rental screen: the daily price by length and controllers, manual
// prices that go when what is rented changes, starting with and without the
// right, a member-app request taken into the form, the consent tick, the
// card of a rental out, the return's settlement, and the extension.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "features/giderler/gun_secici.h"
#include "features/kiralama/gecmis_kiralamalar.h"
#include "features/kiralama/kiralama_screen.h"
#include "features/kiralama/teslim_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace stok_test;
namespace S = SalonIslemleri;

namespace {

class KiralamaEkrani : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        musteriEkle(u"m1"_s, u"Ayşe Kaya"_s, false);
        musteriEkle(u"m2"_s, u"Burak Can"_s, true);
        d->wuzBildirimKancasi = [this](const QString& uid, const QString&, const QString& metin, const QString&) {
            uyeBildirimleri << uid + u": "_s + metin;
        };
    }
    void musteriEkle(const QString& id, const QString& ad, bool kvkk)
    {
        Musteri m;
        m.id = id;
        m.ad = ad;
        m.kvkkOnay = kvkk;
        m.uygulamaUid = u"u-"_s + id;
        d->musteriler.ekle(m);
    }
    KiralamaScreen* ac()
    {
        ekran = goster(new KiralamaScreen(*d, a));
        return ekran;
    }
    // A rental handed over `saatOnce` hours ago, due back in `kalanSaat`.
    Kiralama disarida(const QString& id, qint64 saatOnce, qint64 kalanSaat, qint64 gunluk, qint64 depozito)
    {
        Kiralama k;
        k.id = id;
        k.musteriId = u"m2"_s;
        k.cihaz = u"PS5"_s;
        k.verilis = saat::simdi().addSecs(-saatOnce * 3600);
        k.planlananIade = saat::simdi().addSecs(kalanSaat * 3600);
        k.gunlukUcret = gunluk;
        k.depozito = depozito;
        if (depozito > 0)
            k.depozitoYontem = PayMethod::nakit;
        d->kiralamalar.ekle(k);
        // The deposit as the start books it: the return pays back only that.
        if (depozito > 0)
            RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::depozito, depozito, PayMethod::nakit, u"Burak"_s, id);
        Q_EMIT d->degisti();
        bekle();
        return k;
    }
    QWidget* kart(const QString& id) const
    {
        for (QWidget* k : ekran->kartlar())
            if (k->property("kiralamaId").toString() == id)
                return k;
        return nullptr;
    }
    QPushButton* formDugmesi(const QString& ad) const { return ekran->formPaneli()->findChild<QPushButton*>(ad); }
    void cip(const QString& ad)
    {
        auto* c = ekran->findChild<Secim*>(ad);
        ASSERT_NE(c, nullptr) << ad.toStdString();
        c->click();
        bekle(6);
    }
    QStringList olaylar(const QString& tur) const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == tur)
                l << json::jStr(json::Okuyucu(o)["aciklama"]);
        return l;
    }
    std::vector<DareHareketi> hareketler() const
    {
        return std::vector<DareHareketi>(d->dareHareketleri.begin(), d->dareHareketleri.end());
    }

    KiralamaScreen* ekran = nullptr;
    QStringList uyeBildirimleri;
};

} // namespace

TEST_F(KiralamaEkrani, TheDailyPriceFollowsLengthAndControllers)
{
    struct Durum
    {
        const char* ne;
        qint64 gun, kol;
        bool sadeceKol;
        std::optional<qint64> haftalik, aylik;
        qint64 beklenen;
    };
    const QList<Durum> durumlar{
        {"1 gün", 1, 2, false, {}, {}, 50000},
        {"7 gün: haftalıktan", 7, 2, false, {}, {}, 42800},
        {"29 gün", 29, 2, false, {}, {}, 42800},
        {"30 gün: aylıktan", 30, 2, false, {}, {}, 33300},
        {"haftalık 0", 7, 2, false, 0, {}, 50000},
        {"aylık 0", 30, 2, false, {}, 0, 42800},
        {"3 kol", 1, 3, false, {}, {}, 55000},
        {"4 kol", 1, 4, false, {}, {}, 60000},
        {"1 kol", 1, 1, false, {}, {}, 50000},
        {"sadece 3 kol", 30, 3, true, {}, {}, 30000},
    };
    const Tarih simdi = saat::simdi();
    for (const Durum& c : durumlar) {
        a.kiralamaFiyatlari = AppSettings().kiralamaFiyatlari;
        KiralamaFiyati* ps5 = a.kiralamaFiyatlari.find(u"PS5"_s);
        if (c.haftalik)
            ps5->haftalik = *c.haftalik;
        if (c.aylik)
            ps5->aylik = *c.aylik;
        KiralamaFormu f;
        f.kolSayisi = c.kol;
        f.sadeceKol = c.sadeceKol;
        f.planlananIade = simdi.addSecs(c.gun * 24 * 3600);
        EXPECT_EQ(kiralama_hesap::otomatikGunluk(*d, f, simdi), c.beklenen) << c.ne;
    }
    KiralamaFormu kol;
    kol.sadeceKol = true;
    kol.kolSayisi = 3;
    EXPECT_EQ(kiralama_hesap::otomatikDepozito(*d, kol), 300000);
    KiralamaFormu ps;
    EXPECT_EQ(kiralama_hesap::otomatikDepozito(*d, ps), 200000);
}

TEST_F(KiralamaEkrani, AManualPriceGoesWhenWhatIsRentedChanges)
{
    ac();
    auto elle = [this](const QString& tl) {
        shell_test::temizleVeYaz(ekran->gunlukKutusu()->alan(), tl);
        shell_test::temizleVeYaz(ekran->depozitoKutusu()->alan(), u"100"_s);
    };
    EXPECT_EQ(ekran->kaynakEtiketi()->text(), u"Otomatik: günlük fiyattan"_s);
    elle(u"450"_s);
    EXPECT_EQ(ekran->form().elleGunluk, 45000);
    EXPECT_EQ(ekran->kaynakEtiketi()->text(), u"Elle girildi (otomatik 500 TL)"_s);
    EXPECT_EQ(ekran->tahminEtiketi()->text(), u"450 TL"_s);
    EXPECT_EQ(ekran->ozetEtiketi()->text(), u"Kira 1 gün · depozito 100 TL şimdi"_s);

    cip(u"sure:7"_s); // the length keeps it
    EXPECT_EQ(ekran->form().elleGunluk, 45000);
    EXPECT_EQ(ekran->tahminEtiketi()->text(), u"3.150 TL"_s);
    for (const QString& degisen : {u"model:PS4"_s, u"kol:3"_s, u"sadeceKol"_s}) {
        elle(u"450"_s);
        cip(degisen);
        EXPECT_FALSE(ekran->form().elleGunluk.has_value()) << degisen.toStdString();
        EXPECT_FALSE(ekran->form().elleDepozito.has_value()) << degisen.toStdString();
    }
    EXPECT_EQ(ekran->kaynakEtiketi()->text(), u"Otomatik: kol başına 100 TL/gün"_s);
    // "Otomatiğe dön" drops the daily price alone.
    elle(u"450"_s);
    formDugmesi(u"otomatigeDon"_s)->click();
    bekle(6);
    EXPECT_FALSE(ekran->form().elleGunluk.has_value());
    EXPECT_EQ(ekran->form().elleDepozito, 10000);
    // Emptying the deposit makes it 0: no method to choose, none in the strip.
    ekran->depozitoKutusu()->alan()->selectAll();
    shell_test::tus(ekran->depozitoKutusu()->alan(), Qt::Key_Backspace);
    EXPECT_EQ(ekran->form().elleDepozito, 0);
    EXPECT_FALSE(ekran->formPaneli()->findChild<QWidget*>(u"depozitoYontemi"_s)->isVisibleTo(ekran));
    EXPECT_EQ(ekran->ozetEtiketi()->text(), u"Kira 7 gün"_s);
}

TEST_F(KiralamaEkrani, StartingWithTheRightAndWithAnApprover)
{
    ac();
    cip(u"kayitsiz"_s);
    EXPECT_FALSE(ekran->baslatDugmesi()->isEnabled());
    shell_test::yaz(ekran->formPaneli()->findChild<QLineEdit*>(u"misafirAd"_s), u" Deniz Ak "_s);
    EXPECT_TRUE(ekran->baslatDugmesi()->isEnabled());
    EXPECT_EQ(ekran->baslatDugmesi()->text(), u"Başlat"_s);
    ekran->baslatDugmesi()->click();
    bekle(6);
    ASSERT_EQ(d->kiralamalar.size(), 1);
    const Kiralama k = d->kiralamalar[0];
    EXPECT_TRUE(k.id.startsWith(u"kr"_s));
    EXPECT_EQ(k.misafirAd, u"Deniz Ak"_s);
    EXPECT_EQ(k.cihaz, u"PS5"_s);
    EXPECT_EQ(k.gunlukUcret, 50000);
    EXPECT_EQ(k.depozito, 200000);
    EXPECT_EQ(k.depozitoYontem, PayMethod::nakit);
    EXPECT_EQ(k.kasiyer, u"Deniz"_s);
    EXPECT_TRUE(olaylar(u"kiralama"_s).isEmpty());
    ASSERT_EQ(hareketler().size(), 1u);
    EXPECT_EQ(hareketler()[0].tur, DareHareketTuru::depozito);
    EXPECT_EQ(hareketler()[0].tutar, 200000);
    EXPECT_EQ(bildirimler().value(0), u"Kiralama başladı."_s);
    EXPECT_FALSE(ekran->form().misafir); // the form starts over

    // A cashier without the right: another user approves at the counter.
    girisYap(u"Kerem"_s);
    ekran->yenile();
    cip(u"kayitsiz"_s);
    cip(u"sadeceKol"_s);
    shell_test::yaz(ekran->formPaneli()->findChild<QLineEdit*>(u"misafirAd"_s), u"Ece"_s);
    EXPECT_EQ(ekran->baslatDugmesi()->text(), u"Onayla başlat"_s);
    dialogda<OnayPenceresi>([](OnayPenceresi* p) {
        p->cipler()[0]->click();
        p->pinAlani()->setText(u"1234"_s);
        p->onaylaDugmesi()->click();
    });
    ekran->baslatDugmesi()->click();
    bekle(6);
    ASSERT_EQ(d->kiralamalar.size(), 2);
    EXPECT_EQ(d->kiralamalar[1].cihaz, u"2 PS5 kolu"_s);
    EXPECT_EQ(olaylar(u"kiralama"_s), (QStringList{u"Ece · 2 PS5 kolu kiralaması başladı · onay: Deniz"_s}));
}

TEST_F(KiralamaEkrani, ARequestIsTakenInAndGoesWithTheStart)
{
    json::Object t;
    t["id"] = "r1";
    t["musteriId"] = "m2";
    t["ad"] = "Burak";
    t["telefon"] = "0555";
    t["cihaz"] = "PS5 Pro";
    t["kol"] = 9;
    t["gun"] = "3";
    d->wuzKiralamaTalepleri.ekle(t);
    json::Object u = t;
    u["id"] = "r2";
    u["cihaz"] = "PS4";
    d->wuzKiralamaTalepleri.ekle(u);
    ac();
    const QStringList y = yazilar(ekran->anaAlan());
    EXPECT_TRUE(y.contains(u"Uygulamadan gelen talepler (2)"_s));
    EXPECT_TRUE(y.contains(u"Burak · PS5 Pro · 4 kol · 3 gün · 0555"_s));

    ekran->anaAlan()->findChildren<QPushButton*>(u"formaAl"_s)[0]->click();
    bekle(6);
    EXPECT_EQ(ekran->form().talepId, u"r1"_s);
    EXPECT_EQ(ekran->form().musteriId, u"m2"_s);
    EXPECT_EQ(ekran->form().model, u"PS5 Pro"_s);
    EXPECT_EQ(ekran->form().kolSayisi, 4);
    EXPECT_EQ(ekran->form().not_, u"Uygulamadan"_s);
    EXPECT_EQ(kiralama_hesap::gunler(ekran->form(), ekran->simdi()), 3);
    EXPECT_EQ(d->wuzKiralamaTalepleri.size(), 2); // stays until a rental starts

    ekran->baslatDugmesi()->click();
    bekle(6);
    ASSERT_EQ(d->kiralamalar.size(), 1);
    EXPECT_EQ(d->kiralamalar[0].gunlukUcret, 70000 + 2 * 5000);
    ASSERT_EQ(d->wuzKiralamaTalepleri.size(), 1);
    EXPECT_TRUE(uyeBildirimleri.isEmpty());

    // "İptal" tells the member.
    ekran->anaAlan()->findChild<QPushButton*>(u"talepIptal"_s)->click();
    bekle(6);
    EXPECT_TRUE(d->wuzKiralamaTalepleri.isEmpty());
    EXPECT_EQ(uyeBildirimleri, (QStringList{u"u-m2: PS4 kiralama talebin iptal edildi."_s}));
    EXPECT_EQ(ekran->anaAlan()->findChild<QWidget*>(u"talepler"_s), nullptr);
}

TEST_F(KiralamaEkrani, TickingConsentSavesIt)
{
    ac();
    ekran->musteriSec(u"m1"_s);
    EXPECT_FALSE(ekran->baslatDugmesi()->isEnabled());
    EXPECT_TRUE(yazilar(ekran->formPaneli()).contains(u"  · yeni müşteri"_s));
    auto* kvkk = ekran->formPaneli()->findChild<QCheckBox*>(u"kvkk"_s);
    ASSERT_NE(kvkk, nullptr);
    kvkk->click();
    bekle(6);
    EXPECT_TRUE(MusteriIslemleri::musteri(*d, u"m1"_s)->kvkkOnay);
    EXPECT_EQ(ekran->formPaneli()->findChild<QCheckBox*>(u"kvkk"_s), nullptr);
    EXPECT_TRUE(ekran->baslatDugmesi()->isEnabled());
}

TEST_F(KiralamaEkrani, TheCardCountsStartedDaysAndLateness)
{
    ac();
    disarida(u"k1"_s, 49, 1, 40000, 0);
    disarida(u"k2"_s, 30, -2, 50000, 100000);
    ekran->yenile();
    EXPECT_TRUE(yazilar(kart(u"k1"_s)).contains(u"Günlük 400 TL · şu ana kadar 1.200 TL · depozito 0 TL"_s));
    EXPECT_EQ(kart(u"k1"_s)->findChild<QLabel*>(u"zaman"_s)->text(), u"1 sa 0 dk kaldı"_s);
    EXPECT_EQ(kart(u"k2"_s)->findChild<QLabel*>(u"zaman"_s)->text(), u"2 sa 0 dk gecikti!"_s);
    // Earliest due first; the summary counts the late one and the deposit.
    EXPECT_EQ(ekran->kartlar()[0]->property("kiralamaId").toString(), u"k2"_s);
    EXPECT_TRUE(yazilar(ekran->anaAlan()->findChild<QWidget*>(u"geciken"_s)).contains(u"1"_s));
    EXPECT_TRUE(yazilar(ekran->anaAlan()->findChild<QWidget*>(u"eldekiDepozito"_s)).contains(u"1.000 TL"_s));

    // From the keyboard: a card's button keeps the focus on that card when
    // a change redraws the cards, though the first card has one of its name.
    pencere->activateWindow();
    for (const QString& dugme : {u"teslimAl"_s, u"sureUzat"_s}) {
        kart(u"k1"_s)->findChild<QWidget*>(dugme)->setFocus();
        Q_EMIT d->degisti();
        bekle();
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr) << dugme.toStdString();
        EXPECT_EQ(odak->objectName(), dugme);
        EXPECT_TRUE(kart(u"k1"_s)->isAncestorOf(odak)) << dugme.toStdString();
    }
}

TEST_F(KiralamaEkrani, TheReturnSettlesRentDamageAndDeposit)
{
    struct Durum
    {
        const char* ne;
        bool ucretsiz, dus;
        QString hasar, alinan;
        qint64 tahsil, iade;
        bool tam;
        QList<std::pair<DareHareketTuru, qint64>> hareket;
        bool sorun;
    };
    const QList<Durum> durumlar{
        {"depozitodan düşülür", false, true, {}, {}, 150000, 50000, true, {{DareHareketTuru::depozitoIade, -50000}},
         false},
        {"depozito ayrı", false, false, {}, {}, 150000, 200000, true,
         {{DareHareketTuru::kiralama, 150000}, {DareHareketTuru::depozitoIade, -200000}}, false},
        {"ücretsiz, hasarlı", true, true, u"300"_s, {}, 30000, 170000, true,
         {{DareHareketTuru::depozitoIade, -170000}}, true},
        {"eksik ödeme", false, false, {}, u"1.000"_s, 100000, 200000, false,
         {{DareHareketTuru::kiralama, 100000}, {DareHareketTuru::depozitoIade, -200000}}, true},
    };
    ac();
    int i = 0;
    for (const Durum& c : durumlar) {
        const QString id = u"k"_s + QString::number(++i);
        d->bildirimler.removeIf([](const json::Object&) { return true; });
        disarida(id, 71, 1, 50000, 200000); // 3 started days: 1.500 TL
        const qsizetype once = d->dareHareketleri.size();
        dialogda<TeslimPenceresi>([&c](TeslimPenceresi* p) {
            EXPECT_TRUE(p->hesapYazilari().contains(u"PS5 · 3 gün × 500 TL = 1.500 TL"_s)) << c.ne;
            if (c.ucretsiz) {
                p->ucretsizKutusu()->click();
                bekle();
            }
            if (!c.hasar.isEmpty()) {
                p->hasarKutusu()->click();
                bekle();
                // A negative damage is not taken: it would lower the rent.
                shell_test::yaz(p->hasarTutariKutusu()->alan(), u"-"_s + c.hasar);
                bekle();
                EXPECT_EQ(p->hesap().hasar, 0);
                shell_test::temizleVeYaz(p->hasarTutariKutusu()->alan(), c.hasar);
                bekle();
            }
            if (!c.dus) {
                p->depozitoKutusu()->click();
                bekle();
            }
            if (c.dus && !c.ucretsiz) {
                EXPECT_EQ(p->alinanKutusu(), nullptr) << c.ne;
            }
            if (!c.alinan.isEmpty()) {
                shell_test::temizleVeYaz(p->alinanKutusu()->alan(), c.alinan);
                EXPECT_TRUE(p->hesapYazilari().contains(u"500 TL eksik alınıyor; güven puanı düşer."_s));
            }
            p->teslimDugmesi()->click();
        });
        kart(id)->findChild<QPushButton*>(u"teslimAl"_s)->click();
        bekle(8);
        const Kiralama k = *S::kiralama(*d, id);
        EXPECT_EQ(k.durum, KiralamaDurumu::teslim) << c.ne;
        EXPECT_EQ(k.tahsilEdilen, c.tahsil) << c.ne;
        EXPECT_EQ(k.odemeTam, c.tam) << c.ne;
        QList<std::pair<DareHareketTuru, qint64>> h;
        for (qsizetype j = once; j < d->dareHareketleri.size(); ++j)
            h << std::pair{d->dareHareketleri[j].tur, d->dareHareketleri[j].tutar};
        EXPECT_EQ(h, c.hareket) << c.ne;
        EXPECT_EQ(bildirimSayisi(u"kiralama_sorun"_s), c.sorun ? 1 : 0) << c.ne;
        if (c.ucretsiz) {
            EXPECT_EQ(bildirimSayisi(u"kiralama_ucretsiz"_s), 1);
            EXPECT_TRUE(k.not_.endsWith(u"Ücretsiz iade"_s));
            EXPECT_EQ(k.hasarTutari, 30000);
            EXPECT_EQ(bildirimler().last(), u"Ücretsiz iade alındı; depozito 1.700 TL geri verilecek."_s);
        }
    }

    // A negative damage never lowers the rent.
    Kiralama k;
    k.verilis = saat::simdi().addSecs(-3600);
    k.planlananIade = saat::simdi().addSecs(3600);
    k.gunlukUcret = 50000;
    kiralama_hesap::TeslimSecimi s;
    s.hasar = true;
    s.hasarTutari = -30000;
    s.alinan = -100;
    const auto h = kiralama_hesap::teslimHesabi(k, saat::simdi(), s);
    EXPECT_EQ(h.toplam, 50000);
    EXPECT_EQ(h.alinan, 0);
    EXPECT_FALSE(h.tam);
}

TEST_F(KiralamaEkrani, AnExtensionKeepsTheTimeOfDay)
{
    ac();
    Kiralama k = disarida(u"k1"_s, 2, 0, 50000, 0);
    k.planlananIade = Tarih::yerel(2026, 3, 10, 18, 45);
    d->kiralamalar.degistir(0, k);
    Q_EMIT d->degisti();
    bekle();
    dialogda<GunSecDialog>([](GunSecDialog* p) {
        EXPECT_EQ(p->takvim()->selectedDate(), QDate(2026, 3, 11));
        EXPECT_EQ(p->takvim()->minimumDate(), QDate(2026, 3, 10));
        EXPECT_EQ(p->takvim()->maximumDate(), QDate(2026, 5, 9));
        p->takvim()->setSelectedDate(QDate(2026, 3, 13));
        p->tamamDugmesi()->click();
    });
    kart(u"k1"_s)->findChild<QPushButton*>(u"sureUzat"_s)->click();
    bekle(8);
    EXPECT_EQ(S::kiralama(*d, u"k1"_s)->planlananIade, Tarih::yerel(2026, 3, 13, 18, 45));
    EXPECT_TRUE(hareketler().empty());
}

TEST_F(KiralamaEkrani, ThePastTableNamesProblems)
{
    Kiralama k;
    k.id = u"g1"_s;
    k.misafirAd = u""_s;
    k.cihaz = u"PS4"_s;
    k.verilis = Tarih::yerel(2026, 3, 1, 10);
    k.planlananIade = Tarih::yerel(2026, 3, 2, 10);
    k.teslimTarihi = Tarih::yerel(2026, 3, 3, 11);
    k.durum = KiralamaDurumu::teslim;
    k.odemeTam = true;
    k.tahsilEdilen = 150000;
    d->kiralamalar.ekle(k);
    Kiralama h = k;
    h.id = u"g2"_s;
    h.misafirAd = u"Ali"_s;
    h.teslimTarihi = Tarih::yerel(2026, 3, 2, 9);
    h.hasarVar = true;
    d->kiralamalar.ekle(h);
    ac();
    ekran->gecmisGoster(true);
    GecmisKiralamaModeli* m = ekran->gecmisModeli();
    ASSERT_EQ(m->rowCount(), 2);
    auto hucre = [m](int r, int c, int rol = Qt::DisplayRole) { return m->data(m->index(r, c), rol); };
    EXPECT_EQ(hucre(0, 0).toString(), u"Kayıtsız müşteri (kayıtsız)"_s);
    EXPECT_EQ(hucre(0, 3).toString(), u"03.03.2026"_s);
    EXPECT_EQ(hucre(0, 4).toString(), u"2 gün gecikme"_s);
    EXPECT_EQ(hucre(0, 4, Qt::ForegroundRole).value<QColor>(), DareRenk::c(renk().basari));
    EXPECT_EQ(hucre(0, 5).toString(), u"1.500 TL"_s);
    EXPECT_EQ(hucre(1, 0).toString(), u"Ali (kayıtsız)"_s);
    EXPECT_EQ(hucre(1, 4).toString(), u"hasar"_s);
    EXPECT_EQ(hucre(1, 4, Qt::ForegroundRole).value<QColor>(), DareRenk::c(renk().uyari));
}

TEST_F(KiralamaEkrani, TheTrustScoreLineNamesTheRisk)
{
    struct Durum
    {
        int gecikmeDakika; // after the planned return
        bool hasar, tam;
        QString metin;
        bool uyari;
    };
    const QList<Durum> durumlar{
        {0, false, true, u"  · puan 100 (Güvenilir)"_s, false},
        {2 * 1440 + 1, false, true, u"  · puan 80 (Güvenilir)"_s, false},  // three late days
        {3 * 1440 + 1, true, true, u"  · puan 50 (Dikkatli ol)"_s, true},   // four, and damage
        {0, true, false, u"  · puan 45 (Riskli)"_s, true},
    };
    ac();
    int i = 0;
    for (const Durum& c : durumlar) {
        const QString id = u"puan"_s + QString::number(++i);
        musteriEkle(id, u"Müşteri "_s + QString::number(i), true);
        Kiralama k;
        k.id = u"r"_s + id;
        k.musteriId = id;
        k.cihaz = u"PS5"_s;
        k.verilis = Tarih::yerel(2026, 2, 1, 10);
        k.planlananIade = Tarih::yerel(2026, 2, 2, 10);
        k.teslimTarihi = k.planlananIade.addMins(c.gecikmeDakika);
        k.durum = KiralamaDurumu::teslim;
        k.hasarVar = c.hasar;
        k.odemeTam = c.tam;
        d->kiralamalar.ekle(k);
        ekran->musteriSec(id);
        auto* satir = ekran->formPaneli()->findChild<QLabel*>(u"guvenPuani"_s);
        ASSERT_NE(satir, nullptr);
        EXPECT_EQ(satir->text(), c.metin);
        EXPECT_EQ(satir->palette().color(QPalette::WindowText), DareRenk::c(c.uyari ? renk().uyari : renk().basari))
            << c.metin.toStdString();
    }
}
