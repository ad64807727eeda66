// The approval gate: who answers at once, who may approve in the dialog,
// and the PIN and phone paths of the dialog.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/onay_islemleri.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "ui/daktilo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Kullanici kullanici(const QString& id, const QString& ad, Rol rol, QList<Yetki> yetkiler, const QString& pin,
                    bool aktif = true)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.aktif = aktif;
    k.pinAyarla(pin);
    return k;
}

class OnayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        d = DareStore::demo();
        d->ayarlar = &a;
        a.kullanicilar = {
            kullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
            kullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::ikram}, u"2468"_s),
            kullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, u"1357"_s),
            kullanici(u"u4"_s, u"Mert"_s, Rol::mudur, {Yetki::indirim}, u"9753"_s),
            kullanici(u"u5"_s, u"Ece"_s, Rol::yonetici, {}, u"5555"_s, false),
            kullanici(u"u6"_s, u"Oya"_s, Rol::yonetici, {}, QString()),
        };
        a.secili = a.kullanicilar[2]; // Selim, no rights
        a.kilitli = false;
    }
    QStringList adlar(const QList<Kullanici>& l)
    {
        QStringList s;
        for (const Kullanici& k : l)
            s << k.ad;
        return s;
    }
    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(OnayTest, DecisionsThatNeedNoDialog)
{
    using onay_penceresi::hemenOnay;
    // Nobody logged in, or no settings: the acting person.
    EXPECT_EQ(hemenOnay(nullptr, *d, Yetki::ikram, {}, false), d->cashier());
    AppSettings bos;
    bos.kullanicilar.clear();
    bos.secili = Kullanici{};
    EXPECT_EQ(hemenOnay(&bos, *d, Yetki::ikram, {}, false), d->cashier());

    a.secili = a.kullanicilar[1]; // Kerem holds ikram
    EXPECT_EQ(hemenOnay(&a, *d, Yetki::ikram, {}, false), u"Kerem");
    EXPECT_EQ(hemenOnay(&a, *d, Yetki::indirim, {}, false), std::nullopt);
    // With a reason his own right is not enough.
    EXPECT_EQ(hemenOnay(&a, *d, Yetki::ikram, u"Limit aşıldı."_s, true), std::nullopt);
    a.secili = a.kullanicilar[0];
    EXPECT_EQ(hemenOnay(&a, *d, Yetki::ikram, u"Limit aşıldı."_s, true), u"Deniz");
}

TEST_F(OnayTest, EligibleApprovers)
{
    using onay_penceresi::yetkililer;
    // Active, not the logged-in user, manager or holding the right.
    EXPECT_EQ(adlar(yetkililer(a, Yetki::indirim, false)), (QStringList{u"Deniz"_s, u"Mert"_s, u"Oya"_s}));
    EXPECT_EQ(adlar(yetkililer(a, Yetki::ikram, false)), (QStringList{u"Deniz"_s, u"Kerem"_s, u"Oya"_s}));
    // Manager required: a mudur with the right is not offered.
    EXPECT_EQ(adlar(yetkililer(a, Yetki::indirim, true)), (QStringList{u"Deniz"_s, u"Oya"_s}));
    a.secili = a.kullanicilar[0];
    EXPECT_EQ(adlar(yetkililer(a, Yetki::indirim, true)), (QStringList{u"Oya"_s}));
}

