#include "data/net/http_sunucusu.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace http {

namespace {

// Open connections of every server together.
int programdakiAcik = 0;

// The timer that closes a WebSocket which has not paired in time.
const QString eslesmeSaati = u"eslesmeSaati"_s;
// The count of a connection, a child of its socket.
const QString sayimAdi = u"baglantiSayimi"_s;

// The peer's address as one key whether it came as IPv4 or as IPv4 mapped
// into IPv6.
QHostAddress adresAnahtari(const QHostAddress& a)
{
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4) : a;
}

} // namespace

// A connection's place in the counts, from its accept until it is gone: a
// child of its socket, handed on to the WebSocket an upgrade makes of it,
// and given back once (when it ends, when it is closed to make room, or
// when the object that holds it goes).
class Sunucu::Sayim final : public QObject
{
public:
    Sayim(Sunucu& sunucu, QTcpSocket* soket, const QHostAddress& adres)
        : QObject(soket), adres(adres), uzakPort(soket->peerPort()), tcp(soket), _sunucu(&sunucu)
    {
        setObjectName(sayimAdi);
    }
    ~Sayim() override { birak(); }

    static Sayim* ait(QObject* o)
    {
        return o ? static_cast<Sayim*>(o->findChild<QObject*>(sayimAdi, Qt::FindDirectChildrenOnly)) : nullptr;
    }

    void birak()
    {
        if (Sunucu* s = std::exchange(_sunucu, nullptr))
            s->birak(this);
    }
    // The server goes first: nothing is given back to it.
    void unut() { _sunucu = nullptr; }
    Sunucu* sunucu() const { return _sunucu; }

    // Closed to make room: given back now, not once the socket is gone.
    void kapat()
    {
        birak();
        if (ws)
            ws->abort();
        else if (tcp)
            tcp->abort();
    }

    const QHostAddress adres;
    const quint16 uzakPort;
    QPointer<QTcpSocket> tcp;
    QPointer<QWebSocket> ws;
    // Showed a token or paired: never closed to make room.
    bool tanindi = false;
    // Handed to the WebSocket server, upgrade not yet made.
    bool yukseliyor = false;

private:
    Sunucu* _sunucu;
};

