// The card menu's entries: the three sets by state, kind, role and module,
// the television group, the labels that ask for approval and the
// reopening entry's minutes.

#include "kart_menusu_yardim.h"

#include "data/lisanslar.h"

using namespace kart_menusu_test;

namespace {

class KartMenusuOgeleri : public KartMenusuTest
{
protected:
    void pcModulleri(bool acik)
    {
        for (Modul m : {Modul::pcKontrol, Modul::ekranIzleme, Modul::hizSiniri})
            a.modulDegistir(m, acik);
        a.agCihazi.tur = AgCihaziTuru::mikrotik;
        a.agCihazi.adres = q("192.168.88.1");
        a.agCihazi.kullanici = q("admin");
        kart_esleri::esler().pcHiziSec = [](QWidget*, DareStore&, const QString&) {};
        kart_esleri::esler().pcEkraniniIzle = [](QWidget*, DareStore&, const QString&) {};
    }
    SahteJova jova;
};

const QStringList bosKonsol{u"ac"_s, u"uye"_s, u"ucretsizAc"_s, u"bakimaAl"_s};

} // namespace

TEST_F(KartMenusuOgeleri, FreeStationsByKindRoleAndAgent)
{
    struct Vaka
    {
        const char* ad;
        const char* masa;
        std::function<void()> hazirla;
        QStringList beklenen;
    };
    const QList<Vaka> vakalar{
        {"console", "ps1", [] {}, bosKonsol},
        {"maintenance only", "ps2", [this] { d->bakimdakilerHam.insert(q("ps2"), q("fan")); },
         {u"bakimdanCik"_s}},
        {"maintenance module off shows the free set", "ps2",
         [this] {
             d->bakimdakilerHam.insert(q("ps2"), q("fan"));
             a.modulDegistir(Modul::arizaBakim, false);
         },
         {u"ac"_s, u"uye"_s, u"ucretsizAc"_s}},
        {"PC without agent: maintenance greyed", "pc1", [] {}, bosKonsol + QStringList{u"|"_s, u"-bakim"_s}},
        {"PC, agent gone, no address: waking greyed", "pc1", [this] { pcModulleri(true); },
         bosKonsol + QStringList{u"|"_s, u"-bakim"_s, u"|"_s, u"pcHiz"_s, u"-pcAc"_s}},
        {"PC, agent gone, address known", "pc1",
         [this] {
             pcModulleri(true);
             d->pcMacleri.insert(q("pc1"), {q("AA:BB:CC:DD:EE:FF")});
         },
         bosKonsol + QStringList{u"|"_s, u"-bakim"_s, u"|"_s, u"pcHiz"_s, u"pcAc"_s}},
        {"PC with agent", "pc1",
         [this] {
             pcModulleri(true);
             jova.baglilar << q("pc1");
         },
         bosKonsol
             + QStringList{u"|"_s, u"bakim"_s, u"|"_s, u"pcEkran"_s, u"pcHiz"_s, u"pcYeniden"_s, u"pcKapat"_s}},
        {"PC in agent maintenance", "pc1",
         [this] {
             jova.baglilar << q("pc1");
             jova.bakimdakiler << q("pc1");
         },
         bosKonsol + QStringList{u"|"_s, u"bakimBitir"_s}},
        {"a cashier sees no PC entries", "pc1",
         [this] {
             pcModulleri(true);
             jova.baglilar << q("pc1");
             kasiyer();
         },
         bosKonsol},
        {"simulator with its agent", "sim1", [this] { jova.baglilar << q("sim1"); },
         bosKonsol + QStringList{u"|"_s, u"bakim"_s}},
        {"no settings: every module, no role restriction", "ps1", [this] { d->ayarlar = nullptr; }, bosKonsol},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        SetUp();
        kart_esleri::esler().jova = &jova;
        jova = SahteJova();
        v.hazirla();
        EXPECT_EQ(anahtarlar(v.masa).join(u' '), v.beklenen.join(u' '));
        TearDown();
    }
    SetUp();
}

