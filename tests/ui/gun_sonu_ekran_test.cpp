// The end-of-day screen: the line that says what is being closed, where the
// period ends, open bills, cash put in or taken out by hand, what a user
// without the right sees, and redraws that keep what is being typed.

#include "gun_sonu_yardim.h"

#include "data/parcalar/rapor_islemleri.h"
#include "features/gun_sonu/gecmis_gun_sonlari.h"
#include "features/gun_sonu/gun_sonu_raporu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTimeEdit>

using namespace gun_sonu_test;
using namespace Qt::StringLiterals;

namespace {

class GunSonuEkranTest : public GunSonuOrtami
{
protected:
    Secim* cip(const QString& ad) const { return ekran->anaSutun()->findChild<Secim*>(ad); }
    QWidget* ana(const QString& ad) const { return ekran->anaSutun()->findChild<QWidget*>(ad); }

    void gunSonuEkle(const Tarih& bitis)
    {
        GunSonu k;
        k.id = u"z"_s + QString::number(bitis.ms());
        k.baslangic = bitis.addDays(-1);
        k.bitis = bitis;
        d->gunSonlari.ekle(k);
    }
};

} // namespace

TEST_F(GunSonuEkranTest, AciklamaSatiri)
{
    struct Durum
    {
        const char* ad;
        std::optional<Tarih> gunSonu;
        std::optional<Tarih> bitis;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"ilk gün sonundan önce", {}, {},
         u"Bu rapor programın açıldığı andan şu ana kadardır (henüz gün sonu alınmadı)."_s},
        {"ilk gün sonundan önce, bitiş seçili", {}, an(9, 1, 30),
         u"Bu rapor programın açıldığı andan 09.03.2025 01:30 anına kadardır (henüz gün sonu alınmadı)."_s},
        {"26 saat 5 dakika önce", an(7, 23, 55), {},
         u"Bu rapor son gün sonundan (07.03.2025 23:55) şu ana kadardır · 26 saat 5 dk."_s},
        {"bitiş seçili", an(7, 23, 55), an(9, 0, 54),
         u"Bu rapor son gün sonundan (07.03.2025 23:55) 09.03.2025 00:54 anına kadardır · 24 saat 59 dk."_s},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d = DareStore::bos();
        if (c.gunSonu)
            gunSonuEkle(*c.gunSonu);
        ASSERT_EQ(d->gunSonuBitisiSec(c.bitis), std::nullopt);
        EXPECT_EQ(GunSonuScreen::gunSonuAciklama(*d), c.beklenen);
    }
    // The screen shows it and keeps it up to date.
    d->ayarlar = &a;
    ac();
    EXPECT_EQ(ekran->altBaslik()->text(), durumlar[3].beklenen);
    ASSERT_EQ(d->gunSonuBitisiSec(std::nullopt), std::nullopt);
    bekle();
    EXPECT_EQ(ekran->altBaslik()->text(), durumlar[2].beklenen);
}

