// The rental income screen on a busy venue's three years with ten rented
// simulators (four firms, the three share models) and two of the venue's
// own: what one rebuild after a store change costs the event loop, painting
// included, on the current month and on a closed one.
//   QT_QPA_PLATFORM=offscreen dare_jova_gelir_gider_olcumu

#include "ekran_olcumu.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/jova/jova_gelir_gider_screen.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    // The generated bills run to early November 2026.
    const Tarih simdi = Tarih::yerel(2026, 11, 4, 18);
    saat::sabitle(simdi);
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    QHash<QString, QString> yeniId;
    QList<Station> masalar = d->masalar;
    for (int i = 0; i < 12; ++i) {
        Station& m = masalar[i];
        m.psType = QStringLiteral("Simülatör");
        if (i >= 10) {
            yeniId.insert(m.id, m.id);
            continue;
        }
        const QString kiraId = QStringLiteral("r%1").arg(i + 1);
        yeniId.insert(m.id, QStringLiteral("jova_") + kiraId);
        m.id = QStringLiteral("jova_") + kiraId;
        JovaKira k;
        k.id = kiraId;
        k.durum = QStringLiteral("aktif");
        k.firmaAd = QStringLiteral("Firma %1").arg(i % 4 + 1);
        k.firmaUid = QStringLiteral("f%1").arg(i % 4 + 1);
        k.makineAd = QStringLiteral("Sim %1").arg(i + 1);
        const char* modeller[] = {"yuzde", "sabit", "saatlik"};
        k.model = QString::fromLatin1(modeller[i % 3]);
        k.oran = i % 3 == 0 ? json::Value(37.5) : json::Value(std::int64_t(i % 3 == 1 ? 1500000 : 6000));
        k.baslangic = Tarih::yerel(2023, 11, 1);
        d->jovaKiralar.insert(kiraId, k);
    }
    d->masalar = masalar;
    for (KapaliHesap& h : d->hesaplar.hepsiniDuzenle()) {
        const auto it = yeniId.constFind(json::jStr(h.alan("masaId")));
        if (it == yeniId.cend())
            continue;
        h.duzenle([&](json::Object& k) {
            k["masaId"] = json::str(*it);
            k["cihaz"] = "Simülatör";
        });
    }
    // A payment to every firm in every month.
    for (int ay = 0; ay < 36; ++ay)
        for (int f = 1; f <= 4; ++f) {
            JovaKiraIslemleri::SimOdeme o;
            o.firma = QStringLiteral("Firma %1").arg(f);
            o.firmaUid = QStringLiteral("f%1").arg(f);
            o.tutar = 500000;
            o.tarih = Tarih::yerel(2023, 11 + ay, 5, 12);
            JovaKiraIslemleri::simOdemeKaydet(*d, o);
        }
    AppSettings a;
    a.paket = Paket::multi;
    Kullanici yonetici;
    yonetici.id = QStringLiteral("u1");
    yonetici.ad = QStringLiteral("Kerem");
    yonetici.rol = Rol::yonetici;
    a.kullanicilar = {yonetici};
    a.secili = yonetici;
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld hesap\n", t.elapsed(), qlonglong(d->hesaplar.size()));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::multi)).uygula();

    t.start();
    JovaGelirGiderScreen ekran(*d);
    ekran.resize(1600, 1000);
    ekran.show();
    ekran_olcumu::bekle(5);
    std::printf("İlk açılış (kapanmış aylar ilk kez): %.1f ms\n", double(t.nsecsElapsed()) / 1e6);

    // The store's part of one rebuild, without the widgets.
    {
        std::vector<double> l;
        for (int i = 0; i < 30; ++i) {
            t.start();
            auto satirlar = JovaKiraIslemleri::simGelirDetayi(*d, simdi);
            auto bakiyeler = JovaKiraIslemleri::simFirmaBakiyeleri(*d);
            for (const auto& [k, b] : bakiyeler)
                (void)JovaKiraIslemleri::simOdemeleriFirma(*d, k);
            l.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const auto o = ekran_olcumu::ozet(l);
        std::printf("Hesaplar (satırlar, bakiyeler, ödemeler): ortanca %.2f ms, en çok %.2f ms\n", o.ortanca, o.enCok);
    }
    // A change that the page does not show (a session's tick, a sale), and
    // one that it does: a payment recorded to a firm.
    int odemeNo = 0;
    auto olc = [&](const char* ne, bool sayfayiDegistirir) {
        std::vector<double> l;
        for (int i = 0; i < 30; ++i) {
            JovaKiraIslemleri::SimOdeme o;
            if (sayfayiDegistirir) {
                o.firma = QStringLiteral("Firma %1").arg(odemeNo % 4 + 1);
                o.firmaUid = QStringLiteral("f%1").arg(odemeNo % 4 + 1);
                o.tutar = 1000 + odemeNo++;
                o.tarih = simdi;
            }
            t.start();
            if (sayfayiDegistirir)
                JovaKiraIslemleri::simOdemeKaydet(*d, o);
            else
                Q_EMIT d->degisti();
            ekran_olcumu::bekle();
            ekran.repaint();
            l.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const auto o = ekran_olcumu::ozet(l);
        std::printf("%s: ortanca %.2f ms, en çok %.2f ms (%d çizim, %d kurulum)\n", ne, o.ortanca, o.enCok,
                    ekran.cizimSayisi(), ekran.kurulumSayisi());
    };
    olc("Bu ay, sayfada görünmeyen değişiklik", false);
    olc("Bu ay, yeni firma ödemesi (o firmanın paneli yeniden kurulur)", true);
    ekran.ayaGit(2);
    ekran_olcumu::bekle(3);
    olc("Kapanmış ay (Eylül), sayfada görünmeyen değişiklik", false);
    olc("Kapanmış ay (Eylül), yeni firma ödemesi (o firmanın paneli yeniden kurulur)", true);

    // Every panel built anew: the month changes back and forth.
    std::vector<double> l;
    for (int i = 0; i < 30; ++i) {
        t.start();
        ekran.ayaGit(i % 2 ? 2 : 3);
        ekran_olcumu::bekle();
        ekran.repaint();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const auto o = ekran_olcumu::ozet(l);
    std::printf("Ay değişince bütün paneller yeniden: ortanca %.2f ms, en çok %.2f ms\n", o.ortanca, o.enCok);
    return 0;
}
