// The hall's small flows of the secondary register against a real main
// register on loopback: deposits, gift time behind an approval, and the
// bill opened as a page.

#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "ui/ek_dare_ortak_yardim.h"

#include <QLineEdit>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

class EkDareSalonAkislari : public EkDareEkranTest
{
public:
    json::Object masa1() const { return nesne(R"({"id":"ps1","ad":"Masa 1"})"); }
    SonucGoster kaydedici()
    {
        return [this](const json::Object& c, const QString& tamam) {
            sonuclar << (json::Okuyucu(c).varMi("hata") ? metin(c, "hata") : tamam);
        };
    }
    QStringList sonuclar;
};

TEST_F(EkDareSalonAkislari, DepositsAreAddedFromAChipOrTheFieldAndReturned)
{
    ac("ps1");
    yanitla({
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"Kimlik"_s)
                    c->click();
        },
        // "Ekle" with an empty field sends nothing.
        [](QWidget* p) { bas(p, u"Ekle"_s); },
        [](QWidget* p) {
            QLineEdit* a = p->findChild<MetinKutusu*>()->satirAlani();
            a->setText(u"Şemsiye"_s);
            Q_EMIT a->textEdited(a->text());
            bas(p, u"Ekle"_s);
        },
        [](QWidget* p) { bas(p, u"İade edildi"_s); },
    });
    for (int i = 0; i < 4; ++i) {
        const qsizetype once = sonuclar.size();
        emanet(ekran.get(), *istemci, masa1(), kaydedici());
        if (i == 1) {
            QTest::qWait(600);
            EXPECT_EQ(sonuclar.size(), once);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sonuclar.size() > once; }, 10000)) << i;
        }
    }
    EXPECT_EQ(sonuclar, (QStringList{u"Emanet eklendi"_s, u"Emanet eklendi"_s, u"Emanet iade edildi"_s}));
    EXPECT_EQ(oturumu("ps1").emanetler, QStringList{u"Şemsiye"_s});
}

TEST_F(EkDareSalonAkislari, GiftTimeNeedsAnApproverAndACancelShowsNothing)
{
    ac("ps1");
    yanitla({
        [](QWidget* p) {
            for (Secim* c : p->findChildren<Secim*>())
                if (c->etiket() == u"15 dk"_s)
                    c->click();
        },
        [](QWidget* p) { bas(p, u"Vazgeç"_s); },
    });
    hediyeSure(ekran.get(), *istemci, masa1(), kaydedici());
    QTest::qWait(800);
    EXPECT_TRUE(sonuclar.isEmpty());
}

TEST_F(EkDareSalonAkislari, BillOpensAsAPageAndItsClosingTextReachesTheHall)
{
    hesap(ekran.get(), *istemci, masa1(), kaydedici(), [](EkDareHesapEkrani*) { FAIL(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonuclar.isEmpty(); }, 10000));
    EXPECT_EQ(sonuclar.last(), u"Masada açık hesap yok."_s);

    ac("ps1");
    std::unique_ptr<EkDareHesapEkrani> sayfa;
    hesap(ekran.get(), *istemci, masa1(), kaydedici(), [&](EkDareHesapEkrani* s) { sayfa.reset(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa != nullptr; }, 10000));
    EXPECT_EQ(metin(sayfa->hesap(), "masa"), u"Masa 1"_s);
    sayfa->show();
    sayfa->bitir(u"Masa 1 süreye devam ediyor"_s);
    EXPECT_EQ(BildirimKutusu::pencereninki(ekran.get())->gorunen(), u"Masa 1 süreye devam ediyor"_s);
}

} // namespace
