// The today tab: starting and ending work with the person's own PIN, who
// the register works for afterwards, the cards' lines and today's plan.

#include "data/parcalar/vardiya_islemleri.h"
#include "features/vardiya/bugun_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "vardiya_yardim.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class VardiyaBugun : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ekran = std::make_unique<VardiyaScreen>(*d, a);
        ekran->resize(1200, 800);
        ekran->show();
    }
    void TearDown() override
    {
        ekran.reset();
        Ortam::TearDown();
    }
    BugunSekmesi* bugun() const { return ekran->bugun(); }
    bool mesaide(const Kullanici& k) const { return VardiyaIslemleri::acikMesai(*d, k.anahtar()).has_value(); }
    void baslat(const Kullanici& k, int saat, int dakika)
    {
        ASSERT_FALSE(VardiyaIslemleri::mesaiBaslat(*d, k, Tarih::yerel(2026, 3, 4, saat, dakika)));
    }
    VardiyaSatiri satir(const QString& kim, int gun, int bas, int bit)
    {
        VardiyaSatiri s;
        s.id = d->yeniId(u"v"_s);
        s.kullanici = kim;
        s.gun = gun;
        s.bas = bas;
        s.bit = bit;
        return s;
    }
    std::unique_ptr<VardiyaScreen> ekran;
};

} // namespace

TEST_F(VardiyaBugun, StartAndEndOfWorkWithThePersonsOwnPin)
{
    // Selim has no PIN: one tap, no dialog; the register passes to him.
    bugun()->mesaiyeBasla(u"u3"_s);
    EXPECT_TRUE(mesaide(selim()));
    EXPECT_EQ(a.secili.anahtar(), u"u3");
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Selim mesaiye başladı; kasa artık Selim adına.");

    // A wrong PIN changes nothing and goes through the PIN limit.
    pinGir(u"1111"_s);
    bugun()->mesaiyeBasla(u"u2"_s);
    EXPECT_FALSE(mesaide(kerem()));
    EXPECT_EQ(a.secili.anahtar(), u"u3");
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"PIN yanlış.");
    EXPECT_EQ(d->pinDenemeleri.yanlisSayisi({PinKaynagi::personelPenceresi, u"u2"_s}), 1);

    // A cancelled dialog neither: and shows nothing.
    const qsizetype once = bildirimler(ekran.get()).size();
    pinVazgec();
    bugun()->mesaiyeBasla(u"u2"_s);
    EXPECT_FALSE(mesaide(kerem()));
    EXPECT_EQ(bildirimler(ekran.get()).size(), once);

    pinGir(u"2468"_s);
    bugun()->mesaiyeBasla(u"u2"_s);
    EXPECT_TRUE(mesaide(kerem()));
    EXPECT_EQ(a.secili.anahtar(), u"u2");

    // Starting twice is refused by the store, shown unchanged.
    pinGir(u"2468"_s);
    bugun()->mesaiyeBasla(u"u2"_s);
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Kerem zaten mesaide.");

    // Ending the work of someone who is not current leaves the register.
    bugun()->mesaiyiBitir(u"u3"_s);
    EXPECT_FALSE(mesaide(selim()));
    EXPECT_EQ(a.secili.anahtar(), u"u2");
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Selim mesaiyi bitirdi.");

    // The cards follow the store: Kerem's reads at work with its button.
    QCoreApplication::processEvents();
    ASSERT_EQ(bugun()->kartlar().size(), 3); // Ece is inactive
    PersonelKarti* k = bugun()->kart(u"u2"_s);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->mesaide());
    EXPECT_EQ(k->durumMetni(), u"Mesaide · 14:00'den beri (0 dk)");
    EXPECT_EQ(k->dugme()->text(), u"Mesaiyi bitir");
    EXPECT_EQ(bugun()->kart(u"u3"_s)->dugme()->text(), u"Mesaiye başla");
}

// Whoever ends work at the register does not hand it to the next person
// without that person's PIN.
TEST_F(VardiyaBugun, EndingTheCurrentUsersWorkAsksTheSuccessor)
{
    enum class Cevap { dogru, yanlis, vazgec, pinsiz };
    struct Durum
    {
        const char* ad;
        Cevap cevap;
        QString beklenenKullanici;
        bool kilitli;
        QString bildirim;
    };
    const QList<Durum> durumlar{
        {"confirmed", Cevap::dogru, u"u2"_s, false, u"Deniz mesaiyi bitirdi; kasa Kerem adına."_s},
        {"wrong PIN", Cevap::yanlis, u"u1"_s, true, u"Deniz mesaiyi bitirdi. Kerem PIN'iyle devralmadığı için kasa kilitlendi."_s},
        {"cancelled", Cevap::vazgec, u"u1"_s, true, u"Deniz mesaiyi bitirdi. Kerem PIN'iyle devralmadığı için kasa kilitlendi."_s},
        {"no PIN", Cevap::pinsiz, u"u3"_s, false, u"Deniz mesaiyi bitirdi; kasa Selim adına."_s},
    };
    for (const Durum& t : durumlar) {
        SCOPED_TRACE(t.ad);
        SetUp();
        // In order of entry: the successor, Deniz (current), then Ece, who
        // is inactive and is passed over although she came in last.
        baslat(t.cevap == Cevap::pinsiz ? selim() : kerem(), 13, 0);
        baslat(deniz(), 13, 10);
        baslat(ece(), 13, 20);
        pinGir(u"1234"_s, [&t] {
            switch (t.cevap) {
            case Cevap::dogru: pinGir(u"2468"_s); break;
            case Cevap::yanlis: pinGir(u"0000"_s); break;
            case Cevap::vazgec: pinVazgec(); break;
            case Cevap::pinsiz: break;
            }
        });
        bugun()->mesaiyiBitir(u"u1"_s);
        EXPECT_FALSE(mesaide(deniz()));
        EXPECT_EQ(a.secili.anahtar(), t.beklenenKullanici);
        EXPECT_EQ(a.kilitli, t.kilitli);
        EXPECT_EQ(bildirimler(ekran.get()).last(), t.bildirim);
        TearDown();
    }
    SetUp();
}

