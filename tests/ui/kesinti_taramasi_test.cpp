// The start-up outage question with the program's network scanner: a fake
// scanner answers after a while, as the real one does after its 3 seconds,
// and the guess, the question and the record follow from what it found.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/net/ag_tarayici.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve/kesinti_sorusu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

bool bekle(const std::function<bool()>& kosul, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

class SahteTarayici final : public AgTarayici
{
public:
    void tara(std::chrono::milliseconds sure, Sonuc bitince) override
    {
        sureler.push_back(sure);
        if (!sessiz)
            QTimer::singleShot(30, [this, bitince] { bitince(cevap); });
    }
    bool sessiz = false;
    std::optional<QList<ag_tarayici::AgCihazi>> cevap;
    std::vector<std::chrono::milliseconds> sureler;
};

ag_tarayici::AgCihazi cihaz(const QString& ip, const QString& ps, bool tv = false, const QString& tvDurum = {})
{
    ag_tarayici::AgCihazi c;
    c.ip = ip;
    c.psDurumu = ps;
    c.tvDurumu = tvDurum;
    if (tv)
        c.cihazTipi = u"urn:schemas-upnp-org:device:tv:1"_s;
    return c;
}

class KesintiTaramasi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0);
        d = DareStore::bos();
        d->ayarlar = &a;
        a.kilitli = false;
        const Station* m = d->stationById(u"ps1"_s);
        ASSERT_TRUE(m);
        ASSERT_EQ(DareIslemleri::openSession(*d, *m, 2, std::nullopt, std::nullopt), std::nullopt);
        AgCihazKaydi ps;
        ps.ip = u"10.0.0.5"_s;
        ps.masaId = u"ps1"_s;
        AgCihazKaydi tv;
        tv.ip = u"10.0.0.6"_s;
        tv.masaId = u"ps2"_s;
        d->agCihazlari.ekle(ps);
        d->agCihazlari.ekle(tv);
        saat::sabitle(bit);
        AgTarayici::programAyarla(&tarayici);
        baglam = std::make_unique<QWidget>();
        baglam->show();
    }
    void TearDown() override
    {
        AgTarayici::programAyarla(nullptr);
        saat::serbest();
    }

    // Runs the question; returns the dialog if one came up.
    KesintiSorusu* sor(bool& bitti)
    {
        kesinti_penceresi::kesintiSor(baglam.get(), *d, std::make_pair(bas, bit), kesinti_penceresi::programTaramasi(),
                                      [&bitti] { bitti = true; });
        // The last question goes first: its deletion was only posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KesintiSorusu* soru = nullptr;
        bekle([&] { return bitti || (soru = baglam ? baglam->findChild<KesintiSorusu*>() : nullptr); });
        return soru;
    }

    static QString baslik(const KesintiSorusu* s)
    {
        const auto l = s->findChildren<QLabel*>();
        for (const QString& b : {u"Elektrik kesintisi olabilir"_s, u"Dare kapalı kaldı"_s})
            if (std::any_of(l.begin(), l.end(), [&b](const QLabel* e) { return e->text() == b; }))
                return b;
        return QString();
    }

    const Tarih t0 = Tarih::yerel(2026, 12, 14, 14, 0);
    const Tarih bas = t0.addMins(30);
    const Tarih bit = t0.addMins(50);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    SahteTarayici tarayici;
    std::unique_ptr<QWidget> baglam;
};

TEST_F(KesintiTaramasi, TaramanınBulduguTahminiBelirler)
{
    using L = QList<ag_tarayici::AgCihazi>;
    const struct
    {
        std::optional<L> bulunan;
        QString baslik;
        QString vurgulu;
    } durumlar[] = {
        // The console of a table is on: only the register stopped.
        {L{cihaz(u"10.0.0.5"_s, u"acik"_s)}, u"Dare kapalı kaldı"_s, u"Kesinti değil, süre işlesin"_s},
        // A television on standby counts as off.
        {L{cihaz(u"10.0.0.6"_s, QString(), true, u"bekleme"_s)}, u"Elektrik kesintisi olabilir"_s,
         u"Kesinti, 20 dk hesaba yazılmasın"_s},
        {L{cihaz(u"10.0.0.6"_s, QString(), true)}, u"Dare kapalı kaldı"_s, u"Kesinti değil, süre işlesin"_s},
        // The scan failed.
        {std::nullopt, u"Elektrik kesintisi olabilir"_s, u"Kesinti, 20 dk hesaba yazılmasın"_s},
    };
    for (const auto& c : durumlar) {
        tarayici.cevap = c.bulunan;
        bool bitti = false;
        KesintiSorusu* soru = sor(bitti);
        ASSERT_TRUE(soru);
        EXPECT_EQ(baslik(soru).toStdString(), c.baslik.toStdString());
        EXPECT_EQ(soru->vurguluDugme()->text().toStdString(), c.vurgulu.toStdString());
        soru->vurguluDugme()->click();
        EXPECT_TRUE(bekle([&] { return bitti; }));
        EXPECT_EQ(d->kesintiler.back().kesinti, c.baslik == u"Elektrik kesintisi olabilir"_s);
    }
    // Every scan listened for 3 seconds.
    EXPECT_EQ(tarayici.sureler, std::vector<std::chrono::milliseconds>(4, std::chrono::seconds(3)));
}

