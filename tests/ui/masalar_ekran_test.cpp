// "Masalar ve odalar": series of new stations, the station dialog's kinds
// and names, edits and deletions refused while a station plays, the rooms
// with the store's refusals, moving over the whole station list, the view
// mode of anybody but a manager, and the slots of the device panels.

#include "shell_yardimci.h"
#include "stok_yardimci.h"

#include "features/dare/bilardo_widgetlari.h"
#include "features/masalar/masa_penceresi.h"
#include "features/masalar/masalar_screen.h"
#include "features/masalar/qor_tv_paneli.h"
#include "features/pool/qor_pool_paneli.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_kilidi.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Station masa(const QString& id, const QString& ad, const QString& tur, const QString& alan)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = alan;
    return s;
}

class MasalarTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->masalar = {masa(u"ps1"_s, u"PS 1"_s, u"PS5"_s, u"Salon"_s), masa(u"ps2"_s, u"PS 2"_s, u"PS4"_s, u"Salon"_s),
                      masa(u"b1"_s, u"Bilardo 1"_s, u"Pool"_s, u"Bahçe"_s),
                      masa(u"vip1"_s, u"VIP 1"_s, u"PS5"_s, u"VIP"_s)};
        d->odalar = {u"Salon"_s, u"VIP"_s, u"Bahçe"_s, u"Teras"_s};
    }
    MasalarScreen* ekranAc()
    {
        ekran = goster(new MasalarScreen(*d, a));
        return ekran;
    }
    QStringList adlar() const
    {
        QStringList l;
        for (const Station& s : d->masalar)
            l << s.name;
        return l;
    }
    QList<QWidget*> masaSatirlari() const { return ekran->sayfa()->findChildren<QWidget*>(u"masaSatiri"_s); }
    QWidget* odaSatiri(const QString& oda) const
    {
        for (QWidget* w : ekran->sayfa()->findChildren<QWidget*>(u"odaSatiri"_s))
            if (w->property("anahtar").toString() == oda)
                return w;
        return nullptr;
    }
    QPushButton* dugme(const QString& ad, const QString& anahtar) const
    {
        for (QPushButton* b : ekran->sayfa()->findChildren<QPushButton*>(ad))
            if (b->property("anahtar").toString() == anahtar)
                return b;
        return nullptr;
    }
    // Runs the action and waits until every dialog it opened has closed.
    static void calistir(const std::function<void()>& f)
    {
        f();
        bekle(8);
        QElapsedTimer t;
        t.start();
        while (QApplication::activeModalWidget() && t.elapsed() < 3000)
            bekle();
        bekle();
    }
    void oturumAc(const QString& id)
    {
        d->oturumlar.insert(id, Session(*d->stationById(id), saat::simdi(), SessionConfig{}));
        Q_EMIT d->degisti();
        bekle();
    }
    MasalarScreen* ekran = nullptr;
};

} // namespace