// Where the period ends: the business day's start is offered once it has
// passed since the last day end, and income after it is pointed out.
TEST_F(GunSonuEkranTest, BitisKutusu)
{
    using T = DareHareketTuru;
    struct Durum
    {
        const char* ad;
        int gunSonuSaati;
        std::function<void(DareStore&)> ekle;
        bool teklif;
        QString oneri; // empty: no advice
        QString sonraki; // the after-end note once the offered end is chosen
    };
    const Durum durumlar[] = {
        {"gün sonu saati son gün sonundan beri geçmedi", 6 * 60, {}, false, {}, {}},
        {"geç gelir tam 0", 0, {}, true, {}, u"Seçilen bitişten sonra işlem yok."_s},
        {"geç gelir", 0,
         [](DareStore& s) {
             s.hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, an(9, 1)));
         },
         true,
         u"Kapanış saatiniz 00:00. Bu saatten sonra 100 TL daha gelir elde ettiniz (2 hesap). Bu geliri bu gün "
         u"sonuna dahil etmemenizi öneririz; bir sonraki gün sonuna kalır."_s,
         u"Bitişten sonraki 100 TL gelir (2 hesap) bir sonraki gün sonuna kalacak. Bunun 100 TL kadarı nakit: "
         u"kasayı sayarken bu tutarı ayırın."_s},
        {"geç gelir yalnız iade (eksi)", 0,
         [](DareStore& s) { s.dareHareketleri.ekle(rapor_test::hareket(T::kaporaIade, -3000, PayMethod::nakit, an(9, 1))); },
         true,
         u"Kapanış saatiniz 00:00. Bu saatten sonra −30 TL daha gelir elde ettiniz (1 hesap). Bu geliri bu gün "
         u"sonuna dahil etmemenizi öneririz; bir sonraki gün sonuna kalır."_s,
         u"Bitişten sonraki −30 TL gelir (1 hesap) bir sonraki gün sonuna kalacak. Bunun −30 TL kadarı nakit: "
         u"kasayı sayarken bu tutarı ayırın."_s},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        ekran.reset();
        d = tamGun();
        d->ayarlar = &a;
        a.gunSonuSaatiAyarla(c.gunSonuSaati);
        if (c.ekle)
            c.ekle(*d);
        ac();
        EXPECT_EQ(yazilar(ana(u"baslangicSatiri"_s)),
                  u"Başlangıç: son gün sonu (08.03.2025 06:00). Bitişten sonraki işlemler bir sonraki gün sonuna kalır."_s);
        ASSERT_NE(cip(u"simdiCipi"_s), nullptr);
        EXPECT_TRUE(cip(u"simdiCipi"_s)->secili());
        EXPECT_EQ(cip(u"serbestCip"_s)->etiket(), u"Tarih ve saat seç"_s);
        Secim* B = cip(u"gunSonuSaatiCipi"_s);
        ASSERT_EQ(B != nullptr, c.teklif);
        QWidget* oneri = ana(u"gecGelirOnerisi"_s);
        ASSERT_EQ(oneri != nullptr, !c.oneri.isEmpty());
        EXPECT_EQ(ana(u"bitisSonrasiNotu"_s), nullptr);
        if (!c.teklif)
            continue;
        EXPECT_EQ(B->etiket(), u"Gün sonu saati · 09.03.2025 00:00"_s);
        if (oneri) {
            EXPECT_TRUE(yazilar(oneri).startsWith(c.oneri)) << yazilar(oneri).toStdString();
            auto* dugme = oneri->findChild<QPushButton*>(u"oneriDugmesi"_s);
            EXPECT_EQ(dugme->text(), u"Gün sonunu 00:00'e kadar al"_s);
            dugme->click();
        } else {
            shell_test::tikla(B);
        }
        bekle();
        EXPECT_EQ(d->gunSonuBitisi(), an(9, 0));
        EXPECT_TRUE(cip(u"gunSonuSaatiCipi"_s)->secili());
        EXPECT_FALSE(cip(u"simdiCipi"_s)->secili());
        EXPECT_EQ(cip(u"serbestCip"_s)->etiket(), u"Tarih ve saat seç"_s);
        EXPECT_EQ(ana(u"gecGelirOnerisi"_s), nullptr);
        ASSERT_NE(ana(u"bitisSonrasiNotu"_s), nullptr);
        EXPECT_EQ(yazilar(ana(u"bitisSonrasiNotu"_s)), c.sonraki);
        // Back to now with the keyboard: the chip keeps the focus.
        cip(u"simdiCipi"_s)->setFocus();
        shell_test::tus(cip(u"simdiCipi"_s), Qt::Key_Space, u" "_s);
        bekle();
        EXPECT_EQ(d->gunSonuBitisi(), std::nullopt);
        EXPECT_TRUE(cip(u"simdiCipi"_s)->hasFocus());
    }
}

TEST_F(GunSonuEkranTest, SerbestBitisSecilirReddiBildirilir)
{
    ac();
    // Picked in the date-and-time dialog.
    cevapla<TarihSaatSecDialog>([](TarihSaatSecDialog* p) {
        p->takvim()->setSelectedDate(QDate(2025, 3, 8));
        p->saatAlani()->setTime(QTime(22, 15));
        p->tamamDugmesi()->click();
    });
    shell_test::tikla(cip(u"serbestCip"_s));
    bekle();
    EXPECT_EQ(d->gunSonuBitisi(), an(8, 22, 15));
    EXPECT_TRUE(cip(u"serbestCip"_s)->secili());
    EXPECT_EQ(cip(u"serbestCip"_s)->etiket(), u"08.03.2025 22:15"_s);

    // The store's refusal is shown as it is and changes nothing.
    cevapla<TarihSaatSecDialog>([](TarihSaatSecDialog* p) {
        p->takvim()->setSelectedDate(QDate(2025, 3, 8));
        p->saatAlani()->setTime(QTime(5, 0));
        p->tamamDugmesi()->click();
    });
    shell_test::tikla(cip(u"serbestCip"_s));
    bekle();
    EXPECT_EQ(d->gunSonuBitisi(), an(8, 22, 15));
    EXPECT_EQ(bildirim(), u"Bitiş, son gün sonundan (8.3 06:00) sonra olmalı."_s);
}

