#include "data/parcalar/jova_kira_islemleri.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

#include <openssl/crypto.h>

using namespace Qt::StringLiterals;

// The months of the income list that can no longer change, kept beside the
// store: a balance over five years reads each closed month once. A month is
// worked out again when a bill closes into it, and all are dropped when the
// rentals, the stations or the venue type change, or a bill was taken away.
struct JovaGelirOnbellegi
{
    struct Satir
    {
        SimGelirSatiri satir;
        bool kira = false;
    };
    std::string imza;
    qsizetype hesapSayisi = 0;
    QString sonHesapId;
    std::map<qint64, std::vector<Satir>> aylar; // month start (µs) → lines
    // The first month of a simulator's bill, over the bills looked at so far.
    std::optional<Tarih> ilkSimAyi;
    qsizetype simBakilan = 0;
};

namespace JovaKiraIslemleri {

namespace {

bool canli(const JovaKira& kira)
{
    return kira.durum == u"aktif"_s || kira.durum == u"geriAliniyor"_s;
}

QString ayAnahtari(const Tarih& ayBasi)
{
    return QString::number(ayBasi.yil()) + u'-' + QString::number(ayBasi.ay()).rightJustified(2, u'0');
}

Tarih ayBasi(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return Tarih::yerel(y.yil(), y.ay(), 1);
}

std::string kiralarMetni(const SiraliHarita<QString, JovaKira>& kiralar)
{
    json::Array a;
    for (const auto& [id, k] : kiralar)
        a.push_back(k.toJson());
    return json::yaz(a);
}

// A record's text as it stands in the document, without a conversion.
std::string_view metinGorunumu(const json::Value& v)
{
    if (!v.is_string())
        return {};
    const boost::json::string& m = v.get_string();
    return std::string_view(m.data(), m.size());
}

// The closed bills of a stretch that count for the venue type, grouped by
// the tables they touch (own or merged), and those played on a simulator in
// list order. Keys are the records' own UTF-8 texts: a month holds some
// thousands of bills, and converting every table id would cost more than
// the sums themselves.
struct Hesaplar
{
    // The bills read for the stretch; the lists below point into them.
    std::deque<json::Object> okunanlar;
    std::unordered_map<std::string_view, JovaHesaplari> masaya;
    std::vector<const json::Object*> simulatorde;

