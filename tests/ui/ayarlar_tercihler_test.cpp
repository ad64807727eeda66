// The venue's questionnaire: answers stored as typed or tapped, and the box
// that rebuilds the PS boxes from the hardware answers.

#include "ayarlar_yardim.h"
#include "shell_yardimci.h"

#include "core/saat.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/tercihler_bolumu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class AyarlarTercihler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 3, 14, 5));
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        a.tercihler.clear();
        ekran = std::make_unique<AyarlarScreen>(*d, a, AyarlarKaynaklari{});
        ekran->resize(1400, 900);
        ekran->show();
        ekran->bolumSec(1);
        dongu();
    }
    void TearDown() override { saat::serbest(); }

    TercihlerBolumu* b() const { return qobject_cast<TercihlerBolumu*>(ekran->bolum()); }
    void donanim()
    {
        b()->konuCipleri()[1]->click();
        dongu();
    }
    QStringList istasyonlar() const
    {
        QStringList s;
        for (const Station& m : d->masalar)
            s << m.id + u'/' + m.name + u'/' + m.psType;
        return s;
    }

    std::unique_ptr<DareStore> d;
    AppSettings a;
    std::unique_ptr<AyarlarScreen> ekran;
};

} // namespace

TEST_F(AyarlarTercihler, TopicsCardsAndAnswers)
{
    ASSERT_TRUE(b());
    QStringList cipler;
    for (Secim* c : b()->konuCipleri())
        cipler << c->etiket();
    EXPECT_EQ(cipler, (QStringList{u"Salon bilgileri (16)"_s, u"Donanım (12)"_s, u"Çalışma düzeni (8)"_s,
                                   u"Dare ve kurallar (7)"_s}));
    EXPECT_EQ(b()->kartlar().size(), 16);
    EXPECT_FALSE(b()->uygulaDugmesi()->isVisible());

    // A stored "d" marks its option; a tap stores the code.
    a.tercihDegistir(u"otopark"_s, json::str(u"d"_s));
    const QList<Secim*> otopark = b()->secenekler(u"otopark"_s);
    ASSERT_EQ(otopark.size(), 4);
    EXPECT_TRUE(otopark[3]->secili());
    EXPECT_EQ(otopark[3]->etiket(), u"Yakında otopark var");
    otopark[1]->click();
    EXPECT_EQ(json::jStr(a.tercihler.at("otopark")), u"b");
    EXPECT_TRUE(otopark[1]->secili());
    EXPECT_FALSE(otopark[3]->secili());

    // Text answers as typed; a topic chosen survives a redraw.
    b()->konuCipleri()[2]->click();
    MetinKutusu* saatKutusu = b()->metinKutusu(u"saat"_s);
    ASSERT_TRUE(saatKutusu);
    EXPECT_EQ(saatKutusu->metin(), u"12:00 – 02:00");
    saatKutusu->satirAlani()->setFocus();
    shell_test::temizleVeYaz(saatKutusu->satirAlani(), u"10:00 – 03:00"_s);
    EXPECT_EQ(json::jStr(a.tercihler.at("saat")), u"10:00 – 03:00");
    EXPECT_EQ(b()->metinKutusu(u"saat"_s), saatKutusu);
    EXPECT_TRUE(b()->konuCipleri()[2]->secili());
}

TEST_F(AyarlarTercihler, HardwareCountsAndTheirBox)
{
    donanim();
    ASSERT_TRUE(b()->uygulaDugmesi()->isVisible());
    for (const auto& [anahtar, deger] : {std::pair(u"ps5"_s, u"6"_s), std::pair(u"ps5pro"_s, u"0"_s),
                                         std::pair(u"ps4"_s, u"3"_s), std::pair(u"vip"_s, u"1"_s)})
        EXPECT_EQ(b()->sayiKutusu(anahtar)->metin(), deger) << anahtar.toStdString();
    const int konsol = TercihlerBolumu::konsolSayisi(*d);
    EXPECT_EQ(b()->kutuYazisi()->text(), u"Kasada şu an %1 PS kutusu var. Cevaplara göre 10 kutu olur (6 PS5, 0 PS5 "
                                         u"Pro, 3 PS4, 1 VIP)."_s.arg(konsol));

    QLineEdit* ps5 = b()->sayiKutusu(u"ps5"_s)->alan();
    ps5->setFocus();
    shell_test::temizleVeYaz(ps5, QString());
    EXPECT_EQ(json::jInt(a.tercihler.at("ps5")), 0);
    EXPECT_TRUE(b()->kutuYazisi()->text().contains(u"göre 4 kutu olur (0 PS5"_s));
    EXPECT_EQ(ps5->text(), QString()) << "the emptied field stays empty while typed in";
    shell_test::yaz(ps5, u"-"_s);
    shell_test::temizleVeYaz(ps5, u"2,4"_s);
    EXPECT_EQ(json::jInt(a.tercihler.at("ps5")), 2) << "decimals are rounded";
    ps5->selectAll();
    shell_test::yaz(ps5, u"x"_s);
    EXPECT_EQ(json::jInt(a.tercihler.at("ps5")), 2) << "not a number: the answer stays";
}

