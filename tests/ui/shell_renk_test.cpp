// Palettes of the venue looks and how the theme picks one.

#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The status colours (uyari … morKenar) and the plain ones (kenar … yaziSoluk).
bool tabanRenkleriAyni(const DareRenk& a, const DareRenk& b)
{
    return a.kenar == b.kenar && a.kenarKoyu == b.kenarKoyu && a.dolgu == b.dolgu && a.yazi == b.yazi
        && a.yaziSoluk == b.yaziSoluk && a.uyari == b.uyari && a.uyariAcik == b.uyariAcik
        && a.uyariKenar == b.uyariKenar && a.basari == b.basari && a.basariAcik == b.basariAcik
        && a.basariKenar == b.basariKenar && a.mor == b.mor && a.morAcik == b.morAcik && a.morKenar == b.morKenar
        && a.silik == b.silik;
}

} // namespace

TEST(ShellRenk, BayraklarinOnceligi)
{
    const auto sec = [](TemaBayraklari b) { return &temaPaleti(Parlaklik::acik, b); };
    EXPECT_EQ(sec({true, true, true, true}), &DareRenk::jovaAcik());
    EXPECT_EQ(sec({true, true, true, false}), &DareRenk::multiAcik());
    EXPECT_EQ(sec({false, true, true, false}), &DareRenk::netAcik());
    EXPECT_EQ(sec({false, false, true, false}), &DareRenk::poolAcik());
    EXPECT_EQ(sec({}), &DareRenk::psAcik());
    EXPECT_EQ(&temaPaleti(Parlaklik::koyu, {false, false, false, true}), &DareRenk::jovaKoyu());
    EXPECT_EQ(&temaPaleti(Parlaklik::koyu, {}), &DareRenk::psKoyu());
}

TEST(ShellRenk, TemasizGorunumAcikTabaniAlir)
{
    Tema::sifirla();
    EXPECT_EQ(renk().arka, 0xFFEEF1F5u);
    zelvantoTheme(Parlaklik::koyu, {false, true, false, false}).uygula();
    EXPECT_EQ(renk().arka, 0xFF0C191Bu);
    Tema::sifirla();
    EXPECT_EQ(renk().arka, 0xFFEEF1F5u);
}

TEST(ShellRenk, HazirPaletlerTabaninDurumRenkleriniKorur)
{
    const DareRenk* acik[] = {&DareRenk::psAcik(), &DareRenk::poolAcik(), &DareRenk::netAcik(),
                              &DareRenk::multiAcik(), &DareRenk::jovaAcik()};
    const DareRenk* koyu[] = {&DareRenk::psKoyu(), &DareRenk::poolKoyu(), &DareRenk::netKoyu(),
                              &DareRenk::multiKoyu(), &DareRenk::jovaKoyu()};
    for (const DareRenk* r : acik) {
        EXPECT_EQ(r->hata, 0xFFE0443Eu);
        EXPECT_TRUE(tabanRenkleriAyni(*r, DareRenk::acik()));
    }
    for (const DareRenk* r : koyu) {
        EXPECT_EQ(r->hata, 0xFFE0443Eu);
        EXPECT_TRUE(tabanRenkleriAyni(*r, DareRenk::koyu()));
    }
}

TEST(ShellRenk, HazirPaletlerinOzelDurumlari)
{
    EXPECT_EQ(DareRenk::psKoyu().pencereCubugu, 0xFF0E1219u);
    EXPECT_EQ(DareRenk::psKoyu().menuGrup, 0xFF5E6982u);
    EXPECT_EQ(DareRenk::psAcik().ana, DareRenk::acik().ana);
    EXPECT_EQ(DareRenk::jovaAcik().panel, DareRenk::acik().panel);
    EXPECT_EQ(DareRenk::jovaAcik().bar, DareRenk::acik().bar);
    EXPECT_EQ(DareRenk::jovaAcik().pencereCubugu, DareRenk::acik().pencereCubugu);
    EXPECT_EQ(DareRenk::jovaKoyu().menuGrup, 0xFF6E7A92u);
    EXPECT_EQ(DareRenk::jovaKoyu().arka, DareRenk::koyu().arka);
    EXPECT_EQ(DareRenk::poolKoyu().ana, 0xFFEAB308u);
    EXPECT_EQ(DareRenk::netAcik().anaKenar, 0xFFA8DADEu);
    EXPECT_EQ(DareRenk::multiKoyu().panel, 0xFF1E182Cu);
}

