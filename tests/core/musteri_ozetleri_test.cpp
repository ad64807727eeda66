// The one-pass summary of balances and debts that the customer lists read
// must give, for every customer, what the per-customer sums give.

#include "core/saat.h"
#include "data/parcalar/musteri_islemleri.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

TEST(MusteriOzetleri, AgreeWithThePerCustomerSums)
{
    saat::sabitle(Tarih::yerel(2026, 3, 9, 14, 30));
    auto d = DareStore::bos();
    for (int i = 0; i < 6; ++i) {
        Musteri m;
        m.id = u"m%1"_s.arg(i);
        m.ad = u"Müşteri %1"_s.arg(i);
        d->musteriler.ekle(m);
    }
    std::mt19937 rnd(7);
    // m5 has no movement at all; "silinmis" is a customer no longer listed.
    const QStringList idler{u"m0"_s, u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s, u"silinmis"_s};
    for (int i = 0; i < 400; ++i) {
        const QString id = idler[int(rnd() % idler.size())];
        if (rnd() % 2) {
            VeresiyeHareket h;
            h.id = d->yeniId(u"v"_s);
            h.musteriId = id;
            h.tarih = saat::simdi().addMins(-i);
            h.tur = rnd() % 3 ? HareketTuru::borc : HareketTuru::tahsilat;
            h.tutar = 1 + rnd() % 50000;
            d->veresiye.ekle(h);
        } else {
            BakiyeHareket h;
            h.id = d->yeniId(u"b"_s);
            h.musteriId = id;
            h.tarih = saat::simdi().addMins(-i);
            h.tur = BakiyeTuru(rnd() % 3);
            h.tutar = 1 + rnd() % 50000;
            h.hediye = h.tur == BakiyeTuru::yukleme ? rnd() % 1000 : 0;
            d->bakiye.ekle(h);
        }
    }

    const auto ozet = mi::hesapOzetleri(*d);
    qint64 borclar = 0, bakiyeler = 0;
    for (const Musteri& m : d->musteriler) {
        const mi::HesapOzeti o = ozet.value(m.id);
        EXPECT_EQ(o.borc, mi::bakiye(*d, m.id)) << m.id.toStdString();
        EXPECT_EQ(o.uyeBakiyesi, mi::uyeBakiyesi(*d, m.id)) << m.id.toStdString();
        borclar += o.borc;
        bakiyeler += o.uyeBakiyesi;
    }
    EXPECT_FALSE(ozet.contains(u"m5"_s));
    // Summed over the listed customers, the totals of the whole file.
    EXPECT_EQ(borclar, mi::toplamAlacak(*d));
    EXPECT_EQ(bakiyeler, mi::toplamUyeBakiyesi(*d));
    saat::serbest();
}
