#include "data/isletme_modelleri.h"

#include "core/money/money.h"

#include "data/kayit_yardim.h"
#include "data/parcalar/stok_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// --- cash movements --------------------------------------------------------

QString etiket(DareHareketTuru tur)
{
    static constexpr std::array<std::u16string_view, 15> l{
        u"Veresiye tahsilatı", u"Üye bakiyesi yükleme", u"Üye bakiyesi iadesi", u"Gider",
        u"Jeton satışı", u"Turnuva katılım ücreti", u"Turnuva ödülü", u"Kiralama ödemesi",
        u"Kiralama depozitosu", u"Depozito iadesi", u"Randevu kaporası", u"Kapora iadesi",
        u"Diğer gelir", u"Kasaya para girişi", u"Kasadan para çıkışı"};
    return kayit_ic::etiketi(tur, l);
}

QString metin(DareHareketTuru tur)
{
    return kayit_ic::metni(u"DareHareketTuru", tur);
}

json::Object DareHareketi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tarih"] = json::tarihYaz(tarih);
    o["tur"] = json::enumYaz(tur);
    o["tutar"] = tutar;
    o["yontem"] = json::enumYaz(yontem);
    o["kasiyer"] = json::str(kasiyer);
    o["aciklama"] = json::str(aciklama);
    o["ref"] = json::str(ref);
    if (dare)
        o["dare"] = json::str(*dare);
    if (jetonAdedi)
        o["jetonAdedi"] = *jetonAdedi;
    if (jetonFiyati)
        o["jetonFiyati"] = *jetonFiyati;
    return o;
}

DareHareketi DareHareketi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    DareHareketi h;
    h.id = json::jStr(j["id"]);
    h.tarih = json::jTarih(j["tarih"]);
    h.tur = json::jEnum(j["tur"], DareHareketTuru::nakitGiris);
    h.tutar = json::jInt(j["tutar"]);
    h.yontem = yontemOku(j["yontem"]).value_or(PayMethod::nakit);
    h.kasiyer = json::jStr(j["kasiyer"]);
    h.aciklama = json::jStr(j["aciklama"]);
    h.ref = json::jStrN(j["ref"]);
    h.dare = json::jStrN(j["dare"]);
    h.jetonAdedi = json::jIntN(j["jetonAdedi"]);
    h.jetonFiyati = json::jIntN(j["jetonFiyati"]);
    return h;
}

// --- stock -----------------------------------------------------------------

QString etiket(StokTuru tur)
{
    static constexpr std::array<std::u16string_view, 6> l{
        u"Stok girişi (alış)", u"Satış", u"Sayım düzeltmesi", u"Fire / bozuk", u"İade",
        u"Personel tüketimi"};
    return kayit_ic::etiketi(tur, l);
}

QString metin(StokTuru tur)
{
    return kayit_ic::metni(u"StokTuru", tur);
}

json::Object StokHareket::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["urunId"] = json::str(urunId);
    o["tarih"] = json::tarihYaz(tarih);
    o["tur"] = json::enumYaz(tur);
    o["adet"] = adet;
    o["birimMaliyet"] = birimMaliyet;
    o["kasiyer"] = json::str(kasiyer);
    o["aciklama"] = json::str(aciklama);
    o["ref"] = json::str(ref);
    return o;
}

StokHareket StokHareket::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    StokHareket h;
    h.id = json::jStr(j["id"]);
    h.urunId = json::jStr(j["urunId"]);
    h.tarih = json::jTarih(j["tarih"]);
    h.tur = json::jEnum(j["tur"], StokTuru::sayim);
    // Held, however it was written, to the most a movement can book: a
    // count that takes a stock from one end of its bound to the other.
    constexpr qint64 enFazla = 2 * StokIslemleri::enBuyukAdet;
    h.adet = std::clamp<qint64>(json::jInt(j["adet"]), -enFazla, enFazla);
    h.birimMaliyet = json::jInt(j["birimMaliyet"]);
    h.kasiyer = json::jStr(j["kasiyer"]);
    h.aciklama = json::jStr(j["aciklama"]);
    h.ref = json::jStrN(j["ref"]);
    return h;
}

json::Object SayimSatiri::toJson() const
{
    json::Object o;
    o["urunId"] = json::str(urunId);
    o["urunAdi"] = json::str(urunAdi);
    o["kayitta"] = kayitta;
    o["sayilan"] = sayilan;
    o["maliyet"] = maliyet;
    o["fiyat"] = fiyat;
    return o;
}

SayimSatiri SayimSatiri::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    SayimSatiri s;
    s.urunId = json::jStr(j["urunId"]);
    s.urunAdi = json::jStr(j["urunAdi"]);
    s.kayitta = json::jInt(j["kayitta"]);
    s.sayilan = json::jInt(j["sayilan"]);
    s.maliyet = json::jInt(j["maliyet"]);
    s.fiyat = json::jInt(j["fiyat"]);
    return s;
}

qint64 SayimSatiri::fark() const
{
    return money::doygunCikar(sayilan, kayitta);
}

qint64 SayimSatiri::satisFarki() const
{
    return money::doygunCarp(fark(), fiyat);
}

