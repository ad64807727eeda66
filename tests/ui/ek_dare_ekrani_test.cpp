// The secondary register's hall from documents handed straight to its
// client: the figures of the cards, the tabs, the action menu, the open
// dialog's starting values, the side panel's placement and the alert check.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_ac.h"
#include "features/ek_dare/ek_dare_ekrani.h"
#include "features/ek_dare/ek_dare_kart.h"
#include "features/ek_dare/ek_dare_talepler.h"
#include "features/dare/kroki_alani.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_bekcisi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "platform/ses_calar.h"
#include "ui/goruntu_yardim.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ek_dare;

namespace {

json::Object nesne(std::string_view m)
{
    return json::coz(m)->get_object();
}

const Tarih belgeSaati = Tarih::yerel(2025, 3, 8, 14, 0);

Tarih sonra(qint64 saniye)
{
    return Tarih::fromUs(belgeSaati.us() + saniye * Tarih::usSaniye);
}

QStringList yazilar(const QWidget* w)
{
    QStringList l;
    for (const QLabel* e : w->findChildren<QLabel*>())
        if (!e->isHidden() && !e->text().isEmpty())
            l << e->text();
    return l;
}

// --- plain logic ---------------------------------------------------------------

TEST(EkDareSureYazi, WholeHoursMinutesAndMixed)
{
    const std::vector<std::pair<qint64, QString>> tablo{
        {0, u"0 saat"_s},  {45, u"45 dk"_s},      {60, u"1 saat"_s},      {90, u"1 sa 30 dk"_s},
        {120, u"2 saat"_s}, {5, u"5 dk"_s},       {185, u"3 sa 5 dk"_s},
    };
    for (const auto& [dk, beklenen] : tablo)
        EXPECT_EQ(sureYazi(dk), beklenen) << dk;
}

TEST(EkDareKartFigurleri, UpperLineLargeFigureAndProgress)
{
    struct Satir
    {
        const char* ad;
        const char* masa;
        qint64 gecen; // seconds from the document's time to now
        QString ust;
        QString buyuk;
        double ilerleme;
    };
    const std::vector<Satir> tablo{
        {"one second before the plan", R"({"durum":"acik","oynananSn":3599,"planDk":60})", 0,
         u"Kalan · geçen 0:59"_s, u"0:00"_s, 3599.0 / 3600.0},
        {"the plan's end", R"({"durum":"acik","oynananSn":3600,"planDk":60})", 0, u"Süre aşıldı · geçen 1:00"_s,
         u"+0:00"_s, 1.0},
        {"running on between polls", R"({"durum":"acik","oynananSn":3000,"planDk":60})", 660,
         u"Süre aşıldı · geçen 1:01"_s, u"+0:01"_s, 1.0},
        {"clocks that disagree add nothing", R"({"durum":"acik","oynananSn":600,"planDk":60})", -300,
         u"Kalan · geçen 0:10"_s, u"0:50"_s, 600.0 / 3600.0},
        {"paused without a plan stays", R"({"durum":"duraklatildi","oynananSn":1500})", 900,
         u"Duraklatıldı · oynanan"_s, u"0:25"_s, 0.0},
        {"paused with time left", R"({"durum":"duraklatildi","oynananSn":1800,"planDk":60})", 900,
         u"Duraklatıldı · kalan 0:30 · oynanan"_s, u"0:30"_s, 0.5},
        {"bill asked for", R"({"durum":"hesapta","oynananSn":2400,"planDk":60,"hesapIsteyen":"Kasa 2"})", 600,
         u"Ödeme bekliyor · Kasa 2"_s, u"0:40"_s, 0.0},
        {"time stopped", R"({"durum":"hesapta","oynananSn":2400})", 0, u"Süre durdu"_s, u"0:40"_s, 0.0},
        {"open-ended", R"({"durum":"doldu","oynananSn":4000})", 200, u"Süresiz · geçen"_s, u"1:10"_s, 0.0},
        {"a plan that is not an integer is no plan", R"({"durum":"acik","oynananSn":60,"planDk":"60"})", 0,
         u"Süresiz · geçen"_s, u"0:01"_s, 0.0},
    };
    for (const Satir& s : tablo) {
        const CanliFigur f = canliFigur(nesne(s.masa), sonra(s.gecen), belgeSaati);
        EXPECT_EQ(f.ust, s.ust) << s.ad;
        EXPECT_EQ(f.buyuk, s.buyuk) << s.ad;
        EXPECT_NEAR(f.ilerleme, s.ilerleme, 1e-9) << s.ad;
    }
}

TEST(EkDareKartFigurleri, StateChipsAndColours)
{
    const std::vector<std::tuple<const char*, QString, QRgb>> tablo{
        {R"({"durum":"acik"})", u"Dolu"_s, 0xFFDC2626},
        {R"({"durum":"acik","ucretsiz":true})", u"Ücretsiz"_s, 0xFFDC2626},
        {R"({"durum":"doldu"})", u"Süre doldu"_s, 0xFFDC2626},
        {R"({"durum":"duraklatildi"})", u"Duraklatıldı"_s, 0xFFEAB308},
        {R"({"durum":"hesapta","hesapIsteyen":"Kasa 2"})", u"Hesap al"_s, 0xFF7C3AED},
        {R"({"durum":"hesapta","hesapIsteyen":""})", u"Süre durdu"_s, 0xFFEAB308},
        {R"({"durum":"bos"})", u"Boş"_s, 0xFF16A34A},
        {R"({"durum":"bakimda"})", u"Boş"_s, 0xFF16A34A},
    };
    for (const auto& [masa, cip, r] : tablo) {
        const DurumGorunumu g = durumGorunumu(nesne(masa));
        EXPECT_EQ(g.cip, cip) << masa;
        EXPECT_EQ(g.renk, r) << masa;
    }
}

TEST(EkDareSekmeler, RoomsAndKindsOnlyWhenThereAreTwo)
{
    const auto anahtarlar = [](std::string_view d) {
        QStringList l;
        for (const Sekme& s : sekmeler(nesne(d)))
            l << s.anahtar + u"="_s + QString::number(s.sayi);
        return l;
    };
    EXPECT_EQ(anahtarlar(R"({"masalar":[{"alan":"Salon","tur":"PS5"},{"alan":"Salon","tur":"PS5"}]})"),
              QStringList{u"Tümü=2"_s});
    EXPECT_EQ(anahtarlar(R"({"masalar":[{"alan":"Salon","tur":"PS5"}],"makineler":[{"id":"j1"},{"id":"j2"}]})"),
              (QStringList{u"Tümü=1"_s, u"jeton=2"_s}));
    EXPECT_EQ(anahtarlar(R"({"masalar":[{"alan":"Salon","tur":"PS5"},{"alan":"Bahçe","tur":"PC"},
                                        {"alan":"Salon","tur":"PC"}]})"),
              (QStringList{u"Tümü=3"_s, u"oda:Salon=2"_s, u"oda:Bahçe=1"_s, u"tur:PS5=1"_s, u"tur:PC=2"_s}));
    // Tables without a room or a kind read as "" and still count.
    EXPECT_EQ(anahtarlar(R"({"masalar":[{"alan":3},{"alan":"Salon"}]})"),
              (QStringList{u"Tümü=2"_s, u"oda:3=1"_s, u"oda:Salon=1"_s}));
    EXPECT_TRUE(sekmedeMi(u"oda:Salon"_s, nesne(R"({"alan":"Salon"})")));
    EXPECT_FALSE(sekmedeMi(u"jeton"_s, nesne(R"({"alan":"Salon"})")));
}

