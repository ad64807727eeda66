// The stations screen's device panels: the network scan with its hidden
// devices, binding a console or television to a station, the watch box,
// and the agent pairing codes with their connections.

#include "shell_yardimci.h"
#include "stok_yardimci.h"

#include "core/saat.h"
#include "data/parcalar/kacak_islemleri.h"
#include "features/masalar/ag_cihaz_penceresi.h"
#include "features/masalar/ag_paneli.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/masalar/jova_paneli.h"
#include "features/masalar/masalar_screen.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace stok_test;
using Cihaz = ag_tarayici::AgCihazi;

namespace {

class SahteTarayici final : public AgTarayici
{
public:
    void tara(std::chrono::milliseconds sure, Sonuc bitince) override
    {
        sureler.push_back(sure);
        bekleyen = std::move(bitince);
    }
    void kendiAdreslerim(Adresler bitince) override
    {
        QTimer::singleShot(0, [this, bitince] { bitince(kendi); });
    }
    // Answers the scan that waits.
    void cevapla()
    {
        if (auto b = std::exchange(bekleyen, nullptr))
            b(cihazlar);
    }
    QList<Cihaz> cihazlar;
    QSet<QString> kendi;
    Sonuc bekleyen;
    std::vector<std::chrono::milliseconds> sureler;
};

Cihaz cihaz(const QString& ip, const QString& ad = {})
{
    Cihaz c;
    c.ip = ip;
    c.cihazAdi = ad;
    return c;
}

Station masa(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Salon"_s;
    return s;
}

class AgPaneliTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->masalar = {masa(u"ps1"_s, u"PS 1"_s, u"PS5"_s), masa(u"ps2"_s, u"PS 2"_s, u"PS4"_s),
                      masa(u"sim1"_s, u"SİM 1"_s, u"Simülatör"_s)};
        Cihaz kasa = cihaz(u"192.168.1.20"_s, u"KASA-PC"_s);
        Cihaz gecit = cihaz(u"192.168.1.1"_s, u"Ev ağ geçidi"_s);
        Cihaz ps = cihaz(u"192.168.1.30"_s, u"PS5-730"_s);
        ps.psDurumu = u"acik"_s;
        ps.uretici = u"Sony"_s;
        Cihaz tv = cihaz(u"192.168.1.31"_s, u"<b>Salon</b> TV"_s);
        tv.tvDurumu = u"acik"_s;
        tv.uretici = u"Samsung"_s;
        tv.model = u"QE55"_s;
        Cihaz tv2 = cihaz(u"192.168.1.32"_s, u"Bahçe TV"_s);
        tv2.tvDurumu = u"bekleme"_s;
        Cihaz bilinmez = cihaz(u"192.168.1.33"_s);
        bilinmez.sunucu = u"Linux UPnP/1.0"_s;
        t.cihazlar = {ps, tv, tv2, kasa, gecit, bilinmez};
        t.kendi = {u"192.168.1.20"_s};
    }
    AgPaneli* panelAc()
    {
        masalar::AgPaneliKaynaklari k;
        k.tarayici = &t;
        k.kontrolEt = [this] { ++kontroller; };
        panel = goster(new AgPaneli(*d, a, std::move(k)));
        return panel;
    }
    void tara()
    {
        panel->taraDugmesi()->click();
        bekle();
        t.cevapla();
        bekle();
    }
    QWidget* satir(const QString& ip) const
    {
        for (QWidget* w : panel->findChildren<QWidget*>(u"cihazSatiri"_s))
            if (w->property("ip").toString() == ip && w->isVisible())
                return w;
        return nullptr;
    }
    QString yazi(const QString& ad) const
    {
        for (QLabel* l : panel->findChildren<QLabel*>(ad))
            if (l->isVisible())
                return l->text();
        return {};
    }
    QPushButton* dugme(const QString& ad) const
    {
        for (QPushButton* b : panel->findChildren<QPushButton*>(ad))
            if (b->isVisible())
                return b;
        return nullptr;
    }
    SahteTarayici t;
    AgPaneli* panel = nullptr;
    int kontroller = 0;
};

} // namespace

