#pragma once
// A secondary register's pairing request over the main register's port,
// sent from a loopback address of the test's choosing and left to be
// answered while the test goes on (it may wait its turn in the line).

#include "core/json.h"
#include "ortak/json_alanlari.h"
#include "ortak/kosul_bekle.h"

#include <QHostAddress>
#include <QString>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace ek_dare_test {

class EslesmeIstegi
{
public:
    EslesmeIstegi(quint16 port, const QString& kaynak, const QByteArray& kod)
    {
        s.bind(QHostAddress(kaynak), 0);
        s.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(s.waitForConnected(2000)) << kaynak.toStdString();
        const QByteArray govde = R"({"kod":")" + kod + R"(","ad":"Kapı"})";
        s.write("POST /ekkasa/eslestir HTTP/1.1\r\nHost: kasa\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
        s.flush();
    }
    // Whether the answer came within `ms`; with none, waits until it comes.
    bool cevaplandi(int ms = -1)
    {
        return kosul_bekle::bekle(
            [this] {
                c += s.readAll();
                return s.state() != QAbstractSocket::ConnectedState;
            },
            ms);
    }
    // "eşleşti", or the error's text.
    QString sonuc()
    {
        (void)cevaplandi();
        const auto v = json::coz(c.mid(c.indexOf("\r\n\r\n") + 4).toStdString());
        const json::Object o = v && v->is_object() ? v->get_object() : json::Object{};
        return o.contains("ok") ? QStringLiteral("eşleşti") : test_json::metin(o, "hata");
    }
    // Gives up waiting, as a client past its time limit does.
    void vazgec() { s.abort(); }

    QTcpSocket s;
    QByteArray c;
};

} // namespace ek_dare_test
