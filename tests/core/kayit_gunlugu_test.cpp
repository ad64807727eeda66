// The change log's own pieces against damaged input: a log cut or with bytes
// changed anywhere, and records that are not what our writer writes, are
// refused or cut, never read past their end.

#include "data/kayit_gunlugu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

namespace {

// Records as a save writes them: small values, a list with items dropped,
// replaced and appended, the key order and the settings.
std::vector<std::string> ornekKayitlar()
{
    KayitListesi<json::Object> liste;
    for (int i = 0; i < 12; ++i)
        liste.ekle(json::Object{{"id", i}, {"not", "ilk \"tırnak\" \\ ters"}});
    kayit_gunlugu::SonDurum son;
    std::vector<std::string> kayitlar;
    for (int adim = 0; adim < 6; ++adim) {
        if (adim > 0) {
            liste.enYenileriTut(liste.size() - 1);
            liste.duzenle(2)["not"] = adim;
            liste.ekle(json::Object{{"id", 100 + adim}, {"oran", 0.5 * adim}});
        }
        BelgeDegisikligi d;
        d.anahtarlar = {"sayac", "liste"};
        d.degerler.emplace_back("sayac", std::to_string(adim));
        d.listeler.emplace_back("liste", liste.degisiklikAl());
        kayitlar.push_back(kayit_gunlugu::kayitKur(d, "{\"ad\":\"Salon\"}", son));
    }
    return kayitlar;
}

} // namespace

TEST(KayitGunlugu, KayitlarBelgeyeVeKatmanaAyniUygulanir)
{
    const auto kayitlar = ornekKayitlar();
    json::Object belge{{"dare", json::Object{}}};
    std::map<std::string, std::size_t> koken;
    kayit_gunlugu::Katman katman;
    for (const std::string& k : kayitlar) {
        const auto v = json::coz(k);
        ASSERT_TRUE(v && v->is_object()) << k;
        ASSERT_EQ(kayit_gunlugu::belgeyeUygula(belge, v->get_object(), koken), std::nullopt) << k;
        ASSERT_EQ(katman.uygula(k), std::nullopt) << k;
    }
    std::string birlesik;
    ASSERT_EQ(kayit_gunlugu::birlestir({}, katman, QStringLiteral("2025-03-01T09:00:00.000"), [&](std::string_view p) {
        birlesik += p;
        return true;
    }),
              std::nullopt);
    const auto b = json::coz(birlesik);
    ASSERT_TRUE(b && b->is_object());
    EXPECT_EQ(json::yaz(b->get_object().at("dare")), json::yaz(belge.at("dare")));
    EXPECT_EQ(json::yaz(b->get_object().at("ayarlar")), json::yaz(belge.at("ayarlar")));
    // The same text merged onto the document gives the document once more.
    kayit_gunlugu::Katman bos;
    std::string tekrar;
    ASSERT_EQ(kayit_gunlugu::birlestir(birlesik, bos, QStringLiteral("2025-03-01T09:00:00.000"), [&](std::string_view p) {
        tekrar += p;
        return true;
    }),
              std::nullopt);
    EXPECT_EQ(tekrar, birlesik);
}

