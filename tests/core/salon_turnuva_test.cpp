#include "salon_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

class Turnuvalar : public SalonTest
{
protected:
    Turnuva turnuvaYap(const QString& id, int katilimci = 0, qint64 ucret = 0, qint64 odul = 0)
    {
        Turnuva t;
        t.id = id;
        t.ad = u"Kupa"_s;
        t.tarih = saat::simdi();
        t.ucret = ucret;
        t.odulTutari = odul;
        for (int i = 1; i <= katilimci; ++i) {
            Katilimci k;
            k.id = u"p"_s + QString::number(i);
            k.ad = u"Oyuncu "_s + QString::number(i);
            t.katilimcilar.append(k);
        }
        return t;
    }

    // A fixed first round: (p1, p2), (p3, p4), … so results can be named.
    void sabitKura(const QString& id)
    {
        Turnuva t = *S::turnuva(*d, id);
        QList<Eslesme> ilk;
        for (qsizetype i = 0; i + 1 < t.katilimcilar.size(); i += 2) {
            Eslesme e;
            e.a = t.katilimcilar[i].id;
            e.b = t.katilimcilar[i + 1].id;
            ilk.append(e);
        }
        t.turlar = {ilk};
        t.durum = TurnuvaDurumu::basladi;
        S::turnuvaKaydet(*d, S::fiksturuKur(t));
    }

    Eslesme mac(qsizetype tur, qsizetype no) const { return S::turnuva(*d, u"t"_s)->turlar[tur][no]; }
};

} // namespace

TEST_F(Turnuvalar, Refusals)
{
    S::turnuvaKaydet(*d, turnuvaYap(u"dolu"_s, 16));
    S::turnuvaKaydet(*d, turnuvaYap(u"tek"_s, 1));
    Turnuva basladi = turnuvaYap(u"basladi"_s, 2);
    basladi.durum = TurnuvaDurumu::basladi;
    S::turnuvaKaydet(*d, basladi);
    Turnuva bitti = turnuvaYap(u"bitti"_s, 2);
    bitti.durum = TurnuvaDurumu::bitti;
    S::turnuvaKaydet(*d, bitti);

    struct Durum
    {
        const char* ad;
        std::function<std::optional<QString>()> islem;
        QString red;
    };
    const auto ekle = [&](const QString& id) {
        return S::katilimciEkle(*d, id, u"Ali"_s, std::nullopt, {}, PayMethod::nakit);
    };
    const std::vector<Durum> durumlar{
        {"register in an unknown tournament", [&] { return ekle(u"yok"_s); }, u"Turnuva bulunamadı."_s},
        {"register after the draw", [&] { return ekle(u"basladi"_s); }, u"Kayıtlar kapandı."_s},
        {"17th of 16", [&] { return ekle(u"dolu"_s); }, u"Kontenjan dolu (16)."_s},
        {"draw an unknown tournament", [&] { return S::turnuvaBaslat(*d, u"yok"_s); }, u"Turnuva bulunamadı."_s},
        {"draw with one player", [&] { return S::turnuvaBaslat(*d, u"tek"_s); }, u"En az 2 katılımcı gerekli."_s},
        {"draw again while playing", [&] { return S::turnuvaBaslat(*d, u"basladi"_s); },
         u"Kura yalnız kayıt açıkken çekilir."_s},
        {"draw again when finished", [&] { return S::turnuvaBaslat(*d, u"bitti"_s); },
         u"Kura yalnız kayıt açıkken çekilir."_s},
    };
    const json::Array once = d->turnuvalar.toJson();
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        EXPECT_EQ(c.islem(), c.red);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(d->turnuvalar.toJson(), once);
        EXPECT_TRUE(d->dareHareketleri.isEmpty());
    }
}

