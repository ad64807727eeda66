#pragma once
// The sample floors of the floor tests: a console hall, a billiard hall, an
// internet café and a mixed venue, each with stations in every card state,
// on a clock set to 14 December 2026, 15:30. The tariff: 60 TL an hour, a
// 30-minute minimum, a 5-minute free-cancel window.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace dare_zemin {

using dare_test::q;

inline Station masa(const QString& id, const QString& ad, const QString& tur = QStringLiteral("PS5"),
                    const QString& alan = QStringLiteral("Ana salon"))
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = alan;
    return s;
}
inline Station masa(const char* id, const char* ad, const char* tur = "PS5", const char* alan = "Ana salon")
{
    return masa(q(id), q(ad), q(tur), q(alan));
}

inline Tarih saat1530(int dk = 0) { return Tarih::yerel(2026, 12, 14, 15, 30).addMins(dk); }

inline std::unique_ptr<DareStore> bosSalon(AppSettings& a, Paket paket, QList<Station> masalar)
{
    Game fc;
    fc.id = q("fc26");
    fc.name = q("EA FC 26");
    auto d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{fc},
        QList<Product>{dare_test::urunTanimi("kola", "Kola", 4500)}, std::move(masalar), q("Kerem"));
    a.paket = paket;
    for (Modul m : {Modul::randevu, Modul::arizaBakim, Modul::oyunTakibi, Modul::masaAktar, Modul::hesapBirlestir,
                    Modul::simulator})
        a.modulDegistir(m, true);
    d->ayarlar = &a;
    return d;
}

// Opens a session at a moment before the floor's clock.
inline void ac(DareStore& d, const QString& id, int dakikaOnce, std::optional<qint64> plan,
               DareIslemleri::AcilisSecenekleri o = {}, int kol = 2, std::optional<QString> oyun = std::nullopt)
{
    const Station* s = d.stationById(id);
    ASSERT_TRUE(s) << id.toStdString();
    o.now = saat1530(-dakikaOnce);
    ASSERT_EQ(DareIslemleri::openSession(d, *s, kol, oyun, plan, o), std::nullopt) << id.toStdString();
}

// A reservation of an hour ("r1") at a station.
inline Randevu randevu(const QString& masaId, const Tarih& baslangic, const QString& ad = q("Mert"))
{
    Randevu r;
    r.id = q("r1");
    r.ad = ad;
    r.masaId = masaId;
    r.baslangic = baslangic;
    return r;
}

// The card states, one per station in the order given (extra stations stay
// free): free-cancel window, running with game and deposit, open-ended,
// time up, paused, stopped for the bill, waiting for payment from a second
// register, bill asked through the QR menu, free session paused, reserved,
// in maintenance, play without a session, free.
inline void durumlar(DareStore& d, const QStringList& ids)
{
    const auto id = [&](int i) { return i < ids.size() ? std::optional<QString>(ids[i]) : std::nullopt; };
    if (auto m = id(0))
        ac(d, *m, 2, 60);
    if (auto m = id(1)) {
        ac(d, *m, 40, 90, {}, 3, q("fc26"));
        DareIslemleri::emanetEkle(d, *m, q("Kimlik"));
    }
    if (auto m = id(2))
        ac(d, *m, 75, std::nullopt);
    if (auto m = id(3))
        ac(d, *m, 67, 60);
    if (auto m = id(4)) {
        ac(d, *m, 55, 60);
        DareIslemleri::duraklat(d, *m, saat1530(-5));
    }
    if (auto m = id(5)) {
        ac(d, *m, 90, 60);
        DareIslemleri::stopForBill(d, *m, saat1530(-20));
    }
    if (auto m = id(6)) {
        ac(d, *m, 80, std::nullopt);
        DareIslemleri::stopForBill(d, *m, saat1530(-3));
        DareIslemleri::sessionOf(d, *m)->hesapIsteyen = q("Dare 2");
    }
    if (auto m = id(7)) {
        ac(d, *m, 35, 120);
        DareIslemleri::sessionOf(d, *m)->hesapIsteyen = q("Müşteri");
    }
    if (auto m = id(8)) {
        DareIslemleri::AcilisSecenekleri o;
        o.ucretsiz = true;
        ac(d, *m, 30, 60, o);
        DareIslemleri::duraklat(d, *m, saat1530(-10));
    }
    if (auto m = id(9))
        d.randevular.ekle(randevu(*m, saat1530(150), q("Mert Yılmaz")));
    if (auto m = id(10))
        d.bakimdakilerHam.insert(*m, q("Kol arızalı"));
    if (auto m = id(11))
        d.kacakUyarilari.insert(*m, KacakUyari{*m, saat1530(-4), q("Ekran açık")});
}

