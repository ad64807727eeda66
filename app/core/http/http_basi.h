#pragma once
// The head of an HTTP/1.1 request as the local-network servers read it
// from a peer they do not trust: bounded in size and header count, strict
// in syntax, and with the body's length known before a byte of it is
// read. Pure functions over bytes, so that they can be fuzzed.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

#include <optional>

namespace http {

struct Sinirlar
{
    qsizetype basEnFazla = 16 * 1024; // request line and headers
    int baslikEnFazla = 64;
    qint64 govdeEnFazla = 64 * 1024;
};

struct Istek
{
    QByteArray yontem;
    QByteArray hedef; // as sent: path and query
    QByteArray yol;   // the path, percent-decoded
    QByteArray sorgu; // what follows "?", as sent
    // Header names in lower case, in the order sent.
    QList<QPair<QByteArray, QByteArray>> basliklar;
    QByteArray govde;
    // The body ran past its route's limit and only its first bytes were
    // kept (on a server that reads such bodies through).
    bool govdeTasti = false;

    // The first header of that name (lower case), or nothing.
    std::optional<QByteArray> baslik(QByteArrayView ad) const;
    // A WebSocket handshake: GET with "Upgrade: websocket" and a
    // "Connection" that lists "upgrade".
    bool yukseltme() const;
};

enum class Okuma { eksik, tamam, bozuk, basBuyuk, govdeBuyuk, uzunlukYok };

struct BasSonucu
{
    Okuma durum = Okuma::eksik;
    Istek istek;
    qsizetype basBoyu = 0; // bytes of the head, the blank line included
    qint64 govdeBoyu = 0;
};

// Reads the head at the start of `veri`: `eksik` while its end has not
// come (and it is still within the limit).
BasSonucu basOku(QByteArrayView veri, const Sinirlar& sinir = {});

// The status line's reason phrase of the codes the servers answer.
QByteArray durumMetni(int durum);

struct Yanit
{
    int durum = 200;
    QByteArray tur = QByteArrayLiteral("text/plain; charset=utf-8");
    QByteArray govde;
    QList<QPair<QByteArray, QByteArray>> basliklar;

    static Yanit metin(int durum, const QByteArray& govde);
    static Yanit json(int durum, const QByteArray& govde);
    // A whole HTTP/1.1 response that closes the connection.
    QByteArray yaz() const;
};

// The answer to a head that could not be taken.
Yanit hataYaniti(Okuma durum);

} // namespace http
