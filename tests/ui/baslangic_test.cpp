#include "ortak/sahte_pencere.h"
#include "goruntu_yardim.h"
#include "stok_yardimci.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/dare_store.h"
#include "data/ek_dare_ayari.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "data/net/ajan_sunucusu.h"
#include "data/net/bulut.h"
#include "data/net/soket_sunucusu.h"
#include "data/parcalar/eslesme_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/baslangic/kok_ekranlari.h"
#include "features/baslangic/okuma_uyarisi_seridi.h"
#include "features/baslangic/yeni_yonetici_ekrani.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/kart_esleri.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/ayarlar/ek_dare_paneli.h"
#include "features/excel/dosya_penceresi.h"
#include "features/excel/excel_aktarimi.h"
#include "features/excel/excel_screen.h"
#include "features/excel/onizleme_penceresi.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/guncelleme_seridi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/yonetici_formu.h"
#include "platform/adres_ac.h"
#include "platform/host_arayuzu.h"
#include "platform/otomatik_baslat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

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
    // Every page sits under the strip that tells of a newer version.
    auto* serit = b.kokEkrani() ? b.kokEkrani()->findChild<GuncellemeSeridi*>() : nullptr;
    ASSERT_NE(serit, nullptr);
    EXPECT_NE(serit->findChild<AppShell*>(), nullptr);
    // The card menu reaches the agent server and the television app server,
    // and a PC's speed dialog and screen viewer.
    EXPECT_TRUE(kart_esleri::esler().jova && kart_esleri::esler().qorTv && kart_esleri::esler().tvSurucusu);
    EXPECT_TRUE(kart_esleri::esler().pcHiziSec && kart_esleri::esler().pcEkraniniIzle);
}

// The floor's request panel answers through this run's operations, which
// start-up hands the frame and the frame hands the floor, not the stand-ins
// that report nothing; a frame built without start-up hands the stand-ins.
TEST_F(BaslangicTest, TheRequestPanelIsLinkedForTheRun)
{
    {
        Baslangic b(_pencere, _tmp.path());
        b.calistir();
        ASSERT_TRUE(b.dare());
        DareStore& d = *b.dare();
        ASSERT_FALSE(d.urunler.isEmpty());
        ASSERT_FALSE(d.masalar.isEmpty());
        auto* shell = b.kokEkrani() ? b.kokEkrani()->findChild<AppShell*>() : nullptr;
        ASSERT_NE(shell, nullptr);
        const panel_kaynaklari::Kaynaklar k = shell->zeminEkleri().panel;
        const Product& p = d.urunler.first();
        QrIstek istek;
        istek.id = QStringLiteral("q1");
        istek.tip = QStringLiteral("siparis");
        istek.masa = d.masalar.first().id;
        istek.kalemler.insert(p.id, 2);
        d.qrIstekleri.push_back(istek);
        EXPECT_EQ(panel_kaynaklari::qr(k).qrSiparisTutari(d, istek), 2 * p.price);
        panel_kaynaklari::qr(k).qrIstekReddet(d, istek, QStringLiteral("Yok."));
        EXPECT_TRUE(d.qrIstekleri.empty());
        EXPECT_TRUE(k.ajan && k.uyari && k.istemci);
        // The agent server's own news reaches the floor through its panel
        // sources.
        ASSERT_TRUE(program::jovaSunucu());
        QSignalSpy ajanHaberi(k.ajan, &panel_kaynaklari::AjanSunucusu::degisti);
        Q_EMIT program::jovaSunucu()->degisti();
        EXPECT_EQ(ajanHaberi.size(), 1);
        EXPECT_FALSE(panel_kaynaklari::bulutGirisYapildi(k));
        // The live state asks the secondary-register server when each
        // register was last heard from; none of these was.
        ASSERT_TRUE(program::bulut() && program::bulut()->ekKasaSonGorulme);
        EXPECT_EQ(program::bulut()->ekKasaSonGorulme(QStringLiteral("e1")), std::nullopt);
    }
    {
        AppSettings a;
        auto d = DareStore::bos();
        d->ayarlar = &a;
        AppShell shell(*d, a);
        const panel_kaynaklari::Kaynaklar k = shell.zeminEkleri().panel;
        EXPECT_FALSE(k.qr || k.ajan);
    }
    // Nor does the card menu reach a PC through the agent server that went.
    EXPECT_FALSE(kart_esleri::esler().pcHiziSec || kart_esleri::esler().pcEkraniniIzle);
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
    // Closing finds no keeper and only destroys the window, once the
    // window's own close is over.
    _pencere.dinleyici();
    EXPECT_TRUE(QTest::qWaitFor([&] { return _pencere.yokEdildi > 0; }, 2000));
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

// A data file holding an open bill the store cannot take (a session without
// any played time), in the given brightness.
QByteArray kenaraAlinacakBelge(bool koyu)
{
    auto d = DareStore::bos();
    AppSettings a;
    a.isletmeAdi = QStringLiteral("Mavi Salon");
    a.tema = koyu ? QStringLiteral("dark") : QStringLiteral("light");
    json::Object dare = d->toJson();
    json::Object oturum;
    oturum["station"] = json::Object{{"id", "ps9"}, {"name", "PS 9"}};
    oturum["phases"] = json::Array();
    dare["oturumlar"] = json::Array{oturum};
    json::Object o;
    o["program"] = "zelvanto PS Dare";
    o["dare"] = std::move(dare);
    o["ayarlar"] = a.toJson();
    return QByteArray::fromStdString(json::yaz(o));
}

class BaslangicGoruntu : public BaslangicTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BaslangicGoruntu, OpenBillsKeptAsideAreShownAtStart)
{
    yaz(yol("veri.json"), kenaraAlinacakBelge(GetParam()));
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
    ASSERT_FALSE(b.dare()->okumaUyarisi().isEmpty());
    auto* serit = b.kokEkrani()->findChild<OkumaUyarisiSeridi*>();
    ASSERT_TRUE(serit);
    EXPECT_FALSE(serit->isHidden());
    EXPECT_EQ(serit->metin(), b.dare()->okumaUyarisi());
    EXPECT_TRUE(serit->metin().contains(QStringLiteral("PS 9 (süre kaydı yok)")));

