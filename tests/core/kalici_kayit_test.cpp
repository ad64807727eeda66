// The data-file keeper against a temporary data folder: debounced saves, the
// previous copy, backups, restore, loading with recovery, heartbeat, close,
// and a writer killed at random moments.

#include "data/kalici_kayit.h"

#include "data/app_settings.h"
#include "data/dare_store.h"

#include "core/gunluk.h"
#include "core/json.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/kayit_gunlugu.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/uzun_listeler.h"
#include "ortak/ayirma_sayaci.h"
#include "ortak/bellek_olcumu.h"
#include "ortak/kosul_bekle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <future>
#include <random>
#include <set>

#include <cerrno>
#include <cstring>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <zlib.h>
#include <unistd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

std::string kimlik(char on, int i)
{
    std::string s(1, on);
    s += std::to_string(i);
    return s;
}

// A store stand-in: a counter among the small values and a list of bills
// that hands its changes over as the store's long lists do.
class SahteDare final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SahteDare)

public:
    explicit SahteDare(int hesapSayisi = 20, std::size_t notBoyu = 30)
    {
        for (int i = 0; i < hesapSayisi; ++i)
            hesaplar.ekle(hesap(i, std::string(notBoyu, 'a')));
    }

    BelgeDegisikligi degisiklikAl()
    {
        ++cagri;
        BelgeDegisikligi d;
        d.anahtarlar = {"sayac", "hesaplar"};
        d.degerler.emplace_back("sayac", std::to_string(sayac));
        d.listeler.emplace_back("hesaplar", hesaplar.degisiklikAl());
        return d;
    }
    std::string metin() const
    {
        return "{\"sayac\":" + std::to_string(sayac) + ",\"hesaplar\":" + json::yaz(json::Value(hesaplar.toJson())) + "}";
    }

    // Counts up, rewrites one bill and notifies.
    void degistir(int hesapNo = -1)
    {
        ++sayac;
        if (hesapNo >= 0)
            hesaplar.degistir(hesapNo, hesap(hesapNo, "degisti " + std::to_string(sayac)));
        Q_EMIT degisti();
    }
    void bildir() { Q_EMIT degisti(); }

    static json::Object hesap(int i, const std::string& not_)
    {
        return json::Object{{"id", kimlik('h', i)}, {"not", not_}};
    }

    qint64 sayac = 0;
    int cagri = 0;
    KayitListesi<json::Object> hesaplar;

Q_SIGNALS:
    void degisti();
};

// A settings stand-in that encodes afresh on every call, as settings do.
class SahteAyarlar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SahteAyarlar)

public:
    SahteAyarlar() = default;
    std::string metin() const { return json::yaz(json::Object{{"isletmeAdi", json::str(ad)}}); }
    void adKoy(const QString& yeni)
    {
        ad = yeni;
        Q_EMIT degisti();
    }
    void bildir() { Q_EMIT degisti(); }
    QString ad = u"Salon"_s;

Q_SIGNALS:
    void degisti();
};

// Writes past n bytes fail in this process for as long as it lives (as on
// a full disk); the signal that would end the process is ignored.
class BoyutSiniri
{
public:
    explicit BoyutSiniri(rlim_t n)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_eski);
        rlimit r = _eski;
        r.rlim_cur = n;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~BoyutSiniri() { setrlimit(RLIMIT_FSIZE, &_eski); }
    BoyutSiniri(const BoyutSiniri&) = delete;
    BoyutSiniri& operator=(const BoyutSiniri&) = delete;

private:
    rlimit _eski{};
};

// Where two long texts part, for a readable failure.
std::string fark(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const std::size_t bas = i > 80 ? i - 80 : 0;
    return "at " + std::to_string(i) + ":\n  " + a.substr(bas, 200) + "\n  " + b.substr(bas, 200);
}

// What a keeper was set to do (a save, a rewrite, a retry) is awaited until
// it is done, however long a loaded machine takes: a save of a large record
// can take more than any bound a test could name.
using kosul_bekle::bekle;

// The event loop turns for `ms`: time for something that must not happen.
void dongu(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// What a keeper's call hands its callback. The callback holds the value,
// so one that comes after its wait gave up (the test has returned) writes
// into memory of its own, never into a frame that is gone.
template <typename T>
class Gelen
{
public:
    std::function<void(const T&)> alici() const
    {
        return [s = _s](const T& v) { *s = v; };
    }
    bool has_value() const { return _s->has_value(); }
    const T& operator*() const { return **_s; }
    const T* operator->() const { return &**_s; }
    explicit operator bool() const { return has_value(); }
    void reset() { _s->reset(); }

private:
    std::shared_ptr<std::optional<T>> _s = std::make_shared<std::optional<T>>();
};
using KayitSonucu = Gelen<std::optional<QString>>;

// How many of a keeper's callbacks came, each without an error when
// hatasiz; held by the callbacks as Gelen is.
class GelenSayisi
{
public:
    explicit GelenSayisi(bool hatasiz) : _hatasiz(hatasiz) {}
    std::function<void(const std::optional<QString>&)> alici() const
    {
        return [s = _s, hatasiz = _hatasiz](const std::optional<QString>& h) {
            if (hatasiz) {
                EXPECT_EQ(h, std::nullopt);
            }
            ++*s;
        };
    }
    int operator*() const { return *_s; }

private:
    std::shared_ptr<int> _s = std::make_shared<int>(0);
    bool _hatasiz;
};

// Waits for a save or rewrite begun with the callback it is given; its
// error.
std::optional<QString> sonucunuBekle(const std::function<void(KaliciKayit::Bitince)>& baslat)
{
    KayitSonucu sonuc;
    baslat(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    return *sonuc;
}

std::optional<json::Value> belgeOku(const QString& yol)
{
    const auto kayitMetni = dosya::oku(yol);
    if (!kayitMetni)
        return std::nullopt;
    return json::coz(*kayitMetni);
}

std::string kayitMetni(const QString& yol)
{
    return dosya::oku(yol).value_or(std::string("<yok>"));
}

void yazDosya(const QString& yol, std::string_view icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik.data(), qint64(icerik.size()));
}

std::string saglamBelge(qint64 sayac)
{
    return "{\"program\":\"zelvanto PS Dare\",\"dare\":{\"sayac\":" + std::to_string(sayac)
        + ",\"hesaplar\":[]},\"ayarlar\":{}}";
}

qint64 sayacOf(const json::Value& belge)
{
    return json::jInt(json::Okuyucu(json::Okuyucu(belge)["dare"])["sayac"], -1);
}

class KaliciKayitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        klasor = dir.path() + u"/zelvanto"_s;
        kayit = KaliciKayit::ac(klasor);
        ASSERT_TRUE(kayit);
    }
    void TearDown() override
    {
        kayit.reset();
        saat::serbest();
        gunluk::dinleyiciAyarla({});
    }

    void bagla()
    {
        KayitKaynaklari k;
        k.dare = &dare;
        k.ayarlar = &ayarlar;
        k.kisayollar = &kisayollar;
        k.dareDegisikligi = [this] { return dare.degisiklikAl(); };
        k.ayarlarMetni = [this] { return ayarlar.metin(); };
        kayit->bagla(std::move(k));
    }

    // The keeper saving a store and its settings.
    void depoyaBagla(DareStore& d, AppSettings& a)
    {
        KayitKaynaklari k;
        k.dare = &d;
        k.ayarlar = &a;
        k.dareDegisikligi = [&d] { return d.degisiklikAl(); };
        k.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
        kayit->bagla(std::move(k));
    }

    // The first document written whole and the keeper closed: a log
    // appended by hand after it is read at the next open.
    void belgeYazipKapat()
    {
        bagla();
        dare.degistir(1);
        ASSERT_EQ(kaydet(), std::nullopt);
        bekle([&] { return !kayit->sikistiriliyor(); });
        kayit.reset();
    }

    // Saves now and waits; gives the error of the save, if any.
    std::optional<QString> kaydet()
    {
        return sonucunuBekle([this](KaliciKayit::Bitince b) { kayit->simdiKaydet(std::move(b)); });
    }

    // The document written whole, then sayi bills saved into the log only:
    // a long log that waits for the next rewrite.
    void gunlugeHesaplarYaz(int sayi)
    {
        bagla();
        dare.degistir(0);
        ASSERT_EQ(kaydet(), std::nullopt);
        bekle([&] { return !kayit->sikistiriliyor(); });
        for (int i = 0; i < sayi; ++i)
            dare.hesaplar.ekle(SahteDare::hesap(1000 + i, "n"));
        dare.degistir();
        ASSERT_EQ(kaydet(), std::nullopt);
        ASSERT_FALSE(kayit->sikistiriliyor());
    }

    // Writes the document anew now and waits.
    std::optional<QString> sikistir()
    {
        return sonucunuBekle([this](KaliciKayit::Bitince b) { kayit->sikistir(std::move(b)); });
    }

    // What the next start would read from the folder: the document with
    // the log replayed.
    std::optional<KaliciKayit::Yukleme> diskteki() const
    {
        auto okuyucu = KaliciKayit::ac(klasor);
        if (!okuyucu)
            return std::nullopt;
        return okuyucu->yukle([](const json::Object&) { return true; });
    }
    qint64 diskSayaci() const
    {
        const auto y = diskteki();
        return y ? sayacOf(y->belge) : -1;
    }

    QStringList dosyalar(const QString& yer) const
    {
        return QDir(yer).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString yol(const QString& ad) const { return klasor + u'/' + ad; }

    QTemporaryDir dir;
    QString klasor;
    std::unique_ptr<KaliciKayit> kayit;
    SahteDare dare;
    SahteAyarlar ayarlar;
    SahteAyarlar kisayollar;
};

// A folder's store read as start-up reads it (the long ledgers taken as the
// file is decoded, the log replayed onto them), or from the whole tree.
struct OkunanDepo
{
    std::optional<KaliciKayit::Yukleme> yukleme;
    std::unique_ptr<DareStore> d;
};
OkunanDepo depoyuOku(KaliciKayit& k, bool uzunListelerle = true)
{
    OkunanDepo o;
    UzunListeler uzun;
    o.yukleme = k.yukle(
        [&](json::Object& dare) {
            o.d = DareStore::fromJson(std::move(dare), uzunListelerle ? &uzun : nullptr);
            return bool(o.d);
        },
        uzunListelerle ? &uzun : nullptr);
    return o;
}

} // namespace

TEST_F(KaliciKayitTest, AdlarVeKlasor)
{
    EXPECT_TRUE(QFileInfo(klasor).isDir());
    EXPECT_EQ(kayit->dosya(), klasor + u"/veri.json"_s);
    EXPECT_EQ(kayit->onceki(), klasor + u"/veri.onceki.json"_s);
    EXPECT_EQ(kayit->yedekKlasoru(), klasor + u"/yedekler"_s);
    EXPECT_TRUE(kayit->yedekler().isEmpty());
    EXPECT_FALSE(kayit->kayitVar());

    // A folder that cannot be made gives no keeper.
    yazDosya(dir.path() + u"/dosya"_s, "x");
    EXPECT_FALSE(KaliciKayit::ac(dir.path() + u"/dosya/zelvanto"_s));
}

TEST_F(KaliciKayitTest, BelgeBicimiGunlukVeOncekiKopya)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9, 5, 7, 250));
    bagla();
    dare.degistir(0);
    // No document yet: the first save writes it whole, and the log beside it.
    ASSERT_EQ(kaydet(), std::nullopt);
    const std::string ilk = kayitMetni(kayit->dosya());
    const auto belge = json::coz(ilk);
    ASSERT_TRUE(belge && belge->is_object());
    const json::Object& o = belge->get_object();
    std::vector<std::string> anahtarlar;
    for (const auto& a : o)
        anahtarlar.emplace_back(a.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"program", "kaydedildi", "dare", "ayarlar"}));
    EXPECT_EQ(json::jStr(o.at("program")), u"zelvanto PS Dare"_s);
    EXPECT_EQ(json::jStr(o.at("kaydedildi")), u"2025-03-01T09:05:07.250"_s);
    EXPECT_EQ(json::yaz(o.at("dare")), dare.metin());
    EXPECT_EQ(json::yaz(o.at("ayarlar")), ayarlar.metin());
    EXPECT_EQ(ilk, json::yaz(*belge)) << "compact";
    EXPECT_FALSE(QFileInfo::exists(kayit->onceki()));
    EXPECT_EQ(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu));
    EXPECT_EQ(kayit->sonKayit(), saat::simdi());
    EXPECT_EQ(kayit->sonHata(), std::nullopt);

    // Later saves append what changed; the document stays as it was.
    saat::ilerletDk(1);
    dare.degistir(3);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayitMetni(kayit->dosya()), ilk);
    const qint64 gunlukBoyu = QFileInfo(kayit->gunluk()).size();
    EXPECT_GT(gunlukBoyu, qint64(kayit_gunlugu::baslikBoyu));
    EXPECT_LT(gunlukBoyu, 300) << "one bill and the counter, not the document";
    const auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.json"_s);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
    EXPECT_EQ(kayit->veri().birlesik().substr(0, 45), ilk.substr(0, 45));
    const auto birlesik = json::coz(kayit->veri().birlesik());
    ASSERT_TRUE(birlesik);
    EXPECT_EQ(json::yaz(json::Okuyucu(*birlesik)["dare"]), dare.metin());

    // Written anew: the old document becomes the previous copy by a second
    // name, and the log starts empty.
    ASSERT_EQ(sikistir(), std::nullopt);
    EXPECT_EQ(kayitMetni(kayit->onceki()), ilk);
    const auto yeni = belgeOku(kayit->dosya());
    ASSERT_TRUE(yeni);
    EXPECT_EQ(json::yaz(json::Okuyucu(*yeni)["dare"]), dare.metin());
    EXPECT_EQ(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu));
    for (const QString& ad : dosyalar(klasor))
        EXPECT_FALSE(ad.endsWith(u".yaziliyor"_s) || ad.endsWith(u".yeni"_s)) << ad.toStdString();
}

TEST_F(KaliciKayitTest, OnDegisiklikSonuncudan700msSonraTekKayit)
{
    bagla();
    int kayitSayisi = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::kayitBitti, &dinleyici, [&] { ++kayitSayisi; }, Qt::DirectConnection);
    QElapsedTimer t;
    t.start();
    qint64 sonDegisiklik = 0;
    for (int i = 0; i < 10; ++i) {
        if (i % 3 == 2)
            kisayollar.bildir();
        else
            dare.degistir(i);
        sonDegisiklik = t.elapsed();
        dongu(50);
    }
    if (sonDegisiklik >= 650)
        GTEST_SKIP() << "the machine was too slow for a burst within 700 ms";
    EXPECT_FALSE(QFileInfo::exists(kayit->dosya()));
    bekle([&] { return kayitSayisi > 0; });
    const qint64 kayitAni = t.elapsed();
    EXPECT_GE(kayitAni - sonDegisiklik, 650);
    dongu(900);
    EXPECT_EQ(kayitSayisi, 1);
    EXPECT_EQ(dare.cagri, 1);
    EXPECT_EQ(diskSayaci(), dare.sayac);
}

// A change every 100 ms without end (a busy floor, a peer that keeps
// sending) must not hold the save back for ever: each change restarts the
// wait, but the pending save runs at the latest 3 s after the first change
// it waits for, on the program's clock.
TEST_F(KaliciKayitTest, SurekliDegisiklikKaydiErtelemez)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    int kayitSayisi = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::kayitBitti, &dinleyici, [&] { ++kayitSayisi; }, Qt::DirectConnection);
    auto* bekleme = kayit->findChild<QTimer*>(u"kayitBeklemesi"_s);
    ASSERT_TRUE(bekleme);
    for (int tur = 1; tur <= 2; ++tur) {
        SCOPED_TRACE(tur);
        // Changes 100 ms apart: the wait is 700 ms, then what is left of
        // the 3 s since the first.
        for (int ms = 0; ms <= KaliciKayit::enUzunBeklemeMs; ms += 100) {
            dare.degistir(ms / 100 % 5);
            ASSERT_TRUE(bekleme->isActive()) << ms;
            EXPECT_EQ(bekleme->interval(), std::min(KaliciKayit::debounceMs, KaliciKayit::enUzunBeklemeMs - ms)) << ms;
            saat::ilerlet(100 * 1000);
        }
        // Its time is up: the save runs with the next turn of the loop.
        bekle([&] { return kayitSayisi == tur; });
        EXPECT_EQ(diskSayaci(), dare.sayac);
    }
    // A clock put back starts the 3 s afresh.
    dare.degistir(0);
    saat::ilerletSn(-60);
    dare.degistir(1);
    saat::ilerlet(2900 * 1000);
    dare.degistir(2);
    EXPECT_EQ(bekleme->interval(), 100);
}

