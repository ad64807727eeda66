// Members' requests from the phone app on a small store at a set clock:
// what a merge does with each type and age group, what staff approval and
// refusal answer, the table bindings and their lapse, and how a member's
// customer record is found or made.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Cevap
{
    QString id;
    QString durum;
    QString metin;
    bool bildir = false;
};

class WuzIstekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 7, 18, 0));
        kur();
    }
    void TearDown() override
    {
        if (d)
            d->ayarlar = nullptr;
        saat::serbest();
    }

    void kur()
    {
        if (d)
            d->ayarlar = nullptr;
        cevaplar.clear();
        d = DareStore::demo();
        d->oturumlar.clear();
        d->bekleyenler.temizle();
        d->randevular.temizle();
        ayar = std::make_unique<AppSettings>();
        ayar->isletmeAdi = u"Arena"_s;
        d->ayarlar = ayar.get();
        d->wuzCevapKancasi = [this](const WuzIstek& i, const QString& durum, const QString& metin, bool bildir) {
            cevaplar.push_back({i.id, durum, metin, bildir});
        };
    }

    static WuzIstek istek(const QString& id, const QString& tip, json::Object veri = {}, const QString& yas = {},
                          const QString& uid = u"uA"_s)
    {
        WuzIstek w;
        w.id = id;
        w.tip = tip;
        w.musteriUid = uid;
        w.ad = u"Deniz Kaya"_s;
        w.telefon = u"0555 111 22 33"_s;
        w.zaman = saat::simdi();
        w.veri = std::move(veri);
        w.yas = yas;
        return w;
    }

    void oturumAc(const QString& masaId, std::optional<QString> musteriId = std::nullopt,
                  std::optional<qint64> plan = 60)
    {
        const Station st = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(st, saat::simdi().addMins(-10), d->configFor(st), plan, false, musteriId));
    }

    QString musteriIdOf(const QString& uid) const
    {
        for (const Musteri& m : d->musteriler)
            if (m.uygulamaUid == uid)
                return m.id;
        return {};
    }

    bool bekliyor(const QString& id) const
    {
        for (const WuzIstek& w : d->wuzIstekleri)
            if (w.id == id)
                return true;
        return false;
    }

    std::unique_ptr<AppSettings> ayar;
    std::unique_ptr<DareStore> d;
    std::vector<Cevap> cevaplar;
};

const QString kucukRed = u"18 yaş altı kullanıcılar bu işlemi uygulamadan yapamaz. Kasaya başvur."_s;

