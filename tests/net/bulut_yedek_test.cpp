// Cloud backups against the fake cloud: the format and its digest, the
// backup with its batches and failures, the planning after changes, the list
// of the account's backups and the restore.

#include "bulut_yardim.h"

#include "data/net/bulut_yedek.h"
#include "ortak/bellek_olcumu.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Text of `n` characters from the base64 alphabet, so that gzip can take it
// down to about 6 bits a character and no further.
std::string rastgeleMetin(std::size_t n, quint32 tohum)
{
    static constexpr char alfabe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QRandomGenerator r(tohum);
    std::string s(n, ' ');
    for (char& c : s)
        c = alfabe[r.bounded(64)];
    return s;
}

std::string anlikMetni(const QString& isletmeAdi, int masa, const std::string& dolgu = {},
                       const QString& kaydedildi = u"2026-12-15T10:00:00.000"_s)
{
    json::Object dare;
    json::Array masalar;
    for (int i = 0; i < masa; ++i)
        masalar.push_back(json::Object{{"id", i}, {"ad", json::str(u"Masa "_s + QString::number(i + 1))}});
    dare["masalar"] = std::move(masalar);
    dare["dolgu"] = boost::json::string_view(dolgu);
    json::Object o;
    o["program"] = "zelvanto PS Dare";
    o["kaydedildi"] = json::str(kaydedildi);
    o["dare"] = std::move(dare);
    o["ayarlar"] = json::Object{{"isletmeAdi", json::str(isletmeAdi)}};
    return json::yaz(json::Value(std::move(o)));
}

json::Object yedekNesnesi(const std::string& metin)
{
    const auto v = json::coz(metin);
    return v && v->is_object() ? v->get_object() : json::Object();
}

// The number of writes in each commit the fake received.
QList<int> commitYazilari(const SahteBulutSunucusu& s)
{
    QList<int> n;
    for (const auto& i : s.istekler)
        if (i.yol.endsWith(":commit")) {
            const json::Object govde = yedekNesnesi(i.govde.toStdString());
            n << int(json::jList(json::Okuyucu(govde)["writes"]).size());
        }
    return n;
}

class BulutYedekTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucu = std::make_unique<SahteBulutSunucusu>();
        bulut = std::make_unique<Bulut>(veri.path(), [this] { return BelgeMetni::tek(anlik); }, sunucu->adresler());
        bulut->koruma = std::make_shared<VeriKoruma>(anahtarlar.path());
        Bulut::Zamanlar z;
        z.baglantiMs = z.kisaMs = 3000;
        z.uzunMs = 30000; // the fake reads a batch of 8 MB slowly
        bulut->zamanlariAyarla(z);
        bulut->cihazId = u"kasa1"_s;
        anlik = anlikMetni(u"Çağ Salonu"_s, 3);
    }

    // Signed in with a token the fake knows, without the sign-in's own
    // backup and live send.
    void hesapla()
    {
        bulut->uid = u"u1"_s;
        bulut->eposta = eposta;
        bulut->yenileme = u"yenileme"_s;
        bulut->idToken = u"tok-u1"_s;
        bulut->tokenBitisi = saat::simdi().addSecs(3600);
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
    }

    std::optional<QString> yedekle(bool zorla = false)
    {
        return bekle<std::optional<QString>>([&](auto f) { bulut->yedekle(zorla, f); }, 30000);
    }

    QList<BulutYedegi> liste()
    {
        using S = std::pair<std::optional<QList<BulutYedegi>>, QString>;
        const S s = bekle<S>([&](auto f) {
            bulut->yedekler([f](const std::optional<QList<BulutYedegi>>& l, const QString& h) { f(S{l, h}); });
        });
        EXPECT_TRUE(s.first) << s.second.toStdString();
        return s.first.value_or(QList<BulutYedegi>{});
    }

    std::pair<std::optional<json::Object>, QString> indir(const BulutYedegi& y)
    {
        using S = std::pair<std::optional<json::Object>, QString>;
        return bekle<S>([&](auto f) {
            bulut->indir(y, [f](const std::optional<json::Object>& o, const QString& h) { f(S{o, h}); });
        }, 30000);
    }

    BulutYedegi buKasa()
    {
        for (const BulutYedegi& y : liste())
            if (y.buBilgisayar)
                return y;
        ADD_FAILURE() << "this register's backup is not listed";
        return {};
    }

    std::string anlik;
};

// --- the format -------------------------------------------------------------------