TEST_F(Turnuvalar, DrawPlacesByes)
{
    struct Durum
    {
        int n;
        qsizetype macSayisi;
        QList<qsizetype> bayYerleri;
    };
    const std::vector<Durum> durumlar{
        {2, 1, {}}, {3, 2, {0}}, {4, 2, {}}, {5, 4, {0, 1, 2}}, {6, 4, {0, 2}}, {9, 8, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.n);
        d->turnuvalar.temizle();
        S::turnuvaKaydet(*d, turnuvaYap(u"t"_s, c.n));
        ASSERT_FALSE(S::turnuvaBaslat(*d, u"t"_s));
        const Turnuva t = *S::turnuva(*d, u"t"_s);
        EXPECT_EQ(t.durum, TurnuvaDurumu::basladi);
        ASSERT_EQ(t.turlar.front().size(), c.macSayisi);
        QList<qsizetype> baylar;
        QStringList oyuncular;
        for (qsizetype j = 0; j < c.macSayisi; ++j) {
            const Eslesme& e = t.turlar.front()[j];
            ASSERT_TRUE(e.a);
            oyuncular.append(*e.a);
            if (!e.b) {
                baylar.append(j);
                EXPECT_EQ(e.kazanan, e.a);
            } else {
                oyuncular.append(*e.b);
                EXPECT_FALSE(e.kazanan);
            }
            EXPECT_EQ(e.skor, QString());
        }
        EXPECT_EQ(baylar, c.bayYerleri);
        oyuncular.sort();
        oyuncular.removeDuplicates();
        EXPECT_EQ(oyuncular.size(), c.n);
        // Rounds halve down to the final.
        qsizetype boy = c.macSayisi;
        for (const auto& tur : t.turlar) {
            EXPECT_EQ(tur.size(), boy);
            boy /= 2;
        }
        EXPECT_EQ(t.turlar.back().size(), 1);
    }

    // With three, the bye player waits in the final for the winner of slot 1.
    d->turnuvalar.temizle();
    S::turnuvaKaydet(*d, turnuvaYap(u"t"_s, 3));
    ASSERT_FALSE(S::turnuvaBaslat(*d, u"t"_s));
    const Eslesme bay = mac(0, 0);
    const Eslesme ikinci = mac(0, 1);
    EXPECT_EQ(mac(1, 0).a, bay.a);
    EXPECT_FALSE(mac(1, 0).b);
    S::macSonucu(*d, u"t"_s, 0, 1, ikinci.b);
    EXPECT_EQ(mac(1, 0).b, ikinci.b);
}

TEST_F(Turnuvalar, ResultsRebuildTheBracket)
{
    S::turnuvaKaydet(*d, turnuvaYap(u"t"_s, 8));
    sabitKura(u"t"_s);
    const auto p = [](int i) { return std::optional<QString>(u"p"_s + QString::number(i)); };

    // Nothing for a bye, an unknown pairing, a stranger or a bad index.
    const json::Array once = d->turnuvalar.toJson();
    S::macSonucu(*d, u"t"_s, 1, 0, p(1));
    S::macSonucu(*d, u"t"_s, 0, 0, p(3));
    S::macSonucu(*d, u"t"_s, 0, 9, p(1));
    S::macSonucu(*d, u"t"_s, 5, 0, p(1));
    S::macSonucu(*d, u"yok"_s, 0, 0, p(1));
    EXPECT_EQ(d->turnuvalar.toJson(), once);

    S::macSonucu(*d, u"t"_s, 0, 0, p(1));
    S::macSonucu(*d, u"t"_s, 0, 1, p(3));
    S::macSonucu(*d, u"t"_s, 0, 2, p(5));
    S::macSonucu(*d, u"t"_s, 0, 3, p(7));
    S::macSonucu(*d, u"t"_s, 1, 0, p(1), u"3-1"_s);
    S::macSonucu(*d, u"t"_s, 1, 1, p(7));
    S::macSonucu(*d, u"t"_s, 2, 0, p(1));
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->durum, TurnuvaDurumu::bitti);
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->sampiyonId, p(1));
    EXPECT_EQ(bildirimler(u"turnuva_sampiyonu"_s).size(), 1u);

    // A changed first-round result clears what depended on it, keeps the
    // other half, and reopens the tournament without a new notice.
    S::macSonucu(*d, u"t"_s, 0, 0, p(2));
    EXPECT_EQ(mac(1, 0).a, p(2));
    EXPECT_FALSE(mac(1, 0).kazanan);
    EXPECT_EQ(mac(1, 0).skor, QString());
    EXPECT_EQ(mac(1, 1).kazanan, p(7));
    EXPECT_EQ(mac(2, 0).a, std::nullopt);
    EXPECT_EQ(mac(2, 0).b, p(7));
    EXPECT_EQ(S::turnuva(*d, u"t"_s)->durum, TurnuvaDurumu::basladi);
    EXPECT_FALSE(S::turnuva(*d, u"t"_s)->sampiyonId);
    EXPECT_EQ(bildirimler(u"turnuva_sampiyonu"_s).size(), 1u);

    // The present winner again with a score changes the score; without one
    // it clears the result.
    S::macSonucu(*d, u"t"_s, 1, 1, p(7), u"2-0"_s);
    EXPECT_EQ(mac(1, 1).kazanan, p(7));
    EXPECT_EQ(mac(1, 1).skor, u"2-0"_s);
    S::macSonucu(*d, u"t"_s, 1, 1, p(7));
    EXPECT_FALSE(mac(1, 1).kazanan);
    EXPECT_EQ(mac(1, 1).skor, u"2-0"_s);

    // A cancelled tournament takes no result.
    Turnuva iptal = *S::turnuva(*d, u"t"_s);
    iptal.durum = TurnuvaDurumu::iptal;
    S::turnuvaKaydet(*d, iptal);
    S::macSonucu(*d, u"t"_s, 1, 1, p(5));
    EXPECT_FALSE(mac(1, 1).kazanan);
}

