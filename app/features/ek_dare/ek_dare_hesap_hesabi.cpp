#include "features/ek_dare/ek_dare_hesap_hesabi.h"

#include "core/money/money.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

// A number gives its whole part, a text that reads as a whole number gives
// that number, anything else 0. Held to the largest amount a field takes,
// so that a bill view from a faulty peer cannot overflow the sums below.
qint64 tamSayi(const json::Value& v)
{
    constexpr qint64 sinir = money::enBuyukTutar;
    qint64 n = 0;
    if (v.is_int64()) {
        n = v.get_int64();
    } else if (v.is_uint64()) {
        n = sinir;
    } else if (v.is_double()) {
        const double d = v.get_double();
        if (d == d)
            n = d >= double(sinir) ? sinir : d <= -double(sinir) ? -sinir : qint64(d);
    } else if (v.is_string()) {
        bool ok = false;
        n = json::jStr(v).trimmed().toLongLong(&ok);
        if (!ok)
            n = 0;
    }
    return std::clamp(n, -sinir, sinir);
}

qint64 sayi(const json::Object& o, std::string_view anahtar)
{
    return tamSayi(json::Okuyucu(o)[anahtar]);
}

QString metin(const json::Object& o, std::string_view anahtar)
{
    return json::jStr(json::Okuyucu(o)[anahtar]);
}

// The ids of a group as texts; other items in their text form.
QStringList kimlikler(const json::Object& grup)
{
    QStringList l;
    const json::Value& v = json::Okuyucu(grup)["ids"];
    if (!v.is_array())
        return l;
    for (const json::Value& e : v.get_array())
        l << (e.is_string() ? json::jStr(e) : QString::fromStdString(json::yaz(e)));
    return l;
}

} // namespace

// Typed money is read with money::tlOku, the reader behind the change
// calculator's para_ustu::verilenParaCoz, so the amount paid and the change
// shown never read a text differently; it is called directly so that this
// file needs no widgets.

QString modAdi(Mod m)
{
    switch (m) {
    case Mod::tamami: return u"tamami"_s;
    case Mod::kisiye: return u"kisiye"_s;
    case Mod::kalem: return u"kalem"_s;
    case Mod::tutar: return u"tutar"_s;
    }
    return u"tamami"_s;
}

QString grupAnahtari(const json::Object& grup)
{
    return metin(grup, "tur") + u'#' + metin(grup, "anahtar") + u'#' + QString::number(sayi(grup, "odemeNo"));
}

QStringList seciliKalemler(const json::Object& hesap, const KalemSecimi& secim)
{
    QStringList l;
    for (const json::Object& g : json::jMaps(json::Okuyucu(hesap)["gruplar"])) {
        if (sayi(g, "odemeNo") != 0)
            continue;
        const qint64 c = secim.value(grupAnahtari(g), 0);
        if (c < 1)
            continue;
        const QStringList ids = kimlikler(g);
        l << ids.mid(0, qsizetype(std::min<qint64>(c, ids.size())));
    }
    return l;
}

qint64 odemeTutari(const json::Object& hesap, const OdemeDurumu& o)
{
    const qint64 kalan = sayi(hesap, "kalan");
    switch (o.mod) {
    case Mod::tamami:
        return kalan;
    case Mod::kisiye:
    {
        const json::Object paylar = json::jMap(json::Okuyucu(hesap)["kisiPaylari"]);
        return tamSayi(json::Okuyucu(paylar)[QString::number(o.kisi).toStdString()]);
    }
    case Mod::tutar:
        return money::tlOku(o.tutarAlani).value_or(0);
    case Mod::kalem:
        break;
    }
    const QStringList secili = seciliKalemler(hesap, o.secim);
    if (secili.isEmpty())
        return 0;
    const auto gruplar = json::jMaps(json::Okuyucu(hesap)["gruplar"]);
    // Every unpaid line chosen: the remainder itself, which the main
    // register may have rounded above the sum of the lines.
    bool hepsi = true;
    for (const json::Object& g : gruplar)
        if (sayi(g, "odemeNo") == 0 && o.secim.value(grupAnahtari(g), 0) < kimlikler(g).size())
            hepsi = false;
    if (hepsi)
        return kalan;
    qint64 toplam = 0;
    for (const json::Object& g : gruplar) {
        const QStringList ids = kimlikler(g);
        if (ids.isEmpty())
            continue;
        const qint64 secilen = std::count_if(ids.begin(), ids.end(), [&](const QString& id) { return secili.contains(id); });
        toplam += sayi(g, "tutar") * secilen / ids.size();
    }
    return std::min(toplam, kalan);
}

