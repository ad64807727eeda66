// The out-of-order mark and the lending of the venue's game accounts, and
// the session change refused for a session that changed meanwhile.

#include "dare_degisiklik_yardim.h"

#include "core/money/money.h"
#include "data/parcalar/pc_kontrol_islemleri.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;
namespace P = PcKontrolIslemleri;

namespace {

class PcKontrolTest : public SalonTest
{
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        ayar->modulDegistir(Modul::arizaBakim, true);
        ayar->modulDegistir(Modul::lisansTakibi, true);
        ayar->modulDegistir(Modul::oyunHesabi, true);
        ayar->lisanslar = {lisans("st1", "Steam 1", LisansTuru::steam, "salon_1", 5000),
                           lisans("st2", "Steam 2", LisansTuru::steam, "", 0),
                           lisans("of", "Office", LisansTuru::yazilim, "", 100)};
    }
    static YazilimLisansi lisans(const char* id, const char* ad, LisansTuru tur, const char* hesap, qint64 ucret)
    {
        YazilimLisansi l;
        l.id = q(id);
        l.ad = q(ad);
        l.tur = tur;
        l.hesap = q(hesap);
        l.ucret = ucret;
        return l;
    }
};

} // namespace

TEST_F(PcKontrolTest, OutOfOrder)
{
    ac("ps2");
    ayar->modulDegistir(Modul::arizaBakim, false);
    EXPECT_EQ(P::bakimaAl(*d, u"ps1"_s, u"fan"_s), u"Arızalı / bakımda modülü kapalı."_s);
    ayar->modulDegistir(Modul::arizaBakim, true);
    EXPECT_EQ(P::bakimaAl(*d, u"yok"_s, u"fan"_s), u"Masa bulunamadı."_s);
    EXPECT_EQ(P::bakimaAl(*d, u"ps2"_s, u"fan"_s), u"Önce açık hesabı kapatın."_s);
    EXPECT_TRUE(d->bakimdakiler().isEmpty());
    EXPECT_TRUE(olaylar("bakim").isEmpty());

    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&bildirim] { ++bildirim; });
    EXPECT_EQ(P::bakimaAl(*d, u"ps1"_s, u"  fan sesi  "_s), std::nullopt);
    EXPECT_EQ(P::bakimaAl(*d, u"ps3"_s, u"   "_s), std::nullopt);
    EXPECT_EQ(d->bakimdakiler().value(u"ps1"_s), u"fan sesi"_s);
    EXPECT_EQ(d->bakimdakiler().value(u"ps3"_s), QString());
    EXPECT_EQ(bildirim, 2);
    // No session opens on a station out of order, without any agent.
    EXPECT_TRUE(D::openSession(*d, *d->stationById(u"ps1"_s), 2, std::nullopt, std::nullopt));
    P::bakimBitir(*d, u"ps1"_s);
    P::bakimBitir(*d, u"ps1"_s);
    EXPECT_EQ(olaylar("bakim"), (QStringList{u"PS 1 bakıma alındı (fan sesi)"_s, u"PS 3 bakıma alındı"_s,
                                             u"PS 1 yeniden kullanımda"_s}));
    EXPECT_EQ(bildirim, 3);
    EXPECT_FALSE(d->bakimdakiler().contains(u"ps1"_s));
}

TEST_F(PcKontrolTest, GameAccountRefusalsInOrder)
{
    ayar->modulDegistir(Modul::oyunHesabi, false);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"st1"_s), u"Oyun hesabı kiralama modülü kapalı."_s);
    ayar->modulDegistir(Modul::oyunHesabi, true);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"st1"_s), u"Açık hesap yok."_s);
    ac("ps1");
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"of"_s), u"Oyun hesabı bulunamadı."_s) << "not a game account";
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"yok"_s), u"Oyun hesabı bulunamadı."_s);
    urunSat("ps1", "kola");
    D::stopForBill(*d, u"ps1"_s);
    oturum("ps1").bill.payAll(PayMethod::nakit);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"st1"_s), u"Hesap ödendi."_s);
    EXPECT_TRUE(olaylar("oyun_hesabi").isEmpty());
}

TEST_F(PcKontrolTest, GameAccountLentAndFreedAgain)
{
    ac("ps1");
    ac("ps2");
    EXPECT_EQ(P::oyunHesabiKullanan(*d, u"st1"_s), std::nullopt);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps1"_s, u"st1"_s), std::nullopt);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps2"_s, u"st2"_s), std::nullopt);
    const BillLine l = oturum("ps1").bill.lines().last();
    EXPECT_TRUE(l.id.startsWith(u"hesap-st1-"_s)) << l.id.toStdString();
    EXPECT_EQ(l.kind, LineKind::hizmet);
    EXPECT_EQ(l.title, u"Oyun hesabı"_s);
    EXPECT_EQ(l.detail, u"Steam 1 · salon_1"_s);
    EXPECT_EQ(l.amount, 5000);
    EXPECT_EQ(l.grup, u"hesap"_s);
    EXPECT_EQ(oturum("ps2").bill.lines().last().detail, u"Steam 2"_s);
    EXPECT_EQ(olaylar("oyun_hesabi"), (QStringList{u"PS 1: Steam 1 oyun hesabı verildi, "_s + money::formatTl(5000),
                                                   u"PS 2: Steam 2 oyun hesabı verildi"_s}));
    EXPECT_EQ(P::oyunHesabiKullanan(*d, u"st1"_s), u"PS 1"_s);
    EXPECT_EQ(P::oyunHesabiVer(*d, u"ps2"_s, u"st1"_s), u"Steam 1 şu an PS 1'de kullanılıyor."_s);
    // "st1" is not taken by an account whose id only begins the same.
    ayar->lisanslar << lisans("st10", "Steam 10", LisansTuru::steam, "", 0);
    EXPECT_EQ(P::oyunHesabiKullanan(*d, u"st10"_s), std::nullopt);
    oturum("ps1").bill.removeLine(l.id);
    EXPECT_EQ(P::oyunHesabiKullanan(*d, u"st1"_s), std::nullopt);
}

TEST_F(PcKontrolTest, SessionChangeRefusedWhenItNoLongerApplies)
{
    ac("ps1");
    const SessionConfig c = oturum("ps1").config()->copyWith(3);
    EXPECT_EQ(D::changeConfig(*d, u"ps2"_s, c), u"Açık masa yok."_s);
    ASSERT_EQ(D::duraklat(*d, u"ps1"_s), std::nullopt);
    EXPECT_EQ(D::changeConfig(*d, u"ps1"_s, c), u"Duraklatılmış masa değiştirilemez; önce devam ettir."_s);
    ASSERT_EQ(D::devamEt(*d, u"ps1"_s), std::nullopt);
    const qsizetype fazlar = oturum("ps1").phases.size();
    EXPECT_EQ(D::changeConfig(*d, u"ps1"_s, c), std::nullopt);
    EXPECT_EQ(oturum("ps1").phases.size(), fazlar + 1);
    D::stopForBill(*d, u"ps1"_s);
    EXPECT_EQ(D::changeConfig(*d, u"ps1"_s, c.copyWith(4)), u"Hesap ekranında; önce \"Süreye devam\" de."_s);
    EXPECT_EQ(oturum("ps1").config()->controllers, 3);
}
