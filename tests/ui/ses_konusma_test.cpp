// Spoken announcements: what is said for alerts, tables, numbers and bills,
// and how utterances queue up in front of the player.

#include "core/saat.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_varliklari.h"
#include "platform/ses_calar.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool bekle(const std::function<bool()>& kosul, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

QStringList L(std::initializer_list<const char16_t*> k)
{
    QStringList s;
    for (const char16_t* w : k)
        s << QString::fromUtf16(w);
    return s;
}

} // namespace

TEST(KonusmaKelimeleri, YuzYirmiUcKelimeTekrarsiz)
{
    const QStringList& k = Konusma::kelimeler();
    EXPECT_EQ(k.size(), 123);
    EXPECT_EQ(QSet<QString>(k.cbegin(), k.cend()).size(), 123);
    EXPECT_EQ(k.first(), u"ps"_s);
    EXPECT_EQ(k.last(), u"yeni_surum"_s);
}

TEST(KonusmaKelimeleri, SayilarTurkceSayilir)
{
    const struct
    {
        qint64 n;
        QStringList kelimeler;
    } durumlar[] = {
        {-5, L({u"s0"})},
        {0, L({u"s0"})},
        {7, L({u"s7"})},
        {15, L({u"s10", u"s5"})},
        {100, L({u"s100"})},
        {250, L({u"s2", u"s100", u"s50"})},
        {1000, L({u"s1000"})},
        {1001, L({u"s1000", u"s1"})},
        {2024, L({u"s2", u"s1000", u"s20", u"s4"})},
        {110000, L({u"s100", u"s10", u"s1000"})},
        {1000000, L({u"s1", u"s1000000"})},
        {2000000, L({u"s2", u"s1000000"})},
        {1001100, L({u"s1", u"s1000000", u"s1000", u"s100"})},
        {999999999, L({u"s9", u"s100", u"s90", u"s9", u"s1000000", u"s9", u"s100", u"s90", u"s9",
                       u"s1000", u"s9", u"s100", u"s90", u"s9"})},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Konusma::sayi(d.n), d.kelimeler) << d.n;

    // Whatever number below a billion, every word has a clip.
    for (qint64 n = 0; n < 1000000000; n = n * 3 + 7)
        for (const QString& w : Konusma::sayi(n))
            EXPECT_TRUE(Konusma::kelimeMi(w)) << n << " " << w.toStdString();
}

