#pragma once
// The 28 named colours every screen paints with, and the light/dark preset
// of each venue look. Screens ask for colours by role, never fixed values.

#include <QColor>
#include <QRgb>

#include <optional>

struct DareRenk
{
    QRgb arka, panel, bar, pencereCubugu, kenar, kenarKoyu, dolgu, yazi, yaziSoluk,
        ana, anaAcik, anaKoyu, anaKenar, menu, menuYazi, menuSecili, menuGrup,
        uyari, uyariAcik, uyariKenar, basari, basariAcik, basariKenar,
        mor, morAcik, morKenar, hata, silik;

    // Colours a look may replace; the menu colours always come with it.
    struct Degisiklik
    {
        std::optional<QRgb> ana, anaAcik, anaKenar, anaKoyu, arka, bar, menuGrup, panel, pencereCubugu;
        QRgb menu, menuSecili, menuYazi;
    };
    // A copy with the given colours replaced; `hata` is always the one red.
    DareRenk copyWith(const Degisiklik& d) const;

    // Shorthand for painting: c(renk.ana).
    static QColor c(QRgb r) { return QColor::fromRgba(r); }

    static constexpr QRgb hataKirmizi = 0xFFE0443E;

    static const DareRenk& acik();   // light base
    static const DareRenk& koyu();   // dark base
    static const DareRenk& psAcik();
    static const DareRenk& psKoyu();
    static const DareRenk& poolAcik();
    static const DareRenk& poolKoyu();
    static const DareRenk& netAcik();
    static const DareRenk& netKoyu();
    static const DareRenk& multiAcik();
    static const DareRenk& multiKoyu();
    static const DareRenk& jovaAcik();
    static const DareRenk& jovaKoyu();

    friend bool operator==(const DareRenk&, const DareRenk&) = default;
};
