#include "data/turnuva_modelleri.h"

#include "data/kayit_yardim.h"

QString etiket(TurnuvaDurumu durum)
{
    static constexpr std::array<std::u16string_view, 4> l{u"Kayıt açık", u"Oynanıyor", u"Bitti", u"İptal"};
    return kayit_ic::etiketi(durum, l);
}

QString metin(TurnuvaDurumu durum)
{
    return kayit_ic::metni(u"TurnuvaDurumu", durum);
}

json::Object Katilimci::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["telefon"] = json::str(telefon);
    o["odendi"] = odendi;
    o["yontem"] = yontemYaz(yontem);
    o["musteriId"] = json::str(musteriId);
    return o;
}

Katilimci Katilimci::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Katilimci k;
    k.id = json::jStr(j["id"]);
    k.ad = json::jStr(j["ad"]);
    k.telefon = json::jStr(j["telefon"]);
    k.odendi = json::jBool(j["odendi"]);
    k.yontem = yontemOku(j["yontem"]);
    k.musteriId = json::jStrN(j["musteriId"]);
    return k;
}

json::Object Eslesme::toJson() const
{
    json::Object o;
    o["a"] = json::str(a);
    o["b"] = json::str(b);
    o["kazanan"] = json::str(kazanan);
    o["skor"] = json::str(skor);
    return o;
}

Eslesme Eslesme::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStrN(j["a"]), json::jStrN(j["b"]), json::jStrN(j["kazanan"]), json::jStr(j["skor"])};
}

std::optional<Katilimci> Turnuva::katilimci(const std::optional<QString>& katilimciId) const
{
    if (!katilimciId)
        return std::nullopt;
    for (const auto& k : katilimcilar)
        if (k.id == *katilimciId)
            return k;
    return std::nullopt;
}

json::Object Turnuva::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["tarih"] = json::tarihYaz(tarih);
    o["oyunId"] = json::str(oyunId);
    o["ucret"] = ucret;
    o["odul"] = json::str(odul);
    o["odulTutari"] = odulTutari;
    o["kapasite"] = kapasite;
    o["durum"] = json::enumYaz(durum);
    json::Array ka;
    for (const auto& k : katilimcilar)
        ka.emplace_back(k.toJson());
    o["katilimcilar"] = std::move(ka);
    json::Array ta;
    for (const auto& tur : turlar) {
        json::Array e;
        for (const auto& es : tur)
            e.emplace_back(es.toJson());
        ta.emplace_back(std::move(e));
    }
    o["turlar"] = std::move(ta);
    o["sampiyonId"] = json::str(sampiyonId);
    if (odulOdendi)
        o["odulOdendi"] = true;
    return o;
}

Turnuva Turnuva::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Turnuva t;
    t.id = json::jStr(j["id"]);
    t.ad = json::jStr(j["ad"]);
    t.tarih = json::jTarih(j["tarih"]);
    t.oyunId = json::jStrN(j["oyunId"]);
    t.ucret = json::jInt(j["ucret"]);
    t.odul = json::jStr(j["odul"]);
    t.odulTutari = json::jInt(j["odulTutari"]);
    t.kapasite = json::jInt(j["kapasite"], 16);
    t.durum = json::jEnum(j["durum"], TurnuvaDurumu::kayit);
    for (const auto& m : json::jMaps(j["katilimcilar"]))
        t.katilimcilar.append(Katilimci::fromJson(m));
    for (const auto& tur : json::jList(j["turlar"])) {
        // A round that is not a list still counts as a round, so the later
        // rounds keep their place.
        QList<Eslesme> eslesmeler;
        for (const auto& m : json::jMaps(tur))
            eslesmeler.append(Eslesme::fromJson(m));
        t.turlar.append(std::move(eslesmeler));
    }
    t.sampiyonId = json::jStrN(j["sampiyonId"]);
    t.odulOdendi = json::jBool(j["odulOdendi"]);
    return t;
}
