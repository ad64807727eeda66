// The Excel page: saving the workbook and the templates under the chosen
// name, a cancelled dialog, a failed write that leaves the old file whole,
// the import through its preview, an unreadable file, and the page's own
// period.

#include "stok_yardimci.h"

#include "data/excel_aktarim.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/excel/dosya_penceresi.h"
#include "features/excel/excel_aktarimi.h"
#include "features/excel/excel_screen.h"
#include "features/excel/onizleme_penceresi.h"
#include "features/shell/aralik_secici.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace stok_test;
using namespace excel_aktarim;

namespace {

// Answers the dialogs from a list; an empty answer is a cancel.
class SahteDosyaPenceresi final : public DosyaPenceresi
{
public:
    QString acilacak(QWidget*) override
    {
        ++acilan;
        return yanitlar.isEmpty() ? QString() : yanitlar.takeFirst();
    }
    QString kaydedilecek(QWidget*, const QString& onerilenAd) override
    {
        onerilenler << onerilenAd;
        return yanitlar.isEmpty() ? QString() : yanitlar.takeFirst();
    }

    QStringList yanitlar;
    QStringList onerilenler;
    int acilan = 0;
};

class ExcelEkranTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        ASSERT_TRUE(klasor.isValid());
        dosya = std::make_shared<SahteDosyaPenceresi>();
    }

    ExcelScreen* ac() { return ekran = goster(new ExcelScreen(*d, dosya)); }

    QString yol(const QString& ad) const { return QDir(klasor.path()).filePath(ad); }

    QString yaz(const QString& ad, const QByteArray& bayt) const
    {
        QFile f(yol(ad));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bayt);
        return f.fileName();
    }

    QByteArray oku(const QString& ad) const
    {
        QFile f(yol(ad));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString tekBildirim() const
    {
        const QStringList l = bildirimler();
        EXPECT_EQ(l.size(), 1) << l.join(u" / "_s).toStdString();
        return l.value(0);
    }

    // Clicks and lets a file chosen by it be read to the end.
    void tikla(QPushButton* b)
    {
        ASSERT_TRUE(b);
        b->click();
        bekle();
        okunmasiniBekle();
    }

    void okunmasiniBekle()
    {
        QElapsedTimer gecen;
        gecen.start();
        while (ekran && (ekran->okuyor() || ekran->aktariyor()) && gecen.elapsed() < 10000)
            bekle();
        bekle();
    }

    QTemporaryDir klasor;
    std::shared_ptr<SahteDosyaPenceresi> dosya;
    ExcelScreen* ekran = nullptr;
};

} // namespace

TEST_F(ExcelEkranTest, KayitAdlari)
{
    ac();
    const struct
    {
        QString secilen;
        QString dosya;
    } durumlar[] = {
        {u"rapor"_s, u"rapor.xlsx"_s},
        {u"Rapor.XLSX"_s, u"Rapor.XLSX"_s},
        {u"ay.sonu"_s, u"ay.sonu.xlsx"_s},
    };
    for (const auto& dr : durumlar) {
        dosya->yanitlar = {yol(dr.secilen)};
        tikla(ekran->kaydetDugmesi());
        EXPECT_TRUE(QFile::exists(yol(dr.dosya))) << dr.dosya.toStdString();
        EXPECT_EQ(tekBildirim(), u"Excel dosyası kaydedildi."_s);
        BildirimKutusu::pencereninki(pencere.get())->deleteLater();
        bekle();
    }
    EXPECT_EQ(dosya->onerilenler.value(0), u"zelvanto_rapor.xlsx"_s);
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files).size(), 3);

    // The saved report reads back: its first sheet is the bills.
    OkunanSatirlar s;
    ASSERT_EQ(excelOku(oku(u"rapor.xlsx"_s), s), std::nullopt);
    EXPECT_EQ(s.value(0).value(0).metin, u"Kapanış"_s);

    // A template, under its own name.
    dosya->yanitlar = {yol(u"urun_ornek.xlsx"_s)};
    tikla(ekran->sablonDugmesi(ExcelTuru::urun));
    EXPECT_EQ(dosya->onerilenler.last(), u"urun_ornek.xlsx"_s);
    ASSERT_EQ(excelOku(oku(u"urun_ornek.xlsx"_s), s), std::nullopt);
    EXPECT_EQ(s.size(), 1);
}

