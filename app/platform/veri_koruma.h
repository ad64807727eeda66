#pragma once
// Protection of secrets that must lie on the disk (the cloud account's
// refresh token, later the router's password and the secondary registers'
// keys) for the user who runs the program. On Windows the system's per-user
// data protection does it; elsewhere AES-256-GCM with a random key of this
// user, kept in a file only the user may read in the user's configuration
// folder. Protected bytes carry a prefix of their own, so that bytes written
// before protection existed still read back as they are.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class VeriKoruma
{
public:
    // The key file lies in `anahtarKlasoru`; empty: the user's configuration
    // folder ("zelvanto" under it). Nothing is read or made until the first
    // use.
    explicit VeriKoruma(QString anahtarKlasoru = {});

    // The bytes in protected form (text-safe: a prefix and base64). Nothing
    // when they cannot be protected; the caller then keeps no copy.
    std::optional<QByteArray> koru(QByteArrayView acik) const;
    // The plain bytes again. Bytes without the prefix are taken as plain
    // (a file of an older build); protected bytes that do not open (another
    // user's, a lost key, damage) give nothing.
    std::optional<QByteArray> coz(QByteArrayView veri) const;

    static bool korunmusMu(QByteArrayView veri);

    // The key file's full path (not on Windows).
    QString anahtarDosyasi() const;

private:
    QString _klasor;
};
