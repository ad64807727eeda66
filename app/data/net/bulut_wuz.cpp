// The member app's channel on the cloud link: the poll of the members'
// requests, the publication of the venue's profile and of each linked
// member's view, the answers and notices written into the members' own
// documents, the accounts deleted in the app, and the check that the venue
// code is not another account's.
//
// Answers go through the outbox before they leave: an answer made offline
// or just before the program stops is sent later, and while it waits its
// request is not taken again, so a queue entry, an appointment or added
// time never happens twice. Once it left, the store's record of answers
// keeps a poll that read the request before the answer landed from taking
// it again, also across a restart.

#include "data/net/bulut.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QSet>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kapali = u"kapali"_s;
constexpr qint64 ucustakiOmruSn = 120;

// A member's request carries a few keys: ids, a note, and small counts
// (people, pads, days, minutes).
constexpr es_girdisi::BelgeSinirlari istekVerisiSinirlari{es_girdisi::ogeSiniri, 10'000, 2};

json::Object guncelleme(const QString& ad, json::Object alanlar)
{
    return json::Object{{"update", json::Object{{"name", json::str(ad)}, {"fields", std::move(alanlar)}}}};
}

QByteArray yolKodu(const QString& s)
{
    return QUrl::toPercentEncoding(s);
}

} // namespace

QString Bulut::wuzCevapAnahtari(const QString& id)
{
    return BulutGidenIslemleri::wuzAnahtari(id);
}

std::optional<WuzIstek> Bulut::wuzBelgesiOku(const json::Value& belge, const Tarih& simdi, QString* neden)
{
    auto red = [neden](const QString& n) -> std::optional<WuzIstek> {
        if (neden)
            *neden = n;
        return std::nullopt;
    };
    if (!belge.is_object())
        return red(u"belge değil"_s);
    const json::Okuyucu b(belge);
    WuzIstek w;
    w.id = json::jStr(b["name"]).section(u'/', -1);
    if (!WuzIslemleri::istekIdUygun(w.id))
        return red(u"geçersiz istek adı"_s);
    const json::Okuyucu ham(b["fields"]);
    const json::Object alanlar = cozAlanlar(b["fields"]);
    const json::Okuyucu a(alanlar);
    // What the member typed or the app filled in, held to its bounds before
    // it reaches the waiting list, a record or a notice.
    using es_girdisi::kes;
    w.tip = kes(json::metinHali(a["tip"]), es_girdisi::kimlikSiniri);
    w.musteriUid = json::metinHali(a["musteriUid"]);
    if (!WuzIslemleri::uidUygun(w.musteriUid))
        return red(u"geçersiz üye kimliği ("_s + w.id + u')');
    w.ad = kes(json::metinHali(a["ad"]), es_girdisi::adSiniri);
    w.telefon = kes(json::metinHali(a["telefon"]), es_girdisi::kimlikSiniri);
    w.yas = kes(json::metinHali(a["yas"]), es_girdisi::kimlikSiniri);
    const json::Okuyucu zaman(ham["zaman"]);
    const std::optional<Tarih> t = zaman.varMi("timestampValue") ? json::jTarihN(a["zaman"]) : std::nullopt;
    w.zaman = t.value_or(simdi);
    w.veri = a["veri"].is_object() ? a["veri"].get_object() : json::Object();
    (void)es_girdisi::sinirla(w.veri, istekVerisiSinirlari);
    w.kvkk = a["kvkk"].is_bool() && a["kvkk"].get_bool() && json::Okuyucu(ham["kvkk"]).varMi("booleanValue");
    return w;
}

// --- the poll -------------------------------------------------------------------

