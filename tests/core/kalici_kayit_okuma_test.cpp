// Loading a data file: it is decoded while it is read, in pieces, into
// memory of its own. The result and the rules must be those of json::coz,
// and the loaded values must stay sound after the keeper is gone, when they
// are copied, changed and freed on other threads.

#include "data/kalici_kayit.h"

#include "core/json.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/uzun_listeler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void okumaYaz(const QString& yol, std::string_view icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(icerik.data(), qint64(icerik.size())), qint64(icerik.size()));
}

// A "dare" document of a few megabytes: the reads of the file end inside
// keys, texts, escapes and numbers; long texts and long lists take the
// large-piece path, objects with many keys their own tables.
std::string buyukBelge(int hesapSayisi)
{
    json::Array hesaplar;
    for (int i = 0; i < hesapSayisi; ++i) {
        json::Object h;
        h["id"] = "A-" + std::to_string(1698836460000LL + i);
        h["title"] = i % 3 ? "Çay \"demli\" \\ sekme\tyeni\nsatır 😀" : "PS 9";
        h["total"] = qint64(i) * 1000 - 500;
        h["oran"] = i * 0.25;
        h["bos"] = nullptr;
        h["acik"] = i % 2 == 0;
        json::Array satirlar;
        for (int s = 0; s < i % 5; ++s)
            satirlar.push_back(json::Object{{"id", "kola-" + std::to_string(i) + "-" + std::to_string(s)}, {"amount", 4500}});
        h["lines"] = std::move(satirlar);
        if (i % 97 == 0)
            for (int k = 0; k < 30; ++k)
                h["ek" + std::to_string(k)] = k;
        hesaplar.push_back(std::move(h));
    }
    json::Object dare;
    dare["sayac"] = 7;
    dare["hesaplar"] = std::move(hesaplar);
    dare["uzun"] = std::string(70000, 'x') + "ğ";
    dare["bosListe"] = json::Array();
    json::Object belge;
    belge["program"] = "zelvanto PS Dare";
    belge["dare"] = std::move(dare);
    belge["ayarlar"] = json::Object{{"ad", "Salon"}};
    // An escaped form too, which our own writer never gives.
    std::string metin = json::yaz(belge);
    metin.insert(metin.size() - 1, ",\"kacisli\":\"\\u00e7\\ud83d\\ude00\\/\"");
    return metin;
}

class KaliciKayitOkumaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_td.isValid());
        kayit = KaliciKayit::ac(_td.path() + u"/zelvanto"_s);
        ASSERT_TRUE(kayit);
    }

    QTemporaryDir _td;
    std::unique_ptr<KaliciKayit> kayit;
};

} // namespace

TEST_F(KaliciKayitOkumaTest, BuyukBelgeCozulenleAyni)
{
    const std::string metin = buyukBelge(30000);
    ASSERT_GT(metin.size(), std::size_t(3) << 20);
    const std::optional<json::Value> beklenen = json::coz(metin);
    ASSERT_TRUE(beklenen);
    okumaYaz(kayit->dosya(), metin);

    bool cagrildi = false;
    const auto y = kayit->yukle([&](json::Object& dare) {
        cagrildi = true;
        EXPECT_TRUE(dare == beklenen->at("dare").get_object());
        return true;
    });
    ASSERT_TRUE(y);
    EXPECT_TRUE(cagrildi);
    EXPECT_EQ(y->ad, u"veri.json"_s);
    EXPECT_TRUE(y->belge == *beklenen);
    EXPECT_EQ(json::yaz(y->belge), json::yaz(*beklenen));
}

