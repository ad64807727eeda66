#include "data/randevu_modelleri.h"

#include "data/kayit_yardim.h"

#include <utility>

using namespace Qt::StringLiterals;

QString etiket(RandevuDurumu durum)
{
    static constexpr std::array<std::u16string_view, 4> l{u"Bekliyor", u"Geldi", u"Gelmedi", u"İptal"};
    return kayit_ic::etiketi(durum, l);
}

QString metin(RandevuDurumu durum)
{
    return kayit_ic::metni(u"RandevuDurumu", durum);
}

// --- appointments ----------------------------------------------------------

json::Object Randevu::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["baslangic"] = json::tarihYaz(baslangic);
    o["sureDk"] = sureDk;
    o["telefon"] = json::str(telefon);
    o["musteriId"] = json::str(musteriId);
    o["masaId"] = json::str(masaId);
    o["alan"] = json::str(alan);
    o["kisi"] = kisi;
    o["kapora"] = kapora;
    o["kaporaYontem"] = yontemYaz(kaporaYontem);
    o["durum"] = json::enumYaz(durum);
    o["not"] = json::str(not_);
    o["kasiyer"] = json::str(kasiyer);
    return o;
}

Randevu Randevu::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Randevu r;
    r.id = json::jStr(j["id"]);
    r.ad = json::jStr(j["ad"]);
    r.baslangic = json::jTarih(j["baslangic"]);
    r.sureDk = json::jInt(j["sureDk"], 60);
    r.telefon = json::jStr(j["telefon"]);
    r.musteriId = json::jStrN(j["musteriId"]);
    r.masaId = json::jStrN(j["masaId"]);
    r.alan = json::jStrN(j["alan"]);
    r.kisi = json::jInt(j["kisi"], 2);
    r.kapora = json::jInt(j["kapora"]);
    r.kaporaYontem = yontemOku(j["kaporaYontem"]);
    r.durum = json::jEnum(j["durum"], RandevuDurumu::bekliyor);
    r.not_ = json::jStr(j["not"]);
    r.kasiyer = json::jStr(j["kasiyer"]);
    return r;
}

// --- waiting list ----------------------------------------------------------

Bekleyen::Bekleyen(QString id_, QString ad_, Tarih gelis_, qint64 kisi_, QString telefon_,
                   QString tercih_, qint64 sureTercih_, QString oyunTercih_, QString notMetni,
                   std::optional<QString> musteriId_, std::optional<Tarih> haberVerildi_,
                   std::optional<Bill> hesap_)
    : id(std::move(id_))
    , ad(std::move(ad_))
    , gelis(gelis_)
    , kisi(kisi_)
    , telefon(std::move(telefon_))
    , tercih(std::move(tercih_))
    , sureTercih(sureTercih_)
    , oyunTercih(std::move(oyunTercih_))
    , not_(std::move(notMetni))
    , musteriId(std::move(musteriId_))
    , haberVerildi(haberVerildi_)
    , hesap(hesap_ ? std::move(*hesap_)
                   : Bill(u"B-"_s + QString::number(gelis.ms()), u"Bekleme · "_s + ad))
{
}

json::Object Bekleyen::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["gelis"] = json::tarihYaz(gelis);
    o["kisi"] = kisi;
    o["telefon"] = json::str(telefon);
    o["tercih"] = json::str(tercih);
    o["sureTercih"] = sureTercih;
    if (!oyunTercih.isEmpty())
        o["oyunTercih"] = json::str(oyunTercih);
    o["not"] = json::str(not_);
    o["musteriId"] = json::str(musteriId);
    if (haberVerildi)
        o["haberVerildi"] = json::tarihYaz(haberVerildi);
    o["hesap"] = hesap.toJson();
    return o;
}

Bekleyen Bekleyen::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    std::optional<Bill> hesap;
    if (!j["hesap"].is_null())
        hesap = Bill::fromJson(json::jMap(j["hesap"]));
    Bekleyen b(json::jStr(j["id"]), json::jStr(j["ad"]), json::jTarih(j["gelis"]),
               json::jInt(j["kisi"], 2), json::jStr(j["telefon"]), json::jStr(j["tercih"]),
               json::jInt(j["sureTercih"], -1), json::jStr(j["oyunTercih"]), json::jStr(j["not"]),
               json::jStrN(j["musteriId"]), std::nullopt, std::move(hesap));
    b.haberVerildi = json::jTarihN(j["haberVerildi"]);
    return b;
}
