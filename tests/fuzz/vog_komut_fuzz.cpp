// Fuzz driver of the check of a signed command from the owner's phone. The
// input is a command document's decoded fields; its body also goes through
// the body reader alone. A document whose "imza" is the text "IMZALA" gets
// a real signature of its body by the driver's own key, so the checks after
// the signature are reached. It stops when an accepted command breaks what
// the check promises: the body names this document, this phone and this
// register.

#include "core/json.h"
#include "core/vog_imza.h"
#include "../ortak/vog_anahtari.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static const VogAnahtari anahtar;
    static const QString acik = anahtar.acik();
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    try {
        (void)VogImza::govdeOku(QString::fromUtf8(metin.data(), qsizetype(metin.size())));
    } catch (const std::runtime_error&) {
    }
    const std::optional<json::Value> v = json::coz(metin);
    if (!v || !v->is_object())
        return 0;
    json::Object alanlar = v->get_object();
    const json::Okuyucu o(alanlar);
    if (json::jStr(o["imza"]) == QStringLiteral("IMZALA") && o["govde"].is_string())
        alanlar["imza"] = json::str(anahtar.imzala(json::jStr(o["govde"])));
    const QString id = QStringLiteral("k1");
    const QString kasa = QStringLiteral("kasa1");
    const Tarih simdi = Tarih::yerel(2026, 5, 1, 12, 0);
    const VogImza::Karar k = VogImza::komutDogrula(
        acik, alanlar, id, kasa, [](const QString& i) { return i == QStringLiteral("eski"); }, simdi);
    if (k.kabul() != k.ret.isEmpty())
        std::abort();
    if (k.kabul()) {
        const json::Okuyucu g(*k.govde);
        if (json::jStr(g["id"]) != id || json::jStr(g["dare"]) != kasa
            || json::jStr(g["cihaz"]) != json::jStr(json::Okuyucu(alanlar)["vogCihaz"]))
            std::abort();
    }
    return 0;
}
