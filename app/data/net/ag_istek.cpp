#include "data/net/ag_istek.h"

#include "core/tek_istek.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace ag_istek {

namespace {

bool soketHatasi(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// The state of one request, shared by its handlers; whichever ends it first
// answers, the rest find it done.
struct Is
{
    QNetworkAccessManager* ag = nullptr;
    QPointer<QNetworkReply> cevap;
    std::function<void(const Cevap&)> bitince;
    QByteArray govde;
    bool bitti = false;
    std::optional<QString> ozelHata;
    bool ozelSoket = false;

    void bitir(Cevap c)
    {
        if (bitti)
            return;
        bitti = true;
        if (cevap) {
            cevap->disconnect();
            cevap->abort();
        }
        // The client goes after this turn of the loop, with its reply.
        ag->deleteLater();
        auto b = std::move(bitince);
        QTimer::singleShot(0, [b = std::move(b), c = std::move(c)] { b(c); });
    }
};

} // namespace

void gonder(const Istek& istek, std::function<void(const Cevap&)> bitince)
{
    auto is = std::make_shared<Is>();
    is->bitince = std::move(bitince);
    is->ag = tek_istek::istemci();
    is->ag->setAutoDeleteReplies(false);

    QNetworkRequest r(istek.adres);
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [ad, deger] : istek.basliklar)
        r.setRawHeader(ad, deger);
    QNetworkReply* cevap = istek.govde ? is->ag->sendCustomRequest(r, istek.yontem, *istek.govde)
                                       : is->ag->sendCustomRequest(r, istek.yontem);
    cevap->setParent(is->ag);
    is->cevap = cevap;
    Is* ham = is.get();

    const QString kendi = istek.kendiSertifikasi;
    QObject::connect(cevap, &QNetworkReply::sslErrors, cevap, [cevap, kendi](const QList<QSslError>&) {
        // Only the device asked, at its own address, may present a
        // certificate nobody vouches for.
        if (!kendi.isEmpty() && cevap->url().host().compare(kendi, Qt::CaseInsensitive) == 0)
            cevap->ignoreSslErrors();
    });

    auto* baglanti = new QTimer(cevap);
    auto* bas = new QTimer(cevap);
    auto* govdeSaati = new QTimer(cevap);
    for (QTimer* t : {baglanti, bas, govdeSaati})
        t->setSingleShot(true);
    baglanti->start(istek.baglanti);
    QObject::connect(baglanti, &QTimer::timeout, cevap, [is] {
        is->bitir({u"bağlantı zaman aşımı"_s, true, 0, {}});
    });
    // The connection's clock runs until the request has gone out, the
    // head's from there.
    QObject::connect(cevap, &QNetworkReply::requestSent, cevap, [baglanti, bas, sure = istek.bas] {
        baglanti->stop();
        bas->start(sure);
    });
    QObject::connect(bas, &QTimer::timeout, cevap, [is] { is->bitir({u"cevap zaman aşımı"_s, false, 0, {}}); });
    QObject::connect(govdeSaati, &QTimer::timeout, cevap, [is] { is->bitir({u"cevap zaman aşımı"_s, false, 0, {}}); });
    QObject::connect(cevap, &QNetworkReply::metaDataChanged, cevap,
                     [baglanti, bas, govdeSaati, sure = istek.govdeSuresi] {
                         baglanti->stop();
                         bas->stop();
                         if (sure.count() > 0 && !govdeSaati->isActive())
                             govdeSaati->start(sure);
                     });
    const qint64 sinir = istek.enCokGovde;
    QObject::connect(cevap, &QNetworkReply::readyRead, cevap, [ham, cevap, sinir] {
        ham->govde += cevap->read(sinir + 1 - ham->govde.size());
        if (ham->govde.size() > sinir) {
            ham->govde.clear();
            ham->ozelHata = u"cevap çok büyük"_s;
            cevap->abort();
        }
    });
    QObject::connect(cevap, &QNetworkReply::finished, cevap, [is, ham, cevap, sinir] {
        if (ham->govde.size() <= sinir)
            ham->govde += cevap->read(sinir + 1 - ham->govde.size());
        Cevap c;
        c.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (ham->ozelHata || ham->govde.size() > sinir) {
            c.hata = ham->ozelHata.value_or(u"cevap çok büyük"_s);
        } else if (cevap->error() != QNetworkReply::NoError && c.durum == 0) {
            c.hata = cevap->errorString();
            c.soketHatasi = soketHatasi(cevap->error());
        } else {
            c.govde = ham->govde;
        }
        is->bitir(std::move(c));
    });
}

} // namespace ag_istek