// One connection from its first byte to the answer: reads the head by
// peeking, so that a WebSocket handshake can be handed over unread, then
// the body in pieces, answers once and closes.
class Sunucu::Baglanti final : public QObject
{
public:
    Baglanti(Sunucu& sunucu, QTcpSocket* soket, Sayim* sayim)
        : QObject(soket), _sunucu(sunucu), _soket(soket), _sayim(sayim), _saat(new QTimer(this)),
          _govdeSaati(new QTimer(this))
    {
        _saat->setSingleShot(true);
        _govdeSaati->setSingleShot(true);
        connect(_saat, &QTimer::timeout, this, [this] { bitir(Yanit::metin(408, "Request Timeout")); });
        // However it trickles in, a body has one deadline as a whole.
        connect(_govdeSaati, &QTimer::timeout, this, [this] { bitir(Yanit::metin(408, "Request Timeout")); });
        _saat->start(_sunucu._zaman.bas);
        connect(_soket, &QTcpSocket::readyRead, this, &Baglanti::oku);
        connect(_soket, &QTcpSocket::disconnected, _soket, &QObject::deleteLater);
        oku();
    }

private:
    void oku()
    {
        if (_bitti || _bekliyor)
            return;
        if (!_basOkundu) {
            const QByteArray gorulen = _soket->peek(_sunucu._sinir.basEnFazla + 1);
            BasSonucu b = basOku(gorulen, _sunucu._sinir);
            if (b.durum == Okuma::eksik)
                return;
            if (b.durum != Okuma::tamam) {
                bitir(_sunucu.hataYaniti(b.durum));
                return;
            }
            if (_sunucu._tanitim && _sunucu._tanitim(b.istek) && _sayim) {
                _sayim->tanindi = true;
                _sunucu.adresTanindi(_sayim->adres);
            }
            if (b.istek.yukseltme()) {
                if (_sunucu._wsYollari.contains(b.istek.yol)) {
                    devret();
                    return;
                }
                // A handshake elsewhere is a request like any other.
                bitir(_sunucu._diger ? _sunucu._diger(b.istek, _soket->peerAddress()) : Yanit::metin(404, "Not Found"));
                return;
            }
            _tutulur = _sunucu.govdeSiniri(b.istek);
            // A body that no route takes, on a server that answers every
            // request alike, is read through and dropped.
            const bool digerine = _sunucu._diger && !_sunucu.yolVar(b.istek);
            if (b.govdeBoyu > _tutulur && !_sunucu._fazlasiOkunur && !digerine) {
                bitir(_sunucu.hataYaniti(Okuma::govdeBuyuk));
                return;
            }
            _soket->read(b.basBoyu);
            _istek = std::move(b.istek);
            _kalan = b.govdeBoyu;
            _basOkundu = true;
            _istek.govde.reserve(qsizetype(std::min(_kalan, _tutulur)));
            _saat->start(_sunucu._zaman.parca);
            if (_kalan > 0)
                _govdeSaati->start(_sunucu._zaman.govde);
        }
        bool geldi = false;
        while (_kalan > 0) {
            // In pieces, so that a body read through never stands whole.
            const QByteArray parca = _soket->read(std::min<qint64>(_kalan, 64 * 1024));
            if (parca.isEmpty())
                break;
            geldi = true;
            const qint64 yer = _tutulur - _istek.govde.size();
            if (parca.size() > yer)
                _istek.govdeTasti = true;
            _istek.govde += parca.first(qsizetype(std::clamp<qint64>(yer, 0, parca.size())));
            _kalan -= parca.size();
        }
        if (geldi)
            _saat->start(_sunucu._zaman.parca);
        if (_kalan > 0)
            return;
        // The answer may come later; nothing more is read meanwhile.
        _bekliyor = true;
        _saat->stop();
        _govdeSaati->stop();
        const QPointer<Baglanti> b(this);
        _sunucu.yonlendir(_istek, _soket->peerAddress(),
                          {[b](const Yanit& y) {
                               if (b)
                                   b->bitir(y);
                           },
                           [b] { return b && b->_soket->state() == QAbstractSocket::ConnectedState; }});
    }

    void devret()
    {
        _bitti = true;
        _saat->stop();
        _govdeSaati->stop();
        disconnect(_soket, nullptr, this, nullptr);
        disconnect(_soket, &QTcpSocket::disconnected, _soket, &QObject::deleteLater);
        if (_sayim) {
            _sayim->yukseliyor = true;
            // A handshake that never completes gives its count back too.
            connect(_soket, &QTcpSocket::disconnected, _sayim, [s = _sayim] {
                if (s && s->yukseliyor)
                    s->birak();
            });
        }
        QTcpSocket* soket = _soket;
        Sunucu& sunucu = _sunucu;
        deleteLater();
        sunucu.devret(soket);
    }

    void bitir(const Yanit& y)
    {
        if (_bitti)
            return;
        _bitti = true;
        _saat->stop();
        _govdeSaati->stop();
        disconnect(_soket, &QTcpSocket::readyRead, this, nullptr);
        _soket->write(y.yaz());
        _soket->disconnectFromHost();
        // A peer that never reads its answer does not hold the socket.
        QTimer::singleShot(_sunucu._zaman.parca, _soket, [s = QPointer<QTcpSocket>(_soket)] {
            if (s)
                s->abort();
        });
    }

    Sunucu& _sunucu;
    QTcpSocket* _soket;
    QPointer<Sayim> _sayim;
    QTimer* _saat;
    QTimer* _govdeSaati;
    bool _basOkundu = false;
    bool _bitti = false;
    bool _bekliyor = false; // the route answers later
    Istek _istek;
    qint64 _kalan = 0;
    qint64 _tutulur = 0; // bytes of the body kept
};

