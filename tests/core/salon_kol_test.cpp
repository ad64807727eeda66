#include "salon_test_yardim.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

Kol kolYap(const QString& id, const QString& kod, std::optional<QString> masa = std::nullopt,
           KolDurumu durum = KolDurumu::saglam, const QString& platform = u"PS5"_s, const QString& ad = {})
{
    Kol k;
    k.id = id;
    k.kod = kod;
    k.ad = ad;
    k.masaId = std::move(masa);
    k.durum = durum;
    k.platform = platform;
    return k;
}

class Kollar : public SalonTest
{
protected:
    QStringList idler(const QList<Kol>& l) const
    {
        QStringList s;
        for (const Kol& k : l)
            s.append(k.id);
        return s;
    }
};

} // namespace

TEST_F(Kollar, CodesAndSuitableControllers)
{
    S::kolKaydet(*d, kolYap(u"a"_s, u"K05"_s, u"ps1"_s));
    S::kolKaydet(*d, kolYap(u"b"_s, u"K03"_s));
    S::kolKaydet(*d, kolYap(u"c"_s, u"k01 "_s, u"silinen"_s));
    S::kolKaydet(*d, kolYap(u"e"_s, u"K02"_s, u"ps2"_s));
    S::kolKaydet(*d, kolYap(u"f"_s, u"K04"_s, std::nullopt, KolDurumu::arizali));
    S::kolKaydet(*d, kolYap(u"g"_s, u"K06"_s, std::nullopt, KolDurumu::saglam, u"PS4"_s));

    EXPECT_TRUE(S::kolKoduVar(*d, u" K01"_s));
    EXPECT_FALSE(S::kolKoduVar(*d, u"K01"_s, u"c"_s));
    EXPECT_FALSE(S::kolKoduVar(*d, u"  "_s));
    EXPECT_EQ(S::yeniKolKodu(*d), u"K07"_s);
    d->kollar.temizle();
    S::kolKaydet(*d, kolYap(u"x"_s, u"K01"_s));
    S::kolKaydet(*d, kolYap(u"y"_s, u"K03"_s));
    EXPECT_EQ(S::yeniKolKodu(*d), u"K02"_s);

    d->kollar.temizle();
    for (const Kol& k : {kolYap(u"a"_s, u"K05"_s, u"ps1"_s), kolYap(u"b"_s, u"K03"_s),
                         kolYap(u"c"_s, u"K01"_s, u"silinen"_s), kolYap(u"e"_s, u"K02"_s, u"ps2"_s),
                         kolYap(u"f"_s, u"K04"_s, std::nullopt, KolDurumu::arizali),
                         kolYap(u"g"_s, u"K06"_s, std::nullopt, KolDurumu::saglam, u"PS4"_s)})
        S::kolKaydet(*d, k);
    // Here first, then spare ones (and ones of deleted stations) by label,
    // then those of other stations; broken and other platforms never.
    EXPECT_EQ(idler(S::verilebilirKollar(*d, u"ps1"_s, u"PS5 Pro"_s)),
              (QStringList{u"a"_s, u"c"_s, u"b"_s, u"e"_s}));
    EXPECT_EQ(idler(S::verilebilirKollar(*d, u"ps3"_s, u"PS4"_s)), QStringList{u"g"_s});
    EXPECT_EQ(idler(S::masaKollari(*d, u"ps2"_s)), QStringList{u"e"_s});
}

