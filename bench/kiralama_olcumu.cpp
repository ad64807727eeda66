// The rental screen's past view with 10,000 returned rentals (and 40 out)
// beside the busy venue's three years: what one redraw costs the event
// loop, painting included, and one redraw of the view of rentals out.
//   QT_QPA_PLATFORM=offscreen dare_kiralama_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "features/kiralama/kiralama_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <random>
#include <vector>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    const Tarih simdi = Tarih::yerel(2026, 11, 5, 10, 0);
    saat::sabitle(simdi);
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    std::mt19937 rnd(43);
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    for (int i = 0; i < 300; ++i) {
        Musteri m;
        m.id = QStringLiteral("m%1").arg(i);
        m.ad = QStringLiteral("Müşteri %1").arg(i);
        m.telefon = QStringLiteral("0532 000 %1").arg(i, 4, 10, QLatin1Char('0'));
        m.kvkkOnay = true;
        d->musteriler.ekle(m);
    }
    for (int i = 0; i < 10'040; ++i) {
        Kiralama k;
        k.id = QStringLiteral("kr%1").arg(i);
        if (i % 3)
            k.musteriId = QStringLiteral("m%1").arg(zar(0, 299));
        else
            k.misafirAd = QStringLiteral("Misafir %1").arg(i);
        k.cihaz = i % 4 ? QStringLiteral("PS5") : QStringLiteral("2 PS5 kolu");
        k.sadeceKol = i % 4 == 0;
        k.verilis = simdi.addDays(-1100 + i / 10).addMins(zar(0, 600));
        k.planlananIade = k.verilis.addDays(zar(1, 7));
        k.gunlukUcret = 50000;
        k.depozito = 200000;
        k.depozitoYontem = PayMethod::nakit;
        if (i < 10'000) {
            k.durum = KiralamaDurumu::teslim;
            k.teslimTarihi = k.planlananIade.addMins(zar(-600, 900));
            k.tahsilEdilen = k.kiraBedeli(*k.teslimTarihi);
            k.odemeTam = zar(0, 20) != 0;
            k.hasarVar = zar(0, 30) == 0;
        } else {
            k.verilis = simdi.addDays(-zar(1, 5));
            k.planlananIade = simdi.addDays(zar(-1, 4));
        }
        d->kiralamalar.ekle(k);
    }
    AppSettings a;
    Kullanici yonetici;
    yonetici.id = QStringLiteral("u1");
    yonetici.ad = QStringLiteral("Kerem");
    yonetici.rol = Rol::yonetici;
    a.kullanicilar = {yonetici};
    a.secili = yonetici;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kiralama\n", t.elapsed(), qlonglong(d->kiralamalar.size()));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    KiralamaScreen ekran(*d, a);
    auto olc = [&](const char* ne) {
        std::vector<double> l;
        for (int i = 0; i < 30; ++i) {
            t.start();
            Q_EMIT d->degisti();
            ekran_olcumu::bekle();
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
        ekran.gecmisGoster(true);
        ekran_olcumu::bekle(5);
        olc("Geçmiş (10.000 iade) yeniden çizim");
        ekran.gecmisGoster(false);
        ekran_olcumu::bekle(5);
        olc("Müşteride olanlar (40 kart) yeniden çizim");
    }
    return 0;
}
