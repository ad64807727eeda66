#include "core/saat.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(KasaDefteri, MovementsAndManualCash)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 12));
    auto d = DareStore::bos();
    QSignalSpy bildirim(d.get(), &DareStore::degisti);

    RaporIslemleri::nakitHareket(*d, QStringLiteral("x"), true, 0);
    RaporIslemleri::nakitHareket(*d, QStringLiteral("x"), false, -5);
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(bildirim.count(), 0);

    RaporIslemleri::nakitHareket(*d, QStringLiteral("Patrona"), false, 20000);
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    EXPECT_EQ(d->dareHareketleri.back().tur, DareHareketTuru::nakitCikis);
    EXPECT_EQ(d->dareHareketleri.back().tutar, -20000);
    EXPECT_FALSE(d->dareHareketleri.back().dare.has_value());
    EXPECT_FALSE(d->dareHareketleri.back().toJson().contains("dare"));

    d->islemKasasi = QStringLiteral("Ek kasa 1");
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::jeton, 4000, PayMethod::kart, QStringLiteral("Langırt · 2 jeton"),
                                     QStringLiteral("j1"));
    EXPECT_EQ(d->dareHareketleri.back().dare, QStringLiteral("Ek kasa 1"));
    EXPECT_EQ(d->dareHareketleri.back().ref, QStringLiteral("j1"));
    EXPECT_TRUE(d->dareHareketleri.back().id.startsWith(QStringLiteral("k")));
    EXPECT_EQ(bildirim.count(), 2);
    saat::serbest();
}
