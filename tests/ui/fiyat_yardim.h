#pragma once
// A small console hall for the tariff screen's tests: two rooms, three
// consoles, a simulator rented from a firm, and a tariff with a kind price,
// a weekend row and the firm's rule. The clock stands on Monday 14 December
// 2026, 15:30; a manager is logged in.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/sayi_kutusu.h"
#include "shell_yardimci.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace fiyat_test {

using namespace Qt::StringLiterals;

inline Station istasyon(const QString& id, const QString& ad, const QString& tur, const QString& alan)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = alan;
    return s;
}

inline PriceRule turKurali(const QString& tur, qint64 kurus)
{
    PriceRule r;
    r.id = u"tur:"_s + tur;
    r.name = tur;
    r.hourlyRate = kurus;
    r.psType = tur;
    return r;
}

inline PriceRule masaKurali(const QString& id, const QString& ad, qint64 kurus)
{
    PriceRule r;
    r.id = u"masa:"_s + id;
    r.name = ad;
    r.hourlyRate = kurus;
    r.stationIds = {id};
    return r;
}

inline PriceRule haftaSonu()
{
    PriceRule r;
    r.id = u"r-hs"_s;
    r.name = u"Hafta sonu"_s;
    r.hourlyRate = 50000;
    r.weekdays = {6, 7};
    r.psType = u"PS5"_s;
    return r;
}

inline PriceRule firmaKurali(const QString& kiraId, qint64 kurus)
{
    PriceRule r;
    r.id = u"jova:"_s + kiraId;
    r.name = u"Hız Sim"_s;
    r.hourlyRate = kurus;
    r.stationIds = {u"jova_"_s + kiraId};
    r.asgariDakika = 15;
    return r;
}

inline QStringList idler(const QList<PriceRule>& kurallar)
{
    QStringList l;
    for (const PriceRule& r : kurallar)
        l << r.id;
    return l;
}

class FiyatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        a.secili = a.kullanicilar[0]; // Deniz, the manager
        a.kilitli = false;
        PricingSettings t;
        t.defaultHourlyRate = 30000;
        d = std::make_unique<DareStore>(
            std::make_shared<PricingEngine>(
                QList<PriceRule>{turKurali(u"PS5"_s, 40000), haftaSonu(), firmaKurali(u"r1"_s, 90000)}, t,
                QList<SpecialDay>{}),
            QList<Game>{oyun(u"g1"_s, u"FIFA 25"_s), oyun(u"g2"_s, u"Tekken 8"_s)}, QList<Product>{},
            QList<Station>{istasyon(u"ps1"_s, u"PS 1"_s, u"PS5"_s, u"Salon"_s),
                           istasyon(u"ps2"_s, u"PS 2"_s, u"PS4"_s, u"Salon"_s),
                           istasyon(u"vip1"_s, u"VIP 1"_s, u"PS5"_s, u"VIP"_s),
                           istasyon(u"jova_r1"_s, u"Sim 1"_s, u"Simülatör"_s, u"Salon"_s)},
            u"Deniz"_s, QStringList{u"Salon"_s, u"VIP"_s});
        d->ayarlar = &a;
        d->jovaKiralar.insert(u"r1"_s, JovaKira::fromJson(json::Object{{"id", "r1"}, {"durum", "aktif"}}));
    }
    void TearDown() override { saat::serbest(); }

    static Game oyun(const QString& id, const QString& ad)
    {
        Game g;
        g.id = id;
        g.name = ad;
        return g;
    }

    std::unique_ptr<FiyatScreen> ekranAc()
    {
        auto e = std::make_unique<FiyatScreen>(*d, a);
        e->resize(1100, 800);
        e->show();
        bekle();
        return e;
    }

    // The field as the screen holds it now (fields are rebuilt on a load).
    static SayiKutusu* alan(const FiyatScreen& e, const QString& ad)
    {
        auto* k = e.findChild<SayiKutusu*>(ad);
        EXPECT_NE(k, nullptr) << ad.toStdString();
        return k;
    }
    static void yaz(const FiyatScreen& e, const QString& ad, const QString& metin)
    {
        if (SayiKutusu* k = alan(e, ad))
            shell_test::yaz(k->alan(), metin);
    }
    static void temizleVeYaz(const FiyatScreen& e, const QString& ad, const QString& metin)
    {
        if (SayiKutusu* k = alan(e, ad))
            shell_test::temizleVeYaz(k->alan(), metin);
    }
    static QString metin(const FiyatScreen& e, const QString& ad)
    {
        SayiKutusu* k = alan(e, ad);
        return k ? k->metin() : u"<yok>"_s;
    }
    // Lets the coalesced redraws run and the replaced pages go.
    static void bekle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace fiyat_test
