// The frame around every command of a secondary register: the reply cache,
// sign-in with its lock, the sessions, the table checks, the acting user,
// approvals and the dispatch to the command groups.

#include "data/parcalar/ek_dare_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/ek_dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"

#include <QRandomGenerator>

#include <array>
#include <functional>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri {

namespace ic {

Session* Komut::masaOturumu() const
{
    Session* s = oturum();
    return s && !s->oyunsuz ? s : nullptr;
}

bool Komut::izinli(const QString& masaId) const
{
    return !kasa.masalar || kasa.masalar->contains(masaId);
}

QString Komut::kaynak() const
{
    return u"ek kasa ("_s + kasa.ad + u")"_s;
}

void Komut::olayYaz(const QString& metin, const std::optional<QString>& masaId) const
{
    IslemKapisi::olayEkle(d, u"ekkasa"_s, kasa.ad + u": "_s + metin, simdi, masaId);
}

void Komut::olay(const QString& metin) const
{
    olayYaz(metin + u" · "_s + kullanici.ad, masa.isEmpty() ? std::nullopt : std::optional<QString>(masa));
}

OnaySonucu Komut::onay(Yetki yetki, const QString& islem, const OnaySecenekleri& secenek) const
{
    return _ekDareOnay(d, kasa, kullanici, yetki, veri["onay"], islem, secenek);
}

std::optional<qint64> Komut::tamSayi(std::string_view anahtar) const
{
    const json::Value& v = veri[anahtar];
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64() && v.get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v.get_uint64());
    return std::nullopt;
}

json::Object hata(const QString& metin)
{
    json::Object o;
    o["hata"] = json::str(metin);
    return o;
}

json::Object tamam()
{
    json::Object o;
    o["ok"] = true;
    return o;
}

json::Object hesapla(json::Object cevap, const Komut& k)
{
    if (const Session* s = k.oturum())
        cevap["hesap"] = _ekDareHesap(k.d, *s);
    return cevap;
}

bool tutarGecerli(qint64 tutar)
{
    return tutar >= -money::enBuyukTutar && tutar <= money::enBuyukTutar;
}

} // namespace ic

