// Pictures of the rental screens in light and dark for a person to look at:
// the income screen with three firms, its detail window and the payment
// dialog, the requests screen with every kind of card and the rental
// panel, and the station chat.

#include "goruntu_yardim.h"
#include "jova_ekran_yardim.h"

#include "data/parcalar/jova_istemci_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/dare/sim_mesaj_dialog.h"
#include "features/jova/jova_gelir_gider_screen.h"
#include "features/jova/jova_istekleri_screen.h"
#include "features/jova/jova_odeme_penceresi.h"
#include "features/shell/tema.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace jova_ekran_test;
using stok_test::bekle;
namespace J = JovaKiraIslemleri;

namespace {

class JovaGoruntu : public JovaEkranFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        JovaEkranFixture::SetUp();
        a.paket = Paket::multi;
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::jova)).uygula();
        salonKur();
        d->jovaSalonKodu = u"K7Q2AB"_s;
        J::SimOdeme o;
        o.firma = u"Mavi Yarış"_s;
        o.firmaUid = u"f2"_s;
        o.kiraIds = {u"r3"_s};
        o.tutar = 3000;
        o.tarih = Tarih::yerel(2026, 3, 5, 12, 0);
        o.aciklama = u"Şubat payı elden"_s;
        J::simOdemeKaydet(*d, o);
    }
    void TearDown() override
    {
        Tema::sifirla();
        JovaEkranFixture::TearDown();
    }
    void ciz(QWidget* w, const QString& ad, QSize boyut)
    {
        w->resize(boyut);
        w->show();
        bekle(6);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }
    // A screen in a window of this size: its page scrolls down, never to
    // the side, or the right-hand buttons and columns are out of sight.
    void pencerede(QWidget* w, const QString& ad, QSize boyut)
    {
        ciz(w, ad, boyut);
        for (const QScrollArea* alan : w->findChildren<QScrollArea*>()) {
            if (alan->isVisible()) {
                EXPECT_EQ(alan->horizontalScrollBar()->maximum(), 0)
                    << ad.toStdString() << ": " << alan->widget()->minimumSizeHint().width() << " wide in "
                    << alan->viewport()->width();
            }
        }
    }
};

TEST_P(JovaGoruntu, IncomeScreenDetailAndPaymentDialog)
{
    JovaGelirGiderScreen ekran(*d);
    // In the two window sizes, then tall enough for the whole page.
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        pencerede(&ekran, u"jova_gelir_gider_"_s + QString::number(boyut.width()), boyut);
    ciz(&ekran, u"jova_gelir_gider"_s, QSize(1280, 1400));
    const std::vector<jova_gelir::FirmaGrubu> gruplar = ekran.gruplar();
    ASSERT_FALSE(gruplar.empty());
    jova_gelir::SimDetayPenceresi detay(*d, gruplar, gruplar[0].satirlar[0], ekran.gosterilenAy());
    ciz(&detay, u"jova_sim_detay"_s, QSize(720, 1300));
    jova_gelir::OdemeDialog odeme(*d, gruplar, gruplar[0].anahtar);
    ciz(&odeme, u"jova_odeme_penceresi"_s, odeme.sizeHint());
}

TEST_P(JovaGoruntu, RequestsScreenWithEveryCardAndThePanel)
{
    kiraEkle("r6", "Sim Ultra", "Hız Sim", "f1", "bekliyor", R"(, "ozet": "i9 · RTX 4090", "musteriUcret": 18000)");
    kiraEkle("r7", "Drift Pro", "Mavi Yarış", "f2", "geriAliniyor");
    d->jovaServisKiralari = {
        jova_test::nesne(R"({"_id": "t1", "durum": "bekliyor", "salonKodu": "K7Q2AB", "makineAd": "Sim Ultra",
            "firmaAd": "Hız Sim", "model": "yuzde", "oran": 25, "donemAy": 12, "musteriUcret": 18000,
            "makineOzet": {"islemci": "i9-13900K", "ram": "64 GB", "ekranKarti": "RTX 4090", "monitor": "3×32\""},
            "izinler": ["indirim", "hediye"], "aksesuarlar": ["Direksiyon", "Pedal seti"], "asgariDakika": 30,
            "adimDakika": 1, "baslangic": {"$zaman": "2026-04-01T09:00:00Z"}, "bitis": {"$zaman": "2027-04-01T09:00:00Z"}})"),
        jova_test::nesne(R"({"_id": "r1", "durum": "aktif", "salonKodu": "K7Q2AB", "makineAd": "Sim Pro",
            "firmaAd": "Hız Sim", "donemAy": 6, "bitis": {"$zaman": "2026-07-01T09:00:00Z"},
            "uzatma": {"ay": 3, "bitis": {"$zaman": "2026-10-01T09:00:00Z"}}})"),
    };
    d->jovaDonemKayitlari = {jova_test::nesne(R"({"_id": "d1", "_kira": "r1", "durum": "acik", "ay": "2026-02",
        "firmaUid": "f1", "firmaAd": "Hız Sim", "makineAd": "Sim Pro", "ciro": 20000, "firmaPay": 4000,
        "odemeTarihi": "05.03.2026"})")};
    J::simOdemeDurumlariUygula(*d, {jova_test::nesne(R"({"_id": "fo1", "kaynak": "firma", "durum": "bekliyor",
        "firmaAd": "Hız Sim", "firmaUid": "f1", "tutar": 40000, "aciklama": "Havale ile",
        "tarih": {"$zaman": "2026-03-18T09:00:00Z"}})")});
    JovaIstekleriScreen ekran(*d, a);
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        pencerede(&ekran, u"jova_istekleri_"_s + QString::number(boyut.width()), boyut);
    ciz(&ekran, u"jova_istekleri"_s, QSize(1100, 2000));
    // The reason asked for a disputed month or payment.
    AciklamaPenceresi neden(&ekran, u"Ödemeyi kabul etmiyorum"_s, u"Neden? Firmaya gider."_s);
    ciz(&neden, u"jova_aciklama_penceresi"_s, neden.sizeHint());
}

TEST_P(JovaGoruntu, StationChat)
{
    d->masalar << simulator(u"s1"_s, u"Sim 1"_s);
    JovaIstemciIslemleri::simMesajEkle(*d, u"s1"_s, u"Merhaba, bir su alabilir miyim?"_s);
    JovaIstemciIslemleri::simMesajEkle(*d, u"s1"_s, u"Hemen getiriyoruz."_s, true);
    JovaIstemciIslemleri::simMesajEkle(*d, u"s1"_s, u"Direksiyon çalışmıyor"_s);
    SimMesajDialog m(*d, u"s1"_s);
    ciz(&m, u"sim_mesaj"_s, QSize(520, 560));
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, JovaGoruntu, ::testing::Bool());

} // namespace
