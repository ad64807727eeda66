#include "data/ag_cihazlari.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString AgCihazKaydi::gorunenAd() const
{
    if (!takmaAd.isEmpty())
        return takmaAd;
    if (!cihazAdi.isEmpty())
        return cihazAdi;
    return ps() ? u"PlayStation"_s : u"TV"_s;
}

json::Object AgCihazKaydi::toJson() const
{
    json::Object o;
    auto metin = [&o](std::string_view anahtar, const QString& deger) {
        if (!deger.isEmpty())
            o[anahtar] = json::str(deger);
    };
    o["ip"] = json::str(ip);
    o["tur"] = json::str(tur);
    metin("cihazAdi", cihazAdi);
    metin("model", model);
    metin("takmaAd", takmaAd);
    if (masaId)
        o["masaId"] = json::str(*masaId);
    metin("uretici", uretici);
    metin("tvMarka", tvMarka);
    metin("tvAnahtar", tvAnahtar);
    if (tvHdmi != 1)
        o["tvHdmi"] = tvHdmi;
    metin("tvKod", tvKod);
    metin("tvMac", tvMac);
    if (tvUygulama)
        o["tvUygulama"] = true;
    return o;
}

AgCihazKaydi AgCihazKaydi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    AgCihazKaydi c;
    c.ip = json::jStr(j["ip"]);
    c.tur = json::jStr(j["tur"], u"tv"_s);
    c.cihazAdi = json::jStr(j["cihazAdi"]);
    c.model = json::jStr(j["model"]);
    c.takmaAd = json::jStr(j["takmaAd"]);
    c.masaId = json::jStrN(j["masaId"]);
    c.uretici = json::jStr(j["uretici"]);
    c.tvMarka = json::jStr(j["tvMarka"]);
    c.tvAnahtar = json::jStr(j["tvAnahtar"]);
    c.tvHdmi = std::clamp<qint64>(json::jInt(j["tvHdmi"], 1), 1, 4);
    c.tvKod = json::jStr(j["tvKod"]);
    c.tvMac = json::jStr(j["tvMac"]);
    c.tvUygulama = json::jBool(j["tvUygulama"], false);
    return c;
}
