#include "core/money/money.h"

#include <cmath>

namespace money {

QString formatTl(qint64 kurus)
{
    // Work on the unsigned magnitude so that the smallest qint64 prints too.
    const quint64 mutlak = kurus < 0 ? quint64(0) - quint64(kurus) : quint64(kurus);
    const quint64 lira = mutlak / 100;
    const quint64 kalan = mutlak % 100;

    const QString rakamlar = QString::number(lira);
    QString metin;
    metin.reserve(rakamlar.size() + rakamlar.size() / 3 + 8);
    if (kurus < 0)
        metin += QChar(0x2212);
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            metin += QLatin1Char('.');
        metin += rakamlar[i];
    }
    if (kalan != 0) {
        metin += QLatin1Char(',');
        if (kalan < 10)
            metin += QLatin1Char('0');
        metin += QString::number(kalan);
    }
    metin += QLatin1String(" TL");
    return metin;
}

qint64 tl(double lira)
{
    const double kurus = std::round(lira * 100.0); // std::round: halves away from zero
    if (!std::isfinite(kurus) || kurus >= 9.2e18 || kurus <= -9.2e18)
        return 0;
    return static_cast<qint64>(kurus);
}

qint64 roundUpTo(qint64 amount, qint64 step)
{
    if (step < 2 || amount < 1)
        return amount;
    const qint64 kalan = amount % step;
    return kalan == 0 ? amount : amount + step - kalan;
}

} // namespace money
