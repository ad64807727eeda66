// Fuzz driver of the secondary-register server's pairing: the bytes are a
// request body as it arrived (possibly cut at the size limit, first byte
// odd), read and, when it reads, taken as a pairing attempt from one of a
// few addresses. Stops on memory and undefined-behaviour faults, and when
// the server breaks its promises: a body that does not read is refused
// before any code is compared, every answer is {"ok", "token", "ad",
// "isletme"} or {"hata"}, a pairing stores the token's digest only and
// gives the register no table, and the code is always six digits.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ek_dare_sunucusu.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Ortam
{
    Ortam()
    {
        static int argc = 1;
        static char ad[] = "fuzz_ek_kasa_eslesme";
        static char* argv[] = {ad, nullptr};
        app = new QCoreApplication(argc, argv);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        d = DareStore::demo();
        d->ayarlar = &ayar;
        ayar.ekDareKodu = QStringLiteral("123456");
        sunucu = new EkDareSunucusu(*d, ayar);
    }
    QCoreApplication* app;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    EkDareSunucusu* sunucu;
};

void dur(bool kosul)
{
    if (!kosul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static Ortam o;
    if (boy == 0)
        return 0;
    const bool tasti = veri[0] & 1;
    const QString adres = QStringLiteral("10.0.0.") + QString::number(veri[0] >> 5);
    const QByteArray govde(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    json::Object istek;
    try {
        istek = EkDareSunucusu::govdeOku(govde, tasti);
    } catch (const std::exception&) {
        return 0;
    }
    dur(!tasti);
    const qsizetype once = o.ayar.ekKasalar.size();
    const json::Object c = o.sunucu->eslestir(istek, adres);
    const json::Okuyucu j(c);
    if (c.contains("ok")) {
        dur(c.size() == 4 && j["ok"] == json::Value(true));
        const QString token = json::jStr(j["token"]);
        dur(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch());
        dur(o.ayar.ekKasalar.size() == once + 1);
        const EkDareCihazi& k = o.ayar.ekKasalar.last();
        dur(k.tokenOzeti == EkDareCihazi::tokenOzetiYap(token) && k.masalar && k.masalar->isEmpty());
        dur(!k.ad.isEmpty() && k.ad == k.ad.trimmed());
        // The next input gets a code it can guess.
        o.ayar.ekDareKodu = QStringLiteral("123456");
        if (o.ayar.ekKasalar.size() > 50)
            o.ayar.ekKasalar.clear();
    } else {
        dur(c.size() == 1 && j["hata"].is_string());
        dur(o.ayar.ekKasalar.size() == once);
    }
    dur(o.ayar.ekDareKodu.size() == 6);
    // Lockouts run out with time, so that later inputs still reach the code.
    saat::ilerletSn(61);
    return 0;
}
