// The unbilled-play watch's timing with a fake scanner: when it starts and
// stops, the first check after 20 seconds (shortened here) and then every
// interval, no overlapping checks, and a scan's devices turned into alerts.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ag_tarayici.h"
#include "data/net/kacak_bekcisi.h"
#include "data/parcalar/kacak_islemleri.h"
#include "ortak/kosul_bekle.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Keeps every scan asked for; the test answers them.
class SahteTarayici final : public AgTarayici
{
public:
    void tara(std::chrono::milliseconds sure, Sonuc bitince) override
    {
        sureler << sure;
        bekleyenler.push_back(std::move(bitince));
    }
    void cevapla(const QList<ag_tarayici::AgCihazi>& l)
    {
        auto b = std::move(bekleyenler.front());
        bekleyenler.erase(bekleyenler.begin());
        b(l);
    }
    QList<std::chrono::milliseconds> sureler;
    std::vector<Sonuc> bekleyenler;
};

ag_tarayici::AgCihazi konsol(const QString& ip, const QString& durum)
{
    ag_tarayici::AgCihazi c;
    c.ip = ip;
    c.psDurumu = durum;
    c.cihazAdi = u"PS5-1"_s;
    return c;
}

class KacakBekcisiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        KacakIslemleri::_sayac().clear();
        d = DareStore::bos();
        d->ayarlar = &ayar;
        ayar.paket = Paket::ps;
        // A minute lasts 40 ms here, the first wait 60 ms.
        b = std::make_unique<KacakBekcisi>(*d, ayar, KacakBekcisi::Zamanlar{60ms, 40ms});
        b->tarayiciAyarla(&tarayici);
    }
    void TearDown() override
    {
        b.reset();
        KacakIslemleri::_sayac().clear();
        saat::serbest();
    }
    void modul(bool acik)
    {
        ayar.moduller[Modul::kacakOyun] = acik;
        Q_EMIT ayar.degisti();
    }
    void bagla()
    {
        KacakIslemleri::agCihaziKaydet(*d, u"PS5-1"_s, u"10.0.0.10"_s, u"ps1"_s, {}, true, {}, {});
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    SahteTarayici tarayici;
    std::unique_ptr<KacakBekcisi> b;
};

} // namespace

TEST_F(KacakBekcisiTest, WatchesOnlyWithTheModuleAndABoundDevice)
{
    bagla();
    EXPECT_FALSE(b->acik());
    b->kontrol();
    EXPECT_TRUE(tarayici.sureler.isEmpty());
    modul(true);
    EXPECT_TRUE(b->acik());
    EXPECT_EQ(b->aralik(), 5);

    // Unbinding the last device stops the watch and clears the alerts.
    d->kacakUyarilari.insert(u"ps1"_s, KacakUyari{u"ps1"_s, saat::simdi(), u"PS5-1 açık"_s});
    KacakIslemleri::agCihaziKaydet(*d, {}, u"10.0.0.10"_s, std::nullopt, {}, true, {}, {});
    EXPECT_FALSE(b->acik());
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());

    // Switching the module off does the same.
    bagla();
    EXPECT_TRUE(b->acik());
    d->kacakUyarilari.insert(u"ps1"_s, KacakUyari{u"ps1"_s, saat::simdi(), u"PS5-1 açık"_s});
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    modul(false);
    EXPECT_FALSE(b->acik());
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());
    EXPECT_EQ(bildirim.size(), 1);
    // The pending first check finds nothing to do.
    QTest::qWait(150);
    EXPECT_TRUE(tarayici.sureler.isEmpty());
}

TEST_F(KacakBekcisiTest, FirstCheckAfterTheWaitThenEveryIntervalWithoutOverlap)
{
    bagla();
    modul(true);
    // The first check comes after the first wait, not at once.
    EXPECT_TRUE(tarayici.sureler.isEmpty());
    kosul_bekle::bekle([&] { return tarayici.sureler.size() == 1; });
    EXPECT_EQ(tarayici.sureler.constFirst(), 3000ms);
    EXPECT_TRUE(b->kontrolde());

    // While the scan runs, ticks and the check-now button do nothing.
    b->kontrol();
    QTest::qWait(450);
    EXPECT_EQ(tarayici.sureler.size(), 1);

    // The scan's console is on and the table has no session: the second
    // check in a row raises the alert.
    tarayici.cevapla({konsol(u"10.0.0.10"_s, u"acik"_s)});
    EXPECT_FALSE(b->kontrolde());
    EXPECT_EQ(KacakIslemleri::_sayac().value(u"ps1"_s), 1);
    kosul_bekle::bekle([&] { return tarayici.bekleyenler.size() == 1; });
    tarayici.cevapla({konsol(u"10.0.0.10"_s, u"acik"_s)});
    EXPECT_TRUE(d->kacakUyarilari.contains(u"ps1"_s));

    // A scan that could not run leaves the tables as they are; a console in
    // rest mode ends the alert.
    b->kontrol();
    ASSERT_EQ(tarayici.bekleyenler.size(), 1u);
    tarayici.bekleyenler.front()(std::nullopt);
    tarayici.bekleyenler.clear();
    EXPECT_TRUE(d->kacakUyarilari.contains(u"ps1"_s));
    b->kontrol();
    ASSERT_EQ(tarayici.bekleyenler.size(), 1u);
    tarayici.cevapla({konsol(u"10.0.0.10"_s, u"dinlenme"_s)});
    EXPECT_FALSE(d->kacakUyarilari.contains(u"ps1"_s));
}

TEST_F(KacakBekcisiTest, ANewIntervalRestartsTheTimerAndSchedulesACheck)
{
    ayar.kacakKontrolDakika = 60;
    bagla();
    modul(true);
    EXPECT_EQ(b->aralik(), 60);
    kosul_bekle::bekle([&] { return tarayici.sureler.size() == 1; });
    tarayici.cevapla({});

    // An hour-long interval gives no tick in the test's time; the change
    // brings one check after the first wait, then ticks at the new interval.
    ayar.kacakKontrolDakika = 2;
    Q_EMIT ayar.degisti();
    EXPECT_EQ(b->aralik(), 2);
    kosul_bekle::bekle([&] { return tarayici.sureler.size() == 2; });
    tarayici.cevapla({});
    kosul_bekle::bekle([&] { return tarayici.sureler.size() == 3; });
    tarayici.cevapla({});

    // Out-of-range settings are held between 1 and 60.
    ayar.kacakKontrolDakika = 500;
    Q_EMIT ayar.degisti();
    EXPECT_EQ(b->aralik(), 60);
}
