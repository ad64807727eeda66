// The register under a flood of connections from the venue's network, with
// its four local-network servers (agent, TV app, pool tablet, secondary
// register) and the data-file keeper saving into a temporary folder: the
// manager is told once that a port refuses connections, and the data file
// goes on saving and being written anew while the connections fill the
// descriptor table. The flooding peer is a child process with plain sockets
// on loopback addresses, as a PC on the network would be.

#include "core/ek_dare_yardim.h"
#include "data/kalici_kayit.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/net/http_sunucusu.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
#include "ortak/kosul_bekle.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString geriCeviriyor = u"yeni bağlantıları geri çeviriyor"_s;

class HttpSeliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        d = ek_dare_test::salon(ayar);
        for (Modul m : {Modul::simulator, Modul::qorTv, Modul::qorPool, Modul::ekDare})
            ayar.moduller[m] = true;
        kayit = KaliciKayit::ac(dir.path() + u"/zelvanto"_s);
        ASSERT_TRUE(kayit);
        KayitKaynaklari k;
        k.dare = d.get();
        k.ayarlar = &ayar;
        k.dareDegisikligi = [this] { return d->degisiklikAl(); };
        k.ayarlarMetni = [this] { return json::yaz(json::Value(ayar.toJson())); };
        kayit->bagla(std::move(k));
        ASSERT_EQ(kaydet(), std::nullopt);

        jova = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ja;
        ja.adres = QHostAddress::LocalHost;
        ja.port = 0;
        ja.duyuruHedefi = QHostAddress::LocalHost;
        ja.duyuruPortu = 9;
        jova->agAyarla(ja);
        tv = std::make_unique<QorTv>(*d, ayar);
        QorTv::Ag ta;
        ta.adres = QHostAddress::LocalHost;
        ta.port = 0;
        ta.duyuruHedefi = QHostAddress::LocalHost;
        ta.duyuruPortu = 9;
        tv->agAyarla(ta);
        pool = std::make_unique<QorPool>(*d, ayar);
        QorPool::Ag pa;
        pa.adres = QHostAddress::LocalHost;
        pa.port = 0;
        pool->agAyarla(pa);
        ek = std::make_unique<EkDareSunucusu>(*d, ayar);
        EkDareSunucusu::Ag ea;
        ea.adres = QHostAddress::LocalHost;
        ea.port = 0;
        ea.duyuruHedefi = QHostAddress::LocalHost;
        ea.duyuruPortu = 9;
        ek->agAyarla(ea);
        ASSERT_TRUE(jova->baslat());
        ASSERT_TRUE(tv->baslat());
        ASSERT_TRUE(pool->baslat());
        ASSERT_TRUE(ek->baslat());
    }

    void TearDown() override
    {
        ek.reset();
        pool.reset();
        tv.reset();
        jova.reset();
        kayit.reset();
    }

    // Saves now and waits; the error of the save, if any.
    std::optional<QString> kaydet()
    {
        bool bitti = false;
        std::optional<QString> hata;
        kayit->simdiKaydet([&](const std::optional<QString>& h) {
            bitti = true;
            hata = h;
        });
        kosul_bekle::bekle([&] { return bitti; });
        return hata;
    }

    // Writes the document anew (as the day's backup does) and waits.
    std::optional<QString> sikistir()
    {
        bool bitti = false;
        std::optional<QString> hata;
        kayit->sikistir([&](const std::optional<QString>& h) {
            bitti = true;
            hata = h;
        });
        kosul_bekle::bekle([&] { return bitti; });
        return hata;
    }

    // The events whose text holds `parca`.
    QStringList olaylar(const QString& parca) const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (const QString a = ek_dare_test::metin(o, "aciklama"); a.contains(parca))
                l << ek_dare_test::metin(o, "tur") + u": "_s + a;
        return l;
    }

    QTemporaryDir dir;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<KaliciKayit> kayit;
    std::unique_ptr<JovaSunucu> jova;
    std::unique_ptr<QorTv> tv;
    std::unique_ptr<QorPool> pool;
    std::unique_ptr<EkDareSunucusu> ek;
};

