// The error reporter and the update check against the fake cloud: what a
// report carries and what never leaves the venue, how many a run sends,
// the hooks chained to whoever was there before, the version record read
// for each kind of installation, and the sentence the user sees for each
// way the check can fail.

#include "sahte_bulut.h"

#include "core/izleme.h"
#include "core/saat.h"
#include "ortak/kosul_bekle.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IzlemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        eski = Izleme::ayar();
        Izleme::sifirla();
        Izleme::kuruluSurumAyarla(u"1.4.2+g7c1"_s);
        Izleme::ayar().platform = {u"linux"_s, false, false};
        Izleme::ayar().baglantiMs = 1500;
        Izleme::ayar().basMs = 1500;
    }
    void TearDown() override
    {
        Izleme::sifirla();
        Izleme::ayar() = eski;
        saat::serbest();
    }

    void sunucuKur(SahteBulutSunucusu::Tur tur = SahteBulutSunucusu::Tur::http)
    {
        sunucu = std::make_unique<SahteBulutSunucusu>(tur);
        sunucu->hesapsizAcik << u"ayar/surumler"_s;
        Izleme::ayar().belgeTabani =
            sunucu->taban() + u"/v1/projects/"_s + SahteBulutSunucusu::projeId + u"/databases/(default)/documents"_s;
        // The store picks the id of a report itself.
        sunucu->ozelYanit = [](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
            if (i.yontem == "POST" && i.yol.endsWith("/hataKayitlari"))
                return std::pair{200, "{}"_ba};
            return std::nullopt;
        };
    }

    QList<json::Object> raporlar() const
    {
        QList<json::Object> l;
        for (const auto& i : sunucu->istekler)
            if (i.yontem == "POST" && i.yol.endsWith("/hataKayitlari")) {
                const auto v = json::coz(i.govde.toStdString());
                l << json::jMap(json::Okuyucu(v ? *v : json::yok())["fields"]);
            }
        return l;
    }
    static QString alan(const json::Object& o, std::string_view ad, std::string_view tur = "stringValue")
    {
        return json::jStr(json::Okuyucu(json::Okuyucu(o)[ad])[tur]);
    }

    // Waits for this many reports (with `ms`, at most that long: to see
    // that none comes), then a little more for any stray one.
    QList<json::Object> raporlariBekle(qsizetype sayi, int ms = -1)
    {
        (void)kosul_bekle::bekle([&] { return raporlar().size() >= sayi; }, ms);
        QTest::qWait(300);
        return raporlar();
    }

    void surumKaydiKoy(const QString& windows, const QString& son, const std::optional<QString>& masaustu)
    {
        json::Object ic;
        const auto dizge = [](const QString& s) {
            json::Object o;
            o["stringValue"] = json::str(s);
            return o;
        };
        ic["windows"] = dizge(windows);
        ic["son"] = dizge(son);
        if (masaustu)
            ic["masaustu"] = dizge(*masaustu);
        json::Object harita;
        harita["fields"] = std::move(ic);
        json::Object ps;
        ps["mapValue"] = std::move(harita);
        json::Object alanlar;
        alanlar["PS"] = std::move(ps);
        sunucu->belgeKoy(u"ayar/surumler"_s, std::move(alanlar));
    }

    using Denetim = std::pair<std::optional<YeniSurum>, std::optional<QString>>;
    Denetim denetle()
    {
        std::optional<Denetim> sonuc;
        QObject baglam;
        Izleme::guncellemeDenetle(&baglam, [&](const std::optional<YeniSurum>& y, const std::optional<QString>& h) {
            sonuc.emplace(y, h);
        });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(Denetim{});
    }

    Izleme::Ayar eski;
    std::unique_ptr<SahteBulutSunucusu> sunucu;
};

} // namespace

// --- masking --------------------------------------------------------------------------------

