// The controller test service: the loopback server over raw sockets for the
// exact bytes, the maker's site played by a TLS server on loopback whose
// self-signed certificate only this test trusts.

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/net/kol_testi_sunucusu.h"
#include "ortak/kosul_bekle.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct KolCevabi
{
    int durum = 0;
    QByteArray bas;
    QByteArray govde;
};

// Sends the bytes and reads until the server closes.
KolCevabi gonder(quint16 port, const QByteArray& istek)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(s.waitForConnected(2000));
    s.write(istek);
    QByteArray hepsi;
    kosul_bekle::bekle([&] {
        hepsi += s.readAll();
        return s.state() != QAbstractSocket::ConnectedState;
    });
    hepsi += s.readAll();
    KolCevabi c;
    const qsizetype son = hepsi.indexOf("\r\n\r\n");
    if (son < 0)
        return c;
    c.bas = hepsi.first(son + 2);
    c.govde = hepsi.sliced(son + 4);
    c.durum = c.bas.mid(9, 3).toInt();
    return c;
}

QByteArray post(const QString& token, const QByteArray& govde)
{
    return "POST /sonuc?t=" + token.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: " + QByteArray::number(govde.size()) + "\r\n\r\n" + govde;
}

QByteArray get(const QByteArray& hedef)
{
    return "GET " + hedef + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

KolTestiOturumu ac(KolTestiSunucusu& s, const QString& kol, const QString& model = u"ps5"_s,
                   const QString& site = QString())
{
    std::optional<KolTestiSunucusu::Acilis> a;
    s.testAc(kol, model, site, [&](KolTestiSunucusu::Acilis x) { a = std::move(x); });
    kosul_bekle::bekle([&] { return a.has_value(); });
    EXPECT_TRUE(a->oturum) << a->hata.toStdString();
    return a->oturum ? *a->oturum : KolTestiOturumu{};
}

QString tokenOf(const KolTestiOturumu& o)
{
    return QUrlQuery(o.uri).queryItemValue(u"t"_s);
}

// A result body of exactly `karakter` characters (the report pads it).
QByteArray sonucGovdesi(qsizetype karakter)
{
    const QByteArray bas = R"({"model":"ps4","sorunlar":["L2"],"rapor":")";
    const QByteArray son = "\"}";
    return bas + QByteArray(karakter - bas.size() - son.size(), 'x') + son;
}

class KolTestiYerel : public ::testing::Test
{
protected:
    void TearDown() override { saat::serbest(); }
    KolTestiSunucusu sunucu;
};

} // namespace

TEST(KolTestiModeli, PlatformTextsGiveTheirKey)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"PS4", "ps4"}, {"ps4 pro", "ps4"}, {"Ps4", "ps4"}, {"PS3", "ps3"}, {"PS5", "ps5"},
        {"", "ps5"},    {"Xbox", "ps5"},    {"PS3/PS4", "ps4"}, {"ps3 slim", "ps3"},
    };
    for (const auto& [platform, model] : durumlar)
        EXPECT_EQ(KolTestiSunucusu::modelBul(QString::fromUtf8(platform)), QString::fromUtf8(model)) << platform;
}

TEST_F(KolTestiYerel, PageCarriesItsOwnStartValuesAndTheLabelStaysData)
{
    const auto a = ac(sunucu, u"K01 · </script><b>x</b>"_s, u"ps4"_s);
    const auto b = ac(sunucu, u"K02"_s);
    EXPECT_FALSE(a.uzak);
    EXPECT_EQ(a.uri.port(), b.uri.port());
    EXPECT_EQ(a.uri.toString(), u"http://127.0.0.1:"_s + QString::number(sunucu.port()) + u"/kol-testi?t="_s + tokenOf(a));
    EXPECT_EQ(tokenOf(a).size(), 32);
    EXPECT_NE(tokenOf(a), tokenOf(b));
    for (const QChar c : tokenOf(a))
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));

    const KolCevabi c = gonder(sunucu.port(), get("/kol-testi?t=" + tokenOf(a).toLatin1()));
    EXPECT_EQ(c.durum, 200);
    EXPECT_TRUE(c.bas.contains("Content-Type: text/html; charset=utf-8\r\n")) << c.bas.toStdString();
    EXPECT_TRUE(c.bas.contains("Cache-Control: no-store\r\n"));
    const QString html = QString::fromUtf8(c.govde);
    const QString on = u"<head><script>window.DARE="_s;
    const qsizetype i = html.indexOf(on);
    ASSERT_GE(i, 0);
    const qsizetype bit = html.indexOf(u"</script>"_s, i);
    const QString j = html.mid(i + on.size(), bit - i - on.size());
    EXPECT_FALSE(j.contains(u'<'));
    EXPECT_EQ(j, uR"({"kol":"K01 · \u003c/script>\u003cb>x\u003c/b>","model":"ps4","kayit":"/sonuc?t=)"_s + tokenOf(a)
                     + u"\"}"_s);
    // Read back as the page's script reads it.
    const auto deger = json::coz(j.toStdString());
    ASSERT_TRUE(deger);
    EXPECT_EQ(json::jStr(json::Okuyucu(*deger)["kol"]), u"K01 · </script><b>x</b>"_s);

    const KolCevabi d = gonder(sunucu.port(), get("/kol-testi?t=" + tokenOf(b).toLatin1()));
    EXPECT_TRUE(d.govde.contains(R"(window.DARE={"kol":"K02","model":"ps5")"));
    EXPECT_TRUE(d.govde.contains("Kasaya kaydet"));
}

