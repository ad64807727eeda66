// The status document a secondary register polls, the alert keys behind
// its sounds and the announcement queue, on the small venue of the
// secondary-register tests.

#include "core/ek_dare_yardim.h"
#include "data/parcalar/salon_islemleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ek_dare_test;

namespace {

QStringList durumAnahtarlari(const json::Object& o)
{
    QStringList l;
    for (const auto& [k, v] : o)
        l << QString::fromUtf8(k.data(), qsizetype(k.size()));
    return l;
}

QStringList durumIdleri(const json::Value& liste, const char* alan = "id")
{
    QStringList l;
    for (const json::Value& v : liste.as_array())
        l << metin(v.as_object(), alan);
    return l;
}

class EkDareDurumuTest : public EkDareTest
{
public:
    json::Object belge(const std::optional<QStringList>& izinli = std::nullopt)
    {
        return EkDareIslemleri::ekDareDurumu(*d, izinli);
    }
    const json::Object& masa(const json::Object& b, const QString& id)
    {
        for (const json::Value& v : b.at("masalar").as_array())
            if (metin(v.as_object(), "id") == id)
                return v.as_object();
        ADD_FAILURE() << "no table " << id.toStdString();
        static const json::Object bos;
        return bos;
    }
    QStringList sesler(const std::optional<QSet<QString>>& izinli = std::nullopt, bool kacak = true)
    {
        QStringList l = EkDareIslemleri::uyariAnahtarlari(*d, saat::simdi(), izinli, kacak);
        l.sort();
        return l;
    }
};

TEST_F(EkDareDurumuTest, KeysComeInTheirOrder)
{
    ayar.modulDegistir(Modul::gorselSalon, true);
    EXPECT_EQ(durumAnahtarlari(belge()),
              (QStringList{u"saat"_s, u"isletme"_s, u"paket"_s, u"masalar"_s, u"ekHizmet"_s, u"kroki"_s, u"urunler"_s,
                           u"makineler"_s, u"jetonYontemi"_s, u"simSiparisleri"_s, u"simCagrilari"_s,
                           u"simDevamlari"_s, u"sureler"_s, u"moduller"_s, u"kullanicilar"_s, u"hizliSatislar"_s,
                           u"bekleyenler"_s, u"randevular"_s, u"qrIstekleri"_s, u"duyurular"_s, u"sesler"_s,
                           u"sesAcik"_s, u"sesliUyari"_s, u"sesCinsi"_s}));
    ayar.modulDegistir(Modul::gorselSalon, false);
    const json::Object b = belge();
    EXPECT_FALSE(b.contains("kroki"));
    EXPECT_EQ(metin(b, "saat"), json::jStr(json::tarihYaz(saat::simdi())));
    EXPECT_EQ(metin(b, "paket"), u"multi"_s);
    EXPECT_EQ(json::yaz(b.at("sureler")), "[30,60,90,120,180]");
    EXPECT_EQ(durumAnahtarlari(b.at("moduller").as_object()),
              (QStringList{u"jeton"_s, u"masaAktar"_s, u"hesapBirlestir"_s, u"gorselSalon"_s, u"ekipman"_s,
                           u"yaziciTarayici"_s, u"wifiSatis"_s, u"simulator"_s, u"oturumDegistir"_s, u"oyunTakibi"_s,
                           u"kolTakibi"_s, u"tutaraGore"_s, u"musteriKaydi"_s, u"ucretsizKapatma"_s,
                           u"hizliSatis"_s, u"bekleme"_s, u"randevu"_s, u"qrMenu"_s, u"veresiye"_s,
                           u"uyeBakiyesi"_s, u"sadakat"_s}));
    EXPECT_EQ(b.at("moduller").as_object().at("gorselSalon"), json::Value(false));
}

TEST_F(EkDareDurumuTest, AllowedTablesLimitTablesRequestsAndAppointments)
{
    // A client order and a staff call on the PC, an appointment at table 2
    // and one without a table, and a guest waiting.
    SimSiparis sp;
    sp.no = 7;
    sp.masaId = u"pc1"_s;
    sp.kalemler.insert(u"cay"_s, 2);
    d->simSiparisleri.push_back(sp);
    d->simCagrilari.insert(u"pc1"_s, saat::simdi());
    Randevu r1;
    r1.id = u"r1"_s;
    r1.ad = u"Ali"_s;
    r1.baslangic = saat::simdi().addMins(30);
    r1.masaId = u"ps2"_s;
    Randevu r2 = r1;
    r2.id = u"r2"_s;
    r2.masaId.reset();
    r2.alan = u"Teras"_s;
    d->randevular = KayitListesi<Randevu>(std::vector<Randevu>{r1, r2});
    d->bekleyenler = KayitListesi<Bekleyen>(std::vector<Bekleyen>{Bekleyen(u"b1"_s, u"Can"_s, saat::simdi())});

    struct Satir
    {
        const char* ad;
        std::optional<QStringList> izinli;
        QStringList masalar;
        qsizetype siparis;
        QStringList randevular;
    };
    const QList<Satir> satirlar{
        {"every table", std::nullopt, {u"ps1"_s, u"ps2"_s, u"ps3"_s, u"pc1"_s}, 1, {u"r1"_s, u"r2"_s}},
        {"no table", QStringList{}, {}, 0, {u"r2"_s}},
        {"some tables, one gone", QStringList{u"pc1"_s, u"silinmis"_s}, {u"pc1"_s}, 1, {u"r2"_s}},
        {"table 2 only", QStringList{u"ps2"_s}, {u"ps2"_s}, 0, {u"r1"_s, u"r2"_s}},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        const json::Object b = belge(s.izinli);
        EXPECT_EQ(durumIdleri(b.at("masalar")), s.masalar);
        EXPECT_EQ(qsizetype(b.at("simSiparisleri").as_array().size()), s.siparis);
        EXPECT_EQ(qsizetype(b.at("simCagrilari").as_array().size()), s.siparis);
        EXPECT_EQ(durumIdleri(b.at("randevular")), s.randevular);
        // Venue-wide lists stay whole.
        EXPECT_EQ(durumIdleri(b.at("urunler")), (QStringList{u"cay"_s, u"tost"_s}));
        EXPECT_EQ(b.at("kullanicilar").as_array().size(), 4u);
        EXPECT_EQ(durumIdleri(b.at("bekleyenler")), QStringList{u"b1"_s});
    }
    const json::Object b = belge();
    const json::Object& siparis = b.at("simSiparisleri").as_array()[0].as_object();
    EXPECT_EQ(json::yaz(siparis), R"({"no":7,"masa":"PC 1","yazi":"2× Çay","tutar":3000})");
    EXPECT_EQ(metin(b.at("randevular").as_array()[0].as_object(), "masa"), u"Masa 2"_s);
    EXPECT_EQ(metin(b.at("randevular").as_array()[1].as_object(), "masa"), u"Teras"_s);
    EXPECT_FALSE(b.at("randevular").as_array()[1].as_object().contains("masaId"));
}

TEST_F(EkDareDurumuTest, TableEntriesCarryOnlyWhatApplies)
{
    ac("ps1", 60);
    oturumu("ps1").not_ = u"cam kenarı"_s;
    ac("ps2", std::nullopt);
    saat::ilerletDk(10);
    ac("ps3", 30);
    DareIslemleri::stopForBill(*d, u"ps3"_s);
    oturumu("ps3").hesapIsteyen = u"Kasa 2"_s;

    const json::Object b = belge();
    struct Satir
    {
        QString id;
        QStringList anahtarlar;
    };
    const QList<Satir> satirlar{
        {u"ps1"_s,
         {u"id"_s, u"ad"_s, u"tur"_s, u"alan"_s, u"durum"_s, u"basladi"_s, u"bitis"_s, u"tutar"_s, u"kol"_s,
          u"oynananSn"_s, u"planDk"_s, u"not"_s, u"ekipmanlar"_s}},
        {u"ps2"_s,
         {u"id"_s, u"ad"_s, u"tur"_s, u"alan"_s, u"durum"_s, u"basladi"_s, u"tutar"_s, u"kol"_s, u"oynananSn"_s,
          u"ekipmanlar"_s}},
        {u"ps3"_s,
         {u"id"_s, u"ad"_s, u"tur"_s, u"alan"_s, u"durum"_s, u"basladi"_s, u"bitis"_s, u"tutar"_s, u"kol"_s,
          u"hesapIsteyen"_s, u"oynananSn"_s, u"planDk"_s, u"ekipmanlar"_s}},
        {u"pc1"_s, {u"id"_s, u"ad"_s, u"tur"_s, u"alan"_s, u"durum"_s, u"pc"_s, u"ist"_s}},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.id.toStdString());
        EXPECT_EQ(durumAnahtarlari(masa(b, s.id)), s.anahtarlar);
    }
    EXPECT_EQ(metin(masa(b, u"ps1"_s), "durum"), u"acik"_s);
    EXPECT_EQ(metin(masa(b, u"ps3"_s), "durum"), u"hesapta"_s);
    EXPECT_EQ(metin(masa(b, u"pc1"_s), "durum"), u"bos"_s);
    EXPECT_EQ(sayi(masa(b, u"ps1"_s), "oynananSn"), 600);
    EXPECT_EQ(metin(masa(b, u"ps1"_s), "bitis"), json::jStr(json::tarihYaz(Tarih::yerel(2025, 3, 8, 15, 0))));
    EXPECT_EQ(sayi(masa(b, u"ps1"_s), "tutar"), DareIslemleri::anlikToplam(*d, u"ps1"_s));
}

