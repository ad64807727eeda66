// The venue's amenities in the member app's profile come from the venue's
// questionnaire, which start-up links to the store's operations.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/wuz_islemleri.h"
#include "features/baslangic/panel_baglantilari.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WuzOlanaklar, AnswersDefaultsAndUnknownCodes)
{
    saat::sabitle(Tarih::yerel(2026, 3, 7, 18, 0));
    panel_baglantilari::bagla();
    auto d = DareStore::demo();
    AppSettings ayar;
    ayar.tercihler = json::Object{{"otopark", "c"}, {"wifi", "z"}, {"kapasite", 55}, {"vr", "a"}};
    d->ayarlar = &ayar;
    const json::Object p = WuzIslemleri::wuzSalonProfili(*d, saat::simdi());
    const json::Object& o = p.at("olanaklar").as_object();
    EXPECT_EQ(json::jStr(json::Okuyucu(o)["otopark"]), u"Var, ücretli"_s);
    EXPECT_FALSE(o.contains("wifi")) << "a stored code that matches no option";
    EXPECT_EQ(json::jStr(json::Okuyucu(o)["kapasite"]), u"55"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(o)["klima"]), u"Var"_s) << "the default answer";
    EXPECT_TRUE(o.contains("vr"));
    // Only the venue's own questions and seven about its equipment.
    for (const auto& kv : o) {
        static const QStringList izinli{u"tur"_s, u"tuvalet"_s, u"otopark"_s, u"sigara"_s, u"engelli"_s, u"wifi"_s,
                                        u"klima"_s, u"kat"_s, u"yemek"_s, u"disari"_s, u"yas"_s, u"kapasite"_s,
                                        u"sarj"_s, u"ses"_s, u"dogum"_s, u"aile"_s, u"vip"_s, u"ekran"_s,
                                        u"direksiyon"_s, u"vr"_s, u"bilardo"_s, u"saat"_s, u"gun"_s};
        EXPECT_TRUE(izinli.contains(json::qstr(std::string_view(kv.key())))) << std::string_view(kv.key());
    }
    d->ayarlar = nullptr;
    saat::serbest();
}

} // namespace