TEST(KonusmaKelimeleri, MasaAdlari)
{
    const struct
    {
        QString ad;
        std::optional<QStringList> kelimeler;
    } durumlar[] = {
        {u"Ps-07"_s, L({u"ps", u"s7"})},
        {u"PS 3"_s, L({u"ps", u"s3"})},
        {u"  pc12  "_s, L({u"pc", u"s10", u"s2"})},
        {u"VIP 12"_s, L({u"vip", u"s10", u"s2"})},
        {u"oda 5"_s, L({u"oda", u"s5"})},
        {u"Simülatör 2"_s, L({u"sim", u"s2"})},
        {u"SİMÜLATÖR 3"_s, L({u"sim", u"s3"})},
        {u"simulator - 0004"_s, L({u"sim", u"s4"})},
        {u"Sım 1"_s, L({u"sim", u"s1"})},
        {u"Masa 4"_s, L({u"masa", u"s4"})},
        {u"masa 1000"_s, L({u"masa", u"s1000"})},
        {u"PC 0"_s, std::nullopt},
        {u"PS 12345"_s, std::nullopt},
        {u"Bilardo 3"_s, std::nullopt},
        {u"PS"_s, std::nullopt},
        {u"PS 3 A"_s, std::nullopt},
        {u"PS--3"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Konusma::masa(d.ad), d.kelimeler) << d.ad.toStdString();
}

TEST(KonusmaKelimeleri, UyariAnahtarlari)
{
    const Konusma::MasaAdiBul masalar = [](const QString& id) -> std::optional<QString> {
        if (id == u"t3"_s)
            return u"PS 3"_s;
        if (id == u"t4"_s)
            return u"Masa 4"_s;
        if (id == u"siparis:17"_s)
            return u"PC 2"_s;
        if (id == u"bilardo"_s)
            return u"Bilardo 1"_s;
        return std::nullopt;
    };
    const Konusma::QrBul qr = [](const QString& id) -> Konusma::QrBilgisi {
        if (id == u"q1"_s)
            return {u"hesap"_s, u"VIP 2"_s};
        return {u"genel"_s, std::nullopt};
    };
    const struct
    {
        QString anahtar;
        QStringList kelimeler;
    } durumlar[] = {
        {u"doldu:t3"_s, L({u"ps", u"s3", u"doldu"})},
        {u"doldu:yok"_s, L({u"g_doldu"})},
        {u"doldu:bilardo"_s, L({u"g_doldu"})},
        {u"hesapal:t3"_s, L({u"ps", u"s3", u"hesap"})},
        {u"bitiyor:t4"_s, L({u"masa", u"s4", u"bitiyor"})},
        {u"qorKoptu:t3"_s, L({u"ps", u"s3", u"koptu"})},
        {u"yasakli:t3:1700000000000"_s, L({u"ps", u"s3", u"yasakli"})},
        {u"okapandi:t4:1700000000000"_s, L({u"masa", u"s4", u"doldu", u"", u"kapandi"})},
        {u"okapandi:yok:1"_s, L({u"g_doldu", u"", u"kapandi"})},
        {u"siparis:17"_s, L({u"pc", u"s2", u"siparis"})},
        {u"siparis:t3"_s, L({u"g_siparis"})},
        {u"qr:q1"_s, L({u"vip", u"s2", u"hesap"})},
        {u"qr:gitti"_s, L({u"g_genel"})},
        {u"wuz:w1"_s, L({u"g_genel"})},
        {u"bilinmeyen"_s, L({u"g_genel"})},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Konusma::anahtar(d.anahtar, masalar, qr), d.kelimeler) << d.anahtar.toStdString();

    // Without a QR lookup a QR key is just an unknown kind.
    EXPECT_EQ(Konusma::anahtar(u"qr:q1"_s, masalar), L({u"g_genel"}));
    // A word with no clip after a table falls back to the generic one.
    EXPECT_EQ(Konusma::uyari(u"genel"_s, u"PS 3"_s), L({u"g_genel"}));
    EXPECT_EQ(Konusma::uyari(u"uydurma"_s, u"PS 3"_s), L({u"g_genel"}));
}

TEST(KonusmaKelimeleri, HesapVeSelam)
{
    saat::sabitle(Tarih::yerel(2026, 3, 2, 10, 59));
    EXPECT_EQ(Konusma::selam(), u"gunaydin"_s);
    EXPECT_EQ(Konusma::hesap(30000),
              L({u"hesabiniz", u"s3", u"s100", u"lira", u"", u"tesekkurler", u"gunaydin"}));
    EXPECT_EQ(Konusma::hesap(4550), L({u"hesabiniz", u"s40", u"s5", u"lira", u"s50", u"kurus",
                                       u"", u"tesekkurler", u"gunaydin"}));
    EXPECT_EQ(Konusma::hesap(5), L({u"hesabiniz", u"s0", u"lira", u"s5", u"kurus", u"",
                                    u"tesekkurler", u"gunaydin"}));
    EXPECT_EQ(Konusma::hesap(0), L({u"tesekkurler", u"gunaydin"}));
    EXPECT_EQ(Konusma::hesap(-500), L({u"tesekkurler", u"gunaydin"}));

    const struct
    {
        int saat, dakika;
        QString selam;
    } saatler[] = {
        {0, 0, u"iyi_geceler"_s},    {4, 59, u"iyi_geceler"_s},  {5, 0, u"gunaydin"_s},
        {11, 0, u"iyi_gunler"_s},    {16, 59, u"iyi_gunler"_s},  {17, 0, u"iyi_aksamlar"_s},
        {22, 59, u"iyi_aksamlar"_s}, {23, 0, u"iyi_geceler"_s},
    };
    for (const auto& s : saatler) {
        saat::sabitle(Tarih::yerel(2026, 3, 2, s.saat, s.dakika));
        EXPECT_EQ(Konusma::selam(), s.selam) << s.saat << ":" << s.dakika;
    }
    saat::serbest();
}

// A set of small clips (the fake player reads nothing but their names) and a
// temporary folder of its own, so copies of earlier tests do not leak in.
class KonusmaKuyrugu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_varlik.isValid() && _gecici.isValid());
        for (const QString& ses : {u"erkek"_s, u"kadin"_s}) {
            QDir().mkpath(_varlik.filePath(u"konusma/"_s + ses));
            for (const QString& k : Konusma::kelimeler())
                klipYaz(ses, k, 5000);
        }
        ses::klasorleriAyarla(_varlik.path(), _gecici.path());
        SesCalar::etkinAyarla(_calar);
        Konusma::sesCinsiAyarla(std::nullopt);
    }

    void TearDown() override
    {
        _calar->tut(false);
        EXPECT_TRUE(bekle([] { return Konusma::sayac() == 0; }));
        SesCalar::etkinAyarla(nullptr);
        ses::klasorleriAyarla({}, {});
        Konusma::sesCinsiAyarla(std::nullopt);
    }

    void klipYaz(const QString& ses, const QString& kelime, int boy)
    {
        QFile f(_varlik.filePath(u"konusma/"_s + ses + u'/' + kelime + u".wav"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(boy, 'x'));
    }

    // Played clips by their copy's name, e.g. "erkek_s3".
    QStringList calinanlar() const
    {
        QStringList s;
        for (const QString& yol : _calar->calinanlar())
            s << QFileInfo(yol).completeBaseName();
        return s;
    }

    QTemporaryDir _varlik;
    QTemporaryDir _gecici;
    std::shared_ptr<SahteSesCalar> _calar = std::make_shared<SahteSesCalar>();
};

