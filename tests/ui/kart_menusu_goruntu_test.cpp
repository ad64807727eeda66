// Draws the card menu in each of its sets, the merge choice, the payment
// correction's two lists, the maintenance note, the game account list and
// the session change and table move dialogs, in both brightnesses at the
// two window sizes. With DARE_GORUNTU_KLASORU=/some/dir the pictures are
// written there.

#include "goruntu_yardim.h"
#include "kart_menusu_yardim.h"

#include "data/lisanslar.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/dare/oturum_degistir_dialog.h"
#include "features/shell/secim.h"

#include <QMenu>
#include <QSet>

using namespace kart_menusu_test;

namespace {

class KartMenusuGoruntu : public KartMenusuTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        KartMenusuTest::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    }
    void TearDown() override
    {
        KartMenusuTest::TearDown();
        Tema::sifirla();
    }
    void ciz(QWidget* w, const QString& ad)
    {
        goruntu::kaydetVeDenetle(w, u"kart_menusu_"_s + ad, GetParam());
        EXPECT_GT(w->width(), 100) << ad.toStdString();
    }
    void menu(const char* id, const QString& ad)
    {
        QMenu* m = masa_islemleri::kartMenusuYap(&pencere, masa_islemleri::kartMenusuOgeleri(*d, masa(id), saat::simdi()));
        m->popup(pencere.mapToGlobal(QPoint(200, 100)));
        ciz(m, ad);
        m->close();
        delete m;
    }
    // Shows a dialog that would run modally, draws it and closes it.
    template <class T>
    void dialog(const std::function<void()>& ac, const QString& ad)
    {
        Cevaplayici c;
        c.sonra<T>([this, ad](T* p) {
            ciz(p, ad);
            p->reject();
        });
        ac();
        EXPECT_TRUE(c.bitti()) << ad.toStdString();
    }
};

} // namespace

TEST_P(KartMenusuGoruntu, MenusAndDialogs)
{
    SahteJova jova;
    jova.baglilar << q("pc1");
    kart_esleri::esler().jova = &jova;
    kart_esleri::esler().pcEkraniniIzle = [](QWidget*, DareStore&, const QString&) {};
    kart_esleri::esler().pcHiziSec = [](QWidget*, DareStore&, const QString&) {};
    for (Modul m : {Modul::pcKontrol, Modul::ekranIzleme, Modul::hizSiniri, Modul::lisansTakibi, Modul::oyunHesabi,
                    Modul::ekipman})
        a.modulDegistir(m, true);
    a.agCihazi.tur = AgCihaziTuru::mikrotik;
    a.agCihazi.adres = q("192.168.88.1");
    a.agCihazi.kullanici = q("admin");
    YazilimLisansi st;
    st.id = q("st1");
    st.ad = q("Steam 1");
    st.tur = LisansTuru::steam;
    st.hesap = q("salon_1");
    st.ucret = 5000;
    YazilimLisansi st2 = st;
    st2.id = q("st2");
    st2.ad = q("Steam 2");
    st2.hesap.clear();
    st2.ucret = 0;
    a.lisanslar = {st, st2};

    // A station out of order, a PC closed a minute ago, running consoles,
    // one stopped for the bill, a running PC.
    d->bakimdakilerHam.insert(q("ps3"), q("fan"));
    ac("pc2", 60);
    saat::sabitle(t0(10));
    kapat("pc2", {PayMethod::nakit, PayMethod::kart});
    saat::sabitle(t0(11));
    ac("ps1", 60, "tekken");
    ac("ps2");
    DareIslemleri::emanetEkle(*d, q("ps2"), q("Kimlik"));
    ac("vip1", 90);
    DareIslemleri::stopForBill(*d, q("vip1"));
    ac("pc1");

    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        pencere.resize(boyut);
        const QString ek = u"_"_s + QString::number(boyut.width());
        menu("ps3", u"bakimda"_s + ek);
        menu("pc2", u"bos_pc"_s + ek);
        menu("ps1", u"isleyen"_s + ek);
        menu("vip1", u"hesapta"_s + ek);
        menu("pc1", u"isleyen_pc"_s + ek);
        dialog<BirlestirmeSecimi>([this] { calistir("ps1", "birlestir"); }, u"birlestir"_s + ek);
        dialog<SecenekListesi>([this] { calistir("pc2", "odemeDuzelt"); }, u"duzelt_odeme"_s + ek);
        {
            Cevaplayici c;
            c.sonra<SecenekListesi>([](SecenekListesi* p) { QTest::mouseClick(p->dugmeler()[0], Qt::LeftButton); });
            c.sonra<SecenekListesi>([this, ek](SecenekListesi* p) {
                ciz(p, u"duzelt_yontem"_s + ek);
                p->reject();
            });
            calistir("pc2", "odemeDuzelt");
        }
        dialog<BakimNotuPenceresi>([this] { calistir("ps2", "bakimaAl"); }, u"bakim_notu"_s + ek);
        dialog<SecenekListesi>([this] { calistir("pc1", "hesapVer"); }, u"oyun_hesabi"_s + ek);
        {
            OturumDegistirDialog p(*d, masa("ps1"), std::nullopt, &pencere);
            p.show();
            p.oyunSec(q("gt7"));
            ciz(&p, u"degistir"_s + ek);
            // Nine device kinds, four controller counts and four games: at
            // its full width they take few rows, and the dialog stays well
            // inside a window 640 high.
            QSet<int> satirlar;
            for (const Secim* c : p.findChildren<Secim*>())
                if (c->isVisible() && c->objectName().startsWith(u"cihaz-"_s))
                    satirlar.insert(c->y());
            EXPECT_LE(satirlar.size(), 2) << ek.toStdString();
            EXPECT_LE(p.height(), 540) << ek.toStdString();
            // No more height than its contents need at that width: the
            // surplus would open gaps between the sections.
            EXPECT_LE(p.height(), p.layout()->totalHeightForWidth(p.width()) + 2) << ek.toStdString();
        }
        {
            OturumDegistirDialog p(*d, masa("ps2"), u"oyun"_s, &pencere);
            p.show();
            ciz(&p, u"oyun_degistir"_s + ek);
            EXPECT_LE(p.height(), p.layout()->totalHeightForWidth(p.width()) + 2) << ek.toStdString();
        }
        {
            MasaAktarDialog p(*d, masa("ps1"), false, &pencere);
            p.show();
            p.hedefSec(q("ps3"));
            ciz(&p, u"aktar"_s + ek);
        }
        {
            MasaAktarDialog p(*d, masa("pc1"), true, &pencere);
            p.show();
            ciz(&p, u"grup_degistir"_s + ek);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Temalar, KartMenusuGoruntu, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "koyu" : "acik"; });
