// Pictures of the request panel for a person to look at: the floor of a
// mixed venue with every section of the panel filled, inside the shell, in
// light and dark at 1024 × 640 (no panel below 1050) and 1920 × 1080; the
// panel alone at its full length, filled and empty; client-station cards
// with their connection line and request strip; the quick-add dialog.
// With DARE_GORUNTU_KLASORU=/some/dir they are written there
// (scripts/kabuk_goruntuleri.sh); otherwise only drawn.

#include "dare_zemin_yardim.h"
#include "goruntu_yardim.h"
#include "sag_panel_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/hizli_bekleyen.h"
#include "features/dare/kart_gorunumu.h"
#include "features/dare/ps_karti.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class SagPanelGoruntu : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { saat::sabitle(dare_zemin::saat1530()); }
    void TearDown() override
    {
        ajan_durumu::sorgu() = {};
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }
    bool koyu() const { return GetParam(); }
    void temaUygula() const { zelvantoTheme(koyu() ? Parlaklik::koyu : Parlaklik::acik).uygula(); }

    void ayarla(AppSettings& a) const
    {
        a.tema = koyu() ? u"dark"_s : u"light"_s;
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
    }

    // Every section of the panel with something in it; the panel's sources
    // go into kaynak.
    static void doldur(DareStore& d, AppSettings& a, sag_panel_test::SahteAjan& ajan,
                       panel_kaynaklari::Kaynaklar& kaynak)
    {
        using dare_test::q;
        const Tarih t = dare_zemin::saat1530();
        for (Modul m : {Modul::kacakOyun, Modul::lisansTakibi, Modul::qrMenu, Modul::musteriUygulamasi,
                        Modul::bekleme, Modul::whatsapp, Modul::kiralama, Modul::stok, Modul::tedarikci})
            a.modulDegistir(m, true);
        for (Product& u : d.urunler)
            u.stokTakibi = false;
        d.kacakUyarilari.insert(q("ps13"), KacakUyari{q("ps13"), t.addMins(-6), q("Oyun açık, süre yok")});
        ajan.kopuk.insert(q("pc2"), t.addMins(-4));
        kaynak.ajan = &ajan;
        static sag_panel_test::SahteQr qr;
        kaynak.qr = &qr;
        YazilimLisansi l;
        l.id = q("l1");
        l.ad = q("İşyeri ruhsatı");
        l.tur = LisansTuru::belge;
        l.bitis = t.addDays(6);
        a.lisanslar << l;
        d.performansUyarilari.insert(q("pc1"), q("Ekran kartı 92 °C"));
        d.yasakliUyarilari.insert(q("pc3"), {q("cheatengine.exe"), t.addMins(-3)});
        d.simCagrilari.insert(q("pc1"), t.addMins(-2));
        d.simMesajlari.insert(q("sim1"), {SimMesaj{false, q("Direksiyon titriyor, bakabilir misiniz?"), t.addMins(-1), false}});
        SiraliHarita<QString, qint64> kalemler;
        kalemler.insert(q("kola"), 2);
        d.simSiparisleri.push_back(SimSiparis{1, q("pc1"), kalemler});
        WuzIstek w;
        w.id = q("w1");
        w.tip = q("masaBagla");
        w.ad = q("Ayşe Kaya");
        w.telefon = q("0532 111 22 33");
        w.yas = q("genc");
        w.veri = json::Object{{"masaId", "ps14"}, {"kisi", 3}, {"sureDk", 90}, {"oyun", "EA FC 26"}};
        d.wuzIstekleri.push_back(w);
        QrIstek siparis;
        siparis.id = q("q1");
        siparis.tip = q("siparis");
        siparis.masa = q("ps2");
        siparis.masaAdi = q("PS 2");
        siparis.kalemler.insert(q("kola"), 3);
        siparis.notMetni = q("Buzlu olsun");
        siparis.zaman = t.addMins(-2);
        QrIstek sure = siparis;
        sure.id = q("q2");
        sure.tip = q("sure");
        sure.masa = q("ps14");
        sure.masaAdi = q("PS 14");
        sure.kalemler = {};
        sure.notMetni.clear();
        sure.detay = json::Object{{"ps", true}, {"sure", 60}, {"kol", 2}};
        d.qrIstekleri = {siparis, sure};
        d.simTalepEkle(q("pc4"), 90);
        const QString hizli = DareIslemleri::hizliSatisAc(d);
        DareIslemleri::urunEkle(d, hizli, *DareIslemleri::urun(d, q("kola")), q("test"), 2);
        saat::sabitle(t.addMins(-24));
        const Bekleyen b = SalonIslemleri::bekleyenEkle(d, q("Mehmet Öztürk"), 4);
        saat::sabitle(t.addMins(-9));
        SalonIslemleri::bekleyenEkle(d, q("Zeynep"), 2);
        saat::sabitle(t);
        SalonIslemleri::bekleyeneUrunEkle(d, b.id, *DareIslemleri::urun(d, q("kola")), 2);
        Product az = dare_test::urunTanimi("su", "Su", 1000);
        az.stokTakibi = true;
        az.stok = 2;
        az.kritikStok = 10;
        d.urunler << az;
        a.bildir();
    }
};

} // namespace