TEST_F(EkDareDurumuTest, UsersShowRightsButNeverThePin)
{
    QList<Kullanici> l = ayar.kullanicilar;
    l[2].aktif = false; // Kerem left
    ayar.kullanicilar = l;
    const json::Object b = belge();
    const json::Array& k = b.at("kullanicilar").as_array();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(json::yaz(k[0]), R"({"id":"deniz","ad":"Deniz","pinli":true,"yonetici":true,"yetkiler":["indirim",)"
                               R"("ikram","ucretsizKapatma","eksikKapatma","veresiye","urunSilme","fiyatDegistirme",)"
                               R"("geriAlma","kasadanGider","randevuIptal","kiralamaOnay","bakiyeYukleme",)"
                               R"("stokGirisi","ciroGorme"]})");
    EXPECT_EQ(json::yaz(k[1].as_object().at("yetkiler")),
              R"(["indirim","eksikKapatma","veresiye","urunSilme","geriAlma"])");
    EXPECT_EQ(json::yaz(k[2]), R"({"id":"selim","ad":"Selim","pinli":false,"yonetici":false,"yetkiler":["ikram"]})");
    EXPECT_EQ(json::yaz(b).find("pinOzeti"), std::string::npos);
}

TEST_F(EkDareDurumuTest, SoldOutOnlyForCountedStock)
{
    QList<Product> u = d->urunler;
    u[0].stokTakibi = true;
    u[0].stok = 0;
    u[1].stok = 0; // not counted
    d->urunler = u;
    const json::Object b = belge();
    const json::Array& l = b.at("urunler").as_array();
    EXPECT_TRUE(bayrak(l[0].as_object(), "tukendi"));
    EXPECT_FALSE(l[1].as_object().contains("tukendi"));
}