TEST(EkDareIslemMenusu, EntriesByStateAndModules)
{
    const auto girdiler = [](std::string_view durum, std::string_view masa) {
        QStringList l;
        for (const MenuGirdisi& g : islemMenusu(nesne(durum), nesne(masa)))
            l << g.etiket;
        return l;
    };
    const char* hepsi = R"({"moduller":{"oturumDegistir":true,"masaAktar":true,"hesapBirlestir":true},
                           "ekHizmet":{"ekipman":[],"wifi":[{"id":"w"}]}})";
    EXPECT_EQ(girdiler(hepsi, R"({"durum":"acik","bitis":"2025-03-08T15:00:00.000"})"),
              (QStringList{u"Süre ekle"_s, u"Süresize geç"_s, u"Duraklat"_s, u"Ürün ekle"_s, u"Ek hizmet"_s,
                           u"Hediye süre"_s, u"İndirim"_s, u"Kol / oyun değiştir"_s, u"Emanet ekle"_s,
                           u"Masa değiştir"_s, u"Hesabı birleştir"_s, u"Hesabı kapat"_s}));
    // Untimed, paused, a simulator with deposits, every module off and no
    // extra service with anything in it.
    EXPECT_EQ(girdiler(R"({"moduller":{},"ekHizmet":{"ekipman":[],"yazici":"x"}})",
                       R"({"durum":"duraklatildi","sim":true,"emanet":"Kimlik, Anahtar"})"),
              (QStringList{u"Süreli yap"_s, u"Devam et"_s, u"Ürün ekle"_s, u"Hediye süre"_s, u"İndirim"_s,
                           u"Emanet · Kimlik, Anahtar"_s, u"Hesabı kapat"_s}));
    EXPECT_FALSE(girdiler(hepsi, R"({"durum":"acik","pc":true})").contains(u"Kol / oyun değiştir"_s));
}

TEST(EkDareKroki, ACellIsAPairOfIntegers)
{
    EXPECT_EQ(krokiHucresi(json::Value(json::Array{2, 1})), (std::pair<qint64, qint64>{2, 1}));
    for (const char* k : {"[1]", "[1,2,3]", "[1.5,2]", R"(["1",2])", "{}", "null"})
        EXPECT_EQ(krokiHucresi(*json::coz(k)), std::nullopt) << k;
}

TEST(EkDareSureAc, AmountTextReadsAsTurkishMoney)
{
    const std::vector<std::pair<QString, qint64>> tablo{
        {u"1.250,5"_s, 125050}, {u"12.5"_s, 12500}, {u"12,5"_s, 1250}, {u" 40 "_s, 4000},
        {u"abc"_s, 0},         {u""_s, 0},         {u"1e400"_s, 0},
    };
    for (const auto& [m, k] : tablo)
        EXPECT_EQ(verilenParaKurus(m), k) << m.toStdString();
}

