// The billiard section of the open-session dialog: the presets and the
// target by table kind and scoring mode, the player rows, linking a row to
// a customer, who pays, and the match, the price per person and the
// session's customer that the opening takes from them.

#include "sure_ac_yardim.h"

#include "features/dare/bilardo_bolumu.h"
#include "features/shell/metin_kutusu.h"

#include <QListWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace sure_ac_test;

namespace {

class SureAcBilardo : public SureAcTest
{
protected:
    static QStringList satirlar(const SureAcDialog& p)
    {
        QStringList l;
        for (const BilardoSatiri& s : p.durum().bilardo.oyuncular)
            l << s.ad + (s.musteriId ? u"@"_s + *s.musteriId : QString());
        return l;
    }
    static QStringList adAlanlari(const SureAcDialog& p)
    {
        QStringList l;
        for (const MetinKutusu* m : p.govde()->findChildren<MetinKutusu*>(u"oyuncuAdi"_s))
            l << m->metin();
        return l;
    }
    static int cikarilabilir(const SureAcDialog& p)
    {
        int n = 0;
        for (const QToolButton* b : p.govde()->findChildren<QToolButton*>())
            if (b->objectName().startsWith(u"oyuncuCikar-"_s) && b->isEnabled())
                ++n;
        return n;
    }
    // Picks the customer at the given place of the list with the keyboard.
    static void musteriSec(const SureAcDialog& p, int satir, int sira)
    {
        QTimer::singleShot(0, [sira] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            auto* liste = w->findChild<QListWidget*>(u"musteriListesiSatirlari"_s);
            ASSERT_NE(liste, nullptr);
            liste->setFocus();
            liste->setCurrentRow(sira);
            QTest::keyClick(liste, Qt::Key_Return);
        });
        tikla(p, u"musteriSec-"_s + QString::number(satir));
    }
    void musteriler()
    {
        for (const auto& [id, ad, tel] : {std::tuple{"m1", "Zeynep Ak", "0532 111 22 33"},
                                          std::tuple{"m2", "Ali Veli", ""}, std::tuple{"m3", "Cem Su", ""}}) {
            Musteri m;
            m.id = q(id);
            m.ad = q(ad);
            m.telefon = q(tel);
            d->musteriler.ekle(m);
        }
    }
};

} // namespace

