#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Kullanici kisi(const QString& ad, Rol rol, QList<Yetki> yetkiler = {}, qint64 limit = 0)
{
    Kullanici k;
    k.id = ad.toLower();
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.giderLimiti = limit;
    return k;
}

const Kullanici yonetici = kisi(u"Deniz"_s, Rol::yonetici);
const Kullanici yetkisiz = kisi(u"Selim"_s, Rol::kasiyer);
const Kullanici kiralayan = kisi(u"Kerem"_s, Rol::kasiyer, {Yetki::kiralamaOnay, Yetki::kasadanGider}, money::tl(500));

class SalonKiralama : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 5, 14, 0));
        d = DareStore::bos();
        d->ayarlar = &ayar;
        ayar.secili = kiralayan;
        ayar.kiralamaFiyatlari.clear();
        ayar.kiralamaFiyatlari.insert(u"PS5"_s, KiralamaFiyati{money::tl(200), money::tl(500), money::tl(1000), 0});
        ayar.kiralamaKolEk = money::tl(50);

        Musteri can;
        can.id = u"m1"_s;
        can.ad = u"Can Yılmaz"_s;
        can.telefon = u"05551112233"_s;
        can.kvkkOnay = true;
        d->musteriler.ekle(can);
        Musteri ali;
        ali.id = u"m2"_s;
        ali.ad = u"Ali Veli"_s;
        d->musteriler.ekle(ali);
    }
    void TearDown() override { saat::serbest(); }

    Kiralama yeniKiralama(const QString& id = u"kr1"_s) const
    {
        Kiralama k;
        k.id = id;
        k.musteriId = u"m1"_s;
        k.cihaz = u"PS5"_s;
        k.verilis = saat::simdi();
        k.planlananIade = saat::simdi().addDays(1);
        k.gunlukUcret = money::tl(200);
        k.depozito = money::tl(1000);
        k.depozitoYontem = PayMethod::kart;
        k.kasiyer = d->cashier();
        return k;
    }

    std::vector<json::Object> bildirimler(const QString& tur) const
    {
        std::vector<json::Object> l;
        for (const json::Object& b : d->bildirimler)
            if (json::jStr(json::Okuyucu(b)["tur"]) == tur)
                l.push_back(b);
        return l;
    }

    QString sonOlay() const { return json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]); }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(SalonKiralama, DailyPriceFollowsThePriceSetAndControllers)
{
    struct Satir { qint64 gun, kol, beklenen; };
    const Satir satirlar[] = {
        {1, 2, money::tl(200)},
        {6, 2, money::tl(200)},
        {7, 2, money::tl(71)},  // 500 / 7 = 71.43, whole lira
        {29, 2, money::tl(71)},
        {30, 2, money::tl(33)}, // 1000 / 30 = 33.33, whole lira
        {6, 4, money::tl(200) + 2 * money::tl(50)},
        {30, 3, money::tl(33) + money::tl(50)},
    };
    for (const Satir& s : satirlar)
        EXPECT_EQ(SalonIslemleri::kiralamaGunlukUcret(*d, u"PS5"_s, s.gun, s.kol), s.beklenen) << s.gun << " " << s.kol;

    d->ayarlar = nullptr;
    EXPECT_EQ(SalonIslemleri::kiralamaGunlukUcret(*d, u"PS5"_s, 3, 2), 0);
}

TEST_F(SalonKiralama, RenterNameAndPhone)
{
    Kiralama k = yeniKiralama();
    EXPECT_EQ(SalonIslemleri::kiralamaAdi(*d, k), u"Can Yılmaz"_s);
    EXPECT_EQ(SalonIslemleri::kiralamaTelefonu(*d, k), u"05551112233"_s);
    k.musteriId = u"yok"_s;
    EXPECT_EQ(SalonIslemleri::kiralamaAdi(*d, k), u"—"_s);
    EXPECT_EQ(SalonIslemleri::kiralamaTelefonu(*d, k), QString());
    k.musteriId.clear();
    k.misafirTelefon = u"0532"_s;
    EXPECT_EQ(SalonIslemleri::kiralamaAdi(*d, k), u"Kayıtsız müşteri"_s);
    EXPECT_EQ(SalonIslemleri::kiralamaTelefonu(*d, k), u"0532"_s);
    k.misafirAd = u"Mert"_s;
    EXPECT_EQ(SalonIslemleri::kiralamaAdi(*d, k), u"Mert"_s);
}