TEST_F(KaliciKayitTest, DegismeyenVeriYazilmaz)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 10));
    bagla();
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    const Tarih ilkKayit = *kayit->sonKayit();
    const std::string belge = kayitMetni(kayit->dosya());
    const std::string gunluk = kayitMetni(kayit->gunluk());

    saat::ilerletDk(5);
    // Nothing changed; then the settings encoded afresh to the same text.
    dare.bildir();
    ASSERT_EQ(kaydet(), std::nullopt);
    ayarlar.adKoy(u"Salon"_s);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayit->sonKayit(), ilkKayit);
    EXPECT_EQ(kayitMetni(kayit->dosya()), belge);
    EXPECT_EQ(kayitMetni(kayit->gunluk()), gunluk);

    ayarlar.adKoy(u"Salon 2"_s);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayit->sonKayit(), saat::simdi());
    EXPECT_GT(kayitMetni(kayit->gunluk()).size(), gunluk.size());
    const auto y = diskteki();
    ASSERT_TRUE(y);
    const json::Okuyucu okunan(y->belge);
    const json::Value ayar = okunan["ayarlar"];
    EXPECT_EQ(json::jStr(json::Okuyucu(ayar)["isletmeAdi"]), u"Salon 2"_s);
}

TEST_F(KaliciKayitTest, SessizlikteBelgeGuncellenirSikSikDegil)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);
    // Quiet for 50 ms: the document alone is current again.
    kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, 50, 0, 0);
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_NE(sayacOf(*belgeOku(kayit->dosya())), 2);
    bekle([&] { return yeniden == 1; });
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 2);
    EXPECT_EQ(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu));
    // Another pause soon after the last rewrite leaves the log as it is.
    kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, 50, 60000, 0);
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    dongu(300);
    EXPECT_EQ(yeniden, 1);
    EXPECT_EQ(diskSayaci(), 3);
}

// A large store is written whole about once a day: a quiet spell rewrites
// the document only once the log is large enough to slow the next start
// (an eighth of the document here), never for a few small saves.
TEST_F(KaliciKayitTest, SessizlikteKucukGunlukIcinBelgeYenidenYazilmaz)
{
    SahteDare buyuk(400, 200);
    KayitKaynaklari k;
    k.dare = &buyuk;
    k.ayarlar = &ayarlar;
    k.dareDegisikligi = [&buyuk] { return buyuk.degisiklikAl(); };
    k.ayarlarMetni = [this] { return ayarlar.metin(); };
    kayit->bagla(std::move(k));
    buyuk.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    const qint64 belgeBoyu = QFileInfo(kayit->dosya()).size();
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);
    kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, 50, 0);

    for (int i = 1; i <= 5; ++i) {
        buyuk.degistir(i);
        ASSERT_EQ(kaydet(), std::nullopt);
        dongu(120); // a quiet spell after every save
    }
    EXPECT_EQ(yeniden, 0) << "log " << kayit->gunlukBoyu() << " of a document of " << belgeBoyu;
    EXPECT_LT(kayit->gunlukBoyu(), belgeBoyu / 8);

    // Saves until the log holds an eighth of the document: the next quiet
    // spell writes it anew.
    for (int i = 6; kayit->gunlukBoyu() < belgeBoyu / 8; ++i) {
        buyuk.degistir(i % 400);
        ASSERT_EQ(kaydet(), std::nullopt);
    }
    bekle([&] { return yeniden == 1; });
    EXPECT_EQ(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu));
}

TEST_F(KaliciKayitTest, SurerkenIstenenKayitlarTekTekrarOlur)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    dare.cagri = 0;
    const GelenSayisi bitenler(false);
    const auto say = bitenler.alici();
    dare.degistir(1);
    kayit->simdiKaydet(say);
    ASSERT_TRUE(kayit->kaydediliyor());
    // Three more requests while the first one writes: one re-run.
    for (int i = 2; i <= 4; ++i) {
        dare.degistir(i);
        kayit->simdiKaydet(say);
    }
    EXPECT_EQ(dare.cagri, 1);
    bekle([&] { return *bitenler == 4; });
    EXPECT_EQ(dare.cagri, 2);
    EXPECT_FALSE(kayit->kaydediliyor());
    EXPECT_EQ(diskSayaci(), 5);
    dongu(100);
    EXPECT_EQ(dare.cagri, 2);
}

TEST_F(KaliciKayitTest, GununIlkKaydiYedeklenirAltmisGunlukTutulur)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    const QString yedekler = klasor + u"/yedekler"_s;
    ASSERT_TRUE(QDir().mkpath(yedekler));
    // 60 old daily backups and two manual ones older than all of them.
    const QDateTime eski = QDateTime::currentDateTime().addDays(-200);
    for (int i = 0; i < 60; ++i) {
        const QString ad = yedekler + u'/' + Tarih::yerel(2024, 12, 1 + i).iso().left(10) + u".json"_s;
        yazDosya(ad, saglamBelge(i));
        QFile f(ad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(eski.addDays(i), QFileDevice::FileModificationTime));
    }
    for (const QString& ad : {u"elle_2024-01-01_0900.json"_s, u"bos_baslangic_1.json"_s}) {
        yazDosya(yedekler + u'/' + ad, saglamBelge(0));
        QFile f(yedekler + u'/' + ad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(eski.addDays(-10), QFileDevice::FileModificationTime));
    }
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    const QString bugun = yedekler + u"/2025-03-01.json"_s;
    bekle([&] { return QFileInfo::exists(bugun); });
    const std::string sabah = kayitMetni(kayit->dosya());
    EXPECT_EQ(kayitMetni(bugun), sabah);
    // The oldest daily backup went; the other kinds stay.
    EXPECT_FALSE(QFileInfo::exists(yedekler + u"/2024-12-01.json"_s));
    EXPECT_TRUE(QFileInfo::exists(yedekler + u"/2024-12-02.json"_s));
    EXPECT_TRUE(QFileInfo::exists(yedekler + u"/elle_2024-01-01_0900.json"_s));
    EXPECT_TRUE(QFileInfo::exists(yedekler + u"/bos_baslangic_1.json"_s));
    EXPECT_EQ(kayit->yedekler().size(), 62);
    EXPECT_EQ(kayit->yedekler().first(), bugun);

    saat::ilerletDk(300);
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    ASSERT_EQ(sikistir(), std::nullopt);
    EXPECT_EQ(kayitMetni(bugun), sabah) << "the day's backup holds its first document";
    EXPECT_NE(kayitMetni(kayit->dosya()), sabah);

    // The first save of the next day writes the document anew and keeps it.
    saat::ilerletDk(24 * 60);
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    const QString yarin = yedekler + u"/2025-03-02.json"_s;
    bekle([&] { return QFileInfo::exists(yarin) && !kayit->sikistiriliyor(); });
    EXPECT_EQ(kayitMetni(yarin), kayitMetni(kayit->dosya()));
    EXPECT_EQ(sayacOf(*belgeOku(yarin)), 3);
    EXPECT_FALSE(QFileInfo::exists(yedekler + u"/2024-12-02.json"_s));
}

TEST_F(KaliciKayitTest, YerKalmayincaKucukEklemeDenenirYerAcilincaKendiSurer)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    kayit->yerDenemesiAyarla(50, 200);
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    const Tarih ilk = *kayit->sonKayit();
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);
    {
        // No room: neither the log nor a new document can grow.
        BoyutSiniri sinir(rlim_t(QFileInfo(kayit->gunluk()).size()));
        for (int i = 1; i <= 4; ++i) {
            saat::ilerletDk(1);
            dare.degistir(i);
            const auto hata = kaydet();
            ASSERT_TRUE(hata) << i;
            EXPECT_TRUE(hata->startsWith(u"veri.gunluk yazılamadı: "_s)) << hata->toStdString();
            dongu(60); // the keeper's own tries come and fail too
        }
        EXPECT_EQ(kayit->sonHata(), std::optional<QString>(u"veri.gunluk yazılamadı: "_s
                                                           + QString::fromLocal8Bit(std::strerror(EFBIG))));
        EXPECT_TRUE(kayit->yerYok());
        EXPECT_EQ(kayit->sonKayit(), ilk);
        EXPECT_EQ(yeniden, 0) << "no whole rewrite while there is no room";
        EXPECT_FALSE(kayit->sikistiriliyor());
        EXPECT_EQ(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu)) << "no torn record left";
        EXPECT_TRUE(dosyalar(klasor).filter(u".yaziliyor"_s).isEmpty());
    }
    EXPECT_EQ(diskSayaci(), 1);

    // Room again: without any new change the waiting records go out, in
    // order, and the error is gone; still no whole rewrite.
    bekle([&] { return !kayit->yerYok(); });
    EXPECT_EQ(diskSayaci(), 5);
    EXPECT_EQ(kayit->sonHata(), std::nullopt);
    EXPECT_NE(kayit->sonKayit(), ilk);
    const auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(diskSayaci(), 6) << "appending again";
    EXPECT_EQ(yeniden, 0);
}

// A rewrite that fails for a cause that stays (here a previous copy that
// cannot be replaced, as when another program holds it) is not tried again
// with every save: it waits a minute on the program's clock, twice as long
// after each further failure, at most an hour. The failure stays said
// while the saves themselves work, until a rewrite goes through; then the
// wait starts again at a minute.
TEST_F(KaliciKayitTest, BasarisizYenidenYazimBeklerHerKayittaDenenmez)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    ASSERT_EQ(kayit->kayitSorunu(), std::nullopt);
    int deneme = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++deneme; }, Qt::DirectConnection);
    // Saves, and gives whether a whole rewrite started with it.
    const auto kaydetDenendiMi = [&] {
        dare.degistir();
        EXPECT_EQ(kaydet(), std::nullopt) << "the log takes the record all the same";
        const bool basladi = kayit->sikistiriliyor();
        bekle([&] { return !kayit->sikistiriliyor(); });
        return basladi;
    };
    const QString onceki = kayit->onceki();
    ASSERT_TRUE(QDir().mkpath(onceki + u"/tutulan"_s));

    // A new day: its first save wants the document whole, for the backup.
    saat::ilerletDk(24 * 60);
    ASSERT_TRUE(kaydetDenendiMi());
    EXPECT_EQ(deneme, 1);
    const std::optional<QString> sorun = kayit->kayitSorunu();
    ASSERT_TRUE(sorun);
    EXPECT_TRUE(sorun->contains(u"veri.onceki.json"_s)) << sorun->toStdString();
    for (const qint64 dakika : {1, 2, 4, 8, 16, 32, 60, 60}) {
        SCOPED_TRACE(dakika);
        saat::ilerletSn(dakika * 60 - 1);
        EXPECT_FALSE(kaydetDenendiMi());
        EXPECT_FALSE(kaydetDenendiMi());
        EXPECT_EQ(kayit->kayitSorunu(), sorun) << "said while the rewrite waits, though the saves work";
        saat::ilerletSn(1);
        EXPECT_TRUE(kaydetDenendiMi());
    }
    EXPECT_EQ(deneme, 9);
    EXPECT_EQ(diskSayaci(), dare.sayac) << "every save reached the log";

    // The cause gone, the next try goes through and nothing is said.
    ASSERT_TRUE(QDir(onceki).removeRecursively());
    saat::ilerletDk(59);
    EXPECT_FALSE(kaydetDenendiMi());
    saat::ilerletDk(1);
    EXPECT_TRUE(kaydetDenendiMi());
    EXPECT_EQ(kayit->kayitSorunu(), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(klasor + u"/yedekler/2025-03-02.json"_s));
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), dare.sayac);

    // A new failure waits a minute again.
    ASSERT_TRUE(QFile::remove(onceki));
    ASSERT_TRUE(QDir().mkpath(onceki + u"/tutulan"_s));
    saat::ilerletDk(24 * 60);
    EXPECT_TRUE(kaydetDenendiMi());
    saat::ilerletSn(59);
    EXPECT_FALSE(kaydetDenendiMi());
    saat::ilerletSn(1);
    EXPECT_TRUE(kaydetDenendiMi());
    ASSERT_TRUE(QDir(onceki).removeRecursively());
}

namespace {

// While it lives, a rename onto `hedef` (or any of `hedefler`) fails as when
// another program holds the file (an antivirus or a sync tool on Windows).
class TasimaEngeli
{
public:
    explicit TasimaEngeli(const QString& hedef) : TasimaEngeli(QStringList{hedef}) {}
    explicit TasimaEngeli(const QStringList& hedefler)
    {
        dosya::tasimaEngeliKoy([hedefler](const QString& yol) -> std::optional<QString> {
            if (hedefler.contains(yol))
                return u"başka bir program kullanıyor"_s;
            return std::nullopt;
        });
    }
    ~TasimaEngeli() { dosya::tasimaEngeliKoy({}); }
    TasimaEngeli(const TasimaEngeli&) = delete;
    TasimaEngeli& operator=(const TasimaEngeli&) = delete;
};

} // namespace

// A rewrite whose new log cannot take the old log's place: the new document
// stands as "veri.json", but the log on the disk still names the old one,
// now "veri.onceki.json", and the next start reads that pair. The rewrite
// has failed and says so; the saves go on into the old log, so that pair
// holds every confirmed change (also one made just before an orderly
// close); no save writes the document whole while the failure waits; once
// the cause is gone the next rewrite after the wait puts both in place.
TEST_F(KaliciKayitTest, YeniGunlukYerineKonamazsaEskiGunlukSurer)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);
    const auto diskteTamami = [&] {
        const auto y = diskteki();
        return y ? json::yaz(json::Okuyucu(y->belge)["dare"]) : std::string("<yok>");
    };
    {
        TasimaEngeli engel(kayit->gunluk());
        // A new day: its first save writes the document whole.
        saat::ilerletDk(24 * 60);
        dare.degistir(2);
        ASSERT_EQ(kaydet(), std::nullopt);
        bekle([&] { return yeniden == 1; });
        const std::optional<QString> sorun = kayit->kayitSorunu();
        EXPECT_EQ(sorun, std::optional<QString>(u"veri.gunluk yerine konamadı: başka bir program kullanıyor"_s));
        EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 3) << "the new document is in place";
        EXPECT_FALSE(QFileInfo::exists(kayit->gunluk() + u".yeni"_s));
        EXPECT_EQ(diskteTamami(), dare.metin());

        for (int i = 3; i < 13; ++i) {
            saat::ilerletSn(5);
            dare.degistir(i);
            ASSERT_EQ(kaydet(), std::nullopt);
            EXPECT_FALSE(kayit->sikistiriliyor()) << i;
        }
        EXPECT_EQ(yeniden, 1) << "no whole rewrite with every save";
        EXPECT_EQ(kayit->kayitSorunu(), sorun);
        EXPECT_EQ(diskteTamami(), dare.metin());
    }
    // The cause gone: the next save after the wait writes both anew.
    saat::ilerletDk(1);
    dare.degistir(13);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return yeniden == 2 && !kayit->sikistiriliyor(); });
    EXPECT_EQ(kayit->kayitSorunu(), std::nullopt);
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), dare.sayac);
    const auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.json"_s);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
}

// The same failure, then one change (a table opened) and an orderly close:
// the next start has that change, and the keeper said it had a problem.
TEST_F(KaliciKayitTest, GunlukDegistirilemezkenKapanistakiDegisiklikKalir)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    TasimaEngeli engel(kayit->gunluk());
    saat::ilerletDk(24 * 60);
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    EXPECT_TRUE(kayit->kayitSorunu());

    dare.hesaplar.ekle(SahteDare::hesap(900, "masa 7 açıldı"));
    dare.degistir();
    KayitSonucu kapanis;
    kayit->kapanistaKaydet(kapanis.alici());
    bekle([&] { return kapanis.has_value(); });
    EXPECT_EQ(*kapanis, std::nullopt);
    kayit->kapanisYaz();
    const std::string bellekte = dare.metin();
    kayit.reset();

    auto acilis = KaliciKayit::ac(klasor);
    ASSERT_TRUE(acilis);
    const auto canli = acilis->canliOku();
    ASSERT_TRUE(canli);
    EXPECT_TRUE(canli->kapandi);
    const auto y = acilis->yukle([](const json::Object&) { return true; });
    ASSERT_TRUE(y);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), bellekte);
    EXPECT_EQ(y->gunlukUyarisi, std::nullopt);
}

// A log that can be neither started nor replaced: the first save writes the
// document whole but fails, and every save during the wait after that
// failed rewrite fails too, its changes only in memory (a table opened).
// An orderly close writes the document whole all the same: the next start
// has every change and a clean closing mark.
TEST_F(KaliciKayitTest, GunlukTutmazkenKapanisBelgeyiButunYazar)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    TasimaEngeli engel(kayit->gunluk());
    bagla();
    kayit->canliBaslat();
    dare.degistir(0);
    EXPECT_TRUE(kaydet()) << "the log cannot be started";
    bekle([&] { return !kayit->sikistiriliyor(); });
    ASSERT_EQ(sayacOf(*belgeOku(kayit->dosya())), 1);
    for (int i = 1; i < 4; ++i) {
        saat::ilerletSn(10);
        dare.degistir(i);
        EXPECT_TRUE(kaydet()) << i;
        EXPECT_FALSE(kayit->sikistiriliyor()) << "the failed rewrite waits";
    }
    dare.hesaplar.ekle(SahteDare::hesap(900, "masa 7 açıldı"));
    dare.degistir();
    ASSERT_EQ(sayacOf(*belgeOku(kayit->dosya())), 1) << "the changes are only in memory";

    KayitSonucu kapanis;
    kayit->kapanistaKaydet(kapanis.alici());
    bekle([&] { return kapanis.has_value(); });
    EXPECT_EQ(*kapanis, std::nullopt);
    kayit->kapanisYaz();
    const std::string bellekte = dare.metin();
    kayit.reset();

    auto acilis = KaliciKayit::ac(klasor);
    ASSERT_TRUE(acilis);
    const auto canli = acilis->canliOku();
    ASSERT_TRUE(canli);
    EXPECT_TRUE(canli->kapandi);
    EXPECT_EQ(canli->kayitsizBasi, std::nullopt);
    const auto y = acilis->yukle([](const json::Object&) { return true; });
    ASSERT_TRUE(y);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), bellekte);
    EXPECT_EQ(y->gunlukUyarisi, std::nullopt);
}

