// The TV browser test page: a check of the asset that keeps out what old TV
// browsers cannot read, and the page in a real browser (headless Chromium
// over its DevTools protocol) served by the TV app server on loopback: its
// title, the browser line and its detection, the remote's arrow keys
// moving the focus over the buttons and Enter running the focused one.

#include "qor_tv_yardim.h"

#include "tarayici.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace tv_test;

namespace {

// The text between the first opening and the matching closing tag.
QString bolum(const QString& html, const QString& etiket)
{
    const qsizetype bas = html.indexOf(u'<' + etiket + u'>');
    const qsizetype son = html.indexOf(u"</"_s + etiket + u'>');
    return bas < 0 || son < bas ? QString() : html.mid(bas, son - bas);
}

void tus(tarayici::Sayfa& s, int kod, const QString& ad)
{
    for (const QString& tur : {u"rawKeyDown"_s, u"keyUp"_s})
        s.komut(u"Input.dispatchKeyEvent"_s,
                {{u"type"_s, tur}, {u"windowsVirtualKeyCode"_s, kod}, {u"key"_s, ad}, {u"code"_s, ad}});
}

QString odak(tarayici::Sayfa& s)
{
    return s.deger(u"document.activeElement.id"_s).toString();
}

} // namespace

TEST(QorTvSayfasiTest, AssetKeepsToWhatOldTvBrowsersRead)
{
    const QString html = QString::fromUtf8(QorTv::sayfa());
    ASSERT_FALSE(html.isEmpty());
    const QString css = bolum(html, u"style"_s);
    const QString js = bolum(html, u"script"_s);
    ASSERT_FALSE(css.isEmpty());
    ASSERT_FALSE(js.isEmpty());
    struct Yasak
    {
        const QString* metin;
        const char* desen;
    } const yasaklar[] = {
        {&css, R"(display\s*:\s*(inline-)?(flex|grid))"},
        {&css, R"(\bflex(-[a-z]+)?\s*:)"},
        {&css, R"(\bgrid(-[a-z]+)?\s*:)"},
        {&css, R"(--[a-zA-Z])"},
        {&css, R"(var\s*\()"},
        {&js, R"(\blet\b)"},
        {&js, R"(\bconst\b)"},
        {&js, R"(=>)"},
        {&js, R"(`)"},
        {&html, R"(\bclass\s+[A-Za-z_]+\s*\{)"},
    };
    for (const Yasak& y : yasaklar) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(y.desen)).match(*y.metin);
        EXPECT_FALSE(m.hasMatch()) << y.desen << ": " << m.captured().toStdString();
    }
    // It asks nothing more of the register.
    EXPECT_FALSE(QRegularExpression(u"fetch\\(|XMLHttpRequest|WebSocket|src=\"/|href=\"/"_s).match(html).hasMatch());
    EXPECT_TRUE(html.contains(u"<html lang=\"tr\">"_s));
    EXPECT_TRUE(html.contains(u"name=\"viewport\" content=\"width=device-width"_s));
}

TEST_F(QorTvTest, TestPageInABrowser)
{
    tarayici::Tarayici t;
    if (tarayici::program().isEmpty())
        GTEST_SKIP() << "chromium kurulu değil (scripts/kurulum.sh kurar); sayfa testi atlandı";
    ASSERT_TRUE(t.hata().isEmpty()) << t.hata().toStdString();
    const std::unique_ptr<tarayici::Sayfa> sayfa = t.sayfa();
    ASSERT_TRUE(sayfa);
    tarayici::Sayfa& s = *sayfa;
    s.komut(u"Page.enable"_s);
    const QString adres = u"http://127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()) + u"/dene"_s;

    struct Tarayan
    {
        const char* ua;
        QString durum;
    } const tarayanlar[] = {
        {"", u"Sırayla bütün düğmeleri deneyin."_s},
        {"Mozilla/5.0 (Web0S; Linux/SmartTV) AppleWebKit/537.36", u"LG webOS algılandı: HDMI düğmeleriyle başlayın."_s},
        {"Mozilla/5.0 (SMART-TV; LINUX; Tizen 6.0) AppleWebKit/537.36",
         u"Samsung Tizen algılandı: önce HDMI düğmelerini, sonra diğerlerini deneyin."_s},
        {"Opera/9.80 (Linux mips; HbbTV/1.2.1 (Vestel; MB130))",
         u"TV tarayıcısı algılandı: önce \"TV yayın penceresi\"ni, sonra HDMI düğmelerini deneyin."_s},
    };
    for (const Tarayan& ta : tarayanlar) {
        SCOPED_TRACE(ta.ua);
        if (*ta.ua)
            s.komut(u"Emulation.setUserAgentOverride"_s, {{u"userAgent"_s, QString::fromUtf8(ta.ua)}});
        s.komut(u"Page.navigate"_s, {{u"url"_s, adres}});
        ASSERT_TRUE(s.bekleDeger(u"document.readyState === 'complete' && !!document.getElementById('durum')"_s));
        EXPECT_EQ(s.deger(u"document.title"_s).toString(), u"zelvanto QOR-TV · tarayıcı denemesi"_s);
        EXPECT_EQ(s.deger(u"document.getElementById('durum').textContent"_s).toString(), ta.durum);
        EXPECT_EQ(s.deger(u"document.getElementById('tarayici').textContent"_s).toString(),
                  u"Tarayıcı: "_s + s.deger(u"navigator.userAgent"_s).toString());
    }

    // The remote's arrows walk the buttons round; Enter runs the focused one.
    EXPECT_EQ(odak(s), u"h1"_s);
    tus(s, 39, u"ArrowRight"_s);
    EXPECT_EQ(odak(s), u"h2"_s);
    tus(s, 40, u"ArrowDown"_s);
    EXPECT_EQ(odak(s), u"h3"_s);
    tus(s, 38, u"ArrowUp"_s);
    tus(s, 37, u"ArrowLeft"_s);
    EXPECT_EQ(odak(s), u"h1"_s);
    tus(s, 37, u"ArrowLeft"_s);
    EXPECT_EQ(odak(s), u"uyariDugme"_s);
    tus(s, 13, u"Enter"_s);
    EXPECT_TRUE(s.bekleDeger(u"document.getElementById('uyari').style.display === 'block'"_s));
    EXPECT_EQ(s.deger(u"document.getElementById('uyariDugme').className"_s).toString(), u"secili"_s);
    tus(s, 39, u"ArrowRight"_s);
    EXPECT_EQ(odak(s), u"h1"_s);
    tus(s, 13, u"Enter"_s);
    EXPECT_TRUE(s.bekleDeger(u"document.getElementById('durum').textContent.indexOf('HDMI 1') >= 0"_s));
    EXPECT_EQ(s.deger(u"document.getElementById('uyariDugme').className"_s).toString(), u""_s);
    EXPECT_EQ(s.deger(u"document.getElementById('uyari').style.display"_s).toString(), u"block"_s)
        << "a method leaves the warning as it is";
}