TEST_F(SureAcBilardo, PresetsHeadingsAndUnits)
{
    struct Vaka
    {
        const char* masa;
        const char* secim; // a preset chip to choose first, or nullptr
        const char* oyun;
        int hedef;
        const char* baslik;
        const char* birim;
    };
    const QList<Vaka> vakalar{
        {"b2", nullptr, "Snooker", 3, "Kaç frame alan kazanır", "frame"},
        {"b3", nullptr, "Amerikan (serbest)", 8, "Hedef puan", "puan"},
        {"b4", nullptr, "3 Bant", 30, "Hedef sayı", "sayı"},
        {"b1", nullptr, "8 Top", 5, "Kaç frame alan kazanır", "frame"},
        {"b1", "oyun-7", "15 Top Rotasyon", 61, "Hedef puan", "puan"},
        {"b1", "oyun-10", "Cutthroat", 3, "Her oyuncuya kaç can", "can"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(std::string(v.masa) + " " + v.oyun);
        auto p = dialog(v.masa);
        if (v.secim)
            tikla(*p, q(v.secim));
        ASSERT_TRUE(p->durum().bilardo.oyun);
        EXPECT_EQ(p->durum().bilardo.oyun->ad, q(v.oyun));
        EXPECT_EQ(yazi(*p, u"hedef"_s), QString::number(v.hedef));
        EXPECT_EQ(yazi(*p, u"hedefBirimi"_s), q(v.birim));
        QStringList basliklar;
        for (const Baslik* b : p->govde()->findChildren<Baslik*>())
            basliklar << b->text();
        EXPECT_TRUE(basliklar.contains(q(v.baslik).toUpper())) << basliklar.join(u'|').toStdString();
        EXPECT_TRUE(basliklar.contains(u"OYUNCULAR"_s));
        EXPECT_NE(cip(*p, u"ucret-2"_s), nullptr);
    }

    // A table without presets: time only, counted as persons, no loser-pays.
    auto p = dialog("b5");
    EXPECT_FALSE(p->durum().bilardo.oyun);
    EXPECT_EQ(bul(*p, u"oyun-skorsuz"_s), nullptr);
    EXPECT_EQ(bul(*p, u"hedef"_s), nullptr);
    EXPECT_EQ(cip(*p, u"ucret-2"_s), nullptr);
    QStringList basliklar;
    for (const Baslik* b : p->govde()->findChildren<Baslik*>())
        basliklar << b->text();
    EXPECT_TRUE(basliklar.contains(u"KIŞI SAYISI"_s) || basliklar.contains(u"KİŞİ SAYISI"_s))
        << basliklar.join(u'|').toStdString();
    p->acDugmesi()->click();
    ASSERT_NE(oturum("b5"), nullptr);
    EXPECT_FALSE(oturum("b5")->bilardo);
}

TEST_F(SureAcBilardo, TargetAndRows)
{
    auto p = dialog("b1");
    // The target goes down to 1 and no further, and up without a limit.
    for (int i = 0; i < 6; ++i)
        if (bul(*p, u"hedefEksi"_s)->isEnabled())
            tikla(*p, u"hedefEksi"_s);
    EXPECT_EQ(p->durum().bilardo.hedef, 1);
    EXPECT_FALSE(bul(*p, u"hedefEksi"_s)->isEnabled());
    for (int i = 0; i < 120; ++i)
        QTest::mouseClick(bul(*p, u"hedefArti"_s), Qt::LeftButton);
    EXPECT_EQ(yazi(*p, u"hedef"_s), u"121"_s);

    // Cutthroat with two rows adds a third; rows go only beyond three.
    tikla(*p, u"oyun-10"_s);
    EXPECT_EQ(p->durum().bilardo.oyuncular.size(), 3);
    EXPECT_EQ(yazi(*p, u"kisiSayisi"_s), u"3 kişi"_s);
    EXPECT_EQ(cikarilabilir(*p), 0);
    tikla(*p, u"oyuncuEkle"_s);
    EXPECT_EQ(cikarilabilir(*p), 4);
    // Time only keeps the rows, and one can go down to a single row.
    tikla(*p, u"oyun-skorsuz"_s);
    EXPECT_EQ(p->durum().bilardo.oyuncular.size(), 4);
    for (int i = 0; i < 3; ++i)
        tikla(*p, u"oyuncuCikar-0"_s);
    EXPECT_EQ(p->durum().bilardo.oyuncular.size(), 1);
    EXPECT_EQ(cikarilabilir(*p), 0);
    // Cutthroat with one row adds one, giving two.
    tikla(*p, u"oyun-10"_s);
    EXPECT_EQ(p->durum().bilardo.oyuncular.size(), 2);

    // A request for 20 persons gives 12 rows and no more.
    auto p2 = dialog("b1", {.kisi = 20});
    EXPECT_EQ(p2->durum().bilardo.oyuncular.size(), 12);
    EXPECT_FALSE(bul(*p2, u"oyuncuEkle"_s)->isEnabled());
    EXPECT_EQ(p2->degerler().config.controllers, 12);
}

TEST_F(SureAcBilardo, CustomersOfTheRows)
{
    musteriler();
    auto p = dialog("b1");
    // The list is sorted by name, the phone beside it.
    QStringList liste;
    QTimer::singleShot(0, [&] {
        auto* l = QApplication::activeModalWidget()->findChild<QListWidget*>(u"musteriListesiSatirlari"_s);
        for (int i = 0; i < l->count(); ++i)
            liste << l->item(i)->text();
        QApplication::activeModalWidget()->close();
    });
    tikla(*p, u"musteriSec-0"_s);
    EXPECT_EQ(liste, (QStringList{u"Ali Veli"_s, u"Cem Su"_s, u"Zeynep Ak · 0532 111 22 33"_s}));
    EXPECT_EQ(satirlar(*p), (QStringList{QString(), QString()}));

    musteriSec(*p, 0, 2);
    musteriSec(*p, 1, 1);
    EXPECT_EQ(satirlar(*p), (QStringList{u"Zeynep Ak@m1"_s, u"Cem Su@m3"_s}));
    // Removing the first row leaves the second's name and link in the first field.
    tikla(*p, u"oyuncuCikar-0"_s);
    EXPECT_EQ(adAlanlari(*p), QStringList{u"Cem Su"_s});
    EXPECT_EQ(satirlar(*p), QStringList{u"Cem Su@m3"_s});
    const auto* ad = p->govde()->findChild<MetinKutusu*>(u"oyuncuAdi"_s);
    ASSERT_NE(ad, nullptr);
    QStringList etiketler;
    for (const QLabel* l : ad->findChildren<QLabel*>())
        etiketler << l->text();
    EXPECT_TRUE(etiketler.contains(u"Oyuncu 1 · müşteri"_s)) << etiketler.join(u'|').toStdString();
    // Typing replaces the name and keeps the link.
    auto* alan = ad->satirAlani();
    alan->selectAll();
    QTest::keyClicks(alan, u"Cem"_s);
    EXPECT_EQ(satirlar(*p), QStringList{u"Cem@m3"_s});

    // An empty list: a notice, no change.
    d->musteriler.removeIf([](const Musteri&) { return true; });
    tikla(*p, u"musteriSec-0"_s);
    EXPECT_EQ(BildirimKutusu::pencereninki(p.get())->gorunen(),
              u"Müşteri listesi boş. Müşteriler ekranından ekleyebilirsin."_s);
}

TEST_F(SureAcBilardo, OpeningTakesTheMatchAndThePerPersonPrice)
{
    musteriler();
    auto p = dialog("b1");
    tikla(*p, u"oyun-1"_s); // 9 Top, 7 frames
    tikla(*p, u"oyuncuEkle"_s);
    musteriSec(*p, 0, 2);
    auto* ikinci = p->govde()->findChild<QLineEdit*>(u"oy1-1"_s);
    ASSERT_NE(ikinci, nullptr);
    QTest::keyClicks(ikinci, u"  Ali  "_s);
    tikla(*p, u"ucret-1"_s);
    EXPECT_EQ(secili(*p, u"ucret-"_s), QStringList{u"ucret-1"_s});
    EXPECT_TRUE(p->degerler().config.kisiBasi);
    EXPECT_EQ(p->degerler().config.controllers, 3);
    p->acDugmesi()->click();

    const Session* s = oturum("b1");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->config()->kisiBasi);
    EXPECT_EQ(s->config()->controllers, 3);
    EXPECT_EQ(s->musteriId, u"m1"_s);
    ASSERT_TRUE(s->bilardo);
    EXPECT_EQ(s->bilardo->oyun.ad, u"9 Top"_s);
    EXPECT_EQ(s->bilardo->hedef, 7);
    EXPECT_EQ(s->bilardo->ucret, BilardoUcret::kisiBasi);
    QStringList oyuncular;
    for (const BilardoOyuncu& o : s->bilardo->oyuncular)
        oyuncular << o.ad + u"/"_s + o.musteriId;
    EXPECT_EQ(oyuncular, (QStringList{u"Zeynep Ak/m1"_s, u"Ali/"_s, u"Oyuncu 3/"_s}));
    EXPECT_EQ(s->bilardo->oyuncular[0].istaka, 1);
}

