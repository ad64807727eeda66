// The cloud link against the fake cloud over real sockets: the account
// file and the start, the request helpers and their failures, the id
// token's life and refresh, and signing in, out and the password mail.

#include "bulut_yardim.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QByteArray dosyaMetni(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void dosyaYaz(const QString& yol, const QByteArray& metin)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin);
}

// The link's timers by interval: the periodic ones and the planned ones.
std::pair<QList<int>, QList<int>> calisanlar(const Bulut& b)
{
    QList<int> periyodik, tek;
    for (const QTimer* t : b.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (t->isActive())
            (t->isSingleShot() ? tek : periyodik) << t->interval();
    std::sort(periyodik.begin(), periyodik.end());
    return {periyodik, tek};
}

using BulutHesapDosyasi = BulutFixture;

TEST_F(BulutHesapDosyasi, AFirstStartMakesADeviceIdAndStartsTheTimersOnly)
{
    sunucuKur();
    bulut->yukle();
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-z]{16}$"_s).match(bulut->cihazId).hasMatch()) << bulut->cihazId.toStdString();
    const auto d = BulutDosyasi::coz(dosyaMetni(bulut->_dosya()));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cihazId, bulut->cihazId);
    EXPECT_FALSE(bulut->girisYapildi());
    const auto [periyodik, tek] = calisanlar(*bulut);
    EXPECT_EQ(periyodik, (QList<int>{3'000, 60'000, 300'000}));
    EXPECT_TRUE(tek.isEmpty()) << "no backup or live send is planned without an account";

    // The next start keeps the id; a damaged file gives an empty account
    // and a new id, which is saved.
    auto ikinci = yeniBulut();
    ikinci->yukle();
    EXPECT_EQ(ikinci->cihazId, bulut->cihazId);
    for (const QByteArray& bozuk : {QByteArray("{\"cihazId\":\"abc"), QByteArray("\xff\xfe"), QByteArray("[1]")}) {
        dosyaYaz(bulut->_dosya(), bozuk);
        auto b = yeniBulut();
        b->yukle();
        EXPECT_EQ(b->cihazId.size(), 16);
        EXPECT_NE(b->cihazId, bulut->cihazId);
        EXPECT_FALSE(b->girisYapildi());
        EXPECT_EQ(BulutDosyasi::coz(dosyaMetni(b->_dosya()))->cihazId, b->cihazId);
    }
    bulut->dispose();
    EXPECT_EQ(calisanlar(*bulut).first, QList<int>{});
}

TEST_F(BulutHesapDosyasi, NoPlainTokenOnTheDiskAndAnOlderPlainOneIsWrittenProtected)
{
    sunucuKur();
    bulut->yukle();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    const QString token = *bulut->yenileme;
    const QByteArray metin = dosyaMetni(bulut->_dosya());
    EXPECT_FALSE(metin.contains(token.toUtf8()));
    EXPECT_FALSE(metin.contains(bulut->idToken->toUtf8()));

    // The next start reads it back signed in, and plans a backup in 10 s and
    // a live send in 8 s.
    auto sonraki = yeniBulut();
    sonraki->yukle();
    EXPECT_TRUE(sonraki->girisYapildi());
    EXPECT_EQ(sonraki->yenileme, token);
    EXPECT_EQ(sonraki->eposta, eposta);
    QList<int> tek = calisanlar(*sonraki).second;
    std::sort(tek.begin(), tek.end());
    EXPECT_EQ(tek, (QList<int>{8'000, 10'000}));

    // An older build's file with the token in clear.
    dosyaYaz(bulut->_dosya(), R"({"eposta":"kasa@ornek.com","uid":"u1","yenileme":"duz-yenileme","cihazId":"c1"})");
    auto eski = yeniBulut();
    eski->yukle();
    EXPECT_EQ(eski->yenileme, u"duz-yenileme"_s);
    EXPECT_FALSE(dosyaMetni(bulut->_dosya()).contains("duz-yenileme"));
    EXPECT_EQ(yeniBulut()->cihazId, QString());
    auto tekrar = yeniBulut();
    tekrar->yukle();
    EXPECT_EQ(tekrar->yenileme, u"duz-yenileme"_s);
    EXPECT_EQ(tekrar->cihazId, u"c1"_s);

    // A token protected with another user's key counts as none.
    auto baskasi = yeniBulut();
    QTemporaryDir baskaAnahtar;
    baskasi->koruma = std::make_shared<VeriKoruma>(baskaAnahtar.path());
    baskasi->yukle();
    EXPECT_FALSE(baskasi->girisYapildi());
}

TEST_F(BulutHesapDosyasi, SignedInAndConnectedAsTheStateGoes)
{
    sunucuKur();
    dosyaYaz(bulut->_dosya(), R"({"eposta":"a@b.c","uid":"u1","yenileme":null,"cihazId":"c1"})");
    bulut->yukle();
    EXPECT_FALSE(bulut->girisYapildi()) << "an account id without a refresh token is not signed in";

    struct Durum
    {
        const char* ad;
        std::function<void(Bulut&)> yap;
        bool bagli;
    } const durumlar[] = {
        {"signed in, never backed up", [](Bulut&) {}, false},
        {"backed up", [](Bulut& b) { b.sonYedek = saat::simdi(); }, true},
        {"the last backup failed", [](Bulut& b) { b.yedekHatasi = u"ağ yok"_s; }, false},
        {"backed up again", [](Bulut& b) { b.yedekHatasi.reset(); }, true},
        {"signed out", [](Bulut& b) { b.cikisYap(); }, false},
    };
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    for (const Durum& d : durumlar) {
        d.yap(*bulut);
        EXPECT_EQ(bulut->bagli(), d.bagli) << d.ad;
    }
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    EXPECT_FALSE(bulut->bagli()) << "a new sign-in waits for its first backup";
}

// --- requests ------------------------------------------------------------------

class BulutIstek : public BulutFixture, public ::testing::WithParamInterface<SahteBulutSunucusu::Tur>
{
};

TEST_P(BulutIstek, DocumentsReadPatchedCommittedQueriedAndDeleted)
{
    sunucuKur(GetParam());
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    const QString t = token(*bulut).metin;
    const QString yol = u"isletmeler/u1/kasalar/c1"_s;
    sunucu->belgeKoy(yol, Bulut::alanlar(*json::coz(R"({"ad":"Kule","adet":3})")->if_object()));

    // PATCH names exactly the fields it changes; the others stay.
    BulutAlanlari a;
    a.ekle("adet", 4).ekle("oran", 0.5).ekle("zaman", saat::simdi());
    const BulutCevap p = bekle<BulutCevap>([&](auto f) { bulut->_alanGuncelle(yol, a, t, f); });
    ASSERT_TRUE(p.tamam()) << p.metin.toStdString();
    EXPECT_EQ(json::yaz(sunucu->cozulmus(yol)),
              json::yaz(json::Value{{"ad", "Kule"}, {"adet", 4}, {"oran", 0.5}, {"zaman", json::tarihYaz(saat::simdi())}}));
    EXPECT_TRUE(sunucu->istekler.last().sorgu.contains("updateMask.fieldPaths=adet&updateMask.fieldPaths=oran"));

    const BulutCevap g = bekle<BulutCevap>([&](auto f) {
        bulut->_getJson(QUrl(bulut->belgeTabani() + u"/"_s + yol), f, t);
    });
    ASSERT_TRUE(g.tamam());
    EXPECT_EQ(Bulut::_alanHam(g.veri, "ad", "stringValue"), u"Kule"_s);
    EXPECT_EQ(sunucu->istekler.last().yetki, "Bearer " + t.toUtf8());

    // One batch: a write with a transform and a precondition, and a delete.
    json::Array yazilar;
    yazilar.push_back(json::Object{
        {"update", json::Object{{"name", json::str(bulut->belgeAdi(u"isletmeler/u1/istekler/i1"_s))},
                                {"fields", Bulut::alanlar(json::Object{{"durum", "tamam"}})}}},
        {"updateTransforms", json::Array{json::Object{{"fieldPath", "sayi"},
                                                      {"increment", json::Object{{"integerValue", "2"}}}}}},
        {"currentDocument", json::Object{{"exists", false}}}});
    yazilar.push_back(json::Object{{"delete", json::str(bulut->belgeAdi(yol))}});
    const BulutCevap c = bekle<BulutCevap>([&](auto f) { bulut->_commit(t, yazilar, f); });
    ASSERT_TRUE(c.tamam()) << c.metin.toStdString();
    EXPECT_EQ(json::yaz(sunucu->cozulmus(u"isletmeler/u1/istekler/i1"_s)), json::yaz(json::Value{{"durum", "tamam"}, {"sayi", 2}}));
    EXPECT_FALSE(sunucu->alanlar(yol));
    // The same batch again fails whole on its precondition.
    const BulutCevap iki = bekle<BulutCevap>([&](auto f) { bulut->_commit(t, yazilar, f); });
    EXPECT_EQ(iki.hataKodu(), u"ALREADY_EXISTS"_s);

    json::Object sorgu = *json::coz(R"({"structuredQuery":{"from":[{"collectionId":"istekler"}],
        "where":{"fieldFilter":{"field":{"fieldPath":"durum"},"op":"EQUAL","value":{"stringValue":"tamam"}}}}})")
                              ->if_object();
    const BulutCevap q = bekle<BulutCevap>([&](auto f) {
        bulut->_postJson(QUrl(bulut->belgeTabani() + u"/isletmeler/u1:runQuery"_s), sorgu, f, t);
    });
    ASSERT_TRUE(q.tamam());
    ASSERT_EQ(q.liste.size(), 1u);

    int silindi = 0;
    bulut->_sil(u"isletmeler/u1/istekler/i1"_s, t, [&] { ++silindi; });
    (void)QTest::qWaitFor([&] { return silindi == 1; }, 5000);
    EXPECT_FALSE(sunucu->alanlar(u"isletmeler/u1/istekler/i1"_s));
    // A refused delete is swallowed.
    bulut->_sil(u"isletmeler/u2/x/y"_s, t, [&] { ++silindi; });
    (void)QTest::qWaitFor([&] { return silindi == 2; }, 5000);
    EXPECT_EQ(silindi, 2);
}

