// Draws the rental, token machine and tournament screens offscreen in both
// brightnesses and two window sizes, inside the shell's frame as the venue
// sees them: rentals out (one late) with a member-app request, the past
// view, machines with readings, a 5-player bracket mid-play, the champions,
// and the screens' dialogs. With DARE_GORUNTU_KLASORU=/some/dir the pictures
// are written there for a person to look at; otherwise they are only drawn.

#include "goruntu_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "features/jeton/jeton_screen.h"
#include "features/jeton/makine_penceresi.h"
#include "features/kiralama/kiralama_screen.h"
#include "features/kiralama/teslim_penceresi.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/turnuva/fikstur_paneli.h"
#include "features/turnuva/turnuva_penceresi.h"
#include "features/turnuva/turnuva_screen.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace stok_test;
namespace S = SalonIslemleri;

namespace {

class SalonHizmetCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        const Tarih simdi = Tarih::yerel(2026, 12, 14, 15, 30);
        saat::sabitle(simdi);
        d = DareStore::demo();
        d->ornekVeri = false;
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        for (Modul m : {Modul::kiralama, Modul::jeton, Modul::turnuva, Modul::musteriKaydi})
            a.modulDegistir(m, true);
        a.secili = a.kullanicilar[0];
        a.kilitli = false;

        // Rentals: two out (one late), three back.
        const QList<Musteri> musteriler(d->musteriler.begin(), d->musteriler.end());
        auto kira = [&](const QString& id, int m, const QString& cihaz, qint64 saatOnce, qint64 kalanSaat,
                        qint64 gunluk, qint64 depozito) {
            Kiralama k;
            k.id = id;
            if (m >= 0)
                k.musteriId = musteriler.value(m).id;
            else {
                k.misafirAd = u"Onur Tekin"_s;
                k.misafirTelefon = u"0533 412 77 10"_s;
            }
            k.cihaz = cihaz;
            k.oyunlar = cihaz.startsWith(u"PS5"_s) ? u"FC 25, GT7"_s : QString();
            k.verilis = simdi.addSecs(-saatOnce * 3600);
            k.planlananIade = simdi.addSecs(kalanSaat * 3600);
            k.gunlukUcret = gunluk;
            k.depozito = depozito;
            k.depozitoYontem = PayMethod::nakit;
            k.kasiyer = u"Kerem"_s;
            return k;
        };
        d->kiralamalar.ekle(kira(u"k1"_s, 0, u"PS5 · seri no S01-4471"_s, 49, 23, 40000, 200000));
        d->kiralamalar.ekle(kira(u"k2"_s, -1, u"PS4"_s, 80, -5, 35000, 150000));
        for (int i = 0; i < 3; ++i) {
            Kiralama k = kira(u"g"_s + QString::number(i), i, u"PS5"_s, 24 * (10 + i * 5), -24 * (7 + i * 5), 50000,
                              200000);
            k.durum = KiralamaDurumu::teslim;
            k.teslimTarihi = k.planlananIade.addSecs(i == 1 ? 26 * 3600 : -3600);
            k.tahsilEdilen = 150000;
            k.odemeTam = i != 2;
            k.hasarVar = i == 2;
            d->kiralamalar.ekle(k);
        }
        json::Object talep;
        talep["id"] = "w1";
        talep["musteriId"] = json::str(musteriler.value(1).id);
        talep["ad"] = json::str(musteriler.value(1).ad);
        talep["telefon"] = "0532 555 10 20";
        talep["cihaz"] = "PS5 Pro";
        talep["kol"] = 3;
        talep["gun"] = 2;
        d->wuzKiralamaTalepleri.ekle(talep);

