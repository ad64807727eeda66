#include "features/shell/dare_renk.h"

DareRenk DareRenk::copyWith(const Degisiklik& d) const
{
    DareRenk r = *this;
    r.ana = d.ana.value_or(ana);
    r.anaAcik = d.anaAcik.value_or(anaAcik);
    r.anaKenar = d.anaKenar.value_or(anaKenar);
    r.anaKoyu = d.anaKoyu.value_or(anaKoyu);
    r.arka = d.arka.value_or(arka);
    r.bar = d.bar.value_or(bar);
    r.menuGrup = d.menuGrup.value_or(menuGrup);
    r.panel = d.panel.value_or(panel);
    r.pencereCubugu = d.pencereCubugu.value_or(pencereCubugu);
    r.menu = d.menu;
    r.menuSecili = d.menuSecili;
    r.menuYazi = d.menuYazi;
    r.hata = hataKirmizi;
    return r;
}

const DareRenk& DareRenk::acik()
{
    static const DareRenk r{
        0xFFEEF1F5, 0xFFFFFFFF, 0xFFF7F8FA, 0xFFE6E9EF, 0xFFD9DEE6, 0xFF9AA3B5, 0xFFE8ECF1,
        0xFF18203A, 0xFF5B6478, 0xFF2F5BEA, 0xFFE6ECFF, 0xFF1E3FA8, 0xFFC9D6FF, 0xFF1B2333,
        0xFFA9B3C7, 0xFF273147, 0xFF6E7A92, 0xFFB4440C, 0xFFFFF0E3, 0xFFF2C29F, 0xFF0F7A4A,
        0xFFE3F5EC, 0xFFA9DEC3, 0xFF6D28D9, 0xFFF0EAFF, 0xFFD9CCFF, hataKirmizi, 0xFF9AA3B5};
    return r;
}

const DareRenk& DareRenk::koyu()
{
    static const DareRenk r{
        0xFF12161F, 0xFF1A202C, 0xFF161B25, 0xFF0E1219, 0xFF2B3343, 0xFF4A5468, 0xFF232A38,
        0xFFE6EAF2, 0xFF9AA4B8, 0xFF5B83FF, 0xFF1E2A4A, 0xFFA9BEFF, 0xFF34477A, 0xFF0E1219,
        0xFF8E99AF, 0xFF1D2433, 0xFF5E6982, 0xFFFF9A5C, 0xFF3A2416, 0xFF5A3420, 0xFF3CCB8A,
        0xFF123226, 0xFF22573F, 0xFFB79BFF, 0xFF2A2142, 0xFF4A3A78, hataKirmizi, 0xFF6B7385};
    return r;
}

// Each preset is a base with a handful of colours replaced; unset fields
// keep the base.
#define DARE_PRESET(ad, taban, ...)                                  \
    const DareRenk& DareRenk::ad()                                   \
    {                                                                \
        static const DareRenk r = taban().copyWith(Degisiklik{__VA_ARGS__}); \
        return r;                                                    \
    }

// Order of the fields: ana, anaAcik, anaKenar, anaKoyu, arka, bar, menuGrup,
// panel, pencereCubugu, menu, menuSecili, menuYazi.
DARE_PRESET(psAcik, acik, {}, {}, {}, {}, 0xFFE9EFFB, 0xFFF4F7FE, 0xFF7F8FBE, {}, 0xFFDCE5F8,
            0xFF13214A, 0xFF223672, 0xFFB9C6E8)
DARE_PRESET(psKoyu, koyu, {}, {}, {}, {}, 0xFF10162A, 0xFF141B31, {}, 0xFF18203A, {},
            0xFF0A1024, 0xFF1A2550, 0xFF93A3CF)
DARE_PRESET(poolAcik, acik, 0xFFA16207, 0xFFFDF3D8, 0xFFEBD08F, 0xFF7A4A05, 0xFFF2F0E6, 0xFFF9F8F2,
            0xFF7FA191, {}, 0xFFE6E2CF, 0xFF0F2A1F, 0xFF1C4232, 0xFFB9D3C6)
DARE_PRESET(poolKoyu, koyu, 0xFFEAB308, 0xFF342A10, 0xFF5C4A14, 0xFFFDE68A, 0xFF101712, 0xFF141D17,
            0xFF6E8C7E, 0xFF18221B, {}, 0xFF09140F, 0xFF173025, 0xFF9DBBAC)
DARE_PRESET(netAcik, acik, 0xFF0E7C86, 0xFFD9F1F2, 0xFFA8DADE, 0xFF0A5A62, 0xFFE3F2F2, 0xFFF1F9F9,
            0xFF7FB0B6, {}, 0xFFD3EAEB, 0xFF083238, 0xFF125058, 0xFFA9D2D6)
DARE_PRESET(netKoyu, koyu, 0xFF3FBFC9, 0xFF12353A, 0xFF235A61, 0xFF9FE3E8, 0xFF0C191B, 0xFF102022,
            0xFF6F9096, 0xFF132527, {}, 0xFF061416, 0xFF15363B, 0xFF8EB8BD)
DARE_PRESET(multiAcik, acik, 0xFF6D28D9, 0xFFEFE7FF, 0xFFD8C8FF, 0xFF4C1D95, 0xFFF0ECFA, 0xFFF8F6FD,
            0xFF9586C4, {}, 0xFFE4DDF6, 0xFF221548, 0xFF34236B, 0xFFCABFEC)
DARE_PRESET(multiKoyu, koyu, 0xFFA78BFA, 0xFF2A2145, 0xFF4A3A78, 0xFFD9CCFF, 0xFF15111F, 0xFF191426,
            0xFF7A6DA6, 0xFF1E182C, {}, 0xFF110C20, 0xFF241B42, 0xFFA99CD0)
DARE_PRESET(jovaAcik, acik, 0xFFC2410C, 0xFFFFEEE3, 0xFFF6C3A3, 0xFF9A3412, 0xFFF3F0ED, {},
            0xFF8C97AD, {}, {}, 0xFF1B2333, 0xFF2A3346, 0xFFD5DBE8)
DARE_PRESET(jovaKoyu, koyu, 0xFFFF8A4C, 0xFF3A2416, 0xFF5A3420, 0xFFFFC29F, {}, {},
            0xFF6E7A92, {}, {}, 0xFF111723, 0xFF222B3C, 0xFFB4BDD0)

#undef DARE_PRESET
