// What the member app shows about the venue: the public profile, one view
// per linked member, the end-of-time warnings, the champion's notice and the
// accounts deleted in the app.

#include "data/parcalar/wuz_islemleri.h"

#include "core/es_girdisi.h"
#include "data/app_settings.h"
#include "data/bilardo.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/wuz_salon_kurallari.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WuzIslemleri {

namespace {

constexpr qint64 turnuvaGunu = 60;
constexpr qint64 randevuGunu = 30;
constexpr qint64 kiralamaGunu = 60;
constexpr qint64 macGunu = 180;
constexpr int macSiniri = 30;

QString ayarYazi(const DareStore& d, QString AppSettings::*alan)
{
    return d.ayarlar ? d.ayarlar->*alan : QString();
}

json::Value iso(const Tarih& t)
{
    return json::str(t.iso());
}

const Session* oturum(const DareStore& d, const QString& masaId)
{
    return DareIslemleri::sessionOf(d, masaId);
}

json::Object masaHaritasi(const Station& s, const Session* o)
{
    json::Object m;
    m["id"] = json::str(s.id);
    m["ad"] = json::str(s.name);
    m["tur"] = json::str(s.psType);
    m["alan"] = json::str(s.alan);
    m["dolu"] = o != nullptr;
    if (o)
        if (const std::optional<Tarih> b = o->plannedEnd())
            m["bitis"] = iso(*b);
    return m;
}

QString katilimciKisa(const Turnuva& t, const std::optional<QString>& id)
{
    const std::optional<Katilimci> k = t.katilimci(id);
    return k ? kisaAd(k->ad) : u"-"_s;
}

json::Object turnuvaHaritasi(const DareStore& d, const Turnuva& t)
{
    json::Object m;
    m["id"] = json::str(t.id);
    m["ad"] = json::str(t.ad);
    m["tarih"] = iso(t.tarih);
    m["ucret"] = t.ucret;
    m["odul"] = json::str(t.odul);
    m["kapasite"] = t.kapasite;
    m["durum"] = json::enumYaz(t.durum);
    m["katilimci"] = qint64(t.katilimcilar.size());
    if (t.oyunId) {
        QString ad;
        for (const Game& g : d.oyunlar)
            if (g.id == *t.oyunId) {
                ad = g.name;
                break;
            }
        m["oyun"] = json::str(ad);
    }
    json::Array turlar;
    for (const QList<Eslesme>& tur : t.turlar) {
        json::Array maclar;
        for (const Eslesme& e : tur)
            maclar.push_back(json::Object{{"a", json::str(katilimciKisa(t, e.a))},
                                          {"b", json::str(katilimciKisa(t, e.b))},
                                          {"kazanan", json::str(e.kazanan ? katilimciKisa(t, e.kazanan) : QString())},
                                          {"skor", json::str(e.skor)}});
        turlar.push_back(json::Object{{"maclar", std::move(maclar)}});
    }
    m["turlar"] = std::move(turlar);
    if (t.sampiyonId)
        m["sampiyon"] = json::str(katilimciKisa(t, t.sampiyonId));
    return m;
}

// Lives beside the store as its child, so that it goes with the store.
class ZiyaretOnbellegi final : public QObject
{
public:
    static inline const QString ad = QStringLiteral("wuzSonZiyaretler");
    explicit ZiyaretOnbellegi(QObject* ust) : QObject(ust) { setObjectName(ad); }

    qsizetype islenen = 0;
    std::string sonKayit; // the last bill taken in, as written
    QHash<QString, Tarih> son;
};

std::function<json::Object(const json::Object&)>& olanakKaynagiRef()
{
    static std::function<json::Object(const json::Object&)> f;
    return f;
}

} // namespace

