// The past day ends under the end-of-day screen and the detail of one.

#include "gun_sonu_yardim.h"

#include "features/gun_sonu/gecmis_gun_sonlari.h"
#include "features/shell/yapi_taslari.h"

using namespace gun_sonu_test;
using namespace Qt::StringLiterals;

namespace {

class GunSonuGecmisTest : public GunSonuOrtami
{
protected:
    QList<TabloSatiri*> satirlar() const
    {
        return ekran->findChild<GecmisGunSonlari*>()->findChildren<TabloSatiri*>(u"gecmisSatiri"_s);
    }
};

// A record from the data file as an older version wrote it, or as the
// closing writes it now.
GunSonu kayit(const QString& id, const Tarih& bitis, std::array<qint64, 6> tutarlar, const char* yontem = nullptr,
              json::Object ozet = json::Object{{"ciro", 123400}, {"hesapSayisi", 12}, {"devir", 30000}})
{
    json::Object o{{"id", id.toStdString()},
                   {"baslangic", json::tarihYaz(bitis.addDays(-1))},
                   {"bitis", json::tarihYaz(bitis)},
                   {"kasiyer", "Ayşe"},
                   {"ozet", std::move(ozet)},
                   {"beklenenNakit", tutarlar[0]},
                   {"sayilanNakit", tutarlar[1]},
                   {"beklenenKart", tutarlar[2]},
                   {"sayilanKart", tutarlar[3]},
                   {"beklenenHavale", tutarlar[4]},
                   {"sayilanHavale", tutarlar[5]},
                   {"not", ""}};
    if (yontem)
        o["sayimYontemi"] = yontem;
    return GunSonu::fromJson(o);
}

QString hucreYazisi(TabloSatiri* s, int i)
{
    QWidget* h = s->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).value(i);
    if (auto* l = qobject_cast<QLabel*>(h))
        return l->text();
    return yazilar(h);
}

} // namespace

