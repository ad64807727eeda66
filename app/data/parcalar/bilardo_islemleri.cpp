#include "data/parcalar/bilardo_islemleri.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"

using namespace Qt::StringLiterals;

namespace BilardoIslemleri {

std::optional<QString> macAdimi(DareStore& d, const QString& masaId, const std::function<void(BilardoMac&)>& adim)
{
    Session* s = DareIslemleri::sessionOf(d, masaId);
    if (!s || !s->bilardo)
        return u"Bu masada süren bir bilardo maçı yok."_s;
    adim(*s->bilardo);
    d.bilardoDegisti(masaId);
    return std::nullopt;
}

} // namespace BilardoIslemleri
