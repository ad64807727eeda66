#pragma once
// Where the register's sounds live: the asset folder beside the program and
// the temporary folder the spoken clips are copied into before playing.

#include <QString>

namespace ses {

// "data/assets/ses" beside the running executable.
QString varlikKlasoru();

// "zelvanto_konusma" in the system's temporary folder, made on first use in
// the run and remembered; empty when it cannot be made (then nothing speaks).
QString konusmaKlasoru();

// The warning clip "uyari.wav" of the asset folder, looked up once per run;
// empty when the file is not there.
QString uyariDosyasi();

// Points the asset folder and the temporary folder elsewhere (an empty text
// keeps the program's own) and forgets every folder and file looked up so far.
void klasorleriAyarla(const QString& varlik, const QString& gecici);

} // namespace ses
