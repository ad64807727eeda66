// Draws the ledger (a bill and a day close opened) and the statistics
// screen (every section on) offscreen in both brightnesses and two window
// sizes, and the refusal page. With DARE_GORUNTU_KLASORU=/some/dir the
// pictures are written there for a person to look at.

#include "goruntu_yardim.h"
#include "rapor_yardim.h"

#include "features/rapor/islem_detayi.h"
#include "features/rapor/islem_dokumu_screen.h"
#include "features/rapor/istatistik_screen.h"
#include "features/shell/tema.h"

#include <QImage>
#include <QScrollArea>

using namespace rapor_ekran_test;
using namespace Qt::StringLiterals;

namespace {

class RaporGoruntu : public RaporOrtami, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        RaporOrtami::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
        for (Modul m : {Modul::donemKarsilastirma, Modul::masaGeliri, Modul::kesintiRaporu, Modul::oyunTakibi,
                        Modul::giderler, Modul::ekipman})
            a.moduller[m] = true;
        Station s;
        for (const char* id : {"ps1", "ps2", "ps3", "ps4"}) {
            s.id = QString::fromLatin1(id);
            s.name = s.id.toUpper().insert(2, u' ');
            d->masalar << s;
        }
        KesintiKaydi k;
        k.id = u"ks1"_s;
        k.bas = an(8, 16, 10);
        k.bit = an(8, 16, 55);
        k.kesinti = true;
        k.masalar = {KesintiMasasi{u"ps1"_s, u"PS 1"_s, u"A-1"_s}};
        k.karar = u"Kerem"_s;
        d->kesintiler.ekle(k);
    }
    void TearDown() override
    {
        RaporOrtami::TearDown();
        Tema::sifirla();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut) { goruntu::cizVeDenetle(w, ad, GetParam(), boyut); }

};

TEST_P(RaporGoruntu, IslemDokumu)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        auto* e = ac<IslemDokumuScreen>(boyut);
        e->satiriAcKapa(u"hA-2"_s);
        e->satiriAcKapa(u"gz2"_s);
        bekle();
        ASSERT_NE(e->detay(u"hA-2"_s), nullptr);
        ciz(e, u"islem_dokumu_"_s + QString::number(boyut.width()), boyut);
        // Scrolled down to the opened bill.
        if (auto* alan = e->findChild<QScrollArea*>()) {
            alan->ensureWidgetVisible(e->detay(u"hA-2"_s), 0, 200);
            ciz(e, u"islem_dokumu_acik_hesap_"_s + QString::number(boyut.width()), boyut);
        }
    }
}

TEST_P(RaporGoruntu, Istatistik)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        auto* e = ac<IstatistikScreen>(boyut);
        // The whole page, as the scroll area holds it.
        QWidget* govde = e->icerik()->parentWidget();
        ciz(e, u"istatistik_"_s + QString::number(boyut.width()), boyut);
        govde->adjustSize();
        goruntu::resimKaydet(govde->grab().toImage(),
                             u"istatistik_tam_"_s + QString::number(boyut.width()) + goruntu::tema(GetParam()));
        goruntu::denetle(govde, u"istatistik_tam_"_s + QString::number(boyut.width()), GetParam());
    }
}

TEST_P(RaporGoruntu, OdemeSekliPenceresi)
{
    QWidget sahip;
    OdemeSekliPenceresi p(&sahip, u"PS 2"_s, 1, 26500, PayMethod::havale);
    p.adjustSize();
    // At the size it opens at: its hint, but never below its minimum.
    ciz(&p, u"odeme_sekli_penceresi"_s, p.sizeHint().expandedTo(p.minimumSize()));
}

TEST_P(RaporGoruntu, YetkiYok)
{
    a.secili = kasiyer;
    ciz(ac<IslemDokumuScreen>(QSize(1024, 640)), u"islem_dokumu_yetkisiz"_s, QSize(1024, 640));
    ciz(ac<IstatistikScreen>(QSize(1024, 640)), u"istatistik_yetkisiz"_s, QSize(1024, 640));
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, RaporGoruntu, ::testing::Bool());

} // namespace