TEST(BulutYedekBicimi, TheDigestIsFnv1aOfDataAndSettingsInSignedHexWithTheUtf16Length)
{
    struct Durum
    {
        const char* ad;
        std::string anlik;
        QString ozet;
    };
    const std::vector<Durum> durumlar{
        {"empty store and settings, hash with its top bit set", R"({"dare":{},"ayarlar":{}})",
         u"-6ce722b2f98b9ecd-24"_s},
        {"the keys in the other order and a save time give the same text",
         R"({"kaydedildi":"2026-12-15T10:00:00.000","program":"x","ayarlar":{},"dare":{}})", u"-6ce722b2f98b9ecd-24"_s},
        {"Turkish letters and a four-byte character count in UTF-16 units",
         R"({"dare":{"masalar":[1,2]},"ayarlar":{"isletmeAdi":"Çağ Salonu 🎱"}})", u"-fb8954719d317d0-67"_s},
        {"both missing: nulls, a hash with its top bit clear", R"({"program":"x"})", u"692680b42c7e82dd-28"_s},
        {"one changed number changes it", R"({"dare":{"a":2},"ayarlar":{}})", u"-49ea9da9e3ee999a-29"_s},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Bulut::veriOzeti(yedekNesnesi(d.anlik)), d.ozet) << d.ad;
}

