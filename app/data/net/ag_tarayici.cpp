#include "data/net/ag_tarayici.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

AgTarayici* g_tarayici = nullptr;

bool biriVar(const QString& metin, std::initializer_list<QStringView> parcalar)
{
    for (QStringView p : parcalar)
        if (metin.contains(p))
            return true;
    return false;
}

} // namespace

namespace ag_tarayici {

bool AgCihazi::tv() const
{
    if (ps())
        return false;
    if (!tvDurumu.isEmpty())
        return true;
    const QString ad = (cihazTipi + u' ' + model + u' ' + cihazAdi).toLower();
    if (biriVar(ad, {u"tv", u"television", u"bravia", u"webos", u"tizen"}))
        return true;
    const QString srv = sunucu.toLower();
    if (srv.contains(u"samsung upnp sdk") || (srv.contains(u"shp") && srv.contains(u"samsung")))
        return true;
    const auto serviste = [this](QStringView parca) {
        for (const QString& s : servisler)
            if (s.toLower().contains(parca))
                return true;
        return false;
    };
    if (serviste(u"mediarenderer")
        && biriVar((uretici + u' ' + sunucu).toLower(),
                   {u"samsung", u"lg", u"sony", u"vestel", u"grundig", u"philips", u"tcl", u"hisense"}))
        return true;
    if (serviste(u"dial"))
        return biriVar(uretici.toLower(), {u"samsung", u"lg", u"sony", u"tcl", u"vestel", u"philips", u"hisense",
                                            u"xiaomi", u"arçelik", u"arcelik", u"grundig", u"toshiba", u"sharp",
                                            u"panasonic", u"regal", u"beko"});
    return false;
}

QString AgCihazi::ozet() const
{
    if (ps())
        return psDurumu == u"acik"_s ? u"PlayStation · açık"_s : u"PlayStation · dinlenme modunda"_s;
    if (tv()) {
        if (tvDurumu == u"acik"_s)
            return u"Akıllı TV · açık"_s;
        if (tvDurumu == u"bekleme"_s)
            return u"Akıllı TV · beklemede"_s;
        return u"Akıllı TV"_s;
    }
    return u"Diğer cihaz"_s;
}

std::optional<QString> AgCihazi::gizlemeSebebi(const QSet<QString>& kendiAdresler) const
{
    if (ps() || tv())
        return std::nullopt;
    if (kendiAdresler.contains(ip))
        return u"bu kasa"_s;
    const QString t = (cihazTipi + u' ' + servisler.join(u' ')).toLower();
    const QString n = (cihazAdi + u' ' + model + u' ' + uretici + u' ' + sunucu).toLower();
    if (biriVar(t, {u"internetgatewaydevice", u"wanconnection", u"wandevice"}))
        return u"modem"_s;
    if (ip.endsWith(u".1"))
        return u"modem"_s;
    if (biriVar(n, {u"zyxel", u"tp-link", u"tplink", u"huawei hg", u"airties", u"zte", u"fritz", u"keenetic",
                    u"mikrotik", u"netgear", u"asus router"}))
        return u"modem"_s;
    static const QRegularExpression telefon(
        u"iphone|ipad|galaxy|sm-[a-z]\\d|redmi|xiaomi \\d|pixel \\d|oppo|vivo|realme|huawei p|honor|telefon|phone"_s);
    if (t.contains(u"smartphone") || telefon.match(n).hasMatch())
        return u"telefon"_s;
    return std::nullopt;
}

quint64 ipSira(const QString& ip)
{
    quint64 anahtar = 0;
    for (const QStringView parca : QStringView(ip).split(u'.')) {
        bool tamam = false;
        const quint64 n = parca.toULongLong(&tamam);
        anahtar = anahtar * 256 + (tamam ? n : 0);
    }
    return anahtar;
}

} // namespace ag_tarayici

AgTarayici::~AgTarayici()
{
    if (g_tarayici == this)
        g_tarayici = nullptr;
}

void AgTarayici::kendiAdreslerim(Adresler bitince)
{
    QSet<QString> adresler;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && !a.isLinkLocal())
            adresler.insert(a.toString());
    QTimer::singleShot(0, [bitince = std::move(bitince), adresler] { bitince(adresler); });
}

AgTarayici* AgTarayici::program()
{
    return g_tarayici;
}

void AgTarayici::programAyarla(AgTarayici* t)
{
    g_tarayici = t;
}
