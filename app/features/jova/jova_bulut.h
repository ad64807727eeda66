#pragma once
// What the rental screens ask of the cloud link: whether there is one and
// whether it is signed in, a rental synchronisation, and the manager's
// answers to the owner firms. By default the program's own link; tests put
// their own functions here.

#include "core/json.h"

#include <QString>

#include <functional>
#include <optional>

namespace jova_bulut {

struct Baglanti
{
    using Bitince = std::function<void(const std::optional<QString>&)>;
    std::function<bool()> var;
    std::function<bool()> girisYapildi;
    std::function<void()> kontrol;
    std::function<void(const QString& tur, const json::Object& veri, Bitince bitince)> islem;
};

// The functions in force; empty members fall back to the program's link.
Baglanti& baglanti();

bool var();
bool girisYapildi();
void kontrol();
// Without a link it answers at once with the sentence of a missing account.
void islem(const QString& tur, const json::Object& veri, Baglanti::Bitince bitince);

} // namespace jova_bulut
