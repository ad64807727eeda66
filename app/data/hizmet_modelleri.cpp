#include "data/hizmet_modelleri.h"

#include <algorithm>

// --- print services --------------------------------------------------------

qint64 YaziciHizmeti::birimFiyat(qint64 adet) const
{
    // Walks every tier rather than stopping early, so a list that was
    // somehow left unsorted still gives the last tier reached.
    qint64 f = fiyat;
    for (const auto& k : kademeler)
        if (k.adet <= adet)
            f = k.fiyat;
    return f;
}

json::Object YaziciHizmeti::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["fiyat"] = fiyat;
    if (!kademeler.isEmpty()) {
        json::Array a;
        for (const auto& k : kademeler) {
            json::Object m;
            m["adet"] = k.adet;
            m["fiyat"] = k.fiyat;
            a.emplace_back(std::move(m));
        }
        o["kademeler"] = std::move(a);
    }
    return o;
}

YaziciHizmeti YaziciHizmeti::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    YaziciHizmeti y;
    y.id = json::jStr(j["id"]);
    y.ad = json::jStr(j["ad"]);
    y.fiyat = json::jInt(j["fiyat"]);
    for (const auto& m : json::jMaps(j["kademeler"])) {
        const json::Okuyucu k(m);
        y.kademeler.append({json::jInt(k["adet"]), json::jInt(k["fiyat"])});
    }
    std::stable_sort(y.kademeler.begin(), y.kademeler.end(),
                     [](const YaziciKademesi& a, const YaziciKademesi& b) { return a.adet < b.adet; });
    return y;
}

// --- Wi-Fi -----------------------------------------------------------------

json::Object WifiPaketi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["fiyat"] = fiyat;
    return o;
}

WifiPaketi WifiPaketi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["id"]), json::jStr(j["ad"]), json::jInt(j["fiyat"])};
}

json::Object WifiKodu::toJson() const
{
    json::Object o;
    o["kod"] = json::str(kod);
    o["paketId"] = json::str(paketId);
    if (lineId)
        o["lineId"] = json::str(*lineId);
    if (satis)
        o["satis"] = json::tarihYaz(satis);
    return o;
}

WifiKodu WifiKodu::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["kod"]), json::jStr(j["paketId"]), json::jStrN(j["lineId"]),
            json::jTarihN(j["satis"])};
}

// --- equipment -------------------------------------------------------------

json::Object Ekipman::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["fiyat"] = fiyat;
    o["saatlik"] = saatlik;
    return o;
}

Ekipman Ekipman::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["id"]), json::jStr(j["ad"]), json::jInt(j["fiyat"]), json::jBool(j["saatlik"])};
}

// --- notebook --------------------------------------------------------------

json::Object DareNotu::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["metin"] = json::str(metin);
    o["yazan"] = json::str(yazan);
    o["tarih"] = json::tarihYaz(tarih);
    if (yonetici)
        o["yonetici"] = true;
    if (kasiyerGorsun)
        o["kasiyerGorsun"] = true;
    return o;
}

DareNotu DareNotu::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["id"]), json::jStr(j["metin"]), json::jStr(j["yazan"]),
            json::jTarih(j["tarih"]), json::jBool(j["yonetici"]), json::jBool(j["kasiyerGorsun"])};
}

// --- outages ---------------------------------------------------------------

json::Object KesintiMasasi::toJson() const
{
    json::Object o;
    o["masaId"] = json::str(masaId);
    o["masa"] = json::str(masa);
    o["hesap"] = json::str(hesap);
    return o;
}

KesintiMasasi KesintiMasasi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["masaId"]), json::jStr(j["masa"]), json::jStr(j["hesap"])};
}

json::Object KesintiKaydi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["bas"] = json::tarihYaz(bas);
    o["bit"] = json::tarihYaz(bit);
    o["muhtemel"] = muhtemel;
    o["kesinti"] = kesinti;
    json::Array a;
    for (const auto& m : masalar)
        a.emplace_back(m.toJson());
    o["masalar"] = std::move(a);
    o["karar"] = json::str(karar);
    return o;
}

KesintiKaydi KesintiKaydi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    KesintiKaydi k;
    k.id = json::jStr(j["id"]);
    k.bas = json::jTarih(j["bas"]);
    k.bit = json::jTarih(j["bit"]);
    k.muhtemel = json::jBool(j["muhtemel"]);
    k.kesinti = json::jBool(j["kesinti"]);
    for (const auto& m : json::jMaps(j["masalar"]))
        k.masalar.append(KesintiMasasi::fromJson(m));
    k.karar = json::jStr(j["karar"]);
    return k;
}
