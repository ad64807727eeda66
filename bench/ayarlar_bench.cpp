// Cost of the PIN digest (one login check) and of loading a settings
// section whose users still carry plain PINs (each is converted once).

#include "data/app_settings.h"
#include "data/kullanici.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_PinDenetimi(benchmark::State& state)
{
    Kullanici k;
    k.pinAyarla(u"4821"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(k.pinDogru(u"4821"_s));
}
BENCHMARK(BM_PinDenetimi)->Unit(benchmark::kMillisecond);

void BM_AyarlarOkuma(benchmark::State& state)
{
    AppSettings kaynak;
    const json::Object ozetli = kaynak.toJson();
    json::Object duz = ozetli;
    json::Array kullanicilar;
    for (int i = 0; i < 10; ++i) {
        json::Object u;
        u["id"] = json::str(QString(u"u"_s + QString::number(i)));
        u["ad"] = json::str(QString(u"Kişi "_s + QString::number(i)));
        u["pin"] = json::str(QString::number(1000 + i));
        kullanicilar.push_back(std::move(u));
    }
    duz["kullanicilar"] = std::move(kullanicilar);
    const json::Object& belge = state.range(0) ? duz : ozetli;
    for (auto _ : state) {
        AppSettings a;
        a.yukle(belge);
        benchmark::DoNotOptimize(a.kullanicilar.size());
    }
}
// 0: users saved with digests; 1: ten users with plain PINs from an older file.
BENCHMARK(BM_AyarlarOkuma)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
