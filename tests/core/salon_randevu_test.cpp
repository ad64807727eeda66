#include "salon_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

Randevu randevuYap(const QString& id, const QString& ad, std::optional<QString> masa, const Tarih& bas,
                   qint64 sure = 60, qint64 kapora = 0, std::optional<PayMethod> yontem = std::nullopt,
                   std::optional<QString> musteri = std::nullopt)
{
    Randevu r;
    r.id = id;
    r.ad = ad;
    r.masaId = std::move(masa);
    r.baslangic = bas;
    r.sureDk = sure;
    r.kapora = kapora;
    r.kaporaYontem = yontem;
    r.musteriId = std::move(musteri);
    return r;
}

Tarih saat8(int h, int m = 0)
{
    return Tarih::yerel(2025, 3, 8, h, m);
}

class Randevular : public SalonTest
{
};

} // namespace

TEST_F(Randevular, ClashesOnlyWithWaitingOverlapsOfTheSameStation)
{
    struct Durum
    {
        const char* ad;
        RandevuDurumu mevcut;
        std::optional<QString> masa;
        int saat, dakika;
        qint64 sure;
        std::optional<QString> red;
    };
    const QString dolu = u"PS 1 için 14:00–15:00 arası Ali adına randevu var."_s;
    const std::vector<Durum> durumlar{
        {"touches at the end", RandevuDurumu::bekliyor, u"ps1"_s, 15, 0, 60, {}},
        {"touches at the start", RandevuDurumu::bekliyor, u"ps1"_s, 13, 0, 60, {}},
        {"one minute over", RandevuDurumu::bekliyor, u"ps1"_s, 14, 59, 31, dolu},
        {"inside", RandevuDurumu::bekliyor, u"ps1"_s, 14, 15, 15, dolu},
        {"covers it", RandevuDurumu::bekliyor, u"ps1"_s, 13, 0, 180, dolu},
        {"other station", RandevuDurumu::bekliyor, u"ps2"_s, 14, 30, 60, {}},
        {"no station", RandevuDurumu::bekliyor, std::nullopt, 14, 30, 60, {}},
        {"cancelled does not block", RandevuDurumu::iptal, u"ps1"_s, 14, 30, 60, {}},
        {"no-show does not block", RandevuDurumu::gelmedi, u"ps1"_s, 14, 30, 60, {}},
        {"arrived does not block", RandevuDurumu::geldi, u"ps1"_s, 14, 30, 60, {}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d->randevular.temizle();
        Randevu mevcut = randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(14));
        mevcut.durum = c.mevcut;
        d->randevular.ekle(mevcut);
        const auto sonuc = S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, c.masa, saat8(c.saat, c.dakika), c.sure));
        EXPECT_EQ(sonuc, c.red);
        EXPECT_EQ(d->randevular.size(), c.red ? 1 : 2);
    }

    // A station that is gone is named "Masa"; re-saving itself never clashes.
    d->randevular.temizle();
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"eski"_s, saat8(9, 5), 30)));
    EXPECT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"eski"_s, saat8(9, 10), 30)));
    EXPECT_EQ(S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, u"eski"_s, saat8(9), 30)),
              u"Masa için 09:10–09:40 arası Ali adına randevu var."_s);
}