TEST(EkDareSureAc, StartingMinutesAndControllers)
{
    const json::Object durum = nesne(R"({"sureler":[30,60,90,120,180,"240",15.5]})");
    struct Satir
    {
        const char* ad;
        const char* masa;
        const char* bilgi;
        std::optional<json::Object> bekleyen;
        std::optional<json::Object> randevu;
        std::optional<qint64> dakika;
        int kol;
        QList<qint64> sureler;
    };
    const QList<qint64> on{30, 60, 90, 120, 180};
    const std::vector<Satir> tablo{
        {"plain", "{}", "{}", {}, {}, 60, 2, on},
        {"a station's request for 45", R"({"simTalep":{"dakika":45}})", "{}", {}, {}, 45, 2, on + QList<qint64>{45}},
        {"a request without minutes", R"({"simTalep":{"dakika":null}})", "{}", {}, {}, std::nullopt, 2, on},
        {"waiting entry open-ended for six", "{}", "{}", nesne(R"({"sureTercih":0,"kisi":6})"), {}, std::nullopt, 4,
         on},
        {"waiting entry deciding later", "{}", R"({"kendiKollari":["a","b","c"]})",
         nesne(R"({"sureTercih":-1})"), {}, 60, 2, on},
        {"appointment of 75 minutes", "{}", "{}", {}, nesne(R"({"sureDk":75})"), 75, 2, on + QList<qint64>{75}},
        {"own controllers", "{}", R"({"kendiKollari":["k1","k2","k3"]})", {}, {}, 60, 3, on},
        {"five own controllers are not a count", "{}", R"({"kendiKollari":["1","2","3","4","5"]})", {}, {}, 60, 2,
         on},
    };
    for (const Satir& s : tablo) {
        const AcmaBaslangici b = acmaBaslangici(durum, nesne(s.masa), nesne(s.bilgi), s.bekleyen, s.randevu);
        EXPECT_EQ(b.dakika, s.dakika) << s.ad;
        EXPECT_EQ(b.kol, s.kol) << s.ad;
        EXPECT_EQ(b.sureler, s.sureler) << s.ad;
    }
    EXPECT_EQ(acmaBaslangici(nesne(R"({"sureler":[30]})"), {}, {}, {}, {}).dakika, std::nullopt);
}

// --- the hall from fed documents -------------------------------------------------------

class EkDareSalonGorunumu : public ::testing::Test
{
public:
    void SetUp() override
    {
        saat::sabitle(belgeSaati);
        ASSERT_TRUE(klasor.isValid());
        EkDareAyari a;
        a.adres = u"127.0.0.1:1"_s;
        a.token = u"t"_s;
        a.ad = u"Bar kasası"_s;
        a.isletme = u"Kule Oyun"_s;
        istemci = std::make_unique<EkDareIstemci>(a, klasor.path());
        ayar.veriKlasoru = klasor.path();
    }
    void TearDown() override
    {
        salon.reset();
        istemci.reset();
        saat::serbest();
        // The hall sets the voice program-wide; later tests start from none.
        Konusma::sesCinsiAyarla(std::nullopt);
    }

    void besle(std::string_view belge, int durumKodu = 200)
    {
        EkDareIstemci::Cevap c;
        c.durum = durumKodu;
        c.govde = nesne(belge);
        c.okundu = true;
        istemci->durumIsle(c);
    }
    void ac(int genislik = 1280, int yukseklik = 800)
    {
        salon = std::make_unique<SalonEkrani>(*istemci, ayar);
        salon->kelimeSoyle = [this](const QStringList& k, const std::optional<QString>& cins) {
            soylenen << k.join(u' ');
            cinsler << cins.value_or(QString());
        };
        salon->resize(genislik, yukseklik);
        salon->show();
        QCoreApplication::processEvents();
    }

    QTemporaryDir klasor;
    std::unique_ptr<EkDareIstemci> istemci;
    std::unique_ptr<SalonEkrani> salon;
    KokAyari ayar;
    QStringList soylenen;
    QStringList cinsler;
};

