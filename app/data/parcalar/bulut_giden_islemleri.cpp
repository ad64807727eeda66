#include "data/parcalar/bulut_giden_islemleri.h"

#include "core/saat.h"
#include "data/dare_store.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace BulutGidenIslemleri {

namespace {

// One notice for every outbox change of the current turn of the event
// loop: the timer lives with the store and is started again by each change.
void gidenKutusuSonraBildir(DareStore& d)
{
    static const QString ad = u"bulutGidenKutusuBildirimi"_s;
    auto* t = d.findChild<QTimer*>(ad, Qt::FindDirectChildrenOnly);
    if (!t) {
        t = new QTimer(&d);
        t->setObjectName(ad);
        t->setSingleShot(true);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, &d, [&d] { Q_EMIT d.degisti(); });
    }
    t->start();
}

} // namespace

QString anahtari(const json::Value& giden)
{
    return json::jStr(json::Okuyucu(giden)["anahtar"]);
}

QStringList koy(json::Array& kutu, json::Object giden, qsizetype sinir)
{
    const QString anahtar = anahtari(giden);
    for (auto it = kutu.begin(); it != kutu.end();)
        it = anahtari(*it) == anahtar ? kutu.erase(it) : it + 1;
    kutu.push_back(std::move(giden));
    QStringList gidenler;
    while (kutu.size() > std::size_t(sinir)) {
        gidenler << anahtari(kutu.front());
        kutu.erase(kutu.begin());
    }
    return gidenler;
}

QStringList al(json::Array& kutu, const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki)
{
    QStringList alinanlar;
    for (auto it = kutu.begin(); it != kutu.end();) {
        if (!secilen(*it)) {
            ++it;
            continue;
        }
        alinanlar << anahtari(*it);
        it = kutu.erase(it);
        if (yalnizIlki)
            break;
    }
    return alinanlar;
}

QStringList koy(DareStore& d, json::Object giden, qsizetype sinir)
{
    QStringList gidenler = koy(d.bulutGidenKutusu, std::move(giden), sinir);
    gidenKutusuSonraBildir(d);
    return gidenler;
}

QStringList al(DareStore& d, const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki)
{
    QStringList alinanlar = al(d.bulutGidenKutusu, secilen, yalnizIlki);
    if (!alinanlar.isEmpty())
        gidenKutusuSonraBildir(d);
    return alinanlar;
}

QString qrAnahtari(const QString& istekId)
{
    return u"qr:"_s + istekId;
}

bool cevaplandiMi(const DareStore& d, const QString& anahtar)
{
    return d.bulutCevaplananlar.contains(anahtar);
}

bool cevaplandiYaz(DareStore& d, const QString& anahtar)
{
    if (cevaplandiMi(d, anahtar))
        return false;
    const Tarih simdi = saat::simdi();
    auto& kayit = d.bulutCevaplananlar;
    kayit.removeIf([&simdi](const QString&, const Tarih& t) { return t.usTo(simdi) > cevaplananOmruSn * Tarih::usSaniye; });
    // Oldest first: those beyond the bound go from the front.
    qsizetype fazla = kayit.size() + 1 - cevaplananSiniri;
    if (fazla > 0)
        kayit.removeIf([&fazla](const QString&, const Tarih&) { return fazla-- > 0; });
    kayit.insert(anahtar, simdi);
    gidenKutusuSonraBildir(d);
    return true;
}

} // namespace BulutGidenIslemleri
