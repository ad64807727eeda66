#include "features/ek_dare/ek_dare_salon_hesabi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

bool bayrak(const json::Object& o, std::string_view k)
{
    return json::jBool(json::Okuyucu(o)[k]);
}

// Whole minutes of a length as hours, ":" and two-digit minutes; the sign
// is dropped.
QString sure(qint64 saniye)
{
    const qint64 m = std::llabs(saniye / 60);
    return QString::number(m / 60) + u':' + QString::number(m % 60).rightJustified(2, u'0');
}

constexpr quint32 kirmizi = 0xFFDC2626;
constexpr quint32 sari = 0xFFEAB308;
constexpr quint32 sariKoyu = 0xFFB45309;
constexpr quint32 mor = 0xFF7C3AED;
constexpr quint32 yesil = 0xFF16A34A;

constexpr quint32 saydam(quint32 r, quint32 alfa)
{
    return (alfa << 24) | (r & 0x00FFFFFFu);
}

} // namespace

QString sureYazi(qint64 dakika)
{
    if (dakika % 60 == 0)
        return QString::number(dakika / 60) + u" saat"_s;
    if (dakika <= 60)
        return QString::number(dakika) + u" dk"_s;
    return QString::number(dakika / 60) + u" sa "_s + QString::number(dakika % 60) + u" dk"_s;
}

DurumGorunumu durumGorunumu(const json::Object& masa)
{
    const QString durum = metin(masa, "durum");
    if (durum == u"acik"_s)
        return {bayrak(masa, "ucretsiz") ? u"Ücretsiz"_s : u"Dolu"_s, kirmizi, kirmizi, std::nullopt};
    if (durum == u"doldu"_s)
        return {u"Süre doldu"_s, kirmizi, kirmizi, saydam(kirmizi, 36)};
    if (durum == u"duraklatildi"_s)
        return {u"Duraklatıldı"_s, sari, sariKoyu, saydam(sari, 31)};
    if (durum == u"hesapta"_s) {
        if (!metin(masa, "hesapIsteyen").isEmpty())
            return {u"Hesap al"_s, mor, mor, saydam(mor, 31)};
        return {u"Süre durdu"_s, sari, sariKoyu, std::nullopt};
    }
    return {u"Boş"_s, yesil, yesil, std::nullopt};
}

CanliFigur canliFigur(const json::Object& masa, const Tarih& simdi, const Tarih& belgeSaati)
{
    const QString durum = metin(masa, "durum");
    // Bounded, so that no document makes the sums overflow: a played time
    // below zero is none, and a century is more than any session.
    constexpr qint64 enCok = 100LL * 366 * 24 * 3600;
    qint64 oynanan = std::clamp<qint64>(json::jInt(json::Okuyucu(masa)["oynananSn"]), 0, enCok);
    if (durum == u"acik"_s || durum == u"doldu"_s)
        oynanan += std::max<qint64>(0, (simdi.us() - belgeSaati.us()) / Tarih::usSaniye);
    std::optional<qint64> plan;
    if (const json::Value& p = json::Okuyucu(masa)["planDk"]; p.is_int64() || p.is_uint64())
        plan = std::clamp<qint64>(json::jInt(p, enCok), 0, enCok / 60) * 60;
    CanliFigur f;
    f.oynananSn = oynanan;
    const auto oran = [&] { return *plan > 0 ? double(oynanan) / double(*plan) : 1.0; };
    if (durum == u"duraklatildi"_s) {
        f.buyuk = sure(oynanan);
        if (plan && oynanan < *plan)
            f.ust = u"Duraklatıldı · kalan "_s + sure(*plan - oynanan) + u" · oynanan"_s;
        else
            f.ust = u"Duraklatıldı · oynanan"_s;
        f.ilerleme = plan ? oran() : 0;
    } else if (durum == u"hesapta"_s) {
        const QString isteyen = metin(masa, "hesapIsteyen");
        f.ust = isteyen.isEmpty() ? u"Süre durdu"_s : u"Ödeme bekliyor · "_s + isteyen;
        f.buyuk = sure(oynanan);
        f.ilerleme = 0;
    } else if (!plan) {
        f.ust = u"Süresiz · geçen"_s;
        f.buyuk = sure(oynanan);
        f.ilerleme = 0;
    } else if (oynanan < *plan) {
        f.ust = u"Kalan · geçen "_s + sure(oynanan);
        f.buyuk = sure(*plan - oynanan);
        f.ilerleme = oran();
    } else {
        f.ust = u"Süre aşıldı · geçen "_s + sure(oynanan);
        f.buyuk = u"+"_s + sure(oynanan - *plan);
        f.ilerleme = 1;
    }
    f.ilerleme = std::clamp(f.ilerleme, 0.0, 1.0);
    return f;
}

QList<Sekme> sekmeler(const json::Object& durum)
{
    const auto masalar = json::jMaps(json::Okuyucu(durum)["masalar"]);
    const qsizetype makine = qsizetype(json::jList(json::Okuyucu(durum)["makineler"]).size());
    QStringList odalar, turler;
    for (const json::Object& m : masalar) {
        if (!odalar.contains(metin(m, "alan")))
            odalar << metin(m, "alan");
        if (!turler.contains(metin(m, "tur")))
            turler << metin(m, "tur");
    }
    QList<Sekme> l{{u"Tümü"_s, u"Tümü"_s, qsizetype(masalar.size())}};
    const auto say = [&](const QString& anahtar) {
        return qsizetype(std::count_if(masalar.begin(), masalar.end(),
                                       [&](const json::Object& m) { return sekmedeMi(anahtar, m); }));
    };
    if (odalar.size() >= 2)
        for (const QString& o : std::as_const(odalar))
            l << Sekme{u"oda:"_s + o, o, say(u"oda:"_s + o)};
    if (turler.size() >= 2)
        for (const QString& t : std::as_const(turler))
            l << Sekme{u"tur:"_s + t, t, say(u"tur:"_s + t)};
    if (makine > 0)
        l << Sekme{u"jeton"_s, u"Jetonlu"_s, makine};
    return l;
}