// A venue of two rooms with a simulator, a client PC, two consoles, a token
// machine, requests of every kind and a waiting list.
const char* doluBelge = R"({
  "saat":"2025-03-08T14:00:00.000","isletme":"Kule Oyun","paket":"multi",
  "masalar":[
    {"id":"ps1","ad":"Masa 1","tur":"PS5","alan":"Salon","durum":"acik","tutar":7500,"oynananSn":1800,
     "planDk":60,"bitis":"2025-03-08T14:30:00.000","kol":2},
    {"id":"ps2","ad":"Masa 2","tur":"PS5","alan":"Salon","durum":"doldu","tutar":12000,"oynananSn":3900,
     "planDk":60,"bitis":"2025-03-08T13:55:00.000","kol":"3","emanet":"Kimlik"},
    {"id":"ps3","ad":"Masa 3","tur":"PS4","alan":"Bahçe","durum":"duraklatildi","tutar":3000,"oynananSn":900,
     "kol":1},
    {"id":"ps4","ad":"Masa 4","tur":"PS4","alan":"Bahçe","durum":"hesapta","tutar":9000,"oynananSn":2700,
     "hesapIsteyen":"Kasa 2"},
    {"id":"ps5","ad":"Masa 5","tur":"PS5","alan":"Bahçe","durum":"bos"},
    {"id":"sim1","ad":"Sim 1","tur":"Simülatör","alan":"Salon","durum":"acik","tutar":20000,"oynananSn":600,
     "sim":true,"ist":true,"simBagli":true,"simCagri":true},
    {"id":"sim2","ad":"Sim 2","tur":"Simülatör","alan":"Salon","durum":"bos","sim":true,"ist":true,
     "simTalep":{"dakika":45,"yazi":"45 dk"}},
    {"id":"pc1","ad":"PC 1","tur":"PC","alan":"Bahçe","durum":"bos","pc":true,"ist":true,"simBagli":false},
    {"id":"pc2","ad":"PC 2","tur":"PC","alan":"Bahçe","durum":"duraklatildi","pc":true,"ist":true,"simDevam":true,
     "oynananSn":1200,"tutar":1500,"simSiparis":true}
  ],
  "makineler":[{"id":"j1","ad":"Jeton 1","fiyat":1000,"donem":3}],
  "moduller":{"hizliSatis":true,"bekleme":true,"masaAktar":true,"hesapBirlestir":true,"oturumDegistir":true},
  "qrIstekleri":[{"id":"q1","tip":"siparis","masaId":"ps1","masa":"Masa 1","yazi":"2 × Çay","tutar":3000,
                  "not":"şekersiz","hesapVar":false},
                 {"id":"q2","tip":"hesap","masaId":"ps2","masa":"Masa 2"}],
  "simCagrilari":[{"masaId":"sim1","masa":"Sim 1"}],
  "simDevamlari":[{"masaId":"pc2","masa":"PC 2"}],
  "simSiparisleri":[{"no":7,"masa":"PC 2","yazi":"1 × Tost","tutar":4000}],
  "hizliSatislar":[{"id":"hs1","ad":"Hızlı satış","tutar":1500,"kalem":1}],
  "randevular":[{"id":"r1","ad":"Ayşe","kisi":3,"saat":"2025-03-08T14:30:00.000","sureDk":60}],
  "bekleyenler":[{"id":"b1","ad":"Can","kisi":2,"tercih":"PS5","sureTercih":60,
                  "gelis":"2025-03-08T13:48:00.000","hesap":2500,"haber":"2025-03-08T13:55:00.000"}],
  "sesler":[],"duyurular":[]
})";

TEST_F(EkDareSalonGorunumu, CardsShowTheirStateFiguresAndRequests)
{
    besle(doluBelge);
    ac();
    ASSERT_EQ(salon->kartlar().size(), 9);
    // Two rooms: the room line is on every card.
    for (MasaKarti* k : salon->kartlar())
        EXPECT_TRUE(k->findChild<QLabel*>(u"masaAlani"_s)) << json::yaz(k->masa());
    MasaKarti* ps2 = salon->kart(u"ps2"_s);
    EXPECT_EQ(ps2->cipMetni(), u"Süre doldu"_s);
    EXPECT_EQ(ps2->buyukSayi(), u"+0:05"_s);
    EXPECT_EQ(ps2->kolSimgeSayisi(), 3);
    EXPECT_TRUE(ps2->ipuclari().contains(u"Emanet: Kimlik"_s));
    EXPECT_EQ(salon->kart(u"ps4"_s)->ustSatir(), u"Ödeme bekliyor · Kasa 2"_s);
    // A simulator card: dark face, chequered strip, the agent line and the
    // staff call's bell.
    MasaKarti* sim1 = salon->kart(u"sim1"_s);
    ASSERT_TRUE(sim1->dama());
    EXPECT_EQ(sim1->dama()->kareRengi(0, 0), 0xFFDC2626u);
    EXPECT_EQ(sim1->dama()->kareRengi(0, 1), 0xFFFFFFFFu);
    ASSERT_TRUE(sim1->simBaglanti());
    EXPECT_EQ(sim1->simBaglanti()->metin(), u"Simülatör bağlı"_s);
    EXPECT_TRUE(sim1->ipuclari().contains(u"Yetkili çağırıyor"_s));
    // A free simulator asking for time pulses its request row.
    ASSERT_TRUE(salon->kart(u"sim2"_s)->talepSatiri());
    EXPECT_EQ(salon->kart(u"sim2"_s)->talepSatiri()->metin(), u"Süre istiyor · 45 dk"_s);
    EXPECT_TRUE(salon->kart(u"sim2"_s)->talepSatiri()->animasyon());
    // A free client PC shows its agent line; a busy one no controllers.
    EXPECT_EQ(salon->kart(u"pc1"_s)->simBaglanti()->metin(), u"QOR bağlı değil"_s);
    MasaKarti* pc2 = salon->kart(u"pc2"_s);
    EXPECT_EQ(pc2->kolSimgeSayisi(), 0);
    ASSERT_TRUE(pc2->talepSatiri());
    EXPECT_EQ(pc2->talepSatiri()->metin(), u"Devam etmek istiyor"_s);
    EXPECT_TRUE(pc2->ipuclari().contains(u"Onay bekleyen sipariş"_s));
    // The running card moves on with the clock between polls; the paused
    // one does not.
    const QString once = salon->kart(u"ps1"_s)->buyukSayi();
    saat::sabitle(sonra(120));
    QTest::qWait(1200);
    EXPECT_EQ(once, u"0:30"_s);
    EXPECT_EQ(salon->kart(u"ps1"_s)->buyukSayi(), u"0:28"_s);
    EXPECT_EQ(salon->kart(u"ps3"_s)->buyukSayi(), u"0:15"_s);
}

