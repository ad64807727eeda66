// Fuzz driver of the secondary register's hall arithmetic: the bytes are a
// status document as the main register sends it, which may also carry the
// "acmaBilgisi" answer under "bilgi", a waiting entry under "bekleyen", an
// appointment under "randevu" and typed money under "para". Stops on memory
// and undefined-behaviour faults, on a progress outside [0, 1], on tabs
// that do not start with "Tümü" or repeat a key, on an action menu without
// its closing entry, and on an open dialog whose starting minutes are not
// among its chips or whose controller count leaves 1..4.

#include "features/ek_dare/ek_dare_salon_hesabi.cpp"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    using namespace ek_dare;
    const auto deger = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!deger || !deger->is_object())
        return 0;
    const json::Object& d = deger->get_object();
    const json::Okuyucu o(d);
    const Tarih belge = json::jTarihN(o["saat"]).value_or(Tarih::yerel(2025, 3, 8, 14, 0));

    const QList<Sekme> tablar = sekmeler(d);
    if (tablar.isEmpty() || tablar.first().anahtar != u"Tümü"_s)
        std::abort();
    QSet<QString> anahtarlar;
    for (const Sekme& s : tablar) {
        if (anahtarlar.contains(s.anahtar))
            std::abort();
        anahtarlar.insert(s.anahtar);
    }

    for (const json::Object& m : json::jMaps(o["masalar"])) {
        for (const qint64 fark : {qint64(-3600), qint64(0), qint64(59), qint64(86400)}) {
            const CanliFigur f = canliFigur(m, Tarih::fromUs(belge.us() + fark * Tarih::usSaniye), belge);
            if (!(f.ilerleme >= 0 && f.ilerleme <= 1) || f.ust.isEmpty() || f.buyuk.isEmpty())
                std::abort();
        }
        (void)durumGorunumu(m);
        for (const Sekme& s : tablar)
            (void)sekmedeMi(s.anahtar, m);
        const QList<MenuGirdisi> menu = islemMenusu(d, m);
        if (menu.isEmpty() || menu.last().anahtar != u"hesap"_s)
            std::abort();
        const auto b = acmaBaslangici(d, m, json::jMap(o["bilgi"]),
                                      o["bekleyen"].is_object() ? std::optional(json::jMap(o["bekleyen"])) : std::nullopt,
                                      o["randevu"].is_object() ? std::optional(json::jMap(o["randevu"])) : std::nullopt);
        if (b.kol < 1 || b.kol > 4 || (b.dakika && !b.sureler.contains(*b.dakika)))
            std::abort();
        (void)sureYazi(b.dakika.value_or(0));
    }
    for (const auto& [id, hucre] : json::jMap(o["kroki"]))
        (void)krokiHucresi(hucre);
    (void)verilenParaKurus(json::jStr(o["para"]));
    return 0;
}
