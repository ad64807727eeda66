#include "core/pricing/pricing_settings.h"

#include <QHashFunctions>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

json::Value intN(const std::optional<qint64>& v)
{
    return v ? json::Value(*v) : json::Value();
}


// Names to amounts in the document's order.
SiraliHarita<QString, qint64> siraliTutarlar(const json::Value& v)
{
    SiraliHarita<QString, qint64> h;
    if (v.is_object())
        for (const auto& kv : v.get_object())
            h.insert(json::qstr(std::string_view(kv.key().data(), kv.key().size())), json::jInt(kv.value()));
    return h;
}

json::Object tutarlarYaz(const SiraliHarita<QString, qint64>& h)
{
    json::Object o;
    o.reserve(std::size_t(h.size()));
    for (const auto& [ad, tutar] : h) {
        const QByteArray k = ad.toUtf8();
        o[std::string_view(k.constData(), std::size_t(k.size()))] = tutar;
    }
    return o;
}

} // namespace

// --- PricingSettings ---------------------------------------------------------

qint64 PricingSettings::kolYuzdesi(qint64 kol) const
{
    // upperBound gives the first key above the count; the one before it is
    // the count itself or the largest key below it.
    auto it = kolYuzdeleri.upperBound(kol);
    if (it == kolYuzdeleri.cbegin())
        return 100;
    --it;
    return it.value();
}

json::Object PricingSettings::toJson() const
{
    json::Object o;
    o["defaultHourlyRate"] = defaultHourlyRate;
    o["minimumMinutes"] = minimumMinutes;
    o["roundingStep"] = roundingStep;
    o["kolYuzdeleri"] = json::intMapYaz(kolYuzdeleri);
    o["kolFarklari"] = json::intMapYaz(kolFarklari);
    o["oyunFarklari"] = json::intMapYaz(oyunFarklari);
    o["oyunFarkiOnce"] = oyunFarkiOnce;
    o["alanFarklari"] = tutarlarYaz(alanFarklari);
    o["ucretsizIptalDakika"] = ucretsizIptalDakika;
    if (ucretAdimDakika != 1)
        o["ucretAdimDakika"] = ucretAdimDakika;
    if (!kisiBasiUcretleri.isEmpty())
        o["kisiBasiUcretleri"] = json::intMapYaz(kisiBasiUcretleri);
    return o;
}

PricingSettings PricingSettings::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    PricingSettings s;
    s.defaultHourlyRate = json::jInt(j["defaultHourlyRate"], 40000);
    s.minimumMinutes = json::jInt(j["minimumMinutes"], 30);
    // Only a missing table means the default; an empty one stays empty.
    if (!j["kolYuzdeleri"].is_null())
        s.kolYuzdeleri = json::jIntMap(j["kolYuzdeleri"]);
    s.kolFarklari = json::jIntMap(j["kolFarklari"]);
    s.oyunFarklari = json::jStrIntMap(j["oyunFarklari"]);
    s.oyunFarkiOnce = json::jBool(j["oyunFarkiOnce"]);
    s.alanFarklari = siraliTutarlar(j["alanFarklari"]);
    s.ucretsizIptalDakika = json::jInt(j["ucretsizIptalDakika"], 0);
    s.ucretAdimDakika = json::jInt(j["ucretAdimDakika"], 1);
    s.kisiBasiUcretleri = json::jStrIntMap(j["kisiBasiUcretleri"]);
    return s;
}

// --- PriceRule -----------------------------------------------------------------

qint64 PriceRule::windowLength() const
{
    if (!hasWindow())
        return 1440;
    const qint64 fark = *endMinute - *startMinute;
    return fark < 1 ? fark + 1440 : fark;
}

bool PriceRule::wrapsMidnight() const
{
    return hasWindow() && *startMinute >= *endMinute;
}

int PriceRule::specificity() const
{
    int s = 0;
    if (!stationIds.isEmpty())
        s += 32;
    if (alan)
        s += 16;
    if (psType)
        s += 8;
    if (gameId)
        s += 4;
    if (controllers)
        s += 4;
    if (!weekdays.isEmpty() && weekdays.size() < 7)
        s += 2;
    if (hasWindow())
        s += 2;
    return s;
}

json::Object PriceRule::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["hourlyRate"] = hourlyRate;
    std::vector<qint64> gunler(weekdays.cbegin(), weekdays.cend());
    std::sort(gunler.begin(), gunler.end());
    json::Array g;
    for (qint64 d : gunler)
        g.push_back(d);
    o["weekdays"] = std::move(g);
    o["startMinute"] = intN(startMinute);
    o["endMinute"] = intN(endMinute);
    o["specialDayOnly"] = specialDayOnly;
    o["psType"] = json::str(psType);
    o["gameId"] = json::str(gameId);
    o["controllers"] = intN(controllers);
    o["alan"] = json::str(alan);
    QStringList istasyonlar(stationIds.cbegin(), stationIds.cend());
    istasyonlar.sort();
    o["stationIds"] = json::strsYaz(istasyonlar);
    if (tarih)
        o["tarih"] = json::str(*tarih);
    if (asgariDakika)
        o["asgariDakika"] = *asgariDakika;
    if (adimDakika)
        o["adimDakika"] = *adimDakika;
    if (kisiBasiUcret)
        o["kisiBasiUcret"] = *kisiBasiUcret;
    return o;
}

