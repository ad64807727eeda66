#include "data/parcalar/uzak_komutlar.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "data/parcalar/ek_kasa_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/not_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/onay_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/tedarikci_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"

#include <QSignalBlocker>

#include <array>
#include <exception>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString ayarYok = u"Kasada ayarlar yüklenmedi."_s;

// A command carries at most a venue's lists (stations, products, a month's
// shifts); every number it carries is within the register's own money
// bound, so an amount is one the register's fields would take and no sum of
// one list's amounts can overflow; a free text may be as long as a note.
// Counts of units are held closer still, by the stock operations.
constexpr es_girdisi::BelgeSinirlari komutSinirlari{5'000, money::enBuyukTutar, 10, 2'000};

QString sinirAsimi(const QString& neden)
{
    return u"Komut kasanın sınırlarını aşıyor: "_s + neden + u'.';
}

// A record as the register read it from a command, held to the bounds the
// command's own numbers are held to: a figure the phone wrote as a text of
// digits is a number once read, and is refused as one.
std::optional<QString> okunanSinirda(json::Object okunan)
{
    if (const std::optional<QString> asan = es_girdisi::sinirla(okunan, komutSinirlari))
        return sinirAsimi(*asan);
    return std::nullopt;
}

// The built-in manager record: it acts for a command when the venue has no
// active manager, and is never put among the users.
Kullanici yerlesikYonetici(const QString& ad = UzakKomutlar::yoneticiAdi)
{
    Kullanici k;
    k.ad = ad;
    k.rol = Rol::yonetici;
    k.aktif = true;
    return k;
}

std::optional<Kullanici> etkinYonetici(const DareStore& d)
{
    if (!d.ayarlar)
        return std::nullopt;
    for (const Kullanici& k : d.ayarlar->kullanicilar)
        if (k.aktif && k.rol == Rol::yonetici)
            return k;
    return std::nullopt;
}

// The doer of one command, cleared however the command ends.
class YapanKoruyucu
{
public:
    explicit YapanKoruyucu(DareStore& d) : _d(d)
    {
        const std::optional<Kullanici> y = etkinYonetici(d);
        _d.islemYapan = (y ? y->ad : UzakKomutlar::yoneticiAdi) + UzakKomutlar::telefonEki;
        _d.islemKullanicisi = y.value_or(yerlesikYonetici());
    }
    ~YapanKoruyucu()
    {
        _d.islemYapan.reset();
        _d.islemKullanicisi.reset();
    }
    YapanKoruyucu(const YapanKoruyucu&) = delete;
    YapanKoruyucu& operator=(const YapanKoruyucu&) = delete;

private:
    DareStore& _d;
};

template <typename T>
qsizetype sirasi(const KayitListesi<T>& l, const QString& id)
{
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].id == id)
            return i;
    return -1;
}

bool bayrak(const json::Value& v, bool varsayilan)
{
    return v.is_bool() ? v.get_bool() : varsayilan;
}