TEST_F(EkDareSalonGorunumu, HeaderCountsTabsAndTheirFallback)
{
    besle(doluBelge);
    ac();
    EXPECT_TRUE(yazilar(salon->baslikCubugu()).contains(u"6 açık · 3 boş"_s));
    EXPECT_TRUE(yazilar(salon->baslikCubugu()).contains(u"Bar kasası"_s));
    ASSERT_TRUE(salon->hizliSatisDugmesi());
    EXPECT_TRUE(salon->hizliSatisDugmesi()->isEnabled());
    EXPECT_EQ(salon->kullaniciDugmesi()->toolTip(), u"Menü"_s);
    QStringList sekmeAdlari;
    for (QPushButton* b : salon->sekmeDugmeleri())
        sekmeAdlari << b->property("anahtar").toString();
    EXPECT_EQ(sekmeAdlari, (QStringList{u"Tümü"_s, u"oda:Salon"_s, u"oda:Bahçe"_s, u"tur:PS5"_s, u"tur:PS4"_s,
                                        u"tur:Simülatör"_s, u"tur:PC"_s, u"jeton"_s}));
    EXPECT_EQ(salon->findChildren<TalepJetonKarti*>().size(), 1);

    salon->sekmeSec(u"jeton"_s);
    EXPECT_TRUE(salon->kartlar().isEmpty());
    EXPECT_EQ(salon->findChildren<TalepJetonKarti*>().size(), 1);
    salon->sekmeSec(u"oda:Bahçe"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(salon->kartlar().size(), 5);
    EXPECT_TRUE(salon->findChildren<TalepJetonKarti*>().isEmpty());

    // The room is renamed on the main register: back to "Tümü".
    std::string belge = doluBelge;
    for (std::size_t at; (at = belge.find("Bahçe")) != std::string::npos;)
        belge.replace(at, std::string("Bahçe").size(), "Teras");
    besle(belge);
    EXPECT_EQ(salon->seciliSekme(), u"Tümü"_s);
    EXPECT_EQ(salon->kartlar().size(), 9);
}

TEST_F(EkDareSalonGorunumu, PanelBesideWhenWideAboveWhenNarrowAbsentWhenEmpty)
{
    besle(doluBelge);
    ac(1280);
    ASSERT_TRUE(salon->panel());
    EXPECT_TRUE(salon->panelYanda());
    const QStringList metinler = yazilar(salon->panel());
    for (const QString& m :
         {u"QR menüden gelenler"_s, u"Masa 1 · sipariş · "_s, u"Simülatörden gelenler"_s, u"Açık hızlı satışlar"_s,
          u"Yaklaşan randevular"_s, u"14:30 · Ayşe"_s, u"Masa seçilmedi · 3 kişi"_s, u"Bekleme salonu"_s,
          u"Can · 2 kişi"_s, u"12 dk bekliyor · PS5 · beklerken "_s, u"Sim 1 · yetkili çağırıyor"_s,
          u"PC 2 · devam etmek istiyor"_s, u"Masa 2 · hesap istiyor"_s})
        EXPECT_TRUE(std::any_of(metinler.begin(), metinler.end(), [&](const QString& x) { return x.startsWith(m); }))
            << m.toStdString();
    EXPECT_TRUE(std::any_of(metinler.begin(), metinler.end(), [](const QString& x) {
        return x.startsWith(u"2 × Çay · Not: şekersiz · Masada açık hesap yok"_s);
    }));
    // Calls, continue requests and orders share one badge.
    QStringList rozetler;
    for (QLabel* r : salon->panel()->findChildren<QLabel*>(u"rozet"_s))
        rozetler << r->text();
    EXPECT_EQ(rozetler, (QStringList{u"2"_s, u"3"_s, u"1"_s, u"1"_s, u"1"_s}));

    salon->resize(900, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(salon->panelYanda());

    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1","durum":"bos"}],"moduller":{"bekleme":false}})");
    EXPECT_FALSE(salon->panel());
    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1","durum":"bos"}],"moduller":{"bekleme":true}})");
    ASSERT_TRUE(salon->panel());
    EXPECT_EQ(yazilar(salon->panel()), (QStringList{u"Bekleme salonu"_s, u"Sırada bekleyen yok."_s}));
    EXPECT_TRUE(salon->panel()->findChild<QPushButton*>(u"bekleyenEkleDugmesi"_s)->isEnabled());
}