TEST_F(HttpSeliTest, EachPortThatRefusesConnectionsTellsTheManagerOnceAndTheNoticeIsSavedAtOnce)
{
    struct Durum
    {
        const char* ad;
        std::function<http::Sunucu*()> sunucu;
        QString olay; // the event as the manager reads it, up to the reason
    } const durumlar[] = {
        {"ajan", [this] { return jova->webSunucusu(); },
         u"qor: zelvanto QOR bağlantısı yeni bağlantıları geri çeviriyor: "_s},
        {"tv", [this] { return tv->webSunucusu(); },
         u"qor_tv: zelvanto QOR-TV bağlantısı yeni bağlantıları geri çeviriyor: "_s},
        {"pool", [this] { return pool->webSunucusu(); },
         u"qor_pool: zelvanto QOR-POOL bağlantısı yeni bağlantıları geri çeviriyor: "_s},
        {"ek kasa", [this] { return ek->webSunucusu(); },
         u"ekkasa: Ek kasa bağlantısı yeni bağlantıları geri çeviriyor: "_s},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        http::Sunucu* s = c.sunucu();
        ASSERT_NE(s, nullptr);
        s->tavanlariAyarla({2, 2});
        const qsizetype onceki = olaylar(geriCeviriyor).size();
        const qint64 gunluk = kayit->gunlukBoyu();

        std::vector<std::unique_ptr<QTcpSocket>> soketler;
        for (int i = 0; i < 8; ++i) {
            auto t = std::make_unique<QTcpSocket>();
            t->connectToHost(QHostAddress::LocalHost, s->port());
            ASSERT_TRUE(t->waitForConnected(2000)) << i;
            soketler.push_back(std::move(t));
        }
        // Two held, six refused at once; one event for the six.
        kosul_bekle::bekle(
            [&] {
                int kapali = 0;
                for (const auto& t : soketler)
                    kapali += t->state() != QAbstractSocket::ConnectedState ? 1 : 0;
                return kapali == 6;
            });
        EXPECT_EQ(s->acikBaglanti(), 2);
        const QStringList yeni = olaylar(geriCeviriyor).mid(onceki);
        ASSERT_EQ(yeni.size(), 1) << yeni.join(u'\n').toStdString();
        EXPECT_EQ(yeni.front(), c.olay + u"2 açık bağlantı sınırı doldu"_s);

        // Nothing else changes at the register: the notice alone reaches the
        // data file, on the keeper's own schedule.
        kosul_bekle::bekle([&] { return kayit->gunlukBoyu() > gunluk; });
    }
}

// The process's descriptor limit, lowered for a test and put back after it.
class TaniticiSiniri
{
public:
    explicit TaniticiSiniri(rlim_t yumusak)
    {
        getrlimit(RLIMIT_NOFILE, &_eski);
        rlimit r = _eski;
        r.rlim_cur = yumusak;
        _tamam = setrlimit(RLIMIT_NOFILE, &r) == 0;
    }
    ~TaniticiSiniri() { setrlimit(RLIMIT_NOFILE, &_eski); }
    bool tamam() const { return _tamam; }

private:
    rlimit _eski{};
    bool _tamam = false;
};

