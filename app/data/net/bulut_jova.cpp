// The exchange with the owner firms' app: the venue code that leads firms
// to this account, the fault reports players send from rented machines, the
// payments to firms with the firms' answers, the rental documents with
// their open monthly statements, the taken-back rentals marked as ended,
// and the occupancy and month reports of each rented machine. The manager's
// answers from the requests screen go out through `jovaIslem`.
//
// Firm-written ids become path segments here, so every id is held to
// ^[A-Za-z0-9_-]{1,128}$ before it names a document.

#include "data/net/bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QTimer>
#include <QUrl>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;

namespace {

const QString islemHatasi = u"Kaydedilemedi. İnternet bağlantısını kontrol edip yeniden dene."_s;
const QString gecersizIslem = u"Geçersiz işlem."_s;

QString isletmeAdi(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->isletmeAdi : QString();
}

// A number's whole part, a numeric text parsed, else 0.
qint64 tamKismi(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return qint64(std::min<std::uint64_t>(v.get_uint64(), std::uint64_t(std::numeric_limits<qint64>::max())));
    if (v.is_double()) {
        const double x = std::trunc(v.get_double());
        if (!std::isfinite(x) || std::abs(x) >= 9.2e18)
            return 0;
        return qint64(x);
    }
    if (v.is_string()) {
        bool tamam = false;
        const QString m = json::jStr(v).trimmed();
        const qint64 n = m.toLongLong(&tamam);
        if (tamam)
            return n;
        const double x = m.toDouble(&tamam);
        if (tamam && std::isfinite(x) && std::abs(x) < 9.2e18)
            return qint64(std::trunc(x));
    }
    return 0;
}

json::Value tipliYaz(const QString& ad, const BulutAlanlari& alanlar)
{
    return json::Object{{"update", json::Object{{"name", json::str(ad)}, {"fields", alanlar.alanlar()}}}};
}

// The steps below call themselves through a shared function; one that ends
// lets go of it on the next turn of the event loop, never while it runs.
template <typename F>
void birak(const std::shared_ptr<std::function<F>>& f)
{
    QTimer::singleShot(0, [f] { *f = {}; });
}

} // namespace

// --- reading the owner service's documents ------------------------------------------

bool Bulut::jovaIdUygun(const QString& id)
{
    return jovaKiraIdGecerli(id);
}

json::Value Bulut::jovaCoz(const json::Value& tipli)
{
    if (!tipli.is_object())
        return nullptr;
    const json::Object& o = tipli.get_object();
    if (const json::Value* v = o.if_contains("timestampValue")) {
        const std::optional<Tarih> t = v->is_string() ? json::jTarihN(*v) : std::nullopt;
        return t ? jovaZamanYaz(*t) : json::Value(nullptr);
    }
    if (const json::Value* v = o.if_contains("mapValue"))
        return jovaCozAlanlar(json::Okuyucu(*v)["fields"]);
    if (const json::Value* v = o.if_contains("arrayValue")) {
        json::Array a;
        for (const json::Value& x : json::jList(json::Okuyucu(*v)["values"]))
            if (x.is_object())
                a.push_back(jovaCoz(x));
        return a;
    }
    return coz(tipli);
}

json::Object Bulut::jovaCozAlanlar(const json::Value& alanlar)
{
    json::Object o;
    if (!alanlar.is_object())
        return o;
    for (const auto& kv : alanlar.get_object())
        o[kv.key()] = jovaCoz(kv.value());
    return o;
}

std::vector<json::Object> Bulut::jovaBelgeleri(const json::Array& liste)
{
    std::vector<json::Object> l;
    for (const json::Value& e : liste) {
        const json::Okuyucu o(e);
        if (!o["document"].is_object() || o["document"].get_object().empty())
            continue;
        const json::Okuyucu belge(o["document"]);
        const QString id = json::jStr(belge["name"]).section(u'/', -1);
        if (!jovaIdUygun(id))
            continue;
        json::Object alanlar = jovaCozAlanlar(belge["fields"]);
        alanlar["_id"] = json::str(id);
        l.push_back(std::move(alanlar));
    }
    return l;
}