namespace {

ZiyaretOnbellegi& ziyaretOnbellegi(const DareStore& d)
{
    // Closed bills only grow, and a publication runs every minute on a store
    // of years: the bills closed since the last look are taken in, and the
    // whole list is read again only when it shrank or its last bill seen is
    // no longer the same.
    auto* o = static_cast<ZiyaretOnbellegi*>(d.findChild<QObject*>(ZiyaretOnbellegi::ad, Qt::FindDirectChildrenOnly));
    if (!o)
        o = new ZiyaretOnbellegi(const_cast<DareStore*>(&d));
    const qsizetype n = d.hesaplar.size();
    if (o->islenen > n || (o->islenen > 0 && d.hesaplar[o->islenen - 1].metin() != o->sonKayit)) {
        o->islenen = 0;
        o->son.clear();
    }
    return *o;
}

// Takes at most `enCok` closed bills not yet seen into `o`.
bool ilerlet(ZiyaretOnbellegi& o, const DareStore& d, qsizetype enCok)
{
    const qsizetype n = d.hesaplar.size();
    const qsizetype son = std::min(n, o.islenen + std::max<qsizetype>(enCok, 0));
    // Most closed bills have no customer: they are passed over on the field
    // kept beside the bill's text.
    for (qsizetype i = o.islenen; i < son; ++i) {
        const KapaliHesap& h = d.hesaplar[i];
        const json::Value& m = h.alan("musteriId");
        if (!m.is_string() || m.get_string().empty())
            continue;
        const QString mid = json::jStr(m);
        const Tarih t = json::jTarihN(h.alan("closedAt")).value_or(Tarih::fromMs(0));
        auto it = o.son.find(mid);
        if (it == o.son.end())
            o.son.insert(mid, t);
        else if (it->isBefore(t))
            *it = t;
    }
    if (son > o.islenen)
        o.sonKayit = d.hesaplar[son - 1].metin();
    o.islenen = son;
    return son == n;
}

} // namespace

bool wuzSonZiyaretleriIlerlet(const DareStore& d, qsizetype enCok)
{
    return ilerlet(ziyaretOnbellegi(d), d, enCok);
}

QHash<QString, Tarih> wuzSonZiyaretler(const DareStore& d)
{
    ZiyaretOnbellegi& o = ziyaretOnbellegi(d);
    ilerlet(o, d, d.hesaplar.size());
    return o.son;
}

void olanakKaynagiAyarla(std::function<json::Object(const json::Object& tercihler)> kaynak)
{
    olanakKaynagiRef() = std::move(kaynak);
}