TEST(BulutYedekBicimi, PartsAreCutAtTheirLengthAndJoinBackToTheText)
{
    // Random bytes do not compress: gzip stores them, so the parts' text
    // grows with the input one step at a time and the length that fills
    // one part exactly is found by halving.
    auto b64Boyu = [](std::string_view s) {
        qsizetype n = 0;
        for (const std::string& p : Bulut::parcala(s))
            n += qsizetype(p.size());
        return n;
    };
    std::string kaynak(700'000, '\0');
    QRandomGenerator r(7);
    for (char& c : kaynak)
        c = char(r.bounded(256));
    std::size_t alt = 300'000, ust = kaynak.size();
    while (alt < ust) {
        const std::size_t orta = (alt + ust + 1) / 2;
        if (b64Boyu(std::string_view(kaynak).substr(0, orta)) <= Bulut::parcaBoyu)
            alt = orta;
        else
            ust = orta - 1;
    }
    const std::string tam = kaynak.substr(0, alt);
    ASSERT_EQ(b64Boyu(tam), Bulut::parcaBoyu) << "no input fills one part exactly";

    struct Durum
    {
        const char* ad;
        std::string metin;
        std::vector<std::size_t> boylar; // empty: only the round trip is checked
    };
    const std::vector<Durum> durumlar{
        {"exactly one part", tam, {std::size_t(Bulut::parcaBoyu)}},
        {"one byte more spills a last short part", kaynak.substr(0, alt + 1), {std::size_t(Bulut::parcaBoyu), 4}},
        {"a small document", anlikMetni(u"Çağ Salonu 🎱"_s, 40), {}},
        {"empty text", std::string(), {}},
    };
    for (const Durum& d : durumlar) {
        const std::vector<std::string> parcalar = Bulut::parcala(d.metin);
        ASSERT_FALSE(parcalar.empty()) << d.ad;
        if (!d.boylar.empty()) {
            std::vector<std::size_t> boylar;
            for (const std::string& p : parcalar)
                boylar.push_back(p.size());
            EXPECT_EQ(boylar, d.boylar) << d.ad;
        }
        // A standard gzip member (magic bytes, deflate) in standard base64.
        EXPECT_EQ(parcalar.front().substr(0, 4), "H4sI") << d.ad;
        QString hata;
        const std::optional<std::string> geri = Bulut::birlestir(parcalar, &hata);
        ASSERT_TRUE(geri) << d.ad << ": " << hata.toStdString();
        EXPECT_TRUE(*geri == d.metin) << d.ad;
    }
}

TEST(BulutYedekBicimi, JoiningRefusesWhatIsNotAWholeBackupOrInflatesPastTheLimit)
{
    const std::vector<std::string> iyi = Bulut::parcala(anlikMetni(u"Salon"_s, 5));
    std::string b64 = iyi.front();
    const std::vector<std::string> bomba = Bulut::parcala(std::string(4 << 20, '0'));
    struct Durum
    {
        const char* ad;
        std::vector<std::string> parcalar;
        qint64 sinir;
    };
    const std::vector<Durum> durumlar{
        {"not base64", {"H4sI!!!!"}, Bulut::yedekAcikSiniri},
        {"cut short", {b64.substr(0, b64.size() / 2 / 4 * 4)}, Bulut::yedekAcikSiniri},
        {"base64 of something else", {"aGVsbG8gd29ybGQ="}, Bulut::yedekAcikSiniri},
        {"bytes after the gzip member", {b64.substr(0, b64.size() - b64.size() % 4), "AAAA"}, Bulut::yedekAcikSiniri},
        {"4 MB of zeros against a 1 MB limit", bomba, 1 << 20},
        {"no parts", {}, Bulut::yedekAcikSiniri},
    };
    for (const Durum& d : durumlar) {
        QString hata;
        EXPECT_FALSE(Bulut::birlestir(d.parcalar, &hata, d.sinir)) << d.ad;
        EXPECT_FALSE(hata.isEmpty()) << d.ad;
    }
    EXPECT_TRUE(Bulut::birlestir(bomba, nullptr, 5 << 20)) << "the same within a larger limit";
}

// --- the snapshot read as a stream --------------------------------------------------

// The stream's output and summary for a text given in slices of `dilim`
// bytes (0: whole).
struct AkisSonucu
{
    bool okundu = false;
    bool tekrar = false;
    bool anlik = false;
    std::string metin;
    QString ozet, isletmeAdi;
    qint64 masaSayisi = 0;
};

AkisSonucu akistan(std::string_view metin, std::size_t dilim)
{
    AkisSonucu s;
    bulut_yedek::AnlikAkisi akis([&s](std::string_view p) { s.metin.append(p); });
    bool yazildi = true;
    const std::size_t adim = dilim == 0 ? std::max<std::size_t>(metin.size(), 1) : dilim;
    for (std::size_t i = 0; yazildi && i < metin.size(); i += adim)
        yazildi = akis.yaz(metin.substr(i, adim));
    s.okundu = yazildi && akis.bitir();
    s.tekrar = akis.tekrarliAnahtar();
    s.anlik = akis.anlikMi();
    if (s.anlik) {
        s.ozet = akis.ozet();
        s.isletmeAdi = akis.isletmeAdi();
        s.masaSayisi = akis.masaSayisi();
    }
    return s;
}

TEST(BulutAnlikAkisi, WritesWhatDecodingAndWritingAgainGivesAndTheSameSummary)
{
    struct Durum
    {
        const char* ad;
        std::string metin;
        bool anlik; // an object with an object under "dare"
    };
    const std::vector<Durum> durumlar{
        {"spacing everywhere, the keeper's order",
         " {\n  \"program\" : \"zelvanto PS Dare\",\r\n\t\"kaydedildi\":\"2026-12-15T10:00:00.000\" ,\n"
         "  \"dare\" : { \"masalar\" : [ {\"id\" : 1 , \"ad\":\"Masa 1\"} , { } , [ ] ] ,\"bos\":{ }} ,\n"
         "  \"ayarlar\" : { \"isletmeAdi\" : \"Çağ Salonu 🎱\" , \"x\" : [ 1 , 2 ] }\n}\n ",
         true},
        {"escapes written as json::yaz writes them",
         R"({"dare":{"a":"\u00e7\/\"\\\n\r\t\b\f\u0001\u001f\u007f","b\u0041\"":"\ud83c\udfb1"},"ayarlar":{"isletmeAdi":"A\"B\\C\u00e7"}})",
         true},
        {"numbers read from their own text",
         R"({"dare":{"n":[0,-0,1.50,1e3,1E+3,-2.5e-3,0.1,123456789012345678,18446744073709551615,
            -9223372036854775808,9223372036854775808,1e400,-1e400,12.000000000000000000001,4.35,0.30000000000000004]},
            "ayarlar":{}})",
         true},
        {"settings before the store, and other keys between",
         R"({"ayarlar":{"isletmeAdi":"Önce"},"x":[1,{"dare":{}}],"dare":{"masalar":[1,2,3,4]},"y":null})", true},
        {"no settings: the digest takes null", R"({"dare":{"masalar":{"a":1}},"kaydedildi":"x"})", true},
        {"a business name that is not text, stations that are no list",
         R"({"dare":{"masalar":"yok","ic":{"masalar":[1]}},"ayarlar":{"isletmeAdi":5,"ic":{"isletmeAdi":"x"}}})", true},
        {"settings that are not an object", R"({"dare":{},"ayarlar":[true,false,null]})", true},
        {"a store that is not an object", R"({"dare":[],"ayarlar":{}})", false},
        {"no store", R"({"ayarlar":{"isletmeAdi":"x"}})", false},
        {"not an object", R"([{"dare":{}}])", false},
        {"a bare text", R"("dare")", false},
    };
    for (const Durum& d : durumlar) {
        const std::optional<json::Value> v = json::coz(d.metin);
        ASSERT_TRUE(v) << d.ad;
        const std::string beklenen = json::yaz(*v);
        for (std::size_t dilim : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(64)}) {
            const AkisSonucu s = akistan(d.metin, dilim);
            ASSERT_TRUE(s.okundu) << d.ad << ", slices of " << dilim;
            EXPECT_FALSE(s.tekrar) << d.ad;
            EXPECT_TRUE(s.metin == beklenen) << d.ad << ", slices of " << dilim << "\n" << s.metin << "\n" << beklenen;
            ASSERT_EQ(s.anlik, d.anlik) << d.ad;
            if (!d.anlik)
                continue;
            const json::Object& o = v->get_object();
            EXPECT_EQ(s.ozet, Bulut::veriOzeti(o)) << d.ad << ", slices of " << dilim;
            const json::Okuyucu ayarlar{json::Okuyucu(o)["ayarlar"]};
            EXPECT_EQ(s.isletmeAdi, ayarlar["isletmeAdi"].is_string() ? json::jStr(ayarlar["isletmeAdi"]) : QString())
                << d.ad;
            const json::Value& masalar = json::Okuyucu(json::Okuyucu(o)["dare"])["masalar"];
            EXPECT_EQ(s.masaSayisi, masalar.is_array() ? qint64(masalar.get_array().size()) : 0) << d.ad;
        }
    }
}

