// The card view options: no "Otomatik" on a console venue (and a stored
// automatic flag hides no size there), a size turning automatic sizing off
// and "Otomatik" keeping the size, the defaults of settings saved without
// these keys, every switch written at once, and the floor following the
// dialog opened from its own header or from the back office.

#include "ayarlar_yardim.h"
#include "dare_zemin_yardim.h"
#include "hesap_yardim.h"

#include "features/ayarlar/ayar_bolumu.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/gorunum_penceresi.h"
#include "features/shell/secim.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class ZeminSecenek : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(saat1530()); }
    void TearDown() override
    {
        saat::serbest();
    }
    static QStringList secili(const QList<Secim*>& cipler)
    {
        QStringList l;
        for (const Secim* c : cipler)
            if (c->secili() && !c->isHidden())
                l << c->etiket();
        return l;
    }
    static QStringList gorunen(const QList<Secim*>& cipler)
    {
        QStringList l;
        for (const Secim* c : cipler)
            if (!c->isHidden())
                l << c->etiket();
        return l;
    }

    AppSettings a;
};

// A small request panel, to see it come and go.
class Parca final : public ZeminParcasi
{
public:
    void yenile(const Tarih&) override {}
};

} // namespace

TEST_F(ZeminSecenek, SizeChipsByVenueType)
{
    // A console venue: no "Otomatik"; the stored flag hides no size.
    a.paket = Paket::ps;
    a.kartOtomatik = true;
    a.kartBoyutu = KartBoyutu::buyuk;
    GorunumPenceresi p(a);
    EXPECT_EQ(gorunen(p.boyutCipleri()), (QStringList{u"Küçük"_s, u"Orta"_s, u"Büyük"_s}));
    EXPECT_EQ(secili(p.boyutCipleri()), QStringList{u"Büyük"_s});
    EXPECT_TRUE(p.otomatikNotu()->isHidden());

    // A mixed venue: only "Otomatik" shows chosen, with its note.
    a.paket = Paket::multi;
    a.bildir();
    EXPECT_EQ(secili(p.boyutCipleri()), QStringList{u"Otomatik"_s});
    EXPECT_FALSE(p.otomatikNotu()->isHidden());
    // "Orta" turns automatic sizing off; "Otomatik" keeps the size.
    int bildirim = 0;
    QObject::connect(&a, &AppSettings::degisti, [&] { ++bildirim; });
    p.boyutCipleri().at(1)->click();
    EXPECT_FALSE(a.kartOtomatik);
    EXPECT_EQ(a.kartBoyutu, KartBoyutu::orta);
    EXPECT_EQ(secili(p.boyutCipleri()), QStringList{u"Orta"_s});
    EXPECT_TRUE(p.otomatikNotu()->isHidden());
    p.boyutCipleri().at(3)->click();
    EXPECT_TRUE(a.kartOtomatik);
    EXPECT_EQ(a.kartBoyutu, KartBoyutu::orta);
    EXPECT_EQ(bildirim, 2);

    // Order chips and switches write at once.
    p.siraCipleri().at(2)->click();
    EXPECT_EQ(a.kartSirasi, KartSirasi::kalan);
    EXPECT_EQ(secili(p.siraCipleri()), QStringList{u"Kalan süreye göre (biten önce)"_s});
    const struct
    {
        const char* baslik;
        bool AppSettings::* alan;
    } anahtarlar[] = {
        {"PS simgesi", &AppSettings::kartSimge},        {"Oyun ve kol sayısı", &AppSettings::kartOyun},
        {"Tutar", &AppSettings::kartTutar},             {"Süre çubuğu", &AppSettings::kartIlerleme},
        {"Oda adı", &AppSettings::kartOda},             {"Duruma göre renkli kart", &AppSettings::kartRenkli},
        {"Sağ panel (QR siparişleri, uyarılar, bekleme)", &AppSettings::sagPanel},
    };
    for (const auto& s : anahtarlar) {
        SCOPED_TRACE(s.baslik);
        AyarAnahtari* w = p.anahtar(QString::fromUtf8(s.baslik));
        ASSERT_NE(w, nullptr);
        const bool once = a.*s.alan;
        EXPECT_EQ(w->acik(), once);
        const int n = bildirim;
        w->kutu()->click();
        EXPECT_EQ(a.*s.alan, !once);
        EXPECT_EQ(bildirim, n + 1);
        // A change from elsewhere shows in the dialog.
        a.*s.alan = once;
        a.bildir();
        EXPECT_EQ(w->acik(), once);
    }

    // The keyboard alone: a chip takes Space.
    p.show();
    p.boyutCipleri().at(2)->setFocus();
    QTest::keyClick(p.boyutCipleri().at(2), Qt::Key_Space);
    EXPECT_EQ(a.kartBoyutu, KartBoyutu::buyuk);
    EXPECT_FALSE(a.kartOtomatik);
}

