#include "sahte_bulut.h"

#include "core/http/http_basi.h"
#include "core/saat.h"
#include "data/net/bulut.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// --- certificates -------------------------------------------------------------

namespace {

struct X509Sil
{
    void operator()(X509* x) const { X509_free(x); }
};
struct AnahtarSil
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

void uzanti(X509* sertifika, X509* veren, int nid, const char* deger)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, veren, sertifika, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, deger);
    X509_add_ext(sertifika, e, -1);
    X509_EXTENSION_free(e);
}

std::unique_ptr<X509, X509Sil> sertifikaYap(EVP_PKEY* anahtar, const char* ad, X509* veren, EVP_PKEY* imzalayan,
                                            long seri, bool ca)
{
    std::unique_ptr<X509, X509Sil> x(X509_new());
    X509_set_version(x.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), seri);
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 7 * 24 * 3600);
    X509_set_pubkey(x.get(), anahtar);
    X509_NAME* isim = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(isim, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(ad), -1, -1, 0);
    X509_set_issuer_name(x.get(), veren ? X509_get_subject_name(veren) : isim);
    X509* v = veren ? veren : x.get();
    if (ca) {
        uzanti(x.get(), v, NID_basic_constraints, "critical,CA:TRUE");
        uzanti(x.get(), v, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        uzanti(x.get(), v, NID_basic_constraints, "CA:FALSE");
        uzanti(x.get(), v, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        uzanti(x.get(), v, NID_ext_key_usage, "serverAuth");
    }
    X509_sign(x.get(), imzalayan, EVP_sha256());
    return x;
}

QByteArray pem(X509* x)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, x);
    char* veri = nullptr;
    const long n = BIO_get_mem_data(b, &veri);
    QByteArray a(veri, int(n));
    BIO_free(b);
    return a;
}

QByteArray pem(EVP_PKEY* k)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
    char* veri = nullptr;
    const long n = BIO_get_mem_data(b, &veri);
    QByteArray a(veri, int(n));
    BIO_free(b);
    return a;
}

} // namespace

TestSertifikalari TestSertifikalari::uret()
{
    std::unique_ptr<EVP_PKEY, AnahtarSil> caAnahtar(EVP_EC_gen("P-256"));
    std::unique_ptr<EVP_PKEY, AnahtarSil> sunucuAnahtar(EVP_EC_gen("P-256"));
    auto ca = sertifikaYap(caAnahtar.get(), "Dare test CA", nullptr, caAnahtar.get(), 1, true);
    auto sunucu = sertifikaYap(sunucuAnahtar.get(), "127.0.0.1", ca.get(), caAnahtar.get(), 2, false);
    TestSertifikalari s;
    s.ca = QSslCertificate(pem(ca.get()));
    s.sunucu = QSslCertificate(pem(sunucu.get()));
    s.anahtar = QSslKey(pem(sunucuAnahtar.get()), QSsl::Ec);
    return s;
}

// --- typed values ----------------------------------------------------------------