// The four sample venues.
inline std::unique_ptr<DareStore> konsolSalonu(AppSettings& a)
{
    QList<Station> l;
    for (int i = 1; i <= 14; ++i)
        l << masa(QStringLiteral("ps%1").arg(i), QStringLiteral("PS %1").arg(i), q(i % 5 == 0 ? "PS4" : "PS5"),
                  q(i <= 10 ? "Ana salon" : "VIP"));
    auto d = bosSalon(a, Paket::ps, l);
    QStringList ids;
    for (const Station& s : l)
        ids << s.id;
    durumlar(*d, ids);
    return d;
}

inline std::unique_ptr<DareStore> bilardoSalonu(AppSettings& a)
{
    const char* turler[] = {"Pool", "Snooker", "Karambol", "Pool", "Piramit", "Pool", "Diğer masa", "Özel bilardo",
                            "Pool", "Snooker", "Pool", "Karambol"};
    QList<Station> l;
    for (int i = 0; i < 12; ++i)
        l << masa(QStringLiteral("b%1").arg(i + 1), QStringLiteral("Masa %1").arg(i + 1), q(turler[i]),
                  q("Bilardo salonu"));
    l[3].cuha = 0xFFCDBB92; // a beige cloth
    l[5].kenar = 0xFFE9E6DF;
    auto d = bosSalon(a, Paket::pool, l);
    QStringList ids;
    for (const Station& s : l)
        ids << s.id;
    durumlar(*d, ids);
    // A table priced per person.
    DareIslemleri::sessionOf(*d, q("b2"))->phases.last().config->kisiBasi = true;
    // Matches being scored: two players at 8-ball, three at Cutthroat.
    const auto mac = [](const char* tur, const char* oyun, QStringList adlar) {
        BilardoOyunu o;
        for (const BilardoOyunu& x : bilardoOyunlari(q(tur)))
            if (x.ad == q(oyun))
                o = x;
        QList<BilardoOyuncu> oyuncular;
        for (const QString& ad : adlar) {
            BilardoOyuncu p;
            p.ad = ad;
            oyuncular << p;
        }
        return BilardoMac(o.hedef, o, oyuncular);
    };
    DareIslemleri::sessionOf(*d, q("b1"))->bilardo = mac("Pool", "8 Top", {q("Ali"), q("Veli")});
    DareIslemleri::sessionOf(*d, q("b1"))->bilardo->frameKazandi(0);
    DareIslemleri::sessionOf(*d, q("b4"))->bilardo = mac("Pool", "Cutthroat", {q("Can"), q("Ece"), q("Efe")});
    return d;
}

inline std::unique_ptr<DareStore> internetKafe(AppSettings& a)
{
    QList<Station> l;
    for (int i = 1; i <= 14; ++i)
        l << masa(QStringLiteral("pc%1").arg(i), QStringLiteral("PC %1").arg(i, 2, 10, QChar(u'0')), q("PC"),
                  q("Salon"));
    auto d = bosSalon(a, Paket::net, l);
    QStringList ids;
    for (const Station& s : l)
        ids << s.id;
    durumlar(*d, ids);
    d->simCagrilari.insert(q("pc13"), saat1530(-1));
    return d;
}

inline std::unique_ptr<DareStore> karmaSalon(AppSettings& a)
{
    QList<Station> l{masa("ps1", "PS 1"),          masa("ps2", "PS 2", "PS4"),      masa("pc1", "PC 01", "PC", "Net"),
                     masa("pc2", "PC 02", "PC", "Net"), masa("b1", "Masa 1", "Pool", "Bilardo"),
                     masa("sim1", "Sim 1", "Simülatör", "Simülatör"), masa("ps3", "PS 3"),
                     masa("b2", "Masa 2", "Snooker", "Bilardo"), masa("sim2", "Sim 2", "Simülatör", "Simülatör"),
                     masa("pc3", "PC 03", "PC", "Net"), masa("ps4", "PS 4"), masa("b3", "Masa 3", "Karambol", "Bilardo"),
                     masa("sim3", "Sim 3", "Simülatör", "Simülatör")};
    auto d = bosSalon(a, Paket::multi, l);
    QStringList ids;
    for (const Station& s : l)
        ids << s.id;
    durumlar(*d, ids);
    return d;
}

} // namespace dare_zemin
