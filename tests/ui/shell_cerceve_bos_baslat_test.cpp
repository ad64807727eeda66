// Starting the register empty: the dialog's checks, the new data document,
// the whole replacement on a temporary data folder, and the refusals.

#include "ortak/sahte_pencere.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/parcalar/islem_kapisi.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/baslangic/baslangic.h"
#include "platform/host_arayuzu.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/tema.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShellCerceveBosBaslat, EntryChecksInOrder)
{
    const struct
    {
        const char16_t *ad, *pin, *tekrar;
        std::optional<QString> hata;
    } durumlar[] = {
        {u"   ", u"4826", u"4826", u"Yöneticinin adını yaz."_s},
        {u"Ali", u"482", u"482", u"PIN 4-6 rakam olmalı."_s},
        {u"Ali", u"4826153", u"4826153", u"PIN 4-6 rakam olmalı."_s},
        {u"Ali", u"48a6", u"48a6", u"PIN 4-6 rakam olmalı."_s},
        {u"Ali", u"٤٨٢٦", u"٤٨٢٦", u"PIN 4-6 rakam olmalı."_s}, // digits, but not 0-9
        {u"Ali", u"4826", u"4827", u"PIN'ler aynı değil."_s},
        {u"Ali", u"1111", u"1111", u"Bu PIN çok kolay; başka bir PIN yaz."_s},
        {u"Ali", u"123456", u"123456", u"Bu PIN çok kolay; başka bir PIN yaz."_s},
        {u"Ali", u" 4826 ", u"4826", std::nullopt},
        {u"Ali", u"4444", u"4444", std::nullopt}, // not on the easy list
        {u"Ali", u"12345", u"12345", std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(bos_baslat::denetle(QString::fromUtf16(d.ad), QString::fromUtf16(d.pin), QString::fromUtf16(d.tekrar)),
                  d.hata)
            << QString::fromUtf16(d.pin).toStdString();
}

TEST(ShellCerceveBosBaslat, DialogStartsOnTheChoiceOfTheDataAndTrims)
{
    Tema::sifirla();
    BosBaslatPenceresi ornek(true);
    EXPECT_TRUE(ornek.sifirSecenegi()->isChecked());
    BosBaslatPenceresi gercek(false);
    EXPECT_TRUE(gercek.koruSecenegi()->isChecked());
    EXPECT_EQ(gercek.adKutusu()->metin(), u"Yönetici");

    gercek.show();
    gercek.pinKutusu()->satirAlani()->setText(u"777"_s);
    gercek.gonder();
    EXPECT_EQ(gercek.hataSatiri()->text(), u"PIN 4-6 rakam olmalı.");
    EXPECT_FALSE(gercek.secim());
    gercek.adKutusu()->satirAlani()->setText(u"  Aylin "_s);
    gercek.pinKutusu()->satirAlani()->setText(u" 482615"_s);
    gercek.tekrarKutusu()->satirAlani()->setText(u"482615"_s);
    gercek.gonder();
    ASSERT_TRUE(gercek.secim());
    EXPECT_TRUE(gercek.secim()->kurulumuKoru);
    EXPECT_EQ(gercek.secim()->yoneticiAdi, u"Aylin");
    EXPECT_EQ(gercek.secim()->pin, u"482615");
}

TEST(ShellCerceveBosBaslat, DocumentKeepsSetupOrStartsFromScratch)
{
    auto d = DareStore::demo();
    AppSettings a;
    a.isletmeAdi = u"Kule Oyun"_s;
    d->ayarlar = &a;

    const json::Object koru = bos_baslat::baslangicBelgesi(*d, a, {true, u"Aylin"_s, u"482615"_s});
    EXPECT_EQ(json::jStr(json::Okuyucu(koru)["program"]), u"zelvanto PS Dare");
    auto yeni = DareStore::fromJson(json::Okuyucu(koru)["dare"].as_object());
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->masalar.size(), d->masalar.size());
    for (const Product& p : yeni->urunler)
        EXPECT_EQ(p.stok, 0) << p.name.toStdString();
    EXPECT_FALSE(yeni->ornekVeri);
    EXPECT_TRUE(yeni->musteriler.isEmpty());

    AppSettings okunan;
    okunan.yukle(json::Okuyucu(koru)["ayarlar"].as_object());
    ASSERT_EQ(okunan.kullanicilar.size(), 1);
    const Kullanici& y = okunan.kullanicilar.first();
    EXPECT_EQ(y.id, u"u1");
    EXPECT_EQ(y.ad, u"Aylin");
    EXPECT_EQ(y.rol, Rol::yonetici);
    EXPECT_TRUE(y.pinDogru(u"482615"_s));
    EXPECT_EQ(okunan.secili.id, u"u1");
    EXPECT_EQ(okunan.isletmeAdi, u"Kule Oyun");

    const json::Object sifir = bos_baslat::baslangicBelgesi(*d, a, {false, u"Aylin"_s, u"482615"_s});
    auto bos = DareStore::fromJson(json::Okuyucu(sifir)["dare"].as_object());
    ASSERT_TRUE(bos);
    QStringList adlar;
    for (const Station& s : bos->masalar)
        adlar << s.name + u'/' + s.psType + u'/' + s.alan;
    EXPECT_EQ(adlar, (QStringList{u"PS 1/PS5/Ana salon"_s, u"PS 2/PS5/Ana salon"_s, u"PS 3/PS5/Ana salon"_s,
                                  u"PS 4/PS5/Ana salon"_s}));
    EXPECT_TRUE(bos->urunler.isEmpty());
}

TEST(ShellCerceveBosBaslat, ReplacesTheDataFileOnATemporaryFolder)
{
    QTemporaryDir dir;
    auto kayit = KaliciKayit::ac(dir.path());
    ASSERT_TRUE(kayit);
    auto d = DareStore::demo();
    AppSettings a;
    d->ayarlar = &a;
    KayitKaynaklari k;
    k.dare = d.get();
    k.ayarlar = &a;
    k.kisayollar = &a.kisayollar;
    DareStore* dp = d.get();
    AppSettings* ap = &a;
    k.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
    k.ayarlarMetni = [ap] { return json::yaz(json::Value(ap->toJson())); };
    kayit->bagla(std::move(k));

    std::optional<bos_baslat::Sonuc> sonuc;
    bos_baslat::uygula(*d, a, *kayit, {false, u"Aylin"_s, u"482615"_s},
                       [&](const bos_baslat::Sonuc& s) { sonuc = s; });
    QElapsedTimer t;
    t.start();
    while (!sonuc && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(sonuc);
    ASSERT_EQ(sonuc->hata, std::nullopt);

    const QStringList yedekler = QDir(kayit->yedekKlasoru()).entryList(QDir::Files);
    EXPECT_EQ(yedekler.filter(QRegularExpression(u"^elle_.*\\.json$"_s)).size(), 1) << yedekler.join(u' ').toStdString();
    EXPECT_EQ(yedekler.filter(QRegularExpression(u"^bos_baslangic_\\d+\\.json$"_s)).size(), 1);
    EXPECT_TRUE(QFile::exists(kayit->geriDonusOncesi()));

    // Nothing the running program does reaches the data file any more.
    IslemKapisi::olayEkle(*d, u"test"_s, u"kapanıştan önce"_s);
    Q_EMIT d->degisti();
    QElapsedTimer bekle;
    bekle.start();
    while (bekle.elapsed() < KaliciKayit::debounceMs + 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // The next start reads the new register.
    auto yeniKayit = KaliciKayit::ac(dir.path());
    std::unique_ptr<DareStore> okunan;
    const auto y = yeniKayit->yukle([&](const json::Object& dare) {
        okunan = DareStore::fromJson(dare);
        return bool(okunan);
    });
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.json");
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->masalar.size(), 4);
    EXPECT_FALSE(okunan->ornekVeri);
    AppSettings sonraki;
    sonraki.yukle(json::Okuyucu(y->belge)["ayarlar"].as_object());
    ASSERT_EQ(sonraki.kullanicilar.size(), 1);
    EXPECT_EQ(sonraki.secili.ad, u"Aylin");
}

TEST(ShellCerceveBosBaslat, RefusalsLeaveEverythingAsItWas)
{
    Tema::sifirla();
    auto d = DareStore::demo();
    AppSettings a;
    d->ayarlar = &a;
    QWidget w;
    w.show();

    d->ornekVeri = false;
    a.secili = a.kullanicilar[1]; // a cashier
    ASSERT_NE(a.secili.rol, Rol::yonetici);
    bos_baslat::kasayiBosBaslat(&w, *d, a);
    EXPECT_EQ(BildirimKutusu::pencereninki(&w)->gorunen(), u"Kasayı yalnız yönetici boş başlatabilir.");

    // With sample data anyone may; here there is no keeper to write with.
    d->ornekVeri = true;
    QWidget w2;
    w2.show();
    bos_baslat::kasayiBosBaslat(&w2, *d, a);
    EXPECT_EQ(BildirimKutusu::pencereninki(&w2)->gorunen(), u"Kayıt klasörüne ulaşılamadı; kasa boş başlatılamaz.");
}

// The whole road from the sample-data notice: dialog, backup, start file,
// replaced data file, the closing message, the end of the program. The
// login entry the start writes goes into the test run's own configuration
// folder, never into the one of the user who runs the tests.
TEST(ShellCerceveBosBaslat, WholeFlowEndsTheProgramWithTheNewDataInPlace)
{
    Tema::sifirla();
    const QString girdi = u"/autostart/zelvanto-dare.desktop"_s;
    const QFileInfo kullanicininki(qEnvironmentVariable("DARE_TEST_GERCEK_AYAR") + girdi);
    const bool vardi = kullanicininki.exists();
    const QDateTime degisimi = kullanicininki.lastModified();
    QTemporaryDir dir;
    SahtePencere pencere({.gorunur = true});
    bool bitti = false;
    QString kapanisMetni;
    {
        Baslangic b(pencere, dir.path());
        b.calistir();
        ASSERT_NE(program::kaliciKayit(), nullptr);
        ASSERT_TRUE(b.dare()->ornekVeri);
        bos_baslat::bitiriciAyarla([&] { bitti = true; });

        QTimer bekci;
        bekci.setInterval(20);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* p = qobject_cast<BosBaslatPenceresi*>(m)) {
                p->adKutusu()->satirAlani()->setText(u"Aylin"_s);
                p->pinKutusu()->satirAlani()->setText(u"482615"_s);
                p->tekrarKutusu()->satirAlani()->setText(u"482615"_s);
                p->gonder();
            } else if (m && m->windowTitle() == u"Dare boş başlatıldı"_s) {
                for (QLabel* l : m->findChildren<QLabel*>())
                    kapanisMetni += l->text();
                static_cast<QDialog*>(m)->accept();
            }
        });
        bekci.start();
        bos_baslat::kasayiBosBaslat(pencere.pencere(), *b.dare(), *b.ayarlar());
        QElapsedTimer t;
        t.start();
        while (!bitti && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bekci.stop();
    }
    bos_baslat::bitiriciAyarla({});
    ASSERT_TRUE(bitti);
    EXPECT_TRUE(kapanisMetni.contains(u"Program kapanacak. Yeniden açınca kasa boş gelir.\n\nYönetici: Aylin\nPIN: yeni yazdığın PIN"_s))
        << kapanisMetni.toStdString();
    EXPECT_FALSE(kapanisMetni.contains(u"482615"_s));

    // The next start: the empty register with its one manager, and the
    // heartbeat tells of a closed program.
    QFile canli(QDir(dir.path()).filePath(u"canli.txt"_s));
    ASSERT_TRUE(canli.open(QIODevice::ReadOnly));
    EXPECT_TRUE(canli.readAll().trimmed().endsWith("kapandi"));
    SahtePencere ikinci;
    Baslangic sonraki(ikinci, dir.path());
    sonraki.calistir();
    EXPECT_FALSE(sonraki.dare()->ornekVeri);
    EXPECT_EQ(sonraki.dare()->masalar.size(), 4);
    ASSERT_EQ(sonraki.ayarlar()->kullanicilar.size(), 1);
    EXPECT_EQ(sonraki.ayarlar()->secili.ad, u"Aylin");
    const QStringList yedekler = QDir(QDir(dir.path()).filePath(u"yedekler"_s)).entryList(QDir::Files);
    EXPECT_EQ(yedekler.filter(QRegularExpression(u"^elle_"_s)).size(), 1);
    EXPECT_EQ(yedekler.filter(QRegularExpression(u"^bos_baslangic_"_s)).size(), 1);

    const QString ev = qEnvironmentVariable("DARE_TEST_EVI");
    ASSERT_FALSE(ev.isEmpty());
    EXPECT_EQ(QDir::homePath(), ev);
    QFile buradaki(ev + u"/.config"_s + girdi);
    ASSERT_TRUE(buradaki.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(buradaki.readAll()).contains(QCoreApplication::applicationFilePath()));
    QFileInfo sonra(kullanicininki.filePath());
    EXPECT_FALSE(sonra.filePath().startsWith(ev));
    EXPECT_EQ(sonra.exists(), vardi);
    EXPECT_EQ(sonra.lastModified(), degisimi);
}