// How many descriptors the process holds open now (wherever they lie: one
// handed down by the parent may have any number).
int acikTanitici()
{
    return int(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

// A peer in a child process that opens `adet` connections to `port` from
// the loopback addresses 127.0.1.x (fifty each), sends half a head on each
// and holds them until it is ended.
class Saldirgan
{
public:
    Saldirgan(quint16 port, int adet)
    {
        int boru[2];
        if (pipe(boru) != 0)
            return;
        _pid = fork();
        if (_pid == 0) {
            close(boru[1]);
            rlimit r{};
            getrlimit(RLIMIT_NOFILE, &r);
            r.rlim_cur = r.rlim_max;
            setrlimit(RLIMIT_NOFILE, &r);
            std::vector<int> soketler;
            const char yarim[] = "GET / HTTP/1.1\r\nHost: kasa\r\n";
            for (int i = 0; i < adet; ++i) {
                // Not waiting on a port that rests: the connections are
                // made as the listening queue takes them.
                const int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (s < 0)
                    break;
                sockaddr_in kaynak{};
                kaynak.sin_family = AF_INET;
                kaynak.sin_addr.s_addr = htonl((127u << 24) | (1u << 8) | quint32(2 + i / 50));
                (void)bind(s, reinterpret_cast<sockaddr*>(&kaynak), sizeof kaynak);
                sockaddr_in hedef{};
                hedef.sin_family = AF_INET;
                hedef.sin_port = htons(port);
                hedef.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                (void)connect(s, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef);
                soketler.push_back(s);
                // In steps, so that the listening queue keeps up.
                if (i % 40 == 39)
                    usleep(20'000);
            }
            // Half a head on each that is open by now.
            usleep(200'000);
            for (const int s : soketler)
                (void)send(s, yarim, sizeof yarim - 1, MSG_NOSIGNAL);
            char c;
            (void)read(boru[0], &c, 1);
            _exit(0);
        }
        close(boru[0]);
        _yaz = boru[1];
    }
    ~Saldirgan() { bitir(); }
    bool calisiyor() const { return _pid > 0; }
    // Its connections go.
    void bitir()
    {
        if (_pid <= 0)
            return;
        close(_yaz);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _yaz = -1;
};

TEST_F(HttpSeliTest, WithTheDescriptorTableFilledByConnectionsTheDataFileIsStillSavedAndWrittenAnew)
{
    // A limit that leaves the servers some sixty connections beside what
    // the program keeps for itself; the caps per port and per address are
    // lifted, so that only the program's own bound stands.
    const int taban = acikTanitici();
    ASSERT_LT(taban, http::Sunucu::ayrilanTanitici - 48);
    http::Sunucu* s = ek->webSunucusu();
    s->tavanlariAyarla({100'000, 100'000});
    std::optional<TaniticiSiniri> sinir;
    sinir.emplace(rlim_t(taban + http::Sunucu::ayrilanTanitici + 60));
    ASSERT_TRUE(sinir->tamam());
    const int tavan = http::Sunucu::programTavani() - http::Sunucu::hepsininAcigi();

    // More connections than the whole table holds.
    Saldirgan saldirgan(s->port(), taban + http::Sunucu::ayrilanTanitici + 200);
    ASSERT_TRUE(saldirgan.calisiyor());
    kosul_bekle::bekle([&] { return !olaylar(geriCeviriyor).isEmpty(); });
    QTest::qWait(300);
    EXPECT_LE(s->acikBaglanti(), tavan);

    // The flood holds; the register changes something, the log grows, and
    // the document is written anew (new files) all the same.
    const qint64 once = kayit->gunlukBoyu();
    IslemKapisi::olayEkle(*d, u"test"_s, u"sel altında bir değişiklik"_s);
    Q_EMIT d->degisti();
    EXPECT_EQ(kaydet(), std::nullopt);
    EXPECT_GT(kayit->gunlukBoyu(), once);
    EXPECT_EQ(sikistir(), std::nullopt);
    EXPECT_EQ(kaydet(), std::nullopt);

    saldirgan.bitir();
    kosul_bekle::bekle([&] { return s->acikBaglanti() == 0; });
    sinir.reset();
    // What the next start reads holds the change and the notice.
    auto okuyucu = KaliciKayit::ac(dir.path() + u"/zelvanto"_s);
    const auto y = okuyucu->yukle([](json::Object&) { return true; });
    ASSERT_TRUE(y);
    const std::string belge = json::yaz(y->belge);
    EXPECT_NE(belge.find("sel altında bir değişiklik"), std::string::npos);
    EXPECT_NE(belge.find(geriCeviriyor.toStdString()), std::string::npos);
}

} // namespace