TEST(MasaSerisi, NamesCountOnFromTheDigitsOrNumberTheName)
{
    struct Durum { const char* ad; int adet; QStringList beklenen; };
    const Durum durumlar[] = {
        {"PS 9", 3, {u"PS 9"_s, u"PS 10"_s, u"PS 11"_s}},
        {"VIP", 2, {u"VIP"_s, u"VIP 2"_s}},
        {"PS 05", 3, {u"PS 5"_s, u"PS 6"_s, u"PS 7"_s}},
        {"PS 9", 1, {u"PS 9"_s}},
        {"PS 05", 1, {u"PS 05"_s}},
        {"Masa 99", 2, {u"Masa 99"_s, u"Masa 100"_s}},
        // Longer than any 64-bit number: counted on as text, not wrapped.
        {"PC 9999999999999999999999999", 2, {u"PC 9999999999999999999999999"_s, u"PC 10000000000000000000000000"_s}},
        {"000", 2, {u"0"_s, u"1"_s}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(masalar::seriAdlari(QString::fromUtf8(d.ad), d.adet), d.beklenen) << d.ad << " × " << d.adet;
}

TEST_F(MasalarTest, ASeriesIsAddedAndTold)
{
    ekranAc();
    EXPECT_TRUE(stok_test::yazilar(ekran).contains(u"Masalar ve odalar"_s));
    dialogda<MasaPenceresi>([](MasaPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Masa ekle"_s);
        EXPECT_EQ(p->adAlani()->metin(), u"PS 4"_s); // three stations shown in a console venue, plus one
        EXPECT_EQ(p->adEtiketi()->text(), u"MASA ADI"_s);
        shell_test::temizleVeYaz(p->adAlani()->satirAlani(), u"PS 9"_s);
        shell_test::temizleVeYaz(p->adetAlani()->alan(), u"3"_s);
        EXPECT_EQ(p->adEtiketi()->text(), u"İLK MASANIN ADI (SONRAKİLER SIRAYLA)"_s);
        p->cip(u"VIP"_s)->click();
        p->kaydetDugmesi()->click();
    });
    calistir([&] { ekran->masaEkleDugmesi()->click(); });
    EXPECT_EQ(adlar().mid(4), (QStringList{u"PS 9"_s, u"PS 10"_s, u"PS 11"_s}));
    EXPECT_EQ(d->masalar.last().alan, u"VIP"_s);
    EXPECT_EQ(d->masalar.last().psType, u"PS5"_s);
    EXPECT_EQ(bildirimler().value(0), u"3 masa eklendi."_s);

    // The count is held between 1 and 50; an empty field is 1; an empty
    // name is "PS <n>", also in an internet café.
    a.paket = Paket::net;
    a.bildir();
    bekle();
    EXPECT_TRUE(stok_test::yazilar(ekran).contains(u"PC ve gruplar"_s));
    dialogda<MasaPenceresi>([](MasaPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"PC ekle"_s);
        EXPECT_EQ(p->calisma().tur, u"PC"_s);
        shell_test::temizleVeYaz(p->adetAlani()->alan(), u"0"_s);
        EXPECT_EQ(p->calisma().adet, 1);
        shell_test::temizleVeYaz(p->adetAlani()->alan(), u"77"_s);
        EXPECT_EQ(p->calisma().adet, 7); // the second 7 is not taken: 77 is past 50
        shell_test::temizleVeYaz(p->adetAlani()->alan(), QString());
        EXPECT_EQ(p->calisma().adet, 1);
        shell_test::temizleVeYaz(p->adetAlani()->alan(), u"2"_s);
        shell_test::temizleVeYaz(p->adAlani()->satirAlani(), u"  "_s);
        p->kaydetDugmesi()->click();
    });
    calistir([&] { ekran->masaEkleDugmesi()->click(); });
    EXPECT_EQ(bildirimler().value(1), u"2 PC eklendi."_s);
    // No PC shown yet: n is 1.
    EXPECT_EQ(adlar().mid(7), (QStringList{u"PS 1"_s, u"PS 2"_s}));
    EXPECT_EQ(d->masalar.last().psType, u"PC"_s);
}

TEST_F(MasalarTest, BilliardKindsRenameANewTableAndResetItsColours)
{
    a.paket = Paket::poolPs;
    ekranAc();
    dialogda<MasaPenceresi>([](MasaPenceresi* p) {
        EXPECT_EQ(p->adAlani()->metin(), u"PS 5"_s);
        EXPECT_EQ(p->renkSecimi(), nullptr);
        p->turSec(u"Snooker"_s);
        EXPECT_EQ(p->adAlani()->metin(), u"Masa 5"_s);
        ASSERT_NE(p->renkSecimi(), nullptr);
        QTest::mouseClick(p->renkSecimi()->kareler(true)[1], Qt::LeftButton);
        bekle();
        const auto cuha = p->calisma().cuha;
        ASSERT_TRUE(cuha.has_value());
        p->turSec(u"Snooker"_s);
        EXPECT_EQ(p->calisma().cuha, cuha);
        p->turSec(u"Pool"_s);
        EXPECT_FALSE(p->calisma().cuha);
        QTest::mouseClick(p->renkSecimi()->kareler(false)[2], Qt::LeftButton);
        bekle();
        p->kaydetDugmesi()->click();
    });
    calistir([&] { ekran->masaEkleDugmesi()->click(); });
    const Station& s = d->masalar.last();
    EXPECT_EQ(s.name, u"Masa 5"_s);
    EXPECT_EQ(s.psType, u"Pool"_s);
    EXPECT_TRUE(s.kenar.has_value());
    EXPECT_FALSE(s.cuha.has_value());
    EXPECT_EQ(bildirimler().value(0), u"Masa 5 eklendi."_s);

    // A console chosen afterwards drops the colours.
    dialogda<MasaPenceresi>([](MasaPenceresi* p) {
        p->turSec(u"PS4"_s);
        p->kaydetDugmesi()->click();
    });
    calistir([&] { QTest::mouseClick(masaSatirlari().last(), Qt::LeftButton); });
    EXPECT_EQ(d->masalar.last().psType, u"PS4"_s);
    EXPECT_FALSE(d->masalar.last().kenar);
    EXPECT_EQ(bildirimler().value(1), u"Masa 5 güncellendi."_s);
}

TEST_F(MasalarTest, TheSimulatorChipStaysForASimulatorWithItsModuleOff)
{
    d->masalar << masa(u"sim1"_s, u"SİM 1"_s, u"Simülatör"_s, u"Salon"_s);
    MasaPenceresiBilgisi b;
    b.turler = d->cihazlar();
    b.odalar = d->alanlar();
    b.n = 5;
    MasaPenceresi p(nullptr, d->masalar.last(), b);
    ASSERT_NE(p.cip(u"Yarış simülatörü"_s), nullptr);
    EXPECT_TRUE(p.cip(u"Yarış simülatörü"_s)->secili());
    MasaPenceresi yeni(nullptr, std::nullopt, b);
    EXPECT_EQ(yeni.cip(u"Yarış simülatörü"_s), nullptr);
    b.simulatorModulu = true;
    b.simulatorSayisi = 1;
    MasaPenceresi sim(nullptr, std::nullopt, b);
    sim.cip(u"Yarış simülatörü"_s)->click();
    EXPECT_EQ(sim.adAlani()->metin(), u"SİM 2"_s);
    EXPECT_EQ(sim.calisma().tur, u"Simülatör"_s);
}

TEST_F(MasalarTest, AStationThatPlaysIsNeitherEditedNorDeleted)
{
    ekranAc();
    oturumAc(u"ps2"_s);
    QWidget* satir = masaSatirlari()[1];
    EXPECT_EQ(satir->findChild<Etiket*>(u"durum"_s)->metin(), u"Açık"_s);
    EXPECT_EQ(masaSatirlari()[0]->findChild<Etiket*>(u"durum"_s)->metin(), u"Boş"_s);
    calistir([&] { QTest::mouseClick(satir, Qt::LeftButton); });
    EXPECT_EQ(bildirimler().value(0), u"PS 2 şu an açık; hesap kapanınca düzenleyebilirsin."_s);
    calistir([&] { dugme(u"masaSil"_s, u"ps2"_s)->click(); });
    EXPECT_EQ(bildirimler().value(1), u"PS 2 şu an açık; hesap kapanınca silebilirsin."_s);
    EXPECT_EQ(d->masalar.size(), 4);

    // A session opened while the dialog stands: the store refuses the save.
    dialogda<MasaPenceresi>([this](MasaPenceresi* p) {
        d->oturumlar.insert(u"ps1"_s, Session(*d->stationById(u"ps1"_s), saat::simdi(), SessionConfig{}));
        shell_test::temizleVeYaz(p->adAlani()->satirAlani(), u"PS Bir"_s);
        p->kaydetDugmesi()->click();
    });
    calistir([&] { QTest::mouseClick(masaSatirlari()[0], Qt::LeftButton); });
    EXPECT_EQ(bildirimler().value(2), u"Masa değiştirilemedi (açık oturum var)."_s);
    EXPECT_EQ(d->masalar[0].name, u"PS 1"_s);

    // A free one is deleted after the question.
    dialogda<OnayDialog>([](OnayDialog* p) {
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"VIP 1 silinsin mi? Geçmiş hesap kayıtları silinmez."_s));
        p->evetDugmesi()->click();
    });
    calistir([&] { dugme(u"masaSil"_s, u"vip1"_s)->click(); });
    EXPECT_EQ(bildirimler().value(3), u"VIP 1 silindi."_s);
    EXPECT_EQ(d->stationById(u"vip1"_s), nullptr);
}

