#include "data/net/izleme.h"

#include <QCoreApplication>
#include <QTimer>

namespace izleme {

bool guncellemeAdresiGecerli(const QString& adres)
{
    return adres.startsWith(QLatin1String("https://")) || adres == magazaGuncellemeleri;
}

} // namespace izleme

Izleme::Izleme(QObject* ust) : QObject(ust) {}

Izleme* Izleme::program()
{
    static Izleme* tek = [] {
        auto* i = new Izleme(QCoreApplication::instance());
        return i;
    }();
    return tek;
}

QString Izleme::surumKismi(const QString& surum)
{
    return surum.section(QLatin1Char('+'), 0, 0);
}

void Izleme::kuruluSurum(std::function<void(const QString&)> bitince)
{
    QTimer::singleShot(0, this, [bitince] {
        QString s = QCoreApplication::applicationVersion();
        if (s.isEmpty())
            s = QStringLiteral(DARE_SURUMU);
        bitince(surumKismi(s));
    });
}

void Izleme::guncellemeDenetle(DenetimBitince bitince)
{
    QTimer::singleShot(0, this, [bitince] { bitince(std::nullopt, baglantiYok); });
}
