#pragma once
// Gives the window and the program's shortcuts the icon of a venue type.
// Windows: the window icon and every .lnk of the desktops, start menus and
// pinned taskbar that starts this executable, through the shell's own COM
// objects. Linux: the window icon and the Icon= line of the desktop entries
// that start this executable. No command line is ever put together from
// paths or names.

#include <QString>
#include <QStringList>

class QWidget;

namespace program_simgesi {

// "<program folder>/data/assets/ikon/<type>.ico" (.png or .svg on Linux,
// whichever exists); empty when there is none.
QString simgeDosyasi(const QString& programKlasoru, const QString& paket);

// Asynchronous; problems only reach the debug log.
void uygula(QWidget* pencere, const QString& paket);

// --- desktop entries (Linux) -------------------------------------------------

// The program an Exec= line starts: its first word, quotes and escapes
// removed.
QString execProgrami(const QString& execDegeri);
// The entry with its Icon= set to `simge` when its Exec= starts `program`;
// the text unchanged otherwise. `degisti` tells whether anything changed.
QString masaustuGirdisiniDuzenle(const QString& icerik, const QString& program, const QString& simge, bool* degisti);
// Rewrites the matching entries under the folders (at any depth); gives the
// number of files changed. Files that cannot be read or written are skipped.
int masaustuGirdileriniGuncelle(const QStringList& klasorler, const QString& program, const QString& simge);

} // namespace program_simgesi