TEST_F(OnayTest, PinApprovalMessagesAndResult)
{
    OnayPenceresi p(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
    p.show();
    ASSERT_EQ(p.cipler().size(), 3);
    EXPECT_FALSE(p.seciliOnayci());
    EXPECT_EQ(p.pinAlani()->placeholderText(), u"PIN");
    EXPECT_FALSE(p.telefonDugmesi()->isVisible()); // no cloud account
    p.onaylaDugmesi()->click();
    EXPECT_EQ(p.mesaj(), u"Onaylayacak kişiyi seç.");

    p.cipler()[2]->click(); // Oya, no PIN
    EXPECT_EQ(p.pinAlani()->placeholderText(), u"Oya PIN");
    p.onaylaDugmesi()->click();
    EXPECT_EQ(p.mesaj(), u"Oya için PIN tanımlı değil; önce Kullanıcılar ekranından PIN ver.");

    p.cipler()[1]->click(); // Mert
    const PinAnahtari mert{PinKaynagi::onayPenceresi, a.kullanicilar[3].anahtar()};
    p.onaylaDugmesi()->click(); // an empty box is no try
    EXPECT_EQ(p.mesaj(), u"PIN'i yazın");
    EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(mert), 0);
    p.pinAlani()->setText(u"1111"_s);
    p.onaylaDugmesi()->click();
    EXPECT_EQ(p.mesaj(), u"Mert için PIN yanlış.");
    EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(mert), 1);
    EXPECT_EQ(p.pinAlani()->text(), u"1111");
    EXPECT_TRUE(p.isVisible());

    p.pinAlani()->setText(u"9753"_s);
    p.onaylaDugmesi()->click();
    EXPECT_EQ(p.sonuc(), u"Mert");
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

// A wrong PIN typed at the counter is judged and stands selected: the next
// PIN typed replaces it, whether the wrong one went by Return or by
// "Onayla", and the right one then approves.
TEST_F(OnayTest, TheNextPinTypedReplacesAWrongOne)
{
    struct Vaka
    {
        const char* ad;
        QStringList yanlislar; // typed and sent one after the other
        bool dugmeyle;         // sent by "Onayla" rather than by Return
    };
    const QList<Vaka> vakalar{
        {"one wrong by Return", {u"1111"_s}, false},
        {"one wrong by the button", {u"1111"_s}, true},
        {"a short one, then a long one", {u"1"_s, u"975"_s}, false},
        {"the right one's start", {u"97"_s}, true},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        OnayPenceresi p(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
        p.show();
        QApplication::setActiveWindow(&p);
        p.cipler()[1]->click(); // Mert
        p.pinAlani()->setFocus();
        QCoreApplication::processEvents();
        // Keys stamped at a person's pace: a scanner's are no PIN.
        daktilo::Daktilo t;
        const auto elle = [&t](const QString& metin) { t.yaz(metin, 150, daktilo::Sonek::yok); };
        const auto gonder = [&] {
            if (v.dugmeyle) {
                p.onaylaDugmesi()->click();
            } else {
                t.ilerle(150);
                t.tusGonder(Qt::Key_Return, u"\r"_s);
            }
            QCoreApplication::processEvents();
        };
        // Each wrong one is one try, by Return too (the box's Return must
        // not reach the default button as well).
        const PinAnahtari mert{PinKaynagi::onayPenceresi, a.kullanicilar[3].anahtar()};
        int yanlis = 0;
        for (const QString& y : v.yanlislar) {
            elle(y);
            gonder();
            EXPECT_EQ(p.mesaj(), u"Mert için PIN yanlış.");
            EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(mert), ++yanlis);
            EXPECT_TRUE(p.isVisible());
        }
        elle(u"9753"_s);
        EXPECT_EQ(p.pinAlani()->text(), u"9753");
        t.ilerle(150);
        t.tusGonder(Qt::Key_Return, u"\r"_s);
        EXPECT_EQ(p.sonuc(), u"Mert");
        EXPECT_EQ(p.result(), QDialog::Accepted);
    }
}

TEST_F(OnayTest, OneApproverIsPreselectedAndNoneMeansNoApproveButton)
{
    a.secili = a.kullanicilar[0];
    OnayPenceresi tek(*d, a, Yetki::indirim, u"x"_s, u"Limit aşıldı."_s, true);
    ASSERT_TRUE(tek.seciliOnayci());
    EXPECT_EQ(tek.seciliOnayci()->ad, u"Oya");
    EXPECT_EQ(tek.pinAlani()->placeholderText(), u"Oya PIN");

    a.kullanicilar.removeLast();
    OnayPenceresi hic(*d, a, Yetki::indirim, u"x"_s, u"Limit aşıldı."_s, true);
    EXPECT_EQ(hic.onaylaDugmesi(), nullptr);
    EXPECT_EQ(hic.pinAlani(), nullptr);
    hic.show();
    hic.vazgecDugmesi()->click();
    EXPECT_EQ(hic.sonuc(), std::nullopt);
    EXPECT_EQ(hic.result(), QDialog::Rejected);
}

