// Draws the appointment screen (day timeline, week, month, next sixty days)
// and the waiting list in the frame, light and dark, at 1024 × 640 and
// 1920 × 1080, on a busy day and on an empty one, and their dialogs. With
// DARE_GORUNTU_KLASORU set, the pictures are written there for a person to
// look at.

#include "goruntu_yardim.h"
#include "randevu_yardim.h"

#include "data/parcalar/bekleme_islemleri_ek.h"
#include "features/bekleme/bekleme_screen.h"
#include "features/randevu/gun_saat_secici.h"
#include "features/randevu/randevu_penceresi.h"
#include "features/randevu/randevu_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/tema.h"


using namespace Qt::StringLiterals;
using namespace randevu_test;
namespace S = SalonIslemleri;

namespace {

class RandevuGoruntu : public EkranTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        EkranTest::SetUp();
        pencere.hide();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::multi)).uygula();
        a.modulDegistir(Modul::whatsapp, true);
        a.modulDegistir(Modul::musteriKaydi, true);
        a.isletmeAdi = u"Arena"_s;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        yogunGun();
    }
    void TearDown() override
    {
        EkranTest::TearDown();
        Tema::sifirla();
    }

    void yogunGun()
    {
        struct R
        {
            const char* ad;
            int gun, saat, dakika, sure;
            const char* masa;
            RandevuDurumu durum;
            qint64 kapora;
        };
        using D = RandevuDurumu;
        const QList<R> l{
            {"Mehmet Yılmaz", 14, 11, 0, 120, "ps1", D::geldi, 0},
            {"Zeynep Kaya", 14, 16, 30, 90, "ps1", D::bekliyor, 10000},
            {"Doğum günü · Arda", 14, 18, 0, 180, "vip1", D::bekliyor, 50000},
            {"Emre", 14, 20, 0, 60, "ps2", D::bekliyor, 0},
            {"Selin ve arkadaşları", 14, 21, 30, 120, "ps1", D::bekliyor, 20000},
            {"Burak", 14, 13, 0, 60, "ps2", D::gelmedi, 0},
            {"Okan", 14, 23, 30, 90, "pc1", D::bekliyor, 0},
            {"Turnuva ekibi", 14, 19, 0, 240, "b1", D::bekliyor, 30000},
            {"Ceren", 14, 17, 0, 60, nullptr, D::bekliyor, 0},
            {"Kemal", 14, 15, 0, 60, "b2", D::iptal, 0},
            {"Hakan", 15, 19, 0, 60, "ps1", D::bekliyor, 10000},
            {"Aslı", 16, 20, 0, 120, "vip1", D::bekliyor, 0},
            {"Murat", 17, 18, 0, 60, "ps2", D::bekliyor, 0},
            {"Ece", 17, 19, 30, 60, "ps1", D::bekliyor, 0},
            {"Deniz", 17, 21, 0, 60, "pc1", D::bekliyor, 0},
            {"Gökhan", 17, 22, 0, 60, "b1", D::bekliyor, 0},
            {"Yusuf", 20, 14, 0, 60, "ps2", D::bekliyor, 0},
            {"Büşra", 23, 18, 0, 60, "vip1", D::bekliyor, 0},
            {"Serkan", 29, 20, 0, 60, "ps1", D::bekliyor, 0},
        };
        int i = 0;
        for (const R& r : l) {
            Randevu x = randevu(QByteArray("g" + QByteArray::number(i++)).constData(), r.ad, gun(r.gun, r.saat, r.dakika),
                                r.sure, r.masa ? std::optional<QString>(q(r.masa)) : std::nullopt,
                                RandevuDurumu::bekliyor, r.kapora);
            if (r.durum != RandevuDurumu::bekliyor)
                S::randevuDurumu(*d, x.id, r.durum, {.musteriyeBildir = false});
        }
        // Running sessions: one timed, one open-ended.
        d->oturumlar.insert(q("ps2"), Session(*d->stationById(q("ps2")), gun(14, 14, 0), SessionConfig{}, 120));
        d->oturumlar.insert(q("pc1"), Session(*d->stationById(q("pc1")), gun(14, 12, 15), SessionConfig{}));

        // The waiting list.
        saat::sabitle(sure_ac_test::saat1530(-34));
        const Bekleyen b1 = S::bekleyenEkle(*d, u"Ayşe Demir"_s, 3,
                                            {.not_ = u"Cam kenarı olursa iyi olur"_s, .sureTercih = 60,
                                             .telefon = u"0532 111 22 33"_s, .tercih = u"PS5"_s});
        S::bekleyeneUrunEkle(*d, b1.id, d->urunler[0], 2);
        S::bekleyeneUrunEkle(*d, b1.id, d->urunler[1], 1);
        saat::sabitle(sure_ac_test::saat1530(-12));
        const Bekleyen b2 = S::bekleyenEkle(*d, u"Kaan"_s, 2, {.sureTercih = 0, .tercih = u"VIP"_s});
        d->bekleyenler.duzenle(1).haberVerildi = sure_ac_test::saat1530(-2);
        saat::sabitle(sure_ac_test::saat1530(-3));
        S::bekleyenEkle(*d, u"Uygulamadan istek"_s, 4, {.not_ = u"Boş talep"_s});
        saat::sabitle(sure_ac_test::saat1530());
        (void)b2;
    }

    QString boyutAdi(QSize s) const { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize()) { goruntu::cizVeDenetle(w, ad, GetParam(), boyut); }

};