INSTANTIATE_TEST_SUITE_P(HttpVeHttps, BulutIstek,
                         ::testing::Values(SahteBulutSunucusu::Tur::http, SahteBulutSunucusu::Tur::https));

TEST_F(BulutFixture, FailuresOfTheServiceAndOfTheNetworkAreToldApart)
{
    sunucuKur();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    const QString t = token(*bulut).metin;
    const QUrl adres(bulut->belgeTabani() + u"/isletmeler/u1/a/b"_s);
    sunucu->belgeKoy(u"isletmeler/u1/a/b"_s, {});
    using T = BulutCevap::Tur;
    struct Durum
    {
        const char* ad;
        std::function<void()> ariza;
        T tur;
        QString kod;
    } const durumlar[] = {
        {"500 with JSON", [&] { sunucu->hataVer(500, SahteBulutSunucusu::hataGovdesi(500, u"INTERNAL"_s, u"x"_s)); },
         T::hizmetHatasi, u"INTERNAL"_s},
        {"502 not JSON", [&] { sunucu->hataVer(502, "<html>Bad Gateway</html>"); }, T::hizmetHatasi, u"HTTP_502"_s},
        {"permission", [&] { sunucu->izinYok(u"isletmeler/u1/a"_s); }, T::hizmetHatasi, u"PERMISSION_DENIED"_s},
        {"late head", [&] { sunucu->gecBas(4000); }, T::agHatasi, {}},
        {"dropped mid-body", [&] { sunucu->govdeYarida(); }, T::agHatasi, {}},
        {"not UTF-8", [&] { sunucu->hataVer(200, "{\"a\":\"\xff\"}"); }, T::agHatasi, {}},
    };
    for (const Durum& d : durumlar) {
        d.ariza();
        const BulutCevap c = bekle<BulutCevap>([&](auto f) { bulut->_getJson(adres, f, t); });
        EXPECT_EQ(c.tur, d.tur) << d.ad;
        if (d.tur == T::hizmetHatasi) {
            EXPECT_EQ(c.metin, d.kod) << d.ad;
        }
    }

    // Nothing listens any more.
    const QUrl kapali = adres;
    sunucu.reset();
    EXPECT_EQ(bekle<BulutCevap>([&](auto f) { bulut->_getJson(kapali, f, t); }).tur, T::agHatasi);
    // An address that is neither https nor this machine is never asked.
    EXPECT_EQ(bekle<BulutCevap>([&](auto f) { bulut->_getJson(QUrl(u"http://192.0.2.1/x"_s), f, t); }).tur,
              T::agHatasi);
    // A document path from outside never leaves its place.
    sunucuKur();
    for (const QString& kotu : {u"isletmeler/u1/../u2/x"_s, u"isletmeler//x"_s})
        EXPECT_EQ(bekle<BulutCevap>([&](auto f) { bulut->_alanGuncelle(kotu, BulutAlanlari().ekle("a", 1), t, f); }).tur,
                  T::agHatasi) << kotu.toStdString();
    EXPECT_EQ(sunucu->istekler.size(), 0);
}

