#include "data/tedarikci_modelleri.h"

#include "data/parcalar/stok_islemleri.h"

#include <algorithm>

namespace {

// A set of weekdays from a list: numbers whole, texts parsed, anything else
// (and a text that is no number) 0; each value once, first place kept.
QList<qint64> gunKumesi(const json::Value& v)
{
    QList<qint64> gunler;
    for (const json::Value& g : json::jList(v)) {
        const qint64 gun = json::jInt(g, 0);
        if (!gunler.contains(gun))
            gunler.append(gun);
    }
    return gunler;
}

json::Array gunYaz(const QList<qint64>& gunler)
{
    json::Array a;
    a.reserve(std::size_t(gunler.size()));
    for (const qint64 g : gunler)
        a.emplace_back(g);
    return a;
}

} // namespace

json::Object Tedarikci::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["telefon"] = json::str(telefon);
    o["ziyaret"] = gunYaz(ziyaret);
    o["teslimat"] = gunYaz(teslimat);
    o["urunler"] = json::strsYaz(urunler);
    o["koliler"] = json::intMapYaz(koliler);
    o["not"] = json::str(not_);
    o["aktif"] = aktif;
    return o;
}

Tedarikci Tedarikci::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Tedarikci t;
    t.id = json::jStr(j["id"]);
    t.ad = json::jStr(j["ad"]);
    t.telefon = json::jStr(j["telefon"]);
    t.ziyaret = gunKumesi(j["ziyaret"]);
    t.teslimat = gunKumesi(j["teslimat"]);
    t.urunler = json::jStrs(j["urunler"]);
    t.urunler.removeDuplicates();
    t.koliler = json::jStrIntMap(j["koliler"]);
    // A case size is a count of units, however it was written (a number, a
    // text of digits, a real): held to 0 … the most a stock holds.
    for (qint64& koli : t.koliler)
        koli = std::clamp<qint64>(koli, 0, StokIslemleri::enBuyukAdet);
    t.not_ = json::jStr(j["not"]);
    t.aktif = json::jBool(j["aktif"], true);
    return t;
}

json::Object TedarikciSiparisi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tedarikci"] = json::str(tedarikci);
    o["tarih"] = json::tarihYaz(tarih);
    o["kalemler"] = json::intMapYaz(kalemler);
    o["kasiyer"] = json::str(kasiyer);
    if (beklenen)
        o["beklenen"] = json::tarihYaz(beklenen);
    o["durum"] = json::str(durum);
    if (teslim)
        o["teslim"] = json::tarihYaz(teslim);
    o["gelen"] = json::intMapYaz(gelen);
    return o;
}

TedarikciSiparisi TedarikciSiparisi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    TedarikciSiparisi s;
    s.id = json::jStr(j["id"]);
    s.tedarikci = json::jStr(j["tedarikci"]);
    s.tarih = json::jTarih(j["tarih"]);
    // Units ordered and delivered, held as the case sizes are.
    s.kalemler = json::jStrIntMap(j["kalemler"]);
    for (qint64& adet : s.kalemler)
        adet = std::clamp<qint64>(adet, 0, StokIslemleri::enBuyukAdet);
    s.kasiyer = json::jStr(j["kasiyer"]);
    s.beklenen = json::jTarihN(j["beklenen"]);
    s.durum = json::jStr(j["durum"], durumBekliyor);
    s.teslim = json::jTarihN(j["teslim"]);
    s.gelen = json::jStrIntMap(j["gelen"]);
    for (qint64& adet : s.gelen)
        adet = std::clamp<qint64>(adet, 0, StokIslemleri::enBuyukAdet);
    return s;
}
