#pragma once
// One agent connection as the server's two halves (pairing and messages)
// see it.

#include "data/net/ajan_sunucusu.h"

#include <QWebSocket>

// Its address is "?" when the platform gives none.
struct JovaSunucu::Baglanti : http::SoketBaglantisi
{
    // The station it is paired with; none until the handshake succeeds.
    std::optional<QString> masaId;
    // A salted staff check of this connection is being searched.
    bool aramada = false;
};