// The same, and the folder takes no new document either: the close's rewrite
// fails, the close says so, and its mark says since when the changes are
// missing (the first change the document on the disk lacks), not a clean
// close.
TEST_F(KaliciKayitTest, KapanistaBelgeDeYazilamazsaIsaretEksikZamaniSoyler)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    std::optional<TasimaEngeli> engel(std::in_place, kayit->gunluk());
    // A failed rewrite waits an hour: the saves below all fall into it.
    kayit->yerDenemesiAyarla(KaliciKayit::varsayilanYerDenemeMs, 60 * 60 * 1000);
    bagla();
    kayit->canliBaslat();
    dare.degistir(0);
    EXPECT_TRUE(kaydet()) << "the log cannot be started";
    bekle([&] { return !kayit->sikistiriliyor(); });
    ASSERT_EQ(sayacOf(*belgeOku(kayit->dosya())), 1);
    saat::ilerletDk(5);
    dare.degistir(1);
    EXPECT_TRUE(kaydet());
    saat::ilerletDk(2);
    dare.degistir(2);
    EXPECT_TRUE(kaydet());
    engel.emplace(QStringList{kayit->gunluk(), kayit->dosya()});
    saat::ilerletDk(3);
    dare.degistir(3);
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);

    KayitSonucu kapanis;
    kayit->kapanistaKaydet(kapanis.alici());
    bekle([&] { return kapanis.has_value(); });
    EXPECT_EQ(*kapanis, std::optional<QString>(u"veri.json yerine konamadı: başka bir program kullanıyor"_s));
    EXPECT_EQ(yeniden, 1) << "the close tried the document once";
    kayit->kaydedilemediYaz();
    EXPECT_EQ(kayitMetni(kayit->canliDosyasi()), "2025-03-01T09:10:00.000 kaydedilemedi 2025-03-01T09:05:00.000")
        << "on the disk when it returns";
    kayit.reset();
    engel.reset();

    auto acilis = KaliciKayit::ac(klasor);
    ASSERT_TRUE(acilis);
    EXPECT_EQ(kayitMetni(acilis->canliDosyasi()), "2025-03-01T09:10:00.000 kaydedilemedi 2025-03-01T09:05:00.000")
        << "the keeper's end left the mark";
    const auto canli = acilis->canliOku();
    ASSERT_TRUE(canli);
    EXPECT_FALSE(canli->kapandi);
    EXPECT_EQ(canli->an, Tarih::yerel(2025, 3, 1, 9, 10));
    EXPECT_EQ(canli->kayitsizBasi, std::optional<Tarih>(Tarih::yerel(2025, 3, 1, 9, 5)));
    EXPECT_EQ(diskSayaci(), 1);
}

// A log that was not in use when its switch fails (here the keeper could
// not start its log, and an old log naming the document that becomes the
// previous copy lies there) must not take the data back to that copy: the
// new document is what the next start reads, and the failure is said.
TEST_F(KaliciKayitTest, KullanilmayanGunlukDegistirilemezseYeniBelgeOkunur)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    kayit.reset();
    const std::string eskiGunluk = kayitMetni(yol(u"veri.gunluk"_s));
    ASSERT_TRUE(QFile::remove(yol(u"veri.gunluk"_s)));
    kayit = KaliciKayit::ac(klasor);
    ASSERT_TRUE(kayit->yukle([](const json::Object&) { return true; }));
    bagla();
    {
        TasimaEngeli engel(kayit->gunluk());
        // The log cannot be started: the save fails and the document is
        // written whole.
        yazDosya(yol(u"veri.gunluk"_s), eskiGunluk);
        dare.degistir(1);
        EXPECT_TRUE(kaydet());
        bekle([&] { return !kayit->sikistiriliyor(); });
        EXPECT_TRUE(kayit->kayitSorunu());
        EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 2);
        const auto y = diskteki();
        ASSERT_TRUE(y);
        EXPECT_EQ(y->ad, u"veri.json"_s);
        EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
    }
}

// The day's backup refused (the folder takes no new file of that name):
// the document is written whole once, the status says why, and only the
// backup is tried again, after a minute, then two, …, never a whole
// rewrite; once the folder takes files again the backup is the document
// written that day.
TEST_F(KaliciKayitTest, GunlukYedekAlinamazsaYalnizYedekBekleyipDenenir)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    int yeniden = 0, yedekDenemesi = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);
    QObject::connect(kayit.get(), &KaliciKayit::yedekBitti, &dinleyici, [&] { ++yedekDenemesi; }, Qt::DirectConnection);
    const QString yedek = yol(u"yedekler/2025-03-02.json"_s);
    ASSERT_TRUE(QDir().mkpath(yedek + u".yaziliyor/engel"_s));
    // Saves after sn seconds; whether a try of the backup alone followed.
    const auto kaydetDenendiMi = [&](qint64 sn) {
        saat::ilerletSn(sn);
        const int once = yedekDenemesi;
        dare.degistir();
        EXPECT_EQ(kaydet(), std::nullopt);
        EXPECT_FALSE(kayit->sikistiriliyor());
        // A try starts before the save is reported done and may already be
        // over (a link is quick): told by its end, not by the flag.
        bekle([&] { return !kayit->yedekDeneniyor(); });
        EXPECT_LE(yedekDenemesi, once + 1);
        return yedekDenemesi > once;
    };

    saat::ilerletDk(24 * 60);
    dare.degistir();
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return yeniden == 1 && !kayit->sikistiriliyor(); });
    const std::string belge = kayitMetni(kayit->dosya());
    const std::optional<QString> sorun = kayit->kayitSorunu();
    ASSERT_TRUE(sorun);
    EXPECT_TRUE(sorun->startsWith(u"günlük yedek alınamadı: 2025-03-02.json"_s)) << sorun->toStdString();
    EXPECT_FALSE(QFileInfo::exists(yedek));

    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(kaydetDenendiMi(5)) << i;
    EXPECT_EQ(kayit->kayitSorunu(), sorun);
    for (const qint64 dakika : {1, 2, 4}) {
        SCOPED_TRACE(dakika);
        EXPECT_TRUE(kaydetDenendiMi(dakika * 60 - 40)) << "the wait after the last try is over";
        EXPECT_EQ(kayit->kayitSorunu(), sorun);
        EXPECT_FALSE(kaydetDenendiMi(40));
    }
    EXPECT_EQ(yeniden, 1) << "the document was written whole once";
    EXPECT_EQ(kayitMetni(kayit->dosya()), belge);

    // The folder takes files again: the next try makes the backup from the
    // document written that day.
    ASSERT_TRUE(QDir(yedek + u".yaziliyor"_s).removeRecursively());
    EXPECT_FALSE(kaydetDenendiMi(8 * 60 - 41));
    EXPECT_TRUE(kaydetDenendiMi(1));
    EXPECT_EQ(kayitMetni(yedek), belge);
    EXPECT_EQ(kayit->kayitSorunu(), std::nullopt);
    EXPECT_EQ(yeniden, 1);
    EXPECT_EQ(diskSayaci(), dare.sayac);
    EXPECT_FALSE(kaydetDenendiMi(3600)) << "the day has its backup";
}

namespace {
const char* const doluDiskOrtami = "DARE_DOLU_DISK";
}

// Run only as the child of the test below, in a mount namespace of its own:
// a small tmpfs is filled to the last byte, then emptied again.
TEST(KaliciKayitDoluDisk, DISABLED_Cocuk)
{
    const QString klasor = qEnvironmentVariable(doluDiskOrtami);
    if (klasor.isEmpty())
        GTEST_SKIP();
    ASSERT_TRUE(QDir().mkpath(klasor));
    if (::mount("tmpfs", QFile::encodeName(klasor).constData(), "tmpfs", 0, "size=512k") != 0) {
        std::printf("ATLA %s\n", std::strerror(errno));
        return;
    }
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    SahteDare dare(200, 200);
    SahteAyarlar ayarlar;
    auto kayit = KaliciKayit::ac(klasor + u"/zelvanto"_s);
    ASSERT_TRUE(kayit);
    kayit->yerDenemesiAyarla(50, 200);
    KayitKaynaklari k;
    k.dare = &dare;
    k.ayarlar = &ayarlar;
    k.dareDegisikligi = [&dare] { return dare.degisiklikAl(); };
    k.ayarlarMetni = [&ayarlar] { return ayarlar.metin(); };
    kayit->bagla(std::move(k));
    const auto kaydet = [&kayit] {
        return sonucunuBekle([&kayit](KaliciKayit::Bitince b) { kayit->simdiKaydet(std::move(b)); });
    };
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    int yeniden = 0;
    // Goes before the counts it writes to, and its connections with it.
    const QObject dinleyici;
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, &dinleyici, [&] { ++yeniden; }, Qt::DirectConnection);

    // Fill the disk to its last byte.
    const QString dolgu = klasor + u"/dolgu"_s;
    {
        QFile f(dolgu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'x');
        while (f.write(blok) == blok.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }
    // A new day: the day's backup would want the document written whole.
    saat::ilerletDk(24 * 60);
    for (int i = 1; i <= 5; ++i) {
        // Larger than a page, so that it cannot hide in the log's last one.
        ++dare.sayac;
        dare.hesaplar.degistir(i, SahteDare::hesap(i, std::string(6000, char('a' + i))));
        dare.bildir();
        const auto hata = kaydet();
        ASSERT_TRUE(hata) << i;
        EXPECT_EQ(*hata, u"veri.gunluk yazılamadı: Diskte yer kalmadı"_s);
        dongu(60);
    }
    EXPECT_EQ(kayit->sonHata(), std::optional<QString>(u"veri.gunluk yazılamadı: Diskte yer kalmadı"_s));
    EXPECT_EQ(yeniden, 0) << "no whole rewrite on a full disk";

    // Room again: the keeper goes on by itself.
    QFile::remove(dolgu);
    bekle([&] { return !kayit->yerYok() && kayit->sonHata() == std::nullopt; });
    auto okuyucu = KaliciKayit::ac(klasor + u"/zelvanto"_s);
    const auto y = okuyucu->yukle([](const json::Object&) { return true; });
    ASSERT_TRUE(y);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
    // The day's backup comes with the next save, now that there is room.
    dare.degistir(6);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return yeniden == 1 && !kayit->sikistiriliyor(); });
    EXPECT_TRUE(QFileInfo::exists(klasor + u"/zelvanto/yedekler/2025-03-02.json"_s));
    kayit.reset();
    ::umount(QFile::encodeName(klasor).constData());
    std::printf("TAMAM\n");
}

// A full disk, for real: the save names it, only the small append is tried
// while it lasts, and the keeper goes on by itself once room is back. The
// child gets a tmpfs of its own through a user and mount namespace.
TEST(KaliciKayitDoluDisk, DoluDiskAdiylaSoylenirYerAcilincaSurer)
{
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    if (unshare.isEmpty())
        GTEST_SKIP() << "unshare yok";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess cocuk;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QString::fromLatin1(doluDiskOrtami), dir.path() + u"/disk"_s);
    cocuk.setProcessEnvironment(ortam);
    cocuk.start(unshare, {u"-rm"_s, QCoreApplication::applicationFilePath(),
                          u"--gtest_filter=KaliciKayitDoluDisk.DISABLED_Cocuk"_s, u"--gtest_also_run_disabled_tests"_s});
    ASSERT_TRUE(cocuk.waitForFinished(-1));
    const QByteArray cikti = cocuk.readAllStandardOutput();
    if (cikti.contains("ATLA") || (cocuk.exitCode() != 0 && !cikti.contains("[ RUN")))
        GTEST_SKIP() << "tmpfs kurulamadı: " << cikti.toStdString() << cocuk.readAllStandardError().toStdString();
    EXPECT_EQ(cocuk.exitCode(), 0) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains("TAMAM")) << cikti.toStdString();
}

TEST_F(KaliciKayitTest, ElleYedekGunlukDahilGuncelVeriyiTutar)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9, 5));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    dare.degistir(4); // only in memory; the backup saves first
    Gelen<KaliciKayit::YedekSonucu> sonuc;
    kayit->yedekAl(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    ASSERT_EQ(sonuc->hata, std::nullopt);
    EXPECT_EQ(sonuc->yol, klasor + u"/yedekler/elle_2025-03-01_0905.json"_s);
    const auto belge = belgeOku(sonuc->yol);
    ASSERT_TRUE(belge);
    EXPECT_EQ(json::yaz(json::Okuyucu(*belge)["dare"]), dare.metin());
    EXPECT_EQ(kayitMetni(kayit->dosya()), kayitMetni(sonuc->yol));

    ASSERT_TRUE(QDir().mkpath(yol(u"yedekler/elle_2025-03-01_0905.json.yaziliyor/engel"_s)));
    sonuc.reset();
    dare.degistir(5);
    kayit->yedekAl(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_TRUE(sonuc->hata);
    EXPECT_TRUE(sonuc->yol.isEmpty());
}

TEST_F(KaliciKayitTest, YedektenDonusGunluguEmekliEder)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    const std::string simdiki = kayitMetni(kayit->dosya());
    const QString yedekler = klasor + u"/yedekler"_s;
    ASSERT_TRUE(QDir().mkpath(yedekler));

    // Backups that must not be restored: the data stays, saving goes on.
    struct Kotu { const char* ad; std::string icerik; bool kurulur; bool atar; };
    const Kotu kotuler[] = {
        {"bozuk.json", "{\"dare\":", true, false},
        {"dizi.json", "[]", true, false},
        {"daresiz.json", "{\"ayarlar\":{}}", true, false},
        {"kurulmaz.json", saglamBelge(5), false, false},
        {"atar.json", saglamBelge(6), true, true},
    };
    for (const Kotu& k : kotuler) {
        const QString yedek = yedekler + u'/' + QString::fromLatin1(k.ad);
        yazDosya(yedek, k.icerik);
        const auto hata = kayit->yedektenDon(yedek, [&](const json::Object&) -> bool {
            if (k.atar)
                throw std::runtime_error("bozuk hesap");
            return k.kurulur;
        });
        ASSERT_TRUE(hata) << k.ad;
        if (k.atar) {
            EXPECT_TRUE(hata->contains(u"bozuk hesap"_s));
        }
        EXPECT_EQ(kayitMetni(kayit->dosya()), simdiki);
        EXPECT_FALSE(QFileInfo::exists(kayit->geriDonusOncesi()));
        EXPECT_TRUE(kayit->bagliMi());
    }
    dare.degistir(1);
    bekle([&] { return diskSayaci() == 2; });
    EXPECT_GT(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu));

    // A good one, while a save is writing and one change is only in memory:
    // the copy before the restore is the latest data, the log goes.
    const QString iyi = yedekler + u"/2025-01-01.json"_s;
    yazDosya(iyi, saglamBelge(77));
    dare.degistir(2);
    kayit->simdiKaydet();
    dare.degistir(3);
    std::optional<qint64> okunan;
    ASSERT_EQ(kayit->yedektenDon(iyi, [&](const json::Object& d) {
        okunan = json::jInt(json::Okuyucu(d)["sayac"]);
        return true;
    }), std::nullopt);
    EXPECT_EQ(okunan, 77);
    EXPECT_EQ(kayitMetni(kayit->dosya()), saglamBelge(77));
    EXPECT_FALSE(QFileInfo::exists(kayit->gunluk()));
    EXPECT_FALSE(kayit->bagliMi());
    const auto oncesi = belgeOku(kayit->geriDonusOncesi());
    ASSERT_TRUE(oncesi);
    EXPECT_EQ(json::yaz(json::Okuyucu(*oncesi)["dare"]), dare.metin());
    EXPECT_EQ(diskSayaci(), 77);
    dare.degistir(3);
    dongu(1000);
    EXPECT_EQ(kayitMetni(kayit->dosya()), saglamBelge(77)) << "nothing saved after a restore";
}

