// The tariff's "Gün ve saat" tab: the price-row dialog and what it gives
// back, the rows of the working copy, adding a special day, and the
// empty-hour suggestions turned into discounted rows.

#include "fiyat_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/bos_saat_islemleri.h"
#include "features/fiyat/gun_saat_sekmesi.h"
#include "features/fiyat/satir_penceresi.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"

#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QTimeEdit>

using namespace fiyat_test;
using stok_test::dialogda;

namespace {

class GunSaatTest : public FiyatTest
{
protected:
    std::unique_ptr<FiyatScreen> sekmeAc()
    {
        auto e = ekranAc();
        e->sekmeSec(FiyatScreen::gunVeSaat);
        bekle();
        return e;
    }
    static SatirListesi* liste(const FiyatScreen& e) { return e.findChild<SatirListesi*>(); }
    static QStringList ozetler(const FiyatScreen& e)
    {
        QStringList l;
        for (QWidget* s : liste(e)->satirlar())
            l << s->findChild<QLabel*>(u"satirOzeti"_s)->toolTip();
        return l;
    }
    static void secici(QComboBox* c, const QString& yazi)
    {
        const int i = c->findText(yazi);
        ASSERT_GE(i, 0) << yazi.toStdString();
        c->setCurrentIndex(i);
    }
    static Secim* masaCipi(const SatirPenceresi& p, const QString& ad)
    {
        for (Secim* c : p.masaCipleri())
            if (c->etiket() == ad)
                return c;
        return nullptr;
    }
    QString bildirim(const FiyatScreen& e) const
    {
        return BildirimKutusu::pencereninki(const_cast<FiyatScreen*>(&e))->gorunen();
    }
};

struct KuralDurumu
{
    const char* ad;
    std::function<void(SatirPenceresi&)> doldur;
    std::function<void(const PriceRule&)> denetle;
    const char* ozet;
};

} // namespace

