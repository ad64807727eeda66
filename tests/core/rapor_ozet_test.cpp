// The status bar's figures of the period (count of bills, takings, free
// closes) kept beside the closed bills: the same as the period report after
// every kind of change, and a refresh reads only what changed.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/rapor_islemleri.h"

#include <functional>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;
namespace RI = RaporIslemleri;

namespace {

// A closed-bill record as far as the figures read it; every seventh closed
// free, every eleventh short-paid, every fifth on the rented simulator.
json::Object ozetGecmisHesap(int no, const Tarih& kapanis)
{
    json::Object k;
    k["id"] = json::str(u"G-"_s + QString::number(no));
    k["title"] = "PS 1";
    k["closedAt"] = json::tarihYaz(kapanis);
    const qint64 toplam = 1000 + (no % 13) * 250;
    k["total"] = toplam;
    k["freeTotal"] = 0;
    if (no % 7 == 0) {
        k["freeTotal"] = toplam;
        k["ucretsiz"] = json::Object{{"sebep", "Memnuniyetsiz müşteri"}};
    } else if (no % 11 == 0) {
        k["freeTotal"] = 300;
        k["ucretsiz"] = json::Object{{"sebep", "Eksik ödeme"}, {"eksik", true}};
    }
    k["masaId"] = no % 5 == 0 ? "jova_r1" : "ps1";
    k["masa"] = "PS 1";
    k["payments"] = json::Array();
    k["lines"] = json::Array();
    return k;
}

// `adet` bills, one every `aralikSn` seconds, the last closed `son`.
void ozetGecmisiEkle(DareStore& d, int adet, const Tarih& son, qint64 aralikSn)
{
    for (int i = 0; i < adet; ++i)
        d.hesaplar.ekle(ozetGecmisHesap(i, son.addSecs(-(adet - i) * aralikSn)));
}

RI::DonemOzeti ozetRapordan(const DareStore& d)
{
    const DonemRaporu r = RI::donemRaporu(d);
    return {r.hesapSayisi, r.hesapToplami, r.ucretsizTutar, r.ucretsizSayisi};
}

std::string ozetYazisi(const RI::DonemOzeti& o)
{
    return std::to_string(o.hesapSayisi) + " hesap, " + std::to_string(o.hesapToplami) + " toplam, "
           + std::to_string(o.ucretsizTutar) + " ücretsiz tutar, " + std::to_string(o.ucretsizSayisi) + " ücretsiz";
}

class DonemOzetiTest : public dare_degisiklik::SalonTest
{
protected:
    void SetUp() override
    {
        dare_degisiklik::SalonTest::SetUp();
        // Two months without a day end, a bill every half hour.
        ozetGecmisiEkle(*d, 2880, dare_degisiklik::saat14(-30), 1800);
    }

    // Opens a console, lets it run and closes it paid in cash.
    void kapat(const char* masaId, int dakika = 45)
    {
        ac(masaId);
        saat::ilerletDk(dakika);
        ASSERT_TRUE(D::stopForBill(*d, dare_test::q(masaId)));
        oturum(masaId).bill.payAll(PayMethod::nakit);
        D::closeSession(*d, dare_test::q(masaId));
    }
};

} // namespace