TEST_F(ExcelEkranTest, VazgecilenPencereSessizBiter)
{
    ac();
    tikla(ekran->kaydetDugmesi());
    // From the keyboard: Tab from the save button reaches the first
    // template, then the first import; Space works each.
    ekran->kaydetDugmesi()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ekran->sablonDugmesi(ExcelTuru::urun));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ekran->secDugmesi(ExcelTuru::urun));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    bekle();
    EXPECT_EQ(dosya->onerilenler.size(), 1);
    EXPECT_EQ(dosya->acilan, 1);
    EXPECT_TRUE(bildirimler().isEmpty());
    EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExcelEkranTest, YazilamayanDosyaEskisiniBozmaz)
{
    yaz(u"rapor.xlsx"_s, "eski rapor");
    const QByteArray kitap = *excelYaz(excelSayfalari(*d, Tarih::yerel(2026, 3, 1), Tarih::yerel(2026, 4, 1)));
    // Files may grow no larger than a few hundred bytes: the workbook does
    // not fit, and the write fails part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit eski{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
    rlimit dar = eski;
    dar.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &dar), 0);
    const std::optional<QString> hata = ExcelScreen::dosyayaYaz(yol(u"rapor.xlsx"_s), kitap);
    setrlimit(RLIMIT_FSIZE, &eski);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_TRUE(hata);
    EXPECT_EQ(oku(u"rapor.xlsx"_s), QByteArray("eski rapor"));
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"rapor.xlsx"_s});

    // Through the page: a folder that is not there.
    ac();
    dosya->yanitlar = {yol(u"yok/rapor.xlsx"_s)};
    tikla(ekran->kaydetDugmesi());
    EXPECT_TRUE(tekBildirim().startsWith(u"Dosya kaydedilemedi: "_s)) << bildirimler().join(u' ').toStdString();

    // Written whole, it replaces the old file.
    BildirimKutusu::pencereninki(pencere.get())->deleteLater();
    bekle();
    EXPECT_EQ(ExcelScreen::dosyayaYaz(yol(u"rapor.xlsx"_s), kitap), std::nullopt);
    EXPECT_EQ(oku(u"rapor.xlsx"_s), kitap);
}

TEST_F(ExcelEkranTest, OnizlemeVeIceAktarma)
{
    ac();
    Sayfalar s;
    s.insert(u"Ürünler"_s, {{u"Ad"_s, u"Fiyat"_s, u"Barkod"_s},
                            {u"Simit"_s, 12.5, u"700"_s},
                            {u"Kola"_s, qint64(50), QString()},
                            {u"Ayran"_s, u"1.250"_s, QString()},
                            {u"Gofret"_s, qint64(8), u"700"_s}});
    dosya->yanitlar = {yaz(u"urunler.xlsx"_s, *excelYaz(s))};
    QStringList satirlar, hatalar;
    bool acik = false;
    dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
        satirlar = p->satirlar();
        hatalar = p->hataSatirlari();
        acik = p->iceAktarDugmesi()->isEnabled();
        EXPECT_EQ(p->windowTitle(), u"Ürünler · önizleme"_s);
        p->iceAktarDugmesi()->click();
    });
    tikla(ekran->secDugmesi(ExcelTuru::urun));
    EXPECT_EQ(satirlar, (QStringList{u"1 yeni kayıt eklenecek."_s, u"1 kayıt güncellenecek."_s,
                                     u"Var olan ürünlerin stoğu değişmez; stok için sayım yap."_s,
                                     u"2 satırda hata var, bunlar alınmayacak:"_s}));
    EXPECT_EQ(hatalar, (QStringList{u"Satır 4: Ayran: fiyat okunamadı."_s,
                                    u"Satır 5: Gofret: barkod \"Simit\" ürününde kayıtlı."_s}));
    EXPECT_TRUE(acik);
    EXPECT_EQ(tekBildirim(), u"2 kayıt alındı."_s);
    EXPECT_EQ(p(u"kola"_s)->price, 5000);
    EXPECT_EQ(p(u"kola"_s)->stok, 48);
    const auto simit = std::find_if(d->urunler.begin(), d->urunler.end(), [](const Product& u) { return u.name == u"Simit"_s; });
    ASSERT_NE(simit, d->urunler.end());
    EXPECT_EQ(simit->price, 1250);
    EXPECT_EQ(d->urunler.size(), 7);
}