TEST_F(AgPaneliTest, BeforeAScanTheAreaTellsWhatIsRegistered)
{
    panelAc();
    EXPECT_EQ(yazi(u"taramaBos"_s), u"Henüz taranmadı."_s);
    for (const QString& ip : {u"10.0.0.1"_s, u"10.0.0.2"_s, u"10.0.0.3"_s})
        KacakIslemleri::agCihaziKaydet(*d, {}, ip, std::nullopt, {}, true, {}, {});
    bekle();
    EXPECT_EQ(yazi(u"taramaBos"_s), u"3 kayıtlı cihaz var. Durumlarını görmek için \"Ağı tara\"."_s);
}

TEST_F(AgPaneliTest, AScanListsDevicesAndHidesThisRegisterAndTheGateway)
{
    KacakIslemleri::agCihaziKaydet(*d, {}, u"192.168.1.99"_s, u"ps2"_s, {}, false, u"Eski TV"_s, {});
    panelAc();
    panel->taraDugmesi()->click();
    bekle();
    // While the scan runs the button waits.
    EXPECT_TRUE(panel->taraniyor());
    EXPECT_FALSE(panel->taraDugmesi()->isEnabled());
    EXPECT_EQ(panel->taraDugmesi()->text(), u"Taranıyor…"_s);
    ASSERT_EQ(t.sureler.size(), 1u);
    EXPECT_EQ(t.sureler[0], std::chrono::seconds(4));
    t.cevapla();
    bekle();
    EXPECT_TRUE(panel->taraDugmesi()->isEnabled());

    EXPECT_EQ(yazi(u"taramaOzeti"_s), u"2 akıllı TV · 1 PlayStation · 1 tanınmayan cihaz"_s);
    EXPECT_FALSE(satir(u"192.168.1.20"_s));
    EXPECT_FALSE(satir(u"192.168.1.1"_s));
    ASSERT_TRUE(dugme(u"gizlileriGoster"_s));
    EXPECT_EQ(dugme(u"gizlileriGoster"_s)->text(), u"2 cihaz gizlendi (bu kasa, modem) · göster"_s);
    // A registered device this scan did not see stays listed, muted.
    EXPECT_EQ(yazi(u"gorunmeyenCihaz"_s), u"192.168.1.99 · TV · Eski TV · PS 2"_s);

    // Device texts are shown as they came, never as markup.
    bool duzMetin = false;
    for (QLabel* l : satir(u"192.168.1.31"_s)->findChildren<QLabel*>())
        if (l->text() == u"<b>Salon</b> TV"_s)
            duzMetin = l->textFormat() == Qt::PlainText;
    EXPECT_TRUE(duzMetin);

    dugme(u"gizlileriGoster"_s)->click();
    bekle();
    ASSERT_TRUE(satir(u"192.168.1.20"_s));
    EXPECT_TRUE(yazilar(satir(u"192.168.1.20"_s)).contains(u"Gizli · bu kasa"_s));
    EXPECT_TRUE(yazilar(satir(u"192.168.1.1"_s)).contains(u"Gizli · modem"_s));
    EXPECT_EQ(dugme(u"gizlileriGoster"_s)->text(), u"Gizlenenleri sakla"_s);

    // Hidden and unrecognised devices open nothing and have no station.
    for (const QString& ip : {u"192.168.1.20"_s, u"192.168.1.33"_s}) {
        EXPECT_FALSE(qobject_cast<DokunulanSatir*>(satir(ip))) << qPrintable(ip);
        EXPECT_TRUE(yazilar(satir(ip)).contains(u"—"_s)) << qPrintable(ip);
    }
    EXPECT_TRUE(qobject_cast<DokunulanSatir*>(satir(u"192.168.1.31"_s)));
}

