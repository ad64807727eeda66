#pragma once
// A small hall for the extra-services tests: a console, a PC and a second
// console in a hall of consoles and PCs, the basic tariff, four users (a manager, a manager's deputy who may
// change prices, two cashiers), the four extra-service modules on, and a
// window that holds the dialogs the way the shell's frame does.

#include "core/dare_test_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/dare_islemleri_ek.h"

namespace ek_hizmet_test {

using namespace Qt::StringLiterals;

using dare_test::q;
using stok_test::bekle;
using stok_test::kullanici;
using stok_test::yazilar;

// Runs the event loop (and with it the dialogs the screen opens) until f
// holds, for up to two seconds.
inline bool olunca(const std::function<bool()>& f, int ms = 2000)
{
    QElapsedTimer gecen;
    gecen.start();
    while (!f() && gecen.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return f();
}

class EkHizmetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{},
            QList<Station>{dare_test::masa("ps1", "PS 1"), dare_test::masa("pc1", "PC 1", "PC"),
                           dare_test::masa("ps2", "PS 2")},
            q("Kerem"));
        d->ayarlar = &a;
        a.kullanicilar = {
            kullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
            kullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {}, u"2468"_s),
            kullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, QString()),
            kullanici(u"u4"_s, u"Mert"_s, Rol::mudur, {Yetki::fiyatDegistirme}, u"1357"_s),
        };
        // Consoles and PCs: every extra service is open to the venue.
        a.paket = Paket::psNet;
        for (Modul m : {Modul::ekipman, Modul::yaziciTarayici, Modul::usbUcret})
            a.modulDegistir(m, true);
        girisYap(u"Deniz"_s);
        pencere = std::make_unique<QWidget>();
        pencere->resize(1280, 800);
        pencere->show();
    }
    void TearDown() override
    {
        pencere.reset();
        bekle();
        if (d)
            d->ayarlar = nullptr;
        saat::serbest();
    }

    void girisYap(const QString& ad)
    {
        for (const Kullanici& k : a.kullanicilar)
            if (k.ad == ad)
                a.secili = k;
        a.kilitli = false;
        a.bildir();
    }

    // A store with no settings behind it has every module on, the Wi-Fi sale
    // (not yet offered to venues) included.
    void ayarsiz() { d->ayarlar = nullptr; }

    // The notice on a window and those waiting, in order.
    static QStringList bildirimler(QWidget* w)
    {
        BildirimKutusu* k = BildirimKutusu::pencereninki(w);
        QStringList l;
        if (!k->gorunen().isEmpty())
            l << k->gorunen();
        return l + k->bekleyenler();
    }

    const Session& os(const char* masa) const { return *d->oturumlar.find(q(masa)); }
    QList<qint64> grupTutarlari(const char* masa, const QString& grup) const
    {
        QList<qint64> l;
        for (const BillLine& x : os(masa).bill.lines())
            if (x.grup == grup)
                l << x.amount;
        return l;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QWidget> pencere;
};

} // namespace ek_hizmet_test
