// The notebook: who sees which note and may change it, the note dialog's
// flags for a cashier and a manager, a cashier's note made a manager note,
// deleting with a confirmation, and results that come too late.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/not_islemleri.h"
#include "features/not_defteri/not_defteri_screen.h"
#include "features/not_defteri/not_penceresi.h"
#include "features/shell/ortak_dialoglar.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

DareNotu notu(const QString& id, const QString& metin, const QString& yazan, int saat_, bool yonetici = false,
              bool gorsun = false)
{
    DareNotu n;
    n.id = id;
    n.metin = metin;
    n.yazan = yazan;
    n.tarih = Tarih::yerel(2026, 3, 9, saat_, 0);
    n.yonetici = yonetici;
    n.kasiyerGorsun = gorsun;
    return n;
}

class NotDefteriTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->notlar.ekle(notu(u"n1"_s, u"Kola bitti"_s, u"Kerem"_s, 10));
        d->notlar.ekle(notu(u"n2"_s, u"Tuvalet kağıdı al"_s, u"Selim"_s, 11));
        d->notlar.ekle(notu(u"n3"_s, u"Kasa açığı konuşulacak"_s, u"Deniz"_s, 12, true, false));
        d->notlar.ekle(notu(u"n4"_s, u"Cuma toplantı"_s, u"Deniz"_s, 13, true, true));
    }
    NotDefteriScreen* ekranAc()
    {
        ekran = goster(new NotDefteriScreen(*d, a));
        return ekran;
    }
    NotKarti* kart(const QString& id) const
    {
        for (NotKarti* k : ekran->kartlar())
            if (k->notId() == id)
                return k;
        return nullptr;
    }
    // id, manager line, buttons: one text per card, newest first.
    QStringList kartlar() const
    {
        QStringList l;
        for (NotKarti* k : ekran->kartlar()) {
            auto* y = k->findChild<QLabel*>(u"yoneticiSatiri"_s);
            l << k->notId() + u" | "_s + (y ? y->text() : QString()) + u" | "_s
                     + (k->degistirDugmesi() ? u"D"_s : u"-"_s) + (k->silDugmesi() ? u"S"_s : u"-"_s);
        }
        return l;
    }
    const DareNotu* not_(const QString& id) const
    {
        for (const DareNotu& n : d->notlar)
            if (n.id == id)
                return &n;
        return nullptr;
    }
    NotDefteriScreen* ekran = nullptr;
};

} // namespace

TEST_F(NotDefteriTest, ACashierSeesHerOwnAndSharedNotes)
{
    girisYap(u"Kerem"_s);
    ekranAc();
    EXPECT_TRUE(yazilar(ekran).contains(u"Notlar yalnızca kasada görünür."_s));
    EXPECT_EQ(kartlar(), (QStringList{u"n4 | Yönetici notu | --"_s, u"n2 |  | --"_s, u"n1 |  | DS"_s}));
    EXPECT_EQ(yazilar(kart(u"n1"_s)), (QStringList{u"Kola bitti"_s, u"Kerem · 09.03 10:00"_s}));
}

TEST_F(NotDefteriTest, AManagerSeesEveryNoteAndWhoElseDoes)
{
    ekranAc();
    EXPECT_TRUE(yazilar(ekran).contains(
        u"Normal notlar yalnızca kasada görünür. Yönetici notları telefonda da görünür."_s));
    EXPECT_EQ(kartlar(), (QStringList{u"n4 | Yönetici notu · kasiyer görüyor | DS"_s,
                                      u"n3 | Yönetici notu · kasiyer görmüyor | DS"_s, u"n2 |  | DS"_s,
                                      u"n1 |  | DS"_s}));
    d->notlar.removeIf([](const DareNotu&) { return true; });
    Q_EMIT d->degisti();
    bekle();
    EXPECT_TRUE(kartlar().isEmpty());
    EXPECT_TRUE(yazilar(ekran).contains(u"Henüz not yok."_s));
}