TEST_F(EkDareSalonGorunumu, DisconnectedHallKeepsTheLastDocumentButIsInert)
{
    besle(doluBelge);
    ac();
    EkDareIstemci::Cevap kopuk;
    istemci->durumIsle(kopuk);
    ASSERT_TRUE(salon->seritAlani());
    EXPECT_EQ(yazilar(salon->seritAlani()),
              QStringList{EkDareIstemci::ulasilamiyorMetni + u" İşlemler bağlantı gelince yapılabilir."_s});
    EXPECT_TRUE(yazilar(salon->baslikCubugu()).contains(u"Ana kasaya bağlı değil"_s));
    EXPECT_FALSE(salon->hizliSatisDugmesi()->isEnabled());
    EXPECT_EQ(salon->kartlar().size(), 9);
    for (QPushButton* b : salon->panel()->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // The request buttons show but do nothing; a tap on a card opens nothing.
    QPushButton* reddet = salon->kart(u"sim2"_s)->talepSatiri()->dugmeler().first();
    reddet->click();
    QTest::mouseClick(salon->kart(u"ps5"_s), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_FALSE(QApplication::activeModalWidget());
    // The token card still sells.
    EXPECT_TRUE(salon->findChild<TalepJetonKarti*>()->arti()->isEnabled());
}

TEST_F(EkDareSalonGorunumu, AlertCheckSpeaksTheFirstThreeNewKeysAndRemembersWhileSilent)
{
    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1"}],"sesler":["doldu:ps1"],"sesCinsi":"kadin"})");
    ac();
    // A fresh hall remembers what it finds and stays silent.
    salon->sesKontrol();
    EXPECT_TRUE(soylenen.isEmpty());
    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1"}],"sesCinsi":"kadin",
              "sesler":["doldu:ps1","uyari:ps1","sim_cagri:ps1","bitiyor:ps1"],
              "duyurular":[{"no":4,"metin":"Kapanışa 10 dk"}]})");
    // Four new keys: the three first in text order are spoken.
    ASSERT_EQ(soylenen.size(), 3);
    EXPECT_EQ(soylenen.first(), Konusma::anahtar(u"bitiyor:ps1"_s, [](const QString&) {
                                    return std::optional<QString>(u"Masa 1"_s);
                                }).join(u' '));
    EXPECT_EQ(soylenen[1], u"g_genel"_s);
    EXPECT_EQ(cinsler, (QStringList{u"kadin"_s, u"kadin"_s, u"kadin"_s}));

    // Sound off: nothing, but the keys are remembered.
    soylenen.clear();
    besle(R"({"masalar":[],"sesAcik":false,"sesler":["doldu:ps9"]})");
    besle(R"({"masalar":[],"sesAcik":true,"sesler":["doldu:ps9"]})");
    EXPECT_TRUE(soylenen.isEmpty());

    // Speech off: the warning sounds, twice for a table whose time is up.
    auto calar = std::make_shared<SahteSesCalar>();
    SesCalar::etkinAyarla(calar);
    besle(R"({"masalar":[],"sesliUyari":false,"sesler":["doldu:ps9","doldu:ps8"]})");
    QTest::qWait(ses::ikinciUyariMs + 300);
    SesCalar::etkinAyarla(nullptr);
    EXPECT_TRUE(soylenen.isEmpty());
    EXPECT_EQ(calar->cagrilar().size(), 2);
}

TEST_F(EkDareSalonGorunumu, AnnouncementShowsForTenSeconds)
{
    besle(R"({"masalar":[],"duyurular":[{"no":1,"metin":"eski"}]})");
    ac();
    besle(R"({"masalar":[],"duyurular":[{"no":1,"metin":"eski"},{"no":2,"metin":"Kasa kapanıyor"}]})");
    const auto kutular = [this] {
        QStringList l;
        for (QLabel* e : salon->findChildren<QLabel*>(u"duyuruMetni"_s))
            l << e->text();
        return l;
    };
    EXPECT_EQ(kutular(), QStringList{u"Kasa kapanıyor"_s});

    // Ten seconds on the box's clock, and the box goes when they are up.
    QPointer<QFrame> kutu = salon->findChild<QFrame*>(u"duyuruKutusu"_s);
    ASSERT_FALSE(kutu.isNull());
    auto* sure = kutu->findChild<QTimer*>(u"duyuruSuresi"_s);
    ASSERT_TRUE(sure);
    EXPECT_TRUE(sure->isActive());
    EXPECT_TRUE(sure->isSingleShot());
    EXPECT_EQ(sure->interval(), 10'000);
    QTest::qWait(300);
    EXPECT_FALSE(kutu.isNull()) << "gone before its time";
    sure->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kutu.isNull(); }, 2000));
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(EkDareSalonGorunumu, FloorPlanShowsOnlyItemsWithAPairOfIntegers)
{
    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1","durum":"bos"},{"id":"ps2","ad":"Masa 2","durum":"bos"},
                         {"id":"ps3","ad":"Masa 3","durum":"bos"}],
              "makineler":[{"id":"j1","ad":"Jeton","fiyat":500,"donem":0}],
              "kroki":{"ps1":[0,0],"ps2":[1,"0"],"j1":[1,1]}})");
    ac();
    ASSERT_TRUE(salon->findChild<KrokiAlani*>());
    EXPECT_EQ(salon->kartlar().size(), 1);
    ASSERT_EQ(salon->findChildren<TalepJetonKarti*>().size(), 1);
    EXPECT_FALSE(salon->findChild<TalepJetonKarti*>()->eksi()->isEnabled());
}

TEST_F(EkDareSalonGorunumu, TokenCardMethodFromTheVenueOrTheChips)
{
    const json::Object m = nesne(R"({"id":"j1","ad":"Jeton 1","fiyat":1250,"donem":2})");
    QStringList gonderilen;
    const auto kayit = [&](const char* ne) {
        return [&gonderilen, ne](const QString& y) { gonderilen << QString::fromUtf8(ne) + u":"_s + y; };
    };
    TalepJetonKarti secmeli(m, std::nullopt, kayit("sat"), kayit("geri"));
    EXPECT_TRUE(yazilar(&secmeli).contains(money::formatTl(2500)));
    EXPECT_TRUE(yazilar(&secmeli).contains(money::formatTl(1250) + u"/jeton"_s));
    ASSERT_EQ(secmeli.cipler().size(), 2);
    secmeli.arti()->click();
    secmeli.cipler()[1]->click();
    secmeli.eksi()->click();
    TalepJetonKarti sabit(m, u"kart"_s, kayit("sat"), kayit("geri"));
    EXPECT_TRUE(sabit.cipler().isEmpty());
    EXPECT_EQ(sabit.yontemYazisi()->text(), u"Bu dönem · Kart"_s);
    sabit.arti()->click();
    EXPECT_EQ(gonderilen, (QStringList{u"sat:nakit"_s, u"geri:kart"_s, u"sat:kart"_s}));
}

