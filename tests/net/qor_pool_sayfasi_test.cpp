// The tablet page in a real browser (headless Chromium over its DevTools
// protocol) against the pool-tablet server on loopback: pairing by the
// address's code, the idle screen, a staff call, a time request and its
// rejection, the game screen of a match, a refused code. Each screen is
// also written out as a picture to look at, in qor_pool_ekranlari/ beside
// the test program (in the build folder), wherever it is run from.

#include "qor_pool_yardim.h"

#include "tarayici.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/qr_islemleri.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;
using namespace pool_test;

namespace {

QString gorunur(const char* id)
{
    return u"!document.getElementById('"_s + QString::fromUtf8(id) + u"').classList.contains('gizli')"_s;
}

QString yazi(const char* secici)
{
    return u"(document.querySelector(\""_s + QString::fromUtf8(secici) + u"\") || {}).textContent"_s;
}

// The page's amount: whole lira, thousands grouped by ".".
QString tutarYazisi(qint64 kurus)
{
    QString s = QString::number(std::llround(double(kurus) / 100.0));
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u'.');
    return s + u" TL"_s;
}

class QorPoolSayfaTest : public QorPoolTest
{
protected:
    void ekran(tarayici::Sayfa& s, const char* ad)
    {
        const QDir klasor(QCoreApplication::applicationDirPath() + u"/qor_pool_ekranlari"_s);
        ASSERT_TRUE(klasor.mkpath(u"."_s));
        EXPECT_TRUE(s.ekranGoruntusu(klasor.filePath(QString::fromUtf8(ad) + u".png"_s))) << ad;
    }
};

} // namespace