    QWidget* w = _pencere.pencere();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        w->resize(boyut);
        b.kokEkrani()->resize(boyut);
        w->show();
        goruntu::kaydetVeDenetle(w, QStringLiteral("okuma_uyarisi_") + QString::number(boyut.width()), GetParam());
    }

    // "Tamam" puts it away, from the keyboard too.
    auto* tamam = serit->findChild<QPushButton*>();
    ASSERT_TRUE(tamam);
    tamam->setFocus();
    QTest::keyClick(tamam, Qt::Key_Space);
    EXPECT_TRUE(serit->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, BaslangicGoruntu, ::testing::Bool());

// A venue that has not closed a day for weeks: the status bar's day summary
// sums the period's bills while the store is read, so the first screen
// after the PIN reads only the bills near the period's ends.
TEST_F(BaslangicTest, TheDaySummaryIsSummedWhileTheStoreIsRead)
{
    const Tarih simdi = Tarih::yerel(2026, 12, 14, 15, 30);
    saat::sabitle(simdi);
    auto d = DareStore::bos();
    const int adet = 3000;
    for (int i = 0; i < adet; ++i) {
        json::Object k;
        k["id"] = json::str(u"G-"_s + QString::number(i));
        k["title"] = "PS 1";
        k["closedAt"] = json::tarihYaz(simdi.addSecs(-qint64(adet - i) * 900));
        k["total"] = 2000 + (i % 5) * 500;
        k["freeTotal"] = i % 9 == 0 ? 2000 : 0;
        k["payments"] = json::Array();
        k["lines"] = json::Array();
        d->hesaplar.ekle(std::move(k));
    }
    AppSettings a;
    json::Object o;
    o["program"] = "zelvanto PS Dare";
    o["dare"] = d->toJson();
    o["ayarlar"] = a.toJson();
    yaz(yol("veri.json"), QByteArray::fromStdString(json::yaz(o)));

    {
        Baslangic b(_pencere, _tmp.path());
        ASSERT_TRUE(b.calistir());
        ASSERT_EQ(b.dare()->hesaplar.size(), adet);
        const qint64 once = RaporIslemleri::okunanHesapSayisi();
        const RaporIslemleri::DonemOzeti ozet = RaporIslemleri::donemOzeti(*b.dare());
        EXPECT_LE(RaporIslemleri::okunanHesapSayisi() - once, 4 * 256);
        const DonemRaporu r = RaporIslemleri::donemRaporu(*b.dare());
        EXPECT_EQ(ozet.hesapSayisi, adet);
        EXPECT_EQ(ozet, (RaporIslemleri::DonemOzeti{r.hesapSayisi, r.hesapToplami, r.ucretsizTutar, r.ucretsizSayisi}));
    }
    saat::serbest();
}