TEST_F(NotDefteriTest, TheDialogsFlags)
{
    // A cashier: the text alone; a new note's flags are off, a changed
    // note's as stored.
    {
        NotPenceresi w(pencere.get(), std::nullopt, false);
        EXPECT_EQ(w.windowTitle(), u"Not ekle"_s);
        EXPECT_EQ(w.yoneticiKutusu(), nullptr);
        EXPECT_FALSE(w.kaydetDugmesi()->isEnabled());
        shell_test::yaz(w.metinAlani(), u"   "_s);
        EXPECT_FALSE(w.kaydetDugmesi()->isEnabled());
        shell_test::yaz(w.metinAlani(), u"Buz bitti "_s);
        w.kaydetDugmesi()->click();
        ASSERT_TRUE(w.sonuc().has_value());
        EXPECT_EQ(w.sonuc()->metin, u"   Buz bitti "_s);
        EXPECT_FALSE(w.sonuc()->yonetici);
        EXPECT_FALSE(w.sonuc()->kasiyerGorsun);
    }
    {
        NotPenceresi w(pencere.get(), *not_(u"n4"_s), false);
        w.kaydetDugmesi()->click();
        EXPECT_TRUE(w.sonuc()->yonetici);
        EXPECT_TRUE(w.sonuc()->kasiyerGorsun);
    }
    // A manager changing a shared manager note.
    NotPenceresi w(pencere.get(), *not_(u"n4"_s), true);
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Notu değiştir"_s);
    EXPECT_EQ(w.metinAlani()->toPlainText(), u"Cuma toplantı"_s);
    EXPECT_TRUE(w.yoneticiKutusu()->isChecked());
    EXPECT_TRUE(w.gorsunKutusu()->isChecked());
    EXPECT_TRUE(w.gorsunKutusu()->isEnabled());
    w.yoneticiKutusu()->click();
    EXPECT_FALSE(w.gorsunKutusu()->isChecked());
    EXPECT_FALSE(w.gorsunKutusu()->isEnabled());
    w.yoneticiKutusu()->click();
    EXPECT_FALSE(w.gorsunKutusu()->isChecked());
    EXPECT_TRUE(w.gorsunKutusu()->isEnabled());
    // At most 2000 characters, whatever is pasted.
    w.metinAlani()->selectAll();
    w.metinAlani()->insertPlainText(QString(2100, u'a'));
    EXPECT_EQ(w.metinAlani()->toPlainText().size(), NotPenceresi::enUzun);
    EXPECT_EQ(w.sayac()->text(), u"2000 / 2000"_s);
    // Enter makes a new line; it does not save.
    shell_test::tus(w.metinAlani(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    w.kaydetDugmesi()->click();
    EXPECT_TRUE(w.sonuc()->yonetici);
    EXPECT_FALSE(w.sonuc()->kasiyerGorsun);
}

TEST_F(NotDefteriTest, AManagerMakesACashiersNoteAManagerNote)
{
    ekranAc();
    auto duzenle = [this](std::function<void(NotPenceresi*)> f) {
        dialogda<NotPenceresi>([f](NotPenceresi* w) {
            f(w);
            w->kaydetDugmesi()->click();
        });
        kart(u"n1"_s)->degistirDugmesi()->click();
        bekle();
    };
    duzenle([](NotPenceresi* w) {
        w->yoneticiKutusu()->click();
        w->gorsunKutusu()->click();
    });
    EXPECT_TRUE(not_(u"n1"_s)->yonetici);
    EXPECT_TRUE(not_(u"n1"_s)->kasiyerGorsun);
    EXPECT_EQ(not_(u"n1"_s)->yazan, u"Kerem"_s);
    EXPECT_EQ(not_(u"n1"_s)->tarih, Tarih::yerel(2026, 3, 9, 10, 0));
    EXPECT_EQ(bildirimSayisi(u"yonetici_notu"_s), 1);
    // The same again: no second notice.
    duzenle([](NotPenceresi*) {});
    EXPECT_EQ(bildirimSayisi(u"yonetici_notu"_s), 1);
    EXPECT_EQ(kartlar().last(), u"n1 | Yönetici notu · kasiyer görüyor | DS"_s);
    // Unticked: a normal note again, shared flag cleared, nobody told.
    duzenle([](NotPenceresi* w) { w->yoneticiKutusu()->click(); });
    EXPECT_FALSE(not_(u"n1"_s)->yonetici);
    EXPECT_FALSE(not_(u"n1"_s)->kasiyerGorsun);
    EXPECT_EQ(bildirimSayisi(u"yonetici_notu"_s), 1);
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(NotDefteriTest, ACashierAddsANote)
{
    girisYap(u"Selim"_s);
    ekranAc();
    dialogda<NotPenceresi>([](NotPenceresi* w) {
        shell_test::yaz(w->metinAlani(), u"  Bardak kırıldı "_s);
        w->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->ekleDugmesi());
    bekle();
    const DareNotu& n = d->notlar.back();
    EXPECT_EQ(n.metin, u"Bardak kırıldı"_s);
    EXPECT_EQ(n.yazan, u"Selim"_s);
    EXPECT_FALSE(n.yonetici);
    EXPECT_EQ(bildirimSayisi(u"kasiyer_notu"_s), 1);
    EXPECT_EQ(kartlar().first(), n.id + u" |  | DS"_s);
}

TEST_F(NotDefteriTest, DeletingAsksFirstAndShowsARefusal)
{
    girisYap(u"Kerem"_s);
    ekranAc();
    dialogda<OnayDialog>([](OnayDialog* w) {
        EXPECT_TRUE(yazilar(w).contains(u"Bu not silinsin mi?"_s));
        EXPECT_EQ(w->evetDugmesi()->text(), u"Sil"_s);
        w->hayirDugmesi()->click();
    });
    kart(u"n1"_s)->silDugmesi()->click();
    bekle();
    EXPECT_NE(not_(u"n1"_s), nullptr);

    // Made a manager note from the owner's phone while the question is open.
    dialogda<OnayDialog>([this](OnayDialog* w) {
        for (qsizetype i = 0; i < d->notlar.size(); ++i)
            if (d->notlar[i].id == u"n1"_s)
                d->notlar.duzenle(i).yonetici = true;
        w->evetDugmesi()->click();
    });
    kart(u"n1"_s)->silDugmesi()->click();
    bekle();
    EXPECT_NE(not_(u"n1"_s), nullptr);
    EXPECT_EQ(bildirimler(), QStringList{u"Bu notu silme yetkin yok."_s});

    for (qsizetype i = 0; i < d->notlar.size(); ++i)
        if (d->notlar[i].id == u"n1"_s)
            d->notlar.duzenle(i).yonetici = false;
    Q_EMIT d->degisti();
    bekle();
    dialogda<OnayDialog>([](OnayDialog* w) { w->evetDugmesi()->click(); });
    kart(u"n1"_s)->silDugmesi()->click();
    bekle();
    EXPECT_EQ(not_(u"n1"_s), nullptr);
    EXPECT_EQ(kart(u"n1"_s), nullptr);
}

TEST_F(NotDefteriTest, ALateResultIsDropped)
{
    ekranAc();
    QPointer<NotDefteriScreen> g(ekran);
    const qsizetype once = d->notlar.size();
    dialogda<NotPenceresi>([this](NotPenceresi* w) {
        shell_test::yaz(w->metinAlani(), u"Geç kalan"_s);
        ekran->deleteLater();
        bekle();
        w->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->ekleDugmesi());
    bekle();
    EXPECT_TRUE(g.isNull());
    EXPECT_EQ(d->notlar.size(), once);
}