TEST_F(KolTestiYerel, UnknownTokensAndWrongRoutes)
{
    const auto a = ac(sunucu, u"K01"_s);
    const QByteArray t = tokenOf(a).toLatin1();
    const QByteArray bulunamadi = "Test bulunamadı. Kasadan yeniden aç.";
    struct Durum
    {
        QByteArray istek;
        int durum;
        QByteArray govde;
    };
    const Durum durumlar[] = {
        {get("/kol-testi"), 404, bulunamadi},
        {get("/kol-testi?t="), 404, bulunamadi},
        {get("/kol-testi?t=" + QByteArray(32, '0')), 404, bulunamadi},
        {post(QString(32, u'a'), R"({"sorunlar":[]})"), 404, bulunamadi},
        {get("/baska?t=" + t), 404, ""},
        {get("/sonuc?t=" + t), 404, ""},
        {"POST /kol-testi?t=" + t + " HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 404, ""},
        {"DELETE /sonuc?t=" + t + " HTTP/1.1\r\n\r\n", 404, ""},
    };
    for (const Durum& d : durumlar) {
        const KolCevabi c = gonder(sunucu.port(), d.istek);
        EXPECT_EQ(c.durum, d.durum) << d.istek.toStdString();
        EXPECT_EQ(c.govde, d.govde) << d.istek.toStdString();
        if (!d.govde.isEmpty()) {
            EXPECT_TRUE(c.bas.contains("Content-Type: text/plain; charset=utf-8\r\n"));
        }
    }
    EXPECT_FALSE(a.sonuc->geldiMi());
}

TEST_F(KolTestiYerel, ResultBodiesAreBoundedAndMustBeOurs)
{
    const auto a = ac(sunucu, u"K01"_s);
    const QString t = tokenOf(a);
    // Refused bodies leave the test waiting, so the page can send again.
    const QByteArray refused[] = {
        sonucGovdesi(65'537),
        // Past what is kept of a body: read to its end, then refused.
        R"({"sorunlar":[],"rapor":")" + QByteArray(200'000, 'x') + "\"}",
        "[1,2]",
        R"({"model":"ps5","rapor":"tamam"})",
        R"({"sorunlar":"L2"})",
        "{\"sorunlar\":[\"\xff\"]}",
        "{bozuk",
    };
    for (const QByteArray& g : refused) {
        const KolCevabi c = gonder(sunucu.port(), post(t, g));
        EXPECT_EQ(c.durum, 400) << g.left(40).toStdString();
        EXPECT_TRUE(c.govde.isEmpty());
    }
    EXPECT_FALSE(a.sonuc->geldiMi());

    // Exactly the limit, in characters: "ü" takes two bytes but counts once.
    QByteArray tam = sonucGovdesi(65'536);
    tam.replace(tam.size() - 12, 1, "\xc3\xbc");
    ASSERT_EQ(QString::fromUtf8(tam).size(), 65'536);
    const KolCevabi c = gonder(sunucu.port(), post(t, tam));
    EXPECT_EQ(c.durum, 200);
    EXPECT_EQ(c.govde, R"({"tamam":true})");
    EXPECT_TRUE(c.bas.contains("Content-Type: application/json; charset=utf-8\r\n"));
    ASSERT_TRUE(a.sonuc->geldiMi());
    EXPECT_EQ(json::jStrs(json::Okuyucu(*a.sonuc->deger())["sorunlar"]), QStringList{u"L2"_s});

    // A second result is acknowledged and ignored; the page is still served.
    const KolCevabi ikinci = gonder(sunucu.port(), post(t, R"({"sorunlar":[]})"));
    EXPECT_EQ(ikinci.govde, R"({"tamam":true})");
    EXPECT_EQ(json::jStrs(json::Okuyucu(*a.sonuc->deger())["sorunlar"]), QStringList{u"L2"_s});
    EXPECT_EQ(gonder(sunucu.port(), get("/kol-testi?t=" + t.toLatin1())).durum, 200);
}

TEST_F(KolTestiYerel, CancelAndExpiryEndATest)
{
    saat::sabitle(Tarih::yerel(2026, 3, 10, 14, 0));
    const auto eski = ac(sunucu, u"eski"_s);
    saat::ilerletSn(1);
    const auto altmis = ac(sunucu, u"altmis"_s);
    const auto iptalEdilen = ac(sunucu, u"iptal"_s);
    int gelen = 0;
    iptalEdilen.sonuc->bekle([&](const json::Object&) { ++gelen; });
    iptalEdilen.iptal();
    const KolCevabi c = gonder(sunucu.port(), post(tokenOf(iptalEdilen), R"({"sorunlar":[]})"));
    EXPECT_EQ(c.durum, 404);
    EXPECT_EQ(c.govde, "Test bulunamadı. Kasadan yeniden aç.");
    EXPECT_EQ(gelen, 0);

    // A new test 60 minutes after the second: the first is 60 min 1 s old.
    saat::ilerletDk(60);
    ac(sunucu, u"yeni"_s);
    EXPECT_EQ(gonder(sunucu.port(), get("/kol-testi?t=" + tokenOf(eski).toLatin1())).durum, 404);
    EXPECT_EQ(gonder(sunucu.port(), get("/kol-testi?t=" + tokenOf(altmis).toLatin1())).durum, 200);
    EXPECT_EQ(sunucu.bekleyenSayisi(), 2);
}

// --- site mode -----------------------------------------------------------------

namespace {

// A self-signed certificate for 127.0.0.1.
std::pair<QSslCertificate, QSslKey> kolSertifikasiYap()
{
    EVP_PKEY* k = EVP_EC_gen("P-256");
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86'400);
    X509_set_pubkey(x, k);
    X509_NAME* ad = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(ad, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, ad);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    for (const auto& [nid, deger] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, deger);
        X509_add_ext(x, e, -1);
        X509_EXTENSION_free(e);
    }
    X509_sign(x, k, EVP_sha256());
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, x);
    PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
    char* veri = nullptr;
    const long boy = BIO_get_mem_data(b, &veri);
    const QByteArray pem(veri, boy);
    BIO_free(b);
    X509_free(x);
    EVP_PKEY_free(k);
    return {QSslCertificate(pem), QSslKey(pem, QSsl::Ec)};
}

// The maker's site: answers each GET with what `yanit` gives for its target;
// none leaves the request unanswered.
class SahteSite
{
public:
    std::function<std::optional<QByteArray>(const QByteArray& hedef)> yanit;
    QList<QByteArray> istekler;

    explicit SahteSite(const std::pair<QSslCertificate, QSslKey>& s)
    {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(s.first);
        c.setPrivateKey(s.second);
        _sunucu.setSslConfiguration(c);
        QObject::connect(&_sunucu, &QTcpServer::pendingConnectionAvailable, &_sunucu, [this] {
            while (QTcpSocket* k = _sunucu.nextPendingConnection()) {
                auto oku = [this, k] {
                    QByteArray& tampon = _tampon[k];
                    tampon += k->readAll();
                    if (!tampon.contains("\r\n\r\n") || tampon.startsWith('-'))
                        return;
                    const QByteArray hedef = tampon.split(' ').value(1);
                    tampon = "-"; // answered once
                    istekler << hedef;
                    const auto y = yanit(hedef);
                    if (!y)
                        return;
                    k->write(*y);
                    k->disconnectFromHost();
                };
                QObject::connect(k, &QTcpSocket::readyRead, k, oku);
                oku();
            }
        });
        EXPECT_TRUE(_sunucu.listen(QHostAddress::LocalHost, 0));
    }
    QString adres() const { return u"https://127.0.0.1:"_s + QString::number(_sunucu.serverPort()); }

    static QByteArray cevap(int durum, const QByteArray& govde = {})
    {
        return "HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Type: application/json\r\nContent-Length: "
               + QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
    }

private:
    QSslServer _sunucu;
    QHash<QTcpSocket*, QByteArray> _tampon;
};

class KolTestiSite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sunucu.guvenilenlerAyarla({sertifika.first});
        gunluk::dinleyiciAyarla([this](const QString& s) { gunlukSatirlari << s; });
    }
    void TearDown() override { gunluk::dinleyiciAyarla({}); }

    std::pair<QSslCertificate, QSslKey> sertifika = kolSertifikasiYap();
    SahteSite site{sertifika};
    KolTestiSunucusu sunucu;
    QStringList gunlukSatirlari;
};


} // namespace