TEST_F(KartMenusuOgeleri, OpenSessionsByState)
{
    const QStringList sonu{u"|"_s, u"kapat"_s, u"hesap"_s, u"ucretsizKapat"_s};
    struct Vaka
    {
        const char* ad;
        const char* masa;
        std::function<void()> hazirla;
        QStringList beklenen;
    };
    const QList<Vaka> vakalar{
        {"running timed console with a game", "ps1", [this] { ac("ps1", 60, "fc26"); },
         QStringList{u"duraklat"_s, u"siparis"_s, u"sure"_s, u"suresiz"_s, u"|"_s, u"hediye"_s, u"indirim"_s,
                     u"fiyat"_s, u"emanet"_s, u"|"_s, u"kol"_s, u"oyun"_s, u"makine"_s, u"aktar"_s, u"oda"_s,
                     u"birlestir"_s}
             + sonu},
        {"open-ended console", "ps1", [this] { ac("ps1"); },
         QStringList{u"duraklat"_s, u"siparis"_s, u"sureli"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"fiyat"_s,
                     u"emanet"_s, u"|"_s, u"kol"_s, u"oyun"_s, u"makine"_s, u"aktar"_s, u"oda"_s, u"birlestir"_s}
             + sonu},
        {"prepaid: time but no switch to open-ended", "ps1",
         [this] { ac("ps1", 60, nullptr, {.onOdeme = 6000}); },
         QStringList{u"duraklat"_s, u"siparis"_s, u"sure"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"fiyat"_s,
                     u"emanet"_s, u"|"_s, u"kol"_s, u"oyun"_s, u"makine"_s, u"aktar"_s, u"oda"_s, u"birlestir"_s}
             + sonu},
        {"paused", "ps1",
         [this] {
             ac("ps1", 60);
             ASSERT_EQ(DareIslemleri::duraklat(*d, q("ps1")), std::nullopt);
         },
         QStringList{u"devam"_s, u"siparis"_s, u"sure"_s, u"suresiz"_s, u"|"_s, u"hediye"_s, u"indirim"_s,
                     u"fiyat"_s, u"emanet"_s, u"|"_s, u"kol"_s, u"birlestir"_s}
             + sonu},
        {"at the bill, nothing paid", "ps1",
         [this] {
             ac("ps1", 60);
             DareIslemleri::stopForBill(*d, q("ps1"));
         },
         {u"devam"_s, u"siparis"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"emanet"_s, u"|"_s, u"birlestir"_s, u"|"_s,
          u"hesap"_s, u"ucretsizKapat"_s}},
        {"at the bill with a payment", "ps1",
         [this] {
             ac("ps1", 60);
             DareIslemleri::urunEkle(*d, q("ps1"), d->urunler[0], q("test"), 2);
             DareIslemleri::stopForBill(*d, q("ps1"));
             d->oturumlar.find(q("ps1"))->bill.payAmount(1000, PayMethod::nakit);
         },
         {u"siparis"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"emanet"_s, u"|"_s, u"birlestir"_s, u"|"_s, u"hesap"_s,
          u"ucretsizKapat"_s}},
        {"PC with agent, every PC module, two deposits", "pc1",
         [this] {
             pcModulleri(true);
             jova.baglilar << q("pc1");
             ac("pc1");
             DareIslemleri::emanetEkle(*d, q("pc1"), q("Kimlik"));
             DareIslemleri::emanetEkle(*d, q("pc1"), q("Anahtar"));
         },
         QStringList{u"duraklat"_s, u"siparis"_s, u"pcEkran"_s, u"pcHiz"_s, u"sureli"_s, u"|"_s, u"hediye"_s,
                     u"indirim"_s, u"fiyat"_s, u"emanet"_s, u"|"_s, u"aktar"_s, u"oda"_s, u"birlestir"_s}
             + sonu},
        {"one room: no room change", "ps1",
         [this] {
             for (Station& s : d->masalar)
                 s.alan = q("Ana salon");
             d->odalar = {q("Ana salon")};
             ac("ps1");
         },
         QStringList{u"duraklat"_s, u"siparis"_s, u"sureli"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"fiyat"_s,
                     u"emanet"_s, u"|"_s, u"kol"_s, u"oyun"_s, u"makine"_s, u"aktar"_s, u"birlestir"_s}
             + sonu},
        {"modules off", "ps1",
         [this] {
             for (Modul m : {Modul::kolTakibi, Modul::oyunTakibi, Modul::masaAktar, Modul::hesapBirlestir,
                             Modul::anlikFiyat, Modul::ucretsizKapatma})
                 a.modulDegistir(m, false);
             ac("ps1");
         },
         {u"duraklat"_s, u"siparis"_s, u"sureli"_s, u"|"_s, u"hediye"_s, u"indirim"_s, u"emanet"_s, u"|"_s,
          u"makine"_s, u"|"_s, u"kapat"_s, u"hesap"_s}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        SetUp();
        jova = SahteJova();
        kart_esleri::esler().jova = &jova;
        v.hazirla();
        EXPECT_EQ(anahtarlar(v.masa).join(u' '), v.beklenen.join(u' '));
        TearDown();
    }
    SetUp();
}

TEST_F(KartMenusuOgeleri, QuickSaleAndBilliardScore)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    const Station hizli = DareIslemleri::sessionOf(std::as_const(*d), id)->station;
    QStringList l;
    for (const auto& o : masa_islemleri::kartMenusuOgeleri(*d, hizli, saat::simdi()))
        l << (o.ayirac() ? u"|"_s : (o.etkin ? QString() : u"-"_s) + o.anahtar);
    EXPECT_TRUE(l.contains(u"-hediye"_s)) << l.join(u' ').toStdString();
    for (const QString& yok : {u"sureli"_s, u"fiyat"_s, u"birlestir"_s, u"hediye"_s})
        EXPECT_FALSE(l.contains(yok)) << yok.toStdString();
    DareIslemleri::stopForBill(*d, id);
    l.clear();
    for (const auto& o : masa_islemleri::kartMenusuOgeleri(*d, hizli, saat::simdi()))
        l << o.anahtar;
    EXPECT_FALSE(l.contains(u"devam"_s));

    ac("b1");
    EXPECT_FALSE(oge("b1", "skor"));
    BilardoOyuncu ali, can;
    ali.ad = q("Ali");
    can.ad = q("Can");
    d->oturumlar.find(q("b1"))->bilardo = BilardoMac(3, bilardoOyunlari(u"Pool"_s).first(), {ali, can});
    EXPECT_EQ(anahtarlar("b1").first(), u"skor"_s);
}