// A sheet of many rows whose prices cannot be read: the preview counts
// every error but lists only the first ones, then how many more there are.
TEST_F(ExcelEkranTest, OnizlemeIlkHatalariVeKalaninSayisiniGosterir)
{
    ac();
    // The first 200 rows are listed.
    const int sinir = 200;
    const struct
    {
        int hata;
        QString son;
    } durumlar[] = {
        {3, u"Satır 4: Ürün 3: fiyat okunamadı."_s},
        {sinir, u"Satır "_s + QString::number(sinir + 1) + u": Ürün "_s + QString::number(sinir) + u": fiyat okunamadı."_s},
        {sinir + 1, u"ve 1 hata daha"_s},
        {5000, u"ve "_s + QString::number(5000 - sinir) + u" hata daha"_s},
    };
    for (const auto& dr : durumlar) {
        SCOPED_TRACE(dr.hata);
        Sayfalar s;
        QList<Satir>& satirlar = s[u"Ürünler"_s];
        satirlar.append({u"Ad"_s, u"Fiyat"_s});
        for (int i = 1; i <= dr.hata; ++i)
            satirlar.append({u"Ürün "_s + QString::number(i), u"12,5 lira"_s});
        satirlar.append({u"Simitçi simidi"_s, u"12,50"_s});
        dosya->yanitlar = {yaz(u"hatali.xlsx"_s, *excelYaz(s))};
        QStringList ozet, hatalar;
        int yukseklik = 0;
        dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
            ozet = p->satirlar();
            hatalar = p->hataSatirlari();
            yukseklik = p->hataListesi()->height();
            p->vazgecDugmesi()->click();
        });
        tikla(ekran->secDugmesi(ExcelTuru::urun));
        EXPECT_EQ(ozet, (QStringList{u"1 yeni kayıt eklenecek."_s,
                                     QString::number(dr.hata) + u" satırda hata var, bunlar alınmayacak:"_s}));
        ASSERT_EQ(hatalar.size(), std::min(dr.hata, sinir) + (dr.hata > sinir ? 1 : 0));
        EXPECT_EQ(hatalar.first(), u"Satır 2: Ürün 1: fiyat okunamadı."_s);
        EXPECT_EQ(hatalar.last(), dr.son);
        if (dr.hata > sinir) {
            EXPECT_EQ(hatalar[sinir - 1], u"Satır "_s + QString::number(sinir + 1) + u": Ürün "_s
                                              + QString::number(sinir) + u": fiyat okunamadı."_s);
        }
        EXPECT_LE(yukseklik, OnizlemePenceresi::hataListesiBoyu);
    }
    EXPECT_EQ(d->urunler.size(), 6);
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(ExcelEkranTest, MagazaninReddiSayilmazSoylenir)
{
    ac();
    Sayfalar s;
    s.insert(u"Ürünler"_s, {{u"Ad"_s, u"Fiyat"_s, u"Barkod"_s}, {u"Simit"_s, 12.5, u"700"_s}, {u"Poğaça"_s, qint64(15), QString()}});
    dosya->yanitlar = {yaz(u"urunler.xlsx"_s, *excelYaz(s))};
    dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
        // While the preview is open the code goes to Su.
        Product su = *DareIslemleri::urun(*d, u"su"_s);
        su.barkod += u",700"_s;
        d->urunler[1] = su;
        p->iceAktarDugmesi()->click();
    });
    tikla(ekran->secDugmesi(ExcelTuru::urun));
    EXPECT_EQ(tekBildirim(), u"1 kayıt alındı. 1 satır alınamadı: Satır 2: Bu barkod \"Su\" ürününde kayıtlı."_s);
    EXPECT_EQ(d->urunler.size(), 7);
}

