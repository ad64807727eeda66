// Fuzz driver of the TV app server's frame reader: the bytes are one text
// frame a TV app sent. The first byte chooses the connection: bit 0 said
// hello already (odd) or not. Stops on memory and undefined-behaviour
// faults, and when the answers break the server's promises: every answer
// is a JSON object that is a status or the refusal, a connection without
// a code is answered only on "merhaba", and a connection without a socket
// leaves nothing registered.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/tv/qor_tv.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

Station masa(const char* id, const char* ad)
{
    Station s;
    s.id = QString::fromUtf8(id);
    s.name = QString::fromUtf8(ad);
    s.psType = QStringLiteral("PS5");
    return s;
}

struct Ortam
{
    Ortam()
    {
        static int argc = 1;
        static char ad[] = "fuzz_qor_tv";
        static char* argv[] = {ad, nullptr};
        app = new QCoreApplication(argc, argv);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        PricingSettings t;
        t.defaultHourlyRate = 6000;
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, t), QList<Game>{},
                                        QList<Product>{}, QList<Station>{masa("m1", "PS 1"), masa("m2", "PS 2")});
        ayar.moduller[Modul::qorTv] = true;
        d->ayarlar = &ayar;
        AgCihazKaydi k;
        k.ip = QStringLiteral("10.0.0.11");
        k.masaId = QStringLiteral("m1");
        k.tvMarka = QStringLiteral("diger");
        k.tvKod = QStringLiteral("111111");
        d->agCihazlari.ekle(k);
        sunucu = new QorTv(*d, ayar);
    }
    QCoreApplication* app;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    QorTv* sunucu;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static Ortam o;
    if (boy == 0)
        return 0;
    // The record may move to the fuzzer's address on a hello; put it back.
    o.d->agCihazlari.duzenle(0).ip = QStringLiteral("10.0.0.11");
    const bool kodlu = veri[0] & 1;
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    QStringList giden;
    o.sunucu->cerceveDene(kodlu ? std::optional<QString>(QStringLiteral("111111")) : std::nullopt, metin,
                          [&](const QString& m) { giden << m; });
    QCoreApplication::processEvents();

    const auto cozulen = json::coz(metin.toStdString());
    const bool merhaba = cozulen && cozulen->is_object()
                         && json::jStr(json::Okuyucu(cozulen->get_object())["tip"]) == QStringLiteral("merhaba");
    if (!giden.isEmpty() && (kodlu || !merhaba))
        std::abort();
    for (const QString& m : giden) {
        const auto v = json::coz(m.toStdString());
        if (!v || !v->is_object())
            std::abort();
        const QString tip = json::jStr(json::Okuyucu(v->get_object())["tip"]);
        if (tip != QStringLiteral("durum") && tip != QStringLiteral("hata"))
            std::abort();
    }
    if (o.sunucu->uygulamaBagli(o.d->agCihazlari[0]))
        std::abort();
    // Wrong codes would lock the fuzzer's address for good; start afresh.
    o.sunucu->eslesmeSiniri() = ag::EslesmeSiniri();
    return 0;
}