TEST_P(SagPanelGoruntu, FloorWithEveryPanelSection)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        AppSettings a;
        ayarla(a);
        auto d = dare_zemin::karmaSalon(a);
        for (int i = 13; i <= 14; ++i)
            d->masalar << dare_zemin::masa(QStringLiteral("ps%1").arg(i), QStringLiteral("PS %1").arg(i));
        d->masalar << dare_zemin::masa(u"pc4"_s, u"PC 04"_s, u"PC"_s, u"Net"_s);
        sag_panel_test::SahteAjan ajan;
        panel_kaynaklari::Kaynaklar kaynak;
        doldur(*d, a, ajan, kaynak);
        AppShell shell(*d, a, kaynak);
        shell.resize(boyut);
        shell.show();
        goruntu::kaydetVeDenetle(&shell, u"sag_panel_zemin_"_s + QString::number(boyut.width()), koyu());
        auto* zemin = shell.findChild<DareScreen*>();
        ASSERT_NE(zemin, nullptr);
        EXPECT_EQ(zemin->sagPanel() != nullptr, boyut.width() >= 1050);
    }
}

TEST_P(SagPanelGoruntu, PanelAloneFilledAndEmpty)
{
    temaUygula();
    for (bool dolu : {true, false}) {
        AppSettings a;
        ayarla(a);
        auto d = dare_zemin::karmaSalon(a);
        d->masalar << dare_zemin::masa("ps13", "PS 13") << dare_zemin::masa("ps14", "PS 14")
                   << dare_zemin::masa("pc4", "PC 04", "PC", "Net");
        sag_panel_test::SahteAjan ajan;
        panel_kaynaklari::Kaynaklar kaynak;
        if (dolu) {
            doldur(*d, a, ajan, kaynak);
        } else {
            d = dare_zemin::bosSalon(a, Paket::ps, {dare_zemin::masa("ps1", "PS 1")});
            for (Modul m : tumModuller())
                a.moduller[m] = false;
        }
        SagPanel p(*d, kaynak);
        p.yenile(dare_zemin::saat1530());
        p.setFixedWidth(300);
        // The whole column, however long.
        QWidget* ic = p.findChild<QWidget*>(u"sagPanelIcerik"_s);
        ASSERT_NE(ic, nullptr);
        p.resize(300, 400);
        p.show();
        QCoreApplication::processEvents();
        p.resize(300, std::max(400, ic->sizeHint().height() + 4));
        goruntu::kaydetVeDenetle(&p, dolu ? u"sag_panel_dolu"_s : u"sag_panel_bos"_s, koyu());
    }
}

TEST_P(SagPanelGoruntu, ClientStationCardsAndQuickAdd)
{
    temaUygula();
    AppSettings a;
        ayarla(a);
    auto d = dare_zemin::karmaSalon(a);
    d->masalar << dare_zemin::masa("pc4", "PC 04", "PC", "Net");
    d->simTalepEkle(u"pc3"_s, 120);
    d->simTalepEkle(u"pc4"_s, std::nullopt);
    ajan_durumu::sorgu() = [](const QString& id) { return id != u"pc4"; };
    DareIslemleri::duraklat(*d, u"pc1"_s, dare_zemin::saat1530(-1));
    d->simDevamTalep(u"pc1"_s);
    QWidget kap;
    auto* l = new QHBoxLayout(&kap);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(10);
    kap.setAutoFillBackground(true);
    for (const char* id : {"pc3", "pc4", "pc1", "sim1", "sim3"}) {
        const Station* s = d->stationById(dare_test::q(id));
        ASSERT_NE(s, nullptr) << id;
        auto* k = new SuruklenenKart(*d, *s);
        k->setFixedSize(260, 164);
        k->guncelle(*s, kartGorunumu(*d, KartOrtami::of(*d), renk(), *s, dare_zemin::saat1530(), false));
        l->addWidget(k);
    }
    kap.show();
    goruntu::kaydetVeDenetle(&kap, u"sag_panel_kartlar"_s, koyu());

    for (Paket p : {Paket::multi, Paket::net}) {
        a.paket = p;
        HizliBekleyenPenceresi dlg(*d);
        dlg.show();
        goruntu::kaydetVeDenetle(&dlg, u"sag_panel_bekleyen_ekle_"_s + json::enumAdi(p), koyu());
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, SagPanelGoruntu, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
