#include "features/shell/tercih_sorulari.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tercih_sorulari {

QString konuBasligi(Konu k)
{
    switch (k) {
    case Konu::salon: return u"Salon bilgileri"_s;
    case Konu::donanim: return u"Donanım"_s;
    case Konu::duzen: return u"Çalışma düzeni"_s;
    case Konu::dare: return u"Dare ve kurallar"_s;
    }
    return QString();
}

QString konuAciklamasi(Konu k)
{
    switch (k) {
    case Konu::salon: return u"Müşteri uygulamasındaki cafe sayfasında ve Keşfet filtrelerinde görünür."_s;
    case Konu::donanim: return u"PS kutuları, kollar ve makineler bu cevaplardan oluşturulur."_s;
    case Konu::duzen: return u"Modüller bu cevaplara göre açılır."_s;
    case Konu::dare: return u"Kasada program bu kurallara göre davranır."_s;
    }
    return QString();
}

const QList<Soru>& tercihSorulari()
{
    static const QList<Soru> sorular{
        {u"Salonunuzda neler var?"_s, u"tur"_s, Konu::salon, u"Keşfet ve cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Sadece PlayStation"_s}, {u"b"_s, u"PS + bilardo / langırt"_s}, {u"c"_s, u"PS + internet cafe"_s}}, u""_s},
        {u"Müşteriler için tuvalet var mı?"_s, u"tuvalet"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok"_s}}, u""_s},
        {u"Otopark var mı?"_s, u"otopark"_s, Konu::salon, u"Cafe sayfası ve \"Otoparklı\" filtresi"_s, SoruTuru::secmeli, {{u"a"_s, u"Yok"_s}, {u"b"_s, u"Var, ücretsiz"_s}, {u"c"_s, u"Var, ücretli"_s}, {u"d"_s, u"Yakında otopark var"_s}}, u""_s},
        {u"Sigara içilebilecek alan var mı?"_s, u"sigara"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Yok"_s}, {u"b"_s, u"Açık alan / balkon"_s}, {u"c"_s, u"Kapalı ayrı bölüm"_s}}, u""_s},
        {u"Engelli erişimi uygun mu?"_s, u"engelli"_s, Konu::salon, u"Cafe sayfası (rampa, asansör, zemin kat)"_s, SoruTuru::secmeli, {{u"a"_s, u"Uygun"_s}, {u"b"_s, u"Uygun değil"_s}}, u""_s},
        {u"Müşterilere ücretsiz Wi-Fi veriyor musunuz?"_s, u"wifi"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Klima var mı?"_s, u"klima"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok"_s}}, u""_s},
        {u"Salon hangi katta?"_s, u"kat"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Zemin kat"_s}, {u"b"_s, u"Üst kat"_s}, {u"c"_s, u"Bodrum kat"_s}}, u""_s},
        {u"Yiyecek olarak neler var?"_s, u"yemek"_s, Konu::salon, u"Cafe sayfası ve QR menü"_s, SoruTuru::secmeli, {{u"a"_s, u"Sadece paketli ürün"_s}, {u"b"_s, u"Tost ve sıcak atıştırmalık"_s}, {u"c"_s, u"Tam mutfak"_s}}, u""_s},
        {u"Dışarıdan yiyecek getirilebilir mi?"_s, u"disari"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Yaş kuralınız var mı?"_s, u"yas"_s, Konu::salon, u"Cafe sayfası ve randevu"_s, SoruTuru::secmeli, {{u"a"_s, u"Yok"_s}, {u"b"_s, u"12 yaş altı velisiyle"_s}, {u"c"_s, u"18 yaş altı belirli saate kadar"_s}}, u""_s},
        {u"Salon kaç kişi alıyor?"_s, u"kapasite"_s, Konu::salon, u"Cafe sayfası"_s, SoruTuru::sayi, {}, u"kişi"_s},
        {u"Müşterilere telefon şarjı veriyor musunuz?"_s, u"sarj"_s, Konu::salon, u"Cafe sayfası ve filtre"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Kulaklık ya da ses sistemi var mı?"_s, u"ses"_s, Konu::salon, u"Cafe sayfası ve filtre"_s, SoruTuru::secmeli, {{u"a"_s, u"Kulaklık veriyoruz"_s}, {u"b"_s, u"Odalarda ses sistemi var"_s}, {u"c"_s, u"Yok"_s}}, u""_s},
        {u"Doğum günü organizasyonu yapıyor musunuz?"_s, u"dogum"_s, Konu::salon, u"Cafe sayfası, filtre ve randevu"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Salonunuz aileler ve çocuklar için uygun mu?"_s, u"aile"_s, Konu::salon, u"Cafe sayfası ve \"Aile dostu\" filtresi"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Kaç tane PS5 var?"_s, u"ps5"_s, Konu::donanim, u"Dare ekranındaki PS kutuları"_s, SoruTuru::sayi, {}, u"adet"_s},
        {u"Kaç tane PS5 Pro var?"_s, u"ps5pro"_s, Konu::donanim, u"Dare ekranındaki PS kutuları"_s, SoruTuru::sayi, {}, u"adet"_s},
        {u"Kaç tane PS4 / PS4 Pro var?"_s, u"ps4"_s, Konu::donanim, u"Dare ekranındaki PS kutuları"_s, SoruTuru::sayi, {}, u"adet"_s},
        {u"Kaç VIP oda var?"_s, u"vip"_s, Konu::donanim, u"Dare, fiyat tablosu ve müşteri uygulaması"_s, SoruTuru::sayi, {}, u"oda"_s},
        {u"Toplam kaç kol var?"_s, u"kol"_s, Konu::donanim, u"Kol takibi (numaralar kendiliğinden verilir)"_s, SoruTuru::sayi, {}, u"kol"_s},
        {u"Ekranlar kaç inç?"_s, u"ekran"_s, Konu::donanim, u"Cafe sayfası"_s, SoruTuru::secmeli, {{u"a"_s, u"43–50 inç"_s}, {u"b"_s, u"55–65 inç"_s}, {u"c"_s, u"65 inç üzeri"_s}}, u""_s},
        {u"Direksiyon seti var mı?"_s, u"direksiyon"_s, Konu::donanim, u"Cafe sayfası ve fiyat tablosu"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok"_s}}, u""_s},
        {u"PS VR2 var mı?"_s, u"vr"_s, Konu::donanim, u"Cafe sayfası ve fiyat tablosu"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok"_s}}, u""_s},
        {u"Kaç jetonlu oyun makinesi var?"_s, u"jetonM"_s, Konu::donanim, u"Jetonlu makineler modülü"_s, SoruTuru::sayi, {}, u"makine"_s},
        {u"Kaç bilardo / langırt masası var?"_s, u"bilardo"_s, Konu::donanim, u"Dare ekranı (süreli masa olarak)"_s, SoruTuru::sayi, {}, u"masa"_s},
        {u"Fiş yazıcınız var mı?"_s, u"yazici"_s, Konu::donanim, u"Hesap kapatma ve kiralama formu"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok"_s}}, u""_s},
        {u"Barkod okuyucunuz var mı?"_s, u"barkod"_s, Konu::donanim, u"Stok girişi"_s, SoruTuru::secmeli, {{u"a"_s, u"Var"_s}, {u"b"_s, u"Yok, telefon kamerası yeter"_s}}, u""_s},
        {u"Çalışma saatleriniz nedir?"_s, u"saat"_s, Konu::duzen, u"Cafe sayfası ve online randevu"_s, SoruTuru::metin, {}, u""_s},
        {u"Hangi günler açıksınız?"_s, u"gun"_s, Konu::duzen, u"Cafe sayfası ve randevu"_s, SoruTuru::secmeli, {{u"a"_s, u"Her gün"_s}, {u"b"_s, u"Bir gün kapalı"_s}, {u"c"_s, u"24 saat açık"_s}}, u""_s},
        {u"Kaç kasiyer çalışıyor?"_s, u"kasiyer"_s, Konu::duzen, u"Kullanıcılar"_s, SoruTuru::sayi, {}, u"kişi"_s},
        {u"Kaç vardiya var?"_s, u"vardiya"_s, Konu::duzen, u"Gün sonu ve vardiya raporu"_s, SoruTuru::secmeli, {{u"a"_s, u"Tek vardiya"_s}, {u"b"_s, u"İki vardiya"_s}, {u"c"_s, u"Üç vardiya"_s}}, u""_s},
        {u"Randevu alıyor musunuz?"_s, u"randevu"_s, Konu::duzen, u"Randevu modülü ve online randevu"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Turnuva düzenliyor musunuz?"_s, u"turnuva"_s, Konu::duzen, u"Turnuva modülü"_s, SoruTuru::secmeli, {{u"a"_s, u"Hayır"_s}, {u"b"_s, u"Ara sıra"_s}, {u"c"_s, u"Her hafta"_s}}, u""_s},
        {u"Eve makine kiralıyor musunuz?"_s, u"kiralama"_s, Konu::duzen, u"Makine kiralama modülü"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır"_s}}, u""_s},
        {u"Bekleme salonunda adisyon açılsın mı?"_s, u"bekleme"_s, Konu::duzen, u"Dare ve QR menü"_s, SoruTuru::secmeli, {{u"a"_s, u"Evet"_s}, {u"b"_s, u"Hayır, sadece sıra listesi"_s}}, u""_s},
        {u"Ödemeleri nasıl alıyorsunuz?"_s, u"odeme"_s, Konu::dare, u"Hesap kapatma, kiralama ve kapora"_s, SoruTuru::secmeli, {{u"a"_s, u"Sadece nakit"_s}, {u"b"_s, u"Sadece kart"_s}, {u"c"_s, u"Hepsi (nakit, kart, havale)"_s}}, u""_s},
        {u"Jeton satışını nasıl alıyorsunuz?"_s, u"jeton"_s, Konu::dare, u"Jetonlu makineler"_s, SoruTuru::secmeli, {{u"a"_s, u"Sadece nakit"_s}, {u"b"_s, u"Sadece kart"_s}, {u"c"_s, u"İkisi de, her satışta sorulsun"_s}}, u""_s},
        {u"Kasiyer indirim yapabilsin mi?"_s, u"indirim"_s, Konu::dare, u"Adisyon ve kullanıcı yetkileri"_s, SoruTuru::secmeli, {{u"a"_s, u"Hayır"_s}, {u"b"_s, u"Evet, en fazla %10"_s}, {u"c"_s, u"Evet, sınırsız"_s}}, u""_s},
        {u"QR menüden gelen sipariş ne olsun?"_s, u"qr"_s, Konu::dare, u"QR menü ve kasa"_s, SoruTuru::secmeli, {{u"a"_s, u"Doğrudan hesaba işlensin"_s}, {u"b"_s, u"Kasiyer onaylasın"_s}}, u""_s},
        {u"Hesap kapanınca bilgi fişi yazdırılsın mı?"_s, u"fis"_s, Konu::dare, u"Hesap kapatma"_s, SoruTuru::secmeli, {{u"a"_s, u"Her zaman"_s}, {u"b"_s, u"Her seferinde sorulsun"_s}, {u"c"_s, u"Hiç"_s}}, u""_s},
        {u"Kol hasarında ücret müşteriye yansısın mı?"_s, u"hasar"_s, Konu::dare, u"Kol iadesi"_s, SoruTuru::secmeli, {{u"a"_s, u"Her zaman"_s}, {u"b"_s, u"Kasiyer karar versin"_s}, {u"c"_s, u"Hiç"_s}}, u""_s},
        {u"Süre bitince ne olsun?"_s, u"bitince"_s, Konu::dare, u"Dare ekranı"_s, SoruTuru::secmeli, {{u"a"_s, u"Sadece ekranda uyarı"_s}, {u"b"_s, u"Ekranda uyarı + ses"_s}}, u""_s},
    };
    return sorular;
}

const json::Object& varsayilanCevaplar()
{
    static const json::Object cevaplar = [] {
        json::Object o;
        o["tur"] = json::str(u"a"_s);
        o["tuvalet"] = json::str(u"a"_s);
        o["otopark"] = json::str(u"a"_s);
        o["sigara"] = json::str(u"a"_s);
        o["engelli"] = json::str(u"b"_s);
        o["wifi"] = json::str(u"a"_s);
        o["klima"] = json::str(u"a"_s);
        o["kat"] = json::str(u"a"_s);
        o["yemek"] = json::str(u"b"_s);
        o["disari"] = json::str(u"b"_s);
        o["yas"] = json::str(u"a"_s);
        o["kapasite"] = 40;
        o["sarj"] = json::str(u"a"_s);
        o["ses"] = json::str(u"c"_s);
        o["dogum"] = json::str(u"b"_s);
        o["aile"] = json::str(u"b"_s);
        o["ps5"] = 6;
        o["ps5pro"] = 0;
        o["ps4"] = 3;
        o["vip"] = 1;
        o["kol"] = 24;
        o["ekran"] = json::str(u"b"_s);
        o["direksiyon"] = json::str(u"b"_s);
        o["vr"] = json::str(u"b"_s);
        o["jetonM"] = 4;
        o["bilardo"] = 0;
        o["yazici"] = json::str(u"a"_s);
        o["barkod"] = json::str(u"a"_s);
        o["saat"] = json::str(u"12:00 – 02:00"_s);
        o["gun"] = json::str(u"a"_s);
        o["kasiyer"] = 2;
        o["vardiya"] = json::str(u"a"_s);
        o["randevu"] = json::str(u"a"_s);
        o["turnuva"] = json::str(u"b"_s);
        o["kiralama"] = json::str(u"a"_s);
        o["bekleme"] = json::str(u"a"_s);
        o["odeme"] = json::str(u"c"_s);
        o["jeton"] = json::str(u"c"_s);
        o["indirim"] = json::str(u"b"_s);
        o["qr"] = json::str(u"a"_s);
        o["fis"] = json::str(u"b"_s);
        o["hasar"] = json::str(u"b"_s);
        o["bitince"] = json::str(u"b"_s);
        return o;
    }();
    return cevaplar;
}

json::Value cevap(const json::Object& tercihler, const QString& anahtar)
{
    const std::string k = anahtar.toStdString();
    if (const auto* v = tercihler.if_contains(k))
        return *v;
    if (const auto* v = varsayilanCevaplar().if_contains(k))
        return *v;
    return nullptr;
}

std::optional<QString> secenekEtiketi(const Soru& soru, const json::Value& cevap)
{
    if (!cevap.is_string())
        return std::nullopt;
    const QString kod = json::qstr(cevap.get_string());
    for (const Secenek& s : soru.secenekler)
        if (s.kod == kod)
            return s.etiket;
    return std::nullopt;
}

std::optional<qint64> sayiCevabi(const json::Value& cevap)
{
    if (cevap.is_int64())
        return cevap.get_int64();
    if (cevap.is_uint64())
        return qint64(cevap.get_uint64());
    if (cevap.is_double())
        return qint64(std::llround(cevap.get_double()));
    return std::nullopt;
}

} // namespace tercih_sorulari
