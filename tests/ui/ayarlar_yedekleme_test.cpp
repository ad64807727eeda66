// The backups section on a temporary data folder: the list, a manual backup,
// going back to a backup (the end through a stand-in), the failures that
// must be told and must not end the program; and the version panel.

#include "ayarlar_yardim.h"

#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/parcalar/islem_kapisi.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/ayarlar/ek_dare_paneli.h"
#include "features/ayarlar/yedekleme.h"
#include "features/shell/tema.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class AyarlarYedekleme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 3, 14, 5));
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        kayit = kayitAc(dir.path(), *d, a);
        ASSERT_TRUE(kayit);
        bos_baslat::bitiriciAyarla([this] { ++bitis; });
        k.kayit = kayit.get();
    }
    void TearDown() override
    {
        bos_baslat::bitiriciAyarla({});
        saat::serbest();
    }

    std::unique_ptr<AyarlarScreen> ac()
    {
        auto e = std::make_unique<AyarlarScreen>(*d, a, k);
        e->resize(1200, 900);
        e->show();
        e->bolumSec(6);
        dongu();
        return e;
    }
    static Yedekleme* y(AyarlarScreen& e) { return qobject_cast<YedeklemeBolumu*>(e.bolum())->yedekleme(); }
    // A backup file with a given age in minutes.
    QString yedekYaz(const QString& ad, int dakikaOnce, const std::string& icerik)
    {
        QDir().mkpath(kayit->yedekKlasoru());
        const QString yol = kayit->yedekKlasoru() + u'/' + ad;
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik.data(), qint64(icerik.size()));
        f.flush();
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60LL * dakikaOnce),
                                  QFileDevice::FileModificationTime));
        f.close();
        return yol;
    }
    std::string gecerliBelge()
    {
        json::Object o;
        o["dare"] = DareStore::bos()->toJson();
        o["ayarlar"] = a.toJson();
        return json::yaz(json::Value(o));
    }

    QTemporaryDir dir;
    std::unique_ptr<DareStore> d;
    AppSettings a;
    std::unique_ptr<KaliciKayit> kayit;
    AyarlarKaynaklari k;
    int bitis = 0;
};

QStringList adlar(Yedekleme* y)
{
    QStringList s;
    for (QLabel* l : y->dosyaAdlari())
        s << l->text();
    return s;
}

} // namespace

// The last section is the secondary registers' panel, on this run's server.
TEST_F(AyarlarYedekleme, TheLastSectionIsTheSecondaryRegistersPanel)
{
    auto e = ac();
    e->bolumSec(7);
    dongu();
    auto* p = qobject_cast<EkDarePaneli*>(e->bolum());
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->ekKasaYapDugmesi(), nullptr);
}

TEST_F(AyarlarYedekleme, TheFifteenNewestJsonFilesAndAManualBackupOnTop)
{
    for (int i = 0; i < 20; ++i)
        yedekYaz(u"2026-02-%1.json"_s.arg(i + 1, 2, 10, QChar(u'0')), 100 + (20 - i) * 60, "{}");
    yedekYaz(u"not.txt"_s, 1, "x");
    QDir().mkpath(kayit->yedekKlasoru() + u"/klasor.json"_s);
    auto e = ac();
    QStringList beklenen;
    for (int i = 19; i >= 5; --i)
        beklenen << u"2026-02-%1.json"_s.arg(i + 1, 2, 10, QChar(u'0'));
    EXPECT_EQ(adlar(y(*e)), beklenen);

    y(*e)->yedekAlDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !bildirimler(e.get()).isEmpty(); }));
    const QString yol = kayit->yedekKlasoru() + u"/elle_2026-03-03_1405.json"_s;
    EXPECT_EQ(bildirimler(e.get()), QStringList{u"Yedek alındı: "_s + yol});
    ASSERT_FALSE(adlar(y(*e)).isEmpty());
    EXPECT_EQ(adlar(y(*e)).first(), u"elle_2026-03-03_1405.json");
    EXPECT_EQ(adlar(y(*e)).size(), 15);
}

