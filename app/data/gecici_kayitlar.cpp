#include "data/gecici_kayitlar.h"

QString SimTalep::sureYazi() const
{
    if (!dakika)
        return QStringLiteral("süresiz");
    if (*dakika % 60 == 0)
        return QString::number(*dakika / 60) + QStringLiteral(" saat");
    return QString::number(*dakika) + QStringLiteral(" dk");
}
