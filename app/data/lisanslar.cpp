#include "data/lisanslar.h"

using namespace Qt::StringLiterals;

QString etiket(LisansTuru tur)
{
    switch (tur) {
    case LisansTuru::oyun:
        return u"Oyun"_s;
    case LisansTuru::yazilim:
        return u"Yazılım"_s;
    case LisansTuru::steam:
        return u"Oyun hesabı"_s;
    case LisansTuru::belge:
        return u"İzin belgesi / ruhsat"_s;
    }
    return QString();
}

std::optional<qint64> YazilimLisansi::kalanGun(const Tarih& gun) const
{
    if (!bitis)
        return std::nullopt;
    // Counted on the calendar rather than in 24-hour steps, so that a day
    // that is 23 or 25 hours long (a clock change) still counts as one.
    return gun.toLocal().tarihKismi().daysTo(bitis->toLocal().tarihKismi());
}

bool YazilimLisansi::yaklasiyor(const Tarih& gun) const
{
    const auto kalan = kalanGun(gun);
    return kalan && *kalan <= uyariGunu;
}

json::Object YazilimLisansi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["tur"] = json::enumYaz(tur);
    o["adet"] = adet;
    if (bitis)
        o["bitis"] = json::tarihYaz(bitis);
    o["hesap"] = json::str(hesap);
    o["not"] = json::str(not_);
    if (ucret > 0)
        o["ucret"] = ucret;
    return o;
}

YazilimLisansi YazilimLisansi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    YazilimLisansi l;
    l.id = json::jStr(j["id"]);
    l.ad = json::jStr(j["ad"]);
    l.tur = json::jEnum(j["tur"], LisansTuru::oyun);
    l.adet = json::jInt(j["adet"], 1);
    l.bitis = json::jTarihN(j["bitis"]);
    l.hesap = json::jStr(j["hesap"]);
    l.not_ = json::jStr(j["not"]);
    l.ucret = json::jInt(j["ucret"], 0);
    return l;
}
