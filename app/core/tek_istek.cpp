#include "core/tek_istek.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace tek_istek {

namespace {

// Clients made on the application's thread that may still be out.
QList<QPointer<QNetworkAccessManager>>& acikIstemciler()
{
    static QList<QPointer<QNetworkAccessManager>> l;
    return l;
}

void acikIstemcileriKapat()
{
    const QList<QPointer<QNetworkAccessManager>> l = std::exchange(acikIstemciler(), {});
    for (const QPointer<QNetworkAccessManager>& ag : l)
        if (ag) {
            // Nobody waits for these answers any more.
            for (QNetworkReply* r : ag->findChildren<QNetworkReply*>())
                r->disconnect();
            delete ag.data();
        }
}

} // namespace

QNetworkAccessManager* istemci()
{
    auto* ag = new QNetworkAccessManager;
    QCoreApplication* u = QCoreApplication::instance();
    if (u && u->thread() == QThread::currentThread()) {
        // Once for each application: its destruction runs its routines.
        static QPointer<QCoreApplication> kayitli;
        if (kayitli != u) {
            qAddPostRoutine(acikIstemcileriKapat);
            kayitli = u;
        }
        QList<QPointer<QNetworkAccessManager>>& l = acikIstemciler();
        l.removeAll(nullptr);
        l.append(ag);
    }
    return ag;
}

bool guvenliAdres(const QUrl& u)
{
    if (!u.isValid() || u.host().isEmpty())
        return false;
    if (u.scheme() == u"https"_s)
        return true;
    if (u.scheme() != u"http"_s)
        return false;
    const QHostAddress a(u.host());
    return u.host() == u"localhost"_s || (!a.isNull() && a.isLoopback());
}

void gonder(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde, int baglantiMs, int basMs,
            std::function<void(const Sonuc&)> bitince)
{
    auto* ag = istemci();
    if (!guvenliAdres(adres)) {
        QTimer::singleShot(0, ag, [ag, bitince] {
            ag->deleteLater();
            bitince({Ariza::guvensizAdres, u"Güvenli olmayan adres."_s, 0, {}});
        });
        return;
    }
    QNetworkRequest r(adres);
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt's own limit on a transfer that stalls backs up our timers.
    r.setTransferTimeout(std::max(baglantiMs, basMs));
    if (!govde.isEmpty())
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8"_ba);
    QNetworkReply* cevap = ag->sendCustomRequest(r, yontem, govde);
    auto* baglanti = new QTimer(cevap);
    auto* bas = new QTimer(cevap);
    baglanti->setSingleShot(true);
    bas->setSingleShot(true);
    baglanti->setInterval(baglantiMs);
    bas->setInterval(basMs);
    auto asim = std::make_shared<bool>(false);
    auto kes = [cevap, asim] {
        *asim = true;
        cevap->abort();
    };
    QObject::connect(baglanti, &QTimer::timeout, cevap, kes);
    QObject::connect(bas, &QTimer::timeout, cevap, kes);
    QObject::connect(cevap, &QNetworkReply::socketStartedConnecting, baglanti, qOverload<>(&QTimer::start));
    QObject::connect(cevap, &QNetworkReply::requestSent, cevap, [baglanti, bas] {
        baglanti->stop();
        bas->start();
    });
    QObject::connect(cevap, &QNetworkReply::metaDataChanged, bas, &QTimer::stop);
    QObject::connect(cevap, &QNetworkReply::finished, ag, [ag, cevap, asim, bitince] {
        ag->deleteLater();
        const QNetworkReply::NetworkError e = cevap->error();
        const QVariant kod = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        Sonuc s;
        if (*asim || e == QNetworkReply::TimeoutError)
            s.ariza = Ariza::zamanAsimi;
        else if (e == QNetworkReply::SslHandshakeFailedError)
            s.ariza = Ariza::tls;
        else if (!kod.isValid())
            s.ariza = Ariza::soket;
        if (s.ariza) {
            s.arizaMetni = cevap->errorString();
            bitince(s);
            return;
        }
        s.durum = kod.toInt();
        s.govde = cevap->readAll();
        bitince(s);
    });
}

} // namespace tek_istek