        // Token machines with sales and readings.
        d->jetonMakineleri.removeIf([](const JetonMakine&) { return true; });
        d->sayacOkumalari.removeIf([](const SayacOkuma&) { return true; });
        const QStringList adlar{u"Langırt"_s, u"Hava hokeyi"_s, u"Basketbol atışı"_s};
        for (int i = 0; i < 3; ++i) {
            JetonMakine m;
            m.id = u"j"_s + QString::number(i);
            m.ad = adlar[i];
            m.jetonFiyati = 1000 + 500 * i;
            m.sayac = 1200 + i * 100;
            m.aktif = i != 2;
            d->jetonMakineleri.ekle(m);
        }
        saat::sabitle(simdi.addSecs(-26 * 3600));
        S::jetonSat(*d, u"j0"_s, 20, PayMethod::nakit);
        S::jetonSat(*d, u"j1"_s, 6, PayMethod::kart);
        saat::sabitle(simdi.addSecs(-25 * 3600));
        S::sayacOku(*d, u"j0"_s, 1225);
        S::sayacOku(*d, u"j1"_s, 1306);
        saat::sabitle(simdi);
        S::jetonSat(*d, u"j0"_s, 5, PayMethod::nakit);

        // A 5-player tournament mid-play and a finished one.
        Turnuva t;
        t.id = u"t1"_s;
        t.ad = u"FC 25 Kış Kupası"_s;
        t.tarih = simdi.addSecs(-3600);
        t.ucret = 20000;
        t.odul = u"1.000 TL + kupa"_s;
        t.odulTutari = 100000;
        t.kapasite = 8;
        const QStringList oyuncular{u"Emre"_s, u"Berk"_s, u"Cem"_s, u"Deniz"_s, u"Efe"_s};
        for (int i = 0; i < 5; ++i) {
            Katilimci k;
            k.id = u"p"_s + QString::number(i + 1);
            k.ad = oyuncular[i];
            k.odendi = i != 4;
            t.katilimcilar << k;
        }
        QList<Eslesme> ilk;
        for (const QList<int>& m : QList<QList<int>>{{1}, {2}, {3}, {4, 5}}) {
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
        S::macSonucu(*d, u"t1"_s, 1, 0, u"p1"_s, u"3-1"_s);
        Turnuva b = t;
        b.id = u"t0"_s;
        b.ad = u"Tekken Gecesi"_s;
        b.tarih = simdi.addDays(-20);
        b.odulTutari = 0;
        b.turlar = {{Eslesme{u"p1"_s, u"p2"_s, u"p2"_s, u"2-0"_s}}};
        b.katilimcilar = t.katilimcilar.mid(0, 2);
        b.durum = TurnuvaDurumu::basladi;
        S::turnuvaKaydet(*d, S::fiksturuKur(b));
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
        bekle(4);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }
    template <typename E>
    E* ac(AppShell& shell, const QString& menu, QSize boyut)
    {
        shell.resize(boyut);
        shell.sec(menu::sirasi(menu));
        shell.yenile();
        bekle(4);
        return qobject_cast<E*>(shell.ekran());
    }
    QString boyutAdi(QSize s) const { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

const QList<QSize> boyutlar{{1024, 640}, {1920, 1080}};

// The tops of widgets that stand side by side in one row, in the window's
// coordinates: level when they are all the same.
QList<int> ustler(const QList<QWidget*>& ogeler)
{
    QList<int> y;
    for (QWidget* w : ogeler)
        y << (w ? w->mapTo(w->window(), QPoint()).y() : -1);
    return y;
}

QWidget* adli(QWidget* kok, const QString& ad)
{
    return kok->findChild<QWidget*>(ad);
}

// Scrolls the nearest scroll area around the widget until it is in view.
void kaydir(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(p)) {
            alan->ensureWidgetVisible(w, 0, 40);
            return;
        }
}

} // namespace

