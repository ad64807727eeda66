// The register's background duties over a small hall with a set clock: which
// alert keys are due, what a scan closes, opens and speaks, the idle lock,
// the function keys, and the outage question holding the scan back.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/kesinti_sorusu.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_varliklari.h"
#include "features/shell/cerceve/sure_doldu.h"
#include "features/shell/cerceve/uyari_tarayici.h"
#include "platform/ses_calar.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

bool bekle(const std::function<bool()>& kosul, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

// What the service sees of a shell: pages it pushed, jobs it ran, and how
// often it closed everything or asked for a rebuild.
struct SahteKabuk
{
    SahteKabuk() = default;
    SahteKabuk(const SahteKabuk&) = delete;
    SahteKabuk& operator=(const SahteKabuk&) = delete;
    // The pages go with the shell, as a real shell's do: a bill page left
    // open must not outlive the store it shows (the fixture's store goes
    // after the shell).
    ~SahteKabuk()
    {
        for (const QPointer<QWidget>& s : sayfalar)
            delete s.data();
    }

    bool ekranda = true;
    bool ustte = false;
    int kapatma = 0;
    int yenileme = 0;
    QList<QPointer<QWidget>> sayfalar;
    QList<DareIs> isler;
    QStringList kopuk;
    QWidget pencere;

    KabukBaglantisi baglanti()
    {
        KabukBaglantisi k;
        k.ekranda = [this] { return ekranda; };
        k.ustteBirSeyVar = [this] { return ustte || acikSayfa() != nullptr; };
        k.hepsiniKapat = [this] {
            ++kapatma;
            ustte = false;
            for (const QPointer<QWidget>& s : sayfalar)
                delete s.data();
        };
        k.sayfaAc = [this](QWidget* s) {
            sayfalar << s;
            if (auto* h = qobject_cast<SureDoluHesap*>(s))
                QObject::connect(h, &SureDoluHesap::kapat, h, &QObject::deleteLater);
        };
        k.calistir = [this](DareIs is) { isler << is; };
        k.yenile = [this] { ++yenileme; };
        k.bildirimYeri = [this] { return &pencere; };
        k.kopukMasalar = [this] { return kopuk; };
        return k;
    }

    SureDoluHesap* acikSayfa() const
    {
        for (const QPointer<QWidget>& s : sayfalar)
            if (s)
                return qobject_cast<SureDoluHesap*>(s.data());
        return nullptr;
    }
};

class UyariTaramasi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0);
        d = DareStore::bos();
        d->ayarlar = &a;
        a.kilitli = false;
        a.sesAcik = false;
        a.moduller.insert(Modul::simulator, false);
        a.moduller.insert(Modul::qrMenu, false);
        a.moduller.insert(Modul::kacakOyun, false);
    }

    void TearDown() override
    {
        tarayici.reset();
        saat::serbest();
    }

    void ac(const char* id, std::optional<qint64> dk, const D::AcilisSecenekleri& s = {})
    {
        const Station* m = d->stationById(QString::fromUtf8(id));
        ASSERT_TRUE(m);
        ASSERT_EQ(D::openSession(*d, *m, 2, std::nullopt, dk, s), std::nullopt);
    }

    QStringList anahtarlar(const std::optional<QSet<QString>>& izinli = std::nullopt, bool kacak = true)
    {
        return uyarilar::uyariAnahtarlariHesapla(*d, saat::simdi(), izinli, kacak);
    }

    UyariTarayici& yeniTarayici()
    {
        tarayici = std::make_unique<UyariTarayici>(*d, a, kabuk.baglanti());
        return *tarayici;
    }

    const Tarih t0 = Tarih::yerel(2026, 12, 14, 14, 0);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    SahteKabuk kabuk;
    std::unique_ptr<UyariTarayici> tarayici;
};

} // namespace

