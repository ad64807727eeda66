// One scan of the venue's network: the SSDP search and the PlayStation
// sweep side by side, then the description fetches (in parallel across
// devices, one after another per device), then the television probes.
// Nothing here fails the scan; a probe that fails leaves fewer or thinner
// results.

#include "data/net/ag_istek.h"
#include "data/net/ag_tarayici.h"
#include "data/net/udp_soketi.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Getirildi = std::function<void(std::optional<QString>)>;

// A GET of a short text from a device: none on any failure, a status above
// 399 or a body over the limit.
void getir(const QString& adres, const QString& cihazIp, std::chrono::milliseconds sure, qint64 enCok,
           Getirildi bitince)
{
    const QUrl u(adres);
    if (!u.isValid() || (u.scheme() != u"http"_s && u.scheme() != u"https"_s) || u.host().isEmpty()) {
        QTimer::singleShot(0, [bitince = std::move(bitince)] { bitince(std::nullopt); });
        return;
    }
    ag_istek::Istek r;
    r.adres = u;
    r.baglanti = std::chrono::seconds(3);
    r.bas = sure;
    r.govdeSuresi = sure;
    r.enCokGovde = enCok;
    r.kendiSertifikasi = cihazIp;
    ag_istek::gonder(r, [bitince = std::move(bitince)](const ag_istek::Cevap& c) {
        if (c.hata || c.durum > 399 || c.durum == 0)
            return bitince(std::nullopt);
        QStringDecoder d(QStringDecoder::Utf8);
        bitince(QString(d.decode(c.govde)));
    });
}

// The state of one scan, shared by its asynchronous steps.
struct Tarama
{
    QPointer<QObject> baglam;
    YerelAgTarayici::Ayar ayar;
    std::chrono::milliseconds sure{};
    AgTarayici::Sonuc bitince;
    QMap<QString, ag_tarayici::AgCihazi> sonuclar;
    QMap<QString, QStringList> aciklamalar;
    int bekleyen = 0;

    ag_tarayici::AgCihazi& sonuc(const QString& ip)
    {
        auto it = sonuclar.find(ip);
        if (it == sonuclar.end()) {
            ag_tarayici::AgCihazi c;
            c.ip = ip;
            it = sonuclar.insert(ip, c);
        }
        return *it;
    }
};
using TaramaP = std::shared_ptr<Tarama>;

void ssdp(const TaramaP& t, std::function<void()> bitti)
{
    auto* soket = new UdpSoketi(t->baglam);
    soket->gelince = [t](const QString& ip, const QByteArray& veri) {
        const QHash<QString, QString> b = ag_tarayici::ssdpBasliklari(veri);
        ag_tarayici::AgCihazi& c = t->sonuc(ip);
        QString tur = b.value(u"st"_s);
        if (tur.isEmpty())
            tur = b.value(u"nt"_s);
        if (!tur.isEmpty() && !c.servisler.contains(tur))
            c.servisler.append(tur);
        if (const QString s = b.value(u"server"_s); !s.isEmpty())
            c.sunucu = s;
        if (const auto yer = b.constFind(u"location"_s); yer != b.cend()) {
            QStringList& l = t->aciklamalar[ip];
            if (!l.contains(*yer))
                l.append(*yer);
            if (c.aciklamaAdresi.isEmpty())
                c.aciklamaAdresi = *yer;
        }
    };
    if (soket->ac(2)) {
        const QHostAddress grup(t->ayar.cokluGrup);
        for (const QString& hedef : {u"ssdp:all"_s, u"urn:dial-multiscreen-org:service:dial:1"_s,
                                     u"urn:schemas-upnp-org:device:MediaRenderer:1"_s})
            soket->gonder(ag_tarayici::ssdpIstegi(hedef), grup, t->ayar.ssdpPortu);
    }
    QTimer::singleShot(t->sure, soket, [soket, bitti = std::move(bitti)] {
        soket->kapat();
        soket->deleteLater();
        bitti();
    });
}

void playstation(const TaramaP& t, const QStringList& kendi, std::function<void()> bitti)
{
    auto* soket = new UdpSoketi(t->baglam);
    soket->gelince = [t](const QString& ip, const QByteArray& veri) {
        const auto cevap = ag_tarayici::psCevabi(veri);
        if (!cevap)
            return;
        ag_tarayici::AgCihazi& c = t->sonuc(ip);
        c.psDurumu = cevap->first;
        if (!cevap->second.isEmpty())
            c.cihazAdi = cevap->second;
        c.uretici = u"Sony"_s;
    };
    if (soket->ac()) {
        const QStringList hedefler = ag_tarayici::psHedefleri(kendi, t->ayar.genelYayin);
        const QByteArray istek = ag_tarayici::psIstegi();
        const QList<quint16> portlar = t->ayar.psPortlari;
        // Three passes, each to every target without waiting for answers.
        for (int gecis = 0; gecis < 3; ++gecis)
            QTimer::singleShot(t->ayar.psAraligi * gecis, soket, [soket, hedefler, istek, portlar] {
                for (const QString& h : hedefler) {
                    const QHostAddress a(h);
                    for (const quint16 p : portlar)
                        soket->gonder(istek, a, p);
                }
            });
    }
    QTimer::singleShot(t->sure, soket, [soket, bitti = std::move(bitti)] {
        soket->kapat();
        soket->deleteLater();
        bitti();
    });
}

