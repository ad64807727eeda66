// The tariff's "Gün ve saat" tab on the busy venue's three years with 200
// price rows and the empty-hour panel on: building the tab, a redraw after
// an edit of the working copy (which must not read the bills again), a
// redraw after a store notification (which does, over the last 28 days),
// and the suggestion analysis alone.
//   QT_QPA_PLATFORM=offscreen dare_gun_saat_olcumu

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/bos_saat_islemleri.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/fiyat/gun_saat_sekmesi.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void bekle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Ozet
{
    double ortanca, enCok;
};

Ozet olc(int kez, const std::function<void()>& is)
{
    std::vector<double> l;
    QElapsedTimer t;
    for (int i = 0; i < kez; ++i) {
        t.start();
        is();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(l.begin(), l.end());
    return {l[l.size() / 2], l.back()};
}

void yaz(const char* ne, const Ozet& o)
{
    std::printf("%s: ortanca %.2f ms, en çok %.2f ms\n", ne, o.ortanca, o.enCok);
}

// 200 rows of every shape the tab lists: kind and station prices, day and
// time windows, rooms, games, controller counts, campaign days.
QList<PriceRule> satirlar(const DareStore& d)
{
    QList<PriceRule> l;
    const QStringList turler = d.psTurleri();
    for (int i = 0; i < 200; ++i) {
        PriceRule r;
        r.id = QStringLiteral("r%1").arg(i);
        r.name = QStringLiteral("Satır %1").arg(i);
        r.hourlyRate = 10000 + 500 * (i % 20);
        if (i % 3 == 0)
            r.weekdays = {qint64(i % 7 + 1), qint64((i + 2) % 7 + 1)};
        if (i % 4 == 0) {
            r.startMinute = 60 * (i % 24);
            r.endMinute = 60 * ((i + 5) % 24);
        }
        if (i % 5 == 0 && !turler.isEmpty())
            r.psType = turler[i % turler.size()];
        if (i % 7 == 0)
            r.stationIds = {d.masalar[i % d.masalar.size()].id, d.masalar[(i + 3) % d.masalar.size()].id};
        if (i % 11 == 0 && !d.oyunlar.isEmpty())
            r.gameId = d.oyunlar[i % d.oyunlar.size()].id;
        if (i % 13 == 0)
            r.controllers = 1 + i % 4;
        if (i % 17 == 0)
            r.tarih = QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        l << r;
    }
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    // The morning after the generated store's last day.
    saat::sabitle(Tarih::yerel(2026, 11, 5, 10, 0));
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
    a.modulDegistir(Modul::bosSaat, true);
    d->ayarlar = &a;
    d->fiyatlariGuncelle(satirlar(*d), d->engine->settings(), d->engine->specialDays());
    std::printf("Hazırlık: %lld ms, %lld hesap, %lld fiyat satırı\n", t.elapsed(), qlonglong(d->hesaplar.size()),
                qlonglong(d->engine->rules().size()));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    const int kez = 20;
    const Ozet analiz = olc(kez, [&] { (void)BosSaatIslemleri::bosSaatOnerileri(*d); });
    const BosSaatSonucu sonuc = BosSaatIslemleri::bosSaatOnerileri(*d);
    std::printf("Öneri: %d gün, %lld öneri\n", sonuc.gunSayisi, qlonglong(sonuc.oneriler.size()));

    FiyatScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    bekle();
    // The whole tab built anew, as on opening it: only the way to it is
    // timed, from the light tab of the calculation rules.
    std::vector<double> acilis;
    for (int i = 0; i < kez; ++i) {
        ekran.sekmeSec(FiyatScreen::hesaplama);
        bekle();
        QElapsedTimer s;
        s.start();
        ekran.sekmeSec(FiyatScreen::gunVeSaat);
        bekle();
        acilis.push_back(double(s.nsecsElapsed()) / 1e6);
    }
    std::sort(acilis.begin(), acilis.end());
    const Ozet kurulum{acilis[acilis.size() / 2], acilis.back()};
    ekran.sekmeSec(FiyatScreen::gunVeSaat);
    bekle();
    auto* panel = ekran.findChild<BosSaatPaneli*>();
    const int hesapOnce = panel ? panel->hesapSayisi() : -1;
    // An edit of the working copy: one row's price changed.
    int n = 0;
    const Ozet duzenleme = olc(kez, [&] {
        QList<PriceRule> l = ekran.satirlar();
        l[0].hourlyRate = 10000 + 100 * (++n % 50);
        ekran.satirlariDegistir(l);
        bekle();
    });
    const int hesapSonra = panel ? panel->hesapSayisi() : -1;
    // A notification of the store (a sale elsewhere): the suggestions are
    // worked out again.
    const Ozet bildirim = olc(kez, [&] {
        Q_EMIT d->degisti();
        bekle();
    });

    yaz("Boş saat analizi (son 28 gün)", analiz);
    yaz("Sekmenin açılışı (200 satır, boş saat paneli), 1920×1080", kurulum);
    yaz("Çalışma kopyası düzenlemesinden sonra yeniden çizim", duzenleme);
    std::printf("  düzenlemeler sırasında analiz sayısı: %d\n", hesapSonra - hesapOnce);
    yaz("Mağaza bildiriminden sonra yeniden çizim (analiz dahil)", bildirim);
    return 0;
}