void Bulut::wuzKontrol()
{
    if (!girisYapildi() || !store || !wuzAcik || !wuzAcik() || wuzAliniyor)
        return;
    wuzAliniyor = true;
    auto bitir = [this](const std::optional<QString>& hata) {
        if (hata)
            gunluk::yaz(u"bulut", u"uygulama istekleri alınamadı: "_s + *hata);
        sonWuzKontrol = saat::simdi();
        wuzAliniyor = false;
    };
    auto oku = [this, bitir](const QString& token) {
        if (!store)
            return bitir(u"kayıt yok"_s);
        const QString kod = QrIslemleri::qrKoduAl(*store);
        struct Okunan
        {
            std::vector<WuzIstek> istekler;
            QSet<QString> listelenen;
        };
        auto okunan = std::make_shared<Okunan>();
        auto sayfa = [this, token, kod, okunan](const BulutCevap& c) {
            const Tarih simdi = saat::simdi();
            for (const json::Value& belge : json::jList(json::Okuyucu(c.veri)["documents"])) {
                if (!belge.is_object())
                    continue;
                const QString id = json::jStr(json::Okuyucu(belge)["name"]).section(u'/', -1);
                okunan->listelenen.insert(wuzCevapAnahtari(id));
                QString neden;
                std::optional<WuzIstek> w = wuzBelgesiOku(belge, simdi, &neden);
                if (!w) {
                    // It can never be taken: it goes, so that it hides no
                    // request behind it in the listing.
                    gunluk::yaz(u"bulut", u"uygulama isteği atlandı: "_s + neden);
                    if (belgeIdiMi(id))
                        _sil(u"salonlar/"_s + kod + u"/istekler/"_s + id, token);
                    continue;
                }
                // One whose answer waits in the outbox was handled already;
                // the merge leaves out every other answered one.
                if (gidenBekliyor(wuzCevapAnahtari(w->id)))
                    continue;
                okunan->istekler.push_back(std::move(*w));
            }
        };
        _listele(u"salonlar/"_s + kod + u"/istekler"_s, istekSayfaBoyu, istekSayfaSiniri, u"uygulama isteklerinin"_s,
                 token, sayfa, [this, bitir, token, kod, okunan](const std::optional<BulutCevap>& h, bool butun) {
            if (!store)
                return bitir(u"kayıt yok"_s);
            // What the pages read gave is taken, also when a later page
            // failed.
            WuzIslemleri::wuzIstekleriniEkle(*store, okunan->istekler);
            BulutGidenIslemleri::listelenenleriIsle(*store, BulutGidenIslemleri::wuzAnahtari({}), okunan->listelenen,
                                                    butun && !h);
            if (h)
                return bitir(h->metin);

            const Tarih simdi = saat::simdi();
            if (sonSilinenKontrolu && sonSilinenKontrolu->secsTo(simdi) < silinenAraligiSn
                && !simdi.isBefore(*sonSilinenKontrolu))
                return bitir(std::nullopt);
            sonSilinenKontrolu = simdi;
            // Every page: an account deleted late must be unlinked as well.
            auto uidler = std::make_shared<QSet<QString>>();
            _listele(
                u"salonlar/"_s + kod + u"/silinenMusteriler"_s, silinenSayfaBoyu, silinenSayfaSiniri,
                u"silinen hesapların"_s, token,
                [uidler](const BulutCevap& c) {
                    for (const json::Value& belge : json::jList(json::Okuyucu(c.veri)["documents"]))
                        uidler->insert(json::jStr(json::Okuyucu(belge)["name"]).section(u'/', -1));
                },
                [this, bitir, uidler](const std::optional<BulutCevap>& h, bool) {
                    if (h)
                        return bitir(h->metin);
                    if (store)
                        for (const QString& u : WuzIslemleri::wuzSilinenleriUygula(*store, *uidler))
                            wuzGonderilenler.remove(u);
                    bitir(std::nullopt);
                });
        });
    };
    _token([this, bitir, oku](const BulutCevap& t) {
        if (!t.tamam())
            return bitir(t.metin);
        const QString token = t.metin;
        if (sonWuzProfili && *sonWuzProfili != kapali)
            return oku(token);
        // Nothing is fetched before the venue's profile is out.
        canliGonder([this, oku, token] {
            if (!sonWuzProfili || *sonWuzProfili == kapali) {
                wuzAliniyor = false;
                return;
            }
            oku(token);
        });
    });
}

// --- publication ------------------------------------------------------------------

