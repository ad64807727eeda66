#include "data/net/ek_dare_sunucusu.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/duyurucu.h"
#include "data/net/http_sunucusu.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/ek_kasa_islemleri.h"
#include "data/parcalar/olay_islemleri.h"

#include <QTimer>
#include <QUtf8StringView>


#include <stdexcept>

using namespace Qt::StringLiterals;

const QString EkDareSunucusu::taninmadiMetni = u"Bu ek kasa ana kasada kayıtlı değil. Yeniden eşleştir."_s;
const QString EkDareSunucusu::acilamadiMetni =
    u"Ek kasa bağlantısı açılamadı (47810 numaralı kapı kullanımda olabilir)."_s;

namespace {

const QString cokBuyuk = u"İstek çok büyük."_s;
const QString yanlisKod = u"Eşleştirme kodu yanlış. Kodu ana kasada Ayarlar → Ek kasa bölümünde görürsün."_s;

// Bodies longer than the limit are read through up to this and then
// refused with the size text; a declared length above it is refused at once.
constexpr qint64 okunanEnFazla = 1024 * 1024;

// A request the register cannot take as sent: answered with its status and
// the text alone, the register itself having no fault in it.
struct GecersizIstek : std::runtime_error
{
    GecersizIstek(int d, const QString& metin) : std::runtime_error(metin.toStdString()), durum(d) {}
    int durum;
};

http::Yanit jsonYanit(int durum, const json::Object& o)
{
    return http::Yanit::json(durum, QByteArray::fromStdString(json::yaz(o)));
}

json::Object hataNesnesi(const QString& metin)
{
    return json::Object{{"hata", json::str(metin)}};
}

QString adresYazisi(const QHostAddress& a)
{
    if (a.isNull())
        return u"?"_s;
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4).toString() : a.toString();
}

} // namespace

EkDareSunucusu::EkDareSunucusu(DareStore& d, AppSettings& ayarlar, QObject* ust)
    : QObject(ust), _d(d), _ayarlar(ayarlar),
      _sinir(ag::EslesmeSiniri::Ayar{.adresBasina = 5, .kilitSn = 600, .pencereEnFazla = 10, .pencereSn = 600}),
      _sira(new ag::EslesmeSirasi(_sinir, this)), _olaylar(new ag::OlaySeyreltici(d, u"ekkasa"_s, this)),
      _bekletmeler(new ag::OlaySeyreltici(d, u"ekkasa"_s, this))
{
}

EkDareSunucusu::~EkDareSunucusu()
{
    durdur();
}

void EkDareSunucusu::jovaAyarla(JovaSunucu* jova)
{
    _jova = jova;
}

quint16 EkDareSunucusu::dinlenenPort() const
{
    return _web ? _web->port() : 0;
}

void EkDareSunucusu::kontrol()
{
    const bool acik = _ayarlar.modulAcik(Modul::ekDare);
    if (acik && !_web && !_hata)
        baslat();
    else if (!acik && _web)
        durdur();
}

