// The licence register on a set clock: the status texts and row colours at
// the edges of the warning fortnight, the filter and the entry dialog.

#include "goruntu_yardim.h"
#include "ui/gun_sonu_yardim.h"

#include "core/money/money.h"
#include "features/giderler/gun_secici.h"
#include "features/lisanslar/lisanslar_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace gun_sonu_test;
using namespace shell_test;

namespace {

void bekle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tuesday, 10 March 2026, in the evening.
const Tarih simdi = Tarih::yerel(2026, 3, 10, 21, 30);

YazilimLisansi lisans(const QString& id, const QString& ad, LisansTuru tur, std::optional<int> gunSonra)
{
    YazilimLisansi l;
    l.id = id;
    l.ad = ad;
    l.tur = tur;
    if (gunSonra)
        l.bitis = Tarih::yerel(2026, 3, 10).addDays(*gunSonra);
    return l;
}

class LisanslarEkrani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(simdi);
        a.paket = Paket::net;
        a.moduller[Modul::lisansTakibi] = true;
        a.moduller[Modul::oyunHesabi] = true;
        YazilimLisansi hesap = lisans(u"l4"_s, u"salon hesabı"_s, LisansTuru::steam, std::nullopt);
        hesap.hesap = u"salon_1"_s;
        hesap.ucret = 2500;
        a.lisanslar = {lisans(u"l1"_s, u"Windows 11"_s, LisansTuru::yazilim, 16),
                       lisans(u"l2"_s, u"Valorant"_s, LisansTuru::oyun, 0),
                       lisans(u"l3"_s, u"Ruhsat"_s, LisansTuru::belge, -1), hesap};
    }
    void TearDown() override
    {
        ekran.reset();
        saat::serbest();
    }

    LisanslarScreen* ac()
    {
        ekran = std::make_unique<LisanslarScreen>(a);
        ekran->resize(1400, 900);
        ekran->show();
        QApplication::setActiveWindow(ekran.get());
        bekle();
        return ekran.get();
    }

    template <typename T = QWidget>
    T* bul(const QString& ad) const
    {
        return ekran->findChild<T*>(ad);
    }

    AppSettings a;
    std::unique_ptr<LisanslarScreen> ekran;
};

TEST_F(LisanslarEkrani, StatusAndColoursAtTheEdgesOfTheFortnight)
{
    ac();
    ASSERT_NE(bul<QLabel>(u"uyari"_s), nullptr);
    EXPECT_EQ(bul<QLabel>(u"uyari"_s)->text(), u"2 lisansın süresi 15 gün içinde bitiyor ya da bitti."_s);
    // Expired first, then today, then 16 days, the one without end last.
    EXPECT_EQ(yazilar(bul(u"lisansTablosu"_s)),
              u"AD\nTÜR\nADET\nHESAP / NOT\nBİTİŞ\n"
              u"Ruhsat\nİzin belgesi / ruhsat\n–\n\nBitti (09.03.2026)\n"
              u"Valorant\nOyun\n1\n\nBugün bitiyor\n"
              u"Windows 11\nYazılım\n1\n\n26.03.2026 · 16 gün\n"
              u"salon hesabı\nOyun hesabı\n1\nsalon_1 · kiralık "_s
                  + money::formatTl(2500) + u"\nSüresiz"_s);
    const auto durumRengi = [this](const QString& id) {
        return bul(u"lisans_"_s + id)->findChild<QLabel*>(u"durum"_s)->palette().color(QPalette::WindowText);
    };
    // Expired: the one red, deepened until it reads on the row's red tint.
    const auto okunurKirmizi = [&](const QColor& c) {
        SCOPED_TRACE(c.name().toStdString());
        EXPECT_GT(c.red(), 2 * c.green());
        EXPECT_GT(c.red(), 2 * c.blue());
        EXPECT_GE(okunur_yazi::karsitlik(c.rgb(), renk().panel), 4.5);
    };
    okunurKirmizi(durumRengi(u"l3"_s));
    EXPECT_EQ(durumRengi(u"l2"_s), DareRenk::c(renk().uyari));
    EXPECT_EQ(durumRengi(u"l1"_s), DareRenk::c(renk().yazi));
    // And they are painted so, not only set.
    for (const QString& id : {u"l3"_s, u"l2"_s})
        EXPECT_TRUE(goruntu::boyandi(bul(u"lisans_"_s + id)->findChild<QLabel*>(u"durum"_s), durumRengi(id)))
            << id.toStdString();

    // With the module off the box goes; the rows keep their colours.
    a.moduller[Modul::lisansTakibi] = false;
    ekran->yenile();
    EXPECT_EQ(bul(u"uyari"_s), nullptr);
    okunurKirmizi(durumRengi(u"l3"_s));
}

