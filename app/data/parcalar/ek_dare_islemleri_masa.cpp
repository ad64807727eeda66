// Commands of a secondary register that open a table and run its time.

#include "core/money/money.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri_ic.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri::ic {

namespace {

int kolSayisi(const Komut& k, qint64 varsayilan)
{
    return int(std::clamp<qint64>(k.sayi("kol", varsayilan), 1, 4));
}

json::Array oyunListesi(const DareStore& d, const Station& st, const QString& cihaz)
{
    json::Array l;
    if (!d.modul(Modul::oyunTakibi) || st.simulator())
        return l;
    for (const Game& g : d.oyunlarFor(cihaz)) {
        json::Object o;
        o["id"] = json::str(g.id);
        o["ad"] = json::str(g.name);
        o["max"] = g.maxPlayers;
        l.push_back(std::move(o));
    }
    return l;
}

// The game id when it names a game playable on the kind.
std::optional<QString> oyunBul(const DareStore& d, const json::Value& v, const QString& cihaz)
{
    if (!v.is_string())
        return std::nullopt;
    const QString id = json::jStr(v);
    for (const Game& g : d.oyunlarFor(cihaz))
        if (g.id == id)
            return id;
    return std::nullopt;
}

json::Object sonuc(const std::optional<QString>& red)
{
    return red ? hata(*red) : tamam();
}

// The target table of a move or merge, when the register may use it.
std::variant<Station, json::Object> hedefMasa(const Komut& k)
{
    const Station* h = k.d.stationById(k.metin("hedef"));
    if (k.masa.isEmpty() || !h)
        return hata(u"Masa bulunamadı."_s);
    if (!k.izinli(h->id))
        return hata(h->name + u" bu ek kasaya verilmemiş."_s);
    return *h;
}

} // namespace

json::Object acmaBilgisi(Komut& k)
{
    const Station* st = k.d.stationById(k.masa);
    if (!st)
        return hata(u"Masa bulunamadı."_s);
    json::Object o = tamam();
    o["oyunlar"] = oyunListesi(k.d, *st, st->psType);
    json::Array kollar;
    json::Array kendi;
    if (k.d.modul(Modul::kolTakibi) && !st->simulator())
        for (const Kol& kol : SalonIslemleri::verilebilirKollar(k.d, st->id, st->psType)) {
            json::Object e;
            e["id"] = json::str(kol.id);
            e["kod"] = json::str(kol.kod);
            e["ad"] = json::str(kol.ad);
            const bool bu = kol.masaId == st->id;
            e["bu"] = bu;
            const std::optional<QString> kullanan = SalonIslemleri::kolKullanildigiMasa(k.d, kol.id);
            if (kullanan) {
                const Station* m = k.d.stationById(*kullanan);
                e["kullanan"] = json::str(m ? m->name : QString());
            }
            kollar.push_back(std::move(e));
            if (bu && !kullanan)
                kendi.push_back(json::str(kol.id));
        }
    o["kollar"] = std::move(kollar);
    o["kendiKollari"] = std::move(kendi);
    o["sim"] = st->simulator();
    o["ucretsizAcilabilir"] = k.d.modul(Modul::ucretsizKapatma);
    return o;
}

json::Object acmaOnizleme(Komut& k)
{
    const Station* st = k.d.stationById(k.masa);
    if (!st)
        return hata(u"Masa bulunamadı."_s);
    const SessionConfig c = k.d.configFor(
        *st, KonfigSecenekleri{.controllers = kolSayisi(k, 2), .gameId = oyunBul(k.d, k.veri["oyun"], st->psType)});
    const qint64 tutar = k.sayi("tutar");
    if (!tutarGecerli(tutar))
        return hata(u"Tutar gir."_s);
    qint64 dakika = 60;
    if (tutar >= 1)
        dakika = k.d.engine->minutesForBudget(c, k.simdi, tutar);
    else if (const auto dk = k.tamSayi("dakika"))
        dakika = *dk;
    if (dakika > enCokDakika)
        return hata(u"Süre seç."_s);
    const qint64 fiyatDk = dakika > 0 ? dakika : 60;
    const PlayCharge p = k.d.engine->compute({SessionPhase{k.simdi, c}},
                                             k.simdi.addUs(fiyatDk * Tarih::usDakika), false);
    json::Object o = tamam();
    o["dakika"] = dakika;
    o["toplam"] = money::roundUpTo(p.amount(), 500);
    o["saatlik"] = k.d.engine->costFor(c, k.simdi, 60);
    return o;
}

