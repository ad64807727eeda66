// "Oyunlar ve PS Plus": the filters and what the rows say, the game dialog's
// limits, saving and deleting through the store, and who may change games.

#include "shell_yardimci.h"
#include "stok_yardimci.h"

#include "features/oyunlar/oyunlar_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Game oyun(const QString& id, const QString& ad, const QString& tur, QStringList cihazlar, bool psPlus = false,
          bool aktif = true, int kisi = 4)
{
    Game g;
    g.id = id;
    g.name = ad;
    g.kategori = tur;
    g.platformlar = std::move(cihazlar);
    g.psPlus = psPlus;
    g.aktif = aktif;
    g.maxPlayers = kisi;
    return g;
}

class OyunlarTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->oyunlar = {oyun(u"g1"_s, u"FIFA 25"_s, u"Futbol"_s, {u"PS4"_s, u"PS5"_s}),
                      oyun(u"g2"_s, u"Tekken 8"_s, u"Dövüş"_s, {u"PS5"_s}, false, true, 2),
                      oyun(u"g3"_s, u"eFootball"_s, u"Futbol"_s, {u"PS4"_s}, true),
                      oyun(u"g4"_s, u"Ada Macerası"_s, QString(), {}),
                      oyun(u"g5"_s, u"Eski Yarış"_s, u"Yarış"_s, {u"PS4"_s}, false, false)};
        PricingSettings ayar = d->engine->settings();
        ayar.oyunFarklari = {{u"g1"_s, 1250}, {u"g2"_s, -1000}};
        d->fiyatlariGuncelle(d->engine->rules(), ayar, {});
    }
    OyunlarScreen* ekranAc()
    {
        ekran = goster(new OyunlarScreen(*d, a));
        return ekran;
    }
    QStringList liste() const
    {
        QStringList l;
        for (const Game& g : ekran->listelenenler())
            l << g.name;
        return l;
    }
    // The texts of a row, in its cells' order (tags are not labels).
    QStringList satir(const QString& id) const
    {
        for (QWidget* w : ekran->satirlar())
            if (w->property("oyunId").toString() == id)
                return stok_test::yazilar(w);
        return {};
    }
    void tikla(const QString& cip)
    {
        Secim* s = ekran->filtreCipi(cip);
        ASSERT_NE(s, nullptr) << cip.toStdString();
        s->click();
        bekle();
    }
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
    OyunlarScreen* ekran = nullptr;
};

} // namespace

TEST_F(OyunlarTest, FiltersSearchAndSort)
{
    ekranAc();
    EXPECT_EQ(ekran->_kategoriler(), (QStringList{u"Dövüş"_s, u"Futbol"_s, u"Yarış"_s}));
    EXPECT_EQ(liste(), (QStringList{u"Ada Macerası"_s, u"eFootball"_s, u"FIFA 25"_s, u"Tekken 8"_s}));

    shell_test::yaz(ekran->aramaAlani(), u"   "_s);
    EXPECT_EQ(liste().size(), 4);
    ekran->aramaAlani()->setText(u" fifa "_s);
    EXPECT_EQ(liste(), QStringList{u"FIFA 25"_s});
    ekran->aramaAlani()->clear();

    tikla(u"Futbol"_s);
    EXPECT_EQ(liste(), (QStringList{u"eFootball"_s, u"FIFA 25"_s}));
    EXPECT_FALSE(ekran->filtreCipi(u"Bütün türler"_s)->secili());
    tikla(u"PS5"_s);
    EXPECT_EQ(liste(), QStringList{u"FIFA 25"_s});
    tikla(u"PS5"_s);
    tikla(u"PS Plus"_s);
    EXPECT_EQ(liste(), QStringList{u"eFootball"_s});
    tikla(u"PS Plus"_s);
    // The chosen genre again clears it, as "Bütün türler" does.
    tikla(u"Futbol"_s);
    EXPECT_TRUE(ekran->filtreCipi(u"Bütün türler"_s)->secili());
    EXPECT_EQ(liste().size(), 4);

    tikla(u"Pasifler (1)"_s);
    EXPECT_EQ(liste().size(), 5);
    tikla(u"Dövüş"_s);
    tikla(u"PS4"_s);
    EXPECT_TRUE(liste().isEmpty());
    EXPECT_TRUE(stok_test::yazilar(ekran).contains(u"Bu filtreye uyan oyun yok."_s));
}

