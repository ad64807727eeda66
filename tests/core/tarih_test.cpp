#include "core/json.h"
#include "core/saat.h"
#include "core/tarih.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

TEST(Tarih, IsoTextAndRoundTrip)
{
    const Tarih t = Tarih::yerel(2024, 3, 1, 14, 5, 9, 7);
    EXPECT_EQ(t.iso(), QStringLiteral("2024-03-01T14:05:09.007"));
    const Tarih u = Tarih::yerel(2024, 3, 1, 14, 5, 9, 7, 42);
    EXPECT_EQ(u.iso(), QStringLiteral("2024-03-01T14:05:09.007042"));
    // Written and read back to the microsecond.
    const auto geri = json::jTarihN(json::tarihYaz(u));
    ASSERT_TRUE(geri.has_value());
    EXPECT_EQ(*geri, u);
    EXPECT_EQ(geri->mikrosaniye(), 42);
    EXPECT_EQ(Tarih::utcZaman(2024, 1, 2, 3).iso(), QStringLiteral("2024-01-02T03:00:00.000Z"));
}

TEST(Tarih, ParsesIsoForms)
{
    const struct { const char* metin; Tarih beklenen; } durumlar[] = {
        {"2024-03-01", Tarih::yerel(2024, 3, 1)},
        {"20240301", Tarih::yerel(2024, 3, 1)},
        {"2024-03-01T14:05", Tarih::yerel(2024, 3, 1, 14, 5)},
        {"2024-03-01 14:05:09", Tarih::yerel(2024, 3, 1, 14, 5, 9)},
        {"2024-03-01T14:05:09.5", Tarih::yerel(2024, 3, 1, 14, 5, 9, 500)},
        {"2024-03-01T14:05:09,123456789", Tarih::yerel(2024, 3, 1, 14, 5, 9, 123, 456)},
        {"2024-03-01T14:05:09Z", Tarih::utcZaman(2024, 3, 1, 14, 5, 9)},
        {"2024-03-01T14:05:09+03:00", Tarih::utcZaman(2024, 3, 1, 11, 5, 9)},
        {"2024-03-01T14:05:09-0130", Tarih::utcZaman(2024, 3, 1, 15, 35, 9)},
        {"2024-02-30", Tarih::yerel(2024, 3, 1)},
    };
    for (const auto& d : durumlar) {
        const auto t = Tarih::parse(QString::fromUtf8(d.metin));
        ASSERT_TRUE(t.has_value()) << d.metin;
        EXPECT_EQ(*t, d.beklenen) << d.metin << " " << t->iso().toStdString();
    }
    for (const char* bozuk : {"", "dün", "2024-3-1", "2024-03-01T", "12:00"})
        EXPECT_FALSE(Tarih::parse(QString::fromUtf8(bozuk)).has_value()) << bozuk;
}

TEST(Tarih, ReadersDefaults)
{
    const Tarih epoch = json::jTarih(json::yok());
    EXPECT_EQ(epoch.us(), 0);
    EXPECT_FALSE(epoch.isUtc());
    EXPECT_EQ(json::jTarih(json::str(QStringLiteral("bozuk"))).us(), 0);
    EXPECT_FALSE(json::jTarihN(json::str(QString())).has_value());
    // jTarih keeps a zone, jTarihN converts to local.
    const auto z = json::str(QStringLiteral("2024-03-01T10:00:00Z"));
    EXPECT_TRUE(json::jTarih(z).isUtc());
    EXPECT_FALSE(json::jTarihN(z)->isUtc());
    EXPECT_EQ(json::jTarihN(z)->us(), json::jTarih(z).us());
}

TEST(Tarih, CalendarArithmetic)
{
    EXPECT_EQ(Tarih::yerel(2024, 13, 1), Tarih::yerel(2025, 1, 1));
    EXPECT_EQ(Tarih::yerel(2024, 3, 0), Tarih::yerel(2024, 2, 29));
    EXPECT_EQ(Tarih::yerel(2024, 1, 1, 0, 90), Tarih::yerel(2024, 1, 1, 1, 30));
    EXPECT_EQ(Tarih::yerel(2024, 1, 31, 23, 0).addDays(1), Tarih::yerel(2024, 2, 1, 23, 0));
    EXPECT_EQ(Tarih::yerel(2024, 5, 6, 13, 14).gunBasi(), Tarih::yerel(2024, 5, 6));
    EXPECT_EQ(Tarih::yerel(2024, 5, 6).haftaGunu(), 1); // Monday
    EXPECT_EQ(Tarih::yerel(2024, 5, 12).haftaGunu(), 7);
    EXPECT_EQ(Tarih::yerel(2024, 5, 6, 23, 59).gunDakikasi(), 1439);
    const Tarih a = Tarih::yerel(2024, 1, 1, 10);
    EXPECT_EQ(a.minsTo(a.addSecs(119)), 1);
    EXPECT_EQ(a.addSecs(119).minsTo(a), -1);
    const Tarih once = Tarih::fromUs(-1500);
    EXPECT_EQ(once.milisaniye(), 998);
    EXPECT_EQ(once.mikrosaniye(), 500);
}

TEST(Tarih, FollowsAChangeOfZone)
{
    // The same wall-clock time before and after the zone changes: an
    // instant three hours apart, and each instant printed in the zone of
    // the moment. Dates of the day are built first so that its midnight
    // and fields are in the conversion cache.
    const char* tz = std::getenv("TZ");
    const std::optional<std::string> onceki = tz ? std::optional<std::string>(tz) : std::nullopt;
    const auto bolge = [](const std::optional<std::string>& tz) {
        if (tz)
            setenv("TZ", tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    };
    const Tarih istanbul = Tarih::yerel(2025, 3, 8, 12);
    ASSERT_EQ(istanbul.iso(), QStringLiteral("2025-03-08T12:00:00.000"));
    bolge("UTC");
    const Tarih utc = Tarih::yerel(2025, 3, 8, 12);
    const Tarih utcGece = Tarih::yerel(2025, 3, 8);
    const QString istanbulUtcde = istanbul.iso();
    const int istanbulSaati = istanbul.saat();
    bolge(onceki);
    EXPECT_EQ(istanbul.usTo(utc), 3 * Tarih::usSaat);
    EXPECT_EQ(utcGece.usTo(utc), 12 * Tarih::usSaat);
    EXPECT_EQ(istanbulUtcde, QStringLiteral("2025-03-08T09:00:00.000"));
    EXPECT_EQ(istanbulSaati, 9);
    // Back in the venue's zone the cache holds nothing of the other.
    EXPECT_EQ(Tarih::yerel(2025, 3, 8, 12), istanbul);
    EXPECT_EQ(utc.iso(), QStringLiteral("2025-03-08T15:00:00.000"));
}

TEST(Saat, SetAndAdvance)
{
    saat::sabitle(Tarih::yerel(2025, 6, 1, 12));
    EXPECT_EQ(saat::simdi(), Tarih::yerel(2025, 6, 1, 12));
    saat::ilerletDk(90);
    EXPECT_EQ(saat::simdi(), Tarih::yerel(2025, 6, 1, 13, 30));
    saat::serbest();
    EXPECT_FALSE(saat::sabitMi());
    EXPECT_GT(saat::simdi().yil(), 2020);
}