// --- the synchronisation ---------------------------------------------------------------

void Bulut::jovaKontrol()
{
    jovaKontrol({});
}

void Bulut::jovaKontrol(std::function<void()> bitince)
{
    if (!girisYapildi() || !store || jovaCalisiyor || !jovaVar || !jovaVar()) {
        if (bitince)
            bitince();
        return;
    }
    jovaCalisiyor = true;
    // Ends the synchronisation, with the failure's line when there is one.
    auto bitir = std::make_shared<std::function<void(const std::optional<QString>&)>>(
        [this, bitince](const std::optional<QString>& hata) {
            if (hata)
                gunluk::yaz(u"bulut", u"simülatör kiralama: "_s + *hata);
            jovaCalisiyor = false;
            if (bitince)
                bitince();
        });

    _token([this, bitir](const BulutCevap& t) {
        if (!t.tamam())
            return (*bitir)(t.metin);
        const QString token = t.metin;
        _jovaKoduYayinla(token, [this, bitir, token](const std::optional<QString>& hata) {
            if (hata)
                return (*bitir)(*hata);
            // Reports wait in the outbox, which is saved with the store, so
            // one sent by a player is not lost to a restart while offline.
            _jovaArizalariKutula();
            _jovaOdemeleriEsle(token, [this, bitir, token] {
                _jovaSorgu(u"jovaKiralamalar"_s, jovaKiraSayfasi, token,
                           [this, bitir, token](const std::optional<std::vector<json::Object>>& belgeler,
                                               const QString& hata) {
                    if (!store)
                        return (*bitir)(std::nullopt);
                    if (!belgeler) {
                        gunluk::yaz(u"bulut", u"kiralamalar alınamadı: "_s + hata);
                        return (*bitir)(std::nullopt);
                    }
                    J::jovaServisKiralariYaz(*store, *belgeler);
                    auto devam = [this, bitir, token, belgeler] {
                        if (!store)
                            return (*bitir)(std::nullopt);
                        const Tarih simdi = saat::simdi();
                        const QStringList biten = J::jovaKiralariUygula(*store, *belgeler);
                        // Taken-back rentals whose table is gone are marked
                        // ended one after the other, then the reports go.
                        auto sira = std::make_shared<std::function<void(qsizetype)>>();
                        *sira = [this, bitir, token, biten, simdi, sira](qsizetype i) {
                            if (i >= biten.size()) {
                                birak(sira);
                                return _jovaRaporla(token, simdi, [bitir](const std::optional<QString>& h) { (*bitir)(h); });
                            }
                            if (!jovaIdUygun(biten[i]))
                                return (*sira)(i + 1);
                            BulutAlanlari a;
                            a.ekle("durum", json::Value("bitti")).ekle("bitmeZamani", simdi).ekle("guncelleme", simdi);
                            _alanGuncelle(u"jovaKiralamalar/"_s + biten[i], a, token,
                                          [bitir, sira, i](const BulutCevap& c) {
                                              if (!c.tamam()) {
                                                  birak(sira);
                                                  return (*bitir)(c.metin);
                                              }
                                              (*sira)(i + 1);
                                          });
                        };
                        (*sira)(0);
                    };
                    if (jovaOnayKasada && jovaOnayKasada())
                        _jovaDonemleriAl(*belgeler, token, devam);
                    else
                        devam();
                });
            });
        });
    });
}