TEST_F(ZeminSecenek, DefaultsOfSettingsWithoutTheKeys)
{
    AppSettings okunan;
    okunan.kartBoyutu = KartBoyutu::buyuk;
    okunan.kartOtomatik = false;
    okunan.kartSirasi = KartSirasi::durum;
    okunan.kartSimge = okunan.kartOyun = okunan.kartTutar = okunan.kartIlerleme = okunan.kartOda = false;
    okunan.kartRenkli = true;
    okunan.sagPanel = false;
    okunan.yukle(json::Object{});
    EXPECT_EQ(okunan.kartBoyutu, KartBoyutu::orta);
    EXPECT_TRUE(okunan.kartOtomatik);
    EXPECT_EQ(okunan.kartSirasi, KartSirasi::masa);
    EXPECT_TRUE(okunan.kartSimge && okunan.kartOyun && okunan.kartTutar && okunan.kartIlerleme && okunan.kartOda);
    EXPECT_FALSE(okunan.kartRenkli);
    EXPECT_TRUE(okunan.sagPanel);
}

TEST_F(ZeminSecenek, TheFloorFollowsTheDialogAtOnce)
{
    auto d = karmaSalon(a);
    DareScreen z(*d, {.sagPanel = [](DareStore&) { return new Parca; }});
    z.resize(1400, 900);
    z.show();
    QCoreApplication::processEvents();
    ASSERT_NE(z.sagPanel(), nullptr);
    ASSERT_TRUE(z.gorunumDugmesi()->isVisible());

    // From the floor's header: the panel goes while the dialog is open.
    hesap_test::Cevaplayici c;
    c.sonra<GorunumPenceresi>([&](GorunumPenceresi* p) {
        p->anahtar(u"Sağ panel (QR siparişleri, uyarılar, bekleme)"_s)->kutu()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(z.sagPanel(), nullptr);
        p->boyutCipleri().at(0)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(z.kartBoyutu(), KartBoyutu::kucuk);
        p->findChild<QPushButton*>()->click();
    });
    z.gorunumDugmesi()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_FALSE(a.sagPanel);

    // From the back office's settings: the panel comes back.
    ayarlar_test::yoneticiYap(a);
    AyarlarScreen ayarlar(*d, a, AyarlarKaynaklari{});
    ayarlar.resize(1200, 900);
    ayarlar.show();
    ayarlar.bolumSec(3);
    QCoreApplication::processEvents();
    auto* ac = ayarlar.findChild<QPushButton*>(u"kartGorunumuDugmesi"_s);
    ASSERT_NE(ac, nullptr);
    c.sonra<GorunumPenceresi>([&](GorunumPenceresi* p) {
        p->anahtar(u"Sağ panel (QR siparişleri, uyarılar, bekleme)"_s)->kutu()->click();
        QCoreApplication::processEvents();
        EXPECT_NE(z.sagPanel(), nullptr);
        p->reject();
    });
    ac->click();
    EXPECT_TRUE(c.bitti());

    // Without settings there is nothing to open.
    d->ayarlar = nullptr;
    z.yenile();
    EXPECT_FALSE(z.gorunumDugmesi()->isVisible());
}
