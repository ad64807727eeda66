#include "core/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

json::Value jsonOku(std::string_view metin)
{
    auto v = json::coz(metin);
    EXPECT_TRUE(v.has_value()) << metin;
    return v.value_or(json::Value());
}

enum class Renk { kirmizi, yesil, mavi };

} // namespace

template <>
struct json::EnumAdlari<Renk>
{
    static constexpr std::array<std::string_view, 3> adlar{"kirmizi", "yesil", "mavi"};
};

TEST(JsonOkuyucular, JStr)
{
    EXPECT_EQ(json::jStr(jsonOku("12")), QStringLiteral("12"));
    EXPECT_EQ(json::jStr(jsonOku("true")), QStringLiteral("true"));
    EXPECT_EQ(json::jStr(jsonOku("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(json::jStr(jsonOku("null"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(json::jStr(jsonOku("\"\""), QStringLiteral("x")), QString());
    EXPECT_EQ(json::jStr(jsonOku("\"Çay ğüşıöİ\"")), QStringLiteral("Çay ğüşıöİ"));
    EXPECT_FALSE(json::jStrN(jsonOku("12")).has_value());
    EXPECT_EQ(json::jStrN(jsonOku("\"a\"")).value(), QStringLiteral("a"));
}

TEST(JsonOkuyucular, JInt)
{
    const struct { const char* metin; qint64 beklenen; } durumlar[] = {
        {"\"42\"", 42}, {"4.9", 4}, {"-4.9", -4}, {"\"4.5\"", -1}, {"true", -1}, {"null", -1},
        {"\" 17 \"", 17}, {"\"+5\"", 5}, {"\"-5\"", -5}, {"\"\"", -1}, {"\"0x10\"", -1},
        {"9223372036854775807", 9223372036854775807LL}, {"18446744073709551615", -1},
        {"1e300", -1}, {"-1e300", -1}, {"\"99999999999999999999\"", -1},
        {"\"-9223372036854775808\"", std::numeric_limits<qint64>::min()}, {"[1]", -1},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(json::jInt(jsonOku(d.metin), -1), d.beklenen) << d.metin;
    EXPECT_EQ(json::jInt(json::yok()), 0);
    EXPECT_FALSE(json::jIntN(jsonOku("\"a\"")).has_value());
    EXPECT_EQ(json::jIntN(jsonOku("7")).value(), 7);
}

TEST(JsonOkuyucular, JBoolAndDouble)
{
    EXPECT_TRUE(json::jBool(jsonOku("true")));
    EXPECT_FALSE(json::jBool(jsonOku("\"true\"")));
    EXPECT_TRUE(json::jBool(jsonOku("\"false\""), true));
    EXPECT_TRUE(json::jBool(jsonOku("0"), true));
    EXPECT_FALSE(json::jBool(jsonOku("1")));
    EXPECT_DOUBLE_EQ(json::jDouble(jsonOku("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(json::jDouble(jsonOku("3")), 3.0);
    EXPECT_DOUBLE_EQ(json::jDouble(jsonOku("\"3\"")), 0.0);
}

TEST(JsonOkuyucular, Collections)
{
    const QStringList strs = json::jStrs(jsonOku("[1, null, \"metin\"]"));
    EXPECT_EQ(strs, (QStringList{QStringLiteral("1"), QStringLiteral("metin")}));
    EXPECT_TRUE(json::jStrs(jsonOku("{\"a\":1}")).isEmpty());

    const auto maps = json::jMaps(jsonOku("[{\"a\":1}, 2, \"x\"]"));
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(json::jInt(json::Okuyucu(maps[0])["a"]), 1);

    EXPECT_TRUE(json::jMap(jsonOku("[1]")).empty());
    EXPECT_TRUE(json::jList(jsonOku("{}")).empty());
    EXPECT_EQ(json::jList(jsonOku("[1,2]")).size(), 2u);

    const auto im = json::jIntMap(jsonOku("{\"3\":5, \"x\":1, \"4\":\"7\", \"5\":\"a\"}"));
    EXPECT_EQ(im, (QMap<qint64, qint64>{{3, 5}, {4, 7}, {5, 0}}));
    const auto sm = json::jStrIntMap(jsonOku("{\"a\":2.7, \"b\":\"x\"}"));
    EXPECT_EQ(sm, (QMap<QString, qint64>{{QStringLiteral("a"), 2}, {QStringLiteral("b"), 0}}));

    // The pair intMapYaz / jIntMap round-trips.
    const QMap<qint64, qint64> kol{{1, 0}, {2, 1000}, {4, 2500}};
    EXPECT_EQ(json::jIntMap(json::Value(json::intMapYaz(kol))), kol);
}

TEST(JsonOkuyucular, JEnum)
{
    EXPECT_EQ(json::jEnum(jsonOku("\"mavi\""), Renk::yesil), Renk::mavi);
    EXPECT_EQ(json::jEnum(jsonOku("\"Mavi\""), Renk::yesil), Renk::yesil);
    EXPECT_EQ(json::jEnum(jsonOku("2"), Renk::yesil), Renk::yesil);
    EXPECT_EQ(json::enumAdi(Renk::kirmizi), QStringLiteral("kirmizi"));
    EXPECT_EQ(json::jEnum(json::enumYaz(Renk::mavi), Renk::kirmizi), Renk::mavi);
}

TEST(JsonOkuyucular, Okuyucu)
{
    const json::Value v = jsonOku("{\"ad\":\"Masa 1\", \"bos\":null}");
    const json::Okuyucu j(v);
    EXPECT_EQ(json::jStr(j["ad"]), QStringLiteral("Masa 1"));
    EXPECT_TRUE(j["yok"].is_null());
    EXPECT_TRUE(j.varMi("bos"));
    const json::Value listeDegeri = jsonOku("[1]");
    const json::Okuyucu liste(listeDegeri);
    EXPECT_TRUE(liste["ad"].is_null());
}

TEST(JsonYazici, NumbersAndOrder)
{
    json::Object o;
    o["z"] = 1;
    o["a"] = 30.0;
    o["m"] = 12.5;
    o["n"] = std::numeric_limits<double>::infinity();
    o["q"] = std::nan("");
    o["t"] = json::str(QStringLiteral("Çay \"sıcak\"\n\x01"));
    o["l"] = json::Array{true, nullptr, -7, 0.1};
    o["b"] = json::Object();
    EXPECT_EQ(json::yaz(o),
              std::string("{\"z\":1,\"a\":30.0,\"m\":12.5,\"n\":null,\"q\":null,"
                          "\"t\":\"Çay \\\"sıcak\\\"\\n\\u0001\",\"l\":[true,null,-7,0.1],\"b\":{}}"));
    // What we write reads back to the same text.
    EXPECT_EQ(json::yaz(jsonOku(json::yaz(o))), json::yaz(o));
    EXPECT_EQ(json::yaz(json::Object{{"a", json::Array{1, 2}}}, 2), std::string("{\n  \"a\": [\n    1,\n    2\n  ]\n}"));
    EXPECT_FALSE(json::coz("{\"a\":").has_value());
    EXPECT_FALSE(json::coz("").has_value());
}

namespace {

// The text of a value cut into pieces of n bytes, decoded piece by piece.
std::optional<json::Value> parcaParcaCoz(std::string_view metin, std::size_t n, std::vector<std::string> atla = {})
{
    json::Cozucu c({}, std::move(atla));
    for (std::size_t i = 0; i < metin.size(); i += n)
        if (!c.yaz(metin.substr(i, n)))
            return std::nullopt;
    return c.bitir();
}

} // namespace

TEST(JsonCozucu, RealsReadBackExactlyAfterAWrite)
{
    // Values the codec's own fast reading puts one last digit off.
    EXPECT_EQ(jsonOku("11e32").as_double(), 1.1e33);
    EXPECT_EQ(jsonOku("0.8589934592000001").as_double(), 0.8589934592000001);

    // Random reals in [0, 1) and over the whole range: the shortest text
    // our writer gives reads back as the same double, whole or in pieces.
    std::mt19937_64 zar(20261214);
    std::uniform_real_distribution<double> birim(0.0, 1.0);
    json::Array liste;
    for (int i = 0; i < 20000; ++i)
        liste.push_back(birim(zar));
    for (int i = 0; i < 20000; ++i) {
        double d;
        do {
            const std::uint64_t bitler = zar();
            std::memcpy(&d, &bitler, sizeof d);
        } while (!std::isfinite(d));
        liste.push_back(d);
    }
    const std::string metin = json::yaz(json::Value(liste));
    for (const std::size_t parca : {metin.size(), std::size_t(7), std::size_t(1)}) {
        const auto geri = parcaParcaCoz(metin, parca);
        ASSERT_TRUE(geri && geri->is_array());
        const auto& g = geri->get_array();
        ASSERT_EQ(g.size(), liste.size());
        std::size_t farkli = 0;
        for (std::size_t i = 0; i < g.size(); ++i)
            farkli += g[i].as_double() != liste[i].as_double() || std::signbit(g[i].as_double()) != std::signbit(liste[i].as_double());
        EXPECT_EQ(farkli, 0u) << "parça " << parca;
        EXPECT_EQ(json::yaz(*geri), metin);
    }
}

TEST(JsonCozucu, PiecesSkippedKeysAndFaults)
{
    const std::string belge =
        R"({"program":"zelvanto PS Dare","dare":{"masalar":[{"id":"ps1","ucret":12.5}],"x":"y"},)"
        R"("ayarlar":{"kullanicilar":[{"id":"u1","ad":"Ayşe"}],"olcek":0.9},"son":[1,-2,3.25e-7]})";
    const auto tam = parcaParcaCoz(belge, belge.size());
    ASSERT_TRUE(tam);
    // Cut anywhere (inside keys, texts and numbers) it gives the same tree.
    for (std::size_t n = 1; n < 12; ++n) {
        const auto v = parcaParcaCoz(belge, n);
        ASSERT_TRUE(v) << n;
        EXPECT_EQ(*v, *tam) << n;
        // A skipped key leaves no trace, neither in the object nor in the
        // key that follows it.
        const auto atlanmis = parcaParcaCoz(belge, n, {"dare", "son"});
        ASSERT_TRUE(atlanmis && atlanmis->is_object()) << n;
        json::Object beklenen = tam->get_object();
        beklenen.erase("dare");
        beklenen.erase("son");
        EXPECT_EQ(atlanmis->get_object(), beklenen) << n;
    }
    // Only top-level keys are skipped; a skipped scalar or list is fine too.
    const auto ic = parcaParcaCoz(R"({"a":{"dare":1},"dare":"x","b":[{"dare":[2]}]})", 3, {"dare"});
    ASSERT_TRUE(ic);
    EXPECT_EQ(json::yaz(*ic), std::string(R"({"a":{"dare":1},"b":[{"dare":[2]}]})"));

    // Not one whole value: trailing text, a cut text, too deep a nesting.
    EXPECT_FALSE(json::coz("{} {}"));
    EXPECT_FALSE(json::coz("[1,2"));
    EXPECT_FALSE(json::coz(std::string(300, '[') + std::string(300, ']')));
    EXPECT_TRUE(json::coz(std::string(200, '[') + std::string(200, ']')));
    EXPECT_FALSE(parcaParcaCoz(R"({"dare":[1,2})", 2, {"dare"}));
    // Numbers beyond a real's range keep the codec's answer.
    EXPECT_EQ(json::coz("1e-400")->as_double(), 0.0);
    EXPECT_EQ(jsonOku("-0.0").as_double(), 0.0);
    EXPECT_TRUE(std::signbit(jsonOku("-0.0").as_double()));
    EXPECT_EQ(jsonOku("18446744073709551615").as_uint64(), 18446744073709551615ull);
    EXPECT_EQ(jsonOku("-9223372036854775808").as_int64(), std::numeric_limits<std::int64_t>::min());
}

// The items of the named lists under "dare" go to the taker whole, in
// order, wherever the pieces of the text end; the tree keeps those lists
// empty and is otherwise the tree of a plain decode (of a repeated key the
// last value).
TEST(JsonCozucu, AlinanListelerinOgeleriAgacaGirmez)
{
    const std::string belge =
        R"({"musteriler":[{"id":"kok"}],"dare":{"stok":[{"eski":1}],"masalar":[{"id":"ps1"}],)"
        R"("musteriler":[{"id":"m1","ad":"Çay \"demli\"","ek":{"x":[1,{"y":2}]}},7,"düz",[3,[4]],null,{}],)"
        R"("ic":{"musteriler":[{"id":"derin"}]},"stok":[],"bos":[],"x":1.25},)"
        R"("ayarlar":{"musteriler":[{"id":"a"}]},"son":{"dare":{"musteriler":[1]}}})";
    const auto tam = parcaParcaCoz(belge, belge.size());
    ASSERT_TRUE(tam);
    const json::Array beklenenOgeler = tam->at("dare").at("musteriler").get_array();
    json::Object beklenen = tam->get_object();
    beklenen["dare"].get_object()["musteriler"] = json::Array();

    for (std::size_t n : {std::size_t(1), std::size_t(2), std::size_t(5), belge.size()}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<std::string, json::Value>> alinan;
        json::OgeAlici alici;
        alici.ust = "dare";
        alici.listeler = {"musteriler", "stok", "yok"};
        alici.al = [&](std::string_view liste, json::Value&& oge) { alinan.emplace_back(std::string(liste), std::move(oge)); };
        // A repeated key: only its last list counts, as in the tree.
        alici.yeniden = [&](std::string_view liste) {
            std::erase_if(alinan, [liste](const auto& o) { return o.first == liste; });
        };
        json::Cozucu c({}, {}, &alici);
        for (std::size_t i = 0; i < belge.size(); i += n)
            ASSERT_TRUE(c.yaz(std::string_view(belge).substr(i, n)));
        const auto v = c.bitir();
        ASSERT_TRUE(v);
        EXPECT_EQ(json::yaz(*v), json::yaz(json::Value(beklenen)));
        ASSERT_EQ(alinan.size(), beklenenOgeler.size());
        for (std::size_t i = 0; i < alinan.size(); ++i) {
            EXPECT_EQ(alinan[i].first, "musteriler");
            EXPECT_EQ(alinan[i].second, beklenenOgeler[i]) << i;
        }
    }
    // With "dare" skipped nothing is taken and nothing is left of it.
    int alinanSayisi = 0;
    json::OgeAlici alici{"dare", {"musteriler"}, [&](std::string_view, json::Value&&) { ++alinanSayisi; }};
    json::Cozucu c({}, {"dare"}, &alici);
    ASSERT_TRUE(c.yaz(belge));
    const auto v = c.bitir();
    ASSERT_TRUE(v);
    EXPECT_EQ(alinanSayisi, 0);
    EXPECT_EQ(json::yaz(v->at("ayarlar")), std::string(R"({"musteriler":[{"id":"a"}]})"));
    EXPECT_EQ(json::yaz(v->at("son")), std::string(R"({"dare":{"musteriler":[1]}})"));
    EXPECT_FALSE(v->get_object().contains("dare"));
}