TEST_F(BaslangicTest, CloseSavesThenMarksAndIgnoresASecondRequest)
{
    Baslangic b(_pencere, _tmp.path());
    b.calistir();
    IslemKapisi::olayEkle(*b.dare(), QStringLiteral("t"), QStringLiteral("değişti"));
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
        IslemKapisi::olayEkle(*b.dare(), QStringLiteral("t"), QStringLiteral("sinyalden önce"));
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

// Pairings a server took in the minute before an orderly close, by the
// window or by a signal, wait for their minute to reach the data document:
// the close writes them before its save, so the next start remembers them.
TEST_F(BaslangicTest, PairingsOfTheLastMinuteReachTheDocumentOnAnOrderlyClose)
{
    enum class Yol { pencere, sinyal };
    for (const Yol yol : {Yol::pencere, Yol::sinyal}) {
        SCOPED_TRACE(yol == Yol::pencere ? "pencere" : "sinyal");
        QTemporaryDir klasor;
        SahtePencere pencere;
        Baslangic b(pencere, klasor.path());
        b.calistir();
        http::SoketSunucusu sunucu(*b.dare(), {.olayTuru = u"qor"_s}, {});
        const auto hatirlaniyor = [](const DareStore& d, const char* adres, const char* kod) {
            return EslesmeIslemleri::hatirlaniyor(d, u"qor"_s, QString::fromUtf8(adres), QString::fromUtf8(kod));
        };
        // The first goes with the next tick, the next ones a minute later.
        sunucu.eslesti(nullptr, u"10.6.0.1"_s, u"111111"_s);
        sunucu.eslesenleriVaktindeYaz();
        sunucu.eslesti(nullptr, u"10.6.0.2"_s, u"222222"_s);
        sunucu.eslesti(nullptr, u"10.6.0.1"_s, u"333333"_s);
        sunucu.eslesenleriVaktindeYaz();
        ASSERT_TRUE(hatirlaniyor(*b.dare(), "10.6.0.1", "111111"));
        ASSERT_FALSE(hatirlaniyor(*b.dare(), "10.6.0.2", "222222"));

        QSignalSpy kapandi(&b, &Baslangic::kapandi);
        if (yol == Yol::pencere)
            pencere.dinleyici();
        else
            ::raise(SIGTERM);
        ASSERT_TRUE(kapandi.wait(5000));
        auto okuyucu = KaliciKayit::ac(klasor.path());
        const auto y = okuyucu->yukle([](json::Object&) { return true; });
        ASSERT_TRUE(y && y->belge.is_object());
        const auto kayitli = DareStore::fromJson(json::jMap(json::Okuyucu(y->belge.as_object())["dare"]));
        ASSERT_TRUE(kayitli);
        EXPECT_TRUE(hatirlaniyor(*kayitli, "10.6.0.1", "111111"));
        EXPECT_TRUE(hatirlaniyor(*kayitli, "10.6.0.2", "222222"));
        EXPECT_TRUE(hatirlaniyor(*kayitli, "10.6.0.1", "333333"));
    }
}

// A close that cannot save (the log cannot be started and the folder takes
// no new document: not even the whole rewrite goes through), by a signal or
// by the window after "Yine de kapatılsın mı?": the program still ends, its
// mark says which changes are missing, and the next start tells the
// manager on the screen, in the event log and in a notification. The mark
// is down before the question is answered; "Hayır" goes on with the
// heartbeat.
TEST_F(BaslangicTest, AFailedCloseIsToldWithItsTimeAtTheNextStart)
{
    struct Sonra
    {
        ~Sonra()
        {
            dosya::tasimaEngeliKoy({});
            saat::serbest();
        }
    } sonra;
    const QByteArray isaret("2025-03-01T09:10:00.000 kaydedilemedi 2025-03-01T09:05:00.000");
    const QString uyari = u"Kapanıştan önceki son değişiklikler kaydedilemedi: 01.03.2025 09:05 ile 09:10 arasında "
                          u"yapılan değişiklikler kayıtta yok. Son işlemleri kontrol et."_s;
    for (const bool pencereden : {false, true}) {
        SCOPED_TRACE(pencereden ? "window" : "signal");
        QTemporaryDir klasor;
        const auto canli = [&] {
            QFile f(klasor.filePath(u"canli.txt"_s));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        yaz(klasor.filePath(u"veri.json"_s), belge(QStringLiteral("Mavi Salon")));
        saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
        {
            dosya::tasimaEngeliKoy([gunluk = klasor.filePath(u"veri.gunluk"_s),
                                    veri = klasor.filePath(u"veri.json"_s)](const QString& hedef) {
                return hedef == gunluk || hedef == veri ? std::optional<QString>(u"başka bir program kullanıyor"_s)
                                                        : std::nullopt;
            });
            SahtePencere pencere;
            Baslangic b(pencere, klasor.path());
            b.calistir();
            ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
            saat::ilerletDk(5);
            IslemKapisi::olayEkle(*b.dare(), QStringLiteral("t"), QStringLiteral("kapanıştan önce"));
            Q_EMIT b.dare()->degisti();
            saat::ilerletDk(5);
            QSignalSpy kapandi(&b, &Baslangic::kapandi);
            if (pencereden) {
                QByteArray soruda;
                stok_test::dialogda<QMessageBox>([&](QMessageBox* m) {
                    soruda = canli();
                    m->button(QMessageBox::No)->click();
                });
                pencere.dinleyici();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !soruda.isEmpty(); }, 10000));
                EXPECT_EQ(soruda, isaret) << "down before the question is answered";
                EXPECT_TRUE(QTest::qWaitFor([&] { return !canli().contains("kaydedilemedi"); }, 5000))
                    << "the program goes on with its heartbeat";
                EXPECT_EQ(pencere.yokEdildi, 0);
                stok_test::dialogda<QMessageBox>([](QMessageBox* m) { m->button(QMessageBox::Yes)->click(); });
                pencere.dinleyici();
            } else {
                ::raise(SIGTERM);
            }
            ASSERT_TRUE(kapandi.wait(10000));
            EXPECT_EQ(pencere.yokEdildi, 1);
        }
        dosya::tasimaEngeliKoy({});
        EXPECT_EQ(canli(), isaret);

        saat::ilerletDk(20);
        SahtePencere pencere;
        Baslangic b(pencere, klasor.path());
        b.calistir();
        ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
        EXPECT_EQ(b.ayarlar()->isletmeAdi, QStringLiteral("Mavi Salon"));
        QStringList seritler;
        for (const auto* serit : b.kokEkrani()->findChildren<OkumaUyarisiSeridi*>())
            if (!serit->isHidden())
                seritler << serit->metin();
        EXPECT_EQ(seritler, QStringList{uyari});
        bool olayVar = false;
        for (const json::Object& o : b.dare()->olaylar)
            olayVar = olayVar
                || (json::jStr(json::Okuyucu(o)["tur"]) == u"kayit"_s
                    && json::jStr(json::Okuyucu(o)["aciklama"]) == uyari);
        EXPECT_TRUE(olayVar);
        ASSERT_FALSE(b.dare()->bildirimler.isEmpty());
        const json::Okuyucu bildirim(b.dare()->bildirimler.back());
        EXPECT_EQ(json::jStr(bildirim["tur"]), u"kayit_kurtarma"_s);
        EXPECT_TRUE(json::jStr(bildirim["mesaj"]).contains(uyari)) << json::jStr(bildirim["mesaj"]).toStdString();
    }

    // A close that left no data file at all: the start has only the sample
    // venue, and says so all the same.
    QTemporaryDir bos;
    yaz(bos.filePath(u"canli.txt"_s), isaret);
    SahtePencere pencere;
    Baslangic b(pencere, bos.path());
    b.calistir();
    ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
    EXPECT_TRUE(b.dare()->ornekVeri);
    QStringList seritler;
    for (const auto* serit : b.kokEkrani()->findChildren<OkumaUyarisiSeridi*>())
        seritler << serit->metin();
    EXPECT_EQ(seritler, QStringList{uyari});
}