TEST_F(MasalarTest, RoomsAreAddedRenamedAndDeletedWithTheStoresRefusals)
{
    ekranAc();
    const auto adla = [&](const QString& metin, const std::function<void()>& ac) {
        dialogda<QDialog>([metin](QDialog* p) {
            auto* k = p->findChild<MetinKutusu*>(u"odaAdi"_s);
            ASSERT_NE(k, nullptr);
            shell_test::temizleVeYaz(k->satirAlani(), metin);
            p->findChild<QPushButton*>(u"kaydet"_s)->click();
        });
        calistir(ac);
    };
    adla(u" Üst kat "_s, [&] { ekran->odaEkleDugmesi()->click(); });
    EXPECT_EQ(bildirimler().value(0), u"\"Üst kat\" eklendi. Taban ücretini Fiyat Tablosu'ndan girebilirsin."_s);
    EXPECT_TRUE(d->alanlar().contains(u"Üst kat"_s));
    adla(u"VIP"_s, [&] { ekran->odaEkleDugmesi()->click(); });
    EXPECT_EQ(bildirimler().value(1), u"Bu adda bir oda zaten var."_s);
    adla(u"VIP Salon"_s, [&] { dugme(u"odaAdiDegistir"_s, u"VIP"_s)->click(); });
    EXPECT_EQ(bildirimler().value(2), u"Oda adı değişti."_s);
    EXPECT_EQ(d->stationById(u"vip1"_s)->alan, u"VIP Salon"_s);

    // A room with stations stays; the refusal is shown as the store says it.
    dialogda<OnayDialog>([](OnayDialog* p) { p->evetDugmesi()->click(); });
    calistir([&] { dugme(u"odaSil"_s, u"Bahçe"_s)->click(); });
    EXPECT_EQ(bildirimler().value(3), u"Odada masa var; önce masaları başka odaya taşı ya da sil."_s);

    // The selected room filters the stations; deleting it shows them all again.
    QTest::mouseClick(odaSatiri(u"Teras"_s), Qt::LeftButton);
    bekle();
    EXPECT_EQ(ekran->seciliOda(), u"Teras"_s);
    EXPECT_TRUE(stok_test::yazilar(ekran).contains(u"Bu odada masa yok."_s));
    dialogda<OnayDialog>([](OnayDialog* p) { p->evetDugmesi()->click(); });
    calistir([&] { dugme(u"odaSil"_s, u"Teras"_s)->click(); });
    EXPECT_EQ(bildirimler().value(4), u"\"Teras\" silindi."_s);
    EXPECT_FALSE(ekran->seciliOda());
    EXPECT_EQ(masaSatirlari().size(), 3); // the billiard table is not shown in a console hall
}

