// The speed panel and one PC's speed dialog, against the real agent server
// with agents on loopback and a fake MikroTik router: what the router fields
// save and when, the connection test, the profiles with the default moving,
// and applying to every connected PC one after another.

#include "goruntu_yardim.h"
#include "net/ajan_yardim.h"
#include "net/sahte_mikrotik.h"
#include "stok_yardimci.h"

#include "data/net/ag_cihazi.h"
#include "data/net/ajan_sunucusu.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Station pc(const QString& id, const QString& ad, const QString& tur = u"PC"_s)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Salon"_s;
    return s;
}

// Types into a field the way a user does (replacing what it held).
void yaz(QLineEdit* alan, const QString& metin)
{
    alan->setFocus();
    alan->selectAll();
    if (metin.isEmpty())
        QTest::keyClick(alan, Qt::Key_Backspace);
    else
        QTest::keyClicks(alan, metin);
}

class HizPaneliTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        a.paket = Paket::net;
        a.modulDegistir(Modul::hizSiniri, true);
        d->masalar = {pc(u"pc1"_s, u"PC 1"_s), pc(u"pc2"_s, u"PC 2"_s), pc(u"ps1"_s, u"PS 1"_s, u"PS5"_s),
                      pc(u"pc3"_s, u"PC 3"_s), pc(u"pc4"_s, u"PC 4"_s)};
        for (const char* id : {"pc1", "pc2", "pc3", "pc4"})
            d->simKodlari.insert(QString::fromLatin1(id), u"10000"_s + QString::fromLatin1(id).right(1));
        AgSifresi::klasorAyarla({});
        AgSifresi::kaydet(u"gizli"_s);
        MikrotikIstemci::port = router.port();
        a.agCihazi = ag_cihazi::copyWith(a.agCihazi, u"127.0.0.1"_s, false, u"admin"_s, AgCihaziTuru::mikrotik);
    }
    void TearDown() override
    {
        ajanlar.clear();
        jova.reset();
        MikrotikIstemci::port.reset();
        AgSifresi::klasorAyarla({});
        StokFixture::TearDown();
        Tema::sifirla();
    }
    void sunucuKur()
    {
        jova = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ag = ajan_test::loopbackAgi();
        jova->agAyarla(ag);
        ASSERT_TRUE(jova->baslat());
    }
    void bagla(const QString& id)
    {
        auto ajan = std::make_unique<ajan_test::Ajan>(jova->dinlenenPort());
        ASSERT_TRUE(ajan->baglandi);
        ajan->merhaba(d->simKodlari.value(id, QString()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return jova->bagli(id); }, 3000));
        ajanlar.push_back(std::move(ajan));
    }
    HizPaneli* panelAc()
    {
        panel = goster(new HizPaneli(*d, a, jova.get()));
        return panel;
    }
    // Waits until the panel is no longer busy and returns the notices.
    QStringList bitmesiniBekle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->mesgul(); }, 15000));
        bekle();
        return bildirimler();
    }
    QWidget* profilSatiri(const QString& id) const
    {
        for (QWidget* w : panel->findChildren<QWidget*>(u"profilSatiri"_s))
            if (w->isVisible() && w->property("profil").toString() == id)
                return w;
        return nullptr;
    }
    // Fills the open profile dialog and presses one of its buttons.
    static void profilDoldur(const QString& ad, const QString& indirme, const QString& yukleme, const char* dugme)
    {
        dialogda<HizProfiliPenceresi>([=](HizProfiliPenceresi* p) {
            if (!ad.isNull())
                yaz(p->findChild<MetinKutusu*>(u"profilAdi"_s)->satirAlani(), ad);
            if (!indirme.isNull())
                yaz(p->findChild<SayiKutusu*>(u"profilIndirme"_s)->alan(), indirme);
            if (!yukleme.isNull())
                yaz(p->findChild<SayiKutusu*>(u"profilYukleme"_s)->alan(), yukleme);
            p->findChild<QPushButton*>(QString::fromLatin1(dugme))->click();
        });
    }
    QStringList profilIdleri() const
    {
        QStringList l;
        for (const HizProfili& p : a.hizProfilleri)
            l << p.id;
        return l;
    }

    SahteMikrotik router;
    std::unique_ptr<JovaSunucu> jova;
    std::vector<std::unique_ptr<ajan_test::Ajan>> ajanlar;
    HizPaneli* panel = nullptr;
};

} // namespace

