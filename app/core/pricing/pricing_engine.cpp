#include "core/pricing/pricing_engine.h"

#include "core/money/money.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr qint64 julianGun1970 = 2440588;
constexpr qint64 yokKodu = std::numeric_limits<qint64>::min();
// A minimum or step read from a damaged document is held to a year, so that
// a stray huge number bills a year instead of running the clock for ages.
constexpr qint64 enFazlaDolguDakika = 366 * 1440;

qint64 gunKodu(qint64 yil, qint64 ay, qint64 gun) { return yil * 10000 + ay * 100 + gun; }

// The day code of a rule's "tarih" when it is written exactly as fiyatTarihi
// writes a day; anything else can never equal a day's text.
qint64 tarihKoduOku(const QString& metin)
{
    static const QRegularExpression bicim(QStringLiteral("^(-?[0-9]{1,9})-([0-9]{2})-([0-9]{2})$"));
    const auto m = bicim.match(metin);
    if (!m.hasMatch())
        return yokKodu;
    const qint64 yil = m.captured(1).toLongLong();
    const int ay = m.captured(2).toInt();
    const int gun = m.captured(3).toInt();
    const QString yeniden = QString::number(yil) + QLatin1Char('-') + m.captured(2) + QLatin1Char('-') + m.captured(3);
    return yeniden == metin ? gunKodu(yil, ay, gun) : yokKodu;
}

bool yuzdesizTur(const QString& tur)
{
    static const QStringList turler{
        QStringLiteral("Simülatör"), QStringLiteral("PC"),      QStringLiteral("Karambol"),
        QStringLiteral("Pool"),      QStringLiteral("Snooker"), QStringLiteral("Piramit"),
        QStringLiteral("Özel bilardo"), QStringLiteral("Diğer masa"),
    };
    return turler.contains(tur);
}

qint64 kisiSayisi(int controllers) { return std::clamp<qint64>(controllers, 1, 20); }

// Rates are worked out in 128 bits and held to the range of an amount: a
// damaged or hand-edited tariff with a huge rate gives a huge price, never a
// wrapped-round one that could come out as nothing.
using Genis = __int128;

qint64 sinirlaUcret(Genis x)
{
    constexpr Genis ust = std::numeric_limits<qint64>::max();
    constexpr Genis alt = std::numeric_limits<qint64>::min();
    return qint64(std::clamp(x, alt, ust));
}

qint64 tavanBol(qint64 a, qint64 b) { return a / b + (a % b != 0 ? 1 : 0); }

// Local day and minute of instants, keeping the UTC offset over a span in
// which it does not change, so a day of minutes costs a few zone look-ups.
class YerelCozucu
{
public:
    struct An
    {
        qint64 gunNo;    // local days since 1970-01-01
        qint64 dakika;   // minute of the local day
        qint64 sabitSon; // the offset holds for instants before this one
    };

    An coz(const Tarih& t)
    {
        const qint64 u = t.us();
        if (t.isUtc())
            return yerlestir(u, 0, u + Tarih::usGun);
        if (u < _bas || u >= _son)
            yenile(u);
        return yerlestir(u, _ofset, _son);
    }

private:
    static qint64 ofset(qint64 us)
    {
        const QDateTime q = QDateTime::fromMSecsSinceEpoch(Tarih::floorDiv(us, 1000), Qt::LocalTime);
        return qint64(q.offsetFromUtc()) * Tarih::usSaniye;
    }

    void yenile(qint64 u)
    {
        // Zones change their offset at most once in a day: equal offsets at
        // both ends of a span mean the offset holds inside it.
        for (const qint64 blok : {Tarih::usGun, Tarih::usSaat, Tarih::usDakika}) {
            const qint64 bas = Tarih::floorDiv(u, blok) * blok;
            const qint64 o = ofset(bas);
            if (o == ofset(bas + blok - 1000)) {
                _bas = bas;
                _son = bas + blok;
                _ofset = o;
                return;
            }
        }
        _bas = u;
        _son = u + 1;
        _ofset = ofset(u);
    }