TEST_F(AyarlarYedekleme, AFailedManualBackupIsTold)
{
    auto e = ac();
    // The writing copy of the backup cannot be made: a folder holds its name.
    QDir().mkpath(kayit->yedekKlasoru() + u"/elle_2026-03-03_1405.json.yaziliyor/engel"_s);
    IslemKapisi::olayEkle(*d, u"test"_s, u"yedekten önce"_s);
    y(*e)->yedekAlDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return !bildirimler(e.get()).isEmpty(); }));
    const QStringList b = bildirimler(e.get());
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].startsWith(u"Yedek alınamadı: "_s)) << b[0].toStdString();
    EXPECT_TRUE(y(*e)->yedekAlDugmesi()->isEnabled());
}

TEST_F(AyarlarYedekleme, GoingBackEndsOnlyAfterARestoreThatWorked)
{
    const QString bozuk = yedekYaz(u"bozuk.json"_s, 10, "{\"dare\":");
    const QString iyi = yedekYaz(u"iyi.json"_s, 20, gecerliBelge());
    auto e = ac();
    ASSERT_EQ(adlar(y(*e)), (QStringList{u"bozuk.json"_s, u"iyi.json"_s}));
    for (QPushButton* b : y(*e)->donDugmeleri())
        EXPECT_TRUE(b->isEnabled());

    {
        auto c = onayla();
        y(*e)->donDugmeleri()[0]->click();
        ASSERT_TRUE(c->acildi());
    }
    EXPECT_EQ(bitis, 0);
    const QStringList b = bildirimler(e.get());
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].startsWith(u"Yedeğe dönülemedi: bozuk.json"_s)) << b[0].toStdString();
    EXPECT_TRUE(kayit->bagliMi()) << "the program keeps saving";

    {
        auto c = onayla(false);
        y(*e)->donDugmeleri()[1]->click();
    }
    EXPECT_EQ(bitis, 0) << "not confirmed";
    {
        auto c = onayla();
        y(*e)->donDugmeleri()[1]->click();
    }
    EXPECT_EQ(bitis, 1);
    EXPECT_FALSE(kayit->bagliMi());
    EXPECT_TRUE(QFile::exists(kayit->geriDonusOncesi()));
    EXPECT_EQ(*dosya::oku(kayit->dosya()), gecerliBelge());
}

TEST_F(AyarlarYedekleme, OnlyAManagerGoesBack)
{
    yedekYaz(u"iyi.json"_s, 20, gecerliBelge());
    kasiyerYap(a);
    auto e = ac();
    ASSERT_EQ(y(*e)->donDugmeleri().size(), 1);
    EXPECT_FALSE(y(*e)->donDugmeleri()[0]->isEnabled());
}

TEST_F(AyarlarYedekleme, WithoutAKeeper)
{
    k.kayit = nullptr;
    auto e = ac();
    QStringList yazilar;
    for (QLabel* l : e->bolum()->findChildren<QLabel*>())
        yazilar << l->text();
    EXPECT_TRUE(yazilar.contains(u"Kayıt klasörüne ulaşılamadı; veriler bu açılışta kaydedilmiyor."_s));
}

// --- version ---------------------------------------------------------------------

namespace {

class SahteIzleme final : public Izleme
{
public:
    std::optional<YeniSurum> yeni;
    std::optional<QString> hata;
    std::function<void(const QString&)> surumBekleyen;

    void kuruluSurum(std::function<void(const QString&)> bitince) override { surumBekleyen = std::move(bitince); }
    void guncellemeDenetle(DenetimBitince bitince) override
    {
        QTimer::singleShot(0, this, [this, bitince] { bitince(yeni, hata); });
    }
};

} // namespace