TEST_F(LisanslarEkrani, FilterPresetsTheKindOfANewEntry)
{
    ac();
    EXPECT_EQ(bul<Secim>(u"filtre_tumu"_s)->etiket(), u"Tümü (4)"_s);
    EXPECT_EQ(bul<Secim>(u"filtre_steam"_s)->etiket(), u"Oyun hesabı (1)"_s);
    bul<Secim>(u"filtre_steam"_s)->click();
    bekle();
    EXPECT_EQ(ekran->filtre(), LisansTuru::steam);

    cevapla<LisansPenceresi>([](LisansPenceresi* p) {
        EXPECT_TRUE(p->findChild<Secim*>(u"tur_steam"_s)->secili());
        // A blank name is refused in place.
        p->kaydetDugmesi()->click();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->findChild<QLabel*>(u"hata"_s)->text(), u"Ad yaz."_s);
        yaz(p->findChild<MetinKutusu*>(u"ad"_s)->satirAlani(), u" salon hesabı 2 "_s);
        yaz(p->findChild<MetinKutusu*>(u"hesap"_s)->satirAlani(), u"salon_2"_s);
        // Past the bound: held at it.
        yaz(p->findChild<SayiKutusu*>(u"ucret"_s)->alan(), u"50000"_s);
        // The picker opens a year on; a picked day becomes the end date.
        cevapla<GunSecDialog>([](GunSecDialog* g) {
            EXPECT_EQ(g->secilen(), QDate(2027, 3, 10));
            g->takvim()->setSelectedDate(QDate(2026, 4, 1));
            g->tamamDugmesi()->click();
        });
        p->findChild<QPushButton*>(u"bitis"_s)->click();
        for (int i = 0; i < 50 && p->findChild<QPushButton*>(u"bitis"_s)->text().startsWith(u"Bitiş t"_s); ++i)
            bekle();
        EXPECT_EQ(p->findChild<QPushButton*>(u"bitis"_s)->text(), u"Bitiş: 01.04.2026"_s);
        p->kaydetDugmesi()->click();
    });
    bul<QPushButton>(u"lisansEkle"_s)->click();
    for (int i = 0; i < 100 && a.lisanslar.size() < 5; ++i)
        bekle();
    ASSERT_EQ(a.lisanslar.size(), 5);
    const YazilimLisansi& l = a.lisanslar.back();
    EXPECT_EQ(l.id, u"lis"_s + QString::number(simdi.us()));
    EXPECT_EQ(l.ad, u"salon hesabı 2"_s);
    EXPECT_EQ(l.tur, LisansTuru::steam);
    EXPECT_EQ(l.hesap, u"salon_2"_s);
    EXPECT_EQ(l.ucret, LisansPenceresi::enFazlaUcret);
    EXPECT_EQ(l.bitis, Tarih::yerel(2026, 4, 1));
    bekle();
    EXPECT_EQ(bul<Secim>(u"filtre_steam"_s)->etiket(), u"Oyun hesabı (2)"_s);

    // A kind with no entry shows the empty text.
    bul<Secim>(u"filtre_oyun"_s)->click();
    a.lisanslar.removeIf([](const YazilimLisansi& x) { return x.tur == LisansTuru::oyun; });
    ekran->yenile();
    EXPECT_TRUE(yazilar(bul(u"lisansTablosu"_s)).startsWith(u"Bu türde kayıt yok."_s));
}

