#pragma once
// What the data-file keeper's source files share: the names of its files
// and a few small helpers.

#include "core/tarih.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <string_view>

namespace kalici_kayit_ic {

inline const QString veriAdi = QStringLiteral("veri.json");
inline const QString oncekiAdi = QStringLiteral("veri.onceki.json");
inline const QString yedekKlasorAdi = QStringLiteral("yedekler");

// "YYYY-MM-DD", the name of a day's backup.
QString tarihAdi(const Tarih& an);
// The backups in a folder, newest first by modification time.
QStringList yedekListesi(const QString& klasor);
// A name from a path written with either kind of slash.
QString dosyaAdi(const QString& yol);
// A short write is no error yet: the next one fails and says why (a full
// disk, a file grown too large). kod gets the failure's error code.
bool tamYaz(QFile& f, std::string_view p, int* kod = nullptr);
// A file mapped to be read once through: the pages of its first kadar bytes
// go back to the system (they are the file's, read again if touched).
void okunaniBirak(std::string_view eslenen, std::size_t kadar);

} // namespace kalici_kayit_ic