TEST_F(EkDareDurumuTest, TimeKeysAtTheirBoundaries)
{
    ac("ps1", 10);
    struct Satir
    {
        const char* ad;
        qint64 kalanSn; // until the planned end
        QStringList beklenen;
    };
    const Tarih bitis = Tarih::yerel(2025, 3, 8, 14, 10);
    const QList<Satir> satirlar{
        {"five minutes left", 300, {}},
        {"a second less", 299, {u"bitiyor:ps1"_s}},
        {"the end itself", 0, {u"bitiyor:ps1"_s}},
        {"a moment past", -1, {u"doldu:ps1"_s}},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        saat::sabitle(bitis.addSecs(-s.kalanSn));
        EXPECT_EQ(sesler(), s.beklenen);
    }
    // Nor for a paused or an open-ended session, however late.
    saat::sabitle(bitis.addSecs(-60));
    ASSERT_EQ(DareIslemleri::duraklat(*d, u"ps1"_s), std::nullopt);
    saat::ilerletDk(60);
    ac("ps2", std::nullopt);
    saat::ilerletDk(600);
    EXPECT_EQ(sesler(), QStringList());
}

TEST_F(EkDareDurumuTest, StoppedSessionsAskForTheBillOnlyWhenAskedFor)
{
    ac("ps1", 10);
    ac("ps2", 10);
    saat::ilerletDk(30);
    DareIslemleri::stopForBill(*d, u"ps1"_s);
    DareIslemleri::stopForBill(*d, u"ps2"_s);
    oturumu("ps2").hesapIsteyen = u"Müşteri"_s;
    EXPECT_EQ(sesler(), QStringList{u"hesapal:ps2"_s});
    EXPECT_EQ(sesler(QSet<QString>{u"ps1"_s}), QStringList());
}

