#include "platform/adres_ac.h"

#include <QDesktopServices>
#include <QUrl>

namespace adres_ac {

bool gecerli(const QString& adres)
{
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool ac(const QString& adres)
{
    if (!gecerli(adres))
        return false;
    return QDesktopServices::openUrl(QUrl(adres, QUrl::StrictMode));
}

bool webGecerli(const QString& adres)
{
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty();
}

bool webAc(const QString& adres)
{
    if (!webGecerli(adres))
        return false;
    return QDesktopServices::openUrl(QUrl(adres, QUrl::StrictMode));
}

} // namespace adres_ac
