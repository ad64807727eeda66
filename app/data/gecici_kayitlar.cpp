#include "data/gecici_kayitlar.h"

json::Object JovaKira::toJson() const
{
    json::Object o = belge;
    o["id"] = json::str(id);
    o["durum"] = json::str(durum);
    return o;
}

JovaKira JovaKira::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    JovaKira k;
    k.belge = o;
    k.id = json::jStr(j["id"]);
    k.durum = json::jStr(j["durum"], QStringLiteral("bekliyor"));
    return k;
}

QString SimTalep::sureYazi() const
{
    if (!dakika)
        return QStringLiteral("süresiz");
    if (*dakika % 60 == 0)
        return QString::number(*dakika / 60) + QStringLiteral(" saat");
    return QString::number(*dakika) + QStringLiteral(" dk");
}