// The owner's phone is offered by the cloud sign-in of the settings the gate
// is opened with: two registers' settings in one process each answer for
// their own run, and settings without an answer have no account.
TEST_F(OnayTest, ThePhoneFollowsTheCloudSignInOfItsOwnSettings)
{
    AppSettings baska;
    baska.kullanicilar = a.kullanicilar;
    baska.secili = a.secili;
    baska.kilitli = false;
    for (AppSettings* ayar : {&a, &baska})
        ayar->modulDegistir(Modul::yoneticiUygulamasi, true);
    bool girisli = true;
    a.bulutGirisi = [&girisli] { return girisli; };
    EXPECT_TRUE(onay_penceresi::telefonVar(a));
    EXPECT_FALSE(onay_penceresi::telefonVar(baska));
    {
        OnayPenceresi bizim(*d, a, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
        OnayPenceresi onlarin(*d, baska, Yetki::indirim, u"PS 1 hesabına indirim"_s, std::nullopt, false);
        bizim.show();
        onlarin.show();
        EXPECT_TRUE(bizim.telefonDugmesi()->isVisible());
        EXPECT_FALSE(onlarin.telefonDugmesi()->isVisible());
    }
    // The answer is asked each time; signed out, or the module off: no phone.
    girisli = false;
    EXPECT_FALSE(onay_penceresi::telefonVar(a));
    girisli = true;
    a.modulDegistir(Modul::yoneticiUygulamasi, false);
    EXPECT_FALSE(onay_penceresi::telefonVar(a));
}

TEST_F(OnayTest, PhoneAnswersReachTheDialogThroughTheStore)
{
    OnayPenceresi p(*d, a, Yetki::indirim, u"PS 2 hesabına indirim"_s, std::nullopt, false);
    p.show();
    p.telefonaGonder();
    ASSERT_TRUE(p.bekleyenIstek());
    const QString ilk = *p.bekleyenIstek();
    EXPECT_EQ(d->onayIstekleri.find(ilk)->durum, u"bekliyor");

    ASSERT_FALSE(OnayIslemleri::onayCevapla(*d, ilk, false, u"Patron"_s));
    EXPECT_FALSE(p.bekleyenIstek());
    EXPECT_EQ(p.mesaj(), u"Patron telefondan reddetti.");
    EXPECT_TRUE(p.isVisible());

    p.telefonaGonder();
    const QString ikinci = *p.bekleyenIstek();
    ASSERT_FALSE(OnayIslemleri::onayCevapla(*d, ikinci, true, u"Patron"_s));
    EXPECT_EQ(p.sonuc(), u"Patron (telefondan)");
}

TEST_F(OnayTest, PinApprovalWithdrawsThePendingPhoneRequest)
{
    OnayPenceresi p(*d, a, Yetki::indirim, u"x"_s, std::nullopt, false);
    p.show();
    p.telefonaGonder();
    const QString id = *p.bekleyenIstek();
    p.cipler()[0]->click();
    p.pinAlani()->setText(u"1234"_s);
    p.pinIleOnayla();
    EXPECT_EQ(p.sonuc(), u"Deniz");
    EXPECT_EQ(d->onayIstekleri.find(id)->durum, u"iptal");
    EXPECT_TRUE(OnayIslemleri::onayCevapla(*d, id, true, u"Patron"_s).has_value());
}

TEST_F(OnayTest, GateOpensTheDialogOnlyWhenNeeded)
{
    a.secili = a.kullanicilar[1];
    EXPECT_EQ(onay_penceresi::yetkiOnayi(nullptr, &a, u"ikram"_s, *d, Yetki::ikram), u"Kerem");

    // Without the right the dialog opens; an approver's PIN answers it.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->cipler()[0]->click();
        p->pinAlani()->setText(u"1234"_s);
        p->onaylaDugmesi()->click();
    });
    EXPECT_EQ(onay_penceresi::yetkiOnayi(nullptr, &a, u"indirim"_s, *d, Yetki::indirim), u"Deniz");

    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->reject();
    });
    EXPECT_EQ(onay_penceresi::yetkiOnayi(nullptr, &a, u"indirim"_s, *d, Yetki::indirim), std::nullopt);
}