TEST_F(EkDareSalonGorunumu, ATableInAnUnknownStateOpensTheActionMenuOnATap)
{
    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1","tur":"PS5","durum":"bakimda","tutar":0}]})");
    ac();
    MasaKarti* k = salon->kart(u"ps1"_s);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->cipMetni(), u"Boş"_s);
    // Busy figures for a state the card does not know.
    EXPECT_EQ(k->ustSatir(), u"Süresiz · geçen"_s);
    QString acilan;
    QTimer::singleShot(300, salon.get(), [&acilan] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            acilan = m->objectName();
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
        }
    });
    QTest::mouseClick(k, Qt::LeftButton);
    QTest::qWait(600);
    EXPECT_EQ(acilan, u"islemMenusu"_s);
}

// Pictures of the hall, its cards and its dialogs, in both brightnesses, to
// be looked at.
class EkDareSalonResimleri : public EkDareSalonGorunumu, public ::testing::WithParamInterface<bool>
{
public:
    void SetUp() override
    {
        EkDareSalonGorunumu::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    }
    void TearDown() override
    {
        EkDareSalonGorunumu::TearDown();
        Tema::sifirla();
    }
};

TEST_P(EkDareSalonResimleri, Pictures)
{
    besle(doluBelge);
    ac(1280, 820);
    goruntu::kaydetVeDenetle(salon.get(), u"ek_dare_salon_genis"_s, GetParam());
    // A count beside a taller button keeps its own height.
    const QList<QLabel*> rozetler = salon->findChildren<QLabel*>(u"rozet"_s);
    ASSERT_FALSE(rozetler.isEmpty());
    for (const QLabel* rozet : rozetler)
        EXPECT_LE(rozet->height(), rozet->sizeHint().height()) << rozet->text().toStdString();
    salon->resize(900, 820);
    goruntu::kaydetVeDenetle(salon.get(), u"ek_dare_salon_dar"_s, GetParam());
    for (MasaKarti* k : salon->kartlar())
        goruntu::kaydetVeDenetle(k, u"ek_dare_kart_"_s + json::jStr(json::Okuyucu(k->masa())["id"]), GetParam());

    // Every dialog the hall opens, grabbed and closed as it comes. Each fits
    // the smallest window, and the chips of a choice stand in columns of one
    // width.
    const auto yakala = [this](const QString& ad) {
        const bool koyu = GetParam();
        auto* bekci = new QTimer(salon.get());
        bekci->setInterval(20);
        QObject::connect(bekci, &QTimer::timeout, bekci, [bekci, ad, koyu] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            bekci->stop();
            bekci->deleteLater();
            goruntu::kaydetVeDenetle(m, ad, koyu);
            EXPECT_LE(m->height(), 640) << ad.toStdString();
            const QList<Secim*> cipler = m->findChildren<Secim*>();
            if (ad == u"ek_dare_sure_ekle"_s || ad == u"ek_dare_sureli_yap"_s) {
                EXPECT_GT(cipler.size(), 3) << ad.toStdString();
                QSet<int> soller;
                for (const Secim* c : cipler) {
                    EXPECT_NEAR(c->width(), cipler[0]->width(), 1) << ad.toStdString() << " " << c->etiket().toStdString();
                    soller << c->x();
                }
                EXPECT_EQ(soller.size(), 3) << ad.toStdString();
            }
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
        });
        bekci->start();
    };
    const json::Object ps1 = json::Okuyucu(*istemci->durum())["masalar"].get_array()[0].get_object();
    yakala(u"ek_dare_islem_menusu"_s);
    salon->islemler(ps1);
    yakala(u"ek_dare_sure_ekle"_s);
    salon->sureEkle(ps1);
    yakala(u"ek_dare_sureli_yap"_s);
    salon->sureli(ps1);
    yakala(u"ek_dare_bekleyen_ekle"_s);
    salon->bekleyenEkle();
    yakala(u"ek_dare_bos_masa"_s);
    salon->bosMasaSec(u"Can · hangi masaya?"_s);
    {
        SureAcPenceresi d(*istemci,
                           nesne(R"({"id":"sim2","ad":"Sim 2","tur":"Simülatör","alan":"Salon","ist":true,
                                     "simTalep":{"dakika":45}})"),
                           nesne(R"({"sim":true,"ucretsizAcilabilir":true,"oyunlar":[{"id":"f1","ad":"F1 24","max":1}]})"));
        d.show();
        goruntu::kaydetVeDenetle(&d, u"ek_dare_sure_ac_sim"_s, GetParam());
        d.reject();
    }
    {
        SureAcPenceresi d(*istemci, nesne(R"({"id":"ps5","ad":"Masa 5","tur":"PS5","alan":"Bahçe"})"),
                           nesne(R"({"oyunlar":[{"id":"fifa","ad":"FIFA","max":2},{"id":"pes","ad":"PES"}],
                                     "kollar":[{"id":"k1","kod":"K-01","bu":true},{"id":"k2","kod":"K-02","bu":true},
                                               {"id":"k3","kod":"K-07","kullanan":"Masa 2"}],
                                     "kendiKollari":["k1","k2"],"ucretsizAcilabilir":true})"),
                           nesne(R"({"id":"b1","ad":"Can","kisi":2,"sureTercih":90})"));
        d.kolDegistir(u"k3"_s);
        d.show();
        goruntu::kaydetVeDenetle(&d, u"ek_dare_sure_ac_bekleyen"_s, GetParam());
        EXPECT_EQ(d.seciliKollar(), (QStringList{u"k1"_s, u"k2"_s, u"k3"_s}));
        ASSERT_TRUE(d.findChild<QLabel*>(u"kolUyarisi"_s));
        EXPECT_EQ(d.findChild<QLabel*>(u"kolUyarisi"_s)->text(), u"3 kol seçildi, ücret 2 kola göre"_s);
        d.reject();
    }

    besle(R"({"masalar":[{"id":"ps1","ad":"Masa 1","tur":"PS5","durum":"acik","oynananSn":600,"planDk":60,"tutar":2500},
                         {"id":"ps2","ad":"Masa 2","tur":"PS5","durum":"bos"},
                         {"id":"sim1","ad":"Sim 1","tur":"Simülatör","durum":"doldu","sim":true,"oynananSn":4000,
                          "planDk":60,"tutar":30000,"simBagli":false}],
              "makineler":[{"id":"j1","ad":"Jeton","fiyat":500,"donem":4}],
              "kroki":{"ps1":[0,0],"ps2":[2,0],"sim1":[0,1],"j1":[1,1]}})");
    salon->resize(1280, 820);
    goruntu::kaydetVeDenetle(salon.get(), u"ek_dare_salon_kroki"_s, GetParam());
    EkDareIstemci::Cevap kopuk;
    istemci->durumIsle(kopuk);
    goruntu::kaydetVeDenetle(salon.get(), u"ek_dare_salon_kopuk"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, EkDareSalonResimleri, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Koyu" : "Acik"; });

// The search for main registers: their announcements as the pairing
// screen hears them.
class EkDareArama : public EkDareSalonGorunumu
{
public:
    void duyur(quint16 port, const QByteArray& belge)
    {
        QUdpSocket s;
        s.writeDatagram(belge, QHostAddress::LocalHost, port);
        s.waitForBytesWritten(500);
    }
    quint16 bosPort()
    {
        QUdpSocket s;
        EXPECT_TRUE(s.bind(QHostAddress::LocalHost, 0));
        return s.localPort();
    }
};

TEST_F(EkDareArama, OneRegisterFillsAnEmptyAddressTwoNamelessOnesAreAnaKasa)
{
    EkDareIstemci bos(EkDareAyari{}, klasor.path());
    ayar.aramaPortu = bosPort();
    ayar.aramaSuresi = std::chrono::milliseconds(400);
    {
        EslestirmeEkrani e(bos, ayar);
        EXPECT_TRUE(e.araniyor());
        EXPECT_TRUE(e.findChild<QWidget*>(u"aramaCarki"_s));
        duyur(ayar.aramaPortu, R"({"zelvanto":"ekkasa","ad":"Kule Oyun","port":47810})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !e.araniyor(); }, 3000));
        EXPECT_EQ(e.adres(), u"127.0.0.1:47810"_s);
        ASSERT_EQ(e.bulunanCipler().size(), 1);
        EXPECT_EQ(e.bulunanCipler().first()->etiket(), u"Kule Oyun"_s);
        EXPECT_TRUE(e.bulunanCipler().first()->secili());
        EXPECT_EQ(e.adresKutusu()->metin(), u"127.0.0.1:47810"_s);
    }
    {
        // Two nameless ones; the address typed stays, and its chip is the
        // chosen one.
        EslestirmeEkrani e(bos, ayar);
        QTest::keyClicks(e.adresKutusu()->satirAlani(), u"127.0.0.1:47811"_s);
        duyur(ayar.aramaPortu, R"({"zelvanto":"ekkasa","port":47810})");
        duyur(ayar.aramaPortu, R"({"zelvanto":"ekkasa","ad":"","port":47811})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !e.araniyor(); }, 3000));
        // Both come from 127.0.0.1 but on two ports: two registers.
        ASSERT_EQ(e.bulunanCipler().size(), 2);
        EXPECT_EQ(e.bulunanCipler()[0]->etiket(), u"Ana kasa"_s);
        EXPECT_EQ(e.bulunanCipler()[1]->etiket(), u"Ana kasa"_s);
        EXPECT_FALSE(e.bulunanCipler()[0]->secili());
        EXPECT_TRUE(e.bulunanCipler()[1]->secili());
        EXPECT_EQ(e.adres(), u"127.0.0.1:47811"_s);
        // A chip puts its address into the field.
        e.bulunanCipler()[0]->click();
        EXPECT_EQ(e.adresKutusu()->metin(), u"127.0.0.1:47810"_s);
        EXPECT_EQ(e.adres(), u"127.0.0.1:47810"_s);
    }
    {
        EslestirmeEkrani e(bos, ayar);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !e.araniyor(); }, 3000));
        EXPECT_TRUE(e.bulunanCipler().isEmpty());
        ASSERT_TRUE(e.findChild<QLabel*>(u"bulunamadi"_s));
        EXPECT_TRUE(e.findChild<QPushButton*>(u"yenidenAra"_s));
    }
}

} // namespace