json::Object wuzSalonProfili(const DareStore& d, const Tarih& simdi)
{
    const AppSettings* a = d.ayarlar;
    const QList<Station> gorunen = d.gorunenMasalar();
    json::Array masalar;
    qint64 bos = 0;
    bool bilardoVar = false;
    for (const Station& s : gorunen) {
        const Session* o = oturum(d, s.id);
        if (!o)
            ++bos;
        bilardoVar = bilardoVar || s.bilardo();
        masalar.push_back(masaHaritasi(s, o));
    }

    json::Object p;
    p["sahip"] = json::str(d.bulutKullaniciId.value_or(QString()));
    p["aktif"] = true;
    p["ad"] = json::str(ayarYazi(d, &AppSettings::isletmeAdi));
    p["adres"] = json::str(ayarYazi(d, &AppSettings::adres));
    p["telefon"] = json::str(ayarYazi(d, &AppSettings::telefon));
    p["iban"] = json::str(ayarYazi(d, &AppSettings::iban));
    if (a && a->salonEnlem)
        p["enlem"] = *a->salonEnlem;
    if (a && a->salonBoylam)
        p["boylam"] = *a->salonBoylam;
    if (a && a->salonEnlem && a->salonBoylam)
        p["bolge"] = json::str(wuz_salon_kurallari::listeBolge(*a->salonEnlem, *a->salonBoylam));
    p["randevuKapora"] = a ? a->randevuKapora : 0;
    p["moduller"] = json::Object{
        {"randevu", d.modul(Modul::randevu) && d.modul(Modul::onlineRandevu)},
        {"sira", d.modul(Modul::bekleme)},
        {"kiralama", d.modul(Modul::kiralama)},
        {"turnuva", d.modul(Modul::turnuva)},
        {"bakiye", d.modul(Modul::uyeBakiyesi)},
        {"puan", d.modul(Modul::sadakat)},
        {"masaAktar", d.modul(Modul::masaAktar) || d.modul(Modul::hesapBirlestir)}};
    p["bosMasa"] = bos;
    p["toplamMasa"] = qint64(gorunen.size());
    p["bekleyen"] = d.modul(Modul::bekleme) ? qint64(d.bekleyenler.size()) : qint64(0);
    p["masalar"] = std::move(masalar);
    if (bilardoVar) {
        json::Object oyunlar;
        for (const Station& s : gorunen) {
            if (!s.bilardo())
                continue;
            json::Array adlar;
            for (const BilardoOyunu& o : bilardoOyunlari(s.psType))
                adlar.push_back(json::str(o.ad));
            oyunlar[json::str(s.psType).get_string()] = std::move(adlar);
        }
        p["bilardoOyunlari"] = std::move(oyunlar);
    }
    json::Object fiyatlar;
    for (const Station& s : gorunen) {
        const std::string tur(json::str(s.psType).get_string());
        if (fiyatlar.contains(tur))
            continue;
        SessionConfig c;
        c.psType = s.psType;
        c.controllers = 2;
        c.stationId = s.id;
        fiyatlar[tur] = d.engine ? d.engine->rateAt(simdi, c) : qint64(0);
    }
    p["fiyatlar"] = std::move(fiyatlar);
    p["olanaklar"] = olanakKaynagiRef() ? olanakKaynagiRef()(a ? a->tercihler : json::Object()) : json::Object();
    json::Array oyunlar;
    for (const Game& g : d.oyunlar)
        if (g.aktif)
            oyunlar.push_back(json::Object{{"ad", json::str(g.name)}, {"kategori", json::str(g.kategori)}});
    p["oyunlar"] = std::move(oyunlar);
    const json::Object menu = QrIslemleri::qrMenuVerisi(d);
    p["urunler"] = json::Okuyucu(menu)["urunler"];
    if (d.modul(Modul::kiralama)) {
        json::Object k;
        if (a)
            for (const auto& [tur, fiyat] : a->kiralamaFiyatlari)
                k[json::str(tur).get_string()] = fiyat.toJson();
        p["kiralama"] = std::move(k);
    }
    if (d.modul(Modul::turnuva)) {
        json::Array l;
        const Tarih sinir = simdi.addDays(-int(turnuvaGunu));
        for (const Turnuva& t : d.turnuvalar)
            if (t.durum != TurnuvaDurumu::iptal && sinir.isBefore(t.tarih))
                l.push_back(turnuvaHaritasi(d, t));
        p["turnuvalar"] = std::move(l);
    }
    return p;
}

