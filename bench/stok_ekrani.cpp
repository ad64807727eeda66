// The stock screen on the busy venue's three years, with a catalogue of
// 2,000 products: the generated store's sales spread over them, one sale in
// 150 turned into staff consumption, a count every week. Measures, offscreen
// at 1920 × 1080, the screen's opening and its redraw after a sale, the
// staff consumption tab (two months of the ≈500,000 movements), the product
// dialog's opening and one keystroke in the count dialog.
//   QT_QPA_PLATFORM=offscreen dare_stok_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/stok/sayim_penceresi.h"
#include "features/stok/stok_screen.h"
#include "features/stok/urun_penceresi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

void bekle()
{
    ekran_olcumu::bekle(2);
}

using ekran_olcumu::Ozet;
using ekran_olcumu::ozet;

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void katalog(DareStore& d)
{
    static const QString kategoriler[] = {
        QStringLiteral("İçecek"), QStringLiteral("Sıcak"),  QStringLiteral("Yiyecek"), QStringLiteral("Atıştırmalık"),
        QStringLiteral("Tatlı"),  QStringLiteral("Sigara"), QStringLiteral("Aksesuar"), QStringLiteral("Diğer")};
    std::mt19937 rnd(2000);
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    QList<Product> urunler = d.urunler;
    for (int i = int(urunler.size()); i < 2000; ++i) {
        Product p;
        p.id = QStringLiteral("u%1").arg(i);
        p.name = QStringLiteral("Ürün %1").arg(zar(1, 99999), 5, 10, QChar(u'0'));
        p.kategori = kategoriler[i % 8];
        p.price = qint64(zar(10, 400)) * 100;
        p.maliyet = i % 17 == 0 ? 0 : p.price * zar(30, 70) / 100;
        p.barkod = QStringLiteral("869%1").arg(1000000000 + i);
        p.stokTakibi = i % 9 != 0;
        p.stok = zar(-3, 120);
        p.kritikStok = zar(0, 10);
        p.aktif = i % 25 != 0;
        urunler.append(p);
    }
    d.urunler = urunler;
    // The sales spread over the whole catalogue; one in 150 taken by staff.
    static const QString personel[] = {QStringLiteral("Kerem"), QStringLiteral("Selim"), QStringLiteral("Deniz")};
    auto& l = d.stokHareketleri.hepsiniDuzenle();
    for (std::size_t i = 0; i < l.size(); ++i) {
        StokHareket& h = l[i];
        const Product& p = urunler[qsizetype(rnd() % 2000)];
        h.urunId = p.id;
        h.birimMaliyet = p.maliyet;
        if (i % 150 == 0) {
            h.tur = StokTuru::personel;
            h.kasiyer = personel[i % 3];
            h.aciklama = QStringLiteral("Personel: ") + h.kasiyer;
            h.ref.reset();
        }
    }
    // A count every week, 50 products each.
    std::vector<SayimKaydi> sayimlar;
    for (int h = 0; h < 157; ++h) {
        SayimKaydi k;
        k.id = QStringLiteral("sy%1").arg(h);
        k.tarih = Tarih::yerel(2023, 11, 6, 23, 0).addDays(h * 7);
        k.kasiyer = QStringLiteral("Kerem");
        for (int s = 0; s < 50; ++s) {
            const Product& p = urunler[(h * 50 + s) % 2000];
            k.satirlar.append({p.id, p.name, 20, 20 + zar(-2, 1), p.maliyet, p.price});
        }
        sayimlar.push_back(k);
    }
    d.sayimlar.ata(std::move(sayimlar));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    const Tarih simdi = Tarih::yerel(2026, 11, 4, 18, 0);
    saat::sabitle(simdi);

    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    katalog(*d);
    AppSettings a;
    a.secili = a.kullanicilar[0];
    a.kilitli = false;
    d->ayarlar = &a;
    qint64 personelSayisi = 0;
    for (const StokHareket& h : d->stokHareketleri)
        personelSayisi += h.tur == StokTuru::personel;
    std::printf("Hazırlık: %lld ms, %lld ürün, %lld stok hareketi (%lld personel), %lld sayım, %lld hesap\n",
                t.elapsed(), qlonglong(d->urunler.size()), qlonglong(d->stokHareketleri.size()),
                personelSayisi, qlonglong(d->sayimlar.size()), qlonglong(d->hesaplar.size()));

    zelvantoTheme(Parlaklik::acik).uygula();
    QWidget pencere;
    pencere.resize(1920, 1080);
    pencere.show();
    bekle();

    // The first reading of two months of movements after the start builds
    // the index of their times once.
    t.restart();
    StokIslemleri::personelTuketimleri(*d, Tarih::yerel(2026, 10, 1), simdi);
    const double ilkDizin = ms(t);

    std::vector<double> acilis, satis, personelSekme, personelSatis, urunAcilis, tus;
    for (int i = 0; i < 20; ++i) {
        t.restart();
        auto* ekran = new StokScreen(*d, a, &pencere);
        ekran->resize(1920, 1080);
        ekran->show();
        bekle();
        acilis.push_back(ms(t));
        delete ekran;
        bekle();
    }

    auto* ekran = new StokScreen(*d, a, &pencere);
    ekran->resize(1920, 1080);
    ekran->show();
    bekle();
    const QList<Product> urunler = d->urunler;
    for (int i = 0; i < 60; ++i) {
        const Product& u = urunler[(i * 37) % urunler.size()];
        t.restart();
        StokIslemleri::stokDus(*d, u.id, 1, QStringLiteral("B-%1").arg(i), simdi);
        Q_EMIT d->degisti();
        bekle();
        satis.push_back(ms(t));
    }
    for (int i = 0; i < 20; ++i) {
        ekran->sekmeCipleri()[0]->click();
        bekle();
        t.restart();
        ekran->sekmeCipleri()[2]->click();
        bekle();
        personelSekme.push_back(ms(t));
    }
    for (int i = 0; i < 60; ++i) {
        const Product& u = urunler[(i * 53) % urunler.size()];
        t.restart();
        StokIslemleri::stokDus(*d, u.id, 1, QStringLiteral("C-%1").arg(i), simdi);
        Q_EMIT d->degisti();
        bekle();
        personelSatis.push_back(ms(t));
    }

    for (int i = 0; i < 20; ++i) {
        const Product& u = urunler[(i * 101) % urunler.size()];
        t.restart();
        auto* w = new UrunPenceresi(&pencere, *d, u, QString(), true, true);
        w->show();
        bekle();
        urunAcilis.push_back(ms(t));
        delete w;
        bekle();
    }

    auto* sayim = new SayimPenceresi(&pencere, *d);
    sayim->resize(720, 1000);
    sayim->show();
    bekle();
    const int liste = sayim->liste()->model()->rowCount();
    sayim->liste()->setFocus();
    sayim->liste()->setCurrentIndex(sayim->liste()->model()->index(liste / 2, 2));
    bekle();
    auto* alan = sayim->liste()->viewport()->findChild<SayiKutusu*>()->alan();
    for (int i = 0; i < 60; ++i) {
        const bool sil = i % 3 == 2;
        QKeyEvent bas(QEvent::KeyPress, sil ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                      sil ? QString() : QStringLiteral("1"));
        QKeyEvent birak(QEvent::KeyRelease, sil ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                        sil ? QString() : QStringLiteral("1"));
        t.restart();
        QApplication::sendEvent(alan, &bas);
        QApplication::sendEvent(alan, &birak);
        bekle();
        tus.push_back(ms(t));
    }

    const Ozet o1 = ozet(acilis), o2 = ozet(satis), o3 = ozet(personelSekme), o4 = ozet(personelSatis),
               o5 = ozet(urunAcilis), o6 = ozet(tus);
    std::printf("Personel hareketlerinin ilk okunuşu (dizin kurulur): %.2f ms\n", ilkDizin);
    std::printf("Stok ekranının açılışı: ortanca %.2f ms, en çok %.2f ms\n", o1.ortanca, o1.enCok);
    std::printf("Satıştan sonra yeniden çizim (ürünler): ortanca %.2f ms, en çok %.2f ms\n", o2.ortanca, o2.enCok);
    std::printf("Personel tüketimi sekmesi: ortanca %.2f ms, en çok %.2f ms\n", o3.ortanca, o3.enCok);
    std::printf("Satıştan sonra yeniden çizim (personel): ortanca %.2f ms, en çok %.2f ms\n", o4.ortanca, o4.enCok);
    std::printf("Ürün penceresinin açılışı: ortanca %.2f ms, en çok %.2f ms\n", o5.ortanca, o5.enCok);
    std::printf("Sayım penceresinde bir tuş (%d ürün): ortanca %.2f ms, en çok %.2f ms\n", liste, o6.ortanca,
                o6.enCok);
    return 0;
}