TEST_F(WuzIstekTest, AMergeHandlesEachTypeAndAgeGroupAsTheVenueExpects)
{
    struct Durum
    {
        const char* ad;
        QString tip;
        json::Object veri;
        QString yas;
        qint64 kapora;
        qint64 turnuvaUcreti;
        // Empty: the request waits for staff.
        QString durum;
        QString metin;
        bool bildir;
    };
    const std::vector<Durum> durumlar = {
        {"home rental of a minor", u"kiralama"_s, {}, u"genc"_s, 0, 0, u"reddedildi"_s, kucukRed, true},
        {"home rental of an adult", u"kiralama"_s, {}, {}, 0, 0, {}, {}, false},
        {"extra time of a child", u"sureEkle"_s, {{"masaId", "ps1"}}, u"cocuk"_s, 0, 0, u"reddedildi"_s, kucukRed, true},
        {"paid tournament of a minor", u"turnuva"_s, {{"turnuvaId", "t1"}}, u"genc"_s, 0, 5000, u"reddedildi"_s, kucukRed, true},
        {"free tournament of a minor", u"turnuva"_s, {{"turnuvaId", "t1"}}, u"genc"_s, 0, 0, {}, {}, false},
        {"appointment of a minor, no deposit", u"randevu"_s, {}, u"genc"_s, 0, 0, {}, {}, false},
        {"appointment of a minor, deposit", u"randevu"_s, {}, u"genc"_s, 100, 0, u"reddedildi"_s, kucukRed, true},
        {"balance help of a minor", u"yardim"_s, {{"konu", "bakiye yükleme"}}, u"genc"_s, 0, 0, u"reddedildi"_s, kucukRed, true},
        {"balance help of an adult", u"yardim"_s, {{"konu", "bakiye yükleme"}}, {}, 0, 0, {}, {}, false},
        {"queue of a child", u"sira"_s, {}, u"cocuk"_s, 0, 0, u"onaylandi"_s,
         u"Sıraya girdin. Masan hazır olunca haber vereceğiz."_s, true},
        {"open queue request", u"sira"_s, {{"bos", true}}, {}, 0, 0, u"onaylandi"_s,
         u"Sıraya girdin. Salon seninle iletişime geçecek."_s, true},
        {"leaving a queue one is not on", u"siraIptal"_s, {}, {}, 0, 0, u"onaylandi"_s, u"Sıradan çıktın."_s, false},
        {"cancelling an unknown appointment", u"randevuIptal"_s, {{"randevuId", "r9"}}, {}, 0, 0, u"reddedildi"_s,
         u"Randevu bulunamadı."_s, true},
        {"binding to an unknown table", u"masaBagla"_s, {{"masaId", "yok"}}, {}, 0, 0, u"reddedildi"_s,
         u"Bu masa bulunamadı."_s, true},
        {"binding to a free table", u"masaBagla"_s, {{"masaId", "ps2"}}, {}, 0, 0, {}, {}, false},
        {"a type the venue does not know", u"kahve"_s, {}, {}, 0, 0, {}, {}, false},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        kur();
        ayar->randevuKapora = c.kapora;
        Turnuva t;
        t.id = u"t1"_s;
        t.ad = u"FC Kupası"_s;
        t.tarih = saat::simdi().addDays(3);
        t.ucret = c.turnuvaUcreti;
        d->turnuvalar.ekle(t);
        WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w1"_s, c.tip, c.veri, c.yas)});
        // Every new request makes or finds its member's customer.
        EXPECT_FALSE(musteriIdOf(u"uA"_s).isEmpty());
        if (c.durum.isEmpty()) {
            EXPECT_TRUE(bekliyor(u"w1"_s));
            EXPECT_TRUE(cevaplar.empty());
            EXPECT_FALSE(BulutGidenIslemleri::cevaplandiMi(*d, BulutGidenIslemleri::wuzAnahtari(u"w1"_s)));
            continue;
        }
        EXPECT_FALSE(bekliyor(u"w1"_s));
        EXPECT_TRUE(BulutGidenIslemleri::cevaplandiMi(*d, BulutGidenIslemleri::wuzAnahtari(u"w1"_s)))
            << "answered on record in the document";
        ASSERT_EQ(cevaplar.size(), 1u);
        EXPECT_EQ(cevaplar[0].durum, c.durum);
        EXPECT_EQ(cevaplar[0].metin, c.metin);
        EXPECT_EQ(cevaplar[0].bildir, c.bildir);
        const bool otomatik = c.tip == u"sira"_s || c.tip == u"siraIptal"_s || c.tip == u"randevuIptal"_s;
        EXPECT_EQ(d->wuzOtomatikIslenenler.contains(u"w1"_s), otomatik && c.metin != kucukRed);
    }
}

TEST_F(WuzIstekTest, QueueEntriesFromTheAppCarryTheAgeLabelAndBoundedNumbers)
{
    WuzIslemleri::wuzIstekleriniEkle(
        *d, {istek(u"w1"_s, u"sira"_s, {{"kisi", 500}, {"sureDk", 9999}, {"oyun", "Satranç"}, {"tercih", "PS5"}}, u"cocuk"_s),
             istek(u"w2"_s, u"sira"_s, {{"kisi", 3}}, {}, u"uB"_s)});
    ASSERT_EQ(d->bekleyenler.size(), 2);
    const Bekleyen& b = d->bekleyenler[0];
    EXPECT_EQ(b.kisi, 20);
    EXPECT_EQ(b.sureTercih, -1);
    EXPECT_EQ(b.oyunTercih, QString()); // no table plays it
    EXPECT_EQ(b.not_, u"Uygulamadan · 13 yaş altı"_s);
    EXPECT_EQ(b.musteriId, musteriIdOf(u"uA"_s));
    EXPECT_EQ(d->bekleyenler[1].kisi, 3);

    // A second queue request of the same member is told so.
    WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w3"_s, u"sira"_s, {}, {}, u"uB"_s)});
    EXPECT_EQ(d->bekleyenler.size(), 2);
    EXPECT_EQ(cevaplar.back().metin, u"Zaten sıradasın."_s);

    // The queue module off: refused.
    ayar->moduller[Modul::bekleme] = false;
    WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w4"_s, u"sira"_s, {}, {}, u"uC"_s)});
    EXPECT_EQ(cevaplar.back().metin, u"Bu salon şu an uzaktan sıra almıyor."_s);
}