TEST_F(GunSonuEkranTest, AcikHesaplarBitisSecilinceGelecekDoneme)
{
    for (const QString& id : {u"ps1"_s, u"ps2"_s}) {
        Station s;
        s.id = id;
        s.name = id.toUpper();
        if (!d->stationById(id))
            d->masalar << s;
        Session o;
        o.station = s;
        d->oturumlar.insert(id, o);
    }
    Session hizli;
    hizli.oyunsuz = true;
    hizli.station.id = u"hizli-1"_s;
    d->oturumlar.insert(u"hizli-1"_s, hizli);
    ac();
    ASSERT_NE(ana(u"acikHesapUyarisi"_s), nullptr);
    EXPECT_EQ(yazilar(ana(u"acikHesapUyarisi"_s)),
              u"3 hesap hâlâ açık. Günü kapatmadan önce bu hesaplar kapatılmalı."_s);
    EXPECT_EQ(ekran->sayimPaneli()->kapatDugmesi()->text(), u"3 açık hesap var"_s);
    EXPECT_FALSE(ekran->sayimPaneli()->kapatDugmesi()->isEnabled());

    ASSERT_EQ(d->gunSonuBitisiSec(an(9, 1)), std::nullopt);
    bekle();
    EXPECT_EQ(ana(u"acikHesapUyarisi"_s), nullptr);
    EXPECT_NE(ekran->sayimPaneli()->kapatDugmesi()->text(), u"3 açık hesap var"_s);
}

TEST_F(GunSonuEkranTest, KasayaParaKonurAlinir)
{
    ac();
    const qsizetype once = d->dareHareketleri.size();
    struct Durum
    {
        const char* dugme;
        QString baslik;
        QString tutar;
        qint64 kayit;
        DareHareketTuru tur;
    };
    for (const Durum& c : {Durum{"paraKoy", u"Kasaya para girişi"_s, u"150"_s, 15000, DareHareketTuru::nakitGiris},
                           Durum{"paraAl", u"Kasadan para çıkışı"_s, u"1.000"_s, -100000, DareHareketTuru::nakitCikis}}) {
        SCOPED_TRACE(c.dugme);
        bildirimleriTemizle();
        QString baslik;
        cevapla<TutarPenceresi>([&](TutarPenceresi* p) {
            baslik = yazilar(p);
            EXPECT_EQ(p->yontemSecici(), nullptr);
            shell_test::yaz(p->tutarKutusu()->alan(), c.tutar);
            shell_test::yaz(p->notKutusu()->satirAlani(), u"bozuk"_s);
            p->onayDugmesi()->click();
        });
        qobject_cast<QPushButton*>(ana(QString::fromLatin1(c.dugme)))->click();
        bekle();
        EXPECT_TRUE(baslik.contains(c.baslik)) << baslik.toStdString();
        const DareHareketi& h = d->dareHareketleri.back();
        EXPECT_EQ(h.tur, c.tur);
        EXPECT_EQ(h.tutar, c.kayit);
        EXPECT_EQ(h.yontem, PayMethod::nakit);
        EXPECT_EQ(h.aciklama, u"bozuk"_s);
        EXPECT_EQ(bildirim(), u"Kaydedildi."_s);
    }
    EXPECT_EQ(d->dareHareketleri.size(), once + 2);

    // Cancelled: nothing. Answered after the screen has gone: nothing.
    cevapla<TutarPenceresi>([](TutarPenceresi* p) { p->reject(); });
    qobject_cast<QPushButton*>(ana(u"paraKoy"_s))->click();
    bekle();
    cevapla<TutarPenceresi>([this](TutarPenceresi* p) {
        shell_test::yaz(p->tutarKutusu()->alan(), u"50"_s);
        // The screen goes while the dialog is up (the dialog is taken off
        // it first, as it lives on the caller's stack); then it is saved.
        p->setParent(nullptr);
        ekran.reset();
        p->setResult(QDialog::Accepted);
    });
    qobject_cast<QPushButton*>(ana(u"paraKoy"_s))->click();
    bekle();
    EXPECT_EQ(d->dareHareketleri.size(), once + 2);
}