TEST(IzlemeTemizle, PersonalDataIsMaskedWhateverWayItIsWritten)
{
    const struct
    {
        QString girdi, beklenen;
    } durumlar[] = {
        {u"ali.veli+kasa@ornek.com.tr yazamadı"_s, u"[eposta] yazamadı"_s},
        {u"authorization: Bearer eyJhbGciOi.x-y_z tamam"_s, u"authorization: [anahtar] tamam"_s},
        {u"müşteri 5321234567 bulunamadı"_s, u"müşteri [sayi] bulunamadı"_s},
        {u"masa 123456 ve sürüm 1.4.2"_s, u"masa 123456 ve sürüm 1.4.2"_s},
        // Phones and bank accounts written in groups are numbers all the same.
        {u"tel: 0532 123 45 67."_s, u"tel: [sayi]."_s},
        {u"tel (0532) 123-45-67 arayın"_s, u"tel [sayi] arayın"_s},
        {u"IBAN TR12 0006 1005 1978 6457 8413 26 hatalı"_s, u"IBAN TR[sayi] hatalı"_s},
        {u"hesap 12.345.678"_s, u"hesap [sayi]"_s},
        // Short groups stay: a time, a table number, a version.
        {u"12:30 masa 4 - 6 kişi, sürüm 2.10.3"_s, u"12:30 masa 4 - 6 kişi, sürüm 2.10.3"_s},
        {u"/home/aysel/.local/share/zelvanto/veri.json"_s, u"[kullanici]/.local/share/zelvanto/veri.json"_s},
        {u"C:\\Users\\Mehmet\\AppData\\Roaming"_s, u"C:[kullanici]\\AppData\\Roaming"_s},
        {u"/Users/can/Library"_s, u"[kullanici]/Library"_s},
        {u"\\Users\\can yok"_s, u"[kullanici] yok"_s},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(Izleme::temizle(c.girdi), c.beklenen) << c.girdi.toStdString();
}

// --- reporting ----------------------------------------------------------------------------------

TEST_F(IzlemeTest, NothingIsReportedBeforeStart)
{
    sunucuKur();
    Izleme::hata(u"açılıştan önce"_s);
    EXPECT_TRUE(raporlariBekle(1, 8000).isEmpty());
    EXPECT_TRUE(Izleme::gorulen().isEmpty());
}

TEST_F(IzlemeTest, TwentyDifferentMessagesARunAndEachOnce)
{
    sunucuKur();
    Izleme::baslat();
    Izleme::kuruluSurumAyarla(u"1.4.2+g7c1"_s);
    // Messages that differ only in personal data are one message.
    Izleme::hata(u"müşteri 5321234567 yok"_s, u"#0 yigin"_s);
    Izleme::hata(u"müşteri 0532 999 88 77 yok"_s);
    Izleme::hata(u"ayse@ornek.com girişi"_s);
    Izleme::hata(u"veli@baska.net girişi"_s);
    Izleme::hata(u"/home/ali/dosya açılamadı"_s);
    Izleme::hata(u"/home/veli/dosya açılamadı"_s);
    // Failures of the network never leave.
    Izleme::hata(AgHatasi(AgHatasi::Tur::soket, "Connection refused"));
    Izleme::hata(AgHatasi(AgHatasi::Tur::http, "HTTP 502"));
    Izleme::hata(AgHatasi(AgHatasi::Tur::zamanAsimi, "timed out"));
    Izleme::hata(AgHatasi(AgHatasi::Tur::tls, "handshake failed"));
    for (Izleme::HataTuru t : {Izleme::HataTuru::soket, Izleme::HataTuru::http, Izleme::HataTuru::zamanAsimi,
                               Izleme::HataTuru::tls})
        Izleme::hata(u"ağ"_s, std::nullopt, t);
    for (int i = 4; i <= 21; ++i)
        Izleme::hata(std::runtime_error("hata " + std::to_string(i)));

    const QList<json::Object> r = raporlariBekle(20);
    ASSERT_EQ(r.size(), 20);
    QStringList mesajlar;
    for (const auto& o : r)
        mesajlar << alan(o, "mesaj");
    // The reports go out side by side and may arrive in any order.
    for (const QString& m : {u"müşteri [sayi] yok"_s, u"[eposta] girişi"_s, u"[kullanici]/dosya açılamadı"_s,
                             u"hata 20"_s})
        EXPECT_TRUE(mesajlar.contains(m)) << m.toStdString();
    EXPECT_FALSE(mesajlar.contains(u"hata 21"_s)) << "the twenty-first different message";

    const json::Object& ilk = r[mesajlar.indexOf(u"müşteri [sayi] yok"_s)];
    std::vector<std::string> adlar;
    for (const auto& a : ilk)
        adlar.emplace_back(a.key());
    EXPECT_EQ(adlar, (std::vector<std::string>{"urun", "surum", "platform", "mesaj", "yigin", "zaman"}));
    EXPECT_EQ(alan(ilk, "urun"), u"PS");
    EXPECT_EQ(alan(ilk, "surum"), u"1.4.2+g7c1");
    EXPECT_EQ(alan(ilk, "platform"), u"linux");
    EXPECT_EQ(alan(ilk, "yigin"), u"#0 yigin");
    EXPECT_EQ(alan(r[mesajlar.indexOf(u"hata 20"_s)], "yigin"), u"");
    EXPECT_EQ(alan(ilk, "zaman", "timestampValue"), u"2026-12-15T07:00:00.000Z");
    // Without the key: these documents need no account and no key.
    for (const auto& i : sunucu->istekler)
        EXPECT_FALSE(i.sorgu.contains("key=")) << i.sorgu.toStdString();
}

TEST_F(IzlemeTest, LongTextsAreCutAndAFailedSendIsNotRetried)
{
    sunucuKur();
    Izleme::baslat();
    Izleme::hata(QString(600, u'm'), QString(5000, u'y'));
    auto r = raporlariBekle(1);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(alan(r[0], "mesaj"), QString(500, u'm'));
    EXPECT_EQ(alan(r[0], "yigin"), QString(3000, u'y'));

    // Refused by the store: swallowed, not tried again, still counted.
    sunucu->ozelYanit = {};
    sunucu->hataVer(500, "{}", 1);
    Izleme::hata(u"reddedilen"_s);
    kosul_bekle::bekle([&] { return sunucu->istekler.size() == 2; });
    QTest::qWait(300);
    EXPECT_EQ(sunucu->istekler.size(), 2);
    Izleme::hata(u"reddedilen"_s);
    QTest::qWait(300);
    EXPECT_EQ(sunucu->istekler.size(), 2);
    EXPECT_EQ(Izleme::gorulen().size(), 2);
}

namespace {
QStringList gecenler;
void kaydedici(QtMsgType, const QMessageLogContext&, const QString& m)
{
    gecenler << m;
}
} // namespace

TEST_F(IzlemeTest, CriticalMessagesGoThroughTheHandlerBeforeAndAreReported)
{
    sunucuKur();
    gecenler.clear();
    qInstallMessageHandler(kaydedici);
    Izleme::baslat();
    Izleme::baslat(); // twice: still one link in the chain
    qCritical("çizim hatası 1234567");
    qWarning("yalnız uyarı");
    const QLoggingCategory ssl("qt.network.ssl");
    qCCritical(ssl, "handshake failed");
    const QLoggingCategory soket("qt.network.socket");
    qCCritical(soket, "connection refused");
    qInstallMessageHandler(nullptr);

    EXPECT_EQ(gecenler, (QStringList{u"çizim hatası 1234567"_s, u"yalnız uyarı"_s, u"handshake failed"_s,
                                      u"connection refused"_s}));
    const auto r = raporlariBekle(1);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(alan(r[0], "mesaj"), u"çizim hatası [sayi]");
}

// --- versions ----------------------------------------------------------------------------------

TEST(IzlemeSurum, VersionsCompareByTheirFirstThreeNumbers)
{
    const struct
    {
        QString a, b;
        int isaret;
    } durumlar[] = {
        {u"1.2.10"_s, u"1.2.9"_s, 1},      {u"1.3"_s, u"1.3.0"_s, 0},        {u"2.0.0+45"_s, u"2.0.0+12"_s, 0},
        {u"1.2.x"_s, u"1.2.0"_s, 0},       {u"1.2.3.9"_s, u"1.2.3"_s, 0},    {u"1.10"_s, u"1.9"_s, 1},
        {u"1.4.2"_s, u"1.5.0"_s, -1},      {u"2"_s, u"1.99.99"_s, 1},        {u""_s, u"0.0.0"_s, 0},
        {u"1.4.2+5.6"_s, u"1.4.2"_s, 0},   {u"0.9.1"_s, u"0.10.0"_s, -1},
    };
    for (const auto& c : durumlar) {
        const int s = Izleme::surumKarsilastir(c.a, c.b);
        EXPECT_EQ((s > 0) - (s < 0), c.isaret) << c.a.toStdString() << " / " << c.b.toStdString();
    }
}

TEST(IzlemeSurum, TheRecordIsReadForEachKindOfInstallation)
{
    const izleme::Platform masaustu{u"windows"_s, true, false}, magaza{u"windows"_s, true, true},
        digeri{u"linux"_s, false, false};
    const QByteArray tam =
        R"({"fields":{"PS":{"mapValue":{"fields":{"windows":{"stringValue":"1.6.0"},"son":{"stringValue":"1.7.0"},)"
        R"("masaustu":{"stringValue":"https://zelvanto.com/dare.exe"}}}}}})";
    const QByteArray windowsBos =
        R"({"fields":{"PS":{"mapValue":{"fields":{"windows":{"stringValue":""},"son":{"stringValue":"1.7.0"}}}}}})";
    const struct
    {
        const char* ad;
        QByteArray govde;
        izleme::Platform p;
        std::optional<QString> surum, adres;
    } durumlar[] = {
        {"desktop", tam, masaustu, u"1.6.0"_s, u"https://zelvanto.com/dare.exe"_s},
        {"store, whatever the record says", tam, magaza, u"1.6.0"_s, izleme::magazaGuncellemeleri},
        {"not Windows: the general newest, no installer", tam, digeri, u"1.7.0"_s, u""_s},
        {"empty windows field", windowsBos, masaustu, u"1.7.0"_s, u""_s},
        {"no other product's entry", R"({"fields":{"QR":{"mapValue":{}}}})", masaustu, {}, {}},
        {"fields of the wrong type", R"({"fields":{"PS":{"mapValue":{"fields":7}}}})", masaustu, {}, {}},
        {"not newer", R"({"fields":{"PS":{"mapValue":{"fields":{"son":{"stringValue":"1.4.2+99"}}}}}})", digeri, {}, {}},
    };
    for (const auto& c : durumlar) {
        const auto k = izleme::surumKaydiOku(c.govde, u"PS"_s, c.p);
        ASSERT_TRUE(k) << c.ad;
        const auto y = izleme::yeniSurumBul(*k, u"1.4.2"_s, c.p);
        EXPECT_EQ(y.has_value(), c.surum.has_value()) << c.ad;
        if (y && c.surum) {
            EXPECT_EQ(y->surum, *c.surum) << c.ad;
            EXPECT_EQ(y->adres, *c.adres) << c.ad;
        }
    }
    for (const QByteArray& bozuk : {"nope"_ba, "{\"fields\":"_ba, "\xff\xfe{}"_ba})
        EXPECT_FALSE(izleme::surumKaydiOku(bozuk, u"PS"_s, masaustu)) << bozuk.toStdString();
}

TEST_F(IzlemeTest, TheUsersCheckNamesEachFailure)
{
    sunucuKur();
    surumKaydiKoy(u""_s, u"1.5.0"_s, u"https://zelvanto.com/dare.exe"_s);

    QList<YeniSurum> duyurulan;
    QObject dinleyici;
    QObject::connect(&Izleme::yeniSurumBildirimi(), &SurumBildirici::degisti, &dinleyici, [&] {
        if (const auto& y = Izleme::yeniSurumBildirimi().deger())
            duyurulan << *y;
    });
    Denetim d = denetle();
    ASSERT_TRUE(d.first);
    EXPECT_EQ(d.first->surum, u"1.5.0");
    EXPECT_EQ(d.first->adres, u"") << "no Windows installer off Windows";
    EXPECT_FALSE(d.second);
    ASSERT_EQ(duyurulan.size(), 1) << "the banner is told first";
    // The request goes without the key and without an account.
    EXPECT_FALSE(sunucu->istekler.back().sorgu.contains("key="));
    EXPECT_TRUE(sunucu->istekler.back().yetki.isEmpty());

    surumKaydiKoy(u""_s, u"1.4.2"_s, std::nullopt);
    d = denetle();
    EXPECT_FALSE(d.first);
    EXPECT_FALSE(d.second) << "up to date";
    EXPECT_EQ(duyurulan.size(), 1);

    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"down"_s));
    EXPECT_EQ(denetle().second, u"Sürüm bilgisi alınamadı (sunucu 503). Biraz sonra yeniden dene.");

    sunucu->ozelYanit = [](const SahteBulutSunucusu::GelenIstek&) -> std::optional<std::pair<int, QByteArray>> {
        return std::pair{200, "<html>bakım</html>"_ba};
    };
    d = denetle();
    ASSERT_TRUE(d.second);
    EXPECT_TRUE(d.second->startsWith(u"Sürüm bilgisi alınamadı: "_s)) << d.second->toStdString();
    sunucu->ozelYanit = {};

    sunucu->gecBas(4000);
    EXPECT_EQ(denetle().second, Izleme::zamanindaCevapYok);

    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
    const quint16 port = kapali.serverPort();
    kapali.close();
    Izleme::ayar().belgeTabani = u"http://127.0.0.1:"_s + QString::number(port) + u"/v1"_s;
    EXPECT_EQ(denetle().second, Izleme::baglantiYok);

    // An address that is neither secure nor this machine is never asked.
    Izleme::ayar().belgeTabani = u"http://zelvanto.com/v1"_s;
    d = denetle();
    EXPECT_FALSE(d.first);
    EXPECT_TRUE(d.second);
}

