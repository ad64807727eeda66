// The cashier floor on the busy venue's three years: 60 visible stations
// (the generated 40 consoles plus 10 PCs and 10 billiard tables), 45 of them
// running in every state, 4 token machines, three years of appointments.
// Measures, offscreen at 1920 × 1080, what one redraw costs the event loop
// (the 15-second tick and a store notification, painting included) and what
// a burst of 100 notifications costs, in the sectioned grid, the sectioned
// floor plan and the single plan being edited; then a card carried over the
// plan being edited while the store notifies and the clock ticks, which
// must lay nothing out again until the drop.
//   QT_QPA_PLATFORM=offscreen dare_zemin_olcumu

#include "../ekran_olcumu.h"
#include "../uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/kroki_alani.h"
#include "features/dare/sag_panel.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using ekran_olcumu::bekle;
using ekran_olcumu::Ozet;
using ekran_olcumu::ozet;

double msGecen(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The thread's CPU time: on a loaded machine the wall time also counts the
// waits for a core.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Ticks, notifications, a burst and whole paints of the floor as it stands.
void olc(const char* ad, DareScreen& zemin, DareStore& d, const QString& emanetMasasi)
{
    QElapsedTimer t;
    std::vector<double> tikler, tikCpu, bildirimler;
    for (int i = 0; i < 60; ++i) {
        saat::ilerletSn(15);
        t.restart();
        const double c = cpuMs();
        zemin.tik();
        bekle();
        tikler.push_back(msGecen(t));
        tikCpu.push_back(cpuMs() - c);
    }
    for (int i = 0; i < 60; ++i) {
        // A new deposit each time: one already held is refused unnoticed.
        DareIslemleri::emanetEkle(d, emanetMasasi, QString::fromUtf8(ad) + QStringLiteral(" · kimlik %1").arg(i));
        t.restart();
        bekle();
        bildirimler.push_back(msGecen(t));
    }
    const int once = zemin.yenilemeSayisi();
    t.restart();
    for (int i = 0; i < 100; ++i)
        Q_EMIT d.degisti();
    bekle();
    const double patlama = msGecen(t);
    const int patlamaYenileme = zemin.yenilemeSayisi() - once;

    // A full paint of the floor, every card drawn.
    std::vector<double> tamBoyama;
    for (int i = 0; i < 20; ++i) {
        t.restart();
        zemin.repaint();
        tamBoyama.push_back(msGecen(t));
    }

    const Ozet a1 = ozet(tikler), a1c = ozet(tikCpu), a2 = ozet(bildirimler), a3 = ozet(tamBoyama);
    std::printf("[%s]\n", ad);
    std::printf("  15 s adımı (yeniden çizim dahil): ortanca %.2f ms, en çok %.2f ms (işlemci: %.2f / %.2f ms)\n",
                a1.ortanca, a1.enCok, a1c.ortanca, a1c.enCok);
    std::printf("  Depo bildirimi: ortanca %.2f ms, en çok %.2f ms\n", a2.ortanca, a2.enCok);
    std::printf("  Bütün zeminin boyanması: ortanca %.2f ms, en çok %.2f ms\n", a3.ortanca, a3.enCok);
    std::printf("  100 bildirim: %d yeniden çizim, %.2f ms\n", patlamaYenileme, patlama);
}

// A card carried over the plan being edited while the store notifies and the
// clock ticks, then dropped.
void suruklemeyiOlc(DareScreen& zemin, DareStore& d)
{
    KrokiAlani* plan = zemin.krokiler().first();
    KrokiHucresi* kaynak = plan->hucre(0, 0);
    QElapsedTimer t, basla;
    std::vector<double> adimlar;
    double baslangic = 0;
    int yenileme = 0, dizme = 0, yenilemeSonra = 0, dizmeSonra = 0;
    KrokiAlani::suruklemeYurutucu() = [&](QDrag* drag) {
        baslangic = msGecen(basla);
        yenileme = zemin.yenilemeSayisi();
        dizme = plan->dizmeSayisi();
        // The pointer crosses 200 cells; every tenth step the store
        // notifies and the clock ticks.
        KrokiHucresi* onceki = nullptr;
        for (int i = 0; i < 200; ++i) {
            KrokiHucresi* hucre = plan->hucre(i % plan->sutunSayisi(), (i / plan->sutunSayisi()) % plan->satirSayisi());
            t.restart();
            if (onceki) {
                QDragLeaveEvent cik;
                QCoreApplication::sendEvent(onceki, &cik);
            }
            QDragEnterEvent gir(QPoint(20, 20), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(hucre, &gir);
            QDragMoveEvent git(QPoint(30, 30), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(hucre, &git);
            if (i % 10 == 9) {
                DareIslemleri::emanetEkle(d, d.masalar.first().id, QStringLiteral("Sürükleme %1").arg(i));
                saat::ilerletSn(15);
                zemin.tik();
            }
            bekle();
            adimlar.push_back(msGecen(t));
            onceki = hucre;
        }
        yenilemeSonra = zemin.yenilemeSayisi();
        dizmeSonra = plan->dizmeSayisi();
        KrokiHucresi* hedef = plan->hucre(plan->sutunSayisi() - 1, 0);
        QDropEvent birak(QPointF(20, 20), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hedef, &birak);
        return Qt::MoveAction;
    };
    basla.start();
    QMouseEvent bas(QEvent::MouseButtonPress, QPointF(20, 20), kaynak->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kaynak, &bas);
    QMouseEvent hareket(QEvent::MouseMove, QPointF(40, 40), kaynak->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kaynak, &hareket);
    t.restart();
    bekle(3);
    const double birakma = msGecen(t);
    const Ozet a = ozet(adimlar);
    std::printf("[kroki: kart sürükleme]\n");
    std::printf("  Sürüklemenin başlaması (kartın kopyası): %.2f ms\n", baslangic);
    std::printf("  İmlecin bir hücreden geçmesi: ortanca %.2f ms, en çok %.2f ms\n", a.ortanca, a.enCok);
    std::printf("  Sürükleme boyunca: %d yeniden çizim, %d yerleşim (20 bildirim ve 20 adım)\n",
                yenilemeSonra - yenileme, dizmeSonra - dizme);
    std::printf("  Bırakma ve yeniden çizim: %.2f ms\n", birakma);
}

// The request panel with some 60 rows across its sections: alerts, stations
// out of order, client stations' calls and orders, member-app and QR
// requests, time warnings, open quick sales and a waiting list.
int paneliDoldur(DareStore& d, AppSettings& a, const Tarih& simdi)
{
    for (Modul m : {Modul::kacakOyun, Modul::qrMenu, Modul::musteriUygulamasi, Modul::bekleme, Modul::simulator})
        a.modulDegistir(m, true);
    const QList<Station> masalar = d.gorunenMasalar();
    QStringList bos, pcler;
    for (const Station& s : masalar) {
        if (!d.oturumlar.contains(s.id))
            bos << s.id;
        if (s.psType == QStringLiteral("PC"))
            pcler << s.id;
    }
    for (int i = 0; i < 4 && i < bos.size(); ++i)
        d.kacakUyarilari.insert(bos.at(i), KacakUyari{bos.at(i), simdi.addMins(-i - 2), QStringLiteral("Ekran açık")});
    for (int i = 6; i < 8 && i < bos.size(); ++i)
        d.bakimdakilerHam.insert(bos.at(i), i % 2 ? QStringLiteral("Kol arızalı") : QString());
    for (int i = 0; i < 2 && i + 4 < pcler.size(); ++i) {
        d.performansUyarilari.insert(pcler.at(i), QStringLiteral("CPU %1 °C").arg(90 + i));
        d.yasakliUyarilari.insert(pcler.at(i + 4), {QStringLiteral("hile%1.exe").arg(i), simdi.addMins(-i)});
    }
    for (int i = 0; i < 5; ++i) {
        d.simCagrilari.insert(masalar.at(i * 3).id, simdi.addMins(-i));
        SiraliHarita<QString, qint64> kalemler;
        kalemler.insert(d.urunler.at(i % d.urunler.size()).id, i + 1);
        kalemler.insert(d.urunler.at((i + 1) % d.urunler.size()).id, 1);
        d.simSiparisleri.push_back(SimSiparis{i + 1, masalar.at(i * 3 + 1).id, kalemler});
    }
    for (int i = 0; i < 4; ++i) {
        WuzIstek w;
        w.id = QStringLiteral("w%1").arg(i);
        w.tip = i % 2 ? QStringLiteral("masaBagla") : QStringLiteral("randevu");
        w.ad = QStringLiteral("Üye %1").arg(i);
        w.telefon = QStringLiteral("0532 000 00 0%1").arg(i);
        w.zaman = simdi.addMins(-i);
        w.veri = json::Object{{"masaId", masalar.at(i).id.toStdString()}, {"sureDk", 60}, {"kisi", 2},
                              {"baslangic", "2026-12-14T19:00:00"}};
        d.wuzIstekleri.push_back(w);
    }
    for (int i = 0; i < 6; ++i) {
        QrIstek q;
        q.id = QStringLiteral("q%1").arg(i);
        q.tip = i % 3 == 0 ? QStringLiteral("siparis") : i % 3 == 1 ? QStringLiteral("hesap") : QStringLiteral("garson");
        q.masa = masalar.at(i + 10).id;
        q.masaAdi = masalar.at(i + 10).name;
        q.kalemler.insert(d.urunler.at(i % d.urunler.size()).id, 2);
        q.notMetni = i % 2 ? QStringLiteral("Kasaya geleceğim") : QString();
        q.zaman = simdi.addMins(-i);
        d.qrIstekleri.push_back(q);
    }
    for (int i = 0; i < 3; ++i)
        DareIslemleri::hizliSatisAc(d);
    for (int i = 0; i < 5; ++i) {
        saat::sabitle(simdi.addMins(-5 * (i + 1)));
        SalonIslemleri::bekleyenEkle(d, QStringLiteral("Misafir %1").arg(i), 2 + i % 3);
    }
    saat::sabitle(simdi);
    Q_EMIT d.degisti();
    int satir = 0;
    for (const PanelBolumu& b : sag_panel::bolumler(d, simdi, panel_kaynaklari::Kaynaklar{}))
        satir += int(b.satirlar.size());
    return satir;
}

// The panel's own rebuild when its rows change: each step a QR request
// goes and another comes, so a row is made and one is thrown away.
void paneliOlc(DareScreen& zemin, DareStore& d)
{
    auto* panel = qobject_cast<SagPanel*>(zemin.sagPanel());
    if (!panel)
        return;
    QElapsedTimer t;
    std::vector<double> ayni, degisen;
    for (int i = 0; i < 60; ++i) {
        t.restart();
        panel->yenile(zemin.now());
        ayni.push_back(msGecen(t));
    }
    for (int i = 0; i < 60; ++i) {
        QrIstek q = d.qrIstekleri.front();
        d.qrIstekleri.erase(d.qrIstekleri.begin());
        q.id = QStringLiteral("yeni%1").arg(i);
        d.qrIstekleri.push_back(q);
        t.restart();
        panel->yenile(zemin.now());
        bekle();
        degisen.push_back(msGecen(t));
    }
    const Ozet a1 = ozet(ayni), a2 = ozet(degisen);
    std::printf("[sağ panel]\n");
    std::printf("  Değişmeyen panelin yeniden kurulması: ortanca %.2f ms, en çok %.2f ms\n", a1.ortanca, a1.enCok);
    std::printf("  Bir satır gidip biri gelince (boyama dahil): ortanca %.2f ms, en çok %.2f ms\n", a2.ortanca,
                a2.enCok);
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
    a.paket = Paket::multi;
    for (Modul m : {Modul::randevu, Modul::arizaBakim, Modul::oyunTakibi, Modul::masaAktar, Modul::hesapBirlestir})
        a.modulDegistir(m, true);
    a.secili = a.kullanicilar[0];
    d->ayarlar = &a;
    for (int i = 1; i <= 10; ++i) {
        Station pc;
        pc.id = QStringLiteral("pc%1").arg(i);
        pc.name = QStringLiteral("PC %1").arg(i, 2, 10, QChar(u'0'));
        pc.psType = QStringLiteral("PC");
        pc.alan = QStringLiteral("Net");
        d->masalar << pc;
        Station b;
        b.id = QStringLiteral("b%1").arg(i);
        b.name = QStringLiteral("Masa %1").arg(i);
        b.psType = i % 3 == 0 ? QStringLiteral("Snooker") : QStringLiteral("Pool");
        b.alan = QStringLiteral("Bilardo");
        d->masalar << b;
    }
    // Ten appointments a day over the three years, some of them today.
    std::vector<Randevu> randevular;
    for (int g = -1100; g <= 1; ++g)
        for (int k = 0; k < 10; ++k) {
            Randevu r;
            r.id = QStringLiteral("r%1_%2").arg(g).arg(k);
            r.ad = QStringLiteral("Misafir %1").arg(k);
            r.baslangic = simdi.addDays(g).addMins(k * 60 - 300);
            r.masaId = d->masalar.at((k * 7 + g + 1100) % d->masalar.size()).id;
            r.durum = g < 0 ? RandevuDurumu::geldi : RandevuDurumu::bekliyor;
            randevular.push_back(r);
        }
    d->randevular.ata(std::move(randevular));
    const QList<Station> masalar = d->masalar;
    for (int i = 0; i < 45; ++i) {
        const Station& s = masalar.at(i * 60 / 45 % masalar.size());
        DareIslemleri::AcilisSecenekleri o;
        o.now = simdi.addMins(-(10 + i * 4));
        const std::optional<qint64> plan = i % 4 == 3 ? std::nullopt : std::optional<qint64>(60 + (i % 3) * 30);
        DareIslemleri::openSession(*d, s, 2, i % 2 ? std::optional<QString>() : d->oyunlar.first().id, plan, o);
        if (i % 9 == 4)
            DareIslemleri::duraklat(*d, s.id, simdi.addMins(-3));
        if (i % 11 == 5)
            DareIslemleri::stopForBill(*d, s.id, simdi.addMins(-2));
    }
    std::printf("Hazırlık: %lld ms, %d istasyon, %lld açık oturum, %lld kapanmış hesap, %lld randevu\n",
                t.elapsed(), int(d->gorunenMasalar().size()), qlonglong(d->oturumlar.size()),
                qlonglong(d->hesaplar.size()), qlonglong(d->randevular.size()));

    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::multi)).uygula();
    DareScreen zemin(*d);
    zemin.resize(1920, 1080);
    zemin.show();
    for (int i = 0; i < 5; ++i)
        bekle();

    // Four token machines that sold today.
    a.modulDegistir(Modul::jeton, true);
    for (int i = 1; i <= 4; ++i)
        d->jetonMakineleri.ekle(
            JetonMakine{QStringLiteral("j%1").arg(i), QStringLiteral("Jeton makinesi %1").arg(i), 500 * i});
    for (int i = 1; i <= 4; ++i)
        SalonIslemleri::jetonSat(*d, QStringLiteral("j%1").arg(i), 10 * i, PayMethod::nakit);
    bekle();
    std::printf("Bölümlü ızgara: %d bölüm, kart boyutu %s\n", int(zemin.bolumBasliklari().size()),
                json::enumAdi(zemin.kartBoyutu()).toUtf8().constData());
    olc("bölümlü ızgara", zemin, *d, masalar.at(0).id);

    a.modulDegistir(Modul::gorselSalon, true);
    a.bildir();
    bekle();
    std::printf("Kroki: %d bölüm, kart boyutu %s\n", int(zemin.krokiler().size()),
                json::enumAdi(zemin.kartBoyutu()).toUtf8().constData());
    olc("bölümlü kroki", zemin, *d, masalar.at(0).id);

    zemin.duzenleDugmesi()->click();
    bekle();
    olc("kroki düzenleme (tek kroki, 64 kart)", zemin, *d, masalar.at(0).id);
    suruklemeyiOlc(zemin, *d);

    // Back to the sectioned grid, with the request panel full.
    zemin.duzenleDugmesi()->click();
    a.modulDegistir(Modul::gorselSalon, false);
    bekle();
    const int satir = paneliDoldur(*d, a, saat::simdi());
    bekle();
    std::printf("Sağ panel: %d satır\n", satir);
    olc("bölümlü ızgara ve dolu sağ panel", zemin, *d, masalar.at(0).id);
    paneliOlc(zemin, *d);
    return 0;
}
