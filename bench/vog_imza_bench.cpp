// The check of one signed command of the owner's phone (signature, body,
// ids, age, applied window), and a whole poll's worth of them: 300 commands,
// the most one query fetches. The applied window holds 10,000 ids.

#include "core/json.h"
#include "core/vog_imza.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <QSet>

#include <memory>
#include <vector>

namespace {

struct Imzali
{
    QString id;
    json::Object alanlar;
};

struct Ortam
{
    QString anahtar;
    std::vector<Imzali> komutlar;
    QSet<QString> pencere;
};

const Ortam& ortam()
{
    static const Ortam o = [] {
        Ortam o;
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                              &EVP_PKEY_free);
        unsigned char ham[32];
        std::size_t n = sizeof ham;
        EVP_PKEY_get_raw_public_key(k.get(), ham, &n);
        o.anahtar = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(ham), 32).toBase64());
        const QString zaman = Tarih::yerel(2026, 5, 1, 11, 0).toUtc().iso();
        for (int i = 0; i < 300; ++i) {
            const QString id = QStringLiteral("k%1").arg(i);
            const QString govde = QStringLiteral(R"({"id":"%1","cihaz":"tel1","dare":"kasa1","zaman":{"$zaman":"%2"},)"
                                                 R"("tur":"urunKaydet","veri":{"urun":{"id":"u%3","name":"Kola 33 cl",)"
                                                 R"("price":3500,"kategori":"İçecek","stok":24}}})")
                                      .arg(id, zaman)
                                      .arg(i);
            const QByteArray m = govde.toUtf8();
            std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> b(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
            unsigned char imza[64];
            std::size_t il = sizeof imza;
            EVP_DigestSignInit(b.get(), nullptr, nullptr, nullptr, k.get());
            EVP_DigestSign(b.get(), imza, &il, reinterpret_cast<const unsigned char*>(m.data()), std::size_t(m.size()));
            json::Object a;
            a["durum"] = "yeni";
            a["dare"] = "kasa1";
            a["vogCihaz"] = "tel1";
            a["govde"] = json::str(govde);
            a["imza"] = json::str(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(imza), 64).toBase64()));
            o.komutlar.push_back({id, std::move(a)});
        }
        for (int i = 0; i < 10'000; ++i)
            o.pencere.insert(QStringLiteral("eski%1").arg(i));
        return o;
    }();
    return o;
}

void BM_VogKomutDogrula(benchmark::State& state)
{
    const Ortam& o = ortam();
    const Tarih simdi = Tarih::yerel(2026, 5, 1, 12, 0);
    const auto uygulandiMi = [&o](const QString& id) { return o.pencere.contains(id); };
    const std::size_t adet = std::size_t(state.range(0));
    for (auto _ : state)
        for (std::size_t i = 0; i < adet; ++i) {
            const VogImza::Karar k =
                VogImza::komutDogrula(o.anahtar, o.komutlar[i].alanlar, o.komutlar[i].id, QStringLiteral("kasa1"),
                                      uygulandiMi, simdi);
            if (!k.kabul())
                state.SkipWithError("komut reddedildi");
            benchmark::DoNotOptimize(k);
        }
    state.SetItemsProcessed(state.iterations() * qint64(adet));
}
BENCHMARK(BM_VogKomutDogrula)->Arg(1)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
