#include "data/app_settings.h"

#include "core/money/money.h"
#include "data/is_gunu.h"

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

// Clamps a whole number read from the file into an int range.
int sinirla(qint64 v, int alt, int ust)
{
    return int(std::clamp<qint64>(v, alt, ust));
}

// A money setting, however it is written (a number or a text of digits),
// held to 0 … money::enBuyukTutar as the settings screens' fields hold it.
qint64 tutar(const json::Value& v, qint64 varsayilan = 0)
{
    return money::sinirla(json::jInt(v, varsayilan));
}

bool sayiMi(const json::Value& v)
{
    return v.is_int64() || v.is_uint64() || v.is_double();
}

SiraliHarita<QString, KiralamaFiyati> varsayilanKiralamaFiyatlari()
{
    return {
        {u"PS5"_s, {50000, 300000, 1000000, 200000}},
        {u"PS5 Pro"_s, {70000, 420000, 1400000, 300000}},
        {u"PS4"_s, {35000, 210000, 700000, 150000}},
    };
}

QList<HizProfili> varsayilanHizProfilleri()
{
    return {
        {u"sinirsiz"_s, u"Sınırsız"_s, 0, 0},
        {u"sohbet"_s, u"Sohbet ve internet"_s, 5, 2},
        {u"film"_s, u"Film ve video"_s, 15, 3},
        {u"oyun"_s, u"Oyun"_s, 30, 10},
    };
}

// Scales: 0 means automatic and stays; any other number is held to the
// range; a value that is not a number gives automatic.
double olcekOku(const json::Value& v, double alt, double ust)
{
    if (!sayiMi(v))
        return 0;
    const double d = json::jDouble(v);
    return d == 0 ? 0 : std::clamp(d, alt, ust);
}

} // namespace

QString AppSettings::varsayilanBekleyenMesaji()
{
    return u"Merhaba {ad}, {isletme} olarak masanız hazır. 10 dakika içinde gelirseniz masanızı sizin için tutuyoruz."_s;
}

AppSettings::AppSettings(QObject* parent) : QObject(parent)
{
    kullanicilar = ornekKullanicilar();
    secili = kullanicilar.first();
    for (const Kullanici& k : std::as_const(kullanicilar)) {
        if (k.ad == u"Kerem") {
            secili = k;
            break;
        }
    }
    for (Modul m : tumModuller())
        moduller.insert(m, varsayilanAcik(m));
    kiralamaFiyatlari = varsayilanKiralamaFiyatlari();
    hizProfilleri = varsayilanHizProfilleri();
    // The business-day minute is published only by a load or the setter.
}

void AppSettings::gunSonuSaatiAyarla(int dakika)
{
    _gunSonuSaati = std::clamp(dakika, 0, 1439);
    isGunuDakikasiYayinla(_gunSonuSaati);
}

