#pragma once
// A PC agent as the tests play it: a WebSocket client on the agent server's
// port that keeps every message it receives.

#include "core/json.h"
#include "data/net/ajan_sunucusu.h"
#include "ortak/kosul_bekle.h"

#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

#include <optional>
#include <vector>

namespace ajan_test {

// The agent server on loopback, on a port of the system's choosing; its
// announcement and its second are left to the test (an hour apart).
inline JovaSunucu::Ag loopbackAgi()
{
    JovaSunucu::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = 0;
    ag.duyuruHedefi = QHostAddress::LocalHost;
    ag.duyuruAraligi = std::chrono::hours(1);
    ag.tik = std::chrono::hours(1);
    return ag;
}

inline QString tip(const json::Object& o)
{
    return json::jStr(json::Okuyucu(o)["tip"]);
}

class Ajan
{
public:
    explicit Ajan(quint16 port)
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
            if (const auto v = json::coz(m.toStdString()); v && v->is_object())
                gelen.push_back(v->get_object());
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { kapandi = true; });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:") + QString::number(port) + QStringLiteral("/jova")));
        baglandi = QTest::qWaitFor([this] { return ws.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    void gonder(const json::Object& o) { ws.sendTextMessage(QString::fromStdString(json::yaz(o))); }
    void merhaba(const QString& kod, const json::Object& ek = {})
    {
        json::Object o{{"tip", "merhaba"}, {"cihaz", "PC-01"}, {"surum", "3.2"}, {"kod", json::str(kod)}};
        for (const auto& [k, v] : ek)
            o[k] = v;
        gonder(o);
    }
    // Waits for the next message of that kind not yet taken; with `ms`, at
    // most that long.
    std::optional<json::Object> bekle(const QString& t, int ms = -1)
    {
        std::optional<json::Object> bulunan;
        (void)kosul_bekle::bekle(
            [&] {
                for (std::size_t i = _alinan; i < gelen.size(); ++i)
                    if (tip(gelen[i]) == t) {
                        bulunan = gelen[i];
                        _alinan = i + 1;
                        return true;
                    }
                return false;
            },
            ms);
        return bulunan;
    }
    void kapanmasiniBekle()
    {
        kosul_bekle::bekle([this] { return kapandi; });
    }
    QStringList tipler() const
    {
        QStringList l;
        for (const json::Object& o : gelen)
            l << tip(o);
        return l;
    }

    QWebSocket ws;
    std::vector<json::Object> gelen;
    bool baglandi = false;
    bool kapandi = false;

private:
    std::size_t _alinan = 0;
};

} // namespace ajan_test
