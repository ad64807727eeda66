#include "data/tedarikci_modelleri.h"

#include <gtest/gtest.h>

namespace {

json::Object tedarikciBelgesi(std::string_view metin)
{
    return json::coz(metin).value().as_object();
}

TEST(Tedarikci, JsonGidisDonus)
{
    Tedarikci t;
    t.id = QStringLiteral("td1");
    t.ad = QStringLiteral("Özkan Gıda");
    t.telefon = QStringLiteral("0532 000 00 00");
    t.ziyaret = {3, 1};
    t.teslimat = {4};
    t.urunler = {QStringLiteral("cola"), QStringLiteral("cay")};
    t.koliler = {{QStringLiteral("cola"), 24}, {QStringLiteral("cay"), 1}};
    t.not_ = QStringLiteral("Salı arar");
    Tedarikci silinmis = t;
    silinmis.aktif = false;
    for (const Tedarikci& x : {t, silinmis, Tedarikci()})
        EXPECT_EQ(Tedarikci::fromJson(x.toJson()), x);
    // Day sets keep the order in which they were added.
    EXPECT_EQ(json::yaz(t.toJson()),
              R"({"id":"td1","ad":"Özkan Gıda","telefon":"0532 000 00 00","ziyaret":[3,1],"teslimat":[4],)"
              R"("urunler":["cola","cay"],"koliler":{"cay":1,"cola":24},"not":"Salı arar","aktif":true})");
}

TEST(Tedarikci, BozukBelgeVarsayilanlarlaOkunur)
{
    const auto t = Tedarikci::fromJson(tedarikciBelgesi(
        R"({"ziyaret":[1,"3","x",3,null,2.7],"teslimat":{"1":1},"urunler":["a",null,5,"a"],)"
        R"("koliler":[1],"aktif":"false"})"));
    EXPECT_EQ(t.ziyaret, (QList<qint64>{1, 3, 0, 2}));
    EXPECT_TRUE(t.teslimat.isEmpty());
    EXPECT_EQ(t.urunler, (QStringList{QStringLiteral("a"), QStringLiteral("5")}));
    EXPECT_TRUE(t.koliler.isEmpty());
    EXPECT_TRUE(t.aktif);
    EXPECT_EQ(Tedarikci::fromJson(json::Object()), Tedarikci());
}

TEST(TedarikciSiparisi, JsonGidisDonus)
{
    TedarikciSiparisi bekleyen;
    bekleyen.id = QStringLiteral("ts1");
    bekleyen.tedarikci = QStringLiteral("td1");
    bekleyen.tarih = Tarih::yerel(2026, 3, 2, 10, 15);
    bekleyen.kalemler = {{QStringLiteral("cola"), 48}};
    bekleyen.kasiyer = QStringLiteral("Ayşe");
    EXPECT_TRUE(bekleyen.bekliyor());

    TedarikciSiparisi gelen = bekleyen;
    gelen.beklenen = Tarih::yerel(2026, 3, 5);
    gelen.durum = TedarikciSiparisi::durumTeslim;
    gelen.teslim = Tarih::yerel(2026, 3, 5, 11, 0);
    gelen.gelen = {{QStringLiteral("cola"), 46}};
    EXPECT_FALSE(gelen.bekliyor());

    TedarikciSiparisi iptal = bekleyen;
    iptal.durum = TedarikciSiparisi::durumIptal;
    EXPECT_FALSE(iptal.bekliyor());

    for (const TedarikciSiparisi& s : {bekleyen, gelen, iptal, TedarikciSiparisi()})
        EXPECT_EQ(TedarikciSiparisi::fromJson(s.toJson()), s) << s.durum.toStdString();

    // Never delivered and no expected day: neither key is written.
    EXPECT_EQ(json::yaz(bekleyen.toJson()),
              R"({"id":"ts1","tedarikci":"td1","tarih":"2026-03-02T10:15:00.000","kalemler":{"cola":48},)"
              R"("kasiyer":"Ayşe","durum":"bekliyor","gelen":{}})");
    EXPECT_EQ(json::yaz(gelen.toJson()),
              R"({"id":"ts1","tedarikci":"td1","tarih":"2026-03-02T10:15:00.000","kalemler":{"cola":48},)"
              R"("kasiyer":"Ayşe","beklenen":"2026-03-05T00:00:00.000","durum":"teslim",)"
              R"("teslim":"2026-03-05T11:00:00.000","gelen":{"cola":46}})");
}

TEST(TedarikciSiparisi, BozukBelgeVarsayilanlarlaOkunur)
{
    const auto s = TedarikciSiparisi::fromJson(tedarikciBelgesi(
        R"({"kalemler":{"cola":"12","cay":"bir","su":true,"ayran":6.9},"beklenen":"yarın","teslim":5,"gelen":"yok"})"));
    EXPECT_TRUE(s.bekliyor());
    const QMap<QString, qint64> kalemler{{QStringLiteral("cola"), 12}, {QStringLiteral("cay"), 0},
                                        {QStringLiteral("su"), 0}, {QStringLiteral("ayran"), 6}};
    EXPECT_EQ(s.kalemler, kalemler);
    EXPECT_FALSE(s.beklenen.has_value());
    EXPECT_FALSE(s.teslim.has_value());
    EXPECT_TRUE(s.gelen.isEmpty());
    EXPECT_EQ(s.tarih, Tarih());
}

// Units ordered and delivered are counts, held as the case sizes are to
// 0 … 9.999.999 however they were written.
TEST(TedarikciSiparisi, AdetlerSayimSinirindaOkunur)
{
    const struct
    {
        const char* yazilan;
        qint64 okunan;
    } durumlar[] = {
        {"48", 48},
        {"9999999", 9999999},
        {"10000000", 9999999},
        {"9223372036854775807", 9999999},
        {R"("9223372036854775807")", 9999999},
        {"1e18", 9999999},
        {"-1", 0},
        {"-9223372036854775808", 0},
    };
    for (const auto& c : durumlar) {
        const std::string metin = std::string(R"({"kalemler":{"cola":)") + c.yazilan + R"(},"gelen":{"cola":)"
                                  + c.yazilan + "}}";
        const auto s = TedarikciSiparisi::fromJson(tedarikciBelgesi(metin));
        EXPECT_EQ(s.kalemler.value(QStringLiteral("cola"), -1), c.okunan) << c.yazilan;
        EXPECT_EQ(s.gelen.value(QStringLiteral("cola"), -1), c.okunan) << c.yazilan;
    }
}

} // namespace