TEST_F(BulutFixture, CertificatesAreVerifiedAndAHandshakeThatHangsIsCutOff)
{
    sunucuKur(SahteBulutSunucusu::Tur::https);
    auto guvensiz = std::make_unique<Bulut>(veri.path(), Bulut::VeriAl(), sunucu->adresler());
    EXPECT_EQ(girisYap(*guvensiz), Bulut::baglantiYok) << "the test's own authority is trusted by nobody else";
    EXPECT_EQ(sunucu->girisSayisi, 0);
    EXPECT_EQ(girisYap(*bulut), std::nullopt);

    SahteBulutSunucusu asili(SahteBulutSunucusu::Tur::asiliTls);
    auto b = std::make_unique<Bulut>(veri.path(), Bulut::VeriAl(), asili.adresler());
    // Only the handshake's own limit can end this call: the request's
    // limits are far beyond the helper's wait.
    Bulut::Zamanlar z;
    z.baglantiMs = 400;
    z.kisaMs = z.uzunMs = 600'000;
    b->zamanlariAyarla(z);
    EXPECT_EQ(girisYap(*b), Bulut::baglantiYok);
}

// --- the id token ----------------------------------------------------------------

TEST_F(BulutFixture, AHeldTokenIsUsedUntil120SecondsBeforeItsEnd)
{
    struct Durum
    {
        const char* ad;
        std::optional<int> omur;
        qint64 saatFarki;
    } const durumlar[] = {
        {"announced hour", 3600, 0},
        {"no expiresIn", std::nullopt, 0},
        {"server clock five hours off", 3600, 5 * 3600},
    };
    for (const Durum& d : durumlar) {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        sunucuKur();
        sunucu->tokenOmruSn = d.omur;
        sunucu->saatFarkiSn = d.saatFarki;
        ASSERT_EQ(girisYap(*bulut), std::nullopt) << d.ad;
        const QString ilk = *bulut->idToken;
        saat::ilerletSn(3479);
        EXPECT_EQ(token(*bulut).metin, ilk) << d.ad;
        EXPECT_EQ(sunucu->yenilemeSayisi, 0) << d.ad;
        saat::ilerletSn(1);
        const BulutCevap yeni = token(*bulut);
        EXPECT_TRUE(yeni.tamam()) << d.ad;
        EXPECT_NE(yeni.metin, ilk) << d.ad;
        EXPECT_EQ(sunucu->yenilemeSayisi, 1) << d.ad;
        EXPECT_EQ(BulutDosyasi::coz(dosyaMetni(bulut->_dosya()))->uid, u"u1"_s) << d.ad;
    }
}

