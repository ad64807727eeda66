// A damaged change log opened as start-up opens it: what it still gives, what
// the manager is told, the copy kept aside, and the saves that follow.

#include "data/kayit_kurtarma.h"

#include "core/json.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/kayit_gunlugu.h"
#include "data/parcalar/islem_kapisi.h"
#include "ortak/kosul_bekle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {


std::string kurtarmaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void kurtarmaYaz(const QString& yol, const std::string& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik.data(), qint64(icerik.size()));
}

// A store and its settings attached to a keeper on a folder, as start-up
// attaches them.
struct Calisma
{
    std::unique_ptr<KaliciKayit> kayit;
    std::unique_ptr<DareStore> dare;
    AppSettings ayarlar;
    std::optional<KaliciKayit::Yukleme> yukleme;

    explicit Calisma(const QString& klasor)
    {
        kayit = KaliciKayit::ac(klasor);
        if (auto a = kayit_kurtarma::yukle(*kayit)) {
            dare = std::move(a->dare);
            const json::Okuyucu j(a->yukleme.belge);
            if (j["ayarlar"].is_object())
                ayarlar.yukle(j["ayarlar"].get_object());
            yukleme = std::move(a->yukleme);
        } else {
            dare = DareStore::bos();
        }
        dare->ayarlar = &ayarlar;
        KayitKaynaklari k;
        k.dare = dare.get();
        k.ayarlar = &ayarlar;
        k.dareDegisikligi = [d = dare.get()] { return d->degisiklikAl(); };
        k.ayarlarMetni = [a = &ayarlar] { return json::yaz(json::Value(a->toJson())); };
        kayit->bagla(std::move(k));
    }
    ~Calisma() { kayit.reset(); }

    void kaydet()
    {
        bool bitti = false;
        kayit->simdiKaydet([&](const std::optional<QString>& hata) {
            EXPECT_EQ(hata, std::nullopt);
            bitti = true;
        });
        kosul_bekle::bekle([&] { return bitti && !kayit->sikistiriliyor(); });
    }
    // The numbers of the events "kayıt N", in order.
    std::vector<int> kayitlar() const
    {
        std::vector<int> n;
        for (const json::Object& o : dare->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == u"t"_s)
                n.push_back(json::jStr(json::Okuyucu(o)["aciklama"]).mid(6).toInt());
        return n;
    }
};

std::vector<int> birdenKadar(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

QStringList kopyalar(const QString& klasor)
{
    return QDir(klasor).entryList({u"veri.gunluk.bozuk-*"_s}, QDir::Files);
}

} // namespace

