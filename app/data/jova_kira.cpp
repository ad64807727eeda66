#include "data/jova_kira.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// --- times in the owner service's documents ---------------------------------

namespace {

// An ISO-8601 text of a real calendar day and time of day: a 13th month or
// a 45th day is no date (the general reader rolls them over).
std::optional<Tarih> isoOku(const QString& metin)
{
    static const QRegularExpression alanlar(
        u"^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2})(?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2}))?)?)?"_s);
    const QRegularExpressionMatch m = alanlar.match(metin);
    if (!m.hasMatch())
        return std::nullopt;
    const int yil = m.captured(1).toInt();
    const int saat = m.captured(4).toInt(), dakika = m.captured(5).toInt(), saniye = m.captured(6).toInt();
    if (yil < 1 || yil > 9999 || !QDate::isValid(yil, m.captured(2).toInt(), m.captured(3).toInt()) || saat > 23
        || dakika > 59 || saniye > 59)
        return std::nullopt;
    const auto t = Tarih::parse(metin);
    if (!t)
        return std::nullopt;
    return t->toLocal();
}

} // namespace

std::optional<Tarih> jovaZaman(const json::Value& v)
{
    if (!v.is_object())
        return std::nullopt;
    const json::Object& o = v.get_object();
    const auto it = o.find("$zaman");
    if (o.size() != 1 || it == o.end() || !it->value().is_string())
        return std::nullopt;
    return isoOku(json::qstr(it->value().get_string()));
}

json::Value jovaZamanYaz(const Tarih& t)
{
    return json::Object{{"$zaman", json::tarihYaz(t.toUtc())}};
}

// --- the record ---------------------------------------------------------------

namespace {

// A stored date: a time value as it is, else the ISO-8601 text.
std::optional<Tarih> kayitTarihi(const json::Value& v)
{
    if (const auto t = jovaZaman(v))
        return t;
    return isoOku(json::jStr(v));
}

// A number's whole part held within qint64; absent for anything else.
std::optional<qint64> tamKismi(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return qint64(std::min<std::uint64_t>(v.get_uint64(), std::uint64_t(std::numeric_limits<qint64>::max())));
    if (v.is_double()) {
        const double d = std::trunc(v.get_double());
        if (!std::isfinite(d))
            return std::nullopt;
        if (d >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return qint64(d);
    }
    return std::nullopt;
}

// Money the firm writes (a rate, a fixed fee) is held to the register's own
// money bound, as every peer's is, so that a month's share and the sums of
// months stay far inside qint64.
std::optional<qint64> tutarKismi(const json::Value& v)
{
    const std::optional<qint64> t = tamKismi(v);
    if (!t)
        return std::nullopt;
    return std::clamp(*t, -money::enBuyukTutar, money::enBuyukTutar);
}

// The model's figure as it came, held to the money bound: a percentage, a
// fee a month or a rate an hour in kuruş.
json::Value oranOku(const json::Value& v)
{
    if (!v.is_int64() && !v.is_uint64() && !v.is_double())
        return std::int64_t(0);
    if (v.is_double() && !std::isfinite(v.get_double()))
        return std::int64_t(0);
    const double d = v.to_number<double>();
    if (d > double(money::enBuyukTutar))
        return std::int64_t(money::enBuyukTutar);
    if (d < -double(money::enBuyukTutar))
        return std::int64_t(-money::enBuyukTutar);
    return v;
}

} // namespace

json::Object JovaKira::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["durum"] = json::str(durum);
    o["firmaAd"] = json::str(firmaAd);
    o["makineAd"] = json::str(makineAd);
    if (!firmaUid.isEmpty())
        o["firmaUid"] = json::str(firmaUid);
    o["izinler"] = json::strsYaz(izinler);
    if (asgariDakika)
        o["asgariDakika"] = *asgariDakika;
    if (adimDakika)
        o["adimDakika"] = *adimDakika;
    o["ozet"] = json::str(ozet);
    o["model"] = json::str(model);
    o["oran"] = oran;
    o["aksesuarlar"] = json::strsYaz(aksesuarlar);
    if (baslangic)
        o["baslangic"] = json::tarihYaz(baslangic->toLocal());
    if (bitis)
        o["bitis"] = json::tarihYaz(bitis->toLocal());
    o["odemeGunu"] = odemeGunu;
    if (musteriUcret)
        o["musteriUcret"] = *musteriUcret;
    if (bitmeZamani)
        o["bitmeZamani"] = json::tarihYaz(bitmeZamani->toLocal());
    if (!qorOzet.isEmpty())
        o["qorOzet"] = json::str(qorOzet);
    if (!mk.isEmpty())
        o["mk"] = json::str(mk);
    if (!cihaz.empty())
        o["cihaz"] = cihaz;
    return o;
}

