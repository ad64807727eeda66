#include "data/net/http_sunucusu.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace http {

// One connection from its first byte to the answer: reads the head by
// peeking, so that a WebSocket handshake can be handed over unread, then
// the body in pieces, answers once and closes.
class Sunucu::Baglanti final : public QObject
{
public:
    Baglanti(Sunucu& sunucu, QTcpSocket* soket) : QObject(soket), _sunucu(sunucu), _soket(soket), _saat(new QTimer(this))
    {
        _saat->setSingleShot(true);
        connect(_saat, &QTimer::timeout, this, [this] { bitir(Yanit::metin(408, "Request Timeout")); });
        _saat->start(_sunucu._zaman.bas);
        connect(_soket, &QTcpSocket::readyRead, this, &Baglanti::oku);
        connect(_soket, &QTcpSocket::disconnected, _soket, &QObject::deleteLater);
        oku();
    }

private:
    void oku()
    {
        if (_bitti)
            return;
        if (!_basOkundu) {
            const QByteArray gorulen = _soket->peek(_sunucu._sinir.basEnFazla + 1);
            BasSonucu b = basOku(gorulen, _sunucu._sinir);
            if (b.durum == Okuma::eksik)
                return;
            if (b.durum != Okuma::tamam) {
                bitir(hataYaniti(b.durum));
                return;
            }
            if (b.istek.yukseltme()) {
                if (_sunucu._wsYollari.contains(b.istek.yol)) {
                    devret();
                    return;
                }
                bitir(Yanit::metin(404, "Not Found"));
                return;
            }
            _tutulur = _sunucu.govdeSiniri(b.istek);
            if (b.govdeBoyu > _tutulur && !_sunucu._fazlasiOkunur) {
                bitir(hataYaniti(Okuma::govdeBuyuk));
                return;
            }
            _soket->read(b.basBoyu);
            _istek = std::move(b.istek);
            _kalan = b.govdeBoyu;
            _basOkundu = true;
            _istek.govde.reserve(qsizetype(std::min(_kalan, _tutulur)));
            _saat->start(_sunucu._zaman.parca);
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
        bitir(_sunucu.yonlendir(_istek, _soket->peerAddress()));
    }

    void devret()
    {
        _bitti = true;
        _saat->stop();
        disconnect(_soket, nullptr, this, nullptr);
        disconnect(_soket, &QTcpSocket::disconnected, _soket, &QObject::deleteLater);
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
    QTimer* _saat;
    bool _basOkundu = false;
    bool _bitti = false;
    Istek _istek;
    qint64 _kalan = 0;
    qint64 _tutulur = 0; // bytes of the body kept
};

Sunucu::Sunucu(const Sinirlar& sinir, QObject* parent)
    : QObject(parent), _sinir(sinir), _tcp(new QTcpServer(this)),
      _ws(new QWebSocketServer(u"Dare"_s, QWebSocketServer::NonSecureMode, this))
{
    qRegisterMetaType<QWebSocket*>();
    connect(_tcp, &QTcpServer::newConnection, this, &Sunucu::yeni);
    connect(_ws, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* ws = _ws->nextPendingConnection()) {
            const QByteArray yol = ws->requestUrl().path().toUtf8();
            nabizTut(ws, _nabiz);
            Q_EMIT yeniBaglanti(ws, yol);
        }
    });
}

Sunucu::~Sunucu() = default;

void Sunucu::yolEkle(const QByteArray& yontem, const QByteArray& yol, Isleyici isleyici,
                     std::optional<qint64> govdeEnFazla)
{
    _yollar[yol][yontem] = Yol{std::move(isleyici), govdeEnFazla};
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
        new Baglanti(*this, s);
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

Yanit Sunucu::yonlendir(const Istek& istek, const QHostAddress& adres) const
{
    const auto yol = _yollar.constFind(istek.yol);
    const bool yolVar = yol != _yollar.cend();
    const auto r = yolVar ? yol->constFind(istek.yontem) : decltype(yol->constFind(istek.yontem))();
    if ((!yolVar || r == yol->cend()) && _diger)
        return _diger(istek, adres);
    if (!yolVar)
        return Yanit::metin(404, "Not Found");
    if (r == yol->cend()) {
        QList<QByteArray> izinli = yol->keys();
        std::sort(izinli.begin(), izinli.end());
        Yanit y = Yanit::metin(405, "Method Not Allowed");
        y.basliklar.append({"Allow", izinli.join(", ")});
        return y;
    }
    return r->isleyici(istek, adres);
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