json::Array wuzMaclari(const DareStore& d, const QString& musteriId, const Tarih& simdi)
{
    json::Array l;
    const Tarih sinir = simdi.addDays(-int(macGunu));
    for (qsizetype i = d.bilardoMaclari.size() - 1; i >= 0 && l.size() < std::size_t(macSiniri); --i) {
        const json::Okuyucu r(d.bilardoMaclari[i]);
        const Tarih tarih = json::jTarihN(r["tarih"]).value_or(Tarih::fromMs(0));
        if (tarih.isBefore(sinir))
            break;
        const json::Array& oyuncular = json::jList(r["oyuncular"]);
        std::optional<qsizetype> ben;
        bool kimseBagliDegil = true;
        for (std::size_t j = 0; j < oyuncular.size(); ++j) {
            const json::Okuyucu o(oyuncular[j]);
            const QString mid = json::jStr(o["musteriId"]);
            if (!mid.isEmpty())
                kimseBagliDegil = false;
            if (!ben && !mid.isEmpty() && mid == musteriId)
                ben = qsizetype(j);
        }
        if (!ben && kimseBagliDegil && !oyuncular.empty() && json::jStr(r["masaMusteriId"]) == musteriId)
            ben = 0;
        if (!ben)
            continue;
        json::Object m;
        for (const char* k : {"id", "tarih", "masa", "masaTuru", "oyun"})
            m[k] = json::str(json::jStr(r[k]));
        json::Array ol;
        for (const json::Value& v : oyuncular) {
            const json::Okuyucu o(v);
            ol.push_back(json::Object{{"ad", json::str(json::jStr(o["ad"]))}, {"skor", json::jInt(o["skor"], 0)}});
        }
        m["oyuncular"] = std::move(ol);
        m["ben"] = qint64(*ben);
        const std::optional<qint64> kazanan = json::jIntN(r["kazanan"]);
        if (kazanan)
            m["kazanan"] = *kazanan;
        const bool bitti = json::jBool(r["bitti"]);
        m["sonuc"] = !bitti || !kazanan ? "yarim" : (*kazanan == *ben ? "kazandi" : "kaybetti");
        const qint64 seri = json::jInt(json::Okuyucu(oyuncular[std::size_t(*ben)])["enIyiSeri"], 0);
        if (seri > 0)
            m["enIyiSeri"] = seri;
        l.push_back(std::move(m));
    }
    return l;
}

