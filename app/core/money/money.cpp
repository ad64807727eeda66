#include "core/money/money.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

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

QString tlBitisik(QString metin)
{
    for (qsizetype i = metin.indexOf(u" TL"); i > 0; i = metin.indexOf(u" TL", i + 1))
        if (metin[i - 1].isDigit())
            metin[i] = QChar(0x00A0);
    return metin;
}

qint64 tl(double lira)
{
    const double kurus = std::round(lira * 100.0); // std::round: halves away from zero
    if (!std::isfinite(kurus) || kurus >= 9.2e18 || kurus <= -9.2e18)
        return 0;
    return static_cast<qint64>(kurus);
}

Okuma tutarOku(const QString& metin, bool eksiOlur)
{
    using D = Okuma::Durum;
    QString t;
    t.reserve(metin.size());
    for (const QChar c : metin)
        if (!c.isSpace()) // also the no-break spaces of a pasted "1 500"
            t += c;
    bool eksi = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == QChar(0x2212) || t[0] == u'+')) {
        eksi = t[0] != u'+';
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return {D::bos, 0};

    static const QRegularExpression gruplu(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    QString tam;
    QString kesir;
    const qsizetype virgul = t.indexOf(u',');
    if (virgul >= 0) {
        tam = t.left(virgul);
        kesir = t.mid(virgul + 1);
        if (kesir.contains(u',') || kesir.contains(u'.'))
            return {D::okunamadi, 0};
        if (tam.contains(u'.')) {
            if (!gruplu.match(tam).hasMatch())
                return {D::okunamadi, 0};
            tam.remove(u'.');
        }
    } else if (gruplu.match(t).hasMatch()) {
        tam = t;
        tam.remove(u'.');
    } else if (t.count(u'.') > 1) {
        return {D::okunamadi, 0};
    } else {
        const qsizetype nokta = t.indexOf(u'.');
        tam = nokta < 0 ? t : t.left(nokta);
        kesir = nokta < 0 ? QString() : t.mid(nokta + 1);
    }
    const auto rakamMi = [](const QString& s) {
        for (const QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    if ((tam.isEmpty() && kesir.isEmpty()) || !rakamMi(tam) || !rakamMi(kesir))
        return {D::okunamadi, 0};

    qsizetype sifir = 0;
    while (sifir < tam.size() && tam[sifir] == u'0')
        ++sifir;
    tam.remove(0, sifir);
    if (tam.size() > 12) // beyond any bound, and before qint64 could overflow
        return {D::cokBuyuk, 0};
    qint64 kurus = tam.isEmpty() ? 0 : tam.toLongLong() * 100;
    if (kesir.size() > 0)
        kurus += (kesir[0].unicode() - u'0') * 10;
    if (kesir.size() > 1)
        kurus += kesir[1].unicode() - u'0';
    if (kesir.size() > 2 && kesir[2] >= u'5') // halves away from zero
        ++kurus;
    if (kurus > enBuyukTutar)
        return {D::cokBuyuk, 0};
    if (eksi && kurus > 0) {
        if (!eksiOlur)
            return {D::eksi, 0};
        kurus = -kurus;
    }
    return {D::tamam, kurus};
}

qint64 sinirla(qint64 kurus, bool eksiOlur)
{
    return std::clamp(kurus, eksiOlur ? -enBuyukTutar : qint64(0), enBuyukTutar);
}

std::optional<QString> tutarEngeli(qint64 kurus, const QString& ne, bool eksiOlur)
{
    if (kurus > enBuyukTutar)
        return ne + QStringLiteral(" en fazla ") + formatTl(enBuyukTutar) + QStringLiteral(" olabilir.");
    if (eksiOlur && kurus < -enBuyukTutar)
        return ne + QStringLiteral(" en az ") + formatTl(-enBuyukTutar) + QStringLiteral(" olabilir.");
    if (kurus < 0 && !eksiOlur)
        return ne + QStringLiteral(" eksi olamaz.");
    return std::nullopt;
}

std::optional<qint64> tlOku(const QString& metin, bool eksiOlur)
{
    const Okuma o = tutarOku(metin, eksiOlur);
    if (o.durum != Okuma::Durum::tamam)
        return std::nullopt;
    return o.kurus;
}

QString alanMetni(qint64 kurus)
{
    const quint64 mutlak = kurus < 0 ? quint64(0) - quint64(kurus) : quint64(kurus);
    QString metin = kurus < 0 ? QStringLiteral("-") : QString();
    metin += QString::number(mutlak / 100);
    if (mutlak % 100 != 0)
        metin += QLatin1Char(',') + QStringLiteral("%1").arg(mutlak % 100, 2, 10, QLatin1Char('0'));
    return metin;
}

qint64 doygunTopla(qint64 a, qint64 b)
{
    qint64 s = 0;
    if (qAddOverflow(a, b, &s))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return s;
}

qint64 doygunCikar(qint64 a, qint64 b)
{
    qint64 s = 0;
    if (qSubOverflow(a, b, &s))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return s;
}

qint64 doygunCarp(qint64 a, qint64 b)
{
    qint64 s = 0;
    if (qMulOverflow(a, b, &s))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return s;
}

qint64 roundUpTo(qint64 amount, qint64 step)
{
    if (step < 2 || amount < 1)
        return amount;
    const qint64 kalan = amount % step;
    qint64 sonuc = amount;
    if (kalan != 0 && qAddOverflow(amount, step - kalan, &sonuc))
        return amount;
    return sonuc;
}

} // namespace money