TEST_F(UyariTaramasi, ZamanaBagliAnahtarlar)
{
    ac("ps1", 60);
    ac("ps2", 30);
    ac("ps3", std::nullopt); // open-ended: never runs out
    ac("ps4", 10);
    ASSERT_EQ(D::duraklat(*d, u"ps4"_s), std::nullopt);

    saat::sabitle(t0.addMins(25));
    EXPECT_EQ(anahtarlar(), QStringList{}) << "5 whole minutes left is no warning yet";
    saat::sabitle(t0.addMins(25).addSecs(1));
    EXPECT_EQ(anahtarlar(), QStringList{u"bitiyor:ps2"_s});
    saat::sabitle(t0.addMins(30));
    EXPECT_EQ(anahtarlar(), QStringList{u"bitiyor:ps2"_s}) << "the planned end itself is not passed";
    saat::sabitle(t0.addMins(30).addUs(1));
    EXPECT_EQ(anahtarlar(), QStringList{u"doldu:ps2"_s});
    a.onUyariDakika = 30;
    EXPECT_EQ(anahtarlar(), (QStringList{u"bitiyor:ps1"_s, u"doldu:ps2"_s}));
    a.onUyariDakika = 5;

    // Stopped for the bill: only a bill somebody asked for waits.
    saat::sabitle(t0.addMins(90));
    D::stopForBill(*d, u"ps1"_s);
    D::sessionOf(*d, u"ps1"_s)->hesapIsteyen.reset();
    EXPECT_EQ(anahtarlar(), QStringList{u"doldu:ps2"_s});
    D::sessionOf(*d, u"ps1"_s)->hesapIsteyen = u"Kasa 2"_s;
    EXPECT_EQ(anahtarlar(), (QStringList{u"hesapal:ps1"_s, u"doldu:ps2"_s}));
    EXPECT_EQ(anahtarlar(QSet<QString>{u"ps2"_s}), QStringList{u"doldu:ps2"_s});
    EXPECT_EQ(anahtarlar(QSet<QString>{}, false), QStringList{});
}

TEST_F(UyariTaramasi, KisaOmurluListelerIkiDakikadaDuser)
{
    const Tarih an = t0;
    d->onOdemeKapananlar.insert(u"ps3"_s, an.addSecs(-119));
    d->onOdemeKapananlar.insert(u"ps4"_s, an.addSecs(-121));
    d->wuzOtomatikIslenenler.insert(u"w9"_s, an.addSecs(-60));
    d->wuzOtomatikIslenenler.insert(u"w8"_s, an.addSecs(-200));
    WuzIstek w;
    w.id = u"w1"_s;
    d->wuzIstekleri.push_back(w);

    EXPECT_EQ(anahtarlar(), (QStringList{u"okapandi:ps3:"_s + QString::number(an.addSecs(-119).ms()), u"wuz:w1"_s,
                                         u"wuz:w9"_s}));
    EXPECT_FALSE(d->onOdemeKapananlar.contains(u"ps4"_s));
    EXPECT_FALSE(d->wuzOtomatikIslenenler.contains(u"w8"_s));
    // A secondary register never gets member-app keys.
    EXPECT_EQ(anahtarlar(QSet<QString>{u"ps3"_s}),
              QStringList{u"okapandi:ps3:"_s + QString::number(an.addSecs(-119).ms())});
}

