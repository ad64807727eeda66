// The card menu reaches the program's agent server through its adapter:
// the server's own answers, and a refusal instead of a crash once the
// server is gone at the end of the run.

#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "features/dare/kart_esleri_jova.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KartEsleriJova, AnswersAreTheServersUntilItIsGone)
{
    auto d = DareStore::bos();
    auto s = std::make_unique<JovaSunucu>(*d);
    kart_esleri::JovaBaglantisi j(*s);
    const QString bagliDegil = u"Bu bilgisayarda zelvanto QOR bağlı değil."_s;
    EXPECT_FALSE(j.bagli(u"ps1"_s));
    EXPECT_FALSE(j.bakimda(u"ps1"_s));
    EXPECT_EQ(j.bakimBaslat(u"ps1"_s), bagliDegil);
    EXPECT_EQ(j.guc(u"ps1"_s, false), bagliDegil);
    EXPECT_EQ(j.uyandir(u"ps1"_s), u"Bu bilgisayarın ağ adresi bilinmiyor. QOR bir kez bağlanınca öğrenilir."_s);

    s.reset();
    EXPECT_FALSE(j.bagli(u"ps1"_s));
    EXPECT_EQ(j.bakimBitir(u"ps1"_s), bagliDegil);
    EXPECT_EQ(j.uyandir(u"ps1"_s), bagliDegil);
}