TEST_F(Kollar, FaultRepairAndExpense)
{
    kasiyerGirer({Yetki::kasadanGider});
    S::kolKaydet(*d, kolYap(u"k1"_s, u"K01"_s, u"ps1"_s, KolDurumu::saglam, u"PS5"_s, u"Mavi"_s));
    d->oturumlar.insert(u"ps2"_s, Session(*d->stationById(u"ps2"_s), saat::simdi(), SessionConfig{}));
    d->oturumlar.find(u"ps2"_s)->kolIds = {u"k1"_s};
    EXPECT_EQ(S::kolKullanildigiMasa(*d, u"k1"_s), u"ps2"_s);

    S::arizaBildir(*d, u"yok"_s, u"x"_s);
    EXPECT_TRUE(d->arizalar.isEmpty());
    S::arizaBildir(*d, u"k1"_s, u"R2 basmıyor"_s);
    ASSERT_EQ(d->arizalar.size(), 1);
    const Ariza a = d->arizalar[0];
    EXPECT_TRUE(a.id.startsWith(u"a"_s));
    EXPECT_EQ(a.masaId, u"ps1"_s);
    EXPECT_EQ(a.kasiyer, u"Ece"_s);
    EXPECT_FALSE(a.cozuldu);
    EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::arizali);
    EXPECT_FALSE(S::kol(*d, u"k1"_s)->masaId);
    EXPECT_EQ(d->oturumlar.find(u"ps2"_s)->kolIds, QStringList{u"k1"_s});
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_TRUE(d->bildirimler.isEmpty());

    // Solved with the expense flag but no cost: nothing booked.
    EXPECT_EQ(S::arizaCoz(*d, a.id, true, 0), std::nullopt);
    EXPECT_TRUE(d->arizalar[0].cozuldu);
    EXPECT_EQ(d->arizalar[0].cozumTarihi, saat::simdi());
    EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::saglam);
    EXPECT_TRUE(d->giderler.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());

    // A second fault repaired for 150 TL, solved twice: booked once.
    S::arizaBildir(*d, u"k1"_s, u"şarj olmuyor"_s);
    auto tamirde = *S::kol(*d, u"k1"_s);
    tamirde.durum = KolDurumu::tamirde;
    S::kolKaydet(*d, tamirde);
    const QString ikinci = d->arizalar.back().id;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(S::arizaCoz(*d, ikinci, true, 15000), std::nullopt);
    EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::saglam);
    ASSERT_EQ(d->giderler.size(), 1);
    EXPECT_EQ(d->giderler[0].kategori, u"Cihaz / kol tamiri"_s);
    EXPECT_EQ(d->giderler[0].aciklama, u"K01 · Mavi"_s);
    EXPECT_EQ(d->giderler[0].tutar, 15000);
    const auto gider = hareketler(DareHareketTuru::gider);
    ASSERT_EQ(gider.size(), 1u);
    EXPECT_EQ(gider[0].tutar, -15000);
    EXPECT_EQ(gider[0].yontem, PayMethod::nakit);
    EXPECT_EQ(gider[0].aciklama, u"Cihaz / kol tamiri · K01 · Mavi"_s);
    EXPECT_EQ(gider[0].ref, d->giderler[0].id);
    EXPECT_EQ(d->arizalar.back().maliyet, 15000);

    // A refused expense is covered by the table below; the fault is still
    // open for the history.
    S::arizaBildir(*d, u"k1"_s, u"analog kayıyor"_s);

    // Histories, newest first; faults stay after the controller goes.
    saat::ilerletDk(1);
    S::arizaBildir(*d, u"k1"_s, u"son"_s);
    EXPECT_EQ(S::kolArizalari(*d, u"k1"_s).front().aciklama, u"son"_s);
    EXPECT_EQ(S::kolArizalari(*d, u"k1"_s).size(), 4);
    S::kolSil(*d, u"k1"_s);
    EXPECT_FALSE(S::kol(*d, u"k1"_s));
    EXPECT_TRUE(d->oturumlar.find(u"ps2"_s)->kolIds.isEmpty());
    EXPECT_EQ(d->arizalar.size(), 4);
}