TEST_F(WuzIstekTest, KnownAndHandledRequestsChangeNothing)
{
    WuzIstek eski = istek(u"w1"_s, u"kiralama"_s);
    eski.zaman = saat::simdi().addMins(-5);
    WuzIslemleri::wuzIstekleriniEkle(*d, {eski, istek(u"w2"_s, u"siraIptal"_s)});
    ASSERT_TRUE(bekliyor(u"w1"_s));
    const auto musteriSayisi = d->musteriler.size();
    const std::size_t cevapSayisi = cevaplar.size();

    QSignalSpy spy(d.get(), &DareStore::degisti);
    WuzIstek yeniden = istek(u"w1"_s, u"kiralama"_s);
    yeniden.zaman = saat::simdi().addMins(-50);
    WuzIslemleri::wuzIstekleriniEkle(*d, {yeniden, istek(u"w2"_s, u"siraIptal"_s, {}, {}, u"uZ"_s)});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(d->musteriler.size(), musteriSayisi);
    EXPECT_EQ(cevaplar.size(), cevapSayisi);
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    EXPECT_EQ(d->wuzIstekleri[0].zaman, eski.zaman);
}

// A caller may close a request by the very entry the pending list holds:
// the request answered and remembered is that one, not the entry the erase
// moved into its place.
TEST_F(WuzIstekTest, ClosingByThePendingEntryItselfAnswersThatRequest)
{
    d->wuzIstekleri.push_back(istek(u"w1"_s, u"yardim"_s));
    d->wuzIstekleri.push_back(istek(u"w2"_s, u"kiralama"_s));
    WuzIslemleri::_wuzKapat(*d, d->wuzIstekleri.front(), u"tamam"_s, u"Görevli geliyor."_s);
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].id, u"w1"_s);
    EXPECT_EQ(cevaplar[0].metin, u"Görevli geliyor."_s);
    EXPECT_FALSE(bekliyor(u"w1"_s));
    EXPECT_TRUE(bekliyor(u"w2"_s));

    // The answered request is not taken again; the other one still waits.
    WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w1"_s, u"yardim"_s)});
    EXPECT_FALSE(bekliyor(u"w1"_s));
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    EXPECT_EQ(d->wuzIstekleri[0].tip, u"kiralama"_s);

    WuzIslemleri::_wuzKapat(*d, d->wuzIstekleri.back(), u"reddedildi"_s, u"Cihaz yok."_s);
    ASSERT_EQ(cevaplar.size(), 2u);
    EXPECT_EQ(cevaplar[1].id, u"w2"_s);
    EXPECT_TRUE(d->wuzIstekleri.empty());
}

TEST_F(WuzIstekTest, TheAppsTextsAreCutOnArrival)
{
    WuzIstek w = istek(u"w1"_s, u"yardim"_s);
    w.ad = QString(500, u'a');
    w.telefon = QString(500, u'5');
    WuzIslemleri::wuzIstekleriniEkle(*d, {w});
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    EXPECT_EQ(d->wuzIstekleri[0].ad.size(), 60);
    EXPECT_EQ(d->wuzIstekleri[0].telefon.size(), 30);
    const Musteri& m = d->musteriler.back();
    EXPECT_EQ(m.ad.size(), 60);
    EXPECT_EQ(m.telefon.size(), 30);
}

