// The wrong-PIN count on its own: a clock put back does not stretch a wait,
// and the wait sentence counts started minutes.

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/pin_deneme_siniri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PinDenemeSiniri, ClockPutBackDoesNotStretchTheWait)
{
    saat::sabitle(Tarih::yerel(2026, 3, 14, 21, 0));
    auto d = DareStore::demo();
    PinDenemeSiniri s;
    const PinAnahtari ajan{PinKaynagi::ajanAdresi, u"192.168.1.40"_s};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.dene(*d, ajan, u"192.168.1.40"_s, [] { return false; }), PinDenemeSiniri::Sonuc::yanlis);
    EXPECT_EQ(s.kalanUs(ajan), 30 * Tarih::usSaniye);
    // Another address is not held up.
    EXPECT_EQ(s.dene(*d, {PinKaynagi::ajanAdresi, u"192.168.1.41"_s}, u"192.168.1.41"_s, [] { return true; }),
              PinDenemeSiniri::Sonuc::dogru);

    // The register's clock is put back an hour during the wait: the wait
    // left is never more than the wait itself, and it ends in time.
    saat::ilerletSn(10);
    saat::ilerletDk(-60);
    EXPECT_EQ(s.kalanUs(ajan), 30 * Tarih::usSaniye);
    saat::ilerletSn(30);
    EXPECT_EQ(s.kalanUs(ajan), 0);
    EXPECT_EQ(s.dene(*d, ajan, u"192.168.1.40"_s, [] { return true; }), PinDenemeSiniri::Sonuc::dogru);
    saat::serbest();

    // Whole minutes left, rounded down, plus one.
    EXPECT_EQ(PinDenemeSiniri::beklemeCumlesi(599 * Tarih::usSaniye),
              u"Çok sayıda yanlış PIN girildi. 10 dakika sonra yeniden dene.");
    EXPECT_EQ(PinDenemeSiniri::beklemeCumlesi(1), u"Çok sayıda yanlış PIN girildi. 1 dakika sonra yeniden dene.");
}
