// Draws the session dialogs of the card menu on a console and a billiard
// table (time, gift, rate, discount, deposits, controllers) and the score
// dialog of a snooker and of a three-player match with the card's score
// box, in light and dark, in windows of 1024 × 640 and 1920 × 1080. With
// DARE_GORUNTU_KLASORU=/some/dir the pictures are written there for a
// person to look at (scripts/kabuk_goruntuleri.sh).

#include "goruntu_yardim.h"
#include "features/dare/bilardo_skor.h"
#include "features/dare/emanet_kol_pencereleri.h"
#include "features/dare/sure_pencereleri.h"
#include "features/dare/ucret_pencereleri.h"
#include "oturum_pencereleri_yardim.h"


using namespace oturum_test;
using namespace Qt::StringLiterals;

namespace {

class OturumPencereleriCizim : public OturumPenceresiTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        OturumPenceresiTest::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::multi))
            .uygula();
        kol("k1", "K01", u"ps1"_s);
        kol("k2", "K02", std::nullopt);
        kol("k3", "K03", u"ps2"_s);
        ac("ps1", 60, "fc26");
        ac("ps2");
        ac("b1");
        DareIslemleri::emanetEkle(*d, q("ps1"), u"Kimlik"_s);
        DareIslemleri::emanetEkle(*d, q("ps1"), u"Mavi mont"_s);
        saat::sabitle(saat1530(25));
    }
    void TearDown() override
    {
        Tema::sifirla();
        OturumPenceresiTest::TearDown();
    }

    void kaydet(QWidget* w, const QString& ad) { goruntu::kaydetVeDenetle(w, ad, GetParam()); }

    template <typename P>
    void ciz(const QString& ad, const char* masa, const std::function<void(P&)>& adimlar = {})
    {
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            pencere.resize(boyut);
            auto p = pencere_<P>(masa);
            if (adimlar)
                adimlar(*p);
            kaydet(p.get(), ad + u"_"_s + QString::number(boyut.width()));
        }
    }

    void macAc(const char* masaId, const char* tur, const char* oyunAdi, const QStringList& adlar)
    {
        BilardoOyunu o;
        for (const BilardoOyunu& x : bilardoOyunlari(q(tur)))
            if (x.ad == q(oyunAdi))
                o = x;
        QList<BilardoOyuncu> oyuncular;
        for (const QString& ad : adlar) {
            BilardoOyuncu p;
            p.ad = ad;
            oyuncular << p;
        }
        DareIslemleri::AcilisSecenekleri s;
        s.bilardo = BilardoMac(o.hedef, o, oyuncular, BilardoUcret::kaybedenOder);
        ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(q(masaId)), int(adlar.size()), std::nullopt,
                                             std::nullopt, s),
                  std::nullopt);
    }

};

TEST_P(OturumPencereleriCizim, Dialogs)
{
    ciz<SureliYapPenceresi>(u"sureli_yap"_s, "ps2", [](SureliYapPenceresi& p) {
        QTest::mouseClick(p.icerikAlani()->findChild<QWidget*>(u"toplam60"_s), Qt::LeftButton);
    });
    ciz<SureEklePenceresi>(u"sure_ekle"_s, "ps1");
    ciz<SureEklePenceresi>(u"sure_tutar"_s, "ps1", [](SureEklePenceresi& p) {
        QTest::mouseClick(p.icerikAlani()->findChild<QWidget*>(u"modTutar"_s), Qt::LeftButton);
        QTest::mouseClick(p.icerikAlani()->findChild<QWidget*>(u"tutar100"_s), Qt::LeftButton);
    });
    ciz<SureEklePenceresi>(u"sure_dus"_s, "ps1", [](SureEklePenceresi& p) {
        QTest::mouseClick(p.icerikAlani()->findChild<QWidget*>(u"modDus"_s), Qt::LeftButton);
    });
    ciz<HediyeSurePenceresi>(u"hediye"_s, "ps1");
    ciz<FiyatPenceresi>(u"fiyat"_s, "ps2");
    ciz<IndirimPenceresi>(u"indirim"_s, "b1");
    ciz<EmanetPenceresi>(u"emanet"_s, "ps1");
    ciz<KolPenceresi>(u"kol"_s, "ps1", [](KolPenceresi& p) {
        QTest::mouseClick(p.icerikAlani()->findChild<QWidget*>(u"kol:k2"_s), Qt::LeftButton);
    });
}

TEST_P(OturumPencereleriCizim, ScoreDialogAndBox)
{
    macAc("b2", "Snooker", "Snooker", {u"Ali"_s, u"Veli"_s});
    macAc("b3", "Pool", "Cutthroat", {u"Ali"_s, u"Veli"_s, u"Can"_s});
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        pencere.resize(boyut);
        for (const char* masa : {"b2", "b3"}) {
            BilardoSkorPenceresi p(*d, q(masa), &pencere);
            p.show();
            if (QString::fromLatin1(masa) == u"b2"_s)
                p._yap([](BilardoMac& m) { m.sayi(5); });
            kaydet(&p, u"skor_"_s + QString::fromLatin1(masa) + u"_"_s + QString::number(boyut.width()));
        }
    }
    BilardoSkorKutusu kutu(*d, q("b2"), *oturum("b2")->bilardo, true);
    kutu.resize(220, kutu.sizeHint().height());
    kaydet(&kutu, u"skor_kutusu"_s);
}

INSTANTIATE_TEST_SUITE_P(Tema, OturumPencereleriCizim, ::testing::Bool());

} // namespace
