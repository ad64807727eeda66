#include "platform/otomatik_baslat.h"

#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace otomatik_baslat {

std::optional<QString> yaz(const QString& programYolu, const QString& ayarKlasoru)
{
#ifdef Q_OS_WIN
    Q_UNUSED(ayarKlasoru);
    QSettings kayit(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                    QSettings::NativeFormat);
    kayit.setValue(QStringLiteral("zelvantoDare"), QLatin1Char('"') + QDir::toNativeSeparators(programYolu) + QLatin1Char('"'));
    kayit.sync();
    if (kayit.status() != QSettings::NoError)
        return QStringLiteral("kayıt defterine yazılamadı");
    return std::nullopt;
#else
    const QString kok = ayarKlasoru.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                              : ayarKlasoru;
    QDir klasor(kok);
    if (!klasor.mkpath(QStringLiteral("autostart")))
        return QStringLiteral("autostart klasörü açılamadı: ") + kok;
    // The path goes into Exec quoted as the desktop-entry format wants,
    // with its reserved characters escaped, never through a shell string.
    QString yol = programYolu;
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('`'), QLatin1Char('$')})
        yol.replace(c, QLatin1Char('\\') + c);
    yol.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QSaveFile dosya(klasor.filePath(QStringLiteral("autostart/zelvanto-dare.desktop")));
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Text))
        return dosya.errorString();
    const QString metin = QStringLiteral("[Desktop Entry]\nType=Application\nName=zelvanto Dare\nExec=\"") + yol
                          + QStringLiteral("\"\nX-GNOME-Autostart-enabled=true\n");
    dosya.write(metin.toUtf8());
    if (!dosya.commit())
        return dosya.errorString();
    return std::nullopt;
#endif
}

} // namespace otomatik_baslat
