#pragma once
// One HTTP request to a device or service of the venue's network, as the
// router client, the network scanner and the ownership query make them: a
// fresh client per request, a limit on connecting and one on the reply's
// head, a cap on the body, and the one exception to certificate checks that
// devices of the local network need (their own self-signed certificate, for
// their own address only).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace ag_istek {

struct Istek
{
    QByteArray yontem = "GET";
    QUrl adres;
    QList<QPair<QByteArray, QByteArray>> basliklar;
    std::optional<QByteArray> govde;
    std::chrono::milliseconds baglanti{5000};
    // From the request's sending to the reply's head.
    std::chrono::milliseconds bas{8000};
    // From the head to the body's end; zero: no own limit.
    std::chrono::milliseconds govdeSuresi{0};
    // The most body bytes read; a longer body fails the request.
    qint64 enCokGovde = 16 * 1024 * 1024;
    // The host whose unverifiable certificate is accepted (the device's own
    // address); empty: every certificate must verify.
    QString kendiSertifikasi;
};

struct Cevap
{
    // Set when the exchange failed below HTTP (no status then).
    std::optional<QString> hata;
    // The failure was the socket's: refused, unreachable, timed out.
    bool soketHatasi = false;
    int durum = 0;
    QByteArray govde;
};

// Sends and answers once, later, on the event loop; the client is closed on
// every path.
void gonder(const Istek& istek, std::function<void(const Cevap&)> bitince);

} // namespace ag_istek
