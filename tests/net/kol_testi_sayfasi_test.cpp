// The test page in a real browser: headless Chromium, driven over its
// DevTools protocol, with the Gamepad API replaced by a script that plays a
// controller. "Kasaya kaydet" must deliver the result to the program.

#include "data/net/kol_testi_sunucusu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool bekle(const std::function<bool()>& kosul, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!kosul() && t.elapsed() < ms)
        QTest::qWait(20);
    return kosul();
}

// A GET on the browser's DevTools port, body only.
QByteArray devtoolsGet(quint16 port, const QByteArray& yol)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return {};
    s.write("GET " + yol + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n\r\n");
    QByteArray hepsi;
    bekle([&] {
        hepsi += s.readAll();
        return s.state() != QAbstractSocket::ConnectedState;
    }, 5000);
    hepsi += s.readAll();
    return hepsi.mid(hepsi.indexOf("\r\n\r\n") + 4);
}

// One page of the browser over its WebSocket; commands answered in turn.
class Sayfa
{
public:
    explicit Sayfa(const QUrl& adres)
    {
        QObject::connect(&_ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
            const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
            if (o.contains(u"id"_s))
                _cevaplar[o.value(u"id"_s).toInt()] = o;
        });
        _ws.open(adres);
        bekle([this] { return _ws.state() == QAbstractSocket::ConnectedState; }, 10'000);
    }
    bool bagli() const { return _ws.state() == QAbstractSocket::ConnectedState; }
    QString hata() const { return _ws.errorString(); }

    QJsonObject komut(const QString& yontem, const QJsonObject& params = {})
    {
        const int id = ++_sira;
        QJsonObject o{{u"id"_s, id}, {u"method"_s, yontem}, {u"params"_s, params}};
        _ws.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        bekle([&] { return _cevaplar.contains(id); }, 15'000);
        return _cevaplar.take(id);
    }
    // The value of a JavaScript expression.
    QJsonValue deger(const QString& ifade)
    {
        return komut(u"Runtime.evaluate"_s, {{u"expression"_s, ifade}, {u"returnByValue"_s, true}})
            .value(u"result"_s).toObject().value(u"result"_s).toObject().value(u"value"_s);
    }

private:
    QWebSocket _ws;
    int _sira = 0;
    QHash<int, QJsonObject> _cevaplar;
};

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

QString chromium()
{
    for (const QString& ad : {u"chromium"_s, u"chromium-browser"_s, u"google-chrome"_s}) {
        const QString yol = QStandardPaths::findExecutable(ad);
        if (!yol.isEmpty())
            return yol;
    }
    return QString();
}

} // namespace

TEST(KolTestiSayfasi, SaveInTheBrowserDeliversTheResult)
{
    const QString program = chromium();
    if (program.isEmpty())
        GTEST_SKIP() << "chromium kurulu değil (scripts/kurulum.sh kurar); sayfa testi atlandı";

    KolTestiSunucusu sunucu;
    std::optional<KolTestiOturumu> oturum;
    sunucu.testAc(u"K07 · </script><b>x</b>"_s, u"ps4"_s, QString(),
                  [&](KolTestiSunucusu::Acilis a) { oturum = a.oturum; });
    ASSERT_TRUE(oturum);

    QTemporaryDir profil;
    QStringList argumanlar{u"--headless=new"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                           u"--no-default-browser-check"_s, u"--remote-debugging-port=0"_s, u"--remote-allow-origins=*"_s,
                           u"--user-data-dir="_s + profil.path(), u"about:blank"_s};
    if (geteuid() == 0)
        argumanlar.prepend(u"--no-sandbox"_s);
    QProcess tarayici;
    tarayici.setProcessChannelMode(QProcess::SeparateChannels);
    tarayici.start(program, argumanlar);
    ASSERT_TRUE(tarayici.waitForStarted(10'000));
    auto kapat = qScopeGuard([&] {
        tarayici.terminate();
        if (!tarayici.waitForFinished(5000))
            tarayici.kill();
        tarayici.waitForFinished(5000);
    });

    // "DevTools listening on ws://127.0.0.1:PORT/devtools/browser/…"
    QString hata;
    quint16 port = 0;
    static const QRegularExpression dinliyor(u"DevTools listening on ws://[^:]+:(\\d+)/"_s);
    bekle([&] {
        hata += QString::fromUtf8(tarayici.readAllStandardError());
        const auto m = dinliyor.match(hata);
        if (m.hasMatch())
            port = quint16(m.captured(1).toUInt());
        return port != 0;
    }, 30'000);
    ASSERT_NE(port, 0) << hata.toStdString();

    QString sayfaAdresi;
    bekle([&] {
        for (const QJsonValue& v : QJsonDocument::fromJson(devtoolsGet(port, "/json/list")).array())
            if (v.toObject().value(u"type"_s).toString() == u"page"_s)
                sayfaAdresi = v.toObject().value(u"webSocketDebuggerUrl"_s).toString();
        return !sayfaAdresi.isEmpty();
    }, 10'000);
    ASSERT_FALSE(sayfaAdresi.isEmpty());

    Sayfa s{QUrl(sayfaAdresi)};
    ASSERT_TRUE(s.bagli()) << sayfaAdresi.toStdString() << " " << s.hata().toStdString();
    s.komut(u"Page.enable"_s);
    s.komut(u"Page.addScriptToEvaluateOnNewDocument"_s, {{u"source"_s, QString::fromUtf8(sahteKol)}});
    s.komut(u"Page.navigate"_s, {{u"url"_s, oturum->uri.toString(QUrl::FullyEncoded)}});
    ASSERT_TRUE(bekle([&] { return s.deger(u"document.readyState"_s).toString() == u"complete"_s; }, 15'000));

    // The label arrives as data, not as markup.
    EXPECT_EQ(s.deger(u"window.DARE.kol"_s).toString(), u"K07 · </script><b>x</b>"_s);
    EXPECT_EQ(s.deger(u"document.getElementById('etiket').textContent"_s).toString(), u"· K07 · </script><b>x</b>"_s);
    EXPECT_EQ(s.deger(u"document.querySelectorAll('.tus').length"_s).toInt(), 18);
    EXPECT_EQ(s.deger(u"document.getElementById('durum').className"_s).toString(), u"yok"_s);

    s.deger(u"window.__asama = 1"_s);
    ASSERT_TRUE(bekle([&] { return s.deger(u"document.querySelectorAll('.tus.tamam').length"_s).toInt() == 17; },
                      5000));
    s.deger(u"window.__asama = 2"_s);
    QTest::qWait(200);
    s.deger(u"document.getElementById('kaydet').click()"_s);

    ASSERT_TRUE(bekle([&] { return oturum->sonuc->geldiMi(); }, 10'000));
    const json::Okuyucu sonuc(*oturum->sonuc->deger());
    EXPECT_EQ(json::jStr(sonuc["model"]), u"ps4"_s);
    EXPECT_EQ(json::jStrs(sonuc["sorunlar"]), QStringList{u"Daire tuşu basmadı"_s});
    EXPECT_TRUE(json::jStr(sonuc["rapor"]).contains(u"Basılan tuşlar: 17 / 18"_s)) << json::jStr(sonuc["rapor"]).toStdString();
    EXPECT_TRUE(bekle([&] { return s.deger(u"document.getElementById('sonuc').className"_s).toString() == u"tamam"_s; },
                      5000));
}
