// The feedback screen against the fake cloud: a message too short to send,
// one written offline that waits and goes later, the maker's answer on its
// card and the menu's count of unread answers, the state of a solved
// message, and the hint for an error report. With DARE_GORUNTU_KLASORU=/some/dir
// the screen is drawn there, light and dark.

#include "../net/sahte_bulut.h"
#include "goruntu_yardim.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/geri_bildirim.h"
#include "features/geri_bildirim/geri_bildirim_screen.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GeriBildirimEkrani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        eski = geri_bildirim::baglanti();
        sunucu = std::make_unique<SahteBulutSunucusu>();
        sunucu->hesapsizAcik << u"geriBildirimler"_s;
        agiAc();
        geri_bildirim::Baglanti& b = geri_bildirim::baglanti();
        b.apiAnahtari = SahteBulutSunucusu::apiAnahtari;
        b.hesap = [] { return std::pair{u"kule@ornek.com"_s, u"h1"_s}; };
        b.baglantiMs = b.gonderMs = b.alMs = 1500;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
    }
    void TearDown() override
    {
        geri_bildirim::baglanti() = eski;
        saat::serbest();
        Tema::sifirla();
    }

    void agiAc()
    {
        geri_bildirim::baglanti().belgeTabani =
            sunucu->taban() + u"/v1/projects/"_s + SahteBulutSunucusu::projeId + u"/databases/(default)/documents"_s;
    }
    void agiKes()
    {
        QTcpServer kapali;
        ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
        const quint16 port = kapali.serverPort();
        kapali.close();
        geri_bildirim::baglanti().belgeTabani = u"http://127.0.0.1:"_s + QString::number(port) + u"/v1"_s;
    }

    static QString yazi(QWidget* kart, const QString& ad)
    {
        auto* l = kart->findChild<QLabel*>(ad);
        return l ? l->text() : QString();
    }
    static QStringList notlar(QWidget* w)
    {
        BildirimKutusu* k = BildirimKutusu::pencereninki(w);
        QStringList l;
        if (!k->gorunen().isEmpty())
            l << k->gorunen();
        return l + k->bekleyenler();
    }

    static GeriBildirim gonderilmis(const QString& id, const QString& mesaj)
    {
        GeriBildirim g;
        g.id = id;
        g.mesaj = mesaj;
        g.zaman = saat::simdi().addSecs(-86400);
        g.gonderildi = true;
        return g;
    }

    geri_bildirim::Baglanti eski;
    std::unique_ptr<SahteBulutSunucusu> sunucu;
    AppSettings a;
};

} // namespace

TEST_F(GeriBildirimEkrani, ShortOfflineThenSent)
{
    a.telefon = u"0212 555 01 02"_s;
    GeriBildirimScreen e(a);
    e.resize(1024, 800);
    e.show();
    EXPECT_EQ(e.seciliTur(), u"Öneri");
    EXPECT_EQ(e.iletisimKutusu()->text(), u"0212 555 01 02");
    EXPECT_EQ(e.mesajKutusu()->placeholderText(), u"Ne olmasını isterdin?");
    EXPECT_EQ(e.gonderDugmesi()->text(), u"Gönder");
    ASSERT_EQ(e.kartlar().size(), 0);

    // Choosing an error report changes the hint.
    e.turSecimleri()[1]->click();
    EXPECT_EQ(e.seciliTur(), u"Hata");
    EXPECT_EQ(e.mesajKutusu()->placeholderText(), u"Ne yaparken oldu, ekranda ne yazdı?");
    EXPECT_TRUE(e.turSecimleri()[1]->secili());
    EXPECT_FALSE(e.turSecimleri()[0]->secili());

    e.mesajKutusu()->setPlainText(u"  abcd \n"_s);
    e.gonderDugmesi()->click();
    EXPECT_EQ(notlar(&e), QStringList{u"Mesajı biraz daha açık yaz."_s});
    EXPECT_TRUE(a.geriBildirimler.isEmpty());
    BildirimKutusu::pencereninki(&e)->kapat();

    agiKes();
    e.mesajKutusu()->setPlainText(u"  Fiş yazıcısı çıktı vermiyor  "_s);
    e.iletisimKutusu()->setText(u" ali@ornek.com "_s);
    e.gonderDugmesi()->click();
    EXPECT_EQ(e.gonderDugmesi()->text(), u"Gönderiliyor…");
    EXPECT_FALSE(e.gonderDugmesi()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e.gonderiliyor(); }, 8000));
    EXPECT_EQ(notlar(&e), QStringList{u"İnternet yok; bağlantı gelince gönderilecek."_s});
    ASSERT_EQ(a.geriBildirimler.size(), 1);
    const GeriBildirim g = a.geriBildirimler.front();
    EXPECT_EQ(g.mesaj, u"Fiş yazıcısı çıktı vermiyor");
    EXPECT_EQ(g.iletisim, u"ali@ornek.com");
    EXPECT_EQ(g.tur, u"Hata");
    EXPECT_FALSE(g.gonderildi);
    EXPECT_TRUE(e.mesajKutusu()->toPlainText().isEmpty());
    EXPECT_EQ(e.iletisimKutusu()->text(), u" ali@ornek.com ") << "kept between sends";
    QTest::qWait(10);
    ASSERT_EQ(e.kartlar().size(), 1);
    EXPECT_EQ(yazi(e.kartlar()[0], u"durum"_s), u"Bekliyor");
    EXPECT_EQ(yazi(e.kartlar()[0], u"zaman"_s), u"15.12 10:00");

    // The network is back: the next pending send takes it.
    agiAc();
    bool bitti = false;
    bekleyenGeriBildirimleriGonder(a, [&] { bitti = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 8000));
    QTest::qWait(10);
    EXPECT_EQ(yazi(e.kartlar()[0], u"durum"_s), u"✓ Gönderildi");
    EXPECT_TRUE(sunucu->alanlar(u"geriBildirimler/"_s + g.id));

    BildirimKutusu::pencereninki(&e)->kapat();
    e.mesajKutusu()->setPlainText(u"Tablet menüsü çok güzel olmuş"_s);
    e.gonderDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e.gonderiliyor(); }, 8000));
    EXPECT_EQ(notlar(&e), QStringList{u"Teşekkürler, mesajın Zelvanto ekibine ulaştı."_s});
    ASSERT_EQ(a.geriBildirimler.size(), 2);
    EXPECT_TRUE(a.geriBildirimler.front().gonderildi) << "newest first";
}