bool EkDareSunucusu::baslat()
{
    if (_web)
        return true;
    http::Sinirlar sinir;
    sinir.govdeEnFazla = okunanEnFazla;
    auto* web = new http::Sunucu(sinir, this);
    web->fazlasiOkunur(true);
    http::Sunucu::Zamanlar z;
    z.bas = _ag.sessizlik;
    z.parca = _ag.sessizlik;
    web->zamanlariAyarla(z);
    web->reddiBildir([this](const QString& neden) {
        // Saved and shown now, not with the next change at the register.
        OlayIslemleri::olayKaydet(_d, u"ekkasa"_s, u"Ek kasa bağlantısı yeni bağlantıları geri çeviriyor: "_s + neden);
    });
    // A body over the limit that the server refuses unread is answered as
    // the other bodies the register cannot take.
    web->hataYanitlari([](http::Okuma o) {
        return o == http::Okuma::govdeBuyuk ? jsonYanit(413, hataNesnesi(cokBuyuk)) : http::hataYaniti(o);
    });
    // A request with a known token is a paired register's: a flood of
    // connections does not shut it out.
    web->tanitimSinamasi(
        [this](const http::Istek& i) { return tokenla(i.baslik("x-token").value_or(QByteArray())) != nullptr; });
    const auto isle = [this](const http::Istek& i, const QHostAddress& a) { return istek(i, a); };
    web->sonraYolEkle(
        "POST", "/ekkasa/eslestir",
        [this](const http::Istek& i, const QHostAddress& a, const http::Sunucu::Cevap& c) { eslestirIstegi(i, a, c); },
        govdeSiniri);
    web->yolEkle("POST", "/ekkasa/komut", isle, govdeSiniri);
    web->digerleri(isle);
    if (!web->dinle(_ag.adres, _ag.port)) {
        delete web;
        _hata = _ag.port == port ? acilamadiMetni
                                 : u"Ek kasa bağlantısı açılamadı ("_s + QString::number(_ag.port)
                                       + u" numaralı kapı kullanımda olabilir)."_s;
        Q_EMIT degisti();
        return false;
    }
    _web = web;
    _duyurucu = new ag::Duyurucu(this);
    _duyurucu->baslat(_ag.duyuruHedefi, _ag.duyuruPortu, _ag.duyuruAraligi, [this]() -> std::optional<QByteArray> {
        // The connected flags of the panels age with every turn.
        if (!_sonGorulme.isEmpty())
            QTimer::singleShot(0, this, [this] { Q_EMIT degisti(); });
        return duyuruYuku();
    });
    _hata.reset();
    Q_EMIT degisti();
    return true;
}

void EkDareSunucusu::durdur()
{
    if (!_web)
        return;
    delete _duyurucu;
    _duyurucu = nullptr;
    _web->kapat();
    // Its open connections go with it.
    _web->deleteLater();
    _web = nullptr;
    Q_EMIT degisti();
}

bool EkDareSunucusu::bagli(const QString& id, const Tarih& an) const
{
    const auto i = _sonGorulme.constFind(id);
    return i != _sonGorulme.cend() && i->usTo(an) < bagliSiniriUs;
}

void EkDareSunucusu::adresler(std::function<void(const QStringList&)> cevap) const
{
    QTimer::singleShot(0, this, [cevap = std::move(cevap)] { cevap(ag::adresler(false)); });
}

void EkDareSunucusu::ekDareSil(const QString& id)
{
    (void)EkKasaIslemleri::sil(_ayarlar, id);
    _sonGorulme.remove(id);
    Q_EMIT degisti();
}

void EkDareSunucusu::ekDareAdlandir(const QString& id, const QString& ad)
{
    (void)EkKasaIslemleri::adlandir(_ayarlar, id, ad);
    Q_EMIT degisti();
}

void EkDareSunucusu::ekDareMasalari(const QString& id, const std::optional<QStringList>& masalar)
{
    (void)EkKasaIslemleri::masalariVer(_ayarlar, id, masalar);
    Q_EMIT degisti();
}

QByteArray EkDareSunucusu::duyuruYuku() const
{
    json::Object o;
    o["zelvanto"] = "ekkasa";
    o["ad"] = json::str(_ayarlar.isletmeAdi);
    o["port"] = dinlenenPort() ? dinlenenPort() : _ag.port;
    return QByteArray::fromStdString(json::yaz(o));
}

const EkDareCihazi* EkDareSunucusu::tokenla(const QByteArray& token) const
{
    if (token.isEmpty())
        return nullptr;
    const QString t = QString::fromUtf8(token);
    // Every record is compared, so the time taken tells nothing of where
    // the match lies.
    const EkDareCihazi* bulunan = nullptr;
    for (const EkDareCihazi& c : _ayarlar.ekKasalar)
        if (c.tokenEslesir(t) && !bulunan)
            bulunan = &c;
    return bulunan;
}