TEST_F(HizPaneliTest, TypedRouterFieldsAreSavedOnlyByTheNamedSteps)
{
    a.agCihazi = ag_cihazi::copyWith(a.agCihazi, u"10.0.0.1"_s, false, u"admin"_s, AgCihaziTuru::yok);
    panelAc();
    // Without a router only the two type chips show.
    EXPECT_FALSE(panel->adresKutusu()->isVisible());
    EXPECT_FALSE(panel->uygulaDugmesi()->isVisible());
    QList<Secim*> turler = panel->findChildren<Secim*>(u"hizTuru"_s);
    ASSERT_EQ(turler.size(), 2);
    turler[1]->click();
    bekle();
    EXPECT_EQ(a.agCihazi.tur, AgCihaziTuru::mikrotik);
    ASSERT_TRUE(panel->adresKutusu()->isVisible());
    EXPECT_EQ(panel->adresKutusu()->metin(), u"10.0.0.1"_s);
    EXPECT_EQ(panel->kullaniciKutusu()->metin(), u"admin"_s);
    EXPECT_EQ(panel->sifreKutusu()->metin(), u"gizli"_s);
    EXPECT_TRUE(panel->sifreKutusu()->gizliMi());

    // Typing saves nothing, not even across a redraw of the panel.
    yaz(panel->adresKutusu()->satirAlani(), u" 192.168.88.1 "_s);
    yaz(panel->kullaniciKutusu()->satirAlani(), u" yonetici "_s);
    yaz(panel->sifreKutusu()->satirAlani(), u" yeni sifre "_s);
    a.bildir();
    bekle();
    EXPECT_EQ(panel->adresKutusu()->metin(), u" 192.168.88.1 "_s);
    EXPECT_EQ(a.agCihazi.adres, u"10.0.0.1"_s);
    EXPECT_EQ(a.agCihazi.kullanici, u"admin"_s);
    EXPECT_EQ(AgSifresi::oku(), u"gizli"_s);

    // Ticking HTTPS saves the fields: trimmed, the password as typed.
    panel->httpsKutusu()->click();
    bekle();
    EXPECT_EQ(a.agCihazi.adres, u"192.168.88.1"_s);
    EXPECT_EQ(a.agCihazi.kullanici, u"yonetici"_s);
    EXPECT_TRUE(a.agCihazi.https);
    EXPECT_EQ(AgSifresi::oku(), u" yeni sifre "_s);
    EXPECT_TRUE(panel->httpsKutusu()->isChecked());

    // A panel closed after typing leaves the settings as they were.
    yaz(panel->adresKutusu()->satirAlani(), u"10.9.9.9"_s);
    delete panel;
    panel = nullptr;
    EXPECT_EQ(a.agCihazi.adres, u"192.168.88.1"_s);
}

TEST_F(HizPaneliTest, ConnectionTestSavesFirstAndReportsTheRouter)
{
    panelAc();
    yaz(panel->sifreKutusu()->satirAlani(), u"yanlis"_s);
    panel->deneDugmesi()->click();
    EXPECT_TRUE(panel->mesgul());
    EXPECT_FALSE(panel->deneDugmesi()->isEnabled());
    EXPECT_FALSE(panel->uygulaDugmesi()->isEnabled());
    EXPECT_EQ(AgSifresi::oku(), u"yanlis"_s);
    EXPECT_TRUE(bitmesiniBekle().contains(u"Kullanıcı adı ya da şifre yanlış."_s));
    EXPECT_TRUE(panel->deneDugmesi()->isEnabled());

    yaz(panel->sifreKutusu()->satirAlani(), u"gizli"_s);
    panel->deneDugmesi()->click();
    EXPECT_TRUE(bitmesiniBekle().contains(u"Ağ cihazına bağlanıldı."_s));
}

