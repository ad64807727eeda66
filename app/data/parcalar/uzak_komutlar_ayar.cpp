// The settings command of the owner's phone and the one-day campaign price.

#include "data/parcalar/uzak_komutlar.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The settings keys the phone may change, in the order they are applied.
constexpr std::array<std::string_view, 25> ayarAnahtarlari{
    "isletmeAdi", "adres", "telefon", "iban", "salonEnlem", "salonBoylam", "randevuKapora", "fisAltYazisi",
    "onUyariDakika", "sesAcik", "fisOtomatik", "pinSorma", "otomatikKilitDakika", "bakiyeHediyeYuzde",
    "bakiyeHediyeAlt", "sadakatYuzde", "bekleyenMesaji", "kacakKontrolDakika", "kiralamaFiyatlari", "kiralamaKolEk",
    "kiralamaKolGunluk", "kiralamaKolDepozito", "moduller", "tercihler", "kullanicilar"};

bool pinUygun(const QString& pin)
{
    if (pin.size() < 4 || pin.size() > 6)
        return false;
    for (QChar c : pin)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<QString> kullaniciHatasi(const json::Value& liste)
{
    const std::vector<json::Object> kisiler = json::jMaps(liste);
    if (kisiler.empty())
        return u"En az bir kullanıcı olmalı."_s;
    const auto etkin = [](const json::Okuyucu& k) { return !(k["aktif"].is_bool() && !k["aktif"].get_bool()); };
    bool yonetici = false;
    for (const json::Object& o : kisiler) {
        const json::Okuyucu k(o);
        yonetici = yonetici || (json::jStr(k["rol"]) == u"yonetici"_s && etkin(k));
    }
    if (!yonetici)
        return u"En az bir etkin yönetici olmalı."_s;
    QStringList pinler;
    for (const json::Object& o : kisiler) {
        const json::Okuyucu k(o);
        if (!etkin(k))
            continue;
        const QString pin = json::jStr(k["pin"]);
        if (!pinUygun(pin))
            return (k["ad"].is_string() ? json::jStr(k["ad"]) : QString()) + u" için PIN 4–6 rakam olmalı."_s;
        if (pinler.contains(pin))
            return u"İki kullanıcının PIN'i aynı olamaz."_s;
        pinler << pin;
    }
    return std::nullopt;
}

} // namespace

namespace UzakKomutlar {

std::optional<QString> ayarlariUygula(AppSettings& a, const json::Object& ayarlar)
{
    json::Object form = a.toJson();
    for (std::string_view anahtar : ayarAnahtarlari) {
        const auto it = ayarlar.find(anahtar);
        if (it == ayarlar.end())
            continue;
        const json::Value& verilen = it->value();
        if ((anahtar == "moduller" || anahtar == "tercihler") && verilen.is_object()) {
            const auto mevcut = form.find(anahtar);
            json::Object birlesik = mevcut != form.end() && mevcut->value().is_object() ? mevcut->value().get_object()
                                                                                          : json::Object();
            for (const auto& kv : verilen.get_object())
                birlesik[kv.key()] = kv.value();
            form[anahtar] = std::move(birlesik);
        } else {
            form[anahtar] = verilen;
        }
    }
    if (const auto it = ayarlar.find("kullanicilar"); it != ayarlar.end())
        if (std::optional<QString> hata = kullaniciHatasi(it->value()))
            return hata;
    a.yukle(form, true);
    a.bildir();
    return std::nullopt;
}

} // namespace UzakKomutlar

namespace KampanyaFiyat {

std::optional<qint64> _dakika(const QString& metin)
{
    const QStringList p = metin.split(u':');
    if (p.size() != 2)
        return std::nullopt;
    bool s1 = false, s2 = false;
    const qint64 saatDeger = p[0].toLongLong(&s1);
    const qint64 dakika = p[1].toLongLong(&s2);
    if (!s1 || !s2 || saatDeger < 0 || saatDeger > 23 || dakika < 0 || dakika > 59)
        return std::nullopt;
    return saatDeger * 60 + dakika;
}

std::optional<QString> kampanyaFiyatUygula(DareStore& d, const QString& tarih, qint64 indirim, const QString& bas,
                                           const QString& bitis)
{
    const std::optional<qint64> basDk = _dakika(bas);
    const std::optional<qint64> bitisDk = _dakika(bitis);
    const std::optional<Tarih> gun = Tarih::parse(tarih);
    if (!basDk || !bitisDk || !gun)
        return gecersiz;
    if (*basDk >= *bitisDk || indirim < 5 || indirim > 90)
        return gecersiz;

    const std::shared_ptr<const PricingEngine> motorKaydi = d.engine;
    const PricingEngine& motor = *motorKaydi;
    const QString bugun = fiyatTarihi(saat::simdi());
    const QString kampanyaOneki = u"kampanya:"_s + tarih + u":"_s;
    // The day's earlier campaign goes, and so do rules of days gone by; the
    // manager's own dated rules for today and the coming days stay.
    QList<PriceRule> kalan;
    for (const PriceRule& r : motor.rules()) {
        if (r.tarih && (*r.tarih < bugun || (*r.tarih == tarih && r.id.startsWith(kampanyaOneki))))
            continue;
        kalan << r;
    }

    QStringList turler;
    for (const Station& s : d.masalar)
        if (s.psType != u"Simülatör"_s && !turler.contains(s.psType))
            turler << s.psType;

    const Tarih gunYerel = gun->toLocal();
    const Tarih an = Tarih::yerel(gunYerel.yil(), gunYerel.ay(), gunYerel.gun(), int(*basDk / 60), int(*basDk % 60));
    QList<PriceRule> kurallar;
    for (const QString& tur : turler) {
        SessionConfig c;
        c.psType = tur;
        c.controllers = 2;
        const PriceRule* r = motor.ruleAt(an, c);
        const qint64 taban = r ? r->hourlyRate : motor.settings().defaultHourlyRate;
        // base × (100 − percent) / 100, to the nearest whole 500 kuruş.
        const qint64 pay = taban * (100 - indirim);
        qint64 bolum = pay / 50'000;
        const qint64 artik = pay % 50'000;
        if (2 * (artik < 0 ? -artik : artik) >= 50'000)
            bolum += pay < 0 ? -1 : 1;
        PriceRule k;
        k.id = kampanyaOneki + tur;
        k.name = tur + u" · kampanya %"_s + QString::number(indirim);
        k.hourlyRate = bolum * 500;
        k.startMinute = *basDk;
        k.endMinute = *bitisDk;
        k.psType = tur;
        k.tarih = tarih;
        kurallar << k;
    }
    kurallar << kalan;
    d.fiyatlariGuncelle(kurallar, motor.settings(), motor.specialDays());
    return std::nullopt;
}

} // namespace KampanyaFiyat