void AppSettings::yukle(const json::Object& ayarlar, bool uzaktan)
{
    const json::Okuyucu j(ayarlar);
    auto mantiksal = [&](std::string_view k, bool varsayilan) { return json::jBool(j[k], varsayilan); };

    // Users, and who is logged in.
    QList<Kullanici> okunan = kullanicilariOku(j);
    if (!okunan.isEmpty())
        kullanicilar = std::move(okunan);
    const bool bulundu = _seciliSec(json::jStr(j["kullanici"]));

    const QString t = json::jStr(j["tema"]);
    tema = (t == u"system" || t == u"light" || t == u"dark") ? t : u"light"_s;
    kisayollar.yukle(json::jMap(j["kisayollar"]));

    isletmeAdi = json::jStr(j["isletmeAdi"], isletmeAdi);
    adres = json::jStr(j["adres"]);
    telefon = json::jStr(j["telefon"]);
    iban = json::jStr(j["iban"]);
    salonEnlem = sayiMi(j["salonEnlem"]) ? std::optional<double>(json::jDouble(j["salonEnlem"])) : std::nullopt;
    salonBoylam = sayiMi(j["salonBoylam"]) ? std::optional<double>(json::jDouble(j["salonBoylam"])) : std::nullopt;
    randevuKapora = tutar(j["randevuKapora"]);
    fisAltYazisi = json::jStr(j["fisAltYazisi"], fisAltYazisi);

    onUyariDakika = sinirla(json::jInt(j["onUyariDakika"], 5), INT_MIN, INT_MAX);
    gunSonuSaatiAyarla(sinirla(json::jInt(j["gunSonuSaati"], 0), -1, 1440));
    sesAcik = mantiksal("sesAcik", true);
    sesliUyari = mantiksal("sesliUyari", true);
    sesliHesap = mantiksal("sesliHesap", true);
    sureBitinceHesapAc = mantiksal("sureBitinceHesapAc", false);
    fisTakibi = mantiksal("fisTakibi", false);
    fisZorunlu = mantiksal("fisZorunlu", false);
    sesCinsi = json::jStr(j["sesCinsi"], u"erkek"_s) == u"kadin" ? u"kadin"_s : u"erkek"_s;
    fisOtomatik = mantiksal("fisOtomatik", false);
    anaDare = mantiksal("anaDare", true);
    pinSorma = mantiksal("pinSorma", false);

    // Only the offered choices; a real such as 5.0 is not one of them.
    const json::Value& kilit = j["otomatikKilitDakika"];
    otomatikKilitDakika = 0;
    if (kilit.is_int64()) {
        const qint64 d = kilit.get_int64();
        if (d == 0 || d == 5 || d == 10 || d == 15 || d == 30 || d == 60)
            otomatikKilitDakika = int(d);
    }

    bakiyeHediyeYuzde = sinirla(json::jInt(j["bakiyeHediyeYuzde"]), 0, 100);
    bakiyeHediyeAlt = tutar(j["bakiyeHediyeAlt"]);
    nakitIndirimYuzde = sinirla(json::jInt(j["nakitIndirimYuzde"]), 0, 50);
    sadakatYuzde = sinirla(json::jInt(j["sadakatYuzde"], 5), 0, 50);
    kacakKontrolDakika = sinirla(json::jInt(j["kacakKontrolDakika"], 5), 1, 60);
    const QString tv = json::jStr(j["tvBitisIslemi"], u"kilit"_s);
    tvBitisIslemi = (tv == u"kilit" || tv == u"kapat" || tv == u"uyar") ? tv : u"kilit"_s;
    ekDareKodu = json::jStr(j["ekDareKodu"]);

    geriBildirimler.clear();
    for (const json::Object& o : json::jMaps(j["geriBildirimler"]))
        geriBildirimler.append(GeriBildirim::fromJson(o));
    ekKasalar.clear();
    for (const json::Object& o : json::jMaps(j["ekKasalar"]))
        ekKasalar.append(EkDareCihazi::fromJson(o));

    if (j["pcKurallari"].is_object())
        pcKurallari = PcKurallari::fromJson(j["pcKurallari"].get_object());
    oyunMenusu.clear();
    for (const json::Object& o : json::jMaps(j["oyunMenusu"]))
        oyunMenusu.append(MenuOyunu::fromJson(o));
    if (j["agCihazi"].is_object())
        agCihazi = AgCihazi::fromJson(j["agCihazi"].get_object());
    if (j["hizProfilleri"].is_array()) {
        hizProfilleri.clear();
        for (const json::Object& o : json::jMaps(j["hizProfilleri"]))
            hizProfilleri.append(HizProfili::fromJson(o));
    }
    pcHizlari.clear();
    for (const auto& e : json::jMap(j["pcHizlari"])) {
        const json::Value& v = e.value();
        pcHizlari.insert(json::qstr(std::string_view(e.key().data(), e.key().size())), v.is_string() ? json::qstr(v.get_string()) : json::qstr(json::yaz(v)));
    }
    varsayilanHiz = json::jStr(j["varsayilanHiz"], u"sinirsiz"_s);

    if (j["usbTarifesi"].is_object())
        usbTarifesi = UsbTarifesi::fromJson(j["usbTarifesi"].get_object());
    lisanslar.clear();
    for (const json::Object& o : json::jMaps(j["lisanslar"]))
        lisanslar.append(YazilimLisansi::fromJson(o));

    bekleyenMesaji = json::jStr(j["bekleyenMesaji"], varsayilanBekleyenMesaji());
    if (bekleyenMesaji.trimmed().isEmpty())
        bekleyenMesaji = varsayilanBekleyenMesaji();

    const json::Object fiyatlar = json::jMap(j["kiralamaFiyatlari"]);
    if (!fiyatlar.empty()) {
        kiralamaFiyatlari.clear();
        for (const auto& e : fiyatlar) {
            kiralamaFiyatlari.insert(json::qstr(std::string_view(e.key().data(), e.key().size())),
                                     e.value().is_object() ? KiralamaFiyati::fromJson(e.value().get_object()) : KiralamaFiyati{});
        }
    } else if (!j["kiralamaGunluk"].is_null()) {
        // Older files kept one daily price and one deposit for the PS5.
        if (KiralamaFiyati* ps5 = kiralamaFiyatlari.find(u"PS5"_s)) {
            ps5->gunluk = tutar(j["kiralamaGunluk"]);
            ps5->depozito = tutar(j["kiralamaDepozito"]);
        }
    }
    kiralamaKolEk = tutar(j["kiralamaKolEk"], kiralamaKolEk);
    kiralamaKolGunluk = tutar(j["kiralamaKolGunluk"], kiralamaKolGunluk);
    kiralamaKolDepozito = tutar(j["kiralamaKolDepozito"], kiralamaKolDepozito);

    kartBoyutu = json::jEnum(j["kartBoyutu"], KartBoyutu::orta);
    kartOtomatik = mantiksal("kartOtomatik", true);
    kartSirasi = json::jEnum(j["kartSirasi"], KartSirasi::masa);
    kartSimge = mantiksal("kartSimge", true);
    kartOyun = mantiksal("kartOyun", true);
    kartTutar = mantiksal("kartTutar", true);
    kartIlerleme = mantiksal("kartIlerleme", true);
    kartOda = mantiksal("kartOda", true);
    kartRenkli = mantiksal("kartRenkli", false);
    sagPanel = mantiksal("sagPanel", true);
    ekranOlcegi = olcekOku(j["ekranOlcegi"], 0.6, 1.0);
    yaziBoyutu = olcekOku(j["yaziBoyutu"], 0.9, 1.3);

    if (j["paket"].is_string()) {
        const auto& adlar = json::EnumAdlari<Paket>::adlar;
        const auto ad = j["paket"].get_string();
        for (std::size_t i = 0; i < adlar.size(); ++i) {
            if (std::string_view(ad.data(), ad.size()) == adlar[i])
                paket = static_cast<Paket>(i);
        }
    }
    const json::Object mj = json::jMap(j["moduller"]);
    for (Modul m : tumModuller()) {
        const auto it = mj.find(json::enumAdiSv(m));
        if (it != mj.end() && it->value().is_bool())
            moduller[m] = it->value().get_bool();
    }
    tercihler.clear();
    for (const auto& e : json::jMap(j["tercihler"])) {
        if (!e.value().is_null())
            tercihler[e.key()] = e.value();
    }

    if (pinSorma && !uzaktan)
        kilitli = false;
    if (!bulundu)
        kilitli = true;
}