TEST_F(HizPaneliTest, ProfilesAddEditDeleteAndTheDefaultMoves)
{
    a.hizProfilleriKaydet(a.hizProfilleri, u"film"_s);
    a.pcHiziAyarla(u"pc1"_s, u"film"_s);
    a.pcHiziAyarla(u"pc2"_s, u"oyun"_s);
    a.pcHiziAyarla(u"pc3"_s, u"oyun"_s);
    panelAc();
    EXPECT_EQ(yazilar(profilSatiri(u"oyun"_s)).last(), u"2 PC'ye özel"_s);
    EXPECT_TRUE(profilSatiri(u"film"_s)->findChild<QToolButton*>()->property("varsayilan").toBool());

    // A blank name closes without saving; cancelling saves nothing either.
    const QList<HizProfili> once = a.hizProfilleri;
    profilDoldur(u"   "_s, u"50"_s, {}, "kaydet");
    panel->_profilPenceresi(std::nullopt);
    profilDoldur(u"Turnuva"_s, u"50"_s, {}, "vazgec");
    panel->_profilPenceresi(std::nullopt);
    EXPECT_EQ(a.hizProfilleri, once);

    // Added at the end, the figures held to 0 … 10000.
    profilDoldur(u"  Turnuva  "_s, u"25000"_s, u"8"_s, "kaydet");
    panel->findChild<QPushButton*>(u"profilEkle"_s)->click();
    bekle();
    ASSERT_EQ(a.hizProfilleri.size(), 5);
    const HizProfili yeni = a.hizProfilleri.last();
    EXPECT_TRUE(yeni.id.startsWith(u"hz"_s));
    EXPECT_EQ(yeni.ad, u"Turnuva"_s);
    EXPECT_EQ(yeni.indirme, 10000);
    EXPECT_EQ(yeni.yukleme, 8);

    // Edited in its place; an emptied field counts as 0.
    dialogda<HizProfiliPenceresi>([](HizProfiliPenceresi* p) {
        EXPECT_TRUE(p->findChild<QPushButton*>(u"sil"_s));
        yaz(p->findChild<SayiKutusu*>(u"profilIndirme"_s)->alan(), QString());
        p->findChild<QPushButton*>(u"kaydet"_s)->click();
    });
    qobject_cast<DokunulanSatir*>(profilSatiri(u"oyun"_s))->click();
    bekle();
    EXPECT_EQ(profilIdleri(), (QStringList{u"sinirsiz"_s, u"sohbet"_s, u"film"_s, u"oyun"_s, yeni.id}));
    EXPECT_EQ(a.hizProfilleri[3].indirme, 0);
    EXPECT_EQ(a.hizProfilleri[3].yukleme, 10);

    // Deleting the default: the first profile takes over, and the PCs that
    // had it follow the default.
    profilDoldur({}, {}, {}, "sil");
    qobject_cast<DokunulanSatir*>(profilSatiri(u"film"_s))->click();
    bekle();
    EXPECT_FALSE(profilIdleri().contains(u"film"_s));
    EXPECT_EQ(a.varsayilanHiz, u"sinirsiz"_s);
    EXPECT_FALSE(a.pcHizlari.contains(u"pc1"_s));
    EXPECT_EQ(a.pcHizi(u"pc1"_s)->id, u"sinirsiz"_s);
    EXPECT_EQ(a.pcHizlari.value(u"pc2"_s), u"oyun"_s);
    EXPECT_TRUE(profilSatiri(u"sinirsiz"_s)->findChild<QToolButton*>()->property("varsayilan").toBool());

    // The radio mark makes a profile the default and changes nothing else.
    const QList<HizProfili> liste = a.hizProfilleri;
    profilSatiri(u"oyun"_s)->findChild<QToolButton*>(u"varsayilanYap"_s)->click();
    bekle();
    EXPECT_EQ(a.varsayilanHiz, u"oyun"_s);
    EXPECT_EQ(a.hizProfilleri, liste);
    // None of this went to the router.
    EXPECT_TRUE(router.gecmis.isEmpty());
}

TEST_F(HizPaneliTest, ApplyToAllGoesThroughConnectedPcsAndReportsTheLastProblem)
{
    sunucuKur();
    for (const QString& id : {u"pc1"_s, u"pc2"_s, u"pc3"_s})
        bagla(id);
    // Pairing applies a PC's speed by itself; wait for that to settle.
    QTest::qWait(300);
    router.gecmis.clear();
    a.pcHiziAyarla(u"pc2"_s, u"oyun"_s);
    // A profile that no longer exists fails for this PC alone.
    a.pcHizlari.insert(u"pc3"_s, u"silinmis"_s);
    panelAc();
    ASSERT_TRUE(panel->uygulaDugmesi()->isEnabled());
    panel->uygulaDugmesi()->click();
    EXPECT_TRUE(panel->mesgul());
    EXPECT_FALSE(panel->uygulaDugmesi()->isEnabled());
    EXPECT_TRUE(bitmesiniBekle().contains(u"2 PC'ye uygulandı. Sorun: Hız profili bulunamadı."_s));
    bool oyunKuyrugu = false;
    for (const QString& id : router.idler())
        oyunKuyrugu = oyunKuyrugu || router.alan(id, "max-limit") == u"10M/30M"_s;
    EXPECT_TRUE(oyunKuyrugu);

    a.pcHizlari.remove(u"pc3"_s);
    panel->uygulaDugmesi()->click();
    EXPECT_TRUE(bitmesiniBekle().contains(u"3 bağlı PC'ye hız uygulandı."_s));
}

