#pragma once
// A cloud link on a temporary data folder talking to the fake cloud, with a
// set clock and helpers that wait for an operation's answer.

#include "sahte_bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/net/bulut.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class BulutFixture : public ::testing::Test
{
protected:
    static inline const QString eposta = QStringLiteral("kasa@ornek.com");
    static inline const QString sifre = QStringLiteral("gizli123");

    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        gunluk::dinleyiciAyarla([this](const QString& s) { gunlukSatirlari << s; });
    }
    void TearDown() override
    {
        gunluk::dinleyiciAyarla({});
        saat::serbest();
    }

    void sunucuKur(SahteBulutSunucusu::Tur tur = SahteBulutSunucusu::Tur::http)
    {
        sunucu = std::make_unique<SahteBulutSunucusu>(tur);
        sunucu->hesapEkle(eposta, sifre, QStringLiteral("u1"));
        bulut = yeniBulut();
    }

    std::unique_ptr<Bulut> yeniBulut()
    {
        auto b = std::make_unique<Bulut>(veri.path(), [] { return BelgeMetni::tek("{}"); }, sunucu->adresler());
        b->koruma = std::make_shared<VeriKoruma>(anahtarlar.path());
        if (sunucu->ca().isNull() == false)
            b->guvenilenSertifikalar({sunucu->ca()});
        Bulut::Zamanlar z;
        z.baglantiMs = 1500;
        z.kisaMs = 1500;
        z.uzunMs = 1500;
        b->zamanlariAyarla(z);
        return b;
    }

    // Starts an operation that ends through a callback and waits for it.
    template <typename T, typename F>
    static T bekle(F baslat, int ms = 8000)
    {
        std::optional<T> sonuc;
        baslat([&sonuc](const T& t) { sonuc = t; });
        (void)QTest::qWaitFor([&] { return sonuc.has_value(); }, ms);
        EXPECT_TRUE(sonuc.has_value()) << "no answer in time";
        return sonuc.value_or(T{});
    }

    static std::optional<QString> girisYap(Bulut& b, const QString& e = eposta, const QString& s = sifre)
    {
        return bekle<std::optional<QString>>([&](auto f) { b._hesapIstegi(e, s, f); });
    }

    static BulutCevap token(Bulut& b)
    {
        return bekle<BulutCevap>([&](auto f) { b._token(f); });
    }

    QTemporaryDir veri, anahtarlar;
    std::unique_ptr<SahteBulutSunucusu> sunucu;
    std::unique_ptr<Bulut> bulut;
    QStringList gunlukSatirlari;
};