TEST_F(Kollar, RefusedRepairExpenseLeavesTheFaultOpen)
{
    struct Durum
    {
        QList<Yetki> yetkiler;
        qint64 limit;
        const char* cumle;
    };
    const Durum durumlar[] = {
        {{Yetki::kasadanGider}, 10000, "Tek seferde en fazla 100 TL gider girebilirsin."},
        {{}, 0, "Gider girme yetkin yok."},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.cumle);
        d = DareStore::bos();
        kasiyerGirer(c.yetkiler);
        ayar.secili.giderLimiti = c.limit;
        S::kolKaydet(*d, kolYap(u"k1"_s, u"K01"_s));
        S::arizaBildir(*d, u"k1"_s, u"analog kayıyor"_s);
        const QString ariza = d->arizalar[0].id;

        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        EXPECT_EQ(S::arizaCoz(*d, ariza, true, 20000), QString::fromUtf8(c.cumle));
        EXPECT_EQ(bildirim.size(), 0);
        EXPECT_FALSE(d->arizalar[0].cozuldu);
        EXPECT_EQ(d->arizalar[0].maliyet, 0);
        EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::arizali);
        EXPECT_TRUE(d->giderler.isEmpty());
        EXPECT_TRUE(d->dareHareketleri.isEmpty());

        // Without booking the expense the repair goes through.
        EXPECT_EQ(S::arizaCoz(*d, ariza, false, 20000), std::nullopt);
        EXPECT_TRUE(d->arizalar[0].cozuldu);
        EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::saglam);
        EXPECT_EQ(bildirim.size(), 1);
        d->ayarlar = nullptr;
    }
}

TEST_F(Kollar, TestResultsAreBounded)
{
    S::kolKaydet(*d, kolYap(u"k1"_s, u"K01"_s, u"ps3"_s));
    json::Array sorunlar;
    for (int i = 0; i < 25; ++i)
        sorunlar.emplace_back(json::str(QString(70, QChar(u'a' + i))));
    json::Object sonuc;
    sonuc["model"] = json::str(u"DualSense Edge"_s);
    sonuc["sorunlar"] = sorunlar;
    sonuc["rapor"] = json::str(QString(5000, u'r'));
    const KolTesti t = S::kolTestiKaydet(*d, u"k1"_s, sonuc);
    EXPECT_TRUE(t.id.startsWith(u"kt"_s));
    EXPECT_EQ(t.kolId, u"k1"_s);
    EXPECT_EQ(t.masaId, u"ps3"_s);
    EXPECT_EQ(t.model, u"DualSense "_s);
    ASSERT_EQ(t.sorunlar.size(), 20);
    EXPECT_EQ(t.sorunlar[19], QString(60, QChar(u'a' + 19)));
    EXPECT_EQ(t.rapor.size(), 4000);
    EXPECT_TRUE(olaylar(u"kol_testi"_s).front().startsWith(u"K01 test edildi: kontrol edilmeli (aaaa"_s));
    EXPECT_EQ(S::kol(*d, u"k1"_s)->durum, KolDurumu::saglam); // a test alone breaks nothing

    // The open session that uses the controller names the station; an
    // unregistered controller and a missing result are taken as they come.
    d->oturumlar.insert(u"ps2"_s, Session(*d->stationById(u"ps2"_s), saat::simdi(), SessionConfig{}));
    d->oturumlar.find(u"ps2"_s)->kolIds = {u"k1"_s};
    EXPECT_EQ(S::kolTestiKaydet(*d, u"k1"_s, {}, u"kendi"_s).masaId, u"ps2"_s);
    EXPECT_EQ(d->kolTestleri.back().id, u"kendi"_s);
    const KolTesti yabanci = S::kolTestiKaydet(*d, u"bilinmeyen"_s, {});
    EXPECT_FALSE(yabanci.kolId);
    EXPECT_FALSE(yabanci.masaId);
    EXPECT_EQ(olaylar(u"kol_testi"_s).back(), u"Kayıtlı olmayan kol test edildi: sorun yok"_s);

    // With 2000 held, the next one drops the oldest.
    for (int i = 0; d->kolTestleri.size() < 2000; ++i) {
        KolTesti k = t;
        k.id = u"dolgu"_s + QString::number(i);
        d->kolTestleri.ekle(k);
    }
    ASSERT_EQ(d->kolTestleri[0].id, t.id);
    S::kolTestiKaydet(*d, std::nullopt, {});
    EXPECT_EQ(d->kolTestleri.size(), 2000);
    EXPECT_EQ(d->kolTestleri[0].id, u"kendi"_s);
    saat::ilerletDk(1);
    S::kolTestiKaydet(*d, u"k1"_s, {}, u"yeni"_s);
    EXPECT_EQ(S::kolTestGecmisi(*d, u"k1"_s).front().id, u"yeni"_s);
}
