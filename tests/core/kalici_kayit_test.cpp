// The data-file keeper against a temporary data folder: debounced saves, the
// previous copy, backups, restore, loading with recovery, heartbeat, close,
// and a writer killed at random moments.

#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/json.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A store stand-in: a counter in the head piece and a list of bills, each
// its own piece that stays shared until that bill changes.
class SahteDare final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SahteDare)

public:
    explicit SahteDare(int hesapSayisi = 20, std::size_t notBoyu = 30)
    {
        for (int i = 0; i < hesapSayisi; ++i)
            hesaplar.push_back(hesap(i, std::string(notBoyu, 'a')));
        basYenile();
    }

    BelgeMetni metin()
    {
        ++cagri;
        BelgeMetni b;
        b.parcalar.push_back(bas);
        b.parcalar.insert(b.parcalar.end(), hesaplar.begin(), hesaplar.end());
        b.parcalar.push_back(son);
        return b;
    }

    // Counts up, rewrites one bill and notifies.
    void degistir(int hesapNo = -1)
    {
        ++sayac;
        basYenile();
        if (hesapNo >= 0)
            hesaplar[std::size_t(hesapNo)] = hesap(hesapNo, "degisti " + std::to_string(sayac));
        Q_EMIT degisti();
    }
    void bildir() { Q_EMIT degisti(); }

    void basYenile()
    {
        bas = std::make_shared<const std::string>("{\"sayac\":" + std::to_string(sayac) + ",\"hesaplar\":[");
    }

    std::shared_ptr<const std::string> hesap(int i, const std::string& not_)
    {
        std::string s;
        if (i > 0)
            s += ',';
        s += "{\"id\":\"h";
        s += std::to_string(i);
        s += "\",\"not\":\"";
        s += not_;
        s += "\"}";
        return std::make_shared<const std::string>(std::move(s));
    }

    qint64 sayac = 0;
    int cagri = 0;
    std::shared_ptr<const std::string> bas;
    std::shared_ptr<const std::string> son = std::make_shared<const std::string>("]}");
    std::vector<std::shared_ptr<const std::string>> hesaplar;

Q_SIGNALS:
    void degisti();
};

// A settings stand-in that encodes afresh on every call, as settings do: a
// new piece with the same text when nothing changed.
class SahteAyarlar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SahteAyarlar)

public:
    SahteAyarlar() = default;
    BelgeMetni metin() const
    {
        return BelgeMetni::tek(json::yaz(json::Object{{"isletmeAdi", json::str(ad)}}));
    }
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

bool bekle(const std::function<bool()>& kosul, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void dongu(int ms)
{
    bekle([] { return false; }, ms);
}

std::optional<json::Value> belgeOku(const QString& yol)
{
    const auto metin = dosya::oku(yol);
    if (!metin)
        return std::nullopt;
    return json::coz(*metin);
}

std::string metin(const QString& yol)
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
        k.dareMetni = [this] { return dare.metin(); };
        k.ayarlarMetni = [this] { return ayarlar.metin(); };
        kayit->bagla(std::move(k));
    }

    // Saves now and waits; gives the error of the save, if any.
    std::optional<QString> kaydet()
    {
        bool bitti = false;
        std::optional<QString> hata;
        kayit->simdiKaydet([&](const std::optional<QString>& h) {
            bitti = true;
            hata = h;
        });
        EXPECT_TRUE(bekle([&] { return bitti; }));
        return hata;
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

} // namespace