TEST(ShellRenk, CopyWithHatayiHepAyniKirmiziYapar)
{
    DareRenk r = DareRenk::acik();
    r.hata = 0xFF000000;
    DareRenk::Degisiklik d{};
    d.ana = 0xFF112233;
    d.menu = 1;
    d.menuSecili = 2;
    d.menuYazi = 3;
    const DareRenk kopya = r.copyWith(d);
    EXPECT_EQ(kopya.hata, DareRenk::hataKirmizi);
    EXPECT_EQ(kopya.ana, 0xFF112233u);
    EXPECT_EQ(kopya.anaAcik, r.anaAcik);
    EXPECT_EQ(kopya.menuYazi, 3u);
}

TEST(ShellRenk, PaketinBayraklari)
{
    const auto palet = [](Paket p) { return &temaPaleti(Parlaklik::acik, TemaBayraklari::paketten(p)); };
    EXPECT_EQ(palet(Paket::ps), &DareRenk::psAcik());
    EXPECT_EQ(palet(Paket::net), &DareRenk::netAcik());
    EXPECT_EQ(palet(Paket::pool), &DareRenk::poolAcik());
    EXPECT_EQ(palet(Paket::jova), &DareRenk::jovaAcik());
    for (Paket p : {Paket::poolPs, Paket::psNet, Paket::poolNet, Paket::multi})
        EXPECT_EQ(palet(p), &DareRenk::multiAcik());
}

// A tick box or radio button on a dialog stands out from the panel in both
// brightnesses, empty or chosen, and a chosen one looks different from an
// empty one.
TEST(ShellRenk, IsaretKutulariPaneldenAyrilir)
{
    struct Durum
    {
        Parlaklik parlaklik;
        bool radyo;
    };
    const Durum durumlar[] = {{Parlaklik::acik, false}, {Parlaklik::acik, true}, {Parlaklik::koyu, false},
                              {Parlaklik::koyu, true}};
    for (const Durum& d : durumlar) {
        zelvantoTheme(d.parlaklik).uygula();
        const QRgb panel = renk().panel;
        QImage resimler[2];
        for (const bool secili : {false, true}) {
            QDialog pencere;
            auto* l = new QVBoxLayout(&pencere);
            QAbstractButton* b = d.radyo ? static_cast<QAbstractButton*>(new QRadioButton(QStringLiteral("Seçenek")))
                                         : new QCheckBox(QStringLiteral("Seçenek"));
            b->setChecked(secili);
            l->addWidget(b);
            pencere.resize(240, 80);
            pencere.show();
            QStyleOptionButton o;
            o.initFrom(b);
            const QRect yer = b->style()->subElementRect(
                d.radyo ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
            ASSERT_FALSE(yer.isEmpty());
            const QImage resim = b->grab(yer).toImage();
            double enCok = 0;
            for (int y = 0; y < resim.height(); ++y)
                for (int x = 0; x < resim.width(); ++x)
                    enCok = std::max(enCok, okunur_yazi::karsitlik(resim.pixel(x, y), panel));
            EXPECT_GE(enCok, 3.0) << (d.parlaklik == Parlaklik::koyu ? "koyu " : "açık ")
                                  << (d.radyo ? "radyo " : "kutu ") << (secili ? "seçili" : "boş");
            resimler[secili] = resim;
        }
        EXPECT_NE(resimler[0], resimler[1]);
    }
    Tema::sifirla();
}