// Each case fills a new (or an edited) row in the dialog, presses "Tamam" and
// checks the rule it gave back and its one-line summary.
TEST_F(GunSaatTest, TheRowDialogBuildsTheRuleItShows)
{
    PriceRule kampanya;
    kampanya.id = u"kampanya:yilbasi"_s;
    kampanya.name = u"Yılbaşı"_s;
    kampanya.hourlyRate = 25000;
    kampanya.tarih = u"2026-12-31"_s;
    kampanya.asgariDakika = 60;
    kampanya.adimDakika = 30;

    const auto ucret = [](SatirPenceresi& p, const QString& tl) { shell_test::yaz(p.ucretAlani()->alan(), tl); };
    const KuralDurumu durumlar[] = {
        {"yalnız ad ve ücret",
         [&](SatirPenceresi& p) {
             shell_test::yaz(p.adAlani()->satirAlani(), u"Gündüz"_s);
             ucret(p, u"1.500"_s); // the Turkish thousands point
         },
         [](const PriceRule& r) {
             EXPECT_EQ(r.name, u"Gündüz"_s);
             EXPECT_EQ(r.hourlyRate, 150000);
             EXPECT_TRUE(r.weekdays.isEmpty());
             EXPECT_FALSE(r.startMinute || r.endMinute || r.alan || r.psType || r.gameId || r.controllers);
             EXPECT_TRUE(r.stationIds.isEmpty());
             EXPECT_TRUE(r.id.startsWith(u"r"_s));
         },
         "Her gün · Tüm PS · Tüm oyunlar"},
        {"boş ad",
         [&](SatirPenceresi& p) {
             shell_test::yaz(p.adAlani()->satirAlani(), u"   "_s);
             ucret(p, u"12,5"_s);
         },
         [](const PriceRule& r) {
             EXPECT_EQ(r.name, u"Fiyat satırı"_s);
             EXPECT_EQ(r.hourlyRate, 1250);
         },
         "Her gün · Tüm PS · Tüm oyunlar"},
        {"bitiş 00:00 24:00 olur; cuma-cumartesi PS5 2 kol",
         [&](SatirPenceresi& p) {
             ucret(p, u"500"_s);
             p.gunCipleri()[4]->click();
             p.gunCipleri()[5]->click();
             p.saatAnahtari()->setChecked(true);
             p.saatAyarla(false, 0);
             EXPECT_EQ(p.bitDugmesi()->text(), u"24:00"_s);
             secici(p.turSecici(), u"PS5"_s);
             secici(p.kolSecici(), u"2 kol"_s);
         },
         [](const PriceRule& r) {
             EXPECT_EQ(r.startMinute, 1080);
             EXPECT_EQ(r.endMinute, 1440);
             EXPECT_EQ(r.controllers, 2);
         },
         "Cum, Cmt · 18:00–24:00 · PS5 · Tüm oyunlar · 2 kol"},
        {"gece yarısını geçen pencere",
         [&](SatirPenceresi& p) {
             ucret(p, u"300"_s);
             p.saatAnahtari()->setChecked(true);
             p.saatAyarla(true, 22 * 60);
             p.saatAyarla(false, 2 * 60);
         },
         [](const PriceRule& r) {
             EXPECT_EQ(r.startMinute, 1320);
             EXPECT_EQ(r.endMinute, 120);
         },
         "Her gün · 22:00–02:00 · Tüm PS · Tüm oyunlar"},
        {"oda ve masa seçilince yalnız masa",
         [&](SatirPenceresi& p) {
             ucret(p, u"450"_s);
             secici(p.alanSecici(), u"VIP"_s);
             masaCipi(p, u"PS 2"_s)->click();
             secici(p.oyunSecici(), u"FIFA 25"_s);
         },
         [](const PriceRule& r) {
             EXPECT_FALSE(r.alan);
             EXPECT_EQ(r.stationIds, QSet<QString>{u"ps2"_s});
             EXPECT_EQ(r.gameId, u"g1"_s);
         },
         "Her gün · PS 2 · Tüm PS · FIFA 25"},
        {"yedi gün her gün demek; özel gün",
         [&](SatirPenceresi& p) {
             ucret(p, u"400"_s);
             for (Secim* c : p.gunCipleri())
                 c->click();
             p.ozelCip()->click();
         },
         [](const PriceRule& r) {
             EXPECT_EQ(r.weekdays.size(), 7);
             EXPECT_TRUE(r.specialDayOnly);
         },
         "Özel gün · Her gün · Tüm PS · Tüm oyunlar"},
    };
    for (const KuralDurumu& k : durumlar) {
        SCOPED_TRACE(k.ad);
        SatirPenceresi p(nullptr, *d, std::nullopt);
        EXPECT_EQ(p.windowTitle(), u"Fiyat satırı ekle"_s);
        EXPECT_FALSE(p.tamamDugmesi()->isEnabled());
        k.doldur(p);
        ASSERT_TRUE(p.tamamDugmesi()->isEnabled());
        p.tamamDugmesi()->click();
        ASSERT_TRUE(p.sonuc());
        k.denetle(*p.sonuc());
        EXPECT_EQ(gun_saat::_satirOzeti(*d, *p.sonuc()), QString::fromUtf8(k.ozet));
    }

    // A campaign row renamed in the dialog keeps its date, minimum and step:
    // it must not turn into a row of every day.
    {
        SatirPenceresi p(nullptr, *d, kampanya);
        EXPECT_EQ(p.windowTitle(), u"Fiyat satırını düzenle"_s);
        shell_test::temizleVeYaz(p.adAlani()->satirAlani(), u"Yılbaşı gecesi"_s);
        p.tamamDugmesi()->click();
        ASSERT_TRUE(p.sonuc());
        EXPECT_EQ(p.sonuc()->id, u"kampanya:yilbasi"_s);
        EXPECT_EQ(p.sonuc()->name, u"Yılbaşı gecesi"_s);
        EXPECT_EQ(p.sonuc()->tarih, u"2026-12-31"_s);
        EXPECT_EQ(p.sonuc()->asgariDakika, 60);
        EXPECT_EQ(p.sonuc()->adimDakika, 30);
        EXPECT_EQ(p.sonuc()->hourlyRate, 25000);
    }
}

