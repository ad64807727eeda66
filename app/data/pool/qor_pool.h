#pragma once
// The main register's server for the tablets at the billiard tables. A
// tablet (the maker's app, or our own page in its browser) opens a
// WebSocket on "/pool", says hello with its table's six-digit code and from
// then on receives the table's status document whenever it changes; what
// the guest does on it (score moves, staff call, bill, order, a request for
// time) comes back as messages. Every other request on the port gets the
// tablet page itself, so a tablet needs nothing but a browser.
//
// Wrong codes are limited per address, so that the six digits cannot be
// walked from the venue's network.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/modeller.h"
#include "data/net/modullu_servis.h"
#include "data/net/soket_sunucusu.h"

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QorPool final : public ModulluServis
{
    Q_OBJECT

public:
    static constexpr quint16 port = 47806;
    // The longest text frame read, in characters; a longer one closes the
    // connection.
    static constexpr qsizetype enUzunMetin = 16384;

    // Where it listens; tests move it onto loopback and a free port.
    struct Ag
    {
        QHostAddress adres = QHostAddress::AnyIPv4;
        quint16 port = QorPool::port;
        std::chrono::milliseconds nabiz{5000};
        std::chrono::milliseconds tik{1000};
    };

    // One tablet's connection; its address is "?" when the platform gives
    // none.
    struct Baglanti : http::SoketBaglantisi
    {
        // The table it is paired with; none until a hello succeeds.
        std::optional<QString> masaId;
        // The last status document sent on it, to send only changes.
        std::optional<QString> sonDurum;
    };
    using BaglantiP = std::shared_ptr<Baglanti>;

    QorPool(DareStore& d, AppSettings& ayarlar, QObject* ust = nullptr);
    ~QorPool() override;

    void agAyarla(const Ag& ag) { _ag = ag; }

    // Binds and starts; false (and `hata` set) when the port cannot be had.
    // Start-up and the module switch go through kontrol(), which does not
    // try again after a failed start.
    bool baslat() override;
    // Closes every tablet's connection and the port.
    void durdur() override;
    bool dinliyor() const { return _soket.acik(); }
    quint16 dinlenenPort() const { return _soket.port(); }
    // The HTTP server while it runs; tests shorten its limits.
    http::Sunucu* webSunucusu() const { return _soket.web(); }
    // Why the start failed, in Turkish; kept for the rest of the run.
    const std::optional<QString>& hata() const { return _hata; }

    // Table id to the connections of the tablets paired with it, oldest
    // first; a table stays listed (maybe empty) until the server stops.
    const QMap<QString, std::vector<BaglantiP>>& soketler() const { return _soketler; }
    qsizetype tabletSayisi(const QString& masaId) const;

    // The status document of one table at a moment.
    json::Object durum(const QString& masaId, const Tarih& an) const;
    // The addresses at which tablets reach this server.
    QStringList adresler() const;
    // The tablet page, as served.
    static const QByteArray& sayfa();

    // The push to every paired tablet: each gets its table's document when
    // it differs from the last one sent on that connection. The timer and
    // the store run it.
    void herkeseGonder();

    // A text frame on a connection without a socket, paired with the table
    // (none: unpaired); what would be sent goes to the sink. For the fuzz
    // driver.
    void cerceveDene(const std::optional<QString>& masaId, const QString& metin,
                     const std::function<void(const QString&)>& giden = {});

    ag::EslesmeSiniri& eslesmeSiniri() { return _soket.sinir(); }

private:
    void mesaj(const BaglantiP& b, const json::Object& m);
    // `sirada`: its turn to have the code compared has come.
    void merhaba(const BaglantiP& b, const json::Object& m, bool sirada = false);
    void komut(const QString& masaId, const json::Object& m, const BaglantiP& b);
    void skor(const QString& masaId, const json::Object& m);
    void sureIstegi(const QString& masaId, const json::Object& m, const BaglantiP& b);
    void siparis(const QString& masaId, const json::Object& m, const BaglantiP& b);
    void bitti(const BaglantiP& b);
    void gonder(const QString& masaId, const BaglantiP& b, bool zorla = false);
    void yaz(const BaglantiP& b, const json::Object& o) { http::SoketSunucusu::yaz(b, o); }
    void kapat(const BaglantiP& b) { http::SoketSunucusu::kapat(b); }
    // A guest request of the table, handed to the store's pending list.
    void istekEkle(const Station& masa, const QString& tur, SiraliHarita<QString, qint64> kalemler = {},
                   const QString& notMetni = QStringLiteral("Masa tabletinden"),
                   std::optional<json::Object> detay = std::nullopt);

    Ag _ag;
    QMap<QString, std::vector<BaglantiP>> _soketler;
    std::optional<QString> _hata;
    QMetaObject::Connection _dinleyici;
    http::SoketSunucusu _soket;
};
