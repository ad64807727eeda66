#pragma once
// What the pool-tablet server's tests share: a billiard hall with two Pool
// tables, a Snooker table and a console, products on sale, the module on,
// the server on loopback at a free port with a set clock, and tablets that
// are real WebSocket clients keeping every message they receive.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/pool/qor_pool.h"
#include "ortak/kosul_bekle.h"

#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace pool_test {

using dare_test::q;

inline QString tip(const json::Object& o)
{
    return json::jStr(json::Okuyucu(o)["tip"]);
}

// One tablet: a WebSocket client that keeps what it receives.
class Tablet
{
public:
    explicit Tablet(quint16 port, const QString& yol = QStringLiteral("/pool"))
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
            ham.push_back(m);
            if (const auto v = json::coz(m.toStdString()); v && v->is_object())
                gelen.push_back(v->get_object());
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { kapandi = true; });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:") + QString::number(port) + yol));
        baglandi = QTest::qWaitFor([this] { return ws.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    void gonder(const json::Object& o) { ws.sendTextMessage(QString::fromStdString(json::yaz(o))); }
    void merhaba(const json::Value& kod) { gonder(json::Object{{"tip", "merhaba"}, {"kod", kod}}); }
    // Waits for the next message of that kind not yet taken; with `ms`, at
    // most that long.
    std::optional<json::Object> bekle(const QString& t, int ms = -1)
    {
        std::optional<json::Object> bulunan;
        (void)kosul_bekle::bekle(
            [&] {
                for (std::size_t i = _alinan; i < gelen.size(); ++i)
                    if (tip(gelen[i]) == t) {
                        bulunan = gelen[i];
                        _alinan = i + 1;
                        return true;
                    }
                return false;
            },
            ms);
        return bulunan;
    }
    void kapanmasiniBekle() { kosul_bekle::bekle([this] { return kapandi; }); }
    // Lets the loop run a little and tells how many messages came meanwhile.
    std::size_t sessizMi(int ms = 150)
    {
        const std::size_t once = gelen.size();
        QTest::qWait(ms);
        return gelen.size() - once;
    }

    QWebSocket ws;
    std::vector<json::Object> gelen;
    std::vector<QString> ham;
    bool baglandi = false;
    bool kapandi = false;

private:
    std::size_t _alinan = 0;
};

class QorPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        Product kola = dare_test::urunTanimi("kola", "Kola", 4500);
        kola.stokTakibi = false;
        Product tost = dare_test::urunTanimi("tost", "Tost", 9500);
        tost.stokTakibi = false;
        Product eski = dare_test::urunTanimi("eski", "Eski gazoz", 3000);
        eski.stokTakibi = false;
        eski.aktif = false;
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{kola, tost, eski},
            QList<Station>{dare_test::masa("m1", "Masa 1", "Pool"), dare_test::masa("m2", "Masa 2", "Pool"),
                           dare_test::masa("s1", "Snooker 1", "Snooker"), dare_test::masa("ps1", "PS 1", "PS5")});
        d->ayarlar = &ayar;
        ayar.paket = Paket::pool;
        ayar.isletmeAdi = q("Atlas Bilardo");
        ayar.modulDegistir(Modul::qorPool, true);
        d->poolKodlari.insert(q("m1"), q("111111"));
        d->poolKodlari.insert(q("m2"), q("222222"));
        d->poolKodlari.insert(q("s1"), q("333333"));
        d->poolKodlari.insert(q("ps1"), q("444444"));

        sunucu = std::make_unique<QorPool>(*d, ayar);
        QorPool::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        // The tests run the push themselves.
        ag.tik = std::chrono::hours(1);
        sunucu->agAyarla(ag);
        QObject::connect(&ayar, &AppSettings::degisti, sunucu.get(), &ModulluServis::kontrol);
        sunucu->kontrol();
        ASSERT_TRUE(sunucu->dinliyor());
        port = sunucu->dinlenenPort();
    }
    void TearDown() override
    {
        tabletler.clear();
        sunucu.reset();
        saat::serbest();
    }

    // A tablet that said hello with the code and got its first document.
    Tablet& eslesmis(const char* kod)
    {
        tabletler.push_back(std::make_unique<Tablet>(port));
        Tablet& t = *tabletler.back();
        EXPECT_TRUE(t.baglandi);
        t.merhaba(json::str(q(kod)));
        EXPECT_TRUE(t.bekle(q("durum")).has_value()) << kod;
        return t;
    }
    void oturumAc(const char* masaId, std::optional<qint64> dakika = 60)
    {
        dare_test::oturumAc(*d, masaId, std::nullopt, dakika);
    }
    // A match of the preset on the table's session, with these players.
    void macKur(const char* masaId, const char* oyun, const QStringList& adlar)
    {
        Session* s = DareIslemleri::sessionOf(*d, q(masaId));
        ASSERT_TRUE(s);
        std::optional<BilardoOyunu> o;
        for (const BilardoOyunu& x : bilardoOyunlari(s->station.psType))
            if (x.ad == q(oyun))
                o = x;
        ASSERT_TRUE(o) << oyun;
        QList<BilardoOyuncu> oyuncular;
        for (const QString& ad : adlar) {
            BilardoOyuncu p;
            p.ad = ad;
            oyuncular << p;
        }
        s->bilardo = BilardoMac(o->hedef, *o, oyuncular);
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QorPool> sunucu;
    quint16 port = 0;
    std::vector<std::unique_ptr<Tablet>> tabletler;
};

} // namespace pool_test