TEST_F(GunSonuGecmisTest, OtuzBirKapanistanEnYeniOtuzuMaskeliGorunum)
{
    d = DareStore::bos();
    d->ayarlar = &a;
    for (int i = 0; i < 29; ++i)
        d->gunSonlari.ekle(kayit(u"z"_s + QString::number(i), Tarih::yerel(2025, 2, 1, 6).addDays(i),
                                 {10000, 10000, 0, 0, 0, 0}));
    // Card 100 TL over, transfer 100 TL short, cash right: they cancel out.
    d->gunSonlari.ekle(kayit(u"zKart"_s, Tarih::yerel(2025, 3, 3, 12), {10000, 10000, 0, 10000, 10000, 0}));
    // The newest: cash 100 TL short, card 100 TL over.
    d->gunSonlari.ekle(kayit(u"zSon"_s, Tarih::yerel(2025, 3, 4, 6, 5), {50000, 40000, 20000, 30000, 0, 0}));
    ac();
    QList<TabloSatiri*> l = satirlar();
    ASSERT_EQ(l.size(), GecmisGunSonlari::enFazla);
    EXPECT_EQ(l.first()->property("id").toString(), u"zSon"_s);
    // 31 closes: the oldest is not listed.
    EXPECT_EQ(l.last()->property("id").toString(), u"z1"_s);

    TabloSatiri* s = l.first();
    EXPECT_EQ(hucreYazisi(s, 0), u"04.03.2025 06:05"_s);
    EXPECT_EQ(hucreYazisi(s, 1), u"Ayşe"_s);
    // Each amount keeps its "TL" beside it in the narrow columns: a
    // non-breaking space joins them.
    EXPECT_EQ(hucreYazisi(s, 2), u"1.234\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 3), u"400\u00a0TL\nsistem 500\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 4), u"300\u00a0TL\nsistem 200\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 5), u"0\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 6), u"0\u00a0TL\nnakit −100\u00a0TL · kart +100\u00a0TL"_s);
    auto uyariMi = [](TabloSatiri* t) {
        return t->findChild<QLabel*>(u"fark"_s)->property("uyari").toBool();
    };
    EXPECT_TRUE(uyariMi(s));
    EXPECT_EQ(hucreYazisi(l[1], 6), u"0\u00a0TL\nkart +100\u00a0TL · havale −100\u00a0TL"_s);
    EXPECT_FALSE(uyariMi(l[1]));

    // A tap opens the detail.
    QString baslik;
    cevapla<GunSonuDetayi>([&baslik](GunSonuDetayi* p) {
        baslik = p->windowTitle() + yazilar(p);
        p->accept();
    });
    shell_test::tikla(s);
    bekle();
    EXPECT_TRUE(baslik.contains(u"Gün sonu · 04.03.2025 06:05"_s)) << baslik.toStdString();

    // Without the right: figures masked, plain counts, no detail.
    a.secili = kasiyer;
    a.bildir();
    bekle();
    s = satirlar().first();
    EXPECT_EQ(hucreYazisi(s, 2), u"•••"_s);
    EXPECT_EQ(hucreYazisi(s, 3), u"400\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 4), u"300\u00a0TL"_s);
    EXPECT_EQ(hucreYazisi(s, 6), u"•••"_s);
    bool acildi = false;
    cevapla<GunSonuDetayi>([&acildi](GunSonuDetayi* p) {
        acildi = true;
        p->accept();
    });
    shell_test::tikla(s);
    bekle();
    for (int i = 0; i < 600 && !acildi; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(acildi);
}

TEST_F(GunSonuGecmisTest, BosListe)
{
    d = DareStore::bos();
    d->ayarlar = &a;
    ac();
    EXPECT_TRUE(yazilar(ekran->findChild<GecmisGunSonlari*>()).contains(u"Henüz gün sonu alınmadı."_s));
}

TEST_F(GunSonuGecmisTest, Detay)
{
    using S = QList<std::pair<QString, QString>>;
    const S sayilanKismi{{u"Açılış"_s, u"0 TL"_s}, {u"Beklenen nakit"_s, u"500 TL"_s}};
    struct Durum
    {
        const char* ad;
        const char* yontem;
        QString sayilan;
    };
    for (const Durum& c : {Durum{"toplam yazıldı", "toplam", u"Sayılan nakit (toplam yazıldı)"_s},
                           Durum{"küpür küpür", "kupur", u"Sayılan nakit (küpür küpür)"_s},
                           Durum{"eski kayıt, yöntemsiz", nullptr, u"Sayılan nakit (küpür küpür)"_s}}) {
        SCOPED_TRACE(c.ad);
        // A period without payments or movements: the dividers meet.
        GunSonu k = kayit(u"z1"_s, Tarih::yerel(2025, 3, 4, 6, 5), {50000, 49000, 0, 0, 10000, 12000}, c.yontem,
                          json::Object{{"ciro", "150"}, {"hesapSayisi", 2.9}, {"oyunCirosu", 100}, {"devir", 20000},
                                       {"odemeler", json::Object()}, {"hareketler", json::Object()}});
        k.not_ = u"bozukluk"_s;
        GunSonuDetayi p(nullptr, k);
        EXPECT_EQ(p.satirlar(), (S{
                                    {u"03.03.2025 06:05 – 06:05 · Ayşe"_s, {}},
                                    {u"Hesap sayısı: 2"_s, {}},
                                    {u"Oyun"_s, u"1 TL"_s},
                                    {u"Büfe"_s, u"0 TL"_s},
                                    {u"Ücretsiz"_s, u"0 TL"_s},
                                    {u"Satış cirosu"_s, u"1,50 TL"_s},
                                    {u"—"_s, {}},
                                    {u"—"_s, {}},
                                    {u"—"_s, {}},
                                    {u"Açılış"_s, u"0 TL"_s},
                                    {u"Beklenen nakit"_s, u"500 TL"_s},
                                    {c.sayilan, u"490 TL"_s},
                                    {u"Nakit farkı"_s, u"−10 TL"_s},
                                    {u"—"_s, {}},
                                    {u"Kart · olması gereken"_s, u"0 TL"_s},
                                    {u"Kart · POS fişi"_s, u"0 TL"_s},
                                    {u"Kart farkı"_s, u"0 TL"_s},
                                    {u"Havale · olması gereken"_s, u"100 TL"_s},
                                    {u"Havale · bankaya gelen"_s, u"120 TL"_s},
                                    {u"Havale farkı"_s, u"20 TL"_s},
                                    {u"Toplam fark"_s, u"10 TL"_s},
                                    {u"—"_s, {}},
                                    {u"Ertesi güne devir"_s, u"200 TL"_s},
                                    {u"Not: bozukluk"_s, {}},
                                }));
        EXPECT_TRUE(yazilar(&p).contains(u"Gün sonu · 04.03.2025 06:05"_s));
    }

    // Payments and movements by name; a name the program does not know
    // reads as cash, or as cash put in.
    GunSonu k = kayit(u"z2"_s, Tarih::yerel(2025, 3, 4, 6, 5), {0, 0, 0, 0, 0, 0}, "kupur",
                      json::Object{{"odemeler", json::Object{{"kart", 5000}, {"bilinmeyen", 100}, {"bakiye", 300}}},
                                   {"hareketler", json::Object{{"gider", -700}, {"eski", 50}}}});
    GunSonuDetayi p(nullptr, k);
    const S l = p.satirlar();
    const S odemeVeHareket(l.begin() + 7, l.begin() + 13);
    EXPECT_EQ(odemeVeHareket, (S{{u"Kart"_s, u"50 TL"_s},
                                 {u"Nakit"_s, u"1 TL"_s},
                                 {u"Üye bakiyesi"_s, u"3 TL"_s},
                                 {u"—"_s, {}},
                                 {u"Gider"_s, u"−7 TL"_s},
                                 {u"Kasaya para girişi"_s, u"0,50 TL"_s}}));
}