TEST_F(KaliciKayitTest, SikistirmaSurerkenGelenDegisikliklerYeniGunlugeGecer)
{
    bagla();
    for (int i = 0; i < 2000; ++i)
        dare.hesaplar.ekle(SahteDare::hesap(100 + i, std::string(400, 'b')));
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);

    // The rewrite starts; changes keep coming and are saved meanwhile.
    const GelenSayisi bitti(true);
    kayit->sikistir(bitti.alici());
    ASSERT_TRUE(kayit->sikistiriliyor());
    const GelenSayisi kaydedilen(true);
    for (int i = 2; i < 12; ++i) {
        dare.degistir(i);
        dare.hesaplar.ekle(SahteDare::hesap(5000 + i, "yeni"));
        kayit->simdiKaydet(kaydedilen.alici());
        QCoreApplication::processEvents();
    }
    bekle([&] { return *bitti > 0 && *kaydedilen > 0 && !kayit->kaydediliyor(); });
    bekle([&] { return !kayit->sikistiriliyor(); });
    const auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.json"_s);
    EXPECT_EQ(json::yaz(json::Okuyucu(y->belge)["dare"]), dare.metin());
    // The document holds what was there when the rewrite began; the rest
    // is in the new log.
    const auto belge = belgeOku(kayit->dosya());
    ASSERT_TRUE(belge);
    EXPECT_NE(json::yaz(json::Okuyucu(*belge)["dare"]), dare.metin());
    EXPECT_EQ(y->gunlukNotu, QString());
}

// A long log's records are read by the worker that needs them: neither a
// rewrite nor the data for the cloud copies them on the event loop (a copy
// of a 32 MB log's took tens of milliseconds there).
TEST_F(KaliciKayitTest, UzunGunlukOlayDongusundeKopyalanmaz)
{
    // Many bills in the log, none in the document yet.
    constexpr int yeni = 60000;
    ASSERT_NO_FATAL_FAILURE(gunlugeHesaplarYaz(yeni));
    const std::string veriMetni = dare.metin();

    // What copying records as many as those costs here.
    KayitListesi<json::Object> liste;
    for (int i = 0; i < yeni; ++i)
        liste.ekle(SahteDare::hesap(1000 + i, "n"));
    liste.degisiklikAl();
    for (int i = 0; i < yeni; ++i)
        liste.ekle(SahteDare::hesap(1000 + yeni + i, "n"));
    BelgeDegisikligi d;
    d.anahtarlar = {"hesaplar"};
    d.listeler.emplace_back("hesaplar", liste.degisiklikAl());
    kayit_gunlugu::SonDurum son;
    kayit_gunlugu::Katman ornek;
    ASSERT_EQ(ornek.uygula(kayit_gunlugu::kayitKur(d, "{}", son)), std::nullopt);
    std::uint64_t kopya = 0;
    {
        const ayirma_sayaci::Sayac sayac;
        const kayit_gunlugu::Katman k = ornek;
        kopya = sayac.simdi().ayirma;
        ASSERT_EQ(k.kayitSayisi, 1U);
    }
    ASSERT_GE(kopya, std::uint64_t(yeni)) << "a copy allocates at least once a record";

    // What this thread allocates for each is a small part of that.
    std::optional<ayirma_sayaci::Sayac> sayac(std::in_place);
    const BelgeMetni veri = kayit->veri();
    const std::uint64_t veriAyirma = sayac->simdi().ayirma;
    dare.degistir();
    const GelenSayisi bitti(true);
    sayac.emplace();
    kayit->sikistir(bitti.alici());
    const std::uint64_t sikistirAyirma = sayac->simdi().ayirma;
    sayac.reset();
    EXPECT_LT(veriAyirma * 10, kopya) << veriAyirma << " allocations for veri(), " << kopya << " for a copy";
    EXPECT_LT(sikistirAyirma * 10, kopya) << sikistirAyirma << " allocations to start the rewrite, " << kopya
                                          << " for a copy";

    // Each still holds what it was given.
    const std::string yeniMetin = dare.metin();
    const auto v = json::coz(veri.birlesik());
    ASSERT_TRUE(v && v->is_object());
    EXPECT_EQ(json::yaz(json::Okuyucu(*v)["dare"]), veriMetni);
    bekle([&] { return *bitti > 0 && !kayit->sikistiriliyor(); });
    const auto yazilan = belgeOku(kayit->dosya());
    ASSERT_TRUE(yazilan);
    EXPECT_EQ(json::yaz(json::Okuyucu(*yazilan)["dare"]), veriMetni);
    ASSERT_EQ(kaydet(), std::nullopt);
    const auto disk = diskteki();
    ASSERT_TRUE(disk);
    EXPECT_EQ(json::yaz(json::Okuyucu(disk->belge)["dare"]), yeniMetin);
    const auto simdi = json::coz(kayit->veri().birlesik());
    ASSERT_TRUE(simdi);
    EXPECT_EQ(json::yaz(json::Okuyucu(*simdi)["dare"]), yeniMetin);
}

// The records a finished rewrite made part of the document are let go off
// the event loop: freeing a long log's texts there stalled the window.
TEST_F(KaliciKayitTest, YenidenYazimBitinceKayitlarDongudeBirakilmaz)
{
    constexpr int yeni = 60000;
    ASSERT_NO_FATAL_FAILURE(gunlugeHesaplarYaz(yeni));

    // What freeing records as many as those takes.
    std::uint64_t birakma = 0;
    {
        KayitListesi<json::Object> liste;
        liste.degisiklikAl();
        for (int i = 0; i < yeni; ++i)
            liste.ekle(SahteDare::hesap(1000 + i, "n"));
        BelgeDegisikligi d;
        d.anahtarlar = {"hesaplar"};
        d.listeler.emplace_back("hesaplar", liste.degisiklikAl());
        kayit_gunlugu::SonDurum son;
        auto ornek = std::make_unique<kayit_gunlugu::Katman>();
        ASSERT_EQ(ornek->uygula(kayit_gunlugu::kayitKur(d, "{}", son)), std::nullopt);
        const ayirma_sayaci::Sayac sayac;
        ornek.reset();
        birakma = sayac.simdi().birakma;
    }
    ASSERT_GE(birakma, std::uint64_t(yeni)) << "freeing the records frees at least once a record";

    // Whatever this thread frees from the rewrite's start to its end is a
    // small part of that: the records went on a worker.
    const GelenSayisi bitti(true);
    std::uint64_t dongude = 0;
    {
        const ayirma_sayaci::Sayac sayac;
        kayit->sikistir(bitti.alici());
        bekle([&] { return *bitti > 0; });
        dongude = sayac.simdi().birakma;
    }
    EXPECT_LT(dongude * 10, birakma) << dongude << " frees on the event loop, " << birakma
                                     << " to free the records";
    const auto yazilan = belgeOku(kayit->dosya());
    ASSERT_TRUE(yazilan);
    const json::Value& belge = json::Okuyucu(*yazilan)["dare"];
    EXPECT_EQ(json::jList(json::Okuyucu(belge)["hesaplar"]).size(), std::size_t(dare.hesaplar.size()));
}

// A random day of changes against the real store: what the disk holds,
// replayed, builds the same store, and the document written anew is byte
// for byte the store's own.
namespace {

// Which threads wrote the text of a record, and how many texts they wrote.
class Yazanlar
{
public:
    void ekle()
    {
        const std::lock_guard<std::mutex> k(_kilit);
        _izler.insert(QThread::currentThread());
        ++_sayi;
    }
    std::pair<std::set<QThread*>, int> al()
    {
        const std::lock_guard<std::mutex> k(_kilit);
        return {std::exchange(_izler, {}), std::exchange(_sayi, 0)};
    }

private:
    std::mutex _kilit;
    std::set<QThread*> _izler;
    int _sayi = 0;
};
Yazanlar& yazanlar()
{
    static Yazanlar y;
    return y;
}

// A record that notes who writes its text.
struct IzlenenKayit
{
    int no = 0;
    json::Object toJson() const
    {
        yazanlar().ekle();
        return json::Object{{"no", no}};
    }
};

// A document of two lists of such records: one among its small values (as
// the store's products are), one long list (as its ledgers are).
class IzlenenBelge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IzlenenBelge)

public:
    IzlenenBelge() = default;
    QList<IzlenenKayit> dizi;
    KayitListesi<IzlenenKayit> liste;

    BelgeDegisikligi degisiklikAl() const
    {
        BelgeDegisikligi d;
        d.anahtarlar = {"dizi", "liste"};
        d.ertelenenler.emplace_back("dizi", std::make_shared<const KayitDizisiKopyasi<IzlenenKayit>>(dizi));
        d.listeler.emplace_back("liste", liste.degisiklikAl());
        return d;
    }

Q_SIGNALS:
    void degisti();
};

} // namespace

// The records of a change are turned into text on the keeper's worker,
// never on the window's thread, however many there are. The list among the
// small values is written again only when it changed (an item changed in
// place included), the long list only by what changed; the disk holds both
// as they are.
TEST_F(KaliciKayitTest, DegisenKayitlarinMetniIscideYazilir)
{
    IzlenenBelge belge;
    for (int i = 0; i < 5000; ++i) {
        belge.dizi.append(IzlenenKayit{i});
        belge.liste.ekle(IzlenenKayit{i});
    }
    KayitKaynaklari k;
    k.dare = &belge;
    k.ayarlar = &ayarlar;
    k.dareDegisikligi = [&belge] { return belge.degisiklikAl(); };
    k.ayarlarMetni = [this] { return ayarlar.metin(); };
    kayit->bagla(std::move(k));
    const auto numaralar = [](const auto& l) {
        std::vector<int> n;
        for (const IzlenenKayit& o : l)
            n.push_back(o.no);
        return n;
    };
    const auto diskteki = [this](const char* anahtar) {
        std::vector<int> n;
        const auto y = this->diskteki();
        if (!y)
            return n;
        const json::Object dare = json::jMap(json::Okuyucu(y->belge)["dare"]);
        for (const json::Object& o : json::jMaps(json::Okuyucu(dare)[anahtar]))
            n.push_back(int(json::jInt(json::Okuyucu(o)["no"])));
        return n;
    };
    const struct
    {
        const char* ne;
        std::function<void()> degistir;
        int yazilan;
    } adimlar[] = {
        {"ilk kayıt", [] {}, 10000},
        {"uzun listeye bir kayıt", [&] { belge.liste.ekle(IzlenenKayit{5000}); }, 1},
        {"dizide yerinde bir değişiklik", [&] { belge.dizi[3].no = -3; }, 5000},
        {"uzun listede bir kayıt değişti", [&] { belge.liste.duzenle(7).no = -7; }, 1},
        {"değişiklik yok", [] {}, 0},
        {"dizinin sonuna bir kayıt", [&] { belge.dizi.append(IzlenenKayit{5000}); }, 5001},
    };
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.ne);
        a.degistir();
        yazanlar().al();
        ASSERT_EQ(kaydet(), std::nullopt);
        bekle([&] { return !kayit->sikistiriliyor(); });
        const auto [izler, sayi] = yazanlar().al();
        EXPECT_EQ(sayi, a.yazilan);
        EXPECT_FALSE(izler.contains(QThread::currentThread()));
        EXPECT_EQ(diskteki("dizi"), numaralar(belge.dizi));
        EXPECT_EQ(diskteki("liste"), numaralar(belge.liste));
    }
}

// What the store hands over is the store as it stood then: what changes
// before the record is made (the record is made on a worker) goes into the
// next record, and the two records applied one after the other give the
// store as it is.
TEST(DareStoreDegisiklik, DevredilenDegisiklikDevrAnindakiDepodur)
{
    auto d = DareStore::demo();
    d->ornekVeri = false;
    kayit_gunlugu::SonDurum son;
    std::map<std::string, std::size_t> koken;
    json::Object belge{{"dare", json::Object()}, {"ayarlar", json::Object()}};
    const auto uygula = [&](BelgeDegisikligi degisiklik) {
        const std::string kayit = kayit_gunlugu::kayitKur(degisiklik, "{}", son);
        const auto v = json::coz(kayit);
        ASSERT_TRUE(v && v->is_object()) << kayit;
        ASSERT_EQ(kayit_gunlugu::belgeyeUygula(belge, v->get_object(), koken), std::nullopt) << kayit;
    };
    const auto hareket = [](int i) {
        StokHareket h;
        h.id = u"s%1"_s.arg(i);
        h.urunId = u"kola"_s;
        h.tarih = Tarih::yerel(2025, 3, 8, 14, i);
        h.tur = StokTuru::satis;
        h.adet = -1;
        return h;
    };
    for (int i = 0; i < 3; ++i)
        d->stokHareketleri.ekle(hareket(i));
    uygula(d->degisiklikAl());
    ASSERT_EQ(json::yaz(belge["dare"]), json::yaz(d->toJson()));

    // A sale's changes are handed over...
    d->urunler[0].stok -= 1;
    d->stokHareketleri.ekle(hareket(3));
    d->masalar[0].name = u"Devirde"_s;
    BelgeDegisikligi devir = d->degisiklikAl();
    const std::string devirAnindaki = json::yaz(d->toJson());
    // ...and the store changes again before their record is made.
    d->urunler[0].stok = 1;
    Product yeni = d->urunler[1];
    yeni.id = u"yeni"_s;
    d->urunler.append(yeni);
    d->masalar[0].name = u"Sonra"_s;
    d->stokHareketleri.duzenle(3).aciklama = u"sonra düzeltildi"_s;
    d->stokHareketleri.ekle(hareket(4));
    uygula(std::move(devir));
    EXPECT_EQ(json::yaz(belge["dare"]), devirAnindaki);
    uygula(d->degisiklikAl());
    EXPECT_EQ(json::yaz(belge["dare"]), json::yaz(d->toJson()));
}

