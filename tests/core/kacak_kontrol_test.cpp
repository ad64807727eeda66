// The unbilled-play check over what scans saw: two checks in a row raise an
// alert, whatever speaks for a table (its console before its television), a
// paused session, a console that moved, an ignore mark and the module.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/kacak_islemleri.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
namespace K = KacakIslemleri;

namespace {

AgGozlem ps(const char* ip, bool acik, const char* ad = "PS5-Salon")
{
    return AgGozlem{QString::fromLatin1(ip), true, QString::fromLatin1(ad), acik};
}

AgGozlem tv(const char* ip, bool acik)
{
    return AgGozlem{QString::fromLatin1(ip), false, u"TV"_s, acik};
}

class KacakKontrolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        K::_sayac().clear();
        d = DareStore::bos();
        ayar.moduller[Modul::kacakOyun] = true;
        d->ayarlar = &ayar;
        // PS 1: a console and a television; PS 2: a television only.
        K::agCihaziKaydet(*d, u"PS5-Salon"_s, u"10.0.0.10"_s, u"ps1"_s, {}, true, u"Konsol 1"_s, u"Sony"_s);
        K::agCihaziKaydet(*d, u"Salon TV"_s, u"10.0.0.20"_s, u"ps1"_s, {}, false, {}, {});
        K::agCihaziKaydet(*d, {}, u"10.0.0.21"_s, u"ps2"_s, {}, false, {}, {});
    }
    void TearDown() override
    {
        K::_sayac().clear();
        saat::serbest();
    }

    QStringList olaylar() const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == u"kacak"_s)
                l << json::jStr(json::Okuyucu(o)["aciklama"]);
        return l;
    }
    qsizetype bildirimler() const
    {
        qsizetype n = 0;
        for (const json::Object& o : d->bildirimler)
            n += json::jStr(json::Okuyucu(o)["tur"]) == u"kacak_oyun"_s;
        return n;
    }
    QString sebep(const char* masa) const
    {
        const KacakUyari* u = d->kacakUyarilari.find(QString::fromLatin1(masa));
        return u ? u->sebep : QString();
    }
    void ac(const char* masa)
    {
        ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(QString::fromLatin1(masa)), 2, {}, 60));
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(KacakKontrolTest, TheSecondCheckInARowRaisesTheAlertOnce)
{
    const QList<AgGozlem> gozlem{ps("10.0.0.10", true), tv("10.0.0.21", true)};
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_TRUE(K::kacakKontrol(*d, gozlem).isEmpty());
    EXPECT_EQ(bildirim.size(), 1);
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());
    EXPECT_EQ(d->sonKacakKontrol, saat::simdi());

    saat::ilerletDk(5);
    EXPECT_EQ(K::kacakKontrol(*d, gozlem), (QStringList{u"PS 1"_s, u"PS 2"_s}));
    EXPECT_EQ(sebep("ps1"), u"Konsol 1 açık"_s);
    // A television whose state was not told counts as on; nameless, it is "TV".
    EXPECT_EQ(sebep("ps2"), u"TV açık"_s);
    EXPECT_EQ(olaylar(), (QStringList{u"PS 1: kaçak oyun şüphesi · Konsol 1 açık"_s,
                                      u"PS 2: kaçak oyun şüphesi · TV açık"_s}));
    EXPECT_EQ(bildirimler(), 2);
    const Tarih ilk = d->kacakUyarilari.find(u"ps1"_s)->zaman;

    saat::ilerletDk(5);
    EXPECT_TRUE(K::kacakKontrol(*d, gozlem).isEmpty());
    EXPECT_EQ(d->kacakUyarilari.find(u"ps1"_s)->zaman, ilk);
    EXPECT_EQ(olaylar().size(), 2);
    EXPECT_EQ(bildirimler(), 2);
}

TEST_F(KacakKontrolTest, WhatSpeaksForATable)
{
    struct Durum
    {
        const char* ad;
        QList<AgGozlem> gozlem;
        QString ps1; // the alert's reason after two checks, empty: none
    } const durumlar[] = {
        // The television is not asked while a console is bound.
        {"console resting, television on", {ps("10.0.0.10", false), tv("10.0.0.20", true)}, {}},
        {"console not seen, television on", {tv("10.0.0.20", true)}, {}},
        {"console on, television in standby", {ps("10.0.0.10", true), tv("10.0.0.20", false)}, u"Konsol 1 açık"_s},
        {"nothing seen", {}, {}},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        K::kacakKontrol(*d, durum.gozlem);
        K::kacakKontrol(*d, durum.gozlem);
        EXPECT_EQ(sebep("ps1"), durum.ps1);
        // Reset between cases.
        K::kacakKontrol(*d, {});
    }
}

