// The end-of-day screen on the busy venue's three years (165,000 closed
// bills): what one redraw costs the event loop, painting included, while
// the last day close is one day back and 31 days back, for a manager who
// sees the report; what a burst of notifications costs; and the redraw
// while the wrong-method warning lists the period's cash payments.
//   QT_QPA_PLATFORM=offscreen dare_gun_sonu_olcumu

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/gun_sonu/sayim_paneli.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

void bekle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Median and worst of the event loop's wall time, and the median of the
// thread's CPU time: on a loaded machine the wall time also counts the
// waits for a core.
struct Ozet
{
    double ortanca, enCok, islemci;
};

double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Ozet ozet(std::vector<double> l, std::vector<double> c)
{
    std::sort(l.begin(), l.end());
    std::sort(c.begin(), c.end());
    return {l[l.size() / 2], l.back(), c[c.size() / 2]};
}

// Typed key by key, as the cashier does.
void yaz(QWidget* alan, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alan, &bas);
    }
}

void sil(QLineEdit* alan)
{
    alan->selectAll();
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(alan, &bas);
}

// Notifications one by one, each followed by its redraw and paint; before
// each, `degistir` changes the store (outside the time).
Ozet olc(DareStore& d, int kez, const std::function<void(int)>& degistir = {})
{
    QElapsedTimer t;
    std::vector<double> l, c;
    for (int i = 0; i < kez; ++i) {
        if (degistir)
            degistir(i);
        const double cBas = islemciMs();
        t.start();
        Q_EMIT d.degisti();
        bekle();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
        c.push_back(islemciMs() - cBas);
    }
    return ozet(l, c);
}

// One more bill closed a few minutes ago, as the cashier closes one while
// the screen is open.
void hesapKapandi(DareStore& d, const Tarih& simdi, int i)
{
    json::Object k = d.hesaplar[d.hesaplar.size() - 1 - i].nesne();
    k["id"] = json::str(QStringLiteral("B-%1").arg(i));
    k["closedAt"] = json::tarihYaz(simdi.addMins(-20).addSecs(i));
    d.hesaplar.ekle(std::move(k));
}

void gunSonuEkle(DareStore& d, const Tarih& bitis)
{
    GunSonu k;
    k.id = QStringLiteral("z%1").arg(bitis.ms());
    k.baslangic = bitis.addDays(-1);
    k.bitis = bitis;
    k.kasiyer = QStringLiteral("Kerem");
    k.ozet["devir"] = 50000;
    d.gunSonlari.ekle(k);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    // The night after the generated store's last day.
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
    a.fisTakibi = true;
    a.gunSonuSaatiAyarla(6 * 60);
    d->ayarlar = &a;
    std::printf("Hazırlık: %lld ms, %lld kapanmış hesap, %lld kasa hareketi\n", t.elapsed(),
                qlonglong(d->hesaplar.size()), qlonglong(d->dareHareketleri.size()));

    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();

    const int kez = 30;
    auto kapanan = [&](int i) { hesapKapandi(*d, simdi, i); };
    // Newest day close 31 days back, then a newer one a day back.
    gunSonuEkle(*d, simdi.addDays(-31));
    GunSonuScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    for (int i = 0; i < 5; ++i)
        bekle();
    const Ozet otuzBir = olc(*d, kez);
    const Ozet otuzBirHesap = olc(*d, kez, kapanan);

    // Mid-count with the cash short and the card over: the warning lists
    // every cash payment of the 31 days.
    SayimPaneli* p = ekran.sayimPaneli();
    p->nakitSayim()->yontemSec(NakitSayim::toplam);
    yaz(p->nakitSayim()->toplamKutusu()->alan(), QStringLiteral("100"));
    yaz(p->kartSatiri()->kutu()->alan(), QStringLiteral("9999999"));
    bekle();
    const bool uyariVar = p->yanlisTurUyarisi() != nullptr;
    const Ozet otuzBirUyari = olc(*d, 10, [&](int i) { hesapKapandi(*d, simdi, 100 + i); });
    sil(p->nakitSayim()->toplamKutusu()->alan());
    sil(p->kartSatiri()->kutu()->alan());
    bekle();

    gunSonuEkle(*d, simdi.addDays(-1));
    Q_EMIT d->degisti();
    bekle();
    const Ozet bir = olc(*d, kez);
    const Ozet birHesap = olc(*d, kez, [&](int i) { hesapKapandi(*d, simdi, 200 + i); });

    const int once = ekran.yenilemeSayisi();
    t.restart();
    for (int i = 0; i < 100; ++i)
        Q_EMIT d->degisti();
    bekle();
    const double patlama = double(t.nsecsElapsed()) / 1e6;
    const int patlamaYenileme = ekran.yenilemeSayisi() - once;

    auto yaz = [](const char* ne, const Ozet& o) {
        std::printf("%s: ortanca %.2f ms, en çok %.2f ms, işlemci ortanca %.2f ms\n", ne, o.ortanca, o.enCok,
                    o.islemci);
    };
    yaz("Son gün sonu 1 gün önce, dönemi değiştirmeyen bildirim", bir);
    yaz("Son gün sonu 1 gün önce, bir hesap kapandı", birHesap);
    yaz("Son gün sonu 31 gün önce, dönemi değiştirmeyen bildirim", otuzBir);
    yaz("Son gün sonu 31 gün önce, bir hesap kapandı", otuzBirHesap);
    std::printf("Yanlış tür uyarısı: %s\n", uyariVar ? "açık" : "YOK");
    yaz("31 gün, yanlış tür uyarısı açık, bir hesap kapandı", otuzBirUyari);
    std::printf("100 bildirim: %d yeniden çizim, %.2f ms\n", patlamaYenileme, patlama);
    return 0;
}
