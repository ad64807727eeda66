#include "data/parcalar/jova_kira_islemleri.h"

using namespace Qt::StringLiterals;

namespace JovaKiraIslemleri {

bool jovaKiralik(const DareStore& d, const QString& masaId)
{
    for (const auto& [id, kira] : d.jovaKiralar)
        if (kira.durum == u"aktif"_s && masaId == u"jova_"_s + kira.id)
            return true;
    return false;
}

} // namespace JovaKiraIslemleri