TEST_F(Randevular, StatusRefusalsChangeNothing)
{
    kasiyerGirer({});
    d->randevular.ekle(randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(14), 60, 20000, PayMethod::nakit));
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::kapora, 20000, PayMethod::nakit, u"Ali"_s, u"r1"_s);
    Kullanici yetkili;
    yetkili.ad = u"Sena"_s;
    yetkili.yetkiler = {Yetki::randevuIptal};
    Kullanici yetkisiz;
    yetkisiz.ad = u"Can"_s;

    struct Durum
    {
        const char* ad;
        QString id;
        bool iade;
        std::optional<Kullanici> islemKullanicisi;
        std::optional<QString> red;
    };
    const QString onayGerek = u"Kapora iadesi için yetkili onayı gerekir."_s;
    const std::vector<Durum> durumlar{
        {"unknown appointment", u"yok"_s, false, std::nullopt, u"Randevu bulunamadı."_s},
        {"logged-in cashier without the right", u"r1"_s, true, std::nullopt, onayGerek},
        {"secondary register's user without the right", u"r1"_s, true, yetkisiz, onayGerek},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d->islemKullanicisi = c.islemKullanicisi;
        QSignalSpy spy(d.get(), &DareStore::degisti);
        EXPECT_EQ(S::randevuDurumu(*d, c.id, RandevuDurumu::iptal, {.kaporaIade = c.iade}), c.red);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(d->randevular[0].durum, RandevuDurumu::bekliyor);
        EXPECT_EQ(d->dareHareketleri.size(), 1);
        EXPECT_TRUE(d->olaylar.isEmpty());
        EXPECT_TRUE(d->bildirimler.isEmpty());
    }

    // The right is that of the user acting through the secondary register,
    // not of whoever sits at the main register.
    ayar.secili.yetkiler = {Yetki::randevuIptal};
    d->islemKullanicisi = yetkisiz;
    EXPECT_EQ(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal, {.kaporaIade = true}), onayGerek);
    d->islemKullanicisi = yetkili;
    ayar.secili.yetkiler = {};
    EXPECT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal, {.kaporaIade = true}));
    EXPECT_EQ(kasaToplami(), 0);
}