TEST_F(LisanslarEkrani, KindSwitchClearsAccountAndFee)
{
    const YazilimLisansi hesap = a.lisanslar.back();
    {
        LisansPenceresi p(a, hesap, LisansTuru::oyun);
        p.show();
        p.findChild<Secim*>(u"tur_oyun"_s)->click();
        const YazilimLisansi l = p.kayit(simdi);
        EXPECT_EQ(l.id, u"l4"_s);
        EXPECT_EQ(l.tur, LisansTuru::oyun);
        EXPECT_EQ(l.hesap, QString());
        EXPECT_EQ(l.ucret, 0);
    }
    {
        LisansPenceresi p(a, hesap, LisansTuru::oyun);
        p.show();
        temizleVeYaz(p.findChild<SayiKutusu*>(u"kacPc"_s)->alan(), u"12"_s);
        p.findChild<Secim*>(u"tur_belge"_s)->click();
        EXPECT_EQ(p.findChild<SayiKutusu*>(u"kacPc"_s), nullptr);
        yaz(p.findChild<MetinKutusu*>(u"hesap"_s)->satirAlani(), u"-A7"_s);
        const YazilimLisansi l = p.kayit(simdi);
        EXPECT_EQ(l.adet, 1);
        EXPECT_EQ(l.hesap, u"salon_1-A7"_s);
        EXPECT_EQ(l.ucret, 0);
    }
}

TEST_F(LisanslarEkrani, FeeIsReadAsTurkishMoney)
{
    LisansPenceresi p(a, a.lisanslar.back(), LisansTuru::oyun);
    p.show();
    QLineEdit* ucret = p.findChild<SayiKutusu*>(u"ucret"_s)->alan();
    EXPECT_EQ(ucret->text(), u"25"_s);
    const std::pair<QString, qint64> durumlar[] = {
        {u"1.500"_s, 150000}, {u"25,50"_s, 2550}, {u""_s, 0}, {u"10.000,01"_s, LisansPenceresi::enFazlaUcret}};
    for (const auto& [yazi, kurus] : durumlar) {
        temizleVeYaz(ucret, yazi);
        EXPECT_EQ(p.kayit(simdi).ucret, kurus) << yazi.toStdString();
    }
    // Without the game-account module there is no fee field.
    a.moduller[Modul::oyunHesabi] = false;
    LisansPenceresi q(a, a.lisanslar.back(), LisansTuru::oyun);
    EXPECT_EQ(q.findChild<SayiKutusu*>(u"ucret"_s), nullptr);
}

// Without a mouse: Tab from the add button walks the rows in the order they
// are shown, and Space on a row opens that entry for editing.
TEST_F(LisanslarEkrani, RowsAreReachedAndOpenedFromTheKeyboard)
{
    ac();
    QWidget* ekle = bul(u"lisansEkle"_s);
    ekle->setFocus();
    QStringList sira;
    for (int i = 0; i < 20 && sira.size() < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString ad = QApplication::focusWidget()->objectName();
        if (ad.startsWith(u"lisans_"_s))
            sira << ad;
    }
    EXPECT_EQ(sira, (QStringList{u"lisans_l3"_s, u"lisans_l2"_s, u"lisans_l1"_s, u"lisans_l4"_s}));
    for (const QString& id : {u"l3"_s, u"l4"_s}) {
        SCOPED_TRACE(id.toStdString());
        QWidget* satir = bul(u"lisans_"_s + id);
        // Back from the last dialog, the window is the active one again.
        QApplication::setActiveWindow(ekran.get());
        satir->setFocus();
        ASSERT_TRUE(satir->hasFocus());
        // Shared: the answer may still be waiting when a failed run ends.
        auto acilan = std::make_shared<QString>();
        cevapla<LisansPenceresi>([acilan](LisansPenceresi* p) {
            *acilan = p->kayit(simdi).id;
            p->reject();
        });
        QTest::keyClick(satir, Qt::Key_Space);
        for (int i = 0; i < 20 && acilan->isEmpty(); ++i)
            bekle();
        EXPECT_EQ(*acilan, id);
    }
}