std::vector<std::pair<QString, json::Object>> wuzMusteriVerileri(const DareStore& d, const Tarih& simdi,
                                                                 const QString& kod)
{
    std::vector<std::pair<QString, json::Object>> sonuc;
    QHash<QString, const Musteri*> bagli;
    for (const Musteri& m : d.musteriler)
        if (!m.uygulamaUid.isEmpty())
            bagli.insert(m.id, &m);
    if (bagli.isEmpty())
        return sonuc;

    const QHash<QString, Tarih> sonZiyaret = wuzSonZiyaretler(d);
    const QString salonAd = ayarYazi(d, &AppSettings::isletmeAdi);
    const Tarih randevuSiniri = simdi.addDays(-int(randevuGunu));
    const Tarih kiralamaSiniri = simdi.addDays(-int(kiralamaGunu));

    for (const Musteri& m : d.musteriler) {
        if (m.uygulamaUid.isEmpty())
            continue;
        json::Object v;
        v["salonId"] = json::str(kod);
        v["salonAd"] = json::str(salonAd);
        v["musteriId"] = json::str(m.id);
        v["bakiye"] = d.modul(Modul::uyeBakiyesi) ? MusteriIslemleri::uyeBakiyesi(d, m.id) : qint64(0);
        v["puan"] = d.modul(Modul::sadakat) ? MusteriIslemleri::puan(d, m.id) : qint64(0);
        qint64 sira = 0;
        for (qsizetype i = 0; i < d.bekleyenler.size(); ++i)
            if (d.bekleyenler[i].musteriId && *d.bekleyenler[i].musteriId == m.id) {
                sira = i + 1;
                break;
            }
        v["sira"] = sira;

        std::optional<Tarih> masadaBaslangic;
        for (const Station& st : d.masalar) {
            const Session* o = oturum(d, st.id);
            if (!o)
                continue;
            bool benim = o->musteriId && *o->musteriId == m.id;
            if (!benim && o->bilardo)
                for (const BilardoOyuncu& p : o->bilardo->oyuncular)
                    benim = benim || (!p.musteriId.isEmpty() && p.musteriId == m.id);
            if (!benim)
                continue;
            json::Object masa;
            masa["id"] = json::str(st.id);
            masa["ad"] = json::str(st.name);
            masa["tur"] = json::str(st.psType);
            masa["basladi"] = iso(o->startedAt);
            if (const std::optional<Tarih> b = o->plannedEnd())
                masa["bitis"] = iso(*b);
            masa["durum"] = json::enumYaz(DareIslemleri::stateOf(d, st.id, simdi));
            masa["tutar"] = DareIslemleri::anlikToplam(d, st.id, simdi);
            json::Array kalemler;
            for (const BillLine& k : o->bill.lines())
                kalemler.push_back(json::Object{{"ad", json::str(k.title)}, {"tutar", k.amount}});
            masa["kalemler"] = std::move(kalemler);
            if (o->bilardo) {
                const BilardoMac& b = *o->bilardo;
                json::Array oyuncular;
                for (const BilardoOyuncu& p : b.oyuncular)
                    oyuncular.push_back(json::Object{{"ad", json::str(p.ad)}, {"skor", qint64(p.skor)}});
                masa["bilardo"] = json::Object{{"oyun", json::str(b.oyun.ad)},
                                               {"hedef", json::str(b.hedefYazisi())},
                                               {"skor", json::str(b.kisaSkor())},
                                               {"bitti", b.bitti},
                                               {"oyuncular", std::move(oyuncular)}};
            }
            masadaBaslangic = o->startedAt;
            v["masa"] = std::move(masa);
            break;
        }
        json::Array maclar = wuzMaclari(d, m.id, simdi);
        if (!maclar.empty())
            v["maclar"] = std::move(maclar);
        if (masadaBaslangic)
            v["sonZiyaret"] = iso(*masadaBaslangic);
        else if (const auto it = sonZiyaret.constFind(m.id); it != sonZiyaret.cend())
            v["sonZiyaret"] = iso(*it);

        json::Array randevular;
        for (const Randevu& r : d.randevular)
            if (r.musteriId && *r.musteriId == m.id && randevuSiniri.isBefore(r.bitis()))
                randevular.push_back(json::Object{{"id", json::str(r.id)},
                                                  {"baslangic", iso(r.baslangic)},
                                                  {"sureDk", r.sureDk},
                                                  {"kisi", r.kisi},
                                                  {"durum", json::enumYaz(r.durum)},
                                                  {"durumYazi", json::str(etiket(r.durum))},
                                                  {"kapora", r.kapora}});
        v["randevular"] = std::move(randevular);
        json::Array kiralamalar;
        for (const Kiralama& k : d.kiralamalar)
            if (k.musteriId == m.id
                && (k.durum == KiralamaDurumu::aktif || (k.teslimTarihi && kiralamaSiniri.isBefore(*k.teslimTarihi))))
                kiralamalar.push_back(json::Object{{"id", json::str(k.id)},
                                                   {"cihaz", json::str(k.cihaz)},
                                                   {"kol", k.kolSayisi},
                                                   {"verilis", iso(k.verilis)},
                                                   {"iade", iso(k.planlananIade)},
                                                   {"gunluk", k.gunlukUcret},
                                                   {"durum", json::str(etiket(k.durum))}});
        v["kiralamalar"] = std::move(kiralamalar);
        json::Array turnuvalar;
        for (const Turnuva& t : d.turnuvalar)
            for (const Katilimci& k : t.katilimcilar)
                if (k.musteriId && *k.musteriId == m.id) {
                    turnuvalar.push_back(json::Object{{"id", json::str(t.id)},
                                                      {"ad", json::str(t.ad)},
                                                      {"durum", json::str(etiket(t.durum))},
                                                      {"tarih", iso(t.tarih)}});
                    break;
                }
        v["turnuvalar"] = std::move(turnuvalar);
        sonuc.emplace_back(m.uygulamaUid, std::move(v));
    }
    return sonuc;
}