TEST_F(ExcelEkranTest, SablonOlduguGibiAlinamaz)
{
    ac();
    dosya->yanitlar = {yaz(u"masa_ornek.xlsx"_s, *excelYaz(sablon(ExcelTuru::masa)))};
    QStringList satirlar;
    bool acik = true;
    dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
        satirlar = p->satirlar();
        acik = p->iceAktarDugmesi()->isEnabled();
        // Nothing to take: Enter leaves as Escape does.
        EXPECT_TRUE(p->vazgecDugmesi()->isDefault());
        QTest::keyClick(p, Qt::Key_Escape);
    });
    const qsizetype once = d->masalar.size();
    tikla(ekran->secDugmesi(ExcelTuru::masa));
    EXPECT_EQ(satirlar, QStringList{u"0 yeni kayıt eklenecek."_s});
    EXPECT_FALSE(acik);
    EXPECT_EQ(d->masalar.size(), once);
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(ExcelEkranTest, OkunamayanDosya)
{
    ac();
    const struct
    {
        QString dosya;
        QString bildirim;
    } durumlar[] = {
        {yaz(u"liste.csv"_s, "Ad;Fiyat\n"), u"Dosya okunamadı. Dosyanın .xlsx olduğundan emin ol. (zip arşivi değil)"_s},
        {yol(u"olmayan.xlsx"_s), QString()},
    };
    for (const auto& dr : durumlar) {
        dosya->yanitlar = {dr.dosya};
        tikla(ekran->secDugmesi(ExcelTuru::urun));
        const QString b = tekBildirim();
        if (dr.bildirim.isEmpty()) {
            EXPECT_TRUE(b.startsWith(u"Dosya okunamadı. Dosyanın .xlsx olduğundan emin ol. ("_s)) << b.toStdString();
        } else {
            EXPECT_EQ(b, dr.bildirim);
        }
        BildirimKutusu::pencereninki(pencere.get())->deleteLater();
        bekle();
    }
    EXPECT_EQ(d->urunler.size(), 6);
}

