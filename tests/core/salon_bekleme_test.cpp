#include "salon_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

class Bekleme : public SalonTest
{
protected:
    Product kola = [] {
        Product p;
        p.id = u"kola"_s;
        p.name = u"Kola"_s;
        p.price = 3000;
        p.stok = 10;
        return p;
    }();

    Session& oturumAc(const QString& masaId, std::optional<qint64> planli = std::nullopt,
                      std::optional<Tarih> bas = std::nullopt)
    {
        const Station st = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(st, bas.value_or(saat::simdi()), SessionConfig{}, planli));
        return *d->oturumlar.find(masaId);
    }

    QString durum() const { return json::qstr(json::yaz(d->toJson())); }
};

} // namespace

TEST_F(Bekleme, RefusalsLeaveTheStoreAsItWas)
{
    const Bekleyen b = S::bekleyenEkle(*d, u"Ali"_s, 2);
    Session& s = oturumAc(u"ps1"_s);
    for (int i = 0; i < 9; ++i) {
        BillLine l;
        l.id = u"k"_s + QString::number(i);
        l.kind = LineKind::urun;
        l.title = u"Kola"_s;
        l.amount = 3000;
        l.grup = u"kola"_s;
        s.bill.addLine(l);
    }
    Product bitti = kola;
    bitti.stok = 9;

    struct Durum
    {
        const char* ad;
        std::function<std::optional<QString>()> islem;
        QString red;
    };
    const std::vector<Durum> durumlar{
        {"sale to an unknown guest", [&] { return S::bekleyeneUrunEkle(*d, u"yok"_s, kola, 1); },
         u"Bekleyen bulunamadı."_s},
        {"more than the stock left", [&] { return S::bekleyeneUrunEkle(*d, b.id, kola, 2); },
         u"Kola stokta 1 adet kaldı."_s},
        {"nothing left", [&] { return S::bekleyeneUrunEkle(*d, b.id, bitti, 1); },
         u"Kola stokta yok, satışa kapalı."_s},
        {"line of an unknown guest", [&] { return S::bekleyenKalemSil(*d, u"yok"_s, u"x"_s, u"Ece"_s); },
         u"Kalem bulunamadı."_s},
        {"unknown line", [&] { return S::bekleyenKalemSil(*d, b.id, u"x"_s, u"Ece"_s); }, u"Kalem bulunamadı."_s},
        {"unknown guest to a station", [&] { return S::bekleyeniMasayaAl(*d, u"yok"_s, u"ps1"_s); },
         u"Bekleyen bulunamadı."_s},
        {"station without a session", [&] { return S::bekleyeniMasayaAl(*d, b.id, u"ps2"_s); },
         u"Masada açık oturum yok."_s},
    };
    const QString once = durum();
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        EXPECT_EQ(c.islem(), c.red);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(durum(), once);
    }
    // One unit is still free.
    EXPECT_FALSE(S::bekleyeneUrunEkle(*d, b.id, kola, 1));

    // Unknown ids are ignored without a word.
    EXPECT_FALSE(S::bekleyenGitti(*d, u"yok"_s));
    S::bekleyeneHaberVerildi(*d, u"yok"_s, u"555"_s);
    EXPECT_TRUE(d->olaylar.isEmpty());
}

TEST_F(Bekleme, PaidLineThrowsAndStays)
{
    const Bekleyen b = S::bekleyenEkle(*d, u"Ali"_s, 2);
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, kola, 2));
    const QString kalem = d->bekleyenler[0].hesap.lines()[0].id;
    d->bekleyenler.duzenle(0).hesap.payLines({kalem}, PayMethod::nakit);
    try {
        S::bekleyenKalemSil(*d, b.id, kalem, u"Ece"_s);
        FAIL() << "no exception";
    } catch (const BillException& e) {
        EXPECT_EQ(e.metin(), u"Ödenmiş kalem silinemez"_s);
    }
    EXPECT_EQ(d->bekleyenler[0].hesap.lines().size(), 2);
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_TRUE(d->bildirimler.isEmpty());
}