void wuzSureUyarilari(DareStore& d, const Tarih& simdi)
{
    const qint64 onUyari = d.ayarlar ? d.ayarlar->onUyariDakika : 5;
    for (const Station& st : d.masalar) {
        const Session* o = oturum(d, st.id);
        if (!o || !o->plannedMinutes || !o->musteriId || o->musteriId->isEmpty())
            continue;
        const std::optional<Tarih> bitis = o->plannedEnd();
        if (!bitis)
            continue;
        const qint64 kalan = simdi.minsTo(*bitis);
        if (kalan < 0 || kalan > onUyari)
            continue;
        const QString anahtar =
            st.id + u':' + QString::number(o->startedAt.ms()) + u':' + QString::number(*o->plannedMinutes);
        if (d.wuzSureUyarisiGidenler.contains(anahtar))
            continue;
        d.wuzSureUyarisiGidenler.insert(anahtar);
        const std::optional<Musteri> m = MusteriIslemleri::musteri(d, *o->musteriId);
        if (m && !m->uygulamaUid.isEmpty() && d.wuzBildirimKancasi)
            d.wuzBildirimKancasi(m->uygulamaUid, u"Süren bitiyor"_s,
                                 st.name + u": "_s + QString::number(kalan) + u" dakikan kaldı."_s, u"sure"_s);
    }
}

QString kisaAd(const QString& ad)
{
    const QStringList kelimeler = ad.simplified().split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.isEmpty())
        return {};
    if (kelimeler.size() == 1)
        return kelimeler.front();
    // Locale-free: a small dotted i is a plain capital I here.
    return kelimeler.front() + u' ' + es_girdisi::kes(kelimeler.back(), 1).toUpper() + u'.';
}

QString wuzCanliImza(const DareStore& d)
{
    QStringList l;
    for (const Bekleyen& b : d.bekleyenler)
        l << b.id;
    l << u"|"_s;
    for (const auto& [id, o] : d.oturumlar)
        l << id + u':' + o.musteriId.value_or(QString());
    return l.join(u',');
}

QStringList wuzSilinenleriUygula(DareStore& d, const QSet<QString>& uidler)
{
    QStringList cozulen;
    if (uidler.isEmpty())
        return cozulen;
    const std::vector<Musteri> kopya(d.musteriler.begin(), d.musteriler.end());
    for (const Musteri& m : kopya) {
        if (m.uygulamaUid.isEmpty() || !uidler.contains(m.uygulamaUid))
            continue;
        cozulen << m.uygulamaUid;
        Musteri yeni = m;
        yeni.uygulamaUid.clear();
        MusteriIslemleri::musteriKaydet(d, yeni);
    }
    if (!cozulen.isEmpty())
        Q_EMIT d.degisti();
    return cozulen;
}

void wuzSampiyonuDuyur(const DareStore& d, const Turnuva& t)
{
    const std::optional<Katilimci> sampiyon = t.katilimci(t.sampiyonId);
    if (!sampiyon || !d.wuzBildirimKancasi)
        return;
    const QString salon = d.ayarlar && !d.ayarlar->isletmeAdi.isEmpty() ? d.ayarlar->isletmeAdi : u"Salon"_s;
    const QString kisa = kisaAd(sampiyon->ad);
    for (const Musteri& m : d.musteriler) {
        if (m.uygulamaUid.isEmpty())
            continue;
        if (sampiyon->musteriId && m.id == *sampiyon->musteriId)
            d.wuzBildirimKancasi(m.uygulamaUid, u"Şampiyon sensin!"_s,
                                 salon + u" · "_s + t.ad + u" turnuvasını kazandın. Tebrikler!"_s, u"turnuva"_s);
        else
            d.wuzBildirimKancasi(m.uygulamaUid, t.ad + u" şampiyonu"_s,
                                 salon + u" · "_s + t.ad + u" turnuvasının şampiyonu: "_s + kisa, u"turnuva"_s);
    }
}

void wuzBildir(const DareStore& d, const std::optional<QString>& musteriId, const QString& baslik,
               const QString& metin, const QString& tur)
{
    if (!musteriId || !d.wuzBildirimKancasi)
        return;
    const std::optional<Musteri> m = MusteriIslemleri::musteri(d, *musteriId);
    if (m && !m->uygulamaUid.isEmpty())
        d.wuzBildirimKancasi(m->uygulamaUid, baslik, metin, tur);
}

} // namespace WuzIslemleri
