// The engine prices a stretch of minutes at once where no window edge,
// midnight or change of UTC offset falls inside it. This test checks that
// shortcut against a plain minute-by-minute pricing that reads every minute's
// local fields from Tarih, over random tariffs and sessions, including days
// on which the clocks were moved.

#include "core/pricing/pricing_engine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

const QStringList yuzdesizTurler{
    QStringLiteral("Simülatör"), QStringLiteral("PC"),      QStringLiteral("Karambol"),     QStringLiteral("Pool"),
    QStringLiteral("Snooker"),   QStringLiteral("Piramit"), QStringLiteral("Özel bilardo"), QStringLiteral("Diğer masa"),
};

// Plain pricing: every minute on its own, the whole rule list each time.
struct DuzFiyat
{
    QList<PriceRule> kurallar;
    PricingSettings s;
    QList<SpecialDay> gunler;

    bool ozelGun(const Tarih& t) const
    {
        for (const SpecialDay& g : gunler)
            if (g.isSameDay(t))
                return true;
        return false;
    }

    static QString tarihMetni(const QDate& d)
    {
        return QString::number(d.year()) + QLatin1Char('-') + QString::number(d.month()).rightJustified(2, QLatin1Char('0'))
               + QLatin1Char('-') + QString::number(d.day()).rightJustified(2, QLatin1Char('0'));
    }

    bool uyar(const PriceRule& r, const Tarih& t, const SessionConfig& c) const
    {
        if (r.psType && *r.psType != c.psType)
            return false;
        if (r.alan && r.alan != c.alan)
            return false;
        if (!r.stationIds.isEmpty() && !(c.stationId && r.stationIds.contains(*c.stationId)))
            return false;
        if (r.gameId && r.gameId != c.gameId)
            return false;
        if (r.controllers && *r.controllers != c.controllers)
            return false;
        const qint64 m = t.saat() * 60 + t.dakika();
        QDate gun = t.tarihKismi();
        if (r.hasWindow()) {
            if (r.wrapsMidnight()) {
                if (m >= *r.startMinute) {
                } else if (m < *r.endMinute) {
                    gun = gun.addDays(-1);
                } else {
                    return false;
                }
            } else if (!(*r.startMinute <= m && m < *r.endMinute)) {
                return false;
            }
        }
        if (!r.weekdays.isEmpty() && !r.weekdays.contains(gun.dayOfWeek()))
            return false;
        if (r.tarih && *r.tarih != tarihMetni(gun))
            return false;
        return true;
    }

    static bool yener(const PriceRule& a, const PriceRule& b)
    {
        if (a.tarih.has_value() != b.tarih.has_value())
            return a.tarih.has_value();
        if (a.specificity() != b.specificity())
            return a.specificity() > b.specificity();
        if (a.windowLength() != b.windowLength())
            return a.windowLength() < b.windowLength();
        const auto n = [](const PriceRule& r) { return r.weekdays.isEmpty() ? 7 : r.weekdays.size(); };
        return n(a) < n(b);
    }

    const PriceRule* kural(const Tarih& t, const SessionConfig& c, bool masaHaric = false) const
    {
        for (const PriceRule& r : kurallar)
            if (r.firmaKurali() && c.stationId && r.stationIds.contains(*c.stationId))
                return &r;
        const bool ozel = ozelGun(t);
        const PriceRule* enIyi = nullptr;
        for (const PriceRule& r : kurallar) {
            if (r.specialDayOnly != ozel || (masaHaric && !r.stationIds.isEmpty()) || !uyar(r, t, c))
                continue;
            if (!enIyi || yener(r, *enIyi))
                enIyi = &r;
        }
        return enIyi;
    }