TEST_F(KonusmaKuyrugu, BesiSiradaAltincisiDuser)
{
    _calar->tut(true);
    QList<QFuture<void>> gelecekler;
    for (int i = 1; i <= 6; ++i)
        gelecekler << Konusma::soyle({u"s"_s + QString::number(i)});

    // Queueing never waits for the player.
    EXPECT_EQ(Konusma::sayac(), 5);
    EXPECT_TRUE(gelecekler[5].isFinished());
    ASSERT_TRUE(bekle([&] { return _calar->bekleyenSayisi() == 1; }));
    EXPECT_FALSE(gelecekler[0].isFinished());

    // Once the first has ended there is room for one more, and only one.
    _calar->birak();
    ASSERT_TRUE(bekle([&] { return gelecekler[0].isFinished(); }));
    EXPECT_EQ(Konusma::sayac(), 4);
    gelecekler << Konusma::soyle({u"s7"_s});
    gelecekler << Konusma::soyle({u"s8"_s});
    EXPECT_EQ(Konusma::sayac(), 5);
    EXPECT_TRUE(gelecekler[7].isFinished());

    _calar->tut(false);
    ASSERT_TRUE(bekle([&] { return gelecekler[6].isFinished(); }));
    EXPECT_EQ(calinanlar(), L({u"erkek_s1", u"erkek_s2", u"erkek_s3", u"erkek_s4", u"erkek_s5",
                               u"erkek_s7"}));
    EXPECT_EQ(Konusma::sayac(), 0);
}