TEST_F(SalonKiralama, StartRefusalsLeaveTheStoreAlone)
{
    struct Satir
    {
        const char* ad;
        std::function<void(Kiralama&)> degistir;
        std::optional<Kullanici> islemKullanicisi;
        QString beklenen;
    };
    const std::vector<Satir> satirlar = {
        {"unknown customer", [](Kiralama& k) { k.musteriId = u"yok"_s; }, {}, u"Müşteri seç."_s},
        {"no consent", [](Kiralama& k) { k.musteriId = u"m2"_s; }, {}, u"Ali Veli için KVKK onayı alınmamış."_s},
        {"guest without name",
         [](Kiralama& k) {
             k.musteriId.clear();
             k.misafirAd = u"   "_s;
         },
         {}, u"Müşterinin adını yaz."_s},
        {"no daily price", [](Kiralama& k) { k.gunlukUcret = 0; }, {}, u"Günlük ücret gir."_s},
        // The acting user of a secondary register's command governs, not the
        // manager logged in at the main register.
        {"acting user without the right", [](Kiralama&) {}, yetkisiz, u"Kiralama onaylama yetkin yok."_s},
    };
    ayar.secili = yonetici;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    for (const Satir& s : satirlar) {
        Kiralama k = yeniKiralama();
        s.degistir(k);
        d->islemKullanicisi = s.islemKullanicisi;
        EXPECT_EQ(SalonIslemleri::kiralamaBaslat(*d, k), s.beklenen) << s.ad;
    }
    EXPECT_TRUE(d->kiralamalar.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_EQ(bildirim.count(), 0);

    // An approver stands in for the missing right.
    d->islemKullanicisi = yetkisiz;
    EXPECT_EQ(SalonIslemleri::kiralamaBaslat(*d, yeniKiralama(), u"Deniz"_s), std::nullopt);
    // A user without the right at the main register does not block a
    // manager acting through a secondary register.
    ayar.secili = yetkisiz;
    d->islemKullanicisi = yonetici;
    EXPECT_EQ(SalonIslemleri::kiralamaBaslat(*d, yeniKiralama(u"kr2"_s)), std::nullopt);
    EXPECT_EQ(d->kiralamalar.size(), 2);
}

TEST_F(SalonKiralama, StartExtendAndReturnBookTheMoneyOnce)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    ASSERT_EQ(SalonIslemleri::kiralamaBaslat(*d, yeniKiralama(), u"Deniz"_s), std::nullopt);
    EXPECT_GE(bildirim.count(), 1);
    ASSERT_EQ(d->kiralamalar.size(), 1);
    EXPECT_EQ(sonOlay(), u"Can Yılmaz · PS5 kiralaması başladı · onay: Deniz"_s);
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    const DareHareketi depozito = d->dareHareketleri.back();
    EXPECT_EQ(depozito.tur, DareHareketTuru::depozito);
    EXPECT_EQ(depozito.tutar, money::tl(1000));
    EXPECT_EQ(depozito.yontem, PayMethod::kart);
    EXPECT_EQ(depozito.aciklama, u"Can Yılmaz · PS5"_s);
    EXPECT_EQ(depozito.ref, u"kr1"_s);
    EXPECT_EQ(SalonIslemleri::aktifKiralamalar(*d).size(), 1);

    SalonIslemleri::kiralamaUzat(*d, u"kr1"_s, Tarih::yerel(2026, 3, 7, 14, 0));
    SalonIslemleri::kiralamaUzat(*d, u"yok"_s, Tarih::yerel(2026, 3, 9, 14, 0));
    EXPECT_EQ(SalonIslemleri::kiralama(*d, u"kr1"_s)->planlananIade, Tarih::yerel(2026, 3, 7, 14, 0));
    EXPECT_FALSE(SalonIslemleri::kiralama(*d, u"yok"_s).has_value());

    // Back two days late (4 days kept): the cashier keeps 300 TL of the
    // deposit, collects 500 TL by card and gives 700 TL back.
    saat::sabitle(Tarih::yerel(2026, 3, 9, 13, 0));
    const SalonIslemleri::KiralamaTeslimi teslim{.iadeDepozito = money::tl(700),
                                                  .odemeTam = true,
                                                  .tahsilat = money::tl(500),
                                                  .tahsilatYontemi = PayMethod::kart};
    EXPECT_TRUE(SalonIslemleri::kiralamaTeslim(*d, u"kr1"_s, teslim));
    ASSERT_EQ(d->dareHareketleri.size(), 3);
    EXPECT_EQ(d->dareHareketleri[1].tur, DareHareketTuru::kiralama);
    EXPECT_EQ(d->dareHareketleri[1].tutar, money::tl(500));
    EXPECT_EQ(d->dareHareketleri[1].yontem, PayMethod::kart);
    EXPECT_EQ(d->dareHareketleri[2].tur, DareHareketTuru::depozitoIade);
    EXPECT_EQ(d->dareHareketleri[2].tutar, -money::tl(700));
    EXPECT_EQ(d->dareHareketleri[2].yontem, PayMethod::kart); // as the deposit was taken
    EXPECT_EQ(d->dareHareketleri[2].aciklama, u"Can Yılmaz"_s);

    const Kiralama k = *SalonIslemleri::kiralama(*d, u"kr1"_s);
    EXPECT_EQ(k.durum, KiralamaDurumu::teslim);
    EXPECT_EQ(k.teslimTarihi, Tarih::yerel(2026, 3, 9, 13, 0));
    EXPECT_EQ(k.tahsilEdilen, money::tl(800));
    EXPECT_TRUE(SalonIslemleri::aktifKiralamalar(*d).isEmpty());

    // Paid in full and undamaged, yet late: the owner hears of it.
    const auto sorun = bildirimler(u"kiralama_sorun"_s);
    ASSERT_EQ(sorun.size(), 1u);
    const json::Okuyucu j(sorun[0]);
    EXPECT_EQ(json::jStr(j["musteri"]), u"Can Yılmaz"_s);
    EXPECT_EQ(json::jStr(j["cihaz"]), u"PS5"_s);
    EXPECT_EQ(json::jInt(j["gecikmeGun"]), 2);
    EXPECT_FALSE(json::jBool(j["hasar"]));
    EXPECT_TRUE(json::jBool(j["odemeTam"]));

    // A second return (a double click, a repeated command) books nothing.
    const auto olaySayisi = d->olaylar.size();
    EXPECT_FALSE(SalonIslemleri::kiralamaTeslim(*d, u"kr1"_s, teslim));
    EXPECT_FALSE(SalonIslemleri::kiralamaTeslim(*d, u"yok"_s, teslim));
    EXPECT_EQ(d->dareHareketleri.size(), 3);
    EXPECT_EQ(bildirimler(u"kiralama_sorun"_s).size(), 1u);
    EXPECT_EQ(d->olaylar.size(), olaySayisi);
    EXPECT_EQ(SalonIslemleri::kiralama(*d, u"kr1"_s)->tahsilEdilen, money::tl(800));
}