TEST_F(Turnuvalar, FeesPrizeAndChampionNotices)
{
    kasiyerGirer({});
    uyeEkle(u"m1"_s, u"Ali Veli"_s);
    uyeEkle(u"m2"_s, u"Seyirci"_s);
    S::turnuvaKaydet(*d, turnuvaYap(u"t"_s, 0, 5000, 50000));

    ASSERT_FALSE(S::katilimciEkle(*d, u"t"_s, u"ali can yılmaz"_s, u"m1"_s, u"555"_s, PayMethod::nakit));
    ASSERT_FALSE(S::katilimciEkle(*d, u"t"_s, u"Berk"_s, std::nullopt, {}, PayMethod::kart));
    ASSERT_FALSE(S::katilimciEkle(*d, u"t"_s, u"Cem"_s, std::nullopt, {}));
    ASSERT_FALSE(S::katilimciEkle(*d, u"t"_s, u"Deniz"_s, u"m2"_s, {}));
    Turnuva t = *S::turnuva(*d, u"t"_s);
    ASSERT_EQ(t.katilimcilar.size(), 4);
    EXPECT_TRUE(t.katilimcilar[0].id.startsWith(u"p"_s));
    EXPECT_TRUE(t.katilimcilar[0].odendi);
    EXPECT_EQ(t.katilimcilar[1].yontem, PayMethod::kart);
    EXPECT_FALSE(t.katilimcilar[2].odendi);
    auto ucret = hareketler(DareHareketTuru::turnuva);
    ASSERT_EQ(ucret.size(), 2u);
    EXPECT_EQ(ucret[0].tutar, 5000);
    EXPECT_EQ(ucret[0].aciklama, u"Kupa · ali can yılmaz"_s);
    EXPECT_EQ(ucret[0].ref, u"t"_s);

    // Paying later, twice: one fee.
    for (int i = 0; i < 2; ++i)
        S::katilimciOdedi(*d, u"t"_s, t.katilimcilar[2].id, PayMethod::havale);
    EXPECT_EQ(hareketler(DareHareketTuru::turnuva).size(), 3u);
    EXPECT_TRUE(S::turnuva(*d, u"t"_s)->katilimcilar[2].odendi);

    // Removed: told, not refunded.
    S::katilimciCikar(*d, u"t"_s, t.katilimcilar[3].id);
    ASSERT_EQ(wuz.size(), 1u);
    EXPECT_EQ(wuz[0].uid, u"u-m2"_s);
    EXPECT_EQ(wuz[0].baslik, u"Turnuva kaydın silindi"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena · Kupa turnuvasındaki kaydın salon tarafından silindi."_s);
    EXPECT_EQ(wuz[0].tur, u"turnuva"_s);
    EXPECT_EQ(kasaToplami(), 15000);

    ASSERT_FALSE(S::turnuvaBaslat(*d, u"t"_s));
    t = *S::turnuva(*d, u"t"_s);
    const QString ali = t.katilimcilar[0].id;
    // Play until Ali wins, whatever the draw.
    wuz.clear();
    for (int guvenlik = 0; t.durum != TurnuvaDurumu::bitti && guvenlik < 5; ++guvenlik) {
        for (qsizetype r = 0; r < t.turlar.size(); ++r)
            for (qsizetype j = 0; j < t.turlar[r].size(); ++j) {
                const Eslesme& e = t.turlar[r][j];
                if (e.a && e.b && !e.kazanan)
                    S::macSonucu(*d, u"t"_s, r, j, e.b == ali ? e.b : e.a);
            }
        t = *S::turnuva(*d, u"t"_s);
    }
    ASSERT_EQ(t.sampiyonId, ali);
    const auto sahip = bildirimler(u"turnuva_sampiyonu"_s);
    ASSERT_EQ(sahip.size(), 1u);
    EXPECT_EQ(yukAnahtarlari(sahip[0]), (QStringList{u"turnuva"_s, u"sampiyon"_s}));
    EXPECT_EQ(json::jStr(json::Okuyucu(sahip[0])["sampiyon"]), u"ali can yılmaz"_s);
    ASSERT_EQ(wuz.size(), 2u);
    EXPECT_EQ(wuz[0].baslik, u"Şampiyon sensin!"_s);
    EXPECT_EQ(wuz[0].metin, u"Arena · Kupa turnuvasını kazandın. Tebrikler!"_s);
    EXPECT_EQ(wuz[1].uid, u"u-m2"_s);
    EXPECT_EQ(wuz[1].baslik, u"Kupa şampiyonu"_s);
    EXPECT_EQ(wuz[0].tur, u"turnuva"_s);
    EXPECT_EQ(wuz[1].tur, u"turnuva"_s);
    EXPECT_EQ(wuz[1].metin, u"Arena · Kupa turnuvasının şampiyonu: ali Y."_s);

    // The prize leaves the till once, however often it is pressed.
    for (int i = 0; i < 2; ++i)
        S::odulVerildi(*d, u"t"_s);
    const auto odul = hareketler(DareHareketTuru::turnuvaOdul);
    ASSERT_EQ(odul.size(), 1u);
    EXPECT_EQ(odul[0].tutar, -50000);
    EXPECT_EQ(odul[0].yontem, PayMethod::nakit);
    EXPECT_EQ(odul[0].aciklama, u"Kupa · ali can yılmaz"_s);
    EXPECT_TRUE(S::turnuva(*d, u"t"_s)->odulOdendi);
    EXPECT_EQ(kasaToplami(), 15000 - 50000);
    EXPECT_TRUE(Turnuva::fromJson(S::turnuva(*d, u"t"_s)->toJson()).odulOdendi);
    EXPECT_FALSE(turnuvaYap(u"x"_s).toJson().contains("odulOdendi"));
}

TEST_F(Turnuvalar, FreeEntryAndChampionsList)
{
    S::turnuvaKaydet(*d, turnuvaYap(u"bedava"_s));
    ASSERT_FALSE(S::katilimciEkle(*d, u"bedava"_s, u"Ali"_s, std::nullopt, {}, PayMethod::nakit));
    EXPECT_TRUE(S::turnuva(*d, u"bedava"_s)->katilimcilar[0].odendi);
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    S::odulVerildi(*d, u"bedava"_s); // no cash prize
    EXPECT_TRUE(d->dareHareketleri.isEmpty());

    Turnuva eski = turnuvaYap(u"eski"_s, 2);
    eski.tarih = saat::simdi().addDays(-7);
    eski.durum = TurnuvaDurumu::bitti;
    eski.sampiyonId = u"p2"_s;
    Turnuva yeni = eski;
    yeni.id = u"yeni"_s;
    yeni.tarih = saat::simdi().addDays(-1);
    yeni.sampiyonId = u"p1"_s;
    Turnuva yabanci = yeni;
    yabanci.id = u"yabanci"_s;
    yabanci.sampiyonId = u"kimse"_s;
    for (const Turnuva& t : {eski, yeni, yabanci})
        S::turnuvaKaydet(*d, t);
    const auto l = S::sampiyonlar(*d);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].first.id, u"yeni"_s);
    EXPECT_EQ(l[0].second.id, u"p1"_s);
    EXPECT_EQ(l[1].first.id, u"eski"_s);
    EXPECT_EQ(l[1].second.ad, u"Oyuncu 2"_s);
}
