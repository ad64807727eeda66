// Wrong PINs at the counter: on the lock screen and in the approval dialog,
// five wrong PINs in a row for one user make his further tries wait (30 s,
// doubling up to 5 minutes), write one event per five, and leave the other
// users' PINs working; the right PIN after a wait starts the count afresh.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/okutma.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/stok/personel_tuketimi.h"
#include "ui/daktilo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

Kullanici kullanici(const QString& id, const QString& ad, Rol rol, QList<Yetki> yetkiler, const QString& pin)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.pinAyarla(pin);
    return k;
}

QString bekleme(int dakika)
{
    return u"Çok sayıda yanlış PIN girildi. "_s + QString::number(dakika) + u" dakika sonra yeniden dene."_s;
}

class PinSiniriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 14, 21, 0));
        d = DareStore::demo();
        d->ayarlar = &a;
        a.kullanicilar = {
            kullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"4826"_s),
            kullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::indirim}, u"2468"_s),
            kullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, u"1357"_s),
        };
        a.secili = a.kullanicilar[2]; // Selim, who needs approval for a discount
        a.kilitli = true;
    }
    void TearDown() override { saat::serbest(); }

    QStringList pinOlaylari() const
    {
        QStringList s;
        for (const json::Object& o : d->olaylar) {
            const json::Okuyucu j(o);
            if (json::jStr(j["tur"]) == u"yanlis_pin")
                s << json::jStr(j["aciklama"]);
        }
        return s;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

// One path a PIN is typed on: a try of a user's PIN gives whether it went
// through and the message shown.
struct Deneme
{
    bool gecti;
    QString mesaj;
};

struct Yol
{
    const char* ad;
    PinKaynagi kaynak;
    // The message of a plain wrong PIN for the named user.
    std::function<QString(const QString&)> yanlisMesaji;
    Deneme (*dene)(AppSettings&, DareStore&, int, const QString&);
};

// Each lock brings a new lock screen, as the shell makes one per lock; a
// right PIN unlocks the register.
Deneme kilitEkranindaDene(AppSettings& a, DareStore& d, int kullaniciNo, const QString& pin)
{
    a.kilitli = true;
    GirisEkrani ekran(d, a, {});
    ekran.kullaniciSec(a.kullanicilar[kullaniciNo]);
    for (const QChar c : pin)
        ekran.tus(QString(c));
    return {!a.kilitli, ekran.mesaj()};
}

// Every approval opens a dialog of its own, as the screens do.
Deneme onayPenceresindeDene(AppSettings& a, DareStore& d, int kullaniciNo, const QString& pin)
{
    a.kilitli = false;
    a.secili = a.kullanicilar[2];
    OnayPenceresi p(d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
    const QString anahtar = a.kullanicilar[kullaniciNo].anahtar();
    for (Secim* c : p.cipler())
        if (c->property("anahtar").toString() == anahtar)
            c->click();
    p.pinAlani()->setText(pin);
    p.onaylaDugmesi()->click();
    return {p.sonuc().has_value(), p.mesaj()};
}

const Yol yollar[] = {
    {"kilit ekranı", PinKaynagi::kilitEkrani, [](const QString&) { return u"PIN yanlış."_s; }, kilitEkranindaDene},
    {"onay penceresi", PinKaynagi::onayPenceresi, [](const QString& ad) { return ad + u" için PIN yanlış."_s; },
     onayPenceresindeDene},
};

} // namespace

TEST_F(PinSiniriTest, FiveWrongPinsMakeThatUserWaitLongerEachTimeOnEveryPath)
{
    const int kerem = 1, deniz = 0;
    for (const Yol& yol : yollar) {
        SCOPED_TRACE(yol.ad);
        d = DareStore::demo();
        d->ayarlar = &a;
        const PinAnahtari anahtar{yol.kaynak, u"u2"_s};
        auto dene = [&](int k, const QString& pin) { return yol.dene(a, *d, k, pin); };

        // Four wrong PINs cost nothing.
        for (int i = 1; i <= 4; ++i) {
            const Deneme s = dene(kerem, u"1111"_s);
            EXPECT_FALSE(s.gecti);
            EXPECT_EQ(s.mesaj, yol.yanlisMesaji(u"Kerem"_s)) << i;
        }
        EXPECT_TRUE(pinOlaylari().isEmpty());

        // The fifth starts a wait of 30 s and writes one event, without the
        // digits typed.
        EXPECT_EQ(dene(kerem, u"1111"_s).mesaj, bekleme(1));
        EXPECT_EQ(d->pinDenemeleri.kalanUs(anahtar), 30 * Tarih::usSaniye);
        ASSERT_EQ(pinOlaylari().size(), 1);
        EXPECT_TRUE(pinOlaylari()[0].contains(u"Kerem"_s)) << pinOlaylari()[0].toStdString();
        EXPECT_FALSE(pinOlaylari()[0].contains(u"1111"_s));

        // While he waits even his right PIN is refused and not counted ...
        saat::ilerletSn(29);
        EXPECT_EQ(dene(kerem, u"2468"_s).gecti, false);
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar), 5);
        EXPECT_EQ(dene(kerem, u"1111"_s).mesaj, bekleme(1));
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar), 5);

        // ... but the manager's right PIN goes through at once, and his
        // own wrong PIN is his own first.
        EXPECT_TRUE(dene(deniz, u"4826"_s).gecti);
        EXPECT_EQ(dene(deniz, u"0000"_s).mesaj, yol.yanlisMesaji(u"Deniz"_s));

        // Each further wrong PIN doubles the wait, up to five minutes; a try
        // a second early is refused and not counted.
        const qint64 beklemeler[] = {60, 120, 240, 300, 300};
        saat::ilerletSn(1);
        for (const qint64 sn : beklemeler) {
            SCOPED_TRACE(sn);
            EXPECT_EQ(dene(kerem, u"1111"_s).mesaj, bekleme(int(sn / 60) + 1));
            EXPECT_EQ(d->pinDenemeleri.kalanUs(anahtar), sn * Tarih::usSaniye);
            saat::ilerletSn(sn - 1);
            EXPECT_EQ(dene(kerem, u"1111"_s).mesaj, bekleme(1));
            saat::ilerletSn(1);
        }
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar), 10);
        // One event per five wrong PINs in a row.
        EXPECT_EQ(pinOlaylari().size(), 2);

        // The right PIN after the wait goes through and starts afresh: four
        // wrong ones are free again.
        EXPECT_TRUE(dene(kerem, u"2468"_s).gecti);
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar), 0);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(dene(kerem, u"1111"_s).mesaj, yol.yanlisMesaji(u"Kerem"_s)) << i;
        EXPECT_EQ(d->pinDenemeleri.kalanUs(anahtar), 0);
    }
}

