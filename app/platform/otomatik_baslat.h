#pragma once
// The program starts with the user's session: the registry's Run value on
// Windows, an XDG autostart entry elsewhere. Written at every start.

#include <QString>

#include <optional>

namespace otomatik_baslat {

// Writes the entry for the given executable; the error's text on failure.
// Linux: "<config>/autostart/zelvanto-dare.desktop" (config folder
// injectable for tests).
std::optional<QString> yaz(const QString& programYolu, const QString& ayarKlasoru = QString());

} // namespace otomatik_baslat
