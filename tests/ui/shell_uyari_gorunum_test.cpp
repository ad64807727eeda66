// The status bar, the outage question and the bill whose time is up as the
// cashier sees them, in the light and the dark theme. With
// DARE_GORUNTU_KLASORU=/some/dir set, each picture is written there as a PNG.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/cerceve/kesinti_sorusu.h"
#include "features/shell/cerceve/sure_doldu.h"
#include "features/shell/tema.h"
#include "goruntu_yardim.h"
#include "shell_yardimci.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

Station masa(const QString& id, const QString& ad, const QString& tur = u"PS5"_s)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Ana salon"_s;
    return s;
}

class UyariGorunumu : public ::testing::TestWithParam<Parlaklik>
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0);
        zelvantoTheme(GetParam()).uygula();
        d = DareStore::bos();
        d->ayarlar = &a;
        a.kilitli = false;
        a.tema = GetParam() == Parlaklik::koyu ? u"dark"_s : u"light"_s;
        a.moduller.insert(Modul::simulator, false);
    }

    void TearDown() override
    {
        Tema::sifirla();
        saat::serbest();
    }

    void ac(const QString& id, std::optional<qint64> dk, const D::AcilisSecenekleri& s = {})
    {
        ASSERT_EQ(D::openSession(*d, *d->stationById(id), 2, std::nullopt, dk, s), std::nullopt);
    }

    // A prepaid hour that closed itself, so the period has one bill.
    void kapanmisHesap(const Tarih& acilis)
    {
        saat::sabitle(acilis);
        ac(u"ps4"_s, 60, {.onOdeme = 40000});
        saat::sabitle(acilis.addMins(61));
        ASSERT_EQ(D::onOdemeliBitenleriKapat(*d), QStringList{u"PS 4"_s});
        saat::sabitle(t0);
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, ad, GetParam() == Parlaklik::koyu, boyut);
        EXPECT_GT(w->width(), 10) << ad.toStdString();
    }

    Kullanici kullanici(Rol rol, QList<Yetki> yetkiler = {})
    {
        Kullanici k;
        k.id = u"k"_s;
        k.ad = rol == Rol::yonetici ? u"Deniz"_s : u"Kerem"_s;
        k.rol = rol;
        k.yetkiler = std::move(yetkiler);
        return k;
    }

    const Tarih t0 = Tarih::yerel(2026, 12, 14, 15, 30);
    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_P(UyariGorunumu, BulutDurumYazilari)
{
    BulutDurumu hesapli;
    hesapli.eposta = u"salon@ornek.com"_s;
    hesapli.hesapId = u"u1"_s;
    hesapli.yenilemeAnahtari = u"r1"_s;
    const auto ile = [&hesapli](auto degistir) {
        BulutDurumu b = hesapli;
        degistir(b);
        return std::optional<BulutDurumu>(b);
    };
    const struct
    {
        std::optional<BulutDurumu> b;
        QString yazi;
        QRgb renk;
    } durumlar[] = {
        {std::nullopt, u"Yerel mod · bulut hesabı yok"_s, durum::gri},
        {ile([](BulutDurumu& b) { b.yenilemeAnahtari.clear(); b.yedekHatasi = u"x"_s; }),
         u"Yerel mod · bulut hesabı yok"_s, durum::gri},
        {ile([](BulutDurumu& b) { b.yenidenGirisGerekli = true; b.yedekleniyor = true; }),
         u"Bulut · yedek durdu, yeniden giriş yap (dokun)"_s, durum::yesil},
        {ile([](BulutDurumu& b) { b.yedekleniyor = true; b.yedekHatasi = u"x"_s; }), u"Bulut · yedekleniyor…"_s,
         durum::turuncu},
        {ile([](BulutDurumu& b) { b.sonYedek = Tarih::yerel(2026, 12, 14, 9, 5); b.yedekHatasi = u"x"_s; }),
         u"Bulut · bağlantı yok, sonra yedeklenecek"_s, durum::turuncu},
        {hesapli, u"Bulut · bekleniyor"_s, durum::yesil},
        {ile([](BulutDurumu& b) { b.sonYedek = Tarih::yerel(2026, 12, 14, 9, 5); }), u"Bulut · yedeklendi 09:05"_s,
         durum::yesil},
    };
    for (const auto& c : durumlar) {
        EXPECT_EQ(durum::bulutYazi(c.b), c.yazi);
        EXPECT_EQ(durum::bulutRenk(c.b), c.renk) << c.yazi.toStdString();
    }
}

