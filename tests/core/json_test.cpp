#include "core/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

json::Value oku(std::string_view metin)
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
    EXPECT_EQ(json::jStr(oku("12")), QStringLiteral("12"));
    EXPECT_EQ(json::jStr(oku("true")), QStringLiteral("true"));
    EXPECT_EQ(json::jStr(oku("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(json::jStr(oku("null"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(json::jStr(oku("\"\""), QStringLiteral("x")), QString());
    EXPECT_EQ(json::jStr(oku("\"Çay ğüşıöİ\"")), QStringLiteral("Çay ğüşıöİ"));
    EXPECT_FALSE(json::jStrN(oku("12")).has_value());
    EXPECT_EQ(json::jStrN(oku("\"a\"")).value(), QStringLiteral("a"));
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
        EXPECT_EQ(json::jInt(oku(d.metin), -1), d.beklenen) << d.metin;
    EXPECT_EQ(json::jInt(json::yok()), 0);
    EXPECT_FALSE(json::jIntN(oku("\"a\"")).has_value());
    EXPECT_EQ(json::jIntN(oku("7")).value(), 7);
}

TEST(JsonOkuyucular, JBoolAndDouble)
{
    EXPECT_TRUE(json::jBool(oku("true")));
    EXPECT_FALSE(json::jBool(oku("\"true\"")));
    EXPECT_TRUE(json::jBool(oku("\"false\""), true));
    EXPECT_TRUE(json::jBool(oku("0"), true));
    EXPECT_FALSE(json::jBool(oku("1")));
    EXPECT_DOUBLE_EQ(json::jDouble(oku("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(json::jDouble(oku("3")), 3.0);
    EXPECT_DOUBLE_EQ(json::jDouble(oku("\"3\"")), 0.0);
}

TEST(JsonOkuyucular, Collections)
{
    const QStringList strs = json::jStrs(oku("[1, null, \"metin\"]"));
    EXPECT_EQ(strs, (QStringList{QStringLiteral("1"), QStringLiteral("metin")}));
    EXPECT_TRUE(json::jStrs(oku("{\"a\":1}")).isEmpty());

    const auto maps = json::jMaps(oku("[{\"a\":1}, 2, \"x\"]"));
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(json::jInt(json::Okuyucu(maps[0])["a"]), 1);

    EXPECT_TRUE(json::jMap(oku("[1]")).empty());
    EXPECT_TRUE(json::jList(oku("{}")).empty());
    EXPECT_EQ(json::jList(oku("[1,2]")).size(), 2u);

    const auto im = json::jIntMap(oku("{\"3\":5, \"x\":1, \"4\":\"7\", \"5\":\"a\"}"));
    EXPECT_EQ(im, (QMap<qint64, qint64>{{3, 5}, {4, 7}, {5, 0}}));
    const auto sm = json::jStrIntMap(oku("{\"a\":2.7, \"b\":\"x\"}"));
    EXPECT_EQ(sm, (QMap<QString, qint64>{{QStringLiteral("a"), 2}, {QStringLiteral("b"), 0}}));

    // The pair intMapYaz / jIntMap round-trips.
    const QMap<qint64, qint64> kol{{1, 0}, {2, 1000}, {4, 2500}};
    EXPECT_EQ(json::jIntMap(json::Value(json::intMapYaz(kol))), kol);
}

TEST(JsonOkuyucular, JEnum)
{
    EXPECT_EQ(json::jEnum(oku("\"mavi\""), Renk::yesil), Renk::mavi);
    EXPECT_EQ(json::jEnum(oku("\"Mavi\""), Renk::yesil), Renk::yesil);
    EXPECT_EQ(json::jEnum(oku("2"), Renk::yesil), Renk::yesil);
    EXPECT_EQ(json::enumAdi(Renk::kirmizi), QStringLiteral("kirmizi"));
    EXPECT_EQ(json::jEnum(json::enumYaz(Renk::mavi), Renk::kirmizi), Renk::mavi);
}

TEST(JsonOkuyucular, Okuyucu)
{
    const json::Value v = oku("{\"ad\":\"Masa 1\", \"bos\":null}");
    const json::Okuyucu j(v);
    EXPECT_EQ(json::jStr(j["ad"]), QStringLiteral("Masa 1"));
    EXPECT_TRUE(j["yok"].is_null());
    EXPECT_TRUE(j.varMi("bos"));
    const json::Value listeDegeri = oku("[1]");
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
    EXPECT_EQ(json::yaz(oku(json::yaz(o))), json::yaz(o));
    EXPECT_EQ(json::yaz(json::Object{{"a", json::Array{1, 2}}}, 2), std::string("{\n  \"a\": [\n    1,\n    2\n  ]\n}"));
    EXPECT_FALSE(json::coz("{\"a\":").has_value());
    EXPECT_FALSE(json::coz("").has_value());
}
