// The card menu reaches the TV server through its adapter: the driver kind
// the menu decides its entries by, and the action's real outcome (waited
// for) instead of a success said before the TV answered.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/tv/qor_tv.h"
#include "features/dare/kart_esleri_tv.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AgCihazKaydi tvKaydi(const QString& marka, const QString& anahtar)
{
    AgCihazKaydi k;
    k.ip = u"127.0.0.1"_s;
    k.masaId = u"m1"_s;
    k.tvMarka = marka;
    k.tvAnahtar = anahtar;
    return k;
}

} // namespace

TEST(KartEsleriTv, DriverKindIsTheOneTheServerUses)
{
    using T = kart_esleri::TvSurucuTuru;
    EXPECT_EQ(kart_esleri::tvSurucuTuru(tvKaydi(u"lg"_s, {})), T::yok);
    EXPECT_EQ(kart_esleri::tvSurucuTuru(tvKaydi(u"lg"_s, u"k"_s)), T::lg);
    EXPECT_EQ(kart_esleri::tvSurucuTuru(tvKaydi(u"samsung"_s, u"t"_s)), T::samsung);
    EXPECT_EQ(kart_esleri::tvSurucuTuru(tvKaydi(u"sony"_s, {})), T::sony);
    EXPECT_EQ(kart_esleri::tvSurucuTuru(tvKaydi(u"android"_s, u"x"_s)), T::yok);
}

TEST(KartEsleriTv, ActionAnswersWhatTheTvSaid)
{
    auto d = DareStore::bos();
    AppSettings ayar;
    d->ayarlar = &ayar;
    d->agCihazlari.ekle(tvKaydi(u"sony"_s, u"psk"_s));
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
    const tv::Portlar eski = tv::portlar();
    tv::portlar().sony = kapali.serverPort();
    kapali.close();

    auto s = std::make_unique<QorTv>(*d, ayar);
    kart_esleri::TvBaglantisi b(*s);
    EXPECT_FALSE(b.uygulamaBagli(d->agCihazlari[0]));
    EXPECT_EQ(b.elle(d->agCihazlari[0], u"kapat"_s), u"TV'ye ulaşılamadı. \"Uzaktan kontrol\" açık mı?"_s);
    EXPECT_EQ(b.elle(tvKaydi(u"android"_s, {}), u"kapat"_s), TvSurucu::desteklenmiyor);
    s.reset();
    EXPECT_EQ(b.elle(d->agCihazlari[0], u"ac"_s), TvSurucu::desteklenmiyor);
    tv::portlar() = eski;
}
