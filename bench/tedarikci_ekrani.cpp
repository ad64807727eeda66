// The suppliers screen's order tab on the busy venue's three years: a
// supplier of 50 products whose sales are spread over the store's stock
// movements. What one rebuild of the tab costs the event loop, painting
// included, and what the suggestion alone costs, against walking every
// movement once per product as the daily-sales figure does on its own.
//   QT_QPA_PLATFORM=offscreen dare_tedarikci_olcumu

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/tedarikci_islemleri.h"
#include "features/shell/tema.h"
#include "features/tedarikci/tedarikci_screen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace ti = TedarikciIslemleri;

namespace {

void bekle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Median and worst of the wall time, median of the thread's CPU time.
struct Ozet
{
    double ortanca, enCok, islemci;
};

Ozet olc(int kez, const std::function<void()>& is)
{
    std::vector<double> l, c;
    QElapsedTimer t;
    for (int i = 0; i < kez; ++i) {
        const double cBas = islemciMs();
        t.start();
        is();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
        c.push_back(islemciMs() - cBas);
    }
    std::sort(l.begin(), l.end());
    std::sort(c.begin(), c.end());
    return {l[l.size() / 2], l.back(), c[c.size() / 2]};
}

void yaz(const char* ne, const Ozet& o)
{
    std::printf("%s: ortanca %.2f ms, en çok %.2f ms, işlemci ortanca %.2f ms\n", ne, o.ortanca, o.enCok, o.islemci);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    // The morning after the generated store's last day: a Thursday.
    const Tarih simdi = Tarih::yerel(2026, 11, 5, 10, 0);
    saat::sabitle(simdi);

    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    // 50 stock-tracked products; the generated sales are dealt out among
    // them so that each has three years of movements.
    QList<Product> urunler;
    Tedarikci td;
    td.id = QStringLiteral("td1");
    td.ad = QStringLiteral("Ege Dağıtım");
    td.telefon = QStringLiteral("0532 111 22 33");
    td.ziyaret = {4};
    td.teslimat = {5};
    for (int i = 0; i < 50; ++i) {
        Product p;
        p.id = QStringLiteral("u%1").arg(i);
        p.name = QStringLiteral("Ürün %1").arg(i, 2, 10, QLatin1Char('0'));
        p.stok = 20 + i;
        p.kritikStok = 10;
        p.maliyet = 1500;
        urunler << p;
        td.urunler << p.id;
        if (i % 3 == 0)
            td.koliler.insert(p.id, 24);
    }
    d->urunler = urunler;
    std::vector<StokHareket> hareketler(d->stokHareketleri.begin(), d->stokHareketleri.end());
    for (std::size_t i = 0; i < hareketler.size(); ++i)
        hareketler[i].urunId = urunler[qsizetype(i % 50)].id;
    d->stokHareketleri.ata(std::move(hareketler));
    d->tedarikciler.ekle(td);
    AppSettings a;
    Kullanici yonetici;
    yonetici.id = QStringLiteral("u1");
    yonetici.ad = QStringLiteral("Kerem");
    yonetici.rol = Rol::yonetici;
    a.kullanicilar = {yonetici};
    a.secili = yonetici;
    a.kilitli = false;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld stok hareketi, tedarikçinin %lld ürünü\n", t.elapsed(),
                qlonglong(d->stokHareketleri.size()), qlonglong(td.urunler.size()));

    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    const int kez = 30;
    const Ozet oneri = olc(kez, [&] { (void)ti::siparisOnerisi(*d, td.id, simdi); });
    const Ozet tekTek = olc(5, [&] {
        double toplam = 0;
        for (const QString& id : td.urunler)
            toplam += ti::gunlukSatis(*d, id, simdi);
        (void)toplam;
    });

    TedarikciScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    for (int i = 0; i < 5; ++i)
        bekle();
    const Ozet sekme = olc(kez, [&] {
        Q_EMIT d->degisti();
        bekle();
    });
    ekran.resize(1024, 640);
    bekle();
    const Ozet kucuk = olc(kez, [&] {
        Q_EMIT d->degisti();
        bekle();
    });

    std::printf("Sipariş satırı: %lld\n", qlonglong(ekran.siparisAdetleri().size()));
    yaz("Öneri (50 ürün, tek geçiş)", oneri);
    yaz("Günlük satış ürün ürün (50 ayrı geçiş)", tekTek);
    yaz("Sipariş sekmesi yeniden çizim, 1920×1080", sekme);
    yaz("Sipariş sekmesi yeniden çizim, 1024×640", kucuk);
    return 0;
}