    static An yerlestir(qint64 u, qint64 o, qint64 son)
    {
        const qint64 yerel = u + o;
        return {Tarih::floorDiv(yerel, Tarih::usGun), Tarih::floorMod(yerel, Tarih::usGun) / Tarih::usDakika, son};
    }

    qint64 _bas = 0;
    qint64 _son = 0;
    qint64 _ofset = 0;
};

} // namespace

struct PricingEngine::Gun
{
    qint64 gunNo = yokKodu;
    qint64 kod = 0;
    int haftaGunu = 1;
    qint64 oncekiKod = 0;
    int oncekiHaftaGunu = 1;
    bool ozel = false;
};

struct PricingEngine::Hazirlik
{
    const SessionConfig* config = nullptr;
    int firma = -1;
    std::vector<int> adaylar;
    // Window edges inside the day: between two of them (and within one day)
    // the governing rule cannot change.
    std::vector<qint64> kirilmalar;

    // The last answer, for the stretch of the day it holds for.
    Gun gun;
    qint64 onbGun = yokKodu;
    qint64 onbAlt = -1;
    int onbKural = -1;
    qint64 onbUcret = 0;
};

PricingEngine::PricingEngine(QList<PriceRule> rules, PricingSettings settings, QList<SpecialDay> specialDays)
    : _rules(std::move(rules)), _settings(std::move(settings)), _specialDays(std::move(specialDays))
{
    _ozet.reserve(std::size_t(_rules.size()));
    for (int i = 0; i < _rules.size(); ++i) {
        const PriceRule& r = _rules[i];
        KuralOzeti k;
        k.firma = r.firmaKurali();
        k.masa = !r.stationIds.isEmpty();
        k.specialDayOnly = r.specialDayOnly;
        k.pencere = r.hasWindow();
        k.gecer = r.wrapsMidnight();
        k.bas = r.startMinute.value_or(0);
        k.son = r.endMinute.value_or(0);
        k.gunSinirli = !r.weekdays.isEmpty();
        for (const qint64 g : r.weekdays)
            if (g >= 1 && g <= 7)
                k.gunMaskesi |= 1u << g;
        k.tarihli = r.tarih.has_value();
        k.tarihKodu = r.tarih ? tarihKoduOku(*r.tarih) : yokKodu;
        k.specificity = r.specificity();
        k.windowLength = r.windowLength();
        k.gunSayisi = r.weekdays.isEmpty() ? 7 : r.weekdays.size();
        _ozet.push_back(k);
        if (k.firma)
            for (const QString& s : r.stationIds)
                if (!_firmaIstasyon.contains(s))
                    _firmaIstasyon.insert(s, i);
    }
    for (const SpecialDay& g : _specialDays)
        _ozelGunKodlari.push_back(gunKodu(g.date.yil(), g.date.ay(), g.date.gun()));
    std::sort(_ozelGunKodlari.begin(), _ozelGunKodlari.end());
}

bool PricingEngine::isSpecialDay(const Tarih& t) const
{
    return std::binary_search(_ozelGunKodlari.begin(), _ozelGunKodlari.end(), gunKodu(t.yil(), t.ay(), t.gun()));
}

const PriceRule* PricingEngine::_firmaKurali(const std::optional<QString>& stationId) const
{
    if (!stationId)
        return nullptr;
    const auto it = _firmaIstasyon.constFind(*stationId);
    return it == _firmaIstasyon.cend() ? nullptr : &_rules[it.value()];
}

