#include "salon_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

class Jeton : public SalonTest
{
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        JetonMakine m;
        m.id = u"j1"_s;
        m.ad = u"Langırt"_s;
        m.jetonFiyati = 500;
        S::makineKaydet(*d, m);
    }

    void fiyat(qint64 f)
    {
        auto m = *S::makine(*d, u"j1"_s);
        m.jetonFiyati = f;
        S::makineKaydet(*d, m);
    }

    void gunSonu()
    {
        GunSonu g;
        g.id = d->yeniId(u"gs"_s);
        g.bitis = saat::simdi();
        d->gunSonlari.ekle(g);
        saat::ilerletSn(1);
    }
};

} // namespace

TEST_F(Jeton, Refusals)
{
    const QString satis = *S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::gider, -100, PayMethod::nakit, u"x"_s);
    const QString gider = d->dareHareketleri.back().id;
    saat::ilerletSn(121);
    gunSonu();

    struct Durum
    {
        const char* ad;
        std::function<std::optional<QString>()> islem;
        QString red;
    };
    const std::vector<Durum> durumlar{
        {"take-back on an unknown machine", [&] { return S::jetonGeriAl(*d, u"yok"_s, PayMethod::nakit); },
         u"Makine bulunamadı."_s},
        {"take-back with no sale since the end of day", [&] { return S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit); },
         u"Langırt için bu dönem geri alınacak satış yok."_s},
        {"undo of an unknown movement", [&] { return S::jetonSatisiniGeriAl(*d, u"yok"_s); }, u"Satış bulunamadı."_s},
        {"undo of a movement that is no token sale", [&] { return S::jetonSatisiniGeriAl(*d, gider); },
         u"Satış bulunamadı."_s},
        {"undo after 2 minutes", [&] { return S::jetonSatisiniGeriAl(*d, satis); },
         u"Geri alma süresi (2 dk) geçti; \"iade\" ile düzelt."_s},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        EXPECT_EQ(c.islem(), c.red);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(d->dareHareketleri.size(), 2);
    }

    // Sales that cannot be: none written, none reported.
    auto silinen = *S::makine(*d, u"j1"_s);
    silinen.id = u"j2"_s;
    S::makineKaydet(*d, silinen);
    S::makineSil(*d, u"j2"_s);
    EXPECT_FALSE(S::jetonSat(*d, u"j2"_s, 1, PayMethod::nakit));
    EXPECT_FALSE(S::jetonSat(*d, u"yok"_s, 1, PayMethod::nakit));
    EXPECT_FALSE(S::jetonSat(*d, u"j1"_s, 0, PayMethod::nakit));
    EXPECT_EQ(d->dareHareketleri.size(), 2);
    EXPECT_TRUE(d->jetonMakineleri[1].silindi);
    EXPECT_FALSE(d->jetonMakineleri[1].aktif);
    EXPECT_EQ(S::gorunenMakineler(*d).size(), 1);
}

TEST_F(Jeton, SalesUndoAndTakeBacks)
{
    auto m = *S::makine(*d, u"j1"_s);
    m.aktif = false; // inactive still sells
    S::makineKaydet(*d, m);
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const auto id = S::jetonSat(*d, u"j1"_s, 3, PayMethod::kart);
    ASSERT_TRUE(id);
    EXPECT_GE(spy.count(), 1);
    const DareHareketi h = d->dareHareketleri.back();
    EXPECT_EQ(h.id, *id);
    EXPECT_EQ(h.tur, DareHareketTuru::jeton);
    EXPECT_EQ(h.tutar, 1500);
    EXPECT_EQ(h.yontem, PayMethod::kart);
    EXPECT_EQ(h.aciklama, u"Langırt · 3 jeton"_s);
    EXPECT_EQ(h.ref, u"j1"_s);
    EXPECT_EQ(h.jetonAdedi, 3);
    EXPECT_EQ(h.jetonFiyati, 500);
    EXPECT_EQ(DareHareketi::fromJson(h.toJson()).jetonAdedi, 3);

    saat::ilerletSn(120);
    EXPECT_FALSE(S::jetonSatisiniGeriAl(*d, *id));
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(olaylar(u"jeton"_s), QStringList{u"Langırt · 3 jeton satışı geri alındı (15 TL)"_s});

    S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    const DareHareketi geri = d->dareHareketleri.back();
    EXPECT_EQ(geri.tutar, -500);
    EXPECT_EQ(geri.aciklama, u"Langırt · 1 jeton iade"_s);
    EXPECT_EQ(geri.jetonAdedi, -1);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 1);
    EXPECT_EQ(kasaToplami(), 500);

    // A sale whose token was given back cannot be undone: the till would
    // pay out a token nobody paid for.
    const auto tek = S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    EXPECT_EQ(S::jetonSatisiniGeriAl(*d, *tek), u"Bu satıştan jeton iade edildi; satış geri alınamaz."_s);
    EXPECT_EQ(kasaToplami(), 0);

    // An end of day starts a new count.
    S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    gunSonu();
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 0);
    EXPECT_TRUE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
}