TEST_F(GunSaatTest, OkStaysOffForAnEmptyWindowOrNoPrice)
{
    SatirPenceresi p(nullptr, *d, std::nullopt);
    shell_test::yaz(p.ucretAlani()->alan(), u"300"_s);
    EXPECT_TRUE(p.tamamDugmesi()->isEnabled());
    p.saatAnahtari()->setChecked(true);
    p.saatAyarla(true, 18 * 60);
    p.saatAyarla(false, 18 * 60);
    EXPECT_FALSE(p.tamamDugmesi()->isEnabled());
    // Off again: the whole day, and the times are kept for later.
    p.saatAnahtari()->setChecked(false);
    EXPECT_TRUE(p.tamamDugmesi()->isEnabled());
    EXPECT_FALSE(p.basDugmesi()->isVisibleTo(&p));
    p.saatAnahtari()->setChecked(true);
    EXPECT_EQ(p.basDugmesi()->text(), u"18:00"_s);
    p.saatAyarla(false, 19 * 60);
    EXPECT_TRUE(p.tamamDugmesi()->isEnabled());
    // Text that does not read keeps the last price; an emptied field has none.
    shell_test::yaz(p.ucretAlani()->alan(), u"x"_s);
    EXPECT_TRUE(p.tamamDugmesi()->isEnabled());
    shell_test::temizleVeYaz(p.ucretAlani()->alan(), QString());
    EXPECT_FALSE(p.tamamDugmesi()->isEnabled());
    // A stored kind that is no longer offered is still shown until another
    // one is picked.
    PriceRule r;
    r.id = u"r1"_s;
    r.hourlyRate = 100;
    r.psType = u"Xbox"_s;
    SatirPenceresi q(nullptr, *d, r);
    EXPECT_EQ(q.turSecici()->currentText(), u"Xbox"_s);
    EXPECT_EQ(q.turSecici()->itemText(0), u"Hepsi"_s);
}

TEST_F(GunSaatTest, ThePerPersonFieldFollowsTheVenueAndTheKind)
{
    const auto goruyor = [&] {
        SatirPenceresi p(nullptr, *d, std::nullopt);
        return p.kisiBasiAlani()->isVisibleTo(&p);
    };
    // A console venue never shows it.
    EXPECT_FALSE(goruyor());
    // A billiard venue with no billiard table neither.
    a.paket = Paket::poolPs;
    EXPECT_FALSE(goruyor());
    d->masaEkle(u"Masa 1"_s, u"Salon"_s, u"Pool"_s);
    EXPECT_TRUE(goruyor());

    SatirPenceresi p(nullptr, *d, std::nullopt);
    shell_test::yaz(p.ucretAlani()->alan(), u"200"_s);
    shell_test::yaz(p.kisiBasiAlani()->alan(), u"50"_s);
    secici(p.turSecici(), u"PS5"_s);
    EXPECT_FALSE(p.kisiBasiAlani()->isVisibleTo(&p));
    p.tamamDugmesi()->click();
    ASSERT_TRUE(p.sonuc());
    // Typed before it was hidden: not saved.
    EXPECT_FALSE(p.sonuc()->kisiBasiUcret);

    SatirPenceresi q(nullptr, *d, std::nullopt);
    shell_test::yaz(q.ucretAlani()->alan(), u"200"_s);
    secici(q.turSecici(), u"Pool"_s);
    shell_test::yaz(q.kisiBasiAlani()->alan(), u"50"_s);
    q.tamamDugmesi()->click();
    EXPECT_EQ(q.sonuc()->kisiBasiUcret, 5000);
}

