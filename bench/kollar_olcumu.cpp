// The controllers screen on the busy venue's three years with 300
// controllers, 2,000 browser tests and 400 faults: what one redraw costs
// the event loop, painting included, and how long the history of the most
// tested controller takes to open.
//   QT_QPA_PLATFORM=offscreen dare_kollar_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/kollar/kollar_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    saat::sabitle(Tarih::yerel(2026, 11, 5, 10, 0));
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    const KolDurumu durumlar[] = {KolDurumu::saglam, KolDurumu::saglam, KolDurumu::saglam, KolDurumu::saglam,
                                  KolDurumu::arizali, KolDurumu::tamirde, KolDurumu::kayip};
    for (int i = 0; i < 300; ++i) {
        Kol k;
        k.id = QStringLiteral("olcum-k%1").arg(i);
        k.kod = QStringLiteral("K%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        k.ad = i % 3 == 0 ? QStringLiteral("Mavi") : QString();
        k.platform = i % 4 == 0 ? QStringLiteral("PS4") : QStringLiteral("PS5");
        k.durum = durumlar[i % 7];
        if (k.durum == KolDurumu::saglam && !d->masalar.isEmpty() && i % 5 != 0)
            k.masaId = d->masalar[i % d->masalar.size()].id;
        k.alisTarihi = Tarih::yerel(2024, 1, 1);
        d->kollar.ekle(k);
    }
    // The first controller is tested most: 300 of the 2,000 tests.
    for (int i = 0; i < 2000; ++i) {
        KolTesti kt;
        kt.id = QStringLiteral("t%1").arg(i);
        kt.kolId = QStringLiteral("olcum-k%1").arg(i < 300 ? 0 : i % 300);
        kt.tarih = Tarih::yerel(2024, 1, 1).addMins(i * 500);
        kt.kasiyer = QStringLiteral("Kerem");
        kt.model = QStringLiteral("ps5");
        if (i % 4 == 0)
            kt.sorunlar = {QStringLiteral("L2 tetiği sonuna kadar inmedi"), QStringLiteral("Sol analog kayıyor")};
        kt.rapor = QStringLiteral("Model: PS5\nBasılan tuşlar: 17 / 18\nSorunlar: yok");
        d->kolTestleri.ekle(kt);
    }
    for (int i = 0; i < 400; ++i) {
        Ariza a;
        a.id = QStringLiteral("a%1").arg(i);
        a.kolId = QStringLiteral("olcum-k%1").arg((i * 7) % 300);
        a.tarih = Tarih::yerel(2024, 1, 1).addMins(i * 2500);
        a.aciklama = QStringLiteral("Analog kayıyor");
        a.kasiyer = QStringLiteral("Kerem");
        if (i % 10 != 0) {
            a.cozuldu = true;
            a.cozumTarihi = a.tarih.addMins(1440);
            a.maliyet = 15000;
        }
        d->arizalar.ekle(a);
    }
    AppSettings a;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kol, %lld test, %lld arıza, %lld masa\n", t.elapsed(),
                qlonglong(d->kollar.size()), qlonglong(d->kolTestleri.size()), qlonglong(d->arizalar.size()),
                qlonglong(d->masalar.size()));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    KollarScreen ekran(*d);
    auto olc = [&](const char* ne, const std::function<void()>& degisiklik) {
        std::vector<double> l;
        for (int i = 0; i < 20; ++i) {
            t.start();
            degisiklik();
            ekran_olcumu::bekle(2);
            ekran.repaint();
            l.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const auto o = ekran_olcumu::ozet(l);
        std::printf("%s, %d×%d: ortanca %.2f ms, en çok %.2f ms\n", ne, ekran.width(), ekran.height(), o.ortanca,
                    o.enCok);
    };
    for (const QSize boy : {QSize(1920, 1080), QSize(1024, 640)}) {
        ekran.resize(boy);
        ekran.show();
        ekran_olcumu::bekle(5);
        olc("Başka bir değişiklik (bir masanın adisyonu)", [&] { Q_EMIT d->degisti(); });
        {
            QElapsedTimer u;
            u.start();
            ekran.yenile();
            const double y = double(u.nsecsElapsed()) / 1e6;
            u.start();
            ekran.repaint();
            std::printf("  yalnız yeniden kurma %.2f ms, yalnız boyama %.2f ms\n", y, double(u.nsecsElapsed()) / 1e6);
        }
        olc("Bir kol masaya atandı", [&] {
            auto k = SalonIslemleri::kol(*d, QStringLiteral("olcum-k5"));
            k->masaId = k->masaId ? std::nullopt : std::optional<QString>(d->masalar[0].id);
            SalonIslemleri::kolKaydet(*d, *k);
        });
    }

    // The history: from the call until the dialog has painted itself.
    std::vector<double> l;
    const Kol k0 = *SalonIslemleri::kol(*d, QStringLiteral("olcum-k0"));
    for (int i = 0; i < 20; ++i) {
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                p->repaint();
                l.push_back(double(t.nsecsElapsed()) / 1e6);
                p->reject();
            }
        });
        t.start();
        ekran._gecmis(k0);
    }
    const auto o = ekran_olcumu::ozet(l);
    std::printf("Geçmiş penceresi (%lld test, %lld arıza): ortanca %.2f ms, en çok %.2f ms\n",
                qlonglong(SalonIslemleri::kolTestGecmisi(*d, k0.id).size()),
                qlonglong(SalonIslemleri::kolArizalari(*d, k0.id).size()), o.ortanca, o.enCok);
    return 0;
}
