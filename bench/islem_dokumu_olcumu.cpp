// The transaction ledger on the busy venue's three years (165,000 closed
// bills with their stock and cash movements and event log): building the
// merged rows with the texts of the drawn ones over a month, a year and
// the whole store; a search keystroke over a year; the screen's redraw,
// painting included; and what a burst of notifications costs.
//   QT_QPA_PLATFORM=offscreen dare_islem_dokumu_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "features/rapor/islem_dokumu.h"
#include "features/rapor/islem_dokumu_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <ctime>
#include <vector>

using ekran_olcumu::bekle;

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The thread's CPU time: on a loaded machine the wall time also counts the
// waits for a core.
double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The rows, the unfiltered filter and the texts of the 500 drawn rows.
ekran_olcumu::Ozet kur(const DareStore& d, const Tarih& bas, const Tarih& son, int kez, std::size_t& adet,
                       double& islemci)
{
    std::vector<double> l, c;
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        const double cBas = islemciMs();
        t.start();
        const IslemDokumu dokum(d, bas, son);
        const IslemDokumu::Sonuc s = dokum.suz({});
        const std::size_t n = std::min<std::size_t>(s.gosterilen.size(), IslemDokumuScreen::enFazlaSatir);
        for (std::size_t j = 0; j < n; ++j)
            (void)dokum.metin(dokum.satirlar()[std::size_t(s.gosterilen[j])], DareRenk::acik());
        l.push_back(ms(t));
        c.push_back(islemciMs() - cBas);
        adet = dokum.satirlar().size();
    }
    islemci = ekran_olcumu::ozet(c).ortanca;
    return ekran_olcumu::ozet(l);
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
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kapanmış hesap, %lld stok, %lld kasa hareketi, %lld olay\n", t.elapsed(),
                qlonglong(d->hesaplar.size()), qlonglong(d->stokHareketleri.size()),
                qlonglong(d->dareHareketleri.size()), qlonglong(d->olaylar.size()));

    const struct
    {
        const char* ad;
        Tarih bas;
    } donemler[] = {{"Bir ay", simdi.addDays(-30)}, {"Bir yıl", simdi.addDays(-365)}, {"Üç yıl", Tarih::yerel(2020)}};
    for (const auto& dn : donemler) {
        std::size_t adet = 0;
        double islemci = 0;
        const ekran_olcumu::Ozet o = kur(*d, dn.bas, simdi, 9, adet, islemci);
        std::printf("Satırlar (%s, %zu satır): ortanca %.1f ms, en çok %.1f ms, işlemci ortanca %.1f ms\n", dn.ad,
                    adet, o.ortanca, o.enCok, islemci);
    }

    // Search over a year: the first keystroke makes the search texts, the
    // next ones only look through them.
    {
        const IslemDokumu dokum(*d, simdi.addDays(-365), simdi);
        std::vector<double> ilk, sonraki, ilkIslemci;
        const QString aranan = QStringLiteral("ps 12 kol");
        for (int i = 0; i < 5; ++i) {
            const IslemDokumu taze(*d, simdi.addDays(-365), simdi);
            const double cBas = islemciMs();
            t.restart();
            (void)taze.suz({IslemTuru::hepsi, {}, aranan.left(1)});
            ilk.push_back(ms(t));
            ilkIslemci.push_back(islemciMs() - cBas);
        }
        (void)dokum.suz({IslemTuru::hepsi, {}, aranan.left(1)});
        for (qsizetype n = 2; n <= aranan.size(); ++n) {
            t.restart();
            (void)dokum.suz({IslemTuru::hepsi, {}, aranan.left(n)});
            sonraki.push_back(ms(t));
        }
        const auto a1 = ekran_olcumu::ozet(ilk);
        const auto a2 = ekran_olcumu::ozet(sonraki);
        std::printf("Arama bir yıl, ilk tuş: ortanca %.1f ms, en çok %.1f ms, işlemci ortanca %.1f ms\n", a1.ortanca,
                    a1.enCok, ekran_olcumu::ozet(ilkIslemci).ortanca);
        std::printf("Arama bir yıl, sonraki tuşlar: ortanca %.1f ms, en çok %.1f ms\n", a2.ortanca, a2.enCok);
    }

    // The screen: opening on a period and redrawing, painting included.
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    IslemDokumuScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    bekle(5);
    for (const auto& dn : donemler) {
        std::vector<double> l, c;
        for (int i = 0; i < 7; ++i) {
            const double cBas = islemciMs();
            t.restart();
            ekran.aralikSec(HazirAralik::ozel, ortak::Aralik{dn.bas, simdi.addSecs(i + 1)});
            bekle(2);
            l.push_back(ms(t));
            c.push_back(islemciMs() - cBas);
        }
        const auto o = ekran_olcumu::ozet(l);
        std::printf("Ekran (%s): ortanca %.1f ms, en çok %.1f ms, işlemci ortanca %.1f ms\n", dn.ad, o.ortanca,
                    o.enCok, ekran_olcumu::ozet(c).ortanca);
    }
    // A keystroke in the search field over a year, painting included: the
    // field takes the focus, a quarter of a second passes, the typing starts.
    ekran.aralikSec(HazirAralik::ozel, ortak::Aralik{simdi.addDays(-365), simdi});
    bekle(2);
    ekran.aramaKutusu()->setFocus();
    QApplication::setActiveWindow(&ekran);
    {
        QElapsedTimer bekleme;
        bekleme.start();
        while (bekleme.elapsed() < 250)
            bekle();
    }
    {
        std::vector<double> l, c;
        const QString aranan = QStringLiteral("ps 12 kol");
        for (qsizetype n = 1; n <= aranan.size(); ++n) {
            const double cBas = islemciMs();
            t.restart();
            ekran.aramaKutusu()->setText(aranan.left(n));
            bekle(2);
            l.push_back(ms(t));
            c.push_back(islemciMs() - cBas);
        }
        const auto o = ekran_olcumu::ozet(l);
        const auto oc = ekran_olcumu::ozet(c);
        std::printf("Ekran araması bir yıl, tuş başına: ortanca %.1f ms, en çok %.1f ms; işlemci ortanca %.1f ms, "
                    "en çok %.1f ms\n",
                    o.ortanca, o.enCok, oc.ortanca, oc.enCok);
        ekran.aramaAyarla(QString());
        bekle(2);
    }

    const int once = ekran.yenilemeSayisi();
    t.restart();
    for (int i = 0; i < 100; ++i)
        Q_EMIT d->degisti();
    bekle(2);
    std::printf("100 bildirim (bir yıl): %d yeniden çizim, %.1f ms\n", ekran.yenilemeSayisi() - once, ms(t));
    return 0;
}