TEST_F(HizPaneliTest, ApplyToAllIsOfferedOnlyForASetRouterAndWithoutServerDoesNothing)
{
    a.agCihazi = ag_cihazi::copyWith(a.agCihazi, QString(), std::nullopt, std::nullopt, std::nullopt);
    panelAc();
    EXPECT_FALSE(panel->uygulaDugmesi()->isEnabled());
    yaz(panel->adresKutusu()->satirAlani(), u"127.0.0.1"_s);
    panel->_hepsineUygula();
    EXPECT_EQ(a.agCihazi.adres, u"127.0.0.1"_s);
    EXPECT_TRUE(bitmesiniBekle().contains(u"0 bağlı PC'ye hız uygulandı."_s));
    EXPECT_TRUE(panel->uygulaDugmesi()->isEnabled());
    EXPECT_TRUE(router.gecmis.isEmpty());
}

TEST_F(HizPaneliTest, OnePcsDialogSetsOrClearsItsOwnProfile)
{
    sunucuKur();
    bagla(u"pc1"_s);
    QTest::qWait(300);
    a.hizProfilleriKaydet(a.hizProfilleri, u"sohbet"_s);
    panelAc();

    const auto sec = [&](int sira, bool varsayilanSecili) {
        dialogda<PcHiziPenceresi>([=](PcHiziPenceresi* p) {
            EXPECT_EQ(p->secenekler().size(), 5);
            EXPECT_EQ(p->secenekler()[0]->property("secili").toBool(), varsayilanSecili);
            EXPECT_TRUE(yazilar(p).contains(u"Sohbet ve internet · ↓ 5 Mbps · ↑ 2 Mbps"_s));
            if (sira < 0)
                p->reject();
            else
                p->secenekler()[sira]->click();
        });
        pcHiziSec(panel, *d, u"pc1"_s, jova.get());
        QTest::qWait(200);
        bekle();
    };
    sec(4, true);
    EXPECT_EQ(a.pcHizlari.value(u"pc1"_s), u"oyun"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bildirimler().contains(u"PC 1: Oyun hızı uygulandı."_s); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& id : router.idler())
                if (router.alan(id, "max-limit") == u"10M/30M"_s)
                    return true;
            return false;
        },
        5000));

    sec(-1, false);
    EXPECT_EQ(a.pcHizlari.value(u"pc1"_s), u"oyun"_s);

    sec(0, false);
    EXPECT_FALSE(a.pcHizlari.contains(u"pc1"_s));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bildirimler().contains(u"PC 1: Sohbet ve internet hızı uygulandı."_s); }, 10000));

    // A store without settings opens nothing.
    d->ayarlar = nullptr;
    pcHiziSec(panel, *d, u"pc1"_s, jova.get());
    d->ayarlar = &a;
}

class HizPaneliCizim : public HizPaneliTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HizPaneliCizim, PanelAndDialogs)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    a.pcHiziAyarla(u"pc2"_s, u"oyun"_s);
    panelAc();
    pencere->resize(1000, 560);
    goruntu::kaydetVeDenetle(pencere.get(), u"hiz_paneli"_s, GetParam());
    {
        HizProfiliPenceresi p(a.hizProfilleri[3], pencere.get());
        p.show();
        goruntu::kaydetVeDenetle(&p, u"hiz_profili_penceresi"_s, GetParam());
    }
    PcHiziPenceresi p(a, u"PC 2"_s, u"oyun"_s, pencere.get());
    p.show();
    goruntu::kaydetVeDenetle(&p, u"pc_hizi_penceresi"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, HizPaneliCizim, ::testing::Bool());