TEST_F(OyunlarTest, RowsSayConsolesPlayersAndFees)
{
    ekranAc();
    tikla(u"Pasifler (1)"_s);
    EXPECT_EQ(satir(u"g1"_s), (QStringList{u"FIFA 25"_s, u"Futbol"_s, u"PS5, PS4"_s, u"4 kişi"_s, u"—"_s,
                                          u"+13 TL/sa"_s, u"›"_s}));
    EXPECT_EQ(satir(u"g2"_s).mid(1, 5),
              (QStringList{u"Dövüş"_s, u"PS5"_s, u"2 kişi"_s, u"—"_s, u"-10 TL/sa"_s}));
    EXPECT_EQ(satir(u"g4"_s).mid(1, 2), (QStringList{u"—"_s, u"Hepsi"_s}));
    EXPECT_EQ(satir(u"g3"_s).value(4), u"—"_s); // no fee; the PS Plus cell is a tag
    EXPECT_EQ(OyunlarScreen::farkYazisi(0), u"—"_s);
    EXPECT_EQ(OyunlarScreen::farkYazisi(1), u"+0 TL/sa"_s);
    EXPECT_EQ(OyunlarScreen::farkYazisi(-1049), u"-10 TL/sa"_s);
}

TEST_F(OyunlarTest, TheDialogHoldsItsLimits)
{
    OyunPenceresi p(nullptr, std::nullopt, {u"Futbol"_s, u"Strateji"_s});
    EXPECT_EQ(p.windowTitle(), u"Oyun ekle"_s);
    EXPECT_EQ(p.silDugmesi(), nullptr);
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled());
    ASSERT_NE(p.cip(u"Strateji"_s), nullptr); // a genre of the list that is no preset
    shell_test::yaz(p.adAlani()->satirAlani(), u"  Gran Turismo 7 "_s);
    EXPECT_TRUE(p.kaydetDugmesi()->isEnabled());

    shell_test::temizleVeYaz(p.kisiAlani()->alan(), QString());
    EXPECT_EQ(p.kisi(), 1);
    shell_test::temizleVeYaz(p.kisiAlani()->alan(), u"12"_s);
    EXPECT_EQ(p.kisi(), 8);

    p.cip(u"Yarış"_s)->click();
    EXPECT_EQ(p.turAlani()->metin(), u"Yarış"_s);
    p.cip(u"Yarış"_s)->click();
    EXPECT_EQ(p.kategori(), QString());
    shell_test::yaz(p.turAlani()->satirAlani(), u" Simülasyon "_s);

    p.cip(u"PS5"_s)->click();
    p.cip(u"PS4"_s)->click();
    EXPECT_TRUE(p.cihazUyarisi()->isVisibleTo(&p));
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled());
    p.cip(u"PS5"_s)->click();
    EXPECT_FALSE(p.cihazUyarisi()->isVisibleTo(&p));
    p.psPlusKutusu()->setChecked(true);
    p.kaydetDugmesi()->click();
    ASSERT_TRUE(p.sonuc());
    const Game g = std::get<Game>(*p.sonuc());
    EXPECT_EQ(g.name, u"Gran Turismo 7"_s);
    EXPECT_EQ(g.kategori, u"Simülasyon"_s);
    EXPECT_EQ(g.maxPlayers, 8);
    EXPECT_EQ(g.platformlar, QStringList{u"PS5"_s});
    EXPECT_TRUE(g.psPlus);
    EXPECT_TRUE(g.aktif);
    EXPECT_EQ(g.id, u"g"_s + QString::number(saat::simdi().ms()));
}

