// Draws the open-session dialog for a console, a PC, a simulator, a Pool
// and a Snooker table and for a seated guest, and the station choice with
// and without free stations, in light and dark, in windows of 1024 × 640
// and 1920 × 1080. With DARE_GORUNTU_KLASORU=/some/dir the pictures are
// written there for a person to look at (scripts/kabuk_goruntuleri.sh).

#include "goruntu_yardim.h"
#include "sure_ac_yardim.h"

#include "features/dare/masa_islemleri.h"


using namespace Qt::StringLiterals;
using namespace sure_ac_test;

namespace {

class SureAcCizim : public SureAcTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        SureAcTest::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::multi))
            .uygula();
        kol("k1", "K01", u"ps1"_s);
        kol("k2", "K02", u"ps1"_s);
        kol("k3", "K03", u"ps2"_s);
        kol("k4", "K04", std::nullopt);
        Musteri m;
        m.id = u"m1"_s;
        m.ad = u"Zeynep Ak"_s;
        d->musteriler.ekle(m);
    }
    void TearDown() override
    {
        Tema::sifirla();
        SureAcTest::TearDown();
    }

    void kaydet(QWidget* w, const QString& ad) { goruntu::kaydetVeDenetle(w, ad, GetParam()); }

    // The dialog in a window of each size, after the given steps.
    void dialogCiz(const QString& ad, const char* masa, const SureAcGirdileri& g,
                   const std::function<void(SureAcDialog&)>& adimlar = {})
    {
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            pencere.resize(boyut);
            auto p = dialog(masa, g);
            if (adimlar)
                adimlar(*p);
            kaydet(p.get(), u"sure_ac_"_s + ad + u"_"_s + QString::number(boyut.width()));
        }
    }

};

} // namespace

TEST_P(SureAcCizim, Dialogs)
{
    dialogCiz(u"konsol"_s, "ps1", {}, [](SureAcDialog& p) {
        tikla(p, u"oyun-tekken"_s);
        tikla(p, u"baskaMasadanKol"_s);
        p.findChild<QWidget*>(u"onOdemeAl"_s)->setProperty("checked", true);
    });
    dialogCiz(u"konsol_tutar"_s, "vip1", {.musteriId = u"m1"_s}, [](SureAcDialog& p) {
        tikla(p, u"tutaraGore"_s);
        tikla(p, u"tutar-200"_s);
        tikla(p, u"fiyatDugmesi"_s);
        yaz(p, u"fiyatAlani"_s, u"90"_s);
    });
    ajan_durumu::sorgu() = [](const QString& id) { return id == u"sim1"_s; };
    dialogCiz(u"pc"_s, "pc1", {.simTalep = SimTalep{45, saat1530(-2)}});
    dialogCiz(u"simulator"_s, "sim1", {.ucretsiz = true});
    dialogCiz(u"pool"_s, "b1", {.musteriId = u"m1"_s, .kisi = 3}, [](SureAcDialog& p) {
        tikla(p, u"oyun-10"_s);
        tikla(p, u"ucret-1"_s);
    });
    dialogCiz(u"snooker"_s, "b2", {});
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe Demir"_s, 3,
                                                    {.oyunTercih = u"EA FC 26"_s, .sureTercih = 90});
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 2), std::nullopt);
    dialogCiz(u"bekleyen"_s, "ps2", {.bekleyenId = b.id});
}

TEST_P(SureAcCizim, StationChoice)
{
    const Bekleyen b = SalonIslemleri::bekleyenEkle(
        *d, u"Ayşe Demir"_s, 4, {.not_ = u"Doğum günü; pasta getirecekler"_s, .telefon = u"0555 000 11 22"_s,
                                 .tercih = u"Pool"_s});
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 2), std::nullopt);
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[1], 1), std::nullopt);
    saat::sabitle(saat1530(18));
    dare_test::oturumAc(*d, "ps2", std::nullopt, 60);
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        pencere.resize(boyut);
        MasayaAlPenceresi p(*d, *SalonIslemleri::bekleyen(*d, b.id), &pencere);
        p.show();
        kaydet(&p, u"masaya_al_"_s + QString::number(boyut.width()));
    }
    for (const Station& s : d->masalar)
        if (!d->oturumlar.contains(s.id))
            dare_test::oturumAc(*d, s.id.toUtf8().constData(), std::nullopt, s.id == u"b1"_s ? 40 : 120);
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        pencere.resize(boyut);
        MasayaAlPenceresi p(*d, *SalonIslemleri::bekleyen(*d, b.id), &pencere);
        p.show();
        kaydet(&p, u"masaya_al_bos_yok_"_s + QString::number(boyut.width()));
    }
}

INSTANTIATE_TEST_SUITE_P(AcikKoyu, SureAcCizim, ::testing::Bool());