TEST_F(AyarlarTercihler, ApplyingRebuildsOnlyTheConsoles)
{
    // A billiard table and a PC stay whatever the answers say.
    d->masaEkle(u"Bilardo 1"_s, u"Ana salon"_s, u"Pool"_s);
    d->masaEkle(u"PC 1"_s, u"Ana salon"_s, u"PC"_s);
    QStringList kalanlar;
    for (const Station& s : d->masalar)
        if (s.bilardo() || s.pc() || s.simulator())
            kalanlar << s.id + u'/' + s.name + u'/' + s.psType;
    donanim();
    for (const auto& [anahtar, n] : {std::pair(u"ps5"_s, 2), std::pair(u"ps5pro"_s, 1), std::pair(u"ps4"_s, 1),
                                     std::pair(u"vip"_s, 2)})
        a.tercihDegistir(anahtar, json::Value(qint64(n)));
    {
        auto c = onayla();
        b()->uygulaDugmesi()->click();
        EXPECT_TRUE(c->acildi());
    }
    QStringList beklenen{u"ps1/PS 1/PS5"_s, u"ps2/PS 2/PS5"_s, u"ps3/PS 3/PS5 Pro"_s, u"ps4/PS 4/PS4"_s,
                         u"vip1/VIP 1/PS5"_s, u"vip2/VIP 2/PS5"_s};
    QStringList simdi = istasyonlar();
    for (const QString& k : kalanlar) {
        EXPECT_TRUE(simdi.removeOne(k)) << k.toStdString();
    }
    EXPECT_EQ(simdi, beklenen);
    EXPECT_TRUE(bildirimler(ekran.get()).contains(u"PS kutuları güncellendi: 6 kutu."_s));
    EXPECT_TRUE(b()->kutuYazisi()->text().startsWith(u"Kasada şu an 6 PS kutusu var."_s))
        << "only the consoles are counted";

    // One VIP room is called "VIP".
    a.tercihDegistir(u"vip"_s, json::Value(qint64(1)));
    auto c = onayla();
    b()->uygulaDugmesi()->click();
    EXPECT_TRUE(d->stationById(u"vip1"_s) && d->stationById(u"vip1"_s)->name == u"VIP");
}

TEST_F(AyarlarTercihler, ASessionOpenedMeanwhileStopsTheRebuild)
{
    donanim();
    const QStringList once = istasyonlar();
    // Before the question: refused at once.
    d->oturumlar.insert(u"ps1"_s, Session(*d->stationById(u"ps1"_s), saat::simdi(), SessionConfig{}));
    b()->uygulaDugmesi()->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(bildirimler(ekran.get()), QStringList{u"Açık oturum varken PS kutuları değiştirilemez."_s});
    d->oturumlar.remove(u"ps1"_s);

    // While the question is open: the store refuses, and so says the notice.
    auto c = onayla(true, [this] {
        d->oturumlar.insert(u"ps2"_s, Session(*d->stationById(u"ps2"_s), saat::simdi(), SessionConfig{}));
    });
    b()->uygulaDugmesi()->click();
    ASSERT_TRUE(c->acildi());
    EXPECT_EQ(istasyonlar(), once);
    const QStringList b2 = bildirimler(ekran.get());
    EXPECT_EQ(b2.count(u"Açık oturum varken PS kutuları değiştirilemez."_s), 2);
    EXPECT_FALSE(b2.join(u'\n').contains(u"güncellendi"_s));
}