// Ten saves after the document, each one record of the log, then the log
// damaged in the ways a disk or a stop damages it. Every record before the
// damage is kept; records after it are not applied (each holds only what
// changed since the one before) but counted, and the log is kept aside for
// them; the saves that follow go on from what was read.
TEST(KayitKurtarma, HasarliGunlukOncesiniTutarKopyasiniSaklarSayisiniSoyler)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString kaynak = tmp.filePath(u"kaynak"_s);
    std::vector<std::size_t> sonlar; // the log's size after each record
    {
        Calisma c(kaynak);
        c.kaydet(); // the document
        for (int i = 1; i <= 10; ++i) {
            IslemKapisi::olayEkle(*c.dare, u"t"_s, u"kayıt "_s + QString::number(i));
            c.kaydet();
            sonlar.push_back(std::size_t(QFile(c.kayit->gunluk()).size()));
        }
    }
    const std::string belge = kurtarmaOku(kaynak + u"/veri.json"_s);
    const std::string saglam = kurtarmaOku(kaynak + u"/veri.gunluk"_s);
    ASSERT_EQ(sonlar.back(), saglam.size());
    ASSERT_EQ(kayit_gunlugu::cozumle(saglam).kayitlar.size(), 10u);

    // Record 5 runs from sonlar[3] to sonlar[4]: 4 bytes of length, 4 of
    // check, then its text.
    std::string cevrik = saglam;
    cevrik[sonlar[3] + 8 + 20] ^= 0x04;
    std::string uzunlukBozuk = saglam;
    uzunlukBozuk[sonlar[3] + 1] ^= 0x40;
    std::string basBozuk = saglam;
    basBozuk[10] ^= 0x01; // the document's size in the head
    std::string ikisiBozuk = cevrik;
    ikisiBozuk[3] = 'x';
    // The same records written for another document.
    const kayit_gunlugu::Kimlik baska{12345, 0x5eed};
    std::string baskasinin = kayit_gunlugu::baslik(baska);
    for (const std::string& k : kayit_gunlugu::cozumle(saglam).kayitlar)
        baskasinin += kayit_gunlugu::cerceve(baska, k);

    struct Durum
    {
        const char* ad;
        std::string gunluk;
        int okunan;                      // records 1..okunan are in the data
        std::optional<int> uygulanamayan; // what the manager is told
        const char* neden = "hasarlı";
    };
    const Durum durumlar[] = {
        {"sağlam", saglam, 10, std::nullopt},
        {"ortadaki kayıtta çevrik bayt", cevrik, 4, 6},
        {"ortadaki kaydın uzunluğu bozuk", uzunlukBozuk, 4, 6},
        {"başı bozuk", basBozuk, 10, std::nullopt},
        {"başı da ortası da bozuk", ikisiBozuk, 4, 6},
        {"yarım kalmış son kayıt", saglam.substr(0, saglam.size() - 3), 9, std::nullopt},
        {"son kaydın yalnız uzunluğu yazılmış", saglam.substr(0, sonlar[8] + 4), 9, std::nullopt},
        {"başka belgenin günlüğü", baskasinin, 0, 10, "ait değil"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString klasor = tmp.filePath(QString::fromUtf8(d.ad).replace(u' ', u'_'));
        ASSERT_TRUE(QDir().mkpath(klasor));
        kurtarmaYaz(klasor + u"/veri.json"_s, belge);
        kurtarmaYaz(klasor + u"/veri.gunluk"_s, d.gunluk);
        {
            Calisma c(klasor);
            ASSERT_TRUE(c.yukleme);
            EXPECT_EQ(c.yukleme->ad, u"veri.json"_s);
            EXPECT_EQ(c.yukleme->kurtarmaNotu, std::nullopt);
            EXPECT_EQ(c.kayitlar(), birdenKadar(d.okunan));
            if (d.uygulanamayan) {
                ASSERT_TRUE(c.yukleme->gunlukUyarisi);
                const QString& u = *c.yukleme->gunlukUyarisi;
                EXPECT_TRUE(u.contains(QString::number(*d.uygulanamayan) + u" kayıt"_s)) << u.toStdString();
                EXPECT_TRUE(u.contains(QString::fromUtf8(d.neden))) << u.toStdString();
                ASSERT_EQ(kopyalar(klasor).size(), 1);
                EXPECT_TRUE(u.contains(QDir::toNativeSeparators(klasor + u'/' + kopyalar(klasor).first())))
                    << u.toStdString();
            } else {
                EXPECT_EQ(c.yukleme->gunlukUyarisi, std::nullopt) << c.yukleme->gunlukUyarisi->toStdString();
                EXPECT_TRUE(kopyalar(klasor).isEmpty());
            }
            // The saves go on: one now, and a rewrite of the document.
            IslemKapisi::olayEkle(*c.dare, u"t"_s, u"kayıt 11"_s);
            c.kaydet();
            IslemKapisi::olayEkle(*c.dare, u"t"_s, u"kayıt 12"_s);
            bool bitti = false;
            c.kayit->sikistir([&](const std::optional<QString>& h) {
                EXPECT_EQ(h, std::nullopt);
                bitti = true;
            });
            kosul_bekle::bekle([&] { return bitti; });
            IslemKapisi::olayEkle(*c.dare, u"t"_s, u"kayıt 13"_s);
            c.kaydet();
        }
        // The next start reads all of it and has nothing to tell; the copy
        // still holds the damaged log as it was.
        Calisma sonra(klasor);
        ASSERT_TRUE(sonra.yukleme);
        std::vector<int> beklenen = birdenKadar(d.okunan);
        beklenen.insert(beklenen.end(), {11, 12, 13});
        EXPECT_EQ(sonra.kayitlar(), beklenen);
        EXPECT_EQ(sonra.yukleme->gunlukUyarisi, std::nullopt);
        EXPECT_EQ(kopyalar(klasor).size(), d.uygulanamayan ? 1 : 0);
        for (const QString& k : kopyalar(klasor))
            EXPECT_EQ(kurtarmaOku(klasor + u'/' + k), d.gunluk);
    }
}

