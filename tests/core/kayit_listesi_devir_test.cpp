// What a long list hands to the data file's change log: applied in turn to
// the text the log last had, every hand-over gives the list as it stands,
// and the hand-over copies no record that was only appended (a large
// import appends its records over many turns; the save takes them in one).

#include "data/kayit_listesi.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A record that counts its copies.
struct DevirKalemi
{
    int no = 0;
    QString ad;

    static inline int kopya = 0;

    DevirKalemi() = default;
    DevirKalemi(int n, QString a) : no(n), ad(std::move(a)) {}
    DevirKalemi(const DevirKalemi& o) : no(o.no), ad(o.ad) { ++kopya; }
    DevirKalemi& operator=(const DevirKalemi& o)
    {
        no = o.no;
        ad = o.ad;
        ++kopya;
        return *this;
    }
    DevirKalemi(DevirKalemi&&) noexcept = default;
    DevirKalemi& operator=(DevirKalemi&&) noexcept = default;

    json::Object toJson() const { return json::Object{{"no", no}, {"ad", ad.toStdString()}}; }
};

using DevirListesi = KayitListesi<DevirKalemi>;

std::string kalemMetni(const DevirKalemi& k) { return json::yaz(json::Value(k.toJson())); }

// The change log's view of the list: the text of each item by its running
// position.
struct DevirAynasi
{
    std::map<std::size_t, std::string> ogeler;

    void uygula(const ListeDegisikligi& d)
    {
        if (d.butunMu) {
            ogeler.clear();
            const std::optional<json::Value> v = json::coz(d.butun);
            ASSERT_TRUE(v && v->is_array()) << d.butun;
            std::size_t k = d.taban;
            for (const json::Value& o : v->get_array())
                ogeler[k++] = json::yaz(o);
            return;
        }
        ogeler.erase(ogeler.begin(), ogeler.lower_bound(d.taban));
        for (const auto& [k, m] : d.degisen) {
            ASSERT_TRUE(ogeler.contains(k)) << k;
            ogeler[k] = m;
        }
        for (std::size_t i = 0; i < d.eklenen.size(); ++i) {
            ASSERT_FALSE(ogeler.contains(d.ekBasi + i)) << d.ekBasi + i;
            ogeler[d.ekBasi + i] = d.eklenen[i];
        }
    }
};

struct DevirDurumu
{
    DevirListesi l;
    DevirAynasi ayna;
    std::size_t taban = 0; // running position of the list's first item

    DevirDurumu()
    {
        std::vector<DevirKalemi> okunan;
        for (int i = 0; i < 10; ++i)
            okunan.emplace_back(i, QStringLiteral("eski %1").arg(i));
        l.ata(std::move(okunan));
        // As read from the data file: the log holds it as it is.
        l.kaydedildiSay();
        for (qsizetype i = 0; i < l.size(); ++i)
            ayna.ogeler[std::size_t(i)] = kalemMetni(l[i]);
    }
    void ekle(int n)
    {
        for (int i = 0; i < n; ++i) {
            const int no = 1000 + int(l.size()) + int(taban);
            l.ekle(DevirKalemi(no, QStringLiteral("yeni %1").arg(no)));
        }
    }
    void tut(qsizetype n)
    {
        if (l.size() > n)
            taban += std::size_t(l.size() - n);
        l.enYenileriTut(n);
    }

    // Hands over, with `sonra` run between the hand-over and the making of
    // its text (the text is made on a worker, while the window goes on);
    // the records copied by the hand-over itself.
    int devret(const std::function<void()>& sonra = {})
    {
        const int once = DevirKalemi::kopya;
        ListeDegisikligi d = l.degisiklikAl();
        const int kopya = DevirKalemi::kopya - once;
        std::map<std::size_t, std::string> beklenen;
        for (qsizetype i = 0; i < l.size(); ++i)
            beklenen[taban + std::size_t(i)] = kalemMetni(l[i]);
        if (sonra)
            sonra();
        d.metneCevir();
        ayna.uygula(d);
        EXPECT_EQ(ayna.ogeler, beklenen);
        return kopya;
    }
};

} // namespace