TEST_F(AgPaneliTest, ASecondTelevisionTakesTheStationAndARecordIsRemoved)
{
    panelAc();
    tara();
    // The first television is bound through the dialog.
    dialogda<AgCihazPenceresi>([](AgCihazPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"TV · 192.168.1.31"_s);
        EXPECT_FALSE(p->cip(u"SİM 1"_s)); // simulators take no console or television
        EXPECT_FALSE(p->silDugmesi());
        shell_test::yaz(p->adAlani()->satirAlani(), u"Salon TV"_s);
        p->cip(u"PS 1"_s)->click();
        EXPECT_FALSE(p->uyari()->isVisible());
        p->kaydetDugmesi()->click();
    });
    QTest::mouseClick(satir(u"192.168.1.31"_s), Qt::LeftButton);
    bekle(20);
    const AgCihazKaydi* ilk = KacakIslemleri::agCihazi(*d, u"192.168.1.31"_s);
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->masaId, u"ps1"_s);
    EXPECT_EQ(ilk->takmaAd, u"Salon TV"_s);
    EXPECT_EQ(ilk->cihazAdi, u"<b>Salon</b> TV"_s);

    dialogda<AgCihazPenceresi>([](AgCihazPenceresi* p) {
        auto* c = p->cip(u"PS 1"_s);
        EXPECT_EQ(c->altEtiket(), u"şu an: Salon TV"_s);
        c->click();
        EXPECT_TRUE(p->uyari()->isVisible());
        EXPECT_EQ(p->uyari()->text(), u"Salon TV bu masadan çıkarılıp bu cihaz bağlanacak."_s);
        p->kaydetDugmesi()->click();
    });
    QTest::mouseClick(satir(u"192.168.1.32"_s), Qt::LeftButton);
    bekle(20);
    EXPECT_FALSE(KacakIslemleri::agCihazi(*d, u"192.168.1.31"_s)->masaId);
    EXPECT_EQ(KacakIslemleri::agCihazi(*d, u"192.168.1.32"_s)->masaId, u"ps1"_s);

    dialogda<AgCihazPenceresi>([](AgCihazPenceresi* p) {
        ASSERT_TRUE(p->silDugmesi());
        p->silDugmesi()->click();
    });
    QTest::mouseClick(satir(u"192.168.1.32"_s), Qt::LeftButton);
    bekle(20);
    EXPECT_FALSE(KacakIslemleri::agCihazi(*d, u"192.168.1.32"_s));
}

TEST_F(AgPaneliTest, TheWatchBoxFollowsTheModuleBoundDevicesAndItsInterval)
{
    a.modulDegistir(Modul::kacakOyun, false);
    panelAc();
    EXPECT_TRUE(yazi(u"kontrolYazisi"_s).startsWith(u"Kaçak oyun tespiti kapalı."_s));
    a.modulDegistir(Modul::kacakOyun, true);
    bekle();
    EXPECT_EQ(yazi(u"kontrolYazisi"_s), u"Kaçak oyun tespiti açık · 0 cihaz masaya bağlı"_s);
    EXPECT_FALSE(dugme(u"simdiKontrol"_s));

    KacakIslemleri::agCihaziKaydet(*d, {}, u"10.0.0.5"_s, u"ps1"_s, {}, true, {}, {});
    d->sonKacakKontrol = Tarih::yerel(2026, 3, 9, 9, 5);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(yazi(u"kontrolYazisi"_s), u"Kaçak oyun tespiti açık · 1 cihaz masaya bağlı · son kontrol 09:05"_s);
    ASSERT_TRUE(dugme(u"simdiKontrol"_s));
    dugme(u"simdiKontrol"_s)->click();
    EXPECT_EQ(kontroller, 1);

    Secim* on = nullptr;
    for (Secim* c : panel->findChildren<Secim*>())
        if (c->isVisible() && c->etiket() == u"10 dk"_s)
            on = c;
    ASSERT_TRUE(on);
    on->click();
    EXPECT_EQ(a.kacakKontrolDakika, 10);
    bekle();
    for (Secim* c : panel->findChildren<Secim*>()) {
        if (c->isVisible() && c->property("dakika").isValid()) {
            EXPECT_EQ(c->secili(), c->etiket() == u"10 dk"_s) << qPrintable(c->etiket());
        }
    }
}