TEST_F(KaliciKayitTest, GunlukYenidenOynatilincaAyniDepo)
{
    const unsigned tohum = std::random_device{}();
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    std::mt19937 r(tohum);
    const auto zar = [&r](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
    auto d = DareStore::demo();
    d->ornekVeri = false;
    for (int i = 0; i < 300; ++i)
        d->hesaplar.ekle(json::Object{{"id", kimlik('h', i)}, {"tutar", i * 100}, {"not", "ilk"}});
    AppSettings a;
    d->ayarlar = &a;
    depoyaBagla(*d, a);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    int sonraki = 300;
    // Read as start-up reads it (the long ledgers taken as the file is
    // decoded, the log replayed onto them) and from the whole tree.
    const auto diskDeposu = [&](bool uzunListelerle) {
        auto okuyucu = KaliciKayit::ac(klasor);
        auto [y, okunan] = depoyuOku(*okuyucu, uzunListelerle);
        EXPECT_TRUE(y);
        if (y) {
            EXPECT_EQ(y->gunlukNotu, QString());
        }
        return std::move(okunan);
    };
    const auto stokHareketi = [](int i) {
        StokHareket h;
        h.id = u"s%1"_s.arg(i);
        h.urunId = u"kola"_s;
        h.tarih = Tarih::yerel(2025, 3, 8, 14, 30);
        h.tur = StokTuru::satis;
        h.adet = -1 - i % 3;
        return h;
    };
    for (int i = 0; i < 40; ++i)
        d->stokHareketleri.ekle(stokHareketi(i));
    int sonrakiStok = 40;
    for (int adim = 0; adim < 120; ++adim) {
        const int islem = zar(0, 14);
        if (islem <= 3) {
            d->hesaplar.ekle(json::Object{{"id", kimlik('h', sonraki)}, {"tutar", sonraki}, {"oran", 0.1 * sonraki}});
            ++sonraki;
        } else if (islem == 4 && !d->hesaplar.isEmpty()) {
            d->hesaplar.duzenle(zar(0, int(d->hesaplar.size()) - 1)).duzenle([&](json::Object& o) {
                o["not"] = "düzeltildi " + std::to_string(adim);
            });
        } else if (islem == 5) {
            d->hesaplar.enYenileriTut(std::max<qsizetype>(1, d->hesaplar.size() - zar(1, 30)));
        } else if (islem == 6 && d->hesaplar.size() > 2) {
            d->hesaplar.sil(zar(0, int(d->hesaplar.size()) - 1));
        } else if (islem == 7) {
            // Keys written only when non-empty come and go.
            if (d->ekGelirTurleri.isEmpty())
                d->ekGelirTurleri << u"Kafe"_s;
            else
                d->ekGelirTurleri.clear();
        } else if (islem == 8) {
            IslemKapisi::olayEkle(*d, u"kayit"_s, u"Olay %1"_s.arg(adim));
        } else if (islem == 10) {
            d->stokHareketleri.ekle(stokHareketi(sonrakiStok++));
            if (zar(0, 3) == 0 && d->stokHareketleri.size() > 5)
                d->stokHareketleri.enYenileriTut(d->stokHareketleri.size() - zar(1, 5));
        } else if (islem == 11) {
            if (d->musteriler.isEmpty() || zar(0, 2) == 0) {
                Musteri m;
                m.id = u"m%1"_s.arg(adim);
                m.ad = u"Müşteri %1"_s.arg(adim);
                d->musteriler.ekle(m);
            } else {
                d->musteriler.duzenle(zar(0, int(d->musteriler.size()) - 1)).ad = u"Değişti %1"_s.arg(adim);
            }
        } else if (islem == 12 && !d->stokHareketleri.isEmpty()) {
            d->stokHareketleri.duzenle(zar(0, int(d->stokHareketleri.size()) - 1)).aciklama = u"Düzeltme %1"_s.arg(adim);
        } else if (islem == 13) {
            // A table opened, or a product on an open one.
            const Station& s = d->masalar[zar(0, int(d->masalar.size()) - 1)];
            if (!d->oturumlar.contains(s.id)) {
                ASSERT_EQ(DareIslemleri::openSession(*d, s, 1, std::nullopt, std::nullopt), std::nullopt);
            } else {
                ASSERT_EQ(DareIslemleri::urunEkle(*d, s.id, d->urunler.first(), u"kasa"_s), std::nullopt);
            }
        } else if (islem == 14 && !d->oturumlar.isEmpty()) {
            // A table anywhere in the list closed.
            const QString id = std::next(d->oturumlar.begin(), zar(0, int(d->oturumlar.size()) - 1))->first;
            d->oturumlar.remove(id);
        } else {
            d->qrKodu = u"QR%1"_s.arg(zar(0, 1000));
            a.isletmeAdi = u"Salon %1"_s.arg(adim);
        }
        if (zar(0, 2) == 0) {
            ASSERT_EQ(kaydet(), std::nullopt);
        }
        if (zar(0, 25) == 0) {
            ASSERT_EQ(sikistir(), std::nullopt);
        }
        if (zar(0, 30) == 0) {
            ASSERT_EQ(kaydet(), std::nullopt);
            for (const bool uzunListelerle : {true, false}) {
                const auto okunan = diskDeposu(uzunListelerle);
                ASSERT_TRUE(okunan);
                const std::string a = json::yaz(okunan->toJson()), b = json::yaz(d->toJson());
                ASSERT_TRUE(a == b) << "adım " << adim << " " << uzunListelerle << " " << fark(a, b);
            }
        }
    }
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    for (const bool uzunListelerle : {true, false}) {
        const auto okunan = diskDeposu(uzunListelerle);
        ASSERT_TRUE(okunan);
        const std::string oa = json::yaz(okunan->toJson()), ob = json::yaz(d->toJson());
        EXPECT_TRUE(oa == ob) << uzunListelerle << " " << fark(oa, ob);
    }
    ASSERT_EQ(sikistir(), std::nullopt);
    const auto belge = belgeOku(kayit->dosya());
    ASSERT_TRUE(belge);
    EXPECT_EQ(json::yaz(json::Okuyucu(*belge)["dare"]), json::yaz(d->toJson()));
    EXPECT_EQ(json::yaz(json::Okuyucu(*belge)["ayarlar"]), json::yaz(json::Value(a.toJson())));
}

// Open sessions go to the log as the sessions that changed, as the long
// lists' items do: a busy day with twenty tables open wrote all of them with
// every change. Opening a table appends one; closing one moves only those
// opened before it. The store read back, before and after a rewrite, is the
// one saved.
TEST_F(KaliciKayitTest, AcikOturumlardanYalnizDegisenGunlugeGider)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
    auto d = DareStore::demo();
    d->ornekVeri = false;
    for (int i = 0; d->masalar.size() < 24; ++i) {
        Station s = d->masalar.first();
        s.id = u"ek%1"_s.arg(i);
        s.name = u"Ek %1"_s.arg(i);
        d->masalar << s;
    }
    AppSettings a;
    d->ayarlar = &a;
    for (const Station& s : d->masalar)
        if (d->oturumlar.size() < 20 && !d->oturumlar.contains(s.id)) {
            ASSERT_EQ(DareIslemleri::openSession(*d, s, 2, std::nullopt, 60), std::nullopt);
        }
    ASSERT_EQ(d->oturumlar.size(), 20);
    depoyaBagla(*d, a);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });

    // The log's last record, decoded, and a value in it by its keys.
    const auto sonKayit = [&]() -> json::Object {
        const auto o = kayit_gunlugu::oku(kayit->gunluk());
        if (!o || o->kayitlar.empty())
            return {};
        const auto v = json::coz(o->kayitlar.back());
        return v && v->is_object() ? v->get_object() : json::Object{};
    };
    const auto bul = [](const json::Object& o, std::initializer_list<std::string_view> yol) -> const json::Value& {
        static const json::Value bos;
        const json::Value* v = nullptr;
        for (const std::string_view k : yol) {
            const json::Value& sonraki = v ? json::Okuyucu(*v)[k] : json::Okuyucu(o)[k];
            v = &sonraki;
        }
        return v ? *v : bos;
    };
    const auto ayniDepo = [&] {
        auto okuyucu = KaliciKayit::ac(klasor);
        const auto okunan = depoyuOku(*okuyucu);
        ASSERT_TRUE(okunan.d);
        const std::string x = json::yaz(okunan.d->toJson()), y = json::yaz(d->toJson());
        EXPECT_TRUE(x == y) << fark(x, y);
    };
    const auto oturumMetni = [&](const QString& id) { return json::yaz(d->oturumlar.find(id)->toJson()); };
    const auto kimlikler = [&] {
        QStringList l;
        for (const auto& [id, s] : d->oturumlar)
            l << id;
        return l;
    };

    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur == 0 ? "the log of the document" : "after a rewrite");
        // A product on the eighth table: the record holds that session alone.
        const QString sekizinci = kimlikler().at(7);
        ASSERT_EQ(DareIslemleri::urunEkle(*d, sekizinci, d->urunler.first(), u"kasa"_s), std::nullopt);
        const qint64 once = QFileInfo(kayit->gunluk()).size();
        ASSERT_EQ(kaydet(), std::nullopt);
        const qint64 kayitBoyu = QFileInfo(kayit->gunluk()).size() - once;
        const std::string oturum = oturumMetni(sekizinci);
        std::string hepsi;
        for (const auto& [id, s] : d->oturumlar)
            hepsi += json::yaz(s.toJson());
        EXPECT_LT(kayitBoyu, qint64(oturum.size()) + 1024) << "one session of " << oturum.size() << " bytes";
        EXPECT_LT(kayitBoyu * 10, qint64(hepsi.size())) << "all twenty are " << hepsi.size() << " bytes";
        const json::Object r = sonKayit();
        EXPECT_TRUE(bul(r, {"d", "oturumlar"}).is_null());
        const json::Array degisen = json::jList(bul(r, {"l", "oturumlar", "r"}));
        ASSERT_EQ(degisen.size(), 1U);
        EXPECT_EQ(json::yaz(json::jList(degisen[0])[1]), oturum);
        EXPECT_TRUE(json::jList(bul(r, {"l", "oturumlar", "e"})).empty());
        ayniDepo();

        // A table opened and one closed in the middle.
        const QString ucuncu = kimlikler().at(2);
        for (const Station& s : d->masalar)
            if (!d->oturumlar.contains(s.id)) {
                ASSERT_EQ(DareIslemleri::openSession(*d, s, 1, std::nullopt, std::nullopt), std::nullopt);
                break;
            }
        ASSERT_EQ(kaydet(), std::nullopt);
        const json::Object acilis = sonKayit();
        EXPECT_EQ(json::jList(bul(acilis, {"l", "oturumlar", "e"})).size(), 1U);
        EXPECT_TRUE(bul(acilis, {"l", "oturumlar", "r"}).is_null());
        ASSERT_EQ(DareIslemleri::urunEkle(*d, ucuncu, d->urunler.first(), u"kasa"_s), std::nullopt);
        DareIslemleri::stopForBill(*d, ucuncu);
        d->oturumlar.find(ucuncu)->bill.payAll(PayMethod::nakit);
        DareIslemleri::closeSession(*d, ucuncu);
        ASSERT_EQ(kaydet(), std::nullopt);
        const json::Object kapanis = sonKayit();
        EXPECT_EQ(json::jList(bul(kapanis, {"l", "oturumlar", "r"})).size(), 2U) << "the two opened before it move up";
        EXPECT_TRUE(bul(kapanis, {"d", "oturumlar"}).is_null());
        ayniDepo();
        if (tur == 0) {
            ASSERT_EQ(sikistir(), std::nullopt);
            ayniDepo();
        }
    }
    // A new source starts with everything whole, and goes on from there.
    depoyaBagla(*d, a);
    d->qrKodu = u"QR1"_s;
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(json::jList(bul(sonKayit(), {"d", "oturumlar"})).size(), std::size_t(d->oturumlar.size()));
    ASSERT_EQ(DareIslemleri::urunEkle(*d, kimlikler().at(0), d->urunler.first(), u"kasa"_s), std::nullopt);
    ASSERT_EQ(kaydet(), std::nullopt);
    ayniDepo();
}

// A venue's ledgers repeat a few short texts on every line (products,
// cashiers, customers, descriptions). Read at start, from the document and
// from the log replayed onto it, each such text is held once for all the
// records, while ids stay their own; the store read is the one saved, and
// the document it writes again is the file it was read from, byte for byte.
TEST_F(KaliciKayitTest, DefterMetinleriOkununcaBirKezTutulurBelgeAyniKalir)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
    auto d = DareStore::demo();
    d->ornekVeri = false;
    const QStringList urunler{u"kola"_s, u"su"_s, u"tost"_s}, kasiyerler{u"Kerem"_s, u"Ayşe Nur"_s};
    // Each text made anew for every record, as a file's reader would.
    const auto yeni = [](const QString& m) { return QString(m.constData(), m.size()); };
    const auto stokHareketi = [&](int i) {
        StokHareket h;
        h.id = u"s%1"_s.arg(i);
        h.urunId = yeni(urunler[i % 3]);
        h.tarih = Tarih::yerel(2025, 3, 8, 14, 30).addSecs(i);
        h.tur = StokTuru::satis;
        h.adet = -1 - i % 2;
        h.birimMaliyet = 2200;
        h.kasiyer = yeni(kasiyerler[i % 2]);
        h.aciklama = i % 4 ? QString() : yeni(u"Sayım farkı"_s);
        h.ref = u"A-%1"_s.arg(1700000000000LL + i / 3); // a bill's lines one after another
        return h;
    };
    for (int i = 0; i < 400; ++i)
        d->stokHareketleri.ekle(stokHareketi(i));
    for (int i = 0; i < 60; ++i) {
        VeresiyeHareket v;
        v.id = u"v%1"_s.arg(i);
        v.musteriId = yeni(u"m1"_s);
        v.tarih = Tarih::yerel(2025, 3, 7, 10, 0).addSecs(i);
        v.tutar = 4500;
        v.kasiyer = yeni(kasiyerler[i % 2]);
        v.aciklama = yeni(u"PS 3 hesabı"_s);
        d->veresiye.ekle(v);
        DareHareketi k;
        k.id = u"k%1"_s.arg(i);
        k.tarih = v.tarih;
        k.tur = DareHareketTuru::gider;
        k.tutar = -1500;
        k.kasiyer = yeni(kasiyerler[i % 2]);
        k.aciklama = yeni(u"Çay ocağı"_s);
        d->dareHareketleri.ekle(k);
    }
    for (int i = 0; i < 40; ++i)
        d->hesaplar.ekle(json::Object{{"id", "A-" + std::to_string(i)}, {"cashier", "Kerem"}, {"total", i * 100}});
    AppSettings a;
    d->ayarlar = &a;
    const auto baglaDepo = [&a](KaliciKayit& k, DareStore* depo) {
        KayitKaynaklari kk;
        kk.dare = depo;
        kk.ayarlar = &a;
        kk.dareDegisikligi = [depo] { return depo->degisiklikAl(); };
        kk.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
        k.bagla(std::move(kk));
    };
    baglaDepo(*kayit, d.get());
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    ASSERT_EQ(kayit->gunlukBoyu(), qint64(kayit_gunlugu::baslikBoyu));
    const std::string yazilan = kayitMetni(kayit->dosya());

    // The document alone, written again by the store that read it.
    {
        auto okuyucu = KaliciKayit::ac(klasor);
        auto [y, okunan] = depoyuOku(*okuyucu);
        ASSERT_TRUE(y && okunan);
        EXPECT_TRUE(json::yaz(okunan->toJson()) == json::yaz(d->toJson()));
        baglaDepo(*okuyucu, okunan.get());
        const GelenSayisi bitti(true);
        okuyucu->sikistir(bitti.alici());
        bekle([&] { return *bitti > 0; });
        EXPECT_TRUE(kayitMetni(kayit->dosya()) == yazilan);
        // The run goes on with what was read.
        kayit = std::move(okuyucu);
        d = std::move(okunan);
    }

    // Records that come from the log share the texts as well.
    for (int i = 402; i < 432; ++i) // the bills after the document's last one
        d->stokHareketleri.ekle(stokHareketi(i));
    {
        StokHareket& duzeltilen = d->stokHareketleri.duzenle(5);
        duzeltilen.kasiyer = yeni(u"Kerem"_s);
        duzeltilen.ref = u"A-iade-5"_s;
    }
    ASSERT_EQ(kaydet(), std::nullopt);
    ASSERT_GT(kayit->gunlukBoyu(), qint64(kayit_gunlugu::baslikBoyu));

    for (const bool uzunListelerle : {true, false}) {
        SCOPED_TRACE(uzunListelerle);
        auto okuyucu = KaliciKayit::ac(klasor);
        auto [y, okunan] = depoyuOku(*okuyucu, uzunListelerle);
        ASSERT_TRUE(y && okunan);
        ASSERT_EQ(okunan->stokHareketleri.size(), 430);
        EXPECT_TRUE(json::yaz(okunan->toJson()) == json::yaz(d->toJson()));
        // A field's texts take one copy for each different text.
        const auto tekKopya = [](const auto& liste, auto alan) {
            std::set<const QChar*> kopyalar;
            std::set<QString> metinler;
            for (const auto& h : liste)
                if (const QString& m = alan(h); !m.isEmpty()) {
                    kopyalar.insert(m.constData());
                    metinler.insert(m);
                }
            return !metinler.empty() && kopyalar.size() == metinler.size();
        };
        const auto& stok = okunan->stokHareketleri;
        EXPECT_TRUE(tekKopya(stok, [](const StokHareket& h) -> const QString& { return h.urunId; }));
        EXPECT_TRUE(tekKopya(stok, [](const StokHareket& h) -> const QString& { return h.kasiyer; }));
        EXPECT_TRUE(tekKopya(stok, [](const StokHareket& h) -> const QString& { return h.aciklama; }));
        EXPECT_TRUE(tekKopya(stok, [](const StokHareket& h) -> const QString& { return *h.ref; }));
        EXPECT_TRUE(tekKopya(okunan->veresiye, [](const VeresiyeHareket& h) -> const QString& { return h.musteriId; }));
        EXPECT_TRUE(tekKopya(okunan->veresiye, [](const VeresiyeHareket& h) -> const QString& { return h.kasiyer; }));
        EXPECT_TRUE(tekKopya(okunan->dareHareketleri, [](const DareHareketi& h) -> const QString& { return h.aciklama; }));
        // A record changed after the load changes alone.
        okunan->stokHareketleri.duzenle(0).urunId = u"ayran"_s;
        EXPECT_EQ(okunan->stokHareketleri[3].urunId, u"kola"_s);
    }
}

// The store read at start-up counts its lists from their first item; the
// log must go on with the positions its records left, or the next start
// drops everything after the first trimmed list.
TEST_F(KaliciKayitTest, YenidenBaslayincaKonumlarSurer)
{
    const auto stokHareketi = [](int i) {
        StokHareket h;
        h.id = u"s%1"_s.arg(i);
        h.urunId = u"kola"_s;
        h.tarih = Tarih::yerel(2025, 3, 8, 14, 30);
        return h;
    };
    // Read as start-up reads it: the stock movements are taken as the file
    // is decoded, and the log's positions must carry on through them too.
    const auto calistir = [&](const std::function<void(DareStore&)>& degistir) {
        auto k = KaliciKayit::ac(klasor);
        auto [y, d] = depoyuOku(*k);
        if (!d) {
            d = DareStore::demo();
            for (int i = 0; i < 50; ++i) {
                d->hesaplar.ekle(json::Object{{"id", kimlik('h', i)}});
                d->stokHareketleri.ekle(stokHareketi(i));
            }
        }
        EXPECT_EQ(y ? y->gunlukNotu : QString(), QString());
        AppSettings a;
        KayitKaynaklari kk;
        DareStore* dp = d.get();
        kk.dare = dp;
        kk.ayarlar = &a;
        kk.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
        kk.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
        k->bagla(std::move(kk));
        degistir(*d);
        const GelenSayisi bitti(true);
        k->simdiKaydet(bitti.alici());
        bekle([&] { return *bitti > 0 && !k->sikistiriliyor(); });
        return json::yaz(d->toJson());
    };
    calistir([](DareStore&) {});
    std::string beklenen;
    int sonraki = 50;
    for (int tur = 0; tur < 3; ++tur) {
        // Each run trims the oldest bills and adds new ones, to the log only.
        beklenen = calistir([&](DareStore& d) {
            d.hesaplar.enYenileriTut(d.hesaplar.size() - 4);
            d.stokHareketleri.enYenileriTut(d.stokHareketleri.size() - 4);
            for (int i = 0; i < 3; ++i) {
                d.stokHareketleri.ekle(stokHareketi(sonraki));
                d.hesaplar.ekle(json::Object{{"id", kimlik('h', sonraki++)}});
            }
            d.hesaplar.duzenle(1).duzenle([&](json::Object& o) { o["not"] = tur; });
            d.stokHareketleri.duzenle(1).aciklama = QString::number(tur);
        });
    }
    EXPECT_GT(QFileInfo(kayit->gunluk()).size(), qint64(kayit_gunlugu::baslikBoyu)) << "the runs went to the log";
    for (const bool uzunListelerle : {true, false}) {
        auto k = KaliciKayit::ac(klasor);
        const auto [y, d] = depoyuOku(*k, uzunListelerle);
        ASSERT_TRUE(y && d);
        EXPECT_EQ(y->gunlukNotu, QString());
        const std::string okunan = json::yaz(d->toJson());
        EXPECT_TRUE(okunan == beklenen) << uzunListelerle << " " << fark(okunan, beklenen);
    }
}