JovaKira JovaKira::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    JovaKira k;
    k.id = json::jStr(j["id"]);
    k.durum = json::jStr(j["durum"], u"bekliyor"_s);
    k.firmaAd = json::jStr(j["firmaAd"]);
    k.makineAd = json::jStr(j["makineAd"]);
    k.firmaUid = json::jStr(j["firmaUid"]);
    k.izinler = jovaIzinleriniAc(json::jStrs(j["izinler"]));
    k.asgariDakika = json::jIntN(j["asgariDakika"]);
    k.adimDakika = json::jIntN(j["adimDakika"]);
    k.ozet = json::jStr(j["ozet"]);
    k.model = json::jStr(j["model"], u"yuzde"_s);
    k.oran = oranOku(j["oran"]);
    k.aksesuarlar = json::jStrs(j["aksesuarlar"]);
    k.baslangic = kayitTarihi(j["baslangic"]);
    k.bitis = kayitTarihi(j["bitis"]);
    k.odemeGunu = json::jInt(j["odemeGunu"], 1);
    k.musteriUcret = tutarKismi(j["musteriUcret"]);
    k.bitmeZamani = kayitTarihi(j["bitmeZamani"]);
    k.qorOzet = json::jStr(j["qorOzet"]);
    k.mk = json::jStr(j["mk"]);
    k.cihaz = json::jMap(j["cihaz"]);
    return k;
}

bool jovaKiraIdGecerli(const QString& id)
{
    if (id.isEmpty() || id.size() > 128)
        return false;
    for (const QChar c : id)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'
              || c == u'-'))
            return false;
    return true;
}

JovaKira jovaKiraBelgeden(const json::Object& belge)
{
    const json::Okuyucu j(belge);
    JovaKira k;
    k.id = json::jStr(j["_id"]);
    k.durum = json::jStr(j["durum"]);
    k.firmaAd = json::jStr(j["firmaAd"]);
    k.makineAd = es_girdisi::kesBirim(json::jStr(j["makineAd"]), jovaAdSiniri);
    k.firmaUid = json::jStr(j["firmaUid"]);
    k.qorOzet = json::jStr(j["qorOzet"]);
    k.mk = json::jStr(j["mk"]);
    k.izinler = jovaIzinleriniAc(json::jStrs(j["izinler"]));
    k.asgariDakika = tamKismi(j["asgariDakika"]);
    k.adimDakika = tamKismi(j["adimDakika"]);
    k.musteriUcret = tutarKismi(j["musteriUcret"]);
    const json::Okuyucu ozet(j["makineOzet"]);
    QStringList parcalar;
    for (const char* anahtar : {"islemci", "ram", "ekranKarti"}) {
        const QString p = json::jStr(ozet[anahtar]);
        if (!p.isEmpty())
            parcalar << p;
    }
    k.ozet = parcalar.join(u" · "_s);
    k.model = json::jStr(j["model"], u"yuzde"_s);
    k.oran = oranOku(j["oran"]);
    k.aksesuarlar = json::jStrs(j["aksesuarlar"]);
    k.baslangic = jovaZaman(j["baslangic"]);
    k.bitis = jovaZaman(j["bitis"]);
    k.bitmeZamani = jovaZaman(j["bitmeZamani"]);
    k.odemeGunu = json::jInt(j["odemeGunu"], 1);
    const json::Value& cihaz = j["cihazOzellik"];
    k.cihaz = cihaz.is_object() ? cihaz.get_object() : json::Object();
    return k;
}

// --- texts ----------------------------------------------------------------------

namespace {

QString binlikli(quint64 lira)
{
    const QString rakamlar = QString::number(lira);
    QString m;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            m += u'.';
        m += rakamlar[i];
    }
    return m;
}

QString tlMetni(bool eksi, quint64 lira, quint64 kurus)
{
    QString m = eksi ? QString(QChar(0x2212)) : QString();
    m += binlikli(lira);
    if (kurus != 0)
        m += u',' + (kurus < 10 ? u"0"_s : QString()) + QString::number(kurus);
    return m + u" TL"_s;
}

} // namespace