json::Object AppSettings::toJson() const
{
    json::Object o;
    o["kullanici"] = json::str(secili.anahtar());
    json::Array ku;
    for (const Kullanici& k : kullanicilar)
        ku.push_back(k.toJson());
    o["kullanicilar"] = std::move(ku);
    o["tema"] = json::str(tema);
    o["kisayollar"] = kisayollar.toJson();
    o["isletmeAdi"] = json::str(isletmeAdi);
    o["adres"] = json::str(adres);
    o["telefon"] = json::str(telefon);
    o["iban"] = json::str(iban);
    o["salonEnlem"] = salonEnlem ? json::Value(*salonEnlem) : json::Value();
    o["salonBoylam"] = salonBoylam ? json::Value(*salonBoylam) : json::Value();
    o["randevuKapora"] = randevuKapora;
    o["fisAltYazisi"] = json::str(fisAltYazisi);
    o["onUyariDakika"] = onUyariDakika;
    o["gunSonuSaati"] = _gunSonuSaati;
    o["sesAcik"] = sesAcik;
    o["sesliUyari"] = sesliUyari;
    o["sesliHesap"] = sesliHesap;
    o["sureBitinceHesapAc"] = sureBitinceHesapAc;
    o["fisTakibi"] = fisTakibi;
    o["fisZorunlu"] = fisZorunlu;
    o["sesCinsi"] = json::str(sesCinsi);
    o["fisOtomatik"] = fisOtomatik;
    o["anaDare"] = anaDare;
    o["pinSorma"] = pinSorma;
    o["otomatikKilitDakika"] = otomatikKilitDakika;
    o["bakiyeHediyeYuzde"] = bakiyeHediyeYuzde;
    o["bakiyeHediyeAlt"] = bakiyeHediyeAlt;
    o["nakitIndirimYuzde"] = nakitIndirimYuzde;
    o["sadakatYuzde"] = sadakatYuzde;
    o["bekleyenMesaji"] = json::str(bekleyenMesaji);
    o["kacakKontrolDakika"] = kacakKontrolDakika;
    o["tvBitisIslemi"] = json::str(tvBitisIslemi);
    o["ekDareKodu"] = json::str(ekDareKodu);
    json::Array gb;
    for (const GeriBildirim& g : geriBildirimler)
        gb.push_back(g.toJson());
    o["geriBildirimler"] = std::move(gb);
    json::Array ek;
    for (const EkDareCihazi& c : ekKasalar)
        ek.push_back(c.toJson());
    o["ekKasalar"] = std::move(ek);
    json::Object kf;
    for (const auto& [model, fiyat] : kiralamaFiyatlari)
        kf[model.toStdString()] = fiyat.toJson();
    o["kiralamaFiyatlari"] = std::move(kf);
    o["kiralamaKolEk"] = kiralamaKolEk;
    o["kiralamaKolGunluk"] = kiralamaKolGunluk;
    o["kiralamaKolDepozito"] = kiralamaKolDepozito;
    o["kartBoyutu"] = json::enumYaz(kartBoyutu);
    o["kartOtomatik"] = kartOtomatik;
    o["kartSirasi"] = json::enumYaz(kartSirasi);
    o["kartSimge"] = kartSimge;
    o["kartOyun"] = kartOyun;
    o["kartTutar"] = kartTutar;
    o["kartIlerleme"] = kartIlerleme;
    o["kartOda"] = kartOda;
    o["kartRenkli"] = kartRenkli;
    o["sagPanel"] = sagPanel;
    o["yaziBoyutu"] = yaziBoyutu;
    o["ekranOlcegi"] = ekranOlcegi;
    json::Object mo;
    for (auto it = moduller.cbegin(); it != moduller.cend(); ++it)
        mo[json::enumAdiSv(it.key())] = it.value();
    o["moduller"] = std::move(mo);
    o["paket"] = json::enumYaz(paket);
    o["tercihler"] = tercihler;
    json::Array li;
    for (const YazilimLisansi& l : lisanslar)
        li.push_back(l.toJson());
    o["lisanslar"] = std::move(li);
    o["usbTarifesi"] = usbTarifesi.toJson();
    o["pcKurallari"] = pcKurallari.toJson();
    json::Array om;
    for (const MenuOyunu& m : oyunMenusu)
        om.push_back(m.toJson());
    o["oyunMenusu"] = std::move(om);
    o["agCihazi"] = agCihazi.toJson();
    json::Array hp;
    for (const HizProfili& h : hizProfilleri)
        hp.push_back(h.toJson());
    o["hizProfilleri"] = std::move(hp);
    json::Object ph;
    for (auto it = pcHizlari.cbegin(); it != pcHizlari.cend(); ++it)
        ph[it.key().toStdString()] = json::str(it.value());
    o["pcHizlari"] = std::move(ph);
    o["varsayilanHiz"] = json::str(varsayilanHiz);
    return o;
}

