// The PC agent server on the busy venue's three years.
//   dare_ajan_olcumu
// BM_AjanSaniyesi: one second of the server's work with 60 agents paired
// over loopback (40 of them with a running session), as the event loop
// pays for it: the update push of every agent, the drop check and the
// notices. The sockets' own writing happens outside the measured part.
// BM_YetkiliDenetimi: the staff check's answer time for a salted 6-digit
// PIN when three managers have 6-digit PINs: the search over every PIN of
// that length (on a worker in the server) and the check that applies it.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/jova_istemci_islemleri.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int ajanSayisi = 60;

struct Salon
{
    Salon()
    {
        saat::sabitle(Tarih::yerel(2026, 11, 5, 18, 0));
        d = ucYillikStore();
        for (int i = 1; i <= ajanSayisi; ++i) {
            Station s;
            s.id = QStringLiteral("pc%1").arg(i);
            s.name = QStringLiteral("PC %1").arg(i);
            s.psType = QStringLiteral("PC");
            s.alan = QStringLiteral("Net");
            d->masalar << s;
            d->simKodlari.insert(s.id, QStringLiteral("%1").arg(100000 + i));
        }
        ayar.paket = Paket::multi;
        ayar.isletmeAdi = QStringLiteral("Atlas");
        for (Modul m : {Modul::simulator, Modul::uyeBakiyesi, Modul::usbUcret, Modul::performansTakibi,
                        Modul::masadanCikti, Modul::oyunMenusu, Modul::oturumTemizlik, Modul::yasakliProgram})
            ayar.moduller[m] = true;
        d->ayarlar = &ayar;
        for (int i = 1; i <= 40; ++i)
            DareIslemleri::openSession(*d, *d->stationById(QStringLiteral("pc%1").arg(i)), 1, std::nullopt,
                                       i % 2 ? std::optional<qint64>(120) : std::nullopt);
    }
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

void BM_AjanSaniyesi(benchmark::State& state)
{
    Salon s;
    JovaSunucu sunucu(*s.d);
    JovaSunucu::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = 0;
    ag.duyuruHedefi = QHostAddress::LocalHost;
    ag.tik = std::chrono::hours(1);
    sunucu.agAyarla(ag);
    if (!sunucu.baslat()) {
        state.SkipWithError("port");
        return;
    }
    std::vector<std::unique_ptr<QWebSocket>> ajanlar;
    for (int i = 1; i <= ajanSayisi; ++i) {
        auto ws = std::make_unique<QWebSocket>();
        QWebSocket* w = ws.get();
        QObject::connect(w, &QWebSocket::connected, [w, i] {
            w->sendTextMessage(QStringLiteral(R"({"tip":"merhaba","cihaz":"PC","kod":"%1"})").arg(100000 + i));
        });
        w->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/jova").arg(sunucu.dinlenenPort())));
        ajanlar.push_back(std::move(ws));
    }
    const QDeadlineTimer sure(20000);
    while (sunucu.bagliMasalar().size() < ajanSayisi && !sure.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (sunucu.bagliMasalar().size() < ajanSayisi) {
        state.SkipWithError("agents did not pair");
        return;
    }
    for (auto _ : state) {
        saat::ilerletSn(1);
        sunucu.saniye();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AjanSaniyesi)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_YetkiliDenetimi(benchmark::State& state)
{
    Salon s;
    QList<Kullanici> l;
    for (const char* pin : {"318274", "640051", "972613"}) {
        Kullanici k;
        k.id = QString::fromLatin1(pin);
        k.ad = QStringLiteral("Müdür ") + k.id;
        k.rol = Rol::mudur;
        k.pinAyarla(QString::fromLatin1(pin));
        l << k;
    }
    s.ayar.kullanicilar = l;
    const QList<int> haneler{6, 6, 6};
    for (auto _ : state) {
        const QString tuz = JovaSunucu::yeniTuz();
        const QString ozet = JovaSunucu::tuzluOzet(tuz, QStringLiteral("972613"));
        const std::optional<QString> pin = JovaSunucu::pinBul(tuz, ozet, haneler);
        const auto sonuc = JovaIstemciIslemleri::simYetkiliIslem(
            *s.d, QStringLiteral("pc1"), QString(), QStringLiteral("ayarlar"),
            [&](const Kullanici& k) { return pin && k.pinHane == pin->size() && k.pinDogru(*pin); });
        if (sonuc)
            state.SkipWithError("not allowed");
    }
}
BENCHMARK(BM_YetkiliDenetimi)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
