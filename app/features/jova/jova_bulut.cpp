#include "features/jova/jova_bulut.h"

#include "data/net/bulut.h"
#include "features/baslangic/baslangic.h"

namespace jova_bulut {

Baglanti& baglanti()
{
    static Baglanti b;
    return b;
}

bool var()
{
    const Baglanti& b = baglanti();
    return b.var ? b.var() : program::bulut() != nullptr;
}

bool girisYapildi()
{
    const Baglanti& b = baglanti();
    if (b.girisYapildi)
        return b.girisYapildi();
    const Bulut* bulut = program::bulut();
    return bulut && bulut->girisYapildi();
}

void kontrol()
{
    const Baglanti& b = baglanti();
    if (b.kontrol)
        return b.kontrol();
    if (Bulut* bulut = program::bulut())
        bulut->jovaKontrol();
}

void islem(const QString& tur, const json::Object& veri, Baglanti::Bitince bitince)
{
    const Baglanti& b = baglanti();
    if (b.islem)
        return b.islem(tur, veri, std::move(bitince));
    if (Bulut* bulut = program::bulut())
        return bulut->jovaIslem(tur, veri, std::move(bitince));
    bitince(QStringLiteral("Bunun için internet ve bulut hesabı gerekir."));
}

} // namespace jova_bulut