TEST_F(BulutFixture, TenWaitingCallersShareOneRefresh)
{
    sunucuKur();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    bulut->idToken.reset();
    QSignalSpy degisim(bulut.get(), &Bulut::durumDegisti);
    std::vector<BulutCevap> sonuclar;
    for (int i = 0; i < 10; ++i)
        bulut->_token([&](const BulutCevap& c) { sonuclar.push_back(c); });
    (void)QTest::qWaitFor([&] { return sonuclar.size() == 10; }, 8000);
    ASSERT_EQ(sonuclar.size(), 10u);
    EXPECT_EQ(sunucu->yenilemeSayisi, 1);
    for (const BulutCevap& c : sonuclar) {
        EXPECT_TRUE(c.tamam());
        EXPECT_EQ(c.metin, *bulut->idToken);
    }
    EXPECT_FALSE(bulut->oturumDoldu);
    EXPECT_EQ(degisim.count(), 0);
}

TEST_F(BulutFixture, ARefusedRefreshAsksForANewSignInOnce)
{
    sunucuKur();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    sunucu->yenilemeleriIptalEt(u"u1"_s);
    QSignalSpy degisim(bulut.get(), &Bulut::durumDegisti);
    for (int i = 0; i < 4; ++i) {
        bulut->idToken.reset();
        EXPECT_EQ(token(*bulut).hataKodu(), u"INVALID_REFRESH_TOKEN"_s);
    }
    EXPECT_TRUE(bulut->oturumDoldu);
    EXPECT_EQ(degisim.count(), 1);
    EXPECT_TRUE(bulut->girisYapildi()) << "the tokens stay until the user signs in again or out";

    // A network failure is no refusal.
    sunucu->hataVer(503, "{}");
    bulut->oturumDoldu = false;
    bulut->idToken.reset();
    EXPECT_EQ(token(*bulut).hataKodu(), u"HTTP_503"_s);
    EXPECT_FALSE(bulut->oturumDoldu);
    bulut->oturumDoldu = true;

    // Signing in again clears the flag.
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    EXPECT_FALSE(bulut->oturumDoldu);
    // Without a refresh token there is nothing to ask.
    bulut->cikisYap();
    const int once = sunucu->yenilemeSayisi;
    EXPECT_EQ(token(*bulut).hataKodu(), u"TOKEN_EXPIRED"_s);
    EXPECT_EQ(sunucu->yenilemeSayisi, once);
}