double AppSettings::olcek(double genislik) const
{
    return yaziBoyutu != 0 ? yaziBoyutu : otomatikOlcek(genislik);
}

double AppSettings::otomatikOlcek(double genislik)
{
    return std::clamp(genislik / 1440, 0.9, 1.25);
}

double AppSettings::ekranOlcek(double genislik, double yukseklik) const
{
    return ekranOlcegi != 0 ? ekranOlcegi : otomatikEkranOlcegi(genislik, yukseklik);
}

double AppSettings::otomatikEkranOlcegi(double genislik, double yukseklik)
{
    return std::clamp(std::min(genislik / 1440, yukseklik / 860), 0.7, 1.0);
}

// --- users and login -------------------------------------------------------

QList<Kullanici> AppSettings::kullanicilariOku(const json::Okuyucu& ayarlar)
{
    QList<Kullanici> liste;
    for (const json::Object& o : json::jMaps(ayarlar["kullanicilar"]))
        liste.append(Kullanici::fromJson(o));
    return liste;
}

void AppSettings::kullanicilariKoy(QList<Kullanici> liste, const QString& kayitliAnahtar)
{
    kullanicilar = std::move(liste);
    _seciliSec(kayitliAnahtar);
    kilitli = true;
}

bool AppSettings::_seciliSec(const QString& kayitli)
{
    for (const Kullanici& k : std::as_const(kullanicilar)) {
        if (k.aktif && k.anahtar() == kayitli) {
            secili = k;
            return true;
        }
    }
    const auto aktif = std::find_if(kullanicilar.cbegin(), kullanicilar.cend(), [](const Kullanici& k) { return k.aktif; });
    if (aktif != kullanicilar.cend())
        secili = *aktif;
    else
        secili = kullanicilar.isEmpty() ? Kullanici() : kullanicilar.first();
    return false;
}