TEST_F(SalonKiralama, FreeReturnKeepingTheWholeDeposit)
{
    Kiralama k = yeniKiralama();
    k.not_ = u"Kutusuyla"_s;
    ASSERT_EQ(SalonIslemleri::kiralamaBaslat(*d, k), std::nullopt);
    EXPECT_TRUE(d->olaylar.isEmpty()); // no approver, no event

    // 25 hours later: two days of rent go uncollected.
    saat::ilerletDk(25 * 60);
    EXPECT_TRUE(SalonIslemleri::kiralamaTeslim(
        *d, u"kr1"_s,
        {.hasarNot = u"Kol çizik"_s, .hasarTutari = money::tl(300), .hasarVar = true, .tahsilat = 0,
         .ucretsiz = true, .ucretsizSebep = u"Cihaz arızalı çıktı"_s}));
    EXPECT_EQ(sonOlay(), u"Can Yılmaz · PS5 ücretsiz iade · alınmayan kira 400 TL · Cihaz arızalı çıktı"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["tarih"]), saat::simdi().iso());
    const auto ucretsiz = bildirimler(u"kiralama_ucretsiz"_s);
    ASSERT_EQ(ucretsiz.size(), 1u);
    EXPECT_FALSE(ucretsiz[0].contains("onaylayan"));
    EXPECT_EQ(json::jInt(json::Okuyucu(ucretsiz[0])["kira"]), money::tl(400));

    // The deposit was kept whole: no refund movement, and it counts as collected.
    ASSERT_EQ(d->dareHareketleri.size(), 1);
    const Kiralama donen = *SalonIslemleri::kiralama(*d, u"kr1"_s);
    EXPECT_EQ(donen.tahsilEdilen, money::tl(1000));
    EXPECT_EQ(donen.not_, u"Kutusuyla · Ücretsiz iade: Cihaz arızalı çıktı"_s);
    EXPECT_TRUE(donen.hasarVar);
    EXPECT_EQ(donen.hasarTutari, money::tl(300));
    EXPECT_EQ(donen.hasarNot, u"Kol çizik"_s);
    EXPECT_EQ(bildirimler(u"kiralama_sorun"_s).size(), 1u);
}

