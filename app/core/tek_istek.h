#pragma once
// One HTTP request on a client of its own, closed when it ends, for the
// small services that reach the maker's cloud project without the cloud
// link: the connection and the reply's head are bounded by timers of our
// own, and the outcome says which way a request failed below HTTP.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace tek_istek {

enum class Ariza { guvensizAdres, soket, zamanAsimi, tls };

struct Sonuc
{
    std::optional<Ariza> ariza; // set when no HTTP answer came
    QString arizaMetni;
    int durum = 0;
    QByteArray govde;
};

// A client for one request, closed by the caller when the request ends.
// A request still out when the application ends is dropped, unanswered, at
// the start of the application's destruction: its client's network thread
// must be stopped while the application still stands, or it may deliver an
// event into it as it is torn down.
QNetworkAccessManager* istemci();

// Only HTTPS goes out; plain HTTP only to this machine.
bool guvenliAdres(const QUrl& u);

// `baglantiMs` bounds the connection up to the request's sending, `basMs`
// the reply's head from there. The answer always comes on the event loop.
void gonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, int baglantiMs, int basMs,
            std::function<void(const Sonuc&)> bitince);

} // namespace tek_istek