// A file larger than any list to import is refused before it is read.
TEST_F(ExcelEkranTest, BuyukDosyaOkunmadanReddedilir)
{
    ac();
    QFile f(yol(u"buyuk.xlsx"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sparse: the size is there, the bytes are never written.
    ASSERT_TRUE(f.resize(enBuyukExcelDosyasi + 1));
    f.close();
    // Every read of the file's bytes is heard.
    const int izleyici = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(izleyici, 0);
    ASSERT_GE(inotify_add_watch(izleyici, QFile::encodeName(f.fileName()).constData(), IN_ACCESS), 0);
    dosya->yanitlar = {f.fileName()};
    tikla(ekran->secDugmesi(ExcelTuru::urun));
    EXPECT_EQ(tekBildirim(), u"Dosya okunamadı. Dosyanın .xlsx olduğundan emin ol. (dosya 8 MB'tan büyük)"_s);
    EXPECT_EQ(d->urunler.size(), 6);
    char olay[4096];
    EXPECT_LT(::read(izleyici, olay, sizeof olay), 1) << "the bytes of a file too large were read";
    ::close(izleyici);
}

// The program asked to end while a file is read waits for the worker: the
// reading ends before the program goes on to end.
TEST_F(ExcelEkranTest, ProgramOkumaBitmedenKapanmaz)
{
    ac();
    // A pipe: the worker waits in it until the test writes.
    const QString boru = yol(u"boru.xlsx"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    dosya->yanitlar = {boru};
    ekran->_ice(ExcelTuru::urun);
    ASSERT_TRUE(ekran->okuyor());
    std::thread yazan([boru] {
        QThread::msleep(300);
        QFile f(boru);
        if (f.open(QIODevice::WriteOnly))
            f.write("xlsx değil");
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ekran->okuyor()) << "the program went on to end while the worker read";
    yazan.join();
    okunmasiniBekle();
    EXPECT_TRUE(tekBildirim().startsWith(u"Dosya okunamadı."_s));
}

// The file is read on a worker: "Dosya seç" returns at once and the window
// answers while the file is read; the preview follows. A file that comes
// back after the page went is dropped.
TEST_F(ExcelEkranTest, DosyaIscideOkunur)
{
    ac();
    Sayfalar s;
    s.insert(u"Ürünler"_s, {{u"Ad"_s, u"Fiyat"_s}, {u"Simit"_s, 12.5}});
    const QString yeri = yaz(u"urunler.xlsx"_s, *excelYaz(s));
    dosya->yanitlar = {yeri};
    bool onizlendi = false;
    dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
        onizlendi = true;
        p->iceAktarDugmesi()->click();
    });
    ekran->_ice(ExcelTuru::urun);
    EXPECT_FALSE(onizlendi);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(ekran->secDugmesi(ExcelTuru::musteri)->isEnabled());
    okunmasiniBekle();
    EXPECT_TRUE(onizlendi);
    EXPECT_TRUE(ekran->secDugmesi(ExcelTuru::musteri)->isEnabled());
    EXPECT_EQ(tekBildirim(), u"1 kayıt alındı."_s);
    EXPECT_EQ(d->urunler.size(), 7);
    BildirimKutusu::pencereninki(pencere.get())->deleteLater();
    bekle();

    const qsizetype musteri = d->musteriler.size();
    dosya->yanitlar = {yeri};
    ekran->_ice(ExcelTuru::musteri);
    pencere->layout()->removeWidget(ekran);
    delete ekran;
    ekran = nullptr;
    QElapsedTimer gecen;
    gecen.start();
    while (gecen.elapsed() < 300)
        bekle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(bildirimler().isEmpty());
    EXPECT_EQ(d->musteriler.size(), musteri);
}

// The accepted import is saved a part per turn of the event loop: between
// two parts what was posted meanwhile runs, the bar shows how far it got,
// the buttons wait, and the store hears of the products once, at the end.
TEST_F(ExcelEkranTest, IceAktarmaParcaParcaPencereyiBekletmez)
{
    ac();
    ekran->adimBoyu(1);
    Sayfalar s;
    s.insert(u"Ürünler"_s, {{u"Ad"_s, u"Fiyat"_s}, {u"Simit"_s, 12.5}, {u"Poğaça"_s, qint64(15)}, {u"Kola"_s, qint64(50)}});
    dosya->yanitlar = {yaz(u"urunler.xlsx"_s, *excelYaz(s))};
    dialogda<OnizlemePenceresi>([](OnizlemePenceresi* p) { p->iceAktarDugmesi()->click(); });
    // Whatever the test listens to goes with it.
    QObject baglam;
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, &baglam, [&] { ++bildirim; });
    QProgressBar* cubuk = ekran->aktarimCubugu();
    ASSERT_TRUE(cubuk);
    EXPECT_FALSE(cubuk->isVisible());

    // At each part: the bar's value, whether the turn's posted call ran
    // before it, what the store had heard and whether "Dosya seç" waited.
    struct Adim
    {
        int deger;
        bool aradakiCalisti;
        int bildirim;
        bool gorunur;
        bool dugme;
    };
    QList<Adim> adimlar;
    bool aradaki = true;
    QObject::connect(cubuk, &QProgressBar::valueChanged, &baglam, [&](int v) {
        adimlar.append({v, aradaki, bildirim, cubuk->isVisible(), ekran->secDugmesi(ExcelTuru::musteri)->isEnabled()});
        aradaki = false;
        QMetaObject::invokeMethod(&baglam, [&] { aradaki = true; }, Qt::QueuedConnection);
    });
    ekran->_ice(ExcelTuru::urun);
    okunmasiniBekle();

    ASSERT_EQ(adimlar.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(adimlar[i].deger, i);
        // Between two parts the event loop ran what was posted.
        if (i >= 2) {
            EXPECT_TRUE(adimlar[i].aradakiCalisti) << i;
        }
        // Each part is shown on the bar.
        if (i >= 1) {
            EXPECT_TRUE(adimlar[i].gorunur) << i;
        }
        EXPECT_EQ(adimlar[i].bildirim, 0) << i;
        EXPECT_FALSE(adimlar[i].dugme) << i;
    }
    EXPECT_EQ(cubuk->maximum(), 3);
    EXPECT_EQ(bildirim, 1);
    EXPECT_FALSE(cubuk->isVisible());
    EXPECT_TRUE(ekran->secDugmesi(ExcelTuru::musteri)->isEnabled());
    EXPECT_EQ(tekBildirim(), u"3 kayıt alındı."_s);
    EXPECT_EQ(p(u"kola"_s)->price, 5000);
    EXPECT_EQ(d->urunler.size(), 8);
}

// The page dropped while its import is saved: the import goes on to its
// end, and a new page shows how far it got and waits for it.
TEST_F(ExcelEkranTest, SayfaGidinceIceAktarmaSurer)
{
    ac();
    ekran->adimBoyu(1);
    Sayfalar s;
    QList<Satir>& satirlar = s[u"Ürünler"_s];
    satirlar.append({u"Ad"_s, u"Fiyat"_s});
    for (int i = 1; i <= 10; ++i)
        satirlar.append({u"Ürün "_s + QString::number(i), qint64(i)});
    dosya->yanitlar = {yaz(u"urunler.xlsx"_s, *excelYaz(s))};
    dialogda<OnizlemePenceresi>([](OnizlemePenceresi* p) { p->iceAktarDugmesi()->click(); });
    QObject baglam;
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, &baglam, [&] { ++bildirim; });
    ekran->_ice(ExcelTuru::urun);
    QElapsedTimer gecen;
    gecen.start();
    while (!ekran->aktariyor() && gecen.elapsed() < 10000)
        bekle(1);
    ASSERT_TRUE(ekran->aktariyor());
    pencere->layout()->removeWidget(ekran);
    delete ekran;
    ekran = nullptr;
    ASSERT_TRUE(ExcelAktarimi::suren());
    EXPECT_LT(ExcelAktarimi::suren()->yapilan(), 10);

    ac();
    ASSERT_TRUE(ExcelAktarimi::suren());
    EXPECT_TRUE(ekran->aktariyor());
    EXPECT_TRUE(ekran->aktarimCubugu()->isVisibleTo(ekran));
    EXPECT_EQ(ekran->aktarimCubugu()->value(), ExcelAktarimi::suren()->yapilan());
    EXPECT_FALSE(ekran->secDugmesi(ExcelTuru::urun)->isEnabled());
    okunmasiniBekle();
    EXPECT_EQ(ExcelAktarimi::suren(), nullptr);
    EXPECT_FALSE(ekran->aktarimCubugu()->isVisible());
    EXPECT_TRUE(ekran->secDugmesi(ExcelTuru::urun)->isEnabled());
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(d->urunler.size(), 16);
    EXPECT_EQ(tekBildirim(), u"10 kayıt alındı."_s);
}

