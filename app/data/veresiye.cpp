#include "data/veresiye.h"

#include "data/kayit_yardim.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

QString etiket(HareketTuru tur)
{
    static constexpr std::array<std::u16string_view, 2> l{u"Veresiye", u"Tahsilat"};
    return kayit_ic::etiketi(tur, l);
}

QString etiket(BakiyeTuru tur)
{
    static constexpr std::array<std::u16string_view, 3> l{u"Bakiye yükleme", u"Hesapta kullanıldı",
                                                          u"Bakiye iadesi"};
    return kayit_ic::etiketi(tur, l);
}

// --- Musteri ---------------------------------------------------------------

json::Object Musteri::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["telefon"] = json::str(telefon);
    o["not"] = json::str(not_);
    o["limit"] = limit;
    o["aktif"] = aktif;
    o["kvkkOnay"] = kvkkOnay;
    o["kayitTarihi"] = json::tarihYaz(kayitTarihi);
    o["dogumGunu"] = json::tarihYaz(dogumGunu);
    o["uyeNo"] = json::str(uyeNo);
    o["uyeSifreOzet"] = json::str(uyeSifreOzet);
    o["uygulamaUid"] = json::str(uygulamaUid);
    return o;
}

Musteri Musteri::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Musteri m;
    m.id = json::jStr(j["id"]);
    m.ad = json::jStr(j["ad"]);
    m.telefon = json::jStr(j["telefon"]);
    m.not_ = json::jStr(j["not"]);
    m.limit = json::jInt(j["limit"]);
    m.aktif = json::jBool(j["aktif"], true);
    m.kvkkOnay = json::jBool(j["kvkkOnay"], false);
    m.kayitTarihi = json::jTarihN(j["kayitTarihi"]);
    m.dogumGunu = json::jTarihN(j["dogumGunu"]);
    m.uyeNo = json::jStr(j["uyeNo"]);
    m.uyeSifreOzet = json::jStr(j["uyeSifreOzet"]);
    m.uygulamaUid = json::jStr(j["uygulamaUid"]);
    return m;
}

QString Musteri::sifreOzeti(const QString& musteriId, const QString& sifre)
{
    const QString metin = u"qarmidos-kat:"_s + musteriId + u':' + sifre;
    return QString::fromLatin1(
        QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool Musteri::sifreDogru(const QString& sifre) const
{
    if (uyeSifreOzet.isEmpty() || sifre.isEmpty())
        return false;
    return sifreOzeti(id, sifre) == uyeSifreOzet;
}

// --- movements -------------------------------------------------------------

json::Object VeresiyeHareket::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["musteriId"] = json::str(musteriId);
    o["tarih"] = json::tarihYaz(tarih);
    o["tur"] = json::enumYaz(tur);
    o["tutar"] = tutar;
    o["kasiyer"] = json::str(kasiyer);
    o["aciklama"] = json::str(aciklama);
    o["hesapId"] = json::str(hesapId);
    o["yontem"] = yontemYaz(yontem);
    return o;
}

VeresiyeHareket VeresiyeHareket::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    VeresiyeHareket h;
    h.id = json::jStr(j["id"]);
    h.musteriId = json::jStr(j["musteriId"]);
    h.tarih = json::jTarih(j["tarih"]);
    h.tur = json::jEnum(j["tur"], HareketTuru::borc);
    h.tutar = json::jInt(j["tutar"]);
    h.kasiyer = json::jStr(j["kasiyer"]);
    h.aciklama = json::jStr(j["aciklama"]);
    h.hesapId = json::jStrN(j["hesapId"]);
    h.yontem = yontemOku(j["yontem"]);
    return h;
}

json::Object BakiyeHareket::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["musteriId"] = json::str(musteriId);
    o["tarih"] = json::tarihYaz(tarih);
    o["tur"] = json::enumYaz(tur);
    o["tutar"] = tutar;
    o["hediye"] = hediye;
    o["kasiyer"] = json::str(kasiyer);
    o["yontem"] = yontemYaz(yontem);
    o["aciklama"] = json::str(aciklama);
    o["hesapId"] = json::str(hesapId);
    return o;
}

BakiyeHareket BakiyeHareket::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    BakiyeHareket h;
    h.id = json::jStr(j["id"]);
    h.musteriId = json::jStr(j["musteriId"]);
    h.tarih = json::jTarih(j["tarih"]);
    h.tur = json::jEnum(j["tur"], BakiyeTuru::yukleme);
    h.tutar = json::jInt(j["tutar"]);
    h.hediye = json::jInt(j["hediye"]);
    h.kasiyer = json::jStr(j["kasiyer"]);
    h.yontem = yontemOku(j["yontem"]);
    h.aciklama = json::jStr(j["aciklama"]);
    h.hesapId = json::jStrN(j["hesapId"]);
    return h;
}

json::Object PuanHareket::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["musteriId"] = json::str(musteriId);
    o["tarih"] = json::tarihYaz(tarih);
    o["puan"] = puan;
    o["kasiyer"] = json::str(kasiyer);
    if (!aciklama.isEmpty())
        o["aciklama"] = json::str(aciklama);
    if (hesapId)
        o["hesapId"] = json::str(*hesapId);
    return o;
}

PuanHareket PuanHareket::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    PuanHareket h;
    h.id = json::jStr(j["id"]);
    h.musteriId = json::jStr(j["musteriId"]);
    h.tarih = json::jTarih(j["tarih"]);
    h.puan = json::jInt(j["puan"]);
    h.kasiyer = json::jStr(j["kasiyer"]);
    h.aciklama = json::jStr(j["aciklama"]);
    h.hesapId = json::jStrN(j["hesapId"]);
    return h;
}