TEST_F(Bekleme, GuestWaitsBuysAndIsSeated)
{
    kasiyerGirer({});
    uyeEkle(u"m1"_s);
    const Bekleyen b =
        S::bekleyenEkle(*d, u"Ali"_s, 3, {.musteriId = u"m1"_s, .not_ = u"cam kenarı"_s, .sureTercih = 60});
    EXPECT_TRUE(b.id.startsWith(u"w"_s));
    EXPECT_EQ(b.hesap.id(), u"B-"_s + QString::number(saat::simdi().ms()));
    EXPECT_EQ(b.hesap.title(), u"Bekleme · Ali"_s);

    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, kola, 3));
    const auto kalemler = d->bekleyenler[0].hesap.lines();
    ASSERT_EQ(kalemler.size(), 3);
    QSet<QString> idler;
    for (const BillLine& l : kalemler) {
        idler.insert(l.id);
        EXPECT_TRUE(l.id.startsWith(u"w-kola-"_s));
        EXPECT_EQ(l.kind, LineKind::bekleme);
        EXPECT_EQ(l.amount, 3000);
        EXPECT_EQ(l.grup, u"kola"_s);
    }
    EXPECT_EQ(idler.size(), 3);

    // Told twice: the phone of the first time stays.
    S::bekleyeneHaberVerildi(*d, b.id, u"5551"_s);
    S::bekleyeneHaberVerildi(*d, b.id, u"5552"_s);
    EXPECT_EQ(d->bekleyenler[0].telefon, u"5551"_s);
    EXPECT_EQ(d->bekleyenler[0].haberVerildi, saat::simdi());
    EXPECT_EQ(olaylar(u"bekleme"_s).front(), u"Ali bekleyenine WhatsApp'tan \"masan hazır\" mesajı açıldı"_s);
    ASSERT_EQ(wuz.size(), 2u);
    EXPECT_EQ(wuz[0].baslik, u"Masan hazır"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena: sıran geldi, seni bekliyoruz."_s);
    EXPECT_EQ(wuz[0].tur, u"sira"_s);

    // A line removed on someone else's approval names the approver; on the
    // acting user's own approval it does not.
    ASSERT_FALSE(S::bekleyenKalemSil(*d, b.id, kalemler[0].id, u"Mehmet"_s));
    ASSERT_FALSE(S::bekleyenKalemSil(*d, b.id, kalemler[1].id, u"Ece"_s));
    EXPECT_EQ(olaylar(u"urun_silme"_s),
              (QStringList{u"Ali (bekleyen): Kola silindi (30 TL) · onay: Mehmet"_s,
                           u"Ali (bekleyen): Kola silindi (30 TL)"_s}));
    const auto silme = bildirimler(u"urun_silme"_s);
    ASSERT_EQ(silme.size(), 2u);
    EXPECT_EQ(yukAnahtarlari(silme[0]), (QStringList{u"masa"_s, u"urun"_s, u"tutar"_s, u"kasiyer"_s, u"onaylayan"_s}));
    EXPECT_EQ(json::jStr(json::Okuyucu(silme[0])["masa"]), u"Ali (bekleyen)"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(silme[0])["kasiyer"]), u"Ece"_s);
    EXPECT_EQ(yukAnahtarlari(silme[1]), (QStringList{u"masa"_s, u"urun"_s, u"tutar"_s, u"kasiyer"_s}));

    // Seated on a station whose session already has a customer.
    Session& s = oturumAc(u"ps2"_s);
    s.musteriId = u"m9"_s;
    wuz.clear();
    ASSERT_FALSE(S::bekleyeniMasayaAl(*d, b.id, u"ps2"_s));
    EXPECT_TRUE(d->bekleyenler.isEmpty());
    const Session& sonra = *d->oturumlar.find(u"ps2"_s);
    EXPECT_EQ(sonra.musteriId, u"m9"_s);
    EXPECT_EQ(sonra.not_, u"cam kenarı"_s);
    ASSERT_EQ(sonra.bill.lines().size(), 1);
    EXPECT_EQ(sonra.bill.lines()[0].id, u"b-"_s + kalemler[2].id);
    EXPECT_EQ(sonra.bill.lines()[0].detail, u"Beklerken"_s);
    EXPECT_EQ(sonra.bill.lines()[0].kind, LineKind::bekleme);
    ASSERT_EQ(d->ekDareDuyurulari.size(), 1u);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->ekDareDuyurulari[0])["metin"]),
              u"Ali (3 kişi) bekleme salonundan PS 2 masasına alındı"_s);
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].metin, u"Arena: PS 2 masasına geçebilirsin."_s);
    EXPECT_EQ(olaylar(u"bekleme"_s).size(), 2); // seating logs nothing
}