namespace {

QString tipAdi(const json::Value& v)
{
    if (!v.is_object() || v.get_object().empty())
        return {};
    return json::qstr(std::string_view(v.get_object().begin()->key()));
}

int tipSirasi(const QString& t)
{
    static const QStringList sira{u"nullValue"_s,      u"booleanValue"_s,   u"integerValue"_s,
                                  u"timestampValue"_s, u"stringValue"_s,    u"bytesValue"_s,
                                  u"referenceValue"_s, u"geoPointValue"_s,  u"arrayValue"_s,
                                  u"mapValue"_s};
    if (t == u"doubleValue"_s)
        return 2;
    const qsizetype i = sira.indexOf(t);
    return i < 0 ? 99 : int(i);
}

int karsilastir(const json::Value& a, const json::Value& b)
{
    const QString ta = tipAdi(a), tb = tipAdi(b);
    const int sa = tipSirasi(ta), sb = tipSirasi(tb);
    if (sa != sb)
        return sa < sb ? -1 : 1;
    const json::Value ca = Bulut::coz(a), cb = Bulut::coz(b);
    if (sa == 2) {
        const double x = ca.is_number() ? ca.to_number<double>() : 0, y = cb.is_number() ? cb.to_number<double>() : 0;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (sa == 3) {
        const auto x = json::jTarihN(ca), y = json::jTarihN(cb);
        const qint64 ux = x ? x->us() : 0, uy = y ? y->us() : 0;
        return ux < uy ? -1 : (ux > uy ? 1 : 0);
    }
    if (sa == 1)
        return int(ca.is_bool() && ca.get_bool()) - int(cb.is_bool() && cb.get_bool());
    if (sa == 4) {
        const int c = json::jStr(ca).compare(json::jStr(cb));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const std::string x = json::yaz(a), y = json::yaz(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The typed value at a dotted field path, or nothing.
const json::Value* alanAl(const json::Object& alanlar, const QString& yol)
{
    const QStringList parcalar = yol.split(u'.');
    const json::Object* o = &alanlar;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const json::Value* v = o->if_contains(parcalar[i].toStdString());
        if (!v)
            return nullptr;
        if (i + 1 == parcalar.size())
            return v;
        const json::Value* m = v->is_object() ? v->get_object().if_contains("mapValue") : nullptr;
        const json::Value* f = m && m->is_object() ? m->get_object().if_contains("fields") : nullptr;
        if (!f || !f->is_object())
            return nullptr;
        o = &f->get_object();
    }
    return nullptr;
}

// Sets (or with nothing, removes) the typed value at a dotted field path.
void alanKoy(json::Object& alanlar, const QString& yol, const json::Value* deger)
{
    const QStringList parcalar = yol.split(u'.');
    json::Object* o = &alanlar;
    for (qsizetype i = 0; i + 1 < parcalar.size(); ++i) {
        json::Value& v = (*o)[parcalar[i].toStdString()];
        if (!v.is_object() || !v.get_object().contains("mapValue"))
            v = json::Object{{"mapValue", json::Object{{"fields", json::Object()}}}};
        json::Value& f = v.get_object()["mapValue"].as_object()["fields"];
        if (!f.is_object())
            f = json::Object();
        o = &f.get_object();
    }
    if (deger)
        (*o)[parcalar.last().toStdString()] = *deger;
    else
        o->erase(parcalar.last().toStdString());
}

json::Array degerler(const json::Value* tipli)
{
    if (!tipli || !tipli->is_object())
        return {};
    const json::Okuyucu o(*tipli);
    return json::jList(json::Okuyucu(o["arrayValue"])["values"]);
}

QString yolAdi(const json::Value& v)
{
    return json::jStr(json::Okuyucu(json::Okuyucu(v)["field"])["fieldPath"]);
}

} // namespace

// --- the server ------------------------------------------------------------------

class SahteBulutSunucusu::Baglanti final : public QObject
{
public:
    Baglanti(SahteBulutSunucusu& s, QTcpSocket* soket) : QObject(soket), _s(s), _soket(soket)
    {
        connect(soket, &QTcpSocket::readyRead, this, &Baglanti::oku);
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
    }

private:
    void oku()
    {
        _tampon += _soket->readAll();
        const http::BasSonucu b = http::basOku(_tampon, {1 << 20, 200, 64LL << 20});
        if (b.durum == http::Okuma::eksik)
            return;
        if (b.durum != http::Okuma::tamam) {
            _soket->abort();
            return;
        }
        if (_tampon.size() < b.basBoyu + b.govdeBoyu)
            return;
        disconnect(_soket, &QTcpSocket::readyRead, this, &Baglanti::oku);
        GelenIstek g;
        g.yontem = b.istek.yontem;
        g.yol = b.istek.yol;
        g.sorgu = b.istek.sorgu;
        g.yetki = b.istek.baslik("authorization").value_or(QByteArray());
        g.govde = _tampon.mid(b.basBoyu, b.govdeBoyu);
        _s.isle(_soket, g);
    }

    SahteBulutSunucusu& _s;
    QTcpSocket* _soket;
    QByteArray _tampon;
};

SahteBulutSunucusu::SahteBulutSunucusu(Tur tur, QObject* ust) : QObject(ust), _tur(tur)
{
    if (tur == Tur::https) {
        _sertifikalar = TestSertifikalari::uret();
        auto* s = new QSslServer(this);
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(_sertifikalar.sunucu);
        c.setPrivateKey(_sertifikalar.anahtar);
        c.setPeerVerifyMode(QSslSocket::VerifyNone);
        s->setSslConfiguration(c);
        _sunucu = s;
    } else {
        _sunucu = new QTcpServer(this);
    }
    if (tur != Tur::asiliTls)
        connect(_sunucu, &QTcpServer::pendingConnectionAvailable, this, &SahteBulutSunucusu::yeni);
    _sunucu->listen(QHostAddress::LocalHost, 0);
}

SahteBulutSunucusu::~SahteBulutSunucusu() = default;

quint16 SahteBulutSunucusu::port() const
{
    return _sunucu->serverPort();
}

QString SahteBulutSunucusu::taban() const
{
    return (_tur == Tur::http ? u"http://127.0.0.1:"_s : u"https://127.0.0.1:"_s) + QString::number(port());
}

BulutAdresleri SahteBulutSunucusu::adresler() const
{
    const QString t = taban();
    return {t, t, t, projeId, apiAnahtari, u"destek@ornek.com"_s, t, t};
}

void SahteBulutSunucusu::yeni()
{
    while (QTcpSocket* s = _sunucu->nextPendingConnection())
        new Baglanti(*this, s);
}

void SahteBulutSunucusu::hesapEkle(const QString& eposta, const QString& sifre, const QString& uid)
{
    _hesaplar.append({eposta, sifre, uid});
}

void SahteBulutSunucusu::yenilemeleriIptalEt(const QString& uid)
{
    for (auto it = _yenilemeler.begin(); it != _yenilemeler.end();)
        it = it->second == uid ? _yenilemeler.erase(it) : std::next(it);
}

std::optional<json::Object> SahteBulutSunucusu::alanlar(const QString& yol) const
{
    const auto it = belgeler.find(yol);
    if (it == belgeler.end())
        return std::nullopt;
    return it->second.alanlar;
}

json::Object SahteBulutSunucusu::cozulmus(const QString& yol) const
{
    const auto a = alanlar(yol);
    return a ? Bulut::cozAlanlar(*a) : json::Object();
}

void SahteBulutSunucusu::belgeKoy(const QString& yol, json::Object tipliAlanlar)
{
    Belge& b = belgeler[yol];
    if (b.olusturma.us() == 0)
        b.olusturma = simdi();
    b.guncelleme = simdi();
    b.alanlar = std::move(tipliAlanlar);
}

int SahteBulutSunucusu::sayi(const QByteArray& yontem, const QByteArray& yolParcasi) const
{
    return int(std::count_if(istekler.begin(), istekler.end(), [&](const GelenIstek& g) {
        return g.yontem == yontem && g.yol.contains(yolParcasi);
    }));
}

void SahteBulutSunucusu::gecBas(int ms, int kez)
{
    _gecBasMs = ms;
    _gecBasKez = kez;
}

void SahteBulutSunucusu::hataVer(int durum, const QByteArray& govde, int kez, const QByteArray& yolParcasi)
{
    _hatalar.append({durum, govde, kez, yolParcasi});
}

void SahteBulutSunucusu::govdeYarida(int kez)
{
    _yaridaKez = kez;
}

void SahteBulutSunucusu::commitReddet(int n, const QString& durum)
{
    _commitRetleri[commitSayisi + n] = durum;
}

QByteArray SahteBulutSunucusu::hataGovdesi(int kod, const QString& durum, const QString& mesaj)
{
    json::Object h;
    h["code"] = kod;
    h["message"] = json::str(mesaj);
    h["status"] = json::str(durum);
    return QByteArray::fromStdString(json::yaz(json::Value(json::Object{{"error", std::move(h)}})));
}

Tarih SahteBulutSunucusu::simdi() const
{
    return saat::simdi().addSecs(saatFarkiSn);
}

QString SahteBulutSunucusu::zamanMetni(const Tarih& t) const
{
    return t.toUtc().iso();
}

QString SahteBulutSunucusu::yeniToken(const QString& onEk)
{
    return onEk + QString::number(++_sayac) + u"-"_s + QString::number(quintptr(this), 36);
}

void SahteBulutSunucusu::isle(QTcpSocket* soket, const GelenIstek& istek)
{
    istekler.append(istek);
    Yanit y;
    bool hazir = false;
    for (qsizetype i = 0; i < _hatalar.size(); ++i) {
        Hata& h = _hatalar[i];
        if (!h.yolParcasi.isEmpty() && !istek.yol.contains(h.yolParcasi))
            continue;
        y = {h.durum, h.govde, "application/json; charset=UTF-8"};
        hazir = true;
        if (--h.kez <= 0)
            _hatalar.removeAt(i);
        break;
    }
    if (!hazir && ozelYanit)
        if (const auto o = ozelYanit(istek)) {
            y = {o->first, o->second, "application/json; charset=UTF-8"};
            hazir = true;
        }
    if (!hazir)
        y = yanit(istek);

    QByteArray bas = "HTTP/1.1 " + QByteArray::number(y.durum) + " " + http::durumMetni(y.durum)
        + "\r\nContent-Type: " + y.tur + "\r\nContent-Length: " + QByteArray::number(y.govde.size())
        + "\r\nDate: " + QLocale::c().toString(simdi().toUtc().toQDateTime().toUTC(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1()
        + "\r\nConnection: close\r\n\r\n";
    const bool yarida = _yaridaKez > 0;
    if (yarida)
        --_yaridaKez;
    const int gec = _gecBasKez > 0 ? _gecBasMs : 0;
    if (_gecBasKez > 0)
        --_gecBasKez;
    QPointer<QTcpSocket> s(soket);
    auto yaz = [s, bas, y, yarida] {
        if (!s)
            return;
        if (yarida) {
            s->write(bas + y.govde.left(y.govde.size() / 2));
            s->flush();
            QTimer::singleShot(50, s, [s] {
                if (s)
                    s->abort();
            });
            return;
        }
        s->write(bas + y.govde);
        s->disconnectFromHost();
    };
    if (_tutulacakKez > 0 && istek.yol.contains(_tutulacakYol)) {
        --_tutulacakKez;
        _tutulanlar.append(yaz);
    } else if (gec > 0) {
        QTimer::singleShot(gec, soket, yaz);
    } else {
        yaz();
    }
}

void SahteBulutSunucusu::tut(const QByteArray& yolParcasi, int kez)
{
    _tutulacakYol = yolParcasi;
    _tutulacakKez = kez;
}

void SahteBulutSunucusu::birak()
{
    const QList<std::function<void()>> l = std::exchange(_tutulanlar, {});
    for (const auto& yaz : l)
        yaz();
}

SahteBulutSunucusu::Yanit SahteBulutSunucusu::yanit(const GelenIstek& istek)
{
    const QString yol = QString::fromUtf8(istek.yol);
    const QUrlQuery parametreler(QString::fromUtf8(istek.sorgu));
    const bool anahtarDogru = parametreler.queryItemValue(u"key"_s, QUrl::FullyDecoded) == apiAnahtari;
    if (yol == u"/v1/accounts:signInWithPassword"_s && istek.yontem == "POST") {
        if (!anahtarDogru)
            return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"API key not valid. Please pass a valid API key."_s)};
        return giris(istek);
    }
    if (yol == u"/v1/token"_s && istek.yontem == "POST") {
        if (!anahtarDogru)
            return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"API key not valid. Please pass a valid API key."_s)};
        return yenile(istek);
    }
    if (yol == u"/api/hesap"_s && istek.yontem == "POST") {
        const auto v = json::coz(istek.govde.toStdString());
        hesapServisiIstekleri.append(v && v->is_object() ? v->get_object() : json::Object());
        return {hesapServisiDurumu, hesapServisiGovdesi};
    }
    const QString kok = u"/v1/projects/"_s + projeId + u"/databases/(default)/documents"_s;
    if (!yol.startsWith(kok))
        return {404, hataGovdesi(404, u"NOT_FOUND"_s, u"Not found."_s)};

    std::optional<QString> uid;
    if (istek.yetki.startsWith("Bearer ")) {
        const auto it = idTokenlari.find(QString::fromUtf8(istek.yetki.mid(7)));
        if (it != idTokenlari.end())
            uid = it->second;
    }
    const QString belgeYolu = yol.mid(kok.size() + 1);
    const bool hesapsiz = std::any_of(hesapsizAcik.begin(), hesapsizAcik.end(),
                                      [&](const QString& o) { return belgeYolu.startsWith(o); });
    if (!uid && !hesapsiz)
        return {401, hataGovdesi(401, u"UNAUTHENTICATED"_s,
                                 u"Request had invalid authentication credentials. Expected OAuth 2 access token."_s)};

    const QString geri = yol.mid(kok.size());
    const auto govde = json::coz(istek.govde.toStdString());
    const json::Object nesne = govde && govde->is_object() ? govde->get_object() : json::Object();
    if (geri == u":commit"_s && istek.yontem == "POST")
        return commit(nesne, uid);
    if (geri.endsWith(u":runQuery"_s) && istek.yontem == "POST") {
        const QString ust = geri.chopped(9).mid(1);
        if (!ust.isEmpty() && !izinli(ust + u"/x"_s, uid))
            return {403, hataGovdesi(403, u"PERMISSION_DENIED"_s, u"Missing or insufficient permissions."_s)};
        return sorgu(ust, nesne);
    }
    if (!geri.startsWith(u'/'))
        return {404, hataGovdesi(404, u"NOT_FOUND"_s, u"Not found."_s)};
    return belgeIslemi(istek, geri.mid(1), uid);
}

SahteBulutSunucusu::Yanit SahteBulutSunucusu::giris(const GelenIstek& istek)
{
    ++girisSayisi;
    const auto v = json::coz(istek.govde.toStdString());
    const json::Okuyucu o(v ? *v : json::yok());
    const QString eposta = json::jStr(o["email"]);
    const QString sifre = json::jStr(o["password"]);
    for (const Hesap& h : std::as_const(_hesaplar)) {
        if (h.eposta.compare(eposta, Qt::CaseInsensitive) != 0)
            continue;
        if (h.sifre != sifre)
            break;
        json::Object r;
        r["kind"] = "identitytoolkit#VerifyPasswordResponse";
        r["localId"] = json::str(h.uid);
        r["email"] = json::str(h.eposta);
        const QString id = yeniToken(u"id-"_s), yen = yeniToken(u"yenileme-"_s);
        idTokenlari[id] = h.uid;
        _yenilemeler[yen] = h.uid;
        r["idToken"] = json::str(id);
        r["refreshToken"] = json::str(yen);
        if (tokenOmruSn)
            r["expiresIn"] = json::str(QString::number(*tokenOmruSn));
        r["registered"] = true;
        return {200, QByteArray::fromStdString(json::yaz(json::Value(std::move(r))))};
    }
    return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"INVALID_LOGIN_CREDENTIALS"_s)};
}

