#pragma once
// The venue's router: what the settings' router record and speed profiles
// mean to it, the router password kept on the disk for this user only, and
// the client that sets a PC's speed limit on a MikroTik router (RouterOS 7)
// through its REST interface.

#include "core/json.h"
#include "data/ayar_kayitlari.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

namespace ag_cihazi {

// The router's limit value, upload first: "10M/30M"; "0" for unlimited.
QString mikrotikSinir(const HizProfili& p);
// The text beside a profile's name: "sınırsız" or "↓ 30 Mbps · ↑ sınırsız".
QString ozet(const HizProfili& p);
// A router type with an address and a user name.
bool ayarli(const AgCihazi& c);
// The record with the given fields changed.
AgCihazi copyWith(const AgCihazi& c, std::optional<QString> adres = std::nullopt,
                  std::optional<bool> https = std::nullopt, std::optional<QString> kullanici = std::nullopt,
                  std::optional<AgCihaziTuru> tur = std::nullopt);

} // namespace ag_cihazi

// The router password: in memory after its first read or write, on the disk
// in "ag_cihazi.sifre" of the data folder, protected for this user.
class AgSifresi
{
public:
    static constexpr const char* dosyaAdi = "ag_cihazi.sifre";

    // The password; "" when none is stored or it cannot be read.
    static QString oku();
    // Keeps it in memory and writes the file; a failed write is ignored.
    static void kaydet(const QString& sifre);

    // The data folder (empty: none, the password lives for the run) and
    // the folder of this user's protection key (empty: the user's own).
    // Start-up sets them; tests point them at temporary folders. Forgets
    // what was held in memory.
    static void klasorAyarla(const QString& veriKlasoru, const QString& anahtarKlasoru = {});
};

// One use of the router: made from the current router record and password.
class MikrotikIstemci
{
public:
    using Bitince = std::function<void(std::optional<QString>)>;
    // Status and decoded body, or the transport's failure.
    struct Yanit
    {
        int durum = 0;
        std::optional<json::Value> govde;
        std::optional<QString> hata;
        bool soketHatasi = false;
    };

    MikrotikIstemci(AgCihazi cihaz, QString sifre) : _cihaz(std::move(cihaz)), _sifre(std::move(sifre)) {}

    // The port the requests go to; none: the scheme's own. Tests aim it at
    // their fake router.
    static inline std::optional<quint16> port;

    // Sets (or, for an unlimited profile, removes) the PC's queue; none on
    // success, else the text to show.
    void uygula(const QString& pcAdi, const QString& masaId, const QString& ip, const HizProfili& profil,
                Bitince bitince) const;
    // Tests the address, the credentials and the REST service.
    void dene(Bitince bitince) const;

    // One REST call below "/rest".
    void _istek(const QByteArray& yontem, const QString& yol, std::function<void(Yanit)> bitince,
                const std::optional<json::Value>& govde = std::nullopt,
                const QList<std::pair<QString, QString>>& sorgu = {}) const;
    QUrl _adres(const QString& yol, const QList<std::pair<QString, QString>>& sorgu = {}) const;
    static QString _hata(int durum, const std::optional<json::Value>& govde);
    // The ids of the queues in a listing whose comment is exactly `yorum`,
    // in the listed order.
    static QStringList bizimKuyruklar(const std::optional<json::Value>& liste, const QString& yorum);
    // The decoded body of a reply: none when empty, not UTF-8 or not JSON.
    static std::optional<json::Value> govdeOku(const QByteArray& govde, bool* utf8Hatasi = nullptr);

private:
    AgCihazi _cihaz;
    QString _sifre;
};