TEST_F(Bekleme, GuestWhoLeavesTakesTheLinesToAQuickSale)
{
    uyeEkle(u"m1"_s);
    const Bekleyen bos = S::bekleyenEkle(*d, u"Can"_s, 1, {.musteriId = u"m1"_s});
    EXPECT_FALSE(S::bekleyenGitti(*d, bos.id));
    EXPECT_TRUE(d->oturumlar.isEmpty());
    EXPECT_EQ(olaylar(u"bekleme"_s), QStringList{u"Can sıradan çıktı (masaya geçmeden)"_s});
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].baslik, u"Sıradan çıkarıldın"_s);
    EXPECT_EQ(wuz[0].metin, u"Salon: sıra kaydın salon tarafından kapatıldı."_s);
    EXPECT_EQ(wuz[0].tur, u"sira"_s);

    const Bekleyen b = S::bekleyenEkle(*d, u"Ayşe"_s, 2, {.musteriId = u"m1"_s});
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, kola, 2));
    const auto id = S::bekleyenGitti(*d, b.id, false);
    ASSERT_TRUE(id);
    EXPECT_EQ(wuz.size(), 1u); // the member left from the app
    const Session* s = d->oturumlar.find(*id);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->oyunsuz);
    EXPECT_EQ(s->station.name, u"Hızlı satış 1"_s);
    EXPECT_EQ(s->bill.title(), u"Bekleme · Ayşe"_s);
    EXPECT_EQ(s->musteriId, u"m1"_s);
    ASSERT_EQ(s->bill.lines().size(), 2);
    for (const BillLine& l : s->bill.lines()) {
        EXPECT_TRUE(l.id.startsWith(u"b-w-kola-"_s));
        EXPECT_EQ(l.detail, u"Beklerken"_s);
    }
    EXPECT_EQ(olaylar(u"bekleme"_s).back(),
              u"Ayşe sıradan çıktı (masaya geçmeden) · beklerken aldıkları hesaba aktarıldı"_s);
    EXPECT_TRUE(d->bekleyenler.isEmpty());
}

TEST_F(Bekleme, EstimatedWait)
{
    const Tarih simdi = saat::simdi();
    // A free station, even one under maintenance, means no wait.
    d->bakimdakilerHam.insert(u"ps4"_s, u"kol"_s);
    oturumAc(u"ps1"_s, 60);
    EXPECT_EQ(S::tahminiBekleme(*d, simdi), 0);

    oturumAc(u"ps2"_s);
    oturumAc(u"ps3"_s);
    oturumAc(u"ps4"_s);
    d->oturumlar.remove(u"ps1"_s);
    oturumAc(u"ps1"_s);
    EXPECT_FALSE(S::tahminiBekleme(*d, simdi)); // all open-ended

    // 60 planned minutes, started 50 minutes ago, paused for 5: 15 left.
    Session& s = oturumAc(u"ps1"_s, 60, simdi.addMins(-50));
    s.phases.append(SessionPhase{simdi.addMins(-20), std::nullopt});
    s.phases.append(SessionPhase{simdi.addMins(-15), SessionConfig{}});
    EXPECT_EQ(S::tahminiBekleme(*d, simdi), 15 * Tarih::usDakika);

    // A session already past its end gives zero.
    oturumAc(u"ps2"_s, 30, simdi.addMins(-45));
    EXPECT_EQ(S::tahminiBekleme(*d, simdi), 0);
}