std::optional<QString> bosDegilse(const QString& s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

EkDareCihazi* ekKasa(AppSettings& a, const QString& id)
{
    for (EkDareCihazi& e : a.ekKasalar)
        if (e.id == id)
            return &e;
    return nullptr;
}

std::optional<QString> masaKaydet(DareStore& d, const json::Object& veri)
{
    const Station s = Station::fromJson(json::jMap(json::Okuyucu(veri)["masa"]));
    if (s.id.isEmpty() || s.name.trimmed().isEmpty())
        return u"Masa adı boş olamaz."_s;
    const QString ad = s.name.trimmed().toLower();
    for (const Station& m : d.masalar)
        if (m.id != s.id && m.name.trimmed().toLower() == ad)
            return u"\""_s + s.name + u"\" adında başka bir masa var."_s;
    if (d.stationById(s.id)) {
        if (d.oturumlar.contains(s.id))
            return s.name + u" masasında açık oturum var; masa boşalınca tekrar dene."_s;
        d.istasyonGuncelle(s);
        return std::nullopt;
    }
    if (!d.odalar.contains(s.alan))
        d.odalar << s.alan;
    QList<Station> yeni = d.masalar;
    yeni << s;
    d.masalar = std::move(yeni);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> masaSirasi(DareStore& d, const QStringList& ids)
{
    QList<Station> yeni;
    QSet<QString> alinan;
    for (const QString& id : ids)
        if (const Station* s = d.stationById(id); s && !alinan.contains(id)) {
            yeni << *s;
            alinan.insert(id);
        }
    for (const Station& s : d.masalar)
        if (!alinan.contains(s.id))
            yeni << s;
    d.masalar = std::move(yeni);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> urunKaydet(DareStore& d, const json::Object& veri)
{
    const json::Object urun = json::jMap(json::Okuyucu(veri)["urun"]);
    Product p = Product::fromJson(urun);
    // The stored form holds counts to their bound; the phone's are checked
    // as it wrote them, so one past the bound is refused, not cut.
    p.stok = json::jInt(json::Okuyucu(urun)["stok"]);
    p.kritikStok = json::jInt(json::Okuyucu(urun)["kritikStok"]);
    if (p.id.isEmpty() || p.name.trimmed().isEmpty())
        return u"Ürün adı boş olamaz."_s;
    // The phone's stock figure may be old: a known product keeps the
    // register's own count.
    for (const Product& e : d.urunler)
        if (e.id == p.id)
            p.stok = e.stok;
    return StokIslemleri::urunKaydet(d, p);
}

std::optional<QString> musteriKaydet(DareStore& d, const json::Object& veri)
{
    const json::Okuyucu m{json::Okuyucu(veri)["musteri"]};
    const QString id = json::jStr(m["id"]);
    const QString ad = json::jStr(m["ad"]).trimmed();
    if (id.isEmpty() || ad.isEmpty())
        return u"Müşteri adı boş olamaz."_s;
    const qint64 limit = json::jInt(m["limit"]);
    if (auto engel = money::tutarEngeli(limit, u"Limit"_s))
        return engel;
    const qsizetype i = sirasi(d.musteriler, id);
    Musteri yeni;
    if (i >= 0) {
        yeni = d.musteriler[i];
    } else {
        yeni.id = id;
        yeni.kvkkOnay = false;
        yeni.kayitTarihi = saat::simdi();
    }
    yeni.ad = ad;
    yeni.telefon = json::jStr(m["telefon"]).trimmed();
    yeni.not_ = json::jStr(m["not"]).trimmed();
    yeni.limit = limit;
    yeni.aktif = bayrak(m["aktif"], true);
    MusteriIslemleri::musteriKaydet(d, yeni);
    IslemKapisi::olayEkle(d, u"musteri"_s, ad + u" telefondan "_s + (i >= 0 ? u"güncellendi"_s : u"eklendi"_s));
    return std::nullopt;
}

std::optional<QString> kolTesti(DareStore& d, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString kolId = json::jStr(v["kolId"]);
    const QString id = json::jStr(v["id"]);
    const qsizetype kol = kolId.isEmpty() ? -1 : sirasi(d.kollar, kolId);
    if (!kolId.isEmpty() && kol < 0)
        return u"Kol kasada bulunamadı."_s;
    if (!id.isEmpty() && sirasi(d.kolTestleri, id) >= 0)
        return std::nullopt;
    SalonIslemleri::kolTestiKaydet(d, bosDegilse(kolId), json::jMap(v["sonuc"]), bosDegilse(id));
    if (json::jBool(v["ariza"]) && kol >= 0) {
        const qsizetype k = sirasi(d.kollar, kolId);
        if (k >= 0 && d.kollar[k].durum == KolDurumu::saglam)
            SalonIslemleri::arizaBildir(d, kolId, json::jStr(v["aciklama"], u"Kol testi"_s));
    }
    return std::nullopt;
}

std::optional<QString> jetonMakineKaydet(DareStore& d, const json::Object& veri)
{
    const json::Okuyucu m{json::Okuyucu(veri)["makine"]};
    const QString id = json::jStr(m["id"]);
    const QString ad = json::jStr(m["ad"]).trimmed();
    if (id.isEmpty() || ad.isEmpty())
        return u"Makine adı boş olamaz."_s;
    const qint64 fiyat = json::jInt(m["jetonFiyati"]);
    if (fiyat < 1)
        return u"Jeton fiyatı 0'dan büyük olmalı."_s;
    const qsizetype i = sirasi(d.jetonMakineleri, id);
    JetonMakine yeni;
    if (i >= 0)
        yeni = d.jetonMakineleri[i];
    else
        yeni.id = id;
    yeni.ad = ad;
    yeni.jetonFiyati = fiyat;
    yeni.aktif = bayrak(m["aktif"], true);
    return SalonIslemleri::makineKaydet(d, yeni);
}

std::optional<QString> ekDare(DareStore& d, const QString& tur, const json::Object& veri)
{
    if (!d.ayarlar)
        return ayarYok;
    AppSettings& a = *d.ayarlar;
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    const EkDareCihazi* e = ekKasa(a, id);
    if (!e)
        return u"Ek kasa bulunamadı."_s;
    if (tur == u"ekDareMasalari"_s) {
        std::optional<QStringList> masalar;
        if (v["masalar"].is_array()) {
            masalar.emplace();
            for (const QString& m : json::jStrs(v["masalar"]))
                if (!masalar->contains(m))
                    *masalar << m;
        }
        return EkKasaIslemleri::masalariVer(a, id, masalar);
    }
    if (tur == u"ekDareAdi"_s) {
        // The phone is told of a blank name; the settings screen keeps the old one.
        if (json::jStr(v["ad"]).trimmed().isEmpty())
            return u"Ad yaz."_s;
        return EkKasaIslemleri::adlandir(a, id, json::jStr(v["ad"]));
    }
    const QString ad = e->ad;
    if (std::optional<QString> red = EkKasaIslemleri::sil(a, id))
        return red;
    OlayIslemleri::olayKaydet(d, u"ekkasa"_s, ad + u" telefondan kaldırıldı"_s);
    return std::nullopt;
}

// --- one handler a command kind ----------------------------------------------

std::optional<QString> fiyatKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const json::Okuyucu f(v["fiyat"]);
    if (!f["ayarlar"].is_object())
        return u"Fiyat bilgisi eksik."_s;
    const PricingSettings ayarlar = PricingSettings::fromJson(f["ayarlar"].get_object());
    if (auto ret = okunanSinirda(ayarlar.toJson()))
        return ret;
    QList<PriceRule> kurallar;
    for (const json::Object& o : json::jMaps(f["satirlar"])) {
        kurallar << PriceRule::fromJson(o);
        if (auto ret = okunanSinirda(kurallar.back().toJson()))
            return ret;
    }
    QList<SpecialDay> gunler;
    for (const json::Object& o : json::jMaps(f["ozelGunler"])) {
        const json::Okuyucu g(o);
        gunler << SpecialDay{json::jTarih(g["date"]), json::jStr(g["name"])};
    }
    d.fiyatlariGuncelle(kurallar, ayarlar, gunler);
    return std::nullopt;
}

std::optional<QString> kampanyaFiyatKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return KampanyaFiyat::kampanyaFiyatUygula(d, json::jStr(v["tarih"]), json::jInt(v["indirim"]),
                                              json::jStr(v["bas"]), json::jStr(v["bitis"]));
}

std::optional<QString> masaKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    return masaKaydet(d, veri);
}