json::Object ac(Komut& k)
{
    const Station* bulunan = k.d.stationById(k.masa);
    if (!bulunan)
        return hata(u"Masa bulunamadı."_s);
    const Station st = *bulunan;
    if (k.oturum())
        return hata(k.masaAdi + u" dolu."_s);
    const int kol = kolSayisi(k, 2);
    const std::optional<QString> oyun =
        k.d.modul(Modul::oyunTakibi) ? oyunBul(k.d, k.veri["oyun"], st.psType) : std::nullopt;
    QStringList kolIds;
    if (k.d.modul(Modul::kolTakibi)) {
        const QList<Kol> verilebilir = SalonIslemleri::verilebilirKollar(k.d, st.id, st.psType);
        for (const QString& id : json::jStrs(k.veri["kollar"]))
            if (std::any_of(verilebilir.begin(), verilebilir.end(), [&](const Kol& x) { return x.id == id; })
                && !kolIds.contains(id))
                kolIds << id;
    }
    std::optional<qint64> dakika;
    if (const auto dk = k.tamSayi("dakika"); dk && *dk >= 1) {
        if (*dk > enCokDakika)
            return hata(u"Süre seç."_s);
        dakika = *dk;
    }
    const qint64 tutar = k.sayi("tutar");
    if (tutar > 0 && k.d.modul(Modul::tutaraGore)) {
        if (!tutarGecerli(tutar))
            return hata(u"Tutar gir."_s);
        const SessionConfig c =
            k.d.configFor(st, KonfigSecenekleri{.controllers = kol, .gameId = oyun});
        const int dk = k.d.engine->minutesForBudget(c, k.simdi, tutar);
        if (dk == 0)
            return hata(u"Bu tutar en az süreye yetmiyor."_s);
        dakika = dk;
    }
    if (k.d.bakimdakiler().contains(st.id))
        return hata(k.masaAdi + u" bakımda."_s);
    const bool ucretsiz = k.bayrak("ucretsiz");
    std::optional<QString> onaylayan;
    if (ucretsiz) {
        if (!k.d.modul(Modul::ucretsizKapatma))
            return hata(u"Ücretsiz açılış kapalı."_s);
        if (auto yasak = JovaKiraIslemleri::jovaYasak(k.d, st.id, u"ucretsizAc"_s))
            return hata(*yasak);
        OnaySonucu o = k.onay(Yetki::ucretsizKapatma, k.masaAdi + u" masasını ücretsiz açmak"_s);
        if (o.cevap)
            return *o.cevap;
        onaylayan = o.onaylayan;
    }
    const std::optional<Bekleyen> bekleyen =
        k.veri.varMi("bekleyen") ? SalonIslemleri::bekleyen(k.d, k.metin("bekleyen")) : std::nullopt;
    const std::optional<Randevu> randevu =
        k.veri.varMi("randevu") ? SalonIslemleri::randevu(k.d, k.metin("randevu")) : std::nullopt;
    std::optional<QString> musteriId = json::jStrN(k.veri["musteri"]);
    if (!musteriId && bekleyen)
        musteriId = bekleyen->musteriId;
    if (!musteriId && randevu)
        musteriId = randevu->musteriId;
    if (musteriId && !MusteriIslemleri::musteri(k.d, musteriId))
        musteriId.reset();

    DareIslemleri::AcilisSecenekleri secenek;
    secenek.kolIds = kolIds;
    secenek.ucretsiz = ucretsiz;
    secenek.onaylayan = onaylayan;
    secenek.musteriId = musteriId;
    secenek.now = k.simdi;
    if (auto red = DareIslemleri::openSession(k.d, st, kol, oyun, dakika, secenek))
        return hata(*red);
    if (bekleyen)
        SalonIslemleri::bekleyeniMasayaAl(k.d, bekleyen->id, st.id);
    if (randevu)
        SalonIslemleri::randevuDurumu(k.d, randevu->id, RandevuDurumu::geldi);
    QString ayrinti = dakika ? QString::number(*dakika) + u" dk"_s : u"süresiz"_s;
    if (ucretsiz)
        ayrinti += u", ücretsiz"_s;
    if (bekleyen)
        ayrinti += u", bekleyen "_s + bekleyen->ad;
    if (randevu)
        ayrinti += u", randevu "_s + randevu->ad;
    k.olay(k.masaAdi + u" açıldı ("_s + ayrinti + u")"_s);
    return tamam();
}

