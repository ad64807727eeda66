#pragma once
// This PC's pairing as a secondary register, kept in its own file in the
// data folder: "ek_dare.json", or "ek_dare_deneme.json" when the
// environment variable ZELVANTO_EK_DARE is "1" (test mode). The token lies
// there protected for this user; a file of an older build that holds it
// plain still reads.

#include "core/json.h"
#include "platform/veri_koruma.h"

#include <QString>

#include <optional>

struct EkDareAyari
{
    QString adres;
    QString token;
    QString ad;      // this register's name
    QString isletme; // the venue's name

    bool eslesti() const { return !adres.isEmpty() && !token.isEmpty(); }

    // Whether test mode is on.
    static bool deneme();
    static QString dosyaYolu(const QString& veriKlasoru);

    // The pairing, an empty one in test mode without a file, or nothing
    // (not a secondary register, or the file cannot be read).
    static std::optional<EkDareAyari> oku(const QString& veriKlasoru, const VeriKoruma& koruma = VeriKoruma());
    // Replaces the file; false when it could not be written whole (or the
    // token could not be protected).
    bool yaz(const QString& veriKlasoru, const VeriKoruma& koruma = VeriKoruma()) const;
    // Removes the file, if there is one; errors are ignored.
    static void sil(const QString& veriKlasoru);

    // The file's object, the token as given (the writer protects it).
    json::Object toJson() const;
};