SahteBulutSunucusu::Yanit SahteBulutSunucusu::yenile(const GelenIstek& istek)
{
    ++yenilemeSayisi;
    const QUrlQuery form(QString::fromUtf8(istek.govde));
    const QString eski = form.queryItemValue(u"refresh_token"_s, QUrl::FullyDecoded);
    const auto it = _yenilemeler.find(eski);
    if (form.queryItemValue(u"grant_type"_s) != u"refresh_token"_s || it == _yenilemeler.end())
        return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"INVALID_REFRESH_TOKEN"_s)};
    const QString uid = it->second;
    QString yen = eski;
    if (yenilemeDondur) {
        _yenilemeler.erase(it);
        yen = yeniToken(u"yenileme-"_s);
        _yenilemeler[yen] = uid;
    }
    const QString id = yeniToken(u"id-"_s);
    idTokenlari[id] = uid;
    json::Object r;
    r["id_token"] = json::str(id);
    r["refresh_token"] = json::str(yen);
    if (tokenOmruSn)
        r["expires_in"] = json::str(QString::number(*tokenOmruSn));
    r["token_type"] = "Bearer";
    r["user_id"] = json::str(uid);
    return {200, QByteArray::fromStdString(json::yaz(json::Value(std::move(r))))};
}

bool SahteBulutSunucusu::izinli(const QString& yol, const std::optional<QString>& uid) const
{
    for (const QString& o : _izinsizler)
        if (yol.startsWith(o))
            return false;
    if (!sahiplikDenetimi)
        return true;
    for (const QString& o : hesapsizAcik)
        if (yol.startsWith(o))
            return true;
    for (const QString& o : herkeseAcik)
        if (yol.startsWith(o))
            return true;
    // The business document itself and everything under it.
    return uid && (yol == u"isletmeler/"_s + *uid || yol.startsWith(u"isletmeler/"_s + *uid + u'/'));
}

