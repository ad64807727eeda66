// Draws what the cashier meets at the end of a bill, light and dark, in the
// smallest and a large window: a table's bill paid in cash with the close
// button scrolled into view, an empty quick sale, "Parçalı" without an
// amount, and the short-payment dialog with its summary line over a window
// of each size. With DARE_GORUNTU_KLASORU=/some/dir the pictures are
// written there.

#include "daktilo.h"
#include "hesap_cizim_yardim.h"

#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HesapKasaCizim : public HesapCizimTesti
{
protected:
    HesapKasaCizim() : HesapCizimTesti(u"hesap_kasa_"_s) {}
};

} // namespace

TEST_P(HesapKasaCizim, TheEndOfABill)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        SCOPED_TRACE(ek.toStdString());
        // A table with products, stopped and paid in cash with change.
        const char* masa = boyut.width() < 1500 ? "ps1" : "ps2";
        durmusOturum(masa, 70);
        for (const char* u : {"kola", "kola", "tost", "cips"})
            DareIslemleri::urunEkle(*d, q(masa), *DareIslemleri::urun(*d, q(u)), u"test"_s);
        ac(q(masa), boyut);
        // A scan after the sale: the line it joined stands whole in the
        // list, nothing cut at its edges (the "−" and "+" by their names).
        QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
        arama->setFocus();
        QTest::keyClicks(arama, u"8690001"_s);
        QTest::keyClick(arama, Qt::Key_Return);
        isle();
        QTest::qWait(300);
        ciz(ekran.get(), u"satis_sonrasi"_s + ek);
        ekran->odemePaneli()->yontemCipi(PayMethod::nakit)->click();
        isle();
        ASSERT_NE(ekran->odemePaneli()->paraUstu(), nullptr);
        QLineEdit* verilen = ekran->odemePaneli()->paraUstu()->alan();
        verilen->setFocus();
        // The cashier's keys, stamped at a person's pace.
        daktilo::Daktilo yazici;
        yazici.yaz(u"500"_s, 150, daktilo::Sonek::yok, 0, false, 0, verilen);
        isle();
        // The change to hand back is in view as soon as the amount is typed,
        // in the small window too.
        ParaUstu* pu = ekran->odemePaneli()->paraUstu();
        ASSERT_TRUE(pu->sonucGorunur());
        QLabel* tutar = nullptr;
        for (QLabel* l : pu->findChildren<QLabel*>())
            if (l->text() == pu->sonucTutari())
                tutar = l;
        ASSERT_NE(tutar, nullptr);
        QScrollArea* kaydirma = nullptr;
        for (QWidget* w = pu->parentWidget(); w && !kaydirma; w = w->parentWidget())
            kaydirma = qobject_cast<QScrollArea*>(w);
        if (kaydirma) {
            const QRect yer(tutar->mapTo(kaydirma->viewport(), QPoint(0, 0)), tutar->size());
            EXPECT_TRUE(kaydirma->viewport()->rect().contains(yer))
                << pu->sonucTutari().toStdString() << " at " << yer.y() << ".." << yer.bottom() << " of "
                << kaydirma->viewport()->height();
        }
        ciz(ekran.get(), u"para_ustu"_s + ek);
        // The cashier's Return, at a person's pace after the amount.
        yazici.ilerle(150);
        yazici.tusGonder(Qt::Key_Return, u"\r"_s, false, verilen);
        isle();
        isle();
        ASSERT_TRUE(oturum(q(masa))->bill.isFullyPaid());
        ciz(ekran.get(), u"odendi"_s + ek);
        // The close button reads in both themes: no fault is found on it.
        for (const QString& k : goruntu::kusurlar(ekran.get(), GetParam())) {
            EXPECT_FALSE(k.contains(u"#hesabiKapat"_s)) << k.toStdString();
        }

        // An empty quick sale, and "Parçalı" with no amount written.
        ac(DareIslemleri::hizliSatisAc(*d), boyut);
        ciz(ekran.get(), u"bos_hizli_satis"_s + ek);
        ac(hizliSatis({{"menu", 1}, {"kola", 1}}), boyut);
        ekran->odemePaneli()->modCipi(PayMode::tutar)->click();
        ekran->odemePaneli()->yontemCipi(PayMethod::kart)->click();
        isle();
        ciz(ekran.get(), u"parcali_tutarsiz"_s + ek);

        // The short-payment dialog over a window of this size.
        EksikPenceresi eksik(pencere.get(), 20000, PayMethod::nakit, true, true);
        eksik.show();
        QTest::keyClicks(eksik.tutarKutusu()->alan(), u"150"_s);
        isle();
        ciz(&eksik, u"eksik"_s + ek);
    }
}

INSTANTIATE_TEST_SUITE_P(Temalar, HesapKasaCizim, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "koyu" : "acik"; });
