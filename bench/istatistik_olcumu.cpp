// The statistics screen on the busy venue's three years: the figures of a
// month and a year without widgets (with the comparison's second report),
// the screen's redraw with every section on, painting included, and what a
// burst of notifications costs.
//   QT_QPA_PLATFORM=offscreen dare_istatistik_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/rapor/istatistik_hesabi.h"
#include "features/rapor/istatistik_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using ekran_olcumu::bekle;

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    const Tarih simdi = Tarih::yerel(2026, 11, 5, 3, 0);
    saat::sabitle(simdi);
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    AppSettings a;
    Kullanici yonetici;
    yonetici.id = QStringLiteral("u1");
    yonetici.ad = QStringLiteral("Kerem");
    yonetici.rol = Rol::yonetici;
    a.kullanicilar = {yonetici};
    a.secili = yonetici;
    a.kilitli = false;
    a.gunSonuSaatiAyarla(6 * 60);
    for (Modul m : {Modul::donemKarsilastirma, Modul::masaGeliri, Modul::kesintiRaporu, Modul::oyunTakibi,
                    Modul::giderler})
        a.moduller[m] = true;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kapanmış hesap\n", t.elapsed(), qlonglong(d->hesaplar.size()));

    const struct
    {
        const char* ad;
        Tarih bas;
    } donemler[] = {{"Bir ay", simdi.addDays(-30)}, {"Bir yıl", simdi.addDays(-365)}};
    for (const auto& dn : donemler) {
        std::vector<double> tek, iki;
        for (int i = 0; i < 9; ++i) {
            t.restart();
            const istatistik::Ozet o = istatistik::Ozet::hesapla(*d, dn.bas, simdi);
            tek.push_back(ms(t));
            const auto k = karsilastirmaDonemi(dn.bas, simdi, KarsilastirmaTuru::onceki, simdi);
            (void)istatistik::karsilastirma(o.rapor, RaporIslemleri::rapor(*d, k.first, k.second), true);
            iki.push_back(ms(t));
        }
        const auto a1 = ekran_olcumu::ozet(tek);
        const auto a2 = ekran_olcumu::ozet(iki);
        std::printf("Rakamlar (%s): ortanca %.1f ms; karşılaştırmayla ortanca %.1f ms, en çok %.1f ms\n", dn.ad,
                    a1.ortanca, a2.ortanca, a2.enCok);
    }

    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    IstatistikScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    bekle(5);
    for (const auto& dn : donemler) {
        for (bool karsilastirma : {false, true}) {
            a.moduller[Modul::donemKarsilastirma] = karsilastirma;
            std::vector<double> l;
            for (int i = 0; i < 7; ++i) {
                t.restart();
                ekran.aralikSec(HazirAralik::ozel, ortak::Aralik{dn.bas, simdi.addSecs(i + 1)});
                bekle(2);
                l.push_back(ms(t));
            }
            const auto o = ekran_olcumu::ozet(l);
            std::printf("Ekran (%s, karşılaştırma %s): ortanca %.1f ms, en çok %.1f ms\n", dn.ad,
                        karsilastirma ? "açık" : "kapalı", o.ortanca, o.enCok);
        }
    }
    const int once = ekran.yenilemeSayisi();
    t.restart();
    for (int i = 0; i < 100; ++i)
        Q_EMIT d->degisti();
    bekle(2);
    std::printf("100 bildirim (bir yıl): %d yeniden çizim, %.1f ms\n", ekran.yenilemeSayisi() - once, ms(t));
    return 0;
}
