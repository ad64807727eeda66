#pragma once
// The venue-wide rules of the PC agents: cleaning up after a session,
// programs to close or ban, the opening announcement and the limits of
// temperature and load that raise a warning.

#include "core/json.h"

#include <QString>
#include <QStringList>

struct PcKurallari
{
    // Clean up when a session ends; the three flags below say what.
    bool temizlik = false;
    // Close the browsers, delete their history and saved logins.
    bool tarayici = true;
    bool indirilenler = false;
    // Everything on the desktop except shortcuts.
    bool masaustu = false;
    // Lower-case executable names to close when a session ends.
    QStringList sonlandir;
    // Lower-case executable names that may not run.
    QStringList yasakli;
    QString duyuru;
    bool duyuruAcik = false;
    // Limits; 0 switches a check off. °C 0..120, percent 0..100.
    qint64 isiSiniri = 90;
    qint64 cpuSiniri = 95;
    qint64 ramSiniri = 95;

    // The program names in what the cashier typed into a list: one per
    // line, comma or semicolon, lower case, with ".exe", each once.
    static QStringList listele(const QString& metin);

    json::Object toJson() const;
    static PcKurallari fromJson(const json::Object& o);

    bool operator==(const PcKurallari&) const = default;
};
