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

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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

// Every PIN box of the program, opened with Kerem chosen, seen the same way:
// whether Kerem was let in (or approved, or booked, or the PIN sent on),
// the wrong tries counted, what the box holds, the line under it, and the
// slot its rest timer calls.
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
    // What the line says after Return on the empty box (none: the box has
    // a sentence of its own, elsewhere).
    const char* bosMesaj = "PIN'i yazın";
};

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
    void TearDown() override
    {
        kapat();
        saat::serbest();
    }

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

    void kapat()
    {
        giris.reset();
        onay.reset();
        personel.reset();
        personelPini.reset();
        ekOnay.reset();
    }
    int yanlisSayisi(PinKaynagi k) const
    {
        return d->pinDenemeleri.yanlisSayisi({k, a.kullanicilar[1].anahtar()});
    }
    void keremSec(const QList<Secim*>& cipler) const
    {
        for (Secim* c : cipler)
            if (c->property("anahtar").toString() == a.kullanicilar[1].anahtar() || c->etiket() == u"Kerem"_s)
                c->click();
    }

    std::vector<PinKutusu> kutular()
    {
        return {
            {"lock screen",
             [this] {
                 a.kilitli = true;
                 giris = std::make_unique<GirisEkrani>(*d, a, QStringList());
                 giris->kullaniciSec(a.kullanicilar[1]);
                 giris->show();
             },
             [this]() -> QWidget* { return giris.get(); }, [this] { return !a.kilitli; },
             [this] { return yanlisSayisi(PinKaynagi::kilitEkrani); }, [this] { return giris->girilen(); },
             [this] { return giris->mesaj(); }, [this] { giris->pinIzi()->dinlen(); }, true},
            {"approval dialog",
             [this] {
                 a.kilitli = false;
                 a.secili = a.kullanicilar[2];
                 onay = std::make_unique<OnayPenceresi>(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s,
                                                        std::nullopt, false);
                 keremSec(onay->cipler());
                 onay->show();
             },
             [this]() -> QWidget* { return onay->pinAlani(); }, [this] { return onay->sonuc() == u"Kerem"_s; },
             [this] { return yanlisSayisi(PinKaynagi::onayPenceresi); }, [this] { return onay->pinAlani()->text(); },
             [this] { return onay->mesaj(); }, [this] { onay->pinIzi()->dinlen(); }},
            {"staff consumption",
             [this] {
                 a.kilitli = false;
                 a.secili = a.kullanicilar[2];
                 personel = std::make_unique<PersonelTuketimiPenceresi>(nullptr, *d, a);
                 personel->show();
                 keremSec(personel->kisiCipleri());
                 personel->_ekle(u"cay"_s, 1);
             },
             [this]() -> QWidget* { return personel->pinAlani(); },
             [this] { return personel->sonuc() && personel->sonuc()->kisi == u"Kerem"_s; },
             [this] { return yanlisSayisi(PinKaynagi::personelPenceresi); },
             [this] { return personel->pinAlani()->text(); }, [this] { return personel->pinHataYazisi()->text(); },
             [this] { personel->pinIzi()->dinlen(); }, false, nullptr},
            // The PIN asked of a person for a shift's hand-over: the dialog
            // only collects it, so a try is the dialog confirmed.
            {"staff PIN dialog",
             [this] {
                 personelPini = std::make_unique<PersonelPinPenceresi>(nullptr, u"Kerem"_s, u"Tamam"_s);
                 personelPini->show();
             },
             [this]() -> QWidget* { return personelPini->pinAlani(); },
             [this] { return personelPini->result() == QDialog::Accepted; }, [] { return 0; },
             [this] { return personelPini->pinAlani()->text(); },
             [this] { return personelPini->findChild<QLabel*>(u"pinUyarisi"_s)->text(); },
             [this] { personelPini->pinAlani()->findChild<PinKutusuIzi*>()->dinlen(); }},
            // The secondary register's approval: a try is the PIN sent on.
            {"secondary register's approval",
             [this] {
                 ekOnay = std::make_unique<ek_dare::OnayPenceresi>(json::Object{
                     {"islem", json::str(u"Masa 1 hesabından ürün silmek"_s)},
                     {"onaylayanlar", json::Array{json::Object{{"id", json::str(u"kerem"_s)},
                                                               {"ad", json::str(u"Kerem"_s)},
                                                               {"pinli", true}}}}});
                 keremSec(ekOnay->cipler());
                 ekOnay->show();
             },
             [this]() -> QWidget* { return ekOnay->pinKutusu()->satirAlani(); },
             [this] { return ekOnay->sonuc().has_value(); }, [] { return 0; },
             [this] { return ekOnay->pinKutusu()->metin(); }, [this] { return ekOnay->mesaj(); },
             [this] { ekOnay->pinKutusu()->satirAlani()->findChild<PinKutusuIzi*>()->dinlen(); }},
        };
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    // The PIN boxes `kutular` opens, on the store and settings above.
    std::unique_ptr<GirisEkrani> giris;
    std::unique_ptr<OnayPenceresi> onay;
    std::unique_ptr<PersonelTuketimiPenceresi> personel;
    std::unique_ptr<PersonelPinPenceresi> personelPini;
    std::unique_ptr<ek_dare::OnayPenceresi> ekOnay;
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

// --- the test's own reading of the two typists ------------------------------
// Kept apart from the program's detector and its numbers: the written
// models, and how far real hands and devices stray past every bound of them.

// Milliseconds a real keyboard, scanner or hand strays past a written bound.
constexpr qint64 sapma = 15;
// A PIN has 4 to 6 digits; a run this long or longer is no PIN.
constexpr qsizetype enFazlaPinHanesi = 6;
// The lock screen tries a PIN at its last key when every key came this far
// apart.
constexpr qint64 kesinAralik = 80;
// Keys that rest this long have ended their run.
constexpr qint64 dinlenmeMs = 400;

struct Modeller
{
    // A scanner: keys at most this far apart, at most `duraklamaSayisi`
    // stalls up to `duraklama` inside one code of 2 to 20 digits, Return
    // at most this late (or Tab, or nothing).
    qint64 okuyucuAralik = 35;
    qint64 duraklama = 300;
    int duraklamaSayisi = 2;
    qint64 okuyucuEnter = 100;
    // A person: distinct keys this far apart or more; rolled keys closer,
    // from `yuvarlanan`, at most two such gaps in a row; a keypad's "00" or
    // "000" key its zeros at most `sifirTusu` apart (none below 0); Return
    // this late or later; the scanner reached for `uzanma` after the last
    // key.
    qint64 kisiAralik = 40;
    qint64 yuvarlanan = 10;
    qint64 sifirTusu = 10;
    qint64 kisiEnter = 100;
    qint64 uzanma = 150;
};

// The written models.
constexpr Modeller yazili{};
// A person's bounds loosened by the jitter, and a person's Return from
// 30 ms (people roll it onto the last digit): what no person types by this
// reading is no person's.
constexpr Modeller kisiyeGenis{.kisiAralik = 40 - sapma,
                               .yuvarlanan = 0,
                               .sifirTusu = 10 + sapma,
                               .kisiEnter = 30 - sapma,
                               .uzanma = 150 - sapma};
// A person's bounds tightened by the jitter: what a person types by this
// reading stays a person's however the edges move.
constexpr Modeller kisiyeDar{.kisiAralik = 40 + sapma, .yuvarlanan = 10 + sapma, .sifirTusu = -1, .kisiEnter = 100 + sapma};
// A scanner's bounds loosened by the jitter (and the reach before it).
constexpr Modeller okuyucuyaGenis{.okuyucuAralik = 35 + sapma,
                                  .duraklama = 300 + sapma,
                                  .okuyucuEnter = 100 + sapma,
                                  .uzanma = 150 - sapma};

bool enterli(const daktilo::Kosu& k)
{
    return k.sonek == daktilo::Sonek::enter || k.sonek == daktilo::Sonek::tusEnter;
}

// Whether a scanner can send keys [bas, end) of `k` as one code ended by
// `k`'s suffix.
bool okuyucuKeser(const Modeller& m, const daktilo::Kosu& k, qsizetype bas = 0)
{
    const qsizetype n = k.tuslar.size() - bas;
    if (n < 2 || n > 20 || (enterli(k) && k.sonekAraligi > m.okuyucuEnter))
        return false;
    QList<qint64> araliklar;
    for (qsizetype i = bas; i < k.tuslar.size(); ++i) {
        if (!k.tuslar[i].c.isDigit())
            return false;
        if (i > bas)
            araliklar << k.tuslar[i].aralik;
    }
    // The longest gaps are the stalls; the rest are a scanner's keys.
    std::sort(araliklar.begin(), araliklar.end(), std::greater<>());
    for (qsizetype i = 0; i < araliklar.size(); ++i)
        if (araliklar[i] > (i < m.duraklamaSayisi ? m.duraklama : m.okuyucuAralik))
            return false;
    return true;
}

// Whether a scanner can have sent the run, whole or as its tail after a
// person's keys (or after another scan) and a reach.
bool okuyucuOlabilir(const Modeller& m, const daktilo::Kosu& k)
{
    if (okuyucuKeser(m, k))
        return true;
    for (qsizetype b = 1; b < k.tuslar.size(); ++b)
        if (k.tuslar[b].aralik >= m.uzanma && okuyucuKeser(m, k, b))
            return true;
    return false;
}

// Whether a person can type the run: every way of reading its gaps as
// distinct keys, rolled keys or the zeros of one keypad key is tried.
bool kisiOlabilir(const Modeller& m, const daktilo::Kosu& k)
{
    if (enterli(k) && k.sonekAraligi < m.kisiEnter)
        return false;
    const auto& t = k.tuslar;
    // i: the key to read next; arka: rolled gaps in a row so far; sifir:
    // zeros in the current press of the zeros key.
    std::function<bool(qsizetype, int, int)> oku = [&](qsizetype i, int arka, int sifir) -> bool {
        if (i >= t.size())
            return true;
        const qint64 g = t[i].aralik;
        if (t[i].c == u'0' && t[i - 1].c == u'0' && sifir >= 1 && sifir < 3 && g <= m.sifirTusu
            && oku(i + 1, arka, sifir + 1))
            return true;
        const int yeniSifir = t[i].c == u'0' ? 1 : 0;
        if (g >= m.kisiAralik)
            return oku(i + 1, 0, yeniSifir);
        return g >= m.yuvarlanan && arka < 2 && oku(i + 1, arka + 1, yeniSifir);
    };
    return t.isEmpty() || oku(1, 0, t.first().c == u'0' ? 1 : 0);
}

// --- typing drawn past every bound ------------------------------------------

// A scanner reading `kod`: keys 1–50 ms apart, up to two stalls of
// 15–315 ms, Return 0–150 ms late (or the keypad's Enter), Tab, or nothing.
daktilo::Kosu okutma(daktilo::Uretec& u, const QString& kod, std::optional<daktilo::Sonek> sonek = std::nullopt)
{
    using daktilo::Sonek;
    daktilo::Kosu k;
    for (qsizetype i = 0; i < kod.size(); ++i)
        k.tuslar.append({kod[i], i == 0 ? 2'000 : u.sayi(1, 35 + sapma), false});
    const int duraklama = kod.size() > 1 ? u.sayi(0, 2) : 0;
    for (int i = 0; i < duraklama; ++i)
        k.tuslar[u.sayi(1, int(kod.size()) - 1)].aralik = u.sayi(30 - sapma, 300 + sapma);
    k.sonek = sonek ? *sonek : std::array{Sonek::enter, Sonek::tusEnter, Sonek::tab, Sonek::yok}[u.sayi(0, 3)];
    k.sonekAraligi = enterli(k) ? u.sayi(0, 150) : u.sayi(0, 35 + sapma);
    return k;
}

// Two scans back to back: the first with no suffix, the second reached for
// 135 ms or more after it.
daktilo::Kosu ikiOkutma(daktilo::Uretec& u, const QString& ilk, const QString& ikinci)
{
    daktilo::Kosu k = okutma(u, ilk, daktilo::Sonek::yok);
    const daktilo::Kosu o = okutma(u, ikinci);
    k.tuslar += o.tuslar;
    k.tuslar[ilk.size()].aralik = u.sayi(150 - sapma, u.yazi(0.7) ? int(dinlenmeMs) - 1 : 1'500);
    k.sonek = o.sonek;
    k.sonekAraligi = o.sonekAraligi;
    return k;
}

// A person typing `metin`: distinct keys 25 ms or more apart (below the
// keys' rest), now and then rolled keys 0–55 ms apart (two in a row at
// most), a keypad's "00"/"000" key pressed 0–15 ms after any digit with its
// zeros 0–25 ms apart; Return from 30 ms after the last key.
daktilo::Kosu yazma(daktilo::Uretec& u, const QString& metin, daktilo::Sonek sonek)
{
    daktilo::Kosu k;
    int yuvarlanan = 0;
    for (qsizetype i = 0; i < metin.size();) {
        qsizetype sifir = 0;
        while (i + sifir < metin.size() && metin[i + sifir] == u'0' && sifir < 3)
            ++sifir;
        const qsizetype basilan = sifir >= 2 && u.yazi(0.5) ? u.sayi(2, int(sifir)) : 1;
        qint64 aralik = 1'000;
        if (i > 0) {
            if (basilan > 1 && u.yazi(0.5)) {
                aralik = u.sayi(0, 15);
            } else if (yuvarlanan < 2 && u.yazi(0.25)) {
                ++yuvarlanan;
                aralik = u.sayi(0, 40 + sapma);
            } else {
                yuvarlanan = 0;
                aralik = u.sayi(40 - sapma, u.yazi(0.7) ? 250 : int(dinlenmeMs - sapma));
            }
        }
        k.tuslar.append({metin[i], aralik, basilan > 1});
        for (qsizetype j = 1; j < basilan; ++j)
            k.tuslar.append({metin[i + j], u.sayi(0, 10 + sapma), true});
        i += basilan;
    }
    k.sonek = sonek;
    k.sonekAraligi = u.yazi(0.3) ? u.sayi(30, 100 + sapma) : u.sayi(100 - sapma, u.yazi(0.7) ? 400 : 1'500);
    return k;
}

QString tuslari(const daktilo::Kosu& k)
{
    QString s = k.metin() + u" /"_s;
    for (const daktilo::Tus& x : k.tuslar)
        s += u' ' + QString::number(x.aralik);
    return s + u" / "_s + QString::number(int(k.sonek)) + u' ' + QString::number(k.sonekAraligi);
}

} // namespace

// A barcode scanner types into whatever has the focus, a PIN box too, and
// real scanners and hands stray past the written models by a few
// milliseconds. Runs drawn past every bound of both models, into every PIN
// box, with a PIN of distinct digits and one a keypad's zeros key types:
// - a run no person can type (by the models loosened by that jitter) is
//   never a try: nobody is let in, no wrong PIN counted, the box given
//   back;
// - a run both could have typed is never a try either, and the line asks
//   for the PIN again;
// - his PIN typed as only a person types, however the edges move, goes
//   through.
// Runs inside the jitter between those are left to the program.
TEST_F(PinSiniriTest, ARunIntoAPinBoxIsTriedOnlyWhenOnlyAPersonCanHaveTypedIt)
{
    using namespace daktilo;
    const QString yeniden = u"PIN'i yeniden yazın"_s;
    for (const QString& pin : {u"2468"_s, u"20005"_s}) {
        SCOPED_TRACE(pin.toStdString());
        a.kullanicilar[1].pinAyarla(pin);
        for (const PinKutusu& k : kutular()) {
            SCOPED_TRACE(k.ad);
            const auto yeniKutu = [&] {
                kapat();
                d = DareStore::demo();
                d->ayarlar = &a;
                k.ac();
            };
            yeniKutu();
            Uretec u(20260314);
            Daktilo t;
            t.dinlenmeMs = dinlenmeMs;
            t.dinlendi = k.dinlen;
            int kisiOlamaz = 0, ikisi = 0, denenen = 0, sapmada = 0, kesinde = 0, sorulan = 0;
            for (int i = 0; i < 800; ++i) {
                Kosu kosu;
                if (i % 2 == 0) {
                    // Codes long and short, his PIN as a shelf code, a code
                    // that starts with his PIN, two codes back to back.
                    switch (u.sayi(0, 4)) {
                    case 0: kosu = okutma(u, u.kod()); break;
                    case 1: kosu = okutma(u, u.rakamlar(u.sayi(2, 6))); break;
                    case 2: kosu = okutma(u, pin); break;
                    case 3: kosu = okutma(u, pin + u.rakamlar(u.sayi(1, 12))); break;
                    default: kosu = ikiOkutma(u, u.rakamlar(u.sayi(2, 8)), u.kod()); break;
                    }
                } else {
                    // His PIN, Return after it (or, on the lock screen,
                    // nothing); now and then a fast typist, every key
                    // 5–55 ms after the one before.
                    kosu = yazma(u, pin, k.kendiDener && u.yazi(0.3) ? Sonek::yok : Sonek::enter);
                    if (u.yazi(0.2))
                        for (qsizetype j = 1; j < kosu.tuslar.size(); ++j)
                            kosu.tuslar[j].aralik = u.sayi(5, 40 + sapma);
                }
                const qsizetype n = kosu.tuslar.size();
                const bool kisiGenis = kisiOlabilir(kisiyeGenis, kosu);
                const bool kisiYazili = kisiOlabilir(yazili, kosu);
                const bool okuyucuYazili = okuyucuOlabilir(yazili, kosu);
                // The lock screen tries the PIN's keys at the last of them
                // when every one came far apart, before anything after them
                // is read: two short scans back to back, each stalling, can
                // come so. A zone of its own, not this test's.
                bool erken = k.kendiDener && n >= pin.size();
                for (qsizetype j = 1; j < pin.size() && erken; ++j)
                    erken = kosu.tuslar[j].aralik >= kesinAralik - sapma;
                if (erken && (okuyucuYazili || !kisiGenis)) {
                    ++kesinde;
                    continue;
                }
                const QString mesaj = k.mesaj();
                const int yanlis = k.yanlis();
                SCOPED_TRACE(i);
                SCOPED_TRACE(tuslari(kosu).toStdString());
                t.yaz(kosu, k.alan());
                QApplication::processEvents();
                if (!kisiGenis || (okuyucuYazili && kisiYazili)) {
                    // No try, and the box given back.
                    ++(kisiGenis ? ikisi : kisiOlamaz);
                    EXPECT_FALSE(k.gecti());
                    EXPECT_EQ(k.yanlis(), yanlis);
                    EXPECT_EQ(k.kutuda(), QString());
                    // Both could have typed it: the line says it waits for
                    // the PIN again.
                    if (kisiGenis && n <= enFazlaPinHanesi && mesaj != yeniden) {
                        ++sorulan;
                        EXPECT_EQ(k.mesaj(), yeniden);
                    }
                } else if (kosu.metin() == pin && kisiOlabilir(kisiyeDar, kosu)
                           && !okuyucuOlabilir(okuyucuyaGenis, kosu)) {
                    ++denenen;
                    EXPECT_TRUE(k.gecti());
                } else {
                    ++sapmada;
                }
                if (k.gecti() || k.yanlis() != yanlis || !k.kutuda().isEmpty())
                    yeniKutu();
            }
            // Each kind of run came often enough to say something (his PIN
            // with the zeros key is typed at a scanner's pace too, so fewer
            // of those are only a person's).
            EXPECT_GT(kisiOlamaz, 40);
            EXPECT_GT(ikisi, 30);
            EXPECT_GT(sorulan, 15);
            EXPECT_GT(denenen, 5);
            EXPECT_GT(sapmada, 200);
            EXPECT_LT(kesinde, 60);
        }
    }
}

// Return on an empty PIN box is no try in any box, five times over, nor
// after a scan with no suffix that the box took out: nobody is let in, no
// wrong PIN is counted, and the line asks for the PIN. The PIN typed then
// goes through.
TEST_F(PinSiniriTest, AnEmptyPinBoxConfirmsNothing)
{
    using daktilo::Sonek;
    for (const PinKutusu& k : kutular()) {
        SCOPED_TRACE(k.ad);
        kapat();
        d = DareStore::demo();
        d->ayarlar = &a;
        k.ac();
        daktilo::Daktilo t;
        t.dinlendi = k.dinlen;
        const auto enter = [&] {
            t.ilerle(1'000);
            t.tusGonder(Qt::Key_Return, u"\r"_s, false, k.alan());
        };
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            enter();
            EXPECT_FALSE(k.gecti());
            EXPECT_EQ(k.yanlis(), 0);
            if (k.bosMesaj) {
                EXPECT_EQ(k.mesaj(), QString::fromUtf8(k.bosMesaj));
            }
        }
        // The lock screen's own "Giriş" key as well.
        if (k.kendiDener)
            for (int i = 0; i < 5; ++i) {
                giris->tus(u"Giriş"_s);
                EXPECT_EQ(k.yanlis(), 0);
                EXPECT_EQ(k.mesaj(), QString::fromUtf8(k.bosMesaj));
            }
        t.yaz(u"8690001234567"_s, 5, Sonek::yok, -1, false, 0, k.alan());
        EXPECT_EQ(k.kutuda(), QString());
        enter();
        EXPECT_FALSE(k.gecti());
        EXPECT_EQ(k.yanlis(), 0);
        t.yaz(u"2468"_s, 150, Sonek::enter, 150, false, 0, k.alan());
        EXPECT_TRUE(k.gecti());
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
        EXPECT_EQ(g.pinIzi()->dinlenmeSaati()->interval(), dinlenmeMs);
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