Sunucu::Sunucu(const Sinirlar& sinir, QObject* parent)
    : QObject(parent), _sinir(sinir), _dinlenme(new QTimer(this)), _tcp(new QTcpServer(this)),
      _ws(new QWebSocketServer(u"Dare"_s, QWebSocketServer::NonSecureMode, this))
{
    qRegisterMetaType<QWebSocket*>();
    // A long listening queue: when a flood fills a short one, the system
    // drops a new peer's connection attempt and the peer tries again only
    // a second or more later, a paired register's request among them. A
    // queued connection costs the system a little memory, no descriptor;
    // the system may cut the length to its own ceiling (4096 on Linux).
    _tcp->setListenBacklogSize(4096);
    _dinlenme->setSingleShot(true);
    connect(_dinlenme, &QTimer::timeout, this, [this] {
        if (_tcp->isListening())
            _tcp->resumeAccepting();
    });
    // Taken on a later turn of the loop: the listening socket stops
    // accepting once its pending connections reach their most (30), so a
    // flood of connections is taken a handful per turn, not thousands in
    // one go while the register waits.
    connect(_tcp, &QTcpServer::newConnection, this, &Sunucu::yeni, Qt::QueuedConnection);
    connect(_tcp, &QTcpServer::acceptError, this, &Sunucu::kabulHatasi);
    connect(_ws, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* ws = _ws->nextPendingConnection()) {
            // The count moves from the socket to the WebSocket made of it
            // (the same peer's address and port), and is given back when
            // the WebSocket ends or goes.
            const QHostAddress adres = adresAnahtari(ws->peerAddress());
            for (Sayim* s : std::as_const(_sayimlar))
                if (s->yukseliyor && s->uzakPort == ws->peerPort() && s->adres == adres) {
                    s->yukseliyor = false;
                    s->ws = ws;
                    s->setParent(ws);
                    connect(ws, &QWebSocket::disconnected, s, &Sayim::birak);
                    break;
                }
            const QByteArray yol = ws->requestUrl().path().toUtf8();
            nabizTut(ws, _nabiz);
            auto* saat = new QTimer(ws);
            saat->setObjectName(eslesmeSaati);
            saat->setSingleShot(true);
            connect(saat, &QTimer::timeout, ws, &QWebSocket::abort);
            saat->start(_zaman.eslesme);
            Q_EMIT yeniBaglanti(ws, yol);
        }
    });
}

Sunucu::~Sunucu()
{
    // Connections that outlive the server (WebSockets handed on) are no
    // longer counted.
    for (Sayim* s : std::as_const(_sayimlar))
        s->unut();
    _sayimlar.clear();
    programdakiAcik -= _acik;
}

void Sunucu::tanindi(QWebSocket* ws)
{
    if (!ws)
        return;
    delete ws->findChild<QTimer*>(eslesmeSaati, Qt::FindDirectChildrenOnly);
    if (Sayim* s = Sayim::ait(ws)) {
        s->tanindi = true;
        if (Sunucu* sunucu = s->sunucu())
            sunucu->adresTanindi(s->adres);
    }
}

void Sunucu::sirada(QWebSocket* ws)
{
    if (!ws)
        return;
    if (QTimer* t = ws->findChild<QTimer*>(eslesmeSaati, Qt::FindDirectChildrenOnly))
        t->stop();
}

void Sunucu::adresTanindi(const QHostAddress& adres)
{
    _taninanlar.insert(adresAnahtari(adres));
}

bool Sunucu::taninanAdres(const QHostAddress& adres) const
{
    return _taninanlar.contains(adresAnahtari(adres));
}

int Sunucu::adrestekiAcik(const QHostAddress& adres) const
{
    return _adresler.value(adresAnahtari(adres));
}

int Sunucu::hepsininAcigi()
{
    return programdakiAcik;
}