TEST_F(GunSaatTest, RowsAreAddedChangedAndDeletedInTheWorkingCopyOnly)
{
    auto e = sekmeAc();
    const QList<PriceRule> kayitli = d->engine->rules();
    ASSERT_EQ(liste(*e)->satirlar().size(), 2); // the kind row and the weekend row; the firm's is left out
    EXPECT_EQ(ozetler(*e)[1], u"Cmt, Paz · PS5 · Tüm oyunlar"_s);

    // A new row through the panel's button, appended at the end.
    dialogda<SatirPenceresi>([](SatirPenceresi* p) {
        shell_test::yaz(p->adAlani()->satirAlani(), u"Akşam"_s);
        shell_test::yaz(p->ucretAlani()->alan(), u"450"_s);
        p->tamamDugmesi()->click();
    });
    liste(*e)->ekleDugmesi()->click();
    stok_test::bekle(8);
    ASSERT_EQ(e->satirlar().size(), 3);
    EXPECT_EQ(e->satirlar()[2].name, u"Akşam"_s);
    EXPECT_TRUE(e->kaydedilmemis());
    EXPECT_EQ(d->engine->rules().size(), kayitli.size());

    // A tap on a row opens it; "Tamam" replaces it in place.
    dialogda<SatirPenceresi>([](SatirPenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Fiyat satırını düzenle"_s);
        shell_test::temizleVeYaz(p->ucretAlani()->alan(), u"550"_s);
        p->tamamDugmesi()->click();
    });
    QTest::mouseClick(liste(*e)->satirlar()[1], Qt::LeftButton);
    stok_test::bekle(8);
    EXPECT_EQ(e->satirlar()[1].id, u"r-hs"_s);
    EXPECT_EQ(e->satirlar()[1].hourlyRate, 55000);

    // "Vazgeç" in the dialog changes nothing; Space on a focused row opens it.
    dialogda<SatirPenceresi>([](SatirPenceresi* p) { p->reject(); });
    liste(*e)->satirlar()[0]->setFocus();
    QTest::keyClick(liste(*e)->satirlar()[0], Qt::Key_Space);
    stok_test::bekle(8);
    EXPECT_EQ(e->satirlar()[0].hourlyRate, 40000);

    // A second new row on the same (set) clock still gets an id of its own.
    dialogda<SatirPenceresi>([](SatirPenceresi* p) {
        shell_test::yaz(p->ucretAlani()->alan(), u"100"_s);
        p->tamamDugmesi()->click();
    });
    liste(*e)->ekleDugmesi()->click();
    stok_test::bekle(8);
    ASSERT_EQ(e->satirlar().size(), 4);
    EXPECT_NE(e->satirlar()[3].id, e->satirlar()[2].id);
    liste(*e)->silDugmeleri()[3]->click();
    bekle();

    // The bin drops a row at once, without a question.
    liste(*e)->silDugmeleri()[0]->click();
    bekle();
    ASSERT_EQ(e->satirlar().size(), 2);
    EXPECT_EQ(e->satirlar()[0].id, u"r-hs"_s);
    EXPECT_EQ(e->satirlar()[1].name, u"Akşam"_s);
    EXPECT_EQ(d->engine->rules().size(), kayitli.size());
    e->_kaydet();
    EXPECT_EQ(d->engine->rules().size(), 3); // two rows and the firm's rule
}

TEST_F(GunSaatTest, ARemovedStationIsSummarisedByItsId)
{
    PriceRule r;
    r.id = u"r1"_s;
    r.hourlyRate = 100;
    r.stationIds = {u"ps1"_s, u"yok9"_s};
    r.alan = u"VIP"_s;
    EXPECT_EQ(gun_saat::_satirOzeti(*d, r), u"Her gün · PS 1, yok9 · Tüm PS · Tüm oyunlar"_s);
    EXPECT_EQ(gun_saat::_dk(425), u"07:05"_s);
    EXPECT_EQ(gun_saat::_dk(1440), u"24:00"_s);
}