// The main file is taken exactly when json::coz reads it as a document with
// a "dare" object; otherwise the previous copy is opened.
TEST_F(KaliciKayitOkumaTest, KabulKurallariCozIleAyni)
{
    const std::string buyuk = buyukBelge(12000);
    const std::string derin = "{\"dare\":{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}}";
    const std::string sinirda = "{\"dare\":{\"a\":" + std::string(254, '[') + std::string(254, ']') + "}}";
    struct Durum
    {
        const char* ad;
        std::string metin;
    };
    const Durum durumlar[] = {
        {"sağlam", "{\"dare\":{\"sayac\":1}}"},
        {"sonda boşluk ve satır sonu", "{\"dare\":{}} \r\n\t"},
        {"sonda fazla metin", "{\"dare\":{}} x"},
        {"ikinci değer", "{\"dare\":{}}{}"},
        {"boş dosya", ""},
        {"yalnız boşluk", "   "},
        {"dizi", "[{\"dare\":{}}]"},
        {"dare yok", "{\"ayarlar\":{}}"},
        {"dare dizi", "{\"dare\":[]}"},
        {"geçersiz UTF-8", "{\"dare\":{\"a\":\"\xff\"}}"},
        {"yorum", "{\"dare\":{}/*x*/}"},
        {"sondaki virgül", "{\"dare\":{\"a\":1,}}"},
        {"çok derin", derin},
        {"derinlik sınırında", sinirda},
        {"büyük, sağlam", buyuk},
        {"büyük, okuma sınırında kesik", buyuk.substr(0, std::size_t(1) << 20)},
        {"büyük, ortasından kesik", buyuk.substr(0, buyuk.size() / 2)},
        {"büyük, sonunda fazlalık", buyuk + std::string(1 << 20, ' ') + "]"},
    };
    const std::string onceki = "{\"dare\":{\"sayac\":2}}";
    okumaYaz(kayit->onceki(), onceki);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        okumaYaz(kayit->dosya(), d.metin);
        const std::optional<json::Value> v = json::coz(d.metin);
        const bool okunur = v && v->is_object() && v->get_object().contains("dare")
                            && v->at("dare").is_object();
        const auto y = kayit->yukle([](json::Object&) { return true; });
        ASSERT_TRUE(y);
        EXPECT_EQ(y->ad, okunur ? u"veri.json"_s : u"veri.onceki.json"_s);
        if (okunur) {
            EXPECT_TRUE(y->belge == *v);
        }
        for (const QString& f : QDir(kayit->klasor()).entryList({u"veri.json.bozuk-*"_s}, QDir::Files))
            QFile::remove(kayit->klasor() + u'/' + f);
    }
}

// The store keeps the loaded objects for the whole run: they outlive the
// keeper and the rest of the document, are copied (a copy uses the same
// memory), changed and freed on several threads at once.
TEST_F(KaliciKayitOkumaTest, YuklenenNesnelerBelgedenVeIsParcaciklarindanBagimsiz)
{
    const std::string metin = buyukBelge(8000);
    const std::optional<json::Value> beklenen = json::coz(metin);
    ASSERT_TRUE(beklenen);
    okumaYaz(kayit->dosya(), metin);

    std::vector<json::Object> hesaplar;
    {
        auto y = kayit->yukle([&](json::Object& dare) {
            for (json::Value& v : dare["hesaplar"].get_array())
                hesaplar.push_back(std::move(v.get_object()));
            dare.erase("hesaplar");
            return true;
        });
        ASSERT_TRUE(y);
        kayit.reset();
    }
    const json::Array& asil = beklenen->at("dare").at("hesaplar").get_array();
    ASSERT_EQ(hesaplar.size(), asil.size());

    constexpr std::size_t isSayisi = 4;
    std::vector<std::thread> isler;
    std::vector<int> hatalar(isSayisi, 0);
    for (std::size_t t = 0; t < isSayisi; ++t) {
        isler.emplace_back([&, t] {
            std::vector<json::Object> kopyalar;
            for (std::size_t i = t; i < hesaplar.size(); i += isSayisi) {
                json::Object k = hesaplar[i];
                k["not"] = std::string(40, char('a' + t));
                k.erase("lines");
                kopyalar.push_back(std::move(k));
                if (kopyalar.size() > 100)
                    kopyalar.erase(kopyalar.begin(), kopyalar.begin() + 50);
                if (!(hesaplar[i] == asil[i].get_object()))
                    ++hatalar[t];
                // Every thread frees its own share of the originals.
                hesaplar[i] = json::Object();
            }
        });
    }
    for (std::thread& t : isler)
        t.join();
    for (std::size_t t = 0; t < isSayisi; ++t)
        EXPECT_EQ(hatalar[t], 0) << t;
}

