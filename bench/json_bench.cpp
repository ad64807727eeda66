// Reading and writing a large document with our JSON reader and writer: a
// generated 40 MB document shaped like a busy venue's closed bills.

#include "core/json.h"
#include "core/tarih.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& buyukBelge()
{
    static const std::string metin = [] {
        json::Array hesaplar;
        const Tarih bas = Tarih::yerel(2024, 1, 1, 10);
        std::string metin;
        for (int i = 0; metin.size() < 40u * 1024 * 1024; ++i) {
            json::Array satirlar;
            for (int k = 0; k < 5; ++k) {
                json::Object s;
                s["id"] = json::str(QStringLiteral("s_%1_%2").arg(i).arg(k));
                s["kind"] = "urun";
                s["ad"] = json::str(QStringLiteral("Çay büyük"));
                s["adet"] = k + 1;
                s["birimFiyat"] = 2500;
                s["oran"] = 12.5;
                satirlar.push_back(std::move(s));
            }
            json::Object h;
            h["id"] = json::str(QStringLiteral("h_%1").arg(i));
            h["istasyon"] = json::str(QStringLiteral("Masa %1").arg(i % 40));
            h["acilis"] = json::tarihYaz(bas.addMins(i * 7));
            h["kapanis"] = json::tarihYaz(bas.addMins(i * 7 + 95));
            h["lines"] = std::move(satirlar);
            h["payments"] = json::Array{json::Object{{"method", "nakit"}, {"amount", 15000}}};
            hesaplar.push_back(std::move(h));
            if (i % 1000 == 999)
                metin = json::yaz(json::Object{{"kapaliHesaplar", hesaplar}});
        }
        return metin;
    }();
    return metin;
}

void BM_JsonOku(benchmark::State& state)
{
    const std::string& metin = buyukBelge();
    for (auto _ : state) {
        auto v = json::coz(metin);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(metin.size()));
}
BENCHMARK(BM_JsonOku)->Unit(benchmark::kMillisecond);

// The codec's own parser on the same text, whose reals may be one last
// digit off: the yardstick of what reading them exactly costs.
void BM_JsonOkuBoost(benchmark::State& state)
{
    const std::string& metin = buyukBelge();
    boost::json::parse_options secenek;
    secenek.max_depth = 256;
    for (auto _ : state) {
        boost::json::error_code hata;
        auto v = boost::json::parse(metin, hata, {}, secenek);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(metin.size()));
}
BENCHMARK(BM_JsonOkuBoost)->Unit(benchmark::kMillisecond);

void BM_JsonYaz(benchmark::State& state)
{
    const json::Value v = *json::coz(buyukBelge());
    for (auto _ : state) {
        std::string s;
        s.reserve(buyukBelge().size());
        json::yaz(v, s);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buyukBelge().size()));
}
BENCHMARK(BM_JsonYaz)->Unit(benchmark::kMillisecond);

} // namespace