TEST_F(Randevular, DepositLedgerEventsAndNotices)
{
    kasiyerGirer({});
    uyeEkle(u"m1"_s);
    const Randevu r = randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(14), 60, 20000, PayMethod::kart, u"m1"_s);
    ASSERT_FALSE(S::randevuKaydet(*d, r));
    auto kapora = hareketler(DareHareketTuru::kapora);
    ASSERT_EQ(kapora.size(), 1u);
    EXPECT_EQ(kapora[0].tutar, 20000);
    EXPECT_EQ(kapora[0].yontem, PayMethod::kart);
    EXPECT_EQ(kapora[0].aciklama, u"Ali"_s);
    EXPECT_EQ(kapora[0].ref, u"r1"_s);
    EXPECT_TRUE(wuz.empty()); // a new appointment tells no one

    // Only the note changed: no notice, no money.
    Randevu r2 = r;
    r2.not_ = u"doğum günü"_s;
    ASSERT_FALSE(S::randevuKaydet(*d, r2));
    EXPECT_TRUE(wuz.empty());
    EXPECT_EQ(d->dareHareketleri.size(), 1);

    // Moved to another station and a larger deposit: the member is told and
    // only the difference is booked.
    r2.masaId = u"ps2"_s;
    r2.sureDk = 90;
    r2.kapora = 30000;
    ASSERT_FALSE(S::randevuKaydet(*d, r2));
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].uid, u"u-m1"_s);
    EXPECT_EQ(wuz[0].baslik, u"Randevun değişti"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena: randevun 8.3 14:00–15:30 · PS 2 olarak güncellendi."_s);
    EXPECT_EQ(wuz[0].tur, u"randevu"_s);
    kapora = hareketler(DareHareketTuru::kapora);
    ASSERT_EQ(kapora.size(), 2u);
    EXPECT_EQ(kapora[1].tutar, 10000);
    EXPECT_EQ(S::tutulanKapora(*d, u"r1"_s), 30000);

    // Cancelled with refund on an approver's word.
    wuz.clear();
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal,
                                  {.kaporaIade = true, .onaylayan = u"Mehmet"_s}));
    auto iade = hareketler(DareHareketTuru::kaporaIade);
    ASSERT_EQ(iade.size(), 1u);
    EXPECT_EQ(iade[0].tutar, -30000);
    EXPECT_EQ(iade[0].yontem, PayMethod::kart);
    EXPECT_EQ(iade[0].ref, u"r1"_s);
    EXPECT_EQ(olaylar(u"randevu"_s), QStringList{u"Ali randevusu: İptal · kapora iadesi 300 TL · onay: Mehmet"_s});
    auto sahip = bildirimler(u"randevu_iptal"_s);
    ASSERT_EQ(sahip.size(), 1u);
    EXPECT_EQ(yukAnahtarlari(sahip[0]), (QStringList{u"ad"_s, u"iade"_s, u"kapora"_s, u"onaylayan"_s}));
    EXPECT_EQ(json::jInt(json::Okuyucu(sahip[0])["iade"]), 30000);
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].baslik, u"Randevun iptal edildi"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena: 8.3 14:00 randevun salon tarafından iptal edildi. Kapora iaden: 300 TL."_s);
    EXPECT_EQ(kasaToplami(), 0);

    // The same refund asked again pays nothing more.
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal,
                                  {.kaporaIade = true, .onaylayan = u"Mehmet"_s}));
    EXPECT_EQ(hareketler(DareHareketTuru::kaporaIade).size(), 1u);
    EXPECT_EQ(olaylar(u"randevu"_s).size(), 1);

    // Reopened and cancelled with refund once more: the deposit already went
    // back, so the refund is nothing and the member is told to ask.
    wuz.clear();
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::bekliyor));
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].baslik, u"Randevun yeniden açıldı"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena: 8.3 14:00 randevun yeniden geçerli."_s);
    EXPECT_EQ(wuz[0].tur, u"randevu"_s);
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal,
                                  {.kaporaIade = true, .onaylayan = u"Mehmet"_s}));
    EXPECT_EQ(hareketler(DareHareketTuru::kaporaIade).size(), 1u);
    EXPECT_EQ(kasaToplami(), 0);
    EXPECT_EQ(olaylar(u"randevu"_s).back(), u"Ali randevusu: İptal"_s);
    sahip = bildirimler(u"randevu_iptal"_s);
    ASSERT_EQ(sahip.size(), 2u);
    EXPECT_EQ(json::jInt(json::Okuyucu(sahip[1])["iade"]), 0);
    EXPECT_EQ(yukAnahtarlari(sahip[1]), (QStringList{u"ad"_s, u"iade"_s, u"kapora"_s}));
    EXPECT_TRUE(wuz.back().metin.endsWith(u" Kapora için salonla görüş."_s));
}

TEST_F(Randevular, DepositChangesMoveOnlyWhatTheTillHolds)
{
    // A deposit without a method never went through the till: neither
    // booked nor refunded.
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(14), 60, 5000)));
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::iptal, {.kaporaIade = true}));
    EXPECT_TRUE(d->dareHareketleri.isEmpty());

    // Lowered on edit: the difference goes back, in the deposit's method.
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, u"ps2"_s, saat8(14), 60, 20000, PayMethod::havale)));
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, u"ps2"_s, saat8(14), 60, 15000, PayMethod::havale)));
    auto iade = hareketler(DareHareketTuru::kaporaIade);
    ASSERT_EQ(iade.size(), 1u);
    EXPECT_EQ(iade[0].tutar, -5000);
    EXPECT_EQ(iade[0].yontem, PayMethod::havale);
    EXPECT_EQ(S::tutulanKapora(*d, u"r2"_s), 15000);

    // The refund on cancelling is what is held, once.
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(S::randevuDurumu(*d, u"r2"_s, RandevuDurumu::iptal, {.kaporaIade = true}));
    EXPECT_EQ(S::tutulanKapora(*d, u"r2"_s), 0);
    EXPECT_EQ(kasaToplami(), 0);

    // Lowering the deposit of an appointment already refunded pays nothing.
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, u"ps2"_s, saat8(14), 60, 1000, PayMethod::havale)));
    EXPECT_EQ(kasaToplami(), 0);
}

