// What players at client stations ask through their agents: chat, fault
// reports of rented machines, breaks and extra time, member login and the
// staff PIN with their lockouts.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/jova_istemci_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace J = JovaIstemciIslemleri;

namespace {

Station istasyon(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Ana salon"_s;
    return s;
}

QString alan(const json::Object& o, const char* k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

class JovaIstemciTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simdi = Tarih::yerel(2026, 5, 2, 20, 0);
        saat::sabitle(simdi);
        kur(3000);
    }
    void TearDown() override { saat::serbest(); }

    void kur(qint64 saatlik)
    {
        PricingSettings t;
        t.defaultHourlyRate = saatlik;
        t.minimumMinutes = 0;
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, t), QList<Game>{}, QList<Product>{},
            QList<Station>{istasyon(u"pc1"_s, u"PC 1"_s, u"PC"_s), istasyon(u"pc2"_s, u"PC 2"_s, u"PC"_s),
                           istasyon(u"pc3"_s, u"PC 3"_s, u"PC"_s), istasyon(u"jova_r1"_s, u"Sim 1"_s, u"Simülatör"_s),
                           istasyon(u"sim2"_s, u"Sim 2"_s, u"Simülatör"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::net;
        ayar.moduller[Modul::simulator] = true;
        ayar.moduller[Modul::uyeBakiyesi] = true;
    }

    void uyeEkle(const QString& id, const QString& no, const QString& sifre, qint64 bakiye, bool aktif = true)
    {
        Musteri m;
        m.id = id;
        m.ad = u"Üye "_s + no;
        m.uyeNo = no;
        m.aktif = aktif;
        m.uyeSifreOzet = Musteri::sifreOzeti(id, sifre);
        d->musteriler.ekle(m);
        if (bakiye > 0) {
            BakiyeHareket h;
            h.id = u"b-"_s + id;
            h.musteriId = id;
            h.tarih = simdi;
            h.tutar = bakiye;
            d->bakiye.ekle(h);
        }
    }

    Kullanici kullanici(const char* id, const char* ad, Rol rol, const char* pin, bool aktif = true)
    {
        Kullanici k;
        k.id = QString::fromUtf8(id);
        k.ad = QString::fromUtf8(ad);
        k.rol = rol;
        k.aktif = aktif;
        k.pinAyarla(QString::fromUtf8(pin));
        return k;
    }

    Tarih simdi;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(JovaIstemciTest, MessagesAreTrimmedCutAndKeptToFifty)
{
    struct Durum
    {
        const char* ad;
        QString masa;
        QString metin;
        std::optional<QString> kalan; // the stored text, or nothing stored
    } const durumlar[] = {
        {"301 karakter", u"pc1"_s, QString(301, u'x'), QString(300, u'x')},
        {"kenar bosluklari", u"pc1"_s, u"  selam  "_s, u"selam"_s},
        {"yalniz bosluk", u"pc1"_s, u"   "_s, std::nullopt},
        {"bilinmeyen masa", u"yok"_s, u"selam"_s, std::nullopt},
        // A character outside the basic plane counts once.
        {"emoji", u"pc1"_s, QString(299, u'a') + u"😀😀"_s, QString(299, u'a') + u"😀"_s},
    };
    for (const Durum& durum : durumlar) {
        d->simMesajlari.clear();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        J::simMesajEkle(*d, durum.masa, durum.metin);
        if (durum.kalan) {
            ASSERT_EQ(d->simMesajlari.find(durum.masa)->size(), 1u) << durum.ad;
            EXPECT_EQ(d->simMesajlari.find(durum.masa)->front().metin, *durum.kalan) << durum.ad;
            EXPECT_EQ(bildirim.count(), 1) << durum.ad;
        } else {
            EXPECT_TRUE(d->simMesajlari.isEmpty()) << durum.ad;
            EXPECT_EQ(bildirim.count(), 0) << durum.ad;
        }
    }

    d->simMesajlari.clear();
    for (int i = 1; i <= 51; ++i)
        J::simMesajEkle(*d, u"pc2"_s, QString::number(i), i % 2 == 0);
    const auto& liste = *d->simMesajlari.find(u"pc2"_s);
    ASSERT_EQ(liste.size(), 50u);
    EXPECT_EQ(liste.front().metin, u"2"_s);
    EXPECT_EQ(J::simOkunmamis(*d, u"pc2"_s, true), 25);
    EXPECT_EQ(J::simMesajBekleyen(*d), QStringList{u"pc2"_s});
    J::simMesajlariOkundu(*d, u"pc2"_s, false);
    EXPECT_TRUE(J::simMesajBekleyen(*d).isEmpty());
    EXPECT_EQ(J::simOkunmamis(*d, u"pc2"_s, true), 25);
    const json::Array j = J::simMesajlariJson(*d, u"pc2"_s);
    ASSERT_EQ(j.size(), 50u);
    EXPECT_EQ(json::yaz(j.back()), R"({"kasadan":false,"metin":"51","saat":")" + simdi.toLocal().iso().toStdString() + "\"}");
}

TEST_F(JovaIstemciTest, FaultReportsOfARentedMachine)
{
    json::Object belge{{"id", "r1"}, {"durum", "aktif"}};
    d->jovaKiralar.insert(u"r1"_s, JovaKira::fromJson(belge));
    const QString direksiyon = u"Direksiyon çalışmıyor"_s;
    struct Adim
    {
        const char* ad;
        qint64 dakika; // after the first report
        QString masa;
        QString metin;
        bool kasadan;
        std::size_t kuyruk; // reports queued after it
    } const adimlar[] = {
        {"ilk", 0, u"jova_r1"_s, direksiyon, false, 1},
        {"ayni dakika pedal", 0, u"jova_r1"_s, u"Pedal çalışmıyor"_s, false, 2},
        {"kasadan", 1, u"jova_r1"_s, u"Pedal çalışmıyor"_s, true, 2},
        {"29 dakika", 29, u"jova_r1"_s, direksiyon, false, 2},
        {"30 dakika", 30, u"jova_r1"_s, direksiyon, false, 3},
        {"kiralik olmayan masa", 30, u"sim2"_s, direksiyon, false, 3},
        {"baska metin", 31, u"jova_r1"_s, u"Direksiyon çalışmıyor!"_s, false, 3},
    };
    for (const Adim& a : adimlar) {
        saat::sabitle(simdi.addMins(a.dakika));
        J::simMesajEkle(*d, a.masa, a.metin, a.kasadan);
        EXPECT_EQ(d->jovaArizaKuyrugu.size(), a.kuyruk) << a.ad;
    }
    EXPECT_EQ(alan(d->jovaArizaKuyrugu.front(), "kiraId"), u"r1"_s);
    EXPECT_EQ(alan(d->jovaArizaKuyrugu.front(), "metin"), direksiyon);
    // Every message is still stored.
    EXPECT_EQ(d->simMesajlari.find(u"sim2"_s)->size(), 1u);
}

TEST_F(JovaIstemciTest, BreakAndExtraTimeFollowTheSessionState)
{
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"pc1"_s), 1, std::nullopt, 30), std::nullopt);
    // Extra time while the time still runs: ignored.
    J::simEkSureTalep(*d, u"pc1"_s);
    EXPECT_FALSE(d->simEkSureTalepleri.contains(u"pc1"_s));
    J::simMolaTalep(*d, u"pc1"_s);
    EXPECT_TRUE(d->simMolaTalepleri.contains(u"pc1"_s));
    // Refusing a station without a request records nothing and stays quiet.
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    J::simEkSureReddet(*d, u"pc1"_s);
    EXPECT_FALSE(d->simEkSureRedleri.contains(u"pc1"_s));
    EXPECT_EQ(bildirim.count(), 0);

    EXPECT_EQ(J::simMolaOnayla(*d, u"pc1"_s), std::nullopt);
    EXPECT_TRUE(J::simMolaBekleyen(*d).isEmpty());
    // Paused: a break request is ignored; approving one again gives the
    // pause's own refusal and drops the request.
    J::simMolaTalep(*d, u"pc1"_s);
    EXPECT_FALSE(d->simMolaTalepleri.contains(u"pc1"_s));
    d->simMolaTalepleri.insert(u"pc1"_s, simdi);
    EXPECT_EQ(J::simMolaOnayla(*d, u"pc1"_s), u"Zaten duraklatıldı."_s);
    EXPECT_FALSE(d->simMolaTalepleri.contains(u"pc1"_s));

    // Time up on another station: extra time counts, and a refusal is kept.
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"pc2"_s), 1, std::nullopt, 30), std::nullopt);
    saat::ilerletDk(31);
    J::simEkSureTalep(*d, u"pc2"_s);
    EXPECT_TRUE(J::simEkSureBekleyen(*d).contains(u"pc2"_s));
    J::simEkSureReddet(*d, u"pc2"_s);
    EXPECT_TRUE(d->simEkSureRedleri.contains(u"pc2"_s));
    J::simEkSureTalep(*d, u"pc2"_s);
    EXPECT_FALSE(d->simEkSureRedleri.contains(u"pc2"_s));
}

