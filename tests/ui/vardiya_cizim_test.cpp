// Draws the staff screens offscreen inside the program's frame, in both
// brightnesses and at the smallest and a large window: the four tabs of
// "Vardiya ve mesai", the users list, the user dialog, the cell dialog with
// its time picker and the user switch. With DARE_GORUNTU_KLASORU set the
// pictures are written there for a person to look at.

#include "goruntu_yardim.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/kullanicilar/kullanicilar_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"
#include "features/vardiya/devir_sekmesi.h"
#include "features/vardiya/plan_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "vardiya_yardim.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class VardiyaEkranCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 2, 9, 0));
        d = DareStore::bos();
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        a.kullanicilar = {
            kisi(u"u1"_s, u"Deniz Yılmaz"_s, Rol::yonetici, u"1234"_s),
            kisi(u"u2"_s, u"Kerem"_s, Rol::kasiyer, u"2468"_s),
            kisi(u"u3"_s, u"Selim"_s, Rol::kasiyer, QString()),
            kisi(u"u4"_s, u"Ayşe Demirtaş"_s, Rol::mudur, u"1357"_s),
            kisi(u"u5"_s, u"Ece"_s, Rol::kasiyer, u"5555"_s, false),
        };
        a.kullanicilar[1].yetkiler = {Yetki::indirim, Yetki::ikram, Yetki::kasadanGider, Yetki::stokGirisi};
        a.kullanicilar[1].giderLimiti = 50000;
        a.kullanicilar[1].ucretTuru = UcretTuru::saatlik;
        a.kullanicilar[1].ucret = 15000;
        a.kullanicilar[2].ucretTuru = UcretTuru::gunluk;
        a.kullanicilar[2].ucret = 120000;
        a.kullanicilar[3].ucretTuru = UcretTuru::aylik;
        a.kullanicilar[3].ucret = 3'000'000;
        a.kullanicilar[3].yetkiler = {Yetki::ciroGorme, Yetki::geriAlma};
        a.secili = a.kullanicilar[0];
        a.kilitli = false;

        // A week of plan and work: Monday to Wednesday.
        QList<VardiyaSatiri> plan;
        auto ekle = [&](const QString& kim, int gun, int bas, int bit) {
            VardiyaSatiri s;
            s.id = d->yeniId(u"v"_s);
            s.kullanici = kim;
            s.gun = gun;
            s.bas = bas;
            s.bit = bit;
            plan.append(s);
        };
        for (int gun = 1; gun <= 5; ++gun)
            ekle(u"u2"_s, gun, 10 * 60, 18 * 60);
        ekle(u"u3"_s, 3, 18 * 60, 2 * 60);
        ekle(u"u3"_s, 5, 22 * 60, 6 * 60);
        ekle(u"u3"_s, 6, 14 * 60, 22 * 60);
        ekle(u"u4"_s, 1, 8 * 60, 12 * 60);
        ekle(u"u4"_s, 1, 16 * 60, 20 * 60);
        ekle(u"u5"_s, 2, 9 * 60, 17 * 60);
        VardiyaIslemleri::vardiyaPlaniKaydet(*d, plan);
        const auto an = [](int gun, int saat, int dk) { return Tarih::yerel(2026, 3, gun, saat, dk); };
        VardiyaIslemleri::mesaiBaslat(*d, a.kullanicilar[1], an(2, 10, 4));
        VardiyaIslemleri::mesaiBitir(*d, a.kullanicilar[1], an(2, 17, 40));
        VardiyaIslemleri::mesaiBaslat(*d, a.kullanicilar[1], an(3, 10, 25));
        VardiyaIslemleri::mesaiBitir(*d, a.kullanicilar[1], an(3, 18, 5));
        VardiyaIslemleri::mesaiBaslat(*d, a.kullanicilar[3], an(2, 8, 0));
        VardiyaIslemleri::mesaiBitir(*d, a.kullanicilar[3], an(2, 12, 0));
        saat::sabitle(an(4, 11, 0));
        RaporIslemleri::nakitHareket(*d, u"Açılış"_s, true, 150000);
        VardiyaIslemleri::mesaiBaslat(*d, a.kullanicilar[0], an(4, 9, 0));
        VardiyaIslemleri::mesaiBaslat(*d, a.kullanicilar[1], an(4, 10, 12));
        saat::sabitle(an(4, 14, 30));
        VardiyaIslemleri::DevirSayimi sayim;
        sayim.sayilanNakit = 145000;
        sayim.not_ = u"50 TL bozuk para eksik"_s;
        VardiyaIslemleri::vardiyaDevret(*d, a.kullanicilar[1], a.kullanicilar[0], sayim);
        saat::sabitle(an(4, 16, 0));
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    void kaydet(QWidget* w, const QString& ad) { goruntu::kaydetVeDenetle(w, ad, GetParam()); }

    // The window as the program shows it, on a menu entry.
    std::unique_ptr<QWidget> pencere(AppShell*& shell, const QString& menu, QSize boyut)
    {
        auto w = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(w.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        shell = new AppShell(*d, a);
        l->addWidget(new PencereCubugu(a.isletmeAdi));
        l->addWidget(shell, 1);
        shell->sec(menu::sirasi(menu));
        shell->yenile();
        w->resize(boyut);
        w->show();
        return w;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_P(VardiyaEkranCizim, ShiftScreenTabs)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        AppShell* shell = nullptr;
        auto w = pencere(shell, u"Vardiya ve mesai"_s, boyut);
        kaydet(w.get(), u"vardiya_bugun"_s + ek);
        auto* e = shell->findChild<VardiyaScreen*>();
        ASSERT_NE(e, nullptr);
        e->sekmeSec(1);
        kaydet(w.get(), u"vardiya_plan"_s + ek);
        e->sekmeSec(2);
        e->devir()->devralanCipleri().value(1)->click();
        e->devir()->nakitSayim()->yontemSec(NakitSayim::toplam);
        QTest::keyClicks(e->devir()->nakitSayim()->toplamKutusu()->alan(), u"1450"_s);
        kaydet(w.get(), u"vardiya_devir"_s + ek);
        EXPECT_EQ(e->devir()->yanYana(), boyut.width() > 1200);
        e->sekmeSec(3);
        kaydet(w.get(), u"vardiya_calisma"_s + ek);
        // A cashier's view of the plan and the wages.
        a.kullaniciDegistir(a.kullanicilar[1]);
        shell->yenile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the manager's screen
        e = shell->findChild<VardiyaScreen*>();
        ASSERT_NE(e, nullptr);
        e->sekmeSec(3);
        kaydet(w.get(), u"vardiya_calisma_kasiyer"_s + ek);
        a.kullaniciDegistir(a.kullanicilar[0]);
    }
}

