// The modules section: what a venue type offers, the switches of one module
// and of a whole group, and the coming-soon modules.

#include "ayarlar_yardim.h"

#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/moduller_bolumu.h"
#include "features/shell/tema.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class AyarlarModuller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
    }
    std::unique_ptr<AyarlarScreen> ac(int genislik = 1400)
    {
        auto e = std::make_unique<AyarlarScreen>(*d, a, AyarlarKaynaklari{});
        e->resize(genislik, 900);
        e->show();
        e->bolumSec(2);
        dongu();
        return e;
    }
    static ModullerBolumu* b(AyarlarScreen& e) { return qobject_cast<ModullerBolumu*>(e.bolum()); }

    std::unique_ptr<DareStore> d;
    AppSettings a;
};

} // namespace

TEST_F(AyarlarModuller, ASimulatorVenueSeesItsNineAndEveryGroup)
{
    a.paket = Paket::jova;
    auto e = ac();
    QList<Modul> liste;
    for (ModulKutusu* k : b(*e)->kutular())
        liste << k->modul();
    EXPECT_EQ(liste, (QList<Modul>{Modul::simulator, Modul::masaAktar, Modul::hesapBirlestir, Modul::tutaraGore,
                                   Modul::onOdeme, Modul::ucretsizKapatma, Modul::istatistik, Modul::masaGeliri,
                                   Modul::kesintiRaporu}));
    EXPECT_EQ(b(*e)->basliklar().size(), 5);
    for (QWidget* w : b(*e)->basliklar())
        EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(b(*e)->ozet()->text(), u"Her özellik ayrı bir modül. Kapatılan modül menüden, araç çubuğundan ve "
                                     u"pencerelerden kalkar; kayıtları silinmez. 9 modülden 9 tanesi açık.");

    ModulKutusu* sim = b(*e)->kutu(Modul::simulator);
    sim->anahtar()->click();
    EXPECT_FALSE(a.moduller.value(Modul::simulator, true)) << "the switch is stored";
    EXPECT_TRUE(sim->anahtar()->isChecked()) << "but a simulator venue keeps it on";
    EXPECT_TRUE(sim->acikGorunuyor());
}

TEST_F(AyarlarModuller, SwitchesOfOneAndOfAGroup)
{
    auto e = ac();
    ModullerBolumu* m = b(*e);
    EXPECT_FALSE(m->kutu(Modul::ekDare)->anahtar()->isChecked()) << "fresh settings";
    EXPECT_TRUE(m->kutu(Modul::stok)->anahtar()->isChecked());
    ASSERT_TRUE(m->kutu(Modul::bilgiFisi));
    EXPECT_EQ(m->kutu(Modul::bilgiFisi)->anahtar(), nullptr) << "coming soon: no switch";

    m->kutu(Modul::ekDare)->anahtar()->click();
    EXPECT_TRUE(a.modulAcik(Modul::ekDare));
    EXPECT_TRUE(m->kutu(Modul::ekDare)->acikGorunuyor());

    m->hepsiniKapat(ModulGrubu::hesap)->click();
    EXPECT_FALSE(a.moduller.value(Modul::bilgiFisi, true)) << "the coming-soon one's switch as well";
    EXPECT_FALSE(a.modulAcik(Modul::veresiye));
    EXPECT_FALSE(m->kutu(Modul::veresiye)->anahtar()->isChecked());
    EXPECT_TRUE(a.modulAcik(Modul::stok)) << "other groups stay";
    m->hepsiniAc(ModulGrubu::hesap)->click();
    EXPECT_TRUE(m->kutu(Modul::veresiye)->anahtar()->isChecked());
    EXPECT_FALSE(a.modulAcik(Modul::bilgiFisi));
    EXPECT_FALSE(m->kutu(Modul::bilgiFisi)->acikGorunuyor());
}

TEST_F(AyarlarModuller, ColumnsFollowTheWidth)
{
    const struct { int genislik, sutun; } durumlar[] = {{0, 1}, {299, 1}, {600, 2}, {1499, 4}, {1500, 5}, {4000, 5}};
    for (const auto& c : durumlar)
        EXPECT_EQ(ModullerBolumu::sutunSayisi(c.genislik), c.sutun) << c.genislik;

    ModullerBolumu m(a);
    m.resize(560, 2000);
    m.show();
    dongu();
    EXPECT_GT(m.kutu(Modul::randevu)->width(), m.width() - 10) << "one column takes the whole width";
    EXPECT_EQ(m.kutu(Modul::bekleme)->x(), m.kutu(Modul::randevu)->x());
    m.resize(1300, 2000);
    dongu();
    EXPECT_LT(m.kutu(Modul::randevu)->width(), 400);
    EXPECT_GT(m.kutu(Modul::bekleme)->x(), m.kutu(Modul::randevu)->x());
}