std::optional<qint64> tutarOku(const QString& metin)
{
    QString m = metin.trimmed();
    m.remove(u'.');
    m.replace(u',', u'.');
    bool eksi = false;
    if (m.startsWith(u'-') || m.startsWith(u'+')) {
        eksi = m.startsWith(u'-');
        m.remove(0, 1);
    }
    const qsizetype nokta = m.indexOf(u'.');
    const QString tam = nokta < 0 ? m : m.left(nokta);
    const QString kesir = nokta < 0 ? QString() : m.mid(nokta + 1);
    if (tam.isEmpty() && kesir.isEmpty())
        return std::nullopt;
    for (const QChar c : tam + kesir)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Worked in decimal digits, so 1,005 rounds as typed and not as the
    // nearest double does.
    qint64 lira = 0;
    for (const QChar c : tam) {
        lira = lira * 10 + (c.unicode() - u'0');
        if (lira > money::enBuyukTutar / 100)
            return std::nullopt;
    }
    const QString k = (kesir + u"000"_s).left(3);
    qint64 kurus = lira * 100 + (k[0].unicode() - u'0') * 10 + (k[1].unicode() - u'0');
    if (k[2] >= u'5')
        ++kurus;
    return eksi ? -kurus : kurus;
}

QString tutarMetni(qint64 kurus)
{
    return kurus == 0 ? QString() : money::alanMetni(kurus);
}

QString tutarYazimi(qint64 kurus)
{
    return money::alanMetni(kurus);
}

QString gecerliYontem(const json::Object& hesap, const QString& yontem)
{
    for (const json::Object& y : json::jMaps(json::Okuyucu(hesap)["yontemler"]))
        if (metin(y, "id") == yontem)
            return yontem;
    return u"nakit"_s;
}

OdemeDugmesi odemeDugmesi(const json::Object& hesap, const OdemeDurumu& o, bool mesgul)
{
    const qint64 kalan = sayi(hesap, "kalan");
    const qint64 tutar = odemeTutari(hesap, o);
    const json::Object musteri = json::jMap(json::Okuyucu(hesap)["musteri"]);
    const bool musteriGerekli = o.yontem == u"veresiye"_s || o.yontem == u"bakiye"_s;
    const bool musteriYok = musteriGerekli && metin(musteri, "id").isEmpty();
    if (kalan >= 1 && tutar >= 1 && tutar <= kalan && !musteriYok) {
        QString yontemAdi = u"Nakit"_s;
        for (const json::Object& y : json::jMaps(json::Okuyucu(hesap)["yontemler"]))
            if (metin(y, "id") == o.yontem) {
                yontemAdi = metin(y, "ad");
                break;
            }
        // Busy only greys the button out: its label still says what it
        // will do once the running command is answered.
        if (o.yontem == u"veresiye"_s)
            return {!mesgul, u"Veresiye yaz · "_s + money::formatTl(tutar) + u" · "_s + metin(musteri, "ad")};
        return {!mesgul, u"Ödemeyi al · "_s + money::formatTl(tutar) + u" · "_s + yontemAdi};
    }
    if (kalan < 1)
        return {false, u"Hesabın tamamı ödendi"_s};
    if (musteriYok)
        return {false, u"Önce müşteri seç"_s};
    if (o.mod == Mod::tutar)
        return {false, tutar > kalan ? u"Tutar kalandan fazla"_s : u"Önce tutarı yaz"_s};
    return {false, u"Önce kalem seç"_s};
}

std::optional<qint64> eksikAlinan(const QString& yazilan, qint64 kalan)
{
    const auto alinan = money::tlOku(yazilan);
    if (!alinan || *alinan < 0 || *alinan >= kalan)
        return std::nullopt;
    return alinan;
}

} // namespace ek_dare