json::Object sureli(Komut& k)
{
    const qint64 dakika = k.sayi("dakika");
    if (dakika < 1 || dakika > enCokDakika)
        return hata(u"Süre seç."_s);
    if (auto red = DareIslemleri::sureliYap(k.d, k.masa, dakika, k.kaynak(), k.simdi))
        return hata(*red);
    k.olay(k.masaAdi + u" süreli yapıldı"_s);
    return tamam();
}

json::Object suresiz(Komut& k)
{
    if (auto red = DareIslemleri::suresizeGec(k.d, k.masa, k.kaynak(), k.simdi))
        return hata(*red);
    k.olay(k.masaAdi + u" süresize geçti"_s);
    return tamam();
}

json::Object sureEkle(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hata(u"Masada açık süre yok."_s);
    if (!s->plannedMinutes)
        return hata(u"Süresiz masaya süre eklenmez."_s);
    const qint64 dakika = k.sayi("dakika");
    if (dakika < 1 || dakika > enCokDakika)
        return hata(u"Süre seç."_s);
    DareIslemleri::sureEkle(k.d, k.masa, dakika);
    k.olay(k.masaAdi + u" +"_s + QString::number(dakika) + u" dk"_s);
    return tamam();
}

json::Object duraklat(Komut& k)
{
    return sonuc(DareIslemleri::duraklat(k.d, k.masa, k.simdi));
}

json::Object devam(Komut& k)
{
    return sonuc(DareIslemleri::devamEt(k.d, k.masa, k.simdi));
}

json::Object aktar(Komut& k)
{
    if (!k.d.modul(Modul::masaAktar))
        return hata(u"Masa aktarma kapalı."_s);
    auto hedef = hedefMasa(k);
    if (auto* red = std::get_if<json::Object>(&hedef))
        return *red;
    const Station h = std::get<Station>(hedef);
    if (auto red = DareIslemleri::masaAktar(k.d, k.masa, h.id, k.simdi))
        return hata(*red);
    k.olay(k.masaAdi + u" → "_s + h.name + u" aktarıldı"_s);
    return tamam();
}

json::Object birlestir(Komut& k)
{
    if (!k.d.modul(Modul::hesapBirlestir))
        return hata(u"Hesap birleştirme kapalı."_s);
    auto hedef = hedefMasa(k);
    if (auto* red = std::get_if<json::Object>(&hedef))
        return *red;
    const Station h = std::get<Station>(hedef);
    if (auto red = DareIslemleri::hesapBirlestir(k.d, k.masa, h.id, k.simdi))
        return hata(*red);
    k.olay(k.masaAdi + u" hesabı "_s + h.name + u" hesabına birleştirildi"_s);
    return tamam();
}