TEST(BelgeMetni, AyniMetinParcaSinirlarindanBagimsiz)
{
    const auto p = [](std::initializer_list<const char*> l) {
        BelgeMetni b;
        for (const char* s : l)
            b.parcalar.push_back(std::make_shared<const std::string>(s));
        return b;
    };
    struct Durum { BelgeMetni a, b; bool ayni; };
    const Durum durumlar[] = {
        {p({"{\"a\":", "1}"}), p({"{\"a\":", "1}"}), true},
        {p({"{\"a\":", "1}"}), p({"{\"a\"", ":1}"}), true},
        {p({"{\"a\":1}"}), p({"{", "\"a\":", "", "1}"}), true},
        {p({"{\"a\":", "1}"}), p({"{\"a\":", "2}"}), false},
        {p({"{\"a\":", "1}"}), p({"{\"a\":1", "0}"}), false},
        {p({}), p({""}), true},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(d.a.ayniMi(d.b), d.ayni) << d.a.birlesik() << " / " << d.b.birlesik();
        EXPECT_EQ(d.b.ayniMi(d.a), d.ayni);
    }
    const BelgeMetni a = p({"x", "y"});
    BelgeMetni b = a;
    EXPECT_TRUE(a.ayniParcalar(b));
    b.parcalar[1] = std::make_shared<const std::string>("y");
    EXPECT_FALSE(a.ayniParcalar(b));
    EXPECT_TRUE(a.ayniMi(b));
}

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

TEST_F(KaliciKayitTest, OnDegisiklikSonuncudan700msSonraTekKayit)
{
    bagla();
    int kayitSayisi = 0;
    QObject::connect(kayit.get(), &KaliciKayit::kayitBitti, [&] { ++kayitSayisi; });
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
    ASSERT_TRUE(bekle([&] { return kayitSayisi > 0; }, 3000));
    const qint64 kayitAni = t.elapsed();
    EXPECT_GE(kayitAni - sonDegisiklik, 650);
    dongu(900);
    EXPECT_EQ(kayitSayisi, 1);
    EXPECT_EQ(dare.cagri, 1);
    const auto belge = belgeOku(kayit->dosya());
    ASSERT_TRUE(belge);
    EXPECT_EQ(sayacOf(*belge), dare.sayac);
}

TEST_F(KaliciKayitTest, BelgeBicimiVeOncekiKopya)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9, 5, 7, 250));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);

    const std::string ilk = metin(kayit->dosya());
    const auto belge = json::coz(ilk);
    ASSERT_TRUE(belge && belge->is_object());
    const json::Object& o = belge->get_object();
    std::vector<std::string> anahtarlar;
    for (const auto& a : o)
        anahtarlar.emplace_back(a.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"program", "kaydedildi", "dare", "ayarlar"}));
    EXPECT_EQ(json::jStr(o.at("program")), u"zelvanto PS Dare"_s);
    EXPECT_EQ(json::jStr(o.at("kaydedildi")), u"2025-03-01T09:05:07.250"_s);
    EXPECT_EQ(json::yaz(o.at("dare")), dare.metin().birlesik());
    EXPECT_EQ(json::yaz(o.at("ayarlar")), ayarlar.metin().birlesik());
    EXPECT_EQ(ilk, json::yaz(*belge)) << "compact";
    EXPECT_FALSE(QFileInfo::exists(kayit->onceki()));
    EXPECT_EQ(kayit->sonKayit(), saat::simdi());
    EXPECT_EQ(kayit->sonHata(), std::nullopt);

    saat::ilerletDk(1);
    dare.degistir(3);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(metin(kayit->onceki()), ilk);
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 2);
    // No writing copy is left behind.
    for (const QString& ad : dosyalar(klasor))
        EXPECT_FALSE(ad.endsWith(u".yaziliyor"_s)) << ad.toStdString();
    EXPECT_EQ(kayit->veri().birlesik().substr(0, 60), metin(kayit->dosya()).substr(0, 60));
}

