#pragma once
// The bill-screen tests drawn in the light and the dark theme: the theme of
// the run's parameter, and the pictures saved under a prefix of their own.

#include "goruntu_yardim.h"
#include "hesap_yardim.h"

#include "features/shell/tema.h"

namespace hesap_test {

class HesapCizimTesti : public HesapTest, public ::testing::WithParamInterface<bool>
{
protected:
    explicit HesapCizimTesti(QString onEk) : _onEk(std::move(onEk)) {}
    void SetUp() override
    {
        HesapTest::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    }
    void TearDown() override
    {
        HesapTest::TearDown();
        Tema::sifirla();
    }
    void ciz(QWidget* w, const QString& ad)
    {
        isle();
        // No faint pair of the dark palette is left out here: the bill, its
        // buttons and its dialogs read in both themes.
        goruntu::kaydet(w, _onEk + ad, GetParam());
        goruntu::denetle(w, _onEk + ad, GetParam());
        // Nothing in view is cut at a scroll's edge, in a small window too.
        const QStringList kesik = goruntu::kaydirmaKesikleri(w);
        EXPECT_TRUE(kesik.isEmpty()) << (_onEk + ad).toStdString() << ":\n  "
                                     << kesik.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    QString _onEk;
};

} // namespace hesap_test
