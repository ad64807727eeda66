// The test page in a real browser: headless Chromium, driven over its
// DevTools protocol, with the Gamepad API replaced by a script that plays a
// controller. "Kasaya kaydet" must deliver the result to the program.

#include "data/net/kol_testi_sunucusu.h"

#include "tarayici.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tarayici::bekle;

namespace {

// A PS4 controller played by the page's own clock: first every button but
// "Daire" held with the sticks and triggers at their ends, then all let go.
constexpr auto sahteKol = R"JS(
(function () {
  window.__asama = 0;
  const dugme = (b) => ({ pressed: b, touched: b, value: b ? 1 : 0 });
  navigator.getGamepads = function () {
    if (window.__asama === 0) return [null];
    const basili = window.__asama === 1;
    const buttons = [];
    for (let i = 0; i < 18; i++) buttons.push(dugme(basili && i !== 1));
    const axes = basili ? [1, 0, 0, -1] : [0.02, 0, 0, 0.01];
    return [{ id: "Sahte DualShock 4", index: 0, connected: true, mapping: "standard",
              buttons: buttons, axes: axes, timestamp: performance.now() }];
  };
})();
)JS";

} // namespace

TEST(KolTestiSayfasi, SaveInTheBrowserDeliversTheResult)
{
    tarayici::Tarayici t;
    if (!t.hata().isEmpty() && tarayici::program().isEmpty())
        GTEST_SKIP() << "chromium kurulu değil (scripts/kurulum.sh kurar); sayfa testi atlandı";
    ASSERT_TRUE(t.hata().isEmpty()) << t.hata().toStdString();

    KolTestiSunucusu sunucu;
    std::optional<KolTestiOturumu> oturum;
    sunucu.testAc(u"K07 · </script><b>x</b>"_s, u"ps4"_s, QString(),
                  [&](KolTestiSunucusu::Acilis a) { oturum = a.oturum; });
    ASSERT_TRUE(oturum);

    const std::unique_ptr<tarayici::Sayfa> sayfa = t.sayfa();
    ASSERT_TRUE(sayfa);
    tarayici::Sayfa& s = *sayfa;
    s.komut(u"Page.enable"_s);
    s.komut(u"Page.addScriptToEvaluateOnNewDocument"_s, {{u"source"_s, QString::fromUtf8(sahteKol)}});
    s.komut(u"Page.navigate"_s, {{u"url"_s, oturum->uri.toString(QUrl::FullyEncoded)}});
    ASSERT_TRUE(bekle([&] { return s.deger(u"document.readyState"_s).toString() == u"complete"_s; }));

    // The label arrives as data, not as markup.
    EXPECT_EQ(s.deger(u"window.DARE.kol"_s).toString(), u"K07 · </script><b>x</b>"_s);
    EXPECT_EQ(s.deger(u"document.getElementById('etiket').textContent"_s).toString(), u"· K07 · </script><b>x</b>"_s);
    EXPECT_EQ(s.deger(u"document.querySelectorAll('.tus').length"_s).toInt(), 18);
    EXPECT_EQ(s.deger(u"document.getElementById('durum').className"_s).toString(), u"yok"_s);

    s.deger(u"window.__asama = 1"_s);
    ASSERT_TRUE(bekle([&] { return s.deger(u"document.querySelectorAll('.tus.tamam').length"_s).toInt() == 17; }));
    s.deger(u"window.__asama = 2"_s);
    QTest::qWait(200);
    s.deger(u"document.getElementById('kaydet').click()"_s);

    ASSERT_TRUE(bekle([&] { return oturum->sonuc->geldiMi(); }));
    const json::Okuyucu sonuc(*oturum->sonuc->deger());
    EXPECT_EQ(json::jStr(sonuc["model"]), u"ps4"_s);
    EXPECT_EQ(json::jStrs(sonuc["sorunlar"]), QStringList{u"Daire tuşu basmadı"_s});
    EXPECT_TRUE(json::jStr(sonuc["rapor"]).contains(u"Basılan tuşlar: 17 / 18"_s)) << json::jStr(sonuc["rapor"]).toStdString();
    EXPECT_TRUE(bekle([&] { return s.deger(u"document.getElementById('sonuc').className"_s).toString() == u"tamam"_s; }));
}