TEST(KayitListesiDevri, EklenenlerDevirdeKopyalanmaz)
{
    const struct
    {
        const char* ad;
        std::function<void(DevirDurumu&)> adimlar;
    } durumlar[] = {
        {"yalnız ekleme",
         [](DevirDurumu& s) {
             s.ekle(1000);
             EXPECT_EQ(s.devret(), 0);
             s.ekle(3);
             EXPECT_EQ(s.devret(), 0);
             EXPECT_EQ(s.devret(), 0);
         }},
        {"eklenen sonra düzenlendi",
         [](DevirDurumu& s) {
             s.ekle(20);
             s.l.duzenle(12).ad = QStringLiteral("düzeltildi");
             s.l.degistir(25, DevirKalemi(7, QStringLiteral("yerine")));
             EXPECT_EQ(s.devret(), 2);
         }},
        {"eski kayıt değişti, yenisi eklendi",
         [](DevirDurumu& s) {
             s.l.degistir(3, DevirKalemi(3, QStringLiteral("değişti")));
             s.ekle(50);
             EXPECT_EQ(s.devret(), 1);
         }},
        {"baştan atıldı, eklenenlerin bir kısmıyla",
         [](DevirDurumu& s) {
             s.ekle(10);
             s.tut(5);
             EXPECT_EQ(s.devret(), 0);
         }},
        {"birkaç kez baştan atıldı",
         [](DevirDurumu& s) {
             s.ekle(10);
             s.tut(18);
             s.l.duzenle(16).ad = QStringLiteral("kalan yeni");
             s.ekle(3);
             s.tut(6);
             EXPECT_EQ(s.devret(), 1);
             s.ekle(4);
             s.tut(2);
             EXPECT_EQ(s.devret(), 0);
         }},
        {"devirden sonra değişen eklenen",
         [](DevirDurumu& s) {
             s.ekle(5);
             // The text made later is the record as it was handed over.
             EXPECT_EQ(s.devret([&s] { s.l.duzenle(11).ad = QStringLiteral("sonra"); }), 0);
             const std::string beklenen = kalemMetni(s.l[11]);
             EXPECT_EQ(s.devret(), 1);
             EXPECT_EQ(s.ayna.ogeler[11], beklenen);
         }},
        {"ortadan silindi: bütün liste gider",
         [](DevirDurumu& s) {
             s.ekle(5);
             s.l.sil(2);
             s.ekle(2);
             EXPECT_EQ(s.devret(), int(s.l.size()));
             s.ekle(4);
             EXPECT_EQ(s.devret(), 0);
         }},
        {"yeniden verildi",
         [](DevirDurumu& s) {
             s.ekle(5);
             s.l.ata(std::vector<DevirKalemi>{DevirKalemi(1, QStringLiteral("bir")), DevirKalemi(2, QStringLiteral("iki"))});
             s.taban = 0;
             s.ekle(2);
             EXPECT_EQ(s.devret(), 4);
             s.ekle(6);
             EXPECT_EQ(s.devret(), 0);
         }},
        {"boşaltıldı",
         [](DevirDurumu& s) {
             s.ekle(5);
             s.l.temizle();
             s.taban = 0;
             s.ekle(1);
             EXPECT_EQ(s.devret(), 1);
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DevirDurumu s;
        d.adimlar(s);
    }
}

// A list copied (a store copied for a report) hands over its own changes.
TEST(KayitListesiDevri, KopyaKendiEklediklerini)
{
    DevirDurumu s;
    s.ekle(3);
    DevirDurumu kopya;
    kopya.l = s.l;
    kopya.ayna = s.ayna;
    kopya.ekle(2);
    s.ekle(1);
    EXPECT_EQ(s.devret(), 0);
    EXPECT_EQ(kopya.devret(), 0);
    EXPECT_EQ(s.l.size(), 14);
    EXPECT_EQ(kopya.l.size(), 15);
}
