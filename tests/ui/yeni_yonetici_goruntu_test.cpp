// Draws the start screen that asks for a new manager, in both brightnesses
// and at the smallest and a large window. With DARE_GORUNTU_KLASORU set the
// pictures are written there for a person to look at.

#include "goruntu_yardim.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/baslangic/yeni_yonetici_ekrani.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yonetici_formu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class YeniYoneticiGoruntu : public ::testing::TestWithParam<Parlaklik>
{
protected:
    void SetUp() override { zelvantoTheme(GetParam()).uygula(); }
    void TearDown() override { Tema::sifirla(); }
};

} // namespace

TEST_P(YeniYoneticiGoruntu, FormFitsAndWorksFromTheKeyboard)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        auto d = DareStore::bos();
        AppSettings a;
        a.kullanicilariKoy({}, QString());
        d->ayarlar = &a;
        YeniYoneticiEkrani e(*d, a);
        e.resize(boyut);
        e.show();
        QApplication::setActiveWindow(&e);
        QCoreApplication::processEvents();
        // The cursor starts in the PIN; the name is filled in.
        EXPECT_EQ(QApplication::focusWidget(), e.form()->pinKutusu()->satirAlani());
        QTest::keyClicks(QApplication::focusWidget(), u"1234"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Past the show/hide button of the first field, if it takes focus.
        if (QApplication::focusWidget() != e.form()->tekrarKutusu()->satirAlani())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), e.form()->tekrarKutusu()->satirAlani());
        QTest::keyClicks(QApplication::focusWidget(), u"1243"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(e.form()->hataSatiri()->text(), u"PIN'ler aynı değil."_s);
        EXPECT_TRUE(a.kullanicilar.isEmpty());
        // Everything of the card can be seen without scrolling.
        for (QWidget* w : {static_cast<QWidget*>(e.form()->hataSatiri()), static_cast<QWidget*>(e.kaydetDugmesi())}) {
            const QRect r(w->mapTo(&e, QPoint(0, 0)), w->size());
            EXPECT_TRUE(e.rect().contains(r)) << boyut.width();
        }
        goruntu::kaydetVeDenetle(&e, u"yeni_yonetici_"_s + QString::number(boyut.width()), GetParam() == Parlaklik::koyu);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, YeniYoneticiGoruntu, ::testing::Values(Parlaklik::acik, Parlaklik::koyu),
                         [](const auto& bilgi) { return bilgi.param == Parlaklik::koyu ? "koyu" : "acik"; });