TEST_F(JovaIstemciTest, StaffPinLockScheduleAndNotices)
{
    ayar.kullanicilar = {kullanici("u1", "Kerem", Rol::kasiyer, "1111"), kullanici("u2", "Deniz", Rol::yonetici, "2580")};
    const QString yanlis = u"Şifre yanlış."_s;
    struct Adim
    {
        const char* ad;
        qint64 sonraSn; // the clock moves first
        QString pin;
        std::optional<QString> cevap;
        qsizetype hataBildirimi; // "sim_yetkili_hata" notices so far
    } const adimlar[] = {
        {"1", 0, u"0000"_s, yanlis, 0},
        {"kasiyerin PIN'i", 0, u"1111"_s, yanlis, 0},
        {"3", 0, u"0000"_s, yanlis, 0},
        {"4", 0, u"0000"_s, yanlis, 0},
        {"5 kilitler", 0, u"0000"_s, yanlis, 1},
        {"kilitte dogru PIN", 30, u"2580"_s, u"Çok fazla deneme yapıldı. 1 dakika sonra yeniden deneyin."_s, 1},
        {"6 kilitler 2 dk", 30, u"0000"_s, yanlis, 2},
        {"2 dakikalik kilit", 1, u"0000"_s, u"Çok fazla deneme yapıldı. 2 dakika sonra yeniden deneyin."_s, 2},
        {"dogru PIN sayaci siler", 120, u" 2580 "_s, std::nullopt, 2},
        {"yeniden 1", 0, u"0000"_s, yanlis, 2},
    };
    for (const Adim& a : adimlar) {
        saat::ilerletSn(a.sonraSn);
        EXPECT_EQ(J::simYetkiliIslem(*d, u"pc1"_s, a.pin, u"ayarlar"_s), a.cevap) << a.ad;
        qsizetype n = 0;
        for (const json::Object& b : d->bildirimler)
            n += alan(b, "tur") == u"sim_yetkili_hata"_s ? 1 : 0;
        EXPECT_EQ(n, a.hataBildirimi) << a.ad;
    }
    const json::Object* ilkHata = nullptr;
    for (const json::Object& b : d->bildirimler)
        if (alan(b, "tur") == u"sim_yetkili_hata"_s && !ilkHata)
            ilkHata = &b;
    ASSERT_TRUE(ilkHata);
    EXPECT_EQ(alan(*ilkHata, "masa"), u"PC 1"_s);
    EXPECT_EQ(json::jInt(json::Okuyucu(*ilkHata)["deneme"]), 5);
    EXPECT_EQ(json::jInt(json::Okuyucu(*ilkHata)["dakika"]), 1);
    const json::Object& izin = *std::find_if(d->bildirimler.begin(), d->bildirimler.end(), [](const json::Object& b) {
        return alan(b, "tur") == u"sim_yetkili"_s;
    });
    EXPECT_EQ(alan(izin, "yetkili"), u"Deniz"_s);
    EXPECT_EQ(alan(izin, "islem"), u"ayarlar"_s);
    // The longest lock is 64 minutes.
    EXPECT_EQ(J::_simYanlis(*d, u"x"_s, simdi), std::nullopt);
    d->simYanlisGirisler.insert(u"x"_s, {20, std::nullopt});
    EXPECT_EQ(J::_simYanlis(*d, u"x"_s, simdi), 64);
}