TEST_F(BulutFixture, ASignOutDuringARefreshLeavesNoAccountBehind)
{
    sunucuKur();
    ASSERT_EQ(girisYap(*bulut), std::nullopt);
    bulut->idToken.reset();
    sunucu->gecBas(300);
    std::optional<BulutCevap> sonuc;
    bulut->_token([&](const BulutCevap& c) { sonuc = c; });
    bulut->cikisYap();
    (void)QTest::qWaitFor([&] { return sonuc.has_value(); }, 5000);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(sonuc->hataKodu(), u"TOKEN_EXPIRED"_s);
    EXPECT_FALSE(bulut->girisYapildi());
    EXPECT_FALSE(bulut->uid);
}

// --- the account ---------------------------------------------------------------

TEST_F(BulutFixture, SigningInTrimsTheEmailSendsThePasswordAsTyped)
{
    sunucuKur();
    sunucu->hesapEkle(u"bosluk@ornek.com"_s, u" iki  bosluk "_s, u"u2"_s);
    QSignalSpy degisim(bulut.get(), &Bulut::durumDegisti);
    EXPECT_EQ(girisYap(*bulut, u"  bosluk@ornek.com \t"_s, u"iki  bosluk"_s), u"E-posta ya da şifre yanlış."_s);
    EXPECT_FALSE(bulut->girisYapildi());
    EXPECT_EQ(degisim.count(), 0);
    EXPECT_EQ(BulutDosyasi::coz(dosyaMetni(bulut->_dosya())), std::nullopt) << "nothing is stored";

    EXPECT_EQ(girisYap(*bulut, u"  bosluk@ornek.com \t"_s, u" iki  bosluk "_s), std::nullopt);
    EXPECT_EQ(bulut->eposta, u"bosluk@ornek.com"_s);
    EXPECT_EQ(bulut->uid, u"u2"_s);
    EXPECT_EQ(degisim.count(), 1);
    const auto gonderilen = json::coz(sunucu->istekler.last().govde.toStdString());
    EXPECT_EQ(json::jStr(json::Okuyucu(*gonderilen)["email"]), u"bosluk@ornek.com"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(*gonderilen)["password"]), u" iki  bosluk "_s);
    EXPECT_EQ(bulut->tokenBitisi, saat::simdi().addSecs(3480));

    // Signing out keeps the device id and saves.
    const QString cihaz = bulut->cihazId = u"cihaz1"_s;
    bulut->sonYedek = saat::simdi();
    bulut->sonOzet = u"ozet"_s;
    bulut->cikisYap();
    const auto d = BulutDosyasi::coz(dosyaMetni(bulut->_dosya()));
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->uid || d->eposta || d->yenileme || d->sonYedek || d->sonOzet);
    EXPECT_EQ(d->cihazId, cihaz);
    EXPECT_FALSE(bulut->idToken);
    EXPECT_EQ(degisim.count(), 2);

    // Without the network the state stays as it was.
    sunucu.reset();
    EXPECT_EQ(girisYap(*bulut), Bulut::baglantiYok);
    EXPECT_FALSE(bulut->girisYapildi());
}