TEST_F(Jeton, AnUndoIsRefusedOnlyForASaleWhoseTokensCameBack)
{
    // Steps: a number sells that many tokens, 0 takes one back (it offsets
    // the newest sale before it that still has tokens).
    const QString red = u"Bu satıştan jeton iade edildi; satış geri alınamaz."_s;
    const struct {
        const char* ad;
        QList<int> adimlar;
        int geriAlinanSatis; // index among the sales
        bool reddedilir;
    } durumlar[] = {
        {"the token came back from the newest sale", {5, 1, 0}, 1, true},
        {"the older sale kept all its tokens", {5, 1, 0}, 0, false},
        {"sold after the take-back", {5, 0, 1}, 1, false},
        {"the second take-back reached the older sale", {2, 1, 0, 0}, 0, true},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d->dareHareketleri.temizle();
        QStringList satislar;
        for (int adim : c.adimlar) {
            if (adim > 0)
                satislar << *S::jetonSat(*d, u"j1"_s, adim, PayMethod::nakit);
            else
                ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
        }
        const qint64 kasa = kasaToplami();
        const auto sonuc = S::jetonSatisiniGeriAl(*d, satislar[c.geriAlinanSatis]);
        if (c.reddedilir) {
            EXPECT_EQ(sonuc, red);
            EXPECT_EQ(kasaToplami(), kasa);
        } else {
            EXPECT_EQ(sonuc, std::nullopt);
        }
        EXPECT_GE(kasaToplami(), 0);
    }
}

TEST_F(Jeton, CountsAndTakeBacksSurviveAPriceChange)
{
    S::jetonSat(*d, u"j1"_s, 4, PayMethod::nakit); // 4 × 5 TL
    fiyat(1000);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 4);

    // Each take-back pays what its token cost, called twice.
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    EXPECT_EQ(d->dareHareketleri.back().tutar, -500);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 2);
    EXPECT_EQ(kasaToplami(), 1000);

    // The newest sale is given back first, at its own price.
    S::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    EXPECT_EQ(d->dareHareketleri.back().tutar, -1000);
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    EXPECT_EQ(d->dareHareketleri.back().tutar, -500);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 0);
    EXPECT_EQ(kasaToplami(), 0);
    EXPECT_TRUE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));

    // A movement stored before counts were kept reads at today's price.
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::jeton, 3000, PayMethod::nakit, u"eski"_s, u"j1"_s);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), 3);
    ASSERT_FALSE(S::jetonGeriAl(*d, u"j1"_s, PayMethod::nakit));
    EXPECT_EQ(d->dareHareketleri.back().tutar, -1000);
    fiyat(0);
    EXPECT_EQ(S::donemJetonu(*d, u"j1"_s), -1); // only the counted take-back is left
}

TEST_F(Jeton, CounterReadings)
{
    EXPECT_FALSE(S::sayacOku(*d, u"yok"_s, 10));
    EXPECT_TRUE(d->sayacOkumalari.isEmpty());

    S::jetonSat(*d, u"j1"_s, 5, PayMethod::nakit);
    saat::ilerletSn(10);
    const auto ilk = S::sayacOku(*d, u"j1"_s, 120);
    ASSERT_TRUE(ilk);
    EXPECT_TRUE(ilk->id.startsWith(u"o"_s));
    EXPECT_EQ(ilk->onceki, 0);
    EXPECT_EQ(ilk->yeni, 120);
    EXPECT_EQ(ilk->satilan, 5);
    EXPECT_EQ(S::makine(*d, u"j1"_s)->sayac, 120);

    saat::ilerletSn(10);
    const auto ikinci = S::sayacOku(*d, u"j1"_s, 121);
    EXPECT_EQ(ikinci->onceki, 120);
    EXPECT_EQ(ikinci->satilan, 0);
    saat::ilerletSn(10);
    S::jetonSat(*d, u"j1"_s, 2, PayMethod::nakit);
    EXPECT_EQ(S::sonOkumadanBeriSatilan(*d, u"j1"_s), 2);
    EXPECT_EQ(d->sayacOkumalari.size(), 2);
}

TEST_F(Jeton, PaymentPreference)
{
    EXPECT_FALSE(S::jetonYontemi(*d));
    d->ayarlar = &ayar;
    EXPECT_FALSE(S::jetonYontemi(*d));
    ayar.tercihler["jeton"] = json::str(u"a"_s);
    EXPECT_EQ(S::jetonYontemi(*d), PayMethod::nakit);
    ayar.tercihler["jeton"] = json::str(u"b"_s);
    EXPECT_EQ(S::jetonYontemi(*d), PayMethod::kart);
    ayar.tercihler["jeton"] = json::str(u"c"_s);
    EXPECT_FALSE(S::jetonYontemi(*d));
}