PriceRule PriceRule::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    PriceRule r;
    r.id = json::jStr(j["id"]);
    r.name = json::jStr(j["name"]);
    r.hourlyRate = json::jInt(j["hourlyRate"], 0);
    for (const json::Value& g : json::jList(j["weekdays"]))
        r.weekdays.insert(json::jInt(g, 0));
    r.startMinute = json::jIntN(j["startMinute"]);
    r.endMinute = json::jIntN(j["endMinute"]);
    // Half a window is no window.
    if (!r.startMinute || !r.endMinute) {
        r.startMinute.reset();
        r.endMinute.reset();
    }
    r.specialDayOnly = json::jBool(j["specialDayOnly"]);
    r.psType = json::jStrN(j["psType"]);
    r.gameId = json::jStrN(j["gameId"]);
    r.controllers = json::jIntN(j["controllers"]);
    r.alan = json::jStrN(j["alan"]);
    for (const QString& s : json::jStrs(j["stationIds"]))
        r.stationIds.insert(s);
    r.tarih = json::jStrN(j["tarih"]);
    r.asgariDakika = json::jIntN(j["asgariDakika"]);
    r.adimDakika = json::jIntN(j["adimDakika"]);
    r.kisiBasiUcret = json::jIntN(j["kisiBasiUcret"]);
    return r;
}

QString fiyatTarihi(const Tarih& t)
{
    return QString::asprintf("%d-%02d-%02d", t.yil(), t.ay(), t.gun());
}

// --- SpecialDay ------------------------------------------------------------------

bool SpecialDay::isSameDay(const Tarih& t) const
{
    return date.yil() == t.yil() && date.ay() == t.ay() && date.gun() == t.gun();
}

json::Object SpecialDay::toJson() const
{
    json::Object o;
    o["date"] = json::tarihYaz(date);
    o["name"] = json::str(name);
    return o;
}

SpecialDay SpecialDay::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    return SpecialDay{json::jTarih(j["date"]), json::jStr(j["name"])};
}

// --- SessionConfig ---------------------------------------------------------------

QString SessionConfig::key() const
{
    const QChar bar(QLatin1Char('|'));
    const QString yok(QStringLiteral("-"));
    QString k = psType + bar + gameId.value_or(yok) + bar + QString::number(controllers) + bar
                + stationId.value_or(yok) + bar + alan.value_or(yok) + bar
                + (ozelUcret ? QString::number(*ozelUcret) : yok);
    if (kisiBasi)
        k += QStringLiteral("|kb");
    return k;
}

SessionConfig SessionConfig::ucretli(std::optional<qint64> fiyat) const
{
    SessionConfig c = *this;
    c.ozelUcret = fiyat;
    return c;
}

SessionConfig SessionConfig::copyWith(int kolSayisi) const
{
    SessionConfig c = *this;
    c.controllers = kolSayisi;
    return c;
}

json::Object SessionConfig::toJson() const
{
    json::Object o;
    o["psType"] = json::str(psType);
    o["gameId"] = json::str(gameId);
    o["controllers"] = controllers;
    o["stationId"] = json::str(stationId);
    o["alan"] = json::str(alan);
    if (ozelUcret)
        o["ozelUcret"] = *ozelUcret;
    if (kisiBasi)
        o["kisiBasi"] = true;
    return o;
}

SessionConfig SessionConfig::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    SessionConfig c;
    c.psType = json::jStr(j["psType"], QStringLiteral("PS5"));
    c.gameId = json::jStrN(j["gameId"]);
    // A count beyond int is no count a venue has; keep the default then.
    const qint64 kol = json::jInt(j["controllers"], 2);
    c.controllers = (kol >= std::numeric_limits<int>::min() && kol <= std::numeric_limits<int>::max()) ? int(kol) : 2;
    c.stationId = json::jStrN(j["stationId"]);
    c.alan = json::jStrN(j["alan"]);
    c.ozelUcret = json::jIntN(j["ozelUcret"]);
    c.kisiBasi = json::jBool(j["kisiBasi"]);
    return c;
}

size_t qHash(const SessionConfig& c, size_t seed)
{
    return qHash(c.key(), seed);
}

// --- SessionPhase ----------------------------------------------------------------

json::Object SessionPhase::toJson() const
{
    json::Object o;
    o["start"] = json::tarihYaz(start);
    o["config"] = config ? json::Value(config->toJson()) : json::Value();
    return o;
}

SessionPhase SessionPhase::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    SessionPhase p;
    p.start = json::jTarih(j["start"]);
    const json::Value& c = j["config"];
    if (!c.is_null())
        p.config = SessionConfig::fromJson(json::jMap(c));
    return p;
}

// --- PlayCharge ------------------------------------------------------------------

qint64 PlayCharge::amount() const
{
    // Segments of a huge rate can each be near the largest amount; their sum
    // is held there rather than wrapping round.
    __int128 toplam = adjustment;
    for (const ChargeSegment& s : segments)
        toplam += s.amount;
    return qint64(std::clamp<__int128>(toplam, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
}