void Bulut::_jovaRaporla(const QString& token, const Tarih& simdi, Bitince bitince)
{
    if (!store)
        return bitince(std::nullopt);
    json::Array yazilar;
    for (const auto& [kiraId, aylar] : J::jovaRaporlari(*store, simdi)) {
        if (!jovaIdUygun(kiraId))
            continue;
        for (const auto& [ay, rapor] : aylar) {
            const QString anahtar = kiraId + u'/' + ay;
            const QString metin = QString::fromStdString(json::yaz(rapor));
            if (gonderilenAylar.value(anahtar) == metin && gonderilenAylar.contains(anahtar))
                continue;
            gonderilenAylar.insert(anahtar, metin);
            BulutAlanlari a(rapor);
            a.ekle("ay", json::str(ay)).ekle("guncelleme", simdi);
            yazilar.push_back(tipliYaz(belgeAdi(u"jovaKiralamalar/"_s + kiraId + u"/aylar/"_s + ay), a));
        }
    }
    for (const auto& [kiraId, dolu] : J::jovaDoluluk(*store)) {
        if (!jovaIdUygun(kiraId))
            continue;
        const auto it = gonderilenDoluluk.constFind(kiraId);
        if (it != gonderilenDoluluk.cend() && it->first == dolu
            && it->second.usTo(simdi) < jovaDolulukAraligiSn * Tarih::usSaniye)
            continue;
        gonderilenDoluluk.insert(kiraId, {dolu, simdi});
        BulutAlanlari a;
        a.ekle("dolu", dolu).ekle("guncelleme", simdi);
        yazilar.push_back(tipliYaz(belgeAdi(u"jovaKiralamalar/"_s + kiraId + u"/canli/durum"_s), a));
    }
    if (yazilar.empty())
        return bitince(std::nullopt);
    _commit(token, std::move(yazilar), [bitince](const BulutCevap& c) {
        bitince(c.tamam() ? std::nullopt : std::optional<QString>(c.metin));
    });
}

// --- the venue code ------------------------------------------------------------------

void Bulut::_jovaKoduYayinla(const QString& token, Bitince bitince)
{
    if (!store)
        return bitince(std::nullopt);
    const QString ad = isletmeAdi(*store);
    auto deneme = std::make_shared<std::function<void(int)>>();
    *deneme = [this, token, bitince, ad, deneme](int n) {
        if (!store || n >= jovaKodDenemesi) {
            birak(deneme);
            return bitince(std::nullopt);
        }
        QString kod = store->jovaSalonKodu.value_or(QString());
        // A stored code that is not of the safe shape cannot name a document.
        if (kod.isEmpty() || !jovaIdUygun(kod))
            kod = J::jovaKoduYenile(*store);
        const QString anahtar = kod + u'|' + ad;
        if (sonKodYayini == anahtar) {
            birak(deneme);
            return bitince(std::nullopt);
        }
        const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/salonKodlari/" + QUrl::toPercentEncoding(kod));
        _getJson(adres, [this, token, bitince, ad, deneme, n, kod, anahtar](const BulutCevap& c) {
            bool yayinla = false;
            if (c.tamam()) {
                const QString sahip = _alanHam(json::Value(c.veri), "sahip", "stringValue");
                yayinla = uid && !sahip.isEmpty() && sahip == *uid;
            } else if (c.hataKodu() == u"NOT_FOUND"_s) {
                yayinla = true;
            } else {
                birak(deneme);
                return bitince(c.metin);
            }
            if (!yayinla) {
                // Another account holds the code: draw a new one.
                if (store)
                    J::jovaKoduYenile(*store);
                return (*deneme)(n + 1);
            }
            birak(deneme);
            BulutAlanlari a;
            a.ekle("sahip", json::str(uid.value_or(QString()))).ekle("ad", json::str(ad)).ekle("guncelleme", saat::simdi());
            _commit(token, json::Array{tipliYaz(belgeAdi(u"salonKodlari/"_s + kod), a)},
                    [this, bitince, anahtar](const BulutCevap& c2) {
                        if (!c2.tamam())
                            return bitince(c2.metin);
                        sonKodYayini = anahtar;
                        bitince(std::nullopt);
                    });
        }, token);
    };
    (*deneme)(0);
}

// --- fault reports ---------------------------------------------------------------------