namespace {

// Picks the one workbook and saves nothing.
class TekDosya final : public DosyaPenceresi
{
public:
    explicit TekDosya(QString yol) : _yol(std::move(yol)) {}
    QString acilacak(QWidget*) override { return _yol; }
    QString kaydedilecek(QWidget*, const QString&) override { return QString(); }

private:
    QString _yol;
};

QStringList urunAdlari(const DareStore& d)
{
    QStringList l;
    for (const Product& p : d.urunler)
        l << p.id + u' ' + p.name;
    return l;
}

// A product workbook of `satir` rows ("Aktarılan 1", … at 10 kuruş) at `yol`.
bool urunKitabiYaz(const QString& yol, int satir)
{
    excel_aktarim::Sayfalar s;
    QList<excel_aktarim::Satir>& satirlar = s[u"Ürünler"_s];
    satirlar.append({u"Ad"_s, u"Fiyat"_s});
    for (int i = 1; i <= satir; ++i)
        satirlar.append({u"Aktarılan "_s + QString::number(i), qint64(10)});
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(*excel_aktarim::excelYaz(s)) > 0;
}

} // namespace

// A product workbook being imported, a row per turn of the event loop, when
// the program is asked to close: by the window, by a signal, or by turning
// this computer into a secondary register. The import ends before the
// close's save, so the data the keeper saved holds exactly the products
// the store holds; with no time left for the rest it stops where it got
// and the event log, saved with the data, says how many rows are in.
TEST_F(BaslangicTest, CloseDuringAWorkbookImportSavesEveryRowItTook)
{
    enum class Yol { pencere, sinyal, ekKasa };
    const struct
    {
        Yol yol;
        int sureMs;
        bool durur;
    } durumlar[] = {
        {Yol::pencere, ExcelAktarimi::kapanisSuresiMs, false},
        {Yol::sinyal, ExcelAktarimi::kapanisSuresiMs, false},
        {Yol::ekKasa, ExcelAktarimi::kapanisSuresiMs, false},
        {Yol::pencere, 0, true},
        {Yol::sinyal, 0, true},
    };
    const int eskiSure = ExcelAktarimi::kapanisSuresiMs;
    constexpr int satir = 300;
    for (const auto& dr : durumlar) {
        SCOPED_TRACE(int(dr.yol) * 10 + dr.durur);
        QTemporaryDir klasor;
        SahtePencere pencere;
        Baslangic b(pencere, klasor.path());
        b.calistir();
        DareStore& d = *b.dare();
        const qsizetype once = d.urunler.size();

        const QString yol = klasor.filePath(u"urunler.xlsx"_s);
        ASSERT_TRUE(urunKitabiYaz(yol, satir));
        QWidget ana;
        auto* ekran = new ExcelScreen(d, std::make_shared<TekDosya>(yol), &ana);
        ekran->adimBoyu(1);
        stok_test::dialogda<OnizlemePenceresi>([](OnizlemePenceresi* p) { p->iceAktarDugmesi()->click(); });
        ekran->_ice(excel_aktarim::ExcelTuru::urun);
        QElapsedTimer gecen;
        gecen.start();
        while (!(ExcelAktarimi::suren() && ExcelAktarimi::suren()->yapilan() >= 5) && gecen.elapsed() < 10000)
            QCoreApplication::processEvents();
        ASSERT_TRUE(ExcelAktarimi::suren());
        ASSERT_LT(ExcelAktarimi::suren()->yapilan(), satir);

        ExcelAktarimi::kapanisSuresiMs = dr.sureMs;
        QSignalSpy kapandi(&b, &Baslangic::kapandi);
        bool kaydedildi = false;
        switch (dr.yol) {
        case Yol::pencere: pencere.dinleyici(); break;
        case Yol::sinyal: ::raise(SIGTERM); break;
        case Yol::ekKasa:
            EkDarePaneli::Kapanis::program().kaydet([&](const std::optional<QString>& hata) {
                EXPECT_EQ(hata, std::nullopt);
                kaydedildi = true;
            });
            break;
        }
        if (dr.yol == Yol::ekKasa) {
            gecen.restart();
            while (!kaydedildi && gecen.elapsed() < 5000)
                QCoreApplication::processEvents();
            ASSERT_TRUE(kaydedildi);
        } else {
            ASSERT_TRUE(kapandi.wait(5000));
        }
        ExcelAktarimi::kapanisSuresiMs = eskiSure;
        EXPECT_EQ(ExcelAktarimi::suren(), nullptr);
        // Nothing more comes in after the save.
        const QStringList kapanistaki = urunAdlari(d);
        stok_test::bekle(20);
        EXPECT_EQ(urunAdlari(d), kapanistaki);

        auto okuyucu = KaliciKayit::ac(klasor.path());
        const auto y = okuyucu->yukle([](json::Object&) { return true; });
        ASSERT_TRUE(y && y->belge.is_object());
        const auto kayitli = DareStore::fromJson(json::jMap(json::Okuyucu(y->belge.as_object())["dare"]));
        EXPECT_EQ(urunAdlari(*kayitli), kapanistaki);
        const qsizetype alinan = d.urunler.size() - once;
        const QString not_ = u"Excel'den içe aktarma kapanışta durduruldu: "_s + QString::number(alinan)
                             + u" kayıt alındı, "_s + QString::number(satir - alinan) + u" satır alınmadı."_s;
        bool notVar = false;
        for (const json::Object& o : kayitli->olaylar)
            notVar = notVar || json::jStr(json::Okuyucu(o)["aciklama"]) == not_;
        if (dr.durur) {
            EXPECT_LT(alinan, satir);
            EXPECT_TRUE(notVar) << not_.toStdString();
        } else {
            EXPECT_EQ(alinan, satir);
            EXPECT_FALSE(notVar);
        }
    }
}