    const JovaHesaplari& masanin(const QString& masaId) const
    {
        static const JovaHesaplari bos;
        const QByteArray anahtar = masaId.toUtf8();
        const auto it = masaya.find(std::string_view(anahtar.constData(), std::size_t(anahtar.size())));
        return it == masaya.cend() ? bos : it->second;
    }
};

Hesaplar hesaplar(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    static const std::string_view simulator = "Simülatör";
    Hesaplar h;
    RaporIslemleri::kapanisAraligindakiler(d, bas, son, [&](json::Object& okunan) {
        if (!d.paketKaydi(okunan))
            return;
        const json::Object& k = h.okunanlar.emplace_back(std::move(okunan));
        const json::Okuyucu j(k);
        h.masaya[metinGorunumu(j["masaId"])].push_back(&k);
        if (metinGorunumu(j["cihaz"]) == simulator)
            h.simulatorde.push_back(&k);
        const json::Value& birlesenler = j["birlesenler"];
        if (!birlesenler.is_array())
            return;
        for (const json::Value& b : birlesenler.get_array()) {
            if (!b.is_object())
                continue;
            JovaHesaplari& l = h.masaya[metinGorunumu(json::Okuyucu(b)["masaId"])];
            if (l.empty() || l.back() != &k)
                l.push_back(&k);
        }
    });
    return h;
}

// Whole hours from `bas` to `son` over 24, rounded: a day of 23 or 25 hours
// still counts as one.
qint64 gunSayisi(const Tarih& bas, const Tarih& son)
{
    if (!son.isAfter(bas))
        return 0;
    const qint64 saat = bas.usTo(son) / Tarih::usSaat;
    return jovaYuvarla(double(saat) / 24.0);
}

qint64 kiraGunu(const JovaKira& k, const Tarih& bas, const Tarih& kadar)
{
    const Tarih from = !k.baslangic || k.baslangic->isBefore(bas) ? bas : k.baslangic->toLocal().gunBasi();
    const Tarih to = !k.bitmeZamani || !k.bitmeZamani->isBefore(kadar) ? kadar
                                                                        : k.bitmeZamani->toLocal().gunBasi().addDays(1);
    return gunSayisi(from, to);
}

// The lines of a month before the checks that depend on the open sessions
// (those the caller makes).
std::vector<JovaGelirOnbellegi::Satir> ayinSatirlari(const DareStore& d, const Tarih& bas, const Tarih& son,
                                                     const Tarih& kadar)
{
    const Hesaplar h = hesaplar(d, bas, son);
    const QString anahtar = ayAnahtari(bas);
    std::vector<JovaGelirOnbellegi::Satir> satirlar;
    QSet<QString> gorulen;
    auto kiraSatiri = [&](const JovaKira& k) {
        const QString masa = k.masaId();
        gorulen.insert(masa);
        const JovaHesaplari& l = h.masanin(masa);
        // The detail's counters are the month report's, summed bill by bill.
        SimMasaDetay detay = simMasaDetayi(l, masa);
        const json::Object rapor{{"ciro", detay.ciro}, {"ucretliDakika", detay.ucretliDakika}};
        JovaGelirOnbellegi::Satir s;
        s.kira = true;
        s.satir.masaId = masa;
        s.satir.ad = k.makineAd;
        s.satir.firma = k.firmaAd;
        s.satir.oranYazi = jovaOranYazi(k.model, k.oran);
        s.satir.firmaPayi = jovaFirmaPayi(anahtar, k.baslangic, k.bitmeZamani, k.model, k.oran, rapor);
        s.satir.gun = kiraGunu(k, bas, kadar);
        s.satir.detay = std::move(detay);
        s.satir.firmaUid = k.firmaUid;
        s.satir.kiraId = k.id;
        satirlar.push_back(std::move(s));
    };
    for (const auto& [id, k] : d.jovaKiralar)
        if (k.durum != u"bekliyor"_s)
            kiraSatiri(k);
    for (const auto& [id, k] : d.jovaBitenler)
        kiraSatiri(k);

    // The venue's own simulators, and those deleted during the month whose
    // bills remain.
    SiraliHarita<QString, QString> kendi;
    for (const Station& s : d.masalar)
        if (s.psType == u"Simülatör"_s && !gorulen.contains(s.id))
            kendi.insert(s.id, s.name);
    for (const json::Object* k : h.simulatorde) {
        const json::Okuyucu j(*k);
        const QString masa = json::jStr(j["masaId"]);
        if (gorulen.contains(masa) || kendi.contains(masa))
            continue;
        kendi.insert(masa, json::jStr(j["masa"], u"Simülatör"_s));
    }
    const qint64 ayGunu = gunSayisi(bas, kadar);
    for (const auto& [masa, ad] : kendi) {
        const JovaHesaplari& l = h.masanin(masa);
        SimMasaDetay detay = simMasaDetayi(l, masa);
        if (detay.oturum == 0 && !d.stationById(masa))
            continue;
        JovaGelirOnbellegi::Satir s;
        s.satir.masaId = masa;
        s.satir.ad = ad;
        s.satir.oranYazi = u"Salonun makinesi"_s;
        s.satir.gun = ayGunu;
        s.satir.detay = std::move(detay);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

// What the cached months depend on besides their bills.
std::string onbellekImzasi(const DareStore& d)
{
    std::string s = kiralarMetni(d.jovaKiralar);
    s += kiralarMetni(d.jovaBitenler);
    s += std::to_string(int(d.paket()));
    for (const Station& m : d.masalar) {
        s += '\n';
        s += m.id.toStdString();
        s += '\t';
        s += m.name.toStdString();
        s += '\t';
        s += m.psType.toStdString();
    }
    return s;
}

QString hesapId(const KapaliHesap& k)
{
    return json::jStr(k.alan("id"));
}

JovaGelirOnbellegi& kiraOnbellegi(const DareStore& d)
{
    if (!d.jovaGelirOnbellegi)
        d.jovaGelirOnbellegi = std::make_shared<JovaGelirOnbellegi>();
    JovaGelirOnbellegi& o = *d.jovaGelirOnbellegi;
    std::string imza = onbellekImzasi(d);
    const qsizetype n = d.hesaplar.size();
    const bool yalnizEklendi = n >= o.hesapSayisi
                               && (o.hesapSayisi == 0 || hesapId(d.hesaplar[o.hesapSayisi - 1]) == o.sonHesapId);
    if (imza != o.imza || !yalnizEklendi) {
        o.aylar.clear();
        o.imza = std::move(imza);
        o.ilkSimAyi.reset();
        o.simBakilan = 0;
    } else {
        // Bills closed since: their months are worked out again.
        for (qsizetype i = o.hesapSayisi; i < n && !o.aylar.empty(); ++i)
            o.aylar.erase(ayBasi(json::jTarih(d.hesaplar[i].alan("closedAt"))).us());
    }
    o.hesapSayisi = n;
    o.sonHesapId = n > 0 ? hesapId(d.hesaplar[n - 1]) : QString();
    return o;
}

bool kiraMetinEsit(const json::Value& v, std::string_view s)
{
    return v.is_string() && v.get_string().subview() == s;
}

// The month of the earliest simulator bill after 2000, for the balance.
std::optional<Tarih> ilkSimAyi(const DareStore& d)
{
    JovaGelirOnbellegi& o = kiraOnbellegi(d);
    for (; o.simBakilan < d.hesaplar.size(); ++o.simBakilan) {
        const KapaliHesap& j = d.hesaplar[o.simBakilan];
        const json::Value& masa = j.alan("masaId");
        if (!kiraMetinEsit(j.alan("cihaz"), "Simülatör")
            && !(masa.is_string() && masa.get_string().subview().starts_with("jova_")))
            continue;
        const json::Value& kapanis = j.alan("closedAt");
        const Tarih t = kapanis.is_string() ? json::jTarih(kapanis).toLocal() : Tarih().toLocal();
        if (t.yil() > 2000 && (!o.ilkSimAyi || t.isBefore(*o.ilkSimAyi)))
            o.ilkSimAyi = ayBasi(t);
    }
    return o.ilkSimAyi;
}

} // namespace

// --- rentals and their tables -------------------------------------------------

bool jovaServisKiralariYaz(DareStore& d, std::vector<json::Object> belgeler)
{
    if (d.jovaServisKiralari == belgeler)
        return false;
    d.jovaServisKiralari = std::move(belgeler);
    Q_EMIT d.degisti();
    return true;
}

bool jovaDonemKayitlariYaz(DareStore& d, std::vector<json::Object> kayitlar)
{
    if (d.jovaDonemKayitlari == kayitlar)
        return false;
    d.jovaDonemKayitlari = std::move(kayitlar);
    Q_EMIT d.degisti();
    return true;
}

QStringList jovaKiralariUygula(DareStore& d, const std::vector<json::Object>& belgeler)
{
    // Only this venue's documents with an id of the expected shape take part.
    std::vector<const json::Object*> bizim;
    for (const json::Object& b : belgeler) {
        const json::Okuyucu j(b);
        if (d.jovaSalonKodu && json::jStr(j["salonKodu"]) == *d.jovaSalonKodu && jovaKiraIdGecerli(json::jStr(j["_id"])))
            bizim.push_back(&b);
    }
    static const QStringList tutulan{u"bekliyor"_s, u"aktif"_s, u"geriAliniyor"_s, u"bitti"_s};
    SiraliHarita<QString, JovaKira> yeni;
    QStringList giden;
    bool degisti = false;

    for (const json::Object* b : bizim) {
        const json::Okuyucu j(*b);
        const JovaKira k = jovaKiraBelgeden(*b);
        const QString masa = k.masaId();
        if (tutulan.contains(k.durum)) {
            if (k.durum == u"bitti"_s) {
                degisti = degisti || !d.jovaBitenler.contains(k.id);
                d.jovaBitenler.insert(k.id, k);
            } else {
                yeni.insert(k.id, k);
            }
        }
        if (k.durum != u"aktif"_s || d.stationById(masa))
            continue;
        QString ad = j["makineAd"].is_null() ? u"Simülatör"_s : k.makineAd;
        ad = ad.trimmed();
        for (const Station& s : d.masalar)
            if (s.name.trimmed().toLower() == ad.toLower()) {
                ad += u" · "_s + es_girdisi::kesBirim(json::jStr(j["firmaAd"]), jovaAdSiniri);
                break;
            }
        QString oda = u"Ana salon"_s;
        if (!d.odalar.contains(oda)) {
            if (d.odalar.isEmpty())
                d.odalar << oda;
            else
                oda = d.odalar.first();
        }
        Station s;
        s.id = masa;
        s.name = ad;
        s.psType = u"Simülatör"_s;
        s.alan = oda;
        d.masalar = QList<Station>(d.masalar) << s;
        degisti = true;
    }

    const std::string once = kiralarMetni(d.jovaKiralar);

    // The firm's rate on its table; a table with a session open keeps the
    // rule it was opened with until the session closes.
    for (const auto& [id, k] : yeni) {
        if (k.durum != u"aktif"_s || !k.musteriUcret || !d.stationById(k.masaId()) || d.oturumlar.contains(k.masaId()))
            continue;
        const QString kuralId = u"jova:"_s + id;
        const QList<PriceRule>& kurallar = d.engine->rules();
        const auto it = std::find_if(kurallar.begin(), kurallar.end(), [&](const PriceRule& r) { return r.id == kuralId; });
        if (it != kurallar.end() && it->hourlyRate == *k.musteriUcret && it->asgariDakika == k.asgariDakika
            && it->adimDakika == k.adimDakika)
            continue;
        QList<PriceRule> yeniKurallar;
        for (const PriceRule& r : kurallar)
            if (r.id != kuralId)
                yeniKurallar << r;
        PriceRule r;
        r.id = kuralId;
        r.name = k.makineAd;
        r.hourlyRate = *k.musteriUcret;
        r.stationIds = {k.masaId()};
        r.asgariDakika = k.asgariDakika;
        r.adimDakika = k.adimDakika;
        yeniKurallar << r;
        d.engine = std::make_shared<const PricingEngine>(yeniKurallar, d.engine->settings(), d.engine->specialDays());
        degisti = true;
    }

    // Before the tables go: a rental that left "aktif" no longer holds its table.
    d.jovaKiralar = std::move(yeni);

    for (const json::Object* b : bizim) {
        const json::Okuyucu j(*b);
        const QString durum = json::jStr(j["durum"]);
        if (durum == u"aktif"_s || durum == u"bekliyor"_s)
            continue;
        const QString id = json::jStr(j["_id"]);
        const QString masa = u"jova_"_s + id;
        if (d.stationById(masa)) {
            if (d._masaSil(masa))
                continue; // a session is open: tried again at the next synchronisation
            degisti = true;
            if (durum == u"geriAliniyor"_s)
                giden << id;
        } else if (durum == u"geriAliniyor"_s) {
            giden << id;
        }
    }

    if (degisti || kiralarMetni(d.jovaKiralar) != once)
        Q_EMIT d.degisti();
    return giden;
}

std::optional<QString> jovaYasak(const DareStore& d, const QString& masaId, const QString& izin)
{
    for (const auto& [id, kira] : d.jovaKiralar) {
        if (kira.masaId() != masaId || kira.durum == u"bekliyor"_s)
            continue;
        if (kira.izinler.contains(izin))
            return std::nullopt;
        QString etiket = izin;
        for (const auto& [anahtar, e] : jovaIzinEtiketleri())
            if (anahtar == izin)
                etiket = e;
        // Character by character, without the dotted-I rule of any language.
        etiket.replace(QChar(0x0130), u'i');
        etiket = etiket.toLower();
        return u"Bu makine "_s + kira.firmaAd + u" firmasından kiralık; firma "_s + etiket + u" izni vermedi."_s;
    }
    return std::nullopt;
}

bool jovaKiralik(const DareStore& d, const QString& masaId)
{
    for (const auto& [id, kira] : d.jovaKiralar)
        if (kira.durum == u"aktif"_s && kira.masaId() == masaId)
            return true;
    return false;
}

const Station* jovaKiraMasasi(const DareStore& d, const QString& kiraId, const QString& ozet)
{
    const JovaKira* kira = d.jovaKiralar.find(kiraId);
    if (!kira || !canli(*kira) || kira->qorOzet.isEmpty())
        return nullptr;
    // A key's digest, compared in a time that does not tell where it differs.
    const QByteArray kayitli = kira->qorOzet.toUtf8();
    const QByteArray gelen = ozet.toUtf8();
    if (kayitli.size() != gelen.size()
        || CRYPTO_memcmp(kayitli.constData(), gelen.constData(), std::size_t(kayitli.size())) != 0)
        return nullptr;
    const Station* st = d.stationById(kira->masaId());
    if (!st || !DareStore::istemciMasasi(*st) || !d.istemciKullanilir(*st))
        return nullptr;
    return st;
}

const JovaKira* jovaOtomatikKira(const DareStore& d, const QString& masaId)
{
    for (const auto& [id, kira] : d.jovaKiralar)
        if (canli(kira) && kira.masaId() == masaId && !kira.qorOzet.isEmpty())
            return &kira;
    return nullptr;
}

SiraliHarita<QString, bool> jovaDoluluk(const DareStore& d)
{
    SiraliHarita<QString, bool> m;
    for (const auto& [id, kira] : d.jovaKiralar)
        if (canli(kira))
            m.insert(id, d.oturumlar.contains(kira.masaId()));
    return m;
}

SiraliHarita<QString, SiraliHarita<QString, json::Object>> jovaRaporlari(const DareStore& d, const Tarih& simdi)
{
    const Tarih bu = ayBasi(simdi);
    const Tarih onceki = Tarih::yerel(bu.yil(), bu.ay() - 1, 1);
    const Tarih sonraki = Tarih::yerel(bu.yil(), bu.ay() + 1, 1);
    const std::pair<QString, Hesaplar> aylar[] = {{ayAnahtari(onceki), hesaplar(d, onceki, bu)},
                                                  {ayAnahtari(bu), hesaplar(d, bu, sonraki)}};
    SiraliHarita<QString, SiraliHarita<QString, json::Object>> sonuc;
    for (const auto& [id, kira] : d.jovaKiralar) {
        if (kira.durum == u"bekliyor"_s)
            continue;
        SiraliHarita<QString, json::Object>& kiranin = sonuc[id];
        for (const auto& [anahtar, h] : aylar) {
            const JovaHesaplari& l = h.masanin(kira.masaId());
            json::Object rapor = jovaAyRaporu(l, kira.masaId());
            const SimMasaDetay detay = simMasaDetayi(l, kira.masaId());
            json::Array saatlik;
            for (const qint64 dk : detay.saatler)
                saatlik.push_back(dk);
            rapor["saatlik"] = std::move(saatlik);
            rapor["enUzunDk"] = detay.enUzunDk;
            kiranin.insert(anahtar, std::move(rapor));
        }
    }
    return sonuc;
}

QChar jovaKodHarfi()
{
    static const QString harfler = u"ABCDEFGHJKMNPQRSTUVWXYZ23456789"_s;
    return harfler[qsizetype(QRandomGenerator::system()->bounded(quint32(harfler.size())))];
}

QString jovaKoduYenile(DareStore& d)
{
    QString kod;
    for (int i = 0; i < 6; ++i)
        kod += jovaKodHarfi();
    d.jovaSalonKodu = kod;
    Q_EMIT d.degisti();
    return kod;
}

std::vector<JovaKira> jovaAktifler(const DareStore& d)
{
    std::vector<JovaKira> l;
    for (const auto& [id, kira] : d.jovaKiralar)
        if (kira.durum != u"bekliyor"_s)
            l.push_back(kira);
    return l;
}

std::vector<JovaKira> jovaBekleyenler(const DareStore& d)
{
    std::vector<JovaKira> l;
    for (const auto& [id, kira] : d.jovaKiralar)
        if (kira.durum == u"bekliyor"_s)
            l.push_back(kira);
    return l;
}

std::vector<json::Object> jovaIstekleri(const DareStore& d)
{
    std::vector<json::Object> l;
    if (!d.jovaSalonKodu)
        return l;
    for (const json::Object& b : d.jovaServisKiralari) {
        const json::Okuyucu j(b);
        if (json::jStr(j["durum"]) == u"bekliyor"_s && json::jStr(j["salonKodu"]) == *d.jovaSalonKodu)
            l.push_back(b);
    }
    return l;
}

std::vector<json::Object> jovaUzatmalar(const DareStore& d)
{
    std::vector<json::Object> l;
    for (const json::Object& b : d.jovaServisKiralari) {
        const json::Okuyucu j(b);
        const json::Value& uzatma = j["uzatma"];
        if (json::jStr(j["durum"]) == u"aktif"_s && uzatma.is_object() && !uzatma.get_object().empty())
            l.push_back(b);
    }
    return l;
}

std::vector<std::vector<json::Object>> jovaDonemGruplari(const DareStore& d)
{
    SiraliHarita<QString, std::vector<json::Object>> gruplar;
    for (const json::Object& b : d.jovaDonemKayitlari) {
        const json::Okuyucu j(b);
        if (json::jStr(j["durum"]) != u"acik"_s || json::jStr(j["salonOnay"]) == u"onay"_s)
            continue;
        const QString ay = j["ay"].is_null() ? json::jStr(j["_id"]) : json::jStr(j["ay"]);
        gruplar[json::jStr(j["firmaUid"]) + u'|' + ay].push_back(b);
    }
    std::vector<std::vector<json::Object>> l;
    for (auto& [anahtar, g] : gruplar)
        l.push_back(std::move(g));
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) {
        return json::jStr(json::Okuyucu(a.front())["ay"]) < json::jStr(json::Okuyucu(b.front())["ay"]);
    });
    return l;
}

// --- income and payments --------------------------------------------------------

std::vector<SimGelirSatiri> simGelirDetayi(const DareStore& d, const Tarih& ay, std::optional<Tarih> simdi)
{
    const Tarih n = simdi.value_or(saat::simdi()).toLocal();
    const Tarih bas = ayBasi(ay);
    const Tarih son = Tarih::yerel(bas.yil(), bas.ay() + 1, 1);
    const Tarih kadar = n.isBefore(son) ? n.gunBasi().addDays(1) : son;

    std::vector<JovaGelirOnbellegi::Satir> satirlar;
    if (n.isBefore(son)) {
        satirlar = ayinSatirlari(d, bas, son, kadar);
    } else {
        JovaGelirOnbellegi& o = kiraOnbellegi(d);
        auto it = o.aylar.find(bas.us());
        if (it == o.aylar.end())
            it = o.aylar.emplace(bas.us(), ayinSatirlari(d, bas, son, kadar)).first;
        satirlar = it->second;
    }

    std::vector<SimGelirSatiri> l;
    const bool buAy = !n.isBefore(bas) && n.isBefore(son);
    for (JovaGelirOnbellegi::Satir& s : satirlar) {
        const Session* oturum = d.oturumlar.find(s.satir.masaId);
        if (s.kira && s.satir.detay.oturum == 0 && s.satir.firmaPayi == 0 && !oturum)
            continue;
        if (buAy && oturum && !oturum->oyunsuz)
            s.satir.canli = std::pair(oturum->startedAt.minsTo(n), oturum->bill.paidTotal());
        l.push_back(std::move(s.satir));
    }
    std::stable_sort(l.begin(), l.end(),
                     [](const SimGelirSatiri& a, const SimGelirSatiri& b) { return a.detay.ciro > b.detay.ciro; });
    return l;
}

namespace {

// Balance keys are the firm's account id when known, so that two firms of
// one name keep apart and a renamed firm stays one; a payment recorded
// without the id goes to the one account that rents under its name.
QString firmaAnahtari(const DareStore& d, const QString& uid, const QString& ad)
{
    if (!uid.isEmpty())
        return uid;
    QString bulunan;
    for (const auto* kiralar : {&d.jovaKiralar, &d.jovaBitenler})
        for (const auto& [id, k] : *kiralar)
            if (!k.firmaUid.isEmpty() && k.firmaAd == ad) {
                if (!bulunan.isEmpty() && bulunan != k.firmaUid)
                    return ad;
                bulunan = k.firmaUid;
            }
    return bulunan.isEmpty() ? ad : bulunan;
}

qint64 tutarOku(const json::Object& o)
{
    return json::jInt(json::Okuyucu(o)["tutar"]);
}

bool firmaBildirdi(const json::Object& o)
{
    return json::jStr(json::Okuyucu(o)["kaynak"]) == u"firma"_s;
}

} // namespace

QString simOdemeAnahtari(const DareStore& d, const json::Object& odeme)
{
    const json::Okuyucu j(odeme);
    return firmaAnahtari(d, json::jStr(j["firmaUid"]), json::jStr(j["firma"]));
}

SiraliHarita<QString, SimFirmaBakiyesi> simFirmaBakiyeleri(const DareStore& d)
{
    const Tarih n = saat::simdi().toLocal();
    Tarih ilk = ayBasi(n);
    for (const auto* kiralar : {&d.jovaKiralar, &d.jovaBitenler})
        for (const auto& [id, k] : *kiralar)
            if (k.baslangic && k.baslangic->isBefore(ilk))
                ilk = ayBasi(*k.baslangic);
    if (const std::optional<Tarih> t = ilkSimAyi(d); t && t->isBefore(ilk))
        ilk = *t;
    const Tarih sinir = Tarih::yerel(n.yil(), n.ay() - 60, 1);
    if (ilk.isBefore(sinir))
        ilk = sinir;

    SiraliHarita<QString, SimFirmaBakiyesi> m;
    for (Tarih ay = ilk; !ay.isAfter(n); ay = Tarih::yerel(ay.yil(), ay.ay() + 1, 1))
        for (const SimGelirSatiri& s : simGelirDetayi(d, ay, n)) {
            const QString anahtar = s.firmaUid.isEmpty() ? s.firma : s.firmaUid;
            SimFirmaBakiyesi& b = m[anahtar];
            b.firma = s.firma;
            // A share is read from the firm's figures: months add up without
            // wrapping round whatever they hold.
            b.kazanilan = money::doygunTopla(
                b.kazanilan, anahtar.isEmpty() ? money::doygunTopla(s.detay.ciro, -s.firmaPayi) : s.firmaPayi);
        }
    // A renamed firm shows the name of its running rental.
    for (auto it = d.jovaKiralar.end(); it != d.jovaKiralar.begin();) {
        --it;
        if (SimFirmaBakiyesi* b = it->second.firmaUid.isEmpty() ? nullptr : m.find(it->second.firmaUid))
            b->firma = it->second.firmaAd;
    }
    for (const json::Object& o : d.simOdemeleri) {
        const json::Okuyucu j(o);
        const QString durum = json::jStr(j["durum"]);
        if (durum == u"itiraz"_s || (firmaBildirdi(o) && durum != u"onaylandi"_s))
            continue;
        const qint64 tutar = tutarOku(o);
        if (tutar < 1)
            continue;
        const QString anahtar = simOdemeAnahtari(d, o);
        const bool yeni = !m.contains(anahtar);
        SimFirmaBakiyesi& b = m[anahtar];
        if (yeni)
            b.firma = json::jStr(j["firma"]);
        b.odenen = money::doygunTopla(b.odenen, tutar);
    }
    return m;
}

std::optional<QString> simOdemeKaydet(DareStore& d, const SimOdeme& o)
{
    if (o.tutar < 1)
        return u"Tutar sıfırdan büyük olmalı."_s;
    const QString aciklama = o.aciklama.trimmed();
    json::Object k;
    k["id"] = json::str(d.yeniId(u"so"_s));
    k["firma"] = json::str(o.firma);
    k["makineler"] = json::strsYaz(o.makineler);
    k["tutar"] = o.tutar;
    k["tarih"] = json::tarihYaz(o.tarih.toLocal());
    k["kayit"] = json::tarihYaz(saat::simdi());
    k["aciklama"] = json::str(aciklama);
    k["kasiyer"] = json::str(d.cashier());
    k["toplamPay"] = o.toplamPay;
    k["onceki"] = o.onceki;
    // The account id is kept whenever known, so the balance finds the firm
    // by it; the payment goes to the owner service only with its rentals.
    if (!o.firmaUid.isEmpty())
        k["firmaUid"] = json::str(o.firmaUid);
    if (!o.firmaUid.isEmpty() && !o.kiraIds.isEmpty()) {
        k["kiraIds"] = json::strsYaz(o.kiraIds);
        k["durum"] = "bekliyor";
        k["bulut"] = false;
    }
    d.simOdemeleri.ekle(std::move(k));
    const Tarih t = o.tarih.toLocal();
    QString metin = (o.firma.isEmpty() ? u"Salonun kendi makineleri"_s : o.firma) + u": "_s + money::formatTl(o.tutar)
                    + u" ödeme kaydı ("_s + t.toQDateTime().toString(u"dd.MM.yyyy"_s) + u')';
    if (!aciklama.isEmpty())
        metin += u" · "_s + aciklama;
    IslemKapisi::olayEkle(d, u"sim_odeme"_s, metin);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::vector<json::Object> simOdemeleriFirma(const DareStore& d, const QString& firma)
{
    std::vector<json::Object> l;
    for (const json::Object& o : d.simOdemeleri)
        if (simOdemeAnahtari(d, o) == firma)
            l.push_back(o);
    std::stable_sort(l.begin(), l.end(), [](const json::Object& a, const json::Object& b) {
        return json::jStr(json::Okuyucu(a)["tarih"]) > json::jStr(json::Okuyucu(b)["tarih"]);
    });
    return l;
}

std::vector<json::Object> simOdemeKuyrugu(const DareStore& d)
{
    std::vector<json::Object> l;
    for (const json::Object& o : d.simOdemeleri) {
        const json::Value& bulut = json::Okuyucu(o)["bulut"];
        if (bulut.is_bool() && !bulut.get_bool())
            l.push_back(o);
    }
    return l;
}

void simOdemeGonderildi(DareStore& d, const QString& id)
{
    for (qsizetype i = 0; i < d.simOdemeleri.size(); ++i)
        if (json::jStr(json::Okuyucu(d.simOdemeleri[i])["id"]) == id)
            d.simOdemeleri.duzenle(i)["bulut"] = true;
    Q_EMIT d.degisti();
}

bool simOdemeDurumlariUygula(DareStore& d, const std::vector<json::Object>& belgeler)
{
    bool degisti = false;
    for (const json::Object& b : belgeler) {
        const json::Okuyucu j(b);
        const QString id = json::jStr(j["_id"]);
        const bool firmadan = firmaBildirdi(b);
        const QString durum = json::jStr(j["durum"], u"bekliyor"_s);
        qsizetype yerel = -1;
        for (qsizetype i = 0; i < d.simOdemeleri.size(); ++i)
            if (json::jStr(json::Okuyucu(d.simOdemeleri[i])["id"]) == id) {
                yerel = i;
                break;
            }
        if (yerel >= 0) {
            const QString notMetni = json::jStr(firmadan ? j["salonNot"] : j["firmaNot"]);
            const json::Okuyucu l(d.simOdemeleri[yerel]);
            if (json::jStr(l["durum"]) == durum && json::jStr(l["firmaNot"]) == notMetni)
                continue;
            const std::optional<Tarih> zaman = jovaZaman(firmadan ? j["salonZaman"] : j["firmaZaman"]);
            json::Object& k = d.simOdemeleri.duzenle(yerel);
            k["durum"] = json::str(durum);
            k["firmaNot"] = json::str(notMetni);
            if (zaman)
                k["firmaZaman"] = json::tarihYaz(*zaman);
            if (durum != u"bekliyor"_s && !firmadan) {
                const json::Okuyucu y(k);
                const QString firma = json::jStr(y["firma"]);
                QString metin = (firma.isEmpty() ? u"Salonun kendi makineleri"_s : firma) + u": "_s
                                + money::formatTl(json::jInt(y["tutar"])) + u" ödemeyi "_s;
                if (durum == u"onaylandi"_s)
                    metin += u"onayladı"_s;
                else
                    metin += u"kabul etmedi"_s + (notMetni.isEmpty() ? QString() : u" ("_s + notMetni + u')');
                IslemKapisi::olayEkle(d, u"sim_odeme"_s, metin);
            }
            degisti = true;
            continue;
        }
        if (!firmadan)
            continue;
        // A firm may report any amount; one below a kuruş is no payment,
        // and one beyond the register's money bound none it could take.
        const qint64 tutar = json::jInt(j["tutar"]);
        if (tutar < 1 || tutar > money::enBuyukTutar)
            continue;
        const QString firma = json::jStr(j["firmaAd"]);
        const std::optional<Tarih> tarih = jovaZaman(j["tarih"]);
        json::Object k;
        k["id"] = json::str(id);
        k["firma"] = json::str(firma);
        k["firmaUid"] = json::str(json::jStr(j["firmaUid"]));
        k["kiraIds"] = json::strsYaz(json::jStrs(j["kiraIds"]));
        k["makineler"] = json::strsYaz(json::jStrs(j["makineler"]));
        k["tutar"] = tutar;
        k["tarih"] = json::tarihYaz(tarih.value_or(saat::simdi()));
        k["kayit"] = json::tarihYaz(saat::simdi());
        k["aciklama"] = json::str(json::jStr(j["aciklama"]));
        k["kasiyer"] = "Firma";
        k["kaynak"] = "firma";
        k["durum"] = json::str(durum);
        k["firmaNot"] = json::str(json::jStr(j["salonNot"]));
        k["bulut"] = true;
        d.simOdemeleri.ekle(std::move(k));
        IslemKapisi::olayEkle(d, u"sim_odeme"_s,
                              firma + u": "_s + money::formatTl(tutar) + u" ödemeyi aldığını bildirdi"_s);
        degisti = true;
    }
    if (degisti)
        Q_EMIT d.degisti();
    return degisti;
}

std::vector<json::Object> jovaFirmaOdemeBekleyen(const DareStore& d)
{
    std::vector<json::Object> l;
    for (const json::Object& o : d.simOdemeleri)
        if (firmaBildirdi(o) && json::jStr(json::Okuyucu(o)["durum"], u"bekliyor"_s) == u"bekliyor"_s
            && tutarOku(o) >= 1)
            l.push_back(o);
    return l;
}

void jovaFirmaOdemeCevabi(DareStore& d, const QString& id, bool onay, const QString& notMetni)
{
    json::Object b;
    b["_id"] = json::str(id);
    b["kaynak"] = "firma";
    b["durum"] = onay ? "onaylandi" : "itiraz";
    b["salonNot"] = json::str(onay ? QString() : notMetni);
    b["salonZaman"] = jovaZamanYaz(saat::simdi());
    simOdemeDurumlariUygula(d, {b});
}

} // namespace JovaKiraIslemleri