PricingEngine::Gun PricingEngine::_gun(qint64 gunNo) const
{
    Gun g;
    g.gunNo = gunNo;
    const QDate d = QDate::fromJulianDay(gunNo + julianGun1970);
    const QDate o = d.addDays(-1);
    g.kod = gunKodu(d.year(), d.month(), d.day());
    g.haftaGunu = d.dayOfWeek();
    g.oncekiKod = gunKodu(o.year(), o.month(), o.day());
    g.oncekiHaftaGunu = o.dayOfWeek();
    g.ozel = std::binary_search(_ozelGunKodlari.begin(), _ozelGunKodlari.end(), g.kod);
    return g;
}

bool PricingEngine::_matchesStatic(int i, const SessionConfig& c) const
{
    const PriceRule& r = _rules[i];
    if (r.psType && *r.psType != c.psType)
        return false;
    if (r.alan && (!c.alan || *r.alan != *c.alan))
        return false;
    if (!r.stationIds.isEmpty() && (!c.stationId || !r.stationIds.contains(*c.stationId)))
        return false;
    if (r.gameId && (!c.gameId || *r.gameId != *c.gameId))
        return false;
    if (r.controllers && *r.controllers != c.controllers)
        return false;
    return true;
}

bool PricingEngine::_matches(int i, qint64 dakika, const Gun& gun) const
{
    const KuralOzeti& k = _ozet[std::size_t(i)];
    // A minute after midnight inside a window that opened the evening
    // before belongs to that evening's weekday and date.
    bool dunku = false;
    if (k.pencere) {
        if (k.gecer) {
            if (dakika >= k.bas) {
            } else if (dakika < k.son) {
                dunku = true;
            } else {
                return false;
            }
        } else if (!(k.bas <= dakika && dakika < k.son)) {
            return false;
        }
    }
    if (k.gunSinirli && !(k.gunMaskesi & (1u << (dunku ? gun.oncekiHaftaGunu : gun.haftaGunu))))
        return false;
    if (k.tarihli && k.tarihKodu != (dunku ? gun.oncekiKod : gun.kod))
        return false;
    return true;
}

bool PricingEngine::_beats(int aday, int enIyi) const
{
    const KuralOzeti& a = _ozet[std::size_t(aday)];
    const KuralOzeti& b = _ozet[std::size_t(enIyi)];
    if (a.tarihli != b.tarihli)
        return a.tarihli;
    if (a.specificity != b.specificity)
        return a.specificity > b.specificity;
    if (a.windowLength != b.windowLength)
        return a.windowLength < b.windowLength;
    if (a.gunSayisi != b.gunSayisi)
        return a.gunSayisi < b.gunSayisi;
    return aday < enIyi;
}

PricingEngine::Hazirlik PricingEngine::_hazirla(const SessionConfig& c) const
{
    Hazirlik h;
    h.config = &c;
    if (const PriceRule* f = _firmaKurali(c.stationId)) {
        h.firma = int(f - _rules.constData());
        return h;
    }
    for (int i = 0; i < _rules.size(); ++i) {
        if (!_matchesStatic(i, c))
            continue;
        h.adaylar.push_back(i);
        const KuralOzeti& k = _ozet[std::size_t(i)];
        if (k.pencere)
            for (const qint64 kenar : {k.bas, k.son})
                if (kenar > 0 && kenar < 1440)
                    h.kirilmalar.push_back(kenar);
    }
    std::sort(h.kirilmalar.begin(), h.kirilmalar.end());
    h.kirilmalar.erase(std::unique(h.kirilmalar.begin(), h.kirilmalar.end()), h.kirilmalar.end());
    return h;
}

int PricingEngine::_secim(const Hazirlik& h, qint64 dakika, const Gun& gun, bool masaHaric) const
{
    if (h.firma >= 0)
        return h.firma;
    int enIyi = -1;
    for (const int i : h.adaylar) {
        const KuralOzeti& k = _ozet[std::size_t(i)];
        if (k.specialDayOnly != gun.ozel)
            continue;
        if (masaHaric && k.masa)
            continue;
        if (!_matches(i, dakika, gun))
            continue;
        if (enIyi < 0 || _beats(i, enIyi))
            enIyi = i;
    }
    return enIyi;
}

