#pragma once
// What the TV app server's tests share: a hall of three console tables with
// a television bound to each, the module on, the server on loopback at a
// free port with a set clock and the ticks run by hand, drivers that write
// down what they were asked, and TV apps that are real WebSocket clients.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/tv/qor_tv.h"
#include "ortak/kosul_bekle.h"

#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tv_test {

using dare_test::q;

inline QString tip(const json::Object& o)
{
    return json::jStr(json::Okuyucu(o)["tip"]);
}

// A driver that answers at once as told and writes each call into a log
// shared by every driver of the test.
class SahteSurucu final : public TvSurucu
{
public:
    SahteSurucu(QString ip, Tur tur, bool uyandirir, std::shared_ptr<QStringList> gunluk,
                std::shared_ptr<std::map<QString, QString>> hatalar, std::optional<QString> ondeki,
                std::optional<QString> verilenAnahtar)
        : TvSurucu(std::move(ip)), _tur(tur), _uyandirir(uyandirir), _gunluk(std::move(gunluk)),
          _hatalar(std::move(hatalar)), _ondeki(std::move(ondeki)), _verilen(std::move(verilenAnahtar))
    {
    }
    Tur tur() const override { return _tur; }
    bool uyandirabilir() const override { return _uyandirir; }
    void ac(tv::Sonuc b) override { cagri(QStringLiteral("ac"), b); }
    void kapat(tv::Sonuc b) override { cagri(QStringLiteral("kapat"), b); }
    void hdmi(int n, tv::Sonuc b) override { cagri(QStringLiteral("hdmi ") + QString::number(n), b); }
    void uygulamayiAc(tv::Sonuc b) override { cagri(QStringLiteral("uygulama"), b); }
    void dene(tv::Sonuc b) override
    {
        yeniAnahtar = _verilen;
        cagri(QStringLiteral("dene"), b);
    }
    void bildirim(const QString& m, tv::Sonuc b) override { cagri(QStringLiteral("bildirim ") + m, b); }
    void ondekiUygulama(std::function<void(const std::optional<QString>&)> b) override
    {
        *_gunluk << QStringLiteral("onde");
        b(_ondeki);
    }

private:
    void cagri(const QString& ad, const tv::Sonuc& b)
    {
        *_gunluk << ad;
        const auto it = _hatalar->find(ad.section(u' ', 0, 0));
        b(it == _hatalar->end() ? std::nullopt : std::optional<QString>(it->second));
    }
    Tur _tur;
    bool _uyandirir;
    std::shared_ptr<QStringList> _gunluk;
    std::shared_ptr<std::map<QString, QString>> _hatalar;
    std::optional<QString> _ondeki;
    std::optional<QString> _verilen;
};

