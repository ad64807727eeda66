#pragma once
// The small venue of the open-session tests, on a clock set to 14 December
// 2026, 15:30: consoles in the main hall and in the VIP room (which adds
// 20 TL an hour), a PC, a simulator and billiard tables; the hall's tariff
// of 60 TL an hour with a 30-minute minimum; three games; a manager with
// every right and a cashier without the right to change prices.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace sure_ac_test {

using dare_test::q;

// The descriptions of the store's events of a kind, oldest first.
inline QStringList olaylar(const DareStore& d, const char* tur)
{
    QStringList l;
    for (const json::Object& o : d.olaylar) {
        const json::Okuyucu j(o);
        if (json::jStr(j["tur"]) == q(tur))
            l << json::jStr(j["aciklama"]);
    }
    return l;
}

// The newest notice to the owner's app of a kind.
inline std::optional<json::Object> bildirimi(const DareStore& d, const char* tur)
{
    std::optional<json::Object> son;
    for (const json::Object& o : d.bildirimler)
        if (json::jStr(json::Okuyucu(o)["tur"]) == q(tur))
            son = o;
    return son;
}

inline Tarih saat1530(int dk = 0) { return Tarih::yerel(2026, 12, 14, 15, 30).addMins(dk); }

inline Game oyun(const char* id, const char* ad, int enFazla, QStringList platformlar = {})
{
    Game g;
    g.id = q(id);
    g.name = q(ad);
    g.maxPlayers = enFazla;
    g.platformlar = std::move(platformlar);
    return g;
}

inline Kullanici kullanici(const char* id, const char* ad, Rol rol, QList<Yetki> yetkiler, const char* pin)
{
    Kullanici k;
    k.id = q(id);
    k.ad = q(ad);
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.pinAyarla(q(pin));
    return k;
}

class SureAcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(saat1530());
        PricingSettings tarife = dare_test::temelTarife();
        tarife.alanFarklari.insert(q("VIP"), 2000);
        QList<Station> masalar{dare_test::masa("ps1", "PS 1"),
                               dare_test::masa("ps2", "PS 2"),
                               dare_test::masa("vip1", "VIP 1", "PS5", "VIP"),
                               dare_test::masa("pc1", "PC 01", "PC", "Net"),
                               dare_test::masa("sim1", "Sim 1", "Simülatör", "Sim"),
                               dare_test::masa("b1", "Masa 1", "Pool", "Bilardo"),
                               dare_test::masa("b2", "Masa 2", "Snooker", "Bilardo"),
                               dare_test::masa("b3", "Masa 3", "Piramit", "Bilardo"),
                               dare_test::masa("b4", "Masa 4", "Karambol", "Bilardo"),
                               dare_test::masa("b5", "Masa 5", "Diğer masa", "Bilardo")};
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, tarife),
            QList<Game>{oyun("fc26", "EA FC 26", 4), oyun("tekken", "Tekken 8", 2, {q("PS5")}),
                        oyun("gt7", "Gran Turismo 7", 1, {q("PS5")})},
            QList<Product>{dare_test::urunTanimi("kola", "Kola", 4500), dare_test::urunTanimi("cips", "Cips", 3000)},
            masalar, q("Kerem"));
        for (Product& u : d->urunler)
            u.stokTakibi = false;
        a.paket = Paket::multi;
        for (Modul m : {Modul::kolTakibi, Modul::oyunTakibi, Modul::tutaraGore, Modul::onOdeme, Modul::anlikFiyat,
                        Modul::arizaBakim, Modul::simulator, Modul::randevu, Modul::bekleme})
            a.modulDegistir(m, true);
        a.kullanicilar = {kullanici("u1", "Deniz", Rol::yonetici, {}, "1234"),
                          kullanici("u2", "Kerem", Rol::kasiyer, {}, "2468")};
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        d->ayarlar = &a;
        pencere.resize(1024, 640);
        pencere.show();
    }
    void TearDown() override
    {
        ajan_durumu::sorgu() = {};
        saat::serbest();
    }

    std::unique_ptr<SureAcDialog> dialog(const char* masaId, const SureAcGirdileri& g = {})
    {
        const Station* s = d->stationById(q(masaId));
        EXPECT_NE(s, nullptr) << masaId;
        auto p = std::make_unique<SureAcDialog>(*d, *s, g, &pencere);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }

    template <typename T = QWidget>
    static T* bul(const SureAcDialog& p, const QString& ad)
    {
        return p.govde() ? p.govde()->findChild<T*>(ad) : nullptr;
    }
    static Secim* cip(const SureAcDialog& p, const QString& ad) { return bul<Secim>(p, ad); }
    static QString yazi(const SureAcDialog& p, const QString& ad)
    {
        const QLabel* l = bul<QLabel>(p, ad);
        return l ? l->text() : QString();
    }
    // A click as the cashier makes it; the drawing that follows is the one
    // the next step looks at.
    static void tikla(const SureAcDialog& p, const QString& ad)
    {
        QWidget* w = bul(p, ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        ASSERT_TRUE(w->isEnabled()) << ad.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static void yaz(const SureAcDialog& p, const QString& alan, const QString& metin)
    {
        // Every key draws the dialog again: the next key goes to the new field.
        for (const QChar c : metin) {
            auto* w = bul<QLineEdit>(p, alan);
            ASSERT_NE(w, nullptr) << alan.toStdString();
            w->setFocus();
            w->end(false);
            QTest::keyClicks(w, QString(c));
        }
    }
    static void temizle(const SureAcDialog& p, const QString& alan)
    {
        auto* w = bul<QLineEdit>(p, alan);
        ASSERT_NE(w, nullptr) << alan.toStdString();
        w->setFocus();
        w->end(false);
        while (!bul<QLineEdit>(p, alan)->text().isEmpty())
            QTest::keyClick(bul<QLineEdit>(p, alan), Qt::Key_Backspace);
    }
    // The chips of a group that are marked.
    static QStringList secili(const SureAcDialog& p, const QString& onek)
    {
        QStringList l;
        for (const Secim* c : p.govde()->findChildren<Secim*>())
            if (c->objectName().startsWith(onek) && c->secili())
                l << c->objectName();
        return l;
    }

    Kol kol(const char* id, const char* kod, const std::optional<QString>& masa, const char* platform = "PS5")
    {
        Kol k;
        k.id = q(id);
        k.kod = q(kod);
        k.ad = q(kod);
        k.platform = q(platform);
        k.masaId = masa;
        d->kollar.ekle(k);
        return k;
    }

    const Session* oturum(const char* masaId) const { return DareIslemleri::sessionOf(std::as_const(*d), q(masaId)); }
    QString bildirim() { return BildirimKutusu::pencereninki(&pencere)->gorunen(); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    QWidget pencere;
};

} // namespace sure_ac_test
