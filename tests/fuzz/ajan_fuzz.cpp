// Fuzz driver of the PC agent server's frame handler: the bytes are one
// text frame an agent sent, on a connection already paired with a station
// (first byte odd) or not yet paired (even). Stops on memory and
// undefined-behaviour faults, and when the store or the answers break the
// server's promises: every answer is one JSON object with a "tip", a
// station keeps at most 50 chat messages of at most 300 characters, and an
// unpaired connection gets no answer but to "merhaba".

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Ortam
{
    Ortam()
    {
        static int argc = 1;
        static char ad[] = "fuzz_ajan";
        static char* argv[] = {ad, nullptr};
        app = new QCoreApplication(argc, argv);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        d = DareStore::demo();
        Station pc;
        pc.id = QStringLiteral("pc1");
        pc.name = QStringLiteral("PC 1");
        pc.psType = QStringLiteral("PC");
        pc.alan = QStringLiteral("Net");
        d->masalar.append(pc);
        ayar.paket = Paket::multi;
        for (Modul m : {Modul::simulator, Modul::uyeBakiyesi, Modul::usbUcret, Modul::performansTakibi,
                        Modul::masadanCikti, Modul::oyunMenusu})
            ayar.moduller[m] = true;
        d->ayarlar = &ayar;
        d->simKodlari.insert(QStringLiteral("pc1"), QStringLiteral("111111"));
        sunucu = new JovaSunucu(*d);
    }
    QCoreApplication* app;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    JovaSunucu* sunucu;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static Ortam o;
    if (boy == 0)
        return 0;
    const bool eslesmis = veri[0] & 1;
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    QStringList giden;
    o.sunucu->cerceveDene(eslesmis ? std::optional<QString>(QStringLiteral("pc1")) : std::nullopt, metin,
                          [&](const QString& m) { giden << m; });
    QCoreApplication::processEvents();

    const auto cozulen = json::coz(metin.toStdString());
    const bool merhaba = cozulen && cozulen->is_object()
                         && json::jStr(json::Okuyucu(cozulen->get_object())["tip"]) == QStringLiteral("merhaba");
    if (!eslesmis && !merhaba && !giden.isEmpty())
        std::abort();
    for (const QString& m : giden) {
        const auto v = json::coz(m.toStdString());
        if (!v || !v->is_object() || json::jStr(json::Okuyucu(v->get_object())["tip"]).isEmpty())
            std::abort();
    }
    for (const auto& [masaId, liste] : o.d->simMesajlari) {
        if (liste.size() > 50)
            std::abort();
        for (const SimMesaj& m : liste)
            if (m.metin.toUcs4().size() > 300 || m.metin.isEmpty())
                std::abort();
    }
    return 0;
}
