// The owner's phone app changes the venue through command documents that it
// signs and writes into the account. The check fetches those addressed to
// this register, verifies each one, hands the accepted ones to the store
// one after the other, oldest first, and writes each outcome back.
//
// An accepted command's outcome goes through the outbox together with its
// patch: the command is in the store's applied window from the moment it
// is accepted, so an outcome lost to a failed request would otherwise come
// back as "already applied" at the next check and mark an applied change as
// failed. A command met again while its outcome still waits is left to the
// outbox; one met again after its outcome landed, by a query read before
// that write, gets the same outcome written once more. An applied command
// is never marked failed.

#include "data/net/bulut.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "core/vog_imza.h"
#include "data/dare_store.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/uzak_komutlar.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString uygulandiMesaji = u"Kasada uygulandı."_s;

json::Object alanFiltresi(std::string_view alan, std::string_view islem, json::Value deger)
{
    json::Object ff;
    ff["field"] = json::Object{{"fieldPath", alan}};
    ff["op"] = islem;
    ff["value"] = std::move(deger);
    return json::Object{{"fieldFilter", std::move(ff)}};
}

bool cihazIdUygun(const QString& id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (QChar c : id)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// A settings command that carries users carries their PIN digits: once
// handled, its body is emptied in the cloud.
bool pinTasir(const json::Object& govde)
{
    const json::Okuyucu g(govde);
    return json::jStr(g["tur"]) == u"ayarlar"_s && json::Okuyucu(json::Okuyucu(g["veri"])["ayarlar"]).varMi("kullanicilar");
}

struct Komut
{
    QString id;
    json::Object alanlar;
    Tarih olusturma;
};

} // namespace

QString Bulut::komutSonucAnahtari(const QString& id)
{
    return u"komut:"_s + id;
}

QString Bulut::komutYolu(const QString& id) const
{
    return u"isletmeler/"_s + uid.value_or(QString()) + u"/komutlar/"_s + id;
}

void Bulut::_komutSorgula(const QString& token, const json::Object& filtre, KomutlarBitince bitince, int limit)
{
    json::Object sorgu;
    sorgu["from"] = json::Array{json::Object{{"collectionId", "komutlar"}}};
    sorgu["where"] = filtre;
    sorgu["limit"] = limit;
    const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/isletmeler/" + QUrl::toPercentEncoding(uid.value_or(QString()))
                                         + ":runQuery");
    _postJson(adres, json::Object{{"structuredQuery", std::move(sorgu)}}, [bitince](const BulutCevap& c) {
        if (!c.tamam())
            return bitince(std::nullopt, u"komut sorgusu "_s + c.metin);
        KomutBelgeleri sonuc;
        for (const json::Value& e : c.liste) {
            const json::Okuyucu o(e);
            if (!o["document"].is_object() || o["document"].get_object().empty())
                continue;
            const json::Okuyucu belge(o["document"]);
            sonuc.emplace_back(json::jStr(belge["name"]).section(u'/', -1), cozAlanlar(belge["fields"]));
        }
        bitince(sonuc, {});
    }, token);
}

void Bulut::_vogAnahtari(const QString& cihaz, const QString& token, AnahtarBitince bitince)
{
    // The id becomes a path segment: anything but letters and digits is no
    // phone of ours.
    if (!cihazIdUygun(cihaz))
        return bitince(true, std::nullopt, {});
    const Tarih simdi = saat::simdi();
    const auto it = vogAnahtarlari.constFind(cihaz);
    if (it != vogAnahtarlari.constEnd() && it->alinma.usTo(simdi) < vogAnahtarOmruSn * Tarih::usSaniye
        && it->alinma.usTo(simdi) >= 0)
        return bitince(true, it->anahtar, {});
    const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/isletmeler/"
                                         + QUrl::toPercentEncoding(uid.value_or(QString())) + "/vogCihazlari/"
                                         + cihaz.toLatin1());
    _getJson(adres, [this, cihaz, bitince](const BulutCevap& c) {
        std::optional<QString> anahtar;
        if (c.tamam()) {
            const json::Object a = cozAlanlar(json::Okuyucu(c.veri)["fields"]);
            const json::Okuyucu o(a);
            if (o["acikAnahtar"].is_string())
                anahtar = json::jStr(o["acikAnahtar"]);
        } else if (c.hataKodu() != u"NOT_FOUND"_s) {
            return bitince(false, std::nullopt, u"telefon anahtarı "_s + c.metin);
        }
        vogAnahtarlari.insert(cihaz, {anahtar, saat::simdi()});
        bitince(true, anahtar, {});
    }, token);
}