TEST(AyarlarSurum, InstalledVersionCheckAndDownload)
{
    Tema::sifirla();
    SahteIzleme iz;
    QStringList acilan;
    SurumPaneli p(&iz, [&](const QString& adres) {
        acilan << adres;
        return true;
    });
    p.show();
    EXPECT_EQ(p.surumYazisi()->text(), u"Kurulu sürüm: …");
    ASSERT_TRUE(iz.surumBekleyen);
    iz.surumBekleyen(Izleme::surumKismi(u"1.4.0+g1a2b"_s));
    EXPECT_EQ(p.surumYazisi()->text(), u"Kurulu sürüm: 1.4.0");

    const struct
    {
        std::optional<YeniSurum> yeni;
        std::optional<QString> hata;
        QString mesaj;
        bool dugme;
    } durumlar[] = {
        {std::nullopt, std::nullopt, u"Program güncel."_s, false},
        {std::nullopt, Izleme::baglantiYok, Izleme::baglantiYok, false},
        {YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir/dare.msix"_s}, std::nullopt, u"Yeni sürüm var: 1.5.0."_s,
         true},
        {YeniSurum{u"1.5.0"_s, QString()}, std::nullopt, u"Yeni sürüm var: 1.5.0."_s, false},
    };
    for (const auto& c : durumlar) {
        iz.yeni = c.yeni;
        iz.hata = c.hata;
        p.denetleDugmesi()->click();
        EXPECT_FALSE(p.denetleDugmesi()->isEnabled()) << "while checking";
        ASSERT_TRUE(bekle([&] { return p.denetleDugmesi()->isEnabled(); }));
        EXPECT_EQ(p.mesajYazisi()->text(), c.mesaj);
        EXPECT_EQ(p.indirDugmesi()->isVisible(), c.dugme) << c.mesaj.toStdString();
    }
    iz.yeni = YeniSurum{u"1.5.0"_s, u"https://zelvanto.com/indir/dare.msix"_s};
    iz.hata.reset();
    p.denetleDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return p.indirDugmesi()->isVisible(); }));
    EXPECT_EQ(p.indirDugmesi()->text(), u"1.5.0 sürümünü indir");
    p.indirDugmesi()->click();
    EXPECT_EQ(acilan, QStringList{u"https://zelvanto.com/indir/dare.msix"_s});

    // Only a secure address or the store's own page is ever opened.
    for (const QString& adres : {u"http://zelvanto.com/dare.msix"_s, u"ms-windows-store://home"_s,
                                 u"cmd /c start calc"_s, u"file:///C:/Windows/System32/calc.exe"_s}) {
        iz.yeni = YeniSurum{u"1.5.0"_s, adres};
        p.denetleDugmesi()->click();
        ASSERT_TRUE(bekle([&] { return p.denetleDugmesi()->isEnabled(); }));
        EXPECT_FALSE(p.indir()) << adres.toStdString();
    }
    iz.yeni = YeniSurum{u"1.5.0"_s, izleme::magazaGuncellemeleri};
    p.denetleDugmesi()->click();
    ASSERT_TRUE(bekle([&] { return p.denetleDugmesi()->isEnabled(); }));
    EXPECT_TRUE(p.indir());
    EXPECT_EQ(acilan.size(), 2);
}

TEST(AyarlarSurum, TheProgramsOpenerTakesNothingButAnUpdateAddress)
{
    // Refusals only: nothing is handed to the desktop here.
    const auto ac = AyarlarKaynaklari::program().guncellemeAc;
    for (const QString& adres : {u"http://zelvanto.com/dare.msix"_s, u"https://"_s, u"https:// bos"_s,
                                 u"ms-windows-store://home"_s, u"\"https://x\" & calc"_s})
        EXPECT_FALSE(ac(adres)) << adres.toStdString();
}

TEST(AyarlarSurum, StandInsAnswerAsWithoutANetwork)
{
    Izleme iz;
    std::optional<std::pair<std::optional<YeniSurum>, std::optional<QString>>> sonuc;
    iz.guncellemeDenetle([&](const std::optional<YeniSurum>& y, const std::optional<QString>& h) { sonuc.emplace(y, h); });
    EXPECT_FALSE(sonuc) << "the answer comes on the event loop";
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_FALSE(sonuc->first);
    EXPECT_EQ(sonuc->second, u"İnternete bağlanılamadı. Bağlantını kontrol edip yeniden dene.");
    QString surum;
    iz.kuruluSurum([&](const QString& s) { surum = s; });
    ASSERT_TRUE(bekle([&] { return !surum.isEmpty(); }));
    EXPECT_FALSE(surum.contains(u'+'));

    const struct { QString adres; bool gecerli; } adresler[] = {
        {u"https://zelvanto.com/x"_s, true}, {izleme::magazaGuncellemeleri, true}, {u"http://zelvanto.com"_s, false},
        {u"ms-windows-store://downloadsandupdates/x"_s, false}, {u"HTTPS://x"_s, false}};
    for (const auto& c : adresler)
        EXPECT_EQ(izleme::guncellemeAdresiGecerli(c.adres), c.gecerli) << c.adres.toStdString();
}