TEST_F(GunSaatTest, ASpecialDayIsPickedNamedAndSorted)
{
    auto e = sekmeAc();
    auto* panel = e->findChild<OzelGunPaneli*>();
    ASSERT_NE(panel, nullptr);
    const auto ekle = [&](QDate gun, std::function<void(OzelGunAdDialog*)> ad) {
        dialogda<TarihSecDialog>([gun, ad](TarihSecDialog* p) {
            // Today first; from 1 January of last year to 1 January three years on.
            EXPECT_EQ(p->takvim()->selectedDate(), QDate(2026, 12, 14));
            EXPECT_EQ(p->takvim()->minimumDate(), QDate(2025, 1, 1));
            EXPECT_EQ(p->takvim()->maximumDate(), QDate(2029, 1, 1));
            if (!gun.isValid()) {
                p->reject();
                return;
            }
            p->takvim()->setSelectedDate(gun);
            if (ad)
                dialogda<OzelGunAdDialog>(ad);
            p->tamamDugmesi()->click();
        });
        panel->ekleDugmesi()->click();
        stok_test::bekle(8);
        QElapsedTimer t;
        t.start();
        while (QApplication::activeModalWidget() && t.elapsed() < 3000)
            stok_test::bekle();
        stok_test::bekle();
    };
    const auto adlar = [&] {
        QStringList l;
        for (const SpecialDay& g : e->ozelGunler())
            l << g.date.tarihKismi().toString(Qt::ISODate) + u" "_s + g.name;
        return l;
    };

    ekle(QDate(2027, 4, 23), [](OzelGunAdDialog* p) {
        EXPECT_EQ(p->windowTitle(), u"23.04.2027 · özel gün"_s);
        shell_test::yaz(p->adAlani()->satirAlani(), u"  Çocuk Bayramı "_s);
        p->ekleDugmesi()->click();
    });
    ekle(QDate(2027, 1, 1), [](OzelGunAdDialog* p) { p->ekleDugmesi()->click(); });
    EXPECT_EQ(adlar(), (QStringList{u"2027-01-01 Özel gün"_s, u"2027-04-23 Çocuk Bayramı"_s}));
    EXPECT_TRUE(e->kaydedilmemis());

    // A cancelled picker, "Vazgeç" and closing the naming dialog add nothing.
    ekle(QDate(), {});
    ekle(QDate(2027, 5, 1), [](OzelGunAdDialog* p) { p->reject(); });
    ekle(QDate(2027, 5, 1), [](OzelGunAdDialog* p) { p->close(); });
    EXPECT_EQ(adlar().size(), 2);
}

TEST_F(GunSaatTest, EmptyHourKeysRatesAndRows)
{
    BosSaatOnerisi o;
    o.gunler = {7, 6};
    o.basSaat = 10;
    o.bitSaat = 14;
    o.indirimYuzdesi = 20;
    EXPECT_EQ(gun_saat::_bosKimlik(o), u"bos:67:10-14"_s);

    struct Yuvarlama { qint64 taban; int yuzde; qint64 indirimli; };
    for (const Yuvarlama& y : {Yuvarlama{15000, 20, 12000}, Yuvarlama{13000, 30, 9000}, Yuvarlama{12500, 10, 11500}})
        EXPECT_EQ(gun_saat::bosIndirimli(y.taban, y.yuzde), y.indirimli) << y.taban;

    // Only rows of this very suggestion count: its key then ":".
    PriceRule yirmi;
    yirmi.id = u"bos:6:0-20:PS5"_s;
    EXPECT_FALSE(gun_saat::bosEklendi({yirmi}, u"bos:6:0-2"_s));
    EXPECT_TRUE(gun_saat::bosEklendi({yirmi}, u"bos:6:0-20"_s));

    // Simulators get no row; PS5 from its kind row, PS4 from the default.
    EXPECT_EQ(gun_saat::bosTurleri(*d), (QStringList{u"PS5"_s, u"PS4"_s}));
    auto e = ekranAc();
    o.bitSaat = 24;
    gun_saat::_bosSaatEkle(*e, o, gun_saat::bosTurleri(*d));
    const QList<PriceRule>& s = e->satirlar();
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[2].id, u"bos:67:10-24:PS5"_s);
    EXPECT_EQ(s[2].name, u"PS5 · boş saat %20"_s);
    EXPECT_EQ(s[2].hourlyRate, 32000);
    EXPECT_EQ(s[3].id, u"bos:67:10-24:PS4"_s);
    EXPECT_EQ(s[3].hourlyRate, 24000);
    EXPECT_EQ(s[3].weekdays, (QSet<qint64>{6, 7}));
    EXPECT_EQ(s[3].startMinute, 600);
    EXPECT_EQ(s[3].endMinute, 0);
    EXPECT_EQ(s[3].psType, u"PS4"_s);
    EXPECT_TRUE(e->kaydedilmemis());
    EXPECT_EQ(bildirim(*e), u"Cmt, Paz 10:00–00:00 için indirimli satırlar eklendi. Geçerli olması için \"Kaydet\"e bas."_s);
    EXPECT_EQ(BildirimKutusu::pencereninki(e.get())->gorunenSureMs(), 2000);
}

