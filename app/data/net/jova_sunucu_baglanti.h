#pragma once
// One agent connection as the server's two halves (pairing and messages)
// see it.

#include "data/net/jova_sunucu.h"

#include <QPointer>
#include <QWebSocket>

#include <functional>

struct JovaSunucu::Baglanti
{
    QPointer<QWebSocket> ws;
    // The peer's IP address as text, "?" when the platform gives none.
    QString adres;
    // The station it is paired with; none until the handshake succeeds.
    std::optional<QString> masaId;
    // Where sends go on a connection without a socket.
    std::function<void(const QString&)> giden;
    bool kapandi = false;
    // A salted staff check of this connection is being searched.
    bool aramada = false;
};
