#pragma once
// What the register's WebSocket servers for the devices of the venue (the
// PC agents, the TV apps, the pool tablets) have in common, on the shared
// HTTP layer: listening on the port with its refusal notice, the WebSocket
// path and the answer to every other request, the one-second tick, each
// connection from its upgrade to its end with its bounded text frames, and
// the limit on wrong pairing codes with its event. Each server keeps its
// own messages and what a paired connection means; it is told every frame
// as a JSON object and every end of a connection. The addresses and codes
// its devices paired with are kept in the data document under the
// server's event kind, so that after a restart they are still taken at
// once during a flood: written at most once a minute, so that a peer that
// pairs from ever new addresses costs the data file one write a minute,
// and at a stop and before the program's last save.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "data/net/eslesme_siniri.h"
#include "data/net/http_sunucusu.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DareStore;
class QTimer;
class QWebSocket;

namespace http {

// One peer's WebSocket as its server holds it; each server adds what the
// connection is paired with.
struct SoketBaglantisi
{
    QPointer<QWebSocket> ws;
    // The peer's IP address as text (IPv4 mapped into IPv6 written as
    // IPv4); the server's stand-in when the platform gives none.
    QString adres;
    // Where sends go on a connection without a socket (the fuzz drivers').
    std::function<void(const QString&)> giden;
    // Closed, by either side: nothing more is sent or read on it.
    bool kapandi = false;
};

class SoketSunucusu final : public QObject
{
    Q_DISABLE_COPY_MOVE(SoketSunucusu)

public:
    using BaglantiP = std::shared_ptr<SoketBaglantisi>;

    // What the server is and how it answers.
    struct Ayar
    {
        // The path of the WebSocket handshake ("/jova", "/tv", "/pool").
        QByteArray yol = {};
        // The link's name in its events and its start failure
        // ("zelvanto QOR-TV"), and the events' kind ("qor_tv"), under which
        // its paired devices are also remembered.
        QString ad = {};
        QString olayTuru = {};
        // The longest text frame read, in characters; a longer one, or a
        // binary frame, closes the connection.
        qsizetype enUzunMetin = 16384;
        // A body longer than allowed is read through and dropped instead of
        // refused (see `Sunucu::fazlasiOkunur`).
        bool fazlasiOkunur = false;
        // The address text of a peer the platform gives none for.
        QString bilinmeyenAdres = QStringLiteral("?");
        // The debug-log tag under which errors of a connection are written;
        // none: not written.
        QString gunlukEtiketi = {};
        // The answer to every request that is not the handshake.
        Sunucu::Isleyici digerleri = {};
        // How many stations' codes a pairing code is compared with.
        std::function<qsizetype()> kodSayisi = {};
    };

    // What the server is told of its connections.
    struct Isleyiciler
    {
        // A new connection's record, of the server's own kind.
        std::function<BaglantiP()> yeni;
        // A text frame that held a JSON object.
        std::function<void(const BaglantiP&, const json::Object&)> mesaj;
        // The connection ended; with the close code the peer gave.
        std::function<void(const BaglantiP&, int kod)> bitti;
    };

    // The same for a server whose connections are `B`s.
    template <class B, class Mesaj, class Bitti>
    static Isleyiciler isleyiciler(Mesaj mesaj, Bitti bitti)
    {
        return {[] { return BaglantiP(std::make_shared<B>()); },
                [mesaj](const BaglantiP& b, const json::Object& m) { mesaj(std::static_pointer_cast<B>(b), m); },
                [bitti](const BaglantiP& b, int kod) { bitti(std::static_pointer_cast<B>(b), kod); }};
    }

    SoketSunucusu(DareStore& d, Ayar ayar, Isleyiciler isleyiciler);
    // Drops the connections still open without telling the server.
    ~SoketSunucusu() override;

    // Binds and starts the tick; none on success, else the sentence of the
    // failure, which names the port `yazilanPort`.
    std::optional<QString> ac(const QHostAddress& adres, quint16 port, quint16 yazilanPort,
                              std::chrono::milliseconds nabiz, std::chrono::milliseconds tik,
                              std::function<void()> saniye);
    // Stops the tick, drops every connection still open and closes the
    // port. The server closes its paired connections first, as it likes.
    void kapat();
    bool acik() const { return _web != nullptr; }
    // The port bound; 0 while closed.
    quint16 port() const;
    // The HTTP server while open; tests shorten its limits.
    Sunucu* web() const { return _web; }

    // A text frame of a connection: closed when too long, dropped when it
    // is no JSON object, else handed to the server.
    void cerceve(const BaglantiP& b, const QString& metin);
    // Sends a text; a failed send shows as the connection's end.
    static void yaz(const BaglantiP& b, const QString& metin);
    static void yaz(const BaglantiP& b, const json::Object& o);
    static void kapat(const BaglantiP& b);

    // Wrong pairing codes: whether an address may try, its turn to have a
    // code compared, a wrong code from it (the event when it locks the
    // address), and a pairing, which also lifts the connection's pairing
    // deadline and remembers the code as the address's own (in the data
    // document with the next tick, at most once a minute). An attempt
    // turned away (a locked
    // address, a full line) or left to wait is counted in the event of a
    // used-up allowance, written once a minute at most.
    ag::EslesmeSiniri& sinir() { return _sinir; }
    ag::EslesmeSirasi& eslesmeSirasi() { return *_sira; }
    bool denenebilir(const QString& adres);
    // `simdi`: compare the code now; `bekliyor`: `dene` runs when its turn
    // comes, unless the connection closed meanwhile; `dolu`: refuse it.
    ag::EslesmeSirasi::Sonuc sira(const BaglantiP& b, const QString& kod, std::function<void()> dene);
    void yanlisKod(const QString& adres);
    void eslesti(const BaglantiP& b, const QString& adres, const QString& kod);
    // Writes the pairings not yet in the data document now (a stop does
    // it, and the close before its save); nothing once the store is gone.
    void eslesenleriYaz();
    // The tick's part: the same once a minute has passed since the last
    // write (or the clock was put back).
    void eslesenleriVaktindeYaz();
    static constexpr qint64 eslesenAraligiSn = 60;
    // Every server's pairings not yet in the data document, written now:
    // the program's close calls it before its last save.
    static void hepsininEslesenleriniYaz();

private:
    void yeniBaglanti(QWebSocket* ws);
    // The devices the data document remembers, as the port opens: taken at
    // once by the line, and their addresses count as paired peers' there.
    void hatirlananlariAl();

    DareStore& _d;
    Ayar _ayar;
    Isleyiciler _is;
    Sunucu* _web = nullptr;
    QTimer* _tik = nullptr;
    ag::EslesmeSiniri _sinir;
    ag::EslesmeSirasi* _sira;
    ag::OlaySeyreltici* _olaylar;
    ag::OlaySeyreltici* _bekletmeler;
    // The store for the pairings: a server the program drops after its
    // store writes nothing.
    QPointer<DareStore> _belge;
    // Pairings still to be written to the data document, by address, each
    // with its newest codes, as many as the document keeps; and when they
    // were last written.
    SiraliHarita<QString, QStringList> _yeniEslesenler;
    std::optional<Tarih> _eslesenlerYazildi;
};

} // namespace http