TEST_F(PinSiniriTest, PathsKeepSeparateCounts)
{
    // Five wrong PINs on the lock screen do not hold up the same user's
    // approval in the dialog, and the other way round.
    for (int i = 0; i < 5; ++i)
        kilitEkranindaDene(a, *d, 1, u"1111"_s);
    EXPECT_EQ(kilitEkranindaDene(a, *d, 1, u"2468"_s).mesaj, bekleme(1));
    EXPECT_TRUE(onayPenceresindeDene(a, *d, 1, u"2468"_s).gecti);
}

TEST_F(PinSiniriTest, LockScreenShowsTheWaitAndDropsDigitsTypedMeanwhile)
{
    GirisEkrani g(*d, a, {});
    g.kullaniciSec(a.kullanicilar[1]);
    for (int i = 0; i < 5; ++i)
        for (const QChar c : u"9999"_s)
            g.tus(QString(c));
    EXPECT_EQ(g.mesaj(), bekleme(1));
    const PinAnahtari kerem{PinKaynagi::kilitEkrani, u"u2"_s};
    ASSERT_EQ(d->pinDenemeleri.yanlisSayisi(kerem), 5);

    // The right PIN typed during the wait: no digit is taken, no dot fills,
    // no try is made.
    saat::ilerletSn(10);
    for (const QChar c : u"2468"_s) {
        g.tus(QString(c));
        EXPECT_TRUE(g.girilen().isEmpty());
        EXPECT_EQ(g.mesaj(), bekleme(1));
    }
    g.tus(u"Giriş"_s);
    EXPECT_EQ(g.mesaj(), bekleme(1));
    // The same from the keyboard.
    QTest::keyClick(&g, Qt::Key_2);
    QTest::keyClick(&g, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(g.girilen().isEmpty());
    EXPECT_EQ(g.mesaj(), bekleme(1));
    EXPECT_TRUE(a.kilitli);
    EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(kerem), 5);

    // Another user's chip clears the message and takes digits; back on
    // Kerem's chip the wait shows at once.
    g.kullaniciSec(a.kullanicilar[0]);
    EXPECT_TRUE(g.mesaj().isEmpty());
    g.tus(u"4"_s);
    EXPECT_EQ(g.girilen(), u"4");
    g.kullaniciSec(a.kullanicilar[1]);
    EXPECT_EQ(g.mesaj(), bekleme(1));

    // After the wait his PIN logs him in.
    saat::ilerletSn(20);
    for (const QChar c : u"2468"_s)
        g.tus(QString(c));
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(a.secili.ad, u"Kerem");
}