TEST_P(SalonHizmetCizim, TheScreensInTheFrame)
{
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        auto* kiralama = ac<KiralamaScreen>(shell, u"Kiralama"_s, boyut);
        ASSERT_NE(kiralama, nullptr);
        ciz(&shell, u"kiralama_"_s + boyutAdi(boyut), boyut);
        // Scrolled down to the cards: a narrow page puts the form above them.
        ASSERT_FALSE(kiralama->kartlar().isEmpty());
        kaydir(kiralama->kartlar()[0]);
        ciz(&shell, u"kiralama_kartlar_"_s + boyutAdi(boyut), boyut);
        kiralama->_talebiForumaAl(d->wuzKiralamaTalepleri[0]);
        ciz(&shell, u"kiralama_talep_formda_"_s + boyutAdi(boyut), boyut);
        kiralama->gecmisGoster(true);
        ciz(&shell, u"kiralama_gecmis_"_s + boyutAdi(boyut), boyut);
        ASSERT_NE(adli(&shell, u"gecmisTablosu"_s), nullptr);
        kaydir(adli(&shell, u"gecmisTablosu"_s));
        ciz(&shell, u"kiralama_gecmis_tablo_"_s + boyutAdi(boyut), boyut);
        {
            // Every cell reads whole: a name or the problems of a return
            // ("hasar, eksik ödeme") are not cut off in a narrow window.
            auto* tablo = qobject_cast<QTableView*>(adli(&shell, u"gecmisTablosu"_s));
            ASSERT_NE(tablo, nullptr);
            const QAbstractItemModel* m = tablo->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QModelIndex i = m->index(r, c);
                    const QString metin = i.data().toString();
                    const QFontMetrics fm(i.data(Qt::FontRole).value<QFont>());
                    // The style keeps a few pixels free at each side.
                    const QRect hucre = tablo->visualRect(i).adjusted(6, 2, -6, -2);
                    const QRect gereken = tablo->wordWrap()
                                              ? fm.boundingRect(QRect(0, 0, hucre.width(), 10'000), Qt::TextWordWrap, metin)
                                              : QRect(0, 0, fm.horizontalAdvance(metin), fm.height());
                    EXPECT_LE(gereken.width(), hucre.width()) << boyutAdi(boyut).toStdString() << " " << metin.toStdString();
                    EXPECT_LE(gereken.height(), hucre.height()) << boyutAdi(boyut).toStdString() << " " << metin.toStdString();
                }
        }

        ASSERT_NE(ac<JetonScreen>(shell, u"Jetonlu makineler"_s, boyut), nullptr);
        ciz(&shell, u"jeton_"_s + boyutAdi(boyut), boyut);
        {
            // The sales card has a note, the machine card has none: still level.
            const QList<int> y = ustler({adli(&shell, u"donemSatisi"_s), adli(&shell, u"makineSayisi"_s)});
            EXPECT_EQ(y[0], y[1]) << boyutAdi(boyut).toStdString();
        }
        S::jetonSat(*d, u"j0"_s, 3, PayMethod::nakit);
        qobject_cast<JetonScreen*>(shell.ekran())->_sat(*S::makine(*d, u"j0"_s), 3);
        ciz(&shell, u"jeton_geri_al_"_s + boyutAdi(boyut), boyut);
        {
            // The notice with its undo stands above the status bar, not over
            // the day's figures in it.
            QWidget* bildirim = BildirimKutusu::pencereninki(&shell);
            QWidget* durum = adli(&shell, u"durumCubugu"_s);
            ASSERT_TRUE(bildirim->isVisible());
            ASSERT_NE(durum, nullptr);
            EXPECT_LE(bildirim->mapTo(&shell, QPoint(0, bildirim->height())).y(), ustler({durum})[0])
                << boyutAdi(boyut).toStdString();
        }
        BildirimKutusu::pencereninki(&shell)->kapat();

        auto* turnuva = ac<TurnuvaScreen>(shell, u"Turnuva"_s, boyut);
        ASSERT_NE(turnuva, nullptr);
        turnuva->sec(u"t1"_s);
        ciz(&shell, u"turnuva_"_s + boyutAdi(boyut), boyut);
        // Scrolled down to the bracket.
        ASSERT_NE(adli(&shell, u"fiksturKaydirma"_s), nullptr);
        kaydir(adli(&shell, u"fiksturKaydirma"_s));
        ciz(&shell, u"turnuva_fikstur_"_s + boyutAdi(boyut), boyut);
        turnuva->sec(u"t0"_s);
        ciz(&shell, u"turnuva_bitti_"_s + boyutAdi(boyut), boyut);
        {
            const QList<int> y = ustler({adli(&shell, u"katilimciKarti"_s), adli(&shell, u"odeyenKarti"_s),
                                         adli(&shell, u"sampiyonKarti"_s)});
            EXPECT_NE(y[0], -1);
            EXPECT_EQ(y[1], y[0]) << boyutAdi(boyut).toStdString();
            EXPECT_EQ(y[2], y[0]) << boyutAdi(boyut).toStdString();
        }
        turnuva->sampiyonlarDugmesi()->click();
        ciz(&shell, u"turnuva_sampiyonlar_"_s + boyutAdi(boyut), boyut);
    }
}