    qint64 ucret(const PriceRule* r, const SessionConfig& c, const Tarih& t) const
    {
        const qint64 kisi = std::clamp(c.controllers, 1, 20);
        if (r && r->firmaKurali())
            return r->hourlyRate;
        if (c.ozelUcret)
            return std::max<qint64>(0, *c.ozelUcret) * (c.kisiBasi ? kisi : 1);
        if (c.kisiBasi) {
            std::optional<qint64> fee = r && r->kisiBasiUcret ? r->kisiBasiUcret : std::nullopt;
            if (!fee && s.kisiBasiUcretleri.contains(c.psType))
                fee = s.kisiBasiUcretleri.value(c.psType);
            if (fee)
                return std::max<qint64>(0, kisi * *fee + (c.alan ? s.alanFarklari.value(*c.alan, 0) : 0));
        }
        std::optional<qint64> odaEki;
        if (r && !r->stationIds.isEmpty() && c.alan && s.alanFarklari.contains(*c.alan)) {
            odaEki = r->hourlyRate;
            r = kural(t, c, true);
        }
        qint64 x = r ? r->hourlyRate : s.defaultHourlyRate;
        const bool yuzde = (!r || !r->controllers) && !yuzdesizTurler.contains(c.psType);
        const qint64 oyun = (r && r->gameId) || !c.gameId ? 0 : s.oyunFarklari.value(*c.gameId);
        if (s.oyunFarkiOnce)
            x += oyun;
        if (yuzde)
            x = (x * s.kolYuzdesi(c.controllers) + 50) / 100 + s.kolFarklari.value(c.controllers);
        if (!s.oyunFarkiOnce)
            x += oyun;
        if ((!r || !r->alan) && c.alan)
            x += odaEki ? *odaEki : s.alanFarklari.value(*c.alan, 0);
        if (c.kisiBasi)
            x *= kisi;
        return std::max<qint64>(0, x);
    }

    PlayCharge hesap(const QList<SessionPhase>& verilen, const Tarih& son, bool iptal) const
    {
        PlayCharge p;
        // In order of their start, equal starts as given: sorted by place
        // and copied, which keeps the phases themselves unmoved.
        std::vector<qsizetype> duzen(std::size_t(verilen.size()));
        std::iota(duzen.begin(), duzen.end(), qsizetype(0));
        std::stable_sort(duzen.begin(), duzen.end(), [&](qsizetype a, qsizetype b) { return verilen[a].start < verilen[b].start; });
        QList<SessionPhase> fazlar;
        fazlar.reserve(verilen.size());
        for (const qsizetype i : duzen)
            fazlar.append(verilen[i]);
        struct Parca { int faz; qint64 dk, artik, ek; bool duraklama; };
        QList<Parca> parcalar;
        qint64 toplam = 0;
        bool duraklama = false;
        for (int i = 0; i < fazlar.size(); ++i) {
            const Tarih bitis = i + 1 < fazlar.size() ? fazlar[i + 1].start : son;
            if (!bitis.isAfter(fazlar[i].start))
                continue;
            if (!fazlar[i].config) {
                duraklama = true;
                continue;
            }
            const qint64 sn = fazlar[i].start.secsTo(bitis);
            parcalar.append({i, sn / 60, sn % 60, 0, duraklama});
            duraklama = false;
            toplam += sn;
        }
        qint64 n = (toplam + 59) / 60;
        for (const Parca& x : parcalar)
            n -= x.dk;
        QList<int> sira;
        for (int i = 0; i < parcalar.size(); ++i)
            sira.append(i);
        std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
            return parcalar[a].artik != parcalar[b].artik ? parcalar[a].artik > parcalar[b].artik : a > b;
        });
        for (int i : sira) {
            if (n <= 0 || parcalar[i].artik == 0)
                break;
            parcalar[i].ek = 1;
            --n;
        }
        struct Dakika { Tarih t; SessionConfig c; bool dolgu; bool yeni; };
        QList<Dakika> dakikalar;
        bool yeni = false;
        for (const Parca& x : parcalar) {
            yeni = yeni || x.duraklama;
            for (qint64 k = 0; k < x.dk + x.ek; ++k) {
                dakikalar.append({fazlar[x.faz].start.addMins(k), *fazlar[x.faz].config, false, yeni});
                yeni = false;
            }
        }
        p.minutes = dakikalar.size();
        if (iptal && s.ucretsizIptalDakika > 0 && toplam > 0 && toplam <= s.ucretsizIptalDakika * 60) {
            p.free = true;
            return p;
        }
        const PriceRule* firma = nullptr;
        for (const SessionPhase& f : fazlar)
            if (f.config) {
                for (const PriceRule& r : kurallar)
                    if (r.firmaKurali() && f.config->stationId && r.stationIds.contains(*f.config->stationId)) {
                        firma = &r;
                        break;
                    }
                break;
            }
        const qint64 asgari = firma && firma->asgariDakika ? *firma->asgariDakika : s.minimumMinutes;
        const qint64 adim = firma && firma->adimDakika ? *firma->adimDakika : s.ucretAdimDakika;
        qint64 dolgu = 0;
        const qint64 oynanan = p.minutes;
        if (oynanan > 0 && oynanan < asgari)
            dolgu = asgari - oynanan;
        else if (oynanan > 0 && adim > 1)
            dolgu = (oynanan - asgari) % adim == 0 ? 0 : adim - (oynanan - asgari) % adim;
        for (qint64 k = 1; k <= dolgu; ++k)
            dakikalar.append({dakikalar.last().t.addMins(1), dakikalar.last().c, true, false});
        p.billedMinutes = dakikalar.size();

        std::optional<ChargeSegment> acik;
        const PriceRule* acikKural = nullptr;
        QString acikAnahtar;
        Tarih onceki;
        for (const Dakika& d : dakikalar) {
            const PriceRule* r = kural(d.t, d.c);
            if (d.c.ozelUcret && r && !r->firmaKurali())
                r = nullptr;
            const qint64 u = ucret(r, d.c, d.t);
            const bool ayniKural = (!r && !acikKural) || (r && acikKural && r->id == acikKural->id);
            if (acik && !d.yeni && onceki.minsTo(d.t) == 1 && u == acik->rate && ayniKural && d.c.key() == acikAnahtar) {
                acik->minutes += 1;
                acik->fillCount += d.dolgu ? 1 : 0;
            } else {
                if (acik)
                    p.segments.append(*acik);
                acik = ChargeSegment{d.t, d.t, 1, u, 0, r ? std::optional(r->name) : std::nullopt, d.dolgu ? 1 : 0};
                acikKural = r;
                acikAnahtar = d.c.key();
            }
            onceki = d.t;
        }
        if (acik)
            p.segments.append(*acik);
        for (ChargeSegment& g : p.segments) {
            g.end = g.start.addMins(g.minutes);
            g.amount = Tarih::floorDiv(g.minutes * g.rate + 30, 60);
        }
        return p;
    }
};