std::optional<QString> masaSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return d.masaSil(json::jStr(v["id"]));
}

std::optional<QString> masaSirasiKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return masaSirasi(d, json::jStrs(v["ids"]));
}

std::optional<QString> odaEkleKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return d.odaEkle(json::jStr(v["ad"]));
}

std::optional<QString> odaAdiKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return d.odaAdiDegistir(json::jStr(v["eski"]), json::jStr(v["yeni"]));
}

std::optional<QString> odaSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return d.odaSil(json::jStr(v["ad"]));
}

std::optional<QString> urunKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    return urunKaydet(d, veri);
}

std::optional<QString> urunPasifKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    StokIslemleri::urunPasifYap(d, json::jStr(v["id"]), bayrak(v["pasif"], true));
    return std::nullopt;
}

std::optional<QString> oyunKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const Game g = Game::fromJson(json::jMap(v["oyun"]));
    if (g.id.isEmpty() || g.name.trimmed().isEmpty())
        return u"Oyun adı boş olamaz."_s;
    d.oyunKaydet(g);
    return std::nullopt;
}

std::optional<QString> oyunSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return d.oyunSil(json::jStr(v["id"]));
}

// "stokGirisi" and "fire".
std::optional<QString> stokKomutu(DareStore& d, const QString& tur, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString urunId = json::jStr(v["urunId"]);
    const qint64 adet = json::jInt(v["adet"]);
    const QString aciklama = json::jStr(v["aciklama"], u"Yöneticiden"_s);
    bool var = false;
    for (const Product& p : d.urunler)
        var = var || p.id == urunId;
    if (!var)
        return u"Ürün bulunamadı."_s;
    if (tur == u"fire"_s) {
        if (adet < 1)
            return u"Adet girilmedi."_s;
        return StokIslemleri::fireYaz(d, urunId, adet, aciklama);
    }
    if (adet == 0)
        return u"Adet girilmedi."_s;
    return StokIslemleri::stokGirisi(d, urunId, adet, aciklama, json::jIntN(v["birimMaliyet"]));
}

