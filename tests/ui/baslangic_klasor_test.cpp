// Start-up and close as the program runs them, over one data folder: one
// running program per folder (two real processes; a paired secondary
// register too, whose window's close ends it), the close's rewrite put
// in place when the application ends, writing copies of a stopped run
// removed, and a damaged change log told to the manager.

#include "ortak/sahte_pencere.h"
#include "core/json.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/kayit_gunlugu.h"
#include "data/parcalar/islem_kapisi.h"
#include "features/baslangic/baslangic.h"
#include "features/baslangic/okuma_uyarisi_seridi.h"
#include "platform/host_arayuzu.h"

#include "pencere.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// --- the child: the program's own start and close on a given folder ---------

QString g_cocukKlasoru;
QPointer<Baslangic> g_cocuk;

int cocukGirisi(DareHost* host)
{
    g_cocuk = Baslangic::programiBaslat(*host->pencere, g_cocukKlasoru);
    if (g_cocuk)
        QObject::connect(g_cocuk, &QObject::destroyed, [] {
            std::printf("ÇALIŞMA BİTTİ, uygulama %s\n", QCoreApplication::instance() ? "duruyor" : "yok");
            std::fflush(stdout);
        });
    return g_cocuk ? 0 : 1;
}

void satir(const QString& s)
{
    std::printf("%s\n", s.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

// Run by the tests below as a process of its own (DARE_COCUK_KLASOR, and
// DARE_COCUK_IS: "bekle" makes one change, says "HAZIR" once it is on the
// disk and runs until it is killed; "degistirKapat" makes two changes, the
// second only in the log and large enough that the close writes the
// document anew, then closes the window; "uyariAcik" leaves a notice open).
TEST(BaslangicKlasor, DISABLED_Cocuk)
{
    g_cocukKlasoru = qEnvironmentVariable("DARE_COCUK_KLASOR");
    if (g_cocukKlasoru.isEmpty())
        GTEST_SKIP();
    const QString is = qEnvironmentVariable("DARE_COCUK_IS");

    // A notice is read and closed, as a cashier would; "uyariAcik" leaves
    // it open, as with nobody at the desk.
    const bool uyariAcik = is == u"uyariAcik"_s;
    QPointer<QMessageBox> okunan;
    QTimer uyari;
    uyari.setInterval(50);
    QObject::connect(&uyari, &QTimer::timeout, [uyariAcik, &okunan] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (m != okunan)
                satir(u"UYARI "_s + m->windowTitle() + u" | "_s + QString(m->text()).replace(u'\n', u' '));
            okunan = m;
            if (!uyariAcik)
                m->accept();
        }
    });
    uyari.start();

    QTimer adim;
    int asama = 0;
    if (is == u"bekle"_s) {
        adim.setInterval(50);
        QObject::connect(&adim, &QTimer::timeout, [&] {
            if (!g_cocuk || !g_cocuk->kaliciKayit())
                return;
            KaliciKayit& k = *g_cocuk->kaliciKayit();
            if (asama == 0) {
                IslemKapisi::olayEkle(*g_cocuk->dare(), u"t"_s, u"ilk değişiklik"_s);
                Q_EMIT g_cocuk->dare()->degisti();
                asama = 1;
            } else if (asama == 1 && !k.kaydediliyor() && !k.sikistiriliyor() && QFile::exists(k.dosya())) {
                satir(u"HAZIR"_s);
                adim.stop();
            }
        });
        adim.start();
    } else if (is == u"degistirKapat"_s) {
        adim.setInterval(50);
        QObject::connect(&adim, &QTimer::timeout, [&] {
            if (!g_cocuk || !g_cocuk->kaliciKayit())
                return;
            KaliciKayit& k = *g_cocuk->kaliciKayit();
            const bool bos = !k.kaydediliyor() && !k.sikistiriliyor();
            if (asama == 0) {
                // The sample data is written whole on the first change;
                // DARE_COCUK_MB makes it that much larger, so that a
                // rewrite takes longer than the program's end.
                const qsizetype mb = qEnvironmentVariableIntValue("DARE_COCUK_MB");
                IslemKapisi::olayEkle(*g_cocuk->dare(), u"t"_s, u"ilk değişiklik "_s + QString(mb * 1024 * 1024, u'y'));
                Q_EMIT g_cocuk->dare()->degisti();
                asama = 1;
            } else if (asama == 1 && bos && QFile::exists(k.dosya())) {
                // A log of a quarter of the document: more than the close
                // leaves to the log alone.
                const qint64 dolgu = QFileInfo(k.dosya()).size() / 4 + 1;
                IslemKapisi::olayEkle(*g_cocuk->dare(), u"t"_s, u"kapanıştan önce "_s + QString(dolgu, u'x'));
                Q_EMIT g_cocuk->dare()->degisti();
                asama = 2;
            } else if (asama == 2 && bos && QFileInfo(k.gunluk()).size() > qint64(kayit_gunlugu::baslikBoyu)) {
                // The window's own close request, as its close button asks.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = dynamic_cast<HostPenceresi*>(w))
                        p->close();
                asama = 3;
            }
        });
        adim.start();
    } else if (is.startsWith(u"ekKasa"_s)) {
        // A paired secondary register: says "HAZIR" once its root shows;
        // "ekKasaKapat" then closes the window as its close button does.
        adim.setInterval(50);
        QObject::connect(&adim, &QTimer::timeout, [&] {
            if (!g_cocuk || g_cocuk->kok() != Baslangic::Kok::ekKasa)
                return;
            satir(u"HAZIR"_s);
            adim.stop();
            if (is == u"ekKasaKapat"_s)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = dynamic_cast<HostPenceresi*>(w))
                        p->close();
        });
        adim.start();
    }
    satir(u"SONUC "_s + QString::number(hostuCalistir(cocukGirisi, {QCoreApplication::applicationFilePath()})));
}