TEST_P(UyariGorunumu, GunOzetiHakkaVeGunSonunaGore)
{
    kapanmisHesap(t0.addSecs(-25 * 3600));
    const QString tutar = money::formatTl(40000);

    // Overdue: the figures run from the last day end, whatever the role.
    durum::GunOzeti y = durum::gunOzeti(*d, kullanici(Rol::yonetici));
    EXPECT_TRUE(y.gecikti);
    EXPECT_EQ(y.metin, u"Gün sonu alınmadı: "_s + tutar + u" · 1 hesap"_s);
    EXPECT_EQ(y.ipucu, u"Rakamlar son gün sonundan beri toplanıyor. Gün Sonu ekranından günü kapatınca sıfırlanır."_s);
    EXPECT_EQ(durum::gunOzeti(*d, kullanici(Rol::kasiyer)).metin, u"Gün sonu alınmadı: 1 hesap"_s);
    EXPECT_EQ(durum::gunOzeti(*d, kullanici(Rol::kasiyer, {Yetki::ciroGorme})).metin, y.metin);

    // A day end 21 hours ago: still overdue, and the tooltip names its end.
    GunSonu g;
    g.id = u"gs1"_s;
    g.bitis = t0.addSecs(-21 * 3600);
    g.baslangic = g.bitis.addDays(-1);
    d->gunSonlari.ekle(g);
    y = durum::gunOzeti(*d, kullanici(Rol::yonetici));
    EXPECT_EQ(y.metin, u"Gün sonu alınmadı: "_s + money::formatTl(0) + u" · 0 hesap"_s);
    EXPECT_EQ(y.ipucu, u"Rakamlar son gün sonundan beri toplanıyor ("_s + ortak::tarihSaat(g.bitis)
                           + u"). Gün Sonu ekranından günü kapatınca sıfırlanır."_s);

    // A fresh day end: "Bugün".
    g.id = u"gs2"_s;
    g.bitis = t0.addSecs(-3600);
    d->gunSonlari.ekle(g);
    y = durum::gunOzeti(*d, kullanici(Rol::kasiyer));
    EXPECT_FALSE(y.gecikti);
    EXPECT_EQ(y.metin, u"Bugün: 0 hesap"_s);
    EXPECT_EQ(y.ipucu, u"Son gün sonundan beri"_s);
}

TEST_P(UyariGorunumu, MasaSayilari)
{
    for (int i = 5; i <= 10; ++i)
        d->masalar << masa(u"ps"_s + QString::number(i), u"PS "_s + QString::number(i));
    d->masalar << masa(u"sim1"_s, u"Simülatör 1"_s, u"Simülatör"_s);
    d->masalar << masa(u"b1"_s, u"Bilardo 1"_s, u"Pool"_s);
    ac(u"ps1"_s, 60);
    ac(u"ps2"_s, 60);
    ac(u"ps7"_s, std::nullopt);
    EXPECT_EQ(durum::masaSayilari(*d), std::make_pair(3, 10));
    a.moduller.insert(Modul::simulator, true);
    ASSERT_TRUE(a.modulAcik(Modul::simulator));
    EXPECT_EQ(durum::masaSayilari(*d), std::make_pair(3, 11));
    a.moduller.insert(Modul::simulator, false);
    ac(u"b1"_s, std::nullopt); // a pool table stays while its session is open
    EXPECT_EQ(durum::masaSayilari(*d), std::make_pair(4, 11));
}

