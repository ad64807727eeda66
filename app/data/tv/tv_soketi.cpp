#include "data/tv/tv_soketi.h"

#include <QSslError>
#include <QTimer>
#include <QWebSocket>

TvSoketi::TvSoketi(QString ip, QObject* ust) : QObject(ust), _ip(std::move(ip)) {}

TvSoketi::~TvSoketi()
{
    if (_ws) {
        disconnect(_ws, nullptr, this, nullptr);
        _ws->abort();
    }
}

void TvSoketi::ac(QList<QUrl> adresler, std::chrono::milliseconds sinir, std::function<void(bool)> bitince)
{
    _adresler = std::move(adresler);
    _acilinca = std::move(bitince);
    dene(sinir);
}

void TvSoketi::dene(std::chrono::milliseconds sinir)
{
    if (_ws) {
        disconnect(_ws, nullptr, this, nullptr);
        _ws->abort();
        _ws->deleteLater();
        _ws = nullptr;
    }
    if (_adresler.isEmpty()) {
        if (auto f = std::exchange(_acilinca, {}))
            f(false);
        return;
    }
    const QUrl adres = _adresler.takeFirst();
    _ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QWebSocket* ws = _ws;
    auto* saat = new QTimer(ws);
    saat->setSingleShot(true);
    connect(saat, &QTimer::timeout, this, [this, ws, sinir] {
        if (_ws == ws && !_acik)
            dene(sinir);
    });
    connect(ws, &QWebSocket::sslErrors, this, [ws, ip = _ip](const QList<QSslError>&) {
        // A set's own certificate, at its own address only.
        if (ws->requestUrl().host().compare(ip, Qt::CaseInsensitive) == 0)
            ws->ignoreSslErrors();
    });
    connect(ws, &QWebSocket::connected, this, [this, saat] {
        saat->stop();
        _acik = true;
        if (auto f = std::exchange(_acilinca, {}))
            f(true);
    });
    // A failed opening moves on to the next address; the first of the two
    // signals a failure can give does it.
    const auto olmadi = [this, ws, sinir] {
        if (_ws == ws && !_acik)
            dene(sinir);
    };
    connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, olmadi);
    connect(ws, &QWebSocket::disconnected, this, [this, ws, olmadi] {
        if (_ws != ws)
            return;
        if (!_acik) {
            olmadi();
            return;
        }
        _acik = false;
        if (koptu && !_kapali)
            koptu();
    });
    connect(ws, &QWebSocket::textMessageReceived, this, [this](const QString& m) {
        const std::optional<json::Value> v = json::coz(m.toStdString());
        if (gelince && !_kapali)
            gelince(v && v->is_object() ? v->get_object() : json::Object{});
    });
    saat->start(sinir);
    ws->open(adres);
}

bool TvSoketi::gonder(const json::Object& o)
{
    if (!_ws || !_acik)
        return false;
    const QString m = QString::fromStdString(json::yaz(o));
    return _ws->sendTextMessage(m) == m.toUtf8().size();
}

void TvSoketi::kapat()
{
    // The handlers stay (one of them may be running now) but are not called
    // again.
    _acik = false;
    _kapali = true;
    if (_ws) {
        disconnect(_ws, nullptr, this, nullptr);
        _ws->abort();
    }
}