namespace {

using namespace ic;

// The acting user lives exactly as long as one command, whatever ends it.
class IslemYapan
{
public:
    IslemYapan(DareStore& d, const Kullanici& k, const EkDareCihazi& kasa) : _d(d)
    {
        d.islemYapan = k.ad + u" · "_s + kasa.ad;
        d.islemKasasi = kasa.ad;
        d.islemKullanicisi = k;
    }
    ~IslemYapan()
    {
        _d.islemYapan.reset();
        _d.islemKasasi.reset();
        _d.islemKullanicisi.reset();
    }
    IslemYapan(const IslemYapan&) = delete;
    IslemYapan& operator=(const IslemYapan&) = delete;

private:
    DareStore& _d;
};

// --- wrong PINs --------------------------------------------------------------
// Counted in the store's own limiter for secondary registers: the fifth
// wrong PIN in a row locks for five minutes, and a lock that has run out
// starts the count again.

enum class PinSonucu { dogru, yanlis, kilitlendi, kilitli };

// The answer to an empty PIN, which is never counted.
QString bosPinMetni()
{
    return u"PIN'i yazın"_s;
}

PinAnahtari girisAnahtari(const EkDareCihazi& kasa)
{
    return {PinKaynagi::kilitEkrani, u"ekkasa:"_s + kasa.id};
}

PinAnahtari onayAnahtari(const EkDareCihazi& kasa, const Kullanici& onaylayan)
{
    return {PinKaynagi::onayPenceresi, u"ekkasa:"_s + kasa.id + u'\x1f' + onaylayan.anahtar()};
}

void kurallariKur(PinDenemeSiniri& s)
{
    const PinDenemeSiniri::Kural k{pinSiniri, pinKilidiSn, pinKilidiSn};
    s.kuralAyarla(PinKaynagi::kilitEkrani, k);
    s.kuralAyarla(PinKaynagi::onayPenceresi, k);
}

void unut(DareStore& d, const PinAnahtari& a)
{
    // A right try is the limiter's only way to forget a key.
    d.ekDarePinKilitleri.say(a, true);
}

std::optional<QString> kilitMetni(DareStore& d, const PinAnahtari& a)
{
    kurallariKur(d.ekDarePinKilitleri);
    return d.ekDarePinKilitleri.beklemeMetni(a);
}

// Counted without the limiter's own event, which would name this PC's lock
// screen: the caller writes the secondary register's event itself.
PinSonucu pinDene(DareStore& d, const PinAnahtari& a, const std::function<bool()>& dogru)
{
    PinDenemeSiniri& s = d.ekDarePinKilitleri;
    kurallariKur(s);
    if (s.kalanUs(a) > 0)
        return PinSonucu::kilitli;
    if (s.yanlisSayisi(a) >= pinSiniri)
        unut(d, a);
    switch (s.say(a, dogru()).sonuc) {
    case PinDenemeSiniri::Sonuc::dogru:
        return PinSonucu::dogru;
    case PinDenemeSiniri::Sonuc::beklemede:
        return PinSonucu::kilitli;
    case PinDenemeSiniri::Sonuc::yanlis:
        break;
    }
    return s.kalanUs(a) > 0 ? PinSonucu::kilitlendi : PinSonucu::yanlis;
}

// --- sign-in and sessions ----------------------------------------------------

json::Object giris(DareStore& d, const json::Okuyucu& veri, const EkDareCihazi& kasa, const Tarih& simdi)
{
    const PinAnahtari a = girisAnahtari(kasa);
    if (auto kilit = kilitMetni(d, a))
        return hata(*kilit);
    const std::optional<Kullanici> k = _ekDareKullanicisi(d, json::jStr(veri["kullanici"]));
    if (!k)
        return hata(u"Kullanıcı bulunamadı."_s);
    if (k->pinVar()) {
        const QString pin = json::jStr(veri["pin"]);
        // An empty PIN is no try: a Return on an empty box (older
        // registers send it) must not lock sign-in here for everybody.
        if (pin.isEmpty())
            return hata(bosPinMetni());
        switch (pinDene(d, a, [&] { return k->pinDogru(pin); })) {
        case PinSonucu::dogru:
            break;
        case PinSonucu::yanlis:
            return hata(u"PIN yanlış."_s);
        case PinSonucu::kilitlendi:
            IslemKapisi::olayEkle(d, u"ekkasa"_s, kasa.ad + u": 5 kez yanlış PIN girildi, giriş 5 dakika kilitlendi"_s,
                                  simdi);
            Q_EMIT d.degisti();
            return hata(u"PIN yanlış. Çok sayıda yanlış deneme: giriş 5 dakika kilitlendi."_s);
        case PinSonucu::kilitli:
            return hata(*kilitMetni(d, a));
        }
    } else {
        unut(d, a);
    }
    IslemKapisi::olayEkle(d, u"ekkasa"_s, kasa.ad + u": "_s + k->ad + u" giriş yaptı"_s, simdi);
    json::Object o = tamam();
    o["ad"] = json::str(k->ad);
    o["oturum"] = json::str(ekDareOturumAc(d, k->anahtar(), kasa));
    Q_EMIT d.degisti();
    return o;
}

std::optional<Kullanici> oturumKullanicisi(DareStore& d, const QString& token, const EkDareCihazi& kasa,
                                           const Tarih& simdi)
{
    if (token.isEmpty())
        return std::nullopt;
    DareStore::EkDareOturumu* o = d.ekDareOturumlari.find(token);
    if (!o || o->kasaId != kasa.id || o->sonKullanim.usTo(simdi) > oturumOmruSn * Tarih::usSaniye)
        return std::nullopt;
    std::optional<Kullanici> k = _ekDareKullanicisi(d, o->kullaniciAnahtari);
    if (k)
        o->sonKullanim = simdi;
    else
        d.ekDareOturumlari.remove(token); // the user was switched off or removed
    return k;
}

json::Object oturumYok()
{
    json::Object o = hata(u"Oturum geçersiz; yeniden giriş yap."_s);
    o["oturumYok"] = true;
    return o;
}

// The commands in the order they are matched.
constexpr std::array<std::pair<std::string_view, Isleyici>, 46> komutlar{{
    {"acmaBilgisi", acmaBilgisi},
    {"acmaOnizleme", acmaOnizleme},
    {"ac", ac},
    {"sureli", sureli},
    {"suresiz", suresiz},
    {"sureEkle", sureEkle},
    {"duraklat", duraklat},
    {"devam", devam},
    {"urun", urun},
    {"aktar", aktar},
    {"ekipmanTak", ekipmanTak},
    {"ekipmanCikar", ekipmanCikar},
    {"hizmetSat", hizmetSat},
    {"wifiSat", wifiSat},
    {"birlestir", birlestir},
    {"hesap", hesap},
    {"durdur", durdur},
    {"anaKasaya", anaKasaya},
    {"ode", ode},
    {"hesapUrun", hesapUrun},
    {"musteriAra", musteriAra},
    {"musteriBagla", musteriBagla},
    {"puanKullan", puanKullan},
    {"odemeAl", odemeAl},
    {"kalanAktar", kalanAktar},
    {"odemeGeriAl", odemeGeriAl},
    {"kapat", kapat},
    {"ucretsizKapat", ucretsizKapat},
    {"eksik", eksik},
    {"jetonGeriAl", jetonGeriAl},
    {"simTalepReddet", simTalepReddet},
    {"simDevamReddet", simDevamReddet},
    {"simCagriKapat", simCagriKapat},
    {"simSiparis", simSiparis},
    {"indirim", indirim},
    {"hediyeSure", hediyeSure},
    {"oturumDegistir", oturumDegistir},
    {"emanetEkle", emanetEkle},
    {"emanetIade", emanetIade},
    {"oturumBilgisi", oturumBilgisi},
    {"hizliSatisAc", hizliSatisAc},
    {"hizliSatisIptal", hizliSatisIptal},
    {"bekleyenEkle", bekleyenEkle},
    {"bekleyenGitti", bekleyenGitti},
    {"qr", qr},
    {"jeton", jeton},
}};

Isleyici isleyici(const QString& tur)
{
    const QByteArray ad = tur.toUtf8();
    for (const auto& [isim, f] : komutlar)
        if (std::string_view(ad.constData(), std::size_t(ad.size())) == isim)
            return f;
    return nullptr;
}

bool uygun(const Kullanici& k, Yetki yetki, bool yoneticiGerek)
{
    return yoneticiGerek ? k.rol == Rol::yonetici : k.yapabilir(yetki);
}

} // namespace