TEST_P(UyariGorunumu, DurumCubugu)
{
    kapanmisHesap(t0.addSecs(-25 * 3600));
    ac(u"ps1"_s, 60);
    a.secili = kullanici(Rol::yonetici);
    std::optional<BulutDurumu> bulut;
    BulutBaglantisi bag;
    bag.durum = [&bulut] { return bulut; };
    DurumCubugu cubuk(*d, a, bag);
    cubuk.resize(1280, DurumCubugu::yukseklik);
    cubuk.show();

    EXPECT_EQ(cubuk.bulutEtiketi()->text(), u"Yerel mod · bulut hesabı yok"_s);
    EXPECT_EQ(cubuk.kullaniciEtiketi()->text(), u"Yönetici: Deniz  ▾"_s);
    EXPECT_EQ(cubuk.masaEtiketi()->text(), u"1 açık · 3 boş"_s);
    EXPECT_EQ(cubuk.saatEtiketi()->text(), widgets::tarihYazi(t0) + u" · 15:30"_s);
    EXPECT_TRUE(cubuk.ozetEtiketi()->text().startsWith(u"Gün sonu alınmadı: "_s));
    EXPECT_TRUE(cubuk.anaDareEtiketi()->isVisible());
    EXPECT_EQ(cubuk.temaEtiketi()->text(), a.tema == u"dark"_s ? u"Açık tema"_s : u"Koyu tema"_s);
    EXPECT_FALSE(cubuk.ucretsizEtiketi()->isVisible());
    ciz(&cubuk, u"durum_cubugu_yerel"_s, cubuk.size());

    // The clock moves only at its own tick.
    saat::ilerletDk(1);
    cubuk.yenile();
    EXPECT_EQ(cubuk.saatEtiketi()->text(), widgets::tarihYazi(t0) + u" · 15:30"_s);

    BulutDurumu b;
    b.eposta = u"salon@ornek.com"_s;
    b.hesapId = u"u1"_s;
    b.yenilemeAnahtari = u"r1"_s;
    b.yenidenGirisGerekli = true;
    bulut = b;
    cubuk.bulutDegisti();
    QCoreApplication::processEvents();
    EXPECT_EQ(cubuk.bulutEtiketi()->text(), u"Bulut · yedek durdu, yeniden giriş yap (dokun)"_s);
    EXPECT_EQ(cubuk.bulutEtiketi()->font().weight(), QFont::ExtraBold);
    ciz(&cubuk, u"durum_cubugu_yeniden_giris"_s, cubuk.size());

    // A tap on the lock locks at once.
    cubuk.kilitDugmesi()->click();
    EXPECT_TRUE(a.kilitli);
}

TEST_P(UyariGorunumu, YenidenGiris)
{
    BulutDurumu b;
    b.eposta = u"salon@ornek.com"_s;
    b.hesapId = u"u1"_s;
    b.yenilemeAnahtari = u"r1"_s;
    b.yenidenGirisGerekli = true;
    QStringList gonderilen;
    std::optional<QString> hata;
    BulutBaglantisi bag;
    bag.durum = [&b] { return std::optional<BulutDurumu>(b); };
    bag.hesapIstegi = [&gonderilen, &hata](const QString& e, const QString& s,
                                           std::function<void(std::optional<QString>)> bitti) {
        gonderilen << e + u'/' + s;
        bitti(hata);
    };
    bag.yenidenGirisTamam = [&b] { b.yenidenGirisGerekli = false; };
    QWidget pencere;
    auto* cubuk = new DurumCubugu(*d, a, bag, &pencere);
    pencere.resize(1280, 40);
    pencere.show();

    // The dialog answers with whatever the test types, then closes.
    const auto cevapla = [this](const QString& sifre, bool giris) {
        QTimer::singleShot(0, [this, sifre, giris] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<YenidenGirisDialog*>(w); p && p->isVisible()) {
                    EXPECT_TRUE(p->sifreAlani()->echoMode() == QLineEdit::Password);
                    if (!goruntu::klasor().isEmpty())
                        ciz(p, u"yeniden_giris"_s);
                    shell_test::yaz(p->sifreAlani(), sifre);
                    (giris ? p->girisDugmesi() : p->vazgecDugmesi())->click();
                }
        });
    };

    cevapla(u"gizli1"_s, false);
    cubuk->yenidenGiris();
    cevapla(QString(), true);
    cubuk->yenidenGiris();
    EXPECT_TRUE(gonderilen.isEmpty()) << "Vazgeç or an empty password sends nothing";

    hata = u"Şifre yanlış."_s;
    cevapla(u"eski"_s, true);
    cubuk->yenidenGiris();
    EXPECT_EQ(gonderilen, QStringList{u"salon@ornek.com/eski"_s});
    EXPECT_TRUE(b.yenidenGirisGerekli);
    EXPECT_EQ(BildirimKutusu::pencereninki(&pencere)->gorunen(), u"Şifre yanlış."_s);

    hata.reset();
    cevapla(u"yeni"_s, true);
    cubuk->yenidenGiris();
    EXPECT_EQ(gonderilen.last(), u"salon@ornek.com/yeni"_s);
    EXPECT_FALSE(b.yenidenGirisGerekli);
    EXPECT_TRUE(BildirimKutusu::pencereninki(&pencere)->bekleyenler().contains(
        u"Giriş yapıldı. Yedek yeniden çalışıyor."_s));
    EXPECT_EQ(cubuk->bulutEtiketi()->text(), u"Bulut · bekleniyor"_s);

    // Both answers stay four seconds on the clock, one after the other.
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(&pencere);
    for (const QString& metin : {u"Şifre yanlış."_s, u"Giriş yapıldı. Yedek yeniden çalışıyor."_s}) {
        EXPECT_EQ(kutu->gorunen(), metin);
        saat::ilerlet(3999 * 1000);
        kutu->sureyiDenetle();
        EXPECT_EQ(kutu->gorunen(), metin);
        saat::ilerlet(1000);
        kutu->sureyiDenetle();
    }
    EXPECT_TRUE(kutu->gorunen().isEmpty());
}