// The day-end hour is offered only to a venue that takes its day end after
// most of the period has passed: one that takes it during the day would
// close a day of nothing while the drawer holds the whole day's cash.
TEST_F(GunSonuEkranTest, GunSonuSaatiDonemininCoguOncesindeyseTeklifEdilir)
{
    struct Durum
    {
        const char* ad;
        Tarih sonGunSonu, simdi;
        bool teklif;
    };
    const Durum durumlar[] = {
        {"kapanıştan kısa süre sonra alan", an(8, 6), an(9, 2), true},
        {"gün içinde alan", an(8, 20), an(9, 15), false},
        {"gün içinde, dönem yarısı tam kapanışta", an(8, 12), an(9, 12), false},
        {"kapanıştan az önce alınmış, ertesi sabah", an(8, 23), an(9, 0, 30), true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        ekran.reset();
        saat::sabitle(c.simdi);
        d = tamGun();
        d->ayarlar = &a;
        if (!c.sonGunSonu.isAtSameMomentAs(an(8, 6)))
            gunSonuEkle(c.sonGunSonu);
        a.gunSonuSaatiAyarla(0);
        d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, c.simdi.addSecs(-60)));
        ac();
        EXPECT_EQ(cip(u"gunSonuSaatiCipi"_s) != nullptr, c.teklif);
        EXPECT_EQ(ana(u"gecGelirOnerisi"_s) != nullptr, c.teklif);
    }
    saat::sabitle(an(9, 2));
}

// Before the first day end the period begins with the first thing recorded,
// whichever list holds it and wherever it stands in that list; the
// business-day start is offered when most of that period lies before it.
TEST_F(GunSonuEkranTest, IlkGunSonundanOnceDonemIlkKayitlaBaslar)
{
    using T = DareHareketTuru;
    auto hareket = [](const Tarih& t) {
        return [t](DareStore& s) { s.dareHareketleri.ekle(rapor_test::hareket(T::nakitGiris, 5000, PayMethod::nakit, t)); };
    };
    auto hesap = [](const Tarih& t) {
        return [t](DareStore& s) { s.hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, t)); };
    };
    struct Durum
    {
        const char* ad;
        Tarih simdi;
        std::vector<std::function<void(DareStore&)>> kayitlar;
        bool teklif;
    };
    const Durum durumlar[] = {
        {"kayıt yok, gün içinde", an(9, 20), {}, false},
        {"ilk kayıt bu sabah, gün içinde alınan", an(9, 20), {hareket(an(9, 9)), hesap(an(9, 19))}, false},
        {"ilk kayıt dün öğleden, kapanıştan kısa süre sonra", an(9, 0, 40), {hareket(an(8, 14)), hesap(an(9, 0, 30))},
         true},
        {"en eski hesap listenin sonunda", an(9, 1), {hesap(an(9, 0, 50)), hesap(an(8, 16))}, true},
        {"yalnız bir gider dün akşam", an(9, 1),
         {[](DareStore& s) {
             Gider g;
             g.id = u"g1"_s;
             g.tarih = an(8, 21);
             g.tutar = 2000;
             s.giderler.ekle(g);
         }},
         true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        ekran.reset();
        saat::sabitle(c.simdi);
        d = DareStore::bos();
        d->ayarlar = &a;
        a.gunSonuSaatiAyarla(0);
        for (const auto& ekle : c.kayitlar)
            ekle(*d);
        ac();
        EXPECT_EQ(yazilar(ana(u"baslangicSatiri"_s)), u"Başlangıç: ilk kayıt."_s);
        EXPECT_EQ(cip(u"gunSonuSaatiCipi"_s) != nullptr, c.teklif);
        EXPECT_EQ(ana(u"gecGelirOnerisi"_s) != nullptr, c.teklif && c.kayitlar.size() > 1);
    }
    saat::sabitle(an(9, 2));
}

// Without the right to see figures the advice and the note after the chosen
// end keep what the count needs (the cash to set aside) and name no income.
TEST_F(GunSonuEkranTest, YetkisizKullaniciGecGeliriGormez)
{
    a.gunSonuSaatiAyarla(0);
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, an(9, 1)));
    a.secili = kasiyer;
    ac();
    QWidget* oneri = ana(u"gecGelirOnerisi"_s);
    ASSERT_NE(oneri, nullptr);
    EXPECT_TRUE(yazilar(oneri).startsWith(
        u"Kapanış saatiniz 00:00. Bu saatten sonraki işlemleri bu gün sonuna dahil etmemenizi öneririz; bir "
        u"sonraki gün sonuna kalır."_s))
        << yazilar(oneri).toStdString();
    EXPECT_FALSE(yazilar(oneri).contains(u"100 TL"_s));
    EXPECT_TRUE(yazilar(oneri).contains(u"Kasadaki paranın içinde bu gelirin nakit kısmı da var; sayımda onu ayırın."_s));
    oneri->findChild<QPushButton*>(u"oneriDugmesi"_s)->click();
    bekle();
    ASSERT_NE(ana(u"bitisSonrasiNotu"_s), nullptr);
    EXPECT_EQ(yazilar(ana(u"bitisSonrasiNotu"_s)),
              u"Bitişten sonraki işlemler bir sonraki gün sonuna kalacak. Bunun 100 TL kadarı nakit: kasayı sayarken "
              u"bu tutarı ayırın."_s);
}