qint64 PricingEngine::_rate(const PriceRule* kural, const SessionConfig& c, const Hazirlik& h, qint64 dakika,
                            const Gun& gun) const
{
    if (kural && kural->firmaKurali())
        return kural->hourlyRate;

    if (c.ozelUcret) {
        const qint64 fiyat = std::max<qint64>(0, *c.ozelUcret);
        return c.kisiBasi ? sinirlaUcret(Genis(fiyat) * kisiSayisi(c.controllers)) : fiyat;
    }

    if (c.kisiBasi) {
        std::optional<qint64> ucret;
        if (kural && kural->kisiBasiUcret)
            ucret = kural->kisiBasiUcret;
        else if (const auto it = _settings.kisiBasiUcretleri.constFind(c.psType); it != _settings.kisiBasiUcretleri.cend())
            ucret = it.value();
        if (ucret) {
            Genis oran = Genis(kisiSayisi(c.controllers)) * *ucret;
            if (c.alan)
                oran += _settings.alanFarklari.value(*c.alan, 0);
            return sinirlaUcret(std::max<Genis>(0, oran));
        }
    }

    // A table rule in a surcharged room is that table's extra on top of the
    // room's ordinary rate.
    std::optional<qint64> odaEki;
    if (kural && !kural->stationIds.isEmpty() && c.alan && _settings.alanFarklari.contains(*c.alan)) {
        odaEki = kural->hourlyRate;
        const int yerine = _secim(h, dakika, gun, true);
        kural = yerine >= 0 ? &_rules[yerine] : nullptr;
    }

    Genis oran = kural ? kural->hourlyRate : _settings.defaultHourlyRate;
    const bool yuzde = (!kural || !kural->controllers) && !yuzdesizTur(c.psType);
    const qint64 oyunEki = (kural && kural->gameId) || !c.gameId ? 0 : _settings.oyunFarklari.value(*c.gameId, 0);
    if (_settings.oyunFarkiOnce)
        oran += oyunEki;
    if (yuzde)
        oran = (oran * _settings.kolYuzdesi(c.controllers) + 50) / 100 + _settings.kolFarklari.value(c.controllers, 0);
    if (!_settings.oyunFarkiOnce)
        oran += oyunEki;
    if ((!kural || !kural->alan) && c.alan)
        oran += odaEki ? *odaEki : _settings.alanFarklari.value(*c.alan, 0);
    if (c.kisiBasi)
        oran *= kisiSayisi(c.controllers);
    return sinirlaUcret(std::max<Genis>(0, oran));
}

const PriceRule* PricingEngine::ruleAt(const Tarih& t, const SessionConfig& c, bool masaHaric) const
{
    const Hazirlik h = _hazirla(c);
    const auto an = YerelCozucu().coz(t);
    const int i = _secim(h, an.dakika, _gun(an.gunNo), masaHaric);
    return i >= 0 ? &_rules[i] : nullptr;
}

qint64 PricingEngine::rateAt(const Tarih& t, const SessionConfig& c) const
{
    const Hazirlik h = _hazirla(c);
    const auto an = YerelCozucu().coz(t);
    const Gun gun = _gun(an.gunNo);
    const int i = _secim(h, an.dakika, gun, false);
    return _rate(i >= 0 ? &_rules[i] : nullptr, c, h, an.dakika, gun);
}