TEST_F(KolTestiSite, PollsUntilAResultObjectComes)
{
    int sorulan = 0;
    site.yanit = [&](const QByteArray& hedef) -> std::optional<QByteArray> {
        if (hedef.contains("t=" + QByteArray(32, '0')))
            return SahteSite::cevap(204);
        switch (++sorulan) {
        case 1: return SahteSite::cevap(204);
        // An answer without a result object is no result yet.
        case 2: return SahteSite::cevap(200, R"({"durum":"bekliyor"})");
        case 3: return SahteSite::cevap(200, "bozuk");
        default: return SahteSite::cevap(200, R"({"veri":{"model":"ps4","sorunlar":["R2"],"rapor":"r"}})");
        }
    };
    const auto o = ac(sunucu, u"K03 · Mavi"_s, u"ps4"_s, site.adres());
    EXPECT_TRUE(o.uzak);
    EXPECT_EQ(sunucu.port(), 0) << "a site test starts no loopback server";
    EXPECT_EQ(o.uri.toString(QUrl::FullyEncoded), site.adres() + u"/kol-testi?t="_s + tokenOf(o)
                                                     + u"&kol=K03%20%C2%B7%20Mavi&model=ps4"_s);
    kosul_bekle::bekle([&] { return o.sonuc->geldiMi(); });
    EXPECT_EQ(sorulan, 4);
    EXPECT_EQ(json::jStrs(json::Okuyucu(*o.sonuc->deger())["sorunlar"]), QStringList{u"R2"_s});
    EXPECT_TRUE(site.istekler.last().startsWith("/api/kol-testi?t=" + tokenOf(o).toLatin1()));
    EXPECT_EQ(gunlukSatirlari.filter(u"[kol testi] sonuç sorulamadı: "_s).size(), 1) << gunlukSatirlari.join(u'\n').toStdString();
    // Nothing is asked once the result is in.
    QTest::qWait(3500);
    EXPECT_EQ(sorulan, 4);
}