// The finished import gives its rows back on a worker, not on the window's
// thread: what its rows hold is let go elsewhere, after the end was told.
TEST_F(ExcelEkranTest, BitenIceAktarmaSatirlariniIscideBirakir)
{
    struct Gozcu
    {
        ~Gozcu() { *birakan = QThread::currentThread(); }
        std::shared_ptr<QThread*> birakan;
    };
    auto birakan = std::make_shared<QThread*>(nullptr);
    ExcelOnizleme o;
    {
        auto g = std::make_shared<Gozcu>();
        g->birakan = birakan;
        for (int i = 0; i < 3; ++i)
            o.eylemler.push_back({i + 2, [g](DareStore&) -> std::optional<QString> { return std::nullopt; }});
    }
    ++o.yeni;
    bool bitti = false;
    QPointer<ExcelAktarimi> a = new ExcelAktarimi(*d, std::move(o), pencere.get(), 1, 0);
    QObject::connect(a, &ExcelAktarimi::bitti, [&](const ExcelOnizleme::Sonuc& s) {
        EXPECT_EQ(s.alinan, 3);
        // Told first: the rows are still held then.
        EXPECT_EQ(*birakan, nullptr);
        bitti = true;
    });
    QElapsedTimer gecen;
    gecen.start();
    while (a && gecen.elapsed() < 10000)
        bekle(1);
    ASSERT_FALSE(a);
    EXPECT_TRUE(bitti);
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_NE(*birakan, nullptr);
    EXPECT_NE(*birakan, QThread::currentThread());
}