void Bulut::_jovaArizalariKutula()
{
    if (!store || !girisYapildi() || store->jovaArizaKuyrugu.empty())
        return;
    std::vector<json::Object> raporlar;
    raporlar.swap(store->jovaArizaKuyrugu);
    for (const json::Object& r : raporlar) {
        const json::Okuyucu j(r);
        const QString kiraId = json::jStr(j["kiraId"]);
        const std::optional<Tarih> zaman = json::jTarihN(j["zaman"]);
        if (!jovaIdUygun(kiraId) || !zaman)
            continue;
        const QString ad = u"a"_s + QString::number(zaman->us());
        BulutAlanlari a;
        a.ekle("kaynak", json::Value("musteri"))
            .ekle("metin", json::str(json::jStr(j["metin"])))
            .ekle("zaman", *zaman)
            .ekle("durum", json::Value("acik"));
        gidenEkle(u"ariza:"_s + kiraId + u'/' + ad,
                  json::Array{tipliYaz(belgeAdi(u"jovaKiralamalar/"_s + kiraId + u"/arizalar/"_s + ad), a)});
    }
}

// --- queries -----------------------------------------------------------------------------

void Bulut::_jovaSorgu(const QString& koleksiyon, int sayfa, const QString& token, JovaBelgeBitince bitince)
{
    // One page in the order of the names, the next one after the last name
    // read: a single page in no order could leave out running rentals once
    // many finished ones pile up beside them.
    struct Is
    {
        json::Array hepsi;
        int sayfa = 0;
    };
    auto is = std::make_shared<Is>();
    auto oku = std::make_shared<std::function<void(const std::optional<QString>&)>>();
    const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + ":runQuery");
    *oku = [this, koleksiyon, sayfa, token, bitince, is, oku, adres](const std::optional<QString>& sonAd) {
        json::Object sorgu;
        sorgu["from"] = json::Array{json::Object{{"collectionId", json::str(koleksiyon)}}};
        sorgu["where"] = json::Object{
            {"fieldFilter",
             json::Object{{"field", json::Object{{"fieldPath", "salonUid"}}},
                          {"op", "EQUAL"},
                          {"value", json::Object{{"stringValue", json::str(uid.value_or(QString()))}}}}}};
        sorgu["orderBy"] = json::Array{
            json::Object{{"field", json::Object{{"fieldPath", "__name__"}}}, {"direction", "ASCENDING"}}};
        if (sonAd)
            sorgu["startAt"] = json::Object{{"values", json::Array{json::Object{{"referenceValue", json::str(*sonAd)}}}},
                                            {"before", false}};
        sorgu["limit"] = sayfa;
        _postJson(adres, json::Object{{"structuredQuery", std::move(sorgu)}},
                  [bitince, is, oku, sayfa, sonAd](const BulutCevap& c) {
                      if (!c.tamam()) {
                          birak(oku);
                          return bitince(std::nullopt, c.metin);
                      }
                      std::optional<QString> son;
                      int gelen = 0;
                      for (const json::Value& e : c.liste) {
                          const json::Okuyucu o(e);
                          if (!o["document"].is_object() || o["document"].get_object().empty())
                              continue;
                          ++gelen;
                          son = json::jStr(json::Okuyucu(o["document"])["name"]);
                          is->hepsi.push_back(e);
                      }
                      ++is->sayfa;
                      // A full page has more after it, unless the cursor
                      // did not move (then the service ignores it).
                      if (gelen >= sayfa && son && son != sonAd && is->sayfa < jovaSayfaSiniri)
                          return (*oku)(son);
                      if (gelen >= sayfa)
                          gunluk::yaz(u"bulut", u"sorgu sayfa sınırında kesildi"_s);
                      birak(oku);
                      bitince(jovaBelgeleri(is->hepsi), {});
                  },
                  token);
    };
    (*oku)(std::nullopt);
}

// --- payments ------------------------------------------------------------------------------

