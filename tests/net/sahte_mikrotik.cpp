#include "sahte_mikrotik.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

SahteMikrotik::SahteMikrotik()
{
    // Routes read the body; whatever no route takes is answered unread.
    _http.digerleri([this](const http::Istek& i, const QHostAddress&) { return isle(i); });
    yolAc("GET", "/rest/system/resource");
    yolAc("GET", "/rest/queue/simple");
    yolAc("PUT", "/rest/queue/simple");
    _http.dinle(QHostAddress::LocalHost, 0);
}

void SahteMikrotik::yolAc(const QByteArray& yontem, const QByteArray& yol)
{
    _http.yolEkle(yontem, yol, [this](const http::Istek& i, const QHostAddress&) { return isle(i); });
}

void SahteMikrotik::kuyrukYollari(const QString& id)
{
    for (const QByteArray& y : {QByteArray("PATCH"), QByteArray("DELETE")})
        yolAc(y, "/rest/queue/simple/" + id.toUtf8());
}

void SahteMikrotik::kuyrukEkle(const QString& id, const QString& ad, const QString& yorum, const QString& sinir)
{
    kuyruklar.push_back(json::Object{{".id", json::str(id)},
                                     {"name", json::str(ad)},
                                     {"target", "10.0.0.99/32"},
                                     {"max-limit", json::str(sinir)},
                                     {"comment", json::str(yorum)}});
    kuyrukYollari(id);
}

std::optional<json::Object> SahteMikrotik::kuyruk(const QString& id) const
{
    for (const json::Value& v : kuyruklar)
        if (json::jStr(json::Okuyucu(v)[".id"]) == id)
            return v.get_object();
    return std::nullopt;
}

QString SahteMikrotik::alan(const QString& id, const char* ad) const
{
    const std::optional<json::Object> k = kuyruk(id);
    return k ? json::jStr(json::Okuyucu(*k)[ad]) : QString();
}

QStringList SahteMikrotik::idler() const
{
    QStringList l;
    for (const json::Value& v : kuyruklar)
        l << json::jStr(json::Okuyucu(v)[".id"]);
    return l;
}

http::Yanit SahteMikrotik::isle(const http::Istek& i)
{
    const QString yol = QString::fromUtf8(i.yol);
    gecmis << QString::fromLatin1(i.yontem) + u' ' + yol;
    const QByteArray beklenen = "Basic " + (kullanici + u':' + sifre).toUtf8().toBase64();
    if (i.baslik("authorization").value_or(QByteArray()) != beklenen)
        return http::Yanit::json(401, R"({"error":401,"message":"Unauthorized"})");
    const auto yaz = [](const json::Value& v) { return QByteArray::fromStdString(json::yaz(v)); };
    if (i.yontem == "GET" && yol == u"/rest/system/resource"_s)
        return http::Yanit::json(200, R"({"uptime":"1d","version":"7.14"})");
    if (i.yontem == "GET" && yol == u"/rest/queue/simple"_s) {
        const QString yorum = QUrlQuery(QString::fromLatin1(i.sorgu)).queryItemValue(u"comment"_s, QUrl::FullyDecoded);
        json::Array l;
        for (const json::Value& v : kuyruklar)
            if (filtreYok || json::jStr(json::Okuyucu(v)["comment"]) == yorum)
                l.push_back(v);
        return http::Yanit::json(200, yaz(l));
    }
    const auto govde = json::coz(i.govde.toStdString());
    if (i.yontem == "PUT" && yol == u"/rest/queue/simple"_s) {
        if (!govde || !govde->is_object())
            return http::Yanit::json(400, R"({"error":400,"detail":"bad body"})");
        json::Object k = govde->get_object();
        k[".id"] = json::str(u"*"_s + QString::number(_sonraki++ + 100));
        kuyruklar.push_back(k);
        kuyrukYollari(json::jStr(json::Okuyucu(k)[".id"]));
        return http::Yanit::json(201, yaz(k));
    }
    const QString onEk = u"/rest/queue/simple/"_s;
    if (yol.startsWith(onEk)) {
        const QString id = yol.mid(onEk.size());
        for (std::size_t n = 0; n < kuyruklar.size(); ++n) {
            if (json::jStr(json::Okuyucu(kuyruklar[n])[".id"]) != id)
                continue;
            if (i.yontem == "PATCH") {
                if (!govde || !govde->is_object())
                    return http::Yanit::json(400, R"({"error":400,"detail":"bad body"})");
                for (const auto& [k, v] : govde->get_object())
                    kuyruklar[n].as_object()[k] = v;
                return http::Yanit::json(200, yaz(kuyruklar[n]));
            }
            if (i.yontem == "DELETE") {
                if (silmeDurumu)
                    return http::Yanit::json(silmeDurumu, R"({"error":500,"message":"Internal Server Error","detail":"queue is busy"})");
                kuyruklar.erase(kuyruklar.begin() + std::ptrdiff_t(n));
                return http::Yanit::json(204, {});
            }
        }
        return http::Yanit::json(404, R"({"error":404,"message":"Not Found"})");
    }
    return http::Yanit::json(400, R"({"error":400,"message":"Bad Request"})");
}