bool sekmedeMi(const QString& anahtar, const json::Object& masa)
{
    if (anahtar == u"Tümü"_s)
        return true;
    if (anahtar.startsWith(u"oda:"_s))
        return metin(masa, "alan") == anahtar.mid(4);
    if (anahtar.startsWith(u"tur:"_s))
        return metin(masa, "tur") == anahtar.mid(4);
    return false;
}

QList<MenuGirdisi> islemMenusu(const json::Object& durum, const json::Object& masa)
{
    const json::Object mod = json::jMap(json::Okuyucu(durum)["moduller"]);
    const bool duraklatildi = metin(masa, "durum") == u"duraklatildi"_s;
    const bool sureli = json::Okuyucu(masa).varMi("bitis") && !json::Okuyucu(masa)["bitis"].is_null();
    QList<MenuGirdisi> l;
    if (sureli) {
        l << MenuGirdisi{u"Süre ekle"_s, u"sure"_s} << MenuGirdisi{u"Süresize geç"_s, u"suresiz"_s};
    } else {
        l << MenuGirdisi{u"Süreli yap"_s, u"sureli"_s};
    }
    l << (duraklatildi ? MenuGirdisi{u"Devam et"_s, u"devam"_s} : MenuGirdisi{u"Duraklat"_s, u"duraklat"_s});
    l << MenuGirdisi{u"Ürün ekle"_s, u"urun"_s};
    bool ekHizmet = false;
    for (const auto& [k, v] : json::jMap(json::Okuyucu(durum)["ekHizmet"]))
        ekHizmet = ekHizmet || (v.is_array() && !v.get_array().empty());
    if (ekHizmet)
        l << MenuGirdisi{u"Ek hizmet"_s, u"ekHizmet"_s};
    l << MenuGirdisi{u"Hediye süre"_s, u"hediye"_s} << MenuGirdisi{u"İndirim"_s, u"indirim"_s};
    if (bayrak(mod, "oturumDegistir") && !bayrak(masa, "sim") && !bayrak(masa, "pc"))
        l << MenuGirdisi{u"Kol / oyun değiştir"_s, u"degistir"_s};
    const bool emanetVar = json::Okuyucu(masa).varMi("emanet") && !json::Okuyucu(masa)["emanet"].is_null();
    l << MenuGirdisi{emanetVar ? u"Emanet · "_s + metin(masa, "emanet") : u"Emanet ekle"_s, u"emanet"_s};
    if (bayrak(mod, "masaAktar"))
        l << MenuGirdisi{u"Masa değiştir"_s, u"aktar"_s};
    if (bayrak(mod, "hesapBirlestir"))
        l << MenuGirdisi{u"Hesabı birleştir"_s, u"birlestir"_s};
    l << MenuGirdisi{u"Hesabı kapat"_s, u"hesap"_s};
    return l;
}

std::optional<std::pair<qint64, qint64>> krokiHucresi(const json::Value& v)
{
    if (!v.is_array() || v.get_array().size() != 2)
        return std::nullopt;
    const json::Value& a = v.get_array()[0];
    const json::Value& b = v.get_array()[1];
    const auto tam = [](const json::Value& x) { return x.is_int64() || x.is_uint64(); };
    if (!tam(a) || !tam(b))
        return std::nullopt;
    return std::pair{json::jInt(a), json::jInt(b)};
}

qint64 verilenParaKurus(const QString& m)
{
    QString t = m.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > 1e13)
        return 0;
    return std::llround(d * 100);
}

AcmaBaslangici acmaBaslangici(const json::Object& durum, const json::Object& masa, const json::Object& bilgi,
                              const std::optional<json::Object>& bekleyen, const std::optional<json::Object>& randevu)
{
    AcmaBaslangici b;
    for (const json::Value& v : json::jList(json::Okuyucu(durum)["sureler"]))
        if (v.is_int64() || v.is_uint64())
            b.sureler << json::jInt(v);
    const json::Okuyucu m(masa);
    if (m["simTalep"].is_object()) {
        const json::Value& dk = json::Okuyucu(m["simTalep"])["dakika"];
        // A request for no time or less is none: the dialog then offers its
        // chips as they are.
        const qint64 n = (dk.is_int64() || dk.is_uint64()) ? json::jInt(dk) : 0;
        b.dakika = n >= 1 ? std::optional<qint64>(n) : std::nullopt;
    } else if (const qint64 tercih = bekleyen ? json::jInt(json::Okuyucu(*bekleyen)["sureTercih"], -1) : -1;
               tercih >= 0) {
        b.dakika = tercih == 0 ? std::nullopt : std::optional<qint64>(tercih);
    } else if (const qint64 sureDk = randevu ? json::jInt(json::Okuyucu(*randevu)["sureDk"]) : 0; sureDk >= 1) {
        b.dakika = sureDk;
    } else if (b.sureler.contains(60)) {
        b.dakika = 60;
    }
    if (b.dakika && *b.dakika > 0 && !b.sureler.contains(*b.dakika))
        b.sureler << *b.dakika;
    const qsizetype kendi = json::jList(json::Okuyucu(bilgi)["kendiKollari"]).size();
    if (kendi >= 1 && kendi <= 4)
        b.kol = int(kendi);
    if (bekleyen)
        b.kol = int(std::clamp<qint64>(json::jInt(json::Okuyucu(*bekleyen)["kisi"], 2), 1, 4));
    return b;
}

} // namespace ek_dare