TEST_F(KonusmaKuyrugu, KelimelerSirayla)
{
    QElapsedTimer t;
    t.start();
    auto f = Konusma::soyle(L({u"ps", u"s3", u"doldu", u"", u"kapandi"}));
    ASSERT_TRUE(bekle([&] { return f.isFinished(); }));
    EXPECT_GE(t.elapsed(), Konusma::duraklamaMs - 10);
    EXPECT_EQ(calinanlar(), L({u"erkek_ps", u"erkek_s3", u"erkek_doldu", u"erkek_kapandi"}));

    // Empty lists are dropped at once.
    EXPECT_TRUE(Konusma::soyle({}).isFinished());
    EXPECT_EQ(Konusma::sayac(), 0);
}

TEST_F(KonusmaKuyrugu, BozukSozHicCalmazSonrakiCalar)
{
    klipYaz(u"erkek"_s, u"s9"_s, 3999);
    _calar->basarisizOlsun(u"erkek_s3.wav"_s);

    QList<QFuture<void>> f;
    f << Konusma::soyle(L({u"s1", u"uydurma"}));   // not a word there is a clip for
    f << Konusma::soyle(L({u"s1", u"s9"}));        // clip too small to be real
    f << Konusma::soyle(L({u"s3", u"s4"}));        // the player fails on the first clip
    f << Konusma::soyle(L({u"s2"}));
    ASSERT_TRUE(bekle([&] { return f.last().isFinished(); }));
    for (const auto& g : f)
        EXPECT_TRUE(g.isFinished());
    EXPECT_EQ(calinanlar(), L({u"erkek_s3", u"erkek_s2"}));
}

TEST_F(KonusmaKuyrugu, SesCinsiKlasoruSecer)
{
    _calar->tut(true);
    Konusma::soyle({u"s1"_s}, u"kadin"_s);
    Konusma::soyle({u"s2"_s});                 // the voice stays as it was set
    Konusma::soyle({u"s3"_s}, u"KADIN"_s);     // anything but "kadin" is male
    Konusma::sesCinsiAyarla(u"kadin"_s);
    Konusma::soyle({u"s4"_s});
    // The voice is fixed when queued, not when played.
    Konusma::sesCinsiAyarla(std::nullopt);
    _calar->tut(false);
    ASSERT_TRUE(bekle([] { return Konusma::sayac() == 0; }));
    EXPECT_EQ(calinanlar(), L({u"kadin_s1", u"kadin_s2", u"erkek_s3", u"kadin_s4"}));
    EXPECT_EQ(Konusma::sesCinsi(), std::nullopt);
}

TEST_F(KonusmaKuyrugu, KopyalarGeciciKlasordeKalir)
{
    const QString klasor = QDir(_gecici.path()).filePath(u"zelvanto_konusma"_s);

    auto f = Konusma::soyle({u"hesabiniz"_s});
    ASSERT_TRUE(bekle([&] { return f.isFinished(); }));
    const QString kopya = QDir(klasor).filePath(u"erkek_hesabiniz.wav"_s);
    ASSERT_EQ(_calar->calinanlar(), QStringList{kopya});
    EXPECT_EQ(QFileInfo(kopya).size(), 5000);

    // A copy left by an earlier run is played as it is, even without the asset.
    QFile eski(QDir(klasor).filePath(u"kadin_lira.wav"_s));
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write(QByteArray(4000, 'y'));
    eski.close();
    QFile::remove(_varlik.filePath(u"konusma/kadin/lira.wav"_s));
    QFile::remove(_varlik.filePath(u"konusma/kadin/kurus.wav"_s));
    _calar->temizle();
    f = Konusma::soyle({u"lira"_s}, u"kadin"_s);
    auto g = Konusma::soyle({u"kurus"_s}, u"kadin"_s);
    ASSERT_TRUE(bekle([&] { return g.isFinished(); }));
    EXPECT_EQ(calinanlar(), QStringList{u"kadin_lira"_s});
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor).filePath(u"kadin_kurus.wav"_s)));
}