TEST_F(QorPoolSayfaTest, TheTabletPageInABrowser)
{
    tarayici::Tarayici t;
    if (tarayici::program().isEmpty())
        GTEST_SKIP() << "chromium kurulu değil (scripts/kurulum.sh kurar); sayfa testi atlandı";
    ASSERT_TRUE(t.hata().isEmpty()) << t.hata().toStdString();
    const std::unique_ptr<tarayici::Sayfa> sayfa = t.sayfa();
    ASSERT_TRUE(sayfa);
    tarayici::Sayfa& s = *sayfa;
    s.komut(u"Page.enable"_s);
    const QString kok = u"http://127.0.0.1:"_s + QString::number(port);

    // A five-digit code in the address is ignored: the pairing screen.
    s.komut(u"Page.navigate"_s, {{u"url"_s, kok + u"/?kod=12345"_s}});
    ASSERT_TRUE(s.bekleDeger(gorunur("eslesme")));
    EXPECT_EQ(s.deger(u"localStorage.getItem('zelvanto_pool_kod')"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 0);

    // The code in the address is stored, the address becomes "/", and the
    // idle screen of the table shows.
    s.komut(u"Page.navigate"_s, {{u"url"_s, kok + u"/?kod=111111"_s}});
    ASSERT_TRUE(s.bekleDeger(gorunur("bosta")));
    EXPECT_EQ(s.deger(u"location.pathname + location.search"_s).toString(), u"/"_s);
    EXPECT_EQ(s.deger(u"localStorage.getItem('zelvanto_pool_kod')"_s).toString(), u"111111"_s);
    EXPECT_EQ(s.deger(yazi("#bostaMasa")).toString(), u"Masa 1"_s);
    EXPECT_EQ(s.deger(yazi("#bostaIsletme")).toString(), u"Atlas Bilardo"_s);
    EXPECT_EQ(s.deger(yazi("#bostaDurum")).toString(), u"Masa boş · oyununu seç, kasa onaylasın"_s);
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 1);
    ekran(s, "bosta");

    // A staff call reaches the store and its answer shows as a notice.
    s.deger(u"document.querySelector('#bosta .cagir').click()"_s);
    ASSERT_TRUE(tarayici::bekle([&] { return d->qrIstekleri.size() == 1; }));
    EXPECT_EQ(d->qrIstekleri.front().tip, u"garson"_s);
    EXPECT_TRUE(s.bekleDeger(gorunur("bildirim") + u" && document.getElementById('bildirim').textContent === 'Personel çağrıldı.'"_s));
    QrIslemleri::qrIstekTamam(*d, d->qrIstekleri.front());

    // The time-request dialog: a preset, a third player, 90 minutes.
    s.deger(u"document.getElementById('masaAcDugmesi').click()"_s);
    ASSERT_TRUE(s.bekleDeger(gorunur("surePen")));
    s.deger(u"document.querySelector('#sureForm [data-ekle]').click()"_s);
    s.deger(u"(function(){var i=document.querySelector('#sureForm [data-ad=\"0\"]');i.value='  Ayşe ';"
            u"i.dispatchEvent(new Event('input',{bubbles:true}));})()"_s);
    s.deger(u"document.querySelector('#sureForm [data-sure=\"90\"]').click()"_s);
    EXPECT_EQ(s.deger(u"document.querySelector('#sureForm [data-ad=\"0\"]').value"_s).toString(), u"  Ayşe "_s);
    EXPECT_EQ(s.deger(u"document.querySelectorAll('#sureForm [data-ad]').length"_s).toInt(), 3);
    ekran(s, "sure_talebi");
    s.deger(u"document.getElementById('sureGonder').click()"_s);
    ASSERT_TRUE(tarayici::bekle([&] { return d->qrIstekleri.size() == 1; }));
    const QrIstek talep = d->qrIstekleri.front();
    EXPECT_EQ(talep.notMetni, u"8 Top · hedef 5 · Ayşe, Oyuncu 2, Oyuncu 3 · 90 dk · masa başı"_s);
    EXPECT_TRUE(s.bekleDeger(yazi("#bostaDurum") + u" === 'Talebin kasada · onay bekleniyor'"_s));
    EXPECT_FALSE(s.deger(gorunur("masaAcDugmesi")).toBool());

    // Rejected: the table stays free and the page says so.
    QrIslemleri::qrIstekReddet(*d, talep);
    EXPECT_TRUE(s.bekleDeger(u"document.getElementById('bildirim').textContent === "
                             u"'Dare talebi onaylamadı. Personelle görüşebilirsin.'"_s));
    EXPECT_TRUE(s.deger(gorunur("masaAcDugmesi")).toBool());

    // A session with a match: the game screen, names as text, not markup.
    oturumAc("m1", 120);
    macKur("m1", "8 Top", {u"<b>Ali</b>"_s, u"Veli"_s});
    Product pahali = dare_test::urunTanimi("masa", "Masa paketi", 120000);
    pahali.stokTakibi = false;
    d->urunler << pahali;
    ASSERT_EQ(DareIslemleri::urunEkle(*d, u"m1"_s, pahali, u"test"_s, 1), std::nullopt);
    saat::ilerletSn(120 * 60 - 3725);
    Q_EMIT d->degisti();
    ASSERT_TRUE(s.bekleDeger(gorunur("oyun")));
    EXPECT_EQ(s.deger(yazi("#oyunBilgi")).toString(), u"Pool · 8 Top · 5 frame"_s);
    EXPECT_EQ(s.deger(yazi("#oyunSure")).toString(), u"01:02:05"_s);
    EXPECT_EQ(s.deger(yazi("#oyunTutar")).toString(),
              tutarYazisi(DareIslemleri::anlikToplam(*d, u"m1"_s, saat::simdi())));
    EXPECT_EQ(s.deger(u"document.querySelectorAll('#oyuncular .kart').length"_s).toInt(), 2);
    EXPECT_EQ(s.deger(yazi("#oyuncular .kart .oAd")).toString(), u"<b>Ali</b>"_s);
    EXPECT_EQ(s.deger(u"document.querySelectorAll('#oyuncular b').length"_s).toInt(), 0);
    // Frame mode: nobody is marked at the cue.
    EXPECT_EQ(s.deger(u"document.querySelectorAll('.kart.sirada, .kart .etiket').length"_s).toInt(), 0);
    ekran(s, "oyun");

    // A card's button scores on the match for that player.
    s.deger(u"document.querySelectorAll('#oyuncular .hamle')[1].click()"_s);
    ASSERT_TRUE(tarayici::bekle(
        [&] { return DareIslemleri::sessionOf(*d, u"m1"_s)->bilardo->oyuncular[1].skor == 1; }, 5000));
    EXPECT_TRUE(s.bekleDeger(u"document.querySelector('#hamleler .hamle') && "_s + yazi("#hamleler .hamle")
                             + u" === 'Geri al'"_s));

    // The finished match names the loser twice when the loser pays.
    DareIslemleri::sessionOf(*d, u"m1"_s)->bilardo->ucret = BilardoUcret::kaybedenOder;
    s.deger(u"document.getElementById('bitirDugmesi').click()"_s);
    ASSERT_TRUE(s.bekleDeger(gorunur("secimPen")));
    EXPECT_EQ(s.deger(yazi("#secimBaslik")).toString(), u"Kazanan kim?"_s);
    s.deger(u"document.querySelectorAll('#secimListe button')[1].click()"_s);
    EXPECT_TRUE(s.bekleDeger(yazi("#macBitti") + u" === 'Maç bitti · kazanan Veli · kaybeden <b>Ali</b> · hesap "
                                                 u"<b>Ali</b>’ye yazılacak'"_s));
    EXPECT_FALSE(s.deger(gorunur("secimPen")).toBool());
    ekran(s, "mac_bitti");

    // A code the server no longer knows: the pairing screen with its
    // sentence, the code forgotten, and no further attempts.
    d->poolKodlari.insert(u"m1"_s, u"999999"_s);
    sunucu->soketler().value(u"m1"_s).front()->ws->close();
    ASSERT_TRUE(s.bekleDeger(gorunur("eslesme")));
    EXPECT_EQ(s.deger(yazi("#eslesmeHata")).toString(),
              u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar → zelvanto QOR-POOL bölümünden masanın kodunu "
              u"kontrol et."_s);
    EXPECT_EQ(s.deger(u"localStorage.getItem('zelvanto_pool_kod')"_s), QJsonValue(QJsonValue::Null));
    QTest::qWait(2500);
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 0);
    EXPECT_TRUE(s.deger(gorunur("eslesme")).toBool());
    ekran(s, "eslesme");

    // Typing: spaces inside the code are refused, around it accepted.
    s.deger(u"document.getElementById('kodAlani').value='22 2222';document.getElementById('baglanDugmesi').click()"_s);
    EXPECT_EQ(s.deger(yazi("#eslesmeHata")).toString(), u"6 haneli kodu gir."_s);
    s.deger(u"document.getElementById('kodAlani').value=' 222222 ';document.getElementById('baglanDugmesi').click()"_s);
    ASSERT_TRUE(s.bekleDeger(gorunur("bosta")));
    EXPECT_EQ(s.deger(yazi("#bostaMasa")).toString(), u"Masa 2"_s);
    EXPECT_EQ(s.deger(yazi("#eslesmeHata")).toString(), QString());

    // An open-ended session without a match: one large played time.
    oturumAc("m2", std::nullopt);
    saat::ilerletSn(59);
    Q_EMIT d->degisti();
    ASSERT_TRUE(s.bekleDeger(gorunur("oyun")));
    EXPECT_EQ(s.deger(yazi("#oyuncular .buyukSure .et")).toString(), u"Geçen süre"_s);
    EXPECT_EQ(s.deger(yazi("#oyuncular .buyukSure .de")).toString(), u"00:59"_s);
    EXPECT_EQ(s.deger(u"document.querySelectorAll('#hamleler button').length"_s).toInt(), 0);
    EXPECT_FALSE(s.deger(gorunur("bitirDugmesi")).toBool());

    // An order: two colas, one taken back, sent as one.
    ASSERT_TRUE(s.deger(gorunur("siparisDugmesi")).toBool());
    s.deger(u"document.getElementById('siparisDugmesi').click()"_s);
    ASSERT_TRUE(s.bekleDeger(gorunur("siparisPen")));
    EXPECT_FALSE(s.deger(gorunur("siparisToplam")).toBool());
    s.deger(u"document.querySelector('#siparisListe .arti[data-urun=\"kola\"]').click()"_s);
    s.deger(u"document.querySelector('#siparisListe .arti[data-urun=\"kola\"]').click()"_s);
    s.deger(u"document.querySelector('#siparisListe .eksi[data-urun=\"kola\"]').click()"_s);
    EXPECT_EQ(s.deger(yazi("#siparisToplam")).toString(), u"Toplam 45 TL"_s);
    s.deger(u"document.getElementById('siparisGonder').click()"_s);
    ASSERT_TRUE(tarayici::bekle([&] { return !d->qrIstekleri.empty(); }));
    const QrIstek& siparis = d->qrIstekleri.back();
    EXPECT_EQ(siparis.tip, u"siparis"_s);
    EXPECT_EQ(siparis.masa, u"m2"_s);
    ASSERT_EQ(siparis.kalemler.size(), 1);
    EXPECT_EQ(siparis.kalemler.value(u"kola"_s), 1);
    EXPECT_FALSE(s.deger(gorunur("siparisPen")).toBool());
}
