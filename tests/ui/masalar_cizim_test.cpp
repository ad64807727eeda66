// Draws the tariff's "Gün ve saat" tab with its dialogs, the stations and
// rooms screen with its dialogs, and the game catalogue with the game dialog
// offscreen on the sample venue, in both brightnesses and two window sizes,
// inside the shell's frame. With DARE_GORUNTU_KLASORU=/some/dir the pictures
// are written there for a person to look at; otherwise they are only drawn.

#include "goruntu_yardim.h"
#include "shell_yardimci.h"
#include "stok_yardimci.h"

#include "features/fiyat/fiyat_screen.h"
#include "features/fiyat/gun_saat_sekmesi.h"
#include "features/fiyat/satir_penceresi.h"
#include "features/masalar/masa_penceresi.h"
#include "features/masalar/masalar_screen.h"
#include "features/oyunlar/oyunlar_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>

#include <QDir>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class MasalarCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ornekVeri = false;
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        a.modulDegistir(Modul::bosSaat, true);
        a.modulDegistir(Modul::oyunTakibi, true);
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        // Two weeks of play: busy but for weekend mornings.
        for (int k = 14; k >= 1; --k) {
            const Tarih gun = Tarih::yerel(2026, 12, 14).addDays(-k);
            const bool haftaSonu = gun.haftaGunu() >= 6;
            for (const Station& s : d->masalar)
                for (int h = 9; h < 24; ++h) {
                    if (haftaSonu && h >= 10 && h < 14)
                        continue;
                    json::Object b;
                    b["masaId"] = json::str(s.id);
                    b["baslangic"] = json::str(Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), h).iso());
                    b["bitis"] = json::str(Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), h, 50).iso());
                    b["closedAt"] = b["bitis"];
                    d->hesaplar.ekle(b);
                }
        }
        PricingSettings ayar = d->engine->settings();
        if (!d->oyunlar.isEmpty())
            ayar.oyunFarklari.insert(d->oyunlar[0].id, 2500);
        d->fiyatlariGuncelle(d->engine->rules(), ayar, d->engine->specialDays());
    }
    void TearDown() override
    {
        d->ayarlar = nullptr;
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        if (boyut.isValid())
            w->resize(boyut);
        else
            w->adjustSize();
        w->show();
        bekle(3);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }
    // Draws the dialog that `ac` opens, then closes it.
    template <typename D>
    void dialogCiz(const QString& ad, const std::function<void()>& ac, const std::function<void(D*)>& hazirla = {})
    {
        dialogda<D>([this, ad, hazirla](D* p) {
            if (hazirla)
                hazirla(p);
            bekle(2);
            ciz(p, ad, p->size());
            p->reject();
        });
        ac();
        bekle(8);
    }
    static QString boyutAdi(QSize s) { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

const QList<QSize> boyutlar{{1024, 640}, {1920, 1080}};

// A dialog whose parts scroll ends where its contents end: nothing hidden
// under the buttons and no blank band above them.
void kaydirmaIcerigeGore(QWidget* p)
{
    auto* kaydirma = p->findChild<QScrollArea*>();
    ASSERT_NE(kaydirma, nullptr);
    int alt = 0;
    for (const QWidget* w : kaydirma->widget()->findChildren<QWidget*>())
        if (w->isVisible())
            alt = std::max(alt, w->mapTo(kaydirma->viewport(), QPoint(0, w->height())).y());
    EXPECT_LE(kaydirma->viewport()->height() - alt, 24) << p->objectName().toStdString();
    EXPECT_GE(kaydirma->viewport()->height(), alt) << p->objectName().toStdString();
}

} // namespace

TEST_P(MasalarCizim, TheDayAndTimeTab)
{
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Fiyat Tablosu"_s));
        shell.yenile();
        auto* ekran = shell.findChild<FiyatScreen*>();
        ASSERT_NE(ekran, nullptr);
        ekran->sekmeSec(FiyatScreen::gunVeSaat);
        ciz(&shell, u"gun_saat_"_s + boyutAdi(boyut), boyut);
        if (boyut.width() > 1900) {
            // The dialogs once.
            // The room, kind, game and controller lists stand as tall as the
            // price field, not as thin boxes of another kind; the dialog
            // ends where its contents end, with nothing hidden under the
            // buttons and no blank band above them.
            const auto satirPenceresiniDenetle = [](SatirPenceresi* p) {
                const int boy = p->findChild<SayiKutusu*>(u"saatlikUcret"_s)->alan()->height();
                const QList<QComboBox*> listeler = p->findChildren<QComboBox*>();
                EXPECT_EQ(listeler.size(), 4);
                for (const QComboBox* c : listeler)
                    EXPECT_GE(c->height(), boy) << c->accessibleName().toStdString();
                kaydirmaIcerigeGore(p);
            };
            dialogCiz<SatirPenceresi>(u"satir_yeni"_s, [&] { gun_saat::_satirDuzenle(*ekran, std::nullopt); },
                                      [&](SatirPenceresi* p) {
                                          bekle(2);
                                          satirPenceresiniDenetle(p);
                                      });
            dialogCiz<SatirPenceresi>(u"satir_duzenle"_s, [&] { gun_saat::_satirDuzenle(*ekran, 0); },
                                      [&](SatirPenceresi* p) {
                                          p->saatAnahtari()->setChecked(true);
                                          p->gunCipleri()[4]->click();
                                          bekle(2);
                                          satirPenceresiniDenetle(p);
                                      });
            dialogCiz<TarihSecDialog>(u"ozel_gun_tarih"_s, [&] { gun_saat::_ozelGunEkle(*ekran); });
            OzelGunAdDialog ad(&shell, QDate(2027, 4, 23));
            ciz(&ad, u"ozel_gun_adi"_s);
            SaatSecDialog saat_(&shell, u"Saat seç"_s, 18, 0);
            ciz(&saat_, u"saat_sec"_s);
        }
    }
}