TEST_F(Randevular, ArrivalIsSilentAndOwnApprovalIsNotNamed)
{
    kasiyerGirer({Yetki::randevuIptal});
    uyeEkle(u"m1"_s);
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(14), 60, 0, {}, u"m1"_s)));
    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::geldi));
    EXPECT_EQ(d->randevular[0].durum, RandevuDurumu::geldi);
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_TRUE(wuz.empty());

    ASSERT_FALSE(S::randevuDurumu(*d, u"r1"_s, RandevuDurumu::gelmedi));
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].baslik, u"Randevun kapatıldı"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena: 8.3 14:00 randevuna gelmediğin için randevu kapatıldı."_s);
    EXPECT_TRUE(bildirimler(u"randevu_iptal"_s).empty()); // no deposit

    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r2"_s, u"Veli"_s, u"ps2"_s, saat8(16), 60, 10000, PayMethod::nakit)));
    ASSERT_FALSE(S::randevuDurumu(*d, u"r2"_s, RandevuDurumu::iptal,
                                  {.kaporaIade = true, .musteriyeBildir = false, .onaylayan = u"Ece"_s}));
    EXPECT_EQ(olaylar(u"randevu"_s).back(), u"Veli randevusu: İptal · kapora iadesi 100 TL"_s);
    EXPECT_EQ(yukAnahtarlari(bildirimler(u"randevu_iptal"_s).back()), (QStringList{u"ad"_s, u"iade"_s, u"kapora"_s}));
}

TEST_F(Randevular, UpcomingNextAndRange)
{
    const Tarih simdi = saat::simdi(); // 12:00
    d->randevular.ekle(randevuYap(u"a"_s, u"A"_s, u"ps1"_s, simdi.addMins(-14)));
    d->randevular.ekle(randevuYap(u"b"_s, u"B"_s, u"ps1"_s, simdi.addMins(-15)));
    d->randevular.ekle(randevuYap(u"c"_s, u"C"_s, u"ps2"_s, simdi.addMins(29)));
    d->randevular.ekle(randevuYap(u"e"_s, u"E"_s, u"ps2"_s, simdi.addMins(30)));
    Randevu iptal = randevuYap(u"f"_s, u"F"_s, u"ps3"_s, simdi.addMins(5));
    iptal.durum = RandevuDurumu::iptal;
    d->randevular.ekle(iptal);

    QStringList ids;
    for (const Randevu& r : S::yaklasanRandevular(*d, simdi))
        ids.append(r.id);
    EXPECT_EQ(ids, (QStringList{u"a"_s, u"c"_s}));

    // Started but not ended still counts as the station's next one.
    EXPECT_EQ(S::masaninSiradakiRandevusu(*d, u"ps1"_s, simdi)->id, u"b"_s);
    d->randevular.ekle(randevuYap(u"g"_s, u"G"_s, u"ps4"_s, simdi.addMins(13 * 60)));
    EXPECT_FALSE(S::masaninSiradakiRandevusu(*d, u"ps4"_s, simdi));
    d->randevular.ekle(randevuYap(u"h"_s, u"H"_s, u"ps4"_s, simdi.addMins(13 * 60 - 1)));
    EXPECT_EQ(S::masaninSiradakiRandevusu(*d, u"ps4"_s, simdi)->id, u"h"_s);
    EXPECT_FALSE(S::masaninSiradakiRandevusu(*d, u"ps3"_s, simdi));

    ids.clear();
    for (const Randevu& r : S::randevularArasi(*d, simdi.addMins(-15), simdi.addMins(30)))
        ids.append(r.id);
    EXPECT_EQ(ids, (QStringList{u"b"_s, u"a"_s, u"f"_s, u"c"_s}));
}