int Sunucu::programTavani()
{
#ifdef Q_OS_UNIX
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
        return int(std::clamp<qint64>(qint64(r.rlim_cur) - ayrilanTanitici, 0, 1'000'000));
#endif
    return 4096;
}

qint64 Sunucu::taniticiSiniriniYukselt()
{
#ifdef Q_OS_UNIX
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return -1;
    if (r.rlim_cur < r.rlim_max) {
        rlimit yeni = r;
        yeni.rlim_cur = r.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &yeni) == 0)
            r = yeni;
    }
    return r.rlim_cur == RLIM_INFINITY ? -1 : qint64(r.rlim_cur);
#else
    return -1;
#endif
}

void Sunucu::yolEkle(const QByteArray& yontem, const QByteArray& yol, Isleyici isleyici,
                     std::optional<qint64> govdeEnFazla)
{
    _yollar[yol][yontem] = Yol{std::move(isleyici), govdeEnFazla};
}

void Sunucu::sonraYolEkle(const QByteArray& yontem, const QByteArray& yol, SonraIsleyici isleyici,
                          std::optional<qint64> govdeEnFazla)
{
    _yollar[yol][yontem] = Yol{{}, govdeEnFazla, std::move(isleyici)};
}

void Sunucu::webSocketYolu(const QByteArray& yol)
{
    if (!_wsYollari.contains(yol))
        _wsYollari.append(yol);
}

bool Sunucu::dinle(const QHostAddress& adres, quint16 port)
{
    if (_tcp->listen(adres, port)) {
        _hata.clear();
        return true;
    }
    _hata = _tcp->errorString();
    return false;
}

void Sunucu::kapat()
{
    _tcp->close();
}

bool Sunucu::dinliyor() const
{
    return _tcp->isListening();
}

quint16 Sunucu::port() const
{
    return _tcp->serverPort();
}

QString Sunucu::hata() const
{
    return _hata;
}

void Sunucu::yeni()
{
    while (QTcpSocket* s = _tcp->nextPendingConnection())
        if (Sayim* sayim = say(s))
            new Baglanti(*this, s, sayim);
}

Sunucu::Sayim* Sunucu::say(QTcpSocket* soket)
{
    const QHostAddress adres = adresAnahtari(soket->peerAddress());
    const int adresteki = _adresler.value(adres);
    const auto dolu = [this](QString& neden) {
        if (programdakiAcik >= programTavani())
            neden = u"programın açık bağlantı sınırı ("_s + QString::number(programTavani()) + u") doldu"_s;
        else if (_acik >= _tavan.portBasina)
            neden = QString::number(_tavan.portBasina) + u" açık bağlantı sınırı doldu"_s;
        return !neden.isEmpty();
    };
    const bool adresDolu = adresteki >= _tavan.adresBasina;
    QString neden;
    if (!dolu(neden) && adresDolu) {
        neden = adres.toString() + u" adresinden "_s + QString::number(_tavan.adresBasina)
                + u" açık bağlantı sınırı doldu"_s;
    } else if (!neden.isEmpty() && !adresDolu && _taninanlar.contains(adres)) {
        // A paired peer is not shut out by a flood: the oldest connection
        // that has shown neither a token nor a pairing makes room.
        const auto eski = std::find_if(_sayimlar.cbegin(), _sayimlar.cend(), [](const Sayim* s) { return !s->tanindi; });
        if (eski != _sayimlar.cend()) {
            (*eski)->kapat();
            neden.clear();
            (void)dolu(neden);
        }
    }
    if (!neden.isEmpty()) {
        soket->abort();
        soket->deleteLater();
        reddet(neden);
        return nullptr;
    }
    ++_acik;
    ++_adresler[adres];
    ++programdakiAcik;
    auto* s = new Sayim(*this, soket, adres);
    _sayimlar.append(s);
    return s;
}