// An empty table says why it is empty and names the add button as it reads.
TEST_F(LisanslarEkrani, AnEmptyTableSaysWhyAndNamesTheAddButton)
{
    const QString dugme = u"\"+ Lisans / belge ekle\" ile ekleyebilirsin."_s;
    struct Durum {
        bool kayitVar;
        const char* filtre;
        QString yazi;
    };
    const Durum durumlar[]{
        {true, "filtre_oyun", u"Bu türde kayıt yok. "_s + dugme},
        {false, "filtre_tumu", u"Henüz lisans yok. "_s + dugme},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.filtre);
        if (c.kayitVar)
            a.lisanslar.removeIf([](const YazilimLisansi& l) { return l.tur == LisansTuru::oyun; });
        else
            a.lisanslar.clear();
        ac();
        bul<Secim>(QString::fromLatin1(c.filtre))->click();
        bekle();
        ASSERT_NE(bul<QLabel>(u"bosTablo"_s), nullptr);
        EXPECT_EQ(bul<QLabel>(u"bosTablo"_s)->text(), c.yazi);
        EXPECT_TRUE(c.yazi.contains(u'"' + bul<QPushButton>(u"lisansEkle"_s)->text() + u'"'));
    }
}

TEST_F(LisanslarEkrani, DeletingAsksFirst)
{
    ac();
    for (const bool evet : {false, true}) {
        cevapla<LisansPenceresi>([evet](LisansPenceresi* p) {
            onayla(evet);
            p->silDugmesi()->click();
        });
        tikla(bul(u"lisans_l2"_s));
        for (int i = 0; i < 20; ++i)
            bekle();
        EXPECT_EQ(a.lisanslar.size(), evet ? 3 : 4);
    }
}

// The shell drops the screen while an entry's dialog is open (a forced
// deferred delete): the dialog, held by the window, stays whole, and what
// is saved in it afterwards is dropped.
TEST_F(LisanslarEkrani, AnEntrySavedAfterTheScreenWentIsDropped)
{
    QWidget pencere;
    pencere.resize(1400, 900);
    auto* duzen = new QVBoxLayout(&pencere);
    QPointer<LisanslarScreen> g = new LisanslarScreen(a);
    duzen->addWidget(g);
    pencere.show();
    bekle();
    bool kaldi = false;
    cevapla<LisansPenceresi>([&](LisansPenceresi* p) {
        g->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kaldi = g.isNull() && p->isVisible();
        temizleVeYaz(p->findChild<MetinKutusu*>(u"ad"_s)->satirAlani(), u"Windows 12"_s);
        p->kaydetDugmesi()->click();
    });
    tikla(g->findChild<QWidget*>(u"lisans_l1"_s));
    for (int i = 0; i < 20; ++i)
        bekle();
    EXPECT_TRUE(kaldi);
    ASSERT_EQ(a.lisanslar.size(), 4);
    EXPECT_EQ(a.lisanslar[0].ad, u"Windows 11"_s);
}

class LisanslarGoruntu : public LisanslarEkrani, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        LisanslarEkrani::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    }
    void TearDown() override
    {
        LisanslarEkrani::TearDown();
        Tema::sifirla();
    }
    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"lisanslar_"_s + ad, GetParam(), boyut);
    }
};

TEST_P(LisanslarGoruntu, EkranVePencere)
{
    YazilimLisansi uzun = lisans(u"l5"_s, u"Microsoft Office 2021 Ev ve İş Paketi (salon bilgisayarları)"_s,
                                 LisansTuru::yazilim, 40);
    uzun.adet = 12;
    uzun.not_ = u"Faturası muhasebede; yenilemede bayiye haber ver"_s;
    a.lisanslar.append(uzun);
    ac();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        ciz(ekran.get(), u"ekran_"_s + QString::number(boyut.width()), boyut);
    // A tinted row with the keyboard's focus: its ring must show.
    bul(u"lisans_l2"_s)->setFocus();
    ciz(ekran.get(), u"ekran_odak"_s, QSize(1024, 640));
    LisansPenceresi hesap(a, a.lisanslar[3], LisansTuru::oyun, ekran.get());
    hesap.bitisAyarla(QDate(2026, 12, 31));
    ciz(&hesap, u"pencere_hesap"_s);
    LisansPenceresi belge(a, std::nullopt, LisansTuru::belge, ekran.get());
    ciz(&belge, u"pencere_belge"_s);
    GunSecDialog gun(ekran.get(), QDate(2027, 3, 10), QDate(2020, 1, 1), QDate(2100, 1, 1));
    ciz(&gun, u"takvim"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, LisanslarGoruntu, ::testing::Bool());

} // namespace
