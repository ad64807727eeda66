// The cloud link on the busy venue's three years with 60 stations, against
// the fake cloud on a thread of its own over loopback: one forced backup
// (its wall time, and what it costs the event loop: the longest single
// step and the sum of all steps, read from the gaps of a 1 ms timer), and
// one live pass (its steps on the event loop, and its wall time); then the
// record of answered requests at its bound, listed by the link's polls, as
// saves of the data file's change log.
//   dare_bulut_olcumu

#include "sahte_bulut.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/kayit_gunlugu.h"
#include "data/net/bulut.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/islem_kapisi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

qint64 isParcacigiCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

// Watches the event loop: a 1 ms timer whose late ticks are time the loop
// spent elsewhere.
struct DonguBekcisi
{
    QTimer t;
    QElapsedTimer saat;
    qint64 son = 0;
    qint64 enUzunUs = 0;
    qint64 toplamUs = 0;

    DonguBekcisi()
    {
        t.setInterval(1);
        t.setTimerType(Qt::PreciseTimer);
        QObject::connect(&t, &QTimer::timeout, [this] {
            const qint64 simdi = saat.nsecsElapsed() / 1000;
            const qint64 gecikme = simdi - son - 1000;
            if (gecikme > 0) {
                enUzunUs = std::max(enUzunUs, gecikme);
                toplamUs += gecikme;
            }
            son = simdi;
        });
    }
    void basla()
    {
        enUzunUs = toplamUs = 0;
        saat.start();
        son = 0;
        t.start();
    }
    void ekle(qint64 us)
    {
        enUzunUs = std::max(enUzunUs, us);
        toplamUs += us;
    }
};