// The writing copies a stopped run leaves are removed; the files they were
// to replace, and everything else, stay.
TEST(KayitKurtarma, YazmaArtiklariSilinirGerisiKalir)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString k = tmp.path();
    ASSERT_TRUE(QDir().mkpath(k + u"/yedekler"_s));
    const QStringList artiklar{u"veri.json.yaziliyor"_s, u"veri.gunluk.yeni"_s, u"veri.gunluk.yeni.yaziliyor"_s,
                               u"canli.txt.yaziliyor"_s, u"yedekler/2026-12-15.json.yaziliyor"_s};
    const QStringList kalanlar{u"veri.json"_s, u"veri.gunluk"_s, u"veri.onceki.json"_s,
                               u"veri.gunluk.bozuk-1"_s, u"yedekler/2026-12-15.json"_s, u"ek_dare.json"_s};
    for (const QString& ad : artiklar + kalanlar)
        kurtarmaYaz(k + u'/' + ad, "x");
    QStringList silinen = kayit_kurtarma::yazmaArtiklariniSil(k);
    for (QString& s : silinen)
        s = QDir(k).relativeFilePath(s);
    silinen.sort();
    QStringList beklenen = artiklar;
    beklenen.sort();
    EXPECT_EQ(silinen, beklenen);
    for (const QString& ad : artiklar)
        EXPECT_FALSE(QFile::exists(k + u'/' + ad)) << ad.toStdString();
    for (const QString& ad : kalanlar)
        EXPECT_TRUE(QFile::exists(k + u'/' + ad)) << ad.toStdString();
}

// The manager hears of a close that could not save its last changes, with
// which time's changes are missing, from the heartbeat's mark; a clean
// close, a heartbeat alone (an unexpected stop has its own question) or an
// unreadable mark tell nothing.
TEST(KayitKurtarma, KaydedemeyenKapanisHangiZamaninEksikOldugunuSoyler)
{
    QTemporaryDir td;
    ASSERT_TRUE(td.isValid());
    auto kayit = KaliciKayit::ac(td.path());
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit_kurtarma::kapanisUyarisi(kayit->canliOku()), std::nullopt) << "no mark at all";
    const QString bas = u"Kapanıştan önceki son değişiklikler kaydedilemedi: "_s;
    const QString son = u" yapılan değişiklikler kayıtta yok. Son işlemleri kontrol et."_s;
    const struct
    {
        const char* isaret;
        std::optional<QString> uyari;
    } durumlar[] = {
        {"2025-03-01T09:10:00.000 kaydedilemedi 2025-03-01T09:05:00.000",
         bas + u"01.03.2025 09:05 ile 09:10 arasında"_s + son},
        {"2025-03-02T00:20:00.000 kaydedilemedi 2025-03-01T23:50:30.000",
         bas + u"01.03.2025 23:50 ile 02.03.2025 00:20 arasında"_s + son},
        {"2025-03-01T09:10:40.000 kaydedilemedi 2025-03-01T09:10:05.000", bas + u"01.03.2025 09:10 sularında"_s + son},
        {"2025-03-01T09:10:00.000 kapandi", std::nullopt},
        {"2025-03-01T09:10:00.000", std::nullopt},
        {"2025-03-01T09:10:00.000 kaydedilemedi", std::nullopt},
        {"2025-03-01T09:10:00.000 kaydedilemedi dün", std::nullopt},
        {"dün kaydedilemedi 2025-03-01T09:05:00.000", std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.isaret);
        kurtarmaYaz(kayit->canliDosyasi(), d.isaret);
        const auto iz = kayit->canliOku();
        EXPECT_FALSE(iz && iz->kapandi && iz->kayitsizBasi) << "never both";
        EXPECT_EQ(kayit_kurtarma::kapanisUyarisi(iz), d.uyari);
    }
}