namespace {

class Cocuk
{
public:
    Cocuk(const QString& klasor, const QString& is, const QString& ayarKlasoru, int mb = 0)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(u"DARE_COCUK_MB"_s, QString::number(mb));
        ortam.insert(u"DARE_COCUK_KLASOR"_s, klasor);
        ortam.insert(u"DARE_COCUK_IS"_s, is);
        ortam.remove(u"ZELVANTO_EK_DARE"_s);
        ortam.insert(u"XDG_CONFIG_HOME"_s, ayarKlasoru);
        ortam.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        _p.setProcessEnvironment(ortam);
        _p.start(QCoreApplication::applicationFilePath(),
                 {u"--gtest_filter=BaslangicKlasor.DISABLED_Cocuk"_s, u"--gtest_also_run_disabled_tests"_s});
    }
    ~Cocuk()
    {
        if (_p.state() != QProcess::NotRunning) {
            _p.kill();
            _p.waitForFinished(5000);
        }
    }
    // Deadlines for a child, generous: a loaded machine runs it slowly.
    bool bitir(int ms = 120000)
    {
        if (!_p.waitForFinished(ms))
            return false;
        _cikti += QString::fromUtf8(_p.readAllStandardOutput());
        return true;
    }
    // Waits for a line the child prints.
    bool satirBekle(const QString& aranan, int ms = 120000)
    {
        QElapsedTimer t;
        t.start();
        while (!_cikti.contains(aranan)) {
            if (_p.state() == QProcess::NotRunning || t.elapsed() > ms)
                return false;
            _p.waitForReadyRead(50);
            _cikti += QString::fromUtf8(_p.readAllStandardOutput());
        }
        return true;
    }
    QString cikti() const { return _cikti; }
    QProcess& surec() { return _p; }

private:
    QProcess _p;
    QString _cikti;
};