std::optional<Kullanici> _ekDareKullanicisi(const DareStore& d, const QString& anahtar)
{
    if (!d.ayarlar || anahtar.isEmpty())
        return std::nullopt;
    for (const Kullanici& k : d.ayarlar->kullanicilar)
        if (k.aktif && k.anahtar() == anahtar)
            return k;
    return std::nullopt;
}

QString ekDareOturumAc(DareStore& d, const QString& kullaniciAnahtari, const EkDareCihazi& kasa)
{
    const Tarih simdi = saat::simdi();
    QString token;
    for (int i = 0; i < 32; ++i)
        token += QString::number(QRandomGenerator::system()->bounded(16), 16);
    d.ekDareOturumlari.removeIf([&](const QString&, const DareStore::EkDareOturumu& o) {
        return o.sonKullanim.usTo(simdi) > oturumOmruSn * Tarih::usSaniye;
    });
    d.ekDareOturumlari.insert(token, {kasa.id, kullaniciAnahtari, simdi});
    return token;
}

OnaySonucu _ekDareOnay(DareStore& d, const EkDareCihazi& kasa, const Kullanici& yapan, Yetki yetki,
                       const json::Value& onay, const QString& islem, const OnaySecenekleri& secenek)
{
    const bool gerek = secenek.yoneticiGerek ? yapan.rol != Rol::yonetici : secenek.sebep || !yapan.yapabilir(yetki);
    if (!gerek)
        return {};

    const auto cevap = [&](const QString& metin) {
        json::Object o = hata(metin);
        o["onayGerek"] = true;
        o["yetki"] = json::enumYaz(yetki);
        o["islem"] = json::str(islem);
        json::Array liste;
        if (d.ayarlar)
            for (const Kullanici& k : d.ayarlar->kullanicilar)
                if (k.aktif && uygun(k, yetki, secenek.yoneticiGerek)) {
                    json::Object g;
                    g["id"] = json::str(k.anahtar());
                    g["ad"] = json::str(k.ad);
                    g["pinli"] = k.pinVar();
                    liste.push_back(std::move(g));
                }
        o["onaylayanlar"] = std::move(liste);
        return OnaySonucu{std::nullopt, std::move(o)};
    };

    const json::Object o = json::jMap(onay);
    if (o.empty())
        return cevap(secenek.sebep ? *secenek.sebep
                                   : etiket(yetki) + u" yetkin yok; yetkili onayı gerekir."_s);
    const json::Okuyucu j(o);
    const std::optional<Kullanici> onaylayan = _ekDareKullanicisi(d, json::jStr(j["id"]));
    if (!onaylayan || !uygun(*onaylayan, yetki, secenek.yoneticiGerek))
        return cevap(u"Onaylayanın bu yetkisi yok."_s);
    const QString yanlis = onaylayan->ad + u" için PIN yanlış ya da tanımlı değil."_s;
    // Without a PIN there is nothing to guess, and nobody can approve.
    if (!onaylayan->pinVar())
        return cevap(yanlis);
    const PinAnahtari a = onayAnahtari(kasa, *onaylayan);
    const QString pin = json::jStr(j["pin"]);
    // An empty PIN is no try: it is asked for again, uncounted (a lock
    // already running still says so).
    if (pin.isEmpty())
        return cevap(kilitMetni(d, a).value_or(bosPinMetni()));
    switch (pinDene(d, a, [&] { return onaylayan->pinDogru(pin); })) {
    case PinSonucu::dogru:
        return {onaylayan->ad, std::nullopt};
    case PinSonucu::yanlis:
        return cevap(yanlis);
    case PinSonucu::kilitlendi:
        IslemKapisi::olayEkle(d, u"ekkasa"_s,
                   kasa.ad + u": "_s + onaylayan->ad
                       + u" için 5 kez yanlış onay PIN'i girildi, bu kasada onayı 5 dakika kilitlendi"_s,
                   saat::simdi());
        Q_EMIT d.degisti();
        break;
    case PinSonucu::kilitli:
        break;
    }
    return cevap(*kilitMetni(d, a));
}

