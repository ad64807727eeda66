// Hand and cash discounts with the 10 % rule, short-paid closing onto a
// customer's credit or written off, and closing on the house.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/musteri_islemleri.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;

namespace {

class DegisiklikIndirimTest : public SalonTest
{
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        ayar->secili = kullanici("Kerem", Rol::kasiyer, {Yetki::indirim});
    }
    // A quick sale of the given amount: its live total is its lines.
    QString hesap(qint64 tutar)
    {
        const QString id = D::hizliSatisAc(*d);
        BillLine l;
        l.id = u"kalem"_s;
        l.kind = LineKind::urun;
        l.title = u"Menü"_s;
        l.amount = tutar;
        d->oturumlar.find(id)->bill.addLine(l);
        return id;
    }
    void tercih(const char* deger) { ayar->tercihler["indirim"] = json::str(q(deger)); }
};

TEST_F(DegisiklikIndirimTest, YuzdeOnSiniri)
{
    const QString id = hesap(20000);
    EXPECT_FALSE(D::indirimEngeli(*d, id, 2000));
    const QString yuzdeOn = u"En fazla %10 (20 TL) indirim yapabilirsin."_s;
    EXPECT_EQ(D::indirimEngeli(*d, id, 2001), yuzdeOn);
    EXPECT_EQ(D::indirimYap(*d, id, 2001, QString()), yuzdeOn);

    EXPECT_FALSE(D::indirimYap(*d, id, 1500, QString()));
    EXPECT_FALSE(D::indirimEngeli(*d, id, 500));
    EXPECT_EQ(D::indirimEngeli(*d, id, 600),
              u"En fazla %10 (20 TL) indirim yapabilirsin; bu hesapta 15 TL yapıldı, kalan 5 TL."_s);

    // Points spent on the bill do not shrink the allowance.
    BillLine puan;
    puan.id = u"puan-1"_s;
    puan.amount = -5000;
    d->oturumlar.find(id)->bill.addLine(puan);
    EXPECT_FALSE(D::indirimEngeli(*d, id, 500));
}

TEST_F(DegisiklikIndirimTest, TercihYetkiVeOnay)
{
    const QString id = hesap(20000);
    tercih("a");
    EXPECT_EQ(D::indirimEngeli(*d, id, 100), u"İşletme tercihine göre kasiyer indirim yapamaz."_s);
    tercih("c");
    EXPECT_FALSE(D::indirimEngeli(*d, id, 15000));
    tercih("b");
    ayar->secili = kullanici("Kerem", Rol::kasiyer);
    EXPECT_EQ(D::indirimEngeli(*d, id, 100), u"İndirim yapma yetkin yok."_s);
    ayar->secili = kullanici("Selin", Rol::yonetici);
    EXPECT_FALSE(D::indirimEngeli(*d, id, 15000));
    d->ayarlar = nullptr;
    EXPECT_FALSE(D::indirimEngeli(*d, id, 15000));
    d->ayarlar = ayar.get();
    ayar->secili = kullanici("Kerem", Rol::kasiyer);

    // An approver skips rights and preference; the live total still bounds.
    EXPECT_EQ(D::indirimYap(*d, id, 20001, u"memnun değil"_s, u"Selin"_s),
              u"İndirim hesap toplamından (200 TL) büyük olamaz."_s);
    EXPECT_EQ(D::indirimYap(*d, id, 0, QString(), u"Selin"_s), u"Tutar gir."_s);
    EXPECT_EQ(D::indirimYap(*d, u"ps1"_s, 100, QString(), u"Selin"_s), u"Açık hesap yok."_s);
    EXPECT_FALSE(D::indirimYap(*d, id, 5000, u"memnun değil"_s, u"Selin"_s));
    const BillLine l = d->oturumlar.find(id)->bill.lines().back();
    EXPECT_TRUE(l.id.startsWith(u"indirim-"_s));
    EXPECT_EQ(l.title, u"İndirim"_s);
    EXPECT_EQ(l.amount, -5000);
    EXPECT_EQ(l.detail, u"Kerem · onay: Selin · memnun değil"_s);
    const json::Object n = bildirimler("indirim").back();
    EXPECT_EQ(sayi(n, "tutar"), 5000);
    EXPECT_EQ(metin(n, "aciklama"), u"memnun değil"_s);
    EXPECT_EQ(metin(n, "onaylayan"), u"Selin"_s);
    EXPECT_TRUE(olaylar().filter(u"İndirim"_s).isEmpty());
}