TEST_F(DonemOzetiTest, HerDegisiklikteRaporlaAyni)
{
    struct Adim
    {
        const char* ad;
        std::function<void()> yap;
    };
    const Adim adimlar[] = {
        {"bir hesap kapandı", [this] { kapat("ps1"); }},
        {"ücretsiz kapandı",
         [this] {
             ac("ps2");
             saat::ilerletDk(40);
             D::ucretsizKapat(*d, u"ps2"_s, u"arıza"_s, u"Kerem"_s, u"Arıza"_s);
         }},
        {"hatalı kapama geri açıldı",
         [this] { ASSERT_EQ(D::hataliKapamayiAc(*d, u"ps2"_s, u"Kerem"_s), std::nullopt); }},
        {"geri açılan yeniden kapandı", [this] {
             ASSERT_TRUE(D::stopForBill(*d, u"ps2"_s));
             oturum("ps2").bill.payAll(PayMethod::kart);
             D::closeSession(*d, u"ps2"_s);
         }},
        {"kapanmış hesabın ödeme yöntemi düzeltildi",
         [this] {
             const json::Object sonKayit = d->hesaplar.back().nesne();
             const json::Okuyucu son(sonKayit);
             const json::Object odeme = json::jMaps(son["payments"]).at(0);
             ASSERT_EQ(D::odemeYontemiDuzelt(*d, json::jStr(son["id"]), int(json::jInt(json::Okuyucu(odeme)["no"])),
                                             PayMethod::havale),
                       std::nullopt);
         }},
        {"dönemin ortasında bir kaydın tutarı değişti",
         [this] { d->hesaplar.duzenle(1400).duzenle([](json::Object& o) { o["total"] = 987654; }); }},
        {"dönemin ortasında bir kayıt ücretsiz sayıldı",
         [this] {
             d->hesaplar.duzenle(900).duzenle([](json::Object& k) {
                 k["ucretsiz"] = json::Object{{"sebep", "x"}};
                 k["freeTotal"] = 1234;
             });
         }},
        {"dönemin ortasından kayıtlar çıktı",
         [this] {
             d->hesaplar.removeIf(
                 [](const KapaliHesap& k) { return json::jStr(k.alan("id")).endsWith(u'3'); });
         }},
        {"bir kaydın kapanışı dönemin dışına taşındı",
         [this] {
             d->hesaplar.duzenle(1200).duzenle(
                 [](json::Object& o) { o["closedAt"] = json::tarihYaz(Tarih::yerel(1999, 5, 1)); });
         }},
        {"gider ve gelir yazıldı",
         [this] {
             RI::dareHareketiEkle(*d, DareHareketTuru::gider, -5000, PayMethod::nakit, u"Su"_s);
             RI::dareHareketiEkle(*d, DareHareketTuru::digerGelir, 3000, PayMethod::nakit, u"Fotokopi"_s);
             RI::nakitHareket(*d, u"Bozuk para"_s, true, 10000);
         }},
        {"saat iki gün geri alındı", [] { saat::sabitle(saat::simdi().addDays(-2)); }},
        {"saat geriyken hesap kapandı", [this] { kapat("ps3"); }},
        {"saat düzeltildi", [] { saat::sabitle(saat::simdi().addDays(2)); }},
        {"saat bir gün ileri alındı, hesap kapandı",
         [this] {
             saat::sabitle(saat::simdi().addDays(1));
             kapat("ps4");
             saat::sabitle(saat::simdi().addDays(-1));
         }},
        {"dönemin ortasında biten bir gün sonu kaydı",
         [this] {
             GunSonu g;
             g.id = u"g-eski"_s;
             g.bitis = dare_degisiklik::saat14(-30).addDays(-20).addSecs(17);
             g.baslangic = g.bitis.addDays(-1);
             d->gunSonlari.ekle(g);
         }},
        {"salon türü değişti", [this] { ayar->paket = Paket::jova; }},
        {"salon türü geri döndü", [this] { ayar->paket = Paket::multi; }},
        {"kayıtlar yeniden okundu",
         [this] {
             std::vector<KapaliHesap> l(d->hesaplar.begin(), d->hesaplar.end());
             l[2000].duzenle([](json::Object& o) { o["total"] = 55555; });
             d->hesaplar.ata(std::move(l));
         }},
        {"gün sonu alındı",
         [this] {
             RI::GunKapatma g;
             g.sayilanNakit = RI::gunSonuBeklenenNakit(*d);
             g.sayilanKart = RI::beklenenKart(*d);
             g.sayilanHavale = RI::beklenenHavale(*d);
             g.sayimYontemi = u"toplam"_s;
             ASSERT_EQ(RI::gunuKapat(*d, g), std::nullopt);
         }},
        {"gün sonundan sonra hesap kapandı", [this] { kapat("ps1", 30); }},
    };

    // Read once first, so that every step meets figures kept from before.
    ASSERT_EQ(RI::donemOzeti(*d), ozetRapordan(*d));
    ASSERT_GT(RI::donemOzeti(*d).hesapSayisi, 2000);
    for (const Adim& a : adimlar) {
        a.yap();
        ASSERT_FALSE(HasFatalFailure()) << a.ad;
        const RI::DonemOzeti beklenen = ozetRapordan(*d);
        EXPECT_EQ(ozetYazisi(RI::donemOzeti(*d)), ozetYazisi(beklenen)) << a.ad;
        // Asked again with nothing changed: the kept figures.
        EXPECT_EQ(ozetYazisi(RI::donemOzeti(*d)), ozetYazisi(beklenen)) << a.ad;
    }
}

TEST_F(DonemOzetiTest, BirHesapKapaninYalnizYeniHesaplarOkunur)
{
    // A longer history too: what a refresh reads must not grow with it.
    struct Durum
    {
        int gecmis;
        qint64 aralikSn;
    };
    const Durum durumlar[] = {{0, 0}, {6000, 900}, {20000, 900}};
    // A run of the list's index is 256 bills; a refresh reads the run the
    // new bill went into (its index and its bills) and the runs within a
    // day of the period's edges.
    constexpr qint64 sinir = 4 * 256;
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.gecmis);
        TearDown();
        SetUp();
        if (c.gecmis > 0)
            ozetGecmisiEkle(*d, c.gecmis, dare_degisiklik::saat14(-30).addDays(-70), c.aralikSn);
        const qint64 kayit = d->hesaplar.size();

        qint64 once = RI::okunanHesapSayisi();
        const RI::DonemOzeti ilk = RI::donemOzeti(*d);
        EXPECT_EQ(ilk, ozetRapordan(*d));
        EXPECT_GE(RI::okunanHesapSayisi() - once, kayit) << "the first look sums every bill";

        once = RI::okunanHesapSayisi();
        EXPECT_EQ(RI::donemOzeti(*d), ilk);
        EXPECT_LE(RI::okunanHesapSayisi() - once, sinir) << "nothing changed";

        kapat("ps1");
        once = RI::okunanHesapSayisi();
        const RI::DonemOzeti sonra = RI::donemOzeti(*d);
        const qint64 okunan = RI::okunanHesapSayisi() - once;
        EXPECT_EQ(sonra.hesapSayisi, ilk.hesapSayisi + 1);
        EXPECT_LE(okunan, sinir) << "after one more bill";

        // The full report walks the whole period.
        once = RI::okunanHesapSayisi();
        EXPECT_EQ(sonra, ozetRapordan(*d));
        EXPECT_GE(RI::okunanHesapSayisi() - once, kayit);
    }
}
