#include "core/tarih.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <limits>

namespace {

QDateTime msdenQ(qint64 ms, bool utc)
{
    return QDateTime::fromMSecsSinceEpoch(ms, utc ? Qt::UTC : Qt::LocalTime);
}

QString iki(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

Tarih Tarih::fromQDateTime(const QDateTime& dt)
{
    return Tarih(dt.toMSecsSinceEpoch() * 1000, dt.timeSpec() == Qt::UTC);
}

namespace {

// Local time conversions go through the system's zone rules and are slow;
// the data file holds hundreds of thousands of date-times, so both
// directions keep a small per-thread cache.
struct GeceKaydi { qint64 jd = std::numeric_limits<qint64>::min(); qint64 ms = 0; };
struct AlanKaydi { qint64 dilim = std::numeric_limits<qint64>::min(); bool utc = false; Tarih::Alanlar a {}; };

// The zone local times are converted in, as far as it can be told without
// a conversion. Where the C library keeps the zone its last tzset() read
// (names, offset), comparing those costs nothing and follows every change
// made the POSIX way (TZ set, then tzset(), which Qt also calls on every
// local conversion); elsewhere the TZ variable itself is compared.
struct Bolge
{
#if defined(__GLIBC__)
    const char* ad0 = nullptr;
    const char* ad1 = nullptr;
    long fark = 0;
    int yaz = 0;
    static Bolge simdiki() { return {tzname[0], tzname[1], timezone, daylight}; }
    bool operator==(const Bolge& o) const = default;
#else
    bool var = false;
    std::string tz;
    static Bolge simdiki()
    {
        const char* t = std::getenv("TZ");
        return {bool(t), t ? std::string(t) : std::string()};
    }
    bool operator==(const Bolge& o) const = default;
#endif
};

struct Onbellek
{
    std::array<GeceKaydi, 1024> gece;
    std::array<AlanKaydi, 2048> alan;
    Bolge bolge;
};

// The cache of this thread, emptied when the zone has changed since it was
// last used: a cached midnight of another zone would put every date built
// from it hours off.
Onbellek& onbellek()
{
    thread_local Onbellek o;
    Bolge b = Bolge::simdiki();
    if (!(b == o.bolge)) {
        o.gece.fill(GeceKaydi{});
        o.alan.fill(AlanKaydi{});
        o.bolge = std::move(b);
    }
    return o;
}

// Midnight of a calendar day, in ms since the epoch.
qint64 geceMs(const QDate& d, bool utc)
{
    if (utc)
        return QDateTime(d, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    auto& gece = onbellek().gece;
    const qint64 jd = d.toJulianDay();
    GeceKaydi& k = gece[std::size_t(Tarih::floorMod(jd, qint64(gece.size())))];
    if (k.jd != jd) {
        k.jd = jd;
        k.ms = QDateTime(d, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    }
    return k.ms;
}

} // namespace

Tarih Tarih::kur(bool utc, qint64 yil, qint64 ay, qint64 gun, qint64 saat, qint64 dakika,
                 qint64 saniye, qint64 ms, qint64 us)
{
    // Months roll into years, days into the calendar, and everything below
    // a day is added as a length from local midnight of that day.
    const qint64 ay0 = ay - 1;
    const qint64 y = yil + floorDiv(ay0, 12);
    const int m = int(floorMod(ay0, 12)) + 1;
    const QDate d = QDate(int(y), m, 1).addDays(gun - 1);
    const qint64 ek = ((saat * 60 + dakika) * 60 + saniye) * usSaniye + ms * 1000 + us;
    return Tarih(geceMs(d, utc) * 1000 + ek, utc);
}

Tarih Tarih::yerel(int yil, int ay, int gun, int saat, int dakika, int saniye, int ms, int us)
{
    return kur(false, yil, ay, gun, saat, dakika, saniye, ms, us);
}

Tarih Tarih::utcZaman(int yil, int ay, int gun, int saat, int dakika, int saniye, int ms, int us)
{
    return kur(true, yil, ay, gun, saat, dakika, saniye, ms, us);
}

Tarih::Alanlar Tarih::alanlar() const
{
    // Zone offsets are whole quarter hours and change on such boundaries,
    // so the fields of the start of a quarter hour give those of any
    // moment within it.
    constexpr qint64 ceyrek = 15 * usDakika;
    const qint64 dilim = floorDiv(_us, ceyrek);
    auto& alan = onbellek().alan;
    AlanKaydi& k = alan[std::size_t(floorMod(dilim, qint64(alan.size())))];
    if (k.dilim != dilim || k.utc != _utc) {
        const QDateTime q = msdenQ(dilim * (ceyrek / 1000), _utc);
        const QDate d = q.date();
        const QTime t = q.time();
        k.dilim = dilim;
        k.utc = _utc;
        k.a = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
    }
    Alanlar a = k.a;
    if (a.saniye != 0 || a.dakika % 15 != 0) {
        // An old zone rule off the quarter hours: no shortcut.
        const QDateTime q = msdenQ(floorDiv(_us, 1000), _utc);
        const QDate d = q.date();
        const QTime t = q.time();
        return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
    }
    const qint64 icinde = floorDiv(_us - dilim * ceyrek, usSaniye);
    a.dakika += int(icinde / 60);
    a.saniye = int(icinde % 60);
    return a;
}

QDate Tarih::tarihKismi() const
{
    const Alanlar a = alanlar();
    return QDate(a.yil, a.ay, a.gun);
}

Tarih Tarih::gunBasi() const
{
    const Alanlar a = alanlar();
    return kur(_utc, a.yil, a.ay, a.gun, 0, 0, 0, 0, 0);
}

Tarih Tarih::addDays(int n) const
{
    const Alanlar a = alanlar();
    return kur(_utc, a.yil, a.ay, a.gun + qint64(n), a.saat, a.dakika, a.saniye, milisaniye(),
               mikrosaniye());
}

QDateTime Tarih::toQDateTime() const
{
    return msdenQ(floorDiv(_us, 1000), _utc);
}

QString Tarih::iso() const
{
    const Alanlar a = alanlar();
    QString yilMetni;
    if (a.yil >= 0 && a.yil <= 9999)
        yilMetni = QString::number(a.yil).rightJustified(4, QLatin1Char('0'));
    else
        yilMetni = (a.yil < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                   + QString::number(std::abs(a.yil)).rightJustified(6, QLatin1Char('0'));
    QString s = yilMetni + QLatin1Char('-') + iki(a.ay) + QLatin1Char('-') + iki(a.gun)
                + QLatin1Char('T') + iki(a.saat) + QLatin1Char(':') + iki(a.dakika)
                + QLatin1Char(':') + iki(a.saniye) + QLatin1Char('.')
                + QString::number(milisaniye()).rightJustified(3, QLatin1Char('0'));
    if (mikrosaniye() != 0)
        s += QString::number(mikrosaniye()).rightJustified(3, QLatin1Char('0'));
    if (_utc)
        s += QLatin1Char('Z');
    return s;
}

std::optional<Tarih> Tarih::parse(const QString& metin)
{
    // The form this program writes, "2024-03-01T14:05:09.123" with three or
    // six digits of fraction and no zone, without the general pattern.
    const qsizetype n = metin.size();
    if ((n == 23 || n == 26) && metin[4] == QLatin1Char('-') && metin[7] == QLatin1Char('-')
        && metin[10] == QLatin1Char('T') && metin[13] == QLatin1Char(':') && metin[16] == QLatin1Char(':')
        && metin[19] == QLatin1Char('.')) {
        const QChar* c = metin.constData();
        bool tamam = true;
        auto rakamlar = [&](int bas, int uzunluk) {
            int v = 0;
            for (int i = bas; i < bas + uzunluk; ++i) {
                const char16_t r = c[i].unicode();
                if (r < u'0' || r > u'9')
                    tamam = false;
                v = v * 10 + int(r - u'0');
            }
            return v;
        };
        const int yil = rakamlar(0, 4), ay = rakamlar(5, 2), gun = rakamlar(8, 2);
        const int sa = rakamlar(11, 2), dk = rakamlar(14, 2), sn = rakamlar(17, 2), ms = rakamlar(20, 3);
        const int us = n == 26 ? rakamlar(23, 3) : 0;
        if (tamam)
            return kur(false, yil, ay, gun, sa, dk, sn, ms, us);
    }

    static const QRegularExpression desen(QStringLiteral(
        "^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2})"
        "(?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?"
        "( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?$"));
    const QRegularExpressionMatch m = desen.match(metin);
    if (!m.hasMatch())
        return std::nullopt;
    auto sayi = [&](int i) -> qint64 {
        const QString s = m.captured(i);
        return s.isEmpty() ? 0 : s.toLongLong();
    };
    const qint64 yil = sayi(1);
    const qint64 ay = sayi(2);
    const qint64 gun = sayi(3);
    const qint64 saat = sayi(4);
    const qint64 dakika = sayi(5);
    const qint64 saniye = sayi(6);
    qint64 ms = 0;
    qint64 us = 0;
    const QString kesir = m.captured(7);
    if (!kesir.isEmpty()) {
        const QString alti = kesir.left(6).leftJustified(6, QLatin1Char('0'));
        ms = alti.left(3).toLongLong();
        us = alti.mid(3, 3).toLongLong();
    }
    if (yil < -271820 || yil > 275759 || ay > 99 || gun > 99)
        return std::nullopt;
    if (m.captured(8).isEmpty())
        return kur(false, yil, ay, gun, saat, dakika, saniye, ms, us);
    // A zone designator: the instant is UTC, shifted by the offset.
    qint64 kayma = 0;
    if (!m.captured(9).isEmpty()) {
        kayma = sayi(10) * 60 + sayi(11);
        if (m.captured(9) == QLatin1String("-"))
            kayma = -kayma;
    }
    return kur(true, yil, ay, gun, saat, dakika - kayma, saniye, ms, us);
}