TEST_F(KolTestiSite, CancelStopsThePolling)
{
    int sorulan = 0;
    site.yanit = [&](const QByteArray& hedef) -> std::optional<QByteArray> {
        if (!hedef.contains("t=" + QByteArray(32, '0')))
            ++sorulan;
        return SahteSite::cevap(204);
    };
    const auto o = ac(sunucu, QString(), u"ps5"_s, site.adres());
    EXPECT_TRUE(o.uzak);
    EXPECT_FALSE(o.uri.query().contains(u"kol="_s));
    kosul_bekle::bekle([&] { return sorulan == 1; });
    o.iptal();
    QTest::qWait(4000);
    EXPECT_EQ(sorulan, 1);
    EXPECT_FALSE(o.sonuc->geldiMi());
}

TEST_F(KolTestiSite, ASilentOrRefusingSiteMeansALocalTest)
{
    // Accepts and never answers: the probe reached the site, got nothing
    // back, so only its own limit ended the wait (before the helper's ten
    // seconds of waiting end).
    int sorulan = 0;
    site.yanit = [&](const QByteArray&) -> std::optional<QByteArray> {
        ++sorulan;
        return std::nullopt;
    };
    const auto o = ac(sunucu, u"K01"_s, u"ps5"_s, site.adres());
    EXPECT_FALSE(o.uzak);
    EXPECT_EQ(sorulan, 1) << "the site was asked once and kept silent";
    EXPECT_EQ(o.uri.host(), u"127.0.0.1"_s);

    site.yanit = [](const QByteArray&) { return SahteSite::cevap(503); };
    EXPECT_FALSE(ac(sunucu, u"K01"_s, u"ps5"_s, site.adres()).uzak);
    // A certificate nobody vouches for is no site.
    KolTestiSunucusu guvenmeyen;
    site.yanit = [](const QByteArray&) { return SahteSite::cevap(204); };
    EXPECT_FALSE(ac(guvenmeyen, u"K01"_s, u"ps5"_s, site.adres()).uzak);
}