TEST_F(DegisiklikIndirimTest, IndirimAlinanOdemeyiGecemez)
{
    const QString id = hesap(20000);
    d->oturumlar.find(id)->bill.payAmount(15000, PayMethod::nakit);
    const std::string once = belge(*d);
    EXPECT_EQ(D::indirimYap(*d, id, 6000, QString(), u"Selin"_s),
              u"İndirimle hesap alınan ödemenin (150 TL) altına inemez."_s);
    EXPECT_EQ(belge(*d), once);
    EXPECT_TRUE(bildirimler("indirim").empty());
    EXPECT_FALSE(D::indirimYap(*d, id, 5000, QString(), u"Selin"_s));
    EXPECT_TRUE(d->oturumlar.find(id)->bill.isFullyPaid());
}

TEST_F(DegisiklikIndirimTest, KiralikMakinedeFirmaIzni)
{
    ac("jova_r1");
    ayar->nakitIndirimYuzde = 5;
    ayar->modulDegistir(Modul::nakitIndirim, true);
    urunSat("jova_r1", "tost");
    D::stopForBill(*d, u"jova_r1"_s);
    EXPECT_EQ(D::nakitIndirimTutari(*d, u"jova_r1"_s), 0);
    EXPECT_FALSE(D::indirimEngeli(*d, u"jova_r1"_s, 100));

    json::Object belge;
    belge["id"] = "r1";
    belge["durum"] = "aktif";
    belge["firmaAd"] = json::str(u"Hız Sim"_s);
    d->jovaKiralar.insert(u"r1"_s, JovaKira::fromJson(belge));
    const QString red = u"Bu makine Hız Sim firmasından kiralık; firma indirim izni vermedi."_s;
    EXPECT_EQ(D::indirimEngeli(*d, u"jova_r1"_s, 100), red);
    EXPECT_EQ(D::indirimYap(*d, u"jova_r1"_s, 100, QString(), u"Selin"_s), red);
}

TEST_F(DegisiklikIndirimTest, NakitIndirimiTamLira)
{
    ayar->nakitIndirimYuzde = 5;
    ayar->modulDegistir(Modul::nakitIndirim, true);
    const QString id = hesap(12500);
    const QString az = hesap(1500);
    EXPECT_EQ(D::nakitIndirimTutari(*d, id), 600);
    EXPECT_EQ(D::nakitIndirimTutari(*d, az), 0);
    D::nakitIndirimiUygula(*d, az);
    EXPECT_EQ(d->oturumlar.find(az)->bill.lines().size(), 1);

    D::nakitIndirimiUygula(*d, id);
    const BillLine l = d->oturumlar.find(id)->bill.lines().back();
    EXPECT_TRUE(l.id.startsWith(u"indirim-nakit-"_s));
    EXPECT_EQ(l.title, u"Nakit indirimi"_s);
    EXPECT_EQ(l.amount, -600);
    EXPECT_EQ(l.detail, u"%5 · Kerem"_s);
    const QString ad = d->oturumlar.find(id)->station.name;
    EXPECT_EQ(olaylar("nakit_indirim"), QStringList{ad + u": nakit ödemede 6 TL indirim"_s});
    // Only once per bill.
    EXPECT_EQ(D::nakitIndirimTutari(*d, id), 0);

    const QString odenmis = hesap(12500);
    d->oturumlar.find(odenmis)->bill.payAmount(1000, PayMethod::kart);
    EXPECT_EQ(D::nakitIndirimTutari(*d, odenmis), 0);
    ayar->modulDegistir(Modul::nakitIndirim, false);
    EXPECT_EQ(D::nakitIndirimTutari(*d, hesap(12500)), 0);
}

// --- short-paid closing ------------------------------------------------------