TEST_F(OyunlarTest, SavingAndDeletingGoThroughTheStore)
{
    ekranAc();
    // Made passive: gone from the list, and the passive chip counts it.
    dialogda<OyunPenceresi>([](OyunPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Tekken 8 · düzenle"_s);
        p->aktifKutusu()->setChecked(false);
        p->kaydetDugmesi()->click();
    });
    calistir([&] { QTest::mouseClick(ekran->satirlar()[3], Qt::LeftButton); });
    EXPECT_EQ(bildirimler().value(0), u"Tekken 8 güncellendi."_s);
    EXPECT_FALSE(liste().contains(u"Tekken 8"_s));
    EXPECT_NE(ekran->filtreCipi(u"Pasifler (2)"_s), nullptr);

    // Deleting a game being played is refused and changes nothing.
    Station s;
    s.id = u"ps1"_s;
    s.name = u"PS 1"_s;
    d->masalar = {s};
    SessionConfig k;
    k.gameId = u"g1"_s;
    d->oturumlar.insert(u"ps1"_s, Session(s, saat::simdi(), k));
    const auto sil = [&](bool evet) {
        dialogda<OyunPenceresi>([evet](OyunPenceresi* p) {
            dialogda<OnayDialog>([evet](OnayDialog* o) {
                EXPECT_TRUE(stok_test::yazilar(o).contains(
                    u"FIFA 25 silinsin mi? Oyuna özel fiyat satırları da silinir. (Geçmişi korumak için silmek "
                    u"yerine pasif yapabilirsin.)"_s));
                evet ? o->evetDugmesi()->click() : o->hayirDugmesi()->click();
            });
            p->silDugmesi()->click();
        });
        calistir([&] { QTest::mouseClick(ekran->satirlar()[2], Qt::LeftButton); });
    };
    sil(true);
    EXPECT_EQ(bildirimler().value(1), u"Bu oyun şu an açık bir masada oynanıyor."_s);
    EXPECT_EQ(d->oyunlar.size(), 5);
    d->oturumlar.remove(u"ps1"_s);
    sil(false);
    EXPECT_EQ(d->oyunlar.size(), 5);
    sil(true);
    EXPECT_EQ(bildirimler().value(2), u"FIFA 25 silindi."_s);
    EXPECT_EQ(d->oyunlar.size(), 4);
    EXPECT_FALSE(d->engine->settings().oyunFarklari.contains(u"g1"_s));

    // A new game, with the keyboard: Space on the add button.
    dialogda<OyunPenceresi>([](OyunPenceresi* p) {
        shell_test::yaz(p->adAlani()->satirAlani(), u"NBA 2K25"_s);
        p->cip(u"Basketbol"_s)->click();
        QTest::keyClick(p->kaydetDugmesi(), Qt::Key_Space);
    });
    calistir([&] { QTest::keyClick(ekran->ekleDugmesi(), Qt::Key_Space); });
    EXPECT_EQ(bildirimler().value(3), u"NBA 2K25 eklendi."_s);
    EXPECT_EQ(d->oyunlar.last().kategori, u"Basketbol"_s);
    EXPECT_EQ(d->oyunlar.last().platformlar, (QStringList{u"PS5"_s, u"PS4"_s}));
}

TEST_F(OyunlarTest, OnlyManagersAndStockStaffChangeGames)
{
    girisYap(u"Kerem"_s); // a cashier with the stock right
    ekranAc();
    EXPECT_TRUE(ekran->_duzenler());
    EXPECT_TRUE(ekran->ekleDugmesi()->isVisible());
    delete ekran;
    girisYap(u"Selim"_s);
    ekranAc();
    EXPECT_FALSE(ekran->_duzenler());
    EXPECT_FALSE(ekran->ekleDugmesi()->isVisible());
    EXPECT_FALSE(satir(u"g1"_s).contains(u"›"_s));
    calistir([&] { QTest::mouseClick(ekran->satirlar()[0], Qt::LeftButton); });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ekran->_duzenle(std::nullopt);
    EXPECT_EQ(d->oyunlar.size(), 5);
}

TEST_F(OyunlarTest, ABurstOfNotificationsRedrawsOnce)
{
    ekranAc();
    const int once = ekran->cizimSayisi();
    d->oyunlar[0].name = u"FIFA 26"_s;
    for (int i = 0; i < 20; ++i)
        Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->cizimSayisi(), once + 1);
    EXPECT_TRUE(liste().contains(u"FIFA 26"_s));
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->cizimSayisi(), once + 1);
}