TEST_F(PinSiniriTest, TheWaitsSentenceFollowsTheClockAndGoesWhenTheWaitIsOver)
{
    // A screen left open on a wait: the minutes it names count down with the
    // clock, and once the wait is over the sentence goes without a key.
    const auto bekleyerek = [](const std::function<QString()>& mesaj, const QString& beklenen) {
        return QTest::qWaitFor([&] { return mesaj() == beklenen; }, 3000);
    };

    GirisEkrani g(*d, a, {});
    g.kullaniciSec(a.kullanicilar[1]);
    const auto kilitteYanlis = [&] {
        for (const QChar c : u"9999"_s)
            g.tus(QString(c));
    };
    for (int i = 0; i < 5; ++i)
        kilitteYanlis();
    EXPECT_EQ(g.mesaj(), bekleme(1));
    saat::ilerletSn(30);
    EXPECT_TRUE(bekleyerek([&] { return g.mesaj(); }, QString())) << g.mesaj().toStdString();
    kilitteYanlis(); // the sixth: a minute
    EXPECT_EQ(g.mesaj(), bekleme(2));
    saat::ilerletSn(1);
    EXPECT_TRUE(bekleyerek([&] { return g.mesaj(); }, bekleme(1))) << g.mesaj().toStdString();
    // A message that took the wait's place is left alone.
    g.kullaniciSec(a.kullanicilar[0]);
    saat::ilerletSn(59);
    QTest::qWait(1200);
    EXPECT_TRUE(g.mesaj().isEmpty());

    a.kilitli = false;
    OnayPenceresi p(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
    for (Secim* c : p.cipler())
        if (c->property("anahtar").toString() == a.kullanicilar[1].anahtar())
            c->click();
    for (int i = 0; i < 5; ++i) {
        p.pinAlani()->setText(u"1111"_s);
        p.onaylaDugmesi()->click();
    }
    EXPECT_EQ(p.mesaj(), bekleme(1));
    saat::ilerletSn(30);
    EXPECT_TRUE(bekleyerek([&] { return p.mesaj(); }, QString())) << p.mesaj().toStdString();
    EXPECT_FALSE(p.sonuc().has_value());
}

namespace {

// Every PIN box of the program, opened with Kerem (PIN 2468) chosen, seen
// the same way: whether Kerem was let in (or approved, or booked, or the
// PIN sent on), the wrong tries counted, what the box holds, the line under
// it, and the slot its rest timer calls.
struct PinKutusu
{
    const char* ad;
    std::function<void()> ac;
    std::function<QWidget*()> alan;
    std::function<bool()> gecti;
    std::function<int()> yanlis;
    std::function<QString()> kutuda;
    std::function<QString()> mesaj;
    std::function<void()> dinlen;
    // The lock screen tries a whole PIN without Return.
    bool kendiDener = false;
    // The box knows the PIN's length; else any PIN's length (4 to 6) may be
    // a PIN typed too fast.
    bool uzunlukBilinir = true;
};

} // namespace

// A barcode scanner types into whatever has the focus, a PIN box too. Runs
// drawn from the two typists' models, in every PIN box: a scan (long or
// short, stalling, with Return, Tab or nothing after it, one that starts
// with Kerem's PIN or is his PIN) is never a try: nobody is let in, no
// wrong PIN is counted however many come, the box is given back; a scan
// as long as the PIN asks for it again. Kerem's PIN typed at a pace only a
// person has goes through; typed so that a scanner could have sent it too
// (or faster than any person), it is no try and the box says "PIN'i
// yeniden yazın". What a run is comes from the test's own reading of the
// two models.
TEST_F(PinSiniriTest, ARunIntoAPinBoxIsTriedOnlyWhenOnlyAPersonCanHaveTypedIt)
{
    using namespace daktilo;
    const QString pin = u"2468"_s;
    const QString yeniden = u"PIN'i yeniden yazın"_s;
    const QString keremAnahtari = a.kullanicilar[1].anahtar();
    const auto keremSec = [&](const QList<Secim*>& cipler) {
        for (Secim* c : cipler)
            if (c->property("anahtar").toString() == keremAnahtari || c->etiket() == u"Kerem"_s)
                c->click();
    };
    const auto yanlisSayisi = [&](PinKaynagi k) { return d->pinDenemeleri.yanlisSayisi({k, keremAnahtari}); };

    std::unique_ptr<GirisEkrani> giris;
    std::unique_ptr<OnayPenceresi> onay;
    std::unique_ptr<PersonelTuketimiPenceresi> personel;
    std::unique_ptr<PersonelPinPenceresi> personelPini;
    std::unique_ptr<ek_dare::OnayPenceresi> ekOnay;
    const PinKutusu kutular[] = {
        {"lock screen",
         [&] {
             a.kilitli = true;
             giris = std::make_unique<GirisEkrani>(*d, a, QStringList());
             giris->kullaniciSec(a.kullanicilar[1]);
             giris->show();
         },
         [&]() -> QWidget* { return giris.get(); }, [&] { return !a.kilitli; },
         [&] { return yanlisSayisi(PinKaynagi::kilitEkrani); }, [&] { return giris->girilen(); },
         [&] { return giris->mesaj(); }, [&] { giris->pinIzi()->dinlen(); }, true},
        {"approval dialog",
         [&] {
             a.kilitli = false;
             a.secili = a.kullanicilar[2];
             onay = std::make_unique<OnayPenceresi>(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt,
                                                    false);
             keremSec(onay->cipler());
             onay->show();
         },
         [&]() -> QWidget* { return onay->pinAlani(); }, [&] { return onay->sonuc() == u"Kerem"_s; },
         [&] { return yanlisSayisi(PinKaynagi::onayPenceresi); }, [&] { return onay->pinAlani()->text(); },
         [&] { return onay->mesaj(); }, [&] { onay->pinIzi()->dinlen(); }},
        {"staff consumption",
         [&] {
             a.kilitli = false;
             a.secili = a.kullanicilar[2];
             personel = std::make_unique<PersonelTuketimiPenceresi>(nullptr, *d, a);
             personel->show();
             keremSec(personel->kisiCipleri());
             personel->_ekle(u"cay"_s, 1);
         },
         [&]() -> QWidget* { return personel->pinAlani(); },
         [&] { return personel->sonuc() && personel->sonuc()->kisi == u"Kerem"_s; },
         [&] { return yanlisSayisi(PinKaynagi::personelPenceresi); }, [&] { return personel->pinAlani()->text(); },
         [&] { return personel->pinHataYazisi()->text(); }, [&] { personel->pinIzi()->dinlen(); }},
        // The PIN asked of a person for a shift's hand-over: the dialog only
        // collects it, so a try is the dialog confirmed.
        {"staff PIN dialog",
         [&] {
             personelPini = std::make_unique<PersonelPinPenceresi>(nullptr, u"Kerem"_s, u"Tamam"_s);
             personelPini->show();
         },
         [&]() -> QWidget* { return personelPini->pinAlani(); },
         [&] { return personelPini->result() == QDialog::Accepted; }, [] { return 0; },
         [&] { return personelPini->pinAlani()->text(); },
         [&] { return personelPini->findChild<QLabel*>(u"pinUyarisi"_s)->text(); },
         [&] { personelPini->pinAlani()->findChild<PinKutusuIzi*>()->dinlen(); }, false, false},
        // The secondary register's approval: a try is the PIN sent on.
        {"secondary register's approval",
         [&] {
             ekOnay = std::make_unique<ek_dare::OnayPenceresi>(json::Object{
                 {"islem", json::str(u"Masa 1 hesabından ürün silmek"_s)},
                 {"onaylayanlar", json::Array{json::Object{{"id", json::str(u"kerem"_s)},
                                                           {"ad", json::str(u"Kerem"_s)},
                                                           {"pinli", true}}}}});
             keremSec(ekOnay->cipler());
             ekOnay->show();
         },
         [&]() -> QWidget* { return ekOnay->pinKutusu()->satirAlani(); }, [&] { return ekOnay->sonuc().has_value(); },
         [] { return 0; }, [&] { return ekOnay->pinKutusu()->metin(); }, [&] { return ekOnay->mesaj(); },
         [&] { ekOnay->pinKutusu()->satirAlani()->findChild<PinKutusuIzi*>()->dinlen(); }, false, false},
    };

    for (const PinKutusu& k : kutular) {
        SCOPED_TRACE(k.ad);
        d = DareStore::demo();
        d->ayarlar = &a;
        k.ac();
        Uretec u(20260314);
        Daktilo t;
        t.dinlenmeMs = OkutmaIzi::dinlenmeMs;
        t.dinlendi = k.dinlen;
        int okutma = 0, denenen = 0, sorulan = 0, kesinOkutma = 0;
        for (int i = 0; i < 1200; ++i) {
            const bool kisiYazdi = i % 2 == 1;
            bool ikiKod = false;
            Kosu kosu;
            if (!kisiYazdi) {
                // Codes long and short, his PIN as a shelf code, a code that
                // starts with his PIN, two codes back to back.
                switch (u.sayi(0, 4)) {
                case 0: kosu = u.okuyucu(u.kod()); break;
                case 1: kosu = u.okuyucu(u.rakamlar(u.sayi(2, 6))); break;
                case 2: kosu = u.okuyucu(pin); break;
                case 3: kosu = u.okuyucu(pin + u.rakamlar(u.sayi(1, 12))); break;
                default:
                    kosu = u.ikiOkutma(u.rakamlar(u.sayi(2, 8)), u.kod());
                    ikiKod = true;
                    break;
                }
            } else if (u.yazi(0.8)) {
                // His PIN over a person's range, Return after it (or, on the
                // lock screen, nothing). A pause longer than the keys' rest
                // inside the PIN ends a run there: a zone of its own, below.
                kosu = u.kisi(pin, u.yazi(0.3), k.kendiDener && u.yazi() ? Sonek::yok : Sonek::enter);
                for (qsizetype j = 1; j < kosu.tuslar.size(); ++j)
                    kosu.tuslar[j].aralik = std::min<qint64>(kosu.tuslar[j].aralik, OkutmaIzi::dinlenmeMs - 1);
            } else {
                // A fast typist: every key 10–40 ms after the one before.
                kosu = u.kisi(pin, false, k.kendiDener && u.yazi() ? Sonek::yok : Sonek::enter);
                for (qsizetype j = 1; j < kosu.tuslar.size(); ++j)
                    kosu.tuslar[j].aralik = u.sayi(10, 40);
            }
            // The lock screen tries at the PIN's last key when every key came
            // at a pace no scanner has, before anything else is read.
            bool kesin = k.kendiDener && kosu.tuslar.size() >= pin.size();
            for (qsizetype j = 1; j < pin.size() && kesin; ++j)
                kesin = kosu.tuslar[j].aralik >= OkutmaIzi::Kisi::kesinAralikMs;
            if (kesin && !kisiYazdi) {
                // Two short scans back to back, each stalling, can leave 80 ms
                // or more between every one of a PIN's keys, and the lock
                // screen then tries those keys as a person's: a zone of its
                // own (its tries count as wrong PINs), not this test's.
                ++kesinOkutma;
                d = DareStore::demo();
                d->ayarlar = &a;
                k.ac();
                continue;
            }
            const Beklenen b = kesin ? Beklenen::kisi : beklenen(kosu);
            const QString mesaj = k.mesaj();
            const int yanlis = k.yanlis();
            SCOPED_TRACE(i);
            t.yaz(kosu, k.alan());
            QApplication::processEvents();
            const QString tuslar = [&] {
                QString s = kosu.metin() + u" /"_s;
                for (const daktilo::Tus& x : kosu.tuslar)
                    s += u' ' + QString::number(x.aralik);
                return s + u" / "_s + QString::number(int(kosu.sonek)) + u' ' + QString::number(kosu.sonekAraligi);
            }();
            SCOPED_TRACE(tuslar.toStdString());
            EXPECT_EQ(k.yanlis(), yanlis);
            if (b == Beklenen::kisi) {
                ++denenen;
                ASSERT_TRUE(k.gecti());
                k.ac();
                continue;
            }
            ASSERT_FALSE(k.gecti());
            EXPECT_EQ(k.kutuda(), QString());
            // A run as long as his PIN may have been his PIN typed too fast to
            // tell: it asks for it again. A longer scan is out silently; past
            // any PIN's length it is judged at the key that went past.
            const qsizetype n = kosu.tuslar.size();
            if (kisiYazdi || (!ikiKod && n <= PinKutusuIzi::enFazlaPinHanesi
                              && (b == Beklenen::belirsiz || n == pin.size()
                                  || (!k.uzunlukBilinir && n >= PinKutusuIzi::enAzPinHanesi)))) {
                ++sorulan;
                EXPECT_EQ(k.mesaj(), yeniden);
            } else if (!ikiKod && n <= PinKutusuIzi::enFazlaPinHanesi) {
                ++okutma;
                EXPECT_EQ(k.mesaj(), mesaj);
            } else {
                ++okutma;
                EXPECT_TRUE(k.mesaj() == mesaj || k.mesaj() == yeniden) << k.mesaj().toStdString();
            }
        }
        // Each kind of run came often enough to say something.
        EXPECT_GT(okutma, 300);
        EXPECT_GT(denenen, 200);
        EXPECT_GT(sorulan, 50);
        EXPECT_LT(kesinOkutma, 20);
    }
}

// The lock screen tries a PIN at its last key only when every key came at a
// pace no scanner has. Keys faster than that wait for Return or for the
// keys' rest (its own timer), where the run is judged whole: a scanner's
// code that is as long as the PIN is no try and asks for the PIN again; a
// person's PIN typed quickly but still as only a person types is tried
// then; a scanner's code with no Return that goes past any PIN's length is
// out of the dots at once, and Backspace after it tries nothing.
TEST_F(PinSiniriTest, TheLockScreenTriesFastKeysOnlyWhenTheyRest)
{
    using daktilo::Sonek;
    const struct
    {
        const char* ad;
        QString metin;
        int araMs;
        int durak; // a stall of 60 ms after this many keys
        bool beklenenGiris;
        QString mesaj;
    } vakalar[] = {
        {"his PIN at a scanner's pace", u"2468"_s, 8, 0, false, u"PIN'i yeniden yazın"_s},
        {"his PIN as a shelf code with one stall", u"2468"_s, 8, 2, false, u"PIN'i yeniden yazın"_s},
        {"a shorter shelf code", u"246"_s, 8, 0, false, QString()},
        {"his PIN typed quickly by a person", u"2468"_s, 55, 0, true, QString()},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        d = DareStore::demo();
        d->ayarlar = &a;
        a.kilitli = true;
        GirisEkrani g(*d, a, {});
        g.kullaniciSec(a.kullanicilar[1]);
        g.show();
        daktilo::Daktilo t;
        t.yaz(v.metin, v.araMs, Sonek::yok, -1, false, v.durak, &g);
        // Not before the rest: the keys are in the dots, nothing was tried,
        // and the rest's timer runs.
        EXPECT_TRUE(a.kilitli);
        EXPECT_EQ(g.girilen(), v.metin);
        EXPECT_TRUE(g.pinIzi()->dinlenmeSaati()->isActive());
        EXPECT_EQ(g.pinIzi()->dinlenmeSaati()->interval(), OkutmaIzi::dinlenmeMs);
        g.pinIzi()->dinlen();
        EXPECT_EQ(!a.kilitli, v.beklenenGiris);
        if (!v.beklenenGiris) {
            EXPECT_EQ(g.girilen(), QString());
            EXPECT_EQ(g.mesaj(), v.mesaj);
        }
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi({PinKaynagi::kilitEkrani, u"u2"_s}), 0);
    }

    // A 13-digit code with no Return after it, starting with the PIN of the
    // person chosen: the dots are empty once it is past any PIN, before any
    // rest, and two Backspaces and a Return then try nothing.
    for (const int araMs : {5, 33, 50}) {
        SCOPED_TRACE(araMs);
        a.kilitli = true;
        GirisEkrani g(*d, a, {});
        g.kullaniciSec(a.kullanicilar[1]);
        g.show();
        daktilo::Daktilo t;
        t.yaz(u"2468001234567"_s, araMs, Sonek::yok, -1, false, 0, &g);
        EXPECT_EQ(g.girilen(), QString());
        t.tusGonder(Qt::Key_Backspace, QString(), false, &g);
        t.tusGonder(Qt::Key_Backspace, QString(), false, &g);
        g.pinIzi()->dinlen();
        // Nor is Return with no digits left.
        t.ilerle(150);
        t.tusGonder(Qt::Key_Return, u"\r"_s, false, &g);
        EXPECT_TRUE(a.kilitli);
        EXPECT_EQ(g.girilen(), QString());
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi({PinKaynagi::kilitEkrani, u"u2"_s}), 0);
    }
}