json::Object SahteBulutSunucusu::belgeJson(const QString& yol, const Belge& b) const
{
    json::Object o;
    o["name"] = json::str(u"projects/"_s + projeId + u"/databases/(default)/documents/"_s + yol);
    o["fields"] = b.alanlar;
    o["createTime"] = json::str(zamanMetni(b.olusturma));
    o["updateTime"] = json::str(zamanMetni(b.guncelleme));
    return o;
}

namespace {

QByteArray yazJson(const json::Value& v)
{
    return QByteArray::fromStdString(json::yaz(v));
}

} // namespace

SahteBulutSunucusu::Yanit SahteBulutSunucusu::belgeIslemi(const GelenIstek& istek, const QString& yol,
                                                        const std::optional<QString>& uid)
{
    const QStringList parcalar = yol.split(u'/');
    if (std::any_of(parcalar.begin(), parcalar.end(), [](const QString& p) { return p.isEmpty(); }))
        return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"Invalid path."_s)};
    const QUrlQuery sorgu(QString::fromUtf8(istek.sorgu));
    const bool koleksiyon = parcalar.size() % 2 == 1;

    if (koleksiyon) {
        if (!izinli(yol + u"/x"_s, uid))
            return {403, hataGovdesi(403, u"PERMISSION_DENIED"_s, u"Missing or insufficient permissions."_s)};
        if (istek.yontem == "POST") {
            const QString id = sorgu.queryItemValue(u"documentId"_s, QUrl::FullyDecoded);
            if (id.isEmpty())
                return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"documentId is required here."_s)};
            const QString belgeYolu = yol + u'/' + id;
            if (belgeler.contains(belgeYolu))
                return {409, hataGovdesi(409, u"ALREADY_EXISTS"_s, u"Document already exists: "_s + belgeYolu)};
            const auto v = json::coz(istek.govde.toStdString());
            belgeKoy(belgeYolu, json::jMap(json::Okuyucu(v ? *v : json::yok())["fields"]));
            return {200, yazJson(belgeJson(belgeYolu, belgeler[belgeYolu]))};
        }
        if (istek.yontem != "GET")
            return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"Bad method."_s)};
        // A page of the collection's documents in the order of their names.
        // The next page's token names the last document given, as a cursor:
        // documents deleted or added meanwhile move no other one to a page
        // already read.
        const qsizetype boy = sorgu.queryItemValue(u"pageSize"_s).toInt() > 0
            ? sorgu.queryItemValue(u"pageSize"_s).toInt()
            : 300;
        const QString sonraki = QString::fromUtf8(
            QByteArray::fromBase64(sorgu.queryItemValue(u"pageToken"_s, QUrl::FullyDecoded).toLatin1(),
                                   QByteArray::Base64UrlEncoding));
        json::Array liste;
        QString son;
        bool devam = false;
        for (auto it = sonraki.isEmpty() ? belgeler.begin() : belgeler.upper_bound(sonraki); it != belgeler.end();
             ++it) {
            const QString& p = it->first;
            if (!p.startsWith(yol + u'/') || p.count(u'/') != yol.count(u'/') + 1)
                continue;
            if (qsizetype(liste.size()) == boy) {
                devam = true;
                break;
            }
            liste.push_back(belgeJson(p, it->second));
            son = p;
        }
        json::Object r;
        if (!liste.empty())
            r["documents"] = std::move(liste);
        if (devam)
            r["nextPageToken"] =
                json::str(QString::fromLatin1(son.toUtf8().toBase64(QByteArray::Base64UrlEncoding)));
        return {200, yazJson(r)};
    }

    if (!izinli(yol, uid))
        return {403, hataGovdesi(403, u"PERMISSION_DENIED"_s, u"Missing or insufficient permissions."_s)};
    const auto it = belgeler.find(yol);
    if (istek.yontem == "GET") {
        if (it == belgeler.end())
            return {404, hataGovdesi(404, u"NOT_FOUND"_s, u"Document not found."_s)};
        return {200, yazJson(belgeJson(yol, it->second))};
    }
    if (istek.yontem == "DELETE") {
        if (it != belgeler.end())
            belgeler.erase(it);
        return {200, "{}"};
    }
    if (istek.yontem == "PATCH") {
        const QString varMi = sorgu.queryItemValue(u"currentDocument.exists"_s);
        if (varMi == u"true"_s && it == belgeler.end())
            return {404, hataGovdesi(404, u"NOT_FOUND"_s, u"No document to update."_s)};
        if (varMi == u"false"_s && it != belgeler.end())
            return {409, hataGovdesi(409, u"ALREADY_EXISTS"_s, u"Document already exists."_s)};
        const auto v = json::coz(istek.govde.toStdString());
        const json::Object gelen = json::jMap(json::Okuyucu(v ? *v : json::yok())["fields"]);
        const QStringList maske = sorgu.allQueryItemValues(u"updateMask.fieldPaths"_s, QUrl::FullyDecoded);
        json::Object alanlar = it != belgeler.end() ? it->second.alanlar : json::Object();
        if (maske.isEmpty()) {
            alanlar = gelen;
        } else {
            for (const QString& m : maske)
                alanKoy(alanlar, m, alanAl(gelen, m));
        }
        belgeKoy(yol, std::move(alanlar));
        return {200, yazJson(belgeJson(yol, belgeler[yol]))};
    }
    return {400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, u"Bad method."_s)};
}