TEST_P(UyariGorunumu, KesintiSorusu)
{
    const Tarih bas = Tarih::yerel(2026, 3, 5, 14, 7);
    const Tarih bit = Tarih::yerel(2026, 3, 5, 15, 2);
    QWidget ana;
    for (const bool muhtemel : {true, false}) {
        auto* soru = new KesintiSorusu(&ana, bas, bit, muhtemel, {u"PS 1"_s, u"PS 3"_s});
        std::unique_ptr<KesintiSorusu> sahip(soru);
        const QString kesinti = u"Kesinti, 55 dk hesaba yazılmasın"_s;
        const QString isle = u"Kesinti değil, süre işlesin"_s;
        EXPECT_EQ(soru->vurguluDugme()->text(), muhtemel ? kesinti : isle);
        EXPECT_EQ(soru->duzDugme()->text(), muhtemel ? isle : kesinti);
        QStringList yazilar;
        for (QLabel* l : soru->findChildren<QLabel*>())
            yazilar << l->text();
        EXPECT_TRUE(yazilar.contains(muhtemel ? u"Elektrik kesintisi olabilir"_s : u"Dare kapalı kaldı"_s));
        EXPECT_TRUE(yazilar.contains(u"Dare 5.3 14:07 – 5.3 15:02 arasında kapalıydı (55 dk)."_s));
        EXPECT_TRUE(yazilar.contains(u"Süresi işleyen masalar: PS 1, PS 3"_s));
        ciz(soru, muhtemel ? u"kesinti_sorusu_muhtemel"_s : u"kesinti_sorusu_kasa"_s);
        soru->vurguluDugme()->click();
        EXPECT_EQ(soru->cevap(), muhtemel);
    }
}

TEST_P(UyariGorunumu, SuresiDolanHesapKilitliyken)
{
    ac(u"ps2"_s, 30);
    saat::sabitle(t0.addMins(34));
    a.kilitli = true;
    SureDoluHesap sayfa(*d, a, u"ps2"_s);
    ciz(&sayfa, u"sure_doldu_kilitli"_s, QSize(1100, 640));
    EXPECT_TRUE(sayfa.kilitCubugu()->isVisible());
    EXPECT_FALSE(sayfa.hesapGovdesi()->isEnabled());

    // "Hesaba dön" goes back without unlocking.
    sayfa.pinDugmesi()->click();
    ASSERT_TRUE(sayfa.pinSayfasi());
    ciz(&sayfa, u"sure_doldu_pin"_s, QSize(1100, 640));
    sayfa.hesabaDonDugmesi()->click();
    EXPECT_FALSE(sayfa.pinSayfasi());
    EXPECT_TRUE(a.kilitli);

    // A valid PIN brings the bill back, usable, with the bar gone.
    sayfa.pinDugmesi()->click();
    ASSERT_TRUE(sayfa.pinSayfasi());
    a.kilitli = false;
    a.bildir();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sayfa.pinSayfasi());
    EXPECT_FALSE(sayfa.kilitCubugu()->isVisible());
    EXPECT_TRUE(sayfa.hesapGovdesi()->isEnabled());
    ciz(&sayfa, u"sure_doldu_acik"_s, QSize(1100, 640));

    bool kapandi = false;
    QObject::connect(&sayfa, &SureDoluHesap::kapat, [&kapandi] { kapandi = true; });
    a.kilitli = true;
    a.bildir();
    sayfa.kapatDugmesi()->click();
    EXPECT_TRUE(kapandi);
}

INSTANTIATE_TEST_SUITE_P(Temalar, UyariGorunumu, ::testing::Values(Parlaklik::acik, Parlaklik::koyu),
                         [](const auto& p) { return p.param == Parlaklik::acik ? "acik" : "koyu"; });