// The device's description addresses, one after another, until one names it.
void aciklamaDene(const TaramaP& t, const QString& ip, QStringList kalan, std::function<void()> bitti)
{
    if (kalan.isEmpty())
        return bitti();
    const QString adres = kalan.takeFirst();
    getir(adres, ip, std::chrono::seconds(4), t->ayar.enCokGovde,
          [t, ip, adres, kalan, bitti](std::optional<QString> govde) {
              if (!t->baglam)
                  return;
              if (govde) {
                  const QMap<QString, QString> a = ag_tarayici::aciklamaOku(*govde);
                  if (!a.value(u"friendlyName"_s).isEmpty() || !a.value(u"manufacturer"_s).isEmpty()) {
                      ag_tarayici::AgCihazi& c = t->sonuc(ip);
                      ag_tarayici::uygula(c, a);
                      c.aciklamaAdresi = adres;
                      return bitti();
                  }
              }
              aciklamaDene(t, ip, kalan, bitti);
          });
}

void tvSor(const TaramaP& t, const QString& ip, std::function<void()> bitti)
{
    const QString taban = u"http://"_s + ip + u':';
    getir(taban + QString::number(t->ayar.samsungPortu) + u"/api/v2/"_s, ip, std::chrono::seconds(2),
          t->ayar.enCokGovde, [t, ip, taban, bitti](std::optional<QString> govde) {
              if (!t->baglam)
                  return;
              if (govde && ag_tarayici::samsungCevabi(t->sonuc(ip), *govde))
                  return bitti();
              getir(taban + QString::number(t->ayar.castPortu) + u"/setup/eureka_info?params=name,device_info"_s,
                    ip, std::chrono::seconds(2), t->ayar.enCokGovde, [t, ip, bitti](std::optional<QString> g) {
                        if (!t->baglam)
                            return;
                        if (g)
                            ag_tarayici::castCevabi(t->sonuc(ip), *g);
                        bitti();
                    });
          });
}

// Runs `adim` for each address at once and `sonra` when all have ended.
void hepsi(const QStringList& adresler, const std::function<void(const QString&, std::function<void()>)>& adim,
           std::function<void()> sonra)
{
    if (adresler.isEmpty())
        return sonra();
    auto kalan = std::make_shared<qsizetype>(adresler.size());
    for (const QString& ip : adresler)
        adim(ip, [kalan, sonra] {
            if (--*kalan == 0)
                sonra();
        });
}

void bitir(const TaramaP& t)
{
    if (!t->baglam)
        return;
    QList<ag_tarayici::AgCihazi> l = t->sonuclar.values();
    t->bitince(ag_tarayici::tamamla(std::move(l), YerelAgTarayici::_bilinen()));
}

void tvAsamasi(const TaramaP& t)
{
    QStringList sorulacak;
    for (const ag_tarayici::AgCihazi& c : t->sonuclar)
        if (!c.ps() && (c.cihazAdi.isEmpty() || c.uretici.isEmpty()))
            sorulacak.append(c.ip);
    hepsi(
        sorulacak, [t](const QString& ip, std::function<void()> b) { tvSor(t, ip, std::move(b)); },
        [t] { bitir(t); });
}

void aciklamaAsamasi(const TaramaP& t)
{
    QStringList adresler;
    for (auto it = t->aciklamalar.cbegin(); it != t->aciklamalar.cend(); ++it)
        if (!it->isEmpty())
            adresler.append(it.key());
    hepsi(
        adresler,
        [t](const QString& ip, std::function<void()> b) {
            aciklamaDene(t, ip, ag_tarayici::aciklamaSirasi(t->aciklamalar.value(ip), t->ayar.enCokAciklama),
                         std::move(b));
        },
        [t] { tvAsamasi(t); });
}

} // namespace

YerelAgTarayici::YerelAgTarayici() : YerelAgTarayici(Ayar{}) {}

YerelAgTarayici::YerelAgTarayici(Ayar ayar) : _ayar(std::move(ayar)), _baglam(std::make_unique<QObject>()) {}

YerelAgTarayici::~YerelAgTarayici() = default;

YerelAgTarayici::YerelAgTarayici(YerelAgTarayici&& o) noexcept
    : AgTarayici(), _ayar(std::move(o._ayar)), _baglam(std::make_unique<QObject>())
{
}

QHash<QString, ag_tarayici::AgCihazi>& YerelAgTarayici::_bilinen()
{
    static QHash<QString, ag_tarayici::AgCihazi> b;
    return b;
}

void YerelAgTarayici::tara(std::chrono::milliseconds sure, Sonuc bitince)
{
    auto t = std::make_shared<Tarama>();
    t->baglam = _baglam.get();
    t->ayar = _ayar;
    t->sure = sure;
    t->bitince = std::move(bitince);
    QStringList kendi;
    if (_ayar.kendiAdresler) {
        kendi = *_ayar.kendiAdresler;
    } else {
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (!a.isLoopback() && !a.isLinkLocal() && a.protocol() == QAbstractSocket::IPv4Protocol)
                kendi.append(a.toString());
    }
    auto kalan = std::make_shared<int>(2);
    const auto biri = [t, kalan] {
        if (--*kalan == 0)
            aciklamaAsamasi(t);
    };
    ssdp(t, biri);
    playstation(t, kendi, biri);
}
