#include "data/ayar_kayitlari.h"

#include "core/money/money.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>

#include <algorithm>

using namespace Qt::StringLiterals;

json::Object KiralamaFiyati::toJson() const
{
    json::Object o;
    o["gunluk"] = gunluk;
    o["haftalik"] = haftalik;
    o["aylik"] = aylik;
    o["depozito"] = depozito;
    return o;
}

KiralamaFiyati KiralamaFiyati::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    KiralamaFiyati f;
    // Prices the settings screen would take: 0 … the money bound.
    f.gunluk = money::sinirla(json::jInt(j["gunluk"]));
    f.haftalik = money::sinirla(json::jInt(j["haftalik"]));
    f.aylik = money::sinirla(json::jInt(j["aylik"]));
    f.depozito = money::sinirla(json::jInt(j["depozito"]));
    return f;
}

QString EkDareCihazi::tokenOzetiYap(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool EkDareCihazi::tokenEslesir(const QString& token) const
{
    if (token.isEmpty() || tokenOzeti.isEmpty())
        return false;
    const QByteArray a = tokenOzetiYap(token).toLatin1();
    const QByteArray b = tokenOzeti.toLatin1();
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), std::size_t(a.size())) == 0;
}

json::Object EkDareCihazi::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["token"] = json::str(tokenOzeti);
    o["eklenme"] = json::tarihYaz(eklenme);
    if (masalar)
        o["masalar"] = json::strsYaz(*masalar);
    return o;
}

EkDareCihazi EkDareCihazi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    EkDareCihazi c;
    c.id = json::jStr(j["id"]);
    c.ad = json::jStr(j["ad"], u"Ek kasa"_s);
    // "token" holds the digest (64 characters), or, in records of earlier
    // versions, the token itself, of which only the digest stays. A few
    // records were written with the digest under "tokenOzeti".
    const QString token = json::jStr(j["token"]);
    if (token.size() == 64)
        c.tokenOzeti = token;
    else if (!token.isEmpty())
        c.tokenOzeti = tokenOzetiYap(token);
    else
        c.tokenOzeti = json::jStr(j["tokenOzeti"]);
    c.eklenme = json::jTarih(j["eklenme"]);
    if (j["masalar"].is_array()) {
        QStringList l;
        for (const QString& s : json::jStrs(j["masalar"])) {
            if (!l.contains(s))
                l.append(s);
        }
        c.masalar = l;
    }
    return c;
}

QString etiket(AgCihaziTuru t)
{
    switch (t) {
    case AgCihaziTuru::yok:
        return u"Ağ cihazı yok"_s;
    case AgCihaziTuru::mikrotik:
        return u"MikroTik (RouterOS 7)"_s;
    }
    return {};
}

json::Object AgCihazi::toJson() const
{
    json::Object o;
    o["tur"] = json::enumYaz(tur);
    o["adres"] = json::str(adres);
    o["kullanici"] = json::str(kullanici);
    o["https"] = https;
    return o;
}

AgCihazi AgCihazi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    AgCihazi a;
    a.tur = json::jEnum(j["tur"], AgCihaziTuru::yok);
    a.adres = json::jStr(j["adres"]);
    a.kullanici = json::jStr(j["kullanici"]);
    a.https = json::jBool(j["https"], false);
    return a;
}

json::Object HizProfili::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["indirme"] = indirme;
    o["yukleme"] = yukleme;
    return o;
}

HizProfili HizProfili::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    HizProfili h;
    h.id = json::jStr(j["id"]);
    h.ad = json::jStr(j["ad"]);
    h.indirme = int(std::clamp<qint64>(json::jInt(j["indirme"]), 0, 10000));
    h.yukleme = int(std::clamp<qint64>(json::jInt(j["yukleme"]), 0, 10000));
    return h;
}

json::Object GeriBildirim::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["tur"] = json::str(tur);
    o["mesaj"] = json::str(mesaj);
    o["iletisim"] = json::str(iletisim);
    o["zaman"] = json::tarihYaz(zaman);
    o["gonderildi"] = gonderildi;
    o["cevap"] = json::str(cevap);
    o["cevapZamani"] = json::tarihYaz(cevapZamani);
    o["cevapOkundu"] = cevapOkundu;
    o["durum"] = json::str(durum);
    return o;
}

GeriBildirim GeriBildirim::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    GeriBildirim g;
    g.id = json::jStr(j["id"]);
    g.tur = json::jStr(j["tur"], u"Öneri"_s);
    g.mesaj = json::jStr(j["mesaj"]);
    g.iletisim = json::jStr(j["iletisim"]);
    g.zaman = json::jTarih(j["zaman"]);
    g.gonderildi = json::jBool(j["gonderildi"], false);
    g.cevap = json::jStr(j["cevap"]);
    g.cevapZamani = json::jTarihN(j["cevapZamani"]);
    g.cevapOkundu = json::jBool(j["cevapOkundu"], false);
    g.durum = json::jStr(j["durum"], u"yeni"_s);
    return g;
}

QString etiket(KartBoyutu b)
{
    switch (b) {
    case KartBoyutu::kucuk:
        return u"Küçük"_s;
    case KartBoyutu::orta:
        return u"Orta"_s;
    case KartBoyutu::buyuk:
        return u"Büyük"_s;
    }
    return {};
}

int genislik(KartBoyutu b)
{
    switch (b) {
    case KartBoyutu::kucuk:
        return 190;
    case KartBoyutu::orta:
        return 260;
    case KartBoyutu::buyuk:
        return 330;
    }
    return 260;
}

int yukseklik(KartBoyutu b)
{
    switch (b) {
    case KartBoyutu::kucuk:
        return 126;
    case KartBoyutu::orta:
        return 164;
    case KartBoyutu::buyuk:
        return 204;
    }
    return 164;
}

QString etiket(KartSirasi s)
{
    switch (s) {
    case KartSirasi::masa:
        return u"Masa sırası"_s;
    case KartSirasi::durum:
        return u"Duruma göre (dolan, açık, hesapta, boş)"_s;
    case KartSirasi::kalan:
        return u"Kalan süreye göre (biten önce)"_s;
    }
    return {};
}
