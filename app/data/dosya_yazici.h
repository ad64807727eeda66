#pragma once
// Whole-file writes that never leave a half-written file under the real name:
// the text goes into the name + ".yaziliyor", is flushed to the disk and then
// replaces the real file by one rename.

#include <QString>

class QFile;

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dosya {

// The writing copy of a file.
QString yaziliyorAdi(const QString& yol);

// Writes the pieces one after the other through the writing copy. Empty on
// success, else the error's text (the real file is then as it was); kod
// gets the failure's error code.
std::optional<QString> guvenliYaz(const QString& yol, const std::vector<std::string_view>& parcalar,
                                  int* kod = nullptr);
std::optional<QString> guvenliYaz(const QString& yol, std::string_view metin, int* kod = nullptr);

// Copies a file over another through the other's writing copy, a piece at a
// time: the file is never held whole.
std::optional<QString> guvenliKopyala(const QString& kaynak, const QString& hedef);

// Makes hedef name the same content as kaynak. Our files are only ever
// replaced by a rename, never changed in place, so a second link to the
// same file is as good as a copy and costs nothing; where links are not
// possible it falls back to a copy. Goes through hedef's writing copy too.
std::optional<QString> baglaYaDaKopyala(const QString& kaynak, const QString& hedef);

// The bytes written to f reach the disk (flush and fsync).
bool indir(QFile& f);
// Renames gecici over yol (replacing it) and makes the rename durable;
// gecici is removed when that fails.
std::optional<QString> tasi(const QString& gecici, const QString& yol);
// Makes the removal or rename of a file in yol's folder durable.
void klasorunuIndir(const QString& yol);

// For tests: while set, a rename onto a path for which it gives a text fails
// with that text, as when another program holds the target file open. May
// be set while the keeper's workers run.
using TasimaEngeli = std::function<std::optional<QString>(const QString& hedef)>;
void tasimaEngeliKoy(TasimaEngeli engel);

// The error code of the last failed file call of this thread.
int sonHataKodu();
// Whether a failed write's code says there is no room for it: a full disk,
// a full quota, a file that may grow no further.
bool yerYokMu(int kod);
// Why a write failed, in words: "Diskte yer kalmadı" for a full disk,
// else the system's own text (or the file's, when the code says nothing).
QString yazmaNedeni(int kod, const QFile& f);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> oku(const QString& yol);

} // namespace dosya