TEST_F(KaliciKayitTest, DegismeyenVeriYazilmaz)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 10));
    bagla();
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);
    const Tarih ilkKayit = *kayit->sonKayit();
    const auto iz = QFileInfo(kayit->dosya()).lastModified();
    const std::string ilk = metin(kayit->dosya());

    saat::ilerletDk(5);
    // Same pieces; then the settings encoded afresh to the same text.
    dare.bildir();
    ASSERT_EQ(kaydet(), std::nullopt);
    ayarlar.adKoy(u"Salon"_s);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayit->sonKayit(), ilkKayit);
    EXPECT_EQ(metin(kayit->dosya()), ilk);
    EXPECT_EQ(QFileInfo(kayit->dosya()).lastModified(), iz);
    EXPECT_FALSE(QFileInfo::exists(kayit->onceki()));

    ayarlar.adKoy(u"Salon 2"_s);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayit->sonKayit(), saat::simdi());
    EXPECT_EQ(metin(kayit->onceki()), ilk);
}

TEST_F(KaliciKayitTest, SurerkenIstenenKayitlarTekTekrarOlur)
{
    bagla();
    int bitenler = 0;
    const auto say = [&](const std::optional<QString>&) { ++bitenler; };
    dare.degistir(0);
    kayit->simdiKaydet(say);
    ASSERT_TRUE(kayit->kaydediliyor());
    // Three more requests while the first one writes: one re-run.
    for (int i = 1; i <= 3; ++i) {
        dare.degistir(i);
        kayit->simdiKaydet(say);
    }
    EXPECT_EQ(dare.cagri, 1);
    ASSERT_TRUE(bekle([&] { return bitenler == 4; }));
    EXPECT_EQ(dare.cagri, 2);
    EXPECT_FALSE(kayit->kaydediliyor());
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 4);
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
    const std::string sabah = metin(kayit->dosya());
    EXPECT_EQ(metin(bugun), sabah);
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
    EXPECT_EQ(metin(bugun), sabah) << "the day's backup holds its first save";
    EXPECT_NE(metin(kayit->dosya()), sabah);

    saat::ilerletDk(24 * 60);
    dare.degistir(2);
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(metin(yedekler + u"/2025-03-02.json"_s), metin(kayit->dosya()));
    EXPECT_FALSE(QFileInfo::exists(yedekler + u"/2024-12-02.json"_s));
}

TEST_F(KaliciKayitTest, BozukAnaDosyaOncekiKopyayiEzmez)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    const std::string saglam = metin(kayit->dosya());
    dare.degistir(1);
    ASSERT_EQ(kaydet(), std::nullopt);

    for (const std::string_view bozuk : {std::string_view("{\"dare\":{\"sayac\":"), std::string_view("[1,2]")}) {
        const std::string onceki = metin(kayit->onceki());
        yazDosya(kayit->dosya(), bozuk);
        dare.degistir(2);
        ASSERT_EQ(kaydet(), std::nullopt);
        EXPECT_EQ(metin(kayit->onceki()), onceki) << bozuk;
        EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), dare.sayac);
        // The sound file written now is copied by the next save.
        const std::string yeni = metin(kayit->dosya());
        dare.degistir(3);
        ASSERT_EQ(kaydet(), std::nullopt);
        EXPECT_EQ(metin(kayit->onceki()), yeni);
    }
}

TEST_F(KaliciKayitTest, YazilamayanKlasordeHataKalirVeriDosyasiBozulmaz)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    const std::string saglam = metin(kayit->dosya());
    const Tarih ilk = *kayit->sonKayit();

    // The writing copy cannot be made.
    ASSERT_TRUE(QDir().mkpath(yol(u"veri.json.yaziliyor/engel"_s)));
    saat::ilerletDk(1);
    dare.degistir(1);
    const auto hata = kaydet();
    ASSERT_TRUE(hata);
    EXPECT_EQ(kayit->sonHata(), hata);
    EXPECT_EQ(kayit->sonKayit(), ilk);
    EXPECT_EQ(metin(kayit->dosya()), saglam);
    EXPECT_TRUE(QDir(yol(u"veri.json.yaziliyor"_s)).removeRecursively());

    // The next save writes in full and clears the error.
    dare.bildir();
    ASSERT_EQ(kaydet(), std::nullopt);
    EXPECT_EQ(kayit->sonHata(), std::nullopt);
    EXPECT_EQ(kayit->sonKayit(), saat::simdi());
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), dare.sayac);
}