TEST_F(JovaIstemciTest, AnInactiveManagerCannotAuthorise)
{
    ayar.kullanicilar = {kullanici("u2", "Eski", Rol::mudur, "2580", false), kullanici("u3", "Selin", Rol::mudur, "3690")};
    EXPECT_EQ(J::simYetkiliIslem(*d, u"pc1"_s, u"2580"_s, u"ayarlar"_s), u"Şifre yanlış."_s);
    EXPECT_EQ(J::simYetkiliIslem(*d, u"pc1"_s, u"3690"_s, u"ayarlar"_s), std::nullopt);
    // Through a matcher too.
    EXPECT_EQ(J::simYetkiliIslem(*d, u"pc1"_s, QString(), u"ayarlar"_s,
                                 [](const Kullanici& k) { return k.pinDogru(u"2580"_s); }),
              u"Şifre yanlış."_s);
}

TEST_F(JovaIstemciTest, MemberLoginAsATable)
{
    const QString bakiyeYok = u"Bakiyeniz yok. Kasadan yükleyebilir ya da süre isteyebilirsiniz."_s;
    struct Durum
    {
        const char* ad;
        qint64 saatlik;
        qint64 bakiye;
        QString masa;
        QString no;
        QString sifre;
        std::optional<QString> cevap;
        std::optional<qint64> dakika; // the session opened
    } const durumlar[] = {
        {"20 dakika", 3000, 1000, u"pc1"_s, u" U-7 "_s, u"gizli"_s, std::nullopt, 20},
        {"dakikaya yetmez", 3000, 40, u"pc1"_s, u"u-7"_s, u"gizli"_s,
         u"Bakiyeniz bir dakikaya yetmiyor. Kasadan yükleyebilirsiniz."_s, std::nullopt},
        {"ucretsiz tarife", 0, 40, u"pc1"_s, u"u-7"_s, u"gizli"_s, std::nullopt, std::nullopt},
        {"bakiye yok", 3000, 0, u"pc1"_s, u"u-7"_s, u"gizli"_s, bakiyeYok, std::nullopt},
        {"yanlis sifre", 3000, 1000, u"pc1"_s, u"u-7"_s, u"gizl"_s, u"Üye numarası ya da şifre yanlış."_s,
         std::nullopt},
        {"bos numara", 3000, 1000, u"pc1"_s, u""_s, u"gizli"_s, u"Üye numarası ya da şifre yanlış."_s, std::nullopt},
        {"masa yok", 3000, 1000, u"ps9"_s, u"u-7"_s, u"gizli"_s, u"Masa bulunamadı."_s, std::nullopt},
    };
    for (const Durum& durum : durumlar) {
        kur(durum.saatlik);
        uyeEkle(u"m1"_s, u"U-7"_s, u"gizli"_s, durum.bakiye);
        EXPECT_EQ(J::simUyeGiris(*d, durum.masa, durum.no, durum.sifre), durum.cevap) << durum.ad;
        const Session* s = d->oturumlar.find(durum.masa);
        EXPECT_EQ(s != nullptr, !durum.cevap.has_value()) << durum.ad;
        if (s) {
            EXPECT_EQ(s->plannedMinutes, durum.dakika) << durum.ad;
            EXPECT_EQ(s->musteriId, u"m1"_s) << durum.ad;
        }
    }
}