TEST(BulutAnlikAkisi, StopsWhereDecodingFailsAndAtAKeyTwiceInAnObject)
{
    std::string cokAnahtar = R"({"dare":{"ic":{)";
    for (int i = 0; i < 40; ++i)
        cokAnahtar += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ',';
    cokAnahtar += R"("k17":0}},"ayarlar":{}})";
    std::string derin(300, '[');
    derin += std::string(300, ']');
    struct Durum
    {
        const char* ad;
        std::string metin;
        bool tekrar;
    };
    const std::vector<Durum> durumlar{
        {"the store twice", R"({"dare":{"a":1},"ayarlar":{},"dare":{"a":2}})", true},
        {"a key twice deep inside", R"({"dare":{"h":[{"x":{"a":1,"b":2,"a":3}}]}})", true},
        {"a key twice among forty", cokAnahtar, true},
        {"the same key in two objects is no repeat", R"({"dare":{"a":{"a":1},"b":{"a":1}},"ayarlar":{"a":1}} x)", false},
        {"cut short", R"({"dare":{"a":[1,2)", false},
        {"two values", R"({"dare":{}} {})", false},
        {"a trailing comma", R"({"dare":{},})", false},
        {"a comment", R"({"dare":{}/*x*/})", false},
        {"deeper than 256 levels", derin, false},
        {"empty", "", false},
    };
    for (const Durum& d : durumlar) {
        if (!d.tekrar) {
            EXPECT_FALSE(json::coz(d.metin)) << d.ad << ": decoding takes it";
        }
        for (std::size_t dilim : {std::size_t(0), std::size_t(1), std::size_t(5)}) {
            const AkisSonucu s = akistan(d.metin, dilim);
            EXPECT_FALSE(s.okundu) << d.ad << ", slices of " << dilim;
            EXPECT_EQ(s.tekrar, d.tekrar) << d.ad << ", slices of " << dilim;
            EXPECT_FALSE(s.anlik) << d.ad;
        }
    }
}

// --- the backup -------------------------------------------------------------------

TEST_F(BulutYedekTest, ABackupWritesPartsDeviceAndBusinessAndRestoresToTheSameDocument)
{
    hesapla();
    EXPECT_EQ(yedekle(), std::nullopt);
    EXPECT_FALSE(bulut->yedekleniyor);
    EXPECT_FALSE(bulut->yedekHatasi);
    EXPECT_EQ(bulut->sonYedek, saat::simdi());
    EXPECT_EQ(bulut->sonOzet, Bulut::veriOzeti(yedekNesnesi(anlik)));
    EXPECT_EQ(commitYazilari(*sunucu), (QList<int>{3}));

    const json::Object cihaz = sunucu->cozulmus(u"isletmeler/u1/kasalar/kasa1"_s);
    const json::Okuyucu c(cihaz);
    EXPECT_EQ(json::jStr(c["cihaz"]), u"Dare"_s);
    EXPECT_EQ(json::jStr(c["isletmeAdi"]), u"Çağ Salonu"_s);
    EXPECT_EQ(json::jInt(c["parcaSayisi"]), 1);
    EXPECT_EQ(json::jInt(c["masaSayisi"]), 3);
    EXPECT_EQ(json::jStr(c["surum"]), u"zelvanto PS Dare"_s);
    EXPECT_EQ(json::jTarihN(c["guncelleme"]), saat::simdi());
    const QString set = json::jStr(c["parcaSeti"]);
    ASSERT_TRUE(sunucu->alanlar(u"isletmeler/u1/kasalar/kasa1/"_s + set + u"/p0"_s)) << set.toStdString();
    const json::Object isletmeBelgesi = sunucu->cozulmus(u"isletmeler/u1"_s);
    const json::Okuyucu isletme(isletmeBelgesi);
    EXPECT_EQ(json::jStr(isletme["isletmeAdi"]), u"Çağ Salonu"_s);
    EXPECT_EQ(json::jStr(isletme["eposta"]), eposta);
    EXPECT_EQ(json::jTarihN(isletme["sonGuncelleme"]), saat::simdi());

    const auto [belge, hata] = indir(buKasa());
    ASSERT_TRUE(belge) << hata.toStdString();
    EXPECT_EQ(json::yaz(json::Value(*belge)), anlik);
}

