// The readers of what devices answer a scan, and the scan's last steps.
// Everything here comes from the network and is read with care.

#include "data/net/ag_tarayici.h"

#include "core/json.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ag_tarayici {

QByteArray ssdpIstegi(const QString& hedef)
{
    return (u"M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: 2\r\nST: "_s + hedef
            + u"\r\n\r\n"_s)
        .toUtf8();
}

QHash<QString, QString> ssdpBasliklari(const QByteArray& datagram)
{
    QHash<QString, QString> b;
    const QString okumaMetni = QString::fromLatin1(datagram);
    for (const QStringView satir : QStringView(okumaMetni).split(u"\r\n")) {
        const qsizetype iki = satir.indexOf(u':');
        if (iki < 1)
            continue;
        b.insert(satir.left(iki).trimmed().toString().toLower(), satir.mid(iki + 1).trimmed().toString());
    }
    return b;
}

QByteArray psIstegi()
{
    return QByteArrayLiteral("SRCH * HTTP/1.1\ndevice-discovery-protocol-version:00030010\n");
}

std::optional<std::pair<QString, QString>> psCevabi(const QByteArray& datagram)
{
    const QString okumaMetni = QString::fromLatin1(datagram);
    const QString ilk = okumaMetni.left(okumaMetni.indexOf(u'\n'));
    QString durum;
    if (ilk.contains(u"200"))
        durum = u"acik"_s;
    else if (ilk.contains(u"620"))
        durum = u"dinlenme"_s;
    else
        return std::nullopt;
    static const QRegularExpression ad(u"host-name:(.*)"_s);
    const QRegularExpressionMatch m = ad.match(okumaMetni);
    return std::pair{durum, m.hasMatch() ? m.captured(1).trimmed() : QString()};
}

QStringList psHedefleri(const QStringList& kendiAdresler, const QString& genel)
{
    QStringList l{genel};
    for (const QString& a : kendiAdresler) {
        const QStringList p = a.split(u'.');
        if (p.size() != 4 || a.startsWith(u"127.") || a.startsWith(u"169.254."))
            continue;
        bool sayi = true;
        for (const QString& s : p) {
            bool tamam = false;
            const uint n = s.toUInt(&tamam);
            sayi = sayi && tamam && n < 256 && !s.isEmpty();
        }
        if (!sayi)
            continue;
        const QString onEk = p[0] + u'.' + p[1] + u'.' + p[2] + u'.';
        l.append(onEk + u"255"_s);
        for (int i = 1; i <= 254; ++i) {
            const QString h = onEk + QString::number(i);
            if (h != a)
                l.append(h);
        }
    }
    return l;
}

QMap<QString, QString> aciklamaOku(const QString& xml)
{
    QMap<QString, QString> m;
    for (const QString& ad : {u"friendlyName"_s, u"manufacturer"_s, u"modelName"_s, u"deviceType"_s}) {
        const QRegularExpression r(u"<(?:\\w+:)?"_s + ad + u">\\s*([^<]*)</(?:\\w+:)?"_s + ad + u'>');
        const QRegularExpressionMatch e = r.match(xml);
        m.insert(ad, e.hasMatch() ? e.captured(1).trimmed() : QString());
    }
    return m;
}

QStringList aciklamaSirasi(const QStringList& adresler, qsizetype enCok)
{
    QStringList l;
    for (const QString& a : adresler)
        if (a.endsWith(u".xml"))
            l.append(a);
    for (const QString& a : adresler)
        if (!a.endsWith(u".xml"))
            l.append(a);
    return l.mid(0, enCok);
}

void uygula(AgCihazi& c, const QMap<QString, QString>& a)
{
    const QString ad = a.value(u"friendlyName"_s);
    if (!ad.isEmpty() && !c.ps())
        c.cihazAdi = ad;
    for (const auto& [anahtar, alan] : {std::pair{u"manufacturer"_s, &c.uretici}, std::pair{u"modelName"_s, &c.model},
                                        std::pair{u"deviceType"_s, &c.cihazTipi}})
        if (const QString v = a.value(anahtar); !v.isEmpty())
            *alan = v;
}