// The first count of a map beyond the stock's bound, refused.
std::optional<QString> adetlerEngeli(const QMap<QString, qint64>& adetler)
{
    for (const qint64 adet : adetler)
        if (auto ret = StokIslemleri::adetEngeli(adet))
            return ret;
    return std::nullopt;
}

std::optional<QString> sayimKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QMap<QString, qint64> sayilan = json::jStrIntMap(v["sayilanlar"]);
    if (sayilan.isEmpty())
        return u"Sayılan ürün yok."_s;
    if (auto ret = adetlerEngeli(sayilan))
        return ret;
    StokIslemleri::UrunAdetleri adetler;
    for (auto it = sayilan.cbegin(); it != sayilan.cend(); ++it)
        adetler.append({it.key(), it.value()});
    StokIslemleri::sayimKaydet(d, adetler);
    return std::nullopt;
}

std::optional<QString> giderKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const qint64 tutar = json::jInt(v["tutar"]);
    if (tutar < 1)
        return u"Tutar girilmedi."_s;
    return SalonIslemleri::giderEkle(d, json::jStr(v["aciklama"]), json::jStr(v["kategori"], u"Diğer"_s), tutar,
                                     json::jEnum(v["yontem"], PayMethod::nakit));
}

std::optional<QString> vardiyaPlaniKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    QList<VardiyaSatiri> satirlar;
    for (const json::Object& o : json::jMaps(v["satirlar"]))
        satirlar << VardiyaSatiri::fromJson(o);
    VardiyaIslemleri::vardiyaPlaniKaydet(d, satirlar);
    return std::nullopt;
}

std::optional<QString> tedarikciKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const Tedarikci t = Tedarikci::fromJson(json::jMap(v["tedarikci"]));
    if (t.id.isEmpty())
        return u"Tedarikçi bilgisi eksik."_s;
    return TedarikciIslemleri::tedarikciKaydet(d, t);
}

std::optional<QString> tedarikciSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    if (sirasi(d.tedarikciler, id) < 0)
        return u"Tedarikçi bulunamadı."_s;
    TedarikciIslemleri::tedarikciSil(d, id);
    return std::nullopt;
}

std::optional<QString> siparisVerKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    TedarikciIslemleri::SiparisSecenekleri s;
    if (v["id"].is_string())
        s.id = json::jStr(v["id"]);
    s.yapan = json::jStr(v["yapan"], UzakKomutlar::yoneticiAdi);
    return TedarikciIslemleri::siparisVer(d, json::jStr(v["tedarikciId"]), json::jStrIntMap(v["kalemler"]), s);
}

// "siparisTeslimAl" and "siparisIptal".
std::optional<QString> siparisKapatKomutu(DareStore& d, const QString& tur, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    const qsizetype i = sirasi(d.tedarikciSiparisleri, id);
    if (i < 0)
        return u"Sipariş bulunamadı."_s;
    const TedarikciSiparisi& s = d.tedarikciSiparisleri[i];
    if (tur == u"siparisIptal"_s) {
        if (!s.bekliyor())
            return u"Bu sipariş zaten kapanmış."_s;
        TedarikciIslemleri::siparisIptal(d, id);
        return std::nullopt;
    }
    if (!s.bekliyor())
        return u"Bu sipariş kasada zaten "_s
               + (s.durum == TedarikciSiparisi::durumTeslim ? u"teslim alınmış"_s : u"iptal edilmiş"_s) + u"."_s;
    return TedarikciIslemleri::siparisTeslimAl(d, id, json::jStrIntMap(v["gelen"]));
}

std::optional<QString> ekipmanKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const Ekipman e = Ekipman::fromJson(veri);
    if (e.id.isEmpty() || e.ad.trimmed().isEmpty() || e.fiyat < 1)
        return u"Ad ve fiyat gir."_s;
    return EkHizmetIslemleri::ekipmanKaydet(d, e.ad, e.fiyat, e.saatlik, e.id);
}

