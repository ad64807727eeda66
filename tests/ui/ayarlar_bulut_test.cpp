// The cloud account panel against a stand-in cloud link: signing in, a
// running backup, the owner-app changes, the account's backups and bringing
// one back (written whole, checked, and the end only after it worked).

#include "ayarlar_yardim.h"
#include "shell_yardimci.h"

#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/net/servisler.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/ayarlar/bulut_hesabi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/tema.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class SahteBulut final : public Bulut
{
public:
    SahteBulut() : Bulut(QString(), {}) {}

    QStringList cagrilar;
    QString dogruSifre = u"gizli123"_s;
    std::optional<QList<BulutYedegi>> liste;
    std::optional<json::Object> belge;

    void girisYap(const QString& eposta)
    {
        this->eposta = eposta;
        uid = u"h1"_s;
        yenileme = u"r1"_s;
        Q_EMIT durumDegisti();
    }
    void yedekDurumu(bool suruyor, std::optional<Tarih> son = std::nullopt)
    {
        yedekleniyor = suruyor;
        sonYedek = son;
        Q_EMIT durumDegisti();
    }
    void degisiklikler(QStringList l)
    {
        sonDegisiklikler = std::move(l);
        Q_EMIT durumDegisti();
    }

    void _hesapIstegi(const QString& eposta, const QString& sifre, Bitince bitince) override
    {
        cagrilar << u"giris:"_s + eposta;
        sonra([=, this] {
            if (sifre != dogruSifre) {
                bitince(u"E-posta ya da şifre yanlış."_s);
                return;
            }
            girisYap(eposta.trimmed());
            bitince(std::nullopt);
        });
    }
    void sifreSifirla(const QString& eposta, Bitince bitince) override
    {
        cagrilar << u"sifre:"_s + eposta;
        sonra([bitince] { bitince(u"E-posta adresini yaz."_s); });
    }
    void yedekler(YedeklerBitince bitince) override
    {
        sonra([this, bitince] { bitince(liste, liste ? QString() : u"ağ yok"_s); });
    }
    void indir(const BulutYedegi&, IndirBitince bitince) override
    {
        sonra([this, bitince] { bitince(belge, belge ? QString() : u"parça okunamadı"_s); });
    }
};

class AyarlarBulut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 3, 14, 5));
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        bulut.store = d.get();
        bos_baslat::bitiriciAyarla([this] { ++bitis; });
    }
    void TearDown() override
    {
        bos_baslat::bitiriciAyarla({});
        saat::serbest();
    }
    std::unique_ptr<BulutHesabi> panel(KaliciKayit* kayit = nullptr)
    {
        auto p = std::make_unique<BulutHesabi>(&bulut, kayit);
        p->resize(900, 700);
        p->show();
        dongu();
        return p;
    }
    QStringList yazilar(QWidget* w)
    {
        dongu();
        QStringList s;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w))
                s << l->text();
        return s;
    }

    std::unique_ptr<DareStore> d;
    AppSettings a;
    SahteBulut bulut;
    int bitis = 0;
};

} // namespace

TEST_F(AyarlarBulut, AWrongPasswordKeepsTheFormARightOneSignsIn)
{
    auto p = panel();
    ASSERT_TRUE(p->girisFormu());
    QLineEdit* eposta = p->epostaKutusu()->satirAlani();
    QLineEdit* sifre = p->sifreKutusu()->satirAlani();
    EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
    shell_test::yaz(eposta, u" kule@ornek.com "_s);
    shell_test::yaz(sifre, u"yanlis"_s);
    p->girisDugmesi()->click();
    EXPECT_TRUE(p->mesgul());
    EXPECT_FALSE(p->girisDugmesi()->isEnabled());
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    EXPECT_EQ(p->mesajKutusu()->text(), u"E-posta ya da şifre yanlış.");
    EXPECT_TRUE(p->mesajKutusu()->isVisible());
    EXPECT_EQ(p->epostaKutusu()->satirAlani(), eposta) << "the form stays filled";
    EXPECT_EQ(eposta->text(), u" kule@ornek.com ");
    EXPECT_EQ(sifre->text(), u"yanlis");

    // The reset with an empty address still asks the link.
    shell_test::temizleVeYaz(eposta, QString());
    p->unuttumDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    EXPECT_EQ(bulut.cagrilar.last(), u"sifre:");
    EXPECT_EQ(p->mesajKutusu()->text(), u"E-posta adresini yaz.");

    shell_test::temizleVeYaz(eposta, u"kule@ornek.com"_s);
    shell_test::temizleVeYaz(sifre, u"gizli123"_s);
    p->girisDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    EXPECT_FALSE(p->girisFormu());
    EXPECT_TRUE(yazilar(p.get()).contains(u"kule@ornek.com"_s));
    EXPECT_EQ(p->yedekSatiri()->text(), u"Henüz yedeklenmedi");
    EXPECT_TRUE(bildirimler(p.get()).contains(u"Giriş yapıldı. Veri yedekleniyor."_s));
}

