// The pool-tablet server on the busy venue's three years.
//   dare_pool_olcumu
// BM_PoolSaniyesi: one tick of the server with 40 tablets paired over
// loopback, two at each of 20 billiard tables with a running session (half
// of them scoring a match), as the event loop pays for it: every table's
// status document built and sent to each of its tablets, since a running
// session's played time changes every second. The sockets' own writing
// happens outside the measured part.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/pool/qor_pool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int masaSayisi = 20;
constexpr int tabletSayisi = 2 * masaSayisi;

void BM_PoolSaniyesi(benchmark::State& state)
{
    saat::sabitle(Tarih::yerel(2026, 11, 5, 18, 0));
    std::unique_ptr<DareStore> d = ucYillikStore();
    AppSettings ayar;
    ayar.paket = Paket::multi;
    ayar.isletmeAdi = QStringLiteral("Atlas");
    ayar.moduller[Modul::qorPool] = true;
    d->ayarlar = &ayar;
    for (int i = 1; i <= masaSayisi; ++i) {
        Station s;
        s.id = QStringLiteral("bil%1").arg(i);
        s.name = QStringLiteral("Bilardo %1").arg(i);
        s.psType = i % 4 == 0 ? QStringLiteral("Snooker") : QStringLiteral("Pool");
        s.alan = QStringLiteral("Bilardo");
        d->masalar << s;
        d->poolKodlari.insert(s.id, QString::number(200000 + i));
        DareIslemleri::openSession(*d, *d->stationById(s.id), 1, std::nullopt,
                                   i % 2 ? std::optional<qint64>(120) : std::nullopt);
        if (i % 2) {
            const BilardoOyunu o = bilardoOyunlari(s.psType).first();
            BilardoOyuncu a, b;
            a.ad = QStringLiteral("Ali");
            b.ad = QStringLiteral("Veli");
            DareIslemleri::sessionOf(*d, s.id)->bilardo = BilardoMac(o.hedef, o, {a, b});
        }
    }

    QorPool sunucu(*d, ayar);
    QorPool::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = 0;
    ag.tik = std::chrono::hours(1);
    sunucu.agAyarla(ag);
    sunucu.kontrol();
    if (!sunucu.dinliyor()) {
        state.SkipWithError("port");
        return;
    }
    std::vector<std::unique_ptr<QWebSocket>> tabletler;
    for (int i = 0; i < tabletSayisi; ++i) {
        auto ws = std::make_unique<QWebSocket>();
        QWebSocket* w = ws.get();
        const int masa = i % masaSayisi + 1;
        QObject::connect(w, &QWebSocket::connected, [w, masa] {
            w->sendTextMessage(QStringLiteral(R"({"tip":"merhaba","kod":"%1"})").arg(200000 + masa));
        });
        w->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/pool").arg(sunucu.dinlenenPort())));
        tabletler.push_back(std::move(ws));
    }
    const auto bagli = [&] {
        qsizetype n = 0;
        for (const auto& l : sunucu.soketler())
            n += qsizetype(l.size());
        return n;
    };
    const QDeadlineTimer sure(20000);
    while (bagli() < tabletSayisi && !sure.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (bagli() < tabletSayisi) {
        state.SkipWithError("tablets did not pair");
        return;
    }
    for (auto _ : state) {
        saat::ilerletSn(1);
        sunucu.herkeseGonder();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PoolSaniyesi)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
