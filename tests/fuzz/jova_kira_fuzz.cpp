// Fuzz driver of what the owner service and the data file hand to the
// rental accounts: the bytes are a JSON list whose items are read as stored
// rental records and applied as rental and payment documents. Stops on
// memory and undefined-behaviour faults, when a record does not read back
// as written, and when the store is left inconsistent: a table or record of
// an odd rental id, a machine name beyond its bound, a firm payment below a
// kuruş.

#include "core/json.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void dogrula(bool kosul)
{
    if (!kosul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v || !v->is_array())
        return 0;
    saat::sabitle(Tarih::yerel(2025, 3, 10, 14));
    std::vector<json::Object> belgeler;
    for (const json::Value& o : v->get_array())
        if (o.is_object())
            belgeler.push_back(o.get_object());

    // The first save may still move a time of the hour a clock turned
    // back; from then on every save writes what the last one wrote.
    for (const json::Object& o : belgeler) {
        const json::Object ilk = JovaKira::fromJson(JovaKira::fromJson(o).toJson()).toJson();
        dogrula(json::yaz(JovaKira::fromJson(ilk).toJson()) == json::yaz(ilk));
    }

    DareStore d(std::make_shared<PricingEngine>(QList<PriceRule>{}, PricingSettings{}), {}, {}, {});
    d.jovaSalonKodu = QStringLiteral("K7Q2");
    for (int tur = 0; tur < 2; ++tur) {
        JovaKiraIslemleri::jovaKiralariUygula(d, belgeler);
        JovaKiraIslemleri::simOdemeDurumlariUygula(d, belgeler);
    }
    for (const auto* kiralar : {&d.jovaKiralar, &d.jovaBitenler})
        for (const auto& [id, k] : *kiralar) {
            dogrula(id == k.id && jovaKiraIdGecerli(id));
            dogrula(k.makineAd.size() <= jovaAdSiniri);
        }
    for (const Station& s : d.masalar) {
        dogrula(s.id.startsWith(QStringLiteral("jova_")) && jovaKiraIdGecerli(s.id.mid(5)));
        dogrula(s.name.size() <= 2 * jovaAdSiniri + 3);
    }
    for (const PriceRule& r : d.engine->rules())
        dogrula(r.firmaKurali() && d.stationById(QStringLiteral("jova_") + r.id.mid(5)));
    for (const json::Object& o : d.simOdemeleri)
        dogrula(json::jInt(json::Okuyucu(o)["tutar"]) >= 1);
    for (const auto& [anahtar, b] : JovaKiraIslemleri::simFirmaBakiyeleri(d))
        dogrula(b.odenen >= 0);
    saat::serbest();
    return 0;
}