// The record of answered requests at its bound: 10,000 answers, a guest's
// QR request and a member's in turn, one every three seconds, each under a
// cloud document's 20-character id. An hour after the last, the link's
// polls (QR every 5 s, members every 8 s) list every answer of their kind
// on record, for ten minutes; an hour after that again, all but the oldest
// of each kind (its request no longer in the cloud). The keeper saves after
// each poll: the saves' sizes (the change log's records), how many went
// over 64 KB, each poll's time, and the last second of the ten minutes
// that still wrote.
void cevaplananOlc(DareStore& d)
{
    using namespace BulutGidenIslemleri;
    kayit_gunlugu::SonDurum son;
    const auto kaydet = [&] { return kayit_gunlugu::kayitKur(d.degisiklikAl(), "{}", son).size(); };
    (void)kaydet();
    for (int i = 0; i < int(cevaplananSiniri); ++i) {
        const QString id = u"Kx%1"_s.arg(i, 18, 10, QLatin1Char('0'));
        cevaplandiYaz(d, i % 2 == 0 ? qrAnahtari(id) : wuzAnahtari(id));
        saat::ilerletSn(3);
    }
    (void)kaydet();
    for (const bool ilkiHaric : {false, true}) {
        saat::ilerletSn(3600);
        std::size_t enBuyuk = 0, toplam = 0;
        int kayit = 0, ustu = 0, sonYazan = 0;
        double enUzunMs = 0;
        for (int sn = 1; sn <= 600; ++sn) {
            saat::ilerletSn(1);
            for (const auto& [onEk, aralik] : {std::pair{u"qr:"_s, 5}, std::pair{u"wuz:"_s, 8}}) {
                if (sn % aralik != 0)
                    continue;
                QSet<QString> listelenen;
                bool ilk = true;
                for (const QString& k : d.bulutCevaplananlar.keys())
                    if (k.startsWith(onEk)) {
                        if (!(ilk && ilkiHaric))
                            listelenen.insert(k);
                        ilk = false;
                    }
                QElapsedTimer t;
                t.start();
                listelenenleriIsle(d, onEk, listelenen, true);
                enUzunMs = std::max(enUzunMs, double(t.nsecsElapsed()) / 1e6);
                const std::size_t boy = kaydet();
                if (boy == 0)
                    continue;
                ++kayit;
                toplam += boy;
                enBuyuk = std::max(enBuyuk, boy);
                ustu += boy > 64 * 1024 ? 1 : 0;
                sonYazan = sn;
            }
        }
        std::printf("answered requests, %s: %d saves, largest %zu B, %d over 64 KB, %zu B in all, last written "
                    "at second %d of 600, longest poll %.2f ms\n",
                    ilkiHaric ? "two hours on, all but the oldest of each kind listed" : "an hour on, all listed",
                    kayit, enBuyuk, ustu, toplam, sonYazan, enUzunMs);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    saat::sabitle(Tarih::yerel(2026, 12, 15, 21, 0));
    auto d = ucYillikStore();
    for (int i = int(d->masalar.size()); i < 60; ++i) {
        Station s = d->masalar[i % 10];
        s.id = u"ek"_s + QString::number(i);
        s.name = u"Ek "_s + QString::number(i);
        d->masalar << s;
    }
    AppSettings a;
    a.paket = Paket::multi;
    a.isletmeAdi = u"Çağ Salonu"_s;
    a.moduller[Modul::yoneticiUygulamasi] = true;
    a.moduller[Modul::ekDare] = true;
    d->ayarlar = &a;

    json::Object belge;
    belge["program"] = "zelvanto PS Dare";
    belge["kaydedildi"] = json::str(saat::simdi().iso());
    belge["dare"] = d->toJson();
    belge["ayarlar"] = a.toJson();
    const BelgeMetni metin = BelgeMetni::tek(json::yaz(json::Value(std::move(belge))));
    std::printf("snapshot: %.1f MB of JSON, %d stations\n", double(metin.boyut()) / 1e6, int(d->masalar.size()));

    QThread ip;
    ip.start();
    QObject baglam;
    baglam.moveToThread(&ip);
    SahteBulutSunucusu* sunucu = nullptr;
    QMetaObject::invokeMethod(&baglam, [&] {
        sunucu = new SahteBulutSunucusu;
        sunucu->idTokenlari[u"tok"_s] = u"u1"_s;
    }, Qt::BlockingQueuedConnection);

    QTemporaryDir veri;
    Bulut b(veri.path(), [&metin] { return metin; }, sunucu->adresler());
    b.store = d.get();
    b.cihazId = u"kasa1"_s;
    b.uid = u"u1"_s;
    b.yenileme = u"r"_s;
    b.idToken = u"tok"_s;
    b.tokenBitisi = saat::simdi().addSecs(3600);
    Bulut::Zamanlar z;
    z.baglantiMs = z.kisaMs = z.uzunMs = 300'000;
    b.zamanlariAyarla(z);

    DonguBekcisi bekci;
    for (int tur = 0; tur < 3; ++tur) {
        bool bitti = false;
        std::optional<QString> sonuc;
        bekci.basla();
        QElapsedTimer duvar;
        duvar.start();
        const qint64 cpu0 = isParcacigiCpuUs();
        QElapsedTimer cagri;
        cagri.start();
        b.yedekle(true, [&](const std::optional<QString>& s) {
            sonuc = s;
            bitti = true;
        });
        bekci.ekle(cagri.nsecsElapsed() / 1000);
        while (!bitti)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double duvarMs = double(duvar.nsecsElapsed()) / 1e6;
        const double cpuMs = double(isParcacigiCpuUs() - cpu0) / 1e3;
        bekci.t.stop();
        std::printf("backup %d: %s, wall %.0f ms, event loop: longest step %.2f ms, main thread's CPU %.0f ms "
                    "(the 1 ms watch timer included)\n",
                    tur, sonuc ? qPrintable(*sonuc) : "ok", duvarMs, double(bekci.enUzunUs) / 1e3, cpuMs);
    }

    // One live pass after the other, and the store's live summary alone;
    // the summary works out the open period since the last day-end.
    auto canliOlc = [&](const char* donem) {
        std::vector<double> adimlar, duvarlar;
        for (int tur = 0; tur < 7; ++tur) {
            for (int i = 0; i < 10; ++i)
                IslemKapisi::yoneticiyeBildir(*d, u"not"_s, json::Object{{"no", i}});
            bool bitti = false;
            QElapsedTimer t;
            t.start();
            b.canliGonder([&] { bitti = true; });
            adimlar.push_back(double(t.nsecsElapsed()) / 1e6);
            while (!bitti)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            duvarlar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::vector<double> ozet;
        for (int tur = 0; tur < 7; ++tur) {
            QElapsedTimer t;
            t.start();
            (void)d->canliDurum(saat::simdi());
            ozet.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(ozet.begin(), ozet.end());
        std::sort(adimlar.begin(), adimlar.end());
        std::sort(duvarlar.begin(), duvarlar.end());
        std::printf("%s: the store's live summary alone (DareStore::canliDurum) %.2f ms (median of 7)\n", donem,
                    ozet[3]);
        std::printf("%s: live pass (60 stations, 10 notifications): event loop %.2f ms (median of 7), wall %.1f ms\n",
                    donem, adimlar[3], duvarlar[3]);
    };
    canliOlc("no day-end in three years");
    // A venue closes its day every night: the open period is then the bills
    // since the last close, those of the last generated day.
    Tarih son = Tarih::yerel(2000, 1, 1);
    for (const KapaliHesap& h : d->hesaplar) {
        const Tarih t = json::jTarih(h.alan("closedAt"));
        if (t.isAfter(son))
            son = t;
    }
    GunSonu g;
    g.id = u"olcum-gun-sonu"_s;
    g.baslangic = son.toLocal().gunBasi().addDays(-1);
    g.bitis = son.toLocal().gunBasi();
    d->gunSonlari.ekle(g);
    canliOlc("the day closed the night before");
    cevaplananOlc(*d);

    QMetaObject::invokeMethod(&baglam, [&] { delete sunucu; }, Qt::BlockingQueuedConnection);
    ip.quit();
    ip.wait();
    return 0;
}
