#pragma once
// The card menu's tests: a small venue on a clock set to 14 December 2026,
// 15:30 (consoles in the hall and a VIP room, two PCs, a simulator and a
// pool table), a manager with every right and a cashier with none, fakes of
// the PC agent server and the television app server that record what they
// are told, and the dialog answerer of the bill screen's tests.

#include "core/dare_test_yardim.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/kart_esleri.h"
#include "features/dare/kart_menusu.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "hesap_yardim.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kart_menusu_test {

using dare_test::q;
using namespace Qt::StringLiterals;
using hesap_test::Cevaplayici;

inline Tarih t0(int dk = 0) { return Tarih::yerel(2026, 12, 14, 15, 30).addMins(dk); }

class SahteJova final : public kart_esleri::JovaSunucu
{
public:
    QStringList baglilar;
    QStringList bakimdakiler;
    std::optional<QString> hata;
    QStringList komutlar;

    bool bagli(const QString& id) const override { return baglilar.contains(id); }
    bool bakimda(const QString& id) const override { return bakimdakiler.contains(id); }
    std::optional<QString> bakimBaslat(const QString& id) override { return kaydet(u"bakimBaslat "_s + id); }
    std::optional<QString> bakimBitir(const QString& id) override { return kaydet(u"bakimBitir "_s + id); }
    std::optional<QString> guc(const QString& id, bool yeniden) override
    {
        return kaydet((yeniden ? u"yenidenBaslat "_s : u"kapat "_s) + id);
    }
    std::optional<QString> uyandir(const QString& id) override { return kaydet(u"uyandir "_s + id); }

private:
    std::optional<QString> kaydet(const QString& k)
    {
        komutlar << k;
        return hata;
    }
};

class SahteTv final : public kart_esleri::QorTv
{
public:
    bool bagli = false;
    std::optional<QString> hata;
    QStringList komutlar;
    bool uygulamaBagli(const AgCihazKaydi&) const override { return bagli; }
    std::optional<QString> elle(const AgCihazKaydi& k, const QString& komut) override
    {
        komutlar << k.ip + u" "_s + komut;
        return hata;
    }
};

inline Game oyun(const char* id, const char* ad, int enFazla, QStringList platformlar = {})
{
    Game g;
    g.id = q(id);
    g.name = q(ad);
    g.maxPlayers = enFazla;
    g.platformlar = std::move(platformlar);
    return g;
}

inline Kullanici kullanici(const char* id, const char* ad, Rol rol, const char* pin)
{
    Kullanici k;
    k.id = q(id);
    k.ad = q(ad);
    k.rol = rol;
    k.pinAyarla(q(pin));
    return k;
}

class KartMenusuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(t0());
        PricingSettings tarife = dare_test::temelTarife();
        tarife.alanFarklari.insert(q("VIP"), 2000);
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, tarife),
            QList<Game>{oyun("fc26", "EA FC 26", 4), oyun("tekken", "Tekken 8", 2, {q("PS5")}),
                        oyun("gt7", "Gran Turismo 7", 1, {q("PS5")}), oyun("nba", "NBA 2K", 6, {q("PS4")})},
            QList<Product>{dare_test::urunTanimi("kola", "Kola", 4500), dare_test::urunTanimi("cips", "Cips", 3000)},
            QList<Station>{dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2"),
                           dare_test::masa("ps3", "PS 3", "PS4"), dare_test::masa("vip1", "VIP 1", "PS5", "VIP"),
                           dare_test::masa("pc1", "PC 01", "PC", "Net"), dare_test::masa("pc2", "PC 02", "PC", "Net"),
                           dare_test::masa("sim1", "Sim 1", "Simülatör", "Sim"),
                           dare_test::masa("b1", "Masa 1", "Pool", "Bilardo")},
            q("Deniz"));
        for (Product& u : d->urunler)
            u.stokTakibi = false;
        a.paket = Paket::multi;
        for (Modul m : {Modul::kolTakibi, Modul::oyunTakibi, Modul::arizaBakim, Modul::simulator, Modul::masaAktar,
                        Modul::hesapBirlestir, Modul::oturumDegistir, Modul::anlikFiyat, Modul::musteriKaydi,
                        Modul::ucretsizKapatma, Modul::onOdeme})
            a.modulDegistir(m, true);
        for (Modul m : {Modul::pcKontrol, Modul::ekranIzleme, Modul::hizSiniri, Modul::lisansTakibi,
                        Modul::oyunHesabi, Modul::qorTv, Modul::ekipman, Modul::yaziciTarayici, Modul::wifiSatis,
                        Modul::usbUcret})
            a.modulDegistir(m, false);
        a.kullanicilar = {kullanici("u1", "Deniz", Rol::yonetici, "1234"),
                          kullanici("u2", "Kerem", Rol::kasiyer, "2468")};
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        d->ayarlar = &a;
        pencere.resize(1024, 640);
        pencere.show();
    }
    void TearDown() override
    {
        kart_esleri::esler() = {};
        saat::serbest();
    }

    void kasiyer() { a.secili = a.kullanicilar[1]; }

    // Opens a two-controller session at the current time.
    void ac(const char* id, std::optional<qint64> dakika = std::nullopt, const char* oyun = nullptr,
            const DareIslemleri::AcilisSecenekleri& o = {})
    {
        dare_test::oturumAc(*d, id, oyun ? std::optional<QString>(q(oyun)) : std::nullopt, dakika, o);
    }
    // Adds a cola, stops the session for the bill, pays it with the methods given (the
    // last takes the rest) and closes it.
    json::Object kapat(const char* id, const QList<PayMethod>& yontemler = {PayMethod::nakit}, qint64 ilk = 1000)
    {
        // A cola, so that a bill closed in the free-cancel window still has
        // something to pay.
        DareIslemleri::urunEkle(*d, q(id), d->urunler[0], q("test"));
        DareIslemleri::stopForBill(*d, q(id));
        Bill& b = d->oturumlar.find(q(id))->bill;
        for (qsizetype i = 0; i + 1 < yontemler.size(); ++i)
            b.payAmount(ilk, yontemler[i]);
        b.payAll(yontemler.last());
        return DareIslemleri::closeSession(*d, q(id));
    }

    const Station& masa(const char* id) const { return *d->stationById(q(id)); }
    const Session* oturum(const char* id) const { return DareIslemleri::sessionOf(std::as_const(*d), q(id)); }

    // The keys of the menu, dividers as "|", disabled entries with a "-".
    QStringList anahtarlar(const char* id) const
    {
        QStringList l;
        for (const masa_islemleri::KartMenuOgesi& o : masa_islemleri::kartMenusuOgeleri(*d, masa(id), saat::simdi()))
            l << (o.ayirac() ? u"|"_s : (o.etkin ? QString() : u"-"_s) + o.anahtar);
        return l;
    }
    std::optional<masa_islemleri::KartMenuOgesi> oge(const char* id, const char* anahtar) const
    {
        for (const masa_islemleri::KartMenuOgesi& o : masa_islemleri::kartMenusuOgeleri(*d, masa(id), saat::simdi()))
            if (o.anahtar == q(anahtar))
                return o;
        return std::nullopt;
    }

    void calistir(const char* id, const char* anahtar)
    {
        masa_islemleri::kartMenusuCalistir(&pencere, *d, masa(id), q(anahtar));
    }

    // The latest notice (the clock is set, so none goes away), and how many.
    QString bildirim()
    {
        const BildirimKutusu* k = BildirimKutusu::pencereninki(&pencere);
        return k->bekleyenler().isEmpty() ? k->gorunen() : k->bekleyenler().last();
    }
    qsizetype bildirimSayisi()
    {
        const BildirimKutusu* k = BildirimKutusu::pencereninki(&pencere);
        return k->bekleyenler().size() + (k->gorunen().isEmpty() ? 0 : 1);
    }

    // Answers the next question with yes or no, keeping its text.
    void onayla(Cevaplayici& c, bool evet, QString* soru = nullptr)
    {
        c.sonra<OnayDialog>([evet, soru](OnayDialog* o) {
            if (soru)
                *soru = hesap_test::yazilar(o);
            QTest::mouseClick(evet ? o->evetDugmesi() : o->hayirDugmesi(), Qt::LeftButton);
        });
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    QWidget pencere;
};

} // namespace kart_menusu_test