json::Object _ekDareKomut(DareStore& d, const QString& tur, const json::Object& veri, const EkDareCihazi& kasa)
{
    const Tarih simdi = saat::simdi();
    const json::Okuyucu v(veri);
    if (tur == u"giris"_s)
        return giris(d, v, kasa, simdi);

    const std::optional<Kullanici> kullanici = oturumKullanicisi(d, json::jStr(v["oturum"]), kasa, simdi);
    if (!kullanici)
        return oturumYok();

    Komut k{d, kasa, v, *kullanici, json::jStr(v["masa"]), QString(), simdi};
    const Session* s = k.oturum();
    if (s)
        k.masaAdi = s->station.name;
    else if (const Station* st = d.stationById(k.masa))
        k.masaAdi = st->name;

    const QString hesapNo = json::jStr(v["hesapNo"]);
    if (!hesapNo.isEmpty() && (!s || s->bill.id() != hesapNo)) {
        json::Object o = hata(u"Bu masanın hesabı değişti. Ekranı kapatıp yeniden aç."_s);
        o["hesapDegisti"] = true;
        return o;
    }
    if (!k.masa.isEmpty() && !(s && s->oyunsuz) && !k.izinli(k.masa))
        return hata(u"Bu masa bu ek kasaya verilmemiş."_s);

    const IslemYapan yapan(d, *kullanici, kasa);
    const Isleyici f = isleyici(tur);
    if (!f)
        return hata(u"Bilinmeyen işlem."_s);
    // A bill's refusal is an answer with the bill, never a server error.
    try {
        return f(k);
    } catch (const BillException& e) {
        return hesapla(hata(e.metin()), k);
    }
}

json::Object ekDareKomut(DareStore& d, const QString& tur, const json::Object& veri, const EkDareCihazi& kasa)
{
    const QString istekNo = json::jStr(json::Okuyucu(veri)["istekNo"]);
    if (istekNo.isEmpty())
        return _ekDareKomut(d, tur, veri, kasa);
    // The number is kept with the reply; cut, two requests could share one.
    if (istekNo.size() > es_girdisi::kimlikSiniri)
        return hata(u"İstek numarası geçersiz."_s);
    if (const auto* l = d.ekDareCevaplari.find(kasa.id))
        if (const json::Object* c = l->find(istekNo))
            return *c;
    json::Object cevap = _ekDareKomut(d, tur, veri, kasa);
    auto& l = d.ekDareCevaplari[kasa.id];
    l.insert(istekNo, cevap);
    while (l.size() > cevapSiniri) {
        const QString eski = l.begin()->first; // a copy: the entry goes away
        l.remove(eski);
    }
    return cevap;
}

} // namespace EkDareIslemleri
