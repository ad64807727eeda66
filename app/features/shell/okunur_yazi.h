#pragma once
// The text colour that reads on a filled surface: white on the dark fills
// of the light looks, a near black on the bright fills of the dark looks
// (their accent, success, warning and purple), whichever contrasts more;
// and a muted text colour lifted just enough to read on its background.

#include <QRgb>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace okunur_yazi {

// The near black that text takes on a bright fill.
inline constexpr QRgb koyu = 0xFF101418;

// Relative luminance as the accessibility guidelines define it.
inline double parlaklik(QRgb c)
{
    const auto kanal = [](int v) {
        const double d = v / 255.0;
        return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

inline QRgb uzerinde(QRgb zemin)
{
    const double z = parlaklik(zemin);
    const double beyazla = 1.05 / (z + 0.05);
    const double koyuyla = (z + 0.05) / (parlaklik(koyu) + 0.05);
    return beyazla >= koyuyla ? 0xFFFFFFFFu : koyu;
}

inline double karsitlik(QRgb a, QRgb b)
{
    const double x = parlaklik(a), y = parlaklik(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The text colour `yazi` moved toward white (on a dark background) or black
// (on a light one) just as far as body text needs to read on `zemin`
// (4.5 : 1); a colour that already reads comes back unchanged.
inline QRgb yeterli(QRgb yazi, QRgb zemin, double esik = 4.5)
{
    if (karsitlik(yazi, zemin) >= esik)
        return yazi;
    const int hedef = parlaklik(zemin) < 0.18 ? 255 : 0;
    QRgb c = yazi;
    for (int adim = 1; adim <= 20 && karsitlik(c, zemin) < esik; ++adim) {
        const auto kat = [&](int v) { return v + (hedef - v) * adim / 20; };
        c = qRgba(kat(qRed(yazi)), kat(qGreen(yazi)), kat(qBlue(yazi)), qAlpha(yazi));
    }
    return c;
}

// The text colour moved as yeterli() moves it until it reads on each of the
// backgrounds (all dark or all light): the error red of a message that sits
// on a window in one place and on a panel in another.
inline QRgb hepsinde(QRgb yazi, std::initializer_list<QRgb> zeminler, double esik = 4.5)
{
    QRgb c = yazi;
    for (int tur = 0; tur < 2; ++tur)
        for (QRgb z : zeminler)
            c = yeterli(c, z, esik);
    return c;
}

} // namespace okunur_yazi