SahteBulutSunucusu::Yanit SahteBulutSunucusu::commit(const json::Object& govde, const std::optional<QString>& uid)
{
    ++commitSayisi;
    const QString onEk = u"projects/"_s + projeId + u"/databases/(default)/documents/"_s;
    const json::Array& yazilar = json::jList(json::Okuyucu(govde)["writes"]);
    auto gecersiz = [](const QString& m) {
        return Yanit{400, hataGovdesi(400, u"INVALID_ARGUMENT"_s, m)};
    };
    // Everything is checked first; the writes go in together or not at all.
    std::map<QString, Belge> yeni = belgeler;
    const Tarih an = simdi();
    for (const json::Value& y : yazilar) {
        const json::Okuyucu w(y);
        const json::Okuyucu guncel(w["update"]);
        QString ad;
        if (w.varMi("update"))
            ad = json::jStr(guncel["name"]);
        else if (w.varMi("delete"))
            ad = json::jStr(w["delete"]);
        else if (w.varMi("transform"))
            ad = json::jStr(json::Okuyucu(w["transform"])["document"]);
        else
            return gecersiz(u"A write needs update, delete or transform."_s);
        if (!ad.startsWith(onEk))
            return gecersiz(u"Invalid document name: "_s + ad);
        const QString yol = ad.mid(onEk.size());
        if (yol.split(u'/').size() % 2 != 0 || yol.split(u'/').contains(QString()))
            return gecersiz(u"Invalid document path: "_s + yol);
        if (!izinli(yol, uid))
            return {403, hataGovdesi(403, u"PERMISSION_DENIED"_s, u"Missing or insufficient permissions."_s)};
        const auto it = yeni.find(yol);
        const json::Okuyucu kosul(w["currentDocument"]);
        if (kosul.varMi("exists")) {
            const bool olmali = json::jBool(kosul["exists"]);
            if (olmali && it == yeni.end())
                return {404, hataGovdesi(404, u"NOT_FOUND"_s, u"No document to update: "_s + ad)};
            if (!olmali && it != yeni.end())
                return {409, hataGovdesi(409, u"ALREADY_EXISTS"_s, u"Document already exists: "_s + ad)};
        }
        if (kosul.varMi("updateTime")
            && (it == yeni.end() || zamanMetni(it->second.guncelleme) != json::jStr(kosul["updateTime"])))
            return {400, hataGovdesi(400, u"FAILED_PRECONDITION"_s,
                                     u"the stored version does not match the required base version."_s)};

        if (w.varMi("delete")) {
            if (it != yeni.end())
                yeni.erase(it);
            continue;
        }
        Belge b = it != yeni.end() ? it->second : Belge{{}, an, an};
        if (w.varMi("update")) {
            const json::Object gelen = json::jMap(guncel["fields"]);
            const QStringList maske = json::jStrs(json::Okuyucu(w["updateMask"])["fieldPaths"]);
            if (w.varMi("updateMask")) {
                for (const QString& m : maske)
                    alanKoy(b.alanlar, m, alanAl(gelen, m));
            } else {
                b.alanlar = gelen;
            }
        }
        const json::Array& donusumler = w.varMi("transform")
            ? json::jList(json::Okuyucu(w["transform"])["fieldTransforms"])
            : json::jList(w["updateTransforms"]);
        for (const json::Value& d : donusumler) {
            const json::Okuyucu t(d);
            const QString alan = json::jStr(t["fieldPath"]);
            const json::Value* mevcut = alanAl(b.alanlar, alan);
            if (json::jStr(t["setToServerValue"]) == u"REQUEST_TIME"_s) {
                const json::Value v = Bulut::deger(an);
                alanKoy(b.alanlar, alan, &v);
            } else if (t.varMi("increment")) {
                const json::Value artis = Bulut::coz(t["increment"]);
                const json::Value eski = mevcut ? Bulut::coz(*mevcut) : json::Value(0);
                json::Value v;
                if (artis.is_int64() && eski.is_int64())
                    v = Bulut::deger(json::Value(artis.get_int64() + eski.get_int64()));
                else
                    v = Bulut::deger(json::Value((eski.is_number() ? eski.to_number<double>() : 0.0)
                                                 + (artis.is_number() ? artis.to_number<double>() : 0.0)));
                alanKoy(b.alanlar, alan, &v);
            } else if (t.varMi("appendMissingElements") || t.varMi("removeAllFromArray")) {
                const bool ekle = t.varMi("appendMissingElements");
                json::Array liste = degerler(mevcut);
                for (const json::Value& e : json::jList(json::Okuyucu(t[ekle ? "appendMissingElements"
                                                                              : "removeAllFromArray"])["values"])) {
                    auto ayni = [&](const json::Value& x) { return karsilastir(x, e) == 0; };
                    if (ekle && std::none_of(liste.begin(), liste.end(), ayni))
                        liste.push_back(e);
                    if (!ekle)
                        liste.erase(std::remove_if(liste.begin(), liste.end(), ayni), liste.end());
                }
                const json::Value v = json::Object{{"arrayValue", json::Object{{"values", std::move(liste)}}}};
                alanKoy(b.alanlar, alan, &v);
            } else {
                return gecersiz(u"Unknown transform."_s);
            }
        }
        b.guncelleme = an;
        yeni[yol] = std::move(b);
    }
    if (const auto ret = _commitRetleri.find(commitSayisi); ret != _commitRetleri.end()) {
        const QString durum = ret->second;
        _commitRetleri.erase(ret);
        const int kod = durum == u"PERMISSION_DENIED"_s ? 403
            : durum == u"NOT_FOUND"_s                   ? 404
            : durum == u"ABORTED"_s || durum == u"ALREADY_EXISTS"_s ? 409
            : durum == u"UNAVAILABLE"_s                 ? 503
            : durum == u"INTERNAL"_s                    ? 500
                                                        : 400;
        return {kod, hataGovdesi(kod, durum, u"The commit was refused."_s)};
    }
    belgeler = std::move(yeni);
    json::Array sonuclar;
    for (std::size_t i = 0; i < yazilar.size(); ++i)
        sonuclar.push_back(json::Object{{"updateTime", json::str(zamanMetni(an))}});
    json::Object r;
    r["writeResults"] = std::move(sonuclar);
    r["commitTime"] = json::str(zamanMetni(an));
    return {200, yazJson(r)};
}

