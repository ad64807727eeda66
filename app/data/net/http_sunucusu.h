#pragma once
// The one small HTTP/1.1 server of the local-network links. Every request
// is read with bounds (the head's size and header count, the body per
// route, a time limit for the head and between body pieces), routed by
// path and method, answered whole and then closed. A WebSocket handshake
// on a path given for it is handed over unread to Qt's WebSocket server,
// so the same port serves both; the connections it makes are watched with
// pings, so that a peer that was switched off shows as gone.
//
// A peer on the venue's network is not trusted to hold the register's
// resources: every request has a deadline for its head and for its whole
// body, a WebSocket that does not pair within its time is closed, open
// connections are capped per address, per port and for the whole program
// (so that the data file's writes always find a descriptor), and when the
// system runs out of descriptors the port stops accepting for a moment
// instead of spinning. A refusal is told once per spell to the owner.
// A connection is counted from its accept until it is gone, whatever it
// became (a WebSocket too). A port at its cap still takes a connection from
// an address whose peer has paired or shown its token: the oldest
// connection that has shown neither is closed to make room.

#include "core/http/http_basi.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace http {

class Sunucu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sunucu)

public:
    // What a route answers a request with; the peer's address comes along.
    using Isleyici = std::function<Yanit(const Istek& istek, const QHostAddress& adres)>;
    // The same for a route that answers later: the answer goes to `cevap`,
    // which does nothing once the connection is gone.
    struct Cevap
    {
        std::function<void(const Yanit&)> yaz;
        // Whether the connection is still open to take it.
        std::function<bool()> acik;
        void operator()(const Yanit& y) const { yaz(y); }
    };
    using SonraIsleyici = std::function<void(const Istek& istek, const QHostAddress& adres, Cevap cevap)>;

    struct Zamanlar
    {
        std::chrono::milliseconds bas{10'000};  // the whole head
        std::chrono::milliseconds parca{10'000}; // between pieces of the body
        std::chrono::milliseconds govde{30'000}; // the whole body
        // A WebSocket that has not paired (see `tanindi`) by then is closed.
        std::chrono::milliseconds eslesme{30'000};
        // Accepting rests this long after the system ran out of descriptors
        // (or until one of this port's connections ends).
        std::chrono::milliseconds dinlenme{500};
        // After a refusal has been told, the next is told no sooner.
        std::chrono::milliseconds bildirimAraligi{600'000};
    };

    // Open connections (requests and WebSockets) taken at once; beyond them
    // a new connection is closed as soon as it is accepted.
    struct Tavanlar
    {
        int adresBasina = 64;
        int portBasina = 256;
    };

    explicit Sunucu(const Sinirlar& sinir = {}, QObject* parent = nullptr);
    ~Sunucu() override;

    // A route; `govdeEnFazla` bounds its body below the server's limit.
    void yolEkle(const QByteArray& yontem, const QByteArray& yol, Isleyici isleyici,
                 std::optional<qint64> govdeEnFazla = std::nullopt);
    void sonraYolEkle(const QByteArray& yontem, const QByteArray& yol, SonraIsleyici isleyici,
                      std::optional<qint64> govdeEnFazla = std::nullopt);
    // The answer to a request the server refuses by itself (its head or
    // body too large, unreadable); plain text by default.
    void hataYanitlari(std::function<Yanit(Okuma)> yanit) { _hataYaniti = std::move(yanit); }
    // Whether a request's head shows the peer as one of the port's own (a
    // token it handed out): such a connection is never closed to make room,
    // and its address counts as a paired peer's.
    void tanitimSinamasi(std::function<bool(const Istek& bas)> sinama) { _tanitim = std::move(sinama); }
    // What answers a request no route takes (instead of 404 or 405); its
    // body is read through and dropped.
    void digerleri(Isleyici isleyici) { _diger = std::move(isleyici); }
    // A body longer than its route's limit is read to its end, the part
    // over the limit dropped, and handed on marked `govdeTasti`, instead of
    // refused with 413 before it is read. The server's own limit still
    // refuses a longer body outright.
    void fazlasiOkunur(bool evet) { _fazlasiOkunur = evet; }
    // A path on which WebSocket handshakes are taken.
    void webSocketYolu(const QByteArray& yol);
    void zamanlariAyarla(const Zamanlar& z) { _zaman = z; }
    const Zamanlar& zamanlar() const { return _zaman; }
    void tavanlariAyarla(const Tavanlar& t) { _tavan = t; }
    // Told, in Turkish, when this port starts refusing connections.
    void reddiBildir(std::function<void(const QString& neden)> bildir) { _bildir = std::move(bildir); }
    void nabizAraligiAyarla(std::chrono::milliseconds aralik) { _nabiz = aralik; }

    bool dinle(const QHostAddress& adres = QHostAddress::Any, quint16 port = 0);
    void kapat();
    bool dinliyor() const;
    quint16 port() const;
    QString hata() const;
    // Connections of this port open now.
    int acikBaglanti() const { return _acik; }

    // The WebSocket paired or said hello: its pairing deadline is lifted,
    // and its address counts as a paired peer's on its port.
    static void tanindi(QWebSocket* ws);
    // The WebSocket waits for its turn to have its pairing code compared:
    // its pairing deadline stops (the wait is bounded by the owner).
    static void sirada(QWebSocket* ws);
    // A peer at `adres` paired by other means (a request's code).
    void adresTanindi(const QHostAddress& adres);
    bool taninanAdres(const QHostAddress& adres) const;
    // Connections of this port open now from the address.
    int adrestekiAcik(const QHostAddress& adres) const;

    // Open connections of every server of the program together, and the
    // most it takes: the descriptor limit less what the rest of the
    // program (the data file, its backups, the cloud link) keeps for itself.
    static int hepsininAcigi();
    static int programTavani();
    // Descriptors kept out of the servers' reach.
    static constexpr int ayrilanTanitici = 192;
    // Raises the process's soft descriptor limit to its hard limit; the
    // new soft limit.
    static qint64 taniticiSiniriniYukselt();

    // How often the WebSocket connections are pinged; a connection whose
    // previous ping got no answer by the next is closed.
    static constexpr std::chrono::milliseconds nabizAraligi{5000};
    // Pings `ws` at that rhythm for as long as it lives.
    static void nabizTut(QWebSocket* ws, std::chrono::milliseconds aralik = nabizAraligi);

Q_SIGNALS:
    // A WebSocket connection made on one of the paths; the receiver owns it.
    void yeniBaglanti(QWebSocket* ws, const QByteArray& yol);

private:
    struct Yol
    {
        Isleyici isleyici;
        std::optional<qint64> govdeEnFazla;
        SonraIsleyici sonra = {};
    };
    class Baglanti;
    class Sayim;
    friend class Sayim;

    void yeni();
    void kabulHatasi();
    void reddet(const QString& neden);
    Sayim* say(QTcpSocket* soket);
    void birak(Sayim* s);
    void devret(QTcpSocket* soket);
    void yonlendir(const Istek& istek, const QHostAddress& adres, const Cevap& cevap) const;
    Yanit hataYaniti(Okuma durum) const;
    // The body limit of the route a head names; none when there is no such
    // route (its answer needs no body).
    qint64 govdeSiniri(const Istek& istek) const;
    bool yolVar(const Istek& istek) const;

    Sinirlar _sinir;
    Zamanlar _zaman;
    Tavanlar _tavan;
    int _acik = 0;
    QHash<QHostAddress, int> _adresler; // open connections per peer address
    QList<Sayim*> _sayimlar;            // open connections, oldest first
    QSet<QHostAddress> _taninanlar;     // addresses whose peer paired or showed its token
    std::function<bool(const Istek&)> _tanitim;
    std::function<Yanit(Okuma)> _hataYaniti;
    QTimer* _dinlenme;
    std::function<void(const QString&)> _bildir;
    std::optional<std::chrono::steady_clock::time_point> _sonBildirim;
    std::chrono::milliseconds _nabiz = nabizAraligi;
    QTcpServer* _tcp;
    QWebSocketServer* _ws;
    QHash<QByteArray, QHash<QByteArray, Yol>> _yollar; // path → method → route
    QList<QByteArray> _wsYollari;
    Isleyici _diger;
    bool _fazlasiOkunur = false;
    QString _hata;
};

// Bounds what a peer may send in one message: a byte cap in front of the
// character limit the receiver checks.
void metinSiniri(QWebSocket* ws, qsizetype karakter);

} // namespace http