TEST_F(SalonKiralama, DepositRefundIsBoundedByTheLedger)
{
    // The return dialog's figure is an upper bound: no more goes back than
    // the register holds of this rental's deposit, and it goes back the way
    // it came in.
    const struct {
        const char* ad;
        std::optional<PayMethod> alinis; // the deposit's method at the start (none: never booked)
        std::optional<PayMethod> kayitta; // the rental record's method at the return
        qint64 onceIade;                  // already given back by hand
        qint64 istenen;
        qint64 iade;
        qint64 tutulan; // counts as collected
    } durumlar[] = {
        {"more than was taken", PayMethod::kart, PayMethod::kart, 0, money::tl(1500), money::tl(1000), 0},
        {"never booked", std::nullopt, std::nullopt, 0, money::tl(1000), 0, 0},
        {"the record's method edited since", PayMethod::kart, PayMethod::nakit, 0, money::tl(700), money::tl(700),
         money::tl(300)},
        {"part already given back", PayMethod::kart, PayMethod::kart, money::tl(400), money::tl(1000),
         money::tl(600), 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        d->dareHareketleri.temizle();
        d->kiralamalar.temizle();
        Kiralama k = yeniKiralama();
        k.depozitoYontem = c.alinis;
        ASSERT_EQ(SalonIslemleri::kiralamaBaslat(*d, k), std::nullopt);
        k.depozitoYontem = c.kayitta;
        d->kiralamalar.degistir(0, k);
        if (c.onceIade > 0)
            RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::depozitoIade, -c.onceIade, PayMethod::kart,
                                             u"Can Yılmaz"_s, k.id);
        const qsizetype once = d->dareHareketleri.size();

        ASSERT_TRUE(SalonIslemleri::kiralamaTeslim(*d, k.id, {.iadeDepozito = c.istenen, .odemeTam = true}));
        std::vector<DareHareketi> iadeler;
        for (qsizetype i = once; i < d->dareHareketleri.size(); ++i)
            iadeler.push_back(d->dareHareketleri[i]);
        if (c.iade > 0) {
            ASSERT_EQ(iadeler.size(), 1u);
            EXPECT_EQ(iadeler[0].tur, DareHareketTuru::depozitoIade);
            EXPECT_EQ(iadeler[0].tutar, -c.iade);
            EXPECT_EQ(iadeler[0].yontem, *c.alinis);
        } else {
            EXPECT_TRUE(iadeler.empty());
        }
        EXPECT_EQ(SalonIslemleri::kiralama(*d, k.id)->tahsilEdilen, c.tutulan);
        qint64 kasada = 0;
        for (const DareHareketi& h : d->dareHareketleri)
            kasada += h.tutar;
        EXPECT_EQ(kasada, c.tutulan);
    }
}

TEST_F(SalonKiralama, FreeReturnWithApproverNamesIt)
{
    ASSERT_EQ(SalonIslemleri::kiralamaBaslat(*d, yeniKiralama()), std::nullopt);
    saat::ilerletDk(10);
    EXPECT_TRUE(SalonIslemleri::kiralamaTeslim(
        *d, u"kr1"_s,
        {.iadeDepozito = money::tl(1000), .odemeTam = true, .onaylayan = u"Deniz"_s, .ucretsiz = true}));
    EXPECT_EQ(sonOlay(), u"Can Yılmaz · PS5 ücretsiz iade · alınmayan kira 200 TL · onay: Deniz"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(bildirimler(u"kiralama_ucretsiz"_s).at(0))["onaylayan"]), u"Deniz"_s);
    EXPECT_EQ(SalonIslemleri::kiralama(*d, u"kr1"_s)->not_, u"Ücretsiz iade"_s);
    EXPECT_EQ(SalonIslemleri::kiralama(*d, u"kr1"_s)->tahsilEdilen, 0);
    EXPECT_TRUE(bildirimler(u"kiralama_sorun"_s).empty());
    EXPECT_EQ(d->dareHareketleri.back().tur, DareHareketTuru::depozitoIade);
}

// --- expenses and incomes ------------------------------------------------------