// The preview is made on the worker from the lists taken when the file was
// chosen, never from the store: a product renamed while the file is read
// is still the one its row updates, as it then stands.
TEST_F(ExcelEkranTest, OnizlemeIscideSecildigiAnkiListedenYapilir)
{
    ac();
    Sayfalar s;
    s.insert(u"Ürünler"_s, {{u"Ad"_s, u"Fiyat"_s}, {u"Kola"_s, qint64(50)}});
    dosya->yanitlar = {yaz(u"urunler.xlsx"_s, *excelYaz(s))};
    QStringList satirlar;
    dialogda<OnizlemePenceresi>([&](OnizlemePenceresi* p) {
        satirlar = p->satirlar();
        p->iceAktarDugmesi()->click();
    });
    ekran->_ice(ExcelTuru::urun);
    Product kola = *p(u"kola"_s);
    kola.name = u"Kola Zero"_s;
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, kola), std::nullopt);
    okunmasiniBekle();
    EXPECT_EQ(satirlar, (QStringList{u"0 yeni kayıt eklenecek."_s, u"1 kayıt güncellenecek."_s,
                                     u"Var olan ürünlerin stoğu değişmez; stok için sayım yap."_s}));
    EXPECT_EQ(p(u"kola"_s)->name, u"Kola Zero"_s);
    EXPECT_EQ(p(u"kola"_s)->price, 5000);
    EXPECT_EQ(d->urunler.size(), 6);
    EXPECT_EQ(tekBildirim(), u"1 kayıt alındı."_s);
}

TEST_F(ExcelEkranTest, DonemSayfanindir)
{
    ortak::sonRaporAraligi = HazirAralik::bugun;
    ac();
    EXPECT_EQ(ekran->aralik(), ortak::aralik(HazirAralik::buAy, saat::simdi()));
    ekran->aralikSec(HazirAralik::gecenAy, std::nullopt);
    EXPECT_EQ(ekran->aralik(), ortak::aralik(HazirAralik::gecenAy, saat::simdi()));
    EXPECT_EQ(ortak::sonRaporAraligi, HazirAralik::bugun);
    // A new page starts at this month again.
    pencere->layout()->removeWidget(ekran);
    delete ekran;
    ac();
    EXPECT_EQ(ekran->aralik(), ortak::aralik(HazirAralik::buAy, saat::simdi()));
}
