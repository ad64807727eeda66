// Measures the start-up load of a data file in a process of its own, so
// that the peak memory is that of the load alone.
//   dare_yukleme_olcumu uret DOSYA [GUN]
//                                      write the generated store: three
//                                      years (1,100 days), or GUN days
//                                      (365: the one-year store)
//   dare_yukleme_olcumu cozumle DOSYA  parse only (the yardstick)
//   dare_yukleme_olcumu yukle DOSYA    parse and build the store
//   dare_yukleme_olcumu kayit KLASOR   start-up's own path: the keeper
//                                      loads KLASOR/veri.json

#include "../uc_yillik_store.h"

#include "data/kalici_kayit.h"
#include "data/uzun_listeler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

long tepeKb()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Resident memory now, from /proc (Linux); 0 elsewhere.
double simdikiMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alanlar = statm.readAll().split(' ');
    if (alanlar.size() < 2)
        return 0;
    return double(alanlar[1].toLongLong()) * 4096.0 / 1048576.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc != 3 && !(argc == 4 && QLatin1String(argv[1]) == QLatin1String("uret")))
        return 2;
    const QString kip = QString::fromUtf8(argv[1]);
    QFile dosya(QString::fromUtf8(argv[2]));
    if (kip == QLatin1String("uret")) {
        const int gun = argc == 4 ? std::atoi(argv[3]) : 1100;
        if (gun <= 0)
            return 2;
        auto d = ucYillikStore(gun);
        json::Object belge;
        belge["program"] = "zelvanto PS Dare";
        belge["dare"] = d->toJson();
        const std::string metin = json::yaz(belge);
        if (!dosya.open(QIODevice::WriteOnly))
            return 1;
        dosya.write(metin.data(), qint64(metin.size()));
        std::printf("yazildi: %.1f MB, %lld kapali hesap\n", double(metin.size()) / 1e6, qlonglong(d->hesaplar.size()));
        return 0;
    }
    if (kip == QLatin1String("kayit")) {
        auto kayit = KaliciKayit::ac(QString::fromUtf8(argv[2]));
        if (!kayit)
            return 1;
        QElapsedTimer sure;
        sure.start();
        std::unique_ptr<DareStore> d;
        double agacMb = 0, agacTepeMb = 0;
        qint64 cozumMs = 0;
        // As start-up reads it: the long ledgers become records as the file is read.
        UzunListeler uzun;
        auto y = kayit->yukle(
            [&](json::Object& dare) {
                agacMb = simdikiMb();
                agacTepeMb = double(tepeKb()) / 1024.0;
                cozumMs = sure.elapsed();
                d = DareStore::fromJson(std::move(dare), &uzun);
                return bool(d);
            },
            &uzun);
        y.reset();
        const QFileInfo bilgi(kayit->dosya());
        // MB here are MiB, as the kernel counts them; the file in both.
        const double dosyaMib = double(bilgi.size()) / 1048576.0;
        std::printf("acilis yuklemesi: %lld ms (belge %lld ms), tepe bellek %.0f MB (%.2f x dosya; belge okunana "
                    "kadar %.0f MB), belge okununca %.0f MB, yuklendikten sonra %.0f MB (%.2f x; dosya %.0f MB), "
                    "%lld hesap\n",
                    qlonglong(sure.elapsed()), qlonglong(cozumMs), double(tepeKb()) / 1024.0,
                    double(tepeKb()) / 1024.0 / dosyaMib, agacTepeMb, agacMb, simdikiMb(), simdikiMb() / dosyaMib,
                    dosyaMib, qlonglong(d ? d->hesaplar.size() : 0));
        return 0;
    }
    if (!dosya.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray ham = dosya.readAll();
    const long onceKb = tepeKb();
    QElapsedTimer sure;
    sure.start();
    auto v = json::coz(std::string_view(ham.constData(), std::size_t(ham.size())));
    if (!v || !v->is_object())
        return 1;
    const qint64 cozumMs = sure.elapsed();
    if (kip == QLatin1String("cozumle")) {
        std::printf("cozumleme: %lld ms, tepe bellek %.0f MB (dosya %.0f MB)\n", qlonglong(cozumMs), double(tepeKb()) / 1024.0,
                    double(ham.size()) / 1e6);
        return 0;
    }
    json::Object dare = std::move(v->get_object()["dare"].as_object());
    v.reset();
    auto d = DareStore::fromJson(std::move(dare));
    const qint64 toplamMs = sure.elapsed();
    std::printf("yukleme: %lld ms (cozumleme %lld ms), tepe bellek %.0f MB (okumadan once %.0f MB, dosya %.0f MB), "
                "yuklendikten sonra %.0f MB, %lld hesap\n",
                qlonglong(toplamMs), qlonglong(cozumMs), double(tepeKb()) / 1024.0, double(onceKb) / 1024.0,
                double(ham.size()) / 1e6, simdikiMb(), qlonglong(d->hesaplar.size()));
    return 0;
}