// A store read through the keeper (items dropped as they are converted) is
// the store read from a whole decode.
TEST_F(KaliciKayitOkumaTest, DepoOkumasiButunCozumleAyni)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
    json::Object dare = DareStore::demo()->toJson();
    const auto liste = [&](const char* anahtar, int n, auto oge) {
        json::Array a;
        for (int i = 0; i < n; ++i)
            a.push_back(oge(std::to_string(i)));
        dare[anahtar] = std::move(a);
    };
    liste("musteriler", 40, [](const std::string& i) {
        return json::Object{{"id", "m" + i}, {"ad", "Can Demir " + i}, {"telefon", "0532 000 00 01"}, {"limit", 100000},
                            {"aktif", true}, {"kayitTarihi", "2024-10-15T13:46:18.097121"}};
    });
    liste("veresiye", 700, [](const std::string& i) {
        return json::Object{{"id", "d" + i}, {"musteriId", "m1"}, {"tarih", "2024-12-08T13:46:18.097"}, {"tur", "borc"},
                            {"tutar", 45000}, {"kasiyer", "Kerem"}, {"aciklama", "PS 3 hesabı"}};
    });
    liste("dareHareketleri", 900, [](const std::string& i) {
        return json::Object{{"id", "k" + i}, {"tarih", "2023-11-01T11:00:00.000"}, {"tur", "gider"}, {"tutar", -15000},
                            {"yontem", "nakit"}, {"kasiyer", "Kerem"}, {"aciklama", "Günlük"}, {"ref", nullptr}};
    });
    liste("stokHareketleri", 6000, [](const std::string& i) {
        return json::Object{{"id", "s" + i}, {"urunId", "kola"}, {"tarih", "2023-11-01T11:33:00.000"}, {"tur", "satis"},
                            {"adet", -1}, {"birimMaliyet", 2200}, {"kasiyer", "Kerem"}, {"aciklama", ""}, {"ref", "A-" + i}};
    });
    liste("hesaplar", 300, [](const std::string& i) {
        return json::Object{{"id", "A-" + i}, {"closedAt", "2023-11-01T11:33:00.000"}, {"total", 77000}};
    });
    const std::string metin = json::yaz(json::Object{{"program", "zelvanto PS Dare"}, {"dare", std::move(dare)}});
    okumaYaz(kayit->dosya(), metin);

    std::optional<json::Value> belge = json::coz(metin);
    ASSERT_TRUE(belge);
    const auto butun = DareStore::fromJson(std::move(belge->at("dare").get_object()));
    ASSERT_EQ(butun->stokHareketleri.size(), 6000);
    ASSERT_EQ(butun->veresiye.size(), 700);

    std::unique_ptr<DareStore> okunan;
    ASSERT_TRUE(kayit->yukle([&](json::Object& d) {
        okunan = DareStore::fromJson(std::move(d));
        return true;
    }));
    ASSERT_TRUE(okunan);
    EXPECT_EQ(json::yaz(okunan->toJson()), json::yaz(butun->toJson()));

    // The long ledgers taken as the file is read give the same store; so
    // does a file with an item they cannot stand for (it is read again
    // whole, and the store leaves that item out as it always did).
    const auto uzunListelerle = [&] {
        std::unique_ptr<DareStore> d;
        UzunListeler uzun;
        EXPECT_TRUE(kayit->yukle(
            [&](json::Object& dare) {
                d = DareStore::fromJson(std::move(dare), &uzun);
                return bool(d);
            },
            &uzun));
        return d ? json::yaz(d->toJson()) : std::string();
    };
    EXPECT_EQ(uzunListelerle(), json::yaz(butun->toJson()));

    std::string bozuk = metin;
    const std::size_t stok = bozuk.find("\"stokHareketleri\":[");
    ASSERT_NE(stok, std::string::npos);
    bozuk.insert(bozuk.find("},{", stok) + 2, "5,[],");
    okumaYaz(kayit->dosya(), bozuk);
    belge = json::coz(bozuk);
    ASSERT_TRUE(belge);
    const auto bozukButun = DareStore::fromJson(std::move(belge->at("dare").get_object()));
    ASSERT_EQ(bozukButun->stokHareketleri.size(), 6000);
    EXPECT_EQ(uzunListelerle(), json::yaz(bozukButun->toJson()));
    saat::serbest();
}

// What a save wrote reads back at start as the very same reals, also where
// a number runs across two reads of the file.
TEST_F(KaliciKayitOkumaTest, ReellerKaydedildigiGibiOkunur)
{
    json::Array reeller{1.1e33, 0.8589934592000001, 0.1, 12.5, -2.2250738585072014e-308};
    for (int i = 1; i < 60000; ++i)
        reeller.push_back(1.0 / double(i));
    json::Object belge{{"dare", json::Object{{"reeller", reeller}}}};
    okumaYaz(kayit->dosya(), json::yaz(belge));
    const auto y = kayit->yukle([](json::Object&) { return true; });
    ASSERT_TRUE(y);
    const auto& okunan = y->belge.at("dare").at("reeller").as_array();
    ASSERT_EQ(okunan.size(), reeller.size());
    std::size_t farkli = 0;
    for (std::size_t i = 0; i < okunan.size(); ++i)
        farkli += okunan[i].as_double() != reeller[i].as_double();
    EXPECT_EQ(farkli, 0u);
}
