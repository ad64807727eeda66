// The customer and credit screens on the busy venue's three years: the
// generated store (165,000 closed bills) with 5,000 customers and 50,000
// balance, point and credit movements, every twentieth bill bound to a
// customer and one regular with 400 visits. Measures, offscreen at
// 1920 × 1080, what a redraw of each screen costs the event loop (a store
// notification, painting included), a search typed into the customer list,
// and opening a customer's detail; and what a list of a customer's visits
// holds of the heap.
//   QT_QPA_PLATFORM=offscreen dare_musteri_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/musteriler/musteriler_screen.h"
#include "features/musteriler/ziyaret_dizini.h"
#include "features/shell/tema.h"
#include "features/veresiye/veresiye_screen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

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

template <typename F>
Ozet olc(int kez, F f)
{
    std::vector<double> l;
    QElapsedTimer t;
    for (int i = 0; i < kez; ++i) {
        t.restart();
        f(i);
        bekle();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ozet(l);
}

void yaz(const char* ne, Ozet o)
{
    std::printf("%-58s ortanca %7.2f ms, en çok %7.2f ms\n", ne, o.ortanca, o.enCok);
}

std::size_t yiginda()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// What the list `al` gives holds of the heap while it is kept, per bill.
template <typename F>
void tutulanYaz(const char* ne, F al)
{
    const std::size_t once = yiginda();
    const QList<json::Object> l = al();
    const std::size_t sonra = yiginda();
    std::printf("%-58s %lld hesap, %.1f kB / hesap\n", ne, qlonglong(l.size()),
                double(sonra - std::min(sonra, once)) / 1024.0 / double(std::max<qsizetype>(l.size(), 1)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    const Tarih simdi = Tarih::yerel(2026, 12, 14, 18, 0);
    saat::sabitle(simdi);

    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    AppSettings a;
    a.paket = Paket::ps;
    for (Modul m : {Modul::musteriKaydi, Modul::uyeBakiyesi, Modul::veresiye, Modul::sadakat, Modul::kiralama,
                    Modul::hizliSatis})
        a.modulDegistir(m, true);
    a.secili = a.kullanicilar[0];
    a.kilitli = false;
    d->ayarlar = &a;

    std::mt19937 rnd(34);
    std::vector<Musteri> musteriler;
    for (int i = 0; i < 5000; ++i) {
        Musteri m;
        m.id = QStringLiteral("m%1").arg(i);
        m.ad = QStringLiteral("Müşteri %1").arg(i, 4, 10, QChar(u'0'));
        m.telefon = QStringLiteral("0532 %1 %2 %3").arg(100 + i % 900).arg(10 + i % 90).arg(10 + (i * 7) % 90);
        m.limit = i % 4 == 0 ? money::tl(500) : 0;
        m.aktif = i % 50 != 0;
        m.kvkkOnay = i % 3 == 0;
        m.kayitTarihi = simdi.addDays(-int(rnd() % 1000));
        if (i % 5 == 0)
            m.dogumGunu = Tarih::yerel(1980 + i % 25, 1 + i % 12, 1 + i % 28);
        musteriler.push_back(m);
    }
    d->musteriler.ata(musteriler);
    std::vector<VeresiyeHareket> veresiye;
    std::vector<BakiyeHareket> bakiye;
    std::vector<PuanHareket> puanlar;
    for (int i = 0; i < 50000; ++i) {
        const QString mid = QStringLiteral("m%1").arg(rnd() % 5000);
        const Tarih tarih = simdi.addMins(-qint64(rnd() % (1100 * 1440)));
        switch (i % 5) {
        case 0:
        case 1: {
            VeresiyeHareket h;
            h.id = QStringLiteral("v%1").arg(i);
            h.musteriId = mid;
            h.tarih = tarih;
            h.tur = i % 5 == 0 ? HareketTuru::borc : HareketTuru::tahsilat;
            h.tutar = h.tur == HareketTuru::borc ? 5000 + rnd() % 40000 : 1000 + rnd() % 20000;
            h.kasiyer = QStringLiteral("Kasiyer");
            h.aciklama = QStringLiteral("PS 4");
            if (h.tur == HareketTuru::tahsilat)
                h.yontem = PayMethod::nakit;
            veresiye.push_back(h);
            break;
        }
        case 2:
        case 3: {
            BakiyeHareket h;
            h.id = QStringLiteral("b%1").arg(i);
            h.musteriId = mid;
            h.tarih = tarih;
            h.tur = i % 5 == 2 ? BakiyeTuru::yukleme : BakiyeTuru::kullanim;
            h.tutar = h.tur == BakiyeTuru::yukleme ? 10000 + rnd() % 40000 : 1000 + rnd() % 20000;
            h.hediye = h.tur == BakiyeTuru::yukleme ? h.tutar / 10 : 0;
            h.kasiyer = QStringLiteral("Kasiyer");
            h.yontem = PayMethod::nakit;
            bakiye.push_back(h);
            break;
        }
        default: {
            PuanHareket h;
            h.id = QStringLiteral("pu%1").arg(i);
            h.musteriId = mid;
            h.tarih = tarih;
            h.puan = 100 + rnd() % 2000;
            h.kasiyer = QStringLiteral("Kasiyer");
            h.aciklama = QStringLiteral("Hesap");
            puanlar.push_back(h);
        }
        }
    }
    d->veresiye.ata(std::move(veresiye));
    d->bakiye.ata(std::move(bakiye));
    d->puanlar.ata(std::move(puanlar));
    // Every twentieth bill belongs to a customer; the regular "m7" has 400.
    int duzenli = 0;
    for (qsizetype i = 0; i < d->hesaplar.size(); ++i) {
        if (i % 20 != 0)
            continue;
        const QString musteri = duzenli < 400 && i % 400 == 0 ? QStringLiteral("m7") : QStringLiteral("m%1").arg(rnd() % 5000);
        d->hesaplar.duzenle(i).duzenle([&](json::Object& k) { k["musteriId"] = json::str(musteri); });
        if (i % 400 == 0)
            ++duzenli;
    }
    const qsizetype m7 = MusteriIslemleri::musteriHesaplari(*d, QStringLiteral("m7")).size();
    std::printf("Hazırlık: %lld ms, %lld müşteri, %lld veresiye + %lld bakiye + %lld puan hareketi, %lld kapanmış "
                "hesap (m7: %lld ziyaret)\n",
                t.elapsed(), qlonglong(d->musteriler.size()), qlonglong(d->veresiye.size()),
                qlonglong(d->bakiye.size()), qlonglong(d->puanlar.size()), qlonglong(d->hesaplar.size()),
                qlonglong(m7));

    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    yaz("hesapOzetleri (5.000 müşteri, tek geçiş)", olc(20, [&](int) { (void)MusteriIslemleri::hesapOzetleri(*d); }));
    yaz("musteriHesaplari (165.000 hesabın hepsi okunur, m7)",
        olc(20, [&](int) { (void)MusteriIslemleri::musteriHesaplari(*d, QStringLiteral("m7")); }));
    tutulanYaz("musteriHesaplari (m7): listenin tuttuğu yığın",
               [&] { return MusteriIslemleri::musteriHesaplari(*d, QStringLiteral("m7")); });
    {
        ZiyaretDizini z(*d);
        (void)z.hesaplar(QStringLiteral("m8"));
        tutulanYaz("Ziyaret dizini (m7): listenin tuttuğu yığın", [&] { return z.hesaplar(QStringLiteral("m7")); });
    }

    {
        // A customer chosen before the index is ready: the rest is read at once.
        {
            MusterilerScreen soguk(*d, a);
            soguk.resize(1920, 1080);
            soguk.show();
            QElapsedTimer s;
            s.start();
            soguk.sec(QStringLiteral("m7"));
            bekle();
            std::printf("%-58s %7.2f ms\n", "Müşteriler: açılır açılmaz ayrıntı (dizin hazır değil)",
                        double(s.nsecsElapsed()) / 1e6);
        }
        t.restart();
        MusterilerScreen e(*d, a);
        e.resize(1920, 1080);
        e.show();
        bekle();
        std::printf("%-58s %7.2f ms\n", "Müşteriler: ilk açılış", double(t.nsecsElapsed()) / 1e6);
        // The visits index fills in slices on the event loop.
        std::vector<double> dilimler;
        while (!e.ziyaretDizini()->hazir()) {
            t.restart();
            QCoreApplication::processEvents();
            dilimler.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("  ziyaret dizini: %zu dilim\n", dilimler.size());
        yaz("Müşteriler: ziyaret dizininin bir dilimi (20.000 hesap)", ozet(dilimler));
        yaz("Müşteriler: depo bildirimi (yeniden çizim, 4.900 satır)", olc(20, [&](int) { Q_EMIT d->degisti(); }));
        yaz("Müşteriler: arama yazıldı (\"0532 1\")", olc(20, [&](int i) {
                e.aramaAyarla(i % 2 ? QStringLiteral("0532 1") : QString());
            }));
        yaz("Müşteriler: süzgeç \"Borçlu\" / \"Hepsi\"", olc(20, [&](int i) {
                e.filtreSec(i % 2 ? MusterilerScreen::Filtre::borclu : MusterilerScreen::Filtre::hepsi);
            }));
        yaz("Müşteriler: ayrıntı açılışı (m7, 400 ziyaret / m8)", olc(20, [&](int i) {
                e.sec(i % 2 ? QStringLiteral("m7") : QStringLiteral("m8"));
            }));
        e.sec(QStringLiteral("m7"));
        bekle();
        yaz("Müşteriler: depo bildirimi, ayrıntı açıkken", olc(20, [&](int) { Q_EMIT d->degisti(); }));
    }
    {
        t.restart();
        VeresiyeScreen e(*d, a);
        e.resize(1920, 1080);
        e.show();
        bekle();
        std::printf("%-58s %7.2f ms\n", "Veresiye: ilk açılış", double(t.nsecsElapsed()) / 1e6);
        std::printf("  borçlu satırı: %lld\n", qlonglong(e.tablo()->satirlar().size()));
        yaz("Veresiye: depo bildirimi (borçlular)", olc(20, [&](int) { Q_EMIT d->degisti(); }));
        e.sadeceBorclularAyarla(false);
        bekle();
        yaz("Veresiye: depo bildirimi (\"Hepsi\", 5.000 satır)", olc(20, [&](int) { Q_EMIT d->degisti(); }));
        yaz("Veresiye: ayrıntı açılışı (20 müşteri)", olc(20, [&](int i) {
                e.sec(QStringLiteral("m%1").arg(i * 13 % 5000));
            }));
        e.sec(QStringLiteral("m7"));
        bekle();
        yaz("Veresiye: depo bildirimi, ayrıntı açıkken", olc(20, [&](int) { Q_EMIT d->degisti(); }));
    }
    return 0;
}