// The snapshot the keeper gives may be spaced or hold a key twice; what is
// uploaded is always the compact text of what decoding it gives, in the
// same parts, batched as before.
TEST_F(BulutYedekTest, TheUploadedPartsAreThoseOfTheDecodedSnapshotWrittenCompact)
{
    hesapla();
    const auto aralikli = [](const std::string& metin) { return json::yaz(*json::coz(metin), 3); };
    struct Durum
    {
        const char* ad;
        std::string anlik;
        QList<int> commitler;
    };
    const std::vector<Durum> durumlar{
        {"a small spaced snapshot with escapes",
         aralikli(anlikMetni(u"Çağ \"Salonu\" \\ 🎱"_s, 4, "a\x01\n\tb")), {3}},
        {"twelve parts, spaced", aralikli(anlikMetni(u"Çağ Salonu"_s, 3, rastgeleMetin(8'420'000, 5))), {11, 3}},
        {"a key twice: the last one counts",
         R"({"program":"x","dare":{"masalar":[1],"masalar":[1,2]},"ayarlar":{"isletmeAdi":"Eski","isletmeAdi":"Yeni"}})",
         {3}},
    };
    for (const Durum& d : durumlar) {
        anlik = d.anlik;
        sunucu->istekler.clear();
        ASSERT_EQ(yedekle(true), std::nullopt) << d.ad;
        EXPECT_EQ(commitYazilari(*sunucu), d.commitler) << d.ad;
        const json::Value v = *json::coz(anlik);
        EXPECT_EQ(bulut->sonOzet, Bulut::veriOzeti(v.get_object())) << d.ad;

        const json::Object cihaz = sunucu->cozulmus(u"isletmeler/u1/kasalar/kasa1"_s);
        const json::Okuyucu c(cihaz);
        const json::Okuyucu ayarlar{json::Okuyucu(v)["ayarlar"]};
        EXPECT_EQ(json::jStr(c["isletmeAdi"]), json::jStr(ayarlar["isletmeAdi"])) << d.ad;
        EXPECT_EQ(json::jInt(c["masaSayisi"]),
                  qint64(json::jList(json::Okuyucu(json::Okuyucu(v)["dare"])["masalar"]).size()))
            << d.ad;
        const std::vector<std::string> beklenen = Bulut::parcala(json::yaz(v));
        ASSERT_EQ(json::jInt(c["parcaSayisi"]), qint64(beklenen.size())) << d.ad;
        const QString set = json::jStr(c["parcaSeti"]);
        for (std::size_t i = 0; i < beklenen.size(); ++i) {
            const json::Object p = sunucu->cozulmus(u"isletmeler/u1/kasalar/kasa1/"_s + set + u"/p"_s + QString::number(i));
            EXPECT_TRUE(json::Okuyucu(p)["veri"].is_string() && json::jStr(json::Okuyucu(p)["veri"]).toStdString() == beklenen[i])
                << d.ad << ", part " << i;
        }
    }
}

using bellek_olcumu::tepeKb;
using bellek_olcumu::tepeSifirla;

// A large store's backup reads its snapshot as a stream and sends the
// batches as they are made: the memory it takes stays far under the
// snapshot's size (its text and its tree held whole were a dozen times it).
TEST_F(BulutYedekTest, ABackupOfALargeSnapshotNeverHoldsItsTextOrItsTreeWhole)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    // 48 MB of spaced JSON made as it is asked for, never held.
    constexpr int hesapSayisi = 260'000;
    const auto akim = [](const BelgeMetni::Yazici& yaz) {
        if (!yaz("{\n  \"program\": \"zelvanto PS Dare\",\n  \"dare\": {\n    \"masalar\": [1, 2, 3],\n    \"hesaplar\": [\n"))
            return false;
        std::string h;
        for (int i = 0; i < hesapSayisi; ++i) {
            h.clear();
            h += i == 0 ? "      " : ",\n      ";
            h += "{ \"id\": \"h" + std::to_string(i) + "\", \"masa\": " + std::to_string(i % 40)
                 + ", \"satirlar\": [ { \"urun\": \"Çay\", \"adet\": " + std::to_string(i % 7 + 1)
                 + ", \"fiyat\": 12.5 }, { \"urun\": \"Tost\", \"adet\": 1, \"fiyat\": " + std::to_string(40 + i % 9)
                 + ".25 } ], \"not\": \"Kasa kapanışında sayıldı\" }";
            if (!yaz(h))
                return false;
        }
        return yaz("\n    ]\n  },\n  \"ayarlar\": { \"isletmeAdi\": \"Büyük Salon\" }\n}\n");
    };
    BelgeMetni belge;
    belge.akim = akim;
    const std::size_t boy = belge.boyut();
    ASSERT_GT(boy, std::size_t(45) << 20);

    bulut = std::make_unique<Bulut>(veri.path(), [belge] { return belge; }, sunucu->adresler());
    bulut->koruma = std::make_shared<VeriKoruma>(anahtarlar.path());
    Bulut::Zamanlar z;
    z.baglantiMs = z.kisaMs = 3000;
    z.uzunMs = 30000;
    bulut->zamanlariAyarla(z);
    bulut->cihazId = u"kasa1"_s;
    hesapla();
    ASSERT_TRUE(tepeSifirla()) << "the peak cannot be set back here";
    const qint64 once = tepeKb();
    ASSERT_EQ(yedekle(true), std::nullopt);
    const qint64 artis = (tepeKb() - once) * 1024;
    EXPECT_LT(artis, qint64(boy / 2)) << "the backup's peak rose " << artis / 1048576 << " MiB for a snapshot of "
                                      << boy / 1048576 << " MiB";
    const json::Object cihaz = sunucu->cozulmus(u"isletmeler/u1/kasalar/kasa1"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(cihaz)["isletmeAdi"]), u"Büyük Salon"_s);
    EXPECT_EQ(json::jInt(json::Okuyucu(cihaz)["masaSayisi"]), 3);
    EXPECT_GE(json::jInt(json::Okuyucu(cihaz)["parcaSayisi"]), 1);
}

