// The end-of-day screen on the busy venue's three years (165,000 closed
// bills): what one redraw costs the event loop, painting included, while
// the last day close is one day back and 31 days back, for a manager who
// sees the report; what a burst of notifications costs; and the redraw
// while the wrong-method warning lists the period's cash payments.
//   QT_QPA_PLATFORM=offscreen dare_gun_sonu_olcumu
// The wrong-method warning alone, with the last day close `gun` days back
// (0: none, the three years unclosed): the key that puts the card total over
// the expected one and the key after it, in time and memory. The program
// stops itself once its resident memory passes `sinirMb`.
//   QT_QPA_PLATFORM=offscreen dare_gun_sonu_olcumu uyari <gun> [sinirMb]

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/gun_sonu/sayim_paneli.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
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

// Resident memory now, in MiB.
double yerlesikMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> alanlar = f.readAll().split(' ');
    return double(alanlar.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The kernel's high-water mark of it, in MiB, and setting it back to now.
double tepeMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return double(satir.mid(6).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    return -1;
}

void tepeSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// What the program holds of the heap, in MiB.
double yigindaMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1048576.0;
}

// Ends the program once its resident memory passes `sinirMb`, saying how
// long the measured step had run by then.
class Bekci
{
public:
    explicit Bekci(double sinirMb) : _sinir(sinirMb)
    {
        _is = std::thread([this] {
            while (!_bitti) {
                const double mb = yerlesikMb();
                if (_sinir > 0 && mb > _sinir) {
                    std::printf("Bellek sınırı aşıldı: %.0f MiB > %.0f MiB, ölçülen adımın %.0f ms'sinde; "
                                "program durduruldu.\n",
                                mb, _sinir, double(simdiNs() - _adimBasi) / 1e6);
                    std::fflush(stdout);
                    std::_Exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Bekci()
    {
        _bitti = true;
        _is.join();
    }
    void adimBasladi() { _adimBasi = simdiNs(); }

private:
    static qint64 simdiNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    double _sinir;
    std::atomic<bool> _bitti{false};
    std::atomic<qint64> _adimBasi{simdiNs()};
    std::thread _is;
};

std::unique_ptr<DareStore> hazirla(AppSettings& a)
{
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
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
    return d;
}

// One key typed into the card box, timed until every posted event, painting
// included, has been handled; the memory around it.
void tusOlc(const char* ne, QLineEdit* alan, QChar c, SayimPaneli* p)
{
    const double yerlesikOnce = yerlesikMb(), yiginOnce = yigindaMb();
    tepeSifirla();
    const double tepeOnce = tepeMb();
    const double cBas = islemciMs();
    QElapsedTimer t;
    t.start();
    QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(alan, &bas);
    bekle();
    const double ms = double(t.nsecsElapsed()) / 1e6, islemci = islemciMs() - cBas;
    const double tepe = tepeMb();
    QWidget* u = p->yanlisTurUyarisi();
    const auto* liste = u ? u->findChild<QTableView*>(QStringLiteral("nakitOdemeler")) : nullptr;
    std::printf("%s: %.1f ms (işlemci %.1f ms); yerleşik bellek tepesi +%.1f MiB, sonra +%.1f MiB, yığında +%.1f MiB; "
                "uyarı %s, %d satır\n",
                ne, ms, islemci, tepe - std::max(tepeOnce, yerlesikOnce), yerlesikMb() - yerlesikOnce,
                yigindaMb() - yiginOnce, u ? "açık" : "yok", liste ? liste->model()->rowCount() : 0);
    std::fflush(stdout);
}

int uyariOlcumu(int gun, double sinirMb)
{
    const Tarih simdi = Tarih::yerel(2026, 11, 5, 3, 0);
    saat::sabitle(simdi);
    AppSettings a;
    auto d = hazirla(a);
    if (gun > 0)
        gunSonuEkle(*d, simdi.addDays(-gun));
    zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    GunSonuScreen ekran(*d, a);
    ekran.resize(1920, 1080);
    ekran.show();
    for (int i = 0; i < 5; ++i)
        bekle();
    // The cash short; the card total typed up to its last digit, still
    // under the expected one.
    SayimPaneli* p = ekran.sayimPaneli();
    p->nakitSayim()->yontemSec(NakitSayim::toplam);
    yaz(p->nakitSayim()->toplamKutusu()->alan(), QStringLiteral("100"));
    const QString kart = QString::number(RaporIslemleri::beklenenKart(*d) / 100 + 1);
    QLineEdit* alan = p->kartSatiri()->kutu()->alan();
    yaz(alan, kart.chopped(1));
    bekle();
    std::printf("Son gün sonu: %s; beklenen kart %s TL, yazılan %s TL; uyarı %s; yerleşik %.0f MiB\n",
                gun > 0 ? qPrintable(QString::number(gun) + QStringLiteral(" gün önce")) : "yok (üç yıl)",
                qPrintable(QString::number(RaporIslemleri::beklenenKart(*d) / 100)), qPrintable(kart),
                p->yanlisTurUyarisi() ? "açık" : "yok", yerlesikMb());
    std::fflush(stdout);
    Bekci bekci(sinirMb);
    bekci.adimBasladi();
    tusOlc("Kartı beklenenin üstüne çıkaran tuş", alan, kart.back(), p);
    bekci.adimBasladi();
    tusOlc("Bir tuş daha", alan, QLatin1Char('0'), p);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "uyari") == 0)
        return uyariOlcumu(std::atoi(argv[2]), argc >= 4 ? std::atof(argv[3]) : 0);
    // The night after the generated store's last day.
    const Tarih simdi = Tarih::yerel(2026, 11, 5, 3, 0);
    saat::sabitle(simdi);

    QElapsedTimer t;
    t.start();
    AppSettings a;
    auto d = hazirla(a);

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
