#include "features/shell/bicimler.h"

#include <cstdlib>

namespace {

QString ikiBicim(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

qint64 tamDakika(std::chrono::microseconds sure)
{
    // Truncated toward zero: 59 s and −59 s are both 0 minutes.
    return sure.count() / Tarih::usDakika;
}

} // namespace

namespace widgets {

QString saatBicim(std::chrono::microseconds sure)
{
    const qint64 m = std::llabs(tamDakika(sure));
    return QString::number(m / 60) + QLatin1Char(':') + ikiBicim(m % 60);
}

QString sureYazi(std::chrono::microseconds sure)
{
    const qint64 m = std::llabs(tamDakika(sure));
    QString metin;
    if (m < 60)
        metin = QString::number(m) + QStringLiteral(" dk");
    else
        metin = QString::number(m / 60) + QStringLiteral(" sa ") + QString::number(m % 60) + QStringLiteral(" dk");
    if (sure.count() < 0)
        metin.prepend(QChar(0x2212));
    return metin;
}

QString tarihKisa(const Tarih& t)
{
    return ikiBicim(t.gun()) + QLatin1Char('.') + ikiBicim(t.ay()) + QLatin1Char('.') + QString::number(t.yil());
}

QString gunAdi(int haftaGunu)
{
    static const char16_t* const adlar[] = {u"Pazartesi", u"Salı", u"Çarşamba", u"Perşembe",
                                            u"Cuma", u"Cumartesi", u"Pazar"};
    return haftaGunu >= 1 && haftaGunu <= 7 ? QString::fromUtf16(adlar[haftaGunu - 1]) : QString();
}

QString ayAdi(int ay)
{
    static const char16_t* const adlar[] = {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran",
                                            u"Temmuz", u"Ağustos", u"Eylül", u"Ekim", u"Kasım", u"Aralık"};
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(adlar[ay - 1]) : QString();
}

QString tarihYazi(const Tarih& t)
{
    return gunAdi(t.haftaGunu()) + QLatin1Char(' ') + QString::number(t.gun()) + QLatin1Char(' ')
        + ayAdi(t.ay());
}

} // namespace widgets

namespace ortak {

QString dakikaSaat(int dakika)
{
    return ikiBicim(dakika / 60) + QLatin1Char(':') + ikiBicim(dakika % 60);
}

QString tarihSaat(const Tarih& t)
{
    return ikiBicim(t.gun()) + QLatin1Char('.') + ikiBicim(t.ay()) + QLatin1Char(' ') + ikiBicim(t.saat())
        + QLatin1Char(':') + ikiBicim(t.dakika());
}

} // namespace ortak
