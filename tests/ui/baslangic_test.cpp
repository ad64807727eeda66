#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "features/baslangic/baslangic.h"
#include "features/baslangic/kok_ekranlari.h"
#include "platform/adres_ac.h"
#include "platform/host_arayuzu.h"
#include "platform/otomatik_baslat.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The window service as the host gives it, recording what start-up asks.
class SahtePencere final : public PencereHizmeti
{
public:
    QWidget* pencere() override { return &_w; }
    void icerikAyarla(QWidget* icerik) override
    {
        delete _icerik;
        _icerik = icerik;
        icerik->setParent(&_w);
    }
    void baslikAyarla(const QString& b) override { baslik = b; }
    void minimumBoyutAyarla(int g, int y) override { minimum = QSize(g, y); }
    void baslikCubuguGizle(bool) override {}
    void kapatmayiYakala(bool y) override { yakala = y; }
    void kapatmaDinleyicisi(std::function<void()> d) override { dinleyici = std::move(d); }
    void buyut() override {}
    void kucult() override {}
    void geriYukle() override {}
    bool buyukMu() const override { return true; }
    void goster() override { gosterildi = true; }
    void odakla() override {}
    void yokEt() override { ++yokEdildi; }

    QString baslik;
    QSize minimum;
    bool yakala = false;
    bool gosterildi = false;
    int yokEdildi = 0;
    std::function<void()> dinleyici;
    QWidget* _icerik = nullptr;

private:
    QWidget _w;
};

void yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

QByteArray belge(const QString& isletme)
{
    auto d = DareStore::bos();
    AppSettings a;
    a.isletmeAdi = isletme;
    json::Object o;
    o["program"] = "zelvanto PS Dare";
    o["dare"] = d->toJson();
    o["ayarlar"] = a.toJson();
    return QByteArray::fromStdString(json::yaz(o));
}

class BaslangicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_tmp.isValid());
        qunsetenv("ZELVANTO_EK_DARE");
        qputenv("XDG_CONFIG_HOME", _tmp.filePath(QStringLiteral("config")).toUtf8());
    }
    QString yol(const char* ad) const { return _tmp.filePath(QString::fromUtf8(ad)); }
    QTemporaryDir _tmp;
    SahtePencere _pencere;
};

} // namespace

TEST_F(BaslangicTest, FirstStartShowsTheSampleVenue)
{
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    EXPECT_EQ(b.kok(), Baslangic::Kok::anaKasa);
    ASSERT_TRUE(b.dare());
    EXPECT_TRUE(b.dare()->ornekVeri);
    EXPECT_EQ(b.dare()->ayarlar, b.ayarlar());
    EXPECT_TRUE(b.kaliciKayit());
    EXPECT_EQ(program::kaliciKayit(), b.kaliciKayit());
    EXPECT_EQ(_pencere.baslik, QStringLiteral("zelvanto PS · Dare"));
    EXPECT_EQ(_pencere.minimum, QSize(1024, 640));
    EXPECT_TRUE(_pencere.yakala && _pencere.gosterildi);
    EXPECT_TRUE(QFile::exists(yol("canli.txt")));
    EXPECT_FALSE(QFile::exists(yol("veri.json"))); // saved on the first change
    EXPECT_TRUE(program::jovaSunucu() && program::ekDareSunucusu() && program::qorTv() && program::qorPool() && program::bulut());
}

TEST_F(BaslangicTest, DamagedMainFileRecoversFromThePreviousCopy)
{
    yaz(yol("veri.json"), "{bozuk");
    yaz(yol("veri.onceki.json"), belge(QStringLiteral("Mavi Salon")));
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
    EXPECT_FALSE(b.dare()->ornekVeri);
    EXPECT_EQ(b.ayarlar()->isletmeAdi, QStringLiteral("Mavi Salon"));
    ASSERT_FALSE(b.dare()->olaylar.isEmpty());
    EXPECT_EQ(json::jStr(json::Okuyucu(b.dare()->olaylar.back())["tur"]), QStringLiteral("kayit"));
    ASSERT_FALSE(b.dare()->bildirimler.isEmpty());
    EXPECT_EQ(json::jStr(json::Okuyucu(b.dare()->bildirimler.back())["tur"]), QStringLiteral("kayit_kurtarma"));
}

TEST_F(BaslangicTest, UnreadableDataShowsTheErrorScreenAndWritesNothing)
{
    yaz(yol("veri.json"), "{bozuk");
    yaz(yol("veri.onceki.json"), "[]");
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    EXPECT_EQ(b.kok(), Baslangic::Kok::kayitHatasi);
    EXPECT_FALSE(b.dare());
    EXPECT_TRUE(qobject_cast<KayitHatasiEkrani*>(b.kokEkrani()));
    EXPECT_FALSE(QFile::exists(yol("canli.txt")));
    QFile f(yol("veri.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{bozuk"));
    // Closing finds no keeper and only destroys the window.
    _pencere.dinleyici();
    EXPECT_EQ(_pencere.yokEdildi, 1);
}

