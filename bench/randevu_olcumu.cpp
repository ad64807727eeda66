// The appointment screen on the busy venue's three years (40 stations): ten
// appointments a day behind it, 2,000 in the coming sixty days, and a full
// day today with every station booked and thirty sessions running.
// Measures, offscreen at 1920 × 1080, the redraw after a store notification
// (rebuilding and painting what is in sight) of the sixty-day list, of the
// day's timeline and of the month.
//   QT_QPA_PLATFORM=offscreen dare_randevu_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "features/randevu/randevu_screen.h"
#include "features/randevu/randevu_tablosu.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using ekran_olcumu::ozet;

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void randevular(DareStore& d, const Tarih& simdi)
{
    std::mt19937 rnd(42);
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    const QList<Station> masalar = d.masalar;
    std::vector<Randevu> l;
    auto ekle = [&](const Tarih& bas, const Station& m, RandevuDurumu durum) {
        Randevu r;
        r.id = QStringLiteral("r%1").arg(l.size());
        r.ad = QStringLiteral("Misafir %1").arg(zar(1, 9999));
        r.telefon = zar(0, 1) ? QStringLiteral("0532 %1").arg(zar(1000000, 9999999)) : QString();
        r.baslangic = bas;
        r.sureDk = 30 * zar(1, 6);
        r.masaId = m.id;
        r.alan = m.alan;
        r.kisi = zar(1, 6);
        r.kapora = zar(0, 3) == 0 ? 100 * 100 * zar(1, 5) : 0;
        if (r.kapora > 0)
            r.kaporaYontem = PayMethod::nakit;
        r.durum = durum;
        l.push_back(r);
    };
    const Tarih bugun = simdi.gunBasi();
    // Three years behind: ten a day, long settled.
    for (int g = 1100; g >= 1; --g)
        for (int i = 0; i < 10; ++i)
            ekle(bugun.addDays(-g).addMins(10 * 60 + 30 * zar(0, 26)), masalar[zar(0, int(masalar.size()) - 1)],
                 zar(0, 9) ? RandevuDurumu::geldi : RandevuDurumu::gelmedi);
    // Today: every station booked five times over.
    for (const Station& m : masalar)
        for (int i = 0; i < 5; ++i)
            ekle(bugun.addMins(10 * 60 + 180 * i), m, RandevuDurumu::bekliyor);
    // The coming sixty days: 2,000 in all.
    while (l.size() < std::size_t(1100 * 10 + masalar.size() * 5 + 2000))
        ekle(bugun.addDays(zar(1, 59)).addMins(10 * 60 + 30 * zar(0, 27)), masalar[zar(0, int(masalar.size()) - 1)],
             zar(0, 19) ? RandevuDurumu::bekliyor : RandevuDurumu::iptal);
    d.randevular.ata(std::move(l));
    for (int i = 0; i < 30 && i < masalar.size(); ++i)
        d.oturumlar.insert(masalar[i].id, Session(masalar[i], simdi.addMins(-zar(10, 200)), SessionConfig{},
                                                  zar(0, 1) ? std::optional<qint64>(60 * zar(1, 4)) : std::nullopt));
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
    AppSettings a;
    a.secili = a.kullanicilar[0];
    a.kilitli = false;
    d->ayarlar = &a;
    randevular(*d, simdi);
    std::printf("Hazırlık: %lld ms, %lld masa, %lld randevu, %lld hesap\n", t.elapsed(),
                qlonglong(d->masalar.size()), qlonglong(d->randevular.size()), qlonglong(d->hesaplar.size()));

    zelvantoTheme(Parlaklik::acik).uygula();
    auto* ekran = new RandevuScreen(*d, a);
    ekran->resize(1920, 1080);
    ekran->show();
    ekran_olcumu::bekle(2);

    using G = RandevuScreen::Gorunum;
    const std::pair<G, const char*> gorunumler[] = {
        {G::yaklasan, "60 gün (yaklaşanlar)"}, {G::gun, "gün çizelgesi"}, {G::hafta, "hafta"}, {G::ay, "ay"}};
    for (const auto& [g, ad] : gorunumler) {
        ekran->gorunumSec(g);
        ekran_olcumu::bekle(2);
        std::vector<double> sureler;
        for (int i = 0; i < 40; ++i) {
            t.restart();
            Q_EMIT d->degisti();
            ekran_olcumu::bekle(2);
            ekran->repaint();
            sureler.push_back(ms(t));
        }
        const auto o = ozet(sureler);
        std::printf("%-24s %5lld satır: yeniden çizim ortanca %.1f ms, en çok %.1f ms\n", ad,
                    qlonglong(ekran->tablo()->satirlar().size()), o.ortanca, o.enCok);
    }
    delete ekran;
    return 0;
}