TEST_F(GunSaatTest, TheEmptyHourPanelTurnsASuggestionIntoRows)
{
    a.modulDegistir(Modul::bosSaat, true);
    // Too little history: the text instead of a table.
    {
        auto e = sekmeAc();
        auto* p = e->findChild<BosSaatPaneli*>();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(stok_test::yazilar(p).contains(u"Öneri için en az 1 haftalık kayıt gerekir (şu an 0 gün)."_s));
        EXPECT_TRUE(p->findChild<QLabel*>(u"bosSaatAltBaslik"_s)->text().startsWith(u"Son 4 haftanın doluluğuna"_s));
    }
    // Ten days in which every station plays from 8 to midnight, but for
    // Saturday and Sunday from 10 to 14.
    for (int k = 10; k >= 1; --k) {
        const Tarih gun = Tarih::yerel(2026, 12, 14).addDays(-k);
        const bool haftaSonu = gun.haftaGunu() >= 6;
        for (const Station& s : d->masalar)
            for (int h = 8; h < 24; ++h) {
                if (haftaSonu && h >= 10 && h < 14)
                    continue;
                json::Object b;
                b["masaId"] = json::str(s.id);
                b["baslangic"] = json::str(Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), h).iso());
                b["bitis"] = json::str(Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), h, 59).iso());
                b["closedAt"] = b["bitis"];
                d->hesaplar.ekle(b);
            }
    }
    Q_EMIT d->degisti();
    auto e = sekmeAc();
    auto* p = e->findChild<BosSaatPaneli*>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->findChild<QLabel*>(u"bosSaatAltBaslik"_s)->text().startsWith(u"Son 10 günün doluluğuna"_s));
    const QStringList y = stok_test::yazilar(p);
    ASSERT_TRUE(y.contains(u"Cmt, Paz"_s)) << y.join(u" | "_s).toStdString();
    EXPECT_TRUE(y.contains(u"10:00–14:00"_s));
    EXPECT_TRUE(y.contains(u"%0"_s));
    ASSERT_EQ(p->ekleDugmeleri().size(), 1);
    const int hesap = p->hesapSayisi();

    p->ekleDugmeleri()[0]->click();
    stok_test::bekle(8);
    QStringList yeni;
    for (const PriceRule& r : e->satirlar())
        if (r.id.startsWith(u"bos:"_s))
            yeni << r.id;
    EXPECT_EQ(yeni, (QStringList{u"bos:67:10-14:PS5"_s, u"bos:67:10-14:PS4"_s}));
    EXPECT_TRUE(p->ekleDugmeleri().isEmpty());
    EXPECT_TRUE(stok_test::yazilar(p).contains(u"Eklendi"_s));
    // An edit of the working copy does not read the bills again.
    EXPECT_EQ(p->hesapSayisi(), hesap);

    // One of its rows gone: still added; both gone: the button is back.
    QList<PriceRule> l = e->satirlar();
    l.removeIf([](const PriceRule& r) { return r.id == u"bos:67:10-14:PS5"_s; });
    e->satirlariDegistir(l);
    bekle();
    EXPECT_TRUE(p->ekleDugmeleri().isEmpty());
    l.removeIf([](const PriceRule& r) { return r.id.startsWith(u"bos:"_s); });
    e->satirlariDegistir(l);
    bekle();
    EXPECT_EQ(p->ekleDugmeleri().size(), 1);
    // A change of the store does.
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(p->hesapSayisi(), hesap + 1);
}