TEST_F(BulutYedekTest, AnUnchangedDigestSkipsTheBackupUnlessForced)
{
    hesapla();
    ASSERT_EQ(yedekle(), std::nullopt);
    struct Adim
    {
        const char* ad;
        std::string anlik;
        bool zorla;
        int commitler; // after the step
    };
    const std::vector<Adim> adimlar{
        {"only the save time changed", anlikMetni(u"Çağ Salonu"_s, 3, {}, u"2026-12-15T11:00:00.000"_s), false, 1},
        {"forced", anlikMetni(u"Çağ Salonu"_s, 3), true, 2},
        {"a station more", anlikMetni(u"Çağ Salonu"_s, 4), false, 3},
        {"again unchanged", anlikMetni(u"Çağ Salonu"_s, 4), false, 3},
    };
    for (const Adim& a : adimlar) {
        anlik = a.anlik;
        bulut->yedekBekliyor = true;
        EXPECT_EQ(yedekle(a.zorla), std::nullopt) << a.ad;
        EXPECT_EQ(sunucu->commitSayisi, a.commitler) << a.ad;
        EXPECT_FALSE(bulut->yedekBekliyor) << a.ad;
    }
}

TEST_F(BulutYedekTest, FailuresGiveTheirSentencesAndKeepTheBackupPending)
{
    const QString izin = u"Bulut izin vermedi (güvenlik kuralları yüklenmemiş olabilir)."_s;
    const QString internet = u"İnternet yok; bağlantı gelince yedeklenecek."_s;
    struct Durum
    {
        const char* ad;
        std::function<void(SahteBulutSunucusu&)> ariza;
        std::function<QString(const Bulut&)> metin;
        bool gunlukte;
    };
    const std::vector<Durum> durumlar{
        {"the store refuses the write", [](SahteBulutSunucusu& s) { s.commitReddet(1, u"PERMISSION_DENIED"_s); },
         [&](const Bulut&) { return izin; }, false},
        {"another service error", [](SahteBulutSunucusu& s) { s.commitReddet(1, u"INTERNAL"_s); },
         [](const Bulut& b) { return b.hesapHatasi(u"INTERNAL"_s); }, false},
        {"the connection drops", [](SahteBulutSunucusu& s) { s.govdeYarida(1); },
         [&](const Bulut&) { return internet; }, true},
    };
    for (const Durum& d : durumlar) {
        hesapla();
        bulut->yedekHatasi.reset();
        bulut->sonYedek.reset();
        gunlukSatirlari.clear();
        d.ariza(*sunucu);
        EXPECT_EQ(yedekle(true), d.metin(*bulut)) << d.ad;
        EXPECT_EQ(bulut->yedekHatasi, d.metin(*bulut)) << d.ad;
        EXPECT_TRUE(bulut->yedekBekliyor) << d.ad;
        EXPECT_FALSE(bulut->yedekleniyor) << d.ad;
        EXPECT_FALSE(bulut->sonYedek) << d.ad;
        const bool gunlukte = std::any_of(gunlukSatirlari.begin(), gunlukSatirlari.end(),
                                          [](const QString& s) { return s.contains(u"yedek hatası"_s); });
        EXPECT_EQ(gunlukte, d.gunlukte) << d.ad;
    }
    bulut->cikisYap();
    EXPECT_EQ(yedekle(true), u"Bulut hesabına giriş yapılmadı."_s);
}

TEST_F(BulutYedekTest, ARefusalAfterTheFirstBatchLeavesThePreviousBackupRestorable)
{
    hesapla();
    const std::string kucuk = anlik;
    ASSERT_EQ(yedekle(), std::nullopt);

    // Twelve parts: the first batch closes before the part that would pass
    // the batch limit; the device and business documents go in the last.
    anlik = anlikMetni(u"Çağ Salonu"_s, 3, rastgeleMetin(8'420'000, 3));
    const std::size_t parcaSayisi = Bulut::parcala(anlik).size();
    ASSERT_EQ(parcaSayisi, 12u);
    sunucu->istekler.clear();
    sunucu->commitReddet(2, u"UNAVAILABLE"_s);
    ASSERT_TRUE(yedekle());
    EXPECT_EQ(commitYazilari(*sunucu), (QList<int>{11, 3}));

    BulutYedegi y = buKasa();
    EXPECT_EQ(y.parcaSayisi, 1);
    auto [belge, hata] = indir(y);
    ASSERT_TRUE(belge) << hata.toStdString();
    EXPECT_TRUE(json::yaz(json::Value(*belge)) == kucuk);

    // The retry writes the same set again and names it at its end.
    ASSERT_EQ(yedekle(), std::nullopt);
    y = buKasa();
    EXPECT_EQ(y.parcaSayisi, 12);
    std::tie(belge, hata) = indir(y);
    ASSERT_TRUE(belge) << hata.toStdString();
    EXPECT_TRUE(json::yaz(json::Value(*belge)) == anlik);
}