json::Object EkDareSunucusu::govdeOku(const QByteArray& govde, bool tasti)
{
    if (tasti || govde.size() > govdeSiniri)
        throw GecersizIstek(413, cokBuyuk);
    if (govde.isEmpty())
        return {};
    if (!QUtf8StringView(govde).isValidUtf8())
        throw GecersizIstek(400, u"İstek okunamadı: gövde UTF-8 değil."_s);
    const auto v = json::coz(std::string_view(govde.constData(), std::size_t(govde.size())));
    if (!v)
        throw GecersizIstek(400, u"İstek okunamadı: gövde JSON değil."_s);
    return v->is_object() ? v->get_object() : json::Object{};
}

http::Yanit EkDareSunucusu::istek(const http::Istek& istek, const QHostAddress& adres)
{
    try {
        if (istek.yol == "/ekkasa/eslestir" && istek.yontem == "POST") {
            return jsonYanit(200, eslestir(govdeOku(istek.govde, istek.govdeTasti), adresYazisi(adres)));
        }
        // The register is looked up once its whole body is in: one removed
        // while the body was on its way is no longer served.
        const EkDareCihazi* kasa = tokenla(istek.baslik("x-token").value_or(QByteArray()));
        if (!kasa)
            return jsonYanit(401, json::Object{{"hata", json::str(taninmadiMetni)}, {"eslesme", false}});
        const EkDareCihazi k = *kasa;
        _sonGorulme.insert(k.id, saat::simdi());
        if (istek.yol == "/ekkasa/durum")
            return jsonYanit(200, durumBelgesi(k));
        if (istek.yol == "/ekkasa/komut" && istek.yontem == "POST") {
            const json::Object govde = govdeOku(istek.govde, istek.govdeTasti);
            const json::Okuyucu j(govde);
            const QString tur = json::jStr(j["tur"]);
            const json::Object veri = j["veri"].is_object() ? j["veri"].get_object() : json::Object{};
            return jsonYanit(200, EkDareIslemleri::ekDareKomut(_d, tur, veri, k));
        }
        return jsonYanit(404, hataNesnesi(u"Bulunamadı"_s));
    } catch (const GecersizIstek& e) {
        const QString neden = QString::fromUtf8(e.what());
        gunluk::yaz(u"ekkasa", u"istek hatası: "_s + neden);
        return jsonYanit(e.durum, hataNesnesi(neden));
    } catch (const std::exception& e) {
        const QString neden = QString::fromUtf8(e.what());
        gunluk::yaz(u"ekkasa", u"istek hatası: "_s + neden);
        return jsonYanit(500, hataNesnesi(u"Ana kasada hata: "_s + neden));
    }
}

void EkDareSunucusu::eslestirIstegi(const http::Istek& i, const QHostAddress& a, const http::Sunucu::Cevap& cevap)
{
    const QString adres = adresYazisi(a);
    QString kod;
    try {
        const json::Object govde = govdeOku(i.govde, i.govdeTasti);
        kod = json::jStr(json::Okuyucu(govde)["kod"]);
    } catch (const std::exception&) {
        cevap(istek(i, a));
        return;
    }
    // A locked address is answered at once by the pairing itself, nothing
    // compared.
    const QString olay = bekletmeOlayiMetni(u"Ek kasa"_s);
    if (_sinir.izin(adres) != ag::EslesmeSiniri::Izin::var) {
        _bekletmeler->yaz(olay);
        cevap(istek(i, a));
        return;
    }
    // A peer gone before its turn pairs nothing and is not counted.
    switch (_sira->sira(adres, kod, [this, i, a, cevap] { cevap(istek(i, a)); }, cevap.acik)) {
    case ag::EslesmeSirasi::Sonuc::simdi: cevap(istek(i, a)); return;
    case ag::EslesmeSirasi::Sonuc::bekliyor: _bekletmeler->yaz(olay); return;
    case ag::EslesmeSirasi::Sonuc::dolu:
        // Nothing was compared: the line's own text, never the wrong code's.
        _bekletmeler->yaz(olay);
        cevap(jsonYanit(200, hataNesnesi(siraDoluMetni())));
        return;
    }
}