TEST_F(WuzIstekTest, StaffApprovalAnswersEachType)
{
    struct Durum
    {
        const char* ad;
        QString tip;
        json::Object veri;
        std::optional<QString> red; // the sentence shown to staff, the request waiting
        QString cevap;              // the answer when approved
    };
    const std::vector<Durum> durumlar = {
        {"appointment without a time", u"randevu"_s, {{"baslangic", "yarın"}}, u"Randevu saati okunamadı."_s, {}},
        {"appointment", u"randevu"_s, {{"baslangic", "2026-03-08T18:30:00.000"}, {"masaId", "ps2"}}, {},
         u"Randevun onaylandı: 08.03 18:30."_s},
        {"home rental", u"kiralama"_s, {{"cihaz", "PS4"}}, {},
         u"Kiralama talebin onaylandı. Ödeme ve teslim salonda yapılır."_s},
        {"unknown tournament", u"turnuva"_s, {{"turnuvaId", "yok"}}, u"Turnuva bulunamadı."_s, {}},
        {"paid tournament", u"turnuva"_s, {{"turnuvaId", "t1"}}, {},
         u"FC Kupası turnuvasına kaydın alındı. Katılım ücreti salonda ödenir."_s},
        {"extra time without a session", u"sureEkle"_s, {{"masaId", "ps3"}, {"dakika", 30}},
         u"Masada açık oturum yok."_s, {}},
        {"extra time on a stranger's table", u"sureEkle"_s, {{"masaId", "ps4"}, {"dakika", 30}},
         u"Bu masa bu müşteriye bağlı değil."_s, {}},
        {"no minutes", u"sureEkle"_s, {{"masaId", "ps1"}, {"dakika", 0}}, u"Süre okunamadı."_s, {}},
        {"too many minutes", u"sureEkle"_s, {{"masaId", "ps1"}, {"dakika", 601}}, u"Süre okunamadı."_s, {}},
        {"most minutes", u"sureEkle"_s, {{"masaId", "ps1"}, {"dakika", 600}}, {}, u"600 dakika eklendi."_s},
        {"open-ended session", u"sureEkle"_s, {{"masaId", "ps5"}, {"dakika", 30}}, {},
         u"Oturumun süresiz; dilediğin kadar oynayabilirsin."_s},
        {"move to an unknown table", u"hesapAktar"_s, {{"masaId", "ps1"}, {"hedefMasaId", "yok"}},
         u"Hedef masa bulunamadı."_s, {}},
        {"move to a free table", u"hesapAktar"_s, {{"masaId", "ps1"}, {"hedefMasaId", "ps6"}}, {},
         u"Hesabın PS 6 masasına aktarıldı."_s},
        {"binding to a stranger's table", u"masaBagla"_s, {{"masaId", "ps4"}}, u"PS 4 başka bir müşteriye bağlı."_s, {}},
        {"binding to an empty session", u"masaBagla"_s, {{"masaId", "ps3"}}, {}, u"PS 3 masasına bağlandın."_s},
        {"calling staff", u"yardim"_s, {{"konu", "kol bozuk"}}, {}, u"Görevli geliyor."_s},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        kur();
        Turnuva t;
        t.id = u"t1"_s;
        t.ad = u"FC Kupası"_s;
        t.tarih = saat::simdi().addDays(3);
        t.ucret = 5000;
        d->turnuvalar.ekle(t);
        const QString benim = WuzIslemleri::wuzMusteri(*d, u"Deniz Kaya"_s, true, {}, u"uA"_s).id;
        oturumAc(u"ps1"_s, benim);
        oturumAc(u"ps4"_s, u"m1"_s);
        oturumAc(u"ps5"_s, benim, std::nullopt);
        if (c.tip != u"sureEkle"_s)
            oturumAc(u"ps3"_s);
        const WuzIstek w = istek(u"w1"_s, c.tip, c.veri);
        d->wuzIstekleri.push_back(w);
        const std::optional<QString> sonuc = WuzIslemleri::wuzIstekOnayla(*d, w);
        EXPECT_EQ(sonuc, c.red);
        if (c.red) {
            EXPECT_TRUE(bekliyor(u"w1"_s));
            EXPECT_TRUE(cevaplar.empty());
            continue;
        }
        EXPECT_FALSE(bekliyor(u"w1"_s));
        ASSERT_EQ(cevaplar.size(), 1u);
        EXPECT_EQ(cevaplar[0].durum, c.tip == u"yardim"_s ? u"tamam"_s : u"onaylandi"_s);
        EXPECT_EQ(cevaplar[0].metin, c.cevap);
        EXPECT_TRUE(cevaplar[0].bildir);
    }
}