// A document of an older build lacks lists the store writes: they reach the
// log whole, or the next rewrite has nothing to write for them.
TEST_F(KaliciKayitTest, BelgedeOlmayanListeGunlugeButunGider)
{
    yazDosya(kayit->dosya(), R"({"program":"zelvanto PS Dare","dare":{"masalar":[]}})");
    std::unique_ptr<DareStore> d;
    ASSERT_TRUE(kayit->yukle([&d](json::Object& dare) {
        d = DareStore::fromJson(std::move(dare));
        return bool(d);
    }));
    AppSettings a;
    KayitKaynaklari k;
    DareStore* dp = d.get();
    k.dare = dp;
    k.ayarlar = &a;
    k.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
    k.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
    kayit->bagla(std::move(k));
    a.isletmeAdi = u"Mavi"_s;
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    EXPECT_EQ(kayit->sonHata(), std::nullopt);
    const auto belge = belgeOku(kayit->dosya());
    ASSERT_TRUE(belge);
    EXPECT_EQ(json::yaz(json::Okuyucu(*belge)["dare"]), json::yaz(d->toJson()));
}

// A log cut anywhere or with bytes changed loads what is sound before the
// damage, says what it dropped, and the folder goes on saving after it.
TEST_F(KaliciKayitTest, HasarliGunlukSaglamKisimlaAcilir)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    std::vector<qint64> sonlar; // the log's size after each save
    for (int i = 1; i <= 4; ++i) {
        dare.degistir(i);
        ASSERT_EQ(kaydet(), std::nullopt);
        sonlar.push_back(QFileInfo(kayit->gunluk()).size());
    }
    kayit.reset();
    const std::string saglam = kayitMetni(yol(u"veri.gunluk"_s));
    const std::string belge = kayitMetni(yol(u"veri.json"_s));
    // Counter values: 1 in the document, then 2..5 per record.
    struct Durum { const char* ad; std::string gunluk; qint64 sayac; bool not_; };
    std::string cevrik = saglam;
    cevrik[std::size_t(sonlar[1]) + 12] ^= 0x20; // inside the third record
    std::string basiBozuk = saglam;
    basiBozuk[3] = 'x';
    const Durum durumlar[] = {
        {"sağlam", saglam, 5, false},
        {"son kayıt yarım", saglam.substr(0, std::size_t(sonlar[3]) - 3), 4, true},
        {"uzunluğun ortasında", saglam.substr(0, std::size_t(sonlar[2]) + 2), 4, true},
        {"ikinci kayıttan sonra kesik", saglam.substr(0, std::size_t(sonlar[1]) + 9), 3, true},
        {"bayt çevrilmiş", cevrik, 3, true},
        {"başı bozuk", basiBozuk, 5, true}, // its records' checks still name the document
        {"yalnız baş", saglam.substr(0, kayit_gunlugu::baslikBoyu), 1, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A row whose save wrote the document anew left the old one as the
        // previous copy; each row starts from the document and its log alone.
        QFile::remove(yol(u"veri.onceki.json"_s));
        yazDosya(yol(u"veri.json"_s), belge);
        yazDosya(yol(u"veri.gunluk"_s), d.gunluk);
        auto k = KaliciKayit::ac(klasor);
        const auto y = k->yukle([](const json::Object&) { return true; });
        ASSERT_TRUE(y);
        EXPECT_EQ(y->ad, u"veri.json"_s);
        EXPECT_EQ(y->kurtarmaNotu, std::nullopt);
        EXPECT_EQ(sayacOf(y->belge), d.sayac);
        EXPECT_EQ(!y->gunlukNotu.isEmpty(), d.not_) << y->gunlukNotu.toStdString();
        // Saving goes on from what was read; the next start sees it whole.
        SahteDare yeni;
        yeni.sayac = d.sayac;
        SahteAyarlar ay;
        KayitKaynaklari kk;
        kk.dare = &yeni;
        kk.ayarlar = &ay;
        kk.dareDegisikligi = [&yeni] { return yeni.degisiklikAl(); };
        kk.ayarlarMetni = [&ay] { return ay.metin(); };
        yeni.hesaplar.kaydedildiSay();
        k->bagla(std::move(kk));
        yeni.degistir(7);
        const GelenSayisi bitti(true);
        k->simdiKaydet(bitti.alici());
        bekle([&] { return *bitti > 0 && !k->sikistiriliyor(); });
        k.reset();
        const auto sonra = diskteki();
        ASSERT_TRUE(sonra);
        EXPECT_EQ(sayacOf(sonra->belge), d.sayac + 1);
        EXPECT_EQ(sonra->gunlukNotu, QString());
    }
}

// A log that belongs to another document is skipped with a line; one that
// belongs to the previous copy (a rewrite stopped between its two renames)
// is replayed on that copy.
// A record the document would take but the rewrite would not (a key written
// twice: the document keeps the last, the rewrite refuses it) is cut off with
// everything after it, and none of it reaches the loaded data.
TEST_F(KaliciKayitTest, IkiTarafinAlmadigiKayitBelgeyeDeGecmez)
{
    bagla();
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    kayit.reset();

    const auto okunan = kayit_gunlugu::oku(yol(u"veri.gunluk"_s));
    ASSERT_TRUE(okunan && okunan->kimlik);
    yazDosya(yol(u"veri.gunluk"_s), kayitMetni(yol(u"veri.gunluk"_s))
                                       + kayit_gunlugu::cerceve(*okunan->kimlik, R"({"d":{"sayac":7,"sayac":8}})")
                                       + kayit_gunlugu::cerceve(*okunan->kimlik, R"({"d":{"sayac":9}})"));
    const auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(sayacOf(y->belge), 2);
    EXPECT_TRUE(y->gunlukNotu.contains(u"2 kayıt atıldı"_s)) << y->gunlukNotu.toStdString();
}

using bellek_olcumu::olculemez;
using bellek_olcumu::yerlesik;

// The folder opened anew and loaded: the load, and how much more the
// process holds while the store is built than before the load.
struct OlculenYukleme
{
    std::optional<KaliciKayit::Yukleme> yukleme;
    std::optional<std::int64_t> ek;
};
OlculenYukleme olcerekYukle(const QString& klasor)
{
    OlculenYukleme o;
    auto okuyucu = KaliciKayit::ac(klasor);
    if (!okuyucu)
        return o;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const std::optional<std::size_t> once = yerlesik();
    std::optional<std::size_t> kurulurken;
    o.yukleme = okuyucu->yukle([&](const json::Object&) {
        kurulurken = yerlesik();
        return true;
    });
    if (once && kurulurken)
        o.ek = std::int64_t(*kurulurken) - std::int64_t(*once);
    return o;
}

// Every record of the log taken: no note, the document's 20 bills and the
// log's; the store's part of the document.
const json::Object& butunYuklendi(const KaliciKayit::Yukleme& y, int logdakiHesaplar)
{
    EXPECT_TRUE(y.gunlukNotu.isEmpty()) << y.gunlukNotu.toStdString();
    const json::Object& dare = y.belge.at("dare").get_object();
    EXPECT_EQ(dare.at("hesaplar").get_array().size(), std::size_t(20 + logdakiHesaplar));
    return dare;
}

// What the process held more while the store was built stays under sinir.
void kurulurkenSinirda(const OlculenYukleme& o, std::int64_t sinir)
{
    ASSERT_TRUE(o.ek);
    EXPECT_LT(*o.ek, sinir) << "held while the store is built: " << *o.ek << " bytes";
}

// The records of a large log are replayed as the file is read: by the time
// the store is built from them, the log is not held in memory beside it.
TEST_F(KaliciKayitTest, BuyukGunlukBelgeKurulurkenBellekteDurmaz)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());

    const auto okunan = kayit_gunlugu::oku(yol(u"veri.gunluk"_s));
    ASSERT_TRUE(okunan && okunan->kimlik);
    // 24 MB of records, each replacing the one before: what they leave in
    // the document and in the layer of the next rewrite is small.
    const std::size_t kayitSayisi = 240;
    {
        std::string m = kayitMetni(yol(u"veri.gunluk"_s));
        const std::string uzun(100 * 1024, 'x');
        for (std::size_t i = 0; i < kayitSayisi; ++i)
            m += kayit_gunlugu::cerceve(*okunan->kimlik, R"({"d":{"sayac":")" + std::to_string(i) + uzun + R"("}})");
        m += kayit_gunlugu::cerceve(*okunan->kimlik, R"({"d":{"sayac":77}})");
        yazDosya(yol(u"veri.gunluk"_s), m);
    }
    auto okuyucu = KaliciKayit::ac(klasor);
    ASSERT_TRUE(okuyucu);
    const std::optional<std::size_t> once = yerlesik();
    std::optional<std::size_t> kurulurken;
    const auto y = okuyucu->yukle([&](const json::Object&) {
        kurulurken = yerlesik();
        return true;
    });
    ASSERT_TRUE(y);
    EXPECT_EQ(sayacOf(y->belge), 77);
    EXPECT_TRUE(y->gunlukNotu.isEmpty()) << y->gunlukNotu.toStdString();
    ASSERT_TRUE(once && kurulurken);
    const auto ek = std::int64_t(*kurulurken) - std::int64_t(*once);
    EXPECT_LT(ek, 6 * 1024 * 1024) << "held while the store is built: " << ek << " bytes of a 24 MB log";
}

// The log of the folder's document with n records more; kayit(i) gives the
// i-th. The document holds the fake store's 20 bills, at positions 0 to 19.
void gunlugeEkle(const QString& gunlukYolu, int n, const std::function<std::string(int)>& kayit)
{
    const auto okunan = kayit_gunlugu::oku(gunlukYolu);
    ASSERT_TRUE(okunan && okunan->kimlik);
    std::string m = kayitMetni(gunlukYolu);
    for (int i = 0; i < n; ++i)
        m += kayit_gunlugu::cerceve(*okunan->kimlik, kayit(i));
    yazDosya(gunlukYolu, m);
}

// A save that appends bill i of the log (the 21st bill of the document is 0).
std::string hesapEkleyen(int i, const std::string& not_)
{
    return R"("hesaplar":{"o":0,"b":0,"s":)" + std::to_string(20 + i) + R"(,"e":[{"id":"y)" + std::to_string(i)
        + R"(","not":")" + not_ + R"("}]})";
}

// n saves that each append a bill of about 1.8 KB, alike as a venue's bills
// are (6,000 of them: 11 MB).
void buyukHesaplarEkle(const QString& gunlukYolu, int n)
{
    gunlugeEkle(gunlukYolu, n, [](int i) {
        std::string satirlar;
        for (int s = 0; s < 80; ++s)
            satirlar += "Masa " + std::to_string(i % 12) + " çay x" + std::to_string(s % 4 + 1) + " "
                + std::to_string((i + s) % 90) + ".00; ";
        return R"({"l":{)" + hesapEkleyen(i, satirlar) + "}}";
    });
}

// A value a record sets whole may wait before it reaches the document (see
// the next test); a later record that changes it as a list, or orders the
// keys anew, still finds it, and every record is taken.
TEST_F(KaliciKayitTest, BastanKonanDegerSonrakiKayitlaraYetisir)
{
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());
    const QString gunlukYolu = yol(u"veri.gunluk"_s);
    const std::string temizGunluk = kayitMetni(gunlukYolu);

    struct Durum
    {
        const char* ad;
        std::vector<std::string> kayitlar;
        std::string anahtar, deger;
        std::string sira; // the document's keys in order; empty: not checked
    };
    const std::vector<Durum> durumlar = {
        {"a list set whole, then appended to",
         {R"({"d":{"liste":[1,2]}})", R"({"l":{"liste":{"o":0,"b":0,"s":2,"e":[3]}}})"},
         "liste", "[1,2,3]", ""},
        {"set twice, then one dropped from the front and one appended",
         {R"({"d":{"liste":[1]}})", R"({"d":{"liste":[1,2]}})", R"({"l":{"liste":{"o":0,"b":1,"s":2,"e":[3]}}})"},
         "liste", "[2,3]", ""},
        {"a new key, then the keys ordered with it first",
         {R"({"d":{"yeni":5}})", R"({"k":["yeni","sayac","hesaplar"]})"},
         "yeni", "5", "yeni,sayac,hesaplar"},
        {"a new key set and named in the same record as others wait",
         {R"({"d":{"yeni":5,"sayac":9}})", R"({"d":{"ikinci":"x"},"k":["sayac","ikinci","hesaplar","yeni"]})"},
         "ikinci", R"("x")", "sayac,ikinci,hesaplar,yeni"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yazDosya(gunlukYolu, temizGunluk);
        gunlugeEkle(gunlukYolu, int(d.kayitlar.size()), [&](int i) { return d.kayitlar[std::size_t(i)]; });
        const auto y = diskteki();
        ASSERT_TRUE(y);
        EXPECT_EQ(y->gunlukNotu, QString());
        const json::Object& dareBelgesi = y->belge.at("dare").get_object();
        const json::Value* v = dareBelgesi.if_contains(d.anahtar);
        EXPECT_EQ(v ? json::yaz(*v) : "<yok>", d.deger);
        if (!d.sira.empty()) {
            std::string sira;
            for (const auto& kv : dareBelgesi)
                sira += (sira.empty() ? "" : ",") + std::string(kv.key());
            EXPECT_EQ(sira, d.sira);
        }
    }
}

// Nearly every save sets some value whole again (the product list with its
// stock) and appends to a long list: replayed, the copies of that value the
// later records replace leave no dead space between the appended items.
TEST_F(KaliciKayitTest, HepYenidenKonanDegerBelgedeOluYerBirakmaz)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());

    // 3,000 saves, each with a product list of 24 products (about 7 KB as
    // a tree: 21 MB if every copy stayed) and one small bill.
    const int kayitSayisi = 3000;
    gunlugeEkle(yol(u"veri.gunluk"_s), kayitSayisi, [](int i) {
        std::string urunler;
        for (int u = 0; u < 24; ++u)
            urunler += std::string(u ? "," : "") + R"({"id":"urun-)" + std::to_string(u) + R"(","ad":"Ürün )"
                + std::to_string(u) + R"( büyük boy","kategori":"İçecekler","fiyat":12.5,"stok":)"
                + std::to_string(100000 - i) + "}";
        return R"({"d":{"urunler":[)" + urunler + R"(]},"l":{)" + hesapEkleyen(i, "kapandı") + "}}";
    });
    const OlculenYukleme o = olcerekYukle(klasor);
    ASSERT_TRUE(o.yukleme);
    const json::Object& dareBelgesi = butunYuklendi(*o.yukleme, kayitSayisi);
    EXPECT_EQ(json::yaz(dareBelgesi.at("urunler").get_array().at(23).at("stok")), std::to_string(100000 - kayitSayisi + 1));
    kurulurkenSinirda(o, 6 * 1024 * 1024);
}

// Every save of a busy day appends a bill and an event and drops the oldest
// event (the store keeps the newest events only). Replayed record after
// record, the dropped events must not stay as holes between the bills that
// remain.
TEST_F(KaliciKayitTest, DusenOlaylarHesaplarinArasindaBosBirakmaz)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());
    const int kayitSayisi = 6000, tutulan = 50;
    std::string alanlar;
    for (int k = 0; k < 40; ++k)
        alanlar += R"(,"alan)" + std::to_string(k) + R"(":"deger )" + std::to_string(k) + R"(")";
    gunlugeEkle(yol(u"veri.gunluk"_s), kayitSayisi, [&](int i) {
        const int b = std::max(0, i + 1 - tutulan), o = std::max(0, i - tutulan);
        return R"({"l":{)" + hesapEkleyen(i, "kapandı") + R"(,"olaylar":{"o":)" + std::to_string(o) + R"(,"b":)"
            + std::to_string(b) + R"(,"s":)" + std::to_string(i) + R"(,"e":[{"id":"ol)" + std::to_string(i) + '"'
            + alanlar + "}]}}}";
    });
    const OlculenYukleme o = olcerekYukle(klasor);
    ASSERT_TRUE(o.yukleme);
    const json::Object& dareBelgesi = butunYuklendi(*o.yukleme, kayitSayisi);
    const json::Array& olaylar = dareBelgesi.at("olaylar").get_array();
    ASSERT_EQ(olaylar.size(), std::size_t(tutulan));
    EXPECT_EQ(json::yaz(olaylar.back().at("id")), "\"ol" + std::to_string(kayitSayisi - 1) + '"');
    kurulurkenSinirda(o, 6 * 1024 * 1024);
}