namespace {

// Played parts: whole minutes and leftover seconds of each configured
// phase. A pause that lasts any time is remembered, because the next
// played minute must open a new segment whatever its rate.
struct OynananParca
{
    const SessionPhase* faz;
    qint64 dakika;
    qint64 artik;
    qint64 ek = 0;
    bool duraklamaSonrasi = false;
    int hazirlik = -1;
};

// The played parts of the phases sorted by start; gives the played seconds.
qint64 parcalaraBol(const std::vector<const SessionPhase*>& sirali, const Tarih& end,
                    std::vector<OynananParca>& parcalar)
{
    qint64 toplamSaniye = 0;
    bool duraklama = false;
    for (std::size_t i = 0; i < sirali.size(); ++i) {
        const SessionPhase& p = *sirali[i];
        const Tarih son = i + 1 < sirali.size() ? sirali[i + 1]->start : end;
        if (!son.isAfter(p.start))
            continue;
        if (!p.config) {
            duraklama = true;
            continue;
        }
        const qint64 saniye = p.start.secsTo(son);
        parcalar.push_back(OynananParca{&p, saniye / 60, saniye % 60, 0, duraklama, -1});
        duraklama = false;
        toplamSaniye += saniye;
    }
    return toplamSaniye;
}

void artiklariDagit(std::vector<OynananParca>& parcalar, qint64 toplamSaniye)
{
    // Leftover seconds become at most one extra minute per part, as many as
    // the total rounded up to whole minutes needs; largest leftover first,
    // the later part on equal leftovers.
    qint64 tamDakika = 0;
    for (const OynananParca& p : parcalar)
        tamDakika += p.dakika;
    qint64 eksik = (toplamSaniye + 59) / 60 - tamDakika;
    std::vector<std::size_t> sira(parcalar.size());
    for (std::size_t i = 0; i < sira.size(); ++i)
        sira[i] = i;
    std::stable_sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) {
        if (parcalar[a].artik != parcalar[b].artik)
            return parcalar[a].artik > parcalar[b].artik;
        return a > b;
    });
    for (const std::size_t i : sira) {
        if (eksik <= 0 || parcalar[i].artik == 0)
            break;
        parcalar[i].ek = 1;
        --eksik;
    }
}

// The minutes the minimum and the step add to the played ones: the firm's
// own when its rule sets them, else the settings'.
qint64 dolguDakikasi(const PriceRule* firma, const PricingSettings& ayarlar, qint64 oynanan, bool adimUygula,
                     bool asgariUygula)
{
    qint64 asgari = firma && firma->asgariDakika ? *firma->asgariDakika : ayarlar.minimumMinutes;
    qint64 adim = firma && firma->adimDakika ? *firma->adimDakika : ayarlar.ucretAdimDakika;
    if (!asgariUygula)
        asgari = 0;
    if (!adimUygula)
        adim = 1;
    asgari = std::min(asgari, enFazlaDolguDakika);
    adim = std::min(adim, enFazlaDolguDakika);

    // The step counts from the minimum: minimum 30, step 15 bills 31..45 as 45.
    qint64 dolgu = 0;
    if (oynanan > 0 && oynanan < asgari)
        dolgu = asgari - oynanan;
    else if (oynanan > 0 && adim > 1) {
        const qint64 kalan = (oynanan - asgari) % adim;
        dolgu = kalan == 0 ? 0 : adim - kalan;
    }
    return dolgu;
}