QString JovaKira::_tl(qint64 kurus)
{
    const quint64 mutlak = kurus < 0 ? quint64(0) - quint64(kurus) : quint64(kurus);
    return tlMetni(kurus < 0, mutlak / 100, mutlak % 100);
}

QString JovaKira::_tl(double kurus)
{
    if (!std::isfinite(kurus))
        return _tl(qint64(0));
    const double mutlak = std::fabs(kurus);
    if (mutlak >= 9.2e18)
        return _tl(kurus < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max());
    const double lira = std::trunc(mutlak / 100);
    // The kuruş are the remainder rounded, so 1050.5 gives 10,51 TL.
    const qint64 kurusKismi = std::llround(std::fmod(mutlak, 100.0));
    return tlMetni(kurus < 0 && (lira > 0 || kurusKismi > 0), quint64(lira), quint64(kurusKismi));
}

const std::vector<std::pair<QString, QString>>& jovaIzinEtiketleri()
{
    static const std::vector<std::pair<QString, QString>> l = {
        {u"indirim"_s, u"İndirim"_s},
        {u"nakitIndirim"_s, u"Nakit ödeme indirimi"_s},
        {u"hediye"_s, u"Hediye süre"_s},
        {u"ucretsizAc"_s, u"Ücretsiz açma (ücretsiz hesap)"_s},
        {u"ucretsizKapat"_s, u"Ücretsiz kapatma"_s},
        {u"eksik"_s, u"Eksik ödemeyle kapatma"_s},
        {u"veresiye"_s, u"Veresiyeye yazma"_s},
    };
    return l;
}

QStringList jovaIzinleriniAc(const QStringList& izinler)
{
    QStringList l;
    auto ekle = [&l](const QString& s) {
        if (!l.contains(s))
            l << s;
    };
    for (const QString& i : izinler) {
        if (i == u"ucretsiz"_s) {
            ekle(u"ucretsizAc"_s);
            ekle(u"ucretsizKapat"_s);
        } else {
            ekle(i);
        }
    }
    return l;
}

QString jovaIzinYazi(const QStringList& izinler)
{
    const QStringList acik = jovaIzinleriniAc(izinler);
    if (acik.isEmpty())
        return u"Hiçbir izin verilmedi"_s;
    QStringList etiketler;
    for (const auto& [anahtar, etiket] : jovaIzinEtiketleri())
        if (acik.contains(anahtar))
            etiketler << etiket;
    return etiketler.join(u", "_s);
}