class DegisiklikEksikTest : public SalonTest
{
protected:
    // A table with two colas (90 TL) whose time runs.
    void SetUp() override
    {
        SalonTest::SetUp();
        ac("ps1");
        urunSat("ps1", "kola", 2);
    }
    void hazirla(qint64 alinan, D::EksikOdemeSecenekleri o, const char* masaId = "ps1")
    {
        D::eksikOdemeHazirla(*d, q(masaId), u"sonra öder"_s, alinan, PayMethod::nakit, o);
    }
    QString red(qint64 alinan, D::EksikOdemeSecenekleri o, const char* masaId = "ps1")
    {
        try {
            hazirla(alinan, o, masaId);
        } catch (const BillException& e) {
            return e.metin();
        }
        return QString();
    }
};

TEST_F(DegisiklikEksikTest, RetlerDeposuDegistirmez)
{
    ac("jova_r1");
    urunSat("jova_r1", "kola");
    VeresiyeHareket borc;
    borc.id = u"v1"_s;
    borc.musteriId = u"m3"_s;
    borc.tur = HareketTuru::borc;
    borc.tutar = 8000;
    d->veresiye.ekle(borc);
    saat::sabitle(saat14(20));
    const std::string once = belge(*d);
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const struct
    {
        qint64 alinan;
        D::EksikOdemeSecenekleri o;
        const char* masa;
        const char* red;
    } durumlar[] = {
        {0, {.onaylayan = u"Selin"_s}, "ps2", "Açık oturum yok"},
        // 20 minutes are charged as the 30-minute minimum: 30 TL + 90 TL.
        {12000, {.onaylayan = u"Selin"_s}, "ps1", "Alınan tutar hesaptan az olmalı"},
        {-1, {.onaylayan = u"Selin"_s}, "ps1", "Alınan tutar hesaptan az olmalı"},
        {1000, {}, "ps1", "Eksik kapatma için onay gerekir"},
        {0, {.onaylayan = u"Selin"_s}, "jova_r1", "Bu makine Hız Sim firmasından kiralık; firma eksik ödemeyle kapatma izni vermedi."},
        {0, {.musteriId = u"yok"_s}, "ps1", "Müşteri bulunamadı."},
        {0, {.musteriId = u"m2"_s}, "ps1", "Veli pasif; yeni veresiye yazılamaz."},
        {9999, {.musteriId = u"m3"_s}, "ps1",
         "Cem veresiye limiti aşılıyor. Limit 100 TL, mevcut borç 80 TL, bu tutarla 100,01 TL olur. Eski borç ödenmeden yeni veresiye yazılamaz."},
    };
    for (const auto& c : durumlar) {
        EXPECT_EQ(red(c.alinan, c.o, c.masa), q(c.red)) << c.red;
        EXPECT_EQ(belge(*d), once) << c.red;
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DegisiklikEksikTest, YarimKalanBirAdimSonrasiRetHicbirSeyBirakmaz)
{
    // A bill free-closed once and given a product afterwards still carries
    // its free-close record: the write-off refuses after the partial payment.
    urunSat("ps1", "tost");
    saat::sabitle(saat14(10));
    D::stopForBill(*d, u"ps1"_s);
    UcretsizKapatma u;
    u.sebep = u"x"_s;
    oturum("ps1").bill.closeFree(u);
    urunSat("ps1", "kola");
    const std::string once = belge(*d);
    EXPECT_EQ(red(1000, {.onaylayan = u"Selin"_s}), u"Hesap zaten ücretsiz kapatıldı"_s);
    EXPECT_EQ(belge(*d), once);
    EXPECT_TRUE(olaylar("eksik").isEmpty());
}

TEST_F(DegisiklikEksikTest, OnayliEksikKapama)
{
    saat::sabitle(saat14(40));
    hazirla(5000, {.onaylayan = u"Kerem"_s});
    const Session& s = oturum("ps1");
    // 40 minutes (40 TL) and two colas: 130 TL, 50 TL taken.
    ASSERT_EQ(s.bill.payments().size(), 2);
    EXPECT_EQ(s.bill.payments()[1].method, PayMethod::ucretsiz);
    EXPECT_EQ(s.bill.payments()[1].amount, 8000);
    EXPECT_TRUE(s.bill.ucretsiz()->eksik);
    ASSERT_TRUE(s.eksikOdemeKaydi);
    const json::Object& not_ = *s.eksikOdemeKaydi;
    EXPECT_EQ(sayi(not_, "hesap"), 13000);
    EXPECT_EQ(sayi(not_, "alinan"), 5000);
    EXPECT_EQ(sayi(not_, "eksik"), 8000);
    EXPECT_EQ(metin(not_, "yontem"), u"nakit"_s);
    EXPECT_FALSE(var(not_, "veresiye"));
    EXPECT_EQ(sayi(not_, "odemeNo"), 2);
    // The approver is named even when it is the acting user.
    EXPECT_EQ(olaylar("eksik"), QStringList{u"PS 1: 130 TL hesap, 50 TL alındı, 80 TL eksik · onay: Kerem"_s});
    const json::Object n = bildirimler("eksik_odeme").back();
    EXPECT_EQ(metin(n, "hesapId"), s.bill.id());
    EXPECT_FALSE(var(n, "odemeNo"));
    EXPECT_EQ(metin(n, "aciklama"), u"sonra öder"_s);

    const json::Object k = D::closeSession(*d, u"ps1"_s);
    EXPECT_EQ(sayi(json::jMap(json::Okuyucu(k)["eksik"]), "eksik"), 8000);
}

TEST_F(DegisiklikEksikTest, VeresiyeyeYazilirVeKapanistaBorclanir)
{
    hazirla(0, {.musteriId = u"m1"_s});
    const Session& s = oturum("ps1");
    ASSERT_EQ(s.bill.payments().size(), 1);
    EXPECT_EQ(s.bill.payments()[0].method, PayMethod::veresiye);
    EXPECT_EQ(metin(*s.eksikOdemeKaydi, "veresiye"), u"Ayşe"_s);
    EXPECT_EQ(metin(*s.eksikOdemeKaydi, "yontem"), u"nakit"_s);
    EXPECT_EQ(olaylar("eksik").last(), u"PS 1: 90 TL hesap, 0 TL alındı, 90 TL eksik (veresiyeye yazıldı: Ayşe)"_s);
    D::closeSession(*d, u"ps1"_s);
    EXPECT_EQ(MusteriIslemleri::bakiye(*d, u"m1"_s), 9000);
}

// --- free closing ------------------------------------------------------------

class DegisiklikUcretsizTest : public SalonTest
{
protected:
    QString red(const char* masaId)
    {
        try {
            D::ucretsizKapat(*d, q(masaId), u"not"_s, u"Selin"_s, u"Memnuniyetsiz"_s);
        } catch (const BillException& e) {
            return e.metin();
        }
        return QString();
    }
};

TEST_F(DegisiklikUcretsizTest, KismiOdemeliHesap)
{
    ac("ps1");
    urunSat("ps1", "kola", 2);
    saat::sabitle(saat14(30));
    D::stopForBill(*d, u"ps1"_s);
    oturum("ps1").bill.payAmount(5000, PayMethod::kart);
    const json::Object k = D::ucretsizKapat(*d, u"ps1"_s, u"not"_s, u"Selin"_s, u"Memnuniyetsiz"_s);
    EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
    EXPECT_EQ(sayi(k, "freeTotal"), 7000);
    const json::Object u = json::jMap(json::Okuyucu(k)["ucretsiz"]);
    EXPECT_EQ(metin(u, "sebep"), u"Memnuniyetsiz"_s);
    EXPECT_EQ(metin(u, "yapan"), u"Kerem"_s);
    const json::Object n = bildirimler("ucretsiz_kapatma").back();
    EXPECT_EQ(sayi(n, "hesapToplami"), 12000);
    EXPECT_EQ(sayi(n, "ucretsizTutar"), 7000);
    EXPECT_EQ(metin(n, "onaylayan"), u"Selin"_s);
}

TEST_F(DegisiklikUcretsizTest, OnOdemeOnceOyunuOder)
{
    ac("ps1", 60, {.onOdeme = 6000});
    urunSat("ps1", "kola");
    saat::sabitle(saat14(30));
    const json::Object k = D::ucretsizKapat(*d, u"ps1"_s, u"not"_s, u"Selin"_s, u"Memnuniyetsiz"_s);
    // The 30 TL taken at opening paid the play; only the cola was given.
    const std::vector<json::Object> odemeler = json::jMaps(json::Okuyucu(k)["payments"]);
    ASSERT_EQ(odemeler.size(), 2u);
    EXPECT_EQ(metin(odemeler[0], "method"), u"nakit"_s);
    EXPECT_EQ(sayi(odemeler[0], "amount"), 3000);
    EXPECT_EQ(sayi(k, "freeTotal"), 4500);
    EXPECT_EQ(sayi(bildirimler("ucretsiz_kapatma").back(), "ucretsizTutar"), 4500);
}

TEST_F(DegisiklikUcretsizTest, RetteMasaIslemeyeDevamEder)
{
    ac("ps1");
    ac("jova_r1");
    saat::sabitle(saat14(3));
    const std::string once = belge(*d);
    // Inside the free-cancel window nothing is owed: the close refuses and
    // the time goes on running.
    EXPECT_EQ(red("ps1"), u"Hesabın tamamı ödendi"_s);
    EXPECT_EQ(red("ps2"), u"Açık oturum yok"_s);
    EXPECT_EQ(red("jova_r1"), u"Bu makine Hız Sim firmasından kiralık; firma ücretsiz kapatma izni vermedi."_s);
    EXPECT_EQ(belge(*d), once);
    EXPECT_FALSE(oturum("ps1").endedAt);
    EXPECT_TRUE(d->hesaplar.isEmpty());
}

// --- the remainder an approval showed ----------------------------------------

// A short or free close carries the remainder its dialog and its approval
// showed. A bill that came to another remainder meanwhile (another register
// added a 900 TL line) is refused and left as it was, unheard of; the same
// remainder closes as it always did.
TEST_F(DegisiklikUcretsizTest, GosterilenKalanDegistiyseKapanmaz)
{
    enum class Islem { ucretsiz, eksik, eksikVeresiye };
    const struct
    {
        const char* ad;
        Islem islem;
        bool hizliSatis;
        bool degisti;
    } durumlar[] = {
        {"ucretsiz, masa, değişti", Islem::ucretsiz, false, true},
        {"ucretsiz, masa, aynı", Islem::ucretsiz, false, false},
        {"ucretsiz, hızlı satış, değişti", Islem::ucretsiz, true, true},
        {"ucretsiz, hızlı satış, aynı", Islem::ucretsiz, true, false},
        {"eksik, masa, değişti", Islem::eksik, false, true},
        {"eksik, masa, aynı", Islem::eksik, false, false},
        {"eksik, hızlı satış, değişti", Islem::eksik, true, true},
        {"eksik, hızlı satış, aynı", Islem::eksik, true, false},
        {"veresiye, masa, değişti", Islem::eksikVeresiye, false, true},
        {"veresiye, hızlı satış, aynı", Islem::eksikVeresiye, true, false},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(saat14());
        QString id;
        if (c.hizliSatis) {
            id = D::hizliSatisAc(*d);
        } else {
            // Played 40 minutes with 30 TL taken at opening, stopped for the bill.
            id = u"ps1"_s;
            ac("ps1", 60, {.onOdeme = 3000});
            saat::sabitle(saat14(40));
        }
        urunSat(id.toUtf8().constData(), "kola", 2);
        if (!c.hizliSatis)
            D::stopForBill(*d, id);
        const qint64 gosterilen = d->oturumlar.find(id)->bill.remaining();
        ASSERT_GE(gosterilen, 9000);
        if (c.degisti) {
            BillLine l;
            l.id = D::_satirId(*d, u"urun"_s);
            l.kind = LineKind::urun;
            l.title = u"Büyük menü"_s;
            l.amount = 90000;
            d->oturumlar.find(id)->bill.addLine(l);
        }
        const std::string once = belge(*d);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        QString red;
        try {
            switch (c.islem) {
            case Islem::ucretsiz:
                D::ucretsizKapat(*d, id, u"not"_s, u"Selin"_s, u"Memnuniyetsiz"_s, std::nullopt, gosterilen);
                break;
            case Islem::eksik:
                D::eksikOdemeHazirla(*d, id, QString(), 1000, PayMethod::nakit,
                                     {.onaylayan = u"Selin"_s, .gosterilenKalan = gosterilen});
                break;
            case Islem::eksikVeresiye:
                D::eksikOdemeHazirla(*d, id, QString(), 1000, PayMethod::nakit,
                                     {.musteriId = u"m1"_s, .gosterilenKalan = gosterilen});
                break;
            }
        } catch (const BillException& e) {
            red = e.metin();
        }
        if (c.degisti) {
            EXPECT_EQ(red, u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_EQ(belge(*d), once);
            EXPECT_EQ(spy.count(), 0);
            d->oturumlar.remove(id);
            continue;
        }
        ASSERT_EQ(red, QString());
        EXPECT_GT(spy.count(), 0);
        if (c.islem == Islem::ucretsiz) {
            EXPECT_FALSE(d->oturumlar.contains(id));
            EXPECT_EQ(sayi(bildirimler("ucretsiz_kapatma").back(), "ucretsizTutar"), gosterilen);
        } else {
            const Session& s = *d->oturumlar.find(id);
            EXPECT_EQ(s.bill.payments().last().amount, gosterilen - 1000);
            EXPECT_TRUE(s.bill.isFullyPaid());
            d->oturumlar.remove(id);
        }
    }
}

} // namespace

namespace {

// A table stopped for its bill (40 minutes played, a cola), then the tariff
// doubles: a free and a short close take the same remainder, the play at
// the tariff of the close, as every stop for the bill writes it. Shown the
// remainder of the old prices, both refuse alike and change nothing; shown
// the new one, or none, both close it.
TEST_F(DegisiklikUcretsizTest, DurmusMasaZamdanSonraUcretsizVeEksikAyniKalaniKapatir)
{
    enum class Gosterilen { yok, eski, yeni };
    const struct
    {
        const char* ad;
        bool ucretsiz;
        Gosterilen gosterilen;
    } durumlar[] = {
        {"ucretsiz, gösterilen yok", true, Gosterilen::yok},
        {"ucretsiz, eski fiyatlar", true, Gosterilen::eski},
        {"ucretsiz, yeni fiyatlar", true, Gosterilen::yeni},
        {"eksik, gösterilen yok", false, Gosterilen::yok},
        {"eksik, eski fiyatlar", false, Gosterilen::eski},
        {"eksik, yeni fiyatlar", false, Gosterilen::yeni},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat::sabitle(saat14());
        d = salon();
        d->ayarlar = ayar.get();
        ac("ps1");
        saat::sabitle(saat14(40));
        urunSat("ps1", "kola");
        D::stopForBill(*d, u"ps1"_s);
        ASSERT_EQ(oturum("ps1").bill.remaining(), 8500);
        PricingSettings t = d->engine->settings();
        t.defaultHourlyRate = 12000;
        d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), t);
        saat::sabitle(saat14(50));
        std::optional<qint64> gosterilen;
        if (c.gosterilen != Gosterilen::yok)
            gosterilen = c.gosterilen == Gosterilen::eski ? 8500 : 12500;

        const std::string once = belge(*d);
        QSignalSpy spy(d.get(), &DareStore::degisti);
        QString red;
        json::Object kayit;
        try {
            if (c.ucretsiz) {
                kayit = D::ucretsizKapat(*d, u"ps1"_s, u"not"_s, u"Selin"_s, u"Memnuniyetsiz"_s, std::nullopt,
                                         gosterilen);
            } else {
                D::eksikOdemeHazirla(*d, u"ps1"_s, QString(), 1000, PayMethod::nakit,
                                     {.onaylayan = u"Selin"_s, .gosterilenKalan = gosterilen});
                kayit = D::closeSession(*d, u"ps1"_s);
            }
        } catch (const BillException& e) {
            red = e.metin();
        }
        if (c.gosterilen == Gosterilen::eski) {
            EXPECT_EQ(red, u"Hesap bu arada değişti; yeniden bak."_s);
            EXPECT_EQ(belge(*d), once);
            EXPECT_EQ(spy.count(), 0);
            continue;
        }
        ASSERT_EQ(red, QString());
        EXPECT_FALSE(d->oturumlar.contains(u"ps1"_s));
        EXPECT_EQ(sayi(kayit, "total"), 12500);
        const std::vector<json::Object> odemeler = json::jMaps(json::Okuyucu(kayit)["payments"]);
        ASSERT_FALSE(odemeler.empty());
        EXPECT_EQ(sayi(odemeler.back(), "amount"), c.ucretsiz ? 12500 : 11500);
    }
}

} // namespace
