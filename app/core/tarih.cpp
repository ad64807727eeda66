#include "core/tarih.h"

#include <QRegularExpression>
#include <QTimeZone>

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

Tarih Tarih::kur(bool utc, qint64 yil, qint64 ay, qint64 gun, qint64 saat, qint64 dakika,
                 qint64 saniye, qint64 ms, qint64 us)
{
    // Months roll into years, days into the calendar, and everything below
    // a day is added as a length from local midnight of that day.
    const qint64 ay0 = ay - 1;
    const qint64 y = yil + floorDiv(ay0, 12);
    const int m = int(floorMod(ay0, 12)) + 1;
    const QDate d = QDate(int(y), m, 1).addDays(gun - 1);
    const QDateTime gece(d, QTime(0, 0), utc ? Qt::UTC : Qt::LocalTime);
    const qint64 ek = ((saat * 60 + dakika) * 60 + saniye) * usSaniye + ms * 1000 + us;
    return Tarih(gece.toMSecsSinceEpoch() * 1000 + ek, utc);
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
    const QDateTime q = msdenQ(floorDiv(_us, 1000), _utc);
    const QDate d = q.date();
    const QTime t = q.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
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