TEST_F(KartMenusuOgeleri, LabelsColoursAndApproval)
{
    ac("ps1", 60);
    DareIslemleri::emanetEkle(*d, q("ps1"), q("Kimlik"));
    EXPECT_EQ(oge("ps1", "emanet")->etiket, u"Emanet (1)"_s);
    EXPECT_EQ(oge("ps1", "hediye")->etiket, u"Hediye süre"_s);
    EXPECT_EQ(oge("ps1", "ucretsizKapat")->renk, masa_islemleri::OgeRengi::uyari);
    kasiyer();
    EXPECT_EQ(oge("ps1", "hediye")->etiket, u"Hediye süre (onaylı)"_s);
    EXPECT_EQ(oge("ps1", "indirim")->etiket, u"İndirim yap (onaylı)"_s);
    EXPECT_EQ(oge("ps1", "fiyat")->etiket, u"Fiyatı değiştir (onaylı)"_s);
    EXPECT_EQ(oge("ps2", "ucretsizAc")->etiket, u"Ücretsiz aç (onaylı)"_s);
    EXPECT_EQ(oge("pc1", "ac")->etiket, u"Süre aç"_s);
    ac("pc1");
    EXPECT_EQ(oge("pc1", "aktar")->etiket, u"PC aktar"_s);
    EXPECT_EQ(oge("pc1", "oda")->etiket, u"Grup değiştir"_s);
    ASSERT_EQ(DareIslemleri::duraklat(*d, q("ps1")), std::nullopt);
    EXPECT_EQ(oge("ps1", "devam")->renk, masa_islemleri::OgeRengi::basari);

    // The game account, with a steam entry in the register.
    a.modulDegistir(Modul::lisansTakibi, true);
    a.modulDegistir(Modul::oyunHesabi, true);
    EXPECT_FALSE(oge("pc1", "hesapVer"));
    YazilimLisansi l;
    l.id = q("st1");
    l.ad = q("Steam 1");
    l.tur = LisansTuru::steam;
    a.lisanslar << l;
    EXPECT_TRUE(oge("pc1", "hesapVer"));
    EXPECT_FALSE(oge("ps1", "hesapVer"));
}