// The played minutes, then the filled ones, go into runs of one rule, rate
// and configuration; each run becomes one segment of the charge.
// `degerlendir(h, an)` gives the rule, the rate and the minute of the day up
// to which they hold; `hazirliklar` are the views the parts point into.
template <class Hazirliklar, class Degerlendir>
void kosulariYaz(const std::vector<OynananParca>& parcalar, qint64 dolgu, Hazirliklar& hazirliklar,
                 Degerlendir& degerlendir, const QList<PriceRule>& kurallar, PlayCharge& sonuc)
{
    YerelCozucu cozucu;
    // The open run.
    bool acik = false;
    Tarih kosuBas;
    qint64 kosuUcret = 0;
    int kosuKural = -1;
    int kosuHazirlik = -1;
    qint64 kosuAdet = 0;
    qint64 kosuDolgu = 0;
    Tarih onceki;

    auto kapat = [&] {
        ChargeSegment s;
        s.start = kosuBas;
        s.end = kosuBas.addMins(kosuAdet);
        s.minutes = kosuAdet;
        s.rate = kosuUcret;
        const Genis pay = Genis(kosuAdet) * kosuUcret + 30;
        s.amount = sinirlaUcret(pay / 60 - (pay % 60 < 0 ? 1 : 0));
        if (kosuKural >= 0)
            s.ruleName = kurallar[kosuKural].name;
        s.fillCount = kosuDolgu;
        sonuc.segments.append(s);
    };
    auto ayniKural = [&](int a, int b) {
        if (a < 0 || b < 0)
            return a < 0 && b < 0;
        return a == b || kurallar[a].id == kurallar[b].id;
    };

    // Feeds `adet` consecutive minutes from t0 into the runs, a stretch at a
    // time over which rule and rate cannot change.
    auto besle = [&](const Tarih& t0, qint64 adet, int hazirlik, bool dolguMu, bool yeniKosu) {
        auto& h = hazirliklar[std::size_t(hazirlik)];
        for (qint64 k = 0; k < adet;) {
            const Tarih t = t0.addMins(k);
            const auto an = cozucu.coz(t);
            const auto [kural, ucret, ust] = degerlendir(h, an);
            const qint64 n = std::max<qint64>(
                1, std::min({adet - k, ust - an.dakika, tavanBol(an.sabitSon - t.us(), Tarih::usDakika)}));
            const bool katil = acik && !yeniKosu && onceki.minsTo(t) == 1 && ucret == kosuUcret
                               && ayniKural(kural, kosuKural) && hazirlik == kosuHazirlik;
            if (!katil) {
                if (acik)
                    kapat();
                acik = true;
                kosuBas = t;
                kosuUcret = ucret;
                kosuKural = kural;
                kosuHazirlik = hazirlik;
                kosuAdet = 0;
                kosuDolgu = 0;
            }
            kosuAdet += n;
            if (dolguMu)
                kosuDolgu += n;
            onceki = t.addMins(n - 1);
            yeniKosu = false;
            k += n;
        }
    };

    bool yeniKosu = false;
    Tarih sonDakika;
    int sonHazirlik = -1;
    for (const OynananParca& p : parcalar) {
        yeniKosu = yeniKosu || p.duraklamaSonrasi;
        const qint64 adet = p.dakika + p.ek;
        if (adet == 0)
            continue;
        besle(p.faz->start, adet, p.hazirlik, false, yeniKosu);
        yeniKosu = false;
        sonDakika = p.faz->start.addMins(adet - 1);
        sonHazirlik = p.hazirlik;
    }
    if (dolgu > 0)
        besle(sonDakika.addMins(1), dolgu, sonHazirlik, true, false);
    if (acik)
        kapat();
}

} // namespace