void Bulut::_wuzYayinla(const QString& token, const Tarih& simdi, HataBitince bitince)
{
    if (!store)
        return bitince(std::nullopt);
    WuzIslemleri::bulutHesabiYaz(*store, uid);
    if (!wuzAcik || !wuzAcik()) {
        if (sonWuzProfili != kapali && !store->qrKodu.isEmpty()) {
            sonWuzProfili = kapali;
            _alanGuncelle(u"salonlar/"_s + store->qrKodu, BulutAlanlari().ekle("aktif", json::Value(false)), token,
                          [](const BulutCevap&) {});
        }
        return bitince(std::nullopt);
    }
    // A store of years has its closed bills read for the members' last
    // visits a slice at a time, each on its own turn of the event loop.
    if (!WuzIslemleri::wuzSonZiyaretleriIlerlet(*store, wuzZiyaretDilimi)) {
        QTimer::singleShot(0, this, [this, token, simdi, bitince = std::move(bitince)]() mutable {
            _wuzYayinla(token, simdi, std::move(bitince));
        });
        return;
    }
    const QString kod = QrIslemleri::qrKoduAl(*store);
    WuzIslemleri::wuzBekleyenMasalariBagla(*store);
    WuzIslemleri::wuzSureUyarilari(*store, simdi);

    const json::Object profil = WuzIslemleri::wuzSalonProfili(*store, simdi);
    const QString profilMetni = QString::fromStdString(json::yaz(json::Value(profil)));
    const QString salonAdi = belgeAdi(u"salonlar/"_s + kod);
    std::optional<json::Object> profilYazisi;
    if (profilMetni == sonWuzProfili) {
        if (!wuzProfilZamani || wuzProfilZamani->secsTo(simdi) >= wuzProfilTazelemeSn
            || simdi.isBefore(*wuzProfilZamani)) {
            json::Object y;
            y["transform"] = json::Object{
                {"document", json::str(salonAdi)},
                {"fieldTransforms",
                 json::Array{json::Object{{"fieldPath", "guncelleme"}, {"setToServerValue", "REQUEST_TIME"}}}}};
            y["currentDocument"] = json::Object{{"exists", true}};
            profilYazisi = std::move(y);
        }
    } else {
        json::Array maske{"enlem", "boylam", "bolge", "kiralama", "turnuvalar"};
        QSet<QString> adlar{u"enlem"_s, u"boylam"_s, u"bolge"_s, u"kiralama"_s, u"turnuvalar"_s};
        for (const auto& kv : profil) {
            const QString ad = json::qstr(std::string_view(kv.key()));
            if (ad == u"guncelleme"_s || adlar.contains(ad))
                continue;
            adlar.insert(ad);
            maske.push_back(json::str(ad));
        }
        json::Object y = guncelleme(salonAdi, alanlar(profil));
        y["updateMask"] = json::Object{{"fieldPaths", std::move(maske)}};
        y["updateTransforms"] =
            json::Array{json::Object{{"fieldPath", "guncelleme"}, {"setToServerValue", "REQUEST_TIME"}}};
        profilYazisi = std::move(y);
    }

    // The member views that changed since they were last written.
    auto gorunumler = std::make_shared<std::vector<std::pair<QString, QString>>>();
    auto yazilar = std::make_shared<json::Array>();
    for (const auto& [u, gorunum] : WuzIslemleri::wuzMusteriVerileri(*store, simdi, kod)) {
        const QString metin = QString::fromStdString(json::yaz(json::Value(gorunum)));
        if (wuzGonderilenler.value(u) == metin && wuzGonderilenler.contains(u))
            continue;
        gorunumler->emplace_back(u, metin);
        json::Object a = alanlar(gorunum);
        a["guncelleme"] = deger(simdi);
        yazilar->push_back(guncelleme(belgeAdi(u"kullanicilar/"_s + u + u"/salonlar/"_s + kod), std::move(a)));
    }

    // Each batch's callback holds the step on; nothing holds it once the
    // last callback has run.
    auto gruplar = std::make_shared<std::function<void(std::size_t)>>();
    *gruplar = [this, token, yazilar, gorunumler, zayif = std::weak_ptr(gruplar), bitince](std::size_t bas) {
        if (bas >= yazilar->size()) {
            for (const auto& [u, metin] : *gorunumler)
                wuzGonderilenler.insert(u, metin);
            return bitince(std::nullopt);
        }
        const std::size_t son = std::min(yazilar->size(), bas + wuzYaziGrubu);
        json::Array grup(yazilar->begin() + qsizetype(bas), yazilar->begin() + qsizetype(son));
        _commit(token, std::move(grup), [adim = zayif.lock(), bitince, son](const BulutCevap& c) {
            if (!c.tamam())
                return bitince(c.metin);
            (*adim)(son);
        });
    };
    if (!profilYazisi)
        return (*gruplar)(0);
    const bool tam = profilMetni != sonWuzProfili;
    _commit(token, json::Array{*profilYazisi}, [this, tam, profilMetni, simdi, gruplar, bitince](const BulutCevap& c) {
        if (!c.tamam())
            return bitince(c.metin);
        if (tam)
            sonWuzProfili = profilMetni;
        wuzProfilZamani = simdi;
        (*gruplar)(0);
    });
}