bool bekle(const std::function<bool()>& kosul, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Every file of a folder and its contents.
std::map<QString, QByteArray> icerik(const QString& klasor)
{
    std::map<QString, QByteArray> m;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        QFile f(yol);
        m[QDir(klasor).relativeFilePath(yol)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return m;
}

// The names whose contents differ between two looks at a folder.
std::string farklar(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b)
{
    std::string s;
    for (const auto& [ad, metin] : a)
        if (!b.count(ad) || b.at(ad) != metin)
            s += (b.count(ad) ? "changed " : "gone ") + ad.toStdString() + "\n";
    for (const auto& [ad, metin] : b)
        if (!a.count(ad))
            s += "new " + ad.toStdString() + "\n";
    return s;
}

} // namespace

// A second start on a folder that a running program holds says so and ends
// without touching a file; once the holder is killed, its lock is taken over
// and the writing copy it left is removed.
TEST(BaslangicKlasor, IkinciBaslangicKlasoreDokunmazOlenProgramınKilidiDevralinir)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    const QString ayar = tmp.filePath(u"ayar"_s);

    Cocuk ilk(klasor, u"bekle"_s, ayar);
    ASSERT_TRUE(ilk.satirBekle(u"HAZIR"_s)) << "the first run did not start: " << ilk.cikti().toStdString();
    // A writing copy the first run could be in the middle of.
    {
        QFile f(klasor + u"/veri.json.yaziliyor"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"program\"");
    }
    const auto once = icerik(klasor);

    Cocuk ikinci(klasor, u"bekle"_s, ayar);
    ASSERT_TRUE(ikinci.bitir()) << "the second start did not end";
    const QString cikti = ikinci.cikti();
    EXPECT_TRUE(cikti.contains(u"UYARI Program zaten açık | zelvanto Dare bu bilgisayarda zaten açık."_s))
        << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(u"Kayıt klasörü: "_s + QDir::toNativeSeparators(klasor))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(u"SONUC 1"_s)) << cikti.toStdString();
    auto sonra = icerik(klasor);
    // The first run's heartbeat may have come round meanwhile.
    sonra[u"canli.txt"_s] = once.at(u"canli.txt"_s);
    EXPECT_EQ(farklar(once, sonra), "");
    EXPECT_EQ(ilk.surec().state(), QProcess::Running);

    // Killed, the first run leaves its lock behind.
    ilk.surec().kill();
    ASSERT_TRUE(ilk.bitir());
    ASSERT_TRUE(QFile::exists(klasor + u'/' + Baslangic::kilitAdi()));
    Cocuk ucuncu(klasor, u"degistirKapat"_s, ayar);
    ASSERT_TRUE(ucuncu.bitir()) << ucuncu.cikti().toStdString();
    EXPECT_TRUE(ucuncu.cikti().contains(u"SONUC 0"_s)) << ucuncu.cikti().toStdString();
    EXPECT_FALSE(ucuncu.cikti().contains(u"UYARI"_s)) << ucuncu.cikti().toStdString();
    EXPECT_FALSE(QFile::exists(klasor + u"/veri.json.yaziliyor"_s));
    EXPECT_FALSE(QFile::exists(klasor + u'/' + Baslangic::kilitAdi())) << "let go at the end";
}

// A second copy showing that the program is already open ends on SIGTERM
// and SIGINT (logout, shutdown, Ctrl+C) as the first one does, its notice
// still open, and leaves the folder alone.
TEST(BaslangicKlasor, IkinciKopyaUyarisiAcikkenSinyalleBiter)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    const QString ayar = tmp.filePath(u"ayar"_s);

    Cocuk ilk(klasor, u"bekle"_s, ayar);
    ASSERT_TRUE(ilk.satirBekle(u"HAZIR"_s)) << "the first run did not start: " << ilk.cikti().toStdString();
    const auto once = icerik(klasor);

    for (const int sinyal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinyal);
        Cocuk ikinci(klasor, u"uyariAcik"_s, ayar);
        ASSERT_TRUE(ikinci.satirBekle(u"UYARI Program zaten açık"_s)) << ikinci.cikti().toStdString();
        ASSERT_EQ(::kill(pid_t(ikinci.surec().processId()), sinyal), 0);
        ASSERT_TRUE(ikinci.bitir(60000)) << "the second copy did not end on the signal";
        // Ended by its own close, not cut off by the signal.
        EXPECT_EQ(ikinci.surec().exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(ikinci.cikti().contains(u"SONUC 1"_s)) << ikinci.cikti().toStdString();
    }

    auto sonra = icerik(klasor);
    // The first run's heartbeat may have come round meanwhile.
    sonra[u"canli.txt"_s] = once.at(u"canli.txt"_s);
    EXPECT_EQ(farklar(once, sonra), "");
    EXPECT_EQ(ilk.surec().state(), QProcess::Running);
}