TEST_F(UyariTaramasi, IstemciQrVeKacakAnahtarlariModullereBagli)
{
    d->simTalepleri.insert(u"ps1"_s, SimTalep{30, t0});
    d->simCagrilari.insert(u"ps2"_s, t0);
    d->simDevamTalepleri.insert(u"ps3"_s, t0);
    d->simSiparisleri.push_back(SimSiparis{7, u"ps4"_s, {}});
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"hesap"_s;
    q.masa = u"ps1"_s;
    d->qrIstekleri.push_back(q);
    d->kacakUyarilari.insert(u"k1"_s, KacakUyari{u"ps2"_s, t0, u"oyun"_s});

    // A console hall serves no client stations.
    EXPECT_EQ(anahtarlar(), QStringList{});

    // Consoles and PCs: client stations, the QR menu and the play watch.
    a.paket = Paket::psNet;
    a.moduller.insert(Modul::qrMenu, true);
    a.moduller.insert(Modul::kacakOyun, true);
    ASSERT_TRUE(a.modulAcik(Modul::qrMenu) && a.modulAcik(Modul::kacakOyun));
    EXPECT_EQ(anahtarlar(), (QStringList{u"talep:ps1"_s, u"cagri:ps2"_s, u"devam:ps3"_s, u"siparis:7"_s, u"qr:q1"_s,
                                         u"kacak:k1"_s}));
    EXPECT_EQ(anahtarlar(QSet<QString>{u"ps4"_s}, false), QStringList{u"siparis:7"_s});
}

TEST_F(UyariTaramasi, KilitEkraniSatirlari)
{
    a.paket = Paket::psNet;
    a.moduller.insert(Modul::qrMenu, true);
    a.moduller.insert(Modul::kacakOyun, true);
    ASSERT_TRUE(a.modulAcik(Modul::qrMenu) && a.modulAcik(Modul::kacakOyun));
    ac("ps2", 30);
    saat::sabitle(t0.addMins(31));
    d->simSiparisleri.push_back(SimSiparis{12, u"ps3"_s, {}});
    d->simSiparisleri.push_back(SimSiparis{13, u"yok"_s, {}});
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"sure"_s;
    q.masa = u"ps4"_s;
    d->qrIstekleri.push_back(q);
    d->kacakUyarilari.insert(u"k1"_s, KacakUyari{u"ps1"_s, t0, u"oyun"_s});
    d->simCagrilari.insert(u"silindi"_s, t0);
    WuzIstek w;
    w.id = u"w1"_s;
    d->wuzIstekleri.push_back(w);

    // In text order of the keys: cagri, doldu, kacak, qr, siparis, wuz.
    const QStringList satirlar = UyariTarayici::kilitUyarilari(*d, saat::simdi());
    EXPECT_EQ(satirlar, (QStringList{u"Masa · personel çağırıyor"_s, u"PS 2 · süresi doldu"_s,
                                     u"PS 1 · kaçak oyun uyarısı"_s, u"PS 4 · masa açma talebi"_s,
                                     u"PS 3 · sipariş"_s, u"Masa · sipariş"_s}));

    // A QR request that is gone gives no line.
    d->qrIstekleri.clear();
    EXPECT_FALSE(UyariTarayici::kilitUyarilari(*d, saat::simdi()).contains(u"PS 4 · masa açma talebi"_s));
}

TEST_F(UyariTaramasi, KonusmaIcinMasaAdlari)
{
    d->simSiparisleri.push_back(SimSiparis{4, u"ps2"_s, {}});
    d->kacakUyarilari.insert(u"k1"_s, KacakUyari{u"ps3"_s, t0, {}});
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"siparis"_s;
    q.masa = u"ps1"_s;
    d->qrIstekleri.push_back(q);

    EXPECT_EQ(uyarilar::masaAdiBul(*d, u"siparis:4"_s), u"PS 2"_s);
    EXPECT_EQ(uyarilar::masaAdiBul(*d, u"siparis:5"_s), std::nullopt);
    EXPECT_EQ(uyarilar::masaAdiBul(*d, u"k1"_s), u"PS 3"_s);
    EXPECT_EQ(uyarilar::masaAdiBul(*d, u"ps4"_s), u"PS 4"_s);
    EXPECT_EQ(uyarilar::masaAdiBul(*d, u"yok"_s), std::nullopt);
    EXPECT_EQ(uyarilar::qrBul(*d, u"q1"_s).kelime, u"siparis"_s);
    EXPECT_EQ(uyarilar::qrBul(*d, u"q1"_s).masaAdi, u"PS 1"_s);
    EXPECT_EQ(uyarilar::qrBul(*d, u"q2"_s).kelime, u"genel"_s);
    EXPECT_EQ(uyarilar::qrBul(*d, u"q2"_s).masaAdi, std::nullopt);
}

