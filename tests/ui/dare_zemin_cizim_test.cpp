// Draws the sample floors of a console hall, a billiard hall, an internet
// café and a mixed venue with every card state, inside the shell, in light
// and dark at 1024 × 640 and 1920 × 1080, plus the billiard colour picker.
// With DARE_GORUNTU_KLASORU=/some/dir the pictures are written there for a
// person to look at (scripts/kabuk_goruntuleri.sh); otherwise only drawn.

#include "dare_zemin_yardim.h"
#include "goruntu_yardim.h"

#include "features/dare/bilardo_widgetlari.h"
#include "features/dare/dare_screen.h"
#include "features/dare/ps_karti.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"


using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class DareZeminCizim : public ::testing::TestWithParam<bool>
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

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize()) { goruntu::cizVeDenetle(w, ad, GetParam(), boyut); }

    void salonCiz(const QString& ad, const std::function<std::unique_ptr<DareStore>(AppSettings&)>& kur)
    {
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            AppSettings a;
            a.tema = GetParam() ? u"dark"_s : u"light"_s;
            a.secili = a.kullanicilar[0];
            a.kilitli = false;
            auto d = kur(a);
            AppShell shell(*d, a);
            ciz(&shell, u"zemin_"_s + ad + u"_"_s + QString::number(boyut.width()), boyut);
            auto* zemin = shell.findChild<DareScreen*>();
            ASSERT_NE(zemin, nullptr);
            EXPECT_FALSE(zemin->kartlar().isEmpty());
            // Every station's name reads whole on the cards drawn (those
            // scrolled out of sight are not painted), at both sizes, and a
            // device or game chip is whole or not there.
            int cizilen = 0;
            for (SuruklenenKart* k : zemin->kartlar()) {
                const PsKarti* kart = k->kart();
                if (kart->gorunenAd().isEmpty())
                    continue;
                ++cizilen;
                EXPECT_EQ(kart->gorunenAd(), kart->gorunum().ad) << ad.toStdString() << " " << boyut.width();
                if (!kart->gorunenCip().isEmpty() && !kart->gorunum().cihazFarkli) {
                    EXPECT_EQ(kart->gorunenCip(), kart->gorunum().cihaz.value_or(QString()))
                        << ad.toStdString() << " " << boyut.width();
                }
            }
            EXPECT_GE(cizilen, 4);
        }
    }
};

} // namespace

TEST_P(DareZeminCizim, SampleFloors)
{
    salonCiz(u"konsol"_s, konsolSalonu);
    salonCiz(u"bilardo"_s, bilardoSalonu);
    salonCiz(u"internet"_s, internetKafe);
    salonCiz(u"karma"_s, karmaSalon);
}

TEST_P(DareZeminCizim, SmallAndLargeCards)
{
    for (KartBoyutu b : {KartBoyutu::kucuk, KartBoyutu::buyuk}) {
        AppSettings a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        a.kartBoyutu = b;
        a.kartRenkli = true;
        auto d = karmaSalon(a);
        AppShell shell(*d, a);
        ciz(&shell, u"zemin_karma_"_s + json::enumAdi(b), QSize(1920, 1080));
    }
}

TEST_P(DareZeminCizim, ColourPicker)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    for (const QString& tur : {u"Pool"_s, u"Diğer masa"_s}) {
        BilardoRenkSecimi s(tur, 0xFF5A3A22, tur == u"Pool"_s ? 0xFFCDBB92 : 0xFF1D6A47, {}, {});
        s.setAutoFillBackground(true);
        ciz(&s, u"bilardo_renk_"_s + (tur == u"Pool"_s ? u"pool"_s : u"diger"_s), QSize(640, 260));
    }
    OzelRenkDialog p(nullptr, 0xFF1D6A47);
    ciz(&p, u"ozel_renk"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, DareZeminCizim, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