// A PC paired as a secondary register holds its data folder as the main
// register does, and its window's own close ends the program.
TEST(BaslangicKlasor, EkKasaKlasoruTutarPenceresiKapanincaBiter)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    const QString ayar = tmp.filePath(u"ayar"_s);
    ASSERT_TRUE(QDir().mkpath(klasor));
    {
        QFile f(klasor + u"/ek_dare.json"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Nothing listens on port 1: every poll is refused at once.
        f.write(R"({"mod":"ek","adres":"127.0.0.1:1","token":"t","ad":"Bar"})");
    }

    Cocuk ilk(klasor, u"ekKasa"_s, ayar);
    ASSERT_TRUE(ilk.satirBekle(u"HAZIR"_s)) << "the first run did not start: " << ilk.cikti().toStdString();
    Cocuk ikinci(klasor, u"ekKasa"_s, ayar);
    ASSERT_TRUE(ikinci.bitir(60000)) << "the second start did not end: " << ikinci.cikti().toStdString();
    EXPECT_TRUE(ikinci.cikti().contains(u"UYARI Program zaten açık"_s)) << ikinci.cikti().toStdString();
    EXPECT_FALSE(ikinci.cikti().contains(u"HAZIR"_s)) << ikinci.cikti().toStdString();
    EXPECT_TRUE(ikinci.cikti().contains(u"SONUC 1"_s)) << ikinci.cikti().toStdString();
    ilk.surec().kill();
    ASSERT_TRUE(ilk.bitir());

    Cocuk kapanan(klasor, u"ekKasaKapat"_s, ayar);
    ASSERT_TRUE(kapanan.satirBekle(u"HAZIR"_s)) << kapanan.cikti().toStdString();
    ASSERT_TRUE(kapanan.bitir(60000)) << "the window's close did not end the program";
    EXPECT_TRUE(kapanan.cikti().contains(u"SONUC 0"_s)) << kapanan.cikti().toStdString();
    EXPECT_FALSE(QFile::exists(klasor + u'/' + Baslangic::kilitAdi())) << "let go at the end";
}

// The close saves the last change into the log and writes the document anew;
// the application ending right after must not leave that rewrite as a
// writing copy beside an old document.
TEST(BaslangicKlasor, KapanistakiYenidenYazimYerineKonur)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    // A document of some 24 MB: its rewrite is still under way when the
    // window has gone and the application ends.
    Cocuk c(klasor, u"degistirKapat"_s, tmp.filePath(u"ayar"_s), 24);
    ASSERT_TRUE(c.bitir()) << c.cikti().toStdString();
    ASSERT_EQ(c.surec().exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(c.cikti().contains(u"SONUC 0"_s)) << c.cikti().toStdString();
    // The run's objects go while the application still stands.
    EXPECT_TRUE(c.cikti().contains(u"ÇALIŞMA BİTTİ, uygulama duruyor"_s)) << c.cikti().toStdString();

    EXPECT_FALSE(QFile::exists(klasor + u"/veri.json.yaziliyor"_s));
    EXPECT_FALSE(QFile::exists(klasor + u"/veri.gunluk.yeni"_s));
    // Every confirmed change is in the data as the next start reads it.
    {
        auto k = KaliciKayit::ac(klasor);
        ASSERT_TRUE(k);
        const auto y = k->yukle([](const json::Object&) { return true; });
        ASSERT_TRUE(y);
        EXPECT_EQ(y->ad, u"veri.json"_s);
        const std::string metin = json::yaz(json::Okuyucu(y->belge)["dare"]);
        EXPECT_NE(metin.find("ilk değişiklik"), std::string::npos);
        EXPECT_NE(metin.find("kapanıştan önce"), std::string::npos);
    }
    // The document holds the last change itself; the log beside it is its
    // own and empty.
    QFile veri(klasor + u"/veri.json"_s);
    ASSERT_TRUE(veri.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(veri.readAll()).contains(u"kapanıştan önce"_s));
    const auto gunluk = kayit_gunlugu::oku(klasor + u"/veri.gunluk"_s);
    ASSERT_TRUE(gunluk && gunluk->kimlik);
    EXPECT_TRUE(gunluk->kayitlar.empty());
    EXPECT_EQ(gunluk->kimlik, kayit_gunlugu::kimlikOku(klasor + u"/veri.json"_s));
    QFile canli(klasor + u"/canli.txt"_s);
    ASSERT_TRUE(canli.open(QIODevice::ReadOnly));
    EXPECT_TRUE(canli.readAll().trimmed().endsWith("kapandi"));
}

