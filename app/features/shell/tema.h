#pragma once
// The look of the program: the palette of the venue type and brightness,
// turned into one Qt palette and one style sheet for the whole application.
// Widgets read their colours through Tema::renk().

#include "data/moduller.h"
#include "features/shell/dare_renk.h"

#include <QFont>
#include <QPalette>
#include <QString>

enum class Parlaklik { acik, koyu };

// Venue-type flags as the root application derives them from `Paket`.
struct TemaBayraklari
{
    bool multi = false;
    bool net = false;
    bool pool = false;
    bool jova = false;

    // jova for simulator rental, net for the internet café, pool for
    // billiards alone, multi for every mixed type; none for PlayStation.
    static TemaBayraklari paketten(Paket p);
};

class Tema
{
public:
    Tema(Parlaklik parlaklik, const DareRenk& renk) : _parlaklik(parlaklik), _renk(renk) {}

    Parlaklik parlaklik() const { return _parlaklik; }
    const DareRenk& renk() const { return _renk; }

    QPalette palet() const;
    QString stilSayfasi() const;

    // Install as the application's theme; every later Tema::renk() sees it.
    void uygula() const;

    // The palette of the theme in force, or the light base when none has
    // been installed (a widget shown outside the program).
    static const DareRenk& gecerli();
    // Take the installed theme off the application again (tests).
    static void sifirla();

    // "Segoe UI" where the system has it, else the closest Debian fonts.
    static QStringList yaziAileleri();
    // A font of the program's families in logical pixels and weight.
    static QFont yazi(int piksel, int kalinlik = 400, qreal harfAraligi = 0);

private:
    Parlaklik _parlaklik;
    DareRenk _renk;
};

// The preset of a venue look, first match wins: jova, multi, net, pool, ps.
const DareRenk& temaPaleti(Parlaklik parlaklik, const TemaBayraklari& b = {});
Tema zelvantoTheme(Parlaklik parlaklik, const TemaBayraklari& b = {});

// The colours of the theme in force (light base when there is none).
inline const DareRenk& renk() { return Tema::gecerli(); }