// --- answers and notices ----------------------------------------------------------

json::Object Bulut::_wuzBildirimYazimi(const QString& musteriUid, const QString& baslik, const QString& metin,
                                       const QString& tur, const QString& kod, const Tarih& zaman)
{
    // Two notices of one microsecond must not share a document.
    const QString ad = QString::number(zaman.us()) + u'_' + QString::number(++_wuzBildirimSayaci);
    BulutAlanlari a;
    a.ekle("salonId", json::str(kod))
        .ekle("baslik", json::str(baslik))
        .ekle("metin", json::str(metin))
        .ekle("tur", json::str(tur))
        .ekle("zaman", zaman)
        .ekle("okundu", json::Value(false));
    return guncelleme(belgeAdi(u"kullanicilar/"_s + musteriUid + u"/bildirimler/"_s + ad), a.alanlar());
}

void Bulut::wuzCevapGonder(const WuzIstek& istek, const QString& durum, const QString& metin, bool bildir)
{
    if (!store)
        return;
    if (!WuzIslemleri::istekIdUygun(istek.id) || !WuzIslemleri::uidUygun(istek.musteriUid)) {
        gunluk::yaz(u"bulut", u"uygulama cevabı gönderilmedi: geçersiz istek adı veya üye kimliği"_s);
        return;
    }
    const QString kod = QrIslemleri::qrKoduAl(*store);
    const Tarih simdi = saat::simdi();
    json::Array yazilar;
    json::Object cevap = guncelleme(
        belgeAdi(u"kullanicilar/"_s + istek.musteriUid + u"/talepler/"_s + istek.id),
        BulutAlanlari().ekle("durum", json::str(durum)).ekle("cevap", json::str(metin)).ekle("cevapZaman", simdi).alanlar());
    cevap["updateMask"] = json::Object{{"fieldPaths", json::Array{"durum", "cevap", "cevapZaman"}}};
    yazilar.push_back(std::move(cevap));
    if (bildir) {
        const QString baslik =
            store->ayarlar && !store->ayarlar->isletmeAdi.isEmpty() ? store->ayarlar->isletmeAdi : u"Salon"_s;
        yazilar.push_back(_wuzBildirimYazimi(istek.musteriUid, baslik, metin, istek.tip, kod, simdi));
    }
    yazilar.push_back(json::Object{{"delete", json::str(belgeAdi(u"salonlar/"_s + kod + u"/istekler/"_s + istek.id))}});
    _wuzGonder(wuzCevapAnahtari(istek.id), std::move(yazilar), true);
}

void Bulut::wuzBildirimGonder(const QString& musteriUid, const QString& baslik, const QString& metin,
                              const QString& tur)
{
    if (!store)
        return;
    if (!WuzIslemleri::uidUygun(musteriUid)) {
        gunluk::yaz(u"bulut", u"uygulama bildirimi gönderilmedi: geçersiz üye kimliği"_s);
        return;
    }
    const QString kod = QrIslemleri::qrKoduAl(*store);
    json::Object yazi = _wuzBildirimYazimi(musteriUid, baslik, metin, tur, kod, saat::simdi());
    const QString anahtar = u"wuzb:"_s + json::jStr(json::Okuyucu(json::Okuyucu(yazi)["update"])["name"]).section(u'/', -3);
    _wuzBildirimSirasi.emplace_back(anahtar, json::Array{std::move(yazi)});
    _wuzBildirimSiradaki();
}

void Bulut::_wuzBildirimSiradaki()
{
    if (_wuzBildirimGidiyor || _wuzBildirimSirasi.empty())
        return;
    _wuzBildirimGidiyor = true;
    auto [anahtar, yazilar] = std::move(_wuzBildirimSirasi.front());
    _wuzBildirimSirasi.erase(_wuzBildirimSirasi.begin());
    _wuzGonder(anahtar, std::move(yazilar), false, [this] {
        _wuzBildirimGidiyor = false;
        _wuzBildirimSiradaki();
    });
}