TEST_F(KartMenusuOgeleri, ReopeningMinutes)
{
    ac("ps1", 60);
    saat::sabitle(t0(20));
    kapat("ps1");
    struct Vaka
    {
        qint64 saniye;
        std::optional<QString> etiket;
    };
    for (const Vaka& v : QList<Vaka>{{1, u"Hatalı kapamayı aç (5 dk)"_s},
                                     {270, u"Hatalı kapamayı aç (1 dk)"_s},
                                     {300, std::nullopt}}) {
        saat::sabitle(t0(20).addSecs(v.saniye));
        const auto o = oge("ps1", "geriAc");
        EXPECT_EQ(o ? std::optional<QString>(o->etiket) : std::nullopt, v.etiket) << v.saniye;
        if (o) {
            EXPECT_EQ(o->renk, masa_islemleri::OgeRengi::uyari);
        }
    }
    // The correction entry stays until the day is closed.
    EXPECT_TRUE(oge("ps1", "odemeDuzelt"));
}

TEST_F(KartMenusuOgeleri, TelevisionGroup)
{
    AgCihazKaydi tv;
    tv.ip = q("192.168.1.40");
    tv.masaId = q("ps1");
    tv.tvHdmi = 2;
    d->agCihazlari.ekle(tv);
    SahteTv sunucu;
    std::optional<kart_esleri::TvSurucuTuru> surucu;
    kart_esleri::esler().tvSurucusu = [&surucu](const AgCihazKaydi&) { return surucu; };
    a.modulDegistir(Modul::qorTv, true);
    const QStringList tvsiz = anahtarlar("ps1");
    EXPECT_EQ(tvsiz, bosKonsol) << "no known brand";
    surucu = kart_esleri::TvSurucuTuru::yok;
    EXPECT_EQ(anahtarlar("ps1"), bosKonsol) << "a television without its key";
    surucu = kart_esleri::TvSurucuTuru::lg;
    EXPECT_EQ(anahtarlar("ps1"), (bosKonsol + QStringList{u"|"_s, u"tvKapat"_s, u"tvOyun"_s})) << "no TV app server";
    EXPECT_EQ(oge("ps1", "tvOyun")->etiket, u"TV'yi oyuna döndür (HDMI 2)"_s);
    kart_esleri::esler().qorTv = &sunucu;
    sunucu.bagli = true;
    surucu = kart_esleri::TvSurucuTuru::sony;
    EXPECT_EQ(anahtarlar("ps1"), (bosKonsol + QStringList{u"|"_s, u"tvKapat"_s, u"tvAc"_s}));
    d->bakimdakilerHam.insert(q("ps1"), QString());
    EXPECT_EQ(anahtarlar("ps1"), (QStringList{u"bakimdanCik"_s, u"|"_s, u"tvKapat"_s, u"tvAc"_s}));
    a.modulDegistir(Modul::qorTv, false);
    EXPECT_EQ(anahtarlar("ps1"), QStringList{u"bakimdanCik"_s});
}