TEST_F(MasalarTest, UpAndDownMoveOverTheWholeList)
{
    // A PC hidden in a console venue sits between the two consoles.
    d->masalar.insert(1, masa(u"pc1"_s, u"PC 1"_s, u"PC"_s, u"Salon"_s));
    ekranAc();
    EXPECT_EQ(masaSatirlari().size(), 3);
    EXPECT_FALSE(dugme(u"yukari"_s, u"ps1"_s)->isEnabled());
    EXPECT_FALSE(dugme(u"asagi"_s, u"vip1"_s)->isEnabled());
    dugme(u"asagi"_s, u"ps1"_s)->setFocus();
    dugme(u"asagi"_s, u"ps1"_s)->click();
    bekle();
    EXPECT_EQ(adlar(), (QStringList{u"PC 1"_s, u"PS 1"_s, u"PS 2"_s, u"Bilardo 1"_s, u"VIP 1"_s}));
    // The moved station's button keeps the focus for the next press.
    EXPECT_EQ(ekran->focusWidget(), dugme(u"asagi"_s, u"ps1"_s));
    dugme(u"yukari"_s, u"ps1"_s)->click();
    bekle();
    EXPECT_EQ(adlar().first(), u"PS 1"_s);
}

TEST_F(MasalarTest, AnybodyButAManagerOnlyLooks)
{
    girisYap(u"Selim"_s);
    ekranAc();
    EXPECT_TRUE(stok_test::yazilar(ekran).contains(
        u"Masaları ve odaları sadece yönetici değiştirebilir. Görüntüleme modundasın."_s));
    EXPECT_EQ(ekran->masaEkleDugmesi(), nullptr);
    EXPECT_EQ(ekran->odaEkleDugmesi(), nullptr);
    auto* kilit = ekran->sayfa()->findChild<YoneticiKilidi*>();
    ASSERT_NE(kilit, nullptr);
    EXPECT_TRUE(kilit->kilitli());
    // No button that would not work: neither moving nor deleting nor rooms.
    EXPECT_FALSE(dugme(u"asagi"_s, u"ps1"_s)->isVisibleTo(ekran));
    EXPECT_FALSE(dugme(u"masaSil"_s, u"ps1"_s)->isVisibleTo(ekran));
    EXPECT_EQ(dugme(u"odaSil"_s, u"VIP"_s), nullptr);
    const QStringList once = adlar();
    QTest::mouseClick(masaSatirlari()[0], Qt::LeftButton);
    QTest::mouseClick(odaSatiri(u"VIP"_s), Qt::LeftButton);
    bekle(8);
    EXPECT_EQ(adlar(), once);
    EXPECT_FALSE(ekran->seciliOda());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Even when reached directly, the dialogs stay shut.
    ekran->_masaPenceresi(std::nullopt);
    ekran->_odaEkle();
    EXPECT_EQ(d->masalar.size(), 4);
}

