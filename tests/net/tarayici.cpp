#include "tarayici.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tarayici {

namespace {

// A GET on the browser's DevTools port, body only.
QByteArray devtoolsGet(quint16 port, const QByteArray& yol)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return {};
    s.write("GET " + yol + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n\r\n");
    // The answer is whole once its body is as long as its head says (the
    // browser keeps the connection open), or once the browser closed it.
    QByteArray hepsi;
    static const QRegularExpression uzunluk(u"content-length:\\s*(\\d+)"_s, QRegularExpression::CaseInsensitiveOption);
    const auto tamam = [&] {
        const qsizetype bas = hepsi.indexOf("\r\n\r\n");
        if (bas < 0)
            return false;
        const auto m = uzunluk.match(QString::fromLatin1(hepsi.left(bas)));
        return m.hasMatch() && hepsi.size() - bas - 4 >= m.captured(1).toLongLong();
    };
    bekle([&] {
        hepsi += s.readAll();
        return tamam() || s.state() != QAbstractSocket::ConnectedState;
    });
    hepsi += s.readAll();
    return hepsi.mid(hepsi.indexOf("\r\n\r\n") + 4);
}

} // namespace

bool bekle(const std::function<bool()>& kosul, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!kosul() && (ms < 0 || t.elapsed() < ms))
        QTest::qWait(20);
    return kosul();
}

QString program()
{
    for (const QString& ad : {u"chromium"_s, u"chromium-browser"_s, u"google-chrome"_s}) {
        const QString yol = QStandardPaths::findExecutable(ad);
        if (!yol.isEmpty())
            return yol;
    }
    return QString();
}

Sayfa::Sayfa(const QUrl& adres)
{
    QObject::connect(&_ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
        const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
        if (o.contains(u"id"_s))
            _cevaplar[o.value(u"id"_s).toInt()] = o;
    });
    // Screenshots come as one large message.
    _ws.setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    _ws.setMaxAllowedIncomingFrameSize(64 * 1024 * 1024);
    _ws.open(adres);
    bekle([this] { return _ws.state() == QAbstractSocket::ConnectedState; }, 10'000);
}

QJsonObject Sayfa::komut(const QString& yontem, const QJsonObject& params)
{
    const int id = ++_sira;
    QJsonObject o{{u"id"_s, id}, {u"method"_s, yontem}, {u"params"_s, params}};
    _ws.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    // Until the answer comes or the browser's socket goes.
    bekle([&] { return _cevaplar.contains(id) || _ws.state() != QAbstractSocket::ConnectedState; });
    return _cevaplar.take(id);
}

QJsonValue Sayfa::deger(const QString& ifade)
{
    return komut(u"Runtime.evaluate"_s, {{u"expression"_s, ifade}, {u"returnByValue"_s, true}})
        .value(u"result"_s)
        .toObject()
        .value(u"result"_s)
        .toObject()
        .value(u"value"_s);
}

bool Sayfa::bekleDeger(const QString& ifade, int ms)
{
    return bekle([&] { return deger(ifade).toBool(); }, ms);
}

bool Sayfa::ekranGoruntusu(const QString& dosya)
{
    const QString veri = komut(u"Page.captureScreenshot"_s, {{u"format"_s, u"png"_s}})
                             .value(u"result"_s)
                             .toObject()
                             .value(u"data"_s)
                             .toString();
    if (veri.isEmpty())
        return false;
    QFile f(dosya);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray::fromBase64(veri.toLatin1())) > 0;
}

Tarayici::Tarayici()
{
    const QString yol = program();
    if (yol.isEmpty()) {
        _hata = u"chromium kurulu değil (scripts/kurulum.sh kurar)"_s;
        return;
    }
    QStringList argumanlar{u"--headless=new"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                           u"--no-default-browser-check"_s, u"--remote-debugging-port=0"_s, u"--remote-allow-origins=*"_s,
                           u"--window-size=1280,800"_s, u"--user-data-dir="_s + _profil.path(), u"about:blank"_s};
    if (geteuid() == 0)
        argumanlar.prepend(u"--no-sandbox"_s);
    _surec.setProcessChannelMode(QProcess::SeparateChannels);
    _surec.start(yol, argumanlar);
    if (!_surec.waitForStarted(10'000)) {
        _hata = u"chromium başlamadı"_s;
        return;
    }
    // "DevTools listening on ws://127.0.0.1:PORT/devtools/browser/…"
    QString cikti;
    static const QRegularExpression dinliyor(u"DevTools listening on ws://[^:]+:(\\d+)/"_s);
    bekle([&] {
        cikti += QString::fromUtf8(_surec.readAllStandardError());
        const auto m = dinliyor.match(cikti);
        if (m.hasMatch())
            _port = quint16(m.captured(1).toUInt());
        return _port != 0 || _surec.state() == QProcess::NotRunning;
    });
    if (_port == 0)
        _hata = u"DevTools kapısı bulunamadı: "_s + cikti;
}

Tarayici::~Tarayici()
{
    if (_surec.state() == QProcess::NotRunning)
        return;
    _surec.terminate();
    if (!_surec.waitForFinished(5000))
        _surec.kill();
    _surec.waitForFinished(5000);
}

std::unique_ptr<Sayfa> Tarayici::sayfa()
{
    if (_port == 0)
        return nullptr;
    QString adres;
    bekle([&] {
        for (const QJsonValue& v : QJsonDocument::fromJson(devtoolsGet(_port, "/json/list")).array())
            if (v.toObject().value(u"type"_s).toString() == u"page"_s)
                adres = v.toObject().value(u"webSocketDebuggerUrl"_s).toString();
        return !adres.isEmpty() || _surec.state() == QProcess::NotRunning;
    });
    if (adres.isEmpty())
        return nullptr;
    auto s = std::make_unique<Sayfa>(QUrl(adres));
    return s->bagli() ? std::move(s) : nullptr;
}

} // namespace tarayici