TEST_F(BaslangicTest, PairedSecondaryRegisterStartsOnlyItsClient)
{
    yaz(yol("ek_dare.json"), R"({"mod":"ek","adres":"192.0.2.1","token":"t","ad":"Kasa 2"})");
    yaz(yol("veri.json"), belge(QStringLiteral("X")));
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    EXPECT_EQ(b.kok(), Baslangic::Kok::ekKasa);
    EXPECT_FALSE(b.dare());
    EXPECT_FALSE(b.kaliciKayit());
    EXPECT_FALSE(QFile::exists(yol("canli.txt")));
}

TEST_F(BaslangicTest, UnopenableFolderRunsWithAVisibleWarning)
{
    // A file where the data folder should be: the folder cannot be made.
    yaz(yol("dosya"), "x");
    Baslangic b(_pencere, yol("dosya") + QStringLiteral("/zelvanto"));
    b.calistir();
    EXPECT_EQ(b.kok(), Baslangic::Kok::anaKasa);
    EXPECT_FALSE(b.kaliciKayit());
    auto* serit = b.kokEkrani()->findChild<KayitYokSeridi*>();
    ASSERT_TRUE(serit);
    EXPECT_FALSE(serit->isHidden());
    EXPECT_TRUE(b.dare()->ornekVeri);
}

TEST_F(BaslangicTest, CloseSavesThenMarksAndIgnoresASecondRequest)
{
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    b.dare()->olayEkle(QStringLiteral("t"), QStringLiteral("değişti"));
    Q_EMIT b.dare()->degisti();
    QSignalSpy kapandi(&b, &Baslangic::kapandi);
    _pencere.dinleyici();
    _pencere.dinleyici();
    ASSERT_TRUE(kapandi.wait(5000));
    EXPECT_EQ(_pencere.yokEdildi, 1);
    EXPECT_TRUE(QFile::exists(yol("veri.json")));
    QFile canli(yol("canli.txt"));
    ASSERT_TRUE(canli.open(QIODevice::ReadOnly));
    EXPECT_TRUE(canli.readAll().trimmed().endsWith("kapandi"));
}

TEST_F(BaslangicTest, TermAndIntSignalsCloseTheOrderlyWay)
{
    for (const int sinyal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinyal);
        QTemporaryDir klasor;
        SahtePencere pencere;
        Baslangic b(pencere, klasor.path());
        b.calistir();
        b.dare()->olayEkle(QStringLiteral("t"), QStringLiteral("sinyalden önce"));
        Q_EMIT b.dare()->degisti();
        QSignalSpy kapandi(&b, &Baslangic::kapandi);
        ::raise(sinyal); // would end the test process without the handler
        ASSERT_TRUE(kapandi.wait(5000));
        EXPECT_EQ(pencere.yokEdildi, 1);
        QFile canli(klasor.filePath(QStringLiteral("canli.txt")));
        ASSERT_TRUE(canli.open(QIODevice::ReadOnly));
        EXPECT_TRUE(canli.readAll().trimmed().endsWith("kapandi"));
        auto okuyucu = KaliciKayit::ac(klasor.path());
        const auto y = okuyucu->yukle([](json::Object&) { return true; });
        ASSERT_TRUE(y);
        EXPECT_NE(json::yaz(y->belge).find("sinyalden önce"), std::string::npos);
    }
}

TEST(Platform, UpdateLinksAreHttpsWithAHostOnly)
{
    const struct { const char* adres; bool gecerli; } durumlar[] = {
        {"https://zelvanto.com/indir", true},
        {"https://", false},
        {"http://zelvanto.com", false},
        {"file:///etc/passwd", false},
        {"https://zelvanto.com/a b", false},
        {"cmd /c calc", false},
        {"https://x.com\" & calc", false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(adres_ac::gecerli(QString::fromUtf8(d.adres)), d.gecerli) << d.adres;
}

TEST(Platform, AutostartEntryQuotesThePath)
{
    QTemporaryDir tmp;
    ASSERT_FALSE(otomatik_baslat::yaz(QStringLiteral("/opt/Dare Kasa/zelvanto_dare"), tmp.path()).has_value());
    QFile f(tmp.filePath(QStringLiteral("autostart/zelvanto-dare.desktop")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Exec=\"/opt/Dare Kasa/zelvanto_dare\""));
}