void Bulut::_wuzGonder(const QString& anahtar, json::Array yazilar, bool kalici, std::function<void()> bitince)
{
    auto bitir = [bitince] {
        if (bitince)
            bitince();
    };
    if (!girisYapildi()) {
        gunluk::yaz(u"bulut", u"müşteriye yazılamadı: hesap yok"_s);
        return bitir();
    }
    if (kalici) {
        gidenEkle(anahtar, yazilar);
        // The outbox leaves it alone while this attempt travels.
        _gidenDurumlari.insert(anahtar, GidenDurumu{saat::simdi().addSecs(ucustakiOmruSn), 0});
    }
    const QString hesap = *uid;
    _token([this, anahtar, yazilar, kalici, hesap, bitir](const BulutCevap& t) {
        auto basarisiz = [this, anahtar, yazilar, kalici, hesap, bitir](const BulutCevap& c) {
            gunluk::yaz(u"bulut", u"müşteriye yazılamadı, yeniden denenecek: "_s + c.metin);
            if (!kalici) {
                if (uid == hesap)
                    gidenEkle(anahtar, yazilar);
            } else if (gidenBekliyor(anahtar)) {
                GidenDurumu& d = _gidenDurumlari[anahtar];
                d.beklemeSn = gidenIlkBeklemeSn;
                d.sonraki = saat::simdi().addSecs(d.beklemeSn);
            }
            bitir();
        };
        if (!t.tamam())
            return basarisiz(t);
        _commit(t.metin, yazilar, [this, anahtar, yazilar, kalici, basarisiz, bitir](const BulutCevap& c) {
            if (!c.tamam())
                return basarisiz(c);
            if (kalici) {
                (void)_kutudanAl(
                    [&anahtar, &yazilar](const json::Value& v) {
                        const json::Okuyucu o(v);
                        return json::jStr(o["anahtar"]) == anahtar && json::jList(o["yazilar"]) == yazilar;
                    },
                    true);
                if (!gidenBekliyor(anahtar))
                    _gidenDurumlari.remove(anahtar);
            }
            bitir();
        });
    });
}

// --- the venue code ---------------------------------------------------------------

void Bulut::_salonKoduKontrol(std::function<void()> bitince)
{
    _salonKoduBekleyenler.push_back(std::move(bitince));
    if (_salonKoduKontrolEdiliyor)
        return;
    _salonKoduKontrolEdiliyor = true;
    _salonKoduKontrolEt([this] {
        _salonKoduKontrolEdiliyor = false;
        std::vector<std::function<void()>> bekleyenler;
        bekleyenler.swap(_salonKoduBekleyenler);
        for (const auto& f : bekleyenler)
            if (f)
                f();
    });
}

void Bulut::_salonKoduKontrolEt(std::function<void()> bitince)
{
    if (!uid || !store || store->qrSahip == uid)
        return bitince();
    const QString hesap = *uid;
    auto onayla = [this, hesap, bitince] {
        if (store && uid == hesap)
            QrIslemleri::qrSahibiYaz(*store, hesap);
        bitince();
    };
    if (store->qrKodu.isEmpty())
        return onayla();
    const QString kod = store->qrKodu;
    auto bak = std::make_shared<std::function<void(qsizetype)>>();
    *bak = [this, kod, hesap, zayif = std::weak_ptr(bak), onayla, bitince](qsizetype sira) {
        static const QString koleksiyonlar[] = {u"salonlar"_s, u"qr"_s};
        if (sira >= 2)
            return onayla();
        const QUrl adres =
            QUrl::fromEncoded(belgeTabani().toUtf8() + '/' + koleksiyonlar[sira].toUtf8() + '/' + yolKodu(kod));
        _getJson(adres, [this, kod, hesap, adim = zayif.lock(), sira, onayla, bitince](const BulutCevap& c) {
            if (!c.tamam()) {
                if (c.hataKodu() == u"NOT_FOUND"_s)
                    return (*adim)(sira + 1);
                return bitince();
            }
            const QString sahip = _alanHam(json::Value(c.veri), "sahip", "stringValue");
            if (!sahip.isEmpty() && sahip != hesap) {
                gunluk::yaz(u"bulut", u"salon kodu başka hesabın, yeni kod üretiliyor"_s);
                if (store)
                    QrIslemleri::qrKoduBirak(*store, kod);
                sonQrMenu.reset();
                sonWuzProfili.reset();
                return onayla();
            }
            (*adim)(sira + 1);
        });
    };
    (*bak)(0);
}
