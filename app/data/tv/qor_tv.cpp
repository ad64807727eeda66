#include "data/tv/qor_tv.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/udp_soketi.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/tv_islemleri.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

const QString QorTv::samsungUygulamaId = u"ZlvnQorTv0.QorTv"_s;
const QString QorTv::uygulamaId = u"com.zelvanto.qortv"_s;

namespace {

const QString tvKodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar → zelvanto QOR-TV bölümünden kodu "
                       u"kontrol edin."_s;

QString iki(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// A value of the status as the signature writes it: texts as they are,
// everything else as JSON.
QString imzaParcasi(const json::Value& v)
{
    if (v.is_string())
        return json::jStr(v);
    if (v.is_null())
        return {};
    return QString::fromStdString(json::yaz(v));
}

// Seconds of a JSON number, cut toward zero; none for anything else.
std::optional<qint64> saniyesi(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return qint64(std::min<std::uint64_t>(v.get_uint64(), std::uint64_t(std::numeric_limits<qint64>::max())));
    if (v.is_double() && std::isfinite(v.get_double()))
        return qint64(std::trunc(std::clamp(v.get_double(), -9e15, 9e15)));
    return std::nullopt;
}

const QString acik = u"acik"_s;

// The test page on "/" and "/dene"; every other request gets a line that
// names the register, readable from a page of another origin.
http::Yanit tvSayfaYaniti(const http::Istek& istek, const QHostAddress&)
{
    http::Yanit y;
    if ((istek.yol == "/" || istek.yol == "/dene") && !istek.yukseltme()) {
        y.tur = "text/html; charset=utf-8";
        y.govde = QorTv::sayfa();
        return y;
    }
    y.govde = u"zelvanto kasa · QOR-TV"_s.toUtf8();
    y.basliklar.append(qMakePair(QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*")));
    return y;
}

// The televisions' codes a pairing code is compared with.
qsizetype tvKodSayisi(const DareStore& d)
{
    qsizetype n = 0;
    for (const AgCihazKaydi& r : d.agCihazlari)
        n += !r.ps() && !r.tvKod.isEmpty() ? 1 : 0;
    return n;
}

} // namespace

QorTv::QorTv(DareStore& d, AppSettings& ayarlar, QObject* ust)
    : ModulluServis(d, ayarlar, Modul::qorTv, ust),
      _soket(d,
             {.yol = "/tv",
              .ad = u"zelvanto QOR-TV"_s,
              .olayTuru = u"qor_tv"_s,
              .enUzunMetin = enUzunMetin,
              .fazlasiOkunur = true,
              .bilinmeyenAdres = QString(),
              .digerleri = tvSayfaYaniti,
              .kodSayisi = [&d] { return tvKodSayisi(d); }},
             http::SoketSunucusu::isleyiciler<Baglanti>([this](const BaglantiP& b, const json::Object& m) { mesaj(b, m); },
                                                        [this](const BaglantiP& b, int) { bitti(b); }))
{
}

QorTv::~QorTv()
{
    durdur();
}

const QByteArray& QorTv::sayfa()
{
    static const QByteArray html = [] {
        QFile f(u":/assets/qor_tv/qor_tv.html"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return html;
}

// --- start and stop --------------------------------------------------------------

bool QorTv::baslat()
{
    if (_soket.acik())
        return true;
    // The failure names the register's own port, wherever it was bound.
    if (std::optional<QString> h = _soket.ac(_ag.adres, _ag.port, port, _ag.nabiz, _ag.tik, [this] { saniye(); })) {
        _hata = std::move(h);
        Q_EMIT degisti();
        return false;
    }
    _duyuru = new UdpSoketi(this);
    if (!_duyuru->ac()) {
        delete _duyuru;
        _duyuru = nullptr;
    }
    _hata.reset();
    Q_EMIT degisti();
    return true;
}

void QorTv::durdur()
{
    if (!_soket.acik())
        return;
    // Emptied before the first close, so that the ends find nothing to undo.
    const QMap<QString, BaglantiP> hepsi = std::exchange(_soketler, {});
    for (const BaglantiP& b : hepsi) {
        b->kod.reset();
        kapat(b);
    }
    _soket.kapat();
    delete _duyuru;
    _duyuru = nullptr;
    _sonDurum.clear();
    Q_EMIT degisti();
}

// --- records ---------------------------------------------------------------------

QList<AgCihazKaydi> QorTv::tvler() const
{
    QList<AgCihazKaydi> l;
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (!k.ps() && k.masaId)
            l << k;
    return l;
}

std::optional<AgCihazKaydi> QorTv::kayit(const QString& ip) const
{
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (!k.ps() && k.ip == ip)
            return k;
    return std::nullopt;
}

bool QorTv::bagli(const QString& kod) const
{
    return !kod.isEmpty() && _soketler.contains(kod);
}

bool QorTv::uygulamaBagli(const AgCihazKaydi& k) const
{
    return bagli(k.tvKod);
}

std::shared_ptr<TvSurucu> QorTv::surucu(const AgCihazKaydi& k, bool eslesme) const
{
    return _surucuYapici ? _surucuYapici(k, eslesme) : TvSurucu::kayittan(k, eslesme);
}

QString QorTv::masaAdi(const AgCihazKaydi& k) const
{
    if (k.masaId)
        if (const Station* st = _d.stationById(*k.masaId))
            return st->name;
    return k.gorunenAd();
}

void QorTv::ogrenilen(const QString& ip, const TvSurucu& s)
{
    (void)TvIslemleri::ogrenilenleriYaz(_d, ip, s.yeniAnahtar, s.yeniMac);
}

QString QorTv::kodAl(const AgCihazKaydi& k)
{
    const std::optional<AgCihazKaydi> simdiki = kayit(k.ip);
    if (simdiki && simdiki->tvKod.size() == 6)
        return simdiki->tvKod;
    return kodYenile(k);
}

QString QorTv::kodYenile(const AgCihazKaydi& k)
{
    QString kod;
    for (;;) {
        kod = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
        bool var = false;
        for (const AgCihazKaydi& r : _d.agCihazlari)
            var = var || r.tvKod == kod;
        if (!var)
            break;
    }
    const QString eski = kayit(k.ip).value_or(k).tvKod;
    if (!TvIslemleri::kodYaz(_d, k.ip, kod))
        return kod;
    if (!eski.isEmpty()) {
        if (const BaglantiP b = _soketler.take(eski)) {
            b->kod.reset();
            kapat(b);
        }
        _uygulamalar.remove(eski);
        _sonImza.remove(eski);
        Q_EMIT degisti();
    }
    return kod;
}

// --- the status ------------------------------------------------------------------

json::Object QorTv::durum(const AgCihazKaydi& k)
{
    json::Object o = _d.simDurumu(k.masaId.value_or(QString()), saat::simdi());
    o["cihaz"] = "tv";
    o["hdmi"] = k.tvHdmi;
    o["islem"] = json::str(_ayarlar.tvBitisIslemi);
    return o;
}

QString QorTv::imza(const json::Object& o)
{
    const json::Okuyucu j(o);
    QStringList l;
    for (const char* ad : {"durum", "masa", "sureli", "uyariDk", "hdmi", "islem"})
        l << imzaParcasi(j[ad]);
    const std::optional<qint64> kalan = saniyesi(j["kalan"]);
    l << (kalan ? QString::number(*kalan / 60) : QString());
    return l.join(u'|');
}

void QorTv::gonder(const AgCihazKaydi& k, bool zorla)
{
    const BaglantiP b = k.tvKod.isEmpty() ? nullptr : _soketler.value(k.tvKod);
    if (!b || !k.masaId)
        return;
    const json::Object o = durum(k);
    const QString i = imza(o);
    if (!zorla && _sonImza.value(k.tvKod) == i && _sayac % 5 != 0)
        return;
    _sonImza[k.tvKod] = i;
    yaz(b, QString::fromStdString(json::yaz(o)));
}

void QorTv::duyur()
{
    if (!_duyuru)
        return;
    bool kodVar = false;
    for (const AgCihazKaydi& k : tvler())
        kodVar = kodVar || !k.tvKod.isEmpty();
    if (!kodVar)
        return;
    const json::Object o{{"zelvanto", 1}, {"tv", 1}, {"salon", json::str(_ayarlar.isletmeAdi)}, {"port", qint64(port)}};
    (void)_duyuru->gonder(QByteArray::fromStdString(json::yaz(o)), _ag.duyuruHedefi, _ag.duyuruPortu);
}

// --- the TV apps -----------------------------------------------------------------

void QorTv::cerceveDene(const std::optional<QString>& kod, const QString& m,
                        const std::function<void(const QString&)>& giden)
{
    auto b = std::make_shared<Baglanti>();
    b->adres = u"127.0.0.1"_s;
    b->giden = giden;
    b->kod = kod;
    const BaglantiP once = kod ? _soketler.value(*kod) : nullptr;
    if (kod)
        _soketler[*kod] = b;
    _soket.cerceve(b, m);
    b->kapandi = true;
    // Leaves quietly: a connection without a socket never told anyone it came.
    for (auto it = _soketler.begin(); it != _soketler.end();)
        it = it.value() == b ? _soketler.erase(it) : std::next(it);
    if (once && kod && !_soketler.contains(*kod))
        _soketler[*kod] = once;
}

void QorTv::mesaj(const BaglantiP& b, const json::Object& o)
{
    const json::Okuyucu j(o);
    const QString tip = json::jStr(j["tip"]);
    if (!b->kod) {
        if (tip == u"merhaba"_s)
            merhaba(b, o);
        return;
    }
    const QString kod = *b->kod;
    const bool gizlendi = tip == u"gizlendi"_s
                          || (tip == u"gorunurluk"_s && j["gorunur"].is_bool() && !j["gorunur"].get_bool());
    if (gizlendi) {
        for (const AgCihazKaydi& k : _d.agCihazlari)
            if (!k.ps() && k.tvKod == kod) {
                if (k.masaId)
                    oneGetir(k);
                break;
            }
    } else if (tip == u"bilgi"_s) {
        _uygulamalar[kod]["izin"] = j["izin"].is_bool() && j["izin"].get_bool();
        Q_EMIT degisti();
    }
}

void QorTv::merhaba(const BaglantiP& b, const json::Object& m, bool sirada)
{
    // An address that tried too many wrong codes: closed without a word, so
    // that an app whose code is right keeps it and comes back after the lock.
    const QString adres = b->adres.isEmpty() ? u"?"_s : b->adres;
    if (!_soket.denenebilir(adres)) {
        kapat(b);
        return;
    }
    const json::Okuyucu j(m);
    const json::Value& k = j["kod"];
    QString kod = json::jStr(k);
    if (k.is_int64() || k.is_uint64() || k.is_double())
        kod = QString::fromStdString(json::yaz(k));
    kod = kod.trimmed();
    // A code is compared only when the port's allowance of wrong codes has
    // room; else it waits its turn, or the connection is closed without a
    // word (as for a locked address) when the line is full.
    if (!sirada)
        switch (_soket.sira(b, kod, [this, b, m] { merhaba(b, m, true); })) {
        case ag::EslesmeSirasi::Sonuc::simdi: break;
        case ag::EslesmeSirasi::Sonuc::bekliyor: return;
        case ag::EslesmeSirasi::Sonuc::dolu: kapat(b); return;
        }
    std::optional<AgCihazKaydi> kayitBulunan;
    if (!kod.isEmpty())
        for (const AgCihazKaydi& r : _d.agCihazlari)
            if (!r.ps() && !r.tvKod.isEmpty() && sabitSureliEsit(r.tvKod, kod) && !kayitBulunan)
                kayitBulunan = r;
    if (!kayitBulunan || !_ayarlar.modulAcik(Modul::qorTv)) {
        if (!kayitBulunan)
            _soket.yanlisKod(adres);
        yaz(b, QString::fromStdString(json::yaz(json::Object{{"tip", "hata"}, {"mesaj", json::str(tvKodYok)}})));
        kapat(b);
        return;
    }
    _soket.eslesti(b, adres, kod);
    AgCihazKaydi r = *kayitBulunan;
    kod = r.tvKod;
    b->kod = kod;
    if (const BaglantiP once = _soketler.value(kod); once && once != b) {
        once->kod.reset();
        kapat(once);
    }
    _soketler[kod] = b;
    // What the app says of itself reaches the panel and the event log cut.
    const QString bildirilen = es_girdisi::kes(json::jStr(j["cihaz"]), es_girdisi::adSiniri);
    const QString cihaz = j["cihaz"].is_string() ? bildirilen : u"TV"_s;
    _uygulamalar[kod] = json::Object{{"cihaz", json::str(bildirilen)},
                                     {"surum", json::str(es_girdisi::kes(json::jStr(j["surum"]), es_girdisi::kimlikSiniri))},
                                     {"izin", j["izin"].is_bool() && j["izin"].get_bool()}};
    _sonImza.remove(kod);
    gonder(r, true);
    r.ip = TvIslemleri::uygulamaBaglandi(_d, r.ip, b->adres,
                                         masaAdi(r) + u": zelvanto QOR-TV bağlandı ("_s + cihaz + u")"_s, r.masaId);
    Q_EMIT degisti();
    izinIste(r);
}

void QorTv::bitti(const BaglantiP& b)
{
    b->kapandi = true;
    if (!b->kod)
        return;
    const QString kod = *b->kod;
    b->kod.reset();
    if (_soketler.value(kod) != b)
        return;
    _soketler.remove(kod);
    Q_EMIT degisti();
}

// --- the tick --------------------------------------------------------------------

void QorTv::saniye()
{
    ++_sayac;
    if (_sayac % 2 == 0)
        duyur();
    if (_sayac % 15 == 0)
        otomatikBaslat();
    if (_sayac % 5 == 0)
        ondeMi();
    const Tarih simdi = saat::simdi();
    QSet<QString> masalar;
    for (const AgCihazKaydi& k : tvler()) {
        gonder(k);
        const QString m = *k.masaId;
        masalar << m;
        const json::Object st = _d.simDurumu(m, simdi);
        const json::Okuyucu j(st);
        const QString durum = json::jStr(j["durum"]);
        const std::optional<QString> onceki =
            _sonDurum.contains(m) ? std::optional<QString>(_sonDurum.value(m)) : std::nullopt;
        _sonDurum[m] = durum;

        const std::optional<qint64> kalan = saniyesi(j["kalan"]);
        const qint64 uyariDk = j["uyariDk"].is_null() ? 5 : json::jInt(j["uyariDk"], 5);
        if (durum == acik && kalan && *kalan >= 1 && *kalan <= uyariDk * 60) {
            if (!_uyarilan.contains(m)) {
                _uyarilan << m;
                if (!bagli(k.tvKod)) {
                    const auto s = surucu(k, false);
                    if (s->tur() == TvSurucu::Tur::lg) {
                        const QString metin =
                            u"Sürenizin bitmesine "_s + QString::number((*kalan + 59) / 60) + u" dakika kaldı."_s;
                        uygula(k, u"uyari"_s, [metin](TvSurucu& t, tv::Sonuc b) { t.bildirim(metin, std::move(b)); },
                               s, {});
                    }
                }
            }
        } else if (!(durum == acik && kalan && *kalan < 1)) {
            _uyarilan.remove(m);
        }

        if (onceki && *onceki != durum) {
            if (*onceki == acik)
                bitis(k, durum);
            else if (durum == acik)
                devam(k);
        }
    }
    for (auto it = _sonDurum.begin(); it != _sonDurum.end();)
        it = masalar.contains(it.key()) ? std::next(it) : _sonDurum.erase(it);
}

// --- actions ---------------------------------------------------------------------

void QorTv::uygula(const AgCihazKaydi& k, const QString& islem, std::function<void(TvSurucu&, tv::Sonuc)> is,
                   std::shared_ptr<TvSurucu> s, tv::Sonuc bitince)
{
    if (islem != u"uyari"_s && s->tur() == TvSurucu::Tur::yok) {
        if (bitince)
            bitince(TvSurucu::desteklenmiyor);
        return;
    }
    QPointer<QorTv> self(this);
    is(*s, [self, this, k, islem, s, bitince](const std::optional<QString>& hata) {
        if (!self) {
            if (bitince)
                bitince(hata);
            return;
        }
        ogrenilen(k.ip, *s);
        static const QMap<QString, QString> etiketler{{u"uyari"_s, u"TV'ye uyarı"_s},
                                                     {u"kilit"_s, u"kilit ekranı"_s},
                                                     {u"kapat"_s, u"TV kapatma"_s},
                                                     {u"ac"_s, u"TV açma"_s},
                                                     {u"hdmi"_s, u"oyuna dönüş (HDMI)"_s}};
        const QString etiket = etiketler.value(islem, islem);
        const Tarih an = saat::simdi();
        QString satir = iki(an.saat()) + u':' + iki(an.dakika()) + u" · "_s + etiket;
        if (hata)
            satir += u" yapılamadı: "_s + *hata;
        const QString masa = k.masaId.value_or(QString());
        _sonIslemler[masa] = satir;
        if (!hata)
            OlayIslemleri::olayKaydet(_d, u"qor_tv"_s, masaAdi(k) + u": "_s + etiket, k.masaId);
        else if (*hata != TvSurucu::desteklenmiyor)
            OlayIslemleri::olayKaydet(_d, u"qor_tv"_s, masaAdi(k) + u": "_s + etiket + u" yapılamadı · "_s + *hata,
                                      k.masaId);
        Q_EMIT degisti();
        if (bitince)
            bitince(hata);
    });
}

void QorTv::tvKapat(const AgCihazKaydi& k, std::shared_ptr<TvSurucu> s)
{
    const QString m = k.masaId.value_or(QString());
    QPointer<QorTv> self(this);
    uygula(
        k, u"kapat"_s, [](TvSurucu& t, tv::Sonuc b) { t.kapat(std::move(b)); }, s,
        [self, this, m](const std::optional<QString>& hata) {
            if (self && !hata)
                _kapatilan << m;
        });
}

void QorTv::bitis(const AgCihazKaydi& k, const QString& yeniDurum)
{
    const auto s = surucu(k, false);
    const bool duraklatildi = yeniDurum == u"duraklatildi"_s;
    const QString metin = duraklatildi ? u"Süreniz duraklatıldı."_s : u"Süreniz doldu. Kasaya uğrayabilirsiniz."_s;
    const QString islem = _ayarlar.tvBitisIslemi;
    const bool surulur = s->tur() != TvSurucu::Tur::yok;
    const QString m = k.masaId.value_or(QString());
    QPointer<QorTv> self(this);

    if (bagli(k.tvKod)) {
        auto sonra = [self, this, k, s, duraklatildi, islem, surulur](const std::optional<QString>&) {
            if (self && !duraklatildi && islem == u"kapat"_s && surulur)
                tvKapat(k, s);
        };
        if (surulur && !k.tvAnahtar.isEmpty() && islem == u"kilit"_s)
            uygula(k, u"kilit"_s, [](TvSurucu& t, tv::Sonuc b) { t.uygulamayiAc(std::move(b)); }, s, sonra);
        else
            sonra(std::nullopt);
        return;
    }

    const bool lg = s->tur() == TvSurucu::Tur::lg;
    auto kapatmaAdimi = [self, this, k, s, m, duraklatildi, islem, surulur, lg](const std::optional<QString>&) {
        if (!self || duraklatildi || islem == u"uyar"_s || !surulur)
            return;
        auto kapat = [self, this, k, s, m] {
            // Time added meanwhile keeps the TV on.
            if (self && _sonDurum.value(m) != acik)
                tvKapat(kayit(k.ip).value_or(k), s);
        };
        if (lg)
            QTimer::singleShot(tv::sureler().bildirimBeklemesi, this, kapat);
        else
            kapat();
    };
    if (lg)
        uygula(k, u"uyari"_s, [metin](TvSurucu& t, tv::Sonuc b) { t.bildirim(metin, std::move(b)); }, s,
               kapatmaAdimi);
    else
        kapatmaAdimi(std::nullopt);
}

void QorTv::devam(const AgCihazKaydi& k)
{
    const QString m = k.masaId.value_or(QString());
    const bool kapattik = _kapatilan.contains(m);
    if (bagli(k.tvKod) && !kapattik)
        return;
    const auto s = surucu(k, false);
    if (!kapattik) {
        hdmiyeDon(k, s);
        return;
    }
    _kapatilan.remove(m);
    if (s->tur() == TvSurucu::Tur::yok || !s->uyandirabilir())
        return;
    QPointer<QorTv> self(this);
    uygula(k, u"ac"_s, [](TvSurucu& t, tv::Sonuc b) { t.ac(std::move(b)); }, s,
           [self, this, k, s](const std::optional<QString>& hata) {
               if (!self || hata)
                   return;
               QTimer::singleShot(tv::sureler().acilisBeklemesi, this,
                                  [this, k, s] { hdmiyeDon(kayit(k.ip).value_or(k), s); });
           });
}

void QorTv::hdmiyeDon(const AgCihazKaydi& k, std::shared_ptr<TvSurucu> s)
{
    if (s->tur() == TvSurucu::Tur::yok || bagli(k.tvKod))
        return;
    const int n = int(k.tvHdmi);
    uygula(k, u"hdmi"_s, [n](TvSurucu& t, tv::Sonuc b) { t.hdmi(n, std::move(b)); }, s, {});
}

void QorTv::elle(const AgCihazKaydi& k, const QString& islem, tv::Sonuc bitince)
{
    const auto s = surucu(k, true);
    QPointer<QorTv> self(this);
    if (islem == u"dene"_s) {
        s->dene([self, this, k, s, bitince](const std::optional<QString>& hata) {
            if (self) {
                ogrenilen(k.ip, *s);
                Q_EMIT degisti();
            }
            if (bitince)
                bitince(hata);
        });
        return;
    }
    std::function<void(TvSurucu&, tv::Sonuc)> is;
    if (islem == u"kapat"_s)
        is = [](TvSurucu& t, tv::Sonuc b) { t.kapat(std::move(b)); };
    else if (islem == u"ac"_s)
        is = [](TvSurucu& t, tv::Sonuc b) { t.ac(std::move(b)); };
    else if (islem == u"hdmi"_s)
        is = [n = int(k.tvHdmi)](TvSurucu& t, tv::Sonuc b) { t.hdmi(n, std::move(b)); };
    else if (islem == u"uyari"_s)
        is = [](TvSurucu& t, tv::Sonuc b) { t.bildirim(u"zelvanto QOR-TV deneme bildirimi"_s, std::move(b)); };
    else
        is = [](TvSurucu&, tv::Sonuc b) { b(TvSurucu::desteklenmiyor); };
    const QString m = k.masaId.value_or(QString());
    uygula(k, islem, is, s, [self, this, k, s, m, islem, bitince](const std::optional<QString>& hata) {
        if (self && !hata) {
            if (islem == u"kapat"_s)
                _kapatilan << m;
            else if (islem == u"ac"_s)
                _kapatilan.remove(m);
        }
        if (bitince)
            bitince(hata);
    });
}

void QorTv::izinIste(const AgCihazKaydi& k)
{
    const TvMarka marka = tvMarkasi(k);
    if (!k.tvAnahtar.isEmpty() || (marka != TvMarka::lg && marka != TvMarka::samsung))
        return;
    const QString m = k.masaId.value_or(k.ip);
    const Tarih simdi = saat::simdi();
    if (const auto it = _sonIzin.constFind(m); it != _sonIzin.cend() && it->secsTo(simdi) / 60 < 2)
        return;
    _sonIzin[m] = simdi;
    QPointer<QorTv> self(this);
    elle(k, u"dene"_s, [self, this, k](const std::optional<QString>& hata) {
        if (!self)
            return;
        const std::optional<AgCihazKaydi> r = kayit(k.ip);
        const QString ad = masaAdi(r.value_or(k));
        if (!hata && r && !r->tvAnahtar.isEmpty())
            OlayIslemleri::olayKaydet(_d, u"qor_tv"_s, ad + u": TV kasaya izin verdi"_s, k.masaId);
        else
            OlayIslemleri::olayKaydet(_d, u"qor_tv"_s,
                                      ad + u": TV izni alınamadı"_s + (hata ? u" ("_s + *hata + u')' : QString()),
                                      k.masaId);
    });
}

void QorTv::otomatikBaslat()
{
    for (const AgCihazKaydi& k : tvler()) {
        const QString m = *k.masaId;
        if (k.tvKod.isEmpty() || bagli(k.tvKod) || _baslatiliyor.contains(m))
            continue;
        const auto s = surucu(k, false);
        const TvMarka marka = tvMarkasi(k);
        if (s->tur() == TvSurucu::Tur::yok || marka == TvMarka::diger || (marka == TvMarka::samsung && !k.tvUygulama))
            continue;
        _baslatiliyor << m;
        QPointer<QorTv> self(this);
        s->uygulamayiAc([self, this, k, s, m](const std::optional<QString>& hata) {
            if (!self)
                return;
            _baslatiliyor.remove(m);
            if (hata) {
                _otomatikBaslatilan.remove(m);
                return;
            }
            if (!_otomatikBaslatilan.contains(m)) {
                _otomatikBaslatilan << m;
                OlayIslemleri::olayKaydet(_d, u"qor_tv"_s,
                                          masaAdi(k) + u": zelvanto QOR-TV uygulaması kasadan başlatıldı"_s,
                                          k.masaId);
            }
        });
    }
}

void QorTv::ondeMi()
{
    for (const AgCihazKaydi& k : tvler()) {
        const QString m = *k.masaId;
        if (!bagli(k.tvKod) || _ondeKontrol.contains(m))
            continue;
        const auto s = surucu(k, false);
        if (s->tur() == TvSurucu::Tur::yok)
            continue;
        _ondeKontrol << m;
        QPointer<QorTv> self(this);
        s->ondekiUygulama([self, this, k, s, m](const std::optional<QString>& id) {
            if (!self)
                return;
            _ondeKontrol.remove(m);
            const QString bizim = s->tur() == TvSurucu::Tur::samsung ? samsungUygulamaId : uygulamaId;
            if (id && !id->isEmpty() && *id != bizim)
                oneGetir(kayit(k.ip).value_or(k));
        });
    }
}

void QorTv::oneGetir(const AgCihazKaydi& k)
{
    const QString m = k.masaId.value_or(QString());
    const Tarih simdi = saat::simdi();
    if (_baslatiliyor.contains(m))
        return;
    if (const auto it = _sonOneGetirme.constFind(m); it != _sonOneGetirme.cend() && it->secsTo(simdi) <= 3)
        return;
    _sonOneGetirme[m] = simdi;
    const auto s = surucu(k, false);
    if (s->tur() == TvSurucu::Tur::yok)
        return;
    _baslatiliyor << m;
    gunluk::yaz(u"qortv", iki(simdi.saat()) + u':' + iki(simdi.dakika()) + u':' + iki(simdi.saniye()) + u' ' + m
                               + u" öne getiriliyor"_s);
    QPointer<QorTv> self(this);
    s->uygulamayiAc([self, this, s, m](const std::optional<QString>&) {
        if (self)
            _baslatiliyor.remove(m);
    });
}