void Bulut::_jovaOdemeleriEsle(const QString& token, std::function<void()> bitince)
{
    if (!store)
        return bitince();
    std::vector<json::Object> kuyruk = J::simOdemeKuyrugu(*store);
    auto gonder = std::make_shared<std::function<void(std::size_t)>>();
    *gonder = [this, token, bitince, kuyruk = std::move(kuyruk), gonder](std::size_t i) {
        if (!store) {
            birak(gonder);
            return bitince();
        }
        if (i >= kuyruk.size()) {
            birak(gonder);
            // Then the answers of the firms.
            bool firmaVar = !store->jovaKiralar.isEmpty() || !store->jovaBitenler.isEmpty();
            for (const json::Object& o : store->simOdemeleri)
                firmaVar = firmaVar || !json::jStr(json::Okuyucu(o)["firmaUid"]).isEmpty();
            if (!firmaVar)
                return bitince();
            return _jovaSorgu(u"jovaOdemeler"_s, jovaOdemeSayfasi, token,
                              [this, bitince](const std::optional<std::vector<json::Object>>& belgeler,
                                              const QString& hata) {
                                  if (!belgeler)
                                      gunluk::yaz(u"bulut", u"simülatör ödemeleri alınamadı: "_s + hata);
                                  else if (store)
                                      J::simOdemeDurumlariUygula(*store, *belgeler);
                                  bitince();
                              });
        }
        const json::Okuyucu o(kuyruk[i]);
        const QString id = json::metinHali(o["id"]);
        if (!jovaIdUygun(id)) {
            gunluk::yaz(u"bulut", u"simülatör ödemesi gönderilemedi: geçersiz kimlik"_s);
            return (*gonder)(i + 1);
        }
        const Tarih simdi = saat::simdi();
        const std::optional<Tarih> tarih = json::jTarihN(o["tarih"]);
        BulutAlanlari a;
        a.ekle("salonUid", json::str(uid.value_or(QString())))
            .ekle("salonAd", json::str(isletmeAdi(*store)))
            .ekle("firmaUid", json::str(json::metinHali(o["firmaUid"])))
            .ekle("firmaAd", json::str(json::metinHali(o["firma"])))
            .ekle("kiraIds", json::strsYaz(json::jStrs(o["kiraIds"])))
            .ekle("makineler", json::strsYaz(json::jStrs(o["makineler"])))
            .ekle("tutar", tamKismi(o["tutar"]))
            .ekle("tarih", tarih.value_or(simdi))
            .ekle("aciklama", json::str(json::metinHali(o["aciklama"])))
            .ekle("kasiyer", json::str(json::metinHali(o["kasiyer"])))
            .ekle("toplamPay", tamKismi(o["toplamPay"]))
            .ekle("onceki", tamKismi(o["onceki"]))
            .ekle("durum", json::Value("bekliyor"))
            .ekle("olusturma", simdi);
        json::Object yaz = tipliYaz(belgeAdi(u"jovaOdemeler/"_s + id), a).get_object();
        yaz["currentDocument"] = json::Object{{"exists", false}};
        _commit(token, json::Array{std::move(yaz)}, [this, token, id, i, gonder](const BulutCevap& c) {
            if (c.tamam()) {
                if (store)
                    J::simOdemeGonderildi(*store, id);
                return (*gonder)(i + 1);
            }
            // The write may have arrived before its answer was lost: then the
            // document is there and the payment counts as sent.
            const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/jovaOdemeler/" + id.toLatin1());
            _getJson(adres, [this, id, i, gonder, ilk = c.metin](const BulutCevap& c2) {
                if (c2.tamam()) {
                    if (store)
                        J::simOdemeGonderildi(*store, id);
                } else {
                    gunluk::yaz(u"bulut", u"simülatör ödemesi gönderilemedi: "_s + ilk);
                }
                (*gonder)(i + 1);
            }, token);
        });
    };
    (*gonder)(0);
}

// --- statements --------------------------------------------------------------------------

