#pragma once
// Small pieces the LAN servers' tests share: a raw HTTP exchange and the
// keys of a document in their order.

#include "core/json.h"
#include "ortak/kosul_bekle.h"

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <QTest>

#include <utility>

namespace http_test {

// A whole HTTP exchange on a fresh connection: the head and the body.
inline std::pair<QByteArray, QByteArray> httpIste(quint16 port, const QByteArray& istek)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return {};
    s.write(istek);
    QByteArray hepsi;
    kosul_bekle::bekle([&] {
        hepsi += s.readAll();
        return s.state() != QAbstractSocket::ConnectedState;
    });
    hepsi += s.readAll();
    const qsizetype ayrim = hepsi.indexOf("\r\n\r\n");
    return {hepsi.left(ayrim), hepsi.mid(ayrim + 4)};
}

// The keys of a document in the order it holds them.
inline QStringList anahtarlar(const json::Object& o)
{
    QStringList l;
    for (const auto& [k, v] : o)
        l << QString::fromUtf8(k.data(), qsizetype(k.size()));
    return l;
}

} // namespace http_test