TEST_F(AgPaneliTest, AScanAnsweringAfterThePanelClosedIsDropped)
{
    panelAc();
    panel->taraDugmesi()->click();
    bekle();
    ASSERT_TRUE(t.bekleyen) << "the scan is waiting for its answer";
    delete panel;
    const qsizetype kayitli = d->agCihazlari.size();
    const QWidgetList pencereler = QApplication::topLevelWidgets();
    QSignalSpy degisim(d.get(), &DareStore::degisti);
    t.cevapla();
    bekle();
    // The answer came and left nothing: no record, no notice, no window.
    EXPECT_FALSE(t.bekleyen);
    EXPECT_EQ(degisim.count(), 0);
    EXPECT_EQ(d->agCihazlari.size(), kayitli);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(pencereler.contains(w) || !w->isVisible()) << qPrintable(w->metaObject()->className());
    // A panel opened afterwards shows none of the late scan's devices.
    panelAc();
    bekle();
    EXPECT_EQ(satir(u"192.168.1.30"_s), nullptr);
}

namespace {

class SahteAjan final : public AjanBaglantilari
{
public:
    std::optional<QString> hata() const override { return _hata; }
    bool bagli(const QString& id) const override { return cihazlar.contains(id); }
    QString cihaz(const QString& id) const override { return cihazlar.value(id); }
    QString surum(const QString& id) const override { return surumler.value(id); }
    void adresler(std::function<void(QStringList)> bitince) override
    {
        QTimer::singleShot(0, this, [this, bitince] { bitince(liste); });
    }
    std::optional<QString> _hata;
    QMap<QString, QString> cihazlar, surumler;
    QStringList liste;
};

class JovaPaneliTest : public AgPaneliTest
{
protected:
    void SetUp() override
    {
        AgPaneliTest::SetUp();
        a.modulDegistir(Modul::simulator, true);
        d->masalar << masa(u"sim2"_s, u"SİM 2"_s, u"Simülatör"_s);
    }
    QLabel* satirYazisi(const QString& masaId, const QString& ad) const
    {
        for (QWidget* s : jova->findChildren<QWidget*>(u"jovaSatiri"_s))
            if (s->isVisible() && s->property("masa").toString() == masaId)
                return s->findChild<QLabel*>(ad);
        return nullptr;
    }
    QString adres() const
    {
        for (QLabel* l : jova->findChildren<QLabel*>(u"jovaAdres"_s))
            if (l->isVisible())
                return l->text();
        return {};
    }
    JovaPaneli* jova = nullptr;
};

} // namespace

TEST_F(JovaPaneliTest, WithoutAServerNothingIsFoundAndNothingIsConnected)
{
    d->masalar << masa(u"pc1"_s, u"PC 1"_s, u"PC"_s); // not served in a console venue
    jova = goster(new JovaPaneli(*d, nullptr));
    bekle();
    EXPECT_EQ(adres(), u"Dare adresi: bulunamadı  (kapı 47800)"_s);
    EXPECT_EQ(jova->findChildren<QWidget*>(u"jovaSatiri"_s).size(), 2);
    EXPECT_EQ(satirYazisi(u"sim1"_s, u"jovaDurumu"_s)->text(), u"Bağlı değil"_s);

    // A code is made the first time a station is listed and stays.
    const QString kod = satirYazisi(u"sim1"_s, u"jovaKodu"_s)->text();
    EXPECT_EQ(kod.size(), 6);
    EXPECT_EQ(d->simKodlari.value(u"sim1"_s), kod);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(satirYazisi(u"sim1"_s, u"jovaKodu"_s)->text(), kod);

    // "Kodu yenile" asks first, then shows the new code at once.
    dialogda<QDialog>([](QDialog* p) { p->accept(); });
    for (QPushButton* b : jova->findChildren<QPushButton*>(u"koduYenile"_s))
        if (b->isVisible() && b->property("masa").toString() == u"sim1"_s)
            b->click();
    bekle(10);
    const QString yeni = satirYazisi(u"sim1"_s, u"jovaKodu"_s)->text();
    EXPECT_EQ(yeni.size(), 6);
    EXPECT_NE(yeni, kod);
    EXPECT_EQ(d->simKodlari.value(u"sim1"_s), yeni);
}