std::optional<QString> ekipmanSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    EkHizmetIslemleri::ekipmanSil(d, json::jStr(v["id"]));
    return std::nullopt;
}

std::optional<QString> yaziciHizmetiKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const YaziciHizmeti y = YaziciHizmeti::fromJson(veri);
    if (y.id.isEmpty() || y.ad.trimmed().isEmpty() || y.fiyat < 1)
        return u"Ad ve fiyat gir."_s;
    return EkHizmetIslemleri::yaziciHizmetiKaydet(d, y.ad, y.fiyat, y.id, y.kademeler);
}

std::optional<QString> yaziciHizmetiSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    EkHizmetIslemleri::yaziciHizmetiSil(d, json::jStr(v["id"]));
    return std::nullopt;
}

std::optional<QString> wifiPaketiKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const WifiPaketi w = WifiPaketi::fromJson(veri);
    if (w.id.isEmpty() || w.ad.trimmed().isEmpty() || w.fiyat < 1)
        return u"Ad ve fiyat gir."_s;
    return EkHizmetIslemleri::wifiPaketiKaydet(d, w.ad, w.fiyat, w.id);
}

std::optional<QString> wifiPaketiSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    EkHizmetIslemleri::wifiPaketiSil(d, json::jStr(v["id"]));
    return std::nullopt;
}

std::optional<QString> wifiKodEkleKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString paket = json::jStr(v["paket"]);
    if (sirasi(d.wifiPaketleri, paket) < 0)
        return u"Paket bulunamadı."_s;
    EkHizmetIslemleri::wifiKodlariEkle(d, paket, json::jStr(v["kodlar"]));
    return std::nullopt;
}

std::optional<QString> kesintiDegistirKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    if (sirasi(d.kesintiler, id) < 0)
        return u"Kayıt bulunamadı."_s;
    KesintiIslemleri::kesintiDegistir(d, id, json::jBool(v["kesinti"]));
    return std::nullopt;
}

// "notKaydet" and "notSil".
std::optional<QString> notKomutu(DareStore& d, const QString& tur, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    const qsizetype i = id.isEmpty() ? -1 : sirasi(d.notlar, id);
    const bool kasiyerNotu = i >= 0 && !d.notlar[i].yonetici;
    if (tur == u"notSil"_s) {
        if (kasiyerNotu)
            return u"Bu not telefondan silinemez."_s;
        return NotIslemleri::notSil(d, id, yerlesikYonetici());
    }
    if (kasiyerNotu)
        return u"Bu not telefondan değiştirilemez."_s;
    return NotIslemleri::notKaydet(d, bosDegilse(id), json::jBool(v["kasiyerGorsun"]),
                                   yerlesikYonetici(json::jStr(v["yazan"], UzakKomutlar::yoneticiAdi)),
                                   json::jStr(v["metin"]), true, false);
}

std::optional<QString> kolTestiKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    return kolTesti(d, veri);
}

std::optional<QString> onayKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    return OnayIslemleri::onayCevapla(d, json::jStr(v["id"]), json::jBool(v["onay"]), json::jStr(v["yapan"]));
}

std::optional<QString> musteriKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    return musteriKaydet(d, veri);
}

std::optional<QString> jetonMakineKaydetKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    return jetonMakineKaydet(d, veri);
}

std::optional<QString> jetonMakineSilKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    const QString id = json::jStr(v["id"]);
    if (sirasi(d.jetonMakineleri, id) < 0)
        return u"Makine bulunamadı."_s;
    SalonIslemleri::makineSil(d, id);
    return std::nullopt;
}

std::optional<QString> ayarlarKomutu(DareStore& d, const QString&, const json::Object& veri)
{
    const json::Okuyucu v(veri);
    if (!d.ayarlar)
        return ayarYok;
    return UzakKomutlar::ayarlariUygula(*d.ayarlar, json::jMap(v["ayarlar"]));
}

// "ekDareMasalari", "ekDareAdi" and "ekDareSil".
std::optional<QString> ekDareKomutu(DareStore& d, const QString& tur, const json::Object& veri)
{
    return ekDare(d, tur, veri);
}

using TelefonIsleyicisi = std::optional<QString> (*)(DareStore& d, const QString& tur, const json::Object& veri);