TEST_F(SalonKiralama, ExpenseLimitAndRights)
{
    struct Satir
    {
        std::optional<Kullanici> kullanici;
        qint64 tutar;
        std::optional<QString> beklenen;
    };
    const QString limitYazisi = u"Tek seferde en fazla 500 TL gider girebilirsin."_s;
    const Satir satirlar[] = {
        {kiralayan, money::tl(500), std::nullopt},
        {kiralayan, money::tl(500) + 1, limitYazisi},
        {yetkisiz, 100, u"Gider girme yetkin yok."_s},
        {kisi(u"Deniz"_s, Rol::yonetici, {}, 100), money::tl(10000), std::nullopt},
    };
    for (const Satir& s : satirlar) {
        d->islemKullanicisi = s.kullanici;
        EXPECT_EQ(SalonIslemleri::giderEngeli(*d, s.tutar), s.beklenen) << s.tutar;
    }
    d->islemKullanicisi.reset();
    d->ayarlar = nullptr;
    EXPECT_EQ(SalonIslemleri::giderEngeli(*d, money::tl(100000)), std::nullopt);
}

TEST_F(SalonKiralama, ExpenseRefusalsWriteNothing)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(SalonIslemleri::giderEkle(*d, u"Su"_s, u"Market"_s, 0, PayMethod::nakit), u"Tutar gir."_s);
    EXPECT_EQ(SalonIslemleri::giderEkle(*d, u"Su"_s, u"Market"_s, money::tl(500) + 1, PayMethod::nakit),
              u"Tek seferde en fazla 500 TL gider girebilirsin."_s);
    // The limit is the acting user's: a manager at the main register does
    // not lift it for a cashier's command from a secondary register.
    ayar.secili = yonetici;
    d->islemKullanicisi = yetkisiz;
    EXPECT_EQ(SalonIslemleri::giderEkle(*d, u"Su"_s, u"Market"_s, 100, PayMethod::nakit), u"Gider girme yetkin yok."_s);
    EXPECT_TRUE(d->giderler.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(bildirim.count(), 0);
}

TEST_F(SalonKiralama, ExpensesInTheLedger)
{
    ASSERT_EQ(SalonIslemleri::giderEkle(*d, u"Su"_s, u"Market"_s, money::tl(120), PayMethod::nakit), std::nullopt);
    const Gider su = d->giderler.back();
    EXPECT_TRUE(su.id.startsWith(u"g"_s));
    EXPECT_EQ(su.kasiyer, u"Kerem"_s);
    EXPECT_EQ(d->dareHareketleri.back().aciklama, u"Market · Su"_s);
    EXPECT_EQ(d->dareHareketleri.back().tutar, -money::tl(120));
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_TRUE(d->bildirimler.isEmpty());

    const Tarih dun = Tarih::yerel(2026, 3, 4, 18, 0);
    ASSERT_EQ(SalonIslemleri::giderEkle(*d, QString(), u"Kira"_s, money::tl(9000), PayMethod::havale, u"Deniz"_s, dun),
              std::nullopt);
    const Gider kira = d->giderler.back();
    EXPECT_EQ(kira.aciklama, u"onay: Deniz"_s);
    EXPECT_EQ(kira.tarih, dun);
    const DareHareketi h = d->dareHareketleri.back();
    EXPECT_EQ(h.tur, DareHareketTuru::gider);
    EXPECT_EQ(h.tutar, -money::tl(9000));
    EXPECT_EQ(h.yontem, PayMethod::havale);
    EXPECT_EQ(h.aciklama, u"Kira · onay: Deniz"_s);
    EXPECT_EQ(h.ref, kira.id);
    EXPECT_EQ(h.tarih, dun);
    EXPECT_EQ(sonOlay(), u"9.000 TL gider (Kira) yönetici onayıyla girildi · onay: Deniz"_s);
    const auto onay = bildirimler(u"gider_onay"_s);
    ASSERT_EQ(onay.size(), 1u);
    EXPECT_EQ(json::jStr(json::Okuyucu(onay[0])["aciklama"]), QString());
    EXPECT_EQ(json::jInt(json::Okuyucu(onay[0])["tutar"]), money::tl(9000));

    ASSERT_EQ(SalonIslemleri::giderEkle(*d, u"Kablo"_s, u"Tamir"_s, money::tl(50), PayMethod::nakit, u"Deniz"_s),
              std::nullopt);
    EXPECT_EQ(d->giderler.back().aciklama, u"Kablo · onay: Deniz"_s);

    // Only the manager deletes, judged on the acting user.
    d->islemKullanicisi = yetkisiz;
    ayar.secili = yonetici;
    EXPECT_EQ(SalonIslemleri::giderSil(*d, kira.id), u"Gideri sadece yönetici silebilir."_s);
    EXPECT_EQ(d->giderler.size(), 3);
    d->islemKullanicisi = yonetici;
    ayar.secili = yetkisiz;
    EXPECT_EQ(SalonIslemleri::giderSil(*d, kira.id), std::nullopt);
    EXPECT_EQ(d->giderler.size(), 2);
    EXPECT_EQ(d->dareHareketleri.size(), 2);
    for (const DareHareketi& x : d->dareHareketleri)
        EXPECT_NE(x.ref, kira.id);
    EXPECT_EQ(SalonIslemleri::giderSil(*d, u"yok"_s), std::nullopt);
    EXPECT_EQ(d->giderler.size(), 2);
}

