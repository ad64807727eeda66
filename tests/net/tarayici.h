#pragma once
// A real browser for the tests of the pages the program serves: headless
// Chromium with a throw-away profile, driven over its DevTools protocol
// through a QWebSocket. Tests skip when no Chromium is installed.

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <memory>

namespace tarayici {

// Polls the condition while the event loop runs: until it holds, or with
// `ms`, up to that long. A browser on a loaded machine takes what it takes.
bool bekle(const std::function<bool()>& kosul, int ms = -1);

// The Chromium program on this machine; empty when there is none.
QString program();

// One page of the browser; commands are answered in turn.
class Sayfa
{
public:
    explicit Sayfa(const QUrl& adres);
    bool bagli() const { return _ws.state() == QAbstractSocket::ConnectedState; }
    QString hata() const { return _ws.errorString(); }

    QJsonObject komut(const QString& yontem, const QJsonObject& params = {});
    // The value of a JavaScript expression.
    QJsonValue deger(const QString& ifade);
    // Waits until the expression is true (with `ms`, up to that long).
    bool bekleDeger(const QString& ifade, int ms = -1);
    // The page as a PNG file; false when it could not be written.
    bool ekranGoruntusu(const QString& dosya);

private:
    QWebSocket _ws;
    int _sira = 0;
    QHash<int, QJsonObject> _cevaplar;
};

// A running headless Chromium; closed when destroyed.
class Tarayici
{
public:
    Tarayici();
    ~Tarayici();
    Tarayici(const Tarayici&) = delete;
    Tarayici& operator=(const Tarayici&) = delete;

    // Why it could not start; empty when it runs.
    const QString& hata() const { return _hata; }
    // The first page of the browser, or none.
    std::unique_ptr<Sayfa> sayfa();

private:
    QTemporaryDir _profil;
    QProcess _surec;
    quint16 _port = 0;
    QString _hata;
};

} // namespace tarayici
