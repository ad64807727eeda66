#pragma once
// A MikroTik router's REST interface on loopback, as far as the register
// uses it: Basic authentication, a simple-queue table and the system
// resource. Variants misbehave the way real routers and firmware do.

#include "core/json.h"
#include "data/net/http_sunucusu.h"

#include <QList>
#include <QString>
#include <QStringList>

class SahteMikrotik
{
public:
    SahteMikrotik();

    // Every queue, in table order.
    json::Array kuyruklar;
    QString kullanici = QStringLiteral("admin");
    QString sifre = QStringLiteral("gizli");
    // The GET ignores the "comment" filter and lists every queue.
    bool filtreYok = false;
    // DELETE answers this status (0: the ordinary behaviour).
    int silmeDurumu = 0;
    // Requests as "METHOD path", in order.
    QStringList gecmis;

    quint16 port() const { return _http.port(); }
    void kuyrukEkle(const QString& id, const QString& ad, const QString& yorum, const QString& sinir = "1M/1M");
    // The queue with that id, or none.
    std::optional<json::Object> kuyruk(const QString& id) const;
    QStringList idler() const;
    // A field of the queue with that id; empty when there is none.
    QString alan(const QString& id, const char* ad) const;

private:
    http::Yanit isle(const http::Istek& istek);
    void yolAc(const QByteArray& yontem, const QByteArray& yol);
    void kuyrukYollari(const QString& id);
    http::Sunucu _http;
    int _sonraki = 1;
};