json::Object ekipmanTak(Komut& k)
{
    if (!k.d.modul(Modul::ekipman))
        return hata(u"Ücretli ekipman kapalı."_s);
    return sonuc(EkHizmetIslemleri::ekipmanTak(k.d, k.masa, k.metin("ekipman"), k.simdi));
}

json::Object ekipmanCikar(Komut& k)
{
    if (!k.d.modul(Modul::ekipman))
        return hata(u"Ücretli ekipman kapalı."_s);
    return sonuc(EkHizmetIslemleri::ekipmanCikar(k.d, k.masa, k.metin("ekipman"), k.simdi));
}

json::Object hediyeSure(Komut& k)
{
    if (!k.masaOturumu())
        return hata(u"Açık masa yok."_s);
    const qint64 dakika = k.sayi("dakika");
    if (dakika < 1 || dakika > enCokDakika)
        return hata(u"Dakika gir."_s);
    OnaySonucu o = k.onay(Yetki::ikram, k.masaAdi + u" masasına "_s + QString::number(dakika) + u" dk hediye süre"_s);
    if (o.cevap)
        return *o.cevap;
    return sonuc(DareIslemleri::hediyeSureVer(k.d, k.masa, dakika, k.metin("aciklama"), o.onaylayan));
}

json::Object oturumDegistir(Komut& k)
{
    const Station* st = k.d.stationById(k.masa);
    const Session* s = k.masaOturumu();
    if (!st || !s)
        return hata(u"Açık masa yok."_s);
    if (!k.d.modul(Modul::oturumDegistir))
        return hata(u"Oturumda değişiklik kapalı."_s);
    if (s->endedAt)
        return hata(u"Hesap ekranında; önce \"Süreye devam\" de."_s);
    const std::optional<SessionConfig> mevcut = s->config();
    const QString cihaz = mevcut ? mevcut->psType : st->psType;
    const int kol = kolSayisi(k, mevcut ? mevcut->controllers : 2);
    const std::optional<QString> oyun =
        k.d.modul(Modul::oyunTakibi) ? oyunBul(k.d, k.veri["oyun"], cihaz) : std::nullopt;
    if (mevcut && kol == mevcut->controllers && oyun == mevcut->gameId)
        return tamam();
    KonfigSecenekleri secenek{.controllers = kol, .gameId = oyun};
    if (cihaz != st->psType)
        secenek.cihaz = cihaz;
    const Station masa = *st;
    if (auto red = DareIslemleri::changeConfig(k.d, k.masa, k.d.configFor(masa, secenek), k.simdi))
        return hata(*red);
    k.olay(k.masaAdi + u" oturum değişti ("_s + QString::number(kol) + u" kol"_s
           + (oyun ? u", "_s + k.d.gameName(oyun) : QString()) + u")"_s);
    return tamam();
}

json::Object emanetEkle(Komut& k)
{
    const QString metin = k.metin("emanet").trimmed();
    if (!k.oturum() || metin.isEmpty())
        return hata(u"Emanet yaz."_s);
    DareIslemleri::emanetEkle(k.d, k.masa, metin);
    return tamam();
}

json::Object emanetIade(Komut& k)
{
    DareIslemleri::emanetIade(k.d, k.masa, k.metin("emanet"));
    return tamam();
}

json::Object oturumBilgisi(Komut& k)
{
    const Station* st = k.d.stationById(k.masa);
    const Session* s = k.oturum();
    if (!st || !s)
        return hata(u"Açık masa yok."_s);
    const std::optional<SessionConfig> c = s->config();
    json::Object o = tamam();
    o["kol"] = c ? c->controllers : 2;
    o["oyun"] = json::str(c ? c->gameId : std::nullopt);
    o["emanetler"] = json::strsYaz(s->emanetler);
    o["oyunlar"] = oyunListesi(k.d, *st, c ? c->psType : st->psType);
    return o;
}

} // namespace EkDareIslemleri::ic
