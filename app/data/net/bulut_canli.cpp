// The live state for the owner's app and the owner notifications: one pass
// publishes the venue's live document, the notifications queued in the
// store (at most 50 a pass) and, while the QR menu is on, the menu document.

#include "data/net/bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/qr_islemleri.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t bildirimSiniri = 50;

// Keys of the live summary whose texts are times: they travel as
// timestamps.
bool zamanAnahtari(std::string_view a)
{
    return a == "donemBaslangici" || a == "basladi" || a == "zaman" || a == "giris";
}

json::Value tipli(const json::Value& v, std::string_view anahtar = {})
{
    if (v.is_string() && zamanAnahtari(anahtar))
        if (const std::optional<Tarih> t = json::jTarihN(v))
            return Bulut::deger(*t);
    if (v.is_object()) {
        json::Object alanlar;
        for (const auto& kv : v.get_object())
            alanlar[kv.key()] = tipli(kv.value(), kv.key());
        return json::Object{{"mapValue", json::Object{{"fields", std::move(alanlar)}}}};
    }
    if (v.is_array()) {
        json::Array degerler;
        for (const json::Value& e : v.get_array())
            degerler.push_back(tipli(e, anahtar));
        json::Object dizi;
        if (!degerler.empty())
            dizi["values"] = std::move(degerler);
        return json::Object{{"arrayValue", std::move(dizi)}};
    }
    return Bulut::deger(v);
}

json::Object tipliAlanlar(const json::Object& o)
{
    json::Object alanlar;
    for (const auto& kv : o)
        alanlar[kv.key()] = tipli(kv.value(), kv.key());
    return alanlar;
}

} // namespace

json::Array Bulut::_ekKasalar(const Tarih& simdi) const
{
    json::Array l;
    if (!store || !store->ayarlar)
        return l;
    for (const EkDareCihazi& c : store->ayarlar->ekKasalar) {
        const std::optional<Tarih> son = ekKasaSonGorulme ? ekKasaSonGorulme(c.id) : std::nullopt;
        const bool bagli = son && son->usTo(simdi) < 6 * Tarih::usSaniye;
        l.push_back(json::Object{{"id", json::str(c.id)}, {"ad", json::str(c.ad)}, {"bagli", bagli}});
    }
    return l;
}

QString Bulut::bildirimBelgesi(const json::Object& bildirim, const Tarih& gecis, qsizetype sira) const
{
    // A notification whose time cannot be read is named by the pass's time:
    // under a fixed name a later pass would overwrite an earlier one.
    const std::optional<Tarih> t = json::jTarihN(json::Okuyucu(bildirim)["saat"]);
    const qint64 ms = t ? t->ms() : gecis.ms();
    return u"isletmeler/"_s + uid.value_or(QString()) + u"/bildirimler/"_s + cihazId + u'_' + QString::number(ms)
        + u'_' + QString::number(sira);
}