TEST_F(KacakKontrolTest, SessionsPausedRunningAndStoppedForTheBill)
{
    const QList<AgGozlem> gozlem{ps("10.0.0.10", true)};
    ac("ps1");
    K::kacakKontrol(*d, gozlem);
    K::kacakKontrol(*d, gozlem);
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());
    EXPECT_FALSE(K::_sayac().contains(u"ps1"_s));

    ASSERT_FALSE(DareIslemleri::duraklat(*d, u"ps1"_s));
    K::kacakKontrol(*d, gozlem);
    EXPECT_EQ(K::_sayac().value(u"ps1"_s), 1);
    K::kacakKontrol(*d, gozlem);
    EXPECT_EQ(sebep("ps1"), u"Konsol 1 açık, süre duraklatılmış"_s);

    // Running again: the alert goes at the next check.
    ASSERT_FALSE(DareIslemleri::devamEt(*d, u"ps1"_s));
    K::kacakKontrol(*d, gozlem);
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());

    // Time stopped for the bill still counts as billing.
    DareIslemleri::stopForBill(*d, u"ps1"_s);
    K::kacakKontrol(*d, gozlem);
    K::kacakKontrol(*d, gozlem);
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());
}

TEST_F(KacakKontrolTest, AConsoleThatMovedIsFollowedByItsName)
{
    // A console with a new address that no record has, under the same name.
    K::kacakKontrol(*d, {ps("10.0.0.77", true)});
    EXPECT_TRUE(K::agCihazi(*d, u"10.0.0.77"_s));
    EXPECT_FALSE(K::agCihazi(*d, u"10.0.0.10"_s));
    EXPECT_EQ(K::_sayac().value(u"ps1"_s), 1);

    // A name that differs, or an address another record holds, moves nothing.
    K::kacakKontrol(*d, {ps("10.0.0.78", true, "PS5-Baska"), ps("10.0.0.21", true)});
    EXPECT_TRUE(K::agCihazi(*d, u"10.0.0.77"_s));

    // Without a stored name a console is not followed.
    K::agCihaziKaydet(*d, {}, u"10.0.0.11"_s, u"ps3"_s, {}, true, {}, {});
    K::kacakKontrol(*d, {ps("10.0.0.79", true, "")});
    EXPECT_TRUE(K::agCihazi(*d, u"10.0.0.11"_s));
    EXPECT_FALSE(K::agCihazi(*d, u"10.0.0.79"_s));
}

TEST_F(KacakKontrolTest, IgnoringForThirtyMinutes)
{
    const QList<AgGozlem> gozlem{ps("10.0.0.10", true)};
    K::kacakKontrol(*d, gozlem);
    K::kacakKontrol(*d, gozlem);
    ASSERT_TRUE(d->kacakUyarilari.contains(u"ps1"_s));

    K::kacakYoksayIsaretle(*d, u"ps1"_s);
    EXPECT_FALSE(d->kacakUyarilari.contains(u"ps1"_s));
    EXPECT_EQ(olaylar().back(), u"PS 1: kaçak oyun uyarısı 30 dk yoksayıldı"_s);
    for (int dk = 0; dk < 30; dk += 5) {
        K::kacakKontrol(*d, gozlem);
        EXPECT_FALSE(d->kacakUyarilari.contains(u"ps1"_s)) << dk;
        saat::ilerletDk(5);
    }
    // Expired: two more checks are needed.
    K::kacakKontrol(*d, gozlem);
    EXPECT_FALSE(d->kacakUyarilari.contains(u"ps1"_s));
    K::kacakKontrol(*d, gozlem);
    EXPECT_TRUE(d->kacakUyarilari.contains(u"ps1"_s));

    // A table id that no station has is named by its id.
    K::kacakYoksayIsaretle(*d, u"yok"_s);
    EXPECT_EQ(olaylar().back(), u"yok: kaçak oyun uyarısı 30 dk yoksayıldı"_s);
}

TEST_F(KacakKontrolTest, ModuleOffAndUnboundTables)
{
    const QList<AgGozlem> gozlem{ps("10.0.0.10", true), tv("10.0.0.21", true)};
    K::kacakKontrol(*d, gozlem);
    K::kacakKontrol(*d, gozlem);
    ASSERT_EQ(d->kacakUyarilari.size(), 2);

    // Unbinding PS 2's television drops its alert at the next check.
    K::agCihaziKaydet(*d, {}, u"10.0.0.21"_s, std::nullopt, {}, false, {}, {});
    K::kacakKontrol(*d, gozlem);
    EXPECT_FALSE(d->kacakUyarilari.contains(u"ps2"_s));
    EXPECT_TRUE(d->kacakUyarilari.contains(u"ps1"_s));

    ayar.moduller[Modul::kacakOyun] = false;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_TRUE(K::kacakKontrol(*d, gozlem).isEmpty());
    EXPECT_TRUE(d->kacakUyarilari.isEmpty());
    EXPECT_TRUE(K::_sayac().isEmpty());
    EXPECT_EQ(bildirim.size(), 1);
}
