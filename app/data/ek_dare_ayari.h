#pragma once
// This PC's pairing as a secondary register, kept in its own file in the
// data folder: "ek_dare.json", or "ek_dare_deneme.json" when the
// environment variable ZELVANTO_EK_DARE is "1" (test mode).

#include <QString>

#include <optional>

struct EkDareAyari
{
    QString adres;
    QString token;
    QString ad;      // this register's name
    QString isletme; // the venue's name

    // The pairing, an empty one in test mode without a file, or nothing
    // (not a secondary register, or the file cannot be read).
    static std::optional<EkDareAyari> oku(const QString& veriKlasoru);
};
