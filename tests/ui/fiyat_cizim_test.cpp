// Draws the tariff screen inside the shell for a console hall, a billiard
// hall and an internet café, every tab it offers, in light and dark at
// 1024 × 640 and 1920 × 1080, and the read-only view of a "Müdür". With
// DARE_GORUNTU_KLASORU=/some/dir the pictures are written there for a person
// to look at (scripts/kabuk_goruntuleri.sh), each tab also at its full
// length; otherwise they are only drawn.

#include "dare_zemin_yardim.h"
#include "goruntu_denetimi.h"
#include "goruntu_yardim.h"

#include "features/fiyat/fiyat_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yonetici_kilidi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

PriceRule kural(const QString& id, const QString& ad, qint64 kurus, const std::function<void(PriceRule&)>& f = {})
{
    PriceRule r;
    r.id = id;
    r.name = ad;
    r.hourlyRate = kurus;
    if (f)
        f(r);
    return r;
}

PriceRule turFiyati(const QString& tur, qint64 kurus)
{
    return kural(u"tur:"_s + tur, tur, kurus, [tur](PriceRule& r) { r.psType = tur; });
}

QList<SpecialDay> ozelGunler()
{
    return {{Tarih::yerel(2026, 12, 31), u"Yılbaşı arifesi"_s},
            {Tarih::yerel(2027, 1, 1), u"Yılbaşı"_s},
            {Tarih::yerel(2027, 3, 20), u"Ramazan Bayramı"_s}};
}

std::unique_ptr<DareStore> konsol(AppSettings& a)
{
    auto d = konsolSalonu(a);
    for (Modul m : {Modul::kiralama, Modul::nakitIndirim, Modul::uyeBakiyesi, Modul::sadakat})
        a.modulDegistir(m, true);
    d->odalar = {u"Ana salon"_s, u"VIP"_s};
    PricingSettings t = d->engine->settings();
    t.defaultHourlyRate = 30000;
    t.alanFarklari.insert(u"VIP"_s, 20000);
    t.kolFarklari = {{4, 5000}};
    t.oyunFarklari = {{u"fc26"_s, -2000}};
    t.ucretAdimDakika = 5;
    d->fiyatlariGuncelle(
        {turFiyati(u"PS5"_s, 40000), turFiyati(u"PS4"_s, 30000),
         kural(u"masa:ps3"_s, u"PS 3"_s, 45000, [](PriceRule& r) { r.stationIds = {u"ps3"_s}; }),
         kural(u"r1"_s, u"Hafta sonu akşam"_s, 50000,
               [](PriceRule& r) {
                   r.weekdays = {5, 6, 7};
                   r.startMinute = 18 * 60;
                   r.endMinute = 24 * 60;
                   r.psType = u"PS5"_s;
               }),
         kural(u"r2"_s, u"Bayram"_s, 55000, [](PriceRule& r) { r.specialDayOnly = true; })},
        t, ozelGunler());
    return d;
}

std::unique_ptr<DareStore> bilardo(AppSettings& a)
{
    auto d = bilardoSalonu(a);
    a.modulDegistir(Modul::sadakat, true);
    PricingSettings t = d->engine->settings();
    t.kisiBasiUcretleri = {{u"Pool"_s, 8000}};
    d->fiyatlariGuncelle({turFiyati(u"Pool"_s, 25000), turFiyati(u"Snooker"_s, 35000)}, t, {});
    return d;
}

std::unique_ptr<DareStore> internet(AppSettings& a)
{
    auto d = internetKafe(a);
    a.modulDegistir(Modul::nakitIndirim, true);
    d->odalar = {u"Salon"_s, u"VIP"_s};
    for (int i = 11; i <= 14; ++i)
        d->masalar[i - 1].alan = u"VIP"_s;
    PricingSettings t = d->engine->settings();
    t.alanFarklari.insert(u"VIP"_s, 2000);
    d->fiyatlariGuncelle({turFiyati(u"PC"_s, 4000)}, t, {});
    return d;
}

// Number fields that stand side by side in one row show their boxes on one
// line, whether or not one of them carries its amount in words below.
void alanlarHizali(QWidget* kok, const QString& ad)
{
    QList<SayiKutusu*> kutular = kok->findChildren<SayiKutusu*>();
    kutular.removeIf([](const SayiKutusu* k) { return !k->isVisible(); });
    const auto yer = [kok](const QWidget* w) { return QRect(w->mapTo(kok, QPoint()), w->size()); };
    for (qsizetype i = 0; i < kutular.size(); ++i)
        for (qsizetype j = i + 1; j < kutular.size(); ++j) {
            const SayiKutusu* a = kutular[i];
            const SayiKutusu* b = kutular[j];
            if (a->parentWidget() != b->parentWidget() || !yer(a).intersects(yer(b).adjusted(-10000, 0, 10000, 0)))
                continue;
            EXPECT_EQ(yer(a->alan()).top(), yer(b->alan()).top())
                << ad.toStdString() << ": " << a->objectName().toStdString() << " and "
                << b->objectName().toStdString() << " side by side";
        }
}