TEST_F(UyariTaramasi, TaramaOnOdemeliHesabiKapatirVeBildirir)
{
    ac("ps1", 60, {.onOdeme = 40000});
    d->yasakliUyarilari.insert(u"ps2"_s, {u"cheat.exe"_s, t0.addMs(1500)});
    d->performansUyarilari.insert(u"ps3"_s, u"CPU 95 °C"_s);
    kabuk.kopuk = {u"ps4"_s};
    UyariTarayici& t = yeniTarayici();
    QStringList son;
    QObject::connect(&t, &UyariTarayici::tarandi, [&son](const QStringList& k) { son = k; });

    saat::sabitle(t0.addMins(61));
    t.tara();
    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
    const QString ms = QString::number(t0.addMins(61).ms());
    EXPECT_EQ(son, (QStringList{u"okapandi:ps1:"_s + ms, u"qorKoptu:ps4"_s,
                                u"yasakli:ps2:"_s + QString::number(t0.addMs(1500).ms()), u"performans:ps3"_s}));
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(&kabuk.pencere);
    EXPECT_EQ(kutu->gorunen(), u"PS 1: ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s);
    EXPECT_EQ(kabuk.yenileme, 0);

    // Locked: every scan rebuilds the lock screen so its lines stay current.
    a.kilitli = true;
    t.tara();
    EXPECT_EQ(kabuk.yenileme, 1);
}

// The notice of a bill that closed itself stays eight seconds, long enough
// to be read across the hall.
TEST_F(UyariTaramasi, KendiligindenKapananHesapBildirimiSekizSaniye)
{
    ac("ps1", 60, {.onOdeme = 40000});
    UyariTarayici& t = yeniTarayici();
    saat::sabitle(t0.addMins(61));
    t.tara();
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(&kabuk.pencere);
    const QString metin = u"PS 1: ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s;
    ASSERT_EQ(kutu->gorunen(), metin);
    saat::ilerlet(7999 * 1000);
    kutu->sureyiDenetle();
    EXPECT_EQ(kutu->gorunen(), metin);
    saat::ilerlet(1000);
    kutu->sureyiDenetle();
    EXPECT_TRUE(kutu->gorunen().isEmpty());
}

// After an unclean stop, a prepaid table whose end fell into the dark
// minutes must not be closed before the venue has said whether the power
// was out: counted as an outage, its time is frozen over the gap.
TEST_F(UyariTaramasi, KesintiSorusuCevaplanmadanHicbirSeyKapanmaz)
{
    ac("ps1", 60, {.onOdeme = 40000});
    const Tarih bas = t0.addMins(30);
    const Tarih bit = t0.addMins(90);
    saat::sabitle(bit);
    a.sureBitinceHesapAc = true;

    UyariTarayici& t = yeniTarayici();
    std::function<void()> cevapla;
    t.baslat([&cevapla](std::function<void()> bitti) { cevapla = std::move(bitti); });
    ASSERT_TRUE(bekle([&cevapla] { return bool(cevapla); }));
    EXPECT_TRUE(t.kesintiBekleniyor());

    t.tara();
    EXPECT_TRUE(d->oturumlar.contains(u"ps1"_s)) << "closed before the outage question was answered";
    EXPECT_TRUE(kabuk.sayfalar.isEmpty());

    KesintiIslemleri::kesintiKaydet(*d, bas, bit, true, true);
    cevapla();
    EXPECT_FALSE(t.kesintiBekleniyor());
    t.tara();
    ASSERT_TRUE(d->oturumlar.contains(u"ps1"_s)) << "the 60 dark minutes were charged";
    EXPECT_EQ(D::stateOf(*d, u"ps1"_s, saat::simdi()), StationState::acik);

    // The half hour that was left runs after the register came back.
    saat::sabitle(bit.addMins(31));
    t.tara();
    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
}

TEST_F(UyariTaramasi, KesintiSorusuAkisi)
{
    ac("ps1", std::nullopt);
    const Tarih bas = t0.addMins(30);
    const Tarih bit = t0.addMins(50);
    ac("ps2", std::nullopt, {.now = bas.addMins(5)}); // began inside the gap
    saat::sabitle(bit);
    QWidget baglam;
    baglam.show();

    // No pending outage: nothing asked, nothing stored.
    bool bitti = false;
    kesinti_penceresi::kesintiSor(&baglam, *d, std::nullopt, {}, [&bitti] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_TRUE(d->kesintiler.isEmpty());

    // A table ran through the gap: the question comes, modal but not
    // blocking; its answer is stored.
    bitti = false;
    kesinti_penceresi::kesintiSor(&baglam, *d, std::make_pair(bas, bit), {}, [&bitti] { bitti = true; });
    EXPECT_FALSE(bitti);
    KesintiSorusu* soru = baglam.findChild<KesintiSorusu*>();
    ASSERT_TRUE(soru);
    const auto etiketler = soru->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(etiketler.cbegin(), etiketler.cend(),
                            [](QLabel* l) { return l->text() == u"Elektrik kesintisi olabilir"_s; }));
    EXPECT_TRUE(std::any_of(etiketler.cbegin(), etiketler.cend(),
                            [](QLabel* l) { return l->text() == u"Süresi işleyen masalar: PS 1"_s; }));
    EXPECT_EQ(soru->vurguluDugme()->text(), u"Kesinti, 20 dk hesaba yazılmasın"_s);
    EXPECT_EQ(soru->duzDugme()->text(), u"Kesinti değil, süre işlesin"_s);
    soru->duzDugme()->click();
    EXPECT_TRUE(bitti);
    ASSERT_EQ(d->kesintiler.size(), 1);
    const KesintiKaydi k = d->kesintiler.back();
    EXPECT_FALSE(k.kesinti);
    EXPECT_TRUE(k.muhtemel);
    ASSERT_EQ(k.masalar.size(), 1);

    // Nothing ran through the gap: stored with the guess, nobody asked.
    d->oturumlar.remove(u"ps1"_s);
    bitti = false;
    kesinti_penceresi::kesintiSor(&baglam, *d, std::make_pair(bas, bit), {}, [&bitti] { bitti = true; });
    EXPECT_TRUE(bitti);
    ASSERT_EQ(d->kesintiler.size(), 2);
    EXPECT_TRUE(d->kesintiler.back().kesinti);
}

TEST_F(UyariTaramasi, MuhtemelKesintiTahmini)
{
    AgCihazKaydi ps;
    ps.ip = u"10.0.0.5"_s;
    ps.tur = u"ps"_s;
    ps.masaId = u"ps1"_s;
    AgCihazKaydi tv;
    tv.ip = u"10.0.0.6"_s;
    tv.masaId = u"ps2"_s;
    AgCihazKaydi bagsiz;
    bagsiz.ip = u"10.0.0.7"_s;

    using L = QList<BulunanCihaz>;
    EXPECT_TRUE(kesinti_penceresi::muhtemelKesinti(*d, L{BulunanCihaz{u"10.0.0.5"_s, u"acik"_s, false, {}}}))
        << "no table-bound device: nothing to look for";
    d->agCihazlari.ekle(ps);
    d->agCihazlari.ekle(tv);
    d->agCihazlari.ekle(bagsiz);
    const struct
    {
        std::optional<L> bulunan;
        bool muhtemel;
    } durumlar[] = {
        {std::nullopt, true}, // the scan failed
        {L{}, true},
        {L{BulunanCihaz{u"10.0.0.5"_s, u"acik"_s, false, {}}}, false},
        {L{BulunanCihaz{u"10.0.0.5"_s, u"bekleme"_s, false, {}}}, true},
        {L{BulunanCihaz{u"10.0.0.6"_s, {}, true, u"bekleme"_s}}, true},
        {L{BulunanCihaz{u"10.0.0.6"_s, {}, true, u"acik"_s}}, false},
        {L{BulunanCihaz{u"10.0.0.7"_s, u"acik"_s, false, {}}}, true}, // bound to no table
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(kesinti_penceresi::muhtemelKesinti(*d, c.bulunan), c.muhtemel);
}

TEST_F(UyariTaramasi, BosKalanKasaKilitlenir)
{
    a.otomatikKilitDakika = 5;
    UyariTarayici& t = yeniTarayici();
    t.baslat();
    kabuk.ustte = true; // a dialog is open

    saat::sabitle(t0.addSecs(299));
    t.kilitKontrol();
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(t.sonHareket(), t0) << "a tick that finds the register in use leaves the last activity";

    // Any pointer movement or key counts, also a key that runs nothing.
    QWidget w;
    QMouseEvent hareket(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &hareket);
    EXPECT_EQ(t.sonHareket(), t0.addSecs(299));
    saat::sabitle(t0.addSecs(299 + 299));
    t.kilitKontrol();
    EXPECT_FALSE(a.kilitli);
    QKeyEvent harf(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(&w, &harf);
    EXPECT_EQ(t.sonHareket(), t0.addSecs(598));

    saat::sabitle(t0.addSecs(598 + 300));
    QSignalSpy kilit(&a, &AppSettings::degisti);
    t.kilitKontrol();
    EXPECT_TRUE(a.kilitli);
    EXPECT_EQ(kabuk.kapatma, 1);
    EXPECT_EQ(kilit.count(), 1);
    // Locked: the idle time starts again at every tick.
    saat::sabitle(t0.addSecs(2000));
    t.kilitKontrol();
    EXPECT_EQ(t.sonHareket(), t0.addSecs(2000));

    // With 0 it never locks.
    a.kilitli = false;
    a.otomatikKilitDakika = 0;
    saat::sabitle(t0.addDays(1));
    t.kilitKontrol();
    EXPECT_FALSE(a.kilitli);
}

TEST_F(UyariTaramasi, FonksiyonTuslariVeCtrlK)
{
    UyariTarayici& t = yeniTarayici();
    t.baslat();
    QWidget w;
    const auto bas = [&w](int tus, Qt::KeyboardModifiers m = Qt::NoModifier, bool tekrar = false) {
        QKeyEvent e(QEvent::KeyPress, tus, m, QString(), tekrar);
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    };
    const QList<DareIs> varsayilan5 = {DareIs::masaAktar};

    bas(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(kabuk.isler.isEmpty()) << "Ctrl+F5 does nothing";
    bas(Qt::Key_F5, Qt::NoModifier, true);
    EXPECT_TRUE(kabuk.isler.isEmpty()) << "a repeat is no new press";
    bas(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(kabuk.isler, varsayilan5);
    bas(Qt::Key_F7);
    EXPECT_EQ(kabuk.isler, varsayilan5) << "a key without an entry passes on";
    bas(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kabuk.isler, (QList<DareIs>{DareIs::masaAktar, DareIs::ara}));

    // With a dialog open: everything closes first, the job runs after.
    kabuk.isler.clear();
    kabuk.ustte = true;
    bas(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kabuk.kapatma, 1);
    EXPECT_TRUE(kabuk.isler.isEmpty());
    ASSERT_TRUE(bekle([this] { return !kabuk.isler.isEmpty(); }));
    EXPECT_EQ(kabuk.isler, QList<DareIs>{DareIs::ara});

    // Locked: nothing runs, but the key still counts as activity.
    kabuk.isler.clear();
    a.kilitli = true;
    saat::sabitle(t0.addMins(3));
    bas(Qt::Key_F5);
    EXPECT_TRUE(kabuk.isler.isEmpty());
    EXPECT_EQ(t.sonHareket(), t0.addMins(3));
}

TEST_F(UyariTaramasi, SuresiDolanHesapBirKezVeSirayla)
{
    a.sureBitinceHesapAc = true;
    ac("ps1", 30);
    ac("ps2", 30);
    UyariTarayici& t = yeniTarayici();
    saat::sabitle(t0.addMins(31));

    // A dialog open over the shell delays the bill.
    kabuk.ustte = true;
    t.tara();
    EXPECT_TRUE(kabuk.sayfalar.isEmpty());
    kabuk.ustte = false;

    t.tara();
    ASSERT_TRUE(kabuk.acikSayfa());
    EXPECT_EQ(kabuk.acikSayfa()->masaId(), u"ps1"_s);
    t.tara();
    EXPECT_EQ(kabuk.sayfalar.size(), 1) << "one automatic bill at a time";

    // Closed: the second table's bill comes at the next scan.
    Q_EMIT kabuk.acikSayfa()->kapat();
    ASSERT_TRUE(bekle([this] { return !kabuk.acikSayfa(); }));
    t.tara();
    ASSERT_TRUE(kabuk.acikSayfa());
    EXPECT_EQ(kabuk.acikSayfa()->masaId(), u"ps2"_s);
    delete kabuk.acikSayfa();

    // More time for PS 1 that runs out again: same session, no new page.
    D::sureEkle(*d, u"ps1"_s, 10);
    saat::sabitle(t0.addMins(45));
    t.tara();
    EXPECT_FALSE(kabuk.acikSayfa());

    // A new session on the table opens again.
    d->oturumlar.remove(u"ps1"_s);
    ac("ps1", 30, {.now = saat::simdi()});
    saat::sabitle(t0.addMins(80));
    t.tara();
    ASSERT_TRUE(kabuk.acikSayfa());
    EXPECT_EQ(kabuk.acikSayfa()->masaId(), u"ps1"_s);

    // The idle lock closes it and forgets it: it opens again, read-only.
    a.otomatikKilitDakika = 5;
    saat::sabitle(t0.addMins(200));
    t.kilitKontrol();
    ASSERT_TRUE(a.kilitli);
    EXPECT_FALSE(kabuk.acikSayfa());
    t.tara();
    ASSERT_TRUE(kabuk.acikSayfa());
    EXPECT_EQ(kabuk.acikSayfa()->masaId(), u"ps1"_s);
    EXPECT_TRUE(kabuk.acikSayfa()->kilitCubugu()->isVisibleTo(kabuk.acikSayfa()));
    EXPECT_FALSE(kabuk.acikSayfa()->hesapGovdesi()->isEnabled());
}

TEST_F(UyariTaramasi, AyarKapaliykenHesapAcilmaz)
{
    ac("ps1", 30);
    UyariTarayici& t = yeniTarayici();
    saat::sabitle(t0.addMins(31));
    t.tara();
    EXPECT_TRUE(kabuk.sayfalar.isEmpty());
    kabuk.ekranda = false;
    a.sureBitinceHesapAc = true;
    t.tara();
    EXPECT_TRUE(kabuk.sayfalar.isEmpty()) << "the shell is not on screen";
}

// --- speaking -----------------------------------------------------------------

namespace {

class UyariKonusmasi : public UyariTaramasi
{
protected:
    void SetUp() override
    {
        UyariTaramasi::SetUp();
        ASSERT_TRUE(_varlik.isValid() && _gecici.isValid());
        for (const QString& ses : {u"erkek"_s, u"kadin"_s}) {
            QDir().mkpath(_varlik.filePath(u"konusma/"_s + ses));
            for (const QString& k : Konusma::kelimeler()) {
                QFile f(_varlik.filePath(u"konusma/"_s + ses + u'/' + k + u".wav"_s));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(5000, 'x'));
            }
        }
        ses::klasorleriAyarla(_varlik.path(), _gecici.path());
        SesCalar::etkinAyarla(_calar);
        Konusma::sesCinsiAyarla(std::nullopt);
        a.sesAcik = true;
        a.paket = Paket::net;
    }

    void TearDown() override
    {
        _calar->tut(false);
        EXPECT_TRUE(bekle([] { return Konusma::sayac() == 0; }));
        SesCalar::etkinAyarla(nullptr);
        ses::klasorleriAyarla({}, {});
        Konusma::sesCinsiAyarla(std::nullopt);
        UyariTaramasi::TearDown();
    }

    QStringList calinanlar() const
    {
        QStringList s;
        for (const QString& yol : _calar->calinanlar())
            s << QFileInfo(yol).completeBaseName();
        return s;
    }

    void cagir(const QStringList& masalar)
    {
        for (const QString& m : masalar)
            d->simCagrilari.insert(m, t0);
    }

    QTemporaryDir _varlik;
    QTemporaryDir _gecici;
    std::shared_ptr<SahteSesCalar> _calar = std::make_shared<SahteSesCalar>();
};

} // namespace

TEST_F(UyariKonusmasi, IlkUcuSoylenirSonraGenelKelime)
{
    UyariTarayici& t = yeniTarayici();
    cagir({u"ps4"_s});
    t.tara(); // the first scan only remembers
    EXPECT_EQ(Konusma::sayac(), 0);

    a.sesCinsi = u"kadin"_s;
    cagir({u"ps3"_s, u"ps1"_s, u"ps2"_s});
    ac("ps1", 10);
    saat::sabitle(t0.addMins(6));
    t.tara(); // four new: bitiyor:ps1, cagri:ps1, cagri:ps2, cagri:ps3
    ASSERT_TRUE(bekle([] { return Konusma::sayac() == 0; }));
    EXPECT_EQ(calinanlar(), (QStringList{u"kadin_ps"_s, u"kadin_s1"_s, u"kadin_bitiyor"_s, u"kadin_ps"_s,
                                         u"kadin_s1"_s, u"kadin_cagri"_s, u"kadin_ps"_s, u"kadin_s2"_s,
                                         u"kadin_cagri"_s, u"kadin_g_genel"_s}));
}

TEST_F(UyariKonusmasi, KuyrukBesteDolar)
{
    UyariTarayici& t = yeniTarayici();
    t.tara();
    _calar->tut(true);
    cagir({u"ps1"_s, u"ps2"_s, u"ps3"_s, u"ps4"_s});
    t.tara(); // three tables and the generic word: four utterances
    EXPECT_EQ(Konusma::sayac(), 4);
    d->simTalepleri.insert(u"ps1"_s, SimTalep{std::nullopt, t0});
    d->simTalepleri.insert(u"ps2"_s, SimTalep{std::nullopt, t0});
    t.tara(); // two more, only one fits
    EXPECT_EQ(Konusma::sayac(), 5);
    _calar->tut(false);
    ASSERT_TRUE(bekle([] { return Konusma::sayac() == 0; }));
    const QStringList c = calinanlar();
    EXPECT_EQ(c.count(u"erkek_talep"_s), 1);
    EXPECT_EQ(c.last(), u"erkek_talep"_s);
    EXPECT_EQ(c.count(u"erkek_g_genel"_s), 1);
}

TEST_F(UyariKonusmasi, SesliUyariKapaliykenUyariSesi)
{
    a.sesliUyari = false;
    UyariTarayici& t = yeniTarayici();
    t.tara();
    cagir({u"ps1"_s});
    t.tara();
    ASSERT_TRUE(bekle([this] { return !_calar->cagrilar().isEmpty(); }));
    EXPECT_TRUE(_calar->calinanlar().isEmpty()) << "nothing spoken";

    // Sound off: nothing at all.
    _calar->temizle();
    a.sesAcik = false;
    cagir({u"ps2"_s});
    t.tara();
    QCoreApplication::processEvents();
    QThread::msleep(20);
    EXPECT_TRUE(_calar->cagrilar().isEmpty());
}
