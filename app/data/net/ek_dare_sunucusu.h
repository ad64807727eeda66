#pragma once
// The main register's server for its secondary registers: JSON over HTTP
// with three routes (pairing by the six-digit code, the status document,
// commands), a UDP announcement every 2 s so that an unpaired register
// finds it, and the registry of paired registers kept in the settings.
// A register proves itself by its token, of which only the SHA-256 digest
// is kept. Wrong pairing codes are limited per address; a flood of them
// from every address renews the code. It switches itself on and off with
// its module.

#include "core/json.h"
#include "core/tarih.h"
#include "data/net/eslesme_siniri.h"
#include "data/net/http_sunucusu.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class JovaSunucu;
struct EkDareCihazi;

namespace ag {
class Duyurucu;
}

class EkDareSunucusu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareSunucusu)

public:
    static constexpr quint16 port = 47810;
    static constexpr quint16 duyuruPortu = 47811;
    // The longest request body taken.
    static constexpr qint64 govdeSiniri = 65536;
    // A register heard from within this counts as connected.
    static constexpr qint64 bagliSiniriUs = 6'000'000;

    // Where it listens and announces, and its time limits; tests move them.
    struct Ag
    {
        QHostAddress adres = QHostAddress::AnyIPv4;
        quint16 port = EkDareSunucusu::port;
        QHostAddress duyuruHedefi = QHostAddress::Broadcast;
        quint16 duyuruPortu = EkDareSunucusu::duyuruPortu;
        std::chrono::milliseconds duyuruAraligi{2000};
        // Silence allowed before the head is whole and between body chunks.
        std::chrono::milliseconds sessizlik{10'000};
    };

    static const QString taninmadiMetni;
    static const QString acilamadiMetni;

    EkDareSunucusu(DareStore& d, AppSettings& ayarlar, QObject* ust = nullptr);
    ~EkDareSunucusu() override;

    void agAyarla(const Ag& ag) { _ag = ag; }
    // The store it serves; the settings panel offers its stations.
    const DareStore& store() const { return _d; }
    // The agent server asked whether a client table's agent is connected.
    void jovaAyarla(JovaSunucu* jova);

    // Follows the module switch: starts while it is on (unless a start
    // failed in this run), stops when it is off.
    void kontrol();
    bool baslat();
    void durdur();
    bool calisiyor() const { return _web != nullptr; }
    quint16 dinlenenPort() const;
    // The HTTP server while it runs; tests shorten its limits.
    http::Sunucu* webSunucusu() const { return _web; }

    const std::optional<QString>& hata() const { return _hata; }
    ag::EslesmeSiniri& eslesmeSiniri() { return _sinir; }
    const QMap<QString, Tarih>& sonGorulme() const { return _sonGorulme; }
    // Whether the register was heard from less than 6 s before `an`.
    bool bagli(const QString& id, const Tarih& an) const;

    // This PC's addresses (no loopback or link-local), handed over on a
    // later turn of the event loop.
    void adresler(std::function<void(const QStringList&)> cevap) const;

    void ekDareSil(const QString& id);
    void ekDareAdlandir(const QString& id, const QString& ad);
    void ekDareMasalari(const QString& id, const std::optional<QStringList>& masalar);

    // One request as the port serves it.
    http::Yanit istek(const http::Istek& istek, const QHostAddress& adres);
    // A pairing request as the port serves it: its code is compared when
    // the allowance of wrong codes has room, else it waits its turn.
    void eslestirIstegi(const http::Istek& istek, const QHostAddress& adres, const http::Sunucu::Cevap& cevap);
    // Pairing with a body and the peer's address: the reply object.
    json::Object eslestir(const json::Object& govde, const QString& adres);
    // The announcement datagram.
    QByteArray duyuruYuku() const;

    // The request body as an object; throws with the size text when the
    // body was too large, and with the parser's text when it is no JSON.
    static json::Object govdeOku(const QByteArray& govde, bool tasti);

Q_SIGNALS:
    void degisti();

private:
    const EkDareCihazi* tokenla(const QByteArray& token) const;
    json::Object durumBelgesi(const EkDareCihazi& kasa);
    QString varsayilanAd() const;
    void ayarlarDegisti();

    DareStore& _d;
    AppSettings& _ayarlar;
    Ag _ag;
    http::Sunucu* _web = nullptr;
    ag::Duyurucu* _duyurucu = nullptr;
    QPointer<JovaSunucu> _jova;
    QMap<QString, Tarih> _sonGorulme;
    ag::EslesmeSiniri _sinir;
    ag::EslesmeSirasi* _sira;
    ag::OlaySeyreltici* _olaylar;
    ag::OlaySeyreltici* _bekletmeler;
    // Wrong codes since the start, and their number at the last renewal of
    // the code they caused.
    qint64 _yanlislar = 0;
    qint64 _yenilemedeYanlislar = 0;
    std::optional<QString> _hata;
};
