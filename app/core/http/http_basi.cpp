#include "core/http/http_basi.h"


namespace http {

namespace {

bool tokenKarakteri(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
    case '-': case '.': case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

bool tokenMi(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    for (const char c : s)
        if (!tokenKarakteri(c))
            return false;
    return true;
}

// A header value may hold visible characters, blanks and tabs, and bytes
// of UTF-8 text; never a control character.
bool degerGecerli(QByteArrayView s)
{
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F)
            return false;
    }
    return true;
}

QByteArrayView kirp(QByteArrayView s)
{
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t'))
        s.chop(1);
    return s;
}

BasSonucu bozuk()
{
    BasSonucu b;
    b.durum = Okuma::bozuk;
    return b;
}

} // namespace

std::optional<QByteArray> Istek::baslik(QByteArrayView ad) const
{
    for (const auto& [a, d] : basliklar)
        if (a == ad)
            return d;
    return std::nullopt;
}

bool Istek::yukseltme() const
{
    if (yontem != "GET")
        return false;
    const auto yukselt = baslik("upgrade");
    const auto baglanti = baslik("connection");
    if (!yukselt || !baglanti || yukselt->trimmed().toLower() != "websocket")
        return false;
    for (const QByteArray& parca : baglanti->split(','))
        if (parca.trimmed().toLower() == "upgrade")
            return true;
    return false;
}

BasSonucu basOku(QByteArrayView veri, const Sinirlar& sinir)
{
    const qsizetype son = veri.indexOf(QByteArrayView("\r\n\r\n"));
    if (son < 0 || son + 4 > sinir.basEnFazla) {
        BasSonucu b;
        b.durum = veri.size() >= sinir.basEnFazla ? Okuma::basBuyuk : Okuma::eksik;
        return b;
    }
    const QByteArrayView bas = veri.first(son);
    BasSonucu sonuc;
    sonuc.basBoyu = son + 4;

    // The request line: method, target, version, one space between each.
    qsizetype satirSonu = bas.indexOf(QByteArrayView("\r\n"));
    const QByteArrayView ilk = satirSonu < 0 ? bas : bas.first(satirSonu);
    const qsizetype b1 = ilk.indexOf(' ');
    const qsizetype b2 = b1 < 0 ? -1 : ilk.indexOf(' ', b1 + 1);
    if (b1 <= 0 || b2 <= b1 + 1 || ilk.indexOf(' ', b2 + 1) >= 0)
        return bozuk();
    const QByteArrayView yontem = ilk.first(b1);
    const QByteArrayView hedef = ilk.sliced(b1 + 1, b2 - b1 - 1);
    const QByteArrayView surum = ilk.sliced(b2 + 1);
    if (!tokenMi(yontem) || (surum != "HTTP/1.1" && surum != "HTTP/1.0") || hedef.front() != '/')
        return bozuk();
    for (const char c : hedef)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return bozuk();
    Istek& i = sonuc.istek;
    i.yontem = yontem.toByteArray();
    i.hedef = hedef.toByteArray();
    const qsizetype soru = hedef.indexOf('?');
    const QByteArrayView yol = soru < 0 ? hedef : hedef.first(soru);
    if (soru >= 0)
        i.sorgu = hedef.sliced(soru + 1).toByteArray();
    i.yol = QByteArray::fromPercentEncoding(yol.toByteArray());
    // A path that decodes into a control character or a NUL names nothing
    // a server routes to.
    for (const char c : std::as_const(i.yol))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return bozuk();

    // The headers.
    std::optional<qint64> uzunluk;
    qsizetype konum = satirSonu < 0 ? bas.size() : satirSonu + 2;
    while (konum < bas.size()) {
        qsizetype bit = bas.indexOf(QByteArrayView("\r\n"), konum);
        if (bit < 0)
            bit = bas.size();
        const QByteArrayView satir = bas.sliced(konum, bit - konum);
        konum = bit + 2;
        if (satir.isEmpty() || satir.front() == ' ' || satir.front() == '\t')
            return bozuk(); // folded lines are not taken
        const qsizetype iki = satir.indexOf(':');
        if (iki <= 0 || !tokenMi(satir.first(iki)))
            return bozuk();
        const QByteArrayView deger = kirp(satir.sliced(iki + 1));
        if (!degerGecerli(deger))
            return bozuk();
        if (i.basliklar.size() >= sinir.baslikEnFazla) {
            BasSonucu b;
            b.durum = Okuma::basBuyuk;
            return b;
        }
        const QByteArray ad = satir.first(iki).toByteArray().toLower();
        if (ad == "content-length") {
            if (deger.isEmpty() || deger.size() > 18)
                return bozuk();
            qint64 n = 0;
            for (const char c : deger) {
                if (c < '0' || c > '9')
                    return bozuk();
                n = n * 10 + (c - '0');
            }
            if (uzunluk && *uzunluk != n)
                return bozuk();
            uzunluk = n;
        }
        i.basliklar.append({ad, deger.toByteArray()});
    }
    if (i.baslik("transfer-encoding")) {
        BasSonucu b;
        b.durum = Okuma::uzunlukYok;
        return b;
    }
    sonuc.govdeBoyu = uzunluk.value_or(0);
    if (sonuc.govdeBoyu > sinir.govdeEnFazla) {
        BasSonucu b;
        b.durum = Okuma::govdeBuyuk;
        return b;
    }
    sonuc.durum = Okuma::tamam;
    return sonuc;
}

QByteArray durumMetni(int durum)
{
    switch (durum) {
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

Yanit Yanit::metin(int durum, const QByteArray& govde)
{
    Yanit y;
    y.durum = durum;
    y.govde = govde;
    return y;
}

Yanit Yanit::json(int durum, const QByteArray& govde)
{
    Yanit y;
    y.durum = durum;
    y.tur = "application/json; charset=utf-8";
    y.govde = govde;
    return y;
}

QByteArray Yanit::yaz() const
{
    QByteArray s = "HTTP/1.1 " + QByteArray::number(durum) + ' ' + durumMetni(durum) + "\r\n";
    s += "Content-Type: " + tur + "\r\n";
    s += "Content-Length: " + QByteArray::number(govde.size()) + "\r\n";
    s += "Connection: close\r\n";
    bool onbellek = false;
    for (const auto& [ad, deger] : basliklar) {
        s += ad + ": " + deger + "\r\n";
        onbellek = onbellek || ad.compare("Cache-Control", Qt::CaseInsensitive) == 0;
    }
    // Nothing is cached unless the answer says otherwise, and it is said once.
    if (!onbellek)
        s += "Cache-Control: no-store\r\n";
    s += "\r\n";
    s += govde;
    return s;
}

Yanit hataYaniti(Okuma durum)
{
    switch (durum) {
    case Okuma::basBuyuk: return Yanit::metin(431, "Request Header Fields Too Large");
    case Okuma::govdeBuyuk: return Yanit::metin(413, "Content Too Large");
    case Okuma::uzunlukYok: return Yanit::metin(411, "Length Required");
    case Okuma::eksik:
    case Okuma::tamam:
    case Okuma::bozuk: break;
    }
    return Yanit::metin(400, "Bad Request");
}

} // namespace http