TEST_F(GeriBildirimEkrani, AnswersAreCountedUntilTheScreenOpens)
{
    a.geriBildirimler = {gonderilmis(u"g2"_s, u"Kola stoğu eksi gösteriyor"_s),
                         gonderilmis(u"g1"_s, u"Gün sonu raporu yavaş"_s)};
    json::Object alanlar;
    json::Object cevap;
    cevap["stringValue"] = "Düzelttik, <b>güncelleyin</b>.";
    alanlar["cevap"] = cevap;
    json::Object zaman;
    zaman["timestampValue"] = "2026-12-15T06:30:00Z";
    alanlar["cevapZamani"] = zaman;
    json::Object durum;
    durum["stringValue"] = "cozuldu";
    alanlar["durum"] = durum;
    sunucu->belgeKoy(u"geriBildirimler/g2"_s, alanlar);

    std::optional<int> sayi;
    geriBildirimCevaplariniAl(a, [&](int n) { sayi = n; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayi.has_value(); }, 8000));
    EXPECT_EQ(a.okunmamisCevap(), 1) << "the menu's count";

    GeriBildirimScreen e(a);
    e.resize(1024, 800);
    e.show();
    EXPECT_EQ(a.okunmamisCevap(), 0) << "read once the screen opens";
    QTest::qWait(10);
    ASSERT_EQ(e.kartlar().size(), 2);
    QWidget* k = e.kartlar()[0];
    EXPECT_EQ(yazi(k, u"durum"_s), u"✓ Çözüldü");
    EXPECT_EQ(yazi(k, u"cevapBasligi"_s), u"Zelvanto cevabı · 15.12 09:30");
    auto* c = k->findChild<QLabel*>(u"cevap"_s);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text(), u"Düzelttik, <b>güncelleyin</b>.");
    EXPECT_EQ(c->textFormat(), Qt::PlainText) << "the maker's text is never markup";
    EXPECT_EQ(yazi(e.kartlar()[1], u"durum"_s), u"✓ Gönderildi");
    EXPECT_FALSE(e.kartlar()[1]->findChild<QLabel*>(u"cevapBasligi"_s));
}

class GeriBildirimResmi : public ::testing::TestWithParam<bool>
{
};

TEST_P(GeriBildirimResmi, Drawn)
{
    saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    const geri_bildirim::Baglanti eski = geri_bildirim::baglanti();
    geri_bildirim::baglanti().belgeTabani.clear(); // nothing leaves
    AppSettings a;
    a.telefon = u"0212 555 01 02"_s;
    GeriBildirim yanitli;
    yanitli.id = u"g2"_s;
    yanitli.tur = u"Hata"_s;
    yanitli.mesaj = u"Gün sonunda kasa farkı iki kez yazıldı."_s;
    yanitli.zaman = Tarih::yerel(2026, 12, 12, 23, 40);
    yanitli.gonderildi = true;
    yanitli.cevap = u"Teşekkürler, 1.5.0 sürümünde düzelttik."_s;
    yanitli.cevapZamani = Tarih::yerel(2026, 12, 13, 11, 5);
    yanitli.cevapOkundu = true;
    yanitli.durum = u"cozuldu"_s;
    GeriBildirim bekleyen;
    bekleyen.id = u"g3"_s;
    bekleyen.mesaj = u"Masa kartlarında kalan süre daha büyük yazılsa iyi olur."_s;
    bekleyen.zaman = Tarih::yerel(2026, 12, 15, 9, 12);
    a.geriBildirimler = {bekleyen, yanitli};
    {
        GeriBildirimScreen e(a);
        e.resize(1024, 860);
        e.show();
        e.turSec(u"Hata"_s);
        QTest::qWait(30);
        goruntu::kaydetVeDenetle(&e, u"geri_bildirim"_s, GetParam());
    }
    QTest::qWait(50);
    geri_bildirim::baglanti() = eski;
    Tema::sifirla();
    saat::serbest();
}

INSTANTIATE_TEST_SUITE_P(AcikKoyu, GeriBildirimResmi, ::testing::Bool());