// "İçe aktar" answered in the very turn a close begins, just before or just
// after the close is asked for (by the window, or by turning this computer
// into a secondary register): no import starts, so nothing comes into the
// store after the close's save, and the page says why. A close given up
// (its save failed and the cashier stays) lets the next import start.
TEST_F(BaslangicTest, NoImportStartsOnceACloseHasBegun)
{
    enum class Yol { pencere, ekKasa, vazgecilen };
    const struct
    {
        Yol yol;
        bool kapanisOnce;
    } durumlar[] = {
        {Yol::pencere, true}, {Yol::pencere, false}, {Yol::ekKasa, true}, {Yol::ekKasa, false}, {Yol::vazgecilen, true},
    };
    constexpr int satir = 300;
    for (const auto& dr : durumlar) {
        SCOPED_TRACE(int(dr.yol) * 10 + dr.kapanisOnce);
        QTemporaryDir klasor;
        SahtePencere pencere;
        Baslangic b(pencere, klasor.path());
        b.calistir();
        DareStore& d = *b.dare();
        const QStringList once = urunAdlari(d);

        const QString yol = klasor.filePath(u"urunler.xlsx"_s);
        ASSERT_TRUE(urunKitabiYaz(yol, satir));
        QWidget ana;
        auto* ekran = new ExcelScreen(d, std::make_shared<TekDosya>(yol), &ana);
        ekran->adimBoyu(1);

        // The close given up: its save cannot put the data in place, and
        // the cashier answers that the program stays.
        if (dr.yol == Yol::vazgecilen)
            dosya::tasimaEngeliKoy([](const QString&) -> std::optional<QString> { return u"izin yok"_s; });
        bool cevaplandi = false;
        if (dr.yol == Yol::vazgecilen)
            stok_test::dialogda<QMessageBox>([&](QMessageBox* m) {
                cevaplandi = true;
                m->button(QMessageBox::No)->click();
            });
        QSignalSpy kapandi(&b, &Baslangic::kapandi);
        std::optional<std::optional<QString>> kayitSonucu;
        const auto kapat = [&] {
            if (dr.yol == Yol::ekKasa)
                EkDarePaneli::Kapanis::program().kaydet([&](const std::optional<QString>& hata) { kayitSonucu = hata; });
            else
                pencere.dinleyici();
        };
        stok_test::dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
            if (dr.kapanisOnce)
                kapat();
            p->iceAktarDugmesi()->click();
            if (!dr.kapanisOnce)
                kapat();
        });
        ekran->_ice(excel_aktarim::ExcelTuru::urun);
        switch (dr.yol) {
        case Yol::pencere: ASSERT_TRUE(kapandi.wait(5000)); break;
        case Yol::ekKasa:
            ASSERT_TRUE(QTest::qWaitFor([&] { return kayitSonucu.has_value(); }, 5000));
            EXPECT_EQ(*kayitSonucu, std::nullopt);
            break;
        case Yol::vazgecilen: ASSERT_TRUE(QTest::qWaitFor([&] { return cevaplandi; }, 5000)); break;
        }
        EXPECT_EQ(ExcelAktarimi::suren(), nullptr);
        EXPECT_TRUE(ana.findChildren<ExcelAktarimi*>().isEmpty());
        const BildirimKutusu* kutu = BildirimKutusu::pencereninki(&ana);
        ASSERT_TRUE(kutu);
        EXPECT_EQ(kutu->gorunen(), ExcelAktarimi::baslamadiMetni());
        EXPECT_EQ(ExcelAktarimi::baslamadiMetni(), u"İçe aktarma başlatılmadı: program kapanıyor."_s);
        stok_test::bekle(20);
        EXPECT_EQ(urunAdlari(d), once);

        if (dr.yol != Yol::vazgecilen) {
            // What the close saved is the store as it stands: no row.
            auto okuyucu = KaliciKayit::ac(klasor.path());
            const auto y = okuyucu->yukle([](json::Object&) { return true; });
            ASSERT_TRUE(y && y->belge.is_object());
            const auto kayitli = DareStore::fromJson(json::jMap(json::Okuyucu(y->belge.as_object())["dare"]));
            EXPECT_EQ(urunAdlari(*kayitli), once);
            continue;
        }
        dosya::tasimaEngeliKoy({});
        stok_test::dialogda<OnizlemePenceresi>([](OnizlemePenceresi* p) { p->iceAktarDugmesi()->click(); });
        ekran->_ice(excel_aktarim::ExcelTuru::urun);
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.urunler.size() == once.size() + satir; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ekran->aktariyor(); }, 5000));
    }
}