TEST_F(GunSonuEkranTest, YetkisizKullaniciRakamGormez)
{
    a.secili = kasiyer;
    ac();
    EXPECT_EQ(ekran->findChild<GunSonuRaporu*>(), nullptr);
    ASSERT_NE(ana(u"yetkiYok"_s), nullptr);
    EXPECT_EQ(yazilar(ana(u"yetkiYok"_s)),
              u"Rakamları görme yetkin yok. Sağdaki bölümde kasadaki parayı say ve günü kapat; fark yöneticiye "
              u"bildirilir."_s);
    EXPECT_NE(ana(u"bitisSecici"_s), nullptr);
    EXPECT_NE(ana(u"paraKoy"_s), nullptr);
    EXPECT_NE(ekran->findChild<GecmisGunSonlari*>(), nullptr);
    EXPECT_FALSE(ekran->sayimPaneli()->gorur());

    // The right given, the report is there on the next redraw.
    a.secili = kullanici(u"Ayşe"_s, Rol::kasiyer, {Yetki::ciroGorme});
    a.bildir();
    bekle();
    EXPECT_NE(ekran->findChild<GunSonuRaporu*>(), nullptr);
    EXPECT_TRUE(ekran->sayimPaneli()->gorur());
}

// A burst of notifications is one redraw, and what was being typed in the
// panel survives it.
TEST_F(GunSonuEkranTest, BildirimYagmuruTekCizimGirisKalir)
{
    ac();
    SayimPaneli* p = ekran->sayimPaneli();
    QLineEdit* kart = p->kartSatiri()->kutu()->alan();
    kart->setFocus();
    shell_test::yaz(kart, u"29"_s);
    shell_test::yaz(p->nakitSayim()->banknotKutusu(200)->alan(), u"3"_s);
    shell_test::yaz(p->notKutusu()->satirAlani(), u"sayıyorum"_s);

    auto hesapKarti = [this] {
        for (const QWidget* k : ekran->findChildren<QWidget*>(u"ozetKart"_s))
            if (k->property("baslik").toString() == u"Hesap"_s)
                return k->property("deger").toString();
        return QString();
    };
    const GunSonuRaporu* rapor = ekran->findChild<GunSonuRaporu*>();
    EXPECT_EQ(hesapKarti(), u"7"_s);
    const int once = ekran->yenilemeSayisi();
    for (int i = 0; i < 50; ++i)
        Q_EMIT d->degisti();
    for (int i = 0; i < 50; ++i)
        a.bildir();
    bekle();
    EXPECT_EQ(ekran->yenilemeSayisi(), once + 1);
    EXPECT_EQ(ekran->sayimPaneli(), p);
    EXPECT_EQ(p->kartSatiri()->kutu()->alan()->text(), u"29"_s);
    EXPECT_EQ(p->nakitSayim()->banknotKutusu(200)->alan()->text(), u"3"_s);
    EXPECT_EQ(p->notKutusu()->metin(), u"sayıyorum"_s);
    EXPECT_EQ(p->nakitFark(), 60000 - 127500);
    // Nothing in the period changed: the report was not built again.
    EXPECT_EQ(ekran->findChild<GunSonuRaporu*>(), rapor);

    // A card sale moves the expected card amount; the typed figure stays
    // and so does the keyboard.
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"ps9"_s, 5000, PayMethod::kart, an(9, 1)));
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(p->kartSatiri()->kutu()->alan()->text(), u"29"_s);
    EXPECT_EQ(p->kartFark(), 2900 - 34500);
    EXPECT_EQ(hesapKarti(), u"8"_s);
    // The rows took the new figures in place.
    EXPECT_EQ(ekran->findChild<GunSonuRaporu*>(), rapor);
    const QWidget* bolum1 = rapor->findChild<QWidget*>(u"bolum1"_s);
    EXPECT_EQ(tutarOf(bolum1, u"Satış cirosu (8 hesap)"_s), u"1.285 TL"_s);
    EXPECT_EQ(tutarOf(bolum1, u"Satış cirosu (7 hesap)"_s), u"(yok)"_s);
    EXPECT_EQ(tutarOf(rapor->findChild<QWidget*>(u"bolum4"_s), u"Kartla alınan"_s), u"−345 TL"_s);
    EXPECT_TRUE(p->kartSatiri()->kutu()->alan()->hasFocus());
}