TEST_P(VardiyaEkranCizim, UsersScreenAndDialogs)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        AppShell* shell = nullptr;
        auto w = pencere(shell, u"Kullanıcılar"_s, boyut);
        kaydet(w.get(), u"kullanicilar"_s + ek);
        // Every column of the header starts where the rows' column does.
        auto* e = shell->findChild<KullanicilarScreen*>();
        ASSERT_NE(e, nullptr);
        ASSERT_FALSE(e->satirlar().isEmpty());
        const auto sutunlar = [](const QWidget* satir) {
            QList<int> x;
            for (int i = 0; i < satir->layout()->count(); ++i)
                x << satir->layout()->itemAt(i)->geometry().x();
            return x;
        };
        const TabloSatiri* baslik = nullptr;
        for (TabloSatiri* s : e->findChildren<TabloSatiri*>())
            if (!baslik && !e->satirlar().contains(s))
                baslik = s;
        ASSERT_NE(baslik, nullptr);
        for (const QWidget* satir : e->satirlar())
            EXPECT_EQ(sutunlar(baslik), sutunlar(satir)) << boyut.width();
    }
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    const auto modul = [this](Modul m) { return a.modulAcik(m); };
    KullaniciPenceresi duzenle(a.kullanicilar[1], modul);
    duzenle.show();
    kaydet(&duzenle, u"kullanici_penceresi"_s);
    EXPECT_LE(duzenle.height(), 640 - 20); // fits the smallest window
    KullaniciPenceresi yeni(std::nullopt, modul);
    yeni.show();
    QTest::keyClicks(yeni.pinKutusu()->satirAlani(), u"12"_s);
    yeni.rolCipleri()[0]->click();
    kaydet(&yeni, u"kullanici_penceresi_yeni"_s);

    HucrePenceresi hucre(nullptr, u"Kerem"_s, 5, 22 * 60, 6 * 60, true);
    hucre.gunDokun(6);
    hucre.show();
    kaydet(&hucre, u"vardiya_hucre"_s);
    // The cell's time picker, opened from its start button.
    sonrakiPencere([this](QWidget* saat) {
        kaydet(saat, u"vardiya_saat_sec"_s);
        qobject_cast<QDialog*>(saat)->reject();
    });
    hucre.basDugmesi()->click();

    // The user switch: the choice, then the PIN.
    QWidget bos;
    bos.resize(1024, 640);
    bos.show();
    sonrakiPencere([this](QWidget* secim) {
        kaydet(secim, u"kullanici_degistir"_s);
        pinGir(u"2468"_s, [this] {
            if (auto* p = QApplication::activeModalWidget())
                kaydet(p, u"personel_pin"_s);
        });
        secim->findChildren<QPushButton*>(u"kullaniciSecimi"_s).value(1)->click();
    });
    kullaniciDegistirPenceresi(&bos, *d, a);
    EXPECT_EQ(a.secili.anahtar(), u"u2");
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, VardiyaEkranCizim, ::testing::Bool(),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