SahteBulutSunucusu::Yanit SahteBulutSunucusu::sorgu(const QString& ust, const json::Object& govde)
{
    const json::Okuyucu ust0{govde};
    const json::Okuyucu sq{ust0["structuredQuery"]};
    const json::Okuyucu kaynak(json::jList(sq["from"]).empty() ? json::yok() : json::jList(sq["from"]).front());
    const QString koleksiyon = json::jStr(kaynak["collectionId"]);
    const bool altlar = json::jBool(kaynak["allDescendants"]);

    std::function<bool(const json::Object&, const json::Value&)> uyar = [&](const json::Object& alanlar,
                                                                          const json::Value& f) -> bool {
        const json::Okuyucu o(f);
        if (o.varMi("compositeFilter")) {
            const json::Okuyucu c(o["compositeFilter"]);
            const bool ve = json::jStr(c["op"]) != u"OR"_s;
            for (const json::Value& alt : json::jList(c["filters"])) {
                const bool u = uyar(alanlar, alt);
                if (ve && !u)
                    return false;
                if (!ve && u)
                    return true;
            }
            return ve;
        }
        if (o.varMi("unaryFilter")) {
            const json::Okuyucu u(o["unaryFilter"]);
            const json::Value* v = alanAl(alanlar, yolAdi(o["unaryFilter"]));
            const QString op = json::jStr(u["op"]);
            const bool bos = v && tipAdi(*v) == u"nullValue"_s;
            return op == u"IS_NULL"_s ? bos : op == u"IS_NOT_NULL"_s ? (v && !bos) : false;
        }
        const json::Okuyucu ff(o["fieldFilter"]);
        const json::Value* v = alanAl(alanlar, yolAdi(o["fieldFilter"]));
        const QString op = json::jStr(ff["op"]);
        const json::Value& hedef = ff["value"];
        if (!v)
            return false;
        if (op == u"ARRAY_CONTAINS"_s) {
            const json::Array l = degerler(v);
            return std::any_of(l.begin(), l.end(), [&](const json::Value& x) { return karsilastir(x, hedef) == 0; });
        }
        if (op == u"IN"_s) {
            const json::Array l = degerler(&hedef);
            return std::any_of(l.begin(), l.end(), [&](const json::Value& x) { return karsilastir(*v, x) == 0; });
        }
        const bool ayniTur = tipSirasi(tipAdi(*v)) == tipSirasi(tipAdi(hedef));
        const int c = karsilastir(*v, hedef);
        if (op == u"EQUAL"_s)
            return c == 0;
        if (op == u"NOT_EQUAL"_s)
            return c != 0;
        if (!ayniTur)
            return false;
        if (op == u"LESS_THAN"_s)
            return c < 0;
        if (op == u"LESS_THAN_OR_EQUAL"_s)
            return c <= 0;
        if (op == u"GREATER_THAN"_s)
            return c > 0;
        if (op == u"GREATER_THAN_OR_EQUAL"_s)
            return c >= 0;
        return false;
    };

    struct Sira
    {
        QString alan;
        bool azalan;
    };
    std::vector<Sira> siralar;
    for (const json::Value& s : json::jList(sq["orderBy"]))
        siralar.push_back({yolAdi(s), json::jStr(json::Okuyucu(s)["direction"]) == u"DESCENDING"_s});

    // "__name__" orders by the document's full name.
    auto siraDegeri = [&](const std::pair<QString, const Belge*>& b, const QString& alan) -> json::Value {
        if (alan == u"__name__"_s)
            return json::Object{{"referenceValue", json::str(u"projects/"_s + projeId + u"/databases/(default)/documents/"_s
                                                            + b.first)}};
        const json::Value* v = alanAl(b.second->alanlar, alan);
        return v ? *v : json::Value();
    };
    std::vector<std::pair<QString, const Belge*>> bulunan;
    for (const auto& [yol, b] : belgeler) {
        const QStringList p = yol.split(u'/');
        const QString ustYol = p.mid(0, p.size() - 2).join(u'/');
        if (p.size() < 2 || p[p.size() - 2] != koleksiyon)
            continue;
        if (altlar ? !(ust.isEmpty() || yol.startsWith(ust + u'/')) : ustYol != ust)
            continue;
        if (sq.varMi("where") && !uyar(b.alanlar, sq["where"]))
            continue;
        if (std::any_of(siralar.begin(), siralar.end(),
                        [&](const Sira& s) { return s.alan != u"__name__"_s && !alanAl(b.alanlar, s.alan); }))
            continue;
        bulunan.emplace_back(yol, &b);
    }
    auto once = [&](const std::pair<QString, const Belge*>& a, const std::pair<QString, const Belge*>& b) {
        for (const Sira& s : siralar) {
            const int c = karsilastir(siraDegeri(a, s.alan), siraDegeri(b, s.alan));
            if (c != 0)
                return s.azalan ? c > 0 : c < 0;
        }
        return a.first < b.first;
    };
    std::stable_sort(bulunan.begin(), bulunan.end(), once);

    // A cursor on the order's values: startAt keeps the equal ones,
    // startAfter ("before": false) leaves them out.
    if (sq.varMi("startAt")) {
        const json::Okuyucu imlec(sq["startAt"]);
        const json::Array& ds = json::jList(imlec["values"]);
        const bool dahil = json::jBool(imlec["before"]);
        auto konum = [&](const std::pair<QString, const Belge*>& b) {
            for (std::size_t i = 0; i < ds.size() && i < siralar.size(); ++i) {
                int c = karsilastir(siraDegeri(b, siralar[i].alan), ds[i]);
                if (siralar[i].azalan)
                    c = -c;
                if (c != 0)
                    return c;
            }
            return 0;
        };
        bulunan.erase(std::remove_if(bulunan.begin(), bulunan.end(),
                                     [&](const auto& b) {
                                         const int c = konum(b);
                                         return c < 0 || (c == 0 && !dahil);
                                     }),
                      bulunan.end());
    }
    const json::Value& sinir = sq["limit"];
    const std::optional<qint64> limit =
        sinir.is_object() ? json::jIntN(json::Okuyucu(sinir)["value"]) : json::jIntN(sinir);
    if (limit && *limit >= 0 && qint64(bulunan.size()) > *limit)
        bulunan.resize(std::size_t(*limit));

    json::Array r;
    const QString okuma = zamanMetni(simdi());
    for (const auto& [yol, b] : bulunan)
        r.push_back(json::Object{{"document", belgeJson(yol, *b)}, {"readTime", json::str(okuma)}});
    if (r.empty())
        r.push_back(json::Object{{"readTime", json::str(okuma)}});
    return {200, yazJson(r)};
}
