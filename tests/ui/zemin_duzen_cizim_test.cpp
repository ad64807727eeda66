// Draws the floor's other layouts inside the shell, in light and dark at
// 1024 × 640 and 1920 × 1080: a mixed venue's sectioned floor with token
// machines, its sectioned floor plan, the plan being edited, a console
// hall's plain grid with token cards, and the view options dialog. With
// DARE_GORUNTU_KLASORU=/some/dir the pictures are written there for a person
// to look at (scripts/kabuk_goruntuleri.sh); otherwise only drawn.

#include "dare_zemin_yardim.h"
#include "goruntu_yardim.h"

#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/gorunum_penceresi.h"
#include "features/dare/jeton_dare_karti.h"
#include "features/dare/kroki_alani.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class ZeminDuzenCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat1530());
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    static void bekle() { goruntu::bekle(); }

    void kaydet(QWidget* w, const QString& ad) { goruntu::kaydetVeDenetle(w, ad, GetParam()); }

    static void makineler(DareStore& d, AppSettings& a)
    {
        a.modulDegistir(Modul::jeton, true);
        d.jetonMakineleri.ata({JetonMakine{u"j1"_s, u"Hava hokeyi"_s, 500}, JetonMakine{u"j2"_s, u"Basketbol"_s, 1000},
                               JetonMakine{u"j3"_s, u"Dans makinesi"_s, 750},
                               JetonMakine{u"j4"_s, u"Pinball · uzun adlı makine"_s, 1500}});
        SalonIslemleri::jetonSat(d, u"j1"_s, 12, PayMethod::nakit);
        SalonIslemleri::jetonSat(d, u"j2"_s, 3, PayMethod::kart);
    }

    // The floor of a venue in the shell at both sizes; hazirla may change the
    // settings first, sonra the floor before it is drawn.
    void salonCiz(const QString& ad, const std::function<std::unique_ptr<DareStore>(AppSettings&)>& kur,
                  const std::function<void(AppSettings&)>& hazirla = {},
                  const std::function<void(DareScreen&)>& sonra = {})
    {
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            AppSettings a;
            a.tema = GetParam() ? u"dark"_s : u"light"_s;
            for (const Kullanici& k : a.kullanicilar)
                if (k.rol == Rol::yonetici)
                    a.secili = k;
            a.kilitli = false;
            auto d = kur(a);
            if (hazirla)
                hazirla(a);
            makineler(*d, a);
            AppShell shell(*d, a);
            shell.resize(boyut);
            shell.show();
            bekle();
            auto* zemin = shell.findChild<DareScreen*>();
            ASSERT_NE(zemin, nullptr);
            if (sonra)
                sonra(*zemin);
            bekle();
            kaydet(&shell, u"zemin_"_s + ad + u"_"_s + QString::number(boyut.width()));
        }
    }
};

} // namespace

TEST_P(ZeminDuzenCizim, SectionedFloorAndPlan)
{
    salonCiz(u"bolumlu"_s, karmaSalon, {}, [](DareScreen& z) { EXPECT_EQ(z.bolumBasliklari().size(), 3); });
    const auto kroki = [](AppSettings& a) { a.modulDegistir(Modul::gorselSalon, true); };
    salonCiz(u"kroki"_s, karmaSalon, kroki, [](DareScreen& z) { EXPECT_EQ(z.krokiler().size(), 3); });
    salonCiz(u"kroki_duzenleme"_s, karmaSalon, kroki, [](DareScreen& z) {
        ASSERT_TRUE(z.duzenleDugmesi()->isVisible());
        z.duzenleDugmesi()->click();
        ASSERT_EQ(z.krokiler().size(), 1);
        EXPECT_TRUE(z.krokiler().first()->duzenle());
    });
}

TEST_P(ZeminDuzenCizim, TokenCardsAndViewOptions)
{
    salonCiz(u"jetonlu"_s, konsolSalonu, {}, [](DareScreen& z) { EXPECT_EQ(z.jetonKartlari().size(), 4); });

    // The view options over a mixed venue, and over a console hall where
    // a method is fixed for tokens.
    for (const Paket paket : {Paket::multi, Paket::ps}) {
        AppSettings a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.paket = paket;
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(paket)).uygula();
        GorunumPenceresi p(a);
        p.show();
        bekle();
        kaydet(&p, u"gorunum_penceresi_"_s + json::enumAdi(paket));
    }
    // Token cards on their own: shrunk, full size, a fixed method.
    AppSettings a;
    auto d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1")});
    makineler(*d, a);
    a.tercihler[std::string_view("jeton")] = "b";
    QWidget kap;
    kap.setAutoFillBackground(true);
    kap.resize(620, 230);
    JetonDareKarti kucuk(*d, d->jetonMakineleri.at(0), &kap), tam(*d, d->jetonMakineleri.at(1), &kap),
        buyuk(*d, d->jetonMakineleri.at(3), &kap);
    kucuk.setGeometry(10, 10, 150, 90);
    tam.setGeometry(170, 10, 200, 118);
    buyuk.setGeometry(380, 10, 230, 204);
    kap.show();
    bekle();
    kaydet(&kap, u"jeton_kartlari"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, ZeminDuzenCizim, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
