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
#include "features/stok/personel_tuketimi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

// Keys stamped with their time as the window system stamps them, each
// `araMs` after the one before (the first long after the last key sent),
// with one stall of 60 ms after `durak` keys, and Return `araMs` after the
// last when `enter`: 5 ms a key is a scanner, 150 a person.
void zamanliYaz(QWidget* alan, const QString& metin, int araMs, bool enter, int durak = 0)
{
    static ulong zaman = 1'000'000;
    zaman += 10'000;
    const auto gonder = [alan](int tus, const QString& yazi) {
        QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier, yazi);
        bas.setTimestamp(zaman);
        QApplication::sendEvent(alan, &bas);
        QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier, yazi);
        birak.setTimestamp(zaman + 1);
        QApplication::sendEvent(alan, &birak);
    };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        zaman += ulong(durak > 0 && i == durak ? 60 : araMs);
        gonder(Qt::Key_0 + metin[i].digitValue(), metin.mid(i, 1));
    }
    if (enter) {
        zaman += ulong(araMs);
        gonder(Qt::Key_Return, u"\r"_s);
    }
    QApplication::processEvents();
}

} // namespace

// A barcode scanner types into whatever has the focus, a PIN box too: the
// lock screen, the approval dialog, staff consumption. What it types is
// never a PIN try: long codes, short shelf codes and a code that starts with
// the person's own PIN (stalling inside or not) let nobody in, count no
// wrong PIN and leave the box and its message as they were. The person's
// PIN typed by hand afterwards goes through.
TEST_F(PinSiniriTest, AScanIntoAPinBoxIsNeverATry)
{
    struct Kutu
    {
        const char* ad;
        PinKaynagi kaynak;
        // Opens the box with Kerem chosen; the widget the keys reach.
        std::function<std::shared_ptr<QWidget>()> ac;
        std::function<QWidget*(QWidget*)> alan;
        // Kerem let in, what the box holds and the message under it.
        std::function<bool(QWidget*)> gecti;
        std::function<QString(QWidget*)> kutuda;
        std::function<QString(QWidget*)> mesaj;
        // Return after the PIN; the lock screen tries a whole PIN itself.
        bool pindenSonraEnter;
    };
    const auto kerem = [this](const QList<Secim*>& cipler) {
        for (Secim* c : cipler)
            if (c->property("anahtar").toString() == a.kullanicilar[1].anahtar() || c->etiket() == u"Kerem"_s)
                c->click();
    };
    const auto onay = [](QWidget* w) { return static_cast<OnayPenceresi*>(w); };
    const auto personel = [](QWidget* w) { return static_cast<PersonelTuketimiPenceresi*>(w); };
    const auto giris = [](QWidget* w) { return static_cast<GirisEkrani*>(w); };
    const Kutu kutular[] = {
        {"lock screen", PinKaynagi::kilitEkrani,
         [this] {
             a.kilitli = true;
             auto g = std::make_shared<GirisEkrani>(*d, a, QStringList());
             g->kullaniciSec(a.kullanicilar[1]);
             g->show();
             return g;
         },
         [](QWidget* w) { return w; }, [this](QWidget*) { return !a.kilitli; },
         [giris](QWidget* w) { return giris(w)->girilen(); }, [giris](QWidget* w) { return giris(w)->mesaj(); }, false},
        {"approval dialog", PinKaynagi::onayPenceresi,
         [this, kerem] {
             a.kilitli = false;
             a.secili = a.kullanicilar[2];
             auto p = std::make_shared<OnayPenceresi>(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s,
                                                      std::nullopt, false);
             kerem(p->cipler());
             p->show();
             return p;
         },
         [onay](QWidget* w) -> QWidget* { return onay(w)->pinAlani(); },
         [onay](QWidget* w) { return onay(w)->sonuc() == u"Kerem"_s; },
         [onay](QWidget* w) { return onay(w)->pinAlani()->text(); }, [onay](QWidget* w) { return onay(w)->mesaj(); },
         true},
        {"staff consumption", PinKaynagi::personelPenceresi,
         [this, kerem] {
             a.kilitli = false;
             a.secili = a.kullanicilar[2];
             auto p = std::make_shared<PersonelTuketimiPenceresi>(nullptr, *d, a);
             p->show();
             kerem(p->kisiCipleri());
             p->_ekle(u"cay"_s, 1);
             return p;
         },
         [personel](QWidget* w) -> QWidget* { return personel(w)->pinAlani(); },
         [personel](QWidget* w) { return personel(w)->sonuc() && personel(w)->sonuc()->kisi == u"Kerem"_s; },
         [personel](QWidget* w) { return personel(w)->pinAlani()->text(); },
         [personel](QWidget* w) { return personel(w)->pinHataYazisi()->text(); }, true},
    };
    const struct
    {
        const char* ad;
        QStringList kodlar;
        // A stall of 60 ms after this many keys of each code.
        int durak = 0;
    } okutmalar[] = {
        {"two long codes", {u"8690001234567"_s, u"8690001234567"_s}},
        {"five short shelf codes", {u"200"_s, u"200"_s, u"50"_s, u"200"_s, u"200"_s}},
        {"a code that starts with his PIN", {u"2468001234567"_s}},
        {"a code that starts with his PIN, stalling after 2 keys", {u"2468001234567"_s}, 2},
        {"a code that starts with his PIN, stalling after 4 keys", {u"2468001234567"_s}, 4},
    };
    for (const Kutu& k : kutular)
        for (const auto& o : okutmalar) {
            SCOPED_TRACE(std::string(k.ad) + ", " + o.ad);
            d = DareStore::demo();
            d->ayarlar = &a;
            const PinAnahtari anahtar{k.kaynak, a.kullanicilar[1].anahtar()};
            const std::shared_ptr<QWidget> w = k.ac();
            QWidget* alan = k.alan(w.get());
            ASSERT_NE(alan, nullptr);
            const QString mesaj = k.mesaj(w.get());
            for (const QString& kod : o.kodlar)
                zamanliYaz(alan, kod, 5, true, o.durak);
            EXPECT_FALSE(k.gecti(w.get()));
            EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar), 0);
            EXPECT_EQ(d->pinDenemeleri.kalanUs(anahtar), 0);
            EXPECT_EQ(k.kutuda(w.get()), QString());
            EXPECT_EQ(k.mesaj(w.get()), mesaj);
            zamanliYaz(alan, u"2468"_s, 150, k.pindenSonraEnter);
            EXPECT_TRUE(k.gecti(w.get()));
        }
}
