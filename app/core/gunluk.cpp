#include "core/gunluk.h"

#include <QDebug>

namespace gunluk {
namespace {
std::function<void(const QString&)> g_dinleyici;
}

void yaz(QStringView etiket, const QString& mesaj)
{
    const QString satir = QLatin1Char('[') + etiket.toString() + QLatin1String("] ") + mesaj;
    if (g_dinleyici)
        g_dinleyici(satir);
    else
        qDebug().noquote() << satir;
}

void dinleyiciAyarla(std::function<void(const QString&)> dinleyici)
{
    g_dinleyici = std::move(dinleyici);
}

} // namespace gunluk