qint64 SayimSatiri::maliyetFarki() const
{
    return money::doygunCarp(fark(), maliyet);
}

qint64 SayimKaydi::satisFarki() const
{
    qint64 t = 0;
    for (const auto& s : satirlar)
        t = money::doygunTopla(t, s.satisFarki());
    return t;
}

qint64 SayimKaydi::maliyetFarki() const
{
    qint64 t = 0;
    for (const auto& s : satirlar)
        t = money::doygunTopla(t, s.maliyetFarki());
    return t;
}

QList<SayimSatiri> SayimKaydi::farklilar() const
{
    QList<SayimSatiri> l;
    for (const auto& s : satirlar)
        if (s.sayilan != s.kayitta)
            l.append(s);
    return l;
}

qint64 SayimKaydi::fazlaAdet() const
{
    qint64 t = 0;
    for (const auto& s : satirlar)
        if (s.sayilan > s.kayitta)
            t = money::doygunTopla(t, s.fark());
    return t;
}

qint64 SayimKaydi::eksikAdet() const
{
    qint64 t = 0;
    for (const auto& s : satirlar)
        if (s.sayilan < s.kayitta)
            t = money::doygunCikar(t, s.fark());
    return t;
}

json::Object SayimKaydi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tarih"] = json::tarihYaz(tarih);
    o["kasiyer"] = json::str(kasiyer);
    json::Array a;
    a.reserve(std::size_t(satirlar.size()));
    for (const auto& s : satirlar)
        a.emplace_back(s.toJson());
    o["satirlar"] = std::move(a);
    return o;
}

SayimKaydi SayimKaydi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    SayimKaydi k;
    k.id = json::jStr(j["id"]);
    k.tarih = json::jTarih(j["tarih"]);
    k.kasiyer = json::jStr(j["kasiyer"]);
    for (const auto& m : json::jMaps(j["satirlar"]))
        k.satirlar.append(SayimSatiri::fromJson(m));
    return k;
}

// --- expenses and incomes --------------------------------------------------

json::Object GelirGiderAlanlari::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tarih"] = json::tarihYaz(tarih);
    o["kategori"] = json::str(kategori);
    o["tutar"] = tutar;
    o["yontem"] = json::enumYaz(yontem);
    o["kasiyer"] = json::str(kasiyer);
    o["aciklama"] = json::str(aciklama);
    return o;
}

void GelirGiderAlanlari::oku(const json::Object& o)
{
    const json::Okuyucu j(o);
    id = json::jStr(j["id"]);
    tarih = json::jTarih(j["tarih"]);
    kategori = json::jStr(j["kategori"], u"Diğer"_s);
    tutar = json::jInt(j["tutar"]);
    yontem = yontemOku(j["yontem"]).value_or(PayMethod::nakit);
    kasiyer = json::jStr(j["kasiyer"]);
    aciklama = json::jStr(j["aciklama"]);
}

Gider Gider::fromJson(const json::Object& o)
{
    Gider g;
    g.oku(o);
    return g;
}

Gelir Gelir::fromJson(const json::Object& o)
{
    Gelir g;
    g.oku(o);
    return g;
}

// --- end of day ------------------------------------------------------------

json::Object GunSonu::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["baslangic"] = json::tarihYaz(baslangic);
    o["bitis"] = json::tarihYaz(bitis);
    o["kasiyer"] = json::str(kasiyer);
    o["ozet"] = ozet;
    o["beklenenNakit"] = beklenenNakit;
    o["sayilanNakit"] = sayilanNakit;
    o["not"] = json::str(not_);
    o["beklenenKart"] = beklenenKart;
    o["sayilanKart"] = sayilanKart;
    o["beklenenHavale"] = beklenenHavale;
    o["sayilanHavale"] = sayilanHavale;
    o["sayimYontemi"] = json::str(sayimYontemi);
    return o;
}

GunSonu GunSonu::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    GunSonu g;
    g.id = json::jStr(j["id"]);
    g.baslangic = json::jTarih(j["baslangic"]);
    g.bitis = json::jTarih(j["bitis"]);
    g.kasiyer = json::jStr(j["kasiyer"]);
    g.ozet = json::jMap(j["ozet"]);
    g.beklenenNakit = json::jInt(j["beklenenNakit"]);
    g.sayilanNakit = json::jInt(j["sayilanNakit"]);
    g.not_ = json::jStr(j["not"]);
    g.beklenenKart = json::jInt(j["beklenenKart"]);
    g.sayilanKart = json::jInt(j["sayilanKart"]);
    g.beklenenHavale = json::jInt(j["beklenenHavale"]);
    g.sayilanHavale = json::jInt(j["sayilanHavale"]);
    g.sayimYontemi = json::jStr(j["sayimYontemi"], u"kupur"_s);
    return g;
}

// --- statistics ------------------------------------------------------------

QString etiket(KarsilastirmaTuru tur)
{
    static constexpr std::array<std::u16string_view, 3> l{u"Önceki dönem", u"1 ay önce", u"1 yıl önce"};
    return kayit_ic::etiketi(tur, l);
}

QString metin(KarsilastirmaTuru tur)
{
    return kayit_ic::metni(u"KarsilastirmaTuru", tur);
}