// Each command kind the phone may send, with its handler.
constexpr std::array<std::pair<std::string_view, TelefonIsleyicisi>, 41> telefonKomutlari{{
    {"fiyat", fiyatKomutu},
    {"kampanyaFiyat", kampanyaFiyatKomutu},
    {"masaKaydet", masaKaydetKomutu},
    {"masaSil", masaSilKomutu},
    {"masaSirasi", masaSirasiKomutu},
    {"odaEkle", odaEkleKomutu},
    {"odaAdi", odaAdiKomutu},
    {"odaSil", odaSilKomutu},
    {"urunKaydet", urunKaydetKomutu},
    {"urunPasif", urunPasifKomutu},
    {"oyunKaydet", oyunKaydetKomutu},
    {"oyunSil", oyunSilKomutu},
    {"stokGirisi", stokKomutu},
    {"fire", stokKomutu},
    {"sayim", sayimKomutu},
    {"gider", giderKomutu},
    {"vardiyaPlani", vardiyaPlaniKomutu},
    {"tedarikciKaydet", tedarikciKaydetKomutu},
    {"tedarikciSil", tedarikciSilKomutu},
    {"siparisVer", siparisVerKomutu},
    {"siparisTeslimAl", siparisKapatKomutu},
    {"siparisIptal", siparisKapatKomutu},
    {"ekipmanKaydet", ekipmanKaydetKomutu},
    {"ekipmanSil", ekipmanSilKomutu},
    {"yaziciHizmetiKaydet", yaziciHizmetiKaydetKomutu},
    {"yaziciHizmetiSil", yaziciHizmetiSilKomutu},
    {"wifiPaketiKaydet", wifiPaketiKaydetKomutu},
    {"wifiPaketiSil", wifiPaketiSilKomutu},
    {"wifiKodEkle", wifiKodEkleKomutu},
    {"kesintiDegistir", kesintiDegistirKomutu},
    {"notKaydet", notKomutu},
    {"notSil", notKomutu},
    {"kolTesti", kolTestiKomutu},
    {"onay", onayKomutu},
    {"musteriKaydet", musteriKaydetKomutu},
    {"jetonMakineKaydet", jetonMakineKaydetKomutu},
    {"jetonMakineSil", jetonMakineSilKomutu},
    {"ayarlar", ayarlarKomutu},
    {"ekDareMasalari", ekDareKomutu},
    {"ekDareAdi", ekDareKomutu},
    {"ekDareSil", ekDareKomutu},
}};

std::optional<QString> uygula(DareStore& d, const QString& tur, const json::Object& veri)
{
    const QByteArray ad = tur.toUtf8();
    for (const auto& [isim, isle] : telefonKomutlari)
        if (std::string_view(ad.constData(), std::size_t(ad.size())) == isim)
            return isle(d, tur, veri);
    return u"Bu değişikliği kasa programı tanımıyor ("_s + tur + u"). Dare programını güncelle."_s;
}

} // namespace

namespace UzakKomutlar {

std::optional<QString> uzakKomutUygula(DareStore& d, const QString& tur, const json::Object& veri)
{
    // Signed or not, what the phone sends is held to bounds: its texts are
    // cut, and a list, number or nesting beyond them refuses the command
    // before anything changes.
    json::Object sinirli = veri;
    if (const std::optional<QString> asan = es_girdisi::sinirla(sinirli, komutSinirlari))
        return sinirAsimi(*asan);
    const YapanKoruyucu yapan(d);
    return _uzakKomutUygula(d, tur, sinirli);
}

std::optional<QString> _uzakKomutUygula(DareStore& d, const QString& tur, const json::Object& veri)
{
    try {
        return uygula(d, tur, veri);
    } catch (const std::exception& e) {
        return u"Değişiklik uygulanamadı: "_s + QString::fromUtf8(e.what());
    } catch (...) {
        return u"Değişiklik uygulanamadı: bilinmeyen hata"_s;
    }
}

std::optional<QString> kaydedipUygula(DareStore& d, const QString& komutId, const QString& tur,
                                      const json::Object& veri)
{
    std::optional<QString> sonuc;
    {
        // The mark and whatever the command changes are one change.
        const QSignalBlocker sonundaSoylenir(&d);
        d.uzakKomutKaydet(komutId);
        sonuc = uzakKomutUygula(d, tur, veri);
    }
    Q_EMIT d.degisti();
    return sonuc;
}

} // namespace UzakKomutlar

std::optional<QString> DareStore::uzakKomutUygula(const QString& tur, const json::Object& veri)
{
    return UzakKomutlar::uzakKomutUygula(*this, tur, veri);
}