// A log whose middle record is damaged: start-up opens what comes before it
// and tells of the rest, in the event log, to the owner's app and on the
// screen, naming the copy kept aside.
TEST(BaslangicKlasor, HasarliGunlukYoneticiyeBildirilir)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"ayar"_s).toUtf8());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    std::vector<qint64> sonlar;
    {
        SahtePencere p;
        Baslangic b(p, klasor);
        ASSERT_TRUE(b.calistir());
        KaliciKayit& k = *b.kaliciKayit();
        for (int i = 1; i <= 4; ++i) {
            IslemKapisi::olayEkle(*b.dare(), u"t"_s, u"kayıt "_s + QString::number(i));
            bool bitti = false;
            k.simdiKaydet([&](const std::optional<QString>&) { bitti = true; });
            ASSERT_TRUE(bekle([&] { return bitti && !k.sikistiriliyor(); }));
            sonlar.push_back(QFileInfo(k.gunluk()).size());
        }
    }
    // Records 2 to 4 are in the log; a byte of record 3 turns.
    QFile g(klasor + u"/veri.gunluk"_s);
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    QByteArray b = g.readAll();
    ASSERT_EQ(b.size(), sonlar.back());
    b[sonlar[1] + 30] = char(b[sonlar[1] + 30] ^ 0x08);
    g.seek(0);
    g.write(b);
    g.close();

    SahtePencere p;
    Baslangic bas(p, klasor);
    ASSERT_TRUE(bas.calistir());
    ASSERT_EQ(bas.kok(), Baslangic::Kok::anaKasa);
    QStringList kayitlar, notlar;
    for (const json::Object& o : bas.dare()->olaylar) {
        const json::Okuyucu j(o);
        (json::jStr(j["tur"]) == u"t"_s ? kayitlar : notlar) << json::jStr(j["aciklama"]);
    }
    EXPECT_EQ(kayitlar, (QStringList{u"kayıt 1"_s, u"kayıt 2"_s}));
    const QStringList kopya = QDir(klasor).entryList({u"veri.gunluk.bozuk-*"_s}, QDir::Files);
    ASSERT_EQ(kopya.size(), 1);
    const QString beklenen = u"Değişiklik günlüğü (veri.gunluk) hasarlı: son 2 kayıt uygulanamadı. "
                             u"Son işlemleri kontrol et. Günlüğün kopyası: "_s
        + QDir::toNativeSeparators(klasor + u'/' + kopya.first());
    EXPECT_EQ(notlar.filter(u"veri.gunluk"_s), QStringList{beklenen});
    QStringList bildirilen;
    for (const json::Object& o : bas.dare()->bildirimler) {
        const json::Okuyucu j(o);
        if (json::jStr(j["tur"]) == u"kayit_kurtarma"_s)
            bildirilen << json::jStr(j["mesaj"]);
    }
    EXPECT_EQ(bildirilen, QStringList{beklenen});
    QStringList seritler;
    for (auto* s : bas.kokEkrani()->findChildren<OkumaUyarisiSeridi*>())
        seritler << s->metin();
    EXPECT_EQ(seritler, QStringList{beklenen});
}

// Writing copies that a stopped run left (a document, a log, a backup under
// way) are removed as the program takes the folder, before any save could
// write over them; the data beside them stays and opens.
TEST(BaslangicKlasor, YarimKalanYazmaKopyalariAcilistaSilinir)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"ayar"_s).toUtf8());
    const QString klasor = tmp.filePath(u"zelvanto"_s);
    {
        SahtePencere p;
        Baslangic b(p, klasor);
        ASSERT_TRUE(b.calistir());
        KaliciKayit& k = *b.kaliciKayit();
        IslemKapisi::olayEkle(*b.dare(), u"t"_s, u"kaydedilen"_s);
        bool bitti = false;
        k.simdiKaydet([&](const std::optional<QString>&) { bitti = true; });
        ASSERT_TRUE(bekle([&] { return bitti && !k.sikistiriliyor(); }));
    }
    const QStringList artiklar{u"veri.json.yaziliyor"_s, u"veri.gunluk.yeni"_s, u"yedekler/2026-12-15.json.yaziliyor"_s};
    for (const QString& ad : artiklar) {
        QFile f(klasor + u'/' + ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ad.toStdString();
        f.write("{\"yarim");
    }
    const auto once = icerik(klasor);

    SahtePencere p;
    Baslangic bas(p, klasor);
    ASSERT_TRUE(bas.calistir());
    ASSERT_EQ(bas.kok(), Baslangic::Kok::anaKasa);
    auto sonra = icerik(klasor);
    for (const QString& ad : artiklar)
        EXPECT_FALSE(sonra.count(ad)) << ad.toStdString();
    sonra[u"canli.txt"_s] = once.at(u"canli.txt"_s);
    auto beklenen = once;
    for (const QString& ad : artiklar)
        beklenen.erase(ad);
    beklenen[Baslangic::kilitAdi()] = sonra[Baslangic::kilitAdi()];
    EXPECT_EQ(farklar(beklenen, sonra), "");
    QStringList olaylar;
    for (const json::Object& o : bas.dare()->olaylar)
        olaylar << json::jStr(json::Okuyucu(o)["aciklama"]);
    EXPECT_TRUE(olaylar.contains(u"kaydedilen"_s));
}
