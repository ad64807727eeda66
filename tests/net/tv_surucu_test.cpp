// The TV driver choice, the brand guess, the support levels and the
// network wake with its targets, packets and passes (sent to sockets of
// the test on loopback).

#include "core/dare_test_yardim.h"
#include "data/tv/lg_surucu.h"
#include "data/tv/samsung_surucu.h"
#include "data/tv/sony_surucu.h"
#include "data/tv/tv_surucu.h"
#include "ortak/kosul_bekle.h"

#include <QTest>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dare_test::q;

namespace {

AgCihazKaydi tvKaydi(const char* marka, const char* anahtar, const char* uretici = "", const char* model = "",
                const char* ad = "")
{
    AgCihazKaydi k;
    k.ip = q("10.0.0.20");
    k.masaId = q("m1");
    k.tvMarka = q(marka);
    k.tvAnahtar = q(anahtar);
    k.uretici = q(uretici);
    k.model = q(model);
    k.cihazAdi = q(ad);
    k.tvMac = q("aa:bb:cc:dd:ee:ff");
    return k;
}

} // namespace

TEST(TvMarkaTest, GuessFollowsTheOrderOfTheRules)
{
    struct Durum
    {
        const char* uretici;
        const char* model;
        const char* ad;
        TvMarka beklenen;
    } const durumlar[] = {
        {"LG Electronics", "", "", TvMarka::lg},
        {"", "", "[LG] webOS TV OLED55", TvMarka::lg},
        {"", "OLG55X", "", TvMarka::diger},
        {"", "LG", "", TvMarka::lg},
        {"Vestel", "Android TV", "", TvMarka::diger},
        {"TCL", "", "", TvMarka::android},
        {"Samsung", "Bravia", "", TvMarka::sony},
        {"", "", "Tizen TV", TvMarka::samsung},
        {"MStar", "Android", "", TvMarka::diger},
        {"Arçelik", "", "", TvMarka::android},
        {"ARCELIK", "", "", TvMarka::android},
        {"", "", "", TvMarka::diger},
        {"Hisense", "VIDAA", "", TvMarka::diger},
        {"", "Mi TV P1", "", TvMarka::android},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.uretici) + "|" + d.model + "|" + d.ad);
        EXPECT_EQ(tv_marka::tahmin(q(d.uretici), q(d.model), q(d.ad)), d.beklenen);
    }
    // A chosen brand wins over the guess; an unknown name falls back to it.
    EXPECT_EQ(tvMarkasi(tvKaydi("sony", "", "LG Electronics")), TvMarka::sony);
    EXPECT_EQ(tvMarkasi(tvKaydi("Sony", "", "LG Electronics")), TvMarka::lg);
    EXPECT_EQ(tv_marka::adindan(q("diger")), TvMarka::diger);
    EXPECT_EQ(tv_marka::adindan(q("")), std::nullopt);
}

TEST(TvSurucuTest, DriverAndLevelByBrandKeyAndPairing)
{
    struct Durum
    {
        const char* marka;
        const char* anahtar;
        bool eslesme;
        TvSurucu::Tur tur;
        TvSeviye seviye;
    } const durumlar[] = {
        {"lg", "", false, TvSurucu::Tur::yok, TvSeviye::yok},
        {"lg", "", true, TvSurucu::Tur::lg, TvSeviye::yok},
        {"lg", "k", false, TvSurucu::Tur::lg, TvSeviye::orta},
        {"samsung", "", false, TvSurucu::Tur::yok, TvSeviye::yok},
        {"samsung", "", true, TvSurucu::Tur::samsung, TvSeviye::yok},
        {"samsung", "t", false, TvSurucu::Tur::samsung, TvSeviye::temel},
        {"sony", "", false, TvSurucu::Tur::sony, TvSeviye::yok},
        {"sony", "psk", false, TvSurucu::Tur::sony, TvSeviye::temel},
        {"android", "x", true, TvSurucu::Tur::yok, TvSeviye::yok},
        {"diger", "x", true, TvSurucu::Tur::yok, TvSeviye::yok},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.marka) + " " + d.anahtar + (d.eslesme ? " eslesme" : ""));
        const AgCihazKaydi k = tvKaydi(d.marka, d.anahtar);
        const auto s = TvSurucu::kayittan(k, d.eslesme);
        EXPECT_EQ(s->tur(), d.tur);
        EXPECT_EQ(s->ip, k.ip);
        if (auto* m = dynamic_cast<MarkaSurucusu*>(s.get())) {
            EXPECT_EQ(m->anahtar, k.tvAnahtar);
            EXPECT_EQ(m->mac, k.tvMac);
        }
        EXPECT_EQ(tvSeviyesi(k, false), d.seviye);
        EXPECT_EQ(tvSeviyesi(k, true), TvSeviye::tam);
    }
}