namespace {

// A member as text (numbers and flags written out); none when absent.
std::optional<QString> okumaMetni(const json::Object& o, std::string_view ad)
{
    const auto it = o.find(ad);
    if (it == o.end() || it->value().is_null())
        return std::nullopt;
    const json::Value& v = it->value();
    if (v.is_string())
        return json::jStr(v);
    if (v.is_bool())
        return v.get_bool() ? u"true"_s : u"false"_s;
    if (v.is_number())
        return QString::fromStdString(json::yaz(v));
    return std::nullopt;
}

std::optional<json::Object> nesne(const QString& govde)
{
    std::optional<json::Value> v = json::coz(govde.toStdString());
    if (!v || !v->is_object())
        return std::nullopt;
    return std::move(v->get_object());
}

json::Object altNesne(const json::Object& o, std::string_view ad)
{
    const auto it = o.find(ad);
    return it != o.end() && it->value().is_object() ? it->value().get_object() : json::Object{};
}

} // namespace

bool samsungCevabi(AgCihazi& c, const QString& govde)
{
    const std::optional<json::Object> o = nesne(govde);
    if (!o)
        return false;
    const json::Object cihaz = altNesne(*o, "device");
    if (auto ad = okumaMetni(cihaz, "name"); ad || (ad = okumaMetni(*o, "name")))
        c.cihazAdi = *ad;
    c.uretici = u"Samsung"_s;
    if (auto m = okumaMetni(cihaz, "modelName"); m || (m = okumaMetni(cihaz, "model")))
        c.model = *m;
    const QString guc = okumaMetni(cihaz, "PowerState").value_or(QString()).toLower();
    c.tvDurumu = guc.isEmpty() || guc == u"on"_s ? u"acik"_s : u"bekleme"_s;
    return true;
}

bool castCevabi(AgCihazi& c, const QString& govde)
{
    const std::optional<json::Object> o = nesne(govde);
    if (!o)
        return false;
    const json::Object bilgi = altNesne(*o, "device_info");
    if (const auto ad = okumaMetni(*o, "name"))
        c.cihazAdi = *ad;
    c.uretici = okumaMetni(bilgi, "manufacturer").value_or(u"Google Cast"_s);
    c.model = okumaMetni(bilgi, "model_name").value_or(u"Android / Google TV"_s);
    c.tvDurumu = u"acik"_s;
    return true;
}

QList<AgCihazi> tamamla(QList<AgCihazi> sonuclar, QHash<QString, AgCihazi>& bilinen)
{
    for (AgCihazi& c : sonuclar) {
        if (!c.ps() && c.cihazAdi.isEmpty() && c.uretici.isEmpty() && c.sunucu.toLower().contains(u"samsung")
            && c.tv()) {
            c.cihazAdi = u"Samsung TV"_s;
            c.uretici = u"Samsung (eski model)"_s;
        }
        if (!c.cihazAdi.isEmpty() || !c.uretici.isEmpty()) {
            bilinen.insert(c.ip, c);
        } else if (const auto it = bilinen.constFind(c.ip); it != bilinen.cend()) {
            c.cihazAdi = it->cihazAdi;
            c.uretici = it->uretici;
            c.model = it->model;
            c.cihazTipi = it->cihazTipi;
        }
    }
    const auto sinif = [](const AgCihazi& c) { return c.ps() ? 0 : c.tv() ? 1 : 2; };
    std::stable_sort(sonuclar.begin(), sonuclar.end(), [&](const AgCihazi& a, const AgCihazi& b) {
        const int sa = sinif(a), sb = sinif(b);
        return sa != sb ? sa < sb : ipSira(a.ip) < ipSira(b.ip);
    });
    return sonuclar;
}

} // namespace ag_tarayici
