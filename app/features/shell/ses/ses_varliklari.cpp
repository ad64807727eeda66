#include "features/shell/ses/ses_varliklari.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// Touched only on the event loop: the speech worker gets finished paths.
QString varlikKoku;
QString geciciKoku;
std::optional<QString> konusma;
std::optional<QString> uyari;

} // namespace

namespace ses {

QString varlikKlasoru()
{
    if (!varlikKoku.isEmpty())
        return varlikKoku;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/assets/ses"));
}

QString konusmaKlasoru()
{
    if (!konusma) {
        const QString kok = geciciKoku.isEmpty() ? QDir::tempPath() : geciciKoku;
        const QString yol = QDir(kok).filePath(QStringLiteral("zelvanto_konusma"));
        // A failure is not remembered: a later utterance may find the folder makeable.
        if (!QDir().mkpath(yol))
            return QString();
        konusma = yol;
    }
    return *konusma;
}

QString uyariDosyasi()
{
    if (!uyari) {
        const QString yol = QDir(varlikKlasoru()).filePath(QStringLiteral("uyari.wav"));
        uyari = QFileInfo(yol).isFile() ? yol : QString();
    }
    return *uyari;
}

void klasorleriAyarla(const QString& varlik, const QString& gecici)
{
    varlikKoku = varlik;
    geciciKoku = gecici;
    konusma.reset();
    uyari.reset();
}

} // namespace ses