// "Ek kasa yap" when the pairing file cannot be written: the close's save
// has put the closing mark on the disk and stopped imports by then. The
// program stays a main register and says so; its heartbeat is a running
// program's again (a power cut from now on is told at the next start), the
// keeper still saves, and an import starts.
TEST_F(BaslangicTest, AFailedSwitchToASecondaryRegisterGoesOnAsBefore)
{
    QTemporaryDir klasor;
    SahtePencere pencere;
    Baslangic b(pencere, klasor.path());
    b.calistir();
    DareStore& d = *b.dare();
    KaliciKayit* kayit = b.kaliciKayit();
    ASSERT_TRUE(kayit);
    const auto calisiyor = [kayit] {
        const auto iz = kayit->canliOku();
        return iz && !iz->kapandi && !iz->kayitsizBasi;
    };
    ASSERT_TRUE(QTest::qWaitFor(calisiyor, 3000));
    // A folder holds the pairing file's name: no write goes there, whoever
    // runs the program.
    ASSERT_TRUE(QDir(klasor.path()).mkdir(u"ek_dare.json"_s));

    EkDarePaneli::Kapanis kapanis = EkDarePaneli::Kapanis::program();
    int bitti = 0;
    kapanis.bitir = [&bitti] { ++bitti; };
    QWidget ana;
    ana.resize(900, 700);
    auto* panel = new EkDarePaneli(*b.ayarlar(), program::ekDareSunucusu(), kapanis, &ana);
    ana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
    QStringList uyari;
    stok_test::dialogda<OnayDialog>([](OnayDialog* o) { o->evetDugmesi()->click(); });
    stok_test::dialogda<UyariDialog>([&uyari](UyariDialog* u) {
        uyari = stok_test::yazilar(u);
        u->tamamDugmesi()->click();
    });
    QTest::mouseClick(panel->ekKasaYapDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&uyari] { return !uyari.isEmpty(); }, 5000));
    EXPECT_TRUE(uyari.contains(u"Eşleşme dosyası yazılamadı."_s)) << uyari.join(u" | "_s).toStdString();
    EXPECT_EQ(bitti, 0);
    EXPECT_FALSE(EkDareAyari::oku(klasor.path()));

    EXPECT_TRUE(QTest::qWaitFor(calisiyor, 3000)) << "the closing mark stays";
    EXPECT_FALSE(ExcelAktarimi::kapaniyor());
    std::optional<std::optional<QString>> kayitSonucu;
    kayit->simdiKaydet([&kayitSonucu](const std::optional<QString>& hata) { kayitSonucu = hata; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitSonucu.has_value(); }, 5000));
    EXPECT_EQ(*kayitSonucu, std::nullopt);

    constexpr int satir = 20;
    const qsizetype once = d.urunler.size();
    const QString yol = klasor.filePath(u"urunler.xlsx"_s);
    ASSERT_TRUE(urunKitabiYaz(yol, satir));
    auto* ekran = new ExcelScreen(d, std::make_shared<TekDosya>(yol), &ana);
    stok_test::dialogda<OnizlemePenceresi>([](OnizlemePenceresi* p) { p->iceAktarDugmesi()->click(); });
    ekran->_ice(excel_aktarim::ExcelTuru::urun);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.urunler.size() == once + satir; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ekran->aktariyor(); }, 5000));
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

// --- damaged data folders ---------------------------------------------------------

