#include "data/oyun_menusu.h"

using namespace Qt::StringLiterals;

QString etiket(OyunKaynagi kaynak)
{
    switch (kaynak) {
    case OyunKaynagi::steam:
        return u"Steam"_s;
    case OyunKaynagi::epic:
        return u"Epic Games"_s;
    case OyunKaynagi::riot:
        return u"Riot"_s;
    case OyunKaynagi::battlenet:
        return u"Battle.net"_s;
    case OyunKaynagi::program:
        return u"Program"_s;
    case OyunKaynagi::link:
        return u"Bağlantı"_s;
    }
    return QString();
}

QString ipucu(OyunKaynagi kaynak)
{
    switch (kaynak) {
    case OyunKaynagi::steam:
        return u"Steam oyun numarası (ör. CS2: 730)"_s;
    case OyunKaynagi::epic:
        return u"Epic uygulama adı (ör. Fortnite)"_s;
    case OyunKaynagi::riot:
        return u"Ürün adı: valorant ya da league_of_legends"_s;
    case OyunKaynagi::battlenet:
        return u"Battle.net oyun kodu (ör. Overwatch: Pro)"_s;
    case OyunKaynagi::program:
        return u"Programın tam yolu (ör. C:\\Program Files\\Discord\\Discord.exe)"_s;
    case OyunKaynagi::link:
        return u"Açılacak bağlantı (ör. https://... ya da başka bir başlatıcı adresi)"_s;
    }
    return QString();
}

std::optional<QString> MenuOyunu::hata() const
{
    if (ad.trimmed().isEmpty())
        return u"Ad yaz."_s;
    const QString h = hedef.trimmed();
    if (h.isEmpty()) {
        // The hint without its example, as the thing to type.
        const QString ip = ipucu(kaynak);
        const qsizetype ornek = ip.indexOf(u" ("_s);
        const QString ne = (ornek >= 0 ? ip.left(ornek) : ip).toLower();
        return etiket(kaynak) % u" için "_s % ne % u" yaz."_s;
    }
    if (kaynak == OyunKaynagi::steam) {
        bool sayi = false;
        h.toLongLong(&sayi);
        if (!sayi)
            return u"Steam oyun numarası rakam olmalı (mağaza adresindeki sayı)."_s;
    }
    if (kaynak == OyunKaynagi::program && !h.toLower().endsWith(u".exe"_s))
        return u"Program yolu .exe ile bitmeli."_s;
    return std::nullopt;
}

json::Object MenuOyunu::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["kaynak"] = json::enumYaz(kaynak);
    o["hedef"] = json::str(hedef);
    o["kategori"] = json::str(kategori);
    return o;
}

MenuOyunu MenuOyunu::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    MenuOyunu m;
    m.id = json::jStr(j["id"]);
    m.ad = json::jStr(j["ad"]);
    m.kaynak = json::jEnum(j["kaynak"], OyunKaynagi::steam);
    m.hedef = json::jStr(j["hedef"]);
    m.kategori = json::jStr(j["kategori"], u"Oyun"_s);
    return m;
}