TEST(KayitGunlugu, HasarliGirdiOkunmazTasmaz)
{
    const auto kayitlar = ornekKayitlar();
    const kayit_gunlugu::Kimlik kimlik{1234, 0xabcdef};
    std::string dosya = kayit_gunlugu::baslik(kimlik);
    for (const std::string& k : kayitlar)
        dosya += kayit_gunlugu::cerceve(kimlik, k);
    const kayit_gunlugu::Okunan saglam = kayit_gunlugu::cozumle(dosya);
    ASSERT_EQ(saglam.kayitlar, kayitlar);
    EXPECT_EQ(saglam.saglamBoy, dosya.size());
    EXPECT_TRUE(saglam.sorun.isEmpty());

    const unsigned tohum = std::random_device{}();
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    std::mt19937 r(tohum);
    for (int i = 0; i < 400; ++i) {
        std::string bozuk = dosya;
        if (i % 2 == 0)
            bozuk.resize(r() % bozuk.size());
        else
            bozuk[r() % bozuk.size()] ^= char(1 + r() % 255);
        const kayit_gunlugu::Okunan o = kayit_gunlugu::cozumle(bozuk);
        ASSERT_LE(o.saglamBoy, bozuk.size());
        ASSERT_LE(o.kayitlar.size(), kayitlar.size());
        for (std::size_t k = 0; k < o.kayitlar.size(); ++k)
            ASSERT_EQ(o.kayitlar[k], kayitlar[k]) << "only a sound prefix is read";
        // Whatever is not read is said (a cut right between two records
        // looks like a shorter sound log).
        EXPECT_EQ(o.sorun.isEmpty(), o.kimlik && o.saglamBoy == bozuk.size());
    }
    // Record texts cut or changed anywhere: refused or taken whole, never
    // read past their end.
    for (int i = 0; i < 2000; ++i) {
        std::string k = kayitlar[r() % kayitlar.size()];
        if (i % 2 == 0)
            k.resize(r() % k.size());
        else
            k[r() % k.size()] = "{}[]\",:0a\\ "[r() % 12];
        kayit_gunlugu::Katman katman;
        (void)katman.uygula(k);
        if (const auto v = json::coz(k); v && v->is_object()) {
            json::Object belge{{"dare", json::Object{{"liste", json::Array{1, 2, 3}}}}};
            std::map<std::string, std::size_t> koken;
            (void)kayit_gunlugu::belgeyeUygula(belge, v->get_object(), koken);
        }
    }
}

// Hand-edited records (their checks made good) that the document takes must
// come out the same from a rewrite; what the rewrite could not write back is
// refused before anything changes.
TEST(KayitGunlugu, BelgeninAldigiKayitBirlestirmedeAyniCikar)
{
    const std::string eski = R"({"dare":{"sayac":0,"liste":[1,2]},"ayarlar":{"ad":"Salon"}})";
    struct Durum
    {
        const char* kayit;
        bool alinir;
    };
    const Durum durumlar[] = {
        // A key added without the key order: after the old keys.
        {R"({"d":{"yeni":5}})", true},
        {R"({"l":{"bos":{"o":0,"b":0,"s":0,"e":[7]}}})", true},
        {R"({"d":{"yeni":5},"k":["yeni","liste","sayac"]})", true},
        // An order naming a key with no value, twice, or not a name.
        {R"({"k":["sayac","liste","yok"]})", false},
        {R"({"k":["sayac","sayac","liste"]})", false},
        {R"({"k":["sayac",3,"liste"]})", false},
        {R"({"d":{"sayac":1},"a":[1]})", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayit);
        auto belge = json::coz(eski);
        std::map<std::string, std::size_t> koken;
        const auto hata = kayit_gunlugu::belgeyeUygula(belge->get_object(), json::coz(d.kayit)->get_object(), koken);
        EXPECT_EQ(!hata, d.alinir);
        if (!d.alinir) {
            EXPECT_EQ(*belge, *json::coz(eski)) << "refused, so unchanged";
            continue;
        }
        kayit_gunlugu::Katman katman;
        ASSERT_EQ(katman.uygula(d.kayit), std::nullopt);
        std::string birlesik;
        ASSERT_EQ(kayit_gunlugu::birlestir(eski, katman, QStringLiteral("2025-03-01T09:00:00.000"),
                                           [&](std::string_view p) {
                                               birlesik += p;
                                               return true;
                                           }),
                  std::nullopt);
        const auto b = json::coz(birlesik);
        ASSERT_TRUE(b) << birlesik;
        EXPECT_EQ(b->get_object().at("dare"), belge->get_object().at("dare")) << birlesik;
    }
    // Keys the layer reads as written: written twice or escaped, decoded they
    // name something else, so the layer does not take them.
    for (const char* kayit : {R"({"d":{"sayac":1},"d":{"liste":[]}})", R"({"d":{"sayac":1,"sayac":2}})",
                              R"({"d":{"sa\u0079ac":1}})", R"({"l":{"liste":{"o":0,"b":0,"b":1}}})"}) {
        kayit_gunlugu::Katman katman;
        EXPECT_NE(katman.uygula(kayit), std::nullopt) << kayit;
        EXPECT_TRUE(katman.bosMu()) << kayit;
    }
}