TEST_F(VardiyaBugun, NobodyLeftAtWorkKeepsTheCurrentUser)
{
    baslat(deniz(), 13, 0);
    pinGir(u"1234"_s);
    bugun()->mesaiyiBitir(u"u1"_s);
    EXPECT_EQ(a.secili.anahtar(), u"u1");
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(bildirimler(ekran.get()).last(),
              u"Deniz mesaiyi bitirdi. Mesaide kimse kalmadı; işlemler hâlâ Deniz adına yazılır.");
}

TEST_F(VardiyaBugun, AttendanceOfTodaysPlan)
{
    const VardiyaSatiri s = satir(u"u2"_s, 3, 13 * 60 + 50, 18 * 60); // Wednesday 13:50–18:00
    using Y = BugunSekmesi::Yoklama;
    const auto durum = [&](const Tarih& t) { return BugunSekmesi::yoklama(*d, s, t); };
    EXPECT_EQ(durum(Tarih::yerel(2026, 3, 4, 13, 0)).metin, u"Bekleniyor"); // before the start
    EXPECT_EQ(durum(Tarih::yerel(2026, 3, 4, 14, 0)).metin, u"Bekleniyor"); // 10 minutes late
    const auto gec = durum(Tarih::yerel(2026, 3, 4, 14, 1));
    EXPECT_EQ(gec.metin, u"Gelmedi · 11 dk geçti");
    EXPECT_EQ(gec.durum, Y::gelmedi);

    // The earliest work period of the day counts.
    baslat(kerem(), 14, 5);
    ASSERT_FALSE(VardiyaIslemleri::mesaiBitir(*d, kerem(), Tarih::yerel(2026, 3, 4, 15, 0)));
    baslat(kerem(), 16, 0);
    const auto geldi = durum(Tarih::yerel(2026, 3, 4, 16, 30));
    EXPECT_EQ(geldi.metin, u"Geldi 14:05 · çıktı 15:00");
    EXPECT_EQ(geldi.durum, Y::geldi);

    // On screen: an inactive person's slot is still named.
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {s, satir(u"u4"_s, 3, 9 * 60, 12 * 60)});
    ekran->yenile();
    const QList<QStringList> satirlar = bugun()->planSatirlari();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], (QStringList{u"Ece"_s, u"09:00–12:00"_s, u"Gelmedi · 300 dk geçti"_s}));
    EXPECT_EQ(satirlar[1][0], u"Kerem");
}

TEST_F(VardiyaBugun, PlanLineOfTheCards)
{
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {
                                                 satir(u"u2"_s, 2, 22 * 60, 6 * 60), // Tuesday night
                                                 satir(u"u3"_s, 3, 8 * 60, 10 * 60),
                                                 satir(u"u3"_s, 3, 20 * 60, 23 * 60),
                                             });
    // At 02:00 on Wednesday Kerem is in Tuesday's night shift.
    EXPECT_EQ(BugunSekmesi::_planYazisi(*d, u"u2"_s, Tarih::yerel(2026, 3, 4, 2, 0)), u"Vardiya: 22:00–06:00");
    EXPECT_EQ(BugunSekmesi::_planYazisi(*d, u"u3"_s, ogle()), u"Bugün: 08:00–10:00 (bitti), 20:00–23:00");
    EXPECT_EQ(BugunSekmesi::_planYazisi(*d, u"u1"_s, ogle()), u"Bugün vardiyası yok");

    struct
    {
        qint64 dk;
        const char* yazi;
    } const sureler[] = {{0, "0 dk"}, {45, "45 dk"}, {60, "1 sa"}, {75, "1 sa 15 dk"}, {120, "2 sa"}};
    for (const auto& s : sureler)
        EXPECT_EQ(VardiyaScreen::_sure(s.dk), QString::fromUtf8(s.yazi));
}

TEST_F(VardiyaBugun, NoActiveUserLeavesThePersonelPanelEmpty)
{
    for (Kullanici& k : a.kullanicilar)
        k.aktif = false;
    a.bildir();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bugun()->kartlar().isEmpty());
}

TEST_F(VardiyaBugun, AnAnswerAfterTheScreenClosedIsDropped)
{
    // The screen inside a window that outlives it, as in the program.
    QWidget pencere;
    auto* e = new VardiyaScreen(*d, a, &pencere);
    pencere.resize(1200, 800);
    pencere.show();
    QCoreApplication::processEvents();
    QPointer<VardiyaScreen> gozcu(e);
    pinGir(u"2468"_s, [e] { delete e; });
    e->bugun()->mesaiyeBasla(u"u2"_s);
    EXPECT_FALSE(gozcu);
    EXPECT_FALSE(mesaide(kerem()));
    EXPECT_EQ(a.secili.anahtar(), u"u1");
    EXPECT_TRUE(bildirimler(&pencere).isEmpty());
}