// What a large log adds waits for the next rewrite as its records packed,
// not folded: once the store is built and the document let go, the keeper
// holds a fraction of the log; the rewrite still writes every record.
TEST_F(KaliciKayitTest, BuyukGunlugunKayitlariYenidenYazimaPaketliBekler)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());

    // 6,000 bills of about 1.8 KB, alike as a venue's bills are: 11 MB.
    const int kayitSayisi = 6000;
    buyukHesaplarEkle(yol(u"veri.gunluk"_s), kayitSayisi);
    kayit = KaliciKayit::ac(klasor);
    ASSERT_TRUE(kayit);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const std::optional<std::size_t> once = yerlesik();
    {
        const auto y = kayit->yukle([](const json::Object&) { return true; });
        ASSERT_TRUE(y);
        ASSERT_EQ(y->belge.at("dare").at("hesaplar").get_array().size(), std::size_t(20 + kayitSayisi));
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const std::optional<std::size_t> sonra = yerlesik();
    ASSERT_TRUE(once && sonra);
    const auto ek = std::int64_t(*sonra) - std::int64_t(*once);
    EXPECT_LT(ek, 4 * 1024 * 1024) << "held by the keeper after the load: " << ek << " bytes of an 11 MB log";

    ASSERT_EQ(sikistir(), std::nullopt);
    kayit.reset();
    EXPECT_EQ(kayitMetni(yol(u"veri.gunluk"_s)).size(), kayit_gunlugu::baslikBoyu);
    const auto y = diskteki();
    ASSERT_TRUE(y);
    const json::Array& hesaplar = y->belge.at("dare").at("hesaplar").get_array();
    ASSERT_EQ(hesaplar.size(), std::size_t(20 + kayitSayisi));
    EXPECT_EQ(json::yaz(hesaplar.back().at("id")), "\"y" + std::to_string(kayitSayisi - 1) + "\"");
}

// An import's save: tens of thousands of new products and their opening
// stock movements in one record. The record's text is made once, in place,
// and the keeper holds no second copy of it (nor of its items) to fold it
// or to append it, nor a text of each new movement beside it: the save
// raises the process's peak by about twice the record (its text and the
// product list's text the next record compares with), where it took six,
// and near three with the movements' texts. What the log and the document
// written after it hold loads back as the store.
TEST_F(KaliciKayitTest, BuyukAktarimKaydiBirKezTutulurVeAyniOkunur)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
    auto d = DareStore::demo();
    d->ornekVeri = false;
    AppSettings a;
    d->ayarlar = &a;
    depoyaBagla(*d, a);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    // The import's record goes to the log; no rewrite follows it here.
    kayit->sinirlarAyarla(qint64(1) << 40, 60 * 60 * 1000);
    const qint64 gunlukOnce = kayit->gunlukBoyu();

    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        Product p;
        p.id = u"aktarilan-%1"_s.arg(i);
        p.name = u"Yeni ürün %1"_s.arg(i);
        p.price = 1250;
        p.kategori = u"Büfe"_s;
        p.barkod = u"B%1"_s.arg(i);
        p.stok = i % 50;
        d->urunler.append(p);
        StokHareket h;
        h.id = u"aktarim-%1"_s.arg(i);
        h.urunId = p.id;
        h.tarih = saat::simdi();
        h.tur = StokTuru::sayim;
        h.adet = i % 50;
        h.kasiyer = u"Müdür"_s;
        h.aciklama = u"Excel'den açılış stoku"_s;
        d->stokHareketleri.ekle(h);
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const std::optional<std::size_t> once = yerlesik();
    ASSERT_TRUE(bellek_olcumu::tepeSifirla());
    ASSERT_EQ(kaydet(), std::nullopt);
    const qint64 tepe = bellek_olcumu::tepeKb() * 1024;
    ASSERT_FALSE(kayit->sikistiriliyor());
    const qint64 kayitBoyu = kayit->gunlukBoyu() - gunlukOnce;
    ASSERT_GT(kayitBoyu, 10 * 1024 * 1024);
    ASSERT_TRUE(once && tepe > 0);
    const qint64 ek = tepe - qint64(*once);
    EXPECT_LT(ek, 5 * kayitBoyu / 2) << "the save raised the peak by " << ek << " bytes for a record of " << kayitBoyu;

    const std::string beklenen = json::yaz(d->toJson());
    const auto diskteki = [&](const char* ne) {
        SCOPED_TRACE(ne);
        for (const bool uzunListelerle : {true, false}) {
            auto okuyucu = KaliciKayit::ac(klasor);
            const auto okunan = depoyuOku(*okuyucu, uzunListelerle);
            ASSERT_TRUE(okunan.yukleme && okunan.d);
            EXPECT_EQ(okunan.yukleme->gunlukNotu, QString());
            const std::string m = json::yaz(okunan.d->toJson());
            EXPECT_TRUE(m == beklenen) << uzunListelerle << " " << fark(m, beklenen);
        }
    };
    diskteki("the document and the import's record in the log");
    ASSERT_EQ(sikistir(), std::nullopt);
    EXPECT_EQ(kayitMetni(yol(u"veri.gunluk"_s)).size(), kayit_gunlugu::baslikBoyu);
    diskteki("the document written anew");
    const auto belge = belgeOku(kayit->dosya());
    ASSERT_TRUE(belge);
    EXPECT_EQ(json::yaz(json::Okuyucu(*belge)["dare"]), beklenen);
}

// The cloud reads one snapshot twice, on two threads that both live on:
// the digest on the link's worker, then the backup on a thread of its own.
// A heap keeps what a thread freed for that thread's next use, so a second
// fold of the log's records on the other thread would stand beside the
// first one's freed memory.
TEST_F(KaliciKayitTest, IkiKezOkunanVeriGunluguBirKezKatlar)
{
    if (const char* neden = olculemez())
        GTEST_SKIP() << neden;
    ASSERT_NO_FATAL_FAILURE(belgeYazipKapat());
    const int kayitSayisi = 6000;
    buyukHesaplarEkle(yol(u"veri.gunluk"_s), kayitSayisi);
    kayit = KaliciKayit::ac(klasor);
    ASSERT_TRUE(kayit);
    ASSERT_TRUE(kayit->yukle([](const json::Object&) { return true; }));
    bagla();
    const BelgeMetni belge = kayit->veri();
    const auto oku = [&belge](std::size_t& boy, std::uint32_t& crc) {
        belge.yaz([&](std::string_view p) {
            boy += p.size();
            crc = std::uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(p.data()), uInt(p.size())));
            return true;
        });
    };
    std::size_t ilkBoy = 0, ikinciBoy = 0;
    std::uint32_t ilkCrc = 0, ikinciCrc = 0;
    std::mutex m;
    std::condition_variable cv;
    bool ilkOkudu = false, bitir = false;
    std::thread ilk([&] {
        oku(ilkBoy, ilkCrc);
        std::unique_lock kilit(m);
        ilkOkudu = true;
        cv.notify_all();
        cv.wait(kilit, [&] { return bitir; });
    });
    {
        std::unique_lock kilit(m);
        cv.wait(kilit, [&] { return ilkOkudu; });
    }
    const std::optional<std::size_t> once = yerlesik();
    std::thread ikinci([&] { oku(ikinciBoy, ikinciCrc); });
    ikinci.join();
    const std::optional<std::size_t> sonra = yerlesik();
    {
        const std::lock_guard kilit(m);
        bitir = true;
    }
    cv.notify_all();
    ilk.join();
    ASSERT_TRUE(once && sonra);
    EXPECT_GT(ilkBoy, std::size_t(10'000'000));
    EXPECT_EQ(ikinciBoy, ilkBoy);
    EXPECT_EQ(ikinciCrc, ilkCrc) << "the same text both times";
    const auto ek = std::int64_t(*sonra) - std::int64_t(*once);
    EXPECT_LT(ek, 3 * 1024 * 1024) << "the second read added " << ek << " bytes for an 11 MB log";
}

TEST_F(KaliciKayitTest, BaskaBelgeninGunluguAtlanir)
{
    QStringList satirlar;
    gunluk::dinleyiciAyarla([&](const QString& s) { satirlar << s; });
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    bekle([&] { return !kayit->sikistiriliyor(); });
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    const std::string eskiGunluk = kayitMetni(kayit->gunluk());
    const std::string eskiBelge = kayitMetni(kayit->dosya());
    ASSERT_EQ(sikistir(), std::nullopt);
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    kayit.reset();

    // A stale log: the old one beside the new document, nothing older kept.
    QFile::remove(yol(u"veri.onceki.json"_s));
    const std::string yeniGunluk = kayitMetni(yol(u"veri.gunluk"_s));
    yazDosya(yol(u"veri.gunluk"_s), eskiGunluk);
    auto y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(sayacOf(y->belge), 2) << "the document alone";
    EXPECT_TRUE(y->gunlukNotu.contains(u"ait değil"_s)) << y->gunlukNotu.toStdString();
    EXPECT_TRUE(satirlar.join(u'\n').contains(u"ait değil"_s));

    // A record of another document's log appended to this one: its check
    // fails, so it is dropped.
    yazDosya(yol(u"veri.gunluk"_s), yeniGunluk + eskiGunluk.substr(kayit_gunlugu::baslikBoyu));
    y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(sayacOf(y->belge), 3);
    EXPECT_FALSE(y->gunlukNotu.isEmpty());

    // Stopped between the renames: the new document is in place, the old
    // log still names the old one, now the previous copy.
    yazDosya(yol(u"veri.onceki.json"_s), eskiBelge);
    yazDosya(yol(u"veri.gunluk"_s), eskiGunluk);
    y = diskteki();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.onceki.json"_s);
    EXPECT_EQ(y->kurtarmaNotu, std::nullopt);
    EXPECT_EQ(sayacOf(y->belge), 2);
}

// --- loading ---------------------------------------------------------------------

namespace {

struct YuklemeDurumu
{
    const char* ad;
    std::optional<std::string> veri, onceki;
    std::vector<std::pair<const char*, std::string>> yedekler; // oldest first
    std::optional<const char*> beklenen;                      // winner's name
    qint64 beklenenSayac = -1;
};

} // namespace

TEST_F(KaliciKayitTest, BaslangictaAdaylardanIlkOkunaniAcilir)
{
    const std::string bozuk = "{\"dare\":{\"say";
    const YuklemeDurumu durumlar[] = {
        {"sağlam ana dosya", saglamBelge(1), saglamBelge(0), {}, "veri.json", 1},
        {"bozuk ana, sağlam önceki", bozuk, saglamBelge(2), {{"a.json", saglamBelge(9)}}, "veri.onceki.json", 2},
        {"ana yok, sağlam önceki", std::nullopt, saglamBelge(3), {}, "veri.onceki.json", 3},
        {"\"dare\" nesne değil", "{\"dare\":[]}", saglamBelge(4), {}, "veri.onceki.json", 4},
        {"yalnız yedekler", std::nullopt, std::nullopt,
         {{"2025-01-01.json", saglamBelge(5)}, {"elle_2025-01-02_0900.json", bozuk}}, "2025-01-01.json", 5},
        {"bozuk ana, başka okunan yok", bozuk, std::nullopt, {}, std::nullopt},
        {"hiç dosya yok", std::nullopt, std::nullopt, {}, std::nullopt},
        {"yalnız okunmayan yedekler", std::nullopt, std::nullopt, {{"x.json", bozuk}}, std::nullopt},
        {"en yeni üç yedek bozuk", bozuk, bozuk,
         {{"d.json", saglamBelge(6)}, {"c.json", bozuk}, {"b.json", bozuk}, {"a.json", bozuk}}, std::nullopt},
    };
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    for (const YuklemeDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir td;
        const QString k = td.path() + u"/zelvanto"_s;
        auto kk = KaliciKayit::ac(k);
        ASSERT_TRUE(kk);
        if (d.veri)
            yazDosya(kk->dosya(), *d.veri);
        if (d.onceki)
            yazDosya(kk->onceki(), *d.onceki);
        QDir().mkpath(kk->yedekKlasoru());
        const QDateTime t0 = QDateTime::currentDateTime().addDays(-10);
        int i = 0;
        for (const auto& [ad, icerik] : d.yedekler) {
            const QString p = kk->yedekKlasoru() + u'/' + QString::fromUtf8(ad);
            yazDosya(p, icerik);
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(t0.addSecs(3600 * ++i), QFileDevice::FileModificationTime));
        }
        const QStringList once = QDir(k).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto y = kk->yukle([](const json::Object&) { return true; });
        ASSERT_EQ(y.has_value(), d.beklenen.has_value());
        EXPECT_EQ(kk->kayitVar(), d.veri || d.onceki);
        if (!y) {
            EXPECT_EQ(QDir(k).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), once) << "nothing written";
            continue;
        }
        EXPECT_EQ(y->ad, QString::fromUtf8(*d.beklenen));
        EXPECT_EQ(sayacOf(y->belge), d.beklenenSayac);
        const QStringList bozukKopyalar = QDir(k).entryList({u"veri.json.bozuk-*"_s}, QDir::Files);
        if (y->ad == u"veri.json"_s) {
            EXPECT_EQ(y->kurtarmaNotu, std::nullopt);
            EXPECT_TRUE(bozukKopyalar.isEmpty());
            continue;
        }
        EXPECT_EQ(y->kurtarmaNotu, u"Ana kayıt dosyası okunamadı; veriler "_s + y->ad
                                       + u" dosyasından açıldı. Son işlemleri kontrol et."_s);
        if (d.veri) {
            ASSERT_EQ(bozukKopyalar, QStringList{u"veri.json.bozuk-"_s + QString::number(saat::simdi().ms())});
            EXPECT_EQ(kayitMetni(k + u'/' + bozukKopyalar.first()), *d.veri);
        } else {
            EXPECT_TRUE(bozukKopyalar.isEmpty());
        }
    }
}

TEST_F(KaliciKayitTest, BozukKopyaYazilamasaDaVeriAcilir)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    yazDosya(kayit->dosya(), "{");
    yazDosya(kayit->onceki(), saglamBelge(2));
    const QString bozuk = kayit->dosya() + u".bozuk-"_s + QString::number(saat::simdi().ms());
    ASSERT_TRUE(QDir().mkpath(bozuk + u".yaziliyor/engel"_s));
    const auto y = kayit->yukle([](const json::Object&) { return true; });
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.onceki.json"_s);
    EXPECT_TRUE(y->kurtarmaNotu);
    EXPECT_FALSE(QFileInfo::exists(bozuk));
    EXPECT_EQ(kayitMetni(kayit->dosya()), "{");
}

TEST_F(KaliciKayitTest, KurulamayanAdayGunlugeYazilipAtlanir)
{
    QStringList satirlar;
    gunluk::dinleyiciAyarla([&](const QString& s) { satirlar << s; });
    yazDosya(kayit->dosya(), saglamBelge(1));
    yazDosya(kayit->onceki(), saglamBelge(2));
    const auto y = kayit->yukle([](const json::Object& d) {
        if (json::jInt(json::Okuyucu(d)["sayac"]) == 1)
            throw std::runtime_error("hesap okunamadı");
        return true;
    });
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, u"veri.onceki.json"_s);
    EXPECT_EQ(satirlar, QStringList{u"[kayit] veri.json okunamadı: hesap okunamadı"_s});
}

TEST_F(KaliciKayitTest, YuklenenAnaDosyaIlkKayittaOncekiOlur)
{
    yazDosya(kayit->dosya(), saglamBelge(1));
    ASSERT_TRUE(kayit->yukle([](const json::Object&) { return true; }));
    bagla();
    ASSERT_EQ(kaydet(), std::nullopt);
    // The first save of the day writes the document anew.
    bekle([&] { return !kayit->sikistiriliyor(); });
    EXPECT_EQ(kayitMetni(kayit->onceki()), saglamBelge(1));
}

// --- heartbeat and close ---------------------------------------------------------