TEST_F(AyarlarBulut, BackupStateAndTheOwnerAppsChanges)
{
    bulut.girisYap(u"kule@ornek.com"_s);
    auto p = panel();
    bulut.yedekDurumu(true);
    EXPECT_EQ(p->yedekSatiri()->text(), u"Yedekleniyor…");
    EXPECT_FALSE(p->simdiYedekleDugmesi()->isEnabled());
    bulut.yedekDurumu(false, Tarih::yerel(2026, 3, 3, 9, 7));
    EXPECT_EQ(p->yedekSatiri()->text(), u"Son yedek: 03.03.2026 09:07");
    EXPECT_TRUE(p->simdiYedekleDugmesi()->isEnabled());

    bulut.degisiklikler({u"✓ Not kaydedildi"_s, u"✗ Fiyat değişikliği · yetki yok"_s});
    ASSERT_TRUE(p->degisiklikBasligi());
    EXPECT_TRUE(yazilar(p.get()).contains(u"✗ Fiyat değişikliği · yetki yok"_s));
    a.modulDegistir(Modul::yoneticiUygulamasi, false);
    p->yenile();
    EXPECT_EQ(p->degisiklikBasligi(), nullptr);
    EXPECT_FALSE(yazilar(p.get()).contains(u"✓ Not kaydedildi"_s));

    // Signing out asks first and then shows the form.
    {
        auto c = onayla();
        p->cikisDugmesi()->click();
    }
    EXPECT_TRUE(p->girisFormu());
    EXPECT_FALSE(bulut.girisYapildi());
}

TEST_F(AyarlarBulut, TheAccountsBackups)
{
    bulut.girisYap(u"kule@ornek.com"_s);
    auto p = panel();
    p->yedeklerDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    EXPECT_EQ(p->mesajKutusu()->text(), u"Bulut yedekleri alınamadı. İnternet bağlantısını kontrol et.");

    bulut.liste = QList<BulutYedegi>{{u"c1"_s, u"Mavi Köşe"_s, Tarih::yerel(2026, 3, 2, 23, 50), 3, true},
                                     {u"c2"_s, QString(), std::nullopt, 1, false}};
    p->yedeklerDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    QStringList adlar;
    for (QLabel* l : p->yedekAdlari())
        adlar << l->text();
    EXPECT_EQ(adlar, (QStringList{u"Dare (bu bilgisayar) · Mavi Köşe"_s, u"Dare"_s}));
    EXPECT_TRUE(yazilar(p.get()).contains(u"02.03.2026 23:50"_s));
    EXPECT_FALSE(p->mesajKutusu()->isVisible());
}