QString jovaOranYazi(const QString& model, const json::Value& oran)
{
    auto tl = [&] {
        if (oran.is_int64())
            return JovaKira::_tl(qint64(oran.get_int64()));
        if (oran.is_uint64())
            return JovaKira::_tl(qint64(std::min<std::uint64_t>(oran.get_uint64(), std::numeric_limits<qint64>::max())));
        return JovaKira::_tl(json::jDouble(oran));
    };
    if (model == u"sabit"_s)
        return u"Aylık "_s + tl();
    if (model == u"saatlik"_s)
        return u"Saati "_s + tl();
    QString sayi;
    if (oran.is_int64())
        sayi = QString::number(oran.get_int64());
    else if (oran.is_uint64())
        sayi = QString::number(oran.get_uint64());
    else {
        const double d = json::jDouble(oran);
        sayi = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15
                   ? QString::number(qint64(d))
                   : QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    return u"Firma payı %"_s + sayi;
}

QString jovaDonanimYazi(const json::Object& donanim)
{
    const json::Okuyucu j(donanim);
    QStringList parcalar;
    const QString islemci = json::jStr(j["islemci"]);
    if (!islemci.isEmpty())
        parcalar << islemci;
    const qint64 ram = json::jInt(j["ram"]);
    if (ram > 0)
        parcalar << QString::number(ram) + u" GB RAM"_s;
    const QString kart = json::jStr(j["ekranKarti"]);
    if (!kart.isEmpty())
        parcalar << kart;
    return parcalar.join(u" · "_s);
}

namespace {

QString sade(const QString& s)
{
    QString m;
    for (const QChar c : s.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            m += c;
    return m;
}

bool uyuyor(const QString& beyan, const QString& bulunan)
{
    const QString a = sade(beyan);
    const QString b = sade(bulunan);
    if (a.isEmpty() || b.isEmpty())
        return true;
    static const QRegularExpression rakamlar(u"[0-9]{3,5}"_s);
    bool varMi = false;
    for (auto it = rakamlar.globalMatch(beyan); it.hasNext();) {
        varMi = true;
        if (!b.contains(it.next().captured()))
            return false;
    }
    return varMi || a.contains(b) || b.contains(a);
}

std::optional<qint64> ilkSayi(const QString& s)
{
    static const QRegularExpression rakamlar(u"[0-9]+"_s);
    const auto m = rakamlar.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    bool tamam = false;
    const qint64 n = m.captured().toLongLong(&tamam);
    return tamam ? n : std::numeric_limits<qint64>::max();
}

} // namespace

QStringList jovaDonanimFarklari(const json::Object& beyan, const json::Object& bulunan)
{
    const json::Okuyucu a(beyan);
    const json::Okuyucu b(bulunan);
    QStringList l;
    if (!uyuyor(json::jStr(a["islemci"]), json::jStr(b["islemci"])))
        l << u"İşlemci"_s;
    if (!uyuyor(json::jStr(a["ekranKarti"]), json::jStr(b["ekranKarti"])))
        l << u"Ekran kartı"_s;
    const std::optional<qint64> beyanRam = ilkSayi(json::jStr(a["ram"]));
    const qint64 bulunanRam = json::jInt(b["ram"]);
    if (beyanRam && bulunanRam > 0) {
        // A tenth of the declared size may be missing or extra: 128 GB
        // declared passes with 116 GB found.
        const qint64 izin = std::max<qint64>(2, *beyanRam / 10);
        const qint64 fark = *beyanRam >= bulunanRam ? *beyanRam - bulunanRam : bulunanRam - *beyanRam;
        if (fark > izin)
            l << u"RAM"_s;
    }
    return l;
}

// --- the firm's share -------------------------------------------------------------

qint64 jovaYuvarla(double x)
{
    if (!std::isfinite(x))
        return 0;
    if (x >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (x <= -9.2e18)
        return -std::numeric_limits<qint64>::max();
    return std::llround(x);
}

namespace {

// a × b / c in doubles on the exact whole-number product, as the share's
// formulas are written.
double carpBol(qint64 a, qint64 b, double c)
{
    return double(static_cast<__int128>(a) * b) / c;
}

bool metinEsit(const json::Value& v, std::string_view s)
{
    return v.is_string() && v.get_string().subview() == s;
}

// The six counters of a table's report.
struct Rapor
{
    qint64 ciro = 0, dakika = 0, ucretliDakika = 0, oturum = 0, hediyeTutar = 0, ucretsizTutar = 0;
};

// The lines as the share counts them: Base, and the own game and gift.
struct Satirlar
{
    qint64 taban = 0, oyun = 0, hediye = 0, mal = 0;
};

Satirlar satirlariOku(const json::Object& k)
{
    Satirlar s;
    const json::Okuyucu j(k);
    for (const json::Value& v : json::jList(j["lines"])) {
        if (!v.is_object())
            continue;
        const json::Okuyucu l(v);
        // The id patterns are ASCII: they are looked for in the UTF-8 text.
        const json::Value& id = l["id"];
        const std::string_view idMetni = id.is_string() ? std::string_view(id.get_string()) : std::string_view();
        const qint64 tutar = json::jInt(l["amount"]);
        const bool getirilen = idMetni.find("~b") != std::string_view::npos;
        if (idMetni.starts_with("hediye-")) {
            s.taban += tutar;
            if (!getirilen)
                s.hediye += tutar;
            continue;
        }
        const json::Value& tur = l["kind"];
        if (metinEsit(tur, "oyun") || metinEsit(tur, "birlesenOyun")) {
            s.taban += tutar;
            if (!getirilen)
                s.oyun += tutar;
        } else if (metinEsit(tur, "urun") || metinEsit(tur, "bekleme") || metinEsit(tur, "ekipman")
                   || metinEsit(tur, "hizmet")) {
            s.taban += tutar;
            if (!getirilen)
                s.mal += tutar;
        }
    }
    return s;
}

void oturumEkle(Rapor& r, qint64 g, qint64 h, qint64 m, qint64 taban, qint64 odenen, qint64 ucretsiz)
{
    r.oturum += 1;
    r.dakika += m;
    r.hediyeTutar -= h;
    if (taban <= 0 || g + h <= 0)
        return;
    const qint64 pay = jovaYuvarla(carpBol(odenen, g + h, double(taban)));
    const qint64 sayilan = std::max<qint64>(pay, 0);
    r.ciro += sayilan;
    r.ucretsizTutar += jovaYuvarla(carpBol(ucretsiz, g + h, double(taban)));
    if (g > 0) {
        const qint64 ucretliDk = jovaYuvarla(carpBol(sayilan, m, double(g)));
        r.ucretliDakika += std::min(ucretliDk, m);
    }
}

// Adds one bill to the table's report; false when the bill is not the
// table's (skipped). `satirlar` receives the bill's lines when read.
// `masaId` is the table's id in UTF-8, compared with the records' texts as
// they stand: a month's detail reads some thousands of bills.
bool hesapEkle(Rapor& r, const json::Object& k, std::string_view masaId, Satirlar* satirlar = nullptr)
{
    const json::Okuyucu j(k);
    const json::Value& oyunsuz = j["oyunsuz"];
    if (oyunsuz.is_bool() && oyunsuz.get_bool())
        return false;
    const bool kendi = metinEsit(j["masaId"], masaId);
    const json::Array& birlesenler = json::jList(j["birlesenler"]);
    bool parcaVar = false;
    for (const json::Value& b : birlesenler)
        if (b.is_object() && metinEsit(json::Okuyucu(b)["masaId"], masaId)) {
            parcaVar = true;
            break;
        }
    if (!kendi && !parcaVar)
        return false;
    const qint64 toplam = json::jInt(j["total"]);
    const qint64 ucretsiz = json::jInt(j["freeTotal"]);
    const qint64 odenen = toplam - ucretsiz;
    const Satirlar s = satirlariOku(k);
    if (satirlar)
        *satirlar = s;
    if (kendi) {
        qint64 kendiDk = json::jInt(j["oynananDk"]);
        for (const json::Value& b : birlesenler)
            if (b.is_object())
                kendiDk -= json::jInt(json::Okuyucu(b)["oynananDk"]);
        oturumEkle(r, s.oyun, s.hediye, kendiDk, s.taban, odenen, ucretsiz);
    }
    for (const json::Value& b : birlesenler) {
        if (!b.is_object())
            continue;
        const json::Okuyucu p(b);
        if (!metinEsit(p["masaId"], masaId))
            continue;
        const qint64 oyun = json::jInt(json::Okuyucu(p["kalemler"])["oyun"]);
        oturumEkle(r, oyun, 0, json::jInt(p["oynananDk"]), s.taban, odenen, ucretsiz);
    }
    return true;
}

json::Object raporNesnesi(const Rapor& r)
{
    return json::Object{{"ciro", r.ciro},
                        {"dakika", r.dakika},
                        {"ucretliDakika", r.ucretliDakika},
                        {"oturum", r.oturum},
                        {"hediyeTutar", r.hediyeTutar},
                        {"ucretsizTutar", r.ucretsizTutar}};
}

JovaHesaplari isaretciler(const std::vector<json::Object>& hesaplar)
{
    JovaHesaplari l;
    l.reserve(hesaplar.size());
    for (const json::Object& k : hesaplar)
        l.push_back(&k);
    return l;
}

} // namespace

json::Object jovaAyRaporu(const JovaHesaplari& hesaplar, const QString& masaId)
{
    Rapor r;
    const QByteArray id = masaId.toUtf8();
    for (const json::Object* k : hesaplar)
        hesapEkle(r, *k, std::string_view(id.constData(), std::size_t(id.size())));
    return raporNesnesi(r);
}

json::Object jovaAyRaporu(const std::vector<json::Object>& hesaplar, const QString& masaId)
{
    return jovaAyRaporu(isaretciler(hesaplar), masaId);
}

qint64 jovaFirmaPayi(const QString& ayAnahtari, const std::optional<Tarih>& baslangic,
                     const std::optional<Tarih>& bitis, const QString& model, const json::Value& oran,
                     const json::Object& rapor)
{
    const json::Okuyucu r(rapor);
    const bool tam = oran.is_int64() || oran.is_uint64();
    const qint64 tamOran = oran.is_int64()    ? oran.get_int64()
                           : oran.is_uint64() ? qint64(std::min<std::uint64_t>(oran.get_uint64(),
                                                                               std::numeric_limits<qint64>::max()))
                                              : 0;
    const double gercekOran = json::jDouble(oran);
    // F × n / b, on the whole product when the figure is whole.
    auto oranla = [&](qint64 n, double b) { return jovaYuvarla(tam ? carpBol(tamOran, n, b) : gercekOran * double(n) / b); };

    if (model == u"sabit"_s) {
        const QStringList p = ayAnahtari.split(u'-');
        bool yilTamam = false, ayTamam = false;
        const int yil = p.size() == 2 ? p[0].toInt(&yilTamam) : 0;
        const int ay = p.size() == 2 ? p[1].toInt(&ayTamam) : 0;
        if (!yilTamam || !ayTamam || ay < 1 || ay > 12)
            return 0;
        const int gunSayisi = Tarih::yerel(yil, ay + 1, 1).addDays(-1).gun();
        const std::optional<Tarih> bas = baslangic ? std::optional(baslangic->toLocal().gunBasi()) : std::nullopt;
        const std::optional<Tarih> son = bitis ? std::optional(bitis->toLocal().gunBasi()) : std::nullopt;
        qint64 kapsanan = 0;
        for (int g = 1; g <= gunSayisi; ++g) {
            const Tarih gun = Tarih::yerel(yil, ay, g);
            if ((!bas || !gun.isBefore(*bas)) && (!son || !gun.isAfter(*son)))
                ++kapsanan;
        }
        return oranla(kapsanan, double(gunSayisi));
    }
    if (model == u"saatlik"_s)
        return oranla(json::jInt(r["ucretliDakika"]), 60.0);
    const qint64 ciro = json::jInt(r["ciro"]);
    return jovaYuvarla(tam ? carpBol(ciro, tamOran, 100.0) : double(ciro) * gercekOran / 100.0);
}

qint64 SimMasaDetay::saatBasiCiro() const
{
    return dakika == 0 ? 0 : jovaYuvarla(carpBol(ciro, 60, double(dakika)));
}

qint64 SimMasaDetay::ortalamaOturumDk() const
{
    return oturum == 0 ? 0 : jovaYuvarla(double(dakika) / double(oturum));
}

qint64 SimGelirSatiri::toplamKazanc() const
{
    return money::doygunTopla(money::doygunTopla(detay.ciro, detay.bufeVeDiger), -firmaPayi);
}

qint64 SimGelirSatiri::gunlukOrtalamaDk() const
{
    return gun == 0 ? 0 : jovaYuvarla(double(detay.dakika) / double(gun));
}

SimMasaDetay simMasaDetayi(const JovaHesaplari& hesaplar, const QString& masaId)
{
    SimMasaDetay d;
    const QByteArray idMetni = masaId.toUtf8();
    const std::string_view id(idMetni.constData(), std::size_t(idMetni.size()));
    for (const json::Object* kp : hesaplar) {
        const json::Object& k = *kp;
        Rapor r;
        Satirlar s;
        if (!hesapEkle(r, k, id, &s))
            continue;
        const json::Okuyucu j(k);
        qint64 a = r.dakika;
        const qint64 c = r.ciro;
        d.oturum += r.oturum;
        d.dakika += r.dakika;
        d.ucretliDakika += r.ucretliDakika;
        d.ciro += r.ciro;
        d.hediyeTutar += r.hediyeTutar;
        d.ucretsizTutar += r.ucretsizTutar;
        d.enUzunDk = std::max(d.enUzunDk, a);
        if (metinEsit(j["masaId"], id)) {
            const qint64 odenen = json::jInt(j["total"]) - json::jInt(j["freeTotal"]);
            if (s.taban > 0 && s.mal > 0 && odenen > 0)
                d.bufeVeDiger += jovaYuvarla(carpBol(odenen, s.mal, double(s.taban)));
        }
        const Tarih kapanis = json::jTarih(j["closedAt"]).toLocal();
        const auto okunan = Tarih::parse(json::jStr(j["baslangic"]));
        Tarih bas = okunan ? okunan->toLocal() : kapanis.addMins(-a);
        SimGun& gun = d.gunler[bas.gunBasi()];
        gun.hesap += 1;
        gun.dakika += a;
        gun.ciro += c;
        while (a > 0) {
            // Each calendar field is a conversion of its own: read the few
            // needed once per hour.
            const int saat = bas.saat();
            const Tarih sonrakiSaat = Tarih::yerel(bas.yil(), bas.ay(), bas.gun(), saat + 1);
            const qint64 adim = std::clamp<qint64>(bas.minsTo(sonrakiSaat), 1, a);
            d.saatler[std::size_t(saat)] += adim;
            d.haftaGunleri[std::size_t(bas.haftaGunu() - 1)] += adim;
            bas = bas.addMins(adim);
            a -= adim;
        }
    }
    return d;
}

SimMasaDetay simMasaDetayi(const std::vector<json::Object>& hesaplar, const QString& masaId)
{
    return simMasaDetayi(isaretciler(hesaplar), masaId);
}