TEST_F(KaliciKayitTest, CanliDosyasi)
{
    EXPECT_EQ(kayit->canliOku().has_value(), false);
    struct Durum { const char* icerik; std::optional<bool> kapandi; };
    const Durum durumlar[] = {
        {"2025-03-01T09:05:00.000 kapandi", true},
        {"2025-03-01T09:05:00.000\n", false},
        {"  2025-03-01T09:05:00.000 kapandi \n", true},
        {"2025-03-01T09:05:00.000 acik", false},
        {"", std::nullopt},
        {"zaman kapandi", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        yazDosya(kayit->canliDosyasi(), d.icerik);
        const auto iz = kayit->canliOku();
        ASSERT_EQ(iz.has_value(), d.kapandi.has_value()) << d.icerik;
        if (iz) {
            EXPECT_EQ(iz->kapandi, *d.kapandi) << d.icerik;
            EXPECT_EQ(iz->an, Tarih::yerel(2025, 3, 1, 9, 5));
        }
    }
    saat::sabitle(Tarih::yerel(2025, 3, 1, 21, 30));
    kayit->canliBaslat();
    bekle([&] { return kayitMetni(kayit->canliDosyasi()) == "2025-03-01T21:30:00.000"; });
    EXPECT_FALSE(kayit->canliOku()->kapandi);
    saat::ilerletDk(2);
    kayit->kapanisYaz();
    EXPECT_EQ(kayitMetni(kayit->canliDosyasi()), "2025-03-01T21:32:00.000 kapandi") << "on the disk when it returns";
    EXPECT_FALSE(QFileInfo::exists(kayit->canliDosyasi() + u".yaziliyor"_s));
}

#ifdef Q_OS_UNIX
// A disk that holds the heartbeat's write (a flush behind a rewrite's
// hundreds of megabytes): here the writing copy is a pipe that nobody reads
// yet, so its opening waits until a reader comes. The window goes on: the
// reader comes only once the start has returned.
TEST_F(KaliciKayitTest, CanliIsaretiDiskiBeklerkenPencereBeklemez)
{
    const QByteArray boru = QFile::encodeName(kayit->canliDosyasi() + u".yaziliyor"_s);
    ASSERT_EQ(::mkfifo(boru.constData(), 0600), 0) << std::strerror(errno);
    std::promise<void> dondu;
    std::atomic<bool> okundu{false}, bekletti{false};
    std::thread okuyucu([&, donus = dondu.get_future()] {
        // A start that waited for the write would never return: the reader
        // then comes after a while so the test can end, and says so.
        if (donus.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            bekletti = true;
        const int fd = ::open(boru.constData(), O_RDONLY);
        char tampon[256];
        while (fd >= 0 && ::read(fd, tampon, sizeof tampon) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
        okundu = true;
    });
    kayit->canliBaslat();
    dondu.set_value();
    okuyucu.join();
    EXPECT_FALSE(bekletti) << "the heartbeat's write held the window";
    EXPECT_TRUE(okundu);
    // The close's mark still goes last and is on the disk when it returns.
    kayit->kapanisYaz();
    ASSERT_TRUE(kayit->canliOku());
    EXPECT_TRUE(kayit->canliOku()->kapandi);
}
#endif

TEST_F(KaliciKayitTest, KapanisKaydiBasariliysaBildirilir)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    dare.degistir(1); // debounce pending
    KayitSonucu sonuc;
    kayit->kapanistaKaydet(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_EQ(diskSayaci(), 2);
    // A small log needs no rewrite of the document at the close.
    EXPECT_FALSE(kayit->sikistiriliyor());
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 1);

    // A running save is waited for, then the latest data saved; a log
    // large enough for the start to feel has the document written anew.
    kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, KaliciKayit::varsayilanSessizlikMs,
                          KaliciKayit::varsayilanSikistirmaAraligiMs, 0);
    dare.degistir(2);
    kayit->simdiKaydet();
    dare.degistir(3);
    sonuc.reset();
    kayit->kapanistaKaydet(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_EQ(diskSayaci(), 4);
    bekle([&] { return !kayit->sikistiriliyor(); });
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 4);

    // A failing final save is reported, so the caller leaves the mark open.
    BoyutSiniri sinir(rlim_t(QFileInfo(kayit->gunluk()).size()));
    dare.degistir(4);
    sonuc.reset();
    kayit->kapanistaKaydet(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_TRUE(sonuc->has_value());
}

TEST_F(KaliciKayitTest, UzunSurenKayitKapanistaUcSaniyeBeklenir)
{
    bagla();
    // A pipe as the writing copy: the save blocks until someone reads it.
    const QByteArray boru = QFile::encodeName(yol(u"veri.json.yaziliyor"_s));
    ASSERT_EQ(::mkfifo(boru.constData(), 0600), 0);
    dare.degistir(0);
    kayit->simdiKaydet();
    ASSERT_TRUE(kayit->kaydediliyor());
    KayitSonucu sonuc;
    kayit->kapanistaKaydet(sonuc.alici());
    // The close waits for the running save on a 3-s timer, and goes on
    // when it fires, without a second save.
    auto* bekleme = kayit->findChild<QTimer*>(u"kapanisBeklemesi"_s);
    ASSERT_TRUE(bekleme);
    EXPECT_TRUE(bekleme->isActive());
    EXPECT_TRUE(bekleme->isSingleShot());
    EXPECT_EQ(bekleme->interval(), 3000);
    EXPECT_FALSE(sonuc.has_value());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::optional<QString>(u"süren kayıt 3 saniyede bitmedi"_s))
        << "the close must not pass for saved";
    EXPECT_TRUE(kayit->kaydediliyor()) << "it went on while the save still writes";
    EXPECT_FALSE(bekleme->isActive());
    kayit->kaydedilemediYaz();
    ASSERT_TRUE(kayit->canliOku());
    EXPECT_FALSE(kayit->canliOku()->kapandi);

    // Let the blocked write go so the keeper can end.
    QFile okuyucu(yol(u"veri.json.yaziliyor"_s));
    ASSERT_TRUE(okuyucu.open(QIODevice::ReadOnly));
    bekle([&] {
        okuyucu.readAll();
        return !kayit->kaydediliyor();
    });
    // A pipe takes no flush: that save failed, and the mark the keeper's
    // end leaves still says the changes are missing.
    kayit.reset();
    auto sonraki = KaliciKayit::ac(klasor);
    ASSERT_TRUE(sonraki && sonraki->canliOku());
    EXPECT_FALSE(sonraki->canliOku()->kapandi);
    EXPECT_TRUE(sonraki->canliOku()->kayitsizBasi);
}

// Holds the rename onto one path on the writer's thread until let go (or
// until it goes out of scope), so a test can act while a save is under way.
class TasimaTutucu
{
public:
    explicit TasimaTutucu(const QString& tutulan)
    {
        dosya::tasimaEngeliKoy([this, tutulan](const QString& hedef) -> std::optional<QString> {
            if (hedef == tutulan) {
                std::unique_lock<std::mutex> k(_kilit);
                tutuldu = true;
                _uyandir.wait(k, [this] { return _birak; });
            }
            return std::nullopt;
        });
    }
    ~TasimaTutucu() { birak(); }
    TasimaTutucu(const TasimaTutucu&) = delete;
    TasimaTutucu& operator=(const TasimaTutucu&) = delete;

    void birak()
    {
        {
            const std::lock_guard<std::mutex> k(_kilit);
            _birak = true;
        }
        _uyandir.notify_all();
        dosya::tasimaEngeliKoy({});
    }

    std::atomic<bool> tutuldu{false};

private:
    std::mutex _kilit;
    std::condition_variable _uyandir;
    bool _birak = false;
};

// The same close, but the save it left running (the first document, held
// at its rename) goes through once let go: by the keeper's end every change
// is on the disk, and the mark it leaves says the close was clean after all.
TEST_F(KaliciKayitTest, KapanisinBiraktigiKayitSonundaGecerseKapanisTemizSayilir)
{
    TasimaTutucu tutucu(kayit->gunluk() + u".yeni"_s);

    bagla();
    kayit->canliBaslat();
    dare.degistir(0);
    kayit->simdiKaydet();
    bekle([&] { return tutucu.tutuldu.load(); });
    ASSERT_TRUE(kayit->kaydediliyor());
    KayitSonucu sonuc;
    kayit->kapanistaKaydet(sonuc.alici());
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::optional<QString>(u"süren kayıt 3 saniyede bitmedi"_s));
    kayit->kaydedilemediYaz();
    ASSERT_TRUE(kayit->canliOku());
    EXPECT_FALSE(kayit->canliOku()->kapandi);

    tutucu.birak();
    bekle([&] { return !kayit->kaydediliyor() && !kayit->sikistiriliyor(); });
    kayit.reset();
    auto sonraki = KaliciKayit::ac(klasor);
    ASSERT_TRUE(sonraki && sonraki->canliOku());
    EXPECT_TRUE(sonraki->canliOku()->kapandi);
    EXPECT_EQ(sonraki->canliOku()->kayitsizBasi, std::nullopt);
    EXPECT_EQ(diskSayaci(), dare.sayac);
}

// A close whose own save is a whole rewrite (no log to append to) that
// takes longer than 3 s (held at its rename here): the changes have no
// other way to the disk, so the close waits for it past its 3-s bound and
// says it saved once it is through.
TEST_F(KaliciKayitTest, KapanisinKendiYenidenYazimiSonunaKadarBeklenir)
{
    TasimaTutucu tutucu(kayit->gunluk() + u".yeni"_s);

    bagla();
    dare.degistir(0);
    KayitSonucu sonuc;
    kayit->kapanistaKaydet(sonuc.alici());
    bekle([&] { return tutucu.tutuldu.load(); });
    auto* bekleme = kayit->findChild<QTimer*>(u"kapanisBeklemesi"_s);
    ASSERT_TRUE(bekleme);
    // Past the bound: the timer has run out (its handler ran as it did),
    // the close still waits.
    bekle([&] { return !bekleme->isActive(); });
    EXPECT_FALSE(sonuc.has_value()) << (sonuc && *sonuc ? (*sonuc)->toStdString() : std::string());
    tutucu.birak();
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_EQ(diskSayaci(), dare.sayac);
}

// --- a writer killed at random moments ----------------------------------------------

namespace {

const char* const cocukOrtami = "DARE_KAYIT_COCUK";
constexpr int ilkHesap = 2000;

json::Object kapaliHesap(int no)
{
    json::Array satirlar;
    for (int i = 0; i < 2 + no % 7; ++i)
        satirlar.push_back(json::Object{{"ad", "Çay"}, {"adet", 1 + i}, {"tutar", 2500 * (1 + i)}});
    return json::Object{{"id", kimlik('h', no)}, {"no", no}, {"satirlar", std::move(satirlar)},
                        {"odemeler", json::Array{json::Object{{"yontem", "nakit"}, {"tutar", 10000}}}}};
}

// The store as the next start reads it, with its checks: the bills are the
// first ones and then h0, h1, … without a gap, every correction made to an
// earlier bill is there, and the event log ends with the last bill's event.
// Gives the number of h bills, or -1 when the folder does not load.
int okuVeDenetle(const QString& klasor, QString& sorun, bool* oncekiden = nullptr)
{
    auto okuyucu = KaliciKayit::ac(klasor);
    std::unique_ptr<DareStore> d;
    const auto y = okuyucu->yukle([&d](json::Object& dare) {
        d = DareStore::fromJson(std::move(dare));
        return bool(d);
    });
    if (!y || !d) {
        sorun = u"klasör açılamadı"_s;
        return -1;
    }
    if (y->ad != u"veri.json"_s && y->ad != u"veri.onceki.json"_s)
        sorun = u"yedekten açıldı: "_s + y->ad;
    if (oncekiden)
        *oncekiden = y->ad == u"veri.onceki.json"_s;
    const int n = int(d->hesaplar.size()) - ilkHesap;
    for (int i = 0; i < n && sorun.isEmpty(); ++i) {
        const json::Object h = d->hesaplar[ilkHesap + i].nesne();
        if (json::jInt(json::Okuyucu(h)["no"], -1) != i)
            sorun = u"hesap sırası bozuk: %1"_s.arg(i);
        const qint64 duzeltme = json::jInt(json::Okuyucu(h)["duzeltme"], -1);
        // Bill i is corrected when bill i + 5 is added.
        if (sorun.isEmpty() && i + 5 < n && duzeltme != i + 5)
            sorun = u"düzeltme kayıp: %1"_s.arg(i);
    }
    if (sorun.isEmpty() && n > 0
        && json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]) != u"Hesap %1"_s.arg(n - 1))
        sorun = u"olay kaydı hesapla uyuşmuyor"_s;
    return n;
}

} // namespace

// Run only as the child of the test below: closes bills in a loop, with the
// document written anew often, and reports each finished save on stdout
// until it is killed.
TEST(KaliciKayitOldurme, DISABLED_YaziciCocuk)
{
    const QString klasor = qEnvironmentVariable(cocukOrtami);
    if (klasor.isEmpty())
        GTEST_SKIP();
    auto kayit = KaliciKayit::ac(klasor);
    ASSERT_TRUE(kayit);
    std::unique_ptr<DareStore> d;
    if (!kayit->yukle([&d](json::Object& dare) {
            d = DareStore::fromJson(std::move(dare));
            return bool(d);
        })) {
        ASSERT_FALSE(kayit->kayitVar());
        d = DareStore::demo();
        d->ornekVeri = false;
        for (int i = 0; i < ilkHesap; ++i) {
            json::Object h = kapaliHesap(i);
            h["id"] = kimlik('b', i);
            d->hesaplar.ekle(std::move(h));
        }
    }
    AppSettings a;
    d->ayarlar = &a;
    KayitKaynaklari k;
    k.dare = d.get();
    k.ayarlar = &a;
    k.dareDegisikligi = [&d] { return d->degisiklikAl(); };
    k.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
    kayit->bagla(std::move(k));
    // The document is written anew every few saves and in every pause.
    kayit->sinirlarAyarla(48 * 1024, 20, 0, 0);
    int no = int(d->hesaplar.size()) - ilkHesap;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        d->hesaplar.ekle(kapaliHesap(no));
        if (no >= 5)
            d->hesaplar.duzenle(ilkHesap + no - 5).duzenle([&](json::Object& o) { o["duzeltme"] = no; });
        IslemKapisi::olayEkle(*d, u"hesap"_s, u"Hesap %1"_s.arg(no));
        ASSERT_EQ(sonucunuBekle([&](KaliciKayit::Bitince b) { kayit->simdiKaydet(std::move(b)); }), std::nullopt);
        std::printf("kaydedildi %d\n", no);
        std::fflush(stdout);
        ++no;
        if (no % 3 == 0)
            dongu(int(t.elapsed() % 25)); // a pause: a rewrite may start
    }
}

// A child making real changes is killed at random moments (while it
// appends, while it writes the document anew, between them); after every
// kill the folder loads with every save that was reported done and nothing
// more. DARE_OLDURME_TUR sets the number of kills (40 by default).
TEST(KaliciKayitOldurme, OldurulenYaziciBildirdigiKaydiKaybetmez)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString klasor = dir.path() + u"/zelvanto"_s;
    const unsigned tohum = std::random_device{}();
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    std::mt19937 rastgele(tohum);
    const int turSayisi = qEnvironmentVariableIsSet("DARE_OLDURME_TUR") ? qEnvironmentVariableIntValue("DARE_OLDURME_TUR") : 40;
    const int sureSiniri = turSayisi > 40 ? turSayisi * 2000 : 90000;
    QElapsedTimer toplam;
    toplam.start();
    int tur = 0, yazarkenOlen = 0, oncekidenAcilan = 0;
    int enBuyuk = 0;
    // The ten kills that count run however long a loaded machine takes;
    // the time only trims the ones beyond.
    const int enAz = std::min(turSayisi, 10);
    for (; tur < turSayisi && (tur < enAz || toplam.elapsed() < sureSiniri); ++tur) {
        QProcess cocuk;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QString::fromLatin1(cocukOrtami), klasor);
        cocuk.setProcessEnvironment(ortam);
        cocuk.setProcessChannelMode(QProcess::SeparateChannels);
        cocuk.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=KaliciKayitOldurme.DISABLED_YaziciCocuk"_s, u"--gtest_also_run_disabled_tests"_s});
        ASSERT_TRUE(cocuk.waitForStarted(-1));

        // Wait for a few finished saves, then kill at a random moment.
        const int hedef = 1 + int(rastgele() % 6);
        int gorulen = 0, sonKaydedilen = -1;
        QByteArray tampon;
        const auto oku = [&] {
            tampon += cocuk.readAllStandardOutput();
            qsizetype i;
            while ((i = tampon.indexOf('\n')) >= 0) {
                const QByteArray satir = tampon.left(i).trimmed();
                tampon.remove(0, i + 1);
                if (satir.startsWith("kaydedildi ")) {
                    sonKaydedilen = satir.mid(11).toInt();
                    ++gorulen;
                }
            }
        };
        while (gorulen < hedef && cocuk.state() == QProcess::Running) {
            cocuk.waitForReadyRead(20);
            oku();
        }
        ASSERT_GE(gorulen, hedef) << cocuk.readAllStandardError().toStdString() << tampon.toStdString();
        QThread::usleep(rastgele() % 40000);
        oku(); // everything reported before the kill counts
        ::kill(pid_t(cocuk.processId()), SIGKILL);
        ASSERT_TRUE(cocuk.waitForFinished(-1));
        oku();
        const QStringList artiklar = QDir(klasor).entryList({u"*.yaziliyor"_s, u"*.yeni"_s}, QDir::Files);
        if (!artiklar.isEmpty())
            ++yazarkenOlen;

        QString sorun;
        bool oncekiden = false;
        const int n = okuVeDenetle(klasor, sorun, &oncekiden);
        ASSERT_TRUE(sorun.isEmpty()) << "tur " << tur << ": " << sorun.toStdString();
        EXPECT_GE(n - 1, sonKaydedilen) << "tur " << tur << ": a reported save is missing";
        EXPECT_GE(n, enBuyuk) << "tur " << tur;
        enBuyuk = std::max(enBuyuk, n);
        if (::testing::Test::HasFailure())
            break;
        oncekidenAcilan += oncekiden;
    }
    EXPECT_GE(tur, enAz);
    std::printf("[ bilgi    ] %d öldürme, %d kez yazarken (artık dosya), %d kez önceki kopyadan açıldı, %d hesap kaydı\n",
                tur, yazarkenOlen, oncekidenAcilan, enBuyuk);
}

#include "kalici_kayit_test.moc"