TEST_F(MasalarTest, DevicePanelsComeFromTheirSlotsInOrder)
{
    using P = masalar::CihazPaneli;
    auto& y = masalar::panelYapicilari();
    const auto eski = y;
    y.clear();
    for (const P p : {P::kiralikMakineler, P::qorTv, P::qorPool, P::ag})
        y[p] = [p](DareStore&, AppSettings&) -> QWidget* {
            auto* w = new QLabel(u"panel "_s + QString::number(int(p)));
            w->setObjectName(u"cihazPaneli"_s);
            return w;
        };
    a.modulDegistir(Modul::simulator, false);
    ekranAc();
    const auto paneller = [&] {
        QStringList l;
        for (QLabel* w : ekran->sayfa()->findChildren<QLabel*>(u"cihazPaneli"_s))
            l << w->text();
        return l;
    };
    // Only the network panel with every module off; the agent slot is empty.
    EXPECT_EQ(ekran->gosterilenPaneller(), QList<P>{P::ag});
    EXPECT_EQ(paneller(), QStringList{u"panel 4"_s});
    a.paket = Paket::multi;
    a.modulDegistir(Modul::simulator, true);
    a.modulDegistir(Modul::qorTv, true);
    a.modulDegistir(Modul::qorPool, true);
    bekle();
    EXPECT_EQ(ekran->gosterilenPaneller(), (QList<P>{P::kiralikMakineler, P::qorTv, P::qorPool, P::ag}));
    EXPECT_EQ(paneller(), (QStringList{u"panel 0"_s, u"panel 2"_s, u"panel 3"_s, u"panel 4"_s}));
    // No billiard table: no pool-tablet panel.
    d->masalar.removeAt(2);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_FALSE(ekran->gosterilenPaneller().contains(P::qorPool));
    y = eski;
}

// The screen's own slots give the television and pool-tablet panels once
// their modules are on and the venue has a billiard table.
TEST_F(MasalarTest, TheTelevisionAndPoolTabletPanelsAreHosted)
{
    a.paket = Paket::multi;
    a.modulDegistir(Modul::qorTv, true);
    a.modulDegistir(Modul::qorPool, true);
    ekranAc();
    using P = masalar::CihazPaneli;
    ASSERT_TRUE(ekran->gosterilenPaneller().contains(P::qorTv));
    ASSERT_TRUE(ekran->gosterilenPaneller().contains(P::qorPool));
    EXPECT_NE(ekran->sayfa()->findChild<QorTvPaneli*>(), nullptr);
    EXPECT_NE(ekran->sayfa()->findChild<QorPoolPaneli*>(), nullptr);
}

TEST_F(MasalarTest, ABurstOfNotificationsRedrawsOnce)
{
    ekranAc();
    const int once = ekran->cizimSayisi();
    d->masalar[0].name = u"PS Bir"_s;
    for (int i = 0; i < 20; ++i)
        Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->cizimSayisi(), once + 1);
    // A notification that changes nothing shown redraws nothing.
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->cizimSayisi(), once + 1);
}