TEST_F(AyarlarBulut, BringingABackupBack)
{
    QTemporaryDir dir;
    auto kayit = kayitAc(dir.path(), *d, a);
    bulut.girisYap(u"kule@ornek.com"_s);
    bulut.liste = QList<BulutYedegi>{{u"c1"_s, u"Mavi Köşe"_s, Tarih::yerel(2026, 3, 2, 23, 50), 3, true}};
    auto p = panel(kayit.get());
    p->yedeklerDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !p->mesgul(); }));
    ASSERT_EQ(p->yukleDugmeleri().size(), 1);
    const QString dosya = kayit->yedekKlasoru() + u"/bulut_20260303_1405.json"_s;

    const auto geriYukle = [&] {
        QString soru;
        DialogCevabi c([&](QWidget* m) {
            for (QLabel* l : m->findChildren<QLabel*>())
                soru += l->text();
            qobject_cast<OnayDialog*>(m)->evetDugmesi()->click();
        });
        p->yukleDugmeleri()[0]->click();
        EXPECT_TRUE(c.acildi());
        EXPECT_TRUE(soru.contains(u"buluttaki yedeğin haline dönecek (dare · 02.03.2026 23:50)."_s)) << soru.toStdString();
        return bekle([&] { return !p->mesgul() || bitis > 0; });
    };

    // A download that fails, a document without its store, one whose store
    // does not build, a name the writing copy cannot take: each is told and
    // the program goes on saving, with no backup left behind.
    json::Object bozuk;
    bozuk["ayarlar"] = json::Object();
    json::Object kurulmaz;
    kurulmaz["dare"] = json::Object{{"masalar", 5}};
    const struct
    {
        std::optional<json::Object> belge;
        QString mesaj;
        bool klasorEngeli;
    } durumlar[] = {
        {std::nullopt, u"Yedek indirilemedi: parça okunamadı"_s, false},
        {bozuk, u"Yedek indirilemedi: yedek bozuk"_s, false},
        {kurulmaz, u"Yedek indirilemedi: bulut_20260303_1405.json okunamadı"_s, false},
        {json::Object{{"dare", DareStore::bos()->toJson()}}, u"Yedek indirilemedi: "_s, true},
    };
    for (const auto& c : durumlar) {
        bulut.belge = c.belge;
        const QString engel = dosya + u".yaziliyor/engel"_s;
        if (c.klasorEngeli)
            QDir().mkpath(engel);
        ASSERT_TRUE(geriYukle());
        EXPECT_EQ(bitis, 0) << c.mesaj.toStdString();
        EXPECT_TRUE(p->mesajKutusu()->text().startsWith(c.mesaj)) << p->mesajKutusu()->text().toStdString();
        EXPECT_TRUE(kayit->bagliMi());
        EXPECT_FALSE(QFileInfo(dosya).isFile()) << c.mesaj.toStdString();
        if (c.klasorEngeli)
            QDir(dosya + u".yaziliyor"_s).removeRecursively();
    }

    json::Object iyi;
    iyi["dare"] = DareStore::bos()->toJson();
    iyi["ayarlar"] = a.toJson();
    bulut.belge = iyi;
    ASSERT_TRUE(geriYukle());
    EXPECT_EQ(bitis, 1);
    EXPECT_TRUE(QFileInfo(dosya).isFile());
    EXPECT_FALSE(kayit->bagliMi());
    EXPECT_EQ(*dosya::oku(kayit->dosya()), json::yaz(json::Value(iyi)));
}

TEST(AyarlarBulutVekili, TheSignedOutLinkAnswersAsWithoutANetwork)
{
    // Every service at a port of this machine where nothing listens.
    const QString kapali = u"http://127.0.0.1:1"_s;
    Bulut b(QString(), {}, BulutAdresleri{kapali, kapali, kapali, u"p"_s, u"k"_s, u"d@e.f"_s, kapali, kapali});
    EXPECT_FALSE(b.girisYapildi());
    EXPECT_FALSE(b.bagli());
    std::vector<std::optional<QString>> cevaplar;
    const auto topla = [&](const std::optional<QString>& c) { cevaplar.push_back(c); };
    b._hesapIstegi(u"a@b.c"_s, u"123456"_s, topla);
    b.sifreSifirla(u"a@b.c"_s, topla);
    b.yedekle(true, topla);
    EXPECT_TRUE(cevaplar.empty()) << "answers come on the event loop";
    std::optional<QString> listeHatasi, indirmeHatasi;
    b.yedekler([&](const auto& l, const QString& h) {
        EXPECT_FALSE(l);
        listeHatasi = h;
    });
    b.indir({}, [&](const auto& belge, const QString& h) {
        EXPECT_FALSE(belge);
        indirmeHatasi = h;
    });
    ASSERT_TRUE(bekle([&] { return cevaplar.size() == 3 && indirmeHatasi; }));
    // The answer that needs no network comes before those that tried it.
    const std::vector<std::optional<QString>> beklenen{u"Bulut hesabına giriş yapılmadı."_s,
                                                       u"İnternete bağlanılamadı. Bağlantıyı kontrol edip tekrar dene."_s,
                                                       u"İnternete bağlanılamadı."_s};
    EXPECT_TRUE(std::is_permutation(cevaplar.begin(), cevaplar.end(), beklenen.begin(), beklenen.end()));
    EXPECT_EQ(listeHatasi, Bulut::baglantiYok);
    EXPECT_EQ(indirmeHatasi, Bulut::baglantiYok);
    EXPECT_FALSE(b.girisYapildi());
}