const QList<QSize> boyutlar{{1024, 640}, {1920, 1080}};

TEST_P(RandevuGoruntu, TheFourViewsInTheFrame)
{
    using G = RandevuScreen::Gorunum;
    const QList<std::pair<G, QString>> gorunumler{
        {G::gun, u"gun"_s}, {G::hafta, u"hafta"_s}, {G::ay, u"ay"_s}, {G::yaklasan, u"yaklasan"_s}};
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Randevu"_s));
        shell.yenile();
        auto* ekran = qobject_cast<RandevuScreen*>(shell.ekran());
        ASSERT_NE(ekran, nullptr);
        for (const auto& [g, ad] : gorunumler) {
            ekran->gorunumSec(g);
            ciz(&shell, u"randevu_"_s + ad + u'_' + boyutAdi(boyut), boyut);
        }
        // A day without appointments.
        ekran->gorunumSec(G::gun);
        ekran->gunSec(QDate(2026, 12, 18));
        ciz(&shell, u"randevu_bos_gun_"_s + boyutAdi(boyut), boyut);
    }
}

TEST_P(RandevuGoruntu, TheWaitingListInTheFrame)
{
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Bekleme salonu"_s));
        shell.yenile();
        auto* ekran = qobject_cast<BeklemeScreen*>(shell.ekran());
        ASSERT_NE(ekran, nullptr);
        ciz(&shell, u"bekleme_"_s + boyutAdi(boyut), boyut);
        ekran->_formuDoldur(d->bekleyenler[0]);
        ciz(&shell, u"bekleme_duzenle_"_s + boyutAdi(boyut), boyut);
    }
}

TEST_P(RandevuGoruntu, TheDialogs)
{
    RandevuPenceresi yeni(nullptr, *d, std::nullopt, gun(14, 16), q("vip1"), saat::simdi());
    ciz(&yeni, u"randevu_penceresi_yeni"_s);
    RandevuPenceresi eski(nullptr, *d, S::randevu(*d, q("g1")), gun(14, 16), std::nullopt, saat::simdi());
    ciz(&eski, u"randevu_penceresi_duzenle"_s);
    RandevuIptalPenceresi iptal(nullptr, *S::randevu(*d, q("g2")));
    ciz(&iptal, u"randevu_iptal_kaporali"_s);
    RandevuIptalPenceresi iptal2(nullptr, *S::randevu(*d, q("g3")));
    ciz(&iptal2, u"randevu_iptal"_s);
    GunSecPenceresi gunSec(nullptr, QDate(2026, 12, 14), QDate(2025, 12, 14), QDate(2027, 12, 14));
    ciz(&gunSec, u"randevu_gun_sec"_s);
    SaatSecPenceresi saatSec(nullptr, QTime(18, 30));
    ciz(&saatSec, u"randevu_saat_sec"_s);
    BekleyenMesajiPenceresi mesaj(nullptr, a.bekleyenMesaji);
    ciz(&mesaj, u"bekleme_mesaj"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, RandevuGoruntu, ::testing::Bool());

} // namespace
