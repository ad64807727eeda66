// The bill screen on the busy venue's three years, offscreen at 1920 × 1080:
// a running session whose bill holds 200 product lines, among 1,000
// products. Measures what the one-second tick costs the event loop
// (painting included), what one store notification costs, and what one
// keystroke in the product search costs. Each step runs the event loop
// until it is idle, so the repaint of what changed is counted with it.
//   QT_QPA_PLATFORM=offscreen dare_hesap_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/hesap/hesap_screen.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using ekran_olcumu::bekle;
using ekran_olcumu::Ozet;
using ekran_olcumu::ozet;

void tusla(QWidget* w, int tus, const QString& metin)
{
    QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier, metin);
    QApplication::sendEvent(w, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier, metin);
    QApplication::sendEvent(w, &birak);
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
    a.secili = a.kullanicilar[0];
    a.modulDegistir(Modul::barkod, true);
    d->ayarlar = &a;
    // A thousand products in ten categories, a fifth of them quick buttons.
    static const char* const adlar[] = {"Kola", "Ayran", "Çay", "Tost", "Cips", "Gofret", "Su", "Soda", "Kahve",
                                        "Meyve suyu"};
    for (qsizetype i = d->urunler.size(); i < 1000; ++i) {
        Product p;
        p.id = QStringLiteral("b%1").arg(i);
        p.name = QString::fromUtf8(adlar[i % 10]) + QStringLiteral(" %1").arg(i);
        p.price = 1500 + (i % 40) * 250;
        p.kategori = QStringLiteral("Kategori %1").arg(i % 10);
        p.barkod = QStringLiteral("869%1").arg(100000 + i);
        p.stokTakibi = false;
        p.hizli = i % 5 == 0;
        d->urunler << p;
    }
    const Station masa = d->masalar.first();
    DareIslemleri::AcilisSecenekleri o;
    o.now = simdi.addMins(-50);
    DareIslemleri::openSession(*d, masa, 2, std::nullopt, 120, o);
    for (int i = 0; i < 200; ++i)
        DareIslemleri::urunEkle(*d, masa.id, d->urunler.at(i * 37 % 1000), QStringLiteral("ölçüm"));
    std::printf("Hazırlık: %lld ms, %lld ürün, hesapta %lld kalem, %lld kapanmış hesap\n", t.elapsed(),
                qlonglong(d->urunler.size()), qlonglong(DareIslemleri::sessionOf(*d, masa.id)->bill.lines().size()),
                qlonglong(d->hesaplar.size()));

    zelvantoTheme(Parlaklik::acik).uygula();
    HesapScreen ekran(*d, a, masa.id);
    ekran.resize(1920, 1080);
    ekran.show();
    for (int i = 0; i < 5; ++i)
        bekle();

    // The tick: the running figures move, the 200 lines stay.
    std::vector<double> tikler;
    const int cizim = ekran.cizimSayisi();
    for (int i = 0; i < 60; ++i) {
        saat::ilerletSn(1);
        t.restart();
        ekran.tik();
        bekle();
        tikler.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const int tikCizimi = ekran.cizimSayisi() - cizim;

    // A store notification redraws the bill.
    std::vector<double> bildirimler;
    for (int i = 0; i < 20; ++i) {
        DareIslemleri::emanetEkle(*d, masa.id, QStringLiteral("Kimlik %1").arg(i));
        t.restart();
        bekle();
        bildirimler.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // Typing in the product search: each key filters the 1,000 tiles.
    QLineEdit* arama = ekran.hizliEklePaneli()->aramaKutusu();
    arama->setFocus();
    std::vector<double> tuslar;
    std::vector<int> gorunen;
    for (int tur = 0; tur < 10; ++tur) {
        for (const QChar c : QStringLiteral("kola 1")) {
            t.restart();
            tusla(arama, 0, QString(c));
            bekle();
            tuslar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        gorunen.push_back(int(ekran.hizliEklePaneli()->gorunenKarolar().size()));
        for (int i = 0; i < 6; ++i) {
            t.restart();
            tusla(arama, Qt::Key_Backspace, QString());
            bekle();
            tuslar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }

    // The first key after opening pays for laying out the search state once.
    const double ilkTus = tuslar.front();
    tuslar.erase(tuslar.begin());
    const Ozet a1 = ozet(tikler), a2 = ozet(bildirimler), a3 = ozet(tuslar);
    std::printf("1 s adımı (boyama dahil, 200 kalem): ortanca %.2f ms, en çok %.2f ms, kalemler %d kez çizildi\n",
                a1.ortanca, a1.enCok, tikCizimi);
    std::printf("Depo bildirimi (200 kalem yeniden): ortanca %.2f ms, en çok %.2f ms\n", a2.ortanca, a2.enCok);
    std::printf("Ürün aramasında bir tuş (1.000 ürün): ortanca %.2f ms, en çok %.2f ms, açılıştan sonraki ilk tuş "
                "%.2f ms (\"kola 1\" ile %d karo)\n",
                a3.ortanca, a3.enCok, ilkTus, gorunen.front());
    return 0;
}
