// Draws the stations screen's network-devices and agent-pairing panels
// offscreen after a scan of a dozen devices, in both brightnesses and two
// window sizes, inside the shell's frame, and the device dialog. With
// DARE_GORUNTU_KLASORU=/some/dir the pictures are written there.

#include "goruntu_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/kacak_islemleri.h"
#include "features/masalar/ag_cihaz_penceresi.h"
#include "features/masalar/ag_paneli.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/masalar/jova_paneli.h"
#include "features/masalar/masalar_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/secim.h"

#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace stok_test;
using Cihaz = ag_tarayici::AgCihazi;

namespace {

class HemenTarayan final : public AgTarayici
{
public:
    void tara(std::chrono::milliseconds, Sonuc bitince) override
    {
        QTimer::singleShot(0, [this, bitince] { bitince(cihazlar); });
    }
    void kendiAdreslerim(Adresler bitince) override
    {
        QTimer::singleShot(0, [bitince] { bitince({u"192.168.1.20"_s}); });
    }
    QList<Cihaz> cihazlar;
};

class BagliAjan final : public AjanBaglantilari
{
public:
    std::optional<QString> hata() const override { return std::nullopt; }
    bool bagli(const QString& id) const override { return id.endsWith(u'1') || id.endsWith(u'3'); }
    QString cihaz(const QString& id) const override { return id.endsWith(u'1') ? u"SIM-RIG-01"_s : u"GAMING-PC"_s; }
    QString surum(const QString& id) const override { return id.endsWith(u'1') ? u"2.4.1"_s : QString(); }
    void adresler(std::function<void(QStringList)> bitince) override
    {
        QTimer::singleShot(0, this, [bitince] { bitince({u"192.168.1.20"_s, u"10.0.0.5"_s}); });
    }
};

Cihaz cihaz(const QString& ip, const QString& ad, const QString& uretici, const QString& model = {})
{
    Cihaz c;
    c.ip = ip;
    c.cihazAdi = ad;
    c.uretici = uretici;
    c.model = model;
    return c;
}

class CihazPanelleriCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ornekVeri = false;
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.paket = Paket::multi;
        a.modulDegistir(Modul::simulator, true);
        a.modulDegistir(Modul::kacakOyun, true);
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        Station sim;
        sim.id = u"sim1"_s;
        sim.name = u"SİM 1"_s;
        sim.psType = u"Simülatör"_s;
        sim.alan = d->alanlar().value(0);
        d->masalar << sim;
        sim.id = u"sim3"_s;
        sim.name = u"SİM 2"_s;
        d->masalar << sim;

        Cihaz ps1 = cihaz(u"192.168.1.30"_s, u"PS5-730"_s, u"Sony"_s);
        ps1.psDurumu = u"acik"_s;
        Cihaz ps2 = cihaz(u"192.168.1.31"_s, u"PS4-Pro"_s, u"Sony"_s);
        ps2.psDurumu = u"dinlenme"_s;
        Cihaz ps3 = cihaz(u"192.168.1.32"_s, u"PS5-Salon"_s, u"Sony"_s);
        ps3.psDurumu = u"acik"_s;
        Cihaz tv1 = cihaz(u"192.168.1.40"_s, u"[TV] Samsung Q60 55\""_s, u"Samsung"_s, u"QE55Q60"_s);
        tv1.tvDurumu = u"acik"_s;
        Cihaz tv2 = cihaz(u"192.168.1.41"_s, u"LG webOS TV"_s, u"LG Electronics"_s, u"43UQ7500"_s);
        tv2.tvDurumu = u"bekleme"_s;
        Cihaz tv3 = cihaz(u"192.168.1.42"_s, u"Bravia KD-50"_s, u"Sony"_s, u"KD-50X75"_s);
        Cihaz kasa = cihaz(u"192.168.1.20"_s, u"KASA-PC"_s, u"Microsoft"_s);
        Cihaz modem = cihaz(u"192.168.1.1"_s, u"TP-Link Archer"_s, u"TP-Link"_s);
        Cihaz tel = cihaz(u"192.168.1.60"_s, u"Galaxy S23"_s, u"Samsung"_s, u"SM-S911B"_s);
        Cihaz nas = cihaz(u"192.168.1.70"_s, u"Depolama"_s, u"Synology"_s, u"DS220+"_s);
        Cihaz bos = cihaz(u"192.168.1.71"_s, {}, {});
        bos.sunucu = u"Linux/4.9 UPnP/1.0 MiniUPnPd/2.1"_s;
        Cihaz cast = cihaz(u"192.168.1.72"_s, u"Salon Chromecast"_s, u"Google Inc."_s, u"Chromecast"_s);
        t.cihazlar = {ps1, ps3, ps2, tv1, tv2, tv3, cast, nas, bos, tel, kasa, modem};