TEST_F(BulutYedekTest, ARestoreRefusesTamperedMissingOrOverlongBackupsAndReadsTheOlderForm)
{
    hesapla();
    ASSERT_EQ(yedekle(), std::nullopt);
    const BulutYedegi y = buKasa();
    const QString parca = u"isletmeler/u1/kasalar/kasa1/"_s + y.parcaSeti + u"/p0"_s;
    const json::Object parcaBelgesi = sunucu->cozulmus(parca);
    const QString asil = json::jStr(json::Okuyucu(parcaBelgesi)["veri"]);
    const QString bozuk = u"Yedek bozuk ya da eksik; geri yüklenemedi."_s;

    struct Durum
    {
        const char* ad;
        std::function<void(BulutYedegi&)> degistir;
    };
    const std::vector<Durum> durumlar{
        {"a character of a part changed",
         [&](BulutYedegi&) {
             QString v = asil;
             v[10] = v[10] == u'A' ? u'B' : u'A';
             sunucu->belgeKoy(parca, json::Object{{"veri", Bulut::_metin(v)}});
         }},
        {"a part missing", [&](BulutYedegi&) { sunucu->belgeler.erase(parca); }},
        {"a count past the limit", [](BulutYedegi& e) { e.parcaSayisi = int(Bulut::yedekParcaSiniri) + 1; }},
        {"no parts", [](BulutYedegi& e) { e.parcaSayisi = 0; }},
    };
    for (const Durum& d : durumlar) {
        BulutYedegi e = y;
        sunucu->belgeKoy(parca, json::Object{{"veri", Bulut::_metin(asil)}});
        d.degistir(e);
        const auto [belge, hata] = indir(e);
        EXPECT_FALSE(belge) << d.ad;
        EXPECT_EQ(hata, bozuk) << d.ad;
    }

    // A backup of an older build: no set named, no SHA-256, parts under
    // "parcalar".
    const std::vector<std::string> eski = Bulut::parcala(R"({"dare":{"masalar":[]},"ayarlar":{}})");
    sunucu->belgeKoy(u"isletmeler/u1/kasalar/eski"_s,
                     BulutAlanlari().ekle("isletmeAdi", json::Value("Eski")).ekle("parcaSayisi", json::Value(1)).alanlar());
    sunucu->belgeKoy(u"isletmeler/u1/kasalar/eski/parcalar/p0"_s,
                     json::Object{{"veri", Bulut::_metin(QString::fromStdString(eski.front()))}});
    BulutYedegi e;
    for (const BulutYedegi& x : liste())
        if (x.id == u"eski"_s)
            e = x;
    ASSERT_EQ(e.parcaSayisi, 1);
    const auto [belge, hata] = indir(e);
    ASSERT_TRUE(belge) << hata.toStdString();
    EXPECT_EQ(json::yaz(json::Value(*belge)), R"({"dare":{"masalar":[]},"ayarlar":{}})");
}

TEST_F(BulutYedekTest, TheListReadsOneFirstPageNewestFirstWithUndatedLast)
{
    hesapla();
    for (int i = 0; i < 60; ++i) {
        BulutAlanlari a;
        a.ekle("isletmeAdi", json::Value("Salon"));
        if (i != 3)
            a.ekle("guncelleme", Tarih::yerel(2026, 1, 1).addSecs(i * 60));
        a.ekle("parcaSayisi", i == 5 ? json::Value("iki") : json::Value(2));
        sunucu->belgeKoy(u"isletmeler/u1/kasalar/k%1"_s.arg(i, 2, 10, QChar(u'0')), a.alanlar());
    }
    const QList<BulutYedegi> l = liste();
    ASSERT_EQ(l.size(), 50);
    EXPECT_EQ(l.front().id, u"k49"_s);
    EXPECT_EQ(l.back().id, u"k03"_s) << "no time sorts last";
    EXPECT_TRUE(std::is_sorted(l.begin(), l.end() - 1, [](const BulutYedegi& a, const BulutYedegi& b) {
        return *b.tarih < *a.tarih;
    }));
    for (const BulutYedegi& y : l) {
        EXPECT_EQ(y.parcaSayisi, y.id == u"k05"_s ? 0 : 2) << y.id.toStdString();
        EXPECT_FALSE(y.buBilgisayar);
    }
}

// --- planning -----------------------------------------------------------------------

