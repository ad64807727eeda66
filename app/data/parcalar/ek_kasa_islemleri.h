#pragma once
// The secondary registers paired with this one, as the settings keep them:
// pairing a new one, and its name, tables and removal as the settings
// screen changes them. Each changes the settings and tells them once; a
// refusal changes and tells nothing.

#include "core/tarih.h"
#include "data/ayar_kayitlari.h"

#include <QString>
#include <QStringList>

#include <optional>

class AppSettings;
class DareStore;

namespace EkKasaIslemleri {

// A new register paired from `adres`: an id of its own from the moment,
// no tables yet, and a new pairing code drawn so the old one cannot pair a
// second register. The event is written to the store, which is told once.
EkDareCihazi eslestir(AppSettings& a, DareStore& d, const QString& ad, const QString& tokenOzeti,
                      const Tarih& simdi, const QString& adres);

std::optional<QString> sil(AppSettings& a, const QString& id);
// The name is trimmed; a blank one leaves the old name (and the settings
// are told, so the screen shows it again).
std::optional<QString> adlandir(AppSettings& a, const QString& id, const QString& ad);
// None: every table.
std::optional<QString> masalariVer(AppSettings& a, const QString& id, const std::optional<QStringList>& masalar);

} // namespace EkKasaIslemleri