void Bulut::_jovaDonemleriAl(const std::vector<json::Object>& kiralar, const QString& token,
                             std::function<void()> bitince)
{
    const Tarih simdi = saat::simdi();
    if (!store || (sonDonemAlimi && sonDonemAlimi->usTo(simdi) >= 0
                   && sonDonemAlimi->usTo(simdi) < jovaDonemAraligiSn * Tarih::usSaniye))
        return bitince();
    sonDonemAlimi = simdi;
    QStringList ids;
    const QString kod = store->jovaSalonKodu.value_or(QString());
    for (const json::Object& k : kiralar) {
        const json::Okuyucu j(k);
        const QString durum = json::jStr(j["durum"]);
        const QString id = json::jStr(j["_id"]);
        if ((durum == u"aktif"_s || durum == u"geriAliniyor"_s || durum == u"bitti"_s)
            && json::metinHali(j["salonKodu"]) == kod && jovaIdUygun(id))
            ids << id;
    }
    auto liste = std::make_shared<std::vector<json::Object>>();
    auto oku = std::make_shared<std::function<void(qsizetype)>>();
    *oku = [this, ids, token, bitince, liste, oku](qsizetype i) {
        if (i >= ids.size()) {
            birak(oku);
            if (store)
                J::jovaDonemKayitlariYaz(*store, std::move(*liste));
            return bitince();
        }
        const QString kiraId = ids[i];
        const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/jovaKiralamalar/" + kiraId.toLatin1()
                                             + "/donemler?pageSize=36");
        _getJson(adres, [liste, oku, i, kiraId](const BulutCevap& c) {
            if (!c.tamam()) {
                gunluk::yaz(u"bulut", u"dönemler alınamadı: "_s + c.metin);
                return (*oku)(i + 1);
            }
            for (const json::Object& belge : json::jMaps(json::Okuyucu(c.veri)["documents"])) {
                const json::Okuyucu b(belge);
                const QString id = json::jStr(b["name"]).section(u'/', -1);
                if (!jovaIdUygun(id))
                    continue;
                json::Object alanlar = jovaCozAlanlar(b["fields"]);
                if (json::jStr(json::Okuyucu(alanlar)["durum"]) != u"acik"_s)
                    continue;
                alanlar["_id"] = json::str(id);
                alanlar["_kira"] = json::str(kiraId);
                liste->push_back(std::move(alanlar));
            }
            (*oku)(i + 1);
        }, token);
    };
    (*oku)(0);
}

// --- the manager's answers ---------------------------------------------------------------