        KacakIslemleri::agCihaziKaydet(*d, ps1.cihazAdi, ps1.ip, d->masalar[0].id, {}, true, u"Salon PS5"_s, u"Sony"_s);
        KacakIslemleri::agCihaziKaydet(*d, tv1.cihazAdi, tv1.ip, d->masalar[0].id, tv1.model, false, u"Salon TV"_s,
                                       tv1.uretici);
        KacakIslemleri::agCihaziKaydet(*d, u"Eski TV"_s, u"192.168.1.99"_s, d->masalar[1].id, {}, false, {}, {});
        d->sonKacakKontrol = Tarih::yerel(2026, 12, 14, 15, 25);

        eski = masalar::panelYapicilari();
        masalar::panelYapicilari()[masalar::CihazPaneli::ag] = [this](DareStore& d_, AppSettings& a_) -> QWidget* {
            masalar::AgPaneliKaynaklari k;
            k.tarayici = &t;
            auto* p = new AgPaneli(d_, a_, std::move(k));
            p->_tara();
            return p;
        };
        masalar::panelYapicilari()[masalar::CihazPaneli::ajanEslesme] = [](DareStore& d_, AppSettings&) -> QWidget* {
            return new JovaPaneli(d_, std::make_unique<BagliAjan>());
        };
    }
    void TearDown() override
    {
        masalar::panelYapicilari() = eski;
        d->ayarlar = nullptr;
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }
    void ciz(QWidget* w, const QString& ad, QSize boyut)
    {
        w->resize(boyut);
        w->show();
        bekle(6);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }
    static QString boyutAdi(QSize s) { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

    HemenTarayan t;
    std::map<masalar::CihazPaneli, masalar::PanelYapici> eski;
    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_P(CihazPanelleriCizim, TheNetworkAndPairingPanels)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Masalar ve odalar"_s));
        shell.yenile();
        auto* ekran = shell.findChild<MasalarScreen*>();
        ASSERT_NE(ekran, nullptr);
        shell.resize(boyut);
        shell.show();
        bekle(10);
        for (const QString& ad : {u"jovaPaneli"_s, u"agPaneli"_s}) {
            QWidget* panel = ekran->findChild<QWidget*>(ad);
            ASSERT_NE(panel, nullptr) << qPrintable(ad);
            // Scrolled so that the panel's top is in view.
            for (QScrollArea* k : ekran->findChildren<QScrollArea*>())
                if (k->isAncestorOf(panel))
                    k->ensureWidgetVisible(panel, 0, 0);
            bekle(4);
            ciz(&shell, ad + u"_"_s + boyutAdi(boyut), boyut);
        }
        if (boyut.width() > 1900) {
            auto* ag = ekran->findChild<AgPaneli*>();
            ASSERT_NE(ag, nullptr);
            dialogda<AgCihazPenceresi>([this](AgCihazPenceresi* p) {
                if (Secim* c = p->cip(u"PS 1"_s))
                    c->click();
                bekle(2);
                ciz(p, u"ag_cihaz_penceresi"_s, p->size());
                p->reject();
            });
            ag->_duzenle(t.cihazlar[4]);
            bekle(8);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, CihazPanelleriCizim, ::testing::Bool());
