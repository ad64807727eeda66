// Draws the expenses, incomes, customers and credit screens in the shell's
// frame offscreen, in both brightnesses and two window sizes, with a
// customer chosen, and their dialogs open. With DARE_GORUNTU_KLASORU=/dir
// the pictures are written there for a person to look at.

#include "giderler_yardimci.h"
#include "goruntu_yardim.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "features/giderler/gelirler_screen.h"
#include "features/giderler/gun_secici.h"
#include "features/giderler/giderler_screen.h"
#include "features/musteriler/musteri_penceresi.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/musteriler/musteriler_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/veresiye/veresiye_screen.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

namespace {

class MusteriEkranCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        for (Modul m : {Modul::musteriKaydi, Modul::uyeBakiyesi, Modul::veresiye, Modul::sadakat, Modul::kiralama,
                        Modul::giderler, Modul::gelirler, Modul::hizliSatis})
            a.modulDegistir(m, true);
        a.girisYap(a.kullanicilar[0], u"1234"_s);
        a.bakiyeHediyeYuzde = 10;
        a.bakiyeHediyeAlt = money::tl(100);
        veri();
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    void veri()
    {
        const Tarih simdi = saat::simdi();
        const QStringList adlar{u"Ayşe Yılmaz"_s, u"Burak Şahin"_s, u"Cemre Öztürk"_s, u"Deniz Kaya"_s,
                                u"Emre Çelik"_s, u"Fatma Aydın"_s, u"Gökhan Uzun Soyadlı Müşteri"_s, u"Hale Işık"_s};
        for (int i = 0; i < adlar.size(); ++i) {
            Musteri m;
            m.id = u"mx%1"_s.arg(i);
            m.ad = adlar[i];
            m.telefon = u"0532 41%1 22 3%2"_s.arg(i).arg(i);
            m.limit = i % 3 == 0 ? money::tl(500) : 0;
            m.aktif = i != 5;
            m.kvkkOnay = i % 2 == 0;
            m.kayitTarihi = simdi.addDays(-30 * (i + 1));
            if (i % 3 == 1)
                m.dogumGunu = Tarih::yerel(1995, 12, 3 + i);
            m.uyeNo = i == 2 ? u"K-102"_s : QString();
            m.not_ = i == 0 ? u"Hafta sonu gelir, cuma öder."_s : QString();
            mi::musteriKaydet(*d, m);
            if (i % 2 == 0)
                mi::bakiyeYukle(*d, m.id, money::tl(100 + 50 * i), PayMethod::nakit, QString(), money::tl(10));
            VeresiyeHareket h;
            h.id = d->yeniId(u"v"_s);
            h.musteriId = m.id;
            h.tarih = simdi.addDays(-i - 1);
            h.tutar = money::tl(120 + 85 * i);
            h.kasiyer = u"Kerem"_s;
            h.aciklama = u"PS %1 hesabı"_s.arg(i + 1);
            d->veresiye.ekle(h);
        }
        mi::tahsilatAl(*d, u"mx0"_s, money::tl(50), PayMethod::kart, u"Kısmi"_s);
        mi::puanDuzelt(*d, u"mx0"_s, money::tl(25), u"Doğum günü hediyesi"_s);
        json::Object h;
        h["id"] = "hx1";
        h["closedAt"] = json::str(simdi.addDays(-2).iso());
        h["masa"] = "PS 3";
        h["oynananDk"] = 95;
        h["total"] = 32000;
        h["freeTotal"] = 0;
        h["musteriId"] = "mx0";
        d->hesaplar.ekle(h);
        const QStringList kategoriler{u"Kira"_s, u"Elektrik"_s, u"Büfe alışı"_s, u"Temizlik"_s, u"Personel"_s};
        for (int i = 0; i < 7; ++i)
            SalonIslemleri::giderEkle(*d, i == 2 ? u"Toptancıdan kola, cips ve çikolata; fatura no 44871, vade 30 gün"_s
                                                 : QString(),
                                      kategoriler[i % kategoriler.size()], money::tl(150 + 320 * i),
                                      i % 3 == 0 ? PayMethod::havale : PayMethod::nakit, u"Deniz"_s,
                                      simdi.addMins(-40 * (i + 1)));
        SalonIslemleri::gelirEkle(*d, u"FIFA hesabı"_s, u"Oyun hesabı satışı"_s, money::tl(750), PayMethod::nakit);
        SalonIslemleri::gelirEkle(*d, QString(), u"Tamir / servis"_s, money::tl(300), PayMethod::kart);
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        if (boyut.isValid())
            w->resize(boyut);
        else
            w->adjustSize();
        w->show();
        for (int i = 0; i < 4; ++i)
            giderler_test::bekle();
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }

    std::unique_ptr<QWidget> pencere(AppShell*& shell)
    {
        auto w = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(w.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        shell = new AppShell(*d, a);
        l->addWidget(new PencereCubugu(a.isletmeAdi));
        l->addWidget(shell, 1);
        return w;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

// A button beside an entry field stands level with the field: the same top
// and the same height on the screen.
void alanlaAyniHizada(const QWidget* alan, const QWidget* dugme, const QString& ad)
{
    ASSERT_NE(alan, nullptr) << ad.toStdString();
    ASSERT_NE(dugme, nullptr) << ad.toStdString();
    EXPECT_EQ(std::pair(dugme->mapToGlobal(QPoint(0, 0)).y(), dugme->height()),
              std::pair(alan->mapToGlobal(QPoint(0, 0)).y(), alan->height()))
        << ad.toStdString();
}

} // namespace

TEST_P(MusteriEkranCizim, ScreensInTheFrame)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        AppShell* shell = nullptr;
        auto w = pencere(shell);
        for (const QString& etiket : {u"Giderler"_s, u"Gelirler"_s, u"Müşteriler"_s, u"Veresiye"_s}) {
            shell->sec(menu::sirasi(etiket));
            shell->yenile();
            if (auto* m = qobject_cast<MusterilerScreen*>(shell->ekran()))
                m->sec(u"mx0"_s);
            if (auto* v = qobject_cast<VeresiyeScreen*>(shell->ekran()))
                v->sec(u"mx0"_s);
            QString dosya = etiket.toLower();
            dosya.replace(u"ü"_s, u"u"_s).replace(u"ş"_s, u"s"_s);
            ciz(w.get(), dosya + ek, boyut);
            if (auto* g = qobject_cast<GiderlerScreen*>(shell->ekran()))
                alanlaAyniHizada(g->tutarKutusu()->alan(), g->findChild<QPushButton*>(u"giderTarihi"_s), dosya + ek);
            // The rows' texts stand under their titles: each text starts
            // where its title starts and, but in the last column, ends
            // where it ends.
            for (const MusteriTablosu* t : shell->ekran()->findChildren<MusteriTablosu*>()) {
                const QLayout* b = t->baslikSatiri()->layout();
                ASSERT_EQ(b->count(), t->gorunum()->model()->columnCount());
                for (int i = 0; i < b->count(); ++i) {
                    const QRect baslik = b->itemAt(i)->geometry();
                    const int bas = t->gorunum()->columnViewportPosition(i) + 10;
                    EXPECT_EQ(baslik.x(), bas) << (dosya + ek).toStdString() << " " << i;
                    if (i + 1 < b->count()) {
                        EXPECT_EQ(baslik.x() + baslik.width(), bas + t->gorunum()->columnWidth(i) - 20)
                            << (dosya + ek).toStdString() << " " << i;
                    }
                }
            }
        }
        // A cashier without the turnover right.
        a.kullaniciDegistir(a.kullanicilar[1]);
        shell->sec(menu::sirasi(u"Gelirler"_s));
        shell->yenile();
        ciz(w.get(), u"gelirler_kasiyer"_s + ek, boyut);
        a.kullaniciDegistir(a.kullanicilar[0]);
    }
}

TEST_P(MusteriEkranCizim, Dialogs)
{
    // The shell puts the venue's theme in force.
    AppShell* shell = nullptr;
    auto w = pencere(shell);
    shell->yenile();
    QWidget& baglam = *w;
    baglam.resize(1024, 640);
    const Musteri ayse = *mi::musteri(*d, u"mx0"_s);
    {
        MusteriFormPenceresi p(&baglam, *d, ayse, true);
        ciz(&p, u"musteri_penceresi"_s);
    }
    {
        a.modulDegistir(Modul::simulator, true);
        Musteri uye = ayse;
        uye.uyeSifreOzet = Musteri::sifreOzeti(uye.id, u"1"_s);
        uye.dogumGunu = Tarih::yerel(1990, 3, 31);
        MusteriFormPenceresi p(&baglam, *d, uye, false);
        ciz(&p, u"musteri_penceresi_kasiyer"_s);
        MusteriFormPenceresi yeni(&baglam, *d, std::nullopt, true);
        ciz(&yeni, u"musteri_penceresi_yeni"_s);
    }
    {
        TahsilatPenceresi p(&baglam, ayse.ad, mi::bakiye(*d, ayse.id));
        ciz(&p, u"tahsilat_penceresi"_s);
        alanlaAyniHizada(p.tutarKutusu()->alan(), p.tamamiDugmesi(), u"tahsilat_penceresi"_s);
        VeresiyeMusteriPenceresi v(&baglam, ayse, false);
        ciz(&v, u"veresiye_musteri_penceresi"_s);
    }
    {
        TutarPenceresi p(&baglam, u"100 TL ve üstü yüklemede %10 hediye bakiye eklenir."_s,
                         ayse.ad + u" · bakiye yükle"_s, u"Yükle"_s, {});
        ciz(&p, u"bakiye_yukle"_s);
        GelirTuruPenceresi t(&baglam);
        ciz(&t, u"gelir_turu_penceresi"_s);
        // An expense's day: every day of the week reads on the panel, the
        // weekend too.
        GunSecDialog g(&baglam, QDate(2026, 12, 13), QDate(2025, 1, 1), QDate(2026, 12, 14));
        ciz(&g, u"gider_tarihi"_s);
        for (int gun = Qt::Monday; gun <= Qt::Sunday; ++gun) {
            const QBrush yazi = g.takvim()->weekdayTextFormat(Qt::DayOfWeek(gun)).foreground();
            const QColor c = yazi.style() == Qt::NoBrush ? g.takvim()->palette().color(QPalette::Text) : yazi.color();
            EXPECT_GE(okunur_yazi::karsitlik(c.rgb(), renk().panel), 4.5) << "gün " << gun;
        }
        UyariDialog u(&baglam, u"Veresiye limiti doldu"_s,
                      ayse.ad + u" borcu 500 TL, limiti 500 TL. Eski borç ödenmeden yeni veresiye yazılamaz."_s);
        ciz(&u, u"veresiye_limit_doldu"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, MusteriEkranCizim, ::testing::Bool());