TEST_F(BulutFixture, ThePasswordMailAndItsAnswers)
{
    sunucuKur();
    struct Durum
    {
        int durum;
        QByteArray govde;
        std::optional<QString> beklenen;
    } const durumlar[] = {
        {200, "{}", std::nullopt},
        {200, "tamam", std::nullopt},
        {201, "{}", u"E-posta şu an gönderilemedi. Biraz sonra yeniden dene."_s},
        {404, R"({"mesaj":"Bu e-posta ile hesap yok."})", u"Bu e-posta ile hesap yok."_s},
        {500, R"({"mesaj":""})", u"E-posta şu an gönderilemedi. Biraz sonra yeniden dene."_s},
        {500, R"({"mesaj":3})", u"E-posta şu an gönderilemedi. Biraz sonra yeniden dene."_s},
    };
    for (const Durum& d : durumlar) {
        sunucu->hesapServisiDurumu = d.durum;
        sunucu->hesapServisiGovdesi = d.govde;
        EXPECT_EQ(bekle<std::optional<QString>>([&](auto f) { bulut->sifreSifirla(u" kasa@ornek.com "_s, f); }),
                  d.beklenen)
            << d.durum << " " << d.govde.toStdString();
    }
    ASSERT_FALSE(sunucu->hesapServisiIstekleri.isEmpty());
    EXPECT_EQ(json::yaz(sunucu->hesapServisiIstekleri.last()),
              json::yaz(json::Value{{"islem", "sifre"}, {"eposta", "kasa@ornek.com"}, {"urun", "PS"}}));
    sunucu.reset();
    EXPECT_EQ(bekle<std::optional<QString>>([&](auto f) { bulut->sifreSifirla(u"kasa@ornek.com"_s, f); }),
              u"İnternete bağlanılamadı."_s);
}

} // namespace