void Bulut::_eskiKomutlariSil(const QString& token, const Tarih& simdi, std::function<void()> bitince)
{
    const Tarih sinir = simdi.addSecs(-eskiKomutGun * 86'400).toUtc();
    const json::Object filtre = alanFiltresi("olusturma", "LESS_THAN", json::Object{{"timestampValue", json::str(sinir.iso())}});
    _komutSorgula(token, filtre, [this, token, bitince](const std::optional<KomutBelgeleri>& belgeler, const QString& hata) {
        if (!belgeler) {
            gunluk::yaz(u"bulut", u"eski komutlar silinemedi: "_s + hata);
            if (bitince)
                bitince();
            return;
        }
        auto kalan = std::make_shared<int>(1);
        auto bir = [kalan, bitince] {
            if (--*kalan == 0 && bitince)
                bitince();
        };
        for (const auto& [id, alanlar] : *belgeler) {
            const json::Okuyucu a(alanlar);
            if (json::jStr(a["dare"]) != cihazId || json::jStr(a["durum"]) == u"yeni"_s)
                continue;
            ++*kalan;
            _sil(komutYolu(id), token, bir);
        }
        bir();
    }, 200);
}

void Bulut::komutKontrol()
{
    if (!girisYapildi() || !store || komutBakiliyor || !vogAcik || !vogAcik())
        return;
    komutBakiliyor = true;
    sonKomutKontrolu = saat::simdi();
    komutSonuclari.removeIf(
        [this](QHash<QString, json::Value>::iterator e) { return !store->uzakKomutUygulandiMi(e.key()); });

    struct Is
    {
        QString token;
        std::vector<Komut> komutlar;
        std::size_t sira = 0;
        int islenen = 0;
    };
    auto is = std::make_shared<Is>();
    auto bitir = std::make_shared<std::function<void(const std::optional<QString>&)>>();
    *bitir = [this, is](const std::optional<QString>& hata) {
        if (hata)
            gunluk::yaz(u"bulut", u"komutlar alınamadı: "_s + *hata);
        if (is->islenen > 0 && girisYapildi()) {
            canliGonder();
            yedekle(false, {});
        }
        komutBakiliyor = false;
        Q_EMIT durumDegisti();
    };
    auto sonraki = std::make_shared<std::function<void()>>();
    // The chain holds itself only through the pointer it was given; the
    // last step drops it.
    *sonraki = [this, is, bitir, zayif = std::weak_ptr<std::function<void()>>(sonraki)] {
        const auto devam = zayif.lock();
        if (!store || !girisYapildi())
            return (*bitir)(u"hesap ya da kasa gitti"_s);
        if (is->sira >= is->komutlar.size())
            return (*bitir)(std::nullopt);
        const Komut& k = is->komutlar[is->sira];
        // Accepted before: never marked failed. An outcome still on the way
        // is the outbox's; one that landed already (this read came before
        // it) is written again; one this run never saw is left alone.
        if (store->uzakKomutUygulandiMi(k.id)) {
            const QString anahtar = komutSonucAnahtari(k.id);
            const auto sonuc = komutSonuclari.constFind(k.id);
            if (!gidenBekliyor(anahtar) && sonuc != komutSonuclari.constEnd()) {
                gidenEkle(anahtar, json::Array{*sonuc});
                gidenleriGonder();
            }
            ++is->sira;
            return (*devam)();
        }
        const QString vogCihaz = json::jStr(json::Okuyucu(k.alanlar)["vogCihaz"]);
        _vogAnahtari(vogCihaz, is->token, [this, is, bitir, devam](bool tamam, const std::optional<QString>& anahtar,
                                                                   const QString& hata) {
            if (!tamam)
                return (*bitir)(hata);
            if (!store)
                return (*bitir)(u"kasa gitti"_s);
            const Komut& k = is->komutlar[is->sira];
            const json::Okuyucu a(k.alanlar);
            const Tarih simdi = saat::simdi();
            DareStore* d = store;
            const VogImza::Karar karar = VogImza::komutDogrula(
                anahtar, k.alanlar, k.id, cihazId, [d](const QString& id) { return d->uzakKomutUygulandiMi(id); },
                simdi);
            // The kind and summary reach the event log and the history lines.
            const QString tur = es_girdisi::kes(
                karar.kabul() ? json::jStr(json::Okuyucu(*karar.govde)["tur"]) : json::jStr(a["tur"]),
                es_girdisi::kimlikSiniri);
            const QString ozet = a["ozet"].is_string() ? es_girdisi::kes(json::jStr(a["ozet"]), es_girdisi::adSiniri)
                                                       : tur;
            std::optional<QString> sonuc;
            if (!karar.kabul()) {
                sonuc = karar.ret;
                OlayIslemleri::olayKaydet(*store, u"uzak_komut"_s,
                                          u"Telefondan gelen komut reddedildi ("_s + ozet + u"): "_s + karar.ret);
            } else {
                sonuc = UzakKomutlar::kaydedipUygula(*store, k.id, tur,
                                                     json::jMap(json::Okuyucu(*karar.govde)["veri"]));
            }
            komutGecmisi.prepend((sonuc ? u"✗ "_s : u"✓ "_s) + ozet + (sonuc ? u" · "_s + *sonuc : QString()));
            while (komutGecmisi.size() > komutGecmisiSiniri)
                komutGecmisi.removeLast();
            ++is->islenen;

            BulutAlanlari yama;
            yama.ekle("durum", json::str(sonuc ? u"hata"_s : u"uygulandi"_s))
                .ekle("mesaj", json::str(sonuc.value_or(uygulandiMesaji)))
                .ekle("uygulama", simdi);
            if (karar.kabul() && pinTasir(*karar.govde))
                yama.ekle("govde", json::str(QString()));
            json::Object guncel;
            guncel["name"] = json::str(belgeAdi(komutYolu(k.id)));
            guncel["fields"] = yama.alanlar();
            json::Object yazi;
            yazi["update"] = std::move(guncel);
            json::Array maske;
            for (const QString& ad : yama.adlar())
                maske.push_back(json::str(ad));
            yazi["updateMask"] = json::Object{{"fieldPaths", std::move(maske)}};
            yazi["currentDocument"] = json::Object{{"exists", true}};
            if (karar.kabul()) {
                komutSonuclari.insert(k.id, yazi);
                gidenEkle(komutSonucAnahtari(k.id), json::Array{std::move(yazi)});
                gidenleriGonder();
                ++is->sira;
                return (*devam)();
            }
            // A refused command is checked afresh when met again; its mark
            // needs no outbox.
            _commit(is->token, json::Array{std::move(yazi)}, [is, bitir, devam](const BulutCevap& c) {
                if (!c.tamam())
                    return (*bitir)(u"komut işaretlenemedi "_s + c.metin);
                ++is->sira;
                (*devam)();
            });
        });
    };

    _token([this, is, bitir, sonraki](const BulutCevap& t) {
        if (!t.tamam())
            return (*bitir)(u"oturum "_s + t.metin);
        is->token = t.metin;
        const Tarih simdi = saat::simdi();
        _komutSorgula(is->token, alanFiltresi("durum", "EQUAL", json::Object{{"stringValue", "yeni"}}),
                      [this, is, bitir, sonraki, simdi](const std::optional<KomutBelgeleri>& belgeler, const QString& hata) {
            if (!belgeler)
                return (*bitir)(hata);
            for (const auto& [id, alanlar] : *belgeler) {
                const json::Okuyucu a(alanlar);
                if (json::jStr(a["dare"]) != cihazId)
                    continue;
                is->komutlar.push_back({id, alanlar, json::jTarihN(a["olusturma"]).value_or(simdi)});
            }
            if (!sonKomutTemizligi || sonKomutTemizligi->usTo(simdi) > komutTemizlikAraligiSn * Tarih::usSaniye) {
                sonKomutTemizligi = simdi;
                _eskiKomutlariSil(is->token, simdi);
            }
            std::stable_sort(is->komutlar.begin(), is->komutlar.end(),
                             [](const Komut& x, const Komut& y) { return x.olusturma.isBefore(y.olusturma); });
            (*sonraki)();
        });
    });
}