TEST_P(MasalarCizim, TheStationsAndRoomsScreen)
{
    for (const QSize boyut : boyutlar) {
        // A cashier reaches the screen only through the shell's lock; the
        // screen alone shows its own view mode.
        a.secili = a.kullanicilar[1];
        {
            zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
            MasalarScreen salt(*d, a);
            ciz(&salt, u"masalar_kasiyer_"_s + boyutAdi(boyut), boyut - QSize(240, 90));
        }
        a.secili = a.kullanicilar[0];
        {
            AppShell shell(*d, a);
            shell.sec(menu::sirasi(u"Masalar ve odalar"_s));
            shell.yenile();
            auto* ekran = shell.findChild<MasalarScreen*>();
            ASSERT_NE(ekran, nullptr);
            ciz(&shell, u"masalar_yonetici_"_s + boyutAdi(boyut), boyut);
            if (boyut.width() > 1900) {
                // The dialog holds its parts, with no blank band between the
                // last of them and the buttons.
                const auto bosBantYok = [](MasaPenceresi* p) {
                    bekle(2);
                    int alt = 0;
                    for (const QLabel* l : p->findChildren<QLabel*>())
                        if (l->isVisible() && l->text().startsWith(u"Yeni oda için"_s))
                            alt = l->mapTo(p, QPoint(0, l->height())).y();
                    ASSERT_GT(alt, 0);
                    EXPECT_LE(p->kaydetDugmesi()->mapTo(p, QPoint()).y() - alt, 40);
                };
                dialogCiz<MasaPenceresi>(u"masa_yeni"_s, [&] { ekran->_masaPenceresi(std::nullopt); },
                                         [&](MasaPenceresi* p) {
                                             bosBantYok(p);
                                             shell_test::temizleVeYaz(p->adetAlani()->alan(), u"3"_s);
                                             bosBantYok(p);
                                         });
                dialogCiz<MasaPenceresi>(u"masa_duzenle"_s, [&] { ekran->_masaPenceresi(d->masalar[0]); }, bosBantYok);
                dialogCiz<QDialog>(u"oda_ekle"_s, [&] { ekran->_odaEkle(); });
            }
        }
    }
    // A billiard hall's table with its colours.
    a.secili = a.kullanicilar[0];
    a.paket = Paket::poolPs;
    AppShell shell(*d, a);
    shell.sec(menu::sirasi(u"Masalar ve odalar"_s));
    shell.yenile();
    auto* ekran = shell.findChild<MasalarScreen*>();
    ASSERT_NE(ekran, nullptr);
    ciz(&shell, u"masalar_bilardo_1920x1080"_s, QSize(1920, 1080));
    dialogCiz<MasaPenceresi>(u"masa_bilardo"_s, [&] { ekran->_masaPenceresi(std::nullopt); },
                             [](MasaPenceresi* p) { p->turSec(u"Snooker"_s); });
}

TEST_P(MasalarCizim, TheGameCatalogue)
{
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Oyunlar ve PS Plus"_s));
        shell.yenile();
        auto* ekran = shell.findChild<OyunlarScreen*>();
        ASSERT_NE(ekran, nullptr);
        ciz(&shell, u"oyunlar_"_s + boyutAdi(boyut), boyut);
        if (boyut.width() > 1900 && !d->oyunlar.isEmpty()) {
            const auto icerigeGore = [](OyunPenceresi* p) {
                bekle(2);
                kaydirmaIcerigeGore(p);
            };
            dialogCiz<OyunPenceresi>(u"oyun_yeni"_s, [&] { ekran->_duzenle(std::nullopt); }, icerigeGore);
            dialogCiz<OyunPenceresi>(u"oyun_duzenle"_s, [&] { ekran->_duzenle(d->oyunlar[0]); }, icerigeGore);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, MasalarCizim, ::testing::Bool());