TEST_F(KaliciKayitTest, BasarisizKayittanSonraEskiHaleDonusYineYazilir)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9));
    bagla();
    ASSERT_EQ(kaydet(), std::nullopt);
    // veri.json is replaced, then the day's backup fails.
    ASSERT_TRUE(QDir().mkpath(yol(u"yedekler/2025-03-02.json.yaziliyor/engel"_s)));
    saat::ilerletDk(24 * 60);
    ayarlar.adKoy(u"Yeni"_s);
    ASSERT_TRUE(kaydet());
    EXPECT_NE(metin(kayit->dosya()).find("Yeni"), std::string::npos);
    // Back to the text of the last good save: the file must follow.
    ayarlar.adKoy(u"Salon"_s);
    ASSERT_TRUE(kaydet()); // the backup still fails, but the main file is written
    EXPECT_EQ(metin(kayit->dosya()).find("Yeni"), std::string::npos);
}

TEST_F(KaliciKayitTest, ElleYedek)
{
    saat::sabitle(Tarih::yerel(2025, 3, 1, 9, 5));
    bagla();
    dare.degistir(0);
    std::optional<KaliciKayit::YedekSonucu> sonuc;
    kayit->yedekAl([&](const KaliciKayit::YedekSonucu& s) { sonuc = s; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    ASSERT_EQ(sonuc->hata, std::nullopt);
    EXPECT_EQ(sonuc->yol, klasor + u"/yedekler/elle_2025-03-01_0905.json"_s);
    const auto belge = belgeOku(sonuc->yol);
    ASSERT_TRUE(belge);
    EXPECT_EQ(sayacOf(*belge), 1);
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 1) << "the backup saves first";

    ASSERT_TRUE(QDir().mkpath(yol(u"yedekler/elle_2025-03-01_0905.json.yaziliyor/engel"_s)));
    sonuc.reset();
    kayit->yedekAl([&](const KaliciKayit::YedekSonucu& s) { sonuc = s; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_TRUE(sonuc->hata);
    EXPECT_TRUE(sonuc->yol.isEmpty());
}

TEST_F(KaliciKayitTest, YedektenDonus)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    const std::string simdiki = metin(kayit->dosya());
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
        EXPECT_EQ(metin(kayit->dosya()), simdiki);
        EXPECT_FALSE(QFileInfo::exists(kayit->geriDonusOncesi()));
        EXPECT_TRUE(kayit->bagliMi());
    }
    dare.degistir(1);
    ASSERT_TRUE(bekle([&] { return sayacOf(*belgeOku(kayit->dosya())) == 2; }, 3000)) << "still saves";
    const std::string donusOncesi = metin(kayit->dosya());

    // A good one, while a save is writing: the save cannot land on top.
    const QString iyi = yedekler + u"/2025-01-01.json"_s;
    yazDosya(iyi, saglamBelge(77));
    dare.degistir(2);
    kayit->simdiKaydet();
    std::optional<qint64> okunan;
    ASSERT_EQ(kayit->yedektenDon(iyi, [&](const json::Object& d) {
        okunan = json::jInt(json::Okuyucu(d)["sayac"]);
        return true;
    }), std::nullopt);
    EXPECT_EQ(okunan, 77);
    EXPECT_EQ(metin(kayit->dosya()), saglamBelge(77));
    EXPECT_FALSE(kayit->bagliMi());
    const std::string oncesi = metin(kayit->geriDonusOncesi());
    EXPECT_TRUE(oncesi == donusOncesi || sayacOf(*json::coz(oncesi)) == 3);
    dare.degistir(3);
    dongu(1000);
    EXPECT_EQ(metin(kayit->dosya()), saglamBelge(77)) << "nothing saved after a restore";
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
            EXPECT_EQ(metin(k + u'/' + bozukKopyalar.first()), *d.veri);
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
    EXPECT_EQ(metin(kayit->dosya()), "{");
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
    EXPECT_EQ(metin(kayit->onceki()), saglamBelge(1));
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
    EXPECT_EQ(metin(kayit->canliDosyasi()), "2025-03-01T21:30:00.000");
    EXPECT_FALSE(kayit->canliOku()->kapandi);
    saat::ilerletDk(2);
    kayit->kapanisYaz();
    EXPECT_EQ(metin(kayit->canliDosyasi()), "2025-03-01T21:32:00.000 kapandi");
    EXPECT_FALSE(QFileInfo::exists(kayit->canliDosyasi() + u".yaziliyor"_s));
}

TEST_F(KaliciKayitTest, KapanisKaydiBasariliysaBildirilir)
{
    bagla();
    dare.degistir(0);
    ASSERT_EQ(kaydet(), std::nullopt);
    dare.degistir(1); // debounce pending
    std::optional<std::optional<QString>> sonuc;
    kayit->kapanistaKaydet([&](const std::optional<QString>& h) { sonuc = h; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 2);

    // A running save is waited for, then the latest data saved.
    dare.degistir(2);
    kayit->simdiKaydet();
    dare.degistir(3);
    sonuc.reset();
    kayit->kapanistaKaydet([&](const std::optional<QString>& h) { sonuc = h; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_EQ(sayacOf(*belgeOku(kayit->dosya())), 4);

    // A failing final save is reported, so the caller leaves the mark open.
    ASSERT_TRUE(QDir().mkpath(yol(u"veri.json.yaziliyor/engel"_s)));
    dare.degistir(4);
    sonuc.reset();
    kayit->kapanistaKaydet([&](const std::optional<QString>& h) { sonuc = h; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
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
    QElapsedTimer t;
    t.start();
    std::optional<std::optional<QString>> sonuc;
    kayit->kapanistaKaydet([&](const std::optional<QString>& h) { sonuc = h; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }, 8000));
    EXPECT_GE(t.elapsed(), 2800); // coarse timers may fire 5 % early
    EXPECT_LT(t.elapsed(), 5500);
    EXPECT_TRUE(sonuc->has_value()) << "the close must not pass for saved";

    // Let the blocked write go so the keeper can end.
    QFile okuyucu(yol(u"veri.json.yaziliyor"_s));
    ASSERT_TRUE(okuyucu.open(QIODevice::ReadOnly));
    bekle([&] {
        okuyucu.readAll();
        return !kayit->kaydediliyor();
    }, 5000);
}

// --- a writer killed at random moments ----------------------------------------------

namespace {
const char* const cocukOrtami = "DARE_KAYIT_COCUK";
}

// Run only as the child of the test below: saves in a loop and reports each
// finished save on stdout until it is killed.
TEST(KaliciKayitOldurme, DISABLED_YaziciCocuk)
{
    const QString klasor = qEnvironmentVariable(cocukOrtami);
    if (klasor.isEmpty())
        GTEST_SKIP();
    auto kayit = KaliciKayit::ac(klasor);
    ASSERT_TRUE(kayit);
    SahteDare dare(3000, 400); // about 1.3 MB
    SahteAyarlar ayarlar;
    if (const auto y = kayit->yukle([](const json::Object&) { return true; }))
        dare.sayac = sayacOf(y->belge);
    else
        ASSERT_FALSE(kayit->kayitVar());
    KayitKaynaklari k;
    k.dare = &dare;
    k.ayarlar = &ayarlar;
    k.dareMetni = [&] { return dare.metin(); };
    k.ayarlarMetni = [&] { return ayarlar.metin(); };
    kayit->bagla(std::move(k));
    std::mt19937 rastgele(std::random_device{}());
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        dare.degistir(int(rastgele() % dare.hesaplar.size()));
        const qint64 n = dare.sayac;
        bool bitti = false;
        std::optional<QString> hata;
        kayit->simdiKaydet([&](const std::optional<QString>& h) { bitti = true; hata = h; });
        ASSERT_TRUE(bekle([&] { return bitti; }, 10000));
        ASSERT_EQ(hata, std::nullopt);
        std::printf("kaydedildi %lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}

TEST(KaliciKayitOldurme, OldurulenYaziciSonKaydiKaybetmez)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString klasor = dir.path() + u"/zelvanto"_s;
    const unsigned tohum = std::random_device{}();
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    std::mt19937 rastgele(tohum);
    QElapsedTimer toplam;
    toplam.start();
    int tur = 0;
    qint64 enBuyuk = 0;
    int yazarkenOlen = 0; // rounds that left a writing copy behind
    for (; tur < 30 && toplam.elapsed() < 90000; ++tur) {
        QProcess cocuk;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QString::fromLatin1(cocukOrtami), klasor);
        cocuk.setProcessEnvironment(ortam);
        cocuk.setProcessChannelMode(QProcess::SeparateChannels);
        cocuk.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=KaliciKayitOldurme.DISABLED_YaziciCocuk"_s, u"--gtest_also_run_disabled_tests"_s});
        ASSERT_TRUE(cocuk.waitForStarted(10000));

        // Wait for a few finished saves, then kill at a random moment.
        const int hedef = 1 + int(rastgele() % 4);
        int gorulen = 0;
        qint64 sonKaydedilen = -1;
        QByteArray tampon;
        QElapsedTimer t;
        t.start();
        const auto oku = [&] {
            tampon += cocuk.readAllStandardOutput();
            qsizetype i;
            while ((i = tampon.indexOf('\n')) >= 0) {
                const QByteArray satir = tampon.left(i).trimmed();
                tampon.remove(0, i + 1);
                if (satir.startsWith("kaydedildi ")) {
                    sonKaydedilen = satir.mid(11).toLongLong();
                    ++gorulen;
                }
            }
        };
        while (gorulen < hedef && t.elapsed() < 30000 && cocuk.state() == QProcess::Running) {
            cocuk.waitForReadyRead(100);
            oku();
        }
        ASSERT_GE(gorulen, hedef) << cocuk.readAllStandardError().toStdString() << tampon.toStdString();
        QThread::usleep(rastgele() % 30000);
        oku(); // everything reported before the kill counts
        cocuk.kill();
        ASSERT_TRUE(cocuk.waitForFinished(10000));
        if (!QDir(klasor).entryList({u"*.yaziliyor"_s}, QDir::Files).isEmpty()
            || !QDir(klasor + u"/yedekler"_s).entryList({u"*.yaziliyor"_s}, QDir::Files).isEmpty())
            ++yazarkenOlen;

        auto okuyucu = KaliciKayit::ac(klasor);
        ASSERT_TRUE(okuyucu);
        const auto y = okuyucu->yukle([](const json::Object& d) {
            return json::jList(json::Okuyucu(d)["hesaplar"]).size() == 3000;
        });
        ASSERT_TRUE(y) << "tur " << tur;
        EXPECT_EQ(y->ad.toStdString(), "veri.json") << "tur " << tur;
        if (QFileInfo::exists(okuyucu->onceki())) {
            const auto onceki = belgeOku(okuyucu->onceki());
            EXPECT_TRUE(onceki && onceki->is_object()) << "tur " << tur;
        }
        const qint64 bulunan = sayacOf(y->belge);
        EXPECT_GE(bulunan, sonKaydedilen) << "tur " << tur;
        EXPECT_GE(bulunan, enBuyuk) << "tur " << tur;
        enBuyuk = std::max(enBuyuk, bulunan);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(tur, 10);
    std::printf("[ bilgi    ] %d tur, %d yazarken öldü, son sayaç %lld\n", tur, yazarkenOlen,
                static_cast<long long>(enBuyuk));
}

#include "kalici_kayit_test.moc"