TEST_P(SalonHizmetCizim, TheDialogs)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    QWidget pencere;
    pencere.resize(1280, 800);
    {
        TeslimPenceresi w(&pencere, *S::kiralama(*d, u"k2"_s), u"Onur Tekin"_s, saat::simdi());
        ciz(&w, u"dialog_teslim"_s);
        w.depozitoKutusu()->click();
        w.hasarKutusu()->click();
        bekle();
        ciz(&w, u"dialog_teslim_hasar"_s);
        // With room in the window the whole settlement shows, the amount
        // taken and its method too: nothing waits under the fold.
        auto* govde = w.findChild<QScrollArea*>();
        ASSERT_NE(govde, nullptr);
        ASSERT_NE(w.alinanKutusu(), nullptr);
        EXPECT_EQ(govde->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(w.height(), pencere.height());
    }
    {
        // Over a 1024 × 640 window the dialog grows with the damage fields
        // but stays inside the window; its body scrolls instead.
        QWidget kucuk;
        kucuk.resize(1024, 640);
        kucuk.show();
        TeslimPenceresi w(&kucuk, *S::kiralama(*d, u"k2"_s), u"Onur Tekin"_s, saat::simdi());
        w.show();
        bekle(4);
        const int ilk = w.height();
        w.depozitoKutusu()->click();
        w.hasarKutusu()->click();
        bekle(4);
        EXPECT_GT(w.height(), ilk);
        EXPECT_TRUE(kucuk.geometry().contains(w.geometry()))
            << w.geometry().y() << " + " << w.height() << " in " << kucuk.geometry().height();
    }
    {
        MakinePenceresi w(&pencere, S::makine(*d, u"j0"_s));
        ciz(&w, u"dialog_makine"_s);
        MakinePenceresi yeni(&pencere, std::nullopt);
        ciz(&yeni, u"dialog_makine_yeni"_s);
        // The price and the counter share a row: their boxes stand level.
        const QList<int> y = ustler({yeni.fiyatKutusu()->alan(), yeni.sayacKutusu()->alan()});
        EXPECT_EQ(y[0], y[1]);
        SayacOkuma o = d->sayacOkumalari[0];
        SayacSonucuPenceresi s(&pencere, u"Langırt"_s, o, 1000);
        ciz(&s, u"dialog_sayac_sonucu"_s);
        // The verdict reads on one line, not squeezed into a narrow column.
        QLabel* h = s.hukumEtiketi();
        EXPECT_LT(h->height(), 2 * h->fontMetrics().lineSpacing()) << h->text().toStdString();
    }
    {
        TurnuvaPenceresi w(&pencere, *d, S::turnuva(*d, u"t1"_s));
        ciz(&w, u"dialog_turnuva"_s);
        // The fee and the capacity share a row: their boxes stand level. The
        // time is a button as tall as the date's, not a thin spin box.
        const QList<int> sayilar = ustler({w.ucretKutusu()->alan(), w.kapasiteKutusu()->alan()});
        EXPECT_EQ(sayilar[0], sayilar[1]);
        EXPECT_EQ(w.saatDugmesi()->text(), u"14:30"_s);
        EXPECT_EQ(w.saatDugmesi()->height(), w.tarihDugmesi()->height());
        EXPECT_EQ(ustler({w.saatDugmesi()}), ustler({w.tarihDugmesi()}));
        KatilimciPenceresi k(&pencere, *d, *S::turnuva(*d, u"t1"_s));
        ciz(&k, u"dialog_katilimci"_s);
        const Turnuva t = *S::turnuva(*d, u"t1"_s);
        SkorPenceresi s(&pencere, *t.katilimci(u"p4"_s), *t.katilimci(u"p5"_s), t.turlar[0][3]);
        ciz(&s, u"dialog_skor"_s);
        YontemSorPenceresi y(&pencere, u"Efe · 200 TL"_s);
        ciz(&y, u"dialog_yontem"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, SalonHizmetCizim, ::testing::Bool());
