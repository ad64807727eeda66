#pragma once
// The program's date-time: an instant in microseconds since the epoch and
// whether it is meant as local time (the normal case) or as UTC. QDateTime
// keeps only milliseconds, and the data file round-trips microseconds.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

class Tarih
{
public:
    static constexpr qint64 usSaniye = 1000000;
    static constexpr qint64 usDakika = 60 * usSaniye;
    static constexpr qint64 usSaat = 60 * usDakika;
    static constexpr qint64 usGun = 24 * usSaat;

    // The epoch instant as a local date-time.
    constexpr Tarih() = default;

    static Tarih fromUs(qint64 usSinceEpoch, bool utc = false) { return Tarih(usSinceEpoch, utc); }
    static Tarih fromMs(qint64 msSinceEpoch) { return Tarih(msSinceEpoch * 1000, false); }
    static Tarih fromQDateTime(const QDateTime& dt);

    // A local date-time from calendar fields. Fields out of range roll over
    // (month 13 is January of the next year, day 0 the last day of the
    // month before, minute 90 is an hour and a half), so calendar arithmetic
    // can be written as yerel(y, m, d + 1).
    static Tarih yerel(int yil, int ay = 1, int gun = 1, int saat = 0, int dakika = 0,
                       int saniye = 0, int ms = 0, int us = 0);
    static Tarih utcZaman(int yil, int ay = 1, int gun = 1, int saat = 0, int dakika = 0,
                          int saniye = 0, int ms = 0, int us = 0);

    // Any ISO-8601 date or date-time: "2024-03-01", "2024-03-01T14:05",
    // "20240301T140500.123456", with an optional "Z" or "+03:00". A text
    // with a zone gives a UTC value; one without, a local value.
    static std::optional<Tarih> parse(const QString& metin);

    qint64 us() const { return _us; }
    qint64 ms() const { return floorDiv(_us, 1000); }
    bool isUtc() const { return _utc; }
    Tarih toLocal() const { return Tarih(_us, false); }
    Tarih toUtc() const { return Tarih(_us, true); }

    // Calendar fields in this value's own zone.
    int yil() const { return alanlar().yil; }
    int ay() const { return alanlar().ay; }
    int gun() const { return alanlar().gun; }
    int saat() const { return alanlar().saat; }
    int dakika() const { return alanlar().dakika; }
    int saniye() const { return alanlar().saniye; }
    int milisaniye() const { return int(floorMod(_us, usSaniye) / 1000); }
    int mikrosaniye() const { return int(floorMod(_us, 1000)); }
    // 1 = Monday … 7 = Sunday.
    int haftaGunu() const { return alanlar().haftaGunu; }
    // Minutes after midnight, 0..1439.
    int gunDakikasi() const { return saat() * 60 + dakika(); }
    QDate tarihKismi() const;
    // Midnight at the start of this value's calendar day.
    Tarih gunBasi() const;

    Tarih addUs(qint64 us) const { return Tarih(_us + us, _utc); }
    Tarih addMs(qint64 ms) const { return addUs(ms * 1000); }
    Tarih addSecs(qint64 s) const { return addUs(s * usSaniye); }
    Tarih addMins(qint64 m) const { return addUs(m * usDakika); }
    // Calendar days: the same wall-clock time n days later.
    Tarih addDays(int n) const;

    qint64 usTo(const Tarih& sonra) const { return sonra._us - _us; }
    qint64 secsTo(const Tarih& sonra) const { return truncDiv(usTo(sonra), usSaniye); }
    qint64 minsTo(const Tarih& sonra) const { return truncDiv(usTo(sonra), usDakika); }

    bool isBefore(const Tarih& o) const { return _us < o._us; }
    bool isAfter(const Tarih& o) const { return _us > o._us; }
    bool isAtSameMomentAs(const Tarih& o) const { return _us == o._us; }

    // Equality is the same instant in the same kind (local or UTC); order is
    // by instant.
    friend bool operator==(const Tarih& a, const Tarih& b) { return a._us == b._us && a._utc == b._utc; }
    friend std::strong_ordering operator<=>(const Tarih& a, const Tarih& b) { return a._us <=> b._us; }

    // ISO-8601 text: local "2024-03-01T14:05:00.000" (plus three digits of
    // microseconds when not zero); a UTC value ends in "Z".
    QString iso() const;
    QDateTime toQDateTime() const;

    static qint64 floorDiv(qint64 a, qint64 b) { const qint64 q = a / b; return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q; }
    static qint64 floorMod(qint64 a, qint64 b) { const qint64 m = a % b; return (m != 0 && ((m < 0) != (b < 0))) ? m + b : m; }
    static qint64 truncDiv(qint64 a, qint64 b) { return a / b; }

    // Calendar fields of one moment; public only so that the conversion
    // cache can hold them.
    struct Alanlar { int yil, ay, gun, saat, dakika, saniye, haftaGunu; };

private:
    constexpr Tarih(qint64 us, bool utc) : _us(us), _utc(utc) {}

    Alanlar alanlar() const;
    static Tarih kur(bool utc, qint64 yil, qint64 ay, qint64 gun, qint64 saat, qint64 dakika,
                     qint64 saniye, qint64 ms, qint64 us);

    qint64 _us = 0;
    bool _utc = false;
};