TEST_F(EkDareDurumuTest, SelfClosedBillsAreRememberedForTwoMinutes)
{
    const Tarih kapandi = saat::simdi();
    d->onOdemeKapananlar.insert(u"ps1"_s, kapandi);
    const QString anahtar = u"okapandi:ps1:"_s + QString::number(kapandi.ms());
    saat::ilerletSn(119);
    EXPECT_EQ(sesler(), QStringList{anahtar});
    EXPECT_EQ(sesler(QSet<QString>{u"ps2"_s}), QStringList());
    saat::ilerletSn(2);
    EXPECT_EQ(sesler(), QStringList());
    EXPECT_TRUE(d->onOdemeKapananlar.isEmpty());
}

TEST_F(EkDareDurumuTest, MemberAndUnbilledPlayKeysBelongToTheMainRegister)
{
    ayar.modulDegistir(Modul::kacakOyun, true);
    d->kacakUyarilari.insert(u"ps3"_s, KacakUyari{u"ps3"_s, saat::simdi(), u"oyun"_s});
    WuzIstek w;
    w.id = u"w1"_s;
    d->wuzIstekleri.push_back(w);
    d->wuzOtomatikIslenenler.insert(u"w2"_s, saat::simdi().addSecs(-121));
    d->wuzOtomatikIslenenler.insert(u"w3"_s, saat::simdi().addSecs(-60));
    d->simTalepleri.insert(u"pc1"_s, SimTalep{30, saat::simdi()});

    EXPECT_EQ(sesler(), (QStringList{u"kacak:ps3"_s, u"talep:pc1"_s, u"wuz:w1"_s, u"wuz:w3"_s}));
    EXPECT_EQ(sesler(std::nullopt, false), (QStringList{u"talep:pc1"_s, u"wuz:w1"_s, u"wuz:w3"_s}));
    EXPECT_EQ(sesler(QSet<QString>{}, false), QStringList());
    EXPECT_EQ(sesler(QSet<QString>{u"pc1"_s, u"ps3"_s}, false), QStringList{u"talep:pc1"_s});
    // The status document passes its register's tables and no play alerts.
    EXPECT_EQ(json::yaz(belge(QStringList{u"pc1"_s, u"ps3"_s}).at("sesler")), R"(["talep:pc1"])");
}

TEST_F(EkDareDurumuTest, TheQueueKeepsTheNewestTwentyAnnouncements)
{
    for (int i = 1; i <= 21; ++i)
        EkDareIslemleri::ekDareDuyur(*d, u"Duyuru "_s + QString::number(i));
    const json::Object b = belge();
    const json::Array& l = b.at("duyurular").as_array();
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(sayi(l.front().as_object(), "no"), 2);
    EXPECT_EQ(sayi(l.back().as_object(), "no"), 21);
    EXPECT_EQ(metin(l.back().as_object(), "metin"), u"Duyuru 21"_s);
    EXPECT_EQ(durumAnahtarlari(l.back().as_object()), (QStringList{u"no"_s, u"metin"_s, u"zaman"_s}));
}

} // namespace