PlayCharge PricingEngine::compute(const QList<SessionPhase>& phases, const Tarih& end, bool ucretsizIptal,
                                  bool adimUygula, bool asgariUygula) const
{
    PlayCharge sonuc;
    if (phases.isEmpty())
        return sonuc;

    std::vector<const SessionPhase*> sirali;
    sirali.reserve(std::size_t(phases.size()));
    for (const SessionPhase& p : phases)
        sirali.push_back(&p);
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const SessionPhase* a, const SessionPhase* b) { return a->start < b->start; });

    std::vector<OynananParca> parcalar;
    const qint64 toplamSaniye = parcalaraBol(sirali, end, parcalar);
    artiklariDagit(parcalar, toplamSaniye);

    qint64 oynanan = 0;
    for (const OynananParca& p : parcalar)
        oynanan += p.dakika + p.ek;
    sonuc.minutes = oynanan;

    const qint64 iptalDk = _settings.ucretsizIptalDakika;
    if (ucretsizIptal && iptalDk > 0 && toplamSaniye > 0
        && (iptalDk > std::numeric_limits<qint64>::max() / 60 || toplamSaniye <= iptalDk * 60)) {
        sonuc.free = true;
        return sonuc;
    }

    const PriceRule* firma = nullptr;
    for (const SessionPhase* p : sirali)
        if (p->config) {
            firma = _firmaKurali(p->config->stationId);
            break;
        }
    const qint64 dolgu = dolguDakikasi(firma, _settings, oynanan, adimUygula, asgariUygula);
    sonuc.billedMinutes = oynanan + dolgu;
    if (sonuc.billedMinutes == 0)
        return sonuc;

    // One prepared view of the rules per distinct configuration.
    std::vector<Hazirlik> hazirliklar;
    std::vector<QString> anahtarlar;
    for (OynananParca& p : parcalar) {
        const QString k = p.faz->config->key();
        const auto it = std::find(anahtarlar.begin(), anahtarlar.end(), k);
        if (it != anahtarlar.end()) {
            p.hazirlik = int(it - anahtarlar.begin());
        } else {
            p.hazirlik = int(hazirliklar.size());
            anahtarlar.push_back(k);
            hazirliklar.push_back(_hazirla(*p.faz->config));
        }
    }

    // The rule and rate of a minute, and the minute of the day up to which
    // they hold: only a window edge or midnight can change them.
    auto degerlendir = [&](Hazirlik& h, const YerelCozucu::An& an) -> std::tuple<int, qint64, qint64> {
        const auto it = std::upper_bound(h.kirilmalar.begin(), h.kirilmalar.end(), an.dakika);
        const qint64 ust = it == h.kirilmalar.end() ? 1440 : *it;
        const qint64 alt = it == h.kirilmalar.begin() ? 0 : *(it - 1);
        if (h.onbGun == an.gunNo && h.onbAlt == alt)
            return {h.onbKural, h.onbUcret, ust};
        if (h.gun.gunNo != an.gunNo)
            h.gun = _gun(an.gunNo);
        int kural = _secim(h, an.dakika, h.gun, false);
        // A manual price ignores the rules, so its run carries no rule name
        // and does not split where the rules change.
        if (kural >= 0 && h.config->ozelUcret && !_ozet[std::size_t(kural)].firma)
            kural = -1;
        const qint64 ucret = _rate(kural >= 0 ? &_rules[kural] : nullptr, *h.config, h, an.dakika, h.gun);
        h.onbGun = an.gunNo;
        h.onbAlt = alt;
        h.onbKural = kural;
        h.onbUcret = ucret;
        return {kural, ucret, ust};
    };

    kosulariYaz(parcalar, dolgu, hazirliklar, degerlendir, _rules, sonuc);
    return sonuc;
}

qint64 PricingEngine::costFor(const SessionConfig& c, const Tarih& start, qint64 minutes, bool adimUygula,
                              bool asgariUygula) const
{
    const QList<SessionPhase> fazlar{SessionPhase{start, c}};
    const qint64 tutar = compute(fazlar, start.addMins(minutes), false, adimUygula, asgariUygula).amount();
    // A price within a step of the largest amount stays as it is: rounding
    // it up would leave the range.
    if (tutar <= 0 || tutar > std::numeric_limits<qint64>::max() - PricingSettings::roundingStep)
        return tutar;
    return money::roundUpTo(tutar, PricingSettings::roundingStep);
}

int PricingEngine::minutesForBudget(const SessionConfig& c, const Tarih& start, qint64 budget, bool ekSure) const
{
    const bool asgari = !ekSure;
    if (budget < 1 || budget < costFor(c, start, 1, true, asgari))
        return 0;
    if (budget >= costFor(c, start, 1440, false, asgari))
        return 1440;
    int alt = 1;
    int ust = 1440;
    while (ust - alt > 1) {
        const int orta = (alt + ust) / 2;
        if (costFor(c, start, orta, false, asgari) > budget)
            ust = orta;
        else
            alt = orta;
    }
    return alt;
}