TEST(TvSurucuTest, NoOpDriverKeepsTheBaseAnswers)
{
    YokSurucu s(q("10.0.0.20"));
    QStringList cevaplar;
    const auto al = [&](const std::optional<QString>& h) { cevaplar << h.value_or(q("-")); };
    s.ac(al);
    s.kapat(al);
    s.hdmi(2, al);
    s.uygulamayiAc(al);
    s.bildirim(q("x"), al);
    s.dene(al);
    s.ondekiUygulama(al);
    EXPECT_EQ(cevaplar, (QStringList{5, TvSurucu::desteklenmiyor} << u"Bu TV türü ağdan yönetilemiyor."_s << u"-"_s));
}

TEST(TvUyandirmaTest, TargetsAndPackets)
{
    EXPECT_EQ(tv::uyandirmaHedefleri(q("192.168.1.40"), {q("192.168.1.5"), q("10.8.0.2"), q("127.0.0.1"), q("fe80::1")}),
              (QStringList{q("255.255.255.255"), q("192.168.1.40"), q("192.168.1.255"), q("10.8.0.255")}));
    EXPECT_EQ(tv::uyandirmaHedefleri(q(""), {}), QStringList{q("255.255.255.255")});
    EXPECT_EQ(tv::uyandirmaHedefleri(q("tv.local"), {}), (QStringList{q("255.255.255.255"), q("tv.local")}));

    struct Durum
    {
        const char* mac;
        int paket;
    } const durumlar[] = {
        {"aa:bb:cc:dd:ee:ff,11-22-33-44-55-66", 2}, {"", 0}, {"aa:bb:cc:dd:ee", 0},
        {"aabbccddeeff, zz", 1},                   {"aa:bb:cc:dd:ee:ff:00", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mac);
        const QList<QByteArray> l = tv::uyandirmaPaketleri(q(d.mac));
        ASSERT_EQ(l.size(), d.paket);
        for (const QByteArray& p : l) {
            EXPECT_EQ(p.size(), 102);
            EXPECT_TRUE(p.startsWith(QByteArray(6, char(0xFF))));
        }
    }
    const QList<QByteArray> iki = tv::uyandirmaPaketleri(q("aa:bb:cc:dd:ee:ff,11-22-33-44-55-66"));
    EXPECT_EQ(iki[1].mid(6, 6), QByteArray::fromHex("112233445566"));
    EXPECT_EQ(iki[1].right(6), QByteArray::fromHex("112233445566"));
}

TEST(TvUyandirmaTest, ThreePassesOfEveryPacketToEachPort)
{
    QUdpSocket p9, p7;
    ASSERT_TRUE(p9.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(p7.bind(QHostAddress::LocalHost, 0));
    const tv::Portlar eski = tv::portlar();
    const tv::Sureler eskiSure = tv::sureler();
    tv::portlar().uyandirma = {p9.localPort(), p7.localPort()};
    tv::portlar().yerelAdresler = QStringList{};
    tv::sureler().uyandirmaArasi = std::chrono::milliseconds(100);

    std::optional<std::optional<QString>> cevap;
    QElapsedTimer t;
    t.start();
    agdanUyandir(q("aa:bb:cc:dd:ee:ff,11-22-33-44-55-66"), q("127.0.0.1"), [&](const auto& h) { cevap = h; });
    kosul_bekle::bekle([&] { return cevap.has_value(); });
    EXPECT_GE(t.elapsed(), 300) << "each of the three passes is followed by its pause";
    EXPECT_EQ(*cevap, std::nullopt);
    QTest::qWait(50);
    for (QUdpSocket* s : {&p9, &p7}) {
        QList<QByteArray> gelen;
        while (s->hasPendingDatagrams())
            gelen << s->receiveDatagram().data();
        ASSERT_EQ(gelen.size(), 6);
        EXPECT_EQ(gelen[0].mid(6, 6), QByteArray::fromHex("aabbccddeeff"));
        EXPECT_EQ(gelen[1].mid(6, 6), QByteArray::fromHex("112233445566"));
    }

    // Nothing usable: the sentence, and no socket at all.
    cevap.reset();
    agdanUyandir(q("aa:bb"), q("127.0.0.1"), [&](const auto& h) { cevap = h; });
    ASSERT_TRUE(cevap.has_value());
    EXPECT_EQ(*cevap, u"TV'nin ağ adresi bilinmiyor; bir kez \"Bağlantıyı dene\" yapılmalı."_s);
    QTest::qWait(50);
    EXPECT_FALSE(p9.hasPendingDatagrams());

    tv::portlar() = eski;
    tv::sureler() = eskiSure;
}

TEST(TvSurucuTest, LgPowerOnIsTheNetworkWake)
{
    LgSurucu s(q("10.0.0.20"), q("k"), q(""));
    std::optional<QString> cevap;
    s.ac([&](const std::optional<QString>& h) { cevap = h; });
    EXPECT_EQ(cevap, u"TV'nin ağ adresi bilinmiyor; bir kez \"Bağlantıyı dene\" yapılmalı."_s);
}