std::string kahinYaz(const PlayCharge& c)
{
    QString s = QStringLiteral("%1%2/%3:").arg(c.free ? QStringLiteral("free ") : QString()).arg(c.minutes).arg(c.billedMinutes);
    for (const ChargeSegment& g : c.segments)
        s += QStringLiteral(" %1+%2@%3=%4[%5]{%6}->%7")
                 .arg(g.start.iso())
                 .arg(g.minutes)
                 .arg(g.rate)
                 .arg(g.amount)
                 .arg(g.fillCount)
                 .arg(g.ruleName.value_or(QStringLiteral("-")), g.end.iso());
    return s.toStdString();
}

} // namespace

TEST(PricingOracle, StretchesPriceLikeSingleMinutes)
{
    std::mt19937 rng(20250307);
    auto zar = [&](int n) { return int(rng() % unsigned(n)); };
    const int kenarlar[] = {0, 60, 120, 180, 240, 241, 600, 601, 1080, 1320, 1380, 1439, 1440, -5, 2000};
    const QStringList turler{QStringLiteral("PS5"), QStringLiteral("PS4"), QStringLiteral("Pool")};
    // Plain days, the eve of a special day, and days the clocks moved in
    // Istanbul (forward on 2011-03-28 and 2015-03-29, back on 2011-10-30 and 2015-11-08).
    const Tarih baslar[] = {
        Tarih::yerel(2025, 3, 7, 20), Tarih::yerel(2025, 3, 7, 23, 50), Tarih::yerel(2011, 3, 27, 22),
        Tarih::yerel(2011, 10, 29, 23), Tarih::yerel(2015, 3, 29, 1), Tarih::yerel(2015, 11, 8, 2),
        Tarih::yerel(2024, 2, 28, 21),
    };
    const QList<SpecialDay> ozelGunler{SpecialDay{Tarih::yerel(2025, 3, 8), QStringLiteral("Bayram")},
                                       SpecialDay{Tarih::yerel(2011, 3, 28), QString()},
                                       SpecialDay{Tarih::yerel(2024, 2, 29), QString()}};

    int farkli = 0;
    for (int tur = 0; tur < 600 && farkli < 5; ++tur) {
        const Tarih bas = baslar[zar(std::size(baslar))].addSecs(zar(3600 * 6) - 3600 * 3);

        QList<PriceRule> kurallar;
        const int kuralSayisi = zar(14);
        for (int i = 0; i < kuralSayisi; ++i) {
            PriceRule r;
            r.id = zar(10) == 0 ? QStringLiteral("jova:%1").arg(i) : QStringLiteral("r%1").arg(zar(4) == 0 ? 0 : i);
            r.name = QStringLiteral("K%1").arg(i);
            r.hourlyRate = 10000 + 2500 * zar(12);
            if (zar(2)) {
                r.startMinute = kenarlar[zar(std::size(kenarlar))];
                r.endMinute = zar(4) == 0 ? *r.startMinute : kenarlar[zar(std::size(kenarlar))];
            }
            if (zar(3) == 0)
                for (int g = 0; g < 1 + zar(4); ++g)
                    r.weekdays.insert(zar(8));
            r.specialDayOnly = zar(5) == 0;
            if (zar(4) == 0)
                r.psType = turler[zar(turler.size())];
            if (zar(5) == 0)
                r.gameId = QStringLiteral("g%1").arg(zar(2));
            if (zar(5) == 0)
                r.controllers = 1 + zar(4);
            if (zar(5) == 0)
                r.alan = QStringLiteral("A%1").arg(zar(2));
            if (zar(4) == 0)
                r.stationIds.insert(QStringLiteral("s%1").arg(zar(3)));
            if (zar(6) == 0)
                r.tarih = fiyatTarihi(bas.addDays(zar(3) - 1));
            if (zar(4) == 0)
                r.asgariDakika = zar(90);
            if (zar(4) == 0)
                r.adimDakika = zar(20) - 2;
            if (zar(5) == 0)
                r.kisiBasiUcret = 3000 * zar(4);
            kurallar.append(r);
        }

        PricingSettings s;
        s.minimumMinutes = zar(4) == 0 ? 0 : 30;
        s.ucretAdimDakika = zar(3) == 0 ? 15 : 1;
        s.ucretsizIptalDakika = zar(3) == 0 ? 5 : 0;
        s.oyunFarkiOnce = zar(2);
        s.kolFarklari = {{4, 1000}};
        s.oyunFarklari = {{QStringLiteral("g1"), 5000}};
        s.alanFarklari = {{QStringLiteral("A1"), 7000}};
        if (zar(2))
            s.kisiBasiUcretleri = {{QStringLiteral("Pool"), 6000}};

        QList<SessionPhase> fazlar;
        Tarih t = bas;
        const int fazSayisi = 1 + zar(5);
        for (int i = 0; i < fazSayisi; ++i) {
            if (i > 0 && zar(4) == 0) {
                fazlar.append(SessionPhase{t, std::nullopt});
                t = t.addSecs(zar(900));
            }
            SessionConfig c;
            c.psType = turler[zar(turler.size())];
            c.controllers = zar(6);
            if (zar(2))
                c.gameId = QStringLiteral("g%1").arg(zar(2));
            if (zar(2))
                c.stationId = QStringLiteral("s%1").arg(zar(3));
            if (zar(2))
                c.alan = QStringLiteral("A%1").arg(zar(2));
            if (zar(8) == 0)
                c.ozelUcret = 25000;
            c.kisiBasi = zar(4) == 0;
            fazlar.append(SessionPhase{t, c});
            t = t.addSecs(zar(4) == 0 ? zar(120) : zar(3600 * 3));
        }
        if (zar(3) == 0)
            std::swap(fazlar.first(), fazlar.last());
        const bool iptal = zar(2);

        const PricingEngine e(kurallar, s, ozelGunler);
        const DuzFiyat d{kurallar, s, ozelGunler};
        const std::string beklenen = kahinYaz(d.hesap(fazlar, t, iptal));
        const std::string bulunan = kahinYaz(e.compute(fazlar, t, iptal));
        EXPECT_EQ(bulunan, beklenen) << "tur " << tur;
        if (bulunan != beklenen)
            ++farkli;

        // The single-minute answers agree too.
        for (int k = 0; k < 20; ++k) {
            const Tarih an = bas.addSecs(zar(3600 * 30));
            const SessionConfig& c = *std::find_if(fazlar.begin(), fazlar.end(), [](const auto& f) { return f.config; })->config;
            const PriceRule* beklenenKural = d.kural(an, c);
            const auto sira = [](const PriceRule* r, const QList<PriceRule>& l) { return r ? r - l.constData() : -1; };
            EXPECT_EQ(sira(e.ruleAt(an, c), e.rules()), sira(beklenenKural, d.kurallar)) << "tur " << tur << " " << an.iso().toStdString();
            EXPECT_EQ(e.rateAt(an, c), d.ucret(beklenenKural, c, an)) << "tur " << tur << " " << an.iso().toStdString();
        }
    }
}