json::Object EkDareSunucusu::durumBelgesi(const EkDareCihazi& kasa)
{
    json::Object belge = EkDareIslemleri::ekDareDurumu(_d, kasa.masalar);
    if (auto* masalar = belge.if_contains("masalar"); masalar && masalar->is_array())
        for (json::Value& m : masalar->get_array()) {
            if (!m.is_object())
                continue;
            json::Object& o = m.get_object();
            const json::Okuyucu j(o);
            if (j["sim"] == json::Value(true) || j["ist"] == json::Value(true))
                o["simBagli"] = bool(_jova && _jova->bagli(json::jStr(j["id"])));
        }
    belge["cihaz"] = json::str(kasa.ad);
    return belge;
}

QString EkDareSunucusu::varsayilanAd() const
{
    // Counted on from the number of registers, past any name still in use:
    // after a removal the count alone would repeat a name.
    for (qsizetype n = _ayarlar.ekKasalar.size() + 1;; ++n) {
        const QString ad = u"Ek kasa "_s + QString::number(n);
        bool kullanilan = false;
        for (const EkDareCihazi& c : _ayarlar.ekKasalar)
            kullanilan = kullanilan || c.ad == ad;
        if (!kullanilan)
            return ad;
    }
}

json::Object EkDareSunucusu::eslestir(const json::Object& govde, const QString& adres)
{
    const json::Okuyucu j(govde);
    const Tarih simdi = saat::simdi();

    if (_sinir.izin(adres) == ag::EslesmeSiniri::Izin::adresKilitli) {
        const qint64 dakika = _sinir.kilitKalanUs(adres) / Tarih::usDakika + 1;
        return hataNesnesi(u"Çok sayıda yanlış kod denendi. "_s + QString::number(dakika)
                           + u" dakika sonra yeniden dene."_s);
    }

    const QString kod = json::jStr(j["kod"]);
    if (!sabitSureliEsit(kod, _ayarlar.ekDareKoduAl())) {
        const bool sel = _sinir.pencereDolu();
        (void)_sinir.yanlis(adres);
        ++_yanlislar;
        // A flood of guesses from everywhere is met by a new code, since a
        // right code passes even then. The code changes once for every so
        // many wrong ones, not with each, so that the manager, told by the
        // event, can still read it and pair.
        if (_sinir.pencereDolu() && _yanlislar - _yenilemedeYanlislar >= _sinir.ayar().pencereEnFazla) {
            _yenilemedeYanlislar = _yanlislar;
            _ayarlar.ekDareKoduYenile();
            _olaylar->yaz(u"Ek kasa eşleştirme kodu çok kez yanlış denendi; kod yenilendi ("_s + adres + u")"_s);
        }
        return hataNesnesi(sel ? cokYanlisKodMetni() : yanlisKod);
    }

    _sinir.dogru(adres, kod);
    if (_web)
        _web->adresTanindi(QHostAddress(adres));
    const QString token = rastgeleBelirtec();
    QString ad = json::jStr(j["ad"]).trimmed();
    if (ad.isEmpty())
        ad = varsayilanAd();
    const EkDareCihazi c =
        EkKasaIslemleri::eslestir(_ayarlar, _d, ad, EkDareCihazi::tokenOzetiYap(token), simdi, adres);
    _sonGorulme.insert(c.id, simdi);
    Q_EMIT degisti();

    json::Object o;
    o["ok"] = true;
    o["token"] = json::str(token);
    o["ad"] = json::str(ad);
    o["isletme"] = json::str(_ayarlar.isletmeAdi);
    return o;
}
