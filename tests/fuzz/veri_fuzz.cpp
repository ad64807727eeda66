// Fuzz driver of the data-file reader: the bytes of a "veri.json" go through
// the decoder as the keeper reads a file (in pieces, the first byte choosing
// their size), then through the store's and the settings' readers, as
// start-up does with every copy it tries.
//
// Besides memory and undefined-behaviour faults it stops on:
// - a text that decodes in one piece but not in pieces, or differently;
// - a top-level key left out that changes anything else of the document;
// - the items of a long list taken out as they are read that, put back,
//   do not give the same document, or that the counting pass before the
//   decode of a file counts otherwise;
// - a written text that does not read back to the very same text (a real
//   that drifts by one last digit).

#include "core/json.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kayit_kurtarma.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

std::optional<json::Value> parcaParca(std::string_view metin, std::size_t boy, std::vector<std::string> atla = {},
                                      const json::OgeAlici* alici = nullptr)
{
    json::Cozucu c({}, std::move(atla), alici);
    for (std::size_t i = 0; i < metin.size(); i += boy)
        if (!c.yaz(metin.substr(i, boy)))
            return std::nullopt;
    return c.bitir();
}

void denetle(bool kosul)
{
    if (!kosul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const std::size_t parca = 1 + veri[0] % 64;
    const std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boy - 1);

    const std::optional<json::Value> tam = json::coz(metin);
    const std::optional<json::Value> parcali = parcaParca(metin, parca);
    denetle(tam.has_value() == parcali.has_value());
    if (!tam)
        return 0;
    denetle(*tam == *parcali);

    // The long lists taken out as they are read: put back, the same tree.
    {
        std::vector<std::pair<std::string, json::Value>> alinan;
        const json::OgeAlici alici{
            "dare", {"musteriler", "stokHareketleri"},
            [&](std::string_view l, json::Value&& v) { alinan.emplace_back(l, std::move(v)); },
            [&](std::string_view l) { std::erase_if(alinan, [l](const auto& o) { return o.first == l; }); }};
        std::optional<json::Value> alinmis = parcaParca(metin, parca, {}, &alici);
        denetle(alinmis.has_value());
        if (!alinan.empty()) {
            json::Object& dare = alinmis->at("dare").get_object();
            for (auto& [l, v] : alinan)
                dare.at(l).get_array().push_back(std::move(v));
        }
        denetle(*alinmis == *tam);
    }

    const std::string yazi = json::yaz(*tam);
    const std::optional<json::Value> geri = json::coz(yazi);
    denetle(geri && json::yaz(*geri) == yazi);

    if (!tam->is_object())
        return 0;
    // Only the settings, as the search for a lost user list reads a copy.
    const std::optional<json::Value> ayarlarYalniz = parcaParca(metin, parca, {"dare"});
    denetle(ayarlarYalniz && ayarlarYalniz->is_object());
    json::Object beklenen = tam->get_object();
    beklenen.erase("dare");
    denetle(ayarlarYalniz->get_object() == beklenen);

    const json::Okuyucu j(*tam);
    AppSettings ayarlar;
    if (j["ayarlar"].is_object())
        ayarlar.yukle(j["ayarlar"].get_object());
    (void)json::yaz(json::Value(ayarlar.toJson()));
    (void)AppSettings::kullanicilariOku(json::Okuyucu(j["ayarlar"]));
    if (!j["dare"].is_object())
        return 0;
    json::Object dare = j["dare"].get_object();
    (void)kayit_kurtarma::icerikVar(dare);
    try {
        if (auto d = DareStore::fromJson(std::move(dare))) {
            d->ayarlar = &ayarlar;
            (void)json::yaz(json::Value(d->toJson()));
        }
    } catch (const std::exception&) {
        // A record that cannot be read makes the copy unreadable; start-up
        // tries the next one.
    }
    return 0;
}