TEST_F(JovaIstemciTest, MemberLoginRefusalsInOrder)
{
    uyeEkle(u"m1"_s, u"7"_s, u"gizli"_s, 5000);
    uyeEkle(u"m2"_s, u"8"_s, u"parola"_s, 5000, false);
    // A passive member with the right password resets the station's count
    // and is still refused.
    for (int i = 0; i < 4; ++i)
        J::simUyeGiris(*d, u"pc1"_s, u"8"_s, u"x"_s);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc1"_s, u"8"_s, u"parola"_s), u"Üyeliğiniz pasif. Bilgi için kasaya başvurun."_s);
    EXPECT_FALSE(d->simYanlisGirisler.contains(u"uye:pc1"_s));

    d->bakimdakilerHam.insert(u"pc2"_s, QString());
    ayar.moduller[Modul::arizaBakim] = true;
    EXPECT_EQ(J::simUyeGiris(*d, u"pc2"_s, u"7"_s, u"gizli"_s), u"Bu bilgisayar bakımda. Bilgi için kasaya başvurun."_s);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc1"_s, u"7"_s, u"gizli"_s), std::nullopt);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc1"_s, u"7"_s, u"gizli"_s), u"Bu bilgisayarda açık bir süre var."_s);
    EXPECT_EQ(J::simUyeGiris(*d, u"sim2"_s, u"7"_s, u"gizli"_s),
              u"Hesabınız başka bir masada açık. Bilgi için kasaya başvurun."_s);
    ayar.moduller[Modul::uyeBakiyesi] = false;
    EXPECT_EQ(J::simUyeGiris(*d, u"pc3"_s, u"7"_s, u"gizli"_s),
              u"Üye girişi bu salonda kapalı. Süre için kasaya başvurun."_s);
}

TEST_F(JovaIstemciTest, OneMembersPasswordIsCountedAcrossStations)
{
    uyeEkle(u"m1"_s, u"7"_s, u"gizli"_s, 5000);
    const QString kilitli = u"Çok fazla deneme yapıldı. Bir dakika sonra yeniden deneyin."_s;
    // Five wrong passwords, each on another station, lock the member.
    const QStringList masalar{u"pc1"_s, u"pc2"_s, u"pc3"_s, u"sim2"_s, u"jova_r1"_s};
    for (const QString& m : masalar)
        EXPECT_EQ(J::simUyeGiris(*d, m, u"7"_s, u"yanlis"_s), u"Üye numarası ya da şifre yanlış."_s) << m.toStdString();
    EXPECT_EQ(J::simUyeGiris(*d, u"pc1"_s, u"7"_s, u"gizli"_s), kilitli);
    // Another member at the same stations is not held up.
    uyeEkle(u"m2"_s, u"9"_s, u"baska"_s, 5000);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc1"_s, u"9"_s, u"baska"_s), std::nullopt);
    // The lock message says one minute also while a longer lock runs.
    saat::ilerletSn(61);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc2"_s, u"7"_s, u"yanlis"_s), u"Üye numarası ya da şifre yanlış."_s);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc3"_s, u"7"_s, u"gizli"_s), kilitli);
    saat::ilerletSn(120);
    EXPECT_EQ(J::simUyeGiris(*d, u"pc3"_s, u"7"_s, u"gizli"_s), std::nullopt);
    EXPECT_FALSE(d->simYanlisGirisler.contains(u"uyeNo:7"_s));
}

} // namespace
