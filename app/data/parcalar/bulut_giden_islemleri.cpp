#include "data/parcalar/bulut_giden_islemleri.h"

#include "core/saat.h"
#include "data/dare_store.h"

#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
    return CevaplananIstekler::qrOneki.toString() + istekId;
}

QString wuzAnahtari(const QString& istekId)
{
    return u"wuz:"_s + istekId;
}

bool cevaplandiMi(const DareStore& d, const QString& anahtar)
{
    return d.bulutCevaplananlar.contains(anahtar);
}

bool cevaplandiYaz(DareStore& d, const QString& anahtar)
{
    if (cevaplandiMi(d, anahtar))
        return false;
    auto& kayit = d.bulutCevaplananlar;
    // Oldest first: those beyond the bound go from the front.
    kayit.bastanAt(kayit.size() + 1 - cevaplananSiniri);
    kayit.ekle({anahtar, saat::simdi()});
    gidenKutusuSonraBildir(d);
    return true;
}

void listelenenleriIsle(DareStore& d, const QString& onEk, const QSet<QString>& listelenenler, bool butun)
{
    const Tarih simdi = saat::simdi();
    QSet<QString> bekleyenler;
    if (butun)
        for (const json::Value& g : d.bulutGidenKutusu)
            bekleyenler.insert(anahtari(g));
    // The kind's own list: the other kind's answers are never in the way.
    CevaplananTuru& kayit = d.bulutCevaplananlar.tur(CevaplananIstekler::turu(onEk));
    // What each answer of the kind takes, in the record's order: a new time
    // (one taken in before and not yet written, or now), or it goes.
    struct Is
    {
        QString anahtar;
        std::optional<Tarih> zaman; // none: it goes
    };
    std::vector<Is> isler;
    for (const CevaplananIstek& c : kayit) {
        if (!c.anahtar.startsWith(onEk))
            continue;
        const std::optional<Tarih> yeni = kayit.yeniZamani(c.anahtar);
        const qint64 yasSn = yeni.value_or(c.zaman).secsTo(simdi);
        const bool listede = listelenenler.contains(c.anahtar);
        // Listed an hour after its time, or answered under a clock that was
        // ahead: its age counts from now.
        if ((listede && yasSn >= cevaplananTazelemeSn) || yasSn < 0)
            isler.push_back({c.anahtar, simdi});
        else if (butun && !listede && yasSn > cevaplananOmruSn && !bekleyenler.contains(c.anahtar))
            isler.push_back({c.anahtar, std::nullopt});
        else if (yeni)
            isler.push_back({c.anahtar, yeni});
    }
    if (isler.empty())
        return;
    // Those given a new time move to the end, so the front stays the oldest.
    // One that moves or goes from between kept answers leaves an empty place
    // behind, which the change log takes as one item replaced (and the moved
    // answer appended), never the list again; one that stands first goes as
    // a drop from the front. Once one does not fit this poll's share, the
    // rest wait: their new times are held.
    constexpr qsizetype bosYerBoyu = 24; // "[position,{}]," at most
    qsizetype kalan = cevaplananPoldaYazilan;
    bool doldu = false;
    bool degisti = false;
    std::string metin;
    for (const Is& is : isler) {
        if (!doldu) {
            qsizetype boy = kayit.ondeMi(is.anahtar) ? 0 : bosYerBoyu;
            if (is.zaman) {
                metin.clear();
                json::yaz(CevaplananIstek{is.anahtar, *is.zaman}.toJson(), metin);
                boy += qsizetype(metin.size()) + 1;
            }
            doldu = boy > kalan;
            kalan -= boy;
        }
        if (doldu) {
            if (is.zaman)
                kayit.yeniZamanVer(is.anahtar, *is.zaman);
            continue;
        }
        if (is.zaman)
            kayit.tasi(is.anahtar, *is.zaman);
        else
            kayit.cikar(is.anahtar);
        degisti = true;
    }
    if (!degisti)
        return;
    kayit.yerleriSinirla(cevaplananYerSiniri);
    gidenKutusuSonraBildir(d);
}

} // namespace BulutGidenIslemleri