TEST_F(KesintiTaramasi, TaramaSirasindaKabukKapanirsaTahminKaydedilir)
{
    tarayici.cevap = QList<ag_tarayici::AgCihazi>{cihaz(u"10.0.0.5"_s, u"acik"_s)};
    bool bitti = false;
    kesinti_penceresi::kesintiSor(baglam.get(), *d, std::make_pair(bas, bit), kesinti_penceresi::programTaramasi(),
                                  [&bitti] { bitti = true; });
    baglam.reset();
    ASSERT_TRUE(bekle([&] { return bitti; }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(d->kesintiler.size(), 1);
    EXPECT_FALSE(d->kesintiler.back().kesinti);
    EXPECT_FALSE(d->kesintiler.back().muhtemel);
}

TEST_F(KesintiTaramasi, CevapsizTaramaBasarisizSayilir)
{
    tarayici.sessiz = true;
    const auto eskiSinir = std::exchange(kesinti_penceresi::taramaSiniri, std::chrono::milliseconds(200));
    bool bitti = false;
    QElapsedTimer t;
    t.start();
    kesinti_penceresi::kesintiSor(baglam.get(), *d, std::make_pair(bas, bit), kesinti_penceresi::programTaramasi(),
                                  [&bitti] { bitti = true; });
    KesintiSorusu* soru = nullptr;
    const bool soruldu = bekle([&] { return (soru = baglam->findChild<KesintiSorusu*>()) != nullptr; });
    kesinti_penceresi::taramaSiniri = eskiSinir;
    ASSERT_TRUE(soruldu);
    EXPECT_GE(t.elapsed(), 190);
    EXPECT_EQ(baslik(soru).toStdString(), "Elektrik kesintisi olabilir");
    soru->vurguluDugme()->click();
    EXPECT_TRUE(bekle([&] { return bitti; }));
}

// The program closes while a scan still waits for its answer: the time
// limit then finds neither the store nor the shell, and does nothing.
TEST_F(KesintiTaramasi, ATimeLimitAfterTheCloseLeavesTheGoneStoreAlone)
{
    tarayici.sessiz = true;
    const auto eskiSinir = std::exchange(kesinti_penceresi::taramaSiniri, std::chrono::milliseconds(100));
    int bitti = 0;
    kesinti_penceresi::kesintiSor(baglam.get(), *d, std::make_pair(bas, bit), kesinti_penceresi::programTaramasi(),
                                  [&bitti] { ++bitti; });
    kesinti_penceresi::taramaSiniri = eskiSinir;
    baglam.reset();
    d.reset();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(bitti, 0);
}

TEST_F(KesintiTaramasi, TarayiciYokkenVeBagliCihazYokkenTaranmaz)
{
    // No scanner yet: the scan counts as failed, a power cut is guessed.
    AgTarayici::programAyarla(nullptr);
    bool bitti = false;
    KesintiSorusu* soru = sor(bitti);
    ASSERT_TRUE(soru);
    EXPECT_EQ(baslik(soru), u"Elektrik kesintisi olabilir"_s);
    soru->duzDugme()->click();

    // No device bound to a table: nothing to look for, no scan at all.
    AgTarayici::programAyarla(&tarayici);
    d->agCihazlari.removeIf([](const AgCihazKaydi&) { return true; });
    bitti = false;
    soru = sor(bitti);
    ASSERT_TRUE(soru);
    EXPECT_EQ(baslik(soru), u"Elektrik kesintisi olabilir"_s);
    EXPECT_TRUE(tarayici.sureler.empty());
    soru->duzDugme()->click();

    // A second call finds nothing pending.
    bitti = false;
    kesinti_penceresi::kesintiSor(baglam.get(), *d, std::nullopt, kesinti_penceresi::programTaramasi(),
                                  [&bitti] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(d->kesintiler.size(), 2);
}

} // namespace