TEST_F(SalonKiralama, IncomeRefusals)
{
    struct Satir { qint64 tutar; QString tur; PayMethod yontem; QString beklenen; };
    const Satir satirlar[] = {
        {0, u"Diğer"_s, PayMethod::nakit, u"Tutar gir."_s},
        {money::enBuyukTutar + 1, u"Diğer"_s, PayMethod::nakit, u"Tutar en fazla 999.999.999,99 TL olabilir."_s},
        {100, u"  "_s, PayMethod::nakit, u"Gelir türünü seç."_s},
        {100, u"Diğer"_s, PayMethod::bakiye, u"Gelir nakit, kart ya da havale olmalı."_s},
        {100, u"Diğer"_s, PayMethod::veresiye, u"Gelir nakit, kart ya da havale olmalı."_s},
    };
    for (const Satir& s : satirlar)
        EXPECT_EQ(SalonIslemleri::gelirEkle(*d, QString(), s.tur, s.tutar, s.yontem), s.beklenen);
    EXPECT_TRUE(d->gelirler.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
}

TEST_F(SalonKiralama, IncomesInTheLedger)
{
    ASSERT_EQ(SalonIslemleri::gelirEkle(*d, u"FIFA hesabı"_s, u" Oyun hesabı satışı "_s, money::tl(150), PayMethod::kart),
              std::nullopt);
    const Gelir g = d->gelirler.back();
    EXPECT_TRUE(g.id.startsWith(u"gl"_s));
    EXPECT_EQ(g.kategori, u"Oyun hesabı satışı"_s);
    EXPECT_EQ(d->dareHareketleri.back().tur, DareHareketTuru::digerGelir);
    EXPECT_EQ(d->dareHareketleri.back().tutar, money::tl(150));
    EXPECT_EQ(d->dareHareketleri.back().aciklama, u"Oyun hesabı satışı · FIFA hesabı"_s);
    EXPECT_EQ(d->dareHareketleri.back().ref, g.id);

    d->islemKullanicisi = yetkisiz;
    ayar.secili = yonetici;
    EXPECT_EQ(SalonIslemleri::gelirSil(*d, g.id), u"Geliri yalnız yönetici silebilir."_s);
    d->islemKullanicisi = yonetici;
    EXPECT_EQ(SalonIslemleri::gelirSil(*d, u"yok"_s), u"Gelir bulunamadı."_s);
    EXPECT_EQ(d->gelirler.size(), 1);
    EXPECT_EQ(SalonIslemleri::gelirSil(*d, g.id), std::nullopt);
    EXPECT_TRUE(d->gelirler.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_EQ(sonOlay(), u"Oyun hesabı satışı · 150 TL Kart gelir silindi (Kerem girmişti)"_s);
}

TEST_F(SalonKiralama, IncomeKinds)
{
    ayar.secili = yonetici;
    d->islemKullanicisi = yetkisiz;
    EXPECT_EQ(SalonIslemleri::gelirTuruEkle(*d, u"Kafe"_s), u"Gelir türünü yalnız yönetici ekler."_s);
    d->islemKullanicisi = yonetici;
    EXPECT_EQ(SalonIslemleri::gelirTuruEkle(*d, u"  "_s), u"Tür adını yaz."_s);
    EXPECT_EQ(SalonIslemleri::gelirTuruEkle(*d, u"diğer"_s), u"Bu tür zaten var."_s);
    EXPECT_EQ(SalonIslemleri::gelirTuruEkle(*d, u" Kafe "_s), std::nullopt);
    EXPECT_EQ(SalonIslemleri::gelirTuruEkle(*d, u"KAFE"_s), u"Bu tür zaten var."_s);
    EXPECT_EQ(d->ekGelirTurleri, QStringList{u"Kafe"_s});
}