// The planned single-shot timers of the link, by interval.
QList<int> planlar(const Bulut& b)
{
    QList<int> l;
    for (const QTimer* t : b.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (t->isActive() && t->isSingleShot())
            l << t->interval();
    std::sort(l.begin(), l.end());
    return l;
}

TEST_F(BulutYedekTest, ChangesPlanOneBackupAndOneLiveSendAfterTheLastStart)
{
    struct Durum
    {
        const char* ad;
        std::optional<int> yedekOnce, canliOnce; // seconds before the first change
        QList<int> degisiklikler;                // seconds after the first change
        QList<int> planlar;                      // live and backup, sorted
    };
    const std::vector<Durum> durumlar{
        {"changes at 0, 3 and 10 s after a start at 0", 0, 0, {0, 3, 10}, {30'000, 30'000}},
        {"a change 40 s after the last start", 40, 40, {0}, {5'000, 5'000}},
        {"nothing started yet in this run", std::nullopt, std::nullopt, {0}, {5'000, 5'000}},
        {"27 s after: never under 5 s", 27, 12, {0}, {5'000, 18'000}},
    };
    for (const Durum& d : durumlar) {
        auto b = std::make_unique<Bulut>(veri.path(), [] { return BelgeMetni::tek("{}"); }, sunucu->adresler());
        b->uid = u"u1"_s;
        b->yenileme = u"r"_s;
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        if (d.yedekOnce)
            b->yedekBaslangici = saat::simdi().addSecs(-*d.yedekOnce);
        if (d.canliOnce)
            b->sonCanli = saat::simdi().addSecs(-*d.canliOnce);
        int onceki = 0;
        for (int sn : d.degisiklikler) {
            saat::ilerletSn(sn - onceki);
            onceki = sn;
            b->degisti();
        }
        EXPECT_EQ(planlar(*b), d.planlar) << d.ad;
        EXPECT_TRUE(b->yedekBekliyor) << d.ad;
    }

    auto b = std::make_unique<Bulut>(veri.path(), [] { return BelgeMetni::tek("{}"); }, sunucu->adresler());
    b->degisti();
    EXPECT_TRUE(planlar(*b).isEmpty()) << "not signed in";
    b->uid = u"u1"_s;
    b->yenileme = u"r"_s;
    b->bildirimIsaretleniyor = true;
    b->degisti();
    EXPECT_TRUE(planlar(*b).isEmpty()) << "while notifications are marked";
    EXPECT_FALSE(b->yedekBekliyor);
}

TEST_F(BulutYedekTest, ABackupAskedForWhileOneRunsReturnsAtOnceAndIsPlannedAfterIt)
{
    hesapla();
    sunucu->gecBas(400);
    std::optional<std::optional<QString>> ilk, ikinci;
    bulut->yedekle(true, [&](const std::optional<QString>& s) { ilk = s; });
    bulut->yedekle(false, [&](const std::optional<QString>& s) { ikinci = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikinci.has_value(); }, 2000));
    EXPECT_EQ(*ikinci, std::nullopt);
    EXPECT_FALSE(ilk.has_value()) << "the second returned before the first ended";
    EXPECT_TRUE(bulut->yedekBekliyor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilk.has_value(); }, 10000));
    EXPECT_EQ(*ilk, std::nullopt);
    EXPECT_EQ(sunucu->commitSayisi, 1);
    EXPECT_TRUE(bulut->yedekBekliyor);
    EXPECT_TRUE(planlar(*bulut).contains(30'000)) << "the listener planned the next backup";
}

// The account is switched while a backup's last batch waits for its answer:
// the old account's finished job must leave the new account's digest and
// time alone, so the new account gets its own backup of the same data.
TEST_F(BulutYedekTest, ABackupThatEndsAfterTheAccountChangedLeavesTheNewAccountToBackUp)
{
    hesapla();
    sunucu->hesapEkle(u"ikinci@ornek.com"_s, u"sifre456"_s, u"u2"_s);
    std::optional<std::optional<QString>> eski;
    bulut->yedekle(true, [&](const std::optional<QString>& s) { eski = s; });
    // The device document has been read: the next answer is the commit's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->sayi("GET", "/kasalar/kasa1") >= 1; }, 5000));
    sunucu->gecBas(1500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->commitSayisi == 1; }, 10000));
    ASSERT_FALSE(eski.has_value());

    bulut->cikisYap();
    ASSERT_EQ(girisYap(*bulut, u"ikinci@ornek.com"_s, u"sifre456"_s), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eski.has_value(); }, 10000));
    EXPECT_TRUE(eski->has_value()) << "the old account's backup is not this account's";
    EXPECT_FALSE(bulut->sonOzet) << "the old account's digest was taken for the new one";
    EXPECT_FALSE(bulut->sonYedek);
    EXPECT_TRUE(bulut->yedekBekliyor);
    EXPECT_FALSE(bulut->yedekleniyor);
    EXPECT_FALSE(planlar(*bulut).isEmpty()) << "the new account's backup is planned";

    // The new account's own backup is not skipped as unchanged.
    EXPECT_EQ(yedekle(), std::nullopt);
    EXPECT_EQ(sunucu->commitSayisi, 2);
    EXPECT_TRUE(sunucu->alanlar(u"isletmeler/u2/kasalar/kasa1"_s));
    EXPECT_TRUE(bulut->sonOzet);
}

} // namespace
