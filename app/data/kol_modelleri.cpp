#include "data/kol_modelleri.h"

#include "data/kayit_yardim.h"

using namespace Qt::StringLiterals;

QString etiket(KolDurumu durum)
{
    static constexpr std::array<std::u16string_view, 5> l{u"Sağlam", u"Arızalı", u"Tamirde", u"Kayıp", u"Hurda"};
    return kayit_ic::etiketi(durum, l);
}

QString metin(KolDurumu durum)
{
    return kayit_ic::metni(u"KolDurumu", durum);
}

// --- controllers -----------------------------------------------------------

QString Kol::etiket() const
{
    if (kod.isEmpty())
        return ad;
    if (ad.isEmpty() || ad == kod)
        return kod;
    return kod + u" · "_s + ad;
}

json::Object Kol::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["kod"] = json::str(kod);
    o["platform"] = json::str(platform);
    o["renk"] = json::str(renk);
    o["durum"] = json::enumYaz(durum);
    o["masaId"] = json::str(masaId);
    o["alisTarihi"] = json::tarihYaz(alisTarihi);
    o["alisFiyati"] = alisFiyati;
    o["not"] = json::str(not_);
    return o;
}

Kol Kol::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Kol k;
    k.id = json::jStr(j["id"]);
    k.ad = json::jStr(j["ad"]);
    k.kod = json::jStr(j["kod"]);
    k.platform = json::jStr(j["platform"], u"PS5"_s);
    k.renk = json::jStr(j["renk"]);
    k.durum = json::jEnum(j["durum"], KolDurumu::saglam);
    k.masaId = json::jStrN(j["masaId"]);
    k.alisTarihi = json::jTarihN(j["alisTarihi"]);
    k.alisFiyati = json::jInt(j["alisFiyati"]);
    k.not_ = json::jStr(j["not"]);
    return k;
}

// --- faults ----------------------------------------------------------------

Ariza Ariza::coz(qint64 tutar, const Tarih& an) const
{
    Ariza a = *this;
    a.maliyet = tutar;
    a.cozuldu = true;
    a.cozumTarihi = an;
    return a;
}

json::Object Ariza::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["kolId"] = json::str(kolId);
    o["tarih"] = json::tarihYaz(tarih);
    o["aciklama"] = json::str(aciklama);
    o["kasiyer"] = json::str(kasiyer);
    o["maliyet"] = maliyet;
    o["cozuldu"] = cozuldu;
    o["cozumTarihi"] = json::tarihYaz(cozumTarihi);
    o["masaId"] = json::str(masaId);
    return o;
}

Ariza Ariza::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Ariza a;
    a.id = json::jStr(j["id"]);
    a.kolId = json::jStr(j["kolId"]);
    a.tarih = json::jTarih(j["tarih"]);
    a.aciklama = json::jStr(j["aciklama"]);
    a.kasiyer = json::jStr(j["kasiyer"]);
    a.maliyet = json::jInt(j["maliyet"]);
    a.cozuldu = json::jBool(j["cozuldu"]);
    a.cozumTarihi = json::jTarihN(j["cozumTarihi"]);
    a.masaId = json::jStrN(j["masaId"]);
    return a;
}

// --- tests -----------------------------------------------------------------

json::Object KolTesti::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["kolId"] = json::str(kolId);
    o["tarih"] = json::tarihYaz(tarih);
    o["kasiyer"] = json::str(kasiyer);
    o["masaId"] = json::str(masaId);
    o["model"] = json::str(model);
    o["sorunlar"] = json::strsYaz(sorunlar);
    o["rapor"] = json::str(rapor);
    return o;
}

KolTesti KolTesti::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    KolTesti t;
    t.id = json::jStr(j["id"]);
    t.kolId = json::jStrN(j["kolId"]);
    t.tarih = json::jTarih(j["tarih"]);
    t.kasiyer = json::jStr(j["kasiyer"]);
    t.masaId = json::jStrN(j["masaId"]);
    t.model = json::jStr(j["model"]);
    t.sorunlar = json::jStrs(j["sorunlar"]);
    t.rapor = json::jStr(j["rapor"]);
    return t;
}

// --- token machines --------------------------------------------------------

json::Object JetonMakine::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["jetonFiyati"] = jetonFiyati;
    o["sayac"] = sayac;
    o["aktif"] = aktif;
    o["silindi"] = silindi;
    return o;
}

JetonMakine JetonMakine::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["id"]), json::jStr(j["ad"]), json::jInt(j["jetonFiyati"]),
            json::jInt(j["sayac"]), json::jBool(j["aktif"], true), json::jBool(j["silindi"])};
}

json::Object SayacOkuma::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["makineId"] = json::str(makineId);
    o["tarih"] = json::tarihYaz(tarih);
    o["onceki"] = onceki;
    o["yeni"] = yeni;
    o["satilan"] = satilan;
    o["kasiyer"] = json::str(kasiyer);
    return o;
}

SayacOkuma SayacOkuma::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return {json::jStr(j["id"]), json::jStr(j["makineId"]), json::jTarih(j["tarih"]),
            json::jInt(j["onceki"]), json::jInt(j["yeni"]), json::jInt(j["satilan"]),
            json::jStr(j["kasiyer"])};
}
