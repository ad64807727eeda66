#include "data/tv/sony_surucu.h"

#include "data/net/ag_istek.h"

using namespace Qt::StringLiterals;

const QString SonySurucu::anahtarYok = u"Sony TV'nin \"Önceden Paylaşılan Anahtar\"ı girilmemiş."_s;
const QString SonySurucu::anahtarRed =
    u"TV anahtarı kabul etmedi. TV'deki \"Önceden Paylaşılan Anahtar\" ile aynı olmalı."_s;

namespace {

const QString sonyUlasilamadi = u"TV'ye ulaşılamadı. \"Uzaktan kontrol\" açık mı?"_s;

} // namespace

std::pair<std::optional<json::Value>, std::optional<QString>> SonySurucu::cevapOku(int durum, const QByteArray& govde)
{
    if (durum == 401 || durum == 403)
        return {std::nullopt, anahtarRed};
    const std::optional<json::Value> v = json::coz(QString::fromUtf8(govde).toStdString());
    if (!v)
        return {std::nullopt, sonyUlasilamadi};
    if (!v->is_object())
        return {std::nullopt, std::nullopt};
    const json::Object& o = v->get_object();
    const json::Okuyucu j(o);
    const json::Value& hata = j["error"];
    if (!hata.is_null()) {
        json::Value kod = hata;
        if (hata.is_array() && !hata.get_array().empty())
            kod = hata.get_array().front();
        const QString metin = kod.is_string() ? json::jStr(kod) : QString::fromStdString(json::yaz(kod));
        if (metin == u"403"_s || metin == u"401"_s)
            return {std::nullopt, anahtarRed};
        if (metin == u"40005"_s)
            return {std::nullopt, u"TV kapalı ya da beklemede."_s};
        return {std::nullopt, u"TV işlemi yapmadı (hata "_s + metin + u")."_s};
    }
    const auto it = o.find("result");
    return {it == o.end() ? std::optional<json::Value>(nullptr) : std::optional<json::Value>(it->value()), std::nullopt};
}

void SonySurucu::istek(const QString& servis, const QString& yontem, const json::Array& parametreler, Cevap bitince)
{
    if (anahtar.isEmpty()) {
        bitince(std::nullopt, anahtarYok);
        return;
    }
    const json::Object govde{{"method", json::str(yontem)}, {"params", parametreler}, {"id", 1}, {"version", "1.0"}};
    ag_istek::Istek i;
    i.yontem = "POST";
    i.adres = QUrl(u"http://"_s + ip + u':' + QString::number(tv::portlar().sony) + u"/sony/"_s + servis);
    i.basliklar = {{"Content-Type", "application/json"}, {"X-Auth-PSK", anahtar.toUtf8()}};
    i.govde = QByteArray::fromStdString(json::yaz(govde));
    i.baglanti = tv::sureler().sonyBaglanti;
    i.bas = tv::sureler().sonyCevap;
    i.govdeSuresi = tv::sureler().sonyGovde;
    i.enCokGovde = 1024 * 1024;
    ag_istek::gonder(i, [bitince](const ag_istek::Cevap& c) {
        if (c.hata) {
            bitince(std::nullopt, c.hata->contains(u"zaman aşımı"_s) ? u"TV cevap vermedi. Açık ve aynı ağda mı?"_s
                                                                      : sonyUlasilamadi);
            return;
        }
        const auto [sonuc, hata] = cevapOku(c.durum, c.govde);
        bitince(sonuc, hata);
    });
}

void SonySurucu::ac(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<SonySurucu>(shared_from_this());
    istek(u"system"_s, u"setPowerStatus"_s, json::Array{json::Object{{"status", true}}},
          [ben, bitince](const auto&, const std::optional<QString>& hata) {
              if (!hata || ben->mac.isEmpty()) {
                  bitince(hata);
                  return;
              }
              agdanUyandir(ben->mac, ben->ip, [bitince, hata](const std::optional<QString>& h) {
                  bitince(h ? hata : std::nullopt);
              });
          });
}

void SonySurucu::kapat(tv::Sonuc bitince)
{
    istek(u"system"_s, u"setPowerStatus"_s, json::Array{json::Object{{"status", false}}},
          [bitince](const auto&, const auto& hata) { bitince(hata); });
}

void SonySurucu::hdmi(int n, tv::Sonuc bitince)
{
    istek(u"avContent"_s, u"setPlayContent"_s,
          json::Array{json::Object{{"uri", json::str(u"extInput:hdmi?port="_s + QString::number(n))}}},
          [bitince](const auto&, const auto& hata) { bitince(hata); });
}

void SonySurucu::uygulamayiAc(tv::Sonuc bitince)
{
    istek(u"appControl"_s, u"setActiveApp"_s,
          json::Array{json::Object{{"uri", "com.sony.dtv.com.zelvanto.qortv.com.zelvanto.qortv.MainActivity"},
                                   {"data", ""}}},
          [bitince](const auto&, const auto& hata) { bitince(hata); });
}

void SonySurucu::dene(tv::Sonuc bitince)
{
    auto ben = std::static_pointer_cast<SonySurucu>(shared_from_this());
    istek(u"system"_s, u"getPowerStatus"_s, json::Array{},
          [ben, bitince](const std::optional<json::Value>& guc, const std::optional<QString>& hata) {
              if (hata) {
                  bitince(hata);
                  return;
              }
              ben->istek(u"system"_s, u"getNetworkSettings"_s, json::Array{json::Object{{"netif", ""}}},
                         [ben, bitince, guc](const std::optional<json::Value>& ag, const std::optional<QString>&) {
                             if (ag && ag->is_array() && !ag->get_array().empty()
                                 && ag->get_array().front().is_array()) {
                                 for (const json::Value& e : ag->get_array().front().get_array()) {
                                     if (!e.is_object())
                                         continue;
                                     const json::Value& h = json::Okuyucu(e.get_object())["hwAddr"];
                                     const QString mac =
                                         h.is_string() ? json::jStr(h)
                                                       : (h.is_null() ? QString() : QString::fromStdString(json::yaz(h)));
                                     if (!mac.isEmpty()) {
                                         ben->yeniMac = mac;
                                         break;
                                     }
                                 }
                             }
                             std::optional<QString> durum;
                             if (guc && guc->is_array() && !guc->get_array().empty()
                                 && guc->get_array().front().is_object()) {
                                 const json::Value& st = json::Okuyucu(guc->get_array().front().get_object())["status"];
                                 durum = st.is_string() ? json::jStr(st) : QString();
                             }
                             if (durum && *durum != u"active"_s && *durum != u"standby"_s)
                                 bitince(u"TV cevap verdi ama durumu okunamadı."_s);
                             else
                                 bitince(std::nullopt);
                         });
          });
}