TEST_F(WuzIstekTest, ApprovalsLeaveTheirTracesInTheStore)
{
    const QString benim = WuzIslemleri::wuzMusteri(*d, u"Deniz Kaya"_s, true, {}, u"uA"_s).id;
    oturumAc(u"ps1"_s, benim);
    const qint64 plan = *d->oturumlar.find(u"ps1"_s)->plannedMinutes;
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w1"_s, u"sureEkle"_s, {{"masaId", "ps1"}, {"dakika", 45}})),
              std::nullopt);
    EXPECT_EQ(*d->oturumlar.find(u"ps1"_s)->plannedMinutes, plan + 45);

    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w2"_s, u"kiralama"_s, {{"kol", 3}})), std::nullopt);
    ASSERT_EQ(d->wuzKiralamaTalepleri.size(), 1);
    const WuzIslemleri::KiralamaTalebi k = WuzIslemleri::kiralamaTalebi(d->wuzKiralamaTalepleri[0]);
    EXPECT_EQ(k.id, u"w2"_s);
    EXPECT_EQ(k.musteriId, benim);
    EXPECT_EQ(k.cihaz, u"PS5"_s);
    EXPECT_EQ(k.kol, 3);
    EXPECT_EQ(k.gun, 1);

    WuzIstek r = istek(u"w3"_s, u"randevu"_s, {{"baslangic", "2026-03-08T18:30:00.000"}, {"not", "doğum günü"}}, u"genc"_s);
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, r), std::nullopt);
    ASSERT_EQ(d->randevular.size(), 1);
    EXPECT_EQ(d->randevular[0].not_, u"Uygulamadan · 18 yaş altı · doğum günü"_s);
    EXPECT_EQ(d->randevular[0].sureDk, 60);
    EXPECT_EQ(d->randevular[0].musteriId, benim);
    EXPECT_FALSE(d->randevular[0].masaId.has_value());

    // Already registered: told so, not registered twice.
    Turnuva t;
    t.id = u"t1"_s;
    t.ad = u"Kupa"_s;
    t.tarih = saat::simdi().addDays(3);
    d->turnuvalar.ekle(t);
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w4"_s, u"turnuva"_s, {{"turnuvaId", "t1"}})), std::nullopt);
    EXPECT_EQ(cevaplar.back().metin, u"Kupa turnuvasına kaydın alındı."_s);
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w5"_s, u"turnuva"_s, {{"turnuvaId", "t1"}})), std::nullopt);
    EXPECT_EQ(cevaplar.back().metin, u"Kupa turnuvasına zaten kayıtlısın."_s);
    EXPECT_EQ(SalonIslemleri::turnuva(*d, u"t1"_s)->katilimcilar.size(), 1);
}

TEST_F(WuzIstekTest, BindingRequestsWaitAndAreAnsweredWhenTheTableOpens)
{
    const QString benim = WuzIslemleri::wuzMusteri(*d, u"Deniz Kaya"_s, false, {}, u"uA"_s).id;
    // At the member's own table: answered at once, quietly.
    oturumAc(u"ps1"_s, benim);
    WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w1"_s, u"masaBagla"_s, {{"masaId", "ps1"}})});
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].metin, u"PS 1 masasına bağlısın."_s);
    EXPECT_FALSE(cevaplar[0].bildir);

    // A free table: waits; staff approve; the binding waits for a session.
    WuzIslemleri::wuzIstekleriniEkle(*d, {istek(u"w2"_s, u"masaBagla"_s, {{"masaId", "ps2"}})});
    ASSERT_TRUE(bekliyor(u"w2"_s));
    WuzIstek ikinci = istek(u"w3"_s, u"masaBagla"_s, {{"masaId", "ps2"}});
    d->wuzIstekleri.push_back(ikinci);
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, d->wuzIstekleri[0]), std::nullopt);
    EXPECT_EQ(cevaplar.back().metin, u"Süre açılınca PS 2 masasına bağlanacaksın."_s);
    EXPECT_EQ(d->wuzBekleyenMasalar.value(u"ps2"_s), std::optional<QString>(benim));

    saat::sabitle(saat::simdi().addMins(29));
    oturumAc(u"ps2"_s);
    WuzIslemleri::wuzBekleyenMasalariBagla(*d);
    EXPECT_EQ(d->oturumlar.find(u"ps2"_s)->musteriId, std::optional<QString>(benim));
    EXPECT_TRUE(d->wuzBekleyenMasalar.isEmpty());
    // The other waiting binding request of that table is answered too.
    EXPECT_FALSE(bekliyor(u"w3"_s));
    EXPECT_EQ(cevaplar.back().id, u"w3"_s);
    EXPECT_EQ(cevaplar.back().metin, u"PS 2 masasına bağlandın."_s);
    EXPECT_TRUE(cevaplar.back().bildir);
}

