#pragma once
// The small hall the bill-change tests play in: four consoles (PS 4 in a
// VIP room with a surcharge), a pool table, a simulator and a rented
// simulator, 60 TL an hour, a 30-minute minimum, a 5-minute free-cancel
// window; cola and toast at the buffet; three customers; a cashier and a
// manager; the clock set to 14 December 2026, 14:00.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "dare_test_yardim.h"
#include "ortak/json_alanlari.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace dare_degisiklik {

using dare_test::masa;
using dare_test::q;
using dare_test::sayi;

inline Tarih saat14(int dk = 0, int sn = 0) { return Tarih::yerel(2026, 12, 14, 14, dk, sn); }

inline std::unique_ptr<DareStore> salon()
{
    PricingSettings t = dare_test::temelTarife();
    t.kolYuzdeleri = {{1, 100}, {2, 100}, {3, 100}, {4, 100}};
    t.alanFarklari = {{q("VIP"), 2000}};

    Game fc;
    fc.id = q("fc26");
    fc.name = q("EA FC 26");
    fc.platformlar = {q("PS5")};
    Product kola = dare_test::urunTanimi("kola", "Kola", 4500);
    kola.barkod = q("8690001, 8690002");
    kola.stok = 10;
    Product tost = dare_test::urunTanimi("tost", "Tost", 9500);
    tost.stokTakibi = false;
    Product eski = dare_test::urunTanimi("eski", "Eski gazoz", 3000);
    eski.barkod = q("111");
    eski.aktif = false;

    auto d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{}, t), QList<Game>{fc}, QList<Product>{kola, tost, eski},
        QList<Station>{masa("ps1", "PS 1"), masa("ps2", "PS 2"), masa("ps3", "PS 3"), masa("ps4", "PS 4", "PS5", "VIP"),
                       masa("b1", "Bilardo 1", "Pool", "Bilardo salonu"),
                       masa("sim1", "Sim 1", "Simülatör", "Simülatör"),
                       masa("jova_r1", "Kiralık Sim", "Simülatör", "Simülatör")},
        q("Kerem"));

    Musteri ayse;
    ayse.id = q("m1");
    ayse.ad = q("Ayşe");
    Musteri pasif;
    pasif.id = q("m2");
    pasif.ad = q("Veli");
    pasif.aktif = false;
    Musteri limitli;
    limitli.id = q("m3");
    limitli.ad = q("Cem");
    limitli.limit = 10000;
    d->musteriler.ekle(ayse);
    d->musteriler.ekle(pasif);
    d->musteriler.ekle(limitli);

    dare_test::kiralikSimulatorEkle(*d);
    return d;
}

inline Kullanici kullanici(const char* ad, Rol rol, QList<Yetki> yetkiler = {})
{
    Kullanici k;
    k.id = q(ad);
    k.ad = q(ad);
    k.rol = rol;
    k.yetkiler = yetkiler;
    return k;
}

// A store with settings attached and a cashier logged in.
class SalonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat14());
        d = salon();
        ayar = std::make_unique<AppSettings>();
        ayar->secili = kullanici("Kerem", Rol::kasiyer);
        // Every kind of station: no module is ruled out by the venue type.
        ayar->paket = Paket::multi;
        d->ayarlar = ayar.get();
    }
    void TearDown() override { saat::serbest(); }

    // Opens a console session at the current time.
    void ac(const char* id, std::optional<qint64> dakika = std::nullopt, DareIslemleri::AcilisSecenekleri o = {})
    {
        dare_test::oturumAc(*d, id, std::nullopt, dakika, o);
    }
    Session& oturum(const char* id) { return *d->oturumlar.find(q(id)); }
    void urunSat(const char* id, const char* urun, qint64 adet = 1)
    {
        const Product* p = DareIslemleri::urun(*d, q(urun));
        ASSERT_TRUE(p);
        ASSERT_FALSE(DareIslemleri::urunEkle(*d, q(id), *p, q("test"), adet));
    }
    QStringList olaylar(const char* tur = nullptr) const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar) {
            const json::Okuyucu j(o);
            if (!tur || json::jStr(j["tur"]) == q(tur))
                l << json::jStr(j["aciklama"]);
        }
        return l;
    }
    std::vector<json::Object> bildirimler(const char* tur) const
    {
        std::vector<json::Object> l;
        for (const json::Object& o : d->bildirimler)
            if (json::jStr(json::Okuyucu(o)["tur"]) == q(tur))
                l.push_back(o);
        return l;
    }

    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppSettings> ayar;
};

using test_json::metin;
inline bool var(const json::Object& o, const char* k) { return o.contains(k); }

inline QStringList satirIdleri(const Bill& b)
{
    QStringList l;
    for (const BillLine& x : b.lines())
        l << x.id;
    return l;
}

inline QList<qint64> tutarlar(const Bill& b)
{
    QList<qint64> l;
    for (const BillLine& x : b.lines())
        l << x.amount;
    return l;
}

// The whole store as it would be saved, to show that nothing changed.
inline std::string belge(const DareStore& d) { return json::yaz(json::Value(d.toJson())); }

} // namespace dare_degisiklik