void Sunucu::birak(Sayim* s)
{
    _sayimlar.removeOne(s);
    --_acik;
    --programdakiAcik;
    if (const auto it = _adresler.find(s->adres); it != _adresler.end() && --*it <= 0)
        _adresler.erase(it);
    // A descriptor came free: accepting may go on.
    if (_dinlenme->isActive()) {
        _dinlenme->stop();
        if (_tcp->isListening())
            _tcp->resumeAccepting();
    }
}

Yanit Sunucu::hataYaniti(Okuma durum) const
{
    return _hataYaniti ? _hataYaniti(durum) : http::hataYaniti(durum);
}

void Sunucu::kabulHatasi()
{
    // Out of descriptors (or another failure that a retry would only
    // repeat): rest instead of trying again at once.
    _tcp->pauseAccepting();
    _dinlenme->start(_zaman.dinlenme);
    reddet(u"sistemde boş dosya tanıtıcısı kalmadı ("_s + _tcp->errorString() + u')');
}

void Sunucu::reddet(const QString& neden)
{
    if (!_bildir)
        return;
    const auto simdi = std::chrono::steady_clock::now();
    if (_sonBildirim && simdi - *_sonBildirim < _zaman.bildirimAraligi)
        return;
    _sonBildirim = simdi;
    _bildir(neden);
}

bool Sunucu::yolVar(const Istek& istek) const
{
    const auto yol = _yollar.constFind(istek.yol);
    return yol != _yollar.cend() && yol->contains(istek.yontem);
}

void Sunucu::devret(QTcpSocket* soket)
{
    // The handshake is still in the socket's buffer, unread.
    _ws->handleConnection(soket);
}

qint64 Sunucu::govdeSiniri(const Istek& istek) const
{
    const auto yol = _yollar.constFind(istek.yol);
    if (yol == _yollar.cend())
        return 0;
    const auto r = yol->constFind(istek.yontem);
    if (r == yol->cend())
        return 0;
    return std::min(_sinir.govdeEnFazla, r->govdeEnFazla.value_or(_sinir.govdeEnFazla));
}

void Sunucu::yonlendir(const Istek& istek, const QHostAddress& adres, const Cevap& cevap) const
{
    const auto yol = _yollar.constFind(istek.yol);
    const bool yolVar = yol != _yollar.cend();
    const auto r = yolVar ? yol->constFind(istek.yontem) : decltype(yol->constFind(istek.yontem))();
    if ((!yolVar || r == yol->cend()) && _diger) {
        cevap(_diger(istek, adres));
        return;
    }
    if (!yolVar) {
        cevap(Yanit::metin(404, "Not Found"));
        return;
    }
    if (r == yol->cend()) {
        QList<QByteArray> izinli = yol->keys();
        std::sort(izinli.begin(), izinli.end());
        Yanit y = Yanit::metin(405, "Method Not Allowed");
        y.basliklar.append({"Allow", izinli.join(", ")});
        cevap(y);
        return;
    }
    if (r->sonra)
        r->sonra(istek, adres, cevap);
    else
        cevap(r->isleyici(istek, adres));
}

void Sunucu::nabizTut(QWebSocket* ws, std::chrono::milliseconds aralik)
{
    auto* saat = new QTimer(ws);
    auto bekliyor = std::make_shared<bool>(false);
    connect(ws, &QWebSocket::pong, saat, [bekliyor] { *bekliyor = false; });
    connect(saat, &QTimer::timeout, ws, [ws, bekliyor] {
        if (*bekliyor) {
            ws->abort();
            return;
        }
        *bekliyor = true;
        ws->ping();
    });
    connect(ws, &QWebSocket::disconnected, saat, &QTimer::stop);
    saat->start(aralik);
}

} // namespace http

namespace http {

void metinSiniri(QWebSocket* ws, qsizetype karakter)
{
    // Four bytes are the most a character takes in UTF-8.
    ws->setMaxAllowedIncomingMessageSize(quint64(karakter) * 4);
    ws->setMaxAllowedIncomingFrameSize(quint64(karakter) * 4);
}

} // namespace http