void Bulut::bildirimVar()
{
    if (girisYapildi())
        _canliPlani->start(2'000);
}

void Bulut::canliGonder(std::function<void()> bitince)
{
    auto bitir = [bitince] {
        if (bitince)
            bitince();
    };
    if (!girisYapildi() || !store)
        return bitir();
    // The venue code may turn out to be another account's: it is checked
    // before anything is published under it.
    _salonKoduKontrol([this, bitince] { _canliGecisi(bitince); });
}

void Bulut::_canliGecisi(std::function<void()> bitince)
{
    auto bitir = [bitince] {
        if (bitince)
            bitince();
    };
    if (!girisYapildi() || !store)
        return bitir();
    const Tarih simdi = saat::simdi();

    json::Object canli = store->canliDurum(simdi);
    canli.erase("guncelleme");
    if (store->modul(Modul::ekDare))
        canli["ekKasalar"] = _ekKasalar(simdi);
    canli["cihaz"] = "Dare";
    canli["isletmeAdi"] = json::str(store->ayarlar ? store->ayarlar->isletmeAdi : QString());

    std::vector<json::Object> bildirimler = store->gonderilmemisBildirimler();
    if (bildirimler.size() > bildirimSiniri)
        bildirimler.resize(bildirimSiniri);

    // The QR menu document, only when its content changed.
    std::optional<QString> qrMetni;
    std::optional<json::Object> qrYazisi;
    if (qrAcik && qrAcik()) {
        const QString kod = QrIslemleri::qrKoduAl(*store);
        json::Object menu = QrIslemleri::qrMenuVerisi(*store);
        menu["sahip"] = json::str(uid.value_or(QString()));
        menu["aktif"] = true;
        const std::string metin = json::yaz(json::Value(menu));
        qrMetni = QString::fromStdString(metin);
        if (qrMetni != sonQrMenu) {
            json::Object qrAlanlar = Bulut::alanlar(menu);
            qrAlanlar["guncelleme"] = deger(simdi);
            qrYazisi = json::Object{{"update", json::Object{{"name", json::str(belgeAdi(u"qr/"_s + kod))},
                                                           {"fields", std::move(qrAlanlar)}}}};
        }
    }

    json::Array yazilar;
    json::Object canliYazisi;
    canliYazisi["update"] = json::Object{
        {"name", json::str(belgeAdi(u"isletmeler/"_s + uid.value_or(QString()) + u"/canli/"_s + cihazId))},
        {"fields", tipliAlanlar(canli)}};
    canliYazisi["updateTransforms"] =
        json::Array{json::Object{{"fieldPath", "guncelleme"}, {"setToServerValue", "REQUEST_TIME"}}};
    yazilar.push_back(std::move(canliYazisi));
    for (std::size_t i = 0; i < bildirimler.size(); ++i) {
        json::Object b = bildirimler[i];
        b.erase("gonderildi");
        const std::optional<Tarih> saat = json::jTarihN(json::Okuyucu(bildirimler[i])["saat"]);
        json::Object alanlar = Bulut::alanlar(b);
        alanlar["saat"] = deger(saat.value_or(Tarih::fromMs(0).toUtc()));
        alanlar["okundu"] = deger(json::Value(false));
        yazilar.push_back(json::Object{
            {"update", json::Object{{"name", json::str(belgeAdi(bildirimBelgesi(bildirimler[i], simdi, qsizetype(i))))},
                                    {"fields", std::move(alanlar)}}}});
    }

    auto hata = [this, bitir](const QString& neden) {
        gunluk::yaz(u"bulut", u"canlı durum gönderilemedi: "_s + neden);
        Q_EMIT durumDegisti();
        bitir();
    };
    _token([this, simdi, qrMetni, qrYazisi, yazilar = std::move(yazilar), bildirimler, hata, bitir](
               const BulutCevap& t) mutable {
        if (!t.tamam())
            return hata(t.metin);
        const QString token = t.metin;
        auto canliYazisi = [this, simdi, token, yazilar = std::move(yazilar), bildirimler, hata, bitir]() mutable {
            _commit(token, std::move(yazilar), [this, simdi, bildirimler, hata, bitir](const BulutCevap& c) {
                if (!c.tamam())
                    return hata(c.metin);
                sonCanli = simdi;
                if (!bildirimler.empty() && store) {
                    bildirimIsaretleniyor = true;
                    store->bildirimlerGonderildi(bildirimler);
                    bildirimIsaretleniyor = false;
                    yedekBekliyor = true;
                }
                Q_EMIT durumDegisti();
                bitir();
            });
        };
        // The member app's profile and views go before the live document.
        auto canliAdimi = [this, simdi, token, canliYazisi = std::move(canliYazisi)]() mutable {
            _wuzYayinla(token, simdi, [canliYazisi](const std::optional<QString>& h) mutable {
                if (h)
                    gunluk::yaz(u"bulut", u"müşteri uygulamasına yayınlanamadı: "_s + *h);
                canliYazisi();
            });
        };
        if (!qrYazisi) {
            if (qrMetni)
                sonQrMenu = qrMetni;
            return canliAdimi();
        }
        _commit(token, json::Array{*qrYazisi},
                [this, qrMetni, hata, canliAdimi = std::move(canliAdimi)](const BulutCevap& c) mutable {
                    if (c.tamam()) {
                        sonQrMenu = qrMetni;
                        qrHatasi.reset();
                    } else if (const std::optional<QString> kod = c.hataKodu()) {
                        qrHatasi = *kod == u"PERMISSION_DENIED"_s ? u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s
                                                                   : hesapHatasi(*kod);
                    } else {
                        return hata(c.metin);
                    }
                    canliAdimi();
                });
    });
}