// Records folded in parts that follow one another and the parts folded
// together give what folding the records one by one gives, wherever the
// parts are cut: on no document and on one that holds the list already.
TEST(KayitGunlugu, ArdisikKatmanlarKatlanincaTekKatmanGibidir)
{
    const auto kayitlar = ornekKayitlar();
    const QString an = QStringLiteral("2025-03-01T09:00:00.000");
    const auto yaz = [&an](std::string_view eski, const kayit_gunlugu::Katman& k) {
        std::string m;
        EXPECT_EQ(kayit_gunlugu::birlestir(eski, k, an, [&m](std::string_view p) {
            m += p;
            return true;
        }),
                  std::nullopt);
        return m;
    };
    kayit_gunlugu::Katman ilk;
    ASSERT_EQ(ilk.uygula(kayitlar[0]), std::nullopt);
    const std::string ilkBelge = yaz({}, ilk);
    for (const std::size_t bas : {std::size_t(0), std::size_t(1)}) {
        SCOPED_TRACE(bas);
        const std::string eski = bas == 0 ? std::string() : ilkBelge;
        kayit_gunlugu::Katman tek;
        for (std::size_t i = bas; i < kayitlar.size(); ++i)
            ASSERT_EQ(tek.uygula(kayitlar[i]), std::nullopt);
        const std::string beklenen = yaz(eski, tek);
        const std::size_t n = kayitlar.size() - bas;
        // Every way to cut the records into parts.
        for (unsigned kesim = 0; kesim < (1U << (n - 1)); ++kesim) {
            std::vector<std::shared_ptr<const kayit_gunlugu::Katman>> parcalar;
            auto p = std::make_shared<kayit_gunlugu::Katman>();
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(p->uygula(kayitlar[bas + i]), std::nullopt);
                if (i + 1 < n && ((kesim >> i) & 1U))
                    parcalar.push_back(std::exchange(p, std::make_shared<kayit_gunlugu::Katman>()));
            }
            parcalar.push_back(p);
            const auto katli = kayit_gunlugu::katla(parcalar);
            EXPECT_EQ(yaz(eski, *katli), beklenen) << "cut " << kesim;
            EXPECT_EQ(katli->kayitSayisi, tek.kayitSayisi);
            EXPECT_EQ(katli->bayt, tek.bayt);
            // The parts stay as they were: others may be reading them.
            if (parcalar.size() > 1) {
                EXPECT_LT(parcalar.front()->kayitSayisi, tek.kayitSayisi);
            }
        }
    }
}

// A rewrite gives the old document's pages back as it reads them, through a
// long value that no record changed too: never more than a few megabytes
// written between two notices, so the old text is never held whole.
TEST(KayitGunlugu, DegismeyenUzunDegerOkundukcaBirakilir)
{
    std::string eski = R"({"dare":{"sayac":0,"liste":[)";
    for (int i = 0; i < 400000; ++i) {
        if (i > 0)
            eski += ',';
        eski += R"({"id":)" + std::to_string(i) + R"(,"not":"okunup bırakılan bir hesap"})";
    }
    eski += R"(]},"ayarlar":{"ad":"Salon"}})";
    ASSERT_GT(eski.size(), std::size_t(16) << 20);
    kayit_gunlugu::Katman katman;
    ASSERT_EQ(katman.uygula(R"({"d":{"sayac":1}})"), std::nullopt);

    std::string metin;
    std::size_t sonBildirim = 0, enCok = 0, bildirilen = 0;
    ASSERT_EQ(kayit_gunlugu::birlestir(
                  eski, katman, QStringLiteral("2025-03-01T09:00:00.000"),
                  [&](std::string_view p) {
                      metin += p;
                      enCok = std::max(enCok, metin.size() - sonBildirim);
                      return true;
                  },
                  [&](std::size_t kadar) {
                      EXPECT_LE(kadar, eski.size());
                      bildirilen = std::max(bildirilen, kadar);
                      sonBildirim = metin.size();
                  }),
              std::nullopt);
    EXPECT_LE(enCok, std::size_t(9) << 20);
    const auto b = json::coz(metin);
    ASSERT_TRUE(b && b->is_object());
    auto beklenen = json::coz(eski);
    beklenen->get_object().at("dare").get_object()["sayac"] = 1;
    EXPECT_EQ(b->get_object().at("dare"), beklenen->get_object().at("dare"));
}
