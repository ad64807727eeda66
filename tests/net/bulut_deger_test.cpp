// The cloud link's pure readers and writers: the document store's typed
// values both ways, the error code of a refused reply (and what of it goes
// to the debug log), the sentences of the codes, and the account file.

#include "core/gunluk.h"
#include "data/net/bulut.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

json::Value j(std::string_view metin)
{
    return *json::coz(metin);
}

std::string yaz(const json::Value& v)
{
    return json::yaz(v);
}

TEST(BulutDeger, ValuesToTheTypedForm)
{
    struct Durum
    {
        const char* deger;
        const char* tipli;
    } const durumlar[] = {
        {"null", R"({"nullValue":null})"},
        {"true", R"({"booleanValue":true})"},
        {"5", R"({"integerValue":"5"})"},
        {"-9223372036854775808", R"({"integerValue":"-9223372036854775808"})"},
        {"5.0", R"({"doubleValue":5.0})"},
        {"0.1", R"({"doubleValue":0.1})"},
        {"18446744073709551615", R"({"doubleValue":1.8446744073709552E19})"},
        {R"("Masa 3 · çay")", R"({"stringValue":"Masa 3 · çay"})"},
        {"[]", R"({"arrayValue":{"values":[]}})"},
        {R"([1,"a",[2.5]])",
         R"({"arrayValue":{"values":[{"integerValue":"1"},{"stringValue":"a"},{"arrayValue":{"values":[{"doubleValue":2.5}]}}]}})"},
        {R"({"b":1,"a":{"c":false}})",
         R"({"mapValue":{"fields":{"b":{"integerValue":"1"},"a":{"mapValue":{"fields":{"c":{"booleanValue":false}}}}}}})"},
        {"{}", R"({"mapValue":{"fields":{}}})"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(yaz(Bulut::deger(j(d.deger))), yaz(j(d.tipli))) << d.deger;
}

TEST(BulutDeger, TypedValuesBack)
{
    struct Durum
    {
        const char* tipli;
        const char* beklenen;
    } const durumlar[] = {
        {R"({"stringValue":"x"})", R"("x")"},
        {R"({"integerValue":"5"})", "5"},
        {R"({"integerValue":"-42"})", "-42"},
        {R"({"integerValue":7})", "7"},
        {R"({"integerValue":"x"})", "null"},
        {R"({"integerValue":"+5"})", "null"},
        {R"({"integerValue":"5 "})", "null"},
        {R"({"integerValue":"9223372036854775808"})", "null"},
        {R"({"integerValue":"-9223372036854775809"})", "null"},
        {R"({"doubleValue":2.5})", "2.5"},
        {R"({"doubleValue":3})", "3.0"},
        {R"({"doubleValue":"NaN"})", "0.0"},
        {R"({"booleanValue":true})", "true"},
        {R"({"booleanValue":"true"})", "false"},
        {R"({"nullValue":null})", "null"},
        {R"({"timestampValue":"dün"})", "null"},
        {R"({"timestampValue":5})", "null"},
        {R"({"mapValue":{}})", "{}"},
        {R"({"mapValue":{"fields":{"a":{"integerValue":"1"},"b":3}}})", R"({"a":1,"b":null})"},
        {R"({"arrayValue":{}})", "[]"},
        {R"({"arrayValue":{"values":[{"stringValue":"a"},5,{"nullValue":null}]}})", R"(["a",null])"},
        {R"({"geoPointValue":{"latitude":41.0,"longitude":29.0}})", "null"},
        {R"({"referenceValue":"projects/p/databases/(default)/documents/a/b"})", "null"},
        {R"({"bytesValue":"AAE="})", "null"},
        {R"("duz")", "null"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(yaz(Bulut::coz(j(d.tipli))), yaz(j(d.beklenen))) << d.tipli;
}

TEST(BulutDeger, TimesTravelAsUtcAndComeBackLocal)
{
    const Tarih yerel = Tarih::yerel(2026, 12, 15, 10, 30, 5, 250);
    const json::Value tipli = Bulut::deger(yerel);
    const QString metin = json::jStr(json::Okuyucu(tipli)["timestampValue"]);
    EXPECT_TRUE(metin.endsWith(u'Z')) << metin.toStdString();
    EXPECT_EQ(metin, u"2026-12-15T07:30:05.250Z"_s);
    const std::optional<Tarih> geri = json::jTarihN(Bulut::coz(tipli));
    ASSERT_TRUE(geri);
    EXPECT_EQ(*geri, yerel);
    // The document store writes nanoseconds.
    EXPECT_EQ(json::jTarihN(Bulut::coz(j(R"({"timestampValue":"2026-12-15T07:30:05.250000000Z"})"))), yerel);

    // A whole map there and back keeps whole numbers and reals apart.
    const json::Value harita = j(R"({"tutar":15000,"oran":0.5,"yuvarlak":2.0,"liste":[1,2.0],"ic":{"n":-3}})");
    EXPECT_EQ(yaz(Bulut::cozAlanlar(Bulut::alanlar(harita.get_object()))), yaz(harita));
    EXPECT_TRUE(Bulut::cozAlanlar(j("[]")).empty());
}

TEST(BulutDeger, FieldsBuiltKeyByKeyAndTheRawReader)
{
    BulutAlanlari a;
    a.ekle("ad", json::str(u"Kule"_s)).ekle("zaman", Tarih::utcZaman(2026, 1, 2, 3, 4)).ekle("alt",
        BulutAlanlari().ekle("n", 1));
    EXPECT_EQ(a.adlar(), (QStringList{u"ad"_s, u"zaman"_s, u"alt"_s}));
    EXPECT_EQ(yaz(a.alanlar()), yaz(j(R"({"ad":{"stringValue":"Kule"},"zaman":{"timestampValue":"2026-01-02T03:04:00.000Z"},)"
                                        R"("alt":{"mapValue":{"fields":{"n":{"integerValue":"1"}}}}})")));

    const json::Value belge = j(R"({"name":"x","fields":{"surum":{"integerValue":"12"},"ad":{"stringValue":"K"}}})");
    struct Durum
    {
        std::string_view alan, tur;
        QString beklenen;
    } const durumlar[] = {
        {"surum", "integerValue", u"12"_s},
        {"ad", "stringValue", u"K"_s},
        {"ad", "integerValue", QString()},
        {"yok", "stringValue", QString()},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Bulut::_alanHam(belge, d.alan, d.tur), d.beklenen) << d.alan;
    EXPECT_EQ(Bulut::_alanHam(j("[1]"), "a", "stringValue"), QString());
    EXPECT_EQ(yaz(Bulut::_metin(u"çay"_s)), yaz(j(R"({"stringValue":"çay"})")));
}

TEST(BulutCevabi, ErrorCodesOfRefusedReplies)
{
    struct Durum
    {
        int durum;
        const char* govde;
        const char* kod;
    } const durumlar[] = {
        {400, R"({"error":{"code":400,"message":"INVALID_PASSWORD"}})", "INVALID_PASSWORD"},
        {400, R"({"error":{"message":"WEAK_PASSWORD : Password should be at least 6 characters"}})", "WEAK_PASSWORD"},
        {403, R"({"error":{"code":403,"message":"Missing or insufficient permissions.","status":"PERMISSION_DENIED"}})",
         "PERMISSION_DENIED"},
        {502, "<html><body>Bad Gateway</body></html>", "HTTP_502"},
        {500, R"({"error":{}})", "HTTP_500"},
        {400, R"({"error":{"message":"lower_case"}})", "HTTP_400"},
        {400, R"({"error":{"message":"INVALID-X","status":"INVALID_ARGUMENT"}})", "INVALID_ARGUMENT"},
        {400, R"({"error":{"message":" LEADING","status":""}})", "HTTP_400"},
        {409, R"({"error":{"message":5,"status":"ABORTED"}})", "ABORTED"},
        {401, R"([1,2])", "HTTP_401"},
        {404, "", "HTTP_404"},
    };
    gunluk::dinleyiciAyarla([](const QString&) {});
    for (const Durum& d : durumlar) {
        const BulutCevap c = Bulut::_cevap(d.durum, d.govde);
        EXPECT_EQ(c.tur, BulutCevap::Tur::hizmetHatasi) << d.govde;
        EXPECT_EQ(c.metin, QString::fromUtf8(d.kod)) << d.govde;
    }
    gunluk::dinleyiciAyarla({});

    const BulutCevap iyi = Bulut::_cevap(200, R"({"a":1})");
    EXPECT_TRUE(iyi.tamam());
    EXPECT_EQ(json::jInt(json::Okuyucu(iyi.veri)["a"]), 1);
    // A body that is not an object reads as an empty map; a list is kept
    // apart for the queries.
    EXPECT_TRUE(Bulut::_cevap(204, "").veri.empty());
    EXPECT_TRUE(Bulut::_cevap(200, "nope").tamam());
    EXPECT_EQ(Bulut::_cevap(200, R"([{"readTime":"x"}])").liste.size(), 1u);
}

TEST(BulutCevabi, TheDebugLogGetsOnlyTheHeadOfARefusedBodyOnOneLine)
{
    QStringList satirlar;
    gunluk::dinleyiciAyarla([&](const QString& s) { satirlar << s; });
    const QByteArray uzun = R"({"error":{"message":"INTERNAL","details":")" + QByteArray(5000, 'x') + "\"}}";
    Bulut::_cevap(500, uzun);
    Bulut::_cevap(400, "ilk satır\r\n[bulut] sahte satır");
    gunluk::dinleyiciAyarla({});
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_TRUE(satirlar[0].startsWith(u"[bulut] 500: {\"error\""_s)) << satirlar[0].toStdString();
    EXPECT_LE(satirlar[0].size(), QStringView(u"[bulut] 500: ").size() + 300);
    EXPECT_FALSE(satirlar[1].contains(u'\n'));
    EXPECT_FALSE(satirlar[1].contains(u'\r'));
}

TEST(BulutHesapHatasi, SentencesOfTheCodes)
{
    const Bulut b(QString(), {}, BulutAdresleri{{}, {}, {}, {}, {}, u"yardim@ornek.com"_s, {}, {}});
    const QString sorun = u"Bir sorun oluştu. Biraz sonra tekrar dene ya da yardim@ornek.com adresine yaz."_s;
    const QString dolan = u"Oturumun süresi doldu. Yeniden giriş yap."_s;
    const QString yanlis = u"E-posta ya da şifre yanlış."_s;
    const QString giremez = u"Şu an giriş yapılamıyor. Biraz sonra tekrar dene ya da yardim@ornek.com adresine yaz."_s;
    const std::pair<QString, QString> durumlar[] = {
        {u"WEAK_PASSWORD"_s, u"Şifre en az 6 karakter olmalı."_s},
        {u"WEAK_PASSWORD_X"_s, u"Şifre en az 6 karakter olmalı."_s},
        {u"EMAIL_EXISTS"_s, u"Bu e-posta ile zaten hesap var. \"Giriş yap\"ı kullan."_s},
        {u"EMAIL_NOT_FOUND"_s, yanlis},
        {u"INVALID_PASSWORD"_s, yanlis},
        {u"INVALID_LOGIN_CREDENTIALS"_s, yanlis},
        {u"INVALID_EMAIL"_s, u"E-posta adresi geçersiz."_s},
        {u"MISSING_PASSWORD"_s, u"Şifreyi yaz."_s},
        {u"USER_DISABLED"_s, u"Bu hesap kapatılmış."_s},
        {u"TOO_MANY_ATTEMPTS_TRY_LATER"_s, u"Çok fazla deneme yapıldı. Biraz sonra tekrar dene."_s},
        {u"OPERATION_NOT_ALLOWED"_s, giremez},
        {u"PASSWORD_LOGIN_DISABLED"_s, giremez},
        {u"TOKEN_EXPIRED"_s, dolan},
        {u"INVALID_REFRESH_TOKEN"_s, dolan},
        {u"USER_NOT_FOUND"_s, dolan},
        {u"HTTP_502"_s, sorun},
        {u"EMAIL_EXISTS_X"_s, sorun},
    };
    for (const auto& [kod, metin] : durumlar)
        EXPECT_EQ(b.hesapHatasi(kod), metin) << kod.toStdString();
}

TEST(BulutDosyasi, KeysTakenOnlyInTheirKind)
{
    const auto d = BulutDosyasi::coz(R"({"eposta":"a@b.c","uid":5,"yenileme":null,"cihazId":"abc",)"
                                     R"("sonYedek":"2026-12-14T09:05:00.000","sonOzet":["x"],"yeni":1})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->eposta, u"a@b.c"_s);
    EXPECT_EQ(d->uid, std::nullopt);
    EXPECT_EQ(d->yenileme, std::nullopt);
    EXPECT_EQ(d->sonOzet, std::nullopt);
    EXPECT_EQ(d->cihazId, u"abc"_s);
    EXPECT_EQ(d->sonYedek, Tarih::yerel(2026, 12, 14, 9, 5));
    for (const char* bozuk : {"", "[]", "{\"eposta\":", "\"x\"", "{} {}"})
        EXPECT_FALSE(BulutDosyasi::coz(bozuk)) << bozuk;
    EXPECT_EQ(BulutDosyasi::coz("{}")->cihazId, QString());
}

TEST(BulutAdresi, OnlyHttpsOrThisMachine)
{
    const auto adres = [](const QString& a) {
        return BulutAdresleri{a, a, a, u"p"_s, u"k"_s, u"d@e.f"_s, a, a};
    };
    for (const QString& iyi : {u"https://firestore.googleapis.com"_s, u"http://127.0.0.1:8080"_s,
                               u"http://localhost:9000"_s, u"http://[::1]:9"_s})
        EXPECT_EQ(Bulut::adresHatasi(adres(iyi)), std::nullopt) << iyi.toStdString();
    for (const QString& kotu : {u"http://firestore.googleapis.com"_s, u"http://10.0.0.5"_s, u"ftp://127.0.0.1"_s,
                                u"firestore.googleapis.com"_s, QString()})
        EXPECT_TRUE(Bulut::adresHatasi(adres(kotu))) << kotu.toStdString();
    EXPECT_FALSE(Bulut::adresHatasi(BulutAdresleri::varsayilan())) << "the build's own addresses";
}

} // namespace