// A drop-down stands as tall as the number fields it sits among, not as a
// thin box of another kind.
void secimlerAlanBoyunda(QWidget* kok, const QString& ad)
{
    const QList<SayiKutusu*> kutular = kok->findChildren<SayiKutusu*>();
    if (kutular.isEmpty())
        return;
    const int boy = kutular.first()->alan()->height();
    for (const QComboBox* c : kok->findChildren<QComboBox*>()) {
        if (c->isVisible()) {
            EXPECT_GE(c->height(), boy) << ad.toStdString() << ": " << c->objectName().toStdString();
        }
    }
}

class FiyatCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat1530());
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    static void bekle() { goruntu::bekle(); }

    void kaydet(const QImage& resim, const QString& ad) { goruntu::resimKaydet(resim, ad + goruntu::tema(GetParam())); }

    // Every tab the venue offers, in the shell, at both sizes.
    void salonCiz(const QString& ad, const std::function<std::unique_ptr<DareStore>(AppSettings&)>& kur)
    {
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            AppSettings a;
            a.tema = GetParam() ? u"dark"_s : u"light"_s;
            a.secili = a.kullanicilar[0];
            a.kilitli = false;
            auto d = kur(a);
            AppShell shell(*d, a);
            shell.resize(boyut);
            shell.show();
            shell.sec(menu::sirasi(u"Fiyat Tablosu"_s));
            shell.yenile();
            bekle();
            auto* e = shell.findChild<FiyatScreen*>();
            ASSERT_NE(e, nullptr) << ad.toStdString();
            const QString ek = u"_"_s + QString::number(boyut.width());
            for (int sekme = 0; sekme < FiyatScreen::sekmeSayisi; ++sekme) {
                if (!e->_sekmeAcik(sekme))
                    continue;
                e->sekmeSec(sekme);
                bekle();
                const QString dosya = u"fiyat_"_s + ad + u"_"_s + QString::number(sekme) + ek;
                kaydet(shell.grab().toImage(), dosya);
                goruntu::denetle(&shell, dosya, GetParam(), boyut);
                alanlarHizali(&shell, dosya);
                secimlerAlanBoyunda(&shell, dosya);
                // The whole tab, for reading what lies below the fold.
                if (auto* k = e->findChild<QScrollArea*>(); k && !goruntu::klasor().isEmpty())
                    kaydet(k->widget()->grab().toImage(), dosya + u"_tam"_s);
            }
            // An unsaved edit: "Vazgeç" appears, "Kaydet" is enabled.
            e->sekmeSec(FiyatScreen::masaVeOda);
            PricingSettings y = e->ayar();
            y.defaultHourlyRate += 5000;
            e->_ayarla(y);
            bekle();
            kaydet(shell.grab().toImage(), u"fiyat_"_s + ad + u"_degisti"_s + ek);
            goruntu::denetle(&shell, u"fiyat_"_s + ad + u"_degisti"_s + ek, GetParam(), boyut);
        }
    }
};

} // namespace

TEST_P(FiyatCizim, Venues)
{
    salonCiz(u"konsol"_s, konsol);
    salonCiz(u"bilardo"_s, bilardo);
    salonCiz(u"internet"_s, internet);
}

// The menu offers the screen to managers only; anybody else meets it in
// the manager lock, as the shell wraps it.
TEST_P(FiyatCizim, ReadOnlyView)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        AppSettings a;
        a.secili = a.kullanicilar[0];
        a.secili.rol = Rol::mudur;
        a.kilitli = false;
        auto d = konsol(a);
        YoneticiKilidi kilit(false, new FiyatScreen(*d, a));
        kilit.setAutoFillBackground(true);
        kilit.resize(boyut);
        kilit.show();
        bekle();
        kaydet(kilit.grab().toImage(), u"fiyat_salt_okunur_"_s + QString::number(boyut.width()));
        goruntu::denetle(&kilit, u"fiyat_salt_okunur_"_s + QString::number(boyut.width()), GetParam(), boyut);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, FiyatCizim, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