TEST_F(SureAcBilardo, LoserPaysKeepsTheFirstPlayerOffTheSession)
{
    musteriler();
    struct Vaka
    {
        const char* masa;
        QStringList secimler;
        std::optional<QString> musteri;
        bool kisiBasi;
        bool mac;
    };
    const QList<Vaka> vakalar{
        {"b1", {u"ucret-2"_s}, std::nullopt, false, true},
        {"b2", {u"ucret-0"_s}, u"m2"_s, false, true},
        {"b3", {u"ucret-1"_s}, u"m2"_s, true, true},
        // Time only after "Kaybeden öder": no fee chip marked, still the loser's.
        {"b4", {u"ucret-2"_s, u"oyun-skorsuz"_s}, std::nullopt, false, false},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.masa);
        auto p = dialog(v.masa);
        musteriSec(*p, 0, 0);
        for (const QString& s : v.secimler)
            tikla(*p, s);
        if (!v.mac) {
            EXPECT_TRUE(secili(*p, u"ucret-"_s).isEmpty());
        }
        p->acDugmesi()->click();
        const Session* s = oturum(v.masa);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->musteriId, v.musteri);
        EXPECT_EQ(s->config()->kisiBasi, v.kisiBasi);
        EXPECT_EQ(bool(s->bilardo), v.mac);
    }

    // A member request: the member is the first player; a waiting guest's
    // wished game is chosen when the kind has it.
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 3, {.oyunTercih = u"10 Kırmızı"_s});
    auto p = dialog("b2", {.bekleyenId = b.id, .musteriId = u"m3"_s});
    EXPECT_EQ(satirlar(*p), (QStringList{u"Cem Su@m3"_s, QString(), QString()}));
    EXPECT_EQ(p->durum().bilardo.oyun->ad, u"10 Kırmızı"_s);
}