TEST_F(IzlemeTest, AnUntrustedCertificateIsAFailedSecureConnection)
{
    sunucuKur(SahteBulutSunucusu::Tur::https);
    surumKaydiKoy(u"1.5.0"_s, u""_s, std::nullopt);
    EXPECT_EQ(denetle().second, Izleme::guvenliBaglantiYok);

    // The silent check swallows it and answers nothing.
    std::optional<std::optional<YeniSurum>> sessiz;
    QObject baglam;
    Izleme::yeniSurum(&baglam, [&](const std::optional<YeniSurum>& y) { sessiz = y; });
    kosul_bekle::bekle([&] { return sessiz.has_value(); });
    EXPECT_FALSE(*sessiz);
}

TEST_F(IzlemeTest, TheSilentCheckComparesWithTheFullInstalledVersion)
{
    sunucuKur();
    surumKaydiKoy(u""_s, u"1.4.3"_s, std::nullopt);
    std::optional<std::optional<YeniSurum>> sonuc;
    QObject baglam;
    Izleme::yeniSurum(&baglam, [&](const std::optional<YeniSurum>& y) { sonuc = y; });
    kosul_bekle::bekle([&] { return sonuc.has_value(); });
    ASSERT_TRUE(*sonuc);
    EXPECT_EQ((*sonuc)->surum, u"1.4.3");

    QString kurulu;
    Izleme::kuruluSurum(&baglam, [&](const QString& s) { kurulu = s; });
    kosul_bekle::bekle([&] { return !kurulu.isEmpty(); });
    EXPECT_EQ(kurulu, u"1.4.2");
}
