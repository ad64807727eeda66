// The status bar's day summary in the working frame on a venue that has not
// closed a day for months: the figures are the period report's, and a
// refresh after one more bill reads only the bills near the period's end,
// not every bill of the period.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/tema.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const Tarih ozetSaati = Tarih::yerel(2026, 12, 14, 15, 30);

// A bill every quarter of an hour for `adet` bills up to a day ago; every
// ninth closed free.
void ozetGecmisiEkle(DareStore& d, int adet)
{
    const Tarih son = ozetSaati.addDays(-1);
    for (int i = 0; i < adet; ++i) {
        json::Object k;
        k["id"] = json::str(u"G-"_s + QString::number(i));
        k["title"] = "PS 1";
        k["closedAt"] = json::tarihYaz(son.addSecs(-qint64(adet - i) * 900));
        k["total"] = 2000 + (i % 5) * 500;
        k["freeTotal"] = i % 9 == 0 ? 2000 + (i % 5) * 500 : 0;
        if (i % 9 == 0)
            k["ucretsiz"] = json::Object{{"sebep", "Arıza"}};
        k["payments"] = json::Array();
        k["lines"] = json::Array();
        d.hesaplar.ekle(std::move(k));
    }
}

class DurumCubuguOzeti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(ozetSaati);
        d = DareStore::demo();
        d->ayarlar = &a;
        a.kilitli = false;
        a.secili.ad = u"Deniz"_s;
        a.secili.rol = Rol::yonetici;
    }
    void TearDown() override
    {
        shell.reset();
        Tema::sifirla();
        saat::serbest();
    }

    void pencereAc()
    {
        shell = std::make_unique<AppShell>(*d, a);
        shell->resize(1280, 720);
        shell->show();
        QCoreApplication::processEvents();
    }

    DurumCubugu* cubuk() const { return shell->findChild<DurumCubugu*>(); }

    // What the bar must say, from the period report.
    QString beklenenOzet() const
    {
        const DonemRaporu r = RaporIslemleri::donemRaporu(*d);
        return u"Gün sonu alınmadı: "_s + money::formatTl(r.ciro()) + u" · "_s + QString::number(r.hesapSayisi)
               + u" hesap"_s;
    }
    QString beklenenUcretsiz() const
    {
        return u"· "_s + QString::number(RaporIslemleri::donemRaporu(*d).ucretsizSayisi) + u" ücretsiz"_s;
    }

    // Opens the first table, lets it run and closes it paid.
    void hesapKapat(int dakika)
    {
        const Station s = d->masalar.first();
        ASSERT_EQ(DareIslemleri::openSession(*d, s, 2, std::nullopt, std::nullopt), std::nullopt);
        saat::ilerletDk(dakika);
        ASSERT_TRUE(DareIslemleri::stopForBill(*d, s.id));
        DareIslemleri::sessionOf(*d, s.id)->bill.payAll(PayMethod::nakit);
        DareIslemleri::closeSession(*d, s.id);
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppShell> shell;
};

} // namespace

TEST_F(DurumCubuguOzeti, AylarcaGunSonuYokkenYenilemeYalnizYeniHesaplariOkur)
{
    // Store sizes: what a refresh reads after one more bill stays the same.
    for (const int gecmis : {3000, 20000}) {
        SCOPED_TRACE(gecmis);
        TearDown();
        SetUp();
        ozetGecmisiEkle(*d, gecmis);
        pencereAc();
        ASSERT_NE(cubuk(), nullptr);
        EXPECT_EQ(cubuk()->ozetEtiketi()->text(), beklenenOzet());
        EXPECT_EQ(cubuk()->ucretsizEtiketi()->text(), beklenenUcretsiz());

        for (int i = 0; i < 3; ++i) {
            hesapKapat(40 + i * 5);
            ASSERT_FALSE(HasFatalFailure());
            QCoreApplication::processEvents();
            EXPECT_EQ(cubuk()->ozetEtiketi()->text(), beklenenOzet()) << i;

            // The clock's tick redraws the bar; with one bill more since
            // the last look it reads that bill's run and the last day's.
            hesapKapat(30);
            ASSERT_FALSE(HasFatalFailure());
            const qint64 once = RaporIslemleri::okunanHesapSayisi();
            cubuk()->yenile();
            const qint64 okunan = RaporIslemleri::okunanHesapSayisi() - once;
            EXPECT_LE(okunan, 4 * 256) << i;
            EXPECT_EQ(cubuk()->ozetEtiketi()->text(), beklenenOzet()) << i;
            EXPECT_EQ(cubuk()->ucretsizEtiketi()->text(), beklenenUcretsiz()) << i;
        }
    }
}
