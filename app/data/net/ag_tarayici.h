#pragma once
// The local-network scan as its users see it: one call that looks for a
// few seconds and yields the devices that answered. The scanner itself is
// made at start-up; until one is set there is none, and a caller treats
// that as a scan that failed.

#include <QHash>
#include <QList>
#include <QObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ag_tarayici {

// One device that answered a scan. Every text comes from the device and is
// shown only as plain text.
struct AgCihazi
{
    QString ip;
    // UPnP friendly name, PlayStation host name or television name.
    QString cihazAdi;
    QString uretici;
    QString model;
    // UPnP device type.
    QString cihazTipi;
    // "" (not a PlayStation), "acik" or "dinlenme".
    QString psDurumu;
    // Service types the device announced, in the order first seen.
    QStringList servisler;
    // The SSDP SERVER header.
    QString sunucu;
    // The description address that was used.
    QString aciklamaAdresi;
    // "" (no state told), "acik" or "bekleme".
    QString tvDurumu;

    bool ps() const { return !psDurumu.isEmpty(); }
    // Looks like a smart television; a PlayStation never does.
    bool tv() const;
    // "PlayStation · açık", "Akıllı TV · beklemede", "Diğer cihaz", …
    QString ozet() const;
    // Why a device list would hide it, given this PC's own addresses:
    // "bu kasa", "modem", "telefon", or none.
    std::optional<QString> gizlemeSebebi(const QSet<QString>& kendiAdresler) const;
};

// The numeric order of a dotted address (its 32-bit value for IPv4).
quint64 ipSira(const QString& ip);

// --- the steps of one scan, each on its own so that it can be tried -------

// One SSDP search datagram for a search target.
QByteArray ssdpIstegi(const QString& hedef);
// The headers of an SSDP answer: names trimmed and in lower case, values
// trimmed, a later line of a name replacing an earlier one.
QHash<QString, QString> ssdpBasliklari(const QByteArray& datagram);
// The PlayStation discovery request.
QByteArray psIstegi();
// A PlayStation answer: its state ("acik" or "dinlenme") and host name;
// none for an answer that is neither.
std::optional<std::pair<QString, QString>> psCevabi(const QByteArray& datagram);
// Where the PlayStation sweep sends: the global broadcast, then for each
// own IPv4 network its /24 broadcast and every other host of it.
QStringList psHedefleri(const QStringList& kendiAdresler, const QString& genel = QStringLiteral("255.255.255.255"));
// The four fields of a UPnP description (namespace prefixes allowed, XML
// entities left as they are); empty texts for missing ones.
QMap<QString, QString> aciklamaOku(const QString& xml);
// Description addresses in the order to try: those ending in ".xml"
// first, else as first seen; at most `enCok`.
QStringList aciklamaSirasi(const QStringList& adresler, qsizetype enCok);
// Copies a parsed description into a result.
void uygula(AgCihazi& c, const QMap<QString, QString>& aciklama);
// A Samsung television's "/api/v2/" answer, or a cast device's
// "eureka_info"; false when the body is not a JSON object.
bool samsungCevabi(AgCihazi& c, const QString& govde);
bool castCevabi(AgCihazi& c, const QString& govde);
// The end of a scan: old Samsung sets, the name memory and the order.
QList<AgCihazi> tamamla(QList<AgCihazi> sonuclar, QHash<QString, AgCihazi>& bilinen);

} // namespace ag_tarayici

class AgTarayici
{
public:
    // The devices found, or none when the scan failed.
    using Sonuc = std::function<void(std::optional<QList<ag_tarayici::AgCihazi>>)>;
    using Adresler = std::function<void(QSet<QString>)>;

    AgTarayici() = default;
    virtual ~AgTarayici();
    AgTarayici(const AgTarayici&) = delete;
    AgTarayici& operator=(const AgTarayici&) = delete;

    // Listens for `sure` and answers once, later, on the event loop.
    virtual void tara(std::chrono::milliseconds sure, Sonuc bitince) = 0;
    // This PC's own addresses (IPv4 and IPv6 as text) over every interface,
    // loopback and link-local left out; empty when they cannot be read.
    // Answers once, later, on the event loop.
    virtual void kendiAdreslerim(Adresler bitince);

    // The program's scanner; nullptr while there is none. Start-up sets it
    // and clears it before the scanner goes.
    static AgTarayici* program();
    static void programAyarla(AgTarayici* t);
};

// The scan over the venue's network: SSDP search, PlayStation sweep,
// description fetches and the two television probes. Where it sends is
// set by `Ayar`, so tests aim it at their fakes on loopback.
class YerelAgTarayici final : public AgTarayici
{
public:
    struct Ayar
    {
        QString cokluGrup = QStringLiteral("239.255.255.250");
        quint16 ssdpPortu = 1900;
        QString genelYayin = QStringLiteral("255.255.255.255");
        QList<quint16> psPortlari{9302, 987};
        std::chrono::milliseconds psAraligi{700};
        // This PC's addresses for the sweep; none: the interfaces'.
        std::optional<QStringList> kendiAdresler;
        quint16 samsungPortu = 8001;
        quint16 castPortu = 8008;
        // A body longer than this gives nothing; a device gets at most this
        // many description fetches.
        qint64 enCokGovde = 256 * 1024;
        qsizetype enCokAciklama = 8;
    };

    YerelAgTarayici();
    explicit YerelAgTarayici(Ayar ayar);
    ~YerelAgTarayici() override;
    YerelAgTarayici(YerelAgTarayici&&) noexcept;

    void tara(std::chrono::milliseconds sure, Sonuc bitince) override;

    // What every scan of the run remembers: address to the last result of
    // it that carried a name or a maker.
    static QHash<QString, ag_tarayici::AgCihazi>& _bilinen();

private:
    Ayar _ayar;
    // The scans in flight live under it: when the scanner goes, their
    // sockets go with it and no answer comes.
    std::unique_ptr<QObject> _baglam;
};
