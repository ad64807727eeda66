#include "features/dare/kart_esleri_jova.h"

#include "data/net/ajan_sunucusu.h"

using namespace Qt::StringLiterals;

namespace kart_esleri {

namespace {
// What the menu says when the server is gone (the run is ending).
const QString yok = u"Bu bilgisayarda zelvanto QOR bağlı değil."_s;
} // namespace

JovaBaglantisi::JovaBaglantisi(::JovaSunucu& s) : _s(&s) {}
JovaBaglantisi::~JovaBaglantisi() = default;

bool JovaBaglantisi::bagli(const QString& masaId) const
{
    return _s && _s->bagli(masaId);
}

bool JovaBaglantisi::bakimda(const QString& masaId) const
{
    return _s && _s->bakimda(masaId);
}

std::optional<QString> JovaBaglantisi::bakimBaslat(const QString& masaId)
{
    return _s ? _s->bakimBaslat(masaId) : yok;
}

std::optional<QString> JovaBaglantisi::bakimBitir(const QString& masaId)
{
    return _s ? _s->bakimBitir(masaId) : yok;
}

std::optional<QString> JovaBaglantisi::guc(const QString& masaId, bool yenidenBaslat)
{
    return _s ? _s->guc(masaId, yenidenBaslat) : yok;
}

std::optional<QString> JovaBaglantisi::uyandir(const QString& masaId)
{
    return _s ? _s->uyandirHemen(masaId) : yok;
}

} // namespace kart_esleri
