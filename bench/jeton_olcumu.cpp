// The token machines screen on the busy venue's three years: six machines
// share the generated token sales, with a counter reading every evening.
// What one redraw costs the event loop, painting included.
//   QT_QPA_PLATFORM=offscreen dare_jeton_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/jeton/jeton_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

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
    const int makineSayisi = 6;
    for (int i = 0; i < makineSayisi; ++i) {
        JetonMakine m;
        m.id = QStringLiteral("j%1").arg(i);
        m.ad = QStringLiteral("Makine %1").arg(i + 1);
        m.jetonFiyati = 1000;
        d->jetonMakineleri.ekle(m);
    }
    std::vector<DareHareketi> hareketler(d->dareHareketleri.begin(), d->dareHareketleri.end());
    qsizetype jeton = 0;
    for (DareHareketi& h : hareketler)
        if (h.tur == DareHareketTuru::jeton) {
            h.ref = QStringLiteral("j%1").arg(jeton % makineSayisi);
            h.jetonAdedi = h.tutar / 1000;
            h.jetonFiyati = 1000;
            ++jeton;
            // One reading an evening, on the machine of that sale.
            SayacOkuma o;
            o.id = QStringLiteral("o%1").arg(jeton);
            o.makineId = *h.ref;
            o.tarih = h.tarih.addMins(600);
            o.onceki = jeton * 4;
            o.yeni = jeton * 4 + 4;
            o.satilan = 4;
            o.kasiyer = QStringLiteral("Kerem");
            d->sayacOkumalari.ekle(o);
        }
    d->dareHareketleri.ata(std::move(hareketler));
    AppSettings a;
    Kullanici yonetici;
    yonetici.id = QStringLiteral("u1");
    yonetici.ad = QStringLiteral("Kerem");
    yonetici.rol = Rol::yonetici;
    a.kullanicilar = {yonetici};
    a.secili = yonetici;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kasa hareketi (%lld jeton satışı), %lld sayaç okuması\n", t.elapsed(),
                qlonglong(d->dareHareketleri.size()), qlonglong(jeton), qlonglong(d->sayacOkumalari.size()));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    JetonScreen ekran(*d, a);
    auto olc = [&](const char* ne, const std::function<void()>& degisiklik) {
        std::vector<double> l;
        for (int i = 0; i < 40; ++i) {
            t.start();
            degisiklik();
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
        ekran_olcumu::bekle(5);
        olc("Başka bir değişiklik (bir masanın adisyonu)", [&] { Q_EMIT d->degisti(); });
        olc("Bir jeton satışı", [&] { SalonIslemleri::jetonSat(*d, QStringLiteral("j0"), 1, PayMethod::nakit); });
        olc("Sayaç okuması", [&] {
            const auto m = SalonIslemleri::makine(*d, QStringLiteral("j1"));
            SalonIslemleri::sayacOku(*d, m->id, m->sayac + 3);
        });
        olc("Her şey baştan (tema değişti gibi)", [&] {
            ekran.yenidenKur();
            Q_EMIT d->degisti();
        });
    }
    return 0;
}