TEST_F(WuzIstekTest, APendingBindingLapsesAfterHalfAnHour)
{
    const QString benim = WuzIslemleri::wuzMusteri(*d, u"Deniz Kaya"_s, false, {}, u"uA"_s).id;
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w1"_s, u"masaBagla"_s, {{"masaId", "ps2"}})), std::nullopt);
    ASSERT_TRUE(d->wuzBekleyenMasalar.contains(u"ps2"_s));
    saat::sabitle(saat::simdi().addMins(30));
    oturumAc(u"ps2"_s, std::nullopt);
    WuzIslemleri::wuzBekleyenMasalariBagla(*d);
    // A stranger's session hours later does not get the member.
    EXPECT_FALSE(d->oturumlar.find(u"ps2"_s)->musteriId.has_value());
    EXPECT_TRUE(d->wuzBekleyenMasalar.isEmpty());
    EXPECT_TRUE(d->wuzBekleyenMasaZamanlari.isEmpty());
    (void)benim;
}

TEST_F(WuzIstekTest, ARefusalDropsTheTablesPendingBinding)
{
    WuzIslemleri::wuzMusteri(*d, u"Deniz Kaya"_s, false, {}, u"uA"_s);
    EXPECT_EQ(WuzIslemleri::wuzIstekOnayla(*d, istek(u"w1"_s, u"masaBagla"_s, {{"masaId", "ps2"}})), std::nullopt);
    const WuzIstek w = istek(u"w2"_s, u"masaBagla"_s, {{"masaId", "ps2"}});
    d->wuzIstekleri.push_back(w);
    WuzIslemleri::wuzIstekReddet(*d, w);
    EXPECT_TRUE(d->wuzBekleyenMasalar.isEmpty());
    EXPECT_EQ(cevaplar.back().durum, u"reddedildi"_s);
    EXPECT_EQ(cevaplar.back().metin, u"Salon bu isteği şu an karşılayamıyor."_s);
    EXPECT_FALSE(bekliyor(u"w2"_s));
}

TEST_F(WuzIstekTest, ATableRequestOpensTheTableForTheMember)
{
    const WuzIstek w = istek(u"w1"_s, u"masaBagla"_s, {{"masaId", "ps2"}, {"sureDk", 90}, {"kisi", 7}, {"oyun", "Tekken 8"}});
    EXPECT_TRUE(WuzIslemleri::wuzMasaTalebiSecimli(*d, w));
    EXPECT_FALSE(WuzIslemleri::wuzMasaTalebiSecimli(*d, istek(u"w9"_s, u"masaBagla"_s, {{"masaId", "ps2"}})));
    d->wuzIstekleri.push_back(w);
    EXPECT_EQ(WuzIslemleri::wuzMasaTalebiOnayla(*d, w), std::nullopt);
    const Session* s = d->oturumlar.find(u"ps2"_s);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->plannedMinutes, std::optional<qint64>(90));
    EXPECT_EQ(s->config()->controllers, 4);
    EXPECT_EQ(s->config()->gameId, std::optional<QString>(u"tekken8"_s));
    EXPECT_EQ(s->musteriId, std::optional<QString>(musteriIdOf(u"uA"_s)));
    EXPECT_FALSE(bekliyor(u"w1"_s));
    EXPECT_EQ(cevaplar.back().metin, u"PS 2 masasına bağlandın."_s);
    EXPECT_EQ(WuzIslemleri::wuzMasaTalebiOnayla(*d, w), u"PS 2 zaten açık."_s);
}

// The member may ask for another console on a table in a room that carries
// a surcharge, of a kind the venue offers; anywhere else the table's own.
TEST_F(WuzIstekTest, AnotherConsoleIsTakenOnlyInARoomWithASurcharge)
{
    const Station ps2 = *d->stationById(u"ps2"_s);
    QString baska;
    for (const QString& c : d->cihazlar())
        if (c != ps2.psType)
            baska = c;
    ASSERT_FALSE(baska.isEmpty());
    const struct
    {
        bool odali;
        QString konsol;
        QString beklenen;
    } durumlar[]{
        {true, baska, baska},
        {false, baska, ps2.psType},
        {true, u"Atari"_s, ps2.psType},
        {true, u""_s, ps2.psType},
    };
    for (const auto& dr : durumlar) {
        SCOPED_TRACE((dr.konsol + (dr.odali ? u" odalı"_s : u" odasız"_s)).toStdString());
        kur();
        PricingSettings f = d->engine->settings();
        if (dr.odali)
            f.alanFarklari.insert(ps2.alan, 2000);
        d->fiyatlariGuncelle(d->engine->rules(), f, d->engine->specialDays());
        const WuzIstek w = istek(u"w1"_s, u"masaBagla"_s, {{"masaId", "ps2"}, {"sureDk", 60}, {"konsol", json::str(dr.konsol)}});
        d->wuzIstekleri.push_back(w);
        ASSERT_EQ(WuzIslemleri::wuzMasaTalebiOnayla(*d, w), std::nullopt);
        const Session* s = d->oturumlar.find(u"ps2"_s);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->config()->psType, dr.beklenen);
    }
}