bool AppSettings::girisYap(const Kullanici& kullanici, const QString& pin)
{
    if (!kullanici.aktif)
        return false;
    if (kullanici.pinVar() && !kullanici.pinDogru(pin))
        return false;
    secili = kullanici;
    kilitli = false;
    bildir();
    return true;
}

void AppSettings::kilitle()
{
    kilitli = true;
    bildir();
}

void AppSettings::kullaniciDegistir(const Kullanici& kullanici)
{
    secili = kullanici;
    bildir();
}

void AppSettings::kullaniciKaydet(const Kullanici& kullanici)
{
    kullaniciKaydet(kullanici, kullanici.anahtar());
}

void AppSettings::kullaniciKaydet(const Kullanici& kullanici, const QString& eskiAnahtar)
{
    const QString& anahtar = eskiAnahtar;
    const auto it = std::find_if(kullanicilar.begin(), kullanicilar.end(),
                                 [&](const Kullanici& k) { return k.anahtar() == anahtar; });
    if (it != kullanicilar.end())
        *it = kullanici;
    else
        kullanicilar.append(kullanici);
    if (secili.anahtar() == anahtar)
        secili = kullanici;
    bildir();
}

// --- modules -----------------------------------------------------------------

bool AppSettings::modulAcik(Modul m) const
{
    if (yakinda(m) || !izinli(paket, m))
        return false;
    if (paket == Paket::jova && m == Modul::simulator)
        return true;
    return moduller.value(m, varsayilanAcik(m));
}

void AppSettings::modulDegistir(Modul m, bool acik)
{
    moduller[m] = acik;
    bildir();
}

void AppSettings::grupDegistir(ModulGrubu g, bool acik)
{
    for (Modul m : tumModuller()) {
        if (grup(m) == g)
            moduller[m] = acik;
    }
    bildir();
}
