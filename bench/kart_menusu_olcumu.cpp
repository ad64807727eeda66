// The card menu of a free station on the busy venue's three years,
// offscreen: what building its entries costs (the reopening entry and the
// payment correction look at the closed bills) and what opening the menu
// on screen costs, entries, painting and closing included. The venue takes
// its day end every night, so the open period is today's.
//   QT_QPA_PLATFORM=offscreen dare_kart_menusu_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/kart_menusu.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>

#include <cstdio>
#include <vector>

namespace {

using ekran_olcumu::bekle;
using ekran_olcumu::ozet;

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    const Tarih simdi = Tarih::yerel(2026, 12, 14, 18, 0);
    saat::sabitle(simdi);
    AppSettings a;
    a.secili = a.kullanicilar[0];
    for (Modul m : {Modul::arizaBakim, Modul::musteriKaydi, Modul::ucretsizKapatma})
        a.modulDegistir(m, true);
    d->ayarlar = &a;
    // Last night's day end.
    GunSonu g;
    g.id = QStringLiteral("gs-olcum");
    g.baslangic = Tarih::yerel(2026, 12, 13, 3, 0);
    g.bitis = Tarih::yerel(2026, 12, 14, 3, 0);
    d->gunSonlari.ekle(g);

    // Today's bills on the first station, the last closed a minute ago so
    // that it can be reopened.
    const Station masa = d->masalar.first();
    d->oturumlar.remove(masa.id);
    for (int i = 0; i < 6; ++i) {
        saat::sabitle(simdi.addMins(-300 + i * 50));
        DareIslemleri::openSession(*d, masa, 2, std::nullopt, 30);
        saat::sabitle(simdi.addMins(i == 5 ? -1 : -260 + i * 50));
        DareIslemleri::stopForBill(*d, masa.id);
        d->oturumlar.find(masa.id)->bill.payAll(PayMethod::kart);
        DareIslemleri::closeSession(*d, masa.id);
    }
    saat::sabitle(simdi);
    std::printf("Hazırlık: %lld ms, %lld kapanmış hesap\n", t.elapsed(), qlonglong(d->hesaplar.size()));

    // The first ask builds the index of closing times once.
    t.restart();
    QList<masa_islemleri::KartMenuOgesi> ogeler = masa_islemleri::kartMenusuOgeleri(*d, masa, simdi);
    const double ilk = ms(t);
    QStringList anahtarlar;
    for (const auto& o : ogeler)
        anahtarlar << o.anahtar;
    std::printf("Girdiler: %s\n", qPrintable(anahtarlar.join(u' ')));

    std::vector<double> girdiler;
    for (int i = 0; i < 200; ++i) {
        t.restart();
        ogeler = masa_islemleri::kartMenusuOgeleri(*d, masa, simdi);
        girdiler.push_back(ms(t));
    }

    // A bill closed elsewhere between two openings redoes the last run of
    // the index only.
    std::vector<double> kapanistanSonra;
    const Station baska = d->masalar.at(3);
    d->oturumlar.remove(baska.id);
    for (int i = 0; i < 20; ++i) {
        DareIslemleri::openSession(*d, baska, 2, std::nullopt, std::nullopt);
        DareIslemleri::urunEkle(*d, baska.id, d->urunler.first(), QStringLiteral("ölçüm"));
        DareIslemleri::stopForBill(*d, baska.id);
        d->oturumlar.find(baska.id)->bill.payAll(PayMethod::nakit);
        DareIslemleri::closeSession(*d, baska.id);
        t.restart();
        ogeler = masa_islemleri::kartMenusuOgeleri(*d, masa, simdi);
        kapanistanSonra.push_back(ms(t));
    }

    // The menu on screen: entries, the menu, painting, closing.
    zelvantoTheme(Parlaklik::acik).uygula();
    QWidget pencere;
    pencere.resize(1920, 1080);
    pencere.show();
    bekle(3);
    std::vector<double> acilis;
    for (int i = 0; i < 50; ++i) {
        t.restart();
        QMenu* m = masa_islemleri::kartMenusuYap(&pencere, masa_islemleri::kartMenusuOgeleri(*d, masa, simdi));
        m->popup(pencere.mapToGlobal(QPoint(400, 300)));
        bekle();
        m->repaint();
        acilis.push_back(ms(t));
        m->close();
        delete m;
        bekle();
    }

    // For comparison: the same two questions by reading every closed bill.
    std::vector<double> tamTarama;
    for (int i = 0; i < 20; ++i) {
        t.restart();
        int n = 0;
        for (const KapaliHesap& k : d->hesaplar)
            n += json::jStr(k.alan("masaId")) == masa.id;
        tamTarama.push_back(ms(t) * 2);
        if (n < 0)
            std::printf("-");
    }

    const auto g1 = ozet(girdiler), g2 = ozet(kapanistanSonra), g3 = ozet(acilis), g4 = ozet(tamTarama);
    std::printf("Boş masanın girdileri: ilk %.2f ms (kapanış dizini kurulur), sonra ortanca %.3f ms, en çok %.3f ms\n",
                ilk, g1.ortanca, g1.enCok);
    std::printf("Başka masada bir kapanıştan sonra: ortanca %.3f ms, en çok %.3f ms\n", g2.ortanca, g2.enCok);
    std::printf("Menünün açılışı (girdiler, menü, boyama): ortanca %.2f ms, en çok %.2f ms\n", g3.ortanca, g3.enCok);
    std::printf("Karşılaştırma, bütün kapanmış hesapları iki kez okumak: ortanca %.1f ms\n", g4.ortanca);
    return 0;
}