namespace {

Kullanici kullanici(const char* id, const char* ad, Rol rol, const char* pin)
{
    Kullanici k;
    k.id = QString::fromUtf8(id);
    k.ad = QString::fromUtf8(ad);
    k.rol = rol;
    k.pinAyarla(QString::fromUtf8(pin));
    return k;
}

// A sound data document of a venue with four tables and its own users; the
// change, when given, damages it.
QByteArray venueBelgesi(const QString& isletme, const QList<Kullanici>& kullanicilar,
                        const std::function<void(json::Object&)>& bozma = {})
{
    auto d = DareStore::bos();
    AppSettings a;
    a.isletmeAdi = isletme;
    a.kullanicilariKoy(kullanicilar, QStringLiteral("u2"));
    json::Object o;
    o["program"] = "zelvanto PS Dare";
    o["dare"] = d->toJson();
    o["ayarlar"] = a.toJson();
    if (bozma)
        bozma(o);
    return QByteArray::fromStdString(json::yaz(o));
}

QStringList adlar(const QList<Kullanici>& l)
{
    QStringList s;
    for (const Kullanici& k : l)
        s << k.ad;
    return s;
}

std::optional<json::Value> dosyaBelgesi(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return json::coz(f.readAll().toStdString());
}

qsizetype masaSayisi(const std::optional<json::Value>& belge)
{
    if (!belge)
        return -1;
    return qsizetype(json::jList(json::Okuyucu(json::Okuyucu(*belge)["dare"])["masalar"]).size());
}

void kaydetVeBekle(KaliciKayit& k)
{
    bool bitti = false;
    k.simdiKaydet([&](const std::optional<QString>& hata) {
        EXPECT_EQ(hata, std::nullopt);
        bitti = true;
    });
    for (int i = 0; i < 500 && !bitti; ++i)
        QTest::qWait(10);
    ASSERT_TRUE(bitti);
    // The first save of a day writes the document anew, after the log.
    for (int i = 0; i < 500 && k.sikistiriliyor(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(k.sikistiriliyor());
}

} // namespace

TEST_F(BaslangicTest, DamagedFoldersNeverOpenWithSampleUsersOrAnEmptyStoreOverAGoodCopy)
{
    const QList<Kullanici> ikisi{kullanici("u1", "Ayşe", Rol::yonetici, "482615"),
                                 kullanici("u2", "Can", Rol::kasiyer, "905172")};
    const QList<Kullanici> biri{kullanici("u1", "Ayşe", Rol::yonetici, "482615")};
    const auto kullanicilarNull = [](json::Object& o) { o["ayarlar"].as_object()["kullanicilar"] = nullptr; };
    const auto kullanicilarBos = [](json::Object& o) { o["ayarlar"].as_object()["kullanicilar"] = json::Array(); };
    const auto ayarlarYok = [](json::Object& o) { o.erase("ayarlar"); };
    const QByteArray bosDare = R"({"program":"zelvanto PS Dare","dare":{}})";

    struct Durum
    {
        const char* ad;
        std::optional<QByteArray> veri, onceki, yedek;
        const char* acilan;          // the file the store came from
        qsizetype masa;              // stations of the opened store
        QStringList kullanicilar;    // users the lock screen offers; empty: a new manager is asked for
        const char* kullaniciKaynagi; // named by the event; nullptr: no users event
    };
    const Durum durumlar[] = {
        {"kullanıcı listesi null, önceki kopyada var", venueBelgesi(u"Mavi"_s, biri, kullanicilarNull),
         venueBelgesi(u"Eski"_s, ikisi), std::nullopt, "veri.json", 4, {u"Ayşe"_s, u"Can"_s}, "veri.onceki.json"},
        {"kullanıcı listesi boş, yalnız yedekte var", venueBelgesi(u"Mavi"_s, biri, kullanicilarBos), std::nullopt,
         venueBelgesi(u"Eski"_s, ikisi), "veri.json", 4, {u"Ayşe"_s, u"Can"_s}, "2026-12-13.json"},
        {"ayarlar yok, hiçbir kopyada kullanıcı yok", venueBelgesi(u"Mavi"_s, biri, ayarlarYok), std::nullopt,
         std::nullopt, "veri.json", 4, {}, ""},
        {"boş \"dare\", sağlam önceki", bosDare, venueBelgesi(u"Mavi"_s, ikisi), std::nullopt, "veri.onceki.json", 4,
         {u"Ayşe"_s, u"Can"_s}, nullptr},
        {"boş \"dare\", yalnız yedek", bosDare, std::nullopt, venueBelgesi(u"Mavi"_s, biri), "2026-12-13.json", 4,
         {u"Ayşe"_s}, nullptr},
        {"boş \"dare\" tek başına", bosDare, std::nullopt, std::nullopt, "veri.json", 0, {}, ""},
    };
    saat::sabitle(Tarih::yerel(2026, 12, 14, 10));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir td;
        const QString k = td.path();
        auto yol = [&](const QString& ad) { return k + u'/' + ad; };
        if (d.veri)
            yaz(yol(u"veri.json"_s), *d.veri);
        if (d.onceki)
            yaz(yol(u"veri.onceki.json"_s), *d.onceki);
        if (d.yedek) {
            QDir().mkpath(yol(u"yedekler"_s));
            yaz(yol(u"yedekler/2026-12-13.json"_s), *d.yedek);
        }
        SahtePencere pencere;
        Baslangic b(pencere, k);
        b.calistir();
        ASSERT_EQ(b.kok(), Baslangic::Kok::anaKasa);
        const AppSettings& a = *b.ayarlar();

        // Where the store came from.
        EXPECT_EQ(b.dare()->masalar.size(), d.masa);
        EXPECT_FALSE(b.dare()->ornekVeri);
        const bool kurtarma = QString::fromUtf8(d.acilan) != u"veri.json"_s;
        QStringList olaylar;
        for (const json::Object& o : b.dare()->olaylar)
            olaylar << json::jStr(json::Okuyucu(o)["aciklama"]);
        EXPECT_EQ(olaylar.filter(u"dosyasından açıldı"_s).size(), kurtarma ? 1 : 0) << olaylar.join(u'\n').toStdString();
        if (kurtarma) {
            EXPECT_TRUE(olaylar.filter(u"dosyasından açıldı"_s).first().contains(QString::fromUtf8(d.acilan)));
            EXPECT_EQ(QDir(k).entryList({u"veri.json.bozuk-*"_s}, QDir::Files).size(), 1);
        }

        // Never the sample accounts, whose PINs are printed for everyone.
        for (const Kullanici& u : a.kullanicilar)
            EXPECT_FALSE(u.pinDogru(u"1234"_s) || u.pinDogru(u"1111"_s) || u.pinDogru(u"2222"_s)) << u.ad.toStdString();
        EXPECT_EQ(adlar(a.kullanicilar), d.kullanicilar);
        EXPECT_TRUE(a.kilitli);
        const QStringList kullaniciOlayi = olaylar.filter(u"kullanıcı listesi okunamadı"_s);
        if (d.kullaniciKaynagi) {
            ASSERT_EQ(kullaniciOlayi.size(), 1);
            EXPECT_TRUE(kullaniciOlayi.first().contains(QString::fromUtf8(d.kullaniciKaynagi)));
        } else {
            EXPECT_TRUE(kullaniciOlayi.isEmpty());
        }

        auto* yeni = b.kokEkrani()->findChild<YeniYoneticiEkrani*>();
        auto* shell = b.kokEkrani()->findChild<AppShell*>();
        if (!d.kullanicilar.isEmpty()) {
            EXPECT_FALSE(yeni);
            ASSERT_TRUE(shell && shell->girisEkrani());
            QStringList cipler;
            for (const Secim* c : shell->girisEkrani()->cipler())
                cipler << c->etiket().section(u" · "_s, 0, 0);
            EXPECT_EQ(cipler, d.kullanicilar);
        } else {
            // Locked until a new manager is made with the fresh start's checks.
            ASSERT_TRUE(yeni);
            EXPECT_FALSE(shell);
            YoneticiFormu* f = yeni->form();
            f->pinKutusu()->satirAlani()->setText(u"1234"_s);
            f->tekrarKutusu()->satirAlani()->setText(u"1234"_s);
            yeni->kaydetDugmesi()->click();
            EXPECT_EQ(f->hataSatiri()->text(), u"Bu PIN çok kolay; başka bir PIN yaz."_s);
            EXPECT_TRUE(a.kullanicilar.isEmpty());
            f->adKutusu()->satirAlani()->setText(u" Aylin "_s);
            f->pinKutusu()->satirAlani()->setText(u"482615"_s);
            f->tekrarKutusu()->satirAlani()->setText(u"482615 "_s);
            QTest::keyClick(f->tekrarKutusu()->satirAlani(), Qt::Key_Return);
            ASSERT_EQ(adlar(a.kullanicilar), QStringList{u"Aylin"_s});
            EXPECT_EQ(a.kullanicilar.first().rol, Rol::yonetici);
            EXPECT_TRUE(a.kullanicilar.first().pinDogru(u"482615"_s));
            EXPECT_EQ(a.secili.ad, u"Aylin"_s);
            EXPECT_TRUE(a.kilitli);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(b.kokEkrani()->findChild<YeniYoneticiEkrani*>());
            shell = b.kokEkrani()->findChild<AppShell*>();
            ASSERT_TRUE(shell && shell->girisEkrani());
        }

        // What one save writes: the opened data over the main file, and the
        // previous copy only from a file that built.
        const std::optional<json::Value> oncekiOnce = dosyaBelgesi(yol(u"veri.onceki.json"_s));
        kaydetVeBekle(*b.kaliciKayit());
        const auto veri = dosyaBelgesi(yol(u"veri.json"_s));
        EXPECT_EQ(masaSayisi(veri), d.masa);
        ASSERT_TRUE(veri);
        QStringList yazilan;
        for (const json::Object& o : json::jMaps(json::Okuyucu(json::Okuyucu(*veri)["ayarlar"])["kullanicilar"]))
            yazilan << json::jStr(json::Okuyucu(o)["ad"]);
        EXPECT_EQ(yazilan, adlar(a.kullanicilar));
        const auto onceki = dosyaBelgesi(yol(u"veri.onceki.json"_s));
        if (kurtarma)
            EXPECT_EQ(onceki, oncekiOnce) << "the damaged main file is not a previous copy";
        else
            EXPECT_EQ(json::yaz(*onceki), json::yaz(*json::coz(d.veri->toStdString())));
    }
    saat::serbest();
}

TEST(KayitHatasiGoruntu, WholeTextShowsAtTheSmallestWindow)
{
    const QString klasor = u"C:/Users/kasa/AppData/Roaming/zelvanto"_s;
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        KayitHatasiEkrani e(klasor, u"destek@zelvanto.com"_s);
        e.resize(boyut);
        e.show();
        goruntu::kaydetAdiyla(&e, u"kayit_hatasi_"_s + QString::number(boyut.width()));
        const QList<QLabel*> etiketler = e.findChildren<QLabel*>();
        ASSERT_EQ(etiketler.size(), 3);
        for (const QLabel* l : etiketler) {
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_TRUE(e.rect().contains(l->geometry())) << boyut.width();
            // Every line of the text fits the label it is in.
            const QRect gereken = l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                                                l->text());
            EXPECT_LE(gereken.height(), l->contentsRect().height()) << boyut.width();
            EXPECT_LE(gereken.width(), l->contentsRect().width()) << boyut.width();
        }
    }
}