TEST_F(WuzIstekTest, AMembersCustomerIsLinkedByUidNeverByPhone)
{
    Musteri kayitli;
    kayitli.id = u"m9"_s;
    kayitli.ad = u"Ayla Yıldız"_s;
    kayitli.telefon = u"+90 500 000 00 01"_s;
    d->musteriler.ekle(kayitli);

    const Musteri yeni = WuzIslemleri::wuzMusteri(*d, u"Ayla"_s, false, u"0 (500) 000 00 01"_s, u"uA"_s);
    EXPECT_NE(yeni.id, u"m9"_s);
    EXPECT_EQ(yeni.uygulamaUid, u"uA"_s);
    EXPECT_EQ(yeni.telefon, u"0 (500) 000 00 01"_s);
    EXPECT_TRUE(d->musteriler[d->musteriler.size() - 2].uygulamaUid.isEmpty());
    const json::Object& olay = d->olaylar.back();
    EXPECT_EQ(json::jStr(json::Okuyucu(olay)["aciklama"]),
              u"Ayla uygulamadan geldi, yeni kayıt açıldı. Kayıtlı Ayla Yıldız ile aynı telefonu yazdı; aynı kişiyse "
              u"kimliğini kontrol edip kayıtları elle birleştir."_s);

    // Consent is given once and never taken back here.
    EXPECT_FALSE(yeni.kvkkOnay);
    EXPECT_TRUE(WuzIslemleri::wuzMusteri(*d, u"Ayla"_s, true, {}, u"uA"_s).kvkkOnay);
    EXPECT_TRUE(WuzIslemleri::wuzMusteri(*d, u"Ayla"_s, false, {}, u"uA"_s).kvkkOnay);
    qsizetype bagli = 0;
    for (const Musteri& m : d->musteriler)
        bagli += m.uygulamaUid == u"uA"_s;
    EXPECT_EQ(bagli, 1);
}

TEST(WuzIstekYazilari, PhrasesAndIdsAsTheAppSendsThem)
{
    WuzIstek w;
    const std::vector<std::pair<QString, QString>> tipler = {
        {u"randevu"_s, u"randevu istiyor"_s},          {u"kiralama"_s, u"eve kiralamak istiyor"_s},
        {u"turnuva"_s, u"turnuvaya katılmak istiyor"_s}, {u"masaBagla"_s, u"masaya bağlanmak istiyor"_s},
        {u"sureEkle"_s, u"süre eklemek istiyor"_s},      {u"hesapAktar"_s, u"hesabını aktarmak istiyor"_s},
        {u"yardim"_s, u"yetkili çağırıyor"_s},
    };
    for (const auto& [tip, yazi] : tipler) {
        w.tip = tip;
        EXPECT_EQ(WuzIslemleri::tipYazi(w), yazi);
    }
    w.veri = json::Object{{"konu", "su istiyoruz"}};
    EXPECT_EQ(WuzIslemleri::tipYazi(w), u"su istiyoruz"_s);
    EXPECT_EQ(WuzIslemleri::_gunSaat(Tarih::yerel(2026, 3, 7, 18, 30)), u"07.03 18:30"_s);

    EXPECT_TRUE(WuzIslemleri::uidUygun(u"aB3"_s));
    EXPECT_TRUE(WuzIslemleri::istekIdUygun(u"a_b-3"_s));
    for (const QString& kotu : {u""_s, u"a/b"_s, u"a b"_s, u".."_s, u"ş"_s, QString(129, u'a')})
        EXPECT_FALSE(WuzIslemleri::istekIdUygun(kotu)) << kotu.toStdString();
    EXPECT_FALSE(WuzIslemleri::uidUygun(u"a_b"_s));
    EXPECT_TRUE(WuzIslemleri::uidUygun(QString(128, u'a')));
}

} // namespace