TEST_F(JovaPaneliTest, ConnectedAgentsShowTheirDeviceAndVersionAndARentalItsNote)
{
    auto ajan = std::make_unique<SahteAjan>();
    SahteAjan* a_ = ajan.get();
    a_->liste = {u"192.168.1.20"_s, u"10.0.0.5"_s};
    a_->cihazlar = {{u"sim1"_s, u"SIM-PC"_s}, {u"sim2"_s, u"RIG-2"_s}};
    a_->surumler = {{u"sim2"_s, u"2.1"_s}};
    json::Object kira{{"id", "k7"}, {"durum", "aktif"}, {"qorOzet", std::string(64, 'a')}};
    d->jovaKiralar.insert(u"k7"_s, JovaKira::fromJson(kira));
    d->masalar << masa(u"jova_k7"_s, u"Kiralık SİM"_s, u"Simülatör"_s);
    jova = goster(new JovaPaneli(*d, std::move(ajan)));
    bekle();
    EXPECT_EQ(adres(), u"Dare adresi: 192.168.1.20  ·  10.0.0.5  (kapı 47800)"_s);
    EXPECT_EQ(satirYazisi(u"sim1"_s, u"jovaDurumu"_s)->text(), u"Bağlı · SIM-PC · eski sürüm"_s);
    EXPECT_EQ(satirYazisi(u"sim2"_s, u"jovaDurumu"_s)->text(), u"Bağlı · RIG-2 · QOR 2.1"_s);
    EXPECT_FALSE(satirYazisi(u"sim1"_s, u"kiraNotu"_s));
    ASSERT_TRUE(satirYazisi(u"jova_k7"_s, u"kiraNotu"_s));
    EXPECT_EQ(satirYazisi(u"jova_k7"_s, u"jovaKodu"_s)->text().size(), 6);

    // A failed start replaces the address line.
    a_->_hata = u"zelvanto QOR bağlantısı açılamadı (47800 numaralı kapı kullanımda olabilir)."_s;
    Q_EMIT a_->degisti();
    bekle();
    EXPECT_EQ(adres(), *a_->_hata);
}

TEST_F(AgPaneliTest, APanelAndItsScanOutliveTheScreensRedraws)
{
    auto& y = masalar::panelYapicilari();
    const auto eski = y;
    int yapilan = 0;
    y[masalar::CihazPaneli::ag] = [&](DareStore& d_, AppSettings& a_) -> QWidget* {
        ++yapilan;
        masalar::AgPaneliKaynaklari k;
        k.tarayici = &t;
        return panel = new AgPaneli(d_, a_, std::move(k));
    };
    auto* ekran = goster(new MasalarScreen(*d, a));
    ASSERT_TRUE(panel);
    tara();
    const int cizim = ekran->cizimSayisi();
    // A session opened elsewhere redraws the page; the scan stays on it.
    d->oturumlar.insert(u"ps2"_s, Session(*d->stationById(u"ps2"_s), saat::simdi(), SessionConfig{}));
    Q_EMIT d->degisti();
    bekle();
    EXPECT_GT(ekran->cizimSayisi(), cizim);
    EXPECT_EQ(yapilan, 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(yazi(u"taramaOzeti"_s), u"2 akıllı TV · 1 PlayStation · 1 tanınmayan cihaz"_s);
    y = eski;
}
