// The venue questionnaire: its shape, defaults and how answers are read.

#include "features/shell/tercih_sorulari.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tercih_sorulari;

namespace {

const Soru& soru(const char* anahtar)
{
    for (const Soru& s : tercihSorulari())
        if (s.anahtar == QLatin1String(anahtar))
            return s;
    throw std::runtime_error(anahtar);
}

} // namespace

TEST(ShellTercih, SorularKonulariIleBloklarHalinde)
{
    const QList<Soru>& l = tercihSorulari();
    ASSERT_EQ(l.size(), 43);
    int sayilar[4] = {};
    QSet<QString> anahtarlar;
    for (int i = 0; i < l.size(); ++i) {
        ++sayilar[int(l[i].konu)];
        if (i > 0) {
            EXPECT_LE(int(l[i - 1].konu), int(l[i].konu)) << "topics stay in blocks";
        }
        anahtarlar.insert(l[i].anahtar);
        // Choice questions have options and no unit; numbers have a unit.
        EXPECT_EQ(l[i].tur == SoruTuru::secmeli, !l[i].secenekler.isEmpty()) << l[i].anahtar.toStdString();
        EXPECT_EQ(l[i].tur == SoruTuru::sayi, !l[i].birim.isEmpty()) << l[i].anahtar.toStdString();
    }
    EXPECT_EQ(sayilar[0], 16);
    EXPECT_EQ(sayilar[1], 12);
    EXPECT_EQ(sayilar[2], 8);
    EXPECT_EQ(sayilar[3], 7);
    EXPECT_EQ(anahtarlar.size(), 43);

    // Every question has a default, in the questions' order, that suits it.
    const json::Object& v = varsayilanCevaplar();
    ASSERT_EQ(v.size(), 43u);
    int i = 0;
    for (const auto& [k, deger] : v) {
        const Soru& s = l[i++];
        EXPECT_EQ(json::qstr(std::string_view(k)), s.anahtar);
        if (s.tur == SoruTuru::secmeli) {
            EXPECT_TRUE(secenekEtiketi(s, deger).has_value()) << s.anahtar.toStdString();
        } else if (s.tur == SoruTuru::sayi) {
            EXPECT_TRUE(sayiCevabi(deger).has_value()) << s.anahtar.toStdString();
        } else {
            EXPECT_TRUE(deger.is_string());
        }
    }
}

TEST(ShellTercih, CevapYoksaVarsayilan)
{
    const json::Object bos;
    const json::Value tur = cevap(bos, QStringLiteral("tur"));
    EXPECT_EQ(secenekEtiketi(soru("tur"), tur), u"Sadece PlayStation");
    EXPECT_EQ(sayiCevabi(cevap(bos, QStringLiteral("kapasite"))), 40);
    EXPECT_EQ(json::jStr(cevap(bos, QStringLiteral("saat"))), u"12:00 – 02:00");
    EXPECT_TRUE(cevap(bos, QStringLiteral("boyleBirSoruYok")).is_null());
    EXPECT_EQ(secenekEtiketi(soru("indirim"), cevap(bos, QStringLiteral("indirim"))), u"Evet, en fazla %10");
    EXPECT_EQ(secenekEtiketi(soru("otopark"), cevap(bos, QStringLiteral("otopark"))), u"Yok");
}

TEST(ShellTercih, KayitliCevapAnahtaraGoreOkunur)
{
    json::Object t;
    t["tur"] = "d";            // a code no option of "tur" has
    t["otopark"] = "d";        // valid here
    t["kapasite"] = "çok";     // not a number
    t["ps5"] = 9;
    const json::Value tur = cevap(t, QStringLiteral("tur"));
    EXPECT_EQ(json::jStr(tur), u"d");
    EXPECT_FALSE(secenekEtiketi(soru("tur"), tur).has_value());
    EXPECT_EQ(secenekEtiketi(soru("otopark"), cevap(t, QStringLiteral("otopark"))), u"Yakında otopark var");
    EXPECT_FALSE(sayiCevabi(cevap(t, QStringLiteral("kapasite"))).has_value());
    EXPECT_EQ(sayiCevabi(cevap(t, QStringLiteral("ps5"))), 9);
}

TEST(ShellTercih, KonuMetinleri)
{
    EXPECT_EQ(konuBasligi(Konu::donanim), u"Donanım");
    EXPECT_EQ(konuAciklamasi(Konu::duzen), u"Modüller bu cevaplara göre açılır.");
    EXPECT_EQ(soru("aile").kullanim, u"Cafe sayfası ve \"Aile dostu\" filtresi");
}
