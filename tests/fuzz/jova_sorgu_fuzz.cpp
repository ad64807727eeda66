// Fuzz driver of the reading of the owner service's query replies (the
// document store's list of documents) into the rental and payment
// documents the store applies. Besides memory and undefined-behaviour
// faults it stops when a document with an id that could leave its
// collection gets through, or when applying them leaves a table or a
// payment whose id was not of the safe shape.

#include "core/json.h"
#include "data/dare_store.h"
#include "data/net/bulut.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::optional<json::Value> v = json::coz(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v || !v->is_array())
        return 0;
    const std::vector<json::Object> belgeler = Bulut::jovaBelgeleri(v->get_array());
    for (const json::Object& b : belgeler)
        if (!Bulut::jovaIdUygun(json::jStr(json::Okuyucu(b)["_id"])))
            std::abort();

    auto d = DareStore::bos();
    d->jovaSalonKodu = QStringLiteral("K7Q2AB");
    d->jovaServisKiralari = belgeler;
    JovaKiraIslemleri::jovaKiralariUygula(*d, belgeler);
    JovaKiraIslemleri::simOdemeDurumlariUygula(*d, belgeler);
    for (const Station& s : d->masalar)
        if (s.id.startsWith(QStringLiteral("jova_")) && !Bulut::jovaIdUygun(s.id.mid(5)))
            std::abort();
    for (const json::Object& o : d->simOdemeleri)
        if (!Bulut::jovaIdUygun(json::jStr(json::Okuyucu(o)["id"])))
            std::abort();
    // What the screens read of them must not fail either.
    (void)JovaKiraIslemleri::jovaIstekleri(*d);
    (void)JovaKiraIslemleri::jovaUzatmalar(*d);
    (void)JovaKiraIslemleri::jovaFirmaOdemeBekleyen(*d);
    (void)JovaKiraIslemleri::jovaAktifler(*d);
    return 0;
}
