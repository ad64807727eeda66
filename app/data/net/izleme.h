#pragma once
// Error reports and the update check. Until the version record in the cloud
// is reached, the check answers as it does without a network; the installed
// version is the program's own.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A version newer than the installed one and where to download it.
struct YeniSurum
{
    QString surum;
    QString adres;
};

namespace izleme {

// The Windows Store's page of downloads and updates.
inline const QString magazaGuncellemeleri = QStringLiteral("ms-windows-store://downloadsandupdates");

// Only secure web addresses and the store's own page may be opened.
bool guncellemeAdresiGecerli(const QString& adres);

} // namespace izleme

class Izleme : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Izleme)

public:
    explicit Izleme(QObject* ust = nullptr);

    // The one instance of the run, made on first use.
    static Izleme* program();

    static inline const QString baglantiYok =
        QStringLiteral("İnternete bağlanılamadı. Bağlantını kontrol edip yeniden dene.");

    // The installed version without its build part (the text before "+").
    virtual void kuruluSurum(std::function<void(const QString&)> bitince);
    // A newer version, or nothing; and the failure's sentence, if any.
    using DenetimBitince = std::function<void(const std::optional<YeniSurum>&, const std::optional<QString>&)>;
    virtual void guncellemeDenetle(DenetimBitince bitince);

    // "1.4.0+g1a2b" → "1.4.0".
    static QString surumKismi(const QString& surum);
};