TEST_F(Randevular, LoweringTheDepositOnEditIsARefund)
{
    // A cashier without the right to refund lowers a 200 TL deposit, or
    // clears its method: refused unless someone approves, as a refund on
    // cancelling is.
    kasiyerGirer({});
    const QString onayGerek = u"Kapora iadesi için yetkili onayı gerekir."_s;
    struct Durum
    {
        const char* ad;
        qint64 kapora;
        std::optional<PayMethod> yontem;
        qint64 iade;
        QString olay;
    };
    const std::vector<Durum> durumlar{
        {"deposit lowered", 5000, PayMethod::kart, 15000, u"Ali randevusu: Bekliyor · kapora iadesi 150 TL · onay: Mehmet"_s},
        {"deposit cleared", 0, PayMethod::kart, 20000, u"Ali randevusu: Bekliyor · kapora iadesi 200 TL · onay: Mehmet"_s},
        {"method cleared", 20000, std::nullopt, 20000, u"Ali randevusu: Bekliyor · kapora iadesi 200 TL · onay: Mehmet"_s},
    };
    int n = 0;
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = u"r"_s + QString::number(++n);
        ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(id, u"Ali"_s, u"ps1"_s, saat8(8 + 2 * n), 60, 20000, PayMethod::kart)));
        const qint64 kasa = kasaToplami();
        const auto olaySayisi = d->olaylar.size();
        Randevu yeni = randevuYap(id, u"Ali"_s, u"ps1"_s, saat8(8 + 2 * n), 60, c.kapora, c.yontem);
        yeni.not_ = u"değişti"_s;

        QSignalSpy spy(d.get(), &DareStore::degisti);
        EXPECT_EQ(S::randevuKaydet(*d, yeni), onayGerek);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(S::randevu(*d, id)->kapora, 20000);
        EXPECT_TRUE(S::randevu(*d, id)->not_.isEmpty());
        EXPECT_EQ(kasaToplami(), kasa);

        ASSERT_FALSE(S::randevuKaydet(*d, yeni, u"Mehmet"_s));
        EXPECT_EQ(S::randevu(*d, id)->kapora, c.kapora);
        EXPECT_EQ(kasaToplami(), kasa - c.iade);
        const DareHareketi h = hareketler(DareHareketTuru::kaporaIade).back();
        EXPECT_EQ(h.tutar, -c.iade);
        EXPECT_EQ(h.yontem, PayMethod::kart);
        ASSERT_EQ(d->olaylar.size(), olaySayisi + 1);
        EXPECT_EQ(olaylar(u"randevu"_s).back(), c.olay);
        const json::Object sahip = bildirimler(u"randevu_iptal"_s).back();
        EXPECT_EQ(yukAnahtarlari(sahip), (QStringList{u"ad"_s, u"iade"_s, u"kapora"_s, u"onaylayan"_s}));
        EXPECT_EQ(json::jInt(json::Okuyucu(sahip)["iade"]), c.iade);
        EXPECT_EQ(json::jInt(json::Okuyucu(sahip)["kapora"]), 20000);
    }
    EXPECT_EQ(bildirimler(u"randevu_iptal"_s).size(), durumlar.size());

    // Raising it needs no right and is booked as taken; the holder of the
    // right lowers it without an approver, and her own name is not written.
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(10), 60, 8000, PayMethod::kart)));
    EXPECT_EQ(hareketler(DareHareketTuru::kapora).back().tutar, 3000);
    EXPECT_EQ(S::tutulanKapora(*d, u"r1"_s), 8000);
    kasiyerGirer({Yetki::randevuIptal});
    ASSERT_FALSE(S::randevuKaydet(*d, randevuYap(u"r1"_s, u"Ali"_s, u"ps1"_s, saat8(10), 60, 6000, PayMethod::kart)));
    EXPECT_EQ(olaylar(u"randevu"_s).back(), u"Ali randevusu: Bekliyor · kapora iadesi 20 TL"_s);
    EXPECT_EQ(S::tutulanKapora(*d, u"r1"_s), 6000);
}