void Bulut::jovaIslem(const QString& tur, const json::Object& veri, Bitince bitince)
{
    if (!girisYapildi() || !store)
        return sonra([bitince] { bitince(u"Bunun için internet ve bulut hesabı gerekir."_s); });
    const json::Okuyucu v(veri);

    // The writes of the answer, each one document's listed fields.
    std::vector<std::pair<QString, std::function<BulutAlanlari(const Tarih&)>>> yazilar;
    std::function<void()> sonunda;
    if (tur == u"kira"_s) {
        const QString id = json::jStr(v["id"]);
        const bool onay = json::jBool(v["onay"]);
        if (!jovaIdUygun(id))
            return sonra([bitince] { bitince(gecersizIslem); });
        yazilar.emplace_back(u"jovaKiralamalar/"_s + id, [onay](const Tarih& t) {
            BulutAlanlari a;
            a.ekle("durum", json::Value(onay ? "aktif" : "reddedildi")).ekle("onayZamani", t).ekle("guncelleme", t);
            return a;
        });
    } else if (tur == u"uzatma"_s) {
        const QString id = json::jStr(v["id"]);
        if (!jovaIdUygun(id))
            return sonra([bitince] { bitince(gecersizIslem); });
        const json::Object u = json::jMap(v["uzatma"]);
        const bool kabul = json::jBool(v["kabul"]);
        const qint64 donemAy = json::jInt(v["donemAy"]) + json::jInt(json::Okuyucu(u)["ay"]);
        const json::Value& bitisDegeri = json::Okuyucu(u)["bitis"];
        std::optional<Tarih> bitis = jovaZaman(bitisDegeri);
        if (!bitis)
            bitis = json::jTarihN(bitisDegeri);
        yazilar.emplace_back(u"jovaKiralamalar/"_s + id, [kabul, donemAy, bitis](const Tarih& t) {
            BulutAlanlari a;
            a.ekle("uzatma", json::Value(nullptr));
            if (kabul) {
                // An offer without a readable end leaves the end as it is
                // rather than erase it.
                if (bitis)
                    a.ekle("bitis", *bitis);
                a.ekle("donemAy", donemAy);
            }
            a.ekle("guncelleme", t);
            return a;
        });
    } else if (tur == u"donem"_s) {
        const bool onay = json::jBool(v["onay"]);
        const QString itiraz = onay ? QString() : json::metinHali(v["itiraz"]);
        for (const json::Object& s : json::jMaps(v["grup"])) {
            const json::Okuyucu sj(s);
            const QString kira = json::jStr(sj["_kira"]), id = json::jStr(sj["_id"]);
            if (!jovaIdUygun(kira) || !jovaIdUygun(id))
                return sonra([bitince] { bitince(gecersizIslem); });
            yazilar.emplace_back(u"jovaKiralamalar/"_s + kira + u"/donemler/"_s + id, [onay, itiraz](const Tarih& t) {
                BulutAlanlari a;
                a.ekle("salonOnay", json::Value(onay ? "onay" : "itiraz"))
                    .ekle("salonItiraz", json::str(itiraz))
                    .ekle("salonZaman", t);
                return a;
            });
        }
    } else if (tur == u"odeme"_s) {
        const QString id = json::jStr(v["id"]);
        if (!jovaIdUygun(id))
            return sonra([bitince] { bitince(gecersizIslem); });
        const bool onay = json::jBool(v["onay"]);
        const QString notMetni = json::jStr(v["not"]);
        yazilar.emplace_back(u"jovaOdemeler/"_s + id, [onay, notMetni](const Tarih& t) {
            BulutAlanlari a;
            a.ekle("durum", json::Value(onay ? "onaylandi" : "itiraz"))
                .ekle("salonNot", json::str(onay ? QString() : notMetni))
                .ekle("salonZaman", t);
            return a;
        });
        // The local record changes only once the firm's document has.
        sonunda = [this, id, onay, notMetni] {
            if (store)
                J::jovaFirmaOdemeCevabi(*store, id, onay, notMetni);
        };
    } else {
        return sonra([bitince] { bitince(gecersizIslem); });
    }

    _token([this, bitince, yazilar = std::move(yazilar), sonunda](const BulutCevap& t) {
        auto hata = [bitince](const QString& neden) {
            gunluk::yaz(u"bulut", u"JOVA işlemi: "_s + neden);
            bitince(islemHatasi);
        };
        if (!t.tamam())
            return hata(t.metin);
        const QString token = t.metin;
        const Tarih simdi = saat::simdi();
        auto sira = std::make_shared<std::function<void(std::size_t)>>();
        *sira = [this, bitince, yazilar, sonunda, token, simdi, sira, hata](std::size_t i) {
            if (i >= yazilar.size()) {
                birak(sira);
                if (sonunda)
                    sonunda();
                sonDonemAlimi.reset();
                bitince(std::nullopt);
                jovaKontrol();
                return;
            }
            _alanGuncelle(yazilar[i].first, yazilar[i].second(simdi), token, [sira, i, hata](const BulutCevap& c) {
                if (!c.tamam()) {
                    // The writes before this one keep their answer.
                    const QString neden = c.metin;
                    birak(sira);
                    return hata(neden);
                }
                (*sira)(i + 1);
            });
        };
        (*sira)(0);
    });
}
