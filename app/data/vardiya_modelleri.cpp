#include "data/vardiya_modelleri.h"

#include <QStringBuilder>
#include <algorithm>

using namespace Qt::StringLiterals;

QString VardiyaSatiri::saatYaz(qint64 dakika)
{
    const qint64 saat = Tarih::floorMod(Tarih::floorDiv(dakika, 60), 24);
    const qint64 dk = Tarih::floorMod(dakika, 60);
    return u"%1:%2"_s.arg(saat, 2, 10, QLatin1Char('0')).arg(dk, 2, 10, QLatin1Char('0'));
}

QString VardiyaSatiri::aralik() const
{
    return saatYaz(bas) % u"–"_s % saatYaz(bit);
}

std::pair<Tarih, Tarih> VardiyaSatiri::anlar(const Tarih& gun) const
{
    const Tarih yerel = gun.toLocal();
    const qint64 uzunluk = bit > bas ? bit - bas : bit - bas + 1440;
    // Built from the calendar fields, so that the slot keeps its clock times
    // on a day on which the clocks change.
    const auto an = [&yerel](qint64 dakika) {
        return Tarih::yerel(yerel.yil(), yerel.ay(), yerel.gun(), 0, int(dakika));
    };
    return {an(bas), an(bas + uzunluk)};
}

json::Object VardiyaSatiri::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["kullanici"] = json::str(kullanici);
    o["gun"] = gun;
    o["bas"] = bas;
    o["bit"] = bit;
    o["not"] = json::str(not_);
    return o;
}

VardiyaSatiri VardiyaSatiri::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    VardiyaSatiri v;
    v.id = json::jStr(j["id"]);
    v.kullanici = json::jStr(j["kullanici"]);
    v.gun = std::clamp<qint64>(json::jInt(j["gun"], 1), 1, 7);
    v.bas = std::clamp<qint64>(json::jInt(j["bas"], 0), 0, 1439);
    v.bit = std::clamp<qint64>(json::jInt(j["bit"], 0), 0, 1439);
    v.not_ = json::jStr(j["not"]);
    return v;
}

qint64 Mesai::sure(const Tarih& simdi) const
{
    return giris.usTo(cikis.value_or(simdi));
}

json::Object Mesai::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["kullanici"] = json::str(kullanici);
    o["ad"] = json::str(ad);
    o["giris"] = json::tarihYaz(giris);
    o["cikis"] = json::tarihYaz(cikis);
    o["not"] = json::str(not_);
    return o;
}

Mesai Mesai::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Mesai m;
    m.id = json::jStr(j["id"]);
    m.kullanici = json::jStr(j["kullanici"]);
    m.ad = json::jStr(j["ad"]);
    m.giris = json::jTarih(j["giris"]);
    m.cikis = json::jTarihN(j["cikis"]);
    m.not_ = json::jStr(j["not"]);
    return m;
}

qint64 VardiyaDevri::toplamFark() const
{
    return sayilanNakit + sayilanKart + sayilanHavale - beklenenNakit - beklenenKart - beklenenHavale;
}

json::Object VardiyaDevri::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tarih"] = json::tarihYaz(tarih);
    o["baslangic"] = json::tarihYaz(baslangic);
    o["devreden"] = json::str(devreden);
    o["devralan"] = json::str(devralan);
    o["beklenenNakit"] = beklenenNakit;
    o["sayilanNakit"] = sayilanNakit;
    o["ciro"] = ciro;
    o["hesapSayisi"] = hesapSayisi;
    o["not"] = json::str(not_);
    o["beklenenKart"] = beklenenKart;
    o["sayilanKart"] = sayilanKart;
    o["beklenenHavale"] = beklenenHavale;
    o["sayilanHavale"] = sayilanHavale;
    return o;
}

VardiyaDevri VardiyaDevri::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    VardiyaDevri d;
    d.id = json::jStr(j["id"]);
    d.tarih = json::jTarih(j["tarih"]);
    d.baslangic = json::jTarih(j["baslangic"]);
    d.devreden = json::jStr(j["devreden"]);
    d.devralan = json::jStr(j["devralan"]);
    d.beklenenNakit = json::jInt(j["beklenenNakit"]);
    d.sayilanNakit = json::jInt(j["sayilanNakit"]);
    d.ciro = json::jInt(j["ciro"]);
    d.hesapSayisi = json::jInt(j["hesapSayisi"]);
    d.not_ = json::jStr(j["not"]);
    d.beklenenKart = json::jInt(j["beklenenKart"]);
    d.sayilanKart = json::jInt(j["sayilanKart"]);
    d.beklenenHavale = json::jInt(j["beklenenHavale"]);
    d.sayilanHavale = json::jInt(j["sayilanHavale"]);
    return d;
}