// One TV app: a WebSocket client that keeps what it receives.
class Uygulama
{
public:
    explicit Uygulama(quint16 port, const QString& yol = QStringLiteral("/tv"))
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
            if (const auto v = json::coz(m.toStdString()); v && v->is_object())
                gelen.push_back(v->get_object());
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { kapandi = true; });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:") + QString::number(port) + yol));
        baglandi = QTest::qWaitFor([this] { return ws.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    void gonder(const json::Object& o) { ws.sendTextMessage(QString::fromStdString(json::yaz(o))); }
    void merhaba(const json::Value& kod, const char* cihaz = "OLED55")
    {
        gonder(json::Object{{"tip", "merhaba"}, {"kod", kod}, {"cihaz", cihaz}, {"surum", "1.4"}, {"izin", true}});
    }
    std::size_t sayi(const QString& t) const
    {
        std::size_t n = 0;
        for (const json::Object& o : gelen)
            n += tip(o) == t;
        return n;
    }
    // Waits until `n` messages of that kind came; with `ms`, at most that
    // long.
    bool bekle(const QString& t, std::size_t n = 1, int ms = -1)
    {
        return kosul_bekle::bekle([&] { return sayi(t) >= n; }, ms);
    }
    void kapanmasiniBekle() { kosul_bekle::bekle([this] { return kapandi; }); }

    QWebSocket ws;
    std::vector<json::Object> gelen;
    bool baglandi = false;
    bool kapandi = false;
};

class QorTvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        cagrilar->clear();
        hatalar->clear();
        turler.clear();
        ondeki.reset();
        verilenAnahtar.reset();
        eslesmeler.clear();
        eskiSureler = tv::sureler();
        tv::sureler().acilisBeklemesi = std::chrono::milliseconds(30);
        tv::sureler().bildirimBeklemesi = std::chrono::milliseconds(30);
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{},
            QList<Station>{dare_test::masa("m1", "PS 1"), dare_test::masa("m2", "PS 2"), dare_test::masa("m3", "PS 3")});
        d->ayarlar = &ayar;
        ayar.isletmeAdi = q("Atlas Oyun");
        ayar.modulDegistir(Modul::qorTv, true);
        tvEkle("10.0.0.11", "m1", "lg", "anahtar-1", "111111");
        tvEkle("10.0.0.12", "m2", "samsung", "", "222222");
        tvEkle("10.0.0.13", "m3", "sony", "psk", "");

        sunucu = std::make_unique<QorTv>(*d, ayar);
        QorTv::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        ag.duyuruHedefi = QHostAddress::LocalHost;
        ag.tik = std::chrono::hours(1);
        sunucu->agAyarla(ag);
        sunucu->surucuYapiciAyarla([this](const AgCihazKaydi& k, bool eslesme) -> std::shared_ptr<TvSurucu> {
            eslesmeler << eslesme;
            const auto it = turler.find(k.masaId.value_or(QString()));
            const TvSurucu::Tur t = it == turler.end() ? TvSurucu::Tur::lg : it->second;
            return std::make_shared<SahteSurucu>(k.ip, t, !k.tvMac.isEmpty() || t == TvSurucu::Tur::sony, cagrilar,
                                                 hatalar, ondeki, verilenAnahtar);
        });
        QObject::connect(&ayar, &AppSettings::degisti, sunucu.get(), &ModulluServis::kontrol);
        sunucu->kontrol();
        ASSERT_TRUE(sunucu->dinliyor());
    }
    void TearDown() override
    {
        sunucu.reset();
        d.reset();
        tv::sureler() = eskiSureler;
        saat::serbest();
    }

    void tvEkle(const char* ip, const char* masa, const char* marka, const char* anahtar, const char* kod)
    {
        AgCihazKaydi k;
        k.ip = q(ip);
        k.masaId = q(masa);
        k.tvMarka = q(marka);
        k.tvAnahtar = q(anahtar);
        k.tvKod = q(kod);
        k.tvHdmi = 2;
        d->agCihazlari.ekle(k);
    }
    AgCihazKaydi& kayit(qsizetype i) { return d->agCihazlari.duzenle(i); }
    QStringList olaylar(const char* tur = "qor_tv") const
    {
        QStringList l;
        for (const auto& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == q(tur))
                l << json::jStr(json::Okuyucu(o)["aciklama"]);
        return l;
    }

    std::unique_ptr<Uygulama> bagla(const char* kod)
    {
        auto u = std::make_unique<Uygulama>(sunucu->dinlenenPort());
        EXPECT_TRUE(u->baglandi);
        u->merhaba(kod);
        EXPECT_TRUE(u->bekle(q("durum")));
        return u;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QorTv> sunucu;
    tv::Sureler eskiSureler;
    // Per table id, the kind of driver its TV gets (LG when not set).
    std::map<QString, TvSurucu::Tur> turler;
    std::shared_ptr<QStringList> cagrilar = std::make_shared<QStringList>();
    std::shared_ptr<std::map<QString, QString>> hatalar = std::make_shared<std::map<QString, QString>>();
    std::optional<QString> ondeki;
    std::optional<QString> verilenAnahtar;
    QList<bool> eslesmeler;
};

} // namespace tv_test
