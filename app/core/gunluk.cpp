#include "core/gunluk.h"

#include <QDebug>

#include <mutex>

namespace gunluk {
namespace {
// Workers write lines too: the listener is called under the lock, one line
// at a time, and once it is replaced no call to the old one is under way.
// Recursive, so that a listener that itself writes a line does not hang.
std::recursive_mutex g_kilit;
std::function<void(const QString&)> g_dinleyici;
} // namespace

void yaz(QStringView etiket, const QString& mesaj)
{
    const QString satir = QLatin1Char('[') + etiket.toString() + QLatin1String("] ") + mesaj;
    const std::lock_guard<std::recursive_mutex> kilit(g_kilit);
    if (g_dinleyici)
        g_dinleyici(satir);
    else
        qDebug().noquote() << satir;
}

void dinleyiciAyarla(std::function<void(const QString&)> dinleyici)
{
    const std::lock_guard<std::recursive_mutex> kilit(g_kilit);
    g_dinleyici = std::move(dinleyici);
}

} // namespace gunluk
